#include "sim_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThreadStorage>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

#include "sim_files.h"
#include "sim_log.h"
#include "sim_schema.h"

namespace {

// A statement prepared once on a connection and run again with new values.
struct Statement {
    QSqlQuery query;
    int binds = 0;
    bool busy = false; // its rows are being read: a nested use of the same text prepares anew
};

// Statements kept per connection; texts beyond these are prepared at each use.
const int kMaxStatements = 256;
// Statement texts whose written table is kept.
const int kMaxWriteTargets = 512;

struct Connection {
    QString name;
    int generation = -1;  // -1: the open failed; the next use tries again
    QHash<QString, Statement*> statements;
    // The wait for SQLite's lock of the statement running: its bound (-1: the open
    // call's budget, else the busy wait), when it began and whether it ran out.
    qint64 lockBoundMs = -1;
    QElapsedTimer busySince;
    bool lockRanOut = false;
    ~Connection()
    {
        qDeleteAll(statements);
        statements.clear();
        if (!name.isEmpty()) {
            {
                QSqlDatabase db = QSqlDatabase::database(name, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
    }
};

QThreadStorage<Connection*>& Connections()
{
    static QThreadStorage<Connection*> storage;
    return storage;
}

std::atomic<int> g_connectionSerial{0};
// Generations count across every store of the process, so a thread that used the
// store of an earlier instance never takes its connection for the current one.
std::atomic<int> g_generation{0};
// Bounds each wait on a locked store: a start on a store another program holds reaches
// its error in a few seconds instead of hanging the client.
std::atomic<int> g_busyTimeoutMs{1000};
// The outermost SimStoreCall open on this thread.
thread_local SimStoreCall* t_call = nullptr;
std::atomic<qint64> g_waitSteps{0};
std::atomic<qint64> g_waitsRunOut{0};
std::atomic<qint64> g_mostWaitGranted{0};

// A short step of a wait: the lock is taken soon after it is let go.
void WaitStep(int round) { ::usleep(round < 50 ? 200 : 1000); }

QMutex g_momentMutex;
std::atomic<int> g_moment{-1};
std::function<void()> g_momentAction;  // guarded by g_momentMutex

// The moments tests name.
const struct {
    SimStoreMoment moment;
    const char* name;
} kMoments[] = {
    {SimStoreMoment::TurnCame, "counters"},
    {SimStoreMoment::TurnAsked, "drawn"},
    {SimStoreMoment::BeforeLock, "lock"},
    {SimStoreMoment::BeforeSchemaStep, "schema"},
    {SimStoreMoment::BeforeSeeding, "seed"},
    {SimStoreMoment::TurnArmed, "armed"},
    {SimStoreMoment::BeforeKeyWrite, "key"},
};

// SQLite's wait for a lock another connection holds, in short steps for as long as the
// statement's bound.
int BusyWait(void* connection, int count)
{
    Connection* conn = static_cast<Connection*>(connection);
    if (count == 0) {
        conn->busySince.start();
        conn->lockRanOut = false;
    }
    SimWaitBudget* call = conn->lockBoundMs < 0 ? SimStoreCall::Current() : nullptr;
    const qint64 bound = conn->lockBoundMs >= 0 ? conn->lockBoundMs : call ? call->LockWaitMs() : g_busyTimeoutMs.load();
    if (conn->busySince.elapsed() >= bound) {
        // None at all once the call's budget is spent: no wait ran out then.
        if (bound > 0)
            ++g_waitsRunOut;
        conn->lockRanOut = true;
        if (call)
            call->LockWaited(conn->busySince.elapsed(), true);
        return 0;
    }
    ++g_waitSteps;
    WaitStep(count);
    return 1;
}

// Why an existing file may not be opened as the store's, or empty: only a regular file
// of one name owned by the user is (a second name, a link, would let another folder's
// program write it beside its own journal).
QString FileRefusal(const QString& file)
{
    struct stat info;
    if (::lstat(QFile::encodeName(file).constData(), &info) != 0)
        return errno == ENOENT ? QString() : QString::fromLocal8Bit(strerror(errno));
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("a symbolic link");
    return SimFiles::Refusal(info);
}

// Damage found while the store was in use, reported as the open's error.
QMutex g_damageMutex;
QString g_damage;      // guarded by g_damageMutex
QString g_damagePath;  // guarded by g_damageMutex

// SQLite's primary result code of a failure, or 0.
int ResultCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : 0;
}

// A store found damaged in use says so once, with its name and SQLite's reason, and the
// reason is the store's error from then on (as a failed open's).
void NoteDamage(const QSqlError& error)
{
    const int code = ResultCode(error);
    if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && code != SQLITE_IOERR)
        return;
    QMutexLocker lock(&g_damageMutex);
    if (!g_damage.isEmpty())
        return;
    const QString text = error.databaseText().trimmed();
    g_damage = text.isEmpty() ? error.text().trimmed() : text;
    SimLog::Internal(5, QStringLiteral("Store [%1] is damaged: %2").arg(g_damagePath, g_damage));
}

// SQLite's own words for a failure, such as "file is not a database".
QString SqlReason(const QSqlError& error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

bool Run(QSqlDatabase& db, const QString& sql, QString* error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    *error = q.lastError().text();
    NoteDamage(q.lastError());
    return false;
}

}  // namespace

const int SimStore::kSchemaVersion = SimSchema::kStepCount;

SimStore::~SimStore()
{
    if (m_folder >= 0)
        ::close(m_folder);
    // The calling thread's connection goes with the store; other threads drop theirs on next use.
    if (Connections().hasLocalData() && Connections().localData()
        && Connections().localData()->generation == m_generation.load())
        Connections().setLocalData(nullptr);
}

void SimStore::SetPath(const QString& file)
{
    QMutexLocker lock(&m_mutex);
    m_path = file;
    m_generation = ++g_generation;
    m_queue.Close();
    if (m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
    m_reach.clear();
    m_fileName = QFile::encodeName(QFileInfo(file).fileName());
    m_known = false;
    m_lost.clear();
    {
        QMutexLocker damage(&g_damageMutex);
        g_damage.clear();
        g_damagePath = file;
    }
    ++m_otherWrites;
    // This thread's connection goes now; other threads reopen theirs on next use.
    if (Connections().hasLocalData())
        Connections().setLocalData(nullptr);
}

QString SimStore::Path() const { return m_path; }

QString SimStore::OpenError()
{
    QMutexLocker lock(&m_mutex);
    if (!m_openError.isEmpty())
        return m_openError;
    QMutexLocker damage(&g_damageMutex);
    return g_damage;
}

QString SimStore::QueuePath(const QString& store) { return SimWriteQueue::PathFor(store); }

bool SimStore::ReachFolder()
{
    if (!m_lost.isEmpty()) {
        m_openError = m_lost;
        return false;
    }
    if (m_folder >= 0)
        return true;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (SimFiles::MakePrivateDir(folder))
        m_folder = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        m_openError = QStringLiteral("the file cannot be made");
        SimLog::Internal(3, QStringLiteral("Open store [%1] failed: the file cannot be made").arg(m_path));
        return false;
    }
    // Through /proc the folder is reached wherever it has moved; without it, by its name.
    const QString through = QStringLiteral("/proc/self/fd/%1").arg(m_folder);
    struct stat held;
    struct stat reached;
    const bool proc = ::fstat(m_folder, &held) == 0 && ::stat(QFile::encodeName(through).constData(), &reached) == 0
        && held.st_dev == reached.st_dev && held.st_ino == reached.st_ino;
    m_reach = (proc ? through : folder) + QLatin1Char('/') + QFile::decodeName(m_fileName);
    return true;
}

bool SimStore::StillOwn()
{
    if (!m_lost.isEmpty())
        return false;
    if (!m_known)
        return true;
    struct stat info;
    QString why;
    if (::fstat(m_folder, &info) != 0 || info.st_nlink == 0)
        why = QStringLiteral("its folder was removed");
    else if (::fstatat(m_folder, m_fileName.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        why = errno == ENOENT ? QStringLiteral("the file was removed") : QString::fromLocal8Bit(strerror(errno));
    else if (info.st_dev != m_device || info.st_ino != m_inode)
        why = QStringLiteral("another file was put in its place");
    if (why.isEmpty())
        return true;
    m_lost = QStringLiteral("the store this program opened is gone (%1)").arg(why);
    m_openError = m_lost;
    SimLog::Internal(5, QStringLiteral("Store [%1] is not the one this program opened: %2; nothing more is read or written")
                            .arg(m_path, why));
    return false;
}

QString SimStore::LaterVersion(int version)
{
    if (version <= kSchemaVersion)
        return QString();
    const QString why = QStringLiteral("made by a later version (%1; this build knows up to %2)").arg(version).arg(kSchemaVersion);
    SimLog::Internal(5, QStringLiteral("Open store [%1] refused: %2").arg(m_path, why));
    return why;
}

bool SimStore::TakenFurther()
{
    int version = 0;
    if (!ExecPrepared(QStringLiteral("PRAGMA user_version"), {},
                      [&version](QSqlQuery& q) { version = q.next() ? q.value(0).toInt() : 0; }))
        return false;  // the write fails on its own
    const QString later = LaterVersion(version);
    if (later.isEmpty())
        return false;
    m_openError = later;
    return true;
}

bool SimStore::FilesAreOwn()
{
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString why = FileRefusal(m_reach + suffix);
        if (!why.isEmpty()) {
            const QString file = m_path + suffix;
            m_openError = QStringLiteral("%1 is %2").arg(QFileInfo(file).fileName(), why);
            SimLog::Internal(3, QStringLiteral("Open store [%1] refused: [%2] is %3").arg(m_path, file, why));
            return false;
        }
    }
    QString why;
    if (!m_queue.IsOpen() && !m_queue.Open(m_reach, &why)) {
        const QString file = SimWriteQueue::PathFor(m_path);
        m_openError = QStringLiteral("%1 is %2").arg(QFileInfo(file).fileName(), why);
        SimLog::Internal(3, QStringLiteral("Open store [%1] refused: [%2] is %3").arg(m_path, file, why));
        return false;
    }
    return true;
}

bool SimStore::RunInTurn(int waitMs, const std::function<bool()>& statement)
{
    const QSqlDatabase db = Db();
    Connection* conn = Connections().hasLocalData() ? Connections().localData() : nullptr;
    if (!db.isOpen() || !conn)
        return statement();
    // A caller's own bound (seeding's) is its own; else the call's budget, or one of
    // the busy wait for a write outside any call.
    SimWaitBudget own(waitMs > 0 ? waitMs : g_busyTimeoutMs.load());
    SimWaitBudget* budget = waitMs <= 0 && SimStoreCall::Current() ? SimStoreCall::Current() : &own;
    SimWriteTurn turn(m_queue, budget->TurnWaitMs());
    budget->TurnWaited(turn.WaitedMs(), turn.RanOut());
    AtMoment(SimStoreMoment::BeforeLock);
    conn->lockBoundMs = budget->LockWaitMs();
    const qint64 granted = (turn.RanOut() ? 0 : turn.WaitedMs()) + conn->lockBoundMs;
    for (qint64 most = g_mostWaitGranted.load(); granted > most && !g_mostWaitGranted.compare_exchange_weak(most, granted);) {
    }
    conn->busySince.invalidate();
    conn->lockRanOut = false;
    const bool ok = statement();
    budget->LockWaited(conn->busySince.isValid() ? conn->busySince.elapsed() : 0, conn->lockRanOut);
    conn->lockBoundMs = -1;
    // The next writer goes once SQLite answered this one.
    turn.Release();
    return ok;
}

void SimStore::AtMomentForTest(SimStoreMoment moment, const std::function<void()>& action)
{
    QMutexLocker lock(&g_momentMutex);
    g_momentAction = action;
    g_moment = action ? int(moment) : -1;
}

void SimStore::AtMoment(SimStoreMoment moment)
{
    if (g_moment.load() != int(moment))
        return;
    std::function<void()> action;
    {
        QMutexLocker lock(&g_momentMutex);
        if (g_moment.load() != int(moment))
            return;
        g_moment = -1;
        action.swap(g_momentAction);
    }
    action();
}

qint64 SimStore::WaitSteps() { return g_waitSteps.load(); }

qint64 SimStore::WaitsRunOut() { return g_waitsRunOut.load(); }

qint64 SimStore::TurnWaitsRunOut() { return SimWriteQueue::WaitsRunOut(); }

qint64 SimStore::MostWaitGranted() { return g_mostWaitGranted.load(); }

bool SimStore::MomentNamed(const QString& name, SimStoreMoment* moment)
{
    for (const auto& entry : kMoments) {
        if (name == QLatin1String(entry.name)) {
            *moment = entry.moment;
            return true;
        }
    }
    return false;
}

SimStoreCall::SimStoreCall() : m_budget(g_busyTimeoutMs.load()), m_outermost(t_call == nullptr)
{
    if (m_outermost)
        t_call = this;
}

SimStoreCall::~SimStoreCall()
{
    if (m_outermost)
        t_call = nullptr;
}

SimWaitBudget* SimStoreCall::Current() { return t_call ? &t_call->m_budget : nullptr; }

void SimStore::Close()
{
    QMutexLocker lock(&m_mutex);
    m_closed = true;
    if (Connections().hasLocalData() && Connections().localData()
        && Connections().localData()->generation == m_generation.load())
        Connections().setLocalData(nullptr);
}

void SimStore::SetBusyTimeout(int ms)
{
    g_busyTimeoutMs = ms;
}

QSqlDatabase SimStore::Db()
{
    if (m_closed)
        return QSqlDatabase();
    Connection* conn = Connections().hasLocalData() ? Connections().localData() : nullptr;
    if (conn && conn->generation == m_generation.load())
        return QSqlDatabase::database(conn->name, false);

    Connections().setLocalData(nullptr);
    conn = new Connection;
    conn->name = QStringLiteral("svcsim_%1").arg(++g_connectionSerial);
    Connections().setLocalData(conn);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn->name);
    db.setDatabaseName(m_path);
    if (!ReachFolder() || !FilesAreOwn())
        return db;
    // The first open makes the file, only its user may read it (the journal files take its
    // mode); later ones open the file this one opened, in its folder wherever it went, and
    // never make one.
    if (!m_known && !SimFiles::EnsurePrivateFile(m_reach)) {
        m_openError = QStringLiteral("the file cannot be made");
        SimLog::Internal(3, QStringLiteral("Open store [%1] failed: the file cannot be made").arg(m_path));
        return db;
    }
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(m_reach, "/"))
                       + (m_known ? QStringLiteral("?mode=rw") : QString()));
    if (!db.open()) {
        if (StillOwn()) {
            m_openError = SqlReason(db.lastError());
            SimLog::Internal(3, QStringLiteral("Open store [%1] failed: %2").arg(m_path, db.lastError().text()));
        }
        return db;
    }
    if (!m_known) {
        struct stat info;
        if (::stat(QFile::encodeName(m_reach).constData(), &info) == 0) {
            m_known = true;
            m_device = info.st_dev;
            m_inode = info.st_ino;
        }
    }
    if (!StillOwn()) {
        db.close();
        return db;
    }
    QString error;
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0 && *static_cast<sqlite3* const*>(handle.constData()))
        sqlite3_busy_handler(*static_cast<sqlite3* const*>(handle.constData()), &BusyWait, conn);
    else
        Run(db, QStringLiteral("PRAGMA busy_timeout=%1").arg(g_busyTimeoutMs.load()), &error);
    Run(db, QStringLiteral("PRAGMA foreign_keys=ON"), &error);
    Run(db, QStringLiteral("PRAGMA synchronous=FULL"), &error);
    int version = 0;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            m_openError = SqlReason(q.lastError());
            SimLog::Internal(3, QStringLiteral("Store [%1] cannot be read: %2").arg(m_path, q.lastError().text()));
            q.finish();
            db.close();
            return db;
        }
        version = q.value(0).toInt();
    }
    // A later build's file is left as it is: its rows may hold what this build cannot keep.
    const QString later = LaterVersion(version);
    if (!later.isEmpty()) {
        m_openError = later;
        db.close();
        return db;
    }
    // In WAL mode a commit is in the log before the call answers, so it survives the
    // process ending at any moment; the log is synced at checkpoints, not at every commit.
    // Another journal mode keeps the full sync.
    {
        QSqlQuery q(db);
        const auto wal = [&q](const QString& sql) {
            const bool is = q.exec(sql) && q.next()
                && q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
            q.finish();
            return is;
        };
        // A program starting beside this one may be changing the mode at the same moment.
        if (wal(QStringLiteral("PRAGMA journal_mode=WAL")) || wal(QStringLiteral("PRAGMA journal_mode"))) {
            Run(db, QStringLiteral("PRAGMA synchronous=NORMAL"), &error);
        } else {
            SimLog::Internal(3, QStringLiteral("Store [%1] keeps its journal mode: %2")
                                    .arg(m_path, q.lastError().text()));
        }
    }
    QString why;
    if (!Migrate(db, version, &why)) {
        m_openError = why;
        db.close();
        return db;
    }
    m_openError.clear();
    conn->generation = m_generation.load();
    return db;
}

bool SimStore::Migrate(QSqlDatabase& db, int version, QString* why)
{
    *why = QStringLiteral("the file's tables cannot be brought up to date");
    for (int step = version; step < kSchemaVersion; ++step) {
        // A step is whole or not at all: a failure (a full disk, a lock) leaves the
        // file as it was, and the step runs again on the next open.
        QString error;
        AtMoment(SimStoreMoment::BeforeSchemaStep);
        bool ok = Run(db, QStringLiteral("BEGIN IMMEDIATE"), &error);
        // Another program starting beside this one may have taken the file further.
        int now = step;
        if (ok) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("PRAGMA user_version")) && q.next();
            now = ok ? q.value(0).toInt() : step;
            if (!ok)
                error = q.lastError().text();
        }
        if (ok && now > step) {
            Run(db, QStringLiteral("COMMIT"), &error);
            const QString later = LaterVersion(now);
            if (!later.isEmpty()) {
                *why = later;
                return false;
            }
            step = now - 1;
            continue;
        }
        if (ok) {
            const QStringList statements = QString::fromUtf8(SimSchema::Step(step)).split(';', Qt::SkipEmptyParts);
            for (const QString& statement : statements) {
                if (statement.trimmed().isEmpty())
                    continue;
                if (!Run(db, statement, &error)) {
                    ok = false;
                    break;
                }
            }
            ok = ok && Run(db, QStringLiteral("PRAGMA user_version=%1").arg(step + 1), &error);
            ok = ok && Run(db, QStringLiteral("COMMIT"), &error);
            if (!ok) {
                QString ignored;
                Run(db, QStringLiteral("ROLLBACK"), &ignored);
            }
        }
        if (!ok) {
            SimLog::Internal(3, QStringLiteral("Migration %1 of store [%2] failed: %3").arg(step + 1).arg(m_path, error));
            return false;
        }
    }
    return true;
}

bool SimStore::Exec(const QString& sql, const QVariantList& binds, QSqlQuery* result)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || (m_transactions > 0 && m_transactionFailed))
        return false;
    if (!StillOwn()) {
        if (m_transactions > 0)
            m_transactionFailed = true;
        return false;
    }
    NoteWrite(sql);
    // A write of its own takes its turn at the write lock as a transaction does.
    const bool write = m_transactions == 0 && !sql.startsWith(QLatin1String("SELECT "), Qt::CaseInsensitive)
        && !sql.startsWith(QLatin1String("PRAGMA "), Qt::CaseInsensitive);
    if (write && TakenFurther())
        return false;
    const auto run = [&] { return result ? ExecNow(sql, binds, result) : ExecPrepared(sql, binds, nullptr); };
    const bool ok = write ? RunInTurn(0, run) : run();
    if (!ok && m_transactions > 0)
        m_transactionFailed = true;
    return ok;
}

bool SimStore::Read(const QString& sql, const QVariantList& binds, const std::function<void(QSqlQuery&)>& read)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || (m_transactions > 0 && m_transactionFailed))
        return false;
    if (!StillOwn()) {
        if (m_transactions > 0)
            m_transactionFailed = true;
        return false;
    }
    const bool ok = ExecPrepared(sql, binds, read);
    if (!ok && m_transactions > 0)
        m_transactionFailed = true;
    return ok;
}

bool SimStore::ReadUnlocked(const QString& sql, const QVariantList& binds, const std::function<void(QSqlQuery&)>& read)
{
    QSqlDatabase db;
    {
        QMutexLocker lock(&m_mutex);
        if (m_closed || !StillOwn())
            return false;
        db = Db();
    }
    if (!db.isOpen())
        return false;
    // The connection is this thread's own; the file's readers and writers do not block
    // each other in its journal mode.
    return ReadOn(db, sql, binds, read);
}

bool SimStore::ExecNow(const QString& sql, const QVariantList& binds, QSqlQuery* result)
{
    QSqlQuery q(Db());
    if (!Prepare(q, sql) || !RunBound(q, binds))
        return false;
    if (result)
        *result = q;
    return true;
}

bool SimStore::ReadOn(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
    const std::function<void(QSqlQuery&)>& read)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!Prepare(q, sql) || !RunBound(q, binds))
        return false;
    if (read)
        read(q);
    q.finish();
    return true;
}

bool SimStore::Prepare(QSqlQuery& q, const QString& sql)
{
    if (q.prepare(sql))
        return true;
    SimLog::Internal(3, QStringLiteral("Prepare failed: %1").arg(q.lastError().text()));
    NoteDamage(q.lastError());
    return false;
}

bool SimStore::RunBound(QSqlQuery& q, const QVariantList& binds)
{
    // A null QString would bind as NULL; the store keeps texts, never NULLs.
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, StoredValue(binds.at(i)));
    if (q.exec())
        return true;
    SimLog::Internal(3, QStringLiteral("Statement failed: %1").arg(q.lastError().text()));
    NoteDamage(q.lastError());
    return false;
}

QVariant SimStore::StoredValue(const QVariant& v)
{
    return v.type() == QVariant::String && v.toString().isNull() ? QVariant(QStringLiteral("")) : v;
}

bool SimStore::ExecPrepared(const QString& sql, const QVariantList& binds, const std::function<void(QSqlQuery&)>& read)
{
    const QSqlDatabase db = Db();
    Connection* conn = Connections().hasLocalData() ? Connections().localData() : nullptr;
    Statement* st = nullptr;
    if (db.isOpen() && conn && conn->generation == m_generation.load()) {
        st = conn->statements.value(sql);
        if (!st && conn->statements.size() < kMaxStatements) {
            st = new Statement{QSqlQuery(db), int(binds.size()), false};
            st->query.setForwardOnly(true);
            if (!Prepare(st->query, sql)) {
                delete st;
                return false;
            }
            conn->statements.insert(sql, st);
        } else if (st && (st->busy || st->binds != binds.size())) {
            st = nullptr;
        }
    }
    // Also when the open failed: one open is tried per statement.
    if (!st)
        return ReadOn(db, sql, binds, read);
    if (!RunBound(st->query, binds)) {
        st->query.finish();
        return false;
    }
    st->busy = true;
    if (read)
        read(st->query);
    // Done with its rows: no read transaction stays open on the connection.
    st->query.finish();
    st->busy = false;
    return true;
}

void SimStore::NoteWrite(const QString& sql)
{
    if (sql.startsWith(QLatin1String("SELECT "), Qt::CaseInsensitive))
        return;
    // The table a plain INSERT, UPDATE or DELETE names (the store has no triggers); an
    // empty name for any other statement. A few texts are run again and again.
    auto target = m_writeTargets.constFind(sql);
    if (target == m_writeTargets.constEnd()) {
        static const QRegularExpression kTarget(
            QStringLiteral("^(?:INSERT(?: OR \\w+)? INTO|REPLACE INTO|UPDATE(?: OR \\w+)?|DELETE FROM) (\\w+)[ (]"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = kTarget.match(sql);
        if (m_writeTargets.size() >= kMaxWriteTargets)
            m_writeTargets.clear();
        target = m_writeTargets.insert(sql, match.hasMatch() ? match.captured(1).toLower() : QString());
    }
    if (target->isEmpty())
        ++m_otherWrites;
    else
        ++m_tableWrites[*target];
    ++m_allWrites;
}

QByteArray SimStore::ChangeMark()
{
    QMutexLocker lock(&m_mutex);
    const QByteArray mark = ChangeMark({});
    return mark.isEmpty() ? mark : mark + ':' + QByteArray::number(m_allWrites);
}

QByteArray SimStore::ChangeMark(const QStringList& tables)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || m_transactions > 0 || !StillOwn())
        return QByteArray();
    const QSqlDatabase db = Db();
    Connection* conn = Connections().hasLocalData() ? Connections().localData() : nullptr;
    if (!db.isOpen() || !conn || conn->generation != m_generation.load())
        return QByteArray();
    // Counts the commits of other connections, of this program or another, seen by this one.
    qint64 version = -1;
    if (!ExecPrepared(QStringLiteral("PRAGMA data_version"), {},
                      [&version](QSqlQuery& q) { version = q.next() ? q.value(0).toLongLong() : -1; })
        || version < 0)
        return QByteArray();
    quint64 writes = m_otherWrites;
    for (const QString& table : tables)
        writes += m_tableWrites.value(table);
    return conn->name.toLatin1() + ':' + QByteArray::number(version) + ':' + QByteArray::number(writes);
}

QVariant SimStore::Value(const QString& sql, const QVariantList& binds)
{
    QVariant value;
    Read(sql, binds, [&value](QSqlQuery& q) {
        if (q.next())
            value = q.value(0);
    });
    return value;
}

SimTransaction::SimTransaction(SimStore& store, int waitMs) : m_store(store), m_lock(&store.Mutex())
{
    // An inner transaction joins the outer one: the outer one commits.
    m_nested = m_store.m_transactions++ > 0;
    if (m_nested) {
        m_open = !m_store.m_transactionFailed;
        return;
    }
    m_store.m_transactionFailed = false;
    QSqlDatabase db = m_store.Db();
    // The write lock is taken at the start, in turn with the other programs' writers: a
    // transaction that read first and then wanted to write would be refused at once while
    // another connection writes.
    QString error;
    const bool own = db.isOpen() && m_store.StillOwn();
    if (own)
        m_open = m_store.RunInTurn(waitMs, [&] { return Run(db, QStringLiteral("BEGIN IMMEDIATE"), &error); });
    if (own && !m_open)
        SimLog::Internal(3, QStringLiteral("Begin failed: %1").arg(error));
    if (m_open && m_store.TakenFurther()) {
        db.rollback();
        m_open = false;
    }
    if (!m_open)
        m_store.m_transactionFailed = true;
}

SimTransaction::~SimTransaction()
{
    // Its statements were counted; what it wrote through the connection itself was not.
    ++m_store.m_otherWrites;
    if (m_open && !m_nested)
        m_store.Db().rollback();
    else if (m_open)
        m_store.m_transactionFailed = true;  // an inner one left uncommitted spoils the outer one
    if (--m_store.m_transactions == 0)
        m_store.m_afterCommit.clear();
}

void SimStore::AfterCommit(std::function<void()> fn)
{
    QMutexLocker lock(&m_mutex);
    if (m_transactions == 0) {
        lock.unlock();
        fn();
        return;
    }
    m_afterCommit.push_back(std::move(fn));
}

bool SimStore::TryInSavepoint(const std::function<bool()>& fn)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || m_transactions == 0 || m_transactionFailed)
        return false;
    QSqlQuery q;
    if (!ExecNow(QStringLiteral("SAVEPOINT try_step"), {}, &q))
        return false;
    const bool ok = fn() && !m_transactionFailed;
    m_transactionFailed = false;
    if (!ok && !ExecNow(QStringLiteral("ROLLBACK TO try_step"), {}, &q))
        m_transactionFailed = true;
    if (!ExecNow(QStringLiteral("RELEASE try_step"), {}, &q))
        m_transactionFailed = true;
    return ok && !m_transactionFailed;
}

bool SimTransaction::Commit()
{
    if (!m_open)
        return false;
    m_open = false;
    if (m_nested)
        return !m_store.m_transactionFailed;
    QSqlDatabase db = m_store.Db();
    if (m_store.m_transactionFailed) {
        db.rollback();
        return false;
    }
    if (db.commit()) {
        std::vector<std::function<void()>> after;
        after.swap(m_store.m_afterCommit);
        for (const auto& fn : after)
            fn();
        return true;
    }
    SimLog::Internal(3, QStringLiteral("Commit failed: %1").arg(db.lastError().text()));
    NoteDamage(db.lastError());
    db.rollback();
    return false;
}
