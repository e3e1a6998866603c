/*
 * Maps record types, record sources and channels to display texts and icon paths, gates widgets by
 * a right, and builds the operation-log filter piece by piece. Each filter builder first calls
 * StartFragment, which joins it to what the condition already holds, then appends its comparison.
 * Callers start with an empty string and pass it through the builders they need.
 */
#include "txt_rc.h"

#include <QWidget>
#include <vector>

#include "svc_common_util.h"
#include "svc_devices.h"
#include "svc_result_codes.h"

namespace {

const char* const kTreeIconPath = ":/pic/tree_node/";

// A text value as it may stand between apostrophes.
QString Quoted(const QString& text)
{
    // A copy is needed because replace changes the string in place. The text "Gate's" becomes
    // "Gate''s", which SQL reads as one apostrophe inside the literal.
    QString out = text;
    return out.replace(QLatin1Char('\''), QLatin1String("''"));
}

// Must run before the fragment is appended, since it judges by whether the condition is still
// empty. Type 3 and then level 1 give "type= 3 AND level= 1 ".
void StartFragment(QString& condition)
{
    if (!condition.isEmpty())
        condition += QLatin1String("AND ");
}

QString ToStoredTime(const QDateTime& time)
{
    // The date and time are written as the QDateTime holds them, with no zone conversion, so
    // callers must pass local time. Fractions of a second are dropped.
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
        // Looked up under the context "QObject", not "TxtRc"; a plain tr here would miss those
        // translations.
        return QObject::tr("Center");
    case RECORD_SRC_DEVICE:
        return QObject::tr("Device");
    case RECORD_SRC_BACKUP:
        return QObject::tr("Backup");
    default:
        return QString();
    }
}

namespace {

// The channel icons by kind; each path is made once and shared, since trees compare the
// icons of ten thousand nodes when they merge.
enum ChannelIconKind {
    // The order must match the names in ChannelIconPath, and kIconKinds must stay last because it
    // is the number of kinds.
    kIconVideoCloudPtz,
    kIconVideoCloud,
    kIconVideoPtz,
    kIconVideo,
    kIconDecoder,
    kIconSwitch,
    kIconAudioCam,
    kIconAudioNvr,
    kIconAlarmPoint,
    kIconDoor,
    kIconRing,
    kIconKinds
};

const QString& ChannelIconPath(ChannelIconKind kind, bool offline)
{
    static const std::vector<QString> paths = [] {
        const char* const names[kIconKinds] = {"chn_video_cloudptz", "chn_video_cloud", "chn_video_ptz",
            "chn_video", "chn_dc", "chn_switch", "chn_audio_cam", "chn_audio_nvr", "chn_da_point", "chn_da_door",
            "chn_ring"};
        std::vector<QString> all;
        for (const char* name : names) {
            const QString path = QLatin1String(kTreeIconPath) + QLatin1String(name);
            all.push_back(path + QLatin1String(".png"));
            all.push_back(path + QLatin1String("_offline.png"));
        }
        return all;
    }();
    // Each kind holds two neighbouring entries, online then offline: an offline kIconDoor is 9 * 2
    // + 1 = 19, "chn_da_door_offline.png". kIconKinds itself would index past the end.
    return paths[kind * 2 + (offline ? 1 : 0)];
}

} // namespace

QString TxtRc::GetChannelIcon(const CChannelBean& channel, bool cloud)
{
    // Only a start value: each case below replaces it, and the default returns before it could
    // reach ChannelIconPath.
    ChannelIconKind kind = kIconKinds;
    switch (channel.nKind) {
    case CHN_TYPE_VIDEO:
        if (cloud)
            kind = channel.nPtz ? kIconVideoCloudPtz : kIconVideoCloud;
        else
            kind = channel.nPtz ? kIconVideoPtz : kIconVideo;
        break;
    case CHN_TYPE_DECODER_OUT:
        kind = kIconDecoder;
        break;
    case CHN_TYPE_ALARM_IN:
    case CHN_TYPE_ALARM_OUT:
        kind = kIconSwitch;
        break;
    case CHN_TYPE_AUDIO:
        kind = channel.nAudioSrc ? kIconAudioCam : kIconAudioNvr;
        break;
    case CHN_TYPE_ALARM_POINT:
        kind = kIconAlarmPoint;
        break;
    case CHN_TYPE_DOOR:
        kind = kIconDoor;
        break;
    case CHN_TYPE_RING:
        kind = kIconRing;
        break;
    default:
        return QString();
    }
    return ChannelIconPath(kind, !SvcStatusOnline(channel.nStatus));
}

void TxtRc::SetEnabledByRight(QWidget* widget, bool granted)
{
    if (!widget)
        return;
    widget->setEnabled(granted);
    // Overwrites the tooltip in both cases, so a widget passed here cannot keep one of its own.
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
    // The outer percent signs are SQL wildcards and only %2 is filled, so "gate" gives LIKE
    // '%gate%'. Filling both values in one call keeps a "%1" inside the text as it is.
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
    // BETWEEN includes both ends, and a start later than the end matches nothing.
    condition += QStringLiteral("%1 BETWEEN '%2' AND '%3' ").arg(field, ToStoredTime(from), ToStoredTime(to));
}
