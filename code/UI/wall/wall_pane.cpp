/*
 * Runs one pane of a wall window: it holds the sub-window record m_oSubWnd, sends play, stop and
 * playback requests for it to the service, and draws title, frame and bars from it. A live start
 * passes through OnStop and StartLive to a worker task, and OnTaskFinished writes the task's
 * record back before the redraw. While the owning screen shows a sequence, naming, stopping and
 * pausing are handed to m_pScreen. In WALL_SCENE_MODE_ALARM_CFG, stop, alarm and playback change
 * the record without calling the service. A local preview, made on first use, can cover the pane,
 * and eventFilter routes its input back here.
 */
#include "wall_pane.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "alarm_pz_wall_ini.h"
#include "client_codes.h"
#include "log_util.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "txt_err_code.h"
#include "ui_wall_pane.h"
#include "video_play.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"
#include "wall_drop_play_thread.h"
#include "wall_grid.h"
#include "wall_pane_status.h"
#include "wall_query_record.h"
#include "wall_screen.h"
#include "wall_types.h"
#include "wall_wnd_info.h"

namespace {

// The two drag kinds are matched against the mime property "type" in dragEnterEvent; the node
// values below are matched against "lNodeType".
const int kPaneDragTreeNode = 1002;
const int kPaneDragChecked = 1004;
const int kPaneNodeChannel = 8;
const int kPaneNodeSequence = 0x4000;
const int kPaneNodeSignal = 0x80000;
const int kPaneChnSignal = CHN_TYPE_SIGNAL_SOURCE;
// Bits tested against a channel's uRights mask, so one channel can hold both.
const unsigned int kPaneLiveRight = 0x1;
const unsigned int kPanePlaybackRight = 0x2;
// Given to SetStatusCode when a channel lacks the live right, so the refusal appears in the pane's
// title like a service error.
const int kPaneNoRightCode = 2026;
const int kPanePreviewScreen = 12;
const int kPaneRecordType = 18;
const int kPaneDefaultSpeed = 3;

// Builds the style sheet of a 16 pixel status icon. The pieces are joined by runs of spaces, which
// a style sheet ignores, and only the url piece takes the image path.
QString IconStyle(const QString& image)
{
    const QString gap(36, QLatin1Char(' '));
    return QStringList{QStringLiteral("QLabel{max-height:16px;"), QStringLiteral("min-height:16px;"),
        QStringLiteral("min-width:16px;"), QStringLiteral("max-width: 16px;"),
        QStringLiteral("background-image: url(%1);").arg(image), QStringLiteral("color: white;"),
        QStringLiteral("border:0px;}")}
        .join(gap);
}

// The stream a live start asks for: 255 resolved by the window's layout, then capped to
// the channel's streams.
int CapStream(int stream, int count)
{
    // Streams count from 0: with count 2, stream 3 becomes 1 and stream 1 stays. With count 0 the
    // result is 0, not -1.
    if (stream >= count)
        stream = count > 0 ? count - 1 : 0;
    return stream;
}

} // namespace

WallPane::WallPane(WALL_ID lWallId, int nWndId, int nMode, WallScreen* parent)
    : WaitTaskWidget(parent, false, true),
      ui(new Ui::WallPane),
      m_lWallId(lWallId),
      m_nWndId(nWndId),
      m_nMode(nMode),
      m_pScreen(parent)
{
    ui->setupUi(this);
    setMinimumSize(24, 24);
    // A pane without a screen gets wall type 0; later code tests m_pScreen before using it.
    m_nWallType = parent ? parent->GetWallType() : 0;
    ui->label->setObjectName(QStringLiteral("label_textcolor"));
    ui->label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAcceptDrops(true);

    // Two bars, so that the close button can come and go with the mouse while the status icons
    // stay.
    m_pStatusBar = new WallPaneStatus(this);
    m_pCloseBar = new WallPaneStatus(this);
    connect(m_pCloseBar->CloseButton(), &QPushButton::clicked, this, &WallPane::OnClose);

    // Actions made with nullptr have no Qt parent and are deleted in the destructor; those made
    // with this go with the pane. A new action has to follow one of the two ways.
    m_pActPreview = new QAction(tr("Preview"), nullptr);
    m_pActPtz = new QAction(tr("PTZ Control"), nullptr);
    m_pActSetAlarm = new QAction(tr("Set Alarming Window"), this);
    m_pActCancelAlarm = new QAction(tr("Cancel Alarming Window"), this);
    m_pActResume = new QAction(tr("Resume Previous Video"), this);
    m_pActWndInfo = new QAction(tr("Window Info"), nullptr);
    connect(m_pActPreview, &QAction::triggered, this, &WallPane::OnPreview);
    connect(m_pActPtz, &QAction::triggered, this, &WallPane::OnShowPtz);
    connect(m_pActSetAlarm, &QAction::triggered, this, &WallPane::OnSetAlarmWnd);
    connect(m_pActCancelAlarm, &QAction::triggered, this, &WallPane::OnCancelAlarmWnd);
    connect(m_pActResume, &QAction::triggered, this, &WallPane::recover_play);
    connect(m_pActWndInfo, &QAction::triggered, this, &WallPane::OnWndInfo);

    m_pStatusBar->show();
    m_pCloseBar->hide();
    UpdateStyle();
}

WallPane::~WallPane()
{
    // The preview goes first, while the bars and ui that its event filter and slots use still
    // exist.
    delete m_pPreview;
    // Created without a parent, so nothing else would free the dialog.
    delete m_pRecordDlg;
    delete m_pActPreview;
    delete m_pActPtz;
    delete m_pActWndInfo;
    delete m_pStatusBar;
    delete m_pCloseBar;
    delete ui;
}

// A missing screen counts as no sequence. Callers rely on this: after a true result they use
// m_pScreen without a further test.
bool WallPane::SeqDisplay() const
{
    return m_pScreen && m_pScreen->IsSeqDisplay();
}

bool WallPane::ScreenFixed() const
{
    return m_pScreen && m_pScreen->IsFixed();
}

// ---------------------------------------------------------------- record and face

void WallPane::SetSubWndInfo(const CVideoWallSceneSubWndInfo& oSub)
{
    // A different record is stored before the calls below, since the title and the style are both
    // worked out from m_oSubWnd. It also closes a preview that belonged to the old content.
    if (oSub != m_oSubWnd) {
        m_oSubWnd = oSub;
        SetStatusCode(0);
        ClosePreview();
        UpdateRights(m_oSubWnd.lChnId);
        UpdateStyle();
        return;
    }
    // An equal record needs no redraw, except in a sequence, where the grid takes the screen's
    // layout again.
    if (SeqDisplay()) {
        SetStatusCode(0);
        ui->frame->SetLayoutType(m_pScreen->GetLayout());
        ui->frame->SetDrawing(true);
        ui->frame->update();
    }
}

void WallPane::UpdateRights(CHN_ID lChnId)
{
    if (lChnId <= 0)
        return;
    CChannelBean chn;
    Svc()->GetChnInfo(lChnId, chn);
    // m_nChnRights is replaced only by a nonzero mask.
    if (chn.uRights != 0)
        m_nChnRights = static_cast<int>(chn.uRights);
}

// Gives the text for the title: the patrol's name during a sequence, otherwise the channel's name.
// No channel or a failed lookup gives an empty string.
QString WallPane::GetDisplayName()
{
    if (SeqDisplay())
        return m_pScreen->GetPatrolName();
    if (m_oSubWnd.lChnId <= 0)
        return QString();
    CChannelBean chn;
    if (m_bSignalSource)
        chn.nKind = kPaneChnSignal;
    if (Svc()->GetChnInfo(m_oSubWnd.lChnId, chn) != 0)
        return QString();
    return QString::fromStdString(chn.strName);
}

// Keeps the code and shows it in the title and tooltip. Code 0 shows the bare name; any other code
// is turned into an error text that includes it. The name is looked up anew on each call.
void WallPane::SetStatusCode(int nCode)
{
    m_nStatusCode = nCode;
    QString text = GetDisplayName();
    if (nCode != 0)
        text = TxtErrCode::GetInstance()->GetNamedErrorText(text, nCode);
    ui->label->setText(text);
    ui->label->setToolTip(text);
}

// Repeats the last code, so a changed name reaches the title without losing the error shown.
void WallPane::RefreshStatusText()
{
    SetStatusCode(m_nStatusCode);
}

void WallPane::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    UpdateStyle();
}

// Redraws the pane from its state: the border follows the selection, the background follows
// whether something plays, and the icon follows nState. Call it after changing any of these.
void WallPane::UpdateStyle()
{
    const QString border
        = m_bSelected ? QStringLiteral("border: 2px solid #ff9933;") : QStringLiteral("border: 1px solid #000000;");
    if (!m_pScreen)
        UI_LOG(4, "pScreen is null");
    const bool seq = SeqDisplay();
    // A channel alone does not make the pane busy: channel 5 in the idle state keeps the dark
    // background, while a sequence counts as busy whatever the record says.
    const bool busy = seq || (m_oSubWnd.lChnId > 0 && m_oSubWnd.nState != WALL_SUBWND_IDLE);
    const QString background
        = busy ? QStringLiteral("background-color: #21395e;") : QStringLiteral("background-color: #18212e;");
    ui->frame->setStyleSheet(QStringLiteral("WallGrid{%1 %2}").arg(border, background));

    // The label is looked up by object name, so renaming it in the bar's form would lose the icon;
    // that case is logged and m_bStatusIcon becomes false.
    QLabel* icon = m_pStatusBar->findChild<QLabel*>(QStringLiteral("labelStatus"));
    m_bStatusIcon = icon != nullptr;
    if (!icon) {
        UI_LOG(4, "labelStatus is null");
    } else if (seq) {
        icon->setStyleSheet(IconStyle(QStringLiteral(":/pic/status/wall-seq-status.png")));
        m_pStatusBar->setStyleSheet(QStringLiteral("QFrame{background: transparent;}"));
    } else if (m_oSubWnd.nState == WALL_SUBWND_PLAYBACK) {
        icon->setStyleSheet(IconStyle(QStringLiteral(":/pic/status/wall-rec-status.png")));
        m_pStatusBar->setStyleSheet(
            QStringLiteral("QFrame{background-color: #142333;") + QString(44, QLatin1Char(' ')) + "border: 0px;}");
    } else if (m_oSubWnd.nState == WALL_SUBWND_LIVE) {
        icon->setStyleSheet(IconStyle(QStringLiteral(":/pic/status/wall-live-status.png")));
        m_pStatusBar->setStyleSheet(QStringLiteral("QFrame{background: transparent;}"));
    } else {
        // Alarm video ends up here as well as an idle pane: it has no icon of its own in this
        // chain, and PlaceBars passes m_bAlarm to the bar for it.
        m_bStatusIcon = false;
        ClosePreview();
    }
    PlaceBars();
    ui->frame->SetLayoutType(seq ? m_pScreen->GetLayout() : VIDEO_LAYOUT_0);
    ui->frame->SetDrawing(seq);
    ui->frame->update();
}

// Lines the bars up from the right edge. With a pane 300 wide, a close bar of 20 and a status bar
// of 40, they start at 280 and 240. SetButtons comes before each move so that the widths read are
// those with the current buttons.
void WallPane::PlaceBars()
{
    m_pCloseBar->SetButtons(m_bHovered, false, false);
    m_pCloseBar->move(width() - m_pCloseBar->width(), 1);
    m_pStatusBar->SetButtons(false, m_bStatusIcon, m_bAlarm);
    m_pStatusBar->move(width() - m_pCloseBar->width() - m_pStatusBar->width(), 1);
    m_pStatusBar->raise();
    m_pCloseBar->raise();
}

// ---------------------------------------------------------------- play and stop

int WallPane::PlayChannel(CHN_ID lChnId, int nStream, int nChnType)
{
    // A failed stop ends the call with its code, so no new video is requested over one still
    // running. A result of 0 does not mean the video plays: the outcome of the start arrives in
    // OnTaskFinished.
    const int ret = OnStop();
    if (ret != 0)
        return ret;
    StartLive(lChnId, nStream, nChnType);
    return 0;
}

void WallPane::StartLive(CHN_ID lChnId, int nStream, int nChnType)
{
    if (!m_pScreen) {
        UI_LOG(4, "pScreen is null");
        return;
    }
    CChannelBean chn;
    if (nChnType == kPaneChnSignal)
        chn.nKind = kPaneChnSignal;
    Svc()->GetChnInfo(lChnId, chn);
    m_nChnRights = static_cast<int>(chn.uRights);
    // Without the live right nothing is sent. The channel and stream are still recorded, in the
    // idle state, so ReplayChn can try them again.
    if (!(chn.uRights & kPaneLiveRight)) {
        SetStatusCode(kPaneNoRightCode);
        m_oSubWnd.lChnId = lChnId;
        m_oSubWnd.nStream = nStream;
        m_oSubWnd.nState = WALL_SUBWND_IDLE;
        UI_LOG(2, QString("Chn [%1] no live privilege").arg(lChnId));
        return;
    }
    CVideoWallLiveParam param;
    param.lWallId = m_lWallId;
    param.nWndId = m_nWndId;
    param.nSubId = m_oSubWnd.nSubId;
    param.lChnId = lChnId;
    param.nChnKind = nChnType;
    if (m_bSignalSource)
        param.nPlayKind = kWallPlaySignalSource;
    // kStreamAuto is first resolved by the screen's layout and then capped. If the layout picks
    // stream 1 and the channel has one stream, CapStream(1, 1) gives 0.
    int stream = nStream;
    if (stream == kStreamAuto)
        CCommonUtil::SwitchStreamId(m_pScreen->GetLayout(), stream);
    param.nStream = CapStream(stream, chn.nStreamCount);
    // The record is left alone here; it changes when the task ends and OnTaskFinished copies the
    // thread's version.
    StartTask(new WallDropPlayThread(param, m_nMode));
}

// Takes over the result of a live start; other kinds of task are ignored. The record is copied on
// failure too, and before SetStatusCode, so the error text names the channel that was tried.
void WallPane::OnTaskFinished(int nResult, TaskThread* pThread)
{
    auto* play = qobject_cast<WallDropPlayThread*>(pThread);
    if (!play)
        return;
    m_oSubWnd = play->GetSubWndInfo();
    SetStatusCode(nResult);
    UpdateStyle();
    emit play_finished(this);
}

void WallPane::ResumeLive()
{
    // Copied first because OnStop rewrites the record.
    const CHN_ID chn = m_oSubWnd.lChnId;
    const int stream = m_oSubWnd.nStream;
    const int kind = m_oSubWnd.nChnKind;
    if (OnStop() == 0)
        StartLive(chn, stream, kind);
}

void WallPane::ReplayChn()
{
    if (m_oSubWnd.lChnId > 0)
        ResumeLive();
}

void WallPane::PlayPatrol(COMMON_ID lSeqId)
{
    if (!m_pScreen) {
        UI_LOG(4, "pScreen is null");
        return;
    }
    // A sequence belongs to the whole screen, so one dropped on a single pane starts there.
    m_pScreen->StartSeqDisplay(lSeqId);
}

void WallPane::BatchPlay(QList<CHN_ID>& lstChn, int nStream, bool bFlag)
{
    emit batch_play(m_oSubWnd.nSubId, lstChn, nStream, bFlag);
}

// Stops what the pane shows and returns 0 or the service's error. An idle pane returns 0 at once,
// so callers need not check the state first. On an error the state and task number stay, so the
// stop can be tried again.
int WallPane::OnStop()
{
    if (SeqDisplay())
        return m_pScreen->OnStopPatrol();
    if (m_oSubWnd.nState == WALL_SUBWND_IDLE)
        return 0;
    int ret = 0;
    const int sub = m_oSubWnd.nSubId;
    if (m_oSubWnd.nState == WALL_SUBWND_ALARM_LIVE)
        m_bAlarm = false;
    // In alarm configuration nothing really plays, so ret stays 0 and only the record is reset.
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG) {
        switch (m_oSubWnd.nState) {
        case WALL_SUBWND_ALARM_LIVE:
            if (m_pScreen)
                m_pScreen->EndAlarmLink();
            // Linked alarm video and playback are stopped by the task number saved at their start;
            // plain live video is named by wall, window and sub-window alone.
            ret = Svc()->VideoWallStopLinkLive(m_lWallId, m_nWndId, sub, m_oSubWnd.nTask);
            break;
        case WALL_SUBWND_PLAYBACK:
            ret = Svc()->VideoWallStopPlayback(m_lWallId, m_nWndId, sub, m_oSubWnd.nTask);
            break;
        case WALL_SUBWND_LIVE:
            ret = Svc()->VideoWallStopPlay(m_lWallId, m_nWndId, sub);
            break;
        default:
            break;
        }
    }
    if (ret != 0) {
        ShowFailure(ret);
        return ret;
    }
    // The channel and stream are kept on purpose of later use: ReplayChn starts them again and
    // ClearChn names them to the service.
    m_oSubWnd.nState = WALL_SUBWND_IDLE;
    m_oSubWnd.nTask = 0;
    m_oSubWnd.nPreset = 0;
    UpdateStyle();
    return 0;
}

// Stops the video and then empties the pane, in that order; if the stop fails the channel stays.
int WallPane::ClearChn()
{
    const int ret = OnStop();
    if (ret != 0)
        return ret;
    // Must run before lChnId is set to 0, since the call names the channel and stream concerned.
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG)
        Svc()->VideoWallSubWndBindChn(m_lWallId, m_nWndId, m_oSubWnd.nSubId, m_oSubWnd.lChnId, m_oSubWnd.nStream, 0);
    m_oSubWnd.lChnId = 0;
    m_nChnRights = 0;
    SetStatusCode(0);
    return 0;
}

void WallPane::OnClose()
{
    // Closing has two stages: with a preview open the button closes just that and the wall goes on
    // playing; without one it stops the wall video and clears the channel.
    if (m_pPreview && m_pPreview->isVisible()) {
        m_pPreview->OnClickClose();
        TakeOutPreview();
    } else {
        m_pStatusBar->hide();
        m_pCloseBar->hide();
        ClearChn();
    }
    emit pane_selected(this, false);
}

// Puts alarm video in the pane in place of what was there; the result of OnStop is not waited on.
// It returns 1 without a screen and 0 otherwise, so a start the service refuses is seen in the
// status text and the idle state, not in the return value.
int WallPane::AlarmLinkLive(CHN_ID lChnId)
{
    OnStop();
    if (!m_pScreen)
        return 1;
    CChannelBean chn;
    Svc()->GetChnInfo(lChnId, chn);
    CVideoWallLiveParam param;
    param.lWallId = m_lWallId;
    param.nWndId = m_nWndId;
    param.nSubId = m_oSubWnd.nSubId;
    param.lChnId = lChnId;
    param.nPlayKind = kWallPlayAlarmLive;
    int stream = kStreamAuto;
    CCommonUtil::SwitchWallStreamId(m_pScreen->GetLayout(), stream);
    param.nStream = CapStream(stream, chn.nStreamCount);
    m_oSubWnd.lChnId = lChnId;
    m_oSubWnd.nChnKind = 0;
    m_oSubWnd.nStream = param.nStream;
    // The service call writes the task number into param, which is why nTask is read from it
    // afterwards. Alarm configuration counts as success without a call.
    const int ret = m_nMode == WALL_SCENE_MODE_ALARM_CFG ? 0 : Svc()->VideoWallStartLive(param);
    if (ret == 0) {
        m_bAlarm = true;
        m_oSubWnd.nState = WALL_SUBWND_ALARM_LIVE;
        m_oSubWnd.nTask = param.nTask;
    } else {
        m_oSubWnd.nState = WALL_SUBWND_IDLE;
        m_oSubWnd.nTask = -1;
    }
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    ini->IsAlarming = true;
    ini->TaskNo = param.nTask;
    ini->SaveConfig(CAlarmPZWallIni::SECTION_ALARM);
    SetStatusCode(ret);
    PlaceBars();
    UpdateStyle();
    return 0;
}

int WallPane::PlayTransByWnd(N_HWND hWnd)
{
    const int ret = Svc()->AvPlayTransByWnd(hWnd, m_lWallId, m_nWndId, m_oSubWnd.nSubId, m_oSubWnd.nTask);
    if (ret != 0)
        ShowFailure(ret);
    return ret;
}

void WallPane::GotoPreset(CHN_ID lChnId, int nPreset)
{
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG)
        Svc()->PtzGotoPreset(lChnId, nPreset);
    // Remembered in alarm configuration too, where the camera is not moved, so that GetViewRes can
    // report it.
    m_oSubWnd.nPreset = nPreset;
}

void WallPane::GetViewRes(CViewRes& oRes)
{
    // During a sequence only the type and sequence id are filled in; channel, stream and preset
    // belong to type 0.
    if (SeqDisplay()) {
        oRes.nType = 1;
        oRes.nSeqId = m_pScreen->GetWndInfo().lSeqId;
        return;
    }
    oRes.nType = 0;
    oRes.lChnId = m_oSubWnd.lChnId;
    oRes.nStream = m_oSubWnd.nStream;
    oRes.nPreset = m_oSubWnd.nPreset;
}

bool WallPane::IsPtzEnabled() const
{
    // PTZ needs an open preview on plain live video. Alarm video does not qualify, although
    // OnPreview opens for it.
    return m_oSubWnd.nState == WALL_SUBWND_LIVE && m_pPreview && m_pPreview->isVisible() && m_pPreview->IsPtzEnabled();
}

N_HWND WallPane::GetPreviewWnd() const
{
    // A preview that exists but is hidden gives nullptr, as does one never made.
    return m_pPreview && m_pPreview->isVisible() ? m_pPreview->GetPlayWnd() : nullptr;
}

// ---------------------------------------------------------------- menu and dialogs

void WallPane::BuildContextMenu(QMenu& menu)
{
    if (m_pScreen) {
        // Set and cancel exclude each other, so the menu holds one of them according to the
        // screen's state.
        menu.addAction(m_pScreen->IsAlarmWnd() ? m_pActCancelAlarm : m_pActSetAlarm);
        if (m_pScreen->IsAlarmLinkOn())
            menu.addAction(m_pActResume);
    }
    if (!menu.isEmpty())
        menu.addSeparator();
    // The menu is passed by reference, so directly connected receivers can add entries before
    // contextMenuEvent tests whether it is empty.
    emit screen_contextmenuevent(menu);
}

void WallPane::contextMenuEvent(QContextMenuEvent* pEvent)
{
    auto* menu = new QMenu;
    BuildContextMenu(*menu);
    if (!menu->isEmpty())
        menu->exec(pEvent->globalPos());
    delete menu;
}

void WallPane::OnSetAlarmWnd()
{
    if (m_pScreen)
        m_pScreen->NotifyAlarmScreenChanged();
}

void WallPane::OnCancelAlarmWnd()
{
    if (!m_pScreen)
        return;
    m_bAlarm = false;
    m_pScreen->CancelAlarmWnd();
    PlaceBars();
}

void WallPane::OnWndInfo()
{
    CVideoWallWndDeCodeInfo info;
    const int ret = Svc()->VideoWallGetWndDeCodeInfo(m_lWallId, m_nWndId, m_oSubWnd.nSubId, info);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    CVideoWallSceneSubWndInfo sub = m_oSubWnd;
    // A library event may delete this pane, and the dialog with it, while it runs.
    QPointer<WallWndInfo> dialog = new WallWndInfo(sub, info, this);
    dialog->exec();
    if (dialog)
        delete dialog.data();
}

void WallPane::OnShowPtz()
{
    emit show_ptz(true);
}

// ---------------------------------------------------------------- mouse, hover, drops

bool WallPane::event(QEvent* pEvent)
{
    // Stops events of all types before Qt hands them to their handlers, not just mouse input.
    // eventFilter makes the same test for the preview.
    if (m_bEventsBlocked) {
        pEvent->ignore();
        return true;
    }
    return WaitTaskWidget::event(pEvent);
}

void WallPane::enterEvent(QEvent*)
{
    if (!m_pScreen) {
        UI_LOG(4, "pScreen is null");
        return;
    }
    // An empty pane has nothing to close, and selection mode offers no closing, so neither shows
    // the bar.
    if ((SeqDisplay() || m_oSubWnd.lChnId > 0) && m_nMode != WALL_SCENE_MODE_SELECT) {
        m_pStatusBar->show();
        // Set before PlaceBars, which passes it to the close bar as the state of its button.
        m_bHovered = true;
        PlaceBars();
        m_pCloseBar->show();
    }
}

void WallPane::leaveEvent(QEvent*)
{
    m_bHovered = false;
    PlaceBars();
    m_pCloseBar->hide();
}

void WallPane::mousePressEvent(QMouseEvent* pEvent)
{
    // Rights are read again before the selection is announced, so receivers find the current ones.
    UpdateRights(m_oSubWnd.lChnId);
    // The modifiers must equal Ctrl exactly: Ctrl+Shift with the left button counts as a plain
    // selection.
    const bool ctrl = pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::ControlModifier;
    emit pane_selected(this, ctrl);
    emit sel_chn(m_oSubWnd.lChnId);
    // Ignored so that Qt offers the press to the parent widget as well; move and release do the
    // same.
    pEvent->ignore();
}

void WallPane::mouseMoveEvent(QMouseEvent* pEvent)
{
    pEvent->ignore();
}

void WallPane::mouseReleaseEvent(QMouseEvent* pEvent)
{
    pEvent->ignore();
}

void WallPane::mouseDoubleClickEvent(QMouseEvent*)
{
    emit pane_double_click();
}

void WallPane::moveEvent(QMoveEvent* pEvent)
{
    WaitTaskWidget::moveEvent(pEvent);
    PlaceBars();
}

void WallPane::resizeEvent(QResizeEvent* pEvent)
{
    WaitTaskWidget::resizeEvent(pEvent);
    PlaceBars();
}

void WallPane::dragEnterEvent(QDragEnterEvent* pEvent)
{
    const QMimeData* data = pEvent->mimeData();
    const int type = data->property("type").toInt();
    const int node = data->property("lNodeType").toInt();
    // Checked channels are accepted whatever the node type. A single tree node also needs a known
    // type: 1002 with node 8 passes, 1002 with node 4 does not. Missing properties read as 0 and
    // are refused.
    const bool accepted = type == kPaneDragChecked
        || (type == kPaneDragTreeNode
            && (node == kPaneNodeChannel || node == kPaneNodeSequence || node == kPaneNodeSignal));
    if (!accepted) {
        pEvent->ignore();
        return;
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void WallPane::dropEvent(QDropEvent* pEvent)
{
    // Cleared on every drop, because StartLive and GetDisplayName read it and a channel dropped
    // after a signal source would otherwise be treated as one.
    m_bSignalSource = false;
    const QMimeData* data = pEvent->mimeData();
    const int node = data->property("lNodeType").toInt();
    bool ok = false;
    // What the number means depends on the node type: a signal source, sequence or channel id, or
    // else the address of a list. An unreadable value becomes 0, which the last branch catches as
    // a null pointer.
    qlonglong id = data->property("id").toLongLong(&ok);
    if (!ok)
        id = 0;
    pEvent->acceptProposedAction();
    if (node == kPaneNodeSignal) {
        // Set before the start, since StartLive uses it to choose the play kind.
        m_bSignalSource = true;
        PlaySignalSource(id);
    } else if (node == kPaneNodeSequence) {
        PlayPatrol(id);
    } else if (node == kPaneNodeChannel) {
        if (OnStop() == 0)
            StartLive(id, kStreamAuto, 0);
        emit pane_selected(this, false);
    } else {
        // The dragging tree's checked channels, valid while the drop runs: copied now.
        const auto* checked = reinterpret_cast<const QList<CHN_ID>*>(static_cast<quintptr>(id));
        if (!checked) {
            UI_LOG(4, "pChnList is null");
            return;
        }
        QList<CHN_ID> channels = *checked;
        emit batch_play(m_oSubWnd.nSubId, channels, kStreamAuto, true);
        emit pane_selected(this, false);
    }
}

void WallPane::PlaySignalSource(CHN_ID lChnId)
{
    if (!m_pScreen) {
        UI_LOG(4, "pScreen is null");
        return;
    }
    CChannelBean chn;
    chn.nKind = kPaneChnSignal;
    // The source is looked up before the stop, so an unknown one leaves the current video running.
    if (Svc()->GetChnInfo(lChnId, chn) != 0)
        return;
    if (OnStop() == 0)
        StartLive(lChnId, kStreamAuto, kPaneChnSignal);
    emit pane_selected(this, false);
}

// The preview covers the pane and would keep its input. Its events are therefore passed to the
// pane's own handlers, and returning true keeps them from the preview.
bool WallPane::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pPreview)
        return WaitTaskWidget::eventFilter(pWatched, pEvent);
    if (m_bEventsBlocked)
        return true;
    const QEvent::Type type = pEvent->type();
    // On a fixed screen just entering and double clicks are taken over; the rest, drops and
    // context menu included, goes on to the preview.
    if (ScreenFixed()) {
        if (type == QEvent::Enter) {
            enterEvent(pEvent);
            return true;
        }
        if (type == QEvent::MouseButtonDblClick) {
            mouseDoubleClickEvent(static_cast<QMouseEvent*>(pEvent));
            return true;
        }
        return false;
    }
    switch (type) {
    case QEvent::MouseButtonPress:
        mousePressEvent(static_cast<QMouseEvent*>(pEvent));
        return true;
    case QEvent::MouseButtonRelease:
        mouseReleaseEvent(static_cast<QMouseEvent*>(pEvent));
        return true;
    case QEvent::MouseButtonDblClick:
        mouseDoubleClickEvent(static_cast<QMouseEvent*>(pEvent));
        return true;
    case QEvent::MouseMove:
        mouseMoveEvent(static_cast<QMouseEvent*>(pEvent));
        return true;
    case QEvent::Enter:
        enterEvent(pEvent);
        return true;
    case QEvent::DragEnter:
        dragEnterEvent(static_cast<QDragEnterEvent*>(pEvent));
        return true;
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent*>(pEvent));
        return true;
    case QEvent::ContextMenu:
        contextMenuEvent(static_cast<QContextMenuEvent*>(pEvent));
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- playback on the wall

void WallPane::OnSearchRecord()
{
    const CHN_ID chn = m_oSubWnd.lChnId;
    if (chn == -1) {
        UI_LOG(4, QString("Invalid chn [%1]").arg(chn));
        return;
    }
    // Uses the mask cached for the pane's channel, while SearchRecord asks the service again.
    if (!(m_nChnRights & kPanePlaybackRight)) {
        UI_LOG(2, QString("Chn [%1] no playback privilege").arg(chn));
        return;
    }
    SearchRecord(chn);
}

void WallPane::SearchRecord(CHN_ID lChnId)
{
    if (lChnId == -1) {
        UI_LOG(4, QString("Invalid chn [%1]").arg(lChnId));
        return;
    }
    // Also checked here: a channel given by the operation page needs the right as well.
    CChannelBean chn;
    Svc()->GetChnInfo(lChnId, chn);
    if (!(chn.uRights & kPanePlaybackRight)) {
        UI_LOG(2, QString("Chn [%1] no playback privilege").arg(lChnId));
        return;
    }
    // Made once and used again for later searches; the destructor frees it.
    if (!m_pRecordDlg)
        m_pRecordDlg = new WallQueryRecord(nullptr);
    m_pRecordDlg->SetChannel(lChnId);
    if (m_pRecordDlg->exec() == QDialog::Accepted)
        PlaybackOnWall(m_pRecordDlg);
}

void WallPane::PlaybackOnWall(WallQueryRecord* pDlg)
{
    if (!pDlg) {
        UI_LOG(4, "Dlg is null");
        return;
    }
    // Stopping comes first, while nState and nTask still describe the old video; both are
    // overwritten below.
    OnStop();
    m_oRecordDate = pDlg->GetDate();
    RECORD_SRC_E src = pDlg->GetRecordSrc();
    pDlg->GetRecordList(m_mapRecords, src);
    m_nRecordSrc = src;
    CVideoWallPlaybackParam param;
    param.lWallId = m_lWallId;
    param.nWndId = m_nWndId;
    param.nSubId = m_oSubWnd.nSubId;
    param.lChnId = m_oSubWnd.lChnId;
    param.uStart = static_cast<unsigned int>(pDlg->GetStartTime());
    // Playback runs from the chosen start to the last second of that day in local time: a start at
    // 10:00:00 ends at 23:59:59 and does not run into the next day.
    param.uEnd
        = static_cast<unsigned int>(QDateTime(m_oRecordDate, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch());
    param.nType = kPaneRecordType;
    param.nSource = pDlg->GetRecordSrc();
    const int ret = m_nMode == WALL_SCENE_MODE_ALARM_CFG ? 0 : Svc()->VideoWallPlaybackByTime(param);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    m_oSubWnd.nState = WALL_SUBWND_PLAYBACK;
    // OnStop needs this number to end the playback.
    m_oSubWnd.nTask = param.nTask;
    m_oSubWnd.nStream = 0;
    m_oSubWnd.nPreset = 0;
    UpdateStyle();
    emit pane_selected(this, false);
}

// ---------------------------------------------------------------- local preview

void WallPane::OnPreview()
{
    // A preview needs video that is live on the wall; in the idle, playback and other states the
    // call does nothing.
    if (m_oSubWnd.nState != WALL_SUBWND_LIVE && m_oSubWnd.nState != WALL_SUBWND_ALARM_LIVE)
        return;
    // The signals are connected just once, when the preview is made. Connecting again on reuse
    // would run each slot twice.
    if (!m_pPreview) {
        m_pPreview = new VideoPlay(true, 0, kPanePreviewScreen, this, m_nWallType);
        m_pPreview->SetForwardContextMenu(true);
        m_pPreview->installEventFilter(this);
        connect(m_pPreview, &VideoPlay::close_wnd, this, &WallPane::OnHidePreview);
        connect(m_pPreview, &VideoPlay::screen_contextmenuevent, this, &WallPane::screen_contextmenuevent);
        connect(m_pPreview, &VideoPlay::click_pane, this, &WallPane::OnClickPreview);
        connect(m_pPreview->GetPlaybackMgr(), QOverload<>::of(&VideoPlaybackMgr::finish_playback), this,
            &WallPane::OnFinishPlayback);
        connect(m_pPreview->GetPlaybackMgr(), &VideoPlaybackMgr::refresh_play_time, this, &WallPane::OnRefreshPlayTime);
        connect(m_pPreview, &VideoPlay::show_ptz, this, &WallPane::OnShowPtz);
        connect(m_pPreview, &VideoPlay::show_WndInfo, this, &WallPane::OnWndInfo);
    } else {
        m_pPreview->SetLive(true);
    }
    // The preview takes the place of the play area in the layout; TakeOutPreview puts things back.
    ui->oVideoPlayArea->hide();
    ui->verticalLayout_2->addWidget(m_pPreview);
    m_pPreview->SetScreenId(kPanePreviewScreen);
    m_pPreview->show();
    // Sent on each opening, because the pane's channel may have changed since the preview was last
    // used.
    m_pPreview->PlayLive(m_oSubWnd.lChnId, 0);
    emit start_preview();
}

void WallPane::ClosePreview()
{
    // isHidden() is true only for a widget hidden itself, so a preview is still closed when it is
    // out of sight because a parent is hidden.
    if (m_pPreview && !m_pPreview->isHidden())
        m_pPreview->OnClickClose();
}

void WallPane::TakeOutPreview()
{
    if (!m_pPreview)
        return;
    ui->verticalLayout_2->removeWidget(m_pPreview);
    ui->oVideoPlayArea->show();
    emit show_ptz(false);
    // Hidden, not deleted, so OnPreview can use it again with its connections. It must be hidden
    // here, since leaving the layout does not hide a widget.
    m_pPreview->hide();
}

void WallPane::OnHidePreview()
{
    TakeOutPreview();
}

void WallPane::OnClickPreview()
{
    emit pane_selected(this, false);
}

void WallPane::OnFinishPlayback()
{
    emit finish_playback(this);
}

void WallPane::OnRefreshPlayTime(N_TIME_T lTime, int)
{
    // The pane adds itself, so a receiver serving several panes can tell whose time it is.
    emit refresh_play_time(lTime, this);
}

void WallPane::PlayRecord(N_TIME_T lTime, int nSource)
{
    if (!m_pPreview) {
        UI_LOG(4, "pVideoPlay is null");
        return;
    }
    VideoPlaybackMgr* mgr = m_pPreview->GetPlaybackMgr();
    mgr->SetSync(false);
    // The current speed is passed along, so jumping to another time does not reset it.
    mgr->PlayAtTime(lTime, static_cast<uint>(nSource), m_pPreview->GetPlayState().nSpeed);
}

void WallPane::OnPause()
{
    // A sequence is paused as a whole by the screen; otherwise the pause goes to the preview's
    // playback and leaves the wall alone. OnResume makes the same choice.
    if (SeqDisplay()) {
        m_pScreen->PauseSeqDisplay(true);
        return;
    }
    if (!m_pPreview) {
        UI_LOG(4, "pVideoPlay is null");
        return;
    }
    m_pPreview->GetPlaybackMgr()->PausePlay(true);
}

void WallPane::OnResume()
{
    if (SeqDisplay()) {
        m_pScreen->PauseSeqDisplay(false);
        return;
    }
    if (!m_pPreview) {
        UI_LOG(4, "pVideoPlay is null");
        return;
    }
    m_pPreview->GetPlaybackMgr()->PausePlay(false);
}

void WallPane::SetPlaySpeed(int nSpeed)
{
    if (!m_pPreview) {
        UI_LOG(4, "pVideoPlay is null");
        return;
    }
    m_pPreview->GetPlaybackMgr()->SetPlaySpeed(nSpeed);
}

int WallPane::GetPlaySpeed() const
{
    if (!m_pPreview) {
        UI_LOG(4, "pVideoPlay is null");
        // With no preview there is no speed to read, so callers get the default of 3 and need not
        // handle an error.
        return kPaneDefaultSpeed;
    }
    return m_pPreview->GetPlayState().nSpeed;
}

bool WallPane::IsPlayPaused() const
{
    // A pane without a preview counts as not paused; the sequence's own pause is not reported
    // here.
    return m_pPreview && m_pPreview->GetPlayState().nPaused != 0;
}

void WallPane::RequestPlayTime()
{
    // Without a preview the request is dropped with no log entry, unlike in the playback controls
    // above.
    if (m_pPreview)
        m_pPreview->GetPlaybackMgr()->RequestPlayTime();
}
