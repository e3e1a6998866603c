// The stand-in's live-page operations: the live-view history, device refreshes and the
// names of local recordings.
#include <QAtomicInt>
#include <QtTest>

#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_live_sim_ops {

namespace {

// Exercises the service manager directly, with no widget involved, and compares its answers with
// state prepared through SimControl. Each test starts on a new TestSite that init() logs in to and
// cleanup() deletes. History() and RefreshState() read the resulting state back, while
// DeviceEvents counts the change events and flushes pending ones before giving a number. The
// recording-name test needs none of this state: it splits a path, joins it again and splits the
// result once more.
CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// kA and kC share the first argument, kA and kB the second, so an id that lost either part would
// make two of them equal.
const CHN_ID kA = MakeChnId(1, 1);
const CHN_ID kB = MakeChnId(3, 1);
const CHN_ID kC = MakeChnId(1, 2);
const CHN_ID kGone = MakeChnId(50, 9);

// The result code is dropped here, so a refused read is not visible; a test that expects a refusal
// calls HisGetHistoryList() itself.
std::list<long long> History()
{
    std::list<long long> ids;
    Svc()->HisGetHistoryList(ids);
    return ids;
}

// Counts from construction to destruction, so it has to be declared before the call whose events
// are expected.
class DeviceEvents : public IObserver<CEventBean>
{
public:
    DeviceEvents() { Svc()->AttachServiceEvent(this, SvcEvent::Devices::kGroup); }
    ~DeviceEvents() override { Svc()->DetachServiceEvent(this, SvcEvent::Devices::kGroup); }
    void Update(CEventBean& event) override
    {
        if (event.nType == SvcEvent::Devices::kChanged)
            ++changed;
    }
    // Flushes first, since an event still on its way would be missed. The count is never reset:
    // expected values grow through a test.
    int Settled()
    {
        SimControl::FlushEvents(kServiceWaitMs);
        return changed.loadAcquire();
    }
    // Atomic, so that Update() may run on another thread than the test that reads the count.
    QAtomicInt changed;
};

int RefreshState(DEV_ID device)
{
    CDeviceBean bean;
    Svc()->DevGetElement(device, bean);
    return bean.nRefreshState;
}

}  // namespace

class TstLiveSimOps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row too, so the history set by one row
    // does not reach the next.
    void init();
    void cleanup();

    void historyStartsWithDemoAndResets();
    void historyAdd_data();
    void historyAdd();
    void historyDeleteAndSession();
    void refreshRunsThenEnds();
    void refreshRefusals();
    void recordFileNames_data();
    void recordFileNames();

private:
    TestSite* m_site = nullptr;
};

void TstLiveSimOps::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstLiveSimOps::cleanup()
{
    delete m_site;
}

// The list read first serves as the reference at the end, so the restored history must match in
// order as well as in size.
void TstLiveSimOps::historyStartsWithDemoAndResets()
{
    // Six channels, one of which no longer exists.
    const std::list<long long> demo = History();
    QCOMPARE(int(demo.size()), 6);
    int unknown = 0;
    for (long long id : demo) {
        CChannelBean channel;
        if (Svc()->GetChnInfo(id, channel) != 0)
            ++unknown;
    }
    QCOMPARE(unknown, 1);
    QCOMPARE(Svc()->HisDelHistoryAllItems(), 0);
    QVERIFY(History().empty());
    // Cleared means empty, also for a later session of the same user.
    QCOMPARE(m_site->Login(), 0);
    QVERIFY(History().empty());
    // A fresh site brings the demo history back.
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(History(), demo);
}

void TstLiveSimOps::historyAdd_data()
{
    // "before" is put in place by SetHistory(), "added" goes into one call, and "after" is the
    // whole history read back.
    QTest::addColumn<QList<qlonglong>>("before");
    QTest::addColumn<QList<qlonglong>>("added");
    QTest::addColumn<QList<qlonglong>>("after");
    QTest::newRow("into empty") << QList<qlonglong>() << QList<qlonglong>{kA} << QList<qlonglong>{kA};
    QTest::newRow("newest first") << QList<qlonglong>{kA} << QList<qlonglong>{kB} << QList<qlonglong>{kB, kA};
    // kC is already last of three; adding it again moves it to the front and the length stays
    // three.
    QTest::newRow("again moves to front") << QList<qlonglong>{kA, kB, kC} << QList<qlonglong>{kC}
                                          << QList<qlonglong>{kC, kA, kB};
    // The added block lands in front of kC in its own order, and the repeated kA is kept once, at
    // its first place.
    QTest::newRow("a list keeps its order") << QList<qlonglong>{kC} << QList<qlonglong>{kA, kB, kA}
                                            << QList<qlonglong>{kA, kB, kC};
    QTest::newRow("nothing") << QList<qlonglong>{kA} << QList<qlonglong>() << QList<qlonglong>{kA};
}

void TstLiveSimOps::historyAdd()
{
    QFETCH(QList<qlonglong>, before);
    QFETCH(QList<qlonglong>, added);
    QFETCH(QList<qlonglong>, after);
    QVERIFY(SimControl::SetHistory(std::list<long long>(before.begin(), before.end())));
    std::list<long long> ids(added.begin(), added.end());
    QCOMPARE(Svc()->HisAddHistoryItems(ids), 0);
    QCOMPARE(History(), std::list<long long>(after.begin(), after.end()));
}

void TstLiveSimOps::historyDeleteAndSession()
{
    // kGone is stored twice and one delete removes both. kC is in the set but not in the history,
    // which does not make the call fail.
    QVERIFY(SimControl::SetHistory({kA, kGone, kB, kGone}));
    std::set<long long> gone{kGone, kC};
    QCOMPARE(Svc()->HisDelHistoryItem(gone), 0);
    QCOMPARE(History(), std::list<long long>({kA, kB}));

    // Each user has a history of their own; nobody logged in has none.
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    QCOMPARE(int(History().size()), 6);
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(History(), std::list<long long>({kA, kB}));
    QCOMPARE(Svc()->SessionLogout(), 0);
    std::list<long long> ids{kC};
    QVERIFY(Svc()->HisAddHistoryItems(ids) != 0);
    QVERIFY(Svc()->HisDelHistoryItem(gone) != 0);
    std::list<long long> read;
    QVERIFY(Svc()->HisGetHistoryList(read) != 0);
}

void TstLiveSimOps::refreshRunsThenEnds()
{
    DeviceEvents events;
    // A long delay holds device 1 in state 1 while the checks run.
    SimControl::SetRefreshDelay(600000);
    QCOMPARE(Svc()->DevRefreshElements(1), 0);
    QCOMPARE(RefreshState(1), 1);
    QCOMPARE(RefreshState(2), 0);
    QCOMPARE(events.Settled(), 1);
    QCOMPARE(RefreshState(1), 1);  // still running

    // A refresh due at once ends by itself with its own event.
    SimControl::SetRefreshDelay(0);
    // Device 2 raises one event at its start and one at its end: 1 from device 1 plus 2 gives the
    // 3 below. The shorter delay does not end the refresh already running on device 1.
    QCOMPARE(Svc()->DevRefreshElements(2), 0);
    QTRY_COMPARE_WITH_TIMEOUT(RefreshState(2), 0, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(events.Settled(), 3, kServiceWaitMs);
    QCOMPARE(RefreshState(1), 1);

    // A fresh site forgets the running refresh: nothing ends it later.
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(RefreshState(1), 0);
}

void TstLiveSimOps::refreshRefusals()
{
    DeviceEvents events;
    // An unknown device answers 8. Neither this call nor the one after logout may raise an event
    // or start a refresh.
    QCOMPARE(Svc()->DevRefreshElements(99), 8);
    QCOMPARE(Svc()->SessionLogout(), 0);
    QVERIFY(Svc()->DevRefreshElements(1) != 0);
    QCOMPARE(events.Settled(), 0);
    QCOMPARE(RefreshState(1), 0);
}

void TstLiveSimOps::recordFileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("real");  // GetRecordFileRealName(folder, name, 0)
    QTest::newRow("plain") << "/home/op/rec/NVR-A_1.mp4" << "/home/op/rec" << "NVR-A_1.mp4"
                           << "/home/op/rec/NVR-A_1.mp4";
    QTest::newRow("dollar and UTF-8") << QString::fromUtf8("/r/Caf\xc3\xa9$1 $x.mp4") << "/r"
                                      << QString::fromUtf8("Caf\xc3\xa9$1 $x.mp4")
                                      << QString::fromUtf8("/r/Caf\xc3\xa9$1 $x.mp4");
    // The split is at the last backslash, but joining uses a slash, giving "C:\rec/a.mp4".
    // Splitting that mixed path must still find "a.mp4".
    QTest::newRow("backslashes") << "C:\\rec\\a.mp4" << "C:\\rec" << "a.mp4" << "C:\\rec/a.mp4";
    // With an empty folder no slash is put in front of the name.
    QTest::newRow("no folder") << "a.mp4" << "" << "a.mp4" << "a.mp4";
}

void TstLiveSimOps::recordFileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, real);
    const std::string p = path.toStdString();
    QCOMPARE(QString::fromStdString(CCommonUtil::GetFilePath(p)), folder);
    QCOMPARE(QString::fromStdString(CCommonUtil::GetFileName(p)), name);
    const std::string built = CCommonUtil::GetRecordFileRealName(folder.toStdString(), name.toStdString(), 0);
    QCOMPARE(QString::fromStdString(built), real);
    QCOMPARE(QString::fromStdString(CCommonUtil::GetFileName(built)), name);
}

HALVERN_TEST_MAIN(TstLiveSimOps)
#include "tst_live_sim_ops.moc"
} // namespace tst_live_sim_ops
