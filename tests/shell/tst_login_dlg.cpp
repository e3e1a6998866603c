// The login dialog on the demo site: server history, messages, settings, automatic
// login and the start-up login.
#include <QComboBox>
#include <QFile>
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
#include "my_messag_box.h"
#include "test_site.h"

namespace {

// A login hashes the password slowly; a loaded machine needs more than the default 5 s.
const int kLoginWait = 30000;

QString MessageText()
{
    auto* label = MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"));
    return label ? label->text() : QString();
}

void ClearMessage()
{
    if (auto* label = MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel")))
        label->clear();
}

QString ServersInFile()
{
    QSettings ini(AppConfigIni::Path(), QSettings::IniFormat);
    return ini.value(QStringLiteral("Login/Servers")).toString();
}

struct Dialog {
    LoginDlg dlg{0, nullptr};
    QLineEdit* user() { return dlg.findChild<QLineEdit*>("lineEdit_UserName"); }
    QLineEdit* password() { return dlg.findChild<QLineEdit*>("lineEdit_Pwd"); }
    QComboBox* servers() { return dlg.findChild<QComboBox*>("cbxServer"); }
    QLineEdit* editIp() { return dlg.findChild<QLineEdit*>("EditIP"); }
    QPushButton* login() { return dlg.findChild<QPushButton*>("btnLogin"); }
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
    void loginRunsOffGuiThreadAndSaves();
    void keysAndClose();
    void autoLogin();
    void cancelAtStartup();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstLoginDlg::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QFile::remove(AppConfigIni::Path());
    MyMessagBox::ClearTestAnswers();
    for (int i = 0; i < 4; ++i)
        MyMessagBox::QueueTestAnswer(1);
    ClearMessage();
}

void TstLoginDlg::cleanup()
{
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
    QTest::newRow("empty middle") << "a$$b" << QStringList{"a", "", "b"};
}

void TstLoginDlg::historyShown()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, entries);
    if (!stored.isEmpty())
        AppConfigIni::WriteServersValue(stored);
    Dialog d;
    QStringList shown;
    for (int i = 0; i < d.servers()->count(); ++i)
        shown << d.servers()->itemText(i);
    QCOMPARE(shown, entries);
    QCOMPARE(d.editIp()->isHidden(), !entries.isEmpty());
    QCOMPARE(d.servers()->isHidden(), entries.isEmpty());
}

void TstLoginDlg::historyAfterLogin_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("after");
    QTest::newRow("new address") << "a$$b" << "c" << "a$$b$c";
    QTest::newRow("known address") << "a$$b" << "a" << "a$$b";
    QTest::newRow("case differs") << "a" << "A" << "a$A";
    QTest::newRow("first address") << "" << "x" << "x";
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
    QTRY_COMPARE_WITH_TIMEOUT(d.dlg.result(), int(QDialog::Accepted), kLoginWait);
    QCOMPARE(ServersInFile(), after);
}

void TstLoginDlg::deleteRemovesEveryCopy()
{
    AppConfigIni::WriteServersValue("a$b$a");
    Dialog d;
    QCOMPARE(d.servers()->count(), 3);
    QMetaObject::invokeMethod(&d.dlg, "OnDeleteItem", Q_ARG(QModelIndex, d.servers()->model()->index(0, 0)));
    QCOMPARE(ServersInFile(), QString("b"));
    QCOMPARE(d.servers()->count(), 2);
    QMetaObject::invokeMethod(&d.dlg, "OnDeleteItem", Q_ARG(QModelIndex, QModelIndex()));  // ignored
    QCOMPARE(d.servers()->count(), 2);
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
    option.rect = QRect(0, 25, 114, 25);
    QCOMPARE(delegate->sizeHint(option, second), QSize(114, 25));

    auto paint = [&](QStyle::State state) {
        QImage image(114, 50, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        option.state = state;
        delegate->paint(&painter, option, second);
        return image;
    };
    const QImage plain = paint(QStyle::State_Enabled);
    const QImage hovered = paint(QStyle::State_Enabled | QStyle::State_MouseOver);
    const QRect mark(99, 31, 13, 13);
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == hovered.pixel(x, y))
                continue;
            QVERIFY2(mark.contains(x, y), qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            ++changed;
        }
    }
    QVERIFY(changed > 20);

    auto press = [&](QPoint pos) {
        QMouseEvent event(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        delegate->editorEvent(&event, d.servers()->model(), option, second);
    };
    press(QPoint(40, 37));
    press(QPoint(98, 37));
    QCOMPARE(d.servers()->count(), 2);
    press(QPoint(105, 37));
    QCOMPARE(d.servers()->count(), 1);
    QCOMPARE(d.servers()->itemText(0), QString("10.0.0.1"));
    QCOMPARE(ServersInFile(), QString("10.0.0.1"));
}

void TstLoginDlg::messages_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("forced");
    QTest::addColumn<QString>("message");
    QTest::newRow("no user") << "" << "x" << 0 << "Please enter the username.";
    QTest::newRow("wrong password") << "admin" << "wrong" << 0 << "Incorrect username or password.";
    QTest::newRow("unknown user") << "ghost" << "x" << 0 << "Incorrect username or password.";
    QTest::newRow("server unreachable") << "admin" << kAdminPassword << 2035 << "Failed to connect to server.";
    QTest::newRow("timeout") << "admin" << kAdminPassword << 5023 << "Request timed out.";
}

void TstLoginDlg::messages()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, forced);
    QFETCH(QString, message);
    if (forced)
        SimControl::ForceResult("SessionLogin", forced);
    Dialog d;
    d.fill(user, password);
    d.login()->click();
    QTRY_COMPARE_WITH_TIMEOUT(MessageText(), message, kLoginWait);
    QCOMPARE(d.dlg.result(), 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    QCOMPARE(ServersInFile(), QString());  // nothing saved
}

void TstLoginDlg::loginRunsOffGuiThreadAndSaves()
{
    Dialog d;
    d.dlg.findChild<CustomCheck*>("checkAutoLogin")->SetChecked(true);
    d.fill("op-live", kDemoPassword);
    d.servers()->lineEdit()->setText("127.0.0.1");
    d.login()->click();
    QTRY_COMPARE_WITH_TIMEOUT(d.dlg.result(), int(QDialog::Accepted), kLoginWait);

    const auto logins = SimControl::CallsOf("SessionLogin");
    QCOMPARE(int(logins.size()), 1);
    QVERIFY(logins[0].thread != static_cast<void*>(QThread::currentThreadId()));

    CStartupParam startup;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_STARTUP, &startup);
    QCOMPARE(startup.nAutoLogin, 1);
    QCOMPARE(startup.nSavePassword, 0);
    QCOMPARE(startup.strServerAddr, std::string("127.0.0.1"));
    QCOMPARE(startup.nPort, 8000);
    QCOMPARE(startup.strUserName, std::string("op-live"));
    QCOMPARE(startup.nLoginType, 0);
    QCOMPARE(startup.strPassword, std::string(kDemoPassword));  // kept while automatic login is on
}

void TstLoginDlg::keysAndClose()
{
    Dialog d;
    d.dlg.show();
    QTest::keyClick(&d.dlg, Qt::Key_Escape);
    QVERIFY(d.dlg.isVisible());
    QCloseEvent close;
    QApplication::sendEvent(&d.dlg, &close);
    QVERIFY(!close.isAccepted());
    QVERIFY(d.dlg.isVisible());

    d.fill("admin", kAdminPassword);
    QTest::keyClick(d.password(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(d.dlg.result(), int(QDialog::Accepted), kLoginWait);
}

void TstLoginDlg::autoLogin()
{
    QVERIFY(!LoginDlg::AutoLogin());
    QVERIFY(TestSite::Logged(2, "Auto-login is false"));

    CStartupParam startup;
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
    startup.nAutoLogin = 1;
    startup.strUserName = "admin";
    startup.strPassword = "wrong";
    svc->SetSysConfig(SYS_CFG_STARTUP, &startup);
    QVERIFY(!LoginDlg::AutoLogin());
    startup.strPassword = kAdminPassword;
    svc->SetSysConfig(SYS_CFG_STARTUP, &startup);
    QVERIFY(LoginDlg::AutoLogin());
    QCOMPARE(svc->SessionGetLoginStatus(), 1);
}

void TstLoginDlg::cancelAtStartup()
{
    QTimer::singleShot(0, [] {
        LoginDlg::GetInstance()->findChild<QPushButton*>("FrameClose")->click();
    });
    Frame* frame = nullptr;
    QCOMPARE(AppStartup::LoginAtStartup(frame, nullptr, "Eng"), 0);
    QVERIFY(!frame);
    QCOMPARE(int(SimControl::CallsOf("CleanupService").size()), 1);
}

QTEST_MAIN(TstLoginDlg)
#include "tst_login_dlg.moc"
