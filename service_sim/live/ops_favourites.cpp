// Favourites folders of the stand-in: organisations of kind 3 under the favourites root,
// kept beside the logical groups, each with its ordered channels.
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include "service_private.h"
#include "sim_control.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// This kind value is what sets favourites folders apart from the logical groups in the same
// logic_orgs table. Inserts here write it, and IsFolder, CollectSubtree and AvDelOneChn filter on
// it so that edits stay out of the other groups.
const int kFolderKind = 3;
const char* const kBigIdsKey = "bigIds";

// Builds the argument text for the call scope. ListArgs(5, {7, 8}, true) gives "5,[7,8]"; with
// withFirst false, first is ignored and the result is "[7,8]". An empty list still yields its
// brackets.
template <class List>
std::string ListArgs(long long first, const List& values, bool withFirst)
{
    std::string out = withFirst ? std::to_string(first) + ",[" : "[";
    bool comma = false;
    for (long long v : values) {
        if (comma)
            out += ',';
        out += std::to_string(v);
        comma = true;
    }
    return out + "]";
}

ORG_ID FavouritesRoot(CServiceManagerPrivate* d)
{
    // An invalid variant converts to 0 here, so callers see 0 when the site has no root value.
    return d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'favouritesRoot'")).toLongLong();
}

// A favourites folder (the root included) exists with that id.
bool IsFolder(CServiceManagerPrivate* d, ORG_ID id)
{
    // The kind test turns down a logical group even though its id exists in the table, and callers
    // then report it as not found.
    const QVariant kind = d->store.Value(QStringLiteral("SELECT kind FROM logic_orgs WHERE id = ?"), {id});
    return kind.isValid() && kind.toInt() == kFolderKind;
}

// The editing methods call this after their writes but before Commit, handing over the open
// transaction along with the two events.
void RaiseFavouritesChanged(CServiceManagerPrivate* d, SimTransaction& tx)
{
    SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kGroupsChanged, 0, 0, 0));
    SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0));
}

// The folder and every folder below it.
void CollectSubtree(CServiceManagerPrivate* d, ORG_ID id, QSet<ORG_ID>& out)
{
    // Stops at an id already gathered, so overlapping requests are walked once and a loop of
    // parents can't recurse forever.
    if (out.contains(id))
        return;
    out.insert(id);
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT id FROM logic_orgs WHERE parent = ? AND kind = ?"), {id, kFolderKind},
                       &q))
        return;
    // Child ids are copied out before the recursion starts, so no result set is half read while
    // the nested calls run their own queries.
    QList<ORG_ID> children;
    while (q.next())
        children << q.value(0).toLongLong();
    for (ORG_ID child : children)
        CollectSubtree(d, child, out);
}

}  // namespace

// Fills the tables from the site description. Unlike the editing methods it opens no transaction
// of its own and raises no events.
void SeedFavourites(SimStore& store, const QJsonObject& site)
{
    // Going through QVariant accepts an id written either as a JSON number or as a numeric string;
    // a missing key gives 0, and then nothing is seeded.
    const long long root = site["favouritesRoot"].toVariant().toLongLong();
    if (root <= 0)
        return;
    // The root is stored as a folder itself, so IsFolder accepts it as a parent. OR IGNORE keeps a
    // row that already has this id.
    store.Exec(QStringLiteral("INSERT OR IGNORE INTO logic_orgs (id, parent, name, kind, ord) VALUES (?, 0, ?, ?, 0)"),
               {root, QStringLiteral("My Favorites"), kFolderKind});
    // One counter serves the whole list, whatever the parent. With A under the root, B under A,
    // then C under the root, the orders are 0, 1 and 2: siblings keep their listed order but may
    // have gaps.
    int order = 0;
    for (const QJsonValue& v : site["favourites"].toArray()) {
        const QJsonObject f = v.toObject();
        const long long id = f["id"].toVariant().toLongLong();
        const long long parent = f.contains("parent") ? f["parent"].toVariant().toLongLong() : root;
        store.Exec(QStringLiteral("INSERT INTO logic_orgs (id, parent, name, kind, ord) VALUES (?, ?, ?, ?, ?)"),
                   {id, parent, f["name"].toString(), kFolderKind, order++});
        int chnOrder = 0;
        // Channels as [device, number] pairs.
        for (const QJsonValue& c : f["channels"].toArray()) {
            const QJsonArray pair = c.toArray();
            // A channel listed twice in a folder can be ignored on the second insert, yet chnOrder
            // still advances, so only the relative order matters.
            store.Exec(QStringLiteral("INSERT OR IGNORE INTO logic_channels (grp, chn, ord) VALUES (?, ?, ?)"),
                       {id, MakeChnId(pair.at(0).toInt(), pair.at(1).toInt()), chnOrder++});
        }
    }
}

int CServiceManager::AddOrgInfo(COrgBean& org)
{
    SimCallScope call(d, "AddOrgInfo", Args({org.lParentId, org.nKind}) + "," + org.strName);
    // A forced result ends the call before the store is touched; the other methods here begin the
    // same way.
    if (call.Forced())
        return call.Result();
    if (org.nKind != kFolderKind)
        return call.Done(SVC_ERR_INVALID_PARAM);
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        if (!IsFolder(d, org.lParentId))
            return call.Done(SVC_ERR_NOT_FOUND);
        // The maximum is taken over the whole table, not just folders, because logical groups draw
        // on the same ids.
        id = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM logic_orgs")).toLongLong();
        const bool big = d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = ?"),
                                        {QLatin1String(kBigIdsKey)}).toInt() != 0;
        // With the flag set, the first new id jumps to the base: a maximum of 41 gives 42, which
        // is raised to kBigIdBase. The next folder then gets kBigIdBase + 1 from the query above.
        if (big && id < kBigIdBase)
            id = kBigIdBase;
        // Appends after the last sibling: a highest order of 2 gives 3, and a parent with no
        // children gives -1 + 1 = 0.
        const int order = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(ord), -1) + 1 FROM logic_orgs"
                                                        " WHERE parent = ?"), {org.lParentId}).toInt();
        d->store.Exec(QStringLiteral("INSERT INTO logic_orgs (id, parent, name, kind, ord) VALUES (?, ?, ?, ?, ?)"),
                      {id, org.lParentId, QString::fromStdString(org.strName), kFolderKind, order});
        RaiseFavouritesChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    // The id is handed back only after the commit, so a failed call leaves the caller's bean as it
    // was.
    org.lId = id;
    return call.Done(SVC_OK);
}

// Only the name is written. A different parent or kind in the bean is ignored, so this can't move
// a folder.
int CServiceManager::ModifyOrgInfo(const COrgBean& org)
{
    SimCallScope call(d, "ModifyOrgInfo", Args({org.lId}) + "," + org.strName);
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        if (!IsFolder(d, org.lId))
            return call.Done(SVC_ERR_NOT_FOUND);
        if (!d->store.Exec(QStringLiteral("UPDATE logic_orgs SET name = ? WHERE id = ?"),
                           {QString::fromStdString(org.strName), org.lId}))
            return call.Done(SVC_ERR_FAILED);
        RaiseFavouritesChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::BatchDeleteOrgInfo(std::list<ORG_ID>& ids)
{
    SimCallScope call(d, "BatchDeleteOrgInfo", ListArgs(0, ids, false));
    if (call.Forced())
        return call.Result();
    // Nothing to delete counts as success, with no transaction opened and no events raised.
    if (ids.empty())
        return call.Done(SVC_OK);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        const ORG_ID root = FavouritesRoot(d);
        // Deletion waits until the whole list has passed its checks. Being a set, this holds a
        // subfolder once even when both it and its parent are requested.
        QSet<ORG_ID> doomed;
        for (ORG_ID id : ids) {
            if (id == root)
                return call.Done(SVC_ERR_INVALID_PARAM);
            if (!IsFolder(d, id))
                return call.Done(SVC_ERR_NOT_FOUND);
            CollectSubtree(d, id, doomed);
        }
        for (ORG_ID id : doomed) {
            // Channel entries are removed along with their folder, so none are left pointing at a
            // deleted group.
            d->store.Exec(QStringLiteral("DELETE FROM logic_channels WHERE grp = ?"), {id});
            d->store.Exec(QStringLiteral("DELETE FROM logic_orgs WHERE id = ?"), {id});
        }
        RaiseFavouritesChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::AvAddChnsByOrg(ORG_ID folder, std::list<CHN_ID>& channels)
{
    SimCallScope call(d, "AvAddChnsByOrg", ListArgs(folder, channels, true));
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        if (!IsFolder(d, folder))
            return call.Done(SVC_ERR_NOT_FOUND);
        // New channels go after the existing ones: if the highest order is 4, the first gets 5. An
        // ignored duplicate keeps its old place but still uses up a number.
        int order = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(ord), -1) + 1 FROM logic_channels"
                                                  " WHERE grp = ?"), {folder}).toInt();
        for (CHN_ID chn : channels) {
            // One unknown channel ends the call without reaching Commit, even when earlier
            // channels in the list were already inserted.
            if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM channels WHERE id = ?"), {chn}).toInt() == 0)
                return call.Done(SVC_ERR_NOT_FOUND);
            d->store.Exec(QStringLiteral("INSERT OR IGNORE INTO logic_channels (grp, chn, ord) VALUES (?, ?, ?)"),
                          {folder, chn, order++});
        }
        RaiseFavouritesChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::AvDelChnsByOrg(ORG_ID folder, std::list<CHN_ID>& channels)
{
    SimCallScope call(d, "AvDelChnsByOrg", ListArgs(folder, channels, true));
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        if (!IsFolder(d, folder))
            return call.Done(SVC_ERR_NOT_FOUND);
        // A channel that isn't in the folder matches no row and is not an error. Remaining
        // channels keep their order values, so gaps can appear.
        for (CHN_ID chn : channels)
            d->store.Exec(QStringLiteral("DELETE FROM logic_channels WHERE grp = ? AND chn = ?"), {folder, chn});
        RaiseFavouritesChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::AvDelOneChn(CHN_ID channel)
{
    SimCallScope call(d, "AvDelOneChn", Args({channel}));
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // Takes the channel out of every favourites folder at once. The subquery on kind leaves
        // its places in logical groups alone, and a channel found in no folder still succeeds and
        // raises the events.
        if (!d->store.Exec(QStringLiteral("DELETE FROM logic_channels WHERE chn = ?"
                                          " AND grp IN (SELECT id FROM logic_orgs WHERE kind = ?)"),
                           {channel, kFolderKind}))
            return call.Done(SVC_ERR_FAILED);
        RaiseFavouritesChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}
