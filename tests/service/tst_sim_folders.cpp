// The stand-in's folders: only its entry at the top, includes between folders that go one
// way, each folder including only the folders below it, and the SQL of each table in the
// folder that owns it.
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>
#include <functional>

#include "test_main.h"

namespace tst_sim_folders {

namespace {

// Set when the test is built, and read when it runs, so the source tree must still be there. The
// file names in the tables below are relative to this folder.
const QString kRoot = QStringLiteral(HALVERN_SOURCE_DIR "/service_sim");

// The folders each folder may include; a folder missing here includes none. The entry at
// the top includes any.
const QMap<QString, QStringList>& Allowed()
{
    // A row lists direct includes only and nothing is inherited: users may include walls, and
    // walls may include media, yet users may not include media. The rows together must stay free
    // of cycles, which foldersIncludeDownward also checks.
    static const QMap<QString, QStringList> allowed = {
        {"store", {}},
        {"control", {}},
        {"core", {"control", "store"}},
        {"media", {"control", "core", "store"}},
        {"journal", {"alarms", "core", "devices", "store"}},
        {"log", {"core"}},
        {"access", {"core"}},
        {"counting", {"control", "core", "devices"}},
        {"emap", {"core", "store"}},
        {"util", {"core", "store"}},
        {"walls", {"core", "media"}},
        {"users", {"core", "store", "walls"}},
        {"live", {"control", "core", "devices", "media", "walls"}},
        {"ptz", {"control", "core", "media", "store"}},
        {"alarms", {"control", "core", "devices", "media", "store", "walls"}},
        {"devices", {"control", "core", "media", "store", "walls"}},
        {"face", {"alarms", "core", "devices"}},
        {"vehicle", {"alarms", "control", "core", "face", "media"}},
        {"system", {"alarms", "control", "core", "face", "live", "media", "ptz", "store", "users", "vehicle", "walls"}},
    };
    return allowed;
}

// The folder owning each table: only its sources name the table in SQL. The schema's steps
// (store/sim_schema.cpp) name every table.
const QMap<QString, QString>& TableOwners()
{
    // Checked both ways by sqlOfOwnTables: a table created in the sources needs a row here, and a
    // row here needs a CREATE TABLE somewhere in the sources. A new or dropped table therefore
    // changes this list too.
    static const QMap<QString, QString> owners = {
        {"acs_cards", "access"}, {"acs_logs", "access"}, {"acs_persons", "access"},
        {"alarm_inputs", "alarms"}, {"alarm_links", "alarms"}, {"alarm_plans", "alarms"},
        {"alarm_snaps", "alarms"}, {"alarm_tasks", "alarms"}, {"alarms", "alarms"},
        {"plan_templates", "alarms"},
        {"cam_group_members", "devices"}, {"cam_groups", "devices"}, {"channels", "devices"},
        {"chn_encode", "devices"}, {"chn_image", "devices"}, {"chn_osd", "devices"},
        {"cloud_devices", "devices"}, {"cloud_shares", "devices"}, {"devices", "devices"},
        {"logic_channels", "devices"}, {"logic_orgs", "devices"}, {"netkb_cameras", "devices"},
        {"netkb_walls", "devices"}, {"orgs", "devices"},
        {"emap_alarms", "emap"}, {"emap_elems", "emap"}, {"emap_pics", "emap"},
        {"face_libs", "face"}, {"face_members", "face"}, {"face_props", "face"},
        {"face_records", "face"}, {"face_tasks", "face"},
        {"site_events", "journal"},
        {"patrol_items", "live"}, {"patrols", "live"}, {"screen_states", "live"}, {"view_res", "live"},
        {"views", "live"},
        {"op_log", "log"},
        {"rec_plans", "media"}, {"rec_templates", "media"}, {"recordings", "media"},
        {"presets", "ptz"},
        {"capabilities", "store"}, {"settings", "store"}, {"site", "store"},
        {"users", "users"},
        {"vehicle_records", "vehicle"}, {"vehicle_tasks", "vehicle"},
        {"walls", "walls"},
    };
    return owners;
}

// Sources that still name tables of another folder, with those tables: each row goes once
// the source calls the owner's functions instead.
const QMap<QString, QStringList>& ForeignTables()
{
    // Each row must match what the source names exactly, neither more nor less. Keep the tables of
    // a row in alphabetical order, because the found names are sorted and then compared as whole
    // lists.
    static const QMap<QString, QStringList> foreign = {
        {"access/ops_access_points.cpp", {"channels"}},
        {"alarms/ops_alarm_input.cpp", {"channels", "devices"}},
        {"alarms/ops_alarm_link.cpp", {"channels", "devices"}},
        {"alarms/ops_alarm_plan_write.cpp", {"site"}},
        {"alarms/ops_alarm_store.cpp", {"channels", "devices"}},
        {"alarms/ops_alarm_task.cpp", {"site"}},
        {"core/service_private.h", {"cloud_devices"}},
        {"core/sim_oplog.cpp", {"channels", "devices", "op_log"}},
        {"counting/ops_traffic.cpp", {"channels"}},
        {"devices/ops_cloud.cpp", {"site"}},
        {"devices/ops_devices.cpp", {"site"}},
        {"devices/ops_discovery.cpp", {"site"}},
        {"devices/ops_org.cpp", {"site"}},
        {"emap/ops_emap.cpp", {"alarms"}},
        {"emap/ops_emap_edit.cpp", {"channels", "devices", "logic_channels", "logic_orgs", "orgs", "site"}},
        {"journal/sim_site_events.cpp", {"channels"}},
        {"live/ops_favourites.cpp", {"channels", "logic_channels", "logic_orgs", "site"}},
        {"live/ops_patrol.cpp", {"site"}},
        {"live/ops_view_writes.cpp", {"site"}},
        {"log/ops_log.cpp", {"users"}},
        {"media/ops_playback_channels.cpp", {"channels"}},
        {"media/ops_schedule.cpp", {"channels", "site"}},
        {"media/sim_recordings.cpp", {"channels"}},
        {"ptz/ops_ptz.cpp", {"channels", "site"}},
        {"ptz/ops_ptz_head.cpp", {"channels", "devices"}},
        {"system/ops_system.cpp", {"site"}},
        {"system/sim_control.cpp", {"site"}},
        {"users/ops_session.cpp", {"site"}},
        {"users/ops_users.cpp", {"channels", "devices", "screen_states", "settings"}},
        {"vehicle/ops_vehicle_records.cpp", {"channels", "devices"}},
        {"walls/ops_wall.cpp", {"channels", "devices"}},
        {"walls/sim_walls.cpp", {"channels", "site"}},
    };
    return foreign;
}

// Tables named in the SQL of one source: the words after FROM, JOIN, INTO, UPDATE and TABLE
// inside its string literals.
QStringList SqlTables(const QString& source)
{
    // The body of a literal is a run of plain characters or of a backslash with the character
    // after it, so an escaped quote does not end it. Text outside quotes, such as a comment, is
    // not searched.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    // Case matters: keywords are upper case and table names lower case letters and underscores.
    // DELETE needs no keyword of its own, since its FROM is found. As each literal is searched
    // alone, a keyword and its table have to stand in the same one.
    static const QRegularExpression table(
        QStringLiteral("\\b(?:FROM|JOIN|INTO|UPDATE|TABLE)\\s+(?:IF NOT EXISTS\\s+)?([a-z_]+)\\b"));
    QStringList tables;
    auto literals = literal.globalMatch(source);
    while (literals.hasNext()) {
        auto names = table.globalMatch(literals.next().captured(1));
        while (names.hasNext()) {
            const QString name = names.next().captured(1);
            // Keeps the order of first appearance and drops repeats, which lets the data rows of
            // sqlTablesFound expect exact lists.
            if (!tables.contains(name))
                tables << name;
        }
    }
    return tables;
}

// folder -> folder it includes -> the first file doing so, from the sources of the folders.
using Includes = QMap<QString, QMap<QString, QString>>;

// Keeps one example file for each pair of folders, enough to point at the include in a message.
// Paths that climb with ".." are added to the caller's problems.
Includes FolderIncludes(const QString& root, QStringList* problems)
{
    // The multiline option lets ^ match at the start of each line instead of only at the start of
    // the file. Includes in angle brackets do not match and are left out.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
        QRegularExpression::MultilineOption);
    Includes out;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(root).relativeFilePath(it.next());
        // Only the first part of the path counts, so a file in a deeper subfolder belongs to the
        // folder at the top of its path.
        const QString folder = file.section(QLatin1Char('/'), 0, 0);
        if (!file.contains(QLatin1Char('/')))
            continue;  // the entry
        QFile source(it.filePath());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        auto match = include.globalMatch(QString::fromUtf8(source.readAll()));
        while (match.hasNext()) {
            const QString path = match.next().captured(1);
            if (path.contains(QStringLiteral("..")))
                *problems << file + ": " + path + " climbs out of its folder";
            // A bare file name says nothing about another folder, so it adds no edge.
            if (!path.contains(QLatin1Char('/')))
                continue;
            const QString to = path.section(QLatin1Char('/'), 0, 0);
            // An include of the own folder is no edge either, and a later file with the same pair
            // does not replace the first one.
            if (to != folder && !out[folder].contains(to))
                out[folder][to] = file;
        }
    }
    return out;
}

// A cycle of the graph as "a -> b -> a", or empty when there is none.
QString Cycle(const QMap<QString, QStringList>& graph)
{
    // A node without an entry reads as 0, not visited yet. Only a node in state 1 closes a cycle;
    // one in state 2 was searched to its end without finding any.
    QMap<QString, int> state;  // 1 on the path, 2 done
    QStringList path;
    // Held in a std::function so that the lambda can call itself by name.
    std::function<QString(const QString&)> visit = [&](const QString& node) -> QString {
        state[node] = 1;
        path << node;
        for (const QString& next : graph.value(node)) {
            // Cuts off the part of the path that leads to the cycle: with the path a, b, c and the
            // edge c to b, the rest is b, c, and adding b gives "b -> c -> b".
            if (state.value(next) == 1)
                return (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
            if (state.value(next) == 0) {
                const QString found = visit(next);
                if (!found.isEmpty())
                    return found;
            }
        }
        // Reached only when no edge of the node led to a cycle. Marking it done keeps a folder
        // reached twice from being taken for a cycle: with a>b, b>c, a>c, c is done by the time a
        // looks at it.
        path.removeLast();
        state[node] = 2;
        return QString();
    };
    // Tries each key as a start, because parts of the graph may not be linked. The map goes
    // through its keys in order, so the same graph gives the same text each time.
    for (auto it = graph.constBegin(); it != graph.constEnd(); ++it) {
        if (state.value(it.key()) == 0) {
            const QString found = visit(it.key());
            if (!found.isEmpty())
                return found;
        }
    }
    return QString();
}

} // namespace

class TstSimFolders : public QObject
{
    Q_OBJECT
private slots:
    void topHoldsOnlyTheEntry();
    void foldersIncludeDownward();
    void sqlOfOwnTables();
    void sqlTablesFound_data();
    void sqlTablesFound();
    void cycleFound_data();
    void cycleFound();
};

void TstSimFolders::topHoldsOnlyTheEntry()
{
    const QStringList top = QDir(kRoot).entryList(QDir::Files, QDir::Name);
    // The whole sorted list is compared, so a file added at the top fails the test just as a
    // missing one does.
    QCOMPARE(top, (QStringList{"CMakeLists.txt", "service_manager.cpp"}));
}

void TstSimFolders::foldersIncludeDownward()
{
    QStringList problems;
    const Includes includes = FolderIncludes(kRoot, &problems);
    const QStringList folders = QDir(kRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Guards against a wrong root: with no folders found there would be no includes to check, and
    // the test would pass without having looked at anything.
    QVERIFY2(folders.size() > 10, qPrintable(folders.join(' ')));
    QMap<QString, QStringList> graph;
    for (auto it = includes.constBegin(); it != includes.constEnd(); ++it) {
        for (auto to = it.value().constBegin(); to != it.value().constEnd(); ++to) {
            // Folders outside the tree become edges too, but they have no edges of their own in
            // this graph and so cannot be part of a cycle.
            graph[it.key()] << to.key();
            if (!folders.contains(to.key()))
                continue;  // a folder of the service's declarations or of the tests
            // A folder without a row gets an empty list here, so any include it makes of another
            // folder in the tree is reported.
            if (!Allowed().value(it.key()).contains(to.key()))
                problems << QStringLiteral("%1 includes %2 (%3)").arg(it.key(), to.key(), to.value());
        }
    }
    const QString cycle = Cycle(graph);
    if (!cycle.isEmpty())
        problems << "cycle " + cycle;
    // Checks the table apart from the sources, since two rows that allow each other would permit a
    // cycle before any source makes one.
    const QString allowedCycle = Cycle(Allowed());
    if (!allowedCycle.isEmpty())
        problems << "the allowed directions hold a cycle " + allowedCycle;
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

void TstSimFolders::sqlOfOwnTables()
{
    QStringList problems;
    QMap<QString, QStringList> foreign;
    QStringList created;
    QDirIterator it(kRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(kRoot).relativeFilePath(it.next());
        if (!file.contains(QLatin1Char('/')))
            continue;  // the entry
        QFile source(it.filePath());
        // Stops at a source that cannot be read, since its tables would otherwise go unchecked.
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(file));
        const QString text = QString::fromUtf8(source.readAll());
        // Collected before the schema file is skipped below. The other way round, the tables it
        // creates would not be known, and their owners' rows would be reported as having no table.
        static const QRegularExpression create(QStringLiteral("CREATE TABLE (?:IF NOT EXISTS )?([a-z_]+)"));
        for (auto made = create.globalMatch(text); made.hasNext();)
            created << made.next().captured(1);
        if (file == QLatin1String("store/sim_schema.cpp"))
            continue;
        const QString folder = file.section(QLatin1Char('/'), 0, 0);
        for (const QString& table : SqlTables(text)) {
            if (!TableOwners().contains(table))
                continue;  // a word of SQL, not a table
            // In core/sim_oplog.cpp, for example, op_log belongs to the folder log and not to
            // core, so it is noted as foreign and needs its place in that file's row.
            if (TableOwners().value(table) != folder)
                foreign[file] << table;
        }
    }
    for (const QString& table : created)
        if (!TableOwners().contains(table))
            problems << "no owner for table " + table;
    for (auto owner = TableOwners().constBegin(); owner != TableOwners().constEnd(); ++owner)
        if (!created.contains(owner.key()))
            problems << "no table " + owner.key();
    for (auto f = foreign.begin(); f != foreign.end(); ++f) {
        // Brings the names into the order used in ForeignTables, as the comparison below depends
        // on it. A file without a row compares against an empty list and is reported. The message
        // has the form of a table row, ready to be put in place of the old one.
        f->sort();
        if (ForeignTables().value(f.key()) != f.value())
            problems << QStringLiteral("{\"%1\", {\"%2\"}},").arg(f.key(), f.value().join(QStringLiteral("\", \"")));
    }
    // The loop above sees only files that still name a foreign table, so rows left over from a
    // changed or deleted file have to be looked for from this side.
    for (auto f = ForeignTables().constBegin(); f != ForeignTables().constEnd(); ++f)
        if (!foreign.contains(f.key()))
            problems << f.key() + " names no other folder's table now: its row goes";
    // One line each: the list is longer than a failure's message holds.
    for (const QString& problem : problems)
        qWarning().noquote() << problem;
    QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) + " problems, above"));
}

// The tables a source's SQL names.
void TstSimFolders::sqlTablesFound_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("tables");
    QTest::newRow("none") << "int x = 1; // FROM channels" << QStringList{};
    QTest::newRow("a read") << "Read(\"SELECT id FROM channels WHERE dev = ?\")" << QStringList{"channels"};
    // The name a is no table of the site: SqlTables returns any word in a table's place, and the
    // filter by owner comes later, in sqlOfOwnTables. The order follows the text, first literal
    // first.
    QTest::newRow("a join and a write")
        << "Exec(\"UPDATE devices SET x = 1\"); Read(\"SELECT 1 FROM a JOIN orgs o\")"
        << QStringList{"devices", "a", "orgs"};
    QTest::newRow("into and delete") << "\"INSERT INTO users (id)\" \"DELETE FROM op_log\""
                                     << QStringList{"users", "op_log"};
    QTest::newRow("a made table") << "\"CREATE TABLE IF NOT EXISTS recordings (chn)\"" << QStringList{"recordings"};
    // With the C++ escapes resolved, the text searched still has a backslash before each inner
    // quote, so the literal runs on to the FROM.
    QTest::newRow("an escaped quote") << "\"say \\\"hi\\\" FROM walls\"" << QStringList{"walls"};
}

void TstSimFolders::sqlTablesFound()
{
    QFETCH(QString, source);
    QFETCH(QStringList, tables);
    QCOMPARE(SqlTables(source), tables);
}

// The cycle search over small graphs.
void TstSimFolders::cycleFound_data()
{
    QTest::addColumn<QStringList>("edges");  // "a>b"
    QTest::addColumn<QString>("cycle");
    QTest::newRow("none") << QStringList{"a>b", "b>c", "a>c"} << QString();
    QTest::newRow("empty") << QStringList{} << QString();
    QTest::newRow("two folders") << QStringList{"a>b", "b>a"} << "a -> b -> a";
    // The search starts at a, which leads to the cycle but is not part of it, so a must not appear
    // in the result.
    QTest::newRow("through a third") << QStringList{"a>b", "b>c", "c>b"} << "b -> c -> b";
    QTest::newRow("back to the start") << QStringList{"a>b", "b>c", "c>a"} << "a -> b -> c -> a";
}

void TstSimFolders::cycleFound()
{
    QFETCH(QStringList, edges);
    QFETCH(QString, cycle);
    QMap<QString, QStringList> graph;
    // Splits "a>b" into the key a and its target b. A node that is only ever a target gets no key,
    // and Cycle then reads an empty list of edges for it.
    for (const QString& edge : edges)
        graph[edge.section('>', 0, 0)] << edge.section('>', 1, 1);
    QCOMPARE(Cycle(graph), cycle);
}

HALVERN_TEST_GUILESS_MAIN(TstSimFolders)
#include "tst_sim_folders.moc"
} // namespace tst_sim_folders
