#include "media_surface.h"

#include <QDateTime>
#include <QEvent>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "media_player.h"
#include "media_work_gate.h"
#include "sim_osd_areas.h"

namespace {

// Surfaces of the GUI thread, polled on one timer while any exists.
std::vector<MediaSurface*>& Surfaces()
{
    static std::vector<MediaSurface*> surfaces;
    return surfaces;
}

// Made once and kept (stopped while no surface exists).
QTimer* PollTimer()
{
    static QTimer* timer = [] {
        auto* t = new QTimer;
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(MediaSurface::kPollMs);
        QObject::connect(t, &QTimer::timeout, &MediaSurface::PollAll);
        return t;
    }();
    return timer;
}

}  // namespace

void MediaSurface::PollAll()
{
    MediaWorkGate::Players().Beat();
    // Taking a picture only schedules a repaint: the list stays as it is.
    for (MediaSurface* s : Surfaces()) {
        if (s->m_box->ready)
            s->TakeFrame();
    }
}

MediaSurface::MediaSurface(QWidget* pane, std::shared_ptr<MediaFrameBox> box)
    : QWidget(pane), m_box(std::move(box))
{
    setObjectName(QStringLiteral("mediaSurface"));
    m_clock.setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(pane->rect());
    pane->installEventFilter(this);
    UpdateTarget();
    show();
    lower();
    Surfaces().push_back(this);
    if (Surfaces().size() == 1)
        PollTimer()->start();
}

MediaSurface::~MediaSurface()
{
    auto& all = Surfaces();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (all.empty()) {
        PollTimer()->stop();
        MediaWorkGate::Players().Unbeat();
    }
    m_box->targetWidth = 0;
    m_box->targetHeight = 0;
    if (onGone)
        onGone();
}

bool MediaSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void MediaSurface::UpdateTarget()
{
    const qreal dpr = devicePixelRatioF();
    // Exactly the surface's size: a picture of another size is scaled again at every paint.
    m_box->targetWidth = qMax(0, int(width() * dpr));
    m_box->targetHeight = qMax(0, int(height() * dpr));
}

void MediaSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateTarget();
}

void MediaSurface::AnnounceIfPending()
{
    if (!m_announce)
        return;
    m_announce = false;
    if (onShown)
        onShown();
}

void MediaSurface::TakeFrame()
{
    qint64 timeMs = 0;
    if (!m_box->Exchange(m_image, timeMs))
        return;
    if (m_idle) {
        m_idle = false;
        show();
    }
    m_image.setDevicePixelRatio(devicePixelRatioF());
    m_timeMs = timeMs;
    m_fresh = true;
    update();
}

void MediaSurface::ShowIdle()
{
    // A picture still waiting is the last one: taken and dropped.
    qint64 timeMs = 0;
    m_box->Exchange(m_image, timeMs);
    m_image = QImage();
    m_idle = true;
    hide();
}

void MediaSurface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (m_image.isNull()) {
        p.fillRect(event->rect(), Qt::black);
        DrawOsdAreas(p);
        return;
    }
    const QSize shown = m_image.size() / m_image.devicePixelRatio();
    m_box->TryZoom(m_zoom);
    const QRectF zoom = m_zoom;
    if (!zoom.isEmpty()) {
        // Digital zoom: the chosen part of the picture over the whole window.
        const QRectF source(zoom.x() * m_image.width(), zoom.y() * m_image.height(), zoom.width() * m_image.width(),
            zoom.height() * m_image.height());
        p.drawImage(QRectF(rect()), m_image, source);
    } else if (shown == size()) {
        p.drawImage(0, 0, m_image);
    } else if (!m_box->keepAspect
        && m_image.size()
            == QSize(MediaFrameBox::PictureSide(m_box->targetWidth), MediaFrameBox::PictureSide(m_box->targetHeight))) {
        // Scaled for this size with an odd side made even: the extra pixel is left out.
        p.drawImage(0, 0, m_image);
    } else if (m_box->keepAspect) {
        // Scale mode: the picture centred at its own shape, black bars around it.
        QRect target(QPoint(0, 0), shown.scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        p.fillRect(rect(), Qt::black);
        p.drawImage(target, m_image);
    } else {
        p.drawImage(rect(), m_image);
    }
    // The clock, as a recorder draws it: laid out once a second, not at every picture.
    if (height() >= 60) {
        QFont f = font();
        f.setPixelSize(qBound(10, height() / 18, 28));
        p.setFont(f);
        const qint64 second = m_timeMs / 1000;
        if (second != m_clockSecond || f.pixelSize() != m_clockPixels) {
            m_clockSecond = second;
            m_clockPixels = f.pixelSize();
            m_clock.setText(QDateTime::fromMSecsSinceEpoch(m_timeMs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            m_clock.prepare(QTransform(), f);
        }
        const QRect r(8, 6, width() - 16, f.pixelSize() + 6);
        // Cut at the right like the area it is given where the surface is narrow.
        const bool cut = m_clock.size().width() + 1 > r.width();
        if (cut) {
            p.save();
            p.setClipRect(r.adjusted(0, 0, 1, 1));
        }
        p.setPen(Qt::black);
        p.drawStaticText(r.topLeft() + QPoint(1, 1), m_clock);
        p.setPen(Qt::white);
        p.drawStaticText(r.topLeft(), m_clock);
        if (cut)
            p.restore();
    }
    if (overlay)
        overlay(p, rect());
    DrawOsdAreas(p);
    if (m_fresh) {
        m_fresh = false;
        ++m_painted;
        ++m_box->shown;
        if (m_announce) {
            m_announce = false;
            if (onShown)
                onShown();
        }
    }
}

void MediaSurface::DrawOsdAreas(QPainter& painter)
{
    // The window's own display areas, when it handed the library any.
    if (QWidget* pane = parentWidget())
        SimDrawOsdAreas(reinterpret_cast<void*>(pane->internalWinId()), painter);
}
