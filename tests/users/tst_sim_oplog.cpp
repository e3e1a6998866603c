// The operation log's table: each logged operation writes one entry, as admin and as an
// account without rights, with the log page's sentence for it; refusals and failed logins
// are logged, reads and changes of a missing channel are not.
#include <QtTest>
#include <algorithm>
#include <functional>
#include <set>

#include "log_model.h"
#include "native_pane.h"
#include "oplog_fixture.h"
#include "sim_control.h"
#include "sim_oplog.h"
#include "svc_settings.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play_status_bean.h"
#include "video_types.h"

namespace tst_sim_oplog {

using namespace OplogFixture;

namespace {

// Name and address of device 1, as the entries about that device or its channels carry them.
const char* const kNvr = "NVR-A";
const char* const kNvrAddress = "192.168.1.11";

// The answer of AvPlayGetStatus is not looked at, so after a failed call the result is whatever
// the status record holds then.
int PlayType(N_HWND wnd)
{
    CPlayStatusBean status;
    Svc()->AvPlayGetStatus(wnd, status);
    return status.nPlayType;
}

// One logged operation: what runs first (not counted), the call, and the parameters
// its entry names.
struct Case {
    // Needed beside the constructor below, as operationsWriteOneEntry declares an empty case and
    // assigns the one it finds.
    Case() = default;
    // The defaults fit the plain row: the call answers 0, is run again as op-none and needs
    // nothing prepared. Four arguments are then enough, as for DevSyncTime.
    Case(std::string r, std::function<int()> call, std::string first, std::string second, int code = 0,
         bool refused = true, std::function<void()> before = {})
        : row(std::move(r)), run(std::move(call)), p1(std::move(first)), p2(std::move(second)), result(code),
          refusable(refused), prepare(std::move(before))
    {
    }
    // The key into the table of SimLogRows. A part after "@" tells apart rows of one operation, as
    // in AvStopPlay@live and AvStopPlay@playback.
    std::string row;
    // Called once per test row. Its answer is also what the entry's result is compared with.
    std::function<int()> run;
    // Compared even when empty, unless the preparation has put a name into g_expect, which then
    // takes its place.
    std::string p1;
    // Left empty it means that the second parameter is not checked, unlike an empty p1.
    std::string p2;
    int result = 0;          // what the call answers as admin
    bool refusable = true;   // run again as op-none
    // Runs in admin's session before the entries are counted, so what it logs itself is not
    // mistaken for the entry under test. It may be empty.
    std::function<void()> prepare;
};

// A pane that plays channel 1.1 live, for the pane's operations.
NativePane* g_pane = nullptr;

// Starts the channel unless the pane is live already, then waits, as playing begins some time
// after the call. A timeout marks the test as failed but returns from this function alone, so the
// case's call still runs.
void PlayLive()
{
    if (PlayType(g_pane->Handle()) != VIDEO_PLAY_LIVE)
        Svc()->AvPlayLive(kCh1, g_pane->Handle(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(PlayType(g_pane->Handle()), int(VIDEO_PLAY_LIVE), kServiceWaitMs);
}

// An unknown name gives a default record and no error, so a preparation that failed shows up later
// as a wrong entry.
CUserBean Account(const std::string& name)
{
    std::list<CUserBean> users;
    Svc()->UserQueryElement(users);
    for (const CUserBean& u : users)
        if (u.strName == name)
            return u;
    return CUserBean();
}

// Looks through the listed devices for the first with this name and gives -1 when there is none. A
// device that cannot be read is passed over.
long long DeviceId(const std::string& name)
{
    std::list<long long> ids;
    Svc()->DevGetDeviceList(0, ids);
    for (long long id : ids) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) == 0 && dev.strName == name)
            return id;
    }
    return -1;
}

// A record read while admin prepares, for the call that follows as anyone, and the
// first parameter expected when the prepared record decides it.
CUserBean g_account;
// Whatever id the preparation made or chose: besides devices also a group, a wall, a map element
// or a picture. Preparation and call are separate lambdas without common locals, so the id passes
// through here.
long long g_device = -1;
// Set where the name is known only at run time; empty means that the case's own p1 counts. init()
// clears it, since a name left over would replace the p1 of the next row.
std::string g_expect;

// Reads a setting and writes it back unchanged.
template <typename Record>
int RoundTrip(int number)
{
    Record record;
    Svc()->GetSysConfig(number, &record);
    return Svc()->SetSysConfig(number, &record);
}

// Pairs a number with the record type it is read into and written from. A number without a case
// here goes through as a string, so a new setting with a record of its own needs a line.
int RoundTripSetting(int number)
{
    switch (number) {
    case SYS_CFG_VIDEO: return RoundTrip<CVideoParam>(number);
    case SYS_CFG_AUDIO: return RoundTrip<CAudioParam>(number);
    case SYS_CFG_SNAPSHOT: return RoundTrip<CSnapshotParam>(number);
    case SYS_CFG_RECORD: return RoundTrip<CRecordParam>(number);
    case SYS_CFG_STARTUP: return RoundTrip<CStartupParam>(number);
    case SYS_CFG_COMM: return RoundTrip<CCommParam>(number);
    case SYS_CFG_LOG: return RoundTrip<CLogParam>(number);
    case SYS_CFG_ALARM: return RoundTrip<CAlarmParam>(number);
    case SYS_CFG_SERVICE: return RoundTrip<CServiceParam>(number);
    case SYS_CFG_EMAIL: return RoundTrip<CEmailParam>(number);
    default: return RoundTrip<std::string>(number);
    }
}

// Building the list calls no service; that happens when prepare and run are called. The rows run
// in this order on one site, each as admin and then as op-none, so a case must cope with what
// earlier ones left behind. The lambdas outlive this function and therefore capture its locals by
// value.
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    const auto add = [&](Case c) { cases.push_back(std::move(c)); };

    // Logins and logouts (the session's own rows; no second run as op-none).
    add({"SessionLogin", [] { return Svc()->SessionLogin("admin", kAdminPassword, 0); }, "admin", "", 0, false});
    add({"SessionLogout", [] { return Svc()->SessionLogout(); }, "admin", "", 0, false});
    add({"CleanupService@session", [] { return Svc()->CleanupService(); }, "admin", "", 0, false});
    // Failure is the wanted outcome: the call must answer SVC_ERR_AUTH_FAILED, and the entry must
    // carry 5092 as its second parameter.
    add({"SessionUnlock@failed", [] { return Svc()->SessionUnlock("Wrong#1"); }, "admin", "5092",
         int(SVC_ERR_AUTH_FAILED), false});
    add({"MyCloudLogin", [] { return Svc()->MyCloudLogin("demo@cloud", kDemoPassword); }, "demo@cloud", "", 0, false});
    // The cloud login comes first so that there is an account for the logout's entry to name.
    add({"MyCloudLogout", [] { return Svc()->MyCloudLogout(); }, "demo@cloud", "", 0, false,
         [] { Svc()->MyCloudLogin("demo@cloud", kDemoPassword); }});
    // For the rows whose name begins like this one, operationsWriteOneEntry also accepts the first
    // parameter as the entry's user, here the cloud account in place of admin.
    add({"SessionLoginCloud", [] { return Svc()->SessionLoginCloud(1, "demo@cloud", kDemoPassword); }, "demo@cloud",
         "", 0, false});
    add({"SessionLoginCloudDev",
         [] {
             CCloudDevBean dev;
             dev.strId = "CLD-SITE-01";
             return Svc()->SessionLoginCloudDev(dev);
         },
         "admin", "", 0, false, [] { Svc()->MyCloudLogin("demo@cloud", kDemoPassword); }});

    // Devices.
    add({"DevAddElement",
         [] {
             CDeviceBean dev;
             dev.strName = "Logged-Cam";
             dev.strAddress = "192.168.7.7";
             dev.nPort = 8000;
             return Svc()->DevAddElement(dev, -1);
         },
         "Logged-Cam", "192.168.7.7"});
    // Reads device 5 and writes it back as it was: the entry records the call and does not depend
    // on a changed value.
    add({"DevModifyElement",
         [] {
             CDeviceBean dev;
             Svc()->DevGetElement(5, dev);
             return Svc()->DevModifyElement(dev);
         },
         "IPC-Hall", "192.168.1.23"});
    // Deletes a device made for this run, so the site's own devices stay for the rows that follow.
    add({"DevDelElements",
         [] {
             std::list<long long> ids{g_device};
             return Svc()->DevDelElements(ids);
         },
         "Gone-Cam", "192.168.7.8", 0, true,
         [] {
             CDeviceBean dev;
             dev.strName = "Gone-Cam";
             dev.strAddress = "192.168.7.8";
             Svc()->DevAddElement(dev, -1);
             // Looked up by name after the add, for the call to find the id even when it runs in
             // op-none's session.
             g_device = DeviceId("Gone-Cam");
         }});
    add({"DevSyncTime", [] { return Svc()->DevSyncTime(1); }, kNvr, ""});
    add({"DevSetAlarmInputConfig",
         [] {
             std::list<tagAlarmInputParam> params;
             Svc()->DevGetAlarmInputConfig(1, params);
             // Without alarm inputs a default record is sent, so the call is made and logged in
             // either case.
             tagAlarmInputParam param = params.empty() ? tagAlarmInputParam() : params.front();
             return Svc()->DevSetAlarmInputConfig(1, param);
         },
         kNvr, kNvrAddress});
    // The entry names the channel first and then the address of the device it belongs to. The
    // three rows that follow work alike: read, write back, same two parameters.
    add({"DevSetEncodeInfo",
         [] {
             tagVideoStreamInfoList info;
             Svc()->DevGetEncodeInfo(kCh1, info);
             return Svc()->DevSetEncodeInfo(kCh1, info);
         },
         kCh1Name, kNvrAddress});
    add({"DevSetImageInfo",
         [] {
             CImageBean info;
             Svc()->DevGetImageInfo(kCh1, info);
             return Svc()->DevSetImageInfo(kCh1, info);
         },
         kCh1Name, kNvrAddress});
    add({"DevSetOsdContentInfo",
         [] {
             tagOsdContent content;
             Svc()->DevGetOsdContentInfo(kCh1, content);
             return Svc()->DevSetOsdContentInfo(kCh1, content);
         },
         kCh1Name, kNvrAddress});
    add({"DevSetOsdContentStyleInfo",
         [] {
             tagOsdContentStyle style;
             Svc()->DevGetOsdContentStyleInfo(kCh1, style);
             return Svc()->DevSetOsdContentStyleInfo(kCh1, style);
         },
         kCh1Name, kNvrAddress});
    // Cloud devices (device 7 is an own cloud device, 9 another).
    const auto cloudLogin = [] { Svc()->MyCloudLogin("demo@cloud", kDemoPassword); };
    add({"DevUpdateManageState@0",
         [] {
             std::list<DEV_ID> ids{7};
             return Svc()->DevUpdateManageState(ids, 0);
         },
         "Cloud-Cam", "", 0, true, cloudLogin});
    // Same call as in the row above with state 1. The preparation sets state 0 first, so the
    // change has something to undo whatever the earlier row left.
    add({"DevUpdateManageState@1",
         [] {
             std::list<DEV_ID> ids{7};
             return Svc()->DevUpdateManageState(ids, 1);
         },
         "Cloud-Cam", "", 0, true,
         [cloudLogin] {
             cloudLogin();
             std::list<DEV_ID> ids{7};
             Svc()->DevUpdateManageState(ids, 0);
         }});
    // The new name is the one the device has already, so the rows after it still find "Cloud-Cam".
    add({"MyCloudRenameDevice", [] { return Svc()->MyCloudRenameDevice(7, "Cloud-Cam", 0); }, "Cloud-Cam", ""});
    add({"MyCloudShareDevice",
         [] {
             CShareDevInfo share;
             share.deviceName = "Cloud-Cam";
             share.shareUser = "carol@cloud";
             share.rights = "Live View";
             // The end of the share in seconds since the epoch, 86400 seconds or one day from now.
             share.validUntil = int(QDateTime::currentSecsSinceEpoch()) + 86400;
             return Svc()->MyCloudShareDevice(7, share);
         },
         "Cloud-Cam", "carol@cloud", 0, true, cloudLogin});
    // Removes the share with dave@cloud that its preparation made. Using another user than the row
    // above keeps the share with carol@cloud out of it.
    add({"MyCloudUnShareDevice",
         [] {
             std::list<CShareDevInfo> shares;
             Svc()->MyCloudGetShareList(shares);
             CShareDevInfo share;
             // The share is searched for by its user, as the preparation keeps no id. Without a
             // match the default record is sent and the entry could not name the device.
             for (const CShareDevInfo& each : shares)
                 if (each.shareUser == "dave@cloud")
                     share = each;
             return Svc()->MyCloudUnShareDevice(share);
         },
         "Cloud-Cam", "dave@cloud", 0, true,
         [cloudLogin] {
             cloudLogin();
             CShareDevInfo share;
             share.deviceName = "Cloud-Cam";
             share.shareUser = "dave@cloud";
             share.rights = "Live View";
             share.validUntil = int(QDateTime::currentSecsSinceEpoch()) + 86400;
             Svc()->MyCloudShareDevice(7, share);
         }});
    // Overload that takes the device id. Which device it will be is not known when the table is
    // built, so p1 stays empty and the preparation sets g_expect.
    add({"MyCloudUnShareDevice@dev", [] { return Svc()->MyCloudUnShareDevice(g_device); }, "", "", 0, true,
         [cloudLogin] {
             cloudLogin();
             // A device another account shared, one per run.
             for (long long id : {34, 35, 36}) {
                 CDeviceBean dev;
                 // Takes the first of the three that can still be read. If admin's run has used up
                 // 34, for example, op-none's run goes on with 35.
                 if (Svc()->DevGetElement(id, dev) == 0) {
                     g_device = id;
                     g_expect = dev.strName;
                     return;
                 }
             }
         }});
    // Network keyboard numbers.
    add({"NetKBModifyCamera",
         [] {
             CNetKBCameraInfo entry;
             entry.nKeyNo = 7;
             // The LL suffix makes the shift 64 bits wide; shifting a plain int by 32 is
             // undefined. The result here is 4294967296 + 3 = 4294967299.
             entry.lCameraId = (1LL << 32) | 3;
             return Svc()->NetKBModifyCamera(entry);
         },
         "IPC-Gate", "7"});
    // The preparation puts the camera on the keyboard and then gives it number 11, so there is a
    // number to remove and a camera to name.
    add({"NetKBRemoveCamera", [] { return Svc()->NetKBRemoveCamera(11); }, "IPC-Hall", "11", 0, true,
         [] {
             // The low half holds the device: 5 is the IPC-Hall that DevModifyElement reads. The
             // whole key is 2 * 4294967296 + 5 = 8589934597.
             std::list<long long> keys{(2LL << 32) | 5};
             Svc()->NetKBSetCamera(keys);
             CNetKBCameraInfo entry;
             entry.nKeyNo = 11;
             entry.lCameraId = (2LL << 32) | 5;
             Svc()->NetKBModifyCamera(entry);
         }});
    add({"NetKBSetCamera",
         [] {
             std::list<long long> keys{(1LL << 32) | 6};
             return Svc()->NetKBSetCamera(keys);
         },
         "Dome-R", ""});
    // Puts wall 1 on the keyboard under number 9. Both the change to 5 and the removal of 9 start
    // from here, so the removal does not depend on the number the change left.
    const auto wallOnKeyboard = [] {
        std::list<long long> walls{1};
        Svc()->NetKBSetJQWall(walls);
        CNetKBJQWallInfo entry;
        entry.nKeyNo = 9;
        entry.lWallId = 1;
        Svc()->NetKBModifyJQWall(entry);
    };
    add({"NetKBModifyJQWall",
         [] {
             CNetKBJQWallInfo entry;
             entry.nKeyNo = 5;
             entry.lWallId = 1;
             return Svc()->NetKBModifyJQWall(entry);
         },
         "DC Wall", "5", 0, true, wallOnKeyboard});
    add({"NetKBRemoveJQWall", [] { return Svc()->NetKBRemoveJQWall(9); }, "DC Wall", "9", 0, true, wallOnKeyboard});
    add({"NetKBSetJQWall",
         [] {
             std::list<long long> walls{1};
             return Svc()->NetKBSetJQWall(walls);
         },
         "DC Wall", ""});
    // Camera groups.
    add({"GroupAddElement",
         [] {
             CGroupBean group;
             group.strName = "Logged group";
             return Svc()->GroupAddElement(group);
         },
         "Logged group", ""});
    add({"GroupModifyElement",
         [] {
             CGroupBean group;
             Svc()->GroupGetElement(3, group);
             return Svc()->GroupModifyElement(group);
         },
         "Empty", ""});
    // Removes a group made for this run; GroupAddElement leaves the new id in the record, from
    // where it goes to g_device.
    add({"GroupDelElement", [] { return Svc()->GroupDelElement(g_device); }, "Gone group", "", 0, true,
         [] {
             CGroupBean group;
             group.strName = "Gone group";
             Svc()->GroupAddElement(group);
             g_device = group.lId;
         }});
    // The entry names group 2 and not the camera that is put into it.
    add({"GroupSetCamera",
         [] {
             CDeviceBean camera;
             Svc()->DevGetElement(5, camera);
             return Svc()->GroupSetCamera(2, camera);
         },
         "Gate", ""});
    add({"GroupImportCamera",
         [] {
             CCameraInfo camera;
             camera.strId = "6";
             std::list<CCameraInfo> cameras{camera};
             return Svc()->GroupImportCamera(2, cameras);
         },
         "Gate", ""});

    // Schedules and templates.
    add({"CameraSetLocalRecordPlan",
         [] {
             CLocalRecordPlanBean plan;
             Svc()->CameraGetLocalRecordPlan(kCh2, plan);
             return Svc()->CameraSetLocalRecordPlan(kCh2, plan);
         },
         kCh2Name, kCh2Name});
    // The plan is read from channel 1.2 and copied to 1.1. Both parameters name the target, so a
    // mix-up of the two channels fails the row.
    add({"CopyRecplan",
         [] {
             CLocalRecordPlanBean plan;
             Svc()->CameraGetLocalRecordPlan(kCh2, plan);
             std::list<CHN_ID> targets{kCh1};
             return Svc()->CopyRecplan(targets, plan, 0);
         },
         kCh1Name, kCh1Name});
    add({"TempModifyElement",
         [] {
             CPlanTemplateBean temp;
             Svc()->TempGetElement(3, temp);
             return Svc()->TempModifyElement(temp);
         },
         "Weekend Daytime", ""});

    // Alarms.
    add({"AlarmCheck",
         [] {
             std::list<long long> ids{1};
             return Svc()->AlarmCheck(ids, "seen");
         },
         "", ""});
    add({"AlarmTriggerEmergency", [] { return Svc()->AlarmTriggerEmergency(kCh1); }, "", ""});
    // The link is read and written back, so the second parameter lists the cameras it already had,
    // joined by a comma and a blank.
    add({"AlarmSetLink",
         [] {
             CAlarmLinkActCfg cfg;
             Svc()->AlarmGetLink(kCh1, "", 501, "", cfg);
             return Svc()->AlarmSetLink(kCh1, "", 501, "", cfg);
         },
         kCh1Name, "IPC-Gate-CH01, NVR-A-CH02"});
    // The configuration sent is a default one; where the row above lists linked cameras, this
    // entry has a "-".
    add({"CopyAlarmCfg",
         [] {
             CAlarmLinkActCfg cfg;
             return Svc()->CopyAlarmCfg({kCh2}, 501, "", cfg);
         },
         kCh2Name, "-"});

    // Users.
    add({"UserAddElement", [] { return AddUser("logged-user"); }, "logged-user", "2"});
    // The record is read in admin's session and kept, so op-none sends the same complete record
    // and the entry can name op-play.
    add({"UserModifyElement", [] { return Svc()->UserModifyElement(g_account); }, "op-play", "2", 0, true,
         [] { g_account = Account("op-play"); }});
    // The account is added anew before each run, so op-none's attempt has a target although
    // admin's run deleted the earlier one.
    add({"UserDelElements",
         [] {
             std::list<long long> ids{g_account.lId};
             return Svc()->UserDelElements(ids);
         },
         "gone-user", "2", 0, true,
         [] {
             AddUser("gone-user");
             g_account = Account("gone-user");
         }});

    // Settings, by number.
    for (int number : {0, 1, 2, 3, 100, 101, 102, 200, 201, 202, 901}) {
        // The loop gives 11 numbers with two rows each, 22 cases in all. The number is captured by
        // value, as the loop variable no longer exists when the call runs.
        add({"SetSysConfig@" + std::to_string(number),
             [number] { return RoundTripSetting(number); },
             "", ""});
        add({"ResetSysConfig@" + std::to_string(number), [number] { return Svc()->ResetSysConfig(number); }, "", ""});
    }
    add({"ExportSysConfig",
         [] { return Svc()->ExportSysConfig((SimControl::DataRoot() + "/logged.zip").toUtf8().constData()); }, "",
         ""});
    // The preparation exports the file itself, so this row also works when it is run alone or when
    // the export row above failed.
    add({"ImportSysConfig",
         [] { return Svc()->ImportSysConfig((SimControl::DataRoot() + "/logged.zip").toUtf8().constData()); }, "",
         "", 0, true, [] { Svc()->ExportSysConfig((SimControl::DataRoot() + "/logged.zip").toUtf8().constData()); }});

    // Video in a pane.
    add({"AvPlayLive", [] { return Svc()->AvPlayLive(kCh1, g_pane->Handle(), 1); }, kCh1Name, "", 0, true,
         [] { Svc()->AvStopPlay(g_pane->Handle()); }});
    // AvStopPlay has two rows with the same call; what the preparation left playing in the pane
    // decides which entry is due.
    add({"AvStopPlay@live", [] { return Svc()->AvStopPlay(g_pane->Handle()); }, kCh1Name, "", 0, true, PlayLive});
    // The file name the call returns is not checked; the entry names the channel that plays.
    add({"AvSnapshot",
         [] {
             std::string file;
             return Svc()->AvSnapshot(g_pane->Handle(), true, file);
         },
         kCh1Name, "", 0, true, PlayLive});
    add({"AvStartRecord", [] { return Svc()->AvStartRecord(g_pane->Handle()); }, kCh1Name, "", 0, true, PlayLive});
    // Live first and recording second, so that the stop has a running recording to end.
    // AvStopManualRec below is built the same way.
    add({"AvStopRecord", [] { return Svc()->AvStopRecord(g_pane->Handle()); }, kCh1Name, "", 0, true,
         [] {
             PlayLive();
             Svc()->AvStartRecord(g_pane->Handle());
         }});
    add({"AvStartManualRec", [] { return Svc()->AvStartManualRec(g_pane->Handle()); }, kCh1Name, "", 0, true,
         PlayLive});
    add({"AvStopManualRec", [] { return Svc()->AvStopManualRec(g_pane->Handle()); }, kCh1Name, "", 0, true,
         [] {
             PlayLive();
             Svc()->AvStartManualRec(g_pane->Handle());
         }});
    // Midnight at the start of yesterday in local time, so the times taken from it lie in the
    // past.
    const N_TIME_T day = N_TIME_T(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)).toSecsSinceEpoch());
    // The entry gives the moment playback starts, not the start of the day: with day = 1000000 the
    // text ends in "/S1003600/E1086400". It has to agree with nPlayTime and nDayEnd of the call
    // below.
    const std::string span = std::string(kCh1Name) + "/S" + std::to_string(day + 3600) + "/E" + std::to_string(day + 86400);
    add({"AvRecordPlay",
         [day] {
             CVideoRecordParam p;
             p.lChnId = kCh1;
             p.nDayBegin = day;
             p.nDayEnd = day + 86400;
             p.nPlayTime = day + 3600;
             return Svc()->AvRecordPlay(g_pane->Handle(), p);
         },
         span, "", 0, true, [] { Svc()->AvStopPlay(g_pane->Handle()); }});
    // Playback is started in the preparation with the same range as in the row above, so the stop
    // ends a recording and not a live view.
    add({"AvStopPlay@playback", [] { return Svc()->AvStopPlay(g_pane->Handle()); }, kCh1Name, "", 0, true,
         [day] {
             CVideoRecordParam p;
             p.lChnId = kCh1;
             p.nDayBegin = day;
             p.nDayEnd = day + 86400;
             p.nPlayTime = day + 3600;
             Svc()->AvRecordPlay(g_pane->Handle(), p);
         }});
    // The file does not exist, so admin's call must answer SVC_ERR_NOT_FOUND. The failure is
    // logged all the same, with the file's name but without its folder.
    add({"AvFilePlay",
         [] { return Svc()->AvFilePlay(g_pane->Handle(), (SimControl::DataRoot() + "/none.ts").toUtf8().constData()); },
         "none.ts", "", SVC_ERR_NOT_FOUND, true, [] { Svc()->AvStopPlay(g_pane->Handle()); }});
    // Asks for one minute: from 3600 to 3660 seconds after the day's start.
    add({"AvRecordStartDownload",
         [day] { return Svc()->AvRecordStartDownload(kCh1, RECORD_SRC_CENTER, RECORD_TYPE_ALL, day + 3600, day + 3660, 0); },
         kCh1Name, ""});
    add({"AvStartIntercom", [] { return Svc()->AvStartIntercom(kCh1); }, kCh1Name, ""});
    add({"AvStopIntercom@active", [] { return Svc()->AvStopIntercom(); }, kCh1Name, "", 0, true,
         [] { Svc()->AvStartIntercom(kCh1); }});
    // Two channels make one entry with both names, joined by a comma and a blank.
    add({"AvStartBroadcast",
         [] {
             std::list<long long> chns{kCh1, kCh2};
             return Svc()->AvStartBroadcast(chns);
         },
         std::string(kCh1Name) + ", " + kCh2Name, ""});
    // The preparation starts the broadcast to one channel, so here the entry holds a single name.
    add({"AvStopBroadcast@active", [] { return Svc()->AvStopBroadcast(); }, kCh1Name, "", 0, true,
         [] {
             std::list<long long> chns{kCh1};
             Svc()->AvStartBroadcast(chns);
         }});

    // PTZ on channel 1.1.
    add({"PtzSetPreset",
         [] {
             CResourceBean preset(9, "Gate view");
             return Svc()->PtzSetPreset(kCh1, preset);
         },
         kCh1Name, "Gate view"});
    // Going to a preset and deleting one are logged with the number, while setting one above is
    // logged with its name.
    add({"PtzGotoPreset", [] { return Svc()->PtzGotoPreset(kCh1, 1); }, kCh1Name, "1"});
    // Makes preset 9 before each run, so it does not rely on the PtzSetPreset row.
    add({"PtzDelPreset", [] { return Svc()->PtzDelPreset(kCh1, 9); }, kCh1Name, "9", 0, true,
         [] {
             CResourceBean preset(9, "Gate view");
             Svc()->PtzSetPreset(kCh1, preset);
         }});
    add({"PtzSetGuard@on",
         [] {
             CWatchBean guard;
             guard.nEnable = 1;
             guard.nNumber = 1;
             guard.nIdle = 30;
             return Svc()->PtzSetGuard(kCh1, guard);
         },
         kCh1Name, "1"});
    // The same call as in the row above; nEnable alone decides which row applies. The first
    // parameter must be empty here, and the second is not checked.
    add({"PtzSetGuard@off",
         [] {
             CWatchBean guard;
             guard.nEnable = 0;
             guard.nNumber = 1;
             guard.nIdle = 30;
             return Svc()->PtzSetGuard(kCh1, guard);
         },
         "", ""});
    // Builds a route that stops twice at preset 1. The rows use different numbers, 6 to add, 1 to
    // change and 3 to delete, so none takes away the route of another.
    const auto route = [](int number, const char* name) {
        CCruiseBean r(number, name);
        CTrackBean track;
        track.nPreset = 1;
        r.lstTrack = {track, track};
        return r;
    };
    add({"PtzAddCruise",
         [route] {
             CCruiseBean r = route(6, "Round");
             return Svc()->PtzAddCruise(kCh1, r);
         },
         kCh1Name, "Round"});
    add({"PtzModifyCruise",
         [route] {
             CCruiseBean r = route(1, "First");
             return Svc()->PtzModifyCruise(kCh1, r);
         },
         kCh1Name, "First"});
    add({"PtzStartCruise", [] { return Svc()->PtzStartCruise(kCh1, 1); }, kCh1Name, "1"});
    add({"PtzStopCruise", [] { return Svc()->PtzStopCruise(kCh1, 1); }, kCh1Name, "1"});
    // Route 3 is made for this run. The entry carries its number and not the name "Round".
    add({"PtzDelCruise", [] { return Svc()->PtzDelCruise(kCh1, 3); }, kCh1Name, "3", 0, true,
         [route] {
             CCruiseBean r = route(3, "Round");
             Svc()->PtzAddCruise(kCh1, r);
         }});
    // The recorded patrol: recorded, run and deleted.
    const auto track = [](int (CServiceManager::*op)(CHN_ID, CTrackCruiseBean&)) {
        // Every call gets a default record of its own. One member pointer serves the five
        // operations, as they share a signature.
        CTrackCruiseBean t;
        return (Svc()->*op)(kCh2, t);
    };
    // Starts and stops a recording, which leaves a finished patrol for the rows that run, halt or
    // delete it.
    const auto recorded = [track] {
        track(&CServiceManager::PtzRecordCruiseTrackRec);
        track(&CServiceManager::PtzRecordCruiseTrackRecStop);
    };
    add({"PtzRecordCruiseTrackRec", [track] { return track(&CServiceManager::PtzRecordCruiseTrackRec); }, kCh2Name,
         "0"});
    add({"PtzRecordCruiseTrackRecStop", [track] { return track(&CServiceManager::PtzRecordCruiseTrackRecStop); },
         kCh2Name, "0", 0, true, [track] { track(&CServiceManager::PtzRecordCruiseTrackRec); }});
    add({"PtzRecordCruiseTrackStart", [track] { return track(&CServiceManager::PtzRecordCruiseTrackStart); },
         kCh2Name, "0", 0, true, recorded});
    // Recorded first and then started, so the stop meets a running patrol.
    add({"PtzRecordCruiseTrackStop", [track] { return track(&CServiceManager::PtzRecordCruiseTrackStop); },
         kCh2Name, "0", 0, true,
         [track, recorded] {
             recorded();
             track(&CServiceManager::PtzRecordCruiseTrackStart);
         }});
    add({"PtzRecordCruiseTrackDel", [track] { return track(&CServiceManager::PtzRecordCruiseTrackDel); }, kCh2Name,
         "0", 0, true, recorded});

    // Walls (wall 1 "DC Wall").
    add({"VideoWallEditWall",
         [] {
             CVideoWallInfo info;
             Svc()->VideoWallGetWall(1, info);
             return Svc()->VideoWallEditWall(info);
         },
         "DC Wall", ""});
    add({"VideoWallAddWall",
         [] {
             CVideoWallInfo info;
             info.strName = "Logged Wall";
             info.lDecDevId = 24;
             return Svc()->VideoWallAddWall(info);
         },
         "Logged Wall", ""});
    add({"VideoWallSetLayout", [] { return Svc()->VideoWallSetLayout(1, 1, 0); }, "DC Wall", ""});
    // The last argument makes the difference between this row and the next: 1 binds the channel to
    // the sub-window and 0 releases it. Both entries name the wall and not the channel.
    add({"VideoWallSubWndBindChn@bind", [] { return Svc()->VideoWallSubWndBindChn(1, 3, 2, kCh1, 0, 1); }, "DC Wall",
         ""});
    add({"VideoWallSubWndBindChn@unbind", [] { return Svc()->VideoWallSubWndBindChn(1, 3, 2, kCh1, 0, 0); },
         "DC Wall", ""});
    // Channel 1.1 live in a sub-window of the wall's window 3.
    const auto wallLive = [](int sub) {
        CVideoWallLiveParam param;
        param.lWallId = 1;
        param.nWndId = 3;
        param.nSubId = sub;
        param.lChnId = kCh1;
        return param;
    };
    // Plays in sub-window 2 and the row below in 3, so the second does not find its place taken.
    // Their entries name the channel, while the stop after them names the wall.
    add({"VideoWallRealPlay",
         [wallLive] {
             CVideoWallLiveParam param = wallLive(2);
             return Svc()->VideoWallRealPlay(param);
         },
         kCh1Name, ""});
    add({"VideoWallStartLive",
         [wallLive] {
             CVideoWallLiveParam param = wallLive(3);
             return Svc()->VideoWallStartLive(param);
         },
         kCh1Name, ""});
    add({"VideoWallStopPlay", [] { return Svc()->VideoWallStopPlay(1, 3, 0); }, "DC Wall", ""});
    add({"VideoWallAddScene",
         [] {
             CVideoWallSceneInfo info;
             info.lWallId = 1;
             info.strName = "Logged scene";
             return Svc()->VideoWallAddScene(1, info);
         },
         "DC Wall", ""});
    add({"VideoWallSaveScene", [] { return Svc()->VideoWallSaveScene(1, 1); }, "DC Wall", ""});
    add({"VideoWallEnableScene", [] { return Svc()->VideoWallEnableScene(1, 2); }, "DC Wall", ""});
    // Scene 1 is saved, 2 enabled and 3 deleted, so no row needs a scene that another removed. The
    // entry names the wall, so its text does not depend on the scene.
    add({"VideoWallDelScene",
         [] {
             std::list<CBatchTaskResult> scenes{CBatchTaskResult(3, 0)};
             return Svc()->VideoWallDelScene(1, scenes);
         },
         "DC Wall", ""});
    // Deletes a wall made for this run and leaves "DC Wall" to the other rows; VideoWallAddWall
    // writes the new id into the record.
    add({"VideoWallDelWall",
         [] {
             std::list<CBatchTaskResult> walls{CBatchTaskResult(g_device, 0)};
             return Svc()->VideoWallDelWall(walls);
         },
         "Gone Wall", "", 0, true,
         [] {
             CVideoWallInfo info;
             info.strName = "Gone Wall";
             info.lDecDevId = 24;
             Svc()->VideoWallAddWall(info);
             g_device = info.lWallId;
         }});

    // E-map (map 1 "Campus", zone 2 "Building A", spot 20 on channel 1.1).
    add({"EmapAddElement@map",
         [] {
             // No parent is set, which makes this a map. The site has one already and the call
             // must answer 2069; the refused attempt still gets its entry with that result.
             CEmapPointBean map;
             map.strName = "Second campus";
             map.nKind = 1;
             map.lLinkId = 1;
             return Svc()->EmapAddElement(map);
         },
         "Second campus", "", 2069});
    // With parent 1 and kind 1 the element is a zone, which links to a map or zone. The spot below
    // leaves the kind at its default and links to a channel.
    add({"EmapAddElement@zone",
         [] {
             CEmapPointBean zone;
             zone.lParentId = 1;
             zone.strName = "Logged zone";
             zone.nKind = 1;
             zone.lLinkId = 2;
             return Svc()->EmapAddElement(zone);
         },
         "Logged zone", ""});
    add({"EmapAddElement@spot",
         [] {
             CEmapPointBean spot;
             spot.lParentId = 1;
             spot.strName = "Logged spot";
             spot.lLinkId = kCh2;
             return Svc()->EmapAddElement(spot);
         },
         "Logged spot", ""});
    add({"EmapModifyElement@map",
         [] {
             CEmapBean map;
             Svc()->EmapGetElement(1, map);
             return Svc()->EmapModifyElement(map);
         },
         "Campus", ""});
    add({"EmapModifyElement@zone",
         [] {
             CEmapPointBean zone;
             Svc()->EmapGetElement(3, zone);
             return Svc()->EmapModifyElement(zone);
         },
         "Depot", ""});
    // The record is filled in by hand with the name and channel the spot already has, so the
    // EmapClearAlarm row after it still finds "NVR-A-CH01".
    add({"EmapModifyElement@spot",
         [] {
             CEmapPointBean spot;
             spot.lId = 20;
             spot.lParentId = 1;
             spot.strName = "NVR-A-CH01";
             spot.lLinkId = kCh1;
             return Svc()->EmapModifyElement(spot);
         },
         "NVR-A-CH01", ""});
    add({"EmapClearAlarm", [] { return Svc()->EmapClearAlarm(20); }, "NVR-A-CH01", ""});
    // Gives back a preparation that adds an element to map 1 and keeps its id. It copies its
    // arguments, as it runs long after this call; the name may stay a pointer because string
    // literals live for the whole program.
    const auto element = [](const char* name, int kind, long long link) {
        return [=] {
            CEmapPointBean e;
            e.lParentId = 1;
            e.strName = name;
            e.nKind = kind;
            e.lLinkId = link;
            Svc()->EmapAddElement(e);
            g_device = e.lId;
        };
    };
    add({"EmapDelHotPoints",
         [] {
             std::list<CBatchTaskResult> spots{CBatchTaskResult(g_device, 0)};
             return Svc()->EmapDelHotPoints(spots);
         },
         "Gone spot", "", 0, true, element("Gone spot", 0, kCh2)});
    add({"EmapDelHotZones",
         [] {
             std::list<CBatchTaskResult> zones{CBatchTaskResult(g_device, 0)};
             return Svc()->EmapDelHotZones(zones);
         },
         "Gone zone", "", 0, true, element("Gone zone", 1, 2)});
    // Picks a picture the site still has, so its name is known only when the preparation runs and
    // is handed over in g_expect.
    add({"PicDelElements",
         [] {
             std::list<CBatchTaskResult> pictures{CBatchTaskResult(g_device, 0)};
             return Svc()->PicDelElements(pictures);
         },
         "", "", 0, true,
         [] {
             // The last picture left, one per run.
             std::list<CEmapPic> pictures;
             Svc()->PicQueryElement(pictures);
             // back() must not be called on an empty list. With no picture left the id is -1 and
             // the expected name is empty.
             g_device = pictures.empty() ? -1 : pictures.back().lId;
             g_expect = pictures.empty() ? std::string() : pictures.back().strName;
         }});
    return cases;
}

// Text for a failed check. The last two values go in with one call, so a "%" and digit inside the
// first parameter are not taken for a place marker.
QString Describe(const CLogBean& log)
{
    return QStringLiteral("type %1 module %2 code %3 user %4 result %5 p1 [%6] p2 [%7]")
        .arg(log.nType)
        .arg(log.nModule)
        .arg(log.nTextCode)
        .arg(QString::fromStdString(log.strUser))
        .arg(log.nResult)
        .arg(QString::fromStdString(log.strP1), QString::fromStdString(log.strP2));
}

}  // namespace

class TstSimOplog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void everyRowHasACase();
    void operationsWriteOneEntry_data();
    void operationsWriteOneEntry();
    void failedLoginUnderTheNameTyped();
    void ruleRefusalLoggedForcedResultNot();
    void readsAndQueriesWriteNothing();
    void changeOfMissingChannelWritesNothing_data();
    void changeOfMissingChannelWritesNothing();

private:
    TestSite* m_site = nullptr;
    // Owned here, while g_pane lends the same pane to the lambdas of the table, which have no
    // access to the class.
    NativePane* m_pane = nullptr;
};

// One site for every case (logins checked once per password): cases that delete act on
// what their preparation made.
void TstSimOplog::initTestCase()
{
    RegisterVideoTypes();
    UseSmallMediaClips();
    // Holds for the whole process and not for this site alone, so cleanupTestCase switches it off
    // again.
    SimControl::SetPasswordCheckCacheForTest(true);
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_pane = new NativePane;
    g_pane = m_pane;
}

void TstSimOplog::cleanupTestCase()
{
    // The order matters: playing stops while the pane's handle is still valid, the pane goes next,
    // and the site it played from goes last.
    Svc()->AvStopPlay(m_pane->Handle());
    // Cleared before the delete, so the global never points to a pane that is gone.
    g_pane = nullptr;
    delete m_pane;
    m_pane = nullptr;
    delete m_site;
    m_site = nullptr;
    SimControl::SetPasswordCheckCacheForTest(false);
}

// Runs before every data row. Without the clear, a name from PicDelElements or
// MyCloudUnShareDevice@dev would be expected of the rows after it.
void TstSimOplog::init()
{
    g_expect.clear();
    SimControl::Freeze(false);
}

// The table of cases covers every log entry of the operations' table, and no more.
void TstSimOplog::everyRowHasACase()
{
    // The two sets are compared in both directions, so a row without a case and a case without a
    // row each fail with their name. A case listed twice fails at its insert.
    std::set<std::string> rows, cases;
    for (const SimLogRow& row : SimLogRows())
        rows.insert(row.operation);
    for (const Case& c : Cases())
        QVERIFY2(cases.insert(c.row).second, c.row.c_str());
    for (const std::string& row : rows)
        QVERIFY2(cases.count(row), ("no case for " + row).c_str());
    for (const std::string& c : cases)
        QVERIFY2(rows.count(c), ("no row for " + c).c_str());
    // Each row names an operation of the library's interface.
    QFile header(QStringLiteral(HALVERN_SOURCE_DIR "/service_api/svc_manager.h"));
    QVERIFY(header.open(QIODevice::ReadOnly));
    const QString declared = QString::fromUtf8(header.readAll());
    for (const std::string& row : rows) {
        // Cuts the part from "@" on, so "AvStopPlay@live" becomes "AvStopPlay". Without an "@"
        // find() gives npos and substr() keeps the whole name.
        const QString name = QString::fromStdString(row.substr(0, row.find('@')));
        // The word boundary in front and the bracket behind demand the full name: "StopPlay" would
        // not be found inside "AvStopPlay(".
        QVERIFY2(declared.contains(QRegularExpression(QStringLiteral("\\b%1\\(").arg(name))), row.c_str());
    }
}

// The columns hold the row's key and the account, and the test looks the case up again by that
// key. A case that may be refused gives two rows, such as "DevSyncTime admin" and "DevSyncTime
// op-none".
void TstSimOplog::operationsWriteOneEntry_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("account");
    for (const Case& c : Cases()) {
        QTest::newRow((c.row + " admin").c_str()) << QString::fromStdString(c.row) << QStringLiteral("admin");
        if (c.refusable)
            QTest::newRow((c.row + " op-none").c_str()) << QString::fromStdString(c.row) << QStringLiteral("op-none");
    }
}

// Each logged operation writes exactly one entry: the row's type, module and text code,
// the caller, the call's result and the parameters the text expects; the log page's
// sentence for it leaves no placeholder.
void TstSimOplog::operationsWriteOneEntry()
{
    QFETCH(QString, row);
    QFETCH(QString, account);
    Case c;
    // No early exit is needed, as everyRowHasACase makes sure that a key occurs once.
    for (const Case& each : Cases())
        if (each.row == row.toStdString())
            c = each;
    const SimLogRow* table = SimLogRowOf(c.row);
    QVERIFY(table);
    const bool asAdmin = account == QLatin1String("admin");

    // As admin the entry is the newest; op-none takes over admin's session with what it
    // runs (a login would end it), and admin's login back comes after the entry (a logout
    // too is followed by admin's login).
    QCOMPARE(m_site->Login(), 0);
    if (c.prepare)
        c.prepare();
    // Counted after the preparation and in admin's session, whose scope takes in all users.
    // Counting later as op-none would see a smaller log.
    const unsigned int before = Total();
    if (!asAdmin)
        QVERIFY(SimControl::OpenSession(kSiteAddress, kSitePort, account.toStdString()));
    const int rc = c.run();
    // The expected code is admin's. For op-none no fixed answer is set; further down the entry has
    // to carry whatever the call returned.
    if (asAdmin)
        QCOMPARE(rc, c.result);
    // True when admin's session is no longer there after the call, because op-none took it over or
    // the call itself ended it. The login back is then the newest entry and must be allowed for.
    const bool relogged = !asAdmin || c.row == "SessionLogout" || c.row == "CleanupService@session";
    if (relogged)
        QCOMPARE(m_site->Login(), 0);
    unsigned int total = 0;
    const std::list<CLogBean> logs = Newest(&total);
    auto it = logs.begin();
    // The login back ends the panes admin left playing in the session: logged as their stops.
    unsigned int ended = 0;
    // Steps over the login back and then over stops, codes 44 and 46, of another user than the one
    // tested. If admin's pane was still live, op-none's entry is the third from the top and ended
    // is 1. After admin's own logout the user matches at once and ended stays 0.
    for (it = relogged ? std::next(it) : it; relogged && it != logs.end() && it->strUser != account.toStdString()
         && (it->nTextCode == 44 || it->nTextCode == 46); ++it)
        ++ended;
    // An admin call that keeps the session adds 1. An op-none call adds 2 with the login back, and
    // 3 if that login also ended one pane.
    QCOMPARE(total, before + 1u + (relogged ? 1u : 0u) + ended);
    QVERIFY(it != logs.end());
    const CLogBean& log = *it;
    const QString what = Describe(log);
    // Type, module and code come from the library's own table, so this checks that the right row
    // was written; the user, result and parameters are checked against the case.
    QVERIFY2(log.nType == table->type, qPrintable(what));
    QVERIFY2(log.nModule == table->module, qPrintable(what));
    QVERIFY2(log.nTextCode == table->code, qPrintable(what));
    QVERIFY2(log.strUser == account.toStdString() || (c.row.rfind("SessionLoginCloud", 0) == 0 && log.strUser == c.p1),
             qPrintable(what));
    // A live view op-none may not watch answers 0 and is refused by an event: the entry
    // records the refusal.
    QVERIFY2(log.nResult == (!asAdmin && c.row == "AvPlayLive" ? kNoRight : rc), qPrintable(what));
    // A name found by the preparation goes before the one written in the table.
    QVERIFY2(log.strP1 == (g_expect.empty() ? c.p1 : g_expect), qPrintable(what));
    if (!c.p2.empty())
        QVERIFY2(log.strP2 == c.p2, qPrintable(what));
    // The page's sentence is built from the real entry. A marker from %1 to %9 left in it would
    // mean that the text expects a parameter the entry does not supply.
    const QString text = LogModel::EntryText(log);
    QVERIFY2(!text.isEmpty() && !text.contains(QRegularExpression(QStringLiteral("%[1-9]"))), qPrintable(text));
    QVERIFY2(QDateTime::fromString(QString::fromStdString(log.strTime), QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid(),
             log.strTime.c_str());
}

// A refused login is logged under the name typed, with its code; nothing without a name.
void TstSimOplog::failedLoginUnderTheNameTyped()
{
    // Ends what initTestCase switched on; nothing turns it on again, so the functions after this
    // one run without it too.
    SimControl::SetPasswordCheckCacheForTest(false);
    QCOMPARE(Svc()->SessionLogin("op-live", "wrong", 0), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(m_site->Login(), 0);
    unsigned int total = 0;
    const std::list<CLogBean> logs = Newest(&total);
    QVERIFY(logs.size() >= 2);
    // The second newest: admin's login, needed to read the log, comes after the failed attempt.
    const CLogBean& failed = *std::next(logs.begin());
    QCOMPARE(failed.nType, 0);
    QCOMPARE(failed.nModule, 7);
    QCOMPARE(failed.nTextCode, 1);
    QCOMPARE(failed.strUser, std::string("op-live"));
    QCOMPARE(failed.nResult, int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(failed.strP1, std::string("op-live"));
    // The second parameter repeats the result as text, and the sentence below shows it in brackets
    // after the cause.
    QCOMPARE(failed.strP2, std::to_string(SVC_ERR_AUTH_FAILED));
    QCOMPARE(LogModel::EntryText(failed),
             QStringLiteral("User op-live login, result: failed, cause: incorrect password (%1)").arg(SVC_ERR_AUTH_FAILED));
    // op-live finds the attempt in its own log.
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    // This query runs in op-live's session, so the attempt must carry that name to be within its
    // scope.
    const std::list<CLogBean> own = Newest(&total);
    QVERIFY(std::any_of(own.begin(), own.end(), [](const CLogBean& l) { return l.nTextCode == 1; }));
}

// A refusal of the rights rule writes its entry with its code and the subject named; a
// result the test control forces writes none.
void TstSimOplog::ruleRefusalLoggedForcedResultNot()
{
    QCOMPARE(m_site->Login(), 0);
    CDeviceBean dev;
    // Read as admin, so that op-live later sends a complete record and the entry can name the
    // device and its address.
    QCOMPARE(Svc()->DevGetElement(1, dev), 0);
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    // Both counts are taken in op-live's session. A count by admin covers more users and could not
    // be compared with it.
    const unsigned int before = Total();
    QCOMPARE(Svc()->DevModifyElement(dev), kNoRight);
    unsigned int total = 0;
    const std::list<CLogBean> logs = Newest(&total);
    QCOMPARE(total, before + 1);
    const CLogBean& refused = logs.front();
    QCOMPARE(refused.strUser, std::string("op-live"));
    QCOMPARE(refused.nTextCode, 4);
    QCOMPARE(refused.nResult, kNoRight);
    QCOMPARE(refused.strP1, std::string(kNvr));
    QCOMPARE(refused.strP2, std::string(kNvrAddress));

    QCOMPARE(m_site->Login(), 0);
    // Counted anew after the login, as this session sees the whole log and its own login has just
    // been added.
    const unsigned int asAdmin = Total();
    SimControl::ForceResult("DevModifyElement", 2030, 1);
    QCOMPARE(Svc()->DevModifyElement(dev), 2030);
    // The forced 2030 reaches the caller, but the number of entries has not moved, unlike after
    // the refusal above.
    QCOMPARE(Total(), asAdmin);
}

// Reads, queries and the log's own fetches write nothing.
void TstSimOplog::readsAndQueriesWriteNothing()
{
    QCOMPARE(m_site->Login(), 0);
    // Taken after the login, whose entry is therefore already included.
    const unsigned int before = Total();
    std::list<CLogBean> logs;
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 0);
    std::list<CUserBean> users;
    Svc()->UserQueryElement(users);
    CDeviceBean dev;
    Svc()->DevGetElement(1, dev);
    CLocalRecordPlanBean plan;
    Svc()->CameraGetLocalRecordPlan(kCh2, plan);
    CEmailParam mail;
    Svc()->GetSysConfig(SYS_CFG_EMAIL, &mail);
    std::list<CResourceBean> presets;
    Svc()->PtzGetPresetList(kCh1, presets);
    unsigned int count = 0;
    QCOMPARE(Svc()->LogQueryElement("fl_log_type= 2 ", &count), 0);
    // Total() is itself a query, so an entry written by queries would show here even if the reads
    // above wrote none.
    QCOMPARE(Total(), before);
}

void TstSimOplog::changeOfMissingChannelWritesNothing_data()
{
    QTest::addColumn<QString>("operation");
    // The texts must match those compared in the test; a name added here without a branch there
    // would run DevSetOsdContentStyleInfo.
    for (const char* name : {"DevSetImageInfo", "DevSetEncodeInfo", "DevSetOsdContentInfo", "DevSetOsdContentStyleInfo"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A configuration change of a channel whose device is gone (deleted, as by another program,
// while its dialog stayed open) answers "not found" and logs no change of a nameless device.
void TstSimOplog::changeOfMissingChannelWritesNothing()
{
    QFETCH(QString, operation);
    QCOMPARE(m_site->Login(), 0);
    CDeviceBean dev;
    dev.strName = "Config-Gone";
    dev.strAddress = "192.168.7.9";
    dev.nPort = 80;
    QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
    // The add has put the new id into the record; this is channel 1 of that device.
    const CHN_ID chn = MakeChnId(dev.lId, 1);
    CImageBean image;
    // The settings are read while the device still exists, so the records sent later are complete
    // and the missing device is the one thing wrong with the call.
    QCOMPARE(Svc()->DevGetImageInfo(chn, image), 0);
    tagVideoStreamInfoList streams;
    Svc()->DevGetEncodeInfo(chn, streams);
    tagOsdContent content;
    Svc()->DevGetOsdContentInfo(chn, content);
    tagOsdContentStyle style;
    Svc()->DevGetOsdContentStyleInfo(chn, style);
    std::list<long long> gone{dev.lId};
    QCOMPARE(Svc()->DevDelElements(gone), 0);
    // Counted after the add and the delete, since both write entries of their own.
    const unsigned int before = Total();
    int rc = -1;
    if (operation == QLatin1String("DevSetImageInfo"))
        rc = Svc()->DevSetImageInfo(chn, image);
    else if (operation == QLatin1String("DevSetEncodeInfo"))
        rc = Svc()->DevSetEncodeInfo(chn, streams);
    else if (operation == QLatin1String("DevSetOsdContentInfo"))
        rc = Svc()->DevSetOsdContentInfo(chn, content);
    else
        rc = Svc()->DevSetOsdContentStyleInfo(chn, style);
    // Both checks are needed: the code shows that the caller learns of the missing device, and the
    // count that no entry without a device name was written.
    QCOMPARE(rc, int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Total(), before);
}

HALVERN_TEST_MAIN(TstSimOplog)
#include "tst_sim_oplog.moc"
} // namespace tst_sim_oplog
