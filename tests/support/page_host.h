#pragma once
// The host of a page that the main window does not create: starts the service library,
// logs in as admin, creates the page, runs its InitPage and shows it as its own window,
// with the shipped style sheet (and the tests' translation when HALVERN_TEST_LANG names
// one). Notices appear over that window, as they do over the main window, and the demo
// site generates captures, face alarms and vehicles on the channels the page watches.
// Closing the window runs the page's OnPageClose; SIGTERM, SIGINT and SIGHUP close it, as
// they close the program's main window. A notice's History button opens the notice
// history along the window's bottom, where the main window keeps it.
//   return RunPageHost(argc, argv, [](const QStringList& args) { return MakePage(args); });

#include <QApplication>
#include <QDesktopWidget>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringList>
#include <QStyleFactory>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

#include "app_startup.h"
#include "frame_pop.h"
#include "page_form.h"
#include "pop_info.h"
#include "screen_shot.h"
#include "test_site.h"

// A capture every five seconds on each watched channel: the live tabs fill within a
// minute without flooding the records.
constexpr int kHostCaptureMs = 5000;

// Shows the page as the host's window, notices over it, captures generated every
// captureMs.
// The window with the notice history (and the latest alarms) of the host's page.
inline QPointer<FramePop>& HostPopWindow()
{
    static QPointer<FramePop> pop;
    return pop;
}

// Along the bottom of the page, as the main window places it above its status bar.
inline void PlaceHostPopWindow(QWidget* page)
{
    FramePop* pop = HostPopWindow();
    if (!pop)
        return;
    pop->resize(page->width() - 12, pop->height());
    pop->move(page->mapToGlobal(QPoint(6, page->height() - pop->height())));
}

inline void ShowInHost(QWidget* page, int captureMs = kHostCaptureMs)
{
    page->show();
    PopInfo::GetInstance()->SetMainFrame(page, QApplication::desktop()->availableGeometry(page).width());
    delete HostPopWindow();
    auto* pop = new FramePop;
    pop->hide();
    pop->setParent(page, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    HostPopWindow() = pop;
    PlaceHostPopWindow(page);
    QObject::connect(PopInfo::GetInstance(), &PopInfo::show_history, pop, [page] { PlaceHostPopWindow(page); });
    SimControl::SetCaptureInterval(captureMs);
}

// Ends what ShowInHost started, before the page goes.
inline void LeaveHost()
{
    SimControl::SetCaptureInterval(0);
    delete HostPopWindow();
    PopInfo::ReleaseInstance();
}

// The host's main: makePage builds the page from the command line (with its title and
// size), or returns null for an unknown one (exit code 2).
inline int RunPageHost(
    int argc, char** argv, const std::function<std::unique_ptr<PageForm>(const QStringList&)>& makePage)
{
    AppStartup::BlockSignals();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    AppStartup::RegisterIdTypes();
    if (!ApplyShippedStyleSheet())
        std::fprintf(stderr, "The style sheet was not found\n");

    CServiceManager* svc = CServiceManager::GetInstance();
    int rc = svc->StartupService();
    if (rc != 0) {
        std::fprintf(stderr, "service start-up failed: %d\n", rc);
        return rc;
    }
    rc = svc->SessionLogin(kSiteAddress, kSitePort, "admin", kAdminPassword);
    if (rc == 0) {
        std::unique_ptr<PageForm> page = makePage(QApplication::arguments());
        if (page) {
            page->InitPage();
            ShowInHost(page.get());
            // A signal closes the window, the way the operator does.
            const int quitFd = AppStartup::OpenQuitSignals();
            std::unique_ptr<QSocketNotifier> quit;
            if (quitFd >= 0) {
                quit.reset(new QSocketNotifier(quitFd, QSocketNotifier::Read));
                PageForm* shown = page.get();
                QObject::connect(quit.get(), &QSocketNotifier::activated, shown, [quitFd, shown] {
                    if (AppStartup::ReadQuitSignal(quitFd) == 0)
                        return;
                    if (!shown->close())
                        QCoreApplication::exit(0);
                });
            }
            rc = app.exec();
            quit.reset();
            if (quitFd >= 0)
                ::close(quitFd);
            page->OnPageClose();
            LeaveHost();
        } else {
            std::fprintf(stderr, "unknown page: %s\n", qPrintable(QApplication::arguments().join(' ')));
            rc = 2;
        }
    } else {
        std::fprintf(stderr, "login failed: %d\n", rc);
    }
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
