// The canvas's mouse, opening, moving and resizing windows, and the position dialogs.
#include <QApplication>
#include <QMouseEvent>

#include "client_codes.h"
#include "log_util.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "wall_custom_screen.h"
#include "wall_scene.h"
#include "wall_screen.h"
#include "wall_screen_info.h"

namespace {

// A corner closer than this to a screen edge lands on it.
const int kSnapDistance = 499;

// Local window ids of mode 2 count down from -1, one counter for the whole process.
int g_nLocalWndId = 0;

} // namespace

// Decrements before returning, so the first call yields -1 and the next -2. OpenWnd takes an id
// here only in alarm-configuration mode, where the service is not asked.
int WallScene::NextLocalWndId()
{
    return --g_nLocalWndId;
}

void WallScene::mousePressEvent(QMouseEvent* event)
{
    m_ptPress = event->pos();
    m_bDragging = false;
    if (m_nMode != WALL_SCENE_MODE_SELECT && event->button() == Qt::RightButton)
        SetDrawing(true);
    WaitTaskWidget::mousePressEvent(event);
}

// Changes flag, event blocking and cursor together. A right press turns drawing on and
// mouseReleaseEvent turns it off, even when no drag took place. Only WALL_SHOW_WINDOWS gets the
// cross; LED drawing keeps the arrow.
void WallScene::SetDrawing(bool bDrawing)
{
    m_bDrawing = bDrawing;
    for (WallScreen* p : qAsConst(m_lstScreens))
        p->SetEventsBlocked(bDrawing);
    setCursor(bDrawing && m_nShowType == WALL_SHOW_WINDOWS ? Qt::CrossCursor : Qt::ArrowCursor);
}

void WallScene::mouseMoveEvent(QMouseEvent* event)
{
    m_ptMouse = event->pos();
    // Horizontal plus vertical travel: with a start distance of 10, moving 6 right and 4 down is
    // enough.
    const int d = qAbs(m_ptMouse.x() - m_ptPress.x()) + qAbs(m_ptMouse.y() - m_ptPress.y());
    // Asked again on each move past the distance, so a running drag stops once the mouse enters an
    // existing window and overlap is not allowed.
    if (d >= QApplication::startDragDistance() && (m_nShowType == WALL_SHOW_WINDOWS || m_nShowType == WALL_SHOW_LEDS)
        && m_bDrawing)
        m_bDragging = CanStartDrag();
    if (m_bDragging) {
        m_bShowDragRect = true;
        // Keeps the free corner on the canvas: with a content width of 800, x 950 becomes 799 and
        // x -20 becomes 0. The inner qMax keeps the bounds in order when the content is empty.
        m_ptCurrent = QPoint(qBound(0, m_ptMouse.x(), qMax(0, GetContentWidth() - 1)),
            qBound(0, m_ptMouse.y(), qMax(0, GetContentHeight() - 1)));
    }
    update();
    WaitTaskWidget::mouseMoveEvent(event);
}

// Judges m_ptPress and m_ptMouse, so both must be set before the call. A press outside the content
// is refused silently; the other refusals show a message.
bool WallScene::CanStartDrag()
{
    if (m_oCap.nOpenMode == WND_OPEN_NONE) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Window opening is not supported.")));
        return false;
    }
    const QRect content(0, 0, GetContentWidth(), GetContentHeight());
    if (!content.contains(m_ptPress))
        return false;
    if (m_oCap.nOverlap)
        return true;
    for (WallScreen* p : qAsConst(m_lstScreens)) {
        if (p->geometry().contains(m_ptPress) || p->geometry().contains(m_ptMouse)) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Overlapping windows is not supported.")));
            return false;
        }
    }
    return true;
}

void WallScene::mouseReleaseEvent(QMouseEvent* event)
{
    m_ptMouse = m_ptCurrent;
    m_bShowDragRect = false;
    const QPoint current = m_ptCurrent;
    m_ptCurrent = QPoint(0, 0);
    if (m_bDragging) {
        // QRect does not sort the two points it is given, so the corners are ordered here: a drag
        // from (300,200) back to (100,50) gives top left (100,50) and bottom right (300,200).
        const QRect rc(QPoint(qMin(m_ptPress.x(), current.x()), qMin(m_ptPress.y(), current.y())),
            QPoint(qMax(m_ptPress.x(), current.x()), qMax(m_ptPress.y(), current.y())));
        if (m_nShowType == WALL_SHOW_LEDS)
            AddLedByDrag(rc);
        else if (m_nShowType == WALL_SHOW_WINDOWS)
            OpenWndByDrag(rc);
    }
    update();
    m_bDragging = false;
    SetDrawing(false);
    WaitTaskWidget::mouseReleaseEvent(event);
}

void WallScene::OpenWndByDrag(const QRect& rcPixel)
{
    // From here on the area is in wall units, cut to 0..m_lMaxXPos and 0..m_lMaxYPos.
    QRect rc(QPoint(qMax(0, Screen2PosX(rcPixel.left())), qMax(0, Screen2PosY(rcPixel.top()))),
        QPoint(qMin(m_lMaxXPos, Screen2PosX(rcPixel.right())), qMin(m_lMaxYPos, Screen2PosY(rcPixel.bottom()))));
    CHN_ID lBindId = 0;
    if (CheckOpenArea(rc, lBindId))
        OpenWnd(rc, lBindId, false);
}

// A corner counts as unbound when a cell containing it has a channel id of 0 or less. A corner in
// no cell does not count.
bool WallScene::HasUnboundCorner(const QRect& rcArea) const
{
    const QPoint corners[] = {QPoint(rcArea.left(), rcArea.top()), QPoint(rcArea.right(), rcArea.bottom()),
        QPoint(rcArea.left(), rcArea.bottom()), QPoint(rcArea.right(), rcArea.top())};
    for (const QPoint& pt : corners) {
        for (const ScreenCell* cell : m_lstCells) {
            if (cell->lChnId <= 0 && cell->rcArea.contains(pt))
                return true;
        }
    }
    return false;
}

// On true, rcArea and lBindId hold what OpenWnd is to use. One-screen mode takes the area and
// channel of the cell under the top left corner, however far the drag went; the other two modes
// bind to the wall's lDecDevId and need a VIDEO_WALL_PZ wall.
bool WallScene::CheckOpenArea(QRect& rcArea, CHN_ID& lBindId)
{
    if (HasUnboundCorner(rcArea)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Window opening is not allowed on areas that are not bound to any decoding channel.")));
        return false;
    }
    auto cellAt = [this](const QPoint& pt) -> const ScreenCell* {
        for (const ScreenCell* cell : qAsConst(m_lstCells)) {
            if (cell->rcArea.contains(pt))
                return cell;
        }
        return nullptr;
    };
    const bool pz = m_oWallInfo.nWallType == VIDEO_WALL_PZ;
    switch (m_oCap.nOpenMode) {
    case WND_OPEN_ONE_SCREEN: {
        const ScreenCell* cell = cellAt(rcArea.topLeft());
        if (!cell)
            return false;
        rcArea = cell->rcArea;
        lBindId = cell->lChnId;
        return true;
    }
    case WND_OPEN_WHOLE_SCREENS: {
        if (!pz) {
            UI_LOG(4, "Open window multi monitor, but is not kvj.");
            return false;
        }
        lBindId = m_oWallInfo.lDecDevId;
        // Widens the area to whole cells. With cells 0-999 and 1000-1999 side by side, a drag from
        // x 300 to x 1200 becomes 0 to 1999. A corner in no cell stays where it is.
        const QPoint br = rcArea.bottomRight();
        if (const ScreenCell* cell = cellAt(rcArea.topLeft()))
            rcArea.setTopLeft(cell->rcArea.topLeft());
        if (const ScreenCell* cell = cellAt(br))
            rcArea.setBottomRight(cell->rcArea.bottomRight());
        return true;
    }
    case WND_OPEN_ANYWHERE:
        if (!pz) {
            UI_LOG(4, "Open window anywhere, but is not kvj.");
            return false;
        }
        lBindId = m_oWallInfo.lDecDevId;
        return true;
    default:
        return false;
    }
}

// Moves the top left and bottom right corners independently, x and y apart. In a cell from 0 to
// 1999, x 400 goes to 0, x 1600 goes to 1999 (399 away), and x 1000 stays, being 1000 and 999 from
// the edges.
void WallScene::SnapToScreens(QRect& rcArea) const
{
    QPoint tl = rcArea.topLeft();
    QPoint br = rcArea.bottomRight();
    auto snap = [](const QRect& cell, QPoint& pt) {
        if (!cell.contains(pt))
            return;
        if (pt.x() - cell.left() <= kSnapDistance)
            pt.setX(cell.left());
        else if (cell.right() - pt.x() <= kSnapDistance)
            pt.setX(cell.right());
        if (pt.y() - cell.top() <= kSnapDistance)
            pt.setY(cell.top());
        else if (cell.bottom() - pt.y() <= kSnapDistance)
            pt.setY(cell.bottom());
    };
    for (const ScreenCell* cell : m_lstCells) {
        snap(cell->rcArea, tl);
        snap(cell->rcArea, br);
    }
    rcArea = QRect(tl, br);
}

void WallScene::EnsureMinSize(QRect& rcArea)
{
    const int w = m_oCap.nMinWndW;
    const int h = m_oCap.nMinWndH;
    int sw = 0;
    int sh = 0;
    // Without a minimum size or a known output size the area stays as it is. The 64-bit product
    // cannot overflow.
    if (qint64(w) * h == 0 || CCommonUtil::GetRealPixel(m_oWallInfo.nOutFormat, sw, sh) == 0)
        return;
    if (m_oWallInfo.nLedPitch) {
        // Without a real size the pixel area means nothing: nothing changes.
        if (m_lRealWidth == 0 || m_lRealHeight == 0)
            return;
        QRect px;
        OnPos2Pixel(rcArea, px);
        if (px.right() - px.left() + 1 < w) {
            px.setRight(px.left() + w);
            if (px.right() > m_lRealWidth) {
                px.setRight(m_lRealWidth - 1);
                px.setLeft(m_lRealWidth - w - 1);
            }
        }
        if (px.bottom() - px.top() + 1 < h) {
            px.setBottom(px.top() + h);
            if (px.bottom() > m_lRealHeight) {
                px.setBottom(m_lRealHeight - 1);
                px.setTop(m_lRealHeight - h - 1);
            }
        }
        OnPixel2Pos(px, rcArea);
        return;
    }
    if (sw == 0 || sh == 0)
        return;
    // Turns the pixel minimum into wall units by its share of the output: 480 pixels on a 1920
    // wide output are a quarter of kWallUnitsPerScreen.
    const int wu = int(qint64(w) * kWallUnitsPerScreen / sw);
    const int hu = int(qint64(h) * kWallUnitsPerScreen / sh);
    if (rcArea.right() - rcArea.left() + 1 < wu) {
        rcArea.setRight(rcArea.left() + wu);
        // Growth goes to the right unless that passes the wall's end. With m_lMaxXPos 10000, wu
        // 2500 and left 9000, 11500 is too far, so the area becomes 7500 to 10000.
        if (m_lMaxXPos < rcArea.left() + wu) {
            rcArea.setRight(m_lMaxXPos);
            rcArea.setLeft(m_lMaxXPos - wu);
        }
    }
    if (rcArea.bottom() - rcArea.top() + 1 < hu) {
        rcArea.setBottom(rcArea.top() + hu);
        if (m_lMaxYPos < rcArea.top() + hu) {
            rcArea.setBottom(m_lMaxYPos);
            rcArea.setTop(m_lMaxYPos - hu);
        }
    }
}

// Adds up the count each window's layout yields, not the windows themselves: a window whose layout
// yields 4 uses four of nWndLimit in OpenWnd.
int WallScene::GetSubWndCount() const
{
    int n = 0;
    for (const WallScreen* p : m_lstScreens)
        n += CCommonUtil::GetWndCountByViewLayout(p->GetLayout());
    return n;
}

// Changes rcArea in place. The minimum size is applied after snapping, because snapping can shrink
// an area.
bool WallScene::OpenWnd(QRect& rcArea, CHN_ID lBindId, bool bNoSnap)
{
    if (!bNoSnap)
        SnapToScreens(rcArea);
    EnsureMinSize(rcArea);
    if (m_oWallInfo.nWallType == VIDEO_WALL_PZ && GetSubWndCount() >= m_oCap.nWndLimit) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more windows allowed.")));
        return false;
    }
    CVideoWallSceneWndBean wnd;
    SetWallRecordArea(wnd, rcArea);
    wnd.lBindChn = lBindId;
    QList<int> used;
    for (const WallScreen* p : qAsConst(m_lstScreens))
        used << p->GetWndInfo().nWndNo;
    // Takes the lowest free number: with 1, 2 and 4 in use, the new window gets 3.
    int no = 1;
    while (used.contains(no))
        ++no;
    wnd.nWndNo = no;
    wnd.nLayer = m_nNextLayer++;
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
        wnd.nWndId = NextLocalWndId();
    } else {
        // The service is asked before anything is created, so a refusal leaves the canvas without
        // a new window.
        const int rc = Svc()->VideoWallAddSceneWnd(m_oWallInfo.lWallId, wnd);
        if (rc != 0) {
            ShowFailure(rc);
            return false;
        }
    }
    WallScreen* p = CreateScreen(wnd);
    SyncSceneWnds();
    SortByLayer();
    SelectNew(p);
    return true;
}

void WallScene::SelectNew(WallScreen* pScreen)
{
    pScreen->SetSelected(true);
    if (m_pCurScreen && m_pCurScreen != pScreen)
        m_pCurScreen->SetSelected(false);
    SetCurrent(pScreen);
}

// pScreen must not be null. sel_patrol goes out only for a sequence id above 0, select_changed in
// either case.
void WallScene::SetCurrent(WallScreen* pScreen)
{
    m_pCurScreen = pScreen;
    const long long patrol = pScreen->GetWndInfo().lSeqId;
    if (patrol > 0)
        emit sel_patrol(int(patrol));
    emit select_changed();
}

// Writes the adjusted area into oWnd, then asks the service, except in alarm-configuration mode.
// On success the scene's own record takes the new area; on failure the record keeps its old one
// and the window on the canvas is put back to it.
void WallScene::MoveWnd(CVideoWallSceneWndInfo& oWnd, bool bNoSnap)
{
    QRect rc = WallRecordArea(oWnd);
    if (!bNoSnap)
        SnapToScreens(rc);
    EnsureMinSize(rc);
    SetWallRecordArea(oWnd, rc);
    int result = 0;
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG)
        result = Svc()->VideoWallEditSceneWnd(m_oWallInfo.lWallId, oWnd);
    QRect show = rc;
    for (CVideoWallSceneWndBean& w : m_oScene.lstWnd) {
        if (w.nWndId != oWnd.nWndId)
            continue;
        if (result == 0)
            SetWallRecordArea(w, rc);
        else
            show = WallRecordArea(w);
        break;
    }
    if (result != 0)
        ShowFailure(result);
    if (WallScreen* p = FindScreen(oWnd.nWndId))
        p->SetArea(show, true);
}

void WallScene::OnScreenMoved(CVideoWallSceneWndInfo& oWnd)
{
    MoveWnd(oWnd, false);
}

void WallScene::BeginCoordDialog()
{
    m_pCustomScreen->resize(0, 0);
    m_pCustomScreen->show();
    m_pCustomScreen->BringToFront();
}

void WallScene::EndCoordDialog()
{
    m_pCustomScreen->hide();
}

// The dialog works in pixels, the caller in wall units, hence the conversions both ways. rcArea is
// written only on acceptance, so a caller must not use it after false.
bool WallScene::RunScreenInfoDialog(const QRect* pArea, QRect& rcArea)
{
    WallScreenInfo dlg(m_oCap.nMinWndW, m_oCap.nMinWndH, m_lRealWidth, m_lRealHeight);
    const QMetaObject::Connection link
        = connect(&dlg, &WallScreenInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    // The link and the frame are ready before SetArea, so a change signalled while the dialog is
    // being filled already reaches OnWndAreaChanged.
    BeginCoordDialog();
    emit show_screen_coord(true);
    if (pArea) {
        QRect px;
        OnPos2Pixel(*pArea, px);
        dlg.SetArea(px);
    }
    const int result = dlg.exec();
    emit show_screen_coord(false);
    EndCoordDialog();
    disconnect(link);
    if (result != QDialog::Accepted)
        return false;
    QRect entered;
    dlg.GetArea(entered);
    OnPixel2Pos(entered, rcArea);
    return true;
}

void WallScene::OnEditScreen(CVideoWallSceneWndInfo& oWnd)
{
    const int wndId = oWnd.nWndId;
    const QRect old = WallRecordArea(oWnd);
    QRect area;
    if (!RunScreenInfoDialog(&old, area))
        return;
    // The window may have gone while the dialog ran.
    WallScreen* p = FindScreen(wndId);
    if (!p)
        return;
    // Starts from the window's present record rather than oWnd, so that changes made to it while
    // the dialog ran are not overwritten with older values.
    CVideoWallSceneWndInfo wnd = p->GetWndInfo();
    SetWallRecordArea(wnd, area);
    MoveWnd(wnd, true);
}

// Opens without snapping, so typed coordinates are not pulled to a screen edge; the minimum size
// still applies.
void WallScene::OpenWndByCoord()
{
    QRect area;
    if (RunScreenInfoDialog(nullptr, area))
        OpenWnd(area, 0, true);
}

// Unmarks the previous window but does not mark pScreen itself, unlike SelectNew. Selecting the
// current window again skips sel_patrol and still emits select_changed.
void WallScene::OnScreenSelected(WallScreen* pScreen, bool)
{
    if (pScreen != m_pCurScreen) {
        if (m_pCurScreen)
            m_pCurScreen->SetSelected(false);
        m_pCurScreen = pScreen;
        if (pScreen->GetWndInfo().lSeqId > 0)
            emit sel_patrol(int(pScreen->GetWndInfo().lSeqId));
    }
    emit select_changed();
}
