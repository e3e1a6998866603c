#include "text_fit.h"

#include <QFontMetrics>
#include <QLineEdit>

int LineEditWidthFor(QLineEdit* edit, const QString& text)
{
    edit->ensurePolished();
    const QFontMetrics fm(edit->font());
    return edit->minimumSizeHint().width() - fm.maxWidth() + fm.horizontalAdvance(text);
}
