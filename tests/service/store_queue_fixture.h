#pragma once
// The writers' queue of a store as another program holds it, and as the kernel lists its
// locks.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/sim_store.h"

// Another program's turn at the writers' queue of a store: the queue's lock byte, held
// through a descriptor of its own.
class TurnHolder
{
public:
    // countRelease: let the turn go as a writer does, the count of turns let go (the
    // file's first 8 bytes) one more.
    explicit TurnHolder(const QString& store, bool countRelease = false)
        : m_fd(::open(QFile::encodeName(SimStore::QueuePath(store)).constData(), O_RDWR | O_CLOEXEC))
        , m_countRelease(countRelease)
    {
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 8;
        lock.l_len = 1;
        m_held = m_fd >= 0 && ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0;
    }
    ~TurnHolder()
    {
        quint64 count = 0;
        if (m_held && m_countRelease && ::pread(m_fd, &count, sizeof(count), 0) >= 0) {
            ++count;
            Q_UNUSED(::pwrite(m_fd, &count, sizeof(count), 0));
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TurnHolder(const TurnHolder&) = delete;
    TurnHolder& operator=(const TurnHolder&) = delete;
    bool IsHeld() const { return m_held; }

private:
    int m_fd;
    bool m_countRelease;
    bool m_held = false;
};

// The locks on the store's queue file as the kernel lists them: the waiters for a turn
// ("->"), or all of them; -1 when they cannot be read.
inline int QueueLocks(const QString& store, bool waiters = true)
{
    struct stat info;
    QFile locks(QStringLiteral("/proc/locks"));
    if (::stat(QFile::encodeName(SimStore::QueuePath(store)).constData(), &info) != 0
        || !locks.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray inode = ':' + QByteArray::number(qulonglong(info.st_ino)) + ' ';
    int n = 0;
    for (const QByteArray& line : locks.readAll().split('\n'))
        n += line.contains(inode) && (!waiters || line.contains("->"));
    return n;
}
