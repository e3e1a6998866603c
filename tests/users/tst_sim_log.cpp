// The stand-in's operation log: the demo entries, the condition grammar, the scope
// taken from the session and the slices of the kept query.
#include <QtTest>
#include <atomic>
#include <set>

#include "control/sim_control.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_log {

namespace {

// Each helper below goes through this one accessor, so the queries and fetches of a test work on
// the same manager and the same kept query.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Start 0 with count 0 fetches the whole result of the last accepted LogQueryElement, so a query
// has to run in the session before this is called.
std::list<CLogBean> All()
{
    std::list<CLogBean> logs;
    Svc()->LogGetElement(0, 0, logs);
    return logs;
}

// The set drops repeats, so the size and the comparisons in the tests are about distinct users and
// not about numbers of entries.
std::set<std::string> UsersOf(const std::list<CLogBean>& logs)
{
    std::set<std::string> users;
    for (const CLogBean& log : logs)
        users.insert(log.strUser);
    return users;
}

// Counts the log's events (26/32) on the notifier thread.
class LogEvents : public IObserver<CEventBean>
{
public:
    // Attaching here and detaching in the destructor ties the count to a block: events raised
    // before or after the object's life are not in it.
    LogEvents() { Svc()->AttachServiceEvent(this, SvcEvent::OperationLog::kGroup); }
    ~LogEvents() override { Svc()->DetachServiceEvent(this, SvcEvent::OperationLog::kGroup); }
    using IObserver<CEventBean>::Update;
    // The comparison adds 1 for kChanged and 0 for another event type of the group.
    void Update(CEventBean& e) override { count += e.nType == SvcEvent::OperationLog::kChanged; }
    // Events still under way are flushed before the count is read, so a 0 means that nothing was
    // raised and not that it has yet to arrive. The count adds up over the object's life and is
    // not reset here.
    int Settled()
    {
        SimControl::FlushEvents();
        return count.load();
    }
    // Atomic because the notifier thread adds to it while the test thread reads it.
    std::atomic<int> count{0};
};

// The value is a choice of period and not a number of days: below, 3 removes nothing and 0 keeps
// ten days. The other fields of the record go out with their defaults.
int SetRetention(int keep)
{
    CLogParam param;
    param.nOperationLogKeep = keep;
    return Svc()->SetSysConfig(SYS_CFG_LOG, &param);
}

// The demo's 250 entries and the entry of the login that looks at them.
const unsigned int kAfterLogin = 251;

// Runs an empty condition, so it also replaces the kept query: a later LogGetElement slices the
// full log. A failed query gives ~0u, which no expected count equals, so it cannot pass for an
// empty log.
unsigned int Total()
{
    unsigned int total = 0;
    return Svc()->LogQueryElement("", &total) == 0 ? total : ~0u;
}

}  // namespace

class TstSimLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void demoEntries();
    void conditions_data();
    void conditions();
    void refusedKeepsThePreviousQuery_data();
    void refusedKeepsThePreviousQuery();
    void scopeFromTheSession();
    void slices();
    void wholesaleChangesRaiseTheLogEvent();

private:
    TestSite* m_site = nullptr;
};

// QtTest calls this before each test function and each data row, so the counts start from the demo
// entries every time.
void TstSimLog::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    SimControl::SetCallLogging(true);
}

void TstSimLog::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

void TstSimLog::demoEntries()
{
    QCOMPARE(m_site->Login(), 0);
    unsigned int total = 0;
    QCOMPARE(Svc()->LogQueryElement("", &total), 0);
    QCOMPARE(total, kAfterLogin);
    const std::list<CLogBean> logs = All();
    QCOMPARE(logs.size(), size_t(kAfterLogin));
    std::set<int> types, modules, codes;
    int failed = 0;
    const QDateTime now = QDateTime::currentDateTime();
    // Greater as text than a current time stamp, so the first entry passes the order check.
    // Comparing texts works because the stamps have a fixed width with the largest unit first.
    QString previous = QStringLiteral("9999");
    for (const CLogBean& log : logs) {
        types.insert(log.nType);
        modules.insert(log.nModule);
        codes.insert(log.nTextCode);
        failed += log.nResult != 0;
        const QString time = QString::fromStdString(log.strTime);
        const QDateTime when = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // An entry may be up to 31 calendar days old. A time ahead of now gives daysTo no positive
        // count, so the last bound is what limits it, with 60 seconds to spare.
        QVERIFY2(when.isValid() && when.daysTo(now) <= 31 && when <= now.addSecs(60), log.strTime.c_str());
        QVERIFY2(time <= previous, "newest first");
        previous = time;
    }
    QCOMPARE(types, (std::set<int>{0, 1, 2}));
    QCOMPARE(int(modules.size()), 11);
    QVERIFY(codes.count(45) && codes.count(61));
    // There are 251 entries, so fewer than 250 failures means that at least two succeeded: the
    // login's own entry alone would not satisfy the check.
    QVERIFY(failed > 0 && failed < 250);
    QCOMPARE(UsersOf(logs).size(), size_t(6));
    // Code 45 carries "name/X<start>/X<end>".
    for (const CLogBean& log : logs)
        if (log.nTextCode == 45)
            QCOMPARE(QString::fromStdString(log.strP1).split('/').size(), 3);

    // The store keeps them and a reset brings them back.
    SimControl::ResetSite();
    // The total is 251 again and not 252: the reset drops the first login's entry and this login
    // writes its own.
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Svc()->LogQueryElement("", &total), 0);
    QCOMPARE(total, kAfterLogin);
}

void TstSimLog::conditions_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("expect");  // a check over every entry returned

    QTest::newRow("type") << "fl_log_type= 1 " << "type=1";
    QTest::newRow("module and type") << "fl_log_type= 2 AND fl_log_module= 8 " << "type=2 module=8";
    QTest::newRow("succeeded") << "fl_log_result= 0 " << "ok";
    QTest::newRow("failed") << "fl_log_result!= 0 " << "failed";
    QTest::newRow("user like, no blank after") << "fl_log_user LIKE '%op-%'AND fl_log_type= 0 " << "user~op- type=0";
    // No branch of conditions() handles "any", so this row is checked by its number of entries
    // alone.
    QTest::newRow("device like") << "fl_log_devname LIKE '%NVR%'" << "any";
    QTest::newRow("user equal") << "fl_log_user = 'manager2' " << "user=manager2";
    QTest::newRow("user in") << "fl_log_user IN ('manager1','op-live')" << "user=manager1|op-live";
}

// Each row runs the condition, fetches what it kept and tests every entry against the expected
// property, so a wrong entry among right ones fails too.
void TstSimLog::conditions()
{
    QFETCH(QString, condition);
    QFETCH(QString, expect);
    QCOMPARE(m_site->Login(), 0);
    unsigned int total = 0;
    QCOMPARE(Svc()->LogQueryElement(condition.toUtf8().constData(), &total), 0);
    const std::list<CLogBean> logs = All();
    QCOMPARE(size_t(total), logs.size());
    // A condition that was accepted but ignored would return all 251 entries, and one that matched
    // nothing would leave the loop below without a check.
    QVERIFY(total > 0 && total < 250);
    for (const CLogBean& log : logs) {
        const QString user = QString::fromStdString(log.strUser);
        bool ok = true;
        if (expect == "type=1")
            ok = log.nType == 1;
        else if (expect == "type=2 module=8")
            ok = log.nType == 2 && log.nModule == 8;
        else if (expect == "ok")
            ok = log.nResult == 0;
        else if (expect == "failed")
            ok = log.nResult != 0;
        else if (expect == "user~op- type=0")
            ok = user.startsWith("op-") && log.nType == 0;
        else if (expect == "user=manager2")
            ok = user == "manager2";
        else if (expect == "user=manager1|op-live")
            ok = user == "manager1" || user == "op-live";
        QVERIFY2(ok, qPrintable(user));
    }
}

void TstSimLog::refusedKeepsThePreviousQuery_data()
{
    QTest::addColumn<QString>("condition");
    QTest::newRow("unknown field") << "fl_log_p1= 1 ";
    QTest::newRow("OR") << "fl_log_type= 1 OR fl_log_type= 2 ";
    QTest::newRow("broken out of the quotes") << "fl_log_user LIKE '%x' OR '1'='1%'";
    QTest::newRow("unclosed quote") << "fl_log_user = 'admin ";
    QTest::newRow("statement") << "fl_log_type= 1 ; DELETE FROM op_log";
    QTest::newRow("comment") << "fl_log_type= 1 --";
    QTest::newRow("like without percent") << "fl_log_user LIKE 'admin'";
    QTest::newRow("text for a number") << "fl_log_type= '1' ";
    QTest::newRow("trailing AND") << "fl_log_type= 1 AND ";
    QTest::newRow("empty IN") << "fl_log_user IN ()";
    // The device name is accepted with LIKE in conditions_data; with "=" it is refused.
    QTest::newRow("device equal") << "fl_log_devname = 'NVR-A' ";
}

// A good query is kept first, then the refused one must answer 2. Fetching afterwards still gives
// the first query's entries, and the full count of 251 shows that the text, such as the DELETE
// row, changed nothing in the log.
void TstSimLog::refusedKeepsThePreviousQuery()
{
    QFETCH(QString, condition);
    QCOMPARE(m_site->Login(), 0);
    unsigned int total = 0;
    QCOMPARE(Svc()->LogQueryElement("fl_log_type= 0 ", &total), 0);
    const unsigned int kept = total;
    QVERIFY(kept > 0);
    total = 77;
    QCOMPARE(Svc()->LogQueryElement(condition.toUtf8().constData(), &total), 2);
    // 77 was set beforehand, so finding it again shows that a refusal leaves the caller's total
    // alone.
    QCOMPARE(total, 77u);
    QCOMPARE(All().size(), size_t(kept));
    unsigned int all = 0;
    QCOMPARE(Svc()->LogQueryElement("", &all), 0);
    QCOMPARE(all, kAfterLogin);
}

void TstSimLog::scopeFromTheSession()
{
    struct Case {
        const char* user;
        const char* password;
        std::set<std::string> users;
    };
    // The scope by account: admin sees all six users, manager1 itself and the three operators but
    // neither admin nor manager2, and op-live just itself.
    const Case cases[] = {
        {"admin", kAdminPassword, {"admin", "manager1", "manager2", "op-live", "op-play", "op-none"}},
        {"manager1", kDemoPassword, {"manager1", "op-live", "op-play", "op-none"}},
        {"op-live", kDemoPassword, {"op-live"}},
    };
    for (const Case& c : cases) {
        QCOMPARE(m_site->Login(c.user, c.password), 0);
        unsigned int total = 0;
        QCOMPARE(Svc()->LogQueryElement("", &total), 0);
        QCOMPARE(UsersOf(All()), c.users);
        // A condition naming others' entries cannot widen the scope.
        QCOMPARE(Svc()->LogQueryElement("fl_log_user IN ('admin','manager2')", &total), 0);
        // Neither named user is in the scope of manager1 or op-live, so both must get 0. For admin
        // no number is demanded.
        QCOMPARE(total, std::string(c.user) == "admin" ? total : 0u);
        // Quotes doubled by the page stay inside the text.
        QCOMPARE(Svc()->LogQueryElement("fl_log_user LIKE '%x'' OR ''1''=''1%'", &total), 0);
        // The doubled quotes are read as single ones within the text, so the search is for a user
        // name containing x' OR '1'='1. The condition is valid and matches nobody.
        QCOMPARE(total, 0u);
        Svc()->SessionLogout();
    }
    // After the logout the kept query is gone.
    std::list<CLogBean> logs(1);
    // The list starts with one element, so finding it empty shows that the failing call cleared
    // it.
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 2023);
    QVERIFY(logs.empty());
    // Without a session no query runs.
    unsigned int total = 7;
    QCOMPARE(Svc()->LogQueryElement("", &total), 2023);
    QCOMPARE(total, 7u);
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 2023);
    QVERIFY(logs.empty());
}

void TstSimLog::slices()
{
    QCOMPARE(m_site->Login(), 0);
    unsigned int total = 0;
    QCOMPARE(Svc()->LogQueryElement("fl_log_module= 8 ", &total), 0);
    // With at least 14 entries the second slice is not empty and the one that starts at n - 3 lies
    // beyond the first ten.
    QVERIFY(total > 13);
    const std::list<CLogBean> all = All();
    QCOMPARE(all.size(), size_t(total));
    // start and count are passed to the call; first is the index in the full list where the slice
    // should begin, and size the number of entries it should hold.
    struct Slice {
        int start;
        unsigned count;
        int first;
        int size;
    };
    const int n = int(total);
    // With n = 14 the expected sizes are 10, 4, 3, 0, 0 and 9. A start at or past the end is an
    // empty success, and count 0 means everything from the start on.
    const Slice slices[] = {{0, 10, 0, qMin(10, n)}, {10, 10, 10, qMin(10, n - 10)}, {n - 3, 10, n - 3, 3},
                            {n, 10, n, 0}, {n + 5, 0, n, 0}, {5, 0, 5, n - 5}};
    for (const Slice& s : slices) {
        // Two elements are there beforehand, so the size check also shows that a fetch replaces
        // the list and does not append to it.
        std::list<CLogBean> logs(2);
        QCOMPARE(Svc()->LogGetElement(s.start, s.count, logs), 0);
        QCOMPARE(int(logs.size()), s.size);
        if (s.size > 0)
            QCOMPARE(logs.front().strTime, std::next(all.begin(), s.first)->strTime);
    }
    std::list<CLogBean> logs;
    QCOMPARE(Svc()->LogGetElement(-1, 5, logs), 2);

    // A "%" or "_" typed matches itself.
    QCOMPARE(Svc()->LogQueryElement("fl_log_user LIKE '%op_live%'", &total), 0);
    // As a wildcard the underscore would match the hyphen of op-live and the total would not be 0.
    QCOMPARE(total, 0u);
    // The outer percent signs belong to the pattern and the middle one is the typed text, which no
    // user name contains.
    QCOMPARE(Svc()->LogQueryElement("fl_log_user LIKE '%%%'", &total), 0);
    QCOMPARE(total, 0u);
    // Upper case finds op-live, so the match ignores case.
    QCOMPARE(Svc()->LogQueryElement("fl_log_user LIKE '%OP-LIVE%'", &total), 0);
    QVERIFY(total > 0);

    // BETWEEN on the stored local texts.
    const std::string last = all.front().strTime;
    const std::string first = all.back().strTime;
    // The list is newest first, so back() is the lower end and front() the upper. All n entries
    // must return, which needs both ends to be included.
    const QByteArray cond = QByteArray("fl_log_module= 8 AND fl_log_time BETWEEN '") + first.c_str() + "' AND '"
        + last.c_str() + "' ";
    QCOMPARE(Svc()->LogQueryElement(cond.constData(), &total), 0);
    QCOMPARE(int(total), n);
    const QByteArray narrow = QByteArray("fl_log_time BETWEEN '") + last.c_str() + "' AND '" + last.c_str() + "' ";
    QCOMPARE(Svc()->LogQueryElement(narrow.constData(), &total), 0);
    // Both ends are the same second, and one entry of the whole log lies in it.
    QCOMPARE(total, 1u);
}

// Queries and fetches raise nothing; a retention purge by settings 102, an imported
// configuration and a clear raise 26/32, a purge only when it removed entries.
void TstSimLog::wholesaleChangesRaiseTheLogEvent()
{
    QCOMPARE(m_site->Login(), 0);
    QTemporaryDir dir;
    const QByteArray saved = dir.filePath(QStringLiteral("config.zip")).toUtf8();
    {
        // The block ends the observer before the site is reset, so neither the reset nor the
        // second half adds to this count.
        LogEvents events;
        QCOMPARE(Total(), kAfterLogin);
        std::list<CLogBean> logs;
        QCOMPARE(Svc()->LogGetElement(0, 10, logs), 0);
        QCOMPARE(events.Settled(), 0);

        // The setting's change is logged; nothing goes.
        QCOMPARE(SetRetention(3), 0);
        QCOMPARE(events.Settled(), 0);
        // One more than after the login: the entry of the settings change itself.
        QCOMPARE(Total(), kAfterLogin + 1);
        // Ten days: the older entries go, once.
        QCOMPARE(SetRetention(0), 0);
        QCOMPARE(events.Settled(), 1);
        const unsigned int kept = Total();
        // Entries spread evenly over 31 days would leave about 250 * 10 / 31 = 81; the bounds
        // allow for an uneven spread.
        QVERIFY(kept > 50 && kept < 120);
        Svc()->LogGetElement(0, 0, logs);
        // The two minutes cover the time between the purge and this check, in which a kept entry
        // may pass the age of ten days.
        const QString oldest = QDateTime::currentDateTime().addDays(-10).addSecs(-120).toString(
            QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(QString::fromStdString(logs.back().strTime) >= oldest);
        QCOMPARE(SetRetention(0), 0);
        // Nothing older than ten days was left for the second purge, so the count stays at 1.
        QCOMPARE(events.Settled(), 1);
        // Exported while the retention is ten days, so that the import below brings that setting
        // to a log that is full again.
        QCOMPARE(Svc()->ExportSysConfig(saved.constData()), 0);
    }

    // The demo log again, then the configuration of ten days imported.
    QVERIFY(SimControl::ResetSite());
    {
        LogEvents events;
        QCOMPARE(Svc()->ImportSysConfig(saved.constData()), 0);
        // The import alone purges nothing; the setting works once TakeImportCfgEffect has run,
        // which raises the one event.
        QCOMPARE(events.Settled(), 0);
        QCOMPARE(Svc()->TakeImportCfgEffect(), 0);
        QCOMPARE(events.Settled(), 1);
        // Total() needs a session; without one it would give ~0u and fail the bound below.
        QCOMPARE(m_site->Login(), 0);
        QVERIFY(Total() < 120u);
        SimControl::ClearOperationLog();
        QCOMPARE(events.Settled(), 2);
        // The login's own entry is gone as well, and counting writes no new one.
        QCOMPARE(Total(), 0u);
    }
}

HALVERN_TEST_GUILESS_MAIN(TstSimLog)
#include "tst_sim_log.moc"
} // namespace tst_sim_log
