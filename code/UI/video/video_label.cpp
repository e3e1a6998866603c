/*
 * Emits the position in label coordinates, rounded to whole pixels, before QLabel handles the
 * event.
 */
#include "video_label.h"

#include <QMouseEvent>

VideoLabel::VideoLabel(QWidget* parent) : QLabel(parent) { }

VideoLabel::~VideoLabel() = default;

void VideoLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoveSig(event->localPos().toPoint());
    QLabel::mouseMoveEvent(event);
}
