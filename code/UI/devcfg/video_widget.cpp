/*
 * Shows a live preview with text areas that can be dragged over it. Each area is held twice: as a
 * pixel rectangle in m_areas, the array StartPreview hands to the library, and as a position in
 * device units in m_devicePos, which does not depend on the widget's size. Setting, moving and
 * resizing turn device units into pixels; dragging turns pixels into device units, and releasing
 * the button reports the result. The array must outlive the playback, so StopPreview or the
 * destructor ends it.
 */
#include "video_widget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <cmath>

#include "client_codes.h"
#include "pop_info.h"
#include "svc_settings.h"

namespace {

const int kGpuModeOn = 1;

int Rounded(double value)
{
    // Rounds to the nearest whole number, where a plain cast would cut 2.9 to 2.
    return static_cast<int>(std::lround(value));
}

} // namespace

CVideoWidget::CVideoWidget(QWidget* parent) : QWidget(parent)
{
    m_normalRect = frameGeometry();
}

CVideoWidget::~CVideoWidget()
{
    // The library must not keep reading an array that goes with the widget.
    if (m_pHandedWindow)
        Svc()->AvStopPlay(m_pHandedWindow);
}

QPoint CVideoWidget::PixelsFromDevice(const QSize& widget, const QPoint& device)
{
    // Computed in double, so that integer division loses nothing: a point halfway along the device
    // range is at pixel 320 of a 640 wide widget.
    return QPoint(Rounded(double(widget.width()) * device.x() / kDeviceUnits),
        Rounded(double(widget.height()) * device.y() / kDeviceUnits));
}

QPoint CVideoWidget::DragTarget(const QPoint& topLeft, const QPoint& offset, const QSize& normal)
{
    const QPoint target = topLeft + offset;
    // The top left corner stops at 0 and, on the far sides, short of the edge by the margins: from
    // x 6, a step of -10 gives 0, not -4.
    return QPoint(qBound(0, target.x(), normal.width() - kDragRightMargin),
        qBound(0, target.y(), normal.height() - kDragBottomMargin));
}

QPoint CVideoWidget::DeviceFromPixels(const QPoint& topLeft, const QSize& normal)
{
    // A widget without a size would mean dividing by zero; the origin is returned instead.
    if (normal.width() <= 0 || normal.height() <= 0)
        return QPoint();
    return QPoint(Rounded(double(topLeft.x()) * kDeviceUnits / normal.width()),
        Rounded(double(topLeft.y()) * kDeviceUnits / normal.height()));
}

int CVideoWidget::StartPreview(CHN_ID channel, void* window)
{
    // A failed start only shows the notice: the areas are still handed over, the window is
    // remembered and the result is 0.
    if (Svc()->AvPlayLive(channel, window, 0) != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Media stream not ready."), std::string(), -1, std::string()));
    Svc()->AvSetOSDAreaRect(window, m_areas);
    m_pHandedWindow = window;
    return 0;
}

void CVideoWidget::StopPreview(void* window)
{
    CVideoParam video;
    Svc()->GetSysConfig(SYS_CFG_VIDEO, &video);
    if (video.nGpuMode == kGpuModeOn)
        Svc()->AvSetGpuDraw(window, 0);
    Svc()->AvStopPlay(window);
    // Forgotten here, so the destructor does not stop the same window a second time.
    if (window == m_pHandedWindow)
        m_pHandedWindow = nullptr;
}

void CVideoWidget::PlaceArea(int index, const QPoint& device)
{
    COSDArea& area = m_areas[index];
    const QPoint to = PixelsFromDevice(size(), device);
    // The far edges move first, while left and top still hold the old position. From left 10 and
    // right 60 to x 30, right becomes 80 and the width stays 50; with left set first the shift
    // would be 0.
    area.right += to.x() - area.left;
    area.bottom += to.y() - area.top;
    area.left = to.x();
    area.top = to.y();
}

void CVideoWidget::SetArea(int index, QPoint devicePosition, const QString& text, int enabled)
{
    PlaceArea(index, devicePosition);
    COSDArea& area = m_areas[index];
    area.text = text;
    // The length counts bytes in the local 8-bit encoding, which can be more than the number of
    // characters.
    area.textLen = text.toLocal8Bit().size();
    area.enabled = enabled;
    m_devicePos[index] = devicePosition;
}

void CVideoWidget::MoveArea(int index, QPoint devicePosition)
{
    m_devicePos[index] = devicePosition;
    PlaceArea(index, devicePosition);
}

void CVideoWidget::mousePressEvent(QMouseEvent* event)
{
    m_lastPos = event->pos();
    for (int i = 0; i < kOsdAreaCount; ++i) {
        const COSDArea& area = m_areas[i];
        // Disabled or empty areas cannot be grabbed. The edges belong to the area, and where areas
        // overlap the lowest index wins.
        if (area.enabled && !area.text.isEmpty() && m_lastPos.x() >= area.left && m_lastPos.x() <= area.right
            && m_lastPos.y() >= area.top && m_lastPos.y() <= area.bottom) {
            m_lDragIndex = i;
            break;
        }
    }
}

void CVideoWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The left button must be the only one held; a second button pauses the drag.
    if (event->buttons() != Qt::LeftButton || m_lDragIndex == -1)
        return;
    const QPoint offset = event->pos() - m_lastPos;
    // Moved along with each event, so offset is the step since the last one and not since the
    // press.
    m_lastPos = event->pos();
    setCursor(Qt::SizeAllCursor);
    COSDArea& area = m_areas[m_lDragIndex];
    const QPoint to = DragTarget(QPoint(area.left, area.top), offset, m_normalRect.size());
    area.right += to.x() - area.left;
    area.bottom += to.y() - area.top;
    area.left = to.x();
    area.top = to.y();
    m_devicePos[m_lDragIndex] = DeviceFromPixels(to, m_normalRect.size());
}

void CVideoWidget::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::ArrowCursor);
    if (m_lDragIndex == -1)
        return;
    // The drag is ended before the signal goes out, so the index is kept in a copy. A click on an
    // area without any movement is reported too, with its position unchanged.
    const long long index = m_lDragIndex;
    m_lDragIndex = -1;
    emit sigAreaPosChanged(ulong(index), m_devicePos[index]);
}

void CVideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_bNormal)
        m_FullScreen_slot();
    else
        m_RestoreScreen_slot();
}

void CVideoWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Starting from the device positions each time keeps rounding errors from adding up over many
    // resizes.
    for (int i = 0; i < kOsdAreaCount; ++i)
        PlaceArea(i, m_devicePos[i]);
    m_normalRect = frameGeometry();
}

void CVideoWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pFullScreenAct = new QAction(tr("Full Screen"), this);
    m_pExitFullScreenAct = new QAction(tr("Exit Full Screen"), this);
    m_pMenu = new QMenu(this);
    connect(m_pFullScreenAct, &QAction::triggered, this, &CVideoWidget::m_FullScreen_slot);
    connect(m_pExitFullScreenAct, &QAction::triggered, this, &CVideoWidget::m_RestoreScreen_slot);
    m_pMenu->addAction(m_bNormal ? m_pFullScreenAct : m_pExitFullScreenAct);
    // Blocks until the menu closes; a chosen action's slot has run by then, so the menu and the
    // actions can be deleted.
    m_pMenu->exec(mapToGlobal(event->pos()));
    delete m_pMenu;
    delete m_pFullScreenAct;
    delete m_pExitFullScreenAct;
    m_pMenu = nullptr;
    m_pFullScreenAct = nullptr;
    m_pExitFullScreenAct = nullptr;
}

void CVideoWidget::m_FullScreen_slot()
{
    // The screen that holds the dialog, not the primary one.
    QWidget* holder = parentWidget() ? parentWidget() : this;
    QScreen* screen = holder->screen();
    // Qt hides a widget when its window flags change, so it has to be shown again afterwards. As a
    // window of its own it can leave the dialog and cover the screen.
    setWindowFlags(Qt::Window);
    showFullScreen();
    if (screen)
        setGeometry(screen->geometry());
    showFullScreen();
    m_bNormal = false;
}

void CVideoWidget::m_RestoreScreen_slot()
{
    setWindowFlags(Qt::SubWindow);
    showNormal();
    // This flag decides what the next double click does and which entry the context menu offers.
    m_bNormal = true;
}
