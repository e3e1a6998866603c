// What a session's end does to the work it runs, whatever ends it, and logins and writes
// of two programs on one data folder. The second program is this one started again with
// the arguments of one of its helper modes.
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "native_pane.h"
#include "other_program.h"
#include "second_program.h"
#include "store_queue_fixture.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_player.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_session_end {

namespace {

const int kNotLoggedIn = 2023;
const int kNoRight = 2026;
const CHN_ID kTaken = MakeChnId(1, 1);  // the channel whose rights go
const CHN_ID kKept = MakeChnId(1, 2);

// Helper modes of the second program.
const char* const kExecSql = "--exec-sql";          // <store> <statement>: prints "ok" or the error
const char* const kHoldWrite = "--hold-write";      // <store> <ms>: holds the write lock, prints "held"
                                                    // (ms < 0: until a line comes on its input)
const char* const kWrongLogin = "--wrong-login";    // <user>: prints "ready", and on a line of its
                                                    // input one login: "checked" once its password
                                                    // is checked, then its answer
const char* const kWrongLogins = "--wrong-logins";  // <user> <count>: logins at once, prints each answer

// Starts the second program on the site's data folder.
void StartChild(QProcess& child, const QStringList& args, const QString& home)
{
    SecondProgram::Start(child, args, home);
}

// The lines the second program printed once it ended; empty when it failed.
QStringList RunChild(const QStringList& args, const QString& home) { return SecondProgram::Run(args, home); }

// One statement on the store, run by another program.
bool ExecElsewhere(const QString& home, const QString& sql)
{
    return RunChild({QString::fromLatin1(kExecSql), SimControl::StorePath(), sql}, home) == QStringList{"ok"};
}

// A value of the store read through a connection of this test's own.
QVariant StoreValue(const QString& sql)
{
    QVariant value;
    const QString name = QStringLiteral("test reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(SimControl::StorePath());
        QSqlQuery q(db);
        if (db.open() && q.exec(sql) && q.next())
            value = q.value(0);
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// Events of the players (13), the pane recordings (14) and the broadcast (1): (type, w1, w2).
class Events : public IObserver<CEventBean>
{
public:
    Events()
    {
        CServiceManager::GetInstance()->AttachServiceEvent(
            this, std::list<int>{SvcEvent::Broadcast::kGroup, SvcEvent::Panes::kGroup, SvcEvent::LivePage::kGroup});
    }
    ~Events() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(
            this, std::list<int>{SvcEvent::Broadcast::kGroup, SvcEvent::Panes::kGroup, SvcEvent::LivePage::kGroup});
    }
    void Update(CEventBean& e) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back({e.nType, e.w1, e.w2});
    }
    // The code of the window's latest 13/63, or -1.
    long long LostCode(N_HWND wnd)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
            if (it->type == SvcEvent::Panes::kError && it->w1 == reinterpret_cast<long long>(wnd))
                return it->w2;
        return -1;
    }
    int Count(int type)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(std::count_if(m_events.begin(), m_events.end(), [type](const Seen& e) { return e.type == type; }));
    }

private:
    struct Seen {
        int type;
        long long w1;
        long long w2;
    };
    std::mutex m_mutex;
    std::vector<Seen> m_events;
};

// The voice state as the latest notice told it.
class Voice : public IObserver<CVoiceStateInfo>
{
public:
    Voice() { CServiceManager::GetInstance()->AvAttachVoiceTalkManager(this); }
    ~Voice() override { CServiceManager::GetInstance()->AvDetachVoiceTalkManager(this); }
    void Update(CVoiceStateInfo& state) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_broadcast = state.lBroadcastActive;
        m_talk = state.lTalkActive ? state.lTalkChn : 0;
        ++m_notices;
    }
    long long Broadcast()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_broadcast;
    }
    // The channel of the talk under way, 0 for none, -1 before any notice.
    long long Talk()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_talk;
    }
    int Notices()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notices;
    }

private:
    std::mutex m_mutex;
    long long m_broadcast = -1;
    long long m_talk = -1;
    int m_notices = 0;
};

// Download reports (15/69): the latest state of each task.
class Downloads : public IObserver<CEventBean>
{
public:
    Downloads() { CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Tasks::kGroup); }
    ~Downloads() override { CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Tasks::kGroup); }
    void Update(CEventBean& e) override
    {
        if (e.nType != SvcEvent::Tasks::kTask || e.w3 != 1)
            return;
        const auto* bean = reinterpret_cast<const CDownloadTaskBean*>(e.w2);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state[bean->uTaskId] = bean->nState;
        m_progress[bean->uTaskId] = bean->uProgress;
    }
    int State(unsigned task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_state.find(task);
        return it == m_state.end() ? -1 : it->second;
    }

private:
    std::mutex m_mutex;
    std::map<unsigned, int> m_state;
    std::map<unsigned, unsigned> m_progress;
};

QString DownloadFolder()
{
    CRecordParam p;
    CServiceManager::GetInstance()->GetSysConfig(3, &p);
    return QString::fromStdString(p.strDownloadPath);
}

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// The wrong logins of the second program: all at once on threads of their own.
int WrongLogins(const std::string& user, int count)
{
    SimControl::SetPasswordCheckCacheForTest(true);
    std::vector<int> answers(size_t(count), -1);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            while (!go)
                std::this_thread::yield();
            answers[size_t(i)] = Svc()->SessionLogin(kSiteAddress, kSitePort, user, "Wrong#1");
        });
    std::printf("ready\n");
    std::fflush(stdout);
    go = true;
    for (std::thread& t : threads)
        t.join();
    for (int a : answers)
        std::printf("%d\n", a);
    std::fflush(stdout);
    CServiceManager::DelInstance();
    return 0;
}

// One wrong login on a thread; "checked" once its password check has run, so that what
// the login does next is settling its count.
int WrongLogin(const std::string& user)
{
    SimControl::SetPasswordCheckCacheForTest(false);
    // However long the test holds the store, the count waits for it.
    SimControl::SetStoreBusyTimeoutForTest(10 * kServiceWaitMs);
    Svc();
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    SimControl::PasswordChecksAtOnce(true);
    int answer = -1;
    std::thread login([&] { answer = Svc()->SessionLogin(kSiteAddress, kSitePort, user, "Wrong#1"); });
    QElapsedTimer waited;
    waited.start();
    // A check has begun, and a fresh look finds none running.
    while (SimControl::PasswordChecksAtOnce() < 1 && waited.elapsed() < kServiceWaitMs)
        std::this_thread::yield();
    while (waited.elapsed() < kServiceWaitMs) {
        SimControl::PasswordChecksAtOnce(true);
        if (SimControl::PasswordChecksAtOnce() == 0)
            break;
        std::this_thread::yield();
    }
    std::printf("checked\n");
    std::fflush(stdout);
    login.join();
    std::printf("%d\n", answer);
    std::fflush(stdout);
    CServiceManager::DelInstance();
    return 0;
}

// Takes the write lock, says so, holds it for ms and lets go.
int HoldWrite(const QString& store, int ms)
{
    int rc = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("child"));
        db.setDatabaseName(store);
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("BEGIN IMMEDIATE"))
            && q.exec(QStringLiteral("UPDATE site SET value = value WHERE key = 'port'"))) {
            std::printf("held\n");
            std::fflush(stdout);
            if (ms < 0) {
                char line[16];
                if (!std::fgets(line, sizeof line, stdin))
                    return 1;
            } else {
                QThread::msleep(static_cast<unsigned long>(ms));
            }
            rc = q.exec(QStringLiteral("COMMIT")) ? 0 : 1;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("child"));
    return rc;
}

}  // namespace

class TstSimSessionEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void workEndsWithoutACall_data();
    void workEndsWithoutACall();
    void eachEndEndsItsOwnWork_data();
    void eachEndEndsItsOwnWork();
    void endedSessionFoundWithItsNotice();
    void endElsewhereLoggedOnceAsLogout_data();
    void endElsewhereLoggedOnceAsLogout();
    void wrongPasswordsAtOnceLock_data();
    void wrongPasswordsAtOnceLock();
    void wrongPasswordsOfTwoProgramsCountEach();
    void passwordChecksBounded();
    void writeWaitsForBusyStore_data();
    void writeWaitsForBusyStore();

private:
    TestSite* m_site = nullptr;
};

void TstSimSessionEnd::initTestCase()
{
    UseSmallMediaClips();
}

void TstSimSessionEnd::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_site->Logout();
    SimControl::SetPasswordCheckCacheForTest(true);
}

void TstSimSessionEnd::cleanup()
{
    SimControl::EndDownloads();
    SimControl::SetStoreBusyTimeoutForTest(1000);
    delete m_site;
    m_site = nullptr;
}

void TstSimSessionEnd::workEndsWithoutACall_data()
{
    QTest::addColumn<QString>("change");  // a statement of another program; empty: a logout here
    QTest::addColumn<int>("takenCode");   // what the first channel's pane hears
    QTest::addColumn<int>("keptCode");    // the second's; 0: it plays on, with its download and the broadcast
    QTest::addColumn<bool>("sessionEnds");
    QTest::newRow("logout") << QString() << kNotLoggedIn << kNotLoggedIn << true;
    QTest::newRow("account deleted elsewhere")
        << "DELETE FROM users WHERE name = 'manager1'" << kNotLoggedIn << kNotLoggedIn << true;
    QTest::newRow("password changed elsewhere")
        << "UPDATE users SET pwhash = (SELECT pwhash FROM users WHERE name = 'admin') WHERE name = 'manager1'"
        << kNotLoggedIn << kNotLoggedIn << true;
    // manager1 (an administrator: the lists exclude) loses live view and download of one channel.
    QTest::newRow("one channel's rights withdrawn elsewhere")
        << QStringLiteral("UPDATE users SET res_ids = '{\"0\":[\"%1\"],\"38\":[\"%1\"]}' WHERE name = 'manager1'")
               .arg(kTaken)
        << kNoRight << 0 << false;
    QTest::newRow("every right withdrawn elsewhere")
        << "UPDATE users SET rights = '' WHERE name = 'manager1'" << kNoRight << kNoRight << false;
}

// manager1 watches two channels, downloads both and broadcasts; what ends, ends at once
// with its event, without any further call of the session, and renders nothing after.
void TstSimSessionEnd::workEndsWithoutACall()
{
    QFETCH(QString, change);
    QFETCH(int, takenCode);
    QFETCH(int, keptCode);
    QFETCH(bool, sessionEnds);
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    QVERIFY(SimControl::SetRecordings(kTaken, 1, 0, 2000000000, {{1700000000, 1700003600, 0}}));
    QVERIFY(SimControl::SetRecordings(kKept, 1, 0, 2000000000, {{1700000000, 1700003600, 0}}));
    Events events;
    Voice voice;
    Downloads downloads;
    NativePane taken;
    NativePane kept;
    QCOMPARE(Svc()->AvPlayLive(kTaken, taken.Handle(), 1), 0);
    QCOMPARE(Svc()->AvPlayLive(kKept, kept.Handle(), 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(taken.Handle()) >= 3, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(kept.Handle()) >= 3, kServiceWaitMs);
    const auto takenFrames = SimControl::FrameCounter(taken.Handle());
    const auto keptFrames = SimControl::FrameCounter(kept.Handle());
    // Slow steps: both downloads still run when the change comes.
    SimControl::SetDownloadStep(500, 1);
    QCOMPARE(Svc()->AvRecordStartDownload(kTaken, 1, 18, 1700000000, 1700000004, 1), 0);
    QCOMPARE(Svc()->AvRecordStartDownload(kKept, 1, 18, 1700000000, 1700000004, 1), 0);
    std::list<long long> broadcast{kKept};
    QCOMPARE(Svc()->AvStartBroadcast(broadcast), 0);
    QTRY_COMPARE_WITH_TIMEOUT(voice.Broadcast(), 1LL, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(downloads.State(1) == 0 && downloads.State(2) == 0, kServiceWaitMs);
    SimControl::ClearCalls();

    if (change.isEmpty())
        QCOMPARE(Svc()->SessionLogout(), 0);
    else
        QVERIFY(ExecElsewhere(m_site->Path(), change));

    // No call of the session from here on: the events come by themselves.
    QTRY_COMPARE_WITH_TIMEOUT(events.LostCode(taken.Handle()), (long long)takenCode, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(downloads.State(1), 2, kServiceWaitMs);
    if (keptCode != 0) {
        QTRY_COMPARE_WITH_TIMEOUT(events.LostCode(kept.Handle()), (long long)keptCode, kServiceWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(downloads.State(2), 2, kServiceWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(voice.Broadcast(), 0LL, kServiceWaitMs);
    }
    if (!change.isEmpty()) {
        for (const SimControl::Call& call : SimControl::Calls())
            QVERIFY2(call.name == "AttachServiceEvent" || call.name == "DetachServiceEvent", call.name.c_str());
    }
    const long long takenAtEnd = takenFrames();
    const long long keptAtEnd = keptFrames();
    // A pane that still plays afterwards: the ended ones, meanwhile, show nothing new.
    NativePane witness;
    if (keptCode != 0)
        QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Svc()->AvPlayLive(kKept, witness.Handle(), 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(witness.Handle()) >= 10, kServiceWaitMs);
    QCOMPARE(takenFrames(), takenAtEnd);
    const int stopped = sessionEnds ? int(VIDEO_PLAY_NONE) : int(VIDEO_PLAY_LIVE_REQUESTED);
    CPlayStatusBean status;
    QCOMPARE(Svc()->AvPlayGetStatus(taken.Handle(), status), 0);
    QCOMPARE(status.nPlaying, 0);
    QCOMPARE(status.nPlayType, stopped);
    if (keptCode != 0) {
        QCOMPARE(keptFrames(), keptAtEnd);
        QCOMPARE(Svc()->AvPlayGetStatus(kept.Handle(), status), 0);
        QCOMPARE(status.nPlayType, stopped);
    } else {
        // What the rights still cover goes on.
        QVERIFY(keptFrames() > keptAtEnd);
        QCOMPARE(downloads.State(2), 0);
        QCOMPARE(voice.Broadcast(), 1LL);
    }
    // The ended downloads left no file; one the rights still cover finishes with its file.
    SimControl::SetDownloadStep(1, 100);
    QTRY_VERIFY_WITH_TIMEOUT(downloads.State(2) == (keptCode != 0 ? 2 : 1), kServiceWaitMs);
    SimControl::EndDownloads();
    QCOMPARE(downloads.State(1), 2);
    QCOMPARE(QDir(DownloadFolder()).entryList(QDir::Files).size(), keptCode != 0 ? 0 : 1);
    Svc()->AvStopPlay(witness.Handle());
    Svc()->AvStopPlay(kept.Handle());
    Svc()->AvStopPlay(taken.Handle());
}

void TstSimSessionEnd::eachEndEndsItsOwnWork_data()
{
    QTest::addColumn<QString>("end");  // what ends the session; empty: a right withdrawn
    QTest::addColumn<int>("right");    // the right withdrawn from the channel alone, -1 for none
    QTest::addColumn<bool>("talk");    // a talk runs; otherwise a broadcast (one voice at a time)
    QTest::newRow("logout") << "logout" << -1 << true;
    QTest::newRow("switch user") << "switch user" << -1 << false;
    QTest::newRow("login over the open session") << "login again" << -1 << true;
    QTest::newRow("login of another user over it") << "login other" << -1 << false;
    QTest::newRow("forced re-login: password changed elsewhere") << "password changed" << -1 << true;
    QTest::newRow("right 0 (live view)") << QString() << 0 << true;
    QTest::newRow("right 1 (playback)") << QString() << 1 << false;
    QTest::newRow("right 5 (talk)") << QString() << 5 << true;
    QTest::newRow("right 5, a broadcast runs") << QString() << 5 << false;
    QTest::newRow("right 6 (broadcast)") << QString() << 6 << false;
    QTest::newRow("right 6, a talk runs") << QString() << 6 << true;
    QTest::newRow("right 38 (download)") << QString() << 38 << true;
}

// manager1 runs everything on one channel: a live pane recording locally (14/67), a
// playback pane recording by hand (14/68), a talk or a broadcast, and a download. A
// session's end ends all of it; a right withdrawn from the channel ends only the work
// that needs that right, and the rest goes on.
void TstSimSessionEnd::eachEndEndsItsOwnWork()
{
    QFETCH(QString, end);
    QFETCH(int, right);
    QFETCH(bool, talk);
    const bool sessionEnds = right < 0;
    const bool liveEnds = sessionEnds || right == 0;
    const bool playbackEnds = sessionEnds || right == 1;
    const bool voiceEnds = sessionEnds || right == (talk ? 5 : 6);
    const bool downloadEnds = sessionEnds || right == 38;
    const long long endCode = sessionEnds ? kNotLoggedIn : kNoRight;

    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    QVERIFY(SimControl::SetRecordings(kTaken, 1, 0, 2000000000, {{1700000000, 1700003600, 0}}));
    Events events;
    Voice voice;
    Downloads downloads;
    NativePane live;
    NativePane playback;
    QCOMPARE(Svc()->AvPlayLive(kTaken, live.Handle(), 1), 0);
    CVideoRecordParam param;
    param.lChnId = kTaken;
    param.nDayBegin = 1700000000 - 3600;
    param.nDayEnd = param.nDayBegin + 86400;
    param.nPlayTime = 1700000010;
    CRecordBean record;
    record.lChnId = kTaken;
    record.nBegin = 1700000000;
    record.nEnd = 1700003600;
    param.lstRecord = {record};
    QCOMPARE(Svc()->AvRecordPlay(playback.Handle(), param), 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(live.Handle()) >= 3, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(playback.Handle()) >= 3, kServiceWaitMs);
    QCOMPARE(Svc()->AvStartRecord(live.Handle()), 0);
    QCOMPARE(Svc()->AvStartManualRec(playback.Handle()), 0);
    SimControl::SetDownloadStep(500, 1);
    QCOMPARE(Svc()->AvRecordStartDownload(kTaken, 1, 18, 1700000000, 1700000004, 1), 0);
    if (talk) {
        QCOMPARE(Svc()->AvStartIntercom(kTaken), 0);
        QTRY_COMPARE_WITH_TIMEOUT(voice.Talk(), (long long)kTaken, kServiceWaitMs);
    } else {
        std::list<long long> broadcast{kTaken};
        QCOMPARE(Svc()->AvStartBroadcast(broadcast), 0);
        QTRY_COMPARE_WITH_TIMEOUT(voice.Broadcast(), 1LL, kServiceWaitMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(downloads.State(1), 0, kServiceWaitMs);

    if (end == "logout") {
        QCOMPARE(Svc()->SessionLogout(), 0);
    } else if (end == "switch user") {
        QCOMPARE(Svc()->SessionLogout(), 0);
        QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    } else if (end == "login again") {
        QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    } else if (end == "login other") {
        QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    } else if (end == "password changed") {
        QVERIFY(ExecElsewhere(m_site->Path(), "UPDATE users SET pwhash = (SELECT pwhash FROM users"
                                              " WHERE name = 'admin') WHERE name = 'manager1'"));
    } else {
        // manager1 is an administrator: a list excludes the channel from that right alone.
        QVERIFY(ExecElsewhere(m_site->Path(), QStringLiteral("UPDATE users SET res_ids = '{\"%1\":[\"%2\"]}'"
                                                             " WHERE name = 'manager1'").arg(right).arg(kTaken)));
    }
    // A call of the session follows the change at once, or waits for the watch doing it.
    Svc()->SessionQueryUserPermission(0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));

    QCOMPARE(events.LostCode(live.Handle()), liveEnds ? endCode : -1LL);
    QCOMPARE(events.LostCode(playback.Handle()), playbackEnds ? endCode : -1LL);
    QCOMPARE(events.Count(67), liveEnds ? 1 : 0);
    QCOMPARE(events.Count(68), playbackEnds ? 1 : 0);
    QCOMPARE(downloads.State(1), downloadEnds ? 2 : 0);
    if (talk)
        QCOMPARE(voice.Talk(), voiceEnds ? 0LL : (long long)kTaken);
    else
        QCOMPARE(voice.Broadcast(), voiceEnds ? 0LL : 1LL);
    if (!sessionEnds || end.startsWith("login") || end == "switch user")
        QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    else
        QCOMPARE(Svc()->SessionGetLoginStatus(), 0);

    // What goes on still shows new pictures, records and downloads.
    const auto liveFrames = SimControl::FrameCounter(live.Handle());
    const auto playbackFrames = SimControl::FrameCounter(playback.Handle());
    const long long liveAtEnd = liveFrames();
    const long long playbackAtEnd = playbackFrames();
    if (!liveEnds)
        QTRY_VERIFY_WITH_TIMEOUT(liveFrames() > liveAtEnd + 2, kServiceWaitMs);
    if (!playbackEnds)
        QTRY_VERIFY_WITH_TIMEOUT(playbackFrames() > playbackAtEnd + 2, kServiceWaitMs);
    if (liveEnds && !playbackEnds)
        QCOMPARE(liveFrames(), liveAtEnd);
    if (playbackEnds && !liveEnds)
        QCOMPARE(playbackFrames(), playbackAtEnd);
    if (!liveEnds) {
        QCOMPARE(Svc()->AvStopRecord(live.Handle()), 0);  // fails when nothing records
        QTRY_COMPARE_WITH_TIMEOUT(events.Count(67), 1, kServiceWaitMs);
    }
    if (!playbackEnds) {
        QCOMPARE(Svc()->AvStopManualRec(playback.Handle()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(events.Count(68), 1, kServiceWaitMs);
    }
    SimControl::SetDownloadStep(1, 100);
    QTRY_COMPARE_WITH_TIMEOUT(downloads.State(1), downloadEnds ? 2 : 1, kServiceWaitMs);
    SimControl::EndDownloads();
    QCOMPARE(QDir(DownloadFolder()).entryList(QDir::Files).size(), downloadEnds ? 0 : 1);
    Svc()->AvStopIntercom();
    Svc()->AvStopBroadcast();
    Svc()->AvStopPlay(live.Handle());
    Svc()->AvStopPlay(playback.Handle());
}

// Forced logouts (8/51) as they arrive.
class ForcedLogouts : public IObserver<CEventBean>
{
public:
    ForcedLogouts() { CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Session::kGroup); }
    ~ForcedLogouts() override { CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Session::kGroup); }
    void Update(CEventBean& e) override
    {
        if (e.nType == SvcEvent::Session::kForcedLogout)
            ++m_count;
    }
    int Count() const { return m_count; }

private:
    std::atomic<int> m_count{0};
};

// The watch ends a session whose password changed elsewhere: whoever finds the session
// ended also finds its forced logout posted, though ending its work takes a while.
void TstSimSessionEnd::endedSessionFoundWithItsNotice()
{
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    ForcedLogouts forced;
    std::vector<std::unique_ptr<NativePane>> panes;
    for (int i = 0; i < 4; ++i) {
        panes.emplace_back(new NativePane);
        QCOMPARE(Svc()->AvPlayLive(MakeChnId(1, i + 1), panes.back()->Handle(), 1), 0);
    }
    for (const auto& pane : panes) {
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane->Handle()) >= 1, kServiceWaitMs);
        QCOMPARE(Svc()->AvStartRecord(pane->Handle()), 0);
    }
    QVERIFY(ExecElsewhere(m_site->Path(), "UPDATE users SET pwhash = (SELECT pwhash FROM users"
                                          " WHERE name = 'admin') WHERE name = 'manager1'"));
    // Asked as often as can be, so the moment between the two is not missed.
    QElapsedTimer waited;
    waited.start();
    while (Svc()->SessionGetLoginStatus() == 1 && waited.elapsed() < kServiceWaitMs)
        std::this_thread::yield();
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(forced.Count(), 1);
}

void TstSimSessionEnd::endElsewhereLoggedOnceAsLogout_data()
{
    QTest::addColumn<QByteArray>("change");  // made by the second program, logged in as admin
    QTest::newRow("password changed elsewhere") << QByteArray("password op-live");
    QTest::newRow("account deleted elsewhere") << QByteArray("delete op-live");
}

// A session another program ends is logged once as a logout of its user: when it ends,
// and not again by the client's logout on the notice.
void TstSimSessionEnd::endElsewhereLoggedOnceAsLogout()
{
    QFETCH(QByteArray, change);
    const QString store = SimControl::StorePath();
    const int before = SessionLogEntries(store).size();
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    QCOMPARE(other.Make(change), 0LL);
    QTRY_COMPARE_WITH_TIMEOUT(Svc()->SessionGetLoginStatus(), 0, kServiceWaitMs);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(Svc()->SessionLogout(), 0);
    const QStringList entries = SessionLogEntries(store).mid(before);
    QCOMPARE(entries.filter(QStringLiteral("op-live")), (QStringList{"0 op-live", "2 op-live"}));
}

void TstSimSessionEnd::wrongPasswordsAtOnceLock_data()
{
    QTest::addColumn<int>("here");   // wrong passwords on threads of this program
    QTest::addColumn<int>("there");  // and at the same time in a second program
    QTest::newRow("twenty threads") << 20 << 0;
    QTest::newRow("two programs") << 10 << 10;
}

// Wrong passwords typed at once, on threads and in two programs: each counts, the fifth
// locks the account, and every later one answers the lock.
void TstSimSessionEnd::wrongPasswordsAtOnceLock()
{
    QFETCH(int, here);
    QFETCH(int, there);
    QProcess child;
    if (there > 0) {
        StartChild(child, {QString::fromLatin1(kWrongLogins), QStringLiteral("op-play"), QString::number(there)},
                   m_site->Path());
        QVERIFY(child.waitForStarted(kServiceWaitMs));
        QVERIFY(child.waitForReadyRead(kServiceWaitMs));
    }
    std::vector<int> answers(size_t(here), -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < here; ++i)
        threads.emplace_back([&answers, i] { answers[size_t(i)] = Svc()->SessionLogin(kSiteAddress, kSitePort, "op-play", "Wrong#1"); });
    for (std::thread& t : threads)
        t.join();
    if (there > 0) {
        QVERIFY(child.waitForFinished(kServiceWaitMs));
        QCOMPARE(child.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), there + 1);
        for (int i = 1; i < lines.size(); ++i)
            answers.push_back(lines[i].toInt());
    }
    QCOMPARE(int(std::count(answers.begin(), answers.end(), int(SVC_ERR_AUTH_FAILED))), 4);
    QCOMPARE(int(std::count(answers.begin(), answers.end(), int(SVC_ERR_USER_LOCKED))), here + there - 4);
    QVERIFY(StoreValue("SELECT locked_until FROM users WHERE name = 'op-play'").toInt() > 0);
    QCOMPARE(m_site->Login("op-play", kDemoPassword), int(SVC_ERR_USER_LOCKED));
}

// Two programs' wrong passwords, checked while a third program holds the store, both
// waiting in the writers' queue: once it lets go, each is counted on the count the other
// left, in one transaction with its read.
void TstSimSessionEnd::wrongPasswordsOfTwoProgramsCountEach()
{
    QProcess first;
    QProcess second;
    for (QProcess* child : {&first, &second}) {
        StartChild(*child, {QString::fromLatin1(kWrongLogin), QStringLiteral("op-play")}, m_site->Path());
        QVERIFY(child->waitForStarted(kServiceWaitMs));
    }
    const auto readLine = [](QProcess& child) { return SecondProgram::ReadLine(child, 10 * kServiceWaitMs); };
    // Both programs have started before the store is held.
    for (QProcess* child : {&first, &second})
        QCOMPARE(readLine(*child), QStringLiteral("ready"));
    QProcess holder;
    StartChild(holder, {QString::fromLatin1(kHoldWrite), SimControl::StorePath(), QStringLiteral("-1")},
               m_site->Path());
    QVERIFY(holder.waitForStarted(kServiceWaitMs));
    QCOMPARE(readLine(holder), QStringLiteral("held"));
    for (QProcess* child : {&first, &second})
        child->write("go\n");
    for (QProcess* child : {&first, &second})
        QCOMPARE(readLine(*child), QStringLiteral("checked"));
    // Both are in the writers' queue: one with its turn, waiting for SQLite's lock, the
    // other waiting for its turn, each after any read it made before its write began.
    const QString store = SimControl::StorePath();
    QVERIFY2(QTest::qWaitFor([&] { return QueueLocks(store, false) == 2 && QueueLocks(store) == 1; }, kServiceWaitMs),
             qPrintable(QStringLiteral("%1 %2").arg(QueueLocks(store, false)).arg(QueueLocks(store))));
    holder.write("go\n");
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(kServiceWaitMs));
    QCOMPARE(holder.exitCode(), 0);
    for (QProcess* child : {&first, &second}) {
        QVERIFY(child->waitForFinished(10 * kServiceWaitMs));
        QCOMPARE(child->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child->readAll()).trimmed(), QString::number(SVC_ERR_AUTH_FAILED));
    }
    QCOMPARE(StoreValue("SELECT failures FROM users WHERE name = 'op-play'").toInt(), 2);
}

// Password checks at once are bounded: a burst of logins waits its turn instead of
// taking 64 MB a check.
void TstSimSessionEnd::passwordChecksBounded()
{
    SimControl::SetPasswordCheckCacheForTest(false);
    const int count = 16;
    std::atomic<int> warmed{0};
    std::atomic<bool> go{false};
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            const std::string user = i % 2 ? "op-live" : "nobody";
            // A first login opens the thread's store connection; the second ones come at once.
            Svc()->SessionLogin(kSiteAddress, kSitePort, user, "Wrong#1");
            ++warmed;
            while (!go)
                std::this_thread::yield();
            if (Svc()->SessionLogin(kSiteAddress, kSitePort, user, "Wrong#1") != 0)
                ++refused;
        });
    QTRY_COMPARE_WITH_TIMEOUT(warmed.load(), count, kServiceWaitMs);
    SimControl::PasswordChecksAtOnce(true);
    go = true;
    for (std::thread& t : threads)
        t.join();
    QCOMPARE(refused.load(), count);
    const int atOnce = SimControl::PasswordChecksAtOnce();
    QVERIFY2(atOnce >= 1 && atOnce <= 4, qPrintable(QString::number(atOnce)));
}

void TstSimSessionEnd::writeWaitsForBusyStore_data()
{
    QTest::addColumn<QString>("write");
    QTest::newRow("user's rights saved") << "user";
    QTest::newRow("e-map spot moved") << "emap";
}

// Another program holds the write lock for a moment: a write that reads first waits for
// it, as long as the store promises, instead of answering 1000 at once.
void TstSimSessionEnd::writeWaitsForBusyStore()
{
    QFETCH(QString, write);
    QCOMPARE(m_site->Login(), 0);
    // Longer than the other program holds the lock, however slow the machine.
    SimControl::SetStoreBusyTimeoutForTest(60000);
    CUserBean user;
    CEmapPointBean element;
    if (write == "user") {
        std::list<CUserBean> users;
        QCOMPARE(Svc()->UserQueryElement(users), 0);
        auto it = std::find_if(users.begin(), users.end(), [](const CUserBean& u) { return u.strName == "op-play"; });
        QVERIFY(it != users.end());
        user = *it;
        user.strPassword.clear();
        // Two-way audio withdrawn, wherever the record keeps it.
        user.lstMenuRight.remove(5);
        user.mapResRight.erase(5);
    } else {
        const long long spot = StoreValue("SELECT id FROM emap_elems WHERE kind = 0 ORDER BY id LIMIT 1").toLongLong();
        QVERIFY(spot > 0);
        QCOMPARE(Svc()->EmapGetElement(spot, element), 0);
        element.nX += 7;
    }
    QProcess child;
    StartChild(child, {QString::fromLatin1(kHoldWrite), SimControl::StorePath(), QStringLiteral("400")}, m_site->Path());
    QVERIFY(child.waitForStarted(kServiceWaitMs));
    QVERIFY(child.waitForReadyRead(kServiceWaitMs));
    QCOMPARE(QString::fromUtf8(child.readLine()).trimmed(), QStringLiteral("held"));
    const int rc = write == "user" ? Svc()->UserModifyElement(user) : Svc()->EmapModifyElement(element);
    QVERIFY(child.waitForFinished(kServiceWaitMs));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(rc, 0);
    if (write == "user") {
        CUserBean stored;
        QCOMPARE(Svc()->UserGetElement(user.lId, stored), 0);
        QVERIFY(std::find(stored.lstMenuRight.begin(), stored.lstMenuRight.end(), 5) == stored.lstMenuRight.end());
        QVERIFY(stored.mapResRight.count(5) == 0);
    } else {
        CEmapPointBean stored;
        QCOMPARE(Svc()->EmapGetElement(element.lId, stored), 0);
        QCOMPARE(stored.nX, element.nX);
    }
}

// The account a second program's change names; its id -1 when there is none.
static CUserBean AccountNamed(const std::string& name)
{
    CUserBean user;
    std::list<CUserBean> users;
    Svc()->UserQueryElement(users);
    for (const CUserBean& u : users)
        if (u.strName == name)
            user = u;
    return user;
}

// The second program's changes of an account: "password <name>", "delete <name>".
static OtherProgram::Commands ChangesElsewhere()
{
    return {
        {"password", 1, [](const OtherProgram::Words& words) {
             CUserBean user = AccountNamed(words.Text(0));
             if (user.lId < 0)
                 return OtherProgram::Answer(SVC_ERR_NOT_FOUND);
             CCommonUtil::Encrypt("Other#Pass1", user.strPassword);
             return OtherProgram::Answer(Svc()->UserModifyElement(user));
         }},
        {"delete", 1, [](const OtherProgram::Words& words) {
             const CUserBean user = AccountNamed(words.Text(0));
             if (user.lId < 0)
                 return OtherProgram::Answer(SVC_ERR_NOT_FOUND);
             std::list<long long> ids{user.lId};
             return OtherProgram::Answer(Svc()->UserDelElements(ids));
         }},
    };
}

// The second program's modes; otherwise the test runs.
static int RunSimSessionEnd(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], kWrongLogins) == 0) {
        QCoreApplication app(argc, argv);
        return WrongLogins(argv[2], std::atoi(argv[3]));
    }
    if (argc >= 3 && qstrcmp(argv[1], kWrongLogin) == 0) {
        QCoreApplication app(argc, argv);
        return WrongLogin(argv[2]);
    }
    if (argc >= 4 && qstrcmp(argv[1], kExecSql) == 0) {
        QCoreApplication app(argc, argv);
        return ExecStoreSql(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
    }
    if (argc >= 4 && qstrcmp(argv[1], kHoldWrite) == 0) {
        QCoreApplication app(argc, argv);
        return HoldWrite(QString::fromUtf8(argv[2]), std::atoi(argv[3]));
    }
    return OtherProgram::Main<TstSimSessionEnd>(argc, argv, OtherProgram::Table(ChangesElsewhere()));
}
HALVERN_TEST_RUN(RunSimSessionEnd)

#include "tst_sim_session_end.moc"
}  // namespace tst_sim_session_end
