/*
 * Formats log lines and sends each to two places, a bounded in-memory list and, once SetFile has
 * named one, a file. Write does the work and Internal only fills in its source fields. The
 * functions that touch the path or the list take the non-recursive g_mutex, so none may be called
 * while it is held.
 */
#include "sim_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <unistd.h>
#include <deque>

namespace {

QMutex g_mutex;
QString g_path;
std::deque<QString> g_recent;
const size_t kRecentMax = 4000;

}  // namespace

namespace SimLog {

void SetFile(const QString& path)
{
    QMutexLocker lock(&g_mutex);
    g_path = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
}

void Write(long long pid, void* tid, int level, const char* srcFile, int line, const QString& text)
{
    const QString file = QFileInfo(QString::fromUtf8(srcFile ? srcFile : "")).fileName();
    // The text goes in last, so a "%1" inside it is not taken for a placeholder.
    const QString entry = QStringLiteral("%1 [%2:%3] L%4 %5:%6 %7\n")
                              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
                              .arg(pid)
                              .arg(reinterpret_cast<quintptr>(tid), 0, 16)
                              .arg(level)
                              .arg(file)
                              .arg(line)
                              .arg(text);
    QMutexLocker lock(&g_mutex);
    g_recent.push_back(QStringLiteral("L%1 %2").arg(level).arg(text));
    // The 4001st line pushes out the oldest, whether or not a file is set.
    while (g_recent.size() > kRecentMax)
        g_recent.pop_front();
    if (g_path.isEmpty())
        return;
    // Declared after the lock, so the file is flushed and closed before the lock is released.
    QFile out(g_path);
    if (out.open(QIODevice::Append | QIODevice::Text))
        out.write(entry.toUtf8());
}

void Internal(int level, const QString& text)
{
    Write(static_cast<long long>(::getpid()), QThread::currentThreadId(), level, "svcsim", 0, text);
}

QStringList Recent()
{
    QMutexLocker lock(&g_mutex);
    return QStringList(g_recent.begin(), g_recent.end());
}

void ClearRecent()
{
    QMutexLocker lock(&g_mutex);
    g_recent.clear();
}

}  // namespace SimLog
