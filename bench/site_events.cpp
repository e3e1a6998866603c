// Changes of one program told to another on the same data folder through the store's
// journal: a view modified n times (10,000 by default) here, the other program counting
// the view events its observers are told; how long after the last change the last is
// told, the other program's CPU per minute while idle before and after the changes, and
// the journal's rows and the store's size.
// Run: build/bin/bench/bench_site_events [changes] [idle seconds]

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

#include "control/sim_control.h"
#include "demo_site.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// <count>: logs in, prints "ready", and "told <ms since the epoch>" once count view events
// came; ends when its input ends.
const char* const kListener = "--listener";

class ViewEvents : public IObserver<CEventBean>
{
public:
    explicit ViewEvents(int expected) : m_expected(expected) {}
    void Update(CEventBean&) override
    {
        if (++m_count == m_expected) {
            std::printf("told %lld\n", QDateTime::currentMSecsSinceEpoch());
            std::fflush(stdout);
        }
    }

private:
    const int m_expected;
    std::atomic<int> m_count{0};
};

int Listener(int expected)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SessionLogin("127.0.0.1", 8000, "admin", "Admin#2026") != 0)
        return 1;
    ViewEvents events(expected);
    svc->AttachServiceEvent(&events, SvcEvent::Views::kGroup);
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    svc->DetachServiceEvent(&events, SvcEvent::Views::kGroup);
    svc->SessionLogout();
    CServiceManager::DelInstance();
    return 0;
}

// CPU of a process's threads in ms, from the scheduler's nanosecond counts.
double ProcessCpuMs(qint64 pid)
{
    double ns = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task) + QStringLiteral("/schedstat"));
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

// The listener's CPU per minute over seconds of idling.
double IdleCpuPerMinute(qint64 pid, int seconds)
{
    const double before = ProcessCpuMs(pid);
    QThread::sleep(static_cast<unsigned long>(seconds));
    return (ProcessCpuMs(pid) - before) * 60.0 / seconds;
}

// The journal's rows, read through a connection of this program's own.
qint64 JournalRows()
{
    qint64 rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(SimControl::StorePath());
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("SELECT COUNT(*) FROM site_events")) && q.next())
            rows = q.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return rows;
}

qint64 StoreBytes()
{
    const QString store = SimControl::StorePath();
    return QFileInfo(store).size() + QFileInfo(store + QStringLiteral("-wal")).size();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && std::string(argv[1]) == kListener)
        return Listener(std::atoi(argv[2]));
    const int changes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int idleSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    QTemporaryDir home;
    const QString svcHome = home.path() + QStringLiteral("/svc");
    if (!bench::StartDemoSite(svcHome))
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    CViewBean view;
    view.strName = "Changed";
    if (svc->ViewAddElement(view) != 0)
        return 1;
    QProcess listener;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SVCSIM_HOME"), svcHome);
    listener.setProcessEnvironment(env);
    listener.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kListener), QString::number(changes)});
    if (!listener.waitForReadyRead(60000) || listener.readLine().trimmed() != "ready") {
        std::printf("the listener did not start\n");
        return 1;
    }
    const qint64 bytesBefore = StoreBytes();
    const double idleBefore = IdleCpuPerMinute(listener.processId(), idleSeconds);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < changes; ++i) {
        view.strName = "Changed " + std::to_string(i);
        if (svc->ViewModifyElement(view) != 0) {
            std::printf("change %d failed\n", i);
            return 1;
        }
    }
    const qint64 last = QDateTime::currentMSecsSinceEpoch();
    const qint64 changing = timer.elapsed();
    qint64 told = -1;
    while (told < 0 && listener.waitForReadyRead(60000)) {
        while (listener.canReadLine()) {
            const QByteArray line = listener.readLine().trimmed();
            if (line.startsWith("told "))
                told = line.mid(5).toLongLong();
        }
    }
    const double idleAfter = IdleCpuPerMinute(listener.processId(), idleSeconds);
    const qint64 rows = JournalRows();
    const qint64 bytesAfter = StoreBytes();
    listener.closeWriteChannel();
    listener.waitForFinished(60000);
    if (told < 0) {
        std::printf("the listener was not told all %d changes\n", changes);
        return 1;
    }
    std::printf("%d changes in %lld ms on %d cores\n", changes, changing, QThread::idealThreadCount());
    std::printf("told all %d changes, the last %lld ms after it was made\n", changes, told - last);
    std::printf("idle listener CPU: %.1f ms per minute before, %.1f ms after\n", idleBefore, idleAfter);
    std::printf("journal %lld rows after; store %lld KB before, %lld KB after\n", rows, bytesBefore / 1024,
                bytesAfter / 1024);
    return 0;
}
