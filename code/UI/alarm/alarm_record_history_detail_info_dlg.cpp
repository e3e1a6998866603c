/*
 * Copies the alarm's fields into the form's widgets once, in the constructor; the record itself is
 * not kept, so later changes to it do not reach an open dialog.
 */
#include "alarm_record_history_detail_info_dlg.h"

#include "alarm_record_form.h"
#include "ui_alarm_record_history_detail_info_dlg.h"

ALarmRecordHistoryDetailInfoDlg::ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& alarm, QWidget* parent)
    : DialogEx(parent), ui(new Ui::ALarmRecordHistoryDetailInfoDlg)
{
    ui->setupUi(this);
    // Renaming must follow setupUi, which connects on_hCloseBtn_clicked through the button's
    // original object name.
    ui->hCloseBtn->setObjectName(QStringLiteral("btnOk"));
    ui->alarmTypeEdit->setText(AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(alarm.nType), -1));
    ui->deviceNameEdit->setText(QString::fromUtf8(alarm.strSrcName.c_str()));
    ui->alarmTimeEdit->setText(QString::fromUtf8(alarm.strTime.c_str()));
    // Any nonzero nAck counts as acknowledged.
    ui->alarmStatusEdit->setText(AlarmRecordForm::GetAckStatusText(alarm.nAck != 0));
    ui->confirmUserEdit->setText(QString::fromUtf8(alarm.strAckUser.c_str()));
    ui->confirmTimeEdit->setText(QString::fromUtf8(alarm.strAckTime.c_str()));
    ui->confirmDescTextEdit->setPlainText(QString::fromUtf8(alarm.strRemarks.c_str()));
}

ALarmRecordHistoryDetailInfoDlg::~ALarmRecordHistoryDetailInfoDlg()
{
    delete ui;
}

void ALarmRecordHistoryDetailInfoDlg::on_hCloseBtn_clicked()
{
    close();
}
