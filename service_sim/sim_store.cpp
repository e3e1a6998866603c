#include "sim_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QThreadStorage>

#include "sim_log.h"

namespace {

// Schema steps; step N brings a file from version N-1 to N.
const char* const kMigrations[] = {
    // 1: site, accounts, settings, organisations, devices, channels
    "CREATE TABLE site (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, pwhash TEXT NOT NULL,"
    "  level INTEGER NOT NULL, rights TEXT NOT NULL DEFAULT '', locked INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE capabilities (num INTEGER PRIMARY KEY, granted INTEGER NOT NULL);"
    "CREATE TABLE settings (scope TEXT NOT NULL, number INTEGER NOT NULL, value TEXT NOT NULL,"
    "  PRIMARY KEY (scope, number));"
    "CREATE TABLE orgs (id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL,"
    "  kind INTEGER NOT NULL, ord INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE devices (id INTEGER PRIMARY KEY, org INTEGER NOT NULL, name TEXT NOT NULL,"
    "  category INTEGER NOT NULL, type INTEGER NOT NULL, status INTEGER NOT NULL, code TEXT NOT NULL,"
    "  address TEXT NOT NULL DEFAULT '', port INTEGER NOT NULL DEFAULT 0, extra TEXT NOT NULL DEFAULT '{}');"
    "CREATE TABLE channels (id INTEGER PRIMARY KEY, dev INTEGER NOT NULL, number INTEGER NOT NULL,"
    "  name TEXT NOT NULL, kind INTEGER NOT NULL, status INTEGER NOT NULL, capability INTEGER NOT NULL,"
    "  extra TEXT NOT NULL DEFAULT '{}');"
    "CREATE INDEX channels_dev ON channels (dev, number);",
    // 2: PTZ presets of channels (numbers 1 to 255; setting a number again overwrites it)
    "CREATE TABLE presets (chn INTEGER NOT NULL, number INTEGER NOT NULL CHECK (number BETWEEN 1 AND 255),"
    "  name TEXT NOT NULL DEFAULT '', PRIMARY KEY (chn, number));",
    // 3: device notification flag, camera audio, logical groups and their channels
    "ALTER TABLE devices ADD COLUMN notify INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE channels ADD COLUMN audio_src INTEGER NOT NULL DEFAULT 0;"
    "CREATE TABLE logic_orgs (id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL,"
    "  kind INTEGER NOT NULL, ord INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE logic_channels (grp INTEGER NOT NULL, chn INTEGER NOT NULL, ord INTEGER NOT NULL,"
    "  PRIMARY KEY (grp, chn));",
};

struct Connection {
    QString name;
    int generation = -1;
    ~Connection()
    {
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

}  // namespace

const int SimStore::kSchemaVersion = static_cast<int>(sizeof(kMigrations) / sizeof(kMigrations[0]));

void SimStore::SetPath(const QString& file)
{
    QMutexLocker lock(&m_mutex);
    m_path = file;
    ++m_generation;
    // This thread's connection goes now; other threads reopen theirs on next use.
    if (Connections().hasLocalData())
        Connections().setLocalData(nullptr);
}

QString SimStore::Path() const { return m_path; }

QSqlDatabase SimStore::Db()
{
    Connection* conn = Connections().hasLocalData() ? Connections().localData() : nullptr;
    if (conn && conn->generation == m_generation.load())
        return QSqlDatabase::database(conn->name, false);

    Connections().setLocalData(nullptr);
    conn = new Connection;
    conn->name = QStringLiteral("svcsim_%1").arg(++g_connectionSerial);
    conn->generation = m_generation.load();
    Connections().setLocalData(conn);

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn->name);
    db.setDatabaseName(m_path);
    if (!db.open()) {
        SimLog::Internal(3, QStringLiteral("Open store [%1] failed: %2").arg(m_path, db.lastError().text()));
        return db;
    }
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    pragma.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    pragma.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    pragma.exec(QStringLiteral("PRAGMA busy_timeout=5000"));
    Migrate(db);
    return db;
}

bool SimStore::Migrate(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return false;
    int version = q.value(0).toInt();
    for (; version < kSchemaVersion; ++version) {
        db.transaction();
        bool ok = true;
        const QStringList statements = QString::fromUtf8(kMigrations[version]).split(';', Qt::SkipEmptyParts);
        for (const QString& statement : statements) {
            if (statement.trimmed().isEmpty())
                continue;
            QSqlQuery step(db);
            if (!step.exec(statement)) {
                SimLog::Internal(3, QStringLiteral("Migration %1 failed: %2").arg(version + 1).arg(step.lastError().text()));
                ok = false;
                break;
            }
        }
        QSqlQuery setVersion(db);
        ok = ok && setVersion.exec(QStringLiteral("PRAGMA user_version=%1").arg(version + 1));
        if (!ok) {
            db.rollback();
            return false;
        }
        db.commit();
    }
    return true;
}

bool SimStore::Exec(const QString& sql, const QVariantList& binds, QSqlQuery* result)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(Db());
    if (!q.prepare(sql)) {
        SimLog::Internal(3, QStringLiteral("Prepare failed: %1").arg(q.lastError().text()));
        return false;
    }
    // A null QString would bind as NULL; the store keeps texts, never NULLs.
    for (const QVariant& v : binds)
        q.addBindValue(v.type() == QVariant::String && v.toString().isNull() ? QVariant(QStringLiteral("")) : v);
    if (!q.exec()) {
        SimLog::Internal(3, QStringLiteral("Statement failed: %1").arg(q.lastError().text()));
        return false;
    }
    if (result)
        *result = q;
    return true;
}

QVariant SimStore::Value(const QString& sql, const QVariantList& binds)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q;
    if (!Exec(sql, binds, &q) || !q.next())
        return QVariant();
    return q.value(0);
}

SimTransaction::SimTransaction(SimStore& store) : m_store(store), m_lock(&store.Mutex())
{
    m_open = m_store.Db().transaction();
}

SimTransaction::~SimTransaction()
{
    if (m_open)
        m_store.Db().rollback();
}

bool SimTransaction::Commit()
{
    if (!m_open)
        return false;
    m_open = false;
    return m_store.Db().commit();
}
