// The login dialog of every session mode above the client's other windows on the X
// server, the floating PTZ panel that stays on top included.
#include <QFile>
#include <QtTest>
#include <memory>

#include "app_config_ini.h"
#include "frame_fixture.h"
#include "login_dlg.h"
#include "my_messag_box.h"
#include "screen_shot.h"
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

HALVERN_TEST_MAIN(TstLoginAbove)
#include "tst_login_above.moc"
} // namespace tst_login_above
