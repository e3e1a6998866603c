// The playback page's tags, locked ranges, clips, downloads and recording-day calendars
// against the demo site and the media engine.
#include <algorithm>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "custom_calendar.h"
#include "file_tree_item.h"
#include "page_fixture.h"
#include "playback_custom_tag.h"
#include "playback_file_view.h"
#include "playback_lock_detail.h"
#include "playback_lock_file.h"
#include "playback_right_panel.h"
#include "playback_tag_view.h"
#include "playback_timeline_form.h"
#include "record_download.h"
#include "test_main.h"
#include "time_line_view_header.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "video_play_status_bean.h"

namespace tst_playback_form_marks {

using namespace page_test;

namespace {

// NVR-B's channels lack the download right in the site these tests load.
CHN_ID NoRight(int n)
{
    // The 2 has to stay the device id that LoadSiteWithoutDownloadRight() looks for; on the plain
    // demo site these channels are not stripped.
    return MakeChnId(2, n);
}

std::string WndArg(VideoPlay* pane)
{
    // The closing space ends the number, so a handle such as 12 does not also match the calls of
    // 123.
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(pane->GetPlayWnd())) + " ";
}

// Answers every modal dialog that opens while it lives; records their class names.
class ModalWatcher : public QObject
{
public:
    // A modal dialog holds up the code that opened it until it closes, so the test cannot answer
    // it from its next line. The timer fires inside the dialog's own event loop instead. The
    // watcher must therefore exist before the step that opens the dialog, and the answer must
    // close it, or the same dialog is recorded and answered again at the next tick.
    explicit ModalWatcher(std::function<void(QDialog*)> answer) : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Notices are the notice queue's own; they close by themselves.
            if (!dialog || !dialog->isVisible() || dialog->inherits("PopInfo"))
                return;
            seen << dialog->metaObject()->className();
            m_answer(dialog);
        });
        m_timer.start(10);
    }
    // One entry per answered dialog, in the order they were met; an empty list means none opened.
    QStringList seen;

private:
    std::function<void(QDialog*)> m_answer;
    // A member, so the polling ends together with the watcher.
    QTimer m_timer;
};

// Waits until the pane's worker ran everything queued to it before.
bool Settle(VideoPlaybackMgr* mgr)
{
    // The spy is set up before the request, so the answer cannot be missed. Tests call this before
    // checking that something did not happen: work still waiting in the queue would otherwise look
    // like work never asked for. Returns false if no answer comes in time.
    QSignalSpy answered(mgr, &VideoPlaybackMgr::refresh_play_time);
    mgr->RequestPlayTime();
    return WaitFor([&] { return answered.count() > 0; });
}

// The demo site with NVR-B's video channels stripped of the download right (0x4).
bool LoadSiteWithoutDownloadRight(const QTemporaryDir& dir)
{
    QFile demo(QStringLiteral(":/svcsim/demo_site.json"));
    if (!demo.open(QIODevice::ReadOnly))
        return false;
    // Qt's JSON types hand out copies, so a change deep in the tree has no effect until each level
    // is put back into its parent: group, channels, device, devices, site.
    QJsonObject site = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonArray devices = site[QStringLiteral("devices")].toArray();
    for (int i = 0; i < devices.size(); ++i) {
        QJsonObject device = devices[i].toObject();
        if (device[QStringLiteral("id")].toInt() != 2)
            continue;
        QJsonArray groups = device[QStringLiteral("channels")].toArray();
        QJsonObject video = groups[0].toObject();
        // Clears one bit and leaves the others: a value of 7 becomes 3, and a 3 stays 3.
        video[QStringLiteral("cap")] = video[QStringLiteral("cap")].toInt() & ~0x4;
        groups[0] = video;
        device[QStringLiteral("channels")] = groups;
        devices[i] = device;
    }
    site[QStringLiteral("devices")] = devices;
    const QString path = dir.filePath(QStringLiteral("site.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(site).toJson());
    // Closed before loading, so the whole text is on disk when the path is opened again.
    file.close();
    // The file lies in the caller's temporary directory and disappears with it, so the caller
    // keeps the directory for the length of the test.
    return SimControl::LoadSite(path);
}

CRecordBean Record(CHN_ID chn, N_TIME_T begin, N_TIME_T end)
{
    CRecordBean r;
    r.lChnId = chn;
    r.nBegin = begin;
    r.nEnd = end;
    r.nSource = RECORD_SRC_DEVICE;
    return r;
}

} // namespace

// A test gets its own site and page from init(), already set to yesterday. The tests drive the
// page's slots by name, and much of the work then runs on the panes' workers, so results are
// waited for; where a test expects nothing to happen, it lets the worker finish first.
class TstPlaybackFormMarks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tagsNeedCentreSource();
    void syncQuickTagOnPlayingPanes();
    void quickTagChecksTagsSection();
    void cancelledDetailTagResumes();
    void lockButtonTwiceOpensDialog();
    void lockMarkedBackwardsOpensOrdered();
    void midnightLockOnBothDays();
    void lockRefreshOfOtherPaneOrDay();
    void clipBoundInSyncFromMarker_data();
    void clipBoundInSyncFromMarker();
    void downloadNeedsRight();
    void downloadDialogKeepsRightfulChannels();
    void monthQueriesByType_data();
    void monthQueriesByType();
    void monthAnswerMarksItsRequester();
    void popCalendarNeedsPaneChannel();

private:
    // Pane 0 plays NVR-A ch1 from the centre yesterday, the page showing that day and the
    // timeline's play marker following it.
    bool PlayCentre();
    PageFixture* m_fx = nullptr;
};

void TstPlaybackFormMarks::initTestCase()
{
    UseSmallMediaClips();
    // For the spies on the play-time answer.
    qRegisterMetaType<N_TIME_T>("N_TIME_T");
}

void TstPlaybackFormMarks::init()
{
    m_fx = new PageFixture;
    QVERIFY(m_fx->site.IsValid());
    // Yesterday is over, so whatever time of that day a test names lies in the past.
    m_fx->SelectDay(Yesterday());
}

void TstPlaybackFormMarks::cleanup()
{
    delete m_fx;
    m_fx = nullptr;
}

bool TstPlaybackFormMarks::PlayCentre()
{
    PageFixture& fx = *m_fx;
    // The day is set before the search, because the page drops answers for a day it does not show,
    // as lockRefreshOfOtherPaneOrDay() checks for locks.
    fx.Invoke("OnCurDateChanged", Q_ARG(QDate, Yesterday()));
    fx.mgr(0)->SearchAndPlay(Nvr(1), RECORD_SRC_CENTER, 18, Yesterday());
    // Pane, timeline and play marker are updated separately and in no fixed order. The tests read
    // all of them, so each has to be there before playback counts as started.
    const bool ok = WaitFor([&] {
        return fx.mgr(0)->GetPlaySrc() == RECORD_SRC_CENTER && fx.ui()->oSearchResult->nPlaySource == RECORD_SRC_CENTER
            && fx.page->Pane(0)->GetPlayState().nPlayType == VIDEO_PLAY_RECORD_INSTANT
            && fx.ui()->oSearchResult->Ruler()->PlayTime() > 0;
    });
    // Prints each awaited value, so a timeout shows which one was missing.
    if (!ok)
        qWarning("pane 0: source %u, timeline source %d, play type %d, marker %d", fx.mgr(0)->GetPlaySrc(),
                 int(fx.ui()->oSearchResult->nPlaySource), fx.page->Pane(0)->GetPlayState().nPlayType,
                 fx.ui()->oSearchResult->Ruler()->PlayTime());
    return ok;
}

void TstPlaybackFormMarks::tagsNeedCentreSource()
{
    PageFixture& fx = *m_fx;
    fx.mgr(0)->SearchRecord(Nvr(1), RECORD_SRC_DEVICE, 18, Yesterday());
    QTRY_COMPARE_WITH_TIMEOUT(fx.mgr(0)->GetChnId(), Nvr(1), kServiceWaitMs);
    // Nothing plays here, so the source is written into the timeline by hand.
    fx.ui()->oSearchResult->nPlaySource = RECORD_SRC_DEVICE;
    // With a channel and a play time in place, the device source is the only reason left to refuse
    // a tag.
    fx.ui()->oSearchResult->Ruler()->SetPlayTime(int(At(Yesterday(), 10)));
    // Expected to stay idle; if the detail dialog did open, it would be closed and recorded and
    // would not block the test.
    ModalWatcher watcher([](QDialog* d) { d->reject(); });
    fx.Invoke("OnQuickTag");
    fx.Invoke("OnDetailTag");
    // Lets the pane's worker run dry first, so a tag still waiting in its queue could not slip
    // past the check for no calls.
    QVERIFY(Settle(fx.mgr(0)));
    QVERIFY(Calls("AvAddChnTag").empty());
    QVERIFY(watcher.seen.isEmpty());
    // One line for the quick tag and one for the detail tag. The refusal goes to the log alone,
    // with no notice to the user.
    QCOMPARE(LogCount(2, "Dev tag record not support"), 2);
    QVERIFY(fx.NoticeTexts().isEmpty());
}

void TstPlaybackFormMarks::syncQuickTagOnPlayingPanes()
{
    static const int kPanes[] = {0, 1, 2, 3};
    PageFixture& fx = *m_fx;
    for (int i = 0; i < 4; ++i)
        fx.mgr(i)->SearchRecord(Nvr(i + 1), RECORD_SRC_CENTER, 18, Yesterday());
    // The searches end in any order: every pane's channel is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(std::begin(kPanes), std::end(kPanes),
                                 [&fx](int i) { return fx.mgr(i)->GetChnId() == Nvr(i + 1); }),
        kServiceWaitMs);
    // One common time for all tags. The expected calls below carry it, so the tags must take the
    // timeline's marker and not a clock of each pane.
    const int marker = int(At(Yesterday(), 9, 30));
    fx.ui()->oSearchResult->Ruler()->SetPlayTime(marker);
    fx.page->OnSyncPlay(true);
    fx.ui()->oSearchResult->nPlaySource = RECORD_SRC_CENTER;
    // Panes 0 to 2 play recordings; pane 3 only a requested one.
    for (int i = 0; i < 4; ++i)
        fx.page->Pane(i)->GetStatusBean()->status.nPlayType = i < 3 ? VIDEO_PLAY_RECORD_INSTANT : VIDEO_PLAY_RECORD;
    SimControl::ClearCalls();
    fx.Invoke("OnQuickTag");
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvAddChnTag").size(), size_t(3), kServiceWaitMs);
    // Pane 3 must stay silent. Its worker is drained and the count taken again, since the wait
    // above ends at three calls and would not see a late fourth.
    QVERIFY(Settle(fx.mgr(3)));
    QCOMPARE(Calls("AvAddChnTag").size(), size_t(3));
    // The key is empty in the request. A count of 1 per channel rules out one pane being tagged
    // twice while another is left out.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(CountWith("AvAddChnTag", "chn=" + std::to_string(Nvr(i + 1)) + " key= time=" + std::to_string(marker)
                                              + " name=TAG source=1"),
                 1);
}

void TstPlaybackFormMarks::quickTagChecksTagsSection()
{
    PageFixture& fx = *m_fx;
    QVERIFY(PlayCentre());
    // Opens the files section, so the tags section is closed and its later check can only come
    // from the quick tag.
    fx.ui()->oRightPanel->FileButton()->click();
    QVERIFY(!fx.ui()->oRightPanel->TagButton()->isChecked());
    CPlaybackTagInfo addedTag;
    // The signal passes a reference that need not outlive the emission, so the tag is copied. This
    // copy is the one that carries the key used below to find the row.
    connect(fx.mgr(0), &VideoPlaybackMgr::add_taginfo, this,
            [&addedTag](CPlaybackTagInfo& tag, int) { addedTag = tag; });
    fx.Invoke("OnQuickTag");
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvAddChnTag").size(), size_t(1), kServiceWaitMs);
    QVERIFY(ArgsHave(Calls("AvAddChnTag").front(), "name=TAG source=1"));
    QTRY_VERIFY_WITH_TIMEOUT(fx.ui()->oRightPanel->TagButton()->isChecked(), kServiceWaitMs);

    // Once the day's new list has arrived, the new tag is the current row beside the others.
    const CPlaybackTagInfo added = addedTag;
    // The key identifies the tag in the list; if it were empty, the comparison of node ids below
    // would say little.
    QVERIFY(!added.strKey.empty());
    PlaybackTagView* tags = fx.ui()->oRightPanel->TagView();
    QTRY_VERIFY_WITH_TIMEOUT(tags->View()->GetCurrentItem() != nullptr, kServiceWaitMs);
    const TreeItem* current = tags->View()->GetCurrentItem();
    QCOMPARE(current->bean.id.toString(), PlaybackTagView::MakeNodeId(added));
    QCOMPARE(current->bean.name, QStringLiteral("TAG"));
    ChannelTagMap listed;
    tags->GetTags(listed);
    // More than one entry means the day's other tags are listed as well and the list was not
    // reduced to the new one.
    QVERIFY(listed[Nvr(1)].size() > 1);
}

void TstPlaybackFormMarks::cancelledDetailTagResumes()
{
    PageFixture& fx = *m_fx;
    QVERIFY(PlayCentre());
    // Starting playback may pause and resume the pane as well, so those calls are removed before
    // counting.
    SimControl::ClearCalls();
    ModalWatcher watcher([](QDialog* d) { d->reject(); });
    // Returns only after the dialog has been closed, so the watcher's list can be compared without
    // a wait.
    fx.Invoke("OnDetailTag");
    QCOMPARE(watcher.seen, QStringList{"PlaybackCustomTag"});
    const std::string wnd = WndArg(fx.page->Pane(0));
    // The resume is waited for first because it comes last; after it, exactly one pause must be on
    // record for the same window.
    QTRY_COMPARE_WITH_TIMEOUT(CountWith("AvPausePlay", wnd + "pause=0"), 1, kServiceWaitMs);
    QCOMPARE(CountWith("AvPausePlay", wnd + "pause=1"), 1);
    QVERIFY(Settle(fx.mgr(0)));
    QVERIFY(Calls("AvAddChnTag").empty());
}

void TstPlaybackFormMarks::lockButtonTwiceOpensDialog()
{
    PageFixture& fx = *m_fx;
    QVERIFY(PlayCentre());
    // Filled by the watcher before it rejects the dialog, because the dialog and its range may be
    // gone afterwards.
    CPlaybackLockInfo shown;
    ModalWatcher watcher([&](QDialog* d) {
        if (auto* detail = qobject_cast<PlaybackLockDetail*>(d))
            shown = detail->m_lock;
        d->reject();
    });
    fx.Invoke("OnLockRecord", Q_ARG(bool, true));
    // The start mark is set only when the pane has answered with its play time. The second press
    // has to wait for it, or there would be no range to close.
    QTRY_VERIFY_WITH_TIMEOUT(fx.ui()->oSearchResult->nLockStartTime > 0, kServiceWaitMs);
    fx.Invoke("OnLockRecord", Q_ARG(bool, false));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.seen, QStringList{"PlaybackLockDetail"}, kServiceWaitMs);
    QCOMPARE(shown.lChnId, Nvr(1));
    QCOMPARE(int(shown.uSource), int(RECORD_SRC_CENTER));
    // The two ends may be equal: times are whole seconds, and both presses can fall within the
    // same one.
    QVERIFY(shown.nBegin > 0 && shown.nBegin <= shown.nEnd);
    // A value of -1 means no mark is set. It must be back even though the dialog was cancelled, so
    // that the next press starts a new range.
    QCOMPARE(fx.ui()->oSearchResult->nLockStartTime, -1);
    QVERIFY(Calls("AvAddRecordLock").empty());
}

void TstPlaybackFormMarks::lockMarkedBackwardsOpensOrdered()
{
    PageFixture& fx = *m_fx;
    QVERIFY(PlayCentre());
    // Two times well inside one centre recording of the day. The day's list begins with
    // the recording that runs over midnight from the day before: a time in that day is
    // not one of the day shown, and the page may take the pane back to the day's start.
    const N_TIME_T dayStart = Yesterday().startOfDay().toSecsSinceEpoch();
    // Stays at -1 if no recording fits, which the check after the loop reports.
    N_TIME_T earlier = -1;
    for (const CRecordBean& r : fx.ui()->oSearchResult->GetRecords().value(RECORD_SRC_CENTER)) {
        // At least 1200 seconds leave room for both times with a margin on either side. A
        // recording from 10:00 to 10:20 gives 10:05 as the earlier time and 10:15 as the later
        // one, five minutes before its end.
        if (r.nBegin >= dayStart && r.nEnd - r.nBegin >= 1200) {
            earlier = r.nBegin + 300;
            break;
        }
    }
    QVERIFY(earlier > 0);
    const N_TIME_T later = earlier + 600;
    N_HWND wnd = fx.page->Pane(0)->GetPlayWnd();
    // Moves the pane's clock and waits until the pane reports a time on the asked side;
    // on a failure, what the pane answered last is printed.
    auto playAt = [&](N_TIME_T t, std::function<bool(N_TIME_T)> reached) {
        const int set = Svc()->AvSetPlayTime(wnd, t);
        int got = -1;
        N_TIME_T now = -1;
        const bool ok = set == 0 && WaitFor([&] {
            // Reset on each try, so a failed call leaves -1 and not the time of the try before.
            now = -1;
            got = Svc()->AvGetPlayTime(wnd, now);
            return got == 0 && reached(now);
        });
        if (!ok)
            qWarning("seek to %lld: answer %d; then play time %lld (answer %d), play type %d", qlonglong(t), set,
                qlonglong(now), got, fx.page->Pane(0)->GetPlayState().nPlayType);
        return ok;
    };
    CPlaybackLockInfo shown;
    ModalWatcher watcher([&](QDialog* d) {
        if (auto* detail = qobject_cast<PlaybackLockDetail*>(d))
            shown = detail->m_lock;
        d->reject();
    });
    // Playback runs on after the seek, so any time from the target onwards is accepted.
    QVERIFY(playAt(later, [&](N_TIME_T now) { return now >= later; }));
    fx.Invoke("OnLockRecord", Q_ARG(bool, true));
    QTRY_VERIFY_WITH_TIMEOUT(fx.ui()->oSearchResult->nLockStartTime >= later, kServiceWaitMs);
    // The mark really set, which may lie a little after the requested time; the checks below
    // compare with this value.
    const N_TIME_T first = fx.ui()->oSearchResult->nLockStartTime;
    // The second press comes at an earlier play time.
    QVERIFY(playAt(earlier, [&](N_TIME_T now) { return now >= 0 && now < first - 60; }));
    fx.Invoke("OnLockRecord", Q_ARG(bool, false));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.seen, QStringList{"PlaybackLockDetail"}, kServiceWaitMs);
    QVERIFY2(shown.nBegin > 0 && shown.nBegin < first - 60, qPrintable(QString::number(shown.nBegin - first)));
    // The first press became the end of the range, so the page has put the two times in order
    // before opening the dialog.
    QCOMPARE(shown.nEnd, first);
    QVERIFY(Calls("AvAddRecordLock").empty());
}

void TstPlaybackFormMarks::midnightLockOnBothDays()
{
    PageFixture& fx = *m_fx;
    const QDate before = Yesterday().addDays(-1);
    fx.mgr(0)->SearchRecord(Nvr(1), RECORD_SRC_CENTER, 18, before);
    QTRY_COMPARE_WITH_TIMEOUT(fx.mgr(0)->GetChnId(), Nvr(1), kServiceWaitMs);
    fx.Invoke("OnCurDateChanged", Q_ARG(QDate, before));
    ChannelLockMap none;
    fx.ui()->oRightPanel->LockFile()->GetLockMap(none);

    CPlaybackLockInfo lock;
    lock.lChnId = Nvr(1);
    lock.uSource = RECORD_SRC_CENTER;
    // Twenty minutes across midnight, ten on each day, so the lock belongs in the lists of both.
    lock.nBegin = At(before, 23, 50);
    lock.nEnd = At(Yesterday(), 0, 10);
    lock.strRemarks = "night";
    // Both days are refreshed with the lock. The page's own searches of the day, asked
    // before, may answer meanwhile (without it, and before the answer to the lock).
    QSet<QDate> refreshedWithLock;
    // Declared after the set the slot writes to, so it is destroyed first and its connection is
    // cut while the set still exists.
    QObject receiver;
    // The signal is overloaded, so the version that carries the day is named explicitly.
    connect(fx.mgr(0), qOverload<QDate, RECORDLOCK_LIST&, int>(&VideoPlaybackMgr::refresh_recordLocks), &receiver,
        [&](QDate day, RECORDLOCK_LIST& locks, int) {
            for (const CPlaybackLockInfo& l : locks)
                if (l == lock)
                    refreshedWithLock.insert(day);
        });
    fx.mgr(0)->AddLock(lock);
    // Only answers that contain the lock are counted, and a set ignores their order and any
    // repeats, so the wait ends once each day has been seen with it.
    QTRY_VERIFY_WITH_TIMEOUT(refreshedWithLock == (QSet<QDate>{before, Yesterday()}), kServiceWaitMs);
    auto listed = [&] {
        ChannelLockMap map;
        fx.ui()->oRightPanel->LockFile()->GetLockMap(map);
        for (const CPlaybackLockInfo& l : map[Nvr(1)])
            if (l == lock)
                return true;
        return false;
    };
    // The page still shows the earlier day here; the lock is looked for again after the switch to
    // the later one.
    QVERIFY(listed());
    fx.Invoke("OnCurDateChanged", Q_ARG(QDate, Yesterday()));
    QTRY_VERIFY_WITH_TIMEOUT(listed(), kServiceWaitMs);

    // The list hands over its own stored range, identifier included.
    CPlaybackLockInfo stored;
    // The range built above was never given an identifier, so the unlock uses the entry as the
    // list holds it.
    ChannelLockMap map;
    fx.ui()->oRightPanel->LockFile()->GetLockMap(map);
    for (const CPlaybackLockInfo& l : map[Nvr(1)])
        if (l == lock)
            stored = l;
    // Watching starts before the unlock, so a quick answer is not missed. Two finishes are
    // expected for this lock, which touches two days.
    QSignalSpy deleted(fx.mgr(0), &VideoPlaybackMgr::finish_del_lock);
    fx.Invoke("OnUnlockRecord", Q_ARG(CPlaybackLockInfo*, &stored));
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 2, kServiceWaitMs);
    QVERIFY(!listed());
    // The timeline keeps locks of its own beside the right panel's list, and both must have
    // dropped the range.
    for (const CPlaybackLockInfo& l : fx.ui()->oSearchResult->Locks())
        QVERIFY(!(l == lock));
}

void TstPlaybackFormMarks::lockRefreshOfOtherPaneOrDay()
{
    PageFixture& fx = *m_fx;
    fx.Invoke("OnCurDateChanged", Q_ARG(QDate, Yesterday()));
    CPlaybackLockInfo lock;
    lock.lChnId = Nvr(1);
    lock.strId = "L-test";
    lock.nBegin = At(Yesterday(), 8);
    lock.nEnd = At(Yesterday(), 9);
    RECORDLOCK_LIST locks{lock};
    // Adds the right panel's locks to the timeline's, so one lock accepted by the page counts as
    // 2.
    auto count = [&] {
        ChannelLockMap map;
        fx.ui()->oRightPanel->LockFile()->GetLockMap(map);
        size_t n = 0;
        for (const auto& chn : map)
            n += chn.second.size();
        return n + fx.ui()->oSearchResult->Locks().size();
    };
    // Pane 0 is the one in use, so an answer from pane 1 must change nothing. The signals are
    // emitted by hand, and the last argument repeats the pane's number.
    emit fx.mgr(1)->refresh_recordLocks(Yesterday(), locks, 1);
    QCOMPARE(count(), size_t(0));
    emit fx.mgr(0)->refresh_recordLocks(Yesterday().addDays(-1), locks, 0);
    QCOMPARE(count(), size_t(0));
    // The same lock with the right pane and the right day gets through, which shows that the two
    // zeros came from the filter and not from an unusable lock.
    emit fx.mgr(0)->refresh_recordLocks(Yesterday(), locks, 0);
    QCOMPARE(count(), size_t(2));
}

void TstPlaybackFormMarks::clipBoundInSyncFromMarker_data()
{
    QTest::addColumn<bool>("sync");
    QTest::newRow("synchronised") << true;
    QTest::newRow("single pane") << false;
}

void TstPlaybackFormMarks::clipBoundInSyncFromMarker()
{
    QFETCH(bool, sync);
    PageFixture& fx = *m_fx;
    // With no recording playing, the marker is the only time available. Synchronised play takes
    // the clip's start from it, while a single pane asks its own player and gets none.
    const int marker = int(At(Yesterday(), 11));
    fx.ui()->oSearchResult->Ruler()->SetPlayTime(marker);
    if (sync)
        fx.page->OnSyncPlay(true);
    emit fx.page->Pane(0)->record_cut(true, 0);
    if (sync) {
        QCOMPARE(fx.ui()->oSearchResult->nClipStartTime, marker);
        QVERIFY(fx.NoticeTexts().isEmpty());
    } else {
        // Nothing plays: the pane's player has no time to give.
        QCOMPARE(fx.ui()->oSearchResult->nClipStartTime, -1);
        QCOMPARE(fx.NoticeTexts(), QStringList{"Failed to get playing time."});
    }
    SimControl::ClearLog();
    // Pane numbers start at 0, and 16 lies beyond the page's panes; the call must end in the log
    // line.
    emit fx.page->Pane(0)->record_cut(true, 16);
    QCOMPARE(LogCount(3, "Invalid pane [16]"), 1);
}

void TstPlaybackFormMarks::downloadNeedsRight()
{
    QTemporaryDir dir;
    QVERIFY(LoadSiteWithoutDownloadRight(dir));
    PageFixture& fx = *m_fx;
    // The page is built again so that it works on the site just loaded and not on the one it was
    // created with.
    fx.page.reset(new PlayBackForm(1));
    fx.page->show();
    ModalWatcher watcher([](QDialog* d) { d->reject(); });
    const QString denied = "You do not have permission for this operation.";

    // No pane of the page selected: only the log line.
    fx.grid()->SetPaneLayout(VIDEO_LAYOUT_17);
    // This layout lets the grid select a pane that the page has no player for.
    fx.grid()->SetSelPane(20);
    SimControl::ClearLog();
    fx.Invoke("OnRecordDownload");
    emit fx.page->Pane(0)->download_event(At(Yesterday(), 0), At(Yesterday(), 23, 59, 59));
    // One line for the control bar and one for the pane's own signal.
    QCOMPARE(LogCount(3, "Invalid pane [20]"), 2);
    QVERIFY(fx.NoticeTexts().isEmpty());

    // A channel without the right, from the control bar and from the pane.
    fx.grid()->SetPaneLayout(VIDEO_LAYOUT_3);
    fx.grid()->SetSelPane(0);
    fx.mgr(0)->SearchRecord(NoRight(1), RECORD_SRC_DEVICE, 18, Yesterday());
    QTRY_COMPARE_WITH_TIMEOUT(fx.mgr(0)->GetChnId(), NoRight(1), kServiceWaitMs);
    // The channel is handed to the page as well as to the pane, so both download paths meet the
    // missing right.
    fx.Invoke("GetSelSmartChn", Q_ARG(CHN_ID, NoRight(1)));
    fx.Invoke("OnRecordDownload");
    emit fx.page->Pane(0)->download_event(At(Yesterday(), 0), At(Yesterday(), 23, 59, 59));
    // Exactly two notices, one for each path; the attempts with no valid pane must have added
    // none.
    QCOMPARE(fx.NoticeTexts(), (QStringList{denied, denied}));
    QVERIFY2(watcher.seen.isEmpty(), qPrintable(watcher.seen.join(' ')));

    // With the right the dialog opens.
    fx.mgr(0)->SearchRecord(Nvr(1), RECORD_SRC_DEVICE, 18, Yesterday());
    QTRY_COMPARE_WITH_TIMEOUT(fx.mgr(0)->GetChnId(), Nvr(1), kServiceWaitMs);
    fx.Invoke("GetSelSmartChn", Q_ARG(CHN_ID, Nvr(1)));
    fx.Invoke("OnRecordDownload");
    // The watcher has been running since the start of the test, so a single entry also shows that
    // no refused attempt opened a dialog.
    QCOMPARE(watcher.seen, QStringList{"RecordDownload"});
}

void TstPlaybackFormMarks::downloadDialogKeepsRightfulChannels()
{
    QTemporaryDir dir;
    QVERIFY(LoadSiteWithoutDownloadRight(dir));
    PageFixture& fx = *m_fx;
    fx.page.reset(new PlayBackForm(1));
    fx.page->show();
    fx.mgr(0)->SearchRecord(Nvr(1), RECORD_SRC_DEVICE, 18, Yesterday());
    QTRY_COMPARE_WITH_TIMEOUT(fx.mgr(0)->GetChnId(), Nvr(1), kServiceWaitMs);

    const QDate day = Yesterday();
    ChannelRecordMap records;
    // Two channels with the right and, between them, one without; the dialog must be given only
    // the two.
    for (CHN_ID chn : {Nvr(1), NoRight(1), Nvr(2)})
        records[chn][RECORD_SRC_DEVICE].push_back(Record(chn, At(day, 1), At(day, 2)));
    fx.ui()->oRightPanel->FileView()->SetRecordMap(records);

    QStringList opened; // "records|tags|locks|range" per dialog
    // Turns what each dialog was given into one line of text before closing it, so the three
    // openings can be compared together at the end.
    ModalWatcher watcher([&](QDialog* d) {
        if (auto* download = qobject_cast<RecordDownload*>(d)) {
            QStringList parts;
            QStringList chns;
            // A channel other than the two rightful ones would show up as 0, so a leak can be read
            // from the failure text.
            for (CHN_ID chn : download->GetRecords().keys())
                chns << QString::number(chn == Nvr(1) ? 1 : chn == Nvr(2) ? 2 : 0);
            parts << chns.join(QLatin1Char(','));
            chns.clear();
            for (const auto& t : download->GetTags())
                chns << QStringLiteral("%1:%2").arg(t.first == Nvr(1) ? 1 : 0).arg(t.second.size());
            parts << chns.join(QLatin1Char(','));
            chns.clear();
            for (const auto& l : download->GetLocks())
                chns << QStringLiteral("%1:%2").arg(l.first == Nvr(1) ? 1 : 0).arg(l.second.size());
            parts << chns.join(QLatin1Char(','));
            // The first number is 1 if the range belongs to channel 1. Begin and end are seconds
            // from the start of the day: 23:59:59 gives 23*3600 + 59*60 + 59 = 86399. The search
            // type comes last.
            parts << QStringLiteral("%1 %2 %3 %4")
                         .arg(download->GetRangeChannel() == Nvr(1))
                         .arg(download->GetRangeBegin() - At(day, 0))
                         .arg(download->GetRangeEnd() - At(day, 0))
                         .arg(download->GetSearchType());
            opened << parts.join(QLatin1Char('|'));
        }
        d->reject();
    });
    // The tag and lock lists hold one channel at a time: a rightful channel with a tag and
    // a range, one without the right, and a rightful one without tags.
    auto open = [&](CHN_ID chn, bool withTag) {
        CPlaybackTagInfo tag;
        tag.lChnId = chn;
        tag.nTime = At(day, 3);
        tag.strName = "gate";
        tag.strKey = "T1";
        RECORDTAG_LIST tags;
        if (withTag)
            tags.push_back(tag);
        // Replaces the list of the opening before, so each dialog sees only the tags set for it.
        fx.ui()->oRightPanel->TagView()->SetTags(chn, day, tags, RECORD_SRC_CENTER);
        CPlaybackLockInfo lock;
        lock.lChnId = chn;
        lock.strId = "L1";
        lock.nBegin = At(day, 4);
        lock.nEnd = At(day, 5);
        RECORDLOCK_LIST locks;
        if (withTag)
            locks.push_back(lock);
        fx.ui()->oRightPanel->LockFile()->SetLocks(chn, locks);
        // The signal comes from pane 0, which holds channel 1 throughout. The range is therefore
        // the same in all three openings, whichever channel the lists hold.
        emit fx.page->Pane(0)->download_event(At(day, 0), At(day, 23, 59, 59));
    };
    open(Nvr(1), true);
    open(NoRight(1), true);
    open(Nvr(1), false);
    // The first opening passes one tag and one lock of channel 1. In the second they belong to the
    // channel without the right and are dropped, and in the third there are none, so both fields
    // stay empty. The records are 1 and 2 each time.
    QCOMPARE(opened, (QStringList{"1,2|1:1|1:1|1 0 86399 0", "1,2|||1 0 86399 0", "1,2|||1 0 86399 0"}));
}

void TstPlaybackFormMarks::monthQueriesByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("source");
    // The sources asked one by one: the masks 7 and 3.
    QTest::newRow("normal") << 0 << "1 2 4";
    // The expected numbers are the single bits of the mask: 7 splits into 1, 2 and 4, and 3 into 1
    // and 2. The event and vca types show no calendar, so their rows expect no query at all.
    QTest::newRow("smart") << 300 << "1 2";
    QTest::newRow("event") << 1000 << "";
    QTest::newRow("vca") << 3000 << "";
}

void TstPlaybackFormMarks::monthQueriesByType()
{
    QFETCH(int, type);
    QFETCH(QString, source);
    PageFixture& fx = *m_fx;
    fx.Choose(type);
    fx.grid()->SetSelPane(0);
    // Pane 0 holds a channel so that the pop-up calendar asks too; another pane is selected.
    fx.mgr(0)->SearchRecord(Nvr(1), RECORD_SRC_DEVICE, 18, Yesterday());
    QTRY_COMPARE_WITH_TIMEOUT(fx.mgr(0)->GetChnId(), Nvr(1), kServiceWaitMs);
    // The query itself belongs to the pane's worker once sent, so only the pane is noted
    // here; the requester is read from the answer.
    QList<int> asked;
    QList<QPair<int, int>> answered; // pane, requester
    // All panes are watched, not just pane 0, so a query sent through a wrong pane is noticed.
    for (int i = 0; i < PlayBackForm::kPanes; ++i) {
        connect(fx.mgr(i), &VideoPlaybackMgr::searchrec_dailystatus, this, [&asked, i] { asked << i; });
        connect(fx.mgr(i), &VideoPlaybackMgr::refresh_dailyrecresult, this,
                [&answered, i](CRecMonthResult& result) { answered << qMakePair(i, result.nRequester); });
    }
    // The search above is over by now; from here on the calls belong to the three triggers that
    // follow.
    SimControl::ClearCalls();
    fx.Invoke("GetSelSmartChn", Q_ARG(CHN_ID, Nvr(1)));
    fx.Invoke("OnCalendarCurrentPageChanged", Q_ARG(int, Yesterday().year()), Q_ARG(int, Yesterday().month()));
    fx.Invoke("OnPopCalendarDailyRec", Q_ARG(QDate, Yesterday()));
    // The signal is noted while the slots run, so an empty list can be checked without waiting.
    if (source.isEmpty()) {
        QVERIFY(asked.isEmpty());
        return;
    }
    QCOMPARE(QSet<int>(asked.begin(), asked.end()), QSet<int>{0});
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), asked.size(), kServiceWaitMs);
    // The pop-up calendar asked last, and its answers carry requester 1; the page's own calendar
    // uses 0. Both must appear, or an answer would mark the wrong calendar.
    QCOMPARE(answered.last(), qMakePair(0, 1));
    QVERIFY(answered.contains(qMakePair(0, 0)));
    const QStringList expected = source.split(QLatin1Char(' '));
    const size_t perQuery = size_t(expected.size());
    // Each question becomes one service call per source. If the three steps lead to three
    // questions, the normal type needs 3 * 3 = 9 calls and the smart type 2 * 3 = 6.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvQureryRecordMonthStatus").size(), perQuery * size_t(asked.size()),
                              kServiceWaitMs);
    QSet<QString> sources;
    for (const SimControl::Call& call : Calls("AvQureryRecordMonthStatus")) {
        const QString args = QString::fromStdString(call.args);
        // Skips the seven characters of "source=" and takes one digit, which is enough for 1, 2
        // and 4.
        sources << args.mid(args.indexOf(QLatin1String("source=")) + 7, 1);
    }
    QCOMPARE(sources, QSet<QString>(expected.begin(), expected.end()));
}

void TstPlaybackFormMarks::monthAnswerMarksItsRequester()
{
    PageFixture& fx = *m_fx;
    CustomCalendar* page = fx.ui()->oCalendar;
    CustomCalendar* popup = fx.ui()->oSearchResult->pCalendar;
    QVERIFY(popup);
    // Both calendars are turned to the month of the answer, so a missing mark cannot be put down
    // to a different month being shown.
    page->SetDateTime(QDateTime(Yesterday(), QTime(12, 0)));
    popup->SetDateTime(QDateTime(Yesterday(), QTime(12, 0)));
    // Given a size and shown, so that the pictures taken of it hold a laid-out calendar.
    popup->resize(285, 240);
    popup->show();
    CRecMonthResult month;
    month.nYear = Yesterday().year();
    month.nMonth = Yesterday().month();
    // All 31 entries are set, so the marks show whatever the length of the month.
    for (int d = 0; d < 31; ++d)
        month.anDay[d] = 1;

    // The marks are judged by comparing pictures of the widgets before and after each answer.
    const QImage pageBefore = page->grab().toImage();
    const QImage popupBefore = popup->grab().toImage();
    month.nRequester = 0;
    fx.Invoke("OnRefreshDailyRecResult", Q_ARG(CRecMonthResult&, month));
    QVERIFY(page->grab().toImage() != pageBefore);
    // The pop-up shows the same month, so it stays unchanged only if the requester is respected.
    QCOMPARE(popup->grab().toImage(), popupBefore);

    month.nRequester = 1;
    fx.Invoke("OnRefreshDailyRecResult", Q_ARG(CRecMonthResult&, month));
    QVERIFY(popup->grab().toImage() != popupBefore);

    // Another requester (the wall's search) is not the page's.
    page->ClearRecordMonth();
    const QImage cleared = page->grab().toImage();
    month.nRequester = 2;
    fx.Invoke("OnRefreshDailyRecResult", Q_ARG(CRecMonthResult&, month));
    QCOMPARE(page->grab().toImage(), cleared);
}

void TstPlaybackFormMarks::popCalendarNeedsPaneChannel()
{
    PageFixture& fx = *m_fx;
    int asked = 0;
    for (int i = 0; i < PlayBackForm::kPanes; ++i)
        connect(fx.mgr(i), &VideoPlaybackMgr::searchrec_dailystatus, this, [&asked](uint, CRecMonthInfo*) { ++asked; });
    // No pane holds a channel yet, so there is nothing to ask about.
    fx.Invoke("OnPopCalendarDailyRec", Q_ARG(QDate, Yesterday()));
    QCOMPARE(asked, 0);
    // Pane 2 and not pane 0, so the query has to follow the selected pane.
    fx.grid()->SetSelPane(2);
    fx.mgr(2)->SearchRecord(Nvr(3), RECORD_SRC_DEVICE, 18, Yesterday());
    QTRY_COMPARE_WITH_TIMEOUT(fx.mgr(2)->GetChnId(), Nvr(3), kServiceWaitMs);
    SimControl::ClearCalls();
    fx.Invoke("OnPopCalendarDailyRec", Q_ARG(QDate, Yesterday()));
    QCOMPARE(asked, 1);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvQureryRecordMonthStatus").size(), size_t(3), kServiceWaitMs);
    // The comma and space close the list, so the query must name this pane's channel and no other.
    QVERIFY(ArgsHave(Calls("AvQureryRecordMonthStatus").front(), "chns=" + std::to_string(Nvr(3)) + ", "));
}

HALVERN_TEST_MAIN(TstPlaybackFormMarks)
#include "tst_playback_form_marks.moc"
} // namespace tst_playback_form_marks
