#pragma once
// A device an edit or configuration dialog shows may be deleted meanwhile, by this client
// or another one; the dialog then tells so instead of writing the device back.
//   if (DeviceGone::Told(m_device.lId)) { reject(); return; }

#include <QCoreApplication>

#include "client_codes.h"
#include "pop_info.h"
#include "svc_result_codes.h"

class DeviceGone
{
    Q_DECLARE_TR_FUNCTIONS(DeviceGone)
public:
    // True, with an error notice, when the library no longer holds the device.
    static bool Told(DEV_ID device)
    {
        CDeviceBean stored;
        if (Svc()->DevGetElement(device, stored) != SVC_ERR_NOT_FOUND)
            return false;
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, Text()));
        return true;
    }
    // That nothing was saved only when saving.
    static QString Text(bool saving = true)
    {
        return saving ? tr("This device has been deleted, possibly by another client. Nothing was saved.")
                      : tr("This device has been deleted, possibly by another client.");
    }
};
