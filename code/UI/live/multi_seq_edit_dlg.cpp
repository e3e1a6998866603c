/*
 * Shows a modal form with one number box, which keeps the value until the caller reads it.
 */
#include "multi_seq_edit_dlg.h"

#include "ui_multi_seq_edit_dlg.h"

namespace {

const int kIntervalMin = 5;
const int kIntervalMax = 300;

}  // namespace

MultiSeqEditDlg::MultiSeqEditDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::MultiSeqEditDlg)
{
    ui->setupUi(this);
    // Renamed for the style sheet after the slots were connected by name.
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    // The upper bound is passed first.
    ui->oInterval->SetNumberRange(kIntervalMax, kIntervalMin);
    ui->oInterval->setText(QStringLiteral("5"));
}

MultiSeqEditDlg::~MultiSeqEditDlg()
{
    delete ui;
}

int MultiSeqEditDlg::GetInterval() const
{
    // Text that is not a decimal number also gives 0, which is what toInt returns on failure.
    return ui->oInterval->text().toInt(nullptr, 10);
}

void MultiSeqEditDlg::on_btnCancel_clicked()
{
    reject();
}

void MultiSeqEditDlg::on_btnOK_clicked()
{
    accept();
}
