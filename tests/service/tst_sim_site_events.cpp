// Events of one site for every program on its data folder: a change made in one program
// reaches the other's observers, once, as this one's heard it; a session hears nothing
// of a device it may not see; a program stopped past the journal's bound reads its lists
// again. The second program is this one started again as a listener.
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>
#include <mutex>
#include <sys/types.h>

#include "second_program.h"
#include "site_events_programs.h"
#include "svc_access.h"
#include "svc_events.h"
#include "svc_face.h"
#include "svc_manager.h"
#include "svc_vehicle.h"
#include "svc_wall.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_site_events {

namespace {

using namespace site_events_programs;

// Renamed after each change: its events end the change's events in the listener.
const long long kMarkerDevice = 16;
const QString kMarkerLine = Line(Devices::kGroup, Devices::kDeviceList, kMarkerDevice, kOpModified);

bool Stopped(qint64 pid) { return SecondProgram::Stopped(pid); }

// The listener's command: "rename" renames device 17 itself.
const SecondProgram::Commands kListenerCommands = {{"rename", 0, [](const SecondProgram::Words&) {
    SimControl::RenameDevice(17, QStringLiteral("Renamed elsewhere"));
    return QByteArray();
}}};

// A change of the site, made through this program's library; 0 when made.
using Change = std::function<int()>;

int AddDevice()
{
    CDeviceBean dev;
    dev.strName = "Cam-Crossing";
    dev.strAddress = "192.168.9.9";
    dev.nPort = 8000;
    return Svc()->DevAddElement(dev, -1);
}

int RenameDevice()
{
    CDeviceBean dev;
    Svc()->DevGetElement(5, dev);
    dev.strName = "IPC-Hall-2";
    return Svc()->DevModifyElement(dev);
}

int AddView()
{
    CViewBean view;
    view.strName = "Crossing view";
    return Svc()->ViewAddElement(view);
}

int EditFaceMember()
{
    int total = 0;
    std::list<CFaceInfo> members;
    CFaceMemberQueryCond cond;
    if (Svc()->FaceQueryLib(1, cond, total, members) != 0 || members.empty())
        return -1;
    CFaceInfo member = members.front();
    member.baPic.clear();
    member.strName = "Crossing member";
    return Svc()->FaceEditInfo(1, member);
}

int AddCloudDevice()
{
    CDeviceBean dev;
    dev.nType = 36867;
    dev.strName = "Cloud-Crossing";
    dev.strRegisterCode = "REG-CROSSING";
    return Svc()->DevAddElement(dev, -1);
}

int OpenDoor(long long door)
{
    std::list<CBatchTaskResult> doors(1);
    doors.front().lId = door;
    const int result = Svc()->DoorSetCommand(DOOR_ACTION_OPEN, doors);
    return result != 0 ? result : doors.front().nResult;
}

int BypassZone()
{
    std::list<CBatchTaskResult> zones(1);
    zones.front().lId = MakeChnId(13, 1);
    const int result = Svc()->AlarmPointSetCommand(ALARM_POINT_BYPASS, zones);
    return result != 0 ? result : zones.front().nResult;
}

// An alarm of channel 1 of device 1 marks its spot 20; the mark is cleared.
int MarkAndClearSpot()
{
    const int raised = Svc()->AlarmTriggerEmergency(MakeChnId(1, 1));
    return raised != 0 ? raised : Svc()->EmapClearAlarm(20);
}

int RenameMarker(int n)
{
    return SimControl::RenameDevice(kMarkerDevice, QStringLiteral("Marker %1").arg(n)) ? 0 : -1;
}


// Journal rows as another program, or one of another version, may leave them.
const char* const kInsert = "INSERT INTO site_events (writer, time, grp, type, w1, w2, w3, subject, ids, payload, data)";
const char* const kInsertId
    = "INSERT INTO site_events (id, writer, time, grp, type, w1, w2, w3, subject, ids, payload, data)";
const char* const kNowMs = "CAST(strftime('%s', 'now') AS INTEGER) * 1000";
// A row of the other writer 777: its values after the writer and the time.
QString Row(const QString& values, const QString& time = QString::fromLatin1(kNowMs))
{
    return QStringLiteral("%1 VALUES (777, %2, %3)").arg(QLatin1String(kInsert), time, values);
}
// Values of an event: its group, its type, then the columns after them.
QString Values(long long group, long long type, const QString& rest)
{
    return QStringLiteral("%1, %2, %3").arg(group).arg(type).arg(rest);
}
QString Row(long long group, long long type, const QString& rest)
{
    return Row(Values(group, type, rest));
}
QString RowWithId(const QString& id, const QString& values)
{
    return QStringLiteral("%1 VALUES (%2, 777, %3, %4)").arg(QLatin1String(kInsertId), id, QLatin1String(kNowMs), values);
}
// A views entry as this build writes it.
const QString kViews = Values(Views::kGroup, Views::kChanged, QStringLiteral("0, 0, 0, 0, '', 0, ''"));
QStringList Rows(int n, const QString& time = QString::fromLatin1(kNowMs))
{
    QStringList rows;
    for (int i = 0; i < n; ++i)
        rows << Row(kViews, time);
    return rows;
}

const int kUnknownGroup = 4242;
const int kUnknownType = 9999;

// Another writer's k-th later change, as heard.
const long long kLaterBase = 4242;
QString LaterLine(int k)
{
    return Line(VehicleTasks::kGroup, VehicleTasks::kChanged, 0, kLaterBase + k);
}
bool IsLaterLine(const QString& line)
{
    return line == LaterLine(1) || line == LaterLine(2) || line == LaterLine(3);
}

// Another writer's change after all else: heard once the watch has read everything before
// it. A marker read in the turn that finds a gap goes with it, so a later one is written.
bool HearsLaterChange(Heard& own)
{
    for (int k = 1; k <= 3; ++k) {
        const int gaps = own.All().count(kGapLine);
        const QString line = LaterLine(k);
        if (!OtherWrites({QStringLiteral("%1 VALUES (778, %2, %3)")
                              .arg(QLatin1String(kInsert), QLatin1String(kNowMs),
                                  Values(VehicleTasks::kGroup, VehicleTasks::kChanged,
                                      QStringLiteral("0, %1, 0, 0, '', 0, ''").arg(kLaterBase + k)))}))
            return false;
        if (!QTest::qWaitFor(
                [&] {
                    const QStringList all = own.All();
                    return all.contains(line) || all.count(kGapLine) > gaps;
                },
                kServiceWaitMs))
            return false;
        if (own.All().contains(line))
            return true;
    }
    return false;
}
} // namespace

class TstSimSiteEvents : public QObject
{
    Q_OBJECT
private slots:
    void changeReachesTheOtherProgramOnce_data();
    void changeReachesTheOtherProgramOnce();
    void hiddenDeviceNeverTold();
    void stoppedFollowerGoesOnOrReadsItsListsAgain_data();
    void stoppedFollowerGoesOnOrReadsItsListsAgain();
    void hostileRowsNeitherCrashNorDeafenNorStop_data();
    void hostileRowsNeitherCrashNorDeafenNorStop();
    void rolledBackChangeNeverTold();
    void deviceStatusReachesItsChannels_data();
    void deviceStatusReachesItsChannels();
    void faceRecordsRightHearsItsLibrary();

private:
    void AddBoundRows();
};

void TstSimSiteEvents::changeReachesTheOtherProgramOnce_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("told");  // a line the change must give
    QTest::newRow("device add") << Change(AddDevice) << Line(Devices::kGroup, Devices::kChanged, 0, 0);
    QTest::newRow("device rename") << Change(RenameDevice) << Line(Devices::kGroup, Devices::kModified, 5, 0);
    QTest::newRow("device delete") << Change([] {
        std::list<long long> ids{3};
        return Svc()->DevDelElements(ids);
    }) << Line(Devices::kGroup, Devices::kDeviceList, 3, kOpDeleted);
    QTest::newRow("device offline") << Change([] { return SimControl::SetDeviceStatus(5, 2005) ? 0 : -1; })
                                    << Line(Devices::kGroup, Devices::kStatus, 5, 2005);
    QTest::newRow("camera group add") << Change([] {
        CGroupBean group;
        group.strName = "Crossing group";
        return Svc()->GroupAddElement(group);
    }) << Line(Devices::kGroup, Devices::kGroupsChanged, 0, 0);
    QTest::newRow("group member import") << Change([] {
        CCameraInfo camera;
        camera.strId = "6";
        std::list<CCameraInfo> cameras{camera};
        return Svc()->GroupImportCamera(2, cameras);
    }) << Line(Devices::kGroup, Devices::kGroupsChanged, 0, 0);
    QTest::newRow("camera group delete") << Change([] { return Svc()->GroupDelElement(3); })
                                         << Line(Devices::kGroup, Devices::kGroupsChanged, 0, 0);
    QTest::newRow("favourites folder") << Change([] {
        COrgBean org;
        org.strName = "Crossing folder";
        org.lParentId = 200;
        org.nKind = 3;
        return Svc()->AddOrgInfo(org);
    }) << Line(Devices::kGroup, Devices::kGroupsChanged, 0, 0);
    QTest::newRow("view") << Change(AddView) << Line(Views::kGroup, Views::kChanged, 0, 0);
    QTest::newRow("sequence") << Change([] {
        CPatrolBean patrol;
        patrol.strName = "Crossing sequence";
        CPatrolRes res;
        res.lChnId = MakeChnId(1, 1);
        patrol.vecRes = {res};
        return Svc()->PatrolAddElement(patrol);
    }) << Line(Sequences::kGroup, Sequences::kChanged, 0, 0);
    QTest::newRow("e-map zone") << Change([] {
        CEmapPointBean zone;
        zone.lParentId = 1;
        zone.strName = "Crossing zone";
        zone.nKind = 1;
        zone.lLinkId = 2;
        return Svc()->EmapAddElement(zone);
    }) << Line(Emap::kGroup, Emap::kChanged, 1, 0);
    QTest::newRow("video wall") << Change([] {
        CVideoWallInfo info;
        info.strName = "Crossing wall";
        info.lDecDevId = 24;
        return Svc()->VideoWallAddWall(info);
    }) << Line(Decoders::kGroup, Decoders::kChanged, 0, 0);
    QTest::newRow("wall scene") << Change([] {
        CVideoWallSceneInfo info;
        info.lWallId = 1;
        info.strName = "Crossing scene";
        return Svc()->VideoWallAddScene(1, info);
    }) << Line(Walls::kGroup, Walls::kScenes, 1, 0);
    QTest::newRow("alarm plan") << Change([] {
        CAlarmPlanBean plan;
        plan.strName = "Crossing plan";
        plan.lTemplateId = 2;
        return Svc()->AlarmAddPlan(plan);
    }) << Line(AlarmPlans::kGroup, AlarmPlans::kAdded, 0, 0);
    QTest::newRow("alarm-to-wall task") << Change([] {
        CVideoWallScene task;
        task.lWallId = 2;
        task.strName = "Crossing task";
        return Svc()->AlarmAddTask(task);
    }) << Line(AlarmPlans::kGroup, AlarmPlans::kTasksChanged, 0, 0);
    QTest::newRow("face library") << Change([] {
        CFaceLibInfo lib;
        lib.nType = FACE_LIB_WHITE;
        lib.strName = "Crossing library";
        return Svc()->FaceAddLib(lib);
    }) << Event(FaceLibs::kGroup, FaceLibs::kLibs);
    QTest::newRow("face attribute") << Change([] {
        CCustomProperty prop;
        prop.lId = 1;
        prop.nEnable = 1;
        prop.strName = "Crossing attribute";
        return Svc()->FaceEditProperty(prop);
    }) << Line(FaceLibs::kGroup, FaceLibs::kProperties, 0, 0);
    QTest::newRow("face member") << Change(EditFaceMember)
                                 << Line(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("[1]"), 1);
    QTest::newRow("vehicle task") << Change([] {
        CVehicleTaskInfo task;
        task.strName = "Crossing task";
        task.strPlate = "京A00001";
        return Svc()->VehicleAddTaskInfo(task);
    }) << Line(VehicleTasks::kGroup, VehicleTasks::kChanged, 0, 0);
    QTest::newRow("emergency alarm") << Change([] { return Svc()->AlarmTriggerEmergency(MakeChnId(1, 1)); })
                                     << QStringLiteral("alarm");
    QTest::newRow("cloud device add") << Change(AddCloudDevice) << Line(Devices::kGroup, Devices::kChanged, 0, 0);
    QTest::newRow("cloud device rename") << Change([] { return Svc()->MyCloudRenameDevice(7, "Cloud-Cam-2", 1); })
                                         << Line(Devices::kGroup, Devices::kModified, 7, 0);
    QTest::newRow("door open") << Change([] { return OpenDoor(MakeChnId(14, 2)); })
                               << Line(Devices::kGroup, Devices::kChanged, 0, 0);
    QTest::newRow("zone bypass") << Change(BypassZone) << Line(Devices::kGroup, Devices::kChanged, 0, 0);
    QTest::newRow("device refresh") << Change([] {
        SimControl::SetRefreshDelay(10 * kServiceWaitMs);  // ends with the site
        return Svc()->DevRefreshElements(1);
    }) << Line(Devices::kGroup, Devices::kChanged, 0, 0);
    QTest::newRow("e-map alarm mark and clear") << Change(MarkAndClearSpot) << Line(Emap::kGroup, Emap::kAlarm, 0, 0);
}

// Each change is told to the other program as this one's observers heard it, once; this
// program hears its own change once, though its watch reads the journal it wrote.
void TstSimSiteEvents::changeReachesTheOtherProgramOnce()
{
    QFETCH(Change, change);
    QFETCH(QString, told);
    TestSite site;
    QVERIFY(site.IsValid());
    Heard own;
    Listener other(site.Path(), QStringLiteral("admin"), QString::fromLatin1(kAdminPassword));
    QVERIFY(other.Ready());
    QVERIFY(SimControl::FlushEvents());
    own.Take();
    const int before = own.All().size();
    QCOMPARE(change(), 0);
    QVERIFY(SimControl::FlushEvents());
    const QStringList heard = own.Take();
    QVERIFY2(!heard.filter(told).isEmpty(), qPrintable(heard.join(QLatin1String("; "))));
    QCOMPARE(RenameMarker(1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(other.Count(kMarkerLine), 1, kServiceWaitMs);
    const QStringList lines = other.Lines();
    QCOMPARE(lines.mid(0, lines.indexOf(kMarkerLine)), heard);
    // Once the other program's rename has come, this one's watch has read its own entries.
    other.Say("rename");
    const QStringList renamed = {
        Line(Devices::kGroup, Devices::kDeviceList, 17, kOpModified), Line(Devices::kGroup, Devices::kChanged, 0, 0)};
    QTRY_COMPARE_WITH_TIMEOUT(own.All().mid(own.All().size() - 2), renamed, kServiceWaitMs);
    const QStringList all = own.All().mid(before);
    QCOMPARE(all, heard + QStringList({kMarkerLine, Line(Devices::kGroup, Devices::kChanged, 0, 0)}) + renamed);
}

// A session that may see no channel of a device hears none of its events, nor an alarm
// of a channel it may not see or its e-map marks, nor a door or zone without its right;
// those of a device it sees come.
void TstSimSiteEvents::hiddenDeviceNeverTold()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.LoginAsOperator("op-one", {{0, {MakeChnId(1, 1)}}, {2, {MakeChnId(1, 1)}}}), 0);
    QCOMPARE(site.Login(), 0);
    Listener other(site.Path(), QStringLiteral("op-one"), QString::fromLatin1(kDemoPassword));
    QVERIFY(other.Ready());
    QCOMPARE(RenameDevice(), 0);
    QVERIFY(SimControl::SetDeviceStatus(5, 2005));
    QCOMPARE(Svc()->AlarmTriggerEmergency(MakeChnId(1, 2)), 0);
    QCOMPARE(Svc()->EmapClearAlarm(21), 0);
    QCOMPARE(OpenDoor(MakeChnId(14, 2)), 0);
    QCOMPARE(BypassZone(), 0);
    QCOMPARE(AddCloudDevice(), 0);
    QVERIFY(SimControl::RenameDevice(1, QStringLiteral("NVR-A-2")));
    QTRY_COMPARE_WITH_TIMEOUT(other.Lines(),
        QStringList({Line(Devices::kGroup, Devices::kDeviceList, 1, kOpModified),
            Line(Devices::kGroup, Devices::kChanged, 0, 0)}),
        kServiceWaitMs);
}

void TstSimSiteEvents::stoppedFollowerGoesOnOrReadsItsListsAgain_data()
{
    QTest::addColumn<int>("writerKeeps");     // entries this program's writes keep (0: the default)
    QTest::addColumn<int>("readerKeeps");     // entries the stopped listener reads at most (0: the default)
    QTest::addColumn<int>("views");           // views this program adds meanwhile
    QTest::addColumn<QStringList>("others");  // another writer's statements meanwhile
    QTest::addColumn<QStringList>("told");
    const QString view = Line(Views::kGroup, Views::kChanged, 0, 0);
    QTest::newRow("pruned past the entry seen") << 5 << 0 << 10 << QStringList() << kListLines;
    QTest::newRow("one more than it keeps") << 0 << 5 << 6 << QStringList() << kListLines;
    QTest::newRow("as many as it keeps") << 0 << 5 << 5 << QStringList() << QStringList{view, view, view, view, view};
    // The rows read end below the last id handed out.
    QTest::newRow("the top entry gone")
        << 0 << 0 << 0
        << QStringList{"BEGIN", Row(kViews), Row(kViews), Row(kViews),
               "DELETE FROM site_events WHERE id = (SELECT MAX(id) FROM site_events)", "COMMIT"}
        << kListLines;
}

// A program stopped while changes were made tells each when it goes on, or, when what it
// missed cannot be read (pruned, more than it keeps, entries gone), one list-changed event
// per group so that its pages read their lists again; the next change is told one by one.
void TstSimSiteEvents::stoppedFollowerGoesOnOrReadsItsListsAgain()
{
    QFETCH(int, writerKeeps);
    QFETCH(int, readerKeeps);
    QFETCH(int, views);
    QFETCH(QStringList, others);
    QFETCH(QStringList, told);
    TestSite site;
    QVERIFY(site.IsValid());
    SimControl::SetJournalEntries(writerKeeps);
    auto restore = qScopeGuard([] { SimControl::SetJournalEntries(0); });
    Listener other(site.Path(), QStringLiteral("admin"), QString::fromLatin1(kAdminPassword), readerKeeps);
    QVERIFY(other.Ready());
    QCOMPARE(::kill(pid_t(other.Pid()), SIGSTOP), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Stopped(other.Pid()), kServiceWaitMs);
    for (int i = 0; i < views; ++i)
        QCOMPARE(AddView(), 0);
    QVERIFY(OtherWrites(others));
    QCOMPARE(::kill(pid_t(other.Pid()), SIGCONT), 0);
    QTRY_COMPARE_WITH_TIMEOUT(other.Lines(), told, kServiceWaitMs);
    QCOMPARE(AddView(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(other.Lines().mid(told.size()),
        QStringList({Line(Views::kGroup, Views::kChanged, 0, 0)}), kServiceWaitMs);
}

void TstSimSiteEvents::hostileRowsNeitherCrashNorDeafenNorStop_data()
{
    QTest::addColumn<QStringList>("before");  // written before this program logs in
    QTest::addColumn<QStringList>("after");   // written while it follows the journal
    QTest::addColumn<int>("bound");           // entries the journal keeps (0: the default)
    QTest::addColumn<int>("clockShift");      // this program's clock, seconds
    QTest::addColumn<QStringList>("told");    // what the rows tell, gaps and markers aside
    QTest::addColumn<int>("gap");             // 1 a gap is told, 0 none, -1 either
    QTest::addColumn<int>("kept");            // the other writer's entries left (-1: any)
    QTest::addColumn<QString>("logged");      // a log line the rows bring (empty: none)
    const QString big = QStringLiteral("280267669825");
    const QString top = QStringLiteral("9223372036854775807");
    const QStringList none;
    QTest::newRow("face members, payload 0, w1 a number")
        << none
        << QStringList{Row(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("%1, 1, 0, 4, '1', 0, ''").arg(big))}
        << 0 << 0 << QStringList{Line(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("[]"), 1)} << 0 << -1
        << QString();
    QTest::newRow("face members with their ids")
        << none
        << QStringList{Row(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("%1, 1, 0, 4, '1', 0, '5,6'").arg(big))}
        << 0 << 0 << QStringList{Line(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("[5,6]"), 1)} << 0 << -1
        << QString();
    QTest::newRow("wall windows, payload 0, w1 a number")
        << none << QStringList{Row(Walls::kGroup, Walls::kWindows, QStringLiteral("%1, 0, 0, 3, '1', 0, ''").arg(big))}
        << 0 << 0 << QStringList{Line(Walls::kGroup, Walls::kWindows, QStringLiteral("[]"), 0)} << 0 << -1 << QString();
    QTest::newRow("wall windows, items odd")
        << none << QStringList{Row(Walls::kGroup, Walls::kWindows, QStringLiteral("0, 0, 0, 3, '1', 2, '5'"))} << 0 << 0
        << none << 0 << -1 << QString();
    QTest::newRow("face members about no library")
        << none << QStringList{Row(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("0, 1, 0, 4, '', 1, '5'"))} << 0
        << 0 << none << 0 << -1 << QString();
    QTest::newRow("face members for every account")
        << none << QStringList{Row(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("0, 1, 0, 0, '', 1, '5'"))} << 0
        << 0 << none << 0 << -1 << QString();
    QTest::newRow("unknown group") << none
                                   << QStringList{Row(kUnknownGroup, 1, QStringLiteral("5, 0, 0, 0, '', 0, ''"))} << 0
                                   << 0 << none << 0 << -1 << QString();
    QTest::newRow("unknown type") << none
                                  << QStringList{Row(
                                         Devices::kGroup, kUnknownType, QStringLiteral("5, 0, 0, 0, '', 0, ''"))}
                                  << 0 << 0 << none << 0 << -1 << QString();
    QTest::newRow("an event that stays in its program")
        << none << QStringList{Row(Walls::kGroup, Walls::kAlarmLink, QStringLiteral("5, 0, 0, 0, '', 0, ''"))} << 0 << 0
        << none << 0 << -1 << QString();
    QTest::newRow("texts in number columns")
        << none << QStringList{Row(QStringLiteral("'devices', 'status', 'five', 'x', 'y', 'z', '', 'q', ''"))} << 0
        << 0 << none << 0 << -1 << QString();
    QTest::newRow("texts in the ids") << none
                                      << QStringList{Row(Devices::kGroup, Devices::kDeviceList,
                                             QStringLiteral("1, 2, 0, 1, 'a,b', 0, ''"))}
                                      << 0 << 0 << none << 0 << -1 << QString();
    QTest::newRow("a type of another group")
        << none << QStringList{Row(Views::kGroup, Sequences::kChanged, QStringLiteral("0, 0, 0, 0, '', 0, ''"))} << 0
        << 0 << none << 0 << -1 << QString();
    // Views entries with w2 7, which no list-changed event has.
    QTest::newRow("a real and a blob that read as numbers")
        << none
        << QStringList{Row(QStringLiteral("10.25, %1, 0, 7, 0, 0, '', 0, ''").arg(Views::kChanged)),
               Row(QStringLiteral("X'3130', %1, 0, 7, 0, 0, '', 0, ''").arg(Views::kChanged))}
        << 0 << 0 << none << 0 << -1 << QString();
    // Group, type and subject each past 32 bits by 2^32: cut to int, a views entry.
    QTest::newRow("64-bit values in 32-bit columns")
        << none
        << QStringList{Row(Views::kGroup + (1LL << 32), Views::kChanged, QStringLiteral("0, 7, 0, 0, '', 0, ''")),
               Row(Views::kGroup, Views::kChanged + (1LL << 32), QStringLiteral("0, 7, 0, 0, '', 0, ''")),
               Row(Views::kGroup, Views::kChanged, QStringLiteral("0, 7, 0, %1, '', 0, ''").arg(1LL << 32))}
        << 0 << 0 << none << 0 << -1 << QString();
    QTest::newRow("subjects outside the known ones")
        << none
        << QStringList{Row(Views::kGroup, Views::kChanged, QStringLiteral("0, 7, 0, 7, '1', 0, ''")),
               Row(Views::kGroup, Views::kChanged, QStringLiteral("0, 7, 0, -1, '1', 0, ''"))}
        << 0 << 0 << none << 0 << -1 << QString();
    // A stored alarm this session sees, in an entry of a type no alarm entry has.
    const QString source = QString::number(MakeChnId(1, 1));
    QTest::newRow("an alarm entry of another type")
        << none
        << QStringList{QStringLiteral("INSERT INTO alarms (id, type, subtype, level, src, time, secs, text1, text2,"
                                      " src_name, ack, ack_user, ack_time, remarks) VALUES (9001, 1, 0, 1, %1,"
                                      " '2026-01-01 00:00:00', 0, '', '', 'Entrance', 0, '', '', '')")
                           .arg(source),
               Row(QStringLiteral("-1200, 5, 9001, 0, 0, 2, '%1', 0, ''").arg(source))}
        << 0 << 0 << none << 0 << -1 << QString();
    QTest::newRow("entries before the login")
        << QStringList{Row(VehicleTasks::kGroup, VehicleTasks::kChanged, QStringLiteral("0, 77, 0, 0, '', 0, ''"))}
        << none << 0 << 0 << none << 0 << -1 << QString();
    QTest::newRow("a negative id alone") << QStringList{"DELETE FROM site_events",
        "DELETE FROM sqlite_sequence WHERE name = 'site_events'", RowWithId("-1", kViews),
        "UPDATE sqlite_sequence SET seq = -1 WHERE name = 'site_events'"}
                                         << none << 0 << 0 << none << 0 << -1 << QString();
    QTest::newRow("the largest id")
        << none << QStringList{RowWithId(top, kViews)} << 0 << 0 << none << 1 << -1
        << "The journal of site events starts again: its highest id is the largest there is";
    QTest::newRow("the largest id, deleted")
        << none << QStringList{RowWithId(top, kViews), "DELETE FROM site_events WHERE id = " + top} << 0 << 0 << none
        << -1 << -1 << "The journal of site events starts again: its id sequence is used up";
    QTest::newRow("ids going backwards") << Rows(10)
                                         << QStringList{"DELETE FROM site_events",
                                                "DELETE FROM sqlite_sequence WHERE name = 'site_events'", Row(kViews)}
                                         << 0 << 0 << none << 1 << -1 << QString();
    QTest::newRow("started again past the entry seen")
        << Rows(3)
        << QStringList{"DELETE FROM site_events", "DELETE FROM sqlite_sequence WHERE name = 'site_events'",
               QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 5)"
                              " %1 SELECT 779, 0, %2 FROM c")
                   .arg(QLatin1String(kInsert), kViews)}
        << 0 << 0 << none << 1 << -1 << QString();
    QTest::newRow("a hole in the ids read")
        << none
        << QStringList{QStringLiteral("WITH t(m) AS (SELECT COALESCE(MAX(id), 0) FROM site_events) %1"
                                      " SELECT m + 1, 777, 0, %2 FROM t UNION ALL SELECT m + 5, 777, 0, %2 FROM t")
                           .arg(QLatin1String(kInsertId), kViews)}
        << 0 << 0 << none << 1 << -1 << QString();
    QTest::newRow("1,000,000 entries in one transaction")
        << none
        << QStringList{QStringLiteral(
               "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000000)"
               " %1 SELECT 777, 0, %2 FROM c")
                           .arg(QLatin1String(kInsert), kViews)}
        << 0 << 0 << none << 1 << -1 << QString();
    QTest::newRow("a writer's clock 2 h behind")
        << none << Rows(3, QStringLiteral("%1 - 7200000").arg(QLatin1String(kNowMs))) << 50 << 0 << none << 0 << 3
        << QString();
    QTest::newRow("this program's clock 2 h ahead") << none << Rows(3) << 50 << 7200 << none << 0 << 3 << QString();
    // Ten of the other writer's, then this program's three: the last five stay.
    QTest::newRow("kept to its bound") << none << Rows(10) << 5 << 0 << none << -1 << 2 << QString();
    AddBoundRows();
}

// Rows whose lists go past what their readers keep: a list longer than its bound is a
// gap, an id outside the range its reader stores or a list not as written is no entry.
void TstSimSiteEvents::AddBoundRows()
{
    const QStringList none;
    // n times the text, joined by commas (built by the store, as a writer would).
    auto times = [](int n, const QString& text) {
        return QStringLiteral("substr(replace(hex(zeroblob(%1)), '00', ',%2'), 2)").arg(n).arg(text);
    };
    auto windows = [&](int n, int op) {
        return Row(Walls::kGroup, Walls::kWindows,
            QStringLiteral("0, %1, 0, 3, '1', 2, %2").arg(op).arg(times(n, "1,1")));
    };
    auto members = [](const QString& libs) {
        return Row(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("0, 1, 0, 4, '1', 1, %1").arg(libs));
    };
    const auto told = [](int group, int type, const QString& list, long long w2) {
        return QStringList{Line(group, type, QLatin1Char('[') + list + QLatin1Char(']'), w2)};
    };
    QStringList items;
    for (int i = 0; i < kWallItemsMax; ++i)
        items << QStringLiteral("1:1");
    QTest::newRow("wall windows at their bound") << none << QStringList{windows(kWallItemsMax, kOpModified)} << 0 << 0
        << told(Walls::kGroup, Walls::kWindows, items.join(QLatin1Char(',')), kOpModified) << 0 << -1 << QString();
    QTest::newRow("wall windows past their bound")
        << none << QStringList{windows(kWallItemsMax + 1, kOpModified)} << 0 << 0 << none << 1 << -1 << QString();
    QTest::newRow("262,144 wall windows") << none << QStringList{windows(262144, kOpModified)} << 0 << 0 << none << 1
                                          << -1 << QString();
    QTest::newRow("face libraries past their bound")
        << none << QStringList{members(times(kMemberLibsMax + 1, "1"))} << 0 << 0 << none << 1 << -1 << QString();
    QTest::newRow("subject ids past their bound")
        << none
        << QStringList{Row(Walls::kGroup, Walls::kWalls,
               QStringLiteral("1, 2, 0, 3, %1, 0, ''").arg(times(kBatchIdsMax + 1, "1")))}
        << 0 << 0 << none << 1 << -1 << QString();
    // Read as too long by its length alone, whatever it holds.
    QTest::newRow("a list text over 1 MiB")
        << none << QStringList{members(QStringLiteral("'x,' || %1").arg(times(600000, "1")))} << 0 << 0 << none << 1
        << -1 << QString();
    QTest::newRow("a window id past int")
        << none << QStringList{Row(Walls::kGroup, Walls::kWindows, QStringLiteral("0, 0, 0, 3, '1', 2, '4294967297,1'"))}
        << 0 << 0 << none << 0 << -1 << QString();
    QTest::newRow("an LED id past int is one")
        << none << QStringList{Row(Walls::kGroup, Walls::kLeds, QStringLiteral("0, 0, 0, 3, '1', 2, '4294967297,1'"))}
        << 0 << 0 << told(Walls::kGroup, Walls::kLeds, QStringLiteral("4294967297:1"), 0) << 0 << -1 << QString();
    QTest::newRow("ids not positive")
        << none
        << QStringList{Row(Walls::kGroup, Walls::kWindows, QStringLiteral("0, 0, 0, 3, '1', 2, '0,1'")),
               Row(Walls::kGroup, Walls::kWindows, QStringLiteral("0, 0, 0, 3, '1', 2, '5,-1'")),
               Row(Walls::kGroup, Walls::kSceneState, QStringLiteral("0, 2, 0, 3, '1', 2, '-1,1'")),
               members(QStringLiteral("'0'"))}
        << 0 << 0 << none << 0 << -1 << QString();
    QTest::newRow("ids not as the journal writes them")
        << none
        << QStringList{members(QStringLiteral("' 1'")), members(QStringLiteral("'+1'")), members(QStringLiteral("'01'")),
               members(QStringLiteral("'1,'")), members(QStringLiteral("'1,,1'")), members(QStringLiteral("'1 '")),
               members(QStringLiteral("'9223372036854775808'")), members(QStringLiteral("x'31'"))}
        << 0 << 0 << none << 0 << -1 << QString();
}

// Whatever another program left in the journal, a page that reads a list where the
// catalogue says so is safe, this program's changes stand, and a later change is heard;
// entries lost are told as a gap, entries past the bound never replayed.
void TstSimSiteEvents::hostileRowsNeitherCrashNorDeafenNorStop()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, bound);
    QFETCH(int, clockShift);
    QFETCH(QStringList, told);
    QFETCH(int, gap);
    QFETCH(int, kept);
    QFETCH(QString, logged);
    TestSite site;
    QVERIFY(site.IsValid());
    // An observer of a group no event has: nothing may reach it.
    struct Unknown : IObserver<CEventBean> {
        void Update(CEventBean&) override { ++told; }
        std::atomic<int> told{0};
    } unknown;
    Svc()->AttachServiceEvent(&unknown, kUnknownGroup);
    auto detach = qScopeGuard([&unknown] { Svc()->DetachServiceEvent(&unknown, kUnknownGroup); });
    SimControl::SetJournalEntries(bound);
    auto restore = qScopeGuard([clockShift] {
        SimControl::SetJournalEntries(0);
        SimControl::Advance(-clockShift);
    });
    SimControl::Advance(clockShift);
    QVERIFY(OtherWrites(before));
    QCOMPARE(site.Login(), 0);
    Heard own;
    QVERIFY(OtherWrites(after));
    QCOMPARE(RenameMarker(1), 0);
    QCOMPARE(AddView(), 0);
    if (kept >= 0)
        QCOMPARE(StoredCount(QStringLiteral("SELECT COUNT(*) FROM site_events WHERE writer = 777")), kept);
    QVERIFY(HearsLaterChange(own));
    QVERIFY(SimControl::FlushEvents());
    const QStringList all = own.All();
    QStringList rest;
    for (const QString& line : all)
        if (!kListLines.contains(line) && line != kMarkerLine && !IsLaterLine(line))
            rest << line;
    QCOMPARE(rest, told);
    QCOMPARE(unknown.told.load(), 0);
    if (gap >= 0)
        QCOMPARE(all.contains(kGapLine), gap == 1);
    if (!logged.isEmpty())
        QVERIFY(TestSite::Logged(2, logged));
}

// This program's observers hear a change once it is committed: a change that rolls back
// after posting its first event tells nothing, now or at the next commit.
void TstSimSiteEvents::rolledBackChangeNeverTold()
{
    TestSite site;
    QVERIFY(site.Login() == 0);
    Heard own;
    QVERIFY(OtherWrites({"CREATE TRIGGER refuse BEFORE UPDATE ON channels BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
    QVERIFY(!SimControl::SetDeviceStatus(5, 2005));
    QVERIFY(OtherWrites({"DROP TRIGGER refuse"}));
    QCOMPARE(RenameMarker(1), 0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(own.All().filter(Event(Devices::kGroup, Devices::kStatus) + QLatin1Char(' ')), QStringList());
    QCOMPARE(
        own.All().filter(Event(Devices::kGroup, Devices::kDeviceList) + QLatin1Char(' ')), QStringList({kMarkerLine}));
}

void TstSimSiteEvents::deviceStatusReachesItsChannels_data()
{
    QTest::addColumn<bool>("here");  // the status changed by this program, else by another's rows
    QTest::newRow("another program's rows") << false;
    QTest::newRow("this program's own change") << true;
}

// A device's status ends the panes and broadcast of the channels that went with the
// device, and its return brings back only those, not one offline on its own, whether the
// change is this program's or another's.
void TstSimSiteEvents::deviceStatusReachesItsChannels()
{
    QFETCH(bool, here);
    TestSite site;
    QVERIFY(site.Login() == 0);
    const long long gone = MakeChnId(1, 2);
    const long long own = MakeChnId(1, 3);
    SimControl::StartBroadcast({gone, own});
    auto result = [](long long channel) {
        CVoiceStateInfo voice;
        Svc()->AvGetVoiceStatus(voice);
        for (const CBroadcastChn& b : voice.lstBroadcast)
            if (b.lChnId == channel)
                return b.nResult;
        return -1;
    };
    const QString all = QStringLiteral("(SELECT group_concat(id) FROM channels WHERE dev = 1)");
    if (here) {
        QVERIFY(SimControl::SetChannelStatus(own, 2007));
        QVERIFY(SimControl::SetDeviceStatus(1, 2005));
    } else {
        QVERIFY(OtherWrites({QStringLiteral("UPDATE channels SET status = 2007 WHERE id = %1").arg(own),
            Row(Devices::kGroup, Devices::kStatus, QStringLiteral("%1, 2007, 0, 1, '%1', 0, ''").arg(own)),
            "UPDATE channels SET status = 2005 WHERE dev = 1 AND status = 0",
            "UPDATE devices SET status = 2005 WHERE id = 1",
            Row(Devices::kGroup, Devices::kStatus, QStringLiteral("1, 2005, 0, 1, %1, 0, ''").arg(all))}));
    }
    QTRY_VERIFY_WITH_TIMEOUT(result(gone) != 0 && result(own) != 0, kServiceWaitMs);
    if (here) {
        QVERIFY(SimControl::SetDeviceStatus(1, 0));
    } else {
        QVERIFY(OtherWrites({"UPDATE channels SET status = 0 WHERE dev = 1 AND status = 2005",
            "UPDATE devices SET status = 0 WHERE id = 1",
            Row(Devices::kGroup, Devices::kStatus, QStringLiteral("1, 0, 0, 1, %1, 0, ''").arg(all))}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(result(gone), 0, kServiceWaitMs);
    QVERIFY(result(own) != 0);
    CChannelBean channel;
    QCOMPARE(Svc()->GetChnInfo(own, channel), 0);
    QCOMPARE(channel.nStatus, 2007);
    QCOMPARE(Svc()->GetChnInfo(gone, channel), 0);
    QCOMPARE(channel.nStatus, 0);
}

// A face library's members event reaches an account holding only the face records right
// on that library, and not one holding it on another.
void TstSimSiteEvents::faceRecordsRightHearsItsLibrary()
{
    TestSite site;
    QCOMPARE(site.LoginAsOperator("op-records", {}), 0);
    Heard own;
    // The right has no code of the account form: stored as an older build keeps it.
    QVERIFY(OtherWrites({"UPDATE users SET rights = '23', res_ids = '{\"23\":[\"1\"]}' WHERE name = 'op-records'"}));
    QTRY_VERIFY_WITH_TIMEOUT(!own.All().filter(Event(Emap::kGroup, Emap::kRightsChanged)).isEmpty(), kServiceWaitMs);
    QVERIFY(OtherWrites({Row(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("0, 1, 0, 4, '2', 1, '2'")),
        Row(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("0, 1, 0, 4, '1', 1, '1'"))}));
    const QString members = Line(FaceLibs::kGroup, FaceLibs::kMembers, QStringLiteral("[1]"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(own.All().contains(members), kServiceWaitMs);
    QCOMPARE(own.All().filter(Event(FaceLibs::kGroup, FaceLibs::kMembers)), QStringList({members}));
}

static int RunSiteEvents(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], kListen) == 0) {
        QCoreApplication app(argc, argv);
        return Listen(argc, argv, kListenerCommands);
    }
    QApplication app(argc, argv);
    TstSimSiteEvents test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

HALVERN_TEST_RUN(RunSiteEvents)

#include "tst_sim_site_events.moc"
} // namespace tst_sim_site_events
