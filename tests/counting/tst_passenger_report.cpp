// The report tab of the people-counting page: query and its checks, quick periods, the
// search behind the progress layer, results on chart and table, the channel tree and
// the CSV export.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>

#include "client_codes.h"
#include "custom_check.h"
#include "passenger_form.h"
#include "report_fixture.h"
#include "test_main.h"
#include "tree_model.h"
#include "txt_err_code.h"
#include "widget_title.h"
#include "zone_scope.h"

namespace tst_passenger_report {

using namespace report_test;

namespace {

// Tests the report tab from the query form through the search to chart, table and CSV file. init()
// fixes the time zone and gives the site noon of kToday as its time, so default periods, requests
// and exported bytes are exact. A test ticks channels, sets a period or presses a quick button,
// and then polls the search by hand or through FinishSearch() before reading the results. Requests
// are checked as text from the SimControl call log. The file chooser is static on PassengerReport,
// so cleanup() has to take it out again; the zone must be set before the site is made and outlast
// it.
const QDate kToday(2026, 6, 10);
const char* const kNoChannel = "Please select at least one video channel.";
const char* const kTooLong = "The counting time should not exceed 60 time units (min/hour/day/month).";
const char* const kNotBefore = "The start time should be earlier than the end time.";

// The result is local time, so the moment it stands for depends on the zone in force when it is
// converted.
QDateTime At(const QDate& date, int hour = 0, int minute = 0)
{
    return QDateTime(date, QTime(hour, minute));
}

// The cast suits a 32-bit int up to January 2038; the dates used here end in 2026.
int Secs(const QDateTime& at)
{
    return int(at.toSecsSinceEpoch());
}

// "kind,type,begin,end,channels" of the last search request; empty when none.
QString LastRequest()
{
    const std::vector<SimControl::Call> calls = SimControl::CallsOf("AvSearchPassengerFlow");
    // The newest call counts. A test that expects a refusal clears the log first, so that the
    // empty text means no new request.
    return calls.empty() ? QString() : QString::fromStdString(calls.back().args);
}

// Builds the text LastRequest() should give. Hours over 10 June 2026 in UTC give
// "2,1,1781049600,1781136000,1": the fixed kind 2, type 1, both midnights in seconds, one channel.
QString Request(int type, const QDateTime& begin, const QDateTime& end, int channels = 1)
{
    return QStringLiteral("2,%1,%2,%3,%4").arg(type).arg(Secs(begin)).arg(Secs(end)).arg(channels);
}

// Each text n times in turn.
QStringList Repeated(const QStringList& texts, int n)
{
    // {"a", "b"} with n = 2 gives a, a, b, b, the order of a table sorted by channel.
    QStringList out;
    for (const QString& text : texts)
        for (int i = 0; i < n; ++i)
            out << text;
    return out;
}

// Opened without text mode, so line ends and a byte order mark come through unchanged. A file that
// cannot be opened reads as empty.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Process file-size limit for one scope: writes past it fail instead of raising SIGXFSZ.
struct FileSizeLimit {
    // The complete old limit is kept, to be set again at the end of the scope.
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
    // The signal is ignored before the limit is lowered, so a write cannot end the process in
    // between.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        // Lowers just the soft limit. An ordinary process may raise that again up to the hard
        // limit, but could not raise a lowered hard limit.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse: the limit goes up while the signal is still ignored.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
};

} // namespace

class TstPassengerReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // query
    void constructionState();
    void typeFormats_data();
    void typeFormats();
    void countChecks_data();
    void countChecks();
    void noTickNotice();
    void quickPeriods_data();
    void quickPeriods();
    void refusedRequestKeepsResults();

    // search and layer
    void overlayCoversAndFollows();
    void stopShowsPartialResults_data();
    void stopShowsPartialResults();
    void overlayRefusesTabClose();
    void failedOrEmptyFetchClears_data();
    void failedOrEmptyFetchClears();
    void pageCloseEndsSearch();
    void destroyEndsSearch();
    void overlayTitleBar();

    // results, table, tree
    void resultsToChart();
    void scrollBarForLongResults();
    void chartSwitches_data();
    void chartSwitches();
    void headerOrders();
    void unknownAndFailedChannels();
    void modelCells();
    void treeFilter();
    void failingListingsNotice();

    // export
    void exportFixtures_data();
    void exportFixtures();
    void exportChoosing();
    void exportChannelNames_data();
    void exportChannelNames();
    void exportFailures_data();
    void exportFailures();

private:
    void ShowResults(ReportTab& t, int type, const QDateTime& begin, const QDateTime& end);

    // Declared before the site, so that by C++ member order the site is destroyed first, as in
    // cleanup().
    std::unique_ptr<ZoneScope> m_zone;
    std::unique_ptr<Site> m_site;
};

void TstPassengerReport::init()
{
    // The zone has to come first, since At() on the next line is read as local time.
    m_zone.reset(new ZoneScope("UTC0"));
    m_site.reset(new Site(Secs(At(kToday, 12))));
    QVERIFY(m_site->Ready());
}

void TstPassengerReport::cleanup()
{
    // The chooser may hold references to a finished test's locals, as in exportChoosing(), so it
    // must not stay for the next test.
    PassengerReport::SetFileChooser(nullptr);
    SimControl::ClearForced();
    // The site goes while its zone is still in force.
    m_site.reset();
    m_zone.reset();
}

// Runs one search from the form to its end. A channel must be ticked and the period must pass the
// checks, or no search starts. A failed QVERIFY leaves just this helper, and the calling test goes
// on.
void TstPassengerReport::ShowResults(ReportTab& t, int type, const QDateTime& begin, const QDateTime& end)
{
    t.SetPeriod(type, begin, end);
    t.tab->on_btn_Statistics_clicked();
    QVERIFY(t.tab->IsSearching());
    t.FinishSearch();
    QVERIFY(!t.tab->Rows().isEmpty());
}

// ---- query ---------------------------------------------------------------------------

void TstPassengerReport::constructionState()
{
    ReportTab t;
    // The type is kept as the entry's data; the position in the box is a different number.
    QCOMPARE(t.ui()->cbx_Formtype->currentData().toInt(), int(TRAFFIC_BY_DAY));
    QCOMPARE(t.ui()->cbx_Formtype->count(), 4);
    // Seven days with today included: 10 June less 6 days is 4 June.
    QCOMPARE(t.ui()->oDateTimeBegin->text(), QString("2026/06/04"));
    QCOMPARE(t.ui()->oDateTimeEnd->text(), QString("2026/06/10"));
    QCOMPARE(t.tab->Model()->rowCount(), 0);
    QVERIFY(!t.ui()->oFormgraph->xAxis->visible());
    // isHidden() works without showing the tab, as it reports the explicit hide of the widget
    // itself.
    QVERIFY(t.ui()->btn_Curvegraph->isHidden() && t.ui()->btn_Bargraph->isHidden());
    QVERIFY(t.ui()->framePlotIcon->isHidden() && t.ui()->HScrollBar->isHidden());
    QVERIFY(t.tab->Progress()->isHidden());
    // The object name differs from the member name, so looking the button up by its member name
    // would find nothing.
    QCOMPARE(t.ui()->btn_Curvegraph->objectName(), QString("btnIcon_Curv"));
    QVERIFY(t.ui()->btn_Curvegraph->isChecked());
    QVERIFY(!t.ui()->oListgraph->isColumnHidden(4));
    QCOMPARE(t.tab->Model()->headerData(1, Qt::Horizontal).toString(), QString("Statistics Time"));
}

void TstPassengerReport::typeFormats_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    // By minute the default is the first hour of today; by hour it is the full day, whose end is
    // the next midnight.
    QTest::newRow("minute") << 0 << "yyyy/MM/dd HH:mm"
                            << "2026/06/10 00:00"
                            << "2026/06/10 01:00";
    QTest::newRow("hour") << 1 << "yyyy/MM/dd HH"
                          << "2026/06/10 00"
                          << "2026/06/11 00";
    // By month the default covers the calendar year, from January to December, with both ends
    // counted.
    QTest::newRow("month") << 3 << "yyyy/MM"
                           << "2026/01"
                           << "2026/12";
    QTest::newRow("day") << 2 << "yyyy/MM/dd"
                         << "2026/06/04"
                         << "2026/06/10";
}

void TstPassengerReport::typeFormats()
{
    QFETCH(int, type);
    QFETCH(QString, format);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    ReportTab t;
    // From another type, so that the selection changes.
    t.ui()->cbx_Formtype->setCurrentIndex(type == 2 ? 0 : 2);
    // findData() turns the type into a position in the box, so the test does not rely on the order
    // of the entries.
    t.ui()->cbx_Formtype->setCurrentIndex(t.ui()->cbx_Formtype->findData(type));
    QCOMPARE(t.ui()->oDateTimeBegin->displayFormat(), format);
    QCOMPARE(t.ui()->oDateTimeEnd->displayFormat(), format);
    QCOMPARE(t.ui()->oDateTimeBegin->text(), begin);
    QCOMPARE(t.ui()->oDateTimeEnd->text(), end);
}

// A range (wall-clock times in the zone), the period it requests with the unit count
// (no period: refused), or the notice and whether the end edit takes the focus.
void TstPassengerReport::countChecks_data()
{
    // The zone is bytes because ZoneScope takes a C string. An invalid "from" marks a refused
    // range; countChecks() derives from it whether a request and a search are expected.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("type");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<int>("units");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("focusEnd");
    const QDate d = kToday;
    const QByteArray utc("UTC0");
    const QDateTime none;
    // Sixty units are still allowed: 00:00 to 01:00 is 60 minutes, while the row ending at 01:01
    // has 61 and is refused.
    QTest::newRow("minute 60") << utc << 0 << At(d) << At(d, 1) << 60 << At(d) << At(d, 1) << QString() << false;
    QTest::newRow("minute seconds dropped")
        << utc << 0 << QDateTime(d, QTime(0, 0, 40)) << QDateTime(d, QTime(0, 2, 59)) << 2 << At(d) << At(d, 0, 2)
        << QString() << false;
    // Too long a range sends the focus to the end edit, a wrong order to the begin edit.
    QTest::newRow("minute 61") << utc << 0 << At(d) << At(d, 1, 1) << 0 << none << none << kTooLong << true;
    // For minutes, begin and end must differ; for days, the same date is valid and makes one unit.
    QTest::newRow("minute equal") << utc << 0 << At(d, 3) << At(d, 3) << 0 << none << none << kNotBefore << false;
    // Three hours backwards break both rules, and the notice about the order wins.
    QTest::newRow("minute reversed beyond limit")
        << utc << 0 << At(d, 3) << At(d) << 0 << none << none << kNotBefore << false;
    // Minutes are cut off at both ends: 00:30 becomes 00 and 00:10 of the next day becomes 00,
    // which leaves 24 hours.
    QTest::newRow("hour day") << utc << 1 << At(d, 0, 30) << At(d.addDays(1), 0, 10) << 24 << At(d) << At(d.addDays(1))
                              << QString() << false;
    // Two days and 13 hours make 48 + 13 = 61 hours.
    QTest::newRow("hour 61") << utc << 1 << At(d) << At(d.addDays(2), 13) << 0 << none << none << kTooLong << true;
    // The end day counts in full, so 09:00 to 18:00 of one day asks for the whole day up to the
    // next midnight.
    QTest::newRow("day same day") << utc << 2 << At(d, 9) << At(d, 18) << 1 << At(d) << At(d.addDays(1)) << QString()
                                  << false;
    QTest::newRow("day before begin") << utc << 2 << At(d) << At(d.addDays(-1)) << 0 << none << none << kNotBefore
                                      << false;
    // Both end days count: going back 60 days gives 61 units.
    QTest::newRow("day 61") << utc << 2 << At(d.addDays(-60)) << At(d) << 0 << none << none << kTooLong << true;
    // The day of the month is dropped. 15 January to 3 December 2025 covers 12 months, and the
    // request ends on 1 January 2026.
    QTest::newRow("month year") << utc << 3 << At(QDate(2025, 1, 15)) << At(QDate(2025, 12, 3)) << 12
                                << At(QDate(2025, 1, 1)) << At(QDate(2026, 1, 1)) << QString() << false;
    // January 2020 to January 2025 is five years plus the last month: 5 * 12 + 1 = 61.
    QTest::newRow("month 61") << utc << 3 << At(QDate(2020, 1, 1)) << At(QDate(2025, 1, 1)) << 0 << none << none
                              << kTooLong << true;
    // Calendar days and months across the spring and autumn changes of the clocks.
    const QByteArray berlin("Europe/Berlin");
    // The clocks change on 29 March and 25 October 2026, the middle day of each three-day range.
    const QDate spring(2026, 3, 28);
    const QDate autumn(2026, 10, 24);
    // These three days last 71 hours. Dividing the seconds by 86400 would give 2, so the units
    // have to be counted on the calendar.
    QTest::newRow("day across spring change") << berlin << 2 << At(spring) << At(spring.addDays(2)) << 3 << At(spring)
                                              << At(spring.addDays(3)) << QString() << false;
    // Here the three days last 73 hours, and the count must still be 3.
    QTest::newRow("day across autumn change") << berlin << 2 << At(autumn) << At(autumn.addDays(2)) << 3 << At(autumn)
                                              << At(autumn.addDays(3)) << QString() << false;
    // March to October makes 8 months, with the request running to 1 November, although the offset
    // at both ends is the same and changes twice in between.
    QTest::newRow("month across changes") << berlin << 3 << At(QDate(2026, 3, 1)) << At(QDate(2026, 10, 1)) << 8
                                          << At(QDate(2026, 3, 1)) << At(QDate(2026, 11, 1)) << QString() << false;
}

void TstPassengerReport::countChecks()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, type);
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(int, units);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QString, notice);
    QFETCH(bool, focusEnd);
    ZoneScope scope(zone.constData());
    // The rows were built before their zone was set. Date and time are taken out and read anew, so
    // that midnight means midnight in the row's zone.
    const auto wall = [](const QDateTime& at) { return QDateTime(at.date(), at.time()); };
    ReportTab t;
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    t.Tick(kNvrCounter);
    t.SetPeriod(type, wall(begin), wall(end));
    // Puts the focus on the button, so that finding it on an edit later proves that the check
    // moved it.
    t.ui()->btn_Statistics->setFocus();
    SimControl::ClearCalls();
    t.tab->on_btn_Statistics_clicked();
    // A refused range leaves the unit count at 0.
    QCOMPARE(t.tab->UnitCount(), units);
    QCOMPARE(LastRequest(), from.isValid() ? Request(type, wall(from), wall(to)) : QString());
    QCOMPARE(t.tab->IsSearching(), from.isValid());
    // Settling with 0 expected notices also lets an unwanted one arrive before the comparison.
    m_site->notices->Settle(notice.isEmpty() ? 0 : 1);
    QCOMPARE(m_site->notices->texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    if (!notice.isEmpty()) {
        // The cast on one branch gives both edits a common type for the conditional.
        QWidget* edit = focusEnd ? static_cast<QWidget*>(t.ui()->oDateTimeEnd) : t.ui()->oDateTimeBegin;
        QCOMPARE(t.host.focusWidget(), edit);
    }
    if (from.isValid()) {
        t.FinishSearch();
        // One channel is ticked, so there is one row per unit.
        QCOMPARE(t.tab->Rows().size(), units);
    }
}

void TstPassengerReport::noTickNotice()
{
    ReportTab t;
    // Nothing is ticked, and each of the four ways to start a search has to stop at the same
    // notice without a request.
    t.tab->on_btn_Statistics_clicked();
    t.tab->OnBtnTodayClicked();
    t.tab->OnBtnLastSevenClicked();
    t.tab->OnBtnLastThirtyClicked();
    m_site->notices->Settle(4);
    QCOMPARE(m_site->notices->texts, (QStringList{kNoChannel, kNoChannel, kNoChannel, kNoChannel}));
    // Type 1 goes with hints to the user and with the success of an export, type 0 with error
    // codes.
    QCOMPARE(m_site->notices->types, (QList<int>{1, 1, 1, 1}));
    QCOMPARE(CallCount("AvSearchPassengerFlow"), 0);
    QVERIFY(t.tab->Progress()->isHidden());
    // The Today button would select hours; since the refusal comes first, the form still shows
    // days.
    QCOMPARE(t.ui()->cbx_Formtype->currentData().toInt(), int(TRAFFIC_BY_DAY));
}

void TstPassengerReport::quickPeriods_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("daysBack");
    QTest::addColumn<QString>("beginText");
    QTest::addColumn<QString>("endText");
    // Today is counted by hour, and its end text is the next midnight.
    QTest::newRow("today") << QByteArray("UTC0") << kToday << "btnToday" << 1 << 24 << 0 << "2026/06/10 00"
                           << "2026/06/11 00";
    // The end text names the last day itself, while the request in quickPeriods() runs to the
    // midnight after it.
    QTest::newRow("last 7") << QByteArray("UTC0") << kToday << "btnLastSeven" << 2 << 7 << 6 << "2026/06/04"
                            << "2026/06/10";
    // Thirty days with today included: 12 to 31 May are 20 days and 1 to 10 June another 10.
    QTest::newRow("last 30") << QByteArray("UTC0") << kToday << "btnLastThirty" << 2 << 30 << 29 << "2026/05/12"
                             << "2026/06/10";
    // The day the clocks go forward has 23 hours; weeks over it still start at midnight.
    QTest::newRow("today spring change") << QByteArray("Europe/Berlin") << QDate(2026, 3, 29) << "btnToday" << 1 << 23
                                         << 0 << "2026/03/29 00"
                                         << "2026/03/30 00";
    // 25 to 31 March contains the change on the 29th. Subtracting 6 * 86400 seconds from midnight
    // would land at 23:00 on the 24th.
    QTest::newRow("last 7 over spring change")
        << QByteArray("Europe/Berlin") << QDate(2026, 3, 31) << "btnLastSeven" << 2 << 7 << 6 << "2026/03/25"
        << "2026/03/31";
    // 4 October to 2 November contains the change on the 25th; the 30 days begin at local midnight
    // on both sides of it.
    QTest::newRow("last 30 over autumn change")
        << QByteArray("Europe/Berlin") << QDate(2026, 11, 2) << "btnLastThirty" << 2 << 30 << 29 << "2026/10/04"
        << "2026/11/02";
}

void TstPassengerReport::quickPeriods()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, today);
    QFETCH(QString, button);
    QFETCH(int, type);
    QFETCH(int, units);
    QFETCH(int, daysBack);
    QFETCH(QString, beginText);
    QFETCH(QString, endText);
    // The site from init() was made for UTC and kToday. It is released before the zone changes,
    // and the next one starts in the row's zone at 15:00 of its day.
    m_site.reset();
    ZoneScope scope(zone.constData());
    m_site.reset(new Site(Secs(At(today, 15))));
    QVERIFY(m_site->Ready());
    ReportTab t;
    t.Tick(kNvrCounter);
    // The quick buttons share one object name for the style sheet.
    QPushButton* quick = button == "btnToday" ? t.ui()->btnToday
        : button == "btnLastSeven"            ? t.ui()->btnLastSeven
                                              : t.ui()->btnLastThirty;
    // The shared name also means that findChild() could not tell the buttons apart, so the member
    // was picked above.
    QCOMPARE(quick->objectName(), QString("QuickSearchBtn"));
    quick->click();
    // At() is evaluated inside the zone scope. For 29 March in Berlin, the two midnights lie 23
    // hours apart.
    QCOMPARE(LastRequest(), Request(type, At(today.addDays(-daysBack)), At(today.addDays(1))));
    QCOMPARE(t.tab->UnitCount(), units);
    QCOMPARE(t.ui()->cbx_Formtype->currentData().toInt(), type);
    QCOMPARE(t.ui()->oDateTimeBegin->text(), beginText);
    QCOMPARE(t.ui()->oDateTimeEnd->text(), endText);
    t.FinishSearch();
    QCOMPARE(t.tab->Rows().size(), units);
    // The totals are counted in units of time, so they agree with the rows only because one
    // channel is ticked.
    QCOMPARE(t.tab->Totals().uUnits, unsigned(units));
}

void TstPassengerReport::refusedRequestKeepsResults()
{
    ReportTab t;
    t.Tick(kNvrCounter);
    t.tab->OnBtnLastSevenClicked();
    t.FinishSearch();
    // The default name shows which period the tab holds, so it is kept here to compare after the
    // two refusals.
    const QString title = t.tab->GetDefaultFileName(TRAFFIC_BY_DAY);
    QCOMPARE(title, QString("By Day_2026-06-04_2026-06-10"));
    const QStringList times = t.Column(1);
    // Over the limit, then a start the library refuses.
    t.SetPeriod(TRAFFIC_BY_MINUTE, At(kToday), At(kToday, 2));
    // Two hours by minute are 120 units, so this click stops at the tab's own check and sends
    // nothing.
    t.tab->on_btn_Statistics_clicked();
    // Set after the refused range, so that the one forced failure falls to the Today request,
    // which passes the check.
    SimControl::ForceResult("AvSearchPassengerFlow", 2005, 1);
    t.tab->OnBtnTodayClicked();
    m_site->notices->Settle(2);
    QCOMPARE(m_site->notices->texts, (QStringList{kTooLong, TxtErrCode::GetInstance()->GetErrorText(2005)}));
    QCOMPARE(m_site->notices->types, (QList<int>{1, 0}));
    // The refused start must not leave the layer up or the poll timer running.
    QVERIFY(t.tab->Progress()->isHidden() && !t.tab->ProgressTimer()->isActive());
    QVERIFY(!t.ui()->btn_Curvegraph->isHidden());
    // Sorting by time and back goes through the rows again. The seven days must return unchanged
    // although the form has moved on to another type and period.
    t.tab->onHeaderClicked(1);
    t.tab->onHeaderClicked(0);
    QCOMPARE(t.Column(1), times);
    QCOMPARE(t.tab->GetDefaultFileName(TRAFFIC_BY_DAY), title);
}

// ---- search and layer ----------------------------------------------------------------

void TstPassengerReport::overlayCoversAndFollows()
{
    ReportTab t;
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    PassengerProgress* layer = t.tab->Progress();
    // Hidden, it stays as it is.
    const QRect before = layer->geometry();
    // The layer is hidden during this resize, so it is not followed; the layer takes the tab's
    // size when it is shown.
    t.host.resize(1500, 900);
    QTRY_COMPARE_WITH_TIMEOUT(t.tab->size(), QSize(1500, 900), kServiceWaitMs);
    QCOMPARE(layer->geometry(), before);

    t.Tick(kNvrCounter);
    // Leaves a value as from an earlier run; starting a search has to bring the bar back to 0.
    layer->SetProgress(70);
    t.tab->OnBtnTodayClicked();
    QVERIFY(layer->isVisible());
    QCOMPARE(layer->geometry(), t.tab->rect());
    QCOMPARE(layer->ui->progressSearch->value(), 0);
    t.host.resize(1600, 950);
    // While it is visible, the layer follows the tab to the new size.
    QTRY_COMPARE_WITH_TIMEOUT(layer->geometry(), QRect(0, 0, 1600, 950), kServiceWaitMs);
    // The bar follows the polls (the stand-in adds 40 per poll).
    t.tab->OnGetSearchProgress();
    QCOMPARE(layer->ui->progressSearch->value(), 40);
    t.tab->OnGetSearchProgress();
    QCOMPARE(layer->ui->progressSearch->value(), 80);
    // At 80 the search is still running, so no row may be there yet.
    QVERIFY(t.tab->Rows().isEmpty());
    t.tab->OnGetSearchProgress();
    QVERIFY(layer->isHidden() && !t.tab->IsSearching());
    QCOMPARE(t.tab->Rows().size(), 24);
    // The third poll completes the search, and the bar ends at 100, not at 3 * 40 = 120.
    QCOMPARE(layer->ui->progressSearch->value(), 100);
}

void TstPassengerReport::stopShowsPartialResults_data()
{
    QTest::addColumn<bool>("titleClose");
    QTest::newRow("Stop") << false;
    QTest::newRow("title close") << true;
}

void TstPassengerReport::stopShowsPartialResults()
{
    QFETCH(bool, titleClose);
    ReportTab t;
    t.host.show();
    t.Tick(kNvrCounter);
    t.tab->OnBtnLastSevenClicked();
    // One poll takes the search to 40, so it is still running when the button is pressed.
    t.tab->OnGetSearchProgress();
    QSignalSpy stops(t.tab->Progress(), &PassengerProgress::stop_search);
    SimControl::ClearCalls();
    // The close button belongs to the layer's title bar and is found by its object name.
    QPushButton* button = titleClose ? t.tab->Progress()->ui->widgetTitle->findChild<QPushButton*>("FrameClose")
                                     : t.tab->Progress()->ui->btnStopSearch;
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(stops.count(), 1);
    // Stopping fetches the results gathered so far once and ends the search once; the log was
    // cleared just before, so nothing else is counted.
    QCOMPARE(CallCount("AvGetTrafficData"), 1);
    QCOMPARE(CallCount("AvStopTrafficSearch"), 1);
    QVERIFY(t.tab->Progress()->isHidden() && !t.tab->ProgressTimer()->isActive());
    // A stopped search still gives a row for each of the seven days.
    QCOMPARE(t.tab->Rows().size(), 7);
    QVERIFY(t.ui()->cusotom_entercheck->IsChecked() && t.ui()->custom_leftcheck->IsChecked());
}

void TstPassengerReport::overlayRefusesTabClose()
{
    ReportTab t;
    t.host.show();
    t.Tick(kNvrCounter);
    t.tab->OnBtnTodayClicked();
    // QWidget::close() returns false when the close event is refused, which holds as long as the
    // search runs.
    QVERIFY(!t.tab->close());
    QVERIFY(t.tab->isVisible());
    t.FinishSearch();
    QVERIFY(t.tab->close());
    QVERIFY(!t.tab->isVisible());
}

void TstPassengerReport::failedOrEmptyFetchClears_data()
{
    QTest::addColumn<int>("code");
    // The code forced on the fetch. With 0 the call reports success, but the tab gets no rows.
    QTest::newRow("failed fetch") << 2005;
    QTest::newRow("empty fetch") << 0;
}

void TstPassengerReport::failedOrEmptyFetchClears()
{
    QFETCH(int, code);
    ReportTab t;
    t.Tick(kNvrCounter);
    t.tab->OnBtnTodayClicked();
    // The first search fills table and chart, so that there is something to clear when the second
    // one brings nothing.
    t.FinishSearch();
    t.tab->OnBtnLastSevenClicked();
    // Forced after the start and for one call, so it meets the fetch at the end of the search.
    SimControl::ForceResult("AvGetTrafficData", code, 1);
    t.FinishSearch();
    QVERIFY(t.tab->Rows().isEmpty());
    QCOMPARE(t.tab->Model()->rowCount(), 0);
    QVERIFY(t.ui()->btn_Curvegraph->isHidden() && t.ui()->framePlotIcon->isHidden());
    QVERIFY(!t.ui()->oFormgraph->xAxis->visible());
    QVERIFY(t.tab->Progress()->isHidden());
    // The cleared condition has type 4, which lies outside the form's types 0 to 3.
    QCOMPARE(t.tab->SearchCond().nType, 4);
    // Each of the two searches was ended once, the one with the bad fetch included.
    QCOMPARE(CallCount("AvStopTrafficSearch"), 2);
    RunTimersDueWithin(100);
    // A fetch that fails at the end of a search is not reported, even with code 2005; the empty
    // view is the sole sign.
    QCOMPARE(m_site->notices->texts, QStringList());
}

void TstPassengerReport::pageCloseEndsSearch()
{
    PassengerForm page;
    PassengerReport* tab = page.ReportTab();
    // Keeps the timer from polling by itself, so the search is still running when the page closes.
    tab->ProgressTimer()->setInterval(kIdleMs);
    PassengerVideoChnPanel* tree = tab->ui->oGrouppanel;
    const QModelIndex index = PanelFixture::IndexOf(tree, kNvrCounter, TREE_NODE_CHN_VIDEO);
    PanelFixture::Model(tree)->setData(index, Qt::Checked, Qt::CheckStateRole);
    tab->OnBtnTodayClicked();
    QVERIFY(tab->IsSearching());
    SimControl::ClearCalls();
    page.OnPageClose();
    // Closing works like Stop: the results so far are fetched before the tab gives up the search,
    // and they stay in the table.
    QCOMPARE(CallCount("AvGetTrafficData"), 1);
    QCOMPARE(CallCount("AvStopTrafficSearch"), 1);
    QVERIFY(!tab->IsSearching() && tab->Progress()->isHidden());
    QCOMPARE(tab->Rows().size(), 24);
    QList<CHN_ID> ticked;
    // GetSelectChannels() returns false when nothing is ticked, so the ticks are gone.
    QVERIFY(!tree->GetSelectChannels(ticked, false));
    // The Today button had selected hours; closing puts the form back to days and the last week.
    QCOMPARE(tab->ui->cbx_Formtype->currentData().toInt(), int(TRAFFIC_BY_DAY));
    QCOMPARE(tab->ui->oDateTimeBegin->text(), QString("2026/06/04"));
    // A later close with nothing running stops nothing; a login clears the results.
    page.OnPageClose();
    // The log was not cleared in between, so 1 is still the call from the first close.
    QCOMPARE(CallCount("AvStopTrafficSearch"), 1);
    page.InitPage();
    // InitPage() drops the results that OnPageClose() had kept.
    QCOMPARE(tab->Model()->rowCount(), 0);
    QVERIFY(tab->ui->btn_Curvegraph->isHidden() && !tab->ui->oFormgraph->xAxis->visible());
}

void TstPassengerReport::destroyEndsSearch()
{
    auto* t = new ReportTab;
    t->Tick(kNvrCounter);
    t->tab->OnBtnTodayClicked();
    // Cleared after the start, so the log shows just what the destructor does.
    SimControl::ClearCalls();
    delete t;
    const std::vector<SimControl::Call> stops = SimControl::CallsOf("AvStopTrafficSearch");
    QCOMPARE(stops.size(), size_t(1));
    // Result 0 means that the service accepted the stop, so the search was still known to it.
    QCOMPARE(stops.front().result, 0);
}

void TstPassengerReport::overlayTitleBar()
{
    // Declared before the layer, so the layer is destroyed first. The other way round, the parent
    // would delete a child that lives on the stack.
    QWidget parent;
    parent.resize(800, 600);
    PassengerProgress layer(&parent);
    parent.show();
    // Qt shows children together with their parent unless they were hidden explicitly, so this
    // proves that the layer hides itself when built.
    QVERIFY(layer.isHidden());
    layer.show();
    // The layer takes the parent's size on being shown, without a resize to follow.
    QCOMPARE(layer.geometry(), QRect(0, 0, 800, 600));
    WidgetTitle* title = layer.ui->widgetTitle;
    QCOMPARE(title->GetTitle(), QString("Progress"));
    QVERIFY(title->GetMaxButton()->isHidden());
    QCOMPARE(layer.ui->btnStopSearch->text(), QString("Stop"));
    QCOMPARE(layer.ui->btnStopSearch->objectName(), QString("btnOk"));
    const QPoint box = layer.findChild<QWidget*>("WidgetBK")->pos();
    // A drag by 100 and 70 pixels on the title bar. A title bar usually moves its window, but here
    // both the box and the layer must stay in place.
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseMove(title, QPoint(120, 80));
    QTest::mouseRelease(title, Qt::LeftButton, Qt::NoModifier, QPoint(120, 80));
    QCOMPARE(layer.findChild<QWidget*>("WidgetBK")->pos(), box);
    QCOMPARE(layer.pos(), QPoint(0, 0));
    layer.hide();
    // With the layer hidden, the parent can be closed, in contrast to overlayRefusesTabClose().
    QVERIFY(parent.close());
}

// ---- results, table, tree ------------------------------------------------------------

void TstPassengerReport::resultsToChart()
{
    ReportTab t;
    t.Tick(kNvrCounter);
    t.Tick(kVehicle1);
    // Thirty days on two channels give 60 rows: 0 to 29 for the recorder's channel, 30 to 59 for
    // the vehicle's.
    t.tab->OnBtnLastThirtyClicked();
    t.FinishSearch();
    const CTrafficStatisticsData& sum = t.tab->Totals();
    QCOMPARE(sum.uUnits, 30u);
    // Unit, entered and left on each channel (the stand-in's counts), and the sums over both.
    struct Unit {
        int unit;
        unsigned int enterA, enterB, leaveA, leaveB, enter, leave;
    };
    // In unit 0, entered is 1074 + 1533 = 2607 and left is 176 + 832 = 1008. Units 0 and 29 are
    // the ends of the period.
    const QList<Unit> units{{0, 1074, 1533, 176, 832, 2607, 1008}, {4, 1220, 1933, 1159, 671, 3153, 1830},
        {8, 1830, 1644, 1416, 1203, 3474, 2619}, {29, 1016, 561, 102, 193, 1577, 295}};
    const QStringList entered = t.Column(2);
    const QStringList left = t.Column(3);
    for (const Unit& u : units) {
        QCOMPARE(entered.at(u.unit).toUInt(), u.enterA);
        // The second channel's row for a unit lies 30 rows below the first one's.
        QCOMPARE(entered.at(30 + u.unit).toUInt(), u.enterB);
        QCOMPARE(left.at(u.unit).toUInt(), u.leaveA);
        QCOMPARE(left.at(30 + u.unit).toUInt(), u.leaveB);
        QCOMPARE(sum.auEnter[u.unit], u.enter);
        QCOMPARE(sum.auLeave[u.unit], u.leave);
    }
    CustomPlotEx* chart = t.ui()->oFormgraph;
    QCOMPARE(chart->graph(0)->data()->size(), 30);
    // The chart draws the sums over both channels, not single channels: 1220 + 1933 = 3153 in unit
    // 4.
    QCOMPARE(chart->graph(0)->data()->at(4)->value, 3153.0);
    QCOMPARE(chart->graph(1)->data()->at(29)->value, 295.0);
    // The largest figure, 3474 entered in unit 8, with a fifth more room: 4168.
    QCOMPARE(chart->yAxis->range().upper, 4168.0);
    QVERIFY(chart->xAxis->visible());
    QVERIFY(t.ui()->cusotom_entercheck->IsChecked() && t.ui()->custom_leftcheck->IsChecked());
    QVERIFY(!t.ui()->btn_Curvegraph->isHidden() && !t.ui()->framePlotIcon->isHidden());
    // Thirty units still fit into the chart without scrolling.
    QVERIFY(t.ui()->HScrollBar->isHidden());
    QString first;
    // Points are counted from 1, so point 1 is the first day of the period.
    chart->FormatPointTime(TRAFFIC_BY_DAY, 1, first, false);
    QCOMPARE(first, QString("2026/05/12"));
}

void TstPassengerReport::scrollBarForLongResults()
{
    ReportTab t;
    t.Tick(kNvrCounter);
    // The chart shows 30 units at a time, so 31 minutes leave one step to scroll.
    ShowResults(t, TRAFFIC_BY_MINUTE, At(kToday, 8), At(kToday, 8, 31));
    QVERIFY(!t.ui()->HScrollBar->isHidden());
    QCOMPARE(t.ui()->HScrollBar->maximum(), 1);
    ShowResults(t, TRAFFIC_BY_MINUTE, At(kToday, 8), At(kToday, 8, 45));
    t.ui()->HScrollBar->setValue(15);
    // The bar stands at 15, and the axis begins half a unit earlier: 15 - 0.5 = 14.5.
    QCOMPARE(t.ui()->oFormgraph->xAxis->range().lower, 14.5);
    ShowResults(t, TRAFFIC_BY_MINUTE, At(kToday, 8), At(kToday, 8, 50));
    // 50 - 30 = 20 steps. The position of 15 from the last results must not remain, so the new
    // ones open at their start.
    QCOMPARE(t.ui()->HScrollBar->maximum(), 20);
    QCOMPARE(t.ui()->HScrollBar->value(), 0);
    ShowResults(t, TRAFFIC_BY_MINUTE, At(kToday, 8), At(kToday, 8, 30));
    // Exactly 30 units need no bar, so the one from the results before has to be hidden again.
    QVERIFY(t.ui()->HScrollBar->isHidden());
}

// Clicks in order ("bar", "line", "enter", "left") and the legend icons after them.
void TstPassengerReport::chartSwitches_data()
{
    // An icon depends on both the style and the state of its series: the gray picture differs
    // between line and bar.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("enterIcon");
    QTest::addColumn<QString>("leaveIcon");
    QTest::addColumn<bool>("curve");
    QTest::newRow("results") << QStringList() << "enter_line"
                             << "leave_line" << true;
    QTest::newRow("bar") << QStringList{"bar"} << "enter_bar"
                         << "leave_bar" << false;
    QTest::newRow("entered off") << QStringList{"enter"} << "line_gray"
                                 << "leave_line" << true;
    QTest::newRow("bar, left off") << QStringList{"bar", "left"} << "enter_bar"
                                   << "bar_gray" << false;
    // Switching the style twice must not turn the hidden series on again.
    QTest::newRow("left off, bar, line") << QStringList{"left", "bar", "line"} << "enter_line"
                                         << "line_gray" << true;
}

void TstPassengerReport::chartSwitches()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, enterIcon);
    QFETCH(QString, leaveIcon);
    QFETCH(bool, curve);
    ReportTab t;
    t.host.show();
    t.Tick(kNvrCounter);
    t.tab->OnBtnTodayClicked();
    t.FinishSearch();
    // Both series are on after a search. These flags follow the clicks and give the expected
    // visibility below.
    bool entered = true;
    bool left = true;
    for (const QString& click : clicks) {
        if (click == "bar")
            t.ui()->btn_Bargraph->click();
        else if (click == "line")
            t.ui()->btn_Curvegraph->click();
        else if (click == "enter")
            entered = false;
        else
            left = false;
        if (click == "enter" || click == "left") {
            CustomCheck* check = click == "enter" ? t.ui()->cusotom_entercheck : t.ui()->custom_leftcheck;
            // The check widget wraps a QCheckBox, so the click goes to the inner box as a user's
            // would.
            QTest::mouseClick(check->findChild<QCheckBox*>(), Qt::LeftButton);
        }
    }
    // The legend shows the picture of each series.
    auto picture = [](const QIcon& icon) {
        // QIcon has no comparison, so both pictures are brought to the same size and pixel format
        // and compared as images.
        return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QString folder = QStringLiteral(":/pic/statistic/%1.png");
    // Two missing pictures would compare as equal, so the icon is first shown to exist.
    QVERIFY(!t.ui()->btn_EnterIcon->icon().isNull());
    QCOMPARE(picture(t.ui()->btn_EnterIcon->icon()), picture(QIcon(folder.arg(enterIcon))));
    QCOMPARE(picture(t.ui()->btn_LeaveIcon->icon()), picture(QIcon(folder.arg(leaveIcon))));
    QCOMPARE(t.tab->IsCurveStyle(), curve);
    QCOMPARE(t.ui()->btn_Curvegraph->isChecked(), curve);
    CustomPlotEx* chart = t.ui()->oFormgraph;
    // What is drawn: line graphs carry a visible pen, bars a visible brush.
    QCOMPARE(chart->graph(0)->pen().color().alpha() > 0, curve && entered);
    // A series switched off, or of the other style, stays in the chart and turns transparent, so
    // the test looks at the alpha value.
    QCOMPARE(chart->graph(1)->pen().color().alpha() > 0, curve && left);
    // plottable() counts bars and graphs together while graph() counts graphs alone, so the cast
    // checks that index 0 is a bar series.
    auto* enteredBars = qobject_cast<QCPBars*>(chart->plottable(0));
    QVERIFY(enteredBars);
    QCOMPARE(enteredBars->brush().color().alpha() > 0, !curve && entered);
    QCOMPARE(chart->xAxis->grid()->visible(), curve);
}

void TstPassengerReport::headerOrders()
{
    ReportTab t;
    t.Tick(kNvrCounter);
    t.Tick(kVehicle1);
    t.tab->OnBtnLastSevenClicked();
    t.FinishSearch();
    CChannelBean nvr;
    CChannelBean vehicle;
    // The table shows names, so they are read from the service to build the expected columns.
    QCOMPARE(Svc()->GetChnInfo(kNvrCounter, nvr), 0);
    QCOMPARE(Svc()->GetChnInfo(kVehicle1, vehicle), 0);
    const QString a = QString::fromStdString(nvr.strName);
    const QString b = QString::fromStdString(vehicle.strName);
    QStringList byChannel;
    QStringList byChannelTimes;
    QStringList byTime;
    QStringList byTimeTimes;
    // 14 rows are 7 days on 2 channels. By channel, row 9 is the second channel on 6 June (9 % 7 =
    // 2); by time it is the second channel on 8 June (9 / 2 = 4).
    for (int i = 0; i < 14; ++i) {
        const QString day = At(kToday.addDays(-6 + i % 7)).toString("yyyy/MM/dd");
        byChannel << (i < 7 ? a : b);
        byChannelTimes << day;
        byTime << (i % 2 ? b : a);
        byTimeTimes << At(kToday.addDays(-6 + i / 2)).toString("yyyy/MM/dd");
    }
    QCOMPARE(t.Column(0), byChannel);
    QCOMPARE(t.Column(1), byChannelTimes);
    const QStringList firstRow = t.Row(0);
    QHeaderView* header = t.ui()->oListgraph->horizontalHeader();
    emit header->sectionPressed(1);
    QCOMPARE(t.Column(0), byTime);
    QCOMPARE(t.Column(1), byTimeTimes);
    // The first channel on the first day leads in both orders, so the whole row must stay the
    // same.
    QCOMPARE(t.Row(0), firstRow);
    const QStringList entered = t.Column(2);
    for (int section : {2, 3, 4}) {
        emit header->sectionPressed(section);
        // Calls the view's own sorting as well; for the count and result columns neither way may
        // move a row.
        t.ui()->oListgraph->sortByColumn(section, Qt::DescendingOrder);
        QCOMPARE(t.Column(0), byTime);
        QCOMPARE(t.Column(2), entered);
    }
    emit header->sectionPressed(0);
    QCOMPARE(t.Column(0), byChannel);
}

void TstPassengerReport::unknownAndFailedChannels()
{
    // Set before the search, so the results of this one channel carry a failure code while the
    // other channel succeeds.
    QVERIFY(SimControl::SetChannelStatus(kVehicle1, 2005));
    ReportTab t;
    t.Tick(kNvrCounter);
    t.Tick(kVehicle1);
    t.tab->OnBtnTodayClicked();
    // Forced after the ticks and without a count, so the name lookups of both channels fail and
    // the table falls back to the ids.
    SimControl::ForceResult("GetChnInfo", 2007);
    t.FinishSearch();
    const QString nvrId = QString::number(kNvrCounter);
    const QString vehicleId = QString::number(kVehicle1);
    QCOMPARE(t.Column(0), Repeated({nvrId, vehicleId}, 24));
    QCOMPARE(t.Column(4), Repeated({"Succeeded", "Failed"}, 24));
    t.tab->onHeaderClicked(1);
    // By time the two channels alternate, and each row must keep its own result when it moves.
    QCOMPARE(t.Column(0).mid(0, 2), (QStringList{nvrId, vehicleId}));
    QCOMPARE(t.Column(4).mid(0, 2), (QStringList{"Succeeded", "Failed"}));
}

void TstPassengerReport::modelCells()
{
    TableViewEx view;
    // The model works on this list through a pointer. The rows are locals of the test, so the
    // model must not delete them.
    QList<CPassengerInfo*> rows;
    CPassengerModelEx model(&view, &rows);
    view.setModel(&model);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 5);
    QStringList headers;
    for (int column = 0; column < 5; ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Channel Name", "Statistics Time", "People Entered", "People Left", "Result"}));
    CPassengerInfo b{"Beta", "2026/06/10", "7", "3", "Succeeded"};
    CPassengerInfo a{"Alpha", "2026/06/09", "9", "1", "Failed"};
    rows << &b << &a;
    // Rows were added to the list behind the model's back; the refresh makes it take them in.
    model.RefreshModel();
    for (int column = 0; column < 5; ++column)
        QCOMPARE(model.index(1, column).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    QCOMPARE(model.index(1, 0).data().toString(), QString("Alpha"));
    QCOMPARE(model.index(0, 4).data().toString(), QString("Succeeded"));
    QVERIFY(!model.index(0, 0).data(Qt::CheckStateRole).isValid());
    QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole), model.index(1, 3).data(Qt::ForegroundRole));
    // A row the list no longer holds gives nothing.
    const QModelIndex last = model.index(1, 2);
    // No refresh follows, so the index still points at row 1 of a list with one entry. data() has
    // to check the list itself.
    rows.removeLast();
    QVERIFY(!model.data(last, Qt::DisplayRole).isValid());
    QVERIFY(!model.data(last, Qt::TextAlignmentRole).isValid());
    rows << &a;
    // Returns true for a valid index, yet the stored name stays "Beta", as the checks at the end
    // show.
    QVERIFY(model.setData(model.index(0, 0), "Gamma"));
    QVERIFY(!model.setData(QModelIndex(), "Gamma"));
    view.sortByColumn(0, Qt::AscendingOrder);
    // Sorting the model directly changes nothing either: with a real ascending sort, "Alpha" would
    // come first.
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(model.index(0, 0).data().toString(), QString("Beta"));
    QCOMPARE(b.strChnName, std::string("Beta"));
    QCOMPARE(rows.size(), 2);
}

void TstPassengerReport::treeFilter()
{
    // Counting channels on devices of class 4 (Face-Cam), of class 6 (Alarm-Host, given a
    // video channel here) and a counting audio channel on the recorder; a logical group
    // holding the face camera's channel.
    QJsonObject site = DemoSite();
    // JSON values are copies, so each changed level is written back: groups into the device, the
    // device into the list, the list into the site.
    QJsonArray devices = site["devices"].toArray();
    for (int i = 0; i < devices.size(); ++i) {
        QJsonObject dev = devices.at(i).toObject();
        QJsonArray groups = dev["channels"].toArray();
        const int id = dev["id"].toInt();
        if (id == 1) {
            QJsonObject audio = groups.at(1).toObject();
            audio["peopleCounting"] = QJsonArray{1};
            groups[1] = audio;
        } else if (id == 11) {
            QJsonObject video = groups.at(0).toObject();
            video["peopleCounting"] = QJsonArray{2};
            groups[0] = video;
        } else if (id == 13) {
            // This device gets a new group in front of its own, with one channel of kind 0 that
            // has the counting flag.
            groups.prepend(QJsonObject{{"kind", 0}, {"count", 1}, {"peopleCounting", QJsonArray{1}}});
        }
        dev["channels"] = groups;
        devices[i] = dev;
    }
    site["devices"] = devices;
    QJsonArray logic = site["logicGroups"].toArray();
    QJsonObject group = logic.at(1).toObject();
    // Replaces the group's whole channel list with channel 2 of device 11, so the channel hangs in
    // the group as well as under its device.
    group["channels"] = QJsonArray{QJsonArray{11, 2}};
    logic[1] = group;
    site["logicGroups"] = logic;
    QTemporaryDir dir;
    QVERIFY(m_site->Reload(dir, site));

    ReportTab t;
    QList<qlonglong> listed;
    // A lambda cannot name itself, so the recursion goes through a std::function captured by
    // reference.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        TreeModel* model = PanelFixture::Model(t.Tree());
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            const TreeItem* node = static_cast<const TreeItem*>(index.internalPointer());
            // Lists whatever is not an organisation, device or device group, so a channel node of
            // an unexpected type would be noticed too.
            if (node->bean.nodeType != TREE_NODE_ORG && node->bean.nodeType != TREE_NODE_DEVICE
                && node->bean.nodeType != TREE_NODE_DEV_GROUP)
                listed << node->bean.IdValue();
            walk(index);
        }
    };
    walk(QModelIndex());
    // std::unique removes only neighbours that are equal, so the list is sorted first. A channel
    // under both its group and its device then counts once.
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    // The audio channel of device 1 and the channel given to device 13 are left out, although both
    // have the counting flag.
    QList<qlonglong> expected{kNvrCounter, kVehicle1, kVehicle2, MakeChnId(11, 2)};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(listed, expected);
    // Every channel is a video node that the tree ticks.
    t.Tick(MakeChnId(11, 2));
    QList<CHN_ID> ticked;
    QVERIFY(t.Tree()->GetSelectChannels(ticked, false));
    QCOMPARE(ticked, QList<CHN_ID>{MakeChnId(11, 2)});
}

void TstPassengerReport::failingListingsNotice()
{
    // Must be set before the tab is built, since building it loads the tree. Two device listings
    // and one group listing fail, which makes three notices.
    SimControl::ForceResult("DevGetChannelList", 2005, 2);
    SimControl::ForceResult("DevGetLogicChannelList", 2007, 1);
    ReportTab t;
    m_site->notices->Settle(3);
    QCOMPARE(m_site->notices->types, (QList<int>{0, 0, 0}));
    QStringList texts = m_site->notices->texts;
    // The order in which the notices arrive is not fixed, so both lists are sorted before they are
    // compared.
    texts.sort();
    QStringList expected{TxtErrCode::GetInstance()->GetErrorText(2005), TxtErrCode::GetInstance()->GetErrorText(2005),
        TxtErrCode::GetInstance()->GetErrorText(2007)};
    expected.sort();
    QCOMPARE(texts, expected);
}

// ---- export --------------------------------------------------------------------------

void TstPassengerReport::exportFixtures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QByteArray>("file");
    const QByteArray header = "Channel Name,Statistics Time,People Entered,People Left,Result\n";
    // The first line of the file is the default file name. Minutes are labelled by their end:
    // 09:00 to 09:03 gives the rows 09:01, 09:02 and 09:03.
    QTest::newRow("minute") << 0 << At(kToday, 9) << At(kToday, 9, 3)
                            << "By Minute_2026-06-10 09-00_2026-06-10 09-03\n" + header
            + "NVR-A-CH08,2026/06/10 09:01,0,0,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/06/10 09:01,1,0,Succeeded\n"
              "NVR-A-CH08,2026/06/10 09:02,1,0,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/06/10 09:02,1,1,Succeeded\n"
              "NVR-A-CH08,2026/06/10 09:03,6,4,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/06/10 09:03,3,2,Succeeded\n";
    // Hours also carry the label of their end, so 09 to 11 gives the two units 10 and 11.
    QTest::newRow("hour") << 1 << At(kToday, 9) << At(kToday, 11)
                          << "By Hour_2026-06-10 09_2026-06-10 11\n" + header
            + "NVR-A-CH08,2026/06/10 10,4,2,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/06/10 10,143,132,Succeeded\n"
              "NVR-A-CH08,2026/06/10 11,54,46,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/06/10 11,64,41,Succeeded\n";
    // Days are named by themselves and the last one counts, so 8 to 10 June gives three units on
    // each channel.
    QTest::newRow("day") << 2 << At(kToday.addDays(-2)) << At(kToday)
                         << "By Day_2026-06-08_2026-06-10\n" + header
            + "NVR-A-CH08,2026/06/08,875,258,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/06/08,1254,862,Succeeded\n"
              "NVR-A-CH08,2026/06/09,1837,618,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/06/09,1500,524,Succeeded\n"
              "NVR-A-CH08,2026/06/10,1016,102,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/06/10,561,193,Succeeded\n";
    // Months work like days: April to June with both ends makes three units.
    QTest::newRow("month") << 3 << At(QDate(2026, 4, 1)) << At(QDate(2026, 6, 1))
                           << "By Month_2026-04_2026-06\n" + header
            + "NVR-A-CH08,2026/04,39518,19216,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/04,27887,445,Succeeded\n"
              "NVR-A-CH08,2026/05,20276,8770,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/05,20583,5939,Succeeded\n"
              "NVR-A-CH08,2026/06,35955,28614,Succeeded\n"
              "Vehicle-Analyser-CH01,2026/06,11724,3698,Succeeded\n";
}

void TstPassengerReport::exportFixtures()
{
    QFETCH(int, type);
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.csv");
    // Answers in place of the file dialog, which would otherwise hold up the test. The path is
    // captured by value.
    PassengerReport::SetFileChooser([path](QWidget*, const QString&, const QString&, const QString&) { return path; });
    ReportTab t;
    t.Tick(kNvrCounter);
    t.Tick(kVehicle1);
    ShowResults(t, type, begin, end);
    // The expected files alternate between the channels, so the table is put in time order first;
    // the export follows the order on show.
    t.tab->onHeaderClicked(1);
    t.ui()->btn_Export->click();
    m_site->notices->Settle(1);
    QCOMPARE(m_site->notices->texts, QStringList{"People counting statistics exported successfully."});
    QCOMPARE(m_site->notices->types, QList<int>{1});
    // Compares the bytes, which fixes separators, line ends and the final newline as well.
    QCOMPARE(ReadAll(path), file);
}

void TstPassengerReport::exportChoosing()
{
    QTemporaryDir dir;
    QStringList asked;
    PassengerReport::SetFileChooser(
        [&asked, &dir](QWidget* parent, const QString& caption, const QString& proposed, const QString& filter) {
            // Notes the arguments for the comparison below; a parent that is not null is written
            // as "1".
            asked << QString::number(parent != nullptr) << caption << proposed << filter;
            // Returned without an extension on purpose: the tab has to add ".csv" itself.
            return dir.filePath("mine");
        });
    ReportTab t;
    t.ui()->btn_Export->click();
    // With no results to export, the user is not even asked for a file.
    QVERIFY(asked.isEmpty());
    t.Tick(kNvrCounter);
    t.tab->OnBtnTodayClicked();
    t.FinishSearch();
    t.ui()->btn_Export->click();
    QCOMPARE(asked, (QStringList{"1", "Export", "By Hour_2026-06-10 00_2026-06-11 00", "csv Files(*.csv)"}));
    const QByteArray written = ReadAll(dir.filePath("mine.csv"));
    QVERIFY(written.startsWith("By Hour_2026-06-10 00_2026-06-11 00\nChannel Name,"));
    // The title, the header and 24 hours make 26 lines, each ended by a newline.
    QCOMPARE(written.count('\n'), 26);
    QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!written.contains('\r'));
    // The folder holds the finished file alone, so no temporary file and no "mine" without its
    // extension is left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"mine.csv"});
}

void TstPassengerReport::exportChannelNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("cell");
    // A field with a comma or a quote is put in quotes, and quotes inside it are doubled.
    QTest::newRow("comma and quotes") << QByteArray("Gate, \"North\"") << QByteArray("\"Gate, \"\"North\"\"\"");
    // A name a spreadsheet would run as a formula comes out as text.
    QTest::newRow("formula") << QByteArray("=HYPERLINK(\"http://evil.example/\")")
                             << QByteArray("\"'=HYPERLINK(\"\"http://evil.example/\"\")\"");
}

// The channel name's cell as a spreadsheet reads it; the counts stay plain numbers.
void TstPassengerReport::exportChannelNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, cell);
    CDeviceBean camera;
    camera.strName = name.toStdString();
    // Renamed before the tab is built and the search is run, so the table shows the new name.
    QCOMPARE(Svc()->GroupSetCamera(kNvrCounter, camera), 0);
    QTemporaryDir dir;
    const QString path = dir.filePath("named.csv");
    PassengerReport::SetFileChooser([path](QWidget*, const QString&, const QString&, const QString&) { return path; });
    ReportTab t;
    t.Tick(kNvrCounter);
    ShowResults(t, TRAFFIC_BY_DAY, At(kToday), At(kToday));
    t.ui()->btn_Export->click();
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    // Title, header and one row, plus the empty piece after the last newline.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(2).startsWith(cell + ",2026/06/10,"), lines.at(2).constData());
    // The name may contain commas itself, so it is cut off with its separator before splitting.
    // Date, entered, left and result remain.
    const QList<QByteArray> fields = lines.at(2).mid(cell.size() + 1).split(',');
    QCOMPARE(fields.size(), 4);
    // Fields 1 and 2 are the counts. They must read as plain numbers, without the quotes or
    // apostrophe a name can get.
    for (int i = 1; i < 3; ++i) {
        bool number = false;
        fields.at(i).toInt(&number);
        QVERIFY2(number, fields.at(i).constData());
    }
}

void TstPassengerReport::exportFailures_data()
{
    QTest::addColumn<bool>("missingFolder");
    QTest::newRow("unwritable path") << true;
    QTest::newRow("write failure") << false;
}

void TstPassengerReport::exportFailures()
{
    QFETCH(bool, missingFolder);
    QTemporaryDir dir;
    // The folder "gone" does not exist, so the file cannot even be opened for writing.
    const QString path = missingFolder ? dir.filePath("gone/report.csv") : dir.filePath("report.csv");
    if (!missingFolder) {
        // Gives the export an older file to replace. It is closed at the end of this block, so its
        // content is on disk before the export starts.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content\n");
    }
    PassengerReport::SetFileChooser([path](QWidget*, const QString&, const QString&, const QString&) { return path; });
    ReportTab t;
    t.Tick(kNvrCounter);
    // Thirty rows are far more than 64 bytes, so the limit is sure to stop the write.
    t.tab->OnBtnLastThirtyClicked();
    t.FinishSearch();
    {
        // The limit holds for the whole process, including a test log written to a file, so it
        // covers the click alone and ends before the checks. A null pointer means no limit.
        std::unique_ptr<FileSizeLimit> limit(missingFolder ? nullptr : new FileSizeLimit(64));
        t.ui()->btn_Export->click();
    }
    m_site->notices->Settle(1);
    // Both failures end in the same error, whether the file could not be opened or could not be
    // written.
    QCOMPARE(m_site->notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(6)});
    QCOMPARE(m_site->notices->types, QList<int>{0});
    // A failed export leaves nothing new behind: no file in the first case, just the old one in
    // the second.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
        missingFolder ? QStringList() : QStringList{"report.csv"});
    // The old report must survive a failed write whole, neither emptied nor cut short.
    if (!missingFolder)
        QCOMPARE(ReadAll(path), QByteArray("old content\n"));
}

HALVERN_TEST_MAIN(TstPassengerReport)
#include "tst_passenger_report.moc"
} // namespace tst_passenger_report
