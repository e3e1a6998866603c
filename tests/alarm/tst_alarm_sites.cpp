// Alarms of one site for every program on its data folder: the manual alarm stored and
// named like every other, alarms raised in a second program reaching this one's
// observers, each once, as far as the user may see them, and the store's locks that keep
// the programs' views of the file whole. The second program is this one started again in
// one of its helper modes.
#include <QProcess>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <QTranslator>
#include <QtTest>
#include <mutex>
#include <vector>

#include "alarm_record_form.h"
#include "second_program.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_sites {

namespace {

const CHN_ID kSeen = MakeChnId(1, 1);
const CHN_ID kHidden = MakeChnId(1, 2);
// Helper mode: <store>; prints "held" when another program holds a shared lock of
// SQLite's on the file, "free" otherwise.
const char* const kLockOf = "--lock-of";
// Where SQLite takes its shared locks on a database file.
const off_t kSharedFirst = 0x40000002;
const off_t kSharedSize = 510;

// Helper mode: logs in as admin and raises the manual alarm of each channel read from
// its input, one a line; prints each result.
const char* const kRaise = "--raise";

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// The alarms told to this program: (id, source, type).
class Alarms : public IObserver<CAlarmBean>
{
public:
    Alarms() { Svc()->AlarmAttachEvent(this); }
    ~Alarms() override { Svc()->AlarmDetachEvent(this); }
    void Update(CAlarmBean& alarm) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(alarm);
    }
    std::vector<CAlarmBean> Seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    int From(CHN_ID source)
    {
        int n = 0;
        for (const CAlarmBean& alarm : Seen())
            n += alarm.lSrcId == source ? 1 : 0;
        return n;
    }

private:
    std::mutex m_mutex;
    std::vector<CAlarmBean> m_seen;
};

// The second program, logged in as admin on the same data folder for as long as it
// runs: each channel written to it raises its manual alarm; it answers the result.
class OtherProgram
{
public:
    explicit OtherProgram(const QString& home) : m_child(home, {QString::fromLatin1(kRaise)}) {}
    // The answers of the raises, in order; empty when the program did not answer.
    QStringList Raise(const QList<CHN_ID>& channels)
    {
        QStringList answers;
        for (CHN_ID chn : channels) {
            m_child.Say(QByteArray::number(chn));
            const QString answer = m_child.ReadLine();
            if (answer.isEmpty())
                return {};
            answers << answer;
        }
        return answers;
    }

private:
    SecondProgram m_child;
};

int Raise()
{
    const int login = Svc()->SessionLogin(kSiteAddress, kSitePort, "admin", kAdminPassword);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        std::printf("%d\n", login != 0 ? login : Svc()->AlarmTriggerEmergency(std::atoll(line)));
        std::fflush(stdout);
    }
    Svc()->SessionLogout();
    CServiceManager::DelInstance();
    return 0;
}

int LockOf(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 1;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kSharedFirst;
    lock.l_len = kSharedSize;
    const bool asked = ::fcntl(fd, F_GETLK, &lock) == 0;
    std::printf("%s\n", !asked ? "failed" : lock.l_type == F_UNLCK ? "free" : "held");
    return 0;
}

// What the second program finds of this one's locks on the store.
QString LockSeenElsewhere()
{
    const QStringList lines = SecondProgram::Run({QString::fromLatin1(kLockOf), SimControl::StorePath()});
    return lines.isEmpty() ? QStringLiteral("no answer") : lines.join(QLatin1Char('\n')).trimmed();
}

// The stored manual alarms of a channel, as the history's type filter finds them.
std::list<CAlarmBean> StoredManualAlarms(CHN_ID source)
{
    CAlarmQueryCond cond;
    CAlarmQueryCondItem type;
    type.nField = 2;
    type.nOperator = 9;
    type.strValue = std::to_string(int(ALARM_TYPE_MANUAL));
    cond.lstCondItem.push_back(type);
    cond.nPageSize = -1;
    std::list<CAlarmBean> found;
    Svc()->AlarmQueryElement(cond, found);
    found.remove_if([source](const CAlarmBean& a) { return a.lSrcId != source; });
    return found;
}

} // namespace

class TstAlarmSites : public QObject
{
    Q_OBJECT
private slots:
    void manualAlarmStoredAndNamed_data();
    void manualAlarmStoredAndNamed();
    void alarmsOfAnotherProgram();
    void storeLocksKeptAsThreadsOpen();
};

void TstAlarmSites::manualAlarmStoredAndNamed_data()
{
    QTest::addColumn<QString>("language");  // translation loaded; empty: none
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << QString() << QStringLiteral("Manual Alarm");
    QTest::newRow("Chinese") << QStringLiteral("Chs") << QString::fromUtf8("手动报警");
}

// The pane's manual alarm: told, stored under the id it was told with, found by the
// history's type filter, and its type named as every list and export names it.
void TstAlarmSites::manualAlarmStoredAndNamed()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("lang_%1.qm").arg(language),
                                QCoreApplication::applicationDirPath() + QStringLiteral("/lang/")));
        QCoreApplication::installTranslator(&translator);
    }
    auto restore = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    TestSite site;
    QVERIFY(site.IsValid());
    Alarms alarms;
    QCOMPARE(Svc()->AlarmTriggerEmergency(kSeen), 0);
    QTRY_COMPARE_WITH_TIMEOUT(alarms.From(kSeen), 1, kServiceWaitMs);
    const CAlarmBean told = alarms.Seen().front();
    QCOMPARE(AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(told.nType), told.lSubType), text);
    CAlarmBean stored;
    QCOMPARE(Svc()->AlarmGetElement(told.lAlarmId, stored), 0);
    QCOMPARE(stored.nType, told.nType);
    QCOMPARE(stored.strTime, told.strTime);
    QCOMPARE(stored.strSrcName, told.strSrcName);
    const std::list<CAlarmBean> found = StoredManualAlarms(kSeen);
    QCOMPARE(int(found.size()), 1);
    QCOMPARE(found.front().lAlarmId, told.lAlarmId);
}

// Other programs raise alarms on the site: each reaches this program once, those of a
// channel the user may not see never; this program's own alarm is told once too. The
// first of them ends before the others raise theirs.
void TstAlarmSites::alarmsOfAnotherProgram()
{
    TestSite site;
    QVERIFY(site.IsValid());
    // Live view (0) and alarm control (2) of one channel only.
    QCOMPARE(site.LoginAsOperator("op-one", {{0, {kSeen}}, {2, {kSeen}}}), 0);
    Alarms alarms;
    {
        // A program that raises and ends: the next ones still reach this one.
        OtherProgram first(site.Path());
        QCOMPARE(first.Raise({kHidden, kSeen}), QStringList({"0", "0"}));
    }
    OtherProgram other(site.Path());
    QTRY_COMPARE_WITH_TIMEOUT(alarms.From(kSeen), 1, kServiceWaitMs);
    // Raised before the seen one, it would have come first.
    QCOMPARE(alarms.From(kHidden), 0);
    QCOMPARE(Svc()->AlarmTriggerEmergency(kSeen), 0);
    QTRY_COMPARE_WITH_TIMEOUT(alarms.From(kSeen), 2, kServiceWaitMs);
    QCOMPARE(other.Raise({kSeen}), QStringList({"0"}));
    QTRY_COMPARE_WITH_TIMEOUT(alarms.From(kSeen), 3, kServiceWaitMs);
    // One more from the other program: whatever was to come twice has come by then.
    QCOMPARE(other.Raise({kSeen}), QStringList({"0"}));
    QTRY_COMPARE_WITH_TIMEOUT(alarms.From(kSeen), 4, kServiceWaitMs);
    QSet<long long> ids;
    for (const CAlarmBean& alarm : alarms.Seen()) {
        QCOMPARE(alarm.lSrcId, kSeen);
        QCOMPARE(alarm.nType, int(ALARM_TYPE_MANUAL));
        ids.insert(alarm.lAlarmId);
    }
    QCOMPARE(ids.size(), 4);
    QSet<long long> stored;
    for (const CAlarmBean& alarm : StoredManualAlarms(kSeen))
        stored.insert(alarm.lAlarmId);
    QCOMPARE(stored, ids);
}

// While this program reads the store, a thread opening its own connection leaves the
// locks of the others in place: another program never takes the file as its alone (and
// checkpoints and removes its log under this one).
void TstAlarmSites::storeLocksKeptAsThreadsOpen()
{
    TestSite site;
    QVERIFY(site.IsValid());
    std::list<CAlarmBean> alarms;
    CAlarmQueryCond cond;
    cond.nPageSize = 1;
    QCOMPARE(Svc()->AlarmQueryElement(cond, alarms), 0);
    QCOMPARE(LockSeenElsewhere(), QStringLiteral("held"));
    int found = -1;
    std::thread reader([&found] {
        CChannelBean channel;
        found = Svc()->GetChnInfo(kSeen, channel);
    });
    reader.join();
    QCOMPARE(found, 0);
    QCOMPARE(LockSeenElsewhere(), QStringLiteral("held"));
}

static int RunAlarmSites(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], kLockOf) == 0)
        return LockOf(argv[2]);
    if (argc >= 2 && qstrcmp(argv[1], kRaise) == 0) {
        QCoreApplication app(argc, argv);
        return Raise();
    }
    QApplication app(argc, argv);
    TstAlarmSites test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

HALVERN_TEST_RUN(RunAlarmSites)

#include "tst_alarm_sites.moc"
} // namespace tst_alarm_sites
