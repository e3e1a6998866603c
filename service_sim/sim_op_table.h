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

// One operation. Rows are brace-initialised, one per line; the operation-log members
// at the end default to "no entry", so a row names them only when it writes one.
struct SimOpRule {
    const char* name;
    bool session;        // false only for what runs before a login
    int right;           // SimRight::None: the session alone
    SimScope scope;
    int refusal;         // answered without the right
    SimAnswer answer;
    // Operation-log entry: type, module, text code, parameter form (none by default).
    int logType = -1;
    int logModule = -1;
    int logText = -1;
    const char* logParams = nullptr;
};

// The row of an operation, or nullptr for a name that has none.
const SimOpRule* SimFindOpRule(const char* name);
// Every row, in name order.
const SimOpRule* SimOpRules(size_t* count);
