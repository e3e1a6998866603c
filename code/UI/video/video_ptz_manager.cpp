#include "video_ptz_manager.h"

#include <QTimer>

#include "log_util.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "video_play_status_bean.h"

namespace {

const int kTimerMs = 100;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent)
    : QObject(parent), m_pStatus(status), m_hWnd(hWnd), m_paneIndex(paneIndex)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(kTimerMs);
    connect(m_timer, &QTimer::timeout, this, &VideoPtzManager::OnTimeOut);
}

VideoPtzManager::~VideoPtzManager()
{
    m_timer->stop();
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

void VideoPtzManager::SetPaneSize(int width, int height)
{
    m_paneWidth = width;
    m_paneHeight = height;
}

void VideoPtzManager::ResetToWhole()
{
    m_fullView = true;
    m_zoomFactor = 1.0f;
    m_zoomArea = QRectF(0, 0, m_paneRect.width(), m_paneRect.height());
}

void VideoPtzManager::SetPaneRect(const QRect& rect)
{
    m_paneRect = rect;
    if (DigitalOn())
        ResetToWhole();
    const QRectF whole(0, 0, m_paneRect.width(), m_paneRect.height());
    Svc()->AvDigitalZoom(m_hWnd, whole, whole);
    Svc()->AvRefreshDisplay(m_hWnd, m_paneRect.width(), m_paneRect.height());
}

bool VideoPtzManager::IsZoomAreaWhole() const
{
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
}

void VideoPtzManager::OnTimeOut()
{
    // The delayed zoom stop of wheel zooming is sent from here once the wheel steers the lens.
}

void VideoPtzManager::OnMousePress(const QPoint& pos)
{
    m_ptPress = pos;
    m_doubleClick = false;
    m_ptLast = pos;
}

bool VideoPtzManager::OnMouseMove(const QPoint& pos)
{
    bool handled = false;
    if (ThreeDOn() || DigitalOn())
        handled = true;
    else if (m_mousePtz)
        handled = GetPtzCmdByPos(pos) != kPtzStop;
    else if (FisheyeInput())
        handled = true;
    m_ptLast = pos;
    return handled;
}

void VideoPtzManager::OnMouseRelease(const QPoint& pos)
{
    m_ptRelease = pos;
}

void VideoPtzManager::OnDoubleClick()
{
    m_doubleClick = true;
    Svc()->AvRefreshDisplay(m_hWnd, m_paneRect.width(), m_paneRect.height());
}

void VideoPtzManager::OnWheel(const QPoint& pos, int delta)
{
    Q_UNUSED(delta);
    m_ptLast = pos;
}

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

QCursor VideoPtzManager::GetCursor(const QPoint& pos) const
{
    Q_UNUSED(pos);
    if (m_mousePtz)
        return QCursor(Qt::OpenHandCursor);
    if (DigitalOn() && !IsZoomAreaWhole())
        return QCursor(Qt::OpenHandCursor);
    if (m_pStatus->fisheyeMode)
        return QCursor(Qt::ArrowCursor);
    if (m_pStatus->status.nPlaying != 0 && !DigitalOn() && !ThreeDOn())
        return QCursor(Qt::OpenHandCursor);
    return QCursor(Qt::ArrowCursor);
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
    int on = 0;
    Svc()->AvGetDigitalStatus(m_hWnd, on);
    if (on == 0)
        return;
    Svc()->AvSetDigitalStatus(m_hWnd);
    m_pStatus->SetDigitalZoom(false);
    Svc()->AvSetDigitalZoom(m_hWnd, 0);
}
