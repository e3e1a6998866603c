/*
 * Takes a card number typed for one person and has the service store it under that person's id;
 * the name is only shown as a label. The dialog ends as accepted only after the service returns 0,
 * so a caller can take that as the cue to read the cards again.
 */
#include "access_ctrl_card_dlg.h"

#include "client_codes.h"
#include "pop_info.h"
#include "ui_access_ctrl_card_dlg.h"

AccessCtrlCardDlg::AccessCtrlCardDlg(COMMON_ID personId, const QString& personName, QWidget* parent)
    : DialogEx(parent), ui(new Ui::AccessCtrlCardDlg), m_personId(personId)
{
    ui->setupUi(this);
    ui->lineEditCardNo->SetEditType(1, 20, 1);
    ui->lblName->setText(personName);
}

AccessCtrlCardDlg::~AccessCtrlCardDlg()
{
    delete ui;
}

void AccessCtrlCardDlg::on_btnOk_clicked()
{
    // Input made up of spaces alone counts as empty, and nothing is sent.
    if (ui->lineEditCardNo->text().trimmed().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the card number.")));
        return;
    }
    CAcsPersonCard card;
    card.strCardNo = ui->lineEditCardNo->text().toUtf8().toStdString();
    const int rc = Svc()->AddACSPersonCardInfo(m_personId, card);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    accept();
}

void AccessCtrlCardDlg::on_btnCancel_clicked()
{
    reject();
}
