#pragma once
// The service library's facade. Every operation returns a result code (0 = success)
// unless its comment says otherwise. The library is thread-safe; observers are
// called on the library's own threads.

#include <list>
#include <string>

#include <QString>

#include "svc_alarm.h"
#include "svc_devices.h"
#include "svc_observer.h"
#include "svc_ptz.h"
#include "svc_result_codes.h"
#include "svc_session.h"
#include "svc_settings.h"
#include "svc_types.h"

class CServiceManagerPrivate;

class CServiceManager
{
public:
    static CServiceManager* GetInstance();
    static void DelInstance();

    // Lifecycle.
    int TakeImportCfgEffect();
    int StartupService();
    int CleanupService();

    // Logging: pid, thread id, level 1 to 5, source file, line, then the text.
    void SysLog(long long pid, void* tid, int level, const char* srcFile, int line, const QString& text);
    void SysLog(long long pid, void* tid, int level, const char* srcFile, int line, const char* fmt, ...)
        __attribute__((format(printf, 7, 8)));

    // Settings by number: the record whose type the number names (svc_settings.h).
    int GetSysConfig(int number, void* record);
    int SetSysConfig(int number, void* record);

    // Session.
    int SessionLogin(const std::string& user, const std::string& password, int reserved);
    int SessionLogin(const std::string& address, int port, const std::string& user, const std::string& password);
    int SessionLoginCloud(int serviceArea, const std::string& user, const std::string& password);
    int SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& devices);
    int SessionLoginCloudDev(const CCloudDevBean& device);
    int SessionLogout();
    int SessionUnlock(const std::string& password);
    int SessionGetLoginStatus();   // 1 logged in, 0 not
    int SessionSetCallBack();
    int SubscribePushInfo();
    int GetCollectRoot(ORG_ID& id);  // the favourites root
    int AlarmInitSubType();
    int SessionQueryUserInfo(CUserBean& user) const;
    int SessionQueryUserPermission(int right) const;   // 1 granted, 0 not
    int GetUiCapability(int capability);               // 1 granted, 0 not
    int GetDevVersion(CDeviceVerInfo& info);

    // Events: observers attach to numbered groups; Detach returns only when no
    // Update of that observer is running, and nothing reaches it afterwards.
    int AttachServiceEvent(IObserver<CEventBean>* observer, int group);
    int AttachServiceEvent(IObserver<CEventBean>* observer, const std::list<int>& groups);
    int DetachServiceEvent(IObserver<CEventBean>* observer, int group);
    int DetachServiceEvent(IObserver<CEventBean>* observer, const std::list<int>& groups);
    int AlarmAttachEvent(IObserver<CAlarmBean>* observer);
    int AlarmDetachEvent(IObserver<CAlarmBean>* observer);
    int AlarmSoundAttachEvent(IObserver<int>* observer);
    int AlarmSoundDetachEvent(IObserver<int>* observer);

    // PTZ presets of a channel, numbers 1 to 255 in ascending order. Setting a
    // number that exists overwrites its name.
    int PtzGetPresetList(CHN_ID chn, std::list<CResourceBean>& presets);
    int PtzSetPreset(CHN_ID chn, CResourceBean& preset);

private:
    friend class SimControl;
    friend CServiceManagerPrivate* SimPrivate();

    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;

    CServiceManagerPrivate* d;
};
