#pragma once
// Modes and codes of the wall canvas.

// Mode of a canvas and of its windows and sub-windows. Checks test for 0 or for 2 only.
enum WALL_SCENE_MODE_E {
    WALL_SCENE_MODE_SELECT = 0, // the wall and window picker
    WALL_SCENE_MODE_OPERATE = 1, // the wall page
    WALL_SCENE_MODE_ALARM_CFG = 2 // alarm-linkage configuration: local records only, no library call
};

// What a canvas shows.
enum WALL_SHOW_TYPE_E { WALL_SHOW_WINDOWS = 0, WALL_SHOW_LEDS = 1 };

// LED font size codes: 0 to 6 are 48, 64, 96, 128, 192, 256 and 512 real wall pixels high.
enum LED_FONT_SIZE_E {
    LED_FONT_SIZE_48 = 0,
    LED_FONT_SIZE_64 = 1,
    LED_FONT_SIZE_96 = 2,
    LED_FONT_SIZE_128 = 3,
    LED_FONT_SIZE_192 = 4,
    LED_FONT_SIZE_256 = 5,
    LED_FONT_SIZE_512 = 6,
    LED_FONT_SIZE_AUTO = 7
};

#include <QMetaType>

#include "svc_wall.h"

// Wall records travel by value in the wall buttons' and menu bars' signals.
Q_DECLARE_METATYPE(CVideoWallInfo)
