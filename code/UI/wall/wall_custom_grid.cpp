/*
 * Draws four white one-pixel lines at the edges of the recorded rectangle, then runs the plain
 * widget paint handler.
 */
#include "wall_custom_grid.h"

#include <QPainter>

WallCustomGrid::WallCustomGrid(QWidget* parent) : QFrame(parent) { }

void WallCustomGrid::paintEvent(QPaintEvent* event)
{
    // QRect counts right and bottom inclusively: left 0 and width 100 give x2 = 99, the last pixel
    // column inside.
    m_outline = geometry();
    const int x1 = m_outline.left();
    const int y1 = m_outline.top();
    const int x2 = m_outline.right();
    const int y2 = m_outline.bottom();
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
        painter.drawLine(x1, y1, x2, y1);
        painter.drawLine(x1, y2, x2, y2);
        painter.drawLine(x1, y1, x1, y2);
        painter.drawLine(x2, y1, x2, y2);
    }
    // The plain widget handler: the frame's own drawing stays out.
    QWidget::paintEvent(event);
}
