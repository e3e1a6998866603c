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

// Drag type of a tab dragged between tab bars.
inline constexpr int kTabDragType = 1003;
