#pragma once
// Vehicle analysis: passing and alarm records and vehicle monitoring tasks.
//
// Texts are UTF-8 but the plate picture name, which is local 8-bit. Pictures are encoded
// image files. Events: 24/85 vehicle record (w2 a CVehicleRecordLogInfo*), 25/86 tasks
// changed; pointed payloads live only during Update.

#include <QByteArray>
#include <string>

#include "svc_types.h"

enum tagVehicleRecordType { VEHICLE_RECORD_PASSING = 0, VEHICLE_RECORD_ALARM = 1 };

// Bits of CVehicleRecordLogInfo::nKind; a record may carry both.
const int kVehicleKindPassing = 0x1;
const int kVehicleKindAlarm = 0x2;

// One vehicle passing and/or alarm record.
class CVehicleRecordLogInfo
{
public:
    int nKind = 0;                 // kVehicleKind* bits
    CHN_ID uChannel = 0;           // capturing channel, the whole channel id
    int nRecordId = 0;
    int nTime = 0;                 // seconds since 1970
    std::string strCamera;
    int nCause = 0;                // cause of the task that raised an alarm, 0 to 4
    std::string strPlate;
    int nPlateColor = 0;
    int nPlateType = 0;
    int nVehicleType = 0;
    int nVehicleColor = 0;
    unsigned int uSpeed = 0;
    int nSpeedUnit = 0;            // 0 km/h, 1 mph
    std::string strPlatePicName;   // local 8-bit
    QByteArray baPlatePic;         // null when the record has none
    std::string strScenePicName;
    QByteArray baScenePic;         // filled by VehicleGetRecordPicSingle
    std::string strVehiclePhotoName;
    QByteArray baVehiclePhoto;     // filled by VehicleGetConPicSingle
};

// One vehicle monitoring task.
class CVehicleTaskInfo
{
public:
    int nId = -1;                  // -1 for a new task
    int nEnable = 0;               // 1 enabled
    std::string strName;
    int nStart = 0;                // seconds since 1970
    int nEnd = 0;
    int nCause = 0;                // 0 to 4
    std::string strRemarks;
    std::string strPhotoName;
    QByteArray baPhoto;            // at most 2,097,152 bytes
    std::string strPlate;          // province text followed by the typed part
};
