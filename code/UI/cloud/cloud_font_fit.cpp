#include "cloud_font_fit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace {

// What a text's ink takes on one line, less a pixel each way it may lose unseen; an empty
// field measures a sample, for the text typed later.
QSize TextSize(const QWidget* w, const QString& text)
{
    const QFontMetrics fm(w->font());
    const QString shown = text.isEmpty() ? QStringLiteral("Ag") : text;
    const int wide = text.isEmpty() ? 0 : fm.size(Qt::TextExpandTabs, text).width();
    return QSize(wide - 1, fm.tightBoundingRect(shown).height() - 1);
}

// The text of a line edit with the room its frame and margins take.
QSize EditNeed(QLineEdit* edit)
{
    QString text = edit->displayText();
    if (text.isEmpty())
        text = edit->placeholderText();
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect space = edit->style()
                            ->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
                            .marginsRemoved(edit->textMargins())
                            .adjusted(2, 1, -2, -1);
    return TextSize(edit, text) + edit->size() - space.size();
}

QSize ComboNeed(QComboBox* combo)
{
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.rect = combo->rect();
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.currentText = combo->currentText();
    opt.subControls = QStyle::SC_All;
    QRect space = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
    return TextSize(combo, opt.currentText) + QSize(icon, 0) + combo->size() - space.size();
}

QSize ButtonNeed(QPushButton* button)
{
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.rect = button->rect();
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    const QRect space = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    const int icon = opt.icon.isNull() ? 0 : opt.iconSize.width() + 4;
    return TextSize(button, opt.text.remove(QLatin1Char('&'))) + QSize(icon, 0) + button->size() - space.size();
}

// Raises the widget's bounds where they keep it from the size its text needs.
void GrowWidget(QWidget* w, const QSize& need)
{
    if (w->maximumWidth() < need.width() || (w->minimumWidth() > 0 && w->minimumWidth() < need.width())) {
        w->setMaximumWidth(qMax(w->maximumWidth(), need.width()));
        w->setMinimumWidth(need.width());
    }
    if (w->maximumHeight() < need.height() || (w->minimumHeight() > 0 && w->minimumHeight() < need.height())) {
        w->setMaximumHeight(qMax(w->maximumHeight(), need.height()));
        w->setMinimumHeight(need.height());
    }
}

} // namespace

void CloudFontFit::Grow(QWidget* window)
{
    window->ensurePolished();
    QLayout* layout = window->layout();
    if (layout)
        layout->activate();
    // In a window of fixed size a label takes the room its row leaves it.
    const bool fixed = window->minimumSize() == window->maximumSize();
    // The form may ask more than its window's size already; only what the font adds counts.
    const QSize before = layout ? layout->totalMinimumSize() : QSize();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isHidden())
            continue;
        w->ensurePolished();
        if (qobject_cast<QLabel*>(w)) {
            if (!fixed && !static_cast<QLabel*>(w)->text().isEmpty())
                GrowWidget(w, w->sizeHint());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (!button->text().isEmpty())
                GrowWidget(w, ButtonNeed(button));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (!combo->isEditable() && !combo->currentText().isEmpty())
                GrowWidget(w, ComboNeed(combo));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const QSize need = EditNeed(edit);
            // A spin box's field grows with its box.
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                GrowWidget(spin, need + spin->size() - edit->size());
            else
                GrowWidget(edit, need);
        }
    }
    if (!layout)
        return;
    layout->invalidate();
    layout->activate();
    const QSize added = (layout->totalMinimumSize() - before).expandedTo(QSize(0, 0));
    if (added.isNull())
        return;
    const QSize size = window->size() + added;
    if (fixed) {
        window->setFixedSize(size);
    } else {
        window->setMinimumSize(window->minimumSize() + added);
        window->resize(size);
    }
}
