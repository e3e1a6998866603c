#pragma once
// Sends queued alarm letters through the library, one at a time and at most one a
// second, in the order they were queued.

#include <QList>
#include <QMutex>
#include <QThread>
#include <atomic>

#include "svc_alarm.h"

class SendEmailThread : public QThread
{
    Q_OBJECT
public:
    SendEmailThread();

    // GUI thread: queues a copy of the letter.
    virtual void AddLetter(CEmailLetter& letter);
    // The loop ends at its next check; queued letters are dropped.
    void Stop();
    int Pending();

    // Stops the thread and waits up to waitMs for it. A thread still running then
    // (inside SendMail) is left to delete itself when it finishes. Returns whether
    // it ended within the wait.
    static bool Release(SendEmailThread* thread, int waitMs);

protected:
    void run() override;

private:
    // Sleeps ms, waking early when stopped.
    void Pause(int ms);

    QList<CEmailLetter> m_letters;
    QMutex m_mutex;
    std::atomic<int> m_stop{0};
};
