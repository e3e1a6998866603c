/*
 * Runs a settings dialog for one channel of a device at a time. SetDeviceInfo picks the channel
 * and loads the Image page; the other pages load when their tab is first chosen, each guarded by a
 * loaded flag. Controls are filled first and connected afterwards, so that only the operator's
 * changes are sent to the device. Switching the channel therefore drops those connections and
 * clears the flags before loading again. Device events come in on another thread and pass through
 * a queued signal before they touch a widget.
 */
#include "dev_encode_cfg.h"

#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>

#include "client_codes.h"
#include "device_gone.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_result_codes.h"
#include "svc_settings.h"
#include "ui_dev_encode_cfg.h"

namespace {

// Devices of these two types show their first channel without a chooser.
const int kCameraType = 2;
const int kCloudCameraType = 36868;
const int kChannelKindVideo = 0;
const int kOfferedStatus = 0;
const int kMainStream = 0;
const int kImageTab = 0;
const int kEncodeTab = 1;
const int kOsdTab = 2;
const int kOsdPositionMax = 9999;
// Rotation codes run from 0 to 5 and equal the item positions in the mirror combo.
const int kRotationCount = 6;
const char* const kSmartEncoding = "Smart Encoding";

N_HWND WindowOf(QWidget* widget)
{
    // Asking for winId() makes the widget native if it is not yet, so there is a handle to play
    // into even before the dialog is shown.
    return reinterpret_cast<N_HWND>(widget->winId());
}

} // namespace

CDevEncodeCfg::CDevEncodeCfg(QWidget* parent) : QDialog(parent), ui(new Ui::CDevEncodeCfg)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    ui->widget->SetTitle(tr("Configuration"));
    ui->widget->HideMaxButton();

    for (QComboBox* combo : {ui->oEncodeFormCombo_1, ui->oResolutionCombo_1, ui->oFrameRateCombo_1,
             ui->oEncodeModeCombo_1, ui->oGopCombo_1, ui->oUcodeCombo, ui->oEncodeFormCombo_2,
             ui->oResolutionCombo_2, ui->oFrameRateCombo_2, ui->oEncodeModeCombo_2, ui->oGopCombo_2,
             ui->oUcodeCombo2, ui->oEncodeFormCombo_3, ui->oResolutionCombo_3, ui->oFrameRateCombo_3,
             ui->oEncodeModeCombo_3, ui->oGopCombo_3, ui->oUcodeCombo3, ui->oDateFmtCombo, ui->oTimeFmtCombo,
             ui->oAlignCombo, ui->oFontSizecombo, ui->oMirrorCombox, ui->oNvrChanlistcombo})
        combo->setView(new QListView(combo));

    CCustomizedInfo custom;
    Svc()->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom);
    // Only the exact text "Smart Encoding" selects that caption; any other text gives "U-Code".
    const QString ucode = custom.strSmartCodingName == kSmartEncoding ? tr("Smart Encoding") : tr("U-Code");
    for (QLabel* label : {ui->labelUcode, ui->labelUcode2, ui->labelUcode3})
        label->setText(ucode);

    // The chooser stays hidden until SetDeviceInfo meets a device that is not one of the two
    // camera types.
    ui->oNvrChanlistcombo->hide();
    ui->oNvrChanelgroup->hide();
    ui->oPeocountCbx->hide();

    // A number outside its range stays as typed: Save refuses it and names the range.
    for (CustomEdit* edit : {ui->oBitRatioEdit_1, ui->oBitRatioEdit_2, ui->oBitRatioEdit_3}) {
        // The upper bound is passed first, here 16384 and then 128.
        edit->SetNumberRange(kBitRateMax, kBitRateMin);
        edit->KeepOutOfRange();
    }
    for (CustomEdit* edit : {ui->oIFrameGapEdit_1, ui->oIFrameGapEdit_2, ui->oIFrameGapEdit_3}) {
        edit->SetNumberRange(kIFrameGapMax, kIFrameGapMin);
        edit->KeepOutOfRange();
    }

    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->XAxisEdit->setValidator(new QIntValidator(0, kOsdPositionMax, ui->XAxisEdit));
    ui->YAxisEdit->setValidator(new QIntValidator(0, kOsdPositionMax, ui->YAxisEdit));

    // The OSD page stays built but is not offered; the Encoding page becomes current.
    ui->tabWidget->removeTab(kOsdTab);

    InitImageRotationItems();
    // Comes after the captions above are set, because label texts changed later would not be
    // measured.
    FitEncodeColumns();

    connect(ui->widget, &WidgetTitle::closeWdtSig, this, &CDevEncodeCfg::closeWdtSlot);
    connect(ui->oLivePlayWidget, &CVideoWidget::sigAreaPosChanged, this, &CDevEncodeCfg::OnAreaPosChanged);
    // Connected after the OSD tab is removed: the page change this causes would otherwise start a
    // load while no channel is known.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &CDevEncodeCfg::OnTabIndexChanged);
}

CDevEncodeCfg::~CDevEncodeCfg()
{
    // Detaching comes before anything is taken down, because Update emits on this object from the
    // notifier thread.
    if (m_bObserving)
        Svc()->DetachServiceEvent(this, SvcEvent::Devices::kGroup);
    // Playback ends while the widgets still exist, since the window handles belong to them and are
    // gone after the form is deleted.
    Svc()->AvStopPlay(WindowOf(ui->frame_image));
    ui->oLivePlayWidget->StopPreview(WindowOf(ui->oLivePlayWidget));
    DeleteOsdRows();
    delete ui;
}

void CDevEncodeCfg::Notify(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

bool CDevEncodeCfg::DeviceGone(bool saving)
{
    // The flag is never cleared, so the notice appears once and later calls skip the lookup.
    if (m_bDeviceGone)
        return true;
    CDeviceBean stored;
    // Only the "not found" result counts as deleted. Any other result, errors included, leaves the
    // dialog usable.
    if (Svc()->DevGetElement(m_oDevice.lId, stored) != SVC_ERR_NOT_FOUND)
        return false;
    m_bDeviceGone = true;
    Svc()->AvStopPlay(WindowOf(ui->frame_image));
    ui->oLivePlayWidget->StopPreview(WindowOf(ui->oLivePlayWidget));
    ui->tabWidget->setEnabled(false);
    ui->oNvrChanlistcombo->setEnabled(false);
    // The leading :: reaches the namespace; inside this class the plain name means the method
    // itself.
    Notify(::DeviceGone::Text(saving));
    return true;
}

void CDevEncodeCfg::Update(CEventBean& event)
{
    // A device list event counts when it names no particular device (w1 of 0 or less) or the one
    // observed. With device 42 on show, w1 of 0 or 42 passes and w1 of 7 is dropped.
    if (event.nType == SvcEvent::Devices::kChanged
        || (event.nType == SvcEvent::Devices::kDeviceList && (event.w1 <= 0 || event.w1 == m_lObservedDevice)))
        emit devices_changed();
}

void CDevEncodeCfg::OnDevicesChanged()
{
    DeviceGone(false);
}

void CDevEncodeCfg::SetDeviceInfo(const CDeviceBean& device)
{
    m_oDevice = device;
    if (!m_bObserving) {
        m_lObservedDevice = device.lId;
        // Queued, because Update emits from the notifier thread while the slot may stop the
        // preview and disable widgets.
        connect(this, &CDevEncodeCfg::devices_changed, this, &CDevEncodeCfg::OnDevicesChanged, Qt::QueuedConnection);
        Svc()->AttachServiceEvent(this, SvcEvent::Devices::kGroup);
        m_bObserving = true;
    }
    m_lstAllChannels.clear();
    Svc()->DevGetChannelList(m_oDevice.lId, kChannelKindVideo, kAnyCapability, m_lstAllChannels);

    const CChannelBean* channel = nullptr;
    // A camera takes its first channel whatever its status; other devices take the first one
    // offered, that is, of status 0. If there is none, channel stays null and the pages are
    // disabled below.
    if (m_oDevice.nType == kCameraType || m_oDevice.nType == kCloudCameraType) {
        if (!m_lstAllChannels.empty())
            channel = &m_lstAllChannels.front();
    } else {
        ui->oNvrChanlistcombo->show();
        ui->oNvrChanelgroup->show();
        ui->oReduction3Dlabel->hide();
        // The hidden slider is still filled by LoadImageInfo and read by ApplyImageInfo, so its
        // value keeps going to the device with the others.
        ui->oReduction3DSlider->hide();
        ui->oSubGroup->setTitle(tr("Sub Stream"));
        ui->oThirdGroup->setTitle(tr("Third Stream"));
        FillChannelList();
        if (!m_lstOfferedChannels.empty())
            channel = &m_lstOfferedChannels.front();
    }
    if (!channel) {
        ui->tabWidget->setEnabled(false);
        Notify(tr("Failed to obtain channel info."));
        return;
    }
    m_lChannel = channel->lId;
    if (LoadImageInfo() != 0)
        Notify(tr("Failed to obtain configurations."));
}

void CDevEncodeCfg::FillChannelList()
{
    for (const CChannelBean& channel : m_lstAllChannels) {
        if (channel.nStatus != kOfferedStatus)
            continue;
        // The item data is the position in the offered list, not in the full one. Statuses 0, 1, 0
        // give two items with data 0 and 1, the second standing for the third channel.
        m_lstOfferedChannels.push_back(channel);
        ui->oNvrChanlistcombo->addItem(QString::fromStdString(channel.strName),
            int(m_lstOfferedChannels.size()) - 1);
    }
    // Connected only now: the first item, current while filling, switches nothing.
    connect(ui->oNvrChanlistcombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CDevEncodeCfg::OnChannelChanged);
}

void CDevEncodeCfg::OnChannelChanged(int)
{
    bool ok = false;
    // With no current item the data is invalid and ok turns false, which selects position 0; the
    // range test below then catches an empty list.
    int position = ui->oNvrChanlistcombo->currentData().toInt(&ok);
    if (!ok)
        position = 0;
    if (position < 0 || position >= int(m_lstOfferedChannels.size()))
        return;
    // The question appears only when there are unsaved edits, and only the answer 1 goes on with
    // the switch.
    if (EncodeEdited()
        && MyMessagBox::ShowMessage(
               1, tr("The Encoding settings of this channel have not been saved. Discard them and switch the channel?"))
            != 1) {
        // Stay on the channel, edits kept.
        const QSignalBlocker blocker(ui->oNvrChanlistcombo);
        // Signals are blocked, or setting the old item again would re-enter this slot and ask a
        // second time.
        ui->oNvrChanlistcombo->setCurrentIndex(ui->oNvrChanlistcombo->findData(m_nChannelPos));
        return;
    }
    m_nChannelPos = position;
    m_lChannel = std::next(m_lstOfferedChannels.begin(), position)->lId;
    // Must precede the load. The channel id is already the new one, so with the sliders still
    // connected the first setValue would send it the old channel's remaining values.
    DisconnectTabSignals();
    // Cleared flags make each page load again for the new channel when it is next chosen.
    m_nImageLoaded = 0;
    m_nEncodeLoaded = 0;
    m_nOsdLoaded = 0;
    if (LoadImageInfo() != 0)
        Notify(tr("Failed to obtain configurations."));
}

void CDevEncodeCfg::OnTabIndexChanged(int index)
{
    int result = 0;
    // A failed load leaves its flag at 0, so the next visit to the tab tries again.
    if (index == kImageTab && !m_nImageLoaded) {
        // LoadImageInfo brings its page forward itself and loads it once.
        if (m_bImageTabSwitch)
            return;
        result = LoadImageInfo();
    } else if (index == kEncodeTab && !m_nEncodeLoaded) {
        result = LoadEncodeInfo();
    } else if (index == kOsdTab && !m_nOsdLoaded) {
        result = LoadOsdInfo();
    }
    if (result != 0)
        Notify(tr("Failed to obtain configurations."));
}

void CDevEncodeCfg::closeWdtSlot()
{
    close();
}

// ------------------------------------------------------------------ Image page

void CDevEncodeCfg::FitEncodeColumns()
{
    // Applies the style first, so that the size hints below are taken in the final font.
    ensurePolished();
    QWidget* const columns[] = {ui->encodeColumn1, ui->encodeColumn2, ui->encodeColumn3};
    // right() is x + width - 1, hence the extra 1. A column at x 10 and 200 wide has its right
    // edge at 209; with the next one at 220 the gap is 10.
    const int gap = columns[1]->x() - columns[0]->geometry().right() - 1;
    const int right = columns[2]->geometry().right();
    int x = columns[0]->x();
    for (QWidget* column : columns) {
        // A maximum width set on a group box would keep it from growing with its column.
        for (QGroupBox* group : column->findChildren<QGroupBox*>())
            group->setMaximumWidth(QWIDGETSIZE_MAX);
        // A label keeps its width unless its text needs more.
        for (QLabel* label : column->findChildren<QLabel*>())
            label->setMinimumWidth(qMax(label->minimumWidth(), label->sizeHint().width()));
        // A column never gets narrower than it was, only wider when its layout asks for more.
        const int width = qMax(column->width(), column->layout()->totalMinimumSize().width());
        column->setGeometry(x, column->y(), width, column->height());
        x += width + gap;
    }
    // Take columns 200 wide with gaps of 10, starting at x 10, so the last right edge is 629. If
    // the middle one needs 230, the third starts at 460 and ends at 659, and the dialog grows by
    // 30.
    const int grow = columns[2]->geometry().right() - right;
    if (grow > 0) {
        // Both limits move before the resize, because resize() is held within them.
        setMinimumWidth(minimumWidth() + grow);
        setMaximumWidth(maximumWidth() + grow);
        resize(width() + grow, height());
    }
}

void CDevEncodeCfg::InitImageRotationItems()
{
    const QString degree = QStringLiteral("\u00B0");
    const QString texts[kRotationCount] = {tr("Normal"), tr("Flip Vertical"), tr("Flip Horizontal"),
        tr("180%1").arg(degree), tr("90%1 Clockwise").arg(degree), tr("90%1 Anti-clockwise").arg(degree)};
    // The order of the texts matters: ApplyImageInfo sends the item position as the rotation code.
    for (int code = 0; code < kRotationCount; ++code)
        ui->oMirrorCombox->addItem(QIcon(), texts[code], code);
}

// The order here must match the values array in LoadImageInfo, which pairs the two by position.
QList<CDevEncodeCfg::ImageSlider> CDevEncodeCfg::ImageSliders() const
{
    return {
        {ui->oBrightnessSlider, &CDevEncodeCfg::brightChangedSlot, &CDevEncodeCfg::brightPressSlot,
         &CDevEncodeCfg::brightReleaseSlot},
        {ui->oSaturationSlider, &CDevEncodeCfg::saturationChangedSlot, &CDevEncodeCfg::saturationPressSlot,
         &CDevEncodeCfg::saturationReleaseSlot},
        {ui->oContrastSlider, &CDevEncodeCfg::contrastChangedSlot, &CDevEncodeCfg::contrastPressSlot,
         &CDevEncodeCfg::contrastReleaseSlot},
        {ui->oSharpnessSlider, &CDevEncodeCfg::sharpChangedSlot, &CDevEncodeCfg::sharpPressSlot,
         &CDevEncodeCfg::sharpReleaseSlot},
        {ui->oReduction2DSlider, &CDevEncodeCfg::denoise2DChangedSlot, &CDevEncodeCfg::denoise2DPressSlot,
         &CDevEncodeCfg::denoise2DReleaseSlot},
        {ui->oReduction3DSlider, &CDevEncodeCfg::denoise3DChangedSlot, &CDevEncodeCfg::denoise3DPressSlot,
         &CDevEncodeCfg::denoise3DReleaseSlot},
    };
}

int CDevEncodeCfg::LoadImageInfo()
{
    m_bImageTabSwitch = true;
    ui->tabWidget->setCurrentIndex(kImageTab);
    m_bImageTabSwitch = false;

    // A preview that does not start is only reported; the settings are still read and can be
    // changed.
    if (Svc()->AvPlayLive(m_lChannel, WindowOf(ui->frame_image), kMainStream) != 0)
        Notify(tr("Media stream not ready."));

    CImageBean read;
    // On failure this leaves before m_oImageInfo is touched and before anything is connected, so
    // moving a slider of an unread page sends nothing.
    if (Svc()->DevGetImageInfo(m_lChannel, read) != 0)
        return 1;
    m_oImageInfo = read;
    m_nImageLoaded = 1;

    const int values[] = {read.brightness, read.saturation, read.contrast, read.sharpness, read.noiseReduction2D,
        read.noiseReduction3D};
    const QList<ImageSlider> sliders = ImageSliders();
    for (int i = 0; i < sliders.size(); ++i)
        sliders[i].slider->setValue(values[i]);
    // A code outside the list leaves no item current.
    ui->oMirrorCombox->setCurrentIndex(read.rotation >= 0 && read.rotation < kRotationCount ? read.rotation : -1);

    // Connected after the values are set, otherwise each setValue above would write back to the
    // device. The connections must not exist yet, or one change would be sent twice.
    for (const ImageSlider& s : sliders) {
        connect(s.slider, &QSlider::valueChanged, this, s.changed);
        connect(s.slider, &QSlider::sliderPressed, this, s.pressed);
        connect(s.slider, &QSlider::sliderReleased, this, s.released);
    }
    connect(ui->oMirrorCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CDevEncodeCfg::mirrorChangedSlot);
    return 0;
}

void CDevEncodeCfg::ApplyImageInfo()
{
    // The default argument makes the notice say that nothing was saved.
    if (DeviceGone())
        return;
    // The record last read is the base, so a field without a control on this page goes back as it
    // was read.
    m_oImageInfo.brightness = ui->oBrightnessSlider->value();
    m_oImageInfo.saturation = ui->oSaturationSlider->value();
    m_oImageInfo.contrast = ui->oContrastSlider->value();
    m_oImageInfo.sharpness = ui->oSharpnessSlider->value();
    m_oImageInfo.noiseReduction2D = ui->oReduction2DSlider->value();
    m_oImageInfo.noiseReduction3D = ui->oReduction3DSlider->value();
    // Without a current item the device's own code goes back unchanged, never -1.
    if (ui->oMirrorCombox->currentIndex() >= 0)
        m_oImageInfo.rotation = ui->oMirrorCombox->currentIndex();
    if (Svc()->DevSetImageInfo(m_lChannel, m_oImageInfo) != 0)
        Notify(tr("Configuration Failed."));
}

void CDevEncodeCfg::ImagePressed(void (CDevEncodeCfg::*changed)())
{
    // A drag sends once, at its release.
    for (const ImageSlider& s : ImageSliders()) {
        // The changed slot serves as the key to the slider, so exactly one entry of the list
        // matches.
        if (s.changed == changed)
            disconnect(s.slider, &QSlider::valueChanged, this, changed);
    }
}

void CDevEncodeCfg::ImageReleased(void (CDevEncodeCfg::*changed)())
{
    for (const ImageSlider& s : ImageSliders()) {
        // Restores what the press removed, so that keyboard steps, which come without a press, are
        // sent again.
        if (s.changed == changed)
            connect(s.slider, &QSlider::valueChanged, this, changed);
    }
    // Sent once with the final value: dragging from 50 to 70 sends just 70. A press and release
    // without movement sends the present values too.
    ApplyImageInfo();
}

// The sliders have separate changed slots although these do the same work, because the slot's
// address tells ImagePressed and ImageReleased which slider is meant. Pointing two sliders at one
// slot would disconnect both on a press.
void CDevEncodeCfg::brightReleaseSlot() { ImageReleased(&CDevEncodeCfg::brightChangedSlot); }
void CDevEncodeCfg::brightPressSlot() { ImagePressed(&CDevEncodeCfg::brightChangedSlot); }
void CDevEncodeCfg::brightChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::saturationReleaseSlot() { ImageReleased(&CDevEncodeCfg::saturationChangedSlot); }
void CDevEncodeCfg::saturationPressSlot() { ImagePressed(&CDevEncodeCfg::saturationChangedSlot); }
void CDevEncodeCfg::saturationChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::contrastReleaseSlot() { ImageReleased(&CDevEncodeCfg::contrastChangedSlot); }
void CDevEncodeCfg::contrastPressSlot() { ImagePressed(&CDevEncodeCfg::contrastChangedSlot); }
void CDevEncodeCfg::contrastChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::sharpReleaseSlot() { ImageReleased(&CDevEncodeCfg::sharpChangedSlot); }
void CDevEncodeCfg::sharpPressSlot() { ImagePressed(&CDevEncodeCfg::sharpChangedSlot); }
void CDevEncodeCfg::sharpChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::denoise2DReleaseSlot() { ImageReleased(&CDevEncodeCfg::denoise2DChangedSlot); }
void CDevEncodeCfg::denoise2DPressSlot() { ImagePressed(&CDevEncodeCfg::denoise2DChangedSlot); }
void CDevEncodeCfg::denoise2DChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::denoise3DReleaseSlot() { ImageReleased(&CDevEncodeCfg::denoise3DChangedSlot); }
void CDevEncodeCfg::denoise3DPressSlot() { ImagePressed(&CDevEncodeCfg::denoise3DChangedSlot); }
void CDevEncodeCfg::denoise3DChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::mirrorChangedSlot() { ApplyImageInfo(); }

// Removing a connection that was never made has no effect, so this may run whichever pages have
// been loaded.
void CDevEncodeCfg::DisconnectTabSignals()
{
    for (const ImageSlider& s : ImageSliders()) {
        disconnect(s.slider, &QSlider::valueChanged, this, s.changed);
        disconnect(s.slider, &QSlider::sliderPressed, this, s.pressed);
        disconnect(s.slider, &QSlider::sliderReleased, this, s.released);
    }
    disconnect(ui->oMirrorCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CDevEncodeCfg::mirrorChangedSlot);

    // The null signal matches whichever signal of the combo is tied to this slot.
    disconnect(ui->oAlignCombo, nullptr, this, SLOT(OnAreaAlignChanged()));
    for (QComboBox* combo : {ui->oDateFmtCombo, ui->oTimeFmtCombo, ui->oFontSizecombo})
        disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDevEncodeCfg::onStyleChanged);

    // Pairs each encoding combo with its slot. A combo that a page load connects has to be dropped
    // here too, or each channel switch would add another connection and run its slot once more per
    // change.
    const struct {
        QComboBox* combo;
        void (CDevEncodeCfg::*slot)();
    } encoding[] = {
        {ui->oEncodeFormCombo_1, &CDevEncodeCfg::encFmt_1_ChangedSlot},
        {ui->oEncodeModeCombo_1, &CDevEncodeCfg::encMode_1_ChangedSlot},
        {ui->oResolutionCombo_1, &CDevEncodeCfg::resolution_1_ChangedSlot},
        {ui->oFrameRateCombo_1, &CDevEncodeCfg::frameRate_1_ChangedSlot},
        {ui->oUcodeCombo, &CDevEncodeCfg::ucodeSet_1_ChangedSlot},
        {ui->oEncodeFormCombo_2, &CDevEncodeCfg::encFmt_2_ChangedSlot},
        {ui->oEncodeModeCombo_2, &CDevEncodeCfg::encMode_2_ChangedSlot},
        {ui->oResolutionCombo_2, &CDevEncodeCfg::resolution_2_ChangedSlot},
        {ui->oFrameRateCombo_2, &CDevEncodeCfg::frameRate_2_ChangedSlot},
        {ui->oUcodeCombo2, &CDevEncodeCfg::ucodeSet_2_ChangedSlot},
        {ui->oEncodeFormCombo_3, &CDevEncodeCfg::encFmt_3_ChangedSlot},
        {ui->oEncodeModeCombo_3, &CDevEncodeCfg::encMode_3_ChangedSlot},
        {ui->oResolutionCombo_3, &CDevEncodeCfg::resolution_3_ChangedSlot},
        {ui->oFrameRateCombo_3, &CDevEncodeCfg::frameRate_3_ChangedSlot},
        {ui->oUcodeCombo3, &CDevEncodeCfg::ucodeSet_3_ChangedSlot},
    };
    for (const auto& e : encoding)
        disconnect(e.combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, e.slot);
    // Must name the same signal as the connect call: removing clicked leaves a connection to
    // toggled in place.
    disconnect(ui->oSubGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onSubStateChanged);
    disconnect(ui->oThirdGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onThirdStateChanged);
}

// The Encoding page lives in dev_encode_cfg_encoding.cpp, the OSD page in dev_encode_cfg_osd.cpp.
