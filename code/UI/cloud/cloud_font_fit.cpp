#include "cloud_font_fit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

namespace {

// The room the widget's text needs; an invalid size for widgets left as they are.
QSize Need(QWidget* w)
{
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
        || qobject_cast<QAbstractSpinBox*>(w))
        return w->sizeHint();
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
        return QSize();
    // The text, the edit's frame and margins and its own two pixels on each side.
    const QMargins m = edit->textMargins() + edit->contentsMargins();
    const int chrome = edit->width() - edit->contentsRect().width() + m.left() + m.right() + 4;
    return QSize(edit->fontMetrics().horizontalAdvance(edit->text()) + chrome + 1, edit->sizeHint().height());
}

void GrowWidget(QWidget* w, const QSize& need)
{
    if (w->maximumWidth() < need.width() || (w->minimumWidth() > 0 && w->minimumWidth() < need.width())) {
        w->setMinimumWidth(qMax(w->minimumWidth(), need.width()));
        w->setMaximumWidth(qMax(w->maximumWidth(), need.width()));
    }
    if (w->maximumHeight() < need.height() || (w->minimumHeight() > 0 && w->minimumHeight() < need.height())) {
        w->setMinimumHeight(qMax(w->minimumHeight(), need.height()));
        w->setMaximumHeight(qMax(w->maximumHeight(), need.height()));
    }
}

} // namespace

void CloudFontFit::Grow(QWidget* window)
{
    window->ensurePolished();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isHidden())
            continue;
        w->ensurePolished();
        const QSize need = Need(w);
        if (need.isValid())
            GrowWidget(w, need);
    }
    QLayout* layout = window->layout();
    if (!layout)
        return;
    layout->activate();
    const QSize need = layout->totalMinimumSize();
    if (window->maximumWidth() < need.width() || window->maximumHeight() < need.height())
        window->setMaximumSize(window->maximumSize().expandedTo(need));
    window->setMinimumSize(window->minimumSize().expandedTo(need));
    window->resize(window->size().expandedTo(need));
}
