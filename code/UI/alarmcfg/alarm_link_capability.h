#pragma once
// What may be an alarm source or a linked target: the device filter the alarm trees
// take, the capability tests of cameras and devices, and what the two trees share.

#include <list>

#include "svc_devices.h"

class QModelIndex;
class TreeModel;

// True when the device (and its cameras) may appear in an alarm tree.
using DevFilterFunc = bool (*)(const CDeviceBean& device);

// Cloud devices carry the cloud mark in the alarm trees and are never link-capable.
bool IsCloudAlarmDevice(int deviceType);
// Capability bit 13 of the camera's channel record; false for cloud devices.
bool IsCameraLinkCapable(int channelNumber, const CDeviceBean& device);
// Capability bit 14 of the device's channel-0 record; false for cloud devices.
bool IsDeviceLinkCapable(const CDeviceBean& device);

// Appends the id of every node of the type, the ones the search text hides too.
void AppendNodeIds(const TreeModel* model, int nodeType, std::list<long long>& ids);
// Whether a left click on index reports a source: id is the node's id for a node of the
// type, else -1. A click whose node cannot be found is logged and reports nothing.
bool ClickedSourceId(const QModelIndex& index, int nodeType, long long& id);
