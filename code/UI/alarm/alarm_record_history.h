#pragma once
// The "History" tab: stored alarms found by time, source, type, status, acknowledging
// user and level, read page by page (20, 30 or 50 rows), acknowledged, opened in
// detail and exported to a CSV file. The library keeps the last count query for the
// page fetches; the page keeps that query's condition for the export.

#include <QList>
#include <QModelIndex>
#include <QWidget>
#include <functional>
#include <list>

#include "svc_alarm.h"
#include "svc_observer.h"

class ALarmHistoryModelEx;
class AlarmLevelCheck;
class AlarmRecordHistoryViewEx;
class CustomCheck;
class ProgressBarDialog;
class QFile;
class QTimer;
class RequestExport;

namespace Ui {
class AlarmRecordHistory;
}

class AlarmRecordHistory : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static constexpr int kLevels = 5;
    static constexpr int kExportChunk = 200;

    explicit AlarmRecordHistory(QWidget* parent = nullptr);
    ~AlarmRecordHistory() override;

    // After each login: filters off, table empty, acknowledging by right 31.
    void ResetPage();
    // Unchecks every filter and disables its editor (values kept); all levels on.
    void ResetFilters();
    // Searches with the filters; resetPage goes to page 1, else the page is kept
    // (brought within the new page count).
    void QueryHistory(bool resetPage);
    // Library thread: the session's rights changed; the GUI thread searches again.
    using IObserver<CEventBean>::Update;
    void Update(CEventBean& event) override;
    // The condition of the filters as they stand, count given and offset 0.
    void BuildQueryCond(int count, CAlarmQueryCond& cond);

    // The export's save dialog: (parent, caption, proposed name, filter) -> path, ""
    // when cancelled. Tests replace it; null restores QFileDialog. Stored as the widget
    // kit's save hook (FileChooser::SetSaveHook), shared by every save chooser.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetFileChooser(const FileChooser& chooser);

    Ui::AlarmRecordHistory* Form() const { return ui; }
    ALarmHistoryModelEx* Model() const { return m_model; }
    AlarmRecordHistoryViewEx* View() const;
    const QList<CAlarmBean>& Records() const { return m_records; }
    int TotalCount() const { return m_totalCount; }
    int PageCount() const { return m_pageCount; }
    CustomCheck* SelectAllCheck() const { return m_selectAll; }
    AlarmLevelCheck* LevelCheck(int level) const;
    const QList<long long>& SubTypes() const { return m_subTypes; }
    RequestExport* Export() const { return m_export; }
    ProgressBarDialog* ExportProgress() const { return m_progress; }
    bool IsExporting() const { return m_exportFile != nullptr; }

signals:
    void ResetCtrlSignal();
    void rights_changed();

public slots:
    // A list shown is searched again, its page kept: it holds only what the account may see.
    void OnRightsChanged();
    void setTimeEnableed_slot();
    void setDevName_slot();
    void setALarmType_slot();
    void setAlarmStatus_slot();
    void setConfigUser_slot();
    void setAlarmSubType_slot();
    void subTypeBtn_slot();
    void OnSelectLevelAll();
    void OnSelectLevel();
    void queryBtn_slot();
    void resetBtn_slot();
    void addDataToHistory_slot();
    void historyDetailBtn_slot();
    void historyConfirmBtn_slot();
    void exportFileBtn_slot();
    void IsExportSucceed(bool ok, const QString& path);
    void doubleClickedHistory_slot(const QModelIndex& index);
    void mouseEnterHitoryTableView(const QModelIndex& index);
    void onHistoryViewHeaderClicked(int column);
    void perPageChangedResetBtn_slot(int index);
    void setCurrentPage(const QString& text);
    void homBtnClicked();
    void prevBtnClicked();
    void nextBtnClicked();
    void lastBtnClicked();
    void refreshBtnData();
    void on_btnDivider_clicked();
    void playRecordBtn_slot() { }

private:
    void InitCtrls();
    void ShowDetails(const CAlarmBean& alarm);
    // Goes to a page: the edit's text changes (and fetches), or the same page is fetched.
    void GoToPage(int page);
    int PerPage() const;
    int PageCountOf(int total) const;
    // Ends a running export: connections, timer and file released; a failed one
    // removes its file.
    void EndExport(bool ok, const QString& path);

    Ui::AlarmRecordHistory* ui;
    QList<CAlarmBean> m_records;
    int m_totalCount = 0;
    int m_pageCount = 1;
    // A search has filled the table since the last reset.
    bool m_queried = false;
    QList<long long> m_subTypes;
    ALarmHistoryModelEx* m_model = nullptr;
    CustomCheck* m_selectAll = nullptr;
    AlarmLevelCheck* m_levelChecks[kLevels] = {};
    // The condition of the last successful count query, for the export.
    CAlarmQueryCond m_lastCond;
    RequestExport* m_export = nullptr;
    QTimer* m_exportTimer = nullptr;
    QFile* m_exportFile = nullptr;
    ProgressBarDialog* m_progress = nullptr;
};

// Fetches the records of an export chunk by chunk (one chunk per OnRequest) and
// writes them as CSV lines (UTF-8; a field with ",", a quote or a line break is
// quoted, its quotes doubled).
class RequestExport : public QObject
{
    Q_OBJECT
public:
    RequestExport() = default;

    void SetPageSize(int size) { m_chunk = size; }
    // Starts an export of total records matching cond into file (not owned).
    void Start(int total, const CAlarmQueryCond& cond, QFile* file);
    int Total() const { return m_total; }
    int Remaining() const { return m_remaining; }
    // The CSV line of a record, ending in "\n"; the header line.
    static QString CsvLine(const CAlarmBean& alarm);
    static QString CsvHeader();

signals:
    void records(std::list<CAlarmBean> alarms);
    void isSucceed(bool ok);
    void isSucceed(bool ok, const QString& path);
    void update_progress(int written);

public slots:
    void OnRequest();
    void OnExport(std::list<CAlarmBean> alarms);

private:
    // Writes text to the file and flushes; false on a write error.
    bool Write(const QString& text);

    int m_total = 0;
    int m_remaining = 0;
    int m_chunk = AlarmRecordHistory::kExportChunk;
    CAlarmQueryCond m_cond;
    QFile* m_file = nullptr;
    bool m_done = false;
    bool m_failed = false;
};
