#pragma once
// The GUI thread's event-loop latency for the benchmark programs: a 2 ms precise timer
// samples the loop, each tick's lateness (the gap to the previous tick less the
// interval) being one sample in ms.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <vector>

namespace bench {

// Runs the event loop for ms.
inline void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The most of the times (ms) that fall within one second.
inline int MostPerSecond(const std::vector<qint64>& times)
{
    std::map<qint64, int> perSecond;
    int most = 0;
    for (qint64 t : times)
        most = std::max(most, ++perSecond[t / 1000]);
    return most;
}

inline double Percentile(const std::vector<double>& sorted, double p)
{
    return sorted.at(std::min(sorted.size() - 1, size_t(p * double(sorted.size()))));
}

class LoopLatency
{
public:
    LoopLatency()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_wall.nsecsElapsed();
            const double cpu = ThreadCpuMs();
            const double waited = CoreWaitMs();
            if (m_last >= 0) {
                const double late = std::max(0.0, (now - m_last) / 1e6 - kIntervalMs);
                m_lateness.push_back(late);
                if (late > m_worst) {
                    m_worst = late;
                    m_worstCpuMs = cpu - m_lastCpu;
                    m_worstWaitMs = waited - m_lastWait;
                }
                m_mostCpuMs = std::max(m_mostCpuMs, cpu - m_lastCpu);
            }
            m_last = now;
            m_lastCpu = cpu;
            m_lastWait = waited;
        });
    }
    ~LoopLatency()
    {
        if (m_schedstat >= 0)
            ::close(m_schedstat);
    }
    LoopLatency(const LoopLatency&) = delete;
    LoopLatency& operator=(const LoopLatency&) = delete;
    void Start()
    {
        m_wall.start();
        m_tick.start(kIntervalMs);
    }
    // Stops sampling; the samples, sorted.
    const std::vector<double>& Stop()
    {
        m_tick.stop();
        std::sort(m_lateness.begin(), m_lateness.end());
        return m_lateness;
    }
    // ms since Start.
    qint64 Elapsed() const { return m_wall.elapsed(); }
    // The CPU time the GUI thread spent in the longest gap: far below the gap, the thread
    // waited for a core or for another process.
    double WorstGapCpuMs() const { return m_worstCpuMs; }
    // The most CPU time the GUI thread spent between two samples: its longest work
    // without a turn of the loop, whatever the machine's other load.
    double MostGapCpuMs() const { return m_mostCpuMs; }
    // The time the GUI thread was ready to run in the longest gap but waited for a core
    // (the kernel's scheduler statistics; -1 where it keeps none). The rest of the gap
    // less its CPU time it waited on something else: the X server, a lock.
    double WorstGapCoreWaitMs() const { return m_worstWaitMs; }

private:
    static double ThreadCpuMs()
    {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
    }

    // This thread's run-queue time, from the second field of its schedstat. Read whole at
    // offset 0 each time: the kernel writes the figures afresh for such a read, where a
    // buffered stream would hand back its first copy.
    double CoreWaitMs()
    {
        if (m_schedstat < 0)
            m_schedstat = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
        char text[128];
        const ssize_t size = m_schedstat < 0 ? -1 : ::pread(m_schedstat, text, sizeof text - 1, 0);
        unsigned long long run = 0, wait = 0;
        if (size <= 0)
            return -1;
        text[size] = 0;
        if (std::sscanf(text, "%llu %llu", &run, &wait) != 2)
            return -1;
        return wait / 1e6;
    }

    static constexpr int kIntervalMs = 2;
    int m_schedstat = -1;
    QTimer m_tick;
    QElapsedTimer m_wall;
    qint64 m_last = -1;
    std::vector<double> m_lateness;
    double m_lastCpu = 0;
    double m_worst = -1;
    double m_worstCpuMs = 0;
    double m_mostCpuMs = 0;
    double m_lastWait = 0;
    double m_worstWaitMs = -1;
};

} // namespace bench
