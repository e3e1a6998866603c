// The GUI thread's event-loop latency of one pane grid playing the demo site in 64 panes
// through the media engine while the operator switches layouts and selects panes, and
// the resident memory each pane costs. A 2 ms precise timer samples the loop: each
// tick's lateness (the gap to the previous tick less the interval) is one sample.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench/bench_grid_latency [seconds] [group]

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <list>
#include <vector>

#include "control/sim_control.h"
#include "demo_site.h"
#include "layout_manager.h"
#include "loop_latency.h"
#include "scheduler_turns.h"
#include "svc_devices.h"
#include "svc_manager.h"
#include "svc_player.h"
#include "video_manager.h"
#include "video_play.h"
#include "video_types.h"

namespace {

// Resident memory of the process in KiB.
long RssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

QString Machine()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    QString model;
    if (info.open(QIODevice::ReadOnly))
        for (const QByteArray& line : info.readAll().split('\n'))
            if (line.startsWith("model name")) {
                model = QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
                break;
            }
    return QStringLiteral("%1, %2 logical CPUs").arg(model).arg(QThread::idealThreadCount());
}

// Online video channels of the demo site, in the library's order.
std::vector<CHN_ID> VideoChannels()
{
    std::vector<CHN_ID> out;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<COrgBean> orgs;
    svc->OrgGetOrgList(0, orgs);
    for (size_t i = 0; i < orgs.size(); ++i) {
        auto org = std::next(orgs.begin(), long(i));
        std::list<COrgBean> children;
        svc->OrgGetOrgList(org->lId, children);
        orgs.insert(orgs.end(), children.begin(), children.end());
        std::list<CDeviceBean> devices;
        svc->OrgGetDevList(org->lId, devices);
        for (const CDeviceBean& device : devices) {
            std::list<CChannelBean> channels;
            svc->DevGetChannelList(device.lId, CHN_TYPE_VIDEO, 0, channels);
            for (const CChannelBean& chn : channels)
                if (chn.nKind == CHN_TYPE_VIDEO && (chn.nStatus == 0 || chn.nStatus == 2014 || chn.nStatus == 5095))
                    out.push_back(chn.lId);
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As the client does.
    SchedulerTurns::ShortenForThisThread();
    RegisterVideoTypes();
    const int seconds = argc > 1 ? qMax(5, atoi(argv[1])) : 20;
    // "group": the first view is the live page's play of a group of every channel, each
    // once, in the layout that fits them; otherwise 64 panes, channels repeated.
    const bool group = argc > 2 && qstrcmp(argv[2], "group") == 0;
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path()))
        return 1;
    const std::vector<CHN_ID> channels = VideoChannels();
    if (channels.empty()) {
        std::printf("site: no online video channel\n");
        return 1;
    }

    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new VideoManager(&page);
    layout->addWidget(grid);
    page.resize(1920, 1080);
    page.show();
    bench::Wait(200);
    const long rss0 = RssKb();
    grid->InitScreen(0, true, 0);
    grid->SetPaneLayout(group ? LayoutManager::LayoutForCount(int(channels.size())) : VIDEO_LAYOUT_20);
    bench::Wait(500);
    const long rssIdle = RssKb();
    const int shownPanes = grid->GetLayoutManager()->m_nShown;

    QVector<VideoPlay*> panes = grid->GetPanes();
    if (group)
        panes.resize(int(channels.size()));
    for (int i = 0; i < panes.size(); ++i)
        panes[i]->PlayLive(channels[size_t(i) % channels.size()], 255);
    QElapsedTimer started;
    started.start();
    int playing = 0;
    qint64 firstView = -1;
    while (started.elapsed() < 60000) {
        bench::Wait(50);
        playing = 0;
        // The engine's own state, which the panes hear of by its status events: asking
        // each pane to refresh would add the GUI thread's work to what is measured.
        for (VideoPlay* pane : panes) {
            CPlayStatusBean state;
            CServiceManager::GetInstance()->AvPlayGetStatus(pane->GetPlayWnd(), state);
            playing += state.nPlaying ? 1 : 0;
        }
        if (playing == panes.size()) {
            firstView = started.elapsed();
            break;
        }
    }
    bench::Wait(1000);
    const long rssPlaying = RssKb();

    // The operator: every 250 ms a layout change or a selection, alternately.
    const VIDEO_LAYOUT_E layouts[] = {VIDEO_LAYOUT_3, VIDEO_LAYOUT_15, VIDEO_LAYOUT_17, VIDEO_LAYOUT_20,
        VIDEO_LAYOUT_11, VIDEO_LAYOUT_19, VIDEO_LAYOUT_18, VIDEO_LAYOUT_20};
    int step = 0;
    int layoutChanges = 0;
    int selections = 0;
    QTimer operatorTimer;
    std::vector<double> layoutMs;
    std::vector<double> selectMs;
    QObject::connect(&operatorTimer, &QTimer::timeout, [&] {
        QElapsedTimer action;
        action.start();
        if (step % 2 == 0) {
            grid->ChooseLayout(layouts[(step / 2) % 8]);
            ++layoutChanges;
        } else {
            grid->SetSelPane((step * 7) % qMax(1, grid->GetLayoutManager()->m_nShown));
            ++selections;
        }
        (step % 2 == 0 ? layoutMs : selectMs).push_back(action.nsecsElapsed() / 1e6);
        ++step;
    });

    bench::LoopLatency loop;
    loop.Start();
    operatorTimer.start(250);
    bench::Wait(seconds * 1000);
    operatorTimer.stop();
    const std::vector<double>& lateness = loop.Stop();
    std::printf("machine: %s\n", qPrintable(Machine()));
    std::printf("panes playing: %d of %d shown (%zu demo channels, automatic stream)\n", playing, shownPanes,
                channels.size());
    std::printf("first view: every pane showing a picture %.1f s after the plays were asked for%s\n",
                firstView / 1000.0, firstView < 0 ? " (not reached in 60 s)" : "");
    std::printf("operator: %d layout changes, %d selections in %d s\n", layoutChanges, selections, seconds);
    std::printf("event-loop latency over %zu samples: median %.2f ms, p99 %.2f ms, worst %.2f ms\n", lateness.size(),
        bench::Percentile(lateness, 0.5), bench::Percentile(lateness, 0.99), lateness.back());
    std::printf("the GUI thread ran %.2f ms of the worst gap and waited %.2f ms of it for a core; its most CPU"
                " between two samples %.2f ms\n",
        loop.WorstGapCpuMs(), loop.WorstGapCoreWaitMs(), loop.MostGapCpuMs());
    std::sort(layoutMs.begin(), layoutMs.end());
    std::sort(selectMs.begin(), selectMs.end());
    if (!layoutMs.empty() && !selectMs.empty())
        std::printf("the actions themselves: layout change median %.2f ms, worst %.2f ms; selection median %.2f ms,"
                    " worst %.2f ms\n",
            bench::Percentile(layoutMs, 0.5), layoutMs.back(), bench::Percentile(selectMs, 0.5), selectMs.back());
    std::printf("resident memory per pane: %.1f KiB idle, %.1f MiB playing (%.0f MiB for all %d playing panes)\n",
                (rssIdle - rss0) / double(shownPanes), (rssPlaying - rss0) / double(panes.size()) / 1024.0,
                (rssPlaying - rss0) / 1024.0, int(panes.size()));
    std::fflush(stdout);
    delete grid;
    CServiceManager::GetInstance()->SessionLogout();
    // The site ends its clip encoding before its data folder goes.
    CServiceManager::DelInstance();
    return 0;
}
