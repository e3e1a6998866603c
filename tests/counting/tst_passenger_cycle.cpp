// The realtime counting cycle against the stand-in: what a tick searches, the polls,
// reads and their failures, the one-device rule, the day window across midnight,
// pauses and daylight-saving changes, and the totals of a result.
#include <QtTest>

#include "counting_fixture.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "video_types.h"
#include "zone_scope.h"

namespace tst_passenger_cycle {

using namespace counting_test;

namespace {

QString SearchArgs(int begin, int end, int channels)
{
    return QStringLiteral("2,2,%1,%2,%3").arg(begin).arg(end).arg(channels);
}

// Gives an empty text when no search was recorded, since back() on an empty vector is undefined.
QString LastSearch()
{
    const std::vector<SimControl::Call> calls = SimControl::CallsOf("AvSearchPassengerFlow");
    return calls.empty() ? QString() : QString::fromStdString(calls.back().args);
}

// Entered and left of a realtime search of these channels, as the stand-in counts them.
QStringList StandInFigures(std::list<long long> channels, int begin, int end)
{
    // This runs a search of its own through the same service the tab uses, so a test should check
    // its call counts before calling it.
    CTrafficStatisticsCond cond;
    cond.lstChn = channels;
    cond.nKind = 2;
    cond.nType = 2;
    cond.nBegin = begin;
    cond.nEnd = end;
    CServiceManager* svc = CServiceManager::GetInstance();
    long long handle = 0;
    std::list<CTrafficStatisticsData> records;
    // If either call fails the list is empty, which can't match any figures, so the comparison in
    // the test fails instead of passing on zeros.
    if (svc->AvSearchPassengerFlow(cond, handle) != 0 || svc->AvGetTrafficData(handle, records) != 0)
        return {};
    svc->AvStopTrafficSearch(handle);
    unsigned int entered = 0;
    unsigned int left = 0;
    for (const CTrafficStatisticsData& r : records) {
        entered += r.auEnter[0];
        left += r.auLeave[0];
    }
    // Left is capped at entered before the subtraction, which keeps the unsigned difference from
    // wrapping: 5 entered and 12 left become 5, 5 and 0.
    left = qMin(left, entered);
    return {QString::number(entered), QString::number(left), QString::number(entered - left)};
}

// Fills the units from index 0 on. The two lists may differ in length; units not named keep what
// the default constructor gave them.
CTrafficStatisticsData Record(std::initializer_list<unsigned int> entered, std::initializer_list<unsigned int> left)
{
    CTrafficStatisticsData r;
    int i = 0;
    for (unsigned int v : entered)
        r.auEnter[i++] = v;
    i = 0;
    for (unsigned int v : left)
        r.auLeave[i++] = v;
    r.nResult = 1;
    return r;
}

} // namespace

} // namespace tst_passenger_cycle
// Stands at global scope because the macro specialises a Qt template. The type is that of the
// records column in sumTrafficData_data.
Q_DECLARE_METATYPE(std::list<CTrafficStatisticsData>)
namespace tst_passenger_cycle {

class TstPassengerCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tickSearchesToday();
    void tickWhileSearchRuns();
    void sameSetAndLargerSet();
    void untickAllStopsCounting();
    void refusedStartRetriedAtTick();
    void failedProgressCountsAsFinished();
    void failedOrEmptyRead_data();
    void failedOrEmptyRead();
    void sumTrafficData_data();
    void sumTrafficData();

    void otherDeviceRefused_data();
    void otherDeviceRefused();
    void otherDeviceAfterUntickingAll();

    void windowMovesAfterMidnight();
    void windowCatchesUpOneDayPerTick();
    void daylightSavingDays_data();
    void daylightSavingDays();

private:
    std::unique_ptr<Site> m_site;
    const QDate m_day{2026, 6, 10};
};

void TstPassengerCycle::initTestCase()
{
    RegisterVideoTypes();
}

// Qt Test calls this before every test function and every data row, so each starts with a new site
// and the clock at noon of m_day. Tests that need another time set it themselves.
void TstPassengerCycle::init()
{
    m_site.reset(new Site(LocalSecs(m_day, QTime(12, 0))));
    QVERIFY(m_site->Ready());
}

// Runs after a failed check too, so a forced result that was never used up can't reach the next
// test.
void TstPassengerCycle::cleanup()
{
    SimControl::ClearForced();
    m_site.reset();
}

// Follows one whole cycle: the tick starts the search, the polls wait for it, and the last poll
// reads the result, ends the search and shows the figures and the first point.
void TstPassengerCycle::tickSearchesToday()
{
    RealTab t;
    // Both ends are taken as local midnights. Adding 86400 seconds to the beginning would give the
    // wrong end on days when the clocks change.
    const int begin = LocalSecs(m_day, QTime(0, 0));
    const int end = LocalSecs(m_day.addDays(1), QTime(0, 0));
    t.Tick(kNvrCounter, true);
    QCOMPARE(LastSearch(), SearchArgs(begin, end, 1));
    QCOMPARE(t.tab->SearchCond().lstChn, std::list<long long>{kNvrCounter});
    // The progress timer drives the polls of the running search, and the search timer starts the
    // next cycle, so both have to run after a tick.
    QVERIFY(t.tab->ProgressTimer()->isActive() && t.tab->SearchTimer()->isActive());
    QCOMPARE(t.tab->CountedDevice(), 1LL);

    // 40 % a poll: the third poll finds it finished, reads it and ends it.
    t.tab->OnGetSearchProgress();
    t.tab->OnGetSearchProgress();
    // Two polls reach 80 %, so nothing may have been read yet.
    QCOMPARE(CallCount("AvGetTrafficData"), 0);
    t.tab->OnGetSearchProgress();
    QVERIFY(!t.tab->ProgressTimer()->isActive());
    QCOMPARE(CallCount("AvGetTrafficData"), 1);
    QCOMPARE(CallCount("AvStopTrafficSearch"), 1);
    // Fetched only after the call counts were checked, because it adds a search, a read and a
    // stop.
    const QStringList figures = StandInFigures({kNvrCounter}, begin, end);
    QCOMPARE(t.Figures(), figures);
    QCOMPARE(t.Chart()->graph(0)->data()->size(), 1);
    const QString time = QString::fromStdString(CCommonUtil::GetLocalTimeString(LocalSecs(m_day, QTime(12, 0))));
    QCOMPARE(t.AxisTexts().mid(0, 3), (QStringList{time, "", "0"}));
    // 1016 entered, 102 left: the axis reaches a fifth above the larger, 1219.
    QCOMPARE(figures.mid(0, 2), (QStringList{"1016", "102"}));
    QCOMPARE(t.AxisTexts().at(3), QStringLiteral("1219"));
}

// The first search is never polled to its end, so the next cycle has to stop it before starting
// its own. That makes two searches but one stop, and leaves one search running.
void TstPassengerCycle::tickWhileSearchRuns()
{
    RealTab t;
    t.Tick(kVehicle1, true);
    const std::string first = SimControl::CallsOf("AvSearchPassengerFlow").back().args;
    t.tab->OnSearchTimeout();
    QVERIFY(TestSite::Logged(3, "Stop last searching"));
    QCOMPARE(CallCount("AvSearchPassengerFlow"), 2);
    QCOMPARE(CallCount("AvStopTrafficSearch"), 1);
    QVERIFY(t.tab->ProgressTimer()->isActive());
    // The restarted search covers the same window and channels as the one it replaces.
    QCOMPARE(SimControl::CallsOf("AvSearchPassengerFlow").back().args, first);
}

void TstPassengerCycle::sameSetAndLargerSet()
{
    RealTab t;
    t.Tick(kVehicle1, true);
    t.FinishSearch();
    // The selection is reported again with the same set. This must neither start another search
    // nor drop the sample already collected.
    t.tab->OnSelChanged();
    QCOMPARE(CallCount("AvSearchPassengerFlow"), 1);
    QCOMPARE(t.Chart()->Samples().size(), 1);

    t.Tick(kVehicle2, true);
    QCOMPARE(CallCount("AvSearchPassengerFlow"), 2);
    QCOMPARE(t.tab->SearchCond().lstChn, (std::list<long long>{kVehicle1, kVehicle2}));
    // A changed set empties the samples, since totals of one channel and totals of two don't
    // belong on one curve.
    QCOMPARE(t.Chart()->Samples().size(), 0);
    // The mark may appear some time after the tick, hence the wait. Once the second channel has
    // it, the first must still carry its own.
    QTRY_VERIFY_WITH_TIMEOUT(t.Node(kVehicle2)->marks.contains(kCountingMark), kServiceWaitMs);
    QVERIFY(t.Node(kVehicle1)->marks.contains(kCountingMark));
}

void TstPassengerCycle::untickAllStopsCounting()
{
    RealTab t;
    t.Tick(kVehicle1, true);
    t.FinishSearch();
    const QStringList figures = t.Figures();
    // Starts a second search, so that the untick below meets one that is still running.
    t.tab->OnSearchTimeout();
    QVERIFY(t.tab->ProgressTimer()->isActive());
    t.Tick(kVehicle1, false);
    QVERIFY(!t.tab->ProgressTimer()->isActive() && !t.tab->SearchTimer()->isActive());
    // One stop comes from the finished first search and one from the second, which the untick cut
    // short.
    QCOMPARE(CallCount("AvStopTrafficSearch"), 2);
    // The device is back at -1, which leaves the tab free to count another device.
    QCOMPARE(t.tab->CountedDevice(), -1LL);
    // Stopping doesn't wipe the display: the last figures and the drawn point stay.
    QCOMPARE(t.Figures(), figures);
    QCOMPARE(t.Chart()->graph(0)->data()->size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!t.Node(kVehicle1)->marks.contains(kCountingMark), kServiceWaitMs);
}

void TstPassengerCycle::refusedStartRetriedAtTick()
{
    RealTab t;
    // The refusal is forced for one call, so the next cycle's search can succeed.
    SimControl::ForceResult("AvSearchPassengerFlow", 2005, 1);
    t.Tick(kVehicle1, true);
    m_site->notices->Settle(1);
    QCOMPARE(m_site->notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2005)});
    QCOMPARE(m_site->notices->types, QList<int>{0});
    QVERIFY(!t.tab->ProgressTimer()->isActive());
    // The search timer has to keep running after a refusal, because its next timeout is the retry.
    QVERIFY(t.tab->SearchTimer()->isActive());
    t.tab->OnSearchTimeout();
    QVERIFY(t.tab->ProgressTimer()->isActive());
    // A refused start leaves no search behind, so the retry has nothing to stop.
    QVERIFY(!TestSite::Logged(3, "Stop last searching"));
    t.FinishSearch();
    QVERIFY(t.Figures().at(0) != "--");
}

// A failed poll isn't repeated. The timer stops and the result is read on this first poll, where a
// normal search needs three, and the figures still arrive.
void TstPassengerCycle::failedProgressCountsAsFinished()
{
    RealTab t;
    t.Tick(kVehicle1, true);
    SimControl::ForceResult("AvGetTreafficSearchPro", 1, 1);
    t.tab->OnGetSearchProgress();
    QVERIFY(!t.tab->ProgressTimer()->isActive());
    QCOMPARE(CallCount("AvGetTrafficData"), 1);
    QVERIFY(t.Figures().at(0) != "--");
}

void TstPassengerCycle::failedOrEmptyRead_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("failed read") << 2005;
    QTest::newRow("empty read") << 0; // a forced success fills nothing
}

void TstPassengerCycle::failedOrEmptyRead()
{
    QFETCH(int, code);
    RealTab t;
    t.Tick(kVehicle1, true);
    // A first cycle ends normally, so that there are figures, axis texts and a sample which the
    // bad read could spoil.
    t.FinishSearch();
    const QStringList figures = t.Figures();
    const QStringList axis = t.AxisTexts();
    t.tab->OnSearchTimeout();
    SimControl::ForceResult("AvGetTrafficData", code, 1);
    // Clears the record of calls so that the stop counted below belongs to the second search. The
    // result forced for the read has to survive this.
    SimControl::ClearCalls();
    t.FinishSearch();
    // The search is ended even when its read brings nothing, or each bad cycle would leave one
    // open.
    QCOMPARE(CallCount("AvStopTrafficSearch"), 1);
    QCOMPARE(t.Figures(), figures);
    QCOMPARE(t.AxisTexts(), axis);
    QCOMPARE(t.Chart()->Samples().size(), 1);
    // Only a failed read is reported to the user. An empty one passes silently, and both leave
    // figures, axis and samples untouched.
    if (code != 0) {
        m_site->notices->Settle(1);
        QCOMPARE(m_site->notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(code)});
    } else {
        m_site->notices->Settle();
        QCOMPARE(m_site->notices->texts, QStringList());
    }
}

void TstPassengerCycle::sumTrafficData_data()
{
    QTest::addColumn<std::list<CTrafficStatisticsData>>("records");
    QTest::addColumn<QList<uint>>("figures");
    // No record is a valid input and gives zeros. In the next row 5 + 7 + 1 + 10 makes 23 entered
    // and 2 + 1 + 4 makes 7 left, so 16 remain.
    QTest::newRow("no record") << std::list<CTrafficStatisticsData>{} << QList<uint>{0, 0, 0};
    QTest::newRow("several records and units")
        << std::list<CTrafficStatisticsData>{Record({5, 7, 1}, {2, 1}), Record({10}, {4})} << QList<uint>{23, 7, 16};
    CTrafficStatisticsData unread = Record({3}, {1});
    // Index 23 is the last one that counts: 3 + 2 gives 5 entered and 1 + 1 gives 2 left. The
    // values of 500 at 24 and 59 would show at once if the loop ran further.
    unread.auEnter[23] = 2;
    unread.auLeave[23] = 1;
    unread.auEnter[24] = 500;
    unread.auLeave[59] = 500;
    QTest::newRow("values past 24 unread") << std::list<CTrafficStatisticsData>{unread} << QList<uint>{5, 2, 3};
    // Left is capped on the totals, not per record: 3 + 9 is 12 and is cut to the 5 entered.
    // Capping each record by itself would give 3 + 1, so 4.
    QTest::newRow("more left than entered")
        << std::list<CTrafficStatisticsData>{Record({4}, {3}), Record({1}, {9})} << QList<uint>{5, 5, 0};
}

void TstPassengerCycle::sumTrafficData()
{
    QFETCH(std::list<CTrafficStatisticsData>, records);
    QFETCH(QList<uint>, figures);
    const CPassengerRealData sample = PassengerReal::SumTrafficData(records);
    QCOMPARE((QList<uint>{sample.uEnter, sample.uLeave, sample.uRemain}), figures);
    QCOMPARE(sample.strTime, CCommonUtil::GetLocalTimeString(LocalSecs(m_day, QTime(12, 0))));
}

// The rows refuse in both directions between the devices, so the outcome has to depend on what is
// being counted and not on which device comes first in the tree.
void TstPassengerCycle::otherDeviceRefused_data()
{
    QTest::addColumn<QList<qlonglong>>("counted");
    QTest::addColumn<qlonglong>("other");
    QTest::newRow("one channel counted") << QList<qlonglong>{kVehicle1} << qlonglong(kNvrCounter);
    QTest::newRow("two channels counted") << QList<qlonglong>{kVehicle1, kVehicle2} << qlonglong(kNvrCounter);
    QTest::newRow("other device first in the tree") << QList<qlonglong>{kNvrCounter} << qlonglong(kVehicle2);
}

void TstPassengerCycle::otherDeviceRefused()
{
    QFETCH(QList<qlonglong>, counted);
    QFETCH(qlonglong, other);
    RealTab t;
    for (qlonglong chn : counted)
        t.Tick(chn, true);
    t.FinishSearch();
    // State is noted before the refused tick because it differs by row: two counted channels, for
    // example, have already started two searches.
    const DEV_ID device = t.tab->CountedDevice();
    const int searches = CallCount("AvSearchPassengerFlow");
    const std::list<long long> cond = t.tab->SearchCond().lstChn;

    t.Tick(other, true);
    m_site->notices->Settle(1);
    QCOMPARE(m_site->notices->texts, QStringList{"Please select a device."});
    QCOMPARE(m_site->notices->types, QList<int>{0});
    // The refused channel loses its tick again while the counted ones keep theirs, so the tree and
    // the counted set still agree.
    QVERIFY(!t.Ticked(other));
    for (qlonglong chn : counted)
        QVERIFY(t.Ticked(chn));
    QCOMPARE(t.tab->CountedSet(), QSet<CHN_ID>(counted.begin(), counted.end()));
    QCOMPARE(t.tab->CountedDevice(), device);
    QCOMPARE(CallCount("AvSearchPassengerFlow"), searches);
    QCOMPARE(t.tab->SearchCond().lstChn, cond);
    // One sample in every row: with two channels the second tick emptied the samples before the
    // search was finished.
    QCOMPARE(t.Chart()->Samples().size(), 1);
    QVERIFY(t.tab->SearchTimer()->isActive());
}

// The one-device rule holds only while something is counted. After the last untick a channel of
// another device is accepted without a notice, and its device takes over.
void TstPassengerCycle::otherDeviceAfterUntickingAll()
{
    RealTab t;
    t.Tick(kVehicle1, true);
    t.Tick(kVehicle1, false);
    t.Tick(kNvrCounter, true);
    m_site->notices->Settle();
    QCOMPARE(m_site->notices->texts, QStringList());
    QCOMPARE(t.tab->CountedDevice(), 1LL);
    QCOMPARE(t.tab->SearchCond().lstChn, std::list<long long>{kNvrCounter});
    QVERIFY(t.tab->ProgressTimer()->isActive());
}

void TstPassengerCycle::windowMovesAfterMidnight()
{
    SimControl::SetNow(LocalSecs(m_day, QTime(23, 59, 40)));
    RealTab t;
    t.Tick(kVehicle1, true);
    t.FinishSearch();
    // Still the same day: the window stays.
    SimControl::Advance(10);
    // The clock now stands at 23:59:50, still before midnight.
    t.tab->OnSearchTimeout();
    QCOMPARE(t.tab->SearchCond().nBegin, LocalSecs(m_day, QTime(0, 0)));
    t.FinishSearch();
    // Another 30 seconds bring the clock to 00:00:20 of the next day, so this timeout has to move
    // the window.
    SimControl::Advance(30);
    t.tab->OnSearchTimeout();
    QCOMPARE(LastSearch(),
        SearchArgs(LocalSecs(m_day.addDays(1), QTime(0, 0)), LocalSecs(m_day.addDays(2), QTime(0, 0)), 1));
    t.FinishSearch();
    // Moving the window keeps the samples, unlike a change of channels: three cycles leave three
    // samples.
    QCOMPARE(t.Chart()->Samples().size(), 3);
}

// The window moves by at most one day per timeout. With the clock three days ahead it takes three
// timeouts to reach today, and the fourth must leave it there.
void TstPassengerCycle::windowCatchesUpOneDayPerTick()
{
    RealTab t;
    t.Tick(kVehicle1, true);
    t.FinishSearch();
    SimControl::SetNow(LocalSecs(m_day.addDays(3), QTime(12, 0)));
    QList<QDate> days;
    for (int i = 0; i < 4; ++i) {
        t.tab->OnSearchTimeout();
        days << QDateTime::fromSecsSinceEpoch(t.tab->SearchCond().nBegin).date();
        // The end has to move together with the beginning, so that each step covers exactly one
        // local day.
        QCOMPARE(t.tab->SearchCond().nEnd, LocalSecs(days.last().addDays(1), QTime(0, 0)));
    }
    QCOMPARE(days, (QList<QDate>{m_day.addDays(1), m_day.addDays(2), m_day.addDays(3), m_day.addDays(3)}));
}

// The clocks go forward in spring and back in autumn, so these local days last 82800 and 90000
// seconds.
void TstPassengerCycle::daylightSavingDays_data()
{
    QTest::addColumn<QDate>("change");
    QTest::addColumn<int>("hours");
    QTest::newRow("spring") << QDate(2026, 3, 29) << 23;
    QTest::newRow("autumn") << QDate(2026, 10, 25) << 25;
}

void TstPassengerCycle::daylightSavingDays()
{
    QFETCH(QDate, change);
    QFETCH(int, hours);
    // The zone has to be set before the first LocalSecs call and before the tab is made, so that
    // all midnights are those of Berlin.
    ZoneScope zone("Europe/Berlin");
    // Counting starts the day before, and the window moves across the change.
    SimControl::SetNow(LocalSecs(change.addDays(-1), QTime(12, 0)));
    RealTab t;
    t.Tick(kVehicle1, true);
    QCOMPARE(t.tab->SearchCond().nEnd - t.tab->SearchCond().nBegin, 86400);
    t.FinishSearch();
    // The clock goes on by one day per round, which is as much as one timeout can catch up with.
    for (const QDate& day : {change, change.addDays(1)}) {
        SimControl::SetNow(LocalSecs(day, QTime(12, 0)));
        t.tab->OnSearchTimeout();
        QCOMPARE(t.tab->SearchCond().nBegin, LocalSecs(day, QTime(0, 0)));
        QCOMPARE(t.tab->SearchCond().nEnd, LocalSecs(day.addDays(1), QTime(0, 0)));
        // Stepping by a fixed 86400 seconds would miss midnight by an hour on the change day and
        // carry that error into the following day.
        QCOMPARE(t.tab->SearchCond().nEnd - t.tab->SearchCond().nBegin, day == change ? hours * 3600 : 86400);
        t.FinishSearch();
    }
    // Ticked on the change day itself.
    RealTab fresh;
    // At 20:00 the change is already past, so the beginning can't be found by going back 20 hours:
    // in spring only 19 have gone by since midnight, in autumn 21.
    SimControl::SetNow(LocalSecs(change, QTime(20, 0)));
    fresh.Tick(kVehicle2, true);
    QCOMPARE(fresh.tab->SearchCond().nBegin, LocalSecs(change, QTime(0, 0)));
    QCOMPARE(fresh.tab->SearchCond().nEnd - fresh.tab->SearchCond().nBegin, hours * 3600);
}

// The moc output is included below because a Q_OBJECT class declared in a source file needs its
// meta-object code compiled along with it.
HALVERN_TEST_MAIN(TstPassengerCycle)
#include "tst_passenger_cycle.moc"
} // namespace tst_passenger_cycle
