#pragma once
// Adds encoding devices one by one on its own thread, into a group (-1 none), until
// `remaining` of them were added; a failed add uses up no place.

#include <QList>
#include <list>

#include "svc_devices.h"
#include "svc_session.h"
#include "task_thread.h"

class DevAddThread : public TaskThread
{
public:
    DevAddThread(QList<CDeviceBean>& devices, ORG_ID group, int remaining);

    // One result per record tried, in list order (the record's new id when added,
    // else -1); read after the thread has finished.
    const std::list<CBatchTaskResult>& GetResults() const { return m_results; }

protected:
    int RunTask() override;

private:
    QList<CDeviceBean> m_devices;
    ORG_ID m_group;
    int m_remaining;
    std::list<CBatchTaskResult> m_results;
};
