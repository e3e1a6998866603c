#include <QCoreApplication>
#include <ctime>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "service_private.h"
#include "sim_crypto.h"
#include "sim_files.h"
#include "svc_common_util.h"
#include "svc_manager.h"

std::string CCommonUtil::GetModulePath()
{
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString();
}

std::string CCommonUtil::GetDefaultDataPath()
{
    const QString path = SimControlRoot() + QStringLiteral("/client/");
    SimFiles::MakePrivateDir(path);
    return path.toStdString();
}

unsigned long CCommonUtil::ToULongIp(const char* dotted)
{
    if (!dotted)
        return 0;
    const QStringList parts = QString::fromUtf8(dotted).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    unsigned long value = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint octet = part.toUInt(&ok, 10);
        if (!ok || octet > 255)
            return 0;
        value = (value << 8) | octet;
    }
    return value;
}

std::string CCommonUtil::AscLocalTime2SysTime(const char* localTime)
{
    // The stand-in stores local time texts as they are.
    return localTime ? std::string(localTime) : std::string();
}

int CCommonUtil::SelectAssignedFile(const QString& path)
{
    CServiceManagerPrivate* d = SimPrivate();
    SimCallScope call(d, "SelectAssignedFile", path.toStdString());
    if (call.Forced())
        return call.Result();
    bool open = false;
    {
        QMutexLocker lock(&d->callMutex);
        open = d->openUrls;
    }
    if (open)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    return call.Done(SVC_OK);
}

std::string CCommonUtil::GetRecordFileChnName(const std::string& fileName)
{
    static const std::string kInvalid("\\/:*?\"<>|");
    std::string out;
    for (char c : fileName)
        if (kInvalid.find(c) == std::string::npos)
            out += c;
    return out;
}

int CCommonUtil::FindFileExists(const char* utf8Path)
{
    if (!utf8Path || !*utf8Path)
        return 0;
    return QFileInfo(QString::fromUtf8(utf8Path)).isFile() ? 1 : 0;
}

std::string CCommonUtil::GetLocalTimeString(int secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

int CCommonUtil::TimeStringToSecCount(const std::string& text)
{
    const QDateTime t =
        QDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return t.isValid() ? static_cast<int>(t.toSecsSinceEpoch()) : -1;
}

void CCommonUtil::SecCountToString2(int secs, std::string& out)
{
    const int s = secs < 0 ? 0 : secs;
    out = QString::asprintf("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60).toStdString();
}

int CCommonUtil::TimeStringToSecCount2(const std::string& text)
{
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return 0;
    int part[3] = {};
    for (int i = 0; i < 3; ++i) {
        const char hi = text[i * 3];
        const char lo = text[i * 3 + 1];
        if (hi < '0' || hi > '9' || lo < '0' || lo > '9')
            return 0;
        part[i] = (hi - '0') * 10 + (lo - '0');
    }
    if (part[1] > 59 || part[2] > 59)
        return 0;
    return part[0] * 3600 + part[1] * 60 + part[2];
}

void CCommonUtil::GetDayBeginEndTime(const QDate& date, int& begin, int& end)
{
    begin = static_cast<int>(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
    end = static_cast<int>(QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch());
}

void CCommonUtil::GetCurTime(int& secs) { secs = SimPrivate()->clock.Now(); }

namespace {

// The key lives in the data folder; before the library's first instance that is the
// folder the instance will use.
void EnsureKeyFile()
{
    SimCrypto::SetDefaultKeyFile(CServiceManagerPrivate::DefaultRoot() + QStringLiteral("/secret.key"));
}

}  // namespace

void CCommonUtil::ClearTextEncrypt(const std::string& in, std::string& out)
{
    EnsureKeyFile();
    out = SimCrypto::Seal(in);
}

void CCommonUtil::ClearTextDecrypt(const std::string& in, std::string& out)
{
    EnsureKeyFile();
    SimCrypto::Open(in, out);
}

void CCommonUtil::Encrypt(const std::string& plainUtf8, std::string& stored)
{
    stored = SimCrypto::HashPassword(plainUtf8);
}

int CCommonUtil::IsPlayForward(int speed)
{
    return ((speed >= 1 && speed <= 7) || (speed >= 202 && speed <= 204)) ? 1 : 0;
}

double CCommonUtil::GetPlaybackSpeedMagnification(int speed)
{
    switch (speed) {
    case 1: return 0.25;
    case 2: return 0.5;
    case 3: return 1;
    case 4: return 2;
    case 5: return 4;
    case 6: return 8;
    case 7: return 16;
    case 202: return 4;
    case 203: return 8;
    case 204: return 16;
    case 103: return -1;
    case 104: return -2;
    case 105: return -4;
    case 302: return -4;
    case 303: return -8;
    case 304: return -16;
    default: return 0;
    }
}

// The zone comes from the C library (TZ, else the system zone), so QDateTime's local
// times and these offsets always agree.
int CCommonUtil::GetTimeZone()
{
    tzset();
    return static_cast<int>(-timezone / 3600);
}

int CCommonUtil::GetDST()
{
    tzset();
    const time_t now = time(nullptr);
    struct tm local = {};
    localtime_r(&now, &local);
    return local.tm_isdst > 0 ? 1 : 0;
}

std::string CCommonUtil::GetLocalTimeString2(int secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("HH:mm")).toStdString();
}

std::string CCommonUtil::GetLocalTimeString4(int secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("HH:mm:ss")).toStdString();
}

int CCommonUtil::ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (path.isEmpty() || ::stat(name.constData(), &info) != 0)
        return FileUnreadable;
    if (!S_ISREG(info.st_mode))
        return FileNotRegular;
    if (info.st_size > maxBytes)
        return FileTooLarge;
    // Non-blocking, so that a pipe put in the file's place meanwhile cannot hold the read.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileUnreadable;
    int result = FileOk;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        result = FileNotRegular;
    else if (info.st_size > maxBytes)
        result = FileTooLarge;
    QByteArray read;
    if (result == FileOk) {
        read.resize(int(info.st_size) + 1);
        qint64 done = 0;
        while (done < read.size()) {
            const ssize_t n = ::read(fd, read.data() + done, size_t(read.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = FileUnreadable;
                break;
            }
            if (n == 0)
                break;
            done += n;
        }
        if (done > maxBytes)
            result = FileTooLarge; // grew while read
        read.truncate(int(done));
    }
    ::close(fd);
    if (result == FileOk)
        bytes = read;
    return result;
}

namespace {

// Whether a JPEG or PNG runs to its end marker; the decoders fill a cut-off picture in
// with grey instead of failing. Other formats fail on their own.
bool EndsWhole(const QByteArray& bytes)
{
    int end = bytes.size();
    while (end > 0 && bytes.at(end - 1) == '\0')
        --end; // padding some writers add
    if (bytes.startsWith("\xff\xd8"))
        return end >= 4 && bytes.at(end - 2) == '\xff' && bytes.at(end - 1) == '\xd9';
    if (bytes.startsWith("\x89PNG")) {
        const int iend = bytes.lastIndexOf("IEND", end - 1);
        return iend >= 0 && iend >= end - 64;
    }
    return true;
}

// Whether a PNG's compressed image data is far more than its rows inflate from: zlib
// never grows data by more than a few bytes a block, so anything beyond is data that
// inflates to far more than the picture (a decompression bomb).
bool PngDataOversized(const QByteArray& bytes)
{
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    auto be32 = [data](qint64 at) {
        return (quint32(data[at]) << 24) | (quint32(data[at + 1]) << 16) | (quint32(data[at + 2]) << 8) | data[at + 3];
    };
    qint64 at = 8;
    qint64 rowBytes = 0;
    qint64 idat = 0;
    while (at + 12 <= size) {
        const qint64 length = be32(at);
        const QByteArray type = bytes.mid(int(at + 4), 4);
        if (type == "IHDR" && length >= 13 && at + 8 + 13 <= size) {
            const qint64 width = be32(at + 8);
            const qint64 height = be32(at + 12);
            const int depth = data[at + 16];
            const int colour = data[at + 17];
            const int channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
            // Interlaced rows add at most a filter byte per pass row.
            rowBytes = height * (8 + (width * channels * depth + 7) / 8);
        } else if (type == "IDAT") {
            idat += length;
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    return idat > rowBytes + rowBytes / 16 + 4096;
}

} // namespace

int CCommonUtil::PictureSideFor(int use)
{
    switch (use) {
    case PictureFace:
        return 1024;
    case PicturePhoto:
        return 2048;
    default:
        return kMaxPictureSide;
    }
}

qint64 CCommonUtil::PictureBytesFor(int use)
{
    // A decode of 48 MiB takes under 300 ms on one core, for any format; a face photo,
    // decoded where it is shown, under 50 ms; a vehicle photo leaves room to shrink it.
    switch (use) {
    case PictureFace:
        return 8 << 20;
    case PicturePhoto:
        return 32 << 20;
    default:
        return 48 << 20;
    }
}

int CCommonUtil::DecodePicture(const QByteArray& bytes, QImage& image, QSize* size, int use)
{
    image = QImage();
    if (size)
        *size = QSize();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize found = reader.canRead() ? reader.size() : QSize();
    if (size)
        *size = found;
    if (!found.isValid() || found.isEmpty())
        return PictureUnreadable;
    if (found.width() > kMaxPictureSide || found.height() > kMaxPictureSide)
        return PictureTooLarge;
    if (!EndsWhole(bytes))
        return PictureUnreadable;
    const bool png = bytes.startsWith("\x89PNG");
    if (png && PngDataOversized(bytes))
        return PictureUnreadable;
    // The size decoded: a 1/2^n of the picture where the format decodes smaller.
    const int side = PictureSideFor(use);
    QSize decoded = found;
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && !png) {
        for (int n = 2; n <= 8 && qMax(decoded.width(), decoded.height()) > side; n *= 2)
            decoded = QSize((found.width() + n - 1) / n, (found.height() + n - 1) / n);
    }
    const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    if (qint64(decoded.width()) * decoded.height() * qMax(bits, 32) / 8 > PictureBytesFor(use))
        return PictureTooLarge;
    if (decoded != found)
        reader.setScaledSize(decoded);
    QImage read = reader.read();
    if (read.isNull())
        return PictureUnreadable;
    if (qMax(read.width(), read.height()) > side) {
        // Smooth scaling of 16-bit channels costs several times that of 8-bit ones.
        if (read.depth() > 32)
            read = read.convertToFormat(read.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        read = read.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    image = read;
    return PictureOk;
}
