#pragma once
// The pane's play state: the last play-status record of its player, the capability
// flags derived from the library's capability bits, and the states only the client
// knows (maximised, full screen, clip or lock marking). It alone decides which toolbar
// buttons and overlay marks a pane shows and what its context menu offers.
//
// The pane, its playback manager and its PTZ manager share one bean and read or set
// the public members directly. GUI thread only; toolbar and overlay are not owned.

#include <QObject>

#include "svc_player.h"

class QMenu;
class ActionManager;
class VideoPlayCtrl;
class VideoPlayStatus;

class VideoPlayStatusBean : public QObject
{
    Q_OBJECT
public:
    VideoPlayStatusBean(VideoPlayCtrl* ctrl, VideoPlayStatus* statusView, QObject* parent = nullptr);
    ~VideoPlayStatusBean() override;

    // Keeps the player's record and updates toolbar and overlay from it.
    void RefreshPlayState(const CPlayStatusBean& playStatus, bool bLive);
    // Derives the capability flags from the PaneCapability bits and shows or hides
    // the toolbar buttons; screenId decides whether the pane is a simple one.
    void RefreshCapability(unsigned int caps, bool bLive, int screenId);
    // Appends the pane's context-menu entries to menu.
    void BuildContextMenu(QMenu* menu, ActionManager* actions, bool bLive);

    void SetLocalRecord(bool on);
    void SetClipping(bool on);
    void SetLocking(bool on);
    void SetSound(bool on);
    void SetIntercom(bool on);
    void SetCentralRecord(bool on);
    void SetDigitalZoom(bool on);
    void SetWallPreviewMode(bool on);

    // Screens whose panes get the reduced toolbar and menu.
    static bool IsSimpleScreen(int screenId);

signals:
    void set_zooming(bool on);
    void set_3DEnable(bool on);

public:
    bool maximized = false;
    bool fullScreen = false;
    bool clipping = false;
    bool locking = false;
    bool simplePane = false;
    bool smartSearchAttached = false;
    bool vcaRuleShown = false;
    bool wallPreviewMode = false;
    CPlayStatusBean status;
    bool ptzAvailable = false;
    bool digitalZoomAvailable = false;
    bool snapshotAvailable = false;
    bool localRecordAvailable = false;
    bool clipAvailable = false;
    bool alarmOutAvailable = false;
    bool soundCapable = false;
    bool intercomAvailable = false;
    bool instantPlaybackAvailable = false;
    bool fisheyeAvailable = false;
    bool fisheyeMode = false;
    bool centralRecordAvailable = false;
    bool videoSettingsAvailable = false;
    bool snapshotAllAllowed = false;
    VideoPlayCtrl* ctrl; // not owned
    VideoPlayStatus* statusView; // not owned
};
