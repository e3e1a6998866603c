// One client per user: a second start ends with 0 before touching the library, and a
// socket left behind by a crashed client is taken over.
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "single_application.h"
#include "test_site.h"

class TstSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondStartExitsAtOnce();
    void staleSocketIsTakenOver();
    void socketNameIsPerUser();
};

static QString ServerName() { return SingleApplication::ServerNameFor("HalvernClient"); }

static bool Answers(const QString& tmp)
{
    QLocalSocket socket;
    socket.connectToServer(tmp + "/" + ServerName());
    return socket.waitForConnected(500);
}

void TstSingleInstance::secondStartExitsAtOnce()
{
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path());
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(first.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(Answers(env.value("TMPDIR")), 20000);

    // The second copy gets a data folder of its own: it must not even create it.
    QProcessEnvironment secondEnv = env;
    secondEnv.insert("SVCSIM_HOME", home.path() + "/second");
    QProcess second;
    second.setProcessEnvironment(secondEnv);
    second.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!QDir(home.path() + "/second").exists());

    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(Answers(env.value("TMPDIR")));
    first.kill();
    first.waitForFinished(10000);
}

void TstSingleInstance::staleSocketIsTakenOver()
{
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path());
    const QString path = env.value("TMPDIR") + "/" + ServerName();
    // A socket file nobody listens on, as a crashed client leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    qstrncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof(addr.sun_path));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!Answers(env.value("TMPDIR")));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(Answers(env.value("TMPDIR")), 20000);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(10000);
}

void TstSingleInstance::socketNameIsPerUser()
{
    QCOMPARE(ServerName(), QString("HalvernClient-%1").arg(::getuid()));
    QVERIFY(!SingleApplication::IsOwnSocket("no-such-socket-here"));
}

QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_single_instance.moc"
