// The stand-in's alarm-to-wall tasks: the demo tasks, whole scenes stored and read back
// across a restart, new ids (above 2^31 with big ids), unknown tasks and walls, per-item
// delete results, one 12/72 event per change and none for a refused one, and a reset.
#include <QMutex>
#include <QtTest>

#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_task_store {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

const int kTasksChanged = 72;
// Differs from 72, so raising it does not disturb the default Count. The refusals test uses it to
// know that earlier events have been delivered.
const int kMarker = 71;

// The event types of group 12, in delivery order.
class TaskEvents : public IObserver<CEventBean>
{
public:
    TaskEvents() { Svc()->AttachServiceEvent(this, SvcEvent::AlarmPlans::kGroup); }
    ~TaskEvents() override { Svc()->DetachServiceEvent(this, SvcEvent::AlarmPlans::kGroup); }
    void Update(CEventBean& event) override
    {
        // Events may be delivered on a thread of the service while the test reads the count, so
        // both sides take the lock.
        QMutexLocker lock(&m_mutex);
        m_types << event.nType;
    }
    int Count(int type = kTasksChanged)
    {
        QMutexLocker lock(&m_mutex);
        return m_types.count(type);
    }

private:
    QMutex m_mutex;
    QList<int> m_types;
};

// "id:wall:name" of every task.
QStringList Tasks()
{
    std::list<CVideoWallSceneInfo> tasks;
    // A failed call gives a text that no expected list contains, so it cannot pass for a site
    // without tasks.
    if (Svc()->AlarmGetAllTasks(tasks) != 0)
        return {QStringLiteral("failed")};
    QStringList out;
    for (const CVideoWallSceneInfo& t : tasks)
        out << QStringLiteral("%1:%2:%3").arg(t.lSceneId).arg(t.lWallId).arg(QString::fromStdString(t.strName));
    return out;
}

const QStringList kDemoTasks = {"1:2:Gate to PZ", "2:2:Yard to PZ", "3:1:Lobby to DC"};

// A task on the PZ wall: window 7 numbered 2 with a channel on its second sub-window.
CVideoWallScene NewTask(const std::string& name)
{
    CVideoWallScene task;
    task.lWallId = 2;
    task.strName = name;
    // Ends in a non-ASCII character as UTF-8 bytes, so that the restart test also covers the
    // encoding of stored text.
    task.strRemarks = "remark \xe4\xb8\xad";
    CVideoWallSceneWndBean wnd;
    wnd.nWndId = -1;
    wnd.nWndNo = 2;
    wnd.nLayout = 3;
    wnd.nLocked = 1;
    wnd.nLeft = 10080;
    wnd.nRight = 20160;
    wnd.nBottom = 10080;
    wnd.lBindChn = 23;
    // Sub-windows 0 to 3 are all stored, but only number 1 gets a channel. The comparison after
    // the restart thus covers empty and filled ones alike.
    for (int i = 0; i < 4; ++i) {
        CVideoWallSceneSubWndInfo sub;
        sub.nSubId = i;
        wnd.mapSub[i] = sub;
    }
    wnd.mapSub[1].lChnId = MakeChnId(3, 1);
    wnd.mapSub[1].nStream = 2;
    wnd.mapSub[1].nState = 2;
    task.lstWnd.push_back(wnd);
    return task;
}

} // namespace

class TstAlarmTaskStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoTasks();
    void wholeSceneSurvivesRestart();
    void refusals_data();
    void refusals();
    void deleteReportsEachItem();
    void bigIdsAndReset();

private:
    TestSite* m_site = nullptr;
};

// A new site for every test and data row, which is why the first task added gets id 4, right after
// the three demo tasks.
void TstAlarmTaskStore::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstAlarmTaskStore::cleanup()
{
    delete m_site;
}

void TstAlarmTaskStore::demoTasks()
{
    QCOMPARE(Tasks(), kDemoTasks);
    CVideoWallScene task;
    QCOMPARE(Svc()->AlarmGetTask(1, task), 0);
    QCOMPARE(task.lWallId, 2LL);
    QCOMPARE(task.lstWnd.size(), size_t(2));
    const CVideoWallSceneWndBean& yard = task.lstWnd.back();
    QCOMPARE(yard.nLayout, 3);
    QCOMPARE(yard.mapSub.at(1).lChnId, MakeChnId(3, 1));
    QCOMPARE(yard.mapSub.at(1).nStream, 1);
}

void TstAlarmTaskStore::wholeSceneSurvivesRestart()
{
    // Attached before the first change, so that the event of the add is counted too.
    TaskEvents events;
    CVideoWallScene task = NewTask("Night");
    QCOMPARE(Svc()->AlarmAddTask(task), 0);
    QCOMPARE(task.lSceneId, 4LL);
    // Waiting here before the modify ties the first event to the add; the second can then only
    // belong to the modify.
    QTRY_COMPARE_WITH_TIMEOUT(events.Count(), 1, kServiceWaitMs);

    task.strName = "Night shift";
    // Sub-window 3 was empty when the task was added, so the modify has to store a changed
    // sub-window as well as the new name.
    task.lstWnd.front().mapSub[3].lChnId = MakeChnId(1, 2);
    QCOMPARE(Svc()->AlarmModifyTask(task), 0);
    QTRY_COMPARE_WITH_TIMEOUT(events.Count(), 2, kServiceWaitMs);

    // What is read from here on has to come from what the service stored, not from what it held in
    // memory.
    QCOMPARE(RestartService(), 0);
    CVideoWallScene read;
    QCOMPARE(Svc()->AlarmGetTask(4, read), 0);
    QCOMPARE(read.strName, std::string("Night shift"));
    QCOMPARE(read.strRemarks, task.strRemarks);
    QCOMPARE(read.lWallId, 2LL);
    QCOMPARE(read.lstWnd.size(), size_t(1));
    // Compares the whole window, including the channel that was added by the modify.
    QVERIFY(read.lstWnd.front() == task.lstWnd.front());
    QCOMPARE(Tasks().last(), QStringLiteral("4:2:Night shift"));
}

void TstAlarmTaskStore::refusals_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<qlonglong>("task");
    QTest::addColumn<qlonglong>("wall");

    QTest::newRow("read unknown task") << "get" << 9LL << 2LL;
    // 4294967297 has 1 in its lower 32 bits. A store that looked ids up as int would return the
    // demo task 1 instead of refusing; the wall row below does the same with wall 2.
    QTest::newRow("read task 1 + 2^32") << "get" << (1LL << 32) + 1 << 2LL;
    QTest::newRow("add on unknown wall") << "add" << -1LL << 9LL;
    QTest::newRow("add on wall 2 + 2^32") << "add" << -1LL << (1LL << 32) + 2;
    QTest::newRow("modify unknown task") << "modify" << 9LL << 2LL;
    QTest::newRow("modify onto unknown wall") << "modify" << 1LL << 9LL;
}

void TstAlarmTaskStore::refusals()
{
    QFETCH(QString, operation);
    QFETCH(qlonglong, task);
    QFETCH(qlonglong, wall);

    TaskEvents events;
    CVideoWallScene scene = NewTask("Refused");
    scene.lSceneId = task;
    scene.lWallId = wall;
    // Starts at a value other than the expected 8, so the check cannot pass without an answer from
    // the service.
    int result = -1;
    if (operation == QLatin1String("get"))
        result = Svc()->AlarmGetTask(task, scene);
    else if (operation == QLatin1String("add"))
        result = Svc()->AlarmAddTask(scene);
    else
        result = Svc()->AlarmModifyTask(scene);
    QCOMPARE(result, 8);
    // A refused change must leave nothing behind, neither a new task nor a renamed one.
    QCOMPARE(Tasks(), kDemoTasks);
    // Events arrive in order: a change event would come before this marker.
    SimControl::RaiseEvent(SvcEvent::AlarmPlans::kGroup, kMarker);
    QTRY_COMPARE_WITH_TIMEOUT(events.Count(kMarker), 1, kServiceWaitMs);
    // Zero means something only after the marker has arrived; checked earlier, a change event
    // could still be on its way.
    QCOMPARE(events.Count(), 0);
}

void TstAlarmTaskStore::deleteReportsEachItem()
{
    TaskEvents events;
    // The results start at -1, so each 0 or 8 below must have been written by the service.
    std::list<CBatchTaskResult> items{CBatchTaskResult(3, -1), CBatchTaskResult(9, -1), CBatchTaskResult(1, -1)};
    // The call as a whole succeeds although task 9 does not exist. A caller has to look at the
    // item results to find the failure.
    QCOMPARE(Svc()->AlarmDelTask(items), 0);
    QList<int> results;
    for (const CBatchTaskResult& item : items)
        results << item.nResult;
    QCOMPARE(results, (QList<int>{0, 8, 0}));
    QCOMPARE(Tasks(), QStringList{"2:2:Yard to PZ"});
    // Two tasks were deleted, but the batch raises one event and not one per task.
    QTRY_COMPARE_WITH_TIMEOUT(events.Count(), 1, kServiceWaitMs);
}

void TstAlarmTaskStore::bigIdsAndReset()
{
    SimControl::SetBigIds(true);
    CVideoWallScene first = NewTask("Big one");
    CVideoWallScene second = NewTask("Big two");
    QCOMPARE(Svc()->AlarmAddTask(first), 0);
    QCOMPARE(Svc()->AlarmAddTask(second), 0);
    QCOMPARE(first.lSceneId, 1LL << 31);
    // The ids go on counting from 2^31, so the second task gets 2147483649.
    QCOMPARE(second.lSceneId, (1LL << 31) + 1);
    CVideoWallScene read;
    QCOMPARE(Svc()->AlarmGetTask(second.lSceneId, read), 0);
    QCOMPARE(read.strName, std::string("Big two"));

    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Tasks(), kDemoTasks);
    CVideoWallScene after = NewTask("Small again");
    QCOMPARE(Svc()->AlarmAddTask(after), 0);
    // The reset also ends the big ids: the next id is 4 again, as on a new site, and not 2^31 + 2.
    QCOMPARE(after.lSceneId, 4LL);
}

HALVERN_TEST_GUILESS_MAIN(TstAlarmTaskStore)
#include "tst_alarm_task_store.moc"
} // namespace tst_alarm_task_store
