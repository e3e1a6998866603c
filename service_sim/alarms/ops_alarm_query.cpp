// Queries of the alarm store: conditions read item by item into SQL with bound values,
// the count-then-page queries of the history, recovery types and sub-type list.
#include <QMutex>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <vector>

#include "service_private.h"
#include "sim_conditions.h"
#include "svc_manager.h"

namespace {

// Alarm queries run in stages: a condition becomes a WHERE text with bound values, a scan collects
// the matching ids, and KeepVisible drops those whose source the session may not see. Full rows
// are read afterwards, for the requested page. Paging in steps needs the counting
// AlarmQueryElement first, which hands its ids to one list shared by the whole process, and then
// AlarmGetElement with an offset into that list. The AlarmQueryElement that returns alarms does
// both in one call and leaves the kept list alone.
KeptAlarmQuery& KeptQuery()
{
    static KeptAlarmQuery kept;
    return kept;
}

const long long kRecoverTypes[] = {11, 16, 18, 24, 302, 502, 504, 506, 507, 602, 902, 907, 910, 912, 916, 919};
const long long kKnownSubTypes[] = {100101, 100102, 100401, 100402};

// The pattern admits an optional minus and digits, so forms that toLongLong would take, such as
// "+5" or " 5", are refused. A digit string too big for 64 bits passes the pattern but fails at
// the conversion.
bool ParseInteger(const QString& text, long long& value)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    if (!number.match(text).hasMatch())
        return false;
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok;
}

// Escapes the LIKE wildcards and the escape character so that the text matches itself.
QString LikeContains(const QString& text)
{
    // The text a_b becomes %a\_b%, where the outer wildcards let it stand anywhere in the column.
    // The backslashes work because operator 5 adds the matching ESCAPE clause. An empty text gives
    // %%, which matches any text.
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// Limits of a condition: more is the caller's fault (2) and touches no store.
const int kMaxCondItems = 32;
// Applies to all the lists of one condition together, not to each list.
const int kMaxListValues = 1000;
// Counted in bytes of UTF-8, so a text of multi-byte characters reaches the limit with fewer
// characters.
const size_t kMaxTextBytes = 1024;
// Rows one statement of a scan looks at; the store's lock is free between statements.
const int kScanRows = 20000;
const size_t kMaxLoggedArgs = 4096;

} // namespace

// Maps a condition's field number to its column and to whether that column holds text, which
// decides the operators AlarmConditionSql accepts. Column names come from this map and values are
// bound, so what a caller sends does not become part of the SQL text.
const SimCondColumns& SimAlarmColumns()
{
    static const SimCondColumns columns{{0, {"text1", true}}, {1, {"secs", false}}, {2, {"type", false}},
        {3, {"src_name", true}}, {4, {"level", false}}, {5, {"ack", false}}, {6, {"ack_user", true}},
        {10, {"subtype", false}}};
    return columns;
}

// Items are joined by AND, and values are appended to binds in the order of their marks. Field 2
// equal to 601 with field 4 at least 2 gives "(type = ?) AND (level >= ?)" and the values 601 and
// 2. An unknown field, an operator that does not fit the column or a malformed number refuses the
// whole condition; binds may then be partly filled, so the outputs count only on true.
bool AlarmConditionSql(const CAlarmQueryCond& cond, const SimCondColumns& columns, QString& sql, QVariantList& binds,
    bool& newestFirst)
{
    if (cond.lstCondItem.size() > size_t(kMaxCondItems))
        return false;
    QStringList where;
    int listed = 0;
    newestFirst = false;
    for (const CAlarmQueryCondItem& item : cond.lstCondItem) {
        if (item.nOperator != 9 && item.strValue.size() > kMaxTextBytes)
            return false;
        // A list of the most values allowed, each of 20 characters at most.
        if (item.nOperator == 9 && item.strValue.size() > size_t(kMaxListValues) * 21)
            return false;
        const QString value = QString::fromUtf8(item.strValue.c_str());
        const auto field = columns.find(item.nField);
        if (field == columns.end())
            return false;
        const char* column = field->second.column;
        const bool text = field->second.text;
        const QString col = QLatin1String(column);
        long long number = 0;
        switch (item.nOperator) {
        case 0:
            // A value equal to the field's "all" value adds no clause, which leaves the field
            // unrestricted.
            if (field->second.all && item.strValue == field->second.all)
                break;
            if (text) {
                where << col + QStringLiteral(" = ?");
                binds << value;
            } else {
                if (!ParseInteger(value, number))
                    return false;
                where << col + QStringLiteral(" = ?");
                binds << number;
            }
            break;
        case 3:
        case 4:
            if (text || !ParseInteger(value, number))
                return false;
            where << col + (item.nOperator == 3 ? QStringLiteral(" >= ?") : QStringLiteral(" <= ?"));
            binds << number;
            break;
        case 5:
            if (!text)
                return false;
            where << col + QStringLiteral(" LIKE ? ESCAPE '\\'");
            binds << LikeContains(value);
            break;
        case 7:
            // Operator 7 asks for an order, not a filter: it adds no clause and is accepted for
            // field 1 with an empty value.
            if (item.nField != 1 || !item.strValue.empty())
                return false;
            newestFirst = true;
            break;
        case 9: {
            if (text)
                return false;
            QStringList marks;
            // An empty list leaves marks empty, and the clause becomes 0, which matches no row; an
            // empty IN list is thus never written. The list "3,5" on level gives "level IN (?,?)".
            if (!value.isEmpty()) {
                const QStringList parts = value.split(QLatin1Char(','));
                // Adds to a total kept across items, so two lists of 600 values each are refused
                // at the second.
                listed += parts.size();
                if (listed > kMaxListValues)
                    return false;
                // An empty part, as in "1,,2", is no integer and refuses the condition.
                for (const QString& part : parts) {
                    if (!ParseInteger(part, number))
                        return false;
                    marks << QStringLiteral("?");
                    binds << number;
                }
            }
            where << (marks.isEmpty() ? QStringLiteral("0") : col + QStringLiteral(" IN (") + marks.join(',') + ')');
            break;
        }
        default:
            return false;
        }
    }
    // The parentheses keep each clause whole when more text is joined to it. Without clauses the
    // filter is 1, true for every row.
    sql = where.isEmpty() ? QStringLiteral("1") : QLatin1Char('(') + where.join(QStringLiteral(") AND (")) + QLatin1Char(')');
    return true;
}

// The table is read in parts of kScanRows rows by key, without the store's lock: no
// other caller waits for the scan.
int SimMatchingIds(SimStore& store, const QString& table, const SimCondColumns& columns, const CAlarmQueryCond& cond,
    const QString& fixedFilter, const QVariantList& fixedBinds, std::vector<long long>& ids)
{
    QString filter;
    QVariantList binds;
    bool newestFirst = false;
    // A bad condition is refused before the first statement reaches the store.
    if (!AlarmConditionSql(cond, columns, filter, binds, newestFirst))
        return SVC_ERR_INVALID_PARAM;
    if (!fixedFilter.isEmpty()) {
        filter = QLatin1Char('(') + fixedFilter + QStringLiteral(") AND ") + filter;
        // The fixed filter stands first in the text, so its values must come first too.
        binds = fixedBinds + binds;
    }
    // Each part: the next kScanRows ids by the table's key, then the matches among them.
    const QString bound = QStringLiteral("SELECT id FROM %1 WHERE id > ? ORDER BY id LIMIT 1 OFFSET %2").arg(table).arg(kScanRows - 1);
    // Passing both texts to one arg call fills them in together; in chained calls a place mark
    // inside the first would be replaced by the second.
    const QString part = QStringLiteral("SELECT id, secs FROM %1 WHERE id > ? AND id <= ? AND (%2) ORDER BY id").arg(table, filter);
    const QString last = QStringLiteral("SELECT id, secs FROM %1 WHERE id > ? AND (%2) ORDER BY id").arg(table, filter);
    struct Found {
        long long id;
        long long secs;
    };
    std::vector<Found> found;
    const auto collect = [&found](QSqlQuery& q) {
        while (q.next())
            found.push_back({q.value(0).toLongLong(), q.value(1).toLongLong()});
    };
    // Starting from the smallest value lets the first part take in negative and zero ids as well.
    long long after = std::numeric_limits<long long>::min();
    for (;;) {
        // upTo is the last id of a full part and stays invalid when fewer than kScanRows ids
        // remain. For ids 1 to 45000 the parts end at 20000 and 40000, and the open-ended
        // statement then takes the remaining 5000.
        QVariant upTo;
        if (!store.ReadUnlocked(bound, {after}, [&upTo](QSqlQuery& q) {
                if (q.next())
                    upTo = q.value(0);
            }))
            return kStoreFailed;
        QVariantList partBinds{after};
        // The bounded statement has a second id mark before the filter's marks; the open-ended one
        // has none, so the value is added just for the former.
        if (upTo.isValid())
            partBinds << upTo.toLongLong();
        partBinds << binds;
        if (!store.ReadUnlocked(upTo.isValid() ? part : last, partBinds, collect))
            return kStoreFailed;
        if (!upTo.isValid())
            break;
        // The next part starts strictly after this id, so no id is collected twice and the loop
        // moves forward each time.
        after = upTo.toLongLong();
    }
    // Parts come in key order; the time order is made here.
    if (newestFirst)
        std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
            // Alarms of the same second go by id, higher first, which makes the order definite.
            return a.secs != b.secs ? a.secs > b.secs : a.id > b.id;
        });
    std::vector<long long> result;
    result.reserve(found.size());
    for (const Found& f : found)
        result.push_back(f.id);
    // The caller's list is replaced only here, so a failed scan leaves it unchanged.
    ids.swap(result);
    return SVC_OK;
}

// Channel and device alarms alike by what the session may see of their source.
bool SimSeesAlarmSource(const CServiceManagerPrivate* d, long long source, const SimVideoChannels& video)
{
    return SimSeesSource(d, source, video);
}

namespace {

// Drops the ids of alarms the session may not see; false on a store failure.
bool KeepVisible(CServiceManagerPrivate* d, std::vector<long long>& ids)
{
    {
        // A logged-in user of level 0 keeps every id without any read of the store. The inner
        // scope gives the session mutex back before the reads below.
        QMutexLocker lock(&d->sessionMutex);
        if (d->loggedIn && d->user.nLevel == 0)
            return true;
    }
    std::map<long long, long long> sources;
    if (!d->store.Read(QStringLiteral("SELECT id, src FROM alarms"), {}, [&](QSqlQuery& q) {
            while (q.next())
                sources[q.value(0).toLongLong()] = q.value(1).toLongLong();
        }))
        return false;
    const SimVideoChannels video = SimReadVideoChannels(d->store);
    // The session is looked at again because it may have ended during the reads; then all ids are
    // dropped. So is an id whose alarm was not among the rows read. remove_if keeps the order of
    // the rest.
    QMutexLocker lock(&d->sessionMutex);
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                  [&](long long id) {
                      const auto it = sources.find(id);
                      return !d->loggedIn || it == sources.end() || !SimSeesAlarmSource(d, it->second, video);
                  }),
        ids.end());
    return true;
}

int MatchingAlarmIds(CServiceManagerPrivate* d, const CAlarmQueryCond& cond, std::vector<long long>& ids)
{
    const int rc = SimMatchingIds(d->store, QStringLiteral("alarms"), SimAlarmColumns(), cond, QString(), {}, ids);
    if (rc != SVC_OK)
        return rc;
    return KeepVisible(d, ids) ? SVC_OK : kStoreFailed;
}

}  // namespace

// Each row is its own statement: the store's lock is free between them.
bool SimReadAlarms(SimStore& store, const std::vector<long long>& ids, size_t from, size_t n,
                   std::list<CAlarmBean>& out)
{
    // A start beyond the end reads nothing and is no error.
    for (size_t i = from; i < ids.size() && i < from + n; ++i) {
        const bool ok = store.Read(QStringLiteral("SELECT type, subtype, level, src, time, text1, text2, src_name, ack,"
                                                  " ack_user, ack_time, remarks FROM alarms WHERE id = ?"),
            {ids[i]}, [&](QSqlQuery& q) {
                // An alarm deleted since its id was collected is passed over, so a page can hold
                // fewer than n rows.
                if (!q.next())
                    return;
                CAlarmBean a;
                a.lAlarmId = ids[i];
                a.nType = q.value(0).toInt();
                a.lSubType = q.value(1).toLongLong();
                a.nLevel = q.value(2).toInt();
                a.lSrcId = q.value(3).toLongLong();
                a.strTime = q.value(4).toString().toStdString();
                a.strText1 = q.value(5).toString().toStdString();
                a.strText2 = q.value(6).toString().toStdString();
                a.strSrcName = q.value(7).toString().toStdString();
                a.nAck = q.value(8).toInt();
                a.strAckUser = q.value(9).toString().toStdString();
                a.strAckTime = q.value(10).toString().toStdString();
                a.strRemarks = q.value(11).toString().toStdString();
                out.push_back(a);
            });
        // Rows read before the failure remain in out, which is why the callers here pass a local
        // list and swap or copy it on success.
        if (!ok)
            return false;
    }
    return true;
}

std::string SimCondArgs(const CAlarmQueryCond& cond)
{
    // Page size 50, offset 0 and an item with field 4, operator 3 and value 2 give "50,0;4,3,2".
    std::string args = std::to_string(cond.nPageSize) + "," + std::to_string(cond.nOffset);
    for (const CAlarmQueryCondItem& item : cond.lstCondItem) {
        args += ";" + std::to_string(item.nField) + "," + std::to_string(item.nOperator) + "," + item.strValue;
        // Checked after each item, so a long condition stops growing the text soon after the limit
        // is passed.
        if (args.size() > kMaxLoggedArgs)
            return args.substr(0, kMaxLoggedArgs) + "...";
    }
    return args;
}


int CServiceManager::AlarmQueryElement(const CAlarmQueryCond& cond, int& count)
{
    SimCallScope call(d, "AlarmQueryElement", SimCondArgs(cond));
    if (call.Forced())
        return call.Result();
    std::vector<long long> ids;
    const int rc = MatchingAlarmIds(d, cond, ids);
    if (rc != SVC_OK)
        return call.Done(rc);
    // Page size and offset of the condition play no part here; the count covers all visible
    // matches. On failure neither count nor the kept list is touched.
    count = int(ids.size());
    KeptQuery().Keep(ids);
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmGetElement(int offset, unsigned int n, std::list<CAlarmBean>& alarms)
{
    SimCallScope call(d, "AlarmGetElement", std::to_string(offset) + "," + std::to_string(n));
    alarms.clear();
    if (call.Forced())
        return call.Result();
    std::vector<long long> ids;
    // Refused when Copy yields no list, so the counting query has to come first.
    if (!KeptQuery().Copy(ids) || offset < 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    std::list<CAlarmBean> found;
    if (!SimReadAlarms(d->store, ids, size_t(offset), n, found))
        return call.Done(kStoreFailed);
    alarms.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmGetElement(long long alarmId, CAlarmBean& alarm)
{
    SimCallScope call(d, "AlarmGetElement", std::to_string(alarmId));
    if (call.Forced())
        return call.Result();
    // A list of one id goes through the same filter and reader as a query. An alarm that is hidden
    // and one that does not exist both end as SVC_ERR_NOT_FOUND.
    std::vector<long long> ids = {alarmId};
    if (!KeepVisible(d, ids))
        return call.Done(kStoreFailed);
    std::list<CAlarmBean> found;
    if (!SimReadAlarms(d->store, ids, 0, 1, found))
        return call.Done(kStoreFailed);
    if (found.empty())
        return call.Done(SVC_ERR_NOT_FOUND);
    alarm = found.front();
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmQueryElement(const CAlarmQueryCond& cond, std::list<CAlarmBean>& alarms)
{
    SimCallScope call(d, "AlarmQueryElement", SimCondArgs(cond));
    alarms.clear();
    if (call.Forced())
        return call.Result();
    if (cond.nOffset < 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    std::vector<long long> ids;
    const int rc = MatchingAlarmIds(d, cond, ids);
    if (rc != SVC_OK)
        return call.Done(rc);
    // A negative page size means all matches from the offset on, and 0 gives an empty page. With
    // 120 matches, size 50 and offset 100, the last 20 come back.
    const size_t n = cond.nPageSize < 0 ? ids.size() : size_t(cond.nPageSize);
    std::list<CAlarmBean> found;
    if (!SimReadAlarms(d->store, ids, size_t(cond.nOffset), n, found))
        return call.Done(kStoreFailed);
    alarms.swap(found);
    return call.Done(SVC_OK);
}

bool CServiceManager::IsRecoverAlarm(int alarmType)
{
    SimCallScope call(d, "IsRecoverAlarm", std::to_string(alarmType));
    for (long long t : kRecoverTypes)
        if (t == alarmType)
            return call.Done(1) != 0;
    return call.Done(0) != 0;
}

int CServiceManager::AlarmGetSubTypeList(std::list<long long>& subTypes)
{
    SimCallScope call(d, "AlarmGetSubTypeList");
    if (call.Forced())
        return call.Result();
    std::list<long long> known;
    SimKnownSubTypes(known);
    // Removed sub-types are taken out of a local copy, so kKnownSubTypes itself stays complete for
    // other users of SimKnownSubTypes.
    known.remove_if(SimSubTypeRemoved);
    subTypes.swap(known);
    return call.Done(SVC_OK);
}

void SimKnownSubTypes(std::list<long long>& ids)
{
    ids.assign(std::begin(kKnownSubTypes), std::end(kKnownSubTypes));
}
