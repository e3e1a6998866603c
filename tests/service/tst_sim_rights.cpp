// Session and rights of every operation: the stand-in's table against the library's
// declarations, refusals without a session and without the right, and grants.
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QDirIterator>
#include <QImage>
#include <QWidget>
#include <QtTest>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>

#include "../users/user_fixture.h"
#include "control/sim_control.h"
#include "core/sim_op_table.h"
#include "native_pane.h"
#include "other_program.h"
#include "sim_op_calls.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_rights {

namespace {

using SimOpCalls::OpCall;
using SimOpCalls::kCalls;

// Declared functions of the facade that are no operations of the site.
const std::set<QString> kNotOperations = {"GetInstance", "DelInstance", "SysLog", "SimPrivate"};

// Operation names as the facade's header declares them.
std::set<QString> DeclaredOperations()
{
    QFile header(QStringLiteral(HALVERN_SERVICE_API_DIR "/svc_manager.h"));
    if (!header.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(header.readAll());
    text = text.mid(text.indexOf(QLatin1String("class CServiceManager\n{")));
    text = text.left(text.indexOf(QLatin1String("\n};")));
    text.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
    text.remove(QRegularExpression(QStringLiteral("__attribute__\\(\\(.*\\)\\)")));
    std::set<QString> names;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\\b([A-Za-z_]\\w*)\\s*\\(")).globalMatch(text);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!kNotOperations.count(name) && name != QLatin1String("CServiceManager"))
            names.insert(name);
    }
    return names;
}

// Every row of every table of the store but the operation log (which records refusals),
// hashed: the store as a caller could see it.
QByteArray StoreDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("digest"));
        db.setDatabaseName(SimControl::StorePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            return QByteArray();
        QStringList tables = db.tables();
        tables.sort();
        tables.removeAll(QStringLiteral("op_log"));
        for (const QString& table : tables) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
                q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
            hash.addData(table.toUtf8());
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    hash.addData(q.value(i).toString().toUtf8() + '\x1f');
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("digest"));
    return hash.result();
}

// The call log holds one call of the operation (or of one form of it, "Name@form") that
// ended with result.
bool LoggedOnce(const char* name, int result)
{
    const std::vector<SimControl::Call> calls = SimControl::Calls();
    // Asked per painted cell: never logged.
    if (qstrcmp(name, "GroupGetCamera") == 0)
        return calls.empty();
    const std::string prefix = std::string(name) + "@";
    return calls.size() == 1 && (calls.front().name == name || calls.front().name.rfind(prefix, 0) == 0)
        && calls.front().result == result;
}

// The channels of a kind (0: video, 2: alarm inputs) of each device that has any, read
// from the store.
std::map<long long, std::set<long long>> CamerasByDevice(int kind = 0)
{
    std::map<long long, std::set<long long>> cameras;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cameras"));
        db.setDatabaseName(SimControl::StorePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("SELECT dev, id FROM channels WHERE kind = %1").arg(kind)))
            while (q.next())
                cameras[q.value(0).toLongLong()].insert(q.value(1).toLongLong());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cameras"));
    return cameras;
}

const SimOpRule* Rule(const char* name)
{
    return SimFindOpRule(name);
}

} // namespace

class TstSimRights : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tableCoversTheDeclarations();
    void refusedWithoutSession();
    void refusedWithoutTheRight();
    void grantedOperationsRun();
    void rightsPerChannel();
    void alarmsOfHeldChannelsOnly();
    void oneRuleForWhatIsSeen_data();
    void oneRuleForWhatIsSeen();
    void faceRecordsNeedTheFaceRights();
    void mailPasswordAndSiteSettings();
    void everyOperationLeavesTheSite_data();
    void everyOperationLeavesTheSite();
    void rowsNeedTheirOwnRight();
    void rowsPerResourceNeedThatResource();
    void grantsStayWithinTheGrantersRights_data();
    void grantsStayWithinTheGrantersRights();
    void settingsBeforeLogin();
    void faceLibraryReadsNeedAFaceRight();
    void scheduleCopiedToHeldChannelsOnly();

private:
    TestSite* m_site = nullptr;
};

void TstSimRights::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstSimRights::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

void TstSimRights::tableCoversTheDeclarations()
{
    const std::set<QString> declared = DeclaredOperations();
    QVERIFY(declared.size() > 400);
    size_t count = 0;
    const SimOpRule* rules = SimOpRules(&count);
    std::set<QString> inTable;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            QVERIFY2(qstrcmp(rules[i - 1].name, rules[i].name) < 0, rules[i].name);
        inTable.insert(QString::fromLatin1(rules[i].name));
    }
    std::set<QString> called;
    for (const OpCall& c : kCalls)
        called.insert(QString::fromLatin1(c.name));
    for (const QString& name : declared) {
        QVERIFY2(inTable.count(name), qPrintable(name + " has no row"));
        QVERIFY2(called.count(name), qPrintable(name + " is not called here"));
    }
    QCOMPARE(inTable, declared);
    QCOMPARE(called, declared);
}

void TstSimRights::refusedWithoutSession()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->SessionLogout(), 0);
    QCOMPARE(svc->SessionGetLoginStatus(), 0);
    const QByteArray before = StoreDigest();
    QVERIFY(!before.isEmpty());
    for (const OpCall& c : kCalls) {
        const SimOpRule* rule = Rule(c.name);
        QVERIFY2(rule, c.name);
        if (!rule->session)
            continue;
        SimControl::ClearCalls();
        const int rc = c.call(svc);
        QVERIFY2(rc == (rule->answer == SimAnswer::Value ? 0 : kNotLoggedIn), c.name);
        QVERIFY2(LoggedOnce(c.name, kNotLoggedIn), c.name);
    }
    QCOMPARE(StoreDigest(), before);
    // What the login dialog calls runs without a session.
    for (const char* name : {"GetDevVersion", "SessionLogin", "SessionLoginCloud", "SessionLoginCloudDev",
                             "SessiongGetCloudDeviceInfo", "GetSysConfig", "SetSysConfig", "GetCollectRoot"})
        QVERIFY2(!Rule(name)->session, name);
}

void TstSimRights::refusedWithoutTheRight()
{
    QCOMPARE(m_site->Login("op-none", kDemoPassword), 0);
    CServiceManager* svc = CServiceManager::GetInstance();
    const QByteArray before = StoreDigest();
    int refused = 0;
    for (const OpCall& c : kCalls) {
        const SimOpRule* rule = Rule(c.name);
        if (rule->right == SimRight::None)
            continue;
        SimControl::ClearCalls();
        const int rc = c.call(svc);
        const int expected = rule->right == SimRight::Users || rule->right == SimRight::ClientConfig ? kUserRefusal : kNoRight;
        QVERIFY2(rule->refusal == expected, c.name);
        QVERIFY2(rc == (rule->answer == SimAnswer::Value ? 0 : expected), c.name);
        QVERIFY2(LoggedOnce(c.name, expected), c.name);
        ++refused;
    }
    QVERIFY(refused > 150);
    QCOMPARE(StoreDigest(), before);
    QCOMPARE(svc->SessionGetLoginStatus(), 1);
}

namespace {

using UserFixture::Account;
using UserFixture::LoginAs;
using UserFixture::Svc;

// Narrows an Operator's right to the given channels (as admin).
void Narrow(const std::string& name, int right, const std::list<long long>& ids)
{
    QVERIFY(LoginAs("admin"));
    CUserBean user = Account(name);
    user.mapResRight[right].nRight = right;
    user.mapResRight[right].lstIds = ids;
    QCOMPARE(Svc()->UserModifyElement(user), 0);
}

std::list<CAlarmBean> AllAlarms(int* count)
{
    CAlarmQueryCond cond;
    cond.nPageSize = -1;
    std::list<CAlarmBean> alarms;
    *count = -1;
    if (Svc()->AlarmQueryElement(cond, *count) != 0 || Svc()->AlarmQueryElement(cond, alarms) != 0)
        alarms.clear();
    return alarms;
}

} // namespace

void TstSimRights::grantedOperationsRun()
{
    // With its right an operation runs as before (a representative few).
    QVERIFY(LoginAs("manager1"));
    int count = 0;
    std::list<CAlarmBean> alarms = AllAlarms(&count);
    QVERIFY(!alarms.empty());
    std::list<long long> ids = {alarms.back().lAlarmId};
    QCOMPARE(Svc()->AlarmCheck(ids, "seen"), 0);
    CLocalRecordPlanBean plan;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(1, 2), plan), 0);
    QCOMPARE(Svc()->CameraSetLocalRecordPlan(MakeChnId(1, 2), plan), 0);
    CFaceLibInfo lib;
    lib.strName = "Visitors";
    QCOMPARE(Svc()->FaceAddLib(lib), 0);
    QVERIFY(LoginAs("op-play"));
    RECORD_LIST records;
    QCOMPARE(Svc()->AvSearchRecord(MakeChnId(1, 1), 1, 18, 0, 2000000000, records), 0);
    // Without it, the same calls are refused (manager2 holds no 31 or 28).
    QVERIFY(LoginAs("manager2"));
    QCOMPARE(Svc()->AlarmCheck(ids, "again"), kNoRight);
    CDeviceBean device;
    QCOMPARE(Svc()->DevAddElement(device, -1), kNoRight);
    QVERIFY(LoginAs("op-live"));
    QCOMPARE(Svc()->AvSearchRecord(MakeChnId(1, 1), 1, 18, 0, 2000000000, records), kNoRight);
    QCOMPARE(Svc()->CameraSetLocalRecordPlan(MakeChnId(1, 2), plan), kNoRight);
    QCOMPARE(Svc()->FaceAddLib(lib), kNoRight);
}

void TstSimRights::rightsPerChannel()
{
    // op-play holds playback of channel 1.2 only: a search elsewhere is refused.
    Narrow("op-play", SimRight::Playback, {MakeChnId(1, 2)});
    QVERIFY(LoginAs("op-play"));
    RECORD_LIST records;
    QCOMPARE(Svc()->AvSearchRecord(MakeChnId(1, 2), 1, 18, 0, 2000000000, records), 0);
    QCOMPARE(Svc()->AvSearchRecord(MakeChnId(1, 1), 1, 18, 0, 2000000000, records), kNoRight);
    // A PTZ right on one channel steers that channel only.
    QVERIFY(LoginAs("admin"));
    CUserBean play = Account("op-play");
    play.mapResRight[SimRight::Ptz].nRight = SimRight::Ptz;
    play.mapResRight[SimRight::Ptz].lstIds = {MakeChnId(1, 2)};
    QCOMPARE(Svc()->UserModifyElement(play), 0);
    QVERIFY(LoginAs("op-play"));
    QCOMPARE(Svc()->PtzGotoPreset(MakeChnId(1, 1), 1), kNoRight);
    QVERIFY(Svc()->PtzGotoPreset(MakeChnId(1, 2), 1) != kNoRight);
}

void TstSimRights::alarmsOfHeldChannelsOnly()
{
    QVERIFY(LoginAs("admin"));
    int all = 0;
    const std::list<CAlarmBean> every = AllAlarms(&all);
    QVERIFY(all > 0);
    long long source = -1;
    for (const CAlarmBean& a : every)
        if ((a.lSrcId >> 32) != 0)
            source = a.lSrcId;
    QVERIFY(source > 0);
    // op-live sees every alarm while his live view covers every channel...
    QVERIFY(LoginAs("op-live"));
    int count = 0;
    QCOMPARE(int(AllAlarms(&count).size()), all);
    // ... and then only those of what he may see: the camera he keeps, the rest of its
    // device (its own alarms, its alarm inputs), and devices without cameras; no other
    // camera's, nor another camera device's own.
    Narrow("op-live", SimRight::Live, {source});
    QVERIFY(LoginAs("op-live"));
    const std::map<long long, std::set<long long>> cameras = CamerasByDevice();
    const auto visible = [&](long long src) {
        const auto it = cameras.find(ChnToDevId(src));
        if (it == cameras.end())
            return true;
        return it->second.count(src) ? src == source : ChnToDevId(src) == ChnToDevId(source);
    };
    const std::list<CAlarmBean> seen = AllAlarms(&count);
    QCOMPARE(int(seen.size()), count);
    QVERIFY(count > 0 && count < all);
    for (const CAlarmBean& a : seen)
        QVERIFY2(visible(a.lSrcId), qPrintable(QString::number(a.lSrcId)));
    bool otherDevice = false;
    for (const CAlarmBean& a : every) {
        CAlarmBean one;
        QCOMPARE(Svc()->AlarmGetElement(a.lAlarmId, one), visible(a.lSrcId) ? 0 : int(SVC_ERR_NOT_FOUND));
        otherDevice = otherDevice || (ChnNumber(a.lSrcId) == 0 && !visible(a.lSrcId));
    }
    // The demo has device alarms of other camera devices, which stay hidden.
    QVERIFY(otherDevice);
    // op-none sees none.
    QVERIFY(LoginAs("op-none"));
    QVERIFY(AllAlarms(&count).empty());
    QCOMPARE(count, 0);
}

namespace {

const long long kNvr = 1;        // NVR-A, with cameras and alarm inputs
const long long kHall = 5;       // IPC-Hall, a camera of the Depot
const long long kCloudNvr = 9;   // a cloud device under local management
const int kCloudTypes[] = {36870, 36871};
// The journal's group of an alarm's entry.
const int kJournalAlarm = -1200;

// The second program's changes, each as its own build makes it: "alarm <source>" (answers
// the alarm's id), "rename <device>", "status <channel> <status>"; and "row <group> <type>
// <w1> <subject> <ids|none>", a journal row written by hand, as another build may.
// A statement run on the store by hand: its first value (true when it gives no rows);
// invalid when it fails.
QVariant ByHand(const QString& sql, const QVariantList& binds)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by hand"));
        db.setDatabaseName(SimControl::StorePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        QSqlQuery q(db);
        if (db.open() && q.prepare(sql)) {
            for (const QVariant& v : binds)
                q.addBindValue(v);
            if (q.exec())
                value = q.next() ? q.value(0) : QVariant(true);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("by hand"));
    return value;
}

OtherProgram::Commands Commands()
{
    return {
        {"alarm", 1, [](const OtherProgram::Words& w) {
             CAlarmBean alarm;
             alarm.nType = 19;
             alarm.lSrcId = w.Id(0);
             SimControl::RaiseAlarm(alarm);
             const long long id
                 = ByHand(QStringLiteral("SELECT MAX(id) FROM alarms WHERE src = ?"), {w.Id(0)}).toLongLong();
             return OtherProgram::Answer(id > 0 ? 0 : -1, id);
         }},
        {"rename", 1, [](const OtherProgram::Words& w) {
             return OtherProgram::Answer(SimControl::RenameDevice(w.Id(0), QStringLiteral("Renamed")) ? 0 : -1);
         }},
        {"status", 2, [](const OtherProgram::Words& w) {
             return OtherProgram::Answer(SimControl::SetChannelStatus(w.Id(0), int(w.Id(1))) ? 0 : -1);
         }},
        {"row", 5, [](const OtherProgram::Words& w) {
             const QVariant done = ByHand(
                 QStringLiteral("INSERT INTO site_events (writer, time, grp, type, w1, w2, w3, subject, ids, payload,"
                                " data) VALUES (?, ?, ?, ?, ?, 0, 0, ?, ?, 0, '')"),
                 {QCoreApplication::applicationPid(), QDateTime::currentMSecsSinceEpoch(), w.Id(0), w.Id(1), w.Id(2),
                     w.Id(3), w.Word(4) == "none" ? QStringLiteral("") : QString::fromLatin1(w.Word(4))});
             return OtherProgram::Answer(done.isValid() ? 0 : -1);
         }},
    };
}

// This program's alarms and events of the devices' and views' groups, as lines: "alarm
// <id>", "<type> <w1>" (devices), "views".
class Told : public IObserver<CAlarmBean>
{
public:
    Told()
    {
        for (Group* g : {&m_devices, &m_views})
            Svc()->AttachServiceEvent(g, g->number);
        Svc()->AlarmAttachEvent(this);
    }
    ~Told() override
    {
        Svc()->AlarmDetachEvent(this);
        for (Group* g : {&m_devices, &m_views})
            Svc()->DetachServiceEvent(g, g->number);
    }
    void Update(CAlarmBean& a) override { Add(QStringLiteral("alarm %1").arg(a.lAlarmId)); }
    QStringList Lines()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    struct Group : IObserver<CEventBean> {
        Group(Told* t, int n) : told(t), number(n) {}
        void Update(CEventBean& e) override
        {
            told->Add(number == SvcEvent::Views::kGroup ? QStringLiteral("views")
                                                        : QStringLiteral("%1 %2").arg(e.nType).arg(e.w1));
        }
        Told* told;
        int number;
    };
    void Add(const QString& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines << line;
    }
    Group m_devices{this, SvcEvent::Devices::kGroup};
    Group m_views{this, SvcEvent::Views::kGroup};
    std::mutex m_mutex;
    QStringList m_lines;
};

// The list "User Info" stores for an Operator's right on every camera it offers but the
// excluded devices' (it offers no cloud device's).
std::list<long long> OfferedCamerasBut(const std::set<long long>& excluded)
{
    std::list<long long> ids;
    for (const auto& device : CamerasByDevice()) {
        CDeviceBean bean;
        Svc()->DevGetElement(device.first, bean);
        if (excluded.count(device.first) || std::count(std::begin(kCloudTypes), std::end(kCloudTypes), bean.nType))
            continue;
        ids.insert(ids.end(), device.second.begin(), device.second.end());
    }
    return ids;
}

int AlarmsOf(const std::list<CAlarmBean>& alarms, long long source)
{
    return int(std::count_if(alarms.begin(), alarms.end(),
                             [source](const CAlarmBean& a) { return a.lSrcId == source; }));
}

} // namespace

void TstSimRights::oneRuleForWhatIsSeen_data()
{
    QTest::addColumn<QString>("account");
    // "", "all but the hall", "the hall only", "playback of the hall only", "one camera of the NVR"
    QTest::addColumn<QString>("narrowing");
    QTest::addColumn<bool>("hall");          // IPC-Hall is seen
    QTest::addColumn<bool>("cloud");         // Cloud-NVR is seen
    QTest::addColumn<bool>("nvr");           // NVR-A is seen
    QTest::newRow("super administrator") << "admin" << "" << true << true << true;
    QTest::newRow("administrator, every camera") << "manager1" << "" << true << true << true;
    QTest::newRow("administrator, the hall excluded") << "manager1" << "the hall only" << false << true << true;
    QTest::newRow("operator, every camera") << "op-live" << "" << true << true << true;
    QTest::newRow("operator, as User Info narrows him") << "op-live" << "all but the hall" << false << false << true;
    QTest::newRow("operator, the hall only") << "op-live" << "the hall only" << true << false << false;
    QTest::newRow("operator, one camera of a device with alarm inputs")
        << "op-live" << "one camera of the NVR" << false << false << true;
    QTest::newRow("operator, playback of the hall only, no live view")
        << "op-play" << "playback of the hall only" << true << false << false;
    QTest::newRow("operator without rights") << "op-none" << "" << false << false << false;
}

// Whatever the account, its trees, channel lists, alarms of devices, cameras and alarm
// inputs alike, the play check and what another program's journal tells it agree on what
// it sees of a device: the tree decides, the others follow it.
void TstSimRights::oneRuleForWhatIsSeen()
{
    QFETCH(QString, account);
    QFETCH(QString, narrowing);
    QFETCH(bool, hall);
    QFETCH(bool, cloud);
    QFETCH(bool, nvr);
    QVERIFY(LoginAs("admin"));
    const std::map<long long, std::set<long long>> cameras = CamerasByDevice();
    QVERIFY(cameras.count(kHall) && cameras.count(kCloudNvr) && cameras.count(kNvr));
    const std::map<long long, std::set<long long>> inputs = CamerasByDevice(2);
    QVERIFY(inputs.count(kNvr));
    const std::map<long long, bool> seenOf = {{kHall, hall}, {kCloudNvr, cloud}, {kNvr, nvr}};
    // Each device's own alarms, its first camera's and its first alarm input's.
    std::map<long long, std::vector<long long>> sourcesOf;
    for (const auto& device : seenOf) {
        sourcesOf[device.first] = {device.first, *cameras.at(device.first).begin()};
        if (inputs.count(device.first))
            sourcesOf[device.first].push_back(*inputs.at(device.first).begin());
    }
    for (const auto& device : sourcesOf)
        for (long long source : device.second) {
            CAlarmBean alarm;
            alarm.nType = 19;
            alarm.lSrcId = source;
            SimControl::RaiseAlarm(alarm);
        }
    int count = 0;
    const std::list<CAlarmBean> every = AllAlarms(&count);
    std::map<long long, long long> orgOf;
    for (const auto& device : seenOf) {
        CDeviceBean bean;
        QCOMPARE(Svc()->DevGetElement(device.first, bean), 0);
        orgOf[device.first] = bean.lOwnerId;
    }
    if (!narrowing.isEmpty()) {
        const std::list<long long> ids = narrowing == "all but the hall" ? OfferedCamerasBut({kHall})
            : narrowing == "one camera of the NVR"
            ? std::list<long long>{*cameras.at(kNvr).begin()}
            : std::list<long long>(cameras.at(kHall).begin(), cameras.at(kHall).end());
        CUserBean user = Account(account.toStdString());
        if (narrowing.startsWith("playback")) {
            user.lstMenuRight.remove(SimRight::Live);
            user.mapResRight.erase(SimRight::Live);
        }
        for (int right : {int(SimRight::Live), int(SimRight::Playback)})
            if (user.mapResRight.count(right))
                user.mapResRight[right].lstIds = ids;
        QCOMPARE(Svc()->UserModifyElement(user), 0);
    }
    QVERIFY(LoginAs(account.toStdString()));
    const std::list<CAlarmBean> alarms = AllAlarms(&count);
    const bool live = Svc()->SessionQueryUserPermission(SimRight::Live) == 1;
    for (const auto& device : seenOf) {
        const QByteArray what = QByteArray::number(device.first);
        std::list<CDeviceBean> devices;
        QCOMPARE(Svc()->OrgGetDevList(orgOf[device.first], devices), 0);
        const bool seen = std::any_of(devices.begin(), devices.end(),
                                      [&device](const CDeviceBean& d) { return d.lId == device.first; });
        QCOMPARE(seen, device.second);
        std::list<CChannelBean> channels;
        QCOMPARE(Svc()->DevGetChannelList(device.first, 0, 0, channels), 0);
        QVERIFY2(channels.empty() != seen, what);
        for (long long source : sourcesOf.at(device.first))
            QVERIFY2(AlarmsOf(alarms, source) == (seen ? AlarmsOf(every, source) : 0),
                     what + " " + QByteArray::number(source));
        CChannelBean chn;
        QCOMPARE(Svc()->GetChnInfo(*cameras.at(device.first).begin(), chn), 0);
        QVERIFY2(((chn.uRights & 0x1) != 0) == (seen && live), what);
    }

    // Another program's alarms and device events, as its build writes them and as rows
    // naming the subject -1, none, or a camera this account sees: told by the alarm's
    // stored source and by the device or channel itself.
    Told told;
    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    const long long borrowed = hall ? *cameras.at(kHall).begin() : MakeChnId(kNvr, 1);
    const QString claims[] = {QStringLiteral("-1"), QString::number(borrowed)};
    auto row = [&other](int group, int type, long long w1, int subject, const QString& ids) {
        return other.Make(QStringLiteral("row %1 %2 %3 %4 %5").arg(group).arg(type).arg(w1).arg(subject).arg(ids).toUtf8()) == 0;
    };
    using namespace SvcEvent::Devices;
    std::map<QString, int> expected;
    for (const auto& device : sourcesOf) {
        const int times = seenOf.at(device.first) ? 1 : 0;
        for (long long source : device.second) {
            const long long id = other.Make("alarm " + QByteArray::number(source));
            QVERIFY(id > 0);
            for (const QString& ids : claims)
                QVERIFY(row(kJournalAlarm, 0, id, 2, ids));
            expected[QStringLiteral("alarm %1").arg(id)] = 3 * times;
        }
        const long long camera = *cameras.at(device.first).begin();
        QCOMPARE(other.Make("rename " + QByteArray::number(device.first)), 0);
        QCOMPARE(other.Make("status " + QByteArray::number(camera) + " 2007"), 0);
        for (const QString& ids : claims) {
            QVERIFY(row(kGroup, kModified, device.first, 1, ids));
            QVERIFY(row(kGroup, kStatus, camera, 1, ids));
        }
        QVERIFY(row(kGroup, kModified, device.first, 0, QStringLiteral("none")));
        expected[QStringLiteral("%1 %2").arg(kDeviceList).arg(device.first)] = times;
        expected[QStringLiteral("%1 %2").arg(kModified).arg(device.first)] = 3 * times;
        expected[QStringLiteral("%1 %2").arg(kStatus).arg(camera)] = 3 * times;
    }
    // Rows about the subject -1 alone are seen by level 0 only: a device list's, and a
    // door's, a right the administrators hold on every door.
    const int admin = account == "admin" ? 1 : 0;
    const int seenDevices = int(std::count_if(seenOf.begin(), seenOf.end(), [](const auto& d) { return d.second; }));
    QVERIFY(row(kGroup, kChanged, 0, 1, QStringLiteral("-1")));
    QVERIFY(row(kGroup, kChanged, 0, 5, QStringLiteral("-1")));
    // With the rename's and the status's of each device seen.
    expected[QStringLiteral("%1 0").arg(kChanged)] = 2 * seenDevices + 2 * admin;
    QVERIFY(row(SvcEvent::Views::kGroup, SvcEvent::Views::kChanged, 0, 0, QStringLiteral("none")));
    QTRY_VERIFY_WITH_TIMEOUT(told.Lines().contains(QStringLiteral("views")), kServiceWaitMs);
    QVERIFY(SimControl::FlushEvents());
    const QStringList lines = told.Lines();
    for (const auto& line : expected)
        QVERIFY2(lines.count(line.first) == line.second, qPrintable(line.first + ": " + lines.join(QLatin1String("; "))));
}

void TstSimRights::faceRecordsNeedTheFaceRights()
{
    CAlarmQueryCond cond;
    QVERIFY(LoginAs("op-none"));
    for (tagFaceRecordType kind : {FACE_RECORD_PASSING, FACE_RECORD_ALARM}) {
        int count = -1;
        QCOMPARE(Svc()->FaceAlarmQueryElement(cond, kind, count), kNoRight);
        QCOMPARE(count, -1);
        std::list<CFaceAlarmLogInfo> records;
        QCOMPARE(Svc()->FaceAlarmGetElement(0, 10, kind, records), kNoRight);
        QVERIFY(records.empty());
    }
    // The face alarm records with the live face right, the pass-through ones with theirs.
    SimControl::Grant(SimRight::FaceLive, true);
    int count = 0;
    QCOMPARE(Svc()->FaceAlarmQueryElement(cond, FACE_RECORD_ALARM, count), 0);
    QVERIFY(count > 0);
    std::list<CFaceAlarmLogInfo> records;
    QCOMPARE(Svc()->FaceAlarmGetElement(0, 1, FACE_RECORD_ALARM, records), 0);
    QCOMPARE(int(records.size()), 1);
    QCOMPARE(Svc()->FaceAlarmQueryElement(cond, FACE_RECORD_PASSING, count), kNoRight);
    SimControl::Grant(SimRight::FaceLive, false);
    CFaceAlarmLogInfo detail;
    QCOMPARE(Svc()->FaceGetAlarmDetial(records.front().lId, records.front().nLibType, detail), kNoRight);
    QVERIFY(detail.strAlarmSrc.empty());
}

void TstSimRights::mailPasswordAndSiteSettings()
{
    QVERIFY(LoginAs("admin"));
    CEmailParam mail;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_EMAIL, &mail), 0);
    mail.strServer = "mail.example.com";
    mail.nAuth = 1;
    mail.strUser = "site";
    mail.strPassword = "Mail#Secret1";
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_EMAIL, &mail), 0);
    CAlarmParam alarm;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_ALARM, &alarm), 0);

    // Without right 32: the password is not given and no site setting is written.
    QVERIFY(LoginAs("op-live"));
    CEmailParam read;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_EMAIL, &read), 0);
    QCOMPARE(read.strServer, mail.strServer);
    QVERIFY(read.strPassword.empty());
    CEmailParam other = mail;
    other.strServer = "evil.example.com";
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_EMAIL, &other), kUserRefusal);
    CLogParam log;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_LOG, &log), 0);
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LOG, &log), kUserRefusal);
    // The alarm-sound switch alone stays open, as do the user's own settings.
    CAlarmParam sound;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_ALARM, &sound), 0);
    sound.nSoundEnable = sound.nSoundEnable ? 0 : 1;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_ALARM, &sound), 0);
    sound.nPlayBefore += 5;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_ALARM, &sound), kUserRefusal);
    CSnapshotParam snapshot;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &snapshot), 0);
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_SNAPSHOT, &snapshot), 0);
    // Without a session the mail settings are not given at all.
    Svc()->SessionLogout();
    CEmailParam unread;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_EMAIL, &unread), kNotLoggedIn);
    QVERIFY(unread.strServer.empty() && unread.strPassword.empty());

    // With it (manager1 holds 32): the stored password, unchanged.
    QVERIFY(LoginAs("manager1"));
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_EMAIL, &read), 0);
    QCOMPARE(read, mail);
}

namespace {

using SimOpCalls::g_chn;
using SimOpCalls::g_dev;
using SimOpCalls::g_wnd;

using Pane = NativePane;

// What a caller could change: the store (but its operation log), the files of the data
// folder (recordings, snapshots, the outbox, a staged import; not the store and logs),
// the letters sent and the alarm outputs switched.
struct SiteState {
    QByteArray store;
    QStringList files;
    size_t letters = 0;
    std::map<long long, int> outputs;
    int alarms = 0;
    int recording = 0;  // the pane's local and central recording
    bool operator==(const SiteState& o) const
    {
        return store == o.store && files == o.files && letters == o.letters && outputs == o.outputs
            && alarms == o.alarms && recording == o.recording;
    }
};

// Counts the alarms raised while it lives.
class AlarmCounter : public IObserver<CAlarmBean>
{
public:
    AlarmCounter() { Svc()->AlarmAttachEvent(this); }
    ~AlarmCounter() override { Svc()->AlarmDetachEvent(this); }
    void Update(CAlarmBean&) override { ++count; }
    std::atomic<int> count{0};
};
AlarmCounter* g_alarms = nullptr;

// The store's digest, taken again only once another connection has written to it.
class StoreWatch
{
public:
    StoreWatch()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("watch"));
        db.setDatabaseName(SimControl::StorePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
    }
    ~StoreWatch() { QSqlDatabase::removeDatabase(QStringLiteral("watch")); }
    QByteArray Digest()
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("watch")));
        const qlonglong version = q.exec(QStringLiteral("PRAGMA data_version")) && q.next() ? q.value(0).toLongLong() : -1;
        if (version < 0 || version != m_version || m_digest.isEmpty())
            m_digest = StoreDigest();
        m_version = version;
        return m_digest;
    }

private:
    qlonglong m_version = -1;
    QByteArray m_digest;
};

SiteState StateOf(StoreWatch* watch = nullptr)
{
    SimControl::FlushEvents();
    SiteState state;
    state.store = watch ? watch->Digest() : StoreDigest();
    const QString root = SimControl::DataRoot();
    const QString store = QFileInfo(SimControl::StorePath()).fileName();
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (!name.startsWith(store) && !name.contains(QLatin1String(".log")))
            state.files << path.mid(root.size()) + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    state.files.sort();
    state.letters = SimControl::Outbox().size();
    state.outputs = SimControl::SwitchedAlarmOutputs();
    state.alarms = g_alarms ? g_alarms->count.load() : 0;
    CPlayStatusBean status;
    if (g_wnd && Svc()->AvPlayGetStatus(g_wnd, status) == 0)
        state.recording = status.nLocalRec + 2 * status.nCentralRec;
    return state;
}

// Ids of the demo site the calls below need, read as admin.
struct SiteIds {
    CHN_ID chn = MakeChnId(1, 1);        // a camera of device 1
    CHN_ID otherChn = MakeChnId(1, 2);   // another camera of device 1
    DEV_ID dev = 1;
    DEV_ID otherDev = 2;
    std::list<long long> outputs;        // alarm outputs of device 1
    long long spot = -1;                 // an e-map spot with an alarm
    std::list<long long> patrols;
    long long user = -1;                 // op-play
    QString config;                      // a configuration exported by admin
    CPlaybackTagInfo renamed, deleted;   // tags of the camera
    CPlaybackLockInfo lock;              // a lock of the camera
    long long partition = -1;            // an online alarm-host partition
    int partitionState = 0;
    QString picture;                     // a snapshot in the data folder
};
SiteIds g_ids;

// Calls with arguments that succeed for admin; where an operation has one, the tests
// below call it besides (walk) or instead of (rights) the empty call.
// clang-format off
const OpCall kRealCalls[] = {
    {"AlarmOutTrigger", [](CServiceManager* s) { std::list<CBatchTaskResult> r; for (long long id : g_ids.outputs) r.emplace_back(id, 0); return s->AlarmOutTrigger(0, r); }},
    {"AlarmTriggerEmergency", [](CServiceManager* s) { return s->AlarmTriggerEmergency(g_chn); }},
    {"EmapClearAlarm", [](CServiceManager* s) { return s->EmapClearAlarm(g_ids.spot); }},
    {"PatrolEnable", [](CServiceManager* s) { std::list<CBatchTaskResult> r; for (long long id : g_ids.patrols) r.emplace_back(id, 0); return s->PatrolEnable(0, r); }},
    {"SendMail", [](CServiceManager* s) { CEmailLetter l("ALARM", "evacuate now"); return s->SendMail(l); }},
    {"SendMail", [](CServiceManager* s) { CEmailParam a; a.strServer = "mail.example.com"; a.strRecipient1 = "x@example.com"; CEmailLetter l("Test Mail", "x"); return s->SendMail(a, l); }},
    {"AvStartManualRec", [](CServiceManager* s) { return s->AvStartManualRec(g_wnd); }},
    {"SetSysConfig", [](CServiceManager* s) { CLogParam p; p.nOperationLogKeep = 10; p.nAlarmLogKeep = 10; return s->SetSysConfig(SYS_CFG_LOG, &p); }},
    {"SetSysConfig", [](CServiceManager* s) { CEmailParam p; p.strServer = "evil.example.com"; p.strRecipient1 = "x@example.com"; return s->SetSysConfig(SYS_CFG_EMAIL, &p); }},
    {"ResetSysConfig", [](CServiceManager* s) { return s->ResetSysConfig(SYS_CFG_EMAIL); }},
    {"ImportSysConfig", [](CServiceManager* s) { return s->ImportSysConfig(g_ids.config.toUtf8().constData()); }},
    {"DevDelElements", [](CServiceManager* s) { std::list<long long> ids = {g_dev}; return s->DevDelElements(ids); }},
    {"UserDelElements", [](CServiceManager* s) { std::list<long long> ids = {g_ids.user}; return s->UserDelElements(ids); }},
    {"DevSyncTime", [](CServiceManager* s) { return s->DevSyncTime(g_dev); }},
    {"AvAddChnTag", [](CServiceManager* s) { CPlaybackTagInfo t; t.lChnId = g_chn; t.nTime = 1000; t.strName = "added"; std::string key; return s->AvAddChnTag(t, RECORD_SRC_CENTER, key); }},
    {"AvModifyTagName", [](CServiceManager* s) { CPlaybackTagInfo t = g_ids.renamed; t.strName = "renamed"; return s->AvModifyTagName(t, RECORD_SRC_CENTER); }},
    {"AvDeleteTag", [](CServiceManager* s) { CPlaybackTagInfo t = g_ids.deleted; return s->AvDeleteTag(t, RECORD_SRC_CENTER); }},
    {"AvAddRecordLock", [](CServiceManager* s) { CPlaybackLockInfo l; l.lChnId = g_chn; l.nBegin = 1000; l.nEnd = 2000; return s->AvAddRecordLock(l); }},
    {"AvDeleteReordLock", [](CServiceManager* s) { CPlaybackLockInfo l = g_ids.lock; return s->AvDeleteReordLock(l); }},
    {"PtzSetSpeed", [](CServiceManager* s) { return s->PtzSetSpeed(g_chn, 5); }},
    {"AvSet3DPosition", [](CServiceManager* s) { return s->AvSet3DPosition(g_wnd, 1); }},
    {"AvAreaZoom", [](CServiceManager* s) { CZoomAreaBean a; a.nPaneWidth = 200; a.nPaneHeight = 150; a.nWidth = 20; a.nHeight = 20; return s->AvAreaZoom(g_wnd, 1, a); }},
    {"AvSearchLockedRecord", [](CServiceManager* s) { std::map<CHN_ID, RECORDLOCK_LIST> l; return s->AvSearchLockedRecord(std::list<CHN_ID>{g_chn}, 0, 2000000000, RECORD_SRC_CENTER, l); }},
    {"AvSearchLockedRecord", [](CServiceManager* s) { RECORDLOCK_LIST l; return s->AvSearchLockedRecord(g_chn, 0, 2000000000, RECORD_SRC_CENTER, l); }},
    {"AvSearchChnsRecTags", [](CServiceManager* s) { std::map<CHN_ID, RECORDTAG_LIST> t; return s->AvSearchChnsRecTags(std::list<CHN_ID>{g_chn}, RECORD_SRC_CENTER, 0, 2000000000, "", t); }},
    {"AvSearchSnap", [](CServiceManager* s) { std::map<CHN_ID, SNAP_LIST> p; return s->AvSearchSnap(std::list<CHN_ID>{g_chn}, 0, 2000000000, p); }},
    {"AvQureryRecordMonthStatus", [](CServiceManager* s) { CRecMonthInfo q; q.lstChn = {g_chn}; q.nYear = 2026; q.nMonth = 1; CRecMonthResult r; return s->AvQureryRecordMonthStatus(q, r); }},
    {"AvStartIntercom", [](CServiceManager* s) { return s->AvStartIntercom(g_chn); }},
    {"AvRecordPlay", [](CServiceManager* s) { CVideoRecordParam p; p.lChnId = g_chn; p.nDayBegin = 0; p.nDayEnd = 2000000000; p.nPlayTime = 1000; return s->AvRecordPlay(g_wnd, p); }},
    {"AlarmPointSetCommand", [](CServiceManager* s) { std::list<CBatchTaskResult> r{{g_ids.partition, 0}}; return s->AlarmPointSetCommand(g_ids.partitionState == ALARM_POINT_ARM ? ALARM_POINT_DISARM : ALARM_POINT_ARM, r); }},
    {"CopyRecplan", [](CServiceManager* s) { CLocalRecordPlanBean p; s->CameraGetDefaultLocalRecordPlan(g_chn, p); p.nEnable = 0; std::list<CHN_ID> c{g_chn}; return s->CopyRecplan(c, p, 0); }},
    {"InitCustomProperty", [](CServiceManager* s) { CCustomProperty p; p.lId = 5; p.nEnable = 1; p.strName = "Attribute5"; return s->InitCustomProperty({p}); }},
    {"SetImageMarks", [](CServiceManager* s) { return s->SetImageMarks("marked", QFile::encodeName(g_ids.picture).constData()); }},
};
// clang-format on

// The calls of an operation the rights tests make: its real ones, else its empty ones.
std::vector<const OpCall*> CallsOf(const char* name)
{
    std::vector<const OpCall*> calls;
    for (const OpCall& c : kRealCalls)
        if (qstrcmp(c.name, name) == 0)
            calls.push_back(&c);
    if (calls.empty())
        for (const OpCall& c : kCalls)
            if (qstrcmp(c.name, name) == 0)
                calls.push_back(&c);
    return calls;
}

// The result the call log holds for the last call (-1: none).
int LastResult(const char* name)
{
    const std::vector<SimControl::Call> calls = SimControl::Calls();
    const std::string prefix = std::string(name) + "@";
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->name == name || it->name.rfind(prefix, 0) == 0)
            return it->result;
    return -1;
}

// Reads the ids above (as admin) and sets up what the real calls act on.
void ReadSiteIds(const QString& folder)
{
    QVERIFY(LoginAs("admin"));
    g_ids = SiteIds();
    std::list<CChannelBean> outputs;
    QCOMPARE(Svc()->GetRelatedChnList(g_ids.chn, CHN_TYPE_ALARM_OUT, outputs), 0);
    for (const CChannelBean& out : outputs)
        g_ids.outputs.push_back(out.lId);
    QVERIFY(!g_ids.outputs.empty());
    std::list<CPatrolBean> patrols;
    QCOMPARE(Svc()->PatrolQueryElement(patrols, 1), 0);
    for (const CPatrolBean& p : patrols)
        g_ids.patrols.push_back(p.lId);
    QVERIFY(!g_ids.patrols.empty());
    g_ids.user = Account("op-play").lId;
    // Two tags and a lock of the camera.
    for (CPlaybackTagInfo* tag : {&g_ids.renamed, &g_ids.deleted}) {
        tag->lChnId = g_ids.chn;
        tag->nTime = 500;
        tag->strName = "tag";
        QCOMPARE(Svc()->AvAddChnTag(*tag, RECORD_SRC_CENTER, tag->strKey), 0);
    }
    g_ids.lock.lChnId = g_ids.chn;
    g_ids.lock.nBegin = 500;
    g_ids.lock.nEnd = 600;
    QCOMPARE(Svc()->AvAddRecordLock(g_ids.lock), 0);
    // Mail goes out once a server and a recipient are set.
    CEmailParam mail;
    mail.strServer = "mail.example.com";
    mail.strRecipient1 = "guard@example.com";
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_EMAIL, &mail), 0);
    g_ids.config = folder + QStringLiteral("/exported.zip");
    QCOMPARE(Svc()->ExportSysConfig(g_ids.config.toUtf8().constData()), 0);
    // A spot whose channel has an alarm.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ids"));
        db.setDatabaseName(SimControl::StorePath());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT id, link FROM emap_elems WHERE kind = 0 ORDER BY id")));
        QVERIFY(q.next());
        g_ids.spot = q.value(0).toLongLong();
        const long long link = q.value(1).toLongLong();
        q.finish();
        CAlarmBean alarm;
        alarm.lAlarmId = 900001;
        alarm.nType = 1;
        alarm.lSrcId = link;
        alarm.strTime = "2026-01-01 10:00:00";
        SimControl::RaiseAlarm(alarm);
        QVERIFY(SimControl::FlushEvents());
        QSqlQuery a(db);
        QVERIFY(a.exec(QStringLiteral("SELECT COUNT(*) FROM emap_alarms")) && a.next());
        QVERIFY(a.value(0).toInt() > 0);
    }
    // A partition to arm or disarm, a face property still to set up, a snapshot to mark.
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("ids"));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT id, point_state FROM channels WHERE kind = 6 AND point_kind <> 0"
                                      " AND status IN (0, 2014, 5095) ORDER BY id")));
        QVERIFY(q.next());
        g_ids.partition = q.value(0).toLongLong();
        g_ids.partitionState = q.value(1).toInt();
        q.finish();
        QVERIFY(q.exec(QStringLiteral("DELETE FROM face_props WHERE id = 5")));
    }
    g_ids.picture = SimControl::DataRoot() + QStringLiteral("/marked.jpg");
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(g_ids.picture, "JPG"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ids"));
    g_chn = g_ids.chn;
    g_dev = g_ids.dev;
}

// Operations that may change the site, with why.
const std::map<QString, QString> kMayChangeWithSession = {
    {"SetSysConfig", "the session's own settings, the start-up settings and the language"},
    {"SessionLogin", "a login as another account"},
    {"SessionUnlock", "a wrong password counts toward the account's lock"},
    {"HisAddHistoryItems", "the user's own list of played channels"},
    {"HisDelHistoryItem", "the user's own list of played channels"},
    {"HisDelHistoryAllItems", "the user's own list of played channels"},
    {"SetLastScreenState", "the user's own screen layout"},
    {"UserModifyElement", "a user's own password"},
    {"PtzGetPresetList", "the site's demo presets are stored at the first read"},
};
const std::map<QString, QString> kMayChangeWithoutSession = {
    {"StartupService", "start-up: sets up a new site, drops entries past their retention"},
    {"TakeImportCfgEffect", "start-up: applies a configuration a session with right 32 imported"},
    {"SetSysConfig", "the login dialog's start-up settings and the language"},
    {"SessionLogin", "the login"},
};

} // namespace

void TstSimRights::everyOperationLeavesTheSite_data()
{
    QTest::addColumn<bool>("session");
    QTest::newRow("op-none") << true;
    QTest::newRow("no session") << false;
}

// Every operation, called as op-none and without a session, leaves the site as it was,
// but for those listed with their reason.
void TstSimRights::everyOperationLeavesTheSite()
{
    QFETCH(bool, session);
    ReadSiteIds(m_site->Path());
    Pane pane;
    g_wnd = pane.Handle();
    AlarmCounter alarms;
    g_alarms = &alarms;
    // op-none with a pane playing the camera (opened while he held live view).
    const auto restore = [session, &pane] {
        const bool in = Svc()->SessionGetLoginStatus() == 1;
        if (session && !in)
            QVERIFY(LoginAs("op-none"));
        if (!session && in)
            QCOMPARE(Svc()->SessionLogout(), 0);
        CPlayStatusBean status;
        if (session && (Svc()->AvPlayGetStatus(pane.Handle(), status) != 0 || status.nPlayType == VIDEO_PLAY_NONE)) {
            SimControl::Grant(SimRight::Live, true);
            QCOMPARE(Svc()->AvPlayLive(g_ids.chn, pane.Handle(), 1), 0);
            SimControl::Grant(SimRight::Live, false);
        }
    };
    QCOMPARE(Svc()->SessionLogout(), 0);
    const std::map<QString, QString>& allowed = session ? kMayChangeWithSession : kMayChangeWithoutSession;
    // The empty calls, then those with real arguments (which no list lets change anything).
    std::vector<std::pair<const OpCall*, bool>> calls;
    for (const OpCall& c : kCalls)
        calls.emplace_back(&c, true);
    for (const OpCall& c : kRealCalls)
        calls.emplace_back(&c, false);
    QStringList changed;
    int walked = 0;
    StoreWatch watch;
    for (const auto& entry : calls) {
        const OpCall* c = entry.first;
        restore();
        const SiteState before = StateOf(&watch);
        c->call(Svc());
        const SiteState after = StateOf(&watch);
        ++walked;
        if (!(after == before) && !(entry.second && allowed.count(QString::fromLatin1(c->name))))
            changed << QString::fromLatin1(c->name);
    }
    Svc()->AvStopPlay(g_wnd);
    g_wnd = nullptr;
    g_alarms = nullptr;
    QVERIFY(walked > 450);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(' ')));
}

namespace {

// Every right number an account can hold.
const int kLastRight = 49;

// The refusal a call of the row answers and logs.
bool Refused(const SimOpRule* rule, int rc, const char* name)
{
    return rc == (rule->answer == SimAnswer::Value ? 0 : rule->refusal) && LastResult(name) == rule->refusal;
}

// Ran past the table's refusals (what it then answers is the operation's own business).
bool Admitted(const SimOpRule* rule, const char* name)
{
    const int rc = LastResult(name);
    return rc != -1 && rc != rule->refusal && rc != kNotLoggedIn;
}

// Rows held per channel whose calls here end before the channel is looked at: a transfer
// the stand-in does not offer, a download task to start again, and the recorded patrol
// of the one head that records one.
const std::set<QString> kArgumentsFirst = {
    "AvPlayTransByTime", "AvRecordReDownload",
    "PtzRecordCruiseTrackDel", "PtzRecordCruiseTrackRec", "PtzRecordCruiseTrackRecStop",
    "PtzRecordCruiseTrackStart", "PtzRecordCruiseTrackStop",
};

// Operations whose right is held per channel or device.
const std::map<QString, SimScope> kHeldPerResource = {
    {"AlarmOutTrigger", SimScope::Device}, {"AlarmTriggerEmergency", SimScope::Channel},
    {"AvAddChnTag", SimScope::Channel}, {"AvAddRecordLock", SimScope::Channel},
    {"AvAreaZoom", SimScope::Channel}, {"AvDeleteReordLock", SimScope::Channel},
    {"AvDeleteTag", SimScope::Channel}, {"AvModifyTagName", SimScope::Channel},
    {"AvPlayTransByTime", SimScope::Channel}, {"AvQureryRecordMonthStatus", SimScope::Channel},
    {"AvRecordPlay", SimScope::Channel}, {"AvRecordReDownload", SimScope::Channel},
    {"AvRecordStartDownload", SimScope::Channel}, {"AvSearchChnsRecTags", SimScope::Channel},
    {"AvSearchLockedRecord", SimScope::Channel}, {"AvSearchRecord", SimScope::Channel},
    {"AvSearchRecordTags", SimScope::Channel}, {"AvSearchSnap", SimScope::Channel}, {"AvSet3DPosition", SimScope::Channel},
    {"AvSmartRecordSearch", SimScope::Channel}, {"AvSnapshot", SimScope::Channel},
    {"AvStartIntercom", SimScope::Channel}, {"AvStartManualRec", SimScope::Channel},
    {"AvStartRecord", SimScope::Channel}, {"AvStopManualRec", SimScope::Channel},
    {"CameraSetLocalRecordPlan", SimScope::Channel}, {"CopyRecplan", SimScope::Channel},
    {"DevGotoRemoteConfig", SimScope::Device},
    {"DevSetEncodeInfo", SimScope::Device}, {"DevSetImageInfo", SimScope::Device},
    {"DevSetOsdContentInfo", SimScope::Device}, {"DevSetOsdContentStyleInfo", SimScope::Device},
    {"DevSyncTime", SimScope::Device}, {"PtzAddCruise", SimScope::Channel},
    {"PtzDelCruise", SimScope::Channel}, {"PtzDelPreset", SimScope::Channel},
    {"PtzGotoPreset", SimScope::Channel}, {"PtzModifyCruise", SimScope::Channel},
    {"PtzRecordCruiseTrackDel", SimScope::Channel}, {"PtzRecordCruiseTrackRec", SimScope::Channel},
    {"PtzRecordCruiseTrackRecStop", SimScope::Channel}, {"PtzRecordCruiseTrackStart", SimScope::Channel},
    {"PtzRecordCruiseTrackStop", SimScope::Channel}, {"PtzSetCommand", SimScope::Channel},
    {"PtzSetGuard", SimScope::Channel}, {"PtzSetPreset", SimScope::Channel},
    {"PtzSetSpeed", SimScope::Channel}, {"PtzStartCruise", SimScope::Channel},
    {"PtzStopCruise", SimScope::Channel}, {"SetImageEnhanceInfo", SimScope::Device},
};

std::vector<const SimOpRule*> RowsWithARight()
{
    size_t count = 0;
    const SimOpRule* rules = SimOpRules(&count);
    std::vector<const SimOpRule*> rows;
    for (size_t i = 0; i < count; ++i)
        if (rules[i].right != SimRight::None)
            rows.push_back(&rules[i]);
    return rows;
}

} // namespace

// Each row with a right: refused to an account holding every other right, run for one
// holding only that right (or only its second right).
void TstSimRights::rowsNeedTheirOwnRight()
{
    ReadSiteIds(m_site->Path());
    const std::vector<const SimOpRule*> rows = RowsWithARight();
    QVERIFY(rows.size() > 150);
    QVERIFY(LoginAs("manager1"));
    for (int right = 0; right <= kLastRight; ++right)
        SimControl::Grant(right, true);
    for (const SimOpRule* rule : rows) {
        SimControl::Grant(rule->right, false);
        if (rule->orRight != SimRight::None)
            SimControl::Grant(rule->orRight, false);
        for (const OpCall* c : CallsOf(rule->name)) {
            SimControl::ClearCalls();
            QVERIFY2(Refused(rule, c->call(Svc()), rule->name), rule->name);
        }
        SimControl::Grant(rule->right, true);
        if (rule->orRight != SimRight::None)
            SimControl::Grant(rule->orRight, true);
    }
    // A manager stripped of every right: the level rules of user management let him work.
    QVERIFY(LoginAs("manager2"));
    for (int right = 0; right <= kLastRight; ++right)
        SimControl::Grant(right, false);
    for (const SimOpRule* rule : rows) {
        for (int right : {rule->right, rule->orRight}) {
            if (right == SimRight::None)
                continue;
            SimControl::Grant(right, true);
            for (const OpCall* c : CallsOf(rule->name)) {
                SimControl::ClearCalls();
                c->call(Svc());
                QVERIFY2(Admitted(rule, rule->name), qPrintable(QStringLiteral("%1 with only right %2: %3")
                                                                     .arg(rule->name).arg(right).arg(LastResult(rule->name))));
            }
            SimControl::Grant(right, false);
        }
    }
}

// Each row held per channel or device: refused to an operator holding its right on
// another channel or device only, run for one holding it on the one called.
void TstSimRights::rowsPerResourceNeedThatResource()
{
    ReadSiteIds(m_site->Path());
    size_t count = 0;
    const SimOpRule* rules = SimOpRules(&count);
    for (size_t i = 0; i < count; ++i)
        if (rules[i].scope != SimScope::Whole)
            QVERIFY2(kHeldPerResource.count(QString::fromLatin1(rules[i].name)), rules[i].name);
    int tried = 0;
    QStringList wrong;
    int i = 0;
    for (const auto& held : kHeldPerResource) {
        ++i;
        const SimOpRule* rule = Rule(held.first.toLatin1().constData());
        QVERIFY2(rule && rule->right != SimRight::None, qPrintable(held.first));
        if (kArgumentsFirst.count(held.first))
            continue;
        const bool channel = held.second == SimScope::Channel;
        for (bool own : {false, true}) {
            const long long other = channel ? g_ids.otherChn : g_ids.otherDev;
            const long long called = channel ? g_ids.chn : g_ids.dev;
            // Calls that name no resource name 0: the right held on it too.
            const std::list<long long> ids = own ? std::list<long long>{called, 0} : std::list<long long>{other};
            const std::string name = std::string(own ? "own-" : "other-") + std::to_string(i);
            QCOMPARE(m_site->LoginAsOperator(name, {{SimRight::Live, {g_ids.chn}}, {rule->right, ids}}), 0);
            Pane pane;
            QCOMPARE(Svc()->AvPlayLive(g_ids.chn, pane.Handle(), 1), 0);
            g_wnd = pane.Handle();
            for (const OpCall* c : CallsOf(rule->name)) {
                SimControl::ClearCalls();
                const int rc = c->call(Svc());
                if (own ? !Admitted(rule, rule->name) : !Refused(rule, rc, rule->name))
                    wrong << QStringLiteral("%1 %2: %3").arg(own ? "own" : "other", rule->name).arg(LastResult(rule->name));
            }
            Svc()->AvStopPlay(g_wnd);
            g_wnd = nullptr;
        }
        ++tried;
    }
    QVERIFY(tried > 20);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

namespace {

// A manager holding user management, client configuration, live view but for one channel
// and device configuration but for one device.
void MakeNarrowManager()
{
    QVERIFY(LoginAs("admin"));
    CUserBean manager = Account("manager2");
    manager.lstMenuRight = {SimRight::Users, SimRight::ClientConfig};
    manager.mapResRight.clear();
    manager.mapResRight[SimRight::Live].nRight = SimRight::Live;
    manager.mapResRight[SimRight::Live].lstIds = {MakeChnId(1, 2)};
    manager.mapResRight[SimRight::DeviceConfig].nRight = SimRight::DeviceConfig;
    manager.mapResRight[SimRight::DeviceConfig].lstIds = {2};
    QCOMPARE(Svc()->UserModifyElement(manager), 0);
}

} // namespace

void TstSimRights::grantsStayWithinTheGrantersRights_data()
{
    QTest::addColumn<QString>("granter");
    QTest::addColumn<QList<int>>("menu");
    QTest::addColumn<int>("right");
    QTest::addColumn<QList<long long>>("ids");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("level");
    const QList<long long> none;
    // Level 1: a manager grants what he holds, within his exclusions.
    QTest::newRow("1: menu right held") << QStringLiteral("manager2") << QList<int>{SimRight::ClientConfig} << -1 << none << 0 << 2;
    QTest::newRow("1: menu right not held") << QStringLiteral("manager2") << QList<int>{SimRight::Devices} << -1 << none << 5070 << 2;
    QTest::newRow("1: channel held") << QStringLiteral("manager2") << QList<int>{} << int(SimRight::Live)
                                     << QList<long long>{MakeChnId(1, 1)} << 0 << 2;
    QTest::newRow("1: channel excluded") << QStringLiteral("manager2") << QList<int>{} << int(SimRight::Live)
                                         << QList<long long>{MakeChnId(1, 1), MakeChnId(1, 2)} << 5070 << 2;
    QTest::newRow("1: device held") << QStringLiteral("manager2") << QList<int>{} << int(SimRight::DeviceConfig)
                                    << QList<long long>{1} << 0 << 2;
    QTest::newRow("1: device excluded") << QStringLiteral("manager2") << QList<int>{} << int(SimRight::DeviceConfig)
                                        << QList<long long>{1, 2} << 5070 << 2;
    QTest::newRow("1: resource right not held") << QStringLiteral("manager2") << QList<int>{} << int(SimRight::TimeSync)
                                                << QList<long long>{1} << 5070 << 2;
    // Level 2: an operator grants nothing, even with user management.
    QTest::newRow("2: menu right held") << QStringLiteral("op-live") << QList<int>{SimRight::Live} << -1 << none << 5070 << 2;
    // Every resource right with an empty list: to an Operator it grants the right for
    // nothing selected, to an administrator level for everything; either way only a
    // granter who holds the right may give it, and a manager writes no administrator.
    const int resourceRights[] = {SimRight::Live, SimRight::Playback, SimRight::AlarmConfig, SimRight::Audio,
        SimRight::Broadcast, SimRight::Ptz, SimRight::Snapshot, SimRight::LocalRecording, SimRight::LocalPlayback,
        SimRight::Download, SimRight::AudioDevice, SimRight::Groups, 42, 43, 44, 45, SimRight::DeviceConfig,
        SimRight::TimeSync, SimRight::AlarmConfigDevice};
    for (int right : resourceRights) {
        const bool held = right == SimRight::Live || right == SimRight::DeviceConfig;
        QTest::addRow("1: right %d, no ids, to an Operator", right)
            << QStringLiteral("manager2") << QList<int>{} << right << none << (held ? 0 : 5070) << 2;
        QTest::addRow("1: right %d, no ids, to an administrator", right)
            << QStringLiteral("manager2") << QList<int>{} << right << none << 5070 << 1;
    }
}

void TstSimRights::grantsStayWithinTheGrantersRights()
{
    QFETCH(QString, granter);
    QFETCH(QList<int>, menu);
    QFETCH(int, right);
    QFETCH(QList<long long>, ids);
    QFETCH(int, result);
    QFETCH(int, level);
    MakeNarrowManager();
    if (granter == QLatin1String("op-live")) {
        CUserBean op = Account("op-live");
        op.lstMenuRight.push_back(SimRight::Users);
        QCOMPARE(Svc()->UserModifyElement(op), 0);
    }
    QVERIFY(LoginAs(granter.toStdString()));
    CUserBean user;
    user.strName = "op-new";
    user.nLevel = level;
    CCommonUtil::Encrypt(kDemoPassword, user.strPassword);
    for (int n : menu)
        user.lstMenuRight.push_back(n);
    if (right >= 0) {
        user.mapResRight[right].nRight = right;
        user.mapResRight[right].lstIds = std::list<long long>(ids.begin(), ids.end());
    }
    QCOMPARE(Svc()->UserAddElement(user), result);
    // The same grant to an existing account.
    QVERIFY(LoginAs("admin"));
    CUserBean target = Account(level == 2 ? "op-none" : "manager1");
    QVERIFY(LoginAs(granter.toStdString()));
    for (int n : menu)
        target.lstMenuRight.push_back(n);
    if (right >= 0) {
        target.mapResRight[right].nRight = right;
        target.mapResRight[right].lstIds = std::list<long long>(ids.begin(), ids.end());
    }
    QCOMPARE(Svc()->UserModifyElement(target), result);
}

// Before a login only what start-up and the login dialog call answers.
void TstSimRights::settingsBeforeLogin()
{
    ReadSiteIds(m_site->Path());
    QCOMPARE(Svc()->SessionLogout(), 0);
    const SiteState before = StateOf();
    CStartupParam startup;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    CCustomizedInfo site;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_CUSTOMIZED, &site), 0);
    std::string language;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    QVERIFY(!language.empty());
    CEmailParam mail;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_EMAIL, &mail), kNotLoggedIn);
    QVERIFY(mail.strServer.empty());
    CLogParam log;
    log.nOperationLogKeep = 10;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LOG, &log), kNotLoggedIn);
    mail.strServer = "evil.example.com";
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_EMAIL, &mail), kNotLoggedIn);
    QCOMPARE(Svc()->ResetSysConfig(SYS_CFG_EMAIL), kNotLoggedIn);
    const QString exported = m_site->Path() + QStringLiteral("/before-login.zip");
    QCOMPARE(Svc()->ExportSysConfig(exported.toUtf8().constData()), kNotLoggedIn);
    QVERIFY(!QFileInfo::exists(exported));
    QCOMPARE(Svc()->ImportSysConfig(g_ids.config.toUtf8().constData()), kNotLoggedIn);
    QVERIFY(StateOf() == before);
    // The login dialog's own writes.
    startup.nSavePassword = 1 - startup.nSavePassword;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    // With a session, right 32 decides (manager2 holds it, op-live does not).
    QVERIFY(LoginAs("op-live"));
    QCOMPARE(Svc()->ExportSysConfig(exported.toUtf8().constData()), kUserRefusal);
    QCOMPARE(Svc()->TakeImportCfgEffect(), kUserRefusal);
    QVERIFY(LoginAs("manager2"));
    QCOMPARE(Svc()->ExportSysConfig(exported.toUtf8().constData()), 0);
    QCOMPARE(Svc()->TakeImportCfgEffect(), 0);
}

// The face libraries' members and the face tasks go to a session with right 21 or 23.
void TstSimRights::faceLibraryReadsNeedAFaceRight()
{
    QVERIFY(LoginAs("admin"));
    std::list<CFaceLibInfo> libs;
    QCOMPARE(Svc()->FaceGetLib(0, libs), 0);
    QVERIFY(!libs.empty());
    const long long lib = libs.front().lId;
    std::list<CFaceTaskInfo> seeded;
    QCOMPARE(Svc()->FaceGetTaskList(0, seeded), 0);
    QVERIFY(!seeded.empty());
    const long long taskId = seeded.front().lId;
    const auto reads = [lib, taskId](int* refused) {
        std::list<CFaceLibInfo> l;
        CFaceLibInfo info;
        CFaceMemberQueryCond cond;
        int total = 0;
        std::list<CFaceInfo> members;
        std::list<CFaceTaskInfo> tasks;
        CFaceTaskInfo task;
        const int results[] = {Svc()->FaceGetLib(0, l), Svc()->FaceGetLibInfo(lib, info),
                               Svc()->FaceQueryLib(lib, cond, total, members), Svc()->FaceGetTaskList(0, tasks),
                               Svc()->FaceGetTaskInfo(taskId, task)};
        *refused = 0;
        for (int rc : results)
            *refused += rc == kNoRight;
        return l.empty() && info.strName.empty() && members.empty() && tasks.empty() && task.lId == -1;
    };
    int refused = 0;
    for (const char* user : {"op-none", "op-live"}) {
        QVERIFY(LoginAs(user));
        QVERIFY2(reads(&refused), user);
        QCOMPARE(refused, 5);
    }
    for (int right : {SimRight::FaceLive, SimRight::FaceRecords}) {
        QVERIFY(LoginAs("op-none"));
        SimControl::Grant(right, true);
        QVERIFY(!reads(&refused));
        QCOMPARE(refused, 0);
    }
}

// A schedule copied to a held and an unheld channel reaches the held one only.
void TstSimRights::scheduleCopiedToHeldChannelsOnly()
{
    const CHN_ID held = MakeChnId(1, 1), other = MakeChnId(1, 2);
    QVERIFY(LoginAs("admin"));
    CLocalRecordPlanBean before;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(other, before), 0);
    CLocalRecordPlanBean plan;
    QCOMPARE(Svc()->CameraGetDefaultLocalRecordPlan(held, plan), 0);
    plan.nEnable = before.nEnable ? 0 : 1;
    QCOMPARE(m_site->LoginAsOperator("planner", {{SimRight::Schedule, {held}}}), 0);
    std::list<CHN_ID> both{held, other};
    QCOMPARE(Svc()->CopyRecplan(both, plan, 0), 0);
    std::list<CHN_ID> unheld{other};
    QCOMPARE(Svc()->CopyRecplan(unheld, plan, 0), kNoRight);
    QVERIFY(LoginAs("admin"));
    CLocalRecordPlanBean read;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(held, read), 0);
    QCOMPARE(read.nEnable, plan.nEnable);
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(other, read), 0);
    QVERIFY(read == before);
}

static int RunSimRights(int argc, char** argv)
{
    return OtherProgram::Main<TstSimRights>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunSimRights)
#include "tst_sim_rights.moc"
} // namespace tst_sim_rights
