/*
 * Builds the bar from its form, fixes its height at 20 pixels and, once setupUi has run, gives its
 * label and buttons new object names.
 */
#include "wall_pane_led_status.h"

#include "ui_wall_pane_led_status.h"

WallPaneLedStatus::WallPaneLedStatus(QWidget* parent) : QWidget(parent), ui(new Ui::WallPaneLedStatus)
{
    ui->setupUi(this);
    setFixedHeight(20);
    ui->labelArea->setObjectName(QStringLiteral("labelWndNo"));
    ui->btnDisable->setObjectName(QStringLiteral("DisableIcon"));
    ui->btnEdit->setObjectName(QStringLiteral("EditIcon"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
}

WallPaneLedStatus::~WallPaneLedStatus()
{
    delete ui;
}
