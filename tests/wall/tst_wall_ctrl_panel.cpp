// The wall control panel on the demo walls' canvases: binding, which commands show for
// modes, pages, capabilities and wall kinds, the template's binding check, the close
// command per page, folding the pages, commands without a canvas, window or sub-window,
// other sub-windows' playback reports and the template pop-up.
#include <QAbstractItemView>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "client_codes.h"
#include "notices.h"
#include "patrol_list.h"
#include "play_ctrl_layout.h"
#include "scene_fixture.h"
#include "test_main.h"
#include "ui_wall_ctrl_panel.h"
#include "wall_ctrl_led.h"
#include "wall_ctrl_panel.h"
#include "wall_ctrl_window.h"
#include "wall_pane.h"
#include "wall_test_fixture.h"
#include "wall_types.h"

namespace tst_wall_ctrl_panel {

namespace {

// The command bar's buttons by their tooltips, in bar order.
const char* const kCommands[] = {"Save Scene", "Open Window", "Open Window by Coordinates", "Close All Windows",
    "Splice Screens", "Enable All LEDs", "Disable All LEDs", "Lock All Windows", "Unlock All Windows",
    "Start All Decoding", "Stop All Decoding", "Renumber Windows"};

// Turns the state of the command bar into a list of names that a test can compare in one step.
// Button i is named by kCommands[i], so the list below must keep the order and the length of that
// array. isHidden() is asked rather than isVisible(), because most tests never show the panel, and
// a child of an unshown widget is never visible even when nothing has hidden it.
QStringList ShownCommands(WallCtrlPanel& p)
{
    const QList<QPushButton*> bar
        = {p.ui->btnSave, p.ui->btnSplit, p.ui->btnOpen, p.ui->btnClose, p.ui->btnSplitJoint, p.ui->btnEnable,
            p.ui->btnDisable, p.ui->btnLock, p.ui->btnUnlock, p.ui->btnPlay, p.ui->btnStop, p.ui->btnSortByPos};
    QStringList shown;
    for (int i = 0; i < bar.size(); ++i) {
        if (!bar[i]->isHidden())
            shown << QString::fromLatin1(kCommands[i]);
    }
    return shown;
}

} // namespace

// Every test function gets its own demo site from init(), so a test may delete LEDs or close
// windows in the stored scene without disturbing the next one.
class TstWallCtrlPanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void namesAndTemplates();
    void bindingEnablesAndLedButton();
    void visibility_data();
    void visibility();
    void templateNeedsBoundScreens();
    void closeByPage();
    void pagesFold();
    void missingTargetsDoNothing();
    void otherPaneReportsIgnored();
    void stopThenPlayFollowed();
    void hidingHidesPopup();

private:
    SceneSite* m_site = nullptr;
};

void TstWallCtrlPanel::init()
{
    UseSmallMediaClips();
    m_site = new SceneSite;
    // When this check fails, Qt Test skips the test function, so the tests can rely on a started
    // site.
    QVERIFY(m_site->Start());
}

void TstWallCtrlPanel::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

// Looks at a panel that no scene has been bound to: what is checked here comes from the
// constructor alone. Mode 1 is the mode that the rows of visibility_data() call "operate".
void TstWallCtrlPanel::namesAndTemplates()
{
    WallCtrlPanel p;
    QVERIFY(p.ui->btnMap->isHidden());
    QCOMPARE(p.ui->stackedWidget->count(), 2);
    QCOMPARE(p.GetMode(), 1);
    for (QPushButton* b : {p.ui->btnSave, p.ui->btnSplit, p.ui->btnClose, p.ui->btnPlay})
        QVERIFY(b->text().isEmpty());
    QVERIFY(p.ui->btnWindow->isCheckable());
}

// Binds the same scene several times and checks that SetWallScene() works out the panel's enabled
// state and the LED button afresh from the wall data it finds.
void TstWallCtrlPanel::bindingEnablesAndLedButton()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    WallCtrlPanel p;
    p.SetWallScene(&f.scene);
    QVERIFY(p.isEnabled());
    QVERIFY(!p.ui->btnLED->isHidden());
    QCOMPARE(p.ui->oLED->GetLedList().size(), f.scene.GetScene().lstLed.size());
    // HideLedPage() does not outlast a binding: the next SetWallScene() on a wall that allows LEDs
    // brings the button back.
    p.HideLedPage();
    QVERIFY(p.ui->btnLED->isHidden());
    p.SetWallScene(&f.scene);
    QVERIFY(!p.ui->btnLED->isHidden());

    // An LED limit of 0 hides the page button; a wall id of 0 or less disables the panel.
    CVideoWallInfo wall = f.wall;
    // The wall and capability records are edited as copies. The scene takes notice of them through
    // SetWallInfo(), and the panel is bound again after it before anything is checked.
    CKVJCapability cap = f.cap;
    cap.nLedLimit = 0;
    f.scene.SetWallInfo(wall, cap);
    p.SetWallScene(&f.scene);
    QVERIFY(p.ui->btnLED->isHidden());
    for (WALL_ID id : {0LL, -1LL}) {
        wall.lWallId = id;
        f.scene.SetWallInfo(wall, cap);
        p.SetWallScene(&f.scene);
        QVERIFY(!p.isEnabled());
    }
}

// Each row gives the mode (0 select, 1 operate, 2 alarm config), the page (0 windows, 1 LEDs),
// three wall properties and the commands expected. The names must stand in bar order, since the
// lists are compared item by item. For example, alarm config on a DC wall expects the seven window
// commands without "Save Scene".
void TstWallCtrlPanel::visibility_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("roaming");
    QTest::addColumn<int>("openMode");
    QTest::addColumn<int>("wallType");
    QTest::addColumn<QStringList>("shown");
    const QStringList wnd = {"Open Window", "Open Window by Coordinates", "Close All Windows", "Lock All Windows",
        "Unlock All Windows", "Start All Decoding", "Stop All Decoding"};
    QTest::newRow("operate DC") << 1 << 0 << 1 << 0 << 0 << QStringList{"Save Scene"} + wnd;
    // Compared with the DC row, open mode 2 and wall type 1 add "Splice Screens" and "Renumber
    // Windows".
    QTest::newRow("operate PZ snap") << 1 << 0 << 1 << 2 << 1
                                     << QStringList{"Save Scene", "Open Window", "Open Window by Coordinates",
                                            "Close All Windows", "Splice Screens", "Lock All Windows",
                                            "Unlock All Windows", "Start All Decoding", "Stop All Decoding",
                                            "Renumber Windows"};
    // Without roaming, the commands that open, close and lock windows go, while decoding, splicing
    // and renumbering stay.
    QTest::newRow("operate card fixed") << 1 << 0 << 0 << 2 << 2
                                        << QStringList{"Save Scene", "Splice Screens", "Start All Decoding",
                                               "Stop All Decoding", "Renumber Windows"};
    // "Close All Windows" is expected on the LED page too: kCommands names the button, not its
    // current tooltip. On this page the same button deletes the LEDs, as closeByPage() shows.
    QTest::newRow("operate LED page") << 1 << 1 << 1 << 2 << 1
                                      << QStringList{
                                             "Save Scene", "Close All Windows", "Enable All LEDs", "Disable All LEDs"};
    // Select mode leaves saving and decoding on the window page, and nothing that changes the
    // windows themselves.
    QTest::newRow("select") << 0 << 0 << 1 << 2 << 1
                            << QStringList{"Save Scene", "Start All Decoding", "Stop All Decoding"};
    QTest::newRow("select LED page") << 0 << 1 << 1 << 2 << 1
                                     << QStringList{"Save Scene", "Enable All LEDs", "Disable All LEDs"};
    QTest::newRow("alarm config DC") << 2 << 0 << 1 << 0 << 0 << wnd;
    QTest::newRow("alarm config LED page")
        << 2 << 1 << 0 << 0 << 0 << QStringList{"Enable All LEDs", "Disable All LEDs"};
}

// Builds the wall kind of the row out of the demo DC wall by overwriting its type, roaming and
// open mode, then compares the whole bar at once.
void TstWallCtrlPanel::visibility()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(int, roaming);
    QFETCH(int, openMode);
    QFETCH(int, wallType);
    QFETCH(QStringList, shown);
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall, QSize(900, 450), mode));
    CVideoWallInfo wall = f.wall;
    CKVJCapability cap = f.cap;
    wall.nWallType = wallType;
    cap.nRoaming = roaming;
    cap.nOpenMode = openMode;
    f.scene.SetWallInfo(wall, cap);
    // The page is set on the scene before the binding, because the panel is expected to take it
    // over from there: right after SetWallScene() its current page must equal the scene's.
    f.scene.SetShowType(page);
    WallCtrlPanel p;
    p.SetWallScene(&f.scene);
    QCOMPARE(p.GetCurPage(), page);
    QCOMPARE(p.ui->stackedWidget->currentIndex(), page);
    QCOMPARE(ShownCommands(p), shown);
    // The divider goes together with "Save Scene": both are missing in alarm config mode and
    // present in the other two.
    QCOMPARE(p.ui->divider->isHidden(), mode == WALL_SCENE_MODE_ALARM_CFG);
    QVERIFY((page == 0 ? p.ui->btnWindow : p.ui->btnLED)->isChecked());
}

// Chooses the same template twice, first with a screen lacking its decoding channel and then with
// the binding restored. The first choice must end in a notice without any request, the second in
// stored windows.
void TstWallCtrlPanel::templateNeedsBoundScreens()
{
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    WallCtrlPanel p;
    p.SetWallScene(&f.scene);
    CVideoWallInfo wall = f.wall;
    CKVJCapability cap = f.cap;
    // Erasing a key that is absent does nothing, so the test depends on the demo wall having an
    // entry 4 in its binding map.
    wall.mapBind.erase(4);
    f.scene.SetWallInfo(wall, cap);
    // Loading the scene has already talked to the service. Clearing the record here makes the
    // check below cover the template choice alone.
    SimControl::ClearCalls();
    // Sending the pop-up's signal directly stands in for a click on one of its layouts, so the
    // pop-up need not be opened.
    emit p.GetSplitPopup()->OnClickLayout(VIDEO_LAYOUT_3);
    notices.Settle(1);
    QCOMPARE(notices.texts,
        QStringList{"Window opening is not allowed on areas that are not bound to any decoding channel."});
    QVERIFY(SimControl::CallsOf("VideoWallAddSceneWnds").empty());

    // f.wall was never edited, only its copy, so passing it again restores the full binding.
    f.scene.SetWallInfo(f.wall, cap);
    emit p.GetSplitPopup()->OnClickLayout(VIDEO_LAYOUT_3);
    std::list<CVideoWallSceneWndBean> stored;
    QCOMPARE(Svc()->VideoWallGetSceneWndList(kSceneDcWall, stored), 0);
    // The scene held windows of its own before, yet exactly the four of VIDEO_LAYOUT_3 are stored
    // now: a template replaces the windows instead of adding to them.
    QCOMPARE(int(stored.size()), 4);
}

// One button serves both pages. The test uses it on the LED page and then on the window page, and
// reads the stored lists from the service to see which objects went.
void TstWallCtrlPanel::closeByPage()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(Svc()->VideoWallGetLEDList(kSceneDcWall, leds), 0);
    // Without LEDs at the start, the later check for an empty list would pass even if the button
    // did nothing.
    QVERIFY(!leds.empty());
    WallCtrlPanel p;
    p.SetWallScene(&f.scene);
    p.ui->btnLED->click();
    QCOMPARE(p.ui->btnClose->toolTip(), QStringLiteral("Delete All LEDs"));
    // Changing the page on the panel also changes what the scene shows, and the close button's
    // tooltip follows.
    QCOMPARE(f.scene.GetShowType(), 1);
    p.ui->btnClose->click();
    QCOMPARE(Svc()->VideoWallGetLEDList(kSceneDcWall, leds), 0);
    QVERIFY(leds.empty());
    std::list<CVideoWallSceneWndBean> stored;
    QCOMPARE(Svc()->VideoWallGetSceneWndList(kSceneDcWall, stored), 0);
    // Deleting the LEDs must leave the windows alone. This also makes sure that there is something
    // to close in the second half.
    QVERIFY(!stored.empty());

    p.ui->btnWindow->click();
    QCOMPARE(p.ui->btnClose->toolTip(), QStringLiteral("Close All Windows"));
    QCOMPARE(f.scene.GetShowType(), 0);
    p.ui->btnClose->click();
    QCOMPARE(Svc()->VideoWallGetSceneWndList(kSceneDcWall, stored), 0);
    QVERIFY(stored.empty());
}

// The button of the open page works as a switch for the page area: one click folds it, the next
// unfolds it.
void TstWallCtrlPanel::pagesFold()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    WallCtrlPanel p;
    p.SetWallScene(&f.scene);
    p.show();
    // The checks below use isVisible(), which needs the panel itself to be on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QVERIFY(p.ui->stackedWidget->isVisible());
    p.ui->btnWindow->click();
    QVERIFY(!p.ui->stackedWidget->isVisible());
    p.ui->btnWindow->click();
    QVERIFY(p.ui->stackedWidget->isVisible());
    // Another page's button opens that page without folding.
    p.ui->btnLED->click();
    QVERIFY(p.ui->stackedWidget->isVisible());
    QCOMPARE(p.ui->stackedWidget->currentIndex(), 1);
    // The LED page is the open one now, so its button folds, just as the window button did before.
    p.ui->btnLED->click();
    QVERIFY(!p.ui->stackedWidget->isVisible());
}

// Runs the commands on a panel without canvas and sub-window, then one on a panel with a
// sub-window but no canvas. No call may reach the service in either case.
void TstWallCtrlPanel::missingTargetsDoNothing()
{
    WallCtrlPanel p;
    SimControl::ClearCalls();
    const QList<QPushButton*> commands = {p.ui->btnPlay, p.ui->btnStop, p.ui->btnLock, p.ui->btnUnlock, p.ui->btnEnable,
        p.ui->btnDisable, p.ui->btnOpen, p.ui->btnClose, p.ui->btnWindow, p.ui->btnLED};
    for (QPushButton* b : commands) {
        // The signal is raised through the meta-object because click() does nothing on a disabled
        // button, and the handlers would then go untested.
        QMetaObject::invokeMethod(b, "clicked");
        // Checked inside the loop so that a failure names the button. Tooltip and text are joined
        // because the icon buttons have no text.
        QVERIFY2(SimControl::Calls().empty(), qPrintable(b->toolTip() + b->text()));
    }
    // These three slots are called directly, as the buttons above do not stand for them.
    p.OnAddLed();
    p.OnSetBottom();
    p.OnStopPlay();
    QVERIFY(SimControl::Calls().empty());

    // A sub-window but no canvas: maximising changes nothing.
    WallFixture w;
    QVERIFY(w.Open(kDcWall, 3));
    p.SetCurPane(w.Pane(0));
    const QRect before = w.Pane(0)->geometry();
    // Opening the wall may have made calls of its own; from here on the record belongs to
    // OnMaximize().
    SimControl::ClearCalls();
    p.OnMaximize();
    QVERIFY(SimControl::Calls().empty());
    QCOMPARE(w.Pane(0)->geometry(), before);
}

// Makes the sub-window's state and the panel's display disagree on purpose, then reports the end
// of a playback from two sub-windows. Only the report of the shown one may bring the display up to
// date.
void TstWallCtrlPanel::otherPaneReportsIgnored()
{
    WallFixture w;
    QVERIFY(w.Open(kDcWall, 3));
    WallCtrlPanel p;
    p.SetCurPane(w.Pane(0));
    QPushButton* stop = p.ui->oWindow->findChild<QPushButton*>("WallBtnStop");
    const bool before = stop->isEnabled();
    CVideoWallSceneSubWndInfo sub = w.Pane(0)->GetSubWndInfo();
    // The opposite of the current state is chosen so that a refresh is bound to show. If Stop is
    // enabled now, the sub-window becomes idle, and a refresh would disable the button.
    sub.nState = before ? WALL_SUBWND_IDLE : WALL_SUBWND_LIVE;
    w.Pane(0)->SetSubWndInfo(sub);
    p.OnFinishPlayback(w.Pane(1));
    // Stop is unchanged although the state is already different, so neither the new state by
    // itself nor the report of sub-window 1 has refreshed the panel.
    QCOMPARE(stop->isEnabled(), before);
    p.OnFinishPlayback(w.Pane(0));
    QCOMPARE(stop->isEnabled(), !before);
}

// Stop, then Play on the panel: the wall plays again and the panel shows it once the play
// has ended (Stop on, Play off, the channel listed), without another click on the wall.
void TstWallCtrlPanel::stopThenPlayFollowed()
{
    WallFixture w;
    QVERIFY(w.Open(kDcWall, 3));
    WallPane* pane = w.Pane(0);
    // The test starts from a sub-window that plays as soon as the wall is opened; without that
    // there would be nothing to stop.
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_LIVE));
    WallCtrlPanel p;
    p.SetCurPane(pane);
    QPushButton* play = p.ui->oWindow->findChild<QPushButton*>("WallBtnPlay");
    QPushButton* stop = p.ui->oWindow->findChild<QPushButton*>("WallBtnStop");
    QAbstractItemView* list
        = p.ui->oWindow->findChild<PatrolList*>("oPatrolList")->findChild<QAbstractItemView*>("tableWidget");
    QVERIFY(list);
    QVERIFY(stop->isEnabled());
    QVERIFY(!play->isEnabled());
    QCOMPARE(list->model()->rowCount(), 1);

    stop->click();
    // Stopping takes effect within the click, so the state, the buttons and the list are checked
    // without waiting.
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_IDLE));
    QVERIFY(!stop->isEnabled());
    QVERIFY(play->isEnabled());
    QCOMPARE(list->model()->rowCount(), 0);

    play->click();
    // Playing completes later than the click. The macro keeps the event loop running while it
    // polls, which lets the result arrive.
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetSubWndInfo().nState, int(WALL_SUBWND_LIVE), kServiceWaitMs);
    // The panel may follow a little after the sub-window, hence a second wait. Once Stop is on,
    // Play and the list must be right at once.
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), kServiceWaitMs);
    QVERIFY(!play->isEnabled());
    QCOMPARE(list->model()->rowCount(), 1);
}

// The split button opens the template pop-up and closes it again on the next click. Hiding the
// panel must close it as well.
void TstWallCtrlPanel::hidingHidesPopup()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    WallCtrlPanel p;
    p.SetWallScene(&f.scene);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    p.ui->btnSplit->click();
    QVERIFY(p.GetSplitPopup()->isVisible());
    p.ui->btnSplit->click();
    QVERIFY(!p.GetSplitPopup()->isVisible());
    // Opened a third time so that hiding the panel has a visible pop-up to take away.
    p.ui->btnSplit->click();
    QVERIFY(p.GetSplitPopup()->isVisible());
    p.hide();
    QVERIFY(!p.GetSplitPopup()->isVisible());
}

HALVERN_TEST_MAIN(TstWallCtrlPanel)
#include "tst_wall_ctrl_panel.moc"
} // namespace tst_wall_ctrl_panel
