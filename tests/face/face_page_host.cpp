// A host for the face page, which the main window does not create: starts the service
// library, logs in as admin, creates the face page, runs its InitPage and shows it, with
// the shipped style sheet (and the tests' translation when HALVERN_TEST_LANG names one).
// Closing the window runs the page's OnPageClose.
//   face_page_host
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <memory>

#include "app_startup.h"
#include "face_form.h"
#include "screen_shot.h"
#include "test_site.h"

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
        // No page number of the main window's table: the page keeps TAB_PAGE_COUNT.
        auto page = std::make_unique<FaceForm>();
        page->setWindowTitle(QStringLiteral("Face Page"));
        page->resize(1400, 850);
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
