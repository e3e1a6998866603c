#pragma once
// What the four cloud list models share: status texts and colours, and the status-only
// filter of the management lists. GUI thread only.

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

#include "svc_devices.h"

class TableViewEx;

namespace CloudRows {

// Text colour of a row: white online, grey otherwise.
QColor RowColour(bool online);
// Status text of a managed list by statusCode; with timeoutForFour code 4 reads as the
// message of 5023, as the own list shows it.
QString StatusText(int statusCode, bool timeoutForFour);
// "Online" or "Offline" by onlineFlag (management lists).
QString OnlineText(int onlineFlag);
// "Yes" or "No" by managedFlag.
QString AddedText(int managedFlag);
// Hides every row whose last (Status) column does not contain the keyword (any case).
void FilterStatus(TableViewEx* view, int rows, const std::function<QString(int)>& statusOf, const QString& keyword);

} // namespace CloudRows
