#include "text_fit.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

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
    WideForText(QWidget* widget, int least, bool fixed) : QObject(widget), m_least(least), m_fixed(fixed)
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
        const int width = qMax(m_least, widget->sizeHint().width());
        if (m_fixed) {
            widget->setFixedWidth(width);
            return;
        }
        widget->setMinimumWidth(width);
        widget->setMaximumWidth(qMax(widget->maximumWidth(), width));
    }

    int m_least;
    bool m_fixed;
};

} // namespace

void KeepWideForText(QWidget* widget, int least, bool fixed)
{
    widget->ensurePolished();
    new WideForText(widget, least, fixed);
}
