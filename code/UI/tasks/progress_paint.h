#pragma once
// The progress bars the task window's delegates paint: drawn by the application style as
// a progress-bar control, with a parentless bar as the style's widget.

#include <QApplication>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionProgressBar>

// Paints a 0 to 100 bar at value over rect with its text centred; a valid textColour
// becomes the text colour in every colour group.
inline void PaintProgressBar(QPainter* painter, QProgressBar* styleBar, const QRect& rect, int value,
    const QString& text, const QColor& textColour)
{
    QStyleOptionProgressBar bar;
    bar.initFrom(styleBar);
    bar.rect = rect;
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = value;
    bar.text = text;
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    if (textColour.isValid())
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText, QPalette::WindowText})
            bar.palette.setColor(QPalette::All, role, textColour);
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, styleBar);
}
