// The real program under Xvfb ends through its close path on SIGTERM, SIGINT and SIGHUP,
// from the main window and from the start-up login dialog; a session open then ends
// with its logout in the operation log.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include "test_main.h"
#include "test_site.h"

namespace tst_quit_on_signal {

class TstQuitOnSignal : public QObject
{
    Q_OBJECT
private slots:
    void endsThroughClosePath_data();
    void endsThroughClosePath();
};

namespace {

// "Sig<kind>" of every thread of pid, one mask per thread.
QList<quint64> ThreadMasks(qint64 pid, const QString& kind)
{
    QList<quint64> masks;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks + '/' + tid + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Sig" + kind.toLatin1() + ":"))
                masks << line.mid(kind.size() + 4).trimmed().toULongLong(nullptr, 16);
    }
    return masks;
}

quint64 Bit(int signo)
{
    return quint64(1) << (signo - 1);
}

}  // namespace

void TstQuitOnSignal::endsThroughClosePath_data()
{
    QTest::addColumn<int>("signo");
    QTest::addColumn<bool>("autoLogin");
    QTest::newRow("SIGTERM, main window") << int(SIGTERM) << true;
    QTest::newRow("SIGINT, main window") << int(SIGINT) << true;
    QTest::newRow("SIGHUP, main window") << int(SIGHUP) << true;
    QTest::newRow("SIGTERM, login dialog") << int(SIGTERM) << false;
}

void TstQuitOnSignal::endsThroughClosePath()
{
    QFETCH(int, signo);
    QFETCH(bool, autoLogin);
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), "xcb");
    if (autoLogin)
        QVERIFY(PrepareAutoLogin(env.value("SVCSIM_HOME")));
    const QString store = env.value("SVCSIM_HOME") + QStringLiteral("/store.sqlite");
    const int logged = autoLogin ? SessionLogEntries(store).size() : 0;
    QProcess program;
    program.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    const auto stop = qScopeGuard([&program, &clock, &output] {
        if (QTest::currentTestFailed()) {
            qInfo("after %lld ms; program output:\n%s%s\nwindows:\n%s", clock.elapsed(),
                  output.constData(), program.readAll().constData(), qPrintable(XWindowTree()));
        }
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    });
    const QString window = autoLogin ? QStringLiteral("\"Demo VMS            \"")
                                     : QStringLiteral("\"HalvernClient\": (\"HalvernClient\" \"HalvernClient\")  550x");
    // Generous waits: a loaded sanitized build starts and ends slowly.
    program.setProgram(QStringLiteral(HALVERN_CLIENT_PATH));
    QVERIFY2(StartUntilWindow(program, window, &output), "the program's window never appeared");
    qInfo("window after %lld ms", clock.restart());
    const QString socket = env.value("XDG_RUNTIME_DIR") + QStringLiteral("/HalvernClient.socket");
    QVERIFY(QFile::exists(socket));

    // No thread takes the signals themselves; SIGPIPE stays ignored.
    const QList<quint64> blocked = ThreadMasks(program.processId(), "Blk");
    QVERIFY(!blocked.isEmpty());
    for (quint64 mask : blocked)
        QCOMPARE(mask & (Bit(SIGTERM) | Bit(SIGINT) | Bit(SIGHUP)), Bit(SIGTERM) | Bit(SIGINT) | Bit(SIGHUP));
    QVERIFY(ThreadMasks(program.processId(), "Ign").value(0) & Bit(SIGPIPE));

    QCOMPARE(::kill(pid_t(program.processId()), signo), 0);
    QVERIFY(program.waitForFinished(60000));
    qInfo("ended %lld ms after the signal", clock.elapsed());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Only an orderly exit takes the single-instance socket away.
    QVERIFY(!QFile::exists(socket));
    // The session's end is logged once, as a logout.
    if (autoLogin)
        QCOMPARE(SessionLogEntries(store).mid(logged), (QStringList{"0 admin", "2 admin"}));
}

HALVERN_TEST_GUILESS_MAIN(TstQuitOnSignal)
#include "tst_quit_on_signal.moc"
} // namespace tst_quit_on_signal
