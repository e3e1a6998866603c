#pragma once
// "Device Info" for editing: name, address, port and credentials of one encoding device,
// or (batch mode) only the credentials given to several. Remembers the credentials on
// OK; the caller modifies the devices with GetDeviceInfo after an accepted run. OK on a
// single device deleted meanwhile tells so and rejects.

#include "dialog_ex.h"
#include "svc_devices.h"

namespace Ui {
class DevEncodeManageEditDlg;
}

class DevEncodeManageEditDlg : public DialogEx
{
    Q_OBJECT
public:
    DevEncodeManageEditDlg(CDeviceBean& device, QWidget* parent, bool batch);
    ~DevEncodeManageEditDlg() override;

    // Outside batch mode name, address and port; always the user name and password.
    void GetDeviceInfo(CDeviceBean& device);

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    bool PortShown() const;

    Ui::DevEncodeManageEditDlg* ui;
    bool m_bBatch;
    DEV_ID m_id;
};
