/*
 * Turns settings records, chosen by number and passed as void pointers, into compact JSON and
 * back, and packs stored rows into an exported zip and checks them on the way in. Encode seals
 * passwords before they enter the JSON, and Decode opens them through a small field reader that
 * collects one result for the whole record. The number alone decides the type a pointer is cast
 * to, so the switches over it must agree on each number's type. Encode and Decode must also share
 * their key names, since a key that is not found is silently passed over. The import decodes each
 * row into a scratch record before accepting it.
 */
#include "sim_settings.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <climits>
#include <cmath>
#include <string>

#include "sim_crypto.h"
#include "sim_files.h"
#include "svc_settings.h"

namespace {

// The two S overloads carry text between std::string, taken as UTF-8, and Qt's types; for a JSON
// value that is not a string the second gives an empty string, so its callers check the type
// first.
QString S(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QJsonValue& v) { return v.toString().toStdString(); }

// Passwords of the start-up settings are kept only while saving them or automatic
// login is on, and then sealed; false when a password to keep cannot be sealed.
bool SealIfKept(bool keep, const std::string& plain, std::string& sealed)
{
    // Cleared first, so that true with an empty result means there is nothing to store, while
    // false means a wanted password would be lost.
    sealed.clear();
    // An empty password is not sealed but stored as an empty string, which Sealed reads back as
    // empty without reporting a lost secret.
    if (!keep || plain.empty())
        return true;
    sealed = SimCrypto::Seal(plain);
    // An empty result from Seal counts as failure, which cannot be confused with an empty password
    // because that case has returned already.
    return !sealed.empty();
}

// BuildExport writes these entry names and the format mark, and ParseExport demands the same ones,
// so changing a value makes earlier exports unreadable.
const char* const kManifestName = "manifest.json";
const char* const kSettingsName = "settings.json";
const char* const kConfigFormat = "halvern-svc-config";

// Reads the fields of a stored record onto the record's present values: a field that
// is missing keeps its value, a field of the wrong type makes the record unreadable.
struct Fields {
    QJsonObject o;
    // One result for all fields read: it starts at Ok, and the worst outcome stays. Unreadable
    // replaces SecretLost, and SecretLost is set only over Ok.
    SimSettings::Read result = SimSettings::Read::Ok;

    // Does not stop the reading: the fields after a bad one are still applied, so a record
    // reported Unreadable may be partly changed and should not be used.
    void Fail() { result = SimSettings::Read::Unreadable; }

    // Accepts only whole numbers that fit an int: 8000 is taken, while 8000.5, 2147483648 and the
    // string "8000" make the record unreadable and leave the target as it was.
    void Int(const char* key, int& out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return;
        // JSON numbers are read as doubles; a value of another type gives 0 here and is caught by
        // the isDouble check below.
        const double n = v.toDouble();
        // The range has to be tested before the cast, because converting a double outside the int
        // range is undefined behaviour.
        if (!v.isDouble() || n != std::floor(n) || n < INT_MIN || n > INT_MAX)
            return Fail();
        out = static_cast<int>(n);
    }

    // An empty string is a value like any other and overwrites the target; only a missing key
    // leaves it alone.
    void Text(const char* key, std::string& out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return;
        if (!v.isString())
            return Fail();
        out = S(v);
    }

    // A secret sealed with a key that is not this install's any more is given empty.
    void Sealed(const char* key, std::string& out)
    {
        // Read into a local, so the sealed text never lands in the record. A missing key or a
        // wrong type leaves the local empty.
        std::string sealed;
        Text(key, sealed);
        // Unlike the other readers, this one also empties the target when the key is missing, so a
        // password already in the record does not survive.
        out.clear();
        // The check for Ok keeps an earlier Unreadable from being softened to SecretLost.
        if (!sealed.empty() && !SimCrypto::Open(sealed, out) && result == SimSettings::Read::Ok)
            result = SimSettings::Read::SecretLost;
    }

    // Replaces the whole map rather than merging into it: languages absent from the stored object
    // disappear, and a missing key keeps the present map.
    void Languages(const char* key, std::map<std::string, std::string>& out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return;
        if (!v.isObject())
            return Fail();
        // Emptied only once the value is known to be an object. A non-string entry further on
        // still leaves the map partly filled, with the result Unreadable.
        out.clear();
        const QJsonObject languages = v.toObject();
        for (auto it = languages.begin(); it != languages.end(); ++it) {
            if (!it.value().isString())
                return Fail();
            out[it.key().toStdString()] = S(it.value());
        }
    }
};

}  // namespace

namespace SimSettings {

// The numbers are listed one by one, not tested as a range. A new setting needs a case here and in
// Defaults, Encode, Decode and WithRecord, or an import refuses it.
bool Known(int number)
{
    switch (number) {
    case SYS_CFG_VIDEO:
    case SYS_CFG_AUDIO:
    case SYS_CFG_SNAPSHOT:
    case SYS_CFG_RECORD:
    case SYS_CFG_STARTUP:
    case SYS_CFG_COMM:
    case SYS_CFG_LOG:
    case SYS_CFG_ALARM:
    case SYS_CFG_SERVICE:
    case SYS_CFG_EMAIL:
    case SYS_CFG_CUSTOMIZED:
    case SYS_CFG_LANGUAGE:
        return true;
    default:
        return false;
    }
}

// Decides the scope form ParseExport demands: "user:" and digits for these numbers, an empty scope
// for the others. Moving a number between the groups makes existing exports that hold it fail to
// import.
bool PerUser(int number)
{
    return number == SYS_CFG_VIDEO || number == SYS_CFG_AUDIO || number == SYS_CFG_SNAPSHOT
        || number == SYS_CFG_RECORD || number == SYS_CFG_ALARM;
}

// The record must point to an object of the number's type, as the cast is not checked. An unknown
// number leaves it untouched.
void Defaults(int number, void* record, const QString& dataRoot)
{
    // cleanPath drops a trailing slash, so "/data/sim" and "/data/sim/" both lead to
    // "/data/sim/snapshot/" below.
    const std::string root = QDir::cleanPath(dataRoot).toStdString();
    switch (number) {
    case SYS_CFG_VIDEO:
        *static_cast<CVideoParam*>(record) = CVideoParam();
        break;
    case SYS_CFG_AUDIO:
        *static_cast<CAudioParam*>(record) = CAudioParam();
        break;
    case SYS_CFG_SNAPSHOT: {
        CSnapshotParam p;
        p.strPicPath = root + "/snapshot/";
        *static_cast<CSnapshotParam*>(record) = p;
        break;
    }
    case SYS_CFG_RECORD: {
        CRecordParam p;
        p.strLocalRecPath = root + "/record/";
        p.strDownloadPath = root + "/download/";
        *static_cast<CRecordParam*>(record) = p;
        break;
    }
    case SYS_CFG_STARTUP: {
        CStartupParam p;
        // A fresh start-up record points at this same machine over loopback.
        p.strServerAddr = "127.0.0.1";
        p.nPort = 8000;
        *static_cast<CStartupParam*>(record) = p;
        break;
    }
    case SYS_CFG_ALARM: {
        CAlarmParam p;
        p.strGeneralSound = root + "/sound/alarm.wav";
        *static_cast<CAlarmParam*>(record) = p;
        break;
    }
    case SYS_CFG_COMM:
        *static_cast<CCommParam*>(record) = CCommParam();
        break;
    case SYS_CFG_LOG:
        *static_cast<CLogParam*>(record) = CLogParam();
        break;
    case SYS_CFG_SERVICE:
        *static_cast<CServiceParam*>(record) = CServiceParam();
        break;
    case SYS_CFG_EMAIL:
        *static_cast<CEmailParam*>(record) = CEmailParam();
        break;
    case SYS_CFG_CUSTOMIZED:
        *static_cast<CCustomizedInfo*>(record) = CCustomizedInfo();
        break;
    case SYS_CFG_LANGUAGE:
        *static_cast<std::string*>(record) = "Eng";
        break;
    default:
        break;
    }
}

// Gives false with empty JSON for an unknown number or a password that cannot be sealed. The
// record is only read, and must be of the number's type.
bool Encode(int number, const void* record, QByteArray& json)
{
    json.clear();
    QJsonObject o;
    switch (number) {
    case SYS_CFG_VIDEO: {
        const auto& p = *static_cast<const CVideoParam*>(record);
        o = {{"processMode", p.nProcessMode}, {"displayMode", p.nDisplayMode}, {"protocol", p.nProtocol},
             {"gpuMode", p.nGpuMode}, {"vcaRule", p.nVcaRule}, {"shortPtzCtrl", p.nShortPtzCtrl},
             {"streamPolicy", p.nStreamPolicy}};
        break;
    }
    case SYS_CFG_AUDIO: {
        const auto& p = *static_cast<const CAudioParam*>(record);
        o = {{"compression", p.nCompression}, {"sampleRate", p.nSampleRate}};
        break;
    }
    case SYS_CFG_SNAPSHOT: {
        const auto& p = *static_cast<const CSnapshotParam*>(record);
        o = {{"picFormat", p.nPicFormat}, {"continuousCount", p.nContinuousCount}, {"interval", p.nInterval},
             {"snapMode", p.nSnapMode}, {"picPath", S(p.strPicPath)}};
        break;
    }
    case SYS_CFG_RECORD: {
        const auto& p = *static_cast<const CRecordParam*>(record);
        o = {{"localFormat", p.nLocalFormat}, {"localFormat2", p.nLocalFormat2},
             {"downloadFormat", p.nDownloadFormat}, {"downloadFormat2", p.nDownloadFormat2},
             {"downloadSpeed", p.nDownloadSpeed}, {"localRecPath", S(p.strLocalRecPath)},
             {"downloadPath", S(p.strDownloadPath)}};
        break;
    }
    case SYS_CFG_STARTUP: {
        const auto& p = *static_cast<const CStartupParam*>(record);
        // Either flag at exactly 1 keeps the three passwords; otherwise they are stored as empty
        // strings, so switching both off also drops earlier saved ones once this JSON replaces the
        // old.
        const bool keep = p.nAutoLogin == 1 || p.nSavePassword == 1;
        std::string password, cloudPassword, osPassword;
        // Sealing comes before the object is built, so one failure rejects the whole record
        // instead of storing it with a password silently missing.
        if (!SealIfKept(keep, p.strPassword, password) || !SealIfKept(keep, p.strCloudPassword, cloudPassword)
            || !SealIfKept(keep, p.strOsPassword, osPassword))
            return false;
        o = {{"autoLogin", p.nAutoLogin}, {"savePassword", p.nSavePassword}, {"serverAddr", S(p.strServerAddr)},
             {"port", p.nPort}, {"userName", S(p.strUserName)},
             {"password", S(password)}, {"loginType", p.nLoginType},
             {"serviceArea", p.nServiceArea}, {"cloudUser", S(p.strCloudUser)},
             {"cloudPassword", S(cloudPassword)},
             {"lastCloudDevId", S(p.strLastCloudDevId)}, {"osAutoLogin", p.nOsAutoLogin},
             {"osUser", S(p.strOsUser)}, {"osPassword", S(osPassword)}};
        break;
    }
    case SYS_CFG_COMM: {
        const auto& p = *static_cast<const CCommParam*>(record);
        o = {{"port", p.nPort}, {"baudRate", p.nBaudRate}, {"dataBits", p.nDataBits}, {"protocol", p.nProtocol}};
        break;
    }
    case SYS_CFG_LOG: {
        const auto& p = *static_cast<const CLogParam*>(record);
        o = {{"operationLogKeep", p.nOperationLogKeep}, {"alarmLogKeep", p.nAlarmLogKeep}};
        break;
    }
    case SYS_CFG_SERVICE: {
        const auto& p = *static_cast<const CServiceParam*>(record);
        o = {{"autoTimeSync", p.nAutoTimeSync}, {"syncInterval", p.nSyncInterval}, {"reserved", p.nReserved},
             {"reserved1", S(p.strReserved1)}, {"reserved2", S(p.strReserved2)}, {"reserved3", S(p.strReserved3)},
             {"reserved4", S(p.strReserved4)}};
        break;
    }
    case SYS_CFG_EMAIL: {
        const auto& p = *static_cast<const CEmailParam*>(record);
        std::string password;
        // No flag governs the mail password: it is kept whenever it is not empty.
        if (!SealIfKept(true, p.strPassword, password))
            return false;
        o = {{"server", S(p.strServer)}, {"port", p.nPort}, {"ssl", p.nSsl}, {"auth", p.nAuth},
             {"user", S(p.strUser)}, {"password", S(password)}, {"sender", S(p.strSender)},
             {"recipient1", S(p.strRecipient1)}, {"recipient2", S(p.strRecipient2)},
             {"recipient3", S(p.strRecipient3)}};
        break;
    }
    case SYS_CFG_ALARM: {
        const auto& p = *static_cast<const CAlarmParam*>(record);
        o = {{"soundEnable", p.nSoundEnable}, {"playBefore", p.nPlayBefore}, {"playAfter", p.nPlayAfter},
             {"generalSound", S(p.strGeneralSound)}, {"generalMode", p.nGeneralMode}, {"repeat", p.nRepeat},
             {"inputSound", S(p.strInputSound)}, {"offlineSound", S(p.strOfflineSound)},
             {"tamperSound", S(p.strTamperSound)}, {"motionSound", S(p.strMotionSound)},
             {"otherSound", S(p.strOtherSound)}};
        break;
    }
    case SYS_CFG_CUSTOMIZED: {
        const auto& p = *static_cast<const CCustomizedInfo*>(record);
        // The map becomes a nested object of language to text, the shape Languages expects.
        QJsonObject languages;
        for (const auto& entry : p.mapLanguage)
            languages.insert(S(entry.first), S(entry.second));
        o = {{"productName", S(p.strProductName)}, {"legalNotice", S(p.strLegalNotice)},
             {"noticeUrl", S(p.strNoticeUrl)}, {"version", S(p.strVersion)}, {"userManual", p.nUserManual},
             {"customerService", p.nCustomerService}, {"mobileApp", p.nMobileApp}, {"languages", languages},
             {"customLanguage", S(p.strCustomLanguage)}, {"cloudPage", p.nCloudPage},
             {"keyboardPage", p.nKeyboardPage}, {"ddnsLabel", S(p.strDdnsLabel)},
             {"smartCodingName", S(p.strSmartCodingName)}};
        break;
    }
    case SYS_CFG_LANGUAGE:
        // This record is a bare string, wrapped in an object because Decode refuses any document
        // that is not one.
        o = {{"code", S(*static_cast<const std::string*>(record))}};
        break;
    default:
        return false;
    }
    json = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return true;
}

// Lays the stored fields over what the record already holds, so the caller should fill it first,
// for instance with Defaults. Stored {"port":9000} then changes the port of a start-up record and
// keeps its server address, but empties its passwords. After SecretLost the remaining fields are
// usable; after Unreadable the record may be half updated.
Read Decode(int number, const QByteArray& json, void* record)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Empty bytes are a parse error too, so a blank value is Unreadable and not a record of
    // defaults. The record is still untouched here.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return Read::Unreadable;
    Fields f{doc.object()};
    switch (number) {
    case SYS_CFG_VIDEO: {
        auto& p = *static_cast<CVideoParam*>(record);
        f.Int("processMode", p.nProcessMode);
        f.Int("displayMode", p.nDisplayMode);
        f.Int("protocol", p.nProtocol);
        f.Int("gpuMode", p.nGpuMode);
        f.Int("vcaRule", p.nVcaRule);
        f.Int("shortPtzCtrl", p.nShortPtzCtrl);
        f.Int("streamPolicy", p.nStreamPolicy);
        return f.result;
    }
    case SYS_CFG_AUDIO: {
        auto& p = *static_cast<CAudioParam*>(record);
        f.Int("compression", p.nCompression);
        f.Int("sampleRate", p.nSampleRate);
        return f.result;
    }
    case SYS_CFG_SNAPSHOT: {
        auto& p = *static_cast<CSnapshotParam*>(record);
        f.Int("picFormat", p.nPicFormat);
        f.Int("continuousCount", p.nContinuousCount);
        f.Int("interval", p.nInterval);
        f.Int("snapMode", p.nSnapMode);
        f.Text("picPath", p.strPicPath);
        return f.result;
    }
    case SYS_CFG_RECORD: {
        auto& p = *static_cast<CRecordParam*>(record);
        f.Int("localFormat", p.nLocalFormat);
        f.Int("localFormat2", p.nLocalFormat2);
        f.Int("downloadFormat", p.nDownloadFormat);
        f.Int("downloadFormat2", p.nDownloadFormat2);
        f.Int("downloadSpeed", p.nDownloadSpeed);
        f.Text("localRecPath", p.strLocalRecPath);
        f.Text("downloadPath", p.strDownloadPath);
        return f.result;
    }
    case SYS_CFG_STARTUP: {
        auto& p = *static_cast<CStartupParam*>(record);
        f.Int("autoLogin", p.nAutoLogin);
        f.Int("savePassword", p.nSavePassword);
        f.Text("serverAddr", p.strServerAddr);
        f.Int("port", p.nPort);
        f.Text("userName", p.strUserName);
        // Sealed and not Text must be used for what Encode seals; Text would hand the sealed form
        // to the program as the password.
        f.Sealed("password", p.strPassword);
        f.Int("loginType", p.nLoginType);
        f.Int("serviceArea", p.nServiceArea);
        f.Text("cloudUser", p.strCloudUser);
        f.Sealed("cloudPassword", p.strCloudPassword);
        f.Text("lastCloudDevId", p.strLastCloudDevId);
        f.Int("osAutoLogin", p.nOsAutoLogin);
        f.Text("osUser", p.strOsUser);
        f.Sealed("osPassword", p.strOsPassword);
        return f.result;
    }
    case SYS_CFG_COMM: {
        auto& p = *static_cast<CCommParam*>(record);
        f.Int("port", p.nPort);
        f.Int("baudRate", p.nBaudRate);
        f.Int("dataBits", p.nDataBits);
        f.Int("protocol", p.nProtocol);
        return f.result;
    }
    case SYS_CFG_LOG: {
        auto& p = *static_cast<CLogParam*>(record);
        f.Int("operationLogKeep", p.nOperationLogKeep);
        f.Int("alarmLogKeep", p.nAlarmLogKeep);
        return f.result;
    }
    case SYS_CFG_SERVICE: {
        auto& p = *static_cast<CServiceParam*>(record);
        f.Int("autoTimeSync", p.nAutoTimeSync);
        f.Int("syncInterval", p.nSyncInterval);
        f.Int("reserved", p.nReserved);
        f.Text("reserved1", p.strReserved1);
        f.Text("reserved2", p.strReserved2);
        f.Text("reserved3", p.strReserved3);
        f.Text("reserved4", p.strReserved4);
        return f.result;
    }
    case SYS_CFG_EMAIL: {
        auto& p = *static_cast<CEmailParam*>(record);
        f.Text("server", p.strServer);
        f.Int("port", p.nPort);
        f.Int("ssl", p.nSsl);
        f.Int("auth", p.nAuth);
        f.Text("user", p.strUser);
        f.Sealed("password", p.strPassword);
        f.Text("sender", p.strSender);
        f.Text("recipient1", p.strRecipient1);
        f.Text("recipient2", p.strRecipient2);
        f.Text("recipient3", p.strRecipient3);
        return f.result;
    }
    case SYS_CFG_ALARM: {
        auto& p = *static_cast<CAlarmParam*>(record);
        f.Int("soundEnable", p.nSoundEnable);
        f.Int("playBefore", p.nPlayBefore);
        f.Int("playAfter", p.nPlayAfter);
        f.Text("generalSound", p.strGeneralSound);
        f.Int("generalMode", p.nGeneralMode);
        f.Int("repeat", p.nRepeat);
        f.Text("inputSound", p.strInputSound);
        f.Text("offlineSound", p.strOfflineSound);
        f.Text("tamperSound", p.strTamperSound);
        f.Text("motionSound", p.strMotionSound);
        f.Text("otherSound", p.strOtherSound);
        return f.result;
    }
    case SYS_CFG_CUSTOMIZED: {
        auto& p = *static_cast<CCustomizedInfo*>(record);
        f.Text("productName", p.strProductName);
        f.Text("legalNotice", p.strLegalNotice);
        f.Text("noticeUrl", p.strNoticeUrl);
        f.Text("version", p.strVersion);
        f.Int("userManual", p.nUserManual);
        f.Int("customerService", p.nCustomerService);
        f.Int("mobileApp", p.nMobileApp);
        f.Languages("languages", p.mapLanguage);
        f.Text("customLanguage", p.strCustomLanguage);
        f.Int("cloudPage", p.nCloudPage);
        f.Int("keyboardPage", p.nKeyboardPage);
        f.Text("ddnsLabel", p.strDdnsLabel);
        f.Text("smartCodingName", p.strSmartCodingName);
        return f.result;
    }
    case SYS_CFG_LANGUAGE:
        f.Text("code", *static_cast<std::string*>(record));
        return f.result;
    default:
        // An unknown number is reported like damaged JSON.
        return Read::Unreadable;
    }
}

// Calls fn with a default-constructed record of the number's type.
template <class Fn>
bool WithRecord(int number, Fn fn)
{
    // The record lives on this stack frame only during the call, so fn must not keep the pointer.
    // Its type has to be the one Defaults, Encode and Decode cast to for the same number; an
    // unknown number gives false without calling fn.
    switch (number) {
    case SYS_CFG_VIDEO: { CVideoParam r; return fn(&r); }
    case SYS_CFG_AUDIO: { CAudioParam r; return fn(&r); }
    case SYS_CFG_SNAPSHOT: { CSnapshotParam r; return fn(&r); }
    case SYS_CFG_RECORD: { CRecordParam r; return fn(&r); }
    case SYS_CFG_STARTUP: { CStartupParam r; return fn(&r); }
    case SYS_CFG_COMM: { CCommParam r; return fn(&r); }
    case SYS_CFG_LOG: { CLogParam r; return fn(&r); }
    case SYS_CFG_ALARM: { CAlarmParam r; return fn(&r); }
    case SYS_CFG_SERVICE: { CServiceParam r; return fn(&r); }
    case SYS_CFG_EMAIL: { CEmailParam r; return fn(&r); }
    case SYS_CFG_CUSTOMIZED: { CCustomizedInfo r; return fn(&r); }
    case SYS_CFG_LANGUAGE: { std::string r; return fn(&r); }
    default: return false;
    }
}

// Runs Defaults and then Encode on a scratch record, so the JSON has the same form as a saved one,
// with the default paths lying under dataRoot.
bool EncodeDefaults(int number, const QString& dataRoot, QByteArray& json)
{
    return WithRecord(number, [&](void* record) {
        Defaults(number, record, dataRoot);
        return Encode(number, record, json);
    });
}

// Takes rows keyed by scope and number, with the JSON made by Encode as value. Passwords stay in
// their sealed form, as nothing is opened here.
QByteArray BuildExport(const std::map<std::pair<QString, int>, QByteArray>& rows)
{
    QJsonArray settings;
    for (const auto& row : rows) {
        if (row.first.second == SYS_CFG_CUSTOMIZED)
            continue;  // belongs to the build, not to the configuration
        // The value goes in as a string and not as nested JSON, so its text comes back unchanged
        // on import.
        settings.append(QJsonObject{{"scope", row.first.first}, {"number", row.first.second},
                                    {"value", QString::fromUtf8(row.second)}});
    }
    // Counts the settings written, not the rows given: five rows with one customized record among
    // them give 4. ParseExport compares this number with the array it finds.
    const QJsonObject manifest{{"format", QLatin1String(kConfigFormat)}, {"version", 1},
                               {"settings", settings.size()}};
    return SimFiles::ZipStore({{QLatin1String(kManifestName), QJsonDocument(manifest).toJson()},
                               {QLatin1String(kSettingsName), QJsonDocument(settings).toJson()}});
}

// Fills rows as it goes and stops at the first bad one, so after false they may hold part of the
// import; use them only after true.
bool ParseExport(const QByteArray& zip, std::map<std::pair<QString, int>, QByteArray>& rows)
{
    rows.clear();
    std::map<QString, QByteArray> entries;
    if (!SimFiles::ZipRead(zip, entries))
        return false;
    const auto manifestEntry = entries.find(QLatin1String(kManifestName));
    const auto settingsEntry = entries.find(QLatin1String(kSettingsName));
    if (manifestEntry == entries.end() || settingsEntry == entries.end())
        return false;
    // Broken JSON gives an empty object here, which the format comparison below turns down.
    const QJsonObject manifest = QJsonDocument::fromJson(manifestEntry->second).object();
    const QJsonDocument settings = QJsonDocument::fromJson(settingsEntry->second);
    // The version must match the one BuildExport writes, and the count reveals a settings list
    // that was shortened or extended without its manifest.
    if (manifest["format"].toString() != QLatin1String(kConfigFormat) || manifest["version"].toInt() != 1
        || !settings.isArray() || manifest["settings"].toInt() != settings.array().size())
        return false;
    // Anchored at both ends: "user:12" matches, while "user:" and "user:1a" do not. Being static,
    // it is built once.
    static const QRegularExpression userScope(QStringLiteral("^user:[0-9]+$"));
    for (const QJsonValue& v : settings.array()) {
        const QJsonObject row = v.toObject();
        const QString scope = row["scope"].toString();
        // A missing or non-integer number becomes -1, so that it is not taken for the number 0.
        const int number = row["number"].toInt(-1);
        const QByteArray value = row["value"].toString().toUtf8();
        const bool scopeOk = PerUser(number) ? userScope.match(scope).hasMatch() : scope.isEmpty();
        // Known comes before the trial decoding, and customized records are refused just as
        // BuildExport leaves them out. SecretLost is accepted, so an export whose passwords were
        // sealed with another install's key can still be imported; those passwords then read as
        // empty.
        if (!Known(number) || number == SYS_CFG_CUSTOMIZED || !scopeOk
            || !WithRecord(number, [&](void* record) { return Decode(number, value, record) != Read::Unreadable; }))
            return false;
        // Of two rows with the same scope and number the later one wins, so rows may end up
        // smaller than the manifest's count.
        rows[{scope, number}] = value;
    }
    return true;
}

}  // namespace SimSettings
