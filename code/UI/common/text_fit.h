#pragma once
// Sizes taken from the font a widget shows its text in.

#include <QString>

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QWidget;

// The width at which the line edit shows text whole: its frame and margins (what its
// minimum hint holds beyond one widest character) plus the text's advance. Polishes the
// edit first, so that the style sheet's font and padding count.
int LineEditWidthFor(QLineEdit* edit, const QString& text);

// The width at which the combo box shows each of its items whole: the room its style
// leaves around the text field plus the longest item's advance (items without icons).
// Polishes the box first.
int ComboWidthFor(QComboBox* box);

// Raises the edit's maximum height, where it is lower, to a line of its font with its
// frame and margins (a field laid out at a fixed height for a smaller font).
void LetLineEditHoldALine(QLineEdit* edit);

// Keeps the widget at least as wide as its size hint (its text in its font), never narrower
// than least: now and again whenever a style sheet or another font reaches it (a form built
// before its window's style). Fixed keeps it at exactly that width; otherwise only its
// minimum rises, and its maximum with it where that was less.
void KeepWideForText(QWidget* widget, int least, bool fixed);

// Keeps the view exactly as wide as its widest item of column 0 needs, never narrower than
// least, now and whenever a style sheet or another font reaches it.
void KeepWideForItems(QAbstractItemView* view, int least);
