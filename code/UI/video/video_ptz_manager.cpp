/*
 * Turns mouse input on one video pane into camera moves, digital zoom, 3D positioning or fisheye
 * events, chosen by flags in the pane's status bean. A press stores the start point and, for mouse
 * PTZ, whether the user holds the control right; moves and the release work from that stored
 * state. Digital zoom keeps an area in pane coordinates, which a drawn rectangle, the wheel or a
 * drag changes before it goes to the library. Turning the wheel has no release event, so a timer
 * ends lens zoom. Mouse PTZ is a snapshot taken by UpdateMousePtz, not a live view of the flags.
 */
#include "video_ptz_manager.h"
#include "client_codes.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <cmath>

#include "log_util.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "svc_player.h"
#include "svc_ptz.h"
#include "svc_settings.h"
#include "txt_err_code.h"
#include "user_rights.h"
#include "video_play_status_bean.h"

namespace {

const int kTimerMs = 100;
const int k3DDelayMs = 200;
// Checked on the 100 ms ticks, so the stop normally goes out 400 to 500 ms after the last wheel
// step.
const qint64 kZoomStopAfterMs = 400;
const double kMaxRectZoom = 20.0;
const float kPtzWheelStep = 0.07f;
const int kFisheyeRange = 10000;

// Counts from the first call, so a single reading means nothing by itself; OnTimeOut uses the
// difference of two.
qint64 MonotonicMs()
{
    static QElapsedTimer started;
    if (!started.isValid())
        started.start();
    return started.elapsed();
}

// Gives null for kPtzStop, which GetCursor turns into the open hand.
const char* CursorPicture(int cmd)
{
    switch (cmd) {
    case VideoPtzManager::kPtzLeftUp: return ":/pic/ptz/ptz_leftup.png";
    case VideoPtzManager::kPtzUp: return ":/pic/ptz/ptz_up.png";
    case VideoPtzManager::kPtzRightUp: return ":/pic/ptz/ptz_rightup.png";
    case VideoPtzManager::kPtzLeft: return ":/pic/ptz/ptz_left.png";
    case VideoPtzManager::kPtzLeftDown: return ":/pic/ptz/ptz_leftbottom.png";
    case VideoPtzManager::kPtzDown: return ":/pic/ptz/ptz_bottom.png";
    case VideoPtzManager::kPtzRightDown: return ":/pic/ptz/ptz_rightbottom.png";
    case VideoPtzManager::kPtzRight: return ":/pic/ptz/ptz_right.png";
    default: return nullptr;
    }
}

} // namespace

// The timer gets its interval here but does not run until UpdateMousePtz starts it.
VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent)
    : QObject(parent), m_pStatus(status), m_hWnd(hWnd), m_paneIndex(paneIndex), m_clock(MonotonicMs)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(kTimerMs);
    connect(m_timer, &QTimer::timeout, this, &VideoPtzManager::OnTimeOut);
}

VideoPtzManager::~VideoPtzManager()
{
    m_timer->stop();
}

void VideoPtzManager::SetClock(Clock clock)
{
    // An empty function would throw when OnWheel or OnTimeOut calls it, so it is replaced by the
    // default clock.
    m_clock = clock ? std::move(clock) : Clock(MonotonicMs);
}

bool VideoPtzManager::IsTimerActive() const
{
    return m_timer->isActive();
}

bool VideoPtzManager::DigitalOn() const
{
    return m_pStatus->status.nDigitalZoom != 0;
}

bool VideoPtzManager::ThreeDOn() const
{
    return m_pStatus->status.n3DPos != 0;
}

bool VideoPtzManager::FisheyeInput() const
{
    return m_pStatus->fisheyeAvailable && m_pStatus->fisheyeMode;
}

bool VideoPtzManager::Playing() const
{
    return m_pStatus->status.nPlaying != 0;
}

CHN_ID VideoPtzManager::Channel() const
{
    return m_pStatus->status.lChnId;
}

void VideoPtzManager::SetPaneSize(int width, int height)
{
    m_paneWidth = width;
    m_paneHeight = height;
}

// Changes the members and sends nothing; a caller that wants the picture to follow must send the
// area itself. Setting m_fullView makes the next drag draw a rectangle instead of panning.
void VideoPtzManager::ResetToWhole()
{
    m_fullView = true;
    m_zoomFactor = 1.0f;
    m_zoomArea = QRectF(0, 0, m_paneRect.width(), m_paneRect.height());
}

void VideoPtzManager::SendZoomArea()
{
    Svc()->AvDigitalZoom(m_hWnd, m_zoomArea, QRectF(0, 0, m_paneRect.width(), m_paneRect.height()));
}

void VideoPtzManager::SetPaneRect(const QRect& rect)
{
    // Must be stored first: ResetToWhole and the calls below take their size from it.
    m_paneRect = rect;
    if (DigitalOn())
        ResetToWhole();
    const QRectF whole(0, 0, m_paneRect.width(), m_paneRect.height());
    Svc()->AvDigitalZoom(m_hWnd, whole, whole);
    Svc()->AvRefreshDisplay(m_hWnd, m_paneRect.width(), m_paneRect.height());
}

bool VideoPtzManager::IsZoomAreaWhole() const
{
    // qFuzzyCompare fails against 0; shifting both sides by 1 keeps the tolerance.
    return qFuzzyCompare(m_zoomArea.x() + 1.0, m_paneRect.left() + 1.0)
        && qFuzzyCompare(m_zoomArea.y() + 1.0, m_paneRect.top() + 1.0)
        && qFuzzyCompare(m_zoomArea.width() + 1.0, m_paneRect.width() + 1.0)
        && qFuzzyCompare(m_zoomArea.height() + 1.0, m_paneRect.height() + 1.0);
}

void VideoPtzManager::ResetZoomArea()
{
    if (DigitalOn())
        ResetToWhole();
}

void VideoPtzManager::RestoreZoomArea()
{
    if (DigitalOn())
        ResetToWhole();
}

// Call again after digital zoom, 3D positioning or the video setting changes, since m_mousePtz
// keeps its old value until then. The timer starts even when mouse PTZ ends up off.
void VideoPtzManager::UpdateMousePtz()
{
    CVideoParam video;
    Svc()->GetSysConfig(SYS_CFG_VIDEO, &video);
    m_mousePtz = !m_pStatus->simplePane && m_pStatus->ptzAvailable && !DigitalOn() && !ThreeDOn()
        && video.nShortPtzCtrl != 0;
    m_timer->start(kTimerMs);
}

void VideoPtzManager::DisableMousePtz()
{
    m_mousePtz = false;
}

void VideoPtzManager::OnEnterPane()
{
    UpdateMousePtz();
}

void VideoPtzManager::OnLeavePane()
{
    m_timer->stop();
    // The lens would keep zooming until the pointer came back.
    if (m_zoomStopOwed)
        SendZoomStop();
}

void VideoPtzManager::SendZoomStop()
{
    Svc()->PtzSetCommand(Channel(), kZoomStop);
    m_zoomStopOwed = false;
}

void VideoPtzManager::OnTimeOut()
{
    // With the last wheel step at 1000, a tick at 1399 sends nothing and one at 1400 sends the
    // stop. Each further step moves m_lastWheelMs and so postpones it.
    if (m_zoomStopOwed && m_clock() - m_lastWheelMs >= kZoomStopAfterMs)
        SendZoomStop();
}

// The upper bounds are the width and height themselves, so a rectangle can be drawn right up to
// the far edges.
QPoint VideoPtzManager::ClampToPane(const QPoint& pos) const
{
    return QPoint(qBound(0, pos.x(), m_paneRect.width()), qBound(0, pos.y(), m_paneRect.height()));
}

void VideoPtzManager::OnMousePress(const QPoint& pos)
{
    const bool rubberBand = (ThreeDOn() && m_ptzOpened) || (DigitalOn() && m_fullView);
    if (rubberBand)
        Svc()->AvMouseLBtnDown(m_hWnd, pos);
    m_ptPress = pos;
    // Cleared by a press, so the flag set by OnDoubleClick lasts through the release that follows
    // it.
    m_doubleClick = false;
    if (Channel() == -1 && !Playing())
        return;
    if (ThreeDOn() && m_ptzOpened) {
        if (DigitalOn())
            m_fullView = true;
        return;
    }
    if (DigitalOn() && IsZoomAreaWhole()) {
        m_fullView = true;
        return;
    }
    if (FisheyeInput()) {
        SendFisheyeEvent(pos, 0, kFishPress);
    } else if (m_mousePtz) {
        // The press decides for the whole drag: one notice, no command without the right.
        m_ptzHeld = UserRights::CheckHolds(UserRights::kPtzControl, Channel());
        if (m_ptzHeld)
            SendPtzCmdByPos(pos);
    }
    m_ptLast = pos;
}

bool VideoPtzManager::OnMouseMove(const QPoint& pos)
{
    bool handled = false;
    if (ThreeDOn() || DigitalOn()) {
        handled = true;
        // Rectangle drawing and panning exclude each other through m_fullView: a whole picture
        // gets a rectangle, an enlarged one is moved.
        if ((ThreeDOn() && m_ptzOpened) || (DigitalOn() && m_fullView))
            Svc()->AvMouseMove(m_hWnd, ClampToPane(pos));
        if (DigitalOn() && !m_fullView)
            PanBy(pos);
    } else if (m_mousePtz) {
        // Without the right the move still counts as handled, so the pane starts no drag. With it,
        // the middle region sends nothing and returns false, which leaves the drag to the pane.
        handled = !m_ptzHeld || SendPtzCmdByPos(pos);
    } else if (FisheyeInput()) {
        SendFisheyeEvent(pos, 0, kFishMove);
        handled = true;
    }
    // Updated after PanBy, which needs the previous point to work out the distance.
    m_ptLast = pos;
    return handled;
}

void VideoPtzManager::OnMouseRelease(const QPoint& pos)
{
    if ((ThreeDOn() && m_ptzOpened) || (DigitalOn() && m_fullView)) {
        Svc()->AvMouseLBtnUp(m_hWnd, ClampToPane(pos));
        // The second release of a double click must not be taken for the end of a rectangle.
        if (!m_doubleClick && DigitalOn() && m_fullView)
            ZoomToRectangle(pos);
    }
    m_ptRelease = pos;
    if (m_mousePtz && m_ptzHeld) {
        // A patrol route running on the channel keeps the camera moving.
        CIpcCruiseStatus cruise;
        Svc()->PtzGetCruiseStatus(Channel(), cruise);
        if (cruise.nRunning == 0)
            Svc()->PtzSetCommand(Channel(), kPtzStop);
    }
    if (Channel() != -1 || Playing()) {
        if (FisheyeInput()) {
            SendFisheyeEvent(pos, 0, kFishRelease);
        } else if (!m_doubleClick) {
            // Scheduled whatever mode is on; do3DAction decides when it runs whether there is
            // anything to do. It reads the press and release points at that time, so a newer press
            // within the delay replaces them. With this as context, the call is dropped if the
            // manager is destroyed first.
            ++m_scheduled3D;
            QTimer::singleShot(k3DDelayMs, this, &VideoPtzManager::do3DAction);
        }
    }
}

void VideoPtzManager::OnDoubleClick()
{
    m_doubleClick = true;
    Svc()->AvRefreshDisplay(m_hWnd, m_paneRect.width(), m_paneRect.height());
}

// Fisheye comes before digital zoom, and digital zoom before the lens, so one wheel step has one
// effect.
void VideoPtzManager::OnWheel(const QPoint& pos, int delta)
{
    if (!Playing())
        return;
    if (FisheyeInput()) {
        SendFisheyeEvent(pos, delta, kFishWheel);
        return;
    }
    if (DigitalOn()) {
        WheelZoom(pos, delta);
        return;
    }
    if (!m_mousePtz || !UserRights::CheckHolds(UserRights::kPtzControl, Channel()))
        return;
    // Noted before the command is sent, so a stop follows even when the command fails or delta is
    // 0.
    m_zoomStopOwed = true;
    m_lastWheelMs = m_clock();
    if (delta == 0)
        return;
    const int ret = Svc()->PtzSetCommand(Channel(), delta > 0 ? kZoomIn : kZoomOut);
    if (ret != 0)
        ShowFailure(ret);
}

// Enlarges the drawn rectangle while keeping the pane's proportions. In an 800x600 pane a drag
// from (100,100) to (300,200) gives ratios 4 and 6; the smaller one, 4, makes the area 200x150 at
// (100,100), which holds the whole rectangle.
void VideoPtzManager::ZoomToRectangle(const QPoint& release)
{
    const double W = m_paneRect.width();
    const double H = m_paneRect.height();
    const QPoint c = ClampToPane(release);
    const QPoint p = m_ptPress;
    const int left = qMin(p.x(), c.x());
    const int top = qMin(p.y(), c.y());
    const int w = std::abs(p.x() - c.x());
    const int h = std::abs(p.y() - c.y());
    // A plain click or a straight line has no area; leaving here also avoids dividing by zero.
    if (w == 0 || h == 0 || W <= 0 || H <= 0)
        return;
    // The cap limits tiny rectangles: 10x5 in an 800x600 pane would give 80, but 20 is used and
    // the area becomes 40x30.
    const double factor = qMin(qMin(W / w, H / h), kMaxRectZoom);
    double x = left;
    double y = top;
    double aw = W / factor;
    double ah = H / factor;
    // The press point is not clamped, so the left or top edge can be negative; that part is cut
    // off.
    if (x < 0) {
        aw += x;
        x = 0;
    }
    if (y < 0) {
        ah += y;
        y = 0;
    }
    if (x + aw > W)
        aw = W - x;
    if (y + ah > H)
        ah = H - y;
    m_zoomArea = QRectF(x, y, aw, ah);
    // Taken from the width left after cutting, so it can exceed the factor above. PanBy and
    // WheelZoom divide by it.
    m_zoomFactor = float(W / aw);
    m_fullView = false;
    SendZoomArea();
}

// Moves the area back into the pane without resizing it. An area larger than the pane cannot fit
// and becomes the whole picture; that test comes first so the later shifts cannot push an edge
// below 0.
void VideoPtzManager::ShiftAreaInside()
{
    const double W = m_paneRect.width();
    const double H = m_paneRect.height();
    if (m_zoomArea.width() > W || m_zoomArea.height() > H) {
        m_zoomArea = QRectF(0, 0, W, H);
        return;
    }
    if (m_zoomArea.y() < 0)
        m_zoomArea.moveTop(0);
    if (m_zoomArea.x() < 0)
        m_zoomArea.moveLeft(0);
    if (m_zoomArea.x() + m_zoomArea.width() > W)
        m_zoomArea.moveLeft(W - m_zoomArea.width());
    if (m_zoomArea.y() + m_zoomArea.height() > H)
        m_zoomArea.moveTop(H - m_zoomArea.height());
}

// Dividing by the zoom factor turns pane pixels into picture distance. At factor 2 a drag of 10
// pixels to the right moves the area 5 to the left, so the picture follows the pointer.
void VideoPtzManager::PanBy(const QPoint& pos)
{
    // std::round takes halves away from zero.
    const double sx = std::round((m_ptLast.x() - pos.x()) / double(m_zoomFactor));
    const double sy = std::round((m_ptLast.y() - pos.y()) / double(m_zoomFactor));
    m_zoomArea.translate(sx, sy);
    ShiftAreaInside();
    SendZoomArea();
}

void VideoPtzManager::WheelZoom(const QPoint& pos, int delta)
{
    const double W = m_paneRect.width();
    const double H = m_paneRect.height();
    const double F = m_zoomFactor;
    // The picture point under the pointer, kept in place by the new area. In an 800 wide pane at
    // factor 1, a step up to 1.07 at x 400 gives a left edge of about 26.2 and a width of about
    // 747.7.
    const double picX = m_zoomArea.x() + pos.x() / F;
    const double picY = m_zoomArea.y() + pos.y() / F;
    // A negative delta enlarges here, whereas in OnWheel a positive one zooms the lens in.
    float next = delta < 0 ? m_zoomFactor + kPtzWheelStep : m_zoomFactor - kPtzWheelStep;
    if (next <= 1.0f) {
        ResetToWhole();
    } else {
        m_zoomFactor = next;
        m_fullView = false;
        m_zoomArea = QRectF(picX - pos.x() / double(next), picY - pos.y() / double(next), W / next, H / next);
        ShiftAreaInside();
    }
    SendZoomArea();
}

// Splits the pane into a 3x3 grid with shares of 25, 50 and 25 percent. At 800x600 the columns are
// 0-199, 200-599 and 600-799, and the rows 0-149, 150-449 and 450-599. The middle cell and points
// outside the grid give kPtzStop.
int VideoPtzManager::GetPtzCmdByPos(const QPoint& pos) const
{
    const int w = m_paneRect.width();
    const int h = m_paneRect.height();
    const int a = int(0.25 * w);
    const int m = int(0.5 * w);
    const int c = int(0.75 * w);
    const int b = int(0.25 * h);
    const int n = int(0.5 * h);
    const int d = int(0.75 * h);
    const int x = pos.x();
    const int y = pos.y();
    const bool left = x >= 0 && x <= a - 1;
    const bool centre = x >= a && x <= a + m - 1;
    const bool right = x >= c && x <= c + a - 1;
    const bool top = y >= 0 && y <= b - 1;
    const bool middle = y >= b && y <= b + n - 1;
    const bool bottom = y >= d && y <= d + b - 1;
    if (left && top)
        return kPtzLeftUp;
    if (centre && top)
        return kPtzUp;
    if (right && top)
        return kPtzRightUp;
    if (left && middle)
        return kPtzLeft;
    if (left && bottom)
        return kPtzLeftDown;
    if (centre && bottom)
        return kPtzDown;
    if (right && bottom)
        return kPtzRightDown;
    if (right && middle)
        return kPtzRight;
    return kPtzStop;
}

bool VideoPtzManager::SendPtzCmdByPos(const QPoint& pos)
{
    const int cmd = GetPtzCmdByPos(pos);
    if (cmd == kPtzStop)
        return false;
    Svc()->PtzSetCommand(Channel(), cmd);
    return true;
}

// Scales by the pane widget's size, not the video rectangle: in a 400x300 pane, (100,150) becomes
// (2500,5000). Before SetPaneSize has given a real size the result is (0,0), which avoids a
// division by zero.
void VideoPtzManager::ToFisheyePoint(const QPoint& pos, QPoint& out) const
{
    if (m_paneWidth <= 0 || m_paneHeight <= 0) {
        out = QPoint(0, 0);
        return;
    }
    const double x = qBound(0, pos.x(), m_paneWidth);
    const double y = qBound(0, pos.y(), m_paneHeight);
    out = QPoint(int(x / m_paneWidth * kFisheyeRange), int(y / m_paneHeight * kFisheyeRange));
}

void VideoPtzManager::SendFisheyeEvent(const QPoint& pos, int value, int mode)
{
    QPoint point;
    ToFisheyePoint(pos, point);
    Svc()->AvFishEyeOnMouseEvent(m_hWnd, mode, 0, value, point);
}

QCursor VideoPtzManager::GetCursor(const QPoint& pos) const
{
    if (m_mousePtz) {
        const char* picture = CursorPicture(GetPtzCmdByPos(pos));
        if (!picture)
            return QCursor(Qt::OpenHandCursor);
        const QPixmap pixmap(QString::fromLatin1(picture));
        // Puts the hot spot in the middle of the picture.
        return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
    }
    if (DigitalOn() && !IsZoomAreaWhole())
        return QCursor(Qt::OpenHandCursor);
    if (m_pStatus->fisheyeMode)
        return QCursor(Qt::ArrowCursor);
    if (Playing() && !DigitalOn() && !ThreeDOn())
        return QCursor(Qt::OpenHandCursor);
    return QCursor(Qt::ArrowCursor);
}

// Runs after the delay and asks the library for its state first; a status other than 0 or a closed
// PTZ panel ends it. A drag from (100,100) to (300,200) sends centre (200,150) and size 200x100.
void VideoPtzManager::do3DAction()
{
    int status = -1;
    const int ret = Svc()->AvGetAreaZoomStatus(m_hWnd, status);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    if (status != 0 || !m_ptzOpened)
        return;
    CZoomAreaBean area;
    area.nCenterX = (m_ptPress.x() + m_ptRelease.x()) / 2;
    area.nCenterY = (m_ptPress.y() + m_ptRelease.y()) / 2;
    area.nWidth = std::abs(m_ptPress.x() - m_ptRelease.x());
    area.nHeight = std::abs(m_ptPress.y() - m_ptRelease.y());
    area.nPaneWidth = m_paneRect.width();
    area.nPaneHeight = m_paneRect.height();
    // The flag is 1 when the drag went upwards, 0 when it went down or stayed level.
    Svc()->AvAreaZoom(m_hWnd, m_ptPress.y() > m_ptRelease.y() ? 1 : 0, area);
}

void VideoPtzManager::Close3DPosition()
{
    if (ThreeDOn())
        Svc()->AvSetOpticsStatus(m_hWnd);
}

void VideoPtzManager::CloseDigitalZoom()
{
    if (!DigitalOn()) {
        UI_LOG(3, "Digital not open");
        return;
    }
    // Starts at 0, so if the call leaves it unset, digital zoom counts as off and nothing is
    // switched.
    int on = 0;
    Svc()->AvGetDigitalStatus(m_hWnd, on);
    if (on == 0)
        return;
    Svc()->AvSetDigitalStatus(m_hWnd);
    m_pStatus->SetDigitalZoom(false);
    Svc()->AvSetDigitalZoom(m_hWnd, 0);
}
