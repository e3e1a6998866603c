// Events of one site for every program on its data folder: a change made in one program
// reaches the other's observers, once, as this one's heard it; a session hears nothing
// of a device it may not see; a program stopped past the journal's bound reads its lists
// again. The second program is this one started again as a listener.
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>
#include <mutex>
#include <sys/types.h>

#include "second_program.h"
#include "svc_access.h"
#include "svc_face.h"
#include "svc_manager.h"
#include "svc_vehicle.h"
#include "svc_wall.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_site_events {

namespace {

// Helper mode: <user> <password>; logs in, prints "ready", then a line for each event
// heard until its input ends; on a line "rename" renames device 17 itself.
const char* const kListen = "--listen";
const QList<int> kGroups = {0, 2, 7, 9, 10, 11, 12, 19, 21, 25};
// Renamed after each change: its events end the change's events in the listener.
const long long kMarkerDevice = 16;
const char* const kMarkerLine = "0/34 16 2";

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// An event as both programs print it; a payload by what it holds.
QString Describe(int group, const CEventBean& e)
{
    QString w1 = QString::number(e.w1);
    if (group == 19 && e.nType == 81) {
        QStringList ids;
        for (long long id : *reinterpret_cast<std::list<long long>*>(e.w1))
            ids << QString::number(id);
        w1 = QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']');
    } else if (group == 7 && e.nType >= 46 && e.nType <= 48) {
        QStringList items;
        for (const CVideoWallEventItem& item : *reinterpret_cast<std::list<CVideoWallEventItem>*>(e.w1))
            items << QStringLiteral("%1:%2").arg(item.lId).arg(item.lWallId);
        w1 = QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return QStringLiteral("%1/%2 %3 %4").arg(group).arg(e.nType).arg(w1).arg(e.w2);
}

// Every event of the site's groups and every alarm told to this program, as lines.
class Heard : public IObserver<CAlarmBean>
{
public:
    explicit Heard(bool print = false) : m_print(print)
    {
        for (int group : kGroups) {
            m_groups.push_back(std::make_unique<Group>(this, group));
            Svc()->AttachServiceEvent(m_groups.back().get(), group);
        }
        Svc()->AlarmAttachEvent(this);
    }
    ~Heard() override
    {
        Svc()->AlarmDetachEvent(this);
        for (const auto& group : m_groups)
            Svc()->DetachServiceEvent(group.get(), group->number);
    }
    void Update(CAlarmBean& a) override { Add(QStringLiteral("alarm %1 %2 %3").arg(a.lAlarmId).arg(a.lSrcId).arg(a.nType)); }
    QStringList Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QStringList lines;
        lines.swap(m_lines);
        return lines;
    }
    QStringList All()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_all;
    }

private:
    struct Group : IObserver<CEventBean> {
        Group(Heard* h, int n) : heard(h), number(n) {}
        void Update(CEventBean& e) override { heard->Add(Describe(number, e)); }
        Heard* heard;
        int number;
    };
    void Add(const QString& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines << line;
        m_all << line;
        if (m_print) {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        }
    }
    bool m_print;
    std::vector<std::unique_ptr<Group>> m_groups;
    std::mutex m_mutex;
    QStringList m_lines;
    QStringList m_all;
};

int Listen(const char* user, const char* password)
{
    if (Svc()->SessionLogin(kSiteAddress, kSitePort, user, password) != 0)
        return 1;
    {
        Heard heard(true);
        // What the login and the attach told this program itself comes before "ready".
        SimControl::FlushEvents();
        std::printf("ready\n");
        std::fflush(stdout);
        const SecondProgram::Commands commands = {{"rename", 0, [](const SecondProgram::Words&) {
            SimControl::RenameDevice(17, QStringLiteral("Renamed elsewhere"));
            return QByteArray();
        }}};
        char line[64];
        while (std::fgets(line, sizeof line, stdin))
            SecondProgram::Serve(commands, line, QByteArray());
    }
    Svc()->SessionLogout();
    CServiceManager::DelInstance();
    return 0;
}

// The second program, listening on the site's data folder while it runs.
class Listener
{
public:
    Listener(const QString& home, const QString& user, const QString& password)
        : m_child(home, {QString::fromLatin1(kListen), user, password})
    {
    }
    bool Ready() { return m_child.Ready(); }
    // The lines printed since it was ready.
    QStringList Lines()
    {
        Read();
        return m_lines;
    }
    int Count(const QString& line) { return Lines().count(line); }
    void Say(const QByteArray& line) { m_child.Say(line); }
    qint64 Pid() const { return m_child.Pid(); }

private:
    void Read() { m_lines << m_child.Available(); }
    SecondProgram m_child;
    QStringList m_lines;
};

bool Stopped(qint64 pid) { return SecondProgram::Stopped(pid); }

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

} // namespace

class TstSimSiteEvents : public QObject
{
    Q_OBJECT
private slots:
    void changeReachesTheOtherProgramOnce_data();
    void changeReachesTheOtherProgramOnce();
    void hiddenDeviceNeverTold();
    void stoppedPastTheBoundReadsItsListsAgain();
};

void TstSimSiteEvents::changeReachesTheOtherProgramOnce_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("told");  // a line the change must give
    QTest::newRow("device add") << Change(AddDevice) << "0/35 0 0";
    QTest::newRow("device rename") << Change(RenameDevice) << "0/2 5 0";
    QTest::newRow("device delete") << Change([] {
        std::list<long long> ids{3};
        return Svc()->DevDelElements(ids);
    }) << "0/34 3 1";
    QTest::newRow("device offline") << Change([] { return SimControl::SetDeviceStatus(5, 2005) ? 0 : -1; })
                                    << "0/0 5 2005";
    QTest::newRow("camera group add") << Change([] {
        CGroupBean group;
        group.strName = "Crossing group";
        return Svc()->GroupAddElement(group);
    }) << "0/36 0 0";
    QTest::newRow("group member import") << Change([] {
        CCameraInfo camera;
        camera.strId = "6";
        std::list<CCameraInfo> cameras{camera};
        return Svc()->GroupImportCamera(2, cameras);
    }) << "0/36 0 0";
    QTest::newRow("camera group delete") << Change([] { return Svc()->GroupDelElement(3); }) << "0/36 0 0";
    QTest::newRow("favourites folder") << Change([] {
        COrgBean org;
        org.strName = "Crossing folder";
        org.lParentId = 200;
        org.nKind = 3;
        return Svc()->AddOrgInfo(org);
    }) << "0/36 0 0";
    QTest::newRow("view") << Change(AddView) << "10/59 0 0";
    QTest::newRow("sequence") << Change([] {
        CPatrolBean patrol;
        patrol.strName = "Crossing sequence";
        CPatrolRes res;
        res.lChnId = MakeChnId(1, 1);
        patrol.vecRes = {res};
        return Svc()->PatrolAddElement(patrol);
    }) << "11/60 0 0";
    QTest::newRow("e-map zone") << Change([] {
        CEmapPointBean zone;
        zone.lParentId = 1;
        zone.strName = "Crossing zone";
        zone.nKind = 1;
        zone.lLinkId = 2;
        return Svc()->EmapAddElement(zone);
    }) << "9/53 1 0";
    QTest::newRow("video wall") << Change([] {
        CVideoWallInfo info;
        info.strName = "Crossing wall";
        info.lDecDevId = 24;
        return Svc()->VideoWallAddWall(info);
    }) << "2/40 0 0";
    QTest::newRow("wall scene") << Change([] {
        CVideoWallSceneInfo info;
        info.lWallId = 1;
        info.strName = "Crossing scene";
        return Svc()->VideoWallAddScene(1, info);
    }) << "7/45 1 0";
    QTest::newRow("alarm plan") << Change([] {
        CAlarmPlanBean plan;
        plan.strName = "Crossing plan";
        plan.lTemplateId = 2;
        return Svc()->AlarmAddPlan(plan);
    }) << "12/70 0 0";
    QTest::newRow("alarm-to-wall task") << Change([] {
        CVideoWallScene task;
        task.lWallId = 2;
        task.strName = "Crossing task";
        return Svc()->AlarmAddTask(task);
    }) << "12/72 0 0";
    QTest::newRow("face library") << Change([] {
        CFaceLibInfo lib;
        lib.nType = FACE_LIB_WHITE;
        lib.strName = "Crossing library";
        return Svc()->FaceAddLib(lib);
    }) << "19/79";
    QTest::newRow("face attribute") << Change([] {
        CCustomProperty prop;
        prop.lId = 1;
        prop.nEnable = 1;
        prop.strName = "Crossing attribute";
        return Svc()->FaceEditProperty(prop);
    }) << "19/80 0 0";
    QTest::newRow("face member") << Change(EditFaceMember) << "19/81 [1] 1";
    QTest::newRow("vehicle task") << Change([] {
        CVehicleTaskInfo task;
        task.strName = "Crossing task";
        task.strPlate = "京A00001";
        return Svc()->VehicleAddTaskInfo(task);
    }) << "25/86 0 0";
    QTest::newRow("emergency alarm") << Change([] { return Svc()->AlarmTriggerEmergency(MakeChnId(1, 1)); })
                                     << QStringLiteral("alarm");
    QTest::newRow("cloud device add") << Change(AddCloudDevice) << "0/35 0 0";
    QTest::newRow("cloud device rename") << Change([] { return Svc()->MyCloudRenameDevice(7, "Cloud-Cam-2", 1); })
                                         << "0/2 7 0";
    QTest::newRow("door open") << Change([] { return OpenDoor(MakeChnId(14, 2)); }) << "0/35 0 0";
    QTest::newRow("zone bypass") << Change(BypassZone) << "0/35 0 0";
    QTest::newRow("device refresh") << Change([] {
        SimControl::SetRefreshDelay(10 * kServiceWaitMs);  // ends with the site
        return Svc()->DevRefreshElements(1);
    }) << "0/35 0 0";
    QTest::newRow("e-map alarm mark and clear") << Change(MarkAndClearSpot) << "9/54 0 0";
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
    QTRY_COMPARE_WITH_TIMEOUT(other.Count(QString::fromLatin1(kMarkerLine)), 1, kServiceWaitMs);
    const QStringList lines = other.Lines();
    QCOMPARE(lines.mid(0, lines.indexOf(QString::fromLatin1(kMarkerLine))), heard);
    // Once the other program's rename has come, this one's watch has read its own entries.
    other.Say("rename");
    const QStringList renamed = {"0/34 17 2", "0/35 0 0"};
    QTRY_COMPARE_WITH_TIMEOUT(own.All().mid(own.All().size() - 2), renamed, kServiceWaitMs);
    const QStringList all = own.All().mid(before);
    QCOMPARE(all, heard + QStringList({kMarkerLine, "0/35 0 0"}) + renamed);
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
    QTRY_COMPARE_WITH_TIMEOUT(other.Lines(), QStringList({"0/34 1 2", "0/35 0 0"}), kServiceWaitMs);
}

// A program stopped while more changes were made than the journal keeps tells one
// list-changed event per group when it goes on, so that its pages read their lists again.
void TstSimSiteEvents::stoppedPastTheBoundReadsItsListsAgain()
{
    TestSite site;
    QVERIFY(site.IsValid());
    SimControl::SetJournalEntries(5);
    auto restore = qScopeGuard([] { SimControl::SetJournalEntries(0); });
    Listener other(site.Path(), QStringLiteral("admin"), QString::fromLatin1(kAdminPassword));
    QVERIFY(other.Ready());
    QCOMPARE(::kill(pid_t(other.Pid()), SIGSTOP), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Stopped(other.Pid()), kServiceWaitMs);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(AddView(), 0);
    QCOMPARE(::kill(pid_t(other.Pid()), SIGCONT), 0);
    const QStringList lists = {"0/35 0 0", "2/40 0 0", "7/44 0 2", "9/53 0 0", "10/59 0 0", "11/60 0 0",
                               "12/71 0 0", "19/79 0 2", "21/82 0 0", "25/86 0 0"};
    QTRY_COMPARE_WITH_TIMEOUT(other.Lines(), lists, kServiceWaitMs);
    // The next change is told again one by one.
    QCOMPARE(AddView(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(other.Lines().mid(lists.size()), QStringList({"10/59 0 0"}), kServiceWaitMs);
}

static int RunSiteEvents(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], kListen) == 0) {
        QCoreApplication app(argc, argv);
        return Listen(argv[2], argv[3]);
    }
    QApplication app(argc, argv);
    TstSimSiteEvents test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

HALVERN_TEST_RUN(RunSiteEvents)

#include "tst_sim_site_events.moc"
} // namespace tst_sim_site_events
