// Short scheduler turns: the kernel takes them for the asking thread, the threads it
// makes afterwards inherit them, and the policy and nice value stay as they were.
#include <QSysInfo>
#include <QtTest>
#include <sched.h>
#include <sys/resource.h>
#include <thread>

#include "scheduler_turns.h"
#include "test_main.h"

namespace tst_scheduler_turns {

class TstSchedulerTurns : public QObject
{
    Q_OBJECT
private slots:
    void takenAndInherited();
};

// Turns of a chosen length for normal threads came with Linux 6.12.
static bool KernelHasChosenTurns()
{
    const QStringList parts = QSysInfo::kernelVersion().split('.');
    const int major = parts.value(0).toInt();
    const int minor = parts.value(1).toInt();
    return major > 6 || (major == 6 && minor >= 12);
}

void TstSchedulerTurns::takenAndInherited()
{
    const int policy = sched_getscheduler(0);
    const int nice = getpriority(PRIO_PROCESS, 0);
    QVERIFY(SchedulerTurns::ShortenForThisThread(300));
    QCOMPARE(sched_getscheduler(0), policy);
    QCOMPARE(getpriority(PRIO_PROCESS, 0), nice);
    if (!KernelHasChosenTurns() || SchedulerTurns::CurrentMicroseconds() < 0)
        QSKIP("this kernel keeps turns of its own length");
    QCOMPARE(SchedulerTurns::CurrentMicroseconds(), 300);
    int made = -1;
    std::thread([&made] { made = SchedulerTurns::CurrentMicroseconds(); }).join();
    QCOMPARE(made, 300);
    QVERIFY(SchedulerTurns::ShortenForThisThread(1000));
    QCOMPARE(SchedulerTurns::CurrentMicroseconds(), 1000);
}

HALVERN_TEST_GUILESS_MAIN(TstSchedulerTurns)
#include "tst_scheduler_turns.moc"
} // namespace tst_scheduler_turns
