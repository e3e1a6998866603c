/*
 * Computes positions that keep a window on one screen. Move gets the screen from Area and clamps
 * with Inside; KeepInside sends the present position the same way.
 */
#include "screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenPlace {

QRect Area(const QWidget* from)
{
    QScreen* screen = nullptr;
    if (from) {
        const QWidget* window = from->window();
        // For a window across two screens its centre decides.
        screen = QGuiApplication::screenAt(window->frameGeometry().center());
        if (!screen)
            screen = window->screen();
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint Inside(const QPoint& wanted, const QSize& size, const QRect& area)
{
    if (!area.isValid())
        return wanted;
    // right() is left + width - 1, hence the + 1: in an area from 0 to 1919, a 400 wide window
    // wanted at 1800 goes to 1520. The outer qMax wins when the window is too wide.
    const int x = qMax(area.left(), qMin(wanted.x(), area.right() + 1 - size.width()));
    const int y = qMax(area.top(), qMin(wanted.y(), area.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

void Move(QWidget* window, const QPoint& wanted, const QWidget* from)
{
    if (!window)
        return;
    if (!from)
        from = window->parentWidget() ? window->parentWidget() : window;
    window->move(Inside(wanted, window->frameGeometry().size(), Area(from)));
}

void KeepInside(QWidget* window, const QWidget* from)
{
    if (window)
        Move(window, window->frameGeometry().topLeft(), from);
}

} // namespace ScreenPlace
