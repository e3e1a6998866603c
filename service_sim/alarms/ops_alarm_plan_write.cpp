// Reading and writing alarm plans with their rules (stored form: ops_alarm_plan.cpp).
// An add raises event 12/70, every other change 12/71, from the notifier thread.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include "service_private.h"
#include "sim_text.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Alarm plans are rows of alarm_plans whose link rules sit in one JSON text column; the code here
// turns that text into rule lists and back. Adding and modifying both go through StorePlan, which
// checks the texts, numbers new rules, writes the row and raises the event in one transaction.
// Deleting and enabling go through RunPlanBatch, which gives each item its own transaction and
// result. The store's mutex is held while plans are read or changed, and StorePlan relies on this
// when it derives new ids from the highest stored ones.
long long PlanJsonId(const QJsonValue& v)
{
    return static_cast<long long>(v.toDouble(-1));
}

QJsonArray PlanPair(long long a, long long b)
{
    return QJsonArray{double(a), double(b)};
}

// Numbers go out as JSON doubles, which hold whole numbers exactly up to 2^53. A live entry with
// lChnId 7 and nPlayTime 30 becomes [7,30], while a switch entry is the bare channel number.
// PlanRulesFromJson reads the same keys and positions, so a change here needs its counterpart
// there.
QJsonArray PlanRulesToJson(const std::list<CAlarmLinkRule>& rules)
{
    QJsonArray out;
    for (const CAlarmLinkRule& r : rules) {
        QJsonArray live, preset, outputs, wall;
        for (const CLinkLiveBean& a : r.lstLive)
            live.append(PlanPair(a.lChnId, a.nPlayTime));
        for (const CLinkPresetBean& a : r.lstPreset)
            preset.append(PlanPair(a.lChnId, a.nPreset));
        for (const CLinkSwitchBean& a : r.lstSwitch)
            outputs.append(double(a.lOutChn));
        for (const CLinkWallBean& a : r.lstWall)
            wall.append(PlanPair(a.lTaskId, a.nPlayTime));
        out.append(QJsonObject{{"id", double(r.lRuleId)}, {"type", r.stSrc.nAlarmType},
            {"subType", double(r.stSrc.lSubType)}, {"src", double(r.stSrc.lSrcId)}, {"live", live}, {"preset", preset},
            {"switch", outputs}, {"wall", wall}});
    }
    return out;
}

// Text that is no JSON array gives an empty list. A missing id reads as -1, through PlanJsonId,
// and a missing type, play time or preset as 0, so an incomplete entry still yields a rule.
std::list<CAlarmLinkRule> PlanRulesFromJson(const QString& text)
{
    std::list<CAlarmLinkRule> rules;
    for (const QJsonValue& v : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        CAlarmLinkRule r;
        r.lRuleId = PlanJsonId(o["id"]);
        r.stSrc.nAlarmType = o["type"].toInt();
        r.stSrc.lSubType = PlanJsonId(o["subType"]);
        r.stSrc.lSrcId = PlanJsonId(o["src"]);
        for (const QJsonValue& a : o["live"].toArray())
            r.lstLive.emplace_back(PlanJsonId(a.toArray().at(0)), a.toArray().at(1).toInt());
        for (const QJsonValue& a : o["preset"].toArray()) {
            CLinkPresetBean p;
            p.lChnId = PlanJsonId(a.toArray().at(0));
            p.nPreset = a.toArray().at(1).toInt();
            r.lstPreset.push_back(p);
        }
        for (const QJsonValue& a : o["switch"].toArray()) {
            CLinkSwitchBean s;
            s.lOutChn = PlanJsonId(a);
            r.lstSwitch.push_back(s);
        }
        for (const QJsonValue& a : o["wall"].toArray()) {
            CLinkWallBean w;
            w.lTaskId = PlanJsonId(a.toArray().at(0));
            w.nPlayTime = a.toArray().at(1).toInt();
            r.lstWall.push_back(w);
        }
        rules.push_back(r);
    }
    return rules;
}

// Reads by position, so the query must select kPlanColumns. Column 7, the rules, is left to
// AlarmGetPlan, as the list of plans does without them.
void ReadPlanInfo(const QSqlQuery& q, CAlarmPlanInfo& info)
{
    info.lId = q.value(0).toLongLong();
    info.strName = Utf8(q.value(1));
    info.lTemplateId = q.value(2).toLongLong();
    info.nEnable = q.value(3).toInt();
    info.nSound = q.value(4).toInt();
    info.strSoundText = Utf8(q.value(5));
    info.strRemarks = Utf8(q.value(6));
}

// The order is fixed by the positions read elsewhere: id is 0 and rules is 7. A column put in
// between would shift the ones after it.
const char* const kPlanColumns = "id, name, template, enable, sound, sound_text, remarks, rules";

bool PlanExists(SimStore& store, long long id)
{
    return store.Value(QStringLiteral("SELECT COUNT(*) FROM alarm_plans WHERE id = ?"), {id}).toInt() > 0;
}

// Gives every rule sent with -1 the next free rule id of the whole store.
void AssignRuleIds(SimStore& store, std::list<CAlarmLinkRule>& rules)
{
    // Stored rules and the ones sent both count towards the highest id, so a new number meets
    // neither. With 7 the highest stored and a plan sent with 9, -1, -1, the new rules become 10
    // and 11. With no rules stored, numbering starts at 1.
    long long top = 0;
    QSqlQuery q;
    if (store.Exec(QStringLiteral("SELECT rules FROM alarm_plans"), {}, &q))
        while (q.next())
            for (const CAlarmLinkRule& r : PlanRulesFromJson(q.value(0).toString()))
                top = qMax(top, r.lRuleId);
    for (const CAlarmLinkRule& r : rules)
        top = qMax(top, r.lRuleId);
    for (CAlarmLinkRule& r : rules)
        if (r.lRuleId == -1)
            r.lRuleId = ++top;
}

QString PlanRulesText(const std::list<CAlarmLinkRule>& rules)
{
    return QString::fromUtf8(QJsonDocument(PlanRulesToJson(rules)).toJson(QJsonDocument::Compact));
}

// Inside the change's transaction.
void RaisePlanEvent(CServiceManagerPrivate* d, SimTransaction& tx, int type)
{
    // The event carries its type and zeros, not the plan's id, so a receiver can't tell from it
    // which plan changed.
    SimPostSiteEvent(d, tx, SvcEvent::AlarmPlans::kGroup, CEventBean(type, 0, 0, 0));
}

// Stores the plan as a new one (add: the next id, from 2^31 up with big ids on) or over
// plan id; numbers its new rules and writes the ids back when stored. Raises 12/70 for a
// new plan, 12/71 for another.
int StorePlan(CServiceManagerPrivate* d, CAlarmPlanBean& plan, bool add, long long id)
{
    SimStore& store = d->store;
    // A name of 1 to 64 characters; texts are UTF-8 as they stand.
    const int chars = SimValidUtf8(plan.strName) ? QString::fromStdString(plan.strName).toUcs4().size() : 0;
    // A name that is not valid UTF-8 was counted as 0 characters and is refused like an empty one.
    // toUcs4 counts code points, so a character that takes two UTF-16 units counts once. Refusing
    // here, before the lock, leaves the store untouched.
    if (chars < 1 || chars > 64 || !SimValidUtf8(plan.strSoundText) || !SimValidUtf8(plan.strRemarks))
        return SVC_ERR_INVALID_PARAM;
    // Ids are filled into a copy, so the caller's plan stays as it was sent on every error return.
    CAlarmPlanBean stored = plan;
    // Declared before the transaction, the lock is also released after the transaction object is
    // gone.
    QMutexLocker lock(&store.Mutex());
    SimTransaction tx(store);
    if (!tx.IsOpen())
        return SVC_ERR_FAILED;
    if (add) {
        // With 5 as the highest id, the new plan gets 6; with bigIds set, that is lifted to
        // kBigIdBase, and later plans count on from there.
        id = store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM alarm_plans")).toLongLong();
        if (store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'bigIds'")).toInt() != 0)
            id = qMax(id, kBigIdBase);
        // The first plan gets order 0, and each later one goes to the end of the list that
        // AlarmGetAllPlans returns.
        const int order = store.Value(QStringLiteral("SELECT COALESCE(MAX(ord), -1) + 1 FROM alarm_plans")).toInt();
        // A row of empty values comes first, so that the one UPDATE below serves new and existing
        // plans alike.
        store.Exec(QStringLiteral("INSERT INTO alarm_plans (id, name, template, enable, sound, sound_text, remarks,"
                                  " rules, ord) VALUES (?, '', 0, 0, 0, '', '', '[]', ?)"),
            {id, order});
    } else if (!PlanExists(store, id)) {
        return SVC_ERR_NOT_FOUND;
    }
    stored.lId = id;
    // A row just added holds no rules and does not affect the numbering. In a modification the
    // plan's old rules still count, so a rule dropped by it does not pass its number to a new one
    // in the same call.
    AssignRuleIds(store, stored.lstRule);
    store.Exec(QStringLiteral("UPDATE alarm_plans SET name = ?, template = ?, enable = ?, sound = ?, sound_text = ?,"
                              " remarks = ?, rules = ? WHERE id = ?"),
        {Text(stored.strName), stored.lTemplateId, stored.nEnable, stored.nSound, Text(stored.strSoundText),
            Text(stored.strRemarks), PlanRulesText(stored.lstRule), id});
    RaisePlanEvent(d, tx, add ? SvcEvent::AlarmPlans::kAdded : SvcEvent::AlarmPlans::kChanged);
    if (!tx.Commit())
        return SVC_ERR_FAILED;
    plan = stored;
    return SVC_OK;
}

// The items' ids, comma-separated, for the call log.
std::string PlanBatchIds(const std::list<CBatchTaskResult>& items)
{
    std::string ids;
    for (const CBatchTaskResult& item : items)
        ids += (ids.empty() ? "" : ",") + std::to_string(item.lId);
    return ids;
}

// Runs the statement (its values, then the plan id) for every item of a batch; 8 for
// an unknown plan. Each item stored with its 12/71 in a transaction of its own: a failed
// one leaves the others stored.
void RunPlanBatch(
    CServiceManagerPrivate* d, std::list<CBatchTaskResult>& items, const QString& statement, QVariantList values)
{
    // The lock spans the whole batch, so no other holder of the mutex gets between an item's check
    // and its statement.
    QMutexLocker lock(&d->store.Mutex());
    for (CBatchTaskResult& item : items) {
        // An UPDATE or DELETE that matches no row still succeeds in SQL, so unknown ids need this
        // check. An id listed twice in a deletion is deleted the first time and not found the
        // second.
        if (!PlanExists(d->store, item.lId)) {
            item.nResult = SVC_ERR_NOT_FOUND;
            continue;
        }
        // Each item starts from the shared values again, because its id must fill the statement's
        // last mark.
        QVariantList bound = values;
        bound << item.lId;
        SimTransaction tx(d->store);
        const bool stored = tx.IsOpen() && d->store.Exec(statement, bound);
        if (stored)
            RaisePlanEvent(d, tx, SvcEvent::AlarmPlans::kChanged);
        item.nResult = stored && tx.Commit() ? SVC_OK : SVC_ERR_FAILED;
    }
}

} // namespace

int CServiceManager::AlarmGetAllPlans(std::list<CAlarmPlanInfo>& plans)
{
    SimCallScope call(d, "AlarmGetAllPlans");
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT %1 FROM alarm_plans ORDER BY ord, id").arg(kPlanColumns), {}, &q))
        return call.Done(SVC_ERR_FAILED);
    // Rows are gathered apart and swapped in at the end, so a failed query leaves the caller's
    // list alone.
    std::list<CAlarmPlanInfo> found;
    while (q.next()) {
        CAlarmPlanInfo info;
        ReadPlanInfo(q, info);
        found.push_back(info);
    }
    plans.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmGetPlan(long long id, CAlarmPlanBean& plan)
{
    SimCallScope call(d, "AlarmGetPlan", Args({id}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT %1 FROM alarm_plans WHERE id = ?").arg(kPlanColumns), {id}, &q))
        return call.Done(SVC_ERR_FAILED);
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    // The plan is written once its row is found, so the error returns above leave it unchanged.
    ReadPlanInfo(q, plan);
    plan.lstRule = PlanRulesFromJson(q.value(7).toString());
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmAddPlan(CAlarmPlanBean& plan)
{
    SimCallScope call(d, "AlarmAddPlan", "name=" + plan.strName);
    if (call.Forced())
        return call.Result();
    // The -1 is a filler: StorePlan works out the id of a new plan and ignores the plan.lId sent.
    // On success the plan comes back with its id and rule ids.
    const int result = StorePlan(d, plan, true, -1);
    return call.Done(result);
}

int CServiceManager::AlarmModifyPlan(long long id, CAlarmPlanBean& plan)
{
    SimCallScope call(d, "AlarmModifyPlan", Args({id}) + " name=" + plan.strName);
    if (call.Forced())
        return call.Result();
    // The id argument picks the row, whatever plan.lId says; plan.lId is set to it on success.
    const int result = StorePlan(d, plan, false, id);
    return call.Done(result);
}

int CServiceManager::AlarmDelPlan(std::list<CBatchTaskResult>& plans)
{
    SimCallScope call(d, "AlarmDelPlan", PlanBatchIds(plans));
    if (call.Forced())
        return call.Result();
    // The call returns SVC_OK even when items fail; each item's nResult tells its own outcome.
    RunPlanBatch(d, plans, QStringLiteral("DELETE FROM alarm_plans WHERE id = ?"), {});
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmEnablePlan(int enable, std::list<CBatchTaskResult>& plans)
{
    SimCallScope call(d, "AlarmEnablePlan", "enable=" + std::to_string(enable) + ' ' + PlanBatchIds(plans));
    if (call.Forced())
        return call.Result();
    // Any non-zero value is stored as 1, whereas StorePlan keeps nEnable as given.
    RunPlanBatch(d, plans, QStringLiteral("UPDATE alarm_plans SET enable = ? WHERE id = ?"), {enable != 0 ? 1 : 0});
    return call.Done(SVC_OK);
}
