#pragma once
// The stand-in's SQLite store. Each thread uses its own connection to the one
// file; a recursive mutex serialises every use. Every statement binds its values.
//
// Programs on one data folder take SQLite's write lock in turn, first come first served,
// through the writers' queue beside the store (sim_write_queue.h). A call of the library
// waits at most the busy wait beyond the time SQLite's lock is held by another
// connection, and answers 1000 only when that lock stayed held for the busy wait.

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <atomic>
#include <functional>
#include <sys/types.h>
#include <vector>

#include "sim_write_queue.h"

// The moments of a write that tests may act at (SimStore::AtMomentForTest).
// TurnAsked: before a writer waits for its turn; TurnCame: its turn came; BeforeLock:
// with its turn, before it asks SQLite for the lock; TurnArmed: the timer of its wait for a
// turn set, before the wait blocks; BeforeKeyWrite: the install's key found missing, the
// new one not yet put in place.
enum class SimStoreMoment {
    TurnCame, TurnAsked, BeforeLock, BeforeSchemaStep, BeforeSeeding, TurnArmed,
    BeforeKeyWrite,
    Count
};

// One call of the library: while it is open, the store's waits on this thread (for a turn
// and for SQLite's lock) draw on its one budget of the busy wait, so a call waits for a
// held store once. Calls opened inside it join it.
class SimStoreCall
{
public:
    SimStoreCall();
    ~SimStoreCall();
    SimStoreCall(const SimStoreCall&) = delete;
    SimStoreCall& operator=(const SimStoreCall&) = delete;
    // The budget of the outermost call open on this thread, or null.
    static SimWaitBudget* Current();

private:
    SimWaitBudget m_budget;
    bool m_outermost;
};

class SimStore
{
public:
    // The schema version this build writes; older files are migrated on open.
    static const int kSchemaVersion;

    ~SimStore();

    // Points the store at another file; connections of every thread reopen on next use.
    void SetPath(const QString& file);
    // Every later use fails at once (the library is shut down).
    void Close();
    // The busy wait: what a call of the library (or a write outside one) may wait for its
    // turns and SQLite's lock together, beyond the time another connection holds the
    // lock (1000 ms at first).
    static void SetBusyTimeout(int ms);
    // For tests: runs action (once) when a write of this process reaches the moment.
    static void AtMomentForTest(SimStoreMoment moment, const std::function<void()>& action);
    static void AtMoment(SimStoreMoment moment);
    // The moment a test names ("counters", "drawn", "lock", "schema", "seed", "armed",
    // "key"); false when there is none of that name.
    static bool MomentNamed(const QString& name, SimStoreMoment* moment);
    // For tests: the steps SQLite's waits for a lock took, and the waits that ran out;
    // the waits for a turn that ran out.
    static qint64 WaitSteps();
    static qint64 WaitsRunOut();
    static qint64 TurnWaitsRunOut();
    // For tests: the most a write of this process was let wait for its turn and SQLite's
    // lock together (a turn that never came not counted).
    static qint64 MostWaitGranted();
    QString Path() const;
    // Why the last open of this file failed (SQLite's words), empty after an open that
    // worked.
    QString OpenError();
    // The queue file beside the store file.
    static QString QueuePath(const QString& store);
    // Whether the store is still the file this program opened first: its folder may have
    // moved (later connections reach it through the folder it holds open), but neither
    // be removed nor have another file put in the store's place. Once it is not, every
    // later use fails, the cause logged once and kept as the open's error. Call with
    // Mutex() held.
    bool StillOwn();

    // This thread's connection, opened and migrated. Call with Mutex() held. When the
    // open or a migration fails the handle is closed, and the next call tries again.
    QSqlDatabase Db();
    QRecursiveMutex& Mutex() { return m_mutex; }

    // Runs one statement with bound values; false (and a log line) on failure.
    bool Exec(const QString& sql, const QVariantList& binds = {}, QSqlQuery* result = nullptr);
    // Runs one statement prepared once per connection and hands it to read for its rows;
    // they are gone once read returns. False (and a log line) on failure.
    bool Read(const QString& sql, const QVariantList& binds, const std::function<void(QSqlQuery&)>& read);
    // As Read, but Mutex() is held only to reach this thread's connection, not while the
    // statement runs: for long reads that other threads must not wait for.
    bool ReadUnlocked(const QString& sql, const QVariantList& binds, const std::function<void(QSqlQuery&)>& read);
    // The first column of the first row, or an invalid QVariant.
    QVariant Value(const QString& sql, const QVariantList& binds = {});
    // Changes whenever what this thread reads from the tables may have changed: a write
    // through the store in this process, or a commit by another connection or program.
    // Empty inside a transaction or when the store cannot be read: keep nothing read then.
    QByteArray ChangeMark(const QStringList& tables);
    // ChangeMark of every table.
    QByteArray ChangeMark();
    // Inside a transaction of this thread (Mutex() held): fn runs once the outermost one
    // has committed, and not at all when it rolls back. Outside one: at once.
    void AfterCommit(std::function<void()> fn);
    bool InTransaction() const { return m_transactions > 0; }
    // Inside a transaction that has not failed (Mutex() held): runs fn, whose statements
    // are undone when it returns false or one of them fails, the transaction going on.
    // False then, and when the transaction had failed already (fn not run).
    bool TryInSavepoint(const std::function<bool()>& fn);
    // Inside a transaction of this thread where a statement failed (it rolls back).
    bool InFailedTransaction() const { return m_transactions > 0 && m_transactionFailed; }

private:
    // Takes the store's folder at the first open of its path; false when the store is no
    // longer this program's.
    bool ReachFolder();
    // Refuses a file of a later schema: the reason, logged; empty for one of this build's.
    QString LaterVersion(int version);
    // Before a write: whether a later build has taken the file to its schema since this
    // connection opened it (the write is refused then).
    bool TakenFurther();
    // False, with why, when a step fails or the file is of a later schema.
    bool Migrate(QSqlDatabase& db, int version, QString* why);
    bool ExecNow(const QString& sql, const QVariantList& binds, QSqlQuery* result);
    bool ExecPrepared(const QString& sql, const QVariantList& binds, const std::function<void(QSqlQuery&)>& read);
    // A statement run once on db, its rows handed to read.
    static bool ReadOn(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
        const std::function<void(QSqlQuery&)>& read);
    // Prepare and run with the values bound by position; false and a log line on failure.
    static bool Prepare(QSqlQuery& q, const QString& sql);
    static bool RunBound(QSqlQuery& q, const QVariantList& binds);
    static QVariant StoredValue(const QVariant& v);
    // Runs a statement that takes SQLite's write lock (a write of its own, BEGIN
    // IMMEDIATE) in this program's turn; waitMs: the caller's own bound, 0 the call's.
    // Call with Mutex() held.
    bool RunInTurn(int waitMs, const std::function<bool()>& statement);
    // Whether the store and each file beside it SQLite or the queue write is a regular
    // file of one name owned by the user (or missing); else false and a log line.
    bool FilesAreOwn();

    friend class SimTransaction;

    QRecursiveMutex m_mutex;
    QString m_path;
    QString m_openError;
    // The store's folder held open (O_PATH) from the first open of the path, the store's
    // path through it, and the store file's identity once opened; why it was lost.
    int m_folder = -1;
    QString m_reach;
    QByteArray m_fileName;
    bool m_known = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QString m_lost;
    SimWriteQueue m_queue;
    // Open SimTransactions of the thread holding m_mutex, and whether a statement
    // in them failed: later statements then fail at once and Commit rolls back.
    int m_transactions = 0;
    bool m_transactionFailed = false;
    std::vector<std::function<void()>> m_afterCommit;
    std::atomic<bool> m_closed{false};
    std::atomic<int> m_generation{0};
    // Writes of each table by statements naming it; other writes (any table) and
    // transactions ended count in m_otherWrites.
    QHash<QString, quint64> m_tableWrites;
    QHash<QString, QString> m_writeTargets;
    quint64 m_otherWrites = 0;
    quint64 m_allWrites = 0;
    void NoteWrite(const QString& sql);
};

// A transaction on this thread's connection: rolled back unless committed. Once a
// statement in it fails, the rest fail at once and Commit rolls back and returns false,
// so a run of Exec calls needs no check of its own.
class SimTransaction
{
public:
    // waitMs: its own bound for its turn and the lock together (seeding's); 0: the call's.
    explicit SimTransaction(SimStore& store, int waitMs = 0);
    ~SimTransaction();
    bool Commit();
    // False when no transaction could be begun; run nothing then.
    bool IsOpen() const { return m_open; }

private:
    SimStore& m_store;
    QMutexLocker m_lock;
    bool m_open = false;
    bool m_nested = false;
};
