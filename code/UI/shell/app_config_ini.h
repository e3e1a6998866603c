#pragma once
// "config.ini" in the program folder: the login server history (group "Login",
// key "Servers", addresses joined by "$", empty entries kept).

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
};
