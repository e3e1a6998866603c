/*
 * Saves seeding the demo site again in two ways: a temporary folder keeps a copy to put into an
 * empty folder, and a note of the last folder tells whether its site can stay as it stands. Both
 * expire by the age of the seeding, not of the copy, since the rows are timed from it. All of this
 * is shared by the whole process under g_mutex. After a seeding, Take has to run before NoteFresh:
 * its VACUUM statement counts as a write and would make a mark noted earlier stale.
 */
#include "sim_site_template.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <memory>

#include "service_private.h"
#include "sim_files.h"
#include "sim_log.h"

namespace {

const char* const kStoreFile = "store.sqlite";
// What seeding writes beside the store: the folder's key (device passwords are sealed
// with it), the alarm sound and the map pictures.
const char* const kSeededFiles[] = {"secret.key", "sound", "client/pictures"};

QMutex g_mutex;
std::unique_ptr<QTemporaryDir> g_kept;  // guarded by g_mutex
qint64 g_seededAt = 0;                  // guarded by g_mutex; 0: nothing kept

// The folder that got the demo site last, with the marks of its store and seeded files
// then; guarded by g_mutex.
struct Fresh {
    QString root;
    QByteArray storeMark;
    QString filesMark;
    // 0: nothing noted. For a copied site this is when the original was seeded.
    qint64 seededAt = 0;
} g_fresh;

// Names, sizes and times of the seeded files beside the store.
QString FilesMark(const QString& root)
{
    QStringList marks;
    for (const char* file : kSeededFiles) {
        const QString path = root + QLatin1Char('/') + QLatin1String(file);
        QStringList paths{path};
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        for (const QString& p : paths) {
            const QFileInfo info(p);
            // A missing file gives "-1 -1", so it differs from an empty one, whose size is 0.
            marks << QStringLiteral("%1 %2 %3")
                         .arg(p)
                         .arg(info.exists() ? info.size() : -1)
                         .arg(info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1);
        }
    }
    return marks.join(QLatin1Char('\n'));
}

// Copies a file or a folder tree; files 0600, folders 0700 as the site makes them.
bool CopyPrivate(const QString& from, const QString& to)
{
    const QFileInfo info(from);
    // A site may lack a seeded file; nothing to copy counts as success.
    if (!info.exists())
        return true;
    if (info.isFile()) {
        // QFile::copy does not overwrite, so an existing target fails the whole copy.
        if (!SimFiles::MakePrivateDir(QFileInfo(to).absolutePath()) || !QFile::copy(from, to))
            return false;
        return QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    if (!SimFiles::MakePrivateDir(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (!CopyPrivate(it.filePath(), to + QLatin1Char('/') + it.fileName()))
            return false;
    }
    return true;
}

}  // namespace

bool SimSiteTemplate::IsEmptyFolder(const QString& path)
{
    const QDir folder(path);
    return !folder.exists() || folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void SimSiteTemplate::Take(CServiceManagerPrivate* d)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Held across Exec, which takes the store's own mutex: the order is g_mutex first, then the
    // store's.
    QMutexLocker lock(&g_mutex);
    g_seededAt = 0;
    // A new folder each time, as VACUUM INTO refuses a target that already has content; the
    // previous copy is deleted with its QTemporaryDir.
    g_kept.reset(new QTemporaryDir);
    const QString kept = g_kept->path();
    const QString root = d->Root();
    // VACUUM INTO copies one consistent state of the store, written log and all.
    bool ok = g_kept->isValid()
        && d->store.Exec(QStringLiteral("VACUUM INTO ?"), {kept + QLatin1Char('/') + QLatin1String(kStoreFile)});
    for (const char* file : kSeededFiles)
        ok = ok && CopyPrivate(root + QLatin1Char('/') + QLatin1String(file), kept + QLatin1Char('/') + QLatin1String(file));
    if (!ok) {
        SimLog::Internal(2, QStringLiteral("The seeded site cannot be kept for the next fresh site"));
        g_kept.reset();
        return;
    }
    g_seededAt = now;
}

bool SimSiteTemplate::CopyTo(const QString& path)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QMutexLocker lock(&g_mutex);
    // Seeded at 100, the copy serves up to 130 and is refused from 131. A clock set back (now
    // below 100) refuses it too.
    if (!g_kept || g_seededAt == 0 || now < g_seededAt || now - g_seededAt > kMaxAgeSecs)
        return false;
    const QString kept = g_kept->path();
    bool ok = CopyPrivate(kept + QLatin1Char('/') + QLatin1String(kStoreFile),
        path + QLatin1Char('/') + QLatin1String(kStoreFile));
    for (const char* file : kSeededFiles)
        ok = ok && CopyPrivate(kept + QLatin1Char('/') + QLatin1String(file), path + QLatin1Char('/') + QLatin1String(file));
    if (!ok) {
        // Whatever was copied goes again: the site is seeded instead.
        for (const QString& entry : QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString p = path + QLatin1Char('/') + entry;
            if (QFileInfo(p).isDir())
                QDir(p).removeRecursively();
            else
                QFile::remove(p);
        }
    }
    return ok;
}

void SimSiteTemplate::Forget()
{
    QMutexLocker lock(&g_mutex);
    g_seededAt = 0;
    g_kept.reset();
    // The noted folder goes as well, so IsUntouched answers false until the next NoteFresh.
    g_fresh = Fresh();
}

void SimSiteTemplate::NoteFresh(CServiceManagerPrivate* d, Made made)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    Fresh fresh;
    fresh.root = d->Root();
    fresh.storeMark = d->store.ChangeMark();
    fresh.filesMark = FilesMark(fresh.root);
    QMutexLocker lock(&g_mutex);
    // Seeded at 100 and copied at 120, the site is noted with 100 and expires after 130, not 150.
    fresh.seededAt = made == Made::Copied ? g_seededAt : made == Made::Untouched ? g_fresh.seededAt : now;
    // The store's mark is empty inside a transaction or when the store cannot be read; then
    // nothing is noted and an older note is dropped.
    g_fresh = fresh.storeMark.isEmpty() || fresh.seededAt == 0 ? Fresh() : fresh;
}

bool SimSiteTemplate::IsUntouched(CServiceManagerPrivate* d)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    Fresh fresh;
    {
        // Copied out so that g_mutex is free while the store is asked and the files are walked.
        QMutexLocker lock(&g_mutex);
        fresh = g_fresh;
    }
    if (fresh.seededAt == 0 || now < fresh.seededAt || now - fresh.seededAt > kMaxAgeSecs || fresh.root != d->Root())
        return false;
    const QByteArray storeMark = d->store.ChangeMark();
    // The mark names the calling thread's connection, so another thread or a reopened store gets
    // false even if nothing changed. The file walk comes last, being needed only when the store
    // matches.
    return !storeMark.isEmpty() && storeMark == fresh.storeMark && FilesMark(fresh.root) == fresh.filesMark;
}
