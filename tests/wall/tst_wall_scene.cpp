// The wall canvas on the stand-in: content area and drawing, conversions, cell texts,
// the open hint and show types; opening windows by right-drag, by coordinates and by
// code with open modes, snapping and minimum sizes; the PZ sub-window limit, local ids,
// moves; layers and closing.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "client_codes.h"
#include "next_dialog.h"
#include "notices.h"
#include "scene_fixture.h"
#include "svc_devices.h"
#include "test_main.h"
#include "test_site.h"
#include "wall_custom_screen.h"
#include "wall_led_pane.h"
#include "wall_screen_info.h"

namespace tst_wall_scene {

namespace {

// The QPoint constructor keeps r and b as the real right() and bottom(), whereas the x, y, width,
// height form would give l + w - 1. Expected areas therefore compare edge for edge with wall
// records: one screen is 0 to 10080, and its neighbour begins at the same 10080.
QRect Area(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r, b));
}

} // namespace

// Qt Test runs the private slots as test cases, and a slot ending in _data supplies the rows for
// its namesake. The class needs Q_OBJECT for this, and since it lives in a .cpp, the moc output
// has to be included at the end.
class TstWallScene : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void contentAndWindowPlacement();
    void conversions_data();
    void conversions();
    void cellTexts();
    void hintAndShowTypes();
    void rightDrag_data();
    void rightDrag();
    void openGeometry_data();
    void openGeometry();
    void newWindowIsCurrentAndStored();
    void pzLimitCountsPanes();
    void localIdsWithoutCalls();
    void refusedMoveJumpsBack();
    void openByCoordinates();
    void layers();
    void closing();
    void closeAllKeepsRefusedItem();
    void zeroSizesDivideNothing();

private:
    // Owns the site for one test run. Tests that need other wall capabilities write into its dir
    // and log in again, so a changed setup lasts no longer than this object.
    std::unique_ptr<SceneSite> m_case;
};

// Qt Test calls this before each test function and again for each data row, so every row starts on
// a new site. A failed QVERIFY here keeps the test body from running.
void TstWallScene::init()
{
    m_case.reset(new SceneSite);
    QVERIFY(m_case->Start());
}

void TstWallScene::cleanup()
{
    // The result is kept rather than checked at once: QVERIFY2 returns from the function when it
    // fails, and the site must be torn down before that can happen.
    const bool dialogsCame = DisarmNextDialogs();
    m_case.reset();
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

void TstWallScene::contentAndWindowPlacement()
{
    // 2 x 2 screens of 1080p (3840 x 2160 real) on 800 x 300: content (300 x 3840 / 2160) wide.
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall, QSize(800, 300), WALL_SCENE_MODE_ALARM_CFG));
    // The height limits the scale here: 300 * 3840 / 2160 is 533 in whole pixels, which leaves
    // columns 534 to 799 as margin.
    QCOMPARE(f.scene.GetContentWidth(), 300 * 3840 / 2160);
    QCOMPARE(f.scene.GetContentHeight(), 300);
    f.SetWnds({SceneWnd(1, Area(0, 0, 10080, 10080))});
    QCOMPARE(f.scene.GetScreens().size(), 1);
    const int cw = f.scene.GetContentWidth();
    // Half of 533 is 266, so a window on the first screen ends at 266 across and 150 down, both
    // edges inclusive.
    QCOMPARE(f.scene.GetScreens().first()->geometry(), Area(0, 0, cw / 2, 150));
    const QImage img = f.Shot();
    // All three points lie right of the content, at x = 534, 799 and 633, where the canvas must
    // stay black.
    for (const QPoint& pt : {QPoint(cw + 1, 5), QPoint(799, 150), QPoint(cw + 100, 299)})
        QCOMPARE(img.pixelColor(pt), QColor(Qt::black));
}

void TstWallScene::conversions_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("pitch"); // 0: 1080p screens
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("width"); // canvas, 100 high
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("back");
    QTest::addColumn<QString>("log");
    // 2 x 1 of 1080p on 400 x 100: content 355 wide.
    QTest::newRow("uniform") << 2 << 0 << 0 << 400 << 10080 << 177 << 10051 << QString();
    // 3 x 1 LED wall of 100 + 100 + 40 by 100 real pixels on 240 x 100: last column at 200.
    QTest::newRow("led boundary") << 3 << 100 << 40 << 240 << 20160 << 200 << 20160 << QString();
    // A column is 10080 units whatever its pixel width. 25200 is two columns plus 5040, so half of
    // the 40 pixel last column is added to 200, giving 220.
    QTest::newRow("led inside last") << 3 << 100 << 40 << 240 << 25200 << 220 << 25200 << QString();
    QTest::newRow("led far edge") << 3 << 100 << 40 << 240 << 30240 << 240 << 30240 << QString();
    // 20059 is 9979 units into the second column: 9979 * 100 / 10080 is 98, so pixel 198. Back
    // again, 98 * 10080 / 100 is 9878, which with the first column's 10080 makes 19958.
    QTest::newRow("led before boundary") << 3 << 100 << 40 << 240 << 20059 << 198 << 19958 << QString();
    // One column: uniform rule on its 40 pixels.
    QTest::newRow("led one column") << 1 << 100 << 40 << 240 << 5040 << 20 << 5040 << QString();
    // With no columns there is no width to divide by, so both directions must yield 0 and the log
    // must name the zero maximum.
    QTest::newRow("no columns") << 0 << 0 << 0 << 240 << 5040 << 0 << 0 << QString("L3 0 == m_lMaxXPos");
}

void TstWallScene::conversions()
{
    QFETCH(int, cols);
    QFETCH(int, pitch);
    QFETCH(int, last);
    QFETCH(int, width);
    QFETCH(int, pos);
    QFETCH(int, px);
    QFETCH(int, back);
    QFETCH(QString, log);
    WallScene scene(false);
    CVideoWallInfo wall;
    wall.nCols = cols;
    wall.nRows = 1;
    // A pitch of 0 selects the uniform 1080p rule; any other value makes this an LED wall whose
    // last column may be narrower than the rest.
    wall.nLedPitch = pitch ? 1 : 0;
    wall.nLedWidth = pitch;
    wall.nLedHeight = 100;
    wall.nLastColWidth = last;
    wall.nLastRowHeight = 100;
    CKVJCapability cap;
    scene.resize(width, 100);
    scene.SetWallInfo(wall, cap);
    // Cleared after the wall is set, so that the expected line can only come from the conversions
    // below.
    SimControl::ClearLog();
    QRect rc;
    scene.OnPos2Screen(Area(pos, 0, pos, 0), rc);
    QCOMPARE(rc.left(), px);
    // Starts at a value no row expects, so a conversion that leaves its output untouched fails
    // even where 0 is the right answer.
    qint32 p = -1;
    scene.OnScreen2PosX(px, p);
    QCOMPARE(p, back);
    if (!log.isEmpty())
        QVERIFY(SimControl::LogLines().contains(log));
    if (!pitch || cols < 1)
        return;
    // Real pixels: the boundary belongs to the front columns as a right edge.
    QRect real;
    // Left and right are the same position, so one call tests a boundary both as a left and as a
    // right edge. Canvas and real pixels are 1 to 1 in the LED rows, which is why the canvas
    // result in back holds here too.
    scene.OnPos2Pixel(Area(pos, 0, pos, 10080), real);
    QRect again;
    scene.OnPixel2Pos(real, again);
    QCOMPARE(again.left(), back);
    QCOMPARE(again.right(), back);
}

void TstWallScene::cellTexts()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall, QSize(800, 450), WALL_SCENE_MODE_ALARM_CFG));
    // With no windows on the wall, nothing covers the cells whose fill is sampled below.
    f.SetWnds({});
    // The bind map is keyed by screen number from 1. Screens 1 and 2 are the top row, 400 pixels
    // wide each, so x = 200 and x = 600 below fall into them.
    const CHN_ID online = f.wall.mapBind.at(1).lOutChn;
    const CHN_ID offline = f.wall.mapBind.at(2).lOutChn;
    QVERIFY(SimControl::SetChannelStatus(offline, 3));
    CChannelBean chn;
    QCOMPARE(Svc()->GetChnInfo(online, chn), 0);
    CDeviceBean dev;
    Svc()->DevGetElement(chn.lDevId, dev);
    // A bound, online cell shows the device name and the channel name joined by a colon; the two
    // other texts replace this when the channel is offline or the id is -1.
    QCOMPARE(
        f.scene.GetScreenText(online), QString::fromStdString(dev.strName) + ":" + QString::fromStdString(chn.strName));
    QCOMPARE(f.scene.GetScreenText(offline), QString("Channel Offline"));
    QCOMPARE(f.scene.GetScreenText(-1), QString("Not Bound"));
    // The offline screen is a #374457 box; the online one is not filled.
    f.scene.update();
    const QImage img = f.Shot();
    QCOMPARE(img.pixelColor(600, 50), QColor("#374457"));
    QCOMPARE(img.pixelColor(200, 50), QColor("#1b2738"));
}

void TstWallScene::hintAndShowTypes()
{
    // The hint's box is #233f62 at the top of the content in modes 1 and 2 with roaming.
    for (int mode : {0, 1, 2}) {
        SceneFixture f;
        QVERIFY(f.Load(kSceneDcWall, QSize(800, 450), mode));
        f.SetWnds({});
        const QImage img = f.Shot();
        // Compares two booleans, so mode 0 must show something other than the hint's colour at
        // this point, while modes 1 and 2 must show exactly that colour.
        QCOMPARE(img.pixelColor(400, 2) == QColor("#233f62"), mode != 0);
    }
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall, QSize(800, 450), WALL_SCENE_MODE_ALARM_CFG));
    // The window fills the bottom-right screen, 400 to 800 by 225 to 450 in pixels, so the point
    // (600, 340) sampled later lies well inside it.
    f.SetWnds({SceneWnd(1, Area(10080, 10080, 20160, 20160))});
    WallScreen* w = f.scene.GetScreens().first();
    // The LED view hides the window widgets without removing them, so w stays a valid pointer for
    // the checks below.
    f.scene.SetShowType(WALL_SHOW_LEDS);
    QVERIFY(!w->isVisible());
    QImage img = f.Shot();
    QCOMPARE(img.pixelColor(600, 340), QColor(Qt::black));
    // While the LED dialog runs the area carries its real pixels at the top-left.
    bool written = false;
    // Must be set before OnAddLed, which does not return until its dialog closes. The handler runs
    // during that time, takes the picture, and rejects the dialog so that the call can end.
    OnNextDialog([&](QDialog* dlg) {
        const QImage during = f.Shot();
        // Searches two pixel rows for the text colour instead of testing one point, since where a
        // glyph puts its full-colour pixels depends on the font. One match is enough.
        for (int x = 402; x < 500 && !written; ++x)
            written = during.pixelColor(x, 232) == QColor("#6f7b8c") || during.pixelColor(x, 235) == QColor("#6f7b8c");
        dlg->reject();
    });
    QRect none;
    f.scene.OnAddLed(none);
    QVERIFY(written);
    SimControl::ClearLog();
    // An unknown type is only logged. It must not bring the hidden window back or show any LED
    // pane.
    f.scene.SetShowType(5);
    QVERIFY(SimControl::LogLines().contains("L3 Invalid show type [5]"));
    QVERIFY(!w->isVisible());
    for (WallLedPane* p : f.scene.GetLedPanes())
        QVERIFY(!p->isVisible());
}

void TstWallScene::rightDrag_data()
{
    QTest::addColumn<int>("openMode");
    QTest::addColumn<int>("overlap");
    QTest::addColumn<bool>("unbindSecond");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QRect>("opened"); // null: nothing
    const QString unbound("Window opening is not allowed on areas that are not bound to any decoding channel.");
    // 2 x 2 of 1080p on 900 x 450: content 800 x 450, screens 400 x 225, margin right of 800.
    QTest::newRow("mode 0") << 0 << 1 << false << QPoint(50, 50) << QPoint(150, 150)
                            << QString("Window opening is not supported.") << QRect();
    QTest::newRow("over a window") << 1 << 0 << false << QPoint(50, 300) << QPoint(100, 350)
                                   << QString("Overlapping windows is not supported.") << QRect();
    // The drag ends at x = 500, inside screen 2, whose binding is removed; one unbound screen
    // under the drag is enough to refuse it.
    QTest::newRow("unbound corner") << 1 << 1 << true << QPoint(50, 50) << QPoint(500, 100) << unbound << QRect();
    // x = 400 is exactly the border between screens 1 and 2, and touching it already counts as
    // reaching the unbound screen.
    QTest::newRow("on the unbound edge") << 1 << 1 << true << QPoint(50, 50) << QPoint(400, 100) << unbound << QRect();
    // The same drag as in the unbound corner row, but with screen 2 bound. Open mode 1 gives a
    // single whole screen, the one where the drag began, even though the drag ends in the next
    // one.
    QTest::newRow("one screen") << 1 << 1 << false << QPoint(50, 50) << QPoint(500, 100) << QString()
                                << Area(0, 0, 10080, 10080);
    // The press at x = 850 is outside the 800 pixel content, so the drag is ignored: neither a
    // notice nor a window follows.
    QTest::newRow("from the margin") << 1 << 1 << false << QPoint(850, 50) << QPoint(300, 100) << QString() << QRect();
}

void TstWallScene::rightDrag()
{
    QFETCH(int, openMode);
    QFETCH(int, overlap);
    QFETCH(bool, unbindSecond);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, notice);
    QFETCH(QRect, opened);
    // The capabilities are changed before the login and before the scene is loaded, so that the
    // scene reads the row's open mode and overlap flag.
    QVERIFY(LoadWallSite(m_case->dir, [&](QJsonArray& walls) {
        SetWallCap(walls, 0, {{"openMode", openMode}, {"overlap", overlap}});
        if (unbindSecond) {
            // toObject returns a copy, so the shortened bind map has to be put back into the wall
            // and the wall back into the array; otherwise the removal would be lost.
            QJsonObject wall = walls[0].toObject();
            QJsonObject bind = wall.value("bind").toObject();
            bind.remove("2");
            wall.insert("bind", bind);
            walls[0] = wall;
        }
    }));
    QCOMPARE(m_case->site.Login(), 0);
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    // One window over screen 3 (bottom-left) for the overlap case.
    CVideoWallSceneWndInfo wnd = SceneWnd(-1, Area(0, 10080, 10080, 20160));
    QCOMPARE(Svc()->VideoWallAddSceneWnd(kSceneDcWall, wnd), 0);
    std::list<CBatchTaskResult> others;
    // The scene still holds the list from Load, taken before the window above was added. Deleting
    // everything on that list therefore leaves just the new window on the wall.
    for (const auto& w : f.scene.GetScene().lstWnd) {
        CBatchTaskResult item;
        item.lId = w.nWndId;
        others.push_back(item);
    }
    QCOMPARE(Svc()->VideoWallDelSceneWnd(kSceneDcWall, others), 0);
    CVideoWallScene s;
    // The add and delete went straight to the service, so the scene has to be given the new state
    // explicitly.
    Svc()->VideoWallGetCurScene(kSceneDcWall, 0, s);
    f.scene.SetScene(s);
    QCOMPARE(f.scene.GetScreens().size(), 1);
    // Forgets the add made during setup, so that the count below covers the drag alone.
    SimControl::ClearCalls();
    f.RightDrag(from, to);
    notices.Settle(notice.isEmpty() ? 0 : 1);
    if (notice.isEmpty())
        QVERIFY(notices.texts.isEmpty());
    else
        QCOMPARE(notices.texts.first(), notice);
    const auto adds = SimControl::CallsOf("VideoWallAddSceneWnd");
    QCOMPARE(adds.size(), opened.isNull() ? size_t(0) : size_t(1));
    // Rows that open nothing stop here, because there is no new current window whose record could
    // be checked.
    if (opened.isNull())
        return;
    const CVideoWallSceneWndBean& rec = f.scene.GetCurScreen()->GetWndInfo();
    QCOMPARE(WallRecordArea(rec), opened);
    // In open mode 1 the window is bound to the output channel of the screen it covers.
    QCOMPARE(rec.lBindChn, f.wall.mapBind.at(1).lOutChn);
}

void TstWallScene::openGeometry_data()
{
    QTest::addColumn<WALL_ID>("wall");
    QTest::addColumn<QRect>("drawn");
    QTest::addColumn<bool>("check"); // through the open mode first
    QTest::addColumn<QRect>("opened");
    // DC wall, 1080p, minimum 480 x 240 pixels: 2520 x 2240 wall units.
    QTest::newRow("snaps at 499") << kSceneDcWall << Area(499, 499, 9581, 9581) << false << Area(0, 0, 10080, 10080);
    QTest::newRow("stays at 500") << kSceneDcWall << Area(500, 500, 9580, 9580) << false << Area(500, 500, 9580, 9580);
    QTest::newRow("snaps across screens")
        << kSceneDcWall << Area(10300, 300, 19800, 19900) << false << Area(10080, 0, 20160, 20160);
    // The width of 1000 is below 2520, so the right edge moves to 1000 + 2520 = 3520. The height
    // of 3000 is above 2240 and is kept.
    QTest::newRow("narrow grows right") << kSceneDcWall << Area(1000, 1000, 2000, 4000) << false
                                        << Area(1000, 1000, 3520, 4000);
    // Growing right would end at 19000 + 2520 = 21520, past the wall's 20160. The window ends at
    // the wall edge instead and starts at 20160 - 2520 = 17640.
    QTest::newRow("narrow at right edge")
        << kSceneDcWall << Area(19000, 1000, 20000, 4000) << false << Area(17640, 1000, 20160, 4000);
    // The same rule downwards: 19000 + 2240 would pass 20160, so the top moves up to 20160 - 2240
    // = 17920.
    QTest::newRow("low at bottom edge") << kSceneDcWall << Area(1000, 19000, 4000, 19500) << false
                                        << Area(1000, 17920, 4000, 20160);
    // PZ wall 3 x 3, open mode 2: the drawn corners' screens.
    QTest::newRow("pz screens 1 to 5") << kScenePzWall << Area(3000, 3000, 15000, 15000) << true
                                       << Area(0, 0, 20160, 20160);
    QTest::newRow("pz one screen") << kScenePzWall << Area(12000, 12000, 13000, 13000) << true
                                   << Area(10080, 10080, 20160, 20160);
}

void TstWallScene::openGeometry()
{
    QFETCH(WALL_ID, wall);
    QFETCH(QRect, drawn);
    QFETCH(bool, check);
    QFETCH(QRect, opened);
    QVERIFY(LoadWallSite(m_case->dir, [](QJsonArray& walls) { SetWallCap(walls, 0, {{"minW", 480}, {"minH", 240}}); }));
    QCOMPARE(m_case->site.Login(), 0);
    SceneFixture f;
    QVERIFY(f.Load(wall, QSize(900, 450), WALL_SCENE_MODE_ALARM_CFG));
    f.SetWnds({});
    QRect rc = drawn;
    CHN_ID bind = 0;
    // Only the PZ rows go through the open mode, which sets bind to the decoder's device id rather
    // than to an output channel. The DC rows go straight to OpenWnd, so snapping and minimum size
    // are tested alone.
    if (check) {
        QVERIFY(f.scene.CheckOpenArea(rc, bind));
        QCOMPARE(bind, CHN_ID(f.wall.lDecDevId));
    }
    QVERIFY(f.scene.OpenWnd(rc, bind, false));
    QCOMPARE(WallRecordArea(f.scene.GetCurScreen()->GetWndInfo()), opened);
}

void TstWallScene::newWindowIsCurrentAndStored()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    QList<int> numbers;
    for (WallScreen* w : f.scene.GetScreens())
        numbers << w->GetWndInfo().nWndNo;
    // Finds the lowest unused window number, as the scene is expected to do: with 1 and 3 taken it
    // is 2, not 4.
    int free = 1;
    while (numbers.contains(free))
        ++free;
    QSignalSpy changed(&f.scene, &WallScene::select_changed);
    QRect rc = Area(0, 0, 10080, 10080);
    QVERIFY(f.scene.OpenWnd(rc, 0, true));
    WallScreen* cur = f.scene.GetCurScreen();
    QVERIFY(cur);
    QCOMPARE(cur->GetWndInfo().nWndNo, free);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.scene.GetScreens().last(), cur); // on top
    // Reads the record back from the service, then looks for it in the scene's own list, because a
    // new window has to be in both as well as on the canvas.
    CVideoWallSceneWndBean stored;
    QCOMPARE(Svc()->VideoWallGetSceneWnd(kSceneDcWall, cur->GetWndId(), stored), 0);
    QCOMPARE(WallRecordArea(stored), rc);
    bool inScene = false;
    for (const auto& w : f.scene.GetScene().lstWnd)
        inScene = inScene || w.nWndId == cur->GetWndId();
    QVERIFY(inScene);
}

void TstWallScene::pzLimitCountsPanes()
{
    // A limit equal to the decoder's channel count gives one window per bound screen: 9.
    CVideoWallInfo pz;
    QCOMPARE(Svc()->VideoWallGetWall(kScenePzWall, pz), 0);
    std::list<CChannelBean> chns;
    // The channel count has to be known before the site is written again with that count as its
    // limit.
    Svc()->DevGetChannelList(pz.lDecDevId, 1, 0, chns);
    QVERIFY(!chns.empty());
    const int n = int(chns.size());
    QVERIFY(LoadWallSite(m_case->dir, [n](QJsonArray& walls) { SetWallCap(walls, 1, {{"wndLimit", n}}); }));
    QCOMPARE(m_case->site.Login(), 0);
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall, QSize(900, 450), WALL_SCENE_MODE_ALARM_CFG));
    QCOMPARE(f.scene.GetCap().nWndLimit, 9);
    // The demo's windows: one whole and one split in four.
    QCOMPARE(f.scene.GetSubWndCount(), 5);
    int opened = 0;
    // The five existing sub-windows leave 9 - 5 = 4 free, so of six attempts four succeed and two
    // are refused, each refusal with its own notice.
    for (int i = 0; i < 6; ++i) {
        QRect rc = Area(0, 0, 5000, 5000);
        if (f.scene.OpenWnd(rc, pz.lDecDevId, true))
            ++opened;
    }
    QCOMPARE(opened, 4);
    notices.Settle(2);
    QCOMPARE(notices.texts, QStringList({"No more windows allowed.", "No more windows allowed."}));
    QCOMPARE(notices.types.first(), 1);
}

void TstWallScene::localIdsWithoutCalls()
{
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall, QSize(900, 450), WALL_SCENE_MODE_ALARM_CFG));
    SimControl::ClearCalls();
    QRect a = Area(0, 0, 10080, 10080);
    QRect b = Area(20160, 20160, 30240, 30240);
    QVERIFY(f.scene.OpenWnd(a, 1, true));
    const int first = f.scene.GetCurScreen()->GetWndId();
    QVERIFY(f.scene.OpenWnd(b, 1, true));
    const int second = f.scene.GetCurScreen()->GetWndId();
    // In this mode new windows get ids made up locally, negative and counting down, so they differ
    // from one another without the service being asked. No add or layer call may appear.
    QVERIFY(first < 0);
    QCOMPARE(second, first - 1);
    QVERIFY(SimControl::CallsOf("VideoWallAddSceneWnd").empty());
    QVERIFY(SimControl::CallsOf("VideoWallSetLayer").empty());
}

void TstWallScene::refusedMoveJumpsBack()
{
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall));
    WallScreen* w = f.scene.GetScreens().first();
    const QRect old = WallRecordArea(w->GetWndInfo());
    const QRect oldGeometry = w->geometry();
    // Makes one edit call fail with result 8. The identical move further down is then accepted,
    // which shows that nothing of the refused attempt stays behind.
    SimControl::ForceResult("VideoWallEditSceneWnd", 8, 1);
    // A copy of the record, shifted one screen to the right. The widget's own record must stay as
    // it is until the service accepts the move.
    CVideoWallSceneWndInfo moved = w->GetWndInfo();
    moved.nLeft += 10080;
    moved.nRight += 10080;
    f.scene.MoveWnd(moved, true);
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(WallRecordArea(w->GetWndInfo()), old);
    QCOMPARE(w->geometry(), oldGeometry);
    // Accepted: the widget and the scene take the new area.
    f.scene.MoveWnd(moved, true);
    QCOMPARE(WallRecordArea(w->GetWndInfo()), WallRecordArea(moved));
    QCOMPARE(WallRecordArea(f.scene.GetScene().lstWnd.front()), WallRecordArea(moved));
}

void TstWallScene::openByCoordinates()
{
    // The DC wall opens nothing with the mouse (open mode 0); by coordinates it does.
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall, QSize(800, 450)));
    // The outline is looked up before the dialog opens, as the handler needs it while the dialog
    // is still running.
    auto* outline = f.scene.findChild<WallCustomScreen*>();
    QVERIFY(outline);
    QRect outlineGeometry;
    bool outlineShown = false;
    OnNextDialog([&](QDialog* dlg) {
        dlg->findChild<QLineEdit*>("edit_X")->setText("1920");
        dlg->findChild<QLineEdit*>("edit_Y")->setText("0");
        dlg->findChild<QLineEdit*>("edit_Width")->setText("960");
        dlg->findChild<QLineEdit*>("edit_Height")->setText("1080");
        // Both values are only stored here and checked after the call returns: the outline is
        // hidden again by then, and a failing QVERIFY in the lambda would leave just the lambda,
        // with the dialog still open.
        outlineShown = outline->isVisible();
        outlineGeometry = outline->geometry();
        dlg->findChild<QPushButton*>("btnOk")->click();
    });
    f.scene.OpenWndByCoord();
    QVERIFY(outlineShown);
    // 3840 real pixels on 800: 1920 at 400, 960 wide is 200.
    QCOMPARE(outlineGeometry, QRect(400, 0, 200, 225));
    QVERIFY(!outline->isVisible());
    // 1920 real pixels are one screen, 10080 units. The right edge at 1920 + 960 = 2880 pixels is
    // 2880 * 10080 / 1920 = 15120.
    QCOMPARE(WallRecordArea(f.scene.GetCurScreen()->GetWndInfo()), Area(10080, 0, 15120, 10080));
}

void TstWallScene::layers()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall, QSize(800, 450), WALL_SCENE_MODE_ALARM_CFG));
    // Out-of-range layers are renumbered from 1024 in layer order.
    f.SetWnds({SceneWnd(1, Area(0, 0, 10080, 10080), 3000), SceneWnd(2, Area(5000, 5000, 15000, 15000), 5)});
    QCOMPARE(f.scene.FindScreen(2)->GetWndInfo().nLayer, 1024);
    QCOMPARE(f.scene.FindScreen(1)->GetWndInfo().nLayer, 1025);
    // The widget list runs from the lowest layer to the highest: first() is the bottom window and
    // last() the top one.
    QCOMPARE(f.scene.GetScreens().first(), f.scene.FindScreen(2));
    f.scene.OnScreenToTop(f.scene.FindScreen(2));
    QCOMPARE(f.scene.FindScreen(2)->GetWndInfo().nLayer, 1026);
    QCOMPARE(f.scene.GetScreens().last(), f.scene.FindScreen(2));
    // An empty scene starts at 11.
    f.SetWnds({});
    QCOMPARE(f.scene.GetNextLayer(), 11);
    // On top needs an overlap; the top window stays; next layer 13 gives 13, then 14.
    f.SetWnds({SceneWnd(1, Area(0, 0, 10080, 10080), 11), SceneWnd(2, Area(5000, 5000, 15000, 15000), 12),
        SceneWnd(3, Area(15120, 15120, 20160, 20160), 10)});
    QCOMPARE(f.scene.GetNextLayer(), 13);
    // Window 3 starts at 15120 and window 2 ends at 15000, so nothing overlaps window 3 and its
    // layer stays at 10.
    f.scene.OnScreenToTop(f.scene.FindScreen(3));
    QCOMPARE(f.scene.FindScreen(3)->GetWndInfo().nLayer, 10);
    f.scene.OnScreenToTop(f.scene.FindScreen(2));
    QCOMPARE(f.scene.FindScreen(2)->GetWndInfo().nLayer, 12);
    // Window 1 is partly covered by window 2, so it takes the next layer, 13, and the counter
    // moves on to 14.
    f.scene.OnScreenToTop(f.scene.FindScreen(1));
    QCOMPARE(f.scene.FindScreen(1)->GetWndInfo().nLayer, 13);
    QCOMPARE(f.scene.GetNextLayer(), 14);
    // To the bottom below the lowest (10): 9, so all are renumbered from 1024.
    f.scene.OnScreenToBottom(f.scene.FindScreen(2));
    QCOMPARE(f.scene.GetScreens().first(), f.scene.FindScreen(2));
    QCOMPARE(f.scene.FindScreen(2)->GetWndInfo().nLayer, 1024);
    QCOMPARE(f.scene.FindScreen(3)->GetWndInfo().nLayer, 1025);
    QCOMPARE(f.scene.FindScreen(1)->GetWndInfo().nLayer, 1026);

    // Without the roaming flag nothing moves.
    QVERIFY(LoadWallSite(m_case->dir, [](QJsonArray& walls) { SetWallCap(walls, 0, {{"roaming", 0}}); }));
    QCOMPARE(m_case->site.Login(), 0);
    SceneFixture still;
    QVERIFY(still.Load(kSceneDcWall, QSize(800, 450), WALL_SCENE_MODE_ALARM_CFG));
    // The two windows overlap, so with roaming both calls below would change a layer; only the
    // missing flag keeps 11 and 12.
    still.SetWnds({SceneWnd(1, Area(0, 0, 10080, 10080), 11), SceneWnd(2, Area(5000, 5000, 15000, 15000), 12)});
    still.scene.OnScreenToTop(still.scene.FindScreen(1));
    still.scene.OnScreenToBottom(still.scene.FindScreen(2));
    QCOMPARE(still.scene.FindScreen(1)->GetWndInfo().nLayer, 11);
    QCOMPARE(still.scene.FindScreen(2)->GetWndInfo().nLayer, 12);
}

void TstWallScene::closing()
{
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    const int count = f.scene.GetScreens().size();
    // One window is closed on its own and at least one more must remain for the close-all step.
    QVERIFY(count >= 2);
    WallScreen* w = f.scene.GetScreens().first();
    // Makes w the current window, so that closing it later also has to clear the selection.
    f.scene.OnScreenSelected(w, false);
    // Refused: every window stays.
    SimControl::ForceResult("VideoWallDelSceneWnd", 8, 1);
    f.scene.OnScreenClosed(w);
    notices.Settle(1);
    QCOMPARE(f.scene.GetScreens().size(), count);
    QCOMPARE(f.scene.GetCurScreen(), w);
    // Closing the current window clears it and says so.
    QSignalSpy changed(&f.scene, &WallScene::select_changed);
    // The id is copied and the widget watched through a QPointer, because w must not be used once
    // the widget is deleted.
    const int id = w->GetWndId();
    QPointer<WallScreen> gone(w);
    f.scene.OnScreenClosed(w);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!f.scene.GetCurScreen());
    QCOMPARE(f.scene.GetScreens().size(), count - 1);
    // The window leaves the scene's list at once, but its widget is deleted later, so the test
    // waits with the event loop running until the QPointer becomes null.
    QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), kServiceWaitMs);
    CVideoWallSceneWndBean rec;
    QVERIFY(Svc()->VideoWallGetSceneWnd(kSceneDcWall, id, rec) != 0);
    // Close all, then close all on an empty wall: nothing, not even the signal.
    f.scene.CloseAllWnds();
    QVERIFY(f.scene.GetScreens().isEmpty());
    // Drops what the first close-all may have recorded, so the two checks below see only the call
    // on the empty wall.
    changed.clear();
    SimControl::ClearCalls();
    f.scene.CloseAllWnds();
    QCOMPARE(changed.count(), 0);
    QVERIFY(SimControl::CallsOf("VideoWallDelSceneWnd").empty());
}

void TstWallScene::closeAllKeepsRefusedItem()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    QVERIFY(f.scene.GetScreens().size() >= 2);
    // Another client removed one window: the library refuses that item of the batch.
    WallScreen* stale = f.scene.GetScreens().first();
    const int staleId = stale->GetWndId();
    // The record is gone from the service, but the scene still shows the widget, so the close-all
    // batch contains one id the service no longer knows.
    QVERIFY(SimControl::ChangeByOtherClient(kSceneDcWall, 1, stale->GetWndInfo()) >= 0);
    SimControl::ClearLog();
    f.scene.CloseAllWnds();
    // Results are handled item by item: accepted windows disappear, while the refused one keeps
    // its widget and is logged with its id and error code.
    QCOMPARE(f.scene.GetScreens().size(), 1);
    QCOMPARE(f.scene.GetScreens().first()->GetWndId(), staleId);
    QVERIFY(SimControl::LogLines().contains(
        QString("L3 Del wall screen [%1] failed (ret: %2)").arg(staleId).arg(int(SVC_ERR_NOT_FOUND))));
    // On the service nothing is left: one window was removed by the other client and the rest by
    // the batch.
    std::list<CVideoWallSceneWndBean> left;
    Svc()->VideoWallGetSceneWndList(kSceneDcWall, left);
    QVERIFY(left.empty());
}

void TstWallScene::zeroSizesDivideNothing()
{
    // A small-pitch wall whose pixel sizes are all 0, with a minimum window size.
    WallScene scene(false);
    scene.SetMode(WALL_SCENE_MODE_ALARM_CFG);
    CVideoWallInfo wall;
    wall.nLedPitch = 1;
    CKVJCapability cap;
    // A minimum size makes the scene convert 480 x 240 pixels into wall units, which would divide
    // by the wall's zero pixel size.
    cap.nMinWndW = 480;
    cap.nMinWndH = 240;
    scene.resize(400, 300);
    scene.SetWallInfo(wall, cap);
    QCOMPARE(scene.GetRealWidth(), 0);
    CVideoWallScene s;
    s.lstWnd.push_back(SceneWnd(1, Area(0, 0, 5000, 5000)));
    scene.SetScene(s);
    // Without a real size there is no scale for the minimum, so the widget gets none.
    QCOMPARE(scene.GetScreens().first()->minimumSize(), QSize(0, 0));
    QRect rc = Area(100, 100, 200, 200);
    scene.EnsureMinSize(rc);
    // The area is only 100 units wide and high, yet it stays unchanged, because no minimum in wall
    // units can be worked out.
    QCOMPARE(rc, Area(100, 100, 200, 200));
    // Set to -1 so that the 0.0 below proves the call wrote its result.
    double size = -1;
    scene.OnCalRealPointSize(LED_FONT_SIZE_96, size);
    QCOMPARE(size, 0.0);
}

HALVERN_TEST_MAIN(TstWallScene)
#include "tst_wall_scene.moc"
} // namespace tst_wall_scene
