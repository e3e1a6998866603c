#pragma once
// The device "Configuration" dialog. Not built yet: it shows its title and the device
// it was given, and says so.

#include "dialog_ex.h"
#include "svc_devices.h"

class QLabel;

class CDevEncodeCfg : public DialogEx
{
    Q_OBJECT
public:
    explicit CDevEncodeCfg(QWidget* parent = nullptr);

    void SetDeviceInfo(CDeviceBean& device);
    const CDeviceBean& DeviceInfo() const { return m_device; }

private:
    CDeviceBean m_device;
    QLabel* m_pDevice = nullptr;
};
