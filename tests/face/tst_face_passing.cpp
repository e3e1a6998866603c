// The pass-through records tab over the stand-in: the condition, the count and page
// calls, page arithmetic and navigation, the grid's columns, the time shortcuts, the
// edits' range, Reset, and selection with the detail panel.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <time.h>

#include "control/sim_control.h"
#include "custom_edit.h"
#include "face_record_passing.h"
#include "face_record_passing_detial.h"
#include "face_show_pictrue_wdt.h"
#include "notices.h"
#include "pic_table_widget.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_face_record_passing.h"

namespace tst_face_passing {

namespace {

// 2031-03-15 12:00:00 UTC: no seeded record lies on that day.
const int kNow = 1931342400;
// Midnight, 43200 seconds before kNow. The end of the day lies 86399 seconds later, on its last
// second, so both ends belong to the day. They are strings because they are pasted into the
// expected call arguments.
const QString kDayStart = QStringLiteral("1931299200");
const QString kDayEnd = QStringLiteral("1931385599");
// 1 in the upper 32 bits and 11 in the lower. The LL suffix is needed, since shifting a 32-bit int
// by 32 is undefined.
const long long kFaceChn1 = (1LL << 32) | 11;

// The arguments of the recorded calls to one operation since the last ClearCalls. Comparing the
// whole list checks the number of calls along with their content.
QStringList Calls(const char* operation)
{
    QStringList args;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        args << QString::fromStdString(call.args);
    return args;
}

// rfind with position 0 matches at the very start, which makes it a prefix test. Calls whose names
// start otherwise are left out, so an empty list means no face operation was called.
QStringList Names()
{
    QStringList names;
    for (const SimControl::Call& call : SimControl::Calls())
        if (call.name.rfind("Face", 0) == 0)
            names << QString::fromStdString(call.name);
    return names;
}

using Strings = QStringList;

}  // namespace

class TstFacePassing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startNotBeforeEnd_data();
    void startNotBeforeEnd();
    void conditions_data();
    void conditions();
    void paging_data();
    void paging();
    void pageField_data();
    void pageField();
    void perPageAndSearchAgain();
    void failures();
    void columns();
    void wholeFaceInCell();
    void shortcuts_data();
    void shortcuts();
    void editRange();
    void resetQueriesToday();
    void selection();

private:
    // count captures today on the site, then Search.
    void SearchCaptures(int count);
    QList<bool> Buttons() const;

    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<FaceRecordPassing> m_form;
    // Points into m_form and is set anew by init for each test; it dangles once cleanup has
    // destroyed the form.
    Ui::FaceRecordPassing* ui = nullptr;
};

void TstFacePassing::initTestCase()
{
    // Set before any form exists, so that the local times in the edits convert to the UTC seconds
    // in the expected strings. tzset makes the C library take up the new zone.
    qputenv("TZ", "UTC");
    tzset();
}

void TstFacePassing::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    // The clock is set and stopped before login and before the form is built, so whatever takes
    // "today" from it gets 15 March 2031, however long the test runs.
    SimControl::SetNow(kNow);
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
    m_form.reset(new FaceRecordPassing);
    ui = m_form->Form();
    m_form->resize(1400, 800);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Brings the form to its empty state after showing. The recorded calls are then dropped, so
    // that a test sees just those it causes itself.
    m_form->ResetData();
    SimControl::ClearCalls();
}

void TstFacePassing::cleanup()
{
    // Taken down in the reverse order of init: the form goes before the site it was working on.
    // Forced results are cleared so that an unused one cannot fail the next test.
    m_form.reset();
    m_notices.reset();
    SimControl::ClearForced();
    m_site.reset();
}

void TstFacePassing::SearchCaptures(int count)
{
    for (int i = 0; i < count; ++i)
        QVERIFY(SimControl::InjectFaceCapture(kFaceChn1) > 0);
    // The injections come first and the record of calls is cleared after them, so that the calls
    // read later belong to the search. Captures add up when this is called twice in one test.
    SimControl::ClearCalls();
    m_form->on_queryBtn_clicked();
}

QList<bool> TstFacePassing::Buttons() const
{
    // The order is home, previous, next, last. On the first of several pages this reads false,
    // false, true, true.
    return {ui->homeBtn->isEnabled(), ui->prevBtn->isEnabled(), ui->nextBtn->isEnabled(), ui->lastBtn->isEnabled()};
}

void TstFacePassing::startNotBeforeEnd_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    const QDateTime t(QDate(2031, 3, 15), QTime(10, 0, 0));
    // Equal times are refused as well: the start must lie strictly before the end.
    QTest::newRow("equal") << t << t;
    QTest::newRow("after") << t.addSecs(1) << t;
}

void TstFacePassing::startNotBeforeEnd()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    ui->oStartTimeEdit->setDateTime(start);
    ui->oEndTimeEdit->setDateTime(end);
    // A value a search would overwrite with 1. It must still be there afterwards, which shows that
    // the refusal comes before the page field is touched.
    ui->pageEdit->setText(QStringLiteral("3"));
    m_form->on_queryBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{QStringLiteral("The start time should be earlier than the end time.")});
    QCOMPARE(m_notices->types, QList<int>{0});
    QVERIFY(Names().isEmpty());
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("3"));
}

void TstFacePassing::conditions_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("perPageIndex");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("fetch");
    QTest::addColumn<int>("matches");
    // The part all expected conditions share: the start and the end in seconds. A source adds its
    // own item between these and the closing "1,7,"; without a source that item is missing
    // altogether.
    const QString times = ";1,3," + kDayStart + ";1,4," + kDayEnd;
    QTest::newRow("no source") << "" << 0 << QString("0;16,0") + times + ";1,7," << QString("0,16,0") << 3;
    // Combo indexes 0, 1 and 2 mean 16, 24 and 32 records a page, and the size appears in both the
    // count and the fetch.
    QTest::newRow("source, 24 a page") << "CH" << 1 << QString("0;24,0") + times + ";3,5,CH;1,7," << QString("0,24,0") << 3;
    QTest::newRow("source untrimmed") << " CH" << 2 << QString("0;32,0") + times + ";3,5, CH;1,7," << QString("0,32,0")
                                      << 0;
    QTest::newRow("no such source") << "Nowhere" << 0 << QString("0;16,0") + times + ";3,5,Nowhere;1,7,"
                                    << QString("0,16,0") << 0;
}

void TstFacePassing::conditions()
{
    QFETCH(QString, source);
    QFETCH(int, perPageIndex);
    QFETCH(QString, count);
    QFETCH(QString, fetch);
    QFETCH(int, matches);
    ui->perPageNumberCombo->setCurrentIndex(perPageIndex);
    ui->oAlarmSrcEdit->setText(source);
    SearchCaptures(3);
    // One count and one fetch per search. The fetch is expected even in the rows that match
    // nothing, so a count of 0 does not cut the search short.
    QCOMPARE(Calls("FaceAlarmQueryElement"), Strings{count});
    QCOMPARE(Calls("FaceAlarmGetElement"), Strings{fetch});
    QCOMPARE(m_form->Total(), matches);
    QCOMPARE(int(m_form->Records().size()), matches);
    CAlarmQueryCond cond;
    // The condition built for a count starts at offset 0 with the page size chosen in the combo
    // box.
    m_form->BuildQueryCond(cond);
    QCOMPARE(cond.nOffset, 0);
    QCOMPARE(cond.nPageSize, ui->perPageNumberCombo->currentText().toInt());
}

void TstFacePassing::paging_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("perPageIndex");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QList<bool>>("firstButtons");
    QTest::addColumn<QString>("lastLabel");
    QTest::addColumn<int>("lastCount");
    const QList<bool> none{false, false, false, false};
    const QList<bool> forward{false, false, true, true};
    // No match still reads as one page, "/1", but its label has no range.
    QTest::newRow("no match") << 0 << 0 << "Total 0" << "/1" << none << "Total 0" << 0;
    QTest::newRow("one short page") << 5 << 0 << "1 - 5 Total 5" << "/1" << none << "1 - 5 Total 5" << 5;
    QTest::newRow("exactly one page") << 16 << 0 << "1 - 16 Total 16" << "/1" << none << "1 - 16 Total 16" << 16;
    QTest::newRow("exactly two pages") << 48 << 1 << "1 - 24 Total 48" << "/2" << forward << "25 - 48 Total 48" << 24;
    // 40 records at 16 a page make three pages; the last one starts at record 33 and holds 8.
    QTest::newRow("shorter last page") << 40 << 0 << "1 - 16 Total 40" << "/3" << forward << "33 - 40 Total 40" << 8;
    QTest::newRow("one over 32") << 33 << 2 << "1 - 32 Total 33" << "/2" << forward << "33 - 33 Total 33" << 1;
}

void TstFacePassing::paging()
{
    QFETCH(int, total);
    QFETCH(int, perPageIndex);
    QFETCH(QString, firstLabel);
    QFETCH(QString, pages);
    QFETCH(QList<bool>, firstButtons);
    QFETCH(QString, lastLabel);
    QFETCH(int, lastCount);
    ui->perPageNumberCombo->setCurrentIndex(perPageIndex);
    SearchCaptures(total);
    QCOMPARE(m_form->Total(), total);
    QCOMPARE(ui->labelTotal->text(), firstLabel);
    QCOMPARE(ui->totalNumberLable->text(), pages);
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(Buttons(), firstButtons);
    QVERIFY(ui->frameDetail->isHidden());

    // The slot is called directly, not through the button, so it also runs when there is a single
    // page and the button is disabled. Nothing may change in that case.
    m_form->on_lastBtn_clicked();
    QCOMPARE(ui->labelTotal->text(), lastLabel);
    // mid(1) drops the slash: "/3" means the field must read 3.
    QCOMPARE(ui->pageEdit->text(), pages.mid(1));
    QCOMPARE(int(m_form->Records().size()), lastCount);
    const bool several = pages != QLatin1String("/1");
    QCOMPARE(Buttons(), (QList<bool>{several, several, false, false}));
    // Counts the grid positions that hold a picture widget. The last line of the grid may have
    // free places, and those must stay empty.
    int cells = 0;
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r)
        for (int c = 0; c < ui->tableWidget->columnCount(); ++c)
            cells += ui->tableWidget->PicAt(r, c) ? 1 : 0;
    QCOMPARE(cells, lastCount);

    // Previous from the last page, next back to it; neither moves past the ends.
    SimControl::ClearCalls();
    // Already on the last page, so this must not fetch. It is counted with the calls checked
    // below.
    m_form->on_nextBtn_clicked();
    if (several) {
        m_form->on_prevBtn_clicked();
        // One step back from the last of two pages is the first page, where home and previous are
        // disabled. With three pages it is the middle one and all four are enabled.
        QCOMPARE(Buttons(), (QList<bool>{pages != QLatin1String("/2"), pages != QLatin1String("/2"), true, true}));
        m_form->on_homeBtn_clicked();
        QCOMPARE(ui->labelTotal->text(), firstLabel);
        m_form->on_prevBtn_clicked();
        // The two fetches are those of the first previous and of home. Home fetches even if page 1
        // is already shown, as it is with two pages, while next at the end and previous at the
        // start fetch nothing.
        QCOMPARE(int(Calls("FaceAlarmGetElement").size()), 2);
    } else {
        m_form->on_prevBtn_clicked();
        QVERIFY(Calls("FaceAlarmGetElement").isEmpty());
    }
    QVERIFY(Calls("FaceAlarmQueryElement").isEmpty());
}

// With 40 captures at 16 a page there are three pages, and page n starts at offset (n - 1) * 16:
// page 2 at 16, page 3 at 32. Numbers below 1 become 1 and numbers above 3 become 3. A result
// equal to the page on screen causes no fetch.
void TstFacePassing::pageField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Strings>("fetches");
    QTest::newRow("zero") << "0" << "1" << Strings{};
    QTest::newRow("negative") << "-4" << "1" << Strings{};
    QTest::newRow("current page") << "1" << "1" << Strings{};
    QTest::newRow("inside") << "2" << "2" << Strings{"16,16,0"};
    QTest::newRow("last") << "3" << "3" << Strings{"32,16,0"};
    QTest::newRow("above the count") << "9" << "3" << Strings{"32,16,0"};
}

void TstFacePassing::pageField()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(Strings, fetches);
    SearchCaptures(40);
    SimControl::ClearCalls();
    ui->pageEdit->setText(typed);
    // Emitted by hand because setText does not emit editingFinished, which is what starts the page
    // change.
    emit ui->pageEdit->editingFinished();
    QCOMPARE(ui->pageEdit->text(), field);
    QCOMPARE(Calls("FaceAlarmGetElement"), fetches);
    QCOMPARE(m_form->CurrentPage(), field.toInt());
    // The same page again fetches nothing.
    SimControl::ClearCalls();
    emit ui->pageEdit->editingFinished();
    QVERIFY(Calls("FaceAlarmGetElement").isEmpty());
}

void TstFacePassing::perPageAndSearchAgain()
{
    SearchCaptures(40);
    m_form->on_lastBtn_clicked();
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("3"));

    SimControl::ClearCalls();
    // Changing the page size goes back to page 1 and fetches again, but does not count again: the
    // total stays 40, and 40 records at 24 a page make two pages.
    ui->perPageNumberCombo->setCurrentIndex(1);
    QCOMPARE(Names(), Strings{"FaceAlarmGetElement"});
    QCOMPARE(Calls("FaceAlarmGetElement"), Strings{"0,24,0"});
    QCOMPARE(m_form->Total(), 40);
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/2"));
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(ui->labelTotal->text(), QStringLiteral("1 - 24 Total 40"));

    ui->perPageNumberCombo->setCurrentIndex(0);
    m_form->on_lastBtn_clicked();
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("3"));
    SimControl::ClearCalls();
    // The search takes the field from 3 back to 1, yet no textChanged may be seen. The field is
    // thus rewritten silently, and nothing listening to it can start a second fetch.
    QSignalSpy edited(ui->pageEdit, &QLineEdit::textChanged);
    m_form->on_queryBtn_clicked();
    QCOMPARE(Names(), (Strings{"FaceAlarmQueryElement", "FaceAlarmGetElement"}));
    QCOMPARE(Calls("FaceAlarmGetElement"), Strings{"0,16,0"});
    QCOMPARE(edited.count(), 0);
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
}

void TstFacePassing::failures()
{
    SearchCaptures(40);
    m_form->on_nextBtn_clicked();
    const QString label = ui->labelTotal->text();
    QCOMPARE(label, QStringLiteral("17 - 32 Total 40"));
    // One capture more than the search has counted. If the injection fails, -1 makes the
    // comparison at the end of the test fail.
    const int count = SimControl::InjectFaceCapture(kFaceChn1) > 0 ? 41 : -1;

    // A failed count keeps what is on screen; the field already reads 1.
    SimControl::ForceResult("FaceAlarmQueryElement", 2026, 1);
    // The total stays at 40 although 41 captures exist, and the label still shows the second page.
    // The page field is written before the count is asked for, so it alone has changed.
    m_form->on_queryBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts.last(), TxtErrCode::GetInstance()->GetErrorText(2026));
    QCOMPARE(m_form->Total(), 40);
    QCOMPARE(ui->labelTotal->text(), label);
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(int(m_form->Records().size()), 16);

    // A failed fetch keeps records, labels and buttons.
    m_form->on_lastBtn_clicked();
    const QList<bool> buttons = Buttons();
    SimControl::ForceResult("FaceAlarmGetElement", 2005, 1);
    // Home would lead to page 1, but its fetch fails, so the labels and the 8 records of page 3
    // must remain.
    m_form->on_homeBtn_clicked();
    // The notices add up within a test, so the second one is awaited here and read with last().
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts.last(), TxtErrCode::GetInstance()->GetErrorText(2005));
    QCOMPARE(ui->labelTotal->text(), QStringLiteral("33 - 40 Total 40"));
    QCOMPARE(Buttons(), buttons);
    QCOMPARE(int(m_form->Records().size()), 8);
    QCOMPARE(m_notices->types, (QList<int>{0, 0}));

    // A search after the two failures works again and now counts the added capture: 41.
    m_form->on_queryBtn_clicked();
    QCOMPARE(m_form->Total(), count);
}

void TstFacePassing::columns()
{
    SearchCaptures(16);
    PicTableWidget* grid = ui->tableWidget;
    struct Case {
        int formWidth;
        bool detail;
    };
    // The paging buttons keep their place when the detail panel opens.
    QMap<int, int> homeAt;
    // Both widths run without the detail panel first. That fills homeAt, which the two later
    // passes with the panel open compare against, so the order of the cases matters.
    for (const Case& c : {Case{1400, false}, Case{1006, false}, Case{1400, true}, Case{1006, true}}) {
        // Clicks when the panel is not yet in the wanted state. The id of a record opens it; -1
        // matches no record and closes it.
        if (c.detail != !ui->frameDetail->isHidden())
            m_form->OnCellClicked(c.detail ? int(m_form->Records().front().lId) : -1);
        m_form->resize(c.formWidth, 800);
        // Carries out the pending layout requests now; otherwise the widths below would be read
        // before the grid has its final size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const int home = ui->homeBtn->mapTo(m_form.get(), QPoint()).x();
        if (c.detail)
            QCOMPARE(home, homeAt.value(c.formWidth));
        else
            homeAt.insert(c.formWidth, home);
        // One column per 246 px of grid width, but at least one. A grid 1000 px wide gets 4
        // columns and (16 + 3) / 4 = 4 rows; at 800 px it is 3 columns and 18 / 3 = 6 rows.
        const int expected = std::max(1, grid->width() / 246);
        QCOMPARE(grid->columnCount(), expected);
        QCOMPARE(grid->rowCount(), (16 + expected - 1) / expected);
        QCOMPARE(grid->columnWidth(0), 244);
        QCOMPARE(grid->rowHeight(0), 294);
        QCOMPARE(grid->PicAt(0, 0)->size(), QSize(222, 272));
    }
    QCOMPARE(grid->columnCount(), std::max(1, grid->width() / 246));

    // A tab squeezed by its host below the width of one cell: one column, every record in
    // its own row.
    QWidget host;
    host.resize(220, 700);
    // Belongs to the host, which deletes it when the test ends. It is a second form on the same
    // site, so its search finds the same 16 captures.
    auto* squeezed = new FaceRecordPassing(&host);
    squeezed->setGeometry(0, 0, 220, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    squeezed->ResetData();
    PicTableWidget* narrow = squeezed->Form()->tableWidget;
    // The condition for this case: 246 does not fit into the grid even once, and the division
    // alone would give 0 columns.
    QVERIFY(narrow->width() < 246);
    squeezed->on_queryBtn_clicked();
    QCOMPARE(squeezed->Total(), 16);
    QCOMPARE(narrow->columnCount(), 1);
    QCOMPARE(narrow->rowCount(), 16);
    // With one column, the record at position 15 of the page is in row 15.
    QCOMPARE(narrow->PicAt(15, 0)->GetId(), int(squeezed->Records().back().lId));
}

// The thumbnail is shown whole inside its cell: its grey frame's top and bottom lines
// are both on screen, above the captions.
void TstFacePassing::wholeFaceInCell()
{
    SearchCaptures(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    FaceShowPictrueWdt* cell = ui->tableWidget->PicAt(0, 0);
    QVERIFY(cell);
    QLabel* picture = nullptr;
    // Picks the last label in the cell that has a pixmap. While none has one, picture stays null,
    // which the first call below expects.
    const auto findPicture = [&] {
        for (QLabel* l : cell->findChildren<QLabel*>())
            picture = l->pixmap(Qt::ReturnByValue).isNull() ? picture : l;
    };
    // Decoded on a worker: shown once the loop turns.
    findPicture();
    QVERIFY(!picture);
    SettlePictures();
    findPicture();
    QVERIFY(picture);
    // The label's position is converted to the cell's coordinates, because the label may sit
    // inside other widgets and its own position would be relative to its parent.
    const QRect inCell(picture->mapTo(cell, QPoint(0, 0)), picture->size());
    QVERIFY2(cell->rect().contains(inCell), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(inCell.x()).arg(inCell.y())
                                                           .arg(inCell.width()).arg(inCell.height())));
    const QImage shot = cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<int> frameRows;
    // A line counts as part of the frame when at least half of its pixels lie within 4 of grey 210
    // in all three channels. The tolerance allows for slight differences in drawing.
    for (int y = inCell.top(); y <= inCell.bottom(); ++y) {
        int grey = 0;
        for (int x = inCell.left(); x <= inCell.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            grey += qAbs(c.red() - 210) <= 4 && qAbs(c.green() - 210) <= 4 && qAbs(c.blue() - 210) <= 4;
        }
        if (grey * 2 >= inCell.width())
            frameRows << y;
    }
    // The first and last grey lines must be more than half the picture's height apart. A single
    // visible line gives a distance of 0 and fails, so top and bottom must both be on screen.
    QVERIFY2(!frameRows.isEmpty() && frameRows.last() - frameRows.first() > inCell.height() / 2,
             qPrintable(QStringLiteral("frame lines at %1 of %2 rows").arg(
                 [&] { QStringList r; for (int y : frameRows) r << QString::number(y); return r.join(','); }(),
                 QString::number(inCell.height()))));
    for (QLabel* caption : cell->findChildren<QLabel*>()) {
        // Compares upper edges: each label with text must start lower than the picture does.
        if (caption != picture && !caption->text().isEmpty())
            QVERIFY(caption->mapTo(cell, QPoint(0, 0)).y() > picture->mapTo(cell, QPoint(0, 0)).y());
    }
}

void TstFacePassing::shortcuts_data()
{
    QTest::addColumn<QString>("button");
    // The range includes today, so 7 days means going back 6, from 15 to 9 March, and 30 days
    // means going back 29, to 14 February.
    QTest::addColumn<int>("daysBack");
    QTest::newRow("today") << "btnToday" << 0;
    QTest::newRow("last 7 days") << "btnLast7Days" << 6;
    QTest::newRow("last 30 days") << "btnLast1Month" << 29;
}

void TstFacePassing::shortcuts()
{
    QFETCH(QString, button);
    QFETCH(int, daysBack);
    const QDate today(2031, 3, 15);
    // Times of day other than the defaults, to show which part a shortcut replaces: the start
    // keeps its 8:30 and gets a new date, while the end gets both today's date and 23:59:59.
    ui->oStartTimeEdit->setDateTime(QDateTime(QDate(2030, 1, 2), QTime(8, 30, 0)));
    ui->oEndTimeEdit->setDateTime(QDateTime(QDate(2030, 1, 3), QTime(9, 15, 0)));
    QPushButton* const quick[] = {ui->btnToday, ui->btnLast7Days, ui->btnLast1Month};
    for (QPushButton* b : quick) {
        QVERIFY(b->isCheckable());
        // All three start checked, so the click must clear the other two. The pressed one is
        // checked as well and must not be left toggled off by its own click.
        b->setChecked(true);
    }
    QPushButton* pressed = button == QLatin1String("btnToday")       ? ui->btnToday
                           : button == QLatin1String("btnLast7Days") ? ui->btnLast7Days
                                                                     : ui->btnLast1Month;
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(ui->oStartTimeEdit->dateTime(), QDateTime(today.addDays(-daysBack), QTime(8, 30, 0)));
    QCOMPARE(ui->oEndTimeEdit->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    for (QPushButton* b : quick)
        QCOMPARE(b->isChecked(), b == pressed);
    // A shortcut fills in the times and leaves the query to the search button.
    QVERIFY(Names().isEmpty());
}

void TstFacePassing::editRange()
{
    for (QDateTimeEdit* edit : {ui->oStartTimeEdit, ui->oEndTimeEdit}) {
        QCOMPARE(edit->minimumDateTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0)));
        QCOMPARE(edit->maximumDateTime(), QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
        QCOMPARE(edit->displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    }
    ui->oStartTimeEdit->setDateTime(QDateTime(QDate(1969, 12, 31), QTime(23, 0, 0)));
    // 2^31 seconds after the start of 1970, one more than a signed 32-bit number can hold. The
    // edit cuts it back to the end of 2037, which is the 2145916799 in the condition below.
    ui->oEndTimeEdit->setDateTime(QDateTime(QDate(2038, 1, 19), QTime(3, 14, 8)));
    QCOMPARE(ui->oStartTimeEdit->dateTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0)));
    QCOMPARE(ui->oEndTimeEdit->dateTime(), QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
    m_form->on_queryBtn_clicked();
    const Strings counts = Calls("FaceAlarmQueryElement");
    QCOMPARE(counts, Strings{"0;16,0;1,3,0;1,4,2145916799;1,7,"});
    // Every stored record lies in that range.
    QVERIFY(m_form->Total() >= 300);
}

void TstFacePassing::resetQueriesToday()
{
    ui->oAlarmSrcEdit->setText(QStringLiteral("Gate"));
    ui->oStartTimeEdit->setDateTime(QDateTime(QDate(2031, 2, 1), QTime(0, 0, 0)));
    ui->oEndTimeEdit->setDateTime(QDateTime(QDate(2031, 2, 2), QTime(12, 0, 0)));
    // Searches with the old source and the February dates, and moves off the first page where
    // possible, so that the reset has something to undo in every field.
    SearchCaptures(20);
    m_form->on_nextBtn_clicked();
    SimControl::ClearCalls();
    m_form->on_resetBtn_clicked();
    // The source item is missing and the times are those of today, so the reset clears the fields
    // before it searches. All 20 captures of today are then found.
    QCOMPARE(Calls("FaceAlarmQueryElement"),
             Strings{QString("0;16,0;1,3,") + kDayStart + ";1,4," + kDayEnd + ";1,7,"});
    QCOMPARE(Calls("FaceAlarmGetElement"), Strings{"0,16,0"});
    QCOMPARE(ui->oAlarmSrcEdit->text(), QString());
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(ui->labelTotal->text(), QStringLiteral("1 - 16 Total 20"));

    // ResetData: no call, nothing shown.
    SimControl::ClearCalls();
    // Opens the detail panel, so that its being hidden after ResetData means something. The
    // picture fetched for it is cleared from the recorded calls on the next lines.
    m_form->OnCellClicked(int(m_form->Records().front().lId));
    QVERIFY(!ui->frameDetail->isHidden());
    SimControl::ClearCalls();
    // Unlike the reset button, this empties the form without a query.
    m_form->ResetData();
    QVERIFY(Names().isEmpty());
    QVERIFY(m_form->Records().empty());
    QCOMPARE(ui->tableWidget->rowCount(), 0);
    QVERIFY(ui->frameDetail->isHidden());
    QCOMPARE(ui->labelTotal->text(), QStringLiteral("Total 0"));
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/1"));
}

void TstFacePassing::selection()
{
    SearchCaptures(10);
    PicTableWidget* grid = ui->tableWidget;
    QVERIFY(ui->frameDetail->isHidden());
    const int columnsWide = grid->columnCount();
    FaceShowPictrueWdt* before = grid->PicAt(0, 1);
    // The ids are read before the click, because opening the panel rebuilds the grid and the old
    // cell must not be used after that. Later, its pointer is merely compared.
    const int first = before->GetId();
    const int second = grid->PicAt(0, 0)->GetId();

    SimControl::ClearCalls();
    // A real mouse click inside the cell, so that the way from the cell widget to the form is
    // tested too.
    QTest::mouseClick(before, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(!ui->frameDetail->isHidden());
    QCOMPARE(m_form->SelectedId(), first);
    QCOMPARE(Calls("FaceGetBigPicSingle"), Strings{QString::number(first)});
    // Rebuilt for the narrower grid, the clicked record's cell current and highlighted.
    QVERIFY(grid->columnCount() < columnsWide);
    FaceShowPictrueWdt* current = grid->PicAt(grid->currentRow(), grid->currentColumn());
    QVERIFY(current && current != before);
    QCOMPARE(current->GetId(), first);
    QVERIFY(current->styleSheet().contains(QLatin1String("rgb(255, 153, 51)")));
    // All ten captures come from one channel, so the source of the front record also fits the one
    // clicked.
    QCOMPARE(ui->oDetailForm->findChild<QLineEdit*>(QStringLiteral("oAlarmSrc"))->text(),
             QString::fromStdString(m_form->Records().front().strAlarmSrc));
    // The record of the page keeps the fetched snapshot.
    for (const CFaceAlarmLogInfo& r : m_form->Records())
        QCOMPARE(r.baBigPic.isEmpty(), r.lId != first);

    // With the detail shown a click refills it only; the same record again fetches again.
    FaceShowPictrueWdt* other = grid->PicAt(0, 0);
    // The rebuild keeps the records in their order: the first cell still shows the same record in
    // a new widget.
    QCOMPARE(other->GetId(), second);
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(50, 50));
    // The same widget is still in place, so with the panel already open the grid is not rebuilt.
    // That is also why current can still be read below.
    QCOMPARE(grid->PicAt(0, 0), other);
    QCOMPARE(m_form->SelectedId(), second);
    // Three clicks give three fetches. The second click on the same record is not answered from
    // the picture already loaded.
    QCOMPARE(Calls("FaceGetBigPicSingle"),
             (Strings{QString::number(first), QString::number(second), QString::number(second)}));
    QVERIFY(other->styleSheet().contains(QLatin1String("rgb(255, 153, 51)")));
    QVERIFY(!current->styleSheet().contains(QLatin1String("rgb(255, 153, 51)")));

    // An id without record hides the detail and rebuilds.
    m_form->OnCellClicked(-12345);
    QVERIFY(ui->frameDetail->isHidden());
    // With the panel gone the grid has its full width again and returns to the number of columns
    // it began with.
    QCOMPARE(grid->columnCount(), columnsWide);

    // A page fetch drops the selection and hides the detail.
    m_form->OnCellClicked(second);
    QVERIFY(!ui->frameDetail->isHidden());
    m_form->on_homeBtn_clicked();
    // -1 stands for no selection. Home fetches page 1 again although it is on screen, and that is
    // enough to drop the selected record.
    QCOMPARE(m_form->SelectedId(), -1);
    QVERIFY(ui->frameDetail->isHidden());
    QCOMPARE(grid->columnCount(), columnsWide);
}

HALVERN_TEST_MAIN(TstFacePassing)
#include "tst_face_passing.moc"
} // namespace tst_face_passing
