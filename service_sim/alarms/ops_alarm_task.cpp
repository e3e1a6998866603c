// Alarm-to-wall tasks: each a whole wall scene kept in the store as one JSON document
// {"remarks", "patrol": [target, flag, id], "wnds": [window, ...]}, windows in the walls'
// stored form. Every change raises group 12 event 72.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include "service_private.h"
#include "sim_walls.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Builds the text of the data column. The id, wall and name stay out of it because they have
// columns of their own. The patrol values are stored by position, so their order must match the
// indexes ReadTaskDocument uses.
QString TaskDocument(const CVideoWallScene& task)
{
    const QJsonObject doc{{"remarks", Text(task.strRemarks)},
        {"patrol", QJsonArray{double(task.lGroupPatrolTarget), task.nPatrolFlag, double(task.lPatrolId)}},
        {"wnds", SimWallWndsToJson(task.lstWnd)}};
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact));
}

// Fills only what the document holds; AlarmGetTask takes the id, wall and name from the row. Text
// that does not parse gives an empty object, and the remarks then become empty and the patrol
// values 0.
void ReadTaskDocument(const QString& text, CVideoWallScene& task)
{
    const QJsonObject doc = QJsonDocument::fromJson(text.toUtf8()).object();
    task.strRemarks = doc["remarks"].toString().toStdString();
    const QJsonArray patrol = doc["patrol"].toArray();
    // JSON numbers are doubles, so the two long long patrol values come back exactly only up to
    // 2^53.
    task.lGroupPatrolTarget = static_cast<long long>(patrol.at(0).toDouble());
    task.nPatrolFlag = patrol.at(1).toInt();
    task.lPatrolId = static_cast<long long>(patrol.at(2).toDouble());
    // The document holds no LED entries, so a scene object the caller reuses must not keep its old
    // ones.
    task.lstLed.clear();
    task.lstWnd = SimWallWndsFromJson(doc["wnds"]);
}

bool TaskExists(SimStore& store, long long id)
{
    return store.Value(QStringLiteral("SELECT COUNT(*) FROM alarm_tasks WHERE id = ?"), {id}).toInt() > 0;
}

// Called while the transaction is still open, after the rows changed and before Commit. The
// event's other values are 0, so it does not tell which task changed.
void PostTasksChanged(CServiceManagerPrivate* d, SimTransaction& tx)
{
    SimPostSiteEvent(d, tx, SvcEvent::AlarmPlans::kGroup, CEventBean(SvcEvent::AlarmPlans::kTasksChanged, 0, 0, 0));
}

} // namespace

// Replaces all stored tasks with the fixture's and raises no event. A fixture without "alarmTasks"
// leaves the table empty.
void SeedAlarmTasks(SimStore& store, const QJsonObject& site)
{
    store.Exec(QStringLiteral("DELETE FROM alarm_tasks"));
    // Becomes the ord column: 0, 1, 2 in fixture order, which is the order AlarmGetAllTasks lists
    // the tasks in.
    int order = 0;
    for (const QJsonValue& v : site["alarmTasks"].toArray()) {
        const QJsonObject t = v.toObject();
        CVideoWallScene task;
        task.strRemarks = t["remarks"].toString().toStdString();
        // The fixture names the windows "windows" while the stored document names them "wnds";
        // both are read by the same function.
        task.lstWnd = SimWallWndsFromJson(t["windows"]);
        store.Exec(QStringLiteral("INSERT INTO alarm_tasks (id, wall, name, data, ord) VALUES (?, ?, ?, ?, ?)"),
            {t["id"].toInt(), t["wall"].toInt(), t["name"].toString(), TaskDocument(task), order++});
    }
}

int CServiceManager::AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& tasks)
{
    SimCallScope call(d, "AlarmGetAllTasks");
    if (call.Forced())
        return call.Result();
    // Held until the last row is read, since q steps through the result while the list is built.
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT id, wall, name, data FROM alarm_tasks ORDER BY ord"), {}, &q))
        return call.Done(SVC_ERR_FAILED);
    // Rows are gathered here and swapped in at the end, so a failed query leaves the caller's list
    // alone and a good one replaces it.
    std::list<CVideoWallSceneInfo> found;
    while (q.next()) {
        CVideoWallSceneInfo t;
        t.lSceneId = q.value(0).toLongLong();
        t.lWallId = q.value(1).toLongLong();
        t.strName = Utf8(q.value(2));
        t.strRemarks
            = QJsonDocument::fromJson(q.value(3).toString().toUtf8()).object()["remarks"].toString().toStdString();
        found.push_back(t);
    }
    tasks.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmGetTask(long long id, CVideoWallScene& task)
{
    SimCallScope call(d, "AlarmGetTask", Args({id}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT wall, name, data FROM alarm_tasks WHERE id = ?"), {id}, &q))
        return call.Done(SVC_ERR_FAILED);
    // Checked before task is written to, so an unknown id leaves the caller's scene as it was.
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    task.lSceneId = id;
    task.lWallId = q.value(0).toLongLong();
    task.strName = Utf8(q.value(1));
    ReadTaskDocument(q.value(2).toString(), task);
    return call.Done(SVC_OK);
}

// Stores the scene as a new last task. An id the caller has set is ignored; lSceneId is
// overwritten once the commit succeeds.
int CServiceManager::AlarmAddTask(CVideoWallScene& task)
{
    SimCallScope call(d, "AlarmAddTask", "wall=" + std::to_string(task.lWallId) + " name=" + task.strName);
    if (call.Forced())
        return call.Result();
    // Loaded only to make sure the wall exists; its contents are not used.
    SimWall wall;
    if (!SimWallLoad(d, task.lWallId, wall))
        return call.Done(SVC_ERR_NOT_FOUND);
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // An empty table gives 1, and ids 1, 2 and 7 give 8. Deleting the task with the highest id
        // frees that number for the next one.
        id = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM alarm_tasks")).toLongLong();
        // With bigIds set, a smaller id is lifted to kBigIdBase. The task after that gets
        // kBigIdBase + 1 from the MAX above and needs no lifting.
        if (d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'bigIds'")).toInt() != 0
            && id < kBigIdBase)
            id = kBigIdBase;
        // Starts at 0 for an empty table, hence the -1, and matches the numbering of
        // SeedAlarmTasks.
        const int order = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(ord), -1) + 1 FROM alarm_tasks")).toInt();
        d->store.Exec(QStringLiteral("INSERT INTO alarm_tasks (id, wall, name, data, ord) VALUES (?, ?, ?, ?, ?)"),
            {id, task.lWallId, Text(task.strName), TaskDocument(task), order});
        PostTasksChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    task.lSceneId = id;
    return call.Done(SVC_OK);
}

// Replaces wall, name and document as a whole, so the caller must pass the complete scene. The ord
// column is not touched and the task keeps its place in the list.
int CServiceManager::AlarmModifyTask(CVideoWallScene& task)
{
    SimCallScope call(d, "AlarmModifyTask", "id=" + std::to_string(task.lSceneId) + " name=" + task.strName);
    if (call.Forced())
        return call.Result();
    SimWall wall;
    if (!SimWallLoad(d, task.lWallId, wall))
        return call.Done(SVC_ERR_NOT_FOUND);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // An UPDATE that matches no row is no SQL error, so without this check an unknown id would
        // report success and raise an event.
        if (!TaskExists(d->store, task.lSceneId))
            return call.Done(SVC_ERR_NOT_FOUND);
        d->store.Exec(QStringLiteral("UPDATE alarm_tasks SET wall = ?, name = ?, data = ? WHERE id = ?"),
            {task.lWallId, Text(task.strName), TaskDocument(task), task.lSceneId});
        PostTasksChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

// Each entry gets its own outcome in nResult. The call itself returns SVC_OK even when none of the
// ids was found.
int CServiceManager::AlarmDelTask(std::list<CBatchTaskResult>& tasks)
{
    std::string ids;
    for (const CBatchTaskResult& t : tasks)
        ids += (ids.empty() ? "" : ",") + std::to_string(t.lId);
    SimCallScope call(d, "AlarmDelTask", ids);
    if (call.Forced())
        return call.Result();
    bool deleted = false;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        for (CBatchTaskResult& t : tasks) {
            // Asked after the earlier entries were deleted, so an id given twice gets SVC_OK first
            // and SVC_ERR_NOT_FOUND the second time.
            t.nResult = TaskExists(d->store, t.lId) ? SVC_OK : SVC_ERR_NOT_FOUND;
            if (t.nResult == SVC_OK) {
                d->store.Exec(QStringLiteral("DELETE FROM alarm_tasks WHERE id = ?"), {t.lId});
                deleted = true;
            }
        }
        // One event covers the whole batch, and a batch that deleted nothing raises none.
        if (deleted)
            PostTasksChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}
