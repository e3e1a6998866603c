// E-map writes of the stand-in: new maps, zones and spots, deletions, the map pictures
// and the cameras of a group that a drop places.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlQuery>
#include <functional>
#include <set>

#include "service_private.h"
#include "sim_files.h"
#include "sim_log.h"
#include "sim_text.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Adds and deletes the maps, zones, spots and pictures of the e-map, and lists the cameras under a
// group. Maps and zones are rows of emap_elems with a kind other than 0, spots have kind 0, and
// the parent column makes the tree, with 0 above the root map. A call logs through SimCallScope
// and stops there if a result is forced. Changes run inside a SimTransaction, post their events
// before Commit and fill the caller's bean after it.
const int kEmapPicLimit = 16;
// The largest picture file taken (20 MiB, as the client allows).
const qint64 kEmapPicFileBytes = 20971520;
const int kEmapRootExists = 2069;
const int kEmapPicsFull = 2068;
const int kEmapVideoKind = 0;

bool EmapBigIds(SimStore& store)
{
    return store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'bigIds'")).toInt() != 0;
}

// An empty table gives 1. With big ids on, a table whose largest id is 3 yields kBigIdBase instead
// of 4, and kBigIdBase + 1 after that row is in. Call it in the transaction that inserts the row.
long long EmapNextId(SimStore& store, const QString& table)
{
    long long id = store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM %1").arg(table)).toLongLong();
    if (EmapBigIds(store) && id < kBigIdBase)
        id = kBigIdBase;
    return id;
}

// A map or zone and everything below it, the element itself first.
void EmapSubtree(SimStore& store, long long id, std::vector<long long>& out)
{
    // Parents precede their children in out: map 1 with zone 2 and zone 3 inside 2 gives 1, 2, 3.
    // Spots are left out, as the deletion finds them by parent. The parent links have to form a
    // tree, or the recursion would not end.
    out.push_back(id);
    QSqlQuery q;
    if (!store.Exec(QStringLiteral("SELECT id FROM emap_elems WHERE parent = ? AND kind <> 0"), {id}, &q))
        return;
    std::vector<long long> children;
    while (q.next())
        children.push_back(q.value(0).toLongLong());
    for (long long child : children)
        EmapSubtree(store, child, out);
}

// Deletes maps or zones with their subtrees and spots; the parents whose contents changed
// go into parents.
bool EmapDeleteMaps(SimStore& store, const std::vector<long long>& ids, std::set<long long>& parents)
{
    for (long long id : ids) {
        // An id without a row is skipped, not an error; it may have gone with the subtree of an
        // earlier entry.
        const QVariant parent = store.Value(QStringLiteral("SELECT parent FROM emap_elems WHERE id = ?"), {id});
        if (!parent.isValid())
            continue;
        parents.insert(parent.toLongLong());
        std::vector<long long> tree;
        EmapSubtree(store, id, tree);
        for (long long m : tree) {
            // Alarms go first, since the subquery finds them through child rows that are deleted
            // later. It has no kind filter, so the alarms of child zones go here too.
            store.Exec(
                QStringLiteral("DELETE FROM emap_alarms WHERE elem IN (SELECT id FROM emap_elems WHERE parent = ?)"),
                {m});
            store.Exec(QStringLiteral("DELETE FROM emap_elems WHERE parent = ? AND kind = 0"), {m});
            if (!store.Exec(QStringLiteral("DELETE FROM emap_elems WHERE id = ?"), {m}))
                return false;
        }
    }
    return true;
}

// Runs remove on every entry in one transaction, keeping its result in the entry (a store
// failure ends the call), then reports each map whose contents changed.
int EmapDeleteEach(CServiceManagerPrivate* d, std::list<CBatchTaskResult>& results,
    const std::function<int(long long, std::set<long long>&)>& remove)
{
    // A set, so deleting spots 7 and 8 of map 3 posts one change for map 3.
    std::set<long long> parents;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return kStoreFailed;
        for (CBatchTaskResult& r : results) {
            // A code such as SVC_ERR_NOT_FOUND stays with its entry and the loop goes on;
            // kStoreFailed returns before Commit and before an event is posted.
            r.nResult = remove(r.lId, parents);
            if (r.nResult == kStoreFailed)
                return kStoreFailed;
        }
        for (long long parent : parents)
            SimPostSiteEvent(d, tx, SvcEvent::Emap::kGroup, CEventBean(SvcEvent::Emap::kChanged, parent, 0, 0));
        if (!tx.Commit())
            return kStoreFailed;
    }
    return SVC_OK;
}

} // namespace

// Tests the parent, the sibling names and the single root in that order, then inserts the row.
// Parent 0 is for the root map; a spot needs a map or zone above it. On an error the bean stays as
// it was.
int CServiceManager::EmapAddElement(CEmapPointBean& element)
{
    SimCallScope call(d, "EmapAddElement",
        Args({element.lParentId, element.nKind, element.lLinkId, element.nX, element.nY, element.nColor}) + ","
            + element.strName);
    call.Log().p1 = element.strName;
    call.Log().variant = SimLogMapKind(element.nKind, element.lParentId);
    if (call.Forced())
        return call.Result();
    if (element.strName.empty() || !SimValidUtf8(element.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    const bool spot = element.nKind == 0;
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        int layer = 0;
        if (element.lParentId != 0) {
            QSqlQuery p;
            // The kind filter keeps a spot from becoming a parent: its id gives SVC_ERR_NOT_FOUND,
            // like an unknown one.
            if (!d->store.Exec(
                    QStringLiteral("SELECT layer FROM emap_elems WHERE id = ? AND kind <> 0"), {element.lParentId}, &p))
                return call.Done(kStoreFailed);
            if (!p.next())
                return call.Done(SVC_ERR_NOT_FOUND);
            // Depth in the tree: the root map has 0, a zone on it 1, a zone inside that 2. A spot
            // is stored with 0.
            layer = p.value(0).toInt() + 1;
        } else if (spot) {
            return call.Done(SVC_ERR_INVALID_PARAM);
        }
        // Maps and zones of one parent need different names; spots may repeat theirs. With a root
        // A present, a second A returns 2028, while a root B passes here and gets kEmapRootExists
        // below.
        if (!spot
            && d->store
                    .Value(
                        QStringLiteral("SELECT COUNT(*) FROM emap_elems WHERE parent = ? AND name = ? AND kind <> 0"),
                        {element.lParentId, Text(element.strName)})
                    .toInt()
                > 0)
            return call.Done(element.lParentId == 0 ? 2028 : 2030);
        if (!spot && element.lParentId == 0
            && d->store.Value(QStringLiteral("SELECT COUNT(*) FROM emap_elems WHERE parent = 0 AND kind <> 0")).toInt()
                > 0)
            return call.Done(kEmapRootExists);
        id = EmapNextId(d->store, QStringLiteral("emap_elems"));
        // One counter for the whole table, not per parent: the first row gets 0, and after a
        // largest ord of 4 comes 5.
        const int order = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(ord), -1) + 1 FROM emap_elems")).toInt();
        d->store.Exec(QStringLiteral("INSERT INTO emap_elems (id, parent, name, kind, link, x, y, color, devkey,"
                                     " clouduser, hscroll, vscroll, zoom, layer, ord)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 400, ?, ?)"),
            {id, element.lParentId, Text(element.strName), spot ? 0 : 1, element.lLinkId, element.nX, element.nY,
                element.nColor, Text(element.strDevKey), Text(element.strCloudUser), spot ? 0 : layer, order});
        // Names the parent, whose contents changed, so a new root map is reported under 0.
        SimPostSiteEvent(d, tx, SvcEvent::Emap::kGroup, CEventBean(SvcEvent::Emap::kChanged, element.lParentId, 0, 0));
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    element.lId = id;
    element.nKind = spot ? 0 : 1;
    return call.Done(SVC_OK);
}

// Takes maps and zones; a spot id gets SVC_ERR_NOT_FOUND. If a batch lists map 1 and then its zone
// 2, the first entry removes both and the second gets SVC_ERR_NOT_FOUND.
int CServiceManager::EmapDelHotZones(std::list<CBatchTaskResult>& results)
{
    SimCallScope call(d, "EmapDelHotZones");
    // Looked up before the deletion, while the rows still hold the names.
    SimLogNamedItems(d, call.Log(), "SELECT name FROM emap_elems WHERE id = ? AND kind <> 0", BatchIds(results));
    if (call.Forced())
        return call.Result();
    return call.Done(EmapDeleteEach(d, results, [this](long long id, std::set<long long>& parents) {
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM emap_elems WHERE id = ? AND kind <> 0"), {id}).toInt()
            == 0)
            return int(SVC_ERR_NOT_FOUND);
        return EmapDeleteMaps(d->store, {id}, parents) ? int(SVC_OK) : kStoreFailed;
    }));
}

int CServiceManager::EmapDelHotPoints(std::list<CBatchTaskResult>& results)
{
    SimCallScope call(d, "EmapDelHotPoints");
    SimLogNamedItems(d, call.Log(), "SELECT name FROM emap_elems WHERE id = ? AND kind = 0", BatchIds(results));
    if (call.Forced())
        return call.Result();
    return call.Done(EmapDeleteEach(d, results, [this](long long id, std::set<long long>& parents) {
        // One query proves that the id is a spot and tells which map to report. An id listed twice
        // finds no row the second time.
        const QVariant parent
            = d->store.Value(QStringLiteral("SELECT parent FROM emap_elems WHERE id = ? AND kind = 0"), {id});
        if (!parent.isValid())
            return int(SVC_ERR_NOT_FOUND);
        parents.insert(parent.toLongLong());
        d->store.Exec(QStringLiteral("DELETE FROM emap_alarms WHERE elem = ?"), {id});
        d->store.Exec(QStringLiteral("DELETE FROM emap_elems WHERE id = ?"), {id});
        return int(SVC_OK);
    }));
}

int CServiceManager::PicQueryElement(std::list<CEmapPic>& pictures)
{
    SimCallScope call(d, "PicQueryElement");
    if (call.Forced())
        return call.Result();
    const QString folder = SimPictureFolder(d->Root());
    // Held while the rows are read, because the query is stepped here and not inside a store call.
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT id, name, file FROM emap_pics ORDER BY id"), {}, &q))
        return call.Done(kStoreFailed);
    std::list<CEmapPic> found;
    while (q.next()) {
        CEmapPic pic;
        pic.lId = q.value(0).toLongLong();
        pic.strName = Utf8(q.value(1));
        pic.strFileName = Utf8(q.value(2));
        pic.strPath = (folder + q.value(2).toString()).toStdString();
        found.push_back(pic);
    }
    pictures.swap(found);
    return call.Done(SVC_OK);
}

// Copies the picture at strPath into the picture folder and adds its row. On success the bean
// points at the copy, no longer at the source file.
int CServiceManager::PicAddElement(CEmapPic& picture)
{
    SimCallScope call(d, "PicAddElement", picture.strName);
    if (call.Forced())
        return call.Result();
    const QString source = QString::fromStdString(picture.strPath);
    QByteArray bytes;
    QImage image;
    // The read has to come before the decoding, as it fills bytes. The decoded image is dropped:
    // it proves that the file is a picture, and the bytes are stored unchanged.
    if (picture.strName.empty() || CCommonUtil::ReadRegularFile(source, kEmapPicFileBytes, bytes) != CCommonUtil::FileOk
        || CCommonUtil::DecodePicture(bytes, image, nullptr, CCommonUtil::PictureMap) != CCommonUtil::PictureOk)
        return call.Done(SVC_ERR_INVALID_PARAM);
    const QString folder = SimPictureFolder(d->Root());
    // Named after what the file holds, never after the name it came with.
    const int format = CCommonUtil::PictureFormatOf(bytes);
    const QString suffix = format == CCommonUtil::PicturePng   ? QStringLiteral("png")
                           : format == CCommonUtil::PictureBmp ? QStringLiteral("bmp")
                                                                : QStringLiteral("jpg");
    long long id = 0;
    QString file;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        // With 15 pictures one more is taken, with 16 none.
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM emap_pics")).toInt() >= kEmapPicLimit)
            return call.Done(kEmapPicsFull);
        id = EmapNextId(d->store, QStringLiteral("emap_pics"));
        // Our own prefix, never the overview's "temp.jpg"; a leftover file is never overwritten.
        for (int n = 0; file.isEmpty() || QFile::exists(folder + file); ++n)
            file = n == 0 ? QStringLiteral("map_%1.%2").arg(id).arg(suffix)
                          : QStringLiteral("map_%1_%2.%3").arg(id).arg(n).arg(suffix);
        // For id 5 and PNG bytes the loop above tries map_5.png, then map_5_1.png, then
        // map_5_2.png. The file is written before its row is committed, so a failed write adds no
        // row.
        if (!SimFiles::WritePrivateFile(folder + file, bytes, false))
            return call.Done(SVC_ERR_IO);
        d->store.Exec(QStringLiteral("INSERT INTO emap_pics (id, name, file) VALUES (?, ?, ?)"),
            {id, Text(picture.strName), file});
        if (!tx.Commit()) {
            QFile::remove(folder + file);
            return call.Done(kStoreFailed);
        }
    }
    picture.lId = id;
    picture.strFileName = file.toStdString();
    picture.strPath = (folder + file).toStdString();
    return call.Done(SVC_OK);
}

int CServiceManager::PicDelElements(std::list<CBatchTaskResult>& results)
{
    SimCallScope call(d, "PicDelElements");
    SimLogNamedItems(d, call.Log(), "SELECT name FROM emap_pics WHERE id = ?", BatchIds(results));
    if (call.Forced())
        return call.Result();
    const QString folder = SimPictureFolder(d->Root());
    QStringList files;
    bool mapsGone = false;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        std::set<long long> parents;
        for (CBatchTaskResult& r : results) {
            const QVariant file = d->store.Value(QStringLiteral("SELECT file FROM emap_pics WHERE id = ?"), {r.lId});
            r.nResult = file.isValid() ? SVC_OK : SVC_ERR_NOT_FOUND;
            if (!file.isValid())
                continue;
            files << file.toString();
            // For maps and zones link holds the picture id, so those showing this picture go with
            // it. A spot whose link has the same number is kept out by the kind filter.
            QSqlQuery q;
            std::vector<long long> maps;
            if (d->store.Exec(QStringLiteral("SELECT id FROM emap_elems WHERE kind <> 0 AND link = ?"), {r.lId}, &q))
                while (q.next())
                    maps.push_back(q.value(0).toLongLong());
            mapsGone = mapsGone || !maps.empty();
            if (!EmapDeleteMaps(d->store, maps, parents))
                return call.Done(kStoreFailed);
            d->store.Exec(QStringLiteral("DELETE FROM emap_pics WHERE id = ?"), {r.lId});
        }
        // One event with map 0 covers the batch, however many maps went.
        if (mapsGone)
            SimPostSiteEvent(d, tx, SvcEvent::Emap::kGroup, CEventBean(SvcEvent::Emap::kChanged, 0, 0, 0));
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    // Done after Commit, since a failed commit would otherwise leave rows whose files are gone.
    for (const QString& file : qAsConst(files))
        QFile::remove(folder + file);
    return call.Done(SVC_OK);
}

// Tries group as an organisation first, so an id found in both tables counts as one. A known group
// without video channels gives SVC_OK and an empty list.
int CServiceManager::GroupGetCameraList(long long group, std::list<CCameraBean>& cameras, int flag)
{
    SimCallScope call(d, "GroupGetCameraList", Args({group, flag}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    // An organisation: the video channels of its devices and those of its sub-organisations;
    // a logical group: the video channels of it and its sub-groups, in their order.
    QString sql;
    if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM orgs WHERE id = ?"), {group}).toInt() > 0) {
        // t starts with the group and adds its children level by level. The placeholders here and
        // in the other statement are group, then kind, to fit the shared Exec below.
        sql = QStringLiteral(
            "WITH RECURSIVE t(id) AS (SELECT ? UNION ALL SELECT o.id FROM orgs o JOIN t ON o.parent = t.id)"
            " SELECT c.id, c.name FROM channels c JOIN devices v ON v.id = c.dev"
            " WHERE v.org IN (SELECT id FROM t) AND " SIM_LISTED_DEVICE("v.id") " AND c.kind = ? ORDER BY v.id, c.number");
    } else if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM logic_orgs WHERE id = ?"), {group}).toInt() > 0) {
        // A channel placed in two of the groups comes back twice.
        sql = QStringLiteral(
            "WITH RECURSIVE t(id) AS (SELECT ? UNION ALL SELECT o.id FROM logic_orgs o JOIN t ON o.parent = t.id)"
            " SELECT c.id, c.name FROM logic_channels g JOIN channels c ON c.id = g.chn"
            " WHERE g.grp IN (SELECT id FROM t) AND c.kind = ? ORDER BY g.grp, g.ord");
    } else {
        return call.Done(SVC_ERR_NOT_FOUND);
    }
    QSqlQuery q;
    if (!d->store.Exec(sql, {group, kEmapVideoKind}, &q))
        return call.Done(kStoreFailed);
    std::list<CCameraBean> found;
    while (q.next()) {
        CCameraBean cam;
        cam.lId = q.value(0).toLongLong();
        cam.strName = Utf8(q.value(1));
        found.push_back(cam);
    }
    cameras.swap(found);
    return call.Done(SVC_OK);
}
