// The wall page shown on the demo site under a stream of library events: 1,000 device
// status events (0/35) and 100 window changes (7/47, window 1 of "DC Wall" modified) a
// second, raised on a thread of their own for the given seconds (10 by default).
// Reports the GUI thread's event-loop latency (a 2 ms precise timer; each tick's
// lateness is one sample) and the most sub-window status refreshes within one second; then
// the longest turn for one change of 262,144 and one of 174,762 window items.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench/bench_wall_page_events [seconds]

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <list>
#include <thread>
#include <vector>

#include "client_codes.h"
#include "demo_site.h"
#include "loop_latency.h"
#include "sim_control.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "video_types.h"
#include "wall_form.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RegisterVideoTypes();
    const int seconds = argc > 1 ? qMax(2, atoi(argv[1])) : 10;
    const int statusPerSecond = 1000;
    const int wndPerSecond = 100;
    QTemporaryDir home;
    SimControl::SetMediaStreamSize(1, 160, 120);
    SimControl::SetMediaStreamSize(0, 160, 120);
    SimControl::SetMediaClipSeconds(2);
    if (!bench::StartDemoSite(home.path()))
        return 1;

    WallForm page;
    page.resize(1280, 800);
    page.InitPage();
    page.show();
    bench::Wait(1500);

    // The payload of every window event: window 1 of wall 1; it outlives the run.
    static std::list<CVideoWallEventItem> items(1);
    items.front().lId = 1;
    items.front().lWallId = 1;

    bench::LoopLatency loop;
    std::vector<qint64> refreshes;
    int seen = page.RefreshCount();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (; seen < page.RefreshCount(); ++seen)
            refreshes.push_back(loop.Elapsed());
    });
    poll.start(10);
    loop.Start();

    std::atomic<int> raised{0};
    std::thread raiser([&] {
        const int perSecond = statusPerSecond + wndPerSecond;
        const int every = perSecond / wndPerSecond;
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < seconds * perSecond; ++n) {
            const qint64 due = qint64(n) * 1000 / perSecond;
            if (clock.elapsed() < due)
                QThread::msleep(static_cast<unsigned long>(due - clock.elapsed()));
            if (n % every == 0)
                SimControl::RaiseEvent(
                    SvcEvent::Walls::kGroup, SvcEvent::Walls::kWindows, reinterpret_cast<long long>(&items), 2);
            else
                SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged);
            ++raised;
        }
    });
    bench::Wait(seconds * 1000 + 500);
    raiser.join();
    SimControl::FlushEvents(20000);
    bench::Wait(1500);
    poll.stop();
    const std::vector<double>& lateness = loop.Stop();
    std::printf("events raised: %d (%d status and %d window changes a second) in %d s\n", raised.load(),
        statusPerSecond, wndPerSecond, seconds);
    std::printf("event-loop latency over %zu samples: median %.2f ms, p99 %.2f ms, worst %.2f ms\n", lateness.size(),
        bench::Percentile(lateness, 0.5), bench::Percentile(lateness, 0.99), lateness.back());
    std::printf("status refreshes: %zu, at most %d in one second\n", refreshes.size(), bench::MostPerSecond(refreshes));

    // One change of 262,144 items of window 1 modified, then one of 174,762 items of a
    // window 999 the wall lacks added: the GUI thread's longest turn for each.
    static std::list<CVideoWallEventItem> modified(262144, items.front());
    static std::list<CVideoWallEventItem> missing(174762);
    for (CVideoWallEventItem& item : missing) {
        item.lId = 999;
        item.lWallId = 1;
    }
    for (auto* list : {&modified, &missing}) {
        bench::LoopLatency turn;
        turn.Start();
        bench::Wait(20);
        SimControl::RaiseEvent(SvcEvent::Walls::kGroup, SvcEvent::Walls::kWindows, reinterpret_cast<long long>(list),
            list == &modified ? SvcEvent::kOpModified : SvcEvent::kOpAdded);
        SimControl::FlushEvents(20000);
        bench::Wait(500);
        const std::vector<double>& late = turn.Stop();
        std::printf("one change of %zu window items: the GUI thread's longest turn %.1f ms\n", list->size(),
            late.empty() ? 0.0 : late.back() + 2.0);
    }
    return 0;
}
