/*
 * Emits pressed() first, so directly connected slots run before QLineEdit handles the click.
 */
#include "custom_line_edit.h"

CustomLineEdit::CustomLineEdit(QWidget* parent) : QLineEdit(parent) {}

void CustomLineEdit::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    QLineEdit::mousePressEvent(event);
}
