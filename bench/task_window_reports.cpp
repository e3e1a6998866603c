// The task window under download reports: 100 downloads, each reported 5 times a second
// for the given seconds (10 by default) through the stand-in's notifier, with the window
// shown on its download page. Reports the GUI thread's event-loop latency (a 2 ms precise
// timer; each tick's lateness is one sample) and how many reports the window handled.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench/bench_task_window_reports [seconds]

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <thread>

#include "control/sim_control.h"
#include "demo_site.h"
#include "loop_latency.h"
#include "task_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(2, atoi(argv[1])) : 10;
    const int downloads = 100;
    const int perSecond = 5;
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path()))
        return 1;

    TaskWindow window;
    window.show();
    std::atomic<int> handled{0};
    QObject::connect(&window, &TaskWindow::update_status, [&handled] { ++handled; });
    auto report = [](unsigned id, int state, unsigned progress) {
        CDownloadTaskBean t;
        t.uTaskId = id;
        t.nTaskId = int(id);
        t.lChnId = MakeChnId(1, int(id % 16) + 1);
        t.nBegin = 1773964800;
        t.nEnd = 1773968400;
        t.nState = state;
        t.uProgress = progress;
        t.strFolder = "/tmp/download/";
        t.strFile = "NVR-A-CH01_" + std::to_string(id) + ".ts";
        SimControl::RaiseDownloadReport(t);
    };
    for (unsigned id = 1; id <= unsigned(downloads); ++id)
        report(id, DOWNLOAD_STATE_WAITING, 0);
    SimControl::FlushEvents(60000);
    bench::Wait(500);

    bench::LoopLatency loop;
    loop.Start();
    const int rounds = seconds * perSecond;
    std::atomic<bool> done{false};
    qint64 raiseMs = 0;
    std::thread raiser([&] {
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < rounds; ++n) {
            const qint64 due = qint64(n) * 1000 / perSecond;
            if (clock.elapsed() < due)
                QThread::msleep(static_cast<unsigned long>(due - clock.elapsed()));
            for (unsigned id = 1; id <= unsigned(downloads); ++id)
                report(id, DOWNLOAD_STATE_RUNNING, unsigned(n * 100 / rounds));
        }
        raiseMs = clock.elapsed();
        done = true;
    });
    while (!done.load())
        bench::Wait(100);
    raiser.join();
    SimControl::FlushEvents(60000);
    bench::Wait(500);
    const std::vector<double>& lateness = loop.Stop();

    std::printf("reports raised: %d in %.1f s (%d downloads, %d a second each)\n", rounds * downloads, raiseMs / 1000.0,
        downloads, perSecond);
    std::printf("reports handled by the window: %d (rows %d)\n", handled.load() - downloads, int(window.Rows().size()));
    std::printf("event-loop latency over %zu samples: median %.2f ms, p99 %.2f ms, worst %.2f ms\n", lateness.size(),
        bench::Percentile(lateness, 0.5), bench::Percentile(lateness, 0.99), lateness.back());
    return 0;
}
