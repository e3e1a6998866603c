/*
 * Shows the hint as the edit's real text and tells it from a keyword by m_placeholder. Gaining
 * focus clears the hint, and losing it with no text brings the hint back. Text changes pass
 * through onEditChanged, which asks the flag and reports the hint as empty.
 */
#include "search_edit.h"

#include "ui_search_edit.h"

namespace {
const char* kPlaceholderStyle = "QLineEdit{color: #4d5766; font: italic;border-style:outset;border-width:0;}";
const char* kKeywordStyle = "QLineEdit{border-style:outset;border-width:0;}";
} // namespace

SearchEditBox::SearchEditBox(QWidget* parent) : QLineEdit(parent)
{
    ResetPlaceholder();
}

void SearchEditBox::ResetPlaceholder()
{
    // Set before setText, which emits textChanged at once; otherwise the hint would go out as a
    // keyword.
    m_placeholder = true;
    setText(tr("Enter Keywords"));
    setStyleSheet(kPlaceholderStyle);
    // Without focus, the next click reaches focusInEvent, which removes the hint.
    clearFocus();
}

void SearchEditBox::focusInEvent(QFocusEvent* event)
{
    if (m_placeholder) {
        m_placeholder = false;
        setText(QString());
        setStyleSheet(kKeywordStyle);
    }
    QLineEdit::focusInEvent(event);
}

void SearchEditBox::focusOutEvent(QFocusEvent* event)
{
    // While the placeholder shows (a reset while focused) it stays the placeholder.
    if (!m_placeholder && text().isEmpty()) {
        m_placeholder = true;
        setText(tr("Enter Keywords"));
        setStyleSheet(kPlaceholderStyle);
    }
    QLineEdit::focusOutEvent(event);
}

SearchEdit::SearchEdit(QWidget* parent) : QWidget(parent), ui(new Ui::SearchEdit)
{
    ui->setupUi(this);
    // Renamed after setupUi, which connects on_btnReset_clicked by the name btnReset.
    ui->btnReset->setObjectName("ResetBtn");
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &SearchEdit::onEditChanged);
    ui->lineEdit->ResetPlaceholder();
}

SearchEdit::~SearchEdit()
{
    delete ui;
}

void SearchEdit::Reset()
{
    ui->lineEdit->ResetPlaceholder();
}

void SearchEdit::onEditChanged(QString text)
{
    emit input_changed(ui->lineEdit->IsPlaceholder() ? QString() : text);
}

void SearchEdit::on_btnReset_clicked()
{
    ui->lineEdit->ResetPlaceholder();
}
