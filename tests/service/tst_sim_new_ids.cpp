// Ids the site hands out are never given again: a row deleted and one added again get a
// new id, whichever program on the data folder deletes and adds, and the other program
// hears the new id; a store of the previous schema keeps its rows and ids when it is
// brought up to date.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <mutex>

#include "control/sim_control.h"
#include "other_program.h"
#include "store/sim_schema.h"
#include "svc_events.h"
#include "svc_face.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_new_ids {

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// The demo site's decoder, which a new wall takes, and its wall.
const long long kDecoder = 24;
const WALL_ID kDcWall = 1;

// The tables whose ids the client keeps.
const char* const kTables[] = {"users", "devices", "logic_orgs", "cam_groups", "patrols", "views", "walls",
    "emap_elems", "emap_pics", "alarm_plans", "alarm_tasks", "face_libs", "face_members", "face_tasks",
    "acs_persons", "acs_cards", "vehicle_tasks"};

// Adds one of a kind (device, group, wall, scene of the DC wall, library) under the name;
// "<result> <id>".
QByteArray Add(const QByteArray& kind, const std::string& name)
{
    int result = SVC_ERR_INVALID_PARAM;
    long long id = 0;
    if (kind == "device") {
        return OtherProgram::AddCamera(name);
    } else if (kind == "group") {
        CGroupBean group;
        group.strName = name;
        result = Svc()->GroupAddElement(group);
        id = group.lId;
    } else if (kind == "wall") {
        CVideoWallInfo wall;
        wall.strName = name;
        wall.lDecDevId = kDecoder;
        result = Svc()->VideoWallAddWall(wall);
        id = wall.lWallId;
    } else if (kind == "scene") {
        CVideoWallSceneInfo scene;
        scene.strName = name;
        result = Svc()->VideoWallAddScene(kDcWall, scene);
        id = scene.lSceneId;
    } else if (kind == "library") {
        CFaceLibInfo lib;
        lib.nType = 0;
        lib.strName = name;
        result = Svc()->FaceAddLib(lib);
        id = lib.lId;
    }
    return OtherProgram::Answer(result, id);
}

int Delete(const QByteArray& kind, long long id)
{
    if (kind == "device") {
        std::list<long long> ids{id};
        return Svc()->DevDelElements(ids);
    }
    if (kind == "group")
        return Svc()->GroupDelElement(id);
    if (kind == "wall") {
        std::list<CBatchTaskResult> walls{CBatchTaskResult(id, 0)};
        return Svc()->VideoWallDelWall(walls);
    }
    if (kind == "scene") {
        std::list<CBatchTaskResult> scenes{CBatchTaskResult(id, 0)};
        return Svc()->VideoWallDelScene(kDcWall, scenes);
    }
    return kind == "library" ? Svc()->FaceDeleteLib(id) : SVC_ERR_INVALID_PARAM;
}

// "add <kind> <name>", "delete <kind> <id>".
OtherProgram::Commands Commands()
{
    return {
        {"add", 2, [](const OtherProgram::Words& words) { return Add(words.Word(0), words.Text(1)); }},
        {"delete", 2, [](const OtherProgram::Words& words) {
             return OtherProgram::Answer(Delete(words.Word(0), words.Id(1)));
         }},
    };
}

// The name this program reads under the id of a kind; empty when the id names nothing.
std::string NameOf(const QByteArray& kind, long long id)
{
    if (kind == "device") {
        CDeviceBean device;
        return Svc()->DevGetElement(id, device) == 0 ? device.strName : std::string();
    }
    if (kind == "group") {
        CGroupBean group;
        return Svc()->GroupGetElement(id, group) == 0 ? group.strName : std::string();
    }
    if (kind == "wall") {
        CVideoWallInfo wall;
        return Svc()->VideoWallGetWall(id, wall) == 0 ? wall.strName : std::string();
    }
    if (kind == "scene") {
        CVideoWallSceneInfo scene;
        return Svc()->VideoWallGetSceneInfo(kDcWall, id, scene) == 0 ? scene.strName : std::string();
    }
    CFaceLibInfo lib;
    return Svc()->FaceGetLibInfo(id, lib) == 0 ? lib.strName : std::string();
}

// The events an add of each kind raises, as "group/type w1 w2": the device, wall and
// library lists name the id; a group's and a scene's event name none.
QString Line(int group, int type, long long w1, long long w2)
{
    return QStringLiteral("%1/%2 %3 %4").arg(group).arg(type).arg(w1).arg(w2);
}

QString AddedLine(const QByteArray& kind, long long id)
{
    using namespace SvcEvent;
    if (kind == "device")
        return Line(Devices::kGroup, Devices::kDeviceList, id, kOpAdded);
    if (kind == "group")
        return Line(Devices::kGroup, Devices::kGroupsChanged, 0, 0);
    if (kind == "wall")
        return Line(Walls::kGroup, Walls::kWalls, id, kOpAdded);
    if (kind == "scene")
        return Line(Walls::kGroup, Walls::kScenes, kDcWall, 0);
    return Line(FaceLibs::kGroup, FaceLibs::kLibs, id, kOpAdded);
}

// The events of those types this program hears.
class Heard
{
public:
    Heard()
    {
        for (Group& g : m_groups)
            Svc()->AttachServiceEvent(&g, g.number);
    }
    ~Heard()
    {
        for (Group& g : m_groups)
            Svc()->DetachServiceEvent(&g, g.number);
    }
    bool Has(const QString& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines.contains(line);
    }

private:
    struct Group : IObserver<CEventBean> {
        Group(Heard* h, int n) : heard(h), number(n) {}
        void Update(CEventBean& e) override
        {
            using namespace SvcEvent;
            const bool named = number == Devices::kGroup
                ? e.nType == Devices::kDeviceList || e.nType == Devices::kGroupsChanged
                : number == Walls::kGroup ? e.nType == Walls::kWalls || e.nType == Walls::kScenes
                                          : e.nType == FaceLibs::kLibs;
            if (!named)
                return;
            std::lock_guard<std::mutex> lock(heard->m_mutex);
            heard->m_lines << Line(number, e.nType, e.w1, e.w2);
        }
        Heard* heard;
        int number;
    };
    Group m_groups[3] = {{this, SvcEvent::Devices::kGroup}, {this, SvcEvent::Walls::kGroup},
        {this, SvcEvent::FaceLibs::kGroup}};
    std::mutex m_mutex;
    QStringList m_lines;
};

long long AddHere(const QByteArray& kind, const std::string& name)
{
    const QList<QByteArray> answer = Add(kind, name).split(' ');
    return answer.value(0) == "0" ? answer.value(1).toLongLong() : -1;
}

// Answers of a query on a store file, each row's values joined by '|'.
QStringList Query(const QString& file, const QString& sql)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("query"));
        db.setDatabaseName(file);
        QSqlQuery q(db);
        if (!db.open() || !q.exec(sql))
            rows << QStringLiteral("cannot read %1: %2").arg(file, sql);
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            rows << row.join('|');
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("query"));
    return rows;
}

// Every row of the tables, in id order.
QStringList Rows(const QString& file)
{
    QStringList rows;
    for (const char* table : kTables)
        rows << Query(file, QStringLiteral("SELECT '%1', * FROM %1 ORDER BY id").arg(QLatin1String(table)));
    return rows;
}

// What the file's schema says of itself.
QStringList Schema(const QString& file)
{
    return Query(file, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
}

// The tables' columns and the indexes of a store, as text, and each table
// whose ids AUTOINCREMENT keeps named so.
QStringList Shape(const QString& file)
{
    QStringList shape;
    for (const QString& table : Query(file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                                                               " AND name <> 'sqlite_sequence' ORDER BY name"))) {
        if (Query(file, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table))
                .value(0)
                .contains(QLatin1String("AUTOINCREMENT")))
            shape << QStringLiteral("kept ids %1").arg(table);
        for (const QString& column : Query(file, QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            shape << table + QLatin1Char('|') + column.section('|', 1);
    }
    return shape + Query(file, QStringLiteral("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index'"
                                              " ORDER BY name"));
}

// A store of the schema before ids were kept, holding the rows of the store `from` and,
// in each of the tables, a row above them whose every column holds neither its default
// nor NULL: a copy that loses a column shows in that row.
bool MakePreviousStore(const QString& from, const QString& file)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("previous"));
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery q(db);
        for (int step = 0; ok && step < SimSchema::kStepCount - 1; ++step)
            for (const QString& statement : QString::fromUtf8(SimSchema::Step(step)).split(';', Qt::SkipEmptyParts))
                ok = ok && (statement.trimmed().isEmpty() || q.exec(statement));
        ok = ok && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(SimSchema::kStepCount - 1));
        ok = ok && q.exec(QStringLiteral("ATTACH DATABASE '%1' AS seeded").arg(from));
        QStringList tables;
        ok = ok && q.exec(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table'"
                                         " AND name <> 'sqlite_sequence'"));
        while (ok && q.next())
            tables << q.value(0).toString();
        for (const QString& table : tables)
            ok = ok && q.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM seeded.%1").arg(table));
        ok = ok && q.exec(QStringLiteral("DETACH DATABASE seeded"));
        for (const char* table : kTables) {
            QStringList columns;
            QStringList values;
            ok = ok && q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table)));
            while (ok && q.next()) {
                const QString type = q.value(2).toString();
                columns << q.value(1).toString();
                if (q.value(5).toInt() != 0)
                    values << QStringLiteral("(SELECT MAX(id) + 100 FROM %1)").arg(QLatin1String(table));
                else
                    values << (type == QLatin1String("INTEGER") ? QStringLiteral("7")
                                   : type == QLatin1String("BLOB") ? QStringLiteral("x'07'")
                                                                   : QStringLiteral("'{\"kept\":7}'"));
            }
            ok = ok && q.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(QLatin1String(table), columns.join(','), values.join(',')));
        }
        if (!ok)
            qWarning() << q.lastError().text();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("previous"));
    return ok;
}

} // namespace

class TstSimNewIds : public QObject
{
    Q_OBJECT
private slots:
    void deletedIdNotGivenAgain_data();
    void deletedIdNotGivenAgain();
    void previousStoreKeepsItsIds();
};

void TstSimNewIds::deletedIdNotGivenAgain_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("device") << QByteArray("device");
    QTest::newRow("group") << QByteArray("group");
    QTest::newRow("wall") << QByteArray("wall");
    QTest::newRow("scene") << QByteArray("scene");
    QTest::newRow("library") << QByteArray("library");
}

// The other program adds one and deletes it; this one adds one and deletes it; the other
// adds again, and this one hears the new id and reads it under its name, the deleted ids
// naming nothing. Each new row is the highest, whose id a store handing out one above the
// largest would give again.
void TstSimNewIds::deletedIdNotGivenAgain()
{
    QFETCH(QByteArray, kind);
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    const long long first = other.Make("add " + kind + " First");
    QVERIFY(first > 0);
    QCOMPARE(other.Make("delete " + kind + ' ' + QByteArray::number(first)), 0LL);
    const long long second = AddHere(kind, "Second");
    QVERIFY2(second > first, qPrintable(QStringLiteral("%1 after %2").arg(second).arg(first)));
    QCOMPARE(Delete(kind, second), 0);
    Heard heard;
    const long long third = other.Make("add " + kind + " Third");
    QVERIFY2(third > second, qPrintable(QStringLiteral("%1 after %2").arg(third).arg(second)));
    QTRY_VERIFY_WITH_TIMEOUT(heard.Has(AddedLine(kind, third)), kServiceWaitMs);
    QCOMPARE(NameOf(kind, third), std::string("Third"));
    QCOMPARE(NameOf(kind, second), std::string());
    QCOMPARE(NameOf(kind, first), std::string());
}

// A store of the previous schema, brought up to date on open, keeps every row with its id,
// ends with the schema of a fresh store, and gives ids above those it held.
void TstSimNewIds::previousStoreKeepsItsIds()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    const QString seeded = SimControl::StorePath();
    const QStringList schema = Schema(seeded);
    QTemporaryDir previous;
    QVERIFY(previous.isValid());
    const QString file = previous.path() + QStringLiteral("/store.sqlite");
    Svc()->SessionLogout();
    QVERIFY(MakePreviousStore(seeded, file));
    const QStringList before = Rows(file);
    QVERIFY(before.size() > 50);
    QStringList shape = Shape(file);
    for (const char* table : kTables)
        shape.prepend(QStringLiteral("kept ids %1").arg(QLatin1String(table)));

    SimControl::SetDataRoot(previous.path());
    QCOMPARE(site.Login(), 0);
    QCOMPARE(Rows(file), before);
    QStringList now = Shape(file);
    std::sort(shape.begin(), shape.end());
    std::sort(now.begin(), now.end());
    QCOMPARE(now, shape);
    QCOMPARE(Schema(file), schema);
    long long top = 0;
    for (const QString& row : before)
        if (row.startsWith(QLatin1String("devices|")))
            top = qMax(top, row.section('|', 1, 1).toLongLong());
    const long long added = AddHere("device", "After");
    QCOMPARE(added, top + 1);
    QCOMPARE(Delete("device", added), 0);
    QCOMPARE(AddHere("device", "Again"), top + 2);
}

static int RunSimNewIds(int argc, char** argv)
{
    return OtherProgram::Main<TstSimNewIds>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunSimNewIds)

#include "tst_sim_new_ids.moc"
} // namespace tst_sim_new_ids
