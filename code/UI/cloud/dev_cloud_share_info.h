#pragma once
// "Share My Cloud Device": shares one own cloud device with another account's user for
// one rights entry until a time, with a description. Accepted only after the share
// succeeded; a failed check or share is noticed and the dialog stays open.

#include "dialog_ex.h"
#include "svc_devices.h"

namespace Ui {
class DevCloudShareInfo;
}

class DevCloudShareInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareInfo(QWidget* parent);
    ~DevCloudShareInfo() override;

    // The device to share: its id, name (cut to 32 characters) and rights entries.
    void SetDeviceInfo(const CDeviceBean* device);

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::DevCloudShareInfo* ui;
    DEV_ID m_deviceId = -1;
};
