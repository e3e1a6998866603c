/*
 * Helpers shared by the sections of the keyboard page: notices, table setup, number validation,
 * and reading ids from a checked tree. They are free functions without state of their own; names
 * and messages come from the service and from singletons. Functions that can refuse input show the
 * notice themselves, so callers only test the result.
 */
#include "keyboard_common.h"

#include <QHeaderView>
#include <QLineEdit>

#include "client_codes.h"
#include "custom_edit.h"
#include "model_ex.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "table_view_ex.h"
#include "tree_model.h"
#include "txt_err_code.h"

namespace Keyboard {

void Notice(int type, const QString& text)
{
    PopMsg msg(type, text);
    PopInfo::GetInstance()->ShowMsg(msg);
}

void FailureNotice(int code)
{
    Notice(0, TxtErrCode::GetInstance()->GetErrorText(code));
}

bool IsOnline(int status)
{
    return status == 0 || status == 2014 || status == 5095;
}

long long DevicePart(long long cameraKey)
{
    // Keeps the low 32 bits and reads them as signed: 0x0000000500000007 gives 7, and a low half
    // of 0xFFFFFFFF gives -1.
    return static_cast<long long>(static_cast<int>(cameraKey & 0xFFFFFFFFLL));
}

// Takes two lookups: the wall by its id, then the device named by the wall's lDecDevId. The text
// is device name, hyphen, wall name.
QString WallText(long long wallId)
{
    CVideoWallInfo wall;
    Svc()->VideoWallGetWall(wallId, wall);
    CDeviceBean device;
    Svc()->DevGetElement(wall.lDecDevId, device);
    return QStringLiteral("%1-%2").arg(QString::fromUtf8(device.strName.c_str()), QString::fromUtf8(wall.strName.c_str()));
}

void SetupTable(TableViewEx* view, ModelEx* model, const QList<int>& widths)
{
    // The model comes first, since column widths can only be set on columns that exist.
    view->setModel(model);
    model->SetNumberColumn(1);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The check column is narrower than the style's least section.
    for (int width : widths)
        if (width < view->horizontalHeader()->minimumSectionSize())
            view->horizontalHeader()->setMinimumSectionSize(width);
    for (int i = 0; i < widths.size(); ++i)
        view->setColumnWidth(i, widths[i]);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setHighlightSections(false);
    view->verticalHeader()->setVisible(false);
    view->setShowGrid(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setMouseTracking(true);
}

// Returns the number, or -1 after showing the matching notice. An entry may keep its own number:
// with initial 5 and numbers 5 and 8, typing 5 passes and 8 is refused.
int TypedNumber(const CustomEdit* box, const QString& emptyText, const QString& rangeText, const QString& takenText,
    int initial, const QList<int>& numbers)
{
    if (box->text().isEmpty()) {
        Notice(1, emptyText);
        return -1;
    }
    if (!box->NumberInRange()) {
        Notice(1, rangeText);
        return -1;
    }
    const int number = box->text().toInt();
    if (number != initial && numbers.contains(number)) {
        Notice(1, takenText);
        return -1;
    }
    return number;
}

std::list<long long> TakeCheckedIds(TreeModel* model, int nodeType, bool checkingOrder)
{
    const QList<QPersistentModelIndex> checked = model->CheckedIndexes();
    std::list<long long> ids;
    // Walks the checked list backwards, so push_front restores its order and push_back reverses
    // it: A, B, C comes out as A, B, C or as C, B, A.
    for (int i = checked.size() - 1; i >= 0; --i) {
        const TreeItem* node = static_cast<const TreeItem*>(checked[i].internalPointer());
        // Skips indexes whose row has gone and nodes of another type.
        if (!checked[i].isValid() || !node || node->bean.nodeType != nodeType)
            continue;
        if (checkingOrder)
            ids.push_front(node->bean.IdValue());
        else
            ids.push_back(node->bean.IdValue());
    }
    // Clears every check, including those on nodes that were skipped.
    model->ClearCheck();
    return ids;
}

}  // namespace Keyboard
