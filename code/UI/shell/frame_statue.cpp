/*
 * Runs the bar's buttons and the two windows behind them. The task and multi-download windows are
 * made hidden on first request through their getters, then toggled by a click or brought up by a
 * task notice. Status signals from the task window swap the task button for an animated label, and
 * a click on that label does the same as the button. Whenever a window is brought up,
 * hide_frame_pop is emitted.
 */
#include "frame_statue.h"

#include <QEvent>
#include <QMovie>

#include "multi_download_window.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "task_window.h"
#include "ui_frame_statue.h"

FrameStatue::FrameStatue(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FrameStatue)
{
    ui->setupUi(this);
    ui->alarmBtn->setObjectName(QStringLiteral("FrameAlarm"));
    ui->downBtn->setObjectName(QStringLiteral("FrameTask"));
    ui->multiDownBtn->setObjectName(QStringLiteral("MultiDown"));
    ui->InfoBtn->hide();

    m_movie = new QMovie(QStringLiteral(":/pic/gif/downloading.gif"));
    ui->lblDownloading->setMovie(m_movie);
    m_movie->start();
    ui->lblDownloading->hide();
    // A QLabel has no clicked signal, so its mouse presses are caught in eventFilter.
    ui->lblDownloading->installEventFilter(this);

    connect(ui->downBtn, &QPushButton::clicked, this, &FrameStatue::showDownLoadWin_slot);
    connect(ui->multiDownBtn, &QPushButton::clicked, this, &FrameStatue::showMultiDownLoadWin_slot);
    connect(PopInfo::GetInstance(), &PopInfo::show_task, this, &FrameStatue::OnShowTask);
    UpdateUser();
}

FrameStatue::~FrameStatue()
{
    // The movie has no parent and must be deleted here. The two windows are children, but deleting
    // them early is fine, as a child leaves its parent's list on destruction; null pointers are
    // ignored.
    delete m_movie;
    delete m_taskWindow;
    delete m_multiWindow;
    delete ui;
}

QPushButton* FrameStatue::AlarmButton() const { return ui->alarmBtn; }
QPushButton* FrameStatue::TaskButton() const { return ui->downBtn; }
QPushButton* FrameStatue::MultiDownloadButton() const { return ui->multiDownBtn; }
QLabel* FrameStatue::DownloadingLabel() const { return ui->lblDownloading; }
QLabel* FrameStatue::UserLabel() const { return ui->user; }

TaskWindow* FrameStatue::GetTaskWindow()
{
    if (!m_taskWindow) {
        m_taskWindow = new TaskWindow(this);
        m_taskWindow->hide();
        // Connected once, at creation, so OnUpdateDownloadStatus is not called twice per change.
        connect(m_taskWindow, &TaskWindow::update_status, this, &FrameStatue::OnUpdateDownloadStatus);
    }
    return m_taskWindow;
}

MultiDownloadWindow* FrameStatue::GetMultiDownloadWindow()
{
    if (!m_multiWindow) {
        m_multiWindow = new MultiDownloadWindow(this);
        m_multiWindow->hide();
        m_multiWindow->ConnectLoginDialog(m_login);
        // A window made after login has already happened is brought up to date at once, not by a
        // later signal.
        if (m_login && CServiceManager::GetInstance()->SessionGetLoginStatus() != 0)
            m_multiWindow->ShowFavouritesState();
    }
    return m_multiWindow;
}

void FrameStatue::SetLoginDialog(QObject* login)
{
    m_login = login;
    // If the window does not exist yet, the stored pointer is used when it is made.
    if (m_multiWindow)
        m_multiWindow->ConnectLoginDialog(login);
}

void FrameStatue::UpdateUser()
{
    CUserBean user;
    // On failure the label keeps its former text.
    if (CServiceManager::GetInstance()->SessionQueryUserInfo(user) == SVC_OK)
        ui->user->setText(QString::fromStdString(user.strName));
}

void FrameStatue::BringUp(QWidget* window)
{
    window->show();
    // Clears only the minimized bit and keeps others, so a maximized window comes back maximized.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->activateWindow();
    emit hide_frame_pop();
}

void FrameStatue::showDownLoadWin_slot()
{
    TaskWindow* tasks = GetTaskWindow();
    if (tasks->isHidden())
        BringUp(tasks);
    else
        tasks->hide();
}

void FrameStatue::showMultiDownLoadWin_slot()
{
    MultiDownloadWindow* window = GetMultiDownloadWindow();
    if (window->isHidden())
        BringUp(window);
    else
        window->hide();
}

void FrameStatue::OnShowTask(int lTaskType)
{
    TaskWindow* tasks = GetTaskWindow();
    tasks->ShowTab(lTaskType);
    BringUp(tasks);
}

void FrameStatue::OnUpdateDownloadStatus()
{
    // Tests isHidden, which reflects an explicit hide, so the swap also works while the main
    // window itself is not shown. Each branch acts only on a change, leaving either the button or
    // the label.
    const bool unfinished = m_taskWindow && m_taskWindow->HasUnfinishedDownload();
    if (unfinished && !ui->downBtn->isHidden()) {
        ui->downBtn->hide();
        ui->lblDownloading->show();
    } else if (!unfinished && !ui->lblDownloading->isHidden()) {
        ui->lblDownloading->hide();
        ui->downBtn->show();
    }
}

bool FrameStatue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lblDownloading && event->type() == QEvent::MouseButtonPress)
        showDownLoadWin_slot();
    // The press is not consumed; the label still receives it.
    return false;
}
