#pragma once
// Walks the status window's rows on its own thread, asks the library for each row's
// recording state and each recorder's disks, and reports changes by queued signals.

#include <QList>
#include <atomic>
#include <string>

#include "dev_status_bean.h"
#include "task_thread.h"

class RefreshStatusThread : public TaskThread
{
    Q_OBJECT

public:
    RefreshStatusThread() = default;

    // Set only while the thread is not running.
    void SetRows(const QList<CDevStatusBean>& rows) { m_rows = rows; }
    void SetStop(bool stop) { m_stop = stop; }
    bool IsRecording(const std::string& code);

signals:
    void rec_status_changed(QString code, bool recording);
    // lParam: a heap CDiskListInfo*, which the receiver deletes.
    void disk_status_changed(long lDevId, quintptr lParam);

protected:
    int RunTask() override;

private:
    QList<CDevStatusBean> m_rows;
    std::atomic<bool> m_stop{false};
};
