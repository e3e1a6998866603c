/*
 * Builds a private path from the root down, then opens or creates the file at its end. Prepare
 * stops when MakeDir fails, and checks and changes the file only through the open descriptor.
 */
#include "private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFiles {

bool MakeDir(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString prefix;
    for (const QString& part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        prefix += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(prefix);
        struct stat info;
        // Folders already there keep their mode: with /a present, /a/b/c makes and sets only /a/b
        // and /a/b/c.
        if (::stat(native.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return false;
            continue;
        }
        // EEXIST covers a folder that another process made since the stat.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        ::chmod(native.constData(), 0700); // the umask may have taken bits the owner needs
    }
    return true;
}

bool Prepare(const QString& file)
{
    if (!MakeDir(QFileInfo(file).absolutePath()))
        return false;
    const QByteArray native = QFile::encodeName(file);
    const int fd = ::open(native.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // 0644 & 0700 leaves 0600. Another user's file keeps its mode and still counts as prepared.
    if (ok && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        ok = ::fchmod(fd, info.st_mode & 0700) == 0;
    ::close(fd);
    return ok;
}

} // namespace PrivateFiles
