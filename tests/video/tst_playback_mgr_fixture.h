/*
 * Builds a running manager and worker pair and captures the requests between them. A request
 * starts as a manager signal, is copied in the emitting thread by the capture object, then crosses
 * to the worker's thread as a queued call. Answers return queued and run when the test's thread
 * spins its event loop, which the waiting helpers do. So a test issues a call, waits, then reads
 * the captured lists or the play state. Containers cross as raw pointers, so teardown must end the
 * thread first and deal with both queues before deleting the objects.
 */
#pragma once
// A pane's playback manager with its real worker in a thread of its own, wired as the
// pane wires them, over the pane's play state and a native window that the media
// engine plays into. Torn down as the pane tears down: queued requests and results
// are freed unrun.

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>
#include <QSignalSpy>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <memory>

#include "svc_manager.h"
#include "test_site.h"
#include "video_background.h"
#include "video_play_ctrl.h"
#include "video_play_status.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"

namespace pbmgr {

const CHN_ID kNvr = MakeChnId(1, 1); // centre, device and backup recordings, demo tags and locks
const CHN_ID kCamera = MakeChnId(1, 2);

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Date and time are read in the machine's local zone, so the absolute value shifts with the zone.
// Differences within a day hold unless a clock change falls between: At(day, 1, 30) is 5400
// seconds after At(day, 0). Hour 24 does not roll over to the next day: QTime treats it as invalid
// and QDateTime then takes the start of the same day.
inline N_TIME_T At(const QDate& day, int hour, int minute = 0, int second = 0)
{
    return N_TIME_T(QDateTime(day, QTime(hour, minute, second)).toSecsSinceEpoch());
}

// A fixed date instead of the clock, so expected days and times stay the same whenever the tests
// run.
inline QDate Today()
{
    return QDate(2026, 3, 20);
}

// Names of signals in the order they were emitted; a name is added by Watch.
class Order : public QObject
{
public:
    // The lambda takes no parameters, so signals with different signatures can feed one list. An
    // overloaded signal must be passed already resolved, as kPlayAt is. Watching the same signal
    // twice adds its name twice per emit.
    template <typename Signal>
    void Watch(VideoPlaybackMgr* mgr, Signal signal, const QString& name)
    {
        connect(mgr, signal, this, [this, name] { names << name; });
    }
    QStringList names;
};

using SrcMap = QMap<RECORD_SRC_E, RECORD_LIST>;
// Overloaded signals have no single address, so the parameter list picks the form. The two
// play_record forms here differ by the uint and int between time and window, which only kPlayAt
// carries.
const auto kRefreshRecord = qOverload<QDate&, SrcMap*, int>(&VideoPlaybackMgr::refresh_record);
const auto kPlayAt = qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&VideoPlaybackMgr::play_record);
const auto kPlayList = qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&VideoPlaybackMgr::play_record);

// What one search-and-play request carried, read while it was emitted.
struct SearchAndPlayArgs {
    // Captured fills this struct by position from a braced list, so a change to the field order
    // must be made there too.
    std::list<long long> chns;
    int type = -1;
    uint src = 0;
    QDate date;
    N_HWND wnd = nullptr;
    int speed = -1;
};

// What one play request carried (the five-argument form leaves src and type).
struct PlayArgs {
    // Filled by position as well, by both play_record captures; the shorter form passes 0 and -1
    // in the src and type places, the same values as the defaults here.
    CHN_ID chn = -1;
    RECORD_LIST records;
    N_TIME_T time = -1;
    uint src = 0;
    int type = -1;
    N_HWND wnd = nullptr;
    int speed = -1;
};

// Copies of the manager's requests and record refreshes. Connected before the worker,
// which frees a request's container as soon as it runs.
struct Captured : QObject {
    // This object and the manager live in the same thread, so these lambdas run inside the emit
    // and can still read the containers. They copy the contents, not the pointers, and dereference
    // them unchecked; only the smart search cells may be null. Call it once per manager, since a
    // second call would record every request twice.
    void Attach(VideoPlaybackMgr* mgr)
    {
        connect(mgr, &VideoPlaybackMgr::search_and_playback, this,
            [this](CSearchRecordInfo* info, uint src, QDate date, N_HWND wnd, int speed) {
                searchAndPlay.append({info->lstChn, info->nType, src, date, wnd, speed});
            });
        connect(mgr, kPlayAt, this,
            [this](CHN_ID chn, RECORD_LIST* list, N_TIME_T time, uint src, int type, N_HWND wnd, int speed) {
                plays.append({chn, *list, time, src, type, wnd, speed});
            });
        connect(mgr, kPlayList, this, [this](CHN_ID chn, RECORD_LIST* list, N_TIME_T time, N_HWND wnd, int speed) {
            listPlays.append({chn, *list, time, 0, -1, wnd, speed});
        });
        connect(mgr, qOverload<CRecordBean*, N_HWND, int>(&VideoPlaybackMgr::play_record), this,
            [this](CRecordBean* record, N_HWND, int) { files.append(*record); });
        // Additions, changes and deletions share one list, and likewise for locks below; the flags
        // are dropped, so only the order of the entries tells them apart.
        connect(mgr, &VideoPlaybackMgr::add_tag, this, [this](CPlaybackTagInfo* tag, uint) { tags.append(*tag); });
        connect(mgr, &VideoPlaybackMgr::modify_del_tag, this,
            [this](CPlaybackTagInfo* tag, bool, bool) { tags.append(*tag); });
        connect(mgr, &VideoPlaybackMgr::add_lock, this, [this](CPlaybackLockInfo* lock) { locks.append(*lock); });
        connect(mgr, &VideoPlaybackMgr::del_lock, this, [this](CPlaybackLockInfo* lock) { locks.append(*lock); });
        connect(mgr, &VideoPlaybackMgr::record_smartsearch, this,
            [this](CHN_ID, QDate, uint, N_HWND, N_BOOL* cells, int, bool) {
                // A non-null array must hold at least 396 cells, as that many are copied. Null is
                // stored as an empty vector, so the entry still counts as one request.
                smartCells.append(cells ? std::vector<N_BOOL>(cells, cells + 396) : std::vector<N_BOOL>());
            });
        // One refresh adds one entry to each of the three lists, so the same index in all of them
        // belongs to the same refresh.
        connect(mgr, kRefreshRecord, this, [this](QDate& date, SrcMap* map, int wnd) {
            refreshDates << date;
            refreshMaps << *map;
            refreshWnds << wnd;
        });
    }
    // Empties the lists but leaves the connections in place, so capturing goes on with the next
    // request.
    void Clear()
    {
        searchAndPlay.clear();
        plays.clear();
        listPlays.clear();
        files.clear();
        tags.clear();
        locks.clear();
        smartCells.clear();
        refreshDates.clear();
        refreshMaps.clear();
        refreshWnds.clear();
    }
    QList<SearchAndPlayArgs> searchAndPlay;
    QList<PlayArgs> plays;
    QList<PlayArgs> listPlays;
    QList<CRecordBean> files;
    QList<CPlaybackTagInfo> tags;
    QList<CPlaybackLockInfo> locks;
    QList<std::vector<N_BOOL>> smartCells;
    QList<QDate> refreshDates;
    QList<SrcMap> refreshMaps;
    QList<int> refreshWnds;
};

// Create it in the GUI thread with a QApplication alive, since it owns widgets. The manager and
// worker are raw pointers deleted in the destructor body, while the members they use still exist.
class MgrFixture
{
public:
    MgrFixture()
        : ctrl(new VideoPlayCtrl(nullptr, &frame)), overlay(new VideoPlayStatus(&frame)), bean(ctrl, overlay)
    {
        // Set before winId is read, so the widget has a native window of its own for the engine to
        // play into.
        video.setAttribute(Qt::WA_NativeWindow);
        video.resize(240, 180);
        video.show();
        hwnd = reinterpret_cast<N_HWND>(video.winId());
        mgr = new VideoPlaybackMgr(&bean, hwnd, 3);
        worker = new VideoBackground;
        // Slots run in the order they were connected. Attaching first means the copy is finished
        // before the request is posted to the worker, which may free the container at once on its
        // own thread.
        seen.Attach(mgr);
        Connect();
        // finished is emitted by the ending thread itself, and the direct connection runs the slot
        // there, after its event loop has ended and before wait() returns in the destructor.
        QObject::connect(&thread, &QThread::finished, worker, &VideoBackground::DrainAndRelease, Qt::DirectConnection);
        // Connections made earlier stay valid, because a queued call is posted to the thread the
        // receiver belongs to at the time of the emit.
        worker->moveToThread(&thread);
        thread.start();
    }

    ~MgrFixture()
    {
        // After wait() returns, the worker no longer runs in parallel, so it can be called
        // directly from here. Playback is stopped while the video widget, and so its window
        // handle, still exists.
        thread.quit();
        thread.wait();
        Svc()->AvStopPlay(hwnd);
        // Must come before the delivery below, so that the queued requests find the worker already
        // discarding. sendPostedEvents serves only objects that belong to the calling thread, so
        // the worker has to have left its own thread by then.
        worker->Discard();
        QCoreApplication::sendPostedEvents(worker, QEvent::MetaCall);
        // Deleting a QObject silently removes its queued calls, and the containers their raw
        // pointers refer to would leak. Both queues are therefore dealt with before the deletes.
        mgr->DropPendingResults();
        delete worker;
        delete mgr;
    }

    // Reads the player's status into the play state, as the pane does after each event.
    void RefreshStatus()
    {
        CPlayStatusBean status;
        Svc()->AvPlayGetStatus(hwnd, status);
        bean.status = status;
    }

    // Caches the day of the channel through the worker; the map the page received.
    QMap<RECORD_SRC_E, RECORD_LIST> Search(CHN_ID chn, const QDate& day, uint src = 7, int type = 18)
    {
        // Both locals are captured by reference in a connection without a context object, so it
        // must be cut before returning; a later refresh would otherwise write to a dead stack
        // frame.
        QMap<RECORD_SRC_E, RECORD_LIST> got;
        bool done = false;
        QMetaObject::Connection c = QObject::connect(mgr,
            qOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>(&VideoPlaybackMgr::refresh_record),
            [&](QDate&, QMap<RECORD_SRC_E, RECORD_LIST>* map, int) {
                // The first refresh to arrive ends the wait, whatever its date, so let earlier
                // searches finish before calling this.
                got = *map;
                done = true;
            });
        mgr->SearchRecord(chn, src, type, day);
        Wait([&] { return done; });
        QObject::disconnect(c);
        // A timeout returns an empty map, just as a day without recordings may; this warning tells
        // the two apart.
        if (!done)
            qWarning("no search result");
        return got;
    }

    // Runs the event loop until the condition holds or the service wait ends.
    template <typename Condition>
    static bool Wait(Condition condition)
    {
        // qWait processes events, which lets queued answers reach the manager; a plain sleep would
        // hold them back. A condition that already holds returns without running the loop. It is
        // evaluated again at the end, so it must have no side effects.
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < kServiceWaitMs)
            QTest::qWait(10);
        return condition();
    }

    // Waits until the worker ran everything queued before (its answers arrive in order).
    bool Settle()
    {
        // The spy exists before the request is sent, so a quick answer is not missed. The request
        // joins the worker's queue behind the earlier ones, hence its answer shows that they have
        // run. wait() reports only signals arriving during the wait; count() covers one that came
        // before it began.
        QSignalSpy answered(worker, &VideoBackground::finish_get_play_time);
        emit mgr->get_play_time(hwnd);
        return answered.wait(kServiceWaitMs) || answered.count() > 0;
    }

    // Members are built in declaration order: frame before the two objects that receive it, and
    // both of those before bean, which takes their pointers. Keep this order.
    QWidget frame;
    VideoPlayCtrl* ctrl;
    VideoPlayStatus* overlay;
    VideoPlayStatusBean bean;
    QWidget video;
    N_HWND hwnd = nullptr;
    VideoPlaybackMgr* mgr = nullptr;
    VideoBackground* worker = nullptr;
    // Destroying a QThread that is still running aborts the program, so the destructor body ends
    // it before the members go.
    QThread thread;
    Captured seen;

private:
    void Connect()
    {
        // A queued call copies its arguments, but for a pointer that is just the address, so both
        // sides handle the same container. The argument types must be known to Qt's metatype
        // system.
        const auto q = Qt::QueuedConnection;
        VideoPlaybackMgr* m = mgr;
        VideoBackground* w = worker;
        using M = VideoPlaybackMgr;
        using B = VideoBackground;
        QObject::connect(m, &M::get_play_time, w, &B::OnGetPlayTime, q);
        QObject::connect(m, &M::sync_play_time, w, &B::OnSyncPlayTime, q);
        QObject::connect(m, &M::set_play_speed, w, &B::OnSetPlaySpeed, q);
        QObject::connect(m, &M::search_record, w, &B::OnStartSearch, q);
        QObject::connect(m, &M::search_record_local, w, &B::OnStartSearchLocalRec, q);
        QObject::connect(m, &M::search_picture, w, &B::OnStartSearchPic, q);
        QObject::connect(m, &M::search_and_playback, w, &B::OnSearchAndPlayback, q);
        QObject::connect(m, &M::search_alarmrec, w, &B::OnAlarmRecordSearch, q);
        QObject::connect(m, &M::record_smartsearch, w, &B::OnSmartSearchAndPlayback, q);
        QObject::connect(m, qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&M::play_record), w,
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&B::OnPlayback), q);
        QObject::connect(m, qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&M::play_record), w,
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&B::OnPlayback), q);
        QObject::connect(m, qOverload<CRecordBean*, N_HWND, int>(&M::play_record), w,
            qOverload<CRecordBean*, N_HWND, int>(&B::OnPlayback), q);
        QObject::connect(m, &M::play_smartrecord, w, &B::OnPlaySmartRecord, q);
        QObject::connect(m, &M::set_play_pos, w, &B::OnSetPlayPos, q);
        QObject::connect(m, &M::pause_play, w, &B::OnPausePlay, q);
        QObject::connect(m, &M::add_tag, w, &B::OnAddTag, q);
        // The two search_tags forms go to differently named slots: the channel list with a time
        // range here, one channel with a day below. The search_locks forms are split the same way.
        QObject::connect(m, qOverload<QList<CHN_ID>*, N_TIME_T, N_TIME_T, uint, QString>(&M::search_tags), w,
            &B::OnSearchRecordTags, q);
        QObject::connect(m, qOverload<CHN_ID, QDate, uint>(&M::search_tags), w, &B::OnSearchOneChnIdTag, q);
        QObject::connect(m, &M::modify_del_tag, w, &B::OnModifyOrDelTag, q);
        QObject::connect(m, &M::sig_setsync, w, &B::OnSetSync, q);
        QObject::connect(m, &M::searchrec_dailystatus, w, &B::OnSearchRecDailyStatus, q);
        QObject::connect(m, qOverload<CHN_ID, QDate, uint>(&M::search_locks), w, &B::OnSearchOneChnLock, q);
        QObject::connect(
            m, qOverload<QList<CHN_ID>*, N_TIME_T, N_TIME_T, uint>(&M::search_locks), w, &B::OnSearchRecordLocks, q);
        QObject::connect(m, &M::add_lock, w, &B::OnAddLock, q);
        QObject::connect(m, &M::del_lock, w, &B::OnDelLock, q);

        // From here on the direction is reversed: the worker's answers are queued to the manager's
        // thread, so its slots run only while that thread processes events.
        QObject::connect(w, &B::finish_recsearch, m, &M::OnFinishRecSearch, q);
        // finish_search is told apart by its payload alone, recordings here and snapshots next, so
        // signal and slot must name the same map type.
        QObject::connect(w, qOverload<std::map<CHN_ID, RECORD_LIST>*>(&B::finish_search), m,
            qOverload<std::map<CHN_ID, RECORD_LIST>*>(&M::OnFinishSearch), q);
        QObject::connect(w, qOverload<std::map<CHN_ID, SNAP_LIST>*>(&B::finish_search), m,
            qOverload<std::map<CHN_ID, SNAP_LIST>*>(&M::OnFinishSearch), q);
        QObject::connect(w, &B::finish_alarmrec_search, m, &M::OnFinishAlarmSearch, q);
        QObject::connect(w, &B::finish_smartsearch, m, &M::OnFinishSmartSearch, q);
        QObject::connect(w, &B::finish_playback, m, &M::OnFinishPlayback, q);
        QObject::connect(w, &B::finish_fileplayback, m, &M::OnFinishRecFilePlayback, q);
        QObject::connect(w, &B::finish_get_play_time, m, &M::OnFinishGetPlayTime, q);
        QObject::connect(w, &B::finish_smartplay, m, &M::OnFinishSmartPlay, q);
        QObject::connect(w, qOverload<std::map<CHN_ID, RECORDTAG_LIST>*>(&B::finish_tagsearch), m,
            &M::OnFinishTagsSearch, q);
        QObject::connect(w, qOverload<int, QDate, RECORDTAG_LIST*>(&B::finish_tagsearch), m, &M::OnFinishTagSearch, q);
        QObject::connect(w, &B::finish_addtag, m, &M::OnFinishAddTag, q);
        // Two answers exist for a changed or deleted tag, one with a date and one without; each is
        // tied to the manager overload with the same parameters.
        QObject::connect(w, qOverload<int, QDate, CPlaybackTagInfo*, bool>(&B::finish_modify_del), m,
            qOverload<int, QDate, CPlaybackTagInfo*, bool>(&M::OnFinishModifyDelTag), q);
        QObject::connect(w, qOverload<int, CPlaybackTagInfo*, bool>(&B::finish_modify_del), m,
            qOverload<int, CPlaybackTagInfo*, bool>(&M::OnFinishModifyDelTag), q);
        QObject::connect(w, &B::finish_rec_dailystatus, m, &M::OnFinshRecDailyStatus, q);
        QObject::connect(w, qOverload<int, QDate, RECORDLOCK_LIST*>(&B::finish_locksearch), m,
            qOverload<int, QDate, RECORDLOCK_LIST*>(&M::OnFinishLockSearch), q);
        QObject::connect(w, qOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>(&B::finish_locksearch), m,
            qOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>(&M::OnFinishLockSearch), q);
        QObject::connect(w, &B::finish_addlock, m, &M::OnFinishAddLock, q);
        QObject::connect(w, &B::finish_dellock, m, &M::OnFinishDelLock, q);
    }
};

} // namespace pbmgr
