/*
 * Fills a small panel with figures asked from the library for one window and keeps them fresh by a
 * timer. UpdateInfo stores its arguments and starts the timer; the timeout stops it and calls
 * UpdateInfo again with the stored values. Hiding the panel breaks that chain, so it takes a new
 * UpdateInfo call on the visible panel to resume.
 */
#include "video_camera_info.h"
#include "client_codes.h"

#include <QCloseEvent>
#include <QTimer>

#include "svc_devices.h"
#include "svc_manager.h"
#include "svc_player.h"
#include "ui_video_camera_info.h"

namespace {

const QString kNoValue = QStringLiteral("--");

} // namespace

VideoCameraInfo::VideoCameraInfo(QWidget* parent) : QWidget(parent), ui(new Ui::VideoCameraInfo)
{
    ui->setupUi(this);
    // Renaming must come after setupUi, which connects the on_..._clicked slots by the names given
    // in the form.
    ui->widget->setObjectName(QStringLiteral("PanelBackgroud5"));
    ui->btnResetPLR->setObjectName(QStringLiteral("CommandLinkBtn"));
    setObjectName(QStringLiteral("WidgetBK"));
    ui->btnCloseDlg->setObjectName(QStringLiteral("btnOk"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &VideoCameraInfo::closeWdtSlot);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &VideoCameraInfo::OnUpdateTimeout);
    ui->widgetTitle->HideMaxButton();
    ui->frame->setFrameShape(QFrame::NoFrame);
}

VideoCameraInfo::~VideoCameraInfo()
{
    delete ui;
}

void VideoCameraInfo::UpdateInfo(CHN_ID chn, N_HWND wnd, int paneIndex, int playType)
{
    // Returns before the timer is started again, which is what ends the refresh of a hidden panel.
    if (isHidden())
        return;
    m_lChnId = chn;
    m_pPlayWnd = wnd;
    m_lWndId = paneIndex;
    m_lPlayType = playType;

    const QString title = tr("Window %1").arg(paneIndex + 1);
    QString frameRate = kNoValue;
    QString resolution = kNoValue;
    QString bitRate = kNoValue;
    QString encode = kNoValue;
    QString loss = kNoValue;
    CChannelBean channel;
    // Without a playing stream or a known channel, the title falls back to the pane's number
    // counted from 1 and each value stays "--".
    if (playType == VIDEO_PLAY_NONE || Svc()->GetChnInfo(chn, channel) != 0) {
        ui->widgetTitle->SetTitle(title);
    } else {
        ui->widgetTitle->SetTitle(QString::fromStdString(channel.strName));
        CStreamStatBean stat;
        if (Svc()->AvVideoGetStatistics(wnd, stat) == 0) {
            frameRate = tr("%1fps").arg(stat.nFrameRate);
            bitRate = BitRateText(stat.nBitRate);
            // The rate is in hundredths of a percent: 125 shows as 1.25%. A negative value leaves
            // "--".
            if (stat.nLossRate >= 0)
                loss = QString::number(float(stat.nLossRate) / 100.0f, 'f', 2) + QStringLiteral("%");
            // The preset lies outside the known types, so if the call leaves it unchanged the text
            // comes out empty.
            int type = 3;
            Svc()->AvVideoGetEncodeType(wnd, type);
            encode = GetEncodeTypeText(type);
            GetResolutionText(wnd, resolution);
        }
    }
    ui->labFrameRate->setText(frameRate);
    ui->labResolution->setText(resolution);
    ui->labBitRate->setText(bitRate);
    ui->labEncForm->setText(encode);
    ui->labPLR->setText(loss);
    m_pTimer->start(kRefreshMs);
}

void VideoCameraInfo::OnUpdateTimeout()
{
    m_pTimer->stop();
    UpdateInfo(m_lChnId, m_pPlayWnd, m_lWndId, m_lPlayType);
}

void VideoCameraInfo::on_btnResetPLR_clicked()
{
    if (Svc()->AvVideoResetLostPacketRate(m_pPlayWnd) == 0)
        ui->labPLR->setText(QStringLiteral("0.00%"));
}

void VideoCameraInfo::on_btnCloseDlg_clicked()
{
    close();
}

void VideoCameraInfo::closeWdtSlot()
{
    close();
}

void VideoCameraInfo::closeEvent(QCloseEvent* event)
{
    emit wdtClosed();
    QWidget::closeEvent(event);
}

const QString& VideoCameraInfo::GetEncodeTypeText(int type)
{
    // One string is shared by all calls, so a returned reference changes with the next call; copy
    // it to keep it.
    static QString text;
    switch (type) {
    case VIDEO_ENC_MJPEG:
        text = QStringLiteral("MJPEG");
        break;
    case VIDEO_ENC_H264:
        text = QStringLiteral("H.264");
        break;
    case VIDEO_ENC_H265:
        text = QStringLiteral("H.265");
        break;
    default:
        text.clear();
        break;
    }
    return text;
}

int VideoCameraInfo::GetResolutionText(N_HWND wnd, QString& text)
{
    int width = 0;
    int height = 0;
    const int ret = Svc()->AvVideoGetPictureSize(wnd, width, height);
    if (ret == 0)
        text = QStringLiteral("%1x%2").arg(width).arg(height);
    return ret;
}

int VideoCameraInfo::GetBitRateText(N_HWND wnd, QString& text)
{
    CStreamStatBean stat;
    const int ret = Svc()->AvVideoGetStatistics(wnd, stat);
    if (ret == 0)
        text = BitRateText(stat.nBitRate);
    return ret;
}

QString VideoCameraInfo::BitRateText(int bitsPerSecond)
{
    // The limit follows the whole-number division below: 1000999 still gives 1000kbps, while
    // 1001000 gives 1.00Mbps.
    if (bitsPerSecond > 1000999) {
        const float mbps = float(bitsPerSecond) / 1000.0f / 1000.0f;
        return QString::number(mbps, 'f', 2) + tr("Mbps");
    }
    return tr("%1kbps").arg(bitsPerSecond / 1000);
}
