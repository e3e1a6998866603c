#pragma once
// A pane grid on a host widget against a fresh demo site, and what the grid tests
// ask of its panes and of the stand-in.

#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "layout_manager.h"
#include "ptz_panel_base.h"
#include "svc_manager.h"
#include "test_site.h"
#include "video_manager.h"
#include "video_play.h"
#include "video_ptz_manager.h"

namespace grid_test {

const CHN_ID kPtzCamera = MakeChnId(1, 1);     // PTZ
const CHN_ID kFisheyeCamera = MakeChnId(1, 3); // fisheye, no PTZ
const CHN_ID kPlainCamera = MakeChnId(1, 14);  // neither
const CHN_ID kGate = MakeChnId(3, 1);          // PTZ, another device

struct Grid
{
    QWidget host;
    VideoManager* grid;

    Grid(int screen = 0, bool live = true, int paneCount = 0)
    {
        host.resize(801, 601);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        grid = new VideoManager(&host);
        layout->addWidget(grid);
        grid->InitScreen(screen, live, paneCount);
    }
    VideoPlay* Pane(int i) const { return grid->GetPanes().at(i); }
    int Created() const
    {
        int n = 0;
        for (VideoPlay* pane : grid->GetPanes())
            n += pane ? 1 : 0;
        return n;
    }
    // Pane numbers shown in the grid, in pane order.
    QList<int> Shown() const
    {
        QList<int> shown;
        const QVector<VideoPlay*> panes = grid->GetPanes();
        for (int i = 0; i < panes.size(); ++i)
            if (panes[i] && panes[i]->isVisibleTo(grid))
                shown << i;
        return shown;
    }
    // "row,column,rowSpan,columnSpan" of a pane in the grid's layout, or "out".
    QString Cell(int i) const
    {
        auto* gridLayout = grid->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        const int item = gridLayout->indexOf(Pane(i));
        if (item < 0)
            return QStringLiteral("out");
        int r, c, rs, cs;
        gridLayout->getItemPosition(item, &r, &c, &rs, &cs);
        return QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
    }
};

inline std::string WndArg(N_HWND wnd)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd));
}

inline size_t CallCount(const std::string& operation)
{
    return SimControl::CallsOf(operation).size();
}

// Calls of an operation for one window.
inline size_t CallCount(const std::string& operation, N_HWND wnd)
{
    size_t n = 0;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        n += call.args.find(WndArg(wnd)) != std::string::npos ? 1 : 0;
    return n;
}

// Plays a channel live in a pane and waits until the pane shows it with its capabilities.
inline bool PlayAndWait(VideoPlay* pane, CHN_ID chn, int stream = 1)
{
    pane->PlayLive(chn, stream);
    return QTest::qWaitFor(
        [&] {
            pane->RefreshPlayStatus();
            return pane->GetPlayState().nPlayType == VIDEO_PLAY_LIVE && pane->GetPlayState().lChnId == chn
                && pane->GetPlayState().nPlaying;
        },
        kServiceWaitMs);
}

inline bool StopAndWait(VideoPlay* pane)
{
    pane->StopPlay();
    return QTest::qWaitFor(
        [&] {
            pane->RefreshPlayStatus();
            return pane->GetPlayState().nPlayType == VIDEO_PLAY_NONE;
        },
        kServiceWaitMs);
}

inline std::pair<int, long long> LastScreenState(int screen)
{
    int layout = -100;
    long long view = -100;
    CServiceManager::GetInstance()->GetLastScreenState(screen, layout, view);
    return {layout, view};
}

// Non-null window handles the library holds for a screen, in pane order.
inline std::vector<void*> RegisteredWnds(int screen)
{
    std::vector<void*> out;
    for (void* wnd : SimControl::ScreenWnds(screen))
        if (wnd)
            out.push_back(wnd);
    return out;
}

} // namespace grid_test
