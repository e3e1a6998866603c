// The second program of the tests: this program started again, read a line at a time,
// stopped, continued and ended by close, SIGTERM or kill -9; its table of commands, which
// refuses a line it cannot serve before doing anything; and no test starting one by code
// of its own.
#include <QDirIterator>
#include <QtTest>
#include <cstdio>
#include <sys/prctl.h>

#include "second_program.h"
#include "test_main.h"

namespace tst_second_program {

namespace {

// Helper mode: names itself with a parenthesis and a state letter in it (as the name
// field of /proc/<pid>/stat then reads), prints "ready", then echoes each line.
const char* const kEcho = "--echo";

int Echo()
{
    prctl(PR_SET_NAME, "a) R (b", 0, 0, 0);
    std::printf("ready\n");
    std::fflush(stdout);
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        std::printf("%s", line);
        std::fflush(stdout);
    }
    return 0;
}

// The files under the folder (relative paths) whose code holds one of the marks.
QStringList Holding(const QString& root, const QString& folder, const QStringList& marks)
{
    QStringList found;
    QDirIterator it(root + '/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(file.readAll());
        for (const QString& mark : marks)
            if (code.contains(mark))
                found << QDir(root).relativeFilePath(file.fileName()) + ": " + mark;
    }
    return found;
}

} // namespace

class TstSecondProgram : public QObject
{
    Q_OBJECT
private slots:
    void stoppedContinuedEnded_data();
    void stoppedContinuedEnded();
    void commandsRefusedBeforeActing_data();
    void commandsRefusedBeforeActing();
    void onlySupportStartsOne();
};

void TstSecondProgram::stoppedContinuedEnded_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("byItself");  // exits with 0 rather than by the signal
    QTest::newRow("input closed") << "close" << true;
    QTest::newRow("SIGTERM") << "term" << false;
    QTest::newRow("kill -9") << "kill" << false;
    QTest::newRow("kill -9 while stopped") << "kill stopped" << false;
}

// Read a line at a time, stopped and continued, then ended: said stopped only while it is,
// and gone once it ended.
void TstSecondProgram::stoppedContinuedEnded()
{
    QFETCH(QString, end);
    QFETCH(bool, byItself);
    SecondProgram other(QString(), {QString::fromLatin1(kEcho)});
    QVERIFY(other.Ready());
    const qint64 pid = other.Pid();
    QVERIFY(!other.Stopped());
    other.Say("one two");
    QCOMPARE(other.ReadLine(), QStringLiteral("one two"));
    QVERIFY(other.Stop());
    QVERIFY(other.Stopped());
    other.Say("while stopped");
    QVERIFY(other.Continue());
    QVERIFY(QTest::qWaitFor([&other] { return !other.Stopped(); }, kServiceWaitMs));
    QCOMPARE(other.ReadLine(), QStringLiteral("while stopped"));
    if (end == "close")
        other.Close();
    else if (end == "term")
        QVERIFY(other.Terminate());
    else if (end == "kill")
        QVERIFY(other.Kill());
    else {
        QVERIFY(other.Stop());
        QVERIFY(other.Kill());
    }
    QVERIFY(other.WaitExit());
    QVERIFY(!other.Running());
    QCOMPARE(other.ExitCode() == 0, byItself);
    QCOMPARE(SecondProgram::State(pid), '\0');
    // A program that has ended takes no signal.
    QVERIFY(!other.Continue());
}

void TstSecondProgram::commandsRefusedBeforeActing_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("done");  // what ran; nothing when refused
    QTest::newRow("name") << QByteArray("add Hall") << QStringList{"add Hall"};
    QTest::newRow("name of words") << QByteArray(" add  Big   Hall \n") << QStringList{"add Big Hall"};
    QTest::newRow("id and name") << QByteArray("rename 7 Lobby") << QStringList{"rename 7 Lobby"};
    QTest::newRow("no words") << QByteArray("flush") << QStringList{"flush"};
    QTest::newRow("more words than taken") << QByteArray("flush now") << QStringList{"flush"};
    QTest::newRow("too few words") << QByteArray("rename 7") << QStringList();
    QTest::newRow("none at all") << QByteArray("add") << QStringList();
    QTest::newRow("unknown") << QByteArray("move 7 Porch") << QStringList();
    QTest::newRow("a command's start") << QByteArray("ren 7 Porch") << QStringList();
    QTest::newRow("longer than a command") << QByteArray("addx Hall") << QStringList();
    QTest::newRow("other case") << QByteArray("Add Hall") << QStringList();
    QTest::newRow("empty") << QByteArray("") << QStringList();
}

void TstSecondProgram::commandsRefusedBeforeActing()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, done);
    QStringList ran;
    const SecondProgram::Commands table = {
        {"add", 1, [&ran](const SecondProgram::Words& w) {
             ran << QStringLiteral("add ") + QString::fromStdString(w.Text(0));
             return QByteArray("added");
         }},
        {"rename", 2, [&ran](const SecondProgram::Words& w) {
             ran << QStringLiteral("rename %1 ").arg(w.Id(0)) + QString::fromStdString(w.Text(1));
             return QByteArray("renamed");
         }},
        {"flush", 0, [&ran](const SecondProgram::Words&) {
             ran << QStringLiteral("flush");
             return QByteArray("flushed");
         }},
    };
    const QByteArray answer = SecondProgram::Serve(table, line, "refused");
    QCOMPARE(ran, done);
    QCOMPARE(answer == "refused", done.isEmpty());
}

// Only tests/support starts this program again or reads a process's state; the marks are
// found there, so the search finds them where they are.
void TstSecondProgram::onlySupportStartsOne()
{
    const QString root = QStringLiteral(HALVERN_SOURCE_DIR "/tests");
    // Split, so that this file does not hold them.
    const QStringList marks = {QStringLiteral("applicationFile" "Path"), QStringLiteral("/proc/self" "/exe"),
                               QStringLiteral("/stat\"")};
    QStringList elsewhere;
    for (const QString& folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (folder != QLatin1String("support"))
            elsewhere << Holding(root, folder, marks);
    QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere.join(QLatin1Char('\n'))));
    const QStringList support = Holding(root, QStringLiteral("support"), marks);
    QVERIFY2(support.contains("support/second_program.h: " + marks[0]), qPrintable(support.join(' ')));
    QVERIFY2(support.contains("support/second_program.h: " + marks[2]), qPrintable(support.join(' ')));
}

static int RunSecondProgram(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], kEcho) == 0)
        return Echo();
    QCoreApplication app(argc, argv);
    TstSecondProgram test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

HALVERN_TEST_RUN(RunSecondProgram)

#include "tst_second_program.moc"
} // namespace tst_second_program
