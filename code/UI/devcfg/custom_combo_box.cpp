#include "custom_combo_box.h"

#include <QWheelEvent>

CustomComboBox::CustomComboBox(QWidget* parent) : QComboBox(parent) {}

void CustomComboBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    QComboBox::mousePressEvent(event);
}

void CustomComboBox::wheelEvent(QWheelEvent* event)
{
    // Taken and dropped: the table beneath must not scroll either.
    event->accept();
}
