#pragma once
// The pane's play state: the last play-status record of its player, the capability
// bits, and the states only the client knows. Toolbar and overlay updates come with
// the pane-control work; here the record keeps what it is given.

#include <QObject>

#include "svc_player.h"

class VideoPlayCtrl;
class VideoPlayStatus;

class VideoPlayStatusBean : public QObject
{
    Q_OBJECT
public:
    VideoPlayStatusBean(VideoPlayCtrl* ctrl, VideoPlayStatus* overlay, QObject* parent = nullptr);
    ~VideoPlayStatusBean() override;

    void RefreshPlayState(const CPlayStatusBean& playStatus, bool bLive);
    void RefreshCapability(unsigned int caps, bool bLive, int screen);
    void SetWallPreviewMode(bool on) { wallPreviewMode = on; }

    bool maximized = false;
    bool fullScreen = false;
    bool clipping = false;
    bool locking = false;
    bool simplePane = false;
    bool smartSearchAttached = false;
    bool vcaRuleShown = false;
    bool wallPreviewMode = false;
    CPlayStatusBean status;
    unsigned int capabilities = 0;
    bool live = false;
    VideoPlayCtrl* ctrl; // not owned
    VideoPlayStatus* overlay; // not owned
};
