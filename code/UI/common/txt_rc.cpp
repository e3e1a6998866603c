#include "txt_rc.h"

#include <QWidget>

#include "svc_common_util.h"
#include "svc_devices.h"
#include "svc_result_codes.h"

namespace {

const char* const kTreeIconPath = ":/pic/tree_node/";

// A text value as it may stand between apostrophes.
QString Quoted(const QString& text)
{
    QString out = text;
    return out.replace(QLatin1Char('\''), QLatin1String("''"));
}

void StartFragment(QString& condition)
{
    if (!condition.isEmpty())
        condition += QLatin1String("AND ");
}

QString ToStoredTime(const QDateTime& time)
{
    const QByteArray local = time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
    return QString::fromUtf8(CCommonUtil::AscLocalTime2SysTime(local.constData()).c_str());
}

} // namespace

TxtRc::TxtRc(QObject* parent) : QObject(parent) { }

QString TxtRc::GetRecordTypeText(int type)
{
    switch (type) {
    case 0:
        return tr("Normal");
    case 1:
        return tr("Event");
    case 10:
        return tr("VCA");
    case 18:
        return tr("All");
    default:
        return QString();
    }
}

QString TxtRc::GetRecordSourceText(int source)
{
    switch (source) {
    case RECORD_SRC_CENTER:
        return QObject::tr("Center");
    case RECORD_SRC_DEVICE:
        return QObject::tr("Device");
    case RECORD_SRC_BACKUP:
        return QObject::tr("Backup");
    default:
        return QString();
    }
}

QString TxtRc::GetChannelIcon(const CChannelBean& channel, bool cloud)
{
    QString name;
    switch (channel.nKind) {
    case CHN_TYPE_VIDEO:
        if (cloud)
            name = channel.nPtz ? QStringLiteral("chn_video_cloudptz") : QStringLiteral("chn_video_cloud");
        else
            name = channel.nPtz ? QStringLiteral("chn_video_ptz") : QStringLiteral("chn_video");
        break;
    case CHN_TYPE_DECODER_OUT:
        name = QStringLiteral("chn_dc");
        break;
    case CHN_TYPE_ALARM_IN:
    case CHN_TYPE_ALARM_OUT:
        name = QStringLiteral("chn_switch");
        break;
    case CHN_TYPE_AUDIO:
        name = channel.nAudioSrc ? QStringLiteral("chn_audio_cam") : QStringLiteral("chn_audio_nvr");
        break;
    case CHN_TYPE_ALARM_POINT:
        name = QStringLiteral("chn_da_point");
        break;
    case CHN_TYPE_DOOR:
        name = QStringLiteral("chn_da_door");
        break;
    case CHN_TYPE_RING:
        name = QStringLiteral("chn_ring");
        break;
    default:
        return QString();
    }
    if (!SvcStatusOnline(channel.nStatus))
        name += QLatin1String("_offline");
    return QLatin1String(kTreeIconPath) + name + QLatin1String(".png");
}

void TxtRc::SetEnabledByRight(QWidget* widget, bool granted)
{
    if (!widget)
        return;
    widget->setEnabled(granted);
    widget->setToolTip(granted ? QString() : NoRightsText());
}

QString TxtRc::NoRightsText()
{
    return tr("No Rights");
}

void TxtRc::AppendIntEqual(const QString& field, int value, QString& condition)
{
    StartFragment(condition);
    condition += QStringLiteral("%1= %2 ").arg(field, QString::number(value));
}

void TxtRc::AppendIntCompare(bool equal, const QString& field, int value, QString& condition)
{
    StartFragment(condition);
    condition += (equal ? QStringLiteral("%1= %2 ") : QStringLiteral("%1!= %2 ")).arg(field, QString::number(value));
}

void TxtRc::AppendLikeCondition(const QString& field, const QString& text, QString& condition)
{
    StartFragment(condition);
    condition += QStringLiteral("%1 LIKE '%%2%'").arg(field, Quoted(text));
}

void TxtRc::AppendTextCompare(bool equal, const QString& field, const QString& text, QString& condition)
{
    StartFragment(condition);
    condition += (equal ? QStringLiteral("%1 = '%2' ") : QStringLiteral("%1 != '%2' ")).arg(field, Quoted(text));
}

void TxtRc::AppendTimeBetween(const QString& field, const QDateTime& from, const QDateTime& to, QString& condition)
{
    StartFragment(condition);
    condition += QStringLiteral("%1 BETWEEN '%2' AND '%3' ").arg(field, ToStoredTime(from), ToStoredTime(to));
}
