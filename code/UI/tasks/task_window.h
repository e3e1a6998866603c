#pragma once
// The "Task Management" window: recording downloads and batch configuration tasks.
// For now it holds its two pages and the unfinished-download state only.

#include <QWidget>

class QStackedWidget;

class TaskWindow : public QWidget
{
    Q_OBJECT
public:
    enum TaskType { TaskDownload = 1, TaskBatchConfig = 2 };

    explicit TaskWindow(QWidget* parent = nullptr);

    // 1 selects "Recording Download", 2 "Batch Configuration"; other values change nothing.
    void ShowTab(int taskType);
    // The task type of the page shown.
    int CurrentTab() const;
    // True while a download task is downloading or waiting.
    bool HasUnfinishedDownload() const { return m_unfinished; }
    // Stops every download that is downloading or waiting.
    void StopAllDownloads();
    // Test hook: marks downloads as unfinished (or not) and reports the change.
    void SetUnfinishedForTest(bool unfinished);

signals:
    void update_status();

private:
    QStackedWidget* m_pages;
    bool m_unfinished = false;
};
