/*
 * Creates faults for tests: locked or damaged SQLite stores, a file size limit and files with a
 * foreign owner. Each class sets its fault up in the constructor and undoes it in the destructor,
 * while PutSettingRow leaves its change in place. Database work uses short-lived connections named
 * from one shared counter. Constructors return no error, so check IsLocked or IsValid where a
 * class has one.
 */
#include "fault_injection.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::atomic<int> g_serial{0};
}

LockedStore::LockedStore(const QString& file, int releaseAfterMs, Kind kind)
{
    // Started in the body, not the initializer list: m_thread is declared before the mutex and
    // flags the lambda uses. The connection is opened, used and removed on this one thread, as Qt
    // requires.
    m_thread = std::thread([this, file, releaseAfterMs, kind] {
        const QString name = QStringLiteral("locked_store_%1").arg(++g_serial);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            bool locked = db.open();
            QSqlQuery q(db);
            // In WAL mode BEGIN EXCLUSIVE alone still admits readers; exclusive locking mode, set
            // before the first read, shuts them out too.
            if (kind == Kind::Exclusive)
                locked = locked && q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"))
                    && q.exec(QStringLiteral("BEGIN EXCLUSIVE"))
                    && q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            else
                locked = locked && q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            q.finish();
            {
                // The constructor is woken even when locking failed, so it can't hang. A timed
                // release doesn't clear m_locked: IsLocked tells that the lock was taken, not that
                // it is still held.
                std::unique_lock<std::mutex> lock(m_mutex);
                m_locked = locked;
                m_ready = true;
                m_cv.notify_all();
                auto released = [this] { return m_release; };
                if (releaseAfterMs >= 0)
                    m_cv.wait_for(lock, std::chrono::milliseconds(releaseAfterMs), released);
                else
                    m_cv.wait(lock, released);
            }
            q.exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait(lock, [this] { return m_ready; });
}

LockedStore::~LockedStore()
{
    {
        // Set under the mutex, so the thread can't miss it between testing the condition and going
        // to sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_release = true;
    }
    m_cv.notify_all();
    m_thread.join();
}

FullDisk::FullDisk(long long bytes)
{
    // Ignored before the limit drops, or a write in between could end the process; the destructor
    // undoes both in reverse. Only the soft limit changes, so it can be raised again.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limit = m_old;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

bool PutSettingRow(const QString& file, int number, const QByteArray& value)
{
    const QString name = QStringLiteral("setting_row_%1").arg(++g_serial);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            // Bytes as they are, not necessarily text.
            q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (scope, number, value) VALUES ('', ?, CAST(? AS TEXT))"));
            q.addBindValue(number);
            // Bound as a blob, so the bytes are not converted; the CAST only makes their stored
            // type text.
            q.addBindValue(value);
            ok = q.exec();
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

CorruptPage::CorruptPage(const QString& file, const QString& table) : m_file(file)
{
    const QString name = QStringLiteral("corrupt_page_%1").arg(++g_serial);
    long long pageSize = 0;
    QList<long long> roots;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            // Everything into the main file, so the damage is not hidden by the journal.
            q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            if (q.exec(QStringLiteral("PRAGMA page_size")) && q.next())
                pageSize = q.value(0).toLongLong();
            // Page 1 holds the file header and schema and stays intact; views and triggers have
            // root page 0.
            q.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE tbl_name = ? AND rootpage > 1"));
            q.addBindValue(table);
            if (q.exec())
                while (q.next())
                    roots << q.value(0).toLongLong();
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    QFile f(file);
    if (pageSize <= 0 || roots.isEmpty() || !f.open(QIODevice::ReadWrite))
        return;
    for (long long root : roots) {
        // Pages count from 1: root 3 with 4096-byte pages starts at 8192.
        const long long offset = (root - 1) * pageSize;
        f.seek(offset);
        const QByteArray saved = f.read(pageSize);
        f.seek(offset);
        if (saved.size() == pageSize && f.write(QByteArray(int(pageSize), '\xA5')) == pageSize)
            m_saved[offset] = saved;
    }
    f.flush();
}

CorruptPage::~CorruptPage()
{
    QFile f(m_file);
    // ReadWrite, because WriteOnly alone would truncate the file.
    if (!f.open(QIODevice::ReadWrite))
        return;
    for (const auto& page : m_saved)
        if (f.seek(page.first))
            f.write(page.second);
}

ForeignFile::ForeignFile(const QString& path, uid_t owner, mode_t mode) : m_path(path)
{
    struct stat info;
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &info) != 0)
        return;
    m_owner = info.st_uid;
    m_mode = info.st_mode & 07777;
    // Owner first, as changing it can clear setuid and setgid bits. chmod follows links, so it is
    // skipped for a link, or the target would change.
    m_ok = ::lchown(native.constData(), owner, static_cast<gid_t>(-1)) == 0
        && (S_ISLNK(info.st_mode) || ::chmod(native.constData(), mode) == 0);
}

ForeignFile::~ForeignFile()
{
    const QByteArray native = QFile::encodeName(m_path);
    ::lchown(native.constData(), m_owner, static_cast<gid_t>(-1));
    struct stat info;
    if (::lstat(native.constData(), &info) == 0 && !S_ISLNK(info.st_mode))
        ::chmod(native.constData(), m_mode);
}
