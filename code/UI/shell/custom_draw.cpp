/*
 * Paints a frame whose top line runs through the middle of an icon chosen by type; an unknown type
 * leaves the frame alone.
 */
#include "custom_draw.h"

#include <QPainter>

#include "color_table.h"

CustomDraw::CustomDraw(QWidget* parent) : QWidget(parent) {}

QString CustomDraw::GetIconPath() const
{
    switch (m_type) {
    case IconQQ:
        return QStringLiteral(":/pic/service/custom_qq.png");
    case IconWeChat:
        return QStringLiteral(":/pic/service/custom_wechat.png");
    case IconHotLine:
        return QStringLiteral(":/pic/service/custom_hotline.png");
    case IconSupport:
        return QStringLiteral(":/pic/service/custom_support.png");
    default:
        return QString();
    }
}

void CustomDraw::paintEvent(QPaintEvent*)
{
    const QString path = GetIconPath();
    const QPixmap icon = path.isEmpty() ? QPixmap() : QPixmap(path);
    QPainter painter(this);
    painter.setPen(UI_COLOR_TABLE[73]);
    const int w = width() - 1;
    const int h = height() - 1;
    // A panel of 200 by 100 with a 40 by 40 icon has its top line at y 20, its right edge at x 199
    // and the icon from x 79. Without an icon the height is 0 and the line lies on the top edge.
    const int top = icon.height() / 2;
    painter.drawLine(0, top, w, top);
    painter.drawLine(w, top, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, top);
    painter.drawPixmap(w / 2 - icon.width() / 2, 0, icon);
}
