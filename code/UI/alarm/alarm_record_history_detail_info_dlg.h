#pragma once
// Read-only details of one stored alarm: type, source, time, acknowledge status, who
// acknowledged it, when, and the remarks.

#include "dialog_ex.h"
#include "svc_alarm.h"

namespace Ui {
class ALarmRecordHistoryDetailInfoDlg;
}

class ALarmRecordHistoryDetailInfoDlg : public DialogEx
{
    Q_OBJECT
public:
    ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& alarm, QWidget* parent = nullptr);
    ~ALarmRecordHistoryDetailInfoDlg() override;

private slots:
    void on_hCloseBtn_clicked();

private:
    Ui::ALarmRecordHistoryDetailInfoDlg* ui;
};
