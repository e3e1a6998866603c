// The pane's playback manager with its real worker on the demo site: the record cache
// and its searches, playback at a time, closing, play time and synchronised playback,
// speed, and record-file playback with the position timer and slider.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <stdlib.h>
#include <time.h>

#include "test_main.h"
#include "tst_playback_mgr_fixture.h"
#include "notices.h"
#include "tst_playback_mgr_ts.h"
#include "video_play.h"

namespace tst_playback_mgr {

using namespace pbmgr;

namespace {

using SrcMap = QMap<RECORD_SRC_E, RECORD_LIST>;
// finish_playback has two overloads, so its address is ambiguous until qOverload picks one by its
// parameter list. The form with a source also carries the pane number, while the plain one has no
// arguments.
const auto kFinishSrc = qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback);
const auto kFinishPlain = qOverload<>(&VideoPlaybackMgr::finish_playback);

// Turns the container's unsigned size into an int, so that QCOMPARE gets the same type on both
// sides when the other side is a literal such as 1.
int Count(const std::vector<SimControl::Call>& calls)
{
    return int(calls.size());
}

} // namespace

// Each test builds its own MgrFixture, or a bare pane, on the demo site that init() has logged in.
// The _data slots give the rows for the test of the same name. Spies catch what the manager sends,
// f.seen holds the captured requests and refreshes, and SimControl's call log shows what reached
// the service library.
class TstPlaybackMgr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void queryRecordsAnswersFromCacheOrSearches();
    void resultMergesIntoCachedDate();
    void failedResultOnlyReportsItsCode();
    void playAtTimeNeedsChannelAndSource_data();
    void playAtTimeNeedsChannelAndSource();
    void playAtTimeSearchesOrPlaysFromCache();
    void playSourceAndClosing();

    void playTimeAnswers();
    void syncSendsOnlyForSameDate();
    void workerKeepsSyncedPaneWithinThreshold_data();
    void workerKeepsSyncedPaneWithinThreshold();
    void speedIsSentOnlyWhenItChanges_data();
    void speedIsSentOnlyWhenItChanges();

    void sliderSeekFollowsRange_data();
    void sliderSeekFollowsRange();
    void sliderFollowsPlayTime_data();
    void sliderFollowsPlayTime();
    void positionTimerRunsOnlyInRecordFileMode();
    void emptyRecordListStillEntersRecordFileMode();
    void localFilePlayback();
    void playDateEmptyIsStrict_data();
    void playDateEmptyIsStrict();
    void queuedRequestsAndResultsFreedWithPane();

private:
    // Owned by the test object: init() creates it and cleanup() deletes it, so a test must not
    // keep anything of the site past its own end.
    TestSite* m_site = nullptr;
};

// Process-wide settings that have to stand before the first test works with local times.
void TstPlaybackMgr::initTestCase()
{
    // The zone decides where a day begins and ends. tzset() must follow, because the C library
    // reads TZ only then. This zone has no daylight saving now, so the day length of 86400 seconds
    // used in playDateEmptyIsStrict holds.
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    RegisterVideoTypes();
    UseSmallMediaClips();
}

void TstPlaybackMgr::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Noon makes the morning hours of today that some tests ask for lie in the past, and yesterday
    // a finished day.
    SimControl::SetNow(At(Today(), 12));
    // Comes after the login so that calls made by it don't count in a test.
    SimControl::ClearCalls();
}

void TstPlaybackMgr::cleanup()
{
    // Undone here and not in the tests, because a failing QCOMPARE or QVERIFY returns from the
    // test at once and would skip a reset at its end. The clock and the forced results belong to
    // SimControl, not to the site object, so they need their own reset.
    SimControl::Freeze(false);
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
}

// ---------------------------------------------------------------- record cache

void TstPlaybackMgr::queryRecordsAnswersFromCacheOrSearches()
{
    MgrFixture f;
    QSignalSpy searches(f.mgr, &VideoPlaybackMgr::search_record);
    QSignalSpy resets(f.mgr, &VideoPlaybackMgr::reset_panel);
    const QDate day = Today().addDays(-1);

    // No channel: true, emptied, nothing sent.
    SrcMap out;
    // Put in so that the empty map below proves the clearing; a map that started out empty would
    // prove nothing.
    out.insert(RECORD_SRC_CENTER, RECORD_LIST(1));
    QVERIFY(f.mgr->QueryRecords(day, out));
    QVERIFY(out.isEmpty());
    QCOMPARE(searches.count(), 0);

    // A motion search gives the channel and the type; an uncached date then searches
    // all three sources with that type, once per question.
    const SrcMap found = f.Search(kNvr, day, 1, RECORD_TYPE_MOTION);
    QVERIFY(!found.value(RECORD_SRC_CENTER).empty());
    searches.clear();
    const QDate other = day.addDays(-1);
    // Asked twice in a row without waiting: a search still under way doesn't hold back the next
    // one, hence two searches.
    QVERIFY(!f.mgr->QueryRecords(other, out));
    QVERIFY(!f.mgr->QueryRecords(other, out));
    QCOMPARE(searches.count(), 2);
    for (const QList<QVariant>& args : searches) {
        QCOMPARE(args.at(0).value<CHN_ID>(), kNvr);
        QCOMPARE(args.at(1).toDate(), other);
        // 7 is 1 + 2 + 4, one bit for each of the three sources.
        QCOMPARE(args.at(2).toUInt(), 7u);
        QCOMPARE(args.at(3).toInt(), int(RECORD_TYPE_MOTION));
    }
    QCOMPARE(resets.count(), 0);
    // The two searches have to be done before the next part, or their late results could mix with
    // the check of the cached date.
    QVERIFY(f.Settle());

    // A cached date: the cached map and a panel reset, no search.
    searches.clear();
    QVERIFY(f.mgr->QueryRecords(day, out));
    QCOMPARE(out.keys(), found.keys());
    QCOMPARE(out.value(RECORD_SRC_CENTER), found.value(RECORD_SRC_CENTER));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(searches.count(), 0);
    // An answer from the cache also makes its date the play date, although the other date was
    // asked for last.
    QCOMPARE(f.mgr->GetPlayDate(), day);
}

// Searches all sources first and then one of them again, and compares the lists before and after.
// The untouched sources must keep their old lists, both in the map sent with the refresh and in
// the cache.
void TstPlaybackMgr::resultMergesIntoCachedDate()
{
    MgrFixture f;
    const QDate day = Today().addDays(-2);
    const SrcMap all = f.Search(kNvr, day);
    // QMap gives its keys sorted, so the order here is that of the enum values and not the order
    // in which results came in.
    QCOMPARE(all.keys(), (QList<RECORD_SRC_E>{RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP}));

    // The device source changes on the site; a device-only result replaces just that list.
    QVERIFY(SimControl::SetRecordings(kNvr, RECORD_SRC_DEVICE, At(day, 0), At(day, 23, 59, 59),
        {{At(day, 8), At(day, 9), RECORD_TYPE_ALL}}));
    Captured& seen = f.seen;
    // Drops the refresh of the first search, so that index 0 below is the refresh of the device
    // search.
    seen.Clear();
    const SrcMap merged = f.Search(kNvr, day, RECORD_SRC_DEVICE);
    QCOMPARE(seen.refreshMaps.size(), 1);
    QCOMPARE(seen.refreshDates.at(0), day);
    QCOMPARE(seen.refreshWnds.at(0), 3);
    QCOMPARE(merged.keys(), all.keys());
    QCOMPARE(merged.value(RECORD_SRC_CENTER), all.value(RECORD_SRC_CENTER));
    QCOMPARE(merged.value(RECORD_SRC_BACKUP), all.value(RECORD_SRC_BACKUP));
    QCOMPARE(int(merged.value(RECORD_SRC_DEVICE).size()), 1);
    QCOMPARE(merged.value(RECORD_SRC_DEVICE).front().nBegin, At(day, 8));
    SrcMap out;
    // The refresh carried the merged map; this asks the cache itself, to show that the merge was
    // stored and not just sent.
    QVERIFY(f.mgr->QueryRecords(day, out));
    QCOMPARE(out.value(RECORD_SRC_DEVICE), merged.value(RECORD_SRC_DEVICE));
    QCOMPARE(out.value(RECORD_SRC_CENTER), all.value(RECORD_SRC_CENTER));
}

void TstPlaybackMgr::failedResultOnlyReportsItsCode()
{
    MgrFixture f;
    const QDate day = Today().addDays(-1);
    f.Search(kNvr, day);
    Captured& seen = f.seen;
    seen.Clear();
    // Made after the first search, which may report a code of its own, so the count below covers
    // the failing search alone.
    QSignalSpy errors(f.mgr, &VideoPlaybackMgr::set_err_msg);
    SimControl::ForceResult("AvSearchRecord", SVC_ERR_FAILED);
    const QDate other = Today().addDays(-3);
    f.mgr->SearchRecord(kCamera, 7, 18, other);
    QTRY_VERIFY_WITH_TIMEOUT(errors.count() > 0, kServiceWaitMs);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), 1);
    QVERIFY(seen.refreshMaps.isEmpty());
    // The channel and date of the failed search are kept as the current ones; failing only means
    // that no refresh is sent.
    QCOMPARE(f.mgr->GetChnId(), kCamera);
    QCOMPARE(f.mgr->GetPlayDate(), other);
    // The cache kept the earlier day.
    SrcMap out;
    QVERIFY(f.mgr->QueryRecords(day, out));
    QVERIFY(!out.isEmpty());
}

// ---------------------------------------------------------------- playback at a time

void TstPlaybackMgr::playAtTimeNeedsChannelAndSource_data()
{
    QTest::addColumn<bool>("withChannel");
    QTest::addColumn<uint>("src");
    // The source is a valid one here, so nothing but the missing channel can stop the play. The
    // other two rows have a channel and a source that can't be played.
    QTest::newRow("no channel") << false << 1u;
    QTest::newRow("source 0") << true << 0u;
    QTest::newRow("source 65535") << true << 65535u;
}

void TstPlaybackMgr::playAtTimeNeedsChannelAndSource()
{
    QFETCH(bool, withChannel);
    QFETCH(uint, src);
    MgrFixture f;
    const QDate day = Today().addDays(-1);
    if (withChannel)
        f.Search(kNvr, day);
    f.mgr->PlayRecords(kNvr, RECORD_LIST(), 0, 0); // record-file mode, which a real play would end
    // PlayRecords gave the manager a channel as well. Closing sets it back to -1 but keeps
    // record-file mode on, which the last check relies on.
    if (!withChannel)
        f.mgr->ClosePlayback();
    Captured& seen = f.seen;
    seen.Clear();
    // Two dates, because there are two ways to play: with a channel, the first date is cached and
    // would be played from its list, the second would go out as search and play. Neither may be
    // sent.
    f.mgr->PlayAtTime(At(day, 10), src, PLAY_SPEED_FORWARD_4);
    f.mgr->PlayAtTime(At(day.addDays(-5), 10), src, PLAY_SPEED_FORWARD_4);
    QVERIFY(seen.plays.isEmpty());
    QVERIFY(seen.searchAndPlay.isEmpty());
    // Speed 4 was asked for, yet the status still has the normal speed: a refused call must not
    // touch it.
    QCOMPARE(f.bean.status.nSpeed, int(PLAY_SPEED_NORMAL));
    QVERIFY(f.mgr->IsRecFileMode());
}

// Three calls take the three ways in turn: date not cached, date cached without the source, date
// and source cached. Only the last sends the list itself; the others leave the finding to the
// worker.
void TstPlaybackMgr::playAtTimeSearchesOrPlaysFromCache()
{
    MgrFixture f;
    const QDate day = Today().addDays(-1);
    const SrcMap cached = f.Search(kNvr, day);
    Captured& seen = f.seen;
    seen.Clear();
    QList<QPair<int, int>> finished; // source, pane
    connect(f.mgr, kFinishSrc, this, [&](RECORD_SRC_E src, int wnd) { finished.append({int(src), wnd}); });

    // Uncached date: search and play, with the manager's channel and type.
    const QDate other = Today().addDays(-4);
    f.mgr->PlayAtTime(At(other, 9), RECORD_SRC_DEVICE, PLAY_SPEED_FORWARD_2);
    QCOMPARE(seen.searchAndPlay.size(), 1);
    // PlayAtTime is given a time, a source and a speed only. The channel and the type are those of
    // the search made at the top of the test.
    QCOMPARE(seen.searchAndPlay[0].chns, std::list<long long>{kNvr});
    QCOMPARE(seen.searchAndPlay[0].type, int(RECORD_TYPE_ALL));
    QCOMPARE(seen.searchAndPlay[0].src, uint(RECORD_SRC_DEVICE));
    QCOMPARE(seen.searchAndPlay[0].date, other);
    QCOMPARE(seen.searchAndPlay[0].wnd, f.hwnd);
    QCOMPARE(seen.searchAndPlay[0].speed, int(PLAY_SPEED_FORWARD_2));
    // Checked before waiting for the worker: the status takes the new speed when the request is
    // sent, not when playback has started.
    QCOMPARE(f.bean.status.nSpeed, int(PLAY_SPEED_FORWARD_2));
    // Lets the first play finish before the next request, so that its finish can't be taken for a
    // later one.
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, kServiceWaitMs);

    // Cached date without the source: logged, search and play.
    f.mgr->PlayAtTime(At(day, 9), RECORD_SRC_LOCAL, PLAY_SPEED_NORMAL);
    QVERIFY(TestSite::Logged(3, QStringLiteral("chn[%1] of src [8] no record").arg(kNvr)));
    QCOMPARE(seen.searchAndPlay.size(), 2);
    QCOMPARE(seen.searchAndPlay[1].date, day);
    QCOMPARE(seen.searchAndPlay[1].src, uint(RECORD_SRC_LOCAL));

    // Cached date with the source: a copy of that list with the speed.
    f.mgr->PlayAtTime(At(day, 10), RECORD_SRC_CENTER, PLAY_SPEED_FORWARD_4);
    QCOMPARE(seen.plays.size(), 1);
    QCOMPARE(seen.plays[0].chn, kNvr);
    QCOMPARE(seen.plays[0].records, cached.value(RECORD_SRC_CENTER));
    QCOMPARE(seen.plays[0].time, At(day, 10));
    QCOMPARE(seen.plays[0].src, uint(RECORD_SRC_CENTER));
    QCOMPARE(seen.plays[0].type, int(RECORD_TYPE_ALL));
    QCOMPARE(seen.plays[0].wnd, f.hwnd);
    QCOMPARE(seen.plays[0].speed, int(PLAY_SPEED_FORWARD_4));
    QCOMPARE(f.bean.status.nSpeed, int(PLAY_SPEED_FORWARD_4));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 2, kServiceWaitMs); // nothing to play from the local source
    QCOMPARE(finished.last(), qMakePair(int(RECORD_SRC_CENTER), 3));
    QCOMPARE(f.mgr->GetPlaySrc(), uint(RECORD_SRC_CENTER));
    // Still two: the play from the cache sent no search of its own.
    QVERIFY(seen.searchAndPlay.size() == 2);
}

// GetPlaySrc prefers the source played last and otherwise goes by the cached lists. Closing
// forgets both, so the same question gives the device, then the backup after a backup play, and
// the device again after closing and a new search.
void TstPlaybackMgr::playSourceAndClosing()
{
    MgrFixture f;
    const QDate day = Today().addDays(-1);
    // The centre holds nothing that day: the cache chooses the device.
    QVERIFY(SimControl::SetRecordings(kNvr, RECORD_SRC_CENTER, At(day, 0), At(day, 23, 59, 59), {}));
    // The site's recordings must be changed before this, since the cache holds what the search
    // found at the time.
    f.Search(kNvr, day);
    // GetPlaySrc writes its answer through this variable. 65535 is none of the sources expected
    // here, so a call that writes nothing shows.
    uint src = 65535;
    f.mgr->GetPlaySrc(day, src);
    QCOMPARE(src, uint(RECORD_SRC_DEVICE));

    // An uncached date is logged and leaves the source.
    src = 65535;
    f.mgr->GetPlaySrc(day.addDays(-3), src);
    QCOMPARE(src, 65535u);
    QVERIFY(TestSite::Logged(3, QStringLiteral("fail find Chn record [%1]  playSrc[65535]").arg(day.addDays(-3).toString())));

    // The backup source played last wins over the cache.
    Order order;
    order.Watch(f.mgr, &VideoPlaybackMgr::set_err_msg, "set_err_msg");
    order.Watch(f.mgr, kFinishSrc, "finish_playback(src)");
    order.Watch(f.mgr, kFinishPlain, "finish_playback()");
    // Watched although it must not come: its absence from the list below shows that a play at a
    // time doesn't move the slider, unlike PlayRecords, which ends with refresh_slider(0).
    order.Watch(f.mgr, &VideoPlaybackMgr::refresh_slider, "refresh_slider");
    QSignalSpy finished(f.mgr, kFinishPlain);
    f.mgr->PlayAtTime(At(day, 10), RECORD_SRC_BACKUP, PLAY_SPEED_NORMAL);
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, kServiceWaitMs);
    QCOMPARE(order.names, (QStringList{"set_err_msg", "finish_playback(src)", "finish_playback()"}));
    src = 0;
    f.mgr->GetPlaySrc(day, src);
    QCOMPARE(src, uint(RECORD_SRC_BACKUP));

    // Closing: three empty refreshes, then channel, close and error text, in order.
    QList<int> sizes;
    // The three lambdas share one list of sizes. It is first used to see the tags and locks
    // arrive, then cleared to catch what closing sends.
    connect(f.mgr, kRefreshRecord, this, [&](QDate&, SrcMap* map, int) { sizes << map->size(); });
    connect(f.mgr, qOverload<QDate, RECORDTAG_LIST&, int>(&VideoPlaybackMgr::refresh_recordTags), this,
        [&](QDate, RECORDTAG_LIST& list, int) { sizes << int(list.size()); });
    connect(f.mgr, qOverload<QDate, RECORDLOCK_LIST&, int>(&VideoPlaybackMgr::refresh_recordLocks), this,
        [&](QDate, RECORDLOCK_LIST& list, int) { sizes << int(list.size()); });
    RECORDTAG_LIST tags;
    // Tags and locks are fetched one after the other and waited for, so that they are in the cache
    // before closing and no late answer lands among the signals of ClosePlayback.
    f.mgr->QueryTags(day, tags);
    QTRY_VERIFY_WITH_TIMEOUT(!sizes.isEmpty(), kServiceWaitMs);
    RECORDLOCK_LIST locks;
    f.mgr->QueryLocks(day, locks);
    QTRY_VERIFY_WITH_TIMEOUT(sizes.size() == 2, kServiceWaitMs);
    sizes.clear();
    order.names.clear();
    order.Watch(f.mgr, kRefreshRecord, "refresh_record");
    order.Watch(f.mgr, qOverload<QDate, RECORDTAG_LIST&, int>(&VideoPlaybackMgr::refresh_recordTags), "refresh_recordTags");
    order.Watch(f.mgr, qOverload<QDate, RECORDLOCK_LIST&, int>(&VideoPlaybackMgr::refresh_recordLocks), "refresh_recordLocks");
    order.Watch(f.mgr, &VideoPlaybackMgr::finish_setchannel, "finish_setchannel");
    order.Watch(f.mgr, &VideoPlaybackMgr::finish_close_playback, "finish_close_playback");
    QSignalSpy errors(f.mgr, &VideoPlaybackMgr::set_err_msg);
    f.mgr->ClosePlayback();
    // The watches made earlier are still connected, so this exact list also shows that closing
    // sends no finish_playback and no refresh_slider.
    QCOMPARE(order.names, (QStringList{"refresh_record", "refresh_recordTags", "refresh_recordLocks",
                              "finish_setchannel", "finish_close_playback", "set_err_msg"}));
    QCOMPARE(sizes, (QList<int>{0, 0, 0}));
    QCOMPARE(errors.last().at(0).toInt(), 0);
    QCOMPARE(f.mgr->GetChnId(), CHN_ID(-1));
    // Nothing cached any more: a fresh search, and the cache chooses again.
    QSignalSpy tagSearches(f.mgr, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_tags));
    f.Search(kNvr, day);
    f.mgr->QueryTags(day, tags);
    // The tags of this day had been fetched before closing. That they are searched again shows
    // that closing emptied their cache too.
    QCOMPARE(tagSearches.count(), 1);
    src = 0;
    f.mgr->GetPlaySrc(day, src);
    QCOMPARE(src, uint(RECORD_SRC_DEVICE));
}

// ---------------------------------------------------------------- timing

namespace {

// Plays the centre recordings of the day from the time and waits for the result.
bool PlayDay(MgrFixture& f, const QDate& day, N_TIME_T time)
{
    // Made before the request, so that a quick answer can't slip by.
    QSignalSpy finished(f.mgr, kFinishPlain);
    f.mgr->PlayAtTime(time, RECORD_SRC_CENTER, PLAY_SPEED_NORMAL);
    if (!MgrFixture::Wait([&] { return finished.count() > 0; }))
        return false;
    f.RefreshStatus();
    const int type = f.bean.status.nPlayType;
    return (type == 3 || type == 4 || type == 5) && day.isValid();
}

// Pauses the player and gives its play time once it stands still.
N_TIME_T PauseAndRead(MgrFixture& f)
{
    Svc()->AvPausePlay(f.hwnd, 1);
    N_TIME_T before = -1;
    // Different from the other start value, so that the loop runs at least once.
    N_TIME_T after = -2;
    QElapsedTimer waited;
    waited.start();
    while (before != after && waited.elapsed() < kServiceWaitMs) {
        Svc()->AvGetPlayTime(f.hwnd, before);
        QTest::qWait(300);
        Svc()->AvGetPlayTime(f.hwnd, after);
    }
    return after;
}

} // namespace

// Goes through the three cases: without a channel there is no answer at all, on an idle or live
// pane the manager answers 0 itself, and during playback the worker is asked.
void TstPlaybackMgr::playTimeAnswers()
{
    MgrFixture f;
    QSignalSpy answers(f.mgr, &VideoPlaybackMgr::refresh_play_time);
    QSignalSpy asked(f.mgr, &VideoPlaybackMgr::get_play_time);
    f.mgr->RequestPlayTime();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(asked.count(), 0);

    const QDate day = Today().addDays(-1);
    f.Search(kNvr, day);
    for (int type : {int(VIDEO_PLAY_NONE), int(VIDEO_PLAY_LIVE)}) {
        f.bean.status.nPlayType = type;
        f.mgr->RequestPlayTime();
        QCOMPARE(answers.count(), 1);
        // takeFirst also empties the spy, so the count of 1 holds again on the second pass. The 3
        // is the pane number.
        QCOMPARE(answers.takeFirst(), (QList<QVariant>{QVariant::fromValue(N_TIME_T(0)), 3}));
        QCOMPARE(asked.count(), 0);
    }

    QVERIFY(PlayDay(f, day, At(day, 10)));
    f.mgr->RequestPlayTime();
    QCOMPARE(asked.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(answers.count() > 0, kServiceWaitMs);
    const N_TIME_T t = answers.at(0).at(0).value<N_TIME_T>();
    // A range and not an exact value, because playback goes on between the start and the answer.
    QVERIFY2(t >= At(day, 10) && t < At(day, 11), qPrintable(QString::number(t)));
    QCOMPARE(answers.at(0).at(1).toInt(), 3);
}

// The manager only compares dates. On the same date it hands the standard time to the worker
// through sync_play_time; otherwise it resets the panel and replays through PlayAtTime's two ways.
void TstPlaybackMgr::syncSendsOnlyForSameDate()
{
    MgrFixture f;
    const QDate day = Today().addDays(-1);
    f.Search(kNvr, day);
    QVERIFY(PlayDay(f, day, At(day, 10)));
    Captured& seen = f.seen;
    seen.Clear();
    QSignalSpy synced(f.mgr, &VideoPlaybackMgr::sync_play_time);
    QSignalSpy resets(f.mgr, &VideoPlaybackMgr::reset_panel);

    // The pane plays the standard time's date: only the worker's comparison.
    f.mgr->SyncPlayTime(RECORD_SRC_CENTER, At(day, 10, 0, 30), 5, PLAY_SPEED_NORMAL);
    QCOMPARE(synced.count(), 1);
    QCOMPARE(synced.at(0).at(0).value<N_HWND>(), f.hwnd);
    QCOMPARE(synced.at(0).at(1).value<N_TIME_T>(), At(day, 10, 0, 30));
    QCOMPARE(synced.at(0).at(2).value<N_TIME_T>(), N_TIME_T(5));
    QCOMPARE(synced.at(0).at(3).toInt(), int(PLAY_SPEED_NORMAL));
    QVERIFY(seen.plays.isEmpty() && seen.searchAndPlay.isEmpty());
    QCOMPARE(resets.count(), 0);

    // Another date: replayed at the standard time (here a search, the date is not cached).
    f.mgr->SyncPlayTime(RECORD_SRC_CENTER, At(Today(), 9), 5, PLAY_SPEED_FORWARD_2);
    // Still the one from before: a replay takes the place of the comparison and isn't added to it.
    QCOMPARE(synced.count(), 1);
    QCOMPARE(seen.searchAndPlay.size(), 1);
    QCOMPARE(seen.searchAndPlay[0].date, Today());
    QCOMPARE(seen.searchAndPlay[0].speed, int(PLAY_SPEED_FORWARD_2));
    QCOMPARE(resets.count(), 1);

    // A pane that plays nothing replays too, from the cache.
    QVERIFY(f.Settle());
    f.bean.status.nPlayType = VIDEO_PLAY_NONE;
    f.mgr->SyncPlayTime(RECORD_SRC_CENTER, At(day, 11), 5, PLAY_SPEED_NORMAL);
    QCOMPARE(synced.count(), 1);
    QCOMPARE(seen.plays.size(), 1);
    QCOMPARE(seen.plays[0].time, At(day, 11));
    QCOMPARE(resets.count(), 2);
}

void TstPlaybackMgr::workerKeepsSyncedPaneWithinThreshold_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ahead"); // play time minus standard time, seconds
    QTest::addColumn<QString>("outcome");
    // The threshold is 5 s and counts as still in step: 5 s off changes nothing, 6 s off does. A
    // pane that is ahead is paused to let the others catch up, one that is behind is moved.
    QTest::newRow("forward, 6 s ahead") << 3 << 6 << "pause";
    QTest::newRow("forward, 5 s ahead") << 3 << 5 << "none";
    QTest::newRow("forward, 5 s behind") << 3 << -5 << "none";
    QTest::newRow("forward, 6 s behind") << 3 << -6 << "move";
    // Played backward, an earlier time is further on. So -6 means ahead and pauses, while +6 means
    // behind and moves, the reverse of the forward rows.
    QTest::newRow("backward, 6 s before the standard") << 104 << -6 << "pause";
    QTest::newRow("backward, 5 s before the standard") << 104 << -5 << "none";
    QTest::newRow("backward, 5 s after the standard") << 104 << 5 << "none";
    QTest::newRow("backward, 6 s after the standard") << 104 << 6 << "move";
}

void TstPlaybackMgr::workerKeepsSyncedPaneWithinThreshold()
{
    QFETCH(int, speed);
    QFETCH(int, ahead);
    QFETCH(QString, outcome);
    MgrFixture f;
    const QDate day = Today().addDays(-1);
    f.Search(kNvr, day);
    QVERIFY(PlayDay(f, day, At(day, 10)));
    // Keeps the clock still, so that the distance worked out below is the one the worker sees.
    SimControl::Freeze(true);
    const N_TIME_T current = PauseAndRead(f);
    QVERIFY(current >= At(day, 10));
    f.mgr->SetSync(true);
    // Must come after PauseAndRead, which calls AvPausePlay itself; that call would otherwise be
    // counted as the worker's.
    SimControl::ClearCalls();
    // The pane stands still, so the distance is set through the standard time: with the pane at
    // 10:00:20, ahead 6 gives 10:00:14 and ahead -6 gives 10:00:26.
    const N_TIME_T standard = current - ahead;
    f.mgr->SyncPlayTime(RECORD_SRC_CENTER, standard, 5, speed);
    // The comparison runs in the worker, so the call log is complete only after this.
    QVERIFY(f.Settle());
    const auto pauses = SimControl::CallsOf("AvPausePlay");
    const auto moves = SimControl::CallsOf("AvSetPlayTime");
    const auto speeds = SimControl::CallsOf("AvSpeedPlay");
    if (outcome == "pause") {
        QCOMPARE(Count(pauses), 1);
        QVERIFY(pauses[0].args.find("pause=1") != std::string::npos);
        QCOMPARE(Count(moves), 0);
    } else if (outcome == "move") {
        QCOMPARE(Count(pauses), 0);
        QCOMPARE(Count(moves), 1);
        // The pane jumps to the standard time itself and not merely to within the threshold, and
        // the speed is sent along with it.
        QVERIFY(moves[0].args.find("time=" + std::to_string(standard)) != std::string::npos);
        QCOMPARE(Count(speeds), 1);
        QVERIFY(speeds[0].args.find("speed=" + std::to_string(speed)) != std::string::npos);
    } else {
        QCOMPARE(Count(pauses) + Count(moves) + Count(speeds), 0);
    }
}

void TstPlaybackMgr::speedIsSentOnlyWhenItChanges_data()
{
    QTest::addColumn<int>("playType");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("sent");
    // The speed differs here, so it is the idle pane alone that stops the request; in the next row
    // it is the equal speed alone.
    QTest::newRow("idle pane") << 0 << 3 << 5 << false;
    QTest::newRow("speed in effect") << 4 << 5 << 5 << false;
    QTest::newRow("playback, faster") << 4 << 3 << 5 << true;
    QTest::newRow("playback, backward") << 4 << 3 << 104 << true;
    QTest::newRow("local file") << 5 << 4 << 3 << true;
}

void TstPlaybackMgr::speedIsSentOnlyWhenItChanges()
{
    QFETCH(int, playType);
    QFETCH(int, current);
    QFETCH(int, speed);
    QFETCH(bool, sent);
    MgrFixture f;
    // The status is written by hand: SetPlaySpeed decides by these two fields, so nothing has to
    // be playing.
    f.bean.status.nPlayType = playType;
    f.bean.status.nSpeed = current;
    QSignalSpy speeds(f.mgr, &VideoPlaybackMgr::set_play_speed);
    f.mgr->SetPlaySpeed(speed);
    QCOMPARE(speeds.count(), sent ? 1 : 0);
    // The status changes together with the signal. A refused speed leaves the old one in place.
    QCOMPARE(f.bean.status.nSpeed, sent ? speed : current);
    if (sent) {
        QCOMPARE(speeds.at(0).at(0).value<N_HWND>(), f.hwnd);
        QCOMPARE(speeds.at(0).at(1).toInt(), speed);
    }
}

// ---------------------------------------------------------------- record-file playback

void TstPlaybackMgr::sliderSeekFollowsRange_data()
{
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("time");
    // The slider runs from 0 to 1000, and the time is begin + length * pos / 1000, rounded down:
    // 330 * 250 / 1000 is 82.5, so 1000 + 82.
    QTest::newRow("a quarter, truncated") << 1000 << 1330 << 250 << 1082;
    QTest::newRow("start") << 1000 << 1330 << 0 << 1000;
    QTest::newRow("end") << 1000 << 1330 << 1000 << 1330;
    QTest::newRow("one before the end") << 1000 << 1330 << 999 << 1329;
    // With a length of 0 each position gives the begin, here 500 + 0 * 700 / 1000.
    QTest::newRow("zero length") << 500 << 500 << 700 << 500;
    // 2592000 * 999 is 2589408000, more than a signed 32-bit int can hold, so the product has to
    // be worked out in a wider type before it is divided by 1000.
    QTest::newRow("thirty days, no overflow") << 0 << 2592000 << 999 << 2589408;
    const int ten = At(Today(), 10);
    QTest::newRow("an hour of today") << ten << ten + 3600 << 500 << ten + 1800;
}

void TstPlaybackMgr::sliderSeekFollowsRange()
{
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, pos);
    QFETCH(int, time);
    MgrFixture f;
    // The range is taken from the two times and not from the list, so an empty list is enough to
    // seek in.
    f.mgr->PlayRecords(kNvr, RECORD_LIST(), begin, end);
    QSignalSpy seeks(f.mgr, &VideoPlaybackMgr::set_play_pos);
    f.mgr->OnSetPlayPos(pos);
    QCOMPARE(seeks.count(), 1);
    QCOMPARE(seeks.at(0).at(0).value<N_TIME_T>(), N_TIME_T(time));
    QCOMPARE(seeks.at(0).at(1).value<N_HWND>(), f.hwnd);
}

void TstPlaybackMgr::sliderFollowsPlayTime_data()
{
    QTest::addColumn<int>("before"); // range begins this long before the play time
    QTest::addColumn<int>("after"); // and ends this long after it
    // The reverse of the seek: (play time - begin) * 1000 / length, rounded down. 165 of 330 gives
    // 500 and 1 of 3 gives 333. A range without length would divide by zero, so no position is
    // sent. -1 can't mark that case, because StopPosTimer sends it as a real value.
    QTest::addColumn<int>("pos"); // -2: no slider move
    QTest::newRow("half way") << 165 << 165 << 500;
    QTest::newRow("at the begin") << 0 << 330 << 0;
    QTest::newRow("at the end") << 330 << 0 << 1000;
    QTest::newRow("a third, truncated") << 1 << 2 << 333;
    QTest::newRow("zero length") << 0 << 0 << -2;
}

void TstPlaybackMgr::sliderFollowsPlayTime()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, pos);
    MgrFixture f;
    const QDate day = Today().addDays(-1);
    f.Search(kNvr, day);
    QVERIFY(PlayDay(f, day, At(day, 10)));
    const N_TIME_T t = PauseAndRead(f);
    // The empty list starts nothing new: the paused playback still gives t, and only the range
    // around it changes.
    f.mgr->PlayRecords(kNvr, RECORD_LIST(), t - before, t + after);
    // The worker's answer to the empty list must be in before the spy is made, so that the spy
    // sees the one tick alone.
    QVERIFY(f.Settle());
    QSignalSpy slider(f.mgr, &VideoPlaybackMgr::refresh_slider);
    // Called directly in place of waiting for the timer, so there is exactly one tick.
    f.mgr->OnTimeOut();
    QCOMPARE(slider.count(), pos == -2 ? 0 : 1);
    if (pos != -2)
        QCOMPARE(slider.at(0).at(0).toInt(), pos);

    // An unreadable play time moves nothing.
    Svc()->AvStopPlay(f.hwnd);
    f.mgr->PlayRecords(kNvr, RECORD_LIST(), t - 10, t + 10);
    f.mgr->OnTimeOut();
    QCOMPARE(slider.count(), pos == -2 ? 0 : 1);
}

void TstPlaybackMgr::positionTimerRunsOnlyInRecordFileMode()
{
    MgrFixture f;
    Notices notices;
    const QDate day = Today().addDays(-1);
    const SrcMap cached = f.Search(kNvr, day);
    RECORD_LIST list = cached.value(RECORD_SRC_CENTER);
    QVERIFY(!list.empty());
    Order order;
    order.Watch(f.mgr, kFinishPlain, "finish_playback()");
    QList<int> slider;
    connect(f.mgr, &VideoPlaybackMgr::refresh_slider, this, [&](int pos) {
        slider << pos;
        order.names << QStringLiteral("refresh_slider(%1)").arg(pos);
    });

    // Instant-playback style: the list from its begin, the slider shown at 0 on success.
    const N_TIME_T begin = list.front().nBegin + 10;
    f.mgr->PlayRecords(kNvr, list, begin, begin + 330);
    QTRY_VERIFY_WITH_TIMEOUT(!slider.isEmpty(), kServiceWaitMs);
    QCOMPARE(order.names, (QStringList{"finish_playback()", "refresh_slider(0)"}));
    // A successful start by itself makes no timer; ApplyPlayStatus creates it as a child of the
    // manager when it finds the pane playing in record-file mode.
    QVERIFY(f.mgr->findChild<QTimer*>() == nullptr);

    f.RefreshStatus();
    f.mgr->ApplyPlayStatus();
    QTimer* timer = f.mgr->findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    slider.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!slider.isEmpty(), kServiceWaitMs);
    QVERIFY(slider.at(0) >= 0 && slider.at(0) <= 1000);

    f.mgr->StopPosTimer();
    QVERIFY(!timer->isActive());
    // Stopping a running timer sends -1 to the slider. The second stop finds it stopped already
    // and sends nothing.
    QCOMPARE(slider.last(), -1);
    slider.clear();
    f.mgr->StopPosTimer();
    QVERIFY(slider.isEmpty());

    // Playing outside record-file mode leaves the timer as it is.
    f.mgr->ApplyPlayStatus();
    QVERIFY(timer->isActive());
    // A play at a time ends record-file mode. After that ApplyPlayStatus neither stops a running
    // timer nor, as the next lines show, starts a stopped one.
    f.mgr->PlayAtTime(At(day, 11), RECORD_SRC_CENTER, PLAY_SPEED_NORMAL);
    QVERIFY(!f.mgr->IsRecFileMode());
    f.mgr->ApplyPlayStatus();
    QVERIFY(timer->isActive());
    f.mgr->StopPosTimer();
    f.mgr->ApplyPlayStatus();
    QVERIFY(!timer->isActive());

    // A live status refresh cancels a pending clip mark and stops the timer.
    f.mgr->PlayRecords(kNvr, list, begin, begin + 330);
    f.mgr->ApplyPlayStatus();
    QVERIFY(timer->isActive());
    f.bean.status.lChnId = kNvr;
    f.mgr->RecordCut(true, false, true, begin + 20);
    QVERIFY(f.bean.clipping);
    QStringList page;
    Order pageOrder;
    pageOrder.Watch(f.mgr, &VideoPlaybackMgr::resetDownloadStatus, "resetDownloadStatus");
    pageOrder.Watch(f.mgr, &VideoPlaybackMgr::setBtnLockStatus, "setBtnLockStatus");
    pageOrder.Watch(f.mgr, &VideoPlaybackMgr::setRecordLockBeginTime, "setRecordLockBeginTime");
    pageOrder.Watch(f.mgr, &VideoPlaybackMgr::refresh_slider, "refresh_slider");
    slider.clear();
    // Set by hand, as only the status counts for ApplyPlayStatus; the pane itself still has its
    // playback.
    f.bean.status.nPlayType = VIDEO_PLAY_LIVE;
    f.mgr->ApplyPlayStatus();
    QCOMPARE(pageOrder.names,
        (QStringList{"resetDownloadStatus", "setBtnLockStatus", "setRecordLockBeginTime", "refresh_slider"}));
    QCOMPARE(slider, QList<int>{-1});
    QVERIFY(!timer->isActive());
    QVERIFY(!f.bean.clipping);
    QSignalSpy cuts(f.mgr, &VideoPlaybackMgr::record_cut);
    // This would end the clip begun above. With the mark cancelled there is no begin to cut from,
    // so no record_cut is sent and the user gets the notice checked below.
    f.mgr->RecordCut(false, false, true, begin + 60);
    QCOMPARE(cuts.count(), 0);
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{"Invalid parameters."});
}

// An empty list isn't refused by the manager: mode and channel change and one request goes out. It
// is the worker that finds nothing to play and reports it once.
void TstPlaybackMgr::emptyRecordListStillEntersRecordFileMode()
{
    MgrFixture f;
    QSignalSpy plays(f.mgr, kPlayList);
    QSignalSpy norecord(f.worker, &VideoBackground::sig_norecord);
    f.mgr->PlayRecords(kCamera, RECORD_LIST(), At(Today(), 9), At(Today(), 9, 5, 30));
    QVERIFY(f.mgr->IsRecFileMode());
    QCOMPARE(f.mgr->GetChnId(), kCamera);
    QCOMPARE(plays.count(), 1);
    QCOMPARE(f.seen.listPlays.size(), 1);
    QVERIFY(f.seen.listPlays[0].records.empty());
    QCOMPARE(plays.at(0).at(2).value<N_TIME_T>(), At(Today(), 9));
    QCOMPARE(plays.at(0).at(4).toInt(), int(PLAY_SPEED_NORMAL));
    QTRY_VERIFY_WITH_TIMEOUT(norecord.count() > 0, kServiceWaitMs);
    QCOMPARE(norecord.count(), 1);
}

void TstPlaybackMgr::localFilePlayback()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("clip.ts");
    QVERIFY(WriteTestTs(path, 3));

    // A failed start changes nothing.
    {
        // A fixture of its own in an inner scope, so that this pane is gone before the second one
        // is built.
        MgrFixture f;
        QSignalSpy slider(f.mgr, &VideoPlaybackMgr::refresh_slider);
        QSignalSpy speeds(f.mgr, &VideoPlaybackMgr::set_play_speed);
        f.mgr->OnPlayFile(f.hwnd, dir.filePath("missing.ts"));
        QVERIFY(!f.mgr->IsRecFileMode());
        QVERIFY(f.mgr->findChild<QTimer*>() == nullptr);
        QCOMPARE(slider.count() + speeds.count(), 0);
    }

    MgrFixture f;
    // The old state claims a fast playback, so the speed found afterwards shows whether the status
    // was brought in line with the player.
    f.bean.status.nPlayType = VIDEO_PLAY_SPEED_OR_FILE; // another file played before
    f.bean.status.nSpeed = PLAY_SPEED_FORWARD_4;
    QSignalSpy speeds(f.mgr, &VideoPlaybackMgr::set_play_speed);
    f.mgr->OnPlayFile(f.hwnd, path);
    // Checked without waiting: OnPlayFile has opened the file, set the mode and started the timer
    // by the time it returns.
    QVERIFY(f.mgr->IsRecFileMode());
    QTimer* timer = f.mgr->findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    int seconds = 0;
    QCOMPARE(Svc()->AvGetFileTime(f.hwnd, seconds), 0);
    QCOMPARE(seconds, 3);
    int playing = 0;
    QCOMPARE(Svc()->AvGetPlaySpeed(f.hwnd, playing), 0);
    QCOMPARE(speeds.count(), 1);
    // The manager passes on the speed that the player reports for the new file, not the one left
    // in the status.
    QCOMPARE(speeds.at(0).at(1).toInt(), playing);
    QCOMPARE(f.bean.status.nSpeed, playing);
    QSignalSpy seeks(f.mgr, &VideoPlaybackMgr::set_play_pos);
    f.mgr->OnSetPlayPos(1000);
    f.mgr->OnSetPlayPos(500);
    QCOMPARE(seeks.at(0).at(0).value<N_TIME_T>(), N_TIME_T(3));
    // A file's range runs from 0 to its length in seconds: 3 * 500 / 1000 is 1.5, rounded down to
    // 1, while position 1000 gives the full 3.
    QCOMPARE(seeks.at(1).at(0).value<N_TIME_T>(), N_TIME_T(1));
}

void TstPlaybackMgr::playDateEmptyIsStrict_data()
{
    QTest::addColumn<QList<int>>("segment"); // begin and end after the day's start; empty: none
    QTest::addColumn<bool>("empty");
    QTest::newRow("no recording") << QList<int>{} << true;
    // A recording counts only if it ends after 00:00:00 and begins before 23:59:59. An end at 0
    // just misses the first limit and an end at 1 meets it; a begin at 86399 misses the second and
    // one at 86398 meets it.
    QTest::newRow("ends at 00:00:00") << QList<int>{-3600, 0} << true;
    QTest::newRow("begins at 23:59:59") << QList<int>{86399, 90000} << true;
    QTest::newRow("ends at 00:00:01") << QList<int>{-3600, 1} << false;
    QTest::newRow("begins at 23:59:58") << QList<int>{86398, 90000} << false;
    QTest::newRow("inside") << QList<int>{3600, 7200} << false;
}

void TstPlaybackMgr::playDateEmptyIsStrict()
{
    QFETCH(QList<int>, segment);
    QFETCH(bool, empty);
    MgrFixture f;
    // Before any search there is no play date in the cache, and that counts as empty.
    QVERIFY(f.mgr->IsPlayDateEmpty());
    const QDate day = Today().addDays(-2);
    const int start = At(day, 0);
    // All three sources are overwritten, or the demo site's own recordings could fill the day.
    // Only one of them gets the segment, so a recording in a single source is enough to make the
    // day not empty.
    for (int src : {1, 2, 4}) {
        std::vector<SimControl::Segment> segs;
        if (src == 2 && !segment.isEmpty())
            segs.push_back({start + segment[0], start + segment[1], RECORD_TYPE_ALL});
        // Reaches from a day before to a day after the tested one, because the segments cross
        // midnight on either side, from -3600 up to 90000 seconds.
        QVERIFY(SimControl::SetRecordings(kNvr, src, start - 86400, start + 2 * 86400, segs));
    }
    f.Search(kNvr, day);
    QCOMPARE(f.mgr->IsPlayDateEmpty(), empty);
    // Another date that is not cached.
    SrcMap out;
    // The question moves the play date to a day without an entry, so the segment found above no
    // longer counts.
    f.mgr->QueryRecords(day.addDays(-5), out);
    QVERIFY(f.mgr->IsPlayDateEmpty());
}

void TstPlaybackMgr::queuedRequestsAndResultsFreedWithPane()
{
    // Made with new and without the fixture, since the test has to delete the pane at a moment of
    // its own choosing, with requests still queued and answers not yet delivered.
    VideoPlay* pane = new VideoPlay(false, 0, 1);
    VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
    const QDate day = Today().addDays(-1);
    // Slows each record search, so that the requests behind the searches pile up in the worker's
    // queue.
    SimControl::SetLatency("AvSearchRecord", 200);
    SimControl::ClearCalls();
    mgr->SearchRecord(kNvr, 7, 18, day);
    mgr->SearchAndPlay(kNvr, 7, 18, day);
    mgr->SearchLocalRecords({kNvr, kCamera}, At(day, 0), At(day, 23));
    mgr->SearchPictures({kNvr}, At(day, 0), At(day, 23));
    mgr->SearchAlarmRecords({kNvr, kCamera}, 3, 18, At(day, 0), At(day, 23));
    CRecMonthInfo month;
    mgr->SearchDailyStatus(7, month);
    CPlaybackTagInfo tag;
    tag.lChnId = kNvr;
    tag.nTime = At(day, 9);
    tag.strName = "Queued";
    mgr->AddTag(tag, 1);
    mgr->ModifyOrDelTag(tag, true, false);
    mgr->SearchTags({kNvr}, 1, At(day, 0), At(day, 23), QString());
    CPlaybackLockInfo lock;
    lock.lChnId = kNvr;
    lock.nBegin = At(day, 9);
    lock.nEnd = At(day, 9, 10);
    mgr->AddLock(lock);
    mgr->DelLock(lock);
    mgr->SearchLocks({kNvr}, 1, At(day, 0), At(day, 23));
    CRecordBean file;
    file.lChnId = kNvr;
    file.nBegin = At(day, 9);
    file.nEnd = At(day, 9, 5);
    mgr->PlayRecordFile(file);
    mgr->PlayRecords(kNvr, RECORD_LIST{file}, file.nBegin, file.nEnd);
    std::vector<N_BOOL> grid(396, 1);
    // Sent last on purpose: if its library call showed up in the log, the worker would have gone
    // through the whole queue.
    mgr->SmartSearch(kNvr, 3, day, grid.data(), 3, false);
    // Let the worker answer some of them without running the GUI thread's queue.
    QElapsedTimer waited;
    waited.start();
    // msleep and not QTest::qWait, which would run the event loop and deliver the very answers
    // that have to stay queued. The time limit keeps the test from hanging if the searches don't
    // come.
    while (SimControl::CallsOf("AvSearchRecord").size() < 4 && waited.elapsed() < kServiceWaitMs)
        QThread::msleep(20);
    // The answers already queued are freed, never delivered.
    QObject receiver;
    int delivered = 0;
    // Takes no arguments, so the same lambda fits signals with different parameters; only the
    // number of deliveries matters.
    const auto count = [&delivered] { ++delivered; };
    connect(mgr, qOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>(&VideoPlaybackMgr::refresh_record), &receiver,
        count);
    connect(mgr, qOverload<std::map<CHN_ID, RECORD_LIST>&>(&VideoPlaybackMgr::refresh_record), &receiver, count);
    connect(mgr, &VideoPlaybackMgr::refresh_picture, &receiver, count);
    connect(mgr, &VideoPlaybackMgr::refresh_alarmrecord, &receiver, count);
    connect(mgr, &VideoPlaybackMgr::refresh_dailyrecresult, &receiver, count);
    delete pane;
    // cleanup() doesn't reset the latency, so this stands before the first check that could leave
    // the test early.
    SimControl::SetLatency("AvSearchRecord", 0);
    // Gives any answer that outlived the pane its chance to be delivered; without this the count
    // would be 0 in any case.
    QCoreApplication::processEvents();
    QCOMPARE(delivered, 0);
    // The requests still waiting behind the slow searches never reach the library.
    QVERIFY(SimControl::CallsOf("AvSmartRecordSearch").empty());
    QVERIFY(SimControl::CallsOf("AvDeleteReordLock").empty());
}

HALVERN_TEST_MAIN(TstPlaybackMgr)
#include "tst_playback_mgr.moc"
} // namespace tst_playback_mgr
