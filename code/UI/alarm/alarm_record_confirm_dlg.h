#pragma once
// Acknowledges alarms with a remark of at most 128 characters. The acknowledging user
// is shown only; the library records the session user. exec() returns Accepted only
// after the library accepted the acknowledgement. GUI thread only.

#include <list>

#include "dialog_ex.h"

namespace Ui {
class AlarmRecordConfirmDlg;
}

class AlarmRecordConfirmDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AlarmRecordConfirmDlg(QWidget* parent = nullptr);
    ~AlarmRecordConfirmDlg() override;

    // Shows the session user and keeps the ids, whatever the user query answers.
    void SetAlarmIds(std::list<long long>& ids);
    const std::list<long long>& AlarmIds() const { return m_alarmIds; }

signals:
    void removeData_sig();
    void addData_sig();

private slots:
    void on_cancleBtn_clicked();
    void on_okBtn_clicked();

private:
    Ui::AlarmRecordConfirmDlg* ui;
    std::list<long long> m_alarmIds;
};
