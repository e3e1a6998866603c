/*
 * Collects a library name and hands it to the service, as an add or as an edit depending on the id
 * the dialog was opened with. The constructor copies the caller's record, and OK writes the typed
 * name into that copy and sends it. OK closes the dialog only when the service returns 0, so after
 * an error the text stays for another try.
 */
#include "face_lib_dlg.h"

#include "custom_edit.h"
#include "face_lib_form.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_face_lib_dlg.h"

FaceLibDlg::FaceLibDlg(const CFaceLibInfo& lib, QWidget* parent)
    : DialogEx(parent), ui(new Ui::FaceLibDlg), m_pLib(new CFaceLibInfo)
{
    ui->setupUi(this);
    // Renamed only after setupUi, which has by then connected on_btnOK_clicked and
    // on_btnCancel_clicked through the form's own names.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->lineEdit->SetEditType(CUSTOM_EDIT_TEXT, 20, 1);
    m_pLib->nType = lib.nType;
    m_pLib->lId = lib.lId;
    m_pLib->strName = lib.strName;
    m_bNew = lib.lId <= 0;
    ui->lblType->setText(FaceLibForm::GetLibTypeText(lib.nType));
    ui->lineEdit->setText(QString::fromUtf8(lib.strName.c_str()));
}

FaceLibDlg::~FaceLibDlg()
{
    delete ui;
    delete m_pLib;
}

void FaceLibDlg::on_btnOK_clicked()
{
    const QString name = ui->lineEdit->text();
    if (name.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter a name.")));
        return;
    }
    m_pLib->strName = name.toUtf8().toStdString();
    CServiceManager* svc = CServiceManager::GetInstance();
    const int ret = m_bNew ? svc->FaceAddLib(*m_pLib) : svc->FaceEditLib(*m_pLib);
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        return;
    }
    accept();
}

void FaceLibDlg::on_btnCancel_clicked()
{
    reject();
}
