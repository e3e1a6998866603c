// Logins, rights and capabilities of the simulated site.
#include <QDirIterator>
#include <QElapsedTimer>
#include <algorithm>
#include <thread>
#include <vector>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <mutex>

#include "svc_common_util.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_session {

class TstSimSession : public QObject
{
    Q_OBJECT
private slots:
    void login_data();
    void login();
    void shortFormLogsInToTheSite();
    void sessionAnswersUserAndRights_data();
    void sessionAnswersUserAndRights();
    void capabilities();
    void forcedResultAndCallLog();
    void noPasswordInClear();
    void cipherRoundTrip();
    void cloudAccountAndDevices();
    void unlockChecksSessionPassword();
    void favouritesRoot();
    void unlockAfterCloudDeviceLogin();
    void unknownUserAsSlowAsWrongPassword();
    void unknownAccountTakesAsLong_data();
    void unknownAccountTakesAsLong();
    void logTextCannotForgeLines();
    void logEscapesBidiControls_data();
    void logEscapesBidiControls();
    void logEntryCutAtFixedLength();
    void logRotatesAtSizeLimit();
    void callLogOnlyWhenOnAndBounded();
    void callLogClearedDuringCall();
    void seededAccountsHaveOwnSalts();
    void accountChangedElsewhere_data();
    void accountChangedElsewhere();
    void ownPasswordKeepsSession();
    void lockout();
    void unlockGuessesCountTowardTheLock();
    void cleanupEndsTheSessionWithItsLogout();
    void lockoutSettingsAndAdminReset();
};

namespace {

const int kNotLoggedIn = 2023;
const int kNoRight = 2026;

// The fastest of several login attempts of each kind, in ms, the kinds taking turns so
// that a busy machine slows both alike. Without the dummy check an unknown name
// answers a thousand times faster.
std::pair<double, double> FastestLoginMs(TestSite& site, const std::string& user1, const std::string& user2,
                                         const std::string& password)
{
    double best1 = 1e12;
    double best2 = 1e12;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        site.Login(user1, password);
        best1 = std::min(best1, timer.nsecsElapsed() / 1e6);
        timer.restart();
        site.Login(user2, password);
        best2 = std::min(best2, timer.nsecsElapsed() / 1e6);
    }
    return {best1, best2};
}

// Runs `use` on a connection of its own to the store, as another program on the same
// data folder does.
template <typename Use>
void OnOwnConnection(const Use& use)
{
    const QString name = QStringLiteral("another program");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(SimControl::StorePath());
        QSqlQuery q(db);
        if (db.open())
            use(q);
    }
    QSqlDatabase::removeDatabase(name);
}

// Runs one statement on the store as another program; the first column of the first row,
// or an invalid value.
QVariant Elsewhere(const QString& sql)
{
    QVariant value;
    OnOwnConnection([&](QSqlQuery& q) {
        if (q.exec(sql) && q.next())
            value = q.value(0);
        else if (q.lastError().isValid())
            value = QStringLiteral("failed: ") + q.lastError().text();
    });
    return value;
}

// The events of groups 8 and 9 as they arrive: (type, w1).
class SessionEvents : public IObserver<CEventBean>
{
public:
    SessionEvents()
    {
        CServiceManager::GetInstance()->AttachServiceEvent(
            this, std::list<int>{SvcEvent::Session::kGroup, SvcEvent::Emap::kGroup});
    }
    ~SessionEvents() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(
            this, std::list<int>{SvcEvent::Session::kGroup, SvcEvent::Emap::kGroup});
    }
    void Update(CEventBean& e) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back({e.nType, e.w1});
    }
    int Count(int type)
    {
        SimControl::FlushEvents(kServiceWaitMs);
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(std::count_if(m_events.begin(), m_events.end(), [type](const auto& e) { return e.first == type; }));
    }
    long long Reason(int type)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& e : m_events)
            if (e.first == type)
                return e.second;
        return -1;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<int, long long>> m_events;
};

// Operation-log entries of failed logins of a user, as "<result>" texts of P2, oldest first.
QStringList FailedLogins(const QString& user)
{
    QStringList out;
    OnOwnConnection([&](QSqlQuery& q) {
        if (!q.prepare("SELECT p2 FROM op_log WHERE code = 1 AND user = ? ORDER BY id"))
            return;
        q.addBindValue(user);
        if (q.exec())
            while (q.next())
                out << q.value(0).toString();
    });
    return out;
}

int AddView(CServiceManager* svc)
{
    CViewBean view;
    view.strName = "Followed";
    return svc->ViewAddElement(view);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

void TstSimSession::login_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");

    QTest::newRow("admin") << kSiteAddress << kSitePort << "admin" << kAdminPassword << 0;
    QTest::newRow("localhost") << "localhost" << kSitePort << "op-live" << kDemoPassword << 0;
    QTest::newRow("wrong password") << kSiteAddress << kSitePort << "admin" << "admin" << int(SVC_ERR_AUTH_FAILED);
    QTest::newRow("unknown user") << kSiteAddress << kSitePort << "nobody" << kDemoPassword
                                  << int(SVC_ERR_AUTH_FAILED);
    QTest::newRow("empty password") << kSiteAddress << kSitePort << "admin" << "" << int(SVC_ERR_AUTH_FAILED);
    QTest::newRow("unknown address") << "10.255.1.1" << kSitePort << "admin" << kAdminPassword
                                     << int(SVC_ERR_CONNECT_SERVER);
    QTest::newRow("wrong port") << kSiteAddress << 8001 << "admin" << kAdminPassword << int(SVC_ERR_CONNECT_SERVER);
    QTest::newRow("quote in name") << kSiteAddress << kSitePort << "admin' OR '1'='1" << "x"
                                   << int(SVC_ERR_AUTH_FAILED);
    // The name as typed: nothing is dropped or trimmed to make it another account's.
    QTest::newRow("byte-order mark before admin") << kSiteAddress << kSitePort << QStringLiteral("\ufeffadmin")
                                                  << kAdminPassword << int(SVC_ERR_AUTH_FAILED);
    QTest::newRow("space before admin") << kSiteAddress << kSitePort << " admin" << kAdminPassword
                                        << int(SVC_ERR_AUTH_FAILED);
    QTest::newRow("space after admin") << kSiteAddress << kSitePort << "admin " << kAdminPassword
                                       << int(SVC_ERR_AUTH_FAILED);
    QTest::newRow("admin in capitals") << kSiteAddress << kSitePort << "ADMIN" << kAdminPassword
                                       << int(SVC_ERR_AUTH_FAILED);
}

void TstSimSession::login()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, result);

    TestSite site;
    site.Logout();  // these cases start without a session
    QVERIFY(site.IsValid());
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->SessionLogin(address.toStdString(), port, user.toStdString(), password.toStdString()), result);
    QCOMPARE(svc->SessionGetLoginStatus(), result == 0 ? 1 : 0);
    // Without a session a logout fails, also a second one.
    QCOMPARE(svc->SessionLogout(), result == 0 ? 0 : int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc->SessionGetLoginStatus(), 0);
    QCOMPARE(svc->SessionLogout(), int(SVC_ERR_NOT_FOUND));
}

void TstSimSession::shortFormLogsInToTheSite()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->SessionLogin("admin", kAdminPassword, 0), 0);
    CUserBean user;
    QCOMPARE(svc->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.strServerAddr, std::string(kSiteAddress));
    QCOMPARE(user.nPort, kSitePort);
    QCOMPARE(svc->SessionLogin("admin", "wrong", 0), int(SVC_ERR_AUTH_FAILED));
}

void TstSimSession::sessionAnswersUserAndRights_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("granted");
    QTest::addColumn<QList<int>>("refused");

    QTest::newRow("admin") << "admin" << 0 << QList<int>{0, 1, 28, 29, 33} << QList<int>{};
    QTest::newRow("manager1") << "manager1" << 1 << QList<int>{0, 28, 31} << QList<int>{29};
    QTest::newRow("manager2") << "manager2" << 1 << QList<int>{0, 1} << QList<int>{28, 29, 31};
    QTest::newRow("op-live") << "op-live" << 2 << QList<int>{0, 9, 10, 12} << QList<int>{1, 28, 29};
    QTest::newRow("op-none") << "op-none" << 2 << QList<int>{} << QList<int>{0, 1, 2, 28, 29, 32, 33};
}

void TstSimSession::sessionAnswersUserAndRights()
{
    QFETCH(QString, user);
    QFETCH(int, level);
    QFETCH(QList<int>, granted);
    QFETCH(QList<int>, refused);

    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->SessionQueryUserPermission(0), 0);  // nobody logged in
    const std::string password = user == "admin" ? kAdminPassword : kDemoPassword;
    QCOMPARE(site.Login(user.toStdString(), password), 0);

    CUserBean bean;
    QCOMPARE(svc->SessionQueryUserInfo(bean), 0);
    QCOMPARE(QString::fromStdString(bean.strName), user);
    QCOMPARE(bean.nLevel, level);
    QCOMPARE(bean.strPassword, password);
    QCOMPARE(bean.strServerAddr, std::string(kSiteAddress));
    QCOMPARE(bean.nPort, kSitePort);
    for (int right : granted)
        QVERIFY2(svc->SessionQueryUserPermission(right) == 1, qPrintable(QString::number(right)));
    for (int right : refused)
        QVERIFY2(svc->SessionQueryUserPermission(right) == 0, qPrintable(QString::number(right)));

    QCOMPARE(svc->SessionLogout(), 0);
    QCOMPARE(svc->SessionQueryUserInfo(bean), int(SVC_ERR_NOT_FOUND));
}

void TstSimSession::capabilities()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    for (int cap = 0; cap <= 16; ++cap)
        QCOMPARE(svc->GetUiCapability(cap), 1);
    QCOMPARE(svc->GetUiCapability(17), 0);
    SimControl::SetUiCapability(6, false);
    QCOMPARE(svc->GetUiCapability(6), 0);
    SimControl::SetUiCapability(17, true);
    QCOMPARE(svc->GetUiCapability(17), 1);
}

void TstSimSession::forcedResultAndCallLog()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    SimControl::ForceResult("SessionLogin", 5023, 1);
    QCOMPARE(site.Login(), 5023);
    QCOMPARE(svc->SessionGetLoginStatus(), 0);
    QCOMPARE(site.Login(), 0);

    const auto logins = SimControl::CallsOf("SessionLogin");
    QCOMPARE(int(logins.size()), 2);
    QCOMPARE(logins[0].result, 5023);
    QCOMPARE(logins[1].result, 0);
    QCOMPARE(logins[1].thread, static_cast<void*>(QThread::currentThreadId()));
    QVERIFY(QString::fromStdString(logins[1].args).contains("user=admin"));
    QVERIFY(!QString::fromStdString(logins[1].args).contains(kAdminPassword));
}

// Neither the store, nor the log, nor any other file of the site holds a password in clear.
void TstSimSession::noPasswordInClear()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(site.Login(), 0);
    QCOMPARE(site.Login("admin", "Wrong#Secret"), int(SVC_ERR_AUTH_FAILED));

    CStartupParam startup;
    svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
    startup.nSavePassword = 1;
    startup.strUserName = "admin";
    startup.strPassword = kAdminPassword;
    startup.strCloudPassword = "Cloud#Secret";
    QCOMPARE(svc->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    svc->SysLog(1, nullptr, 2, __FILE__, __LINE__, QStringLiteral("a line"));

    QDirIterator it(site.Path(), QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const char* secret : {kAdminPassword, kDemoPassword, "Wrong#Secret", "Cloud#Secret"})
            QVERIFY2(!bytes.contains(secret), qPrintable(file.fileName() + " holds " + secret));
        ++files;
    }
    QVERIFY(files >= 3);  // store, log, key at least

    CStartupParam back;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_STARTUP, &back), 0);
    QCOMPARE(back.strPassword, std::string(kAdminPassword));
    QCOMPARE(back.strCloudPassword, std::string("Cloud#Secret"));
}

void TstSimSession::cipherRoundTrip()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    for (const std::string& plain : {std::string(), std::string("p@ss wörd"), std::string(300, 'x')}) {
        std::string sealed, opened;
        CCommonUtil::ClearTextEncrypt(plain, sealed);
        QVERIFY(sealed.find(plain) == std::string::npos || plain.empty());
        CCommonUtil::ClearTextDecrypt(sealed, opened);
        QCOMPARE(opened, plain);
    }
    std::string opened = "untouched";
    CCommonUtil::ClearTextDecrypt("not-a-cipher", opened);
    QCOMPARE(opened, std::string());

    std::string hash;
    CCommonUtil::Encrypt("secret", hash);
    QVERIFY(QString::fromStdString(hash).startsWith("$argon2"));
}

void TstSimSession::cloudAccountAndDevices()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CCloudDevBean> devices;
    QCOMPARE(svc->SessiongGetCloudDeviceInfo(devices), int(SVC_ERR_NOT_FOUND));  // no account yet
    QCOMPARE(svc->SessionLoginCloud(1, "demo@cloud", "wrong"), 5013);
    QCOMPARE(svc->SessionLoginCloud(0, "demo@cloud", kDemoPassword), int(SVC_ERR_CONNECT_SERVER));
    QCOMPARE(svc->SessionLoginCloud(1, "demo@cloud", kDemoPassword), 0);
    QCOMPARE(svc->SessionGetLoginStatus(), 0);  // the account alone is no session

    QCOMPARE(svc->SessiongGetCloudDeviceInfo(devices), 0);
    QCOMPARE(int(devices.size()), 3);
    const CCloudDevBean online = devices.front();
    const CCloudDevBean offline = devices.back();
    QCOMPARE(online.nOnline, 1);
    QCOMPARE(offline.nOnline, 0);

    QCOMPARE(svc->SessionLoginCloudDev(offline), int(SVC_ERR_DISCONNECTED));
    QCOMPARE(svc->SessionGetLoginStatus(), 0);
    CCloudDevBean unknown;
    unknown.strId = "nope";
    QCOMPARE(svc->SessionLoginCloudDev(unknown), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc->SessionLoginCloudDev(online), 0);
    QCOMPARE(svc->SessionGetLoginStatus(), 1);
    CUserBean user;
    QCOMPARE(svc->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.strName, online.strUser);
}

void TstSimSession::unlockChecksSessionPassword()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    QVERIFY(svc->SessionUnlock(kAdminPassword) != 0);  // nobody logged in
    QCOMPARE(site.Login(), 0);
    QCOMPARE(svc->SessionUnlock("wrong"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(svc->SessionUnlock(""), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(svc->SessionUnlock(kAdminPassword), 0);
}

void TstSimSession::favouritesRoot()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    ORG_ID root = -1;
    QCOMPARE(CServiceManager::GetInstance()->GetCollectRoot(root), 0);
    QVERIFY(root > 0);
    SimControl::ForceResult("GetCollectRoot", 8);
    ORG_ID untouched = -1;
    QCOMPARE(CServiceManager::GetInstance()->GetCollectRoot(untouched), 8);
    QCOMPARE(untouched, -1LL);
}

// The lock opens with the account's password also after a cloud-device login.
void TstSimSession::unlockAfterCloudDeviceLogin()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->SessionLoginCloud(1, "demo@cloud", kDemoPassword), 0);
    std::list<CCloudDevBean> devices;
    QCOMPARE(svc->SessiongGetCloudDeviceInfo(devices), 0);
    QCOMPARE(svc->SessionLoginCloudDev(devices.front()), 0);
    QCOMPARE(svc->SessionUnlock("wrong"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(svc->SessionUnlock(kAdminPassword), 0);
}

// An unknown name is refused no faster than a wrong password, so names cannot be
// found by timing.
void TstSimSession::unknownUserAsSlowAsWrongPassword()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    SimControl::SetPasswordCheckCacheForTest(false);  // every check hashes, as in use
    const auto [wrong, unknown] = FastestLoginMs(site, "admin", "nobody-here", "Wrong#1");
    QVERIFY2(unknown > wrong * 0.3, qPrintable(QStringLiteral("unknown %1 ms, wrong password %2 ms").arg(unknown).arg(wrong)));
}

void TstSimSession::unknownAccountTakesAsLong_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::newRow("site login") << false;
    QTest::newRow("cloud login") << true;
}

// With a wrong password, an existing and a missing account take alike: the medians of
// 50 rounds, the kinds taking turns, lie within 2x of each other.
void TstSimSession::unknownAccountTakesAsLong()
{
    QFETCH(bool, cloud);
    TestSite site;
    site.Logout();  // these cases start without a session
    SimControl::SetPasswordCheckCacheForTest(false);
    CServiceManager* svc = CServiceManager::GetInstance();
    const auto attempt = [&](const std::string& user) {
        QElapsedTimer timer;
        timer.start();
        const int rc = cloud ? svc->SessionLoginCloud(1, user, "Wrong#1") : site.Login(user, "Wrong#1");
        const double ms = timer.nsecsElapsed() / 1e6;
        return rc != 0 ? ms : -1.0;
    };
    const std::string existing = cloud ? "demo@cloud" : "admin";
    const std::string missing = cloud ? "nobody@cloud" : "nobody-here";
    std::vector<double> known, unknown;
    for (int round = 0; round < 50; ++round) {
        known.push_back(attempt(existing));
        unknown.push_back(attempt(missing));
        QVERIFY(known.back() >= 0 && unknown.back() >= 0);
    }
    const double a = Median(known);
    const double b = Median(unknown);
    qInfo("wrong password: existing account %.2f ms, missing account %.2f ms (medians of 50)", a, b);
    QVERIFY2(b >= a / 2 && b <= a * 2, qPrintable(QStringLiteral("existing %1 ms, missing %2 ms").arg(a).arg(b)));
}

void TstSimSession::logTextCannotForgeLines()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SysLog(1, nullptr, 2, "src\nL5 fake.cpp", 7, QStringLiteral("Camera \"Gate\nL5 admin deleted every user\r\x1b[2J\u2028end"));
    svc->SysLog(1, nullptr, 2, __FILE__, __LINE__, "device %s", "Yard\nL5 forged");
    QFile log(site.Path() + "/log/service.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    const QList<QByteArray> ours = [&] {
        QList<QByteArray> found;
        for (const QByteArray& line : lines)
            if (line.contains("Gate") || line.contains("Yard") || line.contains("forged") || line.contains("deleted"))
                found << line;
        return found;
    }();
    QCOMPARE(ours.size(), 2);
    QVERIFY(ours[0].contains("Camera \"Gate\\nL5 admin deleted every user\\r\\x1b[2J\\x2028end"));
    QVERIFY(ours[1].contains("device Yard\\nL5 forged"));
    for (const QByteArray& line : lines)
        QVERIFY(!line.contains('\r') && !line.contains('\x1b'));
}

void TstSimSession::logEscapesBidiControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("right-to-left override") << QStringLiteral("admin\u202Enimda") << "admin\\x202enimda";
    QTest::newRow("left-to-right override") << QStringLiteral("a\u202Db") << "a\\x202db";
    QTest::newRow("embeddings and pop") << QStringLiteral("\u202A\u202B\u202Cx") << "\\x202a\\x202b\\x202cx";
    QTest::newRow("isolates") << QStringLiteral("\u2066\u2067\u2068\u2069y") << "\\x2066\\x2067\\x2068\\x2069y";
    QTest::newRow("marks") << QStringLiteral("\u200E\u200F\u061Cz") << "\\x200e\\x200f\\x061cz";
}

// Bidirectional controls cannot make a line read otherwise than it is written.
void TstSimSession::logEscapesBidiControls()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager::GetInstance()->SysLog(1, nullptr, 2, __FILE__, __LINE__, QStringLiteral("user ") + text);
    QFile log(site.Path() + "/log/service.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(log.readAll());
    QVERIFY2(written.contains(QStringLiteral("user ") + escaped), qPrintable(written.right(200)));
    for (const QChar c : written)
        QVERIFY2(c.direction() != QChar::DirLRO && c.direction() != QChar::DirRLO && c.direction() != QChar::DirLRE
                && c.direction() != QChar::DirRLE && c.direction() != QChar::DirPDF && c.direction() != QChar::DirLRI
                && c.direction() != QChar::DirRLI && c.direction() != QChar::DirFSI && c.direction() != QChar::DirPDI
                && c.unicode() != 0x200E && c.unicode() != 0x200F && c.unicode() != 0x061C,
            qPrintable(QString::number(c.unicode(), 16)));
}

// One huge text is written cut, marked as cut, and cannot push the log past its cap.
void TstSimSession::logEntryCutAtFixedLength()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    const QString huge = QStringLiteral("start") + QString(20 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("end");
    svc->SysLog(1, nullptr, 2, __FILE__, __LINE__, huge);
    svc->SysLog(1, nullptr, 2, __FILE__, __LINE__, QStringLiteral("after the huge one"));
    const QString log = site.Path() + "/log/service.log";
    qint64 total = 0;
    for (const QString& name : QDir(site.Path() + "/log").entryList(QDir::Files))
        total += QFileInfo(site.Path() + "/log/" + name).size();
    QVERIFY2(total < 8 * 1024 * 1024, qPrintable(QString::number(total)));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    const auto cut
        = std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.contains("startxxx"); });
    QVERIFY(cut != lines.end());
    QVERIFY2(cut->size() <= 64 * 1024 + 200, qPrintable(QString::number(cut->size())));
    QVERIFY(cut->endsWith("(cut)"));
    QVERIFY(!cut->contains("xend"));
    // The next, short text is written whole.
    const auto next
        = std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.contains("after the huge"); });
    QVERIFY(next != lines.end());
    QVERIFY(next->endsWith("after the huge one"));
}

void TstSimSession::logRotatesAtSizeLimit()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    SimControl::SetLogRotation(4000, 2);
    CServiceManager* svc = CServiceManager::GetInstance();
    for (int i = 0; i < 200; ++i)
        svc->SysLog(1, nullptr, 2, __FILE__, __LINE__, QStringLiteral("line %1 of the rotation test").arg(i));
    SimControl::SetLogRotation(8 * 1024 * 1024, 5);
    const QString log = site.Path() + "/log/service.log";
    QCOMPARE(QDir(site.Path() + "/log").entryList(QDir::Files).size(), 3);
    for (const QString& file : {log, log + ".1", log + ".2"})
        QVERIFY2(QFileInfo(file).size() <= 4000, qPrintable(file));
    QFile newest(log);
    QVERIFY(newest.open(QIODevice::ReadOnly));
    QVERIFY(newest.readAll().contains("line 199 of"));
}

void TstSimSession::callLogOnlyWhenOnAndBounded()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    SimControl::SetCallLogging(false);
    SimControl::ForceResult("SessionLogout", 5023, 1);
    QCOMPARE(svc->SessionLogout(), 5023);  // forced results work without the log
    QCOMPARE(int(SimControl::Calls().size()), 0);
    SimControl::SetCallLogging(true);

    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const int total = int(SimControl::kCallLogCapacity) + 10;
    for (int i = 0; i < total; ++i)
        svc->SessionGetLoginStatus();
    svc->SessionLogout();
    const auto calls = SimControl::Calls();
    QCOMPARE(calls.size(), SimControl::kCallLogCapacity);
    QCOMPARE(calls.back().name, std::string("SessionLogout"));
    QVERIFY(calls.front().time >= before && calls.back().time >= calls.front().time);
    QVERIFY(calls.back().time <= QDateTime::currentMSecsSinceEpoch());
}

// Clearing the log while a call runs must not give its result to a later call.
void TstSimSession::callLogClearedDuringCall()
{
    TestSite site;
    site.Logout();  // these cases start without a session
    CServiceManager* svc = CServiceManager::GetInstance();
    SimControl::ClearCalls();
    std::thread slow([&] { site.Login("admin", "Wrong#1"); });
    QTRY_VERIFY_WITH_TIMEOUT(!SimControl::CallsOf("SessionLogin").empty(), kServiceWaitMs);
    SimControl::ClearCalls();
    QCOMPARE(svc->SessionGetLoginStatus(), 0);
    slow.join();
    const auto status = SimControl::CallsOf("SessionGetLoginStatus");
    QCOMPARE(int(status.size()), 1);
    QCOMPARE(status[0].result, 0);
}

// Each seeded account has a salt of its own: the same password gives different stored
// texts, and each still opens with the documented password.
void TstSimSession::seededAccountsHaveOwnSalts()
{
    TestSite site;
    site.Logout();
    const QStringList names = {"admin", "manager1", "manager2", "op-live", "op-play", "op-none"};
    QSet<QString> salts;
    for (const QString& name : names) {
        const QString hash = Elsewhere(QStringLiteral("SELECT pwhash FROM users WHERE name = '%1'").arg(name)).toString();
        const QStringList parts = hash.split('$');
        QCOMPARE(parts.size(), 6);
        salts.insert(parts.at(4));
        QCOMPARE(site.Login(name.toStdString(), name == "admin" ? kAdminPassword : kDemoPassword), 0);
    }
    QCOMPARE(salts.size(), names.size());
}

void TstSimSession::accountChangedElsewhere_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("ends");
    // op-live holds 0, 9, 10 and 12; the other program withdraws 0 and 9.
    QTest::newRow("rights narrowed") << "UPDATE users SET rights = '10,12' WHERE name = 'op-live'" << false;
    QTest::newRow("password changed")
        << "UPDATE users SET pwhash = (SELECT pwhash FROM users WHERE name = 'admin') WHERE name = 'op-live'" << true;
    QTest::newRow("account deleted") << "DELETE FROM users WHERE name = 'op-live'" << true;
}

// op-live logged in here while another program on the same store changes his account:
// the session sees it at its next call.
void TstSimSession::accountChangedElsewhere()
{
    QFETCH(QString, change);
    QFETCH(bool, ends);
    TestSite site;
    site.Logout();
    SimControl::SetPasswordCheckCacheForTest(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    QCOMPARE(AddView(svc), 0);
    QCOMPARE(svc->SessionQueryUserPermission(9), 1);
    SessionEvents events;

    QVERIFY(!Elsewhere(change).toString().startsWith("failed"));
    if (!ends) {
        QCOMPARE(AddView(svc), int(kNoRight));
        QCOMPARE(svc->SessionQueryUserPermission(9), 0);
        QCOMPARE(svc->SessionQueryUserPermission(0), 0);
        QCOMPARE(svc->SessionQueryUserPermission(10), 1);
        CUserBean user;
        QCOMPARE(svc->SessionQueryUserInfo(user), 0);
        QCOMPARE(QList<int>(user.lstMenuRight.begin(), user.lstMenuRight.end()), (QList<int>{10, 12}));
        QCOMPARE(svc->SessionUnlock(kDemoPassword), 0);
        QCOMPARE(events.Count(51), 0);
        QCOMPARE(events.Count(58), 1);
        QCOMPARE(svc->SessionGetLoginStatus(), 1);
        return;
    }
    // The next call finds the session ended: 2023, and one forced logout for the client.
    QCOMPARE(svc->SessionUnlock(kDemoPassword), int(kNotLoggedIn));
    QCOMPARE(AddView(svc), int(kNotLoggedIn));
    QCOMPARE(svc->SessionQueryUserPermission(10), 0);
    QCOMPARE(svc->SessionGetLoginStatus(), 0);
    QCOMPARE(events.Count(51), 1);
    QCOMPARE(events.Reason(51), 1LL);  // "User information changed. Please log in again."
    // The client's logout on the notice succeeds once.
    QCOMPARE(svc->SessionLogout(), 0);
    QCOMPARE(svc->SessionLogout(), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(site.Login("op-live", kDemoPassword), int(SVC_ERR_AUTH_FAILED));
    if (change.startsWith("UPDATE"))
        QCOMPARE(site.Login("op-live", kAdminPassword), 0);
}

// A user changing his own password keeps his session; unlocking takes the new one.
void TstSimSession::ownPasswordKeepsSession()
{
    TestSite site;
    site.Logout();
    SimControl::SetPasswordCheckCacheForTest(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    SessionEvents events;
    CUserBean self;
    QCOMPARE(svc->SessionQueryUserInfo(self), 0);
    CUserBean record;
    QCOMPARE(svc->UserGetElement(self.lId, record), 0);
    record.strPassword = Elsewhere("SELECT pwhash FROM users WHERE name = 'admin'").toString().toStdString();
    QCOMPARE(svc->UserModifyElement(record), 0);
    QCOMPARE(AddView(svc), 0);
    QCOMPARE(svc->SessionUnlock(kDemoPassword), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(svc->SessionUnlock(kAdminPassword), 0);
    QCOMPARE(events.Count(51), 0);
    QCOMPARE(svc->SessionGetLoginStatus(), 1);
}

// Five wrong passwords in a row lock the account for ten minutes of the site's clock:
// even the right one answers 2061 until then; each refusal is logged.
void TstSimSession::lockout()
{
    TestSite site;
    site.Logout();
    SimControl::SetPasswordCheckCacheForTest(true);
    SimControl::Freeze(true);
    auto thaw = qScopeGuard([] { SimControl::Freeze(false); });
    // Four wrong, then the right one: the count starts again.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(site.Login("manager1", "Wrong#1"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(site.Login("manager1", kDemoPassword), 0);
    site.Logout();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(site.Login("manager1", "Wrong#1"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(site.Login("manager1", "Wrong#1"), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(site.Login("manager1", kDemoPassword), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(site.Login("manager2", kDemoPassword), 0);  // other accounts log in
    site.Logout();
    SimControl::Advance(599);
    QCOMPARE(site.Login("manager1", kDemoPassword), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(FailedLogins("manager1"),
             (QStringList{"5092", "5092", "5092", "5092", "5092", "5092", "5092", "5092", "2061", "2061", "2061"}));
    SimControl::Advance(1);
    QCOMPARE(site.Login("manager1", kDemoPassword), 0);
    site.Logout();
    // The lock ran out: the count starts from nothing.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(site.Login("manager1", "Wrong#1"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(site.Login("manager1", kDemoPassword), 0);
}

// The lock screen's guesses count toward the account's lock as logins do, and each is
// logged as a failed login: once locked, the session's unlock answers 2061 with the
// right password too, and so does a login, until the lock ends.
void TstSimSession::unlockGuessesCountTowardTheLock()
{
    TestSite site;
    site.Logout();
    SimControl::SetPasswordCheckCacheForTest(true);
    SimControl::Freeze(true);
    auto thaw = qScopeGuard([] { SimControl::Freeze(false); });
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(site.Login("manager1", kDemoPassword), 0);
    // A login's failure and the unlock's count together; the right unlock starts again.
    QCOMPARE(svc->SessionUnlock("Wrong#1"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(svc->SessionUnlock(kDemoPassword), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(svc->SessionUnlock("Wrong#1"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(svc->SessionUnlock("Wrong#1"), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(svc->SessionUnlock("Wrong#1"), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(svc->SessionUnlock(kDemoPassword), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(svc->SessionGetLoginStatus(), 1);  // the session stays, locked
    QCOMPARE(FailedLogins("manager1"), (QStringList{"5092", "5092", "5092", "5092", "5092", "2061", "2061", "2061"}));
    // The account's lock, as a login meets it.
    site.Logout();
    QCOMPARE(site.Login("manager1", kDemoPassword), int(SVC_ERR_USER_LOCKED));
    SimControl::Advance(600);
    QCOMPARE(site.Login("manager1", kDemoPassword), 0);
    QCOMPARE(svc->SessionUnlock(kDemoPassword), 0);
    // A right unlock writes no entry.
    QCOMPARE(FailedLogins("manager1").size(), 9);
}

// The service's end with a session open ends it as a logout does, logged once; without
// one it logs nothing.
void TstSimSession::cleanupEndsTheSessionWithItsLogout()
{
    TestSite site;
    site.Logout();
    CServiceManager* svc = CServiceManager::GetInstance();
    const int before = SessionLogEntries(SimControl::StorePath()).size();
    QCOMPARE(site.Login("manager1", kDemoPassword), 0);
    QCOMPARE(svc->CleanupService(), 0);
    QCOMPARE(svc->SessionGetLoginStatus(), 0);
    QCOMPARE(svc->CleanupService(), 0);
    QCOMPARE(SessionLogEntries(SimControl::StorePath()).mid(before), (QStringList{"0 manager1", "2 manager1"}));
}

// The count and the time are the site's keys loginLockFailures and loginLockSeconds; an
// administrator's new password for the account ends its lock.
void TstSimSession::lockoutSettingsAndAdminReset()
{
    TestSite site;
    site.Logout();
    SimControl::SetPasswordCheckCacheForTest(true);
    SimControl::Freeze(true);
    auto thaw = qScopeGuard([] { SimControl::Freeze(false); });
    Elsewhere("INSERT INTO site (key, value) VALUES ('loginLockFailures', '2'), ('loginLockSeconds', '30')");
    QCOMPARE(site.Login("op-play", "Wrong#1"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(site.Login("op-play", "Wrong#1"), int(SVC_ERR_USER_LOCKED));
    SimControl::Advance(30);
    QCOMPARE(site.Login("op-play", kDemoPassword), 0);
    site.Logout();
    QCOMPARE(site.Login("op-play", "Wrong#1"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(site.Login("op-play", "Wrong#1"), int(SVC_ERR_USER_LOCKED));

    QCOMPARE(site.Login(), 0);
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CUserBean> users;
    QCOMPARE(svc->UserQueryElement(users), 0);
    auto opPlay = std::find_if(users.begin(), users.end(), [](const CUserBean& u) { return u.strName == "op-play"; });
    QVERIFY(opPlay != users.end());
    // Saved without a new password, the lock stays; with one, it ends.
    opPlay->strPassword.clear();
    QCOMPARE(svc->UserModifyElement(*opPlay), 0);
    QCOMPARE(Elsewhere("SELECT locked_until > 0 FROM users WHERE name = 'op-play'").toInt(), 1);
    opPlay->strPassword = Elsewhere("SELECT pwhash FROM users WHERE name = 'admin'").toString().toStdString();
    QCOMPARE(svc->UserModifyElement(*opPlay), 0);
    site.Logout();
    QCOMPARE(site.Login("op-play", kAdminPassword), 0);
}

HALVERN_TEST_GUILESS_MAIN(TstSimSession)
#include "tst_sim_session.moc"
} // namespace tst_sim_session
