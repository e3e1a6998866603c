#pragma once
// What each operation of the library needs before it runs: a session, a right, and the
// entry it writes to the operation log. One row per operation name (overloads share it).

#include <cstddef>

// Where a right is held: for the whole site, or per channel or device (the right has a
// resource list; the operation names the channel or device through SimCallScope::Denied).
enum class SimScope : char { Whole, Channel, Device };
// What a refused operation answers: its refusal code, or 0 for operations that answer a
// value (a count, a flag) rather than a result code.
enum class SimAnswer : char { Code, Value };

// Right numbers as SessionQueryUserPermission takes them.
namespace SimRight {
const int None = -1;
const int Live = 0;
const int Playback = 1;
const int AlarmConfig = 2;
const int EmapEdit = 3;
const int EmapReview = 4;
const int Audio = 5;
const int Broadcast = 6;
const int WallConfig = 7;
const int WallOperate = 8;
const int ViewEdit = 9;
const int Views = 10;
const int SequenceEdit = 11;
const int Sequences = 12;
const int Counting = 13;
const int Partitions = 14;
const int Zones = 15;
const int AcsRecords = 16;
const int Doors = 17;
const int AcsPersons = 18;
const int FaceLive = 21;
const int FaceRecords = 23;
const int VehicleLive = 24;
const int VehiclePassing = 25;
const int VehicleTasks = 26;
const int VehicleAlarms = 27;
const int Devices = 28;
const int Users = 29;
const int Acknowledge = 31;
const int ClientConfig = 32;
const int Exit = 33;
const int Ptz = 34;
const int Snapshot = 35;
const int LocalRecording = 36;
const int LocalPlayback = 37;
const int Download = 38;
const int AudioDevice = 39;
const int Groups = 41;
const int DeviceConfig = 46;
const int TimeSync = 47;
const int AlarmConfigDevice = 48;
const int Schedule = 49;
}  // namespace SimRight

// Refusals: no session, a missing right, a missing user-management or settings right.
const int kNotLoggedIn = 2023;
const int kNoRight = 2026;
const int kUserRefusal = 5070;

// How an operation-log entry's parameters are formed from the subject the operation named.
enum class SimLogForm {
    None,       // no parameter
    Login,      // P1 the user name typed; a refused login: code 1, P2 the result code
    Logout,     // P1 the session's user
    Channel,    // P1 the channel's name (or the names given); the device name kept
    ChannelValue, // P1 the channel's name, P2 the value given (preset, route, number)
    ChannelTwice, // P1 and P2 the channel's name (a channel's schedule)
    ChannelDevice, // P1 the channel's name, P2 its device's address
    Device,     // P1 the device's name, P2 its address; the device name kept
    DeviceValue, // P1 the device's name, P2 the value given (time, share user)
    User,       // P1 the account's name, P2 its level as a number
    Name,       // P1 the name given (wall, map, group, template, file)
    Names,      // P1 and P2 the texts given
    Playback,   // P1 "<channel name>/S<begin>/E<end>" (seconds since 1970)
};

// An entry an operation writes under a variant it names (call.Log().variant: what it did,
// such as a settings number or "live"/"playback"): text code, module and parameter form.
// A list of them ends with an empty one.
struct SimLogCase {
    const char* variant;
    int text;
    int module;
    SimLogForm form;
};

// One operation. Rows are brace-initialised, one per line; the operation-log members
// at the end default to "no entry", so a row names them only when it writes one.
struct SimOpRule {
    const char* name;
    bool session;        // false only for what runs before a login
    int right;           // SimRight::None: the session alone
    SimScope scope;
    int refusal;         // answered without the right
    SimAnswer answer;
    // Operation-log entry (sim_oplog.cpp): log type, module, text code and parameter form
    // of the entry the call writes; text -1: none. Cases: the entries it writes instead
    // under a variant it names (with the row's log type).
    int logType = -1;
    int logModule = -1;
    int logText = -1;
    SimLogForm logForm = SimLogForm::None;
    const SimLogCase* logCases = nullptr;
    // A second right that serves as well as the first (SimRight::None: none).
    int orRight = SimRight::None;
};

// The row of an operation, or nullptr for a name that has none.
const SimOpRule* SimFindOpRule(const char* name);
// Every row, in name order.
const SimOpRule* SimOpRules(size_t* count);
