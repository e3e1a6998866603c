/*
 * Fetches YUV planes on a timer tick, converts them to RGB by table lookup and paints them with
 * zoom, pan and overlays. updateVideo fills m_frame, ConvertFrame writes m_rgb and the frame size,
 * and the next paintEvent turns that buffer into m_picture. Mouse and wheel handlers change zoom,
 * pan and selection, while paintEvent derives the offsets and m_view that those handlers and the
 * motion grid read back. Frames flow only between StartVideo and StopVideo; the latter frees the
 * buffer, and the next conversion allocates it again.
 */
#include "video_play_widget.h"

#include <QMouseEvent>
#include <QReadLocker>
#include <QTimer>
#include <QWheelEvent>
#include <cstring>

#include "log_util.h"
#include "svc_manager.h"

namespace {

// Sized for the largest accepted frame, 4096 x 3072 x 3 = 37,748,736 bytes, so a change of frame
// size needs no new allocation.
const size_t kRgbBytes = size_t(VideoPlayWidget::kMaxWidth) * VideoPlayWidget::kMaxHeight * 3;
const double kMaxZoom = 20.0;
const double kZoomWheelStep = 0.07;

// BT.601 limited range, 16 fractional bits; shared by every widget.
int g_crToR[256];
int g_cbToB[256];
// Both green tables hold the amount to subtract; ConvertFrame adds them up and takes the sum from
// the luma.
int g_cbToG[256];
int g_crToG[256];
int g_luma[256];
// 384 zeros, 0..255, 384 times 255; indexed by 384 + (sum >> 16).
uchar g_clamp[1024];

// The shifted sum must stay within -384..639. The blue sums reach furthest, from -277 to 534, so
// the index runs from 107 to 918 and needs no range check.
inline uchar Clamp(int sum)
{
    return g_clamp[384 + (sum >> 16)];
}

} // namespace

void VideoPlayWidget::BuildTables()
{
    // Chroma is centred on 128 and black lies at luma 16. Luma 16 gives 0, luma 235 gives 76309 *
    // 219 >> 16 = 254, and luma 236 gives 256, which the clamp table cuts to 255.
    for (int i = 0; i < 256; ++i) {
        g_crToR[i] = 104597 * (i - 128);
        g_cbToB[i] = 132201 * (i - 128);
        g_cbToG[i] = 25675 * (i - 128);
        g_crToG[i] = 53279 * (i - 128);
        g_luma[i] = 76309 * (i - 16);
    }
    for (int i = 0; i < 1024; ++i)
        g_clamp[i] = uchar(qBound(0, i - 384, 255));
}

VideoPlayWidget::VideoPlayWidget(QWidget* parent) : QWidget(parent)
{
    BuildTables();
    m_picture = QPixmap(1, 1);
    m_picture.fill(Qt::black);
    m_view = QRectF(rect());
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &VideoPlayWidget::updateVideo);
    setMouseTracking(true);
}

VideoPlayWidget::~VideoPlayWidget()
{
    m_timer->stop();
    delete[] m_rgb;
}

void VideoPlayWidget::StartVideo()
{
    if (!m_stopped)
        return;
    m_stopped = 0;
    m_zoomed = false;
    m_panX = 0;
    m_panY = 0;
    if (!m_timer->isActive())
        m_timer->start(kRefreshMs);
}

void VideoPlayWidget::StopVideo()
{
    if (m_stopped)
        return;
    m_stopped = 1;
    m_picture.fill(Qt::black);
    m_timer->stop();
    delete[] m_rgb;
    m_rgb = nullptr;
    // With the buffer gone, a flag left at 1 would announce a frame that no longer exists;
    // paintEvent tests both before it reads m_rgb.
    m_frameReady = 0;
    Repaint();
}

void VideoPlayWidget::Repaint()
{
    // Counts requests, not paints: Qt may merge several update() calls into one paintEvent.
    ++m_repaints;
    update();
}

void VideoPlayWidget::SetMotionGrid(bool on)
{
    m_motionGrid = on ? 1 : 0;
    if (on)
        BuildCells();
}

void VideoPlayWidget::SetMotionCells(const int cells[kRows][kCols])
{
    // The parameter is really a pointer to rows, so the size has to come from the member array: 18
    // x 22 = 396 ints.
    std::memcpy(m_cellFlags, cells, sizeof(m_cellFlags));
}

void VideoPlayWidget::SetFrame(const CVideoData& frame)
{
    m_frame = frame;
}

QImage VideoPlayWidget::GetFrameImage() const
{
    if (!m_rgb || m_frameWidth <= 0 || m_frameHeight <= 0)
        return QImage();
    // The rows are packed, so the stride is given explicitly: QImage would otherwise assume rows
    // padded to four bytes, 8 instead of 6 for a width of 2. copy() detaches the image from m_rgb,
    // which the next conversion overwrites and StopVideo deletes.
    return QImage(m_rgb, m_frameWidth, m_frameHeight, m_frameWidth * 3, QImage::Format_RGB888).copy();
}

bool VideoPlayWidget::ConvertFrame()
{
    const int w = m_frame.nWidth;
    const int h = m_frame.nHeight;
    // The conversion works on two-by-two blocks within the fixed buffer.
    if (w <= 0 || h <= 0 || w % 2 || h % 2 || w > kMaxWidth || h > kMaxHeight
        || size_t(w) * size_t(h) * 3 > kRgbBytes) {
        UI_LOG(3, QString("Frame of %1 x %2 skipped").arg(w).arg(h));
        return false;
    }
    // Planes are read without line padding. A 1920 x 1080 frame needs 2,073,600 luma bytes and
    // 518,400 bytes in each chroma plane; longer planes are accepted.
    const size_t lumaSize = size_t(w) * size_t(h);
    const size_t chromaSize = lumaSize / 4;
    if (m_frame.baY.size() < lumaSize || m_frame.baU.size() < chromaSize || m_frame.baV.size() < chromaSize) {
        UI_LOG(3, QString("Frame of %1 x %2 with short planes skipped").arg(w).arg(h));
        return false;
    }
    if (!m_rgb)
        m_rgb = new uchar[kRgbBytes];
    // Set only after all checks have passed, so that a rejected frame leaves the size matching
    // what m_rgb still holds.
    m_frameWidth = w;
    m_frameHeight = h;
    QReadLocker lock(&m_frameLock);
    const auto* py = reinterpret_cast<const uchar*>(m_frame.baY.data());
    const auto* pu = reinterpret_cast<const uchar*>(m_frame.baU.data());
    const auto* pv = reinterpret_cast<const uchar*>(m_frame.baV.data());
    const int cw = w / 2;
    const size_t stride = size_t(w) * 3;
    for (int row = 0; row < h; row += 2) {
        const uchar* y0 = py + size_t(row) * w;
        const uchar* y1 = y0 + w;
        const uchar* u = pu + size_t(row / 2) * cw;
        const uchar* v = pv + size_t(row / 2) * cw;
        uchar* out0 = m_rgb + size_t(row) * stride;
        uchar* out1 = out0 + stride;
        for (int col = 0; col < w; col += 2) {
            // One chroma pair serves the four pixels of a block, so its three contributions are
            // computed once and combined with four luma values.
            const int cu = u[col / 2];
            const int cv = v[col / 2];
            const int r = g_crToR[cv];
            const int g = g_cbToG[cu] + g_crToG[cv];
            const int b = g_cbToB[cu];
            const int lum[4] = {g_luma[y0[col]], g_luma[y0[col + 1]], g_luma[y1[col]], g_luma[y1[col + 1]]};
            uchar* px[4] = {out0 + col * 3, out0 + col * 3 + 3, out1 + col * 3, out1 + col * 3 + 3};
            for (int k = 0; k < 4; ++k) {
                px[k][0] = Clamp(lum[k] + r);
                px[k][1] = Clamp(lum[k] - g);
                px[k][2] = Clamp(lum[k] + b);
            }
        }
    }
    return true;
}

void VideoPlayWidget::updateVideo()
{
    if (m_stopped) {
        m_frameReady = 0;
        m_picture.fill(Qt::black);
        return;
    }
    CServiceManager::GetInstance()->AvGetVideoData(reinterpret_cast<N_HWND>(winId()), m_frame);
    m_frameReady = 0;
    if (m_frame.nNewFrame != 0) {
        if (ConvertFrame()) {
            m_frameReady = 1;
            Repaint();
        }
        // Cleared even when the conversion failed, so a rejected frame is not tried again unless
        // the library marks a new one.
        m_frame.nNewFrame = 0;
        return;
    }
    // Dragging the rubber band requests no repaint itself; these ticks let it follow the pointer
    // while no new frame arrives.
    if (m_digitalZoom)
        Repaint();
}

void VideoPlayWidget::OnSetDigitalZoom(bool on)
{
    m_digitalZoom = on ? 1 : 0;
    if (!on) {
        m_zoom = 1.0;
        m_zoomed = false;
        m_panX = 0;
        m_panY = 0;
        Repaint();
    }
}

void VideoPlayWidget::OnSet3DZoom(bool on)
{
    m_3DZoom = on ? 1 : 0;
}

void VideoPlayWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_frameReady && m_rgb) {
        m_picture = QPixmap::fromImage(
            QImage(m_rgb, m_frameWidth, m_frameHeight, m_frameWidth * 3, QImage::Format_RGB888));
        m_frameReady = 0;
    }
    double areaW = m_view.width();
    double areaH = m_view.height();
    if (m_displayMode == 0) {
        m_offsetX = 0;
        m_offsetY = 0;
        areaW = width();
        areaH = height();
    } else if (m_displayMode == 1 && m_frameWidth > 0 && m_frameHeight > 0) {
        // In a widget wider than tall the height decides: 1600 x 600 with a 1920 x 1080 frame
        // gives an area 1066.7 wide and an x offset of 266.7.
        if (width() > height()) {
            areaH = height();
            areaW = double(height()) * m_frameWidth / m_frameHeight;
            m_offsetX = (width() - areaW) / 2;
            m_offsetY = 0;
        } else {
            areaW = width();
            areaH = double(width()) * m_frameHeight / m_frameWidth;
            m_offsetX = 0;
            m_offsetY = (height() - areaH) / 2;
        }
    }
    // The origin is the pan and the size is the area before zooming; ClampPan and BuildCells rely
    // on that size.
    m_view = QRectF(m_panX, m_panY, areaW, areaH);

    m_painter.begin(this);
    m_painter.fillRect(rect(), Qt::black);
    const QSize scaledSize(qRound(areaW * m_zoom), qRound(areaH * m_zoom));
    if (!m_picture.isNull() && !scaledSize.isEmpty()) {
        const QPixmap scaled = m_picture.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Pan counts pixels of the enlarged picture, so the source rectangle is an area-sized
        // window cut out of it at the pan position.
        m_painter.drawPixmap(QPointF(m_offsetX, m_offsetY), scaled, QRectF(m_panX, m_panY, areaW, areaH));
    }
    m_painter.setBrush(Qt::NoBrush);
    if ((m_digitalZoom && !m_zoomed) || m_motionGrid) {
        m_painter.setPen(m_selectionPen);
        m_painter.drawRect(m_selection);
    } else if (m_3DZoom) {
        m_painter.setPen(m_markPen);
        m_painter.drawRect(m_selection);
    }
    if (m_motionGrid) {
        m_painter.setPen(m_markPen);
        for (int i = 0; i < kRows; ++i)
            for (int n = 0; n < kCols; ++n)
                if (m_cellFlags[i][n] == 1)
                    m_painter.drawRect(m_cells[i][n]);
    }
    m_painter.end();
}

QPointF VideoPlayWidget::ClampToWidget(const QPointF& p) const
{
    // During a drag Qt keeps sending positions from outside the widget, which may be negative or
    // beyond its size.
    return QPointF(qBound(0.0, p.x(), double(width())), qBound(0.0, p.y(), double(height())));
}

void VideoPlayWidget::ClampPan()
{
    // The pan may go as far as the enlarged picture exceeds the area: 800 wide at zoom 2 allows
    // 0..800, and zoom 1 allows only 0.
    const double maxX = qMax(0.0, m_view.width() * m_zoom - m_view.width());
    const double maxY = qMax(0.0, m_view.height() * m_zoom - m_view.height());
    m_panX = qBound(0.0, m_panX, maxX);
    m_panY = qBound(0.0, m_panY, maxY);
}

void VideoPlayWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        const QPointF p(qRound(event->localPos().x()), qRound(event->localPos().y()));
        m_press = p;
        m_last = p;
        m_current = p;
        if (m_digitalZoom && m_zoomed)
            setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(event);
}

void VideoPlayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        m_current = event->localPos();
        if ((m_digitalZoom && !m_zoomed) || m_3DZoom || m_motionGrid) {
            const QPointF a = ClampToWidget(m_press);
            const QPointF b = ClampToWidget(m_current);
            m_selection = QRectF(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qAbs(a.x() - b.x()), qAbs(a.y() - b.y()));
        }
        if (m_digitalZoom && m_zoomed) {
            // The pan runs against the pointer, so the picture follows the hand: 10 pixels to the
            // right lower m_panX by 10.
            m_panX -= m_current.x() - m_last.x();
            m_panY -= m_current.y() - m_last.y();
            ClampPan();
            Repaint();
        }
        m_last = m_current;
    }
    QWidget::mouseMoveEvent(event);
}

void VideoPlayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_current = event->localPos();
    if (m_digitalZoom && !m_zoomed) {
        // A click without a drag leaves an empty selection, which would divide by zero below.
        if (m_selection.width() <= 0 || m_selection.height() <= 0) {
            m_zoom = 1.0;
            return;
        }
        // The smaller ratio keeps the whole band visible. In an 800 x 600 widget without offsets,
        // a 200 x 100 band at (300, 200) gives min(4, 6) = 4 and a pan of (1200, 800).
        m_zoom = qMin(qMin(width() / m_selection.width(), height() / m_selection.height()), kMaxZoom);
        m_panX = (m_selection.x() - m_offsetX) * m_zoom;
        m_panY = (m_selection.y() - m_offsetY) * m_zoom;
        ClampPan();
        m_zoomed = true;
        Repaint();
    }
    if (m_3DZoom)
        emit do3DZoomSignal(m_press.toPoint(), m_current.toPoint());
    m_press = QPointF();
    m_current = QPointF();
    m_selection = QRectF();
    if (m_digitalZoom && m_zoomed)
        setCursor(Qt::OpenHandCursor);
    QWidget::mouseReleaseEvent(event);
}

void VideoPlayWidget::wheelEvent(QWheelEvent* event)
{
    if (m_digitalZoom) {
        const int delta = event->angleDelta().y();
        if (delta < 0 && m_zoom > kMaxZoom) {
            QWidget::wheelEvent(event);
            return;
        }
        const double old = m_zoom;
        m_zoom = qBound(1.0, delta < 0 ? m_zoom + kZoomWheelStep : m_zoom - kZoomWheelStep, kMaxZoom);
        // The picture point under the pointer stays under it.
        const QPointF at = event->position() - QPointF(m_offsetX, m_offsetY);
        // Converts the pointer position to unzoomed picture coordinates and back at the new zoom.
        // With pan 100, pointer 300 and zoom 2 to 2.07, the pan becomes 400 / 2 * 2.07 - 300 =
        // 114.
        m_panX = (m_panX + at.x()) / old * m_zoom - at.x();
        m_panY = (m_panY + at.y()) / old * m_zoom - at.y();
        ClampPan();
        m_zoomed = true;
        Repaint();
    }
    QWidget::wheelEvent(event);
}

void VideoPlayWidget::resizeEvent(QResizeEvent* event)
{
    m_zoom = 1.0;
    m_panX = 0;
    m_panY = 0;
    // Must precede BuildCells, which lays the grid over m_view and would otherwise use the old
    // size.
    if (m_displayMode == 0)
        m_view = QRectF(0, 0, width(), height());
    if (m_motionGrid)
        BuildCells();
    QWidget::resizeEvent(event);
}

void VideoPlayWidget::BuildCells()
{
    const double areaW = m_view.width();
    const double areaH = m_view.height();
    const int vx = int(m_view.x());
    const int vy = int(m_view.y());
    const int cw = qRound(areaW / kCols);
    const int ch = qRound(areaH / kRows);
    for (int i = 0; i < kRows; ++i) {
        for (int n = 0; n < kCols; ++n) {
            // The last column and row absorb the rounding: 800 / 22 rounds to 36, so the last
            // column runs from 756 to 799. QRect's corners are inclusive, so inner neighbours
            // share their border line.
            const int right = n == kCols - 1 ? vx + int(areaW) - 1 : vx + (n + 1) * cw;
            const int bottom = i == kRows - 1 ? vy + int(areaH) - 1 : vy + (i + 1) * ch;
            m_cells[i][n] = QRect(QPoint(vx + n * cw, vy + i * ch), QPoint(right, bottom));
        }
    }
}
