#pragma once
// "User Info": adds an account or changes one (name, level, password) and its rights per
// menu, per channel and per device. Everything is kept in a working record until OK,
// which sends it to the library; a refusal keeps the dialog open as the operator left it.
//   UserInfo dlg(nullptr, this);   // add mode; a record opens it in edit mode
//   if (dlg.exec() == QDialog::Accepted) ...

#include <QList>
#include <QModelIndex>
#include <list>

#include "dialog_ex.h"
#include "privilege_model.h"
#include "svc_session.h"

class NoFocusDelegate;
class PermissionCameraPanel;
class PermissionDevicePanel;
class QTabWidget;

namespace Ui {
class UserInfo;
}

class UserInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit UserInfo(CUserBean* user, QWidget* parent = nullptr);
    ~UserInfo() override;

    // Texts of a level and of a right code; empty for other numbers. One static text each
    // that every call overwrites: copy it at once.
    static QString& GetLevelText(int level);
    static QString& GetRightText(int code);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnUserLevelChanged(int index);
    void mouseEnterView(const QModelIndex& index);
    void onTableViewHeaderClicked(int column);
    void OnSwitchRow(QModelIndex index);
    void OnClickCheck(QModelIndex index);
    void OnSelCamera();
    void OnSelDevice();

private:
    // Stores the chosen ids under the current right's channel (part 0) or device (part 1)
    // number, granting the right when it was not marked; false when it has no such part.
    bool StoreResIds(int part, const std::list<long long>& ids);
    // Rows, defaults (level 0 or reset) and marks for a level.
    void BuildRights(int level, bool reset);
    void ShowResourceTabs(bool device, bool camera);
    void HidePickers();
    // Marks a picker's nodes of a kind as the entry of a stored number says.
    void FillPicker(bool devicePicker, int number);
    void GetAllDeviceIds(PermissionDevicePanel* picker, std::list<long long>& ids);
    void GetAllChannelIds(PermissionCameraPanel* picker, std::list<long long>& ids);
    // The picker selection as stored: unchecked ids at the administrator levels, checked ones
    // for an Operator.
    std::list<long long> ToStore(const QList<qlonglong>& selected, const std::list<long long>& all) const;

    Ui::UserInfo* ui;
    PrivilegeModel* m_pModel = nullptr;
    QList<PrivilegeItem> m_rows;
    QTabWidget* m_pTabs = nullptr;
    CUserBean m_user;
    bool m_add = true;
    bool m_adminLevel = false;
    bool m_self = false;
    int m_currentCode = -1;
    NoFocusDelegate* m_pDelegate = nullptr;
    // The operator typed into a password field: only then is a password sent anew.
    bool m_passwordEdited = false;
};
