// The latest alarm list under an alarm storm: 1,000 alarms a second raised through the
// stand-in (each stored, then reported on the library's thread) for the given seconds
// (10 by default) with the tab visible. Reports the rate reached, the GUI thread's
// event-loop latency (a 2 ms precise timer; each tick's lateness is one sample), how
// many alarms reached the tab, whether the list ends with the newest 300 in order, and
// the most model resets seen within one second.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench/bench_alarm_latest_burst [seconds]

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "alarm_record_latest.h"
#include "alarm_record_model_ex.h"
#include "control/sim_control.h"
#include "demo_site.h"
#include "loop_latency.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(2, atoi(argv[1])) : 10;
    const int alarmsPerSecond = 1000;
    const long long firstId = 1LL << 32;
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path()))
        return 1;

    AlarmRecordLatest tab;
    tab.resize(1200, 700);
    tab.show();
    tab.ResetPage();
    bench::Wait(500);
    bench::LoopLatency loop;
    std::vector<qint64> resets;
    QObject::connect(tab.Model(), &QAbstractItemModel::modelReset, [&] { resets.push_back(loop.Elapsed()); });
    std::atomic<int> reported{0};
    QObject::connect(&tab, &AlarmRecordLatest::alarm_report, [&reported] { ++reported; });

    loop.Start();
    std::atomic<int> raised{0};
    qint64 raiseMs = 0;
    std::thread raiser([&] {
        QElapsedTimer clock;
        clock.start();
        const QDateTime base(QDate(2026, 12, 15), QTime(0, 0));
        for (int n = 0; n < seconds * alarmsPerSecond; ++n) {
            const qint64 due = qint64(n) * 1000 / alarmsPerSecond;
            if (clock.elapsed() < due)
                QThread::msleep(static_cast<unsigned long>(due - clock.elapsed()));
            CAlarmBean alarm;
            alarm.lAlarmId = firstId + n;
            alarm.nType = ALARM_TYPE_MOTION_START;
            alarm.nLevel = n % 5;
            alarm.lSrcId = (1LL << 32) | 1;
            alarm.strSrcName = "NVR-A-CH01";
            alarm.strTime = base.addSecs(n).toString("yyyy-MM-dd hh:mm:ss").toStdString();
            SimControl::RaiseAlarm(alarm);
            ++raised;
        }
        raiseMs = clock.elapsed();
    });
    while (raised.load() < seconds * alarmsPerSecond)
        bench::Wait(100);
    raiser.join();
    SimControl::FlushEvents(60000);
    bench::Wait(1500);
    const std::vector<double>& lateness = loop.Stop();

    // The list must end with the newest 300 alarms, newest first.
    const int total = raised.load();
    bool newest = tab.PendingAlarms().size() == AlarmRecordLatest::kMaxAlarms;
    for (int i = 0; newest && i < tab.PendingAlarms().size(); ++i)
        newest = tab.PendingAlarms().at(i).lAlarmId == firstId + total - 1 - i;
    std::printf("alarms raised: %d in %.1f s (%.0f a second; target %d a second for %d s)\n", total, raiseMs / 1000.0,
        total * 1000.0 / qMax<qint64>(1, raiseMs), alarmsPerSecond, seconds);
    std::printf("reported to the tab: %d; list holds the newest %d in order: %s\n", reported.load(),
        int(tab.PendingAlarms().size()), newest ? "yes" : "no");
    std::printf("event-loop latency over %zu samples: median %.2f ms, p99 %.2f ms, worst %.2f ms\n", lateness.size(),
        bench::Percentile(lateness, 0.5), bench::Percentile(lateness, 0.99), lateness.back());
    std::printf("model resets: %zu, at most %d in one second\n", resets.size(), bench::MostPerSecond(resets));
    return 0;
}
