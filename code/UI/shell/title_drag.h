#pragma once
// Moving a frameless top-level window by its title bar, and keeping a maximised one on
// its screen's available area.

#include <QPoint>
#include <QRect>

class QMouseEvent;
class QWidget;

class TitleDrag
{
public:
    void Press(const QMouseEvent* event);
    // Moves window by the pointer's travel since the press or the last move, while the
    // left button is held and the window is not fixed (maximised).
    void Move(const QMouseEvent* event, QWidget* window, bool fixed);
    void Release();

    // Puts a maximised window back on area when its geometry left it.
    static void KeepOnArea(QWidget* window, const QRect& area);

private:
    QPoint m_lastPos;
    bool m_pressed = false;
};
