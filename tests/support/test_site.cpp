/*
 * Gives each test a site in its own temporary folder with admin logged in, and the helpers that
 * change accounts, restart the service, wait for events and launch the real program. Session and
 * account work goes through the one CServiceManager instance, so a logout or restart is felt by
 * everything in the process. The functions that work on the store file open SQLite connections of
 * their own and bypass that instance. Waits run the event loop up to a limit instead of sleeping
 * for a fixed time.
 */
#include "test_site.h"

#include <QProcess>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "svc_common_util.h"
#include "svc_devices.h"
#include "svc_manager.h"
#include "svc_session.h"

namespace {
// The site constructed last: a site replaced by a newer one (reset(new TestSite)) leaves
// the newer one's session alone.
TestSite* g_currentSite = nullptr;
} // namespace

TestSite::TestSite()
{
    g_currentSite = this;
    SimControl::SetCallLogging(true);
    SimControl::SetPasswordCheckCacheForTest(true);
    // Each step runs only if the one before succeeded: without a temporary folder no site is
    // started, and without a site no session is opened.
    m_ok = m_dir.isValid() && SimControl::StartFresh(m_dir.path());
    // Every operation but the login dialog's needs a session: the site starts with admin's,
    // as the program does after its login; a test logs in as another or logs out itself.
    m_ok = m_ok && SimControl::OpenSession(kSiteAddress, kSitePort, "admin");
}

TestSite::~TestSite()
{
    SimControl::FlushEvents(5000);
    if (g_currentSite == this) {
        g_currentSite = nullptr;
        CServiceManager::GetInstance()->SessionLogout();
    }
}

int TestSite::Login(const std::string& user, const std::string& password)
{
    return CServiceManager::GetInstance()->SessionLogin(kSiteAddress, kSitePort, user, password);
}

int TestSite::LoginAsOperator(const std::string& name, const std::map<int, std::list<long long>>& rights)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // The account is added in admin's session, whoever was logged in before. That session is ended
    // whether or not the add worked, so after a failed add nobody is logged in.
    int ret = Login();
    if (ret != 0)
        return ret;
    CUserBean user;
    user.strName = name;
    user.nLevel = 2;
    CCommonUtil::Encrypt(kDemoPassword, user.strPassword);
    for (const auto& entry : rights) {
        // The right's number is stored twice, as the map's key and in the entry itself; keep the
        // two equal.
        CUserPermissionParam& param = user.mapResRight[entry.first];
        param.nRight = entry.first;
        param.lstIds = entry.second;
    }
    ret = svc->UserAddElement(user);
    svc->SessionLogout();
    return ret != 0 ? ret : Login(name, kDemoPassword);
}

bool TestSite::StoreAccountName(const std::string& name, const std::string& stored)
{
    bool renamed = false;
    const QString connection = QStringLiteral("older store");
    {
        // The inner block destroys the query and the database handle before removeDatabase, which
        // Qt requires of a connection being removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(SimControl::StorePath());
        QSqlQuery q(db);
        renamed = db.open() && q.prepare(QStringLiteral("UPDATE users SET name = ? WHERE name = ?"));
        q.addBindValue(QString::fromStdString(stored));
        q.addBindValue(QString::fromStdString(name));
        // Exactly one changed row counts as renamed; an unknown name updates none and gives false.
        renamed = renamed && q.exec() && q.numRowsAffected() == 1;
    }
    QSqlDatabase::removeDatabase(connection);
    return renamed;
}

int ExecStoreSql(const QString& store, const QString& sql)
{
    int rc = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("child"));
        db.setDatabaseName(store);
        QSqlQuery q(db);
        // The busy timeout belongs to this connection and must be set before the statement that
        // may meet another program's lock.
        if (db.open() && q.exec(QStringLiteral("PRAGMA busy_timeout=10000")) && q.exec(sql)) {
            std::printf("ok\n");
            rc = 0;
        } else {
            std::printf("%s\n", qPrintable(q.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("child"));
    return rc;
}

QStringList SessionLogEntries(const QString& store)
{
    QStringList entries;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("session_log"));
        db.setDatabaseName(store);
        // Options take effect only when set before open. Read-only also keeps SQLite from creating
        // an empty store where the file is missing.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        QSqlQuery q(db);
        if (db.open()
            && q.exec(QStringLiteral("SELECT code, user FROM op_log WHERE type = 0 AND module = 7 ORDER BY id")))
            while (q.next())
                entries << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("session_log"));
    return entries;
}

void TestSite::Logout()
{
    CServiceManager::GetInstance()->SessionLogout();
    // Cleared after the logout, so that the logout's own calls don't stay in the log.
    SimControl::ClearCalls();
}

int SetOpLiveLiveView(bool withDepot)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CUserBean> users;
    svc->UserQueryElement(users);
    // This finds the entry in the local list; changes to it reach the site only through
    // UserModifyElement below.
    auto user = std::find_if(users.begin(), users.end(), [](const CUserBean& u) { return u.strName == "op-live"; });
    if (user == users.end())
        return -1;
    std::list<long long> cameras;
    for (long long device = 1; device <= 40; ++device) {
        CDeviceBean bean;
        // Ids that have no device are passed over, so gaps in 1 to 40 do no harm. Without
        // withDepot, ids 3 to 6 are left out as well.
        if (svc->DevGetElement(device, bean) != 0 || bean.nType == 36870 || bean.nType == 36871
            || (!withDepot && kDepotDevices.count(device)))
            continue;
        std::list<CChannelBean> channels;
        svc->DevGetChannelList(device, CHN_TYPE_VIDEO, 0, channels);
        for (const CChannelBean& chn : channels)
            cameras.push_back(chn.lId);
    }
    // The list of right 0 is replaced, not extended; the user's other rights are saved back as
    // they were read.
    user->mapResRight[0].nRight = 0;
    user->mapResRight[0].lstIds = cameras;
    return svc->UserModifyElement(*user);
}

int RestartService()
{
    std::string user;
    // The name has to be read before DelInstance, since the session goes with the instance.
    if (CServiceManager::GetInstance()->SessionGetLoginStatus() == 1) {
        CUserBean account;
        CServiceManager::GetInstance()->SessionQueryUserInfo(account);
        user = account.strName;
    }
    CServiceManager::DelInstance();
    const int started = CServiceManager::GetInstance()->StartupService();
    if (started != 0 || user.empty())
        return started;
    // Only the name was kept, so the password is chosen by it: admin has its own, and every other
    // account is expected to use kDemoPassword.
    return CServiceManager::GetInstance()->SessionLogin(
        kSiteAddress, kSitePort, user, user == "admin" ? kAdminPassword : kDemoPassword);
}

bool TestSite::Logged(int level, const QString& text)
{
    // The text is put in last, so a "%1" inside it stays as it is.
    return SimControl::LogLines().contains(QStringLiteral("L%1 %2").arg(level).arg(text));
}

void RunTimersDueWithin(int ms)
{
    bool fired = false;
    // Precise, because Qt lets a coarse timer fire some 5% early, which could be ahead of timers
    // due just before it.
    QTimer::singleShot(ms, Qt::PreciseTimer, [&fired] { fired = true; });
    // The limit grows with ms: for 500 it is 120500, so a long timer doesn't use up the allowance
    // for a slow machine.
    QVERIFY(QTest::qWaitFor([&fired] { return fired; }, kServiceWaitMs + ms));
    // Deliver what the timers that fired posted.
    QCoreApplication::sendPostedEvents();
}

void WaitForNotices(const std::function<int()>& seen, const std::function<bool()>& idle, int count)
{
    // Both must hold at the same moment: an idle window alone could mean that the notice hasn't
    // arrived yet.
    const bool settled = QTest::qWaitFor([&] { return seen() >= count && idle(); }, kServiceWaitMs);
    QVERIFY2(settled, qPrintable(QStringLiteral("%1 notice(s) seen, %2 awaited").arg(seen()).arg(count)));
}

QProcessEnvironment ProgramEnvironment(const QString& home, const QString& platform)
{
    // Starts from the test's own environment, so PATH and the like carry over; the inserts below
    // replace inherited values.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SVCSIM_HOME"), home + QStringLiteral("/svc"));
    QDir().mkpath(home + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
    // The user's runtime folder, which holds the single-instance socket.
    const QString runtime = home + QStringLiteral("/run");
    QDir().mkpath(runtime);
    // A runtime folder is expected to be open to its owner alone, whatever the umask gave it.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return env;
}

bool PrepareAutoLogin(const QString& svcHome)
{
    if (!SimControl::StartFresh(svcHome))
        return false;
    CServiceManager* svc = CServiceManager::GetInstance();
    CStartupParam startup;
    // The stored settings are read first, so that saving changes only the three fields set here.
    svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
    startup.nAutoLogin = 1;
    startup.strUserName = "admin";
    startup.strPassword = kAdminPassword;
    const bool ok = svc->SetSysConfig(SYS_CFG_STARTUP, &startup) == 0;
    CServiceManager::DelInstance();
    return ok;
}

QString XWindowTree()
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    // If xwininfo can't be started or prints nothing, the result is an empty string, in which no
    // window is found.
    xwininfo.waitForFinished(10000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}

bool StartUntilWindow(QProcess& program, const QString& window, QByteArray* output, int ms)
{
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start();
    if (!program.waitForStarted(10000))
        return false;
    // A plain loop by the clock: QTRY counts its pauses, and each look at the tree
    // starts a process.
    QElapsedTimer waited;
    waited.start();
    bool shown = false;
    // The tree is looked at before the clock and the program's state, so there is at least one
    // look, and a window seen on the last one still counts.
    while (!(shown = XWindowTree().contains(window)) && waited.elapsed() < ms && program.state() == QProcess::Running)
        QTest::qWait(200);
    // On success the output is left unread in the process, for the caller to take.
    if (!shown)
        *output += program.readAll();
    return shown;
}

void UseSmallMediaClips()
{
    for (int stream = 0; stream < 3; ++stream)
        SimControl::SetMediaStreamSize(stream, 160, 120);
    SimControl::SetMediaClipSeconds(2);
}
