// Vehicle monitoring tasks.

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>

#include "service_private.h"
#include "sim_face.h"
#include "sim_text.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_vehicle.h"

namespace {

// Keeps vehicle monitoring tasks as rows of the vehicle_tasks table, seeds two sample tasks, and
// serves listing, lookup, add, modify and delete to the service manager. A call first yields to a
// forced result. Add and modify then validate the task, and the three writing calls open a
// transaction, touch the table, hand a change event to that same transaction and commit. Reads and
// inserts share one column list whose order ties the SQL to the helpers that unpack and pack a
// task, so a new column has to be added in step in those places and in the UPDATE text.
const int kMaxVehiclePhotoBytes = 2097152;
// The position in this list is the index ReadVehicleTask passes to value(), so id is 0 and plate
// is 9. VehicleTaskValues packs the same order without id, and both INSERT statements need ten
// placeholders to match.
const char* const kVehicleTaskColumns = "id, enable, name, start, end, cause, remarks, photo_name, photo, plate";

// A grey saloon seen from the side with its plate under it.
QByteArray DrawVehiclePhoto(const QString& plate)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(58, 66, 80));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 180, 320, 60), QColor(40, 44, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 182, 192));
    p.drawRoundedRect(QRectF(30, 110, 260, 60), 14, 14);
    p.drawRoundedRect(QRectF(85, 70, 140, 55), 18, 18);
    p.setBrush(QColor(120, 170, 220));
    p.drawRect(QRectF(100, 80, 50, 35));
    p.drawRect(QRectF(160, 80, 50, 35));
    p.setBrush(QColor(24, 24, 28));
    p.drawEllipse(QPointF(85, 172), 24, 24);
    p.drawEllipse(QPointF(235, 172), 24, 24);
    p.setBrush(QColor(30, 90, 200));
    p.drawRect(QRectF(110, 205, 100, 26));
    // Characters as white bars: text would need the fonts of a GUI application.
    p.setBrush(Qt::white);
    // The cap of eight keeps the bars on the plate: they start at x = 116 + 12i, so the eighth
    // covers 200 to 207 while the plate ends at 210. The seven characters of a plate like 京A12345
    // end at 195.
    for (int i = 0; i < plate.size() && i < 8; ++i)
        p.drawRect(QRectF(116 + i * 12, 210, 7, 16));
    // Painting is ended by hand because the painter would otherwise stay active on the image until
    // the function returns, which is after the image has been encoded.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// Joins the ids with commas for the call's argument text: ids 4 and 7 give "4,7", and an empty
// list gives an empty string.
std::string VehicleTaskArgs(const std::list<CBatchTaskResult>& items)
{
    std::string args;
    for (const CBatchTaskResult& r : items) {
        if (!args.empty())
            args += ',';
        args += std::to_string(r.lId);
    }
    return args;
}

void ReadVehicleTask(QSqlQuery& q, CVehicleTaskInfo& t)
{
    t.nId = q.value(0).toInt();
    t.nEnable = q.value(1).toInt();
    t.strName = Utf8(q.value(2));
    t.nStart = q.value(3).toInt();
    t.nEnd = q.value(4).toInt();
    t.nCause = q.value(5).toInt();
    t.strRemarks = Utf8(q.value(6));
    t.strPhotoName = Utf8(q.value(7));
    // A NULL photo becomes an empty array, and VehicleTaskValues turns an empty array back into
    // NULL, so "no photo" survives a read followed by a write.
    t.baPhoto = q.value(8).isNull() ? QByteArray() : q.value(8).toByteArray();
    t.strPlate = Utf8(q.value(9));
}

// The id is left out because its place differs by statement: the add puts it in front of these
// values for INSERT, the modify appends it for the WHERE clause.
QVariantList VehicleTaskValues(const CVehicleTaskInfo& t)
{
    return {t.nEnable, Text(t.strName), t.nStart, t.nEnd, t.nCause, Text(t.strRemarks), Text(t.strPhotoName),
        t.baPhoto.isEmpty() ? QVariant(QVariant::ByteArray) : QVariant(t.baPhoto), Text(t.strPlate)};
}

// 0 for a task the library stores, else the code.
int CheckVehicleTask(const CVehicleTaskInfo& t)
{
    // The size limit is inclusive, so a photo of exactly 2097152 bytes passes. Of the texts, the
    // name alone must be non-empty; the other three may be blank but still have to be valid UTF-8.
    if (t.strName.empty() || t.baPhoto.size() > kMaxVehiclePhotoBytes
        || !SimValidUtf8({&t.strName, &t.strRemarks, &t.strPhotoName, &t.strPlate}))
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

// The event carries zeros and no task id, so a listener learns that tasks changed but has to fetch
// the list to see which.
void RaiseVehicleTasks(CServiceManagerPrivate* d, SimTransaction& tx)
{
    SimPostSiteEvent(d, tx, SvcEvent::VehicleTasks::kGroup, CEventBean(SvcEvent::VehicleTasks::kChanged, 0, 0, 0));
}

} // namespace

// Clears the table before inserting fixed ids 1 and 2, so seeding again does not clash with
// earlier rows. The spans are relative to now in seconds: the first task runs from 604800 s before
// it to 30 days after, and the second is stored disabled and without a photo.
void SeedVehicleTasks(SimStore& store, int now)
{
    store.Exec(QStringLiteral("DELETE FROM vehicle_tasks"));
    const int day = 24 * 3600;
    const QString insert = QStringLiteral("INSERT INTO vehicle_tasks (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                               .arg(QLatin1String(kVehicleTaskColumns));
    store.Exec(insert, {1, 1, QStringLiteral("Stolen saloon"), now - 7 * day, now + 30 * day, 1,
                           QStringLiteral("Reported stolen"), QStringLiteral("1_photo.jpg"),
                           DrawVehiclePhoto(QStringLiteral("京A12345")), QStringLiteral("京A12345")});
    store.Exec(insert, {2, 0, QStringLiteral("Red light"), now - 2 * day, now + 5 * day, 3, QString(),
                           QString(), QVariant(QVariant::ByteArray), QStringLiteral("粤B7C9D2")});
}

// 25/86 at every login and at every attach to group 25 while logged in.
void SimVehicleTasksLoadTrigger(CServiceManagerPrivate* d)
{
    {
        // The inner block releases the session mutex before PostEvent is called, so posting does
        // not happen under that lock.
        QMutexLocker lock(&d->sessionMutex);
        if (!d->loggedIn)
            return;
    }
    // This program's own load: not the site's.
    d->notifier.PostEvent(SvcEvent::VehicleTasks::kGroup, CEventBean(SvcEvent::VehicleTasks::kChanged, 0, 0, 0));
}

// The caller's list is emptied before anything can fail, so a forced result or a failed read
// leaves it empty. Rows gather in a local list that is swapped in after a successful read, so a
// partial list is not handed out.
int CServiceManager::VehicleGetTaskList(std::list<CVehicleTaskInfo>& tasks)
{
    SimCallScope call(d, "VehicleGetTaskList");
    tasks.clear();
    if (call.Forced())
        return call.Result();
    std::list<CVehicleTaskInfo> found;
    if (!d->store.Read(QStringLiteral("SELECT %1 FROM vehicle_tasks ORDER BY id").arg(QLatin1String(kVehicleTaskColumns)),
            {}, [&found](QSqlQuery& q) {
                while (q.next()) {
                    CVehicleTaskInfo t;
                    ReadVehicleTask(q, t);
                    found.push_back(t);
                }
            }))
        return call.Done(kStoreFailed);
    tasks.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::VehicleGetTaskInfo(int taskId, CVehicleTaskInfo& task)
{
    SimCallScope call(d, "VehicleGetTaskInfo", std::to_string(taskId));
    if (call.Forced())
        return call.Result();
    // A query without a matching row is still a successful Read, so this flag is what tells an
    // unknown id from a store failure. The caller's task is written in neither case.
    bool found = false;
    CVehicleTaskInfo read;
    if (!d->store.Read(QStringLiteral("SELECT %1 FROM vehicle_tasks WHERE id = ?").arg(QLatin1String(kVehicleTaskColumns)),
            {taskId}, [&](QSqlQuery& q) {
                if (!q.next())
                    return;
                found = true;
                ReadVehicleTask(q, read);
            }))
        return call.Done(kStoreFailed);
    if (!found)
        return call.Done(SVC_ERR_NOT_FOUND);
    task = read;
    return call.Done(SVC_OK);
}

// Ignores the id the caller put in the task and writes the new one back after the commit has
// succeeded, so a failed add leaves the argument as it was.
int CServiceManager::VehicleAddTaskInfo(CVehicleTaskInfo& task)
{
    SimCallScope call(d, "VehicleAddTaskInfo", task.strName + "," + task.strPlate);
    if (call.Forced())
        return call.Result();
    const int check = CheckVehicleTask(task);
    if (check != SVC_OK)
        return call.Done(check);
    int id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        const QVariant top = d->store.Value(QStringLiteral("SELECT MAX(id) FROM vehicle_tasks"));
        // MAX over an empty table yields NULL, which counts as 0 and makes the first id 1. With
        // the two seeded tasks the next is 3, and if 3 is deleted the following add uses 3 again.
        id = (top.isNull() || !top.isValid() ? 0 : top.toInt()) + 1;
        d->store.Exec(QStringLiteral("INSERT INTO vehicle_tasks (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(QLatin1String(kVehicleTaskColumns)),
            QVariantList{id} + VehicleTaskValues(task));
        RaiseVehicleTasks(d, tx);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    task.nId = id;
    return call.Done(SVC_OK);
}

int CServiceManager::VehicleModifyTaskInfo(CVehicleTaskInfo& task)
{
    SimCallScope call(d, "VehicleModifyTaskInfo", std::to_string(task.nId) + "," + task.strName + "," + task.strPlate);
    if (call.Forced())
        return call.Result();
    const int check = CheckVehicleTask(task);
    if (check != SVC_OK)
        return call.Done(check);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM vehicle_tasks WHERE id = ?"), {task.nId}).toInt() == 0)
            return call.Done(SVC_ERR_NOT_FOUND);
        // This replaces the whole row apart from its id, the photo included: a task passed with an
        // empty baPhoto stores NULL, so a caller who wants to keep the picture must pass it back.
        // The SET order must match VehicleTaskValues.
        d->store.Exec(QStringLiteral("UPDATE vehicle_tasks SET enable = ?, name = ?, start = ?, end = ?, cause = ?,"
                                     " remarks = ?, photo_name = ?, photo = ?, plate = ? WHERE id = ?"),
            VehicleTaskValues(task) + QVariantList{task.nId});
        RaiseVehicleTasks(d, tx);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& results)
{
    SimCallScope call(d, "VehicleDeleteTaskInfoList", VehicleTaskArgs(results));
    if (call.Forced())
        return call.Result();
    bool deleted = false;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        // The first callback tells whether an id exists and the second deletes it. A non-empty
        // return from the batch is taken as "something was deleted", which raises one event for
        // the whole batch; if nothing was deleted, the call still commits and returns SVC_OK.
        deleted = !SimRunBatch("VehicleDeleteTaskInfoList", results,
            [this](long long id) {
                return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM vehicle_tasks WHERE id = ?"), {id}).toInt() > 0;
            },
            [this](long long id) { d->store.Exec(QStringLiteral("DELETE FROM vehicle_tasks WHERE id = ?"), {id}); })
                       .empty();
        if (deleted)
            RaiseVehicleTasks(d, tx);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(SVC_OK);
}
