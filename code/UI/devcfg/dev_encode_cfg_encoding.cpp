// The Encoding page of CDevEncodeCfg: main, sub and third stream of the current channel,
// one column each; the rules that tie a column's controls together, and Save.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <climits>
#include <functional>
#include <cstring>

#include "client_codes.h"
#include "custom_edit.h"
#include "dev_encode_cfg.h"
#include "encode_rules.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "ui_dev_encode_cfg.h"

namespace {

// FillEncodePage keeps the sub stream's group box checkable on these two device types and makes it
// uncheckable on the others.
const int kEncCameraType = 2;
const int kEncCloudCameraType = 36868;
const int kEncColumns = 3;
// Column numbers equal the streamType values 0, 1 and 2, so code below passes a checked streamType
// straight to Column().
const int kEncMain = 0;
const int kEncSub = 1;
const int kEncThird = 2;
// These numbers are both the item data of the format combos and the encodeFormat values of the
// stream record, so they must not be renumbered.
const int kEncFormatMjpeg = 0;
const int kEncFormatH264 = 1;
const int kEncFormatH265 = 2;
// Used as item data and also as item index: setCurrentIndex(kEncVbr) selects VBR because
// initBitrateTypeCombos adds CBR first and VBR second.
const int kEncCbr = 0;
const int kEncVbr = 1;
// Index and item data agree here too, which lets FormatRule select "off" with
// setCurrentIndex(kEncUcodeOff).
const int kEncUcodeOff = 0;
const int kEncUcodeBasic = 1;
const int kEncUcodeAdvanced = 2;
// Frame rate limit for the list when the capability entry reports 0.
const int kEncDefaultLimit = 30;
const int kEncMaxGop = 3;
const int kEncCollapsed = 15;
// The quality slider runs opposite to the record's imageQuality: one is 10 minus the other, so a
// stored 3 shows as 7 and is collected as 10 - 7 = 3.
const int kEncQualityTop = 10;

// The value of a combo's current item; -1 without one.
int CurrentValue(const QComboBox* combo)
{
    // The explicit -1 is needed because missing item data would convert to 0, which is a real
    // value here: MJPEG, CBR or U-Code off. The rules match no branch on -1 and leave the controls
    // alone.
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}

// The text as a decimal number; 0 when it is not one.
unsigned int Number(const QString& text)
{
    // Empty text, a minus sign and a number too large for unsigned int all clear ok and give 0.
    bool ok = false;
    const unsigned int value = text.toUInt(&ok);
    return ok ? value : 0;
}

int Limit(uint32_t value)
{
    // Values above INT_MAX are held there, since a plain cast could turn 4294967295 into -1, and a
    // limit of -1 would remove every frame rate from the list.
    return value > uint32_t(INT_MAX) ? INT_MAX : int(value);
}

} // namespace

// The controls of one column gathered under common names, so each rule is written once for three
// streams. It owns nothing: the pointers lead to the dialog's widgets and members, and Column()
// builds a fresh copy on each call.
struct CDevEncodeCfg::EncodeColumn {
    QGroupBox* group;
    QComboBox* format;
    QComboBox* resolution;
    QComboBox* frameRate;
    QComboBox* mode;
    QComboBox* gop;
    QComboBox* ucode;
    QLabel* ucodeLabel;
    CustomEdit* bitRate;
    CustomEdit* iFrame;
    QSlider* quality;
    QSlider* smoothing;
    // The interval, GOP and smoothing rows that an active U-Code hides.
    QList<QWidget*> ucodeRows;
    // Both limits point into the dialog's own members, so a value written through one temporary
    // EncodeColumn in FillEncodePage is there when FormatRule asks for the column again.
    int* normalLimit;
    int* mjpegLimit;
};

CDevEncodeCfg::EncodeColumn CDevEncodeCfg::Column(int index) const
{
    // Const methods such as WrongEncodeField need the column as well, but the limits are handed
    // out as writable pointers; the cast bridges the two.
    CDevEncodeCfg* self = const_cast<CDevEncodeCfg*>(this);
    switch (index) {
    case kEncMain:
        return {ui->oMainGroup, ui->oEncodeFormCombo_1, ui->oResolutionCombo_1, ui->oFrameRateCombo_1,
            ui->oEncodeModeCombo_1, ui->oGopCombo_1, ui->oUcodeCombo, ui->labelUcode, ui->oBitRatioEdit_1,
            ui->oIFrameGapEdit_1, ui->oPicQualitySlider_1, ui->oSmoothingSlider_1,
            {ui->label_109, ui->oIFrameGapEdit_1, ui->label_110, ui->labelGop, ui->oGopCombo_1, ui->labelSmoothing,
             ui->oSmoothingSlider_1, ui->label_7, ui->label_9},
            &self->m_nMainMaxFrameRate, &self->m_nMainMjpegMaxFrameRate};
    case kEncSub:
        return {ui->oSubGroup, ui->oEncodeFormCombo_2, ui->oResolutionCombo_2, ui->oFrameRateCombo_2,
            ui->oEncodeModeCombo_2, ui->oGopCombo_2, ui->oUcodeCombo2, ui->labelUcode2, ui->oBitRatioEdit_2,
            ui->oIFrameGapEdit_2, ui->oPicQualitySlider_2, ui->oSmoothingSlider_2,
            {ui->label_120, ui->oIFrameGapEdit_2, ui->label_121, ui->label, ui->oGopCombo_2, ui->label_3,
             ui->oSmoothingSlider_2, ui->label_10, ui->label_11},
            &self->m_nSubMaxFrameRate, &self->m_nSubMjpegMaxFrameRate};
    // Not just index 2 but any other number lands here. Callers therefore filter first: an
    // unchecked -1 or a streamType of 5 would quietly change the third stream's controls.
    default:
        return {ui->oThirdGroup, ui->oEncodeFormCombo_3, ui->oResolutionCombo_3, ui->oFrameRateCombo_3,
            ui->oEncodeModeCombo_3, ui->oGopCombo_3, ui->oUcodeCombo3, ui->labelUcode3, ui->oBitRatioEdit_3,
            ui->oIFrameGapEdit_3, ui->oPicQualitySlider_3, ui->oSmoothingSlider_3,
            {ui->label_131, ui->oIFrameGapEdit_3, ui->label_132, ui->label_4, ui->oGopCombo_3, ui->label_5,
             ui->oSmoothingSlider_3, ui->label_12, ui->label_13},
            &self->m_nThirdMaxFrameRate, &self->m_nThirdMjpegMaxFrameRate};
    }
}

// Decides which record fills a column. Of the main records, just the one with variant 0 counts, so
// other variants do not overwrite what the main column shows. CollectEncodeInfo maps differently
// and writes the main column into all main records.
int CDevEncodeCfg::ColumnOfRecord(const tagVideoStreamInfo& record)
{
    if (record.streamType == 0)
        return record.streamVariant == 0 ? kEncMain : -1;
    if (record.streamType == 1)
        return kEncSub;
    if (record.streamType == 2)
        return kEncThird;
    return -1;
}

// Reads capability and streams of the current channel, fills the page, connects the slots and
// takes the baseline for EncodeEdited. Returns 0 on success and 1 when either read fails, in which
// case the page stays empty.
int CDevEncodeCfg::LoadEncodeInfo()
{
    std::memset(&m_oStreamList, 0, sizeof(m_oStreamList));
    std::memset(&m_oEncodeCap, 0, sizeof(m_oEncodeCap));
    for (int c = 0; c < kEncColumns; ++c) {
        const EncodeColumn col = Column(c);
        // The fill appends to the format and mode combos without clearing them, so leftovers would
        // show up as duplicates. A U-Code combo the new channel does not support also has to be
        // empty, as that is how UcodeRule knows to leave the column alone.
        for (QComboBox* combo : {col.format, col.resolution, col.frameRate, col.mode, col.gop, col.ucode})
            combo->clear();
        col.quality->setValue(0);
        col.smoothing->setValue(0);
        // The last channel's MJPEG choice may have disabled them; the fill enables nothing.
        for (QWidget* w : {static_cast<QWidget*>(col.bitRate), static_cast<QWidget*>(col.mode),
                 static_cast<QWidget*>(col.iFrame), static_cast<QWidget*>(col.ucode),
                 static_cast<QWidget*>(col.smoothing)})
            w->setEnabled(true);
    }
    // The streams are read after the capability has succeeded; if the first call fails, the second
    // is not made.
    if (Svc()->DecGetEncodeCapability(m_lChannel, m_oEncodeCap) != 0
        || Svc()->DevGetEncodeInfo(m_lChannel, m_oStreamList) != 0) {
        // Whatever a failed read left: Save sends an empty list.
        std::memset(&m_oStreamList, 0, sizeof(m_oStreamList));
        std::memset(&m_oEncodeCap, 0, sizeof(m_oEncodeCap));
        return 1;
    }
    // EncodeEdited answers false until this is set.
    m_nEncodeLoaded = 1;
    FillEncodePage();
    // Connected after the fill, so that the fill's own selections do not start the rules while
    // half of a column is still missing.
    ConnectEncodeSignals();
    // The baseline is what the page gives back, not what was read, because the two can differ
    // without an edit: a main record loaded with enabled 0 is collected as 1, and an imageQuality
    // of 12 is capped to 10. Comparing with the raw list would report a change at once. The loaded
    // list is then put back.
    const tagVideoStreamInfoList loaded = m_oStreamList;
    CollectEncodeInfo();
    m_oEncodeShown = m_oStreamList;
    m_oStreamList = loaded;
    return 0;
}

// Plain connections, not unique ones: a second call without a disconnect in between would run each
// slot twice per change.
void CDevEncodeCfg::ConnectEncodeSignals()
{
    // Picks the int overload by type, since in Qt 5 this signal has a QString overload too.
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui->oEncodeFormCombo_1, changed, this, &CDevEncodeCfg::encFmt_1_ChangedSlot);
    connect(ui->oEncodeModeCombo_1, changed, this, &CDevEncodeCfg::encMode_1_ChangedSlot);
    connect(ui->oResolutionCombo_1, changed, this, &CDevEncodeCfg::resolution_1_ChangedSlot);
    connect(ui->oFrameRateCombo_1, changed, this, &CDevEncodeCfg::frameRate_1_ChangedSlot);
    connect(ui->oUcodeCombo, changed, this, &CDevEncodeCfg::ucodeSet_1_ChangedSlot);
    connect(ui->oEncodeFormCombo_2, changed, this, &CDevEncodeCfg::encFmt_2_ChangedSlot);
    connect(ui->oEncodeModeCombo_2, changed, this, &CDevEncodeCfg::encMode_2_ChangedSlot);
    connect(ui->oResolutionCombo_2, changed, this, &CDevEncodeCfg::resolution_2_ChangedSlot);
    connect(ui->oFrameRateCombo_2, changed, this, &CDevEncodeCfg::frameRate_2_ChangedSlot);
    connect(ui->oUcodeCombo2, changed, this, &CDevEncodeCfg::ucodeSet_2_ChangedSlot);
    connect(ui->oEncodeFormCombo_3, changed, this, &CDevEncodeCfg::encFmt_3_ChangedSlot);
    connect(ui->oEncodeModeCombo_3, changed, this, &CDevEncodeCfg::encMode_3_ChangedSlot);
    connect(ui->oResolutionCombo_3, changed, this, &CDevEncodeCfg::resolution_3_ChangedSlot);
    connect(ui->oFrameRateCombo_3, changed, this, &CDevEncodeCfg::frameRate_3_ChangedSlot);
    connect(ui->oUcodeCombo3, changed, this, &CDevEncodeCfg::ucodeSet_3_ChangedSlot);
    // clicked comes from the operator, while setChecked in code does not emit it. The fill can
    // therefore set the boxes without raising the question in onSubStateChanged.
    connect(ui->oSubGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onSubStateChanged);
    connect(ui->oThirdGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onThirdStateChanged);
}

// Turns the two records into controls. The order matters: lists are built before the stored value
// is looked up in them, the rules run once everything is selected, and the bit rates come last
// because UcodeRule ends by writing a proposal into that field.
void CDevEncodeCfg::FillEncodePage()
{
    const tagVideoCapabilityInfo& cap = m_oEncodeCap;
    const tagVideoStreamInfoList& list = m_oStreamList;
    // The counts come from the device and are cut to the array size before they bound a loop.
    const int capCount = int(qMin<uint32_t>(cap.streamCapCount, kMaxVideoStreams));
    const int streamCount = int(qMin<uint32_t>(list.streamCount, kMaxVideoStreams));
    // Calls fn(position, record, column) for each record that belongs to a column.
    const auto forEachRecord = [&](const std::function<void(int, const tagVideoStreamInfo&, int)>& fn) {
        for (int i = 0; i < streamCount; ++i) {
            const int column = ColumnOfRecord(list.streams[i]);
            if (column >= 0)
                fn(i, list.streams[i], column);
        }
    };

    // 1-3: which groups show, on or off. The third group may be left disabled by the
    // last channel's sub stream.
    ui->oSubGroup->hide();
    ui->oThirdGroup->hide();
    ui->oThirdGroup->setEnabled(true);
    // On other devices the sub stream cannot be switched here. The check is set first, because
    // setChecked has no effect on a box that is not checkable. CollectEncodeInfo then leaves the
    // sub record's enabled as loaded.
    if (m_oDevice.nType != kEncCameraType && m_oDevice.nType != kEncCloudCameraType) {
        ui->oSubGroup->setChecked(true);
        ui->oSubGroup->setCheckable(false);
    }
    for (int i = 0; i < capCount; ++i) {
        // The loop runs over capability entries, but type and state come from the stream record at
        // the same position. A group without such a record stays hidden.
        const tagVideoStreamInfo& record = list.streams[i];
        QGroupBox* group = record.streamType == 2 ? ui->oThirdGroup : record.streamType == 1 ? ui->oSubGroup : nullptr;
        if (!group)
            continue;
        group->show();
        if (record.enabled) {
            group->setMaximumHeight(QWIDGETSIZE_MAX);
            group->setChecked(true);
        } else {
            group->setMaximumHeight(kEncCollapsed);
            group->setChecked(false);
            // The third stream depends on the sub stream, the same rule onSubStateChanged keeps
            // after a click.
            if (group == ui->oSubGroup)
                ui->oThirdGroup->setEnabled(false);
        }
    }

    // 4: MJPEG limits given by the capability.
    for (int i = 0; i < capCount; ++i) {
        const tagStreamCapability& entry = cap.streamCaps[i];
        // The type is tested before Column() is called, and a reported 0 leaves the limit already
        // held.
        if (entry.streamType <= 2 && entry.maxMjpegFrameRate != 0)
            *Column(int(entry.streamType)).mjpegLimit = Limit(entry.maxMjpegFrameRate);
    }

    // 5-6: formats.
    const int formatCount = int(qMin<uint32_t>(cap.formatCount, kMaxEncodeFormats));
    for (int j = 0; j < formatCount; ++j) {
        const uint32_t format = cap.formats[j];
        const char* text = format == uint32_t(kEncFormatMjpeg) ? "MJPEG"
            : format == uint32_t(kEncFormatH264)               ? "H.264"
            : format == uint32_t(kEncFormatH265)               ? "H.265"
                                                               : nullptr;
        // A code without a known name is not offered.
        if (!text)
            continue;
        for (int c = 0; c < kEncColumns; ++c)
            Column(c).format->addItem(QLatin1String(text), int(format));
    }
    forEachRecord([this](int, const tagVideoStreamInfo& r, int c) {
        QComboBox* combo = Column(c).format;
        // A format the list lacks gives -1 and no selection, which makes CollectEncodeInfo send
        // the loaded value back unchanged.
        combo->setCurrentIndex(combo->findData(int(r.encodeFormat)));
    });

    // 7-8: resolutions, a stored one the capability does not offer added at the end.
    for (int i = 0; i < capCount; ++i) {
        const tagStreamCapability& entry = cap.streamCaps[i];
        if (entry.streamType > 2)
            continue;
        QComboBox* combo = Column(int(entry.streamType)).resolution;
        // Cleared per entry, so if two entries have the same stream type, the later one's list
        // stands.
        combo->clear();
        const int count = int(qMin<uint32_t>(entry.resolutionCount, kMaxStreamResolutions));
        for (int r = 0; r < count; ++r) {
            // The value has to read width*height, such as 1280*720, because the lookup of the
            // stored size and the split in CollectEncodeInfo both depend on that form.
            const EncodeRules::Resolution res =
                EncodeRules::LabelResolution(entry.resolutions[r].width, entry.resolutions[r].height);
            combo->addItem(res.label, res.value);
        }
    }
    forEachRecord([this](int, const tagVideoStreamInfo& r, int c) {
        QComboBox* combo = Column(c).resolution;
        const QString value = QStringLiteral("%1*%2").arg(r.width).arg(r.height);
        int index = combo->findData(value);
        if (index < 0) {
            combo->addItem(value, value);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
    });

    // 9-10: frame rates, cut at the limit the capability entry at the same position gives.
    forEachRecord([this, &cap](int i, const tagVideoStreamInfo& r, int c) {
        const uint32_t limit = cap.streamCaps[i].maxFrameRate;
        if (limit != 0) {
            *Column(c).normalLimit = Limit(limit);
            // This leaves the last rate of the list selected; the stored rate replaces it below.
            // With a limit of 25 and a stored 30, nothing is found, no item is current, and Save
            // sends the 30 back.
            ResetFrameRateList(c, Limit(limit));
        } else {
            ResetFrameRateList(c, kEncDefaultLimit);
        }
        QComboBox* combo = Column(c).frameRate;
        combo->setCurrentIndex(combo->findData(int(r.frameRate)));
    });

    // 11-14: bitrate type, quality, interval.
    initBitrateTypeCombos();
    forEachRecord([this](int, const tagVideoStreamInfo& r, int c) {
        const EncodeColumn col = Column(c);
        // The record value serves as the index. With two items, a bitRateType of 2 or more selects
        // nothing and is kept as loaded.
        col.mode->setCurrentIndex(r.bitRateType < uint32_t(col.mode->count()) ? int(r.bitRateType) : -1);
        col.quality->setValue(kEncQualityTop - int(qMin<uint32_t>(r.imageQuality, kEncQualityTop)));
        col.iFrame->setText(QString::number(r.iFrameInterval));
    });

    // 15-17: GOP structures and smoothing.
    const QString gopTexts[] = {tr("IP"), tr("IBP"), tr("IBBP"), tr("I")};
    for (int c = 0; c < kEncColumns; ++c)
        Column(c).gop->clear();
    const int gopCount = int(qMin<uint32_t>(cap.gopCount, kMaxGopTypes));
    for (int j = 0; j < gopCount; ++j) {
        if (cap.gopTypes[j] > uint32_t(kEncMaxGop))
            continue;
        for (int c = 0; c < kEncColumns; ++c)
            Column(c).gop->addItem(gopTexts[cap.gopTypes[j]], int(cap.gopTypes[j]));
    }
    // A device that lists no GOP types still gets one choice, IP with code 0.
    if (gopCount == 0) {
        for (int c = 0; c < kEncColumns; ++c)
            Column(c).gop->addItem(gopTexts[0], 0);
    }
    forEachRecord([this](int, const tagVideoStreamInfo& r, int c) {
        QComboBox* combo = Column(c).gop;
        combo->setCurrentIndex(combo->findData(int(r.gopType)));
        Column(c).smoothing->setValue(int(qMin<uint32_t>(r.smoothing, INT_MAX)));
    });

    // 18: U-Code, paired with the stream record at the same position.
    for (int j = 0; j < capCount; ++j) {
        const tagStreamCapability& entry = cap.streamCaps[j];
        if (entry.streamType > 2)
            continue;
        const EncodeColumn col = Column(int(entry.streamType));
        // The combo stays empty from LoadEncodeInfo, so its value reads as -1: UcodeRule then
        // neither locks the mode nor hides rows, and the record's uCodeMode is kept.
        if (entry.uCodeSupport == 0) {
            col.ucodeLabel->hide();
            col.ucode->hide();
            continue;
        }
        col.ucodeLabel->show();
        col.ucode->show();
        col.ucode->clear();
        col.ucode->addItem(tr("off"), kEncUcodeOff);
        // Support level 1 offers "off" alone; 2 and above add both modes.
        if (entry.uCodeSupport >= 2) {
            col.ucode->addItem(tr("Basic Mode"), kEncUcodeBasic);
            col.ucode->addItem(tr("Advanced Mode"), kEncUcodeAdvanced);
        }
        const uint32_t mode = list.streams[j].uCodeMode;
        // With "off" as the single item, a stored mode of 1 is outside the count and leaves
        // nothing selected.
        col.ucode->setCurrentIndex(mode < uint32_t(col.ucode->count()) ? int(mode) : -1);
    }

    // 19-20: the rules once, then the loaded bit rates over their proposals.
    for (int c = 0; c < kEncColumns; ++c)
        UcodeRule(c);
    // After the U-Code rule, since that one may switch the mode to VBR and, with the slots not yet
    // connected, the quality slider would not follow by itself.
    for (int c = 0; c < kEncColumns; ++c)
        BitrateTypeRule(c);
    forEachRecord([this](int, const tagVideoStreamInfo& r, int c) {
        Column(c).bitRate->setText(QString::number(r.bitRate));
    });
}

// Fills the column's list with the rates up to limit and selects the last one left. If the limit
// is below all of them, the list is empty and nothing is current.
void CDevEncodeCfg::ResetFrameRateList(int column, int limit)
{
    QComboBox* combo = Column(column).frameRate;
    // The rule that rebuilds the list proposes a bit rate once itself.
    const QSignalBlocker block(combo);
    combo->clear();
    for (int rate : EncodeRules::AllFrameRates())
        combo->addItem(QString::number(rate), rate);
    // Walks from the end because removing an item shifts those after it; going forward would skip
    // the neighbour of each removed rate.
    for (int i = combo->count() - 1; i >= 0; --i) {
        if (combo->itemData(i).toInt() > limit)
            combo->removeItem(i);
    }
    combo->setCurrentIndex(combo->count() - 1);
}

void CDevEncodeCfg::resetMainFrameRateList(int limit) { ResetFrameRateList(kEncMain, limit); }
void CDevEncodeCfg::resetSubFrameRateList(int limit) { ResetFrameRateList(kEncSub, limit); }
void CDevEncodeCfg::resetThirdFrameRateList(int limit) { ResetFrameRateList(kEncThird, limit); }

void CDevEncodeCfg::initBitrateTypeCombos()
{
    // CBR goes in first so that index and value agree. The method appends, so the combos have to
    // be empty when it is called.
    for (int c = 0; c < kEncColumns; ++c)
        Column(c).mode->addItem(tr("CBR"), kEncCbr);
    for (int c = 0; c < kEncColumns; ++c)
        Column(c).mode->addItem(tr("VBR"), kEncVbr);
}

// Runs when the format changes. Everything MJPEG may have locked is enabled first, then locked
// again if the new format is MJPEG. Without a current format, the controls are enabled and a bit
// rate is proposed, but the frame rate list stays.
void CDevEncodeCfg::FormatRule(int column)
{
    const EncodeColumn col = Column(column);
    for (QWidget* w : {static_cast<QWidget*>(col.bitRate), static_cast<QWidget*>(col.mode),
             static_cast<QWidget*>(col.iFrame), static_cast<QWidget*>(col.ucode), static_cast<QWidget*>(col.smoothing)})
        w->setEnabled(true);
    const int format = CurrentValue(col.format);
    if (format == kEncFormatMjpeg) {
        col.bitRate->setEnabled(false);
        // These selections fire the mode and U-Code slots, and UcodeRule enables the mode combo
        // when U-Code goes to off. That is why the disabling comes after them.
        col.mode->setCurrentIndex(kEncVbr);
        col.ucode->setCurrentIndex(kEncUcodeOff);
        for (QWidget* w : {static_cast<QWidget*>(col.mode), static_cast<QWidget*>(col.iFrame),
                 static_cast<QWidget*>(col.ucode), static_cast<QWidget*>(col.smoothing)})
            w->setEnabled(false);
        ResetFrameRateList(column, *col.mjpegLimit);
    } else if (format == kEncFormatH264 || format == kEncFormatH265) {
        ResetFrameRateList(column, *col.normalLimit);
    }
    // Needed explicitly, as the list was rebuilt with its signals blocked and the frame rate slot
    // did not run.
    ProposeBitRate(column);
}

// The quality slider can be moved under VBR and is locked under CBR. With no mode selected, it
// stays as it is.
void CDevEncodeCfg::BitrateTypeRule(int column)
{
    const EncodeColumn col = Column(column);
    const int mode = CurrentValue(col.mode);
    if (mode == kEncCbr)
        col.quality->setEnabled(false);
    else if (mode == kEncVbr)
        col.quality->setEnabled(true);
}

// An active U-Code forces VBR, locks the mode and hides the interval, GOP and smoothing rows. The
// hidden interval is then skipped by WrongEncodeField, though CollectEncodeInfo still stores what
// it holds.
void CDevEncodeCfg::UcodeRule(int column)
{
    const EncodeColumn col = Column(column);
    const int mode = CurrentValue(col.ucode);
    if (mode == kEncUcodeBasic || mode == kEncUcodeAdvanced) {
        col.mode->setCurrentIndex(kEncVbr);
        col.mode->setEnabled(false);
        for (QWidget* w : col.ucodeRows)
            w->hide();
    } else if (mode == kEncUcodeOff) {
        col.mode->setEnabled(true);
        for (QWidget* w : col.ucodeRows)
            w->show();
    }
    ProposeBitRate(column);
}

// Replaces the bit rate field with a proposal computed from the column's resolution, frame rate,
// U-Code, format and present bit rate. A number typed earlier is thus overwritten whenever one of
// the connected controls changes. No slot listens to the field here, so the write does not loop
// back.
void CDevEncodeCfg::ProposeBitRate(int column)
{
    const EncodeColumn col = Column(column);
    const QString resolution = col.resolution->currentIndex() < 0 ? QString() : col.resolution->currentData().toString();
    const int current = int(qMin<unsigned int>(Number(col.bitRate->text()), INT_MAX));
    // No current rate reads as -1 and is passed on as 0; U-Code and format may still go in as -1.
    const int frameRate = qMax(CurrentValue(col.frameRate), 0);
    const int proposal = EncodeRules::ProposeBitRate(resolution, current, frameRate, CurrentValue(col.ucode),
        CurrentValue(col.format));
    col.bitRate->setText(QString::number(proposal));
}

// The slots drop the signal's index argument: the rules read the combos themselves, so they can
// equally be called directly, as FillEncodePage does.
void CDevEncodeCfg::encFmt_1_ChangedSlot() { FormatRule(kEncMain); }
void CDevEncodeCfg::encMode_1_ChangedSlot() { BitrateTypeRule(kEncMain); }
void CDevEncodeCfg::resolution_1_ChangedSlot() { resetMainbyteByOtherparameter(); }
void CDevEncodeCfg::frameRate_1_ChangedSlot() { resetMainbyteByOtherparameter(); }
void CDevEncodeCfg::ucodeSet_1_ChangedSlot() { UcodeRule(kEncMain); }
void CDevEncodeCfg::resetMainbyteByOtherparameter() { ProposeBitRate(kEncMain); }
void CDevEncodeCfg::encFmt_2_ChangedSlot() { FormatRule(kEncSub); }
void CDevEncodeCfg::encMode_2_ChangedSlot() { BitrateTypeRule(kEncSub); }
void CDevEncodeCfg::resolution_2_ChangedSlot() { resetSubbyteByOtherparameter(); }
void CDevEncodeCfg::frameRate_2_ChangedSlot() { resetSubbyteByOtherparameter(); }
void CDevEncodeCfg::ucodeSet_2_ChangedSlot() { UcodeRule(kEncSub); }
void CDevEncodeCfg::resetSubbyteByOtherparameter() { ProposeBitRate(kEncSub); }
void CDevEncodeCfg::encFmt_3_ChangedSlot() { FormatRule(kEncThird); }
void CDevEncodeCfg::encMode_3_ChangedSlot() { BitrateTypeRule(kEncThird); }
void CDevEncodeCfg::resolution_3_ChangedSlot() { resetThirdbyteByOtherparameter(); }
void CDevEncodeCfg::frameRate_3_ChangedSlot() { resetThirdbyteByOtherparameter(); }
void CDevEncodeCfg::ucodeSet_3_ChangedSlot() { UcodeRule(kEncThird); }
void CDevEncodeCfg::resetThirdbyteByOtherparameter() { ProposeBitRate(kEncThird); }

// Keeps the rule that the third stream cannot run without the sub stream. Switching the sub stream
// off while the third is on asks first, and then takes both down.
void CDevEncodeCfg::onSubStateChanged(bool checked)
{
    if (checked) {
        ui->oSubGroup->setMaximumHeight(QWIDGETSIZE_MAX);
    } else if (ui->oThirdGroup->isChecked()) {
        if (MyMessagBox::ShowMessage(1, tr("This operation will also disable the third stream. Continue?")) != 1) {
            // The click has already cleared the box, so a refusal has to set it again. setChecked
            // emits no clicked, and this slot is not entered a second time.
            ui->oSubGroup->setChecked(true);
            return;
        }
        ui->oSubGroup->setMaximumHeight(kEncCollapsed);
        // Done by hand because the setChecked below does not emit clicked, so onThirdStateChanged
        // will not collapse the group.
        ui->oThirdGroup->setMaximumHeight(kEncCollapsed);
        ui->oThirdGroup->setChecked(false);
    } else {
        ui->oSubGroup->setMaximumHeight(kEncCollapsed);
    }
    ui->oThirdGroup->setEnabled(ui->oSubGroup->isChecked());
}

void CDevEncodeCfg::onThirdStateChanged(bool checked)
{
    ui->oThirdGroup->setMaximumHeight(checked ? QWIDGETSIZE_MAX : kEncCollapsed);
}

void CDevEncodeCfg::on_oEncodeCfgBtn_clicked()
{
    ApplyEncodeInfo();
}

// Save: check the fields, collect the page, send, report. A wrong field stops it before
// collecting, so m_oStreamList is still untouched at that point.
void CDevEncodeCfg::ApplyEncodeInfo()
{
    if (DeviceGone())
        return;
    // An emptied field would go out as 0, a number outside its range would be refused or
    // changed: the operator is told which one to correct.
    const QString wrong = WrongEncodeField();
    if (!wrong.isEmpty()) {
        Notify(wrong);
        return;
    }
    CollectEncodeInfo();
    const int rc = Svc()->DevSetEncodeInfo(m_lChannel, m_oStreamList);
    // The baseline moves on success alone; after a failed send, EncodeEdited still reports the
    // changes.
    if (rc == 0)
        m_oEncodeShown = m_oStreamList;
    PopInfo::GetInstance()->ShowMsg(rc == 0 ? PopMsg(1, tr("Configuration succeeded"), std::string(), -1, std::string())
                                            : PopMsg(0, tr("Configuration Failed."), std::string(), -1, std::string()));
}

// Returns the message for the first wrong field, going from main to third and with bit rate before
// interval, or an empty string when there is none.
QString CDevEncodeCfg::WrongEncodeField() const
{
    const QString names[kEncColumns] = {tr("Main Stream"), tr("Sub Stream"), tr("Third Stream")};
    const int count = int(qMin<uint32_t>(m_oStreamList.streamCount, kMaxVideoStreams));
    for (int c = 0; c < kEncColumns; ++c) {
        bool shown = false;
        for (int i = 0; i < count; ++i)
            shown = shown || ColumnOfRecord(m_oStreamList.streams[i]) == c;
        // A column without a record of its own is not checked.
        if (!shown)
            continue;
        const EncodeColumn col = Column(c);
        const struct {
            CustomEdit* edit;
            QString name;
            int min;
            int max;
        } fields[] = {{col.bitRate, tr("Bit Rate(Kbps)"), kBitRateMin, kBitRateMax},
            {col.iFrame, tr("I Frame Interval"), kIFrameGapMin, kIFrameGapMax}};
        for (const auto& f : fields) {
            // Locked fields are skipped, including those in an unchecked group box, whose children
            // Qt disables. isHidden is true just for a field hidden itself; isVisible would also
            // be false when the whole tab is not on show, and the check would be lost.
            if (!f.edit->isEnabled() || f.edit->isHidden())
                continue;
            if (f.edit->text().trimmed().isEmpty())
                return tr("%1: %2 is empty. Enter a number from %3 to %4.").arg(names[c], f.name).arg(f.min).arg(f.max);
            if (!f.edit->NumberInRange())
                return tr("%1: %2 must be from %3 to %4.").arg(names[c], f.name).arg(f.min).arg(f.max);
        }
    }
    return QString();
}

// Collects the page into m_oStreamList for the comparison and then restores the list, so asking
// has no effect on what is held. Fields the page does not show are equal on both sides, since both
// lists go back to the same load.
bool CDevEncodeCfg::EncodeEdited()
{
    if (!m_nEncodeLoaded)
        return false;
    const tagVideoStreamInfoList kept = m_oStreamList;
    CollectEncodeInfo();
    const bool edited = std::memcmp(&m_oStreamList, &m_oEncodeShown, sizeof(m_oStreamList)) != 0;
    m_oStreamList = kept;
    return edited;
}

// Writes the page over m_oStreamList in place; fields without a control keep their loaded values.
// LoadEncodeInfo, EncodeEdited and ApplyEncodeInfo share it, so the baseline and the sent list
// follow the same conversions.
void CDevEncodeCfg::CollectEncodeInfo()
{
    const int count = int(qMin<uint32_t>(m_oStreamList.streamCount, kMaxVideoStreams));
    for (int i = 0; i < count; ++i) {
        tagVideoStreamInfo& r = m_oStreamList.streams[i];
        if (r.streamType > 2)
            continue;
        // Every main record takes the main column, whatever its variant.
        const int c = int(r.streamType);
        const EncodeColumn col = Column(c);
        // The main stream is sent as enabled even if it was loaded as 0.
        if (c == kEncMain)
            r.enabled = 1;
        else if (col.group->isCheckable())
            r.enabled = col.group->isChecked() ? 1 : 0;
        // A combo without a current item keeps the loaded value: a value the capability
        // does not offer is not turned into 0 (MJPEG, 0 fps, IP, U-Code off).
        const struct {
            QComboBox* combo;
            uint32_t* field;
        } combos[] = {{col.format, &r.encodeFormat}, {col.frameRate, &r.frameRate}, {col.mode, &r.bitRateType},
            {col.gop, &r.gopType}, {col.ucode, &r.uCodeMode}};
        for (const auto& e : combos) {
            if (e.combo->currentIndex() >= 0)
                *e.field = uint32_t(e.combo->currentData().toInt());
        }
        // A column without a resolution item keeps the loaded size.
        if (col.resolution->currentIndex() >= 0) {
            // "1280*720" splits into 1280 and 720. Data that does not give exactly two parts
            // leaves the size alone.
            const QStringList parts = col.resolution->currentData().toString().split(QLatin1Char('*'));
            if (parts.size() == 2) {
                r.width = Number(parts[0]);
                r.height = Number(parts[1]);
            }
        }
        // Text that is no number becomes 0 here, which is why ApplyEncodeInfo runs
        // WrongEncodeField first.
        r.bitRate = Number(col.bitRate->text());
        r.iFrameInterval = Number(col.iFrame->text());
        r.imageQuality = uint32_t(kEncQualityTop - col.quality->value());
        r.smoothing = uint32_t(col.smoothing->value());
    }
}
