// The pane worker's searches against the simulated site: the day search over sources
// with failing sources, the day's tags and locks, searches over several channels, the
// alarm search, the month merge, parallel queries, local days and refused requests.
#include <QThread>
#include <QThreadPool>
#include <QtTest>
#include <set>
#include <stdlib.h>
#include <time.h>

#include "test_main.h"
#include "test_site.h"
#include "video_background.h"

namespace tst_video_search {

namespace {
const CHN_ID kNvr = MakeChnId(1, 1); // recorder channel: centre, device and backup
const CHN_ID kGate = MakeChnId(3, 1); // camera channel
const CHN_ID kEmpty = MakeChnId(1, 99); // no recordings, tags or pictures
const QDate kToday(2026, 3, 20);
// Two days back, so the span that Hold() rewrites, up to 23:00 of the following day, ends before
// the simulated present of 20 March, 12:00.
const QDate kDay(2026, 3, 18);

// Local time, so a value depends on the zone in force at the call. daysAreLocal() switches the
// zone and computes its own times afterwards.
N_TIME_T At(const QDate& day, int hour, int minute = 0)
{
    return N_TIME_T(QDateTime(day, QTime(hour, minute)).toSecsSinceEpoch());
}

// One search queries its sources in parallel, so entries of the same operation may stand in any
// order. Callers check them all alike, or read a fixed position just where a single call is
// expected.
std::vector<std::string> ArgsOf(const std::string& operation)
{
    std::vector<std::string> out;
    for (const SimControl::Call& c : SimControl::CallsOf(operation))
        out.push_back(c.args);
    return out;
}

// What one source holds around the searched day.
enum Holding { Nothing, Noon, PreviousEvening };

// Rewrites what a source holds from the start of the day before until 23:00 of the day after.
// Nothing passes an empty list, which clears the recordings the site has there by default.
void Hold(CHN_ID chn, int source, Holding holding, const QDate& day)
{
    std::vector<SimControl::Segment> segments;
    // Noon lies inside the searched day, from 12:00 to 12:30. PreviousEvening ends at 23:59 of the
    // day before and so doesn't reach into it.
    if (holding == Noon)
        segments.push_back({At(day, 12), At(day, 12, 30), RECORD_TYPE_ALL});
    else if (holding == PreviousEvening)
        segments.push_back({At(day.addDays(-1), 20), At(day.addDays(-1), 23, 59), RECORD_TYPE_ALL});
    // Inside a helper a failed QVERIFY returns from the helper alone. The test is marked as
    // failed, but its remaining lines still run.
    QVERIFY(SimControl::SetRecordings(chn, source, At(day.addDays(-1), 0), At(day.addDays(1), 23), segments));
}

// T must be exactly the container type the signal declares. For another type value<T*>() gives
// null, and the delete would silently do nothing.
template <class T> struct Owned {
    // Frees the heap containers of the spied replies.
    static void Free(QSignalSpy& spy, int index)
    {
        // The spy keeps the freed pointers. Before it is used for a further request it must be
        // cleared, or a second Free() would delete the same containers again.
        for (const QList<QVariant>& args : spy)
            delete args.at(index).value<T*>();
    }
};

} // namespace

} // namespace tst_video_search
// Needed so that the test table can hold the enum in a QVariant. It has to stand at global scope,
// hence the break in the namespace.
Q_DECLARE_METATYPE(tst_video_search::Holding)
namespace tst_video_search {

class TstVideoSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void daySearch_data();
    void daySearch();
    void oneChannelTagAndLockOnlyForCentre_data();
    void oneChannelTagAndLockOnlyForCentre();
    void severalChannelsListEveryChannel();
    void alarmSearchQueriesEachChannelAndSource();
    void monthMerge_data();
    void monthMerge();
    void monthWithoutSourcesAnswersZeros();
    void sourceQueriesOverlap();
    void panesSearchWhileMarksAreAdded();
    void daysAreLocal();
    void badRequestsAreFreedUnanswered();

private:
    // Each test and each data row gets a new site, so recordings rewritten by Hold() and marks
    // added by a test are gone in the next.
    TestSite* m_site = nullptr;
};

void TstVideoSearch::initTestCase()
{
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    RegisterVideoTypes();
    // Room for every per-source query of a search at once, also on two cores.
    QThreadPool::globalInstance()->setMaxThreadCount(qMax(8, QThreadPool::globalInstance()->maxThreadCount()));
}

// There is no login here, as the searches are answered without one. The log isn't cleared either:
// tests that count calls without clearing it rely on a new site starting with an empty log.
void TstVideoSearch::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    SimControl::SetNow(At(kToday, 12));
}

void TstVideoSearch::cleanup()
{
    qputenv("TZ", "Asia/Shanghai"); // a case may have moved to another zone
    tzset();
    delete m_site;
    m_site = nullptr;
}

void TstVideoSearch::daySearch_data()
{
    // A bit set: 1 centre, 2 device, 4 backup, so 7 asks all three. The failing column uses the
    // same bits.
    QTest::addColumn<uint>("sources");
    QTest::addColumn<int>("failing"); // sources whose searches fail
    QTest::addColumn<Holding>("centre");
    QTest::addColumn<Holding>("device");
    QTest::addColumn<Holding>("backup");
    QTest::addColumn<int>("lRet");
    // The keys the result map must hold, in ascending order as QMap returns them. A source that
    // answered has a key even if it found nothing.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("found"); // the source whose records overlap the day, 0 none

    QTest::newRow("centre first") << 7u << 0 << Noon << Noon << Noon << 0 << QList<int>{1, 2, 4} << 1;
    // The centre keeps its key, but its recording doesn't touch the day, so the device becomes the
    // found source and no tags or locks are fetched.
    QTest::newRow("centre only the evening before")
        << 3u << 0 << PreviousEvening << Noon << Nothing << 0 << QList<int>{1, 2} << 2;
    // 6 is device plus backup. The centre holds the day but isn't asked, and the device is empty,
    // so the backup is found.
    QTest::newRow("backup alone") << 6u << 0 << Noon << Nothing << Noon << 0 << QList<int>{2, 4} << 4;
    // Failed source 1 has no key. As the sources that answered don't have the day, the failure
    // shows in the result code.
    QTest::newRow("centre fails, nothing elsewhere")
        << 7u << 1 << Noon << Nothing << Nothing << 1 << QList<int>{2, 4} << 0;
    // The same failure of the centre, but the device has the day, so the code is 0 and the error
    // stays hidden.
    QTest::newRow("centre fails, device has the day") << 3u << 1 << Noon << Noon << Nothing << 0 << QList<int>{2} << 2;
    QTest::newRow("all fail") << 3u << 3 << Noon << Noon << Noon << 1 << QList<int>{} << 0;
    QTest::newRow("nothing anywhere") << 7u << 0 << Nothing << PreviousEvening << Nothing << 0 << QList<int>{1, 2, 4}
                                      << 0;
    // 8 contains none of the bits 1, 2 and 4: no query is made, but the request is still answered,
    // with code 0 and an empty map.
    QTest::newRow("local only") << 8u << 0 << Noon << Noon << Noon << 0 << QList<int>{} << 0;
    QTest::newRow("no source") << 0u << 0 << Noon << Noon << Noon << 0 << QList<int>{} << 0;
}

// OnStartSearch and the search half of OnSearchAndPlayback: one query per source of
// 1, 2 and 4, failing sources left out, the found source the first with a recording that
// day; a centre result brings the day's tags and locks.
void TstVideoSearch::daySearch()
{
    QFETCH(uint, sources);
    QFETCH(int, failing);
    QFETCH(Holding, centre);
    QFETCH(Holding, device);
    QFETCH(Holding, backup);
    QFETCH(int, lRet);
    QFETCH(QList<int>, keys);
    QFETCH(int, found);
    Hold(kNvr, 1, centre, kDay);
    Hold(kNvr, 2, device, kDay);
    Hold(kNvr, 4, backup, kDay);
    // Each failing bit is turned into a forced error for that one source. A failing value of 3
    // makes centre and device fail and leaves the backup alone.
    for (int src : {1, 2, 4}) {
        if (failing & src)
            SimControl::ForceResult("AvSearchRecord@" + std::to_string(src), 1);
    }
    SimControl::ClearCalls();

    VideoBackground worker;
    QSignalSpy rec(&worker, &VideoBackground::finish_recsearch);
    QSignalSpy tags(&worker, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch));
    QSignalSpy locks(&worker, qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoBackground::finish_locksearch));
    // The worker stays in the test's thread and the slot is called directly. It returns after its
    // replies have been sent, so the spies can be read without waiting.
    worker.OnStartSearch(kNvr, kDay, sources, RECORD_TYPE_ALL);
    QCOMPARE(rec.count(), 1);
    auto* map = rec.at(0).at(3).value<QMap<RECORD_SRC_E, RECORD_LIST>*>();
    QCOMPARE(rec.at(0).at(0).value<CHN_ID>(), kNvr);
    QCOMPARE(rec.at(0).at(1).toInt(), lRet);
    QCOMPARE(rec.at(0).at(2).toDate(), kDay);
    QList<int> got;
    for (RECORD_SRC_E k : map->keys())
        got << int(k);
    QCOMPARE(got, keys);
    // Counts the requested bits among 1, 2 and 4: 7 gives three queries, 6 gives two, 8 and 0 give
    // none. A failing source counts too, as it is still asked.
    int queried = 0;
    for (int src : {1, 2, 4})
        queried += (sources & uint(src)) ? 1 : 0;
    QCOMPARE(int(SimControl::CallsOf("AvSearchRecord").size()), queried);
    // The span runs from 00:00:00 to 23:59:59: 23 hours are 82800 seconds, and 3599 more make
    // 86399.
    for (const std::string& args : ArgsOf("AvSearchRecord"))
        QVERIFY(
            args.find(std::to_string(At(kDay, 0)) + "-" + std::to_string(At(kDay, 23) + 3599)) != std::string::npos);
    // The centre's day brings its tags and locks, over the day's 86400 seconds.
    QCOMPARE(tags.count(), found == 1 ? 1 : 0);
    QCOMPARE(locks.count(), found == 1 ? 1 : 0);
    Owned<QMap<RECORD_SRC_E, RECORD_LIST>>::Free(rec, 3);
    Owned<RECORDTAG_LIST>::Free(tags, 2);
    Owned<RECORDLOCK_LIST>::Free(locks, 2);
    // The replies have just been freed. Clearing the spies drops the stale pointers and lets the
    // counts start at zero for the second request.
    rec.clear();
    tags.clear();
    locks.clear();

    // The search-and-play request searches alike and plays the found source's records.
    SimControl::ClearCalls();
    for (int src : {1, 2, 4}) {
        if (failing & src)
            SimControl::ForceResult("AvSearchRecord@" + std::to_string(src), 1);
    }
    QSignalSpy played(&worker, &VideoBackground::finish_playback);
    QSignalSpy none(&worker, &VideoBackground::sig_norecord);
    // The time fields are left unset, as this request takes its day as a separate argument.
    auto* info = new CSearchRecordInfo();
    info->lstChn = {kNvr};
    info->nType = RECORD_TYPE_ALL;
    worker.OnSearchAndPlayback(info, sources, kDay, nullptr, PLAY_SPEED_NORMAL);
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.at(0).at(1).toInt(), lRet);
    const std::vector<std::string> plays = ArgsOf("AvRecordPlay");
    QCOMPARE(int(plays.size()), found ? 1 : 0);
    if (found) {
        // Playback is asked to start at 00:00 of the day although the recording begins at 12:00,
        // and with the found source, not the first requested one.
        QVERIFY(plays.front().find("time=" + std::to_string(At(kDay, 0)) + " source=" + std::to_string(found))
            != std::string::npos);
        QCOMPARE(played.count(), 1);
    } else {
        // Without a found source the request ends after the search reply. It doesn't send
        // sig_norecord, unlike a playback request whose list has no fitting recording.
        QCOMPARE(played.count() + none.count(), 0);
    }
    Owned<QMap<RECORD_SRC_E, RECORD_LIST>>::Free(rec, 3);
    Owned<RECORDTAG_LIST>::Free(tags, 2);
    Owned<RECORDLOCK_LIST>::Free(locks, 2);
}

void TstVideoSearch::oneChannelTagAndLockOnlyForCentre_data()
{
    QTest::addColumn<uint>("source");
    QTest::addColumn<int>("replies");
    QTest::newRow("centre") << 1u << 1;
    QTest::newRow("device") << 2u << 0;
    QTest::newRow("backup") << 4u << 0;
}

void TstVideoSearch::oneChannelTagAndLockOnlyForCentre()
{
    QFETCH(uint, source);
    QFETCH(int, replies);
    VideoBackground worker;
    QSignalSpy tags(&worker, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch));
    QSignalSpy locks(&worker, qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoBackground::finish_locksearch));
    const QDate yesterday = kToday.addDays(-1);
    worker.OnSearchOneChnIdTag(kNvr, yesterday, source);
    worker.OnSearchOneChnLock(kNvr, yesterday, source);
    QCOMPARE(tags.count(), replies);
    QCOMPARE(locks.count(), replies);
    // For device and backup the library isn't even asked, so the missing reply is a decision of
    // the worker and not an empty result. For the centre there is one call of each kind.
    QCOMPARE(int(SimControl::CallsOf("AvSearchRecordTags").size() + SimControl::CallsOf("AvSearchLockedRecord").size()),
        2 * replies);
    if (replies) {
        QCOMPARE(tags.at(0).at(0).toInt(), 0);
        QCOMPARE(tags.at(0).at(1).toDate(), yesterday);
        QCOMPARE(int(tags.at(0).at(2).value<RECORDTAG_LIST*>()->size()), 3);
        // Locks are matched by overlap, so one that began the night before and reaches into the
        // day is listed with it.
        QCOMPARE(int(locks.at(0).at(2).value<RECORDLOCK_LIST*>()->size()), 2); // one from the night before
    }
    Owned<RECORDTAG_LIST>::Free(tags, 2);
    Owned<RECORDLOCK_LIST>::Free(locks, 2);
}

// Local recordings, pictures, tags and locks: every requested channel once, empty lists
// where nothing was found; a repeated channel keeps its first records.
void TstVideoSearch::severalChannelsListEveryChannel()
{
    VideoBackground worker;
    const QDate yesterday = kToday.addDays(-1);
    const N_TIME_T begin = At(yesterday, 0);
    // This end is 23:59:00, given by the caller and not derived from a date as in the day search.
    const N_TIME_T end = At(yesterday, 23, 59);
    QSignalSpy local(&worker, qOverload<std::map<CHN_ID, RECORD_LIST>*>(&VideoBackground::finish_search));
    QSignalSpy pics(&worker, qOverload<std::map<CHN_ID, SNAP_LIST>*>(&VideoBackground::finish_search));
    QSignalSpy tags(&worker, qOverload<std::map<CHN_ID, RECORDTAG_LIST>*>(&VideoBackground::finish_tagsearch));
    QSignalSpy locks(&worker, qOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>(&VideoBackground::finish_locksearch));

    // The channel list is handed over on the heap. kNvr is in it twice to see what a repeated
    // channel does to the result.
    worker.OnStartSearchLocalRec(new QList<CHN_ID>{kNvr, kEmpty, kNvr}, begin, end);
    QCOMPARE(local.count(), 1);
    auto* recs = local.at(0).at(0).value<std::map<CHN_ID, RECORD_LIST>*>();
    QCOMPARE(int(recs->size()), 2);
    // Three queries are made for three list entries, but the map has two. The repeated query
    // doesn't append: that would give four recordings here instead of two.
    QCOMPARE(int(recs->at(kNvr).size()), 2);
    // at() throws for a missing key, so this also proves that the channel without recordings has
    // an entry of its own.
    QVERIFY(recs->at(kEmpty).empty());
    QCOMPARE(int(SimControl::CallsOf("AvSearchRecord").size()), 3);

    worker.OnStartSearchPic(new QList<CHN_ID>{kNvr, kEmpty}, begin, end);
    auto* snaps = pics.at(0).at(0).value<std::map<CHN_ID, SNAP_LIST>*>();
    QCOMPARE(int(snaps->size()), 2);
    QCOMPARE(int(snaps->at(kNvr).size()), 5);
    QVERIFY(snaps->at(kEmpty).empty());

    worker.OnSearchRecordTags(new QList<CHN_ID>{kNvr, kEmpty, kGate}, begin, end, 1, QStringLiteral("patrol"));
    auto* tagMap = tags.at(0).at(0).value<std::map<CHN_ID, RECORDTAG_LIST>*>();
    QCOMPARE(int(tagMap->size()), 3);
    // Yesterday has three tags on this channel, as oneChannelTagAndLockOnlyForCentre() checks; the
    // keyword leaves one of them.
    QCOMPARE(int(tagMap->at(kNvr).size()), 1);
    QCOMPARE(int(tagMap->at(kGate).size()), 1);
    QVERIFY(tagMap->at(kEmpty).empty());
    QVERIFY(SimControl::CallsOf("AvSearchChnsRecTags").front().args.find("keywords=patrol") != std::string::npos);

    worker.OnSearchRecordLocks(new QList<CHN_ID>{kEmpty, kNvr}, begin, end, 1);
    // The empty channel was asked first, and it still has its entry without hiding the locks of
    // the channel after it.
    auto* lockMap = locks.at(0).at(0).value<std::map<CHN_ID, RECORDLOCK_LIST>*>();
    QCOMPARE(int(lockMap->size()), 2);
    QCOMPARE(int(lockMap->at(kNvr).size()), 2);
    QVERIFY(lockMap->at(kEmpty).empty());

    Owned<std::map<CHN_ID, RECORD_LIST>>::Free(local, 0);
    Owned<std::map<CHN_ID, SNAP_LIST>>::Free(pics, 0);
    Owned<std::map<CHN_ID, RECORDTAG_LIST>>::Free(tags, 0);
    Owned<std::map<CHN_ID, RECORDLOCK_LIST>>::Free(locks, 0);
}

void TstVideoSearch::alarmSearchQueriesEachChannelAndSource()
{
    VideoBackground worker;
    QSignalSpy spy(&worker, &VideoBackground::finish_alarmrec_search);
    auto* info = new CSearchRecordInfo();
    info->lstChn = {kNvr, kEmpty};
    info->nType = RECORD_TYPE_ALL;
    // A window within the day, from 12:30 to 12:50, so that a search widened to full days would
    // show in the logged arguments.
    info->nBegin = At(kDay, 12, 30);
    info->nEnd = At(kDay, 12, 50);
    worker.OnAlarmRecordSearch(info, 7);
    QCOMPARE(spy.count(), 1);
    // Two channels times the three sources in 7. The channel without recordings is asked for each
    // source as well.
    QCOMPARE(int(SimControl::CallsOf("AvSearchRecord").size()), 6);
    // The request's own times, unchanged.
    for (const std::string& args : ArgsOf("AvSearchRecord"))
        QVERIFY(
            args.find(std::to_string(At(kDay, 12, 30)) + "-" + std::to_string(At(kDay, 12, 50))) != std::string::npos);
    auto* result = spy.at(0).at(0).value<QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>*>();
    // QMap returns its keys sorted by channel id, so this order doesn't come from the order of the
    // request.
    QCOMPARE(result->keys(), (QList<CHN_ID>{kNvr, kEmpty}));
    for (RECORD_SRC_E src : {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP}) {
        // The segment of 12:20 starts before the window and is still found, because it reaches
        // into it.
        QCOMPARE(int((*result)[kNvr][src].size()), 2); // the motion and smart segments of 12:20 and 12:40
        // This check has to come first: operator[] inserts an empty list for a missing source,
        // after which the next line would pass in any case.
        QVERIFY((*result)[kEmpty].contains(src));
        QVERIFY((*result)[kEmpty][src].empty());
    }
    delete result;
}

void TstVideoSearch::monthMerge_data()
{
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("merged");
    for (int c = 0; c <= 2; ++c) {
        for (int d = 0; d <= 2; ++d) {
            // 1 on either side decides, then 2, and 0 remains if neither has anything. So 2 and 1
            // give 1, and 2 and 0 give 2; the larger number doesn't win.
            const int merged = (c == 1 || d == 1) ? 1 : (c == 2 || d == 2) ? 2 : 0;
            QTest::addRow("%d and %d", c, d) << c << d << merged;
        }
    }
}

// The sources' day values merge: 1 wins over 2, 2 over 0. The result carries the
// query's channels and fields back.
void TstVideoSearch::monthMerge()
{
    QFETCH(int, centre);
    QFETCH(int, device);
    QFETCH(int, merged);
    const QDate day(2026, 3, 10);
    // Makes a source hold what leads to the wanted day value: 1 from a recording of
    // RECORD_TYPE_ALL, 2 from a motion recording, and 0 from an empty list, which removes the
    // site's own recordings.
    auto hold = [&](int source, int value) {
        std::vector<SimControl::Segment> segments;
        if (value)
            segments.push_back({At(day, 10), At(day, 11), value == 1 ? RECORD_TYPE_ALL : RECORD_TYPE_MOTION});
        QVERIFY(SimControl::SetRecordings(kGate, source, At(day.addDays(-1), 0), At(day, 23, 59), segments));
    };
    hold(1, centre);
    hold(2, device);
    VideoBackground worker;
    QSignalSpy spy(&worker, &VideoBackground::finish_rec_dailystatus);
    auto* query = new CRecMonthInfo();
    query->lstChn = {kGate};
    query->nYear = 2026;
    query->nMonth = 3;
    query->nRequester = 2;
    // Source set 3 asks centre and device, the two sources prepared above. The query object is
    // handed over and not deleted here.
    worker.OnSearchRecDailyStatus(3, query);
    QCOMPARE(spy.count(), 1);
    auto* result = spy.at(0).at(0).value<CRecMonthResult*>();
    QCOMPARE(result->DayStatus(10), merged);
    // The rewritten span ends on the 10th at 23:59, so the 11th keeps the site's own recordings.
    // It must stay 1 in all nine rows, which shows that a merge doesn't spill into the next day.
    QCOMPARE(result->DayStatus(11), 1);
    QCOMPARE(result->nYear, 2026);
    QCOMPARE(result->nMonth, 3);
    // The worker has no use for this number in the search; it comes back so that a receiver can
    // tell whose query was answered.
    QCOMPARE(result->nRequester, 2);
    QCOMPARE(result->lstChn, std::list<long long>{kGate});
    // One call per source for the month, not one per day.
    QCOMPARE(int(SimControl::CallsOf("AvQureryRecordMonthStatus").size()), 2);
    delete result;
}

// A source set without 1, 2 and 4 asks nothing and answers no recordings.
void TstVideoSearch::monthWithoutSourcesAnswersZeros()
{
    VideoBackground worker;
    QSignalSpy spy(&worker, &VideoBackground::finish_rec_dailystatus);
    auto* query = new CRecMonthInfo();
    query->lstChn = {kGate, kNvr};
    query->nYear = 2026;
    query->nMonth = 3;
    query->nRequester = 1;
    // 8 contains none of the three source bits. The query must still get a reply, as a requester
    // would otherwise wait for it in vain.
    worker.OnSearchRecDailyStatus(8, query);
    QCOMPARE(spy.count(), 1);
    auto* result = spy.at(0).at(0).value<CRecMonthResult*>();
    // Day numbers start at 1, and March has all 31 of them.
    for (int d = 1; d <= 31; ++d)
        QCOMPARE(result->DayStatus(d), 0);
    QCOMPARE(result->lstChn, (std::list<long long>{kGate, kNvr}));
    QCOMPARE(result->nMonth, 3);
    QCOMPARE(result->nRequester, 1);
    QVERIFY(SimControl::CallsOf("AvQureryRecordMonthStatus").empty());
    delete result;
}

// The per-source queries of one search are inside the library at the same time, each on
// a thread of its own: the latch lets them through only when all three are in.
void TstVideoSearch::sourceQueriesOverlap()
{
    // The latch holds each call until three are inside or the time runs out. Queries made one
    // after another would never meet there. The pool limit raised in initTestCase() matters here,
    // as a pool of two threads couldn't bring in the third.
    SimControl::SetLatch("AvSearchRecord", 3, kServiceWaitMs);
    VideoBackground worker;
    QSignalSpy rec(&worker, &VideoBackground::finish_recsearch);
    QSignalSpy tags(&worker, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch));
    QSignalSpy locks(&worker, qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoBackground::finish_locksearch));
    worker.OnStartSearch(kNvr, kDay, 7, RECORD_TYPE_ALL);
    QVERIFY(SimControl::LatchMet());
    // A set keeps each thread once, so its size drops below three if one thread served two of the
    // queries.
    std::set<void*> threads;
    for (const SimControl::Call& c : SimControl::CallsOf("AvSearchRecord"))
        threads.insert(c.thread);
    QCOMPARE(int(threads.size()), 3);
    using SrcMap = QMap<RECORD_SRC_E, RECORD_LIST>;
    QCOMPARE(int(rec.at(0).at(3).value<SrcMap*>()->size()), 3);

    // The month queries too.
    SimControl::SetLatch("AvQureryRecordMonthStatus", 3, kServiceWaitMs);
    QSignalSpy month(&worker, &VideoBackground::finish_rec_dailystatus);
    auto* query = new CRecMonthInfo();
    query->lstChn = {kNvr};
    query->nYear = 2026;
    query->nMonth = 3;
    // Source set 7 is needed to reach the count of three; with 3, as in monthMerge(), the latch
    // would not be met.
    worker.OnSearchRecDailyStatus(7, query);
    QVERIFY(SimControl::LatchMet());
    Owned<QMap<RECORD_SRC_E, RECORD_LIST>>::Free(rec, 3);
    Owned<CRecMonthResult>::Free(month, 0);
    Owned<RECORDTAG_LIST>::Free(tags, 2);
    Owned<RECORDLOCK_LIST>::Free(locks, 2);
}

// Panes search in their own threads while tags and locks are added: every search sees
// a consistent store and every added mark is found afterwards, once.
void TstVideoSearch::panesSearchWhileMarksAreAdded()
{
    // Four worker threads search while the test's own thread adds marks to the same store. Replies
    // are checked where they arrive and only counted here; the stored marks are checked after all
    // threads have ended.
    const QDate yesterday = kToday.addDays(-1);
    const int kPanes = 4;
    const int kRounds = 20;
    std::vector<std::unique_ptr<QThread>> threads;
    std::vector<std::unique_ptr<VideoBackground>> workers;
    // Raised in the panes' threads and read in the test's thread, hence atomic. The handlers don't
    // use QVERIFY but add to bad, which is compared once at the end.
    std::atomic<int> replies{0};
    std::atomic<int> bad{0};
    for (int i = 0; i < kPanes; ++i) {
        workers.emplace_back(new VideoBackground());
        threads.emplace_back(new QThread());
        // Moved before its thread starts, so the queued requests run in the pane's own thread and
        // not in the test's.
        workers.back()->moveToThread(threads.back().get());
        VideoBackground* w = workers.back().get();
        // The direct connection runs the handler in the thread that emits the signal. So the reply
        // is checked and freed at once, while other panes are still searching.
        connect(
            w, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch), w,
            [&](int ret, QDate, RECORDTAG_LIST* tags) {
                // Tags come in time order with distinct keys.
                std::set<std::string> keys;
                N_TIME_T last = -1;
                for (const CPlaybackTagInfo& t : *tags) {
                    // Counts a key seen twice or a time earlier than the one before. Two tags of
                    // the same second are allowed.
                    bad += !keys.insert(t.strKey).second || t.nTime < last;
                    last = t.nTime;
                }
                bad += ret != 0;
                delete tags;
                ++replies;
            },
            Qt::DirectConnection);
        connect(
            w, qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoBackground::finish_locksearch), w,
            [&](int ret, QDate, RECORDLOCK_LIST* locks) {
                N_TIME_T last = -1;
                for (const CPlaybackLockInfo& l : *locks) {
                    // A lock must have an id, and begins may not go backwards; equal begins pass.
                    bad += l.strId.empty() || l.nBegin < last;
                    last = l.nBegin;
                }
                bad += ret != 0;
                delete locks;
                ++replies;
            },
            Qt::DirectConnection);
        threads.back()->start();
    }
    for (int round = 0; round < kRounds; ++round) {
        for (auto& w : workers) {
            // Queued by name, so the call returns at once and the request waits in the pane's
            // event loop. That lets the additions below overlap with the searches.
            QMetaObject::invokeMethod(w.get(), "OnSearchOneChnIdTag", Qt::QueuedConnection, Q_ARG(CHN_ID, kNvr),
                Q_ARG(QDate, yesterday), Q_ARG(uint, 1u));
            QMetaObject::invokeMethod(w.get(), "OnSearchOneChnLock", Qt::QueuedConnection, Q_ARG(CHN_ID, kNvr),
                Q_ARG(QDate, yesterday), Q_ARG(uint, 1u));
        }
        CPlaybackTagInfo tag;
        tag.lChnId = kNvr;
        // The round serves as the minute, so the tags lie at 01:00 to 01:19, one a minute, and
        // each can be told apart afterwards.
        tag.nTime = At(yesterday, 1, round);
        tag.strName = "added";
        std::string key;
        QCOMPARE(CServiceManager::GetInstance()->AvAddChnTag(tag, 1, key), 0);
        CPlaybackLockInfo lock;
        lock.lChnId = kNvr;
        // The locks begin at 02:00 to 02:19 and last 30 seconds, so no two overlap and all lie
        // inside the hour searched at the end.
        lock.nBegin = At(yesterday, 2, round);
        lock.nEnd = lock.nBegin + 30;
        QCOMPARE(CServiceManager::GetInstance()->AvAddRecordLock(lock), 0);
    }
    // 4 panes times 20 rounds times 2 requests are 160 replies. This wait must come before quit(),
    // which would end the event loops with requests still queued.
    QTRY_COMPARE_WITH_TIMEOUT(replies.load(), kPanes * kRounds * 2, kServiceWaitMs);
    for (auto& t : threads) {
        // quit() merely asks the loop to end; wait() blocks until the thread has finished. Only
        // then may the worker living in it be deleted from this thread.
        t->quit();
        t->wait();
    }
    workers.clear();
    QCOMPARE(bad.load(), 0);
    RECORDTAG_LIST tags;
    // The keyword picks out the added tags from those the site has for this day. Exactly 20 means
    // that none was lost and none stored twice.
    QCOMPARE(CServiceManager::GetInstance()->AvSearchRecordTags(
                 kNvr, 1, At(yesterday, 0), At(yesterday, 0) + 86399, "added", tags),
        0);
    QCOMPARE(int(tags.size()), kRounds);
    RECORDLOCK_LIST locks;
    QCOMPARE(
        CServiceManager::GetInstance()->AvSearchLockedRecord(kNvr, At(yesterday, 2), At(yesterday, 3), 1, locks), 0);
    QCOMPARE(int(locks.size()), kRounds);
}

// On a day the clock is put forward, the recording search ends at 23:59:59 local time
// (82799 seconds after the day's start) while the tags and locks end at begin + 86399.
void TstVideoSearch::daysAreLocal()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // In Berlin the clock jumps from 02:00 to 03:00 on this day, so it has 23 hours, or 82800
    // seconds, and its last second is begin + 82799.
    const QDate change(2026, 3, 29);
    const N_TIME_T begin = N_TIME_T(QDateTime(change, QTime(0, 0)).toSecsSinceEpoch());
    SimControl::SetNow(begin + 86400 * 2);
    // The recording runs from 01:00 until the moment of the jump, which is 7200 seconds after
    // midnight.
    QVERIFY(SimControl::SetRecordings(kNvr, 1, begin, begin + 82799, {{begin + 3600, begin + 7200, 18}}));
    SimControl::ClearCalls();
    VideoBackground worker;
    QSignalSpy rec(&worker, &VideoBackground::finish_recsearch);
    QSignalSpy tags(&worker, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch));
    QSignalSpy locks(&worker, qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoBackground::finish_locksearch));
    worker.OnStartSearch(kNvr, change, 1, RECORD_TYPE_ALL);
    const std::string day = std::to_string(begin) + "-" + std::to_string(begin + 82799);
    // Counted as 24 full hours, this span ends at 00:59:59 of the following day in local time.
    const std::string span = std::to_string(begin) + "-" + std::to_string(begin + 86399);
    // Compares the complete list, so it also proves that there was one query. RECORD_TYPE_ALL
    // appears in the log as type=18.
    QCOMPARE(
        ArgsOf("AvSearchRecord"), std::vector<std::string>{"chn=" + std::to_string(kNvr) + " source=1 type=18 " + day});
    QVERIFY(ArgsOf("AvSearchRecordTags").at(0).find(span) != std::string::npos);
    QVERIFY(ArgsOf("AvSearchLockedRecord").at(0).find(span) != std::string::npos);
    Owned<QMap<RECORD_SRC_E, RECORD_LIST>>::Free(rec, 3);
    Owned<RECORDTAG_LIST>::Free(tags, 2);
    Owned<RECORDLOCK_LIST>::Free(locks, 2);
}

// Search-and-play with no channel or several, an alarm search without channels: freed,
// unanswered, nothing asked of the library.
void TstVideoSearch::badRequestsAreFreedUnanswered()
{
    VideoBackground worker;
    QSignalSpy rec(&worker, &VideoBackground::finish_recsearch);
    QSignalSpy alarm(&worker, &VideoBackground::finish_alarmrec_search);
    QSignalSpy played(&worker, &VideoBackground::finish_playback);
    // A new request object has no channels. The day, the sources and the speed are in order, so
    // the channel list is the sole reason for the refusal.
    worker.OnSearchAndPlayback(new CSearchRecordInfo(), 7, kDay, nullptr, PLAY_SPEED_NORMAL);
    auto* two = new CSearchRecordInfo();
    // Both channels exist and can be searched on their own; a search that ends in playback needs
    // exactly one, as it has one window.
    two->lstChn = {kNvr, kGate};
    worker.OnSearchAndPlayback(two, 7, kDay, nullptr, PLAY_SPEED_NORMAL);
    worker.OnSearchAndPlayback(nullptr, 7, kDay, nullptr, PLAY_SPEED_NORMAL);
    worker.OnAlarmRecordSearch(new CSearchRecordInfo(), 7);
    QCOMPARE(rec.count() + alarm.count() + played.count(), 0);
    // Looks at the entire log and not just the searches, so a stop or a speed call would be
    // noticed too.
    QVERIFY(SimControl::Calls().empty());
}

HALVERN_TEST_MAIN(TstVideoSearch)
#include "tst_video_search.moc"
} // namespace tst_video_search
