// The login dialog of every session mode above the client's other windows on the X
// server, the floating PTZ panel that stays on top included.
#include <QFile>
#include <QTimer>
#include <QPushButton>
#include <QLineEdit>
#include <QLabel>
#include <QComboBox>
#include <QtTest>
#include <memory>

#include "app_config_ini.h"
#include "frame_fixture.h"
#include "frame.h"
#include "login_dlg.h"
#include "svc_manager.h"
#include "my_messag_box.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "video_ptz.h"
#include "x_drive.h"

namespace tst_login_above {

namespace {

LoginDlg* Login() { return LoginDlg::GetInstance(); }

// Place of the window in the server's stacking order, bottom 0; -1 when not mapped.
int StackPlace(const XDrive& x, const QWidget* w)
{
    const QList<XTopLevel> windows = x.Windows();
    for (int i = 0; i < windows.size(); ++i)
        if (windows[i].id == w->winId())
            return i;
    return -1;
}

} // namespace

class TstLoginAbove : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void aboveTheFloatingPanel_data();
    void aboveTheFloatingPanel();
    void whatItOpensAbove_data();
    void whatItOpensAbove();
    void fieldsStayWhereFirstShown_data();
    void fieldsStayWhereFirstShown();
    void unlockErrorAboveTheLock_data();
    void unlockErrorAboveTheLock();

private:
    std::unique_ptr<FrameFixture> m_fx;
};

void TstLoginAbove::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
}

void TstLoginAbove::cleanup()
{
    MyMessagBox::ClearTestAnswers();
    Login()->InitDialog(LoginDlg::ModeStartup);
    Login()->hide();
    m_fx.reset();
    QFile::remove(AppConfigIni::Path());
}

void TstLoginAbove::aboveTheFloatingPanel_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("switch user") << int(LoginDlg::ModeSwitchUser);
    QTest::newRow("lock") << int(LoginDlg::ModeLock);
    QTest::newRow("forced re-login") << int(LoginDlg::ModeRelogin);
}

void TstLoginAbove::aboveTheFloatingPanel()
{
    QFETCH(int, mode);
    QFile::remove(AppConfigIni::Path());
    m_fx.reset(new FrameFixture);
    QVERIFY(m_fx->IsValid());
    m_fx->frame->setGeometry(100, 50, 1001, 701);
    m_fx->frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fx->frame.get()));
    VideoPtz panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    XDrive x;
    QVERIFY(x.IsValid());

    MyMessagBox::QueueTestAnswer(1); // the re-login's reason
    Login()->ShowLoginDlg(mode, 1);
    QVERIFY(QTest::qWaitForWindowExposed(Login()));
    // Over the dialog's right half, its Login button included, and past its edge.
    const QRect dialog = Login()->frameGeometry();
    panel.move(dialog.center().x(), dialog.center().y() - panel.height() / 4);
    QTRY_VERIFY_WITH_TIMEOUT(StackPlace(x, &panel) >= 0 && StackPlace(x, Login()) > StackPlace(x, &panel),
        kServiceWaitMs);

    // The panel shown again later (it follows the selected pane) still goes below.
    panel.hide();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY_WITH_TIMEOUT(StackPlace(x, Login()) > StackPlace(x, &panel), kServiceWaitMs);
    // And the dialog is the top window of all the client's.
    QTRY_COMPARE_WITH_TIMEOUT(StackPlace(x, Login()), x.Windows().size() - 1, kServiceWaitMs);
    if (mode == LoginDlg::ModeSwitchUser)
        ShootScreen(Login(), QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("login_switch_user_over_ptz"),
            panel.frameGeometry());
}

void TstLoginAbove::whatItOpensAbove_data()
{
    QTest::addColumn<bool>("box"); // the box of a login without a user name; else the language list
    QTest::newRow("message box") << true;
    QTest::newRow("language list") << false;
}

// With no window manager: a box or list opened from the login dialog is above it, also when
// another window has just shown (the dialog then raises itself above that one).
void TstLoginAbove::whatItOpensAbove()
{
    QFETCH(bool, box);
    QFile::remove(AppConfigIni::Path());
    XDrive x;
    QVERIFY(x.IsValid());
    Login()->InitDialog(LoginDlg::ModeStartup);
    Login()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Login()));
    QWidget other;
    other.setGeometry(Login()->geometry().adjusted(40, 40, 40, 40));
    auto* user = Login()->findChild<QLineEdit*>("lineEdit_UserName");
    user->clear();
    QStringList seen;
    if (box) {
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            MyMessagBox* shown = MyMessagBox::GetInstance();
            if (!shown->isVisible())
                return;
            answer.stop();
            const bool above = QTest::qWaitFor(
                [&] { return StackPlace(x, shown) > StackPlace(x, Login()) && StackPlace(x, Login()) >= 0; },
                kServiceWaitMs);
            if (above)
                ShootScreen(Login(), QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("login_box_above"),
                    shown->frameGeometry());
            seen << (above ? "above" : "below") << shown->findChild<QLabel*>("Poplabel")->text();
            shown->findChild<QPushButton*>("btnOk")->click();
        });
        answer.start(10);
        other.show(); // the dialog raises itself after this
        Login()->findChild<QPushButton*>("btnLogin")->click();
        QCOMPARE(seen, (QStringList{"above", Login()->tr("Please enter the username.")}));
    } else {
        auto* languages = Login()->findChild<QComboBox*>("LangComboBox");
        other.show();
        languages->showPopup();
        QWidget* list = languages->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QTRY_VERIFY_WITH_TIMEOUT(StackPlace(x, Login()) >= 0 && StackPlace(x, &other) >= 0, kServiceWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(StackPlace(x, list) > StackPlace(x, Login()), kServiceWaitMs);
        QVERIFY(StackPlace(x, Login()) > StackPlace(x, &other));
        // It stays there: nothing raises the dialog over it afterwards.
        QCoreApplication::processEvents();
        QVERIFY(StackPlace(x, list) > StackPlace(x, Login()));
        ShootScreen(Login(), QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("login_language_list_above"),
            list->frameGeometry());
        languages->hidePopup();
    }
}

void TstLoginAbove::fieldsStayWhereFirstShown_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("saved"); // a saved user and password fill the fields
    QTest::newRow("start-up, nothing saved") << int(LoginDlg::ModeStartup) << false;
    QTest::newRow("start-up, user and password saved") << int(LoginDlg::ModeStartup) << true;
    QTest::newRow("switch user") << int(LoginDlg::ModeSwitchUser) << false;
    QTest::newRow("lock") << int(LoginDlg::ModeLock) << false;
}

// What the first picture of the login dialog shows stays where it is: nothing moves once
// the dialog is on screen, also while the main window finishes building behind it.
void TstLoginAbove::fieldsStayWhereFirstShown()
{
    QFETCH(int, mode);
    QFETCH(bool, saved);
    QFile::remove(AppConfigIni::Path());
    m_fx.reset(new FrameFixture);
    QVERIFY(m_fx->IsValid());
    if (saved) {
        CStartupParam startup;
        CServiceManager::GetInstance()->GetSysConfig(0, &startup);
        startup.strUserName = "op-live";
        startup.strPassword = kDemoPassword;
        startup.nSavePassword = 1;
        CServiceManager::GetInstance()->SetSysConfig(0, &startup);
    }
    // As at the program's start: the main window is finished while the dialog is up.
    Frame frame(nullptr, Frame::Build::ForLogin);
    std::unique_ptr<LoginDlg> login(new LoginDlg(LoginDlg::ModeStartup, nullptr));
    login->InitDialog(mode);
    const char* const names[] = {"lineEdit_UserName", "lineEdit_Pwd", "btnLogin", "checkRemPsw"};
    auto places = [&] {
        QStringList out;
        for (const char* name : names) {
            auto* w = login->findChild<QWidget*>(name);
            const QPoint at = w->mapTo(login.get(), QPoint());
            out << QString("%1 %2,%3 %4x%5").arg(name).arg(at.x()).arg(at.y()).arg(w->width()).arg(w->height());
        }
        return out;
    };
    QStringList first;
    struct FirstPaint : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && seen) {
                seen();
                seen = nullptr;
            }
            return false;
        }
    } filter;
    filter.seen = [&] {
        first = places();
        QTimer::singleShot(0, &frame, [&frame] { frame.FinishBuilding(); });
    };
    login->installEventFilter(&filter);
    login->show();
    QTRY_VERIFY_WITH_TIMEOUT(!first.isEmpty(), kServiceWaitMs);
    QVERIFY(WaitPainted(login.get()));
    QCOMPARE(places(), first);
    login->removeEventFilter(&filter);
}

void TstLoginAbove::unlockErrorAboveTheLock_data()
{
    QTest::addColumn<bool>("earlierBox"); // a box of the session before the first lock; else two locks
    QTest::newRow("second lock") << false;
    QTest::newRow("after an earlier message box") << true;
}

// With no window manager: the wrong password's box at the lock dialog is above it, whatever
// boxes and locks the session showed before; the pointer answers it, and the dialog then
// takes the keyboard, wherever the pointer is.
void TstLoginAbove::unlockErrorAboveTheLock()
{
    QFETCH(bool, earlierBox);
    QFile::remove(AppConfigIni::Path());
    m_fx.reset(new FrameFixture);
    QVERIFY(m_fx->IsValid());
    Frame* frame = m_fx->frame.get();
    frame->setGeometry(100, 50, 1001, 701);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    XDrive x;
    QVERIFY(x.IsValid());
    MyMessagBox* box = MyMessagBox::GetInstance();
    if (earlierBox) {
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            if (box->isVisible() && QTest::qWaitForWindowExposed(box)) {
                answer.stop();
                box->findChild<QPushButton*>("btnOk")->click();
            }
        });
        answer.start(10);
        MyMessagBox::ShowMessage(2, QStringLiteral("Earlier"), frame);
    }
    auto* password = Login()->findChild<QLineEdit*>("lineEdit_Pwd");
    QStringList seen;
    // A wrong password, its box answered by the pointer, then the right one by the keyboard.
    const auto lockOnce = [&] {
        frame->OnLockUser();
        QVERIFY(QTest::qWaitForWindowExposed(Login()));
        QTRY_VERIFY_WITH_TIMEOUT(password->hasFocus(), kServiceWaitMs);
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            if (!box->isVisible())
                return;
            answer.stop();
            const bool above = QTest::qWaitFor(
                [&] { return StackPlace(x, box) > StackPlace(x, Login()) && StackPlace(x, Login()) >= 0; },
                kServiceWaitMs);
            seen << (above ? "above" : "below") << box->findChild<QLabel*>("Poplabel")->text();
            auto* ok = box->findChild<QPushButton*>("btnOk");
            if (above)
                x.Click(ok->mapToGlobal(ok->rect().center()));
            if (!above || !QTest::qWaitFor([&] { return !box->isVisible(); }, kServiceWaitMs)) {
                seen << "not answered";
                box->reject();
            }
        });
        answer.start(10);
        QVERIFY(x.Type(QStringLiteral("Wrong#1")));
        QVERIFY(x.Key("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(!answer.isActive() && !box->isVisible(), kServiceWaitMs);
        x.MoveTo(QPoint(3, 3));
        password->clear();
        QVERIFY(x.Type(QString::fromLatin1(kAdminPassword)));
        QTRY_COMPARE_WITH_TIMEOUT(password->text(), QString::fromLatin1(kAdminPassword), kServiceWaitMs);
        QVERIFY(x.Key("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(!Login()->isVisible(), kServiceWaitMs);
        // Qt lets the keyboard go from a hidden window a moment later (it waits for the
        // focus coming back); the operator's next lock comes after that.
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() != Login()->windowHandle(), kServiceWaitMs);
    };
    const QStringList once = {"above", LoginDlg::tr("Incorrect password.")};
    lockOnce();
    if (QTest::currentTestFailed())
        return;
    if (!earlierBox)
        lockOnce();
    QCOMPARE(seen.join(" | "), (earlierBox ? once : once + once).join(" | "));
}

HALVERN_TEST_MAIN(TstLoginAbove)
#include "tst_login_above.moc"
} // namespace tst_login_above
