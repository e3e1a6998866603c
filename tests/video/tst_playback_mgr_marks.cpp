// The pane's playback manager on the demo site: tag and lock caches and their order,
// changes and deletions, failures, clip and lock marks, and smart search.
#include <QtTest>
#include <stdlib.h>
#include <time.h>

#include "notices.h"
#include "test_main.h"
#include "tst_playback_mgr_fixture.h"
#include "txt_err_code.h"

namespace tst_playback_mgr_marks {

using namespace pbmgr;

namespace {

// Drives a playback manager against a demo site and checks what it sends back by signal. Requests
// answer later, through a worker, so a test makes a request, waits for the lists in Page to grow,
// then compares their contents with what the manager's own queries return. Some tests skip the
// worker and call the manager's OnFinish handlers directly, to feed in results and error codes of
// their own. A site is built and logged in before each test and deleted after it, so no cache or
// stored mark passes from one test to the next.
const auto kDayTags = qOverload<QDate, RECORDTAG_LIST&, int>(&VideoPlaybackMgr::refresh_recordTags);
// qOverload picks the form that takes a date, a list and a window number, so connect gets one
// definite member pointer.
const auto kDayLocks = qOverload<QDate, RECORDLOCK_LIST&, int>(&VideoPlaybackMgr::refresh_recordLocks);

// The page's view of the day refreshes.
struct Page : QObject {
    // Each lambda copies what it receives, because the signals pass lists, tags and locks by
    // reference and a test looks at them only later. With the page as context object, the
    // connections end when it is destroyed.
    explicit Page(VideoPlaybackMgr* mgr)
    {
        connect(mgr, kDayTags, this, [this](QDate date, RECORDTAG_LIST& list, int wnd) {
            tagDates << date;
            tagLists << list;
            wnds << wnd;
        });
        connect(mgr, kDayLocks, this, [this](QDate date, RECORDLOCK_LIST& list, int wnd) {
            lockDates << date;
            lockLists << list;
            wnds << wnd;
        });
        connect(mgr, &VideoPlaybackMgr::add_taginfo, this, [this](CPlaybackTagInfo& tag, int) { added << tag; });
        connect(mgr, &VideoPlaybackMgr::add_lockinfo, this, [this](CPlaybackLockInfo& lock, int) { addedLocks << lock; });
        connect(mgr, &VideoPlaybackMgr::finish_del_lock, this,
            [this](int wnd, CPlaybackLockInfo& lock) { deletedLocks << qMakePair(wnd, lock.nBegin); });
        connect(mgr, &VideoPlaybackMgr::finish_tag_modify, this,
            [this](CPlaybackTagInfo& tag, bool del) { modified << qMakePair(QString::fromStdString(tag.strName), del); });
    }
    // Grows together with tagLists, but a test may clear one and not the other. After that only
    // last() still pairs a date with its list, which is how tagsKeepStableTimeOrder reads them.
    QList<QDate> tagDates;
    QList<RECORDTAG_LIST> tagLists;
    QList<QDate> lockDates;
    QList<RECORDLOCK_LIST> lockLists;
    QList<int> wnds;
    QList<CPlaybackTagInfo> added;
    QList<CPlaybackLockInfo> addedLocks;
    // Window number and begin time, one entry for each signal: a lock that touches two cached days
    // is entered twice.
    QList<QPair<int, N_TIME_T>> deletedLocks;
    QList<QPair<QString, bool>> modified;
};

// Keeps the list's order, so comparing the result checks the sorting as well as the contents.
QStringList Names(const RECORDTAG_LIST& list)
{
    QStringList out;
    for (const CPlaybackTagInfo& t : list)
        out << QString::fromStdString(t.strName);
    return out;
}

// Stands for the locks by their begin times, in list order. Two locks with the same begin would
// look alike here.
QList<N_TIME_T> Begins(const RECORDLOCK_LIST& list)
{
    QList<N_TIME_T> out;
    for (const CPlaybackLockInfo& l : list)
        out << l.nBegin;
    return out;
}

// The time may be a real one made by At or a small number such as 30 or 50, where only the order
// matters.
CPlaybackTagInfo Tag(N_TIME_T time, const char* name, const char* key = "")
{
    CPlaybackTagInfo tag;
    tag.lChnId = kNvr;
    tag.nTime = time;
    tag.strName = name;
    tag.strKey = key;
    return tag;
}

// The range is not checked or cut at midnight, so a caller may pass one that runs from 23:00 to
// 01:00 of the next day.
CPlaybackLockInfo Lock(N_TIME_T begin, N_TIME_T end)
{
    CPlaybackLockInfo lock;
    lock.lChnId = kNvr;
    lock.uSource = RECORD_SRC_CENTER;
    lock.nBegin = begin;
    lock.nEnd = end;
    lock.strRemarks = "Kept";
    return lock;
}

} // namespace

// Qt Test runs initTestCase once, and init and cleanup around each test, for a data-driven one
// around each row. A slot ending in _data is not a test itself: it supplies the rows for the slot
// of the same name.
class TstPlaybackMgrMarks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tagsKeepStableTimeOrder();
    void tagChangesAndDeletions();
    void lockAcrossMidnightTouchesEachDay();
    void failuresShowCodeAndKeepCaches_data();
    void failuresShowCodeAndKeepCaches();
    void marksMoveThroughTheirStates();
    void reversedMarksGoOutOrdered_data();
    void reversedMarksGoOutOrdered();
    void smartOnlyResultForUncachedDate();
    void fullSmartResultReplacesRecordCache();
    void smartPlayAfterNormalSearchIsSilent();
    void playSmartRecord();

private:
    // Owned here: made in init, deleted and set to null in cleanup.
    TestSite* m_site = nullptr;
};

void TstPlaybackMgrMarks::initTestCase()
{
    // tzset makes the C library read the new TZ, so it has to come after qputenv. A fixed zone
    // without daylight saving puts the midnights that divide the days at the same instants on each
    // machine.
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    RegisterVideoTypes();
    UseSmallMediaClips();
}

void TstPlaybackMgrMarks::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    SimControl::SetNow(At(Today(), 12));
    // Comes after the login, so that a test which counts service calls does not count those the
    // login made.
    SimControl::ClearCalls();
}

void TstPlaybackMgrMarks::cleanup()
{
    // A result forced by failuresShowCodeAndKeepCaches would otherwise still be in force for the
    // next test.
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
}

// ---------------------------------------------------------------- tags

void TstPlaybackMgrMarks::tagsKeepStableTimeOrder()
{
    MgrFixture f;
    Page page(f.mgr);
    const QDate day = Today().addDays(-1);
    f.Search(kNvr, day);
    // The centre has records that day, so the worker brought the day's tags unasked.
    QTRY_VERIFY_WITH_TIMEOUT(!page.tagLists.isEmpty(), kServiceWaitMs);
    QCOMPARE(Names(page.tagLists.last()), (QStringList{"Entrance", "Delivery", "Patrol"}));
    // Made only after the worker has brought the tags, so it counts just what QueryTags sets off.
    // A count of zero shows that the list came from the cache.
    QSignalSpy tagSearches(f.mgr, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_tags));
    RECORDTAG_LIST out;
    f.mgr->QueryTags(day, out);
    QCOMPARE(Names(out), (QStringList{"Entrance", "Delivery", "Patrol"}));
    QCOMPARE(tagSearches.count(), 0);

    // Same time as a cached tag: after it; between two: between them.
    page.tagLists.clear();
    f.mgr->AddTag(Tag(At(day, 12, 5), "Same"), RECORD_SRC_CENTER);
    // Waiting for this refresh before adding the next tag fixes the order of arrival, which
    // page.added is compared with below.
    QTRY_COMPARE_WITH_TIMEOUT(page.tagLists.size(), 1, kServiceWaitMs);
    f.mgr->AddTag(Tag(At(day, 10), "Between"), RECORD_SRC_CENTER);
    QTRY_COMPARE_WITH_TIMEOUT(page.tagLists.size(), 2, kServiceWaitMs);
    // By time: Entrance, then 10:00, then Delivery at 12:05, then Same, also at 12:05 but added
    // later, then Patrol.
    QCOMPARE(Names(page.tagLists.last()), (QStringList{"Entrance", "Between", "Delivery", "Same", "Patrol"}));
    QCOMPARE(page.tagDates.last(), day);
    // The add signals keep the order of the calls, Same before Between, while the day's list is in
    // order of time.
    QCOMPARE(Names(RECORDTAG_LIST(page.added.begin(), page.added.end())), (QStringList{"Same", "Between"}));
    QVERIFY(!page.added.last().strKey.empty()); // the library's key came back
    f.mgr->QueryTags(day, out);
    QCOMPARE(Names(out), (QStringList{"Entrance", "Between", "Delivery", "Same", "Patrol"}));

    // A day not cached gets a list of the new tag alone.
    const QDate other = Today().addDays(-40);
    f.mgr->AddTag(Tag(At(other, 8), "Alone"), RECORD_SRC_CENTER);
    // The third refresh since the lists were cleared, after those for Same and Between.
    QTRY_COMPARE_WITH_TIMEOUT(page.tagLists.size(), 3, kServiceWaitMs);
    QCOMPARE(Names(page.tagLists.last()), QStringList{"Alone"});
    QCOMPARE(page.tagDates.last(), other);

    // A whole list from the worker is sorted stably.
    RECORDTAG_LIST arrived{Tag(50, "b"), Tag(30, "a"), Tag(50, "c"), Tag(10, "first")};
    // A direct call, so the result can be checked on the next line without waiting. The times 50,
    // 30, 50, 10 become 10, 30, 50, 50, and b stays before c because it arrived first. The test
    // hands the new list over and does not delete it.
    f.mgr->OnFinishTagSearch(0, other, new RECORDTAG_LIST(arrived));
    QCOMPARE(Names(page.tagLists.last()), (QStringList{"first", "a", "b", "c"}));
    // A failed day search changes and shows nothing.
    f.mgr->OnFinishTagSearch(1, other, new RECORDTAG_LIST(arrived));
    QCOMPARE(page.tagLists.size(), 4);
}

void TstPlaybackMgrMarks::tagChangesAndDeletions()
{
    MgrFixture f;
    Page page(f.mgr);
    const QDate day = Today().addDays(-2);
    f.Search(kNvr, day);
    QTRY_VERIFY_WITH_TIMEOUT(!page.tagLists.isEmpty(), kServiceWaitMs);
    RECORDTAG_LIST day0 = page.tagLists.last();
    QCOMPARE(int(day0.size()), 3);

    // Renaming keeps the place even with a later time; deleting removes it.
    CPlaybackTagInfo renamed = day0.front();
    // The copy keeps its key, by which the cached tag is found. Only the name and the time differ,
    // and the late time would show up a list that was sorted again.
    renamed.strName = "Front door";
    renamed.nTime = At(day, 16);
    f.mgr->ModifyOrDelTag(renamed, false, false);
    QTRY_COMPARE_WITH_TIMEOUT(page.tagLists.size(), 2, kServiceWaitMs);
    QCOMPARE(Names(page.tagLists.last()), (QStringList{"Front door", "Delivery", "Patrol"}));
    QCOMPARE(page.tagLists.last().front().nTime, At(day, 16));
    // day0 was copied before the renaming, but its second tag, Delivery, was not touched, so this
    // copy still matches the stored one.
    f.mgr->ModifyOrDelTag(*std::next(day0.begin()), true, false);
    QTRY_COMPARE_WITH_TIMEOUT(page.tagLists.size(), 3, kServiceWaitMs);
    QCOMPARE(Names(page.tagLists.last()), (QStringList{"Front door", "Patrol"}));
    RECORDTAG_LIST stored;
    // Asks the site itself and not the manager, to show that the deletion reached the store: three
    // tags less one leaves two.
    QCOMPARE(Svc()->AvSearchRecordTags(kNvr, 1, At(day, 0), At(day, 23, 59, 59), "", stored), 0);
    QCOMPARE(int(stored.size()), 2);

    // A key that matches nothing keeps the list and still refreshes the date.
    f.mgr->OnFinishModifyDelTag(0, day, new CPlaybackTagInfo(Tag(At(day, 9), "Ghost", "no-such-key")), true);
    QCOMPARE(page.tagLists.size(), 4);
    QCOMPARE(Names(page.tagLists.last()), (QStringList{"Front door", "Patrol"}));
    // An uncached date is logged only.
    f.mgr->OnFinishModifyDelTag(0, day.addDays(-50), new CPlaybackTagInfo(Tag(0, "Ghost")), false);
    QCOMPARE(page.tagLists.size(), 4);
    QVERIFY(TestSite::Logged(3, "modify del tag not find in map"));

    // The keyword view's form answers with the tag and the flag only.
    CPlaybackTagInfo last = page.tagLists.last().back();
    last.strName = "Rounds";
    // The last argument chooses the keyword view's form. The answer then comes as
    // finish_tag_modify, and the number of day refreshes stays at four.
    f.mgr->ModifyOrDelTag(last, false, true);
    QTRY_COMPARE_WITH_TIMEOUT(page.modified.size(), 1, kServiceWaitMs);
    QCOMPARE(page.modified.at(0), qMakePair(QString("Rounds"), false));
    QCOMPARE(page.tagLists.size(), 4);
}

// ---------------------------------------------------------------- locks

void TstPlaybackMgrMarks::lockAcrossMidnightTouchesEachDay()
{
    MgrFixture f;
    Page page(f.mgr);
    // The demo site keeps a lock on yesterday morning and one across last midnight.
    const QDate first = Today().addDays(-2);
    const QDate second = Today().addDays(-1);
    RECORDLOCK_LIST out;
    f.Search(kNvr, first); // gives the channel; the worker brings the day's locks unasked
    QTRY_COMPARE_WITH_TIMEOUT(page.lockLists.size(), 1, kServiceWaitMs);
    const RECORDLOCK_LIST firstBefore = page.lockLists.at(0);
    QCOMPARE(int(firstBefore.size()), 1);
    f.mgr->QueryLocks(first, out);
    QCOMPARE(Begins(out), Begins(firstBefore));
    f.mgr->QueryLocks(second, out);
    // The search brought only the first day's locks. This day is fetched because QueryLocks asked
    // for it, so its list comes with the refresh and not in out.
    QTRY_COMPARE_WITH_TIMEOUT(page.lockLists.size(), 2, kServiceWaitMs);
    const RECORDLOCK_LIST secondBefore = page.lockLists.at(1);
    QCOMPARE(int(secondBefore.size()), 2);

    page.lockLists.clear();
    page.lockDates.clear();
    const CPlaybackLockInfo lock = Lock(At(first, 23), At(second, 1));
    auto with = [&](const RECORDLOCK_LIST& before) {
        // The lock keeps its true begin, 23:00 of the first day, in the second day's list too. It
        // is not cut at midnight, so the same begin time is added to what both days held before.
        QList<N_TIME_T> begins = Begins(before) << lock.nBegin;
        std::stable_sort(begins.begin(), begins.end());
        return begins;
    };
    f.mgr->AddLock(lock);
    QTRY_COMPARE_WITH_TIMEOUT(page.addedLocks.size(), 1, kServiceWaitMs);
    // One lock gives one add signal but a refresh for each day it touches. The dates are compared
    // without another wait, so both refreshes must be there by the time the add signal is seen,
    // the earlier day first.
    QCOMPARE(page.lockDates, (QList<QDate>{first, second}));
    QCOMPARE(Begins(page.lockLists.at(0)), with(firstBefore));
    QCOMPARE(Begins(page.lockLists.at(1)), with(secondBefore));
    f.mgr->QueryLocks(second, out);
    QCOMPARE(Begins(out), with(secondBefore));

    f.mgr->DelLock(lock);
    // Deletion is reported once for each of the two cached days, though it was one call for one
    // lock.
    QTRY_COMPARE_WITH_TIMEOUT(page.deletedLocks.size(), 2, kServiceWaitMs);
    QCOMPARE(page.deletedLocks.at(0), qMakePair(3, lock.nBegin));
    // Still the two refreshes from the add: a deletion is told through finish_del_lock and sends
    // no new day list.
    QCOMPARE(page.lockLists.size(), 2);
    f.mgr->QueryLocks(first, out);
    QCOMPARE(Begins(out), Begins(firstBefore));
    f.mgr->QueryLocks(second, out);
    QCOMPARE(Begins(out), Begins(secondBefore));
    RECORDLOCK_LIST stored;
    // Searches 22:00 to 02:00, an hour more on each side than the lock. Other locks may lie in
    // that range, so the loop checks only that this one is gone.
    QCOMPARE(Svc()->AvSearchLockedRecord(kNvr, At(first, 22), At(second, 2), 1, stored), 0);
    for (const CPlaybackLockInfo& l : stored)
        QVERIFY(!(l == lock));

    // A failed day search shows the date without locks and caches nothing.
    const QDate third = Today().addDays(-10);
    page.lockLists.clear();
    // The result carries a lock along with the error code 2, so the checks below show that the
    // code decides and the list is ignored.
    f.mgr->OnFinishLockSearch(2, third, new RECORDLOCK_LIST{Lock(At(third, 1), At(third, 2))});
    QCOMPARE(page.lockLists.size(), 1);
    QVERIFY(page.lockLists.at(0).empty());
    QCOMPARE(f.mgr->GetPlayDate(), third);
    QSignalSpy lockSearches(f.mgr, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_locks));
    f.mgr->QueryLocks(third, out);
    // One new search shows that the failed result was not cached as a day without locks.
    QCOMPARE(lockSearches.count(), 1);
}

void TstPlaybackMgrMarks::failuresShowCodeAndKeepCaches_data()
{
    // Each row names the service call that is made to fail, and the test picks the matching
    // request by comparing this string. Its last branch is a plain else that deletes a lock, so a
    // new row needs a branch of its own.
    QTest::addColumn<QString>("operation");
    QTest::newRow("add tag") << "AvAddChnTag";
    QTest::newRow("rename tag") << "AvModifyTagName";
    QTest::newRow("delete tag") << "AvDeleteTag";
    QTest::newRow("add lock") << "AvAddRecordLock";
    QTest::newRow("delete lock") << "AvDeleteReordLock";
}

void TstPlaybackMgrMarks::failuresShowCodeAndKeepCaches()
{
    QFETCH(QString, operation);
    MgrFixture f;
    Page page(f.mgr);
    Notices notices;
    const QDate day = Today().addDays(-1);
    f.Search(kNvr, day);
    RECORDLOCK_LIST locks;
    f.mgr->QueryLocks(day, locks);
    QTRY_VERIFY_WITH_TIMEOUT(!page.tagLists.isEmpty() && !page.lockLists.isEmpty(), kServiceWaitMs);
    QVERIFY(f.Settle()); // a second lock search may still be on its way
    // Delivers results already queued for this thread. Arriving later, they would land in the
    // cleared lists and look like a refresh caused by the failed request.
    QCoreApplication::sendPostedEvents();
    RECORDTAG_LIST tagsBefore;
    f.mgr->QueryTags(day, tagsBefore);
    // Both lists are kept as the state to compare with. Some branches also take their front(), so
    // the day must have at least one tag and one lock.
    f.mgr->QueryLocks(day, locks);
    const RECORDLOCK_LIST locksBefore = locks;
    page.tagLists.clear();
    page.lockLists.clear();

    const int code = int(SVC_ERR_FAILED);
    // Set only after the day has loaded, so that the failure meets the one request under test and
    // not the preparation.
    SimControl::ForceResult(operation.toStdString(), code);
    QSignalSpy answered(f.worker, &VideoBackground::finish_get_play_time);
    if (operation == "AvAddChnTag")
        f.mgr->AddTag(Tag(At(day, 10), "Refused"), 1);
    else if (operation == "AvModifyTagName")
        f.mgr->ModifyOrDelTag(tagsBefore.front(), false, false);
    else if (operation == "AvDeleteTag")
        f.mgr->ModifyOrDelTag(tagsBefore.front(), true, true);
    else if (operation == "AvAddRecordLock")
        f.mgr->AddLock(Lock(At(day, 14), At(day, 15)));
    else
        f.mgr->DelLock(locksBefore.front());
    QVERIFY(f.Settle());
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    // The expected text is looked up from the forced code, so the notice must carry the service's
    // own reason and not a general message.
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(code)});
    QVERIFY(page.tagLists.isEmpty() && page.lockLists.isEmpty() && page.added.isEmpty());
    QVERIFY(page.addedLocks.isEmpty() && page.deletedLocks.isEmpty() && page.modified.isEmpty());
    RECORDTAG_LIST tags;
    f.mgr->QueryTags(day, tags);
    // QueryTags must still give the names from before the request: a change is not put in the
    // cache ahead of the service's answer.
    QCOMPARE(Names(tags), Names(tagsBefore));
    f.mgr->QueryLocks(day, locks);
    QCOMPARE(Begins(locks), Begins(locksBefore));
}

// ---------------------------------------------------------------- marks

void TstPlaybackMgrMarks::marksMoveThroughTheirStates()
{
    MgrFixture f;
    Notices notices;
    f.bean.status.lChnId = kNvr;
    Order order;
    QList<N_TIME_T> lockBegins;
    QList<N_TIME_T> cutBegins;
    order.Watch(f.mgr, &VideoPlaybackMgr::resetDownloadStatus, "resetDownloadStatus");
    order.Watch(f.mgr, &VideoPlaybackMgr::setBtnLockStatus, "setBtnLockStatus");
    order.Watch(f.mgr, &VideoPlaybackMgr::setDownloadBeginTime, "setDownloadBeginTime");
    order.Watch(f.mgr, &VideoPlaybackMgr::record_cut, "record_cut");
    order.Watch(f.mgr, &VideoPlaybackMgr::record_Lock, "record_Lock");
    // Connected by hand because the time is needed as well as the name. An end or a cancel sends
    // this signal too, with -1 for no begin.
    connect(f.mgr, &VideoPlaybackMgr::setRecordLockBeginTime, this, [&](N_TIME_T t, int) {
        lockBegins << t;
        order.names << "setRecordLockBeginTime";
    });
    connect(f.mgr, &VideoPlaybackMgr::setDownloadBeginTime, this, [&](N_TIME_T t, int) { cutBegins << t; });

    // An end without a begin.
    f.mgr->RecordCut(false, false, true, 1000);
    QCOMPARE(order.names, QStringList{"resetDownloadStatus"});
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{"Invalid parameters."});
    QCOMPARE(notices.types, QList<int>{1});

    // A lock started while a clip is pending drops the clip first.
    order.names.clear();
    f.mgr->RecordCut(true, false, true, 1000);
    QVERIFY(f.bean.clipping);
    QCOMPARE(cutBegins.last(), N_TIME_T(1000));
    // Cleared again so that only the signals of the lock's begin are compared: the clip is reset
    // first, then the lock's begin is set.
    order.names.clear();
    f.mgr->RecordLock(true, false, true, 2000);
    QCOMPARE(order.names, (QStringList{"resetDownloadStatus", "setRecordLockBeginTime"}));
    QCOMPARE(lockBegins.last(), N_TIME_T(2000));
    QVERIFY(!f.bean.clipping);
    QVERIFY(f.bean.locking);
    // The clip's end finds no begin now.
    f.mgr->RecordCut(false, false, true, 3000);
    QVERIFY(!order.names.contains("record_cut"));

    // A failing play-time read changes nothing.
    order.names.clear();
    notices.texts.clear();
    f.mgr->RecordLock(false, false);
    QVERIFY(order.names.isEmpty());
    // The begin at 2000 is still pending, which lets the end at 2600 below complete the same lock.
    QVERIFY(f.bean.locking);
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{"Failed to get playing time."});

    // The lock's end goes out; a cancel clears everything.
    f.mgr->RecordLock(false, false, true, 2600);
    // The begin mark is cleared before the range goes out, so a receiver of record_Lock already
    // finds the marking finished.
    QCOMPARE(order.names, (QStringList{"setRecordLockBeginTime", "record_Lock"}));
    QCOMPARE(lockBegins.last(), N_TIME_T(-1));
    QVERIFY(!f.bean.locking);
    f.mgr->RecordLock(true, false, true, 4000);
    order.names.clear();
    // A cancel needs no time and sends no range. It resets the button and the begin mark, and the
    // end at 4100 then has no begin to pair with.
    f.mgr->RecordLock(false, true);
    QCOMPARE(order.names, (QStringList{"setBtnLockStatus", "setRecordLockBeginTime"}));
    QVERIFY(!f.bean.locking);
    f.mgr->RecordLock(false, false, true, 4100);
    QVERIFY(!order.names.contains("record_Lock"));

    // Without a channel in the play state.
    f.bean.status.lChnId = -1;
    f.mgr->RecordCut(true, false, true, 5000);
    notices.texts.clear();
    f.mgr->RecordCut(false, false, true, 5100);
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{"Invalid parameters."});
    QVERIFY(!order.names.contains("record_cut"));
}

void TstPlaybackMgrMarks::reversedMarksGoOutOrdered_data()
{
    QTest::addColumn<bool>("lock");
    // Seconds after 08:00, in the order in which the marks are set and not in order of time.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("clip, in order") << false << 100 << 200;
    QTest::newRow("clip, reversed") << false << 200 << 100;
    QTest::newRow("lock, in order") << true << 100 << 200;
    QTest::newRow("lock, reversed") << true << 200 << 100;
    // A lock whose begin and end are the same second still goes out, as a range of no length.
    QTest::newRow("lock, one instant") << true << 150 << 150;
}

void TstPlaybackMgrMarks::reversedMarksGoOutOrdered()
{
    QFETCH(bool, lock);
    QFETCH(int, first);
    QFETCH(int, second);
    MgrFixture f;
    f.bean.status.lChnId = kNvr;
    QSignalSpy cuts(f.mgr, &VideoPlaybackMgr::record_cut);
    QSignalSpy locks(f.mgr, &VideoPlaybackMgr::record_Lock);
    const N_TIME_T base = At(Today(), 8);
    if (lock) {
        f.mgr->RecordLock(true, false, true, base + first);
        f.mgr->RecordLock(false, false, true, base + second);
    } else {
        f.mgr->RecordCut(true, false, true, base + first);
        f.mgr->RecordCut(false, false, true, base + second);
    }
    QSignalSpy& out = lock ? locks : cuts;
    // The other kind of mark must stay silent, so a clip cannot also go out as a lock.
    QCOMPARE((lock ? cuts : locks).count(), 0);
    QCOMPARE(out.count(), 1);
    // In a reversed row the marks are set at 08:03:20 and then 08:01:40, and the range goes out as
    // 08:01:40 to 08:03:20.
    QCOMPARE(out.at(0).at(0).value<N_TIME_T>(), base + qMin(first, second));
    QCOMPARE(out.at(0).at(1).value<N_TIME_T>(), base + qMax(first, second));
}

// ---------------------------------------------------------------- smart search

void TstPlaybackMgrMarks::smartOnlyResultForUncachedDate()
{
    MgrFixture f;
    const QDate day = Today().addDays(-1);
    std::vector<N_BOOL> grid(396, 0);
    // One unbroken run, cells 100 to 199, gives a pattern that can be recognised later in the
    // arguments of the service call.
    for (int i = 100; i < 200; ++i)
        grid[size_t(i)] = 1;
    f.mgr->SmartSearch(kNvr, RECORD_SRC_CENTER, day, grid.data(), 3, true);
    QCOMPARE(f.mgr->GetRecordType(), int(RECORD_TYPE_SMART));
    // The worker reads its own copy of the grid: the pane may redraw meanwhile.
    QCOMPARE(f.seen.smartCells.size(), 1);
    grid.assign(396, 0);
    QCOMPARE(f.seen.smartCells.at(0)[150], N_BOOL(1));
    QTRY_COMPARE_WITH_TIMEOUT(f.seen.refreshMaps.size(), 1, kServiceWaitMs);
    // The day was never searched the normal way, so there are no cached records to join the result
    // to. The refresh still comes, with an empty map, and the two log lines tell what was not
    // found.
    QVERIFY(f.seen.refreshMaps.at(0).isEmpty());
    QCOMPARE(f.seen.refreshDates.at(0), day);
    const QString date = day.toString("dd.MM.yyyy");
    QVERIFY(TestSite::Logged(4, QStringLiteral("fail find common record(date: %1)").arg(date)));
    QVERIFY(TestSite::Logged(4, QStringLiteral("fail find related src record(date: %1, src: 1)").arg(date)));
    QCOMPARE(f.mgr->GetChnId(), kNvr);
    const auto calls = SimControl::CallsOf("AvSmartRecordSearch");
    QCOMPARE(int(calls.size()), 1);
    // The grid reaches the service as a text of digits in cell order: a hundred zeros, then a
    // hundred ones.
    QVERIFY(calls[0].args.find(std::string(100, '0') + std::string(100, '1')) != std::string::npos);
}

void TstPlaybackMgrMarks::fullSmartResultReplacesRecordCache()
{
    MgrFixture f;
    const QDate day = Today().addDays(-1);
    const QDate earlier = Today().addDays(-3);
    // Two days are put in the cache so that the end of the test can tell them apart: the searched
    // day stays and this one is dropped.
    f.Search(kNvr, earlier);
    const SrcMap common = f.Search(kNvr, day);
    QVERIFY(!common.value(RECORD_SRC_CENTER).empty());
    QList<RECORD_LIST> hits;
    // The spy reads the result in the worker before the manager, which frees it, is queued.
    QVERIFY(disconnect(f.worker, &VideoBackground::finish_smartsearch, f.mgr, &VideoPlaybackMgr::OnFinishSmartSearch));
    // Slots are served in the order they were connected, so the manager is connected again behind
    // this one. The lambda runs in the worker's thread, and the test reads hits only after the
    // refresh, which follows the manager's handling of the same result.
    connect(f.worker, &VideoBackground::finish_smartsearch, this,
        [&](CHN_ID, int, QDate, SrcMap*, QPair<RECORD_SRC_E, RECORD_LIST>* pair, bool) { hits << pair->second; },
        Qt::DirectConnection);
    connect(f.worker, &VideoBackground::finish_smartsearch, f.mgr, &VideoPlaybackMgr::OnFinishSmartSearch,
        Qt::QueuedConnection);
    QSignalSpy success(f.mgr, &VideoPlaybackMgr::smartplay_success);
    // Forgets the refreshes of the two normal searches, so that the wait below counts only the one
    // from the smart search.
    f.seen.Clear();
    std::vector<N_BOOL> grid(396, 1);
    f.mgr->SmartSearch(kNvr, 3, day, grid.data(), 3, false);
    QTRY_COMPARE_WITH_TIMEOUT(f.seen.refreshMaps.size(), 1, kServiceWaitMs);
    QCOMPARE(hits.size(), 1);
    QVERIFY(!hits.at(0).empty());
    RECORD_LIST expected = common.value(RECORD_SRC_CENTER);
    // The hits are appended after the common records of the centre, not sorted in among them. The
    // device's records pass through unchanged.
    expected.insert(expected.end(), hits.at(0).begin(), hits.at(0).end());
    QCOMPARE(f.seen.refreshMaps.at(0).value(RECORD_SRC_CENTER), expected);
    QCOMPARE(f.seen.refreshMaps.at(0).value(RECORD_SRC_DEVICE), common.value(RECORD_SRC_DEVICE));
    SrcMap out;
    QVERIFY(f.mgr->QueryRecords(day, out));
    QCOMPARE(out.value(RECORD_SRC_CENTER), common.value(RECORD_SRC_CENTER)); // the cache keeps the common records
    QVERIFY(!f.mgr->QueryRecords(earlier, out)); // emptied by the full result
    QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, kServiceWaitMs);
}

void TstPlaybackMgrMarks::smartPlayAfterNormalSearchIsSilent()
{
    MgrFixture f;
    const QDate day = Today().addDays(-1);
    QSignalSpy success(f.mgr, &VideoPlaybackMgr::smartplay_success);
    QSignalSpy smartPlays(f.worker, &VideoBackground::finish_smartplay);
    std::vector<N_BOOL> grid(396, 1);
    f.mgr->SmartSearch(kNvr, 3, day, grid.data(), 3, false);
    f.mgr->SearchRecord(kNvr, 7, RECORD_TYPE_ALL, day); // a normal search came in between
    QTRY_VERIFY_WITH_TIMEOUT(smartPlays.count() > 0, kServiceWaitMs);
    // The worker reports success, so the silence checked below comes from the manager, whose
    // current search is no longer a smart one.
    QCOMPARE(smartPlays.at(0).at(0).toInt(), 0);
    QVERIFY(f.Settle());
    // Lets a late smartplay_success arrive before the count is taken; otherwise zero might only
    // mean too early.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(success.count(), 0);
}

void TstPlaybackMgrMarks::playSmartRecord()
{
    MgrFixture f;
    QSignalSpy plays(f.mgr, &VideoPlaybackMgr::play_smartrecord);
    QSignalSpy norecord(f.mgr, &VideoPlaybackMgr::sig_norecord);
    const QDate day = Today().addDays(-1);
    // A new manager has no channel yet. The calls that follow get one step further each time:
    // first no channel, then a day that is not cached, then a source without records on a cached
    // day.
    f.mgr->PlaySmartRecord(At(day, 10), 1);
    QVERIFY(TestSite::Logged(3, "Invalid Chn [-1]"));

    // Set before the search that puts them in the cache: 10:00 to 11:00 and 12:00 to 13:00, with
    // an hour's gap between.
    QVERIFY(SimControl::SetRecordings(kNvr, RECORD_SRC_CENTER, At(day, 0), At(day, 23, 59, 59),
        {{At(day, 10), At(day, 11), RECORD_TYPE_ALL}, {At(day, 12), At(day, 13), RECORD_TYPE_ALL}}));
    f.Search(kNvr, day);
    const N_TIME_T uncached = At(day.addDays(-4), 10);
    f.mgr->PlaySmartRecord(uncached, 1);
    QVERIFY(TestSite::Logged(3,
        QStringLiteral("smart record can't find (date = %1).").arg(QDateTime::fromSecsSinceEpoch(uncached).toString())));
    f.mgr->PlaySmartRecord(At(day, 10), RECORD_SRC_LOCAL);
    QVERIFY(TestSite::Logged(3, "smart record can't find (src = 8)."));
    QCOMPARE(plays.count() + norecord.count(), 0);

    // 11:30 lies in the gap, in neither record. It is still played, because a record that ends
    // later follows, and the time is sent as given, not moved to 12:00.
    const N_TIME_T inside = At(day, 11, 30); // before the second record's end

    f.mgr->PlaySmartRecord(inside, RECORD_SRC_CENTER);
    QCOMPARE(plays.count(), 1);
    QCOMPARE(plays.at(0).at(0).value<CHN_ID>(), kNvr);
    QCOMPARE(plays.at(0).at(1).value<N_TIME_T>(), inside);
    QCOMPARE(plays.at(0).at(2).toUInt(), 1u);
    QCOMPARE(plays.at(0).at(3).value<N_HWND>(), f.hwnd);
    // 13:00 is the very end of the last record. No record ends after it, so sig_norecord comes and
    // the number of plays stays at one.
    f.mgr->PlaySmartRecord(At(day, 13), RECORD_SRC_CENTER);
    QCOMPARE(plays.count(), 1);
    QCOMPARE(norecord.count(), 1);
}

HALVERN_TEST_MAIN(TstPlaybackMgrMarks)
#include "tst_playback_mgr_marks.moc"
} // namespace tst_playback_mgr_marks
