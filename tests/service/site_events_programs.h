#pragma once
// Programs on one site's data folder and what they hear of the journal of site events:
// every event of the site's groups and every alarm as a line "group/type w1 w2" (a list
// as "[a,b]"), a listener started again from the test program, and the store written and
// read as another program would.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "second_program.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_wall.h"
#include "test_site.h"

namespace site_events_programs {

using namespace SvcEvent;

// Helper mode: <user> <password> [entries the journal keeps]; logs in, prints "ready",
// then a line for each event heard and the answer of each command until its input ends.
inline const char* const kListen = "--listen";

inline CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// "group/type" of an event.
inline QString Event(int group, int type)
{
    return QStringLiteral("%1/%2").arg(group).arg(type);
}

// An event as both programs print it: "group/type w1 w2".
inline QString Line(int group, int type, const QString& w1, long long w2)
{
    return QStringLiteral("%1 %2 %3").arg(Event(group, type), w1).arg(w2);
}
inline QString Line(int group, int type, long long w1, long long w2)
{
    return Line(group, type, QString::number(w1), w2);
}

// The site's groups: those with a list-changed event.
inline const QList<int> kGroups = [] {
    QList<int> groups;
    for (const ListChanged& l : kListChanged)
        groups << l.group;
    return groups;
}();

// The list-changed events told after a gap, one per group.
inline const QStringList kListLines = [] {
    QStringList lines;
    for (const ListChanged& l : kListChanged)
        lines << Line(l.group, l.type, l.w1, l.w2);
    return lines;
}();
inline const QString kGapLine = Line(Walls::kGroup, Walls::kWalls, 0, kOpModified);

// An event as both programs print it; a payload by what it holds.
inline QString Describe(int group, const CEventBean& e)
{
    const std::optional<SvcPayload> payload = SvcEventPayloadOf(group, e.nType);
    QString w1 = QString::number(e.w1);
    if (payload == SvcPayload::Ids) {
        QStringList ids;
        for (long long id : *reinterpret_cast<std::list<long long>*>(e.w1))
            ids << QString::number(id);
        w1 = QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']');
    } else if (payload == SvcPayload::WallItems) {
        QStringList items;
        for (const CVideoWallEventItem& item : *reinterpret_cast<std::list<CVideoWallEventItem>*>(e.w1))
            items << QStringLiteral("%1:%2").arg(item.lId).arg(item.lWallId);
        w1 = QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return Line(group, e.nType, w1, e.w2);
}

// Every event of the site's groups and every alarm told to this program, as lines.
class Heard : public IObserver<CAlarmBean>
{
public:
    explicit Heard(bool print = false) : m_print(print)
    {
        for (int group : kGroups) {
            m_groups.push_back(std::make_unique<Group>(this, group));
            Svc()->AttachServiceEvent(m_groups.back().get(), group);
        }
        Svc()->AlarmAttachEvent(this);
    }
    ~Heard() override
    {
        Svc()->AlarmDetachEvent(this);
        for (const auto& group : m_groups)
            Svc()->DetachServiceEvent(group.get(), group->number);
    }
    void Update(CAlarmBean& a) override { Add(QStringLiteral("alarm %1 %2 %3").arg(a.lAlarmId).arg(a.lSrcId).arg(a.nType)); }
    QStringList Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QStringList lines;
        lines.swap(m_lines);
        return lines;
    }
    QStringList All()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_all;
    }

private:
    struct Group : IObserver<CEventBean> {
        Group(Heard* h, int n) : heard(h), number(n) {}
        void Update(CEventBean& e) override { heard->Add(Describe(number, e)); }
        Heard* heard;
        int number;
    };
    void Add(const QString& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines << line;
        m_all << line;
        if (m_print) {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        }
    }
    bool m_print;
    std::vector<std::unique_ptr<Group>> m_groups;
    std::mutex m_mutex;
    QStringList m_lines;
    QStringList m_all;
};

// The listener's main (after kListen): the commands' answers are printed when not empty.
inline int Listen(int argc, char** argv, const SecondProgram::Commands& commands)
{
    if (argc >= 5)
        SimControl::SetJournalEntries(QByteArray(argv[4]).toInt());
    if (Svc()->SessionLogin(kSiteAddress, kSitePort, argv[2], argv[3]) != 0)
        return 1;
    {
        Heard heard(true);
        // What the login and the attach told this program itself comes before "ready".
        SimControl::FlushEvents();
        std::printf("ready\n");
        std::fflush(stdout);
        char line[64];
        while (std::fgets(line, sizeof line, stdin)) {
            const QByteArray answer = SecondProgram::Serve(commands, line, QByteArray());
            if (!answer.isEmpty()) {
                std::printf("%s\n", answer.constData());
                std::fflush(stdout);
            }
        }
    }
    Svc()->SessionLogout();
    CServiceManager::DelInstance();
    return 0;
}

// The second program, listening on the site's data folder while it runs (keeping
// `entries` journal entries when more than 0).
class Listener
{
public:
    Listener(const QString& home, const QString& user, const QString& password, int entries = 0)
        : m_child(home, QStringList{QString::fromLatin1(kListen), user, password}
                            + (entries > 0 ? QStringList{QString::number(entries)} : QStringList()))
    {
    }
    bool Ready() { return m_child.Ready(); }
    // The lines printed since it was ready.
    QStringList Lines()
    {
        Read();
        return m_lines;
    }
    int Count(const QString& line) { return Lines().count(line); }
    void Say(const QByteArray& line) { m_child.Say(line); }
    qint64 Pid() const { return m_child.Pid(); }
    SecondProgram& Program() { return m_child; }

private:
    void Read() { m_lines << m_child.Available(); }
    SecondProgram m_child;
    QStringList m_lines;
};

// Runs statements on the store as another program; false at the first that fails.
inline bool OtherWrites(const QStringList& statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other writer"));
        db.setDatabaseName(SimControl::StorePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& sql : statements)
            if (ok && !q.exec(sql)) {
                qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
                ok = false;
            }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other writer"));
    return ok;
}

inline long long StoredCount(const QString& sql)
{
    long long n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(SimControl::StorePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        QSqlQuery q(db);
        if (db.open() && q.exec(sql) && q.next())
            n = q.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return n;
}

}  // namespace site_events_programs
