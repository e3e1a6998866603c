// The stand-in's alarm plans: reading the demo plans, adding and modifying with rule ids,
// batch deletes and enables with per-item results, the events that follow, plans kept
// over a restart, and plan ids from 2^31 up with big ids on.
#include <QtTest>

#include "control/sim_control.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_plan_ops {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Counts the added and changed plan events for as long as it lives. It attaches itself in the
// constructor and detaches in the destructor, so a test has to create it before the first call
// whose events it wants to count. The counters are atomic, so reading them does not depend on
// which thread runs Update.
class PlanEvents : public IObserver<CEventBean>
{
public:
    PlanEvents() { Svc()->AttachServiceEvent(this, SvcEvent::AlarmPlans::kGroup); }
    ~PlanEvents() override { Svc()->DetachServiceEvent(this, SvcEvent::AlarmPlans::kGroup); }
    void Update(CEventBean& event) override
    {
        if (event.nType == SvcEvent::AlarmPlans::kAdded)
            ++added;
        else if (event.nType == SvcEvent::AlarmPlans::kChanged)
            ++changed;
    }
    // Goes between the service calls and the reading of the counters, so that events still on
    // their way are counted too.
    void Settle() { SimControl::FlushEvents(kServiceWaitMs); }
    QAtomicInt added;
    QAtomicInt changed;
};

// "id:name:template:enable" of every plan.
QStringList Plans()
{
    std::list<CAlarmPlanInfo> plans;
    // A failed read gives a one-entry list that equals no expected plan list, so the comparison
    // fails and shows why.
    if (Svc()->AlarmGetAllPlans(plans) != 0)
        return {QStringLiteral("failed")};
    QStringList out;
    for (const CAlarmPlanInfo& p : plans)
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(p.lId)
                   .arg(QString::fromStdString(p.strName))
                   .arg(p.lTemplateId)
                   .arg(p.nEnable);
    return out;
}

// An id of -1 marks a rule without a number; the service writes the number into the bean it is
// given. The sub-type is filled in for any alarm type, so that Describe has a value other than
// zero to compare.
CAlarmLinkRule Rule(long long id, int type, long long src)
{
    CAlarmLinkRule rule;
    rule.lRuleId = id;
    rule.stSrc.nAlarmType = type;
    rule.stSrc.lSrcId = src;
    rule.stSrc.lSubType = 100101;
    return rule;
}

// The first rule carries one action of each kind and the second carries none, so both full and
// empty action lists go through storage. The plan id stays at its default of -1.
CAlarmPlanBean NewPlan()
{
    CAlarmPlanBean plan;
    plan.strName = "Lobby";
    plan.lTemplateId = 2;
    plan.nEnable = 1;
    plan.nSound = 1;
    plan.strSoundText = "${2} at ${3}";
    plan.strRemarks = "front";
    // (1LL << 32) | 1 is 4294967297, which does not fit into 32 bits. An id cut short on its way
    // would come back as 1 and show up in the comparison.
    CAlarmLinkRule rule = Rule(-1, 501, (1LL << 32) | 1);
    rule.lstLive.emplace_back((2LL << 32) | 1, 60);
    CLinkPresetBean preset;
    preset.lChnId = (1LL << 32) | 1;
    preset.nPreset = 4;
    rule.lstPreset.push_back(preset);
    CLinkSwitchBean output;
    output.lOutChn = (23LL << 32) | 1;
    rule.lstSwitch.push_back(output);
    CLinkWallBean wall;
    // 2147483653, just above the largest signed 32-bit number.
    wall.lTaskId = (1LL << 31) + 5;
    wall.nPlayTime = 120;
    rule.lstWall.push_back(wall);
    // The list takes a copy of the rule, so its actions have to be in place before this line.
    plan.lstRule = {rule, Rule(-1, 19, 2)};
    return plan;
}

// Every stored field of a plan and its rules, in one text.
QString Describe(const CAlarmPlanBean& p)
{
    // The sound text and the remarks go in through one arg call, so a marker inside the sound text
    // is not filled with the remarks. Rules and actions are printed in stored order, so a changed
    // order counts as a difference.
    QString out = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                      .arg(p.lId)
                      .arg(QString::fromStdString(p.strName))
                      .arg(p.lTemplateId)
                      .arg(p.nEnable)
                      .arg(p.nSound)
                      .arg(QString::fromStdString(p.strSoundText), QString::fromStdString(p.strRemarks));
    for (const CAlarmLinkRule& r : p.lstRule) {
        out += QStringLiteral(" [%1 %2/%3/%4")
                   .arg(r.lRuleId)
                   .arg(r.stSrc.nAlarmType)
                   .arg(r.stSrc.lSubType)
                   .arg(r.stSrc.lSrcId);
        for (const CLinkLiveBean& a : r.lstLive)
            out += QStringLiteral(" L%1,%2").arg(a.lChnId).arg(a.nPlayTime);
        for (const CLinkPresetBean& a : r.lstPreset)
            out += QStringLiteral(" P%1,%2").arg(a.lChnId).arg(a.nPreset);
        for (const CLinkSwitchBean& a : r.lstSwitch)
            out += QStringLiteral(" S%1").arg(a.lOutChn);
        for (const CLinkWallBean& a : r.lstWall)
            out += QStringLiteral(" W%1,%2").arg(a.lTaskId).arg(a.nPlayTime);
        out += QLatin1Char(']');
    }
    return out;
}

std::list<CBatchTaskResult> Batch(std::initializer_list<long long> ids)
{
    std::list<CBatchTaskResult> items;
    // Results start at -1, so an item the service never filled in cannot pass for a success, which
    // is 0.
    for (long long id : ids)
        items.emplace_back(id, -1);
    return items;
}

QList<int> Results(const std::list<CBatchTaskResult>& items)
{
    QList<int> out;
    for (const CBatchTaskResult& item : items)
        out << item.nResult;
    return out;
}

// A failed comparison here is recorded for the running test, but returns from this helper only.
void Restart()
{
    QCOMPARE(RestartService(), 0);
}

} // namespace

// Each test gets its own site from init, so plan and rule numbers start from the demo data
// whatever ran before. The ids expected below, such as 3 for the first added plan, rest on that.
class TstAlarmPlanOps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoPlans();
    void addAndModifyKeepEverythingOverRestart();
    void unknownIdsAndRefusals();
    void batches();
    void bigIds();

private:
    TestSite* m_site = nullptr;
};

void TstAlarmPlanOps::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstAlarmPlanOps::cleanup()
{
    delete m_site;
}

void TstAlarmPlanOps::demoPlans()
{
    QCOMPARE(Plans(), QStringList({"1:Entrance alarms:1:1", "2:Night perimeter:3:0"}));
    CAlarmPlanBean plan;
    QCOMPARE(Svc()->AlarmGetPlan(1, plan), 0);
    // ${4} and ${1} belong to the sound text; arg fills only the markers that begin with a percent
    // sign. %1 stands twice, because the first rule's source channel is also its first live link.
    QCOMPARE(Describe(plan),
        QStringLiteral("1|Entrance alarms|1|1|1|${4} at ${1}|Gate camera and front door"
                       " [1 501/0/%1 L%1,30 L%2,60 P%3,1 S%4] [2 601/0/%5 L%6,300 S%7]")
            .arg((1LL << 32) | 1)
            .arg((1LL << 32) | 3)
            .arg((2LL << 32) | 1)
            .arg((23LL << 32) | 1)
            .arg((19LL << 32) | 1)
            .arg((3LL << 32) | 1)
            .arg((24LL << 32) | 1));
}

void TstAlarmPlanOps::addAndModifyKeepEverythingOverRestart()
{
    PlanEvents events;
    CAlarmPlanBean plan = NewPlan();
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    // The add writes the new id back into the bean: the demo ends at plan 2, so this one is 3.
    QCOMPARE(plan.lId, 3LL);
    // New rules take ids after every stored rule (the demo's end at 3).
    QCOMPARE(plan.lstRule.front().lRuleId, 4LL);
    QCOMPARE(plan.lstRule.back().lRuleId, 5LL);
    events.Settle();
    QCOMPARE(events.added.loadAcquire(), 1);
    QCOMPARE(events.changed.loadAcquire(), 0);

    // A kept rule keeps its id, a new one is numbered, a dropped one goes.
    plan.strName = "Lobby 2";
    plan.nEnable = 0;
    // Drops rule 5 while it is still stored. The rule added in its place therefore gets 6, the
    // number after the highest stored one, and 5 is not given out again.
    plan.lstRule.pop_back();
    plan.lstRule.push_back(Rule(-1, 12, 3));
    CAlarmPlanBean sent = plan;
    sent.lId = 99; // the id argument names the plan
    QCOMPARE(Svc()->AlarmModifyPlan(3, sent), 0);
    QCOMPARE(sent.lstRule.back().lRuleId, 6LL);
    events.Settle();
    QCOMPARE(events.changed.loadAcquire(), 1);

    Restart();
    CAlarmPlanBean read;
    QCOMPARE(Svc()->AlarmGetPlan(3, read), 0);
    // Describe prints the plan id, so the 99 has to go before the two texts can be equal.
    sent.lId = 3;
    QCOMPARE(Describe(read), Describe(sent));
    QCOMPARE(Plans().last(), QStringLiteral("3:Lobby 2:2:0"));
}

void TstAlarmPlanOps::unknownIdsAndRefusals()
{
    CAlarmPlanBean plan;
    plan.strName = "untouched";
    // 8 is the answer to an id the service does not know, here for the whole call and in the
    // batches for a single item. The bean passed in keeps its content.
    QCOMPARE(Svc()->AlarmGetPlan(7, plan), 8);
    QCOMPARE(plan.strName, std::string("untouched"));
    CAlarmPlanBean modified = NewPlan();
    QCOMPARE(Svc()->AlarmModifyPlan(7, modified), 8);

    SimControl::ForceResult("AlarmAddPlan", 2026, 1);
    CAlarmPlanBean added = NewPlan();
    // The forced code reaches the caller, the bean keeps its id of -1, and the two demo plans
    // remain the only ones.
    QCOMPARE(Svc()->AlarmAddPlan(added), 2026);
    QCOMPARE(added.lId, -1LL);
    QCOMPARE(Plans().size(), 2);
}

void TstAlarmPlanOps::batches()
{
    PlanEvents events;
    std::list<CBatchTaskResult> items = Batch({2, 7});
    // The call as a whole succeeds although plan 7 does not exist; only that item's own result
    // says 8, and plan 2 is still enabled.
    QCOMPARE(Svc()->AlarmEnablePlan(1, items), 0);
    QCOMPARE(Results(items), QList<int>({0, 8}));
    QCOMPARE(Plans(), QStringList({"1:Entrance alarms:1:1", "2:Night perimeter:3:1"}));
    items = Batch({1});
    QCOMPARE(Svc()->AlarmEnablePlan(0, items), 0);
    QCOMPARE(Plans().first(), QStringLiteral("1:Entrance alarms:1:0"));

    items = Batch({1, 8});
    QCOMPARE(Svc()->AlarmDelPlan(items), 0);
    QCOMPARE(Results(items), QList<int>({0, 8}));
    events.Settle();
    // Three calls touched one known plan each: plan 2 enabled, plan 1 disabled, plan 1 deleted. A
    // delete is counted as a change, and the unknown ids 7 and 8 add nothing.
    QCOMPARE(events.changed.loadAcquire(), 3);
    QCOMPARE(events.added.loadAcquire(), 0);
    Restart();
    QCOMPARE(Plans(), QStringList({"2:Night perimeter:3:1"}));
}

void TstAlarmPlanOps::bigIds()
{
    SimControl::SetBigIds(true);
    CAlarmPlanBean first = NewPlan();
    QCOMPARE(Svc()->AlarmAddPlan(first), 0);
    // 2147483648, the first value a signed 32-bit integer cannot hold. The LL suffix makes the
    // shift itself run in 64 bits.
    QCOMPARE(first.lId, 1LL << 31);
    CAlarmPlanBean second = NewPlan();
    second.strName = "Second";
    QCOMPARE(Svc()->AlarmAddPlan(second), 0);
    QCOMPARE(second.lId, (1LL << 31) + 1);

    CAlarmPlanBean read;
    QCOMPARE(Svc()->AlarmGetPlan(second.lId, read), 0);
    QCOMPARE(read.strName, std::string("Second"));
    QCOMPARE(read.lstRule.front().lstWall.front().lTaskId, (1LL << 31) + 5);
    // The two ids differ by one, so deleting the first and still reading the second shows that ids
    // of this size are told apart exactly.
    std::list<CBatchTaskResult> items = Batch({first.lId});
    QCOMPARE(Svc()->AlarmDelPlan(items), 0);
    QCOMPARE(Results(items), QList<int>({0}));
    QCOMPARE(Svc()->AlarmGetPlan(second.lId, read), 0);
    QCOMPARE(Svc()->AlarmGetPlan(first.lId, read), 8);
}

HALVERN_TEST_GUILESS_MAIN(TstAlarmPlanOps)
#include "tst_alarm_plan_ops.moc"
} // namespace tst_alarm_plan_ops
