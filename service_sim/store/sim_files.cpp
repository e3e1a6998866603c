/*
 * Creates, checks and writes files and folders meant for one user only, and packs and unpacks
 * uncompressed ZIP archives in memory. The file functions work by path and mode bits and keep no
 * state, except that MakePrivateDir refuses to recreate the folder last given to KeepFolder.
 * WritePrivateFile fills a temporary file and then moves it into place, so readers never see half
 * a file. ZipStore and ZipRead share the little-endian helpers and Crc32, and ZipRead finds its
 * way from the end record back to each entry.
 */
#include "sim_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QMutex g_keptMutex;
QString g_kept;  // guarded by g_keptMutex

// write() may take only part of the bytes: if 6 of 10 go out, the next round sends the remaining
// 4. An interrupted call is repeated; a return of 0 counts as failure, so the loop cannot spin.
bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// Makes a new or renamed entry of the folder survive a power loss. Failure is ignored, as the file
// is already in place.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The CRC-32 that ZIP uses, taken a byte at a time through a table. Empty data gives 0.
quint32 Crc32(const QByteArray& data)
{
    static quint32 table[256];
    // The initialiser of a static runs once, also with several threads, so the table is complete
    // before anyone reads it.
    static const bool ready = [] {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        return true;
    }();
    Q_UNUSED(ready);
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data)
        crc = table[(crc ^ static_cast<quint8>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Low byte first, as ZIP requires: 0x0800 is written as 00 08.
void Put16(QByteArray& out, quint16 v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void Put32(QByteArray& out, quint32 v)
{
    Put16(out, static_cast<quint16>(v & 0xFFFF));
    Put16(out, static_cast<quint16>(v >> 16));
}

// Fails without touching v unless both bytes lie inside the array: with 10 bytes, 8 is the last
// valid position. ZipRead relies on this for offsets taken from the archive.
bool Get16(const QByteArray& in, qint64 at, quint16& v)
{
    if (at < 0 || at + 2 > in.size())
        return false;
    // Without the casts a byte such as 0xFF could be sign-extended and spoil the other half.
    v = static_cast<quint16>(static_cast<quint8>(in[int(at)]) | (static_cast<quint8>(in[int(at + 1)]) << 8));
    return true;
}

bool Get32(const QByteArray& in, qint64 at, quint32& v)
{
    quint16 lo = 0, hi = 0;
    if (!Get16(in, at, lo) || !Get16(in, at + 2, hi))
        return false;
    v = lo | (quint32(hi) << 16);
    return true;
}

// Record signatures; Put32 writes this one as 50 4b 03 04, the familiar "PK" start.
const quint32 kLocalSig = 0x04034b50;
const quint32 kCentralSig = 0x02014b50;
const quint32 kEndSig = 0x06054b50;
const quint16 kUtf8Names = 0x0800;
// 1 January 1980 in DOS form: year 0, month 1 shifted left by 5, plus day 1, so 33. A fixed date
// lets equal entries give equal archives.
const quint16 kDate1980 = 0x21;

}  // namespace

namespace SimFiles {

void KeepFolder(const QString& folder)
{
    QMutexLocker lock(&g_keptMutex);
    // Brought to the same clean absolute form as the path in MakePrivateDir, which compares the
    // two as text. An empty folder lifts the ban.
    g_kept = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Walks down from the root and creates what is missing with mode 0700. Folders that exist keep
// their mode, and stat() lets a link to a folder count as one.
bool MakePrivateDir(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix;
    for (const QString& part : parts) {
        prefix += QLatin1Char('/') + part;
        struct stat info;
        if (::stat(Native(prefix).constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return false;
            continue;
        }
        {
            // A data folder moved or removed while the program runs is not made again.
            QMutexLocker lock(&g_keptMutex);
            // This stops paths below the kept folder too: for /a/kept/b the walk meets /a/kept
            // first.
            if (prefix == g_kept)
                return false;
        }
        // EEXIST means someone else made it since the stat() above.
        if (::mkdir(Native(prefix).constData(), 0700) != 0 && errno != EEXIST)
            return false;
        ::chmod(Native(prefix).constData(), 0700);  // the umask may have taken bits the owner needs
    }
    return true;
}

// Returns the earlier permission bits when it changed them, so 0755 becomes 0700 and 0755 is
// returned. 0 means that nothing was changed, whether there was no need or chmod failed.
int CloseToOthers(const QString& folder)
{
    struct stat info;
    const QByteArray native = Native(folder);
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()
        || (info.st_mode & 077) == 0)
        return 0;
    return ::chmod(native.constData(), info.st_mode & 07700) == 0 ? int(info.st_mode & 0777) : 0;
}

// Only write access of others matters here: 0755 passes, 0775 does not. A link fails even when it
// leads to such a folder, because lstat() looks at the link itself.
bool IsTrustedDir(const QString& folder)
{
    struct stat info;
    return ::lstat(Native(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 022) == 0;
}

bool EnsurePrivateFile(const QString& path)
{
    const QByteArray native = Native(path);
    // A new file is a file of its own; an existing one is checked by its path only:
    // closing any descriptor of a file drops every POSIX lock the process holds on it,
    // such as those of the store's open connections.
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
        return true;
    }
    if (errno != EEXIST)
        return false;
    struct stat info;
    // Character devices such as /dev/null are accepted and keep their mode.
    if (::lstat(native.constData(), &info) != 0 || !(S_ISREG(info.st_mode) || S_ISCHR(info.st_mode)))
        return false;
    // Keeps the owner's bits only: 0644 becomes 0600.
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        return ::chmod(native.constData(), info.st_mode & 0700) == 0;
    return true;
}

bool IsPrivateFile(const QString& path, QString* why)
{
    struct stat info;
    QString reason;
    if (::lstat(Native(path).constData(), &info) != 0)
        reason = QStringLiteral("missing");
    else if (!S_ISREG(info.st_mode))
        reason = QStringLiteral("not a regular file");
    else if (info.st_uid != ::geteuid())
        reason = QStringLiteral("owned by another user");
    else if ((info.st_mode & 077) != 0)
        reason = QStringLiteral("open to other users");
    // On success why is set to an empty text, so an old reason does not linger.
    if (why)
        *why = reason;
    return reason.isEmpty();
}

bool WritePrivateFile(const QString& path, const QByteArray& bytes, bool replace)
{
    // Made in the target's own folder, since rename works only within one file system. mkstemp
    // replaces the X's in place, so temp then holds the real name.
    QByteArray temp = Native(path) + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // Synced before the move, so that a crash cannot leave the final name on a file whose bytes
    // never reached the disk.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close() stands first so that it runs even after a failure; its own error counts too.
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        if (replace) {
            ok = ::rename(temp.constData(), Native(path).constData()) == 0;
        } else {
            // Never replaces: a file another call put there first is kept. Put in place
            // without a second name, which readers refuse; link() where the file system
            // cannot.
            ok = ::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, Native(path).constData(), RENAME_NOREPLACE) == 0;
            if (!ok && (errno == EINVAL || errno == ENOSYS))
                ok = ::link(temp.constData(), Native(path).constData()) == 0;
            else if (ok)
                temp.clear();
        }
    }
    // Removes the temporary file after a failure, and after link(), where it is still a second
    // name of the finished file. A successful rename leaves nothing to remove.
    if ((!ok || !replace) && !temp.isEmpty())
        ::unlink(temp.constData());
    if (ok)
        SyncFolder(QFileInfo(path).absolutePath());
    return ok;
}

// Writes a header, name and data for each entry, then the central directory, then the end record.
// The map's order fixes the order of entries.
QByteArray ZipStore(const std::map<QString, QByteArray>& entries)
{
    QByteArray out;
    QByteArray central;
    for (const auto& entry : entries) {
        const QByteArray name = entry.first.toUtf8();
        const QByteArray& data = entry.second;
        const quint32 crc = Crc32(data);
        // Taken before the header is written, as the directory must point at its start. A first
        // entry with a 1-byte name and 3 data bytes takes 30 + 1 + 3, so the second starts at 34.
        const quint32 offset = static_cast<quint32>(out.size());
        Put32(out, kLocalSig);
        Put16(out, 20);
        Put16(out, kUtf8Names);
        Put16(out, 0);  // stored
        Put16(out, 0);
        Put16(out, kDate1980);
        Put32(out, crc);
        // Compressed and real size are the same because the data is stored as it is.
        Put32(out, static_cast<quint32>(data.size()));
        Put32(out, static_cast<quint32>(data.size()));
        Put16(out, static_cast<quint16>(name.size()));
        Put16(out, 0);
        out.append(name);
        out.append(data);

        Put32(central, kCentralSig);
        Put16(central, 20);
        Put16(central, 20);
        Put16(central, kUtf8Names);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, kDate1980);
        Put32(central, crc);
        Put32(central, static_cast<quint32>(data.size()));
        Put32(central, static_cast<quint32>(data.size()));
        Put16(central, static_cast<quint16>(name.size()));
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put32(central, 0);
        Put32(central, offset);
        central.append(name);
    }
    const quint32 centralOffset = static_cast<quint32>(out.size());
    out.append(central);
    Put32(out, kEndSig);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<quint16>(entries.size()));
    Put16(out, static_cast<quint16>(entries.size()));
    Put32(out, static_cast<quint32>(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}

// Accepts stored entries only. After a false return entries may still hold those read before the
// bad one.
bool ZipRead(const QByteArray& archive, std::map<QString, QByteArray>& entries)
{
    entries.clear();
    const qint64 size = archive.size();
    qint64 end = -1;
    // The end record has 22 bytes plus a comment of up to 65535, so the search runs backwards: in
    // a 100-byte archive it starts at 78.
    for (qint64 at = size - 22; at >= 0 && at >= size - 22 - 65535; --at) {
        quint32 sig = 0;
        if (Get32(archive, at, sig) && sig == kEndSig) {
            end = at;
            break;
        }
    }
    quint16 count = 0;
    quint32 centralSize = 0, centralOffset = 0;
    // The sum is taken in 64 bits, as two large 32-bit values could wrap round and pass the check.
    if (end < 0 || !Get16(archive, end + 10, count) || !Get32(archive, end + 12, centralSize)
        || !Get32(archive, end + 16, centralOffset) || qint64(centralOffset) + centralSize > end)
        return false;
    qint64 at = centralOffset;
    for (int i = 0; i < count; ++i) {
        quint32 sig = 0, crc = 0, csize = 0, usize = 0, offset = 0;
        quint16 method = 0, nameLen = 0, extraLen = 0, commentLen = 0;
        if (!Get32(archive, at, sig) || sig != kCentralSig || !Get16(archive, at + 10, method)
            || !Get32(archive, at + 16, crc) || !Get32(archive, at + 20, csize) || !Get32(archive, at + 24, usize)
            || !Get16(archive, at + 28, nameLen) || !Get16(archive, at + 30, extraLen)
            || !Get16(archive, at + 32, commentLen) || !Get32(archive, at + 42, offset))
            return false;
        if (method != 0 || csize != usize || at + 46 + nameLen > size)
            return false;
        const QString name = QString::fromUtf8(archive.mid(int(at + 46), nameLen));
        quint16 localName = 0, localExtra = 0;
        quint32 localSig = 0;
        if (!Get32(archive, offset, localSig) || localSig != kLocalSig || !Get16(archive, offset + 26, localName)
            || !Get16(archive, offset + 28, localExtra))
            return false;
        // The local header's own lengths are used, as its extra field may differ from the one in
        // the directory.
        const qint64 dataAt = qint64(offset) + 30 + localName + localExtra;
        // Data must end before the directory starts, which also keeps the copy below inside the
        // archive.
        if (dataAt + usize > qint64(centralOffset))
            return false;
        const QByteArray data = archive.mid(int(dataAt), int(usize));
        if (Crc32(data) != crc)
            return false;
        // If a name occurs twice, the later entry wins.
        entries[name] = data;
        at += 46 + nameLen + extraLen + commentLen;
    }
    return true;
}

// Judges a stat result the caller already has; an empty text means no objection. Unlike
// IsPrivateFile it looks at the number of names but not at the permission bits.
QString Refusal(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("not a regular file");
    if (info.st_nlink != 1)
        return QStringLiteral("a file of more than one name (a hard link)");
    if (info.st_uid != ::geteuid())
        return QStringLiteral("owned by another user");
    return QString();
}

}  // namespace SimFiles
