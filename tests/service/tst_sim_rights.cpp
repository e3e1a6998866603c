// Session and rights of every operation: the stand-in's table against the library's
// declarations, refusals without a session and without the right, and grants.
#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <functional>
#include <set>

#include "sim_control.h"
#include "sim_op_table.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"
#include "../users/user_fixture.h"

namespace tst_sim_rights {

namespace {

struct OpCall {
    const char* name;
    std::function<int(CServiceManager*)> call;
};

// One call of every declaration of the library (overloads each), with empty arguments:
// a refused call never looks at them.
// clang-format off
const OpCall kCalls[] = {
    {"TakeImportCfgEffect", [](CServiceManager* s) { return s->TakeImportCfgEffect(); }},
    {"StartupService", [](CServiceManager* s) { return s->StartupService(); }},
    {"CleanupService", [](CServiceManager* s) { return s->CleanupService(); }},
    {"GetSysConfig", [](CServiceManager* s) { int a0{}; return s->GetSysConfig(a0, nullptr); }},
    {"SetSysConfig", [](CServiceManager* s) { int a0{}; return s->SetSysConfig(a0, nullptr); }},
    {"ResetSysConfig", [](CServiceManager* s) { int a0{}; return s->ResetSysConfig(a0); }},
    {"ExportSysConfig", [](CServiceManager* s) { return s->ExportSysConfig(""); }},
    {"ImportSysConfig", [](CServiceManager* s) { return s->ImportSysConfig(""); }},
    {"SetGpuMode", [](CServiceManager* s) { int a0{}; tagGpuAbleState a1{}; return s->SetGpuMode(a0, a1); }},
    {"SessionLogin", [](CServiceManager* s) { std::string a0{}; std::string a1{}; int a2{}; return s->SessionLogin(a0, a1, a2); }},
    {"SessionLogin", [](CServiceManager* s) { std::string a0{}; int a1{}; std::string a2{}; std::string a3{}; return s->SessionLogin(a0, a1, a2, a3); }},
    {"SessionLoginCloud", [](CServiceManager* s) { int a0{}; std::string a1{}; std::string a2{}; return s->SessionLoginCloud(a0, a1, a2); }},
    {"SessiongGetCloudDeviceInfo", [](CServiceManager* s) { std::list<CCloudDevBean> a0{}; return s->SessiongGetCloudDeviceInfo(a0); }},
    {"SessionLoginCloudDev", [](CServiceManager* s) { CCloudDevBean a0{}; return s->SessionLoginCloudDev(a0); }},
    {"SessionLogout", [](CServiceManager* s) { return s->SessionLogout(); }},
    {"SessionUnlock", [](CServiceManager* s) { std::string a0{}; return s->SessionUnlock(a0); }},
    {"SessionGetLoginStatus", [](CServiceManager* s) { return s->SessionGetLoginStatus(); }},
    {"SessionSetCallBack", [](CServiceManager* s) { return s->SessionSetCallBack(); }},
    {"SubscribePushInfo", [](CServiceManager* s) { return s->SubscribePushInfo(); }},
    {"GetCollectRoot", [](CServiceManager* s) { ORG_ID a0{}; return s->GetCollectRoot(a0); }},
    {"AlarmInitSubType", [](CServiceManager* s) { return s->AlarmInitSubType(); }},
    {"SessionQueryUserInfo", [](CServiceManager* s) { CUserBean a0{}; return s->SessionQueryUserInfo(a0); }},
    {"UserQueryElement", [](CServiceManager* s) { std::list<CUserBean> a0{}; return s->UserQueryElement(a0); }},
    {"UserGetElement", [](CServiceManager* s) { long long a0{}; CUserBean a1{}; return s->UserGetElement(a0, a1); }},
    {"UserAddElement", [](CServiceManager* s) { CUserBean a0{}; return s->UserAddElement(a0); }},
    {"UserModifyElement", [](CServiceManager* s) { CUserBean a0{}; return s->UserModifyElement(a0); }},
    {"UserDelElements", [](CServiceManager* s) { std::list<long long> a0{}; return s->UserDelElements(a0); }},
    {"SessionQueryUserPermission", [](CServiceManager* s) { int a0{}; return s->SessionQueryUserPermission(a0); }},
    {"LogQueryElement", [](CServiceManager* s) { unsigned int a1[4096] = {}; return s->LogQueryElement("", a1); }},
    {"LogGetElement", [](CServiceManager* s) { int a0{}; unsigned int a1{}; std::list<CLogBean> a2{}; return s->LogGetElement(a0, a1, a2); }},
    {"GetUiCapability", [](CServiceManager* s) { int a0{}; return s->GetUiCapability(a0); }},
    {"GetDevVersion", [](CServiceManager* s) { CDeviceVerInfo a0{}; return s->GetDevVersion(a0); }},
    {"AttachServiceEvent", [](CServiceManager* s) { int a1{}; return s->AttachServiceEvent(nullptr, a1); }},
    {"AttachServiceEvent", [](CServiceManager* s) { std::list<int> a1{}; return s->AttachServiceEvent(nullptr, a1); }},
    {"DetachServiceEvent", [](CServiceManager* s) { int a1{}; return s->DetachServiceEvent(nullptr, a1); }},
    {"DetachServiceEvent", [](CServiceManager* s) { std::list<int> a1{}; return s->DetachServiceEvent(nullptr, a1); }},
    {"AlarmAttachEvent", [](CServiceManager* s) { return s->AlarmAttachEvent(nullptr); }},
    {"AlarmDetachEvent", [](CServiceManager* s) { return s->AlarmDetachEvent(nullptr); }},
    {"AlarmSoundAttachEvent", [](CServiceManager* s) { return s->AlarmSoundAttachEvent(nullptr); }},
    {"AlarmSoundDetachEvent", [](CServiceManager* s) { return s->AlarmSoundDetachEvent(nullptr); }},
    {"PtzGetPresetList", [](CServiceManager* s) { CHN_ID a0{}; std::list<CResourceBean> a1{}; return s->PtzGetPresetList(a0, a1); }},
    {"PtzSetPreset", [](CServiceManager* s) { CHN_ID a0{}; CResourceBean a1{}; return s->PtzSetPreset(a0, a1); }},
    {"PtzGotoPreset", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; return s->PtzGotoPreset(a0, a1); }},
    {"PtzDelPreset", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; return s->PtzDelPreset(a0, a1); }},
    {"PtzSetCommand", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; return s->PtzSetCommand(a0, a1); }},
    {"PtzSetSpeed", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; return s->PtzSetSpeed(a0, a1); }},
    {"PtzGetCruiseList", [](CServiceManager* s) { CHN_ID a0{}; std::list<CCruiseBean> a1{}; return s->PtzGetCruiseList(a0, a1); }},
    {"PtzDelCruise", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; return s->PtzDelCruise(a0, a1); }},
    {"PtzStartCruise", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; return s->PtzStartCruise(a0, a1); }},
    {"PtzStopCruise", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; return s->PtzStopCruise(a0, a1); }},
    {"GetCruiseStatus", [](CServiceManager* s) { CHN_ID a0{}; CCruiseStatus a1{}; return s->GetCruiseStatus(a0, a1); }},
    {"UpdateCruiseStatus", [](CServiceManager* s) { CHN_ID a0{}; CCruiseStatus a1{}; return s->UpdateCruiseStatus(a0, a1); }},
    {"PtzGetCruiseStatus", [](CServiceManager* s) { CHN_ID a0{}; CIpcCruiseStatus a1{}; return s->PtzGetCruiseStatus(a0, a1); }},
    {"PtzRecordCruiseTrackRec", [](CServiceManager* s) { CHN_ID a0{}; CTrackCruiseBean a1{}; return s->PtzRecordCruiseTrackRec(a0, a1); }},
    {"PtzRecordCruiseTrackRecStop", [](CServiceManager* s) { CHN_ID a0{}; CTrackCruiseBean a1{}; return s->PtzRecordCruiseTrackRecStop(a0, a1); }},
    {"PtzRecordCruiseTrackStart", [](CServiceManager* s) { CHN_ID a0{}; CTrackCruiseBean a1{}; return s->PtzRecordCruiseTrackStart(a0, a1); }},
    {"PtzRecordCruiseTrackStop", [](CServiceManager* s) { CHN_ID a0{}; CTrackCruiseBean a1{}; return s->PtzRecordCruiseTrackStop(a0, a1); }},
    {"PtzRecordCruiseTrackDel", [](CServiceManager* s) { CHN_ID a0{}; CTrackCruiseBean a1{}; return s->PtzRecordCruiseTrackDel(a0, a1); }},
    {"OrgGetOrgList", [](CServiceManager* s) { ORG_ID a0{}; std::list<COrgBean> a1{}; return s->OrgGetOrgList(a0, a1); }},
    {"OrgGetDevList", [](CServiceManager* s) { ORG_ID a0{}; std::list<CDeviceBean> a1{}; return s->OrgGetDevList(a0, a1); }},
    {"OrgGetRootOrgList", [](CServiceManager* s) { std::list<ORG_ID> a0{}; return s->OrgGetRootOrgList(a0); }},
    {"OrgGetLogicOrgBean", [](CServiceManager* s) { ORG_ID a0{}; COrgBean a1{}; return s->OrgGetLogicOrgBean(a0, a1); }},
    {"OrgGetSubOrgList", [](CServiceManager* s) { ORG_ID a0{}; std::list<COrgBean> a1{}; int a2{}; return s->OrgGetSubOrgList(a0, a1, a2); }},
    {"DevGetElement", [](CServiceManager* s) { long long a0{}; CDeviceBean a1{}; return s->DevGetElement(a0, a1); }},
    {"DevRefreshElements", [](CServiceManager* s) { DEV_ID a0{}; return s->DevRefreshElements(a0); }},
    {"DevGetChannelList", [](CServiceManager* s) { DEV_ID a0{}; int a1{}; unsigned int a2{}; std::list<CChannelBean> a3{}; return s->DevGetChannelList(a0, a1, a2, a3); }},
    {"DoorSetCommand", [](CServiceManager* s) { int a0{}; std::list<CBatchTaskResult> a1{}; return s->DoorSetCommand(a0, a1); }},
    {"AlarmPointSetCommand", [](CServiceManager* s) { int a0{}; std::list<CBatchTaskResult> a1{}; return s->AlarmPointSetCommand(a0, a1); }},
    {"DevGetLogicChannelList", [](CServiceManager* s) { ORG_ID a0{}; int a1{}; unsigned int a2{}; std::list<CChannelBean> a3{}; return s->DevGetLogicChannelList(a0, a1, a2, a3); }},
    {"DevGetDeviceList", [](CServiceManager* s) { int a0{}; std::list<long long> a1{}; return s->DevGetDeviceList(a0, a1); }},
    {"DevAddElement", [](CServiceManager* s) { CDeviceBean a0{}; long long a1{}; return s->DevAddElement(a0, a1); }},
    {"DevModifyElement", [](CServiceManager* s) { CDeviceBean a0{}; return s->DevModifyElement(a0); }},
    {"DevDelElements", [](CServiceManager* s) { std::list<long long> a0{}; return s->DevDelElements(a0); }},
    {"DevRebootSystem", [](CServiceManager* s) { std::list<long long> a0{}; return s->DevRebootSystem(a0); }},
    {"DevSyncTime", [](CServiceManager* s) { DEV_ID a0{}; return s->DevSyncTime(a0); }},
    {"DevGotoRemoteConfig", [](CServiceManager* s) { DEV_ID a0{}; int a1{}; return s->DevGotoRemoteConfig(a0, a1); }},
    {"DevGetAllDevAndCameraMap", [](CServiceManager* s) { std::map<long long, std::list<CCameraInfo>> a0{}; return s->DevGetAllDevAndCameraMap(a0); }},
    {"DevGetDiskStatus", [](CServiceManager* s) { DEV_ID a0{}; CDiskListInfo a1{}; return s->DevGetDiskStatus(a0, a1); }},
    {"AvIsRecording", [](CServiceManager* s) { std::string a0{}; int a1{}; int a2{}; return s->AvIsRecording(a0, a1, a2); }},
    {"DevOnvifAttachEvent", [](CServiceManager* s) { return s->DevOnvifAttachEvent(nullptr); }},
    {"DevOnvifDetachEvent", [](CServiceManager* s) { return s->DevOnvifDetachEvent(nullptr); }},
    {"DevOnvifDiscovery", [](CServiceManager* s) { return s->DevOnvifDiscovery(); }},
    {"DevOnvifDiscovery", [](CServiceManager* s) { unsigned long a0{}; unsigned long a1{}; return s->DevOnvifDiscovery(a0, a1); }},
    {"DevCheckExist", [](CServiceManager* s) { CDeviceBean a0{}; return s->DevCheckExist(a0); }},
    {"MakeupDevCamName", [](CServiceManager* s) { int a0{}; return s->MakeupDevCamName(a0, "", "").empty() ? 0 : 1; }},
    {"DevOnvifModifyIpAddr", [](CServiceManager* s) { CDeviceMarker a0{}; CDeviceAddrBean a3{}; return s->DevOnvifModifyIpAddr(a0, "", "", a3); }},
    {"GetChnInfo", [](CServiceManager* s) { CHN_ID a0{}; CChannelBean a1{}; return s->GetChnInfo(a0, a1); }},
    {"OrgGetOrgBean", [](CServiceManager* s) { ORG_ID a0{}; COrgBean a1{}; return s->OrgGetOrgBean(a0, a1); }},
    {"AvPlayLive", [](CServiceManager* s) { CHN_ID a0{}; int a2{}; return s->AvPlayLive(a0, nullptr, a2); }},
    {"AvRealPlayChangeStream", [](CServiceManager* s) { int a1{}; return s->AvRealPlayChangeStream(nullptr, a1); }},
    {"AvStopPlay", [](CServiceManager* s) { return s->AvStopPlay(nullptr); }},
    {"AvPlayGetStatus", [](CServiceManager* s) { CPlayStatusBean a1{}; return s->AvPlayGetStatus(nullptr, a1); }},
    {"AvPlayGetCapability", [](CServiceManager* s) { unsigned int a1{}; return s->AvPlayGetCapability(nullptr, a1); }},
    {"AvOnReportEvent", [](CServiceManager* s) { CEventBean a1[4096] = {}; return s->AvOnReportEvent(nullptr, a1); }},
    {"AvSetPlayAreaRect", [](CServiceManager* s) { QRect a1{}; return s->AvSetPlayAreaRect(nullptr, a1); }},
    {"AvSetCtrlPanel", [](CServiceManager* s) { float a1{}; float a2{}; float a3{}; return s->AvSetCtrlPanel(nullptr, a1, a2, a3); }},
    {"AvSetRenderScale", [](CServiceManager* s) { int a1{}; return s->AvSetRenderScale(nullptr, a1); }},
    {"AvStopDigital", [](CServiceManager* s) { return s->AvStopDigital(nullptr); }},
    {"AvSetDigitalStatus", [](CServiceManager* s) { return s->AvSetDigitalStatus(nullptr); }},
    {"AvGetDigitalStatus", [](CServiceManager* s) { int a1{}; return s->AvGetDigitalStatus(nullptr, a1); }},
    {"AvSetDigitalZoom", [](CServiceManager* s) { int a1{}; return s->AvSetDigitalZoom(nullptr, a1); }},
    {"AvDigitalZoom", [](CServiceManager* s) { QRectF a1{}; QRectF a2{}; return s->AvDigitalZoom(nullptr, a1, a2); }},
    {"AvRefreshDisplay", [](CServiceManager* s) { int a1{}; int a2{}; return s->AvRefreshDisplay(nullptr, a1, a2); }},
    {"AvSet3DPosition", [](CServiceManager* s) { int a1{}; return s->AvSet3DPosition(nullptr, a1); }},
    {"AvGetOpticsStatus", [](CServiceManager* s) { int a1{}; return s->AvGetOpticsStatus(nullptr, a1); }},
    {"AvSetOpticsStatus", [](CServiceManager* s) { return s->AvSetOpticsStatus(nullptr); }},
    {"AvGetGpuDraw", [](CServiceManager* s) { int a1{}; return s->AvGetGpuDraw(nullptr, a1); }},
    {"AvSetGpuDraw", [](CServiceManager* s) { int a1{}; return s->AvSetGpuDraw(nullptr, a1); }},
    {"AvFishEyeOnMouseEvent", [](CServiceManager* s) { int a1{}; int a2{}; int a3{}; QPoint a4{}; return s->AvFishEyeOnMouseEvent(nullptr, a1, a2, a3, a4); }},
    {"AvPlayTransByWnd", [](CServiceManager* s) { WALL_ID a1{}; int a2{}; int a3{}; int a4{}; return s->AvPlayTransByWnd(nullptr, a1, a2, a3, a4); }},
    {"AvSnapshot", [](CServiceManager* s) { bool a1{}; std::string a2{}; return s->AvSnapshot(nullptr, a1, a2); }},
    {"AvStartRecord", [](CServiceManager* s) { return s->AvStartRecord(nullptr); }},
    {"AvStopRecord", [](CServiceManager* s) { return s->AvStopRecord(nullptr); }},
    {"AvStartManualRec", [](CServiceManager* s) { return s->AvStartManualRec(nullptr); }},
    {"AvStopManualRec", [](CServiceManager* s) { return s->AvStopManualRec(nullptr); }},
    {"AvStartSound", [](CServiceManager* s) { return s->AvStartSound(nullptr); }},
    {"AvStopSound", [](CServiceManager* s) { return s->AvStopSound(); }},
    {"AvStartIntercom", [](CServiceManager* s) { return s->AvStartIntercom(nullptr); }},
    {"AvStartIntercom", [](CServiceManager* s) { CHN_ID a0{}; return s->AvStartIntercom(a0); }},
    {"AvStopIntercom", [](CServiceManager* s) { return s->AvStopIntercom(); }},
    {"AvGetVoiceStatus", [](CServiceManager* s) { CVoiceStateInfo a0{}; return s->AvGetVoiceStatus(a0); }},
    {"QueryVoiceStatus", [](CServiceManager* s) { CVoiceOpenState a0{}; return s->QueryVoiceStatus(a0); }},
    {"AvFilePlay", [](CServiceManager* s) { return s->AvFilePlay(nullptr, ""); }},
    {"AvGetFileTime", [](CServiceManager* s) { int a1{}; return s->AvGetFileTime(nullptr, a1); }},
    {"AvVideoGetStatistics", [](CServiceManager* s) { CStreamStatBean a1{}; return s->AvVideoGetStatistics(nullptr, a1); }},
    {"AvVideoGetPictureSize", [](CServiceManager* s) { int a1{}; int a2{}; return s->AvVideoGetPictureSize(nullptr, a1, a2); }},
    {"AvVideoGetEncodeType", [](CServiceManager* s) { int a1{}; return s->AvVideoGetEncodeType(nullptr, a1); }},
    {"AvVideoResetLostPacketRate", [](CServiceManager* s) { return s->AvVideoResetLostPacketRate(nullptr); }},
    {"AvGetVideoData", [](CServiceManager* s) { CVideoData a1{}; return s->AvGetVideoData(nullptr, a1); }},
    {"AvSetVideoDataMode", [](CServiceManager* s) { int a1{}; return s->AvSetVideoDataMode(nullptr, a1); }},
    {"AvSetScreenWnd", [](CServiceManager* s) { int a0{}; N_HWND a1[64] = {}; return s->AvSetScreenWnd(a0, a1); }},
    {"AvSetLayout", [](CServiceManager* s) { int a0{}; int a1{}; return s->AvSetLayout(a0, a1); }},
    {"SetLastScreenState", [](CServiceManager* s) { int a0{}; int a1{}; long long a2{}; return s->SetLastScreenState(a0, a1, a2); }},
    {"GetLastScreenState", [](CServiceManager* s) { int a0{}; int a1{}; long long a2{}; return s->GetLastScreenState(a0, a1, a2); }},
    {"ViewQueryElement", [](CServiceManager* s) { std::list<CViewBean> a0{}; int a1{}; return s->ViewQueryElement(a0, a1); }},
    {"ViewGetElement", [](CServiceManager* s) { long long a0{}; CViewBean a1{}; return s->ViewGetElement(a0, a1); }},
    {"ViewAddElement", [](CServiceManager* s) { CViewBean a0{}; return s->ViewAddElement(a0); }},
    {"ViewModifyElement", [](CServiceManager* s) { CViewBean a0{}; return s->ViewModifyElement(a0); }},
    {"ViewDelElements", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->ViewDelElements(a0); }},
    {"AvRecordPlay", [](CServiceManager* s) { CVideoRecordParam a1{}; return s->AvRecordPlay(nullptr, a1); }},
    {"AvSpeedPlay", [](CServiceManager* s) { int a1{}; return s->AvSpeedPlay(nullptr, a1); }},
    {"AvGetPlaySpeed", [](CServiceManager* s) { int a1{}; return s->AvGetPlaySpeed(nullptr, a1); }},
    {"AvPausePlay", [](CServiceManager* s) { int a1{}; return s->AvPausePlay(nullptr, a1); }},
    {"AvSetPlayTime", [](CServiceManager* s) { N_TIME_T a1{}; return s->AvSetPlayTime(nullptr, a1); }},
    {"AvGetPlayTime", [](CServiceManager* s) { N_TIME_T a1{}; return s->AvGetPlayTime(nullptr, a1); }},
    {"AvGetPlaySrc", [](CServiceManager* s) { int a1{}; return s->AvGetPlaySrc(nullptr, a1); }},
    {"AvStepBack", [](CServiceManager* s) { return s->AvStepBack(nullptr); }},
    {"AvStepForward", [](CServiceManager* s) { return s->AvStepForward(nullptr); }},
    {"AvPlayTransByTime", [](CServiceManager* s) { CHN_ID a1{}; N_TIME_T a2{}; N_TIME_T a3{}; int a4{}; long long a5{}; return s->AvPlayTransByTime(nullptr, a1, a2, a3, a4, a5); }},
    {"GetAlarmType", [](CServiceManager* s) { int a0{}; std::list<long long> a1{}; return s->GetAlarmType(a0, a1); }},
    {"InitAlarmSubType", [](CServiceManager* s) { std::list<long long> a0{}; std::list<long long> a1{}; return s->InitAlarmSubType(a0, a1); }},
    {"IsDeviceAlarm", [](CServiceManager* s) { int a0{}; long long a1{}; return s->IsDeviceAlarm(a0, a1) ? 1 : 0; }},
    {"AlarmGetSubTypeName", [](CServiceManager* s) { long long a0{}; std::string a1{}; return s->AlarmGetSubTypeName(a0, a1); }},
    {"AlarmQueryElement", [](CServiceManager* s) { CAlarmQueryCond a0{}; int a1{}; return s->AlarmQueryElement(a0, a1); }},
    {"AlarmGetElement", [](CServiceManager* s) { int a0{}; unsigned int a1{}; std::list<CAlarmBean> a2{}; return s->AlarmGetElement(a0, a1, a2); }},
    {"AlarmGetElement", [](CServiceManager* s) { long long a0{}; CAlarmBean a1{}; return s->AlarmGetElement(a0, a1); }},
    {"AlarmQueryElement", [](CServiceManager* s) { CAlarmQueryCond a0{}; std::list<CAlarmBean> a1{}; return s->AlarmQueryElement(a0, a1); }},
    {"IsRecoverAlarm", [](CServiceManager* s) { int a0{}; return s->IsRecoverAlarm(a0) ? 1 : 0; }},
    {"AlarmGetSubTypeList", [](CServiceManager* s) { std::list<long long> a0{}; return s->AlarmGetSubTypeList(a0); }},
    {"CheckAlarmSubType", [](CServiceManager* s) { long long a0{}; return s->CheckAlarmSubType(a0); }},
    {"RemoveAlarmSubType", [](CServiceManager* s) { long long a0{}; return s->RemoveAlarmSubType(a0); }},
    {"AlarmCheck", [](CServiceManager* s) { std::list<long long> a0{}; return s->AlarmCheck(a0, ""); }},
    {"AlarmFindAlarmSnapShotURL", [](CServiceManager* s) { long long a0{}; int a1{}; int a2{}; std::list<CAlarmSnapshotPic> a3{}; return s->AlarmFindAlarmSnapShotURL(a0, a1, a2, a3); }},
    {"AlarmSaveSnapshotFile", [](CServiceManager* s) { std::string a0{}; std::string a1{}; return s->AlarmSaveSnapshotFile(a0, a1); }},
    {"CameraGetLocalRecordPlan", [](CServiceManager* s) { CHN_ID a0{}; CLocalRecordPlanBean a1{}; return s->CameraGetLocalRecordPlan(a0, a1); }},
    {"CameraGetDefaultLocalRecordPlan", [](CServiceManager* s) { CHN_ID a0{}; CLocalRecordPlanBean a1{}; return s->CameraGetDefaultLocalRecordPlan(a0, a1); }},
    {"CameraSetLocalRecordPlan", [](CServiceManager* s) { CHN_ID a0{}; CLocalRecordPlanBean a1{}; return s->CameraSetLocalRecordPlan(a0, a1); }},
    {"CopyRecplan", [](CServiceManager* s) { std::list<CHN_ID> a0{}; CLocalRecordPlanBean a1{}; int a2{}; return s->CopyRecplan(a0, a1, a2); }},
    {"TempQueryElement", [](CServiceManager* s) { std::list<long long> a0{}; return s->TempQueryElement(a0); }},
    {"TempGetElement", [](CServiceManager* s) { long long a0{}; CPlanTemplateBean a1{}; return s->TempGetElement(a0, a1); }},
    {"TempModifyElement", [](CServiceManager* s) { CPlanTemplateBean a0{}; return s->TempModifyElement(a0); }},
    {"CheckAlarmNameExit", [](CServiceManager* s) { CAlarmPlanInfo a0{}; return s->CheckAlarmNameExit(a0); }},
    {"TemplateGetAll", [](CServiceManager* s) { std::list<CPlanTemplateInfo> a0{}; return s->TemplateGetAll(a0); }},
    {"TempGetInfo", [](CServiceManager* s) { long long a0{}; CPlanTemplateInfo a1{}; return s->TempGetInfo(a0, a1); }},
    {"AlarmGetAllPlans", [](CServiceManager* s) { std::list<CAlarmPlanInfo> a0{}; return s->AlarmGetAllPlans(a0); }},
    {"AlarmGetPlan", [](CServiceManager* s) { long long a0{}; CAlarmPlanBean a1{}; return s->AlarmGetPlan(a0, a1); }},
    {"AlarmAddPlan", [](CServiceManager* s) { CAlarmPlanBean a0{}; return s->AlarmAddPlan(a0); }},
    {"AlarmModifyPlan", [](CServiceManager* s) { long long a0{}; CAlarmPlanBean a1{}; return s->AlarmModifyPlan(a0, a1); }},
    {"AlarmDelPlan", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->AlarmDelPlan(a0); }},
    {"AlarmEnablePlan", [](CServiceManager* s) { int a0{}; std::list<CBatchTaskResult> a1{}; return s->AlarmEnablePlan(a0, a1); }},
    {"AlarmGetAllTasks", [](CServiceManager* s) { std::list<CVideoWallSceneInfo> a0{}; return s->AlarmGetAllTasks(a0); }},
    {"AlarmGetTask", [](CServiceManager* s) { long long a0{}; CVideoWallScene a1{}; return s->AlarmGetTask(a0, a1); }},
    {"AlarmAddTask", [](CServiceManager* s) { CVideoWallScene a0{}; return s->AlarmAddTask(a0); }},
    {"AlarmModifyTask", [](CServiceManager* s) { CVideoWallScene a0{}; return s->AlarmModifyTask(a0); }},
    {"AlarmDelTask", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->AlarmDelTask(a0); }},
    {"DevGetSwitchInList", [](CServiceManager* s) { DEV_ID a0{}; std::list<CResourceBean> a1{}; return s->DevGetSwitchInList(a0, a1); }},
    {"DevGetAlarmInputConfig", [](CServiceManager* s) { DEV_ID a0{}; std::list<tagAlarmInputParam> a1{}; return s->DevGetAlarmInputConfig(a0, a1); }},
    {"DevSetAlarmInputConfig", [](CServiceManager* s) { DEV_ID a0{}; tagAlarmInputParam a1{}; return s->DevSetAlarmInputConfig(a0, a1); }},
    {"DevGetSwitchOutList", [](CServiceManager* s) { long long a0{}; std::list<CResourceBean> a1{}; return s->DevGetSwitchOutList(a0, a1); }},
    {"AlarmGetLink", [](CServiceManager* s) { long long a0{}; std::string a1{}; int a2{}; std::string a3{}; CAlarmLinkActCfg a4{}; return s->AlarmGetLink(a0, a1, a2, a3, a4); }},
    {"AlarmSetLink", [](CServiceManager* s) { long long a0{}; std::string a1{}; int a2{}; std::string a3{}; CAlarmLinkActCfg a4{}; return s->AlarmSetLink(a0, a1, a2, a3, a4); }},
    {"CopyAlarmCfg", [](CServiceManager* s) { std::list<long long> a0{}; int a1{}; std::string a2{}; CAlarmLinkActCfg a3{}; return s->CopyAlarmCfg(a0, a1, a2, a3); }},
    {"HisGetHistoryList", [](CServiceManager* s) { std::list<long long> a0{}; return s->HisGetHistoryList(a0); }},
    {"HisAddHistoryItems", [](CServiceManager* s) { std::list<long long> a0{}; return s->HisAddHistoryItems(a0); }},
    {"HisDelHistoryItem", [](CServiceManager* s) { std::set<long long> a0{}; return s->HisDelHistoryItem(a0); }},
    {"HisDelHistoryAllItems", [](CServiceManager* s) { return s->HisDelHistoryAllItems(); }},
    {"SendMail", [](CServiceManager* s) { CEmailLetter a0{}; return s->SendMail(a0); }},
    {"SendMail", [](CServiceManager* s) { CEmailParam a0{}; CEmailLetter a1{}; return s->SendMail(a0, a1); }},
    {"AddOrgInfo", [](CServiceManager* s) { COrgBean a0{}; return s->AddOrgInfo(a0); }},
    {"ModifyOrgInfo", [](CServiceManager* s) { COrgBean a0{}; return s->ModifyOrgInfo(a0); }},
    {"BatchDeleteOrgInfo", [](CServiceManager* s) { std::list<ORG_ID> a0{}; return s->BatchDeleteOrgInfo(a0); }},
    {"AvAddChnsByOrg", [](CServiceManager* s) { ORG_ID a0{}; std::list<CHN_ID> a1{}; return s->AvAddChnsByOrg(a0, a1); }},
    {"AvDelChnsByOrg", [](CServiceManager* s) { ORG_ID a0{}; std::list<CHN_ID> a1{}; return s->AvDelChnsByOrg(a0, a1); }},
    {"AvDelOneChn", [](CServiceManager* s) { CHN_ID a0{}; return s->AvDelOneChn(a0); }},
    {"AvAddChnTag", [](CServiceManager* s) { CPlaybackTagInfo a0{}; int a1{}; std::string a2{}; return s->AvAddChnTag(a0, a1, a2); }},
    {"AvModifyTagName", [](CServiceManager* s) { CPlaybackTagInfo a0{}; int a1{}; return s->AvModifyTagName(a0, a1); }},
    {"AvDeleteTag", [](CServiceManager* s) { CPlaybackTagInfo a0{}; int a1{}; return s->AvDeleteTag(a0, a1); }},
    {"AvAddRecordLock", [](CServiceManager* s) { CPlaybackLockInfo a0{}; return s->AvAddRecordLock(a0); }},
    {"AvDeleteReordLock", [](CServiceManager* s) { CPlaybackLockInfo a0{}; return s->AvDeleteReordLock(a0); }},
    {"PatrolQueryElement", [](CServiceManager* s) { std::list<CPatrolBean> a0{}; int a1{}; return s->PatrolQueryElement(a0, a1); }},
    {"PatrolGetElement", [](CServiceManager* s) { COMMON_ID a0{}; CPatrolBean a1{}; return s->PatrolGetElement(a0, a1); }},
    {"PatrolAddElement", [](CServiceManager* s) { CPatrolBean a0{}; return s->PatrolAddElement(a0); }},
    {"PatrolModifyElement", [](CServiceManager* s) { CPatrolBean a0{}; return s->PatrolModifyElement(a0); }},
    {"PatrolDelElements", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->PatrolDelElements(a0); }},
    {"PatrolEnable", [](CServiceManager* s) { int a0{}; std::list<CBatchTaskResult> a1{}; return s->PatrolEnable(a0, a1); }},
    {"GroupQueryElement", [](CServiceManager* s) { std::list<CGroupBean> a0{}; int a1{}; return s->GroupQueryElement(a0, a1); }},
    {"GroupGetElement", [](CServiceManager* s) { long long a0{}; CGroupBean a1{}; return s->GroupGetElement(a0, a1); }},
    {"GroupAddElement", [](CServiceManager* s) { CGroupBean a0{}; return s->GroupAddElement(a0); }},
    {"GroupModifyElement", [](CServiceManager* s) { CGroupBean a0{}; return s->GroupModifyElement(a0); }},
    {"GroupSetCamera", [](CServiceManager* s) { long long a0{}; CDeviceBean a1{}; return s->GroupSetCamera(a0, a1); }},
    {"GroupDelElement", [](CServiceManager* s) { long long a0{}; return s->GroupDelElement(a0); }},
    {"GroupImportCamera", [](CServiceManager* s) { long long a0{}; std::list<CCameraInfo> a1{}; return s->GroupImportCamera(a0, a1); }},
    {"GroupDeleteCamera", [](CServiceManager* s) { std::list<long long> a0{}; return s->GroupDeleteCamera(a0); }},
    {"DevGetElement", [](CServiceManager* s) { std::string a0{}; CDeviceBean a1{}; return s->DevGetElement(a0, a1); }},
    {"AvSearchRecord", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; int a2{}; N_TIME_T a3{}; N_TIME_T a4{}; RECORD_LIST a5{}; return s->AvSearchRecord(a0, a1, a2, a3, a4, a5); }},
    {"AvRecordStartDownload", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; int a2{}; N_TIME_T a3{}; N_TIME_T a4{}; int a5{}; return s->AvRecordStartDownload(a0, a1, a2, a3, a4, a5); }},
    {"BatchTaskStop", [](CServiceManager* s) { unsigned int a0{}; return s->BatchTaskStop(a0); }},
    {"AvRecordDownloadTaskClear", [](CServiceManager* s) { unsigned int a0{}; return s->AvRecordDownloadTaskClear(a0); }},
    {"AvRecordReDownload", [](CServiceManager* s) { CDownloadTaskBean a0{}; return s->AvRecordReDownload(a0); }},
    {"AvSearchRecordTags", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; N_TIME_T a2{}; N_TIME_T a3{}; std::string a4{}; RECORDTAG_LIST a5{}; return s->AvSearchRecordTags(a0, a1, a2, a3, a4, a5); }},
    {"AvSearchChnsRecTags", [](CServiceManager* s) { std::list<CHN_ID> a0{}; int a1{}; N_TIME_T a2{}; N_TIME_T a3{}; std::string a4{}; std::map<CHN_ID, RECORDTAG_LIST> a5{}; return s->AvSearchChnsRecTags(a0, a1, a2, a3, a4, a5); }},
    {"AvSearchLockedRecord", [](CServiceManager* s) { CHN_ID a0{}; N_TIME_T a1{}; N_TIME_T a2{}; int a3{}; RECORDLOCK_LIST a4{}; return s->AvSearchLockedRecord(a0, a1, a2, a3, a4); }},
    {"AvSearchLockedRecord", [](CServiceManager* s) { std::list<CHN_ID> a0{}; N_TIME_T a1{}; N_TIME_T a2{}; int a3{}; std::map<CHN_ID, RECORDLOCK_LIST> a4{}; return s->AvSearchLockedRecord(a0, a1, a2, a3, a4); }},
    {"AvSearchSnap", [](CServiceManager* s) { std::list<CHN_ID> a0{}; N_TIME_T a1{}; N_TIME_T a2{}; std::map<CHN_ID, SNAP_LIST> a3{}; return s->AvSearchSnap(a0, a1, a2, a3); }},
    {"AvQureryRecordMonthStatus", [](CServiceManager* s) { CRecMonthInfo a0{}; CRecMonthResult a1{}; return s->AvQureryRecordMonthStatus(a0, a1); }},
    {"AvSmartRecordSearch", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; N_TIME_T a2{}; N_TIME_T a3{}; N_BOOL a4[4096] = {}; int a5{}; RECORD_LIST a6{}; return s->AvSmartRecordSearch(a0, a1, a2, a3, a4, a5, a6); }},
    {"AvSetSmartAreaStatus", [](CServiceManager* s) { bool a1{}; return s->AvSetSmartAreaStatus(nullptr, a1); }},
    {"AvSetSmartPaneStatus", [](CServiceManager* s) { N_BOOL a1[4096] = {}; return s->AvSetSmartPaneStatus(nullptr, a1); }},
    {"AvSetSmartArea", [](CServiceManager* s) { bool a1{}; N_BOOL a2[4096] = {}; return s->AvSetSmartArea(nullptr, a1, a2); }},
    {"AvCirSmartPaneCoord", [](CServiceManager* s) { QRect a1{}; return s->AvCirSmartPaneCoord(nullptr, a1); }},
    {"AvSetDrawWndSize", [](CServiceManager* s) { QRect a1{}; QRect a2{}; return s->AvSetDrawWndSize(nullptr, a1, a2); }},
    {"AvMouseLBtnDown", [](CServiceManager* s) { float a1{}; float a2{}; return s->AvMouseLBtnDown(nullptr, a1, a2); }},
    {"AvMouseLBtnDown", [](CServiceManager* s) { QPoint a1{}; return s->AvMouseLBtnDown(nullptr, a1); }},
    {"AvMouseMove", [](CServiceManager* s) { float a1{}; float a2{}; return s->AvMouseMove(nullptr, a1, a2); }},
    {"AvMouseMove", [](CServiceManager* s) { QPoint a1{}; return s->AvMouseMove(nullptr, a1); }},
    {"AvMouseLBtnUp", [](CServiceManager* s) { float a1{}; float a2{}; return s->AvMouseLBtnUp(nullptr, a1, a2); }},
    {"AvMouseLBtnUp", [](CServiceManager* s) { QPoint a1{}; return s->AvMouseLBtnUp(nullptr, a1); }},
    {"AvSpeakerOpen", [](CServiceManager* s) { return s->AvSpeakerOpen(); }},
    {"AvSpeakerClose", [](CServiceManager* s) { return s->AvSpeakerClose(); }},
    {"AvMicOpen", [](CServiceManager* s) { return s->AvMicOpen(); }},
    {"AvMicClose", [](CServiceManager* s) { return s->AvMicClose(); }},
    {"AvSetSpeakerVolume", [](CServiceManager* s) { int a0{}; return s->AvSetSpeakerVolume(a0); }},
    {"AvSetMicVolume", [](CServiceManager* s) { int a0{}; return s->AvSetMicVolume(a0); }},
    {"AvAttachVoiceTalkManager", [](CServiceManager* s) { return s->AvAttachVoiceTalkManager(nullptr); }},
    {"AvDetachVoiceTalkManager", [](CServiceManager* s) { return s->AvDetachVoiceTalkManager(nullptr); }},
    {"AvStartBroadcast", [](CServiceManager* s) { std::list<long long> a0{}; return s->AvStartBroadcast(a0); }},
    {"AvModifyBroadcast", [](CServiceManager* s) { std::list<long long> a0{}; return s->AvModifyBroadcast(a0); }},
    {"AvStopBroadcast", [](CServiceManager* s) { return s->AvStopBroadcast(); }},
    {"AvCtrlBroadcastVoice", [](CServiceManager* s) { long long a0{}; int a1{}; return s->AvCtrlBroadcastVoice(a0, a1); }},
    {"AvRefreshBroadcastStatus", [](CServiceManager* s) { return s->AvRefreshBroadcastStatus(); }},
    {"GetNatType", [](CServiceManager* s) { int a0{}; int a1{}; return s->GetNatType(a0, a1); }},
    {"QueryCpuUtilization", [](CServiceManager* s) { int a0{}; return s->QueryCpuUtilization(a0); }},
    {"AvGetAreaZoomStatus", [](CServiceManager* s) { int a1{}; return s->AvGetAreaZoomStatus(nullptr, a1); }},
    {"AvAreaZoom", [](CServiceManager* s) { int a1{}; CZoomAreaBean a2{}; return s->AvAreaZoom(nullptr, a1, a2); }},
    {"AvGetFishEyePtzFixMode", [](CServiceManager* s) { int a1{}; int a2{}; return s->AvGetFishEyePtzFixMode(nullptr, a1, a2); }},
    {"AvSetFishEyePtzFixMode", [](CServiceManager* s) { int a1{}; int a2{}; return s->AvSetFishEyePtzFixMode(nullptr, a1, a2); }},
    {"AvSetIvaState", [](CServiceManager* s) { bool a1{}; return s->AvSetIvaState(nullptr, a1); }},
    {"AlarmTriggerEmergency", [](CServiceManager* s) { CHN_ID a0{}; return s->AlarmTriggerEmergency(a0); }},
    {"GetImageEnhanceInfo", [](CServiceManager* s) { CHN_ID a0{}; CImageEnhanceInfo a1{}; return s->GetImageEnhanceInfo(a0, a1); }},
    {"SetImageEnhanceInfo", [](CServiceManager* s) { CHN_ID a0{}; CImageEnhanceInfo a1{}; return s->SetImageEnhanceInfo(a0, a1); }},
    {"DevGetImageInfo", [](CServiceManager* s) { CHN_ID a0{}; CImageBean a1{}; return s->DevGetImageInfo(a0, a1); }},
    {"DevSetImageInfo", [](CServiceManager* s) { CHN_ID a0{}; CImageBean a1{}; return s->DevSetImageInfo(a0, a1); }},
    {"DecGetEncodeCapability", [](CServiceManager* s) { CHN_ID a0{}; tagVideoCapabilityInfo a1{}; return s->DecGetEncodeCapability(a0, a1); }},
    {"DevGetEncodeInfo", [](CServiceManager* s) { CHN_ID a0{}; tagVideoStreamInfoList a1{}; return s->DevGetEncodeInfo(a0, a1); }},
    {"DevSetEncodeInfo", [](CServiceManager* s) { CHN_ID a0{}; tagVideoStreamInfoList a1{}; return s->DevSetEncodeInfo(a0, a1); }},
    {"AvSetOSDAreaRect", [](CServiceManager* s) { COSDArea a1[4096] = {}; return s->AvSetOSDAreaRect(nullptr, a1); }},
    {"DecGetOsdCapability", [](CServiceManager* s) { CHN_ID a0{}; tagOsdCapabilities a1{}; return s->DecGetOsdCapability(a0, a1); }},
    {"DevGetOsdContentInfo", [](CServiceManager* s) { CHN_ID a0{}; tagOsdContent a1{}; return s->DevGetOsdContentInfo(a0, a1); }},
    {"DevSetOsdContentInfo", [](CServiceManager* s) { CHN_ID a0{}; tagOsdContent a1{}; return s->DevSetOsdContentInfo(a0, a1); }},
    {"DevGetOsdContentStyleInfo", [](CServiceManager* s) { CHN_ID a0{}; tagOsdContentStyle a1{}; return s->DevGetOsdContentStyleInfo(a0, a1); }},
    {"DevSetOsdContentStyleInfo", [](CServiceManager* s) { CHN_ID a0{}; tagOsdContentStyle a1{}; return s->DevSetOsdContentStyleInfo(a0, a1); }},
    {"GetRelatedChnList", [](CServiceManager* s) { CHN_ID a0{}; int a1{}; std::list<CChannelBean> a2{}; return s->GetRelatedChnList(a0, a1, a2); }},
    {"AlarmOutTrigger", [](CServiceManager* s) { int a0{}; std::list<CBatchTaskResult> a1{}; return s->AlarmOutTrigger(a0, a1); }},
    {"SetImageMarks", [](CServiceManager* s) { return s->SetImageMarks("", ""); }},
    {"PtzGetCruise", [](CServiceManager* s) { CHN_ID a0{}; CCruiseBean a1{}; return s->PtzGetCruise(a0, a1); }},
    {"PtzAddCruise", [](CServiceManager* s) { CHN_ID a0{}; CCruiseBean a1{}; return s->PtzAddCruise(a0, a1); }},
    {"PtzModifyCruise", [](CServiceManager* s) { CHN_ID a0{}; CCruiseBean a1{}; return s->PtzModifyCruise(a0, a1); }},
    {"PtzGetGuard", [](CServiceManager* s) { CHN_ID a0{}; CWatchBean a1{}; return s->PtzGetGuard(a0, a1); }},
    {"PtzSetGuard", [](CServiceManager* s) { CHN_ID a0{}; CWatchBean a1{}; return s->PtzSetGuard(a0, a1); }},
    {"VideoWallGetList", [](CServiceManager* s) { std::list<CVideoWallInfo> a0{}; return s->VideoWallGetList(a0); }},
    {"VideoWallGetWall", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallInfo a1{}; return s->VideoWallGetWall(a0, a1); }},
    {"VideoWallGetListOfDev", [](CServiceManager* s) { DEV_ID a0{}; std::list<CVideoWallInfo> a1{}; return s->VideoWallGetListOfDev(a0, a1); }},
    {"VideoWallAddWall", [](CServiceManager* s) { CVideoWallInfo a0{}; return s->VideoWallAddWall(a0); }},
    {"VideoWallEditWall", [](CServiceManager* s) { CVideoWallInfo a0{}; return s->VideoWallEditWall(a0); }},
    {"VideoWallCheckWallExist", [](CServiceManager* s) { CVideoWallInfo a0{}; return s->VideoWallCheckWallExist(a0); }},
    {"VideoWallDelWall", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->VideoWallDelWall(a0); }},
    {"GetCardVideoWallCount", [](CServiceManager* s) { return s->GetCardVideoWallCount(); }},
    {"VideoWallGetDevWallNum", [](CServiceManager* s) { DEV_ID a0{}; return s->VideoWallGetDevWallNum(a0); }},
    {"CheckDecDevWallExist", [](CServiceManager* s) { DEV_ID a0{}; int a1{}; return s->CheckDecDevWallExist(a0, a1); }},
    {"VideoWallGetCap", [](CServiceManager* s) { CVideoWallInfo a0{}; CKVJCapability a1{}; return s->VideoWallGetCap(a0, a1); }},
    {"PzDevGetCap", [](CServiceManager* s) { DEV_ID a0{}; CKVJCapability a1{}; return s->PzDevGetCap(a0, a1); }},
    {"KvjGetLayoutItems", [](CServiceManager* s) { DEV_ID a0{}; std::list<tagVideoLayout> a1{}; return s->KvjGetLayoutItems(a0, a1); }},
    {"DevGetChannelStatus", [](CServiceManager* s) { CHN_ID a0{}; WALL_ID a1{}; int a2{}; return s->DevGetChannelStatus(a0, a1, a2); }},
    {"VideoWallGetCurScene", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; CVideoWallScene a2{}; return s->VideoWallGetCurScene(a0, a1, a2); }},
    {"VideoWallGetCurSceneInfo", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallSceneInfo a1{}; return s->VideoWallGetCurSceneInfo(a0, a1); }},
    {"VideoWallGetSceneInfo", [](CServiceManager* s) { WALL_ID a0{}; COMMON_ID a1{}; CVideoWallSceneInfo a2{}; return s->VideoWallGetSceneInfo(a0, a1, a2); }},
    {"VideoWallGetSceneList", [](CServiceManager* s) { WALL_ID a0{}; std::list<CVideoWallSceneInfo> a1{}; return s->VideoWallGetSceneList(a0, a1); }},
    {"VideoWallAddScene", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallSceneInfo a1{}; return s->VideoWallAddScene(a0, a1); }},
    {"VideoWallSaveScene", [](CServiceManager* s) { WALL_ID a0{}; COMMON_ID a1{}; return s->VideoWallSaveScene(a0, a1); }},
    {"VideoWallEditSceneName", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallSceneInfo a1{}; return s->VideoWallEditSceneName(a0, a1); }},
    {"VideoWallDelScene", [](CServiceManager* s) { WALL_ID a0{}; std::list<CBatchTaskResult> a1{}; return s->VideoWallDelScene(a0, a1); }},
    {"VideoWallEnableScene", [](CServiceManager* s) { WALL_ID a0{}; COMMON_ID a1{}; return s->VideoWallEnableScene(a0, a1); }},
    {"VideoWallAddSceneWnd", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallSceneWndInfo a1{}; return s->VideoWallAddSceneWnd(a0, a1); }},
    {"VideoWallAddSceneWnds", [](CServiceManager* s) { WALL_ID a0{}; std::list<CVideoWallSceneWndInfo> a1{}; return s->VideoWallAddSceneWnds(a0, a1); }},
    {"VideoWallEditSceneWnd", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallSceneWndInfo a1{}; return s->VideoWallEditSceneWnd(a0, a1); }},
    {"VideoWallDelSceneWnd", [](CServiceManager* s) { WALL_ID a0{}; std::list<CBatchTaskResult> a1{}; return s->VideoWallDelSceneWnd(a0, a1); }},
    {"VideoWallGetSceneWnd", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; CVideoWallSceneWndBean a2{}; return s->VideoWallGetSceneWnd(a0, a1, a2); }},
    {"VideoWallGetSceneWndList", [](CServiceManager* s) { WALL_ID a0{}; std::list<CVideoWallSceneWndBean> a1{}; return s->VideoWallGetSceneWndList(a0, a1); }},
    {"VideoWallSetLayer", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; return s->VideoWallSetLayer(a0, a1, a2); }},
    {"VideoWallSetLayout", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; return s->VideoWallSetLayout(a0, a1, a2); }},
    {"VideoWallSetLocked", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; return s->VideoWallSetLocked(a0, a1, a2); }},
    {"VideoWallMaxWnd", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; return s->VideoWallMaxWnd(a0, a1, a2); }},
    {"VideoWallMaxSubWnd", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; int a3{}; return s->VideoWallMaxSubWnd(a0, a1, a2, a3); }},
    {"VideoWallRealPlay", [](CServiceManager* s) { CVideoWallLiveParam a0{}; return s->VideoWallRealPlay(a0); }},
    {"VideoWallStartLive", [](CServiceManager* s) { CVideoWallLiveParam a0{}; return s->VideoWallStartLive(a0); }},
    {"VideoWallStopPlay", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; return s->VideoWallStopPlay(a0, a1, a2); }},
    {"VideoWallStopLinkLive", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; int a3{}; return s->VideoWallStopLinkLive(a0, a1, a2, a3); }},
    {"VideoWallStopPlayback", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; int a3{}; return s->VideoWallStopPlayback(a0, a1, a2, a3); }},
    {"VideoWallPlaybackByTime", [](CServiceManager* s) { CVideoWallPlaybackParam a0{}; return s->VideoWallPlaybackByTime(a0); }},
    {"VideoWallSubWndBindChn", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; CHN_ID a3{}; int a4{}; int a5{}; return s->VideoWallSubWndBindChn(a0, a1, a2, a3, a4, a5); }},
    {"VideoWallGetWndDeCodeInfo", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; CVideoWallWndDeCodeInfo a3{}; return s->VideoWallGetWndDeCodeInfo(a0, a1, a2, a3); }},
    {"VideoWallStartSeqDisplay", [](CServiceManager* s) { WALL_ID a0{}; long long a1{}; long long a2{}; int a3{}; return s->VideoWallStartSeqDisplay(a0, a1, a2, a3); }},
    {"VideoWallPauseSeqDisplay", [](CServiceManager* s) { WALL_ID a0{}; long long a1{}; int a2{}; return s->VideoWallPauseSeqDisplay(a0, a1, a2); }},
    {"VideoWallResumeSeqDisplay", [](CServiceManager* s) { WALL_ID a0{}; long long a1{}; int a2{}; return s->VideoWallResumeSeqDisplay(a0, a1, a2); }},
    {"VideoWallStopSeqDisplay", [](CServiceManager* s) { WALL_ID a0{}; long long a1{}; int a2{}; return s->VideoWallStopSeqDisplay(a0, a1, a2); }},
    {"VideoWallSetGroupPatrolStatus", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; int a2{}; return s->VideoWallSetGroupPatrolStatus(a0, a1, a2); }},
    {"GetPatrolStatus", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; tagPatrolStatus a2{}; return s->GetPatrolStatus(a0, a1, a2); }},
    {"VideoWallGetLEDList", [](CServiceManager* s) { WALL_ID a0{}; std::list<CVideoWallLEDBean> a1{}; return s->VideoWallGetLEDList(a0, a1); }},
    {"VideoWallAddLED", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallLEDBean a1{}; return s->VideoWallAddLED(a0, a1); }},
    {"VideoWallEditLED", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallLEDBean a1{}; return s->VideoWallEditLED(a0, a1); }},
    {"VideoWallDelLED", [](CServiceManager* s) { WALL_ID a0{}; std::list<CBatchTaskResult> a1{}; return s->VideoWallDelLED(a0, a1); }},
    {"VideoWallLEDSetEnable", [](CServiceManager* s) { WALL_ID a0{}; COMMON_ID a1{}; int a2{}; return s->VideoWallLEDSetEnable(a0, a1, a2); }},
    {"VideoWallGetComInfoList", [](CServiceManager* s) { WALL_ID a0{}; std::list<CVideoWallComCfgInfo> a1{}; return s->VideoWallGetComInfoList(a0, a1); }},
    {"VideoWallGetScreenCtrlInfo", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallScreenCtrlInfo a1{}; return s->VideoWallGetScreenCtrlInfo(a0, a1); }},
    {"VideoWallSetScreenCtrlInfo", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallScreenCtrlInfo a1{}; return s->VideoWallSetScreenCtrlInfo(a0, a1); }},
    {"VideoWallGetTimingSwitchInfo", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallTimingSwitchInfo a1{}; return s->VideoWallGetTimingSwitchInfo(a0, a1); }},
    {"VideoWallSetTimingSwitchInfo", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallTimingSwitchInfo a1{}; return s->VideoWallSetTimingSwitchInfo(a0, a1); }},
    {"VideoWallManualSwitchPower", [](CServiceManager* s) { WALL_ID a0{}; int a1{}; return s->VideoWallManualSwitchPower(a0, a1); }},
    {"VideoWallDelaySwitchPower", [](CServiceManager* s) { WALL_ID a0{}; CVideoWallDelaySwitchInfo a1{}; return s->VideoWallDelaySwitchPower(a0, a1); }},
    {"VideoWallDelDelaySwitchPower", [](CServiceManager* s) { WALL_ID a0{}; return s->VideoWallDelDelaySwitchPower(a0); }},
    {"AvSearchPassengerFlow", [](CServiceManager* s) { CTrafficStatisticsCond a0{}; long long a1{}; return s->AvSearchPassengerFlow(a0, a1); }},
    {"AvGetTreafficSearchPro", [](CServiceManager* s) { long long a0{}; unsigned int a1{}; return s->AvGetTreafficSearchPro(a0, a1); }},
    {"AvGetTrafficData", [](CServiceManager* s) { long long a0{}; std::list<CTrafficStatisticsData> a1{}; return s->AvGetTrafficData(a0, a1); }},
    {"AvStopTrafficSearch", [](CServiceManager* s) { long long a0{}; return s->AvStopTrafficSearch(a0); }},
    {"GetSubDevList", [](CServiceManager* s) { long long a0{}; std::list<CDeviceBean> a1{}; return s->GetSubDevList(a0, a1); }},
    {"EmapGetHotZone", [](CServiceManager* s) { long long a0{}; std::list<CEmapPointBean> a1{}; return s->EmapGetHotZone(a0, a1); }},
    {"EmapGetElement", [](CServiceManager* s) { long long a0{}; CEmapPointBean a1{}; return s->EmapGetElement(a0, a1); }},
    {"EmapGetRelatedPoint", [](CServiceManager* s) { long long a0{}; CEmapPointBean a1{}; return s->EmapGetRelatedPoint(a0, a1); }},
    {"EmapGetElement", [](CServiceManager* s) { long long a0{}; CEmapBean a1{}; return s->EmapGetElement(a0, a1); }},
    {"PicGetElement", [](CServiceManager* s) { long long a0{}; CEmapPic a1{}; return s->PicGetElement(a0, a1); }},
    {"EmapModifyMapPos", [](CServiceManager* s) { long long a0{}; int a1{}; int a2{}; int a3{}; return s->EmapModifyMapPos(a0, a1, a2, a3); }},
    {"EmapModifyElement", [](CServiceManager* s) { CEmapPointBean a0{}; return s->EmapModifyElement(a0); }},
    {"EmapAddElement", [](CServiceManager* s) { CEmapPointBean a0{}; return s->EmapAddElement(a0); }},
    {"EmapDelHotZones", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->EmapDelHotZones(a0); }},
    {"EmapDelHotPoints", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->EmapDelHotPoints(a0); }},
    {"PicQueryElement", [](CServiceManager* s) { std::list<CEmapPic> a0{}; return s->PicQueryElement(a0); }},
    {"PicAddElement", [](CServiceManager* s) { CEmapPic a0{}; return s->PicAddElement(a0); }},
    {"PicDelElements", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->PicDelElements(a0); }},
    {"GroupGetCameraList", [](CServiceManager* s) { long long a0{}; std::list<CCameraBean> a1{}; int a2{}; return s->GroupGetCameraList(a0, a1, a2); }},
    {"EmapGetRelatedAlarm", [](CServiceManager* s) { long long a0{}; std::list<long long> a1{}; return s->EmapGetRelatedAlarm(a0, a1); }},
    {"EmapClearAlarm", [](CServiceManager* s) { long long a0{}; return s->EmapClearAlarm(a0); }},
    {"MyCloudLogin", [](CServiceManager* s) { std::string a0{}; std::string a1{}; return s->MyCloudLogin(a0, a1); }},
    {"MyCloudGetLoginUser", [](CServiceManager* s) { std::string a0{}; return s->MyCloudGetLoginUser(a0); }},
    {"MyCloudGetAlias", [](CServiceManager* s) { DEV_ID a0{}; return s->MyCloudGetAlias(a0).empty() ? 0 : 1; }},
    {"MyCloudRenameDevice", [](CServiceManager* s) { DEV_ID a0{}; int a2{}; return s->MyCloudRenameDevice(a0, "", a2); }},
    {"MyCloudShareDevice", [](CServiceManager* s) { DEV_ID a0{}; CShareDevInfo a1{}; return s->MyCloudShareDevice(a0, a1); }},
    {"MyCloudGetShareList", [](CServiceManager* s) { std::list<CShareDevInfo> a0{}; return s->MyCloudGetShareList(a0); }},
    {"MyCloudUnShareDevice", [](CServiceManager* s) { CShareDevInfo a0{}; return s->MyCloudUnShareDevice(a0); }},
    {"MyCloudUnShareDevice", [](CServiceManager* s) { DEV_ID a0{}; return s->MyCloudUnShareDevice(a0); }},
    {"MyCloudLogout", [](CServiceManager* s) { return s->MyCloudLogout(); }},
    {"MyCloudRefresh", [](CServiceManager* s) { return s->MyCloudRefresh(); }},
    {"MyCloudGotoWebUrl", [](CServiceManager* s) { int a0{}; return s->MyCloudGotoWebUrl(a0); }},
    {"DevUpdateManageState", [](CServiceManager* s) { std::list<DEV_ID> a0{}; int a1{}; return s->DevUpdateManageState(a0, a1); }},
    {"DevGetCloudDeviceList", [](CServiceManager* s) { std::list<CDeviceBean> a0{}; std::list<CDeviceBean> a1{}; std::list<CDeviceBean> a2{}; std::list<CDeviceBean> a3{}; return s->DevGetCloudDeviceList(a0, a1, a2, a3); }},
    {"DevGetCloudDeviceList", [](CServiceManager* s) { int a0{}; std::list<CDeviceBean> a1{}; return s->DevGetCloudDeviceList(a0, a1); }},
    {"GetACSPersonlist", [](CServiceManager* s) { std::list<CAcsPerson> a0{}; return s->GetACSPersonlist(a0); }},
    {"ACSPersonCtrl", [](CServiceManager* s) { int a0{}; CAcsPerson a1{}; return s->ACSPersonCtrl(a0, a1); }},
    {"BatchDeleteACSPerson", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->BatchDeleteACSPerson(a0); }},
    {"GetACSPersonCardList", [](CServiceManager* s) { long long a0{}; std::list<CAcsPersonCard> a1{}; return s->GetACSPersonCardList(a0, a1); }},
    {"AddACSPersonCardInfo", [](CServiceManager* s) { long long a0{}; CAcsPersonCard a1{}; return s->AddACSPersonCardInfo(a0, a1); }},
    {"DeleteACSPersonCardInfo", [](CServiceManager* s) { long long a0{}; return s->DeleteACSPersonCardInfo(a0); }},
    {"FindACSLogs", [](CServiceManager* s) { CAcsLogQueryInfo a0{}; std::list<CAcsLog> a1{}; int a2[4096] = {}; return s->FindACSLogs(a0, a1, a2); }},
    {"NetKBGetCamera", [](CServiceManager* s) { std::list<CNetKBCameraInfo> a0{}; return s->NetKBGetCamera(a0); }},
    {"NetKBSetCamera", [](CServiceManager* s) { std::list<long long> a0{}; return s->NetKBSetCamera(a0); }},
    {"NetKBModifyCamera", [](CServiceManager* s) { CNetKBCameraInfo a0{}; return s->NetKBModifyCamera(a0); }},
    {"NetKBRemoveCamera", [](CServiceManager* s) { int a0{}; return s->NetKBRemoveCamera(a0); }},
    {"NetKBGetJQWall", [](CServiceManager* s) { std::list<CNetKBJQWallInfo> a0{}; return s->NetKBGetJQWall(a0); }},
    {"NetKBSetJQWall", [](CServiceManager* s) { std::list<long long> a0{}; return s->NetKBSetJQWall(a0); }},
    {"NetKBModifyJQWall", [](CServiceManager* s) { CNetKBJQWallInfo a0{}; return s->NetKBModifyJQWall(a0); }},
    {"NetKBRemoveJQWall", [](CServiceManager* s) { int a0{}; return s->NetKBRemoveJQWall(a0); }},
    {"NetKBAttachDeviceUpdateEvent", [](CServiceManager* s) { return s->NetKBAttachDeviceUpdateEvent(nullptr); }},
    {"NetKBDetachDeviceUpdateEvent", [](CServiceManager* s) { return s->NetKBDetachDeviceUpdateEvent(nullptr); }},
    {"GroupGetCamera", [](CServiceManager* s) { long long a0{}; CCameraBean a1{}; return s->GroupGetCamera(a0, a1); }},
    {"DevGetMaxStreamNum", [](CServiceManager* s) { DEV_ID a0{}; int a1{}; return s->DevGetMaxStreamNum(a0, a1); }},
    {"FaceGetLib", [](CServiceManager* s) { int a0{}; std::list<CFaceLibInfo> a1{}; return s->FaceGetLib(a0, a1); }},
    {"FaceGetLibInfo", [](CServiceManager* s) { long long a0{}; CFaceLibInfo a1{}; return s->FaceGetLibInfo(a0, a1); }},
    {"FaceAddLib", [](CServiceManager* s) { CFaceLibInfo a0{}; return s->FaceAddLib(a0); }},
    {"FaceEditLib", [](CServiceManager* s) { CFaceLibInfo a0{}; return s->FaceEditLib(a0); }},
    {"FaceDeleteLib", [](CServiceManager* s) { long long a0{}; return s->FaceDeleteLib(a0); }},
    {"isFaceLibMonitor", [](CServiceManager* s) { long long a0{}; return s->isFaceLibMonitor(a0); }},
    {"FaceQueryLib", [](CServiceManager* s) { long long a0{}; CFaceMemberQueryCond a1{}; int a2{}; std::list<CFaceInfo> a3{}; return s->FaceQueryLib(a0, a1, a2, a3); }},
    {"FaceEditInfo", [](CServiceManager* s) { long long a0{}; CFaceInfo a1{}; return s->FaceEditInfo(a0, a1); }},
    {"FaceDelete", [](CServiceManager* s) { long long a0{}; std::list<CBatchTaskResult> a1{}; return s->FaceDelete(a0, a1); }},
    {"FaceProcessPic", [](CServiceManager* s) { CFaceInfo a0{}; return s->FaceProcessPic(a0); }},
    {"FaceImport", [](CServiceManager* s) { long long a0{}; CFaceInfo a1{}; return s->FaceImport(a0, a1); }},
    {"GetAllCustomProperty", [](CServiceManager* s) { std::list<CCustomProperty> a0{}; return s->GetAllCustomProperty(a0); }},
    {"FaceGetPropertyInfo", [](CServiceManager* s) { long long a0{}; CCustomProperty a1{}; return s->FaceGetPropertyInfo(a0, a1); }},
    {"FaceEditProperty", [](CServiceManager* s) { CCustomProperty a0{}; return s->FaceEditProperty(a0); }},
    {"InitCustomProperty", [](CServiceManager* s) { std::list<CCustomProperty> a0{}; return s->InitCustomProperty(a0); }},
    {"FaceGetTaskList", [](CServiceManager* s) { int a0{}; std::list<CFaceTaskInfo> a1{}; return s->FaceGetTaskList(a0, a1); }},
    {"FaceGetTaskInfo", [](CServiceManager* s) { long long a0{}; CFaceTaskInfo a1{}; return s->FaceGetTaskInfo(a0, a1); }},
    {"FaceAddTaskInfo", [](CServiceManager* s) { CFaceTaskInfo a0{}; return s->FaceAddTaskInfo(a0); }},
    {"FaceModifyTaskInfo", [](CServiceManager* s) { CFaceTaskInfo a0{}; return s->FaceModifyTaskInfo(a0); }},
    {"FaceDeleteTaskInfoList", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->FaceDeleteTaskInfoList(a0); }},
    {"isFaceChnMonitor", [](CServiceManager* s) { long long a0{}; return s->isFaceChnMonitor(a0); }},
    {"SmartSubscribe", [](CServiceManager* s) { int a0{}; long long a1{}; return s->SmartSubscribe(a0, a1, nullptr); }},
    {"SmartUnsubscribe", [](CServiceManager* s) { int a0{}; return s->SmartUnsubscribe(a0, nullptr); }},
    {"SmartSubscribeGetList", [](CServiceManager* s) { int a0{}; std::list<long long> a1{}; return s->SmartSubscribeGetList(a0, a1); }},
    {"SmartSubscribeClear", [](CServiceManager* s) { return s->SmartSubscribeClear(); }},
    {"FaceGetAlarmDetial", [](CServiceManager* s) { long long a0{}; int a1{}; CFaceAlarmLogInfo a2{}; return s->FaceGetAlarmDetial(a0, a1, a2); }},
    {"FaceAlarmQueryElement", [](CServiceManager* s) { CAlarmQueryCond a0{}; tagFaceRecordType a1{}; int a2{}; return s->FaceAlarmQueryElement(a0, a1, a2); }},
    {"FaceAlarmGetElement", [](CServiceManager* s) { int a0{}; int a1{}; tagFaceRecordType a2{}; std::list<CFaceAlarmLogInfo> a3{}; return s->FaceAlarmGetElement(a0, a1, a2, a3); }},
    {"FaceGetBigPicSingle", [](CServiceManager* s) { CFaceAlarmLogInfo a0{}; return s->FaceGetBigPicSingle(a0); }},
    {"VehicleRecordQueryElement", [](CServiceManager* s) { CAlarmQueryCond a0{}; int a1{}; int a2{}; return s->VehicleRecordQueryElement(a0, a1, a2); }},
    {"VehicleRecordGetElement", [](CServiceManager* s) { int a0{}; int a1{}; int a2{}; std::list<CVehicleRecordLogInfo> a3{}; return s->VehicleRecordGetElement(a0, a1, a2, a3); }},
    {"VehicleGetRecordPicSingle", [](CServiceManager* s) { CVehicleRecordLogInfo a0{}; return s->VehicleGetRecordPicSingle(a0); }},
    {"VehicleGetConPicSingle", [](CServiceManager* s) { CVehicleRecordLogInfo a0{}; return s->VehicleGetConPicSingle(a0); }},
    {"VehicleGetTaskList", [](CServiceManager* s) { std::list<CVehicleTaskInfo> a0{}; return s->VehicleGetTaskList(a0); }},
    {"VehicleGetTaskInfo", [](CServiceManager* s) { int a0{}; CVehicleTaskInfo a1{}; return s->VehicleGetTaskInfo(a0, a1); }},
    {"VehicleAddTaskInfo", [](CServiceManager* s) { CVehicleTaskInfo a0{}; return s->VehicleAddTaskInfo(a0); }},
    {"VehicleModifyTaskInfo", [](CServiceManager* s) { CVehicleTaskInfo a0{}; return s->VehicleModifyTaskInfo(a0); }},
    {"VehicleDeleteTaskInfoList", [](CServiceManager* s) { std::list<CBatchTaskResult> a0{}; return s->VehicleDeleteTaskInfoList(a0); }},
    {"VehicleGetPlateProvince", [](CServiceManager* s) { std::list<std::string> a0{}; return s->VehicleGetPlateProvince(a0); }},
};
// clang-format on

// Declared functions of the facade that are no operations of the site.
const std::set<QString> kNotOperations = {"GetInstance", "DelInstance", "SysLog", "SimPrivate"};

// Operation names as the facade's header declares them.
std::set<QString> DeclaredOperations()
{
    QFile header(QStringLiteral(HALVERN_SERVICE_API_DIR "/svc_manager.h"));
    if (!header.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(header.readAll());
    text = text.mid(text.indexOf(QLatin1String("class CServiceManager\n{")));
    text = text.left(text.indexOf(QLatin1String("\n};")));
    text.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
    text.remove(QRegularExpression(QStringLiteral("__attribute__\\(\\(.*\\)\\)")));
    std::set<QString> names;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\\b([A-Za-z_]\\w*)\\s*\\(")).globalMatch(text);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!kNotOperations.count(name) && name != QLatin1String("CServiceManager"))
            names.insert(name);
    }
    return names;
}

// Every row of every table of the store but the operation log (which records refusals),
// hashed: the store as a caller could see it.
QByteArray StoreDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("digest"));
        db.setDatabaseName(SimControl::StorePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            return QByteArray();
        QStringList tables = db.tables();
        tables.sort();
        tables.removeAll(QStringLiteral("op_log"));
        for (const QString& table : tables) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
                q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
            hash.addData(table.toUtf8());
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    hash.addData(q.value(i).toString().toUtf8() + '\x1f');
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("digest"));
    return hash.result();
}

// The call log holds one call of the operation (or of one form of it, "Name@form") that
// ended with result.
bool LoggedOnce(const char* name, int result)
{
    const std::vector<SimControl::Call> calls = SimControl::Calls();
    // Asked per painted cell: never logged.
    if (qstrcmp(name, "GroupGetCamera") == 0)
        return calls.empty();
    const std::string prefix = std::string(name) + "@";
    return calls.size() == 1 && (calls.front().name == name || calls.front().name.rfind(prefix, 0) == 0)
        && calls.front().result == result;
}

const SimOpRule* Rule(const char* name)
{
    return SimFindOpRule(name);
}

} // namespace

class TstSimRights : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tableCoversTheDeclarations();
    void refusedWithoutSession();
    void refusedWithoutTheRight();
    void grantedOperationsRun();
    void rightsPerChannel();
    void alarmsOfHeldChannelsOnly();
    void faceRecordsNeedTheFaceRights();
    void mailPasswordAndSiteSettings();

private:
    TestSite* m_site = nullptr;
};

void TstSimRights::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstSimRights::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

void TstSimRights::tableCoversTheDeclarations()
{
    const std::set<QString> declared = DeclaredOperations();
    QVERIFY(declared.size() > 400);
    size_t count = 0;
    const SimOpRule* rules = SimOpRules(&count);
    std::set<QString> inTable;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            QVERIFY2(qstrcmp(rules[i - 1].name, rules[i].name) < 0, rules[i].name);
        inTable.insert(QString::fromLatin1(rules[i].name));
    }
    std::set<QString> called;
    for (const OpCall& c : kCalls)
        called.insert(QString::fromLatin1(c.name));
    for (const QString& name : declared) {
        QVERIFY2(inTable.count(name), qPrintable(name + " has no row"));
        QVERIFY2(called.count(name), qPrintable(name + " is not called here"));
    }
    QCOMPARE(inTable, declared);
    QCOMPARE(called, declared);
}

void TstSimRights::refusedWithoutSession()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->SessionLogout(), 0);
    QCOMPARE(svc->SessionGetLoginStatus(), 0);
    const QByteArray before = StoreDigest();
    QVERIFY(!before.isEmpty());
    for (const OpCall& c : kCalls) {
        const SimOpRule* rule = Rule(c.name);
        QVERIFY2(rule, c.name);
        if (!rule->session)
            continue;
        SimControl::ClearCalls();
        const int rc = c.call(svc);
        QVERIFY2(rc == (rule->answer == SimAnswer::Value ? 0 : kNotLoggedIn), c.name);
        QVERIFY2(LoggedOnce(c.name, kNotLoggedIn), c.name);
    }
    QCOMPARE(StoreDigest(), before);
    // What the login dialog calls runs without a session.
    for (const char* name : {"GetDevVersion", "SessionLogin", "SessionLoginCloud", "SessionLoginCloudDev",
                             "SessiongGetCloudDeviceInfo", "GetSysConfig", "SetSysConfig", "GetCollectRoot"})
        QVERIFY2(!Rule(name)->session, name);
}

void TstSimRights::refusedWithoutTheRight()
{
    QCOMPARE(m_site->Login("op-none", kDemoPassword), 0);
    CServiceManager* svc = CServiceManager::GetInstance();
    const QByteArray before = StoreDigest();
    int refused = 0;
    for (const OpCall& c : kCalls) {
        const SimOpRule* rule = Rule(c.name);
        if (rule->right == SimRight::None)
            continue;
        SimControl::ClearCalls();
        const int rc = c.call(svc);
        const int expected = rule->right == SimRight::Users || rule->right == SimRight::ClientConfig ? kUserRefusal : kNoRight;
        QVERIFY2(rule->refusal == expected, c.name);
        QVERIFY2(rc == (rule->answer == SimAnswer::Value ? 0 : expected), c.name);
        QVERIFY2(LoggedOnce(c.name, expected), c.name);
        ++refused;
    }
    QVERIFY(refused > 150);
    QCOMPARE(StoreDigest(), before);
    QCOMPARE(svc->SessionGetLoginStatus(), 1);
}

namespace {

using UserFixture::Account;
using UserFixture::LoginAs;
using UserFixture::Svc;

// Narrows an Operator's right to the given channels (as admin).
void Narrow(const std::string& name, int right, const std::list<long long>& ids)
{
    QVERIFY(LoginAs("admin"));
    CUserBean user = Account(name);
    user.mapResRight[right].nRight = right;
    user.mapResRight[right].lstIds = ids;
    QCOMPARE(Svc()->UserModifyElement(user), 0);
}

std::list<CAlarmBean> AllAlarms(int* count)
{
    CAlarmQueryCond cond;
    cond.nPageSize = -1;
    std::list<CAlarmBean> alarms;
    *count = -1;
    if (Svc()->AlarmQueryElement(cond, *count) != 0 || Svc()->AlarmQueryElement(cond, alarms) != 0)
        alarms.clear();
    return alarms;
}

} // namespace

void TstSimRights::grantedOperationsRun()
{
    // With its right an operation runs as before (a representative few).
    QVERIFY(LoginAs("manager1"));
    int count = 0;
    std::list<CAlarmBean> alarms = AllAlarms(&count);
    QVERIFY(!alarms.empty());
    std::list<long long> ids = {alarms.back().lAlarmId};
    QCOMPARE(Svc()->AlarmCheck(ids, "seen"), 0);
    CLocalRecordPlanBean plan;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(1, 2), plan), 0);
    QCOMPARE(Svc()->CameraSetLocalRecordPlan(MakeChnId(1, 2), plan), 0);
    CFaceLibInfo lib;
    lib.strName = "Visitors";
    QCOMPARE(Svc()->FaceAddLib(lib), 0);
    QVERIFY(LoginAs("op-play"));
    RECORD_LIST records;
    QCOMPARE(Svc()->AvSearchRecord(MakeChnId(1, 1), 1, 18, 0, 2000000000, records), 0);
    // Without it, the same calls are refused (manager2 holds no 31 or 28).
    QVERIFY(LoginAs("manager2"));
    QCOMPARE(Svc()->AlarmCheck(ids, "again"), kNoRight);
    CDeviceBean device;
    QCOMPARE(Svc()->DevAddElement(device, -1), kNoRight);
    QVERIFY(LoginAs("op-live"));
    QCOMPARE(Svc()->AvSearchRecord(MakeChnId(1, 1), 1, 18, 0, 2000000000, records), kNoRight);
    QCOMPARE(Svc()->CameraSetLocalRecordPlan(MakeChnId(1, 2), plan), kNoRight);
    QCOMPARE(Svc()->FaceAddLib(lib), kNoRight);
}

void TstSimRights::rightsPerChannel()
{
    // op-play holds playback of channel 1.2 only: a search elsewhere is refused.
    Narrow("op-play", SimRight::Playback, {MakeChnId(1, 2)});
    QVERIFY(LoginAs("op-play"));
    RECORD_LIST records;
    QCOMPARE(Svc()->AvSearchRecord(MakeChnId(1, 2), 1, 18, 0, 2000000000, records), 0);
    QCOMPARE(Svc()->AvSearchRecord(MakeChnId(1, 1), 1, 18, 0, 2000000000, records), kNoRight);
    // A PTZ right on one channel steers that channel only.
    QVERIFY(LoginAs("admin"));
    CUserBean play = Account("op-play");
    play.mapResRight[SimRight::Ptz].nRight = SimRight::Ptz;
    play.mapResRight[SimRight::Ptz].lstIds = {MakeChnId(1, 2)};
    QCOMPARE(Svc()->UserModifyElement(play), 0);
    QVERIFY(LoginAs("op-play"));
    QCOMPARE(Svc()->PtzGotoPreset(MakeChnId(1, 1), 1), kNoRight);
    QVERIFY(Svc()->PtzGotoPreset(MakeChnId(1, 2), 1) != kNoRight);
}

void TstSimRights::alarmsOfHeldChannelsOnly()
{
    QVERIFY(LoginAs("admin"));
    int all = 0;
    const std::list<CAlarmBean> every = AllAlarms(&all);
    QVERIFY(all > 0);
    long long source = -1;
    for (const CAlarmBean& a : every)
        if ((a.lSrcId >> 32) != 0)
            source = a.lSrcId;
    QVERIFY(source > 0);
    // op-live sees every alarm while his live view covers every channel...
    QVERIFY(LoginAs("op-live"));
    int count = 0;
    QCOMPARE(int(AllAlarms(&count).size()), all);
    // ... and then only those of the channel he keeps, and the devices'.
    Narrow("op-live", SimRight::Live, {source});
    QVERIFY(LoginAs("op-live"));
    const std::list<CAlarmBean> seen = AllAlarms(&count);
    QCOMPARE(int(seen.size()), count);
    QVERIFY(count > 0 && count < all);
    for (const CAlarmBean& a : seen)
        QVERIFY((a.lSrcId >> 32) == 0 || a.lSrcId == source);
    for (const CAlarmBean& a : every) {
        CAlarmBean one;
        const bool visible = (a.lSrcId >> 32) == 0 || a.lSrcId == source;
        QCOMPARE(Svc()->AlarmGetElement(a.lAlarmId, one), visible ? 0 : int(SVC_ERR_NOT_FOUND));
    }
    // op-none sees none.
    QVERIFY(LoginAs("op-none"));
    QVERIFY(AllAlarms(&count).empty());
    QCOMPARE(count, 0);
}

void TstSimRights::faceRecordsNeedTheFaceRights()
{
    CAlarmQueryCond cond;
    QVERIFY(LoginAs("op-none"));
    for (tagFaceRecordType kind : {FACE_RECORD_PASSING, FACE_RECORD_ALARM}) {
        int count = -1;
        QCOMPARE(Svc()->FaceAlarmQueryElement(cond, kind, count), kNoRight);
        QCOMPARE(count, -1);
        std::list<CFaceAlarmLogInfo> records;
        QCOMPARE(Svc()->FaceAlarmGetElement(0, 10, kind, records), kNoRight);
        QVERIFY(records.empty());
    }
    // The face alarm records with the live face right, the pass-through ones with theirs.
    SimControl::Grant(SimRight::FaceLive, true);
    int count = 0;
    QCOMPARE(Svc()->FaceAlarmQueryElement(cond, FACE_RECORD_ALARM, count), 0);
    QVERIFY(count > 0);
    std::list<CFaceAlarmLogInfo> records;
    QCOMPARE(Svc()->FaceAlarmGetElement(0, 1, FACE_RECORD_ALARM, records), 0);
    QCOMPARE(int(records.size()), 1);
    QCOMPARE(Svc()->FaceAlarmQueryElement(cond, FACE_RECORD_PASSING, count), kNoRight);
    SimControl::Grant(SimRight::FaceLive, false);
    CFaceAlarmLogInfo detail;
    QCOMPARE(Svc()->FaceGetAlarmDetial(records.front().lId, records.front().nLibType, detail), kNoRight);
    QVERIFY(detail.strAlarmSrc.empty());
}

void TstSimRights::mailPasswordAndSiteSettings()
{
    QVERIFY(LoginAs("admin"));
    CEmailParam mail;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_EMAIL, &mail), 0);
    mail.strServer = "mail.example.com";
    mail.nAuth = 1;
    mail.strUser = "site";
    mail.strPassword = "Mail#Secret1";
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_EMAIL, &mail), 0);
    CAlarmParam alarm;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_ALARM, &alarm), 0);

    // Without right 32: the password is not given and no site setting is written.
    QVERIFY(LoginAs("op-live"));
    CEmailParam read;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_EMAIL, &read), 0);
    QCOMPARE(read.strServer, mail.strServer);
    QVERIFY(read.strPassword.empty());
    CEmailParam other = mail;
    other.strServer = "evil.example.com";
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_EMAIL, &other), kUserRefusal);
    CLogParam log;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_LOG, &log), 0);
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LOG, &log), kUserRefusal);
    // The alarm-sound switch alone stays open, as do the user's own settings.
    CAlarmParam sound;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_ALARM, &sound), 0);
    sound.nSoundEnable = sound.nSoundEnable ? 0 : 1;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_ALARM, &sound), 0);
    sound.nPlayBefore += 5;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_ALARM, &sound), kUserRefusal);
    CSnapshotParam snapshot;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &snapshot), 0);
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_SNAPSHOT, &snapshot), 0);
    // Without a session the password is not given either.
    Svc()->SessionLogout();
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_EMAIL, &read), 0);
    QVERIFY(read.strPassword.empty());

    // With it (manager1 holds 32): the stored password, unchanged.
    QVERIFY(LoginAs("manager1"));
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_EMAIL, &read), 0);
    QCOMPARE(read, mail);
}

HALVERN_TEST_GUILESS_MAIN(TstSimRights)
#include "tst_sim_rights.moc"
} // namespace tst_sim_rights
