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
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

#include "sim_files.h"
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
    // 4: stream counts of channels, device refresh state, sequences, camera groups
    "ALTER TABLE channels ADD COLUMN streams INTEGER NOT NULL DEFAULT 1;"
    "ALTER TABLE devices ADD COLUMN refresh INTEGER NOT NULL DEFAULT 0;"
    "CREATE TABLE patrols (id INTEGER PRIMARY KEY, name TEXT NOT NULL, enable INTEGER NOT NULL,"
    "  interval INTEGER NOT NULL, remarks TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE patrol_items (patrol INTEGER NOT NULL, ord INTEGER NOT NULL, chn INTEGER NOT NULL,"
    "  stream INTEGER NOT NULL, preset INTEGER NOT NULL, code TEXT NOT NULL DEFAULT '',"
    "  PRIMARY KEY (patrol, ord));"
    "CREATE TABLE cam_groups (id INTEGER PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE cam_group_members (grp INTEGER NOT NULL, dev INTEGER NOT NULL, ord INTEGER NOT NULL,"
    "  PRIMARY KEY (grp, dev));",
    // 5: saved views with their panes, and the last layout and view of each screen per user
    "CREATE TABLE views (id INTEGER PRIMARY KEY, name TEXT NOT NULL, layout INTEGER NOT NULL,"
    "  type INTEGER NOT NULL, remarks TEXT NOT NULL DEFAULT '', ord INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE view_res (view INTEGER NOT NULL, pane INTEGER NOT NULL, type INTEGER NOT NULL,"
    "  seq INTEGER NOT NULL, chn INTEGER NOT NULL, stream INTEGER NOT NULL, preset INTEGER NOT NULL,"
    "  code TEXT NOT NULL DEFAULT '', PRIMARY KEY (view, pane));"
    "CREATE TABLE screen_states (user TEXT NOT NULL, screen INTEGER NOT NULL, layout INTEGER NOT NULL,"
    "  view INTEGER NOT NULL, PRIMARY KEY (user, screen));",
    // 6: video walls, one document per wall with its scenes, windows, LEDs and power settings
    "CREATE TABLE walls (id INTEGER PRIMARY KEY, data TEXT NOT NULL);",
    // 7: alarm records and the snapshot URLs of alarms, by source, time and type
    "CREATE TABLE alarms (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, subtype INTEGER NOT NULL,"
    "  level INTEGER NOT NULL, src INTEGER NOT NULL, time TEXT NOT NULL, secs INTEGER NOT NULL,"
    "  text1 TEXT NOT NULL, text2 TEXT NOT NULL, src_name TEXT NOT NULL, ack INTEGER NOT NULL,"
    "  ack_user TEXT NOT NULL, ack_time TEXT NOT NULL, remarks TEXT NOT NULL);"
    "CREATE TABLE alarm_snaps (src INTEGER NOT NULL, secs INTEGER NOT NULL, type INTEGER NOT NULL,"
    "  pos INTEGER NOT NULL, url TEXT NOT NULL, PRIMARY KEY (src, secs, type, pos));"
    "CREATE INDEX alarm_snaps_url ON alarm_snaps (url);",
    // 8: alarm inputs of devices: the number of each alarm-input channel and its settings
    "CREATE TABLE alarm_inputs (dev INTEGER NOT NULL, number INTEGER NOT NULL, chn INTEGER NOT NULL,"
    "  enable INTEGER NOT NULL, reserved INTEGER NOT NULL, status INTEGER NOT NULL, name TEXT NOT NULL,"
    "  alarm_id TEXT NOT NULL, PRIMARY KEY (dev, number));",
    // 9: e-map elements (maps, zones, spots) with each map's saved view, and map pictures
    "CREATE TABLE emap_elems (id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL,"
    "  kind INTEGER NOT NULL, link INTEGER NOT NULL, x INTEGER NOT NULL, y INTEGER NOT NULL,"
    "  color INTEGER NOT NULL, devkey TEXT NOT NULL, clouduser TEXT NOT NULL, hscroll INTEGER NOT NULL,"
    "  vscroll INTEGER NOT NULL, zoom INTEGER NOT NULL, layer INTEGER NOT NULL, ord INTEGER NOT NULL);"
    "CREATE INDEX emap_elems_parent ON emap_elems (parent, ord);"
    "CREATE TABLE emap_pics (id INTEGER PRIMARY KEY, name TEXT NOT NULL, file TEXT NOT NULL UNIQUE);",
    // 10: alarm-plan time templates, and alarm plans with their rules (one JSON array per plan)
    "CREATE TABLE plan_templates (id INTEGER PRIMARY KEY, name TEXT NOT NULL, descr TEXT NOT NULL,"
    "  ord INTEGER NOT NULL);"
    "CREATE TABLE alarm_plans (id INTEGER PRIMARY KEY, name TEXT NOT NULL, template INTEGER NOT NULL,"
    "  enable INTEGER NOT NULL, sound INTEGER NOT NULL, sound_text TEXT NOT NULL, remarks TEXT NOT NULL,"
    "  rules TEXT NOT NULL, ord INTEGER NOT NULL);",
    // 11: alarms raised on the channels of hot spots, kept per spot until it is cleared
    "CREATE TABLE emap_alarms (seq INTEGER PRIMARY KEY AUTOINCREMENT, elem INTEGER NOT NULL,"
    "  alarm INTEGER NOT NULL);"
    "CREATE INDEX emap_alarms_elem ON emap_alarms (elem, seq);",
    // 12: alarm linkages, one record per (key, code, type, input name) as the client sends it
    "CREATE TABLE alarm_links (key INTEGER NOT NULL, code TEXT NOT NULL, type INTEGER NOT NULL,"
    "  input TEXT NOT NULL, send_mail INTEGER NOT NULL, acts TEXT NOT NULL, PRIMARY KEY (key, code, type, input));",
    // 13: alarm-to-wall tasks, each a whole wall scene (one JSON document per task)
    "CREATE TABLE alarm_tasks (id INTEGER PRIMARY KEY, wall INTEGER NOT NULL, name TEXT NOT NULL,"
    "  data TEXT NOT NULL, ord INTEGER NOT NULL);",
    // 14: image settings of video channels (a channel without a row reads the defaults)
    "CREATE TABLE chn_image (chn INTEGER PRIMARY KEY, brightness INTEGER NOT NULL, saturation INTEGER NOT NULL,"
    "  contrast INTEGER NOT NULL, sharpness INTEGER NOT NULL, nr2d INTEGER NOT NULL, nr3d INTEGER NOT NULL,"
    "  rotation INTEGER NOT NULL);",
    // 15: network keyboard numbers of cameras (camera keys) and PZ walls
    "CREATE TABLE netkb_cameras (keyno INTEGER PRIMARY KEY, stream INTEGER NOT NULL, camera INTEGER NOT NULL UNIQUE);"
    "CREATE TABLE netkb_walls (keyno INTEGER PRIMARY KEY, wall INTEGER NOT NULL UNIQUE);",
    // 16: stream encoding of video channels, capability and stream list as the records' bytes
    //     (a channel without a row reads its demo records)
    "CREATE TABLE chn_encode (chn INTEGER PRIMARY KEY, caps BLOB NOT NULL, streams BLOB NOT NULL);",
    // 17: cloud account devices (own or shared with it, local management, local name)
    // and the shares the account made
    "CREATE TABLE cloud_devices (dev INTEGER PRIMARY KEY, shared INTEGER NOT NULL, managed INTEGER NOT NULL,"
    "  online INTEGER NOT NULL, alias TEXT NOT NULL, ip TEXT NOT NULL, owner TEXT NOT NULL, expiry INTEGER NOT NULL,"
    "  rights TEXT NOT NULL, regcode TEXT NOT NULL, ord INTEGER NOT NULL);"
    "CREATE TABLE cloud_shares (skey TEXT PRIMARY KEY, dev INTEGER NOT NULL, name TEXT NOT NULL,"
    "  user TEXT NOT NULL, rights TEXT NOT NULL, until INTEGER NOT NULL, descr TEXT NOT NULL,"
    "  ord INTEGER NOT NULL);",
    // 18: on-screen display records of video channels (kind 0 capability, 1 content, 2 style)
    "CREATE TABLE chn_osd (chn INTEGER NOT NULL, kind INTEGER NOT NULL, data BLOB NOT NULL,"
    "  PRIMARY KEY (chn, kind));",
    // 19: id lists of the users' resource rights, one JSON object per user (number -> ids)
    "ALTER TABLE users ADD COLUMN res_ids TEXT NOT NULL DEFAULT '{}';",
    // 20: the operation log; time is the local time text as shown
    "CREATE TABLE op_log (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, module INTEGER NOT NULL,"
    "  result INTEGER NOT NULL, time TEXT NOT NULL, user TEXT NOT NULL, code INTEGER NOT NULL,"
    "  p1 TEXT NOT NULL, p2 TEXT NOT NULL, devname TEXT NOT NULL);"
    "CREATE INDEX op_log_time ON op_log (time);",
    // 21: face libraries, members (photo NULL: drawn when read), custom attributes,
    // monitoring tasks (channel ids comma-separated) and face records (kind 0 pass-through,
    // 1 alarm; pictures drawn when read, the matched member's fields as they were)
    "CREATE TABLE face_libs (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, name TEXT NOT NULL);"
    "CREATE TABLE face_members (id INTEGER PRIMARY KEY, lib INTEGER NOT NULL, name TEXT NOT NULL,"
    "  gender INTEGER NOT NULL, birth TEXT NOT NULL, country TEXT NOT NULL, province TEXT NOT NULL,"
    "  city TEXT NOT NULL, idtype INTEGER NOT NULL, idno TEXT NOT NULL, picname TEXT NOT NULL, pic BLOB,"
    "  reserve TEXT NOT NULL, props TEXT NOT NULL);"
    "CREATE INDEX face_members_lib ON face_members (lib, id);"
    "CREATE TABLE face_props (id INTEGER PRIMARY KEY, enable INTEGER NOT NULL, name TEXT NOT NULL);"
    "CREATE TABLE face_tasks (id INTEGER PRIMARY KEY, enable INTEGER NOT NULL, lib INTEGER NOT NULL,"
    "  libtype INTEGER NOT NULL, name TEXT NOT NULL, remark TEXT NOT NULL, threshold INTEGER NOT NULL,"
    "  chns TEXT NOT NULL, start INTEGER NOT NULL, end INTEGER NOT NULL);"
    "CREATE TABLE face_records (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, type INTEGER NOT NULL,"
    "  libtype INTEGER NOT NULL, secs INTEGER NOT NULL, chn INTEGER NOT NULL, src_name TEXT NOT NULL,"
    "  similarity INTEGER NOT NULL, scene_name TEXT NOT NULL, face_name TEXT NOT NULL, lib_pic_name TEXT NOT NULL,"
    "  has_face INTEGER NOT NULL, fleft INTEGER NOT NULL, ftop INTEGER NOT NULL, fright INTEGER NOT NULL,"
    "  fbottom INTEGER NOT NULL, member INTEGER NOT NULL, member_name TEXT NOT NULL, member_idno TEXT NOT NULL,"
    "  member_gender INTEGER NOT NULL, member_birth TEXT NOT NULL);"
    "CREATE INDEX face_records_kind ON face_records (kind, secs);",
    // 22: states of doors (0 open, 1 closed) and alarm points (kind 0 zone, else partition;
    //     zones 2 bypassed, 3 unbypassed; partitions 0 armed, 1 disarmed)
    "ALTER TABLE channels ADD COLUMN door_state INTEGER NOT NULL DEFAULT 1;"
    "ALTER TABLE channels ADD COLUMN point_kind INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE channels ADD COLUMN point_state INTEGER NOT NULL DEFAULT 0;",
    // 23: access-control persons, their cards (numbers unique) and entry/exit records
    "CREATE TABLE acs_persons (id INTEGER PRIMARY KEY, name TEXT NOT NULL, gender INTEGER NOT NULL,"
    "  id_no TEXT NOT NULL, phone TEXT NOT NULL, company TEXT NOT NULL, department TEXT NOT NULL,"
    "  remarks TEXT NOT NULL);"
    "CREATE TABLE acs_cards (id INTEGER PRIMARY KEY, person INTEGER NOT NULL, card_no TEXT NOT NULL UNIQUE);"
    "CREATE TABLE acs_logs (id INTEGER PRIMARY KEY, code INTEGER NOT NULL, time INTEGER NOT NULL,"
    "  door TEXT NOT NULL, door_no TEXT NOT NULL, card TEXT NOT NULL, person TEXT NOT NULL, phone TEXT NOT NULL,"
    "  department TEXT NOT NULL, company TEXT NOT NULL, period TEXT NOT NULL, locks TEXT NOT NULL);"
    "CREATE INDEX acs_logs_time ON acs_logs (time);",
    // 24: recording schedules per channel and the schedule templates (JSON of the records)
    "CREATE TABLE rec_plans (chn INTEGER PRIMARY KEY, plan TEXT NOT NULL);"
    "CREATE TABLE rec_templates (id INTEGER PRIMARY KEY, name TEXT NOT NULL, plan TEXT NOT NULL);",
    // 25: vehicle records (kind bits 1 passing, 2 alarm; NULL picture: none, but a NULL
    //     scene and, with plate_drawn 1, a NULL plate picture are drawn from the row when
    //     read) and vehicle monitoring tasks (plate: province followed by the typed part)
    "CREATE TABLE vehicle_records (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, chn INTEGER NOT NULL,"
    "  secs INTEGER NOT NULL, camera TEXT NOT NULL, cause INTEGER NOT NULL, plate TEXT NOT NULL,"
    "  plate_color INTEGER NOT NULL, plate_type INTEGER NOT NULL, vehicle_type INTEGER NOT NULL,"
    "  vehicle_color INTEGER NOT NULL, speed INTEGER NOT NULL, speed_unit INTEGER NOT NULL,"
    "  plate_pic_name TEXT NOT NULL, plate_pic BLOB, scene_name TEXT NOT NULL, scene BLOB,"
    "  photo_name TEXT NOT NULL, photo BLOB, task INTEGER NOT NULL DEFAULT 0,"
    "  plate_drawn INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX vehicle_records_kind ON vehicle_records (kind, secs);"
    "CREATE TABLE vehicle_tasks (id INTEGER PRIMARY KEY, enable INTEGER NOT NULL, name TEXT NOT NULL,"
    "  start INTEGER NOT NULL, end INTEGER NOT NULL, cause INTEGER NOT NULL, remarks TEXT NOT NULL,"
    "  photo_name TEXT NOT NULL, photo BLOB, plate TEXT NOT NULL);",
    // 26: what an import's duplicate check looks up
    "CREATE INDEX face_members_idno ON face_members (lib, idno);",
    // 27: failed logins in a row per account and the end of its lock (sim clock seconds)
    "ALTER TABLE users ADD COLUMN failures INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE users ADD COLUMN locked_until INTEGER NOT NULL DEFAULT 0;",
    // 28: the site's events for every program on the folder (sim_site_events.cpp)
    "CREATE TABLE site_events (id INTEGER PRIMARY KEY AUTOINCREMENT, writer INTEGER NOT NULL,"
    "  time INTEGER NOT NULL, grp INTEGER NOT NULL, type INTEGER NOT NULL, w1 INTEGER NOT NULL,"
    "  w2 INTEGER NOT NULL, w3 INTEGER NOT NULL, subject INTEGER NOT NULL, ids TEXT NOT NULL,"
    "  payload INTEGER NOT NULL, data TEXT NOT NULL);",
};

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
// A longer bound for the writes of this thread (a transaction waiting for seeding).
thread_local int t_waitMs = 0;

int WaitMs() { return t_waitMs > 0 ? t_waitMs : g_busyTimeoutMs.load(); }

// The open SimStoreCalls of this thread, and whether a wait in the outermost one ran out.
thread_local int t_calls = 0;
thread_local bool t_callRanOut = false;
std::atomic<qint64> g_waitSteps{0};
std::atomic<qint64> g_waitsRunOut{0};

// A short step of a wait: the lock is taken soon after it is let go.
void WaitStep(int round) { ::usleep(round < 50 ? 200 : 1000); }

// SQLite's wait for a lock another connection holds, in short steps for as long as the
// bound; within a call whose wait ran out already, none.
int BusyWait(void*, int count)
{
    static thread_local QElapsedTimer since;
    if (count == 0)
        since.start();
    if (t_callRanOut)
        return 0;
    if (since.elapsed() >= WaitMs()) {
        ++g_waitsRunOut;
        t_callRanOut = t_calls > 0;
        return 0;
    }
    ++g_waitSteps;
    WaitStep(count);
    return 1;
}

QMutex g_momentMutex;
std::atomic<int> g_moment{-1};
std::function<void()> g_momentAction;  // guarded by g_momentMutex

// The queue file: two counters (the next ticket, the ticket served) under a lock of
// their bytes, and one byte per ticket, locked by its waiter from the draw until its
// turn ended. Open-file-description locks go with the descriptor, so a waiter that died
// or gave up holds nothing and its ticket is passed over at once.
const off_t kSlotBase = 4096;
const qint64 kSlots = 1 << 20;
// Tickets passed over in one look while the counters are locked.
const int kWalk = 256;

off_t Slot(qint64 ticket) { return kSlotBase + off_t(ticket % kSlots); }

bool LockRange(int fd, short type, off_t start, off_t length)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// The counters' lock, waited for in short steps for at most boundMs.
bool LockCounters(int fd, int boundMs)
{
    QElapsedTimer waited;
    waited.start();
    for (int round = 0;; ++round) {
        if (LockRange(fd, F_WRLCK, 0, 16))
            return true;
        if ((errno != EAGAIN && errno != EACCES) || waited.elapsed() >= boundMs)
            return false;
        WaitStep(round);
    }
}

// Whether no other descriptor holds the ticket's byte.
bool SlotFree(int fd, qint64 ticket)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = Slot(ticket);
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_UNLCK;
}

struct Counters {
    qint64 next = 0;
    qint64 served = 0;
};

// Counters that cannot be (served past next, more tickets waiting than there are
// bytes for, a draw that would wrap) read as an empty queue.
Counters ReadCounters(int fd, bool* sound = nullptr)
{
    qint64 values[2] = {0, 0};
    const ssize_t got = ::pread(fd, values, sizeof(values), 0);
    Counters c;
    const bool ok = got < ssize_t(sizeof(values))
        || (values[1] >= 0 && values[1] <= values[0] && values[0] - values[1] <= kSlots
            && values[0] < std::numeric_limits<qint64>::max() - kSlots);
    if (ok && got == ssize_t(sizeof(values))) {
        c.next = values[0];
        c.served = values[1];
    }
    if (sound)
        *sound = ok;
    return c;
}

bool WriteCounters(int fd, const Counters& c)
{
    const qint64 values[2] = {c.next, c.served};
    return ::pwrite(fd, values, sizeof(values), 0) == ssize_t(sizeof(values));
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

const int SimStore::kSchemaVersion = static_cast<int>(sizeof(kMigrations) / sizeof(kMigrations[0]));

SimStore::~SimStore()
{
    if (m_queueFd >= 0)
        ::close(m_queueFd);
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
    if (m_queueFd >= 0)
        ::close(m_queueFd);
    m_queueFd = -1;
    m_queueFile.clear();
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

QString SimStore::QueuePath(const QString& store) { return store + QStringLiteral("-writers"); }

int SimStore::QueueFd()
{
    if (m_queueFile == m_path)
        return m_queueFd;
    if (m_queueFd >= 0)
        ::close(m_queueFd);
    m_queueFile = m_path;
    const QString file = QueuePath(m_path);
    m_queueFd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    // Only a file of this user's own, of one name, is written: never a file another name
    // leads to as well.
    struct stat info;
    if (m_queueFd >= 0
        && (::fstat(m_queueFd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 || info.st_uid != ::geteuid())) {
        ::close(m_queueFd);
        m_queueFd = -1;
    }
    if (m_queueFd < 0)
        SimLog::Internal(3, QStringLiteral("Write queue [%1] cannot be used; writers wait as SQLite lets them").arg(file));
    return m_queueFd;
}

qint64 SimStore::TakeTurn(int waitMs)
{
    const int fd = QueueFd();
    if (fd < 0)
        return -1;
    // Every wait here is bounded; a queue that cannot be used leaves the writer to
    // SQLite's own wait.
    const int bound = waitMs > 0 ? waitMs : WaitMs();
    if (!LockCounters(fd, bound))
        return -1;
    AtMoment(SimStoreMoment::QueueCounters);
    bool sound = true;
    Counters c = ReadCounters(fd, &sound);
    const qint64 ticket = c.next;
    bool drawn = LockRange(fd, F_WRLCK, Slot(ticket), 1);
    if (drawn) {
        ++c.next;
        drawn = WriteCounters(fd, c);
        if (!drawn)
            LockRange(fd, F_UNLCK, Slot(ticket), 1);
    }
    LockRange(fd, F_UNLCK, 0, 16);
    if (!drawn)
        return -1;
    AtMoment(SimStoreMoment::TurnDrawn);
    // The turn comes when every earlier ticket was served or passed over: a waiter that
    // is gone at once, one that holds the ticket served without moving after the bound.
    QElapsedTimer clock;
    clock.start();
    SimTurnWatch watch(bound, 0);
    for (int round = 0;; ++round) {
        if (!LockCounters(fd, bound))
            break;
        c = ReadCounters(fd, &sound);
        const qint64 served = c.served;
        for (int n = 0; n < kWalk && c.served < ticket && SlotFree(fd, c.served); ++n)
            ++c.served;
        if (c.served < ticket && watch.StoodStill(c.served, clock.elapsed()))
            ++c.served;
        if (!sound || c.served != served)
            WriteCounters(fd, c);
        LockRange(fd, F_UNLCK, 0, 16);
        // Counters put right by another writer (an empty queue) serve this one too.
        if (c.served >= ticket || c.next <= ticket)
            break;
        WaitStep(round);
    }
    return ticket;
}

void SimStore::EndTurn(qint64 ticket)
{
    if (ticket < 0 || m_queueFd < 0)
        return;
    if (LockCounters(m_queueFd, WaitMs())) {
        Counters c = ReadCounters(m_queueFd);
        if (c.served == ticket) {
            ++c.served;
            WriteCounters(m_queueFd, c);
        }
        LockRange(m_queueFd, F_UNLCK, 0, 16);
    }
    LockRange(m_queueFd, F_UNLCK, Slot(ticket), 1);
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

SimStoreCall::SimStoreCall()
{
    if (t_calls++ == 0)
        t_callRanOut = false;
}

SimStoreCall::~SimStoreCall()
{
    if (--t_calls == 0)
        t_callRanOut = false;
}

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
    // The file is made here, only its user may read it; the journal files take its mode.
    if (!SimFiles::MakePrivateDir(QFileInfo(m_path).absolutePath()) || !SimFiles::EnsurePrivateFile(m_path)) {
        m_openError = QStringLiteral("the file cannot be made");
        SimLog::Internal(3, QStringLiteral("Open store [%1] failed: the file cannot be made").arg(m_path));
        return db;
    }
    if (!db.open()) {
        m_openError = SqlReason(db.lastError());
        SimLog::Internal(3, QStringLiteral("Open store [%1] failed: %2").arg(m_path, db.lastError().text()));
        return db;
    }
    QString error;
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0 && *static_cast<sqlite3* const*>(handle.constData()))
        sqlite3_busy_handler(*static_cast<sqlite3* const*>(handle.constData()), &BusyWait, nullptr);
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
    if (!Migrate(db, version)) {
        m_openError = QStringLiteral("the file's tables cannot be brought up to date");
        db.close();
        return db;
    }
    m_openError.clear();
    conn->generation = m_generation.load();
    return db;
}

bool SimStore::Migrate(QSqlDatabase& db, int version)
{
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
            step = now - 1;
            continue;
        }
        if (ok) {
            const QStringList statements = QString::fromUtf8(kMigrations[step]).split(';', Qt::SkipEmptyParts);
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
    NoteWrite(sql);
    // A write of its own takes its turn at the write lock as a transaction does.
    const bool write = m_transactions == 0 && !sql.startsWith(QLatin1String("SELECT "), Qt::CaseInsensitive)
        && !sql.startsWith(QLatin1String("PRAGMA "), Qt::CaseInsensitive);
    const qint64 turn = write ? TakeTurn(0) : -1;
    if (write)
        AtMoment(SimStoreMoment::BeforeLock);
    const bool ok = result ? ExecNow(sql, binds, result) : ExecPrepared(sql, binds, nullptr);
    EndTurn(turn);
    if (!ok && m_transactions > 0)
        m_transactionFailed = true;
    return ok;
}

bool SimStore::Read(const QString& sql, const QVariantList& binds, const std::function<void(QSqlQuery&)>& read)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || (m_transactions > 0 && m_transactionFailed))
        return false;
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
        if (m_closed)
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
    if (m_closed || m_transactions > 0)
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
    if (db.isOpen()) {
        const qint64 turn = m_store.TakeTurn(waitMs);
        SimStore::AtMoment(SimStoreMoment::BeforeLock);
        const int before = t_waitMs;
        t_waitMs = waitMs;
        m_open = Run(db, QStringLiteral("BEGIN IMMEDIATE"), &error);
        t_waitMs = before;
        // The next writer goes once this one holds the lock (or gave up).
        m_store.EndTurn(turn);
    }
    if (db.isOpen() && !m_open)
        SimLog::Internal(3, QStringLiteral("Begin failed: %1").arg(error));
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
