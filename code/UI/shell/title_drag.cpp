/*
 * Moves a window by the pointer's travel: Press stores the global position, Move applies the
 * difference and stores the new one, Release stops it.
 */
#include "title_drag.h"

#include <QMouseEvent>
#include <QWidget>

void TitleDrag::Press(const QMouseEvent* event)
{
    m_lastPos = event->globalPos();
    m_pressed = true;
}

void TitleDrag::Move(const QMouseEvent* event, QWidget* window, bool fixed)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_pressed || fixed)
        return;
    window->move(window->pos() + event->globalPos() - m_lastPos);
    // Without this the next move would add the same travel again.
    m_lastPos = event->globalPos();
}

void TitleDrag::Release()
{
    m_pressed = false;
}

void TitleDrag::KeepOnArea(QWidget* window, const QRect& area)
{
    if (window->geometry() == area)
        return;
    window->showMaximized();
    window->setGeometry(area);
}
