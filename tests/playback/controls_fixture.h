#pragma once
// A small site for the playback channel picker: devices of every class, channels with
// and without the local-source bit, motion search and frame stepping, a logical group
// and a favourite channel. Channel n of device d is MakeChnId(d, n).

#include <QTemporaryDir>

#include "panel_fixture.h"

namespace ControlsFixture {

// NVR (class 0): ch1 all capabilities and a favourite, ch2 motion search and frame
// step, ch3 playable but not recorded locally, ch4 live only.
const qlonglong kNvr = 1;
const qlonglong kDecoder = 2;   // class 1
const qlonglong kStorage = 3;   // class 2
const qlonglong kDoorBox = 4;   // class 3
const qlonglong kFaceCam = 5;   // class 4
const qlonglong kVehicle = 6;   // class 5
const qlonglong kSite = 100;
const qlonglong kNight = 7;     // logical group holding NVR ch1 and ch2
const CHN_ID kFavourite = MakeChnId(kNvr, 1);
const CHN_ID kMotion = MakeChnId(kNvr, 2);
const CHN_ID kNoLocal = MakeChnId(kNvr, 3);
const CHN_ID kLiveOnly = MakeChnId(kNvr, 4);

inline QByteArray SiteJson()
{
    return R"({
  "orgs": [{"id": 100, "name": "Site"}],
  "devices": [
    {"id": 1, "org": 100, "name": "NVR", "category": 0, "type": 1, "channels": [
      {"kind": 0, "count": 2, "cap": 14343, "motionSearch": [2], "frameStep": [2]},
      {"kind": 0, "count": 1, "cap": 7}, {"kind": 0, "count": 1, "cap": 1}]},
    {"id": 2, "org": 100, "name": "Decoder", "category": 1, "type": 1, "channels": [{"kind": 0, "count": 2, "cap": 14343}]},
    {"id": 3, "org": 100, "name": "Storage", "category": 2, "type": 1, "channels": [{"kind": 0, "count": 2, "cap": 14343}]},
    {"id": 4, "org": 100, "name": "DoorBox", "category": 3, "type": 1, "channels": [{"kind": 0, "count": 2, "cap": 14343}]},
    {"id": 5, "org": 100, "name": "FaceCam", "category": 4, "type": 1, "channels": [{"kind": 0, "count": 2, "cap": 14343, "motionSearch": [1]}]},
    {"id": 6, "org": 100, "name": "Vehicle", "category": 5, "type": 1, "channels": [{"kind": 0, "count": 2, "cap": 14343}]}],
  "logicRoots": [1, -1],
  "logicGroups": [
    {"id": -1, "name": "root", "channels": []},
    {"id": 7, "parent": -1, "name": "Night", "channels": [[1, 1], [1, 2]]},
    {"id": 9, "parent": 999, "name": "Favourites", "kind": 3, "channels": [[1, 1]]}]
})";
}

inline bool LoadSite(const QTemporaryDir& dir)
{
    return PanelFixture::LoadSite(dir, SiteJson());
}

}  // namespace ControlsFixture
