/*
 * Renames one attribute: the constructor copies it and shows its name, and OK puts the new name
 * into the copy, sends it to the service and closes the dialog only if the service returns 0.
 */
#include "face_custom_property_dlg.h"

#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_face_custom_property_dlg.h"

FaceCustomPropertyDlg::FaceCustomPropertyDlg(const CCustomProperty& property, QWidget* parent)
    : DialogEx(parent), ui(new Ui::FaceCustomPropertyDlg), m_property(property)
{
    ui->setupUi(this);
    // setupUi has already connected the click slots by the old object names, so the renaming has
    // to stay after it.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->lineEdit->setText(QString::fromUtf8(property.strName.c_str()));
}

FaceCustomPropertyDlg::~FaceCustomPropertyDlg()
{
    delete ui;
}

void FaceCustomPropertyDlg::on_btnOK_clicked()
{
    const QString name = ui->lineEdit->text();
    if (name.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter a name.")));
        return;
    }
    // Only the name changes; the other fields go back as they were passed in.
    m_property.strName = name.toUtf8().toStdString();
    const int ret = CServiceManager::GetInstance()->FaceEditProperty(m_property);
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        return;
    }
    accept();
}

void FaceCustomPropertyDlg::on_btnCancel_clicked()
{
    reject();
}
