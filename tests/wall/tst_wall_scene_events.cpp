// The wall canvas's scene loading and library change events, maximising, the PZ layout
// check, locking all windows and drops on the canvas, on the stand-in.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include "client_codes.h"
#include "notices.h"
#include "scene_fixture.h"
#include "svc_common_util.h"
#include "svc_devices.h"
#include "svc_result_codes.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "wall_led_pane.h"
#include "wall_pane.h"

namespace tst_wall_scene_events {

namespace {

QRect Area(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r, b));
}

CVideoWallSceneWndInfo OtherWnd(const QRect& area, int layer = 10, int layout = 0)
{
    CVideoWallSceneWndInfo w;
    w.nLayer = layer;
    w.nLayout = layout;
    SetWallRecordArea(w, area);
    return w;
}

QRect WndArea(const WallScreen* p)
{
    const CVideoWallSceneWndBean& w = p->GetWndInfo();
    return Area(w.nLeft, w.nTop, w.nRight, w.nBottom);
}

// The first online channel of the demo site of that kind.
CHN_ID OnlineChannel(int kind)
{
    for (int dev = 1; dev <= 24; ++dev) {
        for (int n = 1; n <= 16; ++n) {
            CChannelBean chn;
            chn.nKind = kind;
            if (Svc()->GetChnInfo(MakeChnId(dev, n), chn) == 0 && chn.nKind == kind && chn.nStatus == 0)
                return chn.lId;
        }
    }
    return -1;
}

QMimeData* SceneDrag(int type, int nodeType, const QVariant& id)
{
    auto* data = new QMimeData;
    data->setProperty("type", type);
    data->setProperty("lNodeType", nodeType);
    data->setProperty("id", id);
    return data;
}

// Sends enter and, when accepted, the drop; true when the canvas accepted the drag.
bool DropOn(WallScene& scene, QPoint at, QMimeData* data)
{
    std::unique_ptr<QMimeData> owned(data);
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene, &drop);
    return true;
}

} // namespace

class TstWallSceneEvents : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadCurScene();
    void windowEvents();
    void eventListsOfTwoWalls();
    void manyItemsOneRead();
    void nextLayer_data();
    void nextLayer();
    void ledEvents();
    void maximise();
    void maximiseLocally();
    void layoutCheck_data();
    void layoutCheck();
    void lockAll();
    void dropChannel();
    void dropRefusedAndOthers();

private:
    std::unique_ptr<SceneSite> m_case;
};

void TstWallSceneEvents::init()
{
    m_case.reset(new SceneSite);
    QVERIFY(m_case->Start());
    SimControl::SetCallLogging(true);
}

void TstWallSceneEvents::cleanup()
{
    m_case.reset();
}

void TstWallSceneEvents::loadCurScene()
{
    CVideoWallInfo wall;
    CKVJCapability cap;
    QCOMPARE(Svc()->VideoWallGetWall(kSceneDcWall, wall), 0);
    QCOMPARE(Svc()->VideoWallGetCap(wall, cap), 0);
    WallScene scene(true);
    scene.resize(900, 450);
    scene.SetWallInfo(wall, cap);
    scene.LoadCurScene();
    QCOMPARE(scene.GetScreens().size(), 4);
    QCOMPARE(scene.GetLedPanes().size(), 2);

    // A failed read leaves the canvas as it was and logs the code.
    SimControl::ForceResult("VideoWallGetCurScene", SVC_ERR_NOT_FOUND, 1);
    SimControl::ClearLog();
    scene.LoadCurScene();
    QCOMPARE(scene.GetScreens().size(), 4);
    QVERIFY(SimControl::LogLines().contains(
        QString("L4 Failed to get current scene of wall %1, code %2").arg(kSceneDcWall).arg(int(SVC_ERR_NOT_FOUND))));

    // Without the load flag, and in mode 2, nothing is read.
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    f.SetWnds({});
    SimControl::ClearCalls();
    f.scene.LoadCurScene();
    WallScene local(true);
    local.SetWallInfo(wall, cap);
    local.SetMode(WALL_SCENE_MODE_ALARM_CFG);
    local.LoadCurScene();
    QVERIFY(SimControl::CallsOf("VideoWallGetCurScene").empty());
    QVERIFY(f.scene.GetScreens().isEmpty());
    QVERIFY(local.GetScreens().isEmpty());
}

void TstWallSceneEvents::windowEvents()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    const int added = int(SimControl::ChangeByOtherClient(kSceneDcWall, 0, OtherWnd(Area(0, 0, 5040, 5040))));
    QVERIFY(added > 0);
    QVERIFY(f.scene.ApplyWndEvents({{added, kSceneDcWall}}, 0));
    WallScreen* p = f.scene.FindScreen(added);
    QVERIFY(p);
    QVERIFY(f.scene.GetCurScreen() != p);
    QCOMPARE(int(f.scene.GetScene().lstWnd.size()), 5);
    // Already shown: nothing, false.
    QVERIFY(!f.scene.ApplyWndEvents({{added, kSceneDcWall}}, 0));
    QCOMPARE(f.scene.GetScreens().size(), 5);

    // Moved by the other client; a failed read first keeps the old place.
    CVideoWallSceneWndInfo moved = OtherWnd(Area(10080, 0, 15120, 5040));
    moved.nWndId = added;
    QCOMPARE(SimControl::ChangeByOtherClient(kSceneDcWall, 2, moved), qlonglong(added));
    SimControl::ForceResult("VideoWallGetSceneWndList", SVC_ERR_NOT_FOUND, 1);
    SimControl::ClearLog();
    QVERIFY(!f.scene.ApplyWndEvents({{added, 0}}, 2));
    QCOMPARE(WndArea(p), Area(0, 0, 5040, 5040));
    QVERIFY(SimControl::LogLines().contains(QString("L4 Failed to get wnd %1").arg(added)));
    const QRect before = p->geometry();
    QVERIFY(f.scene.ApplyWndEvents({{added, 0}}, 2));
    QCOMPARE(WndArea(p), Area(10080, 0, 15120, 5040));
    QVERIFY(p->geometry() != before);
    QCOMPARE(p->geometry().left(), f.scene.GetContentWidth() / 2);

    // Closed: gone, and the current window is cleared without a selection signal.
    p->SetSelected(true);
    f.scene.OnScreenSelected(p, false);
    QCOMPARE(f.scene.GetCurScreen(), p);
    QCOMPARE(SimControl::ChangeByOtherClient(kSceneDcWall, 1, moved), qlonglong(added));
    QSignalSpy selected(&f.scene, &WallScene::select_changed);
    QVERIFY(f.scene.ApplyWndEvents({{added, kSceneDcWall}}, 1));
    QVERIFY(!f.scene.FindScreen(added));
    QVERIFY(!f.scene.GetCurScreen());
    QCOMPARE(selected.count(), 0);
    QCOMPARE(int(f.scene.GetScene().lstWnd.size()), 4);
    // Deleted or modified when not shown, or an unknown op: false.
    QVERIFY(!f.scene.ApplyWndEvents({{added, kSceneDcWall}}, 1));
    QVERIFY(!f.scene.ApplyWndEvents({{added, kSceneDcWall}}, 2));
    QVERIFY(!f.scene.ApplyWndEvents({{1, kSceneDcWall}}, 7));

    // A failed read of an added window logs and adds nothing.
    const int second = int(SimControl::ChangeByOtherClient(kSceneDcWall, 0, OtherWnd(Area(0, 0, 5040, 5040))));
    SimControl::ForceResult("VideoWallGetSceneWndList", SVC_ERR_NOT_FOUND, 1);
    SimControl::ClearLog();
    QVERIFY(!f.scene.ApplyWndEvents({{second, kSceneDcWall}}, 0));
    QVERIFY(!f.scene.FindScreen(second));
    QVERIFY(SimControl::LogLines().contains(QString("L4 Failed to add wnd %1").arg(second)));
}

void TstWallSceneEvents::eventListsOfTwoWalls()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    const int a = int(SimControl::ChangeByOtherClient(kSceneDcWall, 0, OtherWnd(Area(0, 0, 5040, 5040))));
    const int b = int(SimControl::ChangeByOtherClient(kSceneDcWall, 0, OtherWnd(Area(0, 0, 5040, 5040))));
    // An item of the PZ wall with the same id as a shown window is skipped; true when any
    // item changed the canvas.
    QVERIFY(f.scene.ApplyWndEvents({{a, kSceneDcWall}, {1, kScenePzWall}}, 0));
    QVERIFY(f.scene.FindScreen(a));
    QVERIFY(f.scene.ApplyWndEvents({{b, kSceneDcWall}, {a, kSceneDcWall}}, 0));
    QVERIFY(f.scene.FindScreen(b));
    QVERIFY(!f.scene.ApplyWndEvents({{b, kSceneDcWall}, {a, kSceneDcWall}}, 0));
    QVERIFY(!f.scene.ApplyWndEvents({{b, kScenePzWall}}, 1));
    QVERIFY(f.scene.FindScreen(b));

    // LEDs: true when any item changed something.
    CVideoWallLEDBean led;
    SetWallRecordArea(led, Area(0, 5040, 10080, 7560));
    led.strText = "Gate";
    const COMMON_ID added = SimControl::ChangeByOtherClient(kSceneDcWall, 0, led);
    QVERIFY(added > 0);
    QVERIFY(f.scene.ApplyLedEvents({{added, kSceneDcWall}, {1, kSceneDcWall}}, 0));
    QCOMPARE(f.scene.GetLedPanes().size(), 3);
    QVERIFY(!f.scene.ApplyLedEvents({{2, kScenePzWall}}, 1));
    QCOMPARE(f.scene.GetLedPanes().size(), 3);
}

// A change of many items costs one read of the wall and one log line, whatever it holds;
// ids outside a window's int, or not positive, are no window.
void TstWallSceneEvents::manyItemsOneRead()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    const int shown = f.scene.GetScreens().size();
    const int first = f.scene.GetScreens().first()->GetWndId();
    const int added = int(SimControl::ChangeByOtherClient(kSceneDcWall, 0, OtherWnd(Area(0, 0, 5040, 5040))));
    const int wrapped = int(SimControl::ChangeByOtherClient(kSceneDcWall, 0, OtherWnd(Area(0, 0, 5040, 5040))));
    WallChangeList items(174762, {999, kSceneDcWall});
    items.push_back({added, kSceneDcWall});
    items.push_back({(1LL << 32) + wrapped, kSceneDcWall});
    SimControl::ClearCalls();
    SimControl::ClearLog();
    QVERIFY(f.scene.ApplyWndEvents(items, 0));
    QCOMPARE(f.scene.GetScreens().size(), shown + 1);
    QVERIFY(f.scene.FindScreen(added));
    QVERIFY(!f.scene.FindScreen(wrapped));
    QCOMPARE(int(SimControl::CallsOf("VideoWallGetSceneWndList").size()), 1);
    QVERIFY(SimControl::CallsOf("VideoWallGetSceneWnd").empty());
    QCOMPARE(SimControl::LogLines().filter(QStringLiteral("wnd")), QStringList{"L4 Failed to add wnd 999"});

    // 262,144 items of every shown window, modified: one read.
    WallChangeList every;
    for (int i = 0; i < 262144; ++i)
        every.push_back({f.scene.GetScreens().at(i % f.scene.GetScreens().size())->GetWndId(), kSceneDcWall});
    SimControl::ClearCalls();
    QVERIFY(f.scene.ApplyWndEvents(every, 2));
    QCOMPARE(int(SimControl::CallsOf("VideoWallGetSceneWndList").size()), 1);

    // Distinct windows missing: one line names the first and counts the others.
    SimControl::ClearLog();
    QVERIFY(!f.scene.ApplyWndEvents({{997, kSceneDcWall}, {998, 0}, {999, kSceneDcWall}}, 0));
    QCOMPARE(SimControl::LogLines().filter(QStringLiteral("wnd")), QStringList{"L4 Failed to add wnd 997 and 2 more"});

    // A window's id past int, 0 or negative deletes nothing, however it wraps.
    QVERIFY(!f.scene.ApplyWndEvents(
        {{(1LL << 32) + first, kSceneDcWall}, {0, kSceneDcWall}, {first - (1LL << 32), kSceneDcWall}}, 1));
    QVERIFY(f.scene.FindScreen(first));

    // LEDs: one read for the change; an LED id past int is an LED.
    CVideoWallLEDBean led;
    SetWallRecordArea(led, Area(0, 5040, 10080, 7560));
    led.strText = "Gate";
    const COMMON_ID ledId = SimControl::ChangeByOtherClient(kSceneDcWall, 0, led);
    WallChangeList leds(262144, {ledId, kSceneDcWall});
    leds.push_back({ledId + (1LL << 32), kSceneDcWall});
    SimControl::ClearCalls();
    QVERIFY(f.scene.ApplyLedEvents(leds, 0));
    QCOMPARE(int(SimControl::CallsOf("VideoWallGetLEDList").size()), 1);
    QCOMPARE(f.scene.GetLedPanes().size(), 3);
}

void TstWallSceneEvents::nextLayer_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("next");
    QTest::newRow("above") << 40 << 41;
    QTest::newRow("equal") << 30 << 30;
}

void TstWallSceneEvents::nextLayer()
{
    QFETCH(int, layer);
    QFETCH(int, next);
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    f.SetWnds({SceneWnd(1, Area(0, 0, 10080, 10080), 29)});
    QCOMPARE(f.scene.GetNextLayer(), 30);
    const int id = int(SimControl::ChangeByOtherClient(kSceneDcWall, 0, OtherWnd(Area(0, 0, 5040, 5040), layer)));
    QVERIFY(f.scene.ApplyWndEvents({{id, kSceneDcWall}}, 0));
    QCOMPARE(f.scene.FindScreen(id)->GetWndInfo().nLayer, layer);
    QCOMPARE(f.scene.GetNextLayer(), next);
    QCOMPARE(f.scene.GetScreens().last(), f.scene.FindScreen(id));
}

void TstWallSceneEvents::ledEvents()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    CVideoWallLEDBean led;
    SetWallRecordArea(led, Area(0, 5040, 10080, 7560));
    led.strText = "Gate";
    const COMMON_ID id = SimControl::ChangeByOtherClient(kSceneDcWall, 0, led);
    QVERIFY(f.scene.ApplyLedEvents({{id, 0}}, 0));
    QCOMPARE(f.scene.GetLedPanes().size(), 3);
    // Edited elsewhere: the box and the record follow; a failed read changes nothing.
    led.lLedId = id;
    led.strText = "Yard";
    QCOMPARE(SimControl::ChangeByOtherClient(kSceneDcWall, 2, led), qlonglong(id));
    SimControl::ForceResult("VideoWallGetLEDList", SVC_ERR_NOT_FOUND, 1);
    SimControl::ClearLog();
    QVERIFY(!f.scene.ApplyLedEvents({{id, kSceneDcWall}}, 2));
    QVERIFY(SimControl::LogLines().contains(QString("L4 Failed to get wall %1 led").arg(kSceneDcWall)));
    auto text = [&f, id] {
        for (const CVideoWallLEDBean& l : f.scene.GetScene().lstLed)
            if (l.lLedId == id)
                return l.strText;
        return std::string();
    };
    QCOMPARE(text(), std::string("Gate"));
    QVERIFY(f.scene.ApplyLedEvents({{id, kSceneDcWall}}, 2));
    QCOMPARE(text(), std::string("Yard"));
    // Added again while shown: false; deleted: gone.
    QVERIFY(!f.scene.ApplyLedEvents({{id, kSceneDcWall}}, 0));
    QCOMPARE(SimControl::ChangeByOtherClient(kSceneDcWall, 1, led), qlonglong(id));
    QVERIFY(f.scene.ApplyLedEvents({{id, kSceneDcWall}}, 1));
    QCOMPARE(f.scene.GetLedPanes().size(), 2);
    QVERIFY(!f.scene.ApplyLedEvents({{id, kSceneDcWall}}, 2));
}

void TstWallSceneEvents::maximise()
{
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall));
    WallScreen* split = f.scene.FindScreen(2);
    QVERIFY(split);
    QCOMPARE(split->GetLayout(), int(VIDEO_LAYOUT_3));
    QVERIFY(!split->GetSelPane());
    SimControl::ClearCalls();
    f.scene.MaxWnd(split);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please select a window."});
    QCOMPARE(notices.types, QList<int>{0});
    QVERIFY(SimControl::CallsOf("VideoWallMaxSubWnd").empty());
    QVERIFY(SimControl::CallsOf("VideoWallMaxWnd").empty());

    // With a selected sub-window: that sub-window is maximised, and back.
    split->SetSelected(true);
    f.scene.MaxWnd(split);
    QCOMPARE(int(SimControl::CallsOf("VideoWallMaxSubWnd").size()), 1);
    QVERIFY(split->IsMaximised());
    f.scene.MaxWnd(split);
    QVERIFY(!split->IsMaximised());

    // During a sequence display the window cannot be maximised, whole or in part.
    split->StartSeqDisplay(1);
    QVERIFY(split->IsSeqDisplay());
    SimControl::ClearCalls();
    notices.texts.clear();
    f.scene.MaxWnd(split);
    notices.Settle(0);
    QVERIFY(notices.texts.isEmpty());
    QVERIFY(!split->IsMaximised());
    QVERIFY(SimControl::CallsOf("VideoWallMaxSubWnd").empty());
    QVERIFY(SimControl::CallsOf("VideoWallMaxWnd").empty());

    // An unsplit window spans the screens under its corners; a failure changes nothing.
    WallScreen* single = f.scene.FindScreen(1);
    f.scene.MaxWnd(single);
    QVERIFY(single->IsMaximised());
    QCOMPARE(int(SimControl::CallsOf("VideoWallMaxWnd").size()), 1);
    f.scene.MaxWnd(single);
    QVERIFY(!single->IsMaximised());
    SimControl::ForceResult("VideoWallMaxWnd", SVC_ERR_NOT_FOUND, 1);
    notices.texts.clear();
    f.scene.MaxWnd(single);
    notices.Settle(1);
    QVERIFY(!single->IsMaximised());
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_NOT_FOUND)});

    SimControl::ClearCalls();
    f.scene.MaxWnd(nullptr);
    QVERIFY(SimControl::CallsOf("VideoWallMaxWnd").empty());
}

void TstWallSceneEvents::maximiseLocally()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall, QSize(900, 450), WALL_SCENE_MODE_ALARM_CFG));
    f.SetWnds({SceneWnd(-1, Area(2000, 3000, 12000, 9000))});
    WallScreen* p = f.scene.GetScreens().first();
    SimControl::ClearCalls();
    f.scene.MaxWnd(p);
    QCOMPARE(WndArea(p), Area(0, 0, 20160, 10080));
    QVERIFY(!p->IsMaximised());
    f.scene.MaxWnd(p);
    QCOMPARE(WndArea(p), Area(0, 0, 20160, 10080));
    QVERIFY(SimControl::CallsOf("VideoWallMaxWnd").empty());
}

void TstWallSceneEvents::layoutCheck_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<bool>("passes");
    // 15 sub-windows in use: limit >= 15 + wanted - current.
    QTest::newRow("1 to 4 over 16") << int(kScenePzWall) << 16 << int(VIDEO_LAYOUT_0) << int(VIDEO_LAYOUT_3) << false;
    QTest::newRow("4 to 1 at 16") << int(kScenePzWall) << 16 << int(VIDEO_LAYOUT_3) << int(VIDEO_LAYOUT_0) << true;
    QTest::newRow("1 to 4 at 18") << int(kScenePzWall) << 18 << int(VIDEO_LAYOUT_0) << int(VIDEO_LAYOUT_3) << true;
    QTest::newRow("1 to 4 at 17") << int(kScenePzWall) << 17 << int(VIDEO_LAYOUT_0) << int(VIDEO_LAYOUT_3) << false;
    QTest::newRow("DC wall") << int(kSceneDcWall) << 1 << int(VIDEO_LAYOUT_0) << int(VIDEO_LAYOUT_20) << true;
}

void TstWallSceneEvents::layoutCheck()
{
    QFETCH(int, wall);
    QFETCH(int, limit);
    QFETCH(int, current);
    QFETCH(int, wanted);
    QFETCH(bool, passes);
    Notices notices;
    QTemporaryDir dir;
    QVERIFY(LoadWallSite(dir, [limit](QJsonArray& walls) {
        SetWallCap(walls, 0, {{"wndLimit", limit}});
        SetWallCap(walls, 1, {{"wndLimit", limit}});
    }));
    SceneFixture f;
    QVERIFY(f.Load(WALL_ID(wall)));
    // 15 sub-windows in use with the window under test.
    const int used = CCommonUtil::GetWndCountByViewLayout(current);
    QList<CVideoWallSceneWndBean> wnds{SceneWnd(-1, Area(0, 0, 10080, 10080), 10, current)};
    for (int i = 0; i < 15 - used; ++i)
        wnds << SceneWnd(-2 - i, Area(10080, 0, 20160, 10080));
    f.SetWnds(wnds);
    QCOMPARE(f.scene.GetSubWndCount(), 15);
    QCOMPARE(f.scene.CheckLayoutWndCount(f.scene.FindScreen(-1), wanted), passes);
    notices.Settle(passes ? 0 : 1);
    QCOMPARE(notices.texts, passes ? QStringList() : QStringList{"No more windows allowed."});
    if (wall == kScenePzWall && !passes) {
        QVERIFY(!f.scene.CheckLayoutWndCount(nullptr, wanted));
    }
}

void TstWallSceneEvents::lockAll()
{
    // The card wall forbids moving windows: every window counts as fixed.
    SceneFixture f;
    QVERIFY(f.Load(3));
    QVERIFY(f.scene.GetScreens().size() >= 2);
    QSignalSpy selected(&f.scene, &WallScene::select_changed);
    SimControl::ClearCalls();
    f.scene.LockAllWnds();
    QVERIFY(SimControl::CallsOf("VideoWallSetLocked").empty());
    QCOMPARE(selected.count(), 1);
    f.scene.UnlockAllWnds();
    QCOMPARE(selected.count(), 2);
    QCOMPARE(int(SimControl::CallsOf("VideoWallSetLocked").size()), f.scene.GetScreens().size());

    // On the DC wall Lock All locks the open windows only; Unlock All frees the locked.
    SceneFixture dc;
    QVERIFY(dc.Load(kSceneDcWall));
    dc.scene.LockAllWnds();
    for (WallScreen* p : dc.scene.GetScreens())
        QVERIFY(p->IsLocked());
    dc.scene.UnlockAllWnds();
    for (WallScreen* p : dc.scene.GetScreens())
        QVERIFY(!p->IsLocked());
}

void TstWallSceneEvents::dropChannel()
{
    const CHN_ID chn = OnlineChannel(CHN_TYPE_VIDEO);
    QVERIFY(chn > 0);
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall));
    // Middle screen of the 3 x 3 wall.
    const QPoint at(f.scene.GetContentWidth() / 2, f.scene.GetContentHeight() / 2);
    SimControl::ClearCalls();
    QVERIFY(DropOn(f.scene, at, SceneDrag(1002, 8, qlonglong(chn))));
    QCOMPARE(f.scene.GetScreens().size(), 3);
    WallScreen* p = f.scene.GetCurScreen();
    QVERIFY(p);
    QCOMPARE(WndArea(p), Area(10080, 10080, 20160, 20160));
    QCOMPARE(p->GetSelPane(), p->GetPanes().first());
    QTRY_VERIFY_WITH_TIMEOUT(SimSub(kScenePzWall, p->GetWndId(), 0).nState == WALL_SUBWND_LIVE, kServiceWaitMs);
    QCOMPARE(SimSub(kScenePzWall, p->GetWndId(), 0).lChnId, chn);
    QTRY_VERIFY_WITH_TIMEOUT(!p->GetSelPane()->IsTaskRunning(), kServiceWaitMs);
    const auto plays = SimControl::CallsOf("VideoWallRealPlay");
    QCOMPARE(int(plays.size()), 1);
    QVERIFY(QString::fromStdString(plays.front().args).contains(QString::number(chn)));
}

void TstWallSceneEvents::dropRefusedAndOthers()
{
    Notices notices;
    // Screen 2 of the DC wall bound to nothing.
    QTemporaryDir dir;
    QVERIFY(LoadWallSite(dir, [](QJsonArray& walls) {
        QJsonObject wall = walls[0].toObject();
        QJsonObject bind = wall.value("bind").toObject();
        bind.remove("2");
        wall.insert("bind", bind);
        wall.insert("windows", QJsonArray());
        walls[0] = wall;
    }));
    // Loading a site ends the session: the channels' rights come with a new one.
    QCOMPARE(m_case->site.Login(), 0);
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    QVERIFY(f.scene.GetScreens().isEmpty());
    const int cw = f.scene.GetContentWidth();
    const int ch = f.scene.GetContentHeight();
    SimControl::ClearCalls();
    // Checked channels of a tree and other node kinds are refused.
    QVERIFY(!DropOn(f.scene, QPoint(10, 10), SceneDrag(1004, 8, qlonglong(1))));
    QVERIFY(!DropOn(f.scene, QPoint(10, 10), SceneDrag(1002, 2, qlonglong(1))));
    // The margin right of the content opens nothing.
    QVERIFY(f.scene.width() > cw + 5);
    QVERIFY(DropOn(f.scene, QPoint(cw + 5, 10), SceneDrag(1002, 8, qlonglong(1))));
    // The unbound screen.
    QVERIFY(DropOn(f.scene, QPoint(cw * 3 / 4, ch / 4), SceneDrag(1002, 8, qlonglong(1))));
    notices.Settle(1);
    QCOMPARE(notices.texts,
        QStringList{"Window opening is not allowed on areas that are not bound to any decoding channel."});
    QVERIFY(f.scene.GetScreens().isEmpty());
    QVERIFY(SimControl::CallsOf("VideoWallAddSceneWnd").empty());

    // A sequence starts its display on the new window; a signal source plays as kind 8.
    QVERIFY(DropOn(f.scene, QPoint(cw / 4, ch / 4), SceneDrag(1002, 0x4000, qlonglong(1))));
    QCOMPARE(f.scene.GetScreens().size(), 1);
    const auto seq = SimControl::CallsOf("VideoWallStartSeqDisplay");
    QCOMPARE(int(seq.size()), 1);
    QVERIFY(f.scene.GetCurScreen()->IsSeqDisplay());

    // A signal source opens a window too and goes to its first sub-window.
    const CHN_ID source = OnlineChannel(CHN_TYPE_SIGNAL_SOURCE);
    QVERIFY(source > 0);
    QVERIFY(DropOn(f.scene, QPoint(cw / 4, ch * 3 / 4), SceneDrag(1002, 0x80000, qlonglong(source))));
    WallScreen* p = f.scene.GetCurScreen();
    QCOMPARE(f.scene.GetScreens().size(), 2);
    QCOMPARE(p->GetSelPane(), p->GetPanes().first());
    QTRY_VERIFY_WITH_TIMEOUT(!p->GetSelPane()->IsTaskRunning(), kServiceWaitMs);
    QCOMPARE(int(SimControl::CallsOf("VideoWallRealPlay").size()), 1);
    const CVideoWallSceneSubWndInfo shown = SimSub(kSceneDcWall, p->GetWndId(), 0);
    QCOMPARE(shown.lChnId, source);
    QCOMPARE(shown.nChnKind, int(CHN_TYPE_SIGNAL_SOURCE));
    QCOMPARE(shown.nState, int(WALL_SUBWND_LIVE));
}

HALVERN_TEST_MAIN(TstWallSceneEvents)
#include "tst_wall_scene_events.moc"
} // namespace tst_wall_scene_events
