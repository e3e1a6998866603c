/*
 * Puts a notice form on the frameless base dialog and ends with accept() from either button slot;
 * widgets are renamed only after setupUi has connected the slots by name.
 */
#include "exit_dialog.h"

#include "ui_exit_dialog.h"

ExitDialog::ExitDialog(QWidget* parent) : DialogEx(parent), ui(new Ui::ExitDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ui->icon->setObjectName(QStringLiteral("PopIcon"));
    ui->label->setObjectName(QStringLiteral("Poplabel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
}

ExitDialog::~ExitDialog() { delete ui; }

void ExitDialog::on_btnOK_clicked() { accept(); }

void ExitDialog::on_btnClose_clicked() { accept(); }
