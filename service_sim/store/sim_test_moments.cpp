/*
 * Holds at most one armed action, tied to one moment; a later Set replaces it. Pass, called where
 * a write reaches a moment, disarms the action before running it, so it runs once per Set.
 */
#include "sim_test_moments.h"

#include <QMutex>
#include <atomic>

namespace {

QMutex g_momentMutex;
std::atomic<int> g_moment{-1};
std::function<void()> g_momentAction;  // guarded by g_momentMutex

// The moments tests name.
const struct {
    SimStoreMoment moment;
    const char* name;
} kMoments[] = {
    {SimStoreMoment::TurnCame, "turn-came"},
    {SimStoreMoment::TurnAsked, "turn-asked"},
    {SimStoreMoment::BeforeLock, "lock"},
    {SimStoreMoment::BeforeSchemaStep, "schema"},
    {SimStoreMoment::BeforeSeeding, "seed"},
    {SimStoreMoment::TurnArmed, "armed"},
    {SimStoreMoment::BeforeKeyWrite, "key"},
};

}  // namespace

namespace SimTestMoments {

void Set(SimStoreMoment moment, const std::function<void()>& action)
{
    QMutexLocker lock(&g_momentMutex);
    g_momentAction = action;
    g_moment = action ? int(moment) : -1;
}

void Pass(SimStoreMoment moment)
{
    // Looked at first without the mutex, so a pass with nothing armed for it takes no lock; the
    // second look settles races.
    if (g_moment.load() != int(moment))
        return;
    std::function<void()> action;
    {
        QMutexLocker lock(&g_momentMutex);
        if (g_moment.load() != int(moment))
            return;
        g_moment = -1;
        action.swap(g_momentAction);
    }
    // Run with the mutex released, so the action may itself call Set or Pass.
    action();
}

bool Named(const QString& name, SimStoreMoment* moment)
{
    for (const auto& entry : kMoments) {
        if (name == QLatin1String(entry.name)) {
            *moment = entry.moment;
            return true;
        }
    }
    return false;
}

}  // namespace SimTestMoments
