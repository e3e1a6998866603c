// The store as a file others may touch while programs run on it: a store of a later
// schema is refused by name and left as it is; the data folder moved, removed or given
// another store file under logged-in programs: calls go on in the moved store or fail by
// name, nothing is made under the name that has gone, no session ends as deleted. Two
// programs making the install's key at once keep one key that opens what both sealed.
// The other programs are this one started again in a helper mode.
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "second_program.h"
#include "sim_store.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_store_states {

namespace {

// Starts the library and logs in as admin: "<start> <login>"; then answers a line at a
// time until stdin ends: "add <name>" adds a camera group from a new thread (a new
// connection), "here <name>" from this program's first thread, "groups" reads the groups
// from a new thread ("<rc> <count>"), "pictures" asks for the pictures' folder (made in
// the data folder when missing), "who" asks for the session's account.
const char* const kCalls = "--calls";
// <device name> <password>: starts, logs in, reads a demo device (its password opened),
// stopping itself (SIGSTOP) where the install's key is found missing, and adds a device
// with the password: "<rc> <id>".
const char* const kSeal = "--seal";

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

int OnNewThread(const std::function<int()>& call)
{
    int rc = -1;
    std::thread([&] { rc = call(); }).join();
    return rc;
}

int AddGroup(const std::string& name)
{
    CGroupBean group;
    group.strName = name;
    return Svc()->GroupAddElement(group);
}

const SecondProgram::Commands& CallCommands()
{
    static const SecondProgram::Commands commands = {
        {"add", 1, [](const SecondProgram::Words& w) {
             const std::string name = w.Text(0);
             return QByteArray::number(OnNewThread([&] { return AddGroup(name); }));
         }},
        {"here", 1, [](const SecondProgram::Words& w) { return QByteArray::number(AddGroup(w.Text(0))); }},
        {"groups", 0, [](const SecondProgram::Words&) {
             size_t count = 0;
             const int rc = OnNewThread([&] {
                 std::list<CGroupBean> groups;
                 const int result = Svc()->GroupQueryElement(groups, 0);
                 count = groups.size();
                 return result;
             });
             return QByteArray::number(rc) + ' ' + QByteArray::number(qulonglong(count));
         }},
        {"pictures", 0, [](const SecondProgram::Words&) {
             CCommonUtil::GetPicTempDir();
             return QByteArray("asked");
         }},
        {"who", 0, [](const SecondProgram::Words&) {
             CUserBean user;
             return QByteArray::number(Svc()->SessionQueryUserInfo(user));
         }},
    };
    return commands;
}

int Calls()
{
    const int started = Svc()->StartupService();
    const int login = Svc()->SessionLogin(kSiteAddress, kSitePort, "admin", kAdminPassword);
    std::printf("%d %d\n", started, login);
    std::fflush(stdout);
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        std::printf("%s\n", SecondProgram::Serve(CallCommands(), QByteArray(line).trimmed(), "refused").constData());
        std::fflush(stdout);
    }
    CServiceManager::DelInstance();
    return 0;
}

int Seal(const std::string& name, const std::string& password)
{
    SimControl::AtStoreMomentForTest(QStringLiteral("key"), [] { ::raise(SIGSTOP); });
    if (Svc()->StartupService() != 0 || Svc()->SessionLogin(kSiteAddress, kSitePort, "admin", kAdminPassword) != 0)
        return 1;
    // A read that opens a sealed password looks for the key outside the store's lock.
    CDeviceBean demo;
    Svc()->DevGetElement(1, demo);
    CDeviceBean device;
    device.strName = name;
    device.strAddress = "192.168.7.8";
    device.nPort = 80;
    device.strUser = "admin";
    device.strPassword = password;
    const int rc = Svc()->DevAddElement(device, -1);
    std::printf("%d %lld\n", rc, device.lId);
    std::fflush(stdout);
    CServiceManager::DelInstance();
    return 0;
}

// Runs statements on the store through a connection of this test's own, closed again.
bool StoreSql(const QString& store, const QStringList& statements)
{
    bool ok = true;
    const QString name = QStringLiteral("test writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(store);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec(QStringLiteral("PRAGMA busy_timeout=10000"));
        for (const QString& sql : statements)
            ok = ok && q.exec(sql);
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QVariant StoreValue(const QString& store, const QString& sql)
{
    QVariant value;
    const QString name = QStringLiteral("test reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(store);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        QSqlQuery q(db);
        if (db.open() && q.exec(sql) && q.next())
            value = q.value(0);
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

QByteArray FileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// What a program wrote on standard error and in the folder's log.
QString Logged(SecondProgram& program, const QString& folder)
{
    QFile log(folder + QStringLiteral("/log/service.log"));
    const QString lines = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    return QString::fromUtf8(program.Process().readAllStandardError()) + lines;
}

}  // namespace

class TstSimStoreStates : public QObject
{
    Q_OBJECT
private slots:
    void storeNotAsThisProgramOpenedIt_data();
    void storeNotAsThisProgramOpenedIt();
    void keyMadeByTwoProgramsAtOnce();
};

void TstSimStoreStates::storeNotAsThisProgramOpenedIt_data()
{
    // What happens to the store: before the programs start, or once they are logged in.
    QTest::addColumn<QString>("change");
    // What their calls answer afterwards: 0 (they go on) or the failure.
    QTest::addColumn<bool>("goOn");
    // The cause each program logs ("" none); a folder removed may be seen while its files go.
    QTest::addColumn<QString>("cause");
    const QString later = QStringLiteral("made by a later version (999; this build knows up to %1)").arg(SimStore::kSchemaVersion);
    QTest::newRow("a later schema, before the start") << "later at start" << false << later;
    QTest::newRow("a later schema, under running programs") << "later" << false << later;
    QTest::newRow("the folder renamed") << "rename" << true << "";
    QTest::newRow("the folder removed") << "remove" << false << "was removed; nothing more is read or written";
    QTest::newRow("another store file in its place") << "replace" << false << "another file was put in its place";
}

// Two writers and a listener on the data folder; the store or its folder changes under
// them (or a store of a later schema is there at their start). Refused or lost: every
// call that needs the store fails, the cause logged where the program can write, and
// nothing is written to the file or made under the name. Moved: every call goes on in
// the moved store. No session ends as its account's deletion would end it.
void TstSimStoreStates::storeNotAsThisProgramOpenedIt()
{
    QFETCH(QString, change);
    QFETCH(bool, goOn);
    QFETCH(QString, cause);
    TestSite site;
    QVERIFY(site.IsValid());
    const QString folder = site.Path();
    const QString store = folder + QStringLiteral("/store.sqlite");
    const QStringList later = {QStringLiteral("PRAGMA user_version=999"),
                               QStringLiteral("ALTER TABLE cam_groups ADD COLUMN later TEXT NOT NULL DEFAULT ''")};
    // This program's own connections go: the file is then whole, without a journal.
    CServiceManager::DelInstance();
    if (change == "later at start")
        QVERIFY(StoreSql(store, later));
    const QByteArray before = FileBytes(store);

    std::vector<std::unique_ptr<SecondProgram>> programs;
    for (int i = 0; i < 3; ++i) {
        programs.emplace_back(new SecondProgram(folder, {QString::fromLatin1(kCalls)}));
        const QString answers = programs.back()->ReadLine();
        if (change == "later at start")
            QVERIFY2(answers.startsWith(QLatin1String("1000 ")) && !answers.endsWith(QLatin1String(" 0")), qPrintable(answers));
        else
            QCOMPARE(answers, QStringLiteral("0 0"));
    }
    SecondProgram& listener = *programs[2];
    const long long groups = StoreValue(store, QStringLiteral("SELECT COUNT(*) FROM cam_groups")).toLongLong();
    const QStringList logouts = SessionLogEntries(store).filter(QRegularExpression(QStringLiteral("^2 ")));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString moved = elsewhere.path() + QStringLiteral("/moved");
    QString now = folder;  // where the store is afterwards
    QByteArray replacing;
    if (change == "later") {
        QVERIFY(StoreSql(store, later));
    } else if (change == "rename") {
        QVERIFY(QDir().rename(folder, moved));
        now = moved;
    } else if (change == "remove") {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (change == "replace") {
        // A copy of the store, as a backup put back would be.
        QVERIFY(StoreSql(store, {QStringLiteral("VACUUM INTO '%1'").arg(elsewhere.path() + QStringLiteral("/copy"))}));
        replacing = FileBytes(elsewhere.path() + QStringLiteral("/copy"));
        QCOMPARE(::rename(QFile::encodeName(elsewhere.path() + QStringLiteral("/copy")).constData(),
                          QFile::encodeName(store).constData()), 0);
    }
    QStringList answers;
    const auto answer = [&](SecondProgram& program, const QByteArray& line) {
        program.Say(line);
        const QString rc = program.ReadLine();
        answers << QStringLiteral("%1: %2").arg(QString::fromLatin1(line), rc);
        return rc;
    };
    int added = 0;
    for (int i = 0; i < 2; ++i) {
        for (const QByteArray& call : {QByteArray("add"), QByteArray("here")}) {
            const QString rc = answer(*programs[size_t(i)], call + " after-" + QByteArray::number(i) + '-' + call);
            QVERIFY2(goOn ? rc == QLatin1String("0") : (!rc.isEmpty() && rc != QLatin1String("0")),
                     qPrintable(answers.join(QLatin1String("; "))));
            added += rc == QLatin1String("0");
        }
    }
    const QStringList heard = answer(listener, "groups").split(QLatin1Char(' '));
    if (goOn)
        QCOMPARE(heard, (QStringList{QStringLiteral("0"), QString::number(groups + added)}));
    else
        QVERIFY2(heard.value(0) != QLatin1String("0"), qPrintable(answers.join(QLatin1String("; "))));
    for (auto& program : programs)
        QCOMPARE(answer(*program, "pictures"), QStringLiteral("asked"));
    // Every session goes on: none was ended as its account's deletion ends it.
    if (change != "later at start")
        for (auto& program : programs)
            QCOMPARE(answer(*program, "who"), QStringLiteral("0"));
    if (change != "remove")
        QCOMPARE(SessionLogEntries(now + QStringLiteral("/store.sqlite")).filter(QRegularExpression(QStringLiteral("^2 "))),
                 logouts);

    // Nothing written to a refused or replacing file, nothing made under a name gone.
    if (change == "later at start")
        QCOMPARE(FileBytes(store), before);
    if (change == "later" || change == "rename")
        QCOMPARE(StoreValue(now + QStringLiteral("/store.sqlite"), QStringLiteral("SELECT COUNT(*) FROM cam_groups")).toLongLong(),
                 groups + added);
    if (change == "replace")
        QCOMPARE(FileBytes(store), replacing);
    if (change == "rename" || change == "remove")
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')));
    for (auto& program : programs) {
        program->Close();
        QVERIFY(program->WaitExit());
        const QString logged = Logged(*program, now);
        if (!cause.isEmpty())
            QVERIFY2(logged.contains(cause), qPrintable(logged.right(3000)));
        QVERIFY2(!logged.contains(QLatin1String("the account was deleted")), qPrintable(logged.right(3000)));
    }
    if (change == "rename" || change == "remove")
        QVERIFY(!QFileInfo::exists(folder));
}

// Two programs find the install's key missing at the same moment on one folder and each
// makes one; the second to write it keeps the first's. Each seals a device password,
// and both open with the one key on disk.
void TstSimStoreStates::keyMadeByTwoProgramsAtOnce()
{
    TestSite site;
    QVERIFY(site.IsValid());
    const QString key = site.Path() + QStringLiteral("/secret.key");
    QVERIFY(QFile::remove(key));
    const QStringList names = {QStringLiteral("Sealed-1"), QStringLiteral("Sealed-2")};
    const QStringList passwords = {QStringLiteral("First#Secret1"), QStringLiteral("Second#Secret2")};
    std::vector<std::unique_ptr<SecondProgram>> programs;
    for (int i = 0; i < 2; ++i)
        programs.emplace_back(new SecondProgram(site.Path(), {QString::fromLatin1(kSeal), names.at(i), passwords.at(i)}));
    for (auto& program : programs)
        QVERIFY(SecondProgram::WaitStopped(program->Process()));
    QVERIFY(!QFileInfo::exists(key));
    QList<long long> ids;
    for (auto& program : programs) {
        QVERIFY(program->Continue());
        const QStringList answer = program->ReadLine().split(QLatin1Char(' '));
        QCOMPARE(answer.value(0), QStringLiteral("0"));
        ids << answer.value(1).toLongLong();
        QVERIFY(program->WaitExit());
    }
    // This program reads the key on disk again.
    CServiceManager::DelInstance();
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(site.Login(), 0);
    for (int i = 0; i < 2; ++i) {
        CDeviceBean device;
        QCOMPARE(Svc()->DevGetElement(ids.at(i), device), 0);
        QCOMPARE(QString::fromStdString(device.strPassword), passwords.at(i));
    }
}

// The other programs' modes; otherwise the test runs.
static int RunSimStoreStates(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], kCalls) == 0) {
        QCoreApplication app(argc, argv);
        return Calls();
    }
    if (argc >= 4 && qstrcmp(argv[1], kSeal) == 0) {
        QCoreApplication app(argc, argv);
        return Seal(argv[2], argv[3]);
    }
    QCoreApplication app(argc, argv);
    TstSimStoreStates test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
HALVERN_TEST_RUN(RunSimStoreStates)

#include "tst_sim_store_states.moc"
}  // namespace tst_sim_store_states
