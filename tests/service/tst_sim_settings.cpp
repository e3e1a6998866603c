// Settings by number in the simulated site's store.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "fault_injection.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_settings {

namespace {

// Checks how the library stores and returns settings by number on a simulated site: defaults,
// values per user, export and import, mail recipients, and the key file that protects saved
// passwords. A typical test builds a TestSite, saves through SetSysConfig, then compares what
// GetSysConfig gives, often after the instance was dropped and made again. Tests that change the
// store or the key on disk read the result through a new instance. The library instance and the
// data root are shared by the whole process, so the order of DelInstance, SetDataRoot and
// StartupService matters. Svc() asks for the instance at each call because a kept pointer would
// dangle after DelInstance.
CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// A start of the library on another folder, as the next start of the program.
void StartOn(const QString& path)
{
    // The old instance goes before the root changes, so the one made afterwards works on the store
    // and the key of the new folder.
    CServiceManager::DelInstance();
    SimControl::SetDataRoot(path);
    CServiceManager::GetInstance()->StartupService();
}

CStartupParam SavedPassword(const std::string& password)
{
    CStartupParam startup;
    // Without this flag, and with nAutoLogin left at 0, a save drops the password and it reads
    // back empty; the key tests would then have nothing to seal.
    startup.nSavePassword = 1;
    startup.strUserName = "admin";
    startup.strPassword = password;
    return startup;
}

void WriteFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    QFile file(path);
    // A failed QVERIFY records the failure and returns from this helper alone; the test that
    // called it runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The mode is set explicitly because a newly created file gets its permissions from the umask,
    // and the key tests depend on the exact mode.
    QVERIFY(file.setPermissions(mode));
}

// The result of reading a number and the fields of its record, as text.
QString ReadBack(int number)
{
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    // The result code leads each text so that unreadableRowGivesDefaults can swap it and still
    // compare the fields: "0 Eng" without its first character is " Eng".
    switch (number) {
    case SYS_CFG_STARTUP: {
        CStartupParam p;
        const int rc = Svc()->GetSysConfig(number, &p);
        return QString("%1 %2:%3 user=%4 auto=%5 save=%6 type=%7")
            .arg(rc).arg(text(p.strServerAddr)).arg(p.nPort).arg(text(p.strUserName))
            .arg(p.nAutoLogin).arg(p.nSavePassword).arg(p.nLoginType);
    }
    case SYS_CFG_LOG: {
        CLogParam p;
        const int rc = Svc()->GetSysConfig(number, &p);
        return QString("%1 %2 %3").arg(rc).arg(p.nOperationLogKeep).arg(p.nAlarmLogKeep);
    }
    case SYS_CFG_EMAIL: {
        CEmailParam p;
        const int rc = Svc()->GetSysConfig(number, &p);
        return QString("%1 %2:%3 ssl=%4 auth=%5 %6").arg(rc).arg(text(p.strServer)).arg(p.nPort).arg(p.nSsl)
            .arg(p.nAuth).arg(text(p.strSender));
    }
    case SYS_CFG_ALARM: {
        CAlarmParam p;
        const int rc = Svc()->GetSysConfig(number, &p);
        return QString("%1 sound=%2 %3 repeat=%4").arg(rc).arg(p.nSoundEnable).arg(text(p.strGeneralSound))
            .arg(p.nRepeat);
    }
    case SYS_CFG_LANGUAGE: {
        // The start value shows up in the text if the call returns without writing a code.
        std::string code = "untouched";
        const int rc = Svc()->GetSysConfig(number, &code);
        return QString("%1 %2").arg(rc).arg(text(code));
    }
    default:
        // An unhandled number gives an empty text, which does not start with "0 ", so
        // unreadableRowGivesDefaults stops at its first check. A row with a new number there needs
        // a case here.
        return QString();
    }
}

// Mode 0600. The key tests use it for files that must not be refused because of their permissions.
const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

// Qt Test runs the private slots in the order they are declared here, so moving one changes what
// has already happened in the process. A slot with a partner ending in _data runs once for each
// row that partner adds.
class TstSimSettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: no instance of the library exists yet.
    void clearTextBeforeFirstInstance();
    void defaults();
    void survivesRestart();
    void textStoredVerbatim_data();
    void textStoredVerbatim();
    void startupPasswordKeptOnlyWhenAsked();
    void perUserAndReadOnly();
    void folders();
    void pageSettingsRoundTrip_data();
    void pageSettingsRoundTrip();
    void resetPutsDefaultsInStore();
    void gpuModeReportsNoGpu();
    void exportThenImportAtNextStart();
    void stagedImportKeptUntilApplied();
    void mailGoesToEveryRecipient_data();
    void mailGoesToEveryRecipient();
    void importRefusesForeignFiles_data();
    void importRefusesForeignFiles();
    void readFailureIsAnError();
    void unreadableRowGivesDefaults_data();
    void unreadableRowGivesDefaults();
    void replacedKeyLosesOnlyTheSecret();
    void keyFileRefusedUnlessPrivate_data();
    void keyFileRefusedUnlessPrivate();
    void incompleteKeyIsReplaced();
    void keyOnFullDiskFailsSaveThenRecovers();
};

void TstSimSettings::clearTextBeforeFirstInstance()
{
    QTemporaryDir home;
    // The variable is what points the library at this folder, as the test never calls SetDataRoot.
    // It has to be set before the first encryption, which creates the key file.
    qputenv("SVCSIM_HOME", QFile::encodeName(home.path()));
    std::string sealed, opened;
    CCommonUtil::ClearTextEncrypt("Cloud#Secret", sealed);
    QVERIFY(!sealed.empty());
    CCommonUtil::ClearTextDecrypt(sealed, opened);
    QCOMPARE(opened, std::string("Cloud#Secret"));
    // The key is the one the library uses once it runs there.
    QVERIFY(QFileInfo::exists(home.path() + "/secret.key"));
    CServiceManager::GetInstance()->StartupService();
    QCOMPARE(SimControl::DataRoot(), home.path());
    // Emptied so that the second comparison cannot pass on the text left from the first
    // decryption.
    opened.clear();
    CCommonUtil::ClearTextDecrypt(sealed, opened);
    QCOMPARE(opened, std::string("Cloud#Secret"));
    // Both the instance and the variable are taken away again, so that later tests do not go on in
    // this temporary folder.
    CServiceManager::DelInstance();
    qunsetenv("SVCSIM_HOME");
}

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

    // The two errors are told apart: an unknown number fails even with a valid record, and a known
    // number fails with a null one.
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
    // The pointer is fetched again because DelInstance ended the object that svc pointed to. The
    // data root is not part of the instance and still names the site's folder, so the new one
    // opens the same store.
    svc = CServiceManager::GetInstance();
    QCOMPARE(SimControl::DataRoot(), site.Path());
    QCOMPARE(svc->StartupService(), 0);
    QCOMPARE(site.Login(), 0);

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
    // The texts hold characters that mean something in SQL, in a LIKE pattern or in JSON. Text
    // pasted into a statement or a record without binding or escaping would come back changed, or
    // harm the table.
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
    // The same text goes into two fields of one record, so a quote that ended the first value
    // early would also show in the other.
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
    // Either flag alone keeps both passwords; with both at 0 they read back empty while the user
    // name stays. The case that keeps nothing runs first, and each later save replaces the record
    // before it.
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
    // Resetting takes right 32 in a session.
    SimControl::Grant(32, true);
    // The value is traced through three sessions: op-live saves 1, op-play still reads the default
    // 0, and op-live reads 1 again after logging back in.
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
    // Read into the record that still says "Changed", so the old name can come only from the
    // library, and the refused write has left nothing behind.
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

    // The first part is the highest byte: 192, 168, 0, 1 are C0, A8, 00, 01.
    QCOMPARE(CCommonUtil::ToULongIp("192.168.0.1"), 0xC0A80001ul);
    // Leading zeros do not make a part octal: "010" is ten, 0A, and not eight.
    QCOMPARE(CCommonUtil::ToULongIp("010.001.002.003"), 0x0A010203ul);
    // Too few parts, or a part above 255, gives 0 and not a partial address.
    QCOMPARE(CCommonUtil::ToULongIp("1.2.3"), 0ul);
    QCOMPARE(CCommonUtil::ToULongIp("1.2.3.256"), 0ul);
    // The count itself is not compared, since it can depend on the time zone of the machine; the
    // way back to the same text holds in each.
    const int t = CCommonUtil::TimeStringToSecCount("2026-03-04 05:06:07");
    QCOMPARE(CCommonUtil::GetLocalTimeString(t), std::string("2026-03-04 05:06:07"));
}

void TstSimSettings::pageSettingsRoundTrip_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("101 serial port") << int(SYS_CFG_COMM);
    QTest::newRow("102 log retention") << int(SYS_CFG_LOG);
    QTest::newRow("201 time sync") << int(SYS_CFG_SERVICE);
    QTest::newRow("202 mail") << int(SYS_CFG_EMAIL);
}

// Defaults for a number never set; every field kept across a restart; the mail
// password comes back as typed but is not in the store in clear.
void TstSimSettings::pageSettingsRoundTrip()
{
    QFETCH(int, number);
    TestSite site;
    CCommParam comm;
    CLogParam log;
    CServiceParam service;
    CEmailParam mail;
    // GetSysConfig and SetSysConfig take an untyped pointer, so the record chosen in the switch
    // must be of the type that belongs to the number. The lambdas capture by reference and
    // therefore see the values at the time they are called, before and after the restart.
    void* record = nullptr;
    std::function<bool()> sameAsDefault, sameAsChanged;
    switch (number) {
    case SYS_CFG_COMM:
        record = &comm;
        // The explicit -1 pins the default itself; comparing with a newly built record alone would
        // still pass if the constructor's value changed.
        sameAsDefault = [&] { return comm == CCommParam() && comm.nPort == -1; };
        sameAsChanged = [&] { return comm.nPort == 2 && comm.nBaudRate == 19200 && comm.nDataBits == 7 && comm.nProtocol == 1; };
        break;
    case SYS_CFG_LOG:
        record = &log;
        sameAsDefault = [&] { return log == CLogParam(); };
        sameAsChanged = [&] { return log.nOperationLogKeep == 0 && log.nAlarmLogKeep == 2; };
        break;
    case SYS_CFG_SERVICE:
        record = &service;
        sameAsDefault = [&] { return service == CServiceParam() && service.nAutoTimeSync == 0; };
        // The reserved fields are checked too: they must be stored and returned even though they
        // carry no named setting.
        sameAsChanged = [&] {
            return service.nAutoTimeSync == 1 && service.nSyncInterval == 1440 && service.nReserved == 7
                && service.strReserved4 == "carried";
        };
        break;
    // Stands for the mail settings. A row with another number would land here with a record of the
    // wrong type, so it needs its own case.
    default:
        record = &mail;
        sameAsDefault = [&] { return mail == CEmailParam() && mail.strServer.empty(); };
        sameAsChanged = [&] {
            return mail.strServer == "smtp.example.org" && mail.nPort == 465 && mail.nSsl == 1 && mail.nAuth == 1
                && mail.strUser == "ops" && mail.strPassword == "Mail#Secret" && mail.strRecipient3 == "c@example.org";
        };
        break;
    }
    QCOMPARE(Svc()->GetSysConfig(number, record), 0);
    QVERIFY(sameAsDefault());
    // All four records are filled whatever the row, but the save below takes the one that record
    // points to. The values here must match those in the sameAsChanged lambdas.
    comm = {2, 19200, 7, 1};
    log.nOperationLogKeep = 0;
    log.nAlarmLogKeep = 2;
    service.nAutoTimeSync = 1;
    service.nSyncInterval = 1440;
    service.nReserved = 7;
    service.strReserved4 = "carried";
    mail.strServer = "smtp.example.org";
    mail.nPort = 465;
    mail.nSsl = mail.nAuth = 1;
    mail.strUser = "ops";
    mail.strPassword = "Mail#Secret";
    mail.strRecipient3 = "c@example.org";
    QCOMPARE(Svc()->SetSysConfig(number, record), 0);
    // Back to defaults, so that sameAsChanged can be true only through values read from the store
    // after the restart.
    comm = CCommParam();
    log = CLogParam();
    service = CServiceParam();
    mail = CEmailParam();

    QCOMPARE(RestartService(), 0);
    QCOMPARE(Svc()->GetSysConfig(number, record), 0);
    QVERIFY(sameAsChanged());
    // The raw bytes of the store are searched, because GetSysConfig would return the password
    // opened. Just the mail row has saved one; for the other three the check holds anyway.
    QFile store(SimControl::StorePath());
    QVERIFY(store.open(QIODevice::ReadOnly));
    QVERIFY(!store.readAll().contains("Mail#Secret"));
}

void TstSimSettings::resetPutsDefaultsInStore()
{
    TestSite site;
    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    // Resetting takes right 32 in a session.
    SimControl::Grant(32, true);
    CVideoParam video;
    video.nProtocol = 1;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_VIDEO, &video), 0);
    CEmailParam mail;
    mail.strServer = "smtp.example.org";
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_EMAIL, &mail), 0);
    // Changed but not reset below, to show that resetting one number leaves the others alone.
    std::string language = "Chs";
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LANGUAGE, &language), 0);

    QCOMPARE(Svc()->ResetSysConfig(SYS_CFG_VIDEO), 0);
    QCOMPARE(Svc()->ResetSysConfig(SYS_CFG_EMAIL), 0);
    QCOMPARE(Svc()->ResetSysConfig(SYS_CFG_CUSTOMIZED), int(SVC_ERR_NOT_SUPPORTED));
    QCOMPARE(Svc()->ResetSysConfig(555), int(SVC_ERR_NOT_SUPPORTED));
    QCOMPARE(RestartService(), 0);
    // The video settings belong to a user, so they must be read in a session of the same user who
    // saved and reset them.
    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    // video and mail still hold the changed values at this point, so equality with the defaults
    // has to come from the reads, and from the store after the restart.
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_VIDEO, &video), 0);
    QVERIFY(video == CVideoParam());
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_EMAIL, &mail), 0);
    QVERIFY(mail == CEmailParam());
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    QCOMPARE(language, std::string("Chs"));  // only the numbers reset
}

// No GPU decodes here; the call is logged with its mode so that tests can fail it.
void TstSimSettings::gpuModeReportsNoGpu()
{
    TestSite site;
    tagGpuAbleState state;
    // Values other than 0, so that the zeros checked after the call must have been written by it.
    state.nH264 = 1;
    state.nH265 = 7;
    QCOMPARE(Svc()->SetGpuMode(1, state), 0);
    QCOMPARE(state.nH264, 0);
    QCOMPARE(state.nH265, 0);
    const auto calls = SimControl::CallsOf("SetGpuMode");
    QCOMPARE(int(calls.size()), 1);
    QCOMPARE(calls.front().args, std::string("1"));
    QCOMPARE(calls.front().result, 0);

    // A forced result reaches the caller unchanged, which lets other tests play a failing call.
    SimControl::ForceResult("SetGpuMode", 5023, 1);
    QCOMPARE(Svc()->SetGpuMode(1, state), 5023);
}

// An import is checked at once and takes effect at the next start.
void TstSimSettings::exportThenImportAtNextStart()
{
    TestSite site;
    CLogParam log;
    log.nAlarmLogKeep = 1;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LOG, &log), 0);
    std::string language = "Chs";
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    // The space in the name shows that the path is taken whole.
    const QString zip = site.Path() + "/config 1.zip";
    QCOMPARE(Svc()->ExportSysConfig(zip.toUtf8().constData()), 0);
    // The export does not create the folders of its path; it fails with an I/O error.
    QCOMPARE(Svc()->ExportSysConfig((site.Path() + "/no/such/folder/x.zip").toUtf8().constData()), int(SVC_ERR_IO));

    // The store is moved away from what was exported, so the source of a value can be told: the
    // export holds 1 and "Chs", the store now holds 3 and the default language.
    log.nAlarmLogKeep = 3;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LOG, &log), 0);
    QCOMPARE(Svc()->ResetSysConfig(SYS_CFG_LANGUAGE), 0);
    QCOMPARE(Svc()->ImportSysConfig(zip.toUtf8().constData()), 0);
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_LOG, &log), 0);
    QCOMPARE(log.nAlarmLogKeep, 3);  // not before the next start

    CServiceManager::DelInstance();
    // The staged import is applied on the new instance before StartupService, so that the start
    // already runs on the imported settings.
    QCOMPARE(Svc()->TakeImportCfgEffect(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_LOG, &log), 0);
    QCOMPARE(log.nAlarmLogKeep, 1);
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    QCOMPARE(language, std::string("Chs"));
    // Applied once only.
    QCOMPARE(site.Login(), 0);
    log.nAlarmLogKeep = 2;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LOG, &log), 0);
    CServiceManager::DelInstance();
    // With nothing staged the call still returns 0. Had the import been applied a second time, the
    // value saved since, 2, would have gone back to 1.
    QCOMPARE(Svc()->TakeImportCfgEffect(), 0);
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_LOG, &log), 0);
    QCOMPARE(log.nAlarmLogKeep, 2);
}

// An import that cannot be applied at a start (the store write-locked by another
// program) says so and stays staged; the next start applies it.
void TstSimSettings::stagedImportKeptUntilApplied()
{
    TestSite site;
    CLogParam log;
    log.nAlarmLogKeep = 1;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LOG, &log), 0);
    const QString zip = site.Path() + "/export.zip";
    QCOMPARE(Svc()->ExportSysConfig(zip.toUtf8().constData()), 0);
    log.nAlarmLogKeep = 3;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LOG, &log), 0);
    QCOMPARE(Svc()->ImportSysConfig(zip.toUtf8().constData()), 0);
    // The place where an accepted import waits. Its presence is how this test tells a pending
    // import from one that was applied.
    const QString staged = site.Path() + "/import/staged-config.zip";
    QVERIFY(QFileInfo::exists(staged));

    CServiceManager::DelInstance();
    {
        // Taken while no instance exists, so the new one meets the lock from its first access. The
        // lock keeps others from writing but not from reading, which is why the import fails below
        // while GetSysConfig still gives 3.
        LockedStore writer(SimControl::StorePath(), -1, LockedStore::Kind::Write);
        QVERIFY(writer.IsLocked());
        QCOMPARE(Svc()->TakeImportCfgEffect(), 1000);
        QVERIFY(QFileInfo::exists(staged));
        QCOMPARE(Svc()->GetSysConfig(SYS_CFG_LOG, &log), 0);
        QCOMPARE(log.nAlarmLogKeep, 3);
        // Dropped inside the block, so that the next attempt runs on another new instance, as a
        // second start would, and after the lock has gone with writer.
        CServiceManager::DelInstance();
    }
    QCOMPARE(Svc()->TakeImportCfgEffect(), 0);
    QVERIFY(!QFileInfo::exists(staged));
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_LOG, &log), 0);
    QCOMPARE(log.nAlarmLogKeep, 1);
}

void TstSimSettings::mailGoesToEveryRecipient_data()
{
    QTest::addColumn<QStringList>("recipients"); // 1, 2 and 3 as the settings give them
    QTest::addColumn<QStringList>("to");
    QTest::newRow("first only") << QStringList{"a@x.test", "", ""} << QStringList{"a@x.test"};
    // An empty first entry must neither end the list nor be written as an address.
    QTest::newRow("second only") << QStringList{"", "b@x.test", ""} << QStringList{"b@x.test"};
    QTest::newRow("third only") << QStringList{"", "", "c@x.test"} << QStringList{"c@x.test"};
    QTest::newRow("first and third") << QStringList{"a@x.test", "", "c@x.test"} << QStringList{"a@x.test", "c@x.test"};
    QTest::newRow("all three") << QStringList{"a@x.test", "b@x.test", "c@x.test"}
                               << QStringList{"a@x.test", "b@x.test", "c@x.test"};
}

// A letter is addressed to every recipient of the e-mail settings.
void TstSimSettings::mailGoesToEveryRecipient()
{
    QFETCH(QStringList, recipients);
    QFETCH(QStringList, to);
    TestSite site;
    CEmailParam mail;
    mail.strServer = "smtp.x.test";
    mail.strRecipient1 = recipients[0].toStdString();
    mail.strRecipient2 = recipients[1].toStdString();
    mail.strRecipient3 = recipients[2].toStdString();
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_EMAIL, &mail), 0);
    // The letter is given no address here, so those found in the outbox come from the settings.
    CEmailLetter letter("Alarm", "Gate");
    QCOMPARE(Svc()->SendMail(letter), 0);
    const QDir outbox(site.Path() + "/outbox");
    const QStringList files = outbox.entryList({"*.json"}, QDir::Files);
    // One letter makes one file, however many recipients it has. The check also guards
    // files.first() below, which needs a list that is not empty.
    QCOMPARE(files.size(), 1);
    QFile file(outbox.filePath(files.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList written;
    // Content that does not parse gives an empty list here, which fails the comparison, as each
    // row expects at least one address.
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).object().value("to").toArray())
        written << v.toString();
    QCOMPARE(written, to);
}

void TstSimSettings::importRefusesForeignFiles_data()
{
    QTest::addColumn<QByteArray>("patch");  // applied to a good export: "from=to"
    QTest::addColumn<int>("result");
    QTest::newRow("not a zip") << QByteArray("*=garbage") << 5034;
    // Both texts are 18 characters long, so the sizes and offsets inside the archive still fit and
    // just the content is wrong. The row after it keeps the length in the same way.
    QTest::newRow("another program's manifest") << QByteArray("halvern-svc-config=other-program-conf") << 5034;
    QTest::newRow("damaged content") << QByteArray("\"number\"=\"numbex\"") << 5034;
    QTest::newRow("cut short") << QByteArray("cut") << 5034;
    QTest::newRow("missing file") << QByteArray("missing") << int(SVC_ERR_IO);
}

void TstSimSettings::importRefusesForeignFiles()
{
    QFETCH(QByteArray, patch);
    QFETCH(int, result);
    TestSite site;
    const QString zip = site.Path() + "/export.zip";
    QCOMPARE(Svc()->ExportSysConfig(zip.toUtf8().constData()), 0);
    QFile file(zip);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The patch is decoded here: "cut" takes 40 bytes off the end, where a zip keeps its closing
    // record; "*=garbage" makes "garbage" the whole file; "missing" leaves no file; anything else
    // is split at its first '='. The text before that '=' must occur as plain bytes in the export,
    // or the file stays good and the import is accepted.
    if (patch == "cut")
        bytes.chop(40);
    else if (patch.startsWith("*="))
        bytes = patch.mid(2);
    else if (patch != "missing")
        bytes.replace(patch.left(patch.indexOf('=')), patch.mid(patch.indexOf('=') + 1));
    QFile::remove(zip);
    if (patch != "missing")
        WriteFile(zip, bytes, kOwnerOnly);
    QCOMPARE(Svc()->ImportSysConfig(zip.toUtf8().constData()), result);
    // A refused file must not be staged, or the next start would try to apply it.
    QVERIFY(!QFileInfo::exists(site.Path() + "/import/staged-config.zip"));
}

// "Never set" reads as the defaults with 0; a store that cannot be read is an error.
void TstSimSettings::readFailureIsAnError()
{
    TestSite site;
    const QString store = SimControl::StorePath();
    // No instance may be alive while the file is damaged: the read below has to go to the file
    // through a new one.
    CServiceManager::DelInstance();
    CorruptPage damage(store, "settings");
    QVERIFY(damage.IsValid());
    std::string language = "untouched";
    QVERIFY(Svc()->GetSysConfig(SYS_CFG_LANGUAGE, &language) != 0);
    // On a failure the caller's value is left as it was, not filled with the default, so the
    // result code must be looked at.
    QCOMPARE(language, std::string("untouched"));
    // Ends the instance while damage and site still exist, as locals are destroyed only at the end
    // of the function.
    CServiceManager::DelInstance();
}

void TstSimSettings::unreadableRowGivesDefaults_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("start-up: garbage bytes") << 100 << QByteArray("\xff\xfe\x01garbage\x80\x7f", 13);
    // One field of the wrong type costs the whole record: the address and the user name are well
    // formed, yet they are not kept.
    QTest::newRow("start-up: a field of the wrong type")
        << 100 << QByteArray(R"({"serverAddr":"10.1.2.3","port":"8000","userName":"op"})");
    QTest::newRow("start-up: cut short") << 100 << QByteArray(R"({"autoLogin":1,"serverAddr":"10.1.2.3","po)");
    // The length is given because the bytes end in zeros, where a length taken from the text would
    // stop.
    QTest::newRow("language: garbage bytes") << 901 << QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10);
    QTest::newRow("language: a number") << 901 << QByteArray(R"({"code":5})");
    QTest::newRow("language: cut short") << 901 << QByteArray(R"({"code":"Ch)");
    // Well formed and of the right type, so this row is refused by its value, against the
    // languages of the site.
    QTest::newRow("language: a code the site does not offer") << 901 << QByteArray(R"({"code":"Xyz"})");
    QTest::newRow("log: a list for a number") << 102 << QByteArray(R"({"operationLogKeep":[1],"alarmLogKeep":1})");
    QTest::newRow("log: not a record") << 102 << QByteArray("[1,2]");
    QTest::newRow("mail: cut short") << 202 << QByteArray(R"({"server":"smtp.example.com","port":25)");
    // A fraction is not cut down to 25; it makes the record unreadable.
    QTest::newRow("mail: a fraction for a number") << 202 << QByteArray(R"({"server":"smtp.example.com","port":25.5})");
    // Read again and again in a session: the defaults serve without a failure.
    QTest::newRow("alarm, the user's own: cut short") << 200 << QByteArray(R"({"soundEnable":0,"gener)");
}

// A stored row that cannot be read gives the defaults and one log line; an install-wide
// one with a result that says so. Nothing is written, and the next save mends the row.
void TstSimSettings::unreadableRowGivesDefaults()
{
    QFETCH(int, number);
    QFETCH(QByteArray, stored);
    TestSite site;
    // Read before the row is spoilt, so the later reads are compared with what the library itself
    // gives for a number never set.
    const QString defaults = ReadBack(number);
    QVERIFY2(defaults.startsWith("0 "), qPrintable(defaults));
    const QString store = SimControl::StorePath();
    CServiceManager::DelInstance();
    // Written past the library while no instance exists, so the next one finds these bytes when it
    // first reads the row.
    QVERIFY(PutSettingRow(store, number, stored));
    const QString line = QString("Setting %1 in the store cannot be read; its defaults are used").arg(number);
    // Counted beforehand, because the comparison below is about the lines added by these reads.
    const int linesBefore = SimControl::LogLines().filter(line).size();

    // The mail settings are read in a session only; settings are reset in one.
    if (number == SYS_CFG_EMAIL)
        QCOMPARE(site.Login(), 0);
    const QString read = ReadBack(number);
    const int code = number == SYS_CFG_ALARM ? 0 : int(SVC_ERR_SETTINGS_DEFAULTS);
    // The fields must equal the defaults and just the code may differ: for the language, "0 Eng"
    // becomes the number of the code followed by " Eng".
    QCOMPARE(read, QString::number(code) + defaults.mid(1));
    // The second read returns the same code and fields but adds no second log line, as the count
    // below shows.
    QCOMPARE(ReadBack(number), read);
    QCOMPARE(SimControl::LogLines().filter(line).size(), linesBefore + 1);
    // The other numbers were read without this login, which comes now because the reset needs a
    // session.
    if (number != SYS_CFG_EMAIL)
        QCOMPARE(site.Login(), 0);
    // The reset writes the defaults over the bad row, so the read after it gives 0 again in place
    // of the special code.
    QVERIFY(Svc()->ResetSysConfig(number) == 0);
    QCOMPARE(ReadBack(number), defaults);
    CServiceManager::DelInstance();
}

// A key file replaced since the password was saved: only the password is lost, and the
// read says so; the other start-up fields stay as saved.
void TstSimSettings::replacedKeyLosesOnlyTheSecret()
{
    TestSite site;
    QTemporaryDir data;
    StartOn(data.path());
    CStartupParam startup = SavedPassword(kAdminPassword);
    startup.strServerAddr = "10.1.2.3";
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    // The instance goes before the key is swapped, so the next one has to take the key from the
    // new file.
    CServiceManager::DelInstance();
    QVERIFY(QFile::remove(data.path() + "/secret.key"));
    // The new key has the full 32 bytes and private permissions, so it is accepted as a key; it
    // simply cannot open what was sealed with the former one.
    WriteFile(data.path() + "/secret.key", QByteArray(32, 'n'), kOwnerOnly);
    StartOn(data.path());
    CStartupParam back;
    // A result other than 0 does not mean an empty record here: the password alone is blank, and
    // the caller can use the remaining fields.
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_STARTUP, &back), int(SVC_ERR_SECRET_UNREADABLE));
    QCOMPARE(back.strPassword, std::string());
    QCOMPARE(back.strUserName, std::string("admin"));
    QCOMPARE(back.strServerAddr, std::string("10.1.2.3"));
    QCOMPARE(back.nSavePassword, 1);
    // Saved again, it reads whole.
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_STARTUP, &back), 0);
    QCOMPARE(back.strPassword, std::string(kAdminPassword));
    CServiceManager::DelInstance();
}

void TstSimSettings::keyFileRefusedUnlessPrivate_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("readable by the group") << "group";
    QTest::newRow("owned by another user") << "owner";
    QTest::newRow("a link to another file") << "link";
    QTest::newRow("a second name of another file") << "hard link";
}

// A key file others could have read or written is not used, and nothing is sealed with it.
void TstSimSettings::keyFileRefusedUnlessPrivate()
{
    QFETCH(QString, fault);
    TestSite site;
    QTemporaryDir data;
    const QString key = data.path() + "/secret.key";
    // 32 bytes is the size of a good key, so a refusal cannot be due to the length.
    const QByteArray planted(32, 'k');
    std::unique_ptr<ForeignFile> foreign;
    if (fault == "link") {
        // The target is itself private and of the right size; being reached through a link is the
        // one thing wrong with it.
        WriteFile(data.path() + "/planted.key", planted, kOwnerOnly);
        QVERIFY(QFile::link(data.path() + "/planted.key", key));
    } else if (fault == "hard link") {
        WriteFile(data.path() + "/planted.key", planted, kOwnerOnly);
        // QFile::link makes a symbolic link on Unix, so the second name for the same file needs
        // the system call.
        QCOMPARE(::link(QFile::encodeName(data.path() + "/planted.key").constData(), QFile::encodeName(key).constData()), 0);
    } else {
        WriteFile(key, planted, kOwnerOnly);
        // Each case departs from an accepted key in one respect: the group row keeps the owner but
        // allows group reading, the other keeps mode 0600 but changes the owner. The object is
        // held until the end of the test, past the last read of the key.
        foreign.reset(fault == "group" ? new ForeignFile(key, ::geteuid(), 0640) : new ForeignFile(key, kOtherUser, 0600));
        QVERIFY(foreign->IsValid());
    }
    StartOn(data.path());
    CStartupParam startup = SavedPassword(kAdminPassword);
    // The whole save fails; the record is not stored with its password silently left out.
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), int(SVC_ERR_IO));
    // ClearTextEncrypt is not asked for a result code, so an empty output is the sign of failure.
    // The start value proves that the call emptied it.
    std::string sealed = "untouched";
    CCommonUtil::ClearTextEncrypt("x", sealed);
    QCOMPARE(sealed, std::string());
    // Opened by the key's name, which in both link rows leads to the planted content, so a write
    // through the link would show here.
    QFile left(key);
    QVERIFY(left.open(QIODevice::ReadOnly));
    QCOMPARE(left.readAll(), planted);  // left alone
}

// A key cut short (a crash while it was written) is replaced, not refused forever.
void TstSimSettings::incompleteKeyIsReplaced()
{
    TestSite site;
    QTemporaryDir data;
    // 10 bytes instead of 32, with the right mode and owner, so the length alone marks this key as
    // unfinished. A key of full length is never replaced in these tests, even when it cannot open
    // a saved password.
    WriteFile(data.path() + "/secret.key", QByteArray(10, 'k'), kOwnerOnly);
    StartOn(data.path());
    CStartupParam startup = SavedPassword(kAdminPassword);
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    CStartupParam back;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_STARTUP, &back), 0);
    QCOMPARE(back.strPassword, std::string(kAdminPassword));
    // The new key has its full length on disk, so it is not taken for a broken one at the next
    // start.
    QCOMPARE(QFileInfo(data.path() + "/secret.key").size(), 32);
}

// Making the key on a full disk fails the save (no empty password stored as saved)
// and leaves no part of a key; with room again the save works.
void TstSimSettings::keyOnFullDiskFailsSaveThenRecovers()
{
    TestSite site;
    QTemporaryDir data;
    StartOn(data.path());
    CStartupParam startup = SavedPassword(kAdminPassword);
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);  // a store file to write into
    // With the file gone and a new instance started below, the next save has to make a key, and
    // that is the step meant to run out of room.
    QVERIFY(QFile::remove(data.path() + "/secret.key"));
    StartOn(data.path());
    {
        // Lasts for this block only, so the save after it has room again.
        FullDisk full(10);
        QCOMPARE(Svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), int(SVC_ERR_IO));
    }
    // The pattern and the hidden flag also catch a temporary file named after the key, not just
    // the key itself.
    QCOMPARE(QDir(data.path()).entryList({"secret.key*"}, QDir::Files | QDir::Hidden), QStringList());
    // The same instance is used as for the failed save, so recovery must not depend on a restart.
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    CStartupParam back;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_STARTUP, &back), 0);
    QCOMPARE(back.strPassword, std::string(kAdminPassword));
}

// A class with Q_OBJECT declared in a .cpp file needs the moc output included after it, as below,
// or its meta-object code is not built.
HALVERN_TEST_GUILESS_MAIN(TstSimSettings)
#include "tst_sim_settings.moc"
} // namespace tst_sim_settings
