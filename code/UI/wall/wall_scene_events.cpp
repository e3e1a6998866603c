// The canvas's scene loading, library change events, drops, maximising, the PZ layout
// check and locking all windows.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <limits>
#include <map>

#include "client_codes.h"
#include "log_util.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "wall_pane.h"
#include "wall_scene.h"
#include "wall_screen.h"

namespace {

// Drags of tree nodes and the node kinds the canvas opens a window for.
const int kSceneDragTreeNode = 1002;
const int kSceneNodeChannel = 8;
const int kSceneNodeSequence = 0x4000;
const int kSceneNodeSignal = 0x80000;

bool SceneDropKind(int nodeType)
{
    return nodeType == kSceneNodeChannel || nodeType == kSceneNodeSequence || nodeType == kSceneNodeSignal;
}

} // namespace

// Null when no window is current, and otherwise whatever the current window reports as its
// selection, so callers have to test the result.
WallPane* WallScene::GetSelPane() const
{
    return m_pCurScreen ? m_pCurScreen->GetSelPane() : nullptr;
}

// ---------------------------------------------------------------- scene and events

void WallScene::LoadCurScene()
{
    if (!m_bLoadCurScene || m_nMode == WALL_SCENE_MODE_ALARM_CFG)
        return;
    CVideoWallScene scene;
    const int rc = Svc()->VideoWallGetCurScene(m_oWallInfo.lWallId, m_oWallInfo.nWallType, scene);
    if (rc != 0) {
        // The wall still shows its scene: an untouched record would empty the canvas.
        UI_LOG(4, QString("Failed to get current scene of wall %1, code %2").arg(m_oWallInfo.lWallId).arg(rc));
        return;
    }
    SetScene(scene);
}

// Each pair holds an item's id and its wall's id, where wall 0 is accepted as well. For wall 5 the
// pairs (7, 5), (7, 0), (8, 6) and (0, 5) yield just 7: the set also merges duplicates. lMaxId
// keeps out ids that would not survive the caller's cast to int.
std::set<COMMON_ID> WallScene::OwnItems(const WallChangeList& lstChange, COMMON_ID lMaxId) const
{
    std::set<COMMON_ID> ids;
    for (const auto& item : lstChange)
        if ((item.second == 0 || item.second == m_oWallInfo.lWallId) && item.first > 0 && item.first <= lMaxId)
            ids.insert(item.first);
    return ids;
}

void WallScene::LogFailed(const char* what, const std::vector<COMMON_ID>& lstFailed) const
{
    if (lstFailed.empty())
        return;
    // A whole change gives one log line, for instance "Failed to get wnd 12 and 3 more" for four
    // ids.
    QString line = QString("Failed to %1 %2").arg(QLatin1String(what)).arg(lstFailed.front());
    if (lstFailed.size() > 1)
        line += QString(" and %1 more").arg(lstFailed.size() - 1);
    UI_LOG(4, line);
}

// nOp 0 adds, 1 removes and 2 refreshes windows. The result tells whether anything on the canvas
// changed.
bool WallScene::ApplyWndEvents(const WallChangeList& lstChange, int nOp)
{
    if (nOp < 0 || nOp > 2)
        return false;
    const std::set<COMMON_ID> ids = OwnItems(lstChange, std::numeric_limits<int>::max());
    QList<WallScreen*> shown;
    for (WallScreen* p : qAsConst(m_lstScreens))
        if (ids.count(p->GetWndId()))
            shown << p;
    // Removal needs no read from the service. The loop walks the separate list "shown", so taking
    // windows out of m_lstScreens does not disturb it, and m_pCurScreen is cleared before its
    // window is deleted so that it never dangles.
    if (nOp == 1) {
        for (WallScreen* p : qAsConst(shown)) {
            if (m_pCurScreen == p)
                m_pCurScreen = nullptr;
            m_lstScreens.removeOne(p);
            delete p;
        }
        if (shown.isEmpty())
            return false;
        update(); // the open hint may come back
        SyncSceneWnds();
        return true;
    }
    std::vector<COMMON_ID> wanted;
    // A refresh concerns windows already on the canvas, an addition those that are not, so a
    // repeated add event creates no second window.
    if (nOp == 2) {
        for (WallScreen* p : qAsConst(shown))
            wanted.push_back(p->GetWndId());
    } else {
        for (COMMON_ID id : ids)
            if (!FindScreen(int(id)))
                wanted.push_back(id);
    }
    if (wanted.empty())
        return false;
    // One read of the wall for every window of the change.
    std::list<CVideoWallSceneWndBean> wnds;
    std::map<int, CVideoWallSceneWndBean*> byId;
    // If the read fails, byId stays empty, every wanted id counts as failed and the function
    // returns false further down. The map points into wnds, which therefore has to outlive it.
    if (Svc()->VideoWallGetSceneWndList(m_oWallInfo.lWallId, wnds) == 0)
        for (CVideoWallSceneWndBean& wnd : wnds)
            byId[wnd.nWndId] = &wnd;
    std::vector<COMMON_ID> failed;
    bool sort = false;
    for (COMMON_ID id : wanted) {
        const auto found = byId.find(int(id));
        if (found == byId.end()) {
            failed.push_back(id);
            continue;
        }
        CVideoWallSceneWndBean& wnd = *found->second;
        if (nOp == 2) {
            WallScreen* p = FindScreen(int(id));
            // The record is stored first because PlaceScreen reads the area, layout and maximised
            // state back from the screen.
            p->SetWndInfo(wnd);
            p->RefreshStatusBar();
            PlaceScreen(p);
            continue;
        }
        CreateScreen(wnd);
        // Keeps the layer counter above the new window: with the counter at 1028, a window on
        // layer 1030 moves it to 1031. The restacking waits until all windows of the change exist.
        if (wnd.nLayer > m_nNextLayer) {
            m_nNextLayer = wnd.nLayer + 1;
            sort = true;
        }
    }
    LogFailed(nOp == 2 ? "get wnd" : "add wnd", failed);
    // One success is enough to go on; the ids that failed have been logged already.
    if (failed.size() == wanted.size())
        return false;
    if (sort)
        SortByLayer();
    if (nOp == 0)
        SetShowType(3);
    SyncSceneWnds();
    return true;
}

void WallScene::PlaceScreen(WallScreen* pScreen)
{
    const CVideoWallSceneWndBean& wnd = pScreen->GetWndInfo();
    const QRect area(QPoint(wnd.nLeft, wnd.nTop), QPoint(wnd.nRight, wnd.nBottom));
    // A window keeps its own area unless it is maximised as a whole. With several panes and no
    // sequence, maximising concerns one sub-window, as in MaxWnd, so the outer area stays the same
    // there too.
    const bool ownArea = !wnd.nMax || (wnd.nLayout != VIDEO_LAYOUT_0 && wnd.lSeqId <= 0);
    pScreen->SetArea(ownArea ? area : CalcMaxRect(area), false);
    pScreen->CollectWndInfo();
    pScreen->RebuildPanes();
}

// Widens an area to the full cells under its top left and bottom right corners: with cells of
// 10080 units, 5000 to 15000 becomes 0 to 20160. A corner outside every cell stays where it is.
QRect WallScene::CalcMaxRect(const QRect& rcArea) const
{
    QRect r = rcArea;
    // The corners are tested one unit further in, because QRect::contains includes the edges. With
    // cells 0 to 10080 and 10080 to 20160, a right side at 10080 is tested at 10079 and hits the
    // first cell only.
    const QPoint topLeft(rcArea.left() + 1, rcArea.top() + 1);
    const QPoint bottomRight(rcArea.right() - 1, rcArea.bottom() - 1);
    for (const ScreenCell* cell : m_lstCells) {
        if (cell->rcArea.contains(topLeft))
            r.setTopLeft(cell->rcArea.topLeft());
        if (cell->rcArea.contains(bottomRight))
            r.setBottomRight(cell->rcArea.bottomRight());
    }
    return r;
}

// Takes the same operation codes as ApplyWndEvents. Removals are done straight from the ids, while
// additions and changes first need the LED records from the service.
bool WallScene::ApplyLedEvents(const WallChangeList& lstChange, int nOp)
{
    if (nOp < 0 || nOp > 2)
        return false;
    const std::set<COMMON_ID> ids = OwnItems(lstChange, std::numeric_limits<COMMON_ID>::max());
    bool changed = false;
    std::vector<COMMON_ID> wanted;
    for (COMMON_ID id : ids) {
        const bool shown = FindLedPane(id) != nullptr;
        // RemoveLed stands on the left of the "or" so that it runs for every id; the other way
        // round, the first removal would short-circuit the rest. Events that do not fit, such as
        // adding an LED that is already shown, match neither branch.
        if (shown && nOp == 1)
            changed = RemoveLed(id) || changed;
        else if ((shown && nOp == 2) || (!shown && nOp == 0))
            wanted.push_back(id);
    }
    if (wanted.empty())
        return changed;
    // One read of the wall's LEDs for every LED of the change.
    std::list<CVideoWallLEDBean> leds;
    if (Svc()->VideoWallGetLEDList(m_oWallInfo.lWallId, leds) != 0) {
        UI_LOG(4, QString("Failed to get wall %1 led").arg(m_oWallInfo.lWallId));
        return changed;
    }
    std::map<COMMON_ID, CVideoWallLEDBean*> byId;
    for (CVideoWallLEDBean& led : leds)
        byId[led.lLedId] = &led;
    for (COMMON_ID id : wanted) {
        const auto found = byId.find(id);
        // An LED missing from the list just read is skipped, as there is no record to show.
        if (found == byId.end())
            continue;
        UpdateLed(*found->second);
        changed = true;
    }
    if (changed)
        SetShowType(3);
    return changed;
}

// ---------------------------------------------------------------- maximising and locks

void WallScene::OnPaneDoubleClicked(WallScreen* pScreen)
{
    MaxWnd(pScreen);
}

void WallScene::OnMaxWnd(WallScreen* pScreen)
{
    MaxWnd(pScreen);
}

void WallScene::MaxWnd(WallScreen* pScreen)
{
    if (!pScreen) {
        UI_LOG(3, "pScreen == NULL");
        return;
    }
    bool max = false;
    // GetMaxState fills both flags: whether the window is maximised now and whether it may be.
    bool canMax = false;
    pScreen->GetMaxState(max, canMax);
    if (!canMax)
        return;
    const CVideoWallSceneWndBean& wnd = pScreen->GetWndInfo();
    // Without the service, maximising is just a larger area, taken from the cells the window
    // touches.
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
        pScreen->SetArea(CalcMaxRect(QRect(QPoint(wnd.nLeft, wnd.nTop), QPoint(wnd.nRight, wnd.nBottom))), true);
        return;
    }
    int rc = 0;
    // With several panes and no sequence the selected sub-window is maximised, so one must be
    // selected; in the other cases the window itself is. The value sent is the opposite of the
    // present state, which makes the command a toggle.
    if (wnd.nLayout != VIDEO_LAYOUT_0 && wnd.lSeqId <= 0) {
        WallPane* pane = pScreen->GetSelPane();
        if (!pane) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a window.")));
            return;
        }
        rc = Svc()->VideoWallMaxSubWnd(m_oWallInfo.lWallId, wnd.nWndId, pane->GetSubWndId(), max ? 0 : 1);
    } else {
        rc = Svc()->VideoWallMaxWnd(m_oWallInfo.lWallId, wnd.nWndId, max ? 0 : 1);
    }
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // The canvas follows only after the service has accepted, so a refused command leaves the
    // window as it was.
    pScreen->SwitchMax();
    PlaceScreen(pScreen);
}

bool WallScene::CheckLayoutWndCount(WallScreen* pScreen, int nNewLayout)
{
    if (m_oWallInfo.nWallType != VIDEO_WALL_PZ)
        return true;
    if (!pScreen) {
        UI_LOG(4, "pCurScreen is null");
        return false;
    }
    const int current = CCommonUtil::GetWndCountByViewLayout(pScreen->GetLayout());
    const int wanted = CCommonUtil::GetWndCountByViewLayout(nNewLayout);
    // Counts sub-windows after the change. With a limit of 16 and 14 in use, going from 1 to 4
    // panes gives 14 + 4 - 1 = 17 and is refused. The limit is checked for walls of type
    // VIDEO_WALL_PZ alone.
    if (m_oCap.nWndLimit >= GetSubWndCount() + wanted - current)
        return true;
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more windows allowed.")));
    return false;
}

void WallScene::LockAllWnds()
{
    for (WallScreen* p : qAsConst(m_lstScreens)) {
        bool fixed = false;
        bool canLock = false;
        p->GetLockState(fixed, canLock);
        // SwitchLock toggles, so windows that are locked already have to be left out or they would
        // be unlocked.
        if (canLock && !fixed)
            p->SwitchLock();
    }
    emit select_changed();
}

void WallScene::UnlockAllWnds()
{
    for (WallScreen* p : qAsConst(m_lstScreens)) {
        bool fixed = false;
        bool canLock = false;
        p->GetLockState(fixed, canLock);
        if (canLock && fixed)
            p->SwitchLock();
    }
    // Sent once after the loop, even if no window changed.
    emit select_changed();
}

void WallScene::RefreshPaneStatus()
{
    for (WallScreen* p : qAsConst(m_lstScreens))
        p->RefreshPaneStatus();
}

void WallScene::ClearAlarmWnds()
{
    for (WallScreen* p : qAsConst(m_lstScreens))
        p->SetAlarmWnd(false);
}

// ---------------------------------------------------------------- drops

void WallScene::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // The drag is described by dynamic properties of the mime object. A missing property converts
    // to 0, which matches neither the drag type nor a node kind, so foreign drags are ignored.
    if (mime && mime->property("type").toInt() == kSceneDragTreeNode
        && SceneDropKind(mime->property("lNodeType").toInt())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void WallScene::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime)
        return;
    const int nodeType = mime->property("lNodeType").toInt();
    if (!SceneDropKind(nodeType))
        return;
    const QPoint at = event->posF().toPoint();
    const ScreenCell* hit = nullptr;
    for (const ScreenCell* cell : qAsConst(m_lstCells)) {
        const QRect px = Pos2Screen(cell->rcArea);
        // All four edges count as inside, so a point on a pixel shared by two cells goes to the
        // cell listed first.
        if (at.x() >= px.left() && at.x() <= px.right() && at.y() >= px.top() && at.y() <= px.bottom()) {
            hit = cell;
            break;
        }
    }
    // The margin around the wall is no screen: nothing to open there.
    if (!hit)
        return;
    // A cell with a channel id below 1 has no decoding channel, and a window there could not be
    // shown.
    if (hit->lChnId < 1) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Window opening is not allowed on areas that are not bound to any decoding channel.")));
        return;
    }
    // OpenWnd gets a copy, so the cell's own area cannot be altered through the argument.
    QRect area = hit->rcArea;
    if (!OpenWnd(area, hit->lChnId, false))
        return;
    // StartDropped uses m_pCurScreen without testing it, so this check has to stay in front of
    // that call.
    if (!m_pCurScreen)
        return;
    m_pCurScreen->SetSelected(true);
    StartDropped(nodeType, mime->property("id"));
}

void WallScene::StartDropped(int nNodeType, const QVariant& id)
{
    bool ok = false;
    const qlonglong value = id.toLongLong(&ok);
    // An id that is not a number becomes 0 and is passed on as such.
    const COMMON_ID lId = ok ? value : 0;
    // A sequence belongs to the whole window and needs no pane; signal sources and channels play
    // in the selected one.
    if (nNodeType == kSceneNodeSequence) {
        m_pCurScreen->StartSeqDisplay(lId);
        return;
    }
    WallPane* pane = GetSelPane();
    if (!pane) {
        UI_LOG(4, "pPane is null");
        return;
    }
    if (nNodeType == kSceneNodeSignal)
        pane->PlaySignalSource(lId);
    else
        pane->PlayChannel(lId, kStreamAuto, 0);
}
