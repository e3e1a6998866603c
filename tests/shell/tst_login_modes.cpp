// The login dialog driven by the real main window: forced re-login, lock, switch user,
// switch cloud device and the start-up login through the cloud tab.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "app_config_ini.h"
#include "app_startup.h"
#include "auxiliary_monitor_form.h"
#include "custom_check.h"
#include "custom_tab_widget.h"
#include "frame_fixture.h"
#include "live_form.h"
#include "live_video_manager.h"
#include "login_cloud_device.h"
#include "login_dlg.h"
#include "message_box_text.h"
#include "my_messag_box.h"
#include "notices.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "task_window.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "video_play.h"
#include "video_seq_display.h"

namespace tst_login_modes {

namespace {

// The shared dialog, the same one that the main window opens; it outlives each test, so cleanup()
// has to put it back.
LoginDlg* Login() { return LoginDlg::GetInstance(); }
template <typename T>
T* Child(QWidget* w, const char* name)
{
    // Gives null when no child of that type has the name; the callers use the result directly.
    return w->findChild<T*>(QString::fromLatin1(name));
}
QLineEdit* UserEdit() { return Child<QLineEdit>(Login(), "lineEdit_UserName"); }
QLineEdit* PasswordEdit() { return Child<QLineEdit>(Login(), "lineEdit_Pwd"); }
QPushButton* LoginButton() { return Child<QPushButton>(Login(), "btnLogin"); }
QPushButton* CloseButton() { return Child<QPushButton>(Login(), "FrameClose"); }
LoginCloudDevice* DeviceList() { return Login()->CloudDeviceList(); }

// Counts since the last ClearCalls(), failed calls included. SuccessfulCalls() takes just those
// that returned 0.
int CallCount(const char* op) { return int(SimControl::CallsOf(op).size()); }
int SuccessfulCalls(const char* op)
{
    int n = 0;
    for (const auto& call : SimControl::CallsOf(op))
        n += call.result == 0;
    return n;
}

CStartupParam Startup()
{
    CStartupParam startup;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_STARTUP, &startup);
    return startup;
}

std::string LoggedInUser()
{
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    return user.strName;
}

void Type(const QString& user, const QString& password)
{
    UserEdit()->setText(user);
    PasswordEdit()->setText(password);
}

// Runs body once the list is open (its exec() runs a loop of its own).
void WhenListOpen(std::function<void()> body)
{
    // The list's exec() blocks its caller, so this has to be armed beforehand; the timer then
    // fires inside the list's own loop. body is copied, but what it captures by reference must
    // live until it has run.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, body] {
        if (!DeviceList()->isVisible())
            return;
        // Stopped before waiting and before body runs. Both may handle events, and a live timer
        // would then start body a second time.
        poll->stop();
        poll->deleteLater();
        // Rows have their places once the window is laid out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(DeviceList()));
        body();
    });
    poll->start(10);
}

void ClickRow(const QString& text)
{
    auto* list = DeviceList()->findChild<QListWidget*>("cloudDevList");
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // Item rectangles are in the viewport's coordinates, so the click goes to the viewport and not
    // to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

void CloseList() { DeviceList()->findChild<QPushButton*>("FrameClose")->click(); }

QString DataPath() { return QString::fromStdString(CCommonUtil::GetDefaultDataPath()); }

LiveVideoManager* Grid(Frame& frame, TAB_PAGE_E page)
{
    // Null for a page whose grid has not been built yet. nextUserGetsHisOwnScreen() meets such
    // pages and skips them.
    return frame.Page(page)->findChild<LiveVideoManager*>(QStringLiteral("oVideoPlay"));
}

// The channels and sequences a live page's grid names, "pane:id".
QStringList GridRes(Frame& frame, TAB_PAGE_E page)
{
    CViewBean view;
    // The cast gives null for a page that is not a live page, so just live pages may be passed.
    qobject_cast<LiveForm*>(frame.Page(page))->GetCurView(view);
    QStringList out;
    for (const auto& entry : view.mapRes) {
        const CViewRes& res = entry.second;
        // Type 1 names a sequence and counts by itself, while a channel counts with an id above 0;
        // empty panes are left out. A channel 7 in pane 0 and a channel 9 in pane 1 give "0:7" and
        // "1:9".
        if (res.nType == 1 || res.lChnId > 0)
            out << QString("%1:%2").arg(entry.first).arg(res.nType == 1 ? res.nSeqId : res.lChnId);
    }
    return out;
}

// The same main window, logged in again as another user.
void LoginAgain(FrameFixture& fx, const std::string& user)
{
    // The order matters: the window is hidden while the old user is still logged in, so that his
    // pages are saved under his name, and shown again after the new login, so that the new user's
    // are restored.
    fx.frame->ShowFrame(false);
    CServiceManager::GetInstance()->SessionLogout();
    QCOMPARE(fx.Site()->Login(user, kDemoPassword), 0);
    fx.frame->ShowFrame(true);
}

// What another program on the same data folder does to an account.
void ChangeAccountElsewhere(const QString& statement)
{
    const QString other = QStringLiteral("another program");
    {
        // A second connection to the same database file, under a name of its own. The inner block
        // ends before removeDatabase(), because Qt wants no connection object or query left in use
        // by then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(SimControl::StorePath());
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(statement));
    }
    QSqlDatabase::removeDatabase(other);
}

// A field of an account as the store holds it.
QString AccountField(const QString& user, const QString& field)
{
    const QString other = QStringLiteral("another program");
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(SimControl::StorePath());
        if (db.open()) {
            QSqlQuery q(db);
            // A column name cannot be bound as a value, so it is put into the text; the user name
            // is bound.
            q.prepare(QString("SELECT %1 FROM users WHERE name = ?").arg(field));
            q.addBindValue(user);
            if (q.exec() && q.next())
                value = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(other);
    // Empty when the account is not there or the read failed; the two cannot be told apart.
    return value;
}

const CHN_ID kCh01 = MakeChnId(1, 1);
const CHN_ID kCh02 = MakeChnId(1, 2);
const CHN_ID kCh03 = MakeChnId(1, 3);
const CHN_ID kCh05 = MakeChnId(1, 5);

// Ends op-live's session: 0 the library's forced logout, 1 his password changed and 2 his
// account deleted in another program, each seen at the next call.
void EndSession(int how)
{
    if (how == 0) {
        SimControl::RaiseForcedLogout(SvcEvent::Session::kGroup, 1);
        return;
    }
    // op-live gets the stored hash of another account, which to the library is a changed password.
    ChangeAccountElsewhere(how == 1 ? "UPDATE users SET pwhash = (SELECT pwhash FROM users WHERE name = 'op-none')"
                                      " WHERE name = 'op-live'"
                                    : "DELETE FROM users WHERE name = 'op-live'");
    // The change is noticed at the next call into the library. This one is made for that purpose,
    // and its answer is not used.
    CServiceManager::GetInstance()->SessionQueryUserPermission(0);
}

}  // namespace

class TstLoginModes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pushLostResubscribed();
    void forcedLogout_data();
    void forcedLogout();
    void secondNoticeStartsNoSecondRelogin();
    void reasonTexts_data();
    void reasonTexts();
    void invalidReason();
    void forcedLogoutWhileHidden();
    void accountDeletedInAnotherProgram();
    void endedSessionSavesUnderItsUser_data();
    void endedSessionSavesUnderItsUser();
    void nextUserGetsHisOwnScreen_data();
    void nextUserGetsHisOwnScreen();
    void workFollowsTheAccountElsewhere_data();
    void workFollowsTheAccountElsewhere();
    void offlineNoticeWithoutReloginMessage_data();
    void offlineNoticeWithoutReloginMessage();
    void reloginKeepsNoPasswordInClear();
    void lock();
    void switchUserClosed();
    void switchUserLogsInAnotherUser();
    void positions();
    void switchCloudDeviceClosed();
    void switchCloudDeviceFails_data();
    void switchCloudDeviceFails();
    void switchCloudDeviceSucceeds();
    void startupThroughCloudTab();
    void autoLoginPicksStoredDevice();
    // Quits the test's event loops: last.
    void switchUserFailedThenClosedQuits();

private:
    // Holds the site and the main window for one test. startupThroughCloudTab() puts another
    // window into it.
    std::unique_ptr<FrameFixture> m_fx;
};

// The order counts: the window is shown first, and the recorded calls are cleared last. The counts
// in the tests then start at 0 and leave out what opening the window caused.
void TstLoginModes::init()
{
    QFile::remove(AppConfigIni::Path());
    m_fx.reset(new FrameFixture);
    QVERIFY(m_fx->IsValid());
    m_fx->frame->setGeometry(100, 50, 1001, 701);
    m_fx->frame->show();
    QVERIFY(m_fx->frame->isVisible());
    MyMessagBox::ClearTestAnswers();
    ClearMessage();
    SimControl::ClearCalls();
}

void TstLoginModes::cleanup()
{
    // Also runs after a failed test, so nothing is assumed about which dialogs are still open. The
    // shared dialogs are put away before the site and the main window go.
    MyMessagBox::ClearTestAnswers();
    // Hidden in the start-up mode, so hiding it neither restores nor quits.
    Login()->InitDialog(LoginDlg::ModeStartup);
    Login()->hide();
    // The list belongs to the shared login dialog and would stay open into the next test.
    if (DeviceList()->isVisible())
        DeviceList()->OnCloseWindow();
    m_fx.reset();
    QFile::remove(AppConfigIni::Path());
}

void TstLoginModes::pushLostResubscribed()
{
    m_fx->frame->OpenPage(TAB_PLAYBACK);
    SimControl::RaisePushLost(SvcEvent::Session::kGroup, 2);
    // Waits for the library's side to hand out its events; processEvents() then runs what has been
    // queued for this thread.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::processEvents();
    // A lost push channel is mended by one new subscription. The session, the window and the open
    // pages stay as they are.
    QCOMPARE(CallCount("SubscribePushInfo"), 1);
    QCOMPARE(CallCount("SessionLogout"), 0);
    QVERIFY(m_fx->frame->isVisible());
    QVERIFY(!Login()->isVisible());
    QCOMPARE(m_fx->frame->MainTabBar()->GetOpenPages(), (QList<int>{0, 5}));
}

void TstLoginModes::forcedLogout_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("type");
    QTest::newRow("forced logout, group 8") << SvcEvent::Session::kGroup << SvcEvent::Session::kForcedLogout;
    QTest::newRow("forced logout, group 23") << SvcEvent::Session::kOtherGroup << SvcEvent::Session::kForcedLogout;
    // A lost push channel ends like a forced logout when subscribing again fails too, and with the
    // same message.
    QTest::newRow("push lost, re-subscription fails") << SvcEvent::Session::kOtherGroup << SvcEvent::Session::kPushLost;
}

// Open dialogs end, the main window and the auxiliary windows stay while the reason is
// shown; once confirmed the main window hides, saves its state and closes its pages.
void TstLoginModes::forcedLogout()
{
    QFETCH(int, group);
    QFETCH(int, type);
    Frame& frame = *m_fx->frame;
    frame.OpenPage(TAB_PLAYBACK);
    // Moves the wall page out into an auxiliary window, so that there is one to watch while the
    // message shows.
    frame.OnDragTabOut(TAB_WALL);
    QCOMPARE(frame.AuxWindows().size(), 1);
    // Becomes null when the window is deleted, so the handler below can ask whether it still
    // exists.
    QPointer<AuxiliaryMonitorForm> aux = frame.AuxWindows().first();
    QDialog other;
    other.show();
    SimControl::ClearCalls();

    // The starting values are the opposite of what is expected, so the checks below fail if the
    // box never comes up.
    bool frameShown = false;
    bool auxShown = false;
    bool otherShown = true;
    bool loginShown = false;
    int savedBefore = -1;
    QString shownText;
    auto* answer = new QTimer(this);
    // The state is just recorded here and compared later: a failed check inside the lambda would
    // leave the lambda and not the test, and the box would stay open.
    connect(answer, &QTimer::timeout, [&] {
        MyMessagBox* box = MyMessagBox::GetInstance();
        if (!box->isVisible())
            return;
        answer->stop();
        frameShown = frame.isVisible();
        auxShown = aux && aux->isVisible();
        otherShown = other.isVisible();
        loginShown = Login()->isVisible();
        shownText = MessageText();
        // HisDelHistoryAllItems is called when the main window saves its state, so its count tells
        // whether saving has begun.
        savedBefore = CallCount("HisDelHistoryAllItems");
        box->findChild<QPushButton*>("btnOk")->click();
    });
    answer->start(10);
    if (type == SvcEvent::Session::kPushLost) {
        // Makes the new subscription fail, which turns the lost push channel into the end of the
        // session.
        SimControl::ForceResult("SubscribePushInfo", 5023);
        SimControl::RaisePushLost(group, 2);
    } else {
        SimControl::RaiseForcedLogout(group, 2);
    }
    // The window does not hide before the box has been confirmed, so the recorded values are
    // filled in by then.
    QTRY_VERIFY_WITH_TIMEOUT(!frame.isVisible(), kServiceWaitMs);
    // The timer's handler refers to locals of this function, and its parent is the test object,
    // which lives on; it has to go before the function ends.
    delete answer;
    QCOMPARE(shownText, QString("Server is restarting. Please log in again."));
    QVERIFY(frameShown);
    QVERIFY(auxShown);
    QVERIFY(!otherShown);
    QVERIFY(loginShown);
    QCOMPARE(savedBefore, 0);  // nothing saved before the confirmation
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    QVERIFY(CallCount("HisDelHistoryAllItems") > 0);
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), (QList<int>{0}));
    // The auxiliary windows may close a little later than the main window hides, so this is waited
    // for.
    QTRY_VERIFY_WITH_TIMEOUT(frame.AuxWindows().isEmpty(), kServiceWaitMs);
    QVERIFY(Login()->isVisible());
    QCOMPARE(Login()->Mode(), int(LoginDlg::ModeRelogin));
}

// The notice reaches the dialog on both groups: the second logout finds no session and
// starts nothing.
void TstLoginModes::secondNoticeStartsNoSecondRelogin()
{
    // Two answers although one message is expected. If a second box came up it would be answered,
    // and the counts below would show the fault instead of the test hanging.
    MyMessagBox::QueueTestAnswer(1);
    MyMessagBox::QueueTestAnswer(1);
    SimControl::RaiseForcedLogout(SvcEvent::Session::kGroup, 1);
    SimControl::RaiseForcedLogout(SvcEvent::Session::kOtherGroup, 1);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx->frame->isVisible(), kServiceWaitMs);
    QCoreApplication::processEvents();
    // Each notice tries to log out, and just the first finds a session. The single success is what
    // starts the one re-login and the one save.
    QCOMPARE(CallCount("SessionLogout"), 2);
    QCOMPARE(SuccessfulCalls("SessionLogout"), 1);
    QCOMPARE(CallCount("HisDelHistoryAllItems"), 1);
    // This line is logged when the notice meets a hidden main window, as in
    // forcedLogoutWhileHidden(); it must not come from the second notice.
    QVERIFY(!TestSite::Logged(4, "NetWork Disconnect or system permission change, user has logout."));
}

void TstLoginModes::reasonTexts_data()
{
    // The reason number picks the text. 0 to 6 are known; invalidReason() tries the numbers on
    // either side, 7 and -1.
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Your permission has been changed. Please log in again.";
    QTest::newRow("1") << 1 << "User information changed. Please log in again.";
    QTest::newRow("2") << 2 << "Server is restarting. Please log in again.";
    QTest::newRow("3") << 3 << "Disconnected from server. Please log in again.";
    QTest::newRow("4") << 4 << "User role has been changed. Please log in again.";
    QTest::newRow("5") << 5 << "The relevant organization(s) assigned to your role(s) has changed. Please log in again.";
    QTest::newRow("6") << 6 << "An alarm subscription exception has occurred. Please log in again.";
}

void TstLoginModes::reasonTexts()
{
    QFETCH(int, reason);
    QFETCH(QString, text);
    MyMessagBox::QueueTestAnswer(1);
    SimControl::RaiseForcedLogout(SvcEvent::Session::kGroup, reason);
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx->frame->isVisible(), kServiceWaitMs);
    QCOMPARE(MessageText(), text);
}

void TstLoginModes::invalidReason()
{
    // One answer for three calls: the two unknown reasons show no message, so the answer is still
    // there for reason 6 at the end.
    MyMessagBox::QueueTestAnswer(1);
    for (int reason : {7, -1}) {
        ClearMessage();
        // 1 reports the unknown reason, but the dialog is opened all the same, just without a
        // message.
        QCOMPARE(Login()->ShowLoginDlg(LoginDlg::ModeRelogin, reason), 1);
        QVERIFY(Login()->isVisible());
        QCOMPARE(MessageText(), QString());
        QVERIFY(TestSite::Logged(4, QString("Invalid relogin reason %1").arg(reason)));
    }
    QCOMPARE(Login()->ShowLoginDlg(LoginDlg::ModeRelogin, 6), 0);
}

void TstLoginModes::forcedLogoutWhileHidden()
{
    // With the main window already hidden there is nothing to take the operator away from, so the
    // notice is logged and no dialog opens.
    m_fx->frame->ShowFrame(false);
    SimControl::RaiseForcedLogout(SvcEvent::Session::kGroup, 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        TestSite::Logged(4, "NetWork Disconnect or system permission change, user has logout."), kServiceWaitMs);
    QVERIFY(!Login()->isVisible());
    QCOMPARE(MessageText(), QString());
}

// op-live's account is deleted by another program on the same data folder: the next page
// the operator opens takes him back to the login dialog with the forced re-login's text.
void TstLoginModes::accountDeletedInAnotherProgram()
{
    Frame& frame = *m_fx->frame;
    frame.ShowFrame(false);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
    QCOMPARE(m_fx->Site()->Login("op-live", kDemoPassword), 0);
    frame.ShowFrame(true);
    QVERIFY(frame.isVisible());
    SimControl::ClearCalls();

    const QString other = QStringLiteral("another program");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(SimControl::StorePath());
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("DELETE FROM users WHERE name = 'op-live'"));
    }
    QSqlDatabase::removeDatabase(other);
    MyMessagBox::QueueTestAnswer(1);
    // Opening the page calls the library, and that call finds the account gone.
    frame.OpenPage(TAB_LIVE_1);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.isVisible(), kServiceWaitMs);
    QCOMPARE(MessageText(), QString("User information changed. Please log in again."));
    QVERIFY(Login()->isVisible());
    QCOMPARE(Login()->Mode(), int(LoginDlg::ModeRelogin));
    // The session was closed in the regular way, and once.
    QCOMPARE(SuccessfulCalls("SessionLogout"), 1);
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    // The account is gone: its password no longer logs in.
    ClearMessage();
    // The first answer was used up by the re-login message; the refused login below brings a
    // second box.
    MyMessagBox::QueueTestAnswer(1);
    Type("op-live", kDemoPassword);
    LoginButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(MessageText(), QString("Incorrect username or password."), kServiceWaitMs);
    QVERIFY(!frame.isVisible());
}

void TstLoginModes::endedSessionSavesUnderItsUser_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("forced logout") << 0;
    QTest::newRow("password changed in another program") << 1;
    QTest::newRow("account deleted in another program") << 2;
    QTest::newRow("forced logout after the library ended the panes") << 3;
}

// op-live's session ends under him: once he confirmed, his pages, his home page and the
// panes he watched are saved under his name, not under an empty one.
void TstLoginModes::endedSessionSavesUnderItsUser()
{
    QFETCH(int, how);
    Frame& frame = *m_fx->frame;
    QFile::remove(DataPath() + "op-live_screen.ini");
    // The name the file would get if the screen were saved after the user name was lost. It is
    // removed here so that finding it at the end means that this run wrote it.
    QFile::remove(DataPath() + "_screen.ini");
    LoginAgain(*m_fx, "op-live");
    frame.OpenPage(TAB_LIVE_1);
    const QVector<VideoPlay*> panes = Grid(frame, TAB_LIVE_1)->GetPanes();
    QVERIFY(panes.size() >= 2);
    // The two panes use different stream numbers, 1 and 255, so a stream saved for the wrong pane
    // would be noticed.
    panes[0]->PlayLive(kCh01, 1);
    panes[1]->PlayLive(kCh03, 255);
    QTRY_COMPARE_WITH_TIMEOUT(GridRes(frame, TAB_LIVE_1).join(','),
                              QString("0:%1,1:%2").arg(kCh01).arg(kCh03), kServiceWaitMs);
    // Read while op-live is logged in, as the group name is made of the server address, an
    // underscore and the user. It is used below, after his session has ended.
    const QString group = AppConfigIni::UserGroup();
    QCOMPARE(group, QString("127.0.0.1_op-live"));

    if (how == 3) {
        // As the library ends a session's video: the stream stopped, then the end reported.
        for (VideoPlay* pane : {panes[0], panes[1]}) {
            QCOMPARE(CServiceManager::GetInstance()->AvStopPlay(pane->GetPlayWnd()), 0);
            // The event names its pane by the play window's handle. 2023 is the code whose text
            // other tests here look for as the offline notice.
            SimControl::RaiseEvent(SvcEvent::Panes::kGroup, SvcEvent::Panes::kError,
                static_cast<long long>(reinterpret_cast<quintptr>(pane->GetPlayWnd())), 2023);
        }
        QTRY_VERIFY_WITH_TIMEOUT(panes[0]->IsEndedByLibrary() && panes[1]->IsEndedByLibrary(), kServiceWaitMs);
        // The panes play nothing any more when the logout comes. The checks below still expect
        // their channels and streams in the saved screen.
        QCOMPARE(panes[0]->GetPlayState().nPlayType, int(VIDEO_PLAY_NONE));
    }
    MyMessagBox::QueueTestAnswer(1);
    // Case 3 ends with the same forced logout as case 0; it differs in the panes having been
    // stopped before.
    EndSession(how == 3 ? 0 : how);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.isVisible(), kServiceWaitMs);
    QCOMPARE(MessageText(), QString("User information changed. Please log in again."));
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    // The login dialog offers the account whose session ended.
    QCOMPARE(UserEdit()->text(), QString("op-live"));

    QVERIFY(!QFile::exists(DataPath() + "_screen.ini"));
    QSettings screens(DataPath() + "op-live_screen.ini", QSettings::IniFormat);
    // Pane numbers are part of the keys: pane 0 gives live0ResId and live0Stream, pane 1
    // live1ResId and live1Stream.
    QCOMPARE(screens.value("screen0/live0ResId").toLongLong(), kCh01);
    QCOMPARE(screens.value("screen0/live0Stream").toInt(), 1);
    QCOMPARE(screens.value("screen0/live1ResId").toLongLong(), kCh03);
    QCOMPARE(screens.value("screen0/live1Stream").toInt(), 255);
    QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
    // With no address and no user the group name would shrink to the underscore alone.
    QVERIFY2(!ini.childGroups().contains("_"), qPrintable(ini.childGroups().join(',')));
    // The open pages joined by an underscore: page 0, which stays open throughout, and the first
    // live page, 1.
    QCOMPARE(ini.value(group + "/LastOpenPage").toString(), QString("0_1"));
    QVERIFY(!ini.value(group + "/Common_btn").toString().isEmpty());
}

void TstLoginModes::nextUserGetsHisOwnScreen_data()
{
    QTest::addColumn<bool>("ownScreen"); // op-play saved a screen of his own before
    QTest::newRow("no saved screen: empty grids") << false;
    QTest::newRow("his saved screen") << true;
}

// op-live watches two channels on the first live page and a saved screen on the second,
// which is not open; his account is deleted in another program and op-play logs in in
// the same window: every live page shows op-play's screen or nothing, nothing of
// op-live's plays on.
void TstLoginModes::nextUserGetsHisOwnScreen()
{
    QFETCH(bool, ownScreen);
    Frame& frame = *m_fx->frame;
    // A file left by an earlier run would turn the row without a saved screen into the other one.
    QFile::remove(DataPath() + "op-play_screen.ini");
    if (ownScreen) {
        CViewBean view;
        view.nLayout = VIDEO_LAYOUT_3;
        view.mapRes[0].lChnId = kCh05;
        view.mapRes[0].nStream = 1;
        Frame::WriteScreens(DataPath() + "op-play_screen.ini", {{0, view}});
    }
    CViewBean second;
    second.nLayout = VIDEO_LAYOUT_3;
    second.mapRes[0].lChnId = kCh02;
    second.mapRes[0].nStream = 1;
    // The numbers select the page: 2 is where the second live page finds its screen, as the wait
    // on TAB_LIVE_2 below confirms, and 0, used for op-play above, is the first page's.
    Frame::WriteScreens(DataPath() + "op-live_screen.ini", {{2, second}});
    LoginAgain(*m_fx, "op-live");
    // The page is not open, yet its grid takes over the saved screen at login. Such a page has to
    // be emptied for the next user as well.
    QVERIFY(!frame.Page(TAB_LIVE_2)->IsOpen());
    frame.OpenPage(TAB_LIVE_1);
    const QVector<VideoPlay*> panes = Grid(frame, TAB_LIVE_1)->GetPanes();
    panes[0]->PlayLive(kCh01, 1);
    panes[1]->PlayLive(kCh03, 1);
    QTRY_COMPARE_WITH_TIMEOUT(GridRes(frame, TAB_LIVE_1).join(','),
                              QString("0:%1,1:%2").arg(kCh01).arg(kCh03), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(GridRes(frame, TAB_LIVE_2).join(','), QString("0:%1").arg(kCh02), kServiceWaitMs);
    // And a task of his in the task window.
    CDownloadTaskBean task;
    task.uTaskId = 900;
    task.nTaskId = 900;
    task.nState = DOWNLOAD_STATE_FINISHED;
    task.lChnId = kCh01;
    auto* tasks = frame.findChild<TaskWindow*>();
    QVERIFY(tasks);
    // Three reports about one task: finished, waiting, finished again. They share the task's id,
    // so they must end up as one row, with nothing unfinished.
    SimControl::RaiseDownloadReport(task);
    task.nState = DOWNLOAD_STATE_WAITING;
    SimControl::RaiseDownloadReport(task);
    task.nState = DOWNLOAD_STATE_FINISHED;
    SimControl::RaiseDownloadReport(task);
    QTRY_VERIFY_WITH_TIMEOUT(tasks->Rows().size() == 1 && !tasks->HasUnfinishedDownload(), kServiceWaitMs);

    MyMessagBox::QueueTestAnswer(1);
    EndSession(2);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.isVisible() && Login()->isVisible(), kServiceWaitMs);
    Type("op-play", kDemoPassword);
    LoginButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Login()->isVisible() && frame.isVisible(), kServiceWaitMs);
    QCOMPARE(LoggedInUser(), std::string("op-play"));
    // The old user's tasks must not be left for the new one to see.
    QVERIFY(tasks->Rows().isEmpty());
    frame.OpenPage(TAB_LIVE_1);
    frame.OpenPage(TAB_LIVE_2);
    for (TAB_PAGE_E page : {TAB_LIVE_1, TAB_LIVE_2, TAB_LIVE_3, TAB_LIVE_4}) {
        // The one page that may show something is the first, and just when op-play had saved a
        // screen; the other pages must be empty in both rows.
        const QString expected = ownScreen && page == TAB_LIVE_1 ? QString("0:%1").arg(kCh05) : QString();
        QTRY_COMPARE_WITH_TIMEOUT(GridRes(frame, page).join(','), expected, kServiceWaitMs);
        LiveVideoManager* grid = Grid(frame, page);
        if (!grid)
            continue; // never built: no panes
        // The grid's list may contain null entries, so each pane is tested before use.
        for (VideoPlay* pane : grid->GetPanes()) {
            if (!pane)
                continue;
            const CHN_ID chn = pane->GetPlayState().lChnId;
            // GridRes() tells what the pages name, this tells what the panes really do: a pane
            // plays nothing or plays op-play's own channel.
            QVERIFY2(pane->GetPlayState().nPlayType == VIDEO_PLAY_NONE || chn == kCh05,
                     qPrintable(QString("page %1 pane %2 plays %3").arg(page).arg(pane->GetPaneIndex()).arg(chn)));
        }
    }
}

void TstLoginModes::workFollowsTheAccountElsewhere_data()
{
    QTest::addColumn<QString>("change");  // a statement of another program on op-live's account
    QTest::addColumn<QString>("next");    // who logs in after the forced re-login; empty: none comes
    // op-live's stored hash is replaced, which ends his session. The new hash still accepts
    // kDemoPassword, which the login at the end depends on.
    QTest::newRow("password changed, op-live again")
        << "UPDATE users SET pwhash = (SELECT pwhash FROM users WHERE name = 'op-none') WHERE name = 'op-live'"
        << "op-live";
    QTest::newRow("account deleted, op-play next") << "DELETE FROM users WHERE name = 'op-live'" << "op-play";
    // The new list names CH01 alone, so CH03 is no longer his. The session itself goes on, which
    // is why nobody logs in afterwards.
    QTest::newRow("live view of CH03 withdrawn")
        << QString("UPDATE users SET res_ids = '{\"0\":[\"%1\"]}' WHERE name = 'op-live'").arg(kCh01) << QString();
}

// op-live watches CH01 and CH03 when another program changes his account, and nothing
// calls the library meanwhile: the site's own watch ends his work. A withdrawn channel's
// pane shows the refusal while the other plays on; an ended session stops both panes
// before the forced re-login shows, and the next login gets the screen of its own user.
void TstLoginModes::workFollowsTheAccountElsewhere()
{
    QFETCH(QString, change);
    QFETCH(QString, next);
    // Created before anything happens, so that notices are collected from the start.
    Notices notices;
    const QString offline = TxtErrCode::GetInstance()->GetErrorText(2023);
    Frame& frame = *m_fx->frame;
    QFile::remove(DataPath() + "op-live_screen.ini");
    CViewBean own;
    own.nLayout = VIDEO_LAYOUT_3;
    own.mapRes[0].lChnId = kCh05;
    own.mapRes[0].nStream = 1;
    Frame::WriteScreens(DataPath() + "op-play_screen.ini", {{0, own}});
    LoginAgain(*m_fx, "op-live");
    frame.OpenPage(TAB_LIVE_1);
    const QVector<VideoPlay*> grid = Grid(frame, TAB_LIVE_1)->GetPanes();
    QVERIFY(grid.size() >= 2);
    // Panes may be deleted when the session ends; these pointers then turn null instead of
    // dangling.
    const QPointer<VideoPlay> panes[2] = {grid[0], grid[1]};
    panes[0]->PlayLive(kCh01, 1);
    panes[1]->PlayLive(kCh03, 1);
    // A few frames must have been drawn in both panes, or a stopped picture could not be told from
    // one that never started.
    for (const auto& pane : panes)
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane->GetPlayWnd()) >= 3, kServiceWaitMs);
    // The counters are fetched now and read again at the end, when the next user's panes are in
    // place.
    const std::function<long long()> frames[2] = {SimControl::FrameCounter(panes[0]->GetPlayWnd()),
                                                  SimControl::FrameCounter(panes[1]->GetPlayWnd())};
    // The refusal text names the channel, so it is built with the name and the code 2026.
    const QString refusal = TxtErrCode::GetInstance()->GetNamedErrorText(QStringLiteral("NVR-A-CH03"), 2026);
    // The rights as they were, kept so that they can be given back later in the test.
    const QString resIds = AccountField("op-live", "res_ids");

    // What the operator sees when the forced re-login's message shows; then he confirms.
    QStringList seen;
    int noticesBefore = -1;
    bool noticeOnScreen = true;
    // -1 can be no frame count, so values that were never taken cannot match later.
    long long atEnd[2] = {-1, -1};
    auto* answer = new QTimer(this);
    connect(answer, &QTimer::timeout, [&] {
        MyMessagBox* box = MyMessagBox::GetInstance();
        if (!box->isVisible())
            return;
        answer->stop();
        seen << MessageText();
        // Marks how many notices there were when the message came up; the last check looks at
        // those after it.
        noticesBefore = notices.texts.size();
        noticeOnScreen = PopInfo::GetInstance()->isVisible();
        // For each pane one entry: "stopped:" followed by its error text, or "still playing". An
        // ended pane without an error text thus gives "stopped:" alone.
        for (int i = 0; i < 2; ++i) {
            atEnd[i] = frames[i]();
            seen << (panes[i] && panes[i]->IsEndedByLibrary()
                             && panes[i]->GetPlayState().nPlayType == VIDEO_PLAY_NONE
                         ? "stopped:" + panes[i]->GetErrText()
                         : QString("still playing"));
        }
        box->findChild<QPushButton*>("btnOk")->click();
    });
    answer->start(10);
    // The test makes no library call between this line and the first effect it waits for, so the
    // site has to notice the change by itself.
    ChangeAccountElsewhere(change);

    if (next.isEmpty()) {
        // Refused as a start would be: the text shows, the idle tick asks again.
        QTRY_COMPARE_WITH_TIMEOUT(panes[1]->GetErrText(), refusal, kServiceWaitMs);
        // Taken once the refusal is on screen; from here on the count must stand still.
        const long long ch03AtEnd = frames[1]();
        QVERIFY(!panes[1]->IsEndedByLibrary());
        auto* label = panes[1]->findChild<QLabel*>("label");
        QVERIFY(label->isVisible());
        // The label shortens the text in the middle to the pane's width less 10 pixels, so the
        // expected text is shortened in the same way.
        QCOMPARE(label->text(), QFontMetrics(QApplication::font()).elidedText(refusal, Qt::ElideMiddle, panes[1]->width() - 10));
        // The pane does not give up: the idle tick has asked for the channel again, and the
        // request is open.
        QTRY_COMPARE_WITH_TIMEOUT(panes[1]->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE_REQUESTED), kServiceWaitMs);
        // CH01 plays on meanwhile, CH03 shows nothing new.
        const long long ch01AtEnd = frames[0]();
        // Twenty more frames on CH01 are also the time during which CH03 must not draw one.
        QTRY_VERIFY_WITH_TIMEOUT(frames[0]() >= ch01AtEnd + 20, kServiceWaitMs);
        QCOMPARE(frames[1](), ch03AtEnd);
        QVERIFY(!panes[0]->IsEndedByLibrary());
        QVERIFY(panes[0]->GetErrText().isEmpty());
        QVERIFY(frame.isVisible());
        QCOMPARE(LoggedInUser(), std::string("op-live"));
        QVERIFY(seen.isEmpty());
        // The answering timer refers to locals of this function, so it must go before the early
        // return below.
        delete answer;

        // The right given back: once the site holds it, the next idle tick starts CH03
        // again and its refusal goes.
        ChangeAccountElsewhere(QString("UPDATE users SET res_ids = '%1' WHERE name = 'op-live'").arg(resIds));
        CChannelBean ch03;
        QTRY_VERIFY_WITH_TIMEOUT(
            CServiceManager::GetInstance()->GetChnInfo(kCh03, ch03) == 0 && (ch03.uRights & 0x1), kServiceWaitMs);
        // Runs the tick now instead of waiting for its interval. The wait above comes first,
        // because a tick before the site holds the right again would just be refused once more.
        QMetaObject::invokeMethod(panes[1]->GetSeqDisplay(), "OnTimeout");
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(panes[1]->GetPlayWnd()) >= 3, kServiceWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(panes[1]->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE), kServiceWaitMs);
        QVERIFY(panes[1]->GetErrText().isEmpty());
        QCOMPARE(label->text(), QString());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!frame.isVisible() && Login()->isVisible(), kServiceWaitMs);
    delete answer;
    // The order is fixed by the handler: the message first, then pane 0 and pane 1. Both were
    // stopped before the operator confirmed.
    QCOMPARE(seen, (QStringList{"User information changed. Please log in again.", "stopped:", "stopped:"}));
    QCOMPARE(Login()->Mode(), int(LoginDlg::ModeRelogin));

    Type(next, kDemoPassword);
    LoginButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Login()->isVisible() && frame.isVisible(), kServiceWaitMs);
    QCOMPARE(LoggedInUser(), next.toStdString());
    frame.OpenPage(TAB_LIVE_1);
    // op-live finds the two channels he was watching, saved when his session ended. op-play gets
    // the single channel written for him at the start.
    const QString expected = next == "op-live" ? QString("0:%1,1:%2").arg(kCh01).arg(kCh03) : QString("0:%1").arg(kCh05);
    QTRY_COMPARE_WITH_TIMEOUT(GridRes(frame, TAB_LIVE_1).join(','), expected, kServiceWaitMs);
    // The new session's first pane plays; the ended players meanwhile show nothing new.
    VideoPlay* first = Grid(frame, TAB_LIVE_1)->GetPanes()[0];
    // The twenty frames of the new session give the old players time to betray themselves; their
    // counters must still equal the values taken at the message.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(first->GetPlayWnd()) >= 20, kServiceWaitMs);
    QCOMPARE(frames[0](), atEnd[0]);
    QCOMPARE(frames[1](), atEnd[1]);
    for (VideoPlay* pane : Grid(frame, TAB_LIVE_1)->GetPanes()) {
        if (!pane)
            continue;
        const CHN_ID chn = pane->GetPlayState().lChnId;
        const bool own = next == "op-play" ? chn == kCh05 : chn == kCh01 || chn == kCh03;
        QVERIFY2(pane->GetPlayState().nPlayType == VIDEO_PLAY_NONE || own,
                 qPrintable(QString("pane %1 plays %2").arg(pane->GetPaneIndex()).arg(chn)));
    }
    // The forced re-login's message is the operator's word: no notice beside it, and what
    // the closing pages asked of the ended session raised no notice that he is offline.
    QVERIFY(!noticeOnScreen);
    // Lets notices that are still under way arrive before their absence is checked.
    notices.Settle();
    QVERIFY2(!notices.texts.mid(noticesBefore).contains(offline), qPrintable(notices.texts.join('|')));
}

void TstLoginModes::offlineNoticeWithoutReloginMessage_data()
{
    QTest::addColumn<int>("before"); // 0 nothing, 1 a forced re-login and the login again, 2 a re-login of no known reason
    QTest::newRow("session ended, no dialog") << 0;
    QTest::newRow("after a forced re-login, logged in again") << 1;
    QTest::newRow("re-login dialog without a message") << 2;
}

// The session ends with no forced re-login's message on screen: the page that finds the
// user offline says so in a notice, its only word to the operator.
void TstLoginModes::offlineNoticeWithoutReloginMessage()
{
    QFETCH(int, before);
    Frame& frame = *m_fx->frame;
    if (before == 1) {
        MyMessagBox::QueueTestAnswer(1);
        SimControl::RaiseForcedLogout(SvcEvent::Session::kGroup, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!frame.isVisible() && Login()->isVisible(), kServiceWaitMs);
        // The pages close after the window has hidden. Logging in before that is done would mix
        // the old session's closing with the new one.
        QTRY_COMPARE_WITH_TIMEOUT(frame.MainTabBar()->GetOpenPages(), (QList<int>{0}), kServiceWaitMs);
        Type("admin", kAdminPassword);
        LoginButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Login()->isVisible() && frame.isVisible(), kServiceWaitMs);
    } else if (before == 2) {
        // Reason 7 is unknown, so the dialog opens without a message. The notice checked below is
        // then all the operator is told.
        QCOMPARE(Login()->ShowLoginDlg(LoginDlg::ModeRelogin, 7), 1);
        QVERIFY(Login()->isVisible());
    }
    // Created after the preparation, so that notices from the re-login are not taken for the one
    // expected here.
    Notices notices;
    // The session is ended by a plain logout with no event raised, so the page finds out when it
    // asks the library for something.
    QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
    frame.OpenPage(TAB_LIVE_1);
    notices.Settle(1);
    QVERIFY2(notices.texts.contains(TxtErrCode::GetInstance()->GetErrorText(2023)), qPrintable(notices.texts.join('|')));
}

// A scripted re-login with the password saved: neither the store nor the log holds it
// in the clear afterwards.
void TstLoginModes::reloginKeepsNoPasswordInClear()
{
    CStartupParam startup = Startup();
    // Without this flag the login would have no password to store, and the search below would
    // prove nothing.
    startup.nSavePassword = 1;
    CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_STARTUP, &startup);
    MyMessagBox::QueueTestAnswer(1);
    SimControl::RaiseForcedLogout(SvcEvent::Session::kOtherGroup, 3);
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx->frame->isVisible(), kServiceWaitMs);
    Type("admin", kAdminPassword);
    LoginButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_fx->frame->isVisible(), kServiceWaitMs);
    QVERIFY(!Login()->isVisible());
    QCOMPARE(LoggedInUser(), std::string("admin"));
    // Through the library the password reads back as it was typed, so it really was stored; the
    // raw files below must not contain it in that form.
    QCOMPARE(Startup().strPassword, std::string(kAdminPassword));  // handed to the library

    const QString log = SimControl::DataRoot() + "/log/service.log";
    // SQLite may keep recent changes in the "-wal" file beside the store, so that file is searched
    // too.
    for (const QString& name : {SimControl::StorePath(), SimControl::StorePath() + "-wal", log}) {
        QFile file(name);
        // The "-wal" file and the log need not exist and are then skipped. The store itself must
        // open, or the test fails.
        if (!file.exists() && name != SimControl::StorePath())
            continue;
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(!file.readAll().contains(kAdminPassword), qPrintable(name));
    }
    for (const QString& line : SimControl::LogLines())
        QVERIFY(!line.contains(kAdminPassword));
}

void TstLoginModes::lock()
{
    Frame& frame = *m_fx->frame;
    frame.OpenPage(TAB_PLAYBACK);
    const QRect geometry = frame.geometry();
    // The zero counts further down speak of the lock alone, without the opening of the page above.
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    frame.OnLockUser();
    QVERIFY(Login()->isVisible());
    QCOMPARE(UserEdit()->text(), QString("admin"));
    // A lock is opened by the user who set it: his name is filled in and fixed, and the server
    // fields are closed to change as well.
    QVERIFY(!UserEdit()->isEnabled());
    for (const char* name : {"cbxServer", "editPort", "cbxSerArea"})
        QVERIFY2(!Child<QWidget>(Login(), name)->isEnabled(), name);
    // Without a close button the password is the way out; the Escape key and a close event are
    // tried below.
    QVERIFY(CloseButton()->isHidden());
    QVERIFY(Child<CustomCheck>(Login(), "checkAutoLogin")->isHidden());
    QVERIFY(Child<CustomCheck>(Login(), "checkRemPsw")->isHidden());

    PasswordEdit()->setText("wrong");
    LoginButton()->click();
    // The name is given here, so the text speaks of the password alone, unlike the one at a login.
    QTRY_COMPARE_WITH_TIMEOUT(MessageText(), QString("Incorrect password."), kServiceWaitMs);
    QTest::keyClick(Login(), Qt::Key_Escape);
    QCloseEvent close;
    QApplication::sendEvent(Login(), &close);
    QVERIFY(Login()->isVisible());

    PasswordEdit()->setText(kAdminPassword);
    LoginButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Login()->isVisible(), kServiceWaitMs);
    QVERIFY(frame.isVisible());
    // The window comes back as it was left. Nothing is saved or restored, because the session
    // never ended.
    QCOMPARE(frame.geometry(), geometry);
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), (QList<int>{0, 5}));
    QCOMPARE(CallCount("HisDelHistoryAllItems"), 0);  // no save
    QCOMPARE(CallCount("InitAlarmSubType"), 0);       // no restore
    QCOMPARE(CallCount("SessionLogout"), 0);
    // Both checks ran off the GUI thread, as a login's does.
    const auto unlocks = SimControl::CallsOf("SessionUnlock");
    // One check for the wrong password and one for the right.
    QCOMPARE(int(unlocks.size()), 2);
    for (const SimControl::Call& c : unlocks)
        QVERIFY(c.thread != static_cast<void*>(QThread::currentThreadId()));
}

void TstLoginModes::switchUserClosed()
{
    Frame& frame = *m_fx->frame;
    frame.OpenPage(TAB_PLAYBACK);
    SimControl::ClearCalls();
    frame.OnSwitchUser();
    QVERIFY(Login()->isVisible());
    QCOMPARE(Login()->Mode(), int(LoginDlg::ModeSwitchUser));
    QCOMPARE(UserEdit()->text(), QString());
    // Closed before any login was tried, so the old session is still open and the main window
    // simply stays. switchUserFailedThenClosedQuits() shows the other outcome.
    CloseButton()->click();
    QVERIFY(!Login()->isVisible());
    QVERIFY(frame.isVisible());
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), (QList<int>{0, 5}));
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);
    QCOMPARE(CallCount("HisDelHistoryAllItems"), 0);
    QCOMPARE(CallCount("InitAlarmSubType"), 0);
}

// The old user's pages are saved, the new user's restored.
void TstLoginModes::switchUserLogsInAnotherUser()
{
    Frame& frame = *m_fx->frame;
    // manager1 left the wall page open last time.
    frame.ShowFrame(false);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
    QCOMPARE(m_fx->Site()->Login("manager1", kDemoPassword), 0);
    frame.ShowFrame(true);
    // Hiding the window on the next line saves this page under manager1, which is what the later
    // login has to bring back.
    frame.OpenPage(TAB_WALL);
    frame.ShowFrame(false);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
    QCOMPARE(m_fx->Site()->Login(), 0);
    frame.ShowFrame(true);
    frame.OpenPage(TAB_PLAYBACK);
    // Read while the administrator is still logged in; after the switch the same call would name
    // manager1's group.
    const QString adminGroup = AppConfigIni::UserGroup();

    frame.OnSwitchUser();
    Type("manager1", kDemoPassword);
    LoginButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Login()->isVisible() && frame.isVisible(), kServiceWaitMs);
    QCOMPARE(LoggedInUser(), std::string("manager1"));
    // Page 7 is the wall page left open by manager1. The playback page, 5, belonged to the other
    // user and must not stay.
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), (QList<int>{0, 7}));
    QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(adminGroup + "/LastOpenPage").toString(), QString("0_5"));
}

// The dialog over the main window's centre less (200, 200), the list 100 pixels right.
void TstLoginModes::positions()
{
    // Left edge plus half the width less 200, with halves rounded down: 100 + 500 - 200 = 400 and
    // 50 + 350 - 200 = 200.
    QCOMPARE(LoginDlg::CentredOnMainFrame(QRect(100, 50, 1001, 701)), QPoint(400, 200));
    QCOMPARE(LoginDlg::CentredOnMainFrame(QRect(0, 0, 400, 400)), QPoint(0, 0));
    // A screen to the left of the main one has negative coordinates, and the result keeps them:
    // -1920 + 960 - 200 = -1160, and 540 - 200 = 340.
    QCOMPARE(LoginDlg::CentredOnMainFrame(QRect(-1920, 0, 1920, 1080)), QPoint(-1160, 340));

    Frame& frame = *m_fx->frame;
    const QPoint expected = LoginDlg::CentredOnMainFrame(QRect(frame.pos(), frame.size()));
    frame.OnSwitchUser();
    QCOMPARE(Login()->pos(), expected);
    CloseButton()->click();

    QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloud(1, "demo@cloud", kDemoPassword), 0);
    // Moved away first, so that the right place below can come just from opening the list.
    Login()->move(0, 0);
    QPoint listAt;
    QPoint loginAt;
    WhenListOpen([&] {
        listAt = DeviceList()->pos();
        loginAt = Login()->pos();
        CloseList();
    });
    // Returns after the list has closed, so the poll is armed before it and the positions can be
    // compared straight after it.
    frame.OnSwitchCloudDev();
    QCOMPARE(loginAt, expected);
    QCOMPARE(listAt, expected + QPoint(100, 0));
}

void TstLoginModes::switchCloudDeviceClosed()
{
    Frame& frame = *m_fx->frame;
    frame.OpenPage(TAB_PLAYBACK);
    // The device list needs a cloud account that is logged in.
    QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloud(1, "demo@cloud", kDemoPassword), 0);
    CStartupParam startup = Startup();
    startup.strUserName = "admin";
    CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_STARTUP, &startup);
    SimControl::ClearCalls();
    QString header;
    WhenListOpen([&] {
        header = DeviceList()->findChild<QListWidget*>("cloudDevList")->item(0)->text();
        CloseList();
    });
    frame.OnSwitchCloudDev();
    // The header takes the name from the stored user, admin here, although the cloud session has a
    // name of its own. In startupThroughCloudTab() the cloud account's name shows instead.
    QCOMPARE(header, QString("Cloud Account  admin"));
    QVERIFY(frame.isVisible());
    QVERIFY(!Login()->isVisible());
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), (QList<int>{0, 5}));
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);
    QCOMPARE(CallCount("InitAlarmSubType"), 0);
}

void TstLoginModes::switchCloudDeviceFails_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // An empty message stands for the library's own text for the code, which the test looks up.
    QTest::newRow("device offline") << 2005 << "";
    QTest::newRow("refused") << 5092 << "Incorrect username or password.";
}

// A failed device login: the message and the list again; closing it then leaves the
// login dialog in mode 1 over the hidden main window.
void TstLoginModes::switchCloudDeviceFails()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    if (message.isEmpty())
        message = TxtErrCode::GetInstance()->GetErrorText(code);
    // For the offline device the text must differ from the refused login's, or the two rows could
    // not be told apart.
    QVERIFY(message != "Incorrect username or password." || code == 5092);
    Frame& frame = *m_fx->frame;
    QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloud(1, "demo@cloud", kDemoPassword), 0);
    SimControl::ForceResult("SessionLoginCloudDev", code, 1);
    MyMessagBox::QueueTestAnswer(1);
    int openings = 0;
    bool frameHiddenAtSecond = false;
    QString messageAtSecond;
    // A named std::function, so that it can arm itself again: the first opening picks a device and
    // confirms, the second records what is seen and closes the list.
    std::function<void()> step = [&] {
        ++openings;
        if (openings == 1) {
            ClickRow("Demo Site");
            DeviceList()->findChild<QPushButton*>("btnOk")->click();
            // Armed after the OK click, since the poll looks just for a visible list and must find
            // the second opening, not the first.
            WhenListOpen(step);
            return;
        }
        frameHiddenAtSecond = !frame.isVisible();
        messageAtSecond = MessageText();
        CloseList();
    };
    WhenListOpen(step);
    frame.OnSwitchCloudDev();
    QCOMPARE(openings, 2);
    QCOMPARE(messageAtSecond, message);
    QVERIFY(frameHiddenAtSecond);
    QVERIFY(!frame.isVisible());
    QVERIFY(Login()->isVisible());
    // The device login had already ended the old session, so closing the list does not lead back
    // to the main window.
    QCOMPARE(Login()->Mode(), int(LoginDlg::ModeSwitchUser));
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
}

void TstLoginModes::switchCloudDeviceSucceeds()
{
    Frame& frame = *m_fx->frame;
    frame.OpenPage(TAB_PLAYBACK);
    QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloud(1, "demo@cloud", kDemoPassword), 0);
    SimControl::ClearCalls();
    WhenListOpen([] {
        ClickRow("Cloud-NVR");
        DeviceList()->findChild<QPushButton*>("btnOk")->click();
    });
    frame.OnSwitchCloudDev();
    // There is nothing to wait for: the device login and the restoring are finished when
    // OnSwitchCloudDev() returns.
    QVERIFY(frame.isVisible());
    QVERIFY(!Login()->isVisible());
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);
    QVERIFY(CallCount("HisDelHistoryAllItems") > 0);  // saved
    QVERIFY(CallCount("InitAlarmSubType") > 0);       // restored
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), (QList<int>{0, 5}));
    // The id of the device chosen by name above. It is stored so that an automatic login can pick
    // the same one.
    QCOMPARE(Startup().strLastCloudDevId, std::string("CLD-9"));
}

// Account login on the cloud tab, a device chosen from the list, the main window.
void TstLoginModes::startupThroughCloudTab()
{
    QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
    // The start-up login makes a main window of its own, so the fixture's is removed first.
    m_fx->frame.reset();
    QString header;
    QTimer::singleShot(0, [&] {
        // The tab buttons share one object name, so the right one is found by its text.
        for (QPushButton* tab : Login()->findChildren<QPushButton*>("CustomTabBtn2"))
            if (tab->text() == "Cloud")
                tab->click();
        auto* areas = Child<QComboBox>(Login(), "cbxSerArea");
        // The area is chosen by its stored value and not by its place in the list.
        areas->setCurrentIndex(areas->findData(1));
        Type("demo@cloud", kDemoPassword);
        LoginButton()->click();
        WhenListOpen([&] {
            auto* list = DeviceList()->findChild<QListWidget*>("cloudDevList");
            header = list->item(0)->text();
            // A double click as the window system delivers it: a click, then the double click.
            const QPoint at = list->visualItemRect(list->item(1)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        });
    });
    Frame* frame = nullptr;
    QCOMPARE(AppStartup::LoginAtStartup(frame, nullptr, "Eng"), -1);
    QVERIFY(frame);
    // The new window goes to the fixture, which frees it in cleanup().
    m_fx->frame.reset(frame);
    QCOMPARE(header, QString("Cloud Account  demo@cloud"));
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);
    const CStartupParam startup = Startup();
    QCOMPARE(startup.nLoginType, 1);
    QCOMPARE(startup.strCloudUser, std::string("demo@cloud"));
    QCOMPARE(startup.strLastCloudDevId, std::string("CLD-SITE-01"));
    QCOMPARE(startup.nServiceArea, 1);
    // The start-up call leaves these two steps to its caller: finish the window for the logged-in
    // user, then show it.
    frame->InitAfterLogin();
    frame->show();
    QVERIFY(frame->isVisible());
    QVERIFY(!Login()->isVisible());
}

void TstLoginModes::autoLoginPicksStoredDevice()
{
    QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
    CStartupParam startup = Startup();
    startup.nAutoLogin = 1;
    startup.nLoginType = 1;
    startup.nServiceArea = 1;
    startup.strCloudUser = "demo@cloud";
    startup.strCloudPassword = kDemoPassword;
    startup.strLastCloudDevId = "CLD-9";
    CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_STARTUP, &startup);
    SimControl::ClearCalls();
    QVERIFY(LoginDlg::AutoLogin());
    const auto logins = SimControl::CallsOf("SessionLoginCloudDev");
    QCOMPARE(int(logins.size()), 1);
    // The stored id goes straight into the device login; nobody has to choose from the list.
    QCOMPARE(logins[0].args, std::string("id=CLD-9"));

    QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
    // An id that is not among the account's devices: the automatic login fails and leaves no
    // session open, rather than taking another device.
    startup.strLastCloudDevId = "CLD-GONE";
    CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_STARTUP, &startup);
    QVERIFY(!LoginDlg::AutoLogin());
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
}

// Switch user, a failed login, then the close button: the client quits with 0.
void TstLoginModes::switchUserFailedThenClosedQuits()
{
    Frame& frame = *m_fx->frame;
    MyMessagBox::QueueTestAnswer(1);
    frame.OnSwitchUser();
    Type("admin", "wrong");
    LoginButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(MessageText(), QString("Incorrect username or password."), kServiceWaitMs);
    // The attempt has ended the old session and hidden the main window, so closing the dialog now
    // has nothing to go back to.
    QVERIFY(!frame.isVisible());
    QVERIFY(Login()->isVisible());

    QEventLoop loop;
    // Quitting ends this loop with 0. The 99 marks the case where no quit came in time, so the two
    // cannot be confused.
    QTimer::singleShot(kServiceWaitMs, &loop, [&loop] { loop.exit(99); });
    QTimer::singleShot(0, [] { CloseButton()->click(); });
    QCOMPARE(loop.exec(), 0);
    QVERIFY(!Login()->isVisible());
    // The quit request stays in force until an application loop ends.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

HALVERN_TEST_MAIN(TstLoginModes)
#include "tst_login_modes.moc"
} // namespace tst_login_modes
