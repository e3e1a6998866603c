#include "video_camera_info.h"

#include <QCoreApplication>

#include "svc_manager.h"

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("VideoCameraInfo", text);
}

} // namespace

const QString& VideoCameraInfo::GetEncodeTypeText(int type)
{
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
    const int ret = CServiceManager::GetInstance()->AvVideoGetPictureSize(wnd, width, height);
    if (ret == 0)
        text = QStringLiteral("%1x%2").arg(width).arg(height);
    return ret;
}

int VideoCameraInfo::GetBitRateText(N_HWND wnd, QString& text)
{
    CStreamStatBean stat;
    const int ret = CServiceManager::GetInstance()->AvVideoGetStatistics(wnd, stat);
    if (ret == 0)
        text = BitRateText(stat.nBitRate);
    return ret;
}

QString VideoCameraInfo::BitRateText(int bitsPerSecond)
{
    if (bitsPerSecond > 1000999) {
        const float mbps = float(bitsPerSecond) / 1000.0f / 1000.0f;
        return QString::number(mbps, 'f', 2) + Tr("Mbps");
    }
    return Tr("%1kbps").arg(bitsPerSecond / 1000);
}
