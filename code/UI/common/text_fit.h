#pragma once
// Sizes taken from the font a widget shows its text in.

#include <QString>

class QLineEdit;

// The width at which the line edit shows text whole: its frame and margins (what its
// minimum hint holds beyond one widest character) plus the text's advance. Polishes the
// edit first, so that the style sheet's font and padding count.
int LineEditWidthFor(QLineEdit* edit, const QString& text);
