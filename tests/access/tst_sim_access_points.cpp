// The stand-in's doors and alarm points: the demo states, the commands with their
// per-item results and rights, items failed on purpose, and states kept across a restart.
#include <QtTest>

#include "control/sim_control.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_access_points {

namespace {

// Sends door and alarm point commands through the service manager and reads their effect back from
// the channel list, so the per-item results and the stored states are checked apart. Doors and
// Points turn a list of ids into an Outcome, and States gives the matching snapshot, where channel
// n sits at index n - 1. Each test starts on a new, logged-in site from init, while SimControl
// takes rights away, forces item failures, reads the call log and resets the site.
const long long kAlarmHost = 13;
const long long kDoorCtrl = 14;
const long long kAccessPanel = 15;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// (kind or door state, point state) of each listed channel, in list order.
QList<QPair<int, int>> States(long long device, int kind)
{
    std::list<CChannelBean> list;
    Svc()->DevGetChannelList(device, kind, kind == CHN_TYPE_DOOR ? 128 : 64, list);
    QList<QPair<int, int>> out;
    for (const CChannelBean& chn : list)
        out << (kind == CHN_TYPE_DOOR ? qMakePair(chn.nDoorState, -1) : qMakePair(chn.nAlarmPointKind, chn.nAlarmPointState));
    return out;
}

// rc is the answer to the whole call; items holds the answer for each id, in the order the ids
// were passed.
struct Outcome {
    int rc;
    QList<int> items;
};

Outcome Doors(int action, const QList<long long>& ids)
{
    std::list<CBatchTaskResult> items;
    // The -99 marks an item the call never wrote to: a refused call leaves it in place, while an
    // accepted one replaces it with 0 or an error code.
    for (long long id : ids)
        items.emplace_back(id, -99);
    Outcome out{Svc()->DoorSetCommand(action, items), {}};
    for (const CBatchTaskResult& item : items)
        out.items << item.nResult;
    return out;
}

Outcome Points(int action, const QList<long long>& ids)
{
    std::list<CBatchTaskResult> items;
    for (long long id : ids)
        items.emplace_back(id, -99);
    Outcome out{Svc()->AlarmPointSetCommand(action, items), {}};
    for (const CBatchTaskResult& item : items)
        out.items << item.nResult;
    return out;
}

long long Door(int n) { return MakeChnId(kDoorCtrl, n); }
long long Point(int n) { return MakeChnId(kAlarmHost, n); }

} // namespace

class TstSimAccessPoints : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoStates();
    void doorCommands();
    void pointCommands();
    void rightsRefuseWholeCalls();
    void failedItemsStay();
    void statesSurviveRestartAndReset();

private:
    TestSite* m_site = nullptr;
};

void TstSimAccessPoints::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstSimAccessPoints::cleanup()
{
    SimControl::ClearForced();
    delete m_site;
}

void TstSimAccessPoints::demoStates()
{
    using P = QPair<int, int>;
    QCOMPARE(States(kDoorCtrl, CHN_TYPE_DOOR), (QList<P>{{0, -1}, {1, -1}, {1, -1}, {0, -1}}));
    QCOMPARE(States(kAccessPanel, CHN_TYPE_DOOR), (QList<P>{{0, -1}, {1, -1}}));
    // Points 5 and 6 are kind 1 with states 0 or 1, the others kind 0 with states 2 or 3. The
    // action number of a point command is also the state it leaves behind, and the same holds for
    // doors.
    QCOMPARE(States(kAlarmHost, CHN_TYPE_ALARM_POINT),
        (QList<P>{{0, 2}, {0, 3}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {0, 3}}));
    QCOMPARE(States(kAccessPanel, CHN_TYPE_ALARM_POINT), (QList<P>{{0, 2}, {0, 3}}));
}

void TstSimAccessPoints::doorCommands()
{
    // Door 4 is offline; the device id and a camera are no doors.
    const Outcome open = Doors(0, {Door(2), Door(4), MakeChnId(kDoorCtrl, 99), kDoorCtrl, MakeChnId(1, 1), Door(3)});
    // A mixed list still returns 0: four of the six items fail, and doors 2 and 3 on either side
    // of them change all the same.
    QCOMPARE(open.rc, 0);
    QCOMPARE(open.items, (QList<int>{0, 2005, 8, 8, 8, 0}));
    QCOMPARE(States(kDoorCtrl, CHN_TYPE_DOOR)[1].first, 0);
    QCOMPARE(States(kDoorCtrl, CHN_TYPE_DOOR)[2].first, 0);
    QCOMPARE(Doors(1, {Door(1)}).items, QList<int>{0});
    QCOMPARE(States(kDoorCtrl, CHN_TYPE_DOOR)[0].first, 1);
    // Bad calls run nothing.
    QCOMPARE(Doors(2, {Door(2)}).rc, 2);
    QCOMPARE(Doors(0, {}).rc, 2);
    // front() is the mixed call above, the first one logged; its text is the action, a colon and
    // all six ids, the failing ones included.
    QCOMPARE(SimControl::CallsOf("DoorSetCommand").front().args, std::string("0:") + std::to_string(Door(2)) + ","
            + std::to_string(Door(4)) + "," + std::to_string(MakeChnId(kDoorCtrl, 99)) + ","
            + std::to_string(kDoorCtrl) + "," + std::to_string(MakeChnId(1, 1)) + "," + std::to_string(Door(3)));
}

void TstSimAccessPoints::pointCommands()
{
    // Arming works on partitions, bypassing on zones; point 7 is an offline zone.
    QCOMPARE(Points(1, {Point(5), Point(1)}).items, (QList<int>{0, 4}));
    // An online point of the wrong kind gives 4, an offline zone 2005 and a door id 8, so the
    // three refusals can be told apart.
    QCOMPARE(Points(3, {Point(1), Point(6), Point(7), Door(1)}).items, (QList<int>{0, 4, 2005, 8}));
    const auto states = States(kAlarmHost, CHN_TYPE_ALARM_POINT);
    QCOMPARE(states[4].second, 1);
    QCOMPARE(states[0].second, 3);
    QCOMPARE(states[5].second, 1);
    QCOMPARE(Points(0, {Point(5)}).items, QList<int>{0});
    QCOMPARE(Points(2, {Point(2)}).items, QList<int>{0});
    QCOMPARE(States(kAlarmHost, CHN_TYPE_ALARM_POINT)[4].second, 0);
    QCOMPARE(States(kAlarmHost, CHN_TYPE_ALARM_POINT)[1].second, 2);
    QCOMPARE(Points(4, {Point(1)}).rc, 2);
}

void TstSimAccessPoints::rightsRefuseWholeCalls()
{
    SimControl::Grant(17, false);
    const Outcome door = Doors(0, {Door(2)});
    QCOMPARE(door.rc, 2026);
    QCOMPARE(door.items, QList<int>{-99});
    QCOMPARE(States(kDoorCtrl, CHN_TYPE_DOOR)[1].first, 1);

    // Taking right 14 away refuses action 0 but not action 2, and taking right 15 away refuses
    // action 3 but not action 0.
    SimControl::Grant(14, false);
    QCOMPARE(Points(0, {Point(6)}).rc, 2026);
    QCOMPARE(Points(2, {Point(2)}).rc, 0);
    SimControl::Grant(14, true);
    SimControl::Grant(15, false);
    QCOMPARE(Points(3, {Point(1)}).rc, 2026);
    QCOMPARE(Points(0, {Point(6)}).rc, 0);
    QCOMPARE(States(kAlarmHost, CHN_TYPE_ALARM_POINT)[0].second, 2);
    QCOMPARE(States(kAlarmHost, CHN_TYPE_ALARM_POINT)[5].second, 0);

    Svc()->SessionLogout();
    // Right 17 is still missing here, so 2023 instead of 2026 shows that a lost session is
    // reported ahead of a missing right.
    QCOMPARE(Doors(0, {Door(2)}).rc, 2023);
}

void TstSimAccessPoints::failedItemsStay()
{
    SimControl::FailItems("DoorSetCommand", {Door(2)}, 2020);
    SimControl::FailItems("AlarmPointSetCommand", {Point(1)}, 1);
    QCOMPARE(Doors(0, {Door(2), Door(3)}).items, (QList<int>{2020, 0}));
    QCOMPARE(Points(2, {Point(1), Point(2)}).items, (QList<int>{1, 0}));
    // The forced failure also stops the change: door 2 stays at 1 while door 3, in the same call,
    // goes to 0.
    QCOMPARE(States(kDoorCtrl, CHN_TYPE_DOOR)[1].first, 1);
    QCOMPARE(States(kDoorCtrl, CHN_TYPE_DOOR)[2].first, 0);
    QCOMPARE(States(kAlarmHost, CHN_TYPE_ALARM_POINT)[0].second, 2);
    // Forgotten with the forced results.
    SimControl::ClearForced();
    QCOMPARE(Doors(0, {Door(2)}).items, QList<int>{0});
    QCOMPARE(Points(3, {Point(1)}).items, QList<int>{0});
}

void TstSimAccessPoints::statesSurviveRestartAndReset()
{
    // Door 2 and point 6 both start at 1 in the demo data, so a 0 read after the restart can come
    // only from these commands.
    QCOMPARE(Doors(0, {Door(2)}).items, QList<int>{0});
    QCOMPARE(Points(0, {Point(6)}).items, QList<int>{0});
    QCOMPARE(RestartService(), 0);
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(States(kDoorCtrl, CHN_TYPE_DOOR)[1].first, 0);
    QCOMPARE(States(kAlarmHost, CHN_TYPE_ALARM_POINT)[5].second, 0);
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(States(kDoorCtrl, CHN_TYPE_DOOR)[1].first, 1);
    QCOMPARE(States(kAlarmHost, CHN_TYPE_ALARM_POINT)[5].second, 1);
}

HALVERN_TEST_MAIN(TstSimAccessPoints)
#include "tst_sim_access_points.moc"
} // namespace tst_sim_access_points
