/*
 * Takes over the typed name and password only in the OK slot, which keeps the dialog open until
 * the user name is filled; an empty password is accepted.
 */
#include "dev_add_encode_info.h"

#include "dialog_title.h"
#include "pop_info.h"
#include "ui_dev_add_encode_info.h"

namespace DevAddEncodeInfoRules {

const int kUserNameType = 3;
const int kPasswordType = 4;
const int kMaxLength = 32;
const int kNoticeInfo = 1;

} // namespace DevAddEncodeInfoRules

Dev_AddEncodeInfo::Dev_AddEncodeInfo(QWidget* parent) : DialogEx(parent), ui(new Ui::Dev_AddEncodeInfo)
{
    ui->setupUi(this);
    ui->oUserEdit->SetEditType(DevAddEncodeInfoRules::kUserNameType, DevAddEncodeInfoRules::kMaxLength, 1);
    ui->oPasswordEdit->SetEditType(DevAddEncodeInfoRules::kPasswordType, DevAddEncodeInfoRules::kMaxLength, 0);
    // The rename must come after setupUi(), which connects the on_btnOK_clicked and
    // on_btnCancel_clicked slots by the object names of the form.
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowTitle(tr("Device Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pTitle->GetMaxButton()->hide();
}

Dev_AddEncodeInfo::~Dev_AddEncodeInfo()
{
    delete ui;
}

void Dev_AddEncodeInfo::on_btnOK_clicked()
{
    m_user = ui->oUserEdit->text();
    if (m_user.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(DevAddEncodeInfoRules::kNoticeInfo,
            tr("The username cannot be empty."), std::string(), -1, std::string()));
        return;
    }
    m_password = ui->oPasswordEdit->text();
    accept();
}

void Dev_AddEncodeInfo::on_btnCancel_clicked()
{
    // Closing a QDialog rejects it, so a caller that checks the result of exec() does not use the
    // fields.
    close();
}
