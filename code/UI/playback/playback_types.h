#pragma once
// Values the playback page and its parts share: the page's playback type, the speed
// codes of the control bar and a pane's play state as the bar reads it.

#include <QMetaType>

#include "svc_player.h"

// The playback page's type; the chooser's sub-items count as their group.
enum PLAYBACK_TYPE_E {
    PLAYBACK_TYPE_NORMAL = 0,
    PLAYBACK_TYPE_SMART = 300,  // motion search of one channel in one pane
    PLAYBACK_TYPE_EVENT = 1000,
    PLAYBACK_TYPE_EVENT_MOTION = 1001,
    PLAYBACK_TYPE_EVENT_ALARM_IN = 1002,
    PLAYBACK_TYPE_EVENT_VIDEO_LOSS = 1003,
    PLAYBACK_TYPE_LOCAL_RECORD = 2000,
    PLAYBACK_TYPE_LOCAL_PICTURE = 2001,
    PLAYBACK_TYPE_VCA = 3000,
    PLAYBACK_TYPE_VCA_AUDIO = 3001,
    PLAYBACK_TYPE_VCA_FACE = 3002,
    PLAYBACK_TYPE_VCA_CROSS_LINE = 3003,
    PLAYBACK_TYPE_VCA_INTRUSION = 3004,
    PLAYBACK_TYPE_VCA_DEFOCUS = 3005,
    PLAYBACK_TYPE_VCA_SCENE_CHANGE = 3006,
    PLAYBACK_TYPE_VCA_AUTO_TRACKING = 3007
};

// A speed code of the shared speed tables (the library's tagPlaybackSpeed).
using PLAYBACK_SPEED_E = tagPlaybackSpeed;

// The selected pane's play state as the page hands it to the control bar: the
// player's record and the pane's speed code.
struct PlaybackPaneState {
    CPlayStatusBean status;
    int nSpeed = PLAY_SPEED_NORMAL;
};

Q_DECLARE_METATYPE(PLAYBACK_SPEED_E)
