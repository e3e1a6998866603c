/*
 * Carries out the steps of a start: signal handling, fonts and style, failure texts, and the login
 * that creates the main window. BlockSignals has to run before other threads start, since a thread
 * takes over the mask of its creator; the quit signals are then read through a descriptor instead
 * of a handler. LoginAtStartup collects StoredSettingsNotice first, and uses AfterFirstPaint to
 * put off work until the login dialog is on the screen. Settings are read and stored through the
 * one CServiceManager instance.
 */
#include "app_startup.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QPalette>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMetaType>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iterator>
#include <csignal>
#include <pthread.h>
#include <string>
#include <sys/signalfd.h>
#include <unistd.h>

#include "frame.h"
#include "log_util.h"
#include "login_dlg.h"
#include "my_messag_box.h"
#include "svc_common_util.h"
#include "svc_startup.h"
#include "svc_manager.h"
#include "txt_err_code.h"

namespace {

// Runs its action on the event loop once the watched window has painted for the first time.
class AfterFirstPaint : public QObject
{
public:
    // The watched window is the parent, so a filter whose window never paints is deleted with it.
    AfterFirstPaint(QWidget* watched, QObject* context, std::function<void()> action)
        : QObject(watched), m_context(context), m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_action) {
            // The zero timer lets the paint event end before the action builds widgets or opens a
            // box. The timer is tied to m_context, so the action is dropped if that object dies
            // before or after the paint.
            if (m_context)
                QTimer::singleShot(0, m_context, std::move(m_action));
            // A moved-from std::function has no defined content, so it is cleared here. The empty
            // action also makes further paint events harmless until the deferred deletion happens.
            m_action = nullptr;
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_action;
};

} // namespace

namespace AppStartup {

void BlockSignals()
{
    // The ignored state holds for the whole process, while the mask below holds per thread. A
    // write to a closed connection then fails with EPIPE instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t all;
    sigfillset(&all);
    // pthread_sigmask returns the error number itself and does not set errno. SIGKILL and SIGSTOP
    // stay deliverable whatever the mask says.
    if (pthread_sigmask(SIG_BLOCK, &all, nullptr) != 0)
        qDebug() << "Block SIGPIPE";
}

int OpenQuitSignals()
{
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGHUP);
    // Already blocked by BlockSignals; a signalfd only sees blocked signals.
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);
    // The -1 asks for a new descriptor. Non-blocking keeps ReadQuitSignal from stalling its thread
    // when nothing waits, and close-on-exec keeps the descriptor out of programs started from
    // here.
    return signalfd(-1, &quit, SFD_NONBLOCK | SFD_CLOEXEC);
}

int ReadQuitSignal(int fd)
{
    signalfd_siginfo info;
    const ssize_t got = ::read(fd, &info, sizeof(info));
    // Only a whole record counts. A failed read gives -1 and so 0, which is no signal's number.
    return got == ssize_t(sizeof(info)) ? int(info.ssi_signo) : 0;
}

bool QuitOnSignal(Frame* frame)
{
    LoginDlg* login = LoginDlg::GetInstance();
    if (login && login->isVisible() && login->Mode() == LoginDlg::ModeStartup) {
        // A running login is let finish first: its thread must not outlive the service.
        if (login->IsTaskRunning())
            return false;
        // Ends the dialog's exec() in LoginAtStartup, which then takes its cancel path and returns
        // exit code 0.
        login->reject();
        return true;
    }
    // Without a main loop (start-up between its dialogs) nothing would take the exit.
    if (!QThread::currentThread()->loopLevel())
        return false;
    // The operator's exit without its question: state saved, pages closed, loop left.
    if (frame && frame->isVisible())
        frame->QuitWithoutQuestion();
    else
        QCoreApplication::exit(0);
    return true;
}

void RegisterIdTypes()
{
    // The names must match the spelling in the signal signatures, because a queued connection
    // looks its argument types up by name.
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<N_TIME_T>("N_TIME_T");
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    qRegisterMetaType<N_HWND>("N_HWND");
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

QFont ChooseFont(const QString& languageCode)
{
    // The comparison is case-sensitive: "chs" gets Arial.
    const QString family = languageCode == QLatin1String("Chs") ? QStringLiteral("微软雅黑") : QStringLiteral("Arial");
    return QFont(family, 12);
}

QString ReadStyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    // For example, the bytes "a{}", NUL, "b{}" give the text "a{}".
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

void ApplyStyleSheet(const QString& styleSheet)
{
    // Starts from the current palette, so that only the two link colours change.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Link, QColor(0x6a, 0xae, 0xf0));
    palette.setColor(QPalette::LinkVisited, QColor(0x9a, 0x8c, 0xe6));
    QApplication::setPalette(palette);
    qApp->setStyleSheet(styleSheet);
}

void ReportImportFailure(int code)
{
    const QString why = TxtErrCode::GetInstance()->GetErrorTextInSentence(code);
    UI_LOG(4, QString("Imported configuration not applied: %1 (%2)").arg(why).arg(code));
    MyMessagBox::ShowMessage(2,
        QCoreApplication::translate(
            "AppStartup", "The imported configuration was not applied: %1. It will be tried again at the next start.")
            .arg(why));
}

QString StartFailureText(int code)
{
    const QString why = TxtErrCode::GetInstance()->GetErrorText(code);
    std::string file;
    std::string reason;
    // Without a recorded store file the text falls back to naming the data folder; the reason is
    // added only when both file and reason are known.
    if (CStartupFailure::Get(file, reason) != 0 || file.empty()) {
        const QString folder = QDir::toNativeSeparators(QString::fromStdString(CCommonUtil::GetDefaultDataPath()));
        return QCoreApplication::translate("AppStartup", "The client cannot start: %1\nData folder: %2").arg(why, folder);
    }
    const QString store = QString::fromUtf8(file.c_str());
    if (reason.empty())
        return QCoreApplication::translate("AppStartup", "The client cannot start: %1\nStore file: %2").arg(why, store);
    // The values go in through one arg() call, so a "%2" inside a path or reason is not taken for
    // a placeholder.
    return QCoreApplication::translate("AppStartup", "The client cannot start: %1\nStore file: %2\nReason: %3")
        .arg(why, store, QString::fromUtf8(reason.c_str()));
}

void ReportStartFailure(int code)
{
    const QString text = StartFailureText(code);
    // replace() changes its string in place, so it works on a copy: the log gets one line and the
    // box keeps its line breaks.
    UI_LOG(5, QString("Start-up failed (%1): %2").arg(code).arg(QString(text).replace(QLatin1Char('\n'), QLatin1String("; "))));
    // Without a screen nobody could read or close the box, and the program would never end.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    MyMessagBox::ShowError(text);
}

QString StoredSettingsNotice()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CStartupParam startup;
    CCommParam serial;
    CLogParam log;
    CServiceParam timeSync;
    CEmailParam mail;
    std::string language;
    // Kept by itself because it is tested twice, for defaults and for the unreadable password.
    const int startupRead = svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
    // The six records are read for their result codes alone; the values are dropped.
    const int reads[] = {startupRead,
                         svc->GetSysConfig(SYS_CFG_COMM, &serial),
                         svc->GetSysConfig(SYS_CFG_LOG, &log),
                         svc->GetSysConfig(SYS_CFG_SERVICE, &timeSync),
                         svc->GetSysConfig(SYS_CFG_EMAIL, &mail),
                         svc->GetSysConfig(SYS_CFG_LANGUAGE, &language)};
    QStringList lines;
    if (std::find(std::begin(reads), std::end(reads), int(SVC_ERR_SETTINGS_DEFAULTS)) != std::end(reads))
        lines << QCoreApplication::translate("AppStartup", "Some stored settings could not be read; their defaults are used.");
    if (startupRead == SVC_ERR_SECRET_UNREADABLE)
        lines << QCoreApplication::translate("AppStartup", "The saved password could not be read. Please enter it again.");
    // Several records read as defaults still give one line, and an unreadable password adds a
    // second. No lines give an empty string, which LoginAtStartup takes as nothing to show.
    return lines.join(QLatin1Char('\n'));
}

QString ReadLanguageCode()
{
    std::string code;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_LANGUAGE, &code);
    return QString::fromUtf8(code.c_str());
}

QString ReadProductName()
{
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    return QString::fromUtf8(info.strProductName.c_str());
}

// frame is overwritten on entry without being deleted, so the caller must not pass a window it
// still needs.
int LoginAtStartup(Frame*& frame, QWidget* splash, const QString& configuredLanguage)
{
    // What the login does not use is made while its dialog is up.
    frame = new Frame(nullptr, Frame::Build::ForLogin);
    frame->hide();
    LoginDlg* login = LoginDlg::GetInstance();
    const QString notice = StoredSettingsNotice();
    // No dialog appears on this path, so there is no first paint to wait for and the window is
    // finished at once.
    if (LoginDlg::AutoLogin()) {
        frame->FinishBuilding();
        if (!notice.isEmpty())
            MyMessagBox::ShowMessage(2, notice);
        return -1;
    }

    // frame is the context, so deleting it below also cancels a build that is still waiting.
    new AfterFirstPaint(login, frame, [frame] { frame->FinishBuilding(); });
    // Over the dialog, once it is up: the operator reads it where the password is typed.
    if (!notice.isEmpty())
        new AfterFirstPaint(login, login, [notice] { MyMessagBox::ShowMessage(2, notice); });
    if (splash)
        splash->hide();
    if (login->exec() != QDialog::Accepted) {
        // The window goes before the service is cleaned up, so its destructor still finds the
        // service running. The caller's pointer is cleared, as nothing is left to point to.
        delete frame;
        frame = nullptr;
        CServiceManager::GetInstance()->CleanupService();
        return 0;
    }
    // Empty when the language list has no current entry (the configured language is not
    // offered): nothing was chosen then, and the stored code stays.
    const QString chosen = login->GetLanguage();
    // With "Chs" configured, choosing "Chs" keeps the window; another code is stored first and a
    // new window is then built in place of the old one.
    if (!chosen.isEmpty() && chosen != configuredLanguage) {
        if (splash) {
            splash->show();
            // Gives the splash a chance to paint before the work below holds up the event loop.
            QCoreApplication::processEvents();
        }
        std::string code = chosen.toUtf8().toStdString();
        CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_LANGUAGE, &code);
        CServiceManager::GetInstance()->AlarmInitSubType();
        delete frame;
        frame = new Frame;
        frame->hide();
    } else if (!chosen.isEmpty()) {
        // A stored language that could not be read gave the default: the chosen code is
        // stored, so that the next start reads it and says nothing.
        std::string code;
        if (CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_LANGUAGE, &code) == SVC_ERR_SETTINGS_DEFAULTS) {
            code = chosen.toUtf8().toStdString();
            CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_LANGUAGE, &code);
        }
    }
    // This can be the second call on the same window, as the action after the first paint may have
    // run already, so FinishBuilding has to bear being repeated.
    frame->FinishBuilding();
    return -1;
}

}  // namespace AppStartup
