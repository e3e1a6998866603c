/*
 * Runs the client's login dialog in its modes: first start, switching user or cloud device, lock
 * and forced relogin. InitDialog fills the form for a mode, on_btnLogin_clicked starts a
 * LoginThread from the fields, and OnTaskFinished saves the settings and accepts, or shows why the
 * login failed. A cloud login has a second stage, in which LoginCloudDevice logs in to one device.
 * Service events enter at Update, which logs out and queues OnRelogin. The shared m_mode picks the
 * prefilled fields, the login action and, in hideEvent, whether the main window comes back or the
 * program ends.
 */
#include "login_dlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QTimer>
#include <QTranslator>

#include "app_config_ini.h"
#include "frame.h"
#include "log_util.h"
#include "login_cbx_delegate.h"
#include "login_cloud_device.h"
#include "login_thread.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "qt_translation.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_login_dlg.h"

QTranslator* LoginDlg::s_translator = nullptr;

namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.c_str()); }
std::string ToUtf8(const QString& s) { return s.toUtf8().toStdString(); }

// Asks the service each time instead of keeping a copy, because the device list writes to the same
// settings.
CStartupParam ReadStartup()
{
    CStartupParam startup;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_STARTUP, &startup);
    return startup;
}

}  // namespace

LoginDlg* LoginDlg::GetInstance()
{
    // Nothing called from the constructor may ask for the instance, as its initialisation is still
    // running then.
    static LoginDlg* instance = new LoginDlg(ModeStartup, nullptr);
    return instance;
}

LoginDlg::LoginDlg(int mode, QWidget* parent) : WaitTaskDialog(parent), ui(new Ui::LoginDlg), m_mode(mode)
{
    // The flags InitDialog sets, given before the children exist: setting them later
    // polishes the whole form again.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    // 1. Form, texts, style-sheet names, port range, popup views, delegate.
    ui->setupUi(this);
    ui->checkAutoLogin->SetText(tr("Auto Login"));
    ui->checkRemPsw->SetText(tr("Save Password"));
    ui->btn_Close->setObjectName(QStringLiteral("FrameClose"));
    ui->cbxLanguage->setObjectName(QStringLiteral("LangComboBox"));
    ui->frame_User->setObjectName(QStringLiteral("frame_Pwd"));
    setModal(true);
    ui->cbxServer->setFixedWidth(136);
    ui->cbxServer->setView(new QListView(ui->cbxServer));
    ui->cbxLanguage->setView(new QListView(ui->cbxLanguage));
    ui->cbxSerArea->setView(new QListView(ui->cbxSerArea));
    m_delegate = new LoginCbxDelegate(this);
    // A combo box keeps its delegate on the popup view, so this has to follow setView. The view
    // doesn't own the delegate; the dialog does, as its parent.
    ui->cbxServer->setItemDelegate(m_delegate);
    connect(m_delegate, &LoginCbxDelegate::deleteItem, this, &LoginDlg::OnDeleteItem);
    connect(ui->EditIP, &QLineEdit::textChanged, this, &LoginDlg::onEditIPTextChanged);
    // textActivated is sent for the user's choice only, so selecting the configured language in
    // InitLanguageList doesn't reload the translation.
    connect(ui->cbxLanguage, &QComboBox::textActivated, this, &LoginDlg::OnLanguageChanged);
    setWindowIcon(QIcon(QString::fromStdString(CCommonUtil::GetModulePath()) + QStringLiteral("pic/custom/Vexsui.ico")));

    // 2. Tab buttons.
    ui->BtnIPLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->BtnCloudLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->frame_TabBar->setObjectName(QStringLiteral("PanelFrame6"));
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabGroup->addButton(ui->BtnIPLogin);
    m_tabGroup->addButton(ui->BtnCloudLogin);
    connect(ui->BtnIPLogin, &QPushButton::toggled, this, &LoginDlg::onBtnIPClicked);
    connect(ui->BtnCloudLogin, &QPushButton::toggled, this, &LoginDlg::onBtnCloudClicked);

    // 3. Edit rules, clear button, service areas.
    ApplyEditRules();
    ui->lineEdit_Pwd->SetEditType(4, 127, 0);
    ui->cbxServer->lineEdit()->setMaxLength(64);
    ui->clearPassword->hide();
    connect(ui->lineEdit_Pwd, &QLineEdit::textChanged, this, &LoginDlg::OnClearVisable);
    connect(ui->clearPassword, &QPushButton::clicked, this, &LoginDlg::OnClearPwd);
    ui->cbxSerArea->addItem(tr("International"), 1);
    ui->cbxSerArea->addItem(QString::fromUtf8("中国服务区"), 0);
    ui->cbxSerArea->setEditable(false);

    // 4. The cloud-device list, flags and starting state.
    m_cloudDeviceList = new LoginCloudDevice(nullptr);
    ui->btnLogin->setDefault(true);
    ui->frame_2->hide();
    // If this changes the button's state, onBtnIPClicked runs at once and reads m_mode and the
    // startup settings, so the tab signals are connected earlier.
    ui->BtnIPLogin->setChecked(true);
    ui->frame_serarea->hide();

    // 5. Languages, then the mode.
    InitLanguageList();
    InitDialog(m_mode);

    // 6. Forced logouts.
    connect(this, &LoginDlg::relogin_event, this, &LoginDlg::OnRelogin, Qt::QueuedConnection);
    // Attached last, so that an event finds the dialog complete and its relogin connection in
    // place. The destructor detaches first for the same reason.
    CServiceManager::GetInstance()->AttachServiceEvent(
        this, std::list<int>{SvcEvent::Session::kGroup, SvcEvent::Session::kOtherGroup});
}

LoginDlg::~LoginDlg()
{
    CServiceManager::GetInstance()->DetachServiceEvent(
        this, std::list<int>{SvcEvent::Session::kGroup, SvcEvent::Session::kOtherGroup});
    delete m_cloudDeviceList;
    delete ui;
}

void LoginDlg::ApplyEditRules()
{
    ui->lineEdit_UserName->SetEditType(1, 32, 1);
    ui->editPort->SetNumberRange(65535, 1, nullptr);
}

void LoginDlg::CheckCollectRoot()
{
    // Only the success of the query counts; the root id it writes isn't used further.
    ORG_ID root = -1;
    const bool available = CServiceManager::GetInstance()->GetCollectRoot(root) == 0;
    emit hide_collect(available);
    emit hide_chn_col_btn(available);
}

// ---------------------------------------------------------------- filling the dialog

void LoginDlg::InitLanguageList()
{
    ui->cbxLanguage->clear();
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    const QString langDir = QCoreApplication::applicationDirPath() + QStringLiteral("/lang/");
    // A configured language is offered only if its file is there and not empty: code "Chs" needs
    // lang/lang_Chs.qm.
    for (const auto& entry : info.mapLanguage) {
        const QString code = FromUtf8(entry.first);
        const QFileInfo file(langDir + QStringLiteral("lang_") + code + QStringLiteral(".qm"));
        if (file.exists() && file.size() > 0)
            ui->cbxLanguage->addItem(FromUtf8(entry.second), code);
    }
    std::string configured;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_LANGUAGE, &configured);
    // findData gives -1 for a configured language that isn't offered. The box then has no
    // selection and GetLanguage returns an empty code.
    ui->cbxLanguage->setCurrentIndex(ui->cbxLanguage->findData(FromUtf8(configured), Qt::UserRole,
                                                               Qt::MatchExactly | Qt::MatchCaseSensitive));
    SelectServiceArea(info.strCustomLanguage == "Chs" ? 0 : 1);
}

void LoginDlg::SelectServiceArea(int data)
{
    const int index = ui->cbxSerArea->findData(data);
    // An area that isn't in the box keeps the current choice; passing -1 on would clear it.
    if (index >= 0)
        ui->cbxSerArea->setCurrentIndex(index);
}

void LoginDlg::InitDialog(int mode)
{
    // Set before the fields are filled, because filling can switch tabs and the tab handlers read
    // m_mode.
    m_mode = mode;
    LoadServerHistory();
    // Qt hides a window when its flags change, so any show() has to come after InitDialog.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    if (mode == ModeStartup)
        FillFromStartupSettings();
    else if (mode == ModeSwitchUser || mode == ModeLock || mode == ModeRelogin)
        FillForSessionMode(mode);
    // These four frames end up hidden whatever the fill has shown. The values it put in the fields
    // are still read at login.
    ui->frame_TabBar->hide();
    ui->frame->hide();
    ui->frame_2->hide();
    ui->frame_serarea->hide();
}

void LoginDlg::FillFromStartupSettings()
{
    const CStartupParam startup = ReadStartup();
    const QString address = FromUtf8(startup.strServerAddr);
    ui->cbxServer->lineEdit()->setText(address);
    ui->EditIP->setText(address);
    ui->lblCurAddr->setText(address);
    ui->editPort->setText(QString::number(startup.nPort));
    if (address.isEmpty()) {
        ui->frame->hide();
        ui->frame_2->show();
        // Tells onBtnIPClicked which of the two frames to show: frame_2 when set, frame when not.
        m_serverEntry = true;
    }
    const bool savePassword = startup.nSavePassword == 1;
    if (startup.nLoginType == 1) {
        ui->lineEdit_UserName->setText(FromUtf8(startup.strCloudUser));
        if (savePassword)
            ui->lineEdit_Pwd->setText(FromUtf8(startup.strCloudPassword));
    } else {
        ui->lineEdit_UserName->setText(FromUtf8(startup.strUserName));
        if (savePassword)
            ui->lineEdit_Pwd->setText(FromUtf8(startup.strPassword));
    }
    ui->checkAutoLogin->SetChecked(startup.nAutoLogin == 1);
    ui->checkRemPsw->SetChecked(savePassword);
    // Switching the tab runs its handler, which fills the account again from the same settings. A
    // button that is already checked sends no signal, which is why the account is also filled
    // above. A login type other than 0 or 1 leaves the tab as it is.
    if (startup.nLoginType == 1)
        ui->BtnCloudLogin->setChecked(true);
    else if (startup.nLoginType == 0)
        ui->BtnIPLogin->setChecked(true);
    SelectServiceArea(startup.nServiceArea);
}

void LoginDlg::FillForSessionMode(int mode)
{
    ui->cbxLanguage->hide();
    const CStartupParam startup = ReadStartup();
    CUserBean user;
    const bool inSession = CServiceManager::GetInstance()->SessionQueryUserInfo(user) == 0;
    const QString address = FromUtf8(user.strServerAddr);
    ui->cbxServer->lineEdit()->setText(address);
    ui->EditIP->setText(address);
    ui->lblCurAddr->setText(address);
    ui->editPort->setText(QString::number(user.nPort));
    ui->checkAutoLogin->SetChecked(startup.nAutoLogin == 1);
    ui->checkRemPsw->SetChecked(startup.nSavePassword == 1);
    if (startup.nLoginType == 1) {
        ui->frame->hide();
        ui->frame_serarea->show();
    } else {
        ui->frame->show();
        ui->frame_serarea->hide();
    }
    ui->frame_2->hide();
    m_serverEntry = false;
    // Must come before the account is filled in below: outside ModeStartup the tab handlers clear
    // the user name and password.
    if (startup.nLoginType == 1)
        ui->BtnCloudLogin->setChecked(true);
    else
        ui->BtnIPLogin->setChecked(true);
    SelectServiceArea(startup.nServiceArea);

    // The same dialog serves one mode after another, so what an earlier ModeLock disabled or hid
    // is restored here before the mode's own changes.
    ui->frame_TabBar->show();
    for (QWidget* w : {static_cast<QWidget*>(ui->lineEdit_UserName), static_cast<QWidget*>(ui->cbxServer),
                       static_cast<QWidget*>(ui->editPort), static_cast<QWidget*>(ui->cbxSerArea)})
        w->setEnabled(true);
    ui->btnLoginServe->show();
    ui->checkAutoLogin->show();
    ui->checkRemPsw->show();
    ui->btn_Close->show();

    if (mode == ModeRelogin) {
        // The session has ended by now: its account is the one the main window shows.
        ui->lineEdit_UserName->setText(
            inSession || !m_mainFrame ? FromUtf8(user.strName) : m_mainFrame->StateUserName());
        if (startup.nSavePassword == 1)
            ui->lineEdit_Pwd->setText(FromUtf8(user.strPassword));
        else
            ui->lineEdit_Pwd->clear();
        ui->lineEdit_Pwd->setFocus();
    } else if (mode == ModeLock) {
        // Only the password stays open for entry, and the close button goes as well. keyPressEvent
        // and closeEvent likewise don't let the dialog be dismissed.
        ui->lineEdit_UserName->setText(FromUtf8(user.strName));
        ui->lineEdit_Pwd->clear();
        ui->lineEdit_Pwd->setFocus();
        ui->frame_TabBar->hide();
        for (QWidget* w : {static_cast<QWidget*>(ui->lineEdit_UserName), static_cast<QWidget*>(ui->cbxServer),
                           static_cast<QWidget*>(ui->editPort), static_cast<QWidget*>(ui->cbxSerArea)})
            w->setEnabled(false);
        ui->btnLoginServe->hide();
        ui->checkAutoLogin->hide();
        ui->checkRemPsw->hide();
        ui->btn_Close->hide();
    } else {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
        ui->lineEdit_UserName->setFocus();
    }
}

// ---------------------------------------------------------------- server history

void LoginDlg::LoadServerHistory()
{
    const QString value = AppConfigIni::ServersValue();
    // Without a history the plain EditIP takes the place of the combo box.
    if (value.isEmpty()) {
        ui->cbxServer->hide();
        ui->EditIP->show();
        return;
    }
    // Clearing and refilling an editable combo box changes the text in its line edit, so the
    // current text is set aside and put back.
    const QString current = ui->cbxServer->lineEdit()->text();
    ui->cbxServer->clear();
    ui->cbxServer->addItems(AppConfigIni::SplitServers(value));
    ui->cbxServer->lineEdit()->setText(current);
    ui->EditIP->hide();
    ui->cbxServer->show();
}

void LoginDlg::SaveServerHistory()
{
    const QString text = ui->cbxServer->lineEdit()->text();
    const QString value = AppConfigIni::ServersValue();
    // An address already listed isn't added twice. New ones go to the end after a '$', so "a"
    // followed by "b" is stored as "a$b".
    if (AppConfigIni::SplitServers(value).contains(text))
        return;
    AppConfigIni::WriteServersValue(value.isEmpty() ? text : value + QLatin1Char('$') + text);
}

void LoginDlg::RemoveServerFromHistory(const QString& text)
{
    QStringList entries = AppConfigIni::SplitServers(AppConfigIni::ServersValue());
    if (!entries.contains(text))
        return;
    entries.removeAll(text);
    AppConfigIni::WriteServersValue(entries.join(QLatin1Char('$')));
}

void LoginDlg::OnDeleteItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Read before removeItem, after which the index no longer stands for this row.
    const QString text = index.data().toString();
    ui->cbxServer->removeItem(index.row());
    RemoveServerFromHistory(text);
    // With the last entry gone, EditIP takes over again. Clearing text from it also empties the
    // combo box's line edit, through onEditIPTextChanged.
    if (ui->cbxServer->count() == 0) {
        ui->cbxServer->hide();
        ui->EditIP->clear();
        ui->EditIP->show();
        ui->EditIP->setFocus();
    }
}

// The login and the saved settings read the address from the combo box's line edit, even while
// only EditIP is visible, so each change is copied there.
void LoginDlg::onEditIPTextChanged(const QString& text) { ui->cbxServer->lineEdit()->setText(text); }

// ---------------------------------------------------------------- tabs, language, password

void LoginDlg::onBtnIPClicked(bool checked)
{
    // toggled also comes from the button that is switched off; only the one switched on may change
    // the form.
    if (!checked)
        return;
    m_cloud = false;
    ui->frame->setVisible(!m_serverEntry);
    ui->frame_2->setVisible(m_serverEntry);
    ui->frame_serarea->hide();
    if (m_mode == ModeStartup) {
        const CStartupParam startup = ReadStartup();
        ui->lineEdit_UserName->setText(FromUtf8(startup.strUserName));
        if (startup.nSavePassword == 1)
            ui->lineEdit_Pwd->setText(FromUtf8(startup.strPassword));
        else
            ui->lineEdit_Pwd->clear();
    } else {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
    }
}

void LoginDlg::onBtnCloudClicked(bool checked)
{
    if (!checked)
        return;
    m_cloud = true;
    ui->frame->hide();
    ui->frame_2->hide();
    ui->frame_serarea->show();
    // The cloud tab has its own stored user and password, separate from those of the IP tab. In
    // the other modes the operator starts with empty fields.
    if (m_mode == ModeStartup) {
        const CStartupParam startup = ReadStartup();
        ui->lineEdit_UserName->setText(FromUtf8(startup.strCloudUser));
        if (startup.nSavePassword == 1)
            ui->lineEdit_Pwd->setText(FromUtf8(startup.strCloudPassword));
        else
            ui->lineEdit_Pwd->clear();
    } else {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
    }
}

void LoginDlg::on_btnLoginServe_clicked()
{
    ui->frame->hide();
    ui->frame_2->show();
    // Remembered, so that going to the cloud tab and back shows the server entry again.
    m_serverEntry = true;
}

QString LoginDlg::GetLanguage() const
{
    return ui->cbxLanguage->currentIndex() < 0 ? QString() : ui->cbxLanguage->currentData().toString();
}

void LoginDlg::LoadTranslation(const QString& code)
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (s_translator) {
        // At most one translator of this class is installed: the earlier one is taken out before
        // its replacement is loaded.
        QCoreApplication::removeTranslator(s_translator);
        delete s_translator;
    }
    s_translator = new QTranslator;
    s_translator->load(QStringLiteral("lang_%1.qm").arg(code), QCoreApplication::applicationDirPath() + QStringLiteral("/lang/"));
    QCoreApplication::installTranslator(s_translator);
    QtTranslation::Load(code);
}

void LoginDlg::OnLanguageChanged(const QString&)
{
    LoadTranslation(GetLanguage());
    // Installing a translator doesn't change texts already set on widgets, so they are set again
    // one by one. A new translated text on the form needs its own line here.
    ui->lblCurSvr->setText(tr("Current Server:"));
    ui->lblPort->setText(tr("Port"));
    ui->lblSvr->setText(tr("Server"));
    ui->btnLogin->setText(tr("Login"));
    ui->checkAutoLogin->SetText(tr("Auto Login"));
    ui->checkRemPsw->SetText(tr("Save Password"));
    ui->BtnIPLogin->setText(tr("IP/Domain"));
    ui->BtnCloudLogin->setText(tr("Cloud"));
    ApplyEditRules();
    MyMessagBox::ReleaseInstance();
    TxtErrCode::ReleaseInstance();
}

void LoginDlg::OnClearVisable(const QString& text) { ui->clearPassword->setVisible(!text.isEmpty()); }

void LoginDlg::OnClearPwd() { ui->lineEdit_Pwd->clear(); }

// ---------------------------------------------------------------- logging in

void LoginDlg::on_btnLogin_clicked()
{
    // A second press while a login runs would log out the session it is opening.
    if (IsTaskRunning())
        return;
    const QString user = ui->lineEdit_UserName->text();
    const QString password = ui->lineEdit_Pwd->text();
    const QString address = ui->cbxServer->lineEdit()->text();
    bool ok = false;
    int port = ui->editPort->text().toInt(&ok);
    if (!ok)
        port = 0;

    if (user.isEmpty()) {
        MyMessagBox::ShowMessage(2, tr("Please enter the username."), this);
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    // Unlocking keeps the running session, so this must branch off before the logout below.
    if (m_mode == ModeLock) {
        StartTask(LoginThread::Unlock(ToUtf8(password)));
        return;
    }
    // The old session ends before the new login is tried. If that login fails there is no session
    // to go back to, and closing the dialog then ends the program through hideEvent.
    if (m_mode == ModeSwitchUser || m_mode == ModeRelogin) {
        if (m_mainFrame)
            m_mainFrame->ShowFrame(false);
        svc->SessionLogout();
    }
    StartTask(new LoginThread(ToUtf8(address), port, ToUtf8(user), ToUtf8(password),
                              ui->cbxSerArea->currentData().toInt(), m_cloud));
}

// Reports any non-zero result as wrong credentials, so the callers sort out other errors first.
// retry may be null; if given, it is set to false whatever the result.
bool LoginDlg::CheckLoginResult(int result, bool* retry)
{
    if (retry)
        *retry = false;
    if (result == 0)
        return true;
    MyMessagBox::ShowMessage(2, tr("Incorrect username or password."), this);
    return false;
}

void LoginDlg::OnTaskFinished(int result, TaskThread* thread)
{
    // The cast holds because this dialog starts only LoginThread tasks. A task of another type
    // would have to be told apart before this line.
    if (static_cast<LoginThread*>(thread)->IsUnlock()) {
        if (result == 0)
            accept();
        else if (result == SVC_ERR_AUTH_FAILED)
            MyMessagBox::ShowMessage(2, tr("Incorrect password."), this);
        else  // a locked account says so, the right password included
            MyMessagBox::ShowMessage(2, TxtErrCode::GetInstance()->GetErrorText(result), this);
        return;
    }
    bool retry = false;
    if (m_cloud) {
        if (result != 0) {
            MyMessagBox::ShowMessage(2, TxtErrCode::GetInstance()->GetErrorText(result), this);
            return;
        }
        // The cloud account is logged in by now. The device list opens again after each failed
        // device login, until one succeeds with 0 or the operator closes it with -1; closing
        // leaves the login dialog open and saves nothing here.
        for (;;) {
            const int device = ShowCloudDeviceDlg(false);
            if (device == -1)
                return;
            if (device == 0) {
                SaveLoginSettings();
                accept();
                return;
            }
            ShowDeviceLoginFailure(device);
        }
    }
    // Only a refused account reads as a wrong password; any other failure says what it was.
    if (result != 0 && result != SVC_ERR_AUTH_FAILED) {
        MyMessagBox::ShowMessage(2, TxtErrCode::GetInstance()->GetErrorText(result), this);
        return;
    }
    if (CheckLoginResult(result, &retry)) {
        SaveLoginSettings();
        accept();
    }
}

void LoginDlg::SaveLoginSettings()
{
    const std::string user = ToUtf8(ui->lineEdit_UserName->text());
    const std::string password = ToUtf8(ui->lineEdit_Pwd->text());
    const std::string address = ToUtf8(ui->cbxServer->lineEdit()->text());
    const int port = ui->editPort->text().toInt();

    // Read afresh, so the device id and user that LoginCloudDevice has just stored survive the
    // write below.
    CStartupParam startup = ReadStartup();
    startup.nAutoLogin = ui->checkAutoLogin->IsChecked() ? 1 : 0;
    startup.nSavePassword = ui->checkRemPsw->IsChecked() ? 1 : 0;
    startup.strServerAddr = address;
    startup.nPort = port;
    startup.nLoginType = m_cloud ? 1 : 0;
    // Only the account of the tab in use is replaced; the other tab keeps its stored one.
    if (m_cloud) {
        startup.nServiceArea = ui->cbxSerArea->currentData().toInt();
        startup.strCloudUser = user;
        startup.strCloudPassword = password;
    } else {
        startup.strUserName = user;
        startup.strPassword = password;
    }
    CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_STARTUP, &startup);
    SaveServerHistory();
}

// Logs in from the stored settings in the caller's thread, without a LoginThread or a message. A
// cloud login takes three steps that must all succeed: the account, the device list, and the
// device whose id was stored last. If that device is no longer listed the result is false,
// although the account login has already been made.
bool LoginDlg::AutoLogin()
{
    const CStartupParam startup = ReadStartup();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (startup.nAutoLogin != 1) {
        UI_LOG(2, "Auto-login is false");
        return false;
    }
    if (startup.nLoginType == 1) {
        if (svc->SessionLoginCloud(startup.nServiceArea, startup.strCloudUser, startup.strCloudPassword) != 0)
            return false;
        std::list<CCloudDevBean> devices;
        if (svc->SessiongGetCloudDeviceInfo(devices) != 0 || devices.empty())
            return false;
        for (const CCloudDevBean& device : devices)
            if (device.strId == startup.strLastCloudDevId)
                return svc->SessionLoginCloudDev(device) == 0;
        return false;
    }
    return svc->SessionLogin(startup.strServerAddr, startup.nPort, startup.strUserName, startup.strPassword) == 0;
}

// ---------------------------------------------------------------- modes of a running session

QString LoginDlg::ReloginReasonText(int reason)
{
    // Reasons 0 to 6 have a text. The empty string for others makes ShowLoginDlg log the reason
    // and return 1.
    switch (reason) {
    case 0:
        return tr("Your permission has been changed. Please log in again.");
    case 1:
        return tr("User information changed. Please log in again.");
    case 2:
        return tr("Server is restarting. Please log in again.");
    case 3:
        return tr("Disconnected from server. Please log in again.");
    case 4:
        return tr("User role has been changed. Please log in again.");
    case 5:
        return tr("The relevant organization(s) assigned to your role(s) has changed. Please log in again.");
    case 6:
        return tr("An alarm subscription exception has occurred. Please log in again.");
    default:
        return QString();
    }
}

int LoginDlg::ShowLoginDlg(int mode, int reason)
{
    switch (mode) {
    case ModeSwitchUser:
        InitDialog(ModeSwitchUser);
        show();
        return 0;
    case ModeSwitchCloudDev: {
        // InitDialog has no fill for ModeSwitchCloudDev, so the form is prepared as for a user
        // switch. That is also the mode the login dialog works in if the list is closed with no
        // main window visible.
        InitDialog(ModeSwitchUser);
        for (;;) {
            const int result = ShowCloudDeviceDlg(true);
            if (result == -1) {
                // The device list hides the main window before it tries a login. If the window is
                // still visible, no login was tried and the old session goes on; otherwise the
                // login dialog is offered.
                if (m_mainFrame && m_mainFrame->isVisible())
                    m_mainFrame->ShowFrame(true);
                else
                    show();
                return 0;
            }
            if (result == 0) {
                if (m_mainFrame)
                    m_mainFrame->ShowFrame(true);
                return 0;
            }
            ShowDeviceLoginFailure(result);
        }
    }
    case ModeLock:
        InitDialog(ModeLock);
        show();
        return 0;
    case ModeRelogin: {
        InitDialog(ModeRelogin);
        // The list is modal and would block input to the login dialog. Closing it ends its exec()
        // with -1.
        if (m_cloudDeviceList && m_cloudDeviceList->isVisible())
            m_cloudDeviceList->OnCloseWindow();
        show();
        const QString text = ReloginReasonText(reason);
        // The dialog is already shown at this point, so an unknown reason costs only the message,
        // not the chance to log in.
        if (text.isEmpty()) {
            UI_LOG(4, QStringLiteral("Invalid relogin reason %1").arg(reason));
            return 1;
        }
        // The message says the session ended; what the pages still ask meanwhile
        // answers "user offline" and needs no notice of its own.
        PopInfo::SetSessionEndShown(true);
        MyMessagBox::ShowMessage(2, text, this);
        return 0;
    }
    default:
        return 0;
    }
}

int LoginDlg::ShowCloudDeviceDlg(bool switching)
{
    if (!m_cloudDeviceList) {
        UI_LOG(4, "Pointer of switch cloud dev dlg is null");
        return -1;
    }
    QString account;
    // Switching takes the account from the settings, because InitDialog has cleared the user
    // field. After a cloud login the field still holds the account just used.
    if (switching) {
        MoveToMainFrameCentre();
        account = FromUtf8(ReadStartup().strUserName);
    } else {
        account = ui->lineEdit_UserName->text();
    }
    m_cloudDeviceList->SetCloudAccount(account);
    m_cloudDeviceList->SetServiceArea(ui->cbxSerArea->currentData().toInt());
    return m_cloudDeviceList->exec();
}

void LoginDlg::ShowDeviceLoginFailure(int result)
{
    if (result == SVC_ERR_AUTH_FAILED) {
        bool retry = false;
        CheckLoginResult(result, &retry);
        return;
    }
    MyMessagBox::ShowMessage(2, TxtErrCode::GetInstance()->GetErrorText(result), this);
}

void LoginDlg::LeaveSession(bool logout)
{
    if (m_mainFrame)
        m_mainFrame->ShowFrame(false);
    if (logout)
        CServiceManager::GetInstance()->SessionLogout();
}

void LoginDlg::Update(CEventBean* event)
{
    if (!event)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    // A lost push channel is first repaired by subscribing again. Only if that fails is it handled
    // like a forced logout; other event types are ignored.
    if (event->nType == SvcEvent::Session::kPushLost) {
        if (svc->SubscribePushInfo() == 0)
            return;
    } else if (event->nType != SvcEvent::Session::kForcedLogout) {
        return;
    }
    // The low 32 bits of w1 are the reason: 3, for example, leads to the text about a lost
    // connection. If the logout fails, no relogin is started.
    if (svc->SessionLogout() == 0)
        emit relogin_event(static_cast<int>(event->w1 & 0xFFFFFFFF));
}

void LoginDlg::OnRelogin(int reason)
{
    // Closes the other visible windows before the login dialog comes up. The main window, this
    // dialog and two kinds of widget known by class name are left alone.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == m_mainFrame || w == this || w->inherits("Frame") || w->inherits("AuxiliaryMonitorForm"))
            continue;
        if (w->isVisible())
            w->close();
    }
    // Without a visible main window no relogin is offered; the logout is only logged.
    if (m_mainFrame && m_mainFrame->isVisible()) {
        ShowLoginDlg(ModeRelogin, reason);
        m_mainFrame->ShowFrame(false);
        return;
    }
    UI_LOG(4, "NetWork Disconnect or system permission change, user has logout.");
}

// ---------------------------------------------------------------- window behaviour

QPoint LoginDlg::CentredOnMainFrame(const QRect& frame)
{
    // Goes a fixed 200 pixels left and up from the frame's centre, whatever the dialog's size. A
    // frame at 0,0 of 1920 x 1080 has its centre at 960,540 and gives 760,340.
    return QPoint(frame.x() + frame.width() / 2 - 200, frame.y() + frame.height() / 2 - 200);
}

void LoginDlg::MoveToMainFrameCentre()
{
    if (!m_mainFrame)
        return;
    move(CentredOnMainFrame(QRect(m_mainFrame->pos(), m_mainFrame->size())));
}

// reject() hides the dialog, so hideEvent then decides what follows in the switch and relogin
// modes.
void LoginDlg::on_btn_Close_clicked() { reject(); }

void LoginDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        on_btnLogin_clicked();
        return;
    // Swallowed here, since QDialog would answer Escape by rejecting the dialog.
    case Qt::Key_Escape:
        return;
    default:
        event->ignore();
    }
}

// Refuses close requests from the window system, which would otherwise reject the dialog.
void LoginDlg::closeEvent(QCloseEvent* event) { event->ignore(); }

void LoginDlg::mousePressEvent(QMouseEvent* event)
{
    // The window has no system frame to be dragged by, so a press within the title's height starts
    // a drag here.
    if (event->pos().y() <= ui->LoginFrameTitle->height()) {
        m_dragOrigin = event->globalPos();
        m_dragging = true;
    }
}

void LoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        // Moves by the distance since the last event, then makes this point the new origin. From
        // 100,50 to 110,55 the window shifts by 10,5; without the new origin that distance would
        // be added again next time.
        move(pos() + event->globalPos() - m_dragOrigin);
        m_dragOrigin = event->globalPos();
    }
}

void LoginDlg::mouseReleaseEvent(QMouseEvent*) { m_dragging = false; }

void LoginDlg::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    if (m_mode != ModeStartup)
        MoveToMainFrameCentre();
    // Above every window of the client, the floating panels that stay on top included.
    RaiseAboveOthers();
    // On the application object the filter sees the events of all widgets, so it is kept only
    // while the dialog is shown. A repeated show doesn't double it, as Qt installs the same filter
    // once.
    qApp->installEventFilter(this);
}

bool LoginDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The zero timer puts the raise off until control is back in the event loop, when the other
    // window has handled its show event.
    if (event->type() == QEvent::Show && watched->isWidgetType() && isVisible()) {
        auto* window = static_cast<QWidget*>(watched);
        // Other windows go below the login dialog; what it opened (its lists and boxes)
        // and a box waiting for an answer stay above it.
        if (window->isWindow() && window != this && window->windowModality() == Qt::NonModal
            && !Opened(window))
            QTimer::singleShot(0, this, &LoginDlg::RaiseAboveOthers);
    }
    return WaitTaskDialog::eventFilter(watched, event);
}

bool LoginDlg::Opened(const QWidget* window) const
{
    // Starts at the parent, so the dialog doesn't count as opened by itself. A window nested
    // deeper, such as a box opened from a popup of the dialog, does count.
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void LoginDlg::RaiseAboveOthers()
{
    // The timer set in eventFilter can fire after the dialog has been hidden.
    if (!isVisible())
        return;
    // The dialog goes up first; its own windows and the modal ones follow and so end above it.
    raise();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w != this && w->isVisible() && (Opened(w) || w->isModal()))
            w->raise();
}

void LoginDlg::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    WaitTaskDialog::hideEvent(event);
    // Ends the quiet period that ModeRelogin began, so notices about an ended session can appear
    // again.
    PopInfo::SetSessionEndShown(false);
    // In the other modes hiding the dialog has no effect on the main window or the program from
    // here.
    if (m_mode != ModeSwitchUser && m_mode != ModeRelogin)
        return;
    // Status 1 is taken as a running session, whether from a new login or from one that was not
    // left, and brings the main window back. Any other status ends the event loop with exit code
    // 0.
    if (CServiceManager::GetInstance()->SessionGetLoginStatus() == 1) {
        if (m_mainFrame)
            m_mainFrame->ShowFrame(true);
    } else {
        QCoreApplication::exit(0);
    }
}
