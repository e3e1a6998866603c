#pragma once
// Timing helpers shared by the benchmark programs.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QVector>
#include <algorithm>
#include <ctime>
#include <functional>

namespace bench {

// Lets the view run its delayed layout and paint the new rows.
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Runs the event loop until done() holds, looking every millisecond, at most timeoutMs;
// whether it held. Unlike QTest::qWaitFor, which sleeps 10 ms between its turns, it adds
// no turn of its own to a measured event loop (bench::Wait is its timed twin).
inline bool RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    poll.start(1);
    loop.exec();
    return done();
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

// Types each word into edit and erases it again, rounds times, one key at a time; the
// wall and CPU time of each key until settled go to times and cpuTimes. afterKey, when
// set, runs after each key.
inline void TypeAndErase(QLineEdit* edit, const QStringList& words, int rounds, QVector<double>& times,
                         QVector<double>& cpuTimes, const std::function<void()>& afterKey = {})
{
    for (int round = 0; round < rounds; ++round) {
        for (const QString& word : words) {
            const QString keys = word + QString(word.size(), QChar('\b'));
            for (QChar key : keys) {
                QElapsedTimer t;
                t.start();
                const double cpu0 = ThreadCpuMs();
                if (key == QChar('\b'))
                    QTest::keyClick(edit, Qt::Key_Backspace);
                else
                    QTest::keyClick(edit, key.toLatin1());
                Settle();
                times.append(t.nsecsElapsed() / 1e6);
                cpuTimes.append(ThreadCpuMs() - cpu0);
                if (afterKey)
                    afterKey();
            }
        }
    }
}

}  // namespace bench
