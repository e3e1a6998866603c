#pragma once
// Validated edits placed by the forms: CustomEdit (a one-line edit with a numbered
// input rule), DevAddrEdit (device addresses), MulitLineEdit (multi-line with a length
// limit), SearchLineEdit (keyword edit with an italic prompt) and CustomDateTimeEdit
// (date-time edit whose pop-up is CustomCalendar). The owner calls the set-up
// operation once after construction. GUI thread only.

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTextEdit>

class CustomCalendar;
class QLabel;

// Input rules of CustomEdit.
enum CUSTOM_EDIT_TYPE_E {
    CUSTOM_EDIT_NUMBER = 0, // unsigned number within a value range
    CUSTOM_EDIT_TEXT = 1, // any text up to the maximum length
    CUSTOM_EDIT_NAME = 2, // no / \ : * ? ' " < > | % &
    CUSTOM_EDIT_CODE = 3, // letters, digits and signs
    CUSTOM_EDIT_PASSWORD = 4, // masked, up to the maximum length
    CUSTOM_EDIT_NONE = 5, // no rule
    CUSTOM_EDIT_CODE_SPACE = 6 // as 3, spaces allowed
};

class CustomEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomEdit(QWidget* parent = nullptr);

    // Applies the rule's tooltip, validator, length and echo mode.
    void SetEditType(int type, int maxLength, int minLength);
    // Rule 0 for numbers from min to max; the label, when given, shows "[min-max]".
    void SetNumberRange(quint64 max, quint64 min, QLabel* rangeLabel = nullptr);
    // A number outside the range stays as typed when editing ends, for the owner to refuse.
    void KeepOutOfRange() { m_keepOutOfRange = true; }
    // Whether the text is a number within the range.
    bool NumberInRange() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    // Brings a number back into its range when editing finishes.
    void OnEditEnd();

private:
    int m_type = CUSTOM_EDIT_TEXT;
    quint64 m_maxValue = 0;
    quint64 m_minValue = 0;
    bool m_inputMethodOff = false;
    bool m_keepOutOfRange = false;
};

// Device address: any text of 1 to 128 characters.
class DevAddrEdit : public CustomEdit
{
    Q_OBJECT
public:
    explicit DevAddrEdit(QWidget* parent = nullptr);
    // A dotted IPv4 address (four numbers 0 to 255, no leading zeros) or a domain name
    // (labels of letters, digits and inner hyphens, the last label not all digits).
    static bool IsAddressOrDomain(const QString& text);
    bool HasAddressOrDomain() const { return IsAddressOrDomain(text()); }
};

class MulitLineEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit MulitLineEdit(QWidget* parent = nullptr);

    void SetTextLength(int max, int min);
    QString GetText() const;

private slots:
    // Cuts what goes beyond the maximum length at the cursor.
    void OnTextChanged();

private:
    int m_maxLength = 0;
    int m_minLength = 0;
};

class SearchLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

    // Shows the prompt again.
    void Reset();

    // Hides QLineEdit's own clear button: that one fades through an animation that
    // outlives the edit when it is destroyed mid-fade. This one shows and hides at once.
    void setClearButtonEnabled(bool enable);
    bool isClearButtonEnabled() const { return m_clearAction != nullptr; }

signals:
    void input_changed(QString);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void onEditChanged(QString str);

private:
    void UpdateClearButton();

    bool m_prompt = true;
    QAction* m_clearAction = nullptr;
};

class CustomDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CustomDateTimeEdit(QWidget* parent = nullptr);

    // Passed to the calendar each time it opens: 2 shows the time row, 3 the month picker.
    void SetCalendarMode(int mode);
    void SetTimeFormat(int format);
    // Where the pop-up opens: above the edit (the default) or below it.
    void SetPopupAbove(bool above);

protected:
    // Presses on the arrow buttons and the frame toggle the pop-up.
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnEditDateChanged(QDate date);
    void OnSelectedDateTime(QDateTime dateTime);

private:
    CustomCalendar* m_calendar = nullptr;
    bool m_popupAbove = true;
    int m_calendarMode = 0;
};
