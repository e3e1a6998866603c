// What the operation log keeps beyond its table: failures that come after the call
// answered, one entry for a refused or failed batch, retention at start and each day,
// caller texts made harmless and escaped, and no secret in any entry.
#include <QScopeGuard>
#include <QTcpServer>
#include <QtTest>
#include <algorithm>
#include <atomic>

#include "log_model.h"
#include "native_pane.h"
#include "oplog_fixture.h"
#include "sim_control.h"
#include "sim_oplog.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_settings.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play.h"
#include "video_play_status_bean.h"
#include "video_seq_display.h"
#include "video_types.h"

namespace tst_sim_oplog_entries {

using namespace OplogFixture;

namespace {

// A device's change by admin, as of the given time, stored as an earlier program wrote it.
bool AddOldEntry(const std::string& device, const std::string& time)
{
    CLogBean entry;
    entry.nType = 1;
    entry.nModule = 1;
    entry.nTextCode = 4;
    entry.strUser = "admin";
    entry.strP1 = device;
    entry.strP2 = "192.168.9.9";
    entry.strTime = time;
    return SimControl::AddLogEntry(entry, QString::fromStdString(device));
}

}  // namespace

class TstSimOplogEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void retentionPurgesAtStartAndDaily();
    void noSecretInAnyEntry();
    void refusedLiveViewOnceWhilePaneRetries();
    void liveStartFailingLaterLoggedOnce();
    void downloadEndingWithoutFileLoggedFailed();
    void copyRecplanBoundsBeforeEntries();
    void copyRecplanRefusesInvertedPeriod();
    void failedBatchWritesOneEntry();
    void callerTextsMadeHarmless_data();
    void callerTextsMadeHarmless();
    void invisibleCharactersEscaped_data();
    void invisibleCharactersEscaped();
    void escapedNamesStillFound();
    void loginOverOpenSessionUnderNewAccount();
    void retentionAtItsEdge();

private:
    TestSite* m_site = nullptr;
};

void TstSimOplogEntries::initTestCase()
{
    RegisterVideoTypes();
    UseSmallMediaClips();
    SimControl::SetPasswordCheckCacheForTest(true);
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstSimOplogEntries::cleanupTestCase()
{
    delete m_site;
    m_site = nullptr;
    SimControl::SetPasswordCheckCacheForTest(false);
}

void TstSimOplogEntries::init()
{
    SimControl::Freeze(false);
}

// At start entries past the retention go, 26/32 once; newer ones stay. A new day of the
// stand-in's clock purges again before its first entry.
void TstSimOplogEntries::retentionPurgesAtStartAndDaily()
{
    struct Events : IObserver<CEventBean> {
        Events() { Svc()->AttachServiceEvent(this, SvcEvent::OperationLog::kGroup); }
        ~Events() override { Svc()->DetachServiceEvent(this, SvcEvent::OperationLog::kGroup); }
        using IObserver<CEventBean>::Update;
        void Update(CEventBean& e) override { count += e.nType == SvcEvent::OperationLog::kChanged; }
        std::atomic<int> count{0};
    };
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    CLogParam keep;
    keep.nOperationLogKeep = 0;  // ten days
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LOG, &keep), 0);
    const auto at = [](int daysAgo) {
        return QDateTime::currentDateTime().addDays(-daysAgo).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    };
    QVERIFY(AddOldEntry("Old-Logged", at(12)));
    QVERIFY(AddOldEntry("Recent-Logged", at(9)));
    unsigned int count = 0;
    QCOMPARE(Svc()->LogQueryElement("fl_log_devname LIKE '%-Logged%'", &count), 0);
    QCOMPARE(count, 2u);

    // The login's own entry may have purged the seeded entries: its event must not reach
    // the observer of the start's purge.
    QVERIFY(SimControl::FlushEvents());
    Events events;
    QCOMPARE(Svc()->StartupService(), 0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(events.count.load(), 1);
    QCOMPARE(Svc()->LogQueryElement("fl_log_devname LIKE '%-Logged%'", &count), 0);
    QCOMPARE(count, 1u);
    std::list<CLogBean> logs;
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 0);
    QCOMPARE(logs.front().strP1, std::string("Recent-Logged"));

    // Two days on, the next logged operation purges first: the recent one is past ten days.
    SimControl::Advance(2 * 86400);
    QCOMPARE(Svc()->DevSyncTime(1), 0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(events.count.load(), 2);
    QCOMPARE(Svc()->LogQueryElement("fl_log_devname LIKE '%-Logged%'", &count), 0);
    QCOMPARE(count, 0u);
    // The same day purges no more.
    QCOMPARE(Svc()->DevSyncTime(1), 0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(events.count.load(), 2);
}

// Passwords, keys and the mail secret never reach an entry.
void TstSimOplogEntries::noSecretInAnyEntry()
{
    QVERIFY(SimControl::ResetSite());
    const std::string secrets[] = {"Typed#Secret1", "Dev#Secret2", "Smtp#Secret3", "New#Secret4"};
    QCOMPARE(Svc()->SessionLogin("admin", secrets[0], 0), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(Svc()->SessionLogin("op-live", secrets[0], 0), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(m_site->Login(), 0);
    CDeviceBean dev;
    dev.strName = "Secret-Cam";
    dev.strAddress = "192.168.7.9";
    dev.strPassword = secrets[1];
    QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
    CEmailParam mail;
    Svc()->GetSysConfig(SYS_CFG_EMAIL, &mail);
    mail.strPassword = secrets[2];
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_EMAIL, &mail), 0);
    CUserBean user;
    user.strName = "secret-user";
    user.nLevel = 2;
    CCommonUtil::Encrypt(secrets[3], user.strPassword);
    QCOMPARE(Svc()->UserAddElement(user), 0);
    const std::string hash = user.strPassword;
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", secrets[0]), 5013);

    std::list<CLogBean> logs;
    unsigned int total = 0;
    QCOMPARE(Svc()->LogQueryElement("", &total), 0);
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 0);
    int checked = 0;
    for (const CLogBean& log : logs) {
        const std::string all = log.strUser + "|" + log.strP1 + "|" + log.strP2 + "|" + log.strTime;
        for (const std::string& secret : secrets)
            QVERIFY2(all.find(secret) == std::string::npos, all.c_str());
        QVERIFY2(all.find(hash) == std::string::npos, all.c_str());
        QVERIFY2(all.find("$argon2") == std::string::npos, all.c_str());
        ++checked;
    }
    QVERIFY(checked > 250);
}

// A live view the operator may not watch: one entry with the refusal when it comes, none
// for the pane's retries every idle tick while it still asks for the channel.
void TstSimOplogEntries::refusedLiveViewOnceWhilePaneRetries()
{
    QVERIFY(SimControl::ResetSite());
    const CHN_ID kCh3 = MakeChnId(1, 3);
    QCOMPARE(m_site->LoginAsOperator("op-two", {{0, {kCh1, kCh2}}}), 0);
    VideoPlay pane(true, 0, 0);
    pane.resize(320, 240);
    pane.show();
    const unsigned int before = Total();
    SimControl::ClearCalls();
    pane.PlayLive(kCh3, 1);
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("AvPlayLive").size()), 1, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetStatusBean()->status.nPlayType, int(VIDEO_PLAY_LIVE_REQUESTED), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Total(), before + 1, kServiceWaitMs);
    unsigned int total = 0;
    const CLogBean refused = Newest(&total).front();
    QCOMPARE(refused.strUser, std::string("op-two"));
    QCOMPARE(refused.nTextCode, 42);
    QCOMPARE(refused.nResult, kNoRight);
    QCOMPARE(refused.strP1, std::string("NVR-A-CH03"));
    QVERIFY(LogModel::EntryText(refused).contains(QStringLiteral("operation result: failed")));

    // Five minutes of idle ticks on the stand-in's clock: each asks again, none is logged.
    for (int tick = 1; tick <= 10; ++tick) {
        SimControl::Advance(VideoSeqDisplay::kIdleTickMs / 1000);
        pane.GetSeqDisplay()->OnTimeout();
        QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("AvPlayLive").size()), 1 + tick, kServiceWaitMs);
    }
    QVERIFY(SimControl::FlushEvents());
    RunTimersDueWithin(50);
    QCOMPARE(Total(), before + 1);

    // A start of another channel is the operator's own: logged.
    pane.SwitchLive(kCh1, 1);
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("AvPlayLive").size()), 12, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Total(), before + 2, kServiceWaitMs);
    QCOMPARE(Newest(&total).front().nResult, 0);
    QCOMPARE(Newest(&total).front().strP1, std::string(kCh1Name));
    pane.StopPlay();
    QTRY_COMPARE_WITH_TIMEOUT(Total(), before + 3, kServiceWaitMs);
    QCOMPARE(Newest(&total).front().strP1, std::string(kCh1Name));
}

// A start that the media engine fails after the call answered: its start, then one entry
// of the failure with the engine's code; the pane asking again writes none.
void TstSimOplogEntries::liveStartFailingLaterLoggedOnce()
{
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    SimControl::SetChannelMedia(kCh2, QStringLiteral("rtsp://127.0.0.1:%1/none").arg(port));
    const auto restore = qScopeGuard([] { SimControl::SetChannelMedia(kCh2, QString()); });
    NativePane pane;
    const unsigned int before = Total();
    QCOMPARE(Svc()->AvPlayLive(kCh2, pane.Handle(), 1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Total(), before + 2, kServiceWaitMs);
    unsigned int total = 0;
    const std::list<CLogBean> logs = Newest(&total);
    QCOMPARE(logs.front().nTextCode, 42);
    QCOMPARE(logs.front().strP1, std::string(kCh2Name));
    QCOMPARE(logs.front().strUser, std::string("admin"));
    QVERIFY(logs.front().nResult != 0);
    QCOMPARE(std::next(logs.begin())->nResult, 0);
    for (int tick = 0; tick < 5; ++tick) {
        SimControl::Advance(30);
        QCOMPARE(Svc()->AvPlayLive(kCh2, pane.Handle(), 1), 0);
    }
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(Total(), before + 2);
    Svc()->AvStopPlay(pane.Handle());
}

// A download the call accepted that ends without its file (nothing recorded then): its
// start, then an entry of its failure under the account that started it.
void TstSimOplogEntries::downloadEndingWithoutFileLoggedFailed()
{
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    const unsigned int before = Total();
    const N_TIME_T begin = N_TIME_T(QDateTime::currentDateTime().addDays(-400).toSecsSinceEpoch());
    QCOMPARE(Svc()->AvRecordStartDownload(kCh1, RECORD_SRC_CENTER, RECORD_TYPE_ALL, begin, begin + 60, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Total(), before + 2, kServiceWaitMs);
    unsigned int total = 0;
    const std::list<CLogBean> logs = Newest(&total);
    QCOMPARE(logs.front().nTextCode, 50);
    QCOMPARE(logs.front().nResult, int(SVC_ERR_NOT_FOUND));
    QCOMPARE(logs.front().strP1, std::string(kCh1Name));
    QCOMPARE(logs.front().strUser, std::string("admin"));
    QCOMPARE(std::next(logs.begin())->nResult, 0);
}

// 100,000 ids: the bound answers and one entry is written, as admin and as an account
// without the right.
void TstSimOplogEntries::copyRecplanBoundsBeforeEntries()
{
    QVERIFY(SimControl::ResetSite());
    std::list<CHN_ID> many{kCh1, kCh2};
    for (int i = 0; i < 100000 - 2; ++i)
        many.push_back(MakeChnId(2 + i / 1000, 1 + i % 1000));
    for (const char* account : {"admin", "op-none"}) {
        QCOMPARE(m_site->Login(account, std::string(account) == "admin" ? kAdminPassword : kDemoPassword), 0);
        CLocalRecordPlanBean plan;
        Svc()->CameraGetLocalRecordPlan(kCh2, plan);
        const unsigned int before = Total();
        // Refused before any id is looked at: one entry, not one per id.
        const int rc = Svc()->CopyRecplan(many, plan, 0);
        QCOMPARE(rc, std::string(account) == "admin" ? int(SVC_ERR_INVALID_PARAM) : kNoRight);
        QCOMPARE(Total(), before + 1);
        unsigned int total = 0;
        const CLogBean entry = Newest(&total).front();
        QCOMPARE(entry.strUser, std::string(account));
        QCOMPARE(entry.nResult, rc);
        QVERIFY2(entry.strP1.size() < 200, entry.strP1.c_str());
    }
}

// A period that ends before it starts is refused for each channel as by the one-channel
// write (the batch's reports), logged as failed, and nothing is stored.
void TstSimOplogEntries::copyRecplanRefusesInvertedPeriod()
{
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    CLocalRecordPlanBean stored;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(kCh1, stored), 0);
    CLocalRecordPlanBean plan = stored;
    plan.stPlan.aDay[1].stDay.aPeriod[0].strStart = "22:00:00";
    plan.stPlan.aDay[1].stDay.aPeriod[0].strEnd = "06:00:00";
    QCOMPARE(Svc()->CameraSetLocalRecordPlan(kCh1, plan), int(SVC_ERR_INVALID_PARAM));
    const unsigned int before = Total();
    std::list<CHN_ID> targets{kCh1, kCh2};
    QCOMPARE(Svc()->CopyRecplan(targets, plan, 0), 0);
    QCOMPARE(Total(), before + 1);
    unsigned int total = 0;
    const CLogBean entry = Newest(&total).front();
    QCOMPARE(entry.nTextCode, 79);
    QCOMPARE(entry.nResult, int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(entry.strP1, std::string(kCh1Name) + ", " + kCh2Name);
    CLocalRecordPlanBean after;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(kCh1, after), 0);
    QCOMPARE(after.stPlan.aDay[1].stDay.aPeriod[0].strStart, stored.stPlan.aDay[1].stDay.aPeriod[0].strStart);
    QCOMPARE(after.stPlan.aDay[1].stDay.aPeriod[0].strEnd, stored.stPlan.aDay[1].stDay.aPeriod[0].strEnd);

    // A valid plan copied to two channels, one of them twice: one entry per channel.
    targets = {kCh1, kCh2, kCh1};
    const unsigned int valid = Total();
    QCOMPARE(Svc()->CopyRecplan(targets, stored, 0), 0);
    QCOMPARE(Total(), valid + 2);
}

// A batch refused or failed as a whole writes one entry however many items it names.
void TstSimOplogEntries::failedBatchWritesOneEntry()
{
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login("op-none", kDemoPassword), 0);
    std::list<long long> ids;
    for (long long id = 1; id <= 6; ++id)
        ids.push_back(id);
    const unsigned int before = Total();
    QCOMPARE(Svc()->DevDelElements(ids), kNoRight);
    QCOMPARE(Total(), before + 1);
    QCOMPARE(m_site->Login(), 0);
    ids.push_back(999);
    const unsigned int asAdmin = Total();
    QCOMPARE(Svc()->DevDelElements(ids), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Total(), asAdmin + 1);
    unsigned int total = 0;
    QCOMPARE(Newest(&total).front().nResult, int(SVC_ERR_NOT_FOUND));
}

void TstSimOplogEntries::callerTextsMadeHarmless_data()
{
    QTest::addColumn<QString>("text");
    const QString forged = QStringLiteral("2026-12-19 10:00:00,admin,User admin delete video wall(DC Wall), operation result: succeeded");
    QTest::newRow("CR LF") << QStringLiteral("Yard\r\n") + forged;
    QTest::newRow("line feed") << QStringLiteral("Eve\nUser admin login, result: succeeded");
    QTest::newRow("tab and escape") << QStringLiteral("a\tb\x1b[2Jc");
    QTest::newRow("bidi override") << QStringLiteral("Eve\u202Edeh\u2066x\u2069");
    QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('x'));
    QTest::newRow("all of them") << QStringLiteral("Yard\r\n\t\u202E") + QString(10000, QChar(0x4e2d));
}

// A login name and a map zone's name as a caller gives them: the entry keeps them on one
// line, without controls, at most 128 characters and a mark of the cut.
void TstSimOplogEntries::callerTextsMadeHarmless()
{
    QFETCH(QString, text);
    const std::string given = text.toStdString();
    QVERIFY(SimControl::ResetSite());
    SimControl::SetPasswordCheckCacheForTest(false);
    QCOMPARE(Svc()->SessionLogin(given, "wrong", 0), int(SVC_ERR_AUTH_FAILED));
    SimControl::SetPasswordCheckCacheForTest(true);
    QCOMPARE(m_site->Login("op-none", kDemoPassword), 0);
    CEmapPointBean zone;
    zone.strName = given;
    zone.nKind = 1;
    zone.lParentId = 1;
    QCOMPARE(Svc()->EmapAddElement(zone), kNoRight);
    QCOMPARE(m_site->Login(), 0);
    unsigned int total = 0;
    const std::list<CLogBean> logs = Newest(&total);
    const auto map = std::find_if(logs.begin(), logs.end(), [](const CLogBean& l) { return l.nTextCode == 99; });
    const auto login = std::find_if(logs.begin(), logs.end(), [](const CLogBean& l) { return l.nTextCode == 1; });
    QVERIFY(map != logs.end() && login != logs.end());
    QCOMPARE(map->nResult, kNoRight);
    const bool cut = text.size() > kSimLogTextChars;
    for (const std::string& kept : {login->strUser, login->strP1, map->strP1}) {
        const QString t = QString::fromStdString(kept);
        QVERIFY2(t.size() <= kSimLogTextChars * 6 + 1, qPrintable(t.left(200)));
        for (const QChar c : t)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f && (c.unicode() < 0x202a || c.unicode() > 0x202e)
                         && (c.unicode() < 0x2066 || c.unicode() > 0x2069),
                     qPrintable(t.left(200)));
        QCOMPARE(t.endsWith(QChar(0x2026)), cut);
    }
    for (const CLogBean& log : {*login, *map}) {
        const QString row = LogModel::EntryText(log);
        QVERIFY2(!row.contains(QLatin1Char('\n')) && !row.contains(QLatin1Char('\r')), qPrintable(row));
    }
    // What a line break was stays readable.
    if (text.contains(QLatin1Char('\n')))
        QVERIFY(QString::fromStdString(map->strP1).contains(QStringLiteral("\\n")));
}

void TstSimOplogEntries::invisibleCharactersEscaped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    QTest::newRow("zero-width space") << QStringLiteral("ad\u200bmin") << QStringLiteral("ad\\u200bmin");
    QTest::newRow("soft hyphen") << QStringLiteral("ad\u00admin") << QStringLiteral("ad\\u00admin");
    QTest::newRow("word joiner to invisible plus") << QStringLiteral("ad\u2060\u2061\u2062\u2063\u2064min")
                                                   << QStringLiteral("ad\\u2060\\u2061\\u2062\\u2063\\u2064min");
    QTest::newRow("Hangul fillers") << QStringLiteral("ad\u3164\u115f\u1160\uffa0min")
                                    << QStringLiteral("ad\\u3164\\u115f\\u1160\\uffa0min");
    QTest::newRow("tag characters") << QString::fromUcs4(U"ad\U000E0001\U000E0061min")
                                    << QStringLiteral("ad\\udb40\\udc01\\udb40\\udc61min");
    QTest::newRow("bidi mark and override, as before") << QStringLiteral("ad\u200fmin\u202e") << QStringLiteral("ad\\u200fmin\\u202e");
    QTest::newRow("typed backslash and n") << QStringLiteral("ad\\nmin") << QStringLiteral("ad\\\\nmin");
    QTest::newRow("line break") << QStringLiteral("ad\nmin") << QStringLiteral("ad\\nmin");
    // Kept as typed: a leading byte-order mark is a character of the name, not dropped.
    QTest::newRow("byte-order mark first") << QStringLiteral("\ufeffadmin") << QStringLiteral("\\ufeffadmin");
    QTest::newRow("only a byte-order mark") << QStringLiteral("\ufeff") << QStringLiteral("\\ufeff");
    QTest::newRow("visible text unchanged") << QString::fromUcs4(U"\u7ba1\u7406\u5458 \U0001F600 caf\u00e9")
                                            << QString::fromUcs4(U"\u7ba1\u7406\u5458 \U0001F600 caf\u00e9");
}

// A failed login under a name that would read as another: the entry shows what was typed,
// its invisible characters and its backslashes as escapes, so it cannot read "admin" and a
// typed backslash-n cannot pass for a line break.
void TstSimOplogEntries::invisibleCharactersEscaped()
{
    QFETCH(QString, name);
    QFETCH(QString, kept);
    QVERIFY(SimControl::ResetSite());
    SimControl::SetPasswordCheckCacheForTest(false);
    QCOMPARE(Svc()->SessionLogin(name.toStdString(), "wrong", 0), int(SVC_ERR_AUTH_FAILED));
    SimControl::SetPasswordCheckCacheForTest(true);
    QCOMPARE(m_site->Login(), 0);
    unsigned int total = 0;
    const std::list<CLogBean> logs = Newest(&total);
    const auto login = std::find_if(logs.begin(), logs.end(), [](const CLogBean& l) { return l.nTextCode == 1; });
    QVERIFY(login != logs.end());
    QCOMPARE(QString::fromStdString(login->strUser), kept);
    QCOMPARE(QString::fromStdString(login->strP1), kept);
    const QString row = LogModel::EntryText(*login);
    QVERIFY2(row.startsWith(QStringLiteral("User %1 login, result: failed").arg(kept)), qPrintable(row));
}

// An account whose name holds a backslash or an invisible character: the log keeps it
// escaped, and a query naming the account as it is finds its entries.
void TstSimOplogEntries::escapedNamesStillFound()
{
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    const std::string name = QStringLiteral("CORP\\op\u200b").toStdString();
    // Stored before the name rule: no write of an account takes such a name now.
    QCOMPARE(AddUser("CORP-op"), 0);
    QVERIFY(TestSite::StoreAccountName("CORP-op", name));
    QCOMPARE(m_site->Login(name, "Temp#Pass9"), 0);
    QCOMPARE(m_site->Login(), 0);
    const std::string quoted = "'" + name + "'";
    for (const std::string& condition : {"fl_log_user = " + quoted + " ", "fl_log_user IN (" + quoted + ",'admin')",
             std::string("fl_log_user LIKE '%P\\op%'")}) {
        unsigned int total = 0;
        QCOMPARE(Svc()->LogQueryElement(condition.c_str(), &total), 0);
        std::list<CLogBean> logs;
        QCOMPARE(Svc()->LogGetElement(0, 0, logs), 0);
        const bool found = std::any_of(logs.begin(), logs.end(), [](const CLogBean& l) {
            return l.nTextCode == 0 && l.strUser == QStringLiteral("CORP\\\\op\\u200b").toStdString();
        });
        QVERIFY2(found, condition.c_str());
    }
}

// A program logging in as another account over an open session: the login and what
// follows carry the new account.
void TstSimOplogEntries::loginOverOpenSessionUnderNewAccount()
{
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    const unsigned int before = Total();
    QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, "op-live", kDemoPassword), 0);
    QCOMPARE(Svc()->DevSyncTime(1), kNoRight);
    QCOMPARE(m_site->Login(), 0);
    unsigned int total = 0;
    const std::list<CLogBean> logs = Newest(&total);
    QCOMPARE(total, before + 3);
    const CLogBean& refused = *std::next(logs.begin());
    QCOMPARE(refused.nTextCode, 75);
    QCOMPARE(refused.strUser, std::string("op-live"));
    const CLogBean& login = *std::next(logs.begin(), 2);
    QCOMPARE(login.nType, 0);
    QCOMPARE(login.nTextCode, 0);
    QCOMPARE(login.strUser, std::string("op-live"));
    QCOMPARE(login.strP1, std::string("op-live"));
}

// Under a ten-day setting an entry nine and a half days old stays, one of ten and a half
// goes.
void TstSimOplogEntries::retentionAtItsEdge()
{
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    CLogParam keep;
    keep.nOperationLogKeep = 0;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_LOG, &keep), 0);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    SimControl::SetNow(int(now));
    const auto at = [now](double daysAgo) {
        return QDateTime::fromSecsSinceEpoch(now - qint64(daysAgo * 86400))
            .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
            .toStdString();
    };
    QVERIFY(AddOldEntry("Kept-Edge", at(9.5)));
    QVERIFY(AddOldEntry("Purged-Edge", at(10.5)));
    QCOMPARE(Svc()->StartupService(), 0);
    unsigned int count = 0;
    QCOMPARE(Svc()->LogQueryElement("fl_log_devname LIKE '%-Edge%'", &count), 0);
    QCOMPARE(count, 1u);
    std::list<CLogBean> logs;
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 0);
    QCOMPARE(logs.front().strP1, std::string("Kept-Edge"));
}

HALVERN_TEST_MAIN(TstSimOplogEntries)
#include "tst_sim_oplog_entries.moc"
} // namespace tst_sim_oplog_entries
