// The calendar pop-up and its recording day grid.
#include <QImage>
#include <QLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QtTest>
#include <memory>

#include "custom_calendar.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_custom_calendar {

namespace {

// Exposes the grid's cell painting.
class GridProbe : public CalendarPlayback
{
public:
    using CalendarPlayback::paintCell;

    // The cell starts at (0, 0), so pixel positions in the tests are positions within the cell.
    // The black fill makes a spot that paintCell leaves untouched differ from the expected
    // colours.
    QImage Paint(const QDate& date, const QSize& size = QSize(44, 30)) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        paintCell(&painter, QRect(QPoint(0, 0), size), date);
        return image;
    }
};

// rgb() returns the value with full alpha, the same form that pixel() gives for an RGB32 image, so
// the two can be compared directly.
QRgb Rgb(const char* name)
{
    return QColor(name).rgb();
}

// Brightest red channel inside the cell: the digits' colour.
int BrightestText(const QImage& cell)
{
    // The three-pixel margin keeps the selection frame out, whose red of 255 would hide the
    // digits' value. The fill still counts: a day marked #c33333 would give at least 195, so this
    // suits unmarked days.
    int best = 0;
    for (int y = 3; y < cell.height() - 3; ++y)
        for (int x = 3; x < cell.width() - 3; ++x)
            best = qMax(best, qRed(cell.pixel(x, y)));
    return best;
}

// A name that matches no button gives null, and the tests use the result at once, so the names
// must be the object names set in the calendar.
QPushButton* Button(CustomCalendar& cal, const char* name)
{
    return cal.findChild<QPushButton*>(name);
}

// The picker buttons share one object name, so they can only be told apart by place. Sorting by
// row and then by column gives reading order: index 0 is "Jan" or the first year, and index 2 is
// "Mar".
QList<QPushButton*> Pickers(CustomCalendar& cal)
{
    QList<QPushButton*> list = cal.findChildren<QPushButton*>("BtnCustomDate");
    std::sort(list.begin(), list.end(),
        [](QPushButton* a, QPushButton* b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    return list;
}

QStringList PickerTexts(CustomCalendar& cal)
{
    QStringList texts;
    for (QPushButton* b : Pickers(cal))
        texts << b->text();
    return texts;
}

// One page of the year picker is twelve years in a row: Years(2001) runs from 2001 to 2012.
QStringList Years(int first)
{
    QStringList list;
    for (int i = 0; i < 12; ++i)
        list << QString::number(first + i);
    return list;
}

// Returning both values as a pair lets one QCOMPARE check year and month together.
QPair<int, int> Page(CustomCalendar& cal)
{
    int year = 0, month = 0;
    cal.GetCurrentPage(year, month);
    return {year, month};
}

} // namespace

// Each test builds its own calendar or grid, so no widget state passes from one to the next. What
// they share is the site, the simulated log and the process-wide default locale.
class TstCustomCalendar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void dayGridStopsAtTheLimits();
    void monthPickerStepsTheYear();
    void yearPickerPages();
    void yearPage_data();
    void yearPage();
    void unknownMonthName();
    void showDateTimeOutOfRange();

    void recordMonthColours_data();
    void recordMonthColours();
    void recordMarksOnlyItsMonth();
    void selectedDayFrameAndTextColours();
    void todayIsBold();
    void headerFollowsFirstDayOfWeek();

    void clickOnADayByMode_data();
    void clickOnADayByMode();
    void okInTimeMode();
    void timeFormat_data();
    void timeFormat();
    void monthModePicksAMonth();
    void monthModePicksAYear();

private:
    QRect CellRect(CustomCalendar& cal, const QDate& date);

    std::unique_ptr<TestSite> m_site;
};

void TstCustomCalendar::initTestCase()
{
    // The site is made once, before the first test, and lives as long as the test object. If this
    // function fails, Qt Test runs none of the tests.
    m_site = std::make_unique<TestSite>();
    QVERIFY(m_site->IsValid());
}

void TstCustomCalendar::init()
{
    // Qt Test calls this before each test and each data row, so a log check cannot be met by a
    // line left over from an earlier one.
    SimControl::ClearLog();
}

// Where the grid draws a day (selects it on the way).
QRect TstCustomCalendar::CellRect(CustomCalendar& cal, const QDate& date)
{
    CalendarPlayback* grid = cal.findChild<CalendarPlayback*>("calendarWidget");
    // This is the object name that QCalendarWidget gives its internal table view; the day cells
    // are items of that view.
    QTableView* view = grid->findChild<QTableView*>("qt_calendar_calendarview");
    // Selecting the date turns the grid to its month and makes its cell the current index, which
    // spares working out row and column from the first day of the week.
    grid->setSelectedDate(date);
    // The rectangle is in viewport coordinates, so a click at its centre must be sent to the
    // view's viewport. It holds only while the page and the layout stay as they are.
    return view->visualRect(view->currentIndex());
}

// The range runs from January 2001 to December 2036. At either end a further step must leave both
// the page and the grid alone and send no page signal.
void TstCustomCalendar::dayGridStopsAtTheLimits()
{
    CustomCalendar cal;
    CalendarPlayback* grid = cal.findChild<CalendarPlayback*>("calendarWidget");
    QSignalSpy pages(&cal, &CustomCalendar::currentpage_changed);

    cal.SetDateTime(QDateTime(QDate(2001, 1, 20), QTime(8, 0)));
    QCOMPARE(Page(cal), qMakePair(2001, 1));
    // Setting the date may itself turn the page, so the spy is emptied to count only what the
    // click causes.
    pages.clear();
    Button(cal, "btnMonthPrevious")->click();
    QCOMPARE(Page(cal), qMakePair(2001, 1));
    QCOMPARE(grid->yearShown(), 2001);
    QCOMPARE(grid->monthShown(), 1);
    QCOMPARE(pages.count(), 0);
    Button(cal, "btnMonthNext")->click();
    QCOMPARE(Page(cal), qMakePair(2001, 2));
    QCOMPARE(pages.count(), 1);
    // The signal carries the year first, then the month.
    QCOMPARE(pages.at(0).at(0).toInt(), 2001);
    QCOMPARE(pages.at(0).at(1).toInt(), 2);

    cal.SetDateTime(QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    QCOMPARE(Page(cal), qMakePair(2036, 12));
    pages.clear();
    Button(cal, "btnMonthNext")->click();
    QCOMPARE(Page(cal), qMakePair(2036, 12));
    QCOMPARE(grid->monthShown(), 12);
    QCOMPARE(pages.count(), 0);
    Button(cal, "btnMonthPrevious")->click();
    QCOMPARE(Page(cal), qMakePair(2036, 11));
}

void TstCustomCalendar::monthPickerStepsTheYear()
{
    CustomCalendar cal;
    CalendarPlayback* grid = cal.findChild<CalendarPlayback*>("calendarWidget");
    cal.SetDateTime(QDateTime(QDate(2002, 5, 10), QTime()));
    Button(cal, "btnMonthInCalendar")->click();
    // The calendar is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the frame would appear if the calendar were shown.
    QVERIFY(!cal.findChild<QFrame*>("frameMonth")->isVisibleTo(&cal));
    QVERIFY(cal.findChild<QFrame*>("PanelBackgroud5")->isVisibleTo(&cal));
    QCOMPARE(PickerTexts(cal),
        QStringList({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}));

    QPushButton* prev = Button(cal, "btnMonthPrevious");
    QPushButton* next = Button(cal, "btnMonthNext");
    QPushButton* year = Button(cal, "btnYearInCalendar");
    // While the months are listed, the arrows step the title's year. The first click goes from
    // 2002 to 2001, and the second must stop at the lower limit.
    prev->click();
    QCOMPARE(year->text(), QString("2001"));
    prev->click();
    QCOMPARE(year->text(), QString("2001"));
    QCOMPARE(grid->yearShown(), 2002); // only the title moves

    // From 2001 it takes 35 clicks to reach 2036; the other five check that the title stops there.
    for (int i = 0; i < 40; ++i)
        next->click();
    QCOMPARE(year->text(), QString("2036"));

    QSignalSpy pages(&cal, &CustomCalendar::currentpage_changed);
    QSignalSpy chosen(&cal, &CustomCalendar::selected_datetime);
    // The pick joins the title's year with the button's month, so the grid jumps from May 2002 to
    // March 2036 in one page change, and the day grid replaces the picker.
    Pickers(cal).at(2)->click(); // "Mar"
    QCOMPARE(grid->yearShown(), 2036);
    QCOMPARE(grid->monthShown(), 3);
    QCOMPARE(pages.count(), 1);
    QCOMPARE(chosen.count(), 0); // mode 0 only turns the grid
    QVERIFY(cal.findChild<QFrame*>("frameMonth")->isVisibleTo(&cal));
    QVERIFY(!cal.findChild<QFrame*>("PanelBackgroud5")->isVisibleTo(&cal));
}

void TstCustomCalendar::yearPickerPages()
{
    CustomCalendar cal;
    CalendarPlayback* grid = cal.findChild<CalendarPlayback*>("calendarWidget");
    cal.SetDateTime(QDateTime(QDate(2005, 7, 1), QTime()));
    // 2005 falls on the first page, so the list starts at 2001 and not at the year shown.
    Button(cal, "btnYearInCalendar")->click();
    QCOMPARE(PickerTexts(cal), Years(2001));

    QPushButton* prev = Button(cal, "btnMonthPrevious");
    QPushButton* next = Button(cal, "btnMonthNext");
    prev->click();
    QCOMPARE(PickerTexts(cal), Years(2001));
    QVERIFY(TestSite::Logged(3, "Invalid year page [-1]"));

    // Reaching 2013 also shows that the refused step did not move the stored page: from page -1,
    // one step forward would only have led back to 2001.
    next->click();
    QCOMPARE(PickerTexts(cal), Years(2013));
    next->click();
    QCOMPARE(PickerTexts(cal), Years(2025));
    // The next check compares the whole log, so earlier lines have to go first. The "L3" in the
    // expected line is the log level.
    SimControl::ClearLog();
    next->click();
    QCOMPARE(PickerTexts(cal), Years(2025));
    QCOMPARE(SimControl::LogLines(), QStringList({"L3 Invalid year page [3]"}));

    // The page starts at 2025, so index 5 is 2030. Picking a year keeps the grid's month, here
    // July.
    Pickers(cal).at(5)->click(); // "2030"
    QCOMPARE(grid->yearShown(), 2030);
    QCOMPARE(grid->monthShown(), 7);
    QCOMPARE(Page(cal), qMakePair(2030, 7));
}

// For valid years the page is (year - 2001) / 12 in whole numbers: 2012 gives 11 / 12 = 0, 2013
// gives 12 / 12 = 1 and 2036 gives 35 / 12 = 2. Years before 2001 fall back to page 0 and are
// logged.
void TstCustomCalendar::yearPage_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("logged");
    QTest::newRow("1999") << 1999 << 0 << true;
    QTest::newRow("2000") << 2000 << 0 << true;
    QTest::newRow("2001") << 2001 << 0 << false;
    QTest::newRow("2012") << 2012 << 0 << false;
    QTest::newRow("2013") << 2013 << 1 << false;
    QTest::newRow("2024") << 2024 << 1 << false;
    QTest::newRow("2025") << 2025 << 2 << false;
    QTest::newRow("2036") << 2036 << 2 << false;
}

void TstCustomCalendar::yearPage()
{
    QFETCH(int, year);
    QFETCH(int, page);
    QFETCH(bool, logged);
    CustomCalendar cal;
    QCOMPARE(cal.YearPage(year), page);
    // The rows that expect false matter as much: a valid year must not leave this line in the log.
    QCOMPARE(TestSite::Logged(4, QString("Invalid year [%1]").arg(year)), logged);
}

void TstCustomCalendar::unknownMonthName()
{
    CustomCalendar cal;
    QCOMPARE(cal.MonthFromName("Dec"), 12);
    // Only the exact short name counts. The full name is not recognised and falls back to 1,
    // January, with a log line.
    QCOMPARE(cal.MonthFromName("December"), 1);
    QVERIFY(TestSite::Logged(3, "Invalid month [December]"));
}

void TstCustomCalendar::showDateTimeOutOfRange()
{
    CustomCalendar cal;
    QTimeEdit* time = cal.findChild<QTimeEdit*>("timeEdit");

    // ShowDateTime changes its argument: a date before the range becomes today at midnight, so the
    // 10:00 is lost as well. The caller's variable and the widgets must then agree.
    QDateTime early(QDate(1999, 5, 5), QTime(10, 0));
    cal.ShowDateTime(early);
    QCOMPARE(early, QDateTime(QDate::currentDate(), QTime(0, 0)));
    QCOMPARE(cal.GetSelectedDate(), QDate::currentDate());
    QCOMPARE(time->time(), QTime(0, 0));

    // The last second of the range is still valid, so it must come back unchanged.
    QDateTime last(QDate(2036, 12, 31), QTime(23, 59, 59));
    cal.ShowDateTime(last);
    QCOMPARE(last, QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    QCOMPARE(cal.GetSelectedDate(), QDate(2036, 12, 31));
    QCOMPARE(time->time(), QTime(23, 59, 59));
    QCOMPARE(Page(cal), qMakePair(2036, 12));
}

// Only 1 and 2 have a colour of their own; any other status tried here, 3 and -1 included, looks
// like a day without a record.
void TstCustomCalendar::recordMonthColours_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("colour");
    QTest::newRow("none") << 0 << "#192433";
    QTest::newRow("1") << 1 << "#c33333";
    QTest::newRow("2") << 2 << "#339cff";
    QTest::newRow("3") << 3 << "#192433";
    QTest::newRow("-1") << -1 << "#192433";
}

void TstCustomCalendar::recordMonthColours()
{
    QFETCH(int, status);
    QFETCH(QString, colour);
    GridProbe grid;
    grid.setCurrentPage(2024, 3);
    // Another day is selected so that its frame does not touch the cell under test.
    grid.setSelectedDate(QDate(2024, 3, 20));
    CRecMonthResult month;
    month.nYear = 2024;
    month.nMonth = 3;
    // anDay counts from zero, so day d is at index d - 1.
    month.anDay[14] = status; // 15 March
    grid.SetRecordMonth(month);

    const QImage cell = grid.Paint(QDate(2024, 3, 15));
    // In a 44 by 30 cell these are (4, 4) and (39, 25), opposite corners of the fill and clear of
    // the digits in the middle.
    QCOMPARE(cell.pixel(4, 4), QColor(colour).rgb());
    QCOMPARE(cell.pixel(cell.width() - 5, cell.height() - 5), QColor(colour).rgb());
    // A one-pixel line of the background stays around every cell.
    QCOMPARE(cell.pixel(0, 10), Rgb("#192433"));
    QCOMPARE(cell.pixel(10, cell.height() - 1), Rgb("#192433"));
}

void TstCustomCalendar::recordMarksOnlyItsMonth()
{
    GridProbe grid;
    grid.setSelectedDate(QDate(2024, 3, 20));
    CRecMonthResult month;
    month.nYear = 2024;
    month.nMonth = 3;
    // Every day is marked, so a neighbouring date drawn in the background colour can only come
    // from the month check, not from an empty entry.
    for (int day = 1; day <= 31; ++day)
        month.anDay[day - 1] = 1;
    grid.SetRecordMonth(month);

    grid.setCurrentPage(2024, 3);
    QCOMPARE(grid.Paint(QDate(2024, 3, 1)).pixel(4, 4), Rgb("#c33333"));
    QCOMPARE(grid.Paint(QDate(2024, 3, 31)).pixel(4, 4), Rgb("#c33333"));
    // Both of these days can appear on the March page, before and after the month itself. The
    // marks must not reach them through their day numbers, nor reach the same day of another year
    // below.
    QCOMPARE(grid.Paint(QDate(2024, 2, 29)).pixel(4, 4), Rgb("#192433"));
    QCOMPARE(grid.Paint(QDate(2024, 4, 1)).pixel(4, 4), Rgb("#192433"));
    QCOMPARE(grid.Paint(QDate(2023, 3, 1)).pixel(4, 4), Rgb("#192433"));

    // Turning the page keeps the marks; the March days at April's start stay marked.
    grid.setCurrentPage(2024, 4);
    QCOMPARE(grid.Paint(QDate(2024, 3, 31)).pixel(4, 4), Rgb("#c33333"));
    // 2 April has a marked counterpart in March, so this shows that the marks stay tied to the
    // month they were set for and not to the page shown.
    QCOMPARE(grid.Paint(QDate(2024, 4, 2)).pixel(4, 4), Rgb("#192433"));

    grid.ClearRecordMonth();
    QCOMPARE(grid.Paint(QDate(2024, 3, 31)).pixel(4, 4), Rgb("#192433"));
}

void TstCustomCalendar::selectedDayFrameAndTextColours()
{
    GridProbe grid;
    grid.setCurrentPage(2024, 3);
    grid.setSelectedDate(QDate(2024, 3, 15));
    CRecMonthResult month;
    month.nYear = 2024;
    month.nMonth = 3;
    month.anDay[14] = 2;
    grid.SetRecordMonth(month);

    // The frame sits on the shrunk rectangle, also on a marked day.
    const QImage selected = grid.Paint(QDate(2024, 3, 15));
    // (1, 15) lies on the left edge of the frame and (20, 1) on the top edge, while (5, 5) is
    // inside it and must keep the record colour.
    QCOMPARE(selected.pixel(1, 15), Rgb("#ffb94b"));
    QCOMPARE(selected.pixel(20, 1), Rgb("#ffb94b"));
    QCOMPARE(selected.pixel(5, 5), Rgb("#339cff"));
    const QImage other = grid.Paint(QDate(2024, 3, 16));
    QCOMPARE(other.pixel(1, 15), Rgb("#192433"));

    // Digits of the month shown are white, those of the neighbouring months grey.
    QVERIFY(BrightestText(grid.Paint(QDate(2024, 3, 18))) > 240);
    const int grey = BrightestText(grid.Paint(QDate(2024, 4, 1)));
    QVERIFY2(grey > 150 && grey <= 200, qPrintable(QString::number(grey)));
}

// Today's number is drawn bold: the same digits a year before take less ink.
void TstCustomCalendar::todayIsBold()
{
    const QDate today = QDate::currentDate();
    const QDate yearBefore = today.addYears(-1);
    // addYears turns 29 February into 28 February in a year without that day; the two numbers
    // would then differ and their ink could not be compared.
    if (yearBefore.day() != today.day())
        QSKIP("29 February has no day of the same number a year before");
    GridProbe grid;
    grid.setCurrentPage(today.year(), today.month());
    // The selection goes ten days off, so today has no frame that would count as ink, and it stays
    // within the month: day 20 gives 10, day 15 gives 25.
    grid.setSelectedDate(today.addDays(today.day() > 15 ? -10 : 10));
    // A threshold of 128 lies above the background's red of 25 and below the grey of neighbouring
    // months' digits, so both white and grey numbers are counted.
    auto ink = [](const QImage& cell) {
        int count = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                count += qRed(cell.pixel(x, y)) > 128;
        return count;
    };
    const int bold = ink(grid.Paint(today, QSize(60, 40)));
    const int normal = ink(grid.Paint(yearBefore, QSize(60, 40)));
    // Bold must take over a fifth more ink: with 100 normal pixels, 120 is not enough and 121 is.
    // The check for normal > 0 stops an empty cell from passing as the thinner one.
    QVERIFY2(normal > 0 && bold > normal * 6 / 5, qPrintable(QString("%1 against %2").arg(bold).arg(normal)));
}

void TstCustomCalendar::headerFollowsFirstDayOfWeek()
{
    // A default-constructed QLocale is a copy of the current default, kept to restore it, since
    // setDefault acts on the whole process.
    const QLocale saved;
    auto labels = [](CustomCalendar& cal) {
        QStringList texts;
        // The object names mark places in the header, not the days shown: with a week that starts
        // on Monday, label_sun reads "Mon".
        for (const char* name :
            {"label_sun", "label_mon", "label_tue", "label_wed", "label_thu", "label_fri", "label_sat"})
            texts << cal.findChild<QLabel*>(name)->text();
        return texts;
    };

    // The locale is set before each calendar is built. It decides only the order here; the day
    // names stay English under the German locale too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        CustomCalendar cal;
        QCOMPARE(labels(cal), QStringList({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        CustomCalendar cal;
        QCOMPARE(labels(cal), QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    }
    QLocale::setDefault(saved);
}

// Mode 2 holds back calendar_clicked, because its choice is complete only with the time and OK.
// Modes 1 and 3 close the calendar on the click, while 0 and 2 leave it open.
void TstCustomCalendar::clickOnADayByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("clickedEmitted");
    QTest::addColumn<bool>("staysShown");
    QTest::newRow("0 embedded") << 0 << true << true;
    QTest::newRow("1 a day") << 1 << true << false;
    QTest::newRow("2 a day and a time") << 2 << false << true;
    QTest::newRow("3 a month") << 3 << true << false;
}

void TstCustomCalendar::clickOnADayByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, clickedEmitted);
    QFETCH(bool, staysShown);

    CustomCalendar cal;
    cal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cal));
    cal.SetCalendarMode(mode);
    if (mode == 3)
        cal.findChild<QFrame*>("frameMonth")->show(); // mode 3 opens on the month picker
    // Changing the mode and showing the frame can move the grid. The layout has to settle before
    // the cell is measured, or the click could land on another day.
    cal.layout()->activate();
    QCoreApplication::processEvents();
    const QRect target = CellRect(cal, QDate(2024, 3, 14));
    // CellRect has just selected the 14th, so the selection is moved back to the 13th; otherwise
    // the click would change nothing and selection_changed would not fire. Both days are in March
    // 2024, so the measured rectangle still fits.
    cal.SetDateTime(QDateTime(QDate(2024, 3, 13), QTime(9, 30)));

    QSignalSpy selection(&cal, &CustomCalendar::selection_changed);
    QSignalSpy clicked(&cal, &CustomCalendar::calendar_clicked);
    QSignalSpy chosen(&cal, &CustomCalendar::selected_datetime);
    QWidget* view = cal.findChild<QTableView*>("qt_calendar_calendarview")->viewport();
    QTest::mouseClick(view, Qt::LeftButton, {}, target.center());

    QCOMPARE(cal.GetSelectedDate(), QDate(2024, 3, 14));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.at(0).at(0).toDate(), QDate(2024, 3, 14));
    QCOMPARE(clicked.count(), clickedEmitted ? 1 : 0);
    // The spy is empty when no signal is expected, so its first entry may be read only in this
    // case.
    if (clickedEmitted)
        QCOMPARE(clicked.at(0).at(0).toDate(), QDate(2024, 3, 14));
    // A click on a day never sends selected_datetime in these four modes; that signal belongs to
    // OK and to the month and year pickers of mode 3.
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(cal.isVisible(), staysShown);
}

void TstCustomCalendar::okInTimeMode()
{
    CustomCalendar cal;
    cal.SetCalendarMode(2);
    QVERIFY(cal.findChild<QFrame*>("PanelBackground8")->isVisibleTo(&cal));
    cal.show();
    cal.SetDateTime(QDateTime(QDate(2030, 2, 3), QTime(4, 5, 6)));

    QSignalSpy chosen(&cal, &CustomCalendar::selected_datetime);
    // OK joins the selected day with the time field, seconds included, sends the result once and
    // hides the calendar.
    cal.findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toDateTime(), QDateTime(QDate(2030, 2, 3), QTime(4, 5, 6)));
    QVERIFY(!cal.isVisible());

    // Another mode hides the time row again.
    cal.SetCalendarMode(1);
    QVERIFY(!cal.findChild<QFrame*>("PanelBackground8")->isVisibleTo(&cal));
}

// 1 and 2 shorten the format; the other values tried, 0 and 3, give the full time with seconds.
void TstCustomCalendar::timeFormat_data()
{
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("format");
    QTest::newRow("1 minutes") << 1 << "HH:mm";
    QTest::newRow("2 hours") << 2 << "HH";
    QTest::newRow("0 seconds") << 0 << "HH:mm:ss";
    QTest::newRow("3 seconds") << 3 << "HH:mm:ss";
}

void TstCustomCalendar::timeFormat()
{
    QFETCH(int, precision);
    QFETCH(QString, format);
    CustomCalendar cal;
    cal.SetCalendarMode(2);
    cal.SetTimeFormat(precision);
    QCOMPARE(cal.findChild<QTimeEdit*>("timeEdit")->displayFormat(), format);
}

void TstCustomCalendar::monthModePicksAMonth()
{
    CustomCalendar cal;
    cal.SetDateTime(QDateTime(QDate(2027, 9, 14), QTime(12, 0)));
    cal.show();
    cal.SetCalendarMode(3);
    QVERIFY(cal.findChild<QFrame*>("PanelBackgroud5")->isVisibleTo(&cal));
    QVERIFY(!cal.findChild<QFrame*>("frameMonth")->isVisibleTo(&cal));
    QCOMPARE(PickerTexts(cal).first(), QString("Jan"));

    QSignalSpy chosen(&cal, &CustomCalendar::selected_datetime);
    // The arrow moves only the title's year, and the pick has to use that year rather than the
    // 2027 set above.
    Button(cal, "btnMonthNext")->click(); // title year 2028
    Pickers(cal).at(5)->click(); // "Jun"
    QCOMPARE(chosen.count(), 1);
    // A month is reported as its first day at midnight; the day 14 and the time 12:00 set earlier
    // are dropped.
    QCOMPARE(chosen.at(0).at(0).toDateTime(), QDateTime(QDate(2028, 6, 1), QTime(0, 0)));
    QVERIFY(!cal.isVisible());
}

void TstCustomCalendar::monthModePicksAYear()
{
    CustomCalendar cal;
    cal.SetDateTime(QDateTime(QDate(2027, 9, 14), QTime(12, 0)));
    cal.show();
    cal.SetCalendarMode(3);

    QSignalSpy chosen(&cal, &CustomCalendar::selected_datetime);
    Button(cal, "btnYearInCalendar")->click();
    // 2027 is on the third page, as (2027 - 2001) / 12 is 2, and that page starts at 2001 + 24 =
    // 2025.
    QCOMPARE(PickerTexts(cal), Years(2025));
    Pickers(cal).at(0)->click(); // "2025"
    QCOMPARE(chosen.count(), 1);
    // In mode 3 a year is also a final choice: the month stays September, and day and time become
    // the 1st at midnight.
    QCOMPARE(chosen.at(0).at(0).toDateTime(), QDateTime(QDate(2025, 9, 1), QTime(0, 0)));
    QVERIFY(!cal.isVisible());
}

HALVERN_TEST_MAIN(TstCustomCalendar)
#include "tst_custom_calendar.moc"
} // namespace tst_custom_calendar
