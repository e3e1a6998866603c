/*
 * Works on its own copy of the list, so the caller's list may change or go while the thread runs.
 */
#include "dev_add_thread.h"

#include "client_codes.h"

DevAddThread::DevAddThread(QList<CDeviceBean>& devices, ORG_ID group, int remaining)
    : m_devices(devices), m_group(group), m_remaining(remaining)
{
}

int DevAddThread::RunTask()
{
    for (CDeviceBean& device : m_devices) {
        if (m_remaining <= 0)
            break;
        device.lId = -1;
        const int rc = Svc()->DevAddElement(device, m_group);
        m_results.emplace_back(rc == 0 ? device.lId : -1, rc);
        if (rc == 0)
            --m_remaining;
    }
    // Single failures show in the results, not here.
    return 0;
}
