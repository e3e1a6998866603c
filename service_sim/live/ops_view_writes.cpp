// Saved views of the stand-in: reading one view and the writes. Writes need right 9;
// every change raises event 10/59 from the notifier thread.
#include <QSqlQuery>

#include "service_private.h"
#include "sim_text.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Reads one saved view with its panes, and adds, changes and deletes views. The head of a view is
// a row in views and its pane contents are rows in view_res, tied by the view id, so a write
// changes both tables within one SimTransaction. The change event is posted on that transaction
// before the commit, and a failed commit makes the call fail. Ids 1 to 5 are the default views,
// which can be read here but neither changed nor deleted.
const long long kLastDefaultView = 5;
const long long kFirstCustomView = 6;
// Pane numbers run from 0 to 63.
const int kPaneCount = 64;


bool IsDefaultView(long long id) { return id >= 1 && id <= kLastDefaultView; }

// Checks the texts, the pane numbers and the streams; a view without panes passes. Pane 63 is
// accepted, pane 64 refuses the whole view.
bool IsValid(const CViewBean& view)
{
    if (!SimValidUtf8({&view.strName, &view.strRemarks}))
        return false;
    for (const auto& entry : view.mapRes) {
        if (entry.first < 0 || entry.first >= kPaneCount)
            return false;
        // Type 0 is a channel pane. A sequence pane, type 1, has its stream left unchecked.
        if (entry.second.nType == 0 && !ValidStream(entry.second.nStream))
            return false;
    }
    return true;
}

bool ViewExists(CServiceManagerPrivate* d, long long id)
{
    return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM views WHERE id = ?"), {id}).toInt() > 0;
}

// Replaces the stored panes of the view by the given ones, with the map key as pane number. The
// old rows are gone before the first insert, so it has to run inside the caller's transaction.
bool WritePanes(CServiceManagerPrivate* d, long long id, const std::map<int, CViewRes>& panes)
{
    bool ok = d->store.Exec(QStringLiteral("DELETE FROM view_res WHERE view = ?"), {id});
    for (const auto& entry : panes) {
        const CViewRes& r = entry.second;
        ok = ok
            && d->store.Exec(QStringLiteral("INSERT INTO view_res (view, pane, type, seq, chn, stream, preset, code)"
                                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                             {id, entry.first, r.nType, qint64(r.nSeqId), qint64(r.lChnId), r.nStream, r.nPreset,
                              Text(r.strDevCode)});
    }
    return ok;
}

long long NextViewId(CServiceManagerPrivate* d)
{
    long long next = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM views")).toLongLong();
    // Keeps new ids clear of the default range even when few views are stored: an empty table
    // gives 1, raised to 6, while a highest id of 9 gives 10.
    next = qMax(next, kFirstCustomView);
    if (d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'bigIds'")).toString() == QLatin1String("1"))
        next = qMax(next, kBigIdBase);
    return next;
}

void RaiseViewsChanged(CServiceManagerPrivate* d, SimTransaction& tx)
{
    SimPostSiteEvent(d, tx, SvcEvent::Views::kGroup, CEventBean(SvcEvent::Views::kChanged, 0, 0, 0));
}

}  // namespace

int CServiceManager::ViewGetElement(long long id, CViewBean& view)
{
    SimCallScope call(d, "ViewGetElement", std::to_string(id));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT name, layout, type, remarks FROM views WHERE id = ?"), {id}, &q))
        return call.Done(SVC_ERR_FAILED);
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    // Filled locally and copied out at the end, so a failing pane query does not leave the caller
    // with half a view.
    CViewBean found;
    found.lId = id;
    found.strName = q.value(0).toString().toStdString();
    found.nLayout = q.value(1).toInt();
    found.nType = q.value(2).toInt();
    found.strRemarks = q.value(3).toString().toStdString();
    QSqlQuery p;
    if (!d->store.Exec(QStringLiteral("SELECT pane, type, seq, chn, stream, preset, code FROM view_res"
                                      " WHERE view = ? ORDER BY pane"),
                       {id}, &p))
        return call.Done(SVC_ERR_FAILED);
    while (p.next()) {
        CViewRes r;
        r.nType = p.value(1).toInt();
        r.nSeqId = p.value(2).toLongLong();
        r.lChnId = p.value(3).toLongLong();
        r.nStream = p.value(4).toInt();
        r.nPreset = p.value(5).toInt();
        r.strDevCode = p.value(6).toString().toStdString();
        // Panes without a row have no entry in the map, so callers must not expect 64 of them.
        found.mapRes[p.value(0).toInt()] = r;
    }
    view = found;
    return call.Done(SVC_OK);
}

int CServiceManager::ViewAddElement(CViewBean& view)
{
    SimCallScope call(d, "ViewAddElement", view.strName);
    if (call.Forced())
        return call.Result();
    if (!IsValid(view))
        return call.Done(SVC_ERR_INVALID_PARAM);
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        id = NextViewId(d);
        // One past the highest ord, which places the new view behind the others of its type when
        // ViewQueryElement sorts by type, ord and id.
        const int order = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(ord), 0) + 1 FROM views")).toInt();
        // Whatever the record says, a view added by the client is a custom view.
        d->store.Exec(QStringLiteral("INSERT INTO views (id, name, layout, type, remarks, ord) VALUES (?, ?, ?, 1, ?, ?)"),
                      {id, Text(view.strName), view.nLayout, Text(view.strRemarks), order});
        WritePanes(d, id, view.mapRes);
        RaiseViewsChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    // The caller learns the new id once the commit has succeeded; the id passed in plays no part.
    view.lId = id;
    return call.Done(SVC_OK);
}

int CServiceManager::ViewModifyElement(CViewBean& view)
{
    SimCallScope call(d, "ViewModifyElement", std::to_string(view.lId));
    if (call.Forced())
        return call.Result();
    // Contents are checked before the id here, unlike in PatrolModifyElement, so a bad record with
    // an unknown id reports an invalid parameter.
    if (!IsValid(view))
        return call.Done(SVC_ERR_INVALID_PARAM);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // Comes before the default check, so a default id that is not stored reports not found,
        // not unsupported.
        if (!ViewExists(d, view.lId))
            return call.Done(SVC_ERR_NOT_FOUND);
        // The default views are the library's own.
        if (IsDefaultView(view.lId))
            return call.Done(SVC_ERR_NOT_SUPPORTED);
        // The stored type stays: it is the library's classification of the view.
        d->store.Exec(QStringLiteral("UPDATE views SET name = ?, layout = ?, remarks = ? WHERE id = ?"),
                      {Text(view.strName), view.nLayout, Text(view.strRemarks), qint64(view.lId)});
        // Panes missing from the record are removed, so callers pass the complete set and not just
        // the changed panes.
        WritePanes(d, view.lId, view.mapRes);
        RaiseViewsChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::ViewDelElements(std::list<CBatchTaskResult>& results)
{
    std::string args = "[";
    // The size test puts a comma before each id but the first; the closing bracket is added when
    // the scope is built.
    for (const CBatchTaskResult& r : results)
        args += (args.size() > 1 ? "," : "") + std::to_string(r.lId);
    SimCallScope call(d, "ViewDelElements", args + "]");
    if (call.Forced())
        return call.Result();
    bool changed = false;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // Entries are judged one by one and a refused one does not stop the rest. With 3 and 6
        // stored, the ids 3, 6 and 99 give not supported, SVC_OK and not found, and the call
        // itself returns SVC_OK.
        for (CBatchTaskResult& r : results) {
            const long long id = r.lId;
            if (!ViewExists(d, id)) {
                r.nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            if (IsDefaultView(id)) {
                r.nResult = SVC_ERR_NOT_SUPPORTED;
                continue;
            }
            d->store.Exec(QStringLiteral("DELETE FROM view_res WHERE view = ?"), {id});
            d->store.Exec(QStringLiteral("DELETE FROM views WHERE id = ?"), {id});
            r.nResult = SVC_OK;
            changed = true;
        }
        if (changed)
            RaiseViewsChanged(d, tx);
        if (!tx.Commit()) {
            // Successes become failures since nothing was committed; refusals keep their own
            // reason.
            for (CBatchTaskResult& r : results)
                r.nResult = r.nResult == SVC_OK ? int(SVC_ERR_FAILED) : r.nResult;
            return call.Done(SVC_ERR_FAILED);
        }
    }
    return call.Done(SVC_OK);
}
