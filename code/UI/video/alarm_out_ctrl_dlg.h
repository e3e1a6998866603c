#pragma once
// "Alarm Output Control": the alarm outputs of one channel with their states, switched
// one by one or all at once. Each request's outcome is a notice, then the table is
// read again from the library. GUI thread only; the library calls are synchronous.

#include <list>

#include "dialog_ex.h"
#include "svc_types.h"

namespace Ui {
class AlarmOutCtrlDlg;
}

class AlarmOutCtrlDlg : public DialogEx
{
    Q_OBJECT
public:
    AlarmOutCtrlDlg(CHN_ID lChnId, QWidget* parent);
    ~AlarmOutCtrlDlg() override;

    void RefreshList();
    // One switching request: action 0 triggers, 1 clears the outputs.
    void DoAlarmOut(int action, const std::list<CHN_ID>& ids);

    Ui::AlarmOutCtrlDlg* GetForm() const { return ui; }
    const std::list<CHN_ID>& SwitchableIds() const { return m_lstChnId; }

public slots:
    void OnTrigger();
    void OnClear();

private slots:
    void on_btnTriggerAll_clicked();
    void on_btnClearAll_clicked();
    void on_btnClose_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnRowButton(int action);

    Ui::AlarmOutCtrlDlg* ui;
    CHN_ID m_lChnId; // 64-bit: a channel id does not fit 32 bits
    std::list<CHN_ID> m_lstChnId;
};
