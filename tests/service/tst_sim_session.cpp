// Logins, rights and capabilities of the simulated site.
#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include "svc_common_util.h"
#include "test_site.h"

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
};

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
}

void TstSimSession::login()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, result);

    TestSite site;
    QVERIFY(site.IsValid());
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->SessionLogin(address.toStdString(), port, user.toStdString(), password.toStdString()), result);
    QCOMPARE(svc->SessionGetLoginStatus(), result == 0 ? 1 : 0);
    QCOMPARE(svc->SessionLogout(), 0);
    QCOMPARE(svc->SessionGetLoginStatus(), 0);
}

void TstSimSession::shortFormLogsInToTheSite()
{
    TestSite site;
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
    ORG_ID root = -1;
    QCOMPARE(CServiceManager::GetInstance()->GetCollectRoot(root), 0);
    QVERIFY(root > 0);
    SimControl::ForceResult("GetCollectRoot", 8);
    ORG_ID untouched = -1;
    QCOMPARE(CServiceManager::GetInstance()->GetCollectRoot(untouched), 8);
    QCOMPARE(untouched, -1LL);
}

QTEST_GUILESS_MAIN(TstSimSession)
#include "tst_sim_session.moc"
