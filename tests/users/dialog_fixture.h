/*
 * Opens the user dialog for a named account, or for none, and gives a test handles to its parts.
 * The constructor finds the widgets by object name and takes the rights model from the table view.
 * From there the helpers read rows and marks out of the model, while clicks go as mouse events to
 * the view's viewport. A right is addressed by its code, which becomes a row by comparing
 * displayed texts.
 */
#pragma once
// The user dialog's widgets by object name, and the operator's actions on them: clicks on
// rows of the rights table, marks set in the pickers, typing and OK.

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "custom_edit.h"
#include "permission_camera_panel.h"
#include "permission_device_panel.h"
#include "privilege_model.h"
#include "privilege_view.h"
#include "tree_item.h"
#include "tree_model.h"
#include "user_fixture.h"
#include "user_info.h"

struct UserDialog {
    explicit UserDialog(const std::string& edited = std::string())
    {
        if (!edited.empty()) {
            record = UserFixture::Account(edited);
            // The dialog gets the address of a member, so record must live as long as dlg. The
            // destructor body deletes dlg before the members go.
            dlg = new UserInfo(&record);
        } else {
            dlg = new UserInfo(nullptr);
        }
        view = dlg->findChild<PrivilegeView*>(QStringLiteral("oPrivilege"));
        model = qobject_cast<PrivilegeModel*>(view->model());
        camera = dlg->findChild<PermissionCameraPanel*>(QStringLiteral("oCamera"));
        device = dlg->findChild<PermissionDevicePanel*>(QStringLiteral("oDevice"));
        tabs = dlg->findChild<QTabWidget*>(QStringLiteral("oResourceTabs"));
        level = dlg->findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
        name = dlg->findChild<CustomEdit*>(QStringLiteral("editUsername"));
        password = dlg->findChild<CustomEdit*>(QStringLiteral("editPassword"));
        confirm = dlg->findChild<CustomEdit*>(QStringLiteral("editConfirm"));
        ok = dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"));
        dlg->resize(725, 563);
        dlg->show();
    }
    ~UserDialog() { delete dlg; }
    // A copy would delete the same dialog twice.
    UserDialog(const UserDialog&) = delete;
    UserDialog& operator=(const UserDialog&) = delete;

    // Compares the text in column 2 and returns the first match, or -1 when the table has no such
    // right.
    int Row(int code) const
    {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 2).data().toString() == UserInfo::GetRightText(code))
                return row;
        return -1;
    }
    QList<int> Codes() const
    {
        QList<int> out;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i)
                if (model->index(row, 2).data().toString() == UserInfo::GetRightText(PERMISSION_CAPABILITY_SET[i]))
                    out << PERMISSION_CAPABILITY_SET[i];
        return out;
    }
    // An absent right gives false as well, so false alone does not prove that the row is there and
    // unticked.
    bool Marked(int code) const
    {
        const int row = Row(code);
        return row >= 0 && model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    int MarkedCount() const
    {
        int n = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            n += model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
        return n;
    }
    // A left click on the row's text (the pickers of the right) or on its check box.
    void ClickText(int code)
    {
        // visualRect is in viewport coordinates, so the row is scrolled into sight before its
        // centre is clicked. The right must be in the table: -1 would give an invalid index.
        view->scrollTo(model->index(Row(code), 2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(Row(code), 2)).center());
    }
    void ClickMark(int code)
    {
        const QModelIndex index = model->index(Row(code), 0);
        view->scrollTo(index);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(index);
        // Tells the style that the item has a check box; the style then works out the box's place
        // within option.rect.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    }
    // Raises the header's signal directly, without a mouse event.
    void PressHeader() { view->horizontalHeader()->sectionPressed(0); }
    QStringList TabTexts() const
    {
        QStringList out;
        for (int i = 0; i < tabs->count(); ++i)
            out << tabs->tabText(i);
        return out;
    }
    static QModelIndex Index(TreeModel* m, long long id, int type) { return m->FindIndex(qlonglong(id), type); }
    // The operator ticks or unticks one node of a picker.
    static void Tick(DevicePanel* panel, TreeModel* m, long long id, int type, bool on)
    {
        Q_UNUSED(panel);
        // Sets the check state through the model, so no click is sent and the node need not be
        // visible.
        m->setData(Index(m, id, type), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    QSet<long long> CheckedChannels() const
    {
        QList<CHN_ID> ids;
        camera->GetSelectChannels(ids, false);
        return QSet<long long>(ids.begin(), ids.end());
    }
    QSet<long long> CheckedDevices() const
    {
        QList<DEV_ID> ids;
        device->GetSelectDevices(ids, false);
        return QSet<long long>(ids.begin(), ids.end());
    }
    // Walks the model's nodes and keeps the ids of one type; as a set, it counts a repeated id
    // once.
    static QSet<long long> AllOf(TreeModel* m, int type)
    {
        QList<TreeItem*> nodes;
        m->GetAllChildren(nullptr, nodes);
        QSet<long long> out;
        for (const TreeItem* node : qAsConst(nodes))
            if (node->bean.nodeType == type)
                out.insert(node->bean.IdValue());
        return out;
    }
    void Type(const QString& user, const QString& pass, const QString& again)
    {
        // setText replaces the name, while keyClicks types into the password fields and adds to
        // what they already hold.
        name->setText(user);
        QTest::keyClicks(password, pass);
        QTest::keyClicks(confirm, again);
    }

    CUserBean record;
    UserInfo* dlg = nullptr;
    PrivilegeView* view = nullptr;
    PrivilegeModel* model = nullptr;
    PermissionCameraPanel* camera = nullptr;
    PermissionDevicePanel* device = nullptr;
    QTabWidget* tabs = nullptr;
    QComboBox* level = nullptr;
    CustomEdit* name = nullptr;
    CustomEdit* password = nullptr;
    CustomEdit* confirm = nullptr;
    QPushButton* ok = nullptr;
};

inline std::set<long long> ToSet(const QSet<long long>& s)
{
    return std::set<long long>(s.begin(), s.end());
}
