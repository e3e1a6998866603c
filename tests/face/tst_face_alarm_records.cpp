// The blacklist and whitelist alarm record tabs and the records page over the stand-in:
// the conditions, search and paging, the grids, the cell click and the resets.
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <time.h>

#include "control/sim_control.h"
#include "custom_edit.h"
#include "face_alarm_pics.h"
#include "face_record_black.h"
#include "face_record_black_detail.h"
#include "face_record_form.h"
#include "face_record_white.h"
#include "face_record_white_detail.h"
#include "face_show_pictrue_wdt.h"
#include "notices.h"
#include "pic_table_widget.h"
#include "settle_pictures.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_face_record_black.h"
#include "ui_face_record_form.h"
#include "ui_face_record_white.h"

namespace tst_face_alarm_records {

namespace {

// 2031-03-15 12:00:00 UTC: no seeded record lies on that day.
const int kNow = 1931342400;
// Midnight of the frozen day, 12 hours (43200 s) before kNow. The expected condition strings carry
// times as decimal epoch seconds.
const QString kDayStart = QStringLiteral("1931299200");
// 23:59:59 of the same day, kDayStart plus 86399, so the range ends on the last second of the day
// and not on the next midnight.
const QString kDayEnd = QStringLiteral("1931385599");
// The 1LL matters: shifting a 32-bit int by 32 is undefined. The result is 4294967307, with 1 in
// the high half and 11 in the low half.
const long long kFaceChn1 = (1LL << 32) | 11;

using Strings = QStringList;

// Recorded argument strings of one operation, in the order SimControl lists them. Comparing the
// whole list checks the arguments and the number of calls at once, so a duplicate call fails the
// test too.
QStringList Calls(const char* operation)
{
    QStringList args;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        args << QString::fromStdString(call.args);
    return args;
}

// rfind with position 0 can match only at the start of the string, so this is a prefix test. Calls
// whose names do not begin with "Face" are dropped and cannot disturb the emptiness checks.
QStringList Names()
{
    QStringList names;
    for (const SimControl::Call& call : SimControl::Calls())
        if (call.name.rfind("Face", 0) == 0)
            names << QString::fromStdString(call.name);
    return names;
}

// Counts the grid positions that hold a picture cell. A last row that is only partly filled adds
// just its occupied columns, so the result is compared with a record count and not with rows times
// columns.
int Cells(PicTableWidget* grid)
{
    int cells = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            cells += grid->PicAt(r, c) ? 1 : 0;
    return cells;
}

// A label without a picture returns a null pixmap, so text labels are left out, and so are picture
// labels whose image has not arrived yet. That lets the grid tests see zero before SettlePictures
// and the full number after it.
QList<QLabel*> PicLabels(FaceShowPictrueWdt* cell)
{
    QList<QLabel*> labels;
    for (QLabel* l : cell->findChildren<QLabel*>())
        if (!l->pixmap(Qt::ReturnByValue).isNull())
            labels << l;
    return labels;
}

// Clicks a cell once the view has placed it.
// Where a paging button sits in its window, once pending layouts have run.
int HomeAt(QWidget* button)
{
    // Delivers the queued layout requests now. Without this, a frame that has just been shown or
    // hidden would not have moved anything yet, and the before and after positions would match for
    // the wrong reason.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Mapped to the window and not to the parent, so a shift of any container in between shows up
    // as well.
    return button->mapTo(button->window(), QPoint()).x();
}

// Returns false when there is no cell at that position or the view did not place it in time, so
// callers wrap it in QVERIFY.
bool ClickCell(PicTableWidget* grid, int row, int column)
{
    FaceShowPictrueWdt* cell = grid->PicAt(row, column);
    if (!cell)
        return false;
    const QModelIndex index = grid->model()->index(row, column);
    // Waits until the cell is visible and its centre hit-tests to its own index. A click sent
    // before that could reach a cell that still sits at a provisional position.
    const bool placed = QTest::qWaitFor([&] {
        return cell->isVisible() && grid->indexAt(cell->geometry().center()) == index;
    }, kServiceWaitMs);
    if (placed)
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(40, 40));
    return placed;
}

// Non-empty label texts in child order. Empty labels are skipped, so a missing text shortens the
// list and does not leave a blank entry.
QStringList CellTexts(FaceShowPictrueWdt* cell)
{
    QStringList texts;
    for (QLabel* l : cell->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            texts << l->text();
    return texts;
}

}  // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test function and each of its
// data rows. Every row therefore starts on a new site with a new blacklist tab, and no row depends
// on what another one left behind. A slot ending in _data supplies the rows for the slot of the
// same name.
class TstFaceAlarmRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void blackConditions_data();
    void blackConditions();
    void startNotBeforeEnd();
    void paging_data();
    void paging();
    void pageField_data();
    void pageField();
    void perPageAndSearchAgain();
    void failures();
    void filtersAndShortcuts();
    void editRange();
    void blackGrid();
    void blackCellClick();
    void blackReset();
    void whiteConditions_data();
    void whiteConditions();
    void whiteGrid();
    void whiteClickAndReset();
    void recordsPage();

private:
    // count alarms of the library type today on the site, the time filter on, then Search.
    void SearchBlack(int count);
    void SearchWhite(int count);
    // Enabled states in the fixed order home, previous, next, last. On the first of several pages
    // this gives false, false, true, true.
    QList<bool> Buttons() const;

    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<FaceRecordBlack> m_black;
    // Borrowed from m_black and set again by each init. Once m_black is reset the pointer must not
    // be used; recordsPage drops m_black and works through the page's own forms.
    Ui::FaceRecordBlack* ui = nullptr;
};

void TstFaceAlarmRecords::initTestCase()
{
    // The expected epoch values are day bounds in UTC. In another zone the edits would turn the
    // same wall-clock times into different seconds. tzset makes the C library take up the new TZ
    // value.
    qputenv("TZ", "UTC");
    tzset();
}

// The order counts: the clock is set and frozen before the tab is built, because the tab takes its
// default date range from the current day. The site and the login come first since the tab queries
// them.
void TstFaceAlarmRecords::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    SimControl::SetNow(kNow);
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
    m_black.reset(new FaceRecordBlack);
    ui = m_black->Form();
    m_black->resize(1500, 800);
    m_black->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_black.get()));
    m_black->ResetData();
    // Drops whatever login, construction and reset recorded, so a test sees only the calls it
    // causes itself.
    SimControl::ClearCalls();
}

// Tears down in the reverse order of init, so the tab goes before the site it talks to. Clearing
// the forced results keeps one that a failed test did not use up from hitting the next test.
void TstFaceAlarmRecords::cleanup()
{
    m_black.reset();
    m_notices.reset();
    SimControl::ClearForced();
    m_site.reset();
}

// A failed QVERIFY in here returns from this helper only; the calling test is marked as failed but
// runs on.
void TstFaceAlarmRecords::SearchBlack(int count)
{
    for (int i = 0; i < count; ++i)
        QVERIFY(SimControl::InjectFaceAlarm(kFaceChn1, FACE_LIB_BLACK) > 0);
    // The default range is the frozen day, which holds no seeded record, so the total equals the
    // number of alarms injected here.
    ui->oTimeChk->setChecked(true);
    SimControl::ClearCalls();
    m_black->on_queryBtn_clicked();
}

QList<bool> TstFaceAlarmRecords::Buttons() const
{
    return {ui->homeBtn->isEnabled(), ui->prevBtn->isEnabled(), ui->nextBtn->isEnabled(), ui->lastBtn->isEnabled()};
}

// Each items string starts with page size and offset, then lists the conditions as field, a second
// number and value. In "14,5,2000/1/1" the field is 14 and the value is the birth date.
void TstFaceAlarmRecords::blackConditions_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("male");
    QTest::addColumn<int>("perPageIndex");
    QTest::addColumn<QString>("items");
    // Both bounds use field 1; the second number tells them apart, 3 with the start and 4 with the
    // end.
    const QString times = "1,3," + kDayStart + ";1,4," + kDayEnd + ";";
    // Ends every expected query of this tab, whichever filters are on. The whitelist rows use 911
    // in the place of 909.
    const QString tail = "2,0,909;1,7,";
    // The edits hold text but their boxes are unchecked, so no text condition may appear.
    QTest::newRow("nothing checked, texts ignored")
        << Strings{} << "Li" << "Gate" << "44" << true << 0 << "16,0;" + tail;
    QTest::newRow("time") << Strings{"time"} << "" << "" << "" << true << 0 << "16,0;" + times + tail;
    // A checked box with an empty edit adds no condition; otherwise the search would ask for
    // records with an empty name, source or id.
    QTest::newRow("text filters without text")
        << Strings{"name", "source", "id"} << "" << "" << "" << true << 1 << "24,0;" + tail;
    // The leading space of " Li" and the trailing one of "Gate " must reach the query unchanged.
    QTest::newRow("text filters with text, untrimmed")
        << Strings{"name", "source", "id"} << " Li" << "Gate " << "4403" << true << 2
        << "32,0;11,5, Li;3,5,Gate ;12,5,4403;" + tail;
    // A date edit has no empty state, so a checked birth box adds a condition even when nobody
    // touched the date. 2000/1/1 is the initial value.
    QTest::newRow("birth always") << Strings{"birth"} << "" << "" << "" << true << 0 << "16,0;14,5,2000/1/1;" + tail;
    QTest::newRow("male") << Strings{"gender"} << "" << "" << "" << true << 0 << "16,0;13,0,1;" + tail;
    QTest::newRow("female") << Strings{"gender"} << "" << "" << "" << false << 0 << "16,0;13,0,0;" + tail;
    // The boxes are listed in the reverse of the expected order, to show that the conditions
    // follow a fixed order: time, name, source, birth, gender, id.
    QTest::newRow("all, in order")
        << Strings{"id", "gender", "birth", "source", "name", "time"} << "Wang" << "Lobby" << "1101" << false << 0
        << "16,0;" + times + "11,5,Wang;3,5,Lobby;14,5,2000/1/1;13,0,0;12,5,1101;" + tail;
}

void TstFaceAlarmRecords::blackConditions()
{
    QFETCH(QStringList, checked);
    QFETCH(QString, name);
    QFETCH(QString, source);
    QFETCH(QString, id);
    QFETCH(bool, male);
    QFETCH(int, perPageIndex);
    QFETCH(QString, items);
    ui->perPageNumberCombo->setCurrentIndex(perPageIndex);
    ui->oNameEdit->setText(name);
    ui->oAlarmSrcEdit->setText(source);
    ui->oIdEdit->setText(id);
    (male ? ui->oRadioMale : ui->oRadioFemale)->setChecked(true);
    const QMap<QString, QCheckBox*> boxes{{"time", ui->oTimeChk},   {"name", ui->oNameChk},
                                          {"source", ui->oAlarmSrcChk}, {"birth", ui->oBirthChk},
                                          {"gender", ui->oGenderChk}, {"id", ui->oIdChk}};
    // value() returns a null pointer for an unknown key, so a misspelled box name in a data row
    // would crash here.
    for (const QString& box : checked)
        boxes.value(box)->setChecked(true);
    SimControl::ClearCalls();
    m_black->on_queryBtn_clicked();
    QCOMPARE(Calls("FaceAlarmQueryElement"), Strings{"1;" + items});
    const QString perPage = ui->perPageNumberCombo->currentText();
    // The first number is the record offset and the second the page size; a new search starts at
    // offset 0.
    QCOMPARE(Calls("FaceAlarmGetElement"), Strings{"0," + perPage + ",1"});
    // Builds the condition directly as well, so the page size and offset are checked as numbers
    // and not only through the recorded text.
    CAlarmQueryCond cond;
    m_black->BuildQueryCond(cond);
    QCOMPARE(cond.nPageSize, perPage.toInt());
    QCOMPARE(cond.nOffset, 0);
    // A changed birth date goes as year/month/day without leading zeros.
    if (checked.contains(QStringLiteral("birth"))) {
        ui->oBrithEdit->setDate(QDate(1987, 3, 9));
        CAlarmQueryCond birth;
        m_black->BuildQueryCond(birth);
        // Looks the item up by field because its position varies: with birth alone it comes first,
        // with all filters on it comes fifth, after two times, name and source.
        const auto item = std::find_if(birth.lstCondItem.begin(), birth.lstCondItem.end(),
                                       [](const CAlarmQueryCondItem& i) { return i.nField == 14; });
        QVERIFY(item != birth.lstCondItem.end());
        QCOMPARE(item->strValue, std::string("1987/3/9"));
    }
}

// A refused search must stop before it touches the service or the page edit.
void TstFaceAlarmRecords::startNotBeforeEnd()
{
    const QDateTime t(QDate(2031, 3, 15), QTime(10, 0, 0));
    // Covers the boundary and one second past it: a start equal to the end is refused just like a
    // later one.
    for (const QDateTime& start : {t, t.addSecs(1)}) {
        ui->oTimeChk->setChecked(true);
        ui->oStartTimeEdit->setDateTime(start);
        ui->oEndTimeEdit->setDateTime(t);
        // A marker value. An accepted search writes 1 here, so a 3 that is still there shows that
        // the refusal came before the page was reset.
        ui->pageEdit->setText(QStringLiteral("3"));
        SimControl::ClearCalls();
        m_black->on_queryBtn_clicked();
        QVERIFY(Names().isEmpty());
        QCOMPARE(ui->pageEdit->text(), QStringLiteral("3"));
    }
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts, (QStringList{QStringLiteral("The start time should be earlier than the end time."), QStringLiteral("The start time should be earlier than the end time.")}));
    QCOMPARE(m_notices->types, (QList<int>{0, 0}));

    // With the time filter off the edits are ignored.
    ui->oTimeChk->setChecked(false);
    // The start is still one second after the end at this point, yet the search goes through
    // because the times are not part of it.
    m_black->on_queryBtn_clicked();
    QCOMPARE(Calls("FaceAlarmQueryElement"), Strings{"1;16,0;2,0,909;1,7,"});
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QVERIFY(m_black->Total() > 0);
}

// The page count is the total divided by the page size, rounded up, and at least 1. With 33 by 16
// that is 3 pages and a last page of 33 - 32 = 1; with 32 by 16 it is exactly 2, without an empty
// third page.
void TstFaceAlarmRecords::paging_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("perPageIndex");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("lastCount");
    QTest::newRow("none") << 0 << 0 << "/1" << 0;
    QTest::newRow("one short page") << 5 << 0 << "/1" << 5;
    QTest::newRow("exactly 32 by 16") << 32 << 0 << "/2" << 16;
    QTest::newRow("33 by 16") << 33 << 0 << "/3" << 1;
    QTest::newRow("exactly 48 by 24") << 48 << 1 << "/2" << 24;
    QTest::newRow("33 by 32") << 33 << 2 << "/2" << 1;
}

void TstFaceAlarmRecords::paging()
{
    QFETCH(int, total);
    QFETCH(int, perPageIndex);
    QFETCH(QString, pages);
    QFETCH(int, lastCount);
    // Chosen before the search so that the first fetch already uses this page size.
    ui->perPageNumberCombo->setCurrentIndex(perPageIndex);
    SearchBlack(total);
    const int perPage = ui->perPageNumberCombo->currentText().toInt();
    const bool several = pages != QLatin1String("/1");
    QCOMPARE(m_black->Total(), total);
    QCOMPARE(ui->totalNumberLable->text(), pages);
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(Buttons(), (QList<bool>{false, false, several, several}));
    QCOMPARE(Cells(ui->tableWidget), std::min(total, perPage));

    SimControl::ClearCalls();
    // Calling the slot directly works even when the button is disabled, as it is with a single
    // page.
    m_black->on_lastBtn_clicked();
    QCOMPARE(ui->pageEdit->text(), pages.mid(1));
    QCOMPARE(int(m_black->Records().size()), lastCount);
    QCOMPARE(Cells(ui->tableWidget), lastCount);
    QCOMPARE(Buttons(), (QList<bool>{several, several, false, false}));
    const int last = pages.mid(1).toInt();
    // The offset is the number of records before the last page: for 33 by 16 it is (3 - 1) * 16 =
    // 32, giving "32,16,1". With one page the same slot still fetches, at offset 0.
    QCOMPARE(Calls("FaceAlarmGetElement"), Strings{QStringLiteral("%1,%2,1").arg((last - 1) * perPage).arg(perPage)});

    // Next on the last page does nothing; previous, home, and previous on page 1.
    SimControl::ClearCalls();
    m_black->on_nextBtn_clicked();
    QVERIFY(Names().isEmpty());
    m_black->on_prevBtn_clicked();
    m_black->on_homeBtn_clicked();
    QCOMPARE(Buttons(), (QList<bool>{false, false, several, several}));
    SimControl::ClearCalls();
    m_black->on_prevBtn_clicked();
    QVERIFY(Names().isEmpty());
    if (several) {
        m_black->on_nextBtn_clicked();
        // The offset of page 2 equals the page size, so one argument fills both places: "16,16,1"
        // for 16 a page.
        QCOMPARE(Calls("FaceAlarmGetElement"), Strings{QStringLiteral("%1,%1,1").arg(perPage)});
        QCOMPARE(ui->pageEdit->text(), QStringLiteral("2"));
    }
    // Moving between pages only fetches; the count comes from the search and is not asked for
    // again.
    QVERIFY(Calls("FaceAlarmQueryElement").isEmpty());
}

// Runs against 40 records at 16 a page, so 3 pages. Values below 1 become 1, which is already
// shown and needs no fetch; 9 is cut to 3 and fetches from offset 32.
void TstFaceAlarmRecords::pageField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Strings>("fetches");
    QTest::newRow("zero") << "0" << "1" << Strings{};
    QTest::newRow("negative") << "-4" << "1" << Strings{};
    QTest::newRow("shown page") << "1" << "1" << Strings{};
    QTest::newRow("inside") << "2" << "2" << Strings{"16,16,1"};
    QTest::newRow("above the count") << "9" << "3" << Strings{"32,16,1"};
}

void TstFaceAlarmRecords::pageField()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(Strings, fetches);
    SearchBlack(40);
    SimControl::ClearCalls();
    ui->pageEdit->setText(typed);
    // setText does not emit editingFinished, so the test emits it by hand.
    emit ui->pageEdit->editingFinished();
    QCOMPARE(ui->pageEdit->text(), field);
    QCOMPARE(Calls("FaceAlarmGetElement"), fetches);
    QCOMPARE(m_black->ShownPage(), field.toInt());
    SimControl::ClearCalls();
    // QLineEdit can emit this signal twice for one entry, on Return and again when the focus
    // leaves. The second one finds the page already shown and must not fetch it again.
    emit ui->pageEdit->editingFinished();
    QVERIFY(Names().isEmpty());
}

// A new page size reuses the known total and only fetches, while a new search counts and then
// fetches. Both go back to page 1.
void TstFaceAlarmRecords::perPageAndSearchAgain()
{
    SearchBlack(40);
    m_black->on_lastBtn_clicked();
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("3"));

    SimControl::ClearCalls();
    ui->perPageNumberCombo->setCurrentIndex(1);
    QCOMPARE(Names(), Strings{"FaceAlarmGetElement"});
    QCOMPARE(Calls("FaceAlarmGetElement"), Strings{"0,24,1"});
    // 40 records at 24 a page make 2 pages, without asking the service for the count again.
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/2"));
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));

    ui->perPageNumberCombo->setCurrentIndex(0);
    m_black->on_lastBtn_clicked();
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("3"));
    SimControl::ClearCalls();
    // The search changes the page text from 3 to 1, but neither signal may fire. A handler
    // reacting to that write could fetch the first page a second time.
    QSignalSpy edited(ui->pageEdit, &QLineEdit::textChanged);
    QSignalSpy finished(ui->pageEdit, &QLineEdit::editingFinished);
    m_black->on_queryBtn_clicked();
    QCOMPARE(Names(), (Strings{"FaceAlarmQueryElement", "FaceAlarmGetElement"}));
    QCOMPARE(Calls("FaceAlarmGetElement"), Strings{"0,16,1"});
    QCOMPARE(edited.count(), 0);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
}

void TstFaceAlarmRecords::failures()
{
    SearchBlack(40);
    m_black->on_nextBtn_clicked();
    // Keeps copies of the ids and not the record pointers, since later loads may replace the
    // records.
    const QList<long long> page2 = [&] {
        QList<long long> ids;
        for (const CFaceAlarmLogInfo* r : m_black->Records())
            ids << r->lId;
        return ids;
    }();
    // A 41st alarm, so that a count that went through would give 41. The page count could not show
    // the difference, as 40 and 41 records both make 3 pages.
    QVERIFY(SimControl::InjectFaceAlarm(kFaceChn1, FACE_LIB_BLACK) > 0);

    // A failed count keeps the grid, records and page count; the page edit reads 1.
    SimControl::ForceResult("FaceAlarmQueryElement", 2026, 1);
    m_black->on_queryBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts.last(), TxtErrCode::GetInstance()->GetErrorText(2026));
    QCOMPARE(m_black->Total(), 40);
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(int(m_black->Records().size()), 16);
    // The first id still belongs to page 2: the failed search left the old records in place
    // although the page edit already reads 1.
    QCOMPARE(m_black->Records().front()->lId, page2.front());
    QCOMPARE(Cells(ui->tableWidget), 16);
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/3"));

    // A failed fetch keeps records, labels and buttons.
    m_black->on_lastBtn_clicked();
    // Taken on the last page, where home and previous are enabled. Had the failed jump home
    // updated the buttons, next and last would be enabled instead.
    const QList<bool> buttons = Buttons();
    SimControl::ForceResult("FaceAlarmGetElement", 2005, 1);
    m_black->on_homeBtn_clicked();
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts.last(), TxtErrCode::GetInstance()->GetErrorText(2005));
    QCOMPARE(Buttons(), buttons);
    // 40 - 32 = 8 records and not 9: paging still runs over the result of the last successful
    // count, which lacks the alarm injected since.
    QCOMPARE(int(m_black->Records().size()), 8);
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/3"));
    QCOMPARE(m_notices->types, (QList<int>{0, 0}));
    // Both forced results are used up by now, so this search succeeds and counts the 41st alarm.
    m_black->on_queryBtn_clicked();
    QCOMPARE(m_black->Total(), 41);
}

void TstFaceAlarmRecords::filtersAndShortcuts()
{
    // Every editor starts disabled and follows its box.
    struct Box {
        QCheckBox* box;
        QList<QWidget*> editors;
    };
    const QList<Box> boxes{
        {ui->oTimeChk, {ui->oStartTimeEdit, ui->oEndTimeEdit, ui->btnToday, ui->btnLast7Days, ui->btnLast1Month}},
        {ui->oNameChk, {ui->oNameEdit}},
        {ui->oAlarmSrcChk, {ui->oAlarmSrcEdit}},
        {ui->oBirthChk, {ui->oBrithEdit}},
        {ui->oGenderChk, {ui->oRadioMale, ui->oRadioFemale}},
        {ui->oIdChk, {ui->oIdEdit}}};
    // Each box is checked in turn and left on, so all editors are enabled for the shortcut clicks
    // below.
    for (const Box& b : boxes) {
        for (QWidget* w : b.editors)
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        b.box->setChecked(true);
        for (QWidget* w : b.editors)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
    QCOMPARE(ui->oStartTimeEdit->dateTime(), QDateTime(QDate(2031, 3, 15), QTime(0, 0, 0)));
    QCOMPARE(ui->oEndTimeEdit->dateTime(), QDateTime(QDate(2031, 3, 15), QTime(23, 59, 59)));
    const QDate today(2031, 3, 15);
    struct Shortcut {
        QPushButton* button;
        int daysBack;
    };
    // Today counts as one of the days, so 7 days go back 6, to March 9, and the month shortcut
    // goes back 29, to February 14.
    for (const Shortcut& s : {Shortcut{ui->btnLast7Days, 6}, Shortcut{ui->btnLast1Month, 29}, Shortcut{ui->btnToday, 0}}) {
        // Uneven times of day show what a shortcut keeps: the start keeps its 08:30:00 and changes
        // only its date, while the end is set to 23:59:59.
        ui->oStartTimeEdit->setDateTime(QDateTime(QDate(2030, 1, 2), QTime(8, 30, 0)));
        ui->oEndTimeEdit->setDateTime(QDateTime(QDate(2030, 1, 3), QTime(9, 15, 0)));
        QTest::mouseClick(s.button, Qt::LeftButton);
        QCOMPARE(ui->oStartTimeEdit->dateTime(), QDateTime(today.addDays(-s.daysBack), QTime(8, 30, 0)));
        QCOMPARE(ui->oEndTimeEdit->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    }
    // Checking boxes and using the shortcuts only edits the form; nothing is searched until a
    // search or reset is asked for.
    QVERIFY(Names().isEmpty());
    // Reset unchecks (so disables) every filter, keeps radio and birth date, and searches.
    ui->oRadioFemale->setChecked(true);
    ui->oBrithEdit->setDate(QDate(1980, 2, 2));
    ui->oNameEdit->setText(QStringLiteral("x"));
    ui->oAlarmSrcEdit->setText(QStringLiteral("y"));
    ui->oIdEdit->setText(QStringLiteral("z"));
    m_black->on_resetBtn_clicked();
    for (const Box& b : boxes) {
        QVERIFY(!b.box->isChecked());
        for (QWidget* w : b.editors)
            QVERIFY(!w->isEnabled());
    }
    QVERIFY(ui->oNameEdit->text().isEmpty() && ui->oAlarmSrcEdit->text().isEmpty() && ui->oIdEdit->text().isEmpty());
    QVERIFY(ui->oRadioFemale->isChecked());
    QCOMPARE(ui->oBrithEdit->date(), QDate(1980, 2, 2));
    // Reset puts the start date on today but keeps the time of day, so 08:30:00 survives from the
    // last shortcut.
    QCOMPARE(ui->oStartTimeEdit->dateTime(), QDateTime(today, QTime(8, 30, 0)));
    QCOMPARE(Calls("FaceAlarmQueryElement"), Strings{"1;16,0;2,0,909;1,7,"});
}

// Both edits accept 1970 to 2037, which keeps the epoch value at or above 0 and within a signed
// 32-bit number.
void TstFaceAlarmRecords::editRange()
{
    for (QDateTimeEdit* edit : {ui->oStartTimeEdit, ui->oEndTimeEdit}) {
        QCOMPARE(edit->minimumDateTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0)));
        QCOMPARE(edit->maximumDateTime(), QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
        QCOMPARE(edit->displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    }
    ui->oTimeChk->setChecked(true);
    // These two moments are -2^31 and 2^32 in epoch seconds, just outside the signed and unsigned
    // 32-bit ranges. The edits pull them in to their limits.
    ui->oStartTimeEdit->setDateTime(QDateTime(QDate(1901, 12, 13), QTime(20, 45, 52)));
    ui->oEndTimeEdit->setDateTime(QDateTime(QDate(2106, 2, 7), QTime(6, 28, 16)));
    QCOMPARE(ui->oStartTimeEdit->dateTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0)));
    QCOMPARE(ui->oEndTimeEdit->dateTime(), QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
    m_black->on_queryBtn_clicked();
    // 2145916799 is 2037-12-31 23:59:59 UTC, the upper limit of the edit.
    QCOMPARE(Calls("FaceAlarmQueryElement"), Strings{"1;16,0;1,3,0;1,4,2145916799;2,0,909;1,7,"});
    QVERIFY(m_black->Total() > 0);
}

// Cells fill row by row in groups of four: record index = row * 4 + column. Five records take one
// full row and the first cell of the second.
void TstFaceAlarmRecords::blackGrid()
{
    SearchBlack(5);
    PicTableWidget* grid = ui->tableWidget;
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(Cells(grid), 5);
    QVERIFY(grid->PicAt(1, 0) && !grid->PicAt(1, 1));
    // Newest first, in the library's order.
    QList<int> ids;
    for (const CFaceAlarmLogInfo* r : m_black->Records())
        ids << int(r->lId);
    QCOMPARE((QList<int>{grid->PicAt(0, 0)->GetId(), grid->PicAt(0, 3)->GetId(), grid->PicAt(1, 0)->GetId()}),
             (QList<int>{ids[0], ids[3], ids[4]}));

    const CFaceAlarmLogInfo* first = m_black->Records().front();
    FaceShowPictrueWdt* cell = grid->PicAt(0, 0);
    // Decoded on a worker: shown once the loop turns.
    QCOMPARE(PicLabels(cell).size(), 0);
    // Has to run before the pixmaps are read; until the decoded images are delivered the picture
    // labels are still empty.
    SettlePictures();
    const QList<QLabel*> pics = PicLabels(cell);
    QCOMPARE(pics.size(), 2);
    QCOMPARE(pics[0]->pixmap(Qt::ReturnByValue).size(), QSize(154, 186));
    // Compared as QImage, because QPixmap has no comparison by content.
    QCOMPARE(pics[0]->pixmap(Qt::ReturnByValue).toImage(), FaceAlarmPics::FacePicture(*first).toImage());
    QCOMPARE(pics[1]->pixmap(Qt::ReturnByValue).toImage(), FaceAlarmPics::LibraryPhoto(*first).toImage());
    QVERIFY(pics[0]->geometry().right() < pics[1]->geometry().left());
    QCOMPARE(CellTexts(cell), (QStringList{QString::fromUtf8(first->stFaceInfo.strIdNo.c_str()),
                                           QString::fromStdString(CCommonUtil::GetLocalTimeString(first->nTime))}));
    // CellTexts skips empty labels, so a record without an id number would make the text check
    // above mean something else. This pins down that the sample has one.
    QVERIFY(!first->stFaceInfo.strIdNo.empty());
    // The cell holds both pictures and both lines; the grid holds the cell.
    for (QLabel* w : cell->findChildren<QLabel*>()) {
        // Label geometry is relative to the label's parent, so it is mapped to the cell before the
        // containment check.
        const QRect inCell(w->mapTo(cell, QPoint(0, 0)), w->size());
        QVERIFY2(cell->rect().contains(inCell), qPrintable(w->objectName() + w->text()));
        // A label narrower than its size hint would cut off its text.
        QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->text()));
    }
    QVERIFY(grid->columnWidth(0) >= cell->width());
    QVERIFY(grid->rowHeight(0) >= cell->height());
}

void TstFaceAlarmRecords::blackCellClick()
{
    SearchBlack(6);
    PicTableWidget* grid = ui->tableWidget;
    QVERIFY(ui->frameDetail->isHidden());
    FaceShowPictrueWdt* cell = grid->PicAt(0, 2);
    const CFaceAlarmLogInfo* record = *std::next(m_black->Records().begin(), 2);
    QCOMPARE(cell->GetId(), int(record->lId));
    SimControl::ClearCalls();
    // Measured before the detail frame opens, to compare with the position afterwards.
    const int home = HomeAt(ui->homeBtn);
    QVERIFY(ClickCell(grid, 0, 2));
    QVERIFY(!ui->frameDetail->isHidden());
    // The paging buttons keep their place.
    QCOMPARE(HomeAt(ui->homeBtn), home);
    auto* detail = ui->oDetailForm;
    QCOMPARE(detail->findChild<QLabel*>(QStringLiteral("oId"))->text(),
             QString::fromUtf8(record->stFaceInfo.strIdNo.c_str()));
    QCOMPARE(detail->findChild<QLabel*>(QStringLiteral("oSimilar"))->text(), QStringLiteral("95%"));
    // The detail is filled from the record already loaded with the page, so a click asks the
    // service for nothing.
    QVERIFY(Names().isEmpty());

    // An id no longer on the page leaves the frame hidden; a page load hides it.
    m_black->OnCellClicked(-7);
    QVERIFY(ui->frameDetail->isHidden());
    m_black->OnCellClicked(cell->GetId());
    QVERIFY(!ui->frameDetail->isHidden());
    m_black->on_queryBtn_clicked();
    QVERIFY(ui->frameDetail->isHidden());
    // Read while the grid still has cells; the next search finds nothing and empties the page.
    // Clicking this id afterwards must not bring up a record that is gone.
    const int stale = grid->PicAt(0, 0)->GetId();
    ui->oTimeChk->setChecked(false);
    ui->oIdChk->setChecked(true);
    ui->oIdEdit->setText(QStringLiteral("no such number"));
    m_black->on_queryBtn_clicked();
    QCOMPARE(m_black->Total(), 0);
    m_black->OnCellClicked(stale);
    QVERIFY(ui->frameDetail->isHidden());
}

// ResetData empties the tab without calling the service, unlike the reset button, which searches
// again.
void TstFaceAlarmRecords::blackReset()
{
    SearchBlack(20);
    // Moves to page 2 and opens the detail so that the reset has a page number, records and a
    // visible frame to undo.
    m_black->on_nextBtn_clicked();
    m_black->OnCellClicked(m_black->Records().front()->lId);
    QVERIFY(!ui->frameDetail->isHidden());
    SimControl::ClearCalls();
    m_black->ResetData();
    QVERIFY(Names().isEmpty());
    QVERIFY(m_black->Records().empty());
    QCOMPARE(ui->tableWidget->rowCount(), 0);
    QVERIFY(ui->frameDetail->isHidden());
    QVERIFY(!ui->oTimeChk->isChecked());
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/1"));
    // The emptied tab pages nowhere.
    QCOMPARE(Buttons(), (QList<bool>{false, false, false, false}));
    m_black->on_nextBtn_clicked();
    QVERIFY(Names().isEmpty());
}

// Same layout as the blacklist rows, but time and source are the only filters here.
void TstFaceAlarmRecords::whiteConditions_data()
{
    QTest::addColumn<bool>("time");
    QTest::addColumn<bool>("sourceChecked");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("items");
    const QString times = "1,3," + kDayStart + ";1,4," + kDayEnd + ";";
    const QString tail = "2,0,911;1,7,";
    QTest::newRow("nothing") << false << false << "Gate" << "16,0;" + tail;
    QTest::newRow("source checked, empty") << false << true << "" << "16,0;" + tail;
    QTest::newRow("time, source checked, empty") << true << true << "" << "16,0;" + times + tail;
    // The space before "Gate" is kept, and the time bounds come before the source.
    QTest::newRow("time and source") << true << true << " Gate" << "16,0;" + times + "3,5, Gate;" + tail;
}

void TstFaceAlarmRecords::whiteConditions()
{
    QFETCH(bool, time);
    QFETCH(bool, sourceChecked);
    QFETCH(QString, source);
    QFETCH(QString, items);
    // A whitelist tab of its own for each row; it is not shown, since the conditions need no
    // layout.
    FaceRecordWhite white;
    Ui::FaceRecordWhite* w = white.Form();
    QVERIFY(!w->oAlarmSrcEdit->isEnabled() && !w->oStartTimeEdit->isEnabled() && !w->btnToday->isEnabled());
    w->oTimeChk->setChecked(time);
    w->oAlarmSrcChk->setChecked(sourceChecked);
    QCOMPARE(w->oAlarmSrcEdit->isEnabled(), sourceChecked);
    QCOMPARE(w->btnLast7Days->isEnabled(), time);
    w->oAlarmSrcEdit->setText(source);
    SimControl::ClearCalls();
    white.on_queryBtn_clicked();
    QCOMPARE(Calls("FaceAlarmQueryElement"), Strings{"1;" + items});
    QCOMPARE(Calls("FaceAlarmGetElement"), Strings{"0,16,1"});
}

// Eight cells to a row here: nine records give one full row and a single cell in the second.
void TstFaceAlarmRecords::whiteGrid()
{
    FaceRecordWhite white;
    Ui::FaceRecordWhite* w = white.Form();
    white.resize(1800, 900);
    white.show();
    QVERIFY(QTest::qWaitForWindowExposed(&white));
    for (int i = 0; i < 9; ++i)
        QVERIFY(SimControl::InjectFaceAlarm(kFaceChn1, FACE_LIB_WHITE) > 0);
    w->oTimeChk->setChecked(true);
    white.on_queryBtn_clicked();
    QCOMPARE(white.Total(), 9);
    PicTableWidget* grid = w->tableWidget;
    QCOMPARE(grid->columnCount(), 8);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(Cells(grid), 9);
    QVERIFY(grid->PicAt(0, 7) && grid->PicAt(1, 0) && !grid->PicAt(1, 1));
    FaceShowPictrueWdt* cell = grid->PicAt(0, 0);
    const CFaceAlarmLogInfo* first = white.Records().front();
    QCOMPARE(PicLabels(cell).size(), 0);
    SettlePictures();
    const QList<QLabel*> pics = PicLabels(cell);
    // One picture and one text line per cell, where a blacklist cell has two of each.
    QCOMPARE(pics.size(), 1);
    QCOMPARE(pics[0]->pixmap(Qt::ReturnByValue).toImage(), FaceAlarmPics::FacePicture(*first).toImage());
    QCOMPARE(CellTexts(cell), QStringList{QString::fromStdString(CCommonUtil::GetLocalTimeString(first->nTime))});
    QCOMPARE(cell->size(), QSize(182, 188));

    // 16, 24 and 32 a page: 2, 3 and 4 full rows of 8.
    for (int i = 0; i < 23; ++i)
        QVERIFY(SimControl::InjectFaceAlarm(kFaceChn1, FACE_LIB_WHITE) > 0);
    // 9 + 23 = 32 records, enough to fill the largest page. The search has to run again, as the
    // tab pages over the total of its last count.
    white.on_queryBtn_clicked();
    // Index 0 is already selected, so that step checks the page loaded by the search. The next two
    // reload it: index 2 gives 32 cells in 4 rows.
    for (int index : {0, 1, 2}) {
        w->perPageNumberCombo->setCurrentIndex(index);
        QCOMPARE(grid->rowCount(), 2 + index);
        QCOMPARE(Cells(grid), 16 + 8 * index);
    }
}

void TstFaceAlarmRecords::whiteClickAndReset()
{
    FaceRecordWhite white;
    Ui::FaceRecordWhite* w = white.Form();
    white.resize(1800, 900);
    white.show();
    QVERIFY(QTest::qWaitForWindowExposed(&white));
    for (int i = 0; i < 20; ++i)
        QVERIFY(SimControl::InjectFaceAlarm(kFaceChn1, FACE_LIB_WHITE) > 0);
    w->oTimeChk->setChecked(true);
    // Checked with an empty edit, so it adds no condition and the total stays at 20.
    w->oAlarmSrcChk->setChecked(true);
    white.on_queryBtn_clicked();
    QCOMPARE(white.Total(), 20);
    // Page 2 holds the remaining 4 records, so the click also shows that cells match the records
    // of the loaded page and not of the first one.
    white.on_nextBtn_clicked();
    FaceShowPictrueWdt* cell = w->tableWidget->PicAt(0, 1);
    const CFaceAlarmLogInfo* record = *std::next(white.Records().begin(), 1);
    QCOMPARE(cell->GetId(), int(record->lId));
    const int home = HomeAt(w->homeBtn);
    QVERIFY(ClickCell(w->tableWidget, 0, 1));
    QVERIFY(!w->frameDetail->isHidden());
    QCOMPARE(HomeAt(w->homeBtn), home);
    QCOMPARE(w->oDetailForm->findChild<QLabel*>(QStringLiteral("oAlarmSrc"))->text(),
             QString::fromUtf8(record->strAlarmSrc.c_str()));
    white.OnCellClicked(-3);
    QVERIFY(w->frameDetail->isHidden());

    // Reset: filters off, today again, search without time or source.
    w->oAlarmSrcEdit->setText(QStringLiteral("Gate"));
    // Moves the start off today, so the reset has a date to put back.
    w->oStartTimeEdit->setDate(QDate(2031, 1, 1));
    SimControl::ClearCalls();
    white.on_resetBtn_clicked();
    QVERIFY(!w->oTimeChk->isChecked() && !w->oAlarmSrcChk->isChecked());
    QVERIFY(!w->oAlarmSrcEdit->isEnabled() && w->oAlarmSrcEdit->text().isEmpty());
    QCOMPARE(w->oStartTimeEdit->date(), QDate(2031, 3, 15));
    QCOMPARE(Calls("FaceAlarmQueryElement"), Strings{"1;16,0;2,0,911;1,7,"});
    QCOMPARE(Calls("FaceAlarmGetElement"), Strings{"0,16,1"});
    QCOMPARE(w->pageEdit->text(), QStringLiteral("1"));
    // Without the time filter the seeded records of other days count too, so the total exceeds the
    // 20 injected ones.
    QVERIFY(white.Total() > 20);
}

void TstFaceAlarmRecords::recordsPage()
{
    // The page brings its own blacklist tab, so the one from init is removed first. From here on
    // the ui member must not be used.
    m_black.reset();
    FaceRecordForm page;
    Ui::FaceRecordForm* f = page.Form();
    QCOMPARE(f->tabWidget->currentIndex(), 0);
    QCOMPARE(f->tabWidget->tabText(0), QStringLiteral("Blacklist"));
    QCOMPARE(f->tabWidget->tabText(1), QStringLiteral("Whitelist"));
    QCOMPARE(f->tabWidget->currentWidget()->findChild<FaceRecordBlack*>(), f->oBlackRecForm);
    page.resize(1800, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Showing the page loads nothing; the tabs stay empty until a search.
    QVERIFY(Names().isEmpty());

    // Resets once with each tab in front: both tabs must be cleared either way, and the current
    // tab must stay selected.
    for (int current : {0, 1}) {
        Ui::FaceRecordBlack* b = f->oBlackRecForm->Form();
        Ui::FaceRecordWhite* w = f->oWhiteRecForm->Form();
        b->oNameChk->setChecked(true);
        b->oNameEdit->setText(QStringLiteral("a"));
        // Leaves text in an edit whose filter is off. The search ignores it, but the reset still
        // has to clear it.
        b->oNameChk->setChecked(false);
        f->oBlackRecForm->on_queryBtn_clicked();
        // front() needs a record, which the unfiltered search supplies from the seeded ones.
        f->oBlackRecForm->OnCellClicked(f->oBlackRecForm->Records().front()->lId);
        f->tabWidget->setCurrentIndex(1);
        w->oAlarmSrcChk->setChecked(true);
        f->oWhiteRecForm->on_queryBtn_clicked();
        f->oWhiteRecForm->OnCellClicked(f->oWhiteRecForm->Records().front()->lId);
        QVERIFY(!b->frameDetail->isHidden() && !w->frameDetail->isHidden());
        f->tabWidget->setCurrentIndex(current);

        SimControl::ClearCalls();
        page.ResetData();
        // Stricter than Names(): no call of any kind may be recorded, not just none starting with
        // "Face".
        QVERIFY(SimControl::Calls().empty());
        QCOMPARE(f->tabWidget->currentIndex(), current);
        QVERIFY(f->oBlackRecForm->Records().empty() && f->oWhiteRecForm->Records().empty());
        QCOMPARE(b->tableWidget->rowCount(), 0);
        QCOMPARE(w->tableWidget->rowCount(), 0);
        QVERIFY(b->frameDetail->isHidden() && w->frameDetail->isHidden());
        QVERIFY(b->oNameEdit->text().isEmpty());
        QVERIFY(!w->oAlarmSrcChk->isChecked());
    }
}

HALVERN_TEST_MAIN(TstFaceAlarmRecords)
#include "tst_face_alarm_records.moc"
} // namespace tst_face_alarm_records
