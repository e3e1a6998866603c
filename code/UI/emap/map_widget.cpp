/*
 * Draws one map picture as the background of a graphics view, with spots and zones as items over
 * it. Loading runs from the record to the decoded picture to ShowMap; a callback then restores the
 * stored view and rebuilds the items, because clearing the scene destroys them. Zooming goes
 * through the slider and scrolling through the hidden scroll bars, whose handlers update the
 * current record, start a delayed save and redraw the overview's frame. m_items only mirrors what
 * the scene owns, so element ids, not item pointers, carry a selection across a rebuild.
 */
#include "map_widget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QPixmapCache>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <memory>

#include "map_alarm_dlg.h"
#include "map_graphics_item.h"
#include "map_picmanage.h"
#include "map_playback_dlg.h"
#include "map_point_edit.h"
#include "map_prev_wdt.h"
#include "map_preview_panel.h"
#include "map_scene.h"
#include "map_sel_list.h"
#include "map_zone_edit.h"
#include "my_messag_box.h"
#include "outside_picture.h"
#include "pop_info.h"
#include "private_files.h"
#include "screen_place.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "widget_form.h"

namespace {

const char* const kMapWidgetLogSource = "code/UI/mapwidget";
const QColor kMapBackground(52, 66, 87);
const int kZoomNatural = 400;
const int kZoomMin = 300;
const int kZoomMax = 450;
const int kZoomButtonStep = 40;
const double kZoomBase = 1.02;
// The box of the overview: the thumbnail is fitted into it, and the frame of the visible part is
// given in its coordinates.
const double kOverviewWidth = 280;
const double kOverviewHeight = 210;
// Channel and alarm refreshes wait this long to take a burst of events at once.
const int kChnRefreshDelayMs = 500;
// Editing: zones may be added on maps below this layer; spots of a row step this far
// apart and keep this distance from the scene's edge.
const int kMaxZoneParentLayer = 6;
const double kSpotRowStep = 50;
const double kSpotEdgeDistance = 100;
const int kCloudDevType1 = 36867;
const int kCloudDevType2 = 36870;
const int kCloudDevType3 = 36871;
// Tree node types a drop takes.
const int kNodeOrg = 1;
const int kNodeDevice = 4;
const int kNodeVideo = 8;
const int kNodeAlarmIn = 32;
const int kNodeHostZone = 256;
const int kNodeDoor = 512;
const int kNodeLogicGroup = 0x100000;

void MapLog(int level, int line, const QString& text)
{
    CServiceManager::GetInstance()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kMapWidgetLogSource, line, text);
}

QString ThumbnailPath()
{
    return QString::fromStdString(CCommonUtil::GetPicTempDir()) + QStringLiteral("/temp.jpg");
}

} // namespace

MapWidget::MapWidget(QWidget* parent) : QGraphicsView(static_cast<QWidget*>(nullptr))
{
    // The page's form takes the canvas into its layout.
    Q_UNUSED(parent);
    // The scene has no parent, so the destructor deletes it; it is attached to the view when a map
    // is shown or cleared.
    m_scene = new MapScene(nullptr);
    m_zoom = kZoomNatural;

    m_btnAdd = new QPushButton(this);
    m_btnAdd->setIconSize(QSize(24, 24));
    m_btnReset = new QPushButton(this);
    m_slider = new QSlider(this);
    m_btnZoomIn = new QPushButton(this);
    m_btnZoomOut = new QPushButton(this);
    m_zoomPanel = new QWidget(this);
    auto* zoomLayout = new QVBoxLayout;
    zoomLayout->setSpacing(0);
    zoomLayout->addWidget(m_btnReset);
    zoomLayout->addWidget(m_slider);
    zoomLayout->addWidget(m_btnZoomIn);
    zoomLayout->addWidget(m_btnZoomOut);
    m_zoomPanel->setLayout(zoomLayout);

    m_btnAdd->setObjectName(QStringLiteral("MapAdd"));
    m_btnAdd->setText(tr("Add Map"));
    m_btnReset->setObjectName(QStringLiteral("MapReset"));
    m_btnReset->setToolTip(tr("Reset"));
    m_btnZoomIn->setObjectName(QStringLiteral("MapZoomIn"));
    m_btnZoomIn->setToolTip(tr("Zoom In"));
    m_btnZoomOut->setObjectName(QStringLiteral("MapZoomOut"));
    m_btnZoomOut->setToolTip(tr("Zoom Out"));
    m_zoomPanel->setObjectName(QStringLiteral("PanelBackgroud1"));
    m_slider->hide();
    m_slider->setCursor(Qt::ArrowCursor);
    m_slider->setOrientation(Qt::Vertical);
    // The range comes first because setValue clamps to it, and both precede the connection below,
    // so these starting values scale nothing.
    m_slider->setRange(kZoomMin, kZoomMax);
    m_slider->setValue(kZoomNatural);
    m_slider->setSliderPosition(kZoomNatural);
    m_slider->setMinimumHeight(180);

    setMinimumSize(600, 400);
    // The bars are out of sight but still work: their values scroll the view and their ranges feed
    // the overview's arithmetic.
    m_hBar = horizontalScrollBar();
    m_vBar = verticalScrollBar();
    m_hBar->hide();
    m_vBar->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(m_btnReset, &QPushButton::clicked, this, &MapWidget::OnReset);
    connect(m_btnZoomIn, &QPushButton::clicked, this, &MapWidget::OnZoomin);
    connect(m_btnZoomOut, &QPushButton::clicked, this, &MapWidget::OnZoomout);
    connect(m_btnAdd, &QPushButton::clicked, this, &MapWidget::addMapBtnClick);
    connect(m_slider, &QSlider::valueChanged, this, &MapWidget::sliderValueChanged);
    connect(m_hBar, &QScrollBar::valueChanged, this, &MapWidget::hScrollBarValueChanged);
    connect(m_vBar, &QScrollBar::valueChanged, this, &MapWidget::vScrollBarValueChanged);
    m_saveTimer = new QTimer(this);
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setTimerType(Qt::PreciseTimer);
    m_saveTimer->setInterval(kViewSaveDelayMs);
    connect(m_saveTimer, &QTimer::timeout, this, &MapWidget::FlushView);

    m_alarmDlg = new MapAlarmDlg(this);
    m_alarmDlg->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_alarmDlg->hide();
    m_alarmShowPending = false;
    m_alarmShown = false;
    m_chnRefreshPending = false;
    m_alarmRefreshPending = false;

    m_playbackDlg = new MapPlaybackDlg(this);
    m_playbackDlg->setModal(true);
    m_playbackDlg->setMinimumSize(1100, 700);

    m_previewPanel = new MapPreviewPanel(this);
    connect(m_previewPanel, &MapPreviewPanel::resize_signal, this, &MapWidget::resetPos);
    connect(this, &MapWidget::drawRectSig, m_previewPanel->PrevWdt(), &MapPrevWdt::drawRectSlot);
    connect(m_previewPanel->PrevWdt(), &MapPrevWdt::moveMapSig, this, &MapWidget::moveMapSlot);

    m_reviewMode = false;
    m_btnAdd->show();
    m_zoomPanel->hide();
    m_previewPanel->hide();
    emit setBtnVisible(false);

    m_overviewExpanded = true;
    m_selectMode = false;
    m_alarmFilter = true;
    m_doorFilter = true;
    m_videoFilter = true;
}

MapWidget::~MapWidget()
{
    // Goes first, while the timer and the current record still exist.
    FlushView();
    delete m_btnAdd;
    delete m_alarmDlg;
    delete m_playbackDlg;
    delete m_previewPanel;
    delete m_scene;
}

// Counts up to the first exponent whose power of 1.02 covers the larger of the two picture-to-view
// ratios. For a 2000 x 1000 picture in a 1000 x 800 view the ratio is 2; 1.02^35 falls just short
// of it, so the result is 36. A picture smaller than the view gives the starting exponent at once,
// so fitting does not enlarge it.
int MapWidget::FitExponent(int from) const
{
    const double ratio = std::max(m_picWidth / width(), m_picHeight / height());
    int i = from;
    while (std::pow(kZoomBase, i) < ratio)
        ++i;
    return i;
}

// Turns the exponent into the slider level and the picture size at which the whole map is visible.
// The 2000 x 1000 picture above gets level 364 and a size of about 980 x 490. UpdatePreviewRect
// divides by this size, so it must be computed before the frame is drawn.
void MapWidget::ComputeFit(int from)
{
    const int i = FitExponent(from);
    m_fitLevel = kZoomNatural - i;
    m_fitWidth = m_picWidth / std::pow(kZoomBase, i);
    m_fitHeight = m_picHeight / std::pow(kZoomBase, i);
}

// Reads the element and its picture record, then shows the map at once or when its decoding ends.
// True means shown or still decoding, false means refused, so a caller that needs the real outcome
// must use the callback. The callback runs once with that outcome, on failure too, unless a later
// load or clear has taken over.
bool MapWidget::LoadMap(COMMON_ID mapId, bool resetView, const Shown& shown)
{
    // The shown map's view goes first: its record may be the one read below.
    FlushView();
    // The number marks this load. A decode that ends after the counter has moved on is dropped,
    // and even a load that fails below moves it.
    const quint64 turn = ++m_loadTurn;
    m_loadPending = false;
    // A search waiting for the previous load lapses with it.
    m_findAfterLoad = -1;
    const auto settle = [shown](bool ok) {
        if (shown)
            shown(ok);
        return ok;
    };
    CServiceManager* svc = CServiceManager::GetInstance();
    CEmapPointBean element;
    if (svc->EmapGetElement(mapId, element) != 0)
        return settle(false);
    // A zone's link id names its picture record.
    CEmapPic pic;
    if (svc->PicGetElement(element.lLinkId, pic) != 0)
        return settle(false);

    m_btnAdd->hide();
    m_zoomPanel->show();
    m_previewPanel->show();
    emit setBtnVisible(true);

    // Ids compare in full: two ids alike in their low 32 bits are different maps.
    if (mapId == m_curMap.lId && pic.lId == m_curMap.lLinkId)
        return settle(ShowMap(mapId, resetView));
    // From here the picture itself is needed: another map is wanted, or the same map now has
    // another picture. The shown map was handled above with the pixmap already in memory.
    const QString path = QString::fromStdString(pic.strPath);
    if (!QFileInfo::exists(path)) {
        MapLog(4, __LINE__,
            QStringLiteral("Emap pic [%1][%2] not exist (fileName: %3, LocalFileName: %4)")
                .arg(QString::fromStdString(pic.strName))
                .arg(pic.lId)
                .arg(QString::fromStdString(pic.strFileName), path));
        return settle(false);
    }
    // m_curMap is still the map on screen, so announcing it brings listeners that already moved to
    // the new one back in step.
    const auto refused = [this, pic, path](const QString& problem) {
        emit current_map(m_curMap);
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, problem));
        MapLog(4, __LINE__,
            QStringLiteral("Load emap pic [%1][%2] failed (path: %3)")
                .arg(QString::fromStdString(pic.strName))
                .arg(pic.lId)
                .arg(path));
    };
    QByteArray bytes;
    const int read = CCommonUtil::ReadRegularFile(path, MapPicManage::kMapFileBytes, bytes);
    if (read != CCommonUtil::FileOk) {
        refused(OutsidePicture::ProblemText(
            read == CCommonUtil::FileTooLarge ? OutsidePicture::FileTooLarge : OutsidePicture::Missing, QSize()));
        return settle(false);
    }
    // A large map decodes on a worker; the shown map stays until it is ready, and a later
    // load or clear drops it.
    auto result = std::make_shared<int>(-1);
    // The natural size is kept apart from the decoded image, which may have another size. The
    // scene and the spot positions are measured in natural pixels, and drawBackground stretches
    // the image to them.
    QSize natural;
    CCommonUtil::PictureFormatOf(bytes, &natural);
    OutsidePicture::DecodeLater(bytes, OutsidePicture::Map, this,
        [this, turn, mapId, resetView, refused, settle, result, natural](const QImage& image, const QString& problem) {
            // Returns without touching the pending flag or calling back, since both now belong to
            // the newer load or clear.
            if (turn != m_loadTurn)
                return;
            bool ok = false;
            if (image.isNull()) {
                refused(problem);
            } else {
                m_pic = QPixmap::fromImage(image);
                m_picSize = natural;
                ok = ShowMap(mapId, resetView);
            }
            *result = ok;
            // The order matters. The flag falls first, or FindItem would only park the id again;
            // settle comes next, because its callback builds the items that FindItem searches.
            m_loadPending = false;
            settle(ok);
            const COMMON_ID find = m_findAfterLoad;
            m_findAfterLoad = -1;
            if (find != -1)
                FindItem(find);
        });
    // The shared result is -1 until the callback has run, 0 after a failure and 1 after success.
    // If the decode answered before DecodeLater returned, nothing is pending; a value still at -1
    // marks the load as waiting and counts as true below.
    m_loadPending = *result < 0;
    return *result != 0;
}

// Puts the picture already in m_pic and m_picSize on screen under the given map's record. Items
// are not built here: callers do that in their callback, after the view is restored.
bool MapWidget::ShowMap(COMMON_ID mapId, bool resetView)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CEmapBean map;
    if (svc->EmapGetElement(mapId, map) != 0) {
        // Without its record the map cannot be shown: nothing is announced over an empty canvas.
        ClearMap();
        return false;
    }
    m_curMap = map;
    // What the service holds now. FlushView compares against these, so a map that is only looked
    // at is not written back.
    m_storedH = map.nHScroll;
    m_storedV = map.nVScroll;
    m_storedZoom = map.nZoom;

    // New scene bounds move the scroll bars; this flag stops their handlers from overwriting the
    // positions just read. The slider's handler has no such guard, so the zoom set by a reset does
    // reach the current record.
    m_loading = true;
    // The scene owns the items: the list forgets them with it.
    m_items.clear();
    m_itemPicturesKb = 0;
    m_scene->clear();

    m_picWidth = m_picSize.width();
    m_picHeight = m_picSize.height();
    ComputeFit(0);

    m_scene->setSceneRect(-m_picWidth / 2, -m_picHeight / 2, m_picWidth, m_picHeight);
    setScene(m_scene);
    setCacheMode(QGraphicsView::CacheBackground);
    m_overviewDriving = false;
    // A changed transform makes the view work out its scroll ranges again and repaint in full; the
    // factor is too slight to see.
    scale(1.000001, 1.000001);

    // Must precede the frame updates below, which need the thumbnail's size.
    SaveThumbnail();

    if (resetView) {
        OnReset();
        m_previewPanel->SetExpanded(m_overviewExpanded);
        // OnReset has just computed the fit, so resetPos need not do it again.
        m_fitPending = false;
    } else {
        UpdatePreviewRect();
        if (m_previewPanel->isVisible())
            m_previewPanel->SetExpanded(m_overviewExpanded);
    }

    m_loading = false;
    // An open alarm window belongs to a spot of the items just destroyed; clearing both flags
    // keeps a later click or page show from bringing it back.
    m_alarmDlg->close();
    m_alarmShowPending = false;
    m_alarmShown = false;

    emit current_map(m_curMap);
    return true;
}

// Fits the picture into the 280 x 210 box by its tighter side. For 2000 x 1000, 2000 / 280 is
// about 7.1 and 1000 / 210 about 4.8, so the width takes all 280 and the height becomes 140. A
// picture in proportion taller than the box fills the height instead.
void MapWidget::SaveThumbnail()
{
    const double w = m_picSize.width();
    const double h = m_picSize.height();
    if (w / kOverviewWidth <= h / kOverviewHeight) {
        m_thumbHeight = kOverviewHeight;
        m_thumbWidth = w * kOverviewHeight / h;
    } else {
        m_thumbWidth = kOverviewWidth;
        m_thumbHeight = h * kOverviewWidth / w;
    }
    // The target size already has the natural proportions, so the aspect ratio can be ignored
    // here.
    const QPixmap thumb
        = m_pic.scaled(QSize(int(m_thumbWidth), int(m_thumbHeight)), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // One fixed file serves all maps and is overwritten at each load; the overview is told the new
    // size only after the file is written.
    const QString path = ThumbnailPath();
    PrivateFiles::Prepare(path);
    thumb.save(path);
    m_previewPanel->PrevWdt()->SetPicSize(m_thumbWidth, m_thumbHeight);
}

void MapWidget::ClearMap()
{
    // The pending view is saved under the current map's id, so this must come before the record is
    // replaced.
    FlushView();
    // Makes a decode still running arrive as outdated, so that it cannot fill the cleared canvas.
    ++m_loadTurn;
    m_loadPending = false;
    m_items.clear();
    m_itemPicturesKb = 0;
    m_scene->clear();
    m_curMap = CEmapBean();
    // The pixmap keeps its size and only loses its content, which lets the scene keep the bounds
    // of the last picture.
    m_pic.fill(kMapBackground);
    const double w = m_picSize.width();
    const double h = m_picSize.height();
    m_scene->setSceneRect(-w / 2, -h / 2, w, h);
    setScene(m_scene);
    scale(1.0001, 1.0001);
    setCacheMode(QGraphicsView::CacheBackground);
    ShowMapControls(false);
}

// Root maps are the zones whose parent is 0, and the first one listed is taken. A true result can
// still mean that the picture is decoding; root_map_exist(true) is sent only once the map is
// shown.
bool MapWidget::LoadRootMap()
{
    std::list<CEmapPointBean> maps;
    CServiceManager::GetInstance()->EmapGetHotZone(0, maps);
    if (maps.empty()) {
        ClearMap();
        emit root_map_exist(false);
        return false;
    }
    const COMMON_ID first = maps.front().lId;
    if (first == -1) {
        MapLog(3, __LINE__, QStringLiteral("Invalid main map"));
        return false;
    }
    return LoadMap(first, true, [this](bool shown) {
        if (!shown) {
            emit root_map_exist(false);
            return;
        }
        // The view is restored before the items are built, after a load that reset the zoom to the
        // fit.
        RestoreViewState();
        emit root_map_exist(true);
        LoadItems();
    });
}

void MapWidget::ShowMapControls(bool hasMap)
{
    // A first map can be added only outside review mode and while none is shown.
    m_btnAdd->setVisible(!hasMap && !m_reviewMode);
    m_zoomPanel->setVisible(hasMap);
    m_previewPanel->setVisible(hasMap);
    emit setBtnVisible(hasMap);
}

void MapWidget::RestoreViewState()
{
    // Changing the zoom moves the scroll bars. Without the flag their handlers would replace
    // nHScroll and nVScroll before the lines below read them.
    m_loading = true;
    m_slider->setValue(m_curMap.nZoom);
    m_loading = false;
    // Scroll positions come after the zoom, because the zoom sets the ranges to which setValue
    // clamps them.
    m_hBar->setValue(m_curMap.nHScroll);
    m_vBar->setValue(m_curMap.nVScroll);
    m_zoom = m_curMap.nZoom;
    // Leaves the fit to the next resetPos, which works it out for the view's size at that moment.
    m_fitPending = true;
}

void MapWidget::goToSelfMap(COMMON_ID mapId)
{
    // A failed load leaves the shown map, whose view and items are applied again.
    LoadMap(mapId, false, [this](bool) {
        RestoreViewState();
        LoadItems();
    });
}

void MapWidget::backParentMapSlot(COMMON_ID mapId)
{
    goToSelfMap(mapId);
}

void MapWidget::OnZoomin()
{
    // The slider clamps the sum, so a step from 440 stops at 450, and its handler does the
    // scaling.
    m_slider->setValue(m_slider->value() + kZoomButtonStep);
}

void MapWidget::OnZoomout()
{
    m_slider->setValue(m_slider->value() - kZoomButtonStep);
}

// A usual wheel notch of 120 moves the slider 12 levels, about 1.27 times in scale. The division
// is on integers, so a delta below 10 changes nothing.
void MapWidget::wheelEvent(QWheelEvent* event)
{
    // The wheel zooms; it never scrolls the view.
    m_slider->setValue(m_slider->value() + event->angleDelta().y() / 10);
    event->accept();
}

// Starting a running timer restarts it: a drag or a spin of the wheel is written once, after
// kViewSaveDelayMs without a further change.
void MapWidget::SaveViewLater()
{
    m_saveTimer->start();
}

// Writes the view now if it differs from what the service holds. It can be called at any time:
// with no map, or after scrolling away and back to the same place, it only stops the timer. It
// must run before m_curMap changes, since both the id and the values come from there.
void MapWidget::FlushView()
{
    m_saveTimer->stop();
    if (m_curMap.lId == -1 || (m_curMap.nHScroll == m_storedH && m_curMap.nVScroll == m_storedV
                                  && m_curMap.nZoom == m_storedZoom))
        return;
    m_storedH = m_curMap.nHScroll;
    m_storedV = m_curMap.nVScroll;
    m_storedZoom = m_curMap.nZoom;
    CServiceManager::GetInstance()->EmapModifyMapPos(m_curMap.lId, m_storedH, m_storedV, m_storedZoom);
}

// Scales by the difference between the new and the last level: 400 to 440 multiplies by about 2.2,
// and going back divides by the same. The view's scale is right only while m_zoom names the level
// already applied, so zoom changes should go through the slider.
void MapWidget::sliderValueChanged(int value)
{
    const double factor = std::pow(kZoomBase, value - m_zoom);
    scale(factor, factor);
    m_zoom = value;
    if (m_curMap.lId != -1) {
        m_curMap.nZoom = value;
        SaveViewLater();
        UpdatePreviewRect();
    }
}

// Returns to the level at which the whole map is visible. The search for the exponent starts at 1,
// so even a small picture is set to 399, a little below natural size. A picture more than about
// 7.2 times the view would need a level under 300, and the slider then stops at 300.
void MapWidget::OnReset()
{
    m_picWidth = m_picSize.width();
    m_picHeight = m_picSize.height();
    ComputeFit(1);
    m_scene->setSceneRect(-m_picWidth / 2, -m_picHeight / 2, m_picWidth, m_picHeight);
    setScene(m_scene);
    setCacheMode(QGraphicsView::CacheBackground);
    m_slider->setValue(m_fitLevel);
}

void MapWidget::hScrollBarValueChanged(int hVar)
{
    if (m_loading)
        return;
    if (m_curMap.lId == -1) {
        MapLog(3, __LINE__, QStringLiteral("Invalid hot point [%1]").arg(QString::fromStdString(m_curMap.strName)));
        return;
    }
    // The record takes the value at once while the service gets it later, so switching maps in
    // between still saves it through FlushView.
    m_curMap.nHScroll = hVar;
    SaveViewLater();
    UpdatePreviewRect();
}

void MapWidget::vScrollBarValueChanged(int vVar)
{
    if (m_loading || m_curMap.lId == -1)
        return;
    m_curMap.nVScroll = vVar;
    SaveViewLater();
    UpdatePreviewRect();
}

// Tells the overview which part of the thumbnail to frame. At the fit level or below it is the
// whole thumbnail; above it the frame shrinks with the zoom and moves in proportion to the scroll
// bars.
void MapWidget::UpdatePreviewRect()
{
    // While the user drags the frame, moveMapSlot drives the bars; sending a rectangle back would
    // disturb the drag with rounded positions.
    if (m_overviewDriving)
        return;
    const double s = std::pow(kZoomBase, m_zoom - m_fitLevel);
    // The thumbnail sits centred in the box: 280 x 140 leaves 35 above and below.
    const double x0 = (kOverviewWidth - m_thumbWidth) / 2;
    const double y0 = (kOverviewHeight - m_thumbHeight) / 2;
    if (m_zoom > m_fitLevel) {
        // The frame is to the thumbnail as the view is to the scaled map. With the 2000 x 1000
        // picture at level 400 in a 1000 x 800 view, rw is 1000 * 280 / 2000 = 140 and rh is 800 *
        // 140 / 1000 = 112. A horizontal bar at mid-range then puts x at 70.
        const double rw = width() * m_thumbWidth / (m_fitWidth * s);
        const double rh = height() * m_thumbHeight / (s * m_fitHeight);
        double x = x0;
        // A bar without a range means that the map fits in this direction; the frame stays at the
        // thumbnail's edge and a division by zero is avoided.
        if (m_hBar->maximum() != m_hBar->minimum())
            x = x0
                + (m_hBar->value() - m_hBar->minimum()) * (m_thumbWidth - rw) / (m_hBar->maximum() - m_hBar->minimum());
        double y = y0;
        if (m_vBar->maximum() != m_vBar->minimum())
            y = y0
                + (m_vBar->value() - m_vBar->minimum()) * (m_thumbHeight - rh)
                    / (m_vBar->maximum() - m_vBar->minimum());
        emit drawRectSig(x, y, rw, rh);
    } else {
        emit drawRectSig(x0, y0, m_thumbWidth, m_thumbHeight);
    }
}

// The reverse of UpdatePreviewRect: a dragged frame becomes scroll positions. The start is taken
// as a share of the room left beside the frame, so 0 gives the bar's minimum and the full room its
// maximum. A frame 140 wide on a thumbnail of 280 has 140 of room, and a start of 70 scrolls to
// the middle.
void MapWidget::moveMapSlot(double startX, double startY, double width, double height)
{
    m_overviewDriving = true;
    int h = 0;
    // A frame as wide as the box has nowhere to go; h stays 0 and setValue clamps it into the
    // bar's range.
    if (width != kOverviewWidth) {
        const double room = m_thumbWidth - width;
        h = room == 0 ? m_hBar->minimum()
                      : int(m_hBar->minimum() + (m_hBar->maximum() - m_hBar->minimum()) * startX / room);
    }
    int v = 0;
    if (height != kOverviewHeight) {
        const double room = m_thumbHeight - height;
        v = room == 0 ? m_vBar->minimum()
                      : int(m_vBar->minimum() + (m_vBar->maximum() - m_vBar->minimum()) * startY / room);
    }
    m_hBar->setValue(h);
    m_vBar->setValue(v);
    // Cleared only now, because the bars' handlers run inside setValue. They still record the new
    // position for saving.
    m_overviewDriving = false;
}

// Keeps the overview panel in the bottom right corner after it changes size. A zero size means
// that the panel's own size is to be used.
void MapWidget::resetPos(int w, int h, bool isShow)
{
    if (w == 0 || h == 0) {
        w = m_previewPanel->width();
        h = m_previewPanel->height();
    }
    // Completes RestoreViewState: the fit left open there is computed once, with the view's
    // present size.
    if (m_fitPending) {
        ComputeFit(0);
        UpdatePreviewRect();
    }
    m_fitPending = false;
    m_previewPanel->move(width() - w, height() - h);
    // The state is remembered only from a visible panel, so hiding the panel does not change what
    // is restored when it shows again.
    if (m_previewPanel->isVisible())
        m_overviewExpanded = isShow;
}

// Moves the overlays only. The zoom and the fit level stay as they are until a load, a reset or a
// pending fit in resetPos computes the fit again.
void MapWidget::resizeEvent(QResizeEvent* event)
{
    m_previewPanel->move(width() - m_previewPanel->width(), height() - m_previewPanel->height());
    m_btnAdd->resize(m_btnAdd->sizeHint());
    m_btnAdd->move(width() / 2 - m_btnAdd->width() / 2, (height() - m_btnAdd->height()) / 2);
    m_zoomPanel->move(0, 40);
    UpdatePreviewRect();
    QGraphicsView::resizeEvent(event);
}

void MapWidget::RaiseControls()
{
    m_btnAdd->raise();
    m_zoomPanel->raise();
    m_previewPanel->raise();
}

void MapWidget::RestorePreviewPanel()
{
    if (m_previewPanel->isVisible())
        m_previewPanel->SetExpanded(m_overviewExpanded);
}

void MapWidget::RubberBandDragMode()
{
    setDragMode(QGraphicsView::RubberBandDrag);
    setCursor(Qt::ArrowCursor);
}

void MapWidget::ScrollHandDragMode()
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    setCursor(Qt::ClosedHandCursor);
}

void MapWidget::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, kMapBackground);
    const QRectF area = sceneRect();
    // A picture decoded at its natural size is painted as it is; one decoded at another size is
    // stretched over the natural area. Spot positions therefore mean the same place in both cases.
    if (m_pic.size() == m_picSize) {
        painter->drawPixmap(int(area.left()), int(area.top()), m_pic);
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRectF(QPointF(int(area.left()), int(area.top())), QSizeF(m_picSize)), m_pic, QRectF(m_pic.rect()));
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    RaiseControls();
    // The press right after the alarm window opened keeps it; the next one closes it.
    m_alarmDlg->close();
    if (m_alarmShowPending) {
        m_alarmDlg->ResumeTimer();
        m_alarmDlg->show();
        m_alarmShown = true;
    } else {
        m_alarmDlg->close();
        m_alarmShown = false;
    }
    m_alarmShowPending = false;
    // The items get the press last, so an alarm window that one of them opens in answer is not
    // closed by the same press.
    QGraphicsView::mousePressEvent(event);
}

void MapWidget::showEvent(QShowEvent* event)
{
    // hideEvent hides the window but leaves m_alarmShown set, so coming back to the page shows it
    // again.
    if (m_alarmShown) {
        m_alarmDlg->ResumeTimer();
        m_alarmDlg->show();
    }
    RestorePreviewPanel();
    emit show_video(true);
    QGraphicsView::showEvent(event);
}

void MapWidget::hideEvent(QHideEvent* event)
{
    // A page switch or the main window going: the view is not left waiting.
    FlushView();
    m_alarmDlg->hide();
    emit show_video(false);
    QGraphicsView::hideEvent(event);
}

// Items, filter and modes.

void MapWidget::LoadItems()
{
    m_items.clear();
    m_itemPicturesKb = 0;
    m_scene->clear();
    if (m_curMap.lId == -1) {
        MapLog(3, __LINE__, QStringLiteral("Invalid hot point [%1]").arg(QString::fromStdString(m_curMap.strName)));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const CEmapPointBean& point : m_curMap.lstElem) {
        // Spots without a known device are added as they are; a spot with one is added only for
        // the cloud user recorded in it.
        CDeviceBean device;
        // An empty key names no device.
        if (point.strDevKey.empty() || svc->DevGetElement(point.strDevKey, device) != 0) {
            AddItem(point);
            continue;
        }
        std::string user;
        GetCloudUser(user);
        if (point.strCloudUser == user)
            AddItem(point);
    }
    // The items are new, so each is asked for the channel it last read instead of the service
    // being asked again.
    FilterItems(false);
}

// The scene takes ownership of the item here, and m_items keeps a plain pointer. Every place that
// clears the scene must therefore empty the list as well.
void MapWidget::AddItem(const CEmapPointBean& point)
{
    CDeviceBean device;
    const bool cloud
        = !point.strDevKey.empty() && CServiceManager::GetInstance()->DevGetElement(point.strDevKey, device) == 0;
    auto* item = new MapGraphicsItem(point, cloud);
    KeepItemPicture(item);
    item->setPos(point.nX, point.nY);
    item->SetCanvas(this);
    item->setReviewMode(m_reviewMode);
    ConnectItem(item);
    m_scene->addItem(item);
    m_items.append(item);
    connect(item, &MapGraphicsItem::wdtStatusChanged, this, &MapWidget::OnUpdateCloseAll, Qt::UniqueConnection);
}

void MapWidget::KeepItemPicture(MapGraphicsItem* item)
{
    // Spots keep their size at every zoom: each is painted once into a picture that a zoom
    // or a scroll only places again, as long as the pictures of the map fit the picture
    // cache (made larger for them, up to a bound); pictures pushed out would be painted
    // again at every step, dearer than no picture.
    const QRectF rect = item->boundingRect();
    // Four bytes per pixel plus a margin of one pixel on each side: a spot of 98 x 48 counts 100 *
    // 50 * 4 / 1024, rounded up to 20 KB. The sum starts again at 0 whenever the items are
    // cleared.
    m_itemPicturesKb += int(std::ceil((rect.width() + 2) * (rect.height() + 2) * 4 / 1024));
    const int need = kPictureCacheBaseKb + m_itemPicturesKb;
    // The sum only grows while a map's items are added, so once it passes the bound the remaining
    // items also go without a picture, while earlier ones keep theirs.
    if (need > kPictureCacheMaxKb)
        return;
    // The limit holds for the whole application and is only ever raised here.
    if (QPixmapCache::cacheLimit() < need)
        QPixmapCache::setCacheLimit(need);
    item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

// Unique connections make a second call for the same item harmless. Spots get the alarm and video
// signals; zones only the one that opens their map.
void MapWidget::ConnectItem(MapGraphicsItem* item)
{
    if (!item) {
        MapLog(4, __LINE__, QStringLiteral("grapItem is null"));
        return;
    }
    connect(item, &MapGraphicsItem::deleteItemSelf, this, &MapWidget::onDelGrapItem, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::selectOne, this, &MapWidget::selectOneSlot, Qt::UniqueConnection);
    if (item->IsSpot()) {
        connect(item, &MapGraphicsItem::closeAlarmSig, this, &MapWidget::closeAlarmDlg, Qt::UniqueConnection);
        connect(item, &MapGraphicsItem::openVideo, this, &MapWidget::openVideoSlot, Qt::UniqueConnection);
        connect(item, &MapGraphicsItem::showAlarmDlgSig, this, &MapWidget::showAlarmDlg, Qt::UniqueConnection);
        connect(item, &MapGraphicsItem::clearAlarmSig, this, &MapWidget::clearAlarmSlot, Qt::UniqueConnection);
        connect(item, &MapGraphicsItem::playbackSig, this, &MapWidget::playbackVideo, Qt::UniqueConnection);
        connect(this, &MapWidget::show_video, item, &MapGraphicsItem::showVideoSlot, Qt::UniqueConnection);
    } else {
        connect(item, &MapGraphicsItem::backToSlefMap, this, &MapWidget::goToSelfMap, Qt::UniqueConnection);
    }
}

void MapWidget::ApplyFilter()
{
    FilterItems(true);
}

// Shows or hides the spots by channel kind; zones stay visible. With readChannels the channel
// records come fresh from the service, otherwise from what each item last read. A spot without a
// device key whose channel cannot be found is hidden.
void MapWidget::FilterItems(bool readChannels)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (MapGraphicsItem* item : qAsConst(m_items)) {
        const CEmapPointBean& point = item->Element();
        if (point.nKind != 0)
            continue;
        if (point.strDevKey.empty()) {
            CChannelBean channel;
            const bool found = readChannels ? svc->GetChnInfo(point.lLinkId, channel) == 0 : item->LastChannel(channel);
            item->setVisible(found && m_filterKinds.contains(static_cast<CHN_TYPE_E>(channel.nKind)));
            continue;
        }
        CDeviceBean device;
        if (svc->DevGetElement(point.strDevKey, device) != 0) {
            item->setVisible(false);
            continue;
        }
        // A cloud device's spot is filtered by the kind of a channel record never filled.
        const CChannelBean unread;
        if (!m_filterKinds.contains(static_cast<CHN_TYPE_E>(unread.nKind))) {
            item->setVisible(false);
            continue;
        }
        std::string user;
        GetCloudUser(user);
        if (point.strCloudUser == user)
            item->setVisible(true);
    }
}

void MapWidget::GetCloudUser(std::string& user)
{
    // The file name is appended without a separator, so the data path must end in one.
    const QString path = QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("config.ini");
    QSettings ini(path, QSettings::IniFormat);
    user = ini.value(QStringLiteral("DevCloudUser/User"), QString()).toString().toUtf8().toStdString();
}

// Rebuilds the kinds from the three flags and so replaces a list set through the other overload,
// which leaves the flags alone.
void MapWidget::OnFilterMap()
{
    m_filterKinds.clear();
    if (m_alarmFilter)
        m_filterKinds << CHN_TYPE_ALARM_IN << CHN_TYPE_ALARM_POINT;
    if (m_doorFilter)
        m_filterKinds << CHN_TYPE_DOOR;
    if (m_videoFilter)
        m_filterKinds << CHN_TYPE_VIDEO;
    ApplyFilter();
}

void MapWidget::OnFilterMap(QList<CHN_TYPE_E>& kinds)
{
    m_filterKinds = kinds;
    ApplyFilter();
}

void MapWidget::OnAlarmFilter(bool on)
{
    m_alarmFilter = on;
    OnFilterMap();
}

void MapWidget::OnVideoFilter(bool on)
{
    m_videoFilter = on;
    OnFilterMap();
}

void MapWidget::OnDoorFilter(bool on)
{
    m_doorFilter = on;
    OnFilterMap();
}

void MapWidget::SetReviewMode(bool review)
{
    m_reviewMode = review;
    emit setBtnVisible(m_curMap.lId != -1);
    if (review) {
        // Review mode goes back to its own three flags, dropping the list last set directly
        // through filter_map's kind of call.
        OnFilterMap();
        OnSelect(m_selectMode);
    } else {
        ScrollHandDragMode();
        closeAllLiveWdtSlot();
    }
    for (MapGraphicsItem* item : qAsConst(m_items))
        item->setReviewMode(review);
}

// Id 0 asks for the root map. With flag 0 the map is reloaded only if it is the one shown, keeping
// its view; any other flag opens the given map and resets the view first.
void MapWidget::OnMapChanged(COMMON_ID mapId, int flag)
{
    if (mapId == 0) {
        LoadRootMap();
        return;
    }
    if (flag == 0 && mapId != m_curMap.lId)
        return;
    // Element ids in full: two ids alike in their low 32 bits are different elements.
    QList<long long> selected;
    for (MapGraphicsItem* item : qAsConst(m_items))
        if (item->isSelected())
            selected << item->Element().lId;
    // The rebuild destroys the selected items, so the ids gathered above find their successors.
    // The list is captured by value because the callback may run after this method has returned.
    LoadMap(mapId, flag != 0, [this, selected](bool) {
        RestoreViewState();
        LoadItems();
        for (MapGraphicsItem* item : qAsConst(m_items))
            if (selected.contains(item->Element().lId))
                item->setSelected(true);
    });
}

// Unlike the view's save timer, this wait is not restarted by further events: they join the
// refresh already due, so a steady stream still refreshes about every half second.
void MapWidget::RefreshChnLater()
{
    if (m_chnRefreshPending)
        return;
    m_chnRefreshPending = true;
    QTimer::singleShot(kChnRefreshDelayMs, this, &MapWidget::OnRefreshChn);
}

void MapWidget::OnRefreshChn()
{
    // Cleared before the work, so that an event arriving during it can schedule the next refresh.
    m_chnRefreshPending = false;
    for (MapGraphicsItem* item : qAsConst(m_items))
        item->RefreshState();
}

// Editing: filled in with the editing operations.

bool MapWidget::AddChannelSpot(CHN_ID chn, bool quiet, double x, double y)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean record;
    int rc = svc->DevGetElement(chn, record);
    if (rc != 0) {
        ShowFailure(rc);
        return false;
    }
    for (MapGraphicsItem* item : qAsConst(m_items)) {
        const CEmapPointBean& point = item->Element();
        // A spot with a device key is recognised by that key alone; the channel id counts only for
        // spots without one.
        const bool sameChannel = point.nKind == 0 && point.lLinkId == chn && point.strDevKey.empty();
        const bool sameKey = !point.strDevKey.empty() && point.strDevKey == record.strCameraKey;
        if (sameChannel || sameKey) {
            if (!quiet)
                PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The channel already exists on the map.")));
            // Selected by element id: the notice may have rebuilt the items.
            const COMMON_ID found = point.lId;
            for (MapGraphicsItem* other : qAsConst(m_items))
                if (other->Element().lId == found)
                    other->setSelected(true);
            return false;
        }
    }
    const QRectF bounds = m_scene->sceneRect();
    // A spot beyond the left or right edge is brought back 100 inside: with the edge at 1000, an x
    // of 1050 becomes 900. Rows grow sideways only, so y is left as it is.
    if (x > bounds.right())
        x = bounds.right() - kSpotEdgeDistance;
    else if (x < bounds.left())
        x = bounds.left() + kSpotEdgeDistance;
    CEmapPointBean spot;
    spot.nKind = 0;
    spot.lLinkId = chn;
    spot.lParentId = m_curMap.lId;
    spot.nX = int(x);
    spot.nY = int(y);
    spot.strName = record.strName;
    spot.strDevKey = record.strCameraKey;
    // LoadItems compares this user with the configured one before it shows the spot.
    if (record.nType == kCloudDevType1 || record.nType == kCloudDevType2 || record.nType == kCloudDevType3)
        GetCloudUser(spot.strCloudUser);
    // Only the service's record is created; no item is added to the scene here.
    rc = svc->EmapAddElement(spot);
    if (rc != 0) {
        ShowFailure(rc);
        return false;
    }
    return true;
}

// Lays the channels out in a row towards the side with more room. In a scene from -500 to 500, a
// drop at 200 has 300 to its right and 700 to its left, so the spots go to 200, 150, 100. A
// channel that is refused or already present takes no place, which keeps the row free of gaps.
void MapWidget::AddSpotRow(const QList<CHN_ID>& channels, double x, double y)
{
    const QRectF bounds = m_scene->sceneRect();
    const double step = bounds.right() - x > x - bounds.left() ? kSpotRowStep : -kSpotRowStep;
    for (CHN_ID chn : channels)
        if (AddChannelSpot(chn, true, x, y))
            x += step;
}

void MapWidget::AddGroupSpots(COMMON_ID group, double x, double y)
{
    std::list<CCameraBean> cameras;
    const int rc = CServiceManager::GetInstance()->GroupGetCameraList(group, cameras, 1);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    QList<CHN_ID> channels;
    for (const CCameraBean& camera : cameras)
        channels.append(camera.lId);
    AddSpotRow(channels, x, y);
}

void MapWidget::AddDeviceSpots(DEV_ID device, double x, double y)
{
    std::list<CDeviceBean> subs;
    const int rc = CServiceManager::GetInstance()->GetSubDevList(device, subs);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // The ids of the sub-devices serve as channel ids from here on.
    QList<CHN_ID> channels;
    for (const CDeviceBean& sub : subs)
        channels.append(sub.lId);
    AddSpotRow(channels, x, y);
}

int MapWidget::GetLiveWdtCount()
{
    int count = 0;
    for (MapGraphicsItem* item : qAsConst(m_items))
        if (item->LiveWindow())
            ++count;
    return count;
}

void MapWidget::RefreshAlarmLater()
{
    if (m_alarmRefreshPending)
        return;
    m_alarmRefreshPending = true;
    QTimer::singleShot(kChnRefreshDelayMs, this, &MapWidget::OnRefreshAlarm);
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes the rubber band first, so the selection is complete when it is read
    // below.
    QGraphicsView::mouseReleaseEvent(event);
    if (dragMode() != QGraphicsView::RubberBandDrag)
        return;
    // Records are copied, because the items may be rebuilt while the chooser runs its own event
    // loop.
    QList<CEmapPointBean> selected;
    for (MapGraphicsItem* item : qAsConst(m_items))
        if (item->isSelected())
            selected << item->Element();
    if (!selected.isEmpty()) {
        MapSelList chooser(selected, this);
        if (chooser.exec() == QDialog::Accepted)
            OpenChosen(chooser.GetCheckedIds(), chooser.GetChoice());
    }
    // Selecting works once: after each release, with or without a choice, the button is unticked
    // and dragging moves the map again.
    emit setSelChecked(false);
    m_selectMode = false;
    ScrollHandDragMode();
}

// The items are read afresh: an event may have rebuilt them while the chooser ran.
void MapWidget::OpenChosen(const QList<COMMON_ID>& ids, int choice)
{
    // Playback takes all ticked video channels in one window; other kinds are passed over, and
    // nothing opens if none is left.
    if (choice == MapSelList::kChoicePlayback) {
        QList<CHN_ID> channels;
        for (MapGraphicsItem* item : qAsConst(m_items))
            if (ids.contains(item->Element().lId) && item->ChannelKind() == CHN_TYPE_VIDEO)
                channels << item->Element().lLinkId;
        if (!channels.isEmpty()) {
            m_playbackDlg->SetChannels(channels);
            m_playbackDlg->show();
        }
        return;
    }
    if (choice != MapSelList::kChoiceLive)
        return;
    int open = GetLiveWdtCount();
    const QString limit = tr("Up to %1 channels of live video are allowed.").arg(MapGraphicsItem::kMaxLiveWindows);
    // With the limit already reached one notice is enough; in the loop below the windows opened on
    // the way count too.
    if (open >= MapGraphicsItem::kMaxLiveWindows) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, limit));
        return;
    }
    for (MapGraphicsItem* item : QList<MapGraphicsItem*>(m_items)) {
        if (!ids.contains(item->Element().lId) || item->ChannelKind() != CHN_TYPE_VIDEO)
            continue;
        if (open >= MapGraphicsItem::kMaxLiveWindows) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, limit));
            continue;
        }
        item->preview();
        ++open;
    }
}

// Other keys are not passed to the base class, so the arrow keys do not scroll the map.
void MapWidget::keyPressEvent(QKeyEvent* event)
{
    // Hidden items refuse selection, so Ctrl+A takes the visible ones.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_A)
        for (MapGraphicsItem* item : qAsConst(m_items))
            item->setSelected(true);
}

void MapWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void MapWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    bool ok = false;
    // The type and id are properties set on the mime object itself, not data in it, so only a drag
    // started inside this program carries them. Without a type the value becomes 0, which the
    // switch ignores.
    int nodeType = mime->property("lNodeType").toInt(&ok);
    if (!ok)
        nodeType = 0;
    const long long id = mime->property("id").toLongLong();
    const QPointF scenePos = mapToScene(event->pos());
    const double x = scenePos.x();
    const double y = scenePos.y();
    // The scene's origin is the picture's centre, so this accepts only drops on the picture
    // itself.
    if (!(x > -m_picWidth / 2 && x < m_picWidth / 2 && y > -m_picHeight / 2 && y < m_picHeight / 2))
        return;
    // Groups and devices expand into a row of quietly added spots; a single channel is added with
    // a notice if it is already there.
    switch (nodeType) {
    case kNodeOrg:
    case kNodeLogicGroup:
        AddGroupSpots(id, x, y);
        break;
    case kNodeDevice:
        AddDeviceSpots(id, x, y);
        break;
    case kNodeVideo:
    case kNodeAlarmIn:
    case kNodeHostZone:
    case kNodeDoor:
        AddChannelSpot(id, false, x, y);
        break;
    default:
        break;
    }
}

void MapWidget::addMapBtnClick()
{
    // A zone with parent 0 is a root map, the kind LoadRootMap looks for.
    CEmapPointBean map;
    map.nKind = 1;
    map.lParentId = 0;
    MapZoneEdit dlg(map, this);
    dlg.exec();
}

void MapWidget::onAddArea()
{
    if (m_curMap.nLayer >= kMaxZoneParentLayer) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Up to seven layers of maps are allowed.")));
        return;
    }
    // The new zone starts at the middle of the visible part, where the user is looking, not at the
    // middle of the map.
    const QPointF centre = mapToScene(width() / 2, height() / 2);
    CEmapPointBean zone;
    zone.nKind = 1;
    zone.lParentId = m_curMap.lId;
    zone.nX = int(centre.x());
    zone.nY = int(centre.y());
    MapZoneEdit dlg(zone, this);
    dlg.exec();
}

void MapWidget::onEdit()
{
    const QString notice = tr("Please select one hot zone or spot.");
    const MapGraphicsItem* chosen = nullptr;
    for (MapGraphicsItem* item : qAsConst(m_items)) {
        if (!item->isSelected())
            continue;
        if (chosen) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, notice));
            return;
        }
        chosen = item;
    }
    if (!chosen) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, notice));
        return;
    }
    // A copy: the items may be rebuilt while the dialog runs.
    const CEmapPointBean point = chosen->Element();
    if (point.nKind != 0) {
        MapZoneEdit dlg(point, this);
        dlg.exec();
    } else {
        MapPointEdit dlg(point, this);
        dlg.exec();
    }
}

void MapWidget::onDel()
{
    // Zones and spots are deleted by different service calls, so they are gathered apart.
    std::list<CBatchTaskResult> zones;
    std::list<CBatchTaskResult> spots;
    for (MapGraphicsItem* item : qAsConst(m_items)) {
        if (!item->isSelected())
            continue;
        (item->Element().nKind != 0 ? zones : spots).emplace_back(item->Element().lId, 0);
    }
    DelItems(zones, spots);
}

void MapWidget::OnSelect(bool on)
{
    m_selectMode = on;
    if (on)
        RubberBandDragMode();
    else
        ScrollHandDragMode();
}

void MapWidget::OnClearSel()
{
    closeAllLiveWdtSlot();
}
void MapWidget::OnClearAlarm()
{
    // Both outcomes can be reported: if two alarms clear and one is refused, the user sees the
    // failure and the success. Only the last refusal's code is kept. The hint to select a spot
    // appears when no selected item had an alarm.
    int cleared = 0;
    int refused = 0;
    for (MapGraphicsItem* item : qAsConst(m_items)) {
        if (!item->isSelected() || !item->AlarmFlag())
            continue;
        const int ret = CServiceManager::GetInstance()->EmapClearAlarm(item->Element().lId);
        closeAlarmDlg();
        if (ret == 0)
            ++cleared;
        else
            refused = ret;
    }
    if (refused != 0)
        ShowFailure(refused);
    if (cleared > 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Alarm cleared successfully.")));
    else if (refused == 0)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("Please select the hot spot(s) where an alarm is being reported.")));
}

void MapWidget::showAlarmDlg(COMMON_ID itemId)
{
    // Taken before the alarms are looked up, so the window opens where the click was even if the
    // mouse has moved on.
    const QPoint cursor = QCursor::pos();
    m_alarmDlg->ShowItemAlarms(itemId);
    ScreenPlace::Move(m_alarmDlg, AlarmDlgPos(cursor), this);
    m_alarmDlg->show();
    // Tells the next mouse press to keep the window open once.
    m_alarmShowPending = true;
    m_alarmShown = true;
}

QPoint MapWidget::AlarmDlgPos(const QPoint& cursor)
{
    // The offset puts the cursor inside the window from the start.
    return cursor - QPoint(20, 20);
}

void MapWidget::playbackVideo(CHN_ID chn)
{
    m_playbackDlg->SetChannels({chn});
    m_playbackDlg->show();
}

void MapWidget::onDelGrapItem(MapGraphicsItem* item)
{
    if (!item) {
        MapLog(4, __LINE__, QStringLiteral("grapItem is null"));
        return;
    }
    std::list<CBatchTaskResult> zones;
    std::list<CBatchTaskResult> spots;
    (item->Element().nKind != 0 ? zones : spots).emplace_back(item->Element().lId, 0);
    DelItems(zones, spots);
}

void MapWidget::DelItems(std::list<CBatchTaskResult>& zones, std::list<CBatchTaskResult>& spots)
{
    if (zones.empty() && spots.empty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at lease one hot zone or spot.")));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    // The per-item results tell a partial failure, which the call's own code does not.
    const auto deleteList = [](int rc, const std::list<CBatchTaskResult>& list) {
        if (rc != 0)
            ShowFailure(rc);
        else
            PopInfo::GetInstance()->ShowBatchResult(list, false);
    };
    // One question covers both lists, but each call reports its own result.
    if (!zones.empty())
        deleteList(svc->EmapDelHotZones(zones), zones);
    if (!spots.empty())
        deleteList(svc->EmapDelHotPoints(spots), spots);
}

void MapWidget::clearAlarmSlot(MapGraphicsItem* item, bool isShowMsg)
{
    if (!item)
        return;
    // A silent call skips this check and asks the service to clear the alarm whatever state the
    // item shows.
    if (isShowMsg && !item->AlarmFlag()) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("Please select the hot spot(s) where an alarm is being reported.")));
        return;
    }
    const int ret = CServiceManager::GetInstance()->EmapClearAlarm(item->Element().lId);
    closeAlarmDlg();
    if (!isShowMsg)
        return;
    if (ret != 0)
        ShowFailure(ret);
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Alarm cleared successfully.")));
}

// Selects an element and scrolls it to the middle of the view, turning its kind's filter on first
// if it is hidden.
void MapWidget::FindItem(COMMON_ID elementId)
{
    // Looked for on the map being loaded once it shows.
    if (m_loadPending) {
        m_findAfterLoad = elementId;
        return;
    }
    // Lets the base class end a press it may still be tracking. Its handler is called directly,
    // because this class's own one could open the chooser.
    QMouseEvent end(QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QGraphicsView::mouseReleaseEvent(&end);
    for (QGraphicsItem* selected : m_scene->selectedItems())
        selected->setSelected(false);
    MapGraphicsItem* found = nullptr;
    for (MapGraphicsItem* item : qAsConst(m_items)) {
        if (item->Element().lId == elementId) {
            found = item;
            break;
        }
    }
    if (!found) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The channel is not added on any map.")));
        return;
    }
    // A hidden item refuses selection, so the filter for its channel's kind is switched on,
    // together with the matching outside button.
    if (!found->isVisible()) {
        CChannelBean channel;
        if (CServiceManager::GetInstance()->GetChnInfo(found->Element().lLinkId, channel) == 0) {
            if (channel.nKind == CHN_TYPE_VIDEO) {
                emit setVideoCheck(true);
                m_videoFilter = true;
                OnFilterMap();
            } else if (channel.nKind == CHN_TYPE_ALARM_IN || channel.nKind == CHN_TYPE_ALARM_POINT) {
                emit setAlarmCheck(true);
                m_alarmFilter = true;
                OnFilterMap();
            } else if (channel.nKind == CHN_TYPE_DOOR) {
                emit setDoorCheck(true);
                m_doorFilter = true;
                OnFilterMap();
            }
            ApplyFilter();
        }
    }
    found->setSelected(true);
    // Everything below is in view pixels at the present zoom, and the aim is to bring p to the
    // middle.
    const QPoint p = mapFromScene(QPointF(found->Element().nX, found->Element().nY));
    const QPoint topLeft = mapFromScene(m_scene->sceneRect().topLeft());
    const QPoint bottomRight = mapFromScene(m_scene->sceneRect().bottomRight());
    const int hw = width() / 2;
    const int hh = height() / 2;
    const int sceneW = bottomRight.x() - topLeft.x();
    const int sceneH = bottomRight.y() - topLeft.y();
    // Scrolls by the spot's distance from the middle. With a map 2000 wide, a view of 1000, a bar
    // range of 1000 and the spot at 800, the value grows by 1000 * 300 / 1000 = 300, which brings
    // the spot to 500. A map no wider than the view cannot scroll, and the test keeps the divisor
    // above zero.
    if (sceneW > 2 * hw) {
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(int(bar->value() - double(bar->maximum() - bar->minimum()) * (hw - p.x()) / (sceneW - 2 * hw)));
    }
    if (sceneH > 2 * hh) {
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(int(bar->value() - double(bar->maximum() - bar->minimum()) * (hh - p.y()) / (sceneH - 2 * hh)));
    }
}

void MapWidget::openVideoSlot(WidgetForm* liveWdt, MapGraphicsItem* item)
{
    if (!item) {
        MapLog(4, __LINE__, QStringLiteral("grapItem is null"));
        return;
    }
    const QPoint p = mapFromScene(item->pos());
    const QPoint g = mapToGlobal(pos());
    emit openVideo(liveWdt, QPoint(g.x() + p.x(), g.y() + p.y()));
}

void MapWidget::closeAllLiveWdtSlot()
{
    for (MapGraphicsItem* item : qAsConst(m_items))
        item->wdtClosedSlot(nullptr);
}
void MapWidget::ClosePlaybackSlot()
{
    if (!m_playbackDlg->isVisible())
        return;
    m_playbackDlg->ClosePlayback();
    m_playbackDlg->hide();
}

void MapWidget::selectOneSlot(MapGraphicsItem* item)
{
    if (!item) {
        MapLog(4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    for (MapGraphicsItem* other : qAsConst(m_items))
        other->setSelected(false);
    item->setSelected(true);
}

void MapWidget::OnRefreshAlarm()
{
    // Cleared even outside review mode, or the early return would block every later refresh.
    m_alarmRefreshPending = false;
    if (!m_reviewMode)
        return;
    for (MapGraphicsItem* item : qAsConst(m_items)) {
        std::list<long long> alarms;
        CServiceManager::GetInstance()->EmapGetRelatedAlarm(item->Element().lId, alarms);
        item->SetAlarmState(!alarms.empty());
    }
}

void MapWidget::closeAlarmDlg()
{
    m_alarmDlg->close();
    // With both flags down, neither the next mouse press nor a return to the page opens the window
    // again.
    m_alarmShowPending = false;
    m_alarmShown = false;
}
void MapWidget::OnUpdateCloseAll()
{
    bool anyShown = false;
    for (MapGraphicsItem* item : qAsConst(m_items))
        anyShown = anyShown || !item->LiveWindowHidden();
    emit updateCloseAll(anyShown);
}
