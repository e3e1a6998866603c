#pragma once
// One row of the device status table: a device (kind 1) or one of its cameras (kind 0).

#include "svc_devices.h"

class CDevStatusBean
{
public:
    CDevStatusBean() = default;
    CDevStatusBean(const CDevStatusBean& other) = default;
    CDevStatusBean& operator=(const CDevStatusBean& other) = default;
    virtual ~CDevStatusBean() = default;

    // Same kind, camera code and device record; flags and disk state take no part.
    bool operator==(const CDevStatusBean& other) const;
    bool operator!=(const CDevStatusBean& other) const { return !(*this == other); }

    bool IsNvr() const;
    bool IsOnline() const;

    int nKind = 1;
    int nRecording = 0;
    CDiskListInfo diskInfo;
    bool bHasCamera = false;
    bool bExpand = false;
    int nDevId = -1; // a camera row's device, truncated to 32 bits
    CCameraInfo cameraInfo;
    CDeviceBean devInfo;
};

namespace DevStatus {

const int kKindCamera = 0;
const int kKindDevice = 1;
const int kTypeNvr = 1;
const int kTypeNvrB = 36869;
const int kTypeIpc = 2;
const int kTypeIpcB = 36868;
// Device class of the encoding devices.
const int kClassEncoder = 0;

bool IsNvrType(int type);
bool IsIpcType(int type);
bool IsDeviceOnline(int status);

} // namespace DevStatus
