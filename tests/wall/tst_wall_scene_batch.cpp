// The wall canvas's batch commands on the stand-in: batch play over windows in number
// order, the live right, start and stop all decoding, renumbering by position, one task
// at a time and a canvas destroyed while its task runs.
#include <QSignalSpy>
#include <QtTest>

#include "client_codes.h"
#include "notices.h"
#include "scene_fixture.h"
#include "svc_devices.h"
#include "svc_result_codes.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "wall_pane.h"

namespace tst_wall_scene_batch {

namespace {

// Runs the canvas's batch commands against a simulated service and compares what the canvas shows
// with the service's records and the calls that reached it. A test typically prepares the site,
// loads a wall through SceneFixture, clears the call log, gives a command and lets WaitTask() pump
// events until the task is over. PaneChn() reads the canvas side, SimSub() the service side, and
// several tests check both because a refused or failed command can leave them different. The order
// matters: channels are picked before their rights are altered, and the log is cleared after
// loading so that only the command's calls count.
QRect Area(int l, int t, int r, int b)
{
    // Built from two corner points, so right() and bottom() return r and b unchanged; width()
    // would be r - l + 1.
    return QRect(QPoint(l, t), QPoint(r, b));
}

// The first count online video channels that may play live.
QList<CHN_ID> LiveChannels(int count)
{
    // Both loops stop once count is reached. A site with fewer matching channels gives a shorter
    // list, so a caller that indexes into it relies on the site having enough.
    QList<CHN_ID> out;
    for (int dev = 1; dev <= 24 && out.size() < count; ++dev) {
        for (int n = 1; n <= 16 && out.size() < count; ++n) {
            CChannelBean chn;
            if (Svc()->GetChnInfo(MakeChnId(dev, n), chn) == 0 && chn.nKind == CHN_TYPE_VIDEO && chn.nStatus == 0
                && (chn.uRights & 1))
                out << chn.lId;
        }
    }
    return out;
}

// Gives -1 when the window or the pane does not exist, so a check for "no channel" must accept
// every value up to 0, as batchPlay() does.
CHN_ID PaneChn(WallScene& scene, int wnd, int sub)
{
    WallScreen* p = scene.FindScreen(wnd);
    WallPane* pane = p ? p->GetPanes().value(sub) : nullptr;
    return pane ? pane->GetSubWndInfo().lChnId : -1;
}

// Processes events while waiting, which lets queued results reach the canvas. It returns true at
// once when no task runs, so it does not prove that a command started one; false means the time
// ran out.
bool WaitTask(WallScene& scene)
{
    return QTest::qWaitFor([&scene] { return !scene.IsTaskRunning(); }, kServiceWaitMs);
}

} // namespace

class TstWallSceneBatch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void batchPlay_data();
    void batchPlay();
    void batchPlayWithoutLiveRight();
    void startAll();
    void stopAllShowsLastFailure();
    void renumber_data();
    void renumber();
    void secondCommandDiscarded();
    void canvasGoneDuringTask();
    void wallPatrol();

private:
    std::unique_ptr<SceneSite> m_case;
};

void TstWallSceneBatch::init()
{
    m_case.reset(new SceneSite);
    QVERIFY(m_case->Start());
    SimControl::SetCallLogging(true);
}

void TstWallSceneBatch::cleanup()
{
    // Destroys the site before the next init(). Left to init() alone, the new SceneSite would be
    // constructed while the old one still existed, because reset() deletes the old object only
    // after its argument has been evaluated.
    m_case.reset();
}

void TstWallSceneBatch::batchPlay_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("thisWindow");
    // Per window (numbers 1 to 4) and sub-window: the index of the channel it gets, -1 none.
    QTest::addColumn<QList<int>>("expected");
    // Window 1: 1 pane; 2 and 3: 4 panes; 4: 1 pane. Start: window 2, sub-window 1.
    QTest::newRow("fills on") << 7 << false << QList<int>{-1, -1, 0, 1, 2, 3, 4, 5, 6, -1};
    // From window 2, sub-window 1 there are 3 + 4 + 1 = 8 places, so of ten channels the indexes 8
    // and 9 go nowhere.
    QTest::newRow("surplus dropped") << 10 << false << QList<int>{-1, -1, 0, 1, 2, 3, 4, 5, 6, 7};
    // Only sub-windows 1 to 3 of window 2 remain, so indexes 3 and 4 are dropped instead of moving
    // on to window 3.
    QTest::newRow("this window") << 5 << true << QList<int>{-1, -1, 0, 1, 2, -1, -1, -1, -1, -1};
}

void TstWallSceneBatch::batchPlay()
{
    QFETCH(int, count);
    QFETCH(bool, thisWindow);
    QFETCH(QList<int>, expected);
    // Window 2 split in four; window 3's live sub-windows stopped first, window 4 without
    // its sequence.
    CVideoWallSceneWndInfo wnd2;
    // The split is made on the service before the fixture loads, so the canvas reads window 2 with
    // four panes from the start.
    wnd2.nWndId = 2;
    wnd2.nLayout = VIDEO_LAYOUT_3;
    SetWallRecordArea(wnd2, Area(0, 10080, 10080, 20160));
    QCOMPARE(SimControl::ChangeByOtherClient(kSceneDcWall, 2, wnd2), 2LL);
    Svc()->VideoWallStopSeqDisplay(kSceneDcWall, 4, RESOURCE_WINDOW);
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    const QList<CHN_ID> chns = LiveChannels(count);
    QCOMPARE(chns.size(), count);
    // Loading and the preparation above make calls too; the count at the end must hold only those
    // of the batch.
    SimControl::ClearCalls();
    QList<CHN_ID> list = chns;
    f.scene.OnBatchPlay(f.scene.FindScreen(2), 1, list, kStreamAuto, thisWindow);
    QVERIFY(WaitTask(f.scene));
    // The same order as the columns of "expected": window number first, then sub-window.
    const QList<QPair<int, int>> subs{{1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 0}};
    // Window 3's live sub-windows 0 and 1 of the demo site.
    const QList<CHN_ID> before3{4294967297LL, 8589934593LL};
    int sent = 0;
    for (int i = 0; i < subs.size(); ++i) {
        const CHN_ID got = PaneChn(f.scene, subs[i].first, subs[i].second);
        if (expected[i] >= 0) {
            QCOMPARE(got, chns[expected[i]]);
            // Counts the places that should be filled, which is 7, 8 and 3 for the three rows, to
            // compare with the number of play calls.
            ++sent;
        } else if (subs[i].first == 3 && subs[i].second < 2) {
            // Reached only in the "this window" row: window 3 lies outside the batch, so its two
            // live channels must still be there.
            QCOMPARE(got, before3[subs[i].second]);
        } else {
            QVERIFY(got <= 0);
        }
    }
    QCOMPARE(int(SimControl::CallsOf("VideoWallRealPlay").size()), sent);
    // The service's record is checked here and the canvas's own copy two lines on; either could be
    // right without the other.
    QCOMPARE(SimSub(kSceneDcWall, 2, 1).lChnId, chns[0]);
    QCOMPARE(SimSub(kSceneDcWall, 2, 1).nState, int(WALL_SUBWND_LIVE));
    QCOMPARE(f.scene.FindScreen(2)->GetPanes()[1]->GetSubWndInfo().nState, int(WALL_SUBWND_LIVE));
}

void TstWallSceneBatch::batchPlayWithoutLiveRight()
{
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall));
    const QList<CHN_ID> chns = LiveChannels(3);
    // The value 2 leaves bit 0 clear, the bit LiveChannels() asks for. Set any earlier, it would
    // make LiveChannels() skip this channel and the test would have nothing to refuse.
    SimControl::SetChannelRights(chns[1], 2);
    SimControl::ClearCalls();
    SimControl::ClearLog();
    QList<CHN_ID> list = chns;
    WallScreen* quad = f.scene.FindScreen(2);
    f.scene.OnBatchPlay(quad, 0, list, 0, true);
    QVERIFY(WaitTask(f.scene));
    // Three channels but two calls: the refusal is decided on the client, before the service is
    // asked.
    QCOMPARE(int(SimControl::CallsOf("VideoWallRealPlay").size()), 2);
    WallPane* refused = quad->GetPanes()[1];
    QCOMPARE(refused->GetStatusCode(), 2026);
    // The pane keeps the refused channel together with its status code, while the service's
    // record, checked below, never gets it.
    QCOMPARE(refused->GetSubWndInfo().lChnId, chns[1]);
    QVERIFY(SimControl::LogLines().contains(QString("L2 Chn [%1] no live privilege").arg(chns[1])));
    QCOMPARE(SimSub(kScenePzWall, 2, 0).lChnId, chns[0]);
    QCOMPARE(SimSub(kScenePzWall, 2, 2).lChnId, chns[2]);
    QVERIFY(SimSub(kScenePzWall, 2, 1).lChnId != chns[1]);
    // A refusal in the middle does not end the batch; the sub-window after it plays normally.
    QCOMPARE(quad->GetPanes()[2]->GetStatusCode(), 0);
}

void TstWallSceneBatch::startAll()
{
    // The demo DC wall's sub-windows with a channel are all live: nothing starts.
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    SimControl::ClearCalls();
    f.scene.StartAllDecoding();
    // Checked without waiting: with nothing to start, no task may be created at all.
    QVERIFY(!f.scene.IsTaskRunning());
    QVERIFY(SimControl::CallsOf("VideoWallRealPlay").empty());

    // Stopped sub-windows with a channel start again with their own stream; one without
    // the right is not sent and says why.
    CVideoWallSceneWndBean quad = SceneWnd(3, Area(10080, 10080, 20160, 20160), 10, VIDEO_LAYOUT_3);
    const QList<CHN_ID> chns = LiveChannels(2);
    for (int i = 0; i < 4; ++i) {
        CVideoWallSceneSubWndInfo sub;
        sub.nSubId = i;
        // Sub-windows 0 and 1 get a channel, 2 and 3 get 0, which counts as none and must be
        // passed over.
        sub.lChnId = i < 2 ? chns[i] : 0;
        sub.nStream = 1;
        // Sub-window 1 is in playback rather than idle, so the check of its status code also shows
        // that any state but live makes StartAllDecoding() consider it.
        sub.nState = i == 1 ? WALL_SUBWND_PLAYBACK : WALL_SUBWND_IDLE;
        quad.mapSub[i] = sub;
    }
    f.SetWnds({quad});
    SimControl::SetChannelRights(chns[1], 0);
    SimControl::ClearCalls();
    f.scene.StartAllDecoding();
    QVERIFY(WaitTask(f.scene));
    // Of four sub-windows only number 0 is sent: 1 lacks the right, 2 and 3 have no channel.
    QCOMPARE(int(SimControl::CallsOf("VideoWallRealPlay").size()), 1);
    QCOMPARE(SimSub(kSceneDcWall, 3, 0).nState, int(WALL_SUBWND_LIVE));
    QCOMPARE(SimSub(kSceneDcWall, 3, 0).lChnId, chns[0]);
    QCOMPARE(f.scene.FindScreen(3)->GetPanes()[1]->GetStatusCode(), 2026);
}

void TstWallSceneBatch::stopAllShowsLastFailure()
{
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    // Window 3's two plays fail, then window 4's sequence stop (highest layer, last).
    SimControl::ForceResult("VideoWallStopPlay", SVC_ERR_NOT_FOUND, 2);
    SimControl::ForceResult("VideoWallStopSeqDisplay", SVC_ERR_TIMEOUT, 1);
    f.scene.StopAllDecoding();
    QVERIFY(WaitTask(f.scene));
    notices.Settle(1);
    // Three calls fail but one notice appears, carrying the code of the last failure; the two
    // earlier codes are not shown.
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_TIMEOUT)});
    // A failed stop must not mark the pane idle, because the service is still playing there.
    QCOMPARE(f.scene.FindScreen(3)->GetPanes()[0]->GetSubWndInfo().nState, int(WALL_SUBWND_LIVE));

    // Without failures every play stops and no notice follows.
    notices.texts.clear();
    // The forced results were limited to two and one calls and the first run used them up, so this
    // run meets no failure.
    f.scene.StopAllDecoding();
    QVERIFY(WaitTask(f.scene));
    QCOMPARE(f.scene.FindScreen(3)->GetPanes()[0]->GetSubWndInfo().nState, int(WALL_SUBWND_IDLE));
    QCOMPARE(SimSub(kSceneDcWall, 3, 1).nState, int(WALL_SUBWND_IDLE));
    QVERIFY(SimSub(kSceneDcWall, 4, 0).nState == WALL_SUBWND_IDLE);
    notices.Settle(0);
    QVERIFY(notices.texts.isEmpty());

    // Locally the sequence window drops its sequence and nothing is called.
    SceneFixture local;
    QVERIFY(local.Load(kSceneDcWall, QSize(900, 450), WALL_SCENE_MODE_ALARM_CFG));
    CVideoWallSceneWndBean seq = SceneWnd(-1, Area(0, 0, 10080, 10080));
    seq.lSeqId = 1;
    local.SetWnds({seq});
    SimControl::ClearCalls();
    local.scene.StopAllDecoding();
    // In this mode the change is made directly on the canvas, so there is no task to wait for and
    // the result can be read at once.
    QVERIFY(!local.scene.IsTaskRunning());
    QCOMPARE(local.scene.GetScreens().first()->GetWndInfo().lSeqId, 0LL);
    QVERIFY(SimControl::CallsOf("VideoWallStopSeqDisplay").empty());
}

void TstWallSceneBatch::renumber_data()
{
    QTest::addColumn<QList<QRect>>("areas"); // in the windows' present number order
    QTest::addColumn<QList<int>>("numbers"); // the new numbers, same order
    QTest::addColumn<int>("sent");
    QTest::newRow("same top, left to right")
        << QList<QRect>{Area(10080, 0, 20160, 10080), Area(0, 0, 10080, 10080)} << QList<int>{2, 1} << 2;
    // The top edge is compared exactly and comes before the left edge: top 0 beats top 1 although
    // that window lies much further right.
    QTest::newRow("one unit higher first")
        << QList<QRect>{Area(0, 1, 10080, 10080), Area(20160, 0, 30240, 10080)} << QList<int>{2, 1} << 2;
    QTest::newRow("already ordered") << QList<QRect>{Area(0, 0, 10080, 10080), Area(0, 10080, 10080, 20160)}
                                     << QList<int>{1, 2} << 0;
    // Windows 2 and 3 have the same area, so they keep their order and become 1 and 2, while the
    // lower window 1 becomes 3. All three numbers change, hence three calls.
    QTest::newRow("equal keys keep order")
        << QList<QRect>{Area(0, 10080, 10080, 20160), Area(0, 0, 10080, 10080), Area(0, 0, 10080, 10080)}
        << QList<int>{3, 1, 2} << 3;
}

void TstWallSceneBatch::renumber()
{
    QFETCH(QList<QRect>, areas);
    QFETCH(QList<int>, numbers);
    QFETCH(int, sent);
    // The PZ wall with only these windows, numbered 1, 2, ...
    std::list<CBatchTaskResult> old{CBatchTaskResult(1, 0), CBatchTaskResult(2, 0)};
    QCOMPARE(Svc()->VideoWallDelSceneWnd(kScenePzWall, old), 0);
    QList<int> ids;
    for (int i = 0; i < areas.size(); ++i) {
        CVideoWallSceneWndInfo w;
        w.nWndNo = i + 1;
        SetWallRecordArea(w, areas[i]);
        // The service hands out the id, which need not equal the number, so the checks below look
        // windows up by id and compare nWndNo.
        ids << int(SimControl::ChangeByOtherClient(kScenePzWall, 0, w));
        QVERIFY(ids.last() > 0);
    }
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall));
    QCOMPARE(f.scene.GetScreens().size(), areas.size());
    SimControl::ClearCalls();
    f.scene.SortWndByPos();
    QVERIFY(WaitTask(f.scene));
    // Only windows whose number changes are sent; the already ordered row expects none.
    QCOMPARE(int(SimControl::CallsOf("VideoWallEditSceneWnd").size()), sent);
    for (int i = 0; i < ids.size(); ++i) {
        QCOMPARE(f.scene.FindScreen(ids[i])->GetWndInfo().nWndNo, numbers[i]);
        CVideoWallSceneWndBean rec;
        Svc()->VideoWallGetSceneWnd(kScenePzWall, ids[i], rec);
        QCOMPARE(rec.nWndNo, numbers[i]);
    }

    // A DC wall is left alone.
    SceneFixture dc;
    QVERIFY(dc.Load(kSceneDcWall));
    // Window 1 lies below window 2, so sorting by position would swap their numbers if it applied
    // to this wall.
    dc.SetWnds({SceneWnd(1, Area(0, 10080, 10080, 20160)), SceneWnd(2, Area(0, 0, 10080, 10080))});
    SimControl::ClearCalls();
    dc.scene.SortWndByPos();
    QVERIFY(!dc.scene.IsTaskRunning());
    QCOMPARE(dc.scene.FindScreen(1)->GetWndInfo().nWndNo, 1);
}

void TstWallSceneBatch::secondCommandDiscarded()
{
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall));
    const QList<CHN_ID> chns = LiveChannels(2);
    // Keeps the first play busy long enough for the second command to arrive while the task is
    // still running.
    SimControl::SetLatency("VideoWallRealPlay", 300);
    SimControl::ClearCalls();
    QList<CHN_ID> first{chns[0]};
    QList<CHN_ID> second{chns[1]};
    WallScreen* quad = f.scene.FindScreen(2);
    f.scene.OnBatchPlay(quad, 0, first, 0, true);
    QVERIFY(f.scene.IsTaskRunning());
    f.scene.OnBatchPlay(quad, 1, second, 0, true);
    QVERIFY(WaitTask(f.scene));
    SimControl::SetLatency("VideoWallRealPlay", 0);
    // One call shows that the second command was dropped, not queued to run after the first.
    QCOMPARE(int(SimControl::CallsOf("VideoWallRealPlay").size()), 1);
    QCOMPARE(quad->GetPanes()[0]->GetSubWndInfo().lChnId, chns[0]);
    QVERIFY(quad->GetPanes()[1]->GetSubWndInfo().lChnId != chns[1]);
}

void TstWallSceneBatch::canvasGoneDuringTask()
{
    // The sanitized build shows a leak of the results that never reached the canvas.
    const QList<CHN_ID> chns = LiveChannels(4);
    SimControl::SetLatency("VideoWallRealPlay", 100);
    {
        SceneFixture f;
        QVERIFY(f.Load(kScenePzWall));
        QList<CHN_ID> list = chns;
        f.scene.OnBatchPlay(f.scene.FindScreen(2), 0, list, 0, true);
        QVERIFY(f.scene.IsTaskRunning());
        // Waits for the first call so that the scope ends in the middle of the work and not before
        // it begins.
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::CallsOf("VideoWallRealPlay").size() >= 1, kServiceWaitMs);
    }
    // The canvas waited for its task to end before it went.
    QCOMPARE(int(SimControl::CallsOf("VideoWallRealPlay").size()), 4);
    SimControl::SetLatency("VideoWallRealPlay", 0);
    QCOMPARE(SimSub(kScenePzWall, 2, 3).lChnId, chns[3]);
    // Objects released with deleteLater() are freed only when this event is delivered; without it
    // they could be reported as leaks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstWallSceneBatch::wallPatrol()
{
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall));
    SimControl::ClearCalls();
    // The patrol commands call the service directly, so their calls can be checked without
    // WaitTask().
    QVERIFY(f.scene.StartWallPatrol(1));
    const auto starts = SimControl::CallsOf("VideoWallStartSeqDisplay");
    QCOMPARE(int(starts.size()), 1);
    QVERIFY(QString::fromStdString(starts.front().args).contains("1001"));
    SimControl::ForceResult("VideoWallStopSeqDisplay", SVC_ERR_NOT_FOUND, 1);
    // A failed stop is reported twice, by the return value and by a notice with the service's
    // error text.
    QVERIFY(!f.scene.StopWallPatrol());
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_NOT_FOUND)});

    // The local copy of the alarm-linkage configuration reaches no library.
    SceneFixture local;
    QVERIFY(local.Load(kScenePzWall, QSize(900, 450), WALL_SCENE_MODE_ALARM_CFG));
    SimControl::ClearCalls();
    // The local commands must still report success, although the log shows that none of them
    // called the service.
    QVERIFY(local.scene.SetWallPatrolStatus(true));
    QVERIFY(local.scene.StartWallPatrol(1));
    local.scene.PauseWallPatrol(true);
    QVERIFY(local.scene.StopWallPatrol());
    QVERIFY(SimControl::CallsOf("VideoWallSetGroupPatrolStatus").empty());
    QVERIFY(SimControl::CallsOf("VideoWallStartSeqDisplay").empty());
    QVERIFY(SimControl::CallsOf("VideoWallPauseSeqDisplay").empty());
    QVERIFY(SimControl::CallsOf("VideoWallStopSeqDisplay").empty());
}

// The slots are found through the meta-object, and with Q_OBJECT in a .cpp file that code comes
// from the .moc include below, which has to follow the class.
HALVERN_TEST_MAIN(TstWallSceneBatch)
#include "tst_wall_scene_batch.moc"
} // namespace tst_wall_scene_batch
