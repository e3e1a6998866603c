// Playback traits of channels: which video channels support motion search and frame
// stepping. The fixture names them per channel group, by position in the group from 1
// (as "ptz" does); they travel in the channel's extra column.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "service_private.h"
#include "svc_manager.h"

namespace {

const char* const kMotionSearchKey = "motionSearch";
const char* const kFrameStepKey = "frameStep";

}  // namespace

void SeedPlaybackChannels(SimStore& store, const QJsonObject& site)
{
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        int number = 0;  // numbered as SeedSite numbers channels: from 1 across the kinds
        for (const QJsonValue& g : dev["channels"].toArray()) {
            const QJsonObject group = g.toObject();
            const QJsonArray motion = group[kMotionSearchKey].toArray();
            const QJsonArray step = group[kFrameStepKey].toArray();
            for (int i = 0; i < group["count"].toInt(); ++i) {
                ++number;
                QJsonObject extra;
                if (motion.contains(i + 1))
                    extra[kMotionSearchKey] = 1;
                if (step.contains(i + 1))
                    extra[kFrameStepKey] = 1;
                if (extra.isEmpty())
                    continue;
                store.Exec(QStringLiteral("UPDATE channels SET extra = ? WHERE id = ?"),
                           {QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact)),
                            MakeChnId(devId, number)});
            }
        }
    }
}

void SimReadPlaybackTraits(const QString& extra, CChannelBean& channel)
{
    if (extra.isEmpty() || extra == QLatin1String("{}"))
        return;
    const QJsonObject traits = QJsonDocument::fromJson(extra.toUtf8()).object();
    channel.nMotionSearch = traits[kMotionSearchKey].toInt();
    channel.nFrameStep = traits[kFrameStepKey].toInt();
}
