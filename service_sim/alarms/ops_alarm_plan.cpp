// Alarm plans and their time templates. A plan's rules are kept as one JSON array:
// {"id", "type", "subType", "src", "live": [[chn, seconds]], "preset": [[chn, preset]],
//  "switch": [output], "wall": [[task, seconds]]}.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include "service_private.h"
#include "sim_control.h"
#include "svc_manager.h"

namespace {

// Seeds alarm plans and their time templates, and answers the calls that check a plan name, list
// the templates and fetch one. Fixture rules name channels as device and number pairs, which
// seeding turns into channel ids before it stores the rules as JSON. Templates are listed by their
// ord column, which holds the position they were inserted in. SimControl::SetTemplates swaps the
// whole set in one transaction and detaches plans whose template is gone.
const int kPlanNameTaken = 2033;

struct DemoTemplate {
    long long id;
    const char* name;
    const char* desc;
};

const DemoTemplate kDemoTemplates[] = {
    {1, "Weekdays", "Monday to Friday, 08:00 to 18:00"},
    {2, "Always", "Every day, all day"},
    {3, "Night", "Every day, 20:00 to 06:00"},
};

// A fixture's channel [device, number] (number 0: the device itself) as an id.
long long FixtureChannel(const QJsonValue& v)
{
    // A missing value reads as an empty array, and so as device 0, number 0.
    const QJsonArray pair = v.toArray();
    return MakeChnId(pair.at(0).toInt(), pair.at(1).toInt());
}

// Fixture rules, whose channels are [device, number] pairs, in the stored form.
QJsonArray StoredRules(const QJsonArray& rules)
{
    QJsonArray out;
    for (const QJsonValue& v : rules) {
        const QJsonObject rule = v.toObject();
        QJsonArray live;
        // An entry is [[device, number], value]: [[3, 2], 10] becomes the id of channel 2 on
        // device 3, followed by 10.
        for (const QJsonValue& a : rule["live"].toArray())
            live.append(QJsonArray{FixtureChannel(a.toArray().at(0)), a.toArray().at(1).toInt()});
        QJsonArray preset;
        for (const QJsonValue& a : rule["preset"].toArray())
            preset.append(QJsonArray{FixtureChannel(a.toArray().at(0)), a.toArray().at(1).toInt()});
        QJsonArray outputs;
        // Outputs carry no value, so each entry is the bare pair.
        for (const QJsonValue& a : rule["switch"].toArray())
            outputs.append(FixtureChannel(a));
        // "wall" is stored empty whatever the fixture holds; the key is still there, so stored
        // rules have the same shape.
        out.append(QJsonObject{{"id", rule["id"].toInt()}, {"type", rule["type"].toInt()},
            {"subType", rule["subType"].toInt()}, {"src", FixtureChannel(rule["src"])}, {"live", live},
            {"preset", preset}, {"switch", outputs}, {"wall", QJsonArray()}});
    }
    return out;
}

void InsertTemplate(SimStore& store, long long id, const QString& name, const QString& desc, int order)
{
    store.Exec(QStringLiteral("INSERT INTO plan_templates (id, name, descr, ord) VALUES (?, ?, ?, ?)"),
        {id, name, desc, order});
}

} // namespace

void SeedAlarmPlans(SimStore& store, const QJsonObject& site)
{
    // Both tables are emptied so that seeding again does not run into the old rows.
    store.Exec(QStringLiteral("DELETE FROM plan_templates"));
    store.Exec(QStringLiteral("DELETE FROM alarm_plans"));
    int order = 0;
    for (const DemoTemplate& t : kDemoTemplates)
        InsertTemplate(store, t.id, QString::fromUtf8(t.name), QString::fromUtf8(t.desc), order++);
    // Plans count their own positions from 0, apart from the templates.
    order = 0;
    for (const QJsonValue& v : site["alarmPlans"].toArray()) {
        const QJsonObject plan = v.toObject();
        store.Exec(QStringLiteral("INSERT INTO alarm_plans (id, name, template, enable, sound, sound_text, remarks,"
                                  " rules, ord) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {plan["id"].toInt(), plan["name"].toString(), plan["template"].toInt(), plan["enable"].toInt(),
                plan["sound"].toInt(), plan["soundText"].toString(), plan["remarks"].toString(),
                QString::fromUtf8(QJsonDocument(StoredRules(plan["rules"].toArray())).toJson(QJsonDocument::Compact)),
                order++});
    }
}

// Answers SVC_OK for a free name and kPlanNameTaken for a used one; nothing is reserved or
// changed.
int CServiceManager::CheckAlarmNameExit(const CAlarmPlanInfo& info)
{
    SimCallScope call(d, "CheckAlarmNameExit", "id=" + std::to_string(info.lId) + " name=" + info.strName);
    if (call.Forced())
        return call.Result();
    // The plan's own id is left out, so a plan saved again under its present name does not clash
    // with itself.
    const QVariant others = d->store.Value(
        QStringLiteral("SELECT COUNT(*) FROM alarm_plans WHERE name = ? AND id != ?"), {Text(info.strName), info.lId});
    // COUNT(*) returns a row even when nothing matches, so an invalid value means that the query
    // itself failed.
    if (!others.isValid())
        return call.Done(SVC_ERR_FAILED);
    return call.Done(others.toInt() > 0 ? kPlanNameTaken : SVC_OK);
}

int CServiceManager::TemplateGetAll(std::list<CPlanTemplateInfo>& templates)
{
    SimCallScope call(d, "TemplateGetAll");
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT id, name, descr FROM plan_templates ORDER BY ord"), {}, &q))
        return call.Done(SVC_ERR_FAILED);
    // Swapped in only after a complete read, so a failed call leaves the caller's list alone.
    std::list<CPlanTemplateInfo> found;
    while (q.next()) {
        CPlanTemplateInfo t;
        t.lId = q.value(0).toLongLong();
        t.strName = Utf8(q.value(1));
        t.strDesc = Utf8(q.value(2));
        found.push_back(t);
    }
    templates.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::TempGetInfo(long long id, CPlanTemplateInfo& info)
{
    SimCallScope call(d, "TempGetInfo", Args({id}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT name, descr FROM plan_templates WHERE id = ?"), {id}, &q))
        return call.Done(SVC_ERR_FAILED);
    // Checked before info is touched, so an unknown id leaves the caller's data as it was.
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    info.lId = id;
    info.strName = Utf8(q.value(0));
    info.strDesc = Utf8(q.value(1));
    return call.Done(SVC_OK);
}

bool SimControl::SetTemplates(const std::list<CPlanTemplateInfo>& templates)
{
    SimStore& store = SimPrivate()->store;
    SimTransaction tx(store);
    // Without an open transaction nothing is deleted, and the present templates stay.
    if (!tx.IsOpen())
        return false;
    store.Exec(QStringLiteral("DELETE FROM plan_templates"));
    int order = 0;
    // The order of the given list becomes the order TemplateGetAll returns.
    for (const CPlanTemplateInfo& t : templates)
        InsertTemplate(store, t.lId, Text(t.strName), Text(t.strDesc), order++);
    // Has to follow the inserts, or every plan would be detached. With plans on templates 1 and 3
    // and a new list of 1 and 2, the first keeps its template and the second gets -1.
    store.Exec(
        QStringLiteral("UPDATE alarm_plans SET template = -1 WHERE template NOT IN (SELECT id FROM plan_templates)"));
    return tx.Commit();
}
