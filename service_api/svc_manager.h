#pragma once
// The service library's facade. Every operation returns a result code (0 = success)
// unless its comment says otherwise. The library is thread-safe; observers are
// called on the library's own threads. An id an add hands out (a device, a group, a wall,
// a library ...) is never given again: once its row is deleted, it names nothing.

#include <list>
#include <map>
#include <set>
#include <string>

#include <QPoint>
#include <QRect>
#include <QString>

#include "svc_access.h"
#include "svc_alarm.h"
#include "svc_cloud.h"
#include "svc_devcfg.h"
#include "svc_devices.h"
#include "svc_discovery.h"
#include "svc_emap.h"
#include "svc_face.h"
#include "svc_group.h"
#include "svc_keyboard.h"
#include "svc_observer.h"
#include "svc_patrol.h"
#include "svc_player.h"
#include "svc_ptz.h"
#include "svc_record_month.h"
#include "svc_result_codes.h"
#include "svc_schedule.h"
#include "svc_session.h"
#include "svc_settings.h"
#include "svc_traffic.h"
#include "svc_types.h"
#include "svc_vehicle.h"
#include "svc_view.h"
#include "svc_wall.h"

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
    // GetSysConfig answers at once from memory: defaults and 0 for a number never set,
    // an error (record untouched) when the stored settings cannot be read.
    int GetSysConfig(int number, void* record);
    int SetSysConfig(int number, void* record);
    // Puts the number's defaults into the store at once. Reset, export and import refuse
    // a logged-in session without right 32 with 5070.
    int ResetSysConfig(int number);
    // The whole configuration into one ".zip" file (UTF-8 path); 6 when it cannot be written.
    int ExportSysConfig(const char* pathUtf8);
    // Checks such a file (5034 when it is not one) and keeps it for TakeImportCfgEffect
    // at the next start.
    int ImportSysConfig(const char* pathUtf8);
    // Switches GPU drawing (mode 1) and reports what the GPU decodes.
    int SetGpuMode(int mode, tagGpuAbleState& state);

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
    // Every user account, in id order, as UserGetElement gives it.
    int UserQueryElement(std::list<CUserBean>& users) const;
    // One account: id, name, stored password form, level and rights.
    int UserGetElement(long long id, CUserBean& user);
    // Writes need right 29 (but a user changing only his own password), a target level
    // below the caller's before and after, and no change of one's own level or rights
    // (5070); a duplicate name gives 5072, a password field neither the stored nor an
    // Encrypt form 2.
    int UserAddElement(CUserBean& user);
    int UserModifyElement(CUserBean& user);
    // The level-0 account and oneself cannot be deleted (5107); an empty list gives 0.
    int UserDelElements(std::list<long long>& ids);
    int SessionQueryUserPermission(int right) const;   // 1 granted, 0 not
    // Runs an operation-log condition (the TxtRc grammar, at most 32 pieces and 1000
    // listed names; 2 for anything else, nothing kept) narrowed to the entries the
    // logged-in user may see, keeps it for LogGetElement and writes the number of entries.
    int LogQueryElement(const char* conditionUtf8, unsigned int* total);
    // Entries start ... start+count-1 of the kept query (count 0: all from start), newest
    // first; the list is emptied first.
    int LogGetElement(int start, unsigned int count, std::list<CLogBean>& logs);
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
    // Moves a PTZ camera to one of its presets.
    int PtzGotoPreset(CHN_ID chn, int preset);
    int PtzDelPreset(CHN_ID chn, int preset);
    // Steering a PTZ camera: a tagPtzCmd code (a move, zoom or focus holds until its
    // stop code), and the speed 1 to 9 of its moves.
    int PtzSetCommand(CHN_ID chn, int command);
    int PtzSetSpeed(CHN_ID chn, int speed);
    // Patrol routes in the library's order; the recorded patrol, once recorded, is
    // listed first as route 0. Starting and stopping raise events 16/75 and 16/76; a
    // started route may end by itself (16/76). Stopping route 0 stops the recorded patrol.
    int PtzGetCruiseList(CHN_ID chn, std::list<CCruiseBean>& routes);
    int PtzDelCruise(CHN_ID chn, int route);
    int PtzStartCruise(CHN_ID chn, int route);
    int PtzStopCruise(CHN_ID chn, int route);
    // The patrol state: read on the operator's request, or after a patrol event.
    int GetCruiseStatus(CHN_ID chn, CCruiseStatus& status);
    int UpdateCruiseStatus(CHN_ID chn, CCruiseStatus& status);
    int PtzGetCruiseStatus(CHN_ID chn, CIpcCruiseStatus& status);
    // The recorded patrol: record by hand, finish recording (it becomes route 0), run,
    // stop and delete it.
    int PtzRecordCruiseTrackRec(CHN_ID chn, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackRecStop(CHN_ID chn, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackStart(CHN_ID chn, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackStop(CHN_ID chn, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackDel(CHN_ID chn, CTrackCruiseBean& track);

    // Organisations, logical groups, devices and channels, in the library's order.
    // Organisations under parent (0: the top level).
    int OrgGetOrgList(ORG_ID parent, std::list<COrgBean>& orgs);
    int OrgGetDevList(ORG_ID org, std::list<CDeviceBean>& devices);
    // Roots of the logical tree: 1 the organisation tree, other ids logical groups.
    int OrgGetRootOrgList(std::list<ORG_ID>& roots);
    int OrgGetLogicOrgBean(ORG_ID id, COrgBean& org);
    int OrgGetSubOrgList(ORG_ID id, std::list<COrgBean>& orgs, int kind);
    // A device by id, or the camera element of a channel id.
    int DevGetElement(long long id, CDeviceBean& device) const;
    // Asks a device for its channels again: its refresh state (nRefreshState) is 1 until
    // the refresh ends, each change reported as event 0/35.
    int DevRefreshElements(DEV_ID device);
    // Channels of one kind whose capability word shares a bit with mask (0: all).
    int DevGetChannelList(DEV_ID device, int kind, unsigned int mask, std::list<CChannelBean>& channels);
    // Doors and alarm points: each item of the batch names a door (kind 7) or an alarm
    // point (kind 6) by its whole channel id and gets its result: 2005 offline, 8 unknown.
    // The stored door state or point state changes. Door commands need right 17, arming
    // and disarming partitions right 14, bypassing zones right 15 (else 2026, nothing runs);
    // a point of the other kind gets 4.
    int DoorSetCommand(int action, std::list<CBatchTaskResult>& doors);          // tagDoorAction
    int AlarmPointSetCommand(int action, std::list<CBatchTaskResult>& points);   // tagAlarmPointAction
    int DevGetLogicChannelList(ORG_ID group, int kind, unsigned int mask, std::list<CChannelBean>& channels);
    // Ids of the devices of a class (0 encoding devices, 1 decoders), in display order.
    int DevGetDeviceList(int category, std::list<long long>& ids);
    // Device writes need the device management right (2026 without it). Add assigns
    // the id (the incoming one is ignored) and writes it back; group -1 joins none, an
    // unknown group gives 8. Delete takes duplicates and deletes all or nothing (8 for
    // an unknown id). Each raises 0/34 and 0/35; modify also 0/2, a group join 0/36.
    int DevAddElement(CDeviceBean& device, long long group);
    int DevModifyElement(CDeviceBean& device);
    int DevDelElements(std::list<long long>& ids);
    // Restarts the devices (2026 without the device management right, 8 for an unknown
    // id, the status of an offline one; then none restarts): each goes offline (2005)
    // and comes back after the restart delay, each step with 0/0 and 0/35.
    int DevRebootSystem(std::list<long long>& ids);
    // Sets the device's clock to the library's machine; 2026 without the time sync
    // right on the device, its status when offline. Blocks.
    int DevSyncTime(DEV_ID device);
    // Opens the device's own configuration page (kind 0); 0, or the device's status
    // when it is offline, 8 for an unknown device.
    int DevGotoRemoteConfig(DEV_ID device, int kind);
    // Device id -> one record per video channel, in channel order.
    int DevGetAllDevAndCameraMap(std::map<long long, std::list<CCameraInfo>>& cameras);
    // The disks of a device; an offline device fails with its status. May block.
    int DevGetDiskStatus(DEV_ID device, CDiskListInfo& disks);
    // Whether the device or camera of a code records at nowSecs; the result is not
    // looked at, recording is. May block.
    int AvIsRecording(const std::string& code, int nowSecs, int& recording);
    // Network discovery. Each probe answers later on a library thread, one notification
    // per answering device; probes may overlap. Detach returns only when no Update of
    // that observer runs, and nothing reaches it afterwards.
    int DevOnvifAttachEvent(IObserver<CDiscoveryBean>* observer);
    int DevOnvifDetachEvent(IObserver<CDiscoveryBean>* observer);
    int DevOnvifDiscovery();
    // Range in ToULongIp values, both ends included.
    int DevOnvifDiscovery(unsigned long first, unsigned long last);
    // 7 when a managed device has the record's address; 0 otherwise.
    int DevCheckExist(CDeviceBean& device);
    // The name given to a discovered device ("<model>_<address>").
    std::string MakeupDevCamName(int kind, const char* model, const char* address);
    // Moves the discovered device with the marker's serial number to the new address;
    // 5045 for an invalid address.
    int DevOnvifModifyIpAddr(CDeviceMarker& marker, const char* user, const char* password, CDeviceAddrBean& addr);
    // A channel, or a device's channel-0 record when given a device id; non-zero for
    // an unknown id. The caller may preset channel.nKind. Answers at once.
    int GetChnInfo(CHN_ID id, CChannelBean& channel) const;
    int OrgGetOrgBean(ORG_ID id, COrgBean& org);

    // Pane player, one per native window. Live and playback starts may block.
    int AvPlayLive(CHN_ID chn, N_HWND wnd, int stream);       // stream 0 main, 1 sub, 2 third, 255 automatic
    int AvRealPlayChangeStream(N_HWND wnd, int stream);       // -1: choose again by the pane's size
    int AvStopPlay(N_HWND wnd);                               // harmless for an unknown window
    int AvPlayGetStatus(N_HWND wnd, CPlayStatusBean& status);
    int AvPlayGetCapability(N_HWND wnd, unsigned int& bits);  // PaneCapability bits
    int AvOnReportEvent(N_HWND wnd, CEventBean* event);
    int AvSetPlayAreaRect(N_HWND wnd, const QRect& area);
    int AvSetCtrlPanel(N_HWND wnd, float bottomStrip, float overlayHeight, float overlayWidth);
    int AvSetRenderScale(N_HWND wnd, int mode);               // 0 stretch, 1 keep the ratio
    // Digital zoom, 3D positioning and mouse input of a window's picture. The zoom mode
    // (AvSetDigitalStatus toggles it) is the play status's nDigitalZoom, 3D positioning
    // (AvSet3DPosition, AvSetOpticsStatus toggles it) its n3DPos; AvStopDigital ends
    // digital zoom. AvDigitalZoom takes the zoomed area and the whole picture in pane
    // coordinates. Fisheye mouse modes: 0 move, 1 press, 2 release, 3 wheel; the point
    // runs from 0 to 10000 on both axes.
    int AvStopDigital(N_HWND wnd);
    int AvSetDigitalStatus(N_HWND wnd);
    int AvGetDigitalStatus(N_HWND wnd, int& on);
    int AvSetDigitalZoom(N_HWND wnd, int on);
    int AvDigitalZoom(N_HWND wnd, const QRectF& area, const QRectF& pane);
    int AvRefreshDisplay(N_HWND wnd, int width, int height);
    int AvSet3DPosition(N_HWND wnd, int on);
    int AvGetOpticsStatus(N_HWND wnd, int& on);
    int AvSetOpticsStatus(N_HWND wnd);
    // Whether a window's picture is drawn with the GPU (1) or not (0).
    int AvGetGpuDraw(N_HWND wnd, int& on);
    int AvSetGpuDraw(N_HWND wnd, int on);
    int AvFishEyeOnMouseEvent(N_HWND wnd, int mode, int reserved, int value, const QPoint& point);
    // Sends the video of a local window to a sub-window of a wall window; task: the
    // library's task number of the transfer.
    int AvPlayTransByWnd(N_HWND local, WALL_ID wall, int window, int subWindow, int& task);
    int AvSnapshot(N_HWND wnd, bool manual, std::string& file);
    int AvStartRecord(N_HWND wnd);                            // local recording
    int AvStopRecord(N_HWND wnd);
    int AvStartManualRec(N_HWND wnd);                         // central recording
    int AvStopManualRec(N_HWND wnd);
    int AvStartSound(N_HWND wnd);
    int AvStopSound();
    int AvStartIntercom(N_HWND wnd);
    int AvStartIntercom(CHN_ID chn);
    int AvStopIntercom();
    int AvGetVoiceStatus(CVoiceStateInfo& state);
    int QueryVoiceStatus(CVoiceOpenState& state);
    int AvFilePlay(N_HWND wnd, const char* localPath);        // ".ts" or ".mp4"
    int AvGetFileTime(N_HWND wnd, int& seconds);
    int AvVideoGetStatistics(N_HWND wnd, CStreamStatBean& stat);
    int AvVideoGetPictureSize(N_HWND wnd, int& width, int& height);
    int AvVideoGetEncodeType(N_HWND wnd, int& encode);        // tagVideoEnc
    int AvVideoResetLostPacketRate(N_HWND wnd);
    int AvGetVideoData(N_HWND wnd, CVideoData& data);
    // 1: the window's plays only decode, keeping their frames for AvGetVideoData, and
    // draw nothing into it (a window that paints the frames itself); 0, the default: the
    // library renders into it. Kept for the window across its plays; takes effect at once.
    int AvSetVideoDataMode(N_HWND wnd, int dataOnly);

    // Screens: the 64 pane windows of a screen number in pane order (null for panes not
    // created), its layout (0 while a pane is maximised), and per user the last layout
    // and view shown on it (GetLastScreenState leaves both untouched when none is stored).
    int AvSetScreenWnd(int screen, N_HWND wnds[64]);
    int AvSetLayout(int screen, int layout);
    int SetLastScreenState(int screen, int layout, long long viewId);
    int GetLastScreenState(int screen, int& layout, long long& viewId);
    // Every saved view with its panes: the default views (type 0) first, then the custom ones.
    int ViewQueryElement(std::list<CViewBean>& views, int all);
    // One view with its panes; -1, -2 and unknown ids give 8.
    int ViewGetElement(long long id, CViewBean& view);
    // View writes need right 9 (2026 without it); each change raises event 10/59.
    // Add stores the view as a custom view (type 1) and writes the new id back.
    int ViewAddElement(CViewBean& view);
    int ViewModifyElement(CViewBean& view);
    // Per entry: 0 deleted, 4 a default view (ids 1 to 5), 8 unknown.
    int ViewDelElements(std::list<CBatchTaskResult>& results);

    // Recorded playback in a pane.
    int AvRecordPlay(N_HWND wnd, CVideoRecordParam& param);
    int AvSpeedPlay(N_HWND wnd, int speed);                   // tagPlaybackSpeed
    int AvGetPlaySpeed(N_HWND wnd, int& speed);
    int AvPausePlay(N_HWND wnd, int pause);                   // 1 pause, 0 resume
    int AvSetPlayTime(N_HWND wnd, N_TIME_T time);
    int AvGetPlayTime(N_HWND wnd, N_TIME_T& time);            // fails when nothing plays
    int AvGetPlaySrc(N_HWND wnd, int& source);
    int AvStepBack(N_HWND wnd);
    int AvStepForward(N_HWND wnd);
    int AvPlayTransByTime(N_HWND wnd, CHN_ID chn, N_TIME_T begin, N_TIME_T end, int source, long long session);

    // Alarm types: members of an alarm group 5000 to 5008 (sub-type ids for 5005 and 5006).
    int GetAlarmType(int alarmGroup, std::list<long long>& types);
    // Replaces the members of groups 5005 (alarm control panel) and 5006 (door access).
    int InitAlarmSubType(std::list<long long>& panel, std::list<long long>& door);
    // True when the alarm's source is a device, false when it is a channel.
    bool IsDeviceAlarm(int alarmType, long long sourceId);
    // The name of an alarm sub-type of types 701 and 801 (UTF-8, in the language of
    // settings 901); 8 for an unknown id.
    int AlarmGetSubTypeName(long long subType, std::string& name);
    // Stored alarms: the count of the matching ones, kept (per session, last call wins)
    // for AlarmGetElement; 2 for a condition it cannot read, nothing kept. A condition
    // holds at most 32 items, 1,000 listed values in all (operator 9) and texts of at
    // most 1,024 bytes; more answers 2 before the store is read.
    int AlarmQueryElement(const CAlarmQueryCond& cond, int& count);
    // Positions offset to offset + n - 1 of the kept query (list cleared first; past the
    // end: empty, 0; no query kept: 2).
    int AlarmGetElement(int offset, unsigned int n, std::list<CAlarmBean>& alarms);
    // One stored alarm by id; 8 when there is none.
    int AlarmGetElement(long long alarmId, CAlarmBean& alarm);
    // The slice of the matching alarms given by the condition's offset and page size
    // (a negative size: all from the offset); list cleared first.
    int AlarmQueryElement(const CAlarmQueryCond& cond, std::list<CAlarmBean>& alarms);
    // True for the types that report the end of an alarm state.
    bool IsRecoverAlarm(int alarmType);
    // Every sub-type id the library names (100400 to 100999 door access).
    int AlarmGetSubTypeList(std::list<long long>& subTypes);
    // Asks whether a sub-type is still known; changes nothing.
    int CheckAlarmSubType(long long subType);
    // Deletes a sub-type and its memberships of groups 5005 and 5006; 8 when unknown.
    int RemoveAlarmSubType(long long subType);
    // Acknowledges the alarms with the session user, now and the remark (UTF-8); an
    // acknowledged alarm keeps its first acknowledgement, unknown ids are skipped.
    // 2026 without right 31, 2 for an empty list.
    int AlarmCheck(std::list<long long>& ids, const char* remarkUtf8);
    // The snapshot URLs of the alarm of that source, time (seconds) and type; 2057 (or
    // 20) when it has no picture.
    int AlarmFindAlarmSnapShotURL(long long source, int time, int alarmType, std::list<CAlarmSnapshotPic>& pictures);
    // Downloads a listed snapshot to basePath + ".jpg" (local 8-bit path); 6 when it
    // cannot be written, 8 for a URL the library did not list.
    int AlarmSaveSnapshotFile(std::string url, std::string basePath);

    // Local recording schedules: 0, or 4 for a schedule that is shown but may not be
    // changed; 8 for a channel without one.
    int CameraGetLocalRecordPlan(CHN_ID channel, CLocalRecordPlanBean& plan);
    // The channel's default schedule (all day Monday to Sunday), enabled.
    int CameraGetDefaultLocalRecordPlan(CHN_ID channel, CLocalRecordPlanBean& plan);
    // Stores the schedule; 4 read-only; 2 for a period not "hh:mm:ss" from 00:00:00 to
    // 24:00:00, one that ends before it starts, periods of a day that overlap or repeat, more
    // than 16 holidays, a date twice or a holiday date that is not a real "yyyy-MM-dd".
    int CameraSetLocalRecordPlan(CHN_ID channel, CLocalRecordPlanBean& plan);
    // Writes the schedule to every listed channel as one batch task, reported as event
    // 15/69 (sub-kind 2 with the ids, then sub-kind 3 per id); 2 for an empty list or an
    // unknown channel or more than 4096 channels, with no report; the schedule is checked
    // per channel as the one above. kind is 0.
    int CopyRecplan(std::list<CHN_ID>& channels, CLocalRecordPlanBean& plan, int kind);
    // Schedule templates: 1 "All Day" and 2 "Work Day" (not writable, 4), 3 to 19 free;
    // modify answers 2 for another id, a schedule as above or a name not UTF-8.
    int TempQueryElement(std::list<long long>& ids);
    int TempGetElement(long long id, CPlanTemplateBean& temp);
    int TempModifyElement(CPlanTemplateBean& temp);

    // Alarm plans: 0 when no other plan than info.lId is named info.strName, else 2033.
    int CheckAlarmNameExit(const CAlarmPlanInfo& info);
    // Every alarm-plan time template, in the library's order.
    int TemplateGetAll(std::list<CPlanTemplateInfo>& templates);
    // One template with its description; 8 for an unknown id.
    int TempGetInfo(long long id, CPlanTemplateInfo& info);
    // Every plan's basic fields, in the library's order.
    int AlarmGetAllPlans(std::list<CAlarmPlanInfo>& plans);
    // One plan with its rules; 8 for an unknown id.
    int AlarmGetPlan(long long id, CAlarmPlanBean& plan);
    // Stores a new plan: writes its id and the ids of the rules sent with -1 back.
    int AlarmAddPlan(CAlarmPlanBean& plan);
    // Replaces the stored plan id (its rules sent with -1 get ids); 8 for an unknown id.
    int AlarmModifyPlan(long long id, CAlarmPlanBean& plan);
    // Batch calls: 0 when the batch ran, each item's result in it (8 for an unknown id).
    int AlarmDelPlan(std::list<CBatchTaskResult>& plans);
    int AlarmEnablePlan(int enable, std::list<CBatchTaskResult>& plans);

    // Alarm-to-wall tasks: each a whole wall scene (windows, sub-windows with channels
    // and streams, remarks) under the scene id. Changes raise group 12 event 72.
    int AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& tasks);
    // 8 for an unknown id.
    int AlarmGetTask(long long id, CVideoWallScene& task);
    // Writes the new task id back; 8 for a wall id that names no wall.
    int AlarmAddTask(CVideoWallScene& task);
    // 8 for an unknown task or wall.
    int AlarmModifyTask(CVideoWallScene& task);
    // Each item's result: 0 or 8 for an unknown task.
    int AlarmDelTask(std::list<CBatchTaskResult>& tasks);

    // The device's alarm inputs in channel order: number (0 to n-1 unless the site
    // numbers them otherwise) and channel name; 8 for an unknown device.
    int DevGetSwitchInList(DEV_ID device, std::list<CResourceBean>& inputs);
    // Settings of every alarm input of the device, one record per input; 8 for an
    // unknown device, an offline device's status for an offline one.
    int DevGetAlarmInputConfig(DEV_ID device, std::list<tagAlarmInputParam>& params);
    // Stores the settings of the input that param.lInputNo names; 8 for an unknown
    // device or input, an offline device's status for an offline one.
    int DevSetAlarmInputConfig(DEV_ID device, tagAlarmInputParam& param);
    // The alarm outputs of the element's device (a device or one of its channels): number
    // 0 to n-1 in channel order and channel name; 8 for an unknown element.
    int DevGetSwitchOutList(long long element, std::list<CResourceBean>& outputs);
    // Alarm linkage, one record per (key, code, type, input name) exactly as sent; a
    // tuple never set reads an empty record.
    int AlarmGetLink(long long key, std::string code, int alarmType, std::string inputName, CAlarmLinkActCfg& cfg);
    int AlarmSetLink(long long key, std::string code, int alarmType, std::string inputName, CAlarmLinkActCfg& cfg);
    // Stores the linkage for every target (key = the target, empty code).
    int CopyAlarmCfg(std::list<long long> targets, int alarmType, std::string inputName, CAlarmLinkActCfg& cfg);

    // Live-view history of the logged-in user: channel ids, newest first, each once.
    int HisGetHistoryList(std::list<long long>& ids);
    int HisAddHistoryItems(std::list<long long>& ids);
    int HisDelHistoryItem(std::set<long long>& ids);
    int HisDelHistoryAllItems();

    // Alarm mail: sent only when the e-mail settings (202) name a server and a
    // recipient; 2040 without a server, 2042 without a recipient.
    int SendMail(CEmailLetter& letter);
    // A test mail through the given account, to its recipient 1: 2040 for a server that
    // is neither a host name nor an IPv4 address, 2041 with authentication on and an
    // empty user or password, 2042 for a recipient without "@".
    int SendMail(CEmailParam& account, CEmailLetter& letter);
    // Favourites: folders are organisations of kind 3 below GetCollectRoot's folder.
    // A new folder (kind 3, lParentId its parent folder); the new id is written back.
    int AddOrgInfo(COrgBean& org);
    int ModifyOrgInfo(const COrgBean& org);
    // The folders with everything in them, all or none; the root cannot be deleted.
    int BatchDeleteOrgInfo(std::list<ORG_ID>& ids);
    // A channel is kept once per folder, in the order added.
    int AvAddChnsByOrg(ORG_ID folder, std::list<CHN_ID>& channels);
    int AvDelChnsByOrg(ORG_ID folder, std::list<CHN_ID>& channels);
    // The channel leaves every favourites folder.
    int AvDelOneChn(CHN_ID channel);
    // Tags (on the centre, source 1, only) and locked ranges of recordings. A new tag
    // gets its key, written to both tag.strKey and key; rename and delete find the tag
    // by key. A new lock gets its identifier; delete finds the lock by channel, source
    // and range.
    int AvAddChnTag(CPlaybackTagInfo& tag, int source, std::string& key);
    int AvModifyTagName(CPlaybackTagInfo& tag, int source);
    int AvDeleteTag(CPlaybackTagInfo& tag, int source);
    int AvAddRecordLock(CPlaybackLockInfo& lock);
    int AvDeleteReordLock(CPlaybackLockInfo& lock);

    // Sequences. Every change raises event 11/60; an interval outside 5 to 300, more
    // than 256 items or a stream other than 0, 1, 2 and 255 is refused with 2.
    int PatrolQueryElement(std::list<CPatrolBean>& patrols, int all);
    int PatrolGetElement(COMMON_ID id, CPatrolBean& patrol);
    // The new id is written back.
    int PatrolAddElement(CPatrolBean& patrol);
    int PatrolModifyElement(CPatrolBean& patrol);
    // Batch calls return 0 when the batch ran; each entry's nResult tells its fate.
    int PatrolDelElements(std::list<CBatchTaskResult>& results);
    int PatrolEnable(int enable, std::list<CBatchTaskResult>& results);

    // Camera groups (group 1 is the default group). Writes need the device
    // management right (2026 without it) and raise 0/35 and 0/36.
    int GroupQueryElement(std::list<CGroupBean>& groups, int kind);
    int GroupGetElement(long long id, CGroupBean& group);
    // A new group by name only; writes the id; 2033 for a taken name.
    int GroupAddElement(CGroupBean& group);
    // 2033 when another group has the name.
    int GroupModifyElement(CGroupBean& group);
    // Renames a camera: id a device id or a video channel id.
    int GroupSetCamera(long long id, CDeviceBean& camera);
    // Deletes a group with its memberships; 4 for the default group.
    int GroupDelElement(long long id);
    // Adds to the group the device each entry's id text names (a decimal channel id:
    // its device; a decimal device id: that device; a camera key text: the device
    // carrying it); a member stays once, unknown entries are skipped; 8 when no entry
    // names a device or the group is unknown.
    int GroupImportCamera(long long group, std::list<CCameraInfo>& cameras);
    // Removes the memberships the camera keys ((group << 32) | device) name; unknown
    // keys are skipped.
    int GroupDeleteCamera(std::list<long long>& cameraKeys);
    // A device by its code or cloud key, or the camera element of a camera code (its
    // id is the channel to play); an empty code fails.
    int DevGetElement(const std::string& code, CDeviceBean& device) const;
    // Recording searches; each may block and may be called from several threads at
    // once. Segments, tags and locks come in time order. Source 8 with type 18 lists the
    // local recording files; type 18 means every type. Tags exist on the centre only.
    int AvSearchRecord(CHN_ID chn, int source, int type, N_TIME_T begin, N_TIME_T end, RECORD_LIST& records);
    // Starts downloading a span of a channel's recordings into the download folder of
    // settings 3; 0 = started, 2 for a begin not before the end, 2026 when the user may
    // not download from the channel. The task is reported as event 15/69 (w1 the task
    // id, w2 a CDownloadTaskBean*, w3 1): state 3 first, then 0 with progress, then 1
    // (or 4 when nothing is recorded in the span).
    int AvRecordStartDownload(CHN_ID chn, int source, int type, N_TIME_T begin, N_TIME_T end, int speed);
    // Stops a running or waiting download; a state-2 report follows. 2 for a task that
    // is not running.
    int BatchTaskStop(unsigned int taskId);
    // Forgets a download: it reports no more.
    int AvRecordDownloadTaskClear(unsigned int taskId);
    // Runs a stopped download again under its task id: reported from state 3 with
    // progress 0, and its file written again. 2 for a task that is still running.
    int AvRecordReDownload(CDownloadTaskBean& task);
    int AvSearchRecordTags(CHN_ID chn, int source, N_TIME_T begin, N_TIME_T end, const std::string& keywords,
        RECORDTAG_LIST& tags);
    int AvSearchChnsRecTags(const std::list<CHN_ID>& chns, int source, N_TIME_T begin, N_TIME_T end,
        const std::string& keywords, std::map<CHN_ID, RECORDTAG_LIST>& tags);
    int AvSearchLockedRecord(CHN_ID chn, N_TIME_T begin, N_TIME_T end, int source, RECORDLOCK_LIST& locks);
    int AvSearchLockedRecord(const std::list<CHN_ID>& chns, N_TIME_T begin, N_TIME_T end, int source,
        std::map<CHN_ID, RECORDLOCK_LIST>& locks);
    // Pictures of the channels; every channel asked about has an entry.
    int AvSearchSnap(const std::list<CHN_ID>& chns, N_TIME_T begin, N_TIME_T end, std::map<CHN_ID, SNAP_LIST>& snaps);
    // Day statuses of a month over the query's channels and sources: 0 none, 1 recordings,
    // 2 only event recordings. Echoes year, month, requester and channels.
    int AvQureryRecordMonthStatus(const CRecMonthInfo& query, CRecMonthResult& result);
    // Smart (type 5) segments of the day whose motion meets a set cell of the 22 x 18 grid.
    int AvSmartRecordSearch(CHN_ID chn, int source, N_TIME_T dayBegin, N_TIME_T dayEnd, N_BOOL* cells,
        int sensitivity, RECORD_LIST& records);

    // Smart-search grid drawn over a window's picture (396 cells, row after row).
    int AvSetSmartAreaStatus(N_HWND wnd, bool on);
    int AvSetSmartPaneStatus(N_HWND wnd, N_BOOL* cells);
    int AvSetSmartArea(N_HWND wnd, bool show, N_BOOL* cells);
    int AvCirSmartPaneCoord(N_HWND wnd, const QRect& area);
    int AvSetDrawWndSize(N_HWND wnd, const QRect& rect, QRect& out);
    int AvMouseLBtnDown(N_HWND wnd, float x, float y);
    int AvMouseLBtnDown(N_HWND wnd, const QPoint& point);
    int AvMouseMove(N_HWND wnd, float x, float y);
    int AvMouseMove(N_HWND wnd, const QPoint& point);
    int AvMouseLBtnUp(N_HWND wnd, float x, float y);
    int AvMouseLBtnUp(N_HWND wnd, const QPoint& point);

    // Audio output and input, global to the client: open flags and volumes (0 to 255,
    // 100 at start) in AvGetVoiceStatus's nTalkSpeaker, nTalkMic, nSpeakerVol, nMicVol.
    // Each change notifies the voice observers; a volume already held is no change.
    int AvSpeakerOpen();
    int AvSpeakerClose();
    int AvMicOpen();
    int AvMicClose();
    int AvSetSpeakerVolume(int volume);
    int AvSetMicVolume(int volume);
    // Voice observers: every change of talk, broadcast, microphone, speaker or volume
    // tells each one the whole state, on a library thread. Detaching waits until a
    // running notification of that observer returned.
    int AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer);
    int AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer);
    // One broadcast to the channels (stops a running talk); each channel's result (0
    // takes part, 8 unknown, 2020 offline) comes with the voice state. An empty list is 2.
    int AvStartBroadcast(std::list<long long>& chns);
    // The running broadcast's complete new channel list (8 when none runs); an empty
    // list ends the broadcast.
    int AvModifyBroadcast(std::list<long long>& chns);
    // Ends the running broadcast; 0 also when none runs.
    int AvStopBroadcast();
    // One channel's broadcast audio on (1) or off (0); 8 for a channel not in the broadcast.
    int AvCtrlBroadcastVoice(long long chn, int on);
    // Tells the voice observers the state again.
    int AvRefreshBroadcastStatus();
    // NAT type of the local network (blocking): 0 unidentified, 1 failed, 2 to 8 the kinds.
    int GetNatType(int serviceArea, int& type);

    // Pane actions. The machine's processor load in percent.
    int QueryCpuUtilization(int& percent);
    // 1 while area zoom is on in the window.
    int AvGetAreaZoomStatus(N_HWND wnd, int& state);
    // 3D positioning: the camera of the window turns and zooms towards the area (upward:
    // 1 when the area was drawn from bottom to top, zooming out).
    int AvAreaZoom(N_HWND wnd, int upward, const CZoomAreaBean& area);
    int AvGetFishEyePtzFixMode(N_HWND wnd, int& ptz, int& fix);
    int AvSetFishEyePtzFixMode(N_HWND wnd, int ptz, int fix);
    // VCA rule overlay of the window's picture.
    int AvSetIvaState(N_HWND wnd, bool on);
    // Manual alarm of a channel, raised to the alarm observers.
    int AlarmTriggerEmergency(CHN_ID chn);
    // Picture adjustments of a channel (0 to 255, 128 at first); set from any thread.
    int GetImageEnhanceInfo(CHN_ID chn, CImageEnhanceInfo& info);
    int SetImageEnhanceInfo(CHN_ID chn, const CImageEnhanceInfo& info);
    // Device configuration of a video channel (CImageBean: all seven fields every time).
    // Writes need bit 15 of the channel's rights word (2026 without it).
    int DevGetImageInfo(CHN_ID chn, CImageBean& info);
    int DevSetImageInfo(CHN_ID chn, CImageBean& info);
    // Stream encoding: what the channel can encode and how it encodes now, capability
    // entries and stream records in one stream order (the record is zeroed first). A
    // write is refused with 2 and stores nothing for a list without records, a frame
    // rate below 1 or above the stream's limit, a resolution neither offered nor stored
    // for that stream, or a bit rate outside 128 to 16384.
    int DecGetEncodeCapability(CHN_ID chn, tagVideoCapabilityInfo& info);
    int DevGetEncodeInfo(CHN_ID chn, tagVideoStreamInfoList& info);
    int DevSetEncodeInfo(CHN_ID chn, tagVideoStreamInfoList& info);
    // The library keeps the address of the window's eight areas (also when the window
    // plays nothing), reads them in place while it draws the window's picture and sets
    // each shown area's right and bottom edges; AvStopPlay forgets the address.
    int AvSetOSDAreaRect(N_HWND wnd, COSDArea* areas);
    // On-screen display of a video channel (records zeroed by the caller). Writes need bit
    // 15 of the channel's rights word (2026) and lines whose texts end in a zero within their
    // 68 bytes and are valid UTF-8 (2); reserved fields are kept as sent.
    int DecGetOsdCapability(CHN_ID chn, tagOsdCapabilities& caps);
    int DevGetOsdContentInfo(CHN_ID chn, tagOsdContent& content);
    int DevSetOsdContentInfo(CHN_ID chn, tagOsdContent& content);
    int DevGetOsdContentStyleInfo(CHN_ID chn, tagOsdContentStyle& style);
    int DevSetOsdContentStyleInfo(CHN_ID chn, tagOsdContentStyle& style);
    // Channels related to a channel; kind 3: the alarm outputs of its device.
    int GetRelatedChnList(CHN_ID chn, int kind, std::list<CChannelBean>& channels);
    // Action 0 triggers, 1 clears the outputs; each entry's nResult tells its fate
    // (an offline output fails with its status).
    int AlarmOutTrigger(int action, std::list<CBatchTaskResult>& results);
    // Writes marks into a JPEG picture (local 8-bit texts).
    int SetImageMarks(const char* marks, const char* path);

    // One patrol route: PtzGetCruise takes the number and fills the name and the
    // points in visiting order; add and modify store a complete route (modify of a
    // missing route: 5040).
    int PtzGetCruise(CHN_ID chn, CCruiseBean& route);
    int PtzAddCruise(CHN_ID chn, CCruiseBean& route);
    int PtzModifyCruise(CHN_ID chn, CCruiseBean& route);
    // Guard position of a PTZ channel.
    int PtzGetGuard(CHN_ID chn, CWatchBean& guard);
    int PtzSetGuard(CHN_ID chn, CWatchBean& guard);

    // Video walls. Writes are stored and raise group 7 events: walls 44 (w1 the wall,
    // w2 0 added, 1 deleted, 2 modified), scene lists 45 (w1 the wall), scene states 46,
    // windows 47 and LEDs 48; the list events point w1 at a list of items of three
    // 64-bit words (id, wall id, 0) that lives while Update runs, w2 the operation.
    // Unknown walls, scenes, windows, sub-windows and LEDs give 8.
    int VideoWallGetList(std::list<CVideoWallInfo>& walls);
    int VideoWallGetWall(WALL_ID wall, CVideoWallInfo& info);
    // PZ walls of a KVJ device.
    int VideoWallGetListOfDev(DEV_ID device, std::list<CVideoWallInfo>& walls);
    // The new id is written back; a duplicate name gives 2033.
    int VideoWallAddWall(CVideoWallInfo& info);
    int VideoWallEditWall(CVideoWallInfo& info);
    // Non-zero (2033) when another wall has the name.
    int VideoWallCheckWallExist(CVideoWallInfo& info);
    int VideoWallDelWall(std::list<CBatchTaskResult>& walls);
    // Counts, not result codes.
    int GetCardVideoWallCount();
    int VideoWallGetDevWallNum(DEV_ID kvj);
    // Non-zero when the decoder already serves a wall of that type.
    int CheckDecDevWallExist(DEV_ID decoder, int wallType);
    int VideoWallGetCap(CVideoWallInfo& info, CKVJCapability& cap);
    int PzDevGetCap(DEV_ID kvj, CKVJCapability& cap);
    int KvjGetLayoutItems(DEV_ID kvj, std::list<tagVideoLayout>& layouts);
    // Output state for the wall configuration: 1 when the output is bound to another wall.
    int DevGetChannelStatus(CHN_ID output, WALL_ID wall, int& state);

    // Scenes: the current scene with its windows and LEDs; the scene limit gives 2091.
    int VideoWallGetCurScene(WALL_ID wall, int wallType, CVideoWallScene& scene);
    int VideoWallGetCurSceneInfo(WALL_ID wall, CVideoWallSceneInfo& info);
    int VideoWallGetSceneInfo(WALL_ID wall, COMMON_ID scene, CVideoWallSceneInfo& info);
    int VideoWallGetSceneList(WALL_ID wall, std::list<CVideoWallSceneInfo>& scenes);
    int VideoWallAddScene(WALL_ID wall, CVideoWallSceneInfo& info);
    // Stores the present windows and LEDs in the scene.
    int VideoWallSaveScene(WALL_ID wall, COMMON_ID scene);
    int VideoWallEditSceneName(WALL_ID wall, CVideoWallSceneInfo& info);
    int VideoWallDelScene(WALL_ID wall, std::list<CBatchTaskResult>& scenes);
    // Makes the scene current: the wall takes its windows and LEDs.
    int VideoWallEnableScene(WALL_ID wall, COMMON_ID scene);

    // Windows of the current scene. Adds write the new ids; the window limit (counted in
    // sub-windows on PZ walls) gives 14, an area outside the wall or a layout outside
    // 0 to 20 gives 2.
    int VideoWallAddSceneWnd(WALL_ID wall, CVideoWallSceneWndInfo& wnd);
    int VideoWallAddSceneWnds(WALL_ID wall, std::list<CVideoWallSceneWndInfo>& wnds);
    int VideoWallEditSceneWnd(WALL_ID wall, CVideoWallSceneWndInfo& wnd);
    int VideoWallDelSceneWnd(WALL_ID wall, std::list<CBatchTaskResult>& wnds);
    int VideoWallGetSceneWnd(WALL_ID wall, int wnd, CVideoWallSceneWndBean& bean);
    int VideoWallGetSceneWndList(WALL_ID wall, std::list<CVideoWallSceneWndBean>& wnds);
    int VideoWallSetLayer(WALL_ID wall, int wnd, int layer);
    // Reshapes the sub-window map to the layout's pane count.
    int VideoWallSetLayout(WALL_ID wall, int wnd, int layout);
    int VideoWallSetLocked(WALL_ID wall, int wnd, int locked);
    int VideoWallMaxWnd(WALL_ID wall, int wnd, int max);
    int VideoWallMaxSubWnd(WALL_ID wall, int wnd, int sub, int max);

    // Play on sub-windows. Live needs the channel's live right (2026) and an online
    // channel (2020); stream 255 gives 2.
    int VideoWallRealPlay(CVideoWallLiveParam& param);
    int VideoWallStartLive(CVideoWallLiveParam& param);
    int VideoWallStopPlay(WALL_ID wall, int wnd, int sub);
    int VideoWallStopLinkLive(WALL_ID wall, int wnd, int sub, int task);
    int VideoWallStopPlayback(WALL_ID wall, int wnd, int sub, int task);
    int VideoWallPlaybackByTime(CVideoWallPlaybackParam& param);
    // flag 0 unbinds.
    int VideoWallSubWndBindChn(WALL_ID wall, int wnd, int sub, CHN_ID chn, int stream, int flag);
    int VideoWallGetWndDeCodeInfo(WALL_ID wall, int wnd, int sub, CVideoWallWndDeCodeInfo& info);

    // Sequence display: type 0 on one window (target its id), type 1 the wall's group
    // patrol (target the scene's group-patrol target).
    int VideoWallStartSeqDisplay(WALL_ID wall, long long target, long long sequence, int type);
    int VideoWallPauseSeqDisplay(WALL_ID wall, long long target, int type);
    int VideoWallResumeSeqDisplay(WALL_ID wall, long long target, int type);
    int VideoWallStopSeqDisplay(WALL_ID wall, long long target, int type);
    int VideoWallSetGroupPatrolStatus(WALL_ID wall, int target, int on);
    int GetPatrolStatus(WALL_ID wall, int& running, tagPatrolStatus& status);

    // LED text boxes; the LED limit gives 14.
    int VideoWallGetLEDList(WALL_ID wall, std::list<CVideoWallLEDBean>& leds);
    int VideoWallAddLED(WALL_ID wall, CVideoWallLEDBean& led);
    int VideoWallEditLED(WALL_ID wall, CVideoWallLEDBean& led);
    int VideoWallDelLED(WALL_ID wall, std::list<CBatchTaskResult>& leds);
    int VideoWallLEDSetEnable(WALL_ID wall, COMMON_ID led, int enable);

    // Screen power of a wall. A delayed switch-off (1 to 720 minutes) stays pending on
    // the library's clock until it passes or is cancelled.
    int VideoWallGetComInfoList(WALL_ID wall, std::list<CVideoWallComCfgInfo>& ports);
    int VideoWallGetScreenCtrlInfo(WALL_ID wall, CVideoWallScreenCtrlInfo& info);
    int VideoWallSetScreenCtrlInfo(WALL_ID wall, CVideoWallScreenCtrlInfo& info);
    int VideoWallGetTimingSwitchInfo(WALL_ID wall, CVideoWallTimingSwitchInfo& info);
    int VideoWallSetTimingSwitchInfo(WALL_ID wall, CVideoWallTimingSwitchInfo& info);
    int VideoWallManualSwitchPower(WALL_ID wall, int type);
    int VideoWallDelaySwitchPower(WALL_ID wall, CVideoWallDelaySwitchInfo& info);
    int VideoWallDelDelaySwitchPower(WALL_ID wall);

    // People flow. A search runs inside the library: AvSearchPassengerFlow returns a
    // new positive handle (2 for an empty channel list, begin not before end or more
    // than 60 units); its progress grows at each poll until 100; AvGetTrafficData gives
    // one record per channel; AvStopTrafficSearch frees the handle. Unknown handles: 8.
    int AvSearchPassengerFlow(CTrafficStatisticsCond& cond, long long& handle);
    int AvGetTreafficSearchPro(long long handle, unsigned int& percent);
    int AvGetTrafficData(long long handle, std::list<CTrafficStatisticsData>& records);
    int AvStopTrafficSearch(long long handle);
    // The sub-devices of a device: for an encoding device, its channels as camera
    // elements (id, name, status, owning device).
    int GetSubDevList(long long device, std::list<CDeviceBean>& devices);
    // E-map. Children (zones and spots) of a map; parent 0: the top-level maps.
    int EmapGetHotZone(long long parent, std::list<CEmapPointBean>& elements);
    // One element; 8 when there is none.
    int EmapGetElement(long long id, CEmapPointBean& element);
    // The spot placing a channel (the first placed); 8 when the channel is on no map.
    int EmapGetRelatedPoint(long long chn, CEmapPointBean& point);
    // The full map: saved view, layer and the elements lying on it; 8 when there is none.
    int EmapGetElement(long long id, CEmapBean& map);
    int PicGetElement(long long id, CEmapPic& picture);
    // Stores the map's view; raises no event.
    int EmapModifyMapPos(long long map, int hScroll, int vScroll, int zoom);
    // Stores an existing element's name, link, position, colour and cloud fields. A name
    // another element of the same kind holds under the same parent: 2028 for a top-level
    // map, 2030 for a zone, 2029 for a spot.
    int EmapModifyElement(CEmapPointBean& element);
    // Stores a new map, zone or spot and fills its id. A map or zone name another map or
    // zone holds under the same parent: 2028 at the top level, 2030 below; a second
    // top-level map: 2069. A zone's layer is its parent's plus one.
    int EmapAddElement(CEmapPointBean& element);
    // Each entry's result: 0 deleted, 8 no such element. A zone takes its sub-maps and spots.
    int EmapDelHotZones(std::list<CBatchTaskResult>& results);
    int EmapDelHotPoints(std::list<CBatchTaskResult>& results);
    // Map pictures. Add copies the file at strPath into GetPicTempDir() under a file name
    // of its own and fills id, file name and path; 2068 past 16 pictures; 2 for a path that
    // is not a regular file of at most 20 MiB holding a whole picture (see
    // CCommonUtil::DecodePicture). Delete takes the maps that use a picture along.
    int PicQueryElement(std::list<CEmapPic>& pictures);
    int PicAddElement(CEmapPic& picture);
    int PicDelElements(std::list<CBatchTaskResult>& results);
    // The video channels under an organisation or logical group, lId the channel id.
    int GroupGetCameraList(long long group, std::list<CCameraBean>& cameras, int flag);
    // The alarms raised on a spot's channel since the spot was last cleared, in raise order.
    int EmapGetRelatedAlarm(long long element, std::list<long long>& alarmIds);
    // Takes the alarms of a spot's channel off the map (every spot of it), then 9/54 when
    // any were there; 8 for no such spot.
    int EmapClearAlarm(long long element);

    // Network keyboard numbers, listed by number. Set gives each camera key or wall id
    // without an entry the lowest free number (cameras 1 to 99999999 with stream 0;
    // walls 1 to 254, 2055 and nothing stored when too few are free). Modify changes the
    // entry of the record's camera or wall (8 when it has none); a number another entry
    // holds gives 2053 for a camera, 2055 for a wall. Remove: 8 for an unknown number.
    // Cloud account of the device page (not the login's cloud account). 5013 for a
    // wrong account. May block.
    int MyCloudLogin(const std::string& user, const std::string& password);
    // The logged-in cloud account's name; 8 without a cloud login.
    int MyCloudGetLoginUser(std::string& user);
    // The local name of a cloud device ("" for an unknown one). Answers at once from
    // memory: it is asked per painted cell.
    std::string MyCloudGetAlias(DEV_ID device);
    // Sets a cloud device's local name, and its cloud name too when syncToCloud is 1.
    int MyCloudRenameDevice(DEV_ID device, const char* nameUtf8, int syncToCloud);
    // Shares an own device: 2062 when the name is over 32 or the description over 30
    // characters, the rights are not one non-empty entry of the device's shareRights,
    // or validUntil is not after now.
    int MyCloudShareDevice(DEV_ID device, const CShareDevInfo& share);
    // The shares this account made, oldest first.
    int MyCloudGetShareList(std::list<CShareDevInfo>& shares);
    // Ends a share made, found by its key (8 for an unknown one).
    int MyCloudUnShareDevice(const CShareDevInfo& share);
    // Gives up a device another account shares with this one (8 for an unknown one).
    int MyCloudUnShareDevice(DEV_ID device);
    // Signs the cloud account out (8 without a cloud login). May block.
    int MyCloudLogout();
    // Reloads the account's devices from the cloud (8 without a cloud login). May block.
    int MyCloudRefresh();
    // Opens a cloud web page: 0 account registration, 1 forgotten password.
    int MyCloudGotoWebUrl(int page);
    // Takes the devices into local management (manage 1) or out of it (0); 19 when more
    // than the limit would be managed, 8 for an unknown id. May block.
    int DevUpdateManageState(std::list<DEV_ID>& devices, int manage);
    // The account's devices: own, shared with it, and of both those under local
    // management; empty without a cloud login (8).
    int DevGetCloudDeviceList(std::list<CDeviceBean>& ownAll, std::list<CDeviceBean>& sharedAll,
        std::list<CDeviceBean>& ownManaged, std::list<CDeviceBean>& sharedManaged);
    // One of those lists (tagDevCloudType).
    int DevGetCloudDeviceList(int type, std::list<CDeviceBean>& devices);

    // Access-control persons and cards (right 18) and entry/exit records (right 16);
    // 2026 without the right. Person changes raise 17/77 (w1 a std::list<long long>* of
    // person ids, w2 0 added, 1 deleted, 2 changed), card changes 17/78 (w1 the owner's id
    // in such a list, w2 0 added, 1 deleted).
    int GetACSPersonlist(std::list<CAcsPerson>& persons);
    // tagACSPersonType; read and modify answer 8 for an unknown id, add writes the new id.
    int ACSPersonCtrl(int type, CAcsPerson& person);
    // Deletes the listed persons with their cards, each item's result in it (8 unknown).
    int BatchDeleteACSPerson(std::list<CBatchTaskResult>& persons);
    int GetACSPersonCardList(long long person, std::list<CAcsPersonCard>& cards);
    // 2086 when another card holds the number, 8 for an unknown person; writes the new id.
    int AddACSPersonCardInfo(long long person, CAcsPersonCard& card);
    int DeleteACSPersonCardInfo(long long card);
    // At most nCount matching records from position nStart, newest first, and the number
    // of all matches in *total; 2 for a malformed condition, more than 32 conditions, a
    // value above 1024 bytes or not UTF-8, or nCount above 1000.
    int FindACSLogs(CAcsLogQueryInfo& query, std::list<CAcsLog>& logs, int* total);

    int NetKBGetCamera(std::list<CNetKBCameraInfo>& entries);
    int NetKBSetCamera(std::list<long long>& cameraKeys);
    int NetKBModifyCamera(CNetKBCameraInfo& entry);
    int NetKBRemoveCamera(int keyNo);
    int NetKBGetJQWall(std::list<CNetKBJQWallInfo>& entries);
    int NetKBSetJQWall(std::list<long long>& wallIds);
    int NetKBModifyJQWall(CNetKBJQWallInfo& entry);
    int NetKBRemoveJQWall(int keyNo);
    // One notification after every device, channel-status, decoder or wall change; w1 the
    // device, channel or wall, w3 the kind: 2 camera, 128 KVJ decoder, 32768 a wall or
    // another decoder. Detach waits for a running Update.
    int NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* observer);
    int NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* observer);
    // The name of the device a camera key names; read from memory.
    int GroupGetCamera(long long cameraKey, CCameraBean& camera);
    // The stream count of a device's first video channel (1 to 3).
    int DevGetMaxStreamNum(DEV_ID device, int& count);

    // Face libraries (svc_face.h). Every id lies in 1 ... 2^31-1. A library name another
    // library holds gives 7, a ninth library 2100; a library a task uses cannot be
    // deleted (2106).
    int FaceGetLib(int type, std::list<CFaceLibInfo>& libs);
    int FaceGetLibInfo(long long libId, CFaceLibInfo& lib);
    int FaceAddLib(CFaceLibInfo& lib);
    int FaceEditLib(CFaceLibInfo& lib);
    int FaceDeleteLib(long long libId);
    int isFaceLibMonitor(long long libId);   // 1 when a task uses the library
    // The library's member count and one page of members, each with all five attribute
    // keys (empty where none); 8 for an unknown library (also -1).
    int FaceQueryLib(long long libId, const CFaceMemberQueryCond& cond, int& total, std::list<CFaceInfo>& members);
    // Updates the fields given: an empty photo keeps the stored one, attributes not named
    // keep their values.
    int FaceEditInfo(long long libId, const CFaceInfo& member);
    int FaceDelete(long long libId, std::list<CBatchTaskResult>& results);
    // 2 for an empty photo or one CCommonUtil::DecodePicture refuses, 2097 above 524288 bytes.
    int FaceProcessPic(CFaceInfo& member);
    // Adds a member: 2103 without ID number, 2104 for one the library holds.
    int FaceImport(long long libId, CFaceInfo& member);
    int GetAllCustomProperty(std::list<CCustomProperty>& props);
    int FaceGetPropertyInfo(long long id, CCustomProperty& prop);
    int FaceEditProperty(CCustomProperty& prop);
    // Seeds the attribute ids not stored yet; never overwrites.
    int InitCustomProperty(const std::list<CCustomProperty>& props);
    // Monitoring tasks: a name, a library of the task's kind, start before end and at
    // least one channel, else 2.
    int FaceGetTaskList(int type, std::list<CFaceTaskInfo>& tasks);
    int FaceGetTaskInfo(long long taskId, CFaceTaskInfo& task);
    int FaceAddTaskInfo(CFaceTaskInfo& task);
    int FaceModifyTaskInfo(CFaceTaskInfo& task);
    int FaceDeleteTaskInfoList(std::list<CBatchTaskResult>& results);
    int isFaceChnMonitor(long long chn);     // 1 when a task uses the channel
    // Live analysis per (kind, window): non-zero when the set of subscriptions changed.
    // Kind 0 needs right 21: without it nothing is subscribed and the answer is 0.
    int SmartSubscribe(int kind, long long chn, N_HWND wnd);
    int SmartUnsubscribe(int kind, N_HWND wnd);
    int SmartSubscribeGetList(int kind, std::list<long long>& channels);
    // Drops the subscriptions of every kind.
    int SmartSubscribeClear();
    int FaceGetAlarmDetial(long long alarmId, int type, CFaceAlarmLogInfo& alarm);
    // Record queries: the count keeps its result per record kind for the fetches, which
    // empty the list first. Kind 0 needs right 23 (else 2026); a condition the library
    // cannot read gives 2.
    int FaceAlarmQueryElement(const CAlarmQueryCond& cond, const tagFaceRecordType& kind, int& count);
    int FaceAlarmGetElement(int start, int count, const tagFaceRecordType& kind, std::list<CFaceAlarmLogInfo>& records);
    int FaceGetBigPicSingle(CFaceAlarmLogInfo& record);

    // Vehicle records (svc_vehicle.h), by tagVehicleRecordType: type 0 needs right 25,
    // type 1 right 27 (else 2026). The count keeps its result per type for the fetches,
    // which empty the list first and carry the plate picture and its name.
    int VehicleRecordQueryElement(const CAlarmQueryCond& cond, int type, int& total);
    int VehicleRecordGetElement(int start, int count, int type, std::list<CVehicleRecordLogInfo>& records);
    // Plate picture and scene snapshot, found by the record's id.
    int VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record);
    // The task's photo of an alarm record; empty for a passing record.
    int VehicleGetConPicSingle(CVehicleRecordLogInfo& record);
    // Vehicle monitoring tasks: every operation needs right 26 (else 2026); changes
    // raise 25/86.
    int VehicleGetTaskList(std::list<CVehicleTaskInfo>& tasks);
    int VehicleGetTaskInfo(int taskId, CVehicleTaskInfo& task);
    int VehicleAddTaskInfo(CVehicleTaskInfo& task);
    int VehicleModifyTaskInfo(CVehicleTaskInfo& task);
    int VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& results);
    // The plates' one-character province prefixes (UTF-8), in order.
    int VehicleGetPlateProvince(std::list<std::string>& provinces);

private:
    friend class SimControl;
    friend CServiceManagerPrivate* SimPrivate();

    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;

    CServiceManagerPrivate* d;
};
