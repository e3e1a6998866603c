#pragma once
// Switches the process's local time zone for one test and back.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

struct ZoneScope {
    QByteArray old;
    explicit ZoneScope(const char* zone) : old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        if (old.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", old);
        tzset();
    }
};
