/*
 * Converts client settings between typed records, their JSON text and an exported zip. A settings
 * number selects the record type behind each void pointer, so the caller must pass a record of
 * exactly that type. Encode and Decode mirror each other key by key, and passwords pass through
 * SimCrypto on the way in and out. BuildExport packs stored JSON rows, and ParseExport accepts
 * them back only after Decode has managed to read each one.
 */
#include "sim_settings.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <string>

#include "sim_crypto.h"
#include "sim_files.h"
#include "svc_settings.h"

namespace {

QString S(const std::string& s) { return QString::fromStdString(s); }
// A missing key or a value that is not a string gives an empty string, so Decode needs no check
// per field.
std::string S(const QJsonValue& v) { return v.toString().toStdString(); }

// Passwords of the start-up settings are kept only while saving them or automatic
// login is on, and then sealed; false when a password to keep cannot be sealed.
bool SealIfKept(bool keep, const std::string& plain, std::string& sealed)
{
    sealed.clear();
    // Nothing to keep counts as success with an empty result, so encoding again with saving turned
    // off removes a password stored before.
    if (!keep || plain.empty())
        return true;
    sealed = SimCrypto::Seal(plain);
    // Seal returns text even for the shortest input, so an empty result means that it failed, for
    // instance because no key could be loaded.
    return !sealed.empty();
}

// BuildExport and ParseExport share these three names. Changing any of them makes exports written
// before unreadable.
const char* const kManifestName = "manifest.json";
const char* const kSettingsName = "settings.json";
const char* const kConfigFormat = "halvern-svc-config";

// The result of Open is ignored because Open clears its output first: a missing or damaged value,
// or one sealed under another install's key, becomes an empty password. Decode therefore still
// succeeds and the other fields survive.
std::string OpenSealed(const QJsonValue& v)
{
    std::string plain;
    SimCrypto::Open(S(v), plain);
    return plain;
}

}  // namespace

namespace SimSettings {

// A new settings number needs a case here and also in Defaults, Encode, Decode and WithRecord,
// which each switch on the number themselves.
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

// Settings listed here are stored once per user, the others once with an empty scope. ParseExport
// uses this to decide which scope a row must have.
bool PerUser(int number)
{
    return number == SYS_CFG_VIDEO || number == SYS_CFG_AUDIO || number == SYS_CFG_SNAPSHOT
        || number == SYS_CFG_RECORD || number == SYS_CFG_ALARM;
}

// Overwrites the whole record with its defaults; an unknown number leaves it untouched.
void Defaults(int number, void* record, const QString& dataRoot)
{
    // cleanPath drops a trailing slash, so "/data/sim/" and "/data/sim" both give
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
        // Only the path depends on dataRoot; the other fields keep what the constructor gives
        // them. The record and alarm cases work the same way.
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
    // The language has no struct of its own: its record is a plain std::string holding the code.
    case SYS_CFG_LANGUAGE:
        *static_cast<std::string*>(record) = "Eng";
        break;
    default:
        break;
    }
}

// Builds a JSON object from the record and writes it out compactly. It returns false for an
// unknown number or when a password cannot be sealed, and json is then left empty.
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
        // One flag decides for all three passwords. With both settings at 0 they are written as
        // empty strings; a value other than 1 counts as off.
        const bool keep = p.nAutoLogin == 1 || p.nSavePassword == 1;
        std::string password, cloudPassword, osPassword;
        // Failing here refuses the whole record, so the settings are never encoded with a password
        // silently missing.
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
        // There is no setting for not saving this password, so it is always kept; an empty one
        // stays empty without being sealed.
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
        // The map becomes a nested object with the map's keys as its keys, which Decode walks to
        // rebuild it.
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
        // The single string is wrapped in an object because Decode refuses JSON whose top level is
        // not one.
        o = {{"code", S(*static_cast<const std::string*>(record))}};
        break;
    default:
        return false;
    }
    json = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return true;
}

// Fills the record from JSON and returns false only for text that is not a JSON object or for an
// unknown number, with the record unchanged. Missing keys and values of the wrong type are no
// error: they become 0 or an empty string, not the setting's default. For the audio settings "{}"
// gives compression 0 and sample rate 0, and true.
bool Decode(int number, const QByteArray& json, void* record)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    switch (number) {
    case SYS_CFG_VIDEO: {
        auto& p = *static_cast<CVideoParam*>(record);
        p.nProcessMode = o["processMode"].toInt();
        p.nDisplayMode = o["displayMode"].toInt();
        p.nProtocol = o["protocol"].toInt();
        p.nGpuMode = o["gpuMode"].toInt();
        p.nVcaRule = o["vcaRule"].toInt();
        p.nShortPtzCtrl = o["shortPtzCtrl"].toInt();
        p.nStreamPolicy = o["streamPolicy"].toInt();
        return true;
    }
    case SYS_CFG_AUDIO: {
        auto& p = *static_cast<CAudioParam*>(record);
        p.nCompression = o["compression"].toInt();
        p.nSampleRate = o["sampleRate"].toInt();
        return true;
    }
    case SYS_CFG_SNAPSHOT: {
        auto& p = *static_cast<CSnapshotParam*>(record);
        p.nPicFormat = o["picFormat"].toInt();
        p.nContinuousCount = o["continuousCount"].toInt();
        p.nInterval = o["interval"].toInt();
        p.nSnapMode = o["snapMode"].toInt();
        p.strPicPath = S(o["picPath"]);
        return true;
    }
    case SYS_CFG_RECORD: {
        auto& p = *static_cast<CRecordParam*>(record);
        p.nLocalFormat = o["localFormat"].toInt();
        p.nLocalFormat2 = o["localFormat2"].toInt();
        p.nDownloadFormat = o["downloadFormat"].toInt();
        p.nDownloadFormat2 = o["downloadFormat2"].toInt();
        p.nDownloadSpeed = o["downloadSpeed"].toInt();
        p.strLocalRecPath = S(o["localRecPath"]);
        p.strDownloadPath = S(o["downloadPath"]);
        return true;
    }
    case SYS_CFG_STARTUP: {
        auto& p = *static_cast<CStartupParam*>(record);
        p.nAutoLogin = o["autoLogin"].toInt();
        p.nSavePassword = o["savePassword"].toInt();
        p.strServerAddr = S(o["serverAddr"]);
        p.nPort = o["port"].toInt();
        p.strUserName = S(o["userName"]);
        // The three passwords go through OpenSealed, since Encode stored them sealed; a plain S()
        // would hand the sealed text out as the password.
        p.strPassword = OpenSealed(o["password"]);
        p.nLoginType = o["loginType"].toInt();
        p.nServiceArea = o["serviceArea"].toInt();
        p.strCloudUser = S(o["cloudUser"]);
        p.strCloudPassword = OpenSealed(o["cloudPassword"]);
        p.strLastCloudDevId = S(o["lastCloudDevId"]);
        p.nOsAutoLogin = o["osAutoLogin"].toInt();
        p.strOsUser = S(o["osUser"]);
        p.strOsPassword = OpenSealed(o["osPassword"]);
        return true;
    }
    case SYS_CFG_COMM: {
        auto& p = *static_cast<CCommParam*>(record);
        p.nPort = o["port"].toInt();
        p.nBaudRate = o["baudRate"].toInt();
        p.nDataBits = o["dataBits"].toInt();
        p.nProtocol = o["protocol"].toInt();
        return true;
    }
    case SYS_CFG_LOG: {
        auto& p = *static_cast<CLogParam*>(record);
        p.nOperationLogKeep = o["operationLogKeep"].toInt();
        p.nAlarmLogKeep = o["alarmLogKeep"].toInt();
        return true;
    }
    case SYS_CFG_SERVICE: {
        auto& p = *static_cast<CServiceParam*>(record);
        p.nAutoTimeSync = o["autoTimeSync"].toInt();
        p.nSyncInterval = o["syncInterval"].toInt();
        p.nReserved = o["reserved"].toInt();
        p.strReserved1 = S(o["reserved1"]);
        p.strReserved2 = S(o["reserved2"]);
        p.strReserved3 = S(o["reserved3"]);
        p.strReserved4 = S(o["reserved4"]);
        return true;
    }
    case SYS_CFG_EMAIL: {
        auto& p = *static_cast<CEmailParam*>(record);
        p.strServer = S(o["server"]);
        p.nPort = o["port"].toInt();
        p.nSsl = o["ssl"].toInt();
        p.nAuth = o["auth"].toInt();
        p.strUser = S(o["user"]);
        p.strPassword = OpenSealed(o["password"]);
        p.strSender = S(o["sender"]);
        p.strRecipient1 = S(o["recipient1"]);
        p.strRecipient2 = S(o["recipient2"]);
        p.strRecipient3 = S(o["recipient3"]);
        return true;
    }
    case SYS_CFG_ALARM: {
        auto& p = *static_cast<CAlarmParam*>(record);
        p.nSoundEnable = o["soundEnable"].toInt();
        p.nPlayBefore = o["playBefore"].toInt();
        p.nPlayAfter = o["playAfter"].toInt();
        p.strGeneralSound = S(o["generalSound"]);
        p.nGeneralMode = o["generalMode"].toInt();
        p.nRepeat = o["repeat"].toInt();
        p.strInputSound = S(o["inputSound"]);
        p.strOfflineSound = S(o["offlineSound"]);
        p.strTamperSound = S(o["tamperSound"]);
        p.strMotionSound = S(o["motionSound"]);
        p.strOtherSound = S(o["otherSound"]);
        return true;
    }
    case SYS_CFG_CUSTOMIZED: {
        auto& p = *static_cast<CCustomizedInfo*>(record);
        p.strProductName = S(o["productName"]);
        p.strLegalNotice = S(o["legalNotice"]);
        p.strNoticeUrl = S(o["noticeUrl"]);
        p.strVersion = S(o["version"]);
        p.nUserManual = o["userManual"].toInt();
        p.nCustomerService = o["customerService"].toInt();
        p.nMobileApp = o["mobileApp"].toInt();
        // The loop below only adds or replaces entries, so without this a language absent from the
        // JSON would survive from the record's earlier contents.
        p.mapLanguage.clear();
        // A missing or wrongly typed value gives an empty object, and the map then ends up empty.
        const QJsonObject languages = o["languages"].toObject();
        for (auto it = languages.begin(); it != languages.end(); ++it)
            p.mapLanguage[it.key().toStdString()] = S(it.value());
        p.strCustomLanguage = S(o["customLanguage"]);
        p.nCloudPage = o["cloudPage"].toInt();
        p.nKeyboardPage = o["keyboardPage"].toInt();
        p.strDdnsLabel = S(o["ddnsLabel"]);
        p.strSmartCodingName = S(o["smartCodingName"]);
        return true;
    }
    case SYS_CFG_LANGUAGE:
        *static_cast<std::string*>(record) = S(o["code"]);
        return true;
    default:
        return false;
    }
}

// Calls fn with a default-constructed record of the number's type.
template <class Fn>
bool WithRecord(int number, Fn fn)
{
    // The record lives only for the duration of the call, so fn must not keep the pointer. An
    // unknown number returns false without calling fn.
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

// Gives the default settings as JSON without the caller having to know the record type. It fails
// where Encode does, with json left empty.
bool EncodeDefaults(int number, const QString& dataRoot, QByteArray& json)
{
    return WithRecord(number, [&](void* record) {
        Defaults(number, record, dataRoot);
        return Encode(number, record, json);
    });
}

// Writes two zip entries, a manifest and the list of settings. Rows go in map order, by scope and
// then by number, so the same rows give the same list.
QByteArray BuildExport(const std::map<std::pair<QString, int>, QByteArray>& rows)
{
    QJsonArray settings;
    for (const auto& row : rows) {
        if (row.first.second == SYS_CFG_CUSTOMIZED)
            continue;  // belongs to the build, not to the configuration
        // The stored JSON is embedded as a string, not as a nested object, so ParseExport gets the
        // same text back. A value made by Encode carries its passwords still sealed.
        settings.append(QJsonObject{{"scope", row.first.first}, {"number", row.first.second},
                                    {"value", QString::fromUtf8(row.second)}});
    }
    // The count is taken after the customized rows were left out, so it matches the list that
    // ParseExport compares it with.
    const QJsonObject manifest{{"format", QLatin1String(kConfigFormat)}, {"version", 1},
                               {"settings", settings.size()}};
    return SimFiles::ZipStore({{QLatin1String(kManifestName), QJsonDocument(manifest).toJson()},
                               {QLatin1String(kSettingsName), QJsonDocument(settings).toJson()}});
}

// Reads what BuildExport wrote and refuses the whole file if any row is wrong. Rows read before
// the bad one may already be in the map, so use it only when the result is true.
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
    // Broken JSON here gives an empty object, which the format check below then turns down.
    const QJsonObject manifest = QJsonDocument::fromJson(manifestEntry->second).object();
    const QJsonDocument settings = QJsonDocument::fromJson(settingsEntry->second);
    // The count catches a list that lost or gained rows: a manifest saying 12 with 11 rows in the
    // list is refused.
    if (manifest["format"].toString() != QLatin1String(kConfigFormat) || manifest["version"].toInt() != 1
        || !settings.isArray() || manifest["settings"].toInt() != settings.array().size())
        return false;
    // "user:7" passes, while "user:" and "user:x" do not.
    static const QRegularExpression userScope(QStringLiteral("^user:[0-9]+$"));
    for (const QJsonValue& v : settings.array()) {
        const QJsonObject row = v.toObject();
        const QString scope = row["scope"].toString();
        // A missing number must not read as 0, because 0 is a settings number in its own right, as
        // the SetSysConfig@0 log row shows.
        const int number = row["number"].toInt(-1);
        const QByteArray value = row["value"].toString().toUtf8();
        // A per-user setting needs a user scope and any other setting an empty one, so a row
        // cannot move a setting from one kind to the other.
        const bool scopeOk = PerUser(number) ? userScope.match(scope).hasMatch() : scope.isEmpty();
        // The value is decoded into a temporary record just to prove that it can be read.
        // Customized rows are refused because BuildExport does not write them.
        if (!Known(number) || number == SYS_CFG_CUSTOMIZED || !scopeOk
            || !WithRecord(number, [&](void* record) { return Decode(number, value, record); }))
            return false;
        // The original text is kept, not the decoded record. If a scope and number occur twice the
        // later row wins, so the map can hold fewer rows than the manifest counts.
        rows[{scope, number}] = value;
    }
    return true;
}

}  // namespace SimSettings
