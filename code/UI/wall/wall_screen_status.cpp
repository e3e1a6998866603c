/*
 * Builds the strip from its form, then renames four widgets; the renaming must follow setupUi,
 * which sets the form's own object names.
 */
#include "wall_screen_status.h"

#include "ui_wall_screen_status.h"

WallScreenStatus::WallScreenStatus(QWidget* parent) : QWidget(parent), ui(new Ui::WallScreenStatus)
{
    ui->setupUi(this);
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    ui->btnLock->setObjectName(QStringLiteral("LockIcon"));
    ui->btnEdit->setObjectName(QStringLiteral("EditIcon"));
    ui->labelArea->setObjectName(QStringLiteral("labelWndNo"));
}

WallScreenStatus::~WallScreenStatus()
{
    delete ui;
}
