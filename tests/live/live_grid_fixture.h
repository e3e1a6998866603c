#pragma once
// A live grid on a host widget against a fresh demo site, the demo site's camera groups
// and views as the grid sees them, and what the live grid tests read back from the
// stand-in's call log.

#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <list>
#include <string>
#include <vector>

#include "control/sim_control.h"
#include "custom_video_seq_display.h"
#include "default_video_seq_display.h"
#include "live_video_manager.h"
#include "svc_manager.h"
#include "svc_view.h"
#include "test_site.h"
#include "video_play.h"
#include "video_seq_display.h"

namespace live_test {

const CHN_ID kGate = MakeChnId(3, 1);
const CHN_ID kYard = MakeChnId(4, 1);
const CHN_ID kHall = MakeChnId(5, 1);
const CHN_ID kCloudCam = MakeChnId(7, 1);
// The live channels of the camera groups in group order ("Default Group": devices 3
// and 4; "Gate": devices 3, 5 and 7); the gate camera is in both groups.
const QList<CHN_ID> kGroupChannels{kGate, kYard, kGate, kHall, kCloudCam};
// Saved views of the demo site.
const long long kViewOneSplit = 1;  // default, layout 0
const long long kViewFourSplit = 2; // default, layout 3
const long long kViewNineSplit = 3; // default, layout 11
const long long kViewFrontDoor = 6; // custom, layout 3
const long long kViewWholeSite = 7; // custom, layout 11
const COMMON_ID kSeqEntrance = 1;

struct LiveGrid
{
    QWidget host;
    LiveVideoManager* grid;
    std::vector<std::list<CHN_ID>> history;
    int refreshes = 0;

    explicit LiveGrid(int screen = 0)
    {
        host.resize(801, 601);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        grid = new LiveVideoManager(&host);
        layout->addWidget(grid);
        grid->InitScreen(screen, true, 0);
        QObject::connect(grid, &LiveVideoManager::record_history,
                         [this](std::list<CHN_ID>& chns) { history.push_back(chns); });
        QObject::connect(grid, &VideoManager::sel_pane_refresh, [this] { ++refreshes; });
    }
    VideoPlay* Pane(int i) const { return grid->GetPanes().at(i); }
    N_HWND Wnd(int i) const { return Pane(i)->GetPlayWnd(); }
    CustomVideoSeqDisplay* Custom() const { return grid->GetCustomSeq(); }
    DefaultVideoSeqDisplay* Default() const { return grid->GetDefaultSeq(); }
};

inline std::string WndArg(N_HWND wnd)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd));
}

inline bool HasArg(const std::string& args, const std::string& arg)
{
    return (" " + args + " ").find(" " + arg + " ") != std::string::npos;
}

// "chn=<id> stream=<n>" of the latest live start in a window since the call log was
// cleared, or an empty text.
inline QString LastLive(N_HWND wnd)
{
    QString last;
    for (const SimControl::Call& call : SimControl::CallsOf("AvPlayLive")) {
        if (!HasArg(call.args, WndArg(wnd)))
            continue;
        const QStringList words = QString::fromStdString(call.args).split(' ');
        last = words.filter(QStringLiteral("chn=")).value(0) + ' ' + words.filter(QStringLiteral("stream=")).value(0);
    }
    return last;
}

inline QString Live(CHN_ID chn, int stream)
{
    return QStringLiteral("chn=%1 stream=%2").arg(chn).arg(stream);
}

inline int LiveCount(N_HWND wnd)
{
    int n = 0;
    for (const SimControl::Call& call : SimControl::CallsOf("AvPlayLive"))
        n += HasArg(call.args, WndArg(wnd)) ? 1 : 0;
    return n;
}

// Plays a channel live in a pane and waits until the pane shows it.
inline bool PlayAndWait(VideoPlay* pane, CHN_ID chn, int stream = 1)
{
    pane->PlayLive(chn, stream);
    return QTest::qWaitFor(
        [&] {
            pane->RefreshPlayStatus();
            return pane->GetPlayState().nPlayType == VIDEO_PLAY_LIVE && pane->GetPlayState().lChnId == chn;
        },
        kServiceWaitMs);
}

inline bool StoppedSoon(VideoPlay* pane)
{
    return QTest::qWaitFor(
        [&] {
            pane->RefreshPlayStatus();
            return pane->GetPlayState().nPlayType == VIDEO_PLAY_NONE;
        },
        kServiceWaitMs);
}

inline CViewBean View(long long id)
{
    std::list<CViewBean> views;
    CServiceManager::GetInstance()->ViewQueryElement(views, 1);
    for (const CViewBean& view : views)
        if (view.lId == id)
            return view;
    return CViewBean();
}

inline std::pair<int, long long> LastScreenState(int screen)
{
    int layout = -100;
    long long view = -100;
    CServiceManager::GetInstance()->GetLastScreenState(screen, layout, view);
    return {layout, view};
}

} // namespace live_test
