#pragma once
// Video walls of the stand-in: one JSON document per wall in the store's walls table
// (the demo fixture's "walls" have the same shape), read into a SimWall for each call
// and written back whole. SimWallLock() serialises every read-modify-write.

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <functional>
#include <initializer_list>
#include <string>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "svc_devices.h"
#include "svc_wall.h"

class SimTransaction;

class CServiceManagerPrivate;
class SimStore;

struct SimWallScene {
    CVideoWallSceneInfo info;
    std::list<CVideoWallSceneWndBean> wnds;
    std::list<CVideoWallLEDBean> leds;
};

struct SimWall {
    CVideoWallInfo info;
    CKVJCapability cap;
    std::list<SimWallScene> scenes;
    COMMON_ID current = -1;
    // The live windows and LEDs of the current scene.
    std::list<CVideoWallSceneWndBean> wnds;
    std::list<CVideoWallLEDBean> leds;
    long long patrolTarget = 0;
    int patrolFlag = 0;
    long long patrolId = 0;
    int patrolRunning = 0;
    int patrolStatus = PATROL_STATUS_NONE;
    CVideoWallScreenCtrlInfo screenCtrl;
    std::list<unsigned int> ports;
    CVideoWallTimingSwitchInfo timing;
    int delayMinutes = 0;
    long long delayDue = 0; // sim-clock second the delayed switch-off falls due; 0 none
    bool screensOn = true;
    // Decoding information pinned per (window, sub-window) by the test control.
    std::map<std::pair<int, int>, CVideoWallWndDeCodeInfo> decode;

    CVideoWallSceneWndBean* Wnd(int id);
    CVideoWallLEDBean* Led(COMMON_ID id);
    SimWallScene* Scene(COMMON_ID id);
    // Width and height in wall units.
    int Width() const { return info.nCols * kWallUnitsPerScreen; }
    int Height() const { return info.nRows * kWallUnitsPerScreen; }
};

QMutex& SimWallLock();

// What a change of a wall did: whether to store the wall; its events are posted in tx,
// the wall's own transaction.
struct SimWallChange {
    explicit SimWallChange(SimTransaction& t) : tx(t) {}
    bool changed = false;
    SimTransaction& tx;
};
// Runs change on a stored wall (8 when there is none) under the wall lock, stores the
// wall when change succeeded and reports a change (1 when the store refuses), in one
// transaction with the events change posted.
int SimWallEdit(CServiceManagerPrivate* d, WALL_ID id, const std::function<int(SimWall&, SimWallChange&)>& change);
// Runs read on a stored wall; 8 when there is none.
int SimWallRead(CServiceManagerPrivate* d, WALL_ID id, const std::function<int(SimWall&)>& read);
QJsonObject SimWallToJson(const SimWall& wall);
// A window list in the stored form, and back.
QJsonArray SimWallWndsToJson(const std::list<CVideoWallSceneWndBean>& wnds);
std::list<CVideoWallSceneWndBean> SimWallWndsFromJson(const QJsonValue& json);
SimWall SimWallFromJson(const QJsonObject& json);
// One wall; false when it does not exist or cannot be read.
bool SimWallLoad(CServiceManagerPrivate* d, WALL_ID id, SimWall& wall);
std::vector<SimWall> SimWallLoadAll(CServiceManagerPrivate* d);
bool SimWallSave(CServiceManagerPrivate* d, const SimWall& wall);
bool SimWallRemove(CServiceManagerPrivate* d, WALL_ID id);
// A new id above every id of that kind ("wall", "scene", "led"): from 2^31 up while big
// ids are on.
long long SimWallNewId(CServiceManagerPrivate* d, const char* kind);
// The sub-window map of a layout: count entries from 0, keeping the records that remain.
void SimWallReshape(CVideoWallSceneWndBean& wnd, int layout);
// Delivers a wall event whose w1 points to a list of (id, wall) items.
void SimWallPostList(
    CServiceManagerPrivate* d, SimTransaction& tx, int type, const std::list<std::pair<long long, WALL_ID>>& items, int op);
void SimWallPost(CServiceManagerPrivate* d, SimTransaction& tx, int group, int type, long long w1, long long w2);
// A switch-off that fell due on the sim clock turns the screens off (stored).
void SimWallApplyDelay(CServiceManagerPrivate* d, SimWall& wall);
// Next task number of a play on a wall.
int SimWallNewTask();
// The decoding information of a sub-window as it plays now.
CVideoWallWndDeCodeInfo SimWallDecodeInfo(const SimWall& wall, const CVideoWallSceneWndBean& wnd, int sub);

// Fixture: the walls and the decoder traits of the decoders' channels.
// A wall seeded with a delayed switch-off falls due that many minutes after now.
void SeedWalls(SimStore& store, const QJsonObject& site, long long now);
// Decoder traits a decoder output or signal source carries in its extra column.
void SimReadDecoderTraits(const QString& extra, CChannelBean& channel);
// The rights word pinned for a channel or device by the test control; false: none.
bool SimPinnedChannelRights(long long id, unsigned int& rights);
void SimClearChannelRights();
// Forgets the pending alarm linkages (ResetSite).
void SimClearWallLinkages();
// Shows a channel live on a sub-window for a local window's hand-over (7/47 op 2).
int SimWallTransfer(CServiceManagerPrivate* d, WALL_ID wall, int wnd, int sub, CHN_ID chn, int stream, int& task);
