#pragma once
// "config.ini" in the program folder: the login server history (group "Login",
// key "Servers", addresses joined by "$", empty entries kept). Also names the
// per-user file and group of the client's data folder.

#include <QString>
#include <QStringList>

class AppConfigIni
{
public:
    static QString Path();
    // The stored value as it stands.
    static QString ServersValue();
    static bool WriteServersValue(const QString& value);
    static QStringList SplitServers(const QString& value) { return value.split(QLatin1Char('$')); }

    // "config.ini" of the client's data folder, which holds one group per user.
    static QString UserConfigPath();
    // The logged-in user's group there: server address, "_", user name (UTF-8), from
    // SessionQueryUserInfo; "_" when nobody is logged in.
    static QString UserGroup();
};
