#pragma once
// Synchronises the clocks of a list of cloud devices, one after another, on its own
// thread. The owning page sets the list while the thread is not running, starts it, and
// on destruction stops it (the device in progress finishes) and waits for it.

#include <QList>
#include <QMutex>
#include <QThread>
#include <atomic>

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

private:
    QMutex m_mutex;
    QList<DEV_ID> m_devices;
    std::atomic<bool> m_stop{false};
};
