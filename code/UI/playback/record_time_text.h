#pragma once
// "yyyy/MM/dd  hh:mm:ss" in local time, as the recording lists show segment times.
// Lists build thousands of these at once, so this avoids QDateTime's per-call zone lookups.

#include <QString>

QString RecordTimeText(int secs);
