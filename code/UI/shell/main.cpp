#include <QApplication>
#include <QStyleFactory>
#include <QTranslator>

#include "app_startup.h"
#include "log_util.h"
#include "placeholder_window.h"
#include "svc_common_util.h"
#include "svc_manager.h"

int main(int argc, char* argv[])
{
    AppStartup::BlockSignals();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    AppStartup::RegisterIdTypes();

    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return 1;
    svc->TakeImportCfgEffect();

    const QString language = AppStartup::ReadLanguageCode();
    const QString modulePath = QString::fromStdString(CCommonUtil::GetModulePath());
    QTranslator translator;
    if (translator.load(QStringLiteral("lang_%1.qm").arg(language), modulePath + QStringLiteral("lang/")))
        QCoreApplication::installTranslator(&translator);

    QApplication::setFont(AppStartup::ChooseFont(language));
    const QString styleSheet = AppStartup::ReadStyleSheet(modulePath + QStringLiteral("res/style_halvern.qss"));
    if (!styleSheet.isEmpty())
        app.setStyleSheet(styleSheet);

    const int started = svc->StartupService();
    if (started != 0) {
        UI_LOG(5, "service starup failed");
        return started;
    }

    int rc = 0;
    {
        PlaceholderWindow window(AppStartup::ReadProductName());
        window.show();
        rc = app.exec();
    }

    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
