#include "scheduler_turns.h"

#include <QFile>
#include <cerrno>
#include <cstdint>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The kernel's struct sched_attr (first version, 48 bytes); glibc declares no wrapper.
struct SchedAttr {
    uint32_t size;
    uint32_t policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtime;  // for the normal policies, the turn in nanoseconds
    uint64_t deadline;
    uint64_t period;
};

}  // namespace

bool SchedulerTurns::ShortenForThisThread(int microseconds)
{
    SchedAttr attr {};
    attr.size = sizeof attr;
    // The policy and nice value stay as they are: only the turn changes. The turn is a
    // normal thread's; a real-time thread reads the field otherwise.
    const int policy = sched_getscheduler(0);
    if (policy != SCHED_OTHER && policy != SCHED_BATCH)
        return false;
    attr.policy = uint32_t(policy);
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, 0);
    if (errno != 0)
        return false;
    attr.nice = nice;
    attr.runtime = uint64_t(microseconds) * 1000u;
    return syscall(SYS_sched_setattr, 0, &attr, 0) == 0;
}

int SchedulerTurns::CurrentMicroseconds()
{
    QFile sched(QStringLiteral("/proc/thread-self/sched"));
    if (!sched.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : sched.readAll().split('\n')) {
        if (!line.startsWith("se.slice"))
            continue;
        bool ok = false;
        const qlonglong ns = line.mid(line.indexOf(':') + 1).trimmed().toLongLong(&ok);
        return ok ? int(ns / 1000) : -1;
    }
    return -1;
}
