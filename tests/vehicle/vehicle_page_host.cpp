// A page host for the vehicle page, which the main window does not create: starts the
// service library, logs in as admin, creates the page, runs its InitPage and shows it,
// with the shipped style sheet (and the tests' translation when HALVERN_TEST_LANG names one).
// The page's close (OnPageClose) runs when the window closes.
//   vehicle_page_host
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <memory>

#include "app_startup.h"
#include "screen_shot.h"
#include "test_site.h"
#include "vehicle_form.h"

int main(int argc, char** argv)
{
    AppStartup::BlockSignals();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    AppStartup::RegisterIdTypes();
    QApplication::setFont(AppStartup::ChooseFont(ShotLanguage()));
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
        auto page = std::make_unique<VehicleForm>();
        page->setWindowTitle(QStringLiteral("Vehicle Page"));
        page->resize(1500, 900);
        page->InitPage();
        page->show();
        rc = app.exec();
        page->OnPageClose();
    } else {
        std::fprintf(stderr, "login failed: %d\n", rc);
    }
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
