// Local recording schedules of the channels and the schedule templates, stored as JSON
// of the records; the copy of a schedule to several channels runs as a batch task.
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <map>
#include <tuple>
#include <vector>

#include "service_private.h"
#include "sim_control.h"
#include "sim_text.h"
#include "svc_manager.h"

namespace {

// Keeps each channel's recording schedule, and the plan of each template, as one JSON text in the
// store and turns it back into beans on reading. SeedSchedules fills the tables from the site
// description; a row in rec_plans is then what makes a channel one with a schedule. Setting a plan
// and copying it both end in WritePlan, which checks the plan, renumbers its holidays and updates
// the row under a lock its caller must hold. CopyRecplan calls it channel by channel and reports
// the outcomes as batch events. The functions to and from JSON are pairs that must change
// together.
const int kPlanCapability = 0x1000;
const int kMaxHolidays = 16;
const long long kAllDayTemplate = 1;
const long long kWorkDayTemplate = 2;
// Channels one copy writes to; more is the caller's fault (2).
const size_t kMaxCopyChannels = 4096;

// A period is stored by position as start, end, kind, res. DayFromJson reads the same positions,
// so a new value has to go at the end, or texts already stored would be misread.
QJsonArray DayToJson(const CDayPlan& day)
{
    QJsonArray periods;
    for (const CPeriod& p : day.aPeriod)
        periods.append(QJsonArray{QString::fromStdString(p.strStart), QString::fromStdString(p.strEnd), p.nKind, p.nRes});
    return periods;
}

void DayFromJson(const QJsonArray& periods, CDayPlan& day)
{
    for (int i = 0; i < CDayPlan::kPeriods && i < periods.size(); ++i) {
        const QJsonArray p = periods[i].toArray();
        day.aPeriod[i].strStart = p[0].toString().toStdString();
        day.aPeriod[i].strEnd = p[1].toString().toStdString();
        day.aPeriod[i].nKind = p[2].toInt();
        // A stored period without this value reads as -1, while a missing kind reads as 0.
        day.aPeriod[i].nRes = p[3].toInt(-1);
    }
}

QJsonObject PlanToJson(const CPlanBean& plan)
{
    QJsonArray days;
    for (const CPlanDay& d : plan.aDay) {
        QJsonArray head;
        for (unsigned char b : d.abHead)
            head.append(b);
        days.append(QJsonObject{{"head", head}, {"day", DayToJson(d.stDay)}});
    }
    QJsonArray holidays;
    for (const CExPlanBean& h : plan.lstHoliday)
        holidays.append(QJsonObject{{"no", h.nNo}, {"date", QString::fromStdString(h.strDate)}, {"day", DayToJson(h.stDay)}});
    return QJsonObject{{"text", QString::fromStdString(plan.strText)}, {"days", days}, {"holidays", holidays}};
}

void PlanFromJson(const QJsonObject& o, CPlanBean& plan)
{
    // Starting from a fresh plan gives days missing from the JSON their defaults and keeps the
    // holidays from piling up on those the caller's object already had.
    plan = CPlanBean();
    plan.strText = o["text"].toString().toStdString();
    const QJsonArray days = o["days"].toArray();
    for (int i = 0; i < CPlanBean::kDays && i < days.size(); ++i) {
        const QJsonObject d = days[i].toObject();
        const QJsonArray head = d["head"].toArray();
        for (int b = 0; b < 8 && b < head.size(); ++b)
            plan.aDay[i].abHead[b] = static_cast<unsigned char>(head[b].toInt());
        DayFromJson(d["day"].toArray(), plan.aDay[i].stDay);
    }
    for (const QJsonValue& v : o["holidays"].toArray()) {
        const QJsonObject h = v.toObject();
        CExPlanBean e;
        e.nNo = h["no"].toInt();
        e.strDate = h["date"].toString().toStdString();
        DayFromJson(h["day"].toArray(), e.stDay);
        plan.lstHoliday.push_back(e);
    }
}

QString RecordToText(const CLocalRecordPlanBean& r)
{
    const QJsonObject o{{"enable", r.nEnable}, {"storage", r.nStorage}, {"holiday", r.nHoliday},
        {"store", QJsonArray{r.stStore.nSrc, r.stStore.nDiskGroup, r.stStore.nStream, r.stStore.nReserved}},
        {"plan", PlanToJson(r.stPlan)}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void RecordFromText(const QString& text, CLocalRecordPlanBean& r)
{
    // Text that is not a JSON object yields an empty one here, so the fields below read as 0 and
    // the plan as a default one, with no error reported.
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    r = CLocalRecordPlanBean();
    r.nEnable = o["enable"].toInt();
    r.nStorage = o["storage"].toInt();
    r.nHoliday = o["holiday"].toInt();
    const QJsonArray store = o["store"].toArray();
    r.stStore.nSrc = store[0].toInt();
    r.stStore.nDiskGroup = store[1].toInt();
    r.stStore.nStream = store[2].toInt();
    r.stStore.nReserved = store[3].toInt();
    PlanFromJson(o["plan"].toObject(), r.stPlan);
}

QString PlanText(const CPlanBean& plan)
{
    return QString::fromUtf8(QJsonDocument(PlanToJson(plan)).toJson(QJsonDocument::Compact));
}

// Every listed day recorded from start to end in its first period.
CPlanBean DaysPlan(const QJsonArray& days, const std::string& start, const std::string& end)
{
    CPlanBean plan;
    for (const QJsonValue& v : days) {
        const int day = v.toInt();
        // Day numbers run from 1 to kDays - 1. Others are ignored, 0 among them, so the entry at
        // index 0 keeps its defaults.
        if (day >= 1 && day < CPlanBean::kDays) {
            plan.aDay[day].stDay.aPeriod[0].strStart = start;
            plan.aDay[day].stDay.aPeriod[0].strEnd = end;
        }
    }
    return plan;
}

CPlanBean DefaultPlan() { return DaysPlan(QJsonArray{1, 2, 3, 4, 5, 6, 7}, "00:00:00", "24:00:00"); }

bool Listed(const QJsonArray& pairs, long long chn)
{
    for (const QJsonValue& v : pairs) {
        const QJsonArray p = v.toArray();
        if (MakeChnId(p[0].toInt(), p[1].toInt()) == chn)
            return true;
    }
    return false;
}

long long PairId(const QJsonArray& p) { return MakeChnId(p[0].toInt(), p[1].toInt()); }

// "hh:mm:ss" from "00:00:00" to "24:00:00" as seconds, else -1.
int PeriodSecs(const std::string& text)
{
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return -1;
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const char hi = text[size_t(i * 3)];
        const char lo = text[size_t(i * 3 + 1)];
        if (hi < '0' || hi > '9' || lo < '0' || lo > '9')
            return -1;
        parts[i] = (hi - '0') * 10 + (lo - '0');
    }
    if (parts[1] > 59 || parts[2] > 59)
        return -1;
    // Hours have no check of their own; the limit on the sum covers them. 24:00:00 gives 24 * 3600
    // = 86400 and is accepted as the end of the day, while 24:00:01 gives 86401 and is refused.
    const int secs = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return secs <= 86400 ? secs : -1;
}

// Each period well-formed and not inverted; the periods that record (start before end)
// neither overlap nor repeat one another. One that starts where it ends records nothing.
bool DayValid(const CDayPlan& day)
{
    std::vector<std::pair<int, int>> spans;
    for (const CPeriod& p : day.aPeriod) {
        const int start = PeriodSecs(p.strStart);
        const int end = PeriodSecs(p.strEnd);
        if (start < 0 || end < 0 || start > end)
            return false;
        if (start < end)
            spans.emplace_back(start, end);
    }
    // Once the spans are sorted by start, any overlap shows up between two neighbours, so
    // comparing pairs side by side is enough. 08:00:00-12:00:00 and 12:00:00-18:00:00 pass, as
    // 43200 is not below 43200; a second start of 11:59:59 gives 43199 and fails.
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second)
            return false;
    return true;
}

// Every day's periods valid; at most 16 holidays, each a real date once.
bool PlanValid(const CPlanBean& plan)
{
    for (const CPlanDay& day : plan.aDay)
        if (!DayValid(day.stDay))
            return false;
    if (plan.lstHoliday.size() > static_cast<size_t>(kMaxHolidays))
        return false;
    QSet<QString> dates;
    for (const CExPlanBean& h : plan.lstHoliday) {
        // Duplicates are found by comparing the text, which works because the fixed yyyy-MM-dd
        // form gives a date one spelling. A date such as 2023-02-30 is refused as not real.
        const QString date = QString::fromStdString(h.strDate);
        if (dates.contains(date) || !QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid()
            || !DayValid(h.stDay))
            return false;
        dates.insert(date);
    }
    return true;
}

// Having a row in rec_plans is the whole test. WritePlan updates an existing row and does not
// insert one, so it cannot give a schedule to a channel that has none.
bool IsScheduleChannel(CServiceManagerPrivate* d, long long chn)
{
    return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM rec_plans WHERE chn = ?"), {chn}).toInt() > 0;
}

bool IsReadOnly(CServiceManagerPrivate* d, long long chn)
{
    return d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'recPlanReadOnly'")).toLongLong() == chn;
}

// Writes one channel's schedule; the store's lock is held by the caller.
int WritePlan(CServiceManagerPrivate* d, long long chn, const CLocalRecordPlanBean& plan)
{
    // The order decides the answer when several things are wrong: a channel without a schedule
    // comes before a read-only one, and a bad plan is reported last.
    if (!IsScheduleChannel(d, chn))
        return SVC_ERR_NOT_FOUND;
    if (IsReadOnly(d, chn))
        return SVC_ERR_NOT_SUPPORTED;
    if (!PlanValid(plan.stPlan))
        return SVC_ERR_INVALID_PARAM;
    // A copy is used because the holidays are renumbered: whatever numbers came in, they are
    // stored as 1, 2, 3 in list order, and the caller's plan keeps its own.
    CLocalRecordPlanBean stored = plan;
    int no = 0;
    for (CExPlanBean& h : stored.stPlan.lstHoliday)
        h.nNo = ++no;
    return d->store.Exec(QStringLiteral("UPDATE rec_plans SET plan = ? WHERE chn = ?"), {RecordToText(stored), chn})
        ? SVC_OK
        : kStoreFailed;
}

std::string Ids(const std::list<long long>& ids)
{
    std::string out;
    for (long long id : ids)
        out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

// Atomic, so that copies running at the same time get different task numbers; the first is 1.
std::atomic<int> g_nextPlanBatch{1};

}  // namespace

void SeedSchedules(SimStore& store, const QJsonObject& site)
{
    store.Exec(QStringLiteral("DELETE FROM rec_plans"));
    store.Exec(QStringLiteral("DELETE FROM rec_templates"));
    store.Exec(QStringLiteral("DELETE FROM site WHERE key = 'recPlanReadOnly'"));
    const QJsonObject s = site["schedules"].toObject();
    const long long readOnly = PairId(s["readOnly"].toArray());
    store.Exec(QStringLiteral("INSERT INTO site (key, value) VALUES ('recPlanReadOnly', ?)"), {QString::number(readOnly)});
    const QJsonObject holidays = s["holidays"].toObject();
    const long long holidayChn = PairId(holidays["channel"].toArray());
    std::vector<long long> channels;
    {
        // The ids are collected before any schedule is inserted, and the query ends with this
        // block, so no open SELECT runs alongside the inserts below.
        QSqlQuery q;
        store.Exec(QStringLiteral("SELECT id FROM channels WHERE kind = 0 AND (capability & ?) != 0 ORDER BY id"),
                   {kPlanCapability}, &q);
        while (q.next())
            channels.push_back(q.value(0).toLongLong());
    }
    // Channels but the one with holidays share a few records: each written out once.
    std::map<std::tuple<int, int, int, bool>, QString> shared;
    for (long long chn : channels) {
        CLocalRecordPlanBean r;
        r.nEnable = Listed(s["disabled"].toArray(), chn) ? 0 : 1;
        r.nStorage = Listed(s["storage"].toArray(), chn) ? 1 : 0;
        r.nHoliday = Listed(s["noHoliday"].toArray(), chn) ? 0 : 1;
        r.stStore.nSrc = 1;
        // A disabled channel gets days 1 to 5 from 08:00:00 to 18:00:00, an enabled one all seven
        // days in full. The read-only channel has the full plan even when disabled, which is why
        // allDays stands in the key below besides nEnable.
        const bool allDays = r.nEnable || chn == readOnly;
        r.stPlan = allDays ? DefaultPlan() : DaysPlan(QJsonArray{1, 2, 3, 4, 5}, "08:00:00", "18:00:00");
        QString text;
        if (chn == holidayChn) {
            int no = 0;
            for (const QJsonValue& v : holidays["dates"].toArray()) {
                CExPlanBean h;
                h.nNo = ++no;
                h.strDate = v.toString().toStdString();
                h.stDay.aPeriod[0].strStart = "00:00:00";
                h.stDay.aPeriod[0].strEnd = "12:00:00";
                r.stPlan.lstHoliday.push_back(h);
            }
            text = RecordToText(r);
        } else {
            // The key has to name all that differs between these records; nSrc is 1 throughout and
            // the plan follows from allDays. A field that starts to vary by channel must join the
            // key, or channels would be given another one's text.
            QString& kept = shared[std::make_tuple(r.nEnable, r.nStorage, r.nHoliday, allDays)];
            if (kept.isEmpty())
                kept = RecordToText(r);
            text = kept;
        }
        store.Exec(QStringLiteral("INSERT INTO rec_plans (chn, plan) VALUES (?, ?)"), {chn, text});
    }
    for (const QJsonValue& v : s["templates"].toArray()) {
        const QJsonObject t = v.toObject();
        const CPlanBean plan =
            DaysPlan(t["days"].toArray(), t["start"].toString().toStdString(), t["end"].toString().toStdString());
        store.Exec(QStringLiteral("INSERT INTO rec_templates (id, name, plan) VALUES (?, ?, ?)"),
                   {t["id"].toInt(), t["name"].toString(), PlanText(plan)});
    }
    // The two numbers are the first and last id, both included: 3 and 19 would give 17 unnamed
    // templates with a default plan.
    const QJsonArray free = s["freeTemplates"].toArray();
    for (int id = free[0].toInt(); id <= free[1].toInt(); ++id)
        store.Exec(QStringLiteral("INSERT INTO rec_templates (id, name, plan) VALUES (?, '', ?)"), {id, PlanText(CPlanBean())});
}

int CServiceManager::CameraGetLocalRecordPlan(CHN_ID channel, CLocalRecordPlanBean& plan)
{
    SimCallScope call(d, "CameraGetLocalRecordPlan", std::to_string(channel));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT plan FROM rec_plans WHERE chn = ?"), {channel}, &q))
        return call.Done(kStoreFailed);
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    RecordFromText(q.value(0).toString(), plan);
    // A read-only channel answers SVC_ERR_NOT_SUPPORTED with the plan already filled in, so a
    // caller can still show the schedule although the code is not SVC_OK.
    return call.Done(IsReadOnly(d, channel) ? SVC_ERR_NOT_SUPPORTED : SVC_OK);
}

int CServiceManager::CameraGetDefaultLocalRecordPlan(CHN_ID channel, CLocalRecordPlanBean& plan)
{
    SimCallScope call(d, "CameraGetDefaultLocalRecordPlan", std::to_string(channel));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT plan FROM rec_plans WHERE chn = ?"), {channel}, &q))
        return call.Done(kStoreFailed);
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    CLocalRecordPlanBean stored;
    RecordFromText(q.value(0).toString(), stored);
    // The storage flag, holiday flag and store settings are taken over from the channel's record.
    // The plan and nEnable are replaced, so the channel's own holidays do not come along. Nothing
    // is written to the store.
    CLocalRecordPlanBean def;
    def.nEnable = 1;
    def.nStorage = stored.nStorage;
    def.nHoliday = stored.nHoliday;
    def.stStore = stored.stStore;
    def.stPlan = DefaultPlan();
    plan = def;
    return call.Done(SVC_OK);
}

int CServiceManager::CameraSetLocalRecordPlan(CHN_ID channel, CLocalRecordPlanBean& plan)
{
    SimCallScope call(d, "CameraSetLocalRecordPlan",
                      Args({channel, plan.nEnable, static_cast<long long>(plan.stPlan.lstHoliday.size())}));
    call.Log().channel = channel;
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(channel))
        return call.Done(refused);
    // Kept until WritePlan returns, since that function runs several queries and its checks must
    // still hold when the row is updated.
    QMutexLocker lock(&d->store.Mutex());
    return call.Done(WritePlan(d, channel, plan));
}

int CServiceManager::CopyRecplan(std::list<CHN_ID>& channels, CLocalRecordPlanBean& plan, int kind)
{
    SimCallScope call(d, "CopyRecplan", channels.size() > kMaxCopyChannels ? std::to_string(channels.size()) + " ids"
                                                                           : Ids(channels) + " " + std::to_string(kind));
    // Until the call is known to run, its entry names a few of the channels asked for.
    {
        // At most four names are written, followed by the total when there are more: ten channels
        // give four names and then (10).
        std::vector<long long> named;
        for (long long id : channels) {
            if (named.size() == 4)
                break;
            named.push_back(id);
        }
        call.Log().p1 = SimLogChannelNames(d, named);
        if (channels.size() > named.size())
            call.Log().p1 += " (" + std::to_string(channels.size()) + ")";
        call.Log().p2 = call.Log().p1;
    }
    if (call.Forced())
        return call.Result();
    if (channels.empty() || channels.size() > kMaxCopyChannels)
        return call.Done(SVC_ERR_INVALID_PARAM);
    std::list<long long> ids(channels.begin(), channels.end());
    // Every id must exist before any plan is written, so one unknown channel refuses the whole
    // copy. The lock is taken per id and released in between.
    for (long long id : ids) {
        QMutexLocker lock(&d->store.Mutex());
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM channels WHERE id = ?"), {id}).toInt() == 0)
            return call.Done(SVC_ERR_INVALID_PARAM);
    }
    // The schedule right is held per channel: a session holding it on none is refused.
    if (std::all_of(ids.begin(), ids.end(), [&call](long long id) { return call.Denied(id) != 0; }))
        return call.Done(call.Denied(ids.front()));
    // One channel's write at a time: other callers get the store between them.
    std::vector<int> results;
    std::vector<long long> changed;
    int firstFailure = SVC_OK;
    for (long long id : ids) {
        // A channel without the right keeps its plan.
        if (const int refused = call.Denied(id)) {
            // A refusal still adds a result: results holds one entry per id, in the order of ids,
            // and the loop that raises the batch results counts on that.
            results.push_back(refused);
            if (firstFailure == SVC_OK)
                firstFailure = refused;
            continue;
        }
        QMutexLocker lock(&d->store.Mutex());
        results.push_back(WritePlan(d, id, plan));
        if (results.back() == SVC_OK)
            changed.push_back(id);
        else if (firstFailure == SVC_OK)
            firstFailure = results.back();
    }
    // One entry per channel written; none written: one failed entry for the call.
    if (!changed.empty()) {
        call.Log().items.clear();
        SimLogChannelItems(d, call.Log(), changed);
        for (SimLogItem& item : call.Log().items)
            item.p2 = item.p1;
    } else {
        call.LogAs(firstFailure);
    }
    // The store lock taken in the loop was released at the end of each turn, so the events are
    // raised without it. The start goes out before the results and carries the same ids they will
    // name.
    const int task = g_nextPlanBatch++;
    SimControl::RaiseBatchStart(task, ids);
    size_t i = 0;
    for (long long id : ids)
        SimControl::RaiseBatchResult(task, id, results[i++]);
    // SVC_OK here means the batch ran; a channel that failed shows up in its batch result and not
    // in the return value.
    return call.Done(SVC_OK);
}

int CServiceManager::TempQueryElement(std::list<long long>& ids)
{
    SimCallScope call(d, "TempQueryElement");
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT id FROM rec_templates ORDER BY id"), {}, &q))
        return call.Done(kStoreFailed);
    // Filled aside and swapped in at the end, so a failed query leaves the caller's list as it
    // was, and a good one replaces its old content.
    std::list<long long> found;
    while (q.next())
        found.push_back(q.value(0).toLongLong());
    ids.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::TempGetElement(long long id, CPlanTemplateBean& temp)
{
    SimCallScope call(d, "TempGetElement", std::to_string(id));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT id, name, plan FROM rec_templates WHERE id = ?"), {id}, &q))
        return call.Done(kStoreFailed);
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    CPlanTemplateBean found;
    found.lId = q.value(0).toLongLong();
    found.strName = Utf8(q.value(1));
    PlanFromJson(QJsonDocument::fromJson(q.value(2).toString().toUtf8()).object(), found.stPlan);
    temp = found;
    return call.Done(SVC_OK);
}

int CServiceManager::TempModifyElement(CPlanTemplateBean& temp)
{
    SimCallScope call(d, "TempModifyElement", std::to_string(temp.lId));
    call.Log().p1 = temp.strName.empty() ? std::to_string(temp.lId) : temp.strName;
    if (call.Forced())
        return call.Result();
    // The two fixed templates are refused before the content is looked at, so even a faulty plan
    // for id 1 or 2 gives SVC_ERR_NOT_SUPPORTED.
    if (temp.lId == kAllDayTemplate || temp.lId == kWorkDayTemplate)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    if (temp.lId < 1 || !PlanValid(temp.stPlan) || !SimValidUtf8(temp.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    QMutexLocker lock(&d->store.Mutex());
    // Only the site's templates (3 to 19) are written.
    if (!d->store.Value(QStringLiteral("SELECT 1 FROM rec_templates WHERE id = ?"), {temp.lId}).isValid())
        return call.Done(SVC_ERR_INVALID_PARAM);
    // The row was found just above under the same lock, so this replaces an existing template as a
    // whole and does not add a new one.
    return call.Done(d->store.Exec(QStringLiteral("INSERT OR REPLACE INTO rec_templates (id, name, plan) VALUES (?, ?, ?)"),
                                   {temp.lId, QString::fromStdString(temp.strName), PlanText(temp.stPlan)})
                         ? SVC_OK
                         : kStoreFailed);
}
