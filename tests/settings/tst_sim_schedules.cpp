// Recording schedules and templates of the simulated site: the demo's records, the
// refusals, what survives a restart, the copy's batch reports and the channels' owner.
#include <QThread>
#include <QtTest>
#include <mutex>
#include <vector>

#include "control/sim_control.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_schedules {

namespace {

// Drives the recording schedules and templates of the simulated site through the service singleton
// and judges each write by reading the record back. The init and cleanup slots give every test
// function and every data row its own logged-in TestSite, so a row can count on the demo's records
// whatever ran before. Direct writes answer with a result code at once, while a copy to several
// channels answers only for the batch and reports each channel's result later as an event.
// BatchWatch gathers those events under a lock, and the tests wait or flush before they look at
// them.
CServiceManager* Svc() { return CServiceManager::GetInstance(); }

struct Report {
    long long w1 = 0;
    long long w3 = 0;
    std::list<long long> ids;
    long long id = 0;
    int result = 0;
    int task = 0;
};

// Copies every batch report of group 15 while its payload is alive.
class BatchWatch : public IObserver<CEventBean>
{
public:
    // Attaching in the constructor means the watch must exist before CopyRecplan is called, or the
    // first reports are missed. As a local of the test it is detached before cleanup() deletes the
    // site.
    BatchWatch() { Svc()->AttachServiceEvent(this, SvcEvent::Tasks::kGroup); }
    ~BatchWatch() override { Svc()->DetachServiceEvent(this, SvcEvent::Tasks::kGroup); }
    void Update(CEventBean& e) override
    {
        // w3 decides what w2 points to, so everything but the two known kinds is dropped before
        // any cast.
        if (e.nType != SvcEvent::Tasks::kTask || (e.w3 != 2 && e.w3 != 3))
            return;
        Report r;
        r.w1 = e.w1;
        r.w3 = e.w3;
        if (e.w3 == 2) {
            // With w3 == 2 the report opens the batch and w2 is the address of the list of channel
            // ids. The list is copied, not its address kept.
            r.ids = *reinterpret_cast<const std::list<long long>*>(e.w2);
        } else {
            // With w3 == 3 the report is one channel's result, and w2 is the address of a
            // CNewSubRecplanBean.
            const auto* sub = reinterpret_cast<const CNewSubRecplanBean*>(e.w2);
            r.id = sub->lId;
            r.result = sub->nResult;
            r.task = sub->nTaskId;
        }
        // The lock is taken after the payload has been copied, so it covers just the vector that
        // Reports() reads from the test's thread.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(r);
    }
    // Returns a copy made under the lock, so a test can poll the size and walk the reports while
    // further events are still coming in.
    std::vector<Report> Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

private:
    std::mutex m_mutex;
    std::vector<Report> m_reports;
};

// Fills the first period of one day and leaves all other days and periods at their defaults.
// Plan("01:00:00", "02:30:00", 3) sets aDay[3] alone.
CPlanBean Plan(const char* start, const char* end, int day = 1)
{
    CPlanBean plan;
    plan.aDay[day].stDay.aPeriod[0].strStart = start;
    plan.aDay[day].stDay.aPeriod[0].strEnd = end;
    return plan;
}

// Sets just the date. The number nNo is left alone because the service assigns it when the
// schedule is written.
CExPlanBean Holiday(const std::string& date)
{
    CExPlanBean h;
    h.strDate = date;
    return h;
}

}  // namespace

class TstSimSchedules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void demoSchedules();
    void writesAndRefusals_data();
    void writesAndRefusals();
    void periodValues_data();
    void periodValues();
    void templates();
    void survivesRestartAndReset();
    void copyReports();
    void channelOwner();

private:
    TestSite* m_site = nullptr;
};

// Runs before each test function and before each data row. If a check fails here, the test itself
// is not run, so tests may use the service without asking whether the login worked.
void TstSimSchedules::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstSimSchedules::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

void TstSimSchedules::demoSchedules()
{
    // Every video channel of capability 0x1000 has a schedule; the read-only one gives 4.
    std::list<CChannelBean> channels;
    QCOMPARE(Svc()->DevGetChannelList(1, 0, 0x1000, channels), 0);
    QCOMPARE(int(channels.size()), 16);
    int disabled = 0, withHolidays = 0;
    for (const CChannelBean& c : channels) {
        CLocalRecordPlanBean r;
        const int rc = Svc()->CameraGetLocalRecordPlan(c.lId, r);
        // Channel 7 of device 1 is the single one that refuses; a fresh bean per pass keeps one
        // channel's answer out of the next one's counts.
        QCOMPARE(rc, c.lId == MakeChnId(1, 7) ? 4 : 0);
        disabled += r.nEnable ? 0 : 1;
        withHolidays += r.stPlan.lstHoliday.empty() ? 0 : 1;
    }
    QVERIFY(disabled > 0);
    QCOMPARE(withHolidays, 1);
    CLocalRecordPlanBean r;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(1, 2), r), 0);
    QCOMPARE(int(r.stPlan.lstHoliday.size()), 2);
    QCOMPARE(r.stPlan.lstHoliday.front().strDate, std::string("2026-01-01"));
    // A channel without a schedule answers 8, which is a different result from the 4 of the
    // read-only channel.
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(10, 1), r), 8);

    CLocalRecordPlanBean def;
    QCOMPARE(Svc()->CameraGetDefaultLocalRecordPlan(MakeChnId(1, 3), def), 0);
    QCOMPARE(def.nEnable, 1);
    for (int day = 1; day <= 7; ++day) {
        QCOMPARE(def.stPlan.aDay[day].stDay.aPeriod[0].strStart, std::string("00:00:00"));
        QCOMPARE(def.stPlan.aDay[day].stDay.aPeriod[0].strEnd, std::string("24:00:00"));
    }
    // Days are counted from 1 to 7. Entry 0 of the array is no day of the week and stays empty
    // even in the all-day default.
    QCOMPARE(def.stPlan.aDay[0].stDay.aPeriod[0].strEnd, std::string("00:00:00"));
}

void TstSimSchedules::writesAndRefusals_data()
{
    QTest::addColumn<long long>("channel");
    QTest::addColumn<int>("holidays");
    // With repeated set, all holidays of the row get the same date instead of consecutive ones.
    QTest::addColumn<bool>("repeated");
    QTest::addColumn<int>("result");
    QTest::newRow("plain") << MakeChnId(1, 1) << 0 << false << 0;
    QTest::newRow("16 holidays") << MakeChnId(1, 1) << 16 << false << 0;
    // The limit lies between this row and the one before: 16 holidays are stored, 17 refuse the
    // whole schedule.
    QTest::newRow("17 holidays") << MakeChnId(1, 1) << 17 << false << 2;
    QTest::newRow("date twice") << MakeChnId(1, 1) << 2 << true << 2;
    QTest::newRow("read-only") << MakeChnId(1, 7) << 0 << false << 4;
    QTest::newRow("no schedule") << MakeChnId(10, 1) << 0 << false << 8;
}

// Reads the schedule, writes a changed copy and reads again. An accepted write must show the new
// values, a refused one must leave the record equal to what was read first.
void TstSimSchedules::writesAndRefusals()
{
    QFETCH(long long, channel);
    QFETCH(int, holidays);
    QFETCH(bool, repeated);
    QFETCH(int, result);
    CLocalRecordPlanBean before;
    // The result is not checked, since the rows for the read-only channel and the one without a
    // schedule are refused here too. Both reads then end alike, which is what the comparison at
    // the end needs.
    Svc()->CameraGetLocalRecordPlan(channel, before);
    CLocalRecordPlanBean r = before;
    r.nEnable = 1;
    // Replaces the whole plan, so the channel's earlier holidays are gone and the stored count
    // must be exactly the row's.
    r.stPlan = Plan("01:00:00", "02:30:00", 3);
    // Consecutive dates run from 2027-01-01, so i = 16 gives 2027-01-17, still a real date; the
    // 17th holiday is refused for the count and not for its date.
    for (int i = 0; i < holidays; ++i)
        r.stPlan.lstHoliday.push_back(Holiday(QDate(2027, 1, 1 + (repeated ? 0 : i)).toString("yyyy-MM-dd").toStdString()));
    QCOMPARE(Svc()->CameraSetLocalRecordPlan(channel, r), result);
    CLocalRecordPlanBean after;
    Svc()->CameraGetLocalRecordPlan(channel, after);
    if (result == 0) {
        QCOMPARE(after.stPlan.aDay[3].stDay.aPeriod[0].strEnd, std::string("02:30:00"));
        QCOMPARE(int(after.stPlan.lstHoliday.size()), holidays);
        // Holidays are numbered from 1 in their order, so with 16 of them the last one has nNo 16.
        if (holidays)
            QCOMPARE(after.stPlan.lstHoliday.back().nNo, holidays);
    } else {
        QVERIFY(after == before);
    }
}

void TstSimSchedules::periodValues_data()
{
    // Periods "start-end" of one day (or of a holiday with a date), and the answer.
    QTest::addColumn<QStringList>("periods");
    // A null string puts the periods into a weekday. An empty but non-null one makes a holiday
    // whose date is empty, which is a case of its own.
    QTest::addColumn<QString>("holiday");
    QTest::addColumn<int>("result");
    const QString none;
    QTest::newRow("whole day") << QStringList{"00:00:00-24:00:00"} << none << 0;
    QTest::newRow("touching") << QStringList{"08:00:00-12:00:00", "12:00:00-18:00:00"} << none << 0;
    QTest::newRow("out of order, apart") << QStringList{"20:00:00-22:00:00", "01:00:00-02:00:00"} << none << 0;
    // An empty period covers no time, so two equal ones do not overlap, while the same pair with a
    // length is refused below.
    QTest::newRow("empty period") << QStringList{"05:00:00-05:00:00", "05:00:00-05:00:00"} << none << 0;
    QTest::newRow("inverted") << QStringList{"22:00:00-06:00:00"} << none << 2;
    // One second decides: a start of 12:00:00 touches the first period, 11:59:59 lies inside it.
    QTest::newRow("overlapping") << QStringList{"08:00:00-12:00:00", "11:59:59-13:00:00"} << none << 2;
    QTest::newRow("duplicate") << QStringList{"08:00:00-12:00:00", "08:00:00-12:00:00"} << none << 2;
    QTest::newRow("past the day") << QStringList{"23:00:00-25:00:00"} << none << 2;
    // 24:00:00 is the latest end accepted, and one second more is refused.
    QTest::newRow("24:00:01") << QStringList{"00:00:00-24:00:01"} << none << 2;
    QTest::newRow("minutes 60") << QStringList{"10:60:00-11:00:00"} << none << 2;
    QTest::newRow("letters") << QStringList{"ab:cd:ef-11:00:00"} << none << 2;
    QTest::newRow("negative") << QStringList{"-01:00:00-11:00:00"} << none << 2;
    QTest::newRow("short") << QStringList{"1:00:00-11:00:00"} << none << 2;
    QTest::newRow("10000 characters") << QStringList{QString(10000, '1') + "-11:00:00"} << none << 2;
    QTest::newRow("holiday") << QStringList{"00:00:00-12:00:00"} << "2027-02-28" << 0;
    QTest::newRow("holiday inverted") << QStringList{"12:00:00-06:00:00"} << "2027-02-28" << 2;
    // The holiday rows without periods leave the date as the one thing that can be refused.
    QTest::newRow("holiday 30 February") << QStringList() << "2027-02-30" << 2;
    QTest::newRow("holiday not a date") << QStringList() << "not a date" << 2;
    QTest::newRow("holiday empty date") << QStringList() << "" << 2;
    QTest::newRow("holiday other form") << QStringList() << "2027/02/28" << 2;
}

// Sends the same plan through three doors, the direct write, the copy and the template, and
// expects the same verdict from each.
void TstSimSchedules::periodValues()
{
    QFETCH(QStringList, periods);
    QFETCH(QString, holiday);
    QFETCH(int, result);
    const long long channel = MakeChnId(1, 1);
    CLocalRecordPlanBean before;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(channel, before), 0);
    CLocalRecordPlanBean r = before;
    // Starts from an empty plan so that no demo period can overlap with the row's.
    r.stPlan = CPlanBean();
    CDayPlan* day = &r.stPlan.aDay[2].stDay;
    // Tests for null and not for empty, or the row with the empty date would be taken for a
    // weekday.
    if (!holiday.isNull()) {
        r.stPlan.lstHoliday.push_back(Holiday(holiday.toStdString()));
        // The pointer now leads into the list's own element, so it is taken after push_back has
        // copied the holiday in.
        day = &r.stPlan.lstHoliday.back().stDay;
    }
    for (int i = 0; i < periods.size(); ++i) {
        // Splits at the last dash, as a start may hold one itself: "-01:00:00-11:00:00" becomes
        // "-01:00:00" and "11:00:00".
        const int dash = periods[i].lastIndexOf('-');
        day->aPeriod[i].strStart = periods[i].left(dash).toStdString();
        day->aPeriod[i].strEnd = periods[i].mid(dash + 1).toStdString();
    }
    QCOMPARE(Svc()->CameraSetLocalRecordPlan(channel, r), result);
    CLocalRecordPlanBean after;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(channel, after), 0);
    if (result != 0)
        QVERIFY(after == before);
    else
        QVERIFY(after.stPlan.aDay[2].stDay == r.stPlan.aDay[2].stDay);
    // A copy checks the schedule per channel the same way.
    BatchWatch events;
    std::list<CHN_ID> ids{channel};
    // The batch is accepted even when the schedule is bad. The refusal shows up in the channel's
    // report, so this result is 0 in every row.
    QCOMPARE(Svc()->CopyRecplan(ids, r, 0), 0);
    // One channel makes two reports, the opening one with the ids and the channel's own, which
    // comes last.
    QTRY_VERIFY_WITH_TIMEOUT(events.Reports().size() == 2, kServiceWaitMs);
    QCOMPARE(events.Reports().back().result, result);
    // A template takes the same periods.
    CPlanTemplateBean t;
    t.lId = 6;
    t.stPlan = r.stPlan;
    QCOMPARE(Svc()->TempModifyElement(t), result);
}

void TstSimSchedules::templates()
{
    std::list<long long> ids;
    QCOMPARE(Svc()->TempQueryElement(ids), 0);
    QCOMPARE(int(ids.size()), 19);
    QCOMPARE(ids.front(), 1LL);
    QCOMPARE(ids.back(), 19LL);
    CPlanTemplateBean t;
    QCOMPARE(Svc()->TempGetElement(1, t), 0);
    QCOMPARE(t.strName, std::string("All Day"));
    QCOMPARE(t.stPlan.aDay[7].stDay.aPeriod[0].strEnd, std::string("24:00:00"));
    QCOMPARE(Svc()->TempGetElement(3, t), 0);
    QCOMPARE(t.strName, std::string("Weekend Daytime"));
    QCOMPARE(Svc()->TempGetElement(4, t), 0);
    // Template 4 exists without a name. The bean still held "Weekend Daytime" from the call
    // before, so the empty name was really written into it.
    QCOMPARE(t.strName, std::string());
    QCOMPARE(Svc()->TempGetElement(20, t), 8);

    // Templates 1 and 2 can be read but not changed, neither in name nor in plan.
    for (long long fixed : {1LL, 2LL}) {
        CPlanTemplateBean w;
        QCOMPARE(Svc()->TempGetElement(fixed, w), 0);
        const CPlanTemplateBean stored = w;
        w.strName = "Changed";
        w.stPlan = Plan("03:00:00", "04:00:00");
        QCOMPARE(Svc()->TempModifyElement(w), 4);
        // Reads into the bean that holds the refused values, so equality with the stored copy
        // shows they were replaced by the site's.
        QCOMPARE(Svc()->TempGetElement(fixed, w), 0);
        QVERIFY(w == stored);
    }
    CPlanTemplateBean w;
    w.lId = 5;
    // The last three bytes are one character in UTF-8, which must come back unchanged.
    w.strName = "Nacht \xe5\xa4\x9c";
    w.stPlan = Plan("20:00:00", "24:00:00", 2);
    QCOMPARE(Svc()->TempModifyElement(w), 0);
    CPlanTemplateBean back;
    QCOMPARE(Svc()->TempGetElement(5, back), 0);
    QVERIFY(back == w);
    // Only the site's templates are written; a name must be UTF-8.
    for (long long other : {0LL, 20LL, 1000LL, 2147483647LL, -3LL}) {
        w.lId = other;
        QCOMPARE(Svc()->TempModifyElement(w), 2);
    }
    // The refused ids must not have added a template behind number 19.
    QCOMPARE(Svc()->TempQueryElement(ids), 0);
    QCOMPARE(ids.back(), 19LL);
    w.lId = 5;
    // The bytes FF and FE occur in no UTF-8 text. The id is back at a writable 5, so the name
    // alone causes the refusal.
    w.strName = "bad \xff\xfe";
    QCOMPARE(Svc()->TempModifyElement(w), 2);
}

// Writes a schedule and a template, then checks them after a restart, which must keep them, and
// after a reset, which must bring back the demo's.
void TstSimSchedules::survivesRestartAndReset()
{
    CLocalRecordPlanBean r;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(1, 1), r), 0);
    const CLocalRecordPlanBean demo = r;
    r.nEnable = 0;
    r.stPlan = Plan("05:00:00", "06:00:00", 6);
    r.stPlan.lstHoliday.push_back(Holiday("2027-03-04"));
    QCOMPARE(Svc()->CameraSetLocalRecordPlan(MakeChnId(1, 1), r), 0);
    CPlanTemplateBean t;
    t.lId = 6;
    t.strName = "Kept";
    QCOMPARE(Svc()->TempModifyElement(t), 0);

    QCOMPARE(RestartService(), 0);
    // The restart ends the session, so the test logs in again before it reads.
    QCOMPARE(m_site->Login(), 0);
    CLocalRecordPlanBean back;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(1, 1), back), 0);
    // The bean as sent had no holiday number. The service gave the single holiday number 1, and
    // the expected value has to follow before the two are compared.
    r.stPlan.lstHoliday.front().nNo = 1;
    QVERIFY(back == r);
    QCOMPARE(Svc()->TempGetElement(6, t), 0);
    QCOMPARE(t.strName, std::string("Kept"));

    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(1, 1), back), 0);
    QVERIFY(back == demo);
    QCOMPARE(Svc()->TempGetElement(6, t), 0);
    QCOMPARE(t.strName, std::string());
}

void TstSimSchedules::copyReports()
{
    BatchWatch watch;
    CLocalRecordPlanBean plan;
    plan.nEnable = 1;
    plan.stPlan = Plan("07:00:00", "08:00:00", 4);
    // Refusals report nothing and write nothing.
    std::list<CHN_ID> none;
    QCOMPARE(Svc()->CopyRecplan(none, plan, 0), 2);
    // One unknown channel refuses the whole batch, so channel 4 beside it must not be written
    // either.
    std::list<CHN_ID> unknown = {MakeChnId(1, 4), MakeChnId(1, 99)};
    QCOMPARE(Svc()->CopyRecplan(unknown, plan, 0), 2);
    // Without the flush an empty list would prove nothing, as a report could still be on its way.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QVERIFY(watch.Reports().empty());
    CLocalRecordPlanBean r;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(1, 4), r), 0);
    QVERIFY(r.stPlan != plan.stPlan);

    // The read-only channel stands in the middle to show that its refusal does not stop the one
    // after it.
    std::list<CHN_ID> ids = {MakeChnId(1, 4), MakeChnId(1, 7), MakeChnId(2, 1)};
    QCOMPARE(Svc()->CopyRecplan(ids, plan, 0), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    const std::vector<Report> reports = watch.Reports();
    // One opening report and three channel reports, in the order of the ids.
    QCOMPARE(int(reports.size()), 4);
    QCOMPARE(reports[0].w3, 2LL);
    QCOMPARE(reports[0].ids, std::list<long long>(ids.begin(), ids.end()));
    const int expected[] = {0, 4, 0};
    int i = 0;
    for (CHN_ID id : ids) {
        const Report& sub = reports[1 + i];
        QCOMPARE(sub.w3, 3LL);
        // The opening report's w1 is the number of the task. Each channel report repeats it in w1
        // and in its payload, which ties the reports of one batch together.
        QCOMPARE(sub.w1, reports[0].w1);
        QCOMPARE(sub.task, int(reports[0].w1));
        QCOMPARE(sub.id, id);
        QCOMPARE(sub.result, expected[i]);
        ++i;
    }
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(2, 1), r), 0);
    QVERIFY(r.stPlan == plan.stPlan);
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(1, 7), r), 4);
    // The bean held the copied plan from the read before, so this also shows that a refused read
    // does not leave the old content in it.
    QVERIFY(r.stPlan != plan.stPlan);
}

void TstSimSchedules::channelOwner()
{
    // A channel's owner field is its device's organisation, like the device record's.
    for (DEV_ID dev : {1LL, 3LL, 7LL}) {
        CDeviceBean device;
        QCOMPARE(Svc()->DevGetElement(dev, device), 0);
        std::list<CChannelBean> channels;
        QCOMPARE(Svc()->DevGetChannelList(dev, 0, 0, channels), 0);
        QVERIFY(!channels.empty());
        for (const CChannelBean& c : channels)
            QCOMPARE(c.lOwnerId, device.lOwnerId);
        CChannelBean one;
        QCOMPARE(Svc()->GetChnInfo(channels.front().lId, one), 0);
        QCOMPARE(one.lOwnerId, device.lOwnerId);
    }
    CDeviceBean a, b;
    Svc()->DevGetElement(1, a);
    Svc()->DevGetElement(3, b);
    // The owners of two devices must differ, or the comparisons above would also hold for a
    // constant.
    QVERIFY(a.lOwnerId != b.lOwnerId);
}

HALVERN_TEST_GUILESS_MAIN(TstSimSchedules)
#include "tst_sim_schedules.moc"
} // namespace tst_sim_schedules
