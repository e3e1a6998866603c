/*
 * Shows the decoding details of one window of a wall screen and queries them again on request. The
 * constructor fills the labels from the data it is given; the refresh button and the split box
 * both go through QuerySplit, which replaces the labels only after a successful answer. All
 * queries need the WallScreen found through the parent chain.
 */
#include "wall_wnd_info.h"

#include <QLabel>

#include "client_codes.h"
#include "pop_info.h"
#include "ui_wall_wnd_info.h"
#include "wall_screen.h"

namespace {
// Splits of layouts 0 to 19, as the decoder counts them.
const int WALL_SPLIT_WND_COUNT[] = {1, 2, 3, 4, 4, 1, 5, 5, 6, 7, 8, 9, 10, 10, 13, 16, 1, 1, 32, 36};
// Marks a number the decoder did not report; its label is then left alone.
const int kNoValue = -1;
} // namespace

WallWndInfo::WallWndInfo(CVideoWallSceneSubWndInfo& oSubWnd, CVideoWallWndDeCodeInfo& oDecodeInfo, QWidget* parent)
    : DialogEx(parent), ui(new Ui::WallWndInfo), m_oSubWnd(oSubWnd), m_oDecodeInfo(oDecodeInfo)
{
    ui->setupUi(this);
    SetMaxEnable(false);
    // The screen is expected two levels above the parent. If the chain is shorter or ends in
    // another type, m_pScreen stays null and the dialog shows only the data passed in, without
    // ids, split list or queries.
    if (parent)
        m_pScreen
            = qobject_cast<WallScreen*>(parent->parentWidget() ? parent->parentWidget()->parentWidget() : nullptr);
    ApplyStyleNames();
    if (m_pScreen)
        FillSplitList();
    ShowDecodeInfo(m_oDecodeInfo);
    // Connected after FillSplitList, because adding the first item changes the current index and
    // would already send a query.
    connect(ui->btnRefresh, &QPushButton::clicked, this, &WallWndInfo::OnRefresh);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &WallWndInfo::OnCurIndexChanged);
}

WallWndInfo::~WallWndInfo()
{
    delete ui;
}

// A layout outside the table counts as one split; layout 6, for example, gives 5.
int WallWndInfo::SplitCount(int nLayout)
{
    const int n = int(sizeof(WALL_SPLIT_WND_COUNT) / sizeof(WALL_SPLIT_WND_COUNT[0]));
    return nLayout >= 0 && nLayout < n ? WALL_SPLIT_WND_COUNT[nLayout] : 1;
}

QString WallWndInfo::StreamStateText(int nState)
{
    switch (nState) {
    case 0:
        return tr("No Stream");
    case 1:
        return tr("Established");
    case 2:
        return tr("Establishing");
    case 3:
        return tr("ReEstablishing");
    case 4:
        return tr("Failed");
    case 5:
        return tr("Insufficient decoding capacity");
    default:
        return QString();
    }
}

// Gives widgets the shared object names that style sheets select by. ClearInfo finds the value
// labels by the same name, so the two must change together.
void WallWndInfo::ApplyStyleNames()
{
    const QList<QLabel*> values = {ui->lWindowID, ui->lScreenID, ui->lTaskID, ui->lStreamStatus, ui->lStreamSource,
        ui->lSourcePort, ui->lEnCodeDevice, ui->lEnCodeChannel, ui->lDeCodeDevice, ui->lAudio, ui->lResolution,
        ui->lVideo, ui->lFrameRate, ui->lStreamType, ui->lPacketLossRate};
    const QList<QLabel*> titles = {ui->lWindowIDTitle, ui->lScreenIDTitle, ui->lTaskIDTitle, ui->lStreamStatusTitle,
        ui->lStreamSourceTitle, ui->lSourcePortTitle, ui->lEnCodeDeviceTitle, ui->lEnCodeChannelTitle,
        ui->lDeCodeDeviceTitle, ui->lAudioTitle, ui->lResolutionTitle, ui->lVideoTitle, ui->lFrameRateTitle,
        ui->lStreamTypeTitle, ui->lPacketLossRateTitle};
    for (QLabel* l : values)
        l->setObjectName(QStringLiteral("LabWndInfo"));
    for (QLabel* l : titles)
        l->setObjectName(QStringLiteral("LabWndInfoTitle"));
    ui->btnRefresh->setObjectName(QStringLiteral("RefreshInfo"));
    ui->lineframe->setObjectName(QStringLiteral("lineWndInfoframe"));
    ui->lineframe2->setObjectName(QStringLiteral("lineWndInfoframe"));
    ui->frame->setObjectName(QStringLiteral("WdnInfoframe"));
    ui->comboBox->setObjectName(QStringLiteral("combPublic"));
}

// Entries count from 1 while their index, used for the query, counts from 0. Only a sequence
// display keeps the box, which then takes the place of the screen id label.
void WallWndInfo::FillSplitList()
{
    const int count = SplitCount(m_pScreen->GetLayout());
    for (int i = 1; i <= count; ++i)
        ui->comboBox->addItem(QString("%1").arg(i));
    if (m_pScreen->IsSeqDisplay()) {
        ui->comboBox->setCurrentIndex(0);
        ui->lScreenID->hide();
    } else {
        ui->comboBox->hide();
    }
}

// Needs m_pScreen. Missing ids are filled from the screen and the sub-window, whose id counts from
// 0: 2 is shown as 3.
void WallWndInfo::ShowIds(const CVideoWallWndDeCodeInfo& info)
{
    ui->lWindowID->setText(QString("%1").arg(info.nWndId == kNoValue ? m_pScreen->GetWndId() : info.nWndId));
    ui->lScreenID->setText(QString("%1").arg(info.nSubId == kNoValue ? m_oSubWnd.nSubId + 1 : info.nSubId));
}

void WallWndInfo::ShowDecodeInfo(const CVideoWallWndDeCodeInfo& info)
{
    if (m_pScreen)
        ShowIds(info);
    if (m_oSubWnd.nState == WALL_SUBWND_IDLE) {
        ui->lStreamStatus->setText(tr("No Stream"));
        return;
    }
    ui->lEnCodeDevice->setText(QString::fromStdString(info.strEncDev));
    ui->lStreamSource->setText(QString::fromStdString(info.strStreamSrc));
    ui->lEnCodeChannel->setText(QString::fromStdString(info.strEncChn));
    ui->lDeCodeDevice->setText(QString::fromStdString(info.strDecDev));
    ui->lAudio->setText(QString::fromStdString(info.strAudio));
    ui->lVideo->setText(QString::fromStdString(info.strVideo));
    ui->lStreamType->setText(QString::fromStdString(info.strStreamType));
    // Eight hexadecimal digits with leading zeros: 255 becomes 0x000000FF. The prefix is joined
    // after toUpper, so its x stays small.
    if (info.nTask != kNoValue)
        ui->lTaskID->setText("0x" + QString("%1").arg(uint(info.nTask), 8, 16, QChar('0')).toUpper());
    if (info.nFrameRate != kNoValue)
        ui->lFrameRate->setText(QString("%1").arg(info.nFrameRate));
    // The cast cuts off the fraction, so the marker is tested as a whole number; a rate of 2.5
    // reads 2.50%.
    if (int(info.fLossRate) != kNoValue)
        ui->lPacketLossRate->setText(QString::number(double(info.fLossRate), 'f', 2) + "%");
    if (info.nSrcPort != kNoValue)
        ui->lSourcePort->setText(QString("%1").arg(info.nSrcPort));
    if (info.nWidth != kNoValue && info.nHeight != kNoValue)
        ui->lResolution->setText(QString("%1X%2").arg(info.nWidth).arg(info.nHeight));
    ShowStreamState(info.nStreamState);
}

void WallWndInfo::ShowStreamState(int nState)
{
    ui->lStreamStatus->setText(StreamStateText(nState));
}

// Needed before showing a new answer, since ShowDecodeInfo skips unreported numbers and the old
// ones would remain.
void WallWndInfo::ClearInfo()
{
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("LabWndInfo")))
        l->clear();
}

void WallWndInfo::QuerySplit(int nSplit)
{
    CVideoWallWndDeCodeInfo info;
    const int ret = Svc()->VideoWallGetWndDeCodeInfo(m_pScreen->GetWallId(), m_pScreen->GetWndId(), nSplit, info);
    // A failed query leaves the former values on display.
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    ClearInfo();
    ShowDecodeInfo(info);
}

void WallWndInfo::OnRefresh()
{
    if (!m_pScreen)
        return;
    // isVisibleTo asks whether the box itself was hidden, regardless of whether the dialog is on
    // screen. Without the box, the split the dialog was opened for is queried.
    QuerySplit(ui->comboBox->isVisibleTo(this) ? ui->comboBox->currentIndex() : m_oSubWnd.nSubId);
}

void WallWndInfo::OnCurIndexChanged(int nIndex)
{
    if (!m_pScreen)
        return;
    QuerySplit(nIndex);
}
