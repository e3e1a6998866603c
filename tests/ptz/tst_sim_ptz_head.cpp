// The simulated PTZ heads: moves that hold until their stop code, switches, presets
// that keep the head's position, patrol routes with their events, the recorded patrol.
#include <QtTest>
#include <mutex>
#include <vector>

#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_ptz_head {

namespace {
// Exercises the simulated PTZ heads through the service interface and checks the outcome both in
// the result codes and in the head state that SimControl exposes. Each test creates its own
// TestSite, so positions, presets and routes start from the demo data. Patrol tests also attach an
// observer that records the group's events, and they flush or wait before counting, because events
// can arrive after the call that caused them. The channels below differ in what they support,
// which decides whether a call succeeds or which refusal it gives.
const CHN_ID kDome = MakeChnId(1, 1);       // PTZ camera, demo routes, no recorded patrol
const CHN_ID kRecorder = MakeChnId(1, 2);   // PTZ camera with a recorded patrol
const CHN_ID kFixed = MakeChnId(4, 1);      // no PTZ
const CHN_ID kUnknown = MakeChnId(98, 1);

// Patrol events (group 16) with their channel, in arrival order.
class PatrolEvents : public IObserver<CEventBean>
{
public:
    // The observer is attached for exactly the life of this object. Tests declare it after the
    // TestSite, so it is destroyed first and detaches while the site still exists.
    PatrolEvents() { CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Ptz::kGroup); }
    ~PatrolEvents() override { CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Ptz::kGroup); }
    void Update(CEventBean* event) override
    {
        // The lock allows events to be delivered on another thread while the test reads the list.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back({event->nType, event->w1});
    }
    // Returns a copy, so the caller can walk or compare it without holding the lock while new
    // events are appended.
    std::vector<std::pair<int, long long>> Seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    int Count(int type)
    {
        int n = 0;
        // Seen() takes the lock itself. Locking here as well would deadlock, since std::mutex is
        // not recursive.
        for (const auto& e : Seen())
            n += e.first == type ? 1 : 0;
        return n;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<int, long long>> m_seen;
};

std::vector<int> RouteNumbers(CHN_ID chn)
{
    std::list<CCruiseBean> routes;
    std::vector<int> out;
    // A failed read returns the single number -99, which no expected list contains, so the
    // comparison in the test fails visibly.
    if (CServiceManager::GetInstance()->PtzGetCruiseList(chn, routes) != 0)
        return {-99};
    for (const CCruiseBean& r : routes)
        out.push_back(r.nNumber);
    return out;
}

CCruiseStatus Status(CHN_ID chn)
{
    // The result code is dropped here; refusals() checks it for channels that turn the call down.
    CCruiseStatus status;
    CServiceManager::GetInstance()->GetCruiseStatus(chn, status);
    return status;
}
}  // namespace

class TstSimPtzHead : public QObject
{
    Q_OBJECT
private slots:
    void moveHoldsUntilItsStopCode_data();
    void moveHoldsUntilItsStopCode();
    void switchesKeepTheirState();
    void refusals_data();
    void refusals();
    void presetsKeepAndRecallThePosition();
    void speedIsStoredAndCarriedInTheRecord();
    void startStopAndEndByItself();
    void recordedPatrolBecomesRouteZero();
    void resetForgetsHeadsAndGpuDrawing();
};

void TstSimPtzHead::moveHoldsUntilItsStopCode_data()
{
    // Each row names a move, the code that ends it, the axis to watch and the direction in which
    // that axis must change. The diagonal move is judged by its pan part alone.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("stop");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<int>("sign");
    QTest::newRow("right") << int(PTZ_CMD_RIGHT) << int(PTZ_CMD_STOP) << "pan" << 1;
    QTest::newRow("left") << int(PTZ_CMD_LEFT) << int(PTZ_CMD_STOP) << "pan" << -1;
    QTest::newRow("up") << int(PTZ_CMD_UP) << int(PTZ_CMD_STOP) << "tilt" << 1;
    QTest::newRow("right-down") << int(PTZ_CMD_RIGHT_DOWN) << int(PTZ_CMD_STOP) << "pan" << 1;
    QTest::newRow("zoom in") << int(PTZ_CMD_ZOOM_IN) << int(PTZ_CMD_ZOOM_STOP) << "zoom" << 1;
    QTest::newRow("focus minus") << int(PTZ_CMD_FOCUS_MINUS) << int(PTZ_CMD_FOCUS_STOP) << "focus" << -1;
}

void TstSimPtzHead::moveHoldsUntilItsStopCode()
{
    QFETCH(int, command);
    QFETCH(int, stop);
    QFETCH(QString, axis);
    QFETCH(int, sign);
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    // Reads the watched axis as a number that can be compared across the wrap. A pan of 350 is
    // returned as -10, so a left move that begins at 0 appears as a decrease and not as a jump
    // upwards.
    auto value = [&] {
        const SimControl::PtzHead h = SimControl::PtzHeadOf(kDome);
        const double v = axis == "pan" ? h.pan : axis == "tilt" ? h.tilt : axis == "zoom" ? h.zoom : h.focus;
        // Pan wraps at 360: a left move starts by wrapping below 0.
        return axis == "pan" && v > 180 ? v - 360 : v;
    };
    // Start away from the ends of every axis.
    QCOMPARE(svc->PtzGotoPreset(kDome, 2), 0);
    QCOMPARE(svc->PtzSetCommand(kDome, PTZ_CMD_ZOOM_IN), 0);
    // Zooming in past 4 leaves room below, so a head at its lower zoom limit cannot hide a change.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::PtzHeadOf(kDome).zoom > 4, kServiceWaitMs);
    QCOMPARE(svc->PtzSetCommand(kDome, PTZ_CMD_ZOOM_STOP), 0);
    const double start = value();

    QCOMPARE(svc->PtzSetCommand(kDome, command), 0);
    QVERIFY(SimControl::PtzHeadOf(kDome).moving);
    // Multiplying by the sign makes one test serve both directions: a left move from 10 to 8 gives
    // (8 - 10) * -1 = 2, which is greater than 1.
    QTRY_VERIFY_WITH_TIMEOUT((value() - start) * sign > 1, kServiceWaitMs);
    // Another axis's stop code leaves the move running.
    const int otherStop = stop == PTZ_CMD_STOP ? PTZ_CMD_ZOOM_STOP : PTZ_CMD_STOP;
    QCOMPARE(svc->PtzSetCommand(kDome, otherStop), 0);
    QVERIFY(SimControl::PtzHeadOf(kDome).moving);
    QCOMPARE(svc->PtzSetCommand(kDome, stop), 0);
    QVERIFY(!SimControl::PtzHeadOf(kDome).moving);
    const double stopped = value();
    // The axis is read again after 100 ms; a head that still moved would have left the stopped
    // value.
    QTest::qWait(100);
    QCOMPARE(value(), stopped);
}

void TstSimPtzHead::switchesKeepTheirState()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int on[] = {PTZ_CMD_WIPER_ON, PTZ_CMD_LIGHT_ON, PTZ_CMD_HEATER_ON, PTZ_CMD_IR_ON, PTZ_CMD_SNOW_ON};
    int expected = 0;
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(svc->PtzSetCommand(kDome, on[i]), 0);
        // Each switch owns one bit in the order of the array: wiper 1, light 2, heater 4, IR 8,
        // snow 16. The sum grows to 0x1F, and turning the light off removes 2, which leaves 0x1D.
        expected |= 1 << i;
        QCOMPARE(SimControl::PtzHeadOf(kDome).aux, expected);
    }
    QCOMPARE(svc->PtzSetCommand(kDome, PTZ_CMD_LIGHT_OFF), 0);
    QCOMPARE(SimControl::PtzHeadOf(kDome).aux, 0x1D);
    // Switching off a light that is already off succeeds and leaves the other bits as they were.
    QCOMPARE(svc->PtzSetCommand(kDome, PTZ_CMD_LIGHT_OFF), 0);
    QCOMPARE(SimControl::PtzHeadOf(kDome).aux, 0x1D);
    // An unknown action of a switch changes nothing.
    QCOMPARE(svc->PtzSetCommand(kDome, 0x0B03), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(SimControl::PtzHeadOf(kDome).aux, 0x1D);
    // Switches of one head are not another's.
    QCOMPARE(SimControl::PtzHeadOf(kRecorder).aux, 0);
}

void TstSimPtzHead::refusals_data()
{
    QTest::addColumn<qlonglong>("chn");
    QTest::addColumn<int>("result");
    QTest::newRow("fixed camera") << qlonglong(kFixed) << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("unknown") << qlonglong(kUnknown) << int(SVC_ERR_NOT_FOUND);
}

void TstSimPtzHead::refusals()
{
    QFETCH(qlonglong, chn);
    QFETCH(int, result);
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    // The list starts with one entry so that the size check below shows a refused read neither
    // clears nor fills the caller's list.
    std::list<CCruiseBean> routes{CCruiseBean(7, "kept")};
    CCruiseStatus status;
    CTrackCruiseBean track;
    QCOMPARE(svc->PtzSetCommand(chn, PTZ_CMD_UP), result);
    QCOMPARE(svc->PtzSetSpeed(chn, 3), result);
    QCOMPARE(svc->PtzGetCruiseList(chn, routes), result);
    QCOMPARE(int(routes.size()), 1);
    QCOMPARE(svc->PtzStartCruise(chn, 1), result);
    QCOMPARE(svc->GetCruiseStatus(chn, status), result);
    QCOMPARE(svc->PtzRecordCruiseTrackRec(chn, track), result);
    QCOMPARE(svc->PtzDelPreset(chn, 1), result);
}

void TstSimPtzHead::presetsKeepAndRecallThePosition()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CResourceBean> presets;
    QCOMPARE(svc->PtzGetPresetList(kDome, presets), 0);
    QCOMPARE(int(presets.size()), 5);
    QCOMPARE(presets.front().strName, std::string("Gate"));

    QCOMPARE(svc->PtzSetCommand(kDome, PTZ_CMD_RIGHT_UP), 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::PtzHeadOf(kDome).pan > 5, kServiceWaitMs);
    QCOMPARE(svc->PtzSetCommand(kDome, PTZ_CMD_STOP), 0);
    // The snapshot is taken after the stop code, so it is the same position that PtzSetPreset
    // stores next.
    const SimControl::PtzHead stored = SimControl::PtzHeadOf(kDome);
    // Number 5 is already used by a demo preset, so this replaces it and adds none: deleting 5
    // later leaves four presets, the last being number 4.
    CResourceBean hall(5, "Hall");
    QCOMPARE(svc->PtzSetPreset(kDome, hall), 0);

    QCOMPARE(svc->PtzGotoPreset(kDome, 1), 0);
    // The head must really have left the stored position, or recalling preset 5 would prove
    // nothing.
    QVERIFY(qAbs(SimControl::PtzHeadOf(kDome).pan - stored.pan) > 1);
    QCOMPARE(svc->PtzGotoPreset(kDome, 5), 0);
    QCOMPARE(SimControl::PtzHeadOf(kDome).pan, stored.pan);
    QCOMPARE(SimControl::PtzHeadOf(kDome).tilt, stored.tilt);

    QCOMPARE(svc->PtzDelPreset(kDome, 5), 0);
    QCOMPARE(svc->PtzDelPreset(kDome, 5), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc->PtzGetPresetList(kDome, presets), 0);
    QCOMPARE(int(presets.size()), 4);
    QCOMPARE(presets.back().lNumber, 4LL);
}

void TstSimPtzHead::speedIsStoredAndCarriedInTheRecord()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    CChannelBean chn;
    QCOMPARE(svc->GetChnInfo(kDome, chn), 0);
    QCOMPARE(chn.nPtzSpeed, 5);
    QCOMPARE(chn.nRecordCruise, 0);
    QCOMPARE(svc->PtzSetSpeed(kDome, 8), 0);
    // Values outside the range, 10 above and 0 below, are refused, and the next read must still
    // return the accepted 8.
    QCOMPARE(svc->PtzSetSpeed(kDome, 10), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc->PtzSetSpeed(kDome, 0), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc->GetChnInfo(kDome, chn), 0);
    QCOMPARE(chn.nPtzSpeed, 8);
    // SimControl writes the record directly and accepts 12, which PtzSetSpeed would refuse. The
    // channel record hands such a value on unchanged.
    SimControl::SetPtzSpeed(kDome, 12);
    QCOMPARE(svc->GetChnInfo(kDome, chn), 0);
    QCOMPARE(chn.nPtzSpeed, 12);
    QCOMPARE(svc->GetChnInfo(kRecorder, chn), 0);
    QCOMPARE(chn.nRecordCruise, 1);
}

void TstSimPtzHead::startStopAndEndByItself()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    PatrolEvents events;
    QCOMPARE(RouteNumbers(kDome), (std::vector<int>{1, 2, 3}));
    QCOMPARE(RouteNumbers(kRecorder), (std::vector<int>{0, 1, 2, 3}));

    QCOMPARE(svc->PtzStartCruise(kDome, 4), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc->PtzStartCruise(kDome, 2), 0);
    CCruiseStatus status = Status(kDome);
    QCOMPARE(status.nRunning, 1);
    QCOMPARE(status.nCurrent, 2);
    QCOMPARE(status.nRecording, 0);
    CIpcCruiseStatus ipc;
    QCOMPARE(svc->PtzGetCruiseStatus(kDome, ipc), 0);
    QCOMPARE(ipc.nRunning, 1);
    // Stopping a route that does not run changes nothing.
    QCOMPARE(svc->PtzStopCruise(kDome, 1), 0);
    QCOMPARE(Status(kDome).nRunning, 1);
    QCOMPARE(svc->PtzStopCruise(kDome, 2), 0);
    QCOMPARE(Status(kDome).nRunning, 0);
    // Pending events must be delivered before the exact sequence is compared.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    using Seen = std::vector<std::pair<int, long long>>;
    // One start and one stop are expected; the request to stop route 1 while route 2 ran must not
    // have added an event.
    QCOMPARE(events.Seen(), (Seen{{75, kDome}, {76, kDome}}));

    // A started patrol ends by itself.
    SimControl::SetPatrolDuration(1);
    QCOMPARE(svc->PtzStartCruise(kDome, 3), 0);
    // The first stop event came from the explicit stop above, so the second can only come from the
    // patrol running out.
    QTRY_COMPARE_WITH_TIMEOUT(events.Count(76), 2, kServiceWaitMs);
    QCOMPARE(Status(kDome).nRunning, 0);
    // The route number stays at 3 after the end, so nCurrent alone does not tell that a patrol is
    // running; nRunning does.
    QCOMPARE(Status(kDome).nCurrent, 3);

    // Deleting a running route stops it first.
    SimControl::SetPatrolDuration(600);
    QCOMPARE(svc->PtzStartCruise(kDome, 1), 0);
    QCOMPARE(svc->PtzDelCruise(kDome, 1), 0);
    QCOMPARE(Status(kDome).nRunning, 0);
    QCOMPARE(RouteNumbers(kDome), (std::vector<int>{2, 3}));
    QCOMPARE(svc->PtzDelCruise(kDome, 1), int(SVC_ERR_NOT_FOUND));
    // Deleting the running route adds the third stop event.
    QTRY_COMPARE_WITH_TIMEOUT(events.Count(76), 3, kServiceWaitMs);
}

void TstSimPtzHead::recordedPatrolBecomesRouteZero()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    PatrolEvents events;
    CTrackCruiseBean track;
    track.strName = "Recorded Patrol";
    // Only the channel that supports it records.
    QCOMPARE(svc->PtzRecordCruiseTrackRec(kDome, track), int(SVC_ERR_NOT_SUPPORTED));

    // Removing the demo recording first gives a channel without route 0, so playing it must report
    // not found and finishing a recording that never began must fail.
    QCOMPARE(svc->PtzRecordCruiseTrackDel(kRecorder, track), 0);
    QCOMPARE(RouteNumbers(kRecorder), (std::vector<int>{1, 2, 3}));
    QCOMPARE(svc->PtzRecordCruiseTrackStart(kRecorder, track), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc->PtzRecordCruiseTrackRecStop(kRecorder, track), int(SVC_ERR_FAILED));

    QCOMPARE(svc->PtzRecordCruiseTrackRec(kRecorder, track), 0);
    QCOMPARE(Status(kRecorder).nRecording, 1);
    QVERIFY(SimControl::PtzHeadOf(kRecorder).recording);
    // Routes do not start while recording; steering does.
    QCOMPARE(svc->PtzStartCruise(kRecorder, 1), int(SVC_ERR_FAILED));
    QCOMPARE(svc->PtzSetCommand(kRecorder, PTZ_CMD_LEFT), 0);
    QCOMPARE(svc->PtzSetCommand(kRecorder, PTZ_CMD_STOP), 0);
    QCOMPARE(svc->PtzRecordCruiseTrackRecStop(kRecorder, track), 0);
    QCOMPARE(Status(kRecorder).nRecording, 0);
    // Finishing the recording brings route 0 back at the front of the list.
    QCOMPARE(RouteNumbers(kRecorder), (std::vector<int>{0, 1, 2, 3}));

    QCOMPARE(svc->PtzRecordCruiseTrackStart(kRecorder, track), 0);
    QCOMPARE(Status(kRecorder).nRunning, 1);
    QCOMPARE(Status(kRecorder).nCurrent, 0);
    // Playback of the recording can be ended as route 0 through the ordinary stop call, or through
    // its own stop operation as done further down.
    QCOMPARE(svc->PtzStopCruise(kRecorder, 0), 0);
    QCOMPARE(Status(kRecorder).nRunning, 0);
    QCOMPARE(svc->PtzRecordCruiseTrackStart(kRecorder, track), 0);
    QCOMPARE(svc->PtzRecordCruiseTrackStop(kRecorder, track), 0);
    QCOMPARE(Status(kRecorder).nRunning, 0);
    // The recorded patrol is deleted only through its own operation.
    QCOMPARE(svc->PtzDelCruise(kRecorder, 0), int(SVC_ERR_NOT_FOUND));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The recording and the two playbacks account for three starts and three stops; the refused
    // calls add none.
    QCOMPARE(events.Count(75), 3);
    QCOMPARE(events.Count(76), 3);
}

void TstSimPtzHead::resetForgetsHeadsAndGpuDrawing()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    int wndStorage = 0;
    // The address of a local variable serves as a distinct window handle; no real window is needed
    // to store the drawing flag.
    N_HWND wnd = reinterpret_cast<N_HWND>(&wndStorage);
    int on = -1;
    QCOMPARE(svc->AvGetGpuDraw(wnd, on), 0);
    QCOMPARE(on, 0);
    QCOMPARE(svc->AvSetGpuDraw(wnd, 1), 0);
    QCOMPARE(svc->AvGetGpuDraw(wnd, on), 0);
    QCOMPARE(on, 1);
    // The light and the deleted route change the head and the route list, so the checks after the
    // reset have something to undo.
    QCOMPARE(svc->PtzSetCommand(kDome, PTZ_CMD_LIGHT_ON), 0);
    QCOMPARE(svc->PtzDelCruise(kDome, 1), 0);

    QVERIFY(SimControl::ResetSite());
    QCOMPARE(svc->AvGetGpuDraw(wnd, on), 0);
    QCOMPARE(on, 0);
    QCOMPARE(SimControl::PtzHeadOf(kDome).aux, 0);
    QCOMPARE(RouteNumbers(kDome), (std::vector<int>{1, 2, 3}));
}

// These tests create no widgets, so they run without a GUI application.
HALVERN_TEST_GUILESS_MAIN(TstSimPtzHead)
#include "tst_sim_ptz_head.moc"
} // namespace tst_sim_ptz_head
