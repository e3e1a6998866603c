// The stand-in's vehicle monitoring tasks through CServiceManager: the demo's tasks,
// add, modify and delete with their events, right 26, item failures and restarts.
#include <QImage>
#include <QtTest>

#include "test_main.h"
#include "test_site.h"
#include "vehicle_task_sink.h"

namespace tst_vehicle_sim_tasks {

namespace {

// Drives the monitoring task calls of the service against a simulated site whose demo holds tasks
// 1 and 2. Changes go through the add, modify and delete calls, are read back with Tasks(), and
// are matched against the change events a VehicleTaskSink counts. Attaching a sink while logged in
// raises an event itself, so tests of later changes flush and reset the counter first. Each
// reading of a counter follows FlushEvents(), so that an event still on its way is not missed.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

std::list<CVehicleTaskInfo> Tasks()
{
    // The result code is dropped here, so callers check the size or content of the list instead.
    std::list<CVehicleTaskInfo> tasks;
    Svc()->VehicleGetTaskList(tasks);
    return tasks;
}

CVehicleTaskInfo NewTask(const char* name, const char* plate)
{
    CVehicleTaskInfo task;
    // The id -1 marks a task not stored yet. A successful add writes the new id into the record,
    // and a refused one leaves the -1. The span below is one day: 1700086400 - 1700000000 = 86400
    // seconds.
    task.nId = -1;
    task.nEnable = 1;
    task.strName = name;
    task.strPlate = plate;
    task.nStart = 1700000000;
    task.nEnd = 1700086400;
    task.nCause = 2;
    task.strRemarks = "seen twice";
    return task;
}

void Restart()
{
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(RestartService(), 0);
}

} // namespace

class TstVehicleSimTasks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void demoTasks();
    void changesRaiseOneEventAndSurviveRestart();
    void loginAndAttachRaise86();
    void everyOperationNeedsRight26();
    void failedItemsStay();

private:
    TestSite* m_site = nullptr;
};

void TstVehicleSimTasks::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Logging in raises a change event. It is flushed here, before a test attaches its own sink.
    QVERIFY(SimControl::FlushEvents());
}

void TstVehicleSimTasks::cleanup()
{
    delete m_site;
}

void TstVehicleSimTasks::demoTasks()
{
    const std::list<CVehicleTaskInfo> tasks = Tasks();
    QCOMPARE(int(tasks.size()), 2);
    const CVehicleTaskInfo& first = tasks.front();
    const CVehicleTaskInfo& second = tasks.back();
    QCOMPARE(first.nEnable, 1);
    QCOMPARE(second.nEnable, 0);
    QImage photo;
    QVERIFY(photo.loadFromData(first.baPhoto));
    QVERIFY(second.baPhoto.isEmpty());
    // Each plate is one province of the library's list and a part the dialog can type.
    std::list<std::string> provinces;
    // The province check is made only if the library can give its list; the other checks of a
    // plate hold without it.
    const bool haveProvinces = Svc()->VehicleGetPlateProvince(provinces) == 0;
    for (const CVehicleTaskInfo& task : tasks) {
        const QString plate = QString::fromStdString(task.strPlate);
        // mid(1) drops the province character. The rest must be a capital followed by up to six
        // capitals or digits, so seven characters at most.
        QVERIFY(QRegularExpression("^[A-Z][0-9A-Z]{0,6}$").match(plate.mid(1)).hasMatch());
        if (haveProvinces)
            QVERIFY(std::find(provinces.begin(), provinces.end(), plate.left(1).toStdString()) != provinces.end());
        QVERIFY(task.nStart < task.nEnd);
        QVERIFY(task.nCause >= 0 && task.nCause <= 4);
    }
    CVehicleTaskInfo one;
    QCOMPARE(Svc()->VehicleGetTaskInfo(first.nId, one), 0);
    QCOMPARE(one.strPlate, first.strPlate);
    QCOMPARE(one.baPhoto, first.baPhoto);
    // An unknown id leaves the record as it was.
    CVehicleTaskInfo untouched;
    untouched.strName = "keep";
    QCOMPARE(Svc()->VehicleGetTaskInfo(999, untouched), 8);
    QCOMPARE(untouched.strName, std::string("keep"));
}

void TstVehicleSimTasks::changesRaiseOneEventAndSurviveRestart()
{
    VehicleTaskSink sink;
    QVERIFY(SimControl::FlushEvents());
    // Drops the event raised by the sink's own attach. The counts 1, 2 and 3 below are then the
    // add, the modify and the batch delete.
    sink.changed = 0;

    CVehicleTaskInfo added = NewTask("Blue van", "沪C1234");
    // 2097152 bytes is exactly 2 * 1024 * 1024, the largest photo accepted. The refused task
    // further down has one byte more.
    added.baPhoto = QByteArray(2097152, 'x');
    QCOMPARE(Svc()->VehicleAddTaskInfo(added), 0);
    QVERIFY(added.nId > 2);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(sink.changed.load(), 1);

    added.nEnable = 0;
    added.strRemarks = "parked";
    QCOMPARE(Svc()->VehicleModifyTaskInfo(added), 0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(sink.changed.load(), 2);

    // Refusals store nothing and raise nothing.
    CVehicleTaskInfo big = NewTask("Too big", "沪C1");
    big.baPhoto = QByteArray(2097153, 'x');
    QCOMPARE(Svc()->VehicleAddTaskInfo(big), 2);
    CVehicleTaskInfo unnamed = NewTask("", "沪C1");
    QCOMPARE(Svc()->VehicleAddTaskInfo(unnamed), 2);
    CVehicleTaskInfo ghost = NewTask("Ghost", "沪C1");
    ghost.nId = 999;
    QCOMPARE(Svc()->VehicleModifyTaskInfo(ghost), 8);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(sink.changed.load(), 2);
    // Two demo tasks and the one added: none of the three refused calls left a record.
    QCOMPARE(int(Tasks().size()), 3);

    // Each item starts with the result -1, so 0 and 8 below were written by the call. The call
    // itself returns 0 although one item fails, so a caller has to look at the results item by
    // item.
    std::list<CBatchTaskResult> items{CBatchTaskResult(1, -1), CBatchTaskResult(777, -1)};
    QCOMPARE(Svc()->VehicleDeleteTaskInfoList(items), 0);
    QCOMPARE(items.front().nResult, 0);
    QCOMPARE(items.back().nResult, 8);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(sink.changed.load(), 3);
    QCOMPARE(sink.others.load(), 0);

    Restart();
    QCOMPARE(m_site->Login(), 0);
    const std::list<CVehicleTaskInfo> kept = Tasks();
    QCOMPARE(int(kept.size()), 2);
    // Task 1 was deleted before the restart, so task 2 now leads and the added task is last.
    QCOMPARE(kept.front().nId, 2);
    const CVehicleTaskInfo& stored = kept.back();
    QCOMPARE(stored.nId, added.nId);
    QCOMPARE(stored.strName, std::string("Blue van"));
    QCOMPARE(stored.strPlate, std::string("沪C1234"));
    QCOMPARE(stored.nEnable, 0);
    QCOMPARE(stored.strRemarks, std::string("parked"));
    QCOMPARE(stored.nStart, 1700000000);
    QCOMPARE(stored.nEnd, 1700086400);
    QCOMPARE(stored.nCause, 2);
    QCOMPARE(stored.baPhoto.size(), 2097152);
    // A new id is never one that was given before the restart.
    CVehicleTaskInfo next = NewTask("Next", "沪C9");
    QCOMPARE(Svc()->VehicleAddTaskInfo(next), 0);
    // The id follows directly on the first added one, so the two refused adds used up no id.
    QCOMPARE(next.nId, added.nId + 1);
}

void TstVehicleSimTasks::loginAndAttachRaise86()
{
    VehicleTaskSink first;
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(first.changed.load(), 1);  // its own attach, logged in

    // Another observer's attach tells the group again; a logged-out attach does not.
    {
        VehicleTaskSink second;
        QVERIFY(SimControl::FlushEvents());
        // The second attach reaches both observers: the first goes from 1 to 2 and the new one
        // starts at 1. The inner scope then removes the second, so it takes no part in the steps
        // below.
        QCOMPARE(first.changed.load(), 2);
        QCOMPARE(second.changed.load(), 1);
    }
    Svc()->SessionLogout();
    VehicleTaskSink loggedOut;
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(loggedOut.changed.load(), 0);
    QCOMPARE(first.changed.load(), 2);

    // Every login, whoever logs in.
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(loggedOut.changed.load(), 1);
    QCOMPARE(first.changed.load(), 3);
    Svc()->SessionLogout();
    QVERIFY(m_site->Login("admin", "wrong") != 0);
    QVERIFY(SimControl::FlushEvents());
    // The count stays at 3, so neither the logout nor the login with a wrong password raised an
    // event.
    QCOMPARE(first.changed.load(), 3);
}

void TstVehicleSimTasks::everyOperationNeedsRight26()
{
    SimControl::Grant(26, false);
    // The list starts with one entry to show that a refused read empties it.
    std::list<CVehicleTaskInfo> tasks{CVehicleTaskInfo()};
    QCOMPARE(Svc()->VehicleGetTaskList(tasks), 2026);
    QVERIFY(tasks.empty());
    CVehicleTaskInfo task;
    QCOMPARE(Svc()->VehicleGetTaskInfo(1, task), 2026);
    QCOMPARE(task.nId, -1);
    CVehicleTaskInfo added = NewTask("No right", "沪C1");
    QCOMPARE(Svc()->VehicleAddTaskInfo(added), 2026);
    QCOMPARE(added.nId, -1);
    CVehicleTaskInfo modified = NewTask("No right", "沪C1");
    modified.nId = 1;
    QCOMPARE(Svc()->VehicleModifyTaskInfo(modified), 2026);
    std::list<CBatchTaskResult> items{CBatchTaskResult(1, 0)};
    QCOMPARE(Svc()->VehicleDeleteTaskInfoList(items), 2026);

    // Nothing changed: with the right back, the demo's tasks are as they were.
    SimControl::Grant(26, true);
    const std::list<CVehicleTaskInfo> kept = Tasks();
    QCOMPARE(int(kept.size()), 2);
    QCOMPARE(kept.front().strName, std::string("Stolen saloon"));
    // Logged out, no right at all.
    Svc()->SessionLogout();
    // A missing session gives 2023 and not the 2026 of a missing right, although right 26 is
    // granted again.
    QCOMPARE(Svc()->VehicleGetTaskList(tasks), 2023);
}

void TstVehicleSimTasks::failedItemsStay()
{
    CVehicleTaskInfo third = NewTask("Third", "沪C3");
    QCOMPARE(Svc()->VehicleAddTaskInfo(third), 0);
    // The set names task ids, not places in the batch: task 2 fails as the second of three items
    // and again below as the only one.
    SimControl::FailItems("VehicleDeleteTaskInfoList", {2}, 1);
    VehicleTaskSink sink;
    QVERIFY(SimControl::FlushEvents());
    sink.changed = 0;
    std::list<CBatchTaskResult> items{CBatchTaskResult(1, -1), CBatchTaskResult(2, -1), CBatchTaskResult(third.nId, -1)};
    QCOMPARE(Svc()->VehicleDeleteTaskInfoList(items), 0);
    QCOMPARE(items.front().nResult, 0);
    QCOMPARE(std::next(items.begin())->nResult, 1);
    QCOMPARE(items.back().nResult, 0);
    const std::list<CVehicleTaskInfo> kept = Tasks();
    QCOMPARE(int(kept.size()), 1);
    QCOMPARE(kept.front().nId, 2);
    QVERIFY(SimControl::FlushEvents());
    // Two tasks were deleted and one failed, yet there is a single event: it is raised per batch
    // and not per task.
    QCOMPARE(sink.changed.load(), 1);
    // A batch in which every item fails changes nothing and raises nothing.
    std::list<CBatchTaskResult> failing{CBatchTaskResult(2, -1)};
    QCOMPARE(Svc()->VehicleDeleteTaskInfoList(failing), 0);
    QCOMPARE(failing.front().nResult, 1);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(sink.changed.load(), 1);
    SimControl::ClearForced();
    // The same list is passed again, so its old result 1 has to be overwritten with 0.
    QCOMPARE(Svc()->VehicleDeleteTaskInfoList(failing), 0);
    QCOMPARE(failing.front().nResult, 0);
    QVERIFY(Tasks().empty());
}

HALVERN_TEST_GUILESS_MAIN(TstVehicleSimTasks)
#include "tst_vehicle_sim_tasks.moc"
} // namespace tst_vehicle_sim_tasks
