#pragma once
// Alarm-style query conditions (CAlarmQueryCond) read item by item into SQL with bound
// values, for every store that answers them (alarms, face records), and the id list a
// count query keeps for the fetches by position that follow it.

#include <QMutex>
#include <QString>
#include <QVariantList>
#include <map>
#include <string>
#include <vector>

#include "svc_alarm.h"

class SimStore;

// The column a condition field reads, whether it holds text, and the value that, asked
// for as equal, matches every row (none: nullptr).
struct SimCondColumn {
    const char* column;
    bool text;
    const char* all = nullptr;
};
using SimCondColumns = std::map<int, SimCondColumn>;

// The alarm store's fields.
const SimCondColumns& SimAlarmColumns();

// The condition's filter as one SQL expression with its values to bind, and whether it
// orders newest first; false for an item it cannot read (a field without a column, an
// unknown operator, a value of the wrong form) or a condition over the limits.
bool AlarmConditionSql(const CAlarmQueryCond& cond, const SimCondColumns& columns, QString& sql, QVariantList& binds,
    bool& newestFirst);

// The ids of table's rows matching the condition and the fixed filter (with its values),
// in the condition's order (by id, or newest first by the secs column). 0, 2 for a
// condition it cannot read, kStoreFailed; ids untouched unless 0.
int SimMatchingIds(SimStore& store, const QString& table, const SimCondColumns& columns, const CAlarmQueryCond& cond,
    const QString& fixedFilter, const QVariantList& fixedBinds, std::vector<long long>& ids);

// The ids of the last count query; the library keeps one per session and query kind.
struct KeptAlarmQuery {
    QMutex mutex;
    bool kept = false;
    std::vector<long long> ids;
    void Keep(std::vector<long long>& found)
    {
        QMutexLocker lock(&mutex);
        ids.swap(found);
        kept = true;
    }
    // False when no count query ran yet.
    bool Copy(std::vector<long long>& out)
    {
        QMutexLocker lock(&mutex);
        out = ids;
        return kept;
    }
    void Forget()
    {
        QMutexLocker lock(&mutex);
        ids.clear();
        kept = false;
    }
};

// The call log's copy of a condition, cut short after a few kilobytes.
std::string SimCondArgs(const CAlarmQueryCond& cond);
