/*
 * Runs the account page: loads the accounts the logged-in user may manage, and adds, edits or
 * deletes them on request. m_users is the one list behind the table; the model reads it through a
 * pointer, so it is changed in place and the model refreshed afterwards. Edit and Delete act on
 * the model's ticks, which hold account ids. BuildPage has to run before the other methods, since
 * it creates the model they use. Successful changes end in RefreshUserList, which also drops the
 * ticks.
 */
#include "user_form.h"

#include <QHeaderView>

#include "client_codes.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "ui_user_form.h"
#include "user_files.h"
#include "user_info.h"
#include "user_model.h"

namespace {

const int kPageFailure = 0;
const int kUserManagementRight = 29;
const int kQuestion = 1;

void PageNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kPageFailure, text, std::string(), -1, std::string()));
}

} // namespace

UserForm::UserForm(QWidget* parent) : PageForm(parent), ui(new Ui::UserForm)
{
    BuildNowOrLater();
}

void UserForm::BuildPage()
{
    ui->setupUi(this);
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->btnEdit->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());
    ui->verticalFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->userF->setObjectName(QStringLiteral("ToolPanel"));
    m_pModel = new UserModel(ui->tableView, &m_users, this);
    ui->tableView->setModel(m_pModel);
    ui->tableView->setColumnWidth(0, 25);
    ui->tableView->setColumnWidth(1, 200);
    ui->tableView->setColumnWidth(2, 100);
    connect(ui->tableView, &QTableView::entered, this, &UserForm::mouseEnterView);
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &UserForm::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &UserForm::onFilter);
    RefreshUserList();
}

UserForm::~UserForm()
{
    delete ui;
}

void UserForm::InitPage()
{
    // Only a reply of exactly 1 counts as granted; any other value passes false for both buttons.
    const bool granted = Svc()->SessionQueryUserPermission(kUserManagementRight) == 1;
    TxtRc::SetEnabledByRight(ui->btnAdd, granted);
    TxtRc::SetEnabledByRight(ui->btnDel, granted);
    RefreshUserList();
}

void UserForm::RefreshUserList()
{
    // List and ticks are emptied before the query, so a failed query leaves an empty table instead
    // of old accounts.
    m_users.clear();
    m_pModel->Ticks().Clear();
    std::list<CUserBean> users;
    const int result = Svc()->UserQueryElement(users);
    if (result != 0) {
        PageNotice(TxtErrCode::GetInstance()->GetErrorText(result));
        m_pModel->RefreshModel();
        return;
    }
    CUserBean login;
    Svc()->SessionQueryUserInfo(login);
    // A larger number is a lower rank. With a login of level 1, accounts of level 2 are listed,
    // others of level 0 or 1 are not, and the login's own is kept by its name.
    for (const CUserBean& user : users)
        if (user.nLevel > login.nLevel || user.strName == login.strName)
            m_users.append(user);
    m_pModel->RefreshModel();
}

void UserForm::on_btnAdd_clicked()
{
    UserInfo dlg(nullptr, this);
    if (dlg.exec() == QDialog::Accepted)
        RefreshUserList();
}

void UserForm::on_btnEdit_clicked()
{
    const QList<long long>& checked = m_pModel->Ticks().Ids();
    if (checked.size() != 1) {
        PageNotice(tr("Please select one user."));
        return;
    }
    for (const CUserBean& user : qAsConst(m_users)) {
        if (!checked.contains(user.lId))
            continue;
        // The dialog gets a copy, because the refresh below empties m_users while user still
        // refers into it.
        CUserBean copy = user;
        UserInfo dlg(&copy, this);
        if (dlg.exec() == QDialog::Accepted)
            RefreshUserList();
        // A refresh has rebuilt the list being iterated, so the loop must not take another step.
        return;
    }
}

void UserForm::on_btnDel_clicked()
{
    if (m_pModel->Ticks().IsEmpty()) {
        PageNotice(tr("Please select one or more users."));
        return;
    }
    const QList<long long> ticked = m_pModel->Ticks().AtAnswer(
        [](int, int) { return MyMessagBox::ShowMessage(kQuestion, tr("Do you want to delete it?")) == 1; });
    if (ticked.isEmpty())
        return;
    std::list<long long> ids(ticked.begin(), ticked.end());
    CUserBean login;
    Svc()->SessionQueryUserInfo(login);
    bool skippedSelf = false;
    QStringList names;
    // Names are collected before the deletion, as the file cleanup needs them afterwards. The
    // user's own id is taken out on the way: 4, 7, 9 with 7 as his own becomes 4, 9. erase returns
    // the next position, so that branch must not advance.
    for (auto it = ids.begin(); it != ids.end();) {
        CUserBean user;
        user.strName.clear();
        Svc()->UserGetElement(*it, user);
        if (!skippedSelf && user.strName == login.strName) {
            it = ids.erase(it);
            skippedSelf = true;
            continue;
        }
        names << QString::fromUtf8(user.strName.c_str());
        ++it;
    }
    const int result = Svc()->UserDelElements(ids);
    if (result != 0) {
        PageNotice(TxtErrCode::GetInstance()->GetErrorText(result));
        return;
    }
    // A new account of the same name starts afresh.
    const QString address = QString::fromUtf8(login.strServerAddr.c_str());
    // Reached only once the service has accepted the deletion; a refusal returns above with the
    // files untouched.
    for (const QString& name : qAsConst(names))
        if (!name.isEmpty())
            UserFiles::Remove(address, name);
    RefreshUserList();
    if (skippedSelf)
        PageNotice(tr("Skip deleting user(%1), cause: users cannot delete themselves.")
                       .arg(QString::fromUtf8(login.strName.c_str())));
}

void UserForm::mouseEnterView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void UserForm::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecks();
}

void UserForm::on_tableView_doubleClicked(const QModelIndex& /*index*/)
{
    // A double click does not pass through the button, so its disabled state is checked here.
    if (!ui->btnEdit->isEnabled())
        return;
    on_btnEdit_clicked();
}

void UserForm::onFilter(QString text)
{
    m_pModel->FilterRows(text);
}
