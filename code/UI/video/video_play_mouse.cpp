// The pane under the operator's hand: geometry of its toolbar, slider and overlay, what
// hovering shows and tells the library, mouse input to the smart-search grid or the
// PTZ manager, pane drags and drops, the context menu and its actions, the display
// ratio, digital zoom, fisheye mode, smart areas and the hand-over to a video wall.
// GUI thread only; the library calls are made directly.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QWheelEvent>

#include "action_manager.h"
#include "client_codes.h"
#include "custom_slider.h"
#include "log_util.h"
#include "pane_page_hooks.h"
#include "pop_info.h"
#include "smart_search.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_video_play.h"
#include "ui_video_play_ctrl.h"
#include "video_play.h"
#include "video_play_ctrl.h"
#include "video_play_status.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"
#include "video_ptz_manager.h"
#include "video_seq_display.h"

namespace {

// Tree node types a pane takes: organisation, device, video channel, the two audio
// channel kinds, sequence, organisation of the second kind.
const int kNodeOrg = 0x1;
const int kNodeDevice = 0x4;
const int kNodeVideo = 0x8;
const int kNodeAudioRecorder = 0x400;
const int kNodeAudioCamera = 0x800;
const int kNodeSequence = 0x4000;
const int kNodeDeviceGroup = 0x100000;

// Pixels. ResizeCtrlStatus gives the slider this height, and SendCtrlPanel adds it to the covered
// bottom strip while the slider shows.
const int kSliderHeight = 6;
const int kResizeQuietMs = 1000;

// Asked for tree drags in dragEnterEvent. Each type let through here has its own branch in
// dropEvent, so the two lists have to change together.
bool AcceptedNode(int nodeType)
{
    switch (nodeType) {
    case kNodeOrg:
    case kNodeDevice:
    case kNodeVideo:
    case kNodeAudioRecorder:
    case kNodeAudioCamera:
    case kNodeSequence:
    case kNodeDeviceGroup:
        return true;
    default:
        return false;
    }
}

// Playback panes offer hover and menu only on the playback page, the e-map's playback
// and the single-pane window.
bool PlaybackScreen(int screen)
{
    return screen == 1 || screen == 10 || screen == 14;
}

// Runs a real drag and blocks until it ends. The payload sits in dynamic properties, so copying
// those copies everything a pane reads on a drop; the caller still owns and deletes its own
// object.
void RunQDrag(VideoPlay* pane, QMimeData* data)
{
    auto* drag = new QDrag(pane);
    // The drag owns its data; the caller's copy is handed over here.
    auto* own = new QMimeData;
    for (const QByteArray& name : data->dynamicPropertyNames())
        own->setProperty(name.constData(), data->property(name.constData()));
    drag->setMimeData(own);
    drag->setPixmap(QPixmap(QStringLiteral(":/pic/tree_node/wall.png")));
    drag->exec(Qt::MoveAction);
    delete drag;
}

// One runner shared by all panes. It is returned by reference so that SetDragRunner can replace it
// in place.
VideoPlay::DragRunner& Runner()
{
    static VideoPlay::DragRunner runner = &RunQDrag;
    return runner;
}

} // namespace

// Menu entries and toolbar buttons for the same job mostly lead to the same slot, so a change in a
// slot reaches both. Apart from the speed signal the connections are plain ones: a second call
// would make one click run its slot twice.
void VideoPlay::ConnectActions()
{
    ActionManager* a = actions;
    connect(a->actScale, &QAction::triggered, this, &VideoPlay::onScale);
    connect(a->actStretch, &QAction::triggered, this, &VideoPlay::OnStretch);
    connect(a->actMaximize, &QAction::triggered, this, &VideoPlay::OnMaximize);
    connect(a->actFullScreen, &QAction::triggered, this, &VideoPlay::full_screen);
    connect(a->actSnapshot, &QAction::triggered, this, &VideoPlay::onClickSnap);
    connect(a->actContinuousSnap, &QAction::triggered, this, &VideoPlay::onClickContinuousSnap);
    connect(a->actSnapshotAll, &QAction::triggered, this, &VideoPlay::snap_all);
    connect(a->actLocalRecord, &QAction::triggered, this, &VideoPlay::OnRec);
    connect(a->actCentralRecord, &QAction::triggered, this, &VideoPlay::OnManualRec);
    connect(a->actPtz, &QAction::triggered, this, &VideoPlay::onClickPtz);
    connect(a->actFisheye, &QAction::triggered, this, &VideoPlay::onClickFisheye);
    connect(a->actDigitalZoom, &QAction::triggered, this, &VideoPlay::onClickZoom);
    connect(a->actClientConfig, &QAction::triggered, this, &VideoPlay::sys_config);
    connect(a->actClose, &QAction::triggered, this, &VideoPlay::OnClickClose);
    connect(a->actCloseAll, &QAction::triggered, this, &VideoPlay::close_all_inthread);
    // Starting and stopping a clip share one slot. The menu offers just one of the two entries at
    // a time, chosen from the clipping flag.
    connect(a->actStartClip, &QAction::triggered, this, &VideoPlay::OnCut);
    connect(a->actStopClip, &QAction::triggered, this, &VideoPlay::OnCut);
    connect(a->actDownload, &QAction::triggered, this, &VideoPlay::OnDownload);
    connect(a->actCameraInfo, &QAction::triggered, this, &VideoPlay::OnViewCameraInfo);
    connect(a->actPlayToWall, &QAction::triggered, this, &VideoPlay::OnPlayToVideoWall);
    connect(a->actInstantPlayback, &QAction::triggered, this, &VideoPlay::OnToggleInstant);
    connect(a->actTwoWayAudio, &QAction::triggered, this, &VideoPlay::OnToggleIntercom);
    connect(a->actAlarmOut, &QAction::triggered, this, &VideoPlay::OnAlarmOut);
    connect(a->actAutoStream, &QAction::triggered, this, &VideoPlay::OnClickAutoStream);
    connect(a->actMainStream, &QAction::triggered, this, &VideoPlay::OnClickMainStream);
    connect(a->actSubStream, &QAction::triggered, this, &VideoPlay::OnClickSubStream);
    connect(a->actThirdStream, &QAction::triggered, this, &VideoPlay::OnClickThirdStream);
    connect(a->actVideoSettings, &QAction::triggered, this, &VideoPlay::OnImageEnhance);
    connect(a->actVcaRule, &QAction::triggered, this, &VideoPlay::OnClickIva);
    connect(a->actPlayLocalRecord, &QAction::triggered, this, &VideoPlay::OnPlayLocalVideo);
    connect(a->actManualAlarm, &QAction::triggered, this, &VideoPlay::onClickAlarm);
    connect(a->actWindowInfo, &QAction::triggered, this, &VideoPlay::OnWndInfo);

    Ui::VideoPlayCtrl* bar = ctrl->ui;
    connect(bar->btnPlay, &QPushButton::clicked, this, &VideoPlay::OnPlayClicked);
    connect(bar->btnSnap, &QPushButton::clicked, this, &VideoPlay::onClickSnap);
    connect(bar->btnRec, &QPushButton::clicked, this, &VideoPlay::onClickRec);
    connect(bar->btnFisheye, &QPushButton::clicked, this, &VideoPlay::onClickFisheye);
    connect(bar->btnPtz, &QPushButton::clicked, this, &VideoPlay::onClickPtz);
    connect(bar->btnZoom, &QPushButton::clicked, this, &VideoPlay::onClickZoom);
    connect(bar->btnCut, &QPushButton::clicked, this, &VideoPlay::onClickCut);
    connect(bar->btnPlayBack, &QPushButton::clicked, this, &VideoPlay::OnClickPlayback);
    connect(bar->btnStop, &QPushButton::clicked, this, &VideoPlay::OnStopClicked);
    connect(bar->btnAlarmOut, &QPushButton::clicked, this, &VideoPlay::OnAlarmOut);
    connect(bar->btnImageEnhance, &QPushButton::clicked, this, &VideoPlay::OnImageEnhance);
    connect(ctrl, &VideoPlayCtrl::set_sound, this, &VideoPlay::OnSetSound);
    connect(ctrl, &VideoPlayCtrl::set_intercom, this, &VideoPlay::OnSetIntercom);
    connect(ctrl, &VideoPlayCtrl::setPlaySpeed, this, &VideoPlay::OnSetPlaySpeed, Qt::UniqueConnection);
    // The close button belongs to the overlay's private form, so it is looked up by the object
    // name that the overlay's constructor gives it.
    if (auto* close = status->findChild<QPushButton*>(QStringLiteral("CloseBtn3")))
        connect(close, &QPushButton::clicked, this, &VideoPlay::OnClickClose);
}

// --- Geometry ------------------------------------------------------------------------

void VideoPlay::ResizeCtrlStatus()
{
    // With a pane 400 high and a toolbar of 30, the toolbar starts at row 369 and the slider
    // covers rows 362 to 367, just above it. With the toolbar hidden the slider drops to rows 392
    // to 397. The overlay is placed by its right edge, so it has to be moved again whenever its
    // width changes.
    const int w = width();
    const int h = height();
    const int t = ctrl->height();
    ctrl->setGeometry(1, h - t - 1, w, t);
    slider->setGeometry(1, ctrl->IsHidden() ? h - 8 : h - t - 8, w - 2, kSliderHeight);
    status->move(w - status->width() - 1, 1);
}

// Passes on the height of the covered strip at the bottom and the size of the covered corner at
// the top right, in pixels. A toolbar of 30 with a visible slider of 6 gives 36; with both hidden
// the bottom strip is 0.
void VideoPlay::SendCtrlPanel(bool hover)
{
    // On a hover the toolbar counts only while it shows, and the overlay always counts.
    const bool toolbar = hover ? !ctrl->isHidden() && !ctrl->IsHidden() : !ctrl->IsHidden();
    const bool overlay = hover || !status->isHidden();
    const int bottom = (toolbar ? ctrl->height() : 0) + (slider->isHidden() ? 0 : slider->height());
    Svc()->AvSetCtrlPanel(m_hWnd, float(bottom), overlay ? float(status->height()) : 0.0f,
        overlay ? float(status->width()) : 0.0f);
}

// Tells the library which strips of the window the toolbar, slider and overlay cover.
void VideoPlay::OnSetCtrlPanel()
{
    // No strips are reported any more once the pane is closing.
    if (m_closing)
        return;
    SendCtrlPanel(false);
}

void VideoPlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Built from two corner points, both of which belong to the rectangle: a pane 640 wide gives a
    // right edge of 639 and a rectangle width of 640 again.
    const QRect area(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    Svc()->AvSetPlayAreaRect(m_hWnd, area);
    // The smart-search grid works on the same area as the library, so it has to follow each resize
    // while it is attached.
    if (smartSearch)
        smartSearch->SetArea(area.topLeft(), area.bottomRight());
    // Arms eventFilter to hand the video area's size to the PTZ manager once more, if a resize of
    // that widget still follows.
    areaResized = true;
    // The layout resizes the inner widgets before this handler runs, so the video area
    // may have its new size already and no resize of it follows: hand it over now too.
    QWidget* video = form->oVideoPlayArea;
    ptzManager->SetPaneRect(QRect(QPoint(0, 0), QPoint(video->width() - 1, video->height() - 1)));
    ptzManager->SetPaneSize(width(), height());
    ResizeCtrlStatus();
    resetErrorMsg();
    // Digital zoom does not outlast a resize; SetRenderScale ends it in the same way when the
    // ratio changes.
    Svc()->AvStopDigital(m_hWnd);
    emit size_changed(static_cast<int>(paneIndex));
}

void VideoPlay::moveEvent(QMoveEvent* event)
{
    // The rectangle is in the pane's own coordinates, so a move sends the library the same numbers
    // as the last resize did.
    QWidget::moveEvent(event);
    Svc()->AvSetPlayAreaRect(m_hWnd, QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
    ResizeCtrlStatus();
}

// Sees the events of the inner widgets that cover the pane, whose mouse moves would otherwise not
// be noticed here. Other watched objects go straight to the base class.
bool VideoPlay::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* area = form->oVideoPlayArea;
    if (watched != form->label && watched != form->oNoVideo && watched != form->oPlayRec && watched != area)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        // Moves right after the inner widgets were laid out are the layout's, not the hand's.
        if (lastResize.isNull() || lastResize.addMSecs(kResizeQuietMs) < QTime::currentTime())
            emit mouse_move_in_pane();
    } else if (event->type() == QEvent::Resize) {
        // A resize of any of the four watched widgets sets this time, not just one of the video
        // area. Until the first one the time is null and moves are passed on at once.
        lastResize = QTime::currentTime();
        if (watched == area && areaResized) {
            // Cleared so that one pane resize leads to one hand-over here. Returning true also
            // keeps this event from the video area itself; later resizes pass through until
            // resizeEvent sets the flag again.
            areaResized = false;
            ptzManager->SetPaneRect(QRect(QPoint(0, 0), QPoint(area->width() - 1, area->height() - 1)));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Hover ---------------------------------------------------------------------------

void VideoPlay::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    Svc()->AvSetPlayAreaRect(m_hWnd, QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
    // A pane with nothing in it does not react to hovering. A live pane goes by the play type,
    // while a playback pane needs a channel, either from the playback manager or from the status
    // record.
    const CPlayStatusBean& state = statusBean->status;
    if (bLive) {
        if (state.nPlayType == VIDEO_PLAY_NONE)
            return;
    } else if (playbackMgr->GetChnId() <= 0 && state.lChnId <= 0) {
        return;
    }
    // Panes on screen 6 show nothing on hover, live or not; contextMenuEvent also leaves out their
    // live menu.
    if (screenId == 6)
        return;
    if (!bLive) {
        if (!PlaybackScreen(screenId))
            return;
        // While areas are being drawn only the close button appears. The toolbar stays away, and
        // the PTZ manager is not told that the mouse came in.
        if (SmartDrawing()) {
            status->SetCloseVisible(true);
            return;
        }
    }
    // The toolbar has a widget visibility and a hidden state of its own. Both are switched on
    // here, because SendCtrlPanel counts the toolbar on a hover only if both say it shows.
    if (state.nPlaying != 0) {
        ctrl->show();
        ctrl->ShowCtrl();
        ptzManager->OnEnterPane();
    }
    // Has to come before the strips are reported, since it may widen the overlay: with one
    // recording mark showing, the close button takes it from 16 to 32 pixels, and the library
    // should get the 32.
    status->SetCloseVisible(true);
    SendCtrlPanel(true);
}

void VideoPlay::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (statusBean->status.nPlayType == VIDEO_PLAY_NONE)
        return;
    // A leave event can also arrive while the cursor is still inside the pane's rectangle, for
    // example when a popup opens over it. The toolbar and close button then stay; they go only
    // when the cursor is really outside.
    const QRect global(mapToGlobal(QPoint(0, 0)), size());
    if (!global.contains(QCursor::pos())) {
        ctrl->HideCtrl();
        status->SetCloseVisible(false);
    }
    // The PTZ manager hears of the leave in both cases. The strips are reported last, so that they
    // match what is still showing.
    ptzManager->OnLeavePane();
    OnSetCtrlPanel();
}

// --- Mouse ---------------------------------------------------------------------------

bool VideoPlay::SmartDrawing() const
{
    // Decides who gets the mouse: the smart-search grid while one is attached with drawing
    // enabled, otherwise the PTZ manager. Without a grid it is false, so callers may use the grid
    // pointer whenever this is true.
    return smartSearch && smartSearch->IsDrawEnabled();
}

// The pane is reported for the right button too, but that press goes no further. Any other button
// counts as the start of a stroke for the grid or the PTZ manager.
void VideoPlay::mousePressEvent(QMouseEvent* event)
{
    const int pane = static_cast<int>(paneIndex);
    if (event->button() == Qt::RightButton) {
        emit click_pane(pane);
        return;
    }
    // The starting point from which mouseMoveEvent measures whether the hand has moved far enough
    // for a pane drag.
    pressPos = event->localPos().toPoint();
    emit click_pane(pane);
    if (SmartDrawing())
        smartSearch->OnMousePress(event->pos());
    else
        ptzManager->OnMousePress(event->pos());
}

void VideoPlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    if (SmartDrawing())
        smartSearch->OnMouseRelease(event->pos());
    else
        ptzManager->OnMouseRelease(event->pos());
}

// Reports the pane through the same signal as the maximize entry of the menu. The PTZ manager is
// told as well, even while the grid is drawing.
void VideoPlay::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    emit double_click_pane(static_cast<int>(paneIndex));
    ptzManager->OnDoubleClick();
}

void VideoPlay::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint pos = event->pos();
        bool used = false;
        // The grid gets the move first, but in a playing pane the PTZ manager still sees it
        // afterwards. Either of them can claim the stroke and so prevent a pane drag.
        if (SmartDrawing()) {
            smartSearch->OnMouseMove(pos);
            used = true;
        }
        const bool playing = statusBean->status.nPlayType != VIDEO_PLAY_NONE;
        if (playing && ptzManager->OnMouseMove(pos))
            used = true;
        // An idle pane can be dragged whoever used the move, a playing one only if nobody did. The
        // distance is the sum of both axes: with a start distance of 10, going from (100,100) to
        // (106,105) gives 11 and starts a drag, while (104,103) gives 7 and does not.
        if ((!playing || !used) && (pos - pressPos).manhattanLength() >= QApplication::startDragDistance())
            StartDrag();
    }
    QWidget::mouseMoveEvent(event);
}

void VideoPlay::wheelEvent(QWheelEvent* event)
{
    // Only the vertical turn is passed on, in eighths of a degree with its sign; a usual wheel
    // notch is 120 or -120.
    ptzManager->OnWheel(event->position().toPoint(), event->angleDelta().y());
    QWidget::wheelEvent(event);
}

void VideoPlay::mouseMoveSlot(QPoint pos)
{
    setCursor(ptzManager->GetCursor(pos));
}

// Replays a finished stroke as a press and a release with no moves between. It goes directly to
// the PTZ manager, even while the grid would get real mouse input.
void VideoPlay::do3DZoom(QPoint press, QPoint release)
{
    ptzManager->OnMousePress(press);
    ptzManager->OnMouseRelease(release);
}

// --- Drag and drop -------------------------------------------------------------------

QMimeData* VideoPlay::BuildDragData(int screen, int index)
{
    // The payload is dynamic properties rather than a MIME format, so only code inside this
    // process can read it. The property names must match those read in dragEnterEvent and
    // dropEvent. The caller owns the result.
    auto* data = new QMimeData;
    data->setProperty("type", kDragPane);
    data->setProperty("screenId", screen);
    data->setProperty("id", index);
    return data;
}

// Replaces the runner for all panes at once; an empty function brings back the real drag.
void VideoPlay::SetDragRunner(const DragRunner& runner)
{
    Runner() = runner ? runner : DragRunner(&RunQDrag);
}

// The data is deleted as soon as the runner returns, so a runner must copy whatever it wants to
// keep or hand to a QDrag.
void VideoPlay::StartDrag()
{
    QMimeData* data = BuildDragData(screenId, static_cast<int>(paneIndex));
    Runner()(this, data);
    delete data;
}

void VideoPlay::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    const QMimeData* data = event->mimeData();
    const QVariant type = data->property("type");
    if (type.isValid() && type.toInt() == kDragPane) {
        // Only panes of the same screen may be dropped on each other: dropEvent passes on bare
        // pane indexes, which say nothing about the screen they came from.
        if (data->property("screenId").toInt() == screenId)
            event->accept();
        else
            event->ignore();
        return;
    }
    // Anything with URLs is let in here. Whether the file can be played is decided only when it is
    // dropped.
    if (data->hasUrls()) {
        event->accept();
        return;
    }
    if (type.isValid() && type.toInt() == kDragTreeNode && AcceptedNode(data->property("lNodeType").toInt())) {
        event->accept();
        return;
    }
    event->ignore();
}

void VideoPlay::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QVariant typeValue = data->property("type");
    const int type = typeValue.isValid() ? typeValue.toInt() : 0;
    const int pane = static_cast<int>(paneIndex);
    if (type == kDragPane) {
        const int dragged = data->property("id").toInt();
        // A pane dropped on itself changes nothing, and a pane whose zoom button is checked does
        // not take part in a swap as the target.
        if (dragged != pane && !ctrl->ui->btnZoom->isChecked())
            emit swap_wnd(dragged, pane);
        return;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty()) {
        if (type != kDragTreeNode)
            return;
        const int nodeType = data->property("lNodeType").toInt();
        // Organisations, devices and groups carry their channels in a list, and the whole list is
        // passed on without naming this pane.
        if (nodeType == kNodeOrg || nodeType == kNodeDevice || nodeType == kNodeDeviceGroup) {
            std::list<CHN_ID> chns;
            for (const QVariant& id : data->property("chnList").toList()) {
                bool ok = false;
                const qlonglong chn = id.toLongLong(&ok);
                // An id that cannot be read becomes 0 and is not left out, so the list keeps its
                // length and order. Receivers have to cope with a 0, and with an empty list when
                // the node had no channels.
                chns.push_back(ok ? chn : 0);
            }
            emit play_group(chns);
        } else if (nodeType == kNodeVideo) {
            // A single channel is meant for the pane it was dropped on, so the pane index goes
            // with it; the group and audio signals carry none.
            emit play_videochn(pane, data->property("id").toLongLong());
        } else if (nodeType == kNodeAudioRecorder || nodeType == kNodeAudioCamera) {
            emit play_audio(data->property("id").toLongLong());
        } else if (nodeType == kNodeSequence) {
            seqDisplay->Start(data->property("id").toInt());
        }
        return;
    }
    // Only the first of several dropped files counts. A URL that is not a local file gives an
    // empty path and ends here.
    const QString file = urls.first().toLocalFile();
    if (file.isEmpty()) {
        UI_LOG(3, "File name is empty");
        return;
    }
    // The suffix is what follows the last dot, compared without regard to case: "clip.part.TS" is
    // taken, "clip.ts.bak" is not.
    const QString suffix = QFileInfo(file).suffix();
    if (suffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0) {
        UI_LOG(3, QString("File suffix [%1] is not ts").arg(suffix));
        return;
    }
    Svc()->AvFilePlay(m_hWnd, file.toLocal8Bit().constData());
}

// --- Context menu --------------------------------------------------------------------

void VideoPlay::contextMenuEvent(QContextMenuEvent* event)
{
    // Brings the status record up to date first, because the menu takes its entries and check
    // marks from that record.
    RefreshPlayStatus();
    if (bLive) {
        if (screenId == 6)
            return;
    } else if (!PlaybackScreen(screenId) || SmartDrawing()) {
        return;
    }
    // The menu is built anew for each click. It only borrows the actions from the action manager,
    // so deleting it afterwards leaves them in place.
    auto* menu = new QMenu;
    statusBean->BuildContextMenu(menu, actions, bLive);
    // Listeners get the finished menu by reference before it opens and can still add entries. They
    // must not keep it, as it is deleted once exec returns.
    if (forwardContextMenu)
        emit screen_contextmenuevent(*menu);
    menu->exec(mapToGlobal(event->pos()));
    delete menu;
}

void VideoPlay::onClickPtz()
{
    emit show_ptz(static_cast<int>(paneIndex));
}

void VideoPlay::onClickFisheye()
{
    emit show_fisheye(static_cast<int>(paneIndex));
}

void VideoPlay::OnMaximize()
{
    // Takes the same way as a double click, so whoever handles that signal serves both; the PTZ
    // manager is not involved here.
    emit double_click_pane(static_cast<int>(paneIndex));
}

void VideoPlay::OnViewCameraInfo()
{
    emit view_CameraInfo(static_cast<int>(paneIndex));
}

void VideoPlay::OnWndInfo()
{
    emit show_WndInfo();
}

void VideoPlay::SetMaximized(bool on)
{
    // Only feeds the check mark in the context menu; the window itself is not changed here.
    // SetFullScreen works the same way.
    statusBean->maximized = on;
}

void VideoPlay::SetFullScreen(bool on)
{
    statusBean->fullScreen = on;
}

// --- Display ratio and digital zoom --------------------------------------------------

void VideoPlay::SetRenderScale(int scale)
{
    const int ret = Svc()->AvSetRenderScale(m_hWnd, scale);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    // Written only after the library took the new ratio, so after a failure the menu keeps marking
    // the old one. 1 is the entry for scaling, 0 the one for stretching.
    statusBean->status.nDisplayRatio = scale;
    Svc()->AvStopDigital(m_hWnd);
    // The zoom area belongs to the zoom that was just ended, so it is cleared along with it.
    ptzManager->ResetZoomArea();
}

void VideoPlay::onScale()
{
    SetRenderScale(1);
}

void VideoPlay::OnStretch()
{
    SetRenderScale(0);
}

void VideoPlay::onClickZoom()
{
    // The library holds the switch: this call takes no value, and the state read back decides
    // everything below. If the read leaves the variable untouched, it counts as off.
    Svc()->AvSetDigitalStatus(m_hWnd);
    int on = 0;
    Svc()->AvGetDigitalStatus(m_hWnd, on);
    Svc()->AvSetDigitalZoom(m_hWnd, on);
    // The record follows what was just switched, so that the PTZ manager sees the new
    // zoom state and does not toggle the 3D positioning ended here back on.
    statusBean->status.nDigitalZoom = on;
    // Digital zoom and 3D positioning exclude each other, so turning the zoom on ends the other in
    // the library and in the record.
    if (on) {
        Svc()->AvSet3DPosition(m_hWnd, 0);
        statusBean->status.n3DPos = 0;
    }
    ptzManager->ResetZoomArea();
    if (on) {
        ptzManager->DisableMousePtz();
        ptzManager->Close3DPosition();
    } else {
        ptzManager->UpdateMousePtz();
    }
    RefreshPlayStatus();
    // Done after the refresh, so that the button and its tooltip end up matching the state read
    // back above.
    statusBean->SetDigitalZoom(on != 0);
}

// The PTZ side of onClickZoom alone: it neither switches the library's zoom nor writes the record,
// so the caller must have taken care of both.
void VideoPlay::ApplyDigitalZoom(bool on)
{
    ptzManager->ResetZoomArea();
    if (on) {
        ptzManager->DisableMousePtz();
        ptzManager->Close3DPosition();
    } else {
        ptzManager->UpdateMousePtz();
    }
    RefreshPlayStatus();
}

// Each mode leaves one mouse function alone: 0 spares mouse PTZ, 1 the 3D positioning and 2 the
// digital zoom, while 3 ends all three. Other values change nothing.
void VideoPlay::SetDigitalOff(int mode)
{
    switch (mode) {
    case 0:
        ptzManager->CloseDigitalZoom();
        ptzManager->Close3DPosition();
        break;
    case 1:
        ptzManager->DisableMousePtz();
        ptzManager->CloseDigitalZoom();
        break;
    case 2:
        ptzManager->DisableMousePtz();
        ptzManager->Close3DPosition();
        break;
    case 3:
        ptzManager->DisableMousePtz();
        ptzManager->CloseDigitalZoom();
        ptzManager->Close3DPosition();
        break;
    default:
        break;
    }
}

// --- Fisheye -------------------------------------------------------------------------

void VideoPlay::SetFisheyeMode(bool on)
{
    // Sets the flag only. IsFisheyeActive also wants the capability, and RefreshCapability clears
    // the flag when the channel has none.
    statusBean->fisheyeMode = on;
}

void VideoPlay::SetFisheyePtzFixMode(int pane, int fixMode, int ptzMode, bool on)
{
    // A call meant for another pane is ignored, so the same call can be made on several panes.
    if (pane != static_cast<int>(paneIndex))
        return;
    statusBean->fisheyeMode = on;
    // Fisheye mode takes the mouse for itself, so mouse PTZ and digital zoom end and the zoom
    // button goes. The status bean keeps that button hidden for as long as the flag is set.
    if (on) {
        ptzManager->DisableMousePtz();
        ptzManager->CloseDigitalZoom();
        ctrl->ui->btnZoom->hide();
    } else {
        ctrl->ui->btnZoom->show();
    }
    emit set_panestyle(pane);
    const int ret = Svc()->AvSetFishEyePtzFixMode(m_hWnd, ptzMode, fixMode);
    if (ret != 0)
        ShowFailure(ret);
}

// The flag alone is not enough: the channel must also have reported the fisheye capability.
bool VideoPlay::IsFisheyeActive() const
{
    return statusBean->fisheyeAvailable && statusBean->fisheyeMode;
}

void VideoPlay::ReleaseFisheyeMouse()
{
    if (IsFisheyeActive())
        Svc()->AvFishEyeOnMouseEvent(m_hWnd, 0, 0, 0, QPoint(0, 0));
}

// --- Smart areas ---------------------------------------------------------------------

void VideoPlay::AttachSmartSearch(bool attach, CSmartSearch* grid)
{
    // Attaching without a grid is the same as detaching. The pane keeps a bare pointer and never
    // deletes the grid here, so it must be detached before the grid goes.
    if (attach && grid) {
        smartSearch = grid;
        grid->Bind(statusBean, m_hWnd);
    } else {
        smartSearch = nullptr;
    }
    // While set, the context menu leaves out the display ratio and the download entry.
    statusBean->smartSearchAttached = smartSearch != nullptr;
}

void VideoPlay::SetSmartAreaDrawing(bool on)
{
    if (!smartSearch) {
        UI_LOG(3, "SmartSearch is null");
        return;
    }
    // Digital zoom is switched off before the drawing state changes in either direction. The click
    // handler is used so that the library, the record and the button change together.
    if (statusBean->status.nDigitalZoom != 0)
        onClickZoom();
    smartSearch->SetDrawEnable(on);
    Svc()->AvSetSmartAreaStatus(m_hWnd, on);
    // The grid covers the whole pane: at 800 by 600 its far corner is (799,599). Later resizes are
    // followed in resizeEvent.
    if (on)
        smartSearch->SetArea(QPoint(0, 0), QPoint(width() - 1, height() - 1));
}

void VideoPlay::OnOpenSmartAreaDrea()
{
    if (!smartSearch) {
        UI_LOG(3, "SmartSearch is null");
        return;
    }
    smartSearch->SetDrawing(true);
}

// --- Hand-over to a video wall -------------------------------------------------------

void VideoPlay::OnPlayToVideoWall()
{
    // The wall area installs the picker; it runs it and hands the window over.
    PanePageHooks::OpenWallPicker(nullptr, m_hWnd, statusBean->status.lChnId);
}
