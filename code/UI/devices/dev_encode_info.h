#pragma once
// "Device Info": adds encoding devices by address or domain, by an address range (a
// task thread behind the waiting overlay) or by dynamic-DNS name, with or without a
// group, and remembers the credentials typed.

#include "waitingdlg.h"

namespace Ui {
class DevEncodeInfo;
}

class DevEncodeInfo : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevEncodeInfo(QWidget* parent);
    ~DevEncodeInfo() override;

protected:
    // The keypad Enter key adds as "Add" does; every other key is ignored.
    void keyPressEvent(QKeyEvent* event) override;
    // After a range task: a summary of failed adds, then the dialog closes.
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

private slots:
    void on_oCancelBtn_clicked();
    void OnAddToDefault();
    void OnAddToGroup();
    void on_oSingle_clicked();
    void on_oMultiple_clicked();
    void on_oDdns_clicked();

private:
    bool Validate();
    void AddDevices(long long group);
    void ShowRows(bool name, bool address, bool range, bool port);
    void LoadCredentials();
    void SaveCredentials();

    Ui::DevEncodeInfo* ui;
    bool m_bSingle = true;
};
