#pragma once
// Deletes devices in one library call on its own thread.

#include <QList>

#include "task_thread.h"

class DevDeleteThread : public TaskThread
{
public:
    explicit DevDeleteThread(QList<long long>& ids);

    // The library's answer; read after the thread has finished.
    int GetCallResult() const { return m_callResult; }

protected:
    int RunTask() override;

private:
    QList<long long> m_ids;
    int m_callResult = 0;
};
