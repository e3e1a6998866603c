#include "app_config_ini.h"

#include <QCoreApplication>
#include <QSettings>

namespace {
const char kGroupLogin[] = "Login";
const char kKeyServers[] = "Servers";
}  // namespace

QString AppConfigIni::Path() { return QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini"); }

QString AppConfigIni::ServersValue()
{
    QSettings ini(Path(), QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroupLogin));
    return ini.value(QLatin1String(kKeyServers)).toString();
}

bool AppConfigIni::WriteServersValue(const QString& value)
{
    QSettings ini(Path(), QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroupLogin));
    ini.setValue(QLatin1String(kKeyServers), value);
    ini.endGroup();
    ini.sync();
    return ini.status() == QSettings::NoError;
}
