/*
 * Collects the details of one access-control person and hands them to the service in a single add
 * or modify call. The id given to the constructor picks the mode: -1 starts an add, while another
 * id is first read into m_person and shown in the fields. OK writes the fields over that same
 * m_person, so the id set at the start goes along with an edit.
 */
#include "access_ctrl_person_dlg.h"

#include <QButtonGroup>

#include "client_codes.h"
#include "pop_info.h"
#include "text_fit.h"
#include "ui_access_ctrl_person_dlg.h"

namespace {
const int kLineMax = 20;
const int kRemarksMax = 40;
// A phone number at the length the field is laid out for.
const char kPhoneSample[] = "+00 00 0000 0000";
}

AccessCtrlPersonDlg::AccessCtrlPersonDlg(COMMON_ID personId, QWidget* parent)
    : DialogEx(parent), ui(new Ui::AccessCtrlPersonDlg)
{
    ui->setupUi(this);
    m_genderGroup = new QButtonGroup(this);
    m_genderGroup->setExclusive(true);
    m_genderGroup->addButton(ui->radioBtnMale);
    m_genderGroup->addButton(ui->radioBtnFemale);
    for (CustomEdit* edit : {ui->lineEditPersonName, ui->lineEditIdentityNo, ui->lineEdittTelephone,
             ui->lineEditCompany, ui->lineEditDepartment})
        edit->SetEditType(1, kLineMax, 1);
    ui->textEditDescription->SetTextLength(kRemarksMax, 0);
    ui->lineEdittTelephone->setMinimumWidth(LineEditWidthFor(ui->lineEdittTelephone, QLatin1String(kPhoneSample)));
    ui->star->setObjectName(QStringLiteral("Star"));

    if (personId == -1) {
        m_bAdd = true;
    } else {
        m_bAdd = false;
        // The id is set before the read because it is what tells the service which person to
        // fetch.
        m_person.lId = personId;
        const int rc = Svc()->ACSPersonCtrl(ACS_PERSON_READ, m_person);
        if (rc != 0)
            ShowFailure(rc);
    }

    if (m_bAdd) {
        // Starts an add with one button checked; with neither checked, OK would store 0, which is
        // shown as female on the next edit.
        ui->radioBtnMale->setChecked(true);
        return;
    }
    ui->lineEditPersonName->setText(QString::fromStdString(m_person.strName));
    ui->lineEditIdentityNo->setText(QString::fromStdString(m_person.strIdNo));
    ui->lineEdittTelephone->setText(QString::fromStdString(m_person.strPhone));
    ui->lineEditCompany->setText(QString::fromStdString(m_person.strCompany));
    ui->lineEditDepartment->setText(QString::fromStdString(m_person.strDepartment));
    ui->textEditDescription->setPlainText(QString::fromStdString(m_person.strRemarks));
    // Any value but 0 selects male, the same reading of the number as in
    // AccessCtrlPersonForm::GetGenderText.
    if (m_person.nGender != 0)
        ui->radioBtnMale->setChecked(true);
    else
        ui->radioBtnFemale->setChecked(true);
}

AccessCtrlPersonDlg::~AccessCtrlPersonDlg()
{
    delete ui;
}

void AccessCtrlPersonDlg::on_btnOk_clicked()
{
    // The name is the only field that must be filled in; spaces alone do not count.
    if (ui->lineEditPersonName->text().trimmed().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the name.")));
        return;
    }
    m_person.strName = ui->lineEditPersonName->text().toUtf8().toStdString();
    m_person.nGender = ui->radioBtnMale->isChecked() ? 1 : 0;
    m_person.strIdNo = ui->lineEditIdentityNo->text().toUtf8().toStdString();
    m_person.strPhone = ui->lineEdittTelephone->text().toUtf8().toStdString();
    m_person.strCompany = ui->lineEditCompany->text().toUtf8().toStdString();
    m_person.strDepartment = ui->lineEditDepartment->text().toUtf8().toStdString();
    m_person.strRemarks = ui->textEditDescription->toPlainText().toUtf8().toStdString();

    const int rc = Svc()->ACSPersonCtrl(m_bAdd ? ACS_PERSON_ADD : ACS_PERSON_MODIFY, m_person);
    // After a refusal m_person already holds the typed values, which does no harm: the next OK
    // fills it from the fields again before sending.
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    accept();
}

void AccessCtrlPersonDlg::on_btnCancel_clicked()
{
    reject();
}
