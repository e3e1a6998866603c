// One client per user: a second start ends with 0 before touching the library, a
// socket left behind by a crashed client is taken over, and nothing of another user
// (a socket, a listener, a shared folder) can keep the client from starting.
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fault_injection.h"
#include "single_application.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_single_instance {

namespace {

// The socket the program uses in the given environment.
QString SocketOf(const QProcessEnvironment& env)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(env.value("XDG_RUNTIME_DIR")));
    const QString path = SingleApplication::ServerNameFor("HalvernClient");
    qputenv("XDG_RUNTIME_DIR", saved);
    return path;
}

bool Answers(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    return socket.waitForConnected(500);
}

// A socket file bound at path; listening (as the given user, in a child process) or not.
struct BoundSocket {
    int fd = -1;
    pid_t child = -1;
    BoundSocket(const QString& path, bool listenAs, uid_t uid)
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        qstrncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof(addr.sun_path));
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
            fd = -1;
            return;
        }
        if (!listenAs)
            return;
        child = ::fork();
        if (child == 0) {
            // The peer's credentials are those of the process that calls listen().
            if (::setuid(uid) != 0 || ::listen(fd, 8) != 0)
                ::_exit(1);
            for (;;) {
                const int c = ::accept(fd, nullptr, nullptr);
                if (c >= 0)
                    ::close(c);
            }
        }
    }
    ~BoundSocket()
    {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

class TstSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondStartExitsAtOnce();
    void staleSocketIsTakenOver();
    void socketFolderIsTheUsersOwn_data();
    void socketFolderIsTheUsersOwn();
    void nothingOfAnotherUserStopsStart_data();
    void nothingOfAnotherUserStopsStart();
};

void TstSingleInstance::secondStartExitsAtOnce()
{
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path());
    const QString socket = SocketOf(env);
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(first.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(Answers(socket), 60000);
    // In the user's runtime folder, nothing in the shared temporary folder.
    QVERIFY(socket.startsWith(env.value("XDG_RUNTIME_DIR") + "/"));
    QCOMPARE(QDir(env.value("TMPDIR")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());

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
    QVERIFY(Answers(socket));
    first.kill();
    first.waitForFinished(10000);
}

void TstSingleInstance::staleSocketIsTakenOver()
{
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path());
    const QString path = SocketOf(env);
    {
        // A socket file nobody listens on, as a crashed client leaves it.
        BoundSocket stale(path, false, 0);
        QVERIFY(stale.fd >= 0);
    }
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!Answers(path));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(Answers(path), 60000);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(10000);
}

void TstSingleInstance::socketFolderIsTheUsersOwn_data()
{
    QTest::addColumn<QString>("runtime");  // "private", "open" (0755), "unset"
    QTest::addColumn<QString>("tmpFolder");  // state of halvern-<uid> in the temporary folder: "none", "foreign"
    QTest::addColumn<QString>("expected");   // "runtime", "tmp", "none"
    QTest::newRow("runtime folder") << "private" << "none" << "runtime";
    QTest::newRow("runtime folder open to others") << "open" << "none" << "tmp";
    QTest::newRow("no runtime folder") << "unset" << "none" << "tmp";
    QTest::newRow("own folder taken by another user") << "unset" << "foreign" << "none";
}

void TstSingleInstance::socketFolderIsTheUsersOwn()
{
    QFETCH(QString, runtime);
    QFETCH(QString, tmpFolder);
    QFETCH(QString, expected);
    QTemporaryDir base;
    const QString run = base.path() + "/run";
    const QString tmp = base.path() + "/tmp";
    QVERIFY(QDir().mkpath(run) && QDir().mkpath(tmp));
    ::chmod(QFile::encodeName(run).constData(), runtime == "open" ? 0755 : 0700);
    const QString own = tmp + QStringLiteral("/halvern-%1").arg(::getuid());
    std::unique_ptr<ForeignFile> foreign;
    if (tmpFolder == "foreign") {
        QVERIFY(QDir().mkpath(own));
        foreign.reset(new ForeignFile(own, kOtherUser, 0777));
        QVERIFY(foreign->IsValid());
    }
    const QByteArray savedRun = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    if (runtime == "unset")
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const QString socket = SingleApplication::ServerNameFor("HalvernClient");
    qputenv("XDG_RUNTIME_DIR", savedRun);
    qputenv("TMPDIR", savedTmp);

    if (expected == "none") {
        QCOMPARE(socket, QString());
        return;
    }
    const QString folder = expected == "runtime" ? run : own;
    QCOMPARE(QFileInfo(socket).absolutePath(), folder);
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_uid, ::getuid());
    QCOMPARE(info.st_mode & 077, 0u);
}

void TstSingleInstance::nothingOfAnotherUserStopsStart_data()
{
    QTest::addColumn<bool>("listening");
    QTest::newRow("socket file of another user") << false;
    QTest::newRow("listener of another user") << true;
}

// The client starts all the same; another user's socket file is left alone.
void TstSingleInstance::nothingOfAnotherUserStopsStart()
{
    QFETCH(bool, listening);
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path());
    const QString path = SocketOf(env);
    std::unique_ptr<ForeignFile> foreignOwner;
    std::unique_ptr<QLocalServer> server;
    BoundSocket peer(path, listening, kOtherUser);
    QVERIFY(peer.fd >= 0);
    if (!listening) {
        // Another user's socket that answers: a server behind a file owned by someone else.
        ::close(peer.fd);
        peer.fd = -1;
        QFile::remove(path);
        server.reset(new QLocalServer);
        QVERIFY(server->listen(path));
        foreignOwner.reset(new ForeignFile(path, kOtherUser, 0777));
        QVERIFY(foreignOwner->IsValid());
    }

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForStarted(10000));
    QVERIFY2(!program.waitForFinished(4000), "the client ended at start");
    if (server) {
        QVERIFY(!server->waitForNewConnection(100));
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_uid, kOtherUser);
    }
    program.kill();
    program.waitForFinished(10000);
}

HALVERN_TEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_single_instance.moc"
} // namespace tst_single_instance
