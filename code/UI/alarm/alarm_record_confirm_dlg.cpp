/*
 * Sends one acknowledgement for a set of alarm ids with an optional remark. The ids must be set
 * before the OK button can do anything; pressing it checks the user's right, then the ids, then
 * calls the service. On success the two signals go out before the dialog closes.
 */
#include "alarm_record_confirm_dlg.h"

#include "client_codes.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "ui_alarm_record_confirm_dlg.h"

namespace {
const int kRemarkMax = 128;
}

AlarmRecordConfirmDlg::AlarmRecordConfirmDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::AlarmRecordConfirmDlg)
{
    ui->setupUi(this);
    // setupUi() has by now connected the on_..._clicked slots by the old object names. Renaming
    // any earlier would leave both buttons without their slots.
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->descriptionEdit->SetTextLength(kRemarkMax, 0);
}

AlarmRecordConfirmDlg::~AlarmRecordConfirmDlg()
{
    delete ui;
}

void AlarmRecordConfirmDlg::SetAlarmIds(std::list<long long>& ids)
{
    CUserBean user;
    const int rc = Svc()->SessionQueryUserInfo(user);
    if (rc != 0)
        ShowFailure(rc);
    else
        ui->userEdit->setText(QString::fromStdString(user.strName));
    // The name is for display only: the ids stay whatever the query answered.
    m_alarmIds = ids;
}

void AlarmRecordConfirmDlg::on_cancleBtn_clicked()
{
    reject();
}

void AlarmRecordConfirmDlg::on_okBtn_clicked()
{
    // Here 0 means the right is missing, unlike the calls where 0 is success.
    if (Svc()->SessionQueryUserPermission(kRightAcknowledgeAlarm) == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("You do not have permission for this operation.")));
        return;
    }
    if (m_alarmIds.empty())
        return;
    // The cut counts UTF-16 units, not bytes: 128 Chinese characters become 384 bytes of UTF-8.
    // The array is a local variable so that its data outlives the call below.
    const QByteArray remark = ui->descriptionEdit->toPlainText().left(kRemarkMax).toUtf8();
    const int rc = Svc()->AlarmCheck(m_alarmIds, remark.constData());
    // The dialog stays open with the remark in place, so the user can try again.
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    emit removeData_sig();
    emit addData_sig();
    accept();
}
