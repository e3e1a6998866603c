#pragma once
// One video pane. The library renders into the native window of "oVideoPlayArea",
// whose handle names the pane in every library call. Blocking calls run in the pane's
// worker (VideoBackground) in the pane's own thread (VideoBackThread), reached only by
// queued signals; results come back queued to the playback manager or the pane.
//
// Threads: the pane, its widgets and companions live in the GUI thread, the worker in
// the pane's thread. Update runs on a library thread and only filters, copies and
// emits. The destructor detaches from the library's events, ends the pane's thread
// (waiting for a library call still running there) and stops the window's video.

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTime>
#include <QWidget>
#include <functional>
#include <list>

#include "svc_observer.h"
#include "video_types.h"

namespace Ui {
class VideoPlay;
}

class QMenu;
class QMimeData;
class QTimer;
class ActionManager;
class CSmartSearch;
class CustomSlider;
class VideoBackground;
class VideoBackThread;
class VideoPlaybackMgr;
class VideoPlayCtrl;
class VideoPlayStatus;
class VideoPlayStatusBean;
class VideoPtzManager;
class VideoSeqDisplay;
class CViewRes;

// The pane's capability flags as its play state derived them at the last refresh.
struct PaneCapabilityFlags
{
    bool ptz = false;
    bool fisheye = false;
    bool digitalZoom = false;
    bool snapshot = false;
    bool localRecord = false;
    bool centralRecord = false;
    bool clip = false;
    bool intercom = false;
    bool alarmOut = false;
    bool sound = false;
    bool instantPlayback = false;
    bool videoSettings = false;
};

class VideoPlay : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // Panes of a grid hold at most this many panes; an index at or beyond it is refused.
    static constexpr unsigned kMaxPanes = 64;
    // The library's event group of pane players.

    VideoPlay(bool bLive, int paneIndex, int screenId, QWidget* parent = nullptr, int mode = 3);
    ~VideoPlay() override;

    // Observer notification, on a library thread: keeps the player events of this
    // pane's window, copies them and hands them to the GUI thread.
    void Update(CEventBean* pEvent) override;

    N_HWND GetPlayWnd() const { return m_hWnd; }
    void SetScreenId(int screen);
    void UpdateWallMode(int screen);
    void SetPaneIndex(unsigned index);
    void UpdateToolTip();

    // Live and playback control. Requests go queued to the pane's worker; none waits.
    void PlayLive(CHN_ID lChnId, int nStream);
    // StopPlay, then PlayLive; the worker sees the two in this order.
    void SwitchLive(CHN_ID lChnId, int nStream);
    // Ends the pane's sequence, the position timer and the error text; asks the worker to
    // stop only while something plays.
    void StopPlay();
    // Stops the window's video at once, on the calling thread.
    void StopPlayNow();
    // Asks again for the live video the pane waits for (play type 1 in a live pane);
    // never after the library ended the pane's play (IsEndedByLibrary).
    void ReplayLive();
    // The library ended the pane's play for good: its session ended (2023). The pane then
    // shows its stopped state and asks for nothing by itself until the next play or stop;
    // GetPaneRes still names what it showed, so that the screen is saved as it was.
    static bool IsEndCode(int code);
    bool IsEndedByLibrary() const { return m_endCode != 0; }
    // A view resource: type 1 starts the pane's sequence, type 0 plays a channel (through
    // its device code when it has one) and goes to its preset.
    void PlayRes(const CViewRes& res);
    // What the pane shows, as a view resource; left untouched while nothing plays (a
    // pane the library ended gives what it showed then).
    void GetPaneRes(CViewRes& res);
    void ChangeStream(int nStream);
    // After a layout change: lets the library choose the stream of a live pane again.
    void ReselectAutoStream();
    void GotoPreset(CHN_ID lChnId, int nPreset);
    void PlayTrans(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc, uint uSession);
    void StepBack();
    void StepForward();
    bool IsLockingRecord() const;
    void StartSeqDisplay(COMMON_ID seqId);

    // State queries: the play-status block and capability flags as of the last refresh.
    const CPlayStatusBean& GetPlayState() const;
    PaneCapabilityFlags GetCapabilityFlags() const;
    bool IsPtzEnabled() const;
    // Panes of the face and vehicle live tabs report their play state to their page.
    void ReportPlayStatus(int playType, CHN_ID lChnId);
    // Moves the pane's window in the playing-channel map of its page.
    void UpdatePlayingRegistry(CHN_ID lChnId);
    QString GetErrText() const { return errText; }

    // Chooses the local recording to play: (parent, title, start folder, filter) to the
    // chosen path, empty when none. A file dialog unless a test installs its own; stored
    // as the widget kit's open hook (FileChooser::SetOpenHook).
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetFileChooser(const FileChooser& chooser);

    unsigned GetPaneIndex() const { return paneIndex; }
    int GetScreenId() const { return screenId; }
    bool IsLive() const { return bLive; }
    // Makes a pane reused for live video a live pane again.
    void SetLive(bool on) { bLive = on; }
    bool IsWallMode() const { return wallMode; }
    int GetMode() const { return mode; }

    VideoPlaybackMgr* GetPlaybackMgr() const { return playbackMgr; }
    VideoSeqDisplay* GetSeqDisplay() const { return seqDisplay; }
    VideoPtzManager* GetPtzManager() const { return ptzManager; }
    VideoPlayStatusBean* GetStatusBean() const { return statusBean; }
    VideoPlayCtrl* GetCtrl() const { return ctrl; }
    VideoPlayStatus* GetStatus() const { return status; }
    ActionManager* GetActions() const { return actions; }
    CustomSlider* GetSlider() const { return slider; }
    VideoBackground* GetWorker() const { return worker; }
    VideoBackThread* GetWorkerThread() const { return workerThread; }

    // Set by the grid while its "Manual Snapshot" dialog collects the panes' pictures.
    void SetManualSnap(bool on) { manualSnapMode = on; }
    bool IsManualSnap() const { return manualSnapMode; }

signals:
    void double_click_pane(int pane);
    void click_pane(int pane);
    void show_ptz(int pane);
    void set_panestyle(int pane);
    void show_fisheye(int pane);
    void mouse_move_in_pane();
    void full_screen();
    void sys_config();
    void close_all_inthread();
    void close_wnd(int pane);
    void swap_wnd(int dragged, int pane);
    void view_CameraInfo(int pane);
    void size_changed(int pane);
    void play_videochn(int pane, CHN_ID lChnId);
    void play_group(std::list<CHN_ID>& chns);
    void play_audio(CHN_ID lChnId);
    void play_record(int pane);
    void refresh_status(int pane);
    void report_event(CEventBean* pEvent);
    void play_event(N_HWND hWnd, CEventBean* pEvent);
    void snap_finished(QString& file);
    void record_cut(bool checked, int pane);
    void start_intercom(N_HWND hWnd);
    void start_intercom(CHN_ID lChnId);
    void stop_intercom();
    void start_sound(N_HWND hWnd);
    void stop_sound();
    void play_live(N_HWND hWnd, CHN_ID lChnId, int nStream);
    void change_stream(N_HWND hWnd, int nStream);
    void stop_play(N_HWND hWnd);
    void goto_preset(CHN_ID lChnId, int nPreset);
    void play_trans(N_HWND hWnd, CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc, uint uSession);
    void download_event(N_TIME_T lBegin, N_TIME_T lEnd);
    void step_back(N_HWND hWnd);
    void step_forward(N_HWND hWnd);
    void playstatus_changed(VIDEO_PLAY_TYPE_E type, CHN_ID lChnId, N_HWND hWnd);
    void snap_all();
    void show_WndInfo();
    void sigGetMultiSeqStatus(N_BOOL& running, N_BOOL& paused);
    void sigSetMultiSeqStatus(N_BOOL running, N_BOOL paused);
    void play_file(N_HWND hWnd, QString file);
    void screen_contextmenuevent(QMenu& menu);

public slots:
    // StopPlay, then for a playback pane closes its playback; emits close_wnd.
    void OnClickClose();

private slots:
    void ClickConSnap();
    void OnClickPlayback();
    void OnStopClicked();
    void OnPlayClicked(bool checked);
    void onClickCut(bool checked);
    void OnCut();
    void OnDownload();
    void OnClickAutoStream();
    void OnClickMainStream();
    void OnClickSubStream();
    void OnClickThirdStream();
    void OnClickPlayRecord();
    void OnPlayLocalVideo();
    void resetErrorMsg();
    void ShowWaiting();
    void OnReportEvent(CEventBean* pEvent);
    void OnRecordCut(N_TIME_T lBegin, N_TIME_T lEnd);
    void setErrMsg(int lRet);
    void ResetPanel();
    void OnFinishPlaySound(int lRet);
    void OnRefreshSlider(int pos);
    void OnNoRecord();
    void OnSetPlaySpeed(int speed);

public slots:
    void OnToggleInstant(bool on);
    void RefreshPlayStatus();

private:
    void ConnectWorker();
    void LeaveInstantPlayback();
    // Shows a play state: the status record, panel, chrome and playing registry.
    void ShowPlayStatus(const CPlayStatusBean& playStatus, unsigned int caps);
    void EndByLibrary(int code);
    bool CursorInside() const;

    Ui::VideoPlay* form;
    unsigned paneIndex;
    int screenId;
    bool bLive = false;
    QPoint pressPos;
    QTime lastResize;
    CHN_ID savedChannel = -1; // 64-bit: a channel id does not fit 32 bits
    int savedStream = 255;
    QTimer* snapTimer = nullptr;
    int snapCount = 0;
    int snapTotal = 0;
    int snapInterval = 0;
    bool manualSnapMode = false;
    bool forwardContextMenu = false;
    bool wallMode = false;
    bool areaResized = false;
    int mode;
    VideoPlayCtrl* ctrl = nullptr;
    VideoPlayStatus* status = nullptr;
    VideoPlayStatusBean* statusBean = nullptr;
    VideoPtzManager* ptzManager = nullptr;
    ActionManager* actions = nullptr;
    VideoPlaybackMgr* playbackMgr = nullptr;
    VideoBackground* worker = nullptr;
    VideoBackThread* workerThread = nullptr;
    VideoSeqDisplay* seqDisplay = nullptr;
    CustomSlider* slider = nullptr;
    CSmartSearch* smartSearch = nullptr;
    QString errText;

    N_HWND m_hWnd = nullptr; // the native handle of "oVideoPlayArea", fixed for the pane's life
    bool m_closing = false; // the destructor runs: queued events are only freed
    bool m_liveQueued = false; // a live start went to the worker since the last stop
    CHN_ID m_lastLiveChn = -1; // the live channel asked for or shown since the last stop
    int m_lastLiveStream = 255;
    int m_endCode = 0; // the code the library ended the pane's play with; 0: not ended
    int m_endedType = -1; // what it showed then: 0 a channel, 1 a sequence, -1 nothing
    long long m_endedId = -1;
    int m_endedStream = 255;

    // Snapshots, local and central recording, sound and talk, manual alarm, VCA rule and
    // the channel's dialogs (video_play_actions.cpp).
public:
    // Rewrites the snapshot file of an area zoom: the picture with a yellow frame around
    // the zoom area (scaled from the video rectangle to the picture) and the enlarged
    // area beside it. False when the file was left as it was.
    static bool ComposeZoomSnapshot(const QString& file, const QRect& videoRect, const QRectF& zoomArea);
    QString SnapshotToFile();
    void StartIntercomByChn(CHN_ID lChnId);
    void StopIntercom();
    void StartIntercom();
    void StartSound();
    void StopSound();
    // True while the library still processes a voice start or close (told in a message).
    bool IsVoiceRequestPending();
    // Whether sound or talk may go on while another talk or a broadcast runs.
    bool ConfirmAudioConflict();

public slots:
    void onClickSnap();
    void onClickContinuousSnap();
    void ClickContinuousSnap();
    void Snap();
    void onClickRec(bool checked);
    void OnRec();
    void OnManualRec();
    void OnSetSound(bool on);
    void OnSetIntercom(bool on);
    void OnToggleIntercom(bool on);
    void onClickAlarm();
    void OnClickIva();
    void OnAlarmOut();
    void OnImageEnhance();

private:
    void ConnectActions();
    void RunManualSnap(bool continuous);

    // Mouse, hover, geometry, drag and drop, the context menu, display ratio, digital
    // zoom, fisheye mode, smart areas and the hand-over to a wall (video_play_mouse.cpp).
public:
    // Drag types and node types a pane reads from a drag's "type" and "lNodeType".
    static constexpr int kDragPane = 1001;
    static constexpr int kDragTreeNode = 1002;
    // The payload of a pane drag: "type" 1001, "screenId" and "id" (the pane index).
    static QMimeData* BuildDragData(int screen, int index);
    // Runs a pane drag with its payload; the drag borrows the data. A blocking QDrag
    // with the move action unless a test installs its own runner.
    using DragRunner = std::function<void(VideoPlay*, QMimeData*)>;
    static void SetDragRunner(const DragRunner& runner);
    void StartDrag();

    void SetDigitalOff(int mode);
    void ApplyDigitalZoom(bool on);
    void SetMaximized(bool on);
    void SetFullScreen(bool on);
    void SetFisheyeMode(bool on);
    void SetFisheyePtzFixMode(int pane, int fixMode, int ptzMode, bool on);
    bool IsFisheyeActive() const;
    void ReleaseFisheyeMouse();
    void AttachSmartSearch(bool attach, CSmartSearch* grid);
    CSmartSearch* GetSmartSearch() const { return smartSearch; }
    void SetSmartAreaDrawing(bool on);
    // The owner (the wall preview) adds its own entries to each context menu.
    void SetForwardContextMenu(bool on) { forwardContextMenu = on; }
    QTime GetLastResize() const { return lastResize; }

public slots:
    void onClickPtz();
    void onClickFisheye();
    void onClickZoom();
    void onScale();
    void OnStretch();
    void OnMaximize();
    void OnViewCameraInfo();
    void OnPlayToVideoWall();
    void OnWndInfo();
    void do3DZoom(QPoint press, QPoint release);

private slots:
    void ResizeCtrlStatus();
    void OnSetCtrlPanel();
    void mouseMoveSlot(QPoint pos);
    void OnOpenSmartAreaDrea();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetRenderScale(int scale);
    bool SmartDrawing() const;
    void SendCtrlPanel(bool hover);
};
