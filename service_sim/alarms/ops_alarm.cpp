// Alarm mail and alarm traps of the stand-in.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

#include "service_private.h"
#include "sim_control.h"
#include "sim_files.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Keeps mail as JSON files in an outbox folder instead of contacting a mail server, and posts
// alarm traps and linked live views to the notifier. Both SendMail overloads check their settings
// and then write one file, sharing one delay and one serial counter; SimControl::Outbox reads the
// files back in name order. Trap and link events carry raw addresses in their event words, so the
// shared pointer that owns the data is posted along with them. SimStartEnvLinkLive repeats one
// link event on a timer for the channels listed in an environment variable.
const int kSmtpConnectFailed = 2040;
const int kSmtpAuthFailed = 2041;
const int kSmtpSendFailed = 2042;
const long long kEnvLinkAlarmId = 990001;
// Thirty events 2000 ms apart: the first comes about 2 seconds after the timer starts, the last
// after about 60.
const int kEnvLinkRepeats = 30;
const int kEnvLinkIntervalMs = 2000;

// AlarmGetSubTypeName picks eng or chs by the language setting. Both point to string literals,
// which last as long as the program.
struct SubTypeName {
    long long id;
    const char* eng;
    const char* chs;
};
// The demo site's sub-types of the alarm control panel (1001xx) and door access (1004xx).
const SubTypeName kSubTypeNames[] = {
    {100101, "Zone fire", "\xe9\x98\xb2\xe5\x8c\xba\xe7\x81\xab\xe8\xad\xa6"},
    {100102, "Zone intrusion", "\xe9\x98\xb2\xe5\x8c\xba\xe5\x85\xa5\xe4\xbe\xb5"},
    {100401, "Door forced", "\xe9\x97\xa8\xe8\xa2\xab\xe5\xbc\xba\xe8\xa1\x8c\xe6\x89\x93\xe5\xbc\x80"},
    {100402, "Door held open", "\xe9\x97\xa8\xe9\x95\xbf\xe6\x97\xb6\xe9\x97\xb4\xe6\x9c\xaa\xe5\x85\xb3"},
};

// Atomic, so SetMailDelay can change it while another thread is sending; 0 means no pause.
std::atomic<int> g_mailDelayMs{0};
// Separates mails written within the same millisecond. It restarts with the process, where the
// timestamp ahead of it in the name keeps the order.
std::atomic<int> g_mailSerial{0};

// Ends in a slash because the callers append the file name directly.
QString OutboxDir(CServiceManagerPrivate* d) { return d->Root() + QStringLiteral("/outbox/"); }

// The addresses of recipients 1 to 3 that are set, in that order.
QJsonArray Recipients(const CEmailParam& p)
{
    QJsonArray to;
    // A recipient counts as set when it holds an '@'; others are dropped without an error. With 1
    // and 3 filled in and 2 empty, the array has two entries.
    for (const std::string* r : {&p.strRecipient1, &p.strRecipient2, &p.strRecipient3})
        if (r->find('@') != std::string::npos)
            to.append(QString::fromStdString(*r));
    return to;
}

}  // namespace

// Sends with the stored mail settings. The first check that fails decides the result, so the order
// of the steps matters to callers that tell the codes apart.
int CServiceManager::SendMail(CEmailLetter& letter)
{
    SimCallScope call(d, "SendMail", letter.strSubject);
    if (call.Forced())
        return call.Result();
    // Blocks the calling thread. It stands after the forced result, which therefore returns at
    // once, and before the checks, so a mail that is refused is delayed too.
    if (const int delay = g_mailDelayMs.load())
        QThread::msleep(static_cast<unsigned long>(delay));
    CEmailParam mail;
    // Unreadable settings and an empty server name give the same code.
    if (GetSysConfig(SYS_CFG_EMAIL, &mail) != SVC_OK || mail.strServer.empty())
        return call.Done(kSmtpConnectFailed);
    const QJsonArray to = Recipients(mail);
    if (to.isEmpty())
        return call.Done(kSmtpSendFailed);
    const QString dir = OutboxDir(d);
    // Checked on every send, so an outbox removed between two mails does not stop the next one.
    if (!SimFiles::MakePrivateDir(dir))
        return call.Done(SVC_ERR_IO);
    QJsonObject o{{"subject", QString::fromStdString(letter.strSubject)},
        {"content", QString::fromStdString(letter.strContent)}, {"server", QString::fromStdString(mail.strServer)},
        {"to", to}};
    // Names sort in sending order.
    const QString name = QStringLiteral("%1_%2.json")
                             .arg(QDateTime::currentMSecsSinceEpoch(), 14, 10, QLatin1Char('0'))
                             .arg(++g_mailSerial, 6, 10, QLatin1Char('0'));
    if (!SimFiles::WritePrivateFile(dir + name, QJsonDocument(o).toJson(QJsonDocument::Compact), false))
        return call.Done(SVC_ERR_IO);
    return call.Done(SVC_OK);
}

namespace {

// A host name (letters, digits, hyphens, dot-separated labels) or a dotted IPv4 address.
bool IsMailServer(const std::string& server)
{
    const QString text = QString::fromStdString(server);
    // Each part is 250-255, 200-249 or 0-199, so 256 fails while a leading zero as in 01 passes.
    // The static patterns are built on the first call and reused.
    static const QRegularExpression ipv4(
        QStringLiteral("^((25[0-5]|2[0-4]\\d|1?\\d?\\d)\\.){3}(25[0-5]|2[0-4]\\d|1?\\d?\\d)$"));
    static const QRegularExpression digitsAndDots(QStringLiteral("^[0-9.]+$"));
    // The lookahead caps the whole name at 253 characters. A label has 1 to 63 (1 + 61 + 1) and
    // neither starts nor ends with a hyphen; an empty string does not match.
    static const QRegularExpression host(
        QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    if (digitsAndDots.match(text).hasMatch())
        return ipv4.match(text).hasMatch();
    return host.match(text).hasMatch();
}

}  // namespace

// Uses the given account instead of the stored settings and mails recipient 1 only; recipients 2
// and 3 are not read.
int CServiceManager::SendMail(CEmailParam& account, CEmailLetter& letter)
{
    SimCallScope call(d, "SendMail", account.strRecipient1 + "," + letter.strSubject);
    if (call.Forced())
        return call.Result();
    if (const int delay = g_mailDelayMs.load())
        QThread::msleep(static_cast<unsigned long>(delay));
    if (!IsMailServer(account.strServer))
        return call.Done(kSmtpConnectFailed);
    // Only the presence of a user and password is checked, and only when nAuth is 1.
    if (account.nAuth == 1 && (account.strUser.empty() || account.strPassword.empty()))
        return call.Done(kSmtpAuthFailed);
    if (account.strRecipient1.find('@') == std::string::npos)
        return call.Done(kSmtpSendFailed);
    const QString dir = OutboxDir(d);
    if (!SimFiles::MakePrivateDir(dir))
        return call.Done(SVC_ERR_IO);
    QJsonObject o{{"subject", QString::fromStdString(letter.strSubject)},
        {"content", QString::fromStdString(letter.strContent)}, {"server", QString::fromStdString(account.strServer)},
        {"to", QJsonArray{QString::fromStdString(account.strRecipient1)}}};
    // Millisecond 1700000000000 with serial 7 gives 01700000000000_000007.json. The zero-padded
    // widths make text order match time order, which Outbox relies on.
    const QString name = QStringLiteral("%1_%2.json")
                             .arg(QDateTime::currentMSecsSinceEpoch(), 14, 10, QLatin1Char('0'))
                             .arg(++g_mailSerial, 6, 10, QLatin1Char('0'));
    if (!SimFiles::WritePrivateFile(dir + name, QJsonDocument(o).toJson(QJsonDocument::Compact), false))
        return call.Done(SVC_ERR_IO);
    return call.Done(SVC_OK);
}

void SimControl::RaiseAlarmTrap(long long device, int type, int level, const std::string& time)
{
    auto trap = std::make_shared<CAlarmTrapBean>();
    trap->lDevId = device;
    trap->nType = type;
    trap->nLevel = level;
    trap->strTime = time;
    // The word is a bare address and owns nothing; the shared pointer handed to PostEvent is what
    // can keep the bean alive for receivers.
    const long long word = static_cast<long long>(reinterpret_cast<quintptr>(trap.get()));
    SimPrivate()->notifier.PostEvent(
        SvcEvent::AlarmPopup::kGroup, CEventBean(SvcEvent::AlarmPopup::kTrap, word, 0, 0), trap);
}

int CServiceManager::AlarmGetSubTypeName(long long subType, std::string& name)
{
    SimCallScope call(d, "AlarmGetSubTypeName", std::to_string(subType));
    if (call.Forced())
        return call.Result();
    for (const SubTypeName& entry : kSubTypeNames) {
        // A removed sub-type is skipped like a non-matching one, so the loop runs out, the call
        // reports not found and name stays unchanged.
        if (entry.id != subType || SimSubTypeRemoved(subType))
            continue;
        std::string language;
        // Read on each call, so a language change shows at the next one. Any value other than
        // "Chs" gives the English name.
        GetSysConfig(SYS_CFG_LANGUAGE, &language);
        name = language == "Chs" ? entry.chs : entry.eng;
        return call.Done(SVC_OK);
    }
    return call.Done(SVC_ERR_NOT_FOUND);
}

void SimControl::RaiseLinkLive(const CAlarmBean& alarm, const std::list<CLinkLiveBean>& links)
{
    // One allocation holds copies of both the alarm and the links, so a single shared pointer
    // covers the two addresses posted below.
    auto payload = std::make_shared<std::pair<CAlarmBean, std::list<CLinkLiveBean>>>(alarm, links);
    const long long w1 = static_cast<long long>(reinterpret_cast<quintptr>(&payload->first));
    const long long w2 = static_cast<long long>(reinterpret_cast<quintptr>(&payload->second));
    SimPrivate()->notifier.PostEvent(
        SvcEvent::AlarmView::kGroup, CEventBean(SvcEvent::AlarmView::kLinkLive, w1, w2, 0), payload);
}

void SimStartEnvLinkLive()
{
    // A comma-separated list of channel ids; empty parts are skipped, so "5,,7" gives two. An
    // unset variable gives an empty list and nothing starts.
    const QStringList ids = QString::fromLocal8Bit(qgetenv("SVCSIM_LINK_LIVE")).split(',', Qt::SkipEmptyParts);
    QCoreApplication* app = QCoreApplication::instance();
    if (ids.isEmpty() || !app)
        return;
    std::list<CLinkLiveBean> links;
    for (const QString& id : ids)
        links.emplace_back(id.toLongLong(), 0);
    CAlarmBean alarm;
    alarm.lAlarmId = kEnvLinkAlarmId;
    alarm.nType = 501;
    alarm.nLevel = 1;
    // front() is valid because an empty id list has already returned. The first listed channel
    // becomes the alarm's source.
    alarm.lSrcId = links.front().lChnId;
    alarm.strSrcName = "Linked alarm";
    // Taken once, so all the repeated events carry the same time.
    alarm.strTime = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss").toStdString();
    // The timer lives on the application's thread, whichever thread logged in.
    QMetaObject::invokeMethod(
        app,
        [app, alarm, links] {
            auto* timer = new QTimer(app);
            // The lambda is mutable because it counts left down in its own copy; it also owns its
            // copies of the alarm and the links.
            QObject::connect(timer, &QTimer::timeout, timer, [timer, left = kEnvLinkRepeats, alarm, links]() mutable {
                SimControl::RaiseLinkLive(alarm, links);
                if (--left <= 0) {
                    timer->stop();
                    // Deleting the timer directly would destroy it, and this running lambda, in
                    // the middle of its own signal.
                    timer->deleteLater();
                }
            });
            timer->start(kEnvLinkIntervalMs);
        },
        Qt::QueuedConnection);
}

std::vector<CEmailLetter> SimControl::Outbox()
{
    std::vector<CEmailLetter> letters;
    QDir dir(OutboxDir(SimPrivate()));
    // Sorting by name returns the letters oldest first. A missing folder gives an empty list.
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Content that is not a JSON object yields a letter with empty subject and text. The
        // stored server and recipients are not returned.
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        letters.emplace_back(o.value("subject").toString().toStdString(), o.value("content").toString().toStdString());
    }
    return letters;
}

// A SendMail already sleeping keeps the delay it read.
void SimControl::SetMailDelay(int ms) { g_mailDelayMs = ms; }
