// A wall sub-window on the demo site with the real stand-in and media engine: drops
// and live play through the play task, rights, streams, stop and clear by state, the
// local mode, faces and hover, playback on the wall through the search dialog, and the
// local preview under a real X server.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "alarm_pz_wall_ini.h"
#include "client_codes.h"
#include "next_dialog.h"
#include "notices.h"
#include "playback_timeline_form.h"
#include "sim_control.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "wall_grid.h"
#include "wall_pane.h"
#include "wall_pane_status.h"
#include "wall_query_record.h"
#include "wall_test_fixture.h"
#include "wall_types.h"

namespace tst_wall_pane {

namespace {

// The first channel of the demo site that pred accepts; -1 when none.
CHN_ID FindChannel(int kind, const std::function<bool(const CChannelBean&)>& pred)
{
    // Devices are tried in ascending order and, within each, channels 1 to 16, so the answer is
    // the same on every run: the lowest device, then its lowest channel. The kind is set before
    // the lookup and compared again after it, so a record that comes back as another kind does not
    // count.
    for (int dev = 1; dev <= 24; ++dev) {
        for (int n = 1; n <= 16; ++n) {
            CChannelBean chn;
            chn.nKind = kind;
            if (CServiceManager::GetInstance()->GetChnInfo(MakeChnId(dev, n), chn) == 0 && chn.nKind == kind
                && pred(chn))
                return chn.lId;
        }
    }
    // Callers must test for this: streams() skips its row, signalSource() fails.
    return -1;
}

// The count must match exactly. A channel with three streams is not returned for a count of 2,
// because the rows in streams_data() depend on where the last stream lies.
CHN_ID ChannelWithStreams(int count)
{
    // Any state: the local mode plays without the library.
    return FindChannel(CHN_TYPE_VIDEO, [count](const CChannelBean& c) { return c.nStreamCount == count; });
}

// Sends the events of a real drag in their order: the enter first, and the drop only if the pane
// accepted the enter. Takes ownership of data, which must come from new. Both events are handled
// before the function returns, so what the drag data points to has to live only as long as this
// call.
void Drop(WallPane* pane, QMimeData* data)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane, &enter);
    if (enter.isAccepted()) {
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pane, &drop);
    }
    // The drop events only borrow the mime data; without this delete each call would leak it.
    delete data;
}

// Handles events while it waits, and returns at once if the task has already ended. True only
// means that nothing is running any more, not that the play succeeded, so callers check the pane's
// record afterwards. False means the wait ran out.
bool WaitIdle(WallPane* pane)
{
    return QTest::qWaitFor([pane] { return !pane->IsTaskRunning(); }, kServiceWaitMs);
}

// The sub-window as the service holds it, read afresh on each call. The pane keeps a record of its
// own, so the tests compare both: one can be updated without the other.
CVideoWallSceneSubWndInfo SimSub(WALL_ID wall, int wnd, int sub)
{
    CVideoWallSceneWndBean w;
    CServiceManager::GetInstance()->VideoWallGetSceneWnd(wall, wnd, w);
    return w.mapSub[sub];
}

// Found by object name at any depth below the pane. The label must exist, since the pointer is
// used straight away.
QString Label(WallPane* pane)
{
    return pane->findChild<QLabel*>("label_textcolor")->text();
}

// Not the channel that pane 0 of window 3 starts with, which is MakeChnId(1, 1). A drop of this
// one therefore shows as a change in the record.
const CHN_ID kGate = MakeChnId(3, 1);

} // namespace

// Window 3 of the DC wall is the usual subject: its panes 0 and 1 start live, pane 2 starts idle.
// Window 4 runs a sequence display. Tests that need another state write it into the pane with
// SetSubWndInfo(), which leaves the service's record as it was.
class TstWallPane : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function and around each row of a
    // data-driven one, so every row gets a new site and a new login.
    void init();
    void cleanup();
    void dropPlaysLive();
    void dropWithoutLiveRight();
    void streams_data();
    void streams();
    void failedStopPlaysNothing();
    void signalSource();
    void checkedChannelsAndBadId();
    void stopByState_data();
    void stopByState();
    void stopFailureKeepsState();
    void clearChn();
    void localMode();
    void faces_data();
    void faces();
    void closeBarOnHover_data();
    void closeBarOnHover();
    void playbackOnWall();
    void playbackRights();
    void preview();
    void previewAloneNative();
    void pauseAndSpeed();

private:
    // Created in init() and deleted in cleanup(). The fixtures are locals of the test functions,
    // so they are gone before the site is.
    TestSite* m_site = nullptr;
};

// The alarm settings are one instance for the whole process and outlast a site, so they are
// cleared here as well as in cleanup(). stopByState() is one test that leaves an alarm flag set.
void TstWallPane::init()
{
    UseSmallMediaClips();
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    CAlarmPZWallIni::Instance()->ClearAlarm();
}

void TstWallPane::cleanup()
{
    // The result is kept and checked at the end. A failing QVERIFY2 returns from the function, and
    // checked here it would leave the site undeleted and the alarm settings uncleared for the next
    // test.
    const bool dialogsCame = DisarmNextDialogs();
    CAlarmPZWallIni::Instance()->ClearAlarm();
    delete m_site;
    m_site = nullptr;
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

void TstWallPane::dropPlaysLive()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(2);
    QSignalSpy selected(pane, &WallPane::pane_selected);
    // Cleared once the window is open, so that the counts below hold only what the drop caused.
    SimControl::ClearCalls();
    Drop(pane, WallDragData(1002, 8, qlonglong(kGate)));
    // The play runs on another thread and may be over before this line is reached, so either a
    // running task or the live state is accepted.
    QVERIFY(pane->IsTaskRunning() || pane->GetSubWndInfo().nState == WALL_SUBWND_LIVE);
    QVERIFY(WaitIdle(pane));
    QCOMPARE(int(SimControl::CallsOf("VideoWallRealPlay").size()), 1);
    // The service call must not block the user interface, so it has to come from a thread other
    // than the test's own.
    QVERIFY(SimControl::CallsOf("VideoWallRealPlay").front().thread != QThread::currentThreadId());
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_LIVE));
    QCOMPARE(pane->GetSubWndInfo().lChnId, kGate);
    QCOMPARE(SimSub(kDcWall, 3, 2).nState, int(WALL_SUBWND_LIVE));
    QCOMPARE(SimSub(kDcWall, 3, 2).lChnId, kGate);
    CChannelBean chn;
    QCOMPARE(Svc()->GetChnInfo(kGate, chn), 0);
    QCOMPARE(Label(pane), QString::fromStdString(chn.strName));
    QCOMPARE(selected.size(), 1);
}

void TstWallPane::dropWithoutLiveRight()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(2);
    SimControl::SetChannelRights(kGate, 2);
    SimControl::ClearCalls();
    Drop(pane, WallDragData(1002, 8, qlonglong(kGate)));
    // The right is checked before a task is started, so there is nothing to wait for here.
    QVERIFY(!pane->IsTaskRunning());
    QCOMPARE(Label(pane), QString("You do not have device or operate permission."));
    QVERIFY(TestSite::Logged(2, QString("Chn [%1] no live privilege").arg(kGate)));
    QVERIFY(SimControl::CallsOf("VideoWallRealPlay").empty());
    // A refused channel still stays in the pane: the record names it while the state remains idle,
    // and the label shows the reason in place of the channel's name.
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_IDLE));
    QCOMPARE(pane->GetSubWndInfo().lChnId, kGate);
}

// A request of 255 lets the pane choose: stream 0 with four panes, stream 1 with nine. Whatever is
// asked for or chosen is then lowered to the channel's last stream. Stream 2 of a channel with two
// streams becomes 1; the automatic 1 on a channel with one stream becomes 0.
void TstWallPane::streams_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("played");
    QTest::newRow("auto, four panes") << 3 << 255 << 3 << 0;
    QTest::newRow("auto, nine panes") << 11 << 255 << 3 << 1;
    QTest::newRow("auto, nine panes, one stream") << 11 << 255 << 1 << 0;
    QTest::newRow("third of two") << 3 << 2 << 2 << 1;
    QTest::newRow("third of one") << 3 << 2 << 1 << 0;
}

void TstWallPane::streams()
{
    QFETCH(int, layout);
    QFETCH(int, requested);
    QFETCH(int, count);
    QFETCH(int, played);
    const CHN_ID chn = ChannelWithStreams(count);
    if (chn < 0)
        QSKIP("no channel of that stream count on the demo site");
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3, WALL_SCENE_MODE_ALARM_CFG));
    // Must come before PlayChannel(), as the automatic choice depends on the layout in force at
    // that time.
    f.screen->SetLayout(layout);
    WallPane* pane = f.Pane(2);
    QCOMPARE(pane->PlayChannel(chn, requested, 0), 0);
    QVERIFY(WaitIdle(pane));
    QCOMPARE(pane->GetSubWndInfo().nStream, played);
}

// Pane 0 is already live, so a drop on it has to stop the old play first. When that stop fails,
// the new play must not be tried, and the user gets one notice with the text of the error code.
void TstWallPane::failedStopPlaysNothing()
{
    Notices notices;
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(0);
    const CVideoWallSceneSubWndInfo before = pane->GetSubWndInfo();
    QCOMPARE(before.nState, int(WALL_SUBWND_LIVE));
    SimControl::ForceResult("VideoWallStopPlay", 7);
    SimControl::ClearCalls();
    Drop(pane, WallDragData(1002, 8, qlonglong(kGate)));
    QVERIFY(!pane->IsTaskRunning());
    QVERIFY(SimControl::CallsOf("VideoWallRealPlay").empty());
    // The whole record is compared, so a channel or stream written before the stop had succeeded
    // would be noticed.
    QCOMPARE(pane->GetSubWndInfo(), before);
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(7)});
}

void TstWallPane::signalSource()
{
    // Unlike in streams(), the play goes through the service here, so the channel's status matters
    // and only a status of 0 is accepted.
    const CHN_ID source = FindChannel(CHN_TYPE_SIGNAL_SOURCE, [](const CChannelBean& c) { return c.nStatus == 0; });
    QVERIFY(source > 0);
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(3);
    SimControl::ClearCalls();
    Drop(pane, WallDragData(1002, 0x80000, qlonglong(source)));
    QVERIFY(WaitIdle(pane));
    const auto plays = SimControl::CallsOf("VideoWallRealPlay");
    QCOMPARE(int(plays.size()), 1);
    // The comma is part of the check, so that a longer number such as 111 at the end does not
    // pass.
    QVERIFY(QString::fromStdString(plays.front().args).endsWith(",11"));
    QCOMPARE(pane->GetSubWndInfo().nChnKind, int(CHN_TYPE_SIGNAL_SOURCE));
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_LIVE));
    QCOMPARE(SimSub(kDcWall, 3, 3).nChnKind, int(CHN_TYPE_SIGNAL_SOURCE));
}

void TstWallPane::checkedChannelsAndBadId()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(1);
    // Filled by the slot below. The signal passes its channels by reference, so the list is copied
    // to keep what was sent at that moment.
    QList<QList<CHN_ID>> lists;
    QList<QVariantList> args;
    connect(f.screen.get(), &WallScreen::batch_play,
        [&](WallScreen* screen, COMMON_ID sub, QList<CHN_ID>& chns, int stream, bool flag) {
            lists << chns;
            args << QVariantList{QVariant::fromValue<void*>(screen), sub, stream, flag};
        });
    QList<CHN_ID> checked{kGate, MakeChnId(1, 1)};
    // The drag carries the address of the list as a number, not the channels themselves. That
    // works only inside one process and only while the list exists, which it does here because
    // Drop() returns after the event has been handled.
    Drop(pane, WallDragData(1004, 0x10000000, qlonglong(reinterpret_cast<quintptr>(&checked))));
    QCOMPARE(lists, QList<QList<CHN_ID>>{checked});
    QCOMPARE(args.first(), (QVariantList{QVariant::fromValue<void*>(f.screen.get()), 1LL, 255, true}));

    // A device node is refused; an id that does not convert is channel 0.
    SimControl::ClearCalls();
    Drop(pane, WallDragData(1002, 2, qlonglong(kGate)));
    QVERIFY(SimControl::Calls().empty());
    Drop(f.Pane(2), WallDragData(1002, 8, QString("gate")));
    QVERIFY(TestSite::Logged(2, "Chn [0] no live privilege"));
    QCOMPARE(f.Pane(2)->GetSubWndInfo().lChnId, 0LL);
    QVERIFY(SimControl::CallsOf("VideoWallRealPlay").empty());
}

// Each playing state has its own stop call in the service. An empty call means that stopping must
// not reach the service at all.
void TstWallPane::stopByState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("call");
    QTest::newRow("idle") << 0 << "";
    QTest::newRow("live") << 2 << "VideoWallStopPlay";
    QTest::newRow("playback") << 4 << "VideoWallStopPlayback";
    QTest::newRow("alarm live") << 10 << "VideoWallStopLinkLive";
}

void TstWallPane::stopByState()
{
    QFETCH(int, state);
    QFETCH(QString, call);
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(1);
    CVideoWallSceneSubWndInfo sub = pane->GetSubWndInfo();
    sub.nState = state;
    // Task and preset are given values other than zero so that the reset after a stop can be seen.
    sub.nTask = 42;
    sub.nPreset = 3;
    pane->SetSubWndInfo(sub);
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    ini->IsAlarming = true;
    ini->SaveConfig(CAlarmPZWallIni::SECTION_ALARM);
    SimControl::ClearCalls();
    QCOMPARE(pane->OnStop(), 0);
    const auto calls = SimControl::Calls();
    // Stopping an idle pane succeeds without doing anything, so even the preset written above is
    // still there.
    if (call.isEmpty()) {
        QVERIFY(calls.empty());
        QCOMPARE(pane->GetSubWndInfo().nPreset, 3);
        return;
    }
    QCOMPARE(int(calls.size()), 1);
    QCOMPARE(QString::fromStdString(calls.front().name), call);
    // Loaded again from the stored settings, so a flag changed in memory but not saved would be
    // found out. Only stopping the alarm live state ends the alarm: for states 2 and 4 the flag
    // stays true, for 10 it is false.
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALARM);
    QCOMPARE(ini->IsAlarming, state != 10);
    QCOMPARE(pane->GetSubWndInfo().nState, 0);
    QCOMPARE(pane->GetSubWndInfo().nTask, 0);
    QCOMPARE(pane->GetSubWndInfo().nPreset, 0);
}

void TstWallPane::stopFailureKeepsState()
{
    Notices notices;
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(1);
    SimControl::ForceResult("VideoWallStopPlay", 2020, 1);
    // The service's code is handed back unchanged, and the pane remains live because the wall is
    // still playing.
    QCOMPARE(pane->OnStop(), 2020);
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_LIVE));
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2020)});
}

void TstWallPane::clearChn()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    f.screen->show();
    f.canvas.show();
    WallPane* pane = f.Pane(1);
    // Read before OnClose(), which sets it to 0. The bind call checked below still names the old
    // channel, although it is the one being taken away.
    const CHN_ID chn = pane->GetSubWndInfo().lChnId;
    QVERIFY(pane->GetChnRights() != 0);
    QVERIFY(!Label(pane).isEmpty());
    SimControl::ClearCalls();
    QSignalSpy selected(pane, &WallPane::pane_selected);
    pane->findChild<WallPaneStatus*>()->parentWidget(); // bars exist
    // With no preview open, closing removes the channel from the pane. With one open, it only
    // closes the preview, as preview() checks.
    pane->OnClose();
    const auto binds = SimControl::CallsOf("VideoWallSubWndBindChn");
    QCOMPARE(int(binds.size()), 1);
    QCOMPARE(QString::fromStdString(binds.front().args), QString("%1,3,1,%2,%3,0").arg(kDcWall).arg(chn).arg(1));
    QCOMPARE(pane->GetSubWndInfo().lChnId, 0LL);
    QCOMPARE(pane->GetChnRights(), 0);
    QVERIFY(Label(pane).isEmpty());
    QCOMPARE(selected.size(), 1);
    QCOMPARE(SimSub(kDcWall, 3, 1).lChnId, 0LL);
}

void TstWallPane::localMode()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3, WALL_SCENE_MODE_ALARM_CFG));
    WallPane* pane = f.Pane(2);
    SimControl::ClearCalls();
    Drop(pane, WallDragData(1002, 8, qlonglong(kGate)));
    QVERIFY(WaitIdle(pane));
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_LIVE));
    QCOMPARE(pane->ClearChn(), 0);
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_IDLE));
    QCOMPARE(pane->GetSubWndInfo().lChnId, 0LL);
    // The second half needs a sequence display. It is started, paused and stopped through the
    // screen and its first pane, again with no change reaching the service.
    f.screen->SetLayout(VIDEO_LAYOUT_1);
    f.screen->StartSeqDisplay(1);
    QVERIFY(f.screen->IsSeqDisplay());
    f.Pane(0)->OnPause();
    QCOMPARE(f.screen->GetWndInfo().nSeqPaused, 1);
    QCOMPARE(f.Pane(0)->OnStop(), 0);
    QVERIFY(!f.screen->IsSeqDisplay());
    // Read calls are allowed, changes are not. VideoWallGetSceneWnd passes because of its prefix,
    // VideoWallStopPlay would fail, and a name that does not begin with VideoWall is of no
    // interest here.
    for (const auto& call : SimControl::Calls())
        QVERIFY2(QString::fromStdString(call.name).indexOf("VideoWall") != 0
                || QString::fromStdString(call.name).startsWith("VideoWallGet"),
            call.name.c_str());
    QCOMPARE(SimSub(kDcWall, 3, 2).nState, int(WALL_SUBWND_IDLE));
}

void TstWallPane::faces_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("seq");
    QTest::addColumn<QString>("face"); // border colour, border width, background colour
    QTest::addColumn<QString>("icon"); // empty: none
    // Selection changes only the border, from black and 1 pixel to orange and 2 pixels; the
    // background tells idle from busy. A sequence display counts as busy even though the pane's
    // state is 0, and alarm live is busy without an icon.
    const QString idle = "#000000 1 #18212e";
    const QString busy = "#000000 1 #21395e";
    const QString selBusy = "#ff9933 2 #21395e";
    QTest::newRow("idle") << 0 << false << false << idle << "";
    QTest::newRow("live") << 2 << false << false << busy << "wall-live-status";
    QTest::newRow("live, selected") << 2 << true << false << selBusy << "wall-live-status";
    QTest::newRow("playback") << 4 << false << false << busy << "wall-rec-status";
    QTest::newRow("alarm live") << 10 << false << false << busy << "";
    QTest::newRow("sequence") << 0 << false << true << busy << "wall-seq-status";
}

void TstWallPane::faces()
{
    QFETCH(int, state);
    QFETCH(bool, selected);
    QFETCH(bool, seq);
    QFETCH(QString, face);
    QFETCH(QString, icon);
    WallFixture f;
    QVERIFY(f.Open(kDcWall, seq ? 4 : 3));
    // isVisible() is true only when all parents are shown too, so the icon check below needs the
    // screen and the canvas on show.
    f.screen->show();
    f.canvas.show();
    WallPane* pane = f.Pane(0);
    CVideoWallSceneSubWndInfo sub = pane->GetSubWndInfo();
    // No channel for the sequence row, so its busy face can come only from the sequence display.
    sub.lChnId = seq ? 0 : kGate;
    sub.nState = state;
    pane->SetSubWndInfo(sub);
    pane->SetSelected(selected);
    auto* grid = pane->findChild<WallGrid*>("frame");
    // The face as drawn: the border's colour and width, then the background.
    const QStringList parts = face.split(' ');
    // Example with a width of 2: the pixels at x 0 and 1 must be border and the one at x 2
    // background, which pins the width exactly. Half the height keeps clear of the top and bottom
    // borders. The image is in device pixels, so this holds at a scale of 1.
    const int width = parts[1].toInt();
    const QImage drawn = grid->grab().toImage();
    QCOMPARE(drawn.pixelColor(0, 0).name(), parts[0]);
    QCOMPARE(drawn.pixelColor(width - 1, drawn.height() / 2).name(), parts[0]);
    QCOMPARE(drawn.pixelColor(width, drawn.height() / 2).name(), parts[2]);
    QCOMPARE(grid->IsDrawing(), seq);
    auto* label = pane->GetStatusBar()->findChild<QLabel*>("labelStatus");
    QCOMPARE(label->isVisible(), !icon.isEmpty());
    if (!icon.isEmpty())
        QVERIFY(label->styleSheet().contains(":/pic/status/" + icon + ".png"));
}

// The bar appears when there is something to close, a channel or a sequence, and the mode allows
// it. In mode 0 it stays hidden even over a channel.
void TstWallPane::closeBarOnHover_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("sub");
    QTest::addColumn<bool>("shown");
    QTest::newRow("operate, channel") << 1 << 3 << 0 << true;
    QTest::newRow("operate, empty") << 1 << 3 << 2 << false;
    QTest::newRow("operate, sequence") << 1 << 4 << 0 << true;
    QTest::newRow("local, channel") << 2 << 3 << 0 << true;
    QTest::newRow("picker, channel") << 0 << 3 << 0 << false;
}

void TstWallPane::closeBarOnHover()
{
    QFETCH(int, mode);
    QFETCH(int, wnd);
    QFETCH(int, sub);
    QFETCH(bool, shown);
    WallFixture f;
    QVERIFY(f.Open(kDcWall, wnd, mode));
    f.screen->resize(400, 300);
    f.screen->show();
    f.canvas.show();
    WallPane* pane = f.Pane(sub);
    QVERIFY(pane->isVisible());
    // Sent directly, so the result does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(pane, &enter);
    QCOMPARE(pane->GetCloseBar()->isVisible(), shown);
    if (shown) {
        // QRect::right() is x + width - 1, so a bar flush with the edge of a pane 200 wide has a
        // right of 199. The status bar must end one pixel before the close bar begins: no gap and
        // no overlap.
        QCOMPARE(pane->GetCloseBar()->geometry().right(), pane->width() - 1);
        QCOMPARE(pane->GetStatusBar()->geometry().right(), pane->GetCloseBar()->x() - 1);
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(pane, &leave);
    QVERIFY(!pane->GetCloseBar()->isVisible());
}

void TstWallPane::playbackOnWall()
{
    const CHN_ID chn = MakeChnId(1, 1);
    const QDate day = QDate::currentDate();
    // Seconds since the epoch for a local time today, the form in which recordings, clock and play
    // calls are given here.
    auto at = [&](int h, int m = 0) { return int(QDateTime(day, QTime(h, m)).toSecsSinceEpoch()); };
    QVERIFY(SimControl::SetRecordings(chn, RECORD_SRC_DEVICE, at(0), at(23, 59), {{at(8), at(9), 18}}));
    SimControl::SetNow(at(12));  // the recording is over, at whatever hour the test runs
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(0);
    QCOMPARE(pane->GetSubWndInfo().lChnId, chn);

    // Cancel: nothing changes.
    const CVideoWallSceneSubWndInfo before = pane->GetSubWndInfo();
    // Armed before the search, because OnSearchRecord() returns only after its dialog has closed.
    OnNextDialog([](QDialog* dialog) { dialog->reject(); });
    SimControl::ClearCalls();
    pane->OnSearchRecord();
    QCOMPARE(pane->GetSubWndInfo(), before);
    QVERIFY(SimControl::CallsOf("VideoWallPlaybackByTime").empty());
    QVERIFY(SimControl::CallsOf("VideoWallStopPlay").empty());

    OnNextDialog([&](QDialog* dialog) {
        auto* timeline = dialog->findChild<PlayBackTimelineForm*>("oSearchResult");
        if (!QTest::qWaitFor(
                [&] { return !timeline->GetRecords().value(RECORD_SRC_DEVICE).empty(); }, kServiceWaitMs)) {
            // If no recordings arrive, the dialog must still be closed, or the test would hang in
            // it. The count of play calls below then reports the failure.
            dialog->reject();
            return;
        }
        // Half past eight lies inside the one recording, which runs from 8:00 to 9:00.
        dialog->findChild<QTimeEdit*>("NoPopupDateTimeEdit")->setTime(QTime(8, 30));
        dialog->findChild<QWidget*>("PanelBackgroud1")->findChild<QPushButton*>("btnOk")->click();
        // A dialog still open after OK did not take the time; it is closed so that
        // OnSearchRecord() can return.
        if (dialog->isVisible())
            dialog->reject();
    });
    QSignalSpy selected(pane, &WallPane::pane_selected);
    pane->OnSearchRecord();
    const auto plays = SimControl::CallsOf("VideoWallPlaybackByTime");
    QCOMPARE(int(plays.size()), 1);
    // Playback is asked for up to the last second of the chosen day, not up to the end of the
    // recording at 9:00.
    const int end = int(QDateTime(pane->GetRecordDate(), QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch());
    QCOMPARE(QString::fromStdString(plays.front().args),
        QString("%1,3,0,%2,%3,%4,%5").arg(kDcWall).arg(chn).arg(at(8, 30)).arg(end).arg(int(RECORD_SRC_DEVICE)));
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_PLAYBACK));
    QCOMPARE(pane->GetSubWndInfo().nStream, 0);
    QCOMPARE(pane->GetSubWndInfo().nPreset, 0);
    QCOMPARE(SimSub(kDcWall, 3, 0).nState, int(WALL_SUBWND_PLAYBACK));
    QCOMPARE(selected.size(), 1);
}

void TstWallPane::playbackRights()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(0);
    const CHN_ID chn = pane->GetSubWndInfo().lChnId;
    SimControl::SetChannelRights(chn, 1);
    // Both searches need the playback right; neither opens the dialog.
    pane->SearchRecord(chn);
    QVERIFY(TestSite::Logged(2, QString("Chn [%1] no playback privilege").arg(chn)));
    QVERIFY(!pane->GetRecordDlg());
    // Without this the message from the first search would satisfy the check after the second.
    SimControl::ClearLog();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane, &press);
    pane->OnSearchRecord();
    QVERIFY(TestSite::Logged(2, QString("Chn [%1] no playback privilege").arg(chn)));
    QVERIFY(!pane->GetRecordDlg());
}

void TstWallPane::preview()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    f.screen->resize(480, 360);
    f.screen->show();
    f.canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(f.screen.get()));
    QCOMPARE(f.Pane(0)->GetPlaySpeed(), 3);
    QVERIFY(!f.Pane(0)->IsPlayPaused());
    // Idle and playing back: nothing.
    for (int state : {0, 4}) {
        // The channel is set in both rounds, so it is the state, not an empty pane, that keeps the
        // preview from opening.
        CVideoWallSceneSubWndInfo sub = f.Pane(2)->GetSubWndInfo();
        sub.lChnId = kGate;
        sub.nState = state;
        f.Pane(2)->SetSubWndInfo(sub);
        f.Pane(2)->OnPreview();
        QVERIFY(!f.Pane(2)->GetPreview());
    }
    WallPane* pane = f.Pane(0);
    QSignalSpy started(f.screen.get(), &WallScreen::start_preview);
    pane->OnPreview();
    VideoPlay* preview = pane->GetPreview();
    QVERIFY(preview);
    QCOMPARE(preview->GetScreenId(), 12);
    QVERIFY(preview->isVisible());
    // The preview takes the place of the pane's usual area; the two are never shown together here.
    QVERIFY(!pane->findChild<QWidget*>("oVideoPlayArea")->isVisible());
    QCOMPARE(started.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(preview->GetPlayWnd()) > 0, kServiceWaitMs);
    QCOMPARE(pane->GetPreviewWnd(), preview->GetPlayWnd());

    // Closed with the close bar, then opened again: the same pane, live again.
    pane->OnClose();
    QVERIFY(!preview->isVisible());
    QVERIFY(pane->findChild<QWidget*>("oVideoPlayArea")->isVisible());
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_LIVE));
    // Switched off on purpose: opening the preview again must make it live by itself.
    preview->SetLive(false);
    pane->OnPreview();
    QCOMPARE(pane->GetPreview(), preview);
    QVERIFY(preview->IsLive());
    QVERIFY(preview->isVisible());
    // A new record closes it.
    CVideoWallSceneSubWndInfo idle = pane->GetSubWndInfo();
    idle.nState = 0;
    pane->SetSubWndInfo(idle);
    QVERIFY(!preview->isVisible());
}

void TstWallPane::previewAloneNative()
{
    // Declared first: the window is moved into it and must outlive the fixture's delete.
    QWidget other;
    other.resize(640, 480);
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    f.canvas.resize(640, 480);
    f.screen->resize(480, 360);
    f.canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.canvas));
    WallPane* pane = f.Pane(0);
    pane->OnPreview();
    VideoPlay* preview = pane->GetPreview();
    QVERIFY(preview);
    auto* area = preview->findChild<QWidget*>("oVideoPlayArea");
    // Only the video area is native up to the top-level; its handle is the one played into.
    auto nativeAncestors = [area] {
        QStringList names;
        // Stops before the top-level window, which is native anyway. internalWinId() only reports
        // a handle, while winId() would create one and so cause what is being checked. Class names
        // are returned so that a failed comparison tells which widget became native.
        for (QWidget* w = area->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
            if (w->internalWinId())
                names << w->metaObject()->className();
        return names;
    };
    QVERIFY(area->internalWinId());
    QCOMPARE(nativeAncestors(), QStringList());
    // winId() creates nothing here, as the area was found to have a handle above.
    QCOMPARE(preview->GetPlayWnd(), reinterpret_cast<N_HWND>(area->winId()));
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(preview->GetPlayWnd()) > 0, kServiceWaitMs);
    QString seen = VideoOnScreen(area, kServiceWaitMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));

    // The window moves, preview open, to another top-level that is shown afterwards.
    f.screen->setParent(&other);
    // setParent() hides a widget, so the screen has to be shown again.
    f.screen->show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QVERIFY(preview->isVisible());
    QCOMPARE(nativeAncestors(), QStringList());
    QCOMPARE(preview->GetPlayWnd(), reinterpret_cast<N_HWND>(area->winId()));
    // Frames were already drawn before the move, so a count above zero would prove nothing. The
    // count must grow from here.
    const long long frames = SimControl::RenderedFrames(preview->GetPlayWnd());
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(preview->GetPlayWnd()) > frames, kServiceWaitMs);
    seen = VideoOnScreen(area, kServiceWaitMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    // The controls over the video show there too.
    auto* controls = preview->findChild<QWidget*>("VideoPlayCtrl");
    QVERIFY(controls);
    // Showing the controls must not turn them or the widgets around the video into native windows,
    // which the next comparison checks for the video's parents.
    controls->show();
    QVERIFY(controls->isVisible());
    QCOMPARE(nativeAncestors(), QStringList());
    // Closed and opened again there.
    pane->OnClose();
    pane->OnPreview();
    QVERIFY(preview->isVisible());
    QCOMPARE(nativeAncestors(), QStringList());
}

void TstWallPane::pauseAndSpeed()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 4));
    WallPane* pane = f.Pane(0);
    SimControl::ClearCalls();
    // On a window with a sequence display, pause and resume go to the service, one call each, and
    // the paused flag ends at 0 again.
    pane->OnPause();
    pane->OnResume();
    QCOMPARE(int(SimControl::CallsOf("VideoWallPauseSeqDisplay").size()), 1);
    QCOMPARE(int(SimControl::CallsOf("VideoWallResumeSeqDisplay").size()), 1);
    QCOMPARE(f.screen->GetWndInfo().nSeqPaused, 0);
    // Without a sequence display they act on the preview, here missing.
    WallFixture plain;
    QVERIFY(plain.Open(kDcWall, 3));
    SimControl::ClearCalls();
    // With neither a sequence nor a preview to act on, both calls must simply do nothing.
    plain.Pane(0)->OnPause();
    plain.Pane(0)->SetPlaySpeed(5);
    QVERIFY(SimControl::Calls().empty());
}

HALVERN_TEST_MAIN(TstWallPane)
#include "tst_wall_pane.moc"
} // namespace tst_wall_pane
