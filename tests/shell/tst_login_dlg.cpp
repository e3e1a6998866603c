// The login dialog on the demo site: server history, messages, settings, automatic
// login and the start-up login.
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "app_config_ini.h"
#include "app_startup.h"
#include "custom_check.h"
#include "frame.h"
#include "login_cbx_delegate.h"
#include "login_dlg.h"
#include "fault_injection.h"
#include "message_box_text.h"
#include "my_messag_box.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_login_dlg {

namespace {

// A login hashes the password slowly; a loaded machine needs more than the default 5 s.
const int kLoginWait = kServiceWaitMs;

// Codes the site's table offers without a translation file: "Deu", and "eng" beside "Eng".
void SetConfiguredLanguage(const std::string& code)
{
    CCustomizedInfo info;
    // The present settings are read first and then extended, so the languages the site offers
    // already stay in the table.
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    info.mapLanguage["Deu"] = "Deutsch";
    info.mapLanguage["eng"] = "english";
    SimControl::SetCustomisedInfo(info);
    std::string value = code;
    // A failure here is recorded but leaves just this helper; the calling test runs on.
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_LANGUAGE, &value), 0);
}

std::string ConfiguredLanguage()
{
    // The result code is dropped: the caller gets whatever text the call left in the string, a
    // default included. A test that must tell a stored code from a default checks the result
    // itself.
    std::string code;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_LANGUAGE, &code);
    return code;
}

// Picks a language in the list the way the operator's click does.
void ChooseLanguage(QComboBox* list, const QString& code)
{
    const int index = list->findData(code);
    // findData() gives -1 for a code that is not in the list. Going on with -1 would clear the
    // selection instead of choosing a language.
    QVERIFY(index >= 0);
    list->setCurrentIndex(index);
    // setCurrentIndex() does not send textActivated, which Qt keeps for a choice made by the user,
    // so the signal is sent by hand to reach the dialog's handler.
    emit list->textActivated(list->itemText(index));
}

QString ServersInFile()
{
    // An absent file or key reads as an empty string, so an empty result stands for "nothing
    // saved" as well as for one empty entry.
    QSettings ini(AppConfigIni::Path(), QSettings::IniFormat);
    return ini.value(QStringLiteral("Login/Servers")).toString();
}

// A dialog of its own for one test, apart from the shared LoginDlg::GetInstance(). It is a local,
// so it is gone before cleanup() drops the site. The accessors look widgets up by object name at
// each call; a renamed widget gives null, which the tests would dereference.
struct Dialog {
    LoginDlg dlg{0, nullptr};
    QLineEdit* user() { return dlg.findChild<QLineEdit*>("lineEdit_UserName"); }
    QLineEdit* password() { return dlg.findChild<QLineEdit*>("lineEdit_Pwd"); }
    QComboBox* servers() { return dlg.findChild<QComboBox*>("cbxServer"); }
    QComboBox* languages() { return dlg.findChild<QComboBox*>("LangComboBox"); }
    QLineEdit* editIp() { return dlg.findChild<QLineEdit*>("EditIP"); }
    QPushButton* login() { return dlg.findChild<QPushButton*>("btnLogin"); }
    // Sets the texts without pressing anything; a test starts the login itself with the button or
    // a key.
    void fill(const QString& u, const QString& p)
    {
        user()->setText(u);
        password()->setText(p);
    }
};

}  // namespace

class TstLoginDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void historyShown_data();
    void historyShown();
    void historyAfterLogin_data();
    void historyAfterLogin();
    void deleteRemovesEveryCopy();
    void historyItemsAndDeleteMark();
    void messages_data();
    void messages();
    void lockedAfterFiveWrongPasswords();
    void loginRunsOffGuiThreadAndSaves();
    void keysAndClose();
    void pressWhileLoggingInDoesNothing_data();
    void pressWhileLoggingInDoesNothing();
    void autoLogin();
    void cancelAtStartup();
    void mainWindowFinishedWhileLoginWaits();
    void languageList_data();
    void languageList();
    void choosingChineseSwitchesTexts();
    void startupStoresChosenLanguage_data();
    void startupStoresChosenLanguage();
    void unreadableSettingsSaidOnce_data();
    void unreadableSettingsSaidOnce();

private:
    // Made in init() and dropped in cleanup(), so each data row starts with a fresh site and no
    // recorded state of the row before.
    std::unique_ptr<TestSite> m_site;
};

// Qt Test runs this before each test function and again before each of its data rows. If a check
// in here fails, the test function is skipped and cleanup() still runs.
void TstLoginDlg::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    // Without this the server history saved by an earlier login would show up in the next test's
    // list.
    QFile::remove(AppConfigIni::Path());
    MyMessagBox::ClearTestAnswers();
    // Four answers are ready for message boxes, so that a box which opens is answered and does not
    // hold up the test. lockedAfterFiveWrongPasswords() needs more and adds its own.
    for (int i = 0; i < 4; ++i)
        MyMessagBox::QueueTestAnswer(1);
    // MessageText() keeps the last text shown; a text left from before could satisfy a wait at
    // once.
    ClearMessage();
}

void TstLoginDlg::cleanup()
{
    // Translators belong to the whole application, so a language chosen in one test would change
    // the texts the next one compares with English.
    LoginDlg::LoadTranslation(QStringLiteral("Eng"));
    // Released after the language is back, so that the next box is built with English texts.
    MyMessagBox::ReleaseInstance();
    MyMessagBox::ClearTestAnswers();
    QFile::remove(AppConfigIni::Path());
    m_site.reset();
}

void TstLoginDlg::historyShown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("none") << "" << QStringList();
    QTest::newRow("two") << "a$b" << QStringList{"a", "b"};
    // The "$" parts the entries and empty ones count: "a$$b" gives three rows, the middle one
    // without text.
    QTest::newRow("empty middle") << "a$$b" << QStringList{"a", "", "b"};
}

void TstLoginDlg::historyShown()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, entries);
    // For the empty row nothing is written at all, so it covers a start without a history.
    if (!stored.isEmpty())
        AppConfigIni::WriteServersValue(stored);
    Dialog d;
    QStringList shown;
    for (int i = 0; i < d.servers()->count(); ++i)
        shown << d.servers()->itemText(i);
    QCOMPARE(shown, entries);
    // One of the two address fields shows at a time: the plain edit without a history, the list
    // with one. isHidden() is asked because the dialog itself is never shown here, and isVisible()
    // would be false for both.
    QCOMPARE(d.editIp()->isHidden(), !entries.isEmpty());
    QCOMPARE(d.servers()->isHidden(), entries.isEmpty());
}

void TstLoginDlg::historyAfterLogin_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("after");
    // A new address goes to the end. A known one neither moves nor appears twice.
    QTest::newRow("new address") << "a$$b" << "c" << "a$$b$c";
    QTest::newRow("known address") << "a$$b" << "a" << "a$$b";
    // The comparison minds letter case: "A" is not found in "a" and is appended as a second entry.
    QTest::newRow("case differs") << "a" << "A" << "a$A";
    QTest::newRow("first address") << "" << "x" << "x";
    // An empty address is an entry like the others: "a$b" becomes "a$b$", with nothing after the
    // last "$". In the next row the same login finds that empty entry and leaves the text as it
    // is.
    QTest::newRow("empty address") << "a$b" << "" << "a$b$";
    QTest::newRow("empty address again") << "a$b$" << "" << "a$b$";
}

void TstLoginDlg::historyAfterLogin()
{
    QFETCH(QString, stored);
    QFETCH(QString, address);
    QFETCH(QString, after);
    if (!stored.isEmpty())
        AppConfigIni::WriteServersValue(stored);
    Dialog d;
    d.fill("admin", kAdminPassword);
    d.servers()->lineEdit()->setText(address);
    d.login()->click();
    // The login runs on another thread and result() stays 0 until the dialog is accepted. The
    // history is compared after that, when the save has been done.
    QTRY_COMPARE_WITH_TIMEOUT(d.dlg.result(), int(QDialog::Accepted), kLoginWait);
    QCOMPARE(ServersInFile(), after);
}

void TstLoginDlg::deleteRemovesEveryCopy()
{
    AppConfigIni::WriteServersValue("a$b$a");
    Dialog d;
    QCOMPARE(d.servers()->count(), 3);
    // The slot is called by its name. Dialog and caller share a thread, so the call is direct and
    // its work is done when the line returns.
    QMetaObject::invokeMethod(&d.dlg, "OnDeleteItem", Q_ARG(QModelIndex, d.servers()->model()->index(0, 0)));
    // The file loses both copies of "a", while the list loses just the row that was deleted: three
    // rows become two, and the file holds one entry.
    QCOMPARE(ServersInFile(), QString("b"));
    QCOMPARE(d.servers()->count(), 2);
    QMetaObject::invokeMethod(&d.dlg, "OnDeleteItem", Q_ARG(QModelIndex, QModelIndex()));  // ignored
    QCOMPARE(d.servers()->count(), 2);
    // Row 0 is deleted twice, since the remaining row moves up after the first deletion. With the
    // last row gone the list hides and the plain edit returns, empty.
    QMetaObject::invokeMethod(&d.dlg, "OnDeleteItem", Q_ARG(QModelIndex, d.servers()->model()->index(0, 0)));
    QMetaObject::invokeMethod(&d.dlg, "OnDeleteItem", Q_ARG(QModelIndex, d.servers()->model()->index(0, 0)));
    QCOMPARE(d.servers()->count(), 0);
    QVERIFY(d.servers()->isHidden());
    QVERIFY(!d.editIp()->isHidden());
    QCOMPARE(d.editIp()->text(), QString());
}

// History items are 114 x 25 and show a delete mark under the mouse, 14 pixels from the
// right and centred; a press on the mark deletes the entry, a press beside it does not.
void TstLoginDlg::historyItemsAndDeleteMark()
{
    AppConfigIni::WriteServersValue("10.0.0.1$10.0.0.2");
    Dialog d;
    auto* delegate = qobject_cast<LoginCbxDelegate*>(d.servers()->itemDelegate());
    QVERIFY(delegate);
    const QModelIndex second = d.servers()->model()->index(1, 0);
    QStyleOptionViewItem option;
    // The second item's place in the list: items are 25 high, so it covers y 25 to 49.
    option.rect = QRect(0, 25, 114, 25);
    QCOMPARE(delegate->sizeHint(option, second), QSize(114, 25));

    auto paint = [&](QStyle::State state) {
        // The image is two items high and is painted on from the same black ground each time.
        // Paint that strays into the first item's half is therefore caught as well.
        QImage image(114, 50, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        option.state = state;
        delegate->paint(&painter, option, second);
        return image;
    };
    const QImage plain = paint(QStyle::State_Enabled);
    const QImage hovered = paint(QStyle::State_Enabled | QStyle::State_MouseOver);
    // Covers x 99 to 111 and y 31 to 43. The item's last column is 113, and 113 - 14 = 99; the
    // middle row is 31 + 6 = 37, the middle of the item's 25 to 49.
    const QRect mark(99, 31, 13, 13);
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == hovered.pixel(x, y))
                continue;
            // Names the first stray pixel, so that a failure tells where the paint went.
            QVERIFY2(mark.contains(x, y), qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            ++changed;
        }
    }
    // The loop would also pass if the mouse made no difference at all; this makes sure that a mark
    // was drawn.
    QVERIFY(changed > 20);

    // The event goes straight to the delegate, so no popup has to be open. The position is in the
    // same coordinates as option.rect.
    auto press = [&](QPoint pos) {
        QMouseEvent event(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        delegate->editorEvent(&event, d.servers()->model(), option, second);
    };
    press(QPoint(40, 37));
    // One pixel left of the mark, whose first column is 99: the nearest press that must not
    // delete.
    press(QPoint(98, 37));
    QCOMPARE(d.servers()->count(), 2);
    // The middle of the mark: 99 + 6 = 105 and 31 + 6 = 37. Row 1 goes with it, so the index named
    // second must not be used after this.
    press(QPoint(105, 37));
    QCOMPARE(d.servers()->count(), 1);
    QCOMPARE(d.servers()->itemText(0), QString("10.0.0.1"));
    QCOMPARE(ServersInFile(), QString("10.0.0.1"));
}

void TstLoginDlg::messages_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // A code the library is made to return from SessionLogin; 0 leaves the login to the site's own
    // check.
    QTest::addColumn<int>("forced");
    QTest::addColumn<QString>("message");
    QTest::newRow("no user") << "" << "x" << 0 << "Please enter the username.";
    QTest::newRow("wrong password") << "admin" << "wrong" << 0 << "Incorrect username or password.";
    // An unknown user gets the same words as a wrong password.
    QTest::newRow("unknown user") << "ghost" << "x" << 0 << "Incorrect username or password.";
    // The right password is used with a forced code, so that the message can come from that code
    // alone.
    QTest::newRow("server unreachable") << "admin" << kAdminPassword << 2035 << "Failed to connect to server.";
    QTest::newRow("timeout") << "admin" << kAdminPassword << 5023 << "Request timed out.";
}

void TstLoginDlg::messages()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, forced);
    QFETCH(QString, message);
    m_site->Logout();  // the first login of the program: no session before it
    if (forced)
        SimControl::ForceResult("SessionLogin", forced);
    Dialog d;
    d.fill(user, password);
    d.login()->click();
    QTRY_COMPARE_WITH_TIMEOUT(MessageText(), message, kLoginWait);
    // 0 is both the starting value and QDialog::Rejected; what counts is that the dialog was not
    // accepted.
    QCOMPARE(d.dlg.result(), 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    QCOMPARE(ServersInFile(), QString());  // nothing saved
}

// The fifth wrong password locks the account: the dialog says so, also for the right
// password afterwards.
void TstLoginDlg::lockedAfterFiveWrongPasswords()
{
    m_site->Logout();
    SimControl::SetPasswordCheckCacheForTest(true);
    // Four more answers beside the four from init(): eight in all, enough for the six messages
    // below.
    for (int i = 0; i < 4; ++i)
        MyMessagBox::QueueTestAnswer(1);
    Dialog d;
    for (int attempt = 1; attempt <= 6; ++attempt) {
        // The same text is expected several times in a row. Without clearing it, the wait would be
        // satisfied by the message of the attempt before.
        ClearMessage();
        d.fill("manager1", attempt <= 5 ? "wrong" : kDemoPassword);
        d.login()->click();
        // Attempts 1 to 4 give the wrong-password text. Attempt 5, still wrong, already reports
        // the lock, and so does attempt 6 with the right password.
        const QString expected = attempt < 5 ? "Incorrect username or password." : "User has been locked.";
        QTRY_COMPARE_WITH_TIMEOUT(MessageText(), expected, kLoginWait);
    }
    QCOMPARE(d.dlg.result(), 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
}

void TstLoginDlg::loginRunsOffGuiThreadAndSaves()
{
    Dialog d;
    // Automatic login is on while saving the password stays off, so the two stored flags below
    // must differ: 1 and 0.
    d.dlg.findChild<CustomCheck*>("checkAutoLogin")->SetChecked(true);
    d.fill("op-live", kDemoPassword);
    d.servers()->lineEdit()->setText("127.0.0.1");
    d.login()->click();
    QTRY_COMPARE_WITH_TIMEOUT(d.dlg.result(), int(QDialog::Accepted), kLoginWait);

    const auto logins = SimControl::CallsOf("SessionLogin");
    QCOMPARE(int(logins.size()), 1);
    // The test body runs on the GUI thread, so a different thread id shows that the login did not
    // block the window.
    QVERIFY(logins[0].thread != static_cast<void*>(QThread::currentThreadId()));

    CStartupParam startup;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_STARTUP, &startup);
    QCOMPARE(startup.nAutoLogin, 1);
    QCOMPARE(startup.nSavePassword, 0);
    QCOMPARE(startup.strServerAddr, std::string("127.0.0.1"));
    // The test types no port; 8000 is what the dialog held by itself.
    QCOMPARE(startup.nPort, 8000);
    QCOMPARE(startup.strUserName, std::string("op-live"));
    QCOMPARE(startup.nLoginType, 0);
    QCOMPARE(startup.strPassword, std::string(kDemoPassword));  // kept while automatic login is on
}

void TstLoginDlg::keysAndClose()
{
    Dialog d;
    d.dlg.show();
    // QDialog closes itself on Escape unless the dialog prevents it, which is what is checked
    // here.
    QTest::keyClick(&d.dlg, Qt::Key_Escape);
    QVERIFY(d.dlg.isVisible());
    QCloseEvent close;
    // sendEvent() returns after the event is handled. A close event starts out accepted, so a
    // refused one shows that the dialog ignored it.
    QApplication::sendEvent(&d.dlg, &close);
    QVERIFY(!close.isAccepted());
    QVERIFY(d.dlg.isVisible());

    d.fill("admin", kAdminPassword);
    // Return in the password field must do the same as a click on the login button.
    QTest::keyClick(d.password(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(d.dlg.result(), int(QDialog::Accepted), kLoginWait);
}

void TstLoginDlg::pressWhileLoggingInDoesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("key");  // 0: a click on the login button
    QTest::newRow("switch user, Return") << int(LoginDlg::ModeSwitchUser) << int(Qt::Key_Return);
    QTest::newRow("switch user, button") << int(LoginDlg::ModeSwitchUser) << 0;
    QTest::newRow("forced re-login, Enter") << int(LoginDlg::ModeRelogin) << int(Qt::Key_Enter);
}

// A second press before the login task has been handled must not log out the session
// the first one is opening.
void TstLoginDlg::pressWhileLoggingInDoesNothing()
{
    QFETCH(int, mode);
    QFETCH(int, key);
    // Both modes start from an open session; without it there would be no logout to count below.
    QCOMPARE(m_site->Login(), 0);
    Dialog d;
    d.dlg.ShowLoginDlg(mode, 3);
    d.fill("manager1", kDemoPassword);
    // Drops the calls made while preparing, so the counts below belong to the two presses.
    SimControl::ClearCalls();
    const auto press = [&] {
        if (key)
            QTest::keyClick(d.password(), Qt::Key(key));
        else
            d.login()->click();
    };
    press();
    press();
    QTRY_COMPARE_WITH_TIMEOUT(d.dlg.result(), int(QDialog::Accepted), kServiceWaitMs);
    // One logout ends the old session and one login opens manager1's. If the second press acted
    // too, a count would rise, or the session just opened would be closed.
    QCOMPARE(int(SimControl::CallsOf("SessionLogout").size()), 1);
    QCOMPARE(int(SimControl::CallsOf("SessionLogin").size()), 1);
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    QCOMPARE(user.strName, std::string("manager1"));
}

void TstLoginDlg::autoLogin()
{
    // With the switch off AutoLogin() does not try at all, and says so in the log.
    QVERIFY(!LoginDlg::AutoLogin());
    QVERIFY(TestSite::Logged(2, "Auto-login is false"));

    CStartupParam startup;
    CServiceManager* svc = CServiceManager::GetInstance();
    // The settings are read, changed and written back whole, so that the fields not set here keep
    // their stored values.
    svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
    startup.nAutoLogin = 1;
    startup.strUserName = "admin";
    startup.strPassword = "wrong";
    svc->SetSysConfig(SYS_CFG_STARTUP, &startup);
    QVERIFY(!LoginDlg::AutoLogin());
    // Nothing but the password differs from the attempt before, so the success comes from it.
    startup.strPassword = kAdminPassword;
    svc->SetSysConfig(SYS_CFG_STARTUP, &startup);
    QVERIFY(LoginDlg::AutoLogin());
    QCOMPARE(svc->SessionGetLoginStatus(), 1);
}

void TstLoginDlg::cancelAtStartup()
{
    // Queued in advance, because LoginAtStartup() does not return while the dialog is open; the
    // click runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        LoginDlg::GetInstance()->findChild<QPushButton*>("FrameClose")->click();
    });
    Frame* frame = nullptr;
    // 0 means that the operator gave up: no main window is handed out and the service is cleaned
    // up once. A login that succeeds gives -1 and a window, as startupStoresChosenLanguage()
    // checks.
    QCOMPARE(AppStartup::LoginAtStartup(frame, nullptr, "Eng"), 0);
    QVERIFY(!frame);
    QCOMPARE(int(SimControl::CallsOf("CleanupService").size()), 1);
}

// The main window's parts that the login does not use are made once the dialog has painted,
// while it waits for the operator.
void TstLoginDlg::mainWindowFinishedWhileLoginWaits()
{
    Frame* frame = nullptr;
    bool finishedWhileOpen = false;
    // The captured pointer is the one LoginAtStartup() fills, so the main window can be seen
    // growing while the dialog still waits. Both locals outlive the lambda, since the call below
    // blocks.
    QTimer::singleShot(0, [&frame, &finishedWhileOpen] {
        LoginDlg* login = LoginDlg::GetInstance();
        // Both parts matter: the window is complete, and the dialog is still open at that moment.
        finishedWhileOpen = QTest::qWaitFor([&frame] { return frame && frame->IsBuilt(); }, kServiceWaitMs)
                            && login->isVisible();
        login->findChild<QPushButton*>("FrameClose")->click();
    });
    QCOMPARE(AppStartup::LoginAtStartup(frame, nullptr, "Eng"), 0);
    QVERIFY(finishedWhileOpen);
    // The window was already built, yet after a cancel the caller gets a null pointer and has
    // nothing to delete.
    QVERIFY(!frame);
}

void TstLoginDlg::languageList_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("current");
    QTest::newRow("English") << "Eng" << "English";
    QTest::newRow("Chinese") << "Chs" << QString::fromUtf8("简体中文");
    // An empty name means that no row is current. "Deu" is in the site's table but not in the
    // list, and "eng" does not match "Eng", so neither selects a row.
    QTest::newRow("not offered") << "Deu" << QString();
    QTest::newRow("letter case differs") << "eng" << QString();
}

// Both shipped translations are offered, in code order; the configured one is current.
void TstLoginDlg::languageList()
{
    QFETCH(QString, configured);
    QFETCH(QString, current);
    SetConfiguredLanguage(configured.toStdString());
    Dialog d;
    QStringList names;
    QStringList codes;
    for (int i = 0; i < d.languages()->count(); ++i) {
        names << d.languages()->itemText(i);
        codes << d.languages()->itemData(i).toString();
    }
    QCOMPARE(names, (QStringList{QString::fromUtf8("简体中文"), "English"}));
    QCOMPARE(codes, (QStringList{"Chs", "Eng"}));
    QCOMPARE(d.languages()->currentIndex() >= 0, !current.isEmpty());
    if (!current.isEmpty())
        QCOMPARE(d.languages()->currentText(), current);
    // With no current row the dialog reports an empty code and not the configured one. The
    // start-up login can tell from it that nothing was chosen.
    QCOMPARE(d.dlg.GetLanguage(), current.isEmpty() ? QString() : configured);
}

void TstLoginDlg::choosingChineseSwitchesTexts()
{
    // Without a font for it, every Chinese text would show as empty boxes.
    QVERIFY2(!QFontDatabase().families(QFontDatabase::SimplifiedChinese).isEmpty(), "no Simplified Chinese font");
    Dialog d;
    // The visible text of this check box is a label inside the widget, so that label is the one to
    // compare.
    auto* autoLogin = d.dlg.findChild<CustomCheck*>("checkAutoLogin")->findChild<QLabel*>("label");
    QVERIFY(autoLogin);
    const QString englishTip = d.user()->toolTip();
    // Qt's own texts (standard buttons, file dialogs) follow from Qt's translation.
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // The text is looked up anew at each call, so it follows the translators installed at that
    // moment.
    QCOMPARE(qtCancel(), QString("Cancel"));
    ChooseLanguage(d.languages(), "Chs");
    QCOMPARE(qtCancel(), QString::fromUtf8("取消"));
    QCOMPARE(d.login()->text(), QString::fromUtf8("登录"));
    QCOMPARE(autoLogin->text(), QString::fromUtf8("自动登录"));
    QCOMPARE(d.dlg.findChild<QLabel*>("lblPort")->text(), QString::fromUtf8("端口"));
    QVERIFY2(d.user()->toolTip() != englishTip && d.user()->toolTip().contains(QString::fromUtf8("个字符")),
             qPrintable(d.user()->toolTip()));

    // The message box is built anew in the chosen language.
    MyMessagBox::GetInstance();
    // The line above makes sure that a box exists when the language is picked, so the box checked
    // below has to have gone through that change.
    ChooseLanguage(d.languages(), "Chs");
    // An empty user name is enough to bring up a message, with no login needed.
    d.fill(QString(), "x");
    d.login()->click();
    QTRY_COMPARE_WITH_TIMEOUT(MessageText(), QString::fromUtf8("请输入用户名。"), kServiceWaitMs);
    auto* ok = MyMessagBox::GetInstance()->findChild<QPushButton*>("btnOk");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QString::fromUtf8("确定"));
    QCOMPARE(MyMessagBox::GetInstance()->windowTitle(), QString::fromUtf8("消息"));

    // Switching back must undo everything: the texts are compared with those from before the first
    // change, the tool tip included.
    ChooseLanguage(d.languages(), "Eng");
    QCOMPARE(qtCancel(), QString("Cancel"));
    QCOMPARE(d.login()->text(), QString("Login"));
    QCOMPARE(autoLogin->text(), QString("Auto Login"));
    QCOMPARE(d.user()->toolTip(), englishTip);
}

void TstLoginDlg::startupStoresChosenLanguage_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("stored");
    // Tells whether the main window was built again: one call when another language was chosen,
    // none otherwise.
    QTest::addColumn<int>("subTypeCalls");
    QTest::newRow("another language") << "Eng" << "Chs" << "Chs" << 1;
    QTest::newRow("same language") << "Chs" << QString() << "Chs" << 0;
    QTest::newRow("configured language not offered") << "Deu" << QString() << "Deu" << 0;
    // Read as the default: the login stores it, without building the main window again.
    QTest::newRow("configured language unknown to the site") << "Xyz" << QString() << "Eng" << 0;
}

// The start-up login stores a language only when the operator's list had one current.
void TstLoginDlg::startupStoresChosenLanguage()
{
    QFETCH(QString, configured);
    QFETCH(QString, choose);
    QFETCH(QString, stored);
    QFETCH(int, subTypeCalls);
    SetConfiguredLanguage(configured.toStdString());
    // The shared dialog is used here, as LoginAtStartup() works with that one. It may have been
    // filled for an earlier row, so its list is read again after the configured language has
    // changed.
    LoginDlg* login = LoginDlg::GetInstance();
    login->InitLanguageList();
    QTimer::singleShot(0, [login, choose] {
        if (!choose.isEmpty())
            ChooseLanguage(login->findChild<QComboBox*>("LangComboBox"), choose);
        login->findChild<QLineEdit*>("lineEdit_UserName")->setText("admin");
        login->findChild<QLineEdit*>("lineEdit_Pwd")->setText(kAdminPassword);
        login->findChild<QPushButton*>("btnLogin")->click();
    });
    Frame* frame = nullptr;
    // The code as the program's start reads it.
    QCOMPARE(AppStartup::LoginAtStartup(frame, nullptr, QString::fromStdString(ConfiguredLanguage())), -1);
    QVERIFY(frame);
    // After a successful start the window belongs to the caller. It is deleted here, before
    // cleanup() takes the site away.
    delete frame;
    QCOMPARE(QString::fromStdString(ConfiguredLanguage()), stored);
    std::string code;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_LANGUAGE, &code), 0);  // as stored, no default
    QCOMPARE(int(SimControl::CallsOf("AlarmInitSubType").size()), subTypeCalls);
}

void TstLoginDlg::unreadableSettingsSaidOnce_data()
{
    // Words parted by blanks: "key" replaces the key file, and a number names the settings row to
    // spoil. "202 key" does both and expects two notices, the defaults first.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("notice");
    const QString defaults = "Some stored settings could not be read; their defaults are used.";
    const QString password = "The saved password could not be read. Please enter it again.";
    QTest::newRow("none") << "" << QStringList();
    QTest::newRow("key file replaced") << "key" << QStringList{password};
    QTest::newRow("start-up row garbage") << "100" << QStringList{defaults};
    QTest::newRow("language row garbage") << "901" << QStringList{defaults};
    QTest::newRow("mail row garbage and key file replaced") << "202 key" << QStringList{defaults, password};
}

// Settings the stand-in could not read are told once, over the start-up login dialog; the
// dialog shows what could be read and the defaults for the rest.
void TstLoginDlg::unreadableSettingsSaidOnce()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, notice);
    CServiceManager* svc = CServiceManager::GetInstance();
    CStartupParam startup;
    svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
    // The password is saved on purpose, so that the dialog would show it if nothing were damaged.
    startup.nSavePassword = 1;
    startup.strUserName = "operator1";
    startup.strPassword = kAdminPassword;
    QCOMPARE(svc->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    SetConfiguredLanguage("Chs");
    // Both paths are asked for while the service still exists; they are needed after it has been
    // taken down.
    const QString root = SimControl::DataRoot();
    const QString store = SimControl::StorePath();
    // The files are changed while no service runs on them. The one started below has to read them
    // as a fresh start of the program would.
    CServiceManager::DelInstance();
    if (fault.contains("key")) {
        QFile key(root + "/secret.key");
        QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A key other than the one the password was stored with, so the password can no longer be
        // read back.
        key.write(QByteArray(32, 'n'));
    }
    for (const QString& number : fault.split(' ', Qt::SkipEmptyParts))
        if (number != "key")
            QVERIFY(PutSettingRow(store, number.toInt(), "\xff{garbage"));
    SimControl::SetDataRoot(root);
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);

    MyMessagBox::ClearTestAnswers();
    // One answer is enough even for two notices, since they come in a single box with a line each.
    MyMessagBox::QueueTestAnswer(1);
    QStringList shown;
    QString user;
    QString password;
    QString language;
    // As the dialog of a fresh start fills them.
    LoginDlg::GetInstance()->InitLanguageList();
    LoginDlg::GetInstance()->InitDialog(LoginDlg::ModeStartup);
    Frame* frame = nullptr;
    bool built = false;
    QTimer::singleShot(0, [&] {
        LoginDlg* login = LoginDlg::GetInstance();
        // The notice is queued on the dialog's first paint, ahead of the main window's rest.
        built = QTest::qWaitFor([&frame] { return frame && frame->IsBuilt(); }, kServiceWaitMs);
        // Splitting an empty string would give a list with one empty entry, which does not equal
        // the empty list expected when nothing is damaged.
        if (!MessageText().isEmpty())
            shown = MessageText().split('\n');
        user = login->findChild<QLineEdit*>("lineEdit_UserName")->text();
        password = login->findChild<QLineEdit*>("lineEdit_Pwd")->text();
        language = login->findChild<QComboBox*>("LangComboBox")->currentData().toString();
        login->findChild<QPushButton*>("FrameClose")->click();
    });
    QCOMPARE(AppStartup::LoginAtStartup(frame, nullptr, "Chs"), 0);
    QVERIFY(built);
    QCOMPARE(shown, notice);
    // Damage stays within its row: with 901 spoiled the language falls back to English, while the
    // user name and the password are still shown.
    QCOMPARE(language, fault.contains("901") ? QString("Eng") : QString("Chs"));
    QCOMPARE(user, fault.contains("100") ? QString() : QString("operator1"));
    // Row 100 holds the user name and the password together, so spoiling it empties both. A
    // replaced key costs the password alone, and the user name stays.
    QCOMPARE(password, fault.contains("100") || fault.contains("key") ? QString() : QString(kAdminPassword));
}

HALVERN_TEST_MAIN(TstLoginDlg)
#include "tst_login_dlg.moc"
} // namespace tst_login_dlg
