/*
 * Holds what a pane knows about its playback and keeps the toolbar, the overlay marks and the
 * context menu in line with it. RefreshCapability works out from the capability bits, the screen
 * and the play type what may be offered; RefreshPlayState takes over a new status record and shows
 * it. The sound and two-way audio setters and the menu rely on the flags left by
 * RefreshCapability, so those must be current first. BuildContextMenu only reads the gathered
 * state and fills a menu with shared actions.
 */
#include "video_play_status_bean.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "action_manager.h"
#include "svc_manager.h"
#include "ui_video_play_ctrl.h"
#include "video_play_ctrl.h"
#include "video_play_status.h"

namespace {

// Setting the check mark by code does not emit clicked, the signal the pane listens to, so a
// refresh never starts or stops anything itself.
void SetButton(QPushButton* button, bool checked, const QString& tip)
{
    button->setChecked(checked);
    button->setToolTip(tip);
}

// The actions are shared, so the mark is set again for each menu. This emits no triggered signal,
// and the pane's slot does not run.
void AddChecked(QMenu* menu, QAction* action, bool checked)
{
    action->setChecked(checked);
    menu->addAction(action);
}

} // namespace

VideoPlayStatusBean::VideoPlayStatusBean(VideoPlayCtrl* ctrlWidget, VideoPlayStatus* overlay, QObject* parent)
    : QObject(parent), ctrl(ctrlWidget), statusView(overlay)
{
    SetLocalRecord(false);
    SetClipping(false);
    locking = false;
    SetSound(false);
    SetIntercom(true);
}

VideoPlayStatusBean::~VideoPlayStatusBean() = default;

// These screens get reduced panes without close-all, maximize, clipping and the like; 14 is the
// single-pane video window. A negative number counts as one of them.
bool VideoPlayStatusBean::IsSimpleScreen(int screenId)
{
    return screenId < 0 || screenId == 5 || screenId == 12 || screenId == 14;
}

void VideoPlayStatusBean::SetLocalRecord(bool on)
{
    ctrl->ui->btnRec->show();
    SetButton(ctrl->ui->btnRec, on, on ? tr("Stop Local Recording") : tr("Start Local Recording"));
    statusView->SetRecordingMark(on);
    status.nLocalRec = on ? 1 : 0;
}

void VideoPlayStatusBean::SetClipping(bool on)
{
    clipping = on;
    ctrl->ui->btnCut->show();
    SetButton(ctrl->ui->btnCut, on, on ? tr("Stop Clipping") : tr("Start Clipping"));
}

void VideoPlayStatusBean::SetLocking(bool on)
{
    locking = on;
}

// Shows the state but does not store it: the record's sound value comes from RefreshPlayState.
// Without audio on the channel the button is hidden whatever is asked.
void VideoPlayStatusBean::SetSound(bool on)
{
    if (!soundCapable) {
        ctrl->ui->btnSound->hide();
        return;
    }
    ctrl->ui->btnSound->show();
    SetButton(ctrl->ui->btnSound, on, on ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

// When two-way audio is not available the button and mark go, and the record keeps its value.
void VideoPlayStatusBean::SetIntercom(bool on)
{
    if (!intercomAvailable) {
        ctrl->ui->btnIntercom->hide();
        statusView->SetIntercomMark(false);
        return;
    }
    ctrl->ui->btnIntercom->show();
    SetButton(ctrl->ui->btnIntercom, on, on ? tr("Stop Two-way Audio") : tr("Start Two-way Audio"));
    statusView->SetIntercomMark(on);
    status.nTalk = on ? 1 : 0;
}

void VideoPlayStatusBean::SetCentralRecord(bool on)
{
    statusView->SetCentralRecordingMark(on);
    status.nCentralRec = on ? 1 : 0;
}

void VideoPlayStatusBean::SetDigitalZoom(bool on)
{
    SetButton(ctrl->ui->btnZoom, on, on ? tr("Disable Digital Zoom") : tr("Enable Digital Zoom"));
    // In fisheye mode the button stays hidden, though its check mark and tooltip are still
    // updated.
    if (!fisheyeMode)
        ctrl->ui->btnZoom->show();
}

void VideoPlayStatusBean::SetWallPreviewMode(bool on)
{
    wallPreviewMode = on;
}

void VideoPlayStatusBean::RefreshPlayState(const CPlayStatusBean& playStatus, bool bLive)
{
    // Replaces the whole record, so values set earlier through the setters last only if the new
    // status carries them too.
    status = playStatus;
    statusView->SetPausedMark(status.nPaused != 0);
    SetIntercom(status.nTalk != 0);
    SetSound(status.nSound != 0);
    statusView->SetRecordingMark(status.nLocalRec != 0);
    status.nCentralRec = status.nCentralRec != 0 ? 1 : 0;
    statusView->SetCentralRecordingMark(status.nCentralRec != 0);
    SetDigitalZoom(status.nDigitalZoom != 0);

    QPushButton* play = ctrl->ui->btnPlay;
    // Checked means running, and the tooltip names what a click would do: a paused pane shows the
    // button unchecked with "Play".
    auto showPlayButton = [&] {
        play->show();
        if (status.nPaused)
            SetButton(play, false, tr("Play"));
        else
            SetButton(play, true, tr("Pause"));
    };
    // Hidden first, then shown only for the play types below; plain live video has nothing to
    // pause.
    play->hide();
    if (simplePane && status.nPlayType == VIDEO_PLAY_RECORD_INSTANT)
        showPlayButton();
    if (bLive && (status.nPlayType == VIDEO_PLAY_RECORD_INSTANT || status.nPlayType == VIDEO_PLAY_SPEED_OR_FILE)) {
        showPlayButton();
        if (status.nPlayType == VIDEO_PLAY_RECORD_INSTANT) {
            ctrl->ui->btnStop->show();
            statusView->SetInstantPlaybackMark(true);
        }
    } else {
        ctrl->ui->btnStop->hide();
        statusView->SetInstantPlaybackMark(false);
    }
}

void VideoPlayStatusBean::RefreshCapability(unsigned int caps, bool bLive, int screenId)
{
    Ui::VideoPlayCtrl* ui = ctrl->ui;
    // Instant playback inside a live pane. It rules out recording and clipping, even if the
    // channel has those capabilities, while two-way audio stays possible.
    const bool livePlayback = bLive && status.nPlayType == VIDEO_PLAY_RECORD_INSTANT;
    simplePane = IsSimpleScreen(screenId);

    digitalZoomAvailable = caps & PANE_CAP_DIGITAL_ZOOM;
    if (!digitalZoomAvailable) {
        ui->btnZoom->hide();
    } else if (fisheyeAvailable && fisheyeMode) {
        ui->btnZoom->hide();
    } else {
        ui->btnZoom->show();
        ui->btnZoom->setChecked(status.nDigitalZoom != 0);
    }

    snapshotAvailable = caps & PANE_CAP_SNAPSHOT;
    ui->btnSnap->setVisible(snapshotAvailable);

    localRecordAvailable = (caps & PANE_CAP_LOCAL_RECORD) && !livePlayback;
    if (localRecordAvailable) {
        ui->btnRec->show();
        ui->btnRec->setChecked(status.nLocalRec != 0);
    } else {
        ui->btnRec->hide();
    }

    centralRecordAvailable = (caps & PANE_CAP_CENTRAL_RECORD) && !livePlayback;

    alarmOutAvailable = (caps & PANE_CAP_ALARM_OUT) && bLive;
    ui->btnAlarmOut->setVisible(alarmOutAvailable);

    // Both flags have to be set before the two setters below, which read them to decide whether
    // their buttons show at all.
    soundCapable = caps & PANE_CAP_AUDIO;
    intercomAvailable = (caps & PANE_CAP_TALK) && bLive;
    SetSound(status.nSound != 0);
    SetIntercom(status.nTalk != 0);

    // Screen 12 is a simple one but keeps PTZ.
    ptzAvailable = (caps & PANE_CAP_PTZ) && (screenId == 12 || !simplePane) && !fisheyeAvailable;
    ui->btnPtz->setVisible(ptzAvailable);

    if (caps & PANE_CAP_FISHEYE) {
        fisheyeAvailable = true;
        ui->btnFisheye->setEnabled(true);
        if (!simplePane)
            ui->btnFisheye->show();
    } else {
        fisheyeAvailable = false;
        // Without the capability the mode must not linger, or the zoom button and menu entry would
        // stay away for a normal channel.
        fisheyeMode = false;
        ui->btnFisheye->hide();
    }

    clipAvailable = (caps & PANE_CAP_CLIP) && !simplePane && !livePlayback;
    if (clipAvailable) {
        ui->btnCut->show();
        ui->btnCut->setChecked(clipping);
    } else {
        ui->btnCut->hide();
    }

    if (!intercomAvailable)
        ui->btnIntercom->hide();

    if (caps & PANE_CAP_INSTANT_PLAYBACK) {
        instantPlaybackAvailable = true;
        if (!simplePane)
            ui->btnPlayBack->show();
    } else {
        instantPlaybackAvailable = false;
        ui->btnPlayBack->hide();
    }

    videoSettingsAvailable = (caps & PANE_CAP_VIDEO_SETTINGS) && bLive;
    ui->btnImageEnhance->setVisible(videoSettingsAvailable);

    if (!simplePane)
        snapshotAllAllowed = true;
}

void VideoPlayStatusBean::BuildContextMenu(QMenu* menu, ActionManager* actions, bool bLive)
{
    if (!menu || !actions)
        return;
    const int playType = status.nPlayType;
    // An idle pane gets a short menu of window and client entries; on a simple screen it gets none
    // at all.
    if (playType == VIDEO_PLAY_NONE) {
        if (simplePane)
            return;
        menu->addAction(actions->actCloseAll);
        menu->addSeparator();
        AddChecked(menu, actions->actMaximize, maximized);
        AddChecked(menu, actions->actFullScreen, fullScreen);
        menu->addSeparator();
        menu->addAction(actions->actClientConfig);
        if (bLive)
            menu->addAction(actions->actPlayLocalRecord);
        return;
    }

    menu->addAction(actions->actClose);
    if (!simplePane)
        menu->addAction(actions->actCloseAll);
    menu->addSeparator();
    // With a smart-search grid attached the ratio cannot be changed from the menu. Exactly one
    // entry is marked for the values 1 and 0, none for others.
    if (!smartSearchAttached) {
        actions->actScale->setChecked(status.nDisplayRatio == 1);
        actions->actStretch->setChecked(status.nDisplayRatio == 0);
        menu->addAction(actions->actDisplayRatio);
    }
    if (!simplePane) {
        AddChecked(menu, actions->actMaximize, maximized);
        AddChecked(menu, actions->actFullScreen, fullScreen);
    }
    if (digitalZoomAvailable && !fisheyeMode)
        AddChecked(menu, actions->actDigitalZoom, status.nDigitalZoom != 0);
    if (instantPlaybackAvailable && !simplePane)
        AddChecked(menu, actions->actInstantPlayback, false);
    else if (playType == VIDEO_PLAY_RECORD_INSTANT && bLive)
        AddChecked(menu, actions->actInstantPlayback, true);
    if (intercomAvailable)
        AddChecked(menu, actions->actTwoWayAudio, status.nTalk != 0);
    menu->addSeparator();

    if (playType == VIDEO_PLAY_LIVE) {
        menu->addAction(actions->actStreamType);
        const QList<QAction*> streams{
            actions->actAutoStream, actions->actMainStream, actions->actSubStream, actions->actThirdStream};
        // The group keeps one entry checked; unchecking it first needs a non-exclusive group.
        actions->streamGroup->setExclusive(false);
        for (QAction* stream : streams)
            stream->setChecked(false);
        actions->streamGroup->setExclusive(true);
        // The list starts with the automatic entry, so stream numbers are shifted by one: 0 is the
        // main stream at position 1, 2 the third at position 3. Automatic mode or a number outside
        // 0 to 2 marks the automatic entry.
        QAction* current = actions->actAutoStream;
        if (!status.nAutoStream && status.nStream >= 0 && status.nStream <= 2)
            current = streams.at(status.nStream + 1);
        current->setChecked(true);

        // Owned by the context menu and deleted with it, so each call builds a new one.
        auto* streamMenu = new QMenu(menu);
        streamMenu->addAction(actions->actAutoStream);
        CChannelBean channel;
        // Only streams the channel really has are offered, at most three: a count of 2 adds main
        // and sub. If the channel cannot be looked up, just the automatic entry remains.
        if (CServiceManager::GetInstance()->GetChnInfo(status.lChnId, channel) == 0) {
            for (int i = 0; i < 3 && i < channel.nStreamCount; ++i)
                streamMenu->addAction(streams.at(i + 1));
        }
        actions->actStreamType->setMenu(streamMenu);
    }
    if (snapshotAvailable) {
        menu->addAction(actions->actSnapshot);
        menu->addAction(actions->actContinuousSnap);
        if (snapshotAllAllowed)
            menu->addAction(actions->actSnapshotAll);
    }
    if (localRecordAvailable)
        AddChecked(menu, actions->actLocalRecord, status.nLocalRec != 0);
    if (centralRecordAvailable)
        AddChecked(menu, actions->actCentralRecord, status.nCentralRec != 0);
    if (bLive) {
        if (playType == VIDEO_PLAY_LIVE)
            menu->addAction(actions->actManualAlarm);
        if (alarmOutAvailable)
            menu->addAction(actions->actAlarmOut);
        if (ptzAvailable)
            menu->addAction(actions->actPtz);
    }
    if (videoSettingsAvailable)
        menu->addAction(actions->actVideoSettings);
    if (fisheyeAvailable && (!simplePane || playType == VIDEO_PLAY_RECORD_INSTANT))
        menu->addAction(actions->actFisheye);
    if (clipAvailable && !simplePane) {
        // One entry for both directions, chosen by the clipping flag; either leads to the same
        // slot in the pane.
        menu->addAction(clipping ? actions->actStopClip : actions->actStartClip);
        if (!smartSearchAttached)
            menu->addAction(actions->actDownload);
    }
    menu->addSeparator();
    if (!simplePane) {
        // Left out for this play type, which also covers files and so need not have a camera
        // behind it.
        if (playType != VIDEO_PLAY_SPEED_OR_FILE)
            menu->addAction(actions->actCameraInfo);
        menu->addAction(actions->actClientConfig);
    }
    if (bLive && !simplePane)
        menu->addAction(actions->actPlayLocalRecord);
}
