#pragma once
// Screenshots for the tests that run under a real X server.

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

// Saves the screen area of a widget (menus and pop-ups over it, and native child
// windows, included), united with extra when valid, as folder/name.png.
QImage ShootScreen(QWidget* widget, const QString& folder, const QString& name, const QRect& extra = QRect());
// Whether a picture shows more than a couple of colours.
bool HasContent(const QImage& image);
// The object name of the first visible push button (at least 4 pixels wide) below the
// widget that shows one colour only, neither text nor icon; empty when there is none.
QString FirstBlankButton(QWidget* widget);
// The shipped style sheet, applied as the program applies it.
bool ApplyShippedStyleSheet();
