#pragma once
// The stand-in's SQLite store. Each thread uses its own connection to the one
// file; a recursive mutex serialises every use. Every statement binds its values.

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <atomic>
#include <functional>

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
    // How long one statement waits for a store another program holds locked (1000 ms
    // at first); connections take a new value at their next use.
    static void SetBusyTimeout(int ms);
    QString Path() const;
    // Why the last open of this file failed (SQLite's words), empty after an open that
    // worked.
    QString OpenError();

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

private:
    bool Migrate(QSqlDatabase& db, int version);
    bool ExecNow(const QString& sql, const QVariantList& binds, QSqlQuery* result);
    bool ExecPrepared(const QString& sql, const QVariantList& binds, const std::function<void(QSqlQuery&)>& read);
    // A statement run once on db, its rows handed to read.
    static bool ReadOn(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
        const std::function<void(QSqlQuery&)>& read);
    // Prepare and run with the values bound by position; false and a log line on failure.
    static bool Prepare(QSqlQuery& q, const QString& sql);
    static bool RunBound(QSqlQuery& q, const QVariantList& binds);
    static QVariant StoredValue(const QVariant& v);

    friend class SimTransaction;

    QRecursiveMutex m_mutex;
    QString m_path;
    // The file's mode was settled for this path: it is not opened by hand again.
    bool m_fileMade = false;
    QString m_openError;
    // Open SimTransactions of the thread holding m_mutex, and whether a statement
    // in them failed: later statements then fail at once and Commit rolls back.
    int m_transactions = 0;
    bool m_transactionFailed = false;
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
    explicit SimTransaction(SimStore& store);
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
