#pragma once
// What the door and alarm-host tests share: picking a device in a form's tree by a real
// click, the cells of the point tables, and the stand-in's call log.

#include <QAbstractButton>
#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

#include "custom_check.h"
#include "panel_fixture.h"
#include "tree_item_bean.h"

namespace AccessFixture {

using namespace PanelFixture;

// Device ids of the demo site.
const long long kAlarmHost = 13;
const long long kDoorCtrl = 14;
const long long kAccessPanel = 15;

// Clicks the node of that id and type in the tree below form, as the operator does.
inline void Pick(QWidget* form, qlonglong id, int nodeType = TREE_NODE_DEVICE)
{
    QWidget* panel = form->findChild<DevicePanel*>();
    QVERIFY(panel);
    TreeViewEx* view = View(panel);
    const QModelIndex index = IndexOf(panel, id, nodeType);
    QVERIFY(index.isValid());
    view->expandAll();
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    QCOMPARE(view->currentIndex(), index);
}

inline QTableWidget* Table(QWidget* form)
{
    return form->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// The display-only state button of a cell (column 3 online state, 4 door or alarm state).
inline QPushButton* StateButton(QTableWidget* table, int row, int column)
{
    return qobject_cast<QPushButton*>(table->cellWidget(row, column));
}

// A row button of column 5 by object name.
inline QPushButton* RowButton(QTableWidget* table, int row, const char* name)
{
    QWidget* cell = table->cellWidget(row, 5);
    return cell ? cell->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

inline CustomCenterCheck* RowCheck(QTableWidget* table, int row)
{
    return qobject_cast<CustomCenterCheck*>(table->cellWidget(row, 0));
}

// Ticks a row's check box by a click on it.
inline void ClickCheck(QTableWidget* table, int row)
{
    CustomCenterCheck* check = RowCheck(table, row);
    QVERIFY(check);
    QCheckBox* box = check->findChild<QCheckBox*>();
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const bool was = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
    QCOMPARE(box->isChecked(), !was);
}

inline qlonglong RowId(QTableWidget* table, int row)
{
    return table->item(row, 1) ? table->item(row, 1)->data(Qt::UserRole).toLongLong() : -1;
}

// Whether a button shows the picture of that file.
inline bool ShowsIcon(const QAbstractButton* button, const QString& file)
{
    if (file.isEmpty())
        return button->icon().isNull();
    return !button->icon().isNull()
        && button->icon().pixmap(16, 16).toImage() == QIcon(file).pixmap(16, 16).toImage();
}

// The argument texts of the logged calls of an operation.
inline QStringList CallArgs(const std::string& operation)
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        out << QString::fromStdString(call.args);
    return out;
}

// The call log's text of a command: "<action>:<id>,<id>...".
inline QString Command(int action, const QList<qlonglong>& ids)
{
    QStringList parts;
    for (qlonglong id : ids)
        parts << QString::number(id);
    return QStringLiteral("%1:%2").arg(action).arg(parts.join(QLatin1Char(',')));
}

// The state of a door or alarm point as the stand-in lists it.
inline int StoredState(long long device, int kind, CHN_ID id)
{
    std::list<CChannelBean> list;
    CServiceManager::GetInstance()->DevGetChannelList(device, kind, 0, list);
    for (const CChannelBean& chn : list)
        if (chn.lId == id)
            return kind == CHN_TYPE_DOOR ? chn.nDoorState : chn.nAlarmPointState;
    return -100;
}

} // namespace AccessFixture
