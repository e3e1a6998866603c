#pragma once
// Puts the status bar's task window into a downloading or an idle state through a
// download report of the stand-in, as the library would.
#include <QSignalSpy>
#include <QTest>

#include "control/sim_control.h"
#include "task_window.h"
#include "test_site.h"

// Reports download task 1 waiting (unfinished) or finished; true once the window handled
// the report and answers as asked.
inline bool ReportDownload(TaskWindow* tasks, bool unfinished)
{
    QSignalSpy handled(tasks, &TaskWindow::update_status);
    CDownloadTaskBean task;
    task.uTaskId = 1;
    task.nTaskId = 1;
    task.nState = unfinished ? DOWNLOAD_STATE_WAITING : DOWNLOAD_STATE_FINISHED;
    SimControl::RaiseDownloadReport(task);
    return QTest::qWaitFor([&handled] { return !handled.isEmpty(); }, kServiceWaitMs)
        && tasks->HasUnfinishedDownload() == unfinished;
}
