#pragma once
// Small helpers of the timeline tests: the local zone, local times, mouse events sent
// straight to a widget, and a grabbed widget as an image.

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <ctime>

namespace TimelineFixture {

inline void SetZone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

inline int LocalSecs(const QDate& date, int h, int m = 0, int s = 0)
{
    return static_cast<int>(QDateTime(date, QTime(h, m, s)).toSecsSinceEpoch());
}

inline void SendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace TimelineFixture
