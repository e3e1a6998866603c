// The journal of site events in a shape this build did not make (dropped, a column more
// or less, TEXT columns, a view in its place, triggers), left by another build before the
// programs start or made while they run: it is made again once, every change answers 0
// and stands, every follower hears every later change or reads its lists again once,
// nothing is told twice, and the shared log names the cause once. The writer and the
// listener are this program started again.
#include <QFile>
#include <QtTest>

#include "other_program.h"
#include "site_events_programs.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_site_events_shape {

namespace {

using namespace site_events_programs;

// The journal's columns as this build makes them, and the statements of one made again
// with other columns.
const QString kColumns = QStringLiteral(
    "id INTEGER PRIMARY KEY AUTOINCREMENT, writer INTEGER NOT NULL, time INTEGER NOT NULL,"
    " grp INTEGER NOT NULL, type INTEGER NOT NULL, w1 INTEGER NOT NULL, w2 INTEGER NOT NULL,"
    " w3 INTEGER NOT NULL, subject INTEGER NOT NULL, ids TEXT NOT NULL, payload INTEGER NOT NULL,"
    " data TEXT NOT NULL");
QStringList MadeWith(const QString& columns)
{
    return {QStringLiteral("DROP TABLE site_events"), QStringLiteral("CREATE TABLE site_events (%1)").arg(columns)};
}
QString Trigger(const QString& when, const QString& does)
{
    return QStringLiteral("CREATE TRIGGER other_build %1 INSERT ON site_events BEGIN %2; END").arg(when, does);
}

// The writer's command: "camera <name>" adds a camera, answering "answer <result> <id>".
const SecondProgram::Commands& WriterCommands()
{
    static const SecondProgram::Commands commands = {{"camera", 1, [](const SecondProgram::Words& w) {
        return "answer " + OtherProgram::AddCamera(w.Text(0));
    }}};
    return commands;
}

// The lines of the data folder's service log, which every program on it writes.
QStringList ServiceLog(const QString& home)
{
    QFile file(home + QStringLiteral("/log/service.log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString Added(long long camera)
{
    return Line(Devices::kGroup, Devices::kDeviceList, camera, kOpAdded);
}

}  // namespace

class TstSimSiteEventsShape : public QObject
{
    Q_OBJECT
private slots:
    void journalOfAnotherShapeMadeAgainOnce_data();
    void journalOfAnotherShapeMadeAgainOnce();
};

void TstSimSiteEventsShape::journalOfAnotherShapeMadeAgainOnce_data()
{
    QTest::addColumn<QStringList>("shape");  // the other build's statements
    QTest::addColumn<bool>("atStart");       // made before the programs start, else while they run
    QTest::addColumn<QString>("cause");      // the log line's cause
    const QString columns = QStringLiteral("its columns are not this build's");
    const QString trigger = QStringLiteral("a trigger acts on it");
    const QStringList dropped = {QStringLiteral("DROP TABLE site_events")};
    QStringList text = kColumns.split(QStringLiteral(", "));
    for (QString& column : text)
        if (!column.startsWith(QLatin1String("id ")))
            column = column.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" TEXT NOT NULL");
    const QStringList copy = {Trigger(QStringLiteral("AFTER"),
        QStringLiteral("INSERT INTO site_events (writer, time, grp, type, w1, w2, w3, subject, ids, payload, data)"
                       " VALUES (new.writer, new.time, new.grp, new.type, new.w1, new.w2, new.w3, new.subject,"
                       " new.ids, new.payload, new.data)"))};
    for (bool atStart : {false, true}) {
        const char* when = atStart ? "at start" : "while running";
        QTest::addRow("dropped, %s", when) << dropped << atStart << QStringLiteral("it is missing");
        QTest::addRow("copying trigger, %s", when) << copy << atStart << trigger;
    }
    QTest::newRow("a NOT NULL column more") << MadeWith(kColumns + QStringLiteral(", extra INTEGER NOT NULL"))
                                            << false << columns;
    QTest::newRow("a column less") << MadeWith(kColumns.section(QStringLiteral(", data"), 0, 0)) << false << columns;
    QTest::newRow("TEXT columns") << MadeWith(text.join(QStringLiteral(", "))) << false << columns;
    QTest::newRow("a view") << QStringList{QStringLiteral("DROP TABLE site_events"),
        QStringLiteral("CREATE VIEW site_events AS SELECT 1 AS id, 0 AS writer, 0 AS time, 0 AS grp, 0 AS type,"
                       " 0 AS w1, 0 AS w2, 0 AS w3, 0 AS subject, '' AS ids, 0 AS payload, '' AS data")}
                            << false << QStringLiteral("it is a view, not a table");
    QTest::newRow("a trigger aborting inserts")
        << QStringList{Trigger(QStringLiteral("BEFORE"), QStringLiteral("SELECT RAISE(ABORT, 'refused')"))} << false
        << trigger;
    QTest::newRow("a trigger ignoring inserts")
        << QStringList{Trigger(QStringLiteral("BEFORE"), QStringLiteral("SELECT RAISE(IGNORE)"))} << false << trigger;
}

void TstSimSiteEventsShape::journalOfAnotherShapeMadeAgainOnce()
{
    QFETCH(QStringList, shape);
    QFETCH(bool, atStart);
    QFETCH(QString, cause);
    TestSite site;
    QVERIFY(site.IsValid());
    site.Logout();  // this program only writes the other build's statements
    if (atStart)
        QVERIFY(OtherWrites(shape));
    SecondProgram writer(site.Path(), {QString::fromLatin1(kListen), QStringLiteral("admin"),
                                          QString::fromLatin1(kAdminPassword)});
    QVERIFY(writer.Ready());
    Listener listener(site.Path(), QStringLiteral("admin"), QString::fromLatin1(kAdminPassword));
    QVERIFY(listener.Ready());
    if (!atStart) {
        // Both stopped meanwhile: each finds the journal changed at its next look.
        QVERIFY(writer.Stop());
        QVERIFY(listener.Program().Stop());
        QVERIFY(OtherWrites(shape));
        QVERIFY(writer.Continue());
        QVERIFY(listener.Program().Continue());
    }
    // The listener told of what it missed, if it was following, before the later changes.
    const auto add = [&writer](int n) -> long long {
        writer.Say(QByteArray("camera Cam-Shape-") + QByteArray::number(n));
        QString answer;
        const bool answered = QTest::qWaitFor(
            [&] {
                for (const QString& line : writer.Available())
                    if (line.startsWith(QLatin1String("answer ")))
                        answer = line.mid(7);
                return !answer.isEmpty();
            },
            kServiceWaitMs);
        return answered && answer.section(QLatin1Char(' '), 0, 0) == QLatin1String("0")
            ? answer.section(QLatin1Char(' '), 1).toLongLong()
            : -1;
    };
    QList<long long> cameras{add(1)};
    QVERIFY(cameras.last() > 0);
    const auto told = [&listener](const QString& line) {
        return QTest::qWaitFor([&] { return listener.Lines().contains(line); }, kServiceWaitMs);
    };
    QVERIFY2(told(atStart ? Added(cameras.last()) : kGapLine), qPrintable(listener.Lines().join(QLatin1String("; "))));
    for (int n = 2; n <= 3; ++n) {
        cameras << add(n);
        QVERIFY(cameras.last() > 0);
        QVERIFY2(told(Added(cameras.last())), qPrintable(listener.Lines().join(QLatin1String("; "))));
    }
    QCOMPARE(StoredCount(QStringLiteral("SELECT COUNT(*) FROM devices WHERE name LIKE 'Cam-Shape-%'")), 3);
    // A copy of an entry would be read in the same turn as the entry.
    const QStringList heard = listener.Lines();
    // Read again once when it was following; the change made as the journal was made
    // again may go with that.
    QCOMPARE(heard.count(kGapLine), atStart ? 0 : 1);
    for (int i = 0; i < cameras.size(); ++i) {
        const int times = heard.count(Added(cameras[i]));
        QVERIFY2(times == 1 || (times == 0 && i == 0 && !atStart),
            qPrintable(QStringLiteral("camera %1 told %2 times: %3").arg(i + 1).arg(times).arg(heard.join("; "))));
    }
    const QStringList log = ServiceLog(site.Path());
    QCOMPARE(log.filter(QStringLiteral("The journal of site events starts again: ")),
        log.filter(QStringLiteral("The journal of site events starts again: ") + cause));
    QCOMPARE(log.filter(QStringLiteral("The journal of site events starts again: ")).size(), 1);
    QCOMPARE(log.filter(QStringLiteral("site_events")), QStringList());
    QCOMPARE(log.filter(QStringLiteral("not journalled")), QStringList());
}

static int RunSiteEventsShape(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], kListen) == 0) {
        QCoreApplication app(argc, argv);
        return Listen(argc, argv, WriterCommands());
    }
    QApplication app(argc, argv);
    TstSimSiteEventsShape test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

HALVERN_TEST_RUN(RunSiteEventsShape)

#include "tst_sim_site_events_shape.moc"
}  // namespace tst_sim_site_events_shape
