#pragma once
// Test control of the simulated site. Tests include this header; the client never does.

#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <list>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "svc_access.h"
#include "svc_alarm.h"
#include "svc_devcfg.h"
#include "svc_devices.h"
#include "svc_discovery.h"
#include "svc_face.h"
#include "svc_observer.h"
#include "svc_player.h"
#include "svc_ptz.h"
#include "svc_session.h"
#include "svc_settings.h"
#include "svc_wall.h"

class SimControl
{
public:
    struct Call {
        std::string name;
        std::string args;
        void* thread = nullptr;  // QThread::currentThreadId() of the caller
        int result = 0;
        long long time = 0;      // ms since the epoch, when the call began
    };

    // Store, log, key and data folders under path; takes effect at once.
    static void SetDataRoot(const QString& path);
    static QString DataRoot();
    // Empties the store and loads the demo site again; logs out; clears forced results,
    // rights changes, the call log, the recent log lines and the clock. A demo site made
    // at most 30 seconds ago and untouched since (its store and files) is kept as it is.
    static bool ResetSite();
    // SetDataRoot(path) then ResetSite(). An empty folder gets a copy of the demo site
    // this process seeded last when that is at most 30 seconds old (its alarms, logs and
    // records are timed back from then); a site seeded in an empty folder is kept for that.
    static bool StartFresh(const QString& path);
    // Forgets the kept demo site: the next fresh site is seeded.
    static void ForgetSeededSite();

    // Events on the notifier thread; the payload lives until every Update returned.
    static void RaiseEvent(int group, int type, long long w1 = 0, long long w2 = 0, long long w3 = 0);
    // Stores the alarm first (under its own id when above 0, else the next free id; an
    // empty time becomes now), then tells the alarm observers the stored record.
    static void RaiseAlarm(const CAlarmBean& alarm);
    // Stores many alarms in one transaction, as RaiseAlarm does, without telling anyone;
    // false when nothing was stored.
    static bool StoreAlarms(const std::list<CAlarmBean>& alarms);
    // Stores one operation-log entry, newest when its time is the latest; tells no one.
    static bool AddLogEntry(const CLogBean& log, const QString& deviceName = QString());
    // Empties the operation log and raises 26/32 (ResetSite brings the demo's back).
    static void ClearOperationLog();
    // Empties the alarm store (ResetSite brings the demo's alarms back).
    static void ClearAlarms();
    // Stores one entry/exit record; tells no one. ClearAcsLogs empties them (ResetSite
    // brings the demo's back).
    static bool AddAcsLog(const CAcsLog& log);
    static void ClearAcsLogs();
    // The stored alarm of that id; false when there is none.
    static bool StoredAlarm(long long id, CAlarmBean& alarm);
    // The snapshot URLs listed from now on for the alarm of that source, time (seconds)
    // and type; none: the alarm has no picture (2057).
    static void SetAlarmSnapshots(long long source, int time, int type, const std::list<std::string>& urls);
    static void RaiseAlarmSound(int on);
    // Waits until every raised notification has been delivered.
    static bool FlushEvents(int timeoutMs = 5000);
    // The devices answering discovery probes from now on, each to every probe (stored).
    static void SetDiscoveryNetwork(const std::list<CDiscoveryBean>& devices);
    static int AttachedCount(int group);
    // Detaches (of any observer kind) waiting for a running notification of their observer.
    static int DetachesWaiting();

    // The next times calls of an operation return code and do nothing (times -1: every call);
    // code 0 makes them succeed without doing anything.
    // ForceResult("SetSysConfig@<number>", code) fails the writes of one settings number only.
    static void ForceResult(const std::string& operation, int code, int times = -1);
    // Forgets forced results and failing items.
    static void ClearForced();
    // Later calls of a batch operation (FaceDelete, BatchDeleteACSPerson and the like) give
    // the items with these ids the code and leave them unchanged, the other items run; for
    // fetches by position (FaceAlarmGetElement, FindACSLogs) the ids are start positions, and
    // a call there answers the code and fills nothing. Calls add to the ids; ClearForced and
    // ResetSite forget them.
    static void FailItems(const std::string& operation, const std::list<long long>& ids, int code);
    // Every later call of the operation sleeps ms in the caller's thread before it runs
    // (0: no delay). Setting it again, or ResetSite, which clears every latency, ends the
    // sleeps under way.
    static void SetLatency(const std::string& operation, int ms);

    // Rights and capabilities of the session. A change of a logged-in session's rights
    // raises 9/58.
    static void Grant(int right, bool granted);
    // Opens a session for an account of the site without a login call (nothing in the
    // call log or the operation log); false when there is no such account.
    static bool OpenSession(const std::string& address, int port, const std::string& user);
    static void SetUiCapability(int capability, bool granted);

    // The call log is kept only while switched on (off by default; TestSite turns it on),
    // as a ring of the latest calls.
    static void SetCallLogging(bool on);
    static constexpr size_t kCallLogCapacity = 20000;
    static std::vector<Call> Calls();
    static std::vector<Call> CallsOf(const std::string& operation);
    static void ClearCalls();

    static void SetNow(int secs);
    static void Advance(int secs);
    static void Freeze(bool frozen);

    // Recent SysLog lines as "L<level> <text>", oldest first.
    static QStringList LogLines();
    static void ClearLog();
    // The log file is rotated past maxBytes, keeping keep old files.
    static void SetLogRotation(long long maxBytes, int keep);
    static QString StorePath();
    // How long one statement waits for a store another program holds locked (1000 ms
    // at first; kept across ResetSite).
    static void SetStoreBusyTimeoutForTest(int ms);
    // Runs action once, on the thread that gets there, when a write of this process next
    // reaches the moment: "drawn" (before it waits for its turn at the write
    // queue), "armed" (the timer of that wait set, before the wait blocks), "counters"
    // (its turn came), "lock" (with its turn, before it asks SQLite for the lock),
    // "schema" (before a schema step), "seed" (an empty store seen, before seeding it),
    // "key" (the install's key found missing, before the new one is put in place).
    // False for another name.
    static bool AtStoreMomentForTest(const QString& moment, const std::function<void()>& action);
    // The steps this process's waits for SQLite's lock took, and the waits that ran out.
    static long long StoreWaitSteps();
    static long long StoreWaitsRunOut();
    // How many entries the site's event journal keeps at most, pruned by this program
    // as it writes (0: the default, 5000; the last hour is kept in any case).
    static void SetJournalEntries(int entries);
    // With on, a password already checked against the same hash in this process is not
    // hashed again (tests log in often; the hash is slow by design). Off at first; tests
    // that time logins keep it off.
    static void SetPasswordCheckCacheForTest(bool on);
    // The most slow password hashes that ran at once since the last call with reset.
    static int PasswordChecksAtOnce(bool reset = false);

    // ResetSite, then the site of a fixture file shaped like the demo site's (only the
    // organisations, devices, channels and logical groups a case needs); without "users"
    // the demo accounts stay.
    static bool LoadSite(const QString& fixtureFile);
    // A status change with its events: 0/0 (w1 the device or channel, w2 the status), then 0/35.
    static bool SetDeviceStatus(long long device, int status);
    static bool SetChannelStatus(long long channel, int status);
    // The stream count of a video channel (DevGetMaxStreamNum reads a device's first).
    static bool SetChannelStreams(long long channel, int streams);
    // A network keyboard device update of that kind (w3), as device changes raise it.
    static void RaiseKeyboardUpdate(long long kind);
    // How long a device restarted by DevRebootSystem stays offline (2000 ms at first,
    // again after ResetSite); a device's clock offset in seconds (0 after DevSyncTime).
    static void RebootDelay(int ms);
    static int ClockOffset(long long device);
    // A recorder added to an organisation with its video channels ("<name>-CH<nn>",
    // online), renamed, or deleted with its channels; each with its events 0/34 (w1 the
    // device, w2 0 added, 2 modified, 1 deleted) and 0/35. AddDevice gives the new id, -1
    // on failure.
    static long long AddDevice(long long org, const QString& name, int videoChannels);
    static bool RenameDevice(long long device, const QString& name);
    static bool RemoveDevice(long long device);
    // Replaces the organisations, devices and channels with a generated site of online and
    // offline video channels (by default 20 x 10 x 50 = 10,000) and no logical roots.
    static bool GenerateSite(int orgs = 20, int devicesPerOrg = 10, int channelsPerDevice = 50);
    // Customised information (settings 900) as the site reports it from now on.
    static void SetCustomisedInfo(const CCustomizedInfo& info);
    // First value GetDevVersion reports (0 in the demo site, again after ResetSite).
    static void SetDevVersionFlag(int flag);

    // Main-window events. Voice texts of an alarm linkage (5/43): the alarm and its
    // UTF-8 templates; both live until every Update returned.
    static void RaiseVoiceTexts(const CAlarmBean& alarm, const std::list<std::string>& templates);
    // A failed alarm linkage of a device: type 13 (alarm preset) or 14 (alarm output), group 3.
    static void RaiseLinkageFailure(int type, long long device, int code);
    // A general failure to report (22/91, the code in w2).
    static void RaiseFailure(int code);
    // Event 22/87 with a list of records (w1 points to a std::list<long long>).
    static void RaiseRecordList(const std::list<long long>& records);
    // The logged-in user's live-view history; false when nobody is logged in.
    static bool SetHistory(const std::list<long long>& ids);
    // Alarm paths: an alarm trap of a device (event 6/9, w1 a CAlarmTrapBean* kept alive
    // until every Update returned); the letters SendMail wrote, oldest first; each
    // SendMail waits ms first (0 by default, kept across ResetSite).
    static void RaiseAlarmTrap(long long device, int type, int level, const std::string& time);
    static std::vector<CEmailLetter> Outbox();
    // An alarm with linked live view (event 4/42: w1 a CAlarmBean*, w2 a
    // std::list<CLinkLiveBean>*, both alive until every Update returned).
    static void RaiseLinkLive(const CAlarmBean& alarm, const std::list<CLinkLiveBean>& links);
    static void SetMailDelay(int ms);
    // New favourites folders, walls, scenes, LEDs and alarm-to-wall tasks get ids from
    // 2^31 up (off again after ResetSite).
    static void SetBigIds(bool on);
    // The recorded patrol of a PTZ channel listed as route 16 instead of route 0 (the
    // numbering the guard dialog reads), or back; false when the channel has none.
    static bool ListRecordedPatrolAs16(long long channel, bool on);
    // The guard position a PTZ channel keeps (off, preset 1, 60 s until written).
    static CWatchBean GuardOf(long long channel);

    // Media: a channel plays an address (file, rtsp://, http://) instead of its
    // synthetic camera (empty: the camera again); the picture size of a stream
    // (0 main, 1 sub, 2 third), which wins over the channels' encodings (0 by 0: the
    // encodings again), and the length in seconds of synthetic clips.
    static void SetChannelMedia(long long channel, const QString& address);
    static void SetMediaStreamSize(int stream, int width, int height);
    static void SetMediaClipSeconds(int seconds);
    // The file names of the synthetic clips the started site makes in its media folder.
    static QStringList SiteClipNames();
    // Pictures painted in a window since its play started (0 when it plays nothing).
    static long long RenderedFrames(void* window);
    // Counts the pictures the window's current player decoded and those painted, also
    // after it stopped (its count then stays unless something still plays); 0 for a window
    // that plays nothing now.
    static std::function<long long()> FrameCounter(void* window);
    // Frames AvGetVideoData hands out for a window before the engine's own, oldest first
    // (taken as they are: sizes and planes are not checked).
    static void QueueVideoData(void* window, const CVideoData& frame);

    // A device's refresh state (DevGetElement's nRefreshState) with event 0/35.
    static bool SetDeviceRefreshing(long long device, bool refreshing);
    // How long a refresh that DevRefreshElements starts runs before it ends by itself
    // (2000 ms at first, again after ResetSite).
    static void SetRefreshDelay(int ms);
    // Downloads report every ms with progress grown by percent (200 ms and 10 % at
    // first, again after ResetSite, which also ends the running ones).
    static void SetDownloadStep(int ms, int percent);
    // Ends the running downloads (they report nothing more) and waits for a file being written.
    static void EndDownloads();
    // Holds the download clock once it has taken a task to write its file, before writing
    // it, until released (false); EndDownloads and ResetSite release it.
    static void HoldDownloadWrites(bool hold);
    // The task whose file the clock is about to write or writes, 0 none.
    static unsigned DownloadBeingWritten();
    // Task reports of group 15, type 69 on the notifier thread, each payload a copy that
    // lives until every Update returned: a download task (sub-kind 1, w1 its task id), a
    // recording-schedule batch started over ids (sub-kind 2, w1 the batch task id) and
    // one result of it (sub-kind 3).
    static void RaiseDownloadReport(const CDownloadTaskBean& task);
    static void RaiseBatchStart(int taskId, const std::list<long long>& ids);
    static void RaiseBatchResult(int taskId, long long id, int result);
    // The recording flag AvIsRecording reports for a device or camera code, and the disk
    // record DevGetDiskStatus returns for a device (both stored); false for an unknown one.
    static bool SetRecording(const std::string& code, bool recording);
    static bool SetDiskStatus(long long device, const CDiskListInfo& disks);
    // Recordings. Segments of one channel and source: those meeting [from, to] are
    // replaced by segments (times in seconds, type a tagRecordType).
    struct Segment {
        int begin;
        int end;
        int type;
    };
    static bool SetRecordings(long long channel, int source, int from, int to, const std::vector<Segment>& segments);
    // The next count calls of the operation wait inside it until all count have come in
    // (at most timeoutMs); LatchMet tells whether they all met. One latch at a time.
    // ForceResult("AvSearchRecord@<source>", code) fails the searches of one source only.
    static void SetLatch(const std::string& operation, int count, int timeoutMs);
    static bool LatchMet();
    // The cells last pushed to a window with AvSetSmartPaneStatus (empty: none).
    static std::vector<int> SmartCells(void* window);

    // The statistics a window reports from now on, whether it plays or not (bit rate in
    // bit/s, frames per second, loss in hundredths of a percent); a width above 0 pins
    // the picture size too. Forced results still win. ResetSite forgets every pin.
    static void PinStatistics(void* window, int bitRate, int frameRate, int loss, int width = 0, int height = 0);
    static void UnpinStatistics(void* window);
    // Voice notifications sent since the site was fresh (every voice change).
    static long long VoiceNotifications();
    // Login events of groups 8 or 23: a forced logout (51) and a lost push subscription
    // (90), the reason in w1. The type GetNatType reports from now on (any value, 4 at
    // first, kept across ResetSite).
    static void RaiseForcedLogout(int group, int reason);
    static void RaisePushLost(int group, int reason);
    static void SetNatType(int type);
    // How many cloud devices may be under local management (64 at first) until ResetSite.
    static void SetCloudManageLimit(int limit);
    // The windows and layout a screen number registered last (empty and -1: none).
    static std::vector<void*> ScreenWnds(int screen);
    static int ScreenLayout(int screen);

    // Pane actions. The processor load QueryCpuUtilization reports (-1: the machine's);
    // area zoom of a window; the VCA overlay state of a window; how long a voice start
    // or close request stays pending (300 ms at first); a broadcast to the channels
    // (as AvStartBroadcast does; empty: none); the talk channel a video channel's record carries (-1: none); a
    // channel's image settings. ResetSite forgets them all.
    static void SetCpu(int percent);
    // Alarm outputs switched since the site was fresh: output id, state (0 triggered, 1 cleared).
    static std::map<long long, int> SwitchedAlarmOutputs();
    static void SetAreaZoom(void* window, bool on);
    static bool IvaState(void* window);
    static void SetVoicePendingMs(int ms);
    static void StartBroadcast(const std::list<long long>& channels);
    // The talk window field of the voice state (0 at first: a talk that leaving the
    // audio page ends); a change notifies the voice observers.
    static void SetTalkWindow(long long window);
    static void SetTalkChannel(long long channel, long long talk);
    static CImageEnhanceInfo ImageSettings(long long channel);
    // People flow: how far a search's progress grows per poll (40 at first; ResetSite
    // restores it and forgets the searches).
    static void SetTrafficStep(int percent);

    // What a pane last told the library about a window's picture: the play area, the
    // strips its controls cover, digital zoom (mode and zoom switch), 3D positioning,
    // the zoomed area and the last display refresh. All unset for an unknown window;
    // ResetSite forgets them and every window's render mode.
    struct PaneView {
        bool hasArea = false;
        QRect playArea;
        bool hasPanel = false;
        float bottomStrip = 0;
        float overlayHeight = 0;
        float overlayWidth = 0;
        int digitalStatus = 0;
        int digitalZoom = 0;
        // 3D positioning as the window's play status reports it: on while both its
        // optics status (AvGetOpticsStatus, flipped by AvSetOpticsStatus) and its 3D
        // input (AvSet3DPosition) are on.
        int threeD = 0;
        int optics = 0;
        int threeDInput = 0;
        QRectF zoomArea;
        QRectF zoomPane;
        int refreshWidth = 0;
        int refreshHeight = 0;
    };
    static PaneView ViewOf(void* window);

    // PTZ heads: where a channel's head points (pan 0 to 360 degrees, tilt -15 to 90,
    // zoom 1 to 30, focus 0 to 100), whether it moves, its switches (bits: 1 wiper,
    // 2 light, 4 heater, 8 infrared, 16 snow removal), its speed, the running route
    // (-1 none) and whether a patrol is being recorded.
    struct PtzHead {
        double pan = 0;
        double tilt = 0;
        double zoom = 1;
        double focus = 50;
        bool moving = false;
        int aux = 0;
        int speed = 5;
        int running = -1;
        bool recording = false;
    };
    static PtzHead PtzHeadOf(long long channel);
    // The PTZ speed the channel's record carries from now on (not checked).
    static void SetPtzSpeed(long long channel, int speed);
    // Seconds a started patrol runs before it ends by itself (20; again after ResetSite).
    static void SetPatrolDuration(int seconds);
    // Replaces the routes of a PTZ channel (number 0: the recorded patrol).
    static void SetPtzRoutes(long long channel, const std::list<CCruiseBean>& routes);
    // Video walls. The rights word (uRights) one channel reports from now on, or that
    // of a device's channel-0 record; -1: back to the stored rights. ResetSite forgets all.
    static void SetChannelRights(long long channel, int rights);
    // Writes a channel's stored image record directly (values outside their ranges kept).
    static bool SetChannelConfig(long long channel, const CImageBean& info);
    // Writes a channel's stored encoding capability or stream list as given (the other
    // record stays as stored, or the channel's demo record).
    static bool SetChannelConfig(long long channel, const tagVideoCapabilityInfo& info);
    static bool SetChannelConfig(long long channel, const tagVideoStreamInfoList& info);
    // Whether the library holds a display-areas address for the window (AvSetOSDAreaRect).
    static bool HasOsdAreas(void* window);
    // Writes a channel's stored OSD capability, content or style directly (any values).
    static bool SetChannelConfig(long long channel, const tagOsdCapabilities& caps);
    static bool SetChannelConfig(long long channel, const tagOsdContent& content);
    static bool SetChannelConfig(long long channel, const tagOsdContentStyle& style);
    // Replaces the contents and count of ALARM_CAPABILITY_SET (up to 256 types);
    // ResetSite restores the demo's table.
    static void SetAlarmCapabilities(const std::vector<int>& types);
    // Changes made by another client, stored like the client's own and raising the same
    // events. Windows: op 0 add (the new id is returned), 2 move to the area and take the
    // layout, 1 close. LEDs: 0 add, 2 edit, 3 enable (nEnabled), 1 delete. Scenes: 0 add,
    // 2 rename, 1 delete. Each returns the id, -1 on failure. A wall record: its name and
    // bindings (7/44 op 2, and 2/41 when bindings changed).
    static long long ChangeByOtherClient(WALL_ID wall, int op, const CVideoWallSceneWndInfo& wnd);
    static long long ChangeByOtherClient(WALL_ID wall, int op, const CVideoWallLEDBean& led);
    static long long ChangeByOtherClient(WALL_ID wall, int op, const CVideoWallSceneInfo& scene);
    static bool ChangeByOtherClient(const CVideoWallInfo& wall);
    // An alarm linkage onto a PZ wall: 7/24 now with the channel's low 32 bits in the low
    // half of w1 and its high 32 bits in the low half of w2, then 7/50 once the sim clock
    // passed the seconds.
    static void StartPzAlarmLinkage(WALL_ID wall, long long channel, int seconds);
    // Whether a wall's screens are on, after manual and delayed switching.
    static bool WallScreensOn(WALL_ID wall);
    // The decoding information one sub-window reports from now on (stored).
    static bool SetWndDecodeInfo(WALL_ID wall, int wnd, int sub, const CVideoWallWndDeCodeInfo& info);
    // Replaces the alarm-plan templates (any ids); plans whose template is gone read
    // template id -1 from now on. ResetSite restores the demo's.
    static bool SetTemplates(const std::list<CPlanTemplateInfo>& templates);

    // Face analysis. A capture (20/83) or a face alarm (20/84; a blacklist alarm matches the
    // first blacklist member) on any channel, stored first, now on the sim clock; the
    // record's id, -1 on failure. Subscribed face channels capture every ms (0: off, at
    // first and after ResetSite), with alarms from the enabled tasks valid then.
    // Pass-through fetches of one record carry the scene picture, pages of more come
    // without; SetFaceBigPicInQuery makes every fetch carry it (on) or none (off), until
    // ResetSite. A stored record's picture names (local 8-bit; the library photo's name
    // of its member in this record).
    static long long InjectFaceCapture(long long channel);
    static long long InjectFaceAlarm(long long channel, int libType);
    static void SetCaptureInterval(int ms);
    static void SetFaceBigPicInQuery(bool on);
    static bool SetFacePicNames(long long recordId, const std::string& scene, const std::string& face,
        const std::string& library);

    // Vehicle analysis. A recognised vehicle (24/85; a passing record, an alarm record or
    // both) on any channel, stored first, now on the sim clock; the record's id, -1 on
    // failure. Subscribed vehicle channels are analysed every SetCaptureInterval ms.
    // A stored record's plate picture name (local 8-bit, any text).
    static long long InjectVehicle(long long channel, bool passing, bool alarm);
    static bool SetVehiclePicName(long long recordId, const std::string& name);
};
