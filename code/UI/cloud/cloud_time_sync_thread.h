#pragma once
// Synchronises the clocks of a list of cloud devices, one after another, on its own
// thread. The owning page sets the list while the thread is not running, starts it, and
// on destruction stops it (the device in progress finishes) and waits for it. The run
// counts the library's answers.

#include <QList>
#include <QMutex>
#include <QThread>
#include <atomic>
#include <list>

#include "svc_session.h"
#include "svc_types.h"

class CloudTimeSyncThread : public QThread
{
    Q_OBJECT
public:
    explicit CloudTimeSyncThread(QObject* parent = nullptr);

    void run() override;
    // Replaces the devices of the next run.
    virtual void SetDeviceList(const QList<DEV_ID>& devices);
    // No further device is handled; never cleared.
    virtual void Stop();
    // One result per device synchronised in the last run; read after it has finished.
    const std::list<CBatchTaskResult>& GetResults() const { return m_results; }

private:
    QMutex m_mutex;
    QList<DEV_ID> m_devices;
    std::atomic<bool> m_stop{false};
    std::list<CBatchTaskResult> m_results;
};
