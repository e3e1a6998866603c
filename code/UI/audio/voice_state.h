#pragma once
// Reading the library's voice state the way both audio screens do.

#include "svc_player.h"

// Two-way audio runs: a talk channel above 0 that is active.
inline bool IsTalkRunning(const CVoiceStateInfo& state)
{
    return state.lTalkChn > 0 && state.lTalkActive != 0;
}

// A broadcast runs: active with at least one channel.
inline bool IsBroadcastRunning(const CVoiceStateInfo& state)
{
    return state.lBroadcastActive != 0 && !state.lstBroadcast.empty();
}

// Channel kind of audio channels, set before looking one up.
inline constexpr int kAudioChannelKind = 4;
