/*
 * Steps through snapshot lists kept per channel and draws the current picture with zoom and pan.
 * TakeChannel copies one channel's list into m_current, LoadCurrent reads the file at m_index into
 * m_loaded, and FitToViewer derives m_display, the scaled pixmap that paintEvent draws at the
 * offset. Wheel and drag events change zoom and offset through the static helpers, then ask for a
 * repaint. m_channel is an iterator into m_pictures, so it has to be set again whenever that map
 * is replaced or cleared.
 */
#include "show_picture_widget.h"

#include <QColor>
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStringLiteral>
#include <QWheelEvent>

#include "ui_show_picture_widget.h"

namespace {
const double kMinZoom = 1.0;
const double kMaxZoom = 5.0;
const double kZoomStep = 0.5;
const QColor kBackground(0x0f, 0x17, 0x21);
} // namespace

CShowPictureWidget::CShowPictureWidget(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::CShowPictureWidget)
{
    ui->setupUi(this);
    // The end iterator stands for "no channel"; CurrentChannel compares against it, so it must be
    // set before any picture arrives.
    m_channel = m_pictures.end();
    setAutoFillBackground(true);
    setMouseTracking(true);
    // Renaming has to come after setupUi, which connects the on_btnPrev_clicked and
    // on_btnNext_clicked slots by the buttons' original object names. The connections survive the
    // new names.
    ui->btnPrev->setObjectName(QStringLiteral("btnPrevPicture"));
    ui->btnNext->setObjectName(QStringLiteral("btnNextPicture"));
}

CShowPictureWidget::~CShowPictureWidget()
{
    delete ui;
}

CHN_ID CShowPictureWidget::CurrentChannel() const
{
    return m_channel == m_pictures.end() ? CHN_ID(-1) : m_channel->first;
}

double CShowPictureWidget::NextZoom(double zoom, int wheelDelta)
{
    if (wheelDelta > 0) {
        zoom += kZoomStep;
        // Snaps to the limit once less than a step remains: 4.0 goes to 4.5, and 4.5 goes to 5.0,
        // where further steps stay. Zooming out mirrors this at 1.0.
        if (zoom > kMaxZoom - kZoomStep)
            zoom = kMaxZoom;
    } else {
        zoom -= kZoomStep;
        if (zoom < kMinZoom + kZoomStep)
            zoom = kMinZoom;
    }
    return zoom;
}

QPoint CShowPictureWidget::ZoomOffset(const QPoint& offset, const QPoint& cursor, double oldZoom, double newZoom)
{
    // The distance from the picture's corner to the cursor grows with the zoom. With offset 0,
    // cursor 100 and zoom 1.0 to 2.0, the point moves to 200, so the offset becomes -100 to bring
    // it back under the cursor.
    const double ratio = newZoom / oldZoom;
    const int x = cursor.x() - int((cursor.x() - offset.x()) * ratio);
    const int y = cursor.y() - int((cursor.y() - offset.y()) * ratio);
    return QPoint(x, y);
}

QPoint CShowPictureWidget::KeepInside(const QPoint& offset, const QSize& viewer, const QSize& picture)
{
    // The offset may not be positive, or a gap would open at the left or top. The checks below do
    // the same for the far edges: an 800 wide picture in a 400 wide viewer keeps x between -400
    // and 0.
    int x = qMin(offset.x(), 0);
    int y = qMin(offset.y(), 0);
    if (x + picture.width() < viewer.width())
        x = viewer.width() - picture.width();
    if (y + picture.height() < viewer.height())
        y = viewer.height() - picture.height();
    return QPoint(x, y);
}

void CShowPictureWidget::SetPictures(std::map<CHN_ID, SNAP_LIST>& pictures)
{
    // ClearPictures passes the member map itself, already emptied, and needs no copy.
    if (&pictures != &m_pictures)
        m_pictures = pictures;
    // Channels without pictures are passed over: there is nothing to show there.
    auto first = m_pictures.begin();
    while (first != m_pictures.end() && first->second.empty())
        ++first;
    if (first != m_pictures.end()) {
        TakeChannel(first);
        ShowPicture(0);
        return;
    }
    // With nothing to show, all picture state is reset and picture_changed is not emitted.
    m_channel = m_pictures.end();
    m_current.clear();
    m_index = -1;
    m_loaded = QPixmap();
    FitToViewer();
    update();
}

void CShowPictureWidget::ClearPictures()
{
    m_pictures.clear();
    SetPictures(m_pictures);
}

void CShowPictureWidget::TakeChannel(std::map<CHN_ID, SNAP_LIST>::iterator channel)
{
    m_channel = channel;
    m_current.clear();
    for (const CSnapBean& snap : channel->second)
        m_current.append(snap);
}

void CShowPictureWidget::LoadCurrent()
{
    // The library hands paths in the local 8-bit encoding, which is UTF-8 here.
    const std::string& path = m_current.at(m_index).strPath;
    // A file that fails to load leaves a null pixmap, so the viewer shows its background and
    // HasPicture turns false. Callers check m_index against m_current first.
    if (!m_loaded.load(QString::fromUtf8(path.data(), int(path.size()))))
        m_loaded = QPixmap();
    FitToViewer();
    update();
}

void CShowPictureWidget::ShowPicture(int index)
{
    if (index < 0 || index >= m_current.size())
        return;
    m_offsetX = 0;
    m_offsetY = 0;
    m_zoom = kMinZoom;
    m_index = index;
    LoadCurrent();
    emit picture_changed(CurrentChannel(), index);
}

void CShowPictureWidget::PicturePreview(CHN_ID channel, int index)
{
    const auto it = m_pictures.find(channel);
    if (it != m_pictures.end())
        TakeChannel(it);
    if (index < 0 || index >= m_current.size())
        return;
    m_index = index;
    LoadCurrent();
}

void CShowPictureWidget::on_btnPrev_clicked()
{
    if (m_current.isEmpty())
        return;
    int index = m_index - 1;
    if (m_index <= 0) {
        auto it = m_channel;
        // Walks back through the channels, wrapping from the first to the last and skipping empty
        // ones. With 2, 0 and 3 pictures, stepping back from the third channel's first picture
        // lands on index 1 of the first channel. Stopping at m_channel ends the loop when no other
        // channel has pictures.
        do {
            if (it == m_pictures.begin())
                it = m_pictures.end();
            --it;
        } while (it->second.empty() && it != m_channel);
        TakeChannel(it);
        index = m_current.size() - 1;
    }
    ShowPicture(index);
}

void CShowPictureWidget::on_btnNext_clicked()
{
    if (m_current.isEmpty())
        return;
    int index = m_index + 1;
    if (index >= m_current.size()) {
        auto it = m_channel;
        // The same walk forwards: past the last channel it wraps to the first, and a lone channel
        // restarts at its own first picture.
        do {
            ++it;
            if (it == m_pictures.end())
                it = m_pictures.begin();
        } while (it->second.empty() && it != m_channel);
        TakeChannel(it);
        index = 0;
    }
    ShowPicture(index);
}

void CShowPictureWidget::FitToViewer()
{
    m_zoom = kMinZoom;
    m_offsetX = 0;
    m_offsetY = 0;
    if (m_loaded.isNull())
        m_display = QPixmap();
    else
        m_display = m_loaded.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void CShowPictureWidget::mousePressEvent(QMouseEvent* event)
{
    m_lastPos = event->pos();
    QWidget::mousePressEvent(event);
}

void CShowPictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::mouseReleaseEvent(event);
}

void CShowPictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouse_move();
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        const QPoint pos = event->pos();
        const QPoint moved = QPoint(m_offsetX, m_offsetY) + pos - m_lastPos;
        // Moved on even when the pan is held at an edge, so dragging back responds at once.
        m_lastPos = pos;
        const QPoint kept = KeepInside(moved, size(), m_display.size());
        m_offsetX = kept.x();
        m_offsetY = kept.y();
        update();
    } else {
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseMoveEvent(event);
}

void CShowPictureWidget::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const double old = m_zoom;
    m_zoom = NextZoom(m_zoom, delta);
    const QPoint offset = ZoomOffset(QPoint(m_offsetX, m_offsetY), event->position().toPoint(), old, m_zoom);
    // Scales from the loaded picture, not from m_display, so repeated zooming doesn't add up
    // scaling losses.
    if (!m_loaded.isNull())
        m_display = m_loaded.scaled(int(width() * m_zoom), int(height() * m_zoom), Qt::IgnoreAspectRatio,
            Qt::FastTransformation);
    const QPoint kept = KeepInside(offset, size(), m_display.size());
    m_offsetX = kept.x();
    m_offsetY = kept.y();
    update();
    QWidget::wheelEvent(event);
}

void CShowPictureWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (!m_display.isNull())
        painter.drawPixmap(m_offsetX, m_offsetY, m_display);
    painter.end();
    QWidget::paintEvent(event);
}

void CShowPictureWidget::resizeEvent(QResizeEvent* event)
{
    // m_display is sized from the widget, so it must be rebuilt here; zoom and pan start over as
    // well.
    FitToViewer();
    QWidget::resizeEvent(event);
}
