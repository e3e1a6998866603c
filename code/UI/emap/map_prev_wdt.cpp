/*
 * Draws the map thumbnail with a marker rectangle over it and turns mouse drags into scroll
 * requests. SetPicSize only stores the thumbnail size, and drawRectSlot stores the rectangle and
 * repaints. A drag moves the same rectangle, keeps it on the thumbnail and reports it through
 * moveMapSig.
 */
#include "map_prev_wdt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOption>
#include <algorithm>

#include "svc_common_util.h"
#include "ui_map_prev_wdt.h"

namespace {

const double kAreaWidth = 280;
const double kAreaHeight = 210;

} // namespace

MapPrevWdt::MapPrevWdt(QWidget* parent) : QWidget(parent), ui(new Ui::MapPrevWdt)
{
    ui->setupUi(this);
    setAutoFillBackground(true);
}

MapPrevWdt::~MapPrevWdt()
{
    delete ui;
}

void MapPrevWdt::SetPicSize(double width, double height)
{
    m_picWidth = width;
    m_picHeight = height;
}

void MapPrevWdt::drawRectSlot(double x, double y, double width, double height)
{
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    update();
}

void MapPrevWdt::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass has to draw PE_Widget itself for a style sheet background to appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    const QPixmap thumb(QString::fromStdString(CCommonUtil::GetPicTempDir()) + QStringLiteral("/temp.jpg"));
    // Without a readable thumbnail the rectangle is still drawn.
    if (!thumb.isNull())
        painter.drawPixmap((width() - thumb.width()) / 2, (height() - thumb.height()) / 2, thumb);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0xc0, 0xc0, 0xc0));
    painter.setBrush(Qt::NoBrush);
    const QPolygonF outline({QPointF(m_x, m_y), QPointF(m_x + m_width, m_y), QPointF(m_x + m_width, m_y + m_height),
        QPointF(m_x, m_y + m_height)});
    painter.drawPolygon(outline);
    // The fill stops at the picture's right and bottom edges.
    const double x0 = (kAreaWidth - m_picWidth) * 0.5;
    const double y0 = (kAreaHeight - m_picHeight) * 0.5;
    // With a 280 wide picture x0 is 0, so a rectangle at x 200 that is 100 wide is filled for only
    // 80.
    const QRectF fill(m_x, m_y, std::min(m_width, x0 + m_picWidth - m_x), std::min(m_height, y0 + m_picHeight - m_y));
    painter.fillRect(fill, QBrush(QColor(0xf7, 0xff, 0x57), Qt::Dense4Pattern));
}

void MapPrevWdt::mousePressEvent(QMouseEvent* event)
{
    m_lastPos = event->localPos().toPoint();
}

void MapPrevWdt::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->localPos().toPoint();
    m_x += pos.x() - m_lastPos.x();
    m_y += pos.y() - m_lastPos.y();
    const double x0 = (kAreaWidth - m_picWidth) * 0.5;
    const double y0 = (kAreaHeight - m_picHeight) * 0.5;
    // Example: a picture 140 high has y0 = 35 and ends at 175. A rectangle 50 high dragged to y
    // 140 would end at 190, so it is set back to 125, and the signal reports 125 - 35 = 90.
    if (m_x < x0)
        m_x = x0;
    else if (m_x + m_width > x0 + m_picWidth)
        m_x = x0 + m_picWidth - m_width;
    if (m_y < y0)
        m_y = y0;
    else if (m_y + m_height > y0 + m_picHeight)
        m_y = y0 + m_picHeight - m_height;
    update();
    emit moveMapSig(m_x - x0, m_y - y0, m_width, m_height);
    QWidget::mouseMoveEvent(event);
    m_lastPos = pos;
}
