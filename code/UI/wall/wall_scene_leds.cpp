// The canvas's window layers and closing, and its LED text boxes with their commands
// and font sizes.
#include "client_codes.h"
#include "log_util.h"
#include "pop_info.h"
#include "wall_custom_screen.h"
#include "wall_led_info.h"
#include "wall_led_pane.h"
#include "wall_scene.h"
#include "wall_screen.h"

namespace {

// Pixel heights of the LED font sizes 0 to 6.
const int kLedFontPixels[] = {48, 64, 96, 128, 192, 256, 512};
// Stands in for a size outside the table; it equals the entry at index 2.
const int kLedFontDefaultPixels = 96;
// Growth flag of ExtendLedRect: downwards.
const int kLedGrowDown = 2;
// Margin and line spacing of the automatic LED font size, in real pixels.
const int kLedAutoMargin = 8;
const int kLedAutoSpacing = 0;
// Layer counter after every window has gone.
const int kClosedLayerRestart = 1024;

// Reads the items of a window delete: the ids deleted; a refused item is logged.
QList<long long> DeletedWnds(const std::list<CBatchTaskResult>& items)
{
    QList<long long> gone;
    // A result other than 0 marks a refused item. Without the service nothing writes the results,
    // so the callers in this mode depend on the 0 they set beforehand.
    for (const CBatchTaskResult& item : items) {
        if (item.nResult != 0) {
            UI_LOG(3, QString("Del wall screen [%1] failed (ret: %2)").arg(item.lId).arg(item.nResult));
            continue;
        }
        gone << item.lId;
    }
    return gone;
}

} // namespace

// ---------------------------------------------------------------- closing and layers

bool WallScene::DelScreens(std::list<CBatchTaskResult>& items)
{
    // The service call may succeed as a whole while single items carry an error. For this reason
    // the windows are removed by the results in the list and not by what was requested.
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG) {
        const int rc = Svc()->VideoWallDelSceneWnd(m_oWallInfo.lWallId, items);
        if (rc != 0) {
            ShowFailure(rc);
            return false;
        }
    }
    const QList<long long> gone = DeletedWnds(items);
    // Runs backwards, so removeAt does not shift the indexes still to be visited.
    for (int i = m_lstScreens.size() - 1; i >= 0; --i) {
        WallScreen* p = m_lstScreens[i];
        if (!gone.contains(p->GetWndId()))
            continue;
        m_lstScreens.removeAt(i);
        update(); // the open hint may come back
        if (p == m_pCurScreen)
            m_pCurScreen = nullptr;
        // The window may be inside its own close signal: deleted once it has returned.
        p->hide();
        p->deleteLater();
    }
    return true;
}

void WallScene::OnScreenClosed(WallScreen* pScreen)
{
    if (!pScreen) {
        UI_LOG(4, "pScreen is null");
        return;
    }
    std::list<CBatchTaskResult> items(1);
    items.front().lId = pScreen->GetWndId();
    // Has to be 0 from the start: in alarm configuration mode DelScreens reads this value back as
    // the outcome, and anything else would keep the window open.
    items.front().nResult = 0;
    if (!DelScreens(items))
        return;
    if (pScreen == m_pCurScreen)
        m_pCurScreen = nullptr;
    SyncSceneWnds();
    emit select_changed();
}

void WallScene::CloseAllWnds()
{
    std::list<CBatchTaskResult> items;
    for (WallScreen* p : qAsConst(m_lstScreens)) {
        CBatchTaskResult item;
        item.lId = p->GetWndId();
        item.nResult = 0;
        items.push_back(item);
    }
    // In alarm configuration mode an empty canvas still goes on, so that the layer counter is
    // restarted and the scene record is synchronised.
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG && items.empty())
        return;
    if (!DelScreens(items))
        return;
    // Windows a refused item kept keep their layers above the counter's restart.
    if (m_lstScreens.isEmpty())
        m_nNextLayer = kClosedLayerRestart;
    SyncSceneWnds();
    emit select_changed();
}

void WallScene::SetLayer(WallScreen* pScreen, int nLayer)
{
    // Walls without roaming have no layer changes at all; the call then does nothing. A refusal by
    // the service leaves the window's layer as it was.
    if (!m_oCap.nRoaming)
        return;
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG) {
        const int rc = Svc()->VideoWallSetLayer(m_oWallInfo.lWallId, pScreen->GetWndId(), nLayer);
        if (rc != 0) {
            ShowFailure(rc);
            return;
        }
    }
    pScreen->SetLayer(nLayer);
}

void WallScene::OnScreenToTop(WallScreen* pScreen)
{
    if (!m_oCap.nRoaming || !m_oCap.nOverlap)
        return;
    // Raising a window matters only if another one overlaps it, so a window standing alone uses up
    // no layer number.
    bool overlaps = false;
    for (WallScreen* p : qAsConst(m_lstScreens)) {
        if (p != pScreen && p->geometry().intersects(pScreen->geometry()))
            overlaps = true;
    }
    // After a raise the window holds the counter's previous value. With the counter at 1030, a
    // window on 1029 is on top already and returns here, while one on 1028 gets 1030 and the
    // counter moves to 1031.
    if (!overlaps || pScreen->GetWndInfo().nLayer >= m_nNextLayer - 1)
        return;
    SetLayer(pScreen, m_nNextLayer);
    ++m_nNextLayer;
    SortByLayer();
}

void WallScene::OnScreenToBottom(WallScreen* pScreen)
{
    if (!m_oCap.nRoaming)
        return;
    // The search covers the window itself as well, so windows on layers 1024 and 1025 give 1023,
    // and sending the same window down again lowers it once more. The starting value caps the
    // result at 2047.
    int lowest = 2048;
    for (WallScreen* p : qAsConst(m_lstScreens))
        lowest = qMin(lowest, p->GetWndInfo().nLayer);
    SetLayer(pScreen, lowest - 1);
    SortByLayer();
}

// ---------------------------------------------------------------- adding and checking LEDs

void WallScene::AddLedByDrag(const QRect& rcPixel)
{
    // Tested before the conversion to wall units; OnAddLed tests it again because it is also a
    // slot that can be reached without a drag.
    if (m_lstLedPanes.size() >= m_oCap.nLedLimit) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more LEDs allowed.")));
        return;
    }
    QRect area(QPoint(Screen2PosX(rcPixel.left()), Screen2PosY(rcPixel.top())),
        QPoint(Screen2PosX(rcPixel.right()), Screen2PosY(rcPixel.bottom())));
    OnAddLed(area);
}

void WallScene::OnAddLed(QRect& oArea)
{
    if (m_lstLedPanes.size() >= m_oCap.nLedLimit) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more LEDs allowed.")));
        return;
    }
    // An area of four zeros means that none was given. The new LED then covers the upper half of
    // the wall: with m_lMaxYPos at 20160 it reaches down to 10080.
    QRect area = oArea;
    if (area.left() == 0 && area.top() == 0 && area.right() == 0 && area.bottom() == 0)
        area = QRect(QPoint(0, 0), QPoint(m_lMaxXPos, m_lMaxYPos / 2));
    CVideoWallLEDBean led;
    SetWallRecordArea(led, area);
    RunLedDialog(led);
}

// Used for new LEDs and for editing. The dialog is modal, so everything between BeginCoordDialog
// and EndCoordDialog, including the coordinate display on the LED boxes, lasts exactly as long as
// it is open. The result of exec is not evaluated here.
void WallScene::RunLedDialog(CVideoWallLEDBean& oLed)
{
    auto* dlg = new WallLedInfo(this);
    // The dialog asks the scene for conversions and checks through signals with reference
    // arguments. These need direct calls within one thread, so that the answer is there when the
    // signal returns.
    connect(dlg, &WallLedInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    connect(dlg, &WallLedInfo::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(dlg, &WallLedInfo::convert_pixel_2_pos, this, &WallScene::OnPixel2Pos);
    connect(dlg, &WallLedInfo::sign_CalcAutoSize, this, &WallScene::OnCalcAutoSize);
    connect(dlg, &WallLedInfo::sign_CheckLedArea, this, &WallScene::OnCheckLedArea);
    BeginCoordDialog();
    emit show_led_coord(true);
    m_bShowLedCoord = true;
    update();
    // The dialog works with a copy, so it cannot change the scene's own capability record.
    CKVJCapability cap = m_oCap;
    dlg->SetLedInfo(m_oWallInfo.lWallId, oLed, cap, m_lRealWidth, m_lRealHeight);
    dlg->exec();
    m_bShowLedCoord = false;
    emit show_led_coord(false);
    update();
    EndCoordDialog();
    // Deleting the dialog removes its connections.
    delete dlg;
}

bool WallScene::CheckLedArea(COMMON_ID lLedId, QRect& rcArea)
{
    if (HasUnboundCorner(rcArea)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Cannot create LED on areas not bound to a decoding channel.")));
        return false;
    }
    // Shrunk by one unit on each side so that LEDs may touch: with one LED ending at 5040, a new
    // one starting at 5040 is tested from 5041 and passes.
    const QRect inner(QPoint(rcArea.left() + 1, rcArea.top() + 1), QPoint(rcArea.right() - 1, rcArea.bottom() - 1));
    for (const CVideoWallLEDBean& led : m_oScene.lstLed) {
        // An LED being moved or edited would otherwise collide with its own old area.
        if (led.lLedId == lLedId)
            continue;
        if (inner.intersects(WallRecordArea(led))) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Cannot overlap LEDs.")));
            return false;
        }
    }
    return true;
}

void WallScene::OnCheckLedArea(COMMON_ID lLedId, QRect& oArea, bool& bValid)
{
    bValid = CheckLedArea(lLedId, oArea);
}

void WallScene::onLedPaneMoved(COMMON_ID lLedId, QRect& oVmsArea)
{
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG)
        return;
    const CVideoWallLEDBean* led = FindLed(lLedId);
    QRect area = oVmsArea;
    if (led && CheckLedArea(lLedId, area)) {
        CVideoWallLEDBean copy = *led;
        SetWallRecordArea(copy, area);
        // Has to come before the command, because the automatic size may also enlarge the area
        // that is sent.
        if (copy.stFont.nSize == LED_FONT_SIZE_AUTO)
            OnCalcAutoSize(copy);
        const int rc = Svc()->VideoWallEditLED(m_oWallInfo.lWallId, copy);
        // On success the record in m_oScene is not touched here; ApplyLedEvents replaces it when a
        // change event for this LED arrives.
        if (rc == 0)
            return;
        ShowFailure(rc);
    }
    // Reached when the record is missing, the area is not allowed or the service refuses: in all
    // three cases the box is rescaled.
    if (WallLedPane* p = FindLedPane(lLedId))
        p->Rescale();
}

// ---------------------------------------------------------------- font sizes

int WallScene::GetLedFontPixel(int nSize)
{
    // The size is used as an index into the pixel table, so it must be checked before the access.
    if (nSize < 0 || nSize > LED_FONT_SIZE_512) {
        UI_LOG(3, QString("Invalid led font size [%1]").arg(nSize));
        return kLedFontDefaultPixels;
    }
    return kLedFontPixels[nSize];
}

// Finds the largest font whose lines fit into the length. For 300 pixels, 2 lines, margin 8 and
// spacing 0, 284 pixels remain, 142 per line, so the 128 pixel font is chosen with 28 to spare.
WallAutoFont WallScene::CalcAutoFontSize(int nLength, int nCount, int nMargin, int nSpacing)
{
    const int n = nCount == 0 ? 1 : nCount;
    const int avail = nLength - 2 * nMargin - (n - 1) * nSpacing;
    const int per = avail / n;
    WallAutoFont font;
    font.nSize = LED_FONT_SIZE_48;
    for (int s = LED_FONT_SIZE_512; s >= LED_FONT_SIZE_48; --s) {
        if (kLedFontPixels[s] <= per) {
            font.nSize = s;
            break;
        }
    }
    font.nOverflow = n * kLedFontPixels[font.nSize] - avail;
    font.nSpare = avail - n * kLedFontPixels[font.nSize];
    return font;
}

QRect WallScene::ExtendLedRect(COMMON_ID lLedId, const QRect& rcPixel, int nFlags, int nAmount)
{
    QRect rc = rcPixel;
    if (!(nFlags & kLedGrowDown))
        return rc;
    const int y1 = rc.top();
    // Adds nAmount to the present height and stops at the wall's real height. From top 1000 to
    // bottom 1099 with 12 more pixels the bottom becomes 1111, but on a wall 1080 pixels high it
    // becomes 1079.
    rc.setBottom(y1 + qMin(m_lRealHeight - y1, nAmount + (rc.bottom() - y1 + 1)) - 1);
    for (const CVideoWallLEDBean& led : m_oScene.lstLed) {
        if (led.lLedId == lLedId)
            continue;
        QRect other;
        OnPos2Pixel(WallRecordArea(led), other);
        // Tested against the rectangle as already cut by earlier LEDs, so each further neighbour
        // can only limit what is left.
        if (!other.intersects(rc))
            continue;
        if (other.top() >= y1)
            rc.setBottom(other.top());
        else
            rc.setBottom(y1 - 1);
    }
    return rc;
}

void WallScene::OnCalcAutoSize(CVideoWallLEDBean& oBean)
{
    // Lines are separated by a carriage return. Splitting an empty text still gives one item, so
    // at least one line is counted.
    const int lines = QString::fromStdString(oBean.strText).split(QLatin1Char('\r')).size();
    QRect px;
    OnPos2Pixel(WallRecordArea(oBean), px);
    const WallAutoFont font = CalcAutoFontSize(px.bottom() - px.top() + 1, lines, kLedAutoMargin, kLedAutoSpacing);
    oBean.stFont.nAutoSize = font.nSize;
    // The text fits, so the area stays exactly as it was and is spared the rounding of a
    // conversion to pixels and back.
    if (font.nOverflow <= 0)
        return;
    // ExtendLedRect evaluates just the downward bit of these flags.
    const QRect grown = ExtendLedRect(oBean.lLedId, px, 32 | kLedGrowDown, font.nOverflow);
    QRect area;
    OnPixel2Pos(grown, area);
    if (area.bottom() > m_lMaxYPos)
        area.setBottom(m_lMaxYPos);
    SetWallRecordArea(oBean, area);
}

void WallScene::OnCalRealPointSize(LED_FONT_SIZE_E eSize, double& dSize)
{
    const int rh = m_lRealHeight;
    const int rw = m_lRealWidth;
    if (rh == 0 || rw == 0) {
        dSize = 0;
        return;
    }
    const int w = width();
    int h = height();
    // Same rule as in WallContentSize: if the width limits the picture, the height follows from
    // the width rounded down to a multiple of the columns. A 1920 x 1080 canvas for a 7680 x 2160
    // wall with 4 columns gives 540, so a 96 pixel font is drawn at 540 * 96 / 2160 = 24.
    if (qint64(w) * rh < qint64(h) * rw)
        h = int(qint64(rh) * (w - (m_oWallInfo.nCols ? w % m_oWallInfo.nCols : 0)) / rw);
    dSize = double(qint64(h) * GetLedFontPixel(eSize)) / rh;
}

// ---------------------------------------------------------------- LED boxes and commands

void WallScene::ApplyLedToPane(WallLedPane* pPane, CVideoWallLEDBean& oLed)
{
    pPane->SetLedInfo(oLed);
    pPane->SetTransparency(oLed);
    pPane->SetAlignment(oLed);
    pPane->SetArea(WallRecordArea(oLed));
    pPane->SetLedEnable(oLed.nEnabled != 0);
    // FindLedPane compares this id, so without it the box could not be found again for updates or
    // removal.
    pPane->SetLedId(oLed.lLedId);
}

void WallScene::CreateLedPane(CVideoWallLEDBean& oLed)
{
    // The box receives pointers to the wall's size and so sees later changes of it. Position
    // conversions go back to the scene through the signals below.
    auto* p = new WallLedPane(&m_lMaxXPos, &m_lMaxYPos, this);
    connect(p, &WallLedPane::led_moved, this, &WallScene::onLedPaneMoved);
    connect(p, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(p, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(p, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(p, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(p, &WallLedPane::cal_RealPointSize, this, &WallScene::OnCalRealPointSize);
    connect(this, &WallScene::show_led_coord, p, &WallLedPane::OnShowCoord);
    connect(p, &WallLedPane::led_closed, this, &WallScene::OnDellLed);
    connect(p, &WallLedPane::led_edited, this, &WallScene::OnEditlLed);
    connect(p, &WallLedPane::led_enabled, this, &WallScene::OnEnablelLed);
    m_lstLedPanes << p;
    ApplyLedToPane(p, oLed);
    // A box created while the canvas shows something else starts hidden.
    p->setVisible(m_nShowType == WALL_SHOW_LEDS);
}

void WallScene::createLedPaneSlot(CVideoWallLEDBean& oBean)
{
    // The minimum size is written back into the record first, so the box is built with the
    // adjusted area.
    QRect area = WallRecordArea(oBean);
    EnsureMinSize(area);
    SetWallRecordArea(oBean, area);
    CreateLedPane(oBean);
}

// Adds or replaces: an unknown LED gets a box and a record, a known one has both overwritten,
// which keeps m_lstLedPanes and m_oScene.lstLed in step.
void WallScene::UpdateLed(CVideoWallLEDBean& oLed)
{
    WallLedPane* pane = FindLedPane(oLed.lLedId);
    if (!pane) {
        CreateLedPane(oLed);
        m_oScene.lstLed.push_back(oLed);
        return;
    }
    ApplyLedToPane(pane, oLed);
    for (CVideoWallLEDBean& led : m_oScene.lstLed) {
        if (led.lLedId == oLed.lLedId) {
            led = oLed;
            break;
        }
    }
}

// Box and record are looked up separately, so the LED is removed even if only one of them is left;
// the result is true if either was found.
bool WallScene::RemoveLed(COMMON_ID lLedId)
{
    bool found = false;
    for (int i = 0; i < m_lstLedPanes.size(); ++i) {
        if (m_lstLedPanes[i]->GetLedId() == lLedId) {
            WallLedPane* p = m_lstLedPanes.takeAt(i);
            // The box may be inside its own delete button's signal.
            p->hide();
            p->deleteLater();
            found = true;
            break;
        }
    }
    for (auto it = m_oScene.lstLed.begin(); it != m_oScene.lstLed.end(); ++it) {
        if (it->lLedId == lLedId) {
            m_oScene.lstLed.erase(it);
            found = true;
            break;
        }
    }
    return found;
}

void WallScene::DelAllLeds()
{
    if (m_oScene.lstLed.empty())
        return;
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
        // Ends because RemoveLed erases the record whose id was just taken from the front of the
        // list.
        while (!m_oScene.lstLed.empty())
            RemoveLed(m_oScene.lstLed.front().lLedId);
        return;
    }
    std::list<CBatchTaskResult> items;
    for (const CVideoWallLEDBean& led : m_oScene.lstLed) {
        CBatchTaskResult item;
        item.lId = led.lLedId;
        items.push_back(item);
    }
    const int rc = Svc()->VideoWallDelLED(m_oWallInfo.lWallId, items);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // The records go at once, while the boxes stay until delete events arrive; ApplyLedEvents
    // finds those by box and does not need the record.
    m_oScene.lstLed.clear();
}

void WallScene::SendLedEnable(COMMON_ID lLedId, bool bEnable)
{
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG) {
        const int rc = Svc()->VideoWallLEDSetEnable(m_oWallInfo.lWallId, lLedId, bEnable ? 1 : 0);
        if (rc != 0)
            ShowFailure(rc);
        return;
    }
    // Without the service no change event follows, so the new state is written to the record and
    // the box right here.
    if (const CVideoWallLEDBean* led = FindLed(lLedId)) {
        CVideoWallLEDBean copy = *led;
        copy.nEnabled = bEnable ? 1 : 0;
        UpdateLed(copy);
    }
}

// The pointer leads into m_oScene.lstLed and is valid until that record is erased; callers that
// want to change something work on a copy.
const CVideoWallLEDBean* WallScene::FindLed(COMMON_ID lLedId) const
{
    for (const CVideoWallLEDBean& led : m_oScene.lstLed) {
        if (led.lLedId == lLedId)
            return &led;
    }
    return nullptr;
}

WallLedPane* WallScene::FindLedPane(COMMON_ID lLedId) const
{
    for (WallLedPane* p : m_lstLedPanes) {
        if (p->GetLedId() == lLedId)
            return p;
    }
    return nullptr;
}

void WallScene::EnableAllLeds(bool bEnable)
{
    // The ids are collected first, so the loop does not depend on lstLed while SendLedEnable is
    // updating it. Unlike OnEnablelLed, this way runs no area check.
    QList<COMMON_ID> ids;
    for (const CVideoWallLEDBean& led : m_oScene.lstLed)
        ids << led.lLedId;
    for (COMMON_ID id : qAsConst(ids))
        SendLedEnable(id, bEnable);
}

void WallScene::OnEditlLed(COMMON_ID lLedId)
{
    if (const CVideoWallLEDBean* led = FindLed(lLedId)) {
        // The dialog edits a copy, so the scene's record keeps its values while it is open.
        CVideoWallLEDBean copy = *led;
        RunLedDialog(copy);
    }
}

void WallScene::OnDellLed(COMMON_ID lLedId)
{
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
        RemoveLed(lLedId);
        return;
    }
    // With the service involved the box is not removed here; that happens in ApplyLedEvents once a
    // delete event comes in.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = lLedId;
    const int rc = Svc()->VideoWallDelLED(m_oWallInfo.lWallId, items);
    if (rc != 0)
        ShowFailure(rc);
}

void WallScene::OnEnablelLed(COMMON_ID lLedId, bool bEnable)
{
    // Only enabling needs a permitted area; an LED can be disabled wherever it lies.
    if (bEnable) {
        if (const CVideoWallLEDBean* led = FindLed(lLedId)) {
            QRect area = WallRecordArea(*led);
            if (!CheckLedArea(lLedId, area))
                return;
        }
    }
    SendLedEnable(lLedId, bEnable);
}
