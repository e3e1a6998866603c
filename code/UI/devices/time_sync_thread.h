#pragma once
// Synchronises the clocks of a list of devices with this computer, one after the
// other, on its own thread. Stop ends a run before its next device; nothing clears
// the stop again. The run counts the library's answers.

#include <QList>
#include <QThread>
#include <atomic>
#include <list>

#include "svc_session.h"

class TimeSyncThread : public QThread
{
    Q_OBJECT
public:
    TimeSyncThread();

    // Only while the thread is not running.
    virtual void SetDevList(const QList<long long>& ids);
    virtual void Stop();

    // One result per device synchronised in the last run; read after it has finished.
    const std::list<CBatchTaskResult>& GetResults() const { return m_results; }

protected:
    void run() override;

private:
    QList<long long> m_ids;
    std::atomic<bool> m_stop{false};
    std::list<CBatchTaskResult> m_results;
};
