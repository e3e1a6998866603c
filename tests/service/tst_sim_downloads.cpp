// Recording downloads of the simulated site: the task reports, the written files (read
// back with ffprobe), the refusals and the file names of unsafe channel names.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <mutex>
#include <stdlib.h>
#include <time.h>

#include "fault_injection.h"
#include "svc_events.h"
#include "svc_settings.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_downloads {

namespace {
// Every download in these tests is asked for on this channel, so the recordings laid down in
// init() are the ones they find.
const CHN_ID kNvr = MakeChnId(1, 1);
// The expected file names spell this day out as 20260320, so a change here must be made there too.
const QDate kToday(2026, 3, 20);

// Epoch seconds of a local wall-clock time on kToday: At(8, 0, 4) is At(8) + 4. It depends on the
// time zone set in initTestCase(), which Qt Test runs before the test data functions that call it.
int At(int hour, int minute = 0, int second = 0)
{
    // The value is about 1.77 billion for this day, so the cast to int stays below 2^31 - 1.
    return int(QDateTime(kToday, QTime(hour, minute, second)).toSecsSinceEpoch());
}

// One event as Update() saw it. The bean is held by value, so a test can read it long after the
// callback has returned.
struct Report {
    CDownloadTaskBean bean;
    long long w1 = 0;
    long long w3 = 0;
    Qt::HANDLE thread = nullptr;
};

// Copies every download report of group 15 as it arrives.
class TaskWatch : public IObserver<CEventBean>
{
public:
    // Attaching in the constructor means that a watch built before a start call also catches the
    // first report of the task. A watch built after it could miss that one.
    TaskWatch() { CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Tasks::kGroup); }
    // The service was given a raw pointer to this object, so it is taken back before the object
    // goes out of scope.
    ~TaskWatch() override { CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Tasks::kGroup); }

    void Update(CEventBean& e) override
    {
        // The check comes before w2 is touched: w2 is read as a pointer to a task bean for this
        // event type and w3 == 1, and other events of the group are dropped.
        if (e.nType != SvcEvent::Tasks::kTask || e.w3 != 1)
            return;
        Report r;
        r.bean = *reinterpret_cast<const CDownloadTaskBean*>(e.w2);
        r.w1 = e.w1;
        r.w3 = e.w3;
        // This is the thread that delivers the event, not the one that built the watch.
        // reportsInOrder() compares the two.
        r.thread = QThread::currentThreadId();
        // Reports are delivered on another thread while the test thread polls the list, so both
        // sides take the mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(r);
    }
    // Hands out a copy made under the lock, so callers can loop over it while further reports
    // arrive.
    std::vector<Report> Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    // The reports of one task once it has ended (state 1, 2 or 4).
    std::vector<Report> Ended(unsigned task)
    {
        // Judged by the last report of the task, whichever run it belongs to. For a task that
        // ended and was started again, this may return at once with the old run's reports, which
        // is why stopClearAndReDownload() adds a wait of its own.
        std::vector<Report> out;
        const bool ended = QTest::qWaitFor(
            [&] {
                // The predicate runs again on each poll, so the list is rebuilt from nothing;
                // otherwise reports would be doubled.
                out.clear();
                for (const Report& r : Reports())
                    if (r.bean.uTaskId == task)
                        out.push_back(r);
                // States 3 (waiting) and 0 (in progress) keep the wait going: 3, 0, 0 is not an
                // end, 3, 0, 0, 1 is.
                return !out.empty() && out.back().bean.nState != 0 && out.back().bean.nState != 3;
            },
            kServiceWaitMs);
        // A timeout gives an empty list, even if some reports had come, so a test checks for empty
        // before it reads the last one.
        return ended ? out : std::vector<Report>();
    }

private:
    std::mutex m_mutex;
    std::vector<Report> m_reports;
};

// The tests append the file name straight to this path, so they count on it ending with a
// separator.
QString DownloadFolder()
{
    CRecordParam p;
    CServiceManager::GetInstance()->GetSysConfig(3, &p);
    return QString::fromStdString(p.strDownloadPath);
}

// Seconds of a media file as ffprobe reads them; -1 when it cannot.
double ProbeSeconds(const QString& path)
{
    QProcess probe;
    // These options make ffprobe print the bare duration and nothing else: "csv=p=0" leaves out
    // the section name, so the output can be parsed as one number.
    probe.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    // waitForFinished() also returns false when the program could not be started, so a machine
    // without ffprobe gives -1 here as well.
    if (!probe.waitForFinished(kServiceWaitMs) || probe.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}
} // namespace

// Each test function, and each data row, gets a fresh site from init(). Task numbers therefore
// start at 1 in each of them, and the tests can ask for task 1 and 2 by number.
class TstSimDownloads : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reportsInOrder();
    void noRecordingEndsWithoutFile();
    void stopClearAndReDownload();
    void fileLength_data();
    void fileLength();
    void fullDiskFailsWithoutFile();
    void refusalsStartNothing_data();
    void refusalsStartNothing();
    void unsafeChannelNamesStayInFolder_data();
    void unsafeChannelNamesStayInFolder();
    void sessionEndStopsDownloads_data();
    void sessionEndStopsDownloads();
    void stopWhileWrittenKeepsItsReason();

private:
    // Owned by the fixture: made in init(), deleted in cleanup(), which Qt Test also runs after a
    // failed test.
    TestSite* m_site = nullptr;
};

void TstSimDownloads::initTestCase()
{
    // The zone must be fixed before the first At(), because both the requested times and the
    // expected 080000 in the file names are local time. tzset() makes the C library take up the
    // new value.
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    UseSmallMediaClips();
}

void TstSimDownloads::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // Noon puts the recorded hour from 08:00 to 09:00 in the past.
    SimControl::SetNow(At(12));
    QCOMPARE(m_site->Login(), 0);
    // A task moves on by 25 percent every 20 milliseconds, which gives the reports at 25, 50, 75
    // and 100. Tests that need slower or coarser steps set their own.
    SimControl::SetDownloadStep(20, 25);
    // One hour of recording from 08:00 on the centre.
    QVERIFY(SimControl::SetRecordings(kNvr, 1, At(0), At(23, 59, 59), {{At(8), At(9), 0}}));
}

void TstSimDownloads::cleanup()
{
    // Downloads are ended while the site still exists, so that none is running when it is deleted.
    SimControl::EndDownloads();
    delete m_site;
    m_site = nullptr;
}

// Two tasks run side by side and their reports may interleave; Ended() sorts them out by task
// number.
void TstSimDownloads::reportsInOrder()
{
    TaskWatch watch;
    // A result of 0 says that the task was accepted. How it ends is told by the reports alone.
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 18, At(8), At(8, 0, 4), 1), 0);
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 18, At(8, 10), At(8, 10, 4), 2), 0);
    const std::vector<Report> first = watch.Ended(1);
    // Waiting for one task after the other loses nothing, since the watch keeps collecting the
    // reports of both.
    const std::vector<Report> second = watch.Ended(2);
    QVERIFY(!first.empty());
    QVERIFY(!second.empty());

    // 3, then 0 at 25, 50, 75, then 1 at 100; from the notifier's thread.
    QList<int> states;
    QList<unsigned> progress;
    for (const Report& r : first) {
        states << r.bean.nState;
        progress << r.bean.uProgress;
        QVERIFY(r.thread != QThread::currentThreadId());
        QCOMPARE(r.w1, 1LL);
    }
    // Whole lists are compared, so a missing, repeated or extra report fails as surely as a wrong
    // one.
    QCOMPARE(states, (QList<int>{3, 0, 0, 0, 1}));
    QCOMPARE(progress, (QList<unsigned>{0, 25, 50, 75, 100}));
    const CDownloadTaskBean& done = first.back().bean;
    QCOMPARE(done.lChnId, kNvr);
    QCOMPARE(done.nBegin, At(8));
    QCOMPARE(done.nEnd, At(8, 0, 4));
    QCOMPARE(QString::fromStdString(done.strFolder), DownloadFolder());
    // The name is made of the channel's name and the begin of the requested span, 2026-03-20
    // 08:00:00.
    QCOMPARE(QString::fromStdString(done.strFile), QStringLiteral("NVR-A-CH01_20260320080000.ts"));
    QVERIFY(QFile::exists(DownloadFolder() + QString::fromStdString(done.strFile)));
    // The folder must not be readable for group or others: a mode of 0700 leaves no bit after the
    // mask, 0750 leaves ReadGroup and fails.
    QCOMPARE(QFileInfo(DownloadFolder()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // The last argument of the start call comes back as the speed: 2 for this task.
    QCOMPARE(second.back().bean.nSpeed, 2);
    QCOMPARE(second.back().bean.nState, 1);
}

void TstSimDownloads::noRecordingEndsWithoutFile()
{
    // Source 2 is the device. It gets an empty list for the day, while source 1, the centre, keeps
    // its hour from init().
    QVERIFY(SimControl::SetRecordings(kNvr, 2, At(0), At(23, 59, 59), {}));
    TaskWatch watch;
    // Nothing on the device source, nothing of the event type on the centre.
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 2, 18, At(8), At(8, 1), 0), 0);
    // The centre does have a recording at this time, but asking for type 1 instead of 18 must not
    // find it.
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 1, At(8), At(8, 1), 0), 0);
    for (unsigned task : {1u, 2u}) {
        const std::vector<Report> reports = watch.Ended(task);
        // Exactly two reports, 3 and then 4: a task without a recording goes from waiting to its
        // end with no progress in between.
        QCOMPARE(int(reports.size()), 2);
        QCOMPARE(reports.front().bean.nState, 3);
        QCOMPARE(reports.back().bean.nState, 4);
        QVERIFY(reports.back().bean.strFile.empty());
    }
    // The whole folder is checked, so an empty file left behind would be noticed too.
    QVERIFY(QDir(DownloadFolder()).entryList(QDir::Files).isEmpty());
}

void TstSimDownloads::stopClearAndReDownload()
{
    TaskWatch watch;
    CServiceManager* svc = CServiceManager::GetInstance();
    // Tasks that wait until they are stopped or cleared.
    SimControl::SetDownloadStep(24 * 3600 * 1000, 25);
    QCOMPARE(svc->AvRecordStartDownload(kNvr, 1, 18, At(8), At(8, 0, 4), 0), 0);
    QCOMPARE(svc->AvRecordStartDownload(kNvr, 1, 18, At(8, 10), At(8, 10, 4), 0), 0);
    // Stopping gives 0 for a task that is still active. The same call gives 2 once the task has
    // ended or has been cleared, as the checks below show.
    QCOMPARE(svc->BatchTaskStop(1), 0);
    const std::vector<Report> stopped = watch.Ended(1);
    // The first report is the waiting state, the second the stop.
    QCOMPARE(int(stopped.size()), 2);
    QCOMPARE(stopped.back().bean.nState, 2);
    QCOMPARE(svc->BatchTaskStop(1), 2);
    // A cleared task is forgotten: nothing to stop, and it may run again.
    QCOMPARE(svc->AvRecordDownloadTaskClear(2), 0);
    QCOMPARE(svc->BatchTaskStop(2), 2);

    // The short step has to be set before the new run begins, or that run would wait for a day as
    // well.
    SimControl::SetDownloadStep(20, 50);
    CDownloadTaskBean again = stopped.back().bean;
    // The bean is handed back with leftovers in its resume and progress fields, to show that a new
    // run starts from zero whatever it is given.
    again.lResume1 = 5;
    again.nResume2 = 6;
    again.nResume3 = 7;
    again.uProgress = 40;
    QCOMPARE(svc->AvRecordReDownload(again), 0);
    QCOMPARE(svc->AvRecordReDownload(again), 2); // still running
    // The run before ended stopped: wait for the new run's end.
    std::vector<Report> rerun;
    // Ended(1) alone would be satisfied by the old stop. Asking for more than two reports makes
    // sure that the new run has begun, and the state check that it is over.
    QVERIFY(QTest::qWaitFor(
        [&] {
            rerun = watch.Ended(1);
            return rerun.size() > 2 && rerun.back().bean.nState != 0 && rerun.back().bean.nState != 3;
        },
        kServiceWaitMs));
    // Two reports of the stopped run and three of the new one: waiting, 50 percent, finished.
    QCOMPARE(int(rerun.size()), 5);
    // Index 2 is the first report of the new run. It carries the same task number as before.
    const CDownloadTaskBean& waiting = rerun.at(2).bean;
    QCOMPARE(waiting.nState, 3);
    QCOMPARE(waiting.uProgress, 0u);
    // The sum was 5 + 6 + 7 = 18 in the bean handed in.
    QCOMPARE(waiting.lResume1 + waiting.nResume2 + waiting.nResume3, 0LL);
    QCOMPARE(rerun.back().bean.nState, 1);
    QVERIFY(QFile::exists(DownloadFolder() + QString::fromStdString(rerun.back().bean.strFile)));
    // Task 2 was cleared while it waited, so state 3 is all it may have reported: clearing sends
    // no stop report.
    for (const Report& r : watch.Reports())
        QVERIFY(r.bean.uTaskId == 1 || r.bean.nState == 3);
}

void TstSimDownloads::fileLength_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<double>("expected");
    QTest::newRow("short span") << 6 << 6.0;
    // A request for ten minutes is still expected to give a file of one minute.
    QTest::newRow("longer than a minute") << 600 << 60.0;
}

void TstSimDownloads::fileLength()
{
    QFETCH(int, span);
    QFETCH(double, expected);
    TaskWatch watch;
    // Even the span of 600 seconds ends at 08:10, well inside the recorded hour.
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 18, At(8), At(8) + span, 1), 0);
    const std::vector<Report> reports = watch.Ended(1);
    QVERIFY(!reports.empty());
    QCOMPARE(reports.back().bean.nState, 1);
    const double seconds = ProbeSeconds(DownloadFolder() + QString::fromStdString(reports.back().bean.strFile));
    // The tolerance is a tenth: 0.6 seconds for the short file, 6 for the long one. The -1 of a
    // failed probe lies outside both.
    QVERIFY2(qAbs(seconds - expected) <= expected * 0.1, qPrintable(QString::number(seconds)));
}

// A disk that fills while the file is written: the task fails with the code of a full
// disk (not the stop an operator makes), and no part of the file is left.
void TstSimDownloads::fullDiskFailsWithoutFile()
{
    TaskWatch watch;
    std::vector<Report> reports;
    {
        // Room for 16384 bytes. The wait for the end stands inside this block because the file is
        // written after the start call has returned; the limit is lifted when the block closes.
        FullDisk disk(16 * 1024);
        QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 18, At(8), At(8, 0, 20), 1), 0);
        reports = watch.Ended(1);
    }
    QVERIFY(!reports.empty());
    const CDownloadTaskBean& last = reports.back().bean;
    QCOMPARE(last.nState, int(DOWNLOAD_STATE_FAILED));
    QCOMPARE(last.nResult, 2078);
    QVERIFY(last.strFile.empty());
    // Hidden files are listed too, so a partial file under a dot name would also be found.
    QCOMPARE(QDir(DownloadFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // With room again the same download writes its file.
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 18, At(8), At(8, 0, 20), 1), 0);
    // The failed task has used up number 1, so the second try is task 2.
    reports = watch.Ended(2);
    QVERIFY(!reports.empty());
    QCOMPARE(reports.back().bean.nState, int(DOWNLOAD_STATE_FINISHED));
    // A file larger than the limit proves that the first download really had to run out of room.
    QVERIFY(QFileInfo(DownloadFolder() + QString::fromStdString(reports.back().bean.strFile)).size() > 16 * 1024);
}

void TstSimDownloads::refusalsStartNothing_data()
{
    QTest::addColumn<bool>("withoutRight");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("expected");
    QTest::newRow("begin equals end") << false << At(8) << At(8) << 2;
    QTest::newRow("begin after end") << false << At(9) << At(8) << 2;
    // The span is valid here, so that nothing but the missing capability can be the reason for the
    // refusal.
    QTest::newRow("no download capability") << true << At(8) << At(8, 1) << 2026;
}

void TstSimDownloads::refusalsStartNothing()
{
    QFETCH(bool, withoutRight);
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, expected);
    if (withoutRight) {
        // The demo site with the recorder's video channels lacking capability 0x4.
        QFile demo(QStringLiteral(":/svcsim/demo_site.json"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        QJsonObject site = QJsonDocument::fromJson(demo.readAll()).object();
        QJsonArray devices = site[QStringLiteral("devices")].toArray();
        QJsonObject device = devices[0].toObject();
        // kNvr belongs to device 1. If the first entry were another device, the edit below would
        // take the capability from the wrong channels.
        QCOMPARE(device[QStringLiteral("id")].toInt(), 1);
        QJsonArray groups = device[QStringLiteral("channels")].toArray();
        QJsonObject video = groups[0].toObject();
        // Clears one bit and keeps the rest: a value of 7 would become 3.
        video[QStringLiteral("cap")] = video[QStringLiteral("cap")].toInt() & ~0x4;
        // Qt's JSON arrays and objects are values, so each changed copy is put back into its
        // parent, from the inside out. Without one of these steps the written site would be
        // unchanged.
        groups[0] = video;
        device[QStringLiteral("channels")] = groups;
        devices[0] = device;
        site[QStringLiteral("devices")] = devices;
        QFile file(m_site->Path() + QStringLiteral("/site.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(site).toJson());
        // Closing writes out what is still buffered before LoadSite() reads the file.
        file.close();
        QVERIFY(SimControl::LoadSite(file.fileName()));
        // Login and recordings are set up again for the newly loaded site, so that a missing
        // session or an empty hour cannot be what refuses the download.
        QCOMPARE(m_site->Login(), 0);
        QVERIFY(SimControl::SetRecordings(kNvr, 1, At(0), At(23, 59, 59), {{At(8), At(9), 0}}));
    }
    TaskWatch watch;
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 18, begin, end, 1), expected);
    // A task that did start would have reported state 3 before the call returned.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QVERIFY(watch.Reports().empty());
    // The next task that starts is still the first.
    if (!withoutRight) {
        // Waiting on task 1 shows that a refused call takes no task number. The row without the
        // capability is left out, since its channel refuses every download.
        QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 18, At(8), At(8, 0, 2), 1), 0);
        QVERIFY(!watch.Ended(1).empty());
    }
}

void TstSimDownloads::unsafeChannelNamesStayInFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // Separators, leading dots and refused characters, the tab among them, are dropped and the
    // rest is closed up. A name of which nothing remains becomes "channel".
    QTest::newRow("separators") << QStringLiteral("a/b\\c") << QStringLiteral("abc_20260320080000.ts");
    QTest::newRow("parent folder") << QStringLiteral("../../out") << QStringLiteral("out_20260320080000.ts");
    QTest::newRow("only dots") << QStringLiteral("..") << QStringLiteral("channel_20260320080000.ts");
    QTest::newRow("refused characters") << QStringLiteral("x:*?\"<>|\ty") << QStringLiteral("xy_20260320080000.ts");
}

void TstSimDownloads::unsafeChannelNamesStayInFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    CDeviceBean camera;
    camera.strName = name.toStdString();
    // The unsafe name is given to the channel itself, as an operator could do, and from there
    // finds its way into the file name.
    QCOMPARE(CServiceManager::GetInstance()->GroupSetCamera(kNvr, camera), 0);
    TaskWatch watch;
    // Two identical downloads, so both want the same file name.
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 18, At(8), At(8, 0, 2), 1), 0);
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 18, At(8), At(8, 0, 2), 1), 0);
    QCOMPARE(watch.Ended(1).back().bean.nState, 1);
    QCOMPARE(watch.Ended(2).back().bean.nState, 1);
    // The second file of the same name and time takes "(1)".
    const QString taken = file.left(file.size() - 3) + QStringLiteral("(1).ts");
    QStringList written = QDir(DownloadFolder()).entryList(QDir::Files);
    written.sort();
    QStringList expected{file, taken};
    // Both lists are sorted the same way, so the comparison does not depend on the order in which
    // the folder is listed.
    expected.sort();
    QCOMPARE(written, expected);
    QCOMPARE(QString::fromStdString(watch.Ended(2).back().bean.strFile), taken);
    // Nothing beside the folder.
    QDir above(DownloadFolder());
    // With its dots and slashes kept, "../../out" would land outside the download folder, so the
    // places around it are searched as well.
    QVERIFY(above.cdUp());
    QVERIFY(!above.exists(QStringLiteral("out_20260320080000.ts")));
    QVERIFY(!QDir(m_site->Path()).exists(QStringLiteral("out_20260320080000.ts")));
}

void TstSimDownloads::sessionEndStopsDownloads_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("logout") << false;
    QTest::newRow("password changed by another program") << true;
}

// Downloads still running when the session ends stop there: a stopped report, no file,
// and nothing reported as finished afterwards.
void TstSimDownloads::sessionEndStopsDownloads()
{
    QFETCH(bool, forced);
    TaskWatch watch;
    CServiceManager* svc = CServiceManager::GetInstance();
    // Slow steps: both tasks are still running when the session ends.
    SimControl::SetDownloadStep(500, 10);
    QCOMPARE(svc->AvRecordStartDownload(kNvr, 1, 18, At(8), At(8, 0, 4), 1), 0);
    QCOMPARE(svc->AvRecordStartDownload(kNvr, 1, 18, At(8, 10), At(8, 10, 4), 1), 0);
    if (forced) {
        const QString name = QStringLiteral("another program");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(SimControl::StorePath());
            QVERIFY(db.open());
            // Copying another user's hash changes the stored password of the logged-in user behind
            // the service's back, without the test having to compute a hash.
            QVERIFY(QSqlQuery(db).exec("UPDATE users SET pwhash = (SELECT pwhash FROM users WHERE name = 'manager1')"
                                       " WHERE name = 'admin'"));
        }
        QSqlDatabase::removeDatabase(name);
        std::list<long long> devices;
        // The session is found to be over by the next call that needs it, which returns 2023.
        QCOMPARE(svc->DevGetDeviceList(0, devices), 2023);
    } else {
        QCOMPARE(svc->SessionLogout(), 0);
    }
    for (unsigned task : {1u, 2u}) {
        const std::vector<Report> reports = watch.Ended(task);
        QVERIFY(!reports.empty());
        QCOMPARE(reports.back().bean.nState, 2);
        // Less than 100 shows that the task was cut off on its way and not stopped after it was
        // done.
        QVERIFY(reports.back().bean.uProgress < 100);
    }
    // Nothing comes after the stop, and no file is left.
    SimControl::SetDownloadStep(1, 100);
    RunTimersDueWithin(50);
    SimControl::EndDownloads();
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    for (const Report& r : watch.Reports())
        QVERIFY2(r.bean.nState != 1, qPrintable(QString::number(r.bean.uTaskId)));
    QVERIFY(QDir(DownloadFolder()).entryList(QDir::Files).isEmpty());
}

// A session that ends while a task's file is being written: the task ends stopped with
// the session's end as its reason, and no file is left.
void TstSimDownloads::stopWhileWrittenKeepsItsReason()
{
    TaskWatch watch;
    // Writes are held before the task starts. Otherwise the small file could be complete before
    // the logout comes.
    SimControl::HoldDownloadWrites(true);
    // One step takes the task straight to the writing of its file.
    SimControl::SetDownloadStep(1, 100);
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kNvr, 1, 18, At(8), At(8, 0, 4), 1), 0);
    // Waits until the service names task 1 as the one being written, so that the logout is sure to
    // fall into the write.
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::DownloadBeingWritten(), 1u, kServiceWaitMs);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
    // Released after the logout, so the task goes on writing in a session that has already ended.
    SimControl::HoldDownloadWrites(false);
    const std::vector<Report> reports = watch.Ended(1);
    QVERIFY(!reports.empty());
    QCOMPARE(reports.back().bean.nState, 2);
    // The same code that a call gets after a forced end of the session, so the reason is not lost
    // to some failure of the write.
    QCOMPARE(reports.back().bean.nResult, 2023);
    QVERIFY(QDir(DownloadFolder()).entryList(QDir::Files).isEmpty());
}

HALVERN_TEST_MAIN(TstSimDownloads)
#include "tst_sim_downloads.moc"
} // namespace tst_sim_downloads
