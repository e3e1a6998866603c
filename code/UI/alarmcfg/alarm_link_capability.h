#pragma once
// What may be an alarm source or a linked target: the device filter the alarm trees
// take, and the capability tests of cameras and devices.

#include "svc_devices.h"

// True when the device (and its cameras) may appear in an alarm tree.
using DevFilterFunc = bool (*)(const CDeviceBean& device);

// Cloud devices carry the cloud mark in the alarm trees and are never link-capable.
bool IsCloudAlarmDevice(int deviceType);
// Capability bit 13 of the camera's channel record; false for cloud devices.
bool IsCameraLinkCapable(int channelNumber, const CDeviceBean& device);
// Capability bit 14 of the device's channel-0 record; false for cloud devices.
bool IsDeviceLinkCapable(const CDeviceBean& device);

// Logs a click on a node that cannot be found, with the alarm page's source name.
void LogMissingAlarmNode(int line);
