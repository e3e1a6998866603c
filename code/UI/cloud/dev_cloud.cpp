/*
 * Runs the cloud account page as two flows that meet in its device lists. User actions start task
 * threads, and their results come back to OnTaskFinished, where the thread's type decides what
 * follows. Library events reach Update on another thread and cross to the GUI thread as signals,
 * after which a single-shot timer folds a burst into one reload of both page lists and the details
 * window. SetLoginState swaps the login and account panels according to the outcome of a login or
 * logout.
 */
#include "dev_cloud.h"

#include <QTimer>

#include "data_config_ini.h"
#include "dev_cloud_detail.h"
#include "dev_cloud_info.h"
#include "dev_cloud_login.h"
#include "dev_cloud_login_thread.h"
#include "dev_cloud_logout_thread.h"
#include "dev_cloud_manage_thread.h"
#include "dev_cloud_refresh_thread.h"
#include "dev_search_form.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "ui_dev_cloud.h"

namespace {

const int kCloudRefreshDelayMs = 500;
// Must equal the group the login dialog saves under, because the constructor reads that dialog's
// entries to sign in at startup.
const char* const kCloudUserGroup = "DevCloudUser";

CServiceManager* CloudSvc()
{
    return CServiceManager::GetInstance();
}

} // namespace

DevCloud::DevCloud(QWidget* parent) : CloudDevicePage(parent), ui(new Ui::DevCloud)
{
    ui->setupUi(this);
    // setupUi has already connected the on_..._clicked slots by object name, so the renaming has
    // to follow it. Afterwards four buttons share one name and can't be told apart by it.
    for (QWidget* w : {static_cast<QWidget*>(ui->btnSwitchUser), static_cast<QWidget*>(ui->btnLogout),
             static_cast<QWidget*>(ui->btnRefresh), static_cast<QWidget*>(ui->btnDevDetails)})
        w->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->oAccount->setObjectName(QStringLiteral("ToolPanel3"));
    ui->oLoginBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oRegBtn->setObjectName(QStringLiteral("btnFour"));

    // Has no parent widget, so the destructor must delete it.
    m_detail = new DevCloudDetail(nullptr);

    ui->oUnregPanel->show();
    ui->oRegPanel->hide();
    ExpandShareList(true);

    connect(ui->oShare, &DevCloudShare::click_title, this, &DevCloud::on_pushButton_clicked);
    connect(this, &DevCloud::update_sig, this, &DevCloud::OnUpdate);
    connect(ui->oMine, &DevCloudMine::click_AddBtn, this, &DevCloud::OnAddElement);
    connect(ui->oMine, &DevCloudMine::devManage_sig, this, &DevCloud::OnDevManage);
    connect(ui->oShare, &DevCloudShare::devManage_sig, this, &DevCloud::OnDevManage);
    connect(this, &DevCloud::devDelete_sig, ui->oMine, &DevCloudMine::upateCheckedList);
    connect(this, &DevCloud::devDelete_sig, ui->oShare, &DevCloudShare::upateCheckedList);

    // Attached after the connections, so an early event already has its receivers. Signals emitted
    // on the library's thread are queued, so OnUpdate waits for the event loop and finds
    // m_refreshTimer created.
    CloudSvc()->AttachServiceEvent(this, SvcEvent::Devices::kGroup);

    // The remembered login: the stored password is rewritten before the login runs.
    TaskThread* login = nullptr;
    const QString group = QLatin1String(kCloudUserGroup);
    if (DataConfigIni::Read(group, QStringLiteral("RememberPassword"), false).toBool()) {
        const QString password = DataConfigIni::ReadPassword(group, QStringLiteral("Password"));
        const QString user = DataConfigIni::Read(group, QStringLiteral("User"), QString()).toString();
        login = new DevCloudLoginThread(user, password);
        DataConfigIni::Write(group, {{QStringLiteral("Password"), DataConfigIni::SealPassword(password)}});
    }

    m_refreshPending = false;
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, &DevCloud::OnRefreshDevStatus);

    if (login)
        StartTask(login);
}

DevCloud::~DevCloud()
{
    // Detaching comes before the deletes, because events lead to slots that use both m_detail and
    // ui.
    CloudSvc()->DetachServiceEvent(this, SvcEvent::Devices::kGroup);
    delete m_detail;
    delete ui;
}

void DevCloud::InstallPage()
{
    CloudPageHook::Install([](QWidget* parent) -> CloudDevicePage* { return new DevCloud(parent); });
}

void DevCloud::Update(CEventBean& event)
{
    switch (event.nType) {
    case SvcEvent::Devices::kStatus:
    case SvcEvent::Devices::kModified:
        emit update_sig();
        break;
    case SvcEvent::Devices::kDeviceList:
        // With w2 at 1, w1 is the id of a deleted device. Its tick must be dropped explicitly,
        // since the reload that update_sig leads to keeps ticks.
        if (event.w2 == 1)
            emit devDelete_sig(event.w1);
        emit update_sig();
        break;
    default:
        break;
    }
}

void DevCloud::OnUpdate()
{
    // The first event starts the timer and later ones don't restart it, so a steady stream can't
    // put the reload off. Events at 0, 100 and 400 ms give one reload at about 500 ms; one at 600
    // ms starts a new wait.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    m_refreshTimer->start(kCloudRefreshDelayMs);
}

void DevCloud::OnRefreshDevStatus()
{
    m_refreshPending = false;
    std::list<CDeviceBean> own, shared, ownManaged, sharedManaged;
    CloudSvc()->DevGetCloudDeviceList(own, shared, ownManaged, sharedManaged);
    // The details window gets the full lists plus one total for both kinds: 3 own and 2 shared
    // managed devices give 5. The page lists get only the managed devices, and false keeps their
    // ticks.
    m_detail->UpdateLists(own, shared, int(ownManaged.size() + sharedManaged.size()));
    ui->oMine->UpdateList(ownManaged, false);
    ui->oShare->UpdateList(sharedManaged, false);
}

void DevCloud::SetLoginState(bool loggedIn)
{
    ui->oUnregPanel->setVisible(!loggedIn);
    ui->oRegPanel->setVisible(loggedIn);
    // Signing out only swaps the panels; the lists are not emptied here.
    if (!loggedIn)
        return;
    m_detail->RefreshLists();
    ui->oMine->RefreshList();
    ui->oShare->RefreshList();
}

void DevCloud::ShowAccount()
{
    std::string user;
    CloudSvc()->MyCloudGetLoginUser(user);
    ui->lblAccount->setText(QString::fromStdString(user));
}

void DevCloud::ExpandShareList(bool expand)
{
    ui->oShare->ShowList(expand);
    ui->pushButton->setStyleSheet(DevSearchForm::DividerStyleSheet(expand));
}

void DevCloud::RunLogin()
{
    DevCloudLogin dialog(this);
    // The dialog emits this signal only for a failed login. OnTaskFinished then shows the login
    // panel, so a failed account switch also leaves the signed-in view, even if the dialog is
    // cancelled afterwards.
    connect(&dialog, &DevCloudLogin::sig_Finish, this,
        [this](int result, TaskThread* thread) { OnTaskFinished(result, thread); });
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::string user;
    // The name comes from the library, not from the dialog's text. If it can't be read, the panels
    // stay as they are.
    const int rc = CloudSvc()->MyCloudGetLoginUser(user);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    SetLoginState(true);
    ui->lblAccount->setText(QString::fromStdString(user));
}

void DevCloud::on_oLoginBtn_clicked()
{
    RunLogin();
}

void DevCloud::on_oRegBtn_clicked()
{
    CloudSvc()->MyCloudGotoWebUrl(0);
}

void DevCloud::on_btnLogout_clicked()
{
    StartTask(new DevCloudLogoutThread);
}

void DevCloud::on_btnSwitchUser_clicked()
{
    RunLogin();
}

void DevCloud::on_btnDevDetails_clicked()
{
    m_detail->exec();
}

void DevCloud::on_pushButton_clicked()
{
    ExpandShareList(!ui->oShare->IsListShown());
}

void DevCloud::on_btnRefresh_clicked()
{
    StartTask(new DevCloudRefreshThread);
}

void DevCloud::OnDevManage(const std::list<DEV_ID>& oDevIdlist, bool bIsMange)
{
    StartTask(new DevCloudManageThread(oDevIdlist, bIsMange));
}

void DevCloud::OnAddElement()
{
    DevCloudInfo dialog(this);
    dialog.SetDeviceInfo(nullptr);
    if (dialog.exec() == QDialog::Accepted)
        ui->oMine->RefreshList();
}

void DevCloud::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // No message on failure: the dialog has already shown its own, and a failed startup login just
    // leaves the login panel up.
    if (dynamic_cast<DevCloudLoginThread*>(pThread)) {
        if (nResult == 0) {
            SetLoginState(true);
            ShowAccount();
        } else {
            SetLoginState(false);
        }
    } else if (dynamic_cast<DevCloudLogoutThread*>(pThread)) {
        if (nResult == 0)
            SetLoginState(false);
        else
            ShowFailure(nResult);
    } else if (dynamic_cast<DevCloudRefreshThread*>(pThread)) {
        if (nResult == 0) {
            ui->oMine->RefreshList();
            ui->oShare->RefreshList();
        } else {
            ShowFailure(nResult);
        }
    } else if (dynamic_cast<DevCloudManageThread*>(pThread)) {
        // Success starts no reload here; rows change when a library event arrives through Update.
        if (nResult != 0)
            ShowFailure(nResult);
    }
}
