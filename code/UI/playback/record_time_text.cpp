/*
 * Converts epoch seconds to local time with localtime_r and formats the fields by hand, falling
 * back to QDateTime when the C library rejects the value.
 */
#include "record_time_text.h"

#include <QDateTime>
#include <cstdio>
#include <ctime>

QString RecordTimeText(int secs)
{
    const time_t t = secs;
    struct tm local;
    if (!localtime_r(&t, &local))
        return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss"));
    char text[40];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d  %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return QString::fromLatin1(text);
}
