#pragma once
// A row of the shared-device lists: the device record and the share record built from
// it (name, owner account as the user shared with, expiry as validUntil).

#include "svc_cloud.h"
#include "svc_devices.h"

struct CloudShareRow {
    CDeviceBean device;
    CShareDevInfo share;

    static CloudShareRow FromDevice(const CDeviceBean& dev)
    {
        CloudShareRow row;
        row.device = dev;
        row.share.deviceName = dev.strName;
        row.share.shareUser = dev.ownerAccount;
        row.share.validUntil = dev.shareExpiry;
        return row;
    }
};
