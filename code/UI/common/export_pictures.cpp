/*
 * Writes files into one directory through a descriptor that MakeFolder opens and the destructor
 * closes, so Write fails until MakeFolder has succeeded. The names in the directory are read once
 * into a set used to pick free names, and an exclusive create catches those that came later.
 * Written names are remembered for Discard to remove.
 */
#include "export_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "csv_text.h"

namespace {

// Names tried past one that appeared in the folder after it was listed.
const int kMaxTries = 10000;

// write() may take fewer bytes than asked: if 6 of 10 are taken, the next round offers the other
// 4. An interrupted call is repeated, and empty input succeeds without a call.
bool WriteWhole(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

ExportPictures::ExportPictures(const QString& csvPath)
    : m_folder(QFileInfo(csvPath).absolutePath() + QStringLiteral("/Image/"))
{
}

ExportPictures::~ExportPictures()
{
    if (m_dir >= 0)
        ::close(m_dir);
}

bool ExportPictures::MakeFolder()
{
    if (m_dir >= 0)
        return true;
    // The final slash has to go, because a path ending in one makes lstat and open follow a
    // symlink.
    const QString folder = m_folder.left(m_folder.size() - 1);
    const QByteArray path = QFile::encodeName(folder);
    struct stat info;
    if (::lstat(path.constData(), &info) != 0) {
        if (errno != ENOENT || !QDir().mkpath(QFileInfo(folder).absolutePath()))
            return false;
        // Another process may create the folder after the lstat. That is accepted, but m_made
        // stays false, so Discard leaves the folder in place.
        if (::mkdir(path.constData(), 0777) == 0)
            m_made = true;
        else if (errno != EEXIST)
            return false;
    }
    // Opened once, refusing a symlink: every picture goes through this folder.
    m_dir = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_dir < 0)
        return false;
    // The names it holds, listed once.
    const int listing = ::dup(m_dir);
    // The directory stream takes over its descriptor and closedir closes it, so a duplicate is
    // listed and m_dir stays open.
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        ::close(m_dir);
        m_dir = -1;
        return false;
    }
    while (const dirent* entry = ::readdir(dir))
        m_taken.insert(QFile::decodeName(entry->d_name).toLower());
    ::closedir(dir);
    return true;
}

ExportPictures::Result ExportPictures::Write(const QString& file, const QByteArray& bytes, QString& path)
{
    path.clear();
    if (m_dir < 0)
        return OpenFailed;
    QString name;
    int fd = -1;
    for (int tries = 0; fd < 0; ++tries) {
        name = DistinctFileName(file, m_taken, &m_next);
        if (name.isEmpty())
            return OpenFailed;
        // Created here or not at all: a name that appeared since the listing takes the
        // next number.
        fd = ::openat(m_dir, QFile::encodeName(name).constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || tries >= kMaxTries))
            return OpenFailed;
    }
    const bool whole = WriteWhole(fd, bytes);
    // close() comes first in the test so that the descriptor is released even after a failed
    // write. Its own error counts too, as a delayed write error may show only there.
    if (::close(fd) != 0 || !whole) {
        ::unlinkat(m_dir, QFile::encodeName(name).constData(), 0);
        return WriteFailed;
    }
    m_written << name;
    path = m_folder + name;
    return Written;
}

void ExportPictures::Discard()
{
    if (m_dir >= 0) {
        for (const QString& name : m_written)
            ::unlinkat(m_dir, QFile::encodeName(name).constData(), 0);
    }
    m_written.clear();
    if (m_made)
        QDir().rmdir(m_folder);
    m_made = false;
}
