#include <QCoreApplication>
#include <ctime>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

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
