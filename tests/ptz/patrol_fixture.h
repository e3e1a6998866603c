#pragma once
// A small site for the sequence table and editor. Video channels by stream count and
// PTZ: NVR-CH01 one stream, CH02 two, CH03 three with the PTZ flag but not the PTZ
// capability, CH04 two; IPC-CH01 three streams with PTZ and the presets 1 "Gate" and
// 2 "Yard". Devices of classes 4 and 5 show in the editor's tree, a decoder (class 1)
// and a storage box (class 2) do not; "Seven" and "Six" hold that many channels.

#include "panel_fixture.h"
#include "svc_manager.h"

namespace PatrolFixture {

const long long kNvr = 1;
const long long kIpc = 3;
const long long kSeven = 30;
const long long kSix = 31;

inline CHN_ID Chn(long long device, int number) { return MakeChnId(device, number); }

inline bool LoadSite(const QTemporaryDir& dir)
{
    return PanelFixture::LoadSite(dir, R"({
        "orgs": [{"id": 1, "parent": 0, "name": "HQ", "kind": 0}],
        "devices": [
            {"id": 1, "org": 1, "name": "NVR", "category": 0, "type": 1, "channels": [
                {"kind": 0, "count": 4, "streams": [1, 2, 3, 2], "cap": 1, "ptzFlag": [3]},
                {"kind": 4, "count": 1, "cap": 17}]},
            {"id": 3, "org": 1, "name": "IPC", "category": 0, "type": 2, "channels": [
                {"kind": 0, "count": 1, "streams": [3], "cap": 1, "ptz": [1]}]},
            {"id": 4, "org": 1, "name": "Face", "category": 4, "type": 2, "channels": [
                {"kind": 0, "count": 1, "streams": [1], "cap": 1}]},
            {"id": 5, "org": 1, "name": "Vehicle", "category": 5, "type": 2, "channels": [
                {"kind": 0, "count": 1, "streams": [1], "cap": 1}]},
            {"id": 16, "org": 1, "name": "Box", "category": 2, "type": 32, "channels": [
                {"kind": 0, "count": 1, "streams": [1], "cap": 1}]},
            {"id": 20, "org": 1, "name": "Decoder", "category": 1, "type": 4, "channels": [
                {"kind": 1, "count": 2, "cap": 1}]},
            {"id": 30, "org": 1, "name": "Seven", "category": 0, "type": 1, "channels": [
                {"kind": 0, "count": 7, "streams": [1], "cap": 1}]},
            {"id": 31, "org": 1, "name": "Six", "category": 0, "type": 1, "channels": [
                {"kind": 0, "count": 6, "streams": [1], "cap": 1}]}
        ]
    })");
}

inline CPatrolRes Item(CHN_ID chn, int stream, int preset = 0, const std::string& code = std::string())
{
    CPatrolRes res;
    res.lChnId = chn;
    res.nStream = stream;
    res.nPreset = preset;
    res.strDevCode = code;
    return res;
}

}  // namespace PatrolFixture
