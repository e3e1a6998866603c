// The stand-in's alarm-plan templates and plan names: the demo's templates, replaced
// templates with ids above 2^31 that survive a restart and go with a reset, and the
// name check against the demo plans.
#include <QtTest>

#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_plan_store {

namespace {

// Checks the service's template list and plan name check against a test site that init() builds
// anew for each test. The tests replace templates through SimControl but read them back through
// CServiceManager, so they compare what a client of the service sees. Templates() flattens the
// list to strings, so one comparison covers ids, names, descriptions and order. RestartService()
// and ResetSite() then tell stored changes apart from the demo defaults.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// "id:name:description" of every template.
QStringList Templates()
{
    std::list<CPlanTemplateInfo> templates;
    // A failed call yields one odd entry instead of an empty list, so the comparison that follows
    // fails with a visible reason.
    if (Svc()->TemplateGetAll(templates) != 0)
        return {QStringLiteral("failed")};
    QStringList out;
    for (const CPlanTemplateInfo& t : templates)
        out << QStringLiteral("%1:%2:%3")
                   .arg(t.lId)
                   .arg(QString::fromStdString(t.strName), QString::fromStdString(t.strDesc));
    return out;
}

CPlanTemplateInfo Template(long long id, const std::string& name, const std::string& desc)
{
    CPlanTemplateInfo t;
    t.lId = id;
    t.strName = name;
    t.strDesc = desc;
    return t;
}

const QStringList kDemoTemplates = {
    "1:Weekdays:Monday to Friday, 08:00 to 18:00", "2:Always:Every day, all day", "3:Night:Every day, 20:00 to 06:00"};
// Cut to 32 bits this would be 1, the id of a demo template, so a narrowed id shows up as a wrong
// match.
const long long kFarId = (1LL << 32) + 1;

} // namespace

class TstAlarmPlanStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoTemplates();
    void replacedTemplatesSurviveRestartNotReset();
    void nameCheck_data();
    void nameCheck();

private:
    TestSite* m_site = nullptr;
};

void TstAlarmPlanStore::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstAlarmPlanStore::cleanup()
{
    delete m_site;
}

void TstAlarmPlanStore::demoTemplates()
{
    QCOMPARE(Templates(), kDemoTemplates);
    CPlanTemplateInfo info;
    QCOMPARE(Svc()->TempGetInfo(3, info), 0);
    QCOMPARE(info.strDesc, std::string("Every day, 20:00 to 06:00"));
    // The demo set ends at id 3, so 4 is the first unknown id; code 8 is the answer to that.
    QCOMPARE(Svc()->TempGetInfo(4, info), 8);
}

void TstAlarmPlanStore::replacedTemplatesSurviveRestartNotReset()
{
    QVERIFY(SimControl::SetTemplates({Template(kFarId, "Far", "far away"), Template(7, "Near", "close by")}));
    const QStringList replaced = {QStringLiteral("%1:Far:far away").arg(kFarId), "7:Near:close by"};
    QCOMPARE(Templates(), replaced);

    QCOMPARE(RestartService(), 0);
    QCOMPARE(Templates(), replaced);
    CPlanTemplateInfo info;
    QCOMPARE(Svc()->TempGetInfo(kFarId, info), 0);
    QCOMPARE(info.strName, std::string("Far"));
    // Demo template 1 is gone, and kFarId must not have been shortened to 1, or this lookup would
    // find "Far".
    QCOMPARE(Svc()->TempGetInfo(1, info), 8);

    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Templates(), kDemoTemplates);
}

void TstAlarmPlanStore::nameCheck_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");

    QTest::newRow("new plan, free name") << -1LL << "Lobby" << 0;
    QTest::newRow("new plan, taken name") << -1LL << "Entrance alarms" << 2033;
    QTest::newRow("the plan's own name") << 1LL << "Entrance alarms" << 0;
    QTest::newRow("another plan's name") << 2LL << "Entrance alarms" << 2033;
    QTest::newRow("names differ in case") << -1LL << "entrance alarms" << 0;
    // Cut to 32 bits the id would be 2, the plan that owns this name; the check would then see a
    // plan keeping its own name and answer 0.
    QTest::newRow("id above 2^32 is not plan 2") << (1LL << 32) + 2 << "Night perimeter" << 2033;
}

void TstAlarmPlanStore::nameCheck()
{
    QFETCH(qlonglong, id);
    QFETCH(QString, name);
    QFETCH(int, code);

    CAlarmPlanInfo info;
    info.lId = id;
    info.strName = name.toStdString();
    QCOMPARE(Svc()->CheckAlarmNameExit(info), code);

    // The demo plans are in the store again after a restart.
    QCOMPARE(RestartService(), 0);
    QCOMPARE(Svc()->CheckAlarmNameExit(info), code);
}

HALVERN_TEST_GUILESS_MAIN(TstAlarmPlanStore)
#include "tst_alarm_plan_store.moc"
} // namespace tst_alarm_plan_store
