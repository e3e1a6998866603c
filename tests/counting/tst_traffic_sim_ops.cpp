// The stand-in's people flow: refused conditions, handles and progress, the records
// of a search over calendar units, and the counting channels and sub-devices of the
// demo site.
#include <QDateTime>
#include <QtTest>

#include "control/sim_control.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"
#include "zone_scope.h"

namespace tst_traffic_sim_ops {

namespace {

// Checks the traffic search of the service directly, without any widget: a condition either is
// refused with a code or yields a handle, which is polled for progress, read for records and then
// stopped. Most record checks go through one helper that does the whole round, while the handle
// test makes the calls one by one. Times are local, so the expected unit counts depend on the
// process's zone. Every test and data row gets a site of its own, already logged in.
const CHN_ID kNvrCounter = MakeChnId(1, 8);
const CHN_ID kNvrOffline = MakeChnId(1, 16); // status 2005
const CHN_ID kVehicle1 = MakeChnId(10, 1);
const CHN_ID kVehicle2 = MakeChnId(10, 2);

int At(int y, int m, int d, int h = 0, int min = 0)
{
    // The date and time are read in the zone in force at the call, so a value computed before a
    // zone switch does not fit the zone after it.
    return int(QDateTime(QDate(y, m, d), QTime(h, min)).toSecsSinceEpoch());
}

// The types used in this file are 0 for minutes, 1 for hours, 2 for days and 3 for months. The end
// is exclusive: a single day is passed as midnight to the next midnight.
CTrafficStatisticsCond Cond(std::list<long long> chns, int type, int begin, int end)
{
    CTrafficStatisticsCond cond;
    cond.lstChn = chns;
    cond.nKind = 2;
    cond.nType = type;
    cond.nBegin = begin;
    cond.nEnd = end;
    return cond;
}

// Starts a search, reads its records without polling the progress and stops it, so no handle stays
// open. A refused search gives an empty list, which callers notice by checking the number of
// records before they use front().
std::list<CTrafficStatisticsData> Run(CTrafficStatisticsCond cond)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    long long handle = 0;
    std::list<CTrafficStatisticsData> records;
    if (svc->AvSearchPassengerFlow(cond, handle) != 0)
        return records;
    svc->AvGetTrafficData(handle, records);
    svc->AvStopTrafficSearch(handle);
    return records;
}

} // namespace

class TstTrafficSimOps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedConditions_data();
    void refusedConditions();
    void handlesAndProgress();
    void recordsPerChannel();
    void calendarUnits_data();
    void calendarUnits();
    void countingChannelsAndSubDevices();

private:
    TestSite* m_site = nullptr;
};

// Runs before each data row as well as each plain test, so clock, progress step and site changes
// are made against a newly built site.
void TstTrafficSimOps::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstTrafficSimOps::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

void TstTrafficSimOps::refusedConditions_data()
{
    QTest::addColumn<bool>("withChannel");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("result");
    const int day = At(2026, 6, 10);
    // A span may cover at most 60 units of its type, the size of the count arrays. 61 * 60 = 3660
    // seconds by minute is refused and 3600 accepted; 10 June to 10 August is 30 + 31 = 61 days
    // and refused; January 2026 to January 2031 is 5 * 12 = 60 months and accepted. The empty or
    // reversed spans are refused whatever the unit.
    QTest::newRow("no channel") << false << 2 << day << day + 86400 << 2;
    QTest::newRow("begin equals end") << true << 2 << day << day << 2;
    QTest::newRow("begin after end") << true << 1 << day + 60 << day << 2;
    QTest::newRow("61 minutes") << true << 0 << day << day + 61 * 60 << 2;
    QTest::newRow("60 minutes") << true << 0 << day << day + 60 * 60 << 0;
    QTest::newRow("61 days") << true << 2 << day << At(2026, 8, 10) << 2;
    QTest::newRow("60 months") << true << 3 << At(2026, 1, 1) << At(2031, 1, 1) << 0;
    QTest::newRow("unknown unit") << true << 4 << day << day + 60 << 2;
}

void TstTrafficSimOps::refusedConditions()
{
    QFETCH(bool, withChannel);
    QFETCH(int, type);
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, result);
    CTrafficStatisticsCond cond
        = Cond(withChannel ? std::list<long long>{kNvrCounter} : std::list<long long>{}, type, begin, end);
    long long handle = 0;
    QCOMPARE(CServiceManager::GetInstance()->AvSearchPassengerFlow(cond, handle), result);
    // The handle starts at 0 and must stay there on refusal, so a caller can't mistake a refused
    // search for a running one.
    QCOMPARE(handle > 0, result == 0);
}

void TstTrafficSimOps::handlesAndProgress()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CTrafficStatisticsCond cond = Cond({kNvrCounter}, 2, At(2026, 6, 10), At(2026, 6, 11));
    long long first = 0;
    long long second = 0;
    // The same condition twice must give two independent searches, each with its own progress and
    // lifetime.
    QCOMPARE(svc->AvSearchPassengerFlow(cond, first), 0);
    QCOMPARE(svc->AvSearchPassengerFlow(cond, second), 0);
    QVERIFY(first > 0);
    QVERIFY(second > 0 && second != first);

    // 40 % a poll at first, capped at 100.
    unsigned int percent = 0;
    QList<unsigned int> polls;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(svc->AvGetTreafficSearchPro(first, percent), 0);
        polls << percent;
    }
    // The third poll would reach 3 * 40 = 120 and is held at 100; polling a finished search again
    // is still accepted.
    QCOMPARE(polls, (QList<unsigned int>{40, 80, 100, 100}));
    // The second handle has not been polled yet, so a step of 100 finishes it in one call,
    // whatever the first has reached.
    SimControl::SetTrafficStep(100);
    QCOMPARE(svc->AvGetTreafficSearchPro(second, percent), 0);
    QCOMPARE(percent, 100u);

    // A stopped handle is unknown to every call.
    QCOMPARE(svc->AvStopTrafficSearch(first), 0);
    std::list<CTrafficStatisticsData> records;
    QCOMPARE(svc->AvGetTreafficSearchPro(first, percent), 8);
    QCOMPARE(svc->AvGetTrafficData(first, records), 8);
    QCOMPARE(svc->AvStopTrafficSearch(first), 8);
    // Stopping the first handle must leave the second readable; it covers one channel and so has
    // one record.
    QCOMPARE(svc->AvGetTrafficData(second, records), 0);
    QCOMPARE(records.size(), size_t(1));
}

void TstTrafficSimOps::recordsPerChannel()
{
    // By hour over a day whose 10:30 is now: units 0 to 10 have begun, 11 to 23 not.
    SimControl::SetNow(At(2026, 6, 10, 10, 30));
    // With the clock held, the hour can't turn between the search and the checks, which would
    // start unit 11.
    SimControl::Freeze(true);
    const CTrafficStatisticsCond cond
        = Cond({kVehicle2, kNvrCounter, kNvrOffline}, 1, At(2026, 6, 10), At(2026, 6, 11));
    const std::list<CTrafficStatisticsData> records = Run(cond);
    QCOMPARE(records.size(), size_t(3));
    QList<CHN_ID> ids;
    QList<int> results;
    for (const CTrafficStatisticsData& r : records) {
        ids << r.lChnId;
        results << r.nResult;
        QCOMPARE(r.uUnits, 24u);
        QVERIFY(!r.strChnName.empty());
        // Covers two cases at once: hours 11 to 23, which have not begun, and slots 24 to 59,
        // which lie beyond the 24 units of the day.
        for (int i = 11; i < 60; ++i)
            QVERIFY(r.auEnter[i] == 0 && r.auLeave[i] == 0);
    }
    // Records come in the order the channels were asked for, not by id. The offline channel is not
    // left out: it has a record with result 0 and zero counts.
    QCOMPARE(ids, (QList<CHN_ID>{kVehicle2, kNvrCounter, kNvrOffline}));
    QCOMPARE(results, (QList<int>{1, 1, 0}));
    unsigned int sum = 0;
    for (int i = 0; i < 11; ++i)
        sum += records.front().auEnter[i];
    QVERIFY(sum > 0);
    for (int i = 0; i < 60; ++i)
        QCOMPARE(records.back().auEnter[i], 0u);

    // Counts are fixed per channel and unit: later, the units already begun keep theirs.
    SimControl::SetNow(At(2026, 6, 10, 20, 0));
    const std::list<CTrafficStatisticsData> later = Run(cond);
    for (int i = 0; i < 11; ++i) {
        QCOMPARE(later.front().auEnter[i], records.front().auEnter[i]);
        QCOMPARE(later.front().auLeave[i], records.front().auLeave[i]);
    }
    unsigned int evening = 0;
    // At 20:00 exactly, unit 20 has just begun, so the units added since 10:30 are 11 to 20.
    for (int i = 11; i < 21; ++i)
        evening += later.front().auEnter[i];
    QVERIFY(evening > 0);
}

void TstTrafficSimOps::calendarUnits_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("type");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<unsigned int>("units");
    // Units are counted on the local calendar, not by dividing seconds. In Berlin 29 March 2026
    // has 23 hours and 25 October 25, yet each is one day; the week from 22 October has 7 * 24 + 1
    // = 169 hours and is still 7 days.
    QTest::newRow("days of January") << QByteArray("UTC") << 2 << QDate(2026, 1, 1) << QDate(2026, 2, 1) << 31u;
    QTest::newRow("months of a year") << QByteArray("UTC") << 3 << QDate(2026, 1, 1) << QDate(2027, 1, 1) << 12u;
    QTest::newRow("short month") << QByteArray("UTC") << 3 << QDate(2026, 2, 1) << QDate(2026, 3, 1) << 1u;
    QTest::newRow("spring change day by day")
        << QByteArray("Europe/Berlin") << 2 << QDate(2026, 3, 29) << QDate(2026, 3, 30) << 1u;
    QTest::newRow("spring change day by hour")
        << QByteArray("Europe/Berlin") << 1 << QDate(2026, 3, 29) << QDate(2026, 3, 30) << 23u;
    QTest::newRow("autumn change day by hour")
        << QByteArray("Europe/Berlin") << 1 << QDate(2026, 10, 25) << QDate(2026, 10, 26) << 25u;
    QTest::newRow("autumn week by day") << QByteArray("Europe/Berlin") << 2 << QDate(2026, 10, 22)
                                        << QDate(2026, 10, 29) << 7u;
}

void TstTrafficSimOps::calendarUnits()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, type);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(unsigned int, units);
    // Must come before startOfDay, which uses the zone in force. For 29 March in Berlin the day
    // then runs from 23:00 UTC on the 28th to 22:00 UTC on the 29th, 23 hours. The old zone is
    // back at the end of the row.
    ZoneScope scope(zone.constData());
    const int begin = int(from.startOfDay().toSecsSinceEpoch());
    const int end = int(to.startOfDay().toSecsSinceEpoch());
    const std::list<CTrafficStatisticsData> records = Run(Cond({kVehicle1}, type, begin, end));
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records.front().uUnits, units);
}

void TstTrafficSimOps::countingChannelsAndSubDevices()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QList<CHN_ID> counting;
    for (DEV_ID device : {1, 2, 3, 10, 11}) {
        std::list<CChannelBean> channels;
        QCOMPARE(svc->DevGetChannelList(device, CHN_TYPE_VIDEO, 0xffffffffu, channels), 0);
        for (const CChannelBean& c : channels) {
            if (c.nPeopleCounting)
                counting << c.lId;
        }
    }
    // The order follows the device loop above, then each device's own channel order, so a new
    // counting channel in the demo site changes this list.
    QCOMPARE(counting, (QList<CHN_ID>{kNvrCounter, kVehicle1, kVehicle2}));

    // An encoder's sub-devices are its channels, each naming the encoder.
    std::list<CDeviceBean> subs;
    QCOMPARE(svc->GetSubDevList(10, subs), 0);
    QList<long long> ids;
    for (const CDeviceBean& sub : subs) {
        ids << sub.lId;
        QCOMPARE(sub.lParentDevId, 10LL);
        QVERIFY(!sub.strName.empty());
    }
    QCOMPARE(ids, (QList<long long>{kVehicle1, kVehicle2, MakeChnId(10, 3), MakeChnId(10, 4)}));
    // An unknown device gets 8, the same code as a stopped search handle.
    QCOMPARE(svc->GetSubDevList(99, subs), 8);
}

HALVERN_TEST_GUILESS_MAIN(TstTrafficSimOps)
#include "tst_traffic_sim_ops.moc"
} // namespace tst_traffic_sim_ops
