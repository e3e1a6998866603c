#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTimer>
#include <memory>
#include <unistd.h>

#include "app_startup.h"
#include "frame.h"
#include "log_util.h"
#include "login_dlg.h"
#include "scheduler_turns.h"
#include "single_application.h"
#include "splash_screen.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "system_opener.h"
#include "txt_err_code.h"
#include "video_types.h"

namespace {

struct FdCloser {
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    AppStartup::BlockSignals();
    // The client draws with widgets alone: without this the X platform loads the OpenGL
    // stack and its drivers with the first window.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    AppStartup::RegisterIdTypes();
    RegisterVideoTypes();

    SingleApplication app(argc, argv);
    // Once the X event reader exists: it keeps the kernel's turn, and the threads made
    // from here on (pane workers, players) take the GUI thread's.
    SchedulerTurns::ShortenForThisThread();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (app.isRunning())
        return 0;
    const SystemOpener opener;

    // SIGTERM, SIGINT and SIGHUP end the client through its close path, on this thread.
    Frame* frame = nullptr;
    const FdCloser quitFd{AppStartup::OpenQuitSignals()};
    std::unique_ptr<QSocketNotifier> quitNotifier;
    QTimer quitRetry;
    quitRetry.setInterval(100);
    const auto quit = [&frame, &quitRetry] {
        if (AppStartup::QuitOnSignal(frame))
            quitRetry.stop();
        else
            quitRetry.start();
    };
    QObject::connect(&quitRetry, &QTimer::timeout, quit);
    if (quitFd.fd >= 0) {
        quitNotifier.reset(new QSocketNotifier(quitFd.fd, QSocketNotifier::Read));
        QObject::connect(quitNotifier.get(), &QSocketNotifier::activated, [&quitFd, quit] {
            if (AppStartup::ReadQuitSignal(quitFd.fd) != 0)
                quit();
        });
    }

    // Without the library nothing can start, not even its log.
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return 1;
    const int imported = svc->TakeImportCfgEffect();

    const QString language = AppStartup::ReadLanguageCode();
    LoginDlg::LoadTranslation(language);
    const QString styleSheetPath =
        QString::fromStdString(CCommonUtil::GetModulePath()) + QStringLiteral("res/style_halvern.qss");
    QApplication::setFont(AppStartup::ChooseFont(language));
    const QString styleSheet = AppStartup::ReadStyleSheet(styleSheetPath);
    if (!styleSheet.isNull())
        AppStartup::ApplyStyleSheet(styleSheet);
    if (imported != 0)
        AppStartup::ReportImportFailure(imported);

    // Freed on every way out, the early ones included.
    std::unique_ptr<SplashScreen> splash(new SplashScreen);
    splash->show();
    QCoreApplication::processEvents();

    const int started = svc->StartupService();
    if (started != 0) {
        UI_LOG(5, "service starup failed");
        splash.reset();
        AppStartup::ReportStartFailure(started);
        return started;
    }

    const int loginResult = AppStartup::LoginAtStartup(frame, splash.get(), language);
    if (loginResult >= 0)
        return loginResult;

    LoginDlg::GetInstance()->CheckCollectRoot();
    frame->showMax(true);
    frame->RestoreState();
    splash.reset();
    frame->show();
    app.exec();

    delete frame;
    frame = nullptr;
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
