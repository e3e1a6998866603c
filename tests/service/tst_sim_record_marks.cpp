// Tags and locks of recordings in the simulated site, moving a PTZ camera to a preset,
// and the latency control that slows one operation.
#include <QScopeGuard>
#include <QtTest>
#include <atomic>
#include <functional>
#include <thread>

#include "test_main.h"
#include "test_site.h"

namespace tst_sim_record_marks {

namespace {
const CHN_ID kGate = MakeChnId(3, 1); // PTZ camera
const CHN_ID kYard = MakeChnId(4, 1); // fixed camera
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

CPlaybackTagInfo Tag(const std::string& name, N_TIME_T time = 1000)
{
    CPlaybackTagInfo tag;
    tag.lChnId = kGate;
    tag.nTime = time;
    tag.strName = name;
    return tag;
}

CPlaybackLockInfo Lock(N_TIME_T begin, N_TIME_T end)
{
    CPlaybackLockInfo lock;
    lock.lChnId = kGate;
    lock.nBegin = begin;
    lock.nEnd = end;
    return lock;
}
} // namespace

class TstSimRecordMarks : public QObject
{
    Q_OBJECT
private slots:
    void addTag_data();
    void addTag();
    void renameAndDeleteByKey();
    void locks();
    void gotoPreset_data();
    void gotoPreset();
    void latencySlowsOneOperation();
    void latencySetAgainEndsSleepingCalls_data();
    void latencySetAgainEndsSleepingCalls();
};

void TstSimRecordMarks::addTag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("result");
    QTest::newRow("centre") << "gate" << 1 << 0;
    QTest::newRow("twelve characters") << QString(12, QChar(0x95e8)) << 1 << 0;
    QTest::newRow("thirteen characters") << QString(13, 'a') << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("empty name") << "" << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("device source") << "gate" << 2 << int(SVC_ERR_NOT_SUPPORTED);
}

void TstSimRecordMarks::addTag()
{
    QFETCH(QString, name);
    QFETCH(int, source);
    QFETCH(int, result);
    TestSite site;
    CPlaybackTagInfo tag = Tag(name.toStdString());
    std::string key = "untouched";
    QCOMPARE(Svc()->AvAddChnTag(tag, source, key), result);
    if (result != 0) {
        QCOMPARE(key, std::string("untouched"));
        QVERIFY(tag.strKey.empty());
        return;
    }
    QVERIFY(!key.empty() && key.find('$') == std::string::npos);
    QCOMPARE(tag.strKey, key);
    // The key may be the record's own field, as the pane passes it.
    CPlaybackTagInfo second = Tag("second");
    QCOMPARE(Svc()->AvAddChnTag(second, 1, second.strKey), 0);
    QVERIFY(!second.strKey.empty() && second.strKey != key);
}

void TstSimRecordMarks::renameAndDeleteByKey()
{
    TestSite site;
    CPlaybackTagInfo tag = Tag("gate");
    std::string key;
    QCOMPARE(Svc()->AvAddChnTag(tag, 1, key), 0);
    CPlaybackTagInfo renamed = tag;
    renamed.strName = "front gate";
    QCOMPARE(Svc()->AvModifyTagName(renamed, 1), 0);
    renamed.strName = QString(13, 'x').toStdString();
    QCOMPARE(Svc()->AvModifyTagName(renamed, 1), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(Svc()->AvModifyTagName(renamed, 2), int(SVC_ERR_NOT_SUPPORTED));
    QCOMPARE(Svc()->AvDeleteTag(tag, 1), 0);
    QCOMPARE(Svc()->AvDeleteTag(tag, 1), int(SVC_ERR_NOT_FOUND));
    tag.strName = "again";
    QCOMPARE(Svc()->AvModifyTagName(tag, 1), int(SVC_ERR_NOT_FOUND));
    // A fresh site holds no tags.
    CPlaybackTagInfo kept = Tag("kept");
    QCOMPARE(Svc()->AvAddChnTag(kept, 1, key), 0);
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Svc()->AvDeleteTag(kept, 1), int(SVC_ERR_NOT_FOUND));
}

void TstSimRecordMarks::locks()
{
    TestSite site;
    CPlaybackLockInfo first = Lock(5000, 6000);
    QCOMPARE(Svc()->AvAddRecordLock(first), 0);
    QVERIFY(!first.strId.empty());
    CPlaybackLockInfo second = Lock(1000, 90000); // may span days
    QCOMPARE(Svc()->AvAddRecordLock(second), 0);
    QVERIFY(second.strId != first.strId);
    CPlaybackLockInfo empty = Lock(7000, 7000);
    QCOMPARE(Svc()->AvAddRecordLock(empty), int(SVC_ERR_INVALID_PARAM));
    QVERIFY(empty.strId.empty());
    CPlaybackLockInfo remarks = Lock(1, 2);
    remarks.strRemarks = std::string(21, 'r');
    QCOMPARE(Svc()->AvAddRecordLock(remarks), int(SVC_ERR_INVALID_PARAM));

    // Deleting matches channel, source and range, not the identifier.
    CPlaybackLockInfo sameRange = Lock(5000, 6000);
    QCOMPARE(Svc()->AvDeleteReordLock(sameRange), 0);
    QCOMPARE(Svc()->AvDeleteReordLock(sameRange), int(SVC_ERR_NOT_FOUND));
    CPlaybackLockInfo otherChannel = Lock(1000, 90000);
    otherChannel.lChnId = kYard;
    QCOMPARE(Svc()->AvDeleteReordLock(otherChannel), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Svc()->AvDeleteReordLock(second), 0);
}

void TstSimRecordMarks::gotoPreset_data()
{
    QTest::addColumn<qlonglong>("chn");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("result");
    QTest::newRow("PTZ camera") << qlonglong(kGate) << 1 << 0;
    QTest::newRow("preset 255") << qlonglong(kGate) << 255 << 0;
    QTest::newRow("preset 0") << qlonglong(kGate) << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("preset 256") << qlonglong(kGate) << 256 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("fixed camera") << qlonglong(kYard) << 1 << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("unknown channel") << qlonglong(MakeChnId(98, 1)) << 1 << int(SVC_ERR_NOT_FOUND);
}

void TstSimRecordMarks::gotoPreset()
{
    QFETCH(qlonglong, chn);
    QFETCH(int, preset);
    QFETCH(int, result);
    TestSite site;
    QCOMPARE(Svc()->PtzGotoPreset(chn, preset), result);
    QCOMPARE(int(SimControl::CallsOf("PtzGotoPreset").size()), 1);
}

namespace {

// Whether call, run on a thread of its own, returns while the test waits; a call of
// operation still sitting out a latency is let go by setting its latency again.
bool ReturnsWhileWaited(const std::function<void()>& call, const std::string& operation)
{
    std::atomic<bool> returned{false};
    std::thread caller([&returned, call] {
        call();
        returned = true;
    });
    const bool soon = QTest::qWaitFor([&returned] { return returned.load(); }, kServiceWaitMs);
    if (!soon)
        SimControl::SetLatency(operation, 0);
    caller.join();
    return soon;
}

} // namespace

void TstSimRecordMarks::latencySlowsOneOperation()
{
    // Longer than any wait below: a call slowed by it sleeps until it is set again.
    const int kLong = kServiceWaitMs + 10000;
    TestSite site;
    SimControl::SetLatency("AvStepBack", kLong);
    std::atomic<bool> backReturned{false};
    std::thread back([&backReturned] {
        Svc()->AvStepBack(nullptr);
        backReturned = true;
    });
    const auto join = qScopeGuard([&back] {
        SimControl::SetLatency("AvStepBack", 0);
        back.join();
    });
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("AvStepBack").size()), 1, kServiceWaitMs);
    // Another operation answers while the slowed one still sleeps.
    QVERIFY(ReturnsWhileWaited([] { Svc()->AvStepForward(nullptr); }, "AvStepForward"));
    QVERIFY(!backReturned);
    SimControl::SetLatency("AvStepBack", 0);
    QTRY_VERIFY_WITH_TIMEOUT(backReturned, kServiceWaitMs);
    // Without its latency the operation answers at once.
    QVERIFY(ReturnsWhileWaited([] { Svc()->AvStepBack(nullptr); }, "AvStepBack"));
    // A fresh site forgets every latency.
    SimControl::SetLatency("AvStepForward", kLong);
    QVERIFY(SimControl::ResetSite());
    QVERIFY(ReturnsWhileWaited([] { Svc()->AvStepForward(nullptr); }, "AvStepForward"));
}

void TstSimRecordMarks::latencySetAgainEndsSleepingCalls_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("latency set again") << false;
    QTest::newRow("fresh site") << true;
}

// A call sitting out a latency ends once the latency is set again or the site is reset.
void TstSimRecordMarks::latencySetAgainEndsSleepingCalls()
{
    QFETCH(bool, reset);
    TestSite site;
    // Longer than the wait below, but not past what a failing run can sit out.
    SimControl::SetLatency("AvStepBack", kServiceWaitMs + 10000);
    std::atomic<bool> returned{false};
    std::thread caller([&returned] {
        Svc()->AvStepBack(nullptr);
        returned = true;
    });
    const auto join = qScopeGuard([&caller] { caller.join(); });
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("AvStepBack").size()), 1, kServiceWaitMs);
    QVERIFY(!returned);
    if (reset)
        QVERIFY(SimControl::ResetSite());
    else
        SimControl::SetLatency("AvStepBack", 0);
    QTRY_VERIFY_WITH_TIMEOUT(returned, kServiceWaitMs);
}

HALVERN_TEST_GUILESS_MAIN(TstSimRecordMarks)
#include "tst_sim_record_marks.moc"
} // namespace tst_sim_record_marks
