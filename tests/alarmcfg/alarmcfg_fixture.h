#pragma once
// A small site for the alarm source trees and dialogs. Organisation "Site" (100) holds:
//   1 "NVR"   recorder, video 1-2 linkable (2 offline), inputs 3-4, video 5 not linkable
//   2 "Cloud" cloud camera (36871), two linkable cameras
//   3 "Cam"   network camera (2), two linkable cameras
//   4 "Off"   offline recorder, one linkable camera
//   5 "Plain" recorder whose alarms cannot be linked (no bit 14), one linkable camera
//   6 "Dec"   decoder; 7 "Host" alarm host (category 3)
//   8 "Gate"  network camera (36868), one linkable camera
//   9 "Box"   cloud recorder (36870), two linkable cameras
// Logical group "Doors" (7, under the group root) lists 1.1, 1.5 and 3.1.

#include "panel_fixture.h"

namespace AlarmCfgFixture {

inline QByteArray Site()
{
    return R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [
      {"id": 1, "org": 100, "name": "NVR", "type": 1,
       "channels": [{"kind": 0, "count": 2, "cap": 8192, "statuses": [0, 2005]}, {"kind": 2, "count": 2, "cap": 64},
                    {"kind": 0, "count": 1, "cap": 1}]},
      {"id": 2, "org": 100, "name": "Cloud", "type": 36871, "channels": [{"kind": 0, "count": 2, "cap": 8192}]},
      {"id": 3, "org": 100, "name": "Cam", "type": 2, "channels": [{"kind": 0, "count": 2, "cap": 8192}]},
      {"id": 4, "org": 100, "name": "Off", "type": 1, "status": 2005, "channels": [{"kind": 0, "count": 1, "cap": 8192}]},
      {"id": 5, "org": 100, "name": "Plain", "type": 1, "deviceAlarms": 0,
       "channels": [{"kind": 0, "count": 1, "cap": 8192}]},
      {"id": 6, "org": 100, "name": "Dec", "category": 1, "type": 4, "channels": [{"kind": 1, "count": 1}]},
      {"id": 7, "org": 100, "name": "Host", "category": 3, "type": 64, "channels": [{"kind": 6, "count": 1, "cap": 64}]},
      {"id": 8, "org": 100, "name": "Gate", "type": 36868, "channels": [{"kind": 0, "count": 1, "cap": 8192}]},
      {"id": 9, "org": 100, "name": "Box", "type": 36870, "channels": [{"kind": 0, "count": 2, "cap": 8192}]}],
    "logicRoots": [1, -1],
    "logicGroups": [{"id": -1, "name": "root", "channels": []},
                    {"id": 7, "parent": -1, "name": "Doors", "channels": [[1, 1], [1, 5], [3, 1]]}]})";
}

// The argument texts of the logged calls of an operation.
inline QStringList CallArgs(const std::string& operation)
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        out << QString::fromStdString(call.args);
    return out;
}

inline void Tick(DevicePanel* panel, qlonglong id, int nodeType)
{
    QList<qlonglong> ids{id};
    panel->SetCheckItems(ids, nodeType, true);
}

} // namespace AlarmCfgFixture
