// Another thread's wait for the alarm store while the longest query the stand-in allows
// runs: a store of the given number of alarms (200,000 by default), a condition at the
// limits (32 items: 30 "contains" texts of 1,024 bytes, one list of 1,000 values, the
// time order) run again and again on one thread for the given seconds (10 by default),
// while the main thread asks for one alarm by id (AlarmGetElement) every millisecond.
// Reports each query's time and the longest, 99th-percentile and median single-alarm wait.
//   build/bin/bench/bench_alarm_query_wait [alarms] [seconds]

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "control/sim_control.h"
#include "demo_site.h"

namespace {

CAlarmQueryCond LongestCondition()
{
    CAlarmQueryCond cond;
    const int fields[] = {0, 3, 6};
    for (int i = 0; i < 30; ++i) {
        CAlarmQueryCondItem item;
        item.nField = fields[i % 3];
        item.nOperator = 5;
        item.strValue = std::string(1023, 'a' + i % 26) + "%";
        cond.lstCondItem.push_back(item);
    }
    CAlarmQueryCondItem list;
    list.nField = 2;
    list.nOperator = 9;
    for (int i = 0; i < 1000; ++i)
        list.strValue += (i ? "," : "") + std::to_string(100 + i);
    cond.lstCondItem.push_back(list);
    CAlarmQueryCondItem order;
    order.nField = 1;
    order.nOperator = 7;
    cond.lstCondItem.push_back(order);
    return cond;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int alarms = argc > 1 ? qMax(1000, atoi(argv[1])) : 200000;
    const int seconds = argc > 2 ? qMax(1, atoi(argv[2])) : 10;
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path()))
        return 1;
    SimControl::SetCallLogging(false);

    QElapsedTimer clock;
    clock.start();
    const QDateTime base(QDate(2026, 12, 1), QTime(0, 0));
    for (int from = 0; from < alarms; from += 10000) {
        std::list<CAlarmBean> batch;
        for (int n = from; n < std::min(alarms, from + 10000); ++n) {
            CAlarmBean a;
            a.lAlarmId = 1000 + n;
            a.nType = 100 + n % 1200;
            a.nLevel = n % 5;
            a.lSrcId = (1LL << 32) | 1;
            a.strText1 = "NVR-A-CH" + std::to_string(n % 16 + 1);
            a.strSrcName = "NVR-A:" + a.strText1 + " source " + std::to_string(n);
            a.strTime = base.addSecs(n).toString("yyyy-MM-dd hh:mm:ss").toStdString();
            batch.push_back(a);
        }
        if (!SimControl::StoreAlarms(batch)) {
            std::printf("store: failed\n");
            return 1;
        }
    }
    std::printf("stored %d alarms in %lld ms\n", alarms, clock.elapsed());

    CServiceManager* svc = CServiceManager::GetInstance();
    const CAlarmQueryCond cond = LongestCondition();
    std::atomic<bool> done{false};
    std::vector<qint64> queryMs;
    int result = 0;
    std::thread querier([&] {
        QElapsedTimer total;
        total.start();
        while (total.elapsed() < seconds * 1000LL || queryMs.empty()) {
            QElapsedTimer one;
            one.start();
            int count = 0;
            result = svc->AlarmQueryElement(cond, count);
            queryMs.push_back(one.elapsed());
        }
        done = true;
    });
    std::vector<double> waits;
    CAlarmBean alarm;
    while (!done) {
        QElapsedTimer one;
        one.start();
        svc->AlarmGetElement(1000LL + long(waits.size()) % alarms, alarm);
        waits.push_back(one.nsecsElapsed() / 1e6);
        QThread::usleep(1000);
    }
    querier.join();
    std::sort(waits.begin(), waits.end());
    std::printf("query result %d; %zu queries, ms:", result, queryMs.size());
    for (qint64 ms : queryMs)
        std::printf(" %lld", ms);
    std::printf("\nsingle-alarm reads %zu: longest wait %.1f ms, 99th percentile %.1f ms, median %.2f ms\n",
        waits.size(), waits.back(), waits.at(size_t(waits.size() * 0.99)), waits.at(waits.size() / 2));
    std::printf("cores: %d\n", QThread::idealThreadCount());
    return 0;
}
