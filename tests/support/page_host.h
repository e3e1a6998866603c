#pragma once
// The host of a page that the main window does not create: starts the service library,
// logs in as admin, creates the page, runs its InitPage and shows it as its own window,
// with the shipped style sheet (and the tests' translation when HALVERN_TEST_LANG names
// one). Notices appear over that window, as they do over the main window, and the demo
// site generates captures, face alarms and vehicles on the channels the page watches.
// Closing the window runs the page's OnPageClose.
//   return RunPageHost(argc, argv, [](const QStringList& args) { return MakePage(args); });

#include <QApplication>
#include <QDesktopWidget>
#include <QStringList>
#include <QStyleFactory>
#include <cstdio>
#include <functional>
#include <memory>

#include "app_startup.h"
#include "page_form.h"
#include "pop_info.h"
#include "screen_shot.h"
#include "test_site.h"

// A capture every five seconds on each watched channel: the live tabs fill within a
// minute without flooding the records.
constexpr int kHostCaptureMs = 5000;

// Shows the page as the host's window, notices over it, captures generated every
// captureMs.
inline void ShowInHost(QWidget* page, int captureMs = kHostCaptureMs)
{
    page->show();
    PopInfo::GetInstance()->SetMainFrame(page, QApplication::desktop()->availableGeometry(page).width());
    SimControl::SetCaptureInterval(captureMs);
}

// Ends what ShowInHost started, before the page goes.
inline void LeaveHost()
{
    SimControl::SetCaptureInterval(0);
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
            rc = app.exec();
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
