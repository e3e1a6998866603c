/*
 * Edits that keep input within limits at different moments: while typing, when editing ends or on
 * request. CustomEdit turns a rule number into a validator, tooltip and length limit, then clamps
 * numbers once editing finishes. MulitLineEdit cuts surplus text after each change, and
 * SearchLineEdit keeps a flag that tells its prompt from a real keyword. CustomDateTimeEdit opens
 * a calendar on a mouse press, and the calendar's signals write the choice back.
 */
#include "custom_edit.h"

#include <QAction>
#include <QLabel>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QStyle>
#include <QTextCursor>

#include "custom_calendar.h"
#include "screen_place.h"

namespace {

// Characters a name may not hold, in the order the tooltip lists them.
const QString kNameExcluded = QStringLiteral("/\\:*?'\"<>|%&");

// Starts at 1, so 0 counts as one digit; 255 goes 255, 25, 2 and gives 3.
int DecimalDigits(quint64 value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

// ---------------------------------------------------------------------------
// CustomEdit

CustomEdit::CustomEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &CustomEdit::OnEditEnd);
}

void CustomEdit::SetEditType(int type, int maxLength, int minLength)
{
    m_type = type;
    QString tip;
    QString pattern;
    switch (type) {
    case CUSTOM_EDIT_NUMBER:
        tip = tr("%1 to %2").arg(m_minValue).arg(m_maxValue);
        // Limits the count of digits, not the value: with a maximum of 255 the pattern admits 999,
        // which OnEditEnd then lowers.
        pattern = QString("[0-9]{%1,%2}").arg(minLength).arg(maxLength);
        break;
    case CUSTOM_EDIT_TEXT:
        tip = tr("%1 to %2 characters").arg(minLength).arg(maxLength);
        setMaxLength(maxLength);
        break;
    case CUSTOM_EDIT_NAME: {
        tip = tr("%1 to %2 characters, excluding %3").arg(minLength).arg(maxLength).arg(kNameExcluded);
        QString excluded = kNameExcluded;
        // Inside brackets a single backslash would escape the colon after it and drop out of the
        // excluded set; the tooltip keeps the single one.
        excluded.replace("\\", "\\\\");
        // The excluded text goes in first; its percent sign stands before '&', not a digit, so the
        // later arg calls leave it alone.
        pattern = QString("[^%1]{%2,%3}").arg(excluded).arg(minLength).arg(maxLength);
        break;
    }
    case CUSTOM_EDIT_CODE:
        tip = tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), "
                 "plus signs (+) and dots (.).")
                  .arg(minLength)
                  .arg(maxLength);
        // Inside the brackets "_-+" is the range from '+' to '_'.
        pattern = QString("[0-9a-zA-Z_-+.]{%1,%2}").arg(minLength).arg(maxLength);
        break;
    case CUSTOM_EDIT_PASSWORD:
        setMaxLength(maxLength);
        setEchoMode(QLineEdit::Password);
        setInputMethodHints(Qt::ImhHiddenText);
        break;
    case CUSTOM_EDIT_CODE_SPACE:
        tip = tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), "
                 "plus signs (+), dots (.) and spaces.")
                  .arg(minLength)
                  .arg(maxLength);
        // The hyphen last, where it stands for itself.
        pattern = QString("[0-9a-zA-Z_+. -]{%1,%2}").arg(minLength).arg(maxLength);
        break;
    default:
        break;
    }
    setToolTip(tip);

    // QLineEdit does not delete a validator it replaces, so without this each call could leave one
    // more child behind. The parent test spares a validator that belongs to another object.
    const QValidator* old = validator();
    if (pattern.isEmpty())
        setValidator(nullptr);
    else
        setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), this));
    if (old && old->parent() == this)
        delete old;
}

void CustomEdit::SetNumberRange(quint64 max, quint64 min, QLabel* rangeLabel)
{
    // Stored before SetEditType, whose tooltip reads both limits. A maximum of 65535 allows 1 to 5
    // digits.
    m_maxValue = max;
    m_minValue = min;
    SetEditType(CUSTOM_EDIT_NUMBER, DecimalDigits(max), 1);
    if (rangeLabel)
        rangeLabel->setText(QString("[%1-%2]").arg(min).arg(max));
}

bool CustomEdit::NumberInRange() const
{
    bool ok = false;
    // Empty text and numbers beyond 64 bits clear ok, so both count as outside the range.
    const quint64 value = text().toULongLong(&ok);
    return ok && value >= m_minValue && value <= m_maxValue;
}

// With a range of 1 to 255, 0 becomes 1 and 999 becomes 255, while empty text stays empty.
void CustomEdit::OnEditEnd()
{
    if (text().isEmpty() || m_type != CUSTOM_EDIT_NUMBER || m_keepOutOfRange)
        return;
    bool ok = false;
    quint64 value = text().toULongLong(&ok);
    if (!ok)
        value = m_maxValue; // too large for 64 bits
    if (value < m_minValue)
        value = m_minValue;
    else if (value > m_maxValue)
        value = m_maxValue;
    // Also drops leading zeros: 007 is written back as 7. setText emits no editingFinished, so
    // this slot does not run again.
    setText(QString::number(value));
}

void CustomEdit::focusInEvent(QFocusEvent* event)
{
    if (m_type == CUSTOM_EDIT_PASSWORD && testAttribute(Qt::WA_InputMethodEnabled)) {
        setAttribute(Qt::WA_InputMethodEnabled, false);
        // Records that this edit switched the input method off, so losing focus turns it on again
        // only in that case.
        m_inputMethodOff = true;
    }
    QLineEdit::focusInEvent(event);
    selectAll();
}

void CustomEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_type == CUSTOM_EDIT_PASSWORD && m_inputMethodOff) {
        setAttribute(Qt::WA_InputMethodEnabled, true);
        m_inputMethodOff = false;
    }
    QLineEdit::focusOutEvent(event);
}

// ---------------------------------------------------------------------------
// DevAddrEdit

DevAddrEdit::DevAddrEdit(QWidget* parent) : CustomEdit(parent)
{
    SetEditType(CUSTOM_EDIT_TEXT, 128, 1);
}

bool DevAddrEdit::IsAddressOrDomain(const QString& text)
{
    static const QRegularExpression ipv4(
        QStringLiteral("^(?:(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\\.){3}"
                       "(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$"));
    if (ipv4.match(text).hasMatch())
        return true;
    // One letter or digit, or two of them around at most 61 inner characters, so a label has 1 to
    // 63.
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (text.isEmpty() || text.size() > 253)
        return false;
    // split keeps empty parts, so a doubled or trailing dot gives an empty label and fails.
    const QStringList labels = text.split(QLatin1Char('.'));
    for (const QString& part : labels) {
        if (!label.match(part).hasMatch())
            return false;
    }
    return !digits.match(labels.last()).hasMatch();
}

// ---------------------------------------------------------------------------
// MulitLineEdit

MulitLineEdit::MulitLineEdit(QWidget* parent) : QTextEdit(parent)
{
    connect(this, &QTextEdit::textChanged, this, &MulitLineEdit::OnTextChanged);
}

// Needed before text goes in: the limit starts at 0, at which OnTextChanged removes everything.
void MulitLineEdit::SetTextLength(int max, int min)
{
    setToolTip(tr("%1 to %2 characters").arg(min).arg(max));
    m_maxLength = max;
    m_minLength = min;
}

QString MulitLineEdit::GetText() const
{
    return toPlainText();
}

void MulitLineEdit::OnTextChanged()
{
    QString text = toPlainText();
    const int max = qMax(0, m_maxLength);
    const int length = text.length();
    if (length <= max)
        return;
    // With a maximum of 5, XY pasted after ab in abcde gives abXYcde and cursor 4; the surplus of
    // 2 is cut from position 2, which leaves abcde.
    const int cursorPos = textCursor().position();
    const int surplus = length - max;
    // A start before the text counts from its end (text set with the cursor near the start).
    text.remove(cursorPos - surplus, surplus);
    // Plain text: markup typed by the operator stays as typed. Runs this slot again.
    setPlainText(text);
    // setPlainText moves the cursor to the start, so it is put back where the cut began.
    if (cursorPos - surplus >= 0) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(cursorPos - surplus);
        setTextCursor(cursor);
    }
}

// ---------------------------------------------------------------------------
// SearchLineEdit

namespace {
const char* kPromptStyle = "QLineEdit{font: italic;}";
} // namespace

SearchLineEdit::SearchLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &SearchLineEdit::onEditChanged);
    setStyleSheet(kPromptStyle);
}

void SearchLineEdit::Reset()
{
    // Set before setText, whose textChanged runs onEditChanged; that must see the flag to report
    // an empty keyword instead of the prompt.
    m_prompt = true;
    setText(tr("Enter Keywords"));
    setStyleSheet(kPromptStyle);
}

void SearchLineEdit::setClearButtonEnabled(bool enable)
{
    if (enable == (m_clearAction != nullptr))
        return;
    if (!enable) {
        delete m_clearAction;
        m_clearAction = nullptr;
        return;
    }
    m_clearAction = addAction(style()->standardIcon(QStyle::SP_LineEditClearButton), QLineEdit::TrailingPosition);
    m_clearAction->setObjectName(QStringLiteral("clear_action"));
    connect(m_clearAction, &QAction::triggered, this, &QLineEdit::clear);
    UpdateClearButton();
}

void SearchLineEdit::UpdateClearButton()
{
    if (m_clearAction)
        m_clearAction->setVisible(!text().isEmpty());
}

void SearchLineEdit::onEditChanged(QString str)
{
    UpdateClearButton();
    emit input_changed(m_prompt ? QString() : str);
}

void SearchLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_prompt) {
        m_prompt = false;
        setText(QString());
        setStyleSheet(QString::fromUtf8("QLineEdit{font: 微软雅黑;}"));
    }
    QLineEdit::focusInEvent(event);
}

void SearchLineEdit::focusOutEvent(QFocusEvent* event)
{
    // While the prompt shows (a reset while focused) it stays the prompt.
    if (!m_prompt && text().isEmpty()) {
        m_prompt = true;
        setText(tr("Enter Keywords"));
        setStyleSheet(kPromptStyle);
    }
    QLineEdit::focusOutEvent(event);
}

// ---------------------------------------------------------------------------
// CustomDateTimeEdit

CustomDateTimeEdit::CustomDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    m_calendar = new CustomCalendar(nullptr);
    // Makes the calendar a pop-up window that the edit still owns and deletes.
    m_calendar->setParent(this, Qt::Popup | Qt::FramelessWindowHint);
    m_calendar->setFixedSize(285, 240);
    connect(m_calendar, &CustomCalendar::calendar_clicked, this, &CustomDateTimeEdit::OnEditDateChanged);
    connect(m_calendar, &CustomCalendar::selected_datetime, this, &CustomDateTimeEdit::OnSelectedDateTime);
    setMaximumDateTime(QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59), Qt::LocalTime));
    setMinimumDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0), Qt::LocalTime));
}

void CustomDateTimeEdit::SetCalendarMode(int mode)
{
    m_calendarMode = mode;
    m_calendar->SetCalendarMode(mode);
}

void CustomDateTimeEdit::SetTimeFormat(int format)
{
    m_calendar->SetTimeFormat(format);
}

void CustomDateTimeEdit::SetPopupAbove(bool above)
{
    m_popupAbove = above;
}

// The base handler is not called, so a press on the arrows opens or closes the calendar instead of
// stepping the value.
void CustomDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    m_calendar->SetCalendarMode(m_calendarMode);
    if (m_calendar->isVisible()) {
        m_calendar->hide();
        return;
    }
    // A copy, since ShowDateTime may overwrite what it is given; the edit's own value stays.
    QDateTime current = dateTime();
    m_calendar->ShowDateTime(current);

    const QPoint topLeft = parentWidget() ? parentWidget()->mapToGlobal(pos()) : mapToGlobal(QPoint(0, 0));
    // With the edit at y 500, 30 high, and the calendar 240 high, the top is 260 above or 530
    // below.
    const int top = m_popupAbove ? topLeft.y() - m_calendar->height() : topLeft.y() + height();
    ScreenPlace::Move(m_calendar, QPoint(topLeft.x(), top), this);
    m_calendar->show();
    m_calendar->raise();
}

void CustomDateTimeEdit::OnEditDateChanged(QDate date)
{
    setDate(date);
}

void CustomDateTimeEdit::OnSelectedDateTime(QDateTime dateTime)
{
    setDateTime(dateTime);
}
