// Sequences of the stand-in: named lists of channels with their items in order.
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>
#include <functional>

#include "service_private.h"
#include "sim_control.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Serves the sequence calls of CServiceManager from the store, where patrols holds the heads and
// patrol_items the ordered items. A call opens a SimCallScope and, if that reports a forced
// result, returns it before touching the store. Reads hold the store mutex and fill a local list
// that reaches the caller on success. Writes open a SimTransaction, check ids or names against the
// stored rows, change them, post the change event and commit, in that order; deleting and enabling
// share RunBatch for this.
std::string BatchArgs(const std::list<CBatchTaskResult>& results)
{
    std::string out = "[";
    for (const CBatchTaskResult& r : results) {
        // The opening bracket alone has size 1, so the comma starts with the second id: 3 and 7
        // give "[3,7]", an empty list "[]".
        if (out.size() > 1)
            out += ',';
        out += std::to_string(r.lId);
    }
    return out + "]";
}

// The limits every stored sequence keeps.
bool IsValid(const CPatrolBean& patrol)
{
    // Both bounds are allowed values.
    if (patrol.nInterval < PATROL_INTERVAL_MIN || patrol.nInterval > PATROL_INTERVAL_MAX)
        return false;
    if (patrol.vecRes.size() > size_t(PATROL_ITEMS_MAX))
        return false;
    // One bad item rejects the whole sequence, while an empty item list passes. Preset 0 is
    // accepted, negative ones are not.
    for (const CPatrolRes& res : patrol.vecRes) {
        if (!ValidStream(res.nStream) || res.nPreset < 0)
            return false;
    }
    return true;
}

bool PatrolExists(CServiceManagerPrivate* d, long long id)
{
    return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM patrols WHERE id = ?"), {id}).toInt() > 0;
}

// Another sequence than id holds the name.
bool NameTaken(CServiceManagerPrivate* d, const std::string& name, long long id)
{
    // Modify passes its own id, so keeping the present name is no clash. Add passes -1, as it has
    // no row of its own yet to leave out.
    return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM patrols WHERE name = ? AND id != ?"), {Text(name), id})
               .toInt()
        > 0;
}

// Replaces the whole item list: the old rows go, then the new ones come in with ord 0, 1, 2 in
// vector order. Both callers run it inside their transaction, because a failure halfway leaves
// part of the list written.
bool WriteItems(CServiceManagerPrivate* d, long long id, const std::vector<CPatrolRes>& items)
{
    bool ok = d->store.Exec(QStringLiteral("DELETE FROM patrol_items WHERE patrol = ?"), {id});
    int order = 0;
    for (const CPatrolRes& res : items) {
        // Once ok is false the && skips the remaining inserts, so the first failure decides the
        // result.
        ok = ok
            && d->store.Exec(QStringLiteral("INSERT INTO patrol_items (patrol, ord, chn, stream, preset, code)"
                                            " VALUES (?, ?, ?, ?, ?, ?)"),
                             {id, order++, qint64(res.lChnId), res.nStream, res.nPreset, Text(res.strDevCode)});
    }
    return ok;
}

// Gives the items back in the order WriteItems numbered them. ord serves for sorting and is not
// returned, so the position in the vector is the order.
bool ReadItems(CServiceManagerPrivate* d, long long id, std::vector<CPatrolRes>& items)
{
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT chn, stream, preset, code FROM patrol_items WHERE patrol = ? ORDER BY ord"),
                       {id}, &q))
        return false;
    // Cleared after the query has succeeded, so a failed read leaves the caller's items as they
    // were.
    items.clear();
    while (q.next()) {
        CPatrolRes res;
        res.lChnId = q.value(0).toLongLong();
        res.nStream = q.value(1).toInt();
        res.nPreset = q.value(2).toInt();
        res.strDevCode = Utf8(q.value(3));
        items.push_back(res);
    }
    return true;
}

// Sequences with their items; id < 0 reads them all.
bool ReadPatrols(CServiceManagerPrivate* d, long long id, std::list<CPatrolBean>& out)
{
    QSqlQuery q;
    const QString select = QStringLiteral("SELECT id, name, enable, interval, remarks FROM patrols");
    const bool ok = id < 0 ? d->store.Exec(select + QStringLiteral(" ORDER BY id"), {}, &q)
                           : d->store.Exec(select + QStringLiteral(" WHERE id = ?"), {id}, &q);
    if (!ok)
        return false;
    // The heads are gathered completely before the loop below runs one item query per sequence. An
    // id without a row is no failure here: the result is true and nothing is added to out.
    while (q.next()) {
        CPatrolBean patrol;
        patrol.lId = q.value(0).toLongLong();
        patrol.strName = Utf8(q.value(1));
        patrol.nEnable = q.value(2).toInt();
        patrol.nInterval = q.value(3).toInt();
        patrol.strRemarks = Utf8(q.value(4));
        out.push_back(patrol);
    }
    for (CPatrolBean& patrol : out) {
        if (!ReadItems(d, patrol.lId, patrol.vecRes))
            return false;
    }
    return true;
}

// Takes one more than the highest stored id, so gaps stay unused: 1, 2 and 7 give 8, an empty
// table gives 1. Deleting the highest sequence frees its id for the next one added. It is called
// inside the transaction that inserts the row.
long long NextPatrolId(CServiceManagerPrivate* d)
{
    long long next = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM patrols")).toLongLong();
    // With the bigIds site setting at "1", new ids start no lower than kBigIdBase; later ones
    // count on from there through MAX(id).
    if (d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'bigIds'")).toString() == QLatin1String("1"))
        next = qMax(next, kBigIdBase);
    return next;
}

// Takes the open transaction, so callers must post before they commit.
void RaisePatrolsChanged(CServiceManagerPrivate* d, SimTransaction& tx)
{
    SimPostSiteEvent(d, tx, SvcEvent::Sequences::kGroup, CEventBean(SvcEvent::Sequences::kChanged, 0, 0, 0));
}


// Applies change to every listed sequence in one transaction: an unknown id gets 8, and a
// failed commit turns every success into a failure. Raises the change event when
// anything changed.
int RunBatch(CServiceManagerPrivate* d, std::list<CBatchTaskResult>& results,
             const std::function<void(qint64)>& change)
{
    bool changed = false;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return SVC_ERR_FAILED;
        for (CBatchTaskResult& r : results) {
            // Looked up inside the transaction, entry by entry, so a repeated id sees what the
            // earlier entry did: deleting 3 and 3 finds it the first time and reports not found
            // the second.
            if (!PatrolExists(d, r.lId)) {
                r.nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            change(qint64(r.lId));
            r.nResult = SVC_OK;
            changed = true;
        }
        // A batch of unknown ids posts no event but still commits and returns SVC_OK; callers have
        // to look at the nResult of the entries.
        if (changed)
            RaisePatrolsChanged(d, tx);
        if (!tx.Commit()) {
            // With 3 stored and 99 unknown, a failed commit turns the success of 3 into
            // SVC_ERR_FAILED, while 99 keeps its not-found result.
            for (CBatchTaskResult& r : results)
                r.nResult = r.nResult == SVC_OK ? int(SVC_ERR_FAILED) : r.nResult;
            return SVC_ERR_FAILED;
        }
    }
    return SVC_OK;
}

}  // namespace

// Replaces the stored sequences by those of the site description. Values go in as given, without
// the checks of IsValid, and missing numbers become 0 unless a default is named, as 255 is for
// stream.
void SeedPatrols(SimStore& store, const QJsonObject& site)
{
    store.Exec(QStringLiteral("DELETE FROM patrols"));
    store.Exec(QStringLiteral("DELETE FROM patrol_items"));
    for (const QJsonValue& v : site["sequences"].toArray()) {
        const QJsonObject s = v.toObject();
        const int id = s["id"].toInt();
        store.Exec(QStringLiteral("INSERT INTO patrols (id, name, enable, interval, remarks) VALUES (?, ?, ?, ?, ?)"),
                   {id, s["name"].toString(), s["enable"].toInt(), s["interval"].toInt(), s["remarks"].toString()});
        int order = 0;
        // Items as {"chn": [device, number], "stream", "preset", "code"}.
        for (const QJsonValue& i : s["items"].toArray()) {
            const QJsonObject item = i.toObject();
            const QJsonArray chn = item["chn"].toArray();
            // An item without a channel is stored with channel id 0; the view panes use -1 for
            // that.
            const qint64 chnId = chn.isEmpty() ? 0 : MakeChnId(chn.at(0).toInt(), chn.at(1).toInt());
            store.Exec(QStringLiteral("INSERT INTO patrol_items (patrol, ord, chn, stream, preset, code)"
                                      " VALUES (?, ?, ?, ?, ?, ?)"),
                       {id, order++, chnId, item["stream"].toInt(255), item["preset"].toInt(),
                        item["code"].toString()});
        }
    }
}

// The all argument is recorded with the call but does not narrow the result.
int CServiceManager::PatrolQueryElement(std::list<CPatrolBean>& patrols, int all)
{
    SimCallScope call(d, "PatrolQueryElement", std::to_string(all));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    std::list<CPatrolBean> found;
    if (!ReadPatrols(d, -1, found))
        return call.Done(SVC_ERR_FAILED);
    // Swapping at the end replaces the caller's old entries on success and leaves them alone on
    // failure.
    patrols.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::PatrolGetElement(COMMON_ID id, CPatrolBean& patrol)
{
    SimCallScope call(d, "PatrolGetElement", std::to_string(id));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    std::list<CPatrolBean> found;
    if (!ReadPatrols(d, id, found))
        return call.Done(SVC_ERR_FAILED);
    // The read succeeded but matched no row, which is told apart from a failing query.
    if (found.empty())
        return call.Done(SVC_ERR_NOT_FOUND);
    patrol = found.front();
    return call.Done(SVC_OK);
}

// The id in the record is ignored on input; the new one is written back after the commit, so a
// failed add leaves patrol unchanged.
int CServiceManager::PatrolAddElement(CPatrolBean& patrol)
{
    SimCallScope call(d, "PatrolAddElement", patrol.strName);
    if (call.Forced())
        return call.Result();
    if (!IsValid(patrol))
        return call.Done(SVC_ERR_INVALID_PARAM);
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // A name already in use is answered with 2033, before an id is worked out.
        if (NameTaken(d, patrol.strName, -1))
            return call.Done(2033);
        id = NextPatrolId(d);
        // Any nonzero nEnable is stored as 1.
        d->store.Exec(QStringLiteral("INSERT INTO patrols (id, name, enable, interval, remarks) VALUES (?, ?, ?, ?, ?)"),
                      {id, Text(patrol.strName), patrol.nEnable ? 1 : 0, patrol.nInterval, Text(patrol.strRemarks)});
        WriteItems(d, id, patrol.vecRes);
        RaisePatrolsChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    patrol.lId = id;
    return call.Done(SVC_OK);
}

int CServiceManager::PatrolModifyElement(CPatrolBean& patrol)
{
    SimCallScope call(d, "PatrolModifyElement", std::to_string(patrol.lId));
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // The id is checked before the contents, so an unknown id with a bad interval reports not
        // found rather than an invalid parameter.
        if (!PatrolExists(d, patrol.lId))
            return call.Done(SVC_ERR_NOT_FOUND);
        if (!IsValid(patrol))
            return call.Done(SVC_ERR_INVALID_PARAM);
        if (NameTaken(d, patrol.strName, patrol.lId))
            return call.Done(2033);
        d->store.Exec(QStringLiteral("UPDATE patrols SET name = ?, enable = ?, interval = ?, remarks = ? WHERE id = ?"),
                      {Text(patrol.strName), patrol.nEnable ? 1 : 0, patrol.nInterval, Text(patrol.strRemarks),
                       qint64(patrol.lId)});
        // The record's items replace the stored ones entirely; an empty vecRes leaves the sequence
        // without items.
        WriteItems(d, patrol.lId, patrol.vecRes);
        RaisePatrolsChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::PatrolDelElements(std::list<CBatchTaskResult>& results)
{
    SimCallScope call(d, "PatrolDelElements", BatchArgs(results));
    if (call.Forced())
        return call.Result();
    // RunBatch calls this for ids it has found, inside its transaction, so items and head are
    // removed together.
    return call.Done(RunBatch(d, results, [this](qint64 id) {
        d->store.Exec(QStringLiteral("DELETE FROM patrol_items WHERE patrol = ?"), {id});
        d->store.Exec(QStringLiteral("DELETE FROM patrols WHERE id = ?"), {id});
    }));
}

int CServiceManager::PatrolEnable(int enable, std::list<CBatchTaskResult>& results)
{
    SimCallScope call(d, "PatrolEnable", std::to_string(enable) + "," + BatchArgs(results));
    if (call.Forced())
        return call.Result();
    // Stricter than adding or modifying, where any nonzero value counts as 1: here 2 is refused
    // and the results stay untouched.
    if (enable != 0 && enable != 1)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Setting the value a sequence already has still counts as a change and raises the event.
    return call.Done(RunBatch(d, results, [this, enable](qint64 id) {
        d->store.Exec(QStringLiteral("UPDATE patrols SET enable = ? WHERE id = ?"), {enable, id});
    }));
}
