// The simulated site's store under faults: locks, damage, a full disk, failed opens,
// instances replaced under running threads, and the modes of its files.
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <pthread.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "fault_injection.h"
#include "sim_store.h"
#include "svc_common_util.h"
#include "svc_startup.h"
#include "store_queue_fixture.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_store {

namespace {

// A thread that lives across instances of the library and runs jobs on request.
class LongLivedThread
{
public:
    LongLivedThread()
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~LongLivedThread()
    {
        m_thread.quit();
        m_thread.wait();
    }
    void Run(const std::function<void()>& job)
    {
        QMetaObject::invokeMethod(&m_context, job, Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_context;
};

std::string Language()
{
    std::string language = "untouched";
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_LANGUAGE, &language);
    return language;
}

// Shuts the library down and starts it again on the same folder.
int Restart()
{
    return RestartService();
}

bool LoggedAt(int level)
{
    return !SimControl::LogLines().filter(QRegularExpression(QStringLiteral("^L%1 ").arg(level))).isEmpty();
}

// Runs one statement on the store through a connection of its own, as another program.
bool RunElsewhere(const QString& store, const QString& sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("elsewhere"));
        db.setDatabaseName(store);
        ok = db.open() && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("elsewhere"));
    return ok;
}

// The tables of the site's store with every row (and rowid), then its files but the
// log and the clips, each with its mode and a hash of its bytes.
QStringList SiteContents(const QString& root)
{
    QStringList contents;
    const QString connection = QStringLiteral("site contents");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(root + "/store.sqlite");
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery tables(db);
        if (!db.open() || !tables.exec("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            contents << QStringLiteral("store unreadable");
        QStringList names;
        while (tables.next()) {
            names << tables.value(0).toString();
            contents << tables.value(1).toString();
        }
        for (const QString& table : names) {
            QSqlQuery rows(db);
            if (!rows.exec(QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(table)))
                contents << table + " unreadable";
            while (rows.next()) {
                QStringList cells{table};
                for (int i = 0; i < rows.record().count(); ++i) {
                    const QVariant cell = rows.value(i);
                    cells << (cell.type() == QVariant::ByteArray
                                     ? QCryptographicHash::hash(cell.toByteArray(), QCryptographicHash::Sha1).toHex()
                                     : cell.toString());
                }
                contents << cells.join('|');
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        if (name.startsWith("store.sqlite") || name.startsWith("log/") || name.startsWith("media/"))
            continue;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files << QStringLiteral("%1 %2 %3")
                     .arg(name)
                     .arg(int(file.permissions()), 0, 16)
                     .arg(QString(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()));
    }
    files.sort();
    return contents + files;
}

}  // namespace

class TstSimStore : public QObject
{
    Q_OBJECT
private slots:
    void brokenStoreKeepsSettings_data();
    void brokenStoreKeepsSettings();
    void firstStartOnFullDiskRecovers_data();
    void firstStartOnFullDiskRecovers();
    void failedOpenIsTriedAgain();
    void threadOfEarlierInstanceUsesCurrentStore();
    void settingsReadDoesNotWaitForWriter();
    void filesPrivateWhateverUmask();
    void freshSiteIsTheSiteAsSeeded();
    void siteSeededInUsedFolderIsNotKept();
    void resetAfterChangeSeedsAgain_data();
    void resetAfterChangeSeedsAgain();
    void lockedStartWaitsOncePerCall();
    void callsDuringShutdownFail();
    void readsSeeOtherThreadsWrites();
    void channelListsFollowEveryWriter();
    void damageInUseSaysWhy();
    void callWaitsDrawOnOneBudget_data();
    void callWaitsDrawOnOneBudget();
    void seedingWaitsLongerThanAStatement_data();
    void seedingWaitsLongerThanAStatement();
    void heldStoreWaitedForOncePerCall();
    void stuckTurnPassedByUntilItMoves();
    void turnRunOutLeavesTheLockItsWait();
    void turnWaitEndsThoughItsSignalCameEarly();
};

void TstSimStore::brokenStoreKeepsSettings_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("locked by another program") << "locked";
    QTest::newRow("damaged page") << "corrupt";
}

// A start on a store that cannot be read fails with 1000 and a log line, and deletes
// nothing: the settings saved before are all there once the store is readable again.
void TstSimStore::brokenStoreKeepsSettings()
{
    QFETCH(QString, fault);
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::string language = "Chs";
    QCOMPARE(svc->SetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    CCommParam comm;
    comm.nPort = 2;
    QCOMPARE(svc->SetSysConfig(SYS_CFG_COMM, &comm), 0);
    const QString store = SimControl::StorePath();

    CServiceManager::DelInstance();
    {
        std::unique_ptr<LockedStore> lock;
        std::unique_ptr<CorruptPage> damage;
        if (fault == "locked") {
            // Held for the whole start, as a slow backup program would.
            lock.reset(new LockedStore(store));
            QVERIFY(lock->IsLocked());
        } else {
            damage.reset(new CorruptPage(store, "site"));
            QVERIFY(damage->IsValid());
        }
        SimControl::ClearLog();
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 1000);
        QVERIFY2(LoggedAt(5), qPrintable(SimControl::LogLines().join('\n')));
        CServiceManager::DelInstance();
    }
    QCOMPARE(Restart(), 0);
    QCOMPARE(Language(), std::string("Chs"));
    CCommParam commBack;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_COMM, &commBack), 0);
    QCOMPARE(commBack.nPort, 2);
    QCOMPARE(site.Login(), 0);
}

void TstSimStore::firstStartOnFullDiskRecovers_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("no room at all") << 0;
    QTest::newRow("room for the file header") << 8192;
    QTest::newRow("room for the journal index") << 40000;
    QTest::newRow("room for the schema") << 90000;
}

// The first start on a full disk fails; the next start, with room again, sets the site up.
void TstSimStore::firstStartOnFullDiskRecovers()
{
    QFETCH(int, limit);
    TestSite site;
    QTemporaryDir data;
    CServiceManager::DelInstance();
    SimControl::SetDataRoot(data.path());
    {
        FullDisk full(limit);
        SimControl::ClearLog();
        const int rc = CServiceManager::GetInstance()->StartupService();
        if (rc == 0) {
            QVERIFY2(limit > 0, "started on a disk without any room");
            QSKIP("the limit leaves room for the whole site");
        }
        QCOMPARE(rc, 1000);
        QVERIFY(LoggedAt(5));
        CServiceManager::DelInstance();
    }
    QCOMPARE(Restart(), 0);
    QCOMPARE(Language(), std::string("Eng"));
    QCOMPARE(site.Login(), 0);
    std::list<CResourceBean> presets;
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(MakeChnId(3, 1), presets), 0);
    QCOMPARE(int(presets.size()), 2);
}

void TstSimStore::failedOpenIsTriedAgain()
{
    TestSite site;
    QTemporaryDir data;
    CServiceManager::DelInstance();
    SimControl::SetDataRoot(data.path());
    // Something in the way of the store file.
    QVERIFY(QDir().mkpath(data.path() + "/store.sqlite"));
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 1000);
    QVERIFY(QDir().rmdir(data.path() + "/store.sqlite"));
    QCOMPARE(svc->StartupService(), 0);
    QCOMPARE(site.Login(), 0);
}

// A thread that used the store of an earlier instance writes to the current one.
void TstSimStore::threadOfEarlierInstanceUsesCurrentStore()
{
    QTemporaryDir first, second;
    LongLivedThread worker;
    auto setLanguage = [&](const std::string& code) {
        int rc = -1;
        worker.Run([&] {
            std::string language = code;
            rc = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_LANGUAGE, &language);
        });
        return rc;
    };
    SimControl::SetCallLogging(true);
    CServiceManager::DelInstance();
    QVERIFY(SimControl::StartFresh(first.path()));
    QCOMPARE(setLanguage("Chs"), 0);

    CServiceManager::DelInstance();
    QVERIFY(SimControl::StartFresh(second.path()));
    QCOMPARE(setLanguage("Chs"), 0);
    QCOMPARE(Restart(), 0);
    QCOMPARE(SimControl::DataRoot(), second.path());
    QCOMPARE(Language(), std::string("Chs"));
}

// A GUI-thread read answers while a worker's write waits for a store another program
// is writing; the write is made once the store is free, and fails, saying so, when the
// store stays held past the wait.
void TstSimStore::settingsReadDoesNotWaitForWriter()
{
    TestSite site;
    CServiceManager* svc = CServiceManager::GetInstance();
    const auto restoreWait = qScopeGuard([] { SimControl::SetStoreBusyTimeoutForTest(1000); });
    // The worker's write waits as long as the other program holds the store.
    SimControl::SetStoreBusyTimeoutForTest(kServiceWaitMs);
    auto writer = std::make_unique<LockedStore>(SimControl::StorePath(), -1, LockedStore::Kind::Write);
    QVERIFY(writer->IsLocked());

    std::atomic<int> writeResult{-1};
    std::thread worker([&] {
        CLogParam log;
        log.nAlarmLogKeep = 7;
        writeResult = svc->SetSysConfig(SYS_CFG_LOG, &log);
    });
    const auto endWrite = qScopeGuard([&] {
        writer.reset();
        if (worker.joinable())
            worker.join();
    });
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("SetSysConfig").size()), 1, kServiceWaitMs);

    CLogParam read;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_LOG, &read), 0);
    std::string language;
    QCOMPARE(svc->GetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    // Both reads came back while the write still waits.
    QCOMPARE(int(writeResult), -1);
    QCOMPARE(read.nAlarmLogKeep, CLogParam().nAlarmLogKeep);

    writer.reset();
    worker.join();
    QCOMPARE(int(writeResult), 0);
    QCOMPARE(svc->GetSysConfig(SYS_CFG_LOG, &read), 0);
    QCOMPARE(read.nAlarmLogKeep, 7);

    // Held past a short wait: the write could not be made, and says so.
    SimControl::SetStoreBusyTimeoutForTest(50);
    LockedStore held(SimControl::StorePath(), -1, LockedStore::Kind::Write);
    QVERIFY(held.IsLocked());
    CLogParam refused;
    refused.nAlarmLogKeep = 9;
    QCOMPARE(svc->SetSysConfig(SYS_CFG_LOG, &refused), 1000);
    QCOMPARE(svc->GetSysConfig(SYS_CFG_LOG, &read), 0);
    QCOMPARE(read.nAlarmLogKeep, 7);
}

// The data folder and everything the library writes into it are the user's alone.
void TstSimStore::filesPrivateWhateverUmask()
{
    TestSite site;
    QTemporaryDir base;
    const QString data = base.path() + "/nested/data";
    CServiceManager::DelInstance();
    const mode_t oldMask = ::umask(0);
    SimControl::SetDataRoot(data);
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);
    QCOMPARE(site.Login(), 0);
    CStartupParam startup;
    startup.nSavePassword = 1;
    startup.strPassword = kAdminPassword;
    QCOMPARE(svc->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    svc->SysLog(1, nullptr, 2, __FILE__, __LINE__, QStringLiteral("a line"));
    CCommonUtil::GetDefaultDataPath();
    ::umask(oldMask);

    QStringList open;
    QDirIterator it(base.path() + "/nested", QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList paths{base.path() + "/nested"};
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
        if (info.st_mode & 077)
            open << QStringLiteral("%1 %2").arg(info.st_mode & 0777, 0, 8).arg(path);
    }
    QVERIFY2(open.isEmpty(), qPrintable(open.join('\n')));
    QVERIFY(paths.size() >= 6);  // folders, store, key, log
}

// A fresh site in an empty folder is the demo site as this process seeded it last, rows
// (their times too) and files alike, however the site seeded then changed since; and it
// is a working site.
void TstSimStore::freshSiteIsTheSiteAsSeeded()
{
    TestSite site;
    SimControl::ForgetSeededSite();
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(SimControl::StartFresh(first.path()));
    const qint64 seededAt = QDateTime::currentSecsSinceEpoch();
    const QStringList seeded = SiteContents(first.path());
    QVERIFY(seeded.size() > 1000);

    CServiceManager* svc = CServiceManager::GetInstance();
    QVERIFY(SimControl::OpenSession(kSiteAddress, kSitePort, "admin"));
    CAlarmBean alarm;
    alarm.nType = 501;
    alarm.lSrcId = 1;
    SimControl::RaiseAlarm(alarm);
    std::string language = "Chs";
    QCOMPARE(svc->SetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    QVERIFY(QFile::remove(first.path() + "/sound/alarm.wav"));
    QVERIFY(SiteContents(first.path()) != seeded);
    // A site seeded from now on would differ in its times.
    QVERIFY(QTest::qWaitFor([&] { return QDateTime::currentSecsSinceEpoch() > seededAt; }, kServiceWaitMs));

    QVERIFY(SimControl::StartFresh(second.path()));
    QCOMPARE(SiteContents(second.path()), seeded);
    QCOMPARE(svc->SessionGetLoginStatus(), 1);
    language.clear();
    QCOMPARE(svc->GetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    QCOMPARE(QString::fromStdString(language), QStringLiteral("Eng"));
    QCOMPARE(site.Login(), 0);
}

// A site seeded again in a folder that held one keeps what that one had beyond the demo
// site; the next fresh site must not get it.
void TstSimStore::siteSeededInUsedFolderIsNotKept()
{
    TestSite site;
    QTemporaryDir used;
    QTemporaryDir fresh;
    QVERIFY(SimControl::StartFresh(used.path()));
    QVERIFY(RunElsewhere(used.path() + "/store.sqlite", "CREATE TABLE left_over (id INTEGER)"));
    SimControl::ForgetSeededSite();
    QVERIFY(SimControl::StartFresh(used.path()));
    QVERIFY(SiteContents(used.path()).join('\n').contains("left_over"));
    QVERIFY(SimControl::StartFresh(fresh.path()));
    QVERIFY(!SiteContents(fresh.path()).join('\n').contains("left_over"));
}

// A reset right after a fresh site leaves it as it is; after any change to the store or
// the seeded files it brings the demo site back.
void TstSimStore::resetAfterChangeSeedsAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a setting written") << "setting";
    QTest::newRow("a row changed by another program") << "other program";
    QTest::newRow("the alarm sound removed") << "file";
}

void TstSimStore::resetAfterChangeSeedsAgain()
{
    QFETCH(QString, change);
    TestSite site;
    QVERIFY(site.IsValid());
    CServiceManager* svc = CServiceManager::GetInstance();
    const QString sound = site.Path() + "/sound/alarm.wav";
    auto name = [] {
        QString first;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
            db.setDatabaseName(SimControl::StorePath());
            QSqlQuery q(db);
            if (db.open() && q.exec("SELECT name FROM devices ORDER BY id LIMIT 1") && q.next())
                first = q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        return first;
    };
    const QString deviceName = name();
    QVERIFY(!deviceName.isEmpty());
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Language(), std::string("Eng"));

    if (change == "setting") {
        std::string language = "Chs";
        QCOMPARE(svc->SetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    } else if (change == "other program") {
        QVERIFY(RunElsewhere(SimControl::StorePath(), "UPDATE devices SET name = 'Renamed elsewhere'"));
    } else {
        QVERIFY(QFile::remove(sound));
    }
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Language(), std::string("Eng"));
    QCOMPARE(name(), deviceName);
    QVERIFY(QFile::exists(sound));
}

// A start on a store another program holds locked waits for it once in creating the
// instance and once in starting the service, each wait bounded, then reports 1000.
void TstSimStore::lockedStartWaitsOncePerCall()
{
    TestSite site;
    const QString store = SimControl::StorePath();
    CServiceManager::DelInstance();
    LockedStore lock(store);
    QVERIFY(lock.IsLocked());
    SimControl::ClearLog();
    QElapsedTimer timer;
    timer.start();
    CServiceManager* svc = CServiceManager::GetInstance();
    const int created = SimControl::LogLines().filter(QStringLiteral("locked")).size();
    QCOMPARE(svc->StartupService(), 1000);
    const QStringList lines = SimControl::LogLines();
    qInfo("locked start failed after %lld ms", timer.elapsed());
    QVERIFY2(created <= 1, qPrintable(lines.join('\n')));
    QVERIFY2(lines.filter(QStringLiteral("locked")).size() <= 2, qPrintable(lines.join('\n')));
    QVERIFY(LoggedAt(5));
    CServiceManager::DelInstance();
}

// Threads calling the library through the instance while it is deleted get failure
// codes, during and after the deletion; none crashes.
void TstSimStore::callsDuringShutdownFail()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    CServiceManager* svc = CServiceManager::GetInstance();
    std::atomic<bool> stop{false};
    std::atomic<bool> down{false};
    std::atomic<int> calls{0};
    std::atomic<int> after{0};
    std::atomic<int> succeededAfter{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int n = t; !stop; ++n) {
                const bool wasDown = down;
                int rc = 0;
                switch (n % 4) {
                case 0: {
                    std::string language;
                    rc = svc->GetSysConfig(SYS_CFG_LANGUAGE, &language);
                    break;
                }
                case 1: {
                    CLogParam log;
                    rc = svc->SetSysConfig(SYS_CFG_LOG, &log);
                    break;
                }
                case 2: {
                    CChannelBean channel;
                    rc = svc->GetChnInfo(MakeChnId(3, 1), channel);
                    break;
                }
                default: {
                    CUserBean user;
                    rc = svc->SessionQueryUserInfo(user);
                    break;
                }
                }
                ++calls;
                if (wasDown) {
                    ++after;
                    if (rc == 0)
                        ++succeededAfter;
                }
            }
        });
    }
    QTRY_VERIFY_WITH_TIMEOUT(calls > 100, kServiceWaitMs);
    CServiceManager::DelInstance();
    down = true;
    QTRY_VERIFY_WITH_TIMEOUT(after > 100, kServiceWaitMs);
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(int(succeededAfter), 0);
}

// Reads kept prepared on one thread's connection see what another thread wrote since.
void TstSimStore::readsSeeOtherThreadsWrites()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    CServiceManager* svc = CServiceManager::GetInstance();
    LongLivedThread worker;
    const long long camera = MakeChnId(3, 1);
    for (int round = 1; round <= 2; ++round) {
        const QString name = QStringLiteral("Renamed %1").arg(round);
        CChannelBean channel;
        QCOMPARE(svc->GetChnInfo(camera, channel), 0);
        const int status = channel.nStatus == 0 ? 1 : 0;
        bool written = false;
        worker.Run(
            [&] { written = SimControl::RenameDevice(3, name) && SimControl::SetChannelStatus(camera, status); });
        QVERIFY(written);
        CDeviceBean device;
        QCOMPARE(svc->DevGetElement(3, device), 0);
        QCOMPARE(QString::fromStdString(device.strName), name);
        QCOMPARE(svc->GetChnInfo(3, channel), 0);
        QCOMPARE(QString::fromStdString(channel.strName), name);
        QCOMPARE(svc->GetChnInfo(camera, channel), 0);
        QCOMPARE(channel.nStatus, status);
    }
}

// A device's channel list after writes by this thread, another thread and another
// program's connection to the file, each seen by the next list.
void TstSimStore::channelListsFollowEveryWriter()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    CServiceManager* svc = CServiceManager::GetInstance();
    const long long camera = MakeChnId(3, 1);
    auto listed = [&](CChannelBean& found) {
        std::list<CChannelBean> channels;
        if (svc->DevGetChannelList(3, CHN_TYPE_VIDEO, 0, channels) != 0)
            return false;
        for (const CChannelBean& channel : channels)
            if (channel.lId == camera) {
                found = channel;
                return true;
            }
        return false;
    };
    CChannelBean first;
    QVERIFY(listed(first));
    const int status = first.nStatus == 0 ? 1 : 0;
    CChannelBean now;

    QVERIFY(SimControl::SetChannelStatus(camera, status));
    QVERIFY(listed(now));
    QCOMPARE(now.nStatus, status);

    LongLivedThread worker;
    bool written = false;
    worker.Run([&] { written = SimControl::SetChannelStatus(camera, first.nStatus); });
    QVERIFY(written);
    QVERIFY(listed(now));
    QCOMPARE(now.nStatus, first.nStatus);

    const QString other = QStringLiteral("another program");
    auto otherProgram = [&](const QString& sql) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(SimControl::StorePath());
        const bool ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
        return ok;
    };
    auto forget = qScopeGuard([&] { QSqlDatabase::removeDatabase(other); });
    QVERIFY(otherProgram(QStringLiteral("UPDATE channels SET name = 'Renamed elsewhere' WHERE id = %1").arg(camera)));
    QVERIFY(listed(now));
    QCOMPARE(QString::fromStdString(now.strName), QStringLiteral("Renamed elsewhere"));
    QVERIFY(otherProgram(QStringLiteral("DELETE FROM channels WHERE id = %1").arg(camera)));
    QVERIFY(!listed(now));
}


// A store found damaged while in use says so, as a damaged store at a start does: a line
// of the log with the store's name and SQLite's reason, which is then the store's error.
void TstSimStore::damageInUseSaysWhy()
{
    TestSite site;
    const QString store = SimControl::StorePath();
    SimControl::ClearLog();
    CorruptPage damage(store, "site");
    QVERIFY(damage.IsValid());
    int rc = 0;
    // A new thread's connection reads the damaged page afresh.
    std::thread([&rc] {
        rc = CServiceManager::GetInstance()->SessionLogin(kSiteAddress, kSitePort, "admin", kAdminPassword);
    })
        .join();
    QVERIFY(rc != 0);
    const QString reason = QStringLiteral("database disk image is malformed");
    QVERIFY2(TestSite::Logged(5, QStringLiteral("Store [%1] is damaged: %2").arg(store, reason)),
             qPrintable(SimControl::LogLines().join('\n')));
    std::string file;
    std::string why;
    QCOMPARE(CStartupFailure::Get(file, why), 0);
    QCOMPARE(QString::fromStdString(why), reason);
}

HALVERN_TEST_GUILESS_MAIN(TstSimStore)
void TstSimStore::callWaitsDrawOnOneBudget_data()
{
    // What a call of bound 1000 ms waited, in turn: "t<ms>" for a turn, "l<ms>" for
    // SQLite's lock, capitals for a wait that ran out; the bounds of its next wait for a
    // turn and for the lock after each, "<turn>/<lock>".
    QTest::addColumn<QString>("waits");
    QTest::addColumn<QString>("bounds");
    QTest::newRow("nothing waited yet") << "" << "";
    QTest::newRow("the time of a turn is taken from the lock's wait") << "t600" << "400/400";
    QTest::newRow("waits for turns and the lock add up to the bound") << "t400 l300 t300" << "600/600 300/300 0/0";
    QTest::newRow("a turn that never came leaves the lock its whole bound") << "T1000" << "0/1000";
    QTest::newRow("no turn waited for after one ran out") << "T1000 l200 t0" << "0/1000 0/800 0/800";
    QTest::newRow("nothing waited for after the lock's wait ran out") << "l300 L700" << "700/700 0/0";
    QTest::newRow("a wait past the bound leaves none") << "t1500" << "0/0";
}

// A call waits at most its bound for turns and SQLite's lock together; a turn that did
// not come within it costs the lock's wait nothing, and no wait that ran out is repeated.
void TstSimStore::callWaitsDrawOnOneBudget()
{
    QFETCH(QString, waits);
    QFETCH(QString, bounds);
    SimWaitBudget budget(1000);
    QCOMPARE(budget.TurnWaitMs(), qint64(1000));
    QCOMPARE(budget.LockWaitMs(), qint64(1000));
    QStringList found;
    for (const QString& wait : waits.split(' ', Qt::SkipEmptyParts)) {
        const qint64 ms = wait.mid(1).toLongLong();
        const bool ranOut = wait.at(0).isUpper();
        if (wait.at(0).toLower() == QLatin1Char('t'))
            budget.TurnWaited(ms, ranOut);
        else
            budget.LockWaited(ms, ranOut);
        found << QStringLiteral("%1/%2").arg(budget.TurnWaitMs()).arg(budget.LockWaitMs());
    }
    QCOMPARE(found.join(' '), bounds);
}

void TstSimStore::seedingWaitsLongerThanAStatement_data()
{
    QTest::addColumn<bool>("queue");  // what is held: the writers' queue, else SQLite's lock
    QTest::newRow("SQLite's lock held by another connection") << false;
    QTest::newRow("the writers' turn held by another program") << true;
}

// Seeding waits for a store another connection holds, or for a turn another program
// holds, for longer than one statement would (each statement's bound here 1 ms): it
// seeds once the holder lets go.
void TstSimStore::seedingWaitsLongerThanAStatement()
{
    QFETCH(bool, queue);
    TestSite site;
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString store = empty.path() + QStringLiteral("/store.sqlite");
    SimControl::SetStoreBusyTimeoutForTest(1);
    auto restore = qScopeGuard([] { SimControl::SetStoreBusyTimeoutForTest(1000); });
    // Taken by the seeding thread itself once it found the store empty, just before its
    // transaction.
    std::unique_ptr<LockedStore> holder;
    std::atomic<bool> held{false};
    std::unique_ptr<TurnHolder> turn;
    SimControl::AtStoreMomentForTest(QStringLiteral("seed"), [&] {
        if (queue)
            turn.reset(new TurnHolder(store, true));
        else
            holder.reset(new LockedStore(store, -1, LockedStore::Kind::Write));
        held = true;
    });
    const qint64 steps = SimControl::StoreWaitSteps();
    const qint64 turnsRunOut = SimStore::TurnWaitsRunOut();
    std::atomic<bool> done{false};
    std::thread seeding([&] {
        SimControl::SetDataRoot(empty.path());
        done = true;
    });
    auto join = qScopeGuard([&] {
        holder.reset();
        turn.reset();
        if (seeding.joinable())
            seeding.join();
    });
    if (queue) {
        // The seeding waits in the queue, seen there at ten looks in a row, or ended.
        int looks = 0;
        QVERIFY(QTest::qWaitFor([&] {
            looks = held && QueueLocks(store) == 1 ? looks + 1 : 0;
            return done || looks >= 10;
        }, kServiceWaitMs));
        QVERIFY(!done);
        QVERIFY(turn->IsHeld());
    } else {
        // The seeding has waited 50 steps (0.2 ms or more each) while the holder holds, or ended.
        QVERIFY(QTest::qWaitFor([&] { return done || (held && SimControl::StoreWaitSteps() - steps >= 50); },
                                kServiceWaitMs));
        QVERIFY(held);
        QVERIFY(holder->IsLocked());
    }
    holder.reset();
    turn.reset();
    QVERIFY(QTest::qWaitFor([&] { return done.load(); }, kServiceWaitMs));
    seeding.join();
    QVariant count;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seeded"));
        db.setDatabaseName(store);
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("SELECT COUNT(*) FROM users")) && q.next())
            count = q.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seeded"));
    QVERIFY2(count.toInt() > 0, qPrintable(SimControl::LogLines().join('\n')));
    QCOMPARE(SimStore::TurnWaitsRunOut(), turnsRunOut);
}

// A write and a login on a store another connection holds fail after one wait for
// the holder, not one for each of their statements; once it lets go, they answer 0.
void TstSimStore::heldStoreWaitedForOncePerCall()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    SimControl::SetPasswordCheckCacheForTest(true);
    auto restore = qScopeGuard([] { SimControl::SetPasswordCheckCacheForTest(false); });
    CServiceManager* svc = CServiceManager::GetInstance();
    CGroupBean group;
    group.strName = "held";
    {
        LockedStore holder(SimControl::StorePath(), -1, LockedStore::Kind::Write);
        QVERIFY(holder.IsLocked());
        qint64 runOut = SimControl::StoreWaitsRunOut();
        QCOMPARE(svc->GroupAddElement(group), int(SVC_ERR_FAILED));
        QCOMPARE(SimControl::StoreWaitsRunOut() - runOut, 1);
        runOut = SimControl::StoreWaitsRunOut();
        QCOMPARE(site.Login(), 1000);
        QCOMPARE(SimControl::StoreWaitsRunOut() - runOut, 1);
    }
    QCOMPARE(site.Login(), 0);
    QCOMPARE(svc->GroupAddElement(group), 0);
}

// Another program holds its turn without moving: this one's write waits for it once,
// then later writes pass it by without waiting; once that turn was let go and another
// program's turn holds the queue, a write waits its turn again.
void TstSimStore::stuckTurnPassedByUntilItMoves()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    SimControl::SetStoreBusyTimeoutForTest(50);
    auto restore = qScopeGuard([] { SimControl::SetStoreBusyTimeoutForTest(1000); });
    CServiceManager* svc = CServiceManager::GetInstance();
    const auto add = [svc](const char* name) {
        CGroupBean group;
        group.strName = name;
        return svc->GroupAddElement(group);
    };
    const QString store = SimControl::StorePath();
    std::unique_ptr<TurnHolder> holder(new TurnHolder(store, true));
    QVERIFY(holder->IsHeld());
    qint64 runOut = SimStore::TurnWaitsRunOut();
    QCOMPARE(add("stuck-1"), 0);
    QCOMPARE(SimStore::TurnWaitsRunOut() - runOut, 1);
    QCOMPARE(add("stuck-2"), 0);
    QCOMPARE(SimStore::TurnWaitsRunOut() - runOut, 1);
    holder.reset();
    holder.reset(new TurnHolder(store, true));
    QVERIFY(holder->IsHeld());
    QCOMPARE(add("stuck-3"), 0);
    QCOMPARE(SimStore::TurnWaitsRunOut() - runOut, 2);
}

// Behind another program's turn that does not move and beside a connection holding
// SQLite's lock, a write's wait for the turn runs out and leaves the lock its whole wait:
// it waits for that lock (one lock wait run out), not failing at once; once the lock is
// let go the next write passes the turn by and answers 0.
void TstSimStore::turnRunOutLeavesTheLockItsWait()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    SimControl::SetStoreBusyTimeoutForTest(50);
    auto restore = qScopeGuard([] { SimControl::SetStoreBusyTimeoutForTest(1000); });
    CServiceManager* svc = CServiceManager::GetInstance();
    const auto add = [svc](const char* name) {
        CGroupBean group;
        group.strName = name;
        return svc->GroupAddElement(group);
    };
    const QString store = SimControl::StorePath();
    TurnHolder turn(store);
    QVERIFY(turn.IsHeld());
    const qint64 turnsRunOut = SimStore::TurnWaitsRunOut();
    const qint64 locksRunOut = SimStore::WaitsRunOut();
    {
        LockedStore lock(store, -1, LockedStore::Kind::Write);
        QVERIFY(lock.IsLocked());
        QCOMPARE(add("behind-both"), int(SVC_ERR_FAILED));
        QCOMPARE(SimStore::TurnWaitsRunOut() - turnsRunOut, 1);
        QCOMPARE(SimStore::WaitsRunOut() - locksRunOut, 1);
    }
    QCOMPARE(add("behind-the-turn"), 0);
    QCOMPARE(SimStore::TurnWaitsRunOut() - turnsRunOut, 1);
}

// The timer's first signal comes before the wait for a turn blocks (taken at the moment
// between): the wait still ends at its bound, the write answers and its turn ran out.
void TstSimStore::turnWaitEndsThoughItsSignalCameEarly()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    SimControl::SetStoreBusyTimeoutForTest(50);
    auto restore = qScopeGuard([] { SimControl::SetStoreBusyTimeoutForTest(1000); });
    std::unique_ptr<TurnHolder> turn(new TurnHolder(SimControl::StorePath()));
    QVERIFY(turn->IsHeld());
    std::atomic<int> caught{0};
    QVERIFY(SimControl::AtStoreMomentForTest(QStringLiteral("armed"), [&caught] {
        sigset_t signal;
        sigset_t before;
        sigemptyset(&signal);
        sigaddset(&signal, SIGRTMAX - 3);
        ::pthread_sigmask(SIG_BLOCK, &signal, &before);
        int number = 0;
        if (::sigwait(&signal, &number) == 0)
            caught = number;
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }));
    const qint64 turnsRunOut = SimStore::TurnWaitsRunOut();
    std::atomic<int> answer{-1};
    std::thread writer([&answer] {
        CGroupBean group;
        group.strName = "signal-early";
        answer = CServiceManager::GetInstance()->GroupAddElement(group);
    });
    auto join = qScopeGuard([&] {
        turn.reset();
        writer.join();
    });
    QVERIFY(QTest::qWaitFor([&] { return answer.load() != -1; }, kServiceWaitMs));
    QCOMPARE(caught.load(), SIGRTMAX - 3);
    QCOMPARE(answer.load(), 0);
    QCOMPARE(SimStore::TurnWaitsRunOut() - turnsRunOut, 1);
}

#include "tst_sim_store.moc"
} // namespace tst_sim_store
