#pragma once
// Codes that sources of several areas pass to the service library or to each other,
// and the one way to reach the library's manager.

#include "svc_manager.h"

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Stream number meaning "chosen by the pane's size".
inline constexpr int kStreamAuto = 255;
// Channel-list mask of the channels that play live.
inline constexpr unsigned int kLiveMask = 1;
// Channel-list mask of every capability.
inline constexpr unsigned int kAnyCapability = 0xffffffffu;
// Encoding devices a site manages at most.
inline constexpr int kMaxEncoders = 64;
// Decoders a site manages at most.
inline constexpr int kMaxDecoders = 32;
// Right to use sequences.
inline constexpr int kRightSequences = 12;
// Result code of an address that is not a valid IP address.
inline constexpr int kInvalidIpCode = 5045;
// User right to acknowledge alarms.
inline constexpr int kRightAcknowledgeAlarm = 31;

// Event groups and events the pages attach to.
inline constexpr int kDeviceEventGroup = 0;
inline constexpr int kDeviceStatusEvent = 0; // w1 the device or one of its channels
inline constexpr int kDeviceListEvent = 34;  // w1 the device added, deleted or modified
inline constexpr int kDevicesChangedEvent = 35; // follows every change; names nothing
// The session's rights changed (also by another program): what it may see changed.
inline constexpr int kSessionRightsGroup = 9;
inline constexpr int kSessionRightsEvent = 58;
inline constexpr int kViewEventGroup = 10;
inline constexpr int kViewEventType = 59;
inline constexpr int kPatrolEventGroup = 11;
inline constexpr int kPatrolEventType = 60;
inline constexpr int kDecoderEventGroup = 2;
inline constexpr int kDecodersChangedEvent = 40;
inline constexpr int kDecoderOutputsChangedEvent = 41;
inline constexpr int kWallEventGroup = 7;
inline constexpr int kWallsChangedEvent = 44;
inline constexpr int kWallScenesChangedEvent = 45;
inline constexpr int kAlarmPlanEventGroup = 12;
inline constexpr int kAlarmTasksChangedEvent = 72; // alarm-to-wall tasks added, modified, deleted

// Drag type of a tab dragged between tab bars.
inline constexpr int kTabDragType = 1003;
