// Video walls of the stand-in: walls, capabilities, scenes and windows.
#include <functional>

#include "service_private.h"
#include "sim_text.h"
#include "sim_walls.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Implements the video wall calls: walls with their decoder capabilities, saved scenes, and the
// live windows shown on a wall. Public methods log the call, yield to a forced result and
// validate, then read a loaded SimWall or pass a callback to SimWallEdit. Such a callback changes
// the wall, sets ch.changed and posts its event through ch.tx, or returns an error code instead. A
// wall holds its live windows apart from those stored in its scenes; saving a scene copies live to
// stored, and enabling one copies stored to live. The other-client entry points at the end reuse
// the same helpers.
const int kOpAdded = 0;
const int kOpDeleted = 1;
const int kOpModified = 2;
const int kErrNameExists = 2033;
const int kErrSceneLimit = 2091;
const int kErrRange = 14;
// Both layer bounds are inclusive. Adding a window clamps its layer into them, while
// VideoWallSetLayer refuses a value outside them.
const int kLayerMin = 10;
const int kLayerMax = 2048;

// Edges may touch the wall's border, so r equal to Width() passes, but an area without width or
// height (l == r or t == b) is refused.
bool AreaInside(const SimWall& wall, int l, int t, int r, int b)
{
    return l >= 0 && t >= 0 && l < r && t < b && r <= wall.Width() && b <= wall.Height();
}

bool LayoutValid(int layout)
{
    return layout >= VIDEO_LAYOUT_0 && layout <= VIDEO_LAYOUT_20;
}

// Windows counted against the limit: sub-windows on PZ walls.
int WallWndCount(const SimWall& wall, const std::list<CVideoWallSceneWndBean>& wnds)
{
    int count = 0;
    // On a PZ wall a window weighs as many as its layout has views, so two windows with 4 views
    // and 1 view count as 5. On other wall types the same two count as 2.
    for (const auto& w : wnds)
        count += wall.info.nWallType == VIDEO_WALL_PZ ? CCommonUtil::GetWndCountByViewLayout(w.nLayout) : 1;
    return count;
}

// Looks at the windows stored in scenes as well as the live ones, because enabling a scene brings
// its windows back with their ids. With live ids 1 and 2 and a stored id 5 the answer is 6; taking
// 3 from the live list alone could later meet a stored window of the same id.
int WallNewWndId(const SimWall& wall)
{
    int top = 0;
    for (const auto& w : wall.wnds)
        top = qMax(top, w.nWndId);
    for (const auto& s : wall.scenes)
        for (const auto& w : s.wnds)
            top = qMax(top, w.nWndId);
    return top + 1;
}

// Finds the lowest display number from 1 up that no live window uses: 1, 2 and 4 taken gives 3.
// Unlike ids, numbers stored in scenes are not considered, and gaps are filled again.
int WallFreeNumber(const SimWall& wall)
{
    for (int n = 1;; ++n) {
        bool taken = false;
        for (const auto& w : wall.wnds)
            taken = taken || w.nWndNo == n;
        if (!taken)
            return n;
    }
}

void PostWalls(CServiceManagerPrivate* d, SimTransaction& tx, WALL_ID wall, int op)
{
    SimWallPost(d, tx, SvcEvent::Walls::kGroup, SvcEvent::Walls::kWalls, wall, op);
}

// Pairs each window id with its wall, so one event can report several windows of the same wall.
void WndEvent(CServiceManagerPrivate* d, SimTransaction& tx, WALL_ID wall, const std::list<int>& ids, int op)
{
    std::list<std::pair<long long, WALL_ID>> items;
    for (int id : ids)
        items.push_back({id, wall});
    SimWallPostList(d, tx, SvcEvent::Walls::kWindows, items, op);
}

// Names the wall but no scene and passes 0 whether a scene was added, renamed, saved or deleted,
// so a listener must reload the scene list.
void ScenesEvent(CServiceManagerPrivate* d, SimTransaction& tx, WALL_ID wall)
{
    SimWallPost(d, tx, SvcEvent::Walls::kGroup, SvcEvent::Walls::kScenes, wall, 0);
}

// Adds windows to the live scene; ids written back in order.
int WallAddWnds(CServiceManagerPrivate* d, WALL_ID id, std::list<CVideoWallSceneWndInfo>& wnds)
{
    if (wnds.empty())
        return SVC_ERR_INVALID_PARAM;
    return SimWallEdit(d, id, [&](SimWall& wall, SimWallChange& ch) {
        // The batch is built aside first, and the wall is touched after every window has passed
        // its checks and the total fits the limit. One bad window therefore refuses the whole
        // batch without any of the others being added.
        std::list<CVideoWallSceneWndBean> added;
        for (const auto& info : wnds) {
            if (!AreaInside(wall, info.nLeft, info.nTop, info.nRight, info.nBottom) || !LayoutValid(info.nLayout))
                return int(SVC_ERR_INVALID_PARAM);
            CVideoWallSceneWndBean bean;
            // Assigns just the base part that the caller supplies; what the bean has beyond it
            // keeps its initial state until SimWallReshape fits it to the layout.
            static_cast<CVideoWallSceneWndInfo&>(bean) = info;
            // A layer out of range is corrected and not refused: 5 becomes 10 and 3000 becomes
            // 2048.
            bean.nLayer = qBound(kLayerMin, bean.nLayer, kLayerMax);
            SimWallReshape(bean, info.nLayout);
            added.push_back(bean);
        }
        std::list<CVideoWallSceneWndBean> all = wall.wnds;
        all.insert(all.end(), added.begin(), added.end());
        // A limit of 0 or less means no limit. With a limit of 16 on a wall that is not PZ, 15
        // live windows plus 1 new one pass and 15 plus 2 are refused.
        if (wall.cap.nWndLimit > 0 && WallWndCount(wall, all) > wall.cap.nWndLimit)
            return kErrRange;
        std::list<int> ids;
        // The window must join wall.wnds before the next turn, since WallNewWndId and
        // WallFreeNumber look there; otherwise two windows of one batch would get the same id and
        // number. A positive number from the caller is kept as it is.
        for (auto& bean : added) {
            bean.nWndId = WallNewWndId(wall);
            if (bean.nWndNo <= 0)
                bean.nWndNo = WallFreeNumber(wall);
            wall.wnds.push_back(bean);
            ids.push_back(bean.nWndId);
        }
        // The two lists have equal length and order here, because a window that produced no bean
        // has already ended the call.
        auto out = wnds.begin();
        for (int wndId : ids)
            (out++)->nWndId = wndId;
        ch.changed = true;
        WndEvent(d, ch.tx, id, ids, kOpAdded);
        return int(SVC_OK);
    });
}

// Moves a window and, for a positive nWndNo, renumbers it; zero or less keeps the old number.
// Layout and layer in info are ignored, so a layout change goes through WallSetLayout. The window
// is looked up first, which makes an unknown id win over a bad area.
int WallEditWnd(CServiceManagerPrivate* d, WALL_ID id, const CVideoWallSceneWndInfo& info)
{
    return SimWallEdit(d, id, [&](SimWall& wall, SimWallChange& ch) {
        CVideoWallSceneWndBean* w = wall.Wnd(info.nWndId);
        if (!w)
            return int(SVC_ERR_NOT_FOUND);
        if (!AreaInside(wall, info.nLeft, info.nTop, info.nRight, info.nBottom))
            return int(SVC_ERR_INVALID_PARAM);
        w->nLeft = info.nLeft;
        w->nTop = info.nTop;
        w->nRight = info.nRight;
        w->nBottom = info.nBottom;
        if (info.nWndNo > 0)
            w->nWndNo = info.nWndNo;
        ch.changed = true;
        WndEvent(d, ch.tx, id, {info.nWndId}, kOpModified);
        return int(SVC_OK);
    });
}

int WallSetLayout(CServiceManagerPrivate* d, WALL_ID id, int wndId, int layout)
{
    return SimWallEdit(d, id, [&](SimWall& wall, SimWallChange& ch) {
        CVideoWallSceneWndBean* w = wall.Wnd(wndId);
        if (!w)
            return int(SVC_ERR_NOT_FOUND);
        if (!LayoutValid(layout))
            return int(SVC_ERR_INVALID_PARAM);
        const int old = w->nLayout;
        w->nLayout = layout;
        // The new layout is set first so that WallWndCount can count with it, then put back if the
        // sum is too high. With a limit of 64 and 63 views in use, going from 1 view to 4 would
        // give 66 and is refused. Other wall types skip this, as a window there counts as 1
        // whatever its layout.
        if (wall.cap.nWndLimit > 0 && wall.info.nWallType == VIDEO_WALL_PZ
            && WallWndCount(wall, wall.wnds) > wall.cap.nWndLimit) {
            w->nLayout = old;
            return kErrRange;
        }
        // Reshaping waits until the limit has passed, because the way back above restores nLayout
        // and nothing else.
        SimWallReshape(*w, layout);
        ch.changed = true;
        WndEvent(d, ch.tx, id, {wndId}, kOpModified);
        return int(SVC_OK);
    });
}

// Outcomes are reported per item in nResult, and the edit itself returns SVC_OK even if no window
// was found, so callers must look at the items. An id listed twice succeeds the first time and is
// not found the second, since the window is already gone.
int WallDelWnds(CServiceManagerPrivate* d, WALL_ID id, std::list<CBatchTaskResult>& items)
{
    return SimWallEdit(d, id, [&](SimWall& wall, SimWallChange& ch) {
        std::list<int> gone;
        for (auto& item : items) {
            const int wndId = static_cast<int>(item.lId);
            item.nResult = wall.Wnd(wndId) ? SVC_OK : SVC_ERR_NOT_FOUND;
            if (item.nResult != SVC_OK)
                continue;
            wall.wnds.remove_if([&](const CVideoWallSceneWndBean& w) { return w.nWndId == wndId; });
            gone.push_back(wndId);
        }
        if (!gone.empty()) {
            ch.changed = true;
            WndEvent(d, ch.tx, id, gone, kOpDeleted);
        }
        return int(SVC_OK);
    });
}

// Changes one window's field; fails with 8 for an unknown window, 2 when check refuses.
int WallWndField(
    CServiceManagerPrivate* d, WALL_ID id, int wndId, const std::function<bool(CVideoWallSceneWndBean&)>& set)
{
    return SimWallEdit(d, id, [&](SimWall& wall, SimWallChange& ch) {
        CVideoWallSceneWndBean* w = wall.Wnd(wndId);
        if (!w)
            return int(SVC_ERR_NOT_FOUND);
        // The callback gets the wall's own window and not a copy, so it has to decide on refusal
        // before it writes anything, as the one in VideoWallSetLayer does.
        if (!set(*w))
            return int(SVC_ERR_INVALID_PARAM);
        ch.changed = true;
        WndEvent(d, ch.tx, id, {wndId}, kOpModified);
        return int(SVC_OK);
    });
}

// Adds a scene made of the caller's info alone: the live windows are not copied into it and the
// current scene does not change. VideoWallSaveScene is what fills it.
int WallAddScene(CServiceManagerPrivate* d, WALL_ID id, CVideoWallSceneInfo& info)
{
    const long long sceneId = SimWallNewId(d, "scene");
    return SimWallEdit(d, id, [&](SimWall& wall, SimWallChange& ch) {
        // The test comes before the insert, so with a limit of 16 the sixteenth scene is accepted
        // and the seventeenth refused. A limit of 0 or less switches it off.
        if (wall.cap.nSceneLimit > 0 && int(wall.scenes.size()) >= wall.cap.nSceneLimit)
            return kErrSceneLimit;
        SimWallScene scene;
        scene.info = info;
        // Whatever ids the caller filled in are replaced, so the stored scene belongs to the wall
        // being edited.
        scene.info.lSceneId = sceneId;
        scene.info.lWallId = id;
        wall.scenes.push_back(scene);
        info.lSceneId = sceneId;
        info.lWallId = id;
        ch.changed = true;
        ScenesEvent(d, ch.tx, id);
        return int(SVC_OK);
    });
}

// Copies name and remarks and nothing else, so the scene keeps its id and its stored windows.
int WallRenameScene(CServiceManagerPrivate* d, WALL_ID id, const CVideoWallSceneInfo& info)
{
    return SimWallEdit(d, id, [&](SimWall& wall, SimWallChange& ch) {
        SimWallScene* scene = wall.Scene(info.lSceneId);
        if (!scene)
            return int(SVC_ERR_NOT_FOUND);
        scene->info.strName = info.strName;
        scene->info.strRemarks = info.strRemarks;
        ch.changed = true;
        ScenesEvent(d, ch.tx, id);
        return int(SVC_OK);
    });
}

// Works through the items like WallDelWnds: nResult is set per scene, a repeated id is not found
// the second time, and the overall result stays SVC_OK. One event covers the batch, and none is
// sent if nothing was removed.
int WallDelScenes(CServiceManagerPrivate* d, WALL_ID id, std::list<CBatchTaskResult>& items)
{
    return SimWallEdit(d, id, [&](SimWall& wall, SimWallChange& ch) {
        for (auto& item : items) {
            item.nResult = wall.Scene(item.lId) ? SVC_OK : SVC_ERR_NOT_FOUND;
            if (item.nResult != SVC_OK)
                continue;
            wall.scenes.remove_if([&](const SimWallScene& s) { return s.info.lSceneId == item.lId; });
            ch.changed = true;
        }
        if (ch.changed) {
            // If the current scene was among those deleted, the first remaining one becomes
            // current, or -1 when none is left. The live windows are not replaced here; that takes
            // VideoWallEnableScene.
            if (!wall.Scene(wall.current))
                wall.current = wall.scenes.empty() ? -1 : wall.scenes.front().info.lSceneId;
            ScenesEvent(d, ch.tx, id);
        }
        return int(SVC_OK);
    });
}

// A wall is not compared with itself, so saving it under its unchanged name passes. This relies on
// info.lWallId being the wall's real id, or one that no wall has when the wall is new.
int WallCheckName(CServiceManagerPrivate* d, const CVideoWallInfo& info)
{
    for (const SimWall& w : SimWallLoadAll(d))
        if (w.info.lWallId != info.lWallId && w.info.strName == info.strName)
            return kErrNameExists;
    return SVC_OK;
}

// Existence is judged by whether the query returned a value. Callers that don't need the type may
// pass null, and for an unknown device *type is left untouched.
bool WallDeviceExists(CServiceManagerPrivate* d, DEV_ID device, int* type)
{
    const QVariant t = d->store.Value(QStringLiteral("SELECT type FROM devices WHERE id = ?"), {device});
    if (type && t.isValid())
        *type = t.toInt();
    return t.isValid();
}

// The capability a decoder of that device type gives a wall of that type.
void WallTypeCap(int type, int wallType, CKVJCapability& cap)
{
    // Starts from a fresh capability, so nothing of the caller's old content remains, sets the
    // common values and lets one branch add to or override them.
    cap = CKVJCapability();
    cap.lstOutFormat = {1, 2, 3, 8, 12, 13, 20, 21, 24, 25};
    cap.lstLed = {0, 1, 2, 3, 4, 5, 6, 7};
    cap.nSceneLimit = 16;
    cap.nRoaming = 1;
    cap.nOverlap = 1;
    cap.nMaxRows = 36;
    cap.nMaxCols = 36;
    // Either the device type or the wall type is enough to match, and the order decides when they
    // disagree: device type 512 asked for a PZ wall lands here and gets 64 windows, not the 8 of
    // the card branch.
    if (type == 128 || type == 129 || wallType == VIDEO_WALL_PZ) {
        cap.nWallLimit = 4;
        cap.nWndLimit = 64;
        cap.nLedLimit = 8;
        cap.nLayoutMode = 2;
        cap.nOpenMode = WND_OPEN_ANYWHERE;
    } else if (type == 512 || wallType == VIDEO_WALL_CARD) {
        cap.nWallLimit = 1;
        cap.nWndLimit = 8;
        cap.nRoaming = 0;
        cap.nOverlap = 0;
        cap.nOpenMode = WND_OPEN_WHOLE_SCREENS;
    } else {
        cap.nWallLimit = 4;
        cap.nWndLimit = 16;
        cap.nMinWndW = 320;
        cap.nMinWndH = 240;
        cap.nLedLimit = 8;
        cap.nOpenMode = WND_OPEN_NONE;
    }
}

// The capability a decoder gives its walls.
bool WallDecoderCap(CServiceManagerPrivate* d, DEV_ID device, int wallType, CKVJCapability& cap)
{
    int type = 0;
    if (!WallDeviceExists(d, device, &type))
        return false;
    WallTypeCap(type, wallType, cap);
    return true;
}

// The device a wall belongs to: its own, or for a DC or card wall that names none, the
// decoder of its first bound output.
DEV_ID WallOwnDevice(CServiceManagerPrivate* d, const CVideoWallInfo& info)
{
    // A PZ wall keeps the device it names even if that device is unknown, so the capability lookup
    // can then report it. Other walls keep theirs if it exists, or if there is no binding to
    // derive one from.
    if (info.nWallType == VIDEO_WALL_PZ || WallDeviceExists(d, info.lDecDevId, nullptr) || info.mapBind.empty())
        return info.lDecDevId;
    // The low 32 bits of an output's channel id are used as the device id: 0x0000000300000007
    // gives device 7. The map is sorted by key, so "first" means the binding with the lowest key.
    return info.mapBind.begin()->second.lOutChn & 0xFFFFFFFFLL;
}

int WallEditInfo(CServiceManagerPrivate* d, const CVideoWallInfo& info)
{
    if (WallCheckName(d, info) != SVC_OK)
        return kErrNameExists;
    return SimWallEdit(d, info.lWallId, [&](SimWall& wall, SimWallChange& ch) {
        if (info.nCols < 1 || info.nRows < 1)
            return int(SVC_ERR_INVALID_PARAM);
        bool bindings = false;
        // The sizes are compared first because the loop below advances both iterators but tests
        // just one for the end. Maps iterate in key order, so equal bindings line up pair by pair;
        // a differing key or output channel counts as a change.
        if (wall.info.mapBind.size() != info.mapBind.size())
            bindings = true;
        else
            for (auto a = wall.info.mapBind.cbegin(), b = info.mapBind.cbegin(); a != wall.info.mapBind.cend();
                 ++a, ++b)
                bindings = bindings || a->first != b->first || a->second.lOutChn != b->second.lOutChn;
        // The stored info is replaced as a whole, yet a wall's type is fixed once it has been
        // added, so the old type is saved and put back.
        const int type = wall.info.nWallType;
        wall.info = info;
        wall.info.nWallType = type;
        ch.changed = true;
        const WALL_ID id = info.lWallId;
        PostWalls(d, ch.tx, id, kOpModified);
        // Listeners for decoder outputs are told just when bindings differ; a rename or a new grid
        // size sends the wall event alone.
        if (bindings)
            SimWallPost(d, ch.tx, SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kOutputsChanged, 0, 0);
        return int(SVC_OK);
    });
}

} // namespace

// ---------------------------------------------------------------- walls

int CServiceManager::VideoWallGetList(std::list<CVideoWallInfo>& walls)
{
    SimCallScope call(d, "VideoWallGetList");
    if (call.Forced())
        return call.Result();
    walls.clear();
    for (const SimWall& w : SimWallLoadAll(d))
        walls.push_back(w.info);
    return call.Done(SVC_OK);
}

int CServiceManager::VideoWallGetWall(WALL_ID wall, CVideoWallInfo& info)
{
    SimCallScope call(d, "VideoWallGetWall", Args({wall}));
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallRead(d, wall, [&](SimWall& w) {
        info = w.info;
        return int(SVC_OK);
    }));
}

// Lists PZ walls only, while VideoWallGetDevWallNum counts walls of any type on the device, so the
// two can disagree for the same id.
int CServiceManager::VideoWallGetListOfDev(DEV_ID device, std::list<CVideoWallInfo>& walls)
{
    SimCallScope call(d, "VideoWallGetListOfDev", Args({device}));
    if (call.Forced())
        return call.Result();
    walls.clear();
    for (const SimWall& w : SimWallLoadAll(d))
        if (w.info.nWallType == VIDEO_WALL_PZ && w.info.lDecDevId == device)
            walls.push_back(w.info);
    return call.Done(SVC_OK);
}

// Builds the wall in a local SimWall and saves it once owner, capability and ids are settled. The
// caller's info receives the new id after the commit, so a failed add doesn't change it.
int CServiceManager::VideoWallAddWall(CVideoWallInfo& info)
{
    SimCallScope call(d, "VideoWallAddWall", info.strName);
    call.Log().p1 = info.strName;
    if (call.Forced())
        return call.Result();
    if (info.nCols < 1 || info.nRows < 1 || info.nWallType < VIDEO_WALL_DC || info.nWallType > VIDEO_WALL_CARD
        || !SimValidUtf8(info.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    SimWall wall;
    {
        // The lock is held from the name check to the commit, so two adds running at once cannot
        // both find the same name free.
        QMutexLocker wallLock(&SimWallLock());
        CVideoWallInfo named = info;
        // The id is blanked in a copy because WallCheckName skips the wall with the same id; a
        // leftover id in info could otherwise hide a real name clash.
        named.lWallId = -1;
        if (WallCheckName(d, named) != SVC_OK)
            return call.Done(kErrNameExists);
        wall.info = info;
        // The owner has to be settled before the capability lookup, which needs an existing
        // device. A DC or card wall that names none is stored with the decoder taken from its
        // first binding.
        wall.info.lDecDevId = WallOwnDevice(d, info);
        if (!WallDecoderCap(d, wall.info.lDecDevId, info.nWallType, wall.cap))
            return call.Done(SVC_ERR_NOT_FOUND);
        wall.info.lWallId = SimWallNewId(d, "wall");
        // A new wall starts with one empty scene.
        SimWallScene scene;
        scene.info.lSceneId = SimWallNewId(d, "scene");
        scene.info.lWallId = wall.info.lWallId;
        scene.info.strName = "Scene 1";
        wall.scenes.push_back(scene);
        // The initial scene is made current at once, so calls that ask for the current scene work
        // on a new wall.
        wall.current = scene.info.lSceneId;
        SimTransaction tx(d->store);
        if (!tx.IsOpen() || !SimWallSave(d, wall))
            return call.Done(SVC_ERR_FAILED);
        PostWalls(d, tx, wall.info.lWallId, kOpAdded);
        SimWallPost(d, tx, SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kChanged, 0, 0);
        if (!info.mapBind.empty())
            SimWallPost(d, tx, SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kOutputsChanged, 0, 0);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    info.lWallId = wall.info.lWallId;
    return call.Done(SVC_OK);
}

int CServiceManager::VideoWallEditWall(CVideoWallInfo& info)
{
    SimCallScope call(d, "VideoWallEditWall", Args({info.lWallId}) + "," + info.strName);
    call.Log().p1 = info.strName;
    if (call.Forced())
        return call.Result();
    if (!SimValidUtf8(info.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    return call.Done(WallEditInfo(d, info));
}

// SVC_OK here means the name is free, and kErrNameExists means another wall has it. The wall with
// info's own id is left out of the comparison.
int CServiceManager::VideoWallCheckWallExist(CVideoWallInfo& info)
{
    SimCallScope call(d, "VideoWallCheckWallExist", info.strName);
    if (call.Forced())
        return call.Result();
    return call.Done(WallCheckName(d, info));
}

int CServiceManager::VideoWallDelWall(std::list<CBatchTaskResult>& walls)
{
    SimCallScope call(d, "VideoWallDelWall");
    // The names for the log are collected before the deletion, while the walls can still be looked
    // up.
    for (const CBatchTaskResult& item : walls)
        call.Log().items.push_back({SimLogWallName(d, item.lId), std::string(), std::string()});
    if (call.Forced())
        return call.Result();
    {
        QMutexLocker wallLock(&SimWallLock());
        bool gone = false;
        for (auto& item : walls) {
            SimWall w;
            // Loading the wall serves as the existence test, so an id listed twice is reported as
            // not found the second time once the first removal has succeeded.
            item.nResult = SimWallLoad(d, item.lId, w) ? SVC_OK : SVC_ERR_NOT_FOUND;
            if (item.nResult != SVC_OK)
                continue;
            // Each wall with its event's entry; a failed one leaves the others gone.
            SimTransaction tx(d->store);
            if (!tx.IsOpen() || !SimWallRemove(d, item.lId)) {
                item.nResult = SVC_ERR_FAILED;
                continue;
            }
            PostWalls(d, tx, item.lId, kOpDeleted);
            if (!tx.Commit())
                item.nResult = SVC_ERR_FAILED;
            gone = gone || item.nResult == SVC_OK;
        }
        // The decoder events name no wall, so one pair after the loop covers the batch. They go
        // into a transaction of their own, since each wall's transaction has already ended.
        if (gone) {
            SimTransaction tx(d->store);
            SimWallPost(d, tx, SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kChanged, 0, 0);
            SimWallPost(d, tx, SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kOutputsChanged, 0, 0);
            tx.Commit();
        }
    }
    return call.Done(SVC_OK);
}

// The return value is the count itself and not a status code, so 0 means there are no card walls.
int CServiceManager::GetCardVideoWallCount()
{
    SimCallScope call(d, "GetCardVideoWallCount");
    if (call.Forced())
        return call.Result();
    int count = 0;
    for (const SimWall& w : SimWallLoadAll(d))
        count += w.info.nWallType == VIDEO_WALL_CARD ? 1 : 0;
    return call.Done(count);
}

int CServiceManager::VideoWallGetDevWallNum(DEV_ID kvj)
{
    SimCallScope call(d, "VideoWallGetDevWallNum", Args({kvj}));
    if (call.Forced())
        return call.Result();
    int count = 0;
    for (const SimWall& w : SimWallLoadAll(d))
        count += w.info.lDecDevId == kvj ? 1 : 0;
    return call.Done(count);
}

// Answers 1 or 0 as the return value and stops at the first wall that matches both decoder and
// type.
int CServiceManager::CheckDecDevWallExist(DEV_ID decoder, int wallType)
{
    SimCallScope call(d, "CheckDecDevWallExist", Args({decoder, wallType}));
    if (call.Forced())
        return call.Result();
    for (const SimWall& w : SimWallLoadAll(d))
        if (w.info.lDecDevId == decoder && w.info.nWallType == wallType)
            return call.Done(1);
    return call.Done(0);
}

int CServiceManager::VideoWallGetCap(CVideoWallInfo& info, CKVJCapability& cap)
{
    SimCallScope call(d, "VideoWallGetCap", Args({info.lWallId}));
    if (call.Forced())
        return call.Result();
    SimWall w;
    // A stored wall answers with the capability saved when it was added, not one worked out again
    // from its decoder.
    if (SimWallLoad(d, info.lWallId, w)) {
        cap = w.cap;
        return call.Done(SVC_OK);
    }
    // A wall not yet added: the capability of its decoder, or of its type while a DC or
    // card wall has no decoder yet.
    if (WallDecoderCap(d, WallOwnDevice(d, info), info.nWallType, cap))
        return call.Done(SVC_OK);
    // A PZ wall has no fallback: without a known device its capability is not found, whereas the
    // other types can be answered from the wall type alone.
    if (info.nWallType == VIDEO_WALL_PZ)
        return call.Done(SVC_ERR_NOT_FOUND);
    // Device type 0 matches none of the device tests in WallTypeCap, so the wall type decides: a
    // card wall gets 8 windows and a DC wall gets 16.
    WallTypeCap(0, info.nWallType, cap);
    return call.Done(SVC_OK);
}

// Asks with the PZ wall type, which selects the first branch of WallTypeCap whatever the device's
// own type is. The device only has to exist.
int CServiceManager::PzDevGetCap(DEV_ID kvj, CKVJCapability& cap)
{
    SimCallScope call(d, "PzDevGetCap", Args({kvj}));
    if (call.Forced())
        return call.Result();
    return call.Done(WallDecoderCap(d, kvj, VIDEO_WALL_PZ, cap) ? SVC_OK : SVC_ERR_NOT_FOUND);
}

int CServiceManager::KvjGetLayoutItems(DEV_ID kvj, std::list<tagVideoLayout>& layouts)
{
    SimCallScope call(d, "KvjGetLayoutItems", Args({kvj}));
    if (call.Forced())
        return call.Result();
    std::list<CChannelBean> outputs;
    // The first output channel's layouts stand for the whole device. A failed channel query and a
    // device without outputs both end as not found.
    if (DevGetChannelList(kvj, CHN_TYPE_DECODER_OUT, 0, outputs) != SVC_OK || outputs.empty())
        return call.Done(SVC_ERR_NOT_FOUND);
    layouts = outputs.front().lstLayout;
    return call.Done(SVC_OK);
}

int CServiceManager::DevGetChannelStatus(CHN_ID output, WALL_ID wall, int& state)
{
    SimCallScope call(d, "DevGetChannelStatus", Args({output, wall}));
    if (call.Forced())
        return call.Result();
    if (!d->store.Value(QStringLiteral("SELECT COUNT(*) FROM channels WHERE id = ?"), {output}).toInt())
        return call.Done(SVC_ERR_NOT_FOUND);
    // Becomes 1 when a wall other than the given one binds this output. The given wall is skipped
    // so that a wall being edited does not find its own outputs occupied.
    state = 0;
    for (const SimWall& w : SimWallLoadAll(d)) {
        if (w.info.lWallId == wall)
            continue;
        for (const auto& b : w.info.mapBind)
            if (b.second.lOutChn == output)
                state = 1;
    }
    return call.Done(SVC_OK);
}

// ---------------------------------------------------------------- scenes

int CServiceManager::VideoWallGetCurScene(WALL_ID wall, int wallType, CVideoWallScene& scene)
{
    SimCallScope call(d, "VideoWallGetCurScene", Args({wall, wallType}));
    if (call.Forced())
        return call.Result();
    // Windows and leds come from the wall's live state and not from the stored scene, so changes
    // not yet saved to the scene show up here. The scene supplies just name and remarks, which
    // stay at their defaults if the current id matches no scene.
    return call.Done(SimWallRead(d, wall, [&](SimWall& w) {
        CVideoWallScene out;
        out.lSceneId = w.current;
        out.lWallId = wall;
        if (const SimWallScene* s = w.Scene(w.current)) {
            out.strName = s->info.strName;
            out.strRemarks = s->info.strRemarks;
        }
        out.lGroupPatrolTarget = w.patrolTarget;
        out.nPatrolFlag = w.patrolFlag;
        out.lPatrolId = w.patrolId;
        out.lstLed = w.leds;
        out.lstWnd = w.wnds;
        scene = out;
        return int(SVC_OK);
    }));
}

// Unlike VideoWallGetCurScene, this fails with not found when the wall has no valid current scene,
// for example after its last scene was deleted.
int CServiceManager::VideoWallGetCurSceneInfo(WALL_ID wall, CVideoWallSceneInfo& info)
{
    SimCallScope call(d, "VideoWallGetCurSceneInfo", Args({wall}));
    if (call.Forced())
        return call.Result();
    SimWall w;
    if (!SimWallLoad(d, wall, w) || !w.Scene(w.current))
        return call.Done(SVC_ERR_NOT_FOUND);
    info = w.Scene(w.current)->info;
    return call.Done(SVC_OK);
}

int CServiceManager::VideoWallGetSceneInfo(WALL_ID wall, COMMON_ID scene, CVideoWallSceneInfo& info)
{
    SimCallScope call(d, "VideoWallGetSceneInfo", Args({wall, scene}));
    if (call.Forced())
        return call.Result();
    SimWall w;
    if (!SimWallLoad(d, wall, w) || !w.Scene(scene))
        return call.Done(SVC_ERR_NOT_FOUND);
    info = w.Scene(scene)->info;
    return call.Done(SVC_OK);
}

int CServiceManager::VideoWallGetSceneList(WALL_ID wall, std::list<CVideoWallSceneInfo>& scenes)
{
    SimCallScope call(d, "VideoWallGetSceneList", Args({wall}));
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallRead(d, wall, [&](SimWall& w) {
        scenes.clear();
        for (const auto& s : w.scenes)
            scenes.push_back(s.info);
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallAddScene(WALL_ID wall, CVideoWallSceneInfo& info)
{
    SimCallScope call(d, "VideoWallAddScene", Args({wall}) + "," + info.strName);
    call.Log().p1 = SimLogWallName(d, wall);
    if (call.Forced())
        return call.Result();
    if (!SimValidUtf8(info.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    return call.Done(WallAddScene(d, wall, info));
}

// Overwrites the windows and leds of the given scene with the live ones. It need not be the
// current scene, and saving does not make it current.
int CServiceManager::VideoWallSaveScene(WALL_ID wall, COMMON_ID scene)
{
    SimCallScope call(d, "VideoWallSaveScene", Args({wall, scene}));
    call.Log().p1 = SimLogWallName(d, wall);
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        SimWallScene* s = w.Scene(scene);
        if (!s)
            return int(SVC_ERR_NOT_FOUND);
        s->wnds = w.wnds;
        s->leds = w.leds;
        ch.changed = true;
        ScenesEvent(d, ch.tx, wall);
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallEditSceneName(WALL_ID wall, CVideoWallSceneInfo& info)
{
    SimCallScope call(d, "VideoWallEditSceneName", Args({wall, info.lSceneId}) + "," + info.strName);
    if (call.Forced())
        return call.Result();
    if (!SimValidUtf8(info.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    return call.Done(WallRenameScene(d, wall, info));
}

int CServiceManager::VideoWallDelScene(WALL_ID wall, std::list<CBatchTaskResult>& scenes)
{
    SimCallScope call(d, "VideoWallDelScene", Args({wall}));
    call.Log().p1 = SimLogWallName(d, wall);
    if (call.Forced())
        return call.Result();
    return call.Done(WallDelScenes(d, wall, scenes));
}

// Makes a scene current and puts its stored windows and leds in place of the live ones, so live
// changes that were not saved are lost.
int CServiceManager::VideoWallEnableScene(WALL_ID wall, COMMON_ID scene)
{
    SimCallScope call(d, "VideoWallEnableScene", Args({wall, scene}));
    call.Log().p1 = SimLogWallName(d, wall);
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        const SimWallScene* s = w.Scene(scene);
        if (!s)
            return int(SVC_ERR_NOT_FOUND);
        std::list<int> ids;
        // The old ids are gathered before w.wnds is overwritten, and the new ones are added
        // without repeats. Old windows 1 and 2 and new windows 2 and 5 report 1, 2, 5, so
        // listeners also hear about windows that disappeared.
        for (const auto& old : w.wnds)
            ids.push_back(old.nWndId);
        w.current = scene;
        w.wnds = s->wnds;
        w.leds = s->leds;
        for (const auto& now : w.wnds)
            if (std::find(ids.begin(), ids.end(), now.nWndId) == ids.end())
                ids.push_back(now.nWndId);
        ch.changed = true;
        CServiceManagerPrivate* p = d;
        SimWallPostList(p, ch.tx, SvcEvent::Walls::kSceneState, {{wall, wall}}, kOpModified);
        WndEvent(d, ch.tx, wall, ids, kOpModified);
        return int(SVC_OK);
    }));
}

// ---------------------------------------------------------------- windows

int CServiceManager::VideoWallAddSceneWnd(WALL_ID wall, CVideoWallSceneWndInfo& wnd)
{
    SimCallScope call(d, "VideoWallAddSceneWnd", Args({wall, wnd.nLeft, wnd.nTop, wnd.nRight, wnd.nBottom}));
    if (call.Forced())
        return call.Result();
    // Uses the batch helper with a list of one, then copies back the id alone and just on success,
    // so a number chosen by WallFreeNumber does not reach the caller's wnd.
    std::list<CVideoWallSceneWndInfo> one{wnd};
    const int rc = WallAddWnds(d, wall, one);
    if (rc == SVC_OK)
        wnd.nWndId = one.front().nWndId;
    return call.Done(rc);
}

int CServiceManager::VideoWallAddSceneWnds(WALL_ID wall, std::list<CVideoWallSceneWndInfo>& wnds)
{
    SimCallScope call(d, "VideoWallAddSceneWnds", Args({wall, static_cast<long long>(wnds.size())}));
    if (call.Forced())
        return call.Result();
    return call.Done(WallAddWnds(d, wall, wnds));
}

int CServiceManager::VideoWallEditSceneWnd(WALL_ID wall, CVideoWallSceneWndInfo& wnd)
{
    SimCallScope call(
        d, "VideoWallEditSceneWnd", Args({wall, wnd.nWndId, wnd.nLeft, wnd.nTop, wnd.nRight, wnd.nBottom}));
    if (call.Forced())
        return call.Result();
    return call.Done(WallEditWnd(d, wall, wnd));
}

int CServiceManager::VideoWallDelSceneWnd(WALL_ID wall, std::list<CBatchTaskResult>& wnds)
{
    SimCallScope call(d, "VideoWallDelSceneWnd", Args({wall, static_cast<long long>(wnds.size())}));
    if (call.Forced())
        return call.Result();
    return call.Done(WallDelWnds(d, wall, wnds));
}

int CServiceManager::VideoWallGetSceneWnd(WALL_ID wall, int wnd, CVideoWallSceneWndBean& bean)
{
    SimCallScope call(d, "VideoWallGetSceneWnd", Args({wall, wnd}));
    if (call.Forced())
        return call.Result();
    SimWall w;
    if (!SimWallLoad(d, wall, w) || !w.Wnd(wnd))
        return call.Done(SVC_ERR_NOT_FOUND);
    bean = *w.Wnd(wnd);
    return call.Done(SVC_OK);
}

int CServiceManager::VideoWallGetSceneWndList(WALL_ID wall, std::list<CVideoWallSceneWndBean>& wnds)
{
    SimCallScope call(d, "VideoWallGetSceneWndList", Args({wall}));
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallRead(d, wall, [&](SimWall& w) {
        wnds = w.wnds;
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallSetLayer(WALL_ID wall, int wnd, int layer)
{
    SimCallScope call(d, "VideoWallSetLayer", Args({wall, wnd, layer}));
    if (call.Forced())
        return call.Result();
    return call.Done(WallWndField(d, wall, wnd, [&](CVideoWallSceneWndBean& w) {
        // The range is tested before the write: 9 is refused and leaves the layer alone, 10 and
        // 2048 are accepted.
        if (layer < kLayerMin || layer > kLayerMax)
            return false;
        w.nLayer = layer;
        return true;
    }));
}

int CServiceManager::VideoWallSetLayout(WALL_ID wall, int wnd, int layout)
{
    SimCallScope call(d, "VideoWallSetLayout", Args({wall, wnd, layout}));
    call.Log().p1 = SimLogWallName(d, wall);
    if (call.Forced())
        return call.Result();
    return call.Done(WallSetLayout(d, wall, wnd, layout));
}

int CServiceManager::VideoWallSetLocked(WALL_ID wall, int wnd, int locked)
{
    SimCallScope call(d, "VideoWallSetLocked", Args({wall, wnd, locked}));
    if (call.Forced())
        return call.Result();
    return call.Done(WallWndField(d, wall, wnd, [&](CVideoWallSceneWndBean& w) {
        // Any non-zero argument is stored as 1, so the field holds 0 or 1 after this call.
        w.nLocked = locked ? 1 : 0;
        return true;
    }));
}

int CServiceManager::VideoWallMaxWnd(WALL_ID wall, int wnd, int max)
{
    SimCallScope call(d, "VideoWallMaxWnd", Args({wall, wnd, max}));
    if (call.Forced())
        return call.Result();
    return call.Done(WallWndField(d, wall, wnd, [&](CVideoWallSceneWndBean& w) {
        // Sets a flag and leaves the rectangle as it is, so clearing the flag needs no saved
        // position to return to.
        w.nMax = max ? 1 : 0;
        return true;
    }));
}

int CServiceManager::VideoWallMaxSubWnd(WALL_ID wall, int wnd, int sub, int max)
{
    SimCallScope call(d, "VideoWallMaxSubWnd", Args({wall, wnd, sub, max}));
    if (call.Forced())
        return call.Result();
    // An unknown sub-window is an unknown object, like an unknown window.
    SimWall w;
    // The sub-window test applies when wall and window exist. If either is missing, the call goes
    // on to WallWndField, which reports the failure itself.
    if (SimWallLoad(d, wall, w) && w.Wnd(wnd) && !w.Wnd(wnd)->mapSub.count(sub))
        return call.Done(SVC_ERR_NOT_FOUND);
    return call.Done(WallWndField(d, wall, wnd, [&](CVideoWallSceneWndBean&) { return true; }));
}

// ---------------------------------------------------------------- changes by another client

long long SimControl::ChangeByOtherClient(WALL_ID wall, int op, const CVideoWallSceneWndInfo& wnd)
{
    // Goes straight to the helpers behind the public window calls, so the same checks and events
    // apply but no call is logged and no forced result is consulted. Op 0 adds, 1 deletes and any
    // other value edits; the answer is the window's id, or -1 on failure.
    CServiceManagerPrivate* d = SimPrivate();
    if (op == 0) {
        std::list<CVideoWallSceneWndInfo> one{wnd};
        return WallAddWnds(d, wall, one) == SVC_OK ? one.front().nWndId : -1;
    }
    if (op == 1) {
        std::list<CBatchTaskResult> items{CBatchTaskResult(wnd.nWndId, 0)};
        // WallDelWnds returns SVC_OK even for an unknown window, so the item's own result has to
        // be checked as well.
        return WallDelWnds(d, wall, items) == SVC_OK && items.front().nResult == SVC_OK ? wnd.nWndId : -1;
    }
    // Moved, then laid out.
    if (WallEditWnd(d, wall, wnd) != SVC_OK)
        return -1;
    // This is a second edit with its own event. If the layout is refused the answer is -1,
    // although the move before it has already been carried out.
    return WallSetLayout(d, wall, wnd.nWndId, wnd.nLayout) == SVC_OK ? wnd.nWndId : -1;
}

long long SimControl::ChangeByOtherClient(WALL_ID wall, int op, const CVideoWallSceneInfo& scene)
{
    CServiceManagerPrivate* d = SimPrivate();
    if (op == 0) {
        // WallAddScene writes the new ids into its argument, so it gets a copy of the const scene,
        // and the id is read from that copy.
        CVideoWallSceneInfo added = scene;
        return WallAddScene(d, wall, added) == SVC_OK ? added.lSceneId : -1;
    }
    if (op == 1) {
        std::list<CBatchTaskResult> items{CBatchTaskResult(scene.lSceneId, 0)};
        // As with windows, the item result is what reveals an unknown scene, because the batch as
        // a whole succeeds.
        return WallDelScenes(d, wall, items) == SVC_OK && items.front().nResult == SVC_OK ? scene.lSceneId : -1;
    }
    return WallRenameScene(d, wall, scene) == SVC_OK ? scene.lSceneId : -1;
}

bool SimControl::ChangeByOtherClient(const CVideoWallInfo& info)
{
    return WallEditInfo(SimPrivate(), info) == SVC_OK;
}
