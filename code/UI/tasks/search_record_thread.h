#pragma once
// Searches the recordings of several channels, one after the other, off the GUI thread.
// The owner reads IsFound() and GetRecords() only after the thread has finished.

#include <QList>
#include <map>

#include "svc_player.h"
#include "task_thread.h"

class SearchRecordThread : public TaskThread
{
    Q_OBJECT
public:
    // One request per channel: channel, source and span; every search asks for type 18.
    explicit SearchRecordThread(const QList<CRecordBean>& requests);
    ~SearchRecordThread() override;

    bool IsFound() const { return m_bFound; }
    const std::map<CHN_ID, RECORD_LIST>& GetRecords() const { return m_records; }

protected:
    int RunTask() override;

private:
    QList<CRecordBean> m_requests;
    bool m_bFound = false;
    std::map<CHN_ID, RECORD_LIST> m_records; // first non-empty list per channel
};
