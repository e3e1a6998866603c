// A page host for the access-control and alarm-host pages, which the main window does
// not create: starts the service library, logs in as admin, creates the page named on
// the command line ("alarmhost", the default), runs its InitPage and shows it, with the
// shipped style sheet (and the tests' translation when HALVERN_TEST_LANG names one).
//   access_pages_host [alarmhost]
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <memory>

#include "alarm_host_form.h"
#include "app_startup.h"
#include "screen_shot.h"
#include "test_site.h"

namespace {

std::unique_ptr<PageForm> MakePage(const QString& name)
{
    if (name == QLatin1String("alarmhost")) {
        auto page = std::make_unique<AlarmHostForm>();
        page->setWindowTitle(QStringLiteral("Alarm Host Page"));
        return page;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    AppStartup::BlockSignals();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    AppStartup::RegisterIdTypes();
    QApplication::setFont(AppStartup::ChooseFont(ShotLanguage()));
    if (!ApplyShippedStyleSheet())
        std::fprintf(stderr, "The style sheet was not found\n");

    const QStringList args = QApplication::arguments();
    const QString pageName = args.size() > 1 ? args.at(1) : QStringLiteral("alarmhost");
    CServiceManager* svc = CServiceManager::GetInstance();
    int rc = svc->StartupService();
    if (rc != 0) {
        std::fprintf(stderr, "service start-up failed: %d\n", rc);
        return rc;
    }
    rc = svc->SessionLogin(kSiteAddress, kSitePort, "admin", kAdminPassword);
    if (rc == 0) {
        std::unique_ptr<PageForm> page = MakePage(pageName);
        if (page) {
            page->resize(1200, 700);
            page->InitPage();
            page->show();
            rc = app.exec();
        } else {
            std::fprintf(stderr, "unknown page: %s\n", qPrintable(pageName));
            rc = 2;
        }
    } else {
        std::fprintf(stderr, "login failed: %d\n", rc);
    }
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
