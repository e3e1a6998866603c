#pragma once
// Short turns on a core for the GUI thread. Among threads of one priority the kernel runs
// first a woken thread whose turn is short, where one that has used a longer turn waits:
// the GUI thread, woken by input or a timer, waits for a core about one short turn while
// players keep every core busy. Threads inherit the turn of the thread that makes them.
// The program asks once its X event reader runs: that reader wakes the GUI thread for
// every event, and with a short turn of its own would take the core from it each time.
class SchedulerTurns
{
public:
    static constexpr int kTurnMicroseconds = 300;

    // Asks for turns of the given length for this thread and those it makes from now on.
    // Whether the kernel took the request; a kernel without turns of a chosen length
    // (before Linux 6.12) takes it and keeps its own.
    static bool ShortenForThisThread(int microseconds = kTurnMicroseconds);
    // This thread's turn as the kernel reports it; -1 where it reports none.
    static int CurrentMicroseconds();
};
