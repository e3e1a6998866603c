#pragma once
// The user management page (page 15): the accounts the logged-in user may manage (every
// account of a lower level, and his own), with add, edit and delete. Add and Delete
// need right 29; the library checks every write again.

#include <QList>
#include <QModelIndex>

#include "page_form.h"
#include "svc_session.h"

class UserModel;

namespace Ui {
class UserForm;
}

class UserForm : public PageForm
{
    Q_OBJECT
public:
    explicit UserForm(QWidget* parent = nullptr);
    ~UserForm() override;

    // Gates Add and Delete by right 29 and reloads the list.
    void InitPage() override;

private slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void mouseEnterView(const QModelIndex& index);
    void onTableViewHeaderClicked(int column);
    void on_tableView_doubleClicked(const QModelIndex& index);
    void onFilter(QString text);
    void RefreshUserList();

protected:
    void BuildPage() override;

private:
    Ui::UserForm* ui;
    QList<CUserBean> m_users;
    UserModel* m_pModel = nullptr;
};
