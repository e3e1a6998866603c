#pragma once
// The operation log the stand-in writes: one entry per logged operation, when its result
// is known, refusals included. Which operations write, and with which log type, module
// and text code, is said by the operations' table (sim_op_table.cpp), on the row that
// also says the operation's session and right; the operation names only its subject
// (a channel, a device, a name) through its call scope.

#include <string>
#include <vector>

#include "sim_op_table.h"

class CServiceManagerPrivate;

// One entry kind, as read from the operations' table.
struct SimLogRow {
    std::string operation;  // the call's name; "Name@variant" where the operation says which
    int type;               // 0 login/logout, 1 configuration, 2 operation
    int module;             // 0 to 10, as the log page names them
    int code;               // text code, 0 to 121
    SimLogForm form;
};

// One entry of a batch operation: its parameters and device name as given.
struct SimLogItem {
    std::string p1;
    std::string p2;
    std::string devname;
};

// What an operation names for its entry; unset fields stay empty. Given texts win
// over the names looked up for the channel or device.
struct SimLogSubject {
    long long channel = -1;
    long long device = -1;
    std::string p1;
    std::string p2;
    std::string devname;
    // Names of the channel or device, read by SimLogResolve (before a delete); read at
    // the end of the call otherwise.
    bool resolved = false;
    std::string channelName;
    std::string deviceName;
    std::string address;
    long long begin = -1;
    long long end = -1;
    std::string variant;   // picks the row "Name@variant"
    // An entry written after its call: who made the call, and when the outcome came.
    std::string user;
    int time = -1;
    // A batch operation: one entry per item, in place of the one above.
    std::vector<SimLogItem> items;
};

// Reads the names of the subject's channel or device now (an operation that deletes it).
void SimLogResolve(CServiceManagerPrivate* d, SimLogSubject& subject);
// One item per device or channel id: P1 its name, P2 its device's address (read now).
void SimLogDeviceItems(CServiceManagerPrivate* d, SimLogSubject& subject, const std::vector<long long>& devices);
void SimLogChannelItems(CServiceManagerPrivate* d, SimLogSubject& subject, const std::vector<long long>& channels);

// The first column of the first row of a query on one id, as text (a name before a delete).
std::string SimLogLookup(CServiceManagerPrivate* d, const char* sql, long long id);

// A video wall's name; empty when there is none.
std::string SimLogWallName(CServiceManagerPrivate* d, long long wall);
// One item per id of a batch, P1 the name the query gives for it (read now).
void SimLogNamedItems(CServiceManagerPrivate* d, SimLogSubject& subject, const char* sql,
                      const std::vector<long long>& ids);
// The names of channels, joined by ", " (read now).
std::string SimLogChannelNames(CServiceManagerPrivate* d, const std::vector<long long>& channels);
// The ids of a batch's items.
#include <list>
class CBatchTaskResult;
std::vector<long long> BatchIds(const std::list<CBatchTaskResult>& items);
// The e-map variant of an element: "map", "zone" or "spot".
std::string SimLogMapKind(int kind, long long parent);

// Every entry kind of the operations' table, in the table's order.
const std::vector<SimLogRow>& SimLogRows();
// Whether an operation writes entries (under its own name or a variant).
bool SimLogWrites(const std::string& operation);
// The row of an operation (or of "operation@variant"); null when it writes no entry.
const SimLogRow* SimLogRowOf(const std::string& operation);

// Writes the entry of one finished call: user is the session's user when the call ended,
// or, when it has none, when the call began (a logout). A call with no user at all (no
// session, a login aside) writes nothing. False on a store failure.
bool SimWriteLogEntry(CServiceManagerPrivate* d, const SimLogRow& row, const SimLogSubject& subject,
                      const std::string& userAtStart, int result);

// What an entry keeps of a caller's text: control and line characters, and those that
// show nothing (CCommonUtil::VisibleText), as visible escapes (backslash n, t, x1b, u202e; one past
// U+FFFF as its two UTF-16 halves, u-escaped), the backslash itself doubled, so a typed
// backslash and "n" cannot pass for a line break; cut after kSimLogTextChars characters
// with an ellipsis marking the cut.
const int kSimLogTextChars = 128;
std::string SimLogSafeText(const std::string& text);

// An outcome that comes on a media thread after the call answered (a start that fails
// before its first picture): kept now, written before the next entry or query (a media
// thread takes none of the store's or the session's locks).
void SimLogLater(const std::string& operation, const SimLogSubject& subject, int result);
void SimLogWriteLater(CServiceManagerPrivate* d);

// The stand-in's time in the stored form of an entry ("yyyy-MM-dd hh:mm:ss", local).
std::string SimLogTime(int secs);

// Purges by the retention setting once per day of the stand-in's clock: at start, then
// before the first entry of each new day is written, and before a query that day. With
// raise, 26/32 follows a purge that removed entries.
void SimLogRetentionDue(CServiceManagerPrivate* d, bool raise);
// The next check purges again (ResetSite, a start).
void SimLogRetentionForget();
