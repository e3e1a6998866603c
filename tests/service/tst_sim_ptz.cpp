// PTZ presets of the simulated site: which channels take them, and what an unknown
// channel leaves alone.
#include <QtTest>

#include "test_main.h"
#include "test_site.h"

namespace tst_sim_ptz {

namespace {
// Checks the preset calls against channels of different kinds: a PTZ camera, a fixed camera, an
// audio input, an alarm input and one that doesn't exist. One test covers reading the list; the
// other runs once per table row, stores a preset and reads the list back to see whether it
// arrived. Each run has its own TestSite, so a preset stored by one row is not there for the next.
const CHN_ID kGate = MakeChnId(3, 1);         // PTZ camera with two presets
const CHN_ID kYard = MakeChnId(4, 1);         // fixed camera
const CHN_ID kAudio = MakeChnId(1, 17);       // audio input of the recorder
const CHN_ID kAlarmInput = MakeChnId(1, 19);  // alarm input of the recorder
const CHN_ID kUnknown = MakeChnId(98, 1);
}  // namespace

class TstSimPtz : public QObject
{
    Q_OBJECT
private slots:
    void unknownChannelLeavesListAlone();
    void setPresetOnlyOnPtzChannels_data();
    void setPresetOnlyOnPtzChannels();
};

void TstSimPtz::unknownChannelLeavesListAlone()
{
    TestSite site;
    std::list<CResourceBean> presets{CResourceBean(9, "kept")};
    // The error has to come before the list is touched, or the caller would lose its entries.
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(kUnknown, presets), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(int(presets.size()), 1);
    QCOMPARE(presets.front().strName, std::string("kept"));
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(kGate, presets), 0);
    // Two, not three: a successful query replaces the kept entry instead of adding to it.
    QCOMPARE(int(presets.size()), 2);
}

void TstSimPtz::setPresetOnlyOnPtzChannels_data()
{
    // The column type must be the one named in QFETCH, hence the casts of the channel ids to
    // qlonglong.
    QTest::addColumn<qlonglong>("chn");
    QTest::addColumn<int>("result");
    QTest::newRow("PTZ camera") << qlonglong(kGate) << 0;
    // An existing channel of the wrong kind is told apart from a missing one: not supported
    // against not found.
    QTest::newRow("fixed camera") << qlonglong(kYard) << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("audio") << qlonglong(kAudio) << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("alarm input") << qlonglong(kAlarmInput) << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("unknown") << qlonglong(kUnknown) << int(SVC_ERR_NOT_FOUND);
}

void TstSimPtz::setPresetOnlyOnPtzChannels()
{
    QFETCH(qlonglong, chn);
    QFETCH(int, result);
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    CResourceBean preset(7, "Door");
    QCOMPARE(svc->PtzSetPreset(chn, preset), result);
    std::list<CResourceBean> presets;
    // The result is ignored on purpose, since the unknown channel fails here as well and simply
    // leaves the list empty.
    svc->PtzGetPresetList(chn, presets);
    const bool stored = std::any_of(presets.begin(), presets.end(), [](const CResourceBean& p) { return p.lNumber == 7; });
    // Works both ways: success must store the preset, and a refusal must not.
    QCOMPARE(stored, result == 0);
}

HALVERN_TEST_GUILESS_MAIN(TstSimPtz)
#include "tst_sim_ptz.moc"
} // namespace tst_sim_ptz
