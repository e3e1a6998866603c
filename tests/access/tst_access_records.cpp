// The entry/exit records tab over the stand-in: conditions, paging, shortcuts, texts,
// marks and the CSV export.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <time.h>

#include "access_ctrl_rcd_form.h"
#include "client_codes.h"
#include "control/sim_control.h"
#include "custom_edit.h"
#include "fault_injection.h"
#include "notices.h"
#include "rcd_model_ex.h"
#include "rcd_view_ex.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_access_ctrl_rcd_form.h"

namespace tst_access_records {

namespace {

// 2026-05-31 12:00:00 UTC.
const int kNow = 1780228800;

// Gives the recorded argument texts of an operation, oldest first. For FindACSLogs a text is
// "start,count;" followed by the conditions as "field,operator,value", joined by semicolons.
std::vector<std::string> ArgsOf(const char* operation)
{
    std::vector<std::string> args;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        args.push_back(call.args);
    return args;
}

// A higher i gives an older record, one second per step: with the default time, record 0 is at
// 11:59:00 and record 4 at 11:58:56. The number also marks the door, person and card, so a test
// can tell from any of them which record it sees. Door numbers run from 1 to 4 and repeat.
CAcsLog MakeLog(int i, int time = kNow - 60)
{
    CAcsLog log;
    log.nEventCode = 100401;
    log.nTime = time - i;
    log.strDoorName = "Gate " + std::to_string(i);
    log.strDoorNo = std::to_string(i % 4 + 1);
    log.strPerson = "Person " + std::to_string(i);
    log.strCardNo = "K" + std::to_string(1000 + i);
    log.strPeriod = "P";
    log.strLocks = "L";
    return log;
}

// Only count records, all of today.
void LoadLogs(int count)
{
    // The demo site brings records of its own, which would upset the exact counts.
    SimControl::ClearAcsLogs();
    for (int i = 0; i < count; ++i)
        QVERIFY(SimControl::AddAcsLog(MakeLog(i)));
}

// Minimal RFC 4180 reader: records of fields, quotes doubled inside quoted fields.
QList<QStringList> ReadCsv(const QString& text)
{
    // Walks the text once and keeps only whether it is inside quotes. A record is stored at its
    // line feed, so text after the last line feed is not returned. Example: the line "a""b",c
    // gives the two fields a"b and c.
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote stands for one quote in the value. The extra step skips its second
            // half, which would otherwise be taken as the closing quote.
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Commas and line feeds inside quotes land here and stay part of the value.
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
        } else if (c == '\n') {
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return records;
}

// The marker text sets a file that cannot be opened apart from one that is empty.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test works on a new site with the library's clock frozen at kNow, so "today" and all
// expected times are fixed. Most tests replace the demo records through LoadLogs(), drive the form
// by its slots and widgets, and compare the shown state with the recorded FindACSLogs calls. The
// export tests read the written file back with ReadCsv().
class TstAccessRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void conditions_data();
    void conditions();
    void pageCounts_data();
    void pageCounts();
    void pageBoxCorrections();
    void perPageBeforeAndAfterSearch();
    void searchChecksAndFailures();
    void shortcuts_data();
    void shortcuts();
    void resetKeepsTable();
    void authorizationText_data();
    void authorizationText();
    void unnamedCodeAndSortedMarks();

    void standInQueries();

    void exportNothing();
    void exportBlocksAndQuoting();
    void exportFormulaCells();
    void exportFailuresKeepOldFile_data();
    void exportFailuresKeepOldFile();
    void exportUnopenable();

private:
    void Search();

    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<AccessCtrlRcdForm> m_form;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The path the file chooser answers with. The chooser reads it when it is asked, so a test can
    // change it after init().
    QString m_chosen;
};

// Sets the zone before any form or date is made; tzset makes the running process take it over. The
// expected seconds, such as 1780185600 for midnight, are right only in UTC.
void TstAccessRecords::initTestCase()
{
    qputenv("TZ", "UTC");
    tzset();
}

// The clock is set and frozen before the form is built, because the form takes its default times,
// today from start to end, from the library's clock.
void TstAccessRecords::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    SimControl::SetNow(kNow);
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
    m_dir.reset(new QTemporaryDir);
    m_chosen = m_dir->filePath("records.csv");
    // Stands in for the file dialog and also checks its caption, proposed name and filter. If one
    // differs it returns an empty path, so the export tests miss their file or notice.
    AccessCtrlRcdForm::SetFileChooser([this](QWidget*, const QString& caption, const QString& proposed,
                                          const QString& filter) {
        if (caption != "Export Log" || proposed != "Log File" || filter != "Log(*.csv)")
            return QString();
        return m_chosen;
    });
    m_form.reset(new AccessCtrlRcdForm);
    m_form->resize(1170, 518);
    m_form->show();
}

// The chooser holds a pointer to this test object, so it is taken out again once the form that
// could call it is gone.
void TstAccessRecords::cleanup()
{
    m_form.reset();
    AccessCtrlRcdForm::SetFileChooser(nullptr);
    m_notices.reset();
    m_dir.reset();
    m_site.reset();
}

void TstAccessRecords::Search()
{
    m_form->on_btnQuery_clicked();
}

// In the expected texts field 0 is the person, 1 the door, 2 the time and 3 the card. Operator 5
// looks for contained text, while 3 and 4 are the lower and upper time bounds. The two times come
// first, then door, person and card, each only when filled in.
void TstAccessRecords::conditions_data()
{
    QTest::addColumn<QString>("door");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("matches");
    // The times are today's bounds by the library's clock: 2026-05-31 00:00:00 and 23:59:59 UTC.
    const QString times = "2,3,1780185600;2,4,1780271999";
    QTest::newRow("times only") << "" << "" << "" << times << 3;
    QTest::newRow("door, any case") << "gate 1" << "" << "" << times + ";1,5,gate 1" << 1;
    // The blanks are sent along. The stored names, such as "Person 0", have none in front, so
    // nothing matches.
    QTest::newRow("person untrimmed") << "" << " Person " << "" << times + ";0,5, Person " << 0;
    QTest::newRow("card") << "" << "" << "K1" << times + ";3,5,K1" << 3;
    QTest::newRow("all three") << "Gate" << "Person 2" << "K1002" << times + ";1,5,Gate;0,5,Person 2;3,5,K1002" << 1;
    QTest::newRow("literal percent") << "%_" << "" << "" << times + ";1,5,%_" << 0;
}

void TstAccessRecords::conditions()
{
    QFETCH(QString, door);
    QFETCH(QString, person);
    QFETCH(QString, card);
    QFETCH(QString, expected);
    QFETCH(int, matches);
    LoadLogs(3);
    m_form->Form()->lineEditDoorName->setText(door);
    m_form->Form()->lineEditPersonName->setText(person);
    m_form->Form()->lineEditCardNo->setText(card);
    CAcsLogQueryInfo query;
    // Builds the query without sending it, so the conditions can be checked apart from the search.
    m_form->getQueryCondition(query);
    QStringList items;
    for (const CAcsLogQueryCond& cond : query.lstCond)
        items << QString("%1,%2,%3").arg(cond.nField).arg(cond.nOperator).arg(QString::fromStdString(cond.strValue));
    QCOMPARE(items.join(';'), expected);
    QCOMPARE(query.nCondCount, items.size());
    // With no search made yet the query asks for the first page at the default size.
    QCOMPARE(query.nCount, 20);
    QCOMPARE(query.nStart, 0);

    // The stand-in matches the texts as given: "%" and "_" only match themselves.
    SimControl::ClearCalls();
    Search();
    QCOMPARE(ArgsOf("FindACSLogs").size(), size_t(1));
    // The search must send exactly the conditions checked above, after the start and count.
    QCOMPARE(QString::fromStdString(ArgsOf("FindACSLogs")[0]), "0,20;" + expected);
    QCOMPARE(m_form->TotalCount(), matches);
}

// "perPage" is the index in the box, where 0, 1 and 2 mean 20, 30 and 50. "lastFetch" is the start
// and count asked for on the last page, left empty when there is only one page and nothing to
// turn.
void TstAccessRecords::pageCounts_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("lastFetch");
    // No records still make one page, so the label reads "/ 1" and not "/ 0".
    QTest::newRow("0 at 20") << 0 << 0 << 1 << QString();
    QTest::newRow("19 at 20") << 19 << 0 << 1 << QString();
    QTest::newRow("40 at 20") << 40 << 0 << 2 << "20,20";
    // The last page starts at (3 - 1) * 20 = 40 and asks for the 45 - 40 = 5 records left, not for
    // a full page.
    QTest::newRow("45 at 20") << 45 << 0 << 3 << "40,5";
    QTest::newRow("45 at 30") << 45 << 1 << 2 << "30,15";
    QTest::newRow("101 at 50") << 101 << 2 << 3 << "100,1";
}

void TstAccessRecords::pageCounts()
{
    QFETCH(int, total);
    QFETCH(int, perPage);
    QFETCH(int, pages);
    QFETCH(QString, lastFetch);
    LoadLogs(total);
    m_form->Form()->comboBoxRecordNoPerPage->setCurrentIndex(perPage);
    Search();
    QCOMPARE(m_form->TotalCount(), total);
    QCOMPARE(m_form->PageCount(), pages);
    QCOMPARE(m_form->Form()->labelTotalPage->text(), QString("/ %1").arg(pages));
    QCOMPARE(m_form->Form()->labelTotalRecord->text(), QString("%1 Record(s)").arg(total));
    // Page 1: first and previous off; a single page: all four off.
    QVERIFY(!m_form->Form()->btnFirst->isEnabled());
    QVERIFY(!m_form->Form()->btnPrev->isEnabled());
    QCOMPARE(m_form->Form()->btnNext->isEnabled(), pages > 1);
    QCOMPARE(m_form->Form()->btnLast->isEnabled(), pages > 1);
    // With one page the buttons are all off, so there is no paging to test.
    if (lastFetch.isEmpty())
        return;
    SimControl::ClearCalls();
    m_form->on_btnLast_clicked();
    QCOMPARE(m_form->Form()->customEditPage->text(), QString::number(pages));
    const auto args = ArgsOf("FindACSLogs");
    QCOMPARE(args.size(), size_t(1));
    QVERIFY2(QString::fromStdString(args[0]).startsWith(lastFetch + ";"), args[0].c_str());
    const int count = lastFetch.section(',', 1).toInt();
    QCOMPARE(m_form->Records().size(), count);
    QVERIFY(m_form->Form()->btnFirst->isEnabled());
    QVERIFY(!m_form->Form()->btnNext->isEnabled());
    QVERIFY(!m_form->Form()->btnLast->isEnabled());
    // Goes back from the last page, to the first and on to the second. With two pages the first
    // step already lands on page 1.
    m_form->on_btnPrev_clicked();
    QCOMPARE(m_form->Form()->customEditPage->text(), QString::number(pages - 1));
    m_form->on_btnFirst_clicked();
    QCOMPARE(m_form->Form()->customEditPage->text(), QString("1"));
    m_form->on_btnNext_clicked();
    QCOMPARE(m_form->Form()->customEditPage->text(), QString("2"));
}

// The page box corrects itself while its text is being changed, so each result can be read
// straight after setText or clear. The 45 records make three pages.
void TstAccessRecords::pageBoxCorrections()
{
    LoadLogs(45);
    Search();
    CustomEdit* page = m_form->Form()->customEditPage;
    SimControl::ClearCalls();
    page->setText("9");
    // Page 9 lies past the end and becomes the last page, 3, whose fetch is "40,5".
    QCOMPARE(page->text(), QString("3"));
    QCOMPARE(ArgsOf("FindACSLogs").size(), size_t(1));
    QVERIFY(QString::fromStdString(ArgsOf("FindACSLogs")[0]).startsWith("40,5;"));
    page->setText("0");
    QCOMPARE(page->text(), QString("1"));
    // An empty box turns into page 1. Page 1 was already shown, yet it is fetched again, which is
    // the third call counted below.
    page->clear();
    QCOMPARE(page->text(), QString("1"));
    // Each correction fetches the corrected page once.
    QCOMPARE(ArgsOf("FindACSLogs").size(), size_t(3));
    QVERIFY(QString::fromStdString(ArgsOf("FindACSLogs")[1]).startsWith("0,20;"));
    QVERIFY(QString::fromStdString(ArgsOf("FindACSLogs")[2]).startsWith("0,20;"));
}

// Before the first search, changing the page size or pressing a page button must not query
// anything. Afterwards a new size starts again at page 1 with a single fetch.
void TstAccessRecords::perPageBeforeAndAfterSearch()
{
    LoadLogs(45);
    QComboBox* perPage = m_form->Form()->comboBoxRecordNoPerPage;
    SimControl::ClearCalls();
    perPage->setCurrentIndex(1);
    m_form->on_btnLast_clicked();
    m_form->on_btnFirst_clicked();
    QVERIFY(ArgsOf("FindACSLogs").empty());
    QCOMPARE(m_form->Form()->labelTotalPage->text(), QString("/ 1"));

    perPage->setCurrentIndex(0);
    Search();
    m_form->on_btnLast_clicked();
    QCOMPARE(m_form->Form()->customEditPage->text(), QString("3"));
    SimControl::ClearCalls();
    perPage->setCurrentIndex(2);
    QCOMPARE(m_form->Form()->customEditPage->text(), QString("1"));
    QCOMPARE(m_form->PageCount(), 1);
    QCOMPARE(m_form->Form()->labelTotalPage->text(), QString("/ 1"));
    QCOMPARE(ArgsOf("FindACSLogs").size(), size_t(1));
    // At 50 per page all 45 records fit on one page. The total is known by now, so the fetch asks
    // for 45 and not 50.
    QVERIFY(QString::fromStdString(ArgsOf("FindACSLogs")[0]).startsWith("0,45;"));
    QCOMPARE(m_form->Records().size(), 45);
}

void TstAccessRecords::searchChecksAndFailures()
{
    LoadLogs(30);
    // Start not earlier than the end: the notice and no query.
    const QDateTime end = m_form->Form()->dateTimeEditEnd->dateTime();
    // Equal times are enough to be refused: the start has to be strictly earlier.
    m_form->Form()->dateTimeEditStart->setDateTime(end);
    SimControl::ClearCalls();
    Search();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"The start time should be earlier than the end time."});
    QVERIFY(ArgsOf("FindACSLogs").empty());

    // Reset restores today's bounds, so the next search is valid. Its 20 rows are what the failing
    // search below has to remove.
    m_form->on_btnReset_clicked();
    Search();
    QCOMPARE(m_form->Model()->rowCount(), 20);
    // A failed search empties the table and shows the code's text.
    Svc()->SessionLogout();
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    // Takes right 16 from the user now logged in, without which the search ends in 2026.
    SimControl::Grant(16, false);
    Search();
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts.last(), TxtErrCode::GetInstance()->GetErrorText(2026));
    QCOMPARE(m_form->Model()->rowCount(), 0);
    QCOMPARE(m_form->Form()->labelTotalRecord->text(), QString("0 Record(s)"));
    QCOMPARE(m_form->Form()->labelTotalPage->text(), QString("/ 1"));
}

void TstAccessRecords::shortcuts_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("now");
    QTest::addColumn<QDate>("start");
    // 2026-05-31 12:00 UTC.
    QTest::newRow("7 days") << 0 << kNow << QDate(2026, 5, 24);
    // This shortcut goes back 30 days: 31 May less 30 days is 1 May, where one calendar month
    // would give 30 April.
    QTest::newRow("30 days") << 1 << kNow << QDate(2026, 5, 1);
    // Three months before 31 May would be 31 February, which becomes the last day of that month,
    // the 28th in 2026.
    QTest::newRow("3 months clamped") << 2 << kNow << QDate(2026, 2, 28);
    // 2026-01-15 08:00 UTC: across the year.
    QTest::newRow("3 months, new year") << 2 << 1768464000 << QDate(2025, 10, 15);
}

void TstAccessRecords::shortcuts()
{
    QFETCH(int, button);
    QFETCH(int, now);
    QFETCH(QDate, start);
    // The form was built at kNow. The clock moves only now, so the shortcut must read the time
    // when it is pressed.
    SimControl::SetNow(now);
    QList<QPushButton*> buttons{m_form->Form()->labelLast7Days, m_form->Form()->labelLast1Months,
        m_form->Form()->labelLast3Months};
    // Another shortcut first: pressing this one leaves only it checked.
    QPushButton* other = button == 0 ? buttons[1] : buttons[0];
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(other->isChecked());
    QPushButton* pressed = buttons[button];
    SimControl::ClearCalls();
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(m_form->Form()->dateTimeEditStart->dateTime(), QDateTime(start, QTime(0, 0, 0)));
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    // Whatever the shortcut, the range ends with the last second of today and starts at midnight.
    QCOMPARE(m_form->Form()->dateTimeEditEnd->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    for (QPushButton* b : buttons)
        QCOMPARE(b->isChecked(), b == pressed);
    // A shortcut fills in the times and leaves searching to the user.
    QVERIFY(ArgsOf("FindACSLogs").empty());
    // Editing a time unchecks it.
    m_form->Form()->dateTimeEditEnd->setDateTime(QDateTime(today, QTime(22, 0, 0)));
    for (QPushButton* b : buttons)
        QVERIFY(!b->isChecked());
}

// Reset puts the conditions back to their defaults and touches neither the records shown nor the
// page, and sends no query.
void TstAccessRecords::resetKeepsTable()
{
    LoadLogs(45);
    // "K10" is contained in all card numbers from K1000 to K1044, so the 45 records remain and
    // there is a second page to turn to.
    m_form->Form()->lineEditCardNo->setText("K10");
    m_form->Form()->dateTimeEditStart->setDateTime(QDateTime(QDate(2026, 5, 1), QTime(0, 0)));
    Search();
    m_form->on_btnNext_clicked();
    const int rows = m_form->Model()->rowCount();
    QVERIFY(rows > 0);
    SimControl::ClearCalls();
    m_form->on_btnReset_clicked();
    QCOMPARE(m_form->Form()->lineEditCardNo->text(), QString());
    QCOMPARE(m_form->Form()->dateTimeEditStart->dateTime(), QDateTime(QDate(2026, 5, 31), QTime(0, 0)));
    QCOMPARE(m_form->Form()->dateTimeEditEnd->dateTime(), QDateTime(QDate(2026, 5, 31), QTime(23, 59, 59)));
    QCOMPARE(m_form->Model()->rowCount(), rows);
    QCOMPARE(m_form->Form()->customEditPage->text(), QString("2"));
    QVERIFY(ArgsOf("FindACSLogs").empty());
}

// Both labels appear as soon as one part is filled; only when both are empty does "--" stand for
// the whole text.
void TstAccessRecords::authorizationText_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("locks");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both") << "Weekdays" << "Lock 1" << "Period:Weekdays  Locks:Lock 1";
    QTest::newRow("period only") << "Weekdays" << "" << "Period:Weekdays  Locks:";
    QTest::newRow("locks only") << "" << "Lock 2" << "Period:  Locks:Lock 2";
    QTest::newRow("neither") << "" << "" << "--";
}

void TstAccessRecords::authorizationText()
{
    QFETCH(QString, period);
    QFETCH(QString, locks);
    QFETCH(QString, expected);
    QCOMPARE(AccessCtrlRcdForm::getAuthorizationText(period.toStdString(), locks.toStdString()), expected);
}

void TstAccessRecords::unnamedCodeAndSortedMarks()
{
    // The demo's record of an unnamed code, an hour before the site was made.
    m_form->Form()->dateTimeEditStart->setDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    // The range spans decades because the demo records are timed from the making of the site, not
    // from the frozen clock.
    m_form->Form()->dateTimeEditEnd->setDateTime(QDateTime(QDate(2036, 12, 31), QTime(0, 0)));
    m_form->Form()->comboBoxRecordNoPerPage->setCurrentIndex(2);
    Search();
    // Oldest first: the newest records are on the last page.
    m_form->on_btnLast_clicked();
    RcdModelEx* model = m_form->Model();
    int unnamed = -1;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->Records().at(row).nEventCode == 100499)
            unnamed = row;
    QVERIFY(unnamed >= 0);
    // Code 100499 has no name of its own and gets a general text, while 100401 below has one.
    QCOMPARE(model->index(unnamed, 4).data().toString(), QString("Door Access Control"));
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->Records().at(row).nEventCode == 100401)
            QCOMPARE(model->index(row, 4).data().toString(), QString("Door forced"));

    LoadLogs(5);
    // LoadLogs changed only the store; the table takes over the five records with this search.
    Search();
    // Shown by time ascending: row 0 is the oldest, "Gate 4".
    QCOMPARE(model->index(0, 1).data().toString(), QString("Gate 4"));
    QVERIFY(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // Marking a row twice lists it once. The ids are row numbers and not record ids, which is why
    // the mark stays at its place when the rows are sorted.
    QCOMPARE(model->Ticks().Ids(), QList<int>{0});
    // Sorting by door name descending moves the records, not the marks.
    model->sort(1, Qt::DescendingOrder);
    QCOMPARE(model->index(0, 1).data().toString(), QString("Gate 4"));
    model->sort(1, Qt::AscendingOrder);
    // Row 0 now shows another record, yet it is still the marked row, and "Gate 4" has moved to
    // row 4 without its mark.
    QCOMPARE(model->index(0, 1).data().toString(), QString("Gate 0"));
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->index(4, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The header's "√" marks every row, then clears them.
    m_form->onRcdViewHeaderClicked(0);
    QCOMPARE(model->Ticks().Ids().size(), 5);
    m_form->onRcdViewHeaderClicked(0);
    QVERIFY(model->Ticks().Ids().isEmpty());
}

void TstAccessRecords::standInQueries()
{
    LoadLogs(7);
    // Sends a query straight to the service, past the form, and hands back its result code. The
    // condition count is taken from the list, so the two always agree.
    auto find = [](std::list<CAcsLogQueryCond> conds, int start, int count, std::list<CAcsLog>& logs, int& total) {
        CAcsLogQueryInfo query;
        query.nStart = start;
        query.nCount = count;
        query.nCondCount = int(conds.size());
        query.lstCond = conds;
        return Svc()->FindACSLogs(query, logs, &total);
    };
    auto cond = [](int field, int op, const std::string& value) {
        CAcsLogQueryCond c;
        c.nField = field;
        c.nOperator = op;
        c.strValue = value;
        return c;
    };
    std::list<CAcsLog> logs;
    int total = -1;
    // At most count from start, oldest first (the order the tab shows a page in, so pages
    // and their rows run the same way), with the total of all matches.
    QCOMPARE(find({}, 5, 10, logs, total), 0);
    QCOMPARE(total, 7);
    QCOMPARE(int(logs.size()), 2);
    // The order runs from Gate 6, the oldest, to Gate 0. Starting at 5 leaves Gate 1 and Gate 0.
    QCOMPARE(logs.front().strDoorName, std::string("Gate 1"));
    std::vector<int> times;
    // Pages of three start at 0, 3 and 6 and bring 3, 3 and 1 records. Together they must give all
    // seven with times that never go back, so no page overlaps or skips.
    for (int start = 0; start < 7; start += 3) {
        QCOMPARE(find({}, start, 3, logs, total), 0);
        for (const CAcsLog& log : logs)
            times.push_back(log.nTime);
    }
    QCOMPARE(int(times.size()), 7);
    QVERIFY(std::is_sorted(times.begin(), times.end()));
    // A start beyond the last record is no error: the call succeeds and the list comes back empty.
    QCOMPARE(find({}, 9, 10, logs, total), 0);
    QVERIFY(logs.empty());
    QCOMPARE(find({cond(2, 3, std::to_string(kNow - 62))}, 0, 10, logs, total), 0);
    // The bound is inclusive. Records 0, 1 and 2 lie at kNow - 60, - 61 and - 62, and the last one
    // counts.
    QCOMPARE(total, 3);
    // Malformed conditions are refused and fill nothing.
    logs.assign(1, CAcsLog());
    // In turn: a field beyond the four in use, a door with operator 0, a time with the text
    // operator, a time that is no number, and a person with a time operator.
    const std::list<std::list<CAcsLogQueryCond>> refused{{cond(4, 5, "x")}, {cond(1, 0, "Gate")}, {cond(2, 5, "1")},
        {cond(2, 3, "soon")}, {cond(0, 3, "1")}};
    for (const auto& conds : refused) {
        // The -1 here and the single record put into the list above show whether a refused query
        // wrote to its outputs.
        total = -1;
        QCOMPARE(find(conds, 0, 10, logs, total), 2);
        QCOMPARE(int(logs.size()), 1);
        QCOMPARE(total, -1);
    }
    // A quote in a value is a plain character.
    QCOMPARE(find({cond(0, 5, "' OR 1=1 --")}, 0, 10, logs, total), 0);
    QCOMPARE(total, 0);
}

// Exports once before any search and once after a search that found nothing. Both end in a notice
// of type 1, which a successful export uses too; failures have type 0.
void TstAccessRecords::exportNothing()
{
    SimControl::ClearCalls();
    m_form->on_btnExport_clicked();
    LoadLogs(0);
    Search();
    m_form->on_btnExport_clicked();
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts, (QStringList{"No record(s).", "No record(s)."}));
    QCOMPARE(m_notices->types, (QList<int>{1, 1}));
    QVERIFY(!QFile::exists(m_chosen));
}

void TstAccessRecords::exportBlocksAndQuoting()
{
    LoadLogs(449);
    // Half a minute newer than Gate 0, so it becomes the last record. Its door name holds a comma,
    // quotes and a line feed, all of which need quoting in the file.
    CAcsLog odd = MakeLog(0, kNow - 30);
    odd.strDoorName = "North, \"Main\"\nDoor";
    odd.strPeriod = "";
    odd.strLocks = "";
    odd.nEventCode = 100499;
    QVERIFY(SimControl::AddAcsLog(odd));
    Search();
    QCOMPARE(m_form->TotalCount(), 450);
    m_chosen = m_dir->filePath("entries");
    SimControl::ClearCalls();
    m_form->on_btnExport_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Entry/exit records exported successfully."});
    QCOMPARE(m_notices->types, QList<int>{1});
    const auto args = ArgsOf("FindACSLogs");
    // The export fetches the 450 records again in blocks of 200, starting at 0, 200 and 400.
    // Unlike the last page in the table, the last block asks for the full 200 although 50 are
    // left.
    QCOMPARE(args.size(), size_t(3));
    QVERIFY(QString::fromStdString(args[0]).startsWith("0,200;"));
    QVERIFY(QString::fromStdString(args[1]).startsWith("200,200;"));
    QVERIFY(QString::fromStdString(args[2]).startsWith("400,200;"));
    // The name typed gets the filter's suffix.
    QVERIFY(!QFileInfo::exists(m_chosen));
    const QByteArray bytes = ReadFile(m_chosen + ".csv");
    // The file is in the local 8-bit encoding and carries no UTF-8 mark at its start, so it is
    // read back with fromLocal8Bit.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = ReadCsv(QString::fromLocal8Bit(bytes));
    // One heading line and 450 records.
    QCOMPARE(rows.size(), 451);
    QCOMPARE(rows[0], (QStringList{"Door Name", "Door No.", "Person Name", "Alarm Type", "Event Time", "Card Number",
                          "Telephone", "Company", "Department", "Authorization"}));
    // Oldest first: the odd record, the newest, comes last.
    QCOMPARE(rows[450].size(), 10);
    QCOMPARE(rows[450][0], QString("North, \"Main\"\nDoor"));
    QCOMPARE(rows[450][3], QString("Door Access Control"));
    QCOMPARE(rows[450][4], QString("2026-05-31 11:59:30"));
    QCOMPARE(rows[450][9], QString("--"));
    QCOMPARE(rows[449], (QStringList{"Gate 0", "1", "Person 0", "Door forced", "2026-05-31 11:59:00", "K1000", "", "", "",
                          "Period:P  Locks:L"}));
    // A wrongly quoted value would split or join fields, so the width of each record is checked
    // and not only that of the odd one.
    for (const QStringList& row : rows)
        QCOMPARE(row.size(), 10);
}

// Values a spreadsheet would run as formulas come out as text; the door number, the
// time and the authorization text as the client writes them.
void TstAccessRecords::exportFormulaCells()
{
    SimControl::ClearAcsLogs();
    CAcsLog log = MakeLog(0);
    log.strDoorName = "=cmd|' /C calc'!A0";
    log.strDoorNo = "-12";
    log.strPerson = "@SUM(1+1)*cmd|' /C calc'!A0";
    log.strCardNo = "-2+3+cmd|' /C calc'!A0";
    log.strPhone = "+86 10 5555 0100";
    log.strCompany = "\tTab Co";
    log.strDepartment = "\r=1+1";
    log.strPeriod = "";
    log.strLocks = "";
    QVERIFY(SimControl::AddAcsLog(log));
    Search();
    m_form->on_btnExport_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Entry/exit records exported successfully."});
    const QList<QStringList> rows = ReadCsv(QString::fromLocal8Bit(ReadFile(m_chosen)));
    QCOMPARE(rows.size(), 2);
    // Texts starting with =, @, -, +, a tab or a carriage return get an apostrophe in front. The
    // door number -12 and the "--" of the authorization stay as they are, although they start with
    // a minus.
    QCOMPARE(rows[1], (QStringList{"'=cmd|' /C calc'!A0", "-12", "'@SUM(1+1)*cmd|' /C calc'!A0", "Door forced",
                          "2026-05-31 11:59:00", "'-2+3+cmd|' /C calc'!A0", "'+86 10 5555 0100", "'\tTab Co",
                          "'\r=1+1", "--"}));
}

void TstAccessRecords::exportFailuresKeepOldFile_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("second block fails") << false;
    QTest::newRow("disk full") << true;
}

// An export that breaks off must leave the earlier file under the same name untouched, whether the
// records or the disk cause the failure.
void TstAccessRecords::exportFailuresKeepOldFile()
{
    QFETCH(bool, fullDisk);
    LoadLogs(450);
    Search();
    const QByteArray old("older export\n");
    {
        QFile file(m_chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    if (fullDisk) {
        // The limit lasts only as long as this object, so the disk is normal again when the
        // results are checked.
        FullDisk disk(1000);
        m_form->on_btnExport_clicked();
    } else {
        // For this operation the item is the start of the block: the block at 0 succeeds and the
        // one at 200 fails, when part of the export is already done.
        SimControl::FailItems("FindACSLogs", {200}, 5023);
        m_form->on_btnExport_clicked();
    }
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts,
        QStringList{TxtErrCode::GetInstance()->GetErrorText(fullDisk ? 6 : 5023)});
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(ReadFile(m_chosen), old);
    // Only the old file may be in the folder, so a temporary file left behind would fail here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"records.csv"});
}

// The file is opened before any record is fetched, so a path in a folder that does not exist ends
// in a notice without a single query.
void TstAccessRecords::exportUnopenable()
{
    LoadLogs(3);
    Search();
    m_chosen = m_dir->filePath("missing/folder/records.csv");
    SimControl::ClearCalls();
    m_form->on_btnExport_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Failed to open file."});
    QVERIFY(ArgsOf("FindACSLogs").empty());
}

HALVERN_TEST_MAIN(TstAccessRecords)
#include "tst_access_records.moc"
} // namespace tst_access_records
