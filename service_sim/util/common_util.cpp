#include <QCoreApplication>
#include <ctime>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QAtomicInt>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QUrl>
#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// After <cstdio>, which the decoder's header needs first.
#include <jpeglib.h>
#include <jerror.h>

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
    // The store and its journal are SQLite's alone: closing a descriptor of one of them
    // would drop the locks the store's connections hold.
    const QString store = SimPrivate()->store.Path();
    for (const QString& own : {store, store + QStringLiteral("-wal"), store + QStringLiteral("-shm")}) {
        struct stat ownInfo;
        if (::stat(QFile::encodeName(own).constData(), &ownInfo) == 0 && ownInfo.st_dev == info.st_dev
            && ownInfo.st_ino == info.st_ino)
            return FileUnreadable;
    }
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

quint32 Be32(const uchar* at)
{
    return (quint32(at[0]) << 24) | (quint32(at[1]) << 16) | (quint32(at[2]) << 8) | at[3];
}
int Be16(const uchar* at)
{
    return (at[0] << 8) | at[1];
}
qint32 Le32(const uchar* at)
{
    return qint32(quint32(at[0]) | (quint32(at[1]) << 8) | (quint32(at[2]) << 16) | (quint32(at[3]) << 24));
}

// What the rule read from a picture's bytes: its format and size, what its decode keeps
// besides the pixels, and the bytes the decoder is given (a PNG without its ancillary
// chunks, a JPEG up to its end marker).
struct Measured {
    int format = CCommonUtil::PictureNoFormat;
    QSize size;
    int pixelBytes = 4;       // a decoded pixel
    qint64 coefficients = 0;  // a JPEG decoded in several scans keeps them all
    bool scales = false;      // decodes at 1/2, 1/4 or 1/8 of its size
    int scans = 0;            // a JPEG's scans (counted to one past the limit)
    QByteArray decoded;       // what the decoder reads
};

// The bytes a JPEG's blocks take at full size (128 a block), kept until its last scan.
qint64 JpegCoefficients(const QSize& size, int components, const int* h, const int* v)
{
    int hMax = 1, vMax = 1;
    for (int c = 0; c < components; ++c) {
        hMax = qMax(hMax, h[c]);
        vMax = qMax(vMax, v[c]);
    }
    const qint64 mcuWide = (size.width() + 8 * hMax - 1) / (8 * hMax);
    const qint64 mcuHigh = (size.height() + 8 * vMax - 1) / (8 * vMax);
    qint64 bytes = 0;
    for (int c = 0; c < components; ++c)
        bytes += mcuWide * h[c] * mcuHigh * v[c] * 128;
    return bytes;
}

// Where a JPEG ends: just after its end marker, found by walking its scans and the
// segments between them from at (the first scan's data), each scan counted into scans.
// -1 when the bytes end first; the walk stops once scans passes the limit.
// Whatever follows the end marker (a phone's motion clip) is not the picture's.
qint64 JpegEnd(const uchar* data, qint64 size, qint64 at, int& scans)
{
    bool inScan = true;
    while (at < size) {
        if (inScan) {
            const void* mark = std::memchr(data + at, 0xff, size_t(size - at));
            if (!mark)
                return -1;
            at = static_cast<const uchar*>(mark) - data;
            if (at + 1 >= size)
                return -1;
            const int next = data[at + 1];
            if (next == 0x00 || (next >= 0xd0 && next <= 0xd7))
                at += 2; // a stuffed byte or a restart
            else if (next == 0xff)
                ++at; // fill
            else
                inScan = false;
            continue;
        }
        if (at + 2 > size)
            return -1;
        const int marker = data[at + 1];
        if (data[at] != 0xff || marker == 0xff) {
            ++at; // a stray byte before a marker, or fill: the decoder skips both
            continue;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2; // skipped as stray bytes too; TEM and a restart have no length
            continue;
        }
        if (marker == 0xd9)
            return at + 2;
        if (marker == 0xd8 || (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xcc))
            return -1; // another picture or frame inside this one
        if (at + 4 > size)
            return -1;
        const int length = Be16(data + at + 2);
        if (length < 2 || at + 2 + length > size)
            return -1;
        at += 2 + length;
        inScan = marker == 0xda;
        if (inScan && ++scans > CCommonUtil::kMaxJpegScans)
            return -1;
    }
    return -1;
}

// JPEG: the markers up to the first scan, then its scans up to its end marker. Only the
// frames the image library decodes in 8 bits (baseline, extended and progressive Huffman
// frames) of 1, 3 or 4 components.
bool MeasureJpeg(const QByteArray& bytes, Measured& m, bool headerOnly)
{
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    qint64 at = 2;
    int components = 0;
    bool progressive = false;
    int h[4] = {}, v[4] = {};
    while (at + 4 <= size) {
        const int marker = data[at + 1];
        if (data[at] != 0xff || marker == 0xff) {
            ++at; // a stray byte before a marker, or a fill byte: the decoder skips both
            continue;
        }
        if (marker == 0x00) {
            at += 2; // skipped as stray bytes too
            continue;
        }
        if (marker == 0xd8 || marker == 0xd9)
            return false;
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        const int length = Be16(data + at + 2);
        if (length < 2 || at + 2 + length > size)
            return false;
        const uchar* body = data + at + 4;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (components || (marker != 0xc0 && marker != 0xc1 && marker != 0xc2) || length < 8)
                return false;
            components = body[5];
            if (body[0] != 8 || (components != 1 && components != 3 && components != 4) || length < 8 + 3 * components)
                return false;
            m.size = QSize(Be16(body + 3), Be16(body + 1));
            if (m.size.isEmpty())
                return false;
            progressive = marker == 0xc2;
            for (int c = 0; c < components; ++c) {
                h[c] = body[7 + 3 * c] >> 4;
                v[c] = body[7 + 3 * c] & 15;
                if (h[c] < 1 || h[c] > 4 || v[c] < 1 || v[c] > 4)
                    return false;
            }
            m.format = CCommonUtil::PictureJpeg;
            m.scales = true;
            // A progressive picture keeps every coefficient until its last scan.
            if (progressive)
                m.coefficients = JpegCoefficients(m.size, components, h, v);
            if (headerOnly)
                return true;
        } else if (marker == 0xda) {
            if (!components || length < 3)
                return false;
            // Scans of some of the components only: the others come in later scans, and
            // the decoder keeps every coefficient until the last, as for a progressive one.
            if (!progressive && body[0] != components)
                m.coefficients = JpegCoefficients(m.size, components, h, v);
            m.scans = 1;
            const qint64 end = JpegEnd(data, size, at + 2 + length, m.scans);
            if (m.scans > CCommonUtil::kMaxJpegScans)
                return true; // refused by its scans, unread further
            if (end < 0)
                return false; // cut off before its end marker
            m.decoded = end == size ? bytes : bytes.left(int(end));
            return true;
        }
        at += 2 + length;
    }
    return false;
}

// PNG: the chunks. The decoder is given the critical ones and the transparency alone,
// so that text and other ancillary chunks are never read; it refuses image data far
// more than the rows inflate from (zlib never grows data by more than a few bytes a
// block, so anything beyond inflates to far more than the picture).
bool MeasurePng(const QByteArray& bytes, Measured& m, bool headerOnly)
{
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < 8 + 12 + 13 || Be32(data + 8) != 13 || memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    const uchar* header = data + 16;
    const qint64 width = Be32(header);
    const qint64 height = Be32(header + 4);
    const int depth = header[8];
    const int colour = header[9];
    const bool depthFits = colour == 0   ? (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)
                         : colour == 3 ? (depth == 1 || depth == 2 || depth == 4 || depth == 8)
                         : (colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16);
    if (width < 1 || height < 1 || width > 0x7fffffff || height > 0x7fffffff || !depthFits || header[12] > 1)
        return false;
    m.format = CCommonUtil::PicturePng;
    m.size = QSize(int(qMin<qint64>(width, INT_MAX)), int(qMin<qint64>(height, INT_MAX)));
    m.pixelBytes = depth == 16 ? 8 : 4;
    if (headerOnly)
        return true;
    const int channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    // Interlaced rows add at most a filter byte per pass row.
    const qint64 rowBytes = height * (8 + (width * channels * depth + 7) / 8);
    QByteArray kept = bytes.left(8);
    qint64 idat = 0;
    qint64 at = 8;
    while (at + 12 <= size) {
        const qint64 length = Be32(data + at);
        if (length > 0x7fffffff || at + 12 + length > size)
            return false;
        const QByteArray type = bytes.mid(int(at + 4), 4);
        const bool critical = (type.at(0) & 0x20) == 0;
        if (type == "IDAT") {
            idat += length;
            if (idat > rowBytes + rowBytes / 16 + 4096)
                return false;
        }
        if (critical && type != "IHDR" && type != "PLTE" && type != "IDAT" && type != "IEND")
            return false; // a chunk the decoder cannot skip
        if (critical || type == "tRNS")
            kept += bytes.mid(int(at), int(12 + length));
        if (type == "IEND") {
            m.decoded = kept;
            return idat > 0;
        }
        at += 12 + length;
    }
    return false;
}

// BMP: Windows bitmaps of 1 to 32 bits a pixel, plain or run-length coded, their rows
// from the bottom or (a negative height, plain only) from the top; pixels held as JPEG or
// PNG inside are refused.
bool MeasureBmp(const QByteArray& bytes, Measured& m, bool headerOnly)
{
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < 14 + 40)
        return false;
    const qint64 offset = quint32(Le32(data + 10));
    const qint32 info = Le32(data + 14);
    if (info != 40 && info != 52 && info != 56 && info != 108 && info != 124)
        return false;
    const qint64 width = Le32(data + 18);
    const qint32 rawHeight = Le32(data + 22);
    const qint64 height = rawHeight == INT_MIN ? 0 : qAbs(qint64(rawHeight));
    const int planes = data[26] | (data[27] << 8);
    const int bits = data[28] | (data[29] << 8);
    const qint32 compression = Le32(data + 30);
    const bool bitsFit = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool coded = (compression == 1 && bits == 8) || (compression == 2 && bits == 4);
    const bool plain = compression == 0 || (compression == 3 && (bits == 16 || bits == 32));
    if (width < 1 || height < 1 || planes != 1 || !bitsFit || !(plain || coded) || (coded && rawHeight < 0))
        return false;
    m.format = CCommonUtil::PictureBmp;
    m.size = QSize(int(qMin<qint64>(width, INT_MAX)), int(qMin<qint64>(height, INT_MAX)));
    if (headerOnly)
        return true;
    // Rows padded to four bytes; coded rows are never longer than their pixels need.
    const qint64 rows = qMin<qint64>(height, 1 << 20) * (((qMin<qint64>(width, 1 << 20) * bits + 31) / 32) * 4);
    if (offset < 14 + info || offset > size || (plain && size - offset < rows))
        return false;
    m.decoded = bytes;
    return true;
}

// The format by the first bytes, then its own measure.
bool Measure(const QByteArray& bytes, Measured& m, bool headerOnly)
{
    if (bytes.startsWith("\xff\xd8\xff"))
        return MeasureJpeg(bytes, m, headerOnly);
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return MeasurePng(bytes, m, headerOnly);
    if (bytes.startsWith("BM"))
        return MeasureBmp(bytes, m, headerOnly);
    return false;
}

QAtomicInt g_picturesDecoded;

// The size a use decodes at and the bytes that decode keeps: the picture's own size, or
// for a JPEG the largest of it, 1/2, 1/4 or 1/8 within the use's side and bytes (within
// its bytes alone where no scale is within its side: that decode is shrunk afterwards).
qint64 MemoryFor(const Measured& m, int use, QSize& decoded, int* scale = nullptr)
{
    const int side = CCommonUtil::PictureSideFor(use);
    const qint64 most = CCommonUtil::PictureBytesFor(use);
    const auto at = [&m](int n) { return QSize((m.size.width() + n - 1) / n, (m.size.height() + n - 1) / n); };
    const auto memory = [&m](const QSize& s) { return qint64(s.width()) * s.height() * m.pixelBytes + m.coefficients; };
    int chosen = 0;
    for (int n = 1; n <= (m.scales ? 8 : 1); n *= 2) {
        const QSize s = at(n);
        if (memory(s) > most)
            continue;
        if (!chosen)
            chosen = n;
        if (qMax(s.width(), s.height()) <= side) {
            chosen = n;
            break;
        }
    }
    if (!chosen)
        chosen = m.scales ? 8 : 1;
    if (scale)
        *scale = chosen;
    decoded = at(chosen);
    return memory(decoded);
}

// The rule: the check, with the size decoded and the bytes the decode takes. What the
// header alone refuses is refused before the rest of the file is read.
int Rule(const QByteArray& bytes, int use, Measured& m, QSize& decoded, qint64& cost, int* scale = nullptr)
{
    decoded = QSize();
    cost = 0;
    if (!Measure(bytes, m, true))
        return CCommonUtil::PictureUnreadable;
    if (m.size.width() > CCommonUtil::kMaxPictureSide || m.size.height() > CCommonUtil::kMaxPictureSide)
        return CCommonUtil::PictureTooLarge;
    if (MemoryFor(m, use, decoded) > CCommonUtil::PictureBytesFor(use))
        return CCommonUtil::PictureTooLarge;
    m = Measured();
    if (!Measure(bytes, m, false))
        return CCommonUtil::PictureUnreadable;
    if (m.scans > CCommonUtil::kMaxJpegScans)
        return CCommonUtil::PictureTooManyScans;
    const qint64 memory = MemoryFor(m, use, decoded, scale);
    // A JPEG decoded smaller still reads every coefficient: its source counted at a quarter.
    const qint64 source = qint64(m.size.width()) * m.size.height() * m.pixelBytes / (decoded != m.size ? 4 : 1);
    cost = qMax(memory, source);
    if (memory > CCommonUtil::PictureBytesFor(use))
        return CCommonUtil::PictureTooLarge;
    return CCommonUtil::PictureOk;
}

// The JPEG decoder's failures and its warnings of data missing or corrupt, which it would
// otherwise fill in with grey; and its progress, which stops a decode past the scans the
// rule counted.
struct JpegErrors {
    jpeg_error_mgr manager;
    jpeg_progress_mgr progress;
    jmp_buf failed;
};

void JpegProgress(j_common_ptr info)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > CCommonUtil::kMaxJpegScans)
        longjmp(reinterpret_cast<JpegErrors*>(info->err)->failed, 1);
}

void JpegFailed(j_common_ptr info)
{
    longjmp(reinterpret_cast<JpegErrors*>(info->err)->failed, 1);
}

void JpegMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    switch (info->err->msg_code) {
    case JWRN_HIT_MARKER:    // premature end of a data segment
    case JWRN_JPEG_EOF:      // premature end of the file
    case JWRN_MUST_RESYNC:   // a restart missing
    case JWRN_HUFF_BAD_CODE: // corrupt data
    case JWRN_BOGUS_PROGRESSION: // a scan's bits out of step with those before: corrupt
        longjmp(reinterpret_cast<JpegErrors*>(info->err)->failed, 1);
    default:
        break; // a note about markers, stray bytes or a scan header's parameters
    }
}

void JpegSilent(j_common_ptr) {}

// Decodes a JPEG at 1/scale of its size into out (RGB32, or Grayscale8 for one
// component); false, with out null, when it fails or warns of missing data.
bool ReadJpeg(const QByteArray& bytes, int scale, const QSize& expected, QImage* out)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFailed;
    errors.manager.emit_message = JpegMessage;
    errors.manager.output_message = JpegSilent;
    if (setjmp(errors.failed)) {
        jpeg_destroy_decompress(&info);
        *out = QImage();
        return false;
    }
    jpeg_create_decompress(&info);
    errors.progress.progress_monitor = JpegProgress;
    info.progress = &errors.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    const bool grey = info.num_components == 1;
    const bool cmyk = info.num_components == 4;
    info.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned int>(scale);
    jpeg_calc_output_dimensions(&info);
    if (QSize(int(info.output_width), int(info.output_height)) != expected) {
        jpeg_destroy_decompress(&info);
        return false; // the decoder reads another header than the rule did
    }
    *out = QImage(expected, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (out->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk) {
            // Inverted CMYK, as Adobe's programs write it: four bytes in, four out.
            QRgb* pixel = reinterpret_cast<QRgb*>(row);
            for (int x = 0; x < expected.width(); ++x) {
                const uchar* c = row + 4 * x;
                const int k = c[3];
                pixel[x] = qRgb(k * c[0] / 255, k * c[1] / 255, k * c[2] / 255);
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

int CCommonUtil::PictureFormatOf(const QByteArray& head, QSize* size)
{
    Measured m;
    const bool known = Measure(head, m, true);
    if (size)
        *size = known ? m.size : QSize();
    return known ? m.format : PictureNoFormat;
}

int CCommonUtil::MeasurePicture(const QByteArray& bytes, int use, QSize* size, qint64* cost)
{
    Measured m;
    QSize decoded;
    qint64 bytesTaken = 0;
    const int check = Rule(bytes, use, m, decoded, bytesTaken);
    if (size)
        *size = m.size;
    if (cost)
        *cost = bytesTaken;
    return check;
}

qint64 CCommonUtil::PictureMostPixels(const QByteArray& bytes, int use)
{
    Measured m;
    const qint64 side = kMaxPictureSide;
    if (!Measure(bytes, m, true) || m.size.isEmpty())
        return side * side;
    // Per pixel: its decode at the smallest scale the format has, and what it keeps besides.
    const double kept = double(m.coefficients) / (double(m.size.width()) * m.size.height());
    const int n = m.scales ? 8 : 1;
    const double each = double(m.pixelBytes) / (n * n) + kept;
    return qMin<qint64>(qint64(double(PictureBytesFor(use)) / each), side * side);
}

int CCommonUtil::PicturesDecoded()
{
    return g_picturesDecoded.loadAcquire();
}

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
    Measured m;
    QSize decoded;
    qint64 cost = 0;
    int scale = 1;
    const int check = Rule(bytes, use, m, decoded, cost, &scale);
    if (size)
        *size = m.size;
    if (check != PictureOk)
        return check;
    g_picturesDecoded.fetchAndAddOrdered(1);
    QImage read;
    if (m.format == PictureJpeg) {
        if (!ReadJpeg(m.decoded, scale, decoded, &read))
            return PictureUnreadable;
    } else {
        QBuffer buffer;
        buffer.setData(m.decoded);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, m.format == PicturePng ? "png" : "bmp");
        reader.setAutoDetectImageFormat(false);
        // (A BMP whose rows run from the top gives its height as negative.)
        const QSize header = reader.size();
        if (QSize(header.width(), qAbs(header.height())) != m.size)
            return PictureUnreadable; // the decoder reads another header than the rule did
        read = reader.read();
        if (read.isNull() || read.size() != m.size)
            return PictureUnreadable;
    }
    const int side = PictureSideFor(use);
    if (qMax(read.width(), read.height()) > side) {
        // Smooth scaling of 16-bit channels costs several times that of 8-bit ones.
        if (read.depth() > 32)
            read = read.convertToFormat(read.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        read = read.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    image = read;
    return PictureOk;
}

namespace {

bool HiddenChar(uint cp)
{
    if (cp == 0x115f || cp == 0x1160 || cp == 0x3164 || cp == 0xffa0 || cp == 0x2028 || cp == 0x2029)
        return true;
    if (cp >= 0xe0000 && cp <= 0xe007f)
        return true;
    return QChar::category(cp) == QChar::Other_Format;
}

}  // namespace

QString CCommonUtil::VisibleText(const QString& text, bool escapeBackslash, int maxChars)
{
    QString out;
    out.reserve(text.size());
    int chars = 0;
    const auto unit = [&out](ushort u) { out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0')); };
    for (int i = 0; i < text.size(); ++i) {
        if (maxChars >= 0 && chars >= maxChars) {
            out += QChar(0x2026);
            break;
        }
        ++chars;
        const ushort c = text.at(i).unicode();
        if (c == '\\' && escapeBackslash) {
            out += QLatin1String("\\\\");
        } else if (c == '\r') {
            out += QLatin1String("\\r");
        } else if (c == '\n') {
            out += QLatin1String("\\n");
        } else if (c == '\t') {
            out += QLatin1String("\\t");
        } else if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) {
            out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        } else if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const ushort low = text.at(i + 1).unicode();
            if (HiddenChar(QChar::surrogateToUcs4(c, low))) {
                unit(c);
                unit(low);
            } else {
                out += text.midRef(i, 2);
            }
            ++i;
        } else if (text.at(i).isSurrogate() || HiddenChar(c)) {
            unit(c);
        } else {
            out += text.at(i);
        }
    }
    return out;
}
