#pragma once
// The library's events: every group an observer attaches to (AttachServiceEvent) and,
// per group, every type raised in it, each with what its words w1, w2, w3 carry. This is
// the one definition of these numbers: the library, the client and the tests use them by
// name.
//
// Payloads: a number (an id, an operation, a status, a result code), a list of ids
// (w1 points to a std::list<long long>), a list of wall items (w1 points to a
// std::list<CVideoWallEventItem>), or a record of the library (a pointer named at the
// type). Whatever a word points to is valid only while Update runs.
//
// Events marked Site are about the site's stored state: the store's journal carries them,
// and no others, to every program on the data folder. The others stay in the program that
// raised them (their pointers never leave it). A journal entry is an event of the table, or an
// alarm (SvcEntryKind::Alarm), which alarm observers hear and no event group carries.

#include <cstddef>
#include <optional>

namespace SvcEvent {

// Operations several types carry in w2 (low 32 bits).
inline constexpr int kOpAdded = 0;
inline constexpr int kOpDeleted = 1;
inline constexpr int kOpModified = 2;

// Devices, channels, organisations, groups and favourites.
namespace Devices {
inline constexpr int kGroup = 0;
inline constexpr int kStatus = 0;       // w1 device or channel id, w2 its status (never 1)
inline constexpr int kModified = 2;     // w1 device id
inline constexpr int kDeviceList = 34;  // w1 device id, w2 kOpAdded / kOpDeleted / kOpModified
inline constexpr int kChanged = 35;     // after every device, channel, state or group change
inline constexpr int kGroupsChanged = 36; // favourites or the group list
inline constexpr int kLinkReload = 38;  // w1 the linkage source's object id
inline constexpr int kBindFull = 94;    // w1 device id: every channel it may bind is bound
}  // namespace Devices

// Broadcast. In this group and group 0, an event other than a device list event with
// w2 == 1 means "channel w1 left the broadcast".
namespace Broadcast {
inline constexpr int kGroup = 1;
inline constexpr int kLeft = 37;     // w1 channel id, w2 1
inline constexpr int kChanged = 39;  // the broadcast's state
}  // namespace Broadcast

namespace Decoders {
inline constexpr int kGroup = 2;
inline constexpr int kChanged = 40;         // decoders added, removed or changed
inline constexpr int kOutputsChanged = 41;  // decoder outputs or bindings
}  // namespace Decoders

// Alarm linkage failures the main window shows.
namespace Linkage {
inline constexpr int kGroup = 3;
inline constexpr int kPresetFailed = 13;    // w1 device id, w2 result code
inline constexpr int kAlarmOutFailed = 14;  // w1 device id, w2 result code
}  // namespace Linkage

namespace AlarmView {
inline constexpr int kGroup = 4;
inline constexpr int kLinkLive = 42;  // w1 CAlarmBean*, w2 std::list<CLinkLiveBean>*
}  // namespace AlarmView

namespace AlarmVoice {
inline constexpr int kGroup = 5;
inline constexpr int kVoiceTexts = 43;  // w1 CAlarmBean*, w2 std::list<std::string>* (UTF-8)
}  // namespace AlarmVoice

namespace AlarmPopup {
inline constexpr int kGroup = 6;
inline constexpr int kTrap = 9;  // w1 CAlarmTrapBean*
}  // namespace AlarmPopup

namespace Walls {
inline constexpr int kGroup = 7;
inline constexpr int kAlarmLink = 24;   // channel id: low half in w1, high half in w2
inline constexpr int kWalls = 44;       // w1 wall id (<= 0: all), w2 operation
inline constexpr int kScenes = 45;      // w1 wall id
inline constexpr int kSceneState = 46;  // w1 wall items, w2 operation
inline constexpr int kWindows = 47;     // w1 wall items (window, wall), w2 operation
inline constexpr int kLeds = 48;        // w1 wall items (LED, wall), w2 operation
inline constexpr int kAlarmLinkEnd = 50;
}  // namespace Walls

// The login session; both groups carry both types.
namespace Session {
inline constexpr int kGroup = 8;
inline constexpr int kOtherGroup = 23;
inline constexpr int kForcedLogout = 51;  // w1 reason
inline constexpr int kPushLost = 90;      // w1 reason
}  // namespace Session

namespace Emap {
inline constexpr int kGroup = 9;
inline constexpr int kChanged = 53;        // w1 map id (0: from the top), w2 flag
inline constexpr int kAlarm = 54;          // alarm marks set or cleared
inline constexpr int kRightsChanged = 58;  // the logged-in account's rights
}  // namespace Emap

namespace Views {
inline constexpr int kGroup = 10;
inline constexpr int kChanged = 59;
}  // namespace Views

namespace Sequences {
inline constexpr int kGroup = 11;
inline constexpr int kChanged = 60;
}  // namespace Sequences

namespace AlarmPlans {
inline constexpr int kGroup = 12;
inline constexpr int kAdded = 70;
inline constexpr int kChanged = 71;       // modified, deleted, enabled or disabled
inline constexpr int kTasksChanged = 72;  // alarm-to-wall tasks added, modified, deleted
}  // namespace AlarmPlans

// Video panes; w1 (w3 for the player's reports) the pane's window.
namespace Panes {
inline constexpr int kGroup = 13;
inline constexpr int kStatus = 62;         // w1 window
inline constexpr int kError = 63;          // w1 window, w2 result code
inline constexpr int kPlayerReport = 64;   // w3 window: the capability bits to check again
inline constexpr int kPlayerReport2 = 65;  // w3 window
}  // namespace Panes

namespace LivePage {
inline constexpr int kGroup = 14;
inline constexpr int kLocalRecordStopped = 67;    // w1 std::string* full path (UTF-8), w2 value
inline constexpr int kCentralRecordStopped = 68;
}  // namespace LivePage

namespace Tasks {
inline constexpr int kGroup = 15;
// w1 batch task id, w3 sub-kind, w2 by it: 1 CDownloadTaskBean*, 2 std::list<long long>*,
// 3 CNewSubRecplanBean*
inline constexpr int kTask = 69;
}  // namespace Tasks

namespace Ptz {
inline constexpr int kGroup = 16;
inline constexpr int kPatrolStarted = 75;  // w1 channel id
inline constexpr int kPatrolStopped = 76;  // w1 channel id: stopped or ended by itself
}  // namespace Ptz

namespace AccessPersons {
inline constexpr int kGroup = 17;
inline constexpr int kPersons = 77;  // w1 ids of persons, w2 operation
inline constexpr int kCards = 78;    // w1 ids of persons, w2 operation
}  // namespace AccessPersons

namespace FaceLibs {
inline constexpr int kGroup = 19;
inline constexpr int kLibs = 79;        // w1 library id (0: all), w2 operation
inline constexpr int kProperties = 80;  // the custom attributes
inline constexpr int kMembers = 81;     // w1 ids of libraries, w2 not 0
}  // namespace FaceLibs

namespace FaceLive {
inline constexpr int kGroup = 20;
inline constexpr int kCapture = 83;  // w2 CFaceSnapLogInfo*
inline constexpr int kAlarm = 84;    // w2 CFaceAlarmLogInfo*
}  // namespace FaceLive

namespace FaceTasks {
inline constexpr int kGroup = 21;
inline constexpr int kChanged = 82;
}  // namespace FaceTasks

namespace Failures {
inline constexpr int kGroup = 22;
inline constexpr int kRecordList = 87;  // w1 std::list<long long>* records
inline constexpr int kFailure = 91;     // w2 result code
}  // namespace Failures

namespace VehicleRecords {
inline constexpr int kGroup = 24;
inline constexpr int kRecord = 85;  // w2 CVehicleRecordLogInfo*
}  // namespace VehicleRecords

namespace VehicleTasks {
inline constexpr int kGroup = 25;
inline constexpr int kChanged = 86;
}  // namespace VehicleTasks

namespace OperationLog {
inline constexpr int kGroup = 26;
inline constexpr int kChanged = 32;  // purged, imported or cleared as a whole
}  // namespace OperationLog

// The network keyboard's device updates (NetKBAttachDeviceUpdateEvent): a channel of the
// library's own, which no AttachServiceEvent group reaches.
namespace Keyboard {
inline constexpr int kChannel = -1700;
inline constexpr int kDeviceUpdate = 0;  // w1 device id, w3 kind: 2 camera, 128 decoder, 32768 other
}  // namespace Keyboard

}  // namespace SvcEvent

// What one word of an event carries.
enum class SvcPayload {
    None,       // nothing (0)
    Number,     // a number
    Ids,        // std::list<long long>*
    WallItems,  // std::list<CVideoWallEventItem>*
    Record,     // a pointer to a record of the library, named at the type
};

// Where an event reaches: this program only, or every program on the data folder.
enum class SvcReach {
    Program,
    Site,
};

// An entry of the site's journal: an event of the catalogue, or an alarm (w1 its id,
// told to alarm observers).
enum class SvcEntryKind {
    Event,
    Alarm,
};

struct SvcEventInfo {
    int group;
    int type;
    SvcPayload w1;
    SvcPayload w2;
    SvcPayload w3;
    SvcReach reach;
};

namespace SvcEvent {

namespace detail {
using P = SvcPayload;
inline constexpr SvcReach kHere = SvcReach::Program;
inline constexpr SvcReach kSite = SvcReach::Site;
}  // namespace detail

// Every event: group, type, what w1, w2, w3 carry, where it reaches.
inline constexpr SvcEventInfo kCatalogue[] = {
    {Devices::kGroup, Devices::kStatus, detail::P::Number, detail::P::Number, detail::P::None, detail::kSite},
    {Devices::kGroup, Devices::kModified, detail::P::Number, detail::P::None, detail::P::None, detail::kSite},
    {Devices::kGroup, Devices::kDeviceList, detail::P::Number, detail::P::Number, detail::P::None, detail::kSite},
    {Devices::kGroup, Devices::kChanged, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {Devices::kGroup, Devices::kGroupsChanged, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {Devices::kGroup, Devices::kLinkReload, detail::P::Number, detail::P::None, detail::P::None, detail::kHere},
    {Devices::kGroup, Devices::kBindFull, detail::P::Number, detail::P::None, detail::P::None, detail::kHere},
    {Broadcast::kGroup, Broadcast::kLeft, detail::P::Number, detail::P::Number, detail::P::None, detail::kHere},
    {Broadcast::kGroup, Broadcast::kChanged, detail::P::None, detail::P::None, detail::P::None, detail::kHere},
    {Decoders::kGroup, Decoders::kChanged, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {Decoders::kGroup, Decoders::kOutputsChanged, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {Linkage::kGroup, Linkage::kPresetFailed, detail::P::Number, detail::P::Number, detail::P::None, detail::kHere},
    {Linkage::kGroup, Linkage::kAlarmOutFailed, detail::P::Number, detail::P::Number, detail::P::None, detail::kHere},
    {AlarmView::kGroup, AlarmView::kLinkLive, detail::P::Record, detail::P::Record, detail::P::None, detail::kHere},
    {AlarmVoice::kGroup, AlarmVoice::kVoiceTexts, detail::P::Record, detail::P::Record, detail::P::None,
     detail::kHere},
    {AlarmPopup::kGroup, AlarmPopup::kTrap, detail::P::Record, detail::P::None, detail::P::None, detail::kHere},
    {Walls::kGroup, Walls::kAlarmLink, detail::P::Number, detail::P::Number, detail::P::None, detail::kHere},
    {Walls::kGroup, Walls::kWalls, detail::P::Number, detail::P::Number, detail::P::None, detail::kSite},
    {Walls::kGroup, Walls::kScenes, detail::P::Number, detail::P::None, detail::P::None, detail::kSite},
    {Walls::kGroup, Walls::kSceneState, detail::P::WallItems, detail::P::Number, detail::P::None, detail::kSite},
    {Walls::kGroup, Walls::kWindows, detail::P::WallItems, detail::P::Number, detail::P::None, detail::kSite},
    {Walls::kGroup, Walls::kLeds, detail::P::WallItems, detail::P::Number, detail::P::None, detail::kSite},
    {Walls::kGroup, Walls::kAlarmLinkEnd, detail::P::None, detail::P::None, detail::P::None, detail::kHere},
    {Session::kGroup, Session::kForcedLogout, detail::P::Number, detail::P::None, detail::P::None, detail::kHere},
    {Session::kGroup, Session::kPushLost, detail::P::Number, detail::P::None, detail::P::None, detail::kHere},
    {Session::kOtherGroup, Session::kForcedLogout, detail::P::Number, detail::P::None, detail::P::None,
     detail::kHere},
    {Session::kOtherGroup, Session::kPushLost, detail::P::Number, detail::P::None, detail::P::None, detail::kHere},
    {Emap::kGroup, Emap::kChanged, detail::P::Number, detail::P::Number, detail::P::None, detail::kSite},
    {Emap::kGroup, Emap::kAlarm, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {Emap::kGroup, Emap::kRightsChanged, detail::P::None, detail::P::None, detail::P::None, detail::kHere},
    {Views::kGroup, Views::kChanged, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {Sequences::kGroup, Sequences::kChanged, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {AlarmPlans::kGroup, AlarmPlans::kAdded, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {AlarmPlans::kGroup, AlarmPlans::kChanged, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {AlarmPlans::kGroup, AlarmPlans::kTasksChanged, detail::P::None, detail::P::None, detail::P::None,
     detail::kSite},
    {Panes::kGroup, Panes::kStatus, detail::P::Number, detail::P::None, detail::P::None, detail::kHere},
    {Panes::kGroup, Panes::kError, detail::P::Number, detail::P::Number, detail::P::None, detail::kHere},
    {Panes::kGroup, Panes::kPlayerReport, detail::P::Number, detail::P::Number, detail::P::Number, detail::kHere},
    {Panes::kGroup, Panes::kPlayerReport2, detail::P::Number, detail::P::Number, detail::P::Number, detail::kHere},
    {LivePage::kGroup, LivePage::kLocalRecordStopped, detail::P::Record, detail::P::Number, detail::P::None,
     detail::kHere},
    {LivePage::kGroup, LivePage::kCentralRecordStopped, detail::P::None, detail::P::None, detail::P::None,
     detail::kHere},
    {Tasks::kGroup, Tasks::kTask, detail::P::Number, detail::P::Record, detail::P::Number, detail::kHere},
    {Ptz::kGroup, Ptz::kPatrolStarted, detail::P::Number, detail::P::None, detail::P::None, detail::kHere},
    {Ptz::kGroup, Ptz::kPatrolStopped, detail::P::Number, detail::P::None, detail::P::None, detail::kHere},
    {AccessPersons::kGroup, AccessPersons::kPersons, detail::P::Ids, detail::P::Number, detail::P::None,
     detail::kHere},
    {AccessPersons::kGroup, AccessPersons::kCards, detail::P::Ids, detail::P::Number, detail::P::None,
     detail::kHere},
    {FaceLibs::kGroup, FaceLibs::kLibs, detail::P::Number, detail::P::Number, detail::P::None, detail::kSite},
    {FaceLibs::kGroup, FaceLibs::kProperties, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {FaceLibs::kGroup, FaceLibs::kMembers, detail::P::Ids, detail::P::Number, detail::P::None, detail::kSite},
    {FaceLive::kGroup, FaceLive::kCapture, detail::P::None, detail::P::Record, detail::P::None, detail::kHere},
    {FaceLive::kGroup, FaceLive::kAlarm, detail::P::None, detail::P::Record, detail::P::None, detail::kHere},
    {FaceTasks::kGroup, FaceTasks::kChanged, detail::P::None, detail::P::None, detail::P::None, detail::kSite},
    {Failures::kGroup, Failures::kRecordList, detail::P::Record, detail::P::None, detail::P::None, detail::kHere},
    {Failures::kGroup, Failures::kFailure, detail::P::None, detail::P::Number, detail::P::None, detail::kHere},
    {VehicleRecords::kGroup, VehicleRecords::kRecord, detail::P::None, detail::P::Record, detail::P::None,
     detail::kHere},
    {VehicleTasks::kGroup, VehicleTasks::kChanged, detail::P::None, detail::P::None, detail::P::None,
     detail::kSite},
    {OperationLog::kGroup, OperationLog::kChanged, detail::P::None, detail::P::None, detail::P::None,
     detail::kHere},
    {Keyboard::kChannel, Keyboard::kDeviceUpdate, detail::P::Number, detail::P::None, detail::P::Number,
     detail::kHere},
};

// The one list-changed event per group that a program tells after a gap in the journal:
// every list of the group is to be read again.
struct ListChanged {
    int group;
    int type;
    long long w1;
    long long w2;
};
inline constexpr ListChanged kListChanged[] = {
    {Devices::kGroup, Devices::kChanged, 0, 0},  // devices, channels, groups, favourites
    {Decoders::kGroup, Decoders::kChanged, 0, 0},
    {Walls::kGroup, Walls::kWalls, 0, kOpModified},  // every wall and its scenes
    {Emap::kGroup, Emap::kChanged, 0, 0},            // from the top
    {Views::kGroup, Views::kChanged, 0, 0},
    {Sequences::kGroup, Sequences::kChanged, 0, 0},
    {AlarmPlans::kGroup, AlarmPlans::kChanged, 0, 0},  // plans and alarm-to-wall tasks
    {FaceLibs::kGroup, FaceLibs::kLibs, 0, kOpModified},  // every library, attributes, members
    {FaceTasks::kGroup, FaceTasks::kChanged, 0, 0},
    {VehicleTasks::kGroup, VehicleTasks::kChanged, 0, 0},
};

}  // namespace SvcEvent

// The catalogue's entry of an event, or null when (group, type) is no event.
constexpr const SvcEventInfo* SvcEventFind(int group, int type)
{
    for (const SvcEventInfo& e : SvcEvent::kCatalogue)
        if (e.group == group && e.type == type)
            return &e;
    return nullptr;
}

constexpr bool SvcEventKnown(int group, int type)
{
    return SvcEventFind(group, type) != nullptr;
}

// What w1 of an event carries; nothing when (group, type) is no event.
constexpr std::optional<SvcPayload> SvcEventPayloadOf(int group, int type)
{
    const SvcEventInfo* e = SvcEventFind(group, type);
    if (!e)
        return std::nullopt;
    return e->w1;
}

// The lists of the site's events, bounded by what their readers do with them: the most
// entries one holds and the largest id an entry may be (every id is at least 1). A
// journal entry with a longer list is read as a gap; one with an id outside is no entry.
struct SvcListBound {
    int entries;
    long long largestId;
};

namespace SvcEvent {
// A wall's windows, LEDs or walls in one change (7/46, 7/47, 7/48), each with its wall;
// a page keeps a window's id as an int.
inline constexpr int kWallItemsMax = 4096;
// The face libraries of one members change (19/81).
inline constexpr int kMemberLibsMax = 1024;
// A batch of ids an entry is about (a device's channels, walls, libraries, doors, zones).
inline constexpr int kBatchIdsMax = 4096;
inline constexpr long long kIntIdMax = 2147483647LL;
inline constexpr long long kIdMax = 9223372036854775807LL;
}  // namespace SvcEvent

// The bound of the list w1 of an event points to; nothing when it carries none.
constexpr std::optional<SvcListBound> SvcEventListBound(int group, int type)
{
    const std::optional<SvcPayload> w1 = SvcEventPayloadOf(group, type);
    if (w1 == SvcPayload::WallItems) {
        const bool windows = group == SvcEvent::Walls::kGroup && type == SvcEvent::Walls::kWindows;
        return SvcListBound{SvcEvent::kWallItemsMax, windows ? SvcEvent::kIntIdMax : SvcEvent::kIdMax};
    }
    if (w1 == SvcPayload::Ids) {
        const bool libs = group == SvcEvent::FaceLibs::kGroup && type == SvcEvent::FaceLibs::kMembers;
        return SvcListBound{libs ? SvcEvent::kMemberLibsMax : SvcEvent::kBatchIdsMax, SvcEvent::kIdMax};
    }
    return std::nullopt;
}

// Whether an event may come from or go to the journal: catalogued, reaching the site, and
// no word pointing to a record.
constexpr bool SvcEventJournalled(int group, int type)
{
    const SvcEventInfo* e = SvcEventFind(group, type);
    return e && e->reach == SvcReach::Site && e->w1 != SvcPayload::Record && e->w2 != SvcPayload::Record
           && e->w3 != SvcPayload::Record;
}

// Every (group, type) once.
constexpr bool SvcEventCatalogueUnique()
{
    constexpr std::size_t n = sizeof(SvcEvent::kCatalogue) / sizeof(SvcEvent::kCatalogue[0]);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (SvcEvent::kCatalogue[i].group == SvcEvent::kCatalogue[j].group
                && SvcEvent::kCatalogue[i].type == SvcEvent::kCatalogue[j].type)
                return false;
    return true;
}
static_assert(SvcEventCatalogueUnique(), "an event is catalogued twice");

// Every list-changed event is a journalled one.
constexpr bool SvcListChangedCatalogued()
{
    for (const SvcEvent::ListChanged& l : SvcEvent::kListChanged)
        if (!SvcEventJournalled(l.group, l.type))
            return false;
    return true;
}
static_assert(SvcListChangedCatalogued(), "a list-changed event is not a journalled one");
