#pragma once
// Timing helpers shared by the benchmark programs.

#include <QCoreApplication>
#include <QVector>
#include <algorithm>
#include <ctime>

namespace bench {

// Lets the view run its delayed layout and paint the new rows.
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// CPU time of this thread in ms: on a busy machine the wall time also counts waiting.
inline double ThreadCpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Stats {
    double median;
    double p95;
    double worst;
};

inline Stats Summarise(QVector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.at(times.size() / 2), times.at(int(times.size() * 0.95)), times.last()};
}

}  // namespace bench
