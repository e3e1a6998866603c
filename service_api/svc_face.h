#pragma once
// Face libraries, members, custom attributes, monitoring tasks, live face analysis and
// face records.
//
// Pictures are encoded image files. Face rectangles are in ten-thousandths of the
// scene's width (left, right) and height (top, bottom); right and bottom are corners.
// Events: 19/79 library (w1 id, w2 0 added, 1 gone, 2 changed), 19/80 attributes,
// 19/81 members (w1 a std::list<long long>* of library ids, w2 1), 21/82 tasks,
// 20/83 capture (w2 a CFaceSnapLogInfo*), 20/84 alarm (w2 a CFaceAlarmLogInfo*);
// pointed payloads live only during Update.

#include <QByteArray>
#include <list>
#include <map>
#include <string>

#include "svc_types.h"

enum tagFaceLibType { FACE_LIB_BLACK = 0, FACE_LIB_WHITE = 1 };
enum tagFaceRecordType { FACE_RECORD_PASSING = 0, FACE_RECORD_ALARM = 1 };
enum tagSmartSubscribeInfo { SMART_SUBSCRIBE_FACE = 0, SMART_SUBSCRIBE_VEHICLE = 1 };

// Alarm types of face alarm records (alarm condition field 2).
const int kFaceAlarmTypeBlack = 909;
const int kFaceAlarmTypeWhite = 911;

// A member of a face library.
class CFaceInfo
{
public:
    long long lId = -1;
    std::string strName;
    int nGender = 0;           // non-zero male
    std::string strBirth;      // "yyyy/M/d" from the editor, as typed from an import
    std::string strCountry;
    std::string strProvince;
    std::string strCity;
    int nIdType = 0;           // 0 ID card, 1 passport, 2 driver's licence, 3 other
    std::string strIdNo;
    std::string strPicName;
    QByteArray baPic;
    std::string strReserve;    // carried with the record
    std::map<long long, std::string> mapProperty;  // attribute id 1 to 5 -> value
};

class CFaceLibInfo
{
public:
    long long lId = 0;         // 0 or less: a library to add
    int nType = FACE_LIB_BLACK;
    std::string strName;
};

// One of the five custom member attributes.
class CCustomProperty
{
public:
    long long lId = 0;
    int nEnable = 1;
    std::string strName;
};

class CFaceMemberQueryCond
{
public:
    int nPageSize = 16;
    int nStartIndex = 0;
};

class CFaceTaskInfo
{
public:
    long long lId = -1;        // -1: a task to add
    int nEnable = 1;
    long long lLibId = 0;
    int nLibType = FACE_LIB_BLACK;
    std::string strName;
    std::string strRemark;
    int nThreshold = 90;       // percent
    std::list<long long> lstChnId;
    unsigned int nStartTime = 0;
    unsigned int nEndTime = 0;
};

// A face alarm (blacklist or whitelist) or a pass-through record.
class CFaceAlarmLogInfo
{
public:
    long long lId = 0;
    int nTime = 0;
    int nLibType = FACE_LIB_BLACK;
    long long lChnId = 0;
    std::string strAlarmSrc;
    unsigned int nSimilarity = 0;
    std::string strBigPicName;   // local 8-bit
    QByteArray baBigPic;
    std::string strFacePicName;  // local 8-bit
    QByteArray baFacePic;
    int nFaceLeft = 0;
    int nFaceTop = 0;
    int nFaceRight = 0;
    int nFaceBottom = 0;
    CFaceInfo stFaceInfo;        // the matched member with the library photo
};

// A face captured by the live analysis.
class CFaceSnapLogInfo
{
public:
    CFaceSnapLogInfo() = default;
    // Takes over id, time, source, names, pictures and rectangle.
    explicit CFaceSnapLogInfo(const CFaceAlarmLogInfo& a)
        : lId(a.lId), nTime(a.nTime), strAlarmSrc(a.strAlarmSrc), strBigPicName(a.strBigPicName),
          baBigPic(a.baBigPic), strFacePicName(a.strFacePicName), baFacePic(a.baFacePic), nFaceLeft(a.nFaceLeft),
          nFaceTop(a.nFaceTop), nFaceRight(a.nFaceRight), nFaceBottom(a.nFaceBottom)
    {
    }

    long long lId = 0;
    int nTime = 0;
    std::string strAlarmSrc;
    std::string strBigPicName;
    QByteArray baBigPic;
    std::string strFacePicName;
    QByteArray baFacePic;
    int nFaceLeft = 0;
    int nFaceTop = 0;
    int nFaceRight = 0;
    int nFaceBottom = 0;
    long long lReserve1 = 0;     // carried with the record
    long long lReserve2 = 0;
    int nReserve = 0;
};

// Entries of the live alarm lists, made by the client from a CFaceAlarmLogInfo.
class CFaceBalckAlarmInfo
{
public:
    long long lAlarmId = 0;
    long long lChnId = 0;
    unsigned int nSimilarity = 0;
    std::string strName;
    std::string strTime;
    std::string strIdNo;
    std::string strAlarmSrc;
};

class CFaceWhiteAlarmInfo
{
public:
    long long lAlarmId = 0;
    long long lChnId = 0;
    std::string strTime;
    std::string strAlarmSrc;
};
