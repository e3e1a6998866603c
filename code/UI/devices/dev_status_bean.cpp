/*
 * Classifies device types and status codes, and applies those rules to rows of the status table,
 * where a camera row is judged by its camera record and a device row by its device record.
 */
#include "dev_status_bean.h"

namespace DevStatus {

bool IsNvrType(int type)
{
    return type == kTypeNvr || type == kTypeNvrB;
}

bool IsIpcType(int type)
{
    return type == kTypeIpc || type == kTypeIpcB;
}

bool IsDeviceOnline(int status)
{
    return status == 0 || status == 2014 || status == 5095;
}

} // namespace DevStatus

bool CDevStatusBean::operator==(const CDevStatusBean& other) const
{
    return nKind == other.nKind && cameraInfo.strCode == other.cameraInfo.strCode && devInfo == other.devInfo;
}

bool CDevStatusBean::IsNvr() const
{
    return nKind != DevStatus::kKindCamera && DevStatus::IsNvrType(devInfo.nType);
}

bool CDevStatusBean::IsOnline() const
{
    // The two senses differ: a camera is online when its state is not 0, while for a device 0 is
    // one of the online codes.
    if (nKind == DevStatus::kKindCamera)
        return cameraInfo.nState != 0;
    return DevStatus::IsDeviceOnline(devInfo.statusCode);
}
