#pragma once
// Switches the server's disk mode; the server restarts after it. No part of the client
// starts it yet: the main window only answers its end.

#include "task_thread.h"

class SetNewDiskModeThread : public TaskThread
{
    Q_OBJECT
public:
    explicit SetNewDiskModeThread(int result = 0) : m_result(result) {}

protected:
    int RunTask() override { return m_result; }

private:
    int m_result;
};
