#pragma once
// The modal "Download Recording" dialog of the playback page. Built on the caller's stack
// with what the page's last search found, the selected pane's range and the page's
// search type, and run with exec(). For now it keeps what it was given and offers Cancel.

#include <QMap>
#include <map>

#include "dialog_ex.h"
#include "svc_player.h"

class RecordDownload : public DialogEx
{
    Q_OBJECT
public:
    RecordDownload(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& records, const CRecordBean& range,
                   const std::map<CHN_ID, RECORDTAG_LIST>& tags, const std::map<CHN_ID, RECORDLOCK_LIST>& locks,
                   int searchType, QWidget* parent);
    ~RecordDownload() override;

    const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& GetRecords() const { return m_records; }
    const std::map<CHN_ID, RECORDTAG_LIST>& GetTags() const { return m_tags; }
    const std::map<CHN_ID, RECORDLOCK_LIST>& GetLocks() const { return m_locks; }
    CHN_ID GetRangeChannel() const { return m_lRangeChn; }
    int GetRangeBegin() const { return m_nRangeBegin; }
    int GetRangeEnd() const { return m_nRangeEnd; }
    int GetRangeRecordType() const { return m_nRangeType; }
    int GetSearchType() const { return m_nSearchType; }

private slots:
    void on_btnCancel_clicked();

private:
    CHN_ID m_lRangeChn;
    int m_nRangeType;
    int m_nSearchType;
    int m_nRangeBegin;
    int m_nRangeEnd;
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> m_records;
    std::map<CHN_ID, RECORDTAG_LIST> m_tags;
    std::map<CHN_ID, RECORDLOCK_LIST> m_locks;
};
