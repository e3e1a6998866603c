#pragma once
// The modal "Download Recording" dialog of the playback page. Built on the caller's stack
// with what the page's last search found, the selected pane's range and the page's
// search type, and run with exec(). Lists what can be downloaded by file, by time, by
// tag and by lock, and asks the library to download every ticked row of the page shown.

#include <QMap>
#include <QTableWidgetItem>
#include <map>

#include "dialog_ex.h"
#include "svc_player.h"
#include "svc_settings.h"

class QButtonGroup;
class CustomTableWdt;

namespace Ui {
class RecordDownload;
}

// Item of every non-widget cell of the download tables: its text and one value.
class ByFileItem : public QTableWidgetItem
{
public:
    ByFileItem(const QString& text, qint64 value) : QTableWidgetItem(text), m_value(value) { }
    qint64 Value() const { return m_value; }

private:
    qint64 m_value;
};

class RecordDownload : public DialogEx
{
    Q_OBJECT
public:
    RecordDownload(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& records, const CRecordBean& range,
        const std::map<CHN_ID, RECORDTAG_LIST>& tags, const std::map<CHN_ID, RECORDLOCK_LIST>& locks, int searchType,
        QWidget* parent);
    ~RecordDownload() override;

    const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& GetRecords() const { return m_records; }
    const std::map<CHN_ID, RECORDTAG_LIST>& GetTags() const { return m_tags; }
    const std::map<CHN_ID, RECORDLOCK_LIST>& GetLocks() const { return m_locks; }
    CHN_ID GetRangeChannel() const { return m_lRangeChn; }
    int GetRangeBegin() const { return m_nRangeBegin; }
    int GetRangeEnd() const { return m_nRangeEnd; }
    int GetRangeRecordType() const { return m_nRangeType; }
    int GetSearchType() const { return m_nSearchType; }

    // Search types that choose the pages.
    enum { kSearchNormal = 0, kSearchTag = 100, kSearchLock = 200, kSearchEvent = 1000, kSearchVca = 3000 };

private slots:
    void on_btnCancel_clicked();
    void OnDownBtnClicked();
    void OnAddTimeRow();
    void OnBtnTimeloadItemDel();
    void OnChangeType();

private:
    void InitPages();
    void InitFileTable();
    void FillFileTable();
    void AddFileRow(const QString& channelName, const CRecordBean& record);
    void InitTimeTable();
    void AddTimeRow(int begin, int end);
    void InitTagTable();
    void FillTagTable();
    void AddTagRow(const QString& channelName, const CPlaybackTagInfo& tag);
    void InitLockTable();
    void FillLockTable();
    void AddLockRow(const QString& channelName, const CPlaybackLockInfo& lock);
    QString GetChannelName(CHN_ID chn) const;

    // Each requests the ticked rows of its page; started is set by every request that
    // the library accepted.
    void DownloadByFile(int speed, bool& started);
    void DownloadByTime(int speed, bool& started);
    void DownloadByTag(int speed, bool& started);
    void DownloadByLock(int speed, bool& started);
    // One request; a refusal shows its text.
    void Request(CHN_ID chn, int source, int type, int begin, int end, int speed, bool& started);

    void LoadDownloadSpeed();
    int GetDownloadSpeed() const;
    void SaveDownloadSpeed(int speed);

    Ui::RecordDownload* ui;
    QButtonGroup* m_tabs;
    CRecordParam m_recordParam;
    CHN_ID m_lRangeChn;
    int m_nRangeType;
    int m_nSearchType;
    int m_nRangeBegin;
    int m_nRangeEnd;
    bool m_bRequested = false; // a request was made during the current press
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> m_records;
    std::map<CHN_ID, RECORDTAG_LIST> m_tags;
    std::map<CHN_ID, RECORDLOCK_LIST> m_locks;
};
