// The alarm-linked live view window under a burst of linked alarms: 50 alarms a second,
// each with 64 linked channels of the demo site, raised on a thread of their own for
// the given seconds (10 by default). Reports the GUI thread's event-loop latency (a
// 2 ms precise timer; each tick's lateness is one sample) and the most alarm-table
// resets and pane updates seen within one second.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench/bench_alarm_view_burst [seconds]

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "alarm_view_widget.h"
#include "control/sim_control.h"
#include "demo_site.h"
#include "loop_latency.h"
#include "svc_manager.h"
#include "video_types.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RegisterVideoTypes();
    const int seconds = argc > 1 ? qMax(2, atoi(argv[1])) : 10;
    const int alarmsPerSecond = 50;
    const int linksPerAlarm = 64;
    QTemporaryDir home;
    SimControl::SetMediaStreamSize(1, 160, 120);
    SimControl::SetMediaStreamSize(0, 160, 120);
    SimControl::SetMediaClipSeconds(2);
    if (!bench::StartDemoSite(home.path()))
        return 1;
    // The 13 online video channels of "NVR-A", in turn.
    std::list<CLinkLiveBean> links;
    for (int i = 0; i < linksPerAlarm; ++i)
        links.emplace_back(MakeChnId(1, 1 + i % 13), 30 + i % 3 * 30);

    AlarmViewWidget window(5);
    window.Reset();
    window.show();
    bench::Wait(500);
    bench::LoopLatency loop;
    std::vector<qint64> tableResets;
    std::vector<qint64> paneUpdates;
    auto* srcTable = window.findChild<QTableView*>(QStringLiteral("srcDevTable"));
    auto* linkTable = window.findChild<QTableView*>(QStringLiteral("destDevTable"));
    QObject::connect(
        srcTable->model(), &QAbstractItemModel::modelReset, [&] { tableResets.push_back(loop.Elapsed()); });
    QObject::connect(
        linkTable->model(), &QAbstractItemModel::modelReset, [&] { paneUpdates.push_back(loop.Elapsed()); });

    loop.Start();

    std::atomic<int> raised{0};
    std::thread raiser([&] {
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < seconds * alarmsPerSecond; ++n) {
            const qint64 due = qint64(n) * 1000 / alarmsPerSecond;
            if (clock.elapsed() < due)
                QThread::msleep(static_cast<unsigned long>(due - clock.elapsed()));
            CAlarmBean alarm;
            alarm.lAlarmId = n + 1;
            alarm.nType = ALARM_TYPE_MOTION_START;
            alarm.lSrcId = MakeChnId(1, 1 + n % 13);
            alarm.strSrcName = "NVR-A";
            alarm.strTime = "2026-12-15 10:00:00";
            SimControl::RaiseLinkLive(alarm, links);
            ++raised;
        }
    });
    bench::Wait(seconds * 1000 + 1500);
    raiser.join();
    SimControl::FlushEvents(10000);
    bench::Wait(1500);
    const std::vector<double>& lateness = loop.Stop();
    std::printf("alarms raised: %d (%d a second, %d links each) in %d s; listed %d\n", raised.load(), alarmsPerSecond,
        linksPerAlarm, seconds, int(window.GetAlarms().size()));
    std::printf("event-loop latency over %zu samples: median %.2f ms, p99 %.2f ms, worst %.2f ms\n", lateness.size(),
        bench::Percentile(lateness, 0.5), bench::Percentile(lateness, 0.99), lateness.back());
    std::printf("alarm-table resets: %zu, at most %d in one second; pane updates: %zu, at most %d in one second\n",
        tableResets.size(), bench::MostPerSecond(tableResets), paneUpdates.size(), bench::MostPerSecond(paneUpdates));
    return 0;
}
