#pragma once
// Cloud account records: one share of an own device with another account, and the
// four device lists of the account.

#include <string>

// One share this account made (MyCloudShareDevice, MyCloudGetShareList). shareKey is
// the library's own key of the share: never set by the client, handed back unchanged
// to MyCloudUnShareDevice.
class CShareDevInfo
{
public:
    std::string deviceName; // UTF-8, at most 32 characters
    std::string shareKey; // opaque
    std::string shareUser; // UTF-8 account name shared with
    std::string rights; // one entry of the device's shareRights
    int validUntil = 0; // end of the share, seconds since 1970 UTC
    std::string description; // UTF-8, at most 30 characters
};

// The account's device lists (DevGetCloudDeviceList).
enum tagDevCloudType {
    DEV_CLOUD_MINE_ALL = 0, // own devices
    DEV_CLOUD_SHARE_ALL = 1, // devices shared with the account
    DEV_CLOUD_MINE_MANAGED = 2, // own devices under local management
    DEV_CLOUD_SHARE_MANAGED = 3 // shared devices under local management
};
