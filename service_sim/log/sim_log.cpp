#include "sim_log.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QThread>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sim_files.h"

namespace {

QMutex g_logMutex;
QString g_path;
std::deque<QString> g_recent;
const size_t kRecentMax = 4000;
qint64 g_maxBytes = 8 * 1024 * 1024;
int g_keep = 5;

// A run of one message (level, place and text) from one thread: written once, then
// counted. Its count is written when the thread logs something else, at the next line
// once it rested kRunGapMs, once it has lasted kRunMostMs, and when the log is closed.
struct Run {
    long long pid = 0;
    int level = 0;
    QString file;
    int line = 0;
    QString text;
    qint64 startMs = 0;
    qint64 lastMs = 0;
    qint64 more = 0;
};
const qint64 kRunGapMs = 5000;
const qint64 kRunMostMs = 60000;
QHash<void*, Run> g_runs;  // by thread; guarded by g_logMutex

qint64 NowMs()  // g_logMutex held
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// A text longer than this is cut (after escaping) and marked so.
const int kMaxEntryChars = 64 * 1024;
const char kCutMark[] = " ...(cut)";

// Controls that change the reading direction of what follows them.
bool IsBidiControl(ushort u)
{
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString Numbered(int n) { return n == 0 ? g_path : g_path + QLatin1Char('.') + QString::number(n); }

// service.log becomes service.log.1, .1 becomes .2 and so on; the oldest goes.
void Rotate()
{
    QFile::remove(Numbered(g_keep));
    for (int n = g_keep - 1; n >= 0; --n)
        if (QFileInfo::exists(Numbered(n)))
            ::rename(QFile::encodeName(Numbered(n)).constData(), QFile::encodeName(Numbered(n + 1)).constData());
}

void WriteLine(int fd, const QByteArray& line)
{
    const char* p = line.constData();
    qint64 left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        p += n;
        left -= n;
    }
}

void Append(const QByteArray& line)
{
    const QByteArray path = QFile::encodeName(g_path);
    struct stat info;
    if (g_keep > 0 && ::stat(path.constData(), &info) == 0 && info.st_size > 0
        && info.st_size + line.size() > g_maxBytes)
        Rotate();
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Where the log's folder has gone (the data folder moved or removed), on standard error.
    WriteLine(fd < 0 ? STDERR_FILENO : fd, line);
    if (fd >= 0)
        ::close(fd);
}

// One line of the file (g_logMutex held).
void Put(long long pid, void* tid, int level, const QString& file, int line, const QString& safe)
{
    if (g_path.isEmpty())
        return;
    const QString entry = QStringLiteral("%1 [%2:%3] L%4 %5:%6 %7\n")
                              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
                              .arg(pid)
                              .arg(reinterpret_cast<quintptr>(tid), 0, 16)
                              .arg(level)
                              .arg(file)
                              .arg(line)
                              .arg(safe);
    Append(entry.toUtf8());
}

// The count of a run's repeats, if any (g_logMutex held).
void EndRun(void* tid, Run& run)
{
    if (run.more > 0)
        Put(run.pid, tid, run.level, run.file, run.line,
            QStringLiteral("... %1 more like this").arg(QLocale(QLocale::English).toString(run.more)));
    run.more = 0;
}

// Ends the runs that rested, and forgets them (g_logMutex held).
void EndRestingRuns(qint64 now)
{
    for (auto it = g_runs.begin(); it != g_runs.end();) {
        if (now - it->lastMs < kRunGapMs) {
            ++it;
            continue;
        }
        EndRun(it.key(), *it);
        it = g_runs.erase(it);
    }
}

void EndAllRuns()  // g_logMutex held
{
    for (auto it = g_runs.begin(); it != g_runs.end(); ++it)
        EndRun(it.key(), *it);
    g_runs.clear();
}

}  // namespace

namespace SimLog {

QString Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\n')
            out += QLatin1String("\\n");
        else if (u == '\r')
            out += QLatin1String("\\r");
        else if (u == '\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || IsBidiControl(u))
            out += QStringLiteral("\\x%1").arg(u, u > 0xFF ? 4 : 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

void SetFile(const QString& path)
{
    QMutexLocker lock(&g_logMutex);
    EndAllRuns();
    g_path = path;
    SimFiles::MakePrivateDir(QFileInfo(path).absolutePath());
    if (QFileInfo::exists(path))
        SimFiles::EnsurePrivateFile(path);
}

void SetRotation(qint64 maxBytes, int keep)
{
    QMutexLocker lock(&g_logMutex);
    g_maxBytes = maxBytes;
    g_keep = keep;
}

void Write(long long pid, void* tid, int level, const char* srcFile, int line, const QString& text)
{
    const QString file = Escape(QFileInfo(QString::fromUtf8(srcFile ? srcFile : "")).fileName());
    QString safe = Escape(text.left(kMaxEntryChars + 1));
    if (safe.size() > kMaxEntryChars) {
        // Never cut inside an escape: back up to where the last one began.
        int at = kMaxEntryChars - int(sizeof(kCutMark) - 1);
        const int escape = safe.lastIndexOf(QLatin1Char('\\'), at);
        if (escape >= 0 && at - escape < 6)
            at = escape;
        if (at > 0 && safe.at(at - 1).isHighSurrogate())
            --at;
        safe = safe.left(at) + QLatin1String(kCutMark);
    }
    QMutexLocker lock(&g_logMutex);
    g_recent.push_back(QStringLiteral("L%1 %2").arg(level).arg(safe));
    while (g_recent.size() > kRecentMax)
        g_recent.pop_front();
    const qint64 now = NowMs();
    EndRestingRuns(now);
    const auto known = g_runs.find(tid);
    if (known != g_runs.end() && known->level == level && known->line == line && known->pid == pid
        && known->text == safe && known->file == file && now - known->startMs < kRunMostMs) {
        ++known->more;
        known->lastMs = now;
        return;
    }
    Run& run = g_runs[tid];
    EndRun(tid, run);
    run.pid = pid;
    run.level = level;
    run.file = file;
    run.line = line;
    run.text = safe;
    run.startMs = now;
    run.lastMs = now;
    Put(pid, tid, level, file, line, safe);
}

void Flush()
{
    QMutexLocker lock(&g_logMutex);
    EndAllRuns();
}

void Internal(int level, const QString& text)
{
    Write(static_cast<long long>(::getpid()), QThread::currentThreadId(), level, "svcsim", 0, text);
}

QStringList Recent()
{
    QMutexLocker lock(&g_logMutex);
    return QStringList(g_recent.begin(), g_recent.end());
}

void ClearRecent()
{
    QMutexLocker lock(&g_logMutex);
    g_recent.clear();
}

}  // namespace SimLog
