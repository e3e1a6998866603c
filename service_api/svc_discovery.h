#pragma once
// Records of network discovery: one answering device, the marker naming a discovered
// device, and the network address given to it.

#include <string>

// One answer of a device to a discovery probe.
class CDiscoveryBean
{
public:
    std::string strAddress;   // dotted IPv4
    std::string strModel;
    std::string strConfig;    // configuration text
    std::string strSerial;
    std::string strVersion;
    std::string strMarker;
    std::string strExtra;     // unused
    std::string strLineCode;  // "KVJ": the decoder line
    int nPort = 0;

    // The same device: serial number, address and port agree.
    bool operator==(const CDiscoveryBean& o) const
    {
        return strSerial == o.strSerial && strAddress == o.strAddress && nPort == o.nPort;
    }
    bool operator!=(const CDiscoveryBean& o) const { return !(*this == o); }
};

// Names a discovered device for an address change.
class CDeviceMarker
{
public:
    std::string strSerial;
    std::string strMarker;
    std::string strAddress;
    int nPort = 0;
};

// A device's new network address.
class CDeviceAddrBean
{
public:
    std::string strIp;
    std::string strMask;
    std::string strGateway;
};
