// The stand-in's alarm inputs: the demo recorder's inputs and settings, stored writes
// that survive a restart and a reset, and refusals.
#include <QFile>
#include <QtTest>

#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_input_store {

namespace {

const DEV_ID kRecorder = 1;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Gives each field a fixed value. The reserved 3 is what sets a stored row apart, because the four
// demo rows hold 0 there. The id repeats the name, so Param(2, "Kept") carries "ID-Kept".
tagAlarmInputParam Param(long long number, const std::string& name)
{
    tagAlarmInputParam p;
    p.lInputNo = number;
    p.nEnable = 1;
    p.nReserved = 3;
    p.nStatus = 2;
    p.strName = name;
    p.strAlarmId = "ID-" + name;
    return p;
}

// Flattens each input to "number:name/id/status/enable/reserved", so one list comparison covers
// the fields and the order. A failed read yields the single entry "failed", which cannot be
// mistaken for a device without inputs.
QStringList Settings(DEV_ID device)
{
    std::list<tagAlarmInputParam> params;
    if (Svc()->DevGetAlarmInputConfig(device, params) != 0)
        return {QStringLiteral("failed")};
    QStringList out;
    for (const tagAlarmInputParam& p : params)
        out << QStringLiteral("%1:%2/%3/%4/%5/%6")
                   .arg(p.lInputNo)
                   .arg(QString::fromStdString(p.strName), QString::fromStdString(p.strAlarmId))
                   .arg(p.nStatus)
                   .arg(p.nEnable)
                   .arg(p.nReserved);
    return out;
}

const QStringList kDemoSettings = {"0:Front Door/A-100/1/1/0", "1:Back Door/A-101/2/1/0",
    "2:Window Contact/A-102/1/0/0", "3:Smoke Sensor/A-103/2/1/0"};

} // namespace

class TstAlarmInputStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoInputs();
    void writeSurvivesRestartAndReset();
    void forcedFailureStoresNothing();
    void refusals_data();
    void refusals();

private:
    TestSite* m_site = nullptr;
};

void TstAlarmInputStore::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstAlarmInputStore::cleanup()
{
    // Forced results are set through static calls, not on m_site, so they are dropped here before
    // the site goes and the next test starts without them.
    SimControl::ClearForced();
    delete m_site;
}

void TstAlarmInputStore::demoInputs()
{
    // The list starts with a stale entry, so the comparison passes only if the call replaces the
    // contents and does not append.
    std::list<CResourceBean> inputs{CResourceBean(9, "stale")};
    QCOMPARE(Svc()->DevGetSwitchInList(kRecorder, inputs), 0);
    QStringList listed;
    for (const CResourceBean& input : inputs)
        listed << QStringLiteral("%1:%2").arg(input.lNumber).arg(QString::fromStdString(input.strName));
    QCOMPARE(listed, (QStringList{"0:NVR-A-CH01", "1:NVR-A-CH02", "2:NVR-A-CH03", "3:NVR-A-CH04"}));
    QCOMPARE(Settings(kRecorder), kDemoSettings);

    // A device without alarm inputs lists none.
    QCOMPARE(Svc()->DevGetSwitchInList(2, inputs), 0);
    // The list still held the recorder's four inputs, so being empty proves it was cleared.
    QVERIFY(inputs.empty());
}

void TstAlarmInputStore::writeSurvivesRestartAndReset()
{
    tagAlarmInputParam p = Param(2, "Kept");
    QCOMPARE(Svc()->DevSetAlarmInputConfig(kRecorder, p), 0);
    QCOMPARE(RestartService(), 0);
    QStringList expected = kDemoSettings;
    // Input numbers run from 0 to 3 in list order, so index 2 is input 2. The tail 2/1/3 is the
    // status, enable and reserved value from Param.
    expected[2] = QStringLiteral("2:Kept/ID-Kept/2/1/3");
    QCOMPARE(Settings(kRecorder), expected);

    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Settings(kRecorder), kDemoSettings);
}

void TstAlarmInputStore::forcedFailureStoresNothing()
{
    SimControl::ForceResult("DevSetAlarmInputConfig", 1, 1);
    tagAlarmInputParam p = Param(0, "Lost");
    QCOMPARE(Svc()->DevSetAlarmInputConfig(kRecorder, p), 1);
    QCOMPARE(Settings(kRecorder), kDemoSettings);
}

void TstAlarmInputStore::refusals_data()
{
    QTest::addColumn<qlonglong>("device");
    QTest::addColumn<qlonglong>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("writeCode");
    QTest::addColumn<int>("readCode");

    // Write and read codes differ where the device exists but the input does not: the read names
    // only a device, so it still returns 0.
    QTest::newRow("unknown device") << 77LL << 0LL << 0 << 8 << 8;
    QTest::newRow("unknown input") << 1LL << 4LL << 0 << 8 << 0;
    // Input 0 exists on device 1, while device 2 has none, so the number must be looked up per
    // device.
    QTest::newRow("input of another device") << 2LL << 0LL << 0 << 8 << 0;
    QTest::newRow("offline device") << 1LL << 0LL << 2005 << 2005 << 2005;
    QTest::newRow("online in server mode") << 1LL << 0LL << 2014 << 0 << 0;
}

void TstAlarmInputStore::refusals()
{
    QFETCH(qlonglong, device);
    QFETCH(qlonglong, input);
    QFETCH(int, status);
    QFETCH(int, writeCode);
    QFETCH(int, readCode);

    // The status goes to kRecorder whatever the row's device is, so rows with a status use device
    // 1.
    if (status != 0)
        QVERIFY(SimControl::SetDeviceStatus(kRecorder, status));
    tagAlarmInputParam p = Param(input, "Refused");
    QCOMPARE(Svc()->DevSetAlarmInputConfig(device, p), writeCode);
    std::list<tagAlarmInputParam> params;
    QCOMPARE(Svc()->DevGetAlarmInputConfig(device, params), readCode);
    // Must come before Settings(): with status 2005 still set, the read would fail and yield
    // "failed" instead of the demo rows.
    QVERIFY(SimControl::SetDeviceStatus(kRecorder, 0));
    // The row with code 0 really stores "Refused" for input 0, so the demo settings are expected
    // only after a refusal.
    if (writeCode != 0)
        QCOMPARE(Settings(kRecorder), kDemoSettings);
}

HALVERN_TEST_MAIN(TstAlarmInputStore)
#include "tst_alarm_input_store.moc"
} // namespace tst_alarm_input_store
