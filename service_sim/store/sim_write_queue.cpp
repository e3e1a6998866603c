#include "sim_write_queue.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sim_files.h"
#include "sim_log.h"
#include "sim_store.h"

namespace {

// The 8 bytes of the count of turns let go, then the lock byte.
const off_t kLetGoAt = 0;
const off_t kTurnByte = 8;

std::atomic<qint64> g_turnWaitsRunOut{0};

// The signal that ends a wait for the byte at its bound (no restart: the wait answers
// EINTR).
int TurnSignal() { return SIGRTMAX - 3; }

void Woken(int) {}

bool SignalIsOurs(const struct sigaction& action)
{
    return !(action.sa_flags & (SA_SIGINFO | SA_RESTART)) && action.sa_handler == &Woken;
}

QBasicMutex g_signalMutex;
std::atomic<bool> g_pollLogged{false};

// Ours when the signal has no handler of the program's (none, ignored, or ours), else
// left to the program. Whether ours is in place.
bool TakeSignal()
{
    QMutexLocker lock(&g_signalMutex);
    struct sigaction old = {};
    if (::sigaction(TurnSignal(), nullptr, &old) != 0)
        return false;
    if (SignalIsOurs(old))
        return true;
    if (!(old.sa_flags & SA_SIGINFO) && (old.sa_handler == SIG_DFL || old.sa_handler == SIG_IGN)) {
        struct sigaction action = {};
        action.sa_handler = &Woken;
        sigemptyset(&action.sa_mask);
        return ::sigaction(TurnSignal(), &action, nullptr) == 0;
    }
    return false;
}

// Once per process: why the turns are waited for by polling.
void LogPolled(const QString& why)
{
    if (!g_pollLogged.exchange(true))
        SimLog::Internal(3, QStringLiteral("Write queue: %1; turns are waited for by polling").arg(why));
}

struct flock TurnLock(short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kTurnByte;
    lock.l_len = 1;
    return lock;
}

enum class Taken { Yes, Busy, Failed };

Taken TryByte(int fd)
{
    struct flock lock = TurnLock(F_WRLCK);
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno == EAGAIN || errno == EACCES)
            return Taken::Busy;
        if (errno != EINTR)
            return Taken::Failed;
    }
    return Taken::Yes;
}

// Tries for the byte in short steps for at most ms: where the signal cannot end a wait.
Taken PollByte(int fd, qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    for (int round = 0;; ++round) {
        const Taken taken = TryByte(fd);
        const qint64 left = ms - clock.elapsed();
        if (taken != Taken::Busy || left <= 0)
            return taken;
        ::usleep(useconds_t(std::min<qint64>(left * 1000, round < 50 ? 200 : 1000)));
    }
}

// Waits in the kernel's queue for the byte at most ms. A timer of this thread interrupts
// the wait at the bound, then every 10 ms in case its first signal came before the wait.
// Polled when the signal is the program's or no timer can be made.
Taken WaitByte(int fd, qint64 ms)
{
    if (!TakeSignal()) {
        LogPolled(QStringLiteral("signal %1 has a handler of the program's").arg(TurnSignal()));
        return PollByte(fd, ms);
    }
    struct sigevent event = {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = TurnSignal();
#ifdef sigev_notify_thread_id
    event.sigev_notify_thread_id = ::gettid();
#else
    event._sigev_un._tid = ::gettid();
#endif
    timer_t timer;
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) {
        LogPolled(QStringLiteral("no timer (%1)").arg(QString::fromLocal8Bit(strerror(errno))));
        return PollByte(fd, ms);
    }
    sigset_t signal;
    sigset_t before;
    sigemptyset(&signal);
    sigaddset(&signal, TurnSignal());
    ::pthread_sigmask(SIG_UNBLOCK, &signal, &before);
    QElapsedTimer clock;
    clock.start();
    Taken taken = Taken::Busy;
    bool polled = false;
    for (;;) {
        const qint64 left = ms - clock.elapsed();
        if (left <= 0)
            break;
        struct itimerspec when = {};
        when.it_value.tv_sec = time_t(left / 1000);
        when.it_value.tv_nsec = long(left % 1000) * 1000000L;
        when.it_interval.tv_nsec = 10 * 1000000L;
        if (::timer_settime(timer, 0, &when, nullptr) != 0) {
            polled = true;
            break;
        }
        SimStore::AtMoment(SimStoreMoment::TurnArmed);
        struct flock lock = TurnLock(F_WRLCK);
        if (::fcntl(fd, F_OFD_SETLKW, &lock) == 0) {
            taken = Taken::Yes;
            break;
        }
        if (errno != EINTR) {
            taken = Taken::Failed;
            break;
        }
    }
    const int error = errno;
    ::timer_delete(timer);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (!polled) {
        errno = error;
        return taken;
    }
    LogPolled(QStringLiteral("the timer cannot be set (%1)").arg(QString::fromLocal8Bit(strerror(error))));
    return PollByte(fd, ms - clock.elapsed());
}

bool ByteHeldElsewhere(int fd)
{
    struct flock lock = TurnLock(F_WRLCK);
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// Any 8 bytes are a count; a shorter file counts 0.
quint64 LetGo(int fd)
{
    quint64 count = 0;
    return ::pread(fd, &count, sizeof(count), kLetGoAt) == ssize_t(sizeof(count)) ? count : 0;
}

}  // namespace

qint64 SimWaitBudget::TurnWaitMs() const
{
    return m_turnRanOut || m_lockRanOut ? 0 : std::max<qint64>(0, m_bound - m_waited);
}

void SimWaitBudget::TurnWaited(qint64 ms, bool ranOut)
{
    if (ranOut)
        m_turnRanOut = true;
    else
        m_waited += std::max<qint64>(0, ms);
}

qint64 SimWaitBudget::LockWaitMs() const { return m_lockRanOut ? 0 : std::max<qint64>(0, m_bound - m_waited); }

void SimWaitBudget::LockWaited(qint64 ms, bool ranOut)
{
    m_waited += std::max<qint64>(0, ms);
    if (ranOut)
        m_lockRanOut = true;
}

SimWriteQueue::SimWriteQueue()
{
    // Taken when the library starts: the signal may come before the first wait.
    TakeSignal();
}

SimWriteQueue::~SimWriteQueue() { Close(); }

QString SimWriteQueue::PathFor(const QString& store) { return store + QStringLiteral("-writers"); }

bool SimWriteQueue::Open(const QString& store, QString* why)
{
    Close();
    const QByteArray file = QFile::encodeName(PathFor(store));
    // Looked at before it is opened: opening a device or a FIFO may act on it.
    struct stat info;
    if (::lstat(file.constData(), &info) == 0) {
        const QString refusal = S_ISLNK(info.st_mode) ? QStringLiteral("a symbolic link") : SimFiles::Refusal(info);
        if (!refusal.isEmpty()) {
            *why = refusal;
            return false;
        }
    } else if (errno != ENOENT) {
        *why = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        *why = errno == ELOOP ? QStringLiteral("a symbolic link") : QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // Made again between the look and the open.
    const QString refusal = ::fstat(fd, &info) == 0 ? SimFiles::Refusal(info) : QString::fromLocal8Bit(strerror(errno));
    if (!refusal.isEmpty()) {
        ::close(fd);
        *why = refusal;
        return false;
    }
    m_fd = fd;
    m_stuckKnown = false;
    return true;
}

void SimWriteQueue::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_stuckKnown = false;
}

qint64 SimWriteQueue::WaitsRunOut() { return g_turnWaitsRunOut.load(); }

SimWriteTurn::SimWriteTurn(SimWriteQueue& queue, qint64 waitMs) : m_queue(queue)
{
    const int fd = queue.m_fd;
    if (fd < 0)
        return;
    if (queue.m_stuckKnown) {
        if (ByteHeldElsewhere(fd) && LetGo(fd) == queue.m_stuckAt) {
            m_outcome = Outcome::PassedBy;
            return;
        }
        queue.m_stuckKnown = false;
    }
    SimStore::AtMoment(SimStoreMoment::TurnAsked);
    QElapsedTimer clock;
    clock.start();
    Taken taken = TryByte(fd);
    if (taken == Taken::Busy && waitMs > 0)
        taken = WaitByte(fd, waitMs);
    m_waited = clock.elapsed();
    switch (taken) {
    case Taken::Yes:
        m_outcome = Outcome::Held;
        SimStore::AtMoment(SimStoreMoment::TurnCame);
        return;
    case Taken::Busy:
        // Its holder is stopped, hung or waiting for SQLite longer than this writer may.
        m_outcome = Outcome::RanOut;
        if (waitMs > 0) {
            ++g_turnWaitsRunOut;
            queue.m_stuckKnown = true;
            queue.m_stuckAt = LetGo(fd);
        }
        return;
    case Taken::Failed:
        SimLog::Internal(3, QStringLiteral("Write queue: no turn taken (%1); the writer waits as SQLite lets it")
                                .arg(QString::fromLocal8Bit(strerror(errno))));
        m_outcome = Outcome::NoQueue;
        return;
    }
}

SimWriteTurn::~SimWriteTurn() { Release(); }

void SimWriteTurn::Release()
{
    if (m_outcome != Outcome::Held)
        return;
    m_outcome = Outcome::NoQueue;
    const int fd = m_queue.m_fd;
    // Only the holder writes the count. A count not written leaves the byte free, so no
    // writer takes the queue for stuck.
    const quint64 next = LetGo(fd) + 1;
    if (::pwrite(fd, &next, sizeof(next), kLetGoAt) != ssize_t(sizeof(next)))
        SimLog::Internal(3, QStringLiteral("Write queue: the turn's count cannot be written: %1")
                                .arg(QString::fromLocal8Bit(strerror(errno))));
    struct flock lock = TurnLock(F_UNLCK);
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0 && errno == EINTR) {
    }
}
