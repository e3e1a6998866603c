#pragma once
// Base of the threads that run one blocking library operation for a window.
//
// The owner builds a subclass with `new`, fills its inputs and hands it to its own
// StartTask (WaitTaskWidget, WaitTaskDialog), which owns it from then on. RunTask runs
// on the new thread and must touch no widget; the owner reads the outputs in its
// OnTaskFinished(int,TaskThread*), on the GUI thread, after the thread has finished.

#include <QThread>

class TaskThread : public QThread
{
    Q_OBJECT
public:
    TaskThread() : QThread(nullptr) { }

    // What RunTask returned; 0 until the thread has run.
    int GetResult() const { return m_nResult; }

protected:
    void run() override;
    // The task body, run on the new thread; its value is handed to the owner.
    virtual int RunTask() = 0;

private:
    int m_nResult = 0;
};
