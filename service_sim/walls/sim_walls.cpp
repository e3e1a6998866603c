/*
 * Stores each video wall as one JSON document, turns it into a SimWall to work on and back again,
 * and writes it back whole. A change goes through SimWallEdit, which takes the wall lock, opens a
 * transaction, loads the wall, applies a switch-off that has fallen due, runs the callback and
 * then saves and commits. The FromJson and ToJson functions share their key names, so a key
 * renamed in one must be renamed in its partner. Seeding fills the same table from the site
 * fixture and puts decoder traits on the channels. Task numbers and pinned channel rights live in
 * process memory, outside the store.
 */
#include "sim_walls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <atomic>

#include "media_engine.h"
#include "service_private.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_result_codes.h"

namespace {

// 2^31, the first value that no longer fits a signed 32-bit int. SimWallNewId starts here when big
// ids are on.
const long long kWallBigIdBase = 2147483648LL;

// 64-bit values travel as JSON doubles; ids stay below 2^53.
long long L(const QJsonValue& v, long long fallback = 0)
{
    return v.isUndefined() || v.isNull() ? fallback : static_cast<long long>(v.toDouble());
}

// The fallback covers a missing key only. A key that is present but holds null, text or a fraction
// reads as 0.
int I(const QJsonObject& o, const char* key, int fallback = 0)
{
    return o.contains(key) ? o[key].toInt() : fallback;
}

// A missing key or a value that is not text gives an empty string.
std::string S(const QJsonObject& o, const char* key)
{
    return o[key].toString().toStdString();
}

QJsonArray Area(int l, int t, int r, int b)
{
    return QJsonArray{l, t, r, b};
}

void ReadArea(const QJsonObject& o, int& l, int& t, int& r, int& b)
{
    // Order is left, top, right, bottom, as Area writes it. at() past the end yields an undefined
    // value, so a missing or short array leaves the remaining edges at 0.
    const QJsonArray a = o["area"].toArray();
    l = a.at(0).toInt();
    t = a.at(1).toInt();
    r = a.at(2).toInt();
    b = a.at(3).toInt();
}

QJsonObject SubToJson(const CVideoWallSceneSubWndInfo& s)
{
    return QJsonObject{{"id", s.nSubId}, {"chn", double(s.lChnId)}, {"kind", s.nChnKind}, {"stream", s.nStream},
        {"state", s.nState}, {"task", s.nTask}, {"preset", s.nPreset}};
}

CVideoWallSceneSubWndInfo SubFromJson(const QJsonObject& o)
{
    CVideoWallSceneSubWndInfo s;
    s.nSubId = I(o, "id");
    s.lChnId = L(o["chn"]);
    s.nChnKind = I(o, "kind");
    s.nStream = I(o, "stream");
    s.nState = I(o, "state");
    s.nTask = I(o, "task");
    s.nPreset = I(o, "preset");
    return s;
}

QJsonObject WndToJson(const CVideoWallSceneWndBean& w)
{
    QJsonArray subs;
    for (const auto& s : w.mapSub)
        subs.append(SubToJson(s.second));
    return QJsonObject{{"id", w.nWndId}, {"hidden", w.nHidden}, {"no", w.nWndNo}, {"locked", w.nLocked},
        {"name", Text(w.strName)}, {"layout", w.nLayout}, {"layer", w.nLayer},
        {"area", Area(w.nLeft, w.nTop, w.nRight, w.nBottom)}, {"bind", double(w.lBindChn)}, {"max", w.nMax},
        {"seq", double(w.lSeqId)}, {"paused", w.nSeqPaused}, {"subs", subs}};
}

CVideoWallSceneWndBean WndFromJson(const QJsonObject& o)
{
    CVideoWallSceneWndBean w;
    w.nWndId = I(o, "id");
    w.nHidden = I(o, "hidden");
    w.nWndNo = I(o, "no");
    w.nLocked = I(o, "locked");
    w.strName = S(o, "name");
    w.nLayout = I(o, "layout");
    w.nLayer = I(o, "layer", 10);
    ReadArea(o, w.nLeft, w.nTop, w.nRight, w.nBottom);
    w.lBindChn = L(o["bind"]);
    w.nMax = I(o, "max");
    w.lSeqId = L(o["seq"]);
    w.nSeqPaused = I(o, "paused");
    for (const QJsonValue& v : o["subs"].toArray()) {
        const CVideoWallSceneSubWndInfo s = SubFromJson(v.toObject());
        // Keyed by sub-window id, so of two entries with the same id the later one wins.
        w.mapSub[s.nSubId] = s;
    }
    // A window without stored sub-windows has those of its layout, idle.
    if (w.mapSub.empty())
        SimWallReshape(w, w.nLayout);
    return w;
}

// The font is stored by position, not by key. LedFromJson reads the values in the same order, so a
// new font field has to be added in both places, along with the size check there.
QJsonObject LedToJson(const CVideoWallLEDBean& l)
{
    const CVideoWallFontInfo& f = l.stFont;
    return QJsonObject{{"id", double(l.lLedId)}, {"enabled", l.nEnabled}, {"save", l.nSaveFlag},
        {"area", Area(l.nLeft, l.nTop, l.nRight, l.nBottom)}, {"bg", l.nBgColor}, {"alpha", l.nAlpha},
        {"font",
            QJsonArray{f.nFamily, f.nSize, f.nAutoSize, f.nColor, f.nSpacing, f.nHAlign, f.nVAlign, f.nReserved0,
                f.nReserved1}},
        {"move", l.nMoveMode}, {"speed", l.nMoveSpeed}, {"text", Text(l.strText)}};
}

CVideoWallLEDBean LedFromJson(const QJsonObject& o)
{
    CVideoWallLEDBean l;
    // An LED without an id gets -1, which keeps it apart from the ids SimWallNewId gives out, as
    // those start at 1.
    l.lLedId = L(o["id"], -1);
    l.nEnabled = I(o, "enabled", 1);
    l.nSaveFlag = I(o, "save");
    ReadArea(o, l.nLeft, l.nTop, l.nRight, l.nBottom);
    l.nBgColor = I(o, "bg");
    l.nAlpha = I(o, "alpha");
    const QJsonArray f = o["font"].toArray();
    // All or nothing: an array of any other length is ignored and the font keeps the defaults of
    // its type.
    if (f.size() == 9) {
        l.stFont.nFamily = f[0].toInt();
        l.stFont.nSize = f[1].toInt();
        l.stFont.nAutoSize = f[2].toInt();
        l.stFont.nColor = f[3].toInt();
        l.stFont.nSpacing = f[4].toInt();
        l.stFont.nHAlign = f[5].toInt();
        l.stFont.nVAlign = f[6].toInt();
        l.stFont.nReserved0 = f[7].toInt();
        l.stFont.nReserved1 = f[8].toInt();
    }
    l.nMoveMode = I(o, "move");
    l.nMoveSpeed = I(o, "speed", 1);
    l.strText = S(o, "text");
    return l;
}

QJsonArray IntList(const std::list<int>& values)
{
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

// Entries that are not whole numbers come out as 0 and are not dropped, so the list keeps its
// length.
std::list<int> ReadIntList(const QJsonValue& v)
{
    std::list<int> out;
    for (const QJsonValue& x : v.toArray())
        out.push_back(x.toInt());
    return out;
}

QJsonArray WndList(const std::list<CVideoWallSceneWndBean>& wnds)
{
    QJsonArray a;
    for (const auto& w : wnds)
        a.append(WndToJson(w));
    return a;
}

QJsonArray LedList(const std::list<CVideoWallLEDBean>& leds)
{
    QJsonArray a;
    for (const auto& l : leds)
        a.append(LedToJson(l));
    return a;
}

// Appends to out without clearing it, so callers pass a list that is still empty. ReadLeds works
// the same way.
void ReadWnds(const QJsonValue& v, std::list<CVideoWallSceneWndBean>& out)
{
    for (const QJsonValue& x : v.toArray())
        out.push_back(WndFromJson(x.toObject()));
}

void ReadLeds(const QJsonValue& v, std::list<CVideoWallLEDBean>& out)
{
    for (const QJsonValue& x : v.toArray())
        out.push_back(LedFromJson(x.toObject()));
}

// Source of SimWallNewTask. It is not stored, so numbering begins again with each process, while
// task numbers saved in a wall's sub-windows stay as they were.
std::atomic<int> g_wallTask{0};

// Guards g_pinnedRights alone. It is separate from the wall lock, so rights can be looked up while
// a wall edit is running.
QMutex g_rightsMutex;
std::map<long long, unsigned int> g_pinnedRights;

} // namespace

// Searches the live windows, not those saved in the scenes. The pointer leads into a std::list, so
// adding or removing other windows leaves it valid; erasing this window or replacing the list does
// not. Null when no window has the id.
CVideoWallSceneWndBean* SimWall::Wnd(int id)
{
    for (auto& w : wnds)
        if (w.nWndId == id)
            return &w;
    return nullptr;
}

// Like Wnd, this looks at the live LEDs only; an LED saved in a scene has to be sought in that
// scene's own list.
CVideoWallLEDBean* SimWall::Led(COMMON_ID id)
{
    for (auto& l : leds)
        if (l.lLedId == id)
            return &l;
    return nullptr;
}

SimWallScene* SimWall::Scene(COMMON_ID id)
{
    for (auto& s : scenes)
        if (s.info.lSceneId == id)
            return &s;
    return nullptr;
}

// Created on first use, which the language makes thread-safe. A QMutex is not recursive by
// default, so a thread that already holds it would block for good on taking it again.
QMutex& SimWallLock()
{
    static QMutex mutex;
    return mutex;
}

// The change callback runs with the wall lock held, so it must not call SimWallEdit or take
// SimWallLock() itself. It edits a copy in memory and has to set ch.changed; with SVC_OK but
// without that flag its edits are dropped.
int SimWallEdit(CServiceManagerPrivate* d, WALL_ID id, const std::function<int(SimWall&, SimWallChange&)>& change)
{
    int rc = SVC_OK;
    // Declared before the transaction, so it is destroyed after it: the lock is still held when
    // the transaction ends, on early returns too.
    QMutexLocker wallLock(&SimWallLock());
    // The wall and the journal entries of its events in one transaction.
    SimTransaction tx(d->store);
    if (!tx.IsOpen())
        return SVC_ERR_FAILED;
    SimWallChange ch(tx);
    SimWall wall;
    if (!SimWallLoad(d, id, wall))
        return SVC_ERR_NOT_FOUND;
    // Comes before the change so that the callback sees the screens already off, rather than a
    // delay that has run out.
    SimWallApplyDelay(d, wall);
    rc = change(wall, ch);
    // The wall is written only for a successful change that reported itself. A failed save leaves
    // without Commit.
    if (rc == SVC_OK && ch.changed && !SimWallSave(d, wall))
        return SVC_ERR_FAILED;
    // Commit runs for a failing rc as well. The edits of the wall were not saved then, but a
    // switch-off stored by SimWallApplyDelay and events the callback posted go in with it. The
    // callback's own code is returned once the commit succeeds.
    return tx.Commit() ? rc : SVC_ERR_FAILED;
}

// Works on a copy that is dropped on return, so nothing the callback alters is stored. It takes no
// wall lock and does not apply a switch-off that has fallen due.
int SimWallRead(CServiceManagerPrivate* d, WALL_ID id, const std::function<int(SimWall&)>& read)
{
    SimWall wall;
    if (!SimWallLoad(d, id, wall))
        return SVC_ERR_NOT_FOUND;
    return read(wall);
}

QJsonArray SimWallWndsToJson(const std::list<CVideoWallSceneWndBean>& wnds)
{
    return WndList(wnds);
}

std::list<CVideoWallSceneWndBean> SimWallWndsFromJson(const QJsonValue& json)
{
    std::list<CVideoWallSceneWndBean> wnds;
    ReadWnds(json, wnds);
    return wnds;
}

QJsonObject SimWallToJson(const SimWall& wall)
{
    const CVideoWallInfo& i = wall.info;
    // JSON keys are text, so the numeric map keys are written in decimal and parsed back by
    // toLongLong(). Only lOutChn of a binding is stored.
    QJsonObject bind;
    for (const auto& b : i.mapBind)
        bind[QString::number(b.first)] = double(b.second.lOutChn);
    QJsonObject formats;
    for (const auto& f : i.mapScreenFmt)
        formats[QString::number(f.first)] = f.second;
    const CKVJCapability& c = wall.cap;
    const QJsonObject cap{{"wallLimit", c.nWallLimit}, {"sceneLimit", c.nSceneLimit}, {"wndLimit", c.nWndLimit},
        {"minW", c.nMinWndW}, {"minH", c.nMinWndH}, {"maxRows", c.nMaxRows}, {"maxCols", c.nMaxCols},
        {"ledLimit", c.nLedLimit}, {"ledLines", c.nLedLineLimit}, {"ledText", c.nLedTextLimit},
        {"ledPitch", c.nLedPitchSupport}, {"overlap", c.nOverlap}, {"layoutMode", c.nLayoutMode},
        {"roaming", c.nRoaming}, {"openMode", c.nOpenMode}, {"leds", IntList(c.lstLed)},
        {"formats", IntList(c.lstOutFormat)}};
    QJsonArray scenes;
    for (const auto& s : wall.scenes)
        scenes.append(QJsonObject{{"id", double(s.info.lSceneId)}, {"name", Text(s.info.strName)},
            {"remarks", Text(s.info.strRemarks)}, {"windows", WndList(s.wnds)}, {"leds", LedList(s.leds)}});
    QJsonArray ports;
    // Cast to double because an unsigned port can exceed the int range; a double holds every
    // 32-bit value exactly.
    for (unsigned int p : wall.ports)
        ports.append(double(p));
    QJsonArray decode;
    // The window and sub-window ids come from the map key, not from the record's own fields.
    // Reading sets both the fields and the key from them.
    for (const auto& e : wall.decode) {
        const CVideoWallWndDeCodeInfo& x = e.second;
        decode.append(QJsonObject{{"wnd", e.first.first}, {"sub", e.first.second}, {"task", x.nTask},
            {"port", x.nSrcPort}, {"encDev", Text(x.strEncDev)}, {"src", Text(x.strStreamSrc)}, {"encChn", Text(x.strEncChn)},
            {"decDev", Text(x.strDecDev)}, {"audio", Text(x.strAudio)}, {"video", Text(x.strVideo)},
            {"type", Text(x.strStreamType)}, {"fps", x.nFrameRate}, {"w", x.nWidth}, {"h", x.nHeight},
            {"state", x.nStreamState}, {"loss", double(x.fLossRate)}});
    }
    return QJsonObject{{"id", double(i.lWallId)}, {"type", i.nWallType}, {"dec", double(i.lDecDevId)},
        {"name", Text(i.strName)}, {"cols", i.nCols}, {"rows", i.nRows}, {"format", i.nOutFormat}, {"bind", bind},
        {"screenFormats", formats}, {"ledPitch", i.nLedPitch}, {"ledW", i.nLedWidth}, {"ledH", i.nLedHeight},
        {"lastW", i.nLastColWidth}, {"lastH", i.nLastRowHeight}, {"cap", cap}, {"scenes", scenes},
        {"current", double(wall.current)}, {"windows", WndList(wall.wnds)}, {"leds", LedList(wall.leds)},
        {"patrolTarget", double(wall.patrolTarget)}, {"patrolFlag", wall.patrolFlag},
        {"patrolId", double(wall.patrolId)}, {"patrolRunning", wall.patrolRunning}, {"patrolStatus", wall.patrolStatus},
        {"protocol", wall.screenCtrl.nProtocol}, {"port", double(wall.screenCtrl.uPort)}, {"ports", ports},
        {"onEnabled", wall.timing.nOnEnabled}, {"offEnabled", wall.timing.nOffEnabled},
        {"onTime", Text(wall.timing.strOnTime)}, {"offTime", Text(wall.timing.strOffTime)},
        {"delayMinutes", wall.delayMinutes}, {"delayDue", double(wall.delayDue)}, {"screensOn", wall.screensOn},
        {"decode", decode}};
}

// Accepts partial documents, as fixtures may leave keys out. What is missing gets a default here:
// 2 by 2 screens, 1080p60 output, id -1, and 0 or empty for most of the rest.
SimWall SimWallFromJson(const QJsonObject& o)
{
    SimWall wall;
    CVideoWallInfo& i = wall.info;
    i.lWallId = L(o["id"], -1);
    i.nWallType = I(o, "type");
    i.lDecDevId = L(o["dec"], -1);
    i.strName = S(o, "name");
    i.nCols = I(o, "cols", 2);
    i.nRows = I(o, "rows", 2);
    i.nOutFormat = I(o, "format", VIDEO_FMT_1080P60);
    const QJsonObject bind = o["bind"].toObject();
    // A key that is not a number parses as 0, so several such keys would fall together into one
    // entry.
    for (auto it = bind.begin(); it != bind.end(); ++it) {
        CVideoWallBindInfo b;
        b.lOutChn = L(it.value());
        i.mapBind[it.key().toLongLong()] = b;
    }
    const QJsonObject formats = o["screenFormats"].toObject();
    for (auto it = formats.begin(); it != formats.end(); ++it)
        i.mapScreenFmt[it.key().toLongLong()] = it.value().toInt();
    i.nLedPitch = I(o, "ledPitch");
    i.nLedWidth = I(o, "ledW");
    i.nLedHeight = I(o, "ledH");
    i.nLastColWidth = I(o, "lastW");
    i.nLastRowHeight = I(o, "lastH");
    const QJsonObject cap = o["cap"].toObject();
    CKVJCapability& c = wall.cap;
    c.nWallLimit = I(cap, "wallLimit");
    c.nSceneLimit = I(cap, "sceneLimit");
    c.nWndLimit = I(cap, "wndLimit");
    c.nMinWndW = I(cap, "minW");
    c.nMinWndH = I(cap, "minH");
    c.nMaxRows = I(cap, "maxRows");
    c.nMaxCols = I(cap, "maxCols");
    c.nLedLimit = I(cap, "ledLimit");
    c.nLedLineLimit = I(cap, "ledLines");
    c.nLedTextLimit = I(cap, "ledText");
    c.nLedPitchSupport = I(cap, "ledPitch");
    c.nOverlap = I(cap, "overlap");
    c.nLayoutMode = I(cap, "layoutMode");
    c.nRoaming = I(cap, "roaming");
    c.nOpenMode = I(cap, "openMode");
    c.lstLed = ReadIntList(cap["leds"]);
    c.lstOutFormat = ReadIntList(cap["formats"]);
    for (const QJsonValue& v : o["scenes"].toArray()) {
        const QJsonObject so = v.toObject();
        SimWallScene s;
        s.info.lSceneId = L(so["id"], -1);
        // The wall id is not stored with each scene; it is filled in from the wall's own document.
        s.info.lWallId = i.lWallId;
        s.info.strName = S(so, "name");
        s.info.strRemarks = S(so, "remarks");
        ReadWnds(so["windows"], s.wnds);
        ReadLeds(so["leds"], s.leds);
        wall.scenes.push_back(s);
    }
    // Without a stored current scene the first one is taken: scenes 5 and 7 give 5, no scenes give
    // -1. This has to follow the loop that fills wall.scenes.
    wall.current = L(o["current"], wall.scenes.empty() ? -1 : wall.scenes.front().info.lSceneId);
    ReadWnds(o["windows"], wall.wnds);
    ReadLeds(o["leds"], wall.leds);
    wall.patrolTarget = L(o["patrolTarget"]);
    wall.patrolFlag = I(o, "patrolFlag");
    wall.patrolId = L(o["patrolId"]);
    wall.patrolRunning = I(o, "patrolRunning");
    wall.patrolStatus = I(o, "patrolStatus");
    wall.screenCtrl.nProtocol = I(o, "protocol");
    wall.screenCtrl.uPort = static_cast<unsigned int>(L(o["port"]));
    for (const QJsonValue& v : o["ports"].toArray())
        wall.ports.push_back(static_cast<unsigned int>(L(v)));
    wall.timing.nOnEnabled = I(o, "onEnabled");
    wall.timing.nOffEnabled = I(o, "offEnabled");
    wall.timing.strOnTime = S(o, "onTime");
    wall.timing.strOffTime = S(o, "offTime");
    wall.delayMinutes = I(o, "delayMinutes");
    wall.delayDue = L(o["delayDue"]);
    // Read by hand because a plain toBool() would turn a missing key into false, and a wall that
    // says nothing counts as switched on.
    wall.screensOn = o.contains("screensOn") ? o["screensOn"].toBool() : true;
    for (const QJsonValue& v : o["decode"].toArray()) {
        const QJsonObject x = v.toObject();
        CVideoWallWndDeCodeInfo info;
        info.nWndId = I(x, "wnd");
        info.nSubId = I(x, "sub");
        // For these numbers -1 stands for not given, so that a real 0 can still be told apart.
        info.nTask = I(x, "task", -1);
        info.nSrcPort = I(x, "port", -1);
        info.strEncDev = S(x, "encDev");
        info.strStreamSrc = S(x, "src");
        info.strEncChn = S(x, "encChn");
        info.strDecDev = S(x, "decDev");
        info.strAudio = S(x, "audio");
        info.strVideo = S(x, "video");
        info.strStreamType = S(x, "type");
        info.nFrameRate = I(x, "fps", -1);
        info.nWidth = I(x, "w", -1);
        info.nHeight = I(x, "h", -1);
        info.nStreamState = I(x, "state");
        info.fLossRate = static_cast<float>(x["loss"].toDouble(-1));
        // A second entry for the same window and sub-window replaces the first.
        wall.decode[{info.nWndId, info.nSubId}] = info;
    }
    return wall;
}

bool SimWallLoad(CServiceManagerPrivate* d, WALL_ID id, SimWall& wall)
{
    const QVariant data = d->store.Value(QStringLiteral("SELECT data FROM walls WHERE id = ?"), {id});
    if (!data.isValid())
        return false;
    wall = SimWallFromJson(QJsonDocument::fromJson(data.toString().toUtf8()).object());
    // The row's id wins over the one inside the document, so a later save goes back to the same
    // row.
    wall.info.lWallId = id;
    return true;
}

std::vector<SimWall> SimWallLoadAll(CServiceManagerPrivate* d)
{
    std::vector<SimWall> walls;
    // Held across the query and the whole loop, because rows are still being fetched from the
    // statement while q.next() runs.
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    // A failed query gives an empty result, which callers cannot tell from a site without walls.
    if (!d->store.Exec(QStringLiteral("SELECT id, data FROM walls ORDER BY id"), {}, &q))
        return walls;
    while (q.next()) {
        walls.push_back(SimWallFromJson(QJsonDocument::fromJson(q.value(1).toString().toUtf8()).object()));
        walls.back().info.lWallId = q.value(0).toLongLong();
    }
    return walls;
}

// Inserts a new wall or replaces the whole row of an existing one. There is no merge, so a wall
// loaded before someone else's save would overwrite that save; hence the load and the save belong
// under one hold of the wall lock.
bool SimWallSave(CServiceManagerPrivate* d, const SimWall& wall)
{
    return d->store.Exec(QStringLiteral("INSERT OR REPLACE INTO walls (id, data) VALUES (?, ?)"),
        {wall.info.lWallId, QString::fromUtf8(QJsonDocument(SimWallToJson(wall)).toJson(QJsonDocument::Compact))});
}

bool SimWallRemove(CServiceManagerPrivate* d, WALL_ID id)
{
    return d->store.Exec(QStringLiteral("DELETE FROM walls WHERE id = ?"), {id});
}

// Takes the highest stored id and adds 1. Nothing is reserved: two calls without a save in between
// return the same id, even within one edit, because the edited wall is still only in memory.
// Removing the highest one frees its id for reuse. An unknown kind gives the same result as an
// empty store.
long long SimWallNewId(CServiceManagerPrivate* d, const char* kind)
{
    long long top = 0;
    const QString what = QLatin1String(kind);
    for (const SimWall& w : SimWallLoadAll(d)) {
        if (what == QLatin1String("wall"))
            top = qMax(top, w.info.lWallId);
        for (const auto& s : w.scenes) {
            if (what == QLatin1String("scene"))
                top = qMax(top, s.info.lSceneId);
            for (const auto& l : s.leds)
                if (what == QLatin1String("led"))
                    top = qMax(top, l.lLedId);
        }
        // Live LEDs are counted besides those of the scenes, since an LED can be on the wall
        // without being saved in any scene.
        for (const auto& l : w.leds)
            if (what == QLatin1String("led"))
                top = qMax(top, l.lLedId);
    }
    const bool big = d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'bigIds'")).toInt() != 0;
    // With a highest id of 4 the result is 5, or 2147483648 with big ids on. The next one is then
    // 2147483649, as top + 1 is no longer below the base.
    return big && top + 1 < kWallBigIdBase ? kWallBigIdBase : top + 1;
}

// Goes from nine sub-windows to four by keeping records 0 to 3 with their channels and dropping 4
// to 8. Going back to nine makes 4 to 8 anew with default values; the dropped channels do not
// return.
void SimWallReshape(CVideoWallSceneWndBean& wnd, int layout)
{
    const int count = CCommonUtil::GetWndCountByViewLayout(layout);
    wnd.nLayout = layout;
    // erase() returns the next iterator, so the loop steps forward either way and does not use one
    // that has become invalid.
    for (auto it = wnd.mapSub.begin(); it != wnd.mapSub.end();)
        it = it->first >= count || it->first < 0 ? wnd.mapSub.erase(it) : std::next(it);
    // Fills gaps as well as the end, so the ids run from 0 to count - 1 without holes.
    for (int i = 0; i < count; ++i)
        if (!wnd.mapSub.count(i)) {
            CVideoWallSceneSubWndInfo sub;
            sub.nSubId = i;
            wnd.mapSub[i] = sub;
        }
}

void SimWallPostList(CServiceManagerPrivate* d, SimTransaction& tx, int type, const std::list<std::pair<long long, WALL_ID>>& items, int op)
{
    SimSiteEvent e;
    e.group = SvcEvent::Walls::kGroup;
    e.event = CEventBean(type, 0, op, 0);
    e.subject = SimSubject::Wall;
    e.payload = SimPayload::WallItems;
    // Items (5, 2) and (6, 2) become data 5, 2, 6, 2 and ids 2, 2. A receiver has to read data in
    // pairs, and a wall appears in ids once per item.
    for (const auto& item : items) {
        e.data.push_back(item.first);
        e.data.push_back(item.second);
        e.ids.push_back(item.second);
    }
    SimPostSiteEvent(d, tx, e);
}

void SimWallPost(CServiceManagerPrivate* d, SimTransaction& tx, int group, int type, long long w1, long long w2)
{
    // w1 is taken as a wall id only for events of the wall group and only when positive. Other
    // events go out with no subject and an empty id list, so their w1 is not mistaken for a wall.
    const bool onWall = group == SvcEvent::Walls::kGroup && w1 > 0;
    SimPostSiteEvent(d, tx, group, CEventBean(type, w1, w2, 0), onWall ? SimSubject::Wall : SimSubject::None,
                     onWall ? std::vector<long long>{w1} : std::vector<long long>{});
}

void SimWallApplyDelay(CServiceManagerPrivate* d, SimWall& wall)
{
    // Due from the exact second on: with delayDue 600 nothing happens at 599 and the screens go
    // off at 600. A value of 0 or less means that no delay is pending.
    if (wall.delayDue <= 0 || d->clock.Now() < wall.delayDue)
        return;
    // Clearing the due time makes this a one-time step; a later call returns at the check above
    // and does not switch off screens that were turned on again since.
    wall.delayDue = 0;
    wall.delayMinutes = 0;
    wall.screensOn = false;
    // Saved here and not left to the caller, so the switch-off is kept even when the caller
    // changes nothing itself.
    SimWallSave(d, wall);
}

int SimWallNewTask()
{
    // The increment is atomic, so plays started at the same time get different numbers. The first
    // is 1.
    return ++g_wallTask;
}

CVideoWallWndDeCodeInfo SimWallDecodeInfo(const SimWall& wall, const CVideoWallSceneWndBean& wnd, int sub)
{
    // A pinned record is returned as it is, before the sub-window is looked at, so it also applies
    // to one that is idle or not in the window.
    const auto pinned = wall.decode.find({wnd.nWndId, sub});
    if (pinned != wall.decode.end())
        return pinned->second;
    CVideoWallWndDeCodeInfo info;
    info.nWndId = wnd.nWndId;
    info.nSubId = sub;
    const auto it = wnd.mapSub.find(sub);
    // Nothing is playing in these cases, so the result carries just the two ids and the defaults
    // of the type.
    if (it == wnd.mapSub.end() || it->second.nState == WALL_SUBWND_IDLE || it->second.lChnId <= 0)
        return info;
    const CVideoWallSceneSubWndInfo& s = it->second;
    info.nTask = s.nTask;
    info.strEncChn = std::to_string(s.lChnId);
    // The encoder device is worked out from the channel id, while the decoder device is the one
    // the wall belongs to.
    info.strEncDev = std::to_string(ChnToDevId(s.lChnId));
    info.strDecDev = std::to_string(wall.info.lDecDevId);
    info.strStreamType = std::to_string(s.nStream);
    // Width and height depend on the stream kind; the frame rate below is that of the media clip,
    // whichever stream is shown.
    const QSize size = MediaEngine::Instance().StreamSize(s.nStream);
    info.nWidth = size.width();
    info.nHeight = size.height();
    info.nFrameRate = MediaClipFormat().fps;
    info.nStreamState = 1;
    return info;
}

void SeedWalls(SimStore& store, const QJsonObject& site, long long now)
{
    // Seeding starts from an empty table, so walls from an earlier site do not linger beside the
    // new ones.
    store.Exec(QStringLiteral("DELETE FROM walls"));
    for (const QJsonValue& v : site["walls"].toArray()) {
        SimWall wall = SimWallFromJson(v.toObject());
        // A fixture gives minutes, the clock counts seconds: 5 minutes at now 1000 fall due at
        // 1300. A due time the fixture already sets is left alone.
        if (wall.delayMinutes > 0 && wall.delayDue <= 0)
            wall.delayDue = now + 60LL * wall.delayMinutes;
        store.Exec(QStringLiteral("INSERT INTO walls (id, data) VALUES (?, ?)"),
            {wall.info.lWallId, QString::fromUtf8(QJsonDocument(SimWallToJson(wall)).toJson(QJsonDocument::Compact))});
    }
    // Decoder traits of the decoders' outputs and signal sources, per channel group.
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        // Counts through all groups of a device: groups of 2 and 3 channels are numbered 1 to 2
        // and 3 to 5. MakeChnId needs this running number, so it also advances for channels
        // without traits.
        int number = 0;
        for (const QJsonValue& g : dev["channels"].toArray()) {
            const QJsonObject group = g.toObject();
            const QJsonArray inputs = group["inputTypes"].toArray();
            for (int n = 0; n < group["count"].toInt(); ++n) {
                ++number;
                QJsonObject extra;
                // outFormats decides for all three keys; a group that has only outFormat or
                // layouts stores none of them.
                if (group.contains("outFormats")) {
                    extra["outFormats"] = group["outFormats"];
                    extra["outFormat"] = group["outFormat"];
                    extra["layouts"] = group["layouts"];
                }
                // One input type per channel, the last one repeating: types 1, 2 for four channels
                // give 1, 2, 2, 2.
                if (!inputs.isEmpty())
                    extra["inputType"] = inputs.at(qMin(n, inputs.size() - 1));
                if (extra.isEmpty())
                    continue;
                // An UPDATE changes nothing when the row is absent, so the channels must be in the
                // table before this runs.
                store.Exec(QStringLiteral("UPDATE channels SET extra = ? WHERE id = ?"),
                    {QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact)), MakeChnId(devId, number)});
            }
        }
    }
}

void SimReadDecoderTraits(const QString& extra, CChannelBean& channel)
{
    if (channel.nKind != CHN_TYPE_DECODER_OUT && channel.nKind != CHN_TYPE_SIGNAL_SOURCE)
        return;
    // Empty or malformed text parses to an empty object; both checks below then fail and the
    // channel stays as it came in.
    const QJsonObject traits = QJsonDocument::fromJson(extra.toUtf8()).object();
    if (traits.contains("outFormats")) {
        channel.lstOutFormat = ReadIntList(traits["outFormats"]);
        channel.nOutFormat = traits["outFormat"].toInt(VIDEO_FMT_NONE);
        // The loop below appends, so layouts the bean already holds have to go first.
        channel.lstLayout.clear();
        for (int layout : ReadIntList(traits["layouts"]))
            channel.lstLayout.push_back(static_cast<tagVideoLayout>(layout));
    }
    if (traits.contains("inputType"))
        channel.nInputType = traits["inputType"].toInt();
}

// Leaves rights untouched when nothing is pinned, so a caller can set its normal value first and
// ignore the result.
bool SimPinnedChannelRights(long long id, unsigned int& rights)
{
    QMutexLocker lock(&g_rightsMutex);
    const auto it = g_pinnedRights.find(id);
    if (it == g_pinnedRights.end())
        return false;
    rights = it->second;
    return true;
}

void SimClearChannelRights()
{
    QMutexLocker lock(&g_rightsMutex);
    g_pinnedRights.clear();
}

void SimControl::SetChannelRights(long long channel, int rights)
{
    QMutexLocker lock(&g_rightsMutex);
    // -1 removes the pin, so a word with all bits set cannot be pinned. Other negative values are
    // kept bit for bit: -2 becomes 4294967294.
    if (rights == -1)
        g_pinnedRights.erase(channel);
    else
        g_pinnedRights[channel] = static_cast<unsigned int>(rights);
}
