#pragma once
// Access control: door and alarm-point commands, persons, cards and entry/exit records.

#include <list>
#include <string>

#include "svc_types.h"

// Doors and alarm points.
// Door commands (DoorSetCommand): the door channels' ids go in the batch items.
enum tagDoorAction : int {
    DOOR_ACTION_OPEN = 0,
    DOOR_ACTION_CLOSE = 1
};

// Alarm-point commands (AlarmPointSetCommand): arming and disarming are partition
// commands, bypassing and its cancelling zone commands.
enum tagAlarmPointAction : int {
    ALARM_POINT_ARM = 0,
    ALARM_POINT_DISARM = 1,
    ALARM_POINT_BYPASS = 2,
    ALARM_POINT_UNBYPASS = 3
};
