// The stand-in's folders: only its entry at the top, and includes between folders that go
// one way, each folder including only the folders below it.
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>
#include <functional>

#include "test_main.h"

namespace tst_sim_folders {

namespace {

const QString kRoot = QStringLiteral(HALVERN_SOURCE_DIR "/service_sim");

// The folders each folder may include; a folder missing here includes none. The entry at
// the top includes any.
const QMap<QString, QStringList>& Allowed()
{
    static const QMap<QString, QStringList> allowed = {
        {"store", {}},
        {"control", {}},
        {"core", {"control", "store"}},
        {"media", {"control", "core", "store"}},
        {"journal", {"core", "store"}},
        {"log", {"core"}},
        {"access", {"core"}},
        {"counting", {"control", "core"}},
        {"emap", {"core", "store"}},
        {"util", {"core", "store"}},
        {"walls", {"core", "media"}},
        {"users", {"core", "store", "walls"}},
        {"live", {"control", "core", "media", "walls"}},
        {"ptz", {"control", "core", "media", "store"}},
        {"alarms", {"control", "core", "media", "store", "walls"}},
        {"devices", {"control", "core", "media", "store", "walls"}},
        {"face", {"alarms", "core"}},
        {"vehicle", {"alarms", "control", "core", "face", "media"}},
        {"system", {"alarms", "control", "core", "face", "live", "media", "ptz", "store", "users", "vehicle", "walls"}},
    };
    return allowed;
}

// folder -> folder it includes -> the first file doing so, from the sources of the folders.
using Includes = QMap<QString, QMap<QString, QString>>;

Includes FolderIncludes(const QString& root, QStringList* problems)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
        QRegularExpression::MultilineOption);
    Includes out;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(root).relativeFilePath(it.next());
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
            if (!path.contains(QLatin1Char('/')))
                continue;
            const QString to = path.section(QLatin1Char('/'), 0, 0);
            if (to != folder && !out[folder].contains(to))
                out[folder][to] = file;
        }
    }
    return out;
}

// A cycle of the graph as "a -> b -> a", or empty when there is none.
QString Cycle(const QMap<QString, QStringList>& graph)
{
    QMap<QString, int> state;  // 1 on the path, 2 done
    QStringList path;
    std::function<QString(const QString&)> visit = [&](const QString& node) -> QString {
        state[node] = 1;
        path << node;
        for (const QString& next : graph.value(node)) {
            if (state.value(next) == 1)
                return (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
            if (state.value(next) == 0) {
                const QString found = visit(next);
                if (!found.isEmpty())
                    return found;
            }
        }
        path.removeLast();
        state[node] = 2;
        return QString();
    };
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
    void cycleFound_data();
    void cycleFound();
};

void TstSimFolders::topHoldsOnlyTheEntry()
{
    const QStringList top = QDir(kRoot).entryList(QDir::Files, QDir::Name);
    QCOMPARE(top, (QStringList{"CMakeLists.txt", "service_manager.cpp"}));
}

void TstSimFolders::foldersIncludeDownward()
{
    QStringList problems;
    const Includes includes = FolderIncludes(kRoot, &problems);
    const QStringList folders = QDir(kRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY2(folders.size() > 10, qPrintable(folders.join(' ')));
    QMap<QString, QStringList> graph;
    for (auto it = includes.constBegin(); it != includes.constEnd(); ++it) {
        for (auto to = it.value().constBegin(); to != it.value().constEnd(); ++to) {
            graph[it.key()] << to.key();
            if (!folders.contains(to.key()))
                continue;  // a folder of the service's declarations or of the tests
            if (!Allowed().value(it.key()).contains(to.key()))
                problems << QStringLiteral("%1 includes %2 (%3)").arg(it.key(), to.key(), to.value());
        }
    }
    const QString cycle = Cycle(graph);
    if (!cycle.isEmpty())
        problems << "cycle " + cycle;
    const QString allowedCycle = Cycle(Allowed());
    if (!allowedCycle.isEmpty())
        problems << "the allowed directions hold a cycle " + allowedCycle;
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

// The cycle search over small graphs.
void TstSimFolders::cycleFound_data()
{
    QTest::addColumn<QStringList>("edges");  // "a>b"
    QTest::addColumn<QString>("cycle");
    QTest::newRow("none") << QStringList{"a>b", "b>c", "a>c"} << QString();
    QTest::newRow("empty") << QStringList{} << QString();
    QTest::newRow("two folders") << QStringList{"a>b", "b>a"} << "a -> b -> a";
    QTest::newRow("through a third") << QStringList{"a>b", "b>c", "c>b"} << "b -> c -> b";
    QTest::newRow("back to the start") << QStringList{"a>b", "b>c", "c>a"} << "a -> b -> c -> a";
}

void TstSimFolders::cycleFound()
{
    QFETCH(QStringList, edges);
    QFETCH(QString, cycle);
    QMap<QString, QStringList> graph;
    for (const QString& edge : edges)
        graph[edge.section('>', 0, 0)] << edge.section('>', 1, 1);
    QCOMPARE(Cycle(graph), cycle);
}

HALVERN_TEST_GUILESS_MAIN(TstSimFolders)
#include "tst_sim_folders.moc"
} // namespace tst_sim_folders
