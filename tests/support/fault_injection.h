#pragma once
// Faults for tests of the stand-in's store and files: each holds its fault while it
// lives and takes it back when destroyed.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <map>
#include <mutex>
#include <sys/resource.h>
#include <sys/types.h>
#include <thread>

// Another program holding the store's file locked, through a connection of its own on
// a thread of its own, released after releaseAfterMs (never, when negative) or on
// destruction. Exclusive keeps readers and writers out (no other connection to the
// file may be open when it is taken); Write keeps only writers out.
class LockedStore
{
public:
    enum class Kind { Exclusive, Write };
    explicit LockedStore(const QString& file, int releaseAfterMs = -1, Kind kind = Kind::Exclusive);
    ~LockedStore();
    bool IsLocked() const { return m_locked; }

private:
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_release = false;
    bool m_ready = false;
    bool m_locked = false;
};

// A full disk: no file of this process may grow past bytes (RLIMIT_FSIZE, with
// SIGXFSZ ignored, so writes fail with EFBIG instead of ending the process).
class FullDisk
{
public:
    explicit FullDisk(long long bytes);
    ~FullDisk();

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// Puts value as the stored text of an install-wide settings row, as a damaged or
// hand-edited store holds it. The file must not be open elsewhere.
bool PutSettingRow(const QString& file, int number, const QByteArray& value);

// Damaged pages of an SQLite file: the root pages of a table and of its indexes
// overwritten with garbage. The file must not be open elsewhere; the pages are put
// back on destruction.
class CorruptPage
{
public:
    CorruptPage(const QString& file, const QString& table);
    ~CorruptPage();
    bool IsValid() const { return !m_saved.empty(); }

private:
    QString m_file;
    std::map<long long, QByteArray> m_saved;  // offset -> original bytes
};

// A file as another user would leave it: another owner and mode (the tests run as
// root, so only what the code checks can tell). Put back on destruction.
class ForeignFile
{
public:
    ForeignFile(const QString& path, uid_t owner, mode_t mode);
    ~ForeignFile();
    bool IsValid() const { return m_ok; }

private:
    QString m_path;
    uid_t m_owner = 0;
    mode_t m_mode = 0;
    bool m_ok = false;
};

// A user id that is not the test's own.
const uid_t kOtherUser = 65534;
