// People flow: searches over channels and calendar units, run at once and handed out
// by handle; the counting channels of the fixture; the sub-devices of a device.
// Counts are fixed per channel and unit start, and 0 for units still to come on the
// stand-in's clock.
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <map>
#include <mutex>

#include "service_private.h"
#include "sim_control.h"
#include "svc_manager.h"

namespace {

const char* const kPeopleCountingKey = "peopleCounting";
const unsigned int kDefaultTrafficStep = 40;
const unsigned int kTrafficDone = 100;

struct TrafficSearch {
    unsigned int progress = 0;
    // Filled once when the search is made, so moving the clock afterwards does not change what
    // AvGetTrafficData returns.
    std::list<CTrafficStatisticsData> records;
};

// Guards g_searches, g_lastTrafficHandle and g_trafficStep. It is not recursive, so code run by
// WithSearch must not take it again.
std::mutex g_trafficMutex;
std::map<long long, TrafficSearch> g_searches;
long long g_lastTrafficHandle = 0; // handles stay unique for the process
unsigned int g_trafficStep = kDefaultTrafficStep;

// Start of the unit after the one starting at t.
int NextUnit(int type, int t)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(t);
    switch (type) {
    case TRAFFIC_BY_MINUTE:
        return t + 60;
    case TRAFFIC_BY_HOUR:
        return t + 3600;
    case TRAFFIC_BY_DAY:
        // Days and months go through the local calendar, since a day is not 86400 seconds long
        // when daylight saving changes.
        return int(at.date().addDays(1).startOfDay().toSecsSinceEpoch());
    default: {
        // Counts from the first of t's month, so a begin on 31 January is followed by 1 February;
        // adding a month to the date itself would give the last day of February.
        const QDate first(at.date().year(), at.date().month(), 1);
        return int(first.addMonths(1).startOfDay().toSecsSinceEpoch());
    }
    }
}

// The unit starts in [begin, end); false when there are more than the limit.
bool UnitStarts(int type, int begin, int end, std::vector<int>& starts)
{
    // Begin is taken as it is, not rounded down to a unit: hours from 10:15 start at 10:15, 11:15
    // and so on. Days and months fall on calendar boundaries from the second start on.
    for (int t = begin; t < end; t = NextUnit(type, t)) {
        if (int(starts.size()) == kTrafficMaxUnits)
            return false;
        starts.push_back(t);
    }
    return true;
}

// Unsigned arithmetic wraps by definition, so the same input gives the same result in each run,
// while neighbouring unit starts give counts that look unrelated.
quint64 Mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Runs use on the search of handle under the lock; 8 for an unknown handle.
int WithSearch(long long handle, const std::function<void(TrafficSearch&)>& use)
{
    std::lock_guard<std::mutex> lock(g_trafficMutex);
    auto it = g_searches.find(handle);
    if (it == g_searches.end())
        return SVC_ERR_NOT_FOUND;
    use(it->second);
    return SVC_OK;
}

// The type indexes kScale directly, so it must have passed the range check of
// AvSearchPassengerFlow. With a scale of 8, h % 9 gives 0 to 8 for enter; leave is taken modulo
// enter + 1 from the upper half of the hash, so it is at most enter.
void FillCounts(int type, long long chn, int start, unsigned int& enter, unsigned int& leave)
{
    static const unsigned int kScale[] = {8, 150, 2000, 50000};
    const quint64 h = Mix(quint64(chn) * 1000003ULL ^ quint64(qint64(start)));
    enter = unsigned(h % (kScale[type] + 1));
    leave = enter == 0 ? 0 : unsigned((h >> 32) % (enter + 1));
}

} // namespace

void SeedCountingChannels(SimStore& store, const QJsonObject& site)
{
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        // Runs on across the groups of a device, while peopleCounting lists positions from 1
        // inside its own group. With groups of 4 and 2 channels, a 2 in the second group marks
        // channel number 6.
        int number = 0;
        for (const QJsonValue& g : dev["channels"].toArray()) {
            const QJsonObject group = g.toObject();
            const QJsonArray counting = group[kPeopleCountingKey].toArray();
            for (int i = 0; i < group["count"].toInt(); ++i) {
                ++number;
                if (!counting.contains(i + 1))
                    continue;
                const CHN_ID id = MakeChnId(devId, number);
                // Read, changed and written back, so the other fields in extra survive. The
                // channel rows must already be in the store, as this only updates them.
                const QString stored
                    = store.Value(QStringLiteral("SELECT extra FROM channels WHERE id = ?"), {id}).toString();
                QJsonObject extra = QJsonDocument::fromJson(stored.toUtf8()).object();
                extra[kPeopleCountingKey] = 1;
                store.Exec(QStringLiteral("UPDATE channels SET extra = ? WHERE id = ?"),
                    {QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact)), id});
            }
        }
    }
}

void SimReadCountingTrait(const QString& extra, CChannelBean& channel)
{
    // A plain text search spares parsing the JSON of channels without the trait; those keep the
    // value the bean came with.
    if (!extra.contains(QLatin1String(kPeopleCountingKey)))
        return;
    channel.nPeopleCounting = QJsonDocument::fromJson(extra.toUtf8()).object()[kPeopleCountingKey].toInt();
}

void SimClearTraffic()
{
    std::lock_guard<std::mutex> lock(g_trafficMutex);
    // The handle counter is not put back, so a handle from before the clear is not found instead
    // of reaching a newer search.
    g_searches.clear();
    g_trafficStep = kDefaultTrafficStep;
}

void SimControl::SetTrafficStep(int percent)
{
    std::lock_guard<std::mutex> lock(g_trafficMutex);
    g_trafficStep = unsigned(qBound(1, percent, int(kTrafficDone)));
}

int CServiceManager::AvSearchPassengerFlow(CTrafficStatisticsCond& cond, long long& handle)
{
    SimCallScope call(d, "AvSearchPassengerFlow",
        Args({cond.nKind, cond.nType, cond.nBegin, cond.nEnd, (long long)cond.lstChn.size()}));
    if (call.Forced())
        return call.Result();
    std::vector<int> starts;
    if (cond.lstChn.empty() || cond.nBegin >= cond.nEnd || cond.nType < TRAFFIC_BY_MINUTE
        || cond.nType > TRAFFIC_BY_MONTH || !UnitStarts(cond.nType, cond.nBegin, cond.nEnd, starts))
        return call.Done(SVC_ERR_INVALID_PARAM);
    const int now = d->clock.Now();
    TrafficSearch search;
    for (long long chn : cond.lstChn) {
        CTrafficStatisticsData record;
        record.lChnId = chn;
        record.uUnits = unsigned(starts.size());
        {
            QMutexLocker lock(&d->store.Mutex());
            QSqlQuery q;
            if (d->store.Exec(QStringLiteral("SELECT name, status FROM channels WHERE id = ?"), {chn}, &q)
                && q.next()) {
                record.strChnName = Utf8(q.value(0));
                record.nResult = SvcStatusOnline(q.value(1).toInt()) ? 1 : 0;
            }
        }
        // A channel that is offline still gets its record, but with no counts filled in.
        for (size_t i = 0; record.nResult == 1 && i < starts.size(); ++i) {
            if (starts[i] <= now)
                FillCounts(cond.nType, chn, starts[i], record.auEnter[i], record.auLeave[i]);
        }
        search.records.push_back(record);
    }
    std::lock_guard<std::mutex> lock(g_trafficMutex);
    handle = ++g_lastTrafficHandle;
    g_searches[handle] = search;
    return call.Done(SVC_OK);
}

int CServiceManager::AvGetTreafficSearchPro(long long handle, unsigned int& percent)
{
    SimCallScope call(d, "AvGetTreafficSearchPro", Args({handle}));
    if (call.Forced())
        return call.Result();
    return call.Done(WithSearch(handle, [&percent](TrafficSearch& search) {
        // Progress moves only when it is asked for: with the step of 40 the answers are 40, 80,
        // 100 and then 100 again.
        search.progress = qMin(kTrafficDone, search.progress + g_trafficStep);
        percent = search.progress;
    }));
}

int CServiceManager::AvGetTrafficData(long long handle, std::list<CTrafficStatisticsData>& records)
{
    SimCallScope call(d, "AvGetTrafficData", Args({handle}));
    if (call.Forced())
        return call.Result();
    return call.Done(WithSearch(handle, [&records](TrafficSearch& search) { records = search.records; }));
}

int CServiceManager::AvStopTrafficSearch(long long handle)
{
    SimCallScope call(d, "AvStopTrafficSearch", Args({handle}));
    if (call.Forced())
        return call.Result();
    std::lock_guard<std::mutex> lock(g_trafficMutex);
    // Erase returns the number removed, so stopping the same search twice gives not found the
    // second time.
    return call.Done(g_searches.erase(handle) ? SVC_OK : SVC_ERR_NOT_FOUND);
}

// Presents each channel of the device as a device, with the channel's id in lId and the given
// device as parent.
int CServiceManager::GetSubDevList(long long device, std::list<CDeviceBean>& devices)
{
    SimCallScope call(d, "GetSubDevList", Args({device}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    // Tells a device that does not exist from one without channels, which succeeds with an empty
    // list.
    if (!d->store.Value(QStringLiteral("SELECT COUNT(*) FROM devices WHERE id = ?"), {device}).toInt())
        return call.Done(SVC_ERR_NOT_FOUND);
    QSqlQuery q;
    if (!d->store.Exec(
            QStringLiteral("SELECT id, name, status FROM channels WHERE dev = ? ORDER BY kind, number"), {device}, &q))
        return call.Done(SVC_ERR_FAILED);
    devices.clear();
    while (q.next()) {
        CDeviceBean sub;
        sub.lId = q.value(0).toLongLong();
        sub.strName = Utf8(q.value(1));
        sub.statusCode = q.value(2).toInt();
        sub.lParentDevId = device;
        devices.push_back(sub);
    }
    return call.Done(SVC_OK);
}
