// E-map of the stand-in: maps, hot zones and hot spots with each map's saved view, and
// the map pictures, whose files lie in the picture folder under names of our own.
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QPainter>
#include <QSqlQuery>
#include <map>

#include "service_private.h"
#include "sim_files.h"
#include "sim_log.h"
#include "sim_text.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// The order here is a contract shared by three places: ReadEmapPoint takes columns 0 to 9 by
// index, the map form of EmapGetElement takes 10 to 13, and SeedEmap binds its values in this
// order with ord last. Adding or moving a column means changing all of them together.
const char* const kEmapElemColumns
    = "id, parent, name, kind, link, x, y, color, devkey, clouduser, hscroll, vscroll, zoom, layer";

// Never "temp.jpg": the client writes the overview thumbnail under that name.
QString EmapPicFileName(long long id)
{
    // The name depends on the id alone, so picture 7 is emap_pic_7.png on every site and reseeding
    // overwrites it in place.
    return QStringLiteral("emap_pic_%1.png").arg(id);
}

// Expects the query to stand on a row already. It takes the base type, so the map form of
// EmapGetElement can pass a CEmapBean and then add the view columns itself.
void ReadEmapPoint(const QSqlQuery& q, CEmapPointBean& e)
{
    e.lId = q.value(0).toLongLong();
    e.lParentId = q.value(1).toLongLong();
    e.strName = Utf8(q.value(2));
    e.nKind = q.value(3).toInt();
    e.lLinkId = q.value(4).toLongLong();
    e.nX = q.value(5).toInt();
    e.nY = q.value(6).toInt();
    e.nColor = q.value(7).toInt();
    e.strDevKey = Utf8(q.value(8));
    e.strCloudUser = Utf8(q.value(9));
}

// The first element of emap_elems the condition (one bound value) finds: 0, 8 when none.
int ReadOneEmapPoint(SimStore& store, const QString& condition, long long bound, CEmapPointBean& out)
{
    // Taken here, so callers come without the lock; it covers both the query and the reading of
    // its row.
    QMutexLocker lock(&store.Mutex());
    QSqlQuery q;
    // The condition goes into the statement as plain text and may carry an ORDER BY or LIMIT, so
    // it has to be a fixed literal of the caller; only the value is bound.
    if (!store.Exec(
            QStringLiteral("SELECT %1 FROM emap_elems WHERE %2").arg(QLatin1String(kEmapElemColumns), condition),
            {bound}, &q))
        return kStoreFailed;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    ReadEmapPoint(q, out);
    return 0;
}

// Takes no lock itself: callers hold the store mutex across the call. Children come in seeding
// order, and a parent that has none, or does not exist, gives an empty list and true.
bool ReadEmapChildren(SimStore& store, long long parent, std::list<CEmapPointBean>& out)
{
    QSqlQuery q;
    if (!store.Exec(QStringLiteral("SELECT %1 FROM emap_elems WHERE parent = ? ORDER BY ord, id")
                        .arg(QLatin1String(kEmapElemColumns)),
            {parent}, &q))
        return false;
    std::list<CEmapPointBean> found;
    while (q.next()) {
        CEmapPointBean e;
        ReadEmapPoint(q, e);
        found.push_back(e);
    }
    // Replaces whatever the caller's list held instead of appending to it; on a failed query the
    // list stays as it was.
    out.swap(found);
    return true;
}

// A plan of blocks and paths with the picture's name, w x h pixels.
QImage DrawEmapPicture(const QString& name, int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the ground has to be filled before anything is
    // drawn.
    image.fill(QColor(214, 222, 206));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(250, 250, 245), qMax(4, w / 80)));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(w * i / 4, 0, w * i / 4, h);
        p.drawLine(0, h * i / 4, w, h * i / 4);
    }
    p.setPen(QPen(QColor(90, 100, 110), 2));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Leaves out every fifth cell, shifted by the seed so that plans differ: seed 0 drops
            // cells 0, 5, 10 and 15, the diagonal, while seed 1 drops 4, 9 and 14.
            if ((row * 4 + col + seed) % 5 == 0)
                continue;
            // The inset on each side keeps the paths visible between blocks. At 800 x 600 a cell
            // is 200 x 150, and its block starts 25 and 18 pixels in and measures 150 x 113.
            const QRect block(w * col / 4 + w / 32, h * row / 4 + h / 32, w / 4 - w / 16, h / 4 - h / 16);
            // The modulo keeps the hue within the 0 to 359 that fromHsv accepts.
            p.setBrush(QColor::fromHsv((seed * 40 + row * 25 + col * 15) % 360, 40, 200));
            p.drawRect(block);
        }
    }
    // Text needs the fonts of a GUI application; a library without one draws the plan alone.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont font;
        font.setPixelSize(qMax(12, qMin(w, h) / 12));
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(40, 50, 60));
        p.drawText(image.rect(), Qt::AlignCenter, name);
    }
    return image;
}

// The encoded picture, drawn once per process: every site reset writes the same files.
QByteArray EmapPicturePng(const QString& name, int w, int h, int seed)
{
    static QMutex mutex;
    static std::map<QString, QByteArray> cache;
    // The key holds every input of the drawing, for example "Yard|800|600|0"; a new parameter that
    // changes the picture must be added here, or the cache would hand out the wrong one.
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(name).arg(w).arg(h).arg(seed);
    // Held while drawing too, so a second thread asking for the same picture waits and then finds
    // it in the cache.
    QMutexLocker lock(&mutex);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    DrawEmapPicture(name, w, h, seed).save(&buffer, "PNG", 80);
    cache[key] = png;
    return png;
}

} // namespace

// Replaces the whole e-map: it notes the old file names, empties the tables, writes the pictures,
// removes files no longer used and then inserts the elements. The file names must be read before
// the tables are emptied, since nothing else records them.
bool SeedEmap(SimStore& store, const QJsonObject& site, const QString& root)
{
    // From the root given: the library instance may still be under construction.
    const QString folder = SimPictureFolder(root);
    QStringList oldFiles;
    {
        // The inner block ends this read before the deletes below start writing.
        QSqlQuery old;
        if (store.Exec(QStringLiteral("SELECT file FROM emap_pics"), {}, &old)) {
            while (old.next())
                oldFiles << old.value(0).toString();
        }
    }
    store.Exec(QStringLiteral("DELETE FROM emap_elems"));
    // The marks refer to elements by id, and the new site may use the same ids again, so old marks
    // would show up on the wrong spots.
    store.Exec(QStringLiteral("DELETE FROM emap_alarms"));
    store.Exec(QStringLiteral("DELETE FROM emap_pics"));
    const QJsonObject emap = site["emap"].toObject();
    // Pictures as {"id", "name", "width", "height"}, drawn at that size.
    int seed = 0;
    for (const QJsonValue& v : emap["pictures"].toArray()) {
        const QJsonObject pic = v.toObject();
        const qint64 id = qint64(pic["id"].toDouble());
        const QString file = EmapPicFileName(id);
        // The seed is the picture's position in the fixture list, so reordering the list changes
        // how the plans look. A missing size falls back to 800 x 600.
        const QByteArray png
            = EmapPicturePng(pic["name"].toString(), pic["width"].toInt(800), pic["height"].toInt(600), seed++);
        // A failure here leaves the tables emptied and only the earlier pictures inserted, so the
        // caller must not keep the result as a complete site.
        if (!SimFiles::WritePrivateFile(folder + file, png, true)) {
            SimLog::Internal(3, QStringLiteral("Map picture [%1] cannot be written").arg(folder + file));
            return false;
        }
        store.Exec(QStringLiteral("INSERT INTO emap_pics (id, name, file) VALUES (?, ?, ?)"),
            {id, pic["name"].toString(), file});
    }
    // Pictures of the previous site that this one does not have.
    QSqlQuery kept;
    if (store.Exec(QStringLiteral("SELECT file FROM emap_pics"), {}, &kept)) {
        while (kept.next())
            oldFiles.removeAll(kept.value(0).toString());
    }
    // What remains are names in the old table but not in the new one: if the last site had
    // pictures 1 to 3 and this one has 1 and 2, only emap_pic_3.png goes.
    for (const QString& file : oldFiles)
        QFile::remove(folder + file);
    // Elements in order: maps and zones {"id", "parent", "name", "pic", "view": [h, v, zoom],
    // "layer"} and spots {"id", "parent", "name", "spot": true, "chn": [device, number],
    // "x", "y", "color", "devKey", "cloudUser"}. A zone's layer is its parent's plus one.
    std::map<qint64, int> layers;
    int order = 0;
    for (const QJsonValue& v : emap["elements"].toArray()) {
        const QJsonObject e = v.toObject();
        const qint64 id = qint64(e["id"].toDouble());
        const qint64 parent = qint64(e["parent"].toDouble());
        const bool spot = e["spot"].toBool();
        // The link column has two meanings, told apart by kind: a picture id for maps and zones, a
        // channel id for spots.
        qint64 link = qint64(e["pic"].toDouble());
        if (spot) {
            const QJsonArray chn = e["chn"].toArray();
            link = MakeChnId(chn.at(0).toInt(), chn.at(1).toInt());
        }
        // An explicit layer wins; otherwise spots and top maps get 0, and a zone under a top map
        // gets 1, a zone inside that one 2. This needs parents listed before their zones, because
        // a parent not yet seen counts as layer 0.
        const int layer = e.contains("layer") ? e["layer"].toInt() : spot || parent == 0 ? 0 : layers[parent] + 1;
        if (!spot)
            layers[id] = layer;
        const QJsonArray view = e["view"].toArray();
        // An element without a view starts unscrolled at zoom 400. The default applies only to a
        // missing or empty array: a shorter one such as [5] stores 5, 0 and zoom 0.
        store.Exec(
            QStringLiteral("INSERT INTO emap_elems (%1, ord) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(QLatin1String(kEmapElemColumns)),
            {id, parent, e["name"].toString(), spot ? 0 : 1, link, e["x"].toInt(), e["y"].toInt(), e["color"].toInt(),
                e["devKey"].toString(), e["cloudUser"].toString(), view.isEmpty() ? 0 : view.at(0).toInt(),
                view.isEmpty() ? 0 : view.at(1).toInt(), view.isEmpty() ? 400 : view.at(2).toInt(), layer, order++});
    }
    return true;
}

// Lists only the direct children; parent 0 gives the top maps. An unknown parent answers 0 with an
// empty list, not a not-found code.
int CServiceManager::EmapGetHotZone(long long parent, std::list<CEmapPointBean>& elements)
{
    SimCallScope call(d, "EmapGetHotZone", std::to_string(parent));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    if (!ReadEmapChildren(d->store, parent, elements))
        return call.Done(kStoreFailed);
    return call.Done(0);
}

// Finds elements of any kind, spots included, but without the saved view or children; the
// CEmapBean form supplies those.
int CServiceManager::EmapGetElement(long long id, CEmapPointBean& element)
{
    SimCallScope call(d, "EmapGetElement", std::to_string(id));
    if (call.Forced())
        return call.Result();
    return call.Done(ReadOneEmapPoint(d->store, QStringLiteral("id = ?"), id, element));
}

// With several spots on one channel the lowest id wins, so spots 12 and 30 give 12. A channel
// without a spot answers SVC_ERR_NOT_FOUND.
int CServiceManager::EmapGetRelatedPoint(long long chn, CEmapPointBean& point)
{
    SimCallScope call(d, "EmapGetRelatedPoint", std::to_string(chn));
    if (call.Forced())
        return call.Result();
    // The first spot placed for the channel.
    return call.Done(
        ReadOneEmapPoint(d->store, QStringLiteral("kind = 0 AND link = ? ORDER BY id LIMIT 1"), chn, point));
}

int CServiceManager::EmapGetElement(long long id, CEmapBean& map)
{
    // Logged apart from the element form, so that each can be failed alone.
    SimCallScope call(d, "EmapGetElement@map", std::to_string(id));
    if (call.Forced())
        return call.Result();
    // One lock spans both reads, so the map's row and its children belong to the same state of the
    // store.
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(
            QStringLiteral("SELECT %1 FROM emap_elems WHERE id = ? AND kind <> 0").arg(QLatin1String(kEmapElemColumns)),
            {id}, &q))
        return call.Done(kStoreFailed);
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    // Filled aside and assigned only after the children are read too, so a failure leaves the
    // caller's map untouched.
    CEmapBean found;
    ReadEmapPoint(q, found);
    found.nHScroll = q.value(10).toInt();
    found.nVScroll = q.value(11).toInt();
    found.nZoom = q.value(12).toInt();
    found.nLayer = q.value(13).toInt();
    if (!ReadEmapChildren(d->store, id, found.lstElem))
        return call.Done(kStoreFailed);
    map = found;
    return call.Done(0);
}

int CServiceManager::PicGetElement(long long id, CEmapPic& picture)
{
    SimCallScope call(d, "PicGetElement", std::to_string(id));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT name, file FROM emap_pics WHERE id = ?"), {id}, &q))
        return call.Done(kStoreFailed);
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    picture.lId = id;
    picture.strName = Utf8(q.value(0));
    picture.strFileName = Utf8(q.value(1));
    // The table keeps only the bare file name; the path is built from the current root on each
    // call. Whether the file exists is not checked.
    picture.strPath = (SimPictureFolder(d->Root()) + Text(picture.strFileName)).toStdString();
    return call.Done(0);
}

int CServiceManager::EmapModifyMapPos(long long map, int hScroll, int vScroll, int zoom)
{
    SimCallScope call(d, "EmapModifyMapPos", Args({map, hScroll, vScroll, zoom}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    // An UPDATE that matches no row is no error in SQL, so this count is what tells an unknown id,
    // or a spot, from a saved view.
    if (!d->store.Value(QStringLiteral("SELECT COUNT(*) FROM emap_elems WHERE id = ? AND kind <> 0"), {map}).toInt())
        return call.Done(SVC_ERR_NOT_FOUND);
    // No event: the page would reload the map on every scroll step.
    if (!d->store.Exec(QStringLiteral("UPDATE emap_elems SET hscroll = ?, vscroll = ?, zoom = ? WHERE id = ?"),
            {hScroll, vScroll, zoom, map}))
        return call.Done(kStoreFailed);
    return call.Done(0);
}

// Changes name, link, position, colour, device key and cloud user; parent, kind, layer and saved
// view stay as stored. The fields are written as a whole, so callers should start from an element
// they have read, or those they leave empty are cleared.
int CServiceManager::EmapModifyElement(CEmapPointBean& element)
{
    SimCallScope call(d, "EmapModifyElement",
        Args({element.lId, element.nX, element.nY, element.nColor, element.lLinkId}) + "," + element.strName);
    // Set before the forced check, so the log details are also filled for a call that is forced;
    // the lookups read the stored row, since the bean's own kind and parent are not used here.
    call.Log().p1 = element.strName;
    call.Log().variant = SimLogMapKind(
        QString::fromStdString(SimLogLookup(d, "SELECT kind FROM emap_elems WHERE id = ?", element.lId)).toInt(),
        QString::fromStdString(SimLogLookup(d, "SELECT parent FROM emap_elems WHERE id = ?", element.lId)).toLongLong());
    if (call.Forced())
        return call.Result();
    if (element.strName.empty() || !SimValidUtf8(element.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    long long parent = 0;
    bool spot = true;
    bool renamed = false;
    {
        // The name check, the update and the events share one transaction; each early return below
        // leaves it without a commit.
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        QSqlQuery q;
        if (!d->store.Exec(
                QStringLiteral("SELECT parent, kind, name, link FROM emap_elems WHERE id = ?"), {element.lId}, &q))
            return call.Done(kStoreFailed);
        if (!q.next())
            return call.Done(SVC_ERR_NOT_FOUND);
        parent = q.value(0).toLongLong();
        spot = q.value(1).toInt() == 0;
        // Also true when only the link changed, since a map or zone shown with another picture
        // must be reloaded just as after a new name.
        renamed = Utf8(q.value(2)) != element.strName || q.value(3).toLongLong() != element.lLinkId;
        // Done with the row: a read left open would make the write below fail at once while
        // another program writes, instead of waiting for it.
        q.finish();
        // Names are unique among siblings of the same kind only: a spot "Gate" may lie beside a
        // zone "Gate", but a second spot "Gate" under that parent answers 2029. Excluding the own
        // id lets an element keep its name.
        const QString sameKind = spot ? QStringLiteral("kind = 0") : QStringLiteral("kind <> 0");
        if (d->store
                .Value(
                    QStringLiteral("SELECT COUNT(*) FROM emap_elems WHERE parent = ? AND name = ? AND id <> ? AND %1")
                        .arg(sameKind),
                    {parent, Text(element.strName), element.lId})
                .toInt()
            > 0)
            return call.Done(spot ? 2029 : parent == 0 ? 2028 : 2030);
        if (!d->store.Exec(QStringLiteral("UPDATE emap_elems SET name = ?, link = ?, x = ?, y = ?, color = ?,"
                                          " devkey = ?, clouduser = ? WHERE id = ?"),
                {Text(element.strName), element.lLinkId, element.nX, element.nY, element.nColor,
                    Text(element.strDevKey), Text(element.strCloudUser), element.lId}))
            return call.Done(kStoreFailed);
        // A spot or a zone's label lies on its parent; a map's own name and picture on itself.
        if (spot || parent != 0)
            SimPostSiteEvent(d, tx, SvcEvent::Emap::kGroup, CEventBean(SvcEvent::Emap::kChanged, parent, 0, 0));
        // For zone 5 on map 2, moving its label tells map 2 only, while renaming it tells both 2
        // and 5. A top map tells itself on any change, and a spot only its parent.
        if (!spot && (renamed || parent == 0))
            SimPostSiteEvent(d, tx, SvcEvent::Emap::kGroup, CEventBean(SvcEvent::Emap::kChanged, element.lId, 0, 0));
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(0);
}

// An element that is unknown or has no marks gives an empty list and 0.
int CServiceManager::EmapGetRelatedAlarm(long long element, std::list<long long>& alarmIds)
{
    SimCallScope call(d, "EmapGetRelatedAlarm", std::to_string(element));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    std::list<long long> found;
    // Alarms since removed from the store are gone from the spot too.
    if (!d->store.Read(QStringLiteral("SELECT m.alarm FROM emap_alarms m JOIN alarms a ON a.id = m.alarm"
                                      " WHERE m.elem = ? ORDER BY m.seq"),
            {element}, [&found](QSqlQuery& q) {
                while (q.next())
                    found.push_back(q.value(0).toLongLong());
            }))
        return call.Done(kStoreFailed);
    alarmIds.swap(found);
    return call.Done(0);
}

// The marks of a channel's spots changed: told, like the alarm, to the sessions that may
// see alarms of the channel (inside the change's transaction).
void PostEmapAlarmMarks(CServiceManagerPrivate* d, SimTransaction& tx, long long channel)
{
    // The event itself carries only zeros, so a receiver has to read the marks again; the channel
    // serves to choose the sessions told.
    SimPostSiteEvent(d, tx, SvcEvent::Emap::kGroup, CEventBean(SvcEvent::Emap::kAlarm, 0, 0, 0), SimSubject::Alarm,
                     {channel});
}

// Adds one mark for each spot of the alarm's source channel, so three spots give three rows. A
// channel without spots inserts nothing and tells nobody. It neither commits nor reports a failed
// insert; the commit is left to the caller, whose transaction this is.
void SimEmapAlarmRaised(CServiceManagerPrivate* d, SimTransaction& tx, const CAlarmBean& alarm)
{
    QSqlQuery q;
    if (d->store.Exec(QStringLiteral("INSERT INTO emap_alarms (elem, alarm)"
                                     " SELECT id, ? FROM emap_elems WHERE kind = 0 AND link = ? ORDER BY id"),
            {alarm.lAlarmId, alarm.lSrcId}, &q)
        && q.numRowsAffected() > 0)
        PostEmapAlarmMarks(d, tx, alarm.lSrcId);
}

// Removes the marks only; the alarms themselves stay in their table. The element must be a spot,
// as a map or zone answers not found. If spots 4 and 9 show the same channel, clearing 4 clears 9
// too.
int CServiceManager::EmapClearAlarm(long long element)
{
    SimCallScope call(d, "EmapClearAlarm", std::to_string(element));
    call.Log().p1 = SimLogLookup(d, "SELECT name FROM emap_elems WHERE id = ?", element);
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        QSqlQuery q;
        if (!d->store.Exec(QStringLiteral("SELECT link FROM emap_elems WHERE id = ? AND kind = 0"), {element}, &q))
            return call.Done(kStoreFailed);
        if (!q.next())
            return call.Done(SVC_ERR_NOT_FOUND);
        const qint64 link = q.value(0).toLongLong();
        q.finish();  // no read left open across the write
        QSqlQuery del;
        // Every spot of the channel loses the alarms.
        if (!d->store.Exec(QStringLiteral("DELETE FROM emap_alarms WHERE elem IN"
                                          " (SELECT id FROM emap_elems WHERE kind = 0 AND link = ?)"),
                {link}, &del))
            return call.Done(kStoreFailed);
        // With no marks to remove there is nothing to commit or tell, and the call still succeeds,
        // so clearing twice is harmless and sends one event.
        if (del.numRowsAffected() > 0) {
            PostEmapAlarmMarks(d, tx, link);
            if (!tx.Commit())
                return call.Done(kStoreFailed);
        }
    }
    return call.Done(SVC_OK);
}
