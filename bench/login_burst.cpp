// Peak memory of a burst of logins: 40 threads (or the count given), each past a first
// login of its own one at a time, log in at once, half with the right password and half
// with a wrong one, on a fresh demo site. Prints the
// process's peak resident size before and after the burst (VmHWM) and each answer's count.
// Run: build/bin/bench/bench_login_burst [threads]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "control/sim_control.h"
#include "demo_site.h"
#include "svc_manager.h"

namespace {

// The process's peak resident size in kB, from /proc/self/status.
long long PeakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int threads = argc > 1 ? std::atoi(argv[1]) : 40;
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path() + QStringLiteral("/svc")))
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SessionLogout();
    // Every attempt checks its password, also those a lock refuses.
    std::mutex mutex;
    std::map<int, int> answers;
    std::atomic<bool> go{false};
    std::atomic<int> warmed{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&, i] {
            const char* password = i % 2 ? "Wrong#2026" : "Demo#2026";
            {
                // One at a time first: each thread's store connection is opened before the burst.
                std::lock_guard<std::mutex> lock(mutex);
                svc->SessionLogin("127.0.0.1", 8000, "op-live", "Demo#2026");
            }
            ++warmed;
            while (!go.load())
                std::this_thread::yield();
            const int rc = svc->SessionLogin("127.0.0.1", 8000, "op-play", password);
            std::lock_guard<std::mutex> lock(mutex);
            ++answers[rc];
        });
    }
    while (warmed.load() < threads)
        std::this_thread::yield();
    const long long before = PeakKb();
    QElapsedTimer timer;
    timer.start();
    go = true;
    for (std::thread& t : workers)
        t.join();
    const long long ms = timer.elapsed();
    const long long after = PeakKb();
    std::printf("threads %d, %lld ms\n", threads, ms);
    for (const auto& a : answers)
        std::printf("answer %d: %d\n", a.first, a.second);
    std::printf("peak RSS before the burst %lld MB, after %lld MB\n", before / 1024, after / 1024);
    return 0;
}
