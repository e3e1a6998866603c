// The vehicle alarm and passing record pages over the stand-in: conditions, search and
// paging, the date buttons, the rows and the detail panels.
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QtTest>
#include <memory>
#include <time.h>

#include "face_pic_full_screen.h"
#include "face_pic_view.h"
#include "heavy_pictures.h"
#include "my_messag_box.h"
#include "notices.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_vehicle_record_alarm_detail.h"
#include "ui_vehicle_record_passing_detail.h"
#include "vehicle_form.h"
#include "vehicle_record_alarm.h"
#include "vehicle_record_alarm_detail.h"
#include "vehicle_record_passing.h"
#include "vehicle_record_passing_detail.h"
#include "vehicle_records_fixture.h"

namespace tst_vehicle_record_pages {

using namespace VehicleRecordsFixture;

namespace {

// 2026-03-31 10:00:00 UTC.
const int kNow = 1774951200;
// Both ends are given in UTC, and the tests run with TZ set to UTC, so the boxes show these clock
// times and the expected conditions can use their epoch seconds unchanged.
const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0, 0), Qt::UTC);
const QDateTime kEnd(QDate(2026, 3, 31), QTime(23, 59, 59), Qt::UTC);

QStringList ItemTexts(const CAlarmQueryCond& cond)
{
    QStringList items;
    for (const CAlarmQueryCondItem& item : cond.lstCondItem)
        items << QStringLiteral("%1,%2,%3").arg(item.nField).arg(item.nOperator).arg(QString::fromStdString(item.strValue));
    return items;
}

// Counts the calls recorded since the last ClearCalls. The result is a size_t, and QCOMPARE wants
// both sides of one type, hence the size_t(0) in the tests.
size_t CallCount(const char* operation)
{
    return SimControl::CallsOf(operation).size();
}

// Gives an empty string when the operation was not called, because back() on an empty container is
// undefined.
QString LastArgs(const char* operation)
{
    const auto calls = SimControl::CallsOf(operation);
    return calls.empty() ? QString() : QString::fromStdString(calls.back().args);
}

} // namespace

// Each test gets a fresh site, login and notice list from init() and builds its own page with
// MakePage(). The alarm and passing pages are both driven through VehicleRecordPage, and the tests
// cast to the concrete detail panel where its form is needed. Methods ending in _data supply the
// rows for the test of the same name.
class TstVehicleRecordPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buildQueryCond_data();
    void buildQueryCond();
    void filterItemsAndPlateBox();
    void startNotBeforeEnd();
    void paging_data();
    void paging();
    void pageBoxCorrections();
    void perPageChangeKeepsSearch();
    void resetDataStopsPaging();
    void refusalsKeepPage_data();
    void refusalsKeepPage();
    void timeBoxRange();
    void dateButtons_data();
    void dateButtons();
    void dateButtonFromKeyboard();
    void resetSearchesToday();

    void rowsAndPlacePictures();
    void rowClickShowsFirstOfId();
    void alarmPanelPictures();
    void conPicFailure();
    void clearRecordAndViewer();
    void passingPanel();
    void largePicturesShownWhenReady();

private:
    // Replaces m_page and m_w together. The page belongs to m_page, so the returned pointer and
    // any pointer to its widgets end with the next call or with cleanup().
    VehicleRecordPage* MakePage(bool alarm);
    // Stores count records of the page's kind, all inside today, and searches them.
    void SearchRecords(int count);

    // The order of these members matters: they are destroyed from the last to the first, so the
    // widget pointers go before the page, and the page before the site. cleanup() follows the same
    // order.
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<VehicleRecordPage> m_page;
    // Holds pointers to widgets of the page in m_page, so it must be rebuilt whenever that page is
    // replaced.
    std::unique_ptr<PageWidgets> m_w;
};

// The expected texts and epoch seconds assume local time equal to UTC. tzset() makes the C library
// read the changed variable.
void TstVehicleRecordPages::initTestCase()
{
    qputenv("TZ", "UTC");
    tzset();
}

void TstVehicleRecordPages::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    // The clock is set and frozen before the login and before a page is built, so that "today" is
    // 31 March 2026 throughout and row times can be compared to the second.
    SimControl::SetNow(kNow);
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
    // Answers queued by an earlier test would otherwise be left for this one.
    MyMessagBox::ClearTestAnswers();
}

void TstVehicleRecordPages::cleanup()
{
    // The widget pointers go first, then the page they point into, and the site goes last.
    // Resetting an empty pointer does nothing, so this also works for a test that stopped before
    // building a page.
    m_w.reset();
    m_page.reset();
    m_notices.reset();
    // Forced results are dropped here so that a refusal set up by one test cannot reach the next.
    SimControl::ClearForced();
    m_site.reset();
}

VehicleRecordPage* TstVehicleRecordPages::MakePage(bool alarm)
{
    if (alarm)
        m_page.reset(new VehicleRecordAlarm);
    else
        m_page.reset(new VehicleRecordPassing);
    // The size is fixed and the page shown because several tests send mouse and key events to its
    // widgets.
    m_page->resize(1500, 800);
    m_page->show();
    // Until this line m_w still points into the page that the reset above has deleted.
    m_w.reset(new PageWidgets(m_page.get()));
    return m_page.get();
}

void TstVehicleRecordPages::SearchRecords(int count)
{
    // The stored kind has to match the page, since each page searches its own record type.
    const int kind = m_page->RecordType() == VEHICLE_RECORD_ALARM ? kVehicleKindAlarm : kVehicleKindPassing;
    QVERIFY(ReplaceRecords(Rows(count, kind, kNow)));
    // The click runs the whole search before it returns, so callers read the labels and rows
    // straight after this helper.
    m_w->search->click();
}

void TstVehicleRecordPages::buildQueryCond_data()
{
    // The columns from province to perPage are box indexes, not codes. The items column lists the
    // conditions in the order the page must produce them: times, camera, plate, vehicle type,
    // plate colour, vehicle colour, cause, closing item.
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("province");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<int>("vehicleType");
    QTest::addColumn<int>("plateColor");
    QTest::addColumn<int>("vehicleColor");
    QTest::addColumn<int>("cause");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("pageSize");

    // Field 1 carries the time: operator 3 goes with the start and operator 4 with the end. The
    // closing item uses the same field with operator 7 and no value, and stands last in every row.
    const QString times1 = QStringLiteral("1,3,%1").arg(kStart.toSecsSinceEpoch());
    const QString times2 = QStringLiteral("1,4,%1").arg(kEnd.toSecsSinceEpoch());
    const QString closing = QStringLiteral("1,7,");
    const QString province = QStringLiteral("\u6caa");  // the third province item
    // A box left at its first item adds no condition, except the cause box, whose first item
    // carries code 5 and so gives "19,0,5". Page size index 0 stands for 20, 1 for 30 and 2 for
    // 50.
    QTest::newRow("alarm, all at first items") << true << "" << 0 << "" << 0 << 0 << 0 << 0 << 0
                                              << QStringList{times1, times2, "19,0,5", closing} << 20;
    // The passing page has no cause box, so these rows put -1 there and expect no item for field
    // 19.
    QTest::newRow("passing, all at first items") << false << "" << 0 << "" << 0 << 0 << 0 << -1 << 1
                                                << QStringList{times1, times2, closing} << 30;
    // The spaces around the name and the comma inside it must arrive unchanged: the text is
    // neither trimmed nor split.
    QTest::newRow("camera as typed") << false << " Gate, 1 " << 0 << "" << 0 << 0 << 0 << -1 << 2
                                     << QStringList{times1, times2, "0,5, Gate, 1 ", closing} << 50;
    QTest::newRow("plate box alone") << false << "" << 0 << "B12" << 0 << 0 << 0 << -1 << 0
                                     << QStringList{times1, times2, "15,5,B12", closing} << 20;
    QTest::newRow("province alone") << false << "" << 3 << "" << 0 << 0 << 0 << -1 << 0
                                    << QStringList{times1, times2, "15,5," + province, closing} << 20;
    // The province and the plate box share one item for field 15, with the province character in
    // front, so "A1" is sent as one text. Cause index 2 gives code 1.
    QTest::newRow("province and plate") << true << "" << 3 << "A1" << 0 << 0 << 0 << 2 << 0
                                        << QStringList{times1, times2, "15,5," + province + "A1", "19,0,1", closing}
                                        << 20;
    // Index and code differ: vehicle type 3 is code 999, plate colour 14 is 99, vehicle colour 1
    // is 0 and cause 4 is 3. Sending the index instead of the item data would fail here.
    QTest::newRow("types and colours") << true << "Gate" << 0 << "" << 3 << 14 << 1 << 4 << 1
                                       << QStringList{times1, times2, "0,5,Gate", "16,0,999", "17,0,99", "18,0,0",
                                              "19,0,3", closing}
                                       << 30;
    // Code 0 is a real choice and must be sent. Index 1 gives 0 for the vehicle type and the plate
    // colour, so a page that took 0 to mean "no filter" would lose both items.
    QTest::newRow("first codes") << false << "" << 0 << "" << 1 << 1 << 13 << -1 << 0
                                 << QStringList{times1, times2, "16,0,0", "17,0,0", "18,0,12", closing} << 20;
}

void TstVehicleRecordPages::buildQueryCond()
{
    QFETCH(bool, alarm);
    QFETCH(QString, camera);
    QFETCH(int, province);
    QFETCH(QString, plate);
    QFETCH(int, vehicleType);
    QFETCH(int, plateColor);
    QFETCH(int, vehicleColor);
    QFETCH(int, cause);
    QFETCH(int, perPage);
    QFETCH(QStringList, items);
    QFETCH(int, pageSize);
    MakePage(alarm);
    // The cause box exists on the alarm page alone; on the passing page the pointer is null, which
    // is why it is set only under a check below.
    QCOMPARE(m_w->cause != nullptr, alarm);
    m_w->start->setDateTime(kStart);
    m_w->end->setDateTime(kEnd);
    m_w->name->setText(camera);
    m_w->province->setCurrentIndex(province);
    m_w->plate->setText(plate);
    m_w->vehicleType->setCurrentIndex(vehicleType);
    m_w->plateColor->setCurrentIndex(plateColor);
    m_w->vehicleColor->setCurrentIndex(vehicleColor);
    if (alarm)
        m_w->cause->setCurrentIndex(cause);
    {
        // A change of page size normally makes the page react. With its signals blocked, only the
        // box changes, so the expected nPageSize shows that BuildQueryCond reads the box itself.
        const QSignalBlocker blocker(m_w->perPage);
        m_w->perPage->setCurrentIndex(perPage);
    }
    CAlarmQueryCond cond;
    m_page->BuildQueryCond(cond);
    QCOMPARE(ItemTexts(cond), items);
    QCOMPARE(cond.nPageSize, pageSize);
    QCOMPARE(cond.nOffset, 0);
    // The search sends the same condition.
    m_w->search->click();
    // The recorded text is the record type, then page size and offset, then the items, all parted
    // by semicolons. An alarm search with 20 per page starts "1;20,0;".
    QCOMPARE(LastArgs("VehicleRecordQueryElement"),
        QStringLiteral("%1;%2,0;").arg(m_page->RecordType()).arg(pageSize) + items.join(';'));
}

void TstVehicleRecordPages::filterItemsAndPlateBox()
{
    MakePage(true);
    // The province list is fetched once while the page is built. It fills the items after "All",
    // 31 in this case, which makes the 32 below.
    QCOMPARE(CallCount("VehicleGetPlateProvince"), size_t(1));
    QCOMPARE(m_w->province->count(), 32);
    QCOMPARE(m_w->province->itemText(0), QStringLiteral("All"));
    // "All" carries no data, and this is what sets it apart from a real province when the
    // condition is built.
    QVERIFY(!m_w->province->itemData(0).isValid());
    QCOMPARE(m_w->province->itemText(1), QStringLiteral("\u4eac"));
    QCOMPARE(m_w->vehicleType->count(), 4);
    // Item data holds the codes sent in a search. Position 3 holds 999, so positions must not be
    // used as codes.
    QCOMPARE(m_w->vehicleType->itemData(3).toInt(), 999);
    QCOMPARE(m_w->plateColor->count(), 15);
    QCOMPARE(m_w->vehicleColor->itemText(14), VehicleForm::GetVehicleColorText(99));
    QCOMPARE(m_w->cause->count(), 6);
    // The cause list starts with code 5, and the codes from 0 follow it, so index 1 holds 0.
    QCOMPARE(m_w->cause->itemText(0), VehicleForm::GetCauseText(5));
    QCOMPARE(m_w->cause->itemData(1).toInt(), 0);
    QCOMPARE(m_w->table->columnCount(), 10);
    QCOMPARE(m_w->table->horizontalHeaderItem(8)->text(), QStringLiteral("Cause"));

    // A capital, then digits or capitals, at most seven.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"1AB", "AB"}, {"abc", ""}, {"A1B2C3D4", "A1B2C3D"}, {"AB12", "AB12"}, {"A-1", "A1"}};
    // The keys are sent one by one, so a refused key leaves the text before it and the next key is
    // tried in turn. "A-1" loses only the hyphen, "1AB" loses the digit that cannot stand first,
    // and "A1B2C3D4" loses its eighth character.
    for (const auto& c : cases) {
        m_w->plate->clear();
        QTest::keyClicks(m_w->plate, QString::fromLatin1(c.typed));
        QCOMPARE(m_w->plate->text(), QString::fromLatin1(c.kept));
    }

    // A refused province list still offers "All".
    SimControl::ForceResult("VehicleGetPlateProvince", 5023);
    // The refusal must be in force before this page is built, because the list is fetched in the
    // constructor. The page is a local one, so its widgets are looked up by object name instead of
    // through m_w.
    VehicleRecordPassing passing;
    auto* box = passing.findChild<QComboBox*>(QStringLiteral("oplateBox"));
    QCOMPARE(box->count(), 1);
    // One column fewer than on the alarm page: there is no cause column.
    QCOMPARE(passing.findChild<QTableWidget*>(QStringLiteral("tableWidget"))->columnCount(), 9);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts.last(), TxtErrCode::GetInstance()->GetErrorText(5023));
}

// A start equal to the end is refused just as a later one would be: the page warns and sends no
// query.
void TstVehicleRecordPages::startNotBeforeEnd()
{
    MakePage(false);
    const QDateTime at(QDate(2026, 3, 31), QTime(9, 0, 0));
    m_w->start->setDateTime(at);
    m_w->end->setDateTime(at);
    // A value a finished search would overwrite. Finding it unchanged afterwards shows that the
    // check comes before anything on the page is touched.
    m_w->pageBox->setText(QStringLiteral("7"));
    SimControl::ClearCalls();
    m_w->search->click();
    m_notices->Settle(1);
    // The whole list is compared, so a second notice for the same click would fail as well.
    QCOMPARE(m_notices->texts, QStringList{"The start time should be earlier than the end time."});
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(CallCount("VehicleRecordQueryElement"), size_t(0));
    QCOMPARE(m_w->pageBox->text(), QStringLiteral("7"));
}

// perPage is a box index. The page count rounds up and is at least 1: 45 records at 20 give 3
// pages with 5 rows on the last, 61 at 30 give 3 with a single row, and no records still give one
// page. Without records the label drops its range.
void TstVehicleRecordPages::paging_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("lastLabel");
    QTest::addColumn<int>("lastRows");
    QTest::newRow("none") << true << 0 << 0 << "Total 0" << 1 << "Total 0" << 0;
    QTest::newRow("exact multiple") << false << 40 << 0 << "1 - 20 Total 40" << 2 << "21 - 40 Total 40" << 20;
    QTest::newRow("shorter last page") << true << 45 << 0 << "1 - 20 Total 45" << 3 << "41 - 45 Total 45" << 5;
    QTest::newRow("one short page") << false << 45 << 2 << "1 - 45 Total 45" << 1 << "1 - 45 Total 45" << 45;
    QTest::newRow("thirty") << true << 61 << 1 << "1 - 30 Total 61" << 3 << "61 - 61 Total 61" << 1;
}

void TstVehicleRecordPages::paging()
{
    QFETCH(bool, alarm);
    QFETCH(int, count);
    QFETCH(int, perPage);
    QFETCH(QString, firstLabel);
    QFETCH(int, pages);
    QFETCH(QString, lastLabel);
    QFETCH(int, lastRows);
    MakePage(alarm);
    // Construction: page 1 of 1, every paging button off.
    for (QPushButton* b : {m_w->home, m_w->prev, m_w->next, m_w->last})
        QVERIFY(!b->isEnabled());
    // The size is chosen before the search, so the search itself has to use it.
    m_w->perPage->setCurrentIndex(perPage);
    SearchRecords(count);
    QCOMPARE(m_page->Total(), count);
    QCOMPARE(m_w->total->text(), firstLabel);
    QCOMPARE(m_w->pages->text(), QStringLiteral("/%1").arg(pages));
    // The first page holds the smaller of the total and the page size: 20 of 45, or all 45 at 50
    // per page.
    QCOMPARE(m_w->table->rowCount(), qMin(count, m_w->perPage->currentText().toInt()));
    QVERIFY(!m_w->home->isEnabled());
    QVERIFY(!m_w->prev->isEnabled());
    QCOMPARE(m_w->next->isEnabled(), pages > 1);
    QCOMPARE(m_w->last->isEnabled(), pages > 1);

    SimControl::ClearCalls();
    // The slots are called directly, since click() does nothing on a disabled button. That way the
    // page's own range checks are tested and not just the state of the buttons.
    m_page->on_lastBtn_clicked();
    // Paging fetches rows but does not count again; the total comes from the last search.
    QCOMPARE(CallCount("VehicleRecordQueryElement"), size_t(0));
    QCOMPARE(m_w->pageBox->text(), QString::number(pages));
    QCOMPARE(m_w->total->text(), lastLabel);
    QCOMPARE(m_w->table->rowCount(), lastRows);
    QCOMPARE(m_w->home->isEnabled(), pages > 1);
    QCOMPARE(m_w->prev->isEnabled(), pages > 1);
    QVERIFY(!m_w->next->isEnabled());
    QVERIFY(!m_w->last->isEnabled());
    // Past the last page nothing is fetched.
    SimControl::ClearCalls();
    m_page->on_nextBtn_clicked();
    QCOMPARE(CallCount("VehicleRecordGetElement"), size_t(0));
    // With a single page there is no previous one to go to. With more, going back from the last
    // page must turn the next button on again.
    if (pages > 1) {
        m_page->on_prevBtn_clicked();
        QCOMPARE(m_w->pageBox->text(), QString::number(pages - 1));
        QVERIFY(m_w->next->isEnabled());
        m_page->on_homeBtn_clicked();
        QCOMPARE(m_w->total->text(), firstLabel);
        // The same check at the other end: before page 1 nothing is fetched either.
        SimControl::ClearCalls();
        m_page->on_prevBtn_clicked();
        QCOMPARE(CallCount("VehicleRecordGetElement"), size_t(0));
    }
}

// The cases build on one another, each starting from the page the one before it left. With 45
// records at 20 per page there are 3 pages. Input below 1 or empty becomes 1, and input above 3
// becomes 3.
void TstVehicleRecordPages::pageBoxCorrections()
{
    MakePage(true);
    SearchRecords(45);
    const struct {
        const char* typed;
        const char* box;
        size_t fetches;
        // Offset, page size and record type of the fetch. Page 3 starts at (3 - 1) * 20 = 40, and
        // the alarm type is 1, which gives "40,20,1".
        const char* args;
    } cases[] = {{"0", "1", 0, ""}, {"-3", "1", 0, ""}, {"", "1", 0, ""}, {"99", "3", 1, "40,20,1"},
        {"3", "3", 0, ""}, {"2", "2", 1, "20,20,1"}, {"2", "2", 0, ""}};
    for (const auto& c : cases) {
        // Calls are cleared for each case, so the counts show that a fetch happens only when the
        // corrected number differs from the page shown. "99" fetches page 3, and the "3" after it
        // fetches nothing.
        SimControl::ClearCalls();
        m_w->pageBox->setText(QString::fromLatin1(c.typed));
        // setText does not emit editingFinished, so the signal is emitted by hand.
        emit m_w->pageBox->editingFinished();
        QCOMPARE(m_w->pageBox->text(), QString::fromLatin1(c.box));
        QCOMPARE(CallCount("VehicleRecordGetElement"), c.fetches);
        if (c.fetches)
            QCOMPARE(LastArgs("VehicleRecordGetElement"), QString::fromLatin1(c.args));
        QCOMPARE(m_page->CurrentPage(), QString::fromLatin1(c.box).toInt());
    }
}

// A new page size reuses the total of the last search: the 45 records are fetched again but not
// counted again. The page returns to 1, as page 2 of 20 has no counterpart when all 45 fit on one
// page of 50.
void TstVehicleRecordPages::perPageChangeKeepsSearch()
{
    MakePage(false);
    SearchRecords(45);
    m_page->on_nextBtn_clicked();
    QCOMPARE(m_w->total->text(), QStringLiteral("21 - 40 Total 45"));
    SimControl::ClearCalls();
    m_w->perPage->setCurrentIndex(2);
    QCOMPARE(CallCount("VehicleRecordQueryElement"), size_t(0));
    QCOMPARE(CallCount("VehicleRecordGetElement"), size_t(1));
    // Offset 0, 50 rows, and 0 for the passing record type.
    QCOMPARE(LastArgs("VehicleRecordGetElement"), QStringLiteral("0,50,0"));
    QCOMPARE(m_w->pageBox->text(), QStringLiteral("1"));
    QCOMPARE(m_w->pages->text(), QStringLiteral("/1"));
    QCOMPARE(m_w->total->text(), QStringLiteral("1 - 45 Total 45"));
}

void TstVehicleRecordPages::resetDataStopsPaging()
{
    MakePage(true);
    SearchRecords(45);
    // A record is opened and a camera name typed first, so that ResetData has a visible panel and
    // a filled box to clear.
    m_w->table->cellClicked(0, 0);
    QVERIFY(!m_w->detailFrame->isHidden());
    m_w->name->setText(QStringLiteral("Gate"));
    SimControl::ClearCalls();
    m_page->ResetData();
    // No operation at all may be called: the reset empties the page without searching again.
    QCOMPARE(SimControl::Calls().size(), size_t(0));
    QCOMPARE(m_page->Total(), 0);
    QCOMPARE(m_page->PageCount(), 1);
    QVERIFY(m_page->Records().empty());
    QCOMPARE(m_w->table->rowCount(), 0);
    QCOMPARE(m_w->total->text(), QStringLiteral("Total 0"));
    QCOMPARE(m_w->pages->text(), QStringLiteral("/1"));
    QVERIFY(m_w->name->text().isEmpty());
    QVERIFY(m_w->detailFrame->isHidden());
    QVERIFY(!m_w->show->isChecked());
    for (QPushButton* b : {m_w->home, m_w->prev, m_w->next, m_w->last})
        QVERIFY(!b->isEnabled());
    // After the reset there is one empty page, so both slots must stop at their range check,
    // although the search before had three pages.
    m_page->on_nextBtn_clicked();
    m_page->on_prevBtn_clicked();
    QCOMPARE(CallCount("VehicleRecordGetElement"), size_t(0));
}

void TstVehicleRecordPages::refusalsKeepPage_data()
{
    // The "what" column picks both the kind of refusal and the action that meets it: "fetch" and
    // "right paging" press next, the others search again.
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("code");
    QTest::newRow("count refused") << true << "count" << 5023;
    QTest::newRow("fetch refused") << false << "fetch" << 5023;
    QTest::newRow("no alarm right") << true << "right" << 2026;
    QTest::newRow("no passing right") << false << "right" << 2026;
    QTest::newRow("no passing right on paging") << false << "right paging" << 2026;
}

// Whatever is refused, the page must keep its total, label, rows and page number from the last
// good search, and show the error text of the code.
void TstVehicleRecordPages::refusalsKeepPage()
{
    QFETCH(bool, alarm);
    QFETCH(QString, what);
    QFETCH(int, code);
    MakePage(alarm);
    SearchRecords(45);
    const QString label = m_w->total->text();
    const QString firstPlate = m_w->table->item(0, 1)->text();
    // Two cases force a result on one operation. The others take away a right, 27 for the alarm
    // page and 25 for the passing page, so their code 2026 has to come from the missing right.
    if (what == "count")
        SimControl::ForceResult("VehicleRecordQueryElement", code);
    else if (what == "fetch")
        SimControl::ForceResult("VehicleRecordGetElement", code);
    else
        SimControl::Grant(alarm ? 27 : 25, false);
    if (what == "fetch" || what == "right paging")
        m_page->on_nextBtn_clicked();
    else
        m_w->search->click();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts.last(), TxtErrCode::GetInstance()->GetErrorText(code));
    QCOMPARE(m_notices->types.last(), 0);
    // A refused count must not overwrite the total, or the label and the paging buttons would no
    // longer match the rows in the table.
    QCOMPARE(m_page->Total(), 45);
    QCOMPARE(m_w->total->text(), label);
    QCOMPARE(m_w->table->rowCount(), 20);
    QCOMPARE(m_w->table->item(0, 1)->text(), firstPlate);
    QCOMPARE(int(m_page->Records().size()), 20);
    // The paging buttons still belong to the page shown.
    QCOMPARE(m_page->CurrentPage(), 1);
    // The next slot was refused while going to page 2. If the page number had moved before the
    // fetch succeeded, this button would be on.
    QVERIFY(!m_w->prev->isEnabled());
}

void TstVehicleRecordPages::timeBoxRange()
{
    MakePage(false);
    for (QDateTimeEdit* edit : {m_w->start, m_w->end}) {
        // The range runs from the epoch to the end of 2037, so the seconds are never negative and
        // stay below 2147483647, the largest signed 32-bit value.
        QCOMPARE(edit->minimumDateTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0)));
        QCOMPARE(edit->maximumDateTime(), QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
        // A time outside the range is moved to the nearest limit instead of being ignored, on
        // either side.
        edit->setDateTime(QDateTime(QDate(1969, 12, 31), QTime(23, 0, 0)));
        QCOMPARE(edit->dateTime(), edit->minimumDateTime());
        edit->setDateTime(QDateTime(QDate(2040, 1, 1), QTime(0, 0, 0)));
        QCOMPARE(edit->dateTime(), edit->maximumDateTime());
    }
    m_w->start->setDateTime(m_w->start->minimumDateTime());
    CAlarmQueryCond cond;
    m_page->BuildQueryCond(cond);
    QCOMPARE(cond.lstCondItem.front().strValue, std::string("0"));
    // The second item is the end time. The end box still stands at its maximum from the loop, and
    // 2037-12-31 23:59:59 UTC is 2145916799.
    QCOMPARE(std::next(cond.lstCondItem.begin())->strValue, std::string("2145916799"));

    // East of Greenwich the boxes start at the epoch, whose seconds do not wrap.
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    // A new page is needed after the zone change, since this one has to take its limits from the
    // new zone.
    MakePage(true);
    QCOMPARE(m_w->start->minimumDateTime(), QDateTime(QDate(1970, 1, 1), QTime(8, 0, 0)));
    // Midnight on 1 January 1970 in Shanghai is eight hours before the epoch. The box moves it up
    // to 08:00, which is second 0.
    m_w->start->setDateTime(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0)));
    m_w->end->setDateTime(QDateTime(QDate(2040, 1, 1), QTime(0, 0, 0)));
    CAlarmQueryCond east;
    m_page->BuildQueryCond(east);
    // The zone goes back to UTC before the next comparisons, because a failing QCOMPARE returns at
    // once and the later tests count on UTC.
    qputenv("TZ", "UTC");
    tzset();
    QCOMPARE(east.lstCondItem.front().strValue, std::string("0"));
    // The end of 2037 comes eight hours earlier in Shanghai: 2145916799 - 28800 = 2145887999.
    QCOMPARE(std::next(east.lstCondItem.begin())->strValue, std::string("2145887999"));
}

void TstVehicleRecordPages::dateButtons_data()
{
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("button");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    // Each "now" is 10:00 UTC on the end date of its row. The ranges count both end days: 2 to 31
    // March is 30 days, and 28 December to 3 January is 7. The rows cross a month, a short
    // February and a year.
    QTest::newRow("today") << 1774951200 << 0 << QDate(2026, 3, 31) << QDate(2026, 3, 31);
    QTest::newRow("last 30 days on 31 March") << 1774951200 << 2 << QDate(2026, 3, 2) << QDate(2026, 3, 31);
    QTest::newRow("last 7 days on 7 March") << 1772877600 << 1 << QDate(2026, 3, 1) << QDate(2026, 3, 7);
    QTest::newRow("last 30 days on 1 March") << 1772359200 << 2 << QDate(2026, 1, 31) << QDate(2026, 3, 1);
    QTest::newRow("last 7 days over the year") << 1767434400 << 1 << QDate(2025, 12, 28) << QDate(2026, 1, 3);
}

void TstVehicleRecordPages::dateButtons()
{
    QFETCH(int, now);
    QFETCH(int, button);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    MakePage(true);
    // The clock moves after the page is built, so a button must read the time when it is clicked
    // and not keep the day the page was opened.
    SimControl::SetNow(now);
    // Dates far from every expected range show that the click really sets both boxes. The end time
    // of 09:30 must also become 23:59:59.
    m_w->start->setDateTime(QDateTime(QDate(2020, 5, 5), QTime(8, 0, 0)));
    m_w->end->setDateTime(QDateTime(QDate(2020, 5, 6), QTime(9, 30, 0)));
    QPushButton* buttons[] = {m_w->today, m_w->last7, m_w->last30};
    SimControl::ClearCalls();
    QTest::mouseClick(buttons[button], Qt::LeftButton);
    QCOMPARE(m_w->start->dateTime(), QDateTime(start, QTime(8, 0, 0)));
    QCOMPARE(m_w->end->dateTime(), QDateTime(end, QTime(23, 59, 59)));
    // The three buttons exclude one another, so exactly the clicked one is checked.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(buttons[i]->isChecked(), i == button);
    // A date button only fills the boxes; the search waits for its own button.
    QCOMPARE(CallCount("VehicleRecordQueryElement"), size_t(0));
}

// Unlike a mouse click, the space bar checks the button and leaves both time boxes as they were.
void TstVehicleRecordPages::dateButtonFromKeyboard()
{
    MakePage(false);
    const QDateTime start(QDate(2020, 5, 5), QTime(8, 0, 0));
    const QDateTime end(QDate(2020, 5, 6), QTime(9, 30, 0));
    m_w->start->setDateTime(start);
    m_w->end->setDateTime(end);
    m_w->last7->setFocus();
    QTest::keyClick(m_w->last7, Qt::Key_Space);
    QVERIFY(m_w->last7->isChecked());
    QVERIFY(!m_w->today->isChecked());
    QCOMPARE(m_w->start->dateTime(), start);
    QCOMPARE(m_w->end->dateTime(), end);
}

void TstVehicleRecordPages::resetSearchesToday()
{
    MakePage(true);
    // The records are stored but not searched, so the three rows at the end can only come from the
    // search the reset makes.
    QVERIFY(ReplaceRecords(Rows(3, kVehicleKindAlarm, kNow)));
    m_w->start->setDateTime(QDateTime(QDate(2026, 3, 30), QTime(8, 0, 0)));
    m_w->end->setDateTime(QDateTime(QDate(2026, 4, 2), QTime(9, 0, 0)));
    // A camera name and filters that would still restrict the search if the reset left them in
    // place.
    m_w->name->setText(QStringLiteral("nothing"));
    m_w->plateColor->setCurrentIndex(3);
    m_w->cause->setCurrentIndex(2);
    m_page->on_resetBtn_clicked();
    QCOMPARE(m_w->start->dateTime(), QDateTime(QDate(2026, 3, 31), QTime(8, 0, 0)));
    QCOMPARE(m_w->end->dateTime(), QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)));
    // Today from 08:00:00 (1774944000) to 23:59:59 (1775001599), 20 per page from offset 0. The
    // cause is back at its first item, code 5, and no name or colour item is left.
    QCOMPARE(LastArgs("VehicleRecordQueryElement"),
        QStringLiteral("1;20,0;1,3,1774944000;1,4,1775001599;19,0,5;1,7,"));
    QCOMPARE(m_w->table->rowCount(), 3);
    QCOMPARE(m_w->total->text(), QStringLiteral("1 - 3 Total 3"));
}

void TstVehicleRecordPages::rowsAndPlacePictures()
{
    MakePage(true);
    // One row for each picture case: rows 0 and 3 have a good plate, row 1 has none and row 2 has
    // bytes that do not decode.
    std::vector<Row> rows = Rows(4, kVehicleKindAlarm, kNow);
    rows[1].platePic = QByteArray();   // none
    rows[2].platePic = Undecodable();
    rows[3].cause = 2;
    rows[3].speed = 45;
    rows[3].speedUnit = 1;
    rows[3].plateColor = 99;
    QVERIFY(ReplaceRecords(rows));
    m_w->search->click();
    QCOMPARE(m_w->table->rowCount(), 4);
    QCOMPARE(m_w->table->iconSize(), QSize(100, 100));
    // Decoded on a worker: no plate before the loop turns.
    for (int row = 0; row < 4; ++row)
        QVERIFY(!m_w->table->item(row, 0)->data(Qt::DecorationRole).isValid());
    // Needed before the sizes are read, since the plates arrive from the worker through the event
    // loop.
    SettlePictures();
    // 176 x 56 plates at 100 wide; the 74 x 28 placeholder at 100 x 37.
    const QSize sizes[] = {QSize(100, 31), QSize(100, 37), QSize(100, 37), QSize(100, 31)};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(m_w->table->rowHeight(row), 46);
        const QPixmap shown = m_w->table->item(row, 0)->data(Qt::DecorationRole).value<QPixmap>();
        QCOMPARE(shown.size(), sizes[row]);
        // Column 1 carries the record id, which a row click uses to find the record.
        QCOMPARE(m_w->table->item(row, 1)->data(Qt::UserRole).toUInt(), unsigned(row + 1));
        QCOMPARE(m_w->table->item(row, 1)->textAlignment(), int(Qt::AlignCenter));
    }
    QCOMPARE(m_w->table->item(3, 1)->text(), QStringLiteral("A10004"));
    QCOMPARE(m_w->table->item(3, 2)->text(), QStringLiteral("Other"));
    QCOMPARE(m_w->table->item(3, 6)->text(), QStringLiteral("Gate 4"));
    // Here each row is one second older than the one above it, so the fourth is 4 seconds before
    // 10:00:00.
    QCOMPARE(m_w->table->item(3, 7)->text(), QStringLiteral("2026-03-31 09:59:56"));
    QCOMPARE(m_w->table->item(3, 8)->text(), VehicleForm::GetCauseText(2));
    // Unit 1 is shown as mph, and the table writes it straight after the number.
    QCOMPARE(m_w->table->item(3, 9)->text(), QStringLiteral("45mph"));
}

void TstVehicleRecordPages::rowClickShowsFirstOfId()
{
    MakePage(false);
    SearchRecords(3);
    QVERIFY(m_w->detailFrame->isHidden());
    auto* panel = static_cast<VehicleRecordPassingDetail*>(m_w->detail);
    // The column clicked does not matter, as the id is taken from column 1 of the row; later
    // clicks use column 0.
    m_w->table->cellClicked(1, 4);
    QVERIFY(!m_w->detailFrame->isHidden());
    QVERIFY(m_w->show->isChecked());
    QCOMPARE(panel->Form()->oNum->text(), QStringLiteral("A10002"));
    // The picture is fetched for the record opened, by its id 2.
    QCOMPARE(LastArgs("VehicleGetRecordPicSingle"), QStringLiteral("2"));
    // A row opens the record with its id, wherever that record stands.
    m_w->table->item(2, 1)->setData(Qt::UserRole, 1u);
    // Row 2 now carries id 1, so the panel must show the first record. Using the row number would
    // show A10003.
    m_w->table->cellClicked(2, 0);
    QCOMPARE(panel->Form()->oNum->text(), QStringLiteral("A10001"));
    // An id not shown changes nothing.
    m_w->table->item(2, 1)->setData(Qt::UserRole, 77u);
    SimControl::ClearCalls();
    m_w->table->cellClicked(2, 0);
    // The unknown id stops before any picture is requested, and the panel keeps the record it had.
    QCOMPARE(CallCount("VehicleGetRecordPicSingle"), size_t(0));
    QCOMPARE(panel->Form()->oNum->text(), QStringLiteral("A10001"));
    // The toggle hides and shows the frame; a new page hides it.
    m_page->on_btnShow_clicked();
    QVERIFY(m_w->detailFrame->isHidden());
    QVERIFY(!m_w->show->isChecked());
    m_page->on_btnShow_clicked();
    QVERIFY(!m_w->detailFrame->isHidden());
    m_page->on_homeBtn_clicked();
    QVERIFY(m_w->detailFrame->isHidden());
    // Going to a page hides the frame but leaves the texts in the panel.
    QCOMPARE(panel->Form()->oNum->text(), QStringLiteral("A10001"));
}

void TstVehicleRecordPages::alarmPanelPictures()
{
    MakePage(true);
    // Row 0 has two pictures that do not decode and row 1 two good ones, so the second click must
    // also undo what the first one hid.
    std::vector<Row> rows = Rows(3, kVehicleKindAlarm, kNow);
    rows[0].scene = Undecodable();
    rows[0].photo = Undecodable();
    rows[1].scene = PictureBytes(640, 360, "JPG");
    rows[1].photo = PictureBytes(320, 240);
    rows[1].cause = 3;
    rows[1].speed = 60;
    rows[1].speedUnit = 2;
    QVERIFY(ReplaceRecords(rows));
    m_w->search->click();
    auto* panel = static_cast<VehicleRecordAlarmDetail*>(m_w->detail);
    Ui::VehicleRecordAlarmDetail* ui = panel->Form();
    // Before the first record: neither button nor the photo section.
    QVERIFY(ui->btnShowOrgSnap->isHidden());
    QVERIFY(ui->btnShowOrgVeh->isHidden());
    QVERIFY(ui->frameConPic->isHidden());

    m_w->table->cellClicked(0, 0);
    // The failure picture is 174 x 120 and is scaled to 260 wide: 120 * 260 / 174 = 179.3, cut to
    // 179. Pictures this small are in place as soon as the click returns, so nothing is waited for
    // here.
    QCOMPARE(ui->labelPic->pixmap(Qt::ReturnByValue).size(), QSize(260, 179));
    QVERIFY(ui->btnShowOrgSnap->isHidden());
    // A photo that arrives but does not decode keeps its section open with the failure picture, at
    // 160 x 110. Only the button to the full-size picture is hidden.
    QVERIFY(!ui->frameConPic->isHidden());
    QCOMPARE(ui->oConPic->pixmap(Qt::ReturnByValue).size(), QSize(160, 110));
    QVERIFY(ui->btnShowOrgVeh->isHidden());
    QCOMPARE(panel->FullSnapshot().size(), QSize(174, 120));

    m_w->table->cellClicked(1, 0);
    // 360 * 260 / 640 = 146.25 gives 146.
    QCOMPARE(ui->labelPic->pixmap(Qt::ReturnByValue).size(), QSize(260, 146));
    QVERIFY(!ui->btnShowOrgSnap->isHidden());
    QVERIFY(!ui->btnShowOrgVeh->isHidden());
    QCOMPARE(ui->oConPic->pixmap(Qt::ReturnByValue).size(), QSize(160, 120));
    // The full-size pictures keep their own size beside the scaled ones, for use in the viewer.
    QCOMPARE(panel->FullSnapshot().size(), QSize(640, 360));
    QCOMPARE(panel->FullVehiclePhoto().size(), QSize(320, 240));
    QCOMPARE(ui->oNum->text(), QStringLiteral("A10002"));
    QCOMPARE(ui->oReason->text(), VehicleForm::GetCauseText(3));
    // This panel shows the bare number, unlike the table, which adds the unit.
    QCOMPARE(ui->oSpeed->text(), QStringLiteral("60"));
    QCOMPARE(ui->oName->text(), QStringLiteral("Gate 2"));
    QCOMPARE(ui->oTime->text(), QStringLiteral("2026-03-31 09:59:58"));
}

void TstVehicleRecordPages::conPicFailure()
{
    MakePage(true);
    std::vector<Row> rows = Rows(2, kVehicleKindAlarm, kNow);
    rows[0].photo = PictureBytes(320, 240);
    rows[1].photo = PictureBytes(320, 240);
    QVERIFY(ReplaceRecords(rows));
    m_w->search->click();
    auto* panel = static_cast<VehicleRecordAlarmDetail*>(m_w->detail);
    Ui::VehicleRecordAlarmDetail* ui = panel->Form();
    // A good record is shown first, so that the section is open and the failure has something to
    // hide.
    m_w->table->cellClicked(0, 0);
    SettlePictures();
    QVERIFY(!ui->frameConPic->isHidden());
    SimControl::ForceResult("VehicleGetConPicSingle", 5023, 1);
    m_w->table->cellClicked(1, 0);
    SettlePictures();
    // A refused photo call hides the whole section, while a photo that merely fails to decode
    // leaves it open.
    QVERIFY(ui->frameConPic->isHidden());
    QVERIFY(ui->btnShowOrgVeh->isHidden());
    QVERIFY(TestSite::Logged(2, QStringLiteral("Get conpic failed")));
    // The failure stops at the photo: the texts of the new record are filled in all the same.
    QCOMPARE(ui->oNum->text(), QStringLiteral("A10002"));
    // A snapshot refused: the bytes the record holds still count; a fresh page's copies
    // hold none, so the failure picture. The steps go on.
    SimControl::ForceResult("VehicleGetRecordPicSingle", 5023, 1);
    // This record was opened before, so it still holds its snapshot bytes. They are shown at 260 x
    // 146 although the new call is refused.
    m_w->table->cellClicked(0, 0);
    SettlePictures();
    QVERIFY(TestSite::Logged(2, QStringLiteral("Get bigpic failed")));
    QCOMPARE(ui->labelPic->pixmap(Qt::ReturnByValue).size(), QSize(260, 146));
    // Going to page 1 fetches the records again, without the snapshot bytes. The refusal is forced
    // once more, and this time the failure picture is all there is to show.
    m_page->on_homeBtn_clicked();
    SimControl::ForceResult("VehicleGetRecordPicSingle", 5023, 1);
    m_w->table->cellClicked(0, 0);
    SettlePictures();
    QCOMPARE(ui->labelPic->pixmap(Qt::ReturnByValue).size(), QSize(260, 179));
    QVERIFY(ui->btnShowOrgSnap->isHidden());
    // The photo is fetched after the refused snapshot and shown as usual, with its button.
    QVERIFY(!ui->frameConPic->isHidden());
    QVERIFY(!ui->btnShowOrgVeh->isHidden());
}

void TstVehicleRecordPages::clearRecordAndViewer()
{
    MakePage(true);
    std::vector<Row> rows = Rows(1, kVehicleKindAlarm, kNow);
    rows[0].scene = PictureBytes(2600, 1500, "JPG");
    rows[0].photo = PictureBytes(320, 240);
    QVERIFY(ReplaceRecords(rows));
    m_w->search->click();
    auto* panel = static_cast<VehicleRecordAlarmDetail*>(m_w->detail);
    Ui::VehicleRecordAlarmDetail* ui = panel->Form();
    m_w->table->cellClicked(0, 0);
    SettlePictures();
    panel->ClearRecord();
    // Every text of the panel must be emptied, or values of the old record would remain beside
    // those of the next.
    for (QLabel* label : {ui->oTime, ui->oName, ui->oReason, ui->oNum, ui->oPlateCor, ui->oPlateType,
             ui->oVheicleType, ui->oVehicleCor, ui->oSpeed})
        QVERIFY(label->text().isEmpty());
    QVERIFY(ui->labelPic->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(ui->oConPic->pixmap(Qt::ReturnByValue).isNull());
    // Clearing also brings back the button and the photo section, even with no record shown.
    QVERIFY(!ui->btnShowOrgSnap->isHidden());
    QVERIFY(!ui->frameConPic->isHidden());

    // The viewer shows the full-size picture unscaled; Escape hides it.
    QTest::mouseClick(ui->btnShowOrgSnap, Qt::LeftButton);
    // The full-size pictures outlast ClearRecord, so the buttons still open them after the labels
    // have been emptied.
    FacePicFullScreen* viewer = panel->Viewer();
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowModality(), Qt::WindowModal);
    QList<QGraphicsItem*> items = viewer->View()->scene()->items();
    // The scene holds one picture at a time. After the second button it must again hold one, so
    // the viewer replaces the picture and does not add to it.
    QCOMPARE(items.size(), 1);
    QCOMPARE(static_cast<QGraphicsPixmapItem*>(items.first())->pixmap().size(), QSize(2600, 1500));
    // The viewer reacts to the release of the key, so the release alone is sent.
    QTest::keyRelease(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    QTest::mouseClick(ui->btnShowOrgVeh, Qt::LeftButton);
    QVERIFY(viewer->isVisible());
    items = viewer->View()->scene()->items();
    QCOMPARE(items.size(), 1);
    QCOMPARE(static_cast<QGraphicsPixmapItem*>(items.first())->pixmap().size(), QSize(320, 240));
    QTest::keyRelease(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
}

void TstVehicleRecordPages::passingPanel()
{
    MakePage(false);
    std::vector<Row> rows = Rows(2, kVehicleKindPassing, kNow);
    rows[0].scene = Undecodable();
    QVERIFY(ReplaceRecords(rows));
    m_w->search->click();
    auto* panel = static_cast<VehicleRecordPassingDetail*>(m_w->detail);
    Ui::VehicleRecordPassingDetail* ui = panel->Form();
    // Here the button is visible before the first record, while the alarm panel starts with its
    // buttons hidden.
    QVERIFY(!ui->btnShowOrgPic->isHidden());
    m_w->table->cellClicked(0, 0);
    SettlePictures();
    QVERIFY(ui->btnShowOrgPic->isHidden());
    QCOMPARE(ui->labelPic->pixmap(Qt::ReturnByValue).size(), QSize(260, 179));
    // Passing records have no photo section, so the photo must not be requested for them.
    QCOMPARE(SimControl::CallsOf("VehicleGetConPicSingle").size(), size_t(0));
    m_w->table->cellClicked(1, 0);
    SettlePictures();
    QVERIFY(!ui->btnShowOrgPic->isHidden());
    QCOMPARE(ui->oPlateCor->text(), VehicleForm::GetPlateColorText(4));
    // This panel writes the unit after the speed; the alarm panel shows the number alone.
    QCOMPARE(ui->oSpeed->text(), QStringLiteral("60km/h"));
    // The page's reset also clears its panel and brings back the button.
    m_page->ResetData();
    QVERIFY(ui->oNum->text().isEmpty());
    QVERIFY(!ui->btnShowOrgPic->isHidden());
}

// Pictures costly to decode are decoded on a worker: a panel shows none of them until each
// is ready, and a record shown after them wins over them.
void TstVehicleRecordPages::largePicturesShownWhenReady()
{
    MakePage(true);
    std::vector<Row> rows = Rows(2, kVehicleKindAlarm, kNow);
    // Both pictures of row 0 are costly to decode and those of row 1 are small, so the order of
    // clicks decides which result arrives late.
    rows[0].scene = heavy_pictures::HeavyPng(3000, 2500, 8, false);
    rows[0].photo = heavy_pictures::HeavyPng(2400, 3000, 8, false);
    rows[1].scene = PictureBytes(640, 360, "JPG");
    rows[1].photo = PictureBytes(320, 240);
    QVERIFY(ReplaceRecords(rows));
    m_w->search->click();
    auto* alarm = static_cast<VehicleRecordAlarmDetail*>(m_w->detail);
    Ui::VehicleRecordAlarmDetail* ui = alarm->Form();
    // The small record comes first, so that its pictures are on show when the large one is opened.
    // They must go at once, or they would stand beside the texts of another record.
    m_w->table->cellClicked(1, 0);
    m_w->table->cellClicked(0, 0);
    QVERIFY(ui->labelPic->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(ui->oConPic->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(ui->btnShowOrgSnap->isHidden());
    QVERIFY(ui->btnShowOrgVeh->isHidden());
    QVERIFY(alarm->FullSnapshot().isNull());
    // Both labels are awaited, as the two decodes need not finish together.
    QTRY_VERIFY_WITH_TIMEOUT(!ui->labelPic->pixmap(Qt::ReturnByValue).isNull()
            && !ui->oConPic->pixmap(Qt::ReturnByValue).isNull(), kServiceWaitMs);
    // 2500 * 260 / 3000 = 216.7 is cut to 216, and the photo gives 3000 * 160 / 2400 = 200.
    QCOMPARE(ui->labelPic->pixmap(Qt::ReturnByValue).size(), QSize(260, 216));
    QCOMPARE(ui->oConPic->pixmap(Qt::ReturnByValue).size(), QSize(160, 200));
    QCOMPARE(alarm->FullSnapshot().size(), QSize(3000, 2500));
    QVERIFY(!ui->btnShowOrgSnap->isHidden());
    QVERIFY(!ui->btnShowOrgVeh->isHidden());
    // Now the large record is left before its pictures are ready. Their late results must be
    // dropped, so the sizes after settling are those of row 1.
    m_w->table->cellClicked(0, 0);
    m_w->table->cellClicked(1, 0);
    SettlePictures();
    QCOMPARE(ui->labelPic->pixmap(Qt::ReturnByValue).size(), QSize(260, 146));
    QCOMPARE(ui->oConPic->pixmap(Qt::ReturnByValue).size(), QSize(160, 120));
    m_w->table->cellClicked(0, 0);
    // Clearing must also cancel what is still being decoded, or the old snapshot would appear in
    // an empty panel.
    alarm->ClearRecord();
    SettlePictures();
    QVERIFY(ui->labelPic->pixmap(Qt::ReturnByValue).isNull());

    // The new page deletes the alarm page, so alarm and ui must not be used from here on.
    MakePage(false);
    rows = Rows(2, kVehicleKindPassing, kNow);
    rows[0].scene = heavy_pictures::HeavyPng(3000, 2500, 8, false);
    QVERIFY(ReplaceRecords(rows));
    m_w->search->click();
    auto* passing = static_cast<VehicleRecordPassingDetail*>(m_w->detail);
    Ui::VehicleRecordPassingDetail* form = passing->Form();
    m_w->table->cellClicked(0, 0);
    QVERIFY(form->labelPic->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(form->btnShowOrgPic->isHidden());
    // The passing panel follows the same course with one picture: empty and without a button at
    // first, then 260 x 216 with the button.
    QTRY_COMPARE_WITH_TIMEOUT(form->labelPic->pixmap(Qt::ReturnByValue).size(), QSize(260, 216), kServiceWaitMs);
    QVERIFY(!form->btnShowOrgPic->isHidden());
    m_w->table->cellClicked(0, 0);
    m_w->table->cellClicked(1, 0);
    SettlePictures();
    // Only the size of the large picture is ruled out, which is enough to show that its late
    // result did not replace the picture of row 1.
    QVERIFY(form->labelPic->pixmap(Qt::ReturnByValue).size() != QSize(260, 216));
}

// The moc output is included below because the Q_OBJECT class is declared in this source and not
// in a header.
HALVERN_TEST_MAIN(TstVehicleRecordPages)
#include "tst_vehicle_record_pages.moc"
} // namespace tst_vehicle_record_pages
