/*
 * Turns each mouse release into Clicked(), whichever button it was, and swaps the label's own
 * style sheet on enter and leave to draw or drop the border.
 */
#include "clicked_label.h"

ClickedLabel::ClickedLabel(QWidget* parent) : QLabel(parent)
{
}

void ClickedLabel::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    emit Clicked();
}

void ClickedLabel::enterEvent(QEvent* event)
{
    Q_UNUSED(event);
    setStyleSheet(QStringLiteral("border-width: 2px;border-style: solid;border-color: #b0b0b0;"));
}

void ClickedLabel::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    setStyleSheet(QStringLiteral("border-width: 0px;"));
}
