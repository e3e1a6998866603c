/*
 * Calls DevSyncTime for one device after another and stores each answer with its device id.
 */
#include "cloud_time_sync_thread.h"

#include "svc_manager.h"

CloudTimeSyncThread::CloudTimeSyncThread(QObject* parent) : QThread(parent) { }

void CloudTimeSyncThread::run()
{
    QList<DEV_ID> devices;
    {
        // Copying under the lock frees it before the device calls begin.
        QMutexLocker lock(&m_mutex);
        devices = m_devices;
    }
    m_results.clear();
    for (DEV_ID device : devices) {
        // Once stopped, a later run ends here with no results.
        if (m_stop.load())
            break;
        m_results.emplace_back(device, CServiceManager::GetInstance()->DevSyncTime(device));
    }
}

void CloudTimeSyncThread::SetDeviceList(const QList<DEV_ID>& devices)
{
    QMutexLocker lock(&m_mutex);
    m_devices = devices;
}

void CloudTimeSyncThread::Stop()
{
    m_stop.store(true);
}
