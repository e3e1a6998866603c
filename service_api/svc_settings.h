#pragma once
// Records of the settings numbers read and written with GetSysConfig / SetSysConfig.
// The caller passes the address of the record that the number names.

#include <map>
#include <string>

enum SYS_CONFIG_E {
    SYS_CFG_VIDEO = 0,        // CVideoParam
    SYS_CFG_AUDIO = 1,        // CAudioParam
    SYS_CFG_SNAPSHOT = 2,     // CSnapshotParam
    SYS_CFG_RECORD = 3,       // CRecordParam
    SYS_CFG_STARTUP = 100,    // CStartupParam
    SYS_CFG_COMM = 101,       // CCommParam
    SYS_CFG_LOG = 102,        // CLogParam
    SYS_CFG_ALARM = 200,      // CAlarmParam
    SYS_CFG_SERVICE = 201,    // CServiceParam
    SYS_CFG_EMAIL = 202,      // CEmailParam
    SYS_CFG_CUSTOMIZED = 900, // CCustomizedInfo, read only
    SYS_CFG_LANGUAGE = 901    // std::string language code, e.g. "Chs", "Eng"
};

// What the computer's GPU decodes, as SetGpuMode reports it: 1 yes, 0 no.
struct tagGpuAbleState
{
    int nH264 = 0;
    int nH265 = 0;
};

class CVideoParam
{
public:
    int nProcessMode = 0;     // 0, 1, 3
    int nDisplayMode = 0;     // 0, 1, 2
    int nProtocol = 0;        // 0 UDP, 1 TCP
    int nGpuMode = 0;         // 1 = GPU drawing
    int nVcaRule = 0;
    int nShortPtzCtrl = 0;    // mouse PTZ ("Enable Short PTZ Control")
    int nStreamPolicy = 0;    // 0, 1
    bool operator==(const CVideoParam& o) const
    {
        return nProcessMode == o.nProcessMode && nDisplayMode == o.nDisplayMode && nProtocol == o.nProtocol
            && nGpuMode == o.nGpuMode && nVcaRule == o.nVcaRule && nShortPtzCtrl == o.nShortPtzCtrl
            && nStreamPolicy == o.nStreamPolicy;
    }
    bool operator!=(const CVideoParam& o) const { return !(*this == o); }
};

class CAudioParam
{
public:
    int nCompression = 2;     // 2 G.711U, 1 G.711A, 6 AAC-LC
    int nSampleRate = 0;      // 0 8 kHz, 1 16 kHz
    bool operator==(const CAudioParam& o) const
    {
        return nCompression == o.nCompression && nSampleRate == o.nSampleRate;
    }
    bool operator!=(const CAudioParam& o) const { return !(*this == o); }
};

class CSnapshotParam
{
public:
    int nPicFormat = 1;       // 0 BMP, 1 JPEG
    int nContinuousCount = 3; // 2 to 10
    int nInterval = 1;        // 1 to 10 s
    int nSnapMode = 1;        // 0 automatic, 1 manual
    std::string strPicPath;   // UTF-8, ends with "/"
    bool operator==(const CSnapshotParam& o) const
    {
        return nPicFormat == o.nPicFormat && nContinuousCount == o.nContinuousCount && nInterval == o.nInterval
            && nSnapMode == o.nSnapMode && strPicPath == o.strPicPath;
    }
    bool operator!=(const CSnapshotParam& o) const { return !(*this == o); }
};

class CRecordParam
{
public:
    int nLocalFormat = 0;     // 0 mp4, 1 ts
    int nLocalFormat2 = 0;
    int nDownloadFormat = 0;
    int nDownloadFormat2 = 0;
    int nDownloadSpeed = 0;   // 0 normal, 1 high, 2 top
    std::string strLocalRecPath;
    std::string strDownloadPath;
    bool operator==(const CRecordParam& o) const
    {
        return nLocalFormat == o.nLocalFormat && nLocalFormat2 == o.nLocalFormat2
            && nDownloadFormat == o.nDownloadFormat && nDownloadFormat2 == o.nDownloadFormat2
            && nDownloadSpeed == o.nDownloadSpeed && strLocalRecPath == o.strLocalRecPath
            && strDownloadPath == o.strDownloadPath;
    }
    bool operator!=(const CRecordParam& o) const { return !(*this == o); }
};

// Start-up settings. The library keeps the passwords only while saving the
// password or automatic login is on, and never in clear.
class CStartupParam
{
public:
    int nAutoLogin = 0;       // 1 on
    int nSavePassword = 0;    // 1 on
    std::string strServerAddr;
    int nPort = 0;
    std::string strUserName;
    std::string strPassword;
    int nLoginType = 0;       // 0 address, 1 cloud
    int nServiceArea = 1;     // 1 International
    std::string strCloudUser;
    std::string strCloudPassword;
    std::string strLastCloudDevId;
    int nOsAutoLogin = 0;
    std::string strOsUser;
    std::string strOsPassword;
    bool operator==(const CStartupParam& o) const
    {
        return nAutoLogin == o.nAutoLogin && nSavePassword == o.nSavePassword && strServerAddr == o.strServerAddr
            && nPort == o.nPort && strUserName == o.strUserName && strPassword == o.strPassword
            && nLoginType == o.nLoginType && nServiceArea == o.nServiceArea && strCloudUser == o.strCloudUser
            && strCloudPassword == o.strCloudPassword && strLastCloudDevId == o.strLastCloudDevId
            && nOsAutoLogin == o.nOsAutoLogin && strOsUser == o.strOsUser && strOsPassword == o.strOsPassword;
    }
    bool operator!=(const CStartupParam& o) const { return !(*this == o); }
};

// Serial port of a network keyboard.
class CCommParam
{
public:
    int nPort = -1;           // -1 none, 0 COM1, 1 COM2, 2 COM3
    int nBaudRate = 9600;     // 1200, 2400, 4800, 9600, 19200
    int nDataBits = 8;        // 5 to 8
    int nProtocol = 0;        // keyboard protocol: 0 Pelco-P, 1 LC-K
    bool operator==(const CCommParam& o) const
    {
        return nPort == o.nPort && nBaudRate == o.nBaudRate && nDataBits == o.nDataBits && nProtocol == o.nProtocol;
    }
    bool operator!=(const CCommParam& o) const { return !(*this == o); }
};

// Retention of the logs: 0 10 days, 1 30 days, 2 60 days, 3 permanent.
class CLogParam
{
public:
    int nOperationLogKeep = 3;
    int nAlarmLogKeep = 3;
    bool operator==(const CLogParam& o) const
    {
        return nOperationLogKeep == o.nOperationLogKeep && nAlarmLogKeep == o.nAlarmLogKeep;
    }
    bool operator!=(const CLogParam& o) const { return !(*this == o); }
};

class CAlarmParam
{
public:
    int nSoundEnable = 1;     // 1 on; writing it tells the alarm-sound observers
    int nPlayBefore = 30;     // seconds of playback before an alarm
    int nPlayAfter = 30;      // seconds after, 0 to 86400
    std::string strGeneralSound;   // UTF-8 path of the general alarm sound (WAV)
    int nGeneralMode = 0;     // 1 "TTS", 0 "Local Sound"
    int nRepeat = 1;          // 1, 3, 5, 10
    std::string strInputSound;
    std::string strOfflineSound;
    std::string strTamperSound;
    std::string strMotionSound;
    std::string strOtherSound;
    bool operator==(const CAlarmParam& o) const
    {
        return nSoundEnable == o.nSoundEnable && nPlayBefore == o.nPlayBefore && nPlayAfter == o.nPlayAfter
            && strGeneralSound == o.strGeneralSound && nGeneralMode == o.nGeneralMode && nRepeat == o.nRepeat
            && strInputSound == o.strInputSound && strOfflineSound == o.strOfflineSound
            && strTamperSound == o.strTamperSound && strMotionSound == o.strMotionSound
            && strOtherSound == o.strOtherSound;
    }
    bool operator!=(const CAlarmParam& o) const { return !(*this == o); }
};

// Time synchronisation of the devices.
class CServiceParam
{
public:
    int nAutoTimeSync = 0;    // 1 on
    int nSyncInterval = 60;   // minutes: 5, 15, 30, 60, 120, 240, 480, 720, 1440
    int nReserved = 0;        // carried
    std::string strReserved1; // carried
    std::string strReserved2;
    std::string strReserved3;
    std::string strReserved4;
    bool operator==(const CServiceParam& o) const
    {
        return nAutoTimeSync == o.nAutoTimeSync && nSyncInterval == o.nSyncInterval && nReserved == o.nReserved
            && strReserved1 == o.strReserved1 && strReserved2 == o.strReserved2 && strReserved3 == o.strReserved3
            && strReserved4 == o.strReserved4;
    }
    bool operator!=(const CServiceParam& o) const { return !(*this == o); }
};

// Outgoing mail. The password is handed over as typed and comes back as typed; the
// library keeps it sealed, never in clear. An empty server sends nothing.
class CEmailParam
{
public:
    std::string strServer;
    int nPort = 25;
    int nSsl = 0;             // TLS/SSL, 1 on
    int nAuth = 0;            // server authentication, 1 on
    std::string strUser;
    std::string strPassword;
    std::string strSender;
    std::string strRecipient1;
    std::string strRecipient2;
    std::string strRecipient3;
    bool operator==(const CEmailParam& o) const
    {
        return strServer == o.strServer && nPort == o.nPort && nSsl == o.nSsl && nAuth == o.nAuth
            && strUser == o.strUser && strPassword == o.strPassword && strSender == o.strSender
            && strRecipient1 == o.strRecipient1 && strRecipient2 == o.strRecipient2
            && strRecipient3 == o.strRecipient3;
    }
    bool operator!=(const CEmailParam& o) const { return !(*this == o); }
};

// Customised information of this build (read only).
class CCustomizedInfo
{
public:
    std::string strProductName;    // window title, "%1 Video Management Software", About
    std::string strLegalNotice;
    std::string strNoticeUrl;
    std::string strVersion;
    int nUserManual = 1;           // 0 hides the user manual
    int nCustomerService = 0;      // 0 shows the customer-service entry
    int nMobileApp = 1;            // non-zero shows the mobile-app block
    std::map<std::string, std::string> mapLanguage;  // code -> display name
    std::string strCustomLanguage;
    int nCloudPage = 1;
    int nKeyboardPage = 1;
    std::string strDdnsLabel;
    std::string strSmartCodingName;
    bool operator==(const CCustomizedInfo& o) const
    {
        return strProductName == o.strProductName && strLegalNotice == o.strLegalNotice
            && strNoticeUrl == o.strNoticeUrl && strVersion == o.strVersion && nUserManual == o.nUserManual
            && nCustomerService == o.nCustomerService && nMobileApp == o.nMobileApp
            && mapLanguage == o.mapLanguage && strCustomLanguage == o.strCustomLanguage
            && nCloudPage == o.nCloudPage && nKeyboardPage == o.nKeyboardPage && strDdnsLabel == o.strDdnsLabel
            && strSmartCodingName == o.strSmartCodingName;
    }
    bool operator!=(const CCustomizedInfo& o) const { return !(*this == o); }
};
