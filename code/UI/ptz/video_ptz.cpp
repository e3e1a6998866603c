/*
 * Steers the camera of one video pane: it turns button presses into library commands and keeps the
 * preset and patrol controls in step with the library. SetChannel() stores channel, pane and
 * window, and the refresh methods read everything else from the library for them. m_nView selects
 * the preset view (0) or the patrol view (1). Patrol events lead through a queued signal to
 * updateCruiseStatus(), which picks the idle, running or recording look. A patrol number of -1
 * stands for none and 0 for the recorded patrol. At most one route dialog is open, and its signals
 * run the panel's own patrol and preset methods.
 */
#include "video_ptz.h"
#include "client_codes.h"

#include <QBitmap>
#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItemModel>

#include "live_add_preset.h"
#include "live_patrol_route.h"
#include "live_watch_dlg.h"
#include "log_util.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_devices.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "txt_err_code.h"
#include "ui_video_ptz.h"
#include "user_rights.h"
#include "video_area_hooks.h"

namespace {

const unsigned int kCapabilityPtz = 0x8;
// Routes a channel lists at most, the recorded patrol included.
const int kMaxListedRoutes = 16;
// Untranslated name, used for the track record and the current name; the box shows the translated
// text instead.
const char* const kRecordedPatrol = "Recorded Patrol";

} // namespace

VideoPtz::VideoPtz(QWidget* parent) : PtzPanelBase(parent), ui(new Ui::VideoPtz)
{
    ui->setupUi(this);

    // Style names, after the by-name connections of the form.
    setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->ptzwidget->setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->ptzwidget_2->setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->widget_show->setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->widget_hide->setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    ui->btn3D->setObjectName(QStringLiteral("3DPosition"));
    ui->btn3DOff->setObjectName(QStringLiteral("3DPositionOff"));
    ui->btnAddPreset->setObjectName(QStringLiteral("PtzAdd"));
    ui->btnAddPatrol->setObjectName(QStringLiteral("PtzAdd"));
    ui->btnDelPreset->setObjectName(QStringLiteral("PtzDel"));
    ui->btnDelPatrol->setObjectName(QStringLiteral("PtzDel"));
    ui->btnPatrolEdit->setObjectName(QStringLiteral("PtzEdit"));
    ui->btnGotoPreset->setObjectName(QStringLiteral("GotoPreset"));
    ui->btnN->setObjectName(QStringLiteral("North"));
    ui->btnNE->setObjectName(QStringLiteral("NorthEast"));
    ui->btnE->setObjectName(QStringLiteral("East"));
    ui->btnSE->setObjectName(QStringLiteral("SouthEast"));
    ui->btnS->setObjectName(QStringLiteral("South"));
    ui->btnSW->setObjectName(QStringLiteral("SouthWest"));
    ui->btnW->setObjectName(QStringLiteral("West"));
    ui->btnNW->setObjectName(QStringLiteral("NorthWest"));
    ui->btnStop->setObjectName(QStringLiteral("PtzStop"));
    ui->btnPlan->setObjectName(QStringLiteral("PatrolPlan"));
    ui->btnRec->setObjectName(QStringLiteral("PatrolRecord"));
    ui->btnStartPatrol->setObjectName(QStringLiteral("PatrolStart"));
    ui->stopBtn->setObjectName(QStringLiteral("PatrolRecordStop"));
    ui->stopRecordBtn->setObjectName(QStringLiteral("PatrolRecordStop"));
    ui->btnFocus->setObjectName(QStringLiteral("PtzFocus"));
    ui->btnZoom->setObjectName(QStringLiteral("PtzZoom"));
    ui->btnFocusPlus->setObjectName(QStringLiteral("PtzIncrease"));
    ui->btnZoomPlus->setObjectName(QStringLiteral("PtzIncrease"));
    ui->btnFocusSub->setObjectName(QStringLiteral("PtzDecrease"));
    ui->btnZoomSub->setObjectName(QStringLiteral("PtzDecrease"));
    // The visible button of a pair shows the present state; a click sets the other.
    ui->btnLightOn_2->setObjectName(QStringLiteral("LightOff"));
    ui->btnLightOff_2->setObjectName(QStringLiteral("LightOn"));
    ui->btnWiperOn_2->setObjectName(QStringLiteral("WiperOff"));
    ui->btnWiperOff_2->setObjectName(QStringLiteral("WiperOn"));
    ui->btnIROn_2->setObjectName(QStringLiteral("IROff"));
    ui->btnIROff_2->setObjectName(QStringLiteral("IROn"));
    ui->btnHeatOn_2->setObjectName(QStringLiteral("HeatOff"));
    ui->btnHeatOff_2->setObjectName(QStringLiteral("HeatOn"));
    ui->btnSnowOn_2->setObjectName(QStringLiteral("WipeSnowOff"));
    ui->btnSnowOff_2->setObjectName(QStringLiteral("WipeSnowOn"));
    ui->label_2->setObjectName(QStringLiteral("SpilitLabel"));
    ui->label_3->setObjectName(QStringLiteral("SpilitLabel"));
    ui->label_4->setObjectName(QStringLiteral("SpilitLabel"));
    ui->cbxPreset->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
    ui->cbxPatrol->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));

    // Setting the range can move the slider's value, for example from 0 to 1. The valueChanged
    // connection is made further down, so this step sends no speed to a camera.
    ui->sldSpeed->setRange(1, 9);
    ui->sldSpeed->setPageStep(1);
    ui->widget_show->show();
    ui->ptzwidget_2->hide();
    ui->widget_hide->hide();
    resize(411, 153);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);

    // The twelve press slots are connected by name through the form; their releases share one
    // slot, because a release only has to stop what the press began. btnStop is left out, as it
    // acts on a click.
    for (QPushButton* button : {ui->btnE, ui->btnW, ui->btnN, ui->btnS, ui->btnNE, ui->btnNW, ui->btnSE, ui->btnSW,
                                ui->btnZoomPlus, ui->btnZoomSub, ui->btnFocusPlus, ui->btnFocusSub})
        connect(button, &QPushButton::released, this, &VideoPtz::OnBtnReleased);
    // activated() comes only from a choice by the operator. Code that calls setCurrentIndex() does
    // not reach getCurrentInfo(), so it must set the current number and name itself or have them
    // parsed later.
    connect(ui->cbxPatrol, QOverload<int>::of(&QComboBox::activated), this, &VideoPtz::getCurrentInfo);
    // The boxes and the panel share the GUI thread, so both list slots run inside the emit and
    // have refilled the box by the time its list opens.
    connect(ui->cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this, &VideoPtz::OnGetPatrolList);
    connect(ui->cbxPreset, &PresetComboBoxInPtz::showPresetList, this, &VideoPtz::OnGetPresetList);
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &VideoPtz::OnSetSpeed);

    // Only the drawn part of a pad button takes clicks.
    const std::pair<QPushButton*, const char*> masks[] = {
        {ui->btnW, ":/pic/ptz/ptz-left.png"},        {ui->btnNW, ":/pic/ptz/ptz-left-up.png"},
        {ui->btnN, ":/pic/ptz/ptz-up.png"},          {ui->btnNE, ":/pic/ptz/ptz-right-up.png"},
        {ui->btnE, ":/pic/ptz/ptz-right.png"},       {ui->btnSE, ":/pic/ptz/ptz-right-down.png"},
        {ui->btnS, ":/pic/ptz/ptz-down.png"},        {ui->btnSW, ":/pic/ptz/ptz-left-down.png"},
        {ui->btnStop, ":/pic/ptz/ptz-stop.png"},
    };
    for (const auto& mask : masks) {
        const QPixmap picture(QString::fromLatin1(mask.second));
        // A button whose picture cannot be loaded keeps its full rectangle as click area; an empty
        // mask is not applied.
        if (picture.isNull())
            UI_LOG(3, QStringLiteral("Missing picture [%1]").arg(QString::fromLatin1(mask.second)));
        else
            mask.first->setMask(picture.mask());
    }

    for (QWidget* w : {static_cast<QWidget*>(ui->cbxPatrol), static_cast<QWidget*>(ui->btnRec),
                       static_cast<QWidget*>(ui->stopRecordBtn), static_cast<QWidget*>(ui->btnStartPatrol),
                       static_cast<QWidget*>(ui->stopBtn), static_cast<QWidget*>(ui->btnDelPatrol),
                       static_cast<QWidget*>(ui->btnPlan), static_cast<QWidget*>(ui->btnAddPatrol),
                       static_cast<QWidget*>(ui->btnPatrolEdit), static_cast<QWidget*>(ui->cbxPreset),
                       static_cast<QWidget*>(ui->btnAddPreset), static_cast<QWidget*>(ui->btnGotoPreset),
                       static_cast<QWidget*>(ui->btnDelPreset), static_cast<QWidget*>(ui->btn3DOff),
                       static_cast<QWidget*>(ui->btnPresetOff), static_cast<QWidget*>(ui->btnPatrolOff)})
        w->hide();
    // Everything that belongs to one view only is hidden above; this call then shows the preset
    // controls and sets m_nView to 0, so the panel starts in a defined view.
    on_btnPreset_clicked();
    ShowAuxOff();

    for (QComboBox* box : {static_cast<QComboBox*>(ui->cbxPreset), static_cast<QComboBox*>(ui->cbxPatrol)}) {
        auto* view = new QListView(box);
        box->setView(view);
        view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    }
    // OnGetPatrolList() appends its rows to this model directly. Clearing the box removes the
    // model's rows but keeps the model, so the pointer stays valid for the life of the box.
    m_pPatrolModel = new QStandardItemModel(ui->cbxPatrol);
    ui->cbxPatrol->setModel(m_pPatrolModel);
    ui->btnWatch->hide();

    // This one record goes into every call about the recorded patrol: record, stop recording,
    // start, stop and delete.
    m_oTrackCruise.lReserved = 0;
    m_oTrackCruise.strName = kRecordedPatrol;
    m_lCurrentCruiseId = -1;
    m_lRunningCruiseId = -1;
    Svc()->AttachServiceEvent(this, SvcEvent::Ptz::kGroup);
    // The queued connection makes updateCruiseStatus() run from the event loop and not inside
    // Update(), so widgets are not touched from within the library's callback.
    connect(this, &VideoPtz::report_event, this, &VideoPtz::updateCruiseStatus, Qt::QueuedConnection);
}

VideoPtz::~VideoPtz()
{
    // Detaching comes first, so that events stop before the dialog and the form are deleted. The
    // route dialog has no parent, so nothing else would delete it here; after a close the pointer
    // is null and the delete does nothing.
    Svc()->DetachServiceEvent(this, SvcEvent::Ptz::kGroup);
    delete m_pPatrolRoute;
    delete ui;
}

void VideoPtz::InstallGridPanel()
{
    // Hands over a factory only; a panel is built when the hook runs it.
    VideoAreaHooks::InstallPtzPanel([] { return new VideoPtz(); });
}

LivePatrolRoute* VideoPtz::GetPatrolRouteDlg() const
{
    return m_pPatrolRoute;
}

// ---- Binding and refresh ----

void VideoPtz::SetChannel(const QString& title, CHN_ID chn, int pane, N_HWND wnd)
{
    // A negative channel is logged and ignored; the panel keeps the binding it had.
    if (chn < 0) {
        UI_LOG(3, QStringLiteral("Invalid Chn [%1]").arg(chn));
        return;
    }
    // A failed read leaves the empty record, which has no PTZ.
    CChannelBean channel;
    Svc()->GetChnInfo(chn, channel);
    // Both conditions must hold: a non-zero nPtz and bit 0x8 in the capability mask. A mask of 0xA
    // passes, since 0xA & 0x8 is 8, while 0x7 gives 0 and the panel hides.
    if (channel.nPtz != 0 && (channel.uCapability & kCapabilityPtz)) {
        ui->Name->setText(title);
        m_strTitle = title;
        m_lChnId = chn;
        m_lWndId = pane;
        m_hWnd = wnd;
        m_nRecordCruise = channel.nRecordCruise;
        // Runs last because it reads the new binding: the channel for name, speed and lists, the
        // window for the 3D state, and m_nRecordCruise for the record button.
        OnSetInfoTimeOut();
        return;
    }
    // The members still describe the earlier binding here, so 3D positioning is ended in the
    // window the panel served until now.
    Close3DPosition();
    hide();
}

void VideoPtz::OnSetInfoTimeOut()
{
    // Without a channel there is nothing to ask the library for; only the name is emptied.
    if (m_lChnId == -1) {
        ui->Name->clear();
        return;
    }
    CChannelBean channel;
    if (Svc()->GetChnInfo(m_lChnId, channel) == 0) {
        // The name read from the library replaces the title that SetChannel() put there; after a
        // failed read the title stays.
        ui->Name->setText(QString::fromStdString(channel.strName));
        // A changed value is sent to the camera through valueChanged.
        ui->sldSpeed->setValue(channel.nPtzSpeed);
    }
    Refresh3DState();
    RefreshView();
    ShowAuxOff();
}

void VideoPtz::RefreshView()
{
    ui->cbxPreset->setCurrentIndex(-1);
    ui->cbxPatrol->setCurrentIndex(-1);
    // In the patrol view the list is read before the status, because the status names a route by
    // number and that number is looked up in the list. Clearing m_nEventRefresh makes the status
    // read report a failure to the operator.
    if (m_nView == 1) {
        OnGetPatrolList();
        m_nEventRefresh = 0;
        updateCruiseStatus();
    } else {
        // A recording on the channel shown before may have locked these controls, and the preset
        // view runs no status update that would unlock them.
        DisableForTrackRecord(false);
        on_btnPreset_clicked();
    }
}

void VideoPtz::Update(CEventBean* event)
{
    if (!event)
        return;
    // Other event types are dropped, and so are patrol events while the preset view is shown;
    // switching to the patrol view reads the status anyway. The event's own content is not passed
    // on: the queued slot asks for the state of the bound channel when it runs.
    if ((event->nType == SvcEvent::Ptz::kPatrolStarted || event->nType == SvcEvent::Ptz::kPatrolStopped)
        && m_nView == 1) {
        m_nEventRefresh = 1;
        emit report_event();
    }
}

// ---- Notices ----

void VideoPtz::ShowFailure(int code)
{
    ShowFailure(TxtErrCode::GetInstance()->GetErrorText(code));
}

void VideoPtz::ShowFailure(const QString& text)
{
    // The first argument sets the kind of notice: 0 for failures, 1 in ShowInfo().
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

void VideoPtz::ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

// ---- Commands, speed and switches ----

bool VideoPtz::MayControl() const
{
    // The right is asked for the bound channel at the moment of use, so a change of channel needs
    // no update here. CheckHolds() tells the operator about a refusal, whereas OnBtnReleased()
    // uses the quiet Holds().
    return UserRights::CheckHolds(UserRights::kPtzControl, m_lChnId);
}

// Common path of the pad, zoom, focus and switch buttons: the right is checked first, then the
// code is sent, and a non-zero result becomes a notice. Callers get no result back.
void VideoPtz::SendPtzCmd(int code)
{
    if (!MayControl())
        return;
    const int rc = Svc()->PtzSetCommand(m_lChnId, code);
    if (rc != 0)
        ShowFailure(rc);
}

// A press sends the movement and the matching release sends the stop, so the camera is told to
// move for as long as the button is held.
void VideoPtz::on_btnW_pressed() { SendPtzCmd(PTZ_CMD_LEFT); }
void VideoPtz::on_btnNW_pressed() { SendPtzCmd(PTZ_CMD_LEFT_UP); }
void VideoPtz::on_btnN_pressed() { SendPtzCmd(PTZ_CMD_UP); }
void VideoPtz::on_btnNE_pressed() { SendPtzCmd(PTZ_CMD_RIGHT_UP); }
void VideoPtz::on_btnE_pressed() { SendPtzCmd(PTZ_CMD_RIGHT); }
void VideoPtz::on_btnSE_pressed() { SendPtzCmd(PTZ_CMD_RIGHT_DOWN); }
void VideoPtz::on_btnS_pressed() { SendPtzCmd(PTZ_CMD_DOWN); }
void VideoPtz::on_btnSW_pressed() { SendPtzCmd(PTZ_CMD_LEFT_DOWN); }

// Zoom and focus have stop codes of their own. The flag set here tells OnBtnReleased() which one
// to send.
void VideoPtz::on_btnZoomPlus_pressed()
{
    SendPtzCmd(PTZ_CMD_ZOOM_IN);
    m_nZoomFlag = 1;
}

void VideoPtz::on_btnZoomSub_pressed()
{
    SendPtzCmd(PTZ_CMD_ZOOM_OUT);
    m_nZoomFlag = 1;
}

void VideoPtz::on_btnFocusPlus_pressed()
{
    SendPtzCmd(PTZ_CMD_FOCUS_PLUS);
    m_nFocusFlag = 1;
}

void VideoPtz::on_btnFocusSub_pressed()
{
    SendPtzCmd(PTZ_CMD_FOCUS_MINUS);
    m_nFocusFlag = 1;
}

// Picks the stop code from the flags. Pressing zoom plus sets m_nZoomFlag to 1, so its release
// sends PTZ_CMD_ZOOM_STOP and resets the flag to 0; a direction button sets no flag and ends in
// PTZ_CMD_STOP. The flags are cleared on the refused path too, or the next release of a direction
// button would send the wrong stop.
void VideoPtz::OnBtnReleased()
{
    // The press was refused with its notice; the release says nothing more.
    if (!UserRights::Holds(UserRights::kPtzControl, m_lChnId)) {
        m_nFocusFlag = 0;
        m_nZoomFlag = 0;
        return;
    }
    if (m_nFocusFlag) {
        SendPtzCmd(PTZ_CMD_FOCUS_STOP);
        m_nFocusFlag = 0;
    } else if (m_nZoomFlag) {
        SendPtzCmd(PTZ_CMD_ZOOM_STOP);
        m_nZoomFlag = 0;
    } else {
        SendPtzCmd(PTZ_CMD_STOP);
    }
}

void VideoPtz::on_btnStop_clicked() { SendPtzCmd(PTZ_CMD_STOP); }

void VideoPtz::OnSetSpeed(int speed)
{
    // The slider also changes when OnSetInfoTimeOut() loads a channel's speed. The channel test
    // comes first, so an unbound panel does not ask for the right.
    if (m_lChnId == -1 || !MayControl())
        return;
    const int rc = Svc()->PtzSetSpeed(m_lChnId, speed);
    if (rc != 0)
        ShowFailure(rc);
}

// Sends the code and exchanges the two buttons of a pair. For the light, clicking btnLightOn_2
// sends PTZ_CMD_LIGHT_ON and leaves btnLightOff_2 visible, whose click sends PTZ_CMD_LIGHT_OFF and
// brings the first one back.
void VideoPtz::SwitchAux(int code, QWidget* clicked, QWidget* partner)
{
    SendPtzCmd(code);
    clicked->hide();
    partner->show();
}

// Puts the five switch pairs into their starting look. No state is read from the camera: the look
// follows the clicks made since the last refresh of a bound channel.
void VideoPtz::ShowAuxOff()
{
    for (QWidget* on : {ui->btnIROn_2, ui->btnWiperOn_2, ui->btnHeatOn_2, ui->btnLightOn_2, ui->btnSnowOn_2})
        on->show();
    for (QWidget* off : {ui->btnIROff_2, ui->btnWiperOff_2, ui->btnHeatOff_2, ui->btnLightOff_2, ui->btnSnowOff_2})
        off->hide();
}

void VideoPtz::on_btnLightOn_2_clicked() { SwitchAux(PTZ_CMD_LIGHT_ON, ui->btnLightOn_2, ui->btnLightOff_2); }
void VideoPtz::on_btnLightOff_2_clicked() { SwitchAux(PTZ_CMD_LIGHT_OFF, ui->btnLightOff_2, ui->btnLightOn_2); }
void VideoPtz::on_btnWiperOn_2_clicked() { SwitchAux(PTZ_CMD_WIPER_ON, ui->btnWiperOn_2, ui->btnWiperOff_2); }
void VideoPtz::on_btnWiperOff_2_clicked() { SwitchAux(PTZ_CMD_WIPER_OFF, ui->btnWiperOff_2, ui->btnWiperOn_2); }
void VideoPtz::on_btnIROn_2_clicked() { SwitchAux(PTZ_CMD_IR_ON, ui->btnIROn_2, ui->btnIROff_2); }
void VideoPtz::on_btnIROff_2_clicked() { SwitchAux(PTZ_CMD_IR_OFF, ui->btnIROff_2, ui->btnIROn_2); }
void VideoPtz::on_btnHeatOn_2_clicked() { SwitchAux(PTZ_CMD_HEATER_ON, ui->btnHeatOn_2, ui->btnHeatOff_2); }
void VideoPtz::on_btnHeatOff_2_clicked() { SwitchAux(PTZ_CMD_HEATER_OFF, ui->btnHeatOff_2, ui->btnHeatOn_2); }
void VideoPtz::on_btnSnowOn_2_clicked() { SwitchAux(PTZ_CMD_SNOW_ON, ui->btnSnowOn_2, ui->btnSnowOff_2); }
void VideoPtz::on_btnSnowOff_2_clicked() { SwitchAux(PTZ_CMD_SNOW_OFF, ui->btnSnowOff_2, ui->btnSnowOn_2); }

// ---- 3D positioning ----

void VideoPtz::Refresh3DState()
{
    if (m_lChnId == -1)
        return;
    // The 3D state belongs to the window and not to the channel. Whatever the answer, exactly one
    // of the two buttons ends up visible; after a failed read both stay as they were.
    int on = 0;
    const int rc = Svc()->AvGetOpticsStatus(m_hWnd, on);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    ui->btn3D->setVisible(on == 0);
    ui->btn3DOff->setVisible(on != 0);
}

void VideoPtz::on_btn3D_clicked()
{
    // Receivers learn of the pane number before its optics state changes.
    emit setDigitalOffSig(m_lWndId);
    // The call takes no target state, and the same call is made for switching on and for switching
    // off. That is why the result is read back with Refresh3DState() and not assumed.
    const int rc = Svc()->AvSetOpticsStatus(m_hWnd);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    Refresh3DState();
    Svc()->AvSet3DPosition(m_hWnd, 1);
}

void VideoPtz::on_btn3DOff_clicked()
{
    CVideoParam video;
    Svc()->GetSysConfig(SYS_CFG_VIDEO, &video);
    int gpuDraw = 0;
    Svc()->AvGetGpuDraw(m_hWnd, gpuDraw);
    // GPU drawing is turned off only if the video settings have GPU mode 1 and this window draws
    // that way now. gpuDraw starts at 0, so the step is skipped unless the read sets it to 1.
    if (video.nGpuMode == 1 && gpuDraw == 1)
        Svc()->AvSetGpuDraw(m_hWnd, 0);
    Svc()->AvSet3DPosition(m_hWnd, 0);
    const int rc = Svc()->AvSetOpticsStatus(m_hWnd);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    Refresh3DState();
}

// Quiet counterpart of the off button, used when the panel closes or meets a channel without PTZ.
// The state must be read first: AvSetOpticsStatus() names no target state, so it is called only
// while positioning is on.
void VideoPtz::Close3DPosition()
{
    int on = 0;
    if (Svc()->AvGetOpticsStatus(m_hWnd, on) != 0 || on == 0)
        return;
    Svc()->AvSetOpticsStatus(m_hWnd);
    ui->btn3D->show();
    ui->btn3DOff->hide();
}

// ---- Lower part, closing and moving ----

void VideoPtz::on_btnShowPtz_clicked()
{
    ui->ptzwidget_2->show();
    ui->widget_hide->show();
    ui->widget_show->hide();
    // The width stays 411; the lower part adds 90 to the height, 243 against 153. The constructor
    // and on_btnHidePtz_clicked() use the smaller size.
    resize(411, 243);
}

void VideoPtz::on_btnHidePtz_clicked()
{
    ui->widget_show->show();
    ui->ptzwidget_2->hide();
    ui->widget_hide->hide();
    resize(411, 153);
}

void VideoPtz::on_btnClose_clicked()
{
    // Closing only hides the panel, so its binding and view survive. The signal goes out last,
    // when m_bOpen is already false and the 3D state has been dealt with.
    m_bOpen = false;
    hide();
    Close3DPosition();
    emit ptzClosed();
}

void VideoPtz::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
    QWidget::mousePressEvent(event);
}

void VideoPtz::mouseReleaseEvent(QMouseEvent* event)
{
    // The point (0,0) means no drag, because the move handler accepts only coordinates greater
    // than 0.
    m_pressPoint = QPoint(0, 0);
    QWidget::mouseReleaseEvent(event);
}

void VideoPtz::mouseMoveEvent(QMouseEvent* event)
{
    // A drag counts only if it began on the head bar, left of a strip as wide as the close button.
    // The window moves by the distance from the press point: at (200,100), pressed at (50,10) and
    // now at (60,15), it goes to (210,105). The press point is relative to the window and
    // therefore stays valid while the window follows the mouse.
    const int bandRight = ui->widgetHead->width() - ui->btnClose->width();
    if ((event->buttons() & Qt::LeftButton) && m_pressPoint.x() > 0 && m_pressPoint.x() < bandRight
        && m_pressPoint.y() > 0 && m_pressPoint.y() < ui->widgetHead->height())
        move(pos() + event->pos() - m_pressPoint);
    QWidget::mouseMoveEvent(event);
}

// ---- Views ----

void VideoPtz::on_btnPreset_clicked()
{
    // From here on Update() ignores patrol events. The button of the view in use is replaced by
    // its Off twin, while the other view's button stays clickable.
    m_nView = 0;
    for (QWidget* w : {static_cast<QWidget*>(ui->cbxPreset), static_cast<QWidget*>(ui->btnAddPreset),
                       static_cast<QWidget*>(ui->btnGotoPreset), static_cast<QWidget*>(ui->btnDelPreset)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(ui->cbxPatrol), static_cast<QWidget*>(ui->btnRec),
                       static_cast<QWidget*>(ui->stopRecordBtn), static_cast<QWidget*>(ui->btnStartPatrol),
                       static_cast<QWidget*>(ui->stopBtn), static_cast<QWidget*>(ui->btnDelPatrol),
                       static_cast<QWidget*>(ui->btnPlan), static_cast<QWidget*>(ui->btnAddPatrol),
                       static_cast<QWidget*>(ui->btnPatrolEdit)})
        w->hide();
    ui->btnPreset->hide();
    ui->btnPatrolOff->hide();
    ui->btnPresetOff->show();
    ui->btnPatrol->show();
}

void VideoPtz::on_btnPatrol_clicked()
{
    m_nView = 1;
    // The order matters: ShowPatrolView() sets the plain idle layout, the list supplies the route
    // numbers, and the status update then adapts the buttons to a running patrol or a recording.
    // Run the other way round, the layout would hide a stop button that is needed.
    ShowPatrolView();
    m_nEventRefresh = 0;
    OnGetPatrolList();
    updateCruiseStatus();
}

void VideoPtz::ShowPatrolView()
{
    for (QWidget* w : {static_cast<QWidget*>(ui->cbxPreset), static_cast<QWidget*>(ui->btnAddPreset),
                       static_cast<QWidget*>(ui->btnGotoPreset), static_cast<QWidget*>(ui->btnDelPreset)})
        w->hide();
    for (QWidget* w : {static_cast<QWidget*>(ui->cbxPatrol), static_cast<QWidget*>(ui->btnRec),
                       static_cast<QWidget*>(ui->btnStartPatrol), static_cast<QWidget*>(ui->btnDelPatrol),
                       static_cast<QWidget*>(ui->btnAddPatrol), static_cast<QWidget*>(ui->btnPatrolEdit)})
        w->show();
    // Both stop buttons start hidden; updateCruiseStatus() brings back the one that fits the
    // state.
    ui->stopRecordBtn->hide();
    ui->stopBtn->hide();
    ui->btnPlan->hide();
    ui->btnPatrol->hide();
    ui->btnPresetOff->hide();
    ui->btnPatrolOff->show();
    ui->btnPreset->show();
}

// Locks or unlocks the controls that must rest while a track is recorded. The direction buttons,
// the speed slider and stopRecordBtn are not in the list, so the operator can still steer the
// camera and end the recording. Locking btnPreset keeps the panel in the patrol view meanwhile.
void VideoPtz::DisableForTrackRecord(bool disabled)
{
    const QList<QWidget*> locked = {
        ui->btnStartPatrol, ui->btnDelPatrol,  ui->btnPlan,      ui->btnStop,       ui->cbxPatrol,
        ui->btnAddPatrol,   ui->btnPatrolEdit, ui->btnLightOn_2, ui->btnLightOff_2, ui->btnWiperOn_2,
        ui->btnWiperOff_2,  ui->btnIROn_2,     ui->btnIROff_2,   ui->btnHeatOn_2,   ui->btnHeatOff_2,
        ui->btnSnowOn_2,    ui->btnSnowOff_2,  ui->btn3D,        ui->btn3DOff,      ui->btnZoomPlus,
        ui->btnZoomSub,     ui->btnZoom,       ui->btnFocus,     ui->btnFocusPlus,  ui->btnFocusSub,
        ui->btnPreset,      ui->btnGotoPreset, ui->btnAddPreset, ui->btnDelPreset,  ui->btnWatch,
    };
    for (QWidget* w : locked)
        w->setDisabled(disabled);
}

// ---- Presets ----

void VideoPtz::OnGetPresetList()
{
    // The box is emptied before the read, so presets of another channel cannot remain after a
    // failure.
    ui->cbxPreset->clear();
    std::list<CResourceBean> presets;
    const int rc = Svc()->PtzGetPresetList(m_lChnId, presets);
    if (rc != 0)
        ShowFailure(rc);
    for (const CResourceBean& preset : presets)
        ui->cbxPreset->addItem(
            QStringLiteral("%1[%2]").arg(preset.lNumber).arg(QString::fromStdString(preset.strName)),
            int(preset.lNumber));
    ui->cbxPreset->setCurrentIndex(-1);
}

void VideoPtz::on_btnGotoPreset_clicked()
{
    const int index = ui->cbxPreset->currentIndex();
    // itemData() of index -1 converts to 0, which looks like a number. The second argument
    // therefore tells whether anything is selected.
    OnGotoPreset(ui->cbxPreset->itemData(index).toInt(), index >= 0);
}

// The route dialog's prePresetId signal ends here as well, so the checks and notices are the same
// for both.
void VideoPtz::OnGotoPreset(int lResId, bool bIndexVal)
{
    if (!bIndexVal) {
        ShowInfo(tr("Please select a preset."));
        return;
    }
    if (!MayControl())
        return;
    const int rc = Svc()->PtzGotoPreset(m_lChnId, lResId);
    if (rc != 0)
        ShowFailure(rc);
}

void VideoPtz::on_btnAddPreset_clicked()
{
    OnNewPreset(this);
}

// Serves the panel's own button and the route dialog, each passing the parent for the input
// dialog. The right is checked before the operator is asked for any input.
void VideoPtz::OnNewPreset(QWidget* parent)
{
    if (!MayControl())
        return;
    CResourceBean preset;
    {
        // The inner block destroys the dialog before the library is called, so it is gone when a
        // failure notice appears. Only an accepted dialog fills the preset.
        LiveAddPreset dlg(parent);
        dlg.SetChannel(m_lChnId);
        if (dlg.exec() != QDialog::Accepted)
            return;
        dlg.GetPresetInfo(preset);
    }
    const int rc = Svc()->PtzSetPreset(m_lChnId, preset);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // Until the list is opened again it holds only the new preset.
    ui->cbxPreset->clear();
    // The text has the same form as in OnGetPresetList(): number 3 with the name Gate becomes
    // 3[Gate], with 3 as user data for the goto and delete buttons.
    ui->cbxPreset->addItem(QStringLiteral("%1[%2]").arg(preset.lNumber).arg(QString::fromStdString(preset.strName)),
                           int(preset.lNumber));
    ui->cbxPreset->setCurrentIndex(0);
}

void VideoPtz::on_btnDelPreset_clicked()
{
    const int index = ui->cbxPreset->currentIndex();
    if (index < 0) {
        ShowInfo(tr("Please select a preset."));
        return;
    }
    if (!MayControl())
        return;
    const int rc = Svc()->PtzDelPreset(m_lChnId, ui->cbxPreset->itemData(index).toInt());
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // Only the selection is cleared; the deleted entry leaves the box when its list is opened next
    // and read again.
    ui->cbxPreset->setCurrentIndex(-1);
}

// ---- Patrol routes ----

void VideoPtz::EnablePatrolControls(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->cbxPatrol), static_cast<QWidget*>(ui->btnDelPatrol),
                       static_cast<QWidget*>(ui->btnPlan), static_cast<QWidget*>(ui->btnStartPatrol),
                       static_cast<QWidget*>(ui->btnStop), static_cast<QWidget*>(ui->stopRecordBtn),
                       static_cast<QWidget*>(ui->btnAddPatrol), static_cast<QWidget*>(ui->btnPatrolEdit)})
        w->setEnabled(enabled);
    // Recording needs support by the channel too, so the button stays disabled when
    // m_nRecordCruise is 0 even if the rest is enabled.
    ui->btnRec->setEnabled(enabled && m_nRecordCruise != 0);
}

void VideoPtz::OnGetPatrolList()
{
    // The route list and the box are emptied together, as lookups use the first and the operator
    // sees the second. A failed read leaves both empty and the controls enabled.
    m_lstCruise.clear();
    ui->cbxPatrol->clear();
    // This undoes the lock of a running patrol or a recording, so a caller that needs the lock
    // must apply its look after this method.
    EnablePatrolControls(true);
    std::list<CCruiseBean> routes;
    const int rc = Svc()->PtzGetCruiseList(m_lChnId, routes);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    m_lstCruise = routes;
    for (const CCruiseBean& route : m_lstCruise) {
        // Number 0 gets the translated fixed name, any other route its own: route 3 named Gate
        // becomes 3[Gate]. getCurrentInfo() takes this text apart again, so the two must change
        // together.
        const QString text = route.nNumber == 0
                                 ? QStringLiteral("0[") + tr("Recorded Patrol") + QStringLiteral("]")
                                 : QStringLiteral("%1[%2]").arg(route.nNumber).arg(QString::fromStdString(route.strName));
        auto* item = new QStandardItem(text);
        // The number is stored under the role that findData() and currentData() use by default.
        item->setData(route.nNumber, Qt::UserRole);
        item->setToolTip(text);
        m_pPatrolModel->appendRow(item);
    }
    ui->cbxPatrol->setCurrentIndex(-1);
}

// Takes number and name from the text of the current entry, whatever index is passed. 3[Gate]
// splits at the bracket into 3 and Gate], giving number 3 and name Gate. With nothing selected the
// text is empty, the split yields one part, and the number stays -1 with an empty name.
void VideoPtz::getCurrentInfo(int index)
{
    Q_UNUSED(index)
    m_strCurrentCruiseName.clear();
    m_lCurrentCruiseId = -1;
    const QString text = ui->cbxPatrol->currentText();
    const QStringList parts = text.split(QLatin1Char('['), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return;
    m_lCurrentCruiseId = parts.at(0).toInt();
    const int close = parts.at(1).indexOf(QLatin1Char(']'));
    m_strCurrentCruiseName = close < 0 ? parts.at(1) : parts.at(1).left(close);
    // The recorded patrol, number 0, has no route that could be edited.
    ui->btnPatrolEdit->setEnabled(m_lCurrentCruiseId != 0);
    ui->cbxPatrol->setToolTip(text);
}

void VideoPtz::on_btnStartPatrol_clicked()
{
    // The selection may have been set by code, which does not emit activated(), so number and name
    // are read afresh before use.
    getCurrentInfo(0);
    if (m_strCurrentCruiseName.isEmpty()) {
        ShowFailure(tr("Please select a valid patrol route."));
        return;
    }
    // The mark is set only after a successful start from this button; OnStopPatrol() uses it when
    // it decides about the selection.
    if (OnStartPatrol(m_lCurrentCruiseId))
        m_nStartedHere = 1;
}

// Starts a listed route by its number, or the recorded track when the number is 0. It also serves
// the route dialog. The running number is stored only after the library accepted the start, and
// the result tells the caller whether it did.
N_BOOL VideoPtz::OnStartPatrol(int lCurrentCruiseId)
{
    if (!MayControl())
        return 0;
    const int rc = lCurrentCruiseId != 0 ? Svc()->PtzStartCruise(m_lChnId, lCurrentCruiseId)
                                         : Svc()->PtzRecordCruiseTrackStart(m_lChnId, m_oTrackCruise);
    if (rc != 0) {
        ShowFailure(rc);
        return 0;
    }
    m_lRunningCruiseId = lCurrentCruiseId;
    ShowRunningLook();
    return 1;
}

void VideoPtz::on_stopBtn_clicked()
{
    if (!MayControl())
        return;
    // The recorded patrol is stopped through its own track call, listed routes through
    // OnStopPatrol().
    if (m_lCurrentCruiseId != 0) {
        OnStopPatrol(m_lRunningCruiseId, false);
        return;
    }
    // The view returns to idle when the library reports the change.
    const int rc = Svc()->PtzRecordCruiseTrackStop(m_lChnId, m_oTrackCruise);
    if (rc != 0)
        ShowFailure(rc);
}

// Stops a listed route for the stop button and for the route dialog's preview. After a failure the
// running look stays, so the operator can try again.
void VideoPtz::OnStopPatrol(int lCurrentCruiseId, bool bPreview)
{
    if (!MayControl())
        return;
    const int rc = Svc()->PtzStopCruise(m_lChnId, lCurrentCruiseId);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    if (bPreview)
        ui->cbxPatrol->setCurrentIndex(-1);
    if (m_nStartedHere == 0)
        ui->cbxPatrol->setCurrentIndex(-1);
    m_nStartedHere = 0;
    // For a number that is not in the box findData() returns -1, which leaves nothing selected.
    if (lCurrentCruiseId == m_lRunningCruiseId)
        ui->cbxPatrol->setCurrentIndex(ui->cbxPatrol->findData(lCurrentCruiseId));
    ShowIdleLook();
}

void VideoPtz::on_btnDelPatrol_clicked()
{
    if (ui->cbxPatrol->currentText().isEmpty()) {
        ShowFailure(tr("Please select a valid patrol route."));
        return;
    }
    // Deletion goes ahead only when the question returns 1.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) == 1)
        OnDelPatrol(ui->cbxPatrol->currentData().toInt());
}

void VideoPtz::OnDelPatrol(int lCurrentCruiseId)
{
    if (!MayControl())
        return;
    // Number 0 names the recorded track, which is deleted by a call of its own; any other number
    // is a listed route.
    const int rc = lCurrentCruiseId != 0 ? Svc()->PtzDelCruise(m_lChnId, lCurrentCruiseId)
                                         : Svc()->PtzRecordCruiseTrackDel(m_lChnId, m_oTrackCruise);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    ui->cbxPatrol->setCurrentIndex(-1);
}

// Sets number and name by hand, because selecting an entry from code does not run
// getCurrentInfo(). If the box holds no entry with number 0, nothing is selected.
void VideoPtz::SelectRecordedPatrol()
{
    m_lCurrentCruiseId = 0;
    m_strCurrentCruiseName = QString::fromLatin1(kRecordedPatrol);
    ui->cbxPatrol->setCurrentIndex(ui->cbxPatrol->findData(0));
}

void VideoPtz::on_btnRec_clicked()
{
    if (!MayControl())
        return;
    m_lCurrentCruiseId = 0;
    m_strCurrentCruiseName = QString::fromLatin1(kRecordedPatrol);
    // A channel without a recorded patrol has no entry 0 yet; adding it gives findData(0)
    // something to select while the recording runs.
    ui->cbxPatrol->addItem(QStringLiteral("0[") + tr("Recorded Patrol") + QStringLiteral("]"), 0);
    ui->cbxPatrol->setCurrentIndex(ui->cbxPatrol->findData(0));
    const int rc = Svc()->PtzRecordCruiseTrackRec(m_lChnId, m_oTrackCruise);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // The controls are locked only once the library has accepted the recording.
    ShowRecordingLook(true);
}

void VideoPtz::on_stopRecordBtn_clicked()
{
    if (!MayControl())
        return;
    const int rc = Svc()->PtzRecordCruiseTrackRecStop(m_lChnId, m_oTrackCruise);
    // On failure the recording look remains, and with it the button to try again.
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    ShowInfo(tr("Patrol route recorded successfully."));
    ShowRecordingLook(false);
    SelectRecordedPatrol();
}

void VideoPtz::on_btnAddPatrol_clicked()
{
    if (!MayControl())
        return;
    // An open dialog is only brought forward, so the list need not be read or counted.
    if (m_pPatrolRoute) {
        OpenPatrolRoute(QString());
        return;
    }
    std::list<CCruiseBean> routes;
    const int rc = Svc()->PtzGetCruiseList(m_lChnId, routes);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    m_lstCruise = routes;
    // Counts a fresh list, so routes added elsewhere are included. With 15 entries one more still
    // fits; with 16 the dialog is not opened, and the message names 15 because the recorded patrol
    // takes one place.
    if (int(m_lstCruise.size()) >= kMaxListedRoutes) {
        ShowFailure(tr("The patrol route number should not be greater than %1.").arg(kMaxListedRoutes - 1));
        return;
    }
    OpenPatrolRoute(QString());
    // Asks the next idle status update to read the list again; closing the dialog withdraws the
    // request.
    m_nReloadList = 1;
}

void VideoPtz::on_btnPatrolEdit_clicked()
{
    if (!MayControl())
        return;
    if (m_pPatrolRoute) {
        OpenPatrolRoute(QString());
        return;
    }
    const QString text = ui->cbxPatrol->currentText();
    if (text.isEmpty()) {
        ShowFailure(tr("Please select a valid patrol route."));
        return;
    }
    // The whole entry text is passed, for example 3[Gate]; being non-empty, it puts the dialog
    // into edit mode.
    OpenPatrolRoute(text);
}

// An empty text opens the dialog for a new route, any other text for editing that route. The
// dialog is not modal and has no parent, so the panel stays usable and owns the dialog through
// m_pPatrolRoute.
void VideoPtz::OpenPatrolRoute(const QString& routeText)
{
    // One route dialog at a time: a second request brings the open one forward.
    if (m_pPatrolRoute) {
        m_pPatrolRoute->raise();
        m_pPatrolRoute->activateWindow();
        return;
    }
    auto* dlg = new LivePatrolRoute(nullptr);
    m_pPatrolRoute = dlg;
    // The dialog's requests run the panel's own slots, so rights, notices and the running look are
    // handled in one place.
    connect(dlg, &LivePatrolRoute::getPatrolList, this, &VideoPtz::OnGetPatrolList);
    connect(dlg, &LivePatrolRoute::closeDlg, this, &VideoPtz::OnClosePatrolRoute);
    connect(dlg, &LivePatrolRoute::newPreset, this, &VideoPtz::OnNewPreset);
    connect(dlg, &LivePatrolRoute::prePresetId, this, &VideoPtz::OnGotoPreset);
    connect(dlg, &LivePatrolRoute::lStartCruiseId, this, &VideoPtz::OnStartPatrol);
    connect(dlg, &LivePatrolRoute::lStopCruiseId, this, &VideoPtz::OnStopPatrol);
    connect(dlg, &LivePatrolRoute::lDelCruiseId, this, &VideoPtz::OnDelPatrol);
    connect(dlg, &LivePatrolRoute::sendCruiseInfo, this, &VideoPtz::OnSetCruiseInfo);
    connect(this, &VideoPtz::lStopPreview, dlg, QOverload<int>::of(&LivePatrolRoute::OnStopPreview));
    // The whole 64-bit channel id: a narrowed one would name another channel.
    dlg->SetChannel(m_lChnId);
    if (!routeText.isEmpty()) {
        dlg->SetRouteText(routeText);
        dlg->SetEditMode(1);
    }
    // Loading comes after channel, text and mode have been handed over; the preview starts once
    // the window is shown.
    dlg->LoadRoute();
    dlg->show();
    dlg->StartPreviewVideo();
}

void VideoPtz::OnClosePatrolRoute()
{
    if (m_pPatrolRoute) {
        // The dialog's own signal leads here.
        m_pPatrolRoute->deleteLater();
        // Clearing the pointer at once lets a new dialog open before the old one is really
        // deleted, and keeps the destructor from deleting it again.
        m_pPatrolRoute = nullptr;
    }
    m_nReloadList = 0;
}

void VideoPtz::OnSetCruiseInfo(int route)
{
    // A number that is not in the box clears the selection.
    ui->cbxPatrol->setCurrentIndex(ui->cbxPatrol->findData(route));
}

// Searches the routes last read, not the box. The name is written only when the route is found.
bool VideoPtz::IsListedRoute(int route, std::string* name) const
{
    for (const CCruiseBean& listed : m_lstCruise) {
        if (listed.nNumber == route) {
            if (name)
                *name = listed.strName;
            return true;
        }
    }
    return false;
}

// Reverses ShowRunningLook(), except that the record button comes back only on channels that
// support recording.
void VideoPtz::ShowIdleLook()
{
    ui->btnStartPatrol->show();
    ui->stopBtn->hide();
    for (QWidget* w : {static_cast<QWidget*>(ui->btnAddPatrol), static_cast<QWidget*>(ui->btnDelPatrol),
                       static_cast<QWidget*>(ui->cbxPatrol), static_cast<QWidget*>(ui->btnPatrolEdit)})
        w->setEnabled(true);
    ui->btnRec->setEnabled(m_nRecordCruise != 0);
}

void VideoPtz::ShowRunningLook()
{
    ui->btnStartPatrol->hide();
    ui->stopBtn->show();
    // With the box disabled the selection cannot be changed while a patrol runs.
    for (QWidget* w : {static_cast<QWidget*>(ui->btnAddPatrol), static_cast<QWidget*>(ui->btnDelPatrol),
                       static_cast<QWidget*>(ui->btnRec), static_cast<QWidget*>(ui->cbxPatrol),
                       static_cast<QWidget*>(ui->btnPatrolEdit)})
        w->setEnabled(false);
}

// Locks the controls and puts the stop button in the place of the record button, or reverses both.
// Unlocking enables the edit button too, so a stricter setting for it must follow this call.
void VideoPtz::ShowRecordingLook(bool recording)
{
    DisableForTrackRecord(recording);
    ui->btnRec->setVisible(!recording);
    ui->stopRecordBtn->setVisible(recording);
}

void VideoPtz::updateCruiseStatus()
{
    CCruiseStatus status;
    // After an event the status comes from UpdateCruiseStatus() and a failure is silent, since the
    // operator asked for nothing. When the view is opened or refreshed, GetCruiseStatus() is used
    // and a failure gives a notice. In both cases a failure leaves the look unchanged.
    if (m_nEventRefresh) {
        if (Svc()->UpdateCruiseStatus(m_lChnId, status) != 0)
            return;
    } else {
        const int rc = Svc()->GetCruiseStatus(m_lChnId, status);
        if (rc != 0) {
            ShowFailure(rc);
            return;
        }
    }

    // A number that is not in the list means the list is out of date. It is read again before a
    // look is chosen, because OnGetPatrolList() enables controls that the running look has to
    // lock.
    if (status.nCurrent != 0 && !IsListedRoute(status.nCurrent)) {
        OnGetPatrolList();
        m_nReloadList = 1;
    }

    if (status.nRunning) {
        ShowRunningLook();
        std::string name;
        // A listed route becomes the current selection and number 0 the recorded patrol. A route
        // that is still unknown after the reload leaves the selection alone.
        if (status.nCurrent != 0 && IsListedRoute(status.nCurrent, &name)) {
            m_lCurrentCruiseId = status.nCurrent;
            m_strCurrentCruiseName = QString::fromStdString(name);
            ui->cbxPatrol->setCurrentIndex(ui->cbxPatrol->findData(status.nCurrent));
        } else if (status.nCurrent == 0) {
            SelectRecordedPatrol();
        }
        // The stop button needs this number, also for a patrol that was not started from this
        // panel.
        m_lRunningCruiseId = status.nCurrent;
        return;
    }

    ShowIdleLook();
    // An open route dialog learns that no patrol runs any more, so that it can end its preview.
    if (m_pPatrolRoute)
        emit lStopPreview(status.nCurrent);
    // The reload waits until no patrol runs. It enables the patrol controls, so it has to come
    // before the recording look that may lock them.
    if (m_nReloadList) {
        ui->cbxPatrol->setCurrentIndex(-1);
        m_nReloadList = 0;
        OnGetPatrolList();
    }

    if (status.nRecording) {
        ShowRecordingLook(true);
        SelectRecordedPatrol();
    } else {
        ShowRecordingLook(false);
        // The unlock just before enabled the edit button; reading the selection again disables it
        // for the recorded patrol. With nothing selected the number becomes -1 and the button
        // stays enabled.
        getCurrentInfo(0);
        if (m_lCurrentCruiseId == 0)
            ui->btnPatrolEdit->setEnabled(false);
    }
}

// ---- Guard ----

void VideoPtz::on_btnWatch_clicked()
{
    if (!MayControl())
        return;
    // The guard settings of the bound channel are loaded before exec(), which does not return
    // until the dialog is closed.
    LiveWatchDlg dlg(m_lChnId, this);
    dlg.LoadGuard();
    dlg.exec();
}
