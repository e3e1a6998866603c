// Screens and saved views of the stand-in: the pane windows and layout the client
// registers per screen number, the last layout and view of each screen per user, and
// the stored views (the five default views first, then the custom ones).
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QSqlQuery>
#include <array>
#include <map>

#include "service_private.h"
#include "sim_control.h"
#include "svc_common_util.h"
#include "svc_manager.h"

namespace {

// Holds two kinds of state. The windows and layout of a screen live in memory in g_screens under
// g_screensMutex; the Av calls write them and the SimControl lookups read them. Views and last
// screen states live in the store: SeedViews fills the views from the site description and
// ViewQueryElement lists them, while last states are kept per user and screen and so need a
// logged-in user.
struct ScreenState
{
    std::array<N_HWND, 64> wnds{};
    // -1 stands for no layout registered yet.
    int layout = -1;
};

QMutex g_screensMutex;
std::map<int, ScreenState> g_screens;

// The session's user id as the key of per-user rows; empty when nobody is logged in.
QString ViewUserKey(CServiceManagerPrivate* d)
{
    // The lock lasts until the key is built, so the login flag and the user id belong to the same
    // session state.
    QMutexLocker lock(&d->sessionMutex);
    return d->loggedIn ? QString::number(d->user.lId) : QString();
}

// Adds to res without clearing it, so the caller passes the empty map of a new view.
bool ReadRes(CServiceManagerPrivate* d, long long view, std::map<int, CViewRes>& res)
{
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT pane, type, seq, chn, stream, preset, code FROM view_res"
                                      " WHERE view = ? ORDER BY pane"),
                       {view}, &q))
        return false;
    while (q.next()) {
        CViewRes r;
        r.nType = q.value(1).toInt();
        r.nSeqId = q.value(2).toLongLong();
        r.lChnId = q.value(3).toLongLong();
        r.nStream = q.value(4).toInt();
        r.nPreset = q.value(5).toInt();
        r.strDevCode = Utf8(q.value(6));
        res[q.value(0).toInt()] = r;
    }
    return true;
}

}  // namespace

void SeedViews(SimStore& store, const QJsonObject& site)
{
    store.Exec(QStringLiteral("DELETE FROM views"));
    store.Exec(QStringLiteral("DELETE FROM view_res"));
    // The last states go too, as they hold ids of the views being replaced.
    store.Exec(QStringLiteral("DELETE FROM screen_states"));
    int order = 0;
    for (const QJsonValue& v : site["views"].toArray()) {
        const QJsonObject view = v.toObject();
        // Ids of any width and views of any type, as a fixture gives them.
        const qint64 id = qint64(view["id"].toDouble());
        store.Exec(QStringLiteral("INSERT INTO views (id, name, layout, type, remarks, ord) VALUES (?, ?, ?, ?, ?, ?)"),
                   {id, view["name"].toString(), view["layout"].toInt(), view["type"].toInt(),
                    view["remarks"].toString(), order++});
        // Panes as {"pane", "chn": [device, number] | "seq", "stream", "preset", "code"}.
        for (const QJsonValue& p : view["panes"].toArray()) {
            const QJsonObject pane = p.toObject();
            const QJsonArray chn = pane["chn"].toArray();
            // -1 marks a pane without a channel.
            const qint64 chnId = chn.isEmpty() ? -1 : MakeChnId(chn.at(0).toInt(), chn.at(1).toInt());
            // The mere presence of "seq" makes a sequence pane: "seq": 4 is stored as type 1 with
            // seq 4, a pane without it as type 0 with seq -1.
            const bool sequence = pane.contains("seq");
            store.Exec(QStringLiteral("INSERT INTO view_res (view, pane, type, seq, chn, stream, preset, code)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {id, pane["pane"].toInt(), sequence ? 1 : 0, sequence ? pane["seq"].toInt() : -1, chnId,
                        pane["stream"].toInt(255), pane["preset"].toInt(), pane["code"].toString()});
        }
    }
}

int CServiceManager::ViewQueryElement(std::list<CViewBean>& views, int all)
{
    SimCallScope call(d, "ViewQueryElement", std::to_string(all));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    std::list<CViewBean> found;
    QSqlQuery q;
    // Sorting by type first groups the views, then ord keeps the order of seeding and adding
    // within a type. The all argument has no effect on the query.
    if (!d->store.Exec(QStringLiteral("SELECT id, name, layout, type, remarks FROM views ORDER BY type, ord, id"), {},
                       &q))
        return call.Done(SVC_ERR_FAILED);
    while (q.next()) {
        CViewBean view;
        view.lId = q.value(0).toLongLong();
        view.strName = Utf8(q.value(1));
        view.nLayout = q.value(2).toInt();
        view.nType = q.value(3).toInt();
        view.strRemarks = Utf8(q.value(4));
        found.push_back(view);
    }
    for (CViewBean& view : found) {
        if (!ReadRes(d, view.lId, view.mapRes))
            return call.Done(SVC_ERR_FAILED);
    }
    // Reached after the panes of all views were read, so an error on the way leaves the caller's
    // list as it was.
    views.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::AvSetScreenWnd(int screen, N_HWND wnds[64])
{
    SimCallScope call(d, "AvSetScreenWnd", std::to_string(screen));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&g_screensMutex);
    // Creates the entry on first use with layout -1; for a known screen the layout stays while the
    // windows are replaced.
    ScreenState& state = g_screens[screen];
    for (int i = 0; i < 64; ++i)
        state.wnds[size_t(i)] = wnds ? wnds[i] : nullptr;
    return call.Done(SVC_OK);
}

int CServiceManager::AvSetLayout(int screen, int layout)
{
    SimCallScope call(d, "AvSetLayout", std::to_string(screen) + " layout=" + std::to_string(layout));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&g_screensMutex);
    // Stored without a range check, and allowed before any windows are registered for the screen.
    g_screens[screen].layout = layout;
    return call.Done(SVC_OK);
}

int CServiceManager::SetLastScreenState(int screen, int layout, long long viewId)
{
    SimCallScope call(d, "SetLastScreenState",
                      std::to_string(screen) + " layout=" + std::to_string(layout) + " view=" + std::to_string(viewId));
    if (call.Forced())
        return call.Result();
    // Fetched before the store mutex is taken, so sessionMutex is already released and the two are
    // not held together.
    const QString user = ViewUserKey(d);
    if (user.isEmpty())
        return call.Done(SVC_ERR_FAILED);
    QMutexLocker lock(&d->store.Mutex());
    // Replacing the earlier row relies on a unique key of the table that the new row collides
    // with.
    const bool ok = d->store.Exec(QStringLiteral("INSERT OR REPLACE INTO screen_states (user, screen, layout, view)"
                                                 " VALUES (?, ?, ?, ?)"),
                                  {user, screen, layout, viewId});
    return call.Done(ok ? SVC_OK : SVC_ERR_FAILED);
}

int CServiceManager::GetLastScreenState(int screen, int& layout, long long& viewId)
{
    SimCallScope call(d, "GetLastScreenState", std::to_string(screen));
    if (call.Forced())
        return call.Result();
    const QString user = ViewUserKey(d);
    if (user.isEmpty())
        return call.Done(SVC_ERR_FAILED);
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT layout, view FROM screen_states WHERE user = ? AND screen = ?"),
                       {user, screen}, &q))
        return call.Done(SVC_ERR_FAILED);
    // Nothing stored: the outputs stay as the caller set them.
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    layout = q.value(0).toInt();
    viewId = q.value(1).toLongLong();
    return call.Done(SVC_OK);
}

void SimClearScreens()
{
    QMutexLocker lock(&g_screensMutex);
    g_screens.clear();
}

// Looks up the pane count by layout number. The numbers are not in step with the counts: layout 5
// has 1 pane, layout 8 has 6 and layout 20 has 64.
int CCommonUtil::GetWndCountByViewLayout(int layout)
{
    static const int kCounts[] = {1, 2, 3, 4, 4, 1, 5, 5, 6, 7, 8, 9, 10, 10, 13, 16, 17, 25, 32, 36, 64};
    // The bound follows the length of the table, so an appended count extends the valid range by
    // itself. Negative or too large numbers, such as 21, count as one pane.
    if (layout < 0 || layout >= int(sizeof(kCounts) / sizeof(kCounts[0])))
        return 1;
    return kCounts[layout];
}

// Returns a copy made under the lock. An unknown screen gives an empty vector, one with just a
// layout set gives 64 null handles.
std::vector<void*> SimControl::ScreenWnds(int screen)
{
    QMutexLocker lock(&g_screensMutex);
    const auto it = g_screens.find(screen);
    if (it == g_screens.end())
        return {};
    return std::vector<void*>(it->second.wnds.begin(), it->second.wnds.end());
}

int SimControl::ScreenLayout(int screen)
{
    QMutexLocker lock(&g_screensMutex);
    // find is used because operator[] would register the screen just by asking. The result -1
    // covers both an unknown screen and one without a layout.
    const auto it = g_screens.find(screen);
    return it == g_screens.end() ? -1 : it->second.layout;
}
