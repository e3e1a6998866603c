/*
 * Paints a video wall's grid and fills the canvas with widgets built from scene records.
 * SetWallInfo has to come before SetScene, because placing windows, their minimum sizes and the
 * treatment of hidden windows all rest on the wall's extents, real size and type. SetScene then
 * drops the old widgets, copies the scene and creates new ones, which send their coordinate
 * questions back through signals connected in CreateScreen. Every conversion starts from Axis,
 * which gathers the current wall data and canvas size. The widgets hold the live window data, and
 * GetScene copies it back into the scene record.
 */
#include "wall_scene.h"

#include <QPainter>
#include <QPainterPath>

#include "client_codes.h"
#include "log_util.h"
#include "svc_common_util.h"
#include "svc_devices.h"
#include "wall_custom_screen.h"
#include "wall_led_pane.h"
#include "wall_pane.h"
#include "wall_screen.h"

namespace {

// Layers are kept within these bounds; renumbering starts again from the middle.
const int kLayerMin = 10;
const int kLayerMax = 2048;
const int kLayerRestart = 1024;

// Painting and GetScreenText share this test, so both call a channel offline in the same cases. A
// status other than these three counts as offline.
bool SceneChnOnline(int status)
{
    return status == 0 || status == 2014 || status == 5095;
}

} // namespace

WallScene::WallScene(bool bLoadCurScene, QWidget* parent)
    : WaitTaskWidget(parent, true, false), m_bLoadCurScene(bLoadCurScene)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallScene"));
    resize(492, 361);
    setAcceptDrops(true);
    // The fill uses the palette's Window brush set below. It is the background of online screens,
    // for which DrawScreens draws only text.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor("#1b2738")));
    setPalette(pal);
    m_pCustomScreen = new WallCustomScreen(this);
    m_pCustomScreen->hide();
}

WallScene::~WallScene()
{
    // The widgets go here, not in the QWidget destructor, because that one deletes remaining
    // children only after this class's members, to which the windows hold pointers, are gone.
    DeleteAllWidgets();
    delete m_pCustomScreen;
    qDeleteAll(m_lstCells);
    m_lstCells.clear();
}

void WallScene::SetWallInfo(CVideoWallInfo& oWall, CKVJCapability& oCap)
{
    m_lMaxXPos = oWall.nCols * kWallUnitsPerScreen;
    m_lMaxYPos = oWall.nRows * kWallUnitsPerScreen;
    m_oWallInfo = oWall;
    m_oCap = oCap;
    // On a wall with an LED pitch the last column and row have their own size. Three columns with
    // a width of 500 and a last one of 300 give 500 * 2 + 300 = 1300.
    if (oWall.nLedPitch) {
        m_lRealWidth = oWall.nLedWidth * (oWall.nCols - 1) + oWall.nLastColWidth;
        m_lRealHeight = oWall.nLedHeight * (oWall.nRows - 1) + oWall.nLastRowHeight;
    } else {
        int w = 1;
        int h = 1;
        // A result of 0 means that the format gave no size; the real size then keeps its earlier
        // value, at first 1920 x 1080.
        if (CCommonUtil::GetRealPixel(oWall.nOutFormat, w, h) != 0) {
            m_lRealWidth = w * oWall.nCols;
            m_lRealHeight = h * oWall.nRows;
        }
    }
    if (oWall.nWallType == VIDEO_WALL_PZ) {
        std::list<CChannelBean> chns;
        Svc()->DevGetChannelList(oWall.lDecDevId, 1, 0, chns);
        const int n = int(chns.size());
        // The window limit shrinks to the share of the decoder's channels that this wall binds: a
        // limit of 64 with 4 of 16 channels bound becomes 64 * 4 / 16 = 16. The capability was
        // copied afresh above, so repeated calls do not shrink it again. Without channels the
        // limit is 0, which also avoids dividing by zero.
        m_oCap.nWndLimit = n == 0 ? 0 : int(qint64(m_oCap.nWndLimit) * qint64(oWall.mapBind.size()) / n);
    } else {
        // Walls of other types fall back to showing windows, while a PZ wall keeps the type it
        // had.
        m_nShowType = WALL_SHOW_WINDOWS;
    }
    qDeleteAll(m_lstCells);
    m_lstCells.clear();
    for (int i = 0; i < oWall.nRows; ++i) {
        for (int j = 0; j < oWall.nCols; ++j) {
            auto* cell = new ScreenCell;
            // Bindings are keyed by screen number, counted from 1 along the rows: with 4 columns,
            // row 1 and column 2 (both from 0) give 1 * 4 + 2 + 1 = 7.
            const auto it = oWall.mapBind.find(i * oWall.nCols + j + 1);
            cell->lChnId = it == oWall.mapBind.end() ? 0 : it->second.lOutChn;
            // Both corners are stored as given, so a cell's right edge has the same value as the
            // left edge of its neighbour. QRect's width() would report one unit more than the
            // screen has.
            cell->rcArea = QRect(QPoint(j * kWallUnitsPerScreen, i * kWallUnitsPerScreen),
                QPoint((j + 1) * kWallUnitsPerScreen, (i + 1) * kWallUnitsPerScreen));
            m_lstCells << cell;
        }
    }
    update();
}

// Computed from the widget's size on each call, so a resize leaves no stale value behind. Width
// and height come from the same fit and belong together.
int WallScene::GetContentWidth() const
{
    return WallContentSize(width(), height(), m_lRealWidth, m_lRealHeight, m_oWallInfo.nCols, m_oWallInfo.nRows)
        .width();
}

int WallScene::GetContentHeight() const
{
    return WallContentSize(width(), height(), m_lRealWidth, m_lRealHeight, m_oWallInfo.nCols, m_oWallInfo.nRows)
        .height();
}

// The window list is rebuilt on each call. The reference is to the scene itself, so a caller's
// changes stay in it, except those to the window list, which the next call overwrites.
CVideoWallScene& WallScene::GetScene()
{
    SyncSceneWnds();
    return m_oScene;
}

WallScreen* WallScene::FindScreen(int nWndId) const
{
    for (WallScreen* p : m_lstScreens) {
        if (p->GetWndId() == nWndId)
            return p;
    }
    return nullptr;
}

// ---------------------------------------------------------------- conversions

WallAxis WallScene::Axis(bool isY) const
{
    const CVideoWallInfo& w = m_oWallInfo;
    WallAxis a;
    a.maxPos = isY ? m_lMaxYPos : m_lMaxXPos;
    a.content = isY ? GetContentHeight() : GetContentWidth();
    a.real = isY ? m_lRealHeight : m_lRealWidth;
    a.count = isY ? w.nRows : w.nCols;
    a.ledPitch = w.nLedPitch != 0;
    a.pitch = isY ? w.nLedHeight : w.nLedWidth;
    a.last = isY ? w.nLastRowHeight : w.nLastColWidth;
    a.isY = isY;
    return a;
}

int WallScene::PosX2Screen(int x) const
{
    return WallPosToScreen(Axis(false), x);
}

int WallScene::PosY2Screen(int y) const
{
    return WallPosToScreen(Axis(true), y);
}

int WallScene::Screen2PosX(int px) const
{
    return WallScreenToPos(Axis(false), px);
}

int WallScene::Screen2PosY(int py) const
{
    return WallScreenToPos(Axis(true), py);
}

QRect WallScene::Pos2Screen(const QRect& area) const
{
    return WallRectToScreen(Axis(false), Axis(true), area);
}

// The conversion slots answer through a reference, so the sender can read the result as soon as
// its emit returns. That holds only for direct connections, which Qt uses by default within one
// thread; a queued one would break it.
void WallScene::OnScreen2PosX(const int& px, qint32& pos)
{
    pos = Screen2PosX(px);
}

void WallScene::OnScreen2PosY(const int& px, qint32& pos)
{
    pos = Screen2PosY(px);
}

void WallScene::OnPos2Screen(const QRect& area, QRect& rect)
{
    rect = Pos2Screen(area);
}

// The result is in real pixels of the wall, not in canvas pixels as from OnPos2Screen.
void WallScene::OnPos2Pixel(const QRect& area, QRect& rect)
{
    rect = WallRectToPixel(Axis(false), Axis(true), area);
}

void WallScene::OnPixel2Pos(const QRect& pixels, QRect& area)
{
    area = WallPixelToRect(Axis(false), Axis(true), pixels);
}

// ---------------------------------------------------------------- scene and widgets

void WallScene::SetScene(CVideoWallScene& oScene)
{
    // The widgets go before the signal, so that a listener asking for the current window gets null
    // and not a deleted one. At that moment the scene record is still the old one.
    DeleteAllWidgets();
    emit select_changed();
    m_oScene = oScene;
    CreateSceneWidgets();
    // 3 applies the current type again, which hides the new windows when LED boxes are being
    // shown.
    SetShowType(3);
    update();
}

void WallScene::DeleteAllWidgets()
{
    // Each pointer leaves the list before its widget is destroyed, so the list never holds a dead
    // one.
    while (!m_lstScreens.isEmpty())
        delete m_lstScreens.takeLast();
    while (!m_lstLedPanes.isEmpty())
        delete m_lstLedPanes.takeLast();
    m_pCurScreen = nullptr;
    m_nNextLayer = kLayerRestart;
}

void WallScene::CreateSceneWidgets()
{
    // The next layer ends one above the highest loaded: layers 12 and 30 give 31, and a scene
    // without windows gives 11. SortByLayer may replace it when it renumbers, so it has to run
    // after the increment.
    m_nNextLayer = kLayerMin;
    for (CVideoWallSceneWndBean& wnd : m_oScene.lstWnd) {
        // A hidden window gets no widget, except on a DC wall. Its layer does not count towards
        // the next one either.
        if (wnd.nHidden && m_oWallInfo.nWallType != VIDEO_WALL_DC)
            continue;
        CreateScreen(wnd);
        m_nNextLayer = qMax(m_nNextLayer, wnd.nLayer);
    }
    ++m_nNextLayer;
    SortByLayer();
    // Boxes copy their records; the list itself does not change here.
    for (CVideoWallLEDBean& led : m_oScene.lstLed)
        CreateLedPane(led);
}

WallScreen* WallScene::CreateScreen(CVideoWallSceneWndBean& oWnd)
{
    // In a patrol scene the window takes the patrol's id. This is written to the record first,
    // because the widget is built from that record.
    if (m_oScene.nPatrolFlag == 1)
        oWnd.lSeqId = m_oScene.lPatrolId;
    auto* p = new WallScreen(
        &m_lMaxXPos, &m_lMaxYPos, m_oWallInfo.lWallId, oWnd, &m_oCap, m_oWallInfo.nWallType, m_nMode, this);
    connect(p, &WallScreen::screen_moved, this, &WallScene::OnScreenMoved);
    connect(p, &WallScreen::ScreenSelected, this, &WallScene::OnScreenSelected);
    connect(p, &WallScreen::sel_chn, this, &WallScene::sel_chn);
    connect(p, &WallScreen::start_preview, this, &WallScene::OnStartPreview);
    connect(p, &WallScreen::show_ptz, this, &WallScene::OnShowPtz);
    connect(p, &WallScreen::pane_double_click, this, &WallScene::OnPaneDoubleClicked);
    connect(p, &WallScreen::close_screen, this, &WallScene::OnScreenClosed);
    connect(p, &WallScreen::maximize_wnd, this, &WallScene::OnMaxWnd);
    connect(p, &WallScreen::edit_screen, this, &WallScene::OnEditScreen);
    connect(p, &WallScreen::wnd_to_top, this, &WallScene::OnScreenToTop);
    connect(p, &WallScreen::wnd_to_bottom, this, &WallScene::OnScreenToBottom);
    connect(p, &WallScreen::batch_play, this, &WallScene::OnBatchPlay);
    connect(p, &WallScreen::finish_playback, this, &WallScene::finish_playback);
    connect(p, &WallScreen::refresh_play_time, this, &WallScene::refresh_play_time);
    // The window relies on these four for its coordinates, so they are connected before it is
    // given its area.
    connect(p, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(p, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(p, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(p, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    // The window's slot is private: connected by name.
    connect(this, SIGNAL(show_screen_coord(bool)), p, SLOT(OnShowCoord(bool)));
    connect(p, &WallScreen::alarm_screen_changed, this, &WallScene::alarm_screen_changed);
    // Set before the area, since Qt holds later geometry changes to the minimum size.
    SetMinSize(p);
    m_lstScreens << p;
    update(); // the open hint goes
    p->SetArea(QRect(QPoint(oWnd.nLeft, oWnd.nTop), QPoint(oWnd.nRight, oWnd.nBottom)), true);
    p->RefreshStatusBar();
    p->show();
    // A window created while drawing mode is on joins the others in that mode.
    p->SetEventsBlocked(m_bDrawing);
    return p;
}

void WallScene::SetMinSize(WallScreen* pScreen)
{
    int w = 0;
    int h = 0;
    if (qint64(m_oCap.nMinWndW) * m_oCap.nMinWndH == 0 || CCommonUtil::GetRealPixel(m_oWallInfo.nOutFormat, w, h) == 0)
        return;
    // A zero real size would divide by zero; it changes nothing, as a zero minimum.
    if (m_lRealWidth == 0 || m_lRealHeight == 0)
        return;
    // Scales the minimum from real pixels to canvas pixels: 480 on a wall 3840 wide, shown 1920
    // wide, becomes 480 * 1920 / 3840 = 240. The result depends on the canvas size, so resizeEvent
    // calls this again.
    pScreen->setMinimumSize(int(qint64(m_oCap.nMinWndW) * GetContentWidth() / m_lRealWidth),
        int(qint64(m_oCap.nMinWndH) * GetContentHeight() / m_lRealHeight));
}

void WallScene::SortByLayer()
{
    QList<WallScreen*> sorted;
    bool outOfRange = false;
    while (!m_lstScreens.isEmpty()) {
        int lowest = 0;
        for (int i = 1; i < m_lstScreens.size(); ++i) {
            // The strict comparison takes the first of equal layers, so windows on the same layer
            // keep their order: 30, 12, 30 becomes 12, then the first 30, then the second.
            if (m_lstScreens[i]->GetWndInfo().nLayer < m_lstScreens[lowest]->GetWndInfo().nLayer)
                lowest = i;
        }
        WallScreen* p = m_lstScreens.takeAt(lowest);
        const int layer = p->GetWndInfo().nLayer;
        if (layer < kLayerMin || layer > kLayerMax)
            outOfRange = true;
        sorted << p;
    }
    m_lstScreens = sorted;
    // Raised from the lowest layer up, so the highest ends on top.
    for (WallScreen* p : qAsConst(m_lstScreens))
        p->RaiseAll();
    if (!outOfRange)
        return;
    // One layer out of bounds renumbers all windows in their sorted order: three windows are given
    // 1024, 1025 and 1026, and the next layer is 1027.
    m_nNextLayer = kLayerRestart;
    for (WallScreen* p : qAsConst(m_lstScreens)) {
        SetLayer(p, m_nNextLayer);
        ++m_nNextLayer;
    }
}

void WallScene::SyncSceneWnds()
{
    m_oScene.lstWnd.clear();
    // The records follow the order of the widget list, and a window without a widget is not among
    // them.
    for (WallScreen* p : qAsConst(m_lstScreens))
        m_oScene.lstWnd.push_back(p->CollectWndInfo());
}

void WallScene::SetShowType(int nType)
{
    // A value other than 0, 1 or 3 is stored too; it is logged below, and both windows and LED
    // boxes are hidden.
    if (nType != 3)
        m_nShowType = nType;
    const bool windows = m_nShowType == WALL_SHOW_WINDOWS;
    const bool leds = m_nShowType == WALL_SHOW_LEDS;
    if (!windows && !leds)
        UI_LOG(3, QString("Invalid show type [%1]").arg(m_nShowType));
    for (WallScreen* p : qAsConst(m_lstScreens))
        p->setVisible(windows);
    for (WallLedPane* p : qAsConst(m_lstLedPanes))
        p->setVisible(leds);
    SetDrawing(m_bDrawing);
    update();
}

void WallScene::ClearSelection()
{
    // Deselected while the pointer is still held. The signal below goes out even when nothing was
    // selected.
    if (m_pCurScreen)
        m_pCurScreen->SetSelected(false);
    m_pCurScreen = nullptr;
    emit select_changed();
}

void WallScene::resizeEvent(QResizeEvent* event)
{
    for (WallScreen* p : qAsConst(m_lstScreens)) {
        p->RefreshGeometry();
        SetMinSize(p);
    }
    for (WallLedPane* p : qAsConst(m_lstLedPanes))
        p->Rescale();
    WaitTaskWidget::resizeEvent(event);
}

// ---------------------------------------------------------------- painting

void WallScene::paintEvent(QPaintEvent* event)
{
    // The layers are painted from back to front: screens, grid, margins, window areas, then the
    // hint and the drag outline. Each block closes its painter before the next opens, as a widget
    // takes one active painter at a time, and a new painter starts without the previous pen and
    // brush.
    if (m_oWallInfo.nCols >= 1 && m_oWallInfo.nRows >= 1) {
        {
            QPainter painter(this);
            DrawScreens(painter);
        }
        {
            QPainter painter(this);
            DrawGridLines(painter);
        }
        {
            QPainter painter(this);
            DrawMargins(painter);
        }
        if (m_nShowType == WALL_SHOW_LEDS) {
            QPainter painter(this);
            DrawWndAreas(painter);
        }
        // Both the hint and the drag outline belong to opening windows by dragging, so they need a
        // wall with roaming and a mode other than select.
        if (m_nMode != WALL_SCENE_MODE_SELECT && m_oCap.nRoaming) {
            QPainter painter(this);
            // The hint is for an empty wall: a window opened would lie over it.
            if (m_lstScreens.isEmpty())
                DrawOpenHint(painter);
            if (m_bShowDragRect)
                DrawDragRect(painter);
        }
    }
    WaitTaskWidget::paintEvent(event);
}

void WallScene::DrawScreens(QPainter& painter)
{
    painter.setBrush(QBrush(QColor("#374457")));
    for (const ScreenCell* cell : qAsConst(m_lstCells)) {
        CChannelBean chn;
        chn.nKind = 1;
        Svc()->GetChnInfo(cell->lChnId, chn);
        const QRect rc = Pos2Screen(cell->rcArea);
        QString text;
        // An online screen gets only its text. The others also get a filled box, outlined in black
        // before the pen turns grey for the text.
        if (cell->lChnId > 0 && SceneChnOnline(chn.nStatus)) {
            painter.setPen(QColor("#ffffff"));
            text = OnlineScreenText(chn);
        } else {
            painter.setPen(QColor("#000000"));
            text = cell->lChnId <= 0 ? tr("Not Bound") : tr("Channel Offline");
            painter.drawRect(rc);
            painter.setPen(QColor("#6f7b8c"));
        }
        painter.drawText(rc, Qt::AlignCenter, text);
    }
}

void WallScene::DrawGridLines(QPainter& painter)
{
    painter.setPen(QPen(Qt::black, 1));
    const int cw = GetContentWidth();
    const int ch = GetContentHeight();
    for (int i = 0; i < m_oWallInfo.nRows; ++i) {
        // Each line marks the lower edge of its row, and below the right edge of its column, so
        // the wall's top and left edges get none.
        const int y = PosY2Screen((i + 1) * kWallUnitsPerScreen);
        painter.drawLine(0, y, cw, y);
    }
    for (int j = 0; j < m_oWallInfo.nCols; ++j) {
        const int x = PosX2Screen((j + 1) * kWallUnitsPerScreen);
        painter.drawLine(x, 0, x, ch);
    }
}

void WallScene::DrawMargins(QPainter& painter)
{
    painter.setBrush(QBrush(Qt::black));
    const int cw = GetContentWidth();
    const int ch = GetContentHeight();
    // The two strips overlap in the bottom right corner. With a canvas of 800 x 600 and content of
    // 800 x 450, the lower strip starts at y = 450.
    painter.drawRect(QRect(QPoint(cw, 0), QPoint(width(), height())));
    painter.drawRect(QRect(QPoint(0, ch), QPoint(width(), height())));
}

// Stands in for the window widgets, which are hidden while LED boxes are shown. It reads the
// scene's records, not the widgets.
void WallScene::DrawWndAreas(QPainter& painter)
{
    for (const CVideoWallSceneWndBean& wnd : m_oScene.lstWnd) {
        const QRect area(QPoint(wnd.nLeft, wnd.nTop), QPoint(wnd.nRight, wnd.nBottom));
        const QRect rc = Pos2Screen(area);
        painter.setPen(QColor("#6f7b8c"));
        painter.setBrush(QBrush(Qt::black));
        painter.drawRect(rc);
        if (!m_bShowLedCoord)
            continue;
        QRect px;
        OnPos2Pixel(area, px);
        const QString text
            = QString("(X1:%1,Y1:%2),(X2:%3,Y2:%4)").arg(px.left()).arg(px.top()).arg(px.right()).arg(px.bottom());
        painter.drawText(QRect(rc.left(), rc.top(), rc.right() - rc.left() + 1, rc.bottom() - rc.top() + 1),
            Qt::AlignLeft | Qt::AlignTop, text);
    }
}

void WallScene::DrawOpenHint(QPainter& painter)
{
    const QPixmap icon(QStringLiteral(":/pic/status/right-click-icon.png"));
    const QString text = tr("Right-click and drag to open a window.");
    const int iw = icon.width();
    const int ih = icon.height();
    const int tw = painter.fontMetrics().horizontalAdvance(text);
    // The 40 extra pixels are 16 on either side and 8 for the text box. With content 1000 wide, an
    // icon of 20 and text of 240, left is 350: the icon starts at 366, the text box at 386 and
    // ends at 634, and the box ends at 650.
    const int left = (GetContentWidth() - tw - iw - 40) / 2;
    painter.save();
    painter.setBrush(QBrush(QColor("#233f62")));
    painter.drawRoundedRect(QRect(left, 0, tw + iw + 41, ih + 1), 3, 3, Qt::AbsoluteSize);
    painter.drawPixmap(left + 16, 0, icon);
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(left + 16 + iw, 0), QPoint(left + 24 + iw + tw, ih)), Qt::AlignCenter, text);
    painter.restore();
}

void WallScene::DrawDragRect(QPainter& painter)
{
    painter.setBrush(QBrush(Qt::black));
    painter.setPen(QPen(QColor("#646464"), 1, Qt::DotLine));
    painter.drawRect(QRect(m_ptPress, m_ptCurrent));
}

QString WallScene::GetScreenText(CHN_ID lChnId) const
{
    if (lChnId == -1)
        return tr("Not Bound");
    CChannelBean chn;
    chn.nKind = 1;
    // A failed lookup gives an empty text, which differs from the text for an offline channel.
    if (Svc()->GetChnInfo(lChnId, chn) != 0)
        return QString();
    if (!SceneChnOnline(chn.nStatus))
        return tr("Channel Offline");
    return OnlineScreenText(chn);
}

QString WallScene::OnlineScreenText(const CChannelBean& chn) const
{
    CDeviceBean dev;
    Svc()->DevGetElement(chn.lDevId, dev);
    return QString("%1:%2").arg(QString::fromStdString(dev.strName), QString::fromStdString(chn.strName));
}

// ---------------------------------------------------------------- slots of later commands

void WallScene::OnWndAreaChanged(QRect& rcPixel)
{
    const int rw = m_lRealWidth;
    const int rh = m_lRealHeight;
    if (rw == 0 || rh == 0) {
        UI_LOG(4, "Invalid param");
        return;
    }
    int w = width();
    int h = height();
    // Shrinks one side to the wall's aspect. A canvas of 1000 x 600 for a 2 x 2 wall of 3840 x
    // 2160 gives 1000 * 2160 < 600 * 3840, so h becomes 2160 * 1000 / 3840 = 562. The pixels left
    // over from dividing the kept side by the columns or rows are taken off first. The products
    // are 64-bit to avoid overflow.
    if (qint64(w) * rh < qint64(h) * rw)
        h = int(qint64(rh) * (w - (m_oWallInfo.nCols ? w % m_oWallInfo.nCols : 0)) / rw);
    else
        w = int(qint64(rw) * (h - (m_oWallInfo.nRows ? h % m_oWallInfo.nRows : 0)) / rh);
    // Right and bottom are inclusive, hence the + 1: pixels 0 to 1919 on that wall give 1920 *
    // 1000 / 3840 = 500 canvas pixels.
    m_pCustomScreen->resize(int(qint64(rcPixel.right() - rcPixel.left() + 1) * w / rw),
        int(qint64(rcPixel.bottom() - rcPixel.top() + 1) * h / rh));
    m_pCustomScreen->move(int(qint64(w) * rcPixel.left() / rw), int(qint64(h) * rcPixel.top() / rh));
}

void WallScene::OnStartPreview()
{
    SortByLayer();
}

void WallScene::OnShowPtz(WallScreen* pScreen, bool bShow)
{
    // Only the current window's request is passed on; one from another window is dropped.
    if (pScreen == m_pCurScreen)
        emit show_ptz(pScreen, bShow);
}

