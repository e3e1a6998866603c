// Several programs on one data folder: one ending, by close or kill, loses nothing of
// the others; logins wait their turn beside programs writing in a loop; writers are
// served in the order they came, and programs stopped in the queue or with their turn
// cost another at most one wait; beside a held store a call waits once; twenty writers
// are all served; programs started together on an empty folder seed and migrate it once
// and all log in; a store or journal of a second name is refused at start.
// The other programs are this one started again with the arguments of one of its helper
// modes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "second_program.h"
#include "sim_store.h"
#include "svc_common_util.h"
#include "store_queue_fixture.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_store_shared {

namespace {

// Helper modes of the other programs.
const char* const kVisit = "--visit";          // <store>: a read and a write, "visited", then holds on until stdin ends
// <prefix> [batch]: adds camera groups until stdin ends, "ok <name>" for each; with a
// batch, stores that many alarms in each transaction instead ("ok <n>")
const char* const kWriter = "--writer";
// [moment [n]]: starts the library, logs in and adds a camera group: "<start> <login>
// <add>"; with a moment, stops itself (SIGSTOP) when the store reaches it the n-th time
const char* const kStartLogin = "--start-login";
// <name> <bound ms>: starts, logs in, "ready"; then reads a moment ("-": none), adds the
// camera group, stopping itself at the moment, and prints the answer; then to each line
// "waits" answers "<turn waits run out> <lock waits run out> <most wait granted>", until
// stdin ends
const char* const kWrite = "--write";
// <store>: holds SQLite's write lock through a connection of its own ("held") until
// stdin ends
const char* const kHold = "--hold";
// <n>: starts, logs in and adds n camera groups: "<start> <login> <add>…", then the waits
// that ran out, "turns <n> locks <n>"
const char* const kLoginWrites = "--login-writes";
// <when>: a handler of its own (SA_RESTART) for the signal that bounds a wait for a turn,
// set "before" the library starts or "after" its first wait for a turn, or the signal
// "sent" to it once the library started, or "none"; logs in, "ready". On a line it adds two camera groups:
// "<add> <add> <turn waits run out> <log lines of the queue> <own|library> <signals its
// handler caught>"; on the next line one more: "<add>"
const char* const kOwnSignal = "--own-signal";
// <text>: starts the library, logs the text, "logged"
const char* const kLog = "--log";

// The signal that ends a wait for a turn at its bound.
int TurnSignal() { return SIGRTMAX - 3; }

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

void StartChild(QProcess& child, const QStringList& args, const QString& home)
{
    SecondProgram::Start(child, args, home);
}

// The next line the program prints; empty when it ended first.
QString NextLine(QProcess& child) { return SecondProgram::ReadLine(child); }

// The state letter of a process ('T': stopped).
char ProcessState(qint64 pid) { return SecondProgram::State(pid); }

bool WaitStopped(QProcess& child) { return SecondProgram::WaitStopped(child); }

void Continue(QProcess& child) { SecondProgram::Continue(child); }

// The count of turns let go, the queue file's first 8 bytes (0 for a shorter file).
quint64 TurnsLetGo(const QString& store)
{
    quint64 count = 0;
    QFile file(SimStore::QueuePath(store));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(sizeof(count));
        if (bytes.size() == int(sizeof(count)))
            std::memcpy(&count, bytes.constData(), sizeof(count));
    }
    return count;
}

// Starts the program on the folder and waits for its "<start> <login> <add>".
QString StartLoginAnswers(const QString& home, const QStringList& args = {})
{
    QProcess child;
    StartChild(child, QStringList{QString::fromLatin1(kStartLogin)} + args, home);
    if (!child.waitForFinished(kServiceWaitMs)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("no answer");
    }
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

// Reads the store through a connection of this test's own, closed again.
QVariantList StoreColumn(const QString& store, const QString& sql)
{
    QVariantList values;
    const QString name = QStringLiteral("test reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(store);
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("PRAGMA busy_timeout=10000")) && q.exec(sql))
            while (q.next())
                values << q.value(0);
    }
    QSqlDatabase::removeDatabase(name);
    return values;
}

// Adds a camera group from a thread of its own (a new store connection, as the
// library's callers' threads open); the answer.
int AddGroupOnNewThread(const std::string& name)
{
    int rc = -1;
    std::thread([&] {
        CGroupBean group;
        group.strName = name;
        rc = Svc()->GroupAddElement(group);
    }).join();
    return rc;
}

std::set<QString> GroupNames()
{
    std::list<CGroupBean> groups;
    std::set<QString> names;
    if (Svc()->GroupQueryElement(groups, 0) == 0)
        for (const CGroupBean& g : groups)
            names.insert(QString::fromStdString(g.strName));
    return names;
}

int Visit(const QString& store)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("visitor"));
    db.setDatabaseName(store);
    QSqlQuery q(db);
    if (!db.open() || !q.exec(QStringLiteral("PRAGMA busy_timeout=10000"))
        || !q.exec(QStringLiteral("SELECT COUNT(*) FROM cam_groups")) || !q.next()
        || !q.exec(QStringLiteral("UPDATE site SET value = value WHERE key = 'port'"))) {
        std::printf("%s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    q.finish();
    std::printf("visited\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    return 0;
}

int Writer(const std::string& prefix, int batch)
{
    if (Svc()->StartupService() != 0 || !SimControl::OpenSession(kSiteAddress, kSitePort, "admin"))
        return 1;
    std::atomic<bool> stop{false};
    std::thread stdinWatch([&stop] {
        std::string line;
        std::getline(std::cin, line);
        stop = true;
    });
    std::printf("ready\n");
    std::fflush(stdout);
    for (int n = 0; !stop; ++n) {
        if (batch > 0) {
            std::list<CAlarmBean> alarms(static_cast<size_t>(batch));
            for (CAlarmBean& a : alarms) {
                a.nType = 100;
                a.lSrcId = MakeChnId(1, 1);
                a.strTime = "2026-12-01 00:00:00";
                a.strSrcName = prefix;
            }
            if (SimControl::StoreAlarms(alarms))
                std::printf("ok %d\n", n);
            else
                std::printf("failed alarms %d\n", n);
        } else {
            CGroupBean group;
            group.strName = prefix + "-" + std::to_string(n);
            const int rc = Svc()->GroupAddElement(group);
            if (rc == 0)
                std::printf("ok %s\n", group.strName.c_str());
            else
                std::printf("failed %d\n", rc);
        }
        std::fflush(stdout);
    }
    stdinWatch.join();
    CServiceManager::DelInstance();
    return 0;
}

// This program stops itself (SIGSTOP) when its store reaches the moment the n-th time.
void StopAt(const QString& moment, int n)
{
    SimControl::AtStoreMomentForTest(moment, [moment, n] {
        if (n > 1)
            StopAt(moment, n - 1);
        else
            ::raise(SIGSTOP);
    });
}

int Write(const std::string& name, int boundMs)
{
    if (Svc()->StartupService() != 0 || !SimControl::OpenSession(kSiteAddress, kSitePort, "admin"))
        return 1;
    SimControl::SetStoreBusyTimeoutForTest(boundMs);
    std::printf("ready\n");
    std::fflush(stdout);
    std::string moment;
    std::getline(std::cin, moment);
    if (moment != "-")
        StopAt(QString::fromStdString(moment), 1);
    CGroupBean group;
    group.strName = name;
    std::printf("%d\n", Svc()->GroupAddElement(group));
    std::fflush(stdout);
    while (std::getline(std::cin, moment) && moment == "waits") {
        std::printf("%lld %lld %lld\n", SimStore::TurnWaitsRunOut(), SimStore::WaitsRunOut(), SimStore::MostWaitGranted());
        std::fflush(stdout);
    }
    CServiceManager::DelInstance();
    return 0;
}

int Hold(const QString& store)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    db.setDatabaseName(store);
    QSqlQuery q(db);
    if (!db.open() || !q.exec(QStringLiteral("PRAGMA busy_timeout=10000")) || !q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        std::printf("%s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    q.exec(QStringLiteral("ROLLBACK"));
    return 0;
}

int LoginWrites(int n)
{
    std::string answers = std::to_string(Svc()->StartupService());
    answers += ' ' + std::to_string(Svc()->SessionLogin(kSiteAddress, kSitePort, "admin", kAdminPassword));
    for (int i = 0; i < n; ++i) {
        CGroupBean group;
        group.strName = "beside-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(i);
        answers += ' ' + std::to_string(Svc()->GroupAddElement(group));
    }
    std::printf("%s turns %lld locks %lld\n", answers.c_str(), SimStore::TurnWaitsRunOut(), SimStore::WaitsRunOut());
    std::fflush(stdout);
    CServiceManager::DelInstance();
    return 0;
}

int StartLogin()
{
    const int started = Svc()->StartupService();
    const int login = Svc()->SessionLogin(kSiteAddress, kSitePort, "admin", kAdminPassword);
    CGroupBean group;
    group.strName = "started-" + std::to_string(QCoreApplication::applicationPid());
    const int added = Svc()->GroupAddElement(group);
    std::printf("%d %d %d\n", started, login, added);
    std::fflush(stdout);
    CServiceManager::DelInstance();
    return 0;
}

std::atomic<int> g_ownCaught{0};

void OwnHandler(int) { ++g_ownCaught; }

void SetOwnHandler()
{
    struct sigaction action = {};
    action.sa_handler = &OwnHandler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(TurnSignal(), &action, nullptr);
}

int AddGroup(const std::string& name)
{
    CGroupBean group;
    group.strName = name;
    return Svc()->GroupAddElement(group);
}

int OwnSignal(const std::string& when)
{
    if (when == "before")
        SetOwnHandler();
    if (Svc()->StartupService() != 0 || !SimControl::OpenSession(kSiteAddress, kSitePort, "admin"))
        return 1;
    if (when == "after") {
        // A wait for a turn (held here) first, with the library's handler; then its own.
        {
            TurnHolder held(SimControl::StorePath(), true);
            if (!held.IsHeld() || AddGroup("own-signal-0") != 0)
                return 1;
        }
        SetOwnHandler();
    }
    if (when == "sent")
        ::kill(::getpid(), TurnSignal());
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    const int first = AddGroup("own-signal-1");
    const int second = AddGroup("own-signal-2");
    struct sigaction now = {};
    const bool own = ::sigaction(TurnSignal(), nullptr, &now) == 0 && now.sa_handler == &OwnHandler;
    std::printf("%d %d %lld %d %s %d\n", first, second, SimStore::TurnWaitsRunOut(),
                int(SimControl::LogLines().filter(QStringLiteral("Write queue")).size()), own ? "own" : "library",
                g_ownCaught.load());
    std::fflush(stdout);
    std::getline(std::cin, line);
    std::printf("%d\n", AddGroup("own-signal-3"));
    std::fflush(stdout);
    CServiceManager::DelInstance();
    return 0;
}

int Log(const char* text)
{
    if (Svc()->StartupService() != 0)
        return 1;
    Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2, __FILE__, __LINE__,
                  QString::fromUtf8(text));
    std::printf("logged\n");
    std::fflush(stdout);
    CServiceManager::DelInstance();
    return 0;
}

// The lines of the service log and its rotation files that hold the text.
QStringList LogLinesWith(const QString& home, const QString& text)
{
    QStringList found;
    const QDir dir(home + QStringLiteral("/log"));
    for (const QString& name : dir.entryList({QStringLiteral("service.log*")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (line.contains(text.toUtf8()))
                    found << QString::fromUtf8(line);
    }
    return found;
}

}  // namespace

class TstSimStoreShared : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void otherProgramEndsNothingLost_data();
    void otherProgramEndsNothingLost();
    void loginsBesideWritersWaitTheirTurn();
    void startTogetherOnEmptyFolder();
    void storeFilesNotReadForTheOperator();
    void writersServedInTheOrderTheyCame();
    void stoppedProgramKeepsNoOneOut_data();
    void stoppedProgramKeepsNoOneOut();
    void queueOfAnyBytesServes_data();
    void queueOfAnyBytesServes();
    void stoppedProgramsCostOneWaitAtMost_data();
    void stoppedProgramsCostOneWaitAtMost();
    void heldStoreAnswersAfterOneWait();
    void storeOfTwoNamesRefused_data();
    void storeOfTwoNamesRefused();
    void twentyWritersAllServedNothingLost();
    void queueFileNotOwnLeftUnchanged_data();
    void queueFileNotOwnLeftUnchanged();
    void programHeldBeforeSchemaStepOrSeeding_data();
    void programHeldBeforeSchemaStepOrSeeding();
    void turnSignalHandledByTheProgram_data();
    void turnSignalHandledByTheProgram();
    void repeatedLineWrittenOnceWithItsCount_data();
    void repeatedLineWrittenOnceWithItsCount();

private:
    // Starts a --write program and waits for its "ready".
    bool StartWriter(QProcess& child, const QString& name, int boundMs);
    std::unique_ptr<TestSite> m_site;
};

void TstSimStoreShared::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
}

void TstSimStoreShared::cleanup() { m_site.reset(); }

void TstSimStoreShared::otherProgramEndsNothingLost_data()
{
    QTest::addColumn<QString>("kind");  // the other programs: "visit" (plain SQLite) or "writer" (the library)
    QTest::addColumn<int>("others");    // how many run beside this one each round
    QTest::addColumn<QString>("end");   // how the first ends ("close", "term", "kill"); a second closes
    QTest::addColumn<int>("rounds");
    QTest::newRow("another program closes") << "visit" << 1 << "close" << 8;
    QTest::newRow("a writing program closes") << "writer" << 1 << "close" << 3;
    QTest::newRow("two other programs close in turn") << "visit" << 2 << "close" << 6;
    QTest::newRow("of two programs one gets SIGTERM") << "visit" << 2 << "term" << 4;
    QTest::newRow("of two writing programs one is killed") << "writer" << 2 << "kill" << 3;
}

// This program writes from new threads (new connections) while others open the store and
// end: the journal stays while it is connected, and every write any program acknowledged
// is there afterwards in a store that passes its integrity check.
void TstSimStoreShared::otherProgramEndsNothingLost()
{
    QFETCH(QString, kind);
    QFETCH(int, others);
    QFETCH(QString, end);
    QFETCH(int, rounds);
    const QString store = SimControl::StorePath();
    std::set<QString> acknowledged;
    QStringList failures;
    const auto write = [&](const QString& name) {
        const int rc = AddGroupOnNewThread(name.toStdString());
        if (rc == 0)
            acknowledged.insert(name);
        else
            failures << QStringLiteral("%1: %2").arg(name).arg(rc);
    };
    for (int round = 0; round < rounds; ++round) {
        write(QStringLiteral("here-%1-a").arg(round));
        std::vector<std::unique_ptr<QProcess>> children;
        for (int i = 0; i < others; ++i) {
            children.emplace_back(new QProcess);
            QProcess& child = *children.back();
            if (kind == "visit")
                StartChild(child, {QString::fromLatin1(kVisit), store}, m_site->Path());
            else
                StartChild(child, {QString::fromLatin1(kWriter), QStringLiteral("there-%1-%2").arg(round).arg(i)},
                           m_site->Path());
            QCOMPARE(NextLine(child), kind == "visit" ? QStringLiteral("visited") : QStringLiteral("ready"));
            if (kind == "writer") {
                // It has written some before it ends.
                for (int n = 0; n < 3; ++n)
                    QVERIFY(NextLine(child).startsWith(QLatin1String("ok ")));
            }
        }
        write(QStringLiteral("here-%1-b").arg(round));
        for (size_t i = 0; i < children.size(); ++i) {
            QProcess& child = *children[i];
            const QString how = i == 0 ? end : QStringLiteral("close");
            if (how == "term")
                child.terminate();
            else if (how == "kill")
                child.kill();
            else
                child.closeWriteChannel();
            QVERIFY(child.waitForFinished(kServiceWaitMs));
            if (how == "close")
                QCOMPARE(child.exitCode(), 0);
            for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                if (line.startsWith("ok "))
                    acknowledged.insert(QString::fromUtf8(line.mid(3)).trimmed());
                else if (line.startsWith("failed "))
                    failures << QString::fromUtf8(line);
            }
            QVERIFY2(QFile::exists(store + QStringLiteral("-wal")),
                     qPrintable(QStringLiteral("round %1: the journal is gone while this program is connected").arg(round)));
        }
        write(QStringLiteral("here-%1-c").arg(round));
        const std::set<QString> seen = GroupNames();
        for (const QString& name : acknowledged)
            QVERIFY2(seen.count(name), qPrintable(QStringLiteral("round %1: %2 lost").arg(round).arg(name)));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
    // As another program finds the store once this one let go.
    CServiceManager::DelInstance();
    QCOMPARE(StoreColumn(store, QStringLiteral("PRAGMA integrity_check")), QVariantList{QStringLiteral("ok")});
    std::set<QString> stored;
    for (const QVariant& v : StoreColumn(store, QStringLiteral("SELECT name FROM cam_groups")))
        stored.insert(v.toString());
    for (const QString& name : acknowledged)
        QVERIFY2(stored.count(name), qPrintable(name + QStringLiteral(" lost")));
}

// Two programs store alarms in a loop, a transaction after another; logins here (each a
// few writes: the session's end and start in the operation log, the failure count) wait
// their turn, first come first served: none answers 1000, and each of their writes waits
// for about one transaction of each writer (about 10 a login, a few more when this one is
// slow to look), not for as many as come back first (30 and more). The writers never
// answer 1000 either.
void TstSimStoreShared::loginsBesideWritersWaitTheirTurn()
{
    const int kBatch = 300;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < 2; ++i) {
        writers.emplace_back(new QProcess);
        StartChild(*writers.back(),
                   {QString::fromLatin1(kWriter), QStringLiteral("busy-%1").arg(i), QString::number(kBatch)},
                   m_site->Path());
        QCOMPARE(NextLine(*writers.back()), QStringLiteral("ready"));
    }
    for (auto& w : writers)
        QVERIFY(NextLine(*w).startsWith(QLatin1String("ok ")));
    std::map<int, int> answers;
    long long mostPassed = 0;
    {
        // SQLite's own connection beside the library's: it shares their locks.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("counter"));
        db.setDatabaseName(SimControl::StorePath());
        QVERIFY(db.open());
        const auto stored = [&db] {
            QSqlQuery q(db);
            return q.exec(QStringLiteral("SELECT MAX(id) FROM alarms")) && q.next() ? q.value(0).toLongLong() : -1;
        };
        for (int i = 0; i < 30; ++i) {
            const long long before = stored();
            ++answers[m_site->Login()];
            mostPassed = std::max(mostPassed, (stored() - before) / kBatch);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("counter"));
    QStringList writerFailures;
    for (auto& w : writers) {
        w->closeWriteChannel();
        QVERIFY(w->waitForFinished(kServiceWaitMs));
        QCOMPARE(w->exitCode(), 0);
        for (const QByteArray& line : w->readAllStandardOutput().split('\n'))
            if (line.startsWith("failed "))
                writerFailures << QString::fromUtf8(line);
    }
    QCOMPARE(answers, (std::map<int, int>{{0, 30}}));
    QVERIFY2(writerFailures.isEmpty(), qPrintable(writerFailures.join(QLatin1String("; "))));
    QVERIFY2(mostPassed <= 20, qPrintable(QStringLiteral("%1 transactions of others passed a login").arg(mostPassed)));
}

// Three programs start at once on an empty folder: the demo site is seeded once (no
// later seeding takes what a program stored after it), and all three start, log in and
// write.
void TstSimStoreShared::startTogetherOnEmptyFolder()
{
    m_site.reset();
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        std::vector<std::unique_ptr<QProcess>> programs;
        for (int i = 0; i < 3; ++i) {
            programs.emplace_back(new QProcess);
            StartChild(*programs.back(), {QString::fromLatin1(kStartLogin)}, empty.path());
        }
        for (auto& p : programs) {
            QVERIFY(p->waitForFinished(kServiceWaitMs));
            QCOMPARE(p->exitCode(), 0);
            QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()).trimmed(), QStringLiteral("0 0 0"));
        }
        const QString store = empty.path() + QStringLiteral("/store.sqlite");
        QCOMPARE(StoreColumn(store, QStringLiteral("PRAGMA integrity_check")), QVariantList{QStringLiteral("ok")});
        QCOMPARE(StoreColumn(store, QStringLiteral("SELECT COUNT(*) FROM cam_groups WHERE name LIKE 'started-%'")),
                 QVariantList{3});
    }
}

// This program's POSIX locks on a file, from /proc/locks.
int OwnLocks(const QString& file)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return -1;
    struct stat info;
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return -1;
    const QByteArray inode = ':' + QByteArray::number(qulonglong(info.st_ino)) + ' ';
    const QByteArray pid = ' ' + QByteArray::number(QCoreApplication::applicationPid()) + ' ';
    int n = 0;
    for (const QByteArray& line : locks.readAll().split('\n'))
        n += line.contains("POSIX") && line.contains(inode) && line.contains(pid);
    return n;
}

// A file the operator names (a picture to import) is never the store or its journal: its
// descriptor's close would drop the locks of the store's connections.
void TstSimStoreShared::storeFilesNotReadForTheOperator()
{
    const QString store = SimControl::StorePath();
    QVERIFY(GroupNames().size() > 0);
    QVERIFY(OwnLocks(store) > 0);
    for (const QString& file : {store, store + QStringLiteral("-wal"), store + QStringLiteral("-shm")}) {
        QByteArray bytes;
        QCOMPARE(CCommonUtil::ReadRegularFile(file, 64 * 1024 * 1024, bytes), int(CCommonUtil::FileUnreadable));
    }
    QVERIFY(OwnLocks(store) > 0);
}

bool TstSimStoreShared::StartWriter(QProcess& child, const QString& name, int boundMs)
{
    StartChild(child, {QString::fromLatin1(kWrite), name, QString::number(boundMs)}, m_site->Path());
    return NextLine(child) == QLatin1String("ready");
}

// Three programs write while the first is stopped in its turn, before it asks SQLite for
// the lock: the two behind it wait in the queue, one after the other (their bound longer
// than the test), and the three are served in the order they came.
void TstSimStoreShared::writersServedInTheOrderTheyCame()
{
    const QString store = SimControl::StorePath();
    const QStringList names = {QStringLiteral("turn-a"), QStringLiteral("turn-b"), QStringLiteral("turn-c")};
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString& name : names) {
        writers.emplace_back(new QProcess);
        QVERIFY(StartWriter(*writers.back(), name, name == names.first() ? 1000 : kServiceWaitMs));
    }
    const quint64 letGo = TurnsLetGo(store);
    writers[0]->write("lock\n");
    QVERIFY(WaitStopped(*writers[0]));
    QCOMPARE(QueueLocks(store, false), 1);
    for (int i = 1; i < 3; ++i) {
        writers[size_t(i)]->write("-\n");
        QVERIFY2(QTest::qWaitFor([&] { return QueueLocks(store) >= i; }, kServiceWaitMs),
                 qPrintable(QStringLiteral("%1 does not wait in the queue").arg(names.at(i))));
        // It waits: no turn let go, no one else waiting.
        QCOMPARE(QueueLocks(store), i);
        QCOMPARE(TurnsLetGo(store), letGo);
    }
    Continue(*writers[0]);
    for (auto& w : writers)
        QCOMPARE(NextLine(*w), QStringLiteral("0"));
    QVariantList order;
    for (const QString& name : names)
        order << name;
    QCOMPARE(StoreColumn(store, QStringLiteral("SELECT name FROM cam_groups WHERE name LIKE 'turn-%' ORDER BY id")), order);
    for (auto& w : writers) {
        w->closeWriteChannel();
        QVERIFY(w->waitForFinished(kServiceWaitMs));
        QCOMPARE(w->exitCode(), 0);
    }
}

void TstSimStoreShared::stoppedProgramKeepsNoOneOut_data()
{
    // Where each program stops itself, in turn; the last one stays stopped.
    QTest::addColumn<QStringList>("moments");
    QTest::newRow("stopped as its turn came") << QStringList{"counters"};
    QTest::newRow("stopped just after its turn came") << QStringList{"lock"};
    QTest::newRow("stopped while it waits its turn") << QStringList{"lock", "drawn"};
}

// While a program is stopped (as Ctrl+Z or a debugger stops it) in its turn at the write
// lock, another program starts, logs in and writes; the stopped one writes once it goes on.
void TstSimStoreShared::stoppedProgramKeepsNoOneOut()
{
    QFETCH(QStringList, moments);
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < moments.size(); ++i) {
        writers.emplace_back(new QProcess);
        QVERIFY(StartWriter(*writers.back(), QStringLiteral("stopped-%1").arg(i), 1000));
    }
    for (int i = 0; i < moments.size(); ++i) {
        writers[size_t(i)]->write(moments.at(i).toLatin1() + '\n');
        QVERIFY(WaitStopped(*writers[size_t(i)]));
    }
    // The programs before the last go on: the last one is then the one in the way.
    for (size_t i = 0; i + 1 < writers.size(); ++i) {
        Continue(*writers[i]);
        QCOMPARE(NextLine(*writers[i]), QStringLiteral("0"));
    }
    QProcess& stopped = *writers.back();
    QCOMPARE(StartLoginAnswers(m_site->Path()), QStringLiteral("0 0 0"));
    QCOMPARE(ProcessState(stopped.processId()), 'T');
    Continue(stopped);
    QCOMPARE(NextLine(stopped), QStringLiteral("0"));
    for (auto& w : writers) {
        w->closeWriteChannel();
        QVERIFY(w->waitForFinished(kServiceWaitMs));
    }
}

void TstSimStoreShared::queueOfAnyBytesServes_data()
{
    // The queue file's bytes: its first 8 count the turns let go.
    QTest::addColumn<QByteArray>("bytes");
    const auto pair = [](qint64 next, qint64 served) {
        QByteArray bytes(16, 0);
        std::memcpy(bytes.data(), &next, 8);
        std::memcpy(bytes.data() + 8, &served, 8);
        return bytes;
    };
    const qint64 largest = std::numeric_limits<qint64>::max();
    QTest::newRow("far apart") << pair(1000000000000LL, 0);
    QTest::newRow("the largest value") << pair(largest, largest);
    QTest::newRow("served past next") << pair(5, 9);
    QTest::newRow("random bytes") << QByteArray::fromHex("9be1c34a5d2e7f3117a2c0e45b6d0f08");
    QTest::newRow("every bit set") << QByteArray(16, '\xff');
    QTest::newRow("3 bytes") << QByteArray("\x01\x02\x03", 3);
    QTest::newRow("empty") << QByteArray();
}

// Two programs start, log in and write on a queue file of any bytes: each answers (none
// spins or waits without end), and they took their turns through it.
void TstSimStoreShared::queueOfAnyBytesServes()
{
    QFETCH(QByteArray, bytes);
    const QString store = SimControl::StorePath();
    QFile queue(SimStore::QueuePath(store));
    QVERIFY(queue.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QCOMPARE(queue.write(bytes), qint64(bytes.size()));
    queue.close();
    const quint64 before = TurnsLetGo(store);
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < 2; ++i) {
        programs.emplace_back(new QProcess);
        StartChild(*programs.back(), {QString::fromLatin1(kStartLogin)}, m_site->Path());
    }
    for (auto& p : programs) {
        const bool finished = p->waitForFinished(kServiceWaitMs);
        if (!finished) {
            p->kill();
            p->waitForFinished();
        }
        QVERIFY(finished);
        QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()).trimmed(), QStringLiteral("0 0 0"));
    }
    // Each program's writes (its start's, login's and the group's) took a turn.
    QVERIFY2(TurnsLetGo(store) - before >= 4, qPrintable(QString::number(TurnsLetGo(store) - before)));
}

void TstSimStoreShared::stoppedProgramsCostOneWaitAtMost_data()
{
    // Where the stopped programs stop themselves ("-": this test stops them while they
    // wait in the queue), and how many.
    QTest::addColumn<QString>("moment");
    QTest::addColumn<int>("programs");
    QTest::newRow("one stopped as its turn came") << "counters" << 1;
    QTest::newRow("one stopped with its turn, before it asks SQLite") << "lock" << 1;
    QTest::newRow("one stopped while it waits its turn") << "-" << 1;
    QTest::newRow("five stopped while they wait their turns") << "-" << 5;
    QTest::newRow("twenty stopped while they wait their turns") << "-" << 20;
}

// While programs are stopped in the queue or with their turn, another program starts,
// logs in and writes three times: every answer 0, and all of it waits out one bound at
// most (one wait for a turn run out, none for SQLite's lock). The stopped ones write once
// they go on.
void TstSimStoreShared::stoppedProgramsCostOneWaitAtMost()
{
    QFETCH(QString, moment);
    QFETCH(int, programs);
    const QString store = SimControl::StorePath();
    const bool waiting = moment == QLatin1String("-");
    std::vector<std::unique_ptr<QProcess>> stopped;
    for (int i = 0; i < programs; ++i) {
        stopped.emplace_back(new QProcess);
        // Their own waits outlast the test: they stay in the queue until stopped.
        StartChild(*stopped.back(),
                   {QString::fromLatin1(kWrite), QStringLiteral("stopped-%1").arg(i),
                    QString::number(waiting ? kServiceWaitMs : 1000)},
                   m_site->Path());
    }
    for (auto& p : stopped)
        QCOMPARE(NextLine(*p), QStringLiteral("ready"));
    // Another program's turn, which they wait behind.
    std::unique_ptr<TurnHolder> holder;
    if (waiting) {
        holder.reset(new TurnHolder(store));
        QVERIFY(holder->IsHeld());
    }
    for (auto& p : stopped)
        p->write(moment.toLatin1() + '\n');
    if (waiting) {
        QVERIFY2(QTest::qWaitFor([&] { return QueueLocks(store) == programs; }, kServiceWaitMs),
                 qPrintable(QString::number(QueueLocks(store))));
        for (auto& p : stopped)
            ::kill(pid_t(p->processId()), SIGSTOP);
    }
    // Stopped before the turn held here is let go, which would else hand it on to one of them.
    for (auto& p : stopped)
        QVERIFY(WaitStopped(*p));
    holder.reset();
    QProcess beside;
    StartChild(beside, {QString::fromLatin1(kLoginWrites), QStringLiteral("3")}, m_site->Path());
    QVERIFY(beside.waitForFinished(kServiceWaitMs));
    const QStringList answers = QString::fromUtf8(beside.readAllStandardOutput()).trimmed().split(' ');
    QCOMPARE(answers.size(), 9);
    QCOMPARE(answers.mid(0, 5).join(' '), QStringLiteral("0 0 0 0 0"));
    QVERIFY2(answers.at(6).toInt() <= 1 && answers.at(8) == QLatin1String("0"), qPrintable(answers.join(' ')));
    for (auto& p : stopped)
        QCOMPARE(ProcessState(p->processId()), 'T');
    for (auto& p : stopped)
        Continue(*p);
    for (auto& p : stopped)
        QCOMPARE(NextLine(*p), QStringLiteral("0"));
    for (auto& p : stopped) {
        p->closeWriteChannel();
        QVERIFY(p->waitForFinished(kServiceWaitMs));
    }
}

// Another connection holds SQLite's lock (for longer than the test) while one program
// waits for it and a second waits its turn behind that one: both answer the failure,
// the second after one wait for its turn and the lock together, not one for each.
void TstSimStoreShared::heldStoreAnswersAfterOneWait()
{
    const QString store = SimControl::StorePath();
    QProcess first;
    QProcess second;
    QVERIFY(StartWriter(first, QStringLiteral("held-1"), 1000));
    QVERIFY(StartWriter(second, QStringLiteral("held-2"), 1000));
    QProcess hold;
    StartChild(hold, {QString::fromLatin1(kHold), store}, m_site->Path());
    QCOMPARE(NextLine(hold), QStringLiteral("held"));
    first.write("-\n");
    QVERIFY(first.waitForBytesWritten(kServiceWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return QueueLocks(store, false) == 1; }, kServiceWaitMs));
    second.write("-\n");
    QVERIFY(second.waitForBytesWritten(kServiceWaitMs));
    // It waits behind the first, or the first's wait ran out already.
    QVERIFY(QTest::qWaitFor([&] { return QueueLocks(store) == 1 || first.canReadLine(); }, kServiceWaitMs));
    QCOMPARE(NextLine(first), QString::number(SVC_ERR_FAILED));
    QCOMPARE(NextLine(second), QString::number(SVC_ERR_FAILED));
    second.write("waits\n");
    const QStringList waits = NextLine(second).split(' ');
    QCOMPARE(waits.size(), 3);
    // No turn ran out; the lock's one wait ran out within what was left of the bound.
    QCOMPARE(waits.at(0), QStringLiteral("0"));
    QCOMPARE(waits.at(1), QStringLiteral("1"));
    QVERIFY2(waits.at(2).toLongLong() <= 1000, qPrintable(waits.join(' ')));
    hold.closeWriteChannel();
    QVERIFY(hold.waitForFinished(kServiceWaitMs));
    for (QProcess* p : {&first, &second}) {
        p->closeWriteChannel();
        QVERIFY(p->waitForFinished(kServiceWaitMs));
    }
    QCOMPARE(StartLoginAnswers(m_site->Path()), QStringLiteral("0 0 0"));
}

void TstSimStoreShared::storeOfTwoNamesRefused_data()
{
    // The file of a second folder that is a hard link to this folder's.
    QTest::addColumn<QString>("suffix");
    QTest::newRow("the store") << "";
    QTest::newRow("its write-ahead log") << "-wal";
    QTest::newRow("its shared memory file") << "-shm";
}

// A second data folder whose store (or one of its journal files) is another name of this
// folder's: a program's start there fails with its code and a log line naming the file,
// and nothing is written to either folder's store.
void TstSimStoreShared::storeOfTwoNamesRefused()
{
    QFETCH(QString, suffix);
    const QString store = SimControl::StorePath();
    QVERIFY(GroupNames().size() > 0);
    QVERIFY(QFile::exists(store + QStringLiteral("-wal")));
    QTemporaryDir second;
    QVERIFY(second.isValid());
    const QString other = second.path() + QStringLiteral("/store.sqlite");
    if (!suffix.isEmpty()) {
        QFile own(other);
        QVERIFY(own.open(QIODevice::WriteOnly));
    }
    QCOMPARE(::link(QFile::encodeName(store + suffix).constData(), QFile::encodeName(other + suffix).constData()), 0);
    const QString answers = StartLoginAnswers(second.path());
    QVERIFY2(answers.startsWith(QLatin1String("1000 ")), qPrintable(answers));
    QFile log(second.path() + QStringLiteral("/log/service.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    QVERIFY2(lines.contains(QStringLiteral("refused: [%1] is a file of more than one name").arg(other + suffix)),
             qPrintable(lines.right(2000)));
    for (const QString& journal : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (journal != suffix)
            QVERIFY2(!QFile::exists(other + journal), qPrintable(journal));
    QCOMPARE(QFileInfo(other).size(), suffix.isEmpty() ? QFileInfo(store).size() : 0);
    QCOMPARE(StoreColumn(store, QStringLiteral("SELECT COUNT(*) FROM cam_groups WHERE name LIKE 'started-%'")),
             QVariantList{0});
    QCOMPARE(StoreColumn(store, QStringLiteral("PRAGMA integrity_check")), QVariantList{QStringLiteral("ok")});
}

// Twenty programs add camera groups at once: each is served again and again, none is
// refused, and every group any of them was told was added is in a sound store.
void TstSimStoreShared::twentyWritersAllServedNothingLost()
{
    const int kPrograms = 20;
    const int kEach = 3;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kPrograms; ++i) {
        writers.emplace_back(new QProcess);
        StartChild(*writers.back(), {QString::fromLatin1(kWriter), QStringLiteral("many-%1").arg(i)}, m_site->Path());
    }
    for (auto& w : writers)
        QCOMPARE(NextLine(*w), QStringLiteral("ready"));
    std::vector<QStringList> told(kPrograms);
    QStringList failures;
    const auto collect = [&] {
        for (int i = 0; i < kPrograms; ++i) {
            QProcess& w = *writers[size_t(i)];
            while (w.canReadLine()) {
                const QString line = QString::fromUtf8(w.readLine()).trimmed();
                if (line.startsWith(QLatin1String("ok ")))
                    told[size_t(i)] << line.mid(3);
                else if (!line.isEmpty())
                    failures << line;
            }
        }
        return std::all_of(told.begin(), told.end(), [&](const QStringList& names) { return names.size() >= kEach; });
    };
    QVERIFY(QTest::qWaitFor(collect, kServiceWaitMs));
    for (auto& w : writers) {
        w->closeWriteChannel();
        QVERIFY(w->waitForFinished(kServiceWaitMs));
        QCOMPARE(w->exitCode(), 0);
    }
    collect();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
    std::set<QString> stored;
    for (const QVariant& name : StoreColumn(SimControl::StorePath(), QStringLiteral("SELECT name FROM cam_groups WHERE name LIKE 'many-%'")))
        stored.insert(name.toString());
    for (const QStringList& names : told)
        for (const QString& name : names)
            QVERIFY2(stored.count(name) == 1, qPrintable(name));
    QCOMPARE(StoreColumn(SimControl::StorePath(), QStringLiteral("PRAGMA integrity_check")), QVariantList{QStringLiteral("ok")});
}

void TstSimStoreShared::queueFileNotOwnLeftUnchanged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a hard link to another file") << "hard link";
    QTest::newRow("a symbolic link to another file") << "symbolic link";
    QTest::newRow("a file of another user") << "other user";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a device") << "device";
}

// A queue file that is not this user's own regular file of one name is neither opened
// (it is looked at first) nor written: another program's start fails with its code and a
// log line naming the file, and the file keeps its bytes.
void TstSimStoreShared::queueFileNotOwnLeftUnchanged()
{
    QFETCH(QString, kind);
    const QString queue = SimStore::QueuePath(SimControl::StorePath());
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QString other = elsewhere.path() + QStringLiteral("/other");
    const QByteArray bytes = QByteArray("the user's own bytes, not counters").repeated(4);
    const auto make = [&bytes](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(QFile::remove(queue));
    if (kind == "hard link") {
        QVERIFY(make(other));
        QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(queue).constData()), 0);
    } else if (kind == "symbolic link") {
        QVERIFY(make(other));
        QVERIFY(QFile::link(other, queue));
    } else if (kind == "other user") {
        if (::geteuid() != 0)
            QSKIP("Only root can give a file to another user");
        QVERIFY(make(queue));
        QCOMPARE(::chown(QFile::encodeName(queue).constData(), 65534, 65534), 0);
        other = queue;
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(queue).constData(), 0600), 0);
        other.clear();
    } else {
        if (::geteuid() != 0)
            QSKIP("Only root can make a device");
        QCOMPARE(::mknod(QFile::encodeName(queue).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        other.clear();
    }
    // Every open of the file in its place (or of the file a link names) is seen: a FIFO
    // or a device may act on an open alone.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(other.isEmpty() ? queue : other).constData(), IN_OPEN) >= 0);
    const QString answers = StartLoginAnswers(m_site->Path());
    char event[4096];
    const ssize_t opened = ::read(watch, event, sizeof event);
    ::close(watch);
    QVERIFY2(opened < 0 && errno == EAGAIN, "the file was opened");
    QVERIFY2(answers.startsWith(QLatin1String("1000 ")), qPrintable(answers));
    QFile log(m_site->Path() + QStringLiteral("/log/service.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    QVERIFY2(lines.contains(QStringLiteral("refused: [%1]").arg(queue)), qPrintable(lines.right(2000)));
    if (!other.isEmpty()) {
        QFile f(other);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }
    QVERIFY(QFile::remove(queue));
}

void TstSimStoreShared::programHeldBeforeSchemaStepOrSeeding_data()
{
    // Where the first program stops, and at which time it gets there.
    QTest::addColumn<QString>("moment");
    QTest::addColumn<int>("nth");
    QTest::newRow("before the last schema step") << "schema" << SimStore::kSchemaVersion;
    QTest::newRow("before seeding the empty store") << "seed" << 1;
}

// A program on an empty folder stops after it looked at the store, before the write
// lock of a schema step or of seeding; meanwhile a second program takes the store up
// to date, seeds it, and a site name is written. The first one then looks again under
// the lock: it applies and seeds nothing again, starts and writes.
void TstSimStoreShared::programHeldBeforeSchemaStepOrSeeding()
{
    QFETCH(QString, moment);
    QFETCH(int, nth);
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString store = empty.path() + QStringLiteral("/store.sqlite");
    QProcess first;
    StartChild(first, {QString::fromLatin1(kStartLogin), moment, QString::number(nth)}, empty.path());
    QVERIFY(WaitStopped(first));
    QCOMPARE(StartLoginAnswers(empty.path()), QStringLiteral("0 0 0"));
    StoreColumn(store, QStringLiteral("UPDATE site SET value = 'Renamed meanwhile' WHERE key = 'name'"));
    Continue(first);
    QVERIFY(first.waitForFinished(kServiceWaitMs));
    QCOMPARE(QString::fromUtf8(first.readAllStandardOutput()).trimmed(), QStringLiteral("0 0 0"));
    QCOMPARE(StoreColumn(store, QStringLiteral("SELECT value FROM site WHERE key = 'name'")),
             QVariantList{QStringLiteral("Renamed meanwhile")});
    QCOMPARE(StoreColumn(store, QStringLiteral("PRAGMA integrity_check")), QVariantList{QStringLiteral("ok")});
    // A step applied again fails (its tables and columns are there), and the open with it.
    QFile log(empty.path() + QStringLiteral("/log/service.log"));
    const QString lines = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    QVERIFY2(!lines.contains(QLatin1String("Migration")), qPrintable(lines));
}

void TstSimStoreShared::turnSignalHandledByTheProgram_data()
{
    // What the program does with the signal; what it prints after two writes behind a turn
    // that does not move.
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("answers");
    QTest::newRow("no handler of its own") << "none" << "0 0 1 0 library 0";
    QTest::newRow("its own with SA_RESTART, set before the library's") << "before" << "0 0 1 1 own 0";
    QTest::newRow("its own with SA_RESTART, set after the library's") << "after" << "0 0 2 1 own 0";
    QTest::newRow("the signal sent before the first wait") << "sent" << "0 0 1 0 library 0";
}

// Whatever a program does with the signal that bounds a wait for a turn, its writes
// behind another program's turn that does not move wait for it once within the bound
// and answer; where the program handles the signal itself, its handler stays and gets no
// signal, and one line says the turns are polled. Once the turn is let go, a write takes
// its turn.
void TstSimStoreShared::turnSignalHandledByTheProgram()
{
    QFETCH(QString, when);
    QFETCH(QString, answers);
    const QString store = SimControl::StorePath();
    QProcess child;
    StartChild(child, {QString::fromLatin1(kOwnSignal), when}, m_site->Path());
    QCOMPARE(NextLine(child), QStringLiteral("ready"));
    std::unique_ptr<TurnHolder> turn(new TurnHolder(store, true));
    QVERIFY(turn->IsHeld());
    child.write("go\n");
    QCOMPARE(NextLine(child), answers);
    turn.reset();
    const quint64 letGo = TurnsLetGo(store);
    child.write("go\n");
    QCOMPARE(NextLine(child), QStringLiteral("0"));
    QVERIFY(TurnsLetGo(store) > letGo);
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(kServiceWaitMs));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TstSimStoreShared::repeatedLineWrittenOnceWithItsCount_data()
{
    QTest::addColumn<bool>("beside");  // another thread's lines come between the repeats
    QTest::newRow("the burst alone") << false;
    QTest::newRow("another thread's lines between") << true;
}

// One call logs the same line 100,000 times into a log of small rotation files: it is
// written once and then its count, before the thread's next line, and another program's
// earlier line is still there.
void TstSimStoreShared::repeatedLineWrittenOnceWithItsCount()
{
    QFETCH(bool, beside);
    const QString home = m_site->Path();
    QCOMPARE(SecondProgram::Run({QString::fromLatin1(kLog), QStringLiteral("a line of another program")}, home),
             QStringList{QStringLiteral("logged")});
    SimControl::SetLogRotation(64 * 1024, 5);
    auto restore = qScopeGuard([] { SimControl::SetLogRotation(8 * 1024 * 1024, 5); });
    const long long pid = QCoreApplication::applicationPid();
    int burstThread = 0;
    int besideThread = 0;
    const int burstLine = __LINE__ + 2;
    for (int i = 0; i < 100000; ++i) {
        Svc()->SysLog(pid, &burstThread, 3, __FILE__, __LINE__, QStringLiteral("Failed to add wnd 999"));
        if (beside && i % 1000 == 0)
            Svc()->SysLog(pid, &besideThread, 2, __FILE__, __LINE__, QStringLiteral("beside %1").arg(i));
    }
    Svc()->SysLog(pid, &burstThread, 2, __FILE__, __LINE__, QStringLiteral("after the burst"));
    QCOMPARE(LogLinesWith(home, QStringLiteral("a line of another program")).size(), 1);
    QCOMPARE(LogLinesWith(home, QStringLiteral("Failed to add wnd 999")).size(), 1);
    const QStringList counts = LogLinesWith(home, QStringLiteral("more like this"));
    QCOMPARE(counts.size(), 1);
    QVERIFY2(counts.at(0).endsWith(QStringLiteral(" L3 tst_sim_store_shared.cpp:%1 ... 99,999 more like this").arg(burstLine)),
             qPrintable(counts.at(0)));
    QCOMPARE(LogLinesWith(home, QStringLiteral("after the burst")).size(), 1);
    QCOMPARE(LogLinesWith(home, QStringLiteral("beside ")).size(), beside ? 100 : 0);
}

// The other programs' modes; otherwise the test runs.
static int RunSimStoreShared(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], kVisit) == 0) {
        QCoreApplication app(argc, argv);
        return Visit(QString::fromUtf8(argv[2]));
    }
    if (argc >= 3 && qstrcmp(argv[1], kWriter) == 0) {
        QCoreApplication app(argc, argv);
        return Writer(argv[2], argc >= 4 ? std::atoi(argv[3]) : 0);
    }
    if (argc >= 2 && qstrcmp(argv[1], kStartLogin) == 0) {
        QCoreApplication app(argc, argv);
        if (argc >= 3)
            StopAt(QString::fromUtf8(argv[2]), argc >= 4 ? std::atoi(argv[3]) : 1);
        return StartLogin();
    }
    if (argc >= 4 && qstrcmp(argv[1], kWrite) == 0) {
        QCoreApplication app(argc, argv);
        return Write(argv[2], std::atoi(argv[3]));
    }
    if (argc >= 3 && qstrcmp(argv[1], kHold) == 0) {
        QCoreApplication app(argc, argv);
        return Hold(QString::fromUtf8(argv[2]));
    }
    if (argc >= 3 && qstrcmp(argv[1], kOwnSignal) == 0) {
        QCoreApplication app(argc, argv);
        return OwnSignal(argv[2]);
    }
    if (argc >= 3 && qstrcmp(argv[1], kLog) == 0) {
        QCoreApplication app(argc, argv);
        return Log(argv[2]);
    }
    if (argc >= 3 && qstrcmp(argv[1], kLoginWrites) == 0) {
        QCoreApplication app(argc, argv);
        return LoginWrites(std::atoi(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TstSimStoreShared test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
HALVERN_TEST_RUN(RunSimStoreShared)

#include "tst_sim_store_shared.moc"
}  // namespace tst_sim_store_shared
