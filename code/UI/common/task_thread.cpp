/*
 * Stores RunTask's value on the new thread, before finished is emitted.
 */
#include "task_thread.h"

void TaskThread::run()
{
    m_nResult = RunTask();
}
