/*
 * Reads and writes the server history in the program folder and names the file and group that hold
 * one user's settings. Every access here opens its own QSettings object, so this code caches no
 * value between calls.
 */
#include "app_config_ini.h"

#include <QCoreApplication>
#include <QSettings>

#include "data_config_ini.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "user_files.h"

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
    // Writes the file now, because status() can report a failed write only after the write was
    // tried.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

QString AppConfigIni::UserConfigPath()
{
    return DataConfigIni::Path();
}

QString AppConfigIni::UserGroup()
{
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    return UserFiles::Group(QString::fromUtf8(user.strServerAddr.c_str()), QString::fromUtf8(user.strName.c_str()));
}
