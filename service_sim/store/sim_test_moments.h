#pragma once
// The moments of a write that tests may act at: the store and the writers' queue pass
// them, and an action a test set for one runs once, on the thread that reached it.

#include <QString>
#include <functional>

// TurnAsked: before a writer waits for its turn; TurnCame: its turn came; BeforeLock:
// with its turn, before it asks SQLite for the lock; TurnArmed: the timer of its wait for a
// turn set, before the wait blocks; BeforeKeyWrite: the install's key found missing, the
// new one not yet put in place.
enum class SimStoreMoment {
    TurnCame, TurnAsked, BeforeLock, BeforeSchemaStep, BeforeSeeding, TurnArmed,
    BeforeKeyWrite,
    Count
};

namespace SimTestMoments {

// Runs action (once) when a write of this process reaches the moment; none: clears it.
void Set(SimStoreMoment moment, const std::function<void()>& action);
// Where a write reaches the moment.
void Pass(SimStoreMoment moment);
// The moment a test names ("turn-came", "turn-asked", "lock", "schema", "seed", "armed",
// "key"); false when there is none of that name.
bool Named(const QString& name, SimStoreMoment* moment);

}  // namespace SimTestMoments
