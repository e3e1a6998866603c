// Alarm mail and alarm traps of the stand-in.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <atomic>
#include <memory>

#include "service_private.h"
#include "sim_control.h"
#include "sim_files.h"
#include "svc_manager.h"

namespace {

const int kSmtpConnectFailed = 2040;
const int kSmtpSendFailed = 2042;
const int kEventGroupAlarm = 6;
const int kEventAlarmTrap = 9;

// Atomic because a test may set it while SendMail runs on another thread; shared by the whole
// process.
std::atomic<int> g_mailDelayMs{0};
// Keeps names apart when two mails fall into the same millisecond. Both parts of a name are padded
// with zeros, so sorting by text matches sorting by number.
std::atomic<int> g_mailSerial{0};

QString OutboxDir(CServiceManagerPrivate* d) { return d->Root() + QStringLiteral("/outbox/"); }

// The addresses of recipients 1 to 3 that are set, in that order.
QJsonArray Recipients(const CEmailParam& p)
{
    QJsonArray to;
    for (const std::string* r : {&p.strRecipient1, &p.strRecipient2, &p.strRecipient3})
        if (r->find('@') != std::string::npos)
            to.append(QString::fromStdString(*r));
    return to;
}

}  // namespace

// Sends nothing over the network: a letter becomes a JSON file in the outbox folder, where
// SimControl::Outbox reads it back. The mail settings are read anew for each letter, so a change
// applies to the next one.
int CServiceManager::SendMail(CEmailLetter& letter)
{
    SimCallScope call(d, "SendMail", letter.strSubject);
    if (call.Forced())
        return call.Result();
    // Blocks the calling thread; a forced result returns before this wait.
    if (const int delay = g_mailDelayMs.load())
        QThread::msleep(static_cast<unsigned long>(delay));
    CEmailParam mail;
    // A missing server is reported as a failed connection, missing recipients further down as a
    // failed sending.
    if (GetSysConfig(SYS_CFG_EMAIL, &mail) != SVC_OK || mail.strServer.empty())
        return call.Done(kSmtpConnectFailed);
    const QJsonArray to = Recipients(mail);
    if (to.isEmpty())
        return call.Done(kSmtpSendFailed);
    const QString dir = OutboxDir(d);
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

void SimControl::RaiseAlarmTrap(long long device, int type, int level, const std::string& time)
{
    auto trap = std::make_shared<CAlarmTrapBean>();
    trap->lDevId = device;
    trap->nType = type;
    trap->nLevel = level;
    trap->strTime = time;
    // The event carries the trap's bare address, which is valid only while a shared pointer holds
    // the object; that is why trap is posted along with it.
    const long long word = static_cast<long long>(reinterpret_cast<quintptr>(trap.get()));
    SimPrivate()->notifier.PostEvent(kEventGroupAlarm, CEventBean(kEventAlarmTrap, word, 0, 0), trap);
}

// Sorting by name gives the sending order. Only subject and content are returned, not the server
// or the recipients, and files that cannot be opened are skipped.
std::vector<CEmailLetter> SimControl::Outbox()
{
    std::vector<CEmailLetter> letters;
    QDir dir(OutboxDir(SimPrivate()));
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        letters.emplace_back(o.value("subject").toString().toStdString(), o.value("content").toString().toStdString());
    }
    return letters;
}

void SimControl::SetMailDelay(int ms) { g_mailDelayMs = ms; }
