/*
 * Builds the status strip from its form, renames the frame and frees the form object.
 */
#include "intercom_status.h"

#include "ui_intercom_status.h"

IntercomStatus::IntercomStatus(QWidget* parent) : QWidget(parent), ui(new Ui::IntercomStatus)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("IntercomStatus"));
}

IntercomStatus::~IntercomStatus()
{
    delete ui;
}
