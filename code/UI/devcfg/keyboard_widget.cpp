/*
 * Builds the page from its form; no other logic is here.
 */
#include "keyboard_widget.h"

#include "ui_keyboard_widget.h"

KeyboardWidget::KeyboardWidget(QWidget* parent) : QWidget(parent), ui(new Ui::KeyboardWidget)
{
    ui->setupUi(this);
}

KeyboardWidget::~KeyboardWidget()
{
    delete ui;
}
