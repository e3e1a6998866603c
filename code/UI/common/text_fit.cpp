/*
 * Works out widget sizes from the current font and style, after ensurePolished so that a pending
 * style sheet counts. The first three functions measure or adjust once. The KeepWide functions
 * instead attach a WideForText, an event filter that is a child of its widget and so dies with it;
 * it fits the width at once and again on each font, style, polish or show event, with the caller's
 * Need as the measure.
 */
#include "text_fit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <functional>

namespace {
// QComboBox's option, reached through a pointer to member.
struct ComboOption : QComboBox
{
    using QComboBox::initStyleOption;
};
} // namespace

int LineEditWidthFor(QLineEdit* edit, const QString& text)
{
    edit->ensurePolished();
    const QFontMetrics fm(edit->font());
    // With a hint of 40, a widest character of 18 and a text advance of 90, the edit needs 40 - 18
    // + 90 = 112.
    return edit->minimumSizeHint().width() - fm.maxWidth() + fm.horizontalAdvance(text);
}

int ComboWidthFor(QComboBox* box)
{
    box->ensurePolished();
    QStyleOptionComboBox opt;
    (box->*&ComboOption::initStyleOption)(&opt);
    opt.rect = QRect(QPoint(), box->sizeHint());
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    const QFontMetrics fm(box->font());
    int text = 0;
    for (int i = 0; i < box->count(); ++i)
        text = qMax(text, fm.horizontalAdvance(box->itemText(i)));
    // A 120-wide hint with a 96-wide field leaves 24 for the surroundings; a longest item of 150
    // gives 174.
    return opt.rect.width() - field.width() + text;
}

void LetLineEditHoldALine(QLineEdit* edit)
{
    edit->ensurePolished();
    edit->setMaximumHeight(qMax(edit->maximumHeight(), edit->minimumSizeHint().height()));
}

namespace {

class WideForText : public QObject
{
public:
    using Need = std::function<int(QWidget*)>;
    WideForText(QWidget* widget, int least, bool fixed, Need need)
        : QObject(widget), m_least(least), m_fixed(fixed), m_need(std::move(need))
    {
        widget->installEventFilter(this);
        Fit(widget);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::Polish || type == QEvent::Show)
            Fit(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void Fit(QWidget* widget) const
    {
        const int width = qMax(m_least, m_need(widget));
        if (m_fixed) {
            widget->setFixedWidth(width);
            return;
        }
        // The minimum follows the need down as well as up, while the maximum only rises.
        widget->setMinimumWidth(width);
        widget->setMaximumWidth(qMax(widget->maximumWidth(), width));
    }

    int m_least;
    bool m_fixed;
    Need m_need;
};

} // namespace

void KeepWideForText(QWidget* widget, int least, bool fixed)
{
    widget->ensurePolished();
    new WideForText(widget, least, fixed, [](QWidget* w) { return w->sizeHint().width(); });
}

void KeepWideForItems(QAbstractItemView* view, int least)
{
    view->ensurePolished();
    new WideForText(view, least, true, [](QWidget* w) {
        const auto* items = static_cast<QAbstractItemView*>(w);
        return items->sizeHintForColumn(0) + 2 * items->frameWidth();
    });
}
