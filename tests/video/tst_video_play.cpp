// One video pane: its form and companions, the wiring between pane, playback manager
// and worker, its own thread per pane, events of its window, and its tear-down.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "action_manager.h"
#include "custom_slider.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"
#include "video_back_thread.h"
#include "video_background.h"
#include "video_label.h"
#include "video_play.h"
#include "video_play_ctrl.h"
#include "video_play_status.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"
#include "video_ptz_manager.h"
#include "video_seq_display.h"

namespace tst_video_play {

namespace {
// Resolves to a device and channel name on the test site, which paneIndexAndToolTip relies on.
// Elsewhere it serves as a second id, so that a request for it can't be confused with one for
// kGate.
const CHN_ID kCamera = MakeChnId(1, 14); // "NVR-A-CH14"
const CHN_ID kGate = MakeChnId(3, 1);

using PaneAction = std::function<void(VideoPlay&)>;

// Writes the window handle as an unsigned decimal, in the form the simulated library records it.
// destructionOrder compares it with the whole argument text of AvStopPlay, so the format here and
// the one in the recorder have to change together.
std::string WndArg(const VideoPlay& pane)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(pane.GetPlayWnd()));
}

// Calls of one operation whose arguments contain the text.
std::vector<SimControl::Call> CallsWith(const std::string& operation, const std::string& text)
{
    std::vector<SimControl::Call> out;
    // The text may stand anywhere in the arguments. An empty text is found at position 0 and so
    // selects every call of the operation.
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        if (call.args.find(text) != std::string::npos)
            out.push_back(call);
    return out;
}

// Keeps the order of the call log across different operations, which CallsOf can't show because it
// looks at one operation. destructionOrder uses it to check a sequence and the absence of further
// calls at once.
std::vector<std::string> CallNames()
{
    std::vector<std::string> out;
    for (const SimControl::Call& call : SimControl::Calls())
        out.push_back(call.name);
    return out;
}

} // namespace

} // namespace tst_video_play
// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// is closed before it and opened again after it. Without it PaneAction could not be a column type
// for addColumn and QFETCH.
Q_DECLARE_METATYPE(tst_video_play::PaneAction)
namespace tst_video_play {

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table for the slot of the same name, and init and cleanup surround every single
// row, so no row sees the panes or the call log of the row before.
class TstVideoPlay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formAndChildren_data();
    void formAndChildren();
    void companions();
    void playWndIsTheVideoArea();
    void paneIndexAndToolTip();
    void wallFlag_data();
    void wallFlag();
    void requestReachesWorkerThread_data();
    void requestReachesWorkerThread();
    void resultsAndSearchesAreWiredOnce();
    void lockSearchOverChannelsRoundTrip();
    void requestsRunInOrderOnOwnThread();
    void slowCallDelaysNoOtherPane();
    void threadBodyCarriesSequenceTimer();
    void syncFlagFollowsManager();
    void idleTickAsksAgainForLive_data();
    void idleTickAsksAgainForLive();
    void eventsOfOwnWindowOnly_data();
    void eventsOfOwnWindowOnly();
    void destructionOrder();
    void destructionWhileWorkerBusyFreesQueued();

private:
    // Holds the simulated site from init to cleanup. Panes are locals of the test slots or are
    // deleted there, so in a normal run they are gone before the site is.
    std::unique_ptr<TestSite> m_site;
};

void TstVideoPlay::initTestCase()
{
    // Signals that cross to a worker thread and arguments kept by QSignalSpy need types known to
    // the meta-type system, so the registration has to precede the first pane.
    RegisterVideoTypes();
}

void TstVideoPlay::init()
{
    // The new site is constructed before reset would drop an old one. cleanup has to have emptied
    // the pointer, or two sites would exist for a moment. If one of the checks below fails, Qt
    // Test skips the test slot for this row.
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstVideoPlay::cleanup()
{
    // Events still under way are flushed while the site exists; dropping the site first would let
    // them arrive in the middle of its tear-down.
    SimControl::FlushEvents();
    m_site.reset();
}

// The parent column spells out the nesting: VideoPlay holds VideoFrame, which holds
// oVideoPlayArea, which holds frame_BK with the label and both hint widgets. The slider hangs on
// VideoFrame, beside the video area and not inside it.
void TstVideoPlay::formAndChildren_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<bool>("mouseTracking");
    QTest::newRow("frame") << "VideoFrame"
                           << "QFrame"
                           << "VideoPlay" << false;
    QTest::newRow("video area") << "oVideoPlayArea"
                                << "QWidget"
                                << "VideoFrame" << false;
    QTest::newRow("background") << "frame_BK"
                                << "QFrame"
                                << "oVideoPlayArea" << false;
    QTest::newRow("label") << "label"
                           << "VideoLabel"
                           << "frame_BK" << true;
    QTest::newRow("no video") << "oNoVideo"
                              << "QWidget"
                              << "frame_BK" << true;
    QTest::newRow("no video picture") << "NoVideo"
                                      << "QLabel"
                                      << "oNoVideo" << false;
    QTest::newRow("resume holder") << "oPlayRec"
                                   << "QWidget"
                                   << "frame_BK" << true;
    QTest::newRow("resume") << "Resume"
                            << "QPushButton"
                            << "oPlayRec" << false;
    QTest::newRow("slider") << "playbackInVideoSlider"
                            << "CustomSlider"
                            << "VideoFrame" << false;
}

void TstVideoPlay::formAndChildren()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(bool, mouseTracking);
    VideoPlay pane(true, 0, 0);
    QCOMPARE(pane.objectName(), QString("VideoPlay"));
    QWidget* child = pane.findChild<QWidget*>(name);
    QVERIFY(child);
    // The meta object gives the name of the actual class, so a plain QLabel in the place of the
    // VideoLabel fails here, although findChild with a base class would still accept it.
    QCOMPARE(QString(child->metaObject()->className()), className);
    QCOMPARE(child->parentWidget()->objectName(), parentName);
    QCOMPARE(child->hasMouseTracking(), mouseTracking);

    // The checks from here on don't depend on the row and are repeated for each one.
    QVERIFY(pane.hasMouseTracking());
    QVERIFY(pane.autoFillBackground());
    QVERIFY(pane.acceptDrops());
    QCOMPARE(pane.minimumSize(), QSize(20, 20));
    auto* frame = pane.findChild<QFrame*>("VideoFrame");
    QCOMPARE(frame->frameShape(), QFrame::Box);
    QCOMPARE(frame->frameShadow(), QFrame::Plain);
    QCOMPARE(pane.findChild<QFrame*>("frame_BK")->frameShape(), QFrame::NoFrame);
    auto* label = pane.findChild<QLabel*>("label");
    QVERIFY(label->text().isEmpty());
    // One of the label and the two hint widgets at a time: an idle live pane shows the
    // no-video picture.
    QVERIFY(label->isHidden());
    // The pane is never shown, so isVisible would be false for all of its children. isHidden
    // reports the explicit show or hide state and can tell them apart.
    QVERIFY(!pane.findChild<QWidget*>("oNoVideo")->isHidden());
    QVERIFY(pane.findChild<QWidget*>("oPlayRec")->isHidden());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->minimumSize(), QSize(20, 20));
    QWidget* area = pane.findChild<QWidget*>("oVideoPlayArea");
    QVERIFY(area->acceptDrops());
    QCOMPARE(area->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    CustomSlider* slider = pane.GetSlider();
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->maximum(), 1000);
    QCOMPARE(slider->pageStep(), 0);
    QVERIFY(slider->isHidden());
}

void TstVideoPlay::companions()
{
    // Index 7 differs from the usual 0, so the comparisons below prove that the index was passed
    // on to the companions and is not just their default.
    VideoPlay pane(false, 7, 1);
    QCOMPARE(pane.GetCtrl()->parentWidget()->objectName(), QString("VideoFrame"));
    QCOMPARE(pane.GetCtrl()->GetVideoWnd(), pane.GetPlayWnd());
    QCOMPARE(pane.GetStatus()->parentWidget()->objectName(), QString("VideoFrame"));
    QVERIFY(!pane.GetStatus()->IsCloseVisible());
    // Without a parent these objects are not deleted by Qt along with the pane's children, so the
    // pane has to end them itself and can choose the order. The worker needs this in any case: Qt
    // refuses to move an object that has a parent to another thread.
    const QList<QObject*> unparented{pane.GetStatusBean(), pane.GetPtzManager(), pane.GetActions(),
        pane.GetPlaybackMgr(), pane.GetSeqDisplay(), pane.GetWorkerThread(), pane.GetWorker()};
    for (QObject* free : unparented)
        QVERIFY(free && !free->parent());
    QCOMPARE(pane.GetStatusBean()->ctrl, pane.GetCtrl());
    QCOMPARE(pane.GetStatusBean()->statusView, pane.GetStatus());
    QCOMPARE(pane.GetPtzManager()->GetPaneIndex(), 7);
    QCOMPARE(pane.GetPlaybackMgr()->GetPlayWnd(), pane.GetPlayWnd());
    QCOMPARE(pane.GetPlaybackMgr()->GetWndId(), 7);
    QCOMPARE(pane.GetPlaybackMgr()->GetChnId(), -1LL);
    // The sequence display stays in the GUI thread while the worker lives in the pane's own
    // thread. Its timer is reached by signals, as threadBodyCarriesSequenceTimer shows.
    QCOMPARE(pane.GetSeqDisplay()->thread(), QThread::currentThread());
    QCOMPARE(pane.GetWorker()->thread(), pane.GetWorkerThread());
    QVERIFY(pane.GetWorkerThread()->isRunning());
    // The constructor alone attaches the pane to its event group, exactly once; destructionOrder
    // checks the way back to 0.
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Panes::kGroup), 1);
}

void TstVideoPlay::playWndIsTheVideoArea()
{
    VideoPlay pane(true, 0, 0);
    QWidget* area = pane.findChild<QWidget*>("oVideoPlayArea");
    QVERIFY(pane.GetPlayWnd());
    // winId creates the native window if there is none yet and then returns the same handle, so
    // the order of the two calls in this comparison doesn't matter.
    QCOMPARE(pane.GetPlayWnd(), reinterpret_cast<N_HWND>(area->winId()));
    VideoPlay other(true, 1, 0);
    // Library calls and events are addressed by this handle. Two panes with the same one would
    // receive each other's events.
    QVERIFY(other.GetPlayWnd() != pane.GetPlayWnd());
}

void TstVideoPlay::paneIndexAndToolTip()
{
    VideoPlay pane(true, 0, 0);
    // The numbered text counts from 1 while the index counts from 0: index 0 gives Window1, 5
    // gives Window6 and the highest index, 63, gives Window64.
    QCOMPARE(pane.toolTip(), QString("Window1"));
    pane.SetPaneIndex(5);
    QCOMPARE(pane.GetPaneIndex(), 5u);
    QCOMPARE(pane.toolTip(), QString("Window6"));
    QCOMPARE(pane.GetPtzManager()->GetPaneIndex(), 5);
    QCOMPARE(pane.GetPlaybackMgr()->GetWndId(), 5);
    pane.SetPaneIndex(63);
    QCOMPARE(pane.toolTip(), QString("Window64"));
    // 64 is the first index past the range, and 0xFFFFFFFF is what -1 becomes as an unsigned
    // value. A refused index has to leave the last accepted one, 63, in the pane and in the
    // playback manager alike, or the two would disagree.
    for (unsigned refused : {64u, 65u, 0xFFFFFFFFu}) {
        pane.SetPaneIndex(refused);
        QCOMPARE(pane.GetPaneIndex(), 63u);
        QCOMPARE(pane.GetPlaybackMgr()->GetWndId(), 63);
    }
    // With a known channel the tip names it; an unknown channel gets the numbered text.
    pane.GetStatusBean()->status.lChnId = kCamera;
    // Writing the channel into the status bean doesn't touch the tip by itself here; SetPaneIndex
    // builds it, so the channel is set first.
    pane.SetPaneIndex(2);
    QCOMPARE(pane.toolTip(), QString("NVR-A-CH14"));
    pane.GetStatusBean()->status.lChnId = MakeChnId(1, 99);
    // The index is already 2, yet the tip has to change from the channel name to Window3. A
    // shortcut that returns early on an unchanged index would leave the old channel name standing.
    pane.SetPaneIndex(2);
    QCOMPARE(pane.toolTip(), QString("Window3"));
}

// The pane counts as a wall pane on screens 12 and 13 with mode 1 and in no other row. The flag in
// the status bean is narrower: it is set for screen 12 with mode 1, while screen 13 with the same
// mode leaves it false.
void TstVideoPlay::wallFlag_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("wall");
    QTest::addColumn<bool>("beanWall");
    QTest::newRow("wall preview, mode 1") << 12 << 1 << true << true;
    QTest::newRow("wall preview, mode 3") << 12 << 3 << false << false;
    QTest::newRow("wall preview, mode 0") << 12 << 0 << false << false;
    QTest::newRow("wall panes, mode 1") << 13 << 1 << true << false;
    QTest::newRow("wall panes, mode 2") << 13 << 2 << false << false;
    QTest::newRow("live, mode 1") << 0 << 1 << false << false;
    QTest::newRow("playback, mode 1") << 1 << 1 << false << false;
    QTest::newRow("single pane, mode 1") << 14 << 1 << false << false;
    QTest::newRow("no grid, mode 1") << -1 << 1 << false << false;
}

void TstVideoPlay::wallFlag()
{
    QFETCH(int, screen);
    QFETCH(int, mode);
    QFETCH(bool, wall);
    QFETCH(bool, beanWall);
    VideoPlay built(true, 0, screen, nullptr, mode);
    QCOMPARE(built.IsWallMode(), wall);
    QCOMPARE(built.GetStatusBean()->wallPreviewMode, beanWall);

    // Set later: from a pane of another screen, and back to a plain screen.
    VideoPlay moved(true, 0, 3, nullptr, mode);
    // Only the screen is passed, so the mode given to the constructor has to be remembered
    // although screen 3 had no use for it. In the row with screen 12 and mode 1 the flag becomes
    // true at this point.
    moved.SetScreenId(screen);
    QCOMPARE(moved.GetScreenId(), screen);
    QCOMPARE(moved.IsWallMode(), wall);
    // A new mode is weighed against the current screen, which stays as it is. For screen 12 built
    // with mode 1 the flag goes from true to false; rows that were false already stay so.
    moved.UpdateWallMode(2);
    QCOMPARE(moved.GetScreenId(), screen);
    QVERIFY(!moved.IsWallMode());
}

// Each row holds a function that emits one signal, the library operation it has to end in, and a
// text expected in the recorded arguments. A new request of the pane or of the manager gets its
// row here if its worker slot calls the library; otherwise it belongs in
// resultsAndSearchesAreWiredOnce.
void TstVideoPlay::requestReachesWorkerThread_data()
{
    QTest::addColumn<PaneAction>("emitRequest");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("args"); // after the window argument, when it has one
    // Taking the function as a PaneAction turns each lambda into the column type; streamed
    // directly, a lambda would have a type of its own that doesn't match the column.
    auto row = [](const char* name, PaneAction a, const char* op, const char* args) {
        QTest::newRow(name) << a << QString(op) << QString(args);
    };
    // Requests of the pane.
    row(
        "play_live", [](VideoPlay& p) { emit p.play_live(p.GetPlayWnd(), kGate, 1); }, "AvPlayLive", "stream=1");
    row(
        "change_stream", [](VideoPlay& p) { emit p.change_stream(p.GetPlayWnd(), 2); }, "AvRealPlayChangeStream",
        "stream=2");
    row(
        "stop_play", [](VideoPlay& p) { emit p.stop_play(p.GetPlayWnd()); }, "AvStopPlay", "");
    row(
        "goto_preset", [](VideoPlay& p) { emit p.goto_preset(kGate, 2); }, "PtzGotoPreset", "number=2");
    row(
        "play_trans", [](VideoPlay& p) { emit p.play_trans(p.GetPlayWnd(), kGate, 1, 2, 1, 3); }, "AvPlayTransByTime",
        "session=3");
    row(
        "step_back", [](VideoPlay& p) { emit p.step_back(p.GetPlayWnd()); }, "AvStepBack", "");
    row(
        "step_forward", [](VideoPlay& p) { emit p.step_forward(p.GetPlayWnd()); }, "AvStepForward", "");
    row(
        "start_sound", [](VideoPlay& p) { emit p.start_sound(p.GetPlayWnd()); }, "AvStartSound", "");
    row(
        "stop_sound", [](VideoPlay& p) { emit p.stop_sound(); }, "AvStopSound", "");
    row(
        "start_intercom window", [](VideoPlay& p) { emit p.start_intercom(p.GetPlayWnd()); }, "AvStartIntercom", "");
    // The signal has an overload for a channel id beside the one for a window, and both end in
    // AvStartIntercom. The text chn= tells that the channel form arrived and not the window form
    // of the row above.
    row(
        "start_intercom channel", [](VideoPlay& p) { emit p.start_intercom(kGate); }, "AvStartIntercom", "chn=");
    row(
        "stop_intercom", [](VideoPlay& p) { emit p.stop_intercom(); }, "AvStopIntercom", "");
    row(
        "play_event",
        [](VideoPlay& p) {
            // The bean is created on the heap and not freed here, as the receiving side takes it
            // over with the signal. A stack object would be gone before the worker thread gets to
            // read it.
            emit p.play_event(p.GetPlayWnd(), new CEventBean(SvcEvent::Panes::kPlayerReport, 0, 0, 1));
        },
        "AvOnReportEvent", "type=64");
    // Requests of the playback manager that call the library.
    row(
        "get_play_time", [](VideoPlay& p) { emit p.GetPlaybackMgr()->get_play_time(p.GetPlayWnd()); }, "AvGetPlayTime",
        "");
    // Ends in the same operation as get_play_time. The rows can't be confused, because each runs
    // with a fresh pane and a cleared call log.
    row(
        "sync_play_time", [](VideoPlay& p) { emit p.GetPlaybackMgr()->sync_play_time(p.GetPlayWnd(), 10, 2, 3); },
        "AvGetPlayTime", "");
    row(
        "set_play_speed", [](VideoPlay& p) { emit p.GetPlaybackMgr()->set_play_speed(p.GetPlayWnd(), 4); },
        "AvSpeedPlay", "speed=4");
    row(
        "set_play_pos", [](VideoPlay& p) { emit p.GetPlaybackMgr()->set_play_pos(77, p.GetPlayWnd()); },
        "AvSetPlayTime", "time=77");
    row(
        "pause_play", [](VideoPlay& p) { emit p.GetPlaybackMgr()->pause_play(p.GetPlayWnd(), true); }, "AvPausePlay",
        "pause=1");
    row(
        "add_tag",
        [](VideoPlay& p) {
            // The tag is handed over with the signal, so the row must neither delete it nor touch
            // it after the emit.
            auto* tag = new CPlaybackTagInfo();
            tag->lChnId = kGate;
            tag->nTime = 1000;
            tag->strName = "t";
            emit p.GetPlaybackMgr()->add_tag(tag, 1);
        },
        "AvAddChnTag", "source=1");
    row(
        "modify_del_tag",
        [](VideoPlay& p) { emit p.GetPlaybackMgr()->modify_del_tag(new CPlaybackTagInfo(), true, false); },
        "AvDeleteTag", "source=1");
    row(
        "add_lock", [](VideoPlay& p) { emit p.GetPlaybackMgr()->add_lock(new CPlaybackLockInfo()); }, "AvAddRecordLock",
        "");
    row(
        "del_lock", [](VideoPlay& p) { emit p.GetPlaybackMgr()->del_lock(new CPlaybackLockInfo()); },
        "AvDeleteReordLock", "");
}

void TstVideoPlay::requestReachesWorkerThread()
{
    QFETCH(PaneAction, emitRequest);
    QFETCH(QString, operation);
    QFETCH(QString, args);
    VideoPlay pane(true, 0, 0);
    // Clearing comes after the construction, so calls made by the login or by the constructor
    // don't count towards the request.
    SimControl::ClearCalls();
    emitRequest(pane);
    const std::string op = operation.toStdString();
    QTRY_COMPARE_WITH_TIMEOUT(int(CallsWith(op, args.toStdString()).size()), 1, kServiceWaitMs);
    // The wait above ends at the first matching call. The extra 50 ms give a second call, as a
    // duplicate connection would cause it, time to show up before the count is taken.
    QTest::qWait(50);
    const auto calls = SimControl::CallsOf(op);
    // This count ignores the argument text, so a second call with different arguments fails the
    // row too.
    QCOMPARE(int(calls.size()), 1);
    QVERIFY(calls[0].thread != QThread::currentThreadId());
    // Some operations take no window, so the handle is compared only if the recorded arguments
    // contain one. Where they do, it has to be the handle of the emitting pane.
    const bool addressed = calls[0].args.find("wnd=") != std::string::npos;
    if (addressed)
        QVERIFY(calls[0].args.find(WndArg(pane)) != std::string::npos);
}

// Every result of the worker has exactly one connection to its receiver, and every
// request that calls no library operation yet exactly one to its worker slot.
void TstVideoPlay::resultsAndSearchesAreWiredOnce()
{
    // disconnect returns true only if it removed something, so each line below proves that a
    // connection existed and takes it away. The pane's wiring is used up step by step, and no
    // request can be tested on this pane afterwards.
    VideoPlay pane(false, 0, 1);
    VideoBackground* w = pane.GetWorker();
    VideoPlaybackMgr* m = pane.GetPlaybackMgr();
    QVERIFY(disconnect(w, &VideoBackground::finish_recsearch, m, &VideoPlaybackMgr::OnFinishRecSearch));
    // finish_search is overloaded by the value type of its map. qOverload picks the record list
    // here and the picture list in the next check; without it the address of the signal would be
    // ambiguous.
    QVERIFY(disconnect(w, qOverload<std::map<CHN_ID, RECORD_LIST>*>(&VideoBackground::finish_search), m,
        qOverload<std::map<CHN_ID, RECORD_LIST>*>(&VideoPlaybackMgr::OnFinishSearch)));
    QVERIFY(disconnect(w, qOverload<std::map<CHN_ID, SNAP_LIST>*>(&VideoBackground::finish_search), m,
        qOverload<std::map<CHN_ID, SNAP_LIST>*>(&VideoPlaybackMgr::OnFinishSearch)));
    QVERIFY(disconnect(w, &VideoBackground::finish_alarmrec_search, m, &VideoPlaybackMgr::OnFinishAlarmSearch));
    QVERIFY(disconnect(w, &VideoBackground::finish_smartsearch, m, &VideoPlaybackMgr::OnFinishSmartSearch));
    QVERIFY(disconnect(w, &VideoBackground::finish_playback, m, &VideoPlaybackMgr::OnFinishPlayback));
    QVERIFY(disconnect(w, &VideoBackground::finish_fileplayback, m, &VideoPlaybackMgr::OnFinishRecFilePlayback));
    QVERIFY(disconnect(w, &VideoBackground::finish_get_play_time, m, &VideoPlaybackMgr::OnFinishGetPlayTime));
    QVERIFY(disconnect(w, &VideoBackground::finish_smartplay, m, &VideoPlaybackMgr::OnFinishSmartPlay));
    QVERIFY(disconnect(w, qOverload<std::map<CHN_ID, RECORDTAG_LIST>*>(&VideoBackground::finish_tagsearch), m,
        &VideoPlaybackMgr::OnFinishTagsSearch));
    QVERIFY(disconnect(w, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch), m,
        &VideoPlaybackMgr::OnFinishTagSearch));
    QVERIFY(disconnect(w, &VideoBackground::finish_addtag, m, &VideoPlaybackMgr::OnFinishAddTag));
    QVERIFY(disconnect(w, qOverload<int, QDate, CPlaybackTagInfo*, bool>(&VideoBackground::finish_modify_del), m,
        qOverload<int, QDate, CPlaybackTagInfo*, bool>(&VideoPlaybackMgr::OnFinishModifyDelTag)));
    QVERIFY(disconnect(w, qOverload<int, CPlaybackTagInfo*, bool>(&VideoBackground::finish_modify_del), m,
        qOverload<int, CPlaybackTagInfo*, bool>(&VideoPlaybackMgr::OnFinishModifyDelTag)));
    QVERIFY(disconnect(w, &VideoBackground::finish_rec_dailystatus, m, &VideoPlaybackMgr::OnFinshRecDailyStatus));
    QVERIFY(disconnect(w, qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoBackground::finish_locksearch), m,
        qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoPlaybackMgr::OnFinishLockSearch)));
    QVERIFY(disconnect(w, qOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>(&VideoBackground::finish_locksearch), m,
        qOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>(&VideoPlaybackMgr::OnFinishLockSearch)));
    QVERIFY(disconnect(w, &VideoBackground::finish_addlock, m, &VideoPlaybackMgr::OnFinishAddLock));
    QVERIFY(disconnect(w, &VideoBackground::finish_dellock, m, &VideoPlaybackMgr::OnFinishDelLock));
    // With a null method, any slot or functor that has the pane as its receiver or context object
    // matches. This also finds a lambda, which couldn't be named here.
    QVERIFY(disconnect(w, &VideoBackground::sig_norecord, &pane, nullptr));
    QVERIFY(disconnect(w, &VideoBackground::finish_playsound, &pane, nullptr));
    // No result has a second receiver left.
    QVERIFY(!disconnect(w, nullptr, m, nullptr));
    // All listed connections are gone by now, so a wildcard disconnect that still finds one points
    // to a result wired but not listed above. Whoever adds a result to the pane's wiring has to
    // add its line as well.
    QVERIFY(!disconnect(w, nullptr, &pane, nullptr));

    // Requests that make no library call yet: each has exactly its worker slot.
    QVERIFY(disconnect(m, &VideoPlaybackMgr::search_record, w, &VideoBackground::OnStartSearch));
    QVERIFY(disconnect(m, &VideoPlaybackMgr::search_record_local, w, &VideoBackground::OnStartSearchLocalRec));
    QVERIFY(disconnect(m, &VideoPlaybackMgr::search_picture, w, &VideoBackground::OnStartSearchPic));
    QVERIFY(disconnect(m, &VideoPlaybackMgr::search_and_playback, w, &VideoBackground::OnSearchAndPlayback));
    QVERIFY(disconnect(m, &VideoPlaybackMgr::search_alarmrec, w, &VideoBackground::OnAlarmRecordSearch));
    QVERIFY(disconnect(m, &VideoPlaybackMgr::record_smartsearch, w, &VideoBackground::OnSmartSearchAndPlayback));
    // play_record has three overloads, and each has to meet the OnPlayback overload with the same
    // parameters: a list with a range, a list without one, and a single record.
    QVERIFY(
        disconnect(m, qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&VideoPlaybackMgr::play_record),
            w, qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&VideoBackground::OnPlayback)));
    QVERIFY(disconnect(m, qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&VideoPlaybackMgr::play_record), w,
        qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&VideoBackground::OnPlayback)));
    QVERIFY(disconnect(m, qOverload<CRecordBean*, N_HWND, int>(&VideoPlaybackMgr::play_record), w,
        qOverload<CRecordBean*, N_HWND, int>(&VideoBackground::OnPlayback)));
    QVERIFY(disconnect(m, &VideoPlaybackMgr::play_smartrecord, w, &VideoBackground::OnPlaySmartRecord));
    QVERIFY(disconnect(
        m, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_tags), w, &VideoBackground::OnSearchOneChnIdTag));
    QVERIFY(disconnect(m, qOverload<QList<CHN_ID>*, N_TIME_T, N_TIME_T, uint, QString>(&VideoPlaybackMgr::search_tags),
        w, &VideoBackground::OnSearchRecordTags));
    QVERIFY(disconnect(
        m, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_locks), w, &VideoBackground::OnSearchOneChnLock));
    QVERIFY(disconnect(m, qOverload<QList<CHN_ID>*, N_TIME_T, N_TIME_T, uint>(&VideoPlaybackMgr::search_locks), w,
        &VideoBackground::OnSearchRecordLocks));
    QVERIFY(disconnect(m, &VideoPlaybackMgr::sig_setsync, w, &VideoBackground::OnSetSync));
    QVERIFY(disconnect(m, &VideoPlaybackMgr::searchrec_dailystatus, w, &VideoBackground::OnSearchRecDailyStatus));
    // The named slot of this overload was removed a few lines above, so finding anything here
    // would mean that the worker receives the one-channel lock search through another connection
    // as well.
    QVERIFY(!disconnect(m, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_locks), w, nullptr));
}

// The multi-channel lock search travels to the worker and its answer back to the manager.
void TstVideoPlay::lockSearchOverChannelsRoundTrip()
{
    VideoPlay pane(false, 0, 1);
    QThread* answeredOn = nullptr;
    int answers = 0;
    // A direct connection runs the lambda in the thread that emits, so currentThread names the
    // thread in which the worker answered. A queued one would report the receiver's thread
    // instead.
    connect(
        pane.GetWorker(), qOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>(&VideoBackground::finish_locksearch), this,
        [&](std::map<CHN_ID, RECORDLOCK_LIST>*) { answeredOn = QThread::currentThread(); }, Qt::DirectConnection);
    // The manager is the context object, so this lambda runs in the manager's thread through its
    // event loop. It is connected after the direct one and therefore fires after it: once answers
    // is 1, answeredOn is already set.
    connect(
        pane.GetWorker(), qOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>(&VideoBackground::finish_locksearch),
        pane.GetPlaybackMgr(), [&] { ++answers; }, Qt::QueuedConnection);
    // The list is created for the request and passes to the receiver with the signal, so it isn't
    // freed here.
    emit pane.GetPlaybackMgr()->search_locks(new QList<CHN_ID>{kGate, kCamera}, 0, 86400, 1u);
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, kServiceWaitMs);
    // QCOMPARE wants both sides to have the same type, hence the cast from the thread subclass to
    // QThread.
    QCOMPARE(answeredOn, static_cast<QThread*>(pane.GetWorkerThread()));
}

void TstVideoPlay::requestsRunInOrderOnOwnThread()
{
    VideoPlay first(true, 0, 0);
    VideoPlay second(true, 1, 0);
    SimControl::ClearCalls();
    // The two panes take turns, so their requests overlap in time. Four streams for two panes make
    // the 8 calls awaited below, of which each pane must own 4.
    for (int stream : {0, 1, 2, 255}) {
        emit first.play_live(first.GetPlayWnd(), kGate, stream);
        emit second.play_live(second.GetPlayWnd(), kCamera, stream);
    }
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("AvPlayLive").size()), 8, kServiceWaitMs);
    for (VideoPlay* pane : {&first, &second}) {
        const auto calls = CallsWith("AvPlayLive", WndArg(*pane));
        QCOMPARE(int(calls.size()), 4);
        QStringList streams;
        for (const SimControl::Call& call : calls) {
            QCOMPARE(call.thread, calls[0].thread);
            // Takes everything behind the text stream=, so it has to be the last argument of the
            // call: from a text ending in stream=255 it yields 255. An argument recorded behind it
            // would end up in the comparison.
            streams << QString::fromStdString(call.args).section("stream=", 1);
        }
        QCOMPARE(streams, QStringList({"0", "1", "2", "255"}));
        QVERIFY(calls[0].thread != QThread::currentThreadId());
    }
    // The loop showed one thread per pane, different from the GUI thread. This adds that the panes
    // don't share it.
    QVERIFY(CallsWith("AvPlayLive", WndArg(first))[0].thread != CallsWith("AvPlayLive", WndArg(second))[0].thread);
}

void TstVideoPlay::slowCallDelaysNoOtherPane()
{
    VideoPlay slow(false, 0, 1);
    VideoPlay quick(false, 1, 1);
    // The slow call lasts until the latency is set again, longer than any wait below.
    SimControl::SetLatency("AvStepBack", 2 * kServiceWaitMs);
    // A failed check returns from the function early. The guard is declared after both panes and
    // so runs before their destructors; otherwise the slow pane's destructor would have to wait
    // for the slow call at its full latency.
    const auto release = qScopeGuard([] { SimControl::SetLatency("AvStepBack", 0); });
    SimControl::ClearCalls();
    emit slow.step_back(slow.GetPlayWnd());
    // The call is recorded while it is still running, so from here on the worker is known to be
    // inside it. Emitting the next requests earlier would leave open whether they had to wait at
    // all.
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("AvStepBack").size()), 1, kServiceWaitMs);
    // The slow pane's stop is emitted before the quick pane's, so the later request overtaking the
    // earlier one shows that the panes use separate queues.
    emit slow.stop_play(slow.GetPlayWnd());
    emit quick.stop_play(quick.GetPlayWnd());
    QTRY_COMPARE_WITH_TIMEOUT(int(CallsWith("AvStopPlay", WndArg(quick)).size()), 1, kServiceWaitMs);
    // The slow pane's own later request waits for its slow call.
    QVERIFY(CallsWith("AvStopPlay", WndArg(slow)).empty());
    // Ends the slow call, after which the waiting stop request has to be carried out and not lost.
    SimControl::SetLatency("AvStepBack", 0);
    QTRY_COMPARE_WITH_TIMEOUT(int(CallsWith("AvStopPlay", WndArg(slow)).size()), 1, kServiceWaitMs);
}

void TstVideoPlay::threadBodyCarriesSequenceTimer()
{
    VideoSeqDisplay host(nullptr);
    // The spy is set up before the thread starts, because the first start_timer comes from the
    // start-up of the thread and would be missed later.
    QSignalSpy armed(&host, &VideoSeqDisplay::start_timer);
    auto* thread = new VideoBackThread(&host);
    thread->start();
    // Timer returns null until the thread has created its timer, so it can't be read right after
    // start.
    QTRY_VERIFY_WITH_TIMEOUT(thread->Timer(), kServiceWaitMs);
    // A QPointer becomes null when its object is destroyed. It allows the check further down that
    // the timer is really gone, where a plain pointer would dangle.
    QPointer<QTimer> timer = thread->Timer();
    QCOMPARE(timer->thread(), static_cast<QThread*>(thread));
    QTRY_VERIFY_WITH_TIMEOUT(timer->isActive(), kServiceWaitMs);
    QCOMPARE(timer->interval(), VideoSeqDisplay::kIdleTickMs);
    QCOMPARE(armed.count(), 1);
    QCOMPARE(armed[0][0].toInt(), 30000);
    QCOMPARE(host.GetSeqId(), -1LL);
    QVERIFY(TestSite::Logged(2, "Stop wnd [0] seq display [][-1]"));

    // The GUI thread's requests reach the timer in the pane's thread.
    emit host.stop_timer();
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), kServiceWaitMs);
    // The interval sent with the signal replaces the idle one, and a stopped timer runs again.
    emit host.start_timer(250);
    QTRY_VERIFY_WITH_TIMEOUT(timer->isActive(), kServiceWaitMs);
    QCOMPARE(timer->interval(), 250);

    // quit ends the event loop of the thread and wait blocks until its body has returned. By then
    // the timer must be destroyed and the thread's own pointer to it cleared, so that nobody gets
    // a stale one.
    thread->quit();
    QVERIFY(thread->wait(5000));
    QVERIFY(timer.isNull());
    QVERIFY(!thread->Timer());
    // Comes after the wait, since Qt aborts the program when a QThread object is destroyed while
    // its thread still runs. The host is a local and outlives the thread that was given its
    // address.
    delete thread;
}

void TstVideoPlay::syncFlagFollowsManager()
{
    VideoPlay pane(false, 0, 1);
    QVERIFY(!pane.GetWorker()->IsSync());
    emit pane.GetPlaybackMgr()->sig_setsync(true);
    // The signal is handled in the worker's thread, so the flag changes some time after the emit
    // and has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(pane.GetWorker()->IsSync(), kServiceWaitMs);
    emit pane.GetPlaybackMgr()->sig_setsync(false);
    QTRY_VERIFY_WITH_TIMEOUT(!pane.GetWorker()->IsSync(), kServiceWaitMs);
}

// A request is expected in the two rows with a live pane and play type 1. Types 0 and 2 ask for
// nothing, and neither does a playback pane of type 1.
void TstVideoPlay::idleTickAsksAgainForLive_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("playType");
    QTest::addColumn<bool>("autoStream");
    QTest::addColumn<int>("expectedStream"); // -1: no request
    QTest::newRow("waiting, sub stream") << true << 1 << false << 1;
    QTest::newRow("waiting, automatic stream") << true << 1 << true << 255;
    QTest::newRow("playing") << true << 2 << false << -1;
    QTest::newRow("nothing") << true << 0 << false << -1;
    QTest::newRow("playback pane") << false << 1 << false << -1;
}

void TstVideoPlay::idleTickAsksAgainForLive()
{
    QFETCH(bool, live);
    QFETCH(int, playType);
    QFETCH(bool, autoStream);
    QFETCH(int, expectedStream);
    VideoPlay pane(live, 0, live ? 0 : 1);
    CPlayStatusBean& status = pane.GetStatusBean()->status;
    status.nPlayType = playType;
    status.lChnId = kGate;
    status.nStream = 1;
    // nStream stays at 1 in every row. With the automatic flag set, 255 is expected in its place,
    // so the flag takes precedence over the stored stream.
    status.nAutoStream = autoStream ? 1 : 0;
    QSignalSpy asked(&pane, &VideoPlay::play_live);
    // The slot is called directly, which spares the wait for the idle tick. The request is emitted
    // within this call, so the spy can be read on the next line.
    pane.GetSeqDisplay()->OnTimeout();
    QCOMPARE(asked.count(), expectedStream < 0 ? 0 : 1);
    if (expectedStream >= 0) {
        QCOMPARE(asked[0][0].value<N_HWND>(), pane.GetPlayWnd());
        QCOMPARE(asked[0][1].toLongLong(), kGate);
        QCOMPARE(asked[0][2].toInt(), expectedStream);
    }
}

// Status and error events carry the window in word 1, the player reports 64 and 65 in word 3. The
// rows with the right window in the wrong word must be dropped: the pane has to look at the word
// that belongs to the type and not search all of them.
void TstVideoPlay::eventsOfOwnWindowOnly_data()
{
    QTest::addColumn<int>("type");
    // Words count from 0 with the type as word 0, so word 1 is the second and word 3 the fourth
    // word of the row names.
    QTest::addColumn<int>("word"); // 1 or 3: which word carries the window
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<bool>("kept");
    QTest::newRow("status, own window") << SvcEvent::Panes::kStatus << 1 << true << true;
    QTest::newRow("error, own window") << SvcEvent::Panes::kError << 1 << true << true;
    QTest::newRow("player 64, own window") << SvcEvent::Panes::kPlayerReport << 3 << true << true;
    QTest::newRow("player 65, own window") << SvcEvent::Panes::kPlayerReport2 << 3 << true << true;
    QTest::newRow("status, other window") << SvcEvent::Panes::kStatus << 1 << false << false;
    QTest::newRow("error, other window") << SvcEvent::Panes::kError << 1 << false << false;
    QTest::newRow("player 64, other window") << SvcEvent::Panes::kPlayerReport << 3 << false << false;
    QTest::newRow("player 65, other window") << SvcEvent::Panes::kPlayerReport2 << 3 << false << false;
    QTest::newRow("status, window in the fourth word") << SvcEvent::Panes::kStatus << 3 << true << false;
    QTest::newRow("player 64, window in the second word") << SvcEvent::Panes::kPlayerReport << 1 << true << false;
    QTest::newRow("recording event, own window") << SvcEvent::LivePage::kLocalRecordStopped << 1 << true << false;
}

void TstVideoPlay::eventsOfOwnWindowOnly()
{
    QFETCH(int, type);
    QFETCH(int, word);
    QFETCH(bool, ownWindow);
    QFETCH(bool, kept);
    VideoPlay pane(true, 0, 0);
    // The second pane supplies a handle that is real but foreign, so the rows with another window
    // are refused for the comparison and not because the handle is invalid.
    VideoPlay other(true, 1, 0);
    QSignalSpy reported(&pane, &VideoPlay::report_event);
    const long long wnd
        = static_cast<long long>(reinterpret_cast<quintptr>(ownWindow ? pane.GetPlayWnd() : other.GetPlayWnd()));
    // The word that doesn't carry the window is 0, so it can't match by accident.
    SimControl::RaiseEvent(SvcEvent::Panes::kGroup, type, word == 1 ? wnd : 0, 2020, word == 3 ? wnd : 0);
    // The count below is meaningful only after the event has gone through. For rows that expect 0
    // reports, reading the spy earlier would pass without proving anything.
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(reported.count(), kept ? 1 : 0);
    if (kept) {
        QVERIFY(reported[0][0].value<CEventBean*>() != nullptr);
        // The copy is handed to the GUI thread, where it is freed (sanitizer build).
        QCoreApplication::sendPostedEvents(&pane, QEvent::MetaCall);
    }
}

void TstVideoPlay::destructionOrder()
{
    auto* pane = new VideoPlay(true, 0, 0);
    // The text is taken while the pane exists, as its handle can't be asked for after the delete.
    const std::string wnd = WndArg(*pane);
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Panes::kGroup), 1);
    SimControl::ClearCalls();
    delete pane;
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Panes::kGroup), 0);
    const std::vector<std::string> names = CallNames();
    // The whole log is compared, so any further library call during the tear-down fails too.
    // Detaching comes first, so that no new event reaches a pane that is being taken apart.
    QCOMPARE(names, (std::vector<std::string>{"DetachServiceEvent", "AvStopPlay"}));
    const auto stop = SimControl::CallsOf("AvStopPlay");
    QCOMPARE(stop[0].args, wnd);
    // Unlike stop_play, which runs in the worker thread, the final stop is called from the thread
    // that deletes the pane.
    QCOMPARE(stop[0].thread, static_cast<void*>(QThread::currentThreadId()));
}

// Closing a pane whose worker is inside a slow call waits for it, stops the video
// after the thread ended, runs none of the queued requests and frees all they carry,
// and frees results still on their way to the playback manager (sanitizer build).
void TstVideoPlay::destructionWhileWorkerBusyFreesQueued()
{
    auto* pane = new VideoPlay(false, 0, 1);
    const std::string wnd = WndArg(*pane);
    VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
    SimControl::SetLatency("AvSpeedPlay", 600);
    emit mgr->set_play_speed(pane->GetPlayWnd(), 3);
    // The worker must be inside the slow call before anything else is emitted; otherwise some of
    // the following requests could still be carried out and the checks for absent calls would
    // fail.
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("AvSpeedPlay").size()), 1, kServiceWaitMs);

    auto* tag = new CPlaybackTagInfo();
    tag->lChnId = kGate;
    tag->strName = "queued";
    // From here to the delete the worker is held in the speed call, so each request waits in its
    // queue with the heap object it carries. Between them they cover several payload types, each
    // of which has to be freed without its slot running.
    emit mgr->add_tag(tag, 1);
    emit mgr->add_lock(new CPlaybackLockInfo());
    emit mgr->search_record_local(new QList<CHN_ID>{kGate}, 0, 1);
    emit mgr->search_and_playback(new CSearchRecordInfo(), 1, QDate(2026, 3, 2), pane->GetPlayWnd(), 3);
    emit mgr->play_record(kGate, new RECORD_LIST(2), 0, 1, 18, pane->GetPlayWnd(), 3);
    emit mgr->searchrec_dailystatus(3, new CRecMonthInfo());
    emit pane->play_event(pane->GetPlayWnd(), new CEventBean(SvcEvent::Panes::kPlayerReport2, 0, 0, 1));
    // Results queued for the manager that the GUI thread has not delivered yet.
    VideoBackground* worker = pane->GetWorker();
    // An automatic connection compares the receiver's thread with the emitting one, which is the
    // GUI thread here. For the results to wait in the queue of a receiver in that same thread,
    // their connections have to be queued explicitly.
    emit worker->finish_addtag(0, QDate(), new CPlaybackTagInfo());
    emit worker->finish_search(new std::map<CHN_ID, SNAP_LIST>());
    emit worker->finish_locksearch(new std::map<CHN_ID, RECORDLOCK_LIST>());
    emit worker->finish_rec_dailystatus(new CRecMonthResult());
    // Adds an event of the pane's own window, so a copied event bean is on its way when the pane
    // goes. The flush makes sure that the event has reached the pane before the delete.
    SimControl::RaiseEvent(SvcEvent::Panes::kGroup, SvcEvent::Panes::kStatus,
        static_cast<long long>(reinterpret_cast<quintptr>(pane->GetPlayWnd())), 0, 0);
    QVERIFY(SimControl::FlushEvents());

    delete pane;
    const auto speed = SimControl::CallsOf("AvSpeedPlay");
    const auto stop = SimControl::CallsOf("AvStopPlay");
    QCOMPARE(int(stop.size()), 1);
    QCOMPARE(stop[0].args, wnd);
    QCOMPARE(stop[0].thread, static_cast<void*>(QThread::currentThreadId()));
    // The slow call lasts 600 ms, and 50 ms are allowed for timing. A stop that didn't wait for
    // the worker would follow after a much shorter time.
    QVERIFY(stop[0].time - speed[0].time >= 550);
    // These are the queued requests that would show up as library calls if their slots ran. The
    // searches and play_record call nothing in the library yet, so the log can't tell about them.
    for (const char* never : {"AvAddChnTag", "AvAddRecordLock", "AvOnReportEvent"})
        QVERIFY2(SimControl::CallsOf(never).empty(), never);
}

HALVERN_TEST_MAIN(TstVideoPlay)
#include "tst_video_play.moc"
} // namespace tst_video_play
