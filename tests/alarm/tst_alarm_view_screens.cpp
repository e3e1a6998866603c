// The alarm-linked live view window on a real X server with the shipped style sheet:
// a four-link alarm shown with decoded video in four panes, the layout chooser open
// above its button, and the window in full screen; the pictures are kept.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>

#include "alarm_view_fixture.h"
#include "play_ctrl_layout.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "video_on_screen.h"

namespace tst_alarm_view_screens {

using namespace alarm_test;

// Drives one view window from an alarm with four links to full screen, saving a picture at each of
// three stages. Each test gets a fresh logged-in site, while the style and the picture folder are
// set up once for the class. Every stage waits for painting before it shoots, because a picture
// taken earlier could show an unfinished window.
class TstAlarmViewScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fourLinkAlarm();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAlarmViewScreens::initTestCase()
{
    RegisterVideoTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstAlarmViewScreens::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmViewScreens::cleanup()
{
    SimControl::FlushEvents();
    m_site.reset();
}

void TstAlarmViewScreens::fourLinkAlarm()
{
    AlarmViewWidget w(5);
    w.Reset();
    w.move(20, 20);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // This alarm is followed at once by another, so the four panes belong to the second; its links
    // have the play times 30, 30, 60 and 0.
    QVERIFY(Deliver(w, LinkAlarm(2, MakeChnId(1, 9)), Links({0, 0, 0})));
    QVERIFY(Deliver(w, LinkAlarm(3, MakeChnId(1, 4), ALARM_TYPE_INPUT_START), Links({30, 30, 60, 0})));
    QTRY_VERIFY_WITH_TIMEOUT(!w.IsRefreshPending(), kServiceWaitMs);
    for (int i = 0; i < 4; ++i) {
        const N_HWND wnd = Pane(w, i)->GetPlayWnd();
        // The frame counter shows that the engine draws; the check after it judges what really
        // reaches the screen.
        QVERIFY(QTest::qWaitFor([&] { return SimControl::RenderedFrames(wnd) > 2; }, kServiceWaitMs));
        const QString seen = VideoOnScreen(QWidget::find(WId(wnd)), kServiceWaitMs);
        QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("pane %1: %2").arg(i).arg(seen)));
    }
    QVERIFY(WaitPainted(&w));
    const QImage shot = ShootScreen(&w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("alarm_view"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&w), QString());

    w.on_btnLayout_clicked();
    PlayCtrlLayout* chooser = w.GetLayoutChooser();
    QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible(), kServiceWaitMs);
    QVERIFY(WaitPainted(chooser));
    const QImage layouts = ShootScreen(
        &w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("alarm_view_layouts"), chooser->frameGeometry());
    // The chooser pops up over the view with a picture on each of its buttons.
    const QRect area = QRect(w.mapToGlobal(QPoint(0, 0)), w.size()).united(chooser->frameGeometry());
    // The picture starts at the top left of the united area, so the chooser's place is shifted by
    // that corner: with the area at (20, 20), a chooser at (300, 500) is cut out from (280, 480).
    QVERIFY(HasContent(layouts.copy(chooser->frameGeometry().translated(-area.topLeft()))));
    QCOMPARE(FirstBlankButton(chooser), QString());
    // Hidden first, so that it does not cover the full screen picture.
    chooser->hide();

    w.OnFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(w.isFullScreen(), kServiceWaitMs);
    QVERIFY(WaitPainted(&w));
    const QImage full = ShootScreen(&w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("alarm_view_full_screen"));
    QVERIFY(HasContent(full));
    // The screen size is in logical pixels and the picture in device pixels: 1920 wide at ratio
    // 1.5 gives 2880.
    QCOMPARE(full.size(), w.screen()->size() * w.devicePixelRatioF());
    w.OnFullScreen();
}

HALVERN_TEST_MAIN(TstAlarmViewScreens)
#include "tst_alarm_view_screens.moc"
} // namespace tst_alarm_view_screens
