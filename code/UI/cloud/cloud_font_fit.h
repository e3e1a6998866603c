#pragma once
// The cloud dialogs keep the sizes of their forms where the font fits them; a larger
// font (the program's own) widens and heightens the fixed-size fields, labels and
// buttons that would cut their texts, and the window with them.

class QWidget;

namespace CloudFontFit {

// Call once the dialog is polished and filled (its showEvent).
void Grow(QWidget* window);

} // namespace CloudFontFit
