/*
 * Turns a mouse release into a position request, moveToPos, and announces each showing of the
 * slider with setCtrlPanel.
 */
#include "custom_slider.h"

#include <QMouseEvent>
#include <QShowEvent>
#include <cmath>

CustomSlider::CustomSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) { }

CustomSlider::~CustomSlider() = default;

int CustomSlider::ReleasePosition(double x, int width)
{
    if (width <= 0)
        return 0;
    const double rounded = std::round(x);
    // Released at x 50.4 on a width of 200: 50 / 200 * 1000 gives 250.
    return static_cast<int>(rounded / width * 1000);
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // A slider without width has no position to ask for.
    if (width() > 0)
        emit moveToPos(ReleasePosition(event->localPos().x(), width()));
    QSlider::mouseReleaseEvent(event);
}

void CustomSlider::showEvent(QShowEvent* event)
{
    QSlider::showEvent(event);
    emit setCtrlPanel();
}
