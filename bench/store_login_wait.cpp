// The wait of a login beside two other programs on the same data folder storing alarms in
// a loop (300 in each transaction, one transaction after another): the login's time (its
// password check cached, so what is left is its write transaction's wait for the store),
// one login every 50 ms; the worst and the median over the rounds, and the 1000 answers
// of the logins and of the writers.
// Run: build/bin/bench/bench_store_login_wait [logins]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "control/sim_control.h"
#include "demo_site.h"
#include "svc_manager.h"

namespace {

const char* const kWriter = "--writer";  // <prefix>: writes until stdin ends, then "<written> <refused>"
const int kBatch = 300;

int Writer(const std::string& prefix)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Beside a busy writer a start may be refused; it is tried again, and counted.
    int startTries = 1;
    while ((svc->StartupService() != 0 || !SimControl::OpenSession("127.0.0.1", 8000, "admin")) && startTries < 100)
        ++startTries;
    if (startTries == 100) {
        std::printf("the start was refused 100 times\n");
        return 1;
    }
    std::atomic<bool> stop{false};
    std::thread watch([&stop] {
        std::string line;
        std::getline(std::cin, line);
        stop = true;
    });
    std::printf("ready\n");
    std::fflush(stdout);
    int written = 0;
    int refused = 0;
    while (!stop) {
        std::list<CAlarmBean> alarms(kBatch);
        for (CAlarmBean& a : alarms) {
            a.nType = 100;
            a.lSrcId = MakeChnId(1, 1);
            a.strTime = "2026-12-01 00:00:00";
            a.strSrcName = prefix;
        }
        const bool ok = SimControl::StoreAlarms(alarms);
        written += ok;
        refused += !ok;
    }
    watch.join();
    std::printf("%d %d %d\n", written, refused, startTries - 1);
    std::fflush(stdout);
    CServiceManager::DelInstance();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && std::string(argv[1]) == kWriter)
        return Writer(argv[2]);
    const int logins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    QTemporaryDir home;
    const QString svcHome = home.path() + QStringLiteral("/svc");
    if (!bench::StartDemoSite(svcHome))
        return 1;
    SimControl::SetPasswordCheckCacheForTest(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    // The first check of the password is cached before the writers start.
    if (svc->SessionLogin("127.0.0.1", 8000, "admin", "Admin#2026") != 0)
        return 1;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < 2; ++i) {
        writers.emplace_back(new QProcess);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SVCSIM_HOME"), svcHome);
        writers.back()->setProcessEnvironment(env);
        writers.back()->start(QCoreApplication::applicationFilePath(),
                              {QString::fromLatin1(kWriter), QStringLiteral("w%1").arg(i)});
        writers.back()->waitForReadyRead(60000);
        const QByteArray line = writers.back()->readLine().trimmed();
        if (line != "ready") {
            std::printf("writer %d did not start: %s\n", i, line.constData());
            for (auto& w : writers)
                w->kill(), w->waitForFinished();
            return 1;
        }
    }
    std::vector<double> ms;
    int refused = 0;
    for (int i = 0; i < logins; ++i) {
        QElapsedTimer timer;
        timer.start();
        const int rc = svc->SessionLogin("127.0.0.1", 8000, "admin", "Admin#2026");
        ms.push_back(timer.nsecsElapsed() / 1e6);
        refused += rc == 1000;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    int written = 0;
    int writerRefused = 0;
    int startsRefused = 0;
    for (auto& w : writers) {
        w->closeWriteChannel();
        w->waitForFinished(60000);
        int a = 0, b = 0, c = 0;
        if (std::sscanf(w->readAllStandardOutput().constData(), "%d %d %d", &a, &b, &c) == 3) {
            written += a;
            writerRefused += b;
            startsRefused += c;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%d logins beside two writers (%d transactions of %d alarms, %d refused; %d starts refused)\n", logins,
                written, kBatch, writerRefused, startsRefused);
    std::printf("login wait: worst %.0f ms, median %.1f ms; %d logins answered 1000\n", ms.back(), ms[ms.size() / 2],
                refused);
    return 0;
}
