#pragma once
// The device "Configuration" dialog: a channel chooser for devices with several
// channels and tab pages with the chosen channel's image settings (beside a live
// preview) and stream encoding. An on-screen display page is built with the form but
// taken off the tabs. Pages load when they first become current for the channel and
// send every change at once; the dialog returns nothing a caller reads. Openers create
// it without a parent, give it the device and run exec(). Everything runs on the GUI
// thread; library calls are synchronous. A device deleted meanwhile (by any client) stops
// the preview and closes the pages as soon as its event arrives.

#include <QDialog>
#include <QPoint>
#include <list>

#include "svc_devcfg.h"
#include "svc_devices.h"
#include "svc_observer.h"

namespace Ui {
class CDevEncodeCfg;
}

class QSlider;
class TableRowDataOsd;

class CDevEncodeCfg : public QDialog, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit CDevEncodeCfg(QWidget* parent = nullptr);
    ~CDevEncodeCfg() override;

    // Chooses the device and its first channel and loads the Image page; once, before exec().
    void SetDeviceInfo(const CDeviceBean& device);
    const CDeviceBean& DeviceInfo() const { return m_oDevice; }
    // Tests: puts the OSD page back at tab index 2, where choosing it loads it.
    void OfferOsdPageForTest();

    // Device events (notifier thread): a change of the device list is looked at on the
    // GUI thread.
    using IObserver<CEventBean>::Update;
    void Update(CEventBean& event) override;

signals:
    void devices_changed();

private slots:
    void OnDevicesChanged();
    void closeWdtSlot();
    void brightReleaseSlot();
    void brightPressSlot();
    void brightChangedSlot();
    void saturationReleaseSlot();
    void saturationPressSlot();
    void saturationChangedSlot();
    void contrastReleaseSlot();
    void contrastPressSlot();
    void contrastChangedSlot();
    void sharpReleaseSlot();
    void sharpPressSlot();
    void sharpChangedSlot();
    void denoise2DReleaseSlot();
    void denoise2DPressSlot();
    void denoise2DChangedSlot();
    void denoise3DReleaseSlot();
    void denoise3DPressSlot();
    void denoise3DChangedSlot();
    void mirrorChangedSlot();
    // Encoding page (filled with the page).
    void encFmt_1_ChangedSlot();
    void encMode_1_ChangedSlot();
    void resolution_1_ChangedSlot();
    void frameRate_1_ChangedSlot();
    void ucodeSet_1_ChangedSlot();
    void resetMainbyteByOtherparameter();
    void encFmt_2_ChangedSlot();
    void encMode_2_ChangedSlot();
    void resolution_2_ChangedSlot();
    void frameRate_2_ChangedSlot();
    void ucodeSet_2_ChangedSlot();
    void resetSubbyteByOtherparameter();
    void encFmt_3_ChangedSlot();
    void encMode_3_ChangedSlot();
    void resolution_3_ChangedSlot();
    void frameRate_3_ChangedSlot();
    void ucodeSet_3_ChangedSlot();
    void resetThirdbyteByOtherparameter();
    void onSubStateChanged(bool checked);
    void onThirdStateChanged(bool checked);
    void OnChannelChanged(int index);
    void on_oEncodeCfgBtn_clicked();
    // OSD page (filled with the page).
    void onAreaChanged();
    void OnCurAreaPosChanged();
    void onShowNameStateChanged();
    void onTimeStateChanged();
    void onPeocountStateChanged();
    void onEditingFinished();
    void OnSelectionAreaChanged();
    void OnCellClicked(int row);
    void OnAreaAlignChanged();
    void OnAreaPosChanged(ulong index, QPoint devicePosition);
    void OnTabIndexChanged(int index);
    void onContentChanged();
    void onStyleChanged();

private:
    // Offers the channels of status 0 in the channel combo.
    void FillChannelList();
    // Page loads: 0 on success (the page's flag set), non-zero otherwise.
    int LoadImageInfo();
    int LoadEncodeInfo();
    int LoadOsdInfo();
    int FillOsdPage();
    void InitImageRotationItems();
    // Sends the Image page's seven values.
    void ApplyImageInfo();
    // Drops every connection the page loads made.
    void DisconnectTabSignals();
    // A slider of the Image page and its three slots.
    struct ImageSlider {
        QSlider* slider;
        void (CDevEncodeCfg::*changed)();
        void (CDevEncodeCfg::*pressed)();
        void (CDevEncodeCfg::*released)();
    };
    QList<ImageSlider> ImageSliders() const;
    void ImagePressed(void (CDevEncodeCfg::*changed)());
    void ImageReleased(void (CDevEncodeCfg::*changed)());
    void Notify(const QString& text);
    // True when the library no longer holds the device (deleted, perhaps by another
    // client): the first time the preview stops, the pages close and the operator is told,
    // that nothing was saved when saving.
    bool DeviceGone(bool saving = true);
    // OSD page helpers (dev_encode_cfg_osd.cpp).
    bool IsCameraKind() const;
    void PutOsdLines(int& row, int area);
    void PutFixedOsdLines(int& row, int area);
    void SetOsdPreviewAreas();
    void ApplyOsdContent();
    void ApplyOsdStyle();
    void DropOsdConnections();
    void MakeOsdConnections();
    int OsdRowCount() const;
    void DeleteOsdRows();

    // Encoding page. A column's widgets (0 main, 1 sub, 2 third).
    struct EncodeColumn;
    EncodeColumn Column(int index) const;
    // Widens the three columns (and the dialog) to what their texts need in the font.
    void FitEncodeColumns();
    // The column a stream record belongs to, -1 for none.
    static int ColumnOfRecord(const tagVideoStreamInfo& record);
    void FillEncodePage();
    void resetMainFrameRateList(int limit);
    void resetSubFrameRateList(int limit);
    void resetThirdFrameRateList(int limit);
    void ResetFrameRateList(int column, int limit);
    void initBitrateTypeCombos();
    void ConnectEncodeSignals();
    // The rules that tie a column's controls together.
    void FormatRule(int column);
    void BitrateTypeRule(int column);
    void UcodeRule(int column);
    void ProposeBitRate(int column);
    // Save: collects the controls into the stream records and writes them.
    void ApplyEncodeInfo();
    void CollectEncodeInfo();
    // The notice naming the first number field the operator can fill that is empty or out
    // of its range; "" for none.
    QString WrongEncodeField() const;
    // Whether the controls hold values other than those loaded or last saved.
    bool EncodeEdited();

    // Limits of the Encoding page's number fields.
    static constexpr int kBitRateMax = 16384;
    static constexpr int kBitRateMin = 128;
    static constexpr int kIFrameGapMax = 250;
    static constexpr int kIFrameGapMin = 5;

    Ui::CDevEncodeCfg* ui;
    // The channel on show; the whole 64-bit id (the number sits in the high half).
    CHN_ID m_lChannel = -1;
    CImageBean m_oImageInfo;
    tagVideoCapabilityInfo m_oEncodeCap = {};
    tagVideoStreamInfoList m_oStreamList = {};
    // What the controls held after the load or the last save, as Save collects it.
    tagVideoStreamInfoList m_oEncodeShown = {};
    // OSD page: the three records as read (and as last sent), the row objects (owned),
    // the remembered positions of the first eight areas and the area on show (-1 none).
    tagOsdCapabilities m_oOsdCaps{};
    tagOsdContent m_oOsdContent{};
    tagOsdContentStyle m_oOsdStyle{};
    TableRowDataOsd* m_pRowData[kOsdAreaCount] = {};
    QPoint m_oAreaPos[kOsdAreaCount];
    long long m_lCurArea = -1;
    int m_nPeopleCounting = 0;
    CDeviceBean m_oDevice;
    std::list<CChannelBean> m_lstAllChannels;
    // Channels offered in the channel combo, in combo order (item data: the position).
    std::list<CChannelBean> m_lstOfferedChannels;
    // Position of the channel on show in the offered list.
    int m_nChannelPos = 0;
    // Frame-rate limits of the main, sub and third stream, for H.264/H.265 and for MJPEG;
    // they live as long as the dialog (a capability without a limit keeps the last one).
    int m_nMainMaxFrameRate = 30;
    int m_nSubMaxFrameRate = 30;
    int m_nThirdMaxFrameRate = 30;
    int m_nMainMjpegMaxFrameRate = 5;
    int m_nSubMjpegMaxFrameRate = 5;
    int m_nThirdMjpegMaxFrameRate = 5;
    int m_nImageLoaded = 0;
    int m_nEncodeLoaded = 0;
    int m_nOsdLoaded = 0;
    // Set while LoadImageInfo brings its own page forward: that tab change loads nothing.
    bool m_bImageTabSwitch = false;
    bool m_bDeviceGone = false;
    // Attached to the device events once the device is known; the notifier thread reads
    // only the id, set before.
    bool m_bObserving = false;
    long long m_lObservedDevice = -1;
};
