#pragma once
// Where the client's own windows go: wholly inside the available area of the screen that
// holds the window they open from (the main window, for the pages it holds).

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ScreenPlace {

// The available area of the screen holding from's window; of the primary screen when
// from is null or on none.
QRect Area(const QWidget* from);
// The top-left nearest to wanted that keeps a window of size inside area; a window larger
// than area keeps its top-left corner at area's.
QPoint Inside(const QPoint& wanted, const QSize& size, const QRect& area);
// Moves a top-level window to wanted, kept inside Area(from) by its frame; from defaults
// to the window's parent (or the window itself).
void Move(QWidget* window, const QPoint& wanted, const QWidget* from = nullptr);
// Keeps a top-level window where it is, or as near as fits inside Area(from).
void KeepInside(QWidget* window, const QWidget* from = nullptr);

} // namespace ScreenPlace
