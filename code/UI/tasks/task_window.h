#pragma once
// The "Task Management" window: follows the library's download tasks and
// recording-schedule batches (event group 15, type 69) on two pages. It starts no task;
// its rows change only through the library's reports. Made hidden by the status bar and
// kept for its life; closing only hides it. Its tasks are those of the user logged in:
// another user's stay aside (and follow their reports silently) until he logs in again.
// GUI thread, except Update.

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <list>

#include "dialog_ex.h"
#include "download_task_row.h"
#include "svc_observer.h"

class DownloadInfoModel;
class QButtonGroup;
class QModelIndex;
class QTimer;
class TaskTreeModel;

namespace Ui {
class TaskWindow;
}

class TaskWindow : public DialogEx, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum TaskType { TaskDownload = 1, TaskBatchConfig = 2 };

    explicit TaskWindow(QWidget* parent = nullptr);
    ~TaskWindow() override;

    // Library thread: copies a task report and queues it to the window.
    using IObserver<CEventBean>::Update;
    void Update(CEventBean* event) override;

    // 1 shows the download page, 2 the batch page; other values change nothing. Does
    // not show the window.
    void ShowTab(int taskType);
    // The task type of the page shown.
    int CurrentTab() const;
    // True while a download row is downloading or waiting.
    bool HasUnfinishedDownload() const;
    // Stops every downloading and waiting task; the rows change with the reports.
    void StopAllDownloads();
    // Opens a file or folder with the system's application; "Failed to open." otherwise.
    void OpenLocalPath(const QString& path);
    // The user logged in now (address and name); another user's tasks and their waiting
    // notices go aside, the same user's stay.
    void SetUser(const QString& user);
    // Test hook: the time reports that end downloads together are gathered into one notice.
    void SetGatherMsForTest(int ms);

    Ui::TaskWindow* Form() const { return ui; }
    const DownloadRowList& Rows() const { return m_rows; }
    DownloadInfoModel* DownloadModel() const { return m_downloadModel; }
    TaskTreeModel* BatchModel() const { return m_batchModel; }

signals:
    void report_event(CEventBean* event);
    void check_event();
    // After every handled report.
    void update_status();

public slots:
    void onEventReport(CEventBean* event);
    void on_pushButton_CleanFinishedTask_clicked();
    void on_tableView_RecDownload_entered(const QModelIndex& index);
    void OnMouseLeaveView();
    void OnBtnOpeartor(int row, int column);
    void OnBtnOpenFolderAndDel(int row, int column);
    void on_pushButtonStopAll_clicked();
    void on_pushButtonClose_clicked();
    void OnShowConfigTab();
    void OnShowDownloadTab();
    void OnSelectAll();

private:
    void OnDownloadReport(const CDownloadTaskBean& task);
    void AddBatchTask(int taskId, const std::list<long long>& ids);
    void UpdateBatchItem(int taskId, long long id, int result);
    // Clears the task in the library and takes its row out of the list.
    void RemoveRow(int row);
    // The folder and file of a row joined, in the library's path form.
    static QString FullPath(const CDownloadTaskRow& row);
    // Reveals path in the file browser when it is a file; false otherwise.
    static bool RevealFile(const QString& path);
    static void FreeEventCopy(CEventBean* event);
    // A stop the library made (session, account or right): gathered with the others of its
    // reason into one notice.
    void GatherStop(const QString& name, int reason);
    void ShowGatheredStops();
    // The report applied to a row of a user who is not logged in; false when none holds it.
    bool UpdateSetAside(const CDownloadTaskBean& task);
    bool UpdateSetAsideBatch(int taskId, long long id, int result, const QString& status);

    Ui::TaskWindow* ui;
    DownloadRowList m_rows;
    DownloadInfoModel* m_downloadModel = nullptr;
    TaskTreeModel* m_batchModel = nullptr;
    QButtonGroup* m_pageButtons = nullptr;
    // Copies queued to onEventReport; freed here when the window dies first.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;
    // The user whose tasks are shown, and the tasks of the others.
    struct UserTasks {
        DownloadRowList rows;
        TaskTreeModel* batch = nullptr;
    };
    QString m_user;
    QHash<QString, UserTasks> m_setAside;
    // Names of the downloads the library stopped, by reason, until the gather ends.
    QMap<int, QStringList> m_stops;
    QTimer* m_gather = nullptr;
};
