#pragma once
// Media of the site (ops_player.cpp, ops_audio.cpp, ops_downloads.cpp,
// ops_record_marks.cpp): the channels' video, the voice state and what ResetSite forgets.

#include <QString>

#include "svc_player.h"

class CServiceManagerPrivate;

// Forgets every recording tag and lock (ResetSite).
void SimClearRecordMarks();
// The video a channel's main stream shows: its synthetic camera's clip (encoded first
// when missing; looping is set) or the address a test gave it. Empty on failure.
QString SimChannelVideo(CServiceManagerPrivate* d, const CChannelBean& ch, bool* looping, QString* error);
// Ends the running downloads and numbers tasks from 1 again (ResetSite).
void SimClearDownloads();
// Audio state (ops_audio.cpp): forgotten at ResetSite.
void SimClearAudio();
// Voice notifications sent since the site was fresh.
long long SimVoiceNotifications();
// The whole voice state now (audio switches and volumes, talk and broadcast).
void SimReadVoiceState(CVoiceStateInfo& state);
// A file name made of a text: characters a file name cannot hold become "_"; an empty
// name, "." and ".." become "video".
QString SimFileSafe(const QString& text);
