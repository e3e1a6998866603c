#include "custom_slider.h"

#include <QMouseEvent>
#include <QShowEvent>

CustomSlider::CustomSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) { }

CustomSlider::~CustomSlider() = default;

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (width() > 0)
        emit moveToPos(event->pos().x() * 1000 / width());
    QSlider::mouseReleaseEvent(event);
}

void CustomSlider::showEvent(QShowEvent* event)
{
    QSlider::showEvent(event);
    emit setCtrlPanel();
}
