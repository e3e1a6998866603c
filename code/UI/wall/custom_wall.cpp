/*
 * Lets the operator type a row and a column count and hands them back as numbers. The caller reads
 * them with GetRowCol once the dialog has been accepted.
 */
#include "custom_wall.h"

#include "pop_info.h"
#include "ui_custom_wall.h"

CustomWall::CustomWall(int nRows, int nCols, int nMaxRows, int nMaxCols, QWidget* parent)
    : DialogEx(parent), ui(new Ui::CustomWall)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // A maximum below 1 is raised to 1, so the range is never reversed: a maximum of 0 allows just
    // 1.
    ui->oRow->SetNumberRange(quint64(qMax(nMaxRows, 1)), 1);
    ui->oCol->SetNumberRange(quint64(qMax(nMaxCols, 1)), 1);
    ui->btnOk->setText(tr("OK"));
    ui->oCol->setText(QString::number(nCols));
    ui->oRow->setText(QString::number(nRows));
}

CustomWall::~CustomWall()
{
    delete ui;
}

void CustomWall::GetRowCol(int& nRows, int& nCols) const
{
    nRows = ui->oRow->text().toInt();
    nCols = ui->oCol->text().toInt();
}

void CustomWall::on_btnOk_clicked()
{
    // Only empty fields are stopped here, and the dialog then stays open for another try; the
    // limits are left to the ranges set in the constructor.
    if (ui->oRow->text().isEmpty() || ui->oCol->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The row or column cannot be empty.")));
        return;
    }
    accept();
}

void CustomWall::on_btnCancel_clicked()
{
    reject();
}
