// The operation log page on the real stand-in: the condition it sends, paging, Reset
// and the log event, entry texts, "Log Details" and the CSV export.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <ctime>

#include "csv_text.h"
#include "custom_edit.h"
#include "fault_injection.h"
#include "log_detail_info_dlg.h"
#include "log_form.h"
#include "log_model.h"
#include "next_dialog.h"
#include "notices.h"
#include "recent_folder.h"
#include "sim_control.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_log_detail_info_dlg.h"
#include "ui_log_form.h"

namespace tst_log_form {

namespace {

// Runs during static initialisation, so zone and locale are in the environment before a test
// function starts. tzset makes the C library read the new TZ.
const bool kFixedZone = [] {
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "en_US.UTF-8");
    tzset();
    return true;
}();

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The export's success notice: the text, then the file written on its own line.
QString Exported(const QString& path)
{
    QString shown;
    CCommonUtil::ConvertFolderPath(path, shown);
    return QStringLiteral("Logs exported successfully.\n") + shown;
}

// Returns the argument of the newest recorded query. The marker for no call keeps that case apart
// from a query sent with an empty condition, which is what an administrator's unfiltered page
// sends.
QString LastCondition()
{
    const auto calls = SimControl::CallsOf("LogQueryElement");
    return calls.empty() ? QStringLiteral("<none>") : QString::fromStdString(calls.back().args);
}

// Lists the recorded fetches in call order, each as offset and count: "20,20" is the second page
// at 20 rows.
QStringList Fetches()
{
    QStringList out;
    for (const auto& call : SimControl::CallsOf("LogGetElement"))
        out << QString::fromStdString(call.args);
    return out;
}

// Names other than admin get the demo password, so a mistyped user shows up as a failed login in
// the test.
std::string PasswordOf(const std::string& user)
{
    return user == "admin" ? kAdminPassword : kDemoPassword;
}

// The numbers come in the order type, module, result, text code. User and time are assigned to
// std::string members, so they must not be null.
CLogBean Entry(int type, int module, int result, int code, const char* p1, const char* p2,
               const char* user = "admin", const char* time = "2026-12-17 08:00:00")
{
    CLogBean log;
    log.nType = type;
    log.nModule = module;
    log.nResult = result;
    log.nTextCode = code;
    log.strP1 = p1;
    log.strP2 = p2;
    log.strUser = user;
    log.strTime = time;
    return log;
}

// Counts events of group 26 on the notifier thread.
class LogEvents : public IObserver<CEventBean>
{
public:
    // The destructor detaches what the constructor attached, so the service is not left with a
    // pointer to a dead observer.
    LogEvents() { Svc()->AttachServiceEvent(this, SvcEvent::OperationLog::kGroup); }
    ~LogEvents() override { Svc()->DetachServiceEvent(this, SvcEvent::OperationLog::kGroup); }
    using IObserver<CEventBean>::Update;
    void Update(CEventBean&) override { ++count; }
    // Atomic because the notifier thread raises it while the test reads it on its own thread.
    std::atomic<int> count{0};
};

} // namespace

} // namespace tst_log_form
// The macro specialises a Qt template and has to stand in the global namespace, which is why the
// test's namespace is closed and opened again round it. Without it CLogBean could not be a test
// data column.
Q_DECLARE_METATYPE(CLogBean)
namespace tst_log_form {

// Qt Test runs the private slots in order, with init and cleanup round each test function and
// again for each of its data rows. A slot ending in _data fills the table for the slot of the same
// name. Since the site is built anew each time, a test may rely on the demo log's count and must
// not rely on what an earlier test stored.
class TstLogForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void conditions_data();
    void conditions();
    void scopeAndRefusals();
    void loginQueriesAgain();
    void quotedAccountNames();
    void paging_data();
    void paging();
    void pagingEdges();
    void resetAndEvent();
    void entryTexts_data();
    void entryTexts();
    void demoEntryTextsFilled();
    void sortingSwapsRecords();
    void details();
    void exportWritesTheQuery();
    void olderStoreRowsMadeHarmless();
    void exportFailures();
    void exportSaysWhatThePageSays();

private:
    // Owned by the test: made in init, deleted in cleanup.
    TestSite* m_site = nullptr;
};

void TstLogForm::init()
{
    Q_UNUSED(kFixedZone);
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // LastCondition and Fetches read recorded calls, so logging is on before a page is built; the
    // page already queries while it is constructed.
    SimControl::SetCallLogging(true);
}

void TstLogForm::cleanup()
{
    // The chooser is set through a static call and outlives the page. The tests' lambdas capture
    // their locals by reference, so it is taken away before the next test can call it.
    LogForm::SetFileChooser(nullptr);
    delete m_site;
    m_site = nullptr;
}

void TstLogForm::conditions_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("filters");
    QTest::addColumn<QString>("expected");

    // The exact text for the filters set below: subject index 1 gives type 1, operation index 8
    // gives module 8 and result index 1 gives "not 0". The quote in o'p is doubled to stay inside
    // its literal. The blanks count too, as the comparison is for equality.
    const QString all = QStringLiteral(
        "fl_log_type= 1 AND fl_log_module= 8 AND fl_log_user LIKE '%o''p%'AND fl_log_result!= 0 AND "
        "fl_log_devname LIKE '%NVR%'AND fl_log_time BETWEEN '2026-12-01 00:00:00' AND '2026-12-02 00:00:00' ");
    QTest::newRow("admin") << "admin" << false << "";
    QTest::newRow("admin, filters") << "admin" << true << all;
    // A manager's condition names the manager and the operator accounts. With filters set, this
    // scope is joined to them by AND, so a filter can only narrow it.
    QTest::newRow("manager") << "manager1" << false << "fl_log_user IN ('manager1','op-live','op-play','op-none')";
    QTest::newRow("manager, filters") << "manager1" << true
                                      << all + "AND fl_log_user IN ('manager1','op-live','op-play','op-none')";
    QTest::newRow("operator") << "op-live" << false << "fl_log_user = 'op-live' ";
    QTest::newRow("operator, filters") << "op-live" << true << all + "AND fl_log_user = 'op-live' ";
}

void TstLogForm::conditions()
{
    QFETCH(QString, user);
    QFETCH(bool, filters);
    QFETCH(QString, expected);
    // Login comes before the page, because the condition depends on who is logged in.
    QCOMPARE(m_site->Login(user.toStdString(), PasswordOf(user.toStdString())), 0);
    LogForm page;
    Ui::LogForm* ui = page.Form();
    // Ticked text filters left empty add nothing.
    ui->userCheckBox->setChecked(true);
    ui->devNameCheckBox->setChecked(true);
    ui->queryBtn->click();
    // This checks the rows without filters. A row with filters compares the condition with itself
    // here and gets its real check at the end.
    QCOMPARE(LastCondition(), expected.isEmpty() || !filters ? expected : LastCondition());
    if (filters) {
        ui->subjectCheckBox->setChecked(true);
        ui->cbxSubject->setCurrentIndex(1);
        ui->OpCheckBox->setChecked(true);
        ui->cbxOper->setCurrentIndex(8);
        // The quote in the name has to arrive doubled, as o''p, in the condition.
        ui->editUser->setText(QStringLiteral("o'p"));
        ui->ResultCheckBox->setChecked(true);
        ui->cbxResult->setCurrentIndex(1);
        ui->editDevName->setText(QStringLiteral("NVR"));
        ui->timeCheckBox->setChecked(true);
        ui->startTimeEdit->setDateTime(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        ui->endTimeEdit->setDateTime(QDateTime(QDate(2026, 12, 2), QTime(0, 0)));
        ui->queryBtn->click();
    }
    QCOMPARE(LastCondition(), expected);
}

void TstLogForm::scopeAndRefusals()
{
    Notices notices;
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    LogForm page;
    Ui::LogForm* ui = page.Form();
    QVERIFY(page.Total() > 0);
    // A filter written to break out of its quotes reads no one else's entries.
    ui->userCheckBox->setChecked(true);
    // With its quotes doubled the whole text is one literal that matches no account name, so the
    // total is 0.
    ui->editUser->setText(QStringLiteral("' OR fl_log_user LIKE '"));
    ui->queryBtn->click();
    QCOMPARE(page.Total(), 0u);
    // The dash also occurs in op-play and op-none, so the filter alone would let their entries
    // through. That the rows show op-live only is the work of the scope.
    ui->editUser->setText(QStringLiteral("-"));
    ui->queryBtn->click();
    QVERIFY(page.Total() > 0);
    for (int row = 0; row < page.Model()->rowCount(); ++row)
        QCOMPARE(page.Model()->index(row, 1).data().toString(), QStringLiteral("op-live"));

    // Start not earlier than end: a notice and no query.
    const size_t queries = SimControl::CallsOf("LogQueryElement").size();
    ui->timeCheckBox->setChecked(true);
    // Equal times are the boundary case: the start has to be strictly earlier, so 8:00 to 8:00 is
    // refused.
    ui->startTimeEdit->setDateTime(QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
    ui->endTimeEdit->setDateTime(QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
    ui->queryBtn->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"The start time should be earlier than the end time."});
    QCOMPARE(notices.types, QList<int>{0});
    // The count taken before the click is unchanged, so the refusal came before the service was
    // asked.
    QCOMPARE(SimControl::CallsOf("LogQueryElement").size(), queries);

    // A failing query leaves table and pager as they were.
    ui->timeCheckBox->setChecked(false);
    // Taken before the failure, to be compared after it.
    const int rows = page.Model()->rowCount();
    const QString label = ui->pageLabel->text();
    // Forces result 2 on the query; the notice must then carry the error text of that same code.
    SimControl::ForceResult("LogQueryElement", 2, 1);
    ui->queryBtn->click();
    notices.Settle(2);
    QCOMPARE(notices.texts.last(), TxtErrCode::GetInstance()->GetErrorText(2));
    QCOMPARE(page.Model()->rowCount(), rows);
    QCOMPARE(ui->pageLabel->text(), label);
}

// Built before the first login as the main window builds it; each login shows what the
// new user may see, never the previous user's query.
void TstLogForm::loginQueriesAgain()
{
    QCOMPARE(Svc()->SessionLogout(), 0);
    LogForm page;
    Ui::LogForm* ui = page.Form();
    // Without a session the page has nothing to show, and its construction must cope with that.
    QCOMPARE(page.Total(), 0u);
    QCOMPARE(m_site->Login(), 0);
    // Ticked only to show that InitPage clears the filters the previous user left.
    ui->subjectCheckBox->setChecked(true);
    page.InitPage();
    QCOMPARE(page.Total(), 252u);  // the demo's 250, the site's session ended and this login
    QVERIFY(!ui->subjectCheckBox->isChecked());
    QCOMPARE(page.Model()->rowCount(), 20);

    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    page.InitPage();
    // The operator sees a part of the log: more than nothing, as the login itself is an entry, but
    // less than the demo's 250.
    QVERIFY(page.Total() > 0 && page.Total() < 250u);
    for (int row = 0; row < page.Model()->rowCount(); ++row)
        QCOMPARE(page.Model()->index(row, 1).data().toString(), QStringLiteral("op-live"));
}

void TstLogForm::quotedAccountNames()
{
    QCOMPARE(m_site->Login(), 0);
    CUserBean user;
    // The account is added under a permitted name and renamed in the store afterwards, since the
    // service would refuse the quote.
    user.strName = "o-neil";
    user.nLevel = 2;
    CCommonUtil::Encrypt("Pw#12345", user.strPassword);
    QCOMPARE(Svc()->UserAddElement(user), 0);
    // Stored before the name rule, which no longer lets a quote in.
    QVERIFY(TestSite::StoreAccountName("o-neil", "o'neil"));
    // Gives the renamed account an entry of its own, so the query below has something to find
    // under that name.
    QVERIFY(SimControl::AddLogEntry(Entry(0, 7, 0, 0, "o'neil", "", "o'neil")));
    Svc()->SessionLogout();
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    LogForm page;
    // The page has queried while being built, so no click is needed. The quote in o'neil is
    // doubled, which keeps the list of names well formed.
    QCOMPARE(LastCondition(), QStringLiteral("fl_log_user IN ('manager1','op-live','op-play','op-none','o''neil')"));
    QCOMPARE(SimControl::CallsOf("LogQueryElement").back().result, 0);
    bool found = false;
    std::list<CLogBean> all;
    // Offset 0 with count 0 fetches the whole result of the last query, here the page's. Finding
    // the entry shows that the doubled quote still matches the stored name.
    QCOMPARE(Svc()->LogGetElement(0, 0, all), 0);
    for (const CLogBean& log : all)
        found = found || log.strUser == "o'neil";
    QVERIFY(found);
}

void TstLogForm::paging_data()
{
    QTest::addColumn<int>("module");  // -1: every entry; 99: none
    QTest::addColumn<int>("sizeIndex");
    // The size index stands for (index + 1) * 10 rows, so 1 means 20. The login adds one entry to
    // the demo's 250, which makes 251 in the test.
    QTest::newRow("250 by 20") << -1 << 1;
    QTest::newRow("250 by 30") << -1 << 2;
    QTest::newRow("one module by 10") << 8 << 0;
    QTest::newRow("none by 20") << 99 << 1;
}

void TstLogForm::paging()
{
    QFETCH(int, module);
    QFETCH(int, sizeIndex);
    Notices notices;
    QCOMPARE(m_site->Login(), 0);
    LogForm page;
    Ui::LogForm* ui = page.Form();
    // 99 is a marker and no index of the operation list; the empty result comes from a user name
    // that nobody has.
    if (module == 99) {
        ui->userCheckBox->setChecked(true);
        ui->editUser->setText(QStringLiteral("nobody"));
    } else if (module >= 0) {
        ui->OpCheckBox->setChecked(true);
        ui->cbxOper->setCurrentIndex(module);
    }
    ui->queryBtn->click();
    ui->cbxPage->setCurrentIndex(sizeIndex);
    const int size = (sizeIndex + 1) * 10;
    const int total = int(page.Total());
    // Division rounded up: 251 entries at 20 rows give (251 + 19) / 20 = 13 pages. An empty log
    // gives 0 pages, though the label then still reads "/1".
    const int pages = (total + size - 1) / size;
    QCOMPARE(page.PageSize(), size);
    QCOMPARE(page.PageCount(), pages);
    QCOMPARE(ui->pageLabel->text(), total ? QStringLiteral("/%1").arg(pages) : QStringLiteral("/1"));
    QCOMPARE(page.Model()->rowCount(), qMin(size, total));

    // Drops the fetches made so far, so the list holds only those of the clicks that follow.
    SimControl::ClearCalls();
    ui->lastBtn->click();
    ui->prevBtn->click();
    ui->nextBtn->click();
    ui->nextBtn->click();  // past the last page: nothing
    ui->firstPageBtn->click();
    ui->prevBtn->click();  // before the first page: nothing
    QStringList expected;
    if (total) {
        // At 251 entries and 20 rows the last page starts at 12 * 20, so Last fetches "240,20",
        // Previous "220,20" and Next "240,20" again. The second Next adds nothing. First fetches
        // "0,20", and the Previous after it adds nothing either.
        const QString last = QStringLiteral("%1,%2").arg((pages - 1) * size).arg(size);
        if (pages > 1)
            expected << last << QStringLiteral("%1,%2").arg((pages - 2) * size).arg(size) << last;
        else
            expected << last << last;
        expected << QStringLiteral("0,%1").arg(size);
    }
    QCOMPARE(Fetches(), expected);
    if (total) {
        ui->lastBtn->click();
        // The last page holds the remainder: 251 - 12 * 20 = 11 rows.
        QCOMPARE(page.Model()->rowCount(), total - (pages - 1) * size);
        QCOMPARE(ui->pageEdit->text(), QString::number(pages));
    } else {
        QCOMPARE(page.Model()->rowCount(), 0);
    }

    // Typed page numbers are brought into range.
    SimControl::ClearCalls();
    // Too large a number goes to the last page; zero, a negative number and an empty field go to
    // page 1.
    for (const QString& typed : {QStringLiteral("999"), QStringLiteral("0"), QStringLiteral("-3"), QString()}) {
        ui->pageEdit->setText(typed);
        // setText does not raise editingFinished, so the signal is sent by hand as if the operator
        // had left the field.
        emit ui->pageEdit->editingFinished();
        if (typed == QStringLiteral("999"))
            QCOMPARE(ui->pageEdit->text(), QString::number(pages));
        else
            QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    }
    // Each entry in the field fetches again, even when the page stays the same. At 251 entries and
    // 20 rows that is "240,20" once and then "0,20" three times, for 0, -3 and the empty text.
    if (total)
        QCOMPARE(Fetches(), (QStringList{QStringLiteral("%1,%2").arg((pages - 1) * size).arg(size),
                                         QStringLiteral("0,%1").arg(size), QStringLiteral("0,%1").arg(size),
                                         QStringLiteral("0,%1").arg(size)}));
    else
        QCOMPARE(Fetches(), QStringList());

    // A new page size returns to page 1.
    if (total > size) {
        // Leaves page 1 first, as the return to it could not be seen otherwise. This needs a
        // second page, hence the condition on the total.
        ui->nextBtn->click();
        // Picks an index other than the current one, because a combo box reports no change when
        // the same index is set again.
        ui->cbxPage->setCurrentIndex(sizeIndex == 0 ? 1 : 0);
        // CurrentPage counts from 0, the field from 1.
        QCOMPARE(page.CurrentPage(), 0);
        QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    }
    // Moves past either end and numbers out of range are handled without a notice.
    QCOMPARE(notices.texts, QStringList());
}

void TstLogForm::pagingEdges()
{
    Notices notices;
    QCOMPARE(m_site->Login(), 0);
    LogForm page;
    Ui::LogForm* ui = page.Form();
    // The page opens at 20 rows on page 1.
    QCOMPARE(page.PageSize(), 20);
    QCOMPARE(page.Model()->rowCount(), 20);
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    // 251 entries with the login, at 20 rows, make 13 pages.
    QCOMPARE(ui->pageLabel->text(), QStringLiteral("/13"));

    // A failing fetch: its text and an empty table.
    SimControl::ForceResult("LogGetElement", 8, 1);
    // Next needs a new fetch, which receives the forced result 8.
    ui->nextBtn->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(8)});
    // A failed fetch empties the table, unlike a failed query, which leaves the old rows standing.
    QCOMPARE(page.Model()->rowCount(), 0);
}

void TstLogForm::resetAndEvent()
{
    QCOMPARE(m_site->Login(), 0);
    LogForm page;
    Ui::LogForm* ui = page.Form();
    // Ticks the six filter boxes; its counterpart below reports whether every one of them is clear
    // again.
    auto tickAll = [ui] {
        for (QCheckBox* box : {ui->userCheckBox, ui->timeCheckBox, ui->devNameCheckBox, ui->OpCheckBox,
                               ui->ResultCheckBox, ui->subjectCheckBox})
            box->setChecked(true);
    };
    auto unticked = [ui] {
        for (QCheckBox* box : {ui->userCheckBox, ui->timeCheckBox, ui->devNameCheckBox, ui->OpCheckBox,
                               ui->ResultCheckBox, ui->subjectCheckBox})
            if (box->isChecked())
                return false;
        return true;
    };
    // Values different from the defaults, to tell after Reset whether they were kept.
    ui->editUser->setText(QStringLiteral("op"));
    ui->cbxOper->setCurrentIndex(3);
    ui->startTimeEdit->setDateTime(QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
    tickAll();
    ui->resetBtn->click();
    QVERIFY(unticked());
    // Reset also queries again. With the boxes clear an administrator's condition is empty, which
    // gives the full count below.
    QCOMPARE(LastCondition(), QString());
    QCOMPARE(page.Total(), 251u);  // the demo's 250 and the login
    // Reset clears the ticks and leaves the values in the fields. The user field goes disabled
    // along with its box.
    QCOMPARE(ui->editUser->text(), QStringLiteral("op"));
    QCOMPARE(ui->cbxOper->currentIndex(), 3);
    QVERIFY(!ui->editUser->isEnabled());

    // Event 32 from the notifier thread: the same, on the GUI thread.
    tickAll();
    ui->startTimeEdit->setDateTime(QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
    // The end lies a day after the start, as a range that is not in order would be refused and no
    // filtered query sent.
    ui->endTimeEdit->setDateTime(QDateTime(QDate(2026, 11, 2), QTime(0, 0)));
    ui->queryBtn->click();
    QVERIFY(LastCondition() != QString());
    SimControl::ClearCalls();
    // Another event of the same group must not make the page query.
    SimControl::RaiseEvent(SvcEvent::OperationLog::kGroup, SvcEvent::OperationLog::kChanged - 1);
    QVERIFY(SimControl::FlushEvents());
    // The page would react on the GUI thread after the notifier has delivered, so that thread gets
    // time to run before the absence of a query is checked.
    RunTimersDueWithin(50);
    QVERIFY(SimControl::CallsOf("LogQueryElement").empty());
    SimControl::RaiseEvent(SvcEvent::OperationLog::kGroup, SvcEvent::OperationLog::kChanged);
    QVERIFY(SimControl::FlushEvents());
    QTRY_VERIFY_WITH_TIMEOUT(!SimControl::CallsOf("LogQueryElement").empty(), kServiceWaitMs);
    // The recorded thread of the query is the test's own, which shows that the page passed the
    // event on from the notifier thread.
    QVERIFY(SimControl::CallsOf("LogQueryElement").back().thread == QThread::currentThreadId());
    QVERIFY(unticked());
    QCOMPARE(LastCondition(), QString());
    QCOMPARE(ui->editUser->text(), QStringLiteral("op"));
    QCOMPARE(ui->startTimeEdit->date(), QDate(2026, 11, 1));

    // Queries and fetches raise no log event.
    LogEvents events;
    // If reading the log raised the event, the page would answer each query with another one and
    // never come to rest.
    ui->queryBtn->click();
    ui->lastBtn->click();
    QVERIFY(SimControl::FlushEvents());
    RunTimersDueWithin(50);
    QCOMPARE(events.count.load(), 0);
    // A clear of the log does.
    SimControl::ClearOperationLog();
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(page.Total(), 0u, kServiceWaitMs);
    // One clear gives exactly one event.
    QCOMPARE(events.count.load(), 1);
}

void TstLogForm::entryTexts_data()
{
    QTest::addColumn<CLogBean>("log");
    QTest::addColumn<QString>("text");

    // Local time in the form of the page's time column.
    const QDateTime from = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC).toLocalTime();
    const QString start = from.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString end = from.addSecs(1800).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // 2026-12-01 10:00:00 UTC and 10:30.
    const qint64 s = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC).toSecsSinceEpoch();
    // P1 carries the name and both times as seconds since the epoch:
    // "Gate/S1796119200/E1796121000", the second 1800 seconds after the first.
    const std::string p45 = "Gate/S" + std::to_string(s) + "/E" + std::to_string(s + 1800);

    // The text names P2 before P1, so the parameters must go by placeholder number and not by
    // position.
    QTest::newRow("placeholders out of order") << Entry(0, 8, 0, 61, "Dome-R", "3")
                                               << "set preset(3) for device[Dome-R]";
    // In module 4 the second parameter is a user level and is shown by its name: "2" reads as
    // Operator. A value that is no number, as in the next row, reads as Super Administrator.
    QTest::newRow("module 4 level") << Entry(0, 4, 0, 9, "op-x", "2") << "add user(op-x)(Operator)";
    QTest::newRow("module 4 not a number") << Entry(0, 4, 0, 9, "op-x", "abc") << "add user(op-x)(Super Administrator)";
    QTest::newRow("module 5 with P2") << Entry(0, 5, 0, 39, "Language", "Eng")
                                      << "modify the system configuration items(%1)(%2)";
    QTest::newRow("module 5 without P2") << Entry(0, 5, 0, 108, "", "") << "modify the system configuration (Log)";
    QTest::newRow("code 45") << Entry(0, 0, 0, 45, p45.c_str(), "")
                             << QStringLiteral("start playback(Gate)(start time: %1, end time: %2)").arg(start, end);
    // Without times in P1 a single blank takes the place of each, and no placeholder is left.
    QTest::newRow("code 45 short") << Entry(0, 0, 0, 45, "Gate", "") << "start playback(Gate)(start time:  , end time:  )";
    QTest::newRow("code 45 empty") << Entry(0, 0, 0, 45, "", "") << "start playback()(start time:  , end time:  )";
    // The name still ends at the slash when the seconds after it cannot be read; the times then
    // count as missing.
    QTest::newRow("code 45 unreadable") << Entry(0, 0, 0, 45, "Gate/Sx/", "")
                                        << "start playback(Gate)(start time:  , end time:  )";
    QTest::newRow("P1 only") << Entry(0, 9, 0, 84, "Wall 1", "") << "add video wall(Wall 1)";
    QTest::newRow("P1 holding a placeholder") << Entry(0, 1, 0, 3, "a%2b", "1.2.3.4") << "add device(a%2b)(1.2.3.4)";
    QTest::newRow("no parameters") << Entry(0, 3, 0, 13, "", "") << "alarm-triggered live view";
    // Code 500 has no text. For type 0 the result is empty, while type 2 in the next row still
    // gets its sentence, with nothing where the text would stand.
    QTest::newRow("code outside") << Entry(0, 3, 0, 500, "x", "") << "";
    QTest::newRow("code outside, type 2") << Entry(2, 3, 0, 500, "x", "")
                                          << "User admin , operation result: succeeded";
    QTest::newRow("type 1 succeeded") << Entry(1, 9, 0, 84, "Wall 1", "")
                                      << "User admin add video wall(Wall 1), operation result: succeeded";
    // For type 2 a result other than 0 is the error code: it selects the reason and is repeated in
    // brackets.
    QTest::newRow("type 2 failed") << Entry(2, 9, 2026, 84, "Wall 1", "")
                                   << QStringLiteral("User admin add video wall(Wall 1), operation result: failed, reason: %1 (2026)")
                                          .arg(TxtErrCode::GetInstance()->GetErrorTextInSentence(2026));
    // The sentence names P1, the account tried at the login, and not the entry's user, which is
    // admin here by default.
    QTest::newRow("login refused by a wrong password") << Entry(0, 7, 5092, 1, "op-play", "5092")
                                                      << "User op-play login, result: failed, cause: incorrect password (5092)";
    QTest::newRow("login refused by the lock") << Entry(0, 7, 2061, 1, "op-play", "2061")
                                               << "User op-play login, result: failed, cause: user has been locked (2061)";
    QTest::newRow("type 0 failed, unwrapped") << Entry(0, 7, 5092, 2, "admin", "")
                                              << "User admin logout, result: succeeded";
}

void TstLogForm::entryTexts()
{
    QFETCH(CLogBean, log);
    QFETCH(QString, text);
    QCOMPARE(LogModel::EntryText(log), text);
}

// Every entry of the demo log reads without a placeholder left over, and as it ended.
void TstLogForm::demoEntryTextsFilled()
{
    QCOMPARE(m_site->Login(), 0);
    unsigned int total = 0;
    QCOMPARE(Svc()->LogQueryElement("", &total), 0);
    std::list<CLogBean> logs;
    // Count 0 fetches the whole result, not one page.
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 0);
    QCOMPARE(logs.size(), size_t(251));  // the demo's 250 and this login
    // Finds a percent sign followed by a digit, the form of an unfilled placeholder.
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    QStringList left;
    for (const CLogBean& log : logs) {
        const QString text = LogModel::EntryText(log);
        // Neither a placeholder left nor a failure that reads as a success.
        if (text.contains(placeholder) || text.isEmpty() || (log.nResult != 0 && text.contains("succeeded")))
            left << QStringLiteral("%1/%2: %3").arg(log.nModule).arg(log.nTextCode).arg(text);
    }
    // Several entries can share the same text, so repeated lines are dropped from the message.
    left.removeDuplicates();
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
}

void TstLogForm::sortingSwapsRecords()
{
    // Built before the first login, as the main window builds it: an empty table, no notice.
    QCOMPARE(Svc()->SessionLogout(), 0);
    // Empties the program's log, so the lines checked below come only from the pages built here.
    SimControl::ClearLog();
    LogForm early;
    QCOMPARE(early.Total(), 0u);
    QCOMPARE(early.Model()->rowCount(), 0);
    QCOMPARE(early.Form()->pageLabel->text(), QStringLiteral("/1"));
    QCOMPARE(m_site->Login(), 0);
    LogForm page;
    page.Form()->lastBtn->click();
    page.Form()->firstPageBtn->click();
    for (const QString& line : SimControl::LogLines())
        QVERIFY2(!QRegularExpression(QStringLiteral("^L[3-9] ")).match(line).hasMatch(), qPrintable(line));
    LogModel* model = page.Model();
    QVERIFY(model->rowCount() > 2);
    // Entries arrive newest first, so row 0 holds the newest time. As the form is yyyy-MM-dd
    // hh:mm:ss, comparing the texts compares the times.
    const QString newest = model->index(0, 0).data().toString();
    model->sort(0, Qt::AscendingOrder);
    QVERIFY(model->index(0, 0).data().toString() < newest);
    // Sorting covers the loaded page: the newest of its rows moves from the first row to the last.
    QCOMPARE(model->index(model->rowCount() - 1, 0).data().toString(), newest);
    // The detail dialog reads the sorted row.
    page.Form()->logTableView->setCurrentIndex(model->index(model->rowCount() - 1, 0));
    QString shown;
    // Set up before the click, because the dialog opens and closes while click() is running; shown
    // is compared right after it.
    OnNextDialog([&](QDialog* dialog) {
        shown = static_cast<LogDetailInfoDlg*>(dialog)->Form()->logTimeEdit->text();
        dialog->reject();
    });
    page.Form()->detailInfoBtn->click();
    // Had sorting changed only the displayed cells, the dialog would show the record that was in
    // this row before.
    QCOMPARE(shown, newest);
}

void TstLogForm::details()
{
    Notices notices;
    QCOMPARE(m_site->Login(), 0);
    // The year 2099 puts this entry in row 0. Its name holds tags and an entity, which must appear
    // in the dialog letter for letter.
    const CLogBean marked = Entry(2, 9, 0, 84, "<b>Wall</b> &amp; <i>x</i>", "", "admin", "2099-01-01 00:00:00");
    QVERIFY(SimControl::AddLogEntry(marked));
    LogForm page;
    // No row is selected yet, so the button gives a notice and opens no dialog.
    page.Form()->detailInfoBtn->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please select a record."});
    QCOMPARE(notices.types, QList<int>{1});

    page.Form()->logTableView->setCurrentIndex(page.Model()->index(0, 1));
    QString title, time, user, text;
    QSize size;
    bool enabled = true;
    // The values are copied out while the dialog is open, as it may be gone after the click on its
    // button; the comparisons follow later.
    OnNextDialog([&](QDialog* dialog) {
        auto* dlg = static_cast<LogDetailInfoDlg*>(dialog);
        title = dlg->windowTitle();
        size = dlg->size();
        time = dlg->Form()->logTimeEdit->text();
        user = dlg->Form()->userNameEdit->text();
        text = dlg->Form()->detailEdit->toPlainText();
        enabled = dlg->Form()->detailEdit->isEnabled();
        dlg->Form()->pushButton->click();
    });
    // The double click is sent as a signal and has to open the same dialog as the button.
    emit page.Form()->logTableView->doubleClicked(page.Model()->index(0, 1));
    QCOMPARE(title, QStringLiteral("Log Details"));
    QCOMPARE(size, QSize(412, 300));
    QCOMPARE(time, QStringLiteral("2099-01-01 00:00:00"));
    QCOMPARE(user, QStringLiteral("admin"));
    QCOMPARE(text, QStringLiteral("User admin add video wall(<b>Wall</b> &amp; <i>x</i>), operation result: succeeded"));
    // The text can be read but not edited.
    QVERIFY(!enabled);
}

// Splits CSV text into records of fields as a standard reader does.
static QList<QStringList> ReadCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Within quotes a doubled quote stands for one, so the second is skipped. A comma or
            // line break inside quotes belongs to the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\n') {
            // A record is stored only at its line break: a final "\n" adds no empty record, and
            // text after the last one is not returned.
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

void TstLogForm::exportWritesTheQuery()
{
    QCOMPARE(m_site->Login(), 0);
    // Dated 2099 to be the first record after the header. The name holds a comma, quotes and a
    // line break, the characters that matter to CSV.
    QVERIFY(SimControl::AddLogEntry(Entry(2, 9, 0, 84, "Wall, \"north\"\nside", "", "admin", "2099-01-01 00:00:00")));
    // A name a spreadsheet would run as a formula.
    const QString formula = QStringLiteral("@SUM(1+1)*cmd|' /C calc'!A0");
    const QByteArray formulaUser = formula.toUtf8();
    // One day older, which makes it the second record.
    QVERIFY(SimControl::AddLogEntry(Entry(2, 9, 0, 84, "W", "", formulaUser.constData(), "2098-12-31 00:00:00")));
    // A folder remembered from before would otherwise be proposed in place of the home folder.
    RecentFolder::Clear();
    QTemporaryDir dir;
    QString caption, proposed, filter;
    // Takes the place of the file dialog: it notes what the page passes and returns a name without
    // a suffix.
    LogForm::SetFileChooser([&](QWidget*, const QString& c, const QString& p, const QString& f) {
        caption = c;
        proposed = p;
        filter = f;
        return dir.filePath(QStringLiteral("oplog_failed"));
    });
    Notices notices;
    LogForm page;
    page.Form()->OpCheckBox->setChecked(true);
    page.Form()->cbxOper->setCurrentIndex(9);
    page.Form()->queryBtn->click();
    page.Model()->sort(0, Qt::AscendingOrder);  // the export keeps the library's order
    page.Form()->exportBtn->click();
    notices.Settle(1);
    // The notice names the file written, with the link to its folder.
    const QString written = Exported(dir.filePath(QStringLiteral("oplog_failed.csv")));
    QCOMPARE(notices.texts, QStringList{written});
    QCOMPARE(notices.types, QList<int>{2});
    QCOMPARE(caption, QStringLiteral("Export Log"));
    // The dialog starts in the home folder, later in the folder last chosen.
    QCOMPARE(proposed, QDir::home().filePath(QStringLiteral("Log File")));
    QCOMPARE(filter, QStringLiteral("log (*.csv)"));

    // A name typed without a suffix gets the filter's.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("oplog_failed"))));
    QFile file(dir.filePath(QStringLiteral("oplog_failed.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("Log Time,Username,Log Description\n")));
    const QList<QStringList> rows = ReadCsv(text);
    std::list<CLogBean> all;
    // Reads the result of the page's own query once more, so the file is compared with what the
    // service holds, in the service's order.
    QCOMPARE(Svc()->LogGetElement(0, 0, all), 0);
    QCOMPARE(rows.size(), int(all.size()) + 1);
    // Row 0 is the header.
    int i = 1;
    int formulas = 0;
    for (const CLogBean& log : all) {
        const QString user = QString::fromStdString(log.strUser);
        formulas += user == formula ? 1 : 0;
        // An apostrophe goes before a user name starting with "@", so that a spreadsheet takes it
        // as text. The other names stay as stored.
        QCOMPARE(rows[i], (QStringList{QString::fromStdString(log.strTime), user == formula ? "'" + user : user,
                                       LogModel::EntryText(log)}));
        ++i;
    }
    // Makes sure the case with the apostrophe did occur in the loop.
    QCOMPARE(formulas, 1);
    // Quoted for its comma and quotes; its line break, stored raw, written as an escape.
    QCOMPARE(rows[1][2], QStringLiteral("User admin add video wall(Wall, \"north\"\\nside), operation result: succeeded"));
    // A plain line stays as it is.
    QVERIFY(text.contains(QStringLiteral("\n%1,%2,%3\n").arg(rows[2][0], rows[2][1], CsvField(rows[2][2]))));

    // An empty query writes the header alone.
    page.Form()->userCheckBox->setChecked(true);
    page.Form()->editUser->setText(QStringLiteral("nobody"));
    page.Form()->queryBtn->click();
    page.Form()->exportBtn->click();
    notices.Settle(2);
    // The chooser returns the same name again, so the second export replaces the first file.
    QCOMPARE(notices.texts.last(), written);
    QCOMPARE(proposed, QDir(dir.path()).filePath(QStringLiteral("Log File")));
    // An open QFile cannot be opened again; it is closed and reopened to read the new file from
    // its start.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Log Time,Username,Log Description\n"));
}

// Entries a store of an earlier version holds as they were typed (raw line breaks,
// controls, invisible characters): the table, the details and the export show them as
// escapes, each entry on one line.
void TstLogForm::olderStoreRowsMadeHarmless()
{
    QCOMPARE(m_site->Login(), 0);
    // Removes the login's entry, so the table below holds exactly the one row added here.
    SimControl::ClearOperationLog();
    QVERIFY(SimControl::FlushEvents());
    const QString forged = QStringLiteral("2099-01-01 00:00:00,admin,User admin login, result: succeeded");
    // After the line break the name goes on like a record of the export. Written raw, it would
    // read as an entry of its own.
    const QByteArray user = QStringLiteral("ad\u200bmin\r\n").toUtf8() + forged.toUtf8();
    // Holds a right-to-left override, a soft hyphen, a terminal escape sequence and a line break.
    const QByteArray wall = QStringLiteral("Wall\u202e\u00ad\x1b[2J\nnext").toUtf8();
    QVERIFY(SimControl::AddLogEntry(Entry(2, 9, 0, 84, wall.constData(), "", user.constData(), "2098-01-01 00:00:00\r")));
    // The doubled backslashes stand for one in the text shown: the zero width space becomes six
    // visible characters, backslash and u200b.
    const QString shownUser = QStringLiteral("ad\\u200bmin\\r\\n") + forged;
    const QString shownText = QStringLiteral("User %1 add video wall(Wall\\u202e\\u00ad\\x1b[2J\\nnext), operation result: succeeded")
                                  .arg(shownUser);
    const QString shownTime = QStringLiteral("2098-01-01 00:00:00\\r");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    LogForm::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    Notices notices;
    LogForm page;
    page.Form()->queryBtn->click();
    QCOMPARE(page.Model()->rowCount(), 1);
    QCOMPARE(page.Model()->index(0, 0).data().toString(), shownTime);
    QCOMPARE(page.Model()->index(0, 1).data().toString(), shownUser);
    QCOMPARE(page.Model()->index(0, 2).data().toString(), shownText);
    page.Form()->exportBtn->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{Exported(path)});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // One line break ends the header and one the entry; a raw break from the stored texts would
    // raise the count.
    QCOMPARE(bytes.count('\n'), 2);
    QVERIFY(!bytes.contains('\r'));
    // value(1) gives an empty list when the record is missing, so the comparison fails without
    // reading past the end.
    QCOMPARE(ReadCsv(QString::fromUtf8(bytes)).value(1), (QStringList{shownTime, shownUser, shownText}));
}

void TstLogForm::exportFailures()
{
    QCOMPARE(m_site->Login(), 0);
    QTemporaryDir dir;
    // The folder "missing" does not exist, so the file cannot be opened. The chooser captures path
    // by reference: giving path a new value changes what the next export is told.
    QString path = dir.filePath(QStringLiteral("missing/out.csv"));
    LogForm::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    Notices notices;
    LogForm page;
    page.Form()->exportBtn->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Failed to open file."});
    QCOMPARE(notices.types, QList<int>{0});

    // A full disk: the failure notice, no partial file, the old file as it was.
    path = dir.filePath(QStringLiteral("old.csv"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content\n");
    }
    {
        // Holds only for this block, so the file system is back to normal before the old file is
        // read.
        FullDisk full(2048);
        page.Form()->exportBtn->click();
    }
    notices.Settle(2);
    QCOMPARE(notices.texts.last(), TxtErrCode::GetInstance()->GetErrorText(6));
    QCOMPARE(notices.types.last(), 0);
    QVERIFY(!notices.texts.contains(QStringLiteral("Logs exported successfully.")));
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old content\n"));
    // Hidden files are listed too, so a temporary file left behind by the failed export would show
    // up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.csv"});

    // A cancelled dialog does nothing.
    path.clear();
    SimControl::ClearCalls();
    page.Form()->exportBtn->click();
    RunTimersDueWithin(50);
    QCOMPARE(notices.texts.size(), 2);
    // The page asks for the file before it fetches entries, so a cancelled export costs no call.
    QVERIFY(SimControl::CallsOf("LogGetElement").empty());
}

// Refusals and callers' texts as the page and the export show them: the export's
// description is the page's, failures with their reason and code, and each entry is one
// row of the page and one physical line of the file.
void TstLogForm::exportSaysWhatThePageSays()
{
    QVERIFY(SimControl::ResetSite());
    // Starts with "Yard" to be found again, goes on with a line break and a made-up record, then a
    // tab, a right-to-left override and 10000 letters that make it very long.
    const QString hostile = QStringLiteral("Yard\r\n2026-12-19 10:00:00,admin,User admin delete video wall(DC Wall), "
                                           "operation result: succeeded\t\u202E")
        + QString(10000, QLatin1Char('x'));
    // The refused login leaves an entry whose user name is this text.
    QCOMPARE(Svc()->SessionLogin(hostile.toStdString(), "wrong", 0), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(m_site->Login(), 0);
    std::list<CUserBean> users;
    QCOMPARE(Svc()->UserQueryElement(users), 0);
    // Takes admin's id while logged in as admin; the deletion further down is tried as another
    // user.
    std::list<long long> admin;
    for (const CUserBean& u : users)
        if (u.strName == "admin")
            admin.push_back(u.lId);
    QCOMPARE(int(admin.size()), 1);
    QCOMPARE(m_site->Login("op-none", kDemoPassword), 0);
    // Refused with 5070 for op-none. The attempt is logged, and its sentence is looked for below.
    QCOMPARE(Svc()->UserDelElements(admin), 5070);
    CEmapPointBean zone;
    zone.strName = hostile.toStdString();
    zone.nKind = 1;
    zone.lParentId = 1;
    // Refused as well, leaving a second entry that carries the long text, this time in its
    // description.
    QCOMPARE(Svc()->EmapAddElement(zone), 2026);
    // Back to admin, whose page is not limited to one user's entries.
    QCOMPARE(m_site->Login(), 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    LogForm::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    Notices notices;
    LogForm page;
    page.Form()->queryBtn->click();
    page.Form()->exportBtn->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{Exported(path)});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("Log Time,Username,Log Description"));
    // Splitting after a final line break leaves an empty last piece: 3 entries would give 5
    // pieces. An unescaped line break in an entry would raise the number.
    QCOMPARE(lines.size(), int(page.Total()) + 2);  // header, the entries, and after the last "\n"
    QVERIFY(!text.contains(QLatin1Char('\r')));

    // The page's newest rows, as the file has them.
    const QString sentence = TxtErrCode::GetInstance()->GetErrorTextInSentence(5070);
    const QString deletion = QStringLiteral("User op-none delete user(admin)(Super Administrator), operation result: "
                                            "failed, reason: %1 (5070)").arg(sentence);
    const QList<QStringList> rows = ReadCsv(text);
    bool sawDeletion = false;
    int hostileRows = 0;
    // The table holds one page while the file holds the whole query. Both start with the newest
    // entry, so table row 0 matches record 1, after the header.
    for (int row = 0; row < page.Model()->rowCount(); ++row) {
        QStringList shown;
        for (int column = 0; column < 3; ++column)
            shown << page.Model()->index(row, column).data().toString();
        QCOMPARE(rows.value(row + 1), shown);
        sawDeletion = sawDeletion || shown[2] == deletion;
        // The long text is the user name in the refused login and part of the description in the
        // refused hot zone.
        if (shown[1].startsWith(QLatin1String("Yard")) || shown[2].contains(QLatin1String("hot zone(Yard")))
            ++hostileRows;
        // The override must have become a visible escape and may not reach the table as a
        // character.
        QVERIFY2(!shown[2].contains(QChar(0x202E)), qPrintable(shown[2]));
    }
    QVERIFY(sawDeletion);
    // One row from the login and one from the zone: the line breaks in the text have not split
    // either into more.
    QCOMPARE(hostileRows, 2);
}

// Q_OBJECT is used in a source file, so the code moc generates for the class is included after it;
// without that the class would not link.
HALVERN_TEST_MAIN(TstLogForm)
#include "tst_log_form.moc"
} // namespace tst_log_form
