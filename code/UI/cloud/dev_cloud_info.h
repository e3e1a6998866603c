#pragma once
// "Device Info": adds a cloud device from a name and its register code (add mode), or
// changes a listed cloud device's local name, with "Sync to Cloud" also its cloud name
// (edit mode). Accepted only after the library call succeeded; a failure is noticed and
// the dialog stays open. GUI thread only.

#include "dialog_ex.h"
#include "svc_devices.h"

namespace Ui {
class DevCloudInfo;
}

class DevCloudInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudInfo(QWidget* parent);
    ~DevCloudInfo() override;

    // Null: add mode. A record: edit mode for that device (copied).
    void SetDeviceInfo(const CDeviceBean* device);

public slots:
    void on_oAddOk_clicked();
    void on_oAddCancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::DevCloudInfo* ui;
    CDeviceBean m_device;
    bool m_addMode = true;
};
