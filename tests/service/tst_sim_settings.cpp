// Settings by number in the simulated site's store.
#include <QFile>
#include <QtTest>

#include "svc_common_util.h"
#include "test_site.h"

class TstSimSettings : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void survivesRestart();
    void textStoredVerbatim_data();
    void textStoredVerbatim();
    void startupPasswordKeptOnlyWhenAsked();
    void perUserAndReadOnly();
    void folders();
};

void TstSimSettings::defaults()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::string language;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    QCOMPARE(language, std::string("Eng"));

    CCustomizedInfo info;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &info), 0);
    QCOMPARE(info.strProductName, std::string("Demo VMS"));
    QCOMPARE(int(info.mapLanguage.size()), 2);
    QCOMPARE(info.mapLanguage.begin()->first, std::string("Chs"));

    CStartupParam startup;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    QCOMPARE(startup.nAutoLogin, 0);
    QCOMPARE(startup.strServerAddr, std::string("127.0.0.1"));
    QCOMPARE(startup.nPort, 8000);

    CAlarmParam alarm;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_ALARM, &alarm), 0);
    QCOMPARE(alarm.nSoundEnable, 1);
    QVERIFY(QFile::exists(QString::fromStdString(alarm.strGeneralSound)));

    CSnapshotParam snap;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_SNAPSHOT, &snap), 0);
    QCOMPARE(snap.nPicFormat, 1);
    QVERIFY(QString::fromStdString(snap.strPicPath).endsWith("/snapshot/"));

    QCOMPARE(svc->GetSysConfig(555, &snap), int(SVC_ERR_NOT_SUPPORTED));
    QCOMPARE(svc->GetSysConfig(SYS_CFG_VIDEO, nullptr), int(SVC_ERR_INVALID_PARAM));
}

// A value reported as saved is there after the library is shut down and started again.
void TstSimSettings::survivesRestart()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::string language = "Chs";
    QCOMPARE(svc->SetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    CRecordParam record;
    svc->GetSysConfig(SYS_CFG_RECORD, &record);
    record.nDownloadSpeed = 2;
    record.strDownloadPath = "/tmp/downloads/";
    QCOMPARE(svc->SetSysConfig(SYS_CFG_RECORD, &record), 0);

    svc->CleanupService();
    CServiceManager::DelInstance();
    svc = CServiceManager::GetInstance();
    QCOMPARE(SimControl::DataRoot(), site.Path());
    QCOMPARE(svc->StartupService(), 0);

    std::string back;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_LANGUAGE, &back), 0);
    QCOMPARE(back, std::string("Chs"));
    CRecordParam recordBack;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_RECORD, &recordBack), 0);
    QVERIFY(recordBack == record);
}

void TstSimSettings::textStoredVerbatim_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quote") << "O'Brien's \"camera\"";
    QTest::newRow("injection") << "x'); DROP TABLE settings; --";
    QTest::newRow("keywords") << "SELECT * FROM users WHERE 1=1 OR name LIKE '%'";
    QTest::newRow("semicolons") << ";;;";
    QTest::newRow("unicode") << "中文 \\ / % _ $";
}

void TstSimSettings::textStoredVerbatim()
{
    QFETCH(QString, text);
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    CStartupParam startup;
    svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
    startup.strUserName = text.toStdString();
    startup.strServerAddr = text.toStdString();
    QCOMPARE(svc->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    CStartupParam back;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_STARTUP, &back), 0);
    QCOMPARE(QString::fromStdString(back.strUserName), text);
    QCOMPARE(QString::fromStdString(back.strServerAddr), text);
    // The rest of the store is intact.
    QCOMPARE(site.Login(), 0);
    std::string language;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    QCOMPARE(language, std::string("Eng"));
}

void TstSimSettings::startupPasswordKeptOnlyWhenAsked()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    struct Case {
        int autoLogin, savePassword;
        bool kept;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}}) {
        CStartupParam startup;
        startup.nAutoLogin = c.autoLogin;
        startup.nSavePassword = c.savePassword;
        startup.strUserName = "admin";
        startup.strPassword = "Secret#1";
        startup.strCloudPassword = "Secret#2";
        QCOMPARE(svc->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
        CStartupParam back;
        svc->GetSysConfig(SYS_CFG_STARTUP, &back);
        QCOMPARE(back.strUserName, std::string("admin"));
        QCOMPARE(back.strPassword, std::string(c.kept ? "Secret#1" : ""));
        QCOMPARE(back.strCloudPassword, std::string(c.kept ? "Secret#2" : ""));
    }
}

void TstSimSettings::perUserAndReadOnly()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    CVideoParam video;
    video.nProtocol = 1;
    QCOMPARE(svc->SetSysConfig(SYS_CFG_VIDEO, &video), 0);
    QCOMPARE(site.Login("op-play", kDemoPassword), 0);
    CVideoParam other;
    svc->GetSysConfig(SYS_CFG_VIDEO, &other);
    QCOMPARE(other.nProtocol, 0);
    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    svc->GetSysConfig(SYS_CFG_VIDEO, &other);
    QCOMPARE(other.nProtocol, 1);

    CCustomizedInfo info;
    svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    info.strProductName = "Changed";
    QCOMPARE(svc->SetSysConfig(SYS_CFG_CUSTOMIZED, &info), int(SVC_ERR_NOT_SUPPORTED));
    svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    QCOMPARE(info.strProductName, std::string("Demo VMS"));
}

void TstSimSettings::folders()
{
    TestSite site;
    const QString data = QString::fromStdString(CCommonUtil::GetDefaultDataPath());
    QVERIFY(data.startsWith(site.Path()));
    QVERIFY(data.endsWith('/'));
    QVERIFY(QDir(data).exists());
    const QString module = QString::fromStdString(CCommonUtil::GetModulePath());
    QCOMPARE(module, QCoreApplication::applicationDirPath() + "/");

    QCOMPARE(CCommonUtil::ToULongIp("192.168.0.1"), 0xC0A80001ul);
    QCOMPARE(CCommonUtil::ToULongIp("010.001.002.003"), 0x0A010203ul);
    QCOMPARE(CCommonUtil::ToULongIp("1.2.3"), 0ul);
    QCOMPARE(CCommonUtil::ToULongIp("1.2.3.256"), 0ul);
    const int t = CCommonUtil::TimeStringToSecCount("2026-03-04 05:06:07");
    QCOMPARE(CCommonUtil::GetLocalTimeString(t), std::string("2026-03-04 05:06:07"));
}

QTEST_GUILESS_MAIN(TstSimSettings)
#include "tst_sim_settings.moc"
