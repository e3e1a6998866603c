// The main window's change of user, lock, exit and close, its key combination and
// its task-finished hook.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

#include "alarm_view_widget.h"
#include "auxiliary_monitor_form.h"
#include "custom_tab_widget.h"
#include "frame.h"
#include "frame_pop.h"
#include "frame_statue.h"
#include "login_dlg.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "set_new_disk_mode_thread.h"
#include "svc_manager.h"
#include "task_window.h"
#include "txt_err_code.h"
#include "ui_frame.h"

namespace {

const int kRightExit = 33;

} // namespace

// Does nothing when the window is already in the wanted state, so the pages are not restored or
// saved twice. When hiding, the state is saved before the pages close, since afterwards the open
// pages would be gone from it.
void Frame::ShowFrame(bool show)
{
    if (show) {
        if (isVisible())
            return;
        RestoreState();
        this->show();
        return;
    }
    if (!isVisible())
        return;
    hide();
    SaveState();
    CloseAllPages();
}

// Without a task window or an unfinished download it returns true and shows no question. Otherwise
// only the answer 1 lets the caller go on.
bool Frame::AskDownloads(const QString& question)
{
    TaskWindow* tasks = ui->status->HasTaskWindow() ? ui->status->GetTaskWindow() : nullptr;
    if (!tasks || !tasks->HasUnfinishedDownload())
        return true;
    return MyMessagBox::ShowMessage(1, question) == 1;
}

// Unlike AskDownloads() this asks in every case; unfinished downloads only change the wording.
bool Frame::AskQuit()
{
    TaskWindow* tasks = ui->status->HasTaskWindow() ? ui->status->GetTaskWindow() : nullptr;
    const QString question = (tasks && tasks->HasUnfinishedDownload())
        ? tr("All current recording download task(s) will stop. Continue?")
        : tr("Do you want to quit?");
    return MyMessagBox::ShowMessage(1, question) == 1;
}

void Frame::OnSwitchUser()
{
    if (!AskDownloads(tr("All current recording download task(s) will stop. Continue?")))
        return;
    m_loginDlg->ShowLoginDlg(LoginDlg::ModeSwitchUser, -1);
}

void Frame::OnSwitchCloudDev()
{
    if (!AskDownloads(tr("All current recording download task(s) will be stopped. Continue?")))
        return;
    m_loginDlg->ShowLoginDlg(LoginDlg::ModeSwitchCloudDev, -1);
}

// Locking leaves the downloads alone, so there is no question first.
void Frame::OnLockUser() { m_loginDlg->ShowLoginDlg(LoginDlg::ModeLock, -1); }

bool Frame::ExitAllowed()
{
    if (CServiceManager::GetInstance()->SessionQueryUserPermission(kRightExit) != 0)
        return true;
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("You do not have permission for this operation.")));
    return false;
}

// The order matters: the windows disappear first, the state is saved while the pages are still
// open, and then they close. exit() only tells the event loop to end and returns, so closeEvent()
// still gets to accept its event.
void Frame::QuitWithoutQuestion()
{
    HideAllWindows();
    SaveState();
    CloseAllPages();
    QCoreApplication::exit(0);
}

void Frame::OnExit()
{
    // The right is checked first, so a user without it sees the notice and never the question.
    if (!ExitAllowed() || !AskQuit())
        return;
    QuitWithoutQuestion();
}

void Frame::closeEvent(QCloseEvent* event)
{
    // Closing the window is leaving the client: the same right as Exit.
    if (!ExitAllowed() || !AskQuit()) {
        // An ignored close event keeps the window open.
        event->ignore();
        return;
    }
    QuitWithoutQuestion();
    event->accept();
}

void Frame::HideAllWindows()
{
    setVisible(false);
    // The alarm view is made on demand and may still be null.
    if (m_alarmView)
        m_alarmView->hide();
    m_framePop->hide();
    for (AuxiliaryMonitorForm* aux : m_auxWindows)
        aux->hide();
}

// Stops the downloads, then closes the tab pages and the auxiliary windows. The state has to be
// saved before this call.
void Frame::CloseAllPages()
{
    if (TaskWindow* tasks = ui->status->HasTaskWindow() ? ui->status->GetTaskWindow() : nullptr)
        tasks->StopAllDownloads();
    CCustomTabWidget* tabs = MainTabBar();
    const QList<int> open = tabs->GetOpenPages();
    // Runs over a copy of the open pages and stops at 1, so the first one stays: of three pages,
    // index 2 and then 1 are closed.
    for (int i = open.size() - 1; i >= 1; --i)
        tabs->ClosePage(static_cast<TAB_PAGE_E>(open.at(i)), true);
    // Goes backwards so that a window leaving the list as it closes does not shift the indexes
    // still to come.
    for (int i = m_auxWindows.size() - 1; i >= 0; --i)
        m_auxWindows.at(i)->close_slot();
}

void Frame::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers needed = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const QDate today = s_testToday.isValid() ? s_testToday : QDate::currentDate();
    // All three modifiers must be held, and further ones do no harm because of the mask. The day
    // does not count, only the month: 1 July and 31 July both pass, 1 August does not.
    if (event->key() == Qt::Key_C && (event->modifiers() & needed) == needed && today.month() == 7)
        m_celebrate->show();
}

void Frame::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // Results of other task types are dropped here. For this one, 0 leads to a new login and
    // another value is shown as an error code.
    if (!qobject_cast<SetNewDiskModeThread*>(pThread))
        return;
    if (nResult == 0)
        m_loginDlg->ShowLoginDlg(LoginDlg::ModeRelogin, 2);
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(nResult)));
}
