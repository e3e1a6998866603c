// The pane's actions on the video it shows: snapshots (single, manual, continuous),
// local and central recording, sound and talk, the manual alarm, the VCA rule, and the
// image settings and alarm output dialogs of its channel. GUI thread only; sound and
// talk go through the worker.
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "alarm_out_ctrl_dlg.h"
#include "client_codes.h"
#include "image_enhance.h"
#include "log_util.h"
#include "manual_snap.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "private_files.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "user_rights.h"
#include "ui_video_play_ctrl.h"
#include "video_play.h"
#include "video_play_ctrl.h"
#include "video_play_status_bean.h"
#include "video_ptz_manager.h"

namespace {

// Local recording is refused from this processor load on (percent).
const int kCpuLimit = 86;
// While the library reports this state or kVoiceClosing, a sound or talk request is still under
// way and IsVoiceRequestPending turns new ones away.
const int kVoiceStarting = 1;
const int kVoiceClosing = 3;

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

} // namespace

// --- Snapshots ---------------------------------------------------------------------

void VideoPlay::onClickSnap()
{
    if (!UserRights::CheckHolds(UserRights::kSnapshot, statusBean->status.lChnId))
        return;
    CSnapshotParam param;
    Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &param);
    // Mode 1 opens the manual dialog; any other value takes the picture at once.
    if (param.nSnapMode != 1) {
        Snap();
        return;
    }
    RunManualSnap(false);
}

void VideoPlay::onClickContinuousSnap()
{
    if (!UserRights::CheckHolds(UserRights::kSnapshot, statusBean->status.lChnId))
        return;
    CSnapshotParam param;
    Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &param);
    if (param.nSnapMode != 1) {
        ClickContinuousSnap();
        return;
    }
    RunManualSnap(true);
}

// Runs the manual snapshot dialog with two temporary changes around it: manualSnapMode, which Snap
// hands to the library and which silences its success message, and the BMP format in the shared
// snapshot settings. Both must be undone after the dialog, or later plain snapshots would follow
// the manual rules.
void VideoPlay::RunManualSnap(bool continuous)
{
    manualSnapMode = true;
    CSnapshotParam param;
    Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &param);
    // The user's format is kept for two uses: the dialog gets it for its own copies, and it is
    // written back to the settings at the end.
    const int format = param.nPicFormat;
    // The captures are taken as BMP; the dialog makes the JPEG copies itself.
    param.nPicFormat = 0;
    Svc()->SetSysConfig(SYS_CFG_SNAPSHOT, &param);
    {
        // The inner scope destroys the dialog, and with it the connections made below, before the
        // settings are put back.
        ManualSnap dialog(format, nullptr);
        if (continuous)
            connect(&dialog, &ManualSnap::start_Snap, this, &VideoPlay::ClickContinuousSnap);
        else
            connect(&dialog, &ManualSnap::start_Snap, this, &VideoPlay::Snap);
        connect(this, &VideoPlay::snap_finished, &dialog, &ManualSnap::OnGetSnapItem);
        // exec runs its own event loop, so the captures the dialog asks for happen inside this
        // call, while manualSnapMode is still set.
        dialog.exec();
    }
    manualSnapMode = false;
    // The settings are read afresh and only the format is replaced, so other fields changed while
    // the dialog was open are not overwritten with old values.
    Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &param);
    param.nPicFormat = format;
    Svc()->SetSysConfig(SYS_CFG_SNAPSHOT, &param);
}

// Takes the first picture itself and leaves the later ones to ClickConSnap. The count, total and
// interval are copied into members here, so a change of the settings during a series does not
// affect it.
void VideoPlay::ClickContinuousSnap()
{
    CSnapshotParam param;
    Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &param);
    snapCount = 0;
    snapTotal = param.nContinuousCount;
    snapInterval = param.nInterval;
    // The interval is held in seconds and the timer wants milliseconds: 2 becomes 2000.
    snapTimer->start(snapInterval * 1000);
    Snap();
}

void VideoPlay::ClickConSnap()
{
    // snapCount counts the steps after the first picture, so the picture taken in this call is
    // number snapCount + 1. With a total of 1 the first step already reaches it and only stops the
    // timer.
    ++snapCount;
    // Never more than the total, whatever total the settings hold.
    if (snapCount >= snapTotal) {
        snapTimer->stop();
        return;
    }
    // Stops the timer ahead of the last picture. With a total of 3, the first step takes picture 2
    // and leaves the timer running; the second makes 2 + 1 reach 3, stops it and takes picture 3.
    if (snapCount + 1 >= snapTotal)
        snapTimer->stop();
    Snap();
}

// Captures the pane's picture, adds the enlarged zoom area if the pane is zoomed, then announces
// the file through snap_finished. Both single and continuous snapshots, manual or not, end up
// here.
void VideoPlay::Snap()
{
    unsigned int caps = 0;
    Svc()->AvPlayGetCapability(m_hWnd, caps);
    // A pane without the snapshot capability is passed over silently, with no failure message.
    if (!(caps & PANE_CAP_SNAPSHOT))
        return;
    std::string written;
    const int ret = Svc()->AvSnapshot(m_hWnd, manualSnapMode, written);
    int zoomState = -1;
    const int zoomRet = Svc()->AvGetAreaZoomStatus(m_hWnd, zoomState);
    // The capture's error goes before the zoom query's: if both failed, only the first is shown.
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    if (zoomRet != 0) {
        ShowFailure(zoomRet);
        return;
    }
    QString file = QString::fromLocal8Bit(written.c_str());
    // The picture is composed before snap_finished, so receivers find the finished file. If the
    // picture cannot be read or the zoom area is empty, the file stays as captured and is still
    // announced.
    if (zoomState == 1)
        ComposeZoomSnapshot(file, ptzManager->GetPaneRect(), ptzManager->GetZoomArea());
    emit snap_finished(file);

    int ptzMode = 0;
    int fixMode = 0;
    Svc()->AvGetFishEyePtzFixMode(m_hWnd, ptzMode, fixMode);
    // A fisheye pane in a PTZ mode announces a second file, whose name is derived from the first:
    // "a.bmp" gives "a_fisheye.bmp". Without a dot the suffix goes at the end.
    if ((caps & PANE_CAP_FISHEYE) && ptzMode != 0) {
        QString twin = file;
        const int dot = twin.lastIndexOf(QLatin1Char('.'));
        twin.insert(dot < 0 ? twin.size() : dot, QStringLiteral("_fisheye"));
        emit snap_finished(twin);
    }

    // A manual capture waits in the dialog, which saves it in the chosen format or deletes
    // it: it is no snapshot of the folder yet.
    if (manualSnapMode)
        return;
    const std::string utf8 = file.toUtf8().toStdString();
    QString name = QString::fromUtf8(CCommonUtil::GetFileName(utf8).c_str());
    // Only the name shown in the message is altered; the file keeps its own.
    name.replace(QLatin1Char('$'), QStringLiteral(" $"));
    QString converted;
    CCommonUtil::ConvertFolderPath(file, converted);
    PopInfo::GetInstance()->ShowMsg(PopMsg(2, tr("Snapshot succeeded (%1).").arg(name),
        CCommonUtil::GetFilePath(utf8), -1, converted.toUtf8().toStdString()));
}

// Captures without the rest of Snap: no capability check, no zoom picture, no snap_finished and no
// message. An empty string tells the caller that the capture failed.
QString VideoPlay::SnapshotToFile()
{
    std::string written;
    if (Svc()->AvSnapshot(m_hWnd, manualSnapMode, written) != 0)
        return QString();
    return QString::fromUtf8(written.c_str());
}

// Replaces the file with a wider picture: on the left the whole frame with the zoom area outlined
// in yellow, on the right that area enlarged to the frame's full height. Returns false if the
// picture cannot be read, the area is empty or the result cannot be saved.
bool VideoPlay::ComposeZoomSnapshot(const QString& file, const QRect& videoRect, const QRectF& zoomArea)
{
    QImage picture(file);
    if (picture.isNull())
        return false;
    double left = zoomArea.left();
    double right = zoomArea.left() + zoomArea.width();
    double top = zoomArea.top();
    double bottom = zoomArea.top() + zoomArea.height();
    // Pane coordinates are scaled to picture pixels: with a picture 1920 wide in a pane 960 wide,
    // an area from 240 to 480 becomes 480 to 960. With an empty pane rectangle the area is taken
    // as picture pixels already.
    if (videoRect.width() > 0 && videoRect.height() > 0) {
        left = picture.width() * left / videoRect.width();
        right = picture.width() * right / videoRect.width();
        top = picture.height() * top / videoRect.height();
        bottom = picture.height() * bottom / videoRect.height();
    }
    // min and max allow an area with negative width or height. A QRect built from two points
    // includes both, hence the - 1: edges 480 and 960 give pixels 480 to 959, which is 480 wide.
    const int x0 = int(std::min(left, right));
    const int x1 = int(std::max(left, right)) - 1;
    const int y0 = int(std::min(top, bottom));
    const int y1 = int(std::max(top, bottom)) - 1;
    const QRect cut(QPoint(x0, y0), QPoint(x1, y1));
    // An area narrower than a pixel ends here: edges 480.2 and 480.7 give 480 to 479, width 0. The
    // height must also be above zero because it is a divisor below.
    if (cut.height() <= 0 || cut.width() <= 0)
        return false;

    // QPainter cannot draw on every image format, indexed ones for example, so the picture is
    // converted first.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    // Cut out before the outline is drawn, so the yellow line does not show in the enlarged part.
    // The width keeps the area's proportions: a 480 x 270 cut from a picture 1080 high becomes 480
    // * 1080 / 270 = 1920 wide.
    const QImage part = picture.copy(cut).scaled(
        cut.width() * picture.height() / cut.height(), picture.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    {
        QPainter painter(&picture);
        QPen pen(QColor(255, 255, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.drawRect(cut);
    }
    QImage joined(picture.width() + part.width(), picture.height(), QImage::Format_RGB32);
    joined.fill(Qt::black);
    {
        // The painter must be finished before the image is saved, which the end of this scope
        // ensures.
        QPainter painter(&joined);
        painter.drawImage(0, 0, picture);
        painter.drawImage(picture.width(), 0, part);
    }
    // Saved over the captured file, with the format taken from its suffix. If Prepare fails, save
    // is not called.
    return PrivateFiles::Prepare(file) && joined.save(file, nullptr, 100);
}

// --- Recording -----------------------------------------------------------------------

void VideoPlay::onClickRec(bool checked)
{
    if (checked) {
        if (!UserRights::CheckHolds(UserRights::kLocalRecording, statusBean->status.lChnId)) {
            // The click checked the button: it must not claim a recording.
            statusBean->SetLocalRecord(false);
            return;
        }
        int load = 0;
        Svc()->QueryCpuUtilization(load);
        // The limit itself is refused: 85 passes, 86 does not.
        if (load >= kCpuLimit) {
            ShowInfo(tr("Failed to start local recording due to insufficient CPU resources."));
            UI_LOG(3, QStringLiteral("CPU rate too high (rate: %1)").arg(load));
            statusBean->SetLocalRecord(false);
            return;
        }
        const int ret = Svc()->AvStartRecord(m_hWnd);
        if (ret != 0) {
            // The button was checked by the click: it must not claim a recording.
            ShowFailure(ret);
            statusBean->SetLocalRecord(false);
            return;
        }
        // The status is updated here as well as the button, because OnRec reads it to decide
        // between start and stop.
        statusBean->status.nLocalRec = 1;
        statusBean->SetLocalRecord(true);
        return;
    }
    // When stopping fails the status keeps its value, so the next OnRec asks to stop again.
    const int ret = Svc()->AvStopRecord(m_hWnd);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    statusBean->status.nLocalRec = 0;
    statusBean->SetLocalRecord(false);
}

// For callers without a button state: the recording status decides whether this starts or stops.
void VideoPlay::OnRec()
{
    onClickRec(statusBean->status.nLocalRec == 0);
}

void VideoPlay::OnManualRec()
{
    // Read once before the call, since the status is rewritten below and the message still needs
    // the earlier value.
    const bool running = statusBean->status.nCentralRec != 0;
    // Central recording goes with the channel's recording right.
    if (!UserRights::CheckHolds(UserRights::kLocalRecording, statusBean->status.lChnId))
        return;
    const int ret = running ? Svc()->AvStopManualRec(m_hWnd) : Svc()->AvStartManualRec(m_hWnd);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    statusBean->status.nCentralRec = running ? 0 : 1;
    statusBean->SetCentralRecord(!running);
    ShowInfo(running ? tr("Central recording stopped.") : tr("Central recording started."));
}

// --- Sound and talk ---------------------------------------------------------------------

bool VideoPlay::IsVoiceRequestPending()
{
    CVoiceOpenState state;
    Svc()->QueryVoiceStatus(state);
    if (state.nState != kVoiceStarting && state.nState != kVoiceClosing)
        return false;
    // The name is needed only for the message. If the channel cannot be read the message is
    // dropped, but the request still counts as pending.
    CChannelBean channel;
    if (Svc()->GetChnInfo(state.lChnId, channel) == 0) {
        const QString name = QString::fromStdString(channel.strName);
        MyMessagBox::ShowMessage(2, state.nState == kVoiceStarting
                ? tr("Still processing the request to start audio from %1. Please wait.").arg(name)
                : tr("Still processing the request to close audio from %1. Please wait.").arg(name));
    }
    return true;
}

// Returns true when the caller may go on with its sound or talk request. Nothing is stopped here:
// a yes to the question only lets the caller emit its signal.
bool VideoPlay::ConfirmAudioConflict()
{
    CChannelBean own;
    // Without the pane's own channel there is nothing to compare, so the request is let through.
    if (Svc()->GetChnInfo(statusBean->status.lChnId, own) != 0)
        return true;
    CVoiceStateInfo voice;
    Svc()->AvGetVoiceStatus(voice);
    if (voice.lTalkChn > 0 && voice.lTalkActive != 0) {
        CChannelBean talk;
        if (Svc()->GetChnInfo(voice.lTalkChn, talk) != 0)
            return true;
        const QString name = QString::fromStdString(talk.strName);
        // A talk on the pane's own talk channel has to be stopped by the user first, so no choice
        // is offered; for another channel the user is asked.
        if (voice.lTalkChn == own.lTalkChn) {
            MyMessagBox::ShowMessage(2, tr("Two-way audio is in use with channel %1. Please stop it first.").arg(name));
            return false;
        }
        return MyMessagBox::ShowMessage(1, tr("Two-way audio is in use with channel %1. Stop now?").arg(name))
            == QDialog::Accepted;
    }
    // Reached only when no talk is active. The broadcast flag alone is not enough: the list must
    // also name someone.
    if (voice.lBroadcastActive != 0 && !voice.lstBroadcast.empty())
        return MyMessagBox::ShowMessage(1, tr("Broadcast is in use. Stop now?")) == QDialog::Accepted;
    return true;
}

void VideoPlay::OnSetSound(bool on)
{
    if (!IsVoiceRequestPending()) {
        if (!on) {
            emit stop_sound();
            return;
        }
        if (ConfirmAudioConflict()) {
            emit start_sound(m_hWnd);
            return;
        }
    }
    // Reached when another request is pending or the user kept the running audio. No signal was
    // sent, so the button must not show sound as on.
    statusBean->SetSound(false);
}

void VideoPlay::OnSetIntercom(bool on)
{
    // Same order as for sound: the pending check covers both directions, the conflict question
    // only switching on.
    if (!IsVoiceRequestPending()) {
        if (!on) {
            emit stop_intercom();
            return;
        }
        if (ConfirmAudioConflict()) {
            emit start_intercom(m_hWnd);
            return;
        }
    }
    statusBean->SetIntercom(false);
}

void VideoPlay::OnToggleIntercom(bool on)
{
    OnSetIntercom(on);
}

void VideoPlay::StartIntercomByChn(CHN_ID lChnId)
{
    // Only the pending check applies; the conflict question is not asked on this path.
    if (!IsVoiceRequestPending())
        emit start_intercom(lChnId);
}

void VideoPlay::StopIntercom()
{
    emit stop_intercom();
}

// Sends the request directly, without the pending and conflict checks of OnSetIntercom.
void VideoPlay::StartIntercom()
{
    emit start_intercom(m_hWnd);
}

void VideoPlay::StartSound()
{
    emit start_sound(m_hWnd);
}

void VideoPlay::StopSound()
{
    emit stop_sound();
}

void VideoPlay::OnFinishPlaySound(int lRet)
{
    // A result that arrives while the pane is closing is dropped, so no message comes up for it.
    if (m_closing)
        return;
    if (lRet != 0)
        ShowFailure(lRet);
}

// --- Alarm, VCA rule and the channel's dialogs ---------------------------------------

void VideoPlay::onClickAlarm()
{
    // The channel comes from the library at the moment of the click, not from the pane's status
    // copy. The right is checked for the same channel that is then triggered.
    CPlayStatusBean playStatus;
    int ret = Svc()->AvPlayGetStatus(m_hWnd, playStatus);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    if (!UserRights::CheckHolds(UserRights::kAlarmConfiguration, playStatus.lChnId))
        return;
    ret = Svc()->AlarmTriggerEmergency(playStatus.lChnId);
    if (ret != 0)
        ShowFailure(ret);
}

void VideoPlay::OnClickIva()
{
    const bool next = !statusBean->vcaRuleShown;
    const int ret = Svc()->AvSetIvaState(m_hWnd, next);
    if (ret != 0) {
        // After a failure the rule counts as hidden, whichever way was asked, so the next click
        // asks to show it.
        statusBean->vcaRuleShown = false;
        ShowFailure(ret);
        return;
    }
    statusBean->vcaRuleShown = next;
}

void VideoPlay::OnAlarmOut()
{
    AlarmOutCtrlDlg dialog(statusBean->status.lChnId, this);
    dialog.exec();
}

void VideoPlay::OnImageEnhance()
{
    ImageEnhance dialog(statusBean->status.lChnId, this);
    dialog.exec();
}
