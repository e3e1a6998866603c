#pragma once
// Devices and channels of the site (ops_devices.cpp, ops_org.cpp, ops_devcfg*.cpp,
// ops_cloud.cpp, ops_keyboard.cpp): seeding, the stored device fields and the checks of a
// configured channel.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <set>
#include <utility>
#include <vector>

#include "svc_devices.h"

class CServiceManager;
class CServiceManagerPrivate;
class SimCallScope;
class SimStore;

// Loads the device fixture's channel traits and logical groups (inside SeedSite's transaction).
void SeedOrgExtras(SimStore& store, const QJsonObject& site);
// Every channel back to its demo encoding records (inside SeedSite's transaction).
void SeedEncoding(SimStore& store);
// Forgets the channels' stored OSD records (inside SeedSite's transaction).
void SeedOsd(SimStore& store, const QJsonObject& site);
// The keyboard update kind of a device or channel: 2 camera, 128 KVJ, 32768 other decoders.
long long SimKeyboardKind(CServiceManagerPrivate* d, long long deviceOrChannel);
// The cloud account's devices and shares (inside SeedSite's transaction, after every
// other device table is seeded); forgets the aliases read and the management limit.
void SeedCloud(SimStore& store, const QJsonObject& site, int now);
// Adds an own cloud device under local management (DevAddElement of type 36867).
int SimCloudAdd(CServiceManagerPrivate* d, CDeviceBean& device);
// Fills the device-management fields of a device record from its stored extra text.
void SimReadDeviceFields(const QString& extra, CDeviceBean& dev);
// The device-management fields a new device carries: credentials sealed with the install
// key, model, configuration and version texts; no camera key.
QJsonObject SimNewDeviceFields(long long id, int type);
// Loads the channels' stream counts, the devices' refresh states, the sequences and the
// camera groups (inside SeedSite's transaction).
void SeedLiveExtras(SimStore& store, const QJsonObject& site);
// A channel's status is read and written here alone (ops_org.cpp): the statuses of a
// device's channels, (channel, status) in id order, none on a store failure; and one
// channel's status stored, false on a store failure.
std::vector<std::pair<long long, int>> SimChannelStatuses(SimStore& store, long long device);
bool SimWriteChannelStatus(SimStore& store, long long channel, int status);
// A device's refresh state (1 refreshing, 0 done) stored and told; false on a store failure.
bool SimSetRefreshState(CServiceManagerPrivate* d, long long device, int state);
// One key of a channel's extra text set (a trait the fixture gives it); false on a store
// failure.
bool SimSetChannelTrait(SimStore& store, long long channel, const QString& key, const QJsonValue& value);
// A device's video channels in number order.
std::vector<long long> SimVideoChannelsByNumber(SimStore& store, long long device);
// A channel's stored name; false when the channel is not stored.
bool SimChannelName(SimStore& store, long long channel, QString& name);
// Whether the store holds the device.
bool SimDeviceStored(SimStore& store, long long device);
// The ids of every stored device; none on a store failure.
std::set<long long> SimStoredDevices(SimStore& store);
// A device's status in the store and the events told, its channels going offline with it
// and coming back with it; false on a store failure or an unknown device.
bool SimSetDeviceStatus(CServiceManagerPrivate* d, long long device, int status);
// 0 for a video channel of a device (its record filled), else the code to answer.
int SimCheckVideoChannel(CServiceManager* m, CHN_ID chn, CChannelBean& channel);
// The same for a change the log records: a channel the store does not hold (its device
// deleted, perhaps by another program) answers 8 and writes no entry.
int SimCheckChangedChannel(CServiceManager* m, SimCallScope& call, CHN_ID chn, CChannelBean& channel);
