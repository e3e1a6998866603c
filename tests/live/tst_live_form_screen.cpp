// The first live page in the main window on a real X server: full screen with the
// control bar along the bottom of the screen, and a camera group playing in four panes
// with the shipped style sheet, kept as a PNG with the other screenshots.
#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QKeyEvent>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "collect_panel.h"
#include "frame_fixture.h"
#include "live_form_fixture.h"
#include "live_grid_fixture.h"
#include "live_video_chn_panel.h"
#include "play_ctrl_layout.h"
#include "screen_shot.h"
#include "svc_group.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "video_types.h"

namespace tst_live_form_screen {

using namespace live_form_test;

// Runs the page inside a real main window, because full screen takes the page out of that window
// and turns the control bar into a window of its own. Each test gets a new FrameFixture and opens
// the page through OpenFirstPage(). The full screen tests end by checking Normal(), the state that
// has to be restored as a whole. The screenshot tests wait until the panes have rendered live
// pictures before they grab the main window.
class TstLiveFormScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullScreen();
    void escapeWhileEntering();
    void cameraGroupShot();
    void favouritePlayedShot();

private:
    LiveForm* OpenFirstPage();

    std::unique_ptr<FrameFixture> m_fx;
};

namespace {

QWidget* Bar(LiveForm* page) { return Child(page, "oPlayCtrl"); }

// The event is sent directly, so the real position of the mouse does not matter, and it has been
// handled when the call returns.
void Enter(QWidget* w)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w, &enter);
}

void Leave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

// The page, the main window and the bar as they are outside full screen.
bool Normal(Frame* frame, LiveForm* page)
{
    // All of this has to hold together. A page that is back in its window while its button is
    // still checked does not count as normal.
    return !page->IsFullScreen() && !page->isWindow() && frame->isVisible() && !Bar(page)->isWindow()
           && Bar(page)->isVisible() && Child(page, "oLeftPanel")->isVisible() && Child(page, "blankFrame")->isHidden()
           && !BarButton(page, "btnFullScreen")->isChecked();
}

} // namespace

void TstLiveFormScreen::initTestCase()
{
    RegisterVideoTypes();
    // A fixed style under the sheet keeps the pictures from depending on the desktop's own style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstLiveFormScreen::init()
{
    UseSmallMediaClips();
    m_fx.reset(new FrameFixture);
    QVERIFY(m_fx->IsValid());
}

void TstLiveFormScreen::cleanup()
{
    // Pending library events are delivered while the window and its pages still exist.
    SimControl::FlushEvents();
    m_fx.reset();
}

// Opens the page, shows the window and initialises the page. Gives nullptr if the window never
// appears, and the callers have to check for it: QVERIFY returns without a value and cannot be
// used in this function.
LiveForm* TstLiveFormScreen::OpenFirstPage()
{
    Frame* frame = m_fx->frame.get();
    frame->OpenPage(TAB_LIVE_1);
    frame->resize(1280, 800);
    frame->move(20, 20);
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame))
        return nullptr;
    auto* page = qobject_cast<LiveForm*>(frame->Page(TAB_LIVE_1));
    page->InitPage();
    return page;
}

void TstLiveFormScreen::fullScreen()
{
    LiveForm* page = OpenFirstPage();
    QVERIFY(page);
    Frame* frame = m_fx->frame.get();
    QWidget* bar = Bar(page);
    // Measured while the bar is still part of the page, to compare with its height as a window of
    // its own.
    const int barHeight = bar->height();

    // Esc outside full screen does nothing.
    QTest::keyRelease(page, Qt::Key_Escape);
    QVERIFY(Normal(frame, page));

    BarButton(page, "btnFullScreen")->click();
    // isFullScreen() is Qt's window state and comes with a delay. IsFullScreen() is the page's own
    // flag and is already set while the page is still entering.
    QTRY_VERIFY_WITH_TIMEOUT(page->isFullScreen(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!frame->isVisible(), kServiceWaitMs);
    QVERIFY(page->IsFullScreen() && page->isWindow());
    QCOMPARE(BarButton(page, "btnFullScreen")->toolTip(), QCoreApplication::translate("LivePlayCtrl", "Exit Full Screen"));
    const QRect screen = QApplication::desktop()->screenGeometry(page);
    QCOMPARE(page->geometry(), screen);
    QVERIFY(Child(page, "oLeftPanel")->isHidden());
    QVERIFY(bar->isWindow() && bar->isHidden());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. On a screen of 1080
    // rows from 0 a bar of 60 starts at 1079 - 60 + 1 = 1020 and ends at 1079.
    QCOMPARE(bar->geometry(), QRect(screen.left(), screen.bottom() - barHeight + 1, screen.width(), barHeight));

    // The 5-px strip under the grid brings the bar; leaving the bar hides it, unless
    // the layout chooser is open.
    QWidget* strip = Child(page, "blankFrame");
    QVERIFY(strip->isVisible());
    QCOMPARE(strip->height(), 5);
    Enter(strip);
    QVERIFY(bar->isVisible());
    BarButton(page, "btnLayout")->click();
    QWidget* chooser = bar->findChild<PlayCtrlLayout*>();
    QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible(), kServiceWaitMs);
    Leave(bar);
    QVERIFY(bar->isVisible());
    chooser->hide();
    Leave(bar);
    QVERIFY(bar->isHidden());
    Enter(strip);
    // Losing the activation hides the bar as well, without a Leave event.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(bar, &deactivate);
    QVERIFY(bar->isHidden());

    // Esc leaves full screen.
    QTest::keyRelease(page, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(Normal(frame, page), kServiceWaitMs);
    QCOMPARE(BarButton(page, "btnFullScreen")->toolTip(), QCoreApplication::translate("LivePlayCtrl", "Full Screen"));
}

void TstLiveFormScreen::escapeWhileEntering()
{
    LiveForm* page = OpenFirstPage();
    QVERIFY(page);
    Frame* frame = m_fx->frame.get();
    // Found by its object name. The test needs it to see that entering is still pending.
    auto* timer = page->findChild<QTimer*>(QStringLiteral("FullScreenTimer"));
    QVERIFY(timer);

    page->OnFullScreen();
    // The flag is set and the timer runs, so the Esc below falls between the request and the
    // switch.
    QVERIFY(page->IsFullScreen() && timer->isActive());
    QTest::keyRelease(page, Qt::Key_Escape);
    // Whatever is still pending runs now, as the 100 ms would have run it.
    if (timer->isActive()) {
        // Stopped first, so that the timeout does not run a second time from the event loop.
        timer->stop();
        page->OnFullScreenTimeout();
    }
    QCoreApplication::processEvents();
    // The late timeout must not bring full screen back after Esc has cancelled it.
    QVERIFY(Normal(frame, page));
    QVERIFY(!page->isFullScreen());
}

void TstLiveFormScreen::cameraGroupShot()
{
    // The yard camera is offline in the demo site; bring it up so that every pane decodes.
    QVERIFY(SimControl::SetDeviceStatus(4, 0));
    // The device and the channel each have a status, and both are set before the page is opened.
    QVERIFY(SimControl::SetChannelStatus(live_test::kYard, 0));
    LiveForm* page = OpenFirstPage();
    QVERIFY(page);
    // The view panel opens below the channel tree.
    Child<QPushButton>(page, "btnView")->click();
    QTRY_VERIFY_WITH_TIMEOUT(Child(page, "oView")->isVisible(), kServiceWaitMs);
    // The tree has to stay visible next to the opened view panel.
    QVERIFY(Child(page, "oGroup")->isVisible());

    CGroupBean gate;
    QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(2, gate), 0);
    // The channels come from the stored group, so the test follows the site's data.
    std::list<CHN_ID> channels = gate.lstChannel;
    auto* tree = Child<LiveVideoChnPanel>(page, "oGroup");
    // Drops the earlier calls, so that LastLive() can only find requests made by this play.
    SimControl::ClearCalls();
    emit tree->play_group(channels);
    LiveVideoManager* grid = Grid(page);
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_3);
    int pane = 0;
    for (CHN_ID chn : channels) {
        // The channels fill the panes in list order from pane 0, so the position in the list is
        // also the pane number.
        const N_HWND wnd = grid->GetPanes().at(pane++)->GetPlayWnd();
        // The request alone is not enough: until a frame has been rendered the pane could still be
        // empty in the picture.
        QTRY_VERIFY_WITH_TIMEOUT(live_test::LastLive(wnd) == live_test::Live(chn, 255)
                                     && SimControl::RenderedFrames(wnd) > 0,
                                 kServiceWaitMs);
    }
    QVERIFY(HasContent(ShootScreen(m_fx->frame.get(), QStringLiteral(HALVERN_SCREENSHOT_DIR),
                                   QStringLiteral("live_page_camera_group"))));
}

// A double-click on a favourite in "My Favorites" plays it in the selected pane.
void TstLiveFormScreen::favouritePlayedShot()
{
    LiveForm* page = OpenFirstPage();
    QVERIFY(page);
    // Brings up the favourites button, which the click on the next line needs.
    page->OnHideShowCollectPanel(true);
    Child<QPushButton>(page, "btnCollect")->click();
    auto* favourites = Child<CollectPanel>(page, "oCollect");
    QTRY_VERIFY_WITH_TIMEOUT(favourites->isVisible(), kServiceWaitMs);
    auto* view = favourites->findChild<TreeViewEx*>();
    auto* model = qobject_cast<TreeModel*>(view->model());
    QTRY_VERIFY_WITH_TIMEOUT(model->FindIndex(QVariant(qlonglong(live_test::kHall)), TREE_NODE_CHN_VIDEO).isValid(),
        kServiceWaitMs);
    // Taken only after the wait, when the favourites are in the model.
    const QModelIndex hall = model->FindIndex(QVariant(qlonglong(live_test::kHall)), TREE_NODE_CHN_VIDEO);
    view->scrollTo(hall);
    LiveVideoManager* grid = Grid(page);
    // Pane 1 is selected and not pane 0, so playing in the selected pane can be told from playing
    // in the first one.
    grid->SetSelPane(1);
    SimControl::ClearCalls();
    // The row was scrolled into view above, so its centre lies inside the viewport.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(hall).center());
    const N_HWND wnd = grid->GetPanes().at(1)->GetPlayWnd();
    QTRY_VERIFY_WITH_TIMEOUT(live_test::LastLive(wnd) == live_test::Live(live_test::kHall, 255)
                                 && SimControl::RenderedFrames(wnd) > 0,
                             kServiceWaitMs);
    QVERIFY(HasContent(ShootScreen(m_fx->frame.get(), QStringLiteral(HALVERN_SCREENSHOT_DIR),
                                   QStringLiteral("live_page_favourite_played"))));
}

HALVERN_TEST_MAIN(TstLiveFormScreen)
#include "tst_live_form_screen.moc"
} // namespace tst_live_form_screen
