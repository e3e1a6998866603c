#include "task_window.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

TaskWindow::TaskWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("TaskWindow"));
    setWindowTitle(tr("Task Management"));
    resize(640, 400);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    m_pages->addWidget(new QLabel(tr("Recording Download"), m_pages));
    m_pages->addWidget(new QLabel(tr("Batch Configuration"), m_pages));
}

void TaskWindow::ShowTab(int taskType)
{
    if (taskType == TaskDownload || taskType == TaskBatchConfig)
        m_pages->setCurrentIndex(taskType - 1);
}

int TaskWindow::CurrentTab() const
{
    return m_pages->currentIndex() + 1;
}

void TaskWindow::StopAllDownloads()
{
    if (!m_unfinished)
        return;
    m_unfinished = false;
    emit update_status();
}

void TaskWindow::SetUnfinishedForTest(bool unfinished)
{
    m_unfinished = unfinished;
    emit update_status();
}
