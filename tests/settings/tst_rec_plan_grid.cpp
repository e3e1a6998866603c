// The week schedule grid driven with synthetic mouse events on a fixed geometry: painting
// and erasing quarters, the limit box and its guard, copying and deleting, the editor's
// placement and the cursors; and the cells and scale painted into images.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

#include "my_messag_box.h"
#include "rec_plan_delegate.h"
#include "rec_plan_table_view_ex.h"
#include "rec_plan_time_section.h"
#include "rec_plan_view_header.h"
#include "svc_common_util.h"
#include "svc_schedule.h"
#include "test_main.h"
#include "test_site.h"
#include "time_section.h"

namespace tst_rec_plan_grid {

namespace {

// ShowsLimit compares this with the box's label word for word, so the wording here must follow the
// text the grid shows.
const QString kLimitText = QStringLiteral("A maximum of 8 time periods is allowed.");

// Takes "hh:mm" bounds and appends the seconds, as plan times are stored as "hh:mm:ss". "24:00" is
// a valid end and stays "24:00:00".
CPeriod Period(const QString& start, const QString& end, int kind = 0, int res = -1)
{
    CPeriod period;
    period.strStart = (start + ":00").toStdString();
    period.strEnd = (end + ":00").toStdString();
    period.nKind = kind;
    period.nRes = res;
    return period;
}

// "01:00-02:00,02:15-03:00" into the first slots of a day.
CDayPlan Day(const QString& spec)
{
    // Slots are filled from 0 with no gaps, and an empty spec leaves the day as constructed. The
    // slot index is not checked, so a spec must not hold more periods than aPeriod has slots.
    CDayPlan day;
    int i = 0;
    for (const QString& part : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList bounds = part.split(QLatin1Char('-'));
        day.aPeriod[i++] = Period(bounds[0], bounds[1]);
    }
    return day;
}

// The non-empty periods of a day as "hh:mm:ss-hh:mm:ss", in slot order, then "|" and the
// number of empty slots that stand before a non-empty one.
QString Spans(const CDayPlan& day)
{
    // A slot is empty when both its times read as zero, so 00:00-00:15 still counts as a period.
    // Empty slots are added to the gaps once a period follows them, so trailing ones do not show:
    // two empty slots and then 03:00-04:00 give "03:00:00-04:00:00|2".
    QStringList spans;
    int gaps = 0;
    int empty = 0;
    for (const CPeriod& period : day.aPeriod) {
        const bool isEmpty = CCommonUtil::TimeStringToSecCount2(period.strStart) == 0
            && CCommonUtil::TimeStringToSecCount2(period.strEnd) == 0;
        if (isEmpty) {
            ++empty;
            continue;
        }
        gaps += empty;
        empty = 0;
        spans << QString::fromStdString(period.strStart + "-" + period.strEnd);
    }
    return spans.join(',') + (gaps ? QStringLiteral("|%1").arg(gaps) : QString());
}

// The message box is one shared instance, so its label keeps the text of the last box until
// something replaces or clears it.
QLabel* BoxLabel() { return MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel")); }

// Makes paintSection public so that scalePainting can draw single sections into an image without
// showing a header.
class TestHeader : public RecPlanViewHeader
{
public:
    using RecPlanViewHeader::paintSection;
};

// A grid in a host window, with a clock the test moves.
struct GridHost
{
    // Rows 0 to 7 are the weekly rows and the dated holidays start at row 8, so n holidays give 8
    // + n rows. The clock is passed as a lambda that reads the member, so a test moves time by
    // changing "now".
    explicit GridHost(int holidays = 3)
    {
        for (int n = 1; n <= holidays; ++n) {
            CExPlanBean holiday;
            holiday.nNo = n;
            holiday.strDate = QStringLiteral("2026-%1-01").arg(n, 2, 10, QLatin1Char('0')).toStdString();
            plan.lstHoliday.push_back(holiday);
        }
        model.reset(new QStandardItemModel(8 + holidays, 2));
        for (int row = 0; row < 8 + holidays; ++row)
            model->setData(model->index(row, 0),
                row < 8 ? RecPlanTableViewEx::GetDayName(row) : QStringLiteral("2026-%1-01").arg(row - 7));
        host.resize(1100, 420);
        grid = new RecPlanTableViewEx(&host, [this] { return now; });
        now += 10000; // well past the construction's guard
        grid->setGeometry(10, 30, 1080, 380);
        grid->SetPlan(&plan);
        grid->setModel(model.get());
        for (int row = 0; row < 8 + holidays; ++row)
            grid->setRowHeight(row, 22);
        host.show();
    }

    int W0() const { return grid->columnWidth(0); }
    int W1() const { return grid->columnWidth(1); }
    // The middle of a quarter, and a point in a row's band (or below it).
    int X(int quarter) const { return W0() + ((2 * quarter + 1) * W1()) / 192; }
    // The offset of 10 lies in the 22-pixel band at the top of a row, also when selection has
    // enlarged the row. The position is read anew on each call because enlarging one row moves
    // those below it.
    int BandY(int row) const { return grid->rowViewportPosition(row) + 10; }
    // Returns a reference into the plan itself, so tests both set up and read back the grid's data
    // through it. The row must exist, as the result of DayOfRow is dereferenced.
    CDayPlan& DayOf(int row) { return *RecPlanDelegate::DayOfRow(&plan, row); }

    // Delivers the event straight to the viewport, so it has been handled when the call returns.
    // Following Qt's rules, a move names no button of its own, and "buttons" is the state after
    // the event, which is why Release passes none.
    void Send(QEvent::Type type, int x, int y, Qt::MouseButtons buttons)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(x, y), grid->viewport()->mapToGlobal(QPoint(x, y)), button, buttons,
            Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    }
    void Press(int x, int y) { Send(QEvent::MouseButtonPress, x, y, Qt::LeftButton); }
    // Drag and Hover send the same move event; the held left button is the one difference between
    // them.
    void Drag(int x, int y) { Send(QEvent::MouseMove, x, y, Qt::LeftButton); }
    void Hover(int x, int y) { Send(QEvent::MouseMove, x, y, Qt::NoButton); }
    void Release(int x, int y) { Send(QEvent::MouseButtonRelease, x, y, Qt::NoButton); }

    // Runs an action with box answers queued (a wrong box fails the check rather than
    // waiting for an operator); true when the limit box was shown.
    template <typename F> bool ShowsLimit(F action)
    {
        // Text left over from an earlier box would otherwise count as a box shown by this action.
        BoxLabel()->clear();
        for (int i = 0; i < 10; ++i)
            MyMessagBox::QueueTestAnswer(1);
        action();
        RunTimersDueWithin(20);
        // Answers that were not used must go, or they would silently answer a box in a later step.
        MyMessagBox::ClearTestAnswers();
        return BoxLabel()->text() == kLimitText;
    }

    // In milliseconds. Members are destroyed in reverse order, so the host window goes first,
    // while the model, the plan and this clock, all handed to the grid, still exist.
    qint64 now = 1000000;
    CPlanBean plan;
    std::unique_ptr<QStandardItemModel> model;
    QWidget host;
    RecPlanTableViewEx* grid = nullptr;
};

// The entry must be 92 to 95, as it indexes the table directly. The alpha bits are set because
// QImage::pixel returns opaque values for RGB32 images.
QRgb Rgb(int entry)
{
    static const QRgb colours[] = {0x4d5766, 0xffffff, 0x152132, 0x8ac9e5};
    return colours[entry - 92] | 0xff000000;
}

// Differs from all four colours in Rgb, so a pixel that still has this value was not painted.
const QRgb kPaper = qRgb(1, 2, 3);

// Finds text pixels, including those softened by antialiasing. The bar colour, entry 95, has a red
// part of 0x8a = 138 and so stays below the threshold, as do the darker line and background
// colours.
bool Whitish(QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) > 150; }

} // namespace

// Qt Test calls the private slots in turn; one with a "_data" partner runs once per row of that
// table. Each test builds its own GridHost or delegate, so the plan never carries over, while the
// message box is shared.
class TstRecPlanGrid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void editing_data();
    void editing();
    void limitBoxGuard();
    void clickBelowRows();
    void copyTo_data();
    void copyTo();
    void deleteHoliday();
    void editorPlacement();
    void cursors();
    void normalisation_data();
    void normalisation();
    void cellPainting();
    void scalePainting();
};

void TstRecPlanGrid::init() { MyMessagBox::ClearTestAnswers(); }

void TstRecPlanGrid::editing_data()
{
    // Actions on Monday (row 0): "s" selects the row first; "pQ" press in the band at
    // quarter Q, "dQ" drag there, "rQ" release; "*" before an action: it shows the box.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("after");
    // Quarter Q starts at Q * 15 minutes and ends 15 minutes later: 10 gives 02:30 and 20 ends at
    // 05:15. There is no "s" here, so the drag fills from the pressed quarter although the press
    // itself was the one that selected the row.
    QTest::newRow("drag over an empty row") << "" << "p10 d15 d20 r20" << "02:30:00-05:15:00";
    QTest::newRow("drag backwards") << "" << "s p20 d12 r12" << "03:00:00-05:15:00";
    QTest::newRow("touching an end extends") << "01:00-02:00" << "s p8 r8" << "01:00:00-02:15:00";
    QTest::newRow("touching a start extends") << "01:00-02:00" << "s p3 r3" << "00:45:00-02:00:00";
    QTest::newRow("bridging merges") << "01:00-02:00,02:15-03:00" << "s p8 r8" << "01:00:00-03:00:00";
    QTest::newRow("new period sorted first") << "05:00-06:00" << "s p0 r0" << "00:00:00-00:15:00,05:00:00-06:00:00";
    // The press decides between painting and erasing. Quarter 2 is free, so the drag goes on
    // painting when it enters the period; in "erase drag" quarter 4 is covered, so 4 to 7 are
    // removed.
    QTest::newRow("covered quarters") << "01:00-02:00" << "s p2 d6 r6" << "00:30:00-02:00:00";
    QTest::newRow("erase splits") << "01:00-03:00" << "s p6 r6" << "01:00:00-01:30:00,01:45:00-03:00:00";
    QTest::newRow("erase drag") << "01:00-03:00" << "s p4 d7 r7" << "02:00:00-03:00:00";
    QTest::newRow("erase a whole period") << "01:00-01:15,02:00-03:00" << "s p4 r4" << "02:00:00-03:00:00";
    QTest::newRow("last quarter ends the day") << "" << "s p95 r95" << "23:45:00-24:00:00";
    // Quarter 99 lies past the last one, 95, and the drag ends at 24:00. Quarter 94 starts at
    // 23:30, where the old period ends, so the two merge.
    QTest::newRow("drag to the end of the day") << "23:00-23:30" << "s p94 d99 r99" << "23:00:00-24:00:00";
    QTest::newRow("first click selects only") << "01:00-02:00" << "p20 r20" << "01:00:00-02:00:00";
    QTest::newRow("second click edits") << "01:00-02:00" << "p20 r20 p20 r20" << "01:00:00-02:00:00,05:00:00-05:15:00";
    // Eight periods, the most a day may hold, with gaps between them. The seventh lasts an hour,
    // so that a quarter can be cut from its middle.
    const QString eight = "00:00-00:15,00:30-00:45,01:00-01:15,01:30-01:45,02:00-02:15,02:30-02:45,03:00-04:00,"
                          "05:00-05:15";
    QString eightSpans = "00:00:00-00:15:00,00:30:00-00:45:00,01:00:00-01:15:00,01:30:00-01:45:00,"
                               "02:00:00-02:15:00,02:30:00-02:45:00,03:00:00-04:00:00,05:00:00-05:15:00";
    // Quarter 13 is 03:15-03:30, inside 03:00-04:00, and erasing it would need a ninth period. The
    // clock stands still between the two presses, so the box for a split is not held back by the
    // 500 ms guard that limitBoxGuard checks for drags.
    QTest::newRow("split without a free slot, every time") << eight << "s *p13 r13 *p13 r13" << eightSpans;
    QTest::newRow("a ninth period") << eight << "s *p40 r40" << eightSpans;
    // Quarter 16 starts at 04:00, where the seventh period ends, so that period grows and the
    // count stays eight. replace() changes eightSpans itself, so rows that need the original text
    // must come before this one.
    QTest::newRow("a ninth touching period fits") << eight << "s p16 r16"
                                                  << eightSpans.replace("03:00:00-04:00:00", "03:00:00-04:15:00");
}

void TstRecPlanGrid::editing()
{
    QFETCH(QString, before);
    QFETCH(QString, actions);
    QFETCH(QString, after);

    GridHost g;
    g.DayOf(0) = Day(before);
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    for (QString action : actions.split(' ')) {
        if (action == "s") {
            g.grid->SelectRow(0);
            continue;
        }
        // The star is stripped so that the letter comes first again for the code below.
        const bool box = action.startsWith('*');
        if (box)
            action.remove(0, 1);
        const int quarter = action.mid(1).toInt();
        // The middle of a quarter keeps integer rounding away from its borders. In a column 960
        // wide, quarter 10 gives 21 * 960 / 192 = 105, between 100 and 110. Quarter 99 must also
        // come back as 99, so QuarterAt does not clamp to the day.
        const int x = g.X(quarter);
        QCOMPARE(RecPlanTableViewEx::QuarterAt(x, g.W0(), g.W1()), quarter);
        const int y = g.BandY(0);
        const bool shown = g.ShowsLimit([&] {
            if (action[0] == 'p')
                g.Press(x, y);
            else if (action[0] == 'd')
                g.Drag(x, y);
            else
                g.Release(x, y);
        });
        // Checked in both directions: a missing box fails, and so does one on an action without a
        // star.
        QVERIFY2(shown == box, qPrintable(action));
        // Every time the mouse lets go the editor shows the row as it is now.
        QCOMPARE(g.grid->TimeSection()->isHidden(), false);
    }
    QCOMPARE(Spans(g.DayOf(0)), after);
    QCOMPARE(g.grid->SelectedRow(), 0);
    // The grid's editor shows the day as stored.
    CDayPlan shown = g.DayOf(0);
    // SavePeriods gets a copy, so the plan itself stays as the actions left it.
    g.grid->TimeSection()->SavePeriods(shown);
    QCOMPARE(Spans(shown), Spans(g.DayOf(0)));
    // The other rows stay empty.
    for (int row = 1; row < 11; ++row)
        QCOMPARE(Spans(g.DayOf(row)), QString());
}

// Quarter 40 would start a ninth period. With the first box at time 0, the drags at 200 and 499 ms
// stay quiet and the one at 500 shows the box again, which restarts the guard: the next drag, at
// the same clock time, is quiet too.
void TstRecPlanGrid::limitBoxGuard()
{
    GridHost g;
    g.DayOf(0) = Day("00:00-00:15,00:30-00:45,01:00-01:15,01:30-01:45,02:00-02:15,02:30-02:45,03:00-03:15,"
                     "03:30-03:45");
    const CDayPlan before = g.DayOf(0);
    g.grid->SelectRow(0);
    const int y = g.BandY(0);
    // A drag of new quarters past the eighth period: one box, then nothing within 500 ms
    // of its closing.
    QVERIFY(g.ShowsLimit([&] { g.Press(g.X(40), y); }));
    g.now += 200;
    QVERIFY(!g.ShowsLimit([&] { g.Drag(g.X(42), y); }));
    g.now += 299;
    QVERIFY(!g.ShowsLimit([&] { g.Drag(g.X(44), y); }));
    g.now += 1;
    QVERIFY(g.ShowsLimit([&] { g.Drag(g.X(45), y); }));
    QVERIFY(!g.ShowsLimit([&] { g.Drag(g.X(46), y); }));
    g.Release(g.X(46), y);
    // None of the refused quarters, with or without a box, may change the day.
    QVERIFY(!(g.DayOf(0) != before));
}

void TstRecPlanGrid::clickBelowRows()
{
    // One holiday gives nine rows, which leaves free space under the last one: 8 * 22 + 58 = 234
    // pixels with row 0 enlarged, so the click lands at 254.
    GridHost g(1);
    g.DayOf(0) = Day("01:00-02:00");
    const CPlanBean before = g.plan;
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    g.Press(g.X(30), g.BandY(0));
    g.Release(g.X(30), g.BandY(0));
    RecPlanTimeSection* editor = g.grid->TimeSection();
    QVERIFY(editor->isVisible());
    QCOMPARE(g.grid->rowHeight(0), 58);
    const int below = g.grid->rowViewportPosition(8) + g.grid->rowHeight(8) + 20;
    QVERIFY(below < g.grid->viewport()->height());
    g.Press(g.X(30), below);
    g.Release(g.X(30), below);
    QCOMPARE(g.grid->SelectedRow(), -1);
    QVERIFY(!editor->isVisible());
    QCOMPARE(g.grid->rowHeight(0), 22);
    QCOMPARE(g.grid->viewport()->cursor().shape(), Qt::ArrowCursor);
    // Typing in the hidden editor changes no row.
    QLineEdit* hour = editor->Field(1)->findChildren<QLineEdit*>().at(0);
    // The text turning into "09" proves that the editor did handle the key, so the unchanged plan
    // is not just the result of ignored input.
    hour->setText(QStringLiteral("9"));
    QTest::keyClick(hour, Qt::Key_Return);
    QCOMPARE(hour->text(), QStringLiteral("09"));
    QVERIFY(!(g.plan != before));
}

void TstRecPlanGrid::copyTo_data()
{
    // The copy box holds "All", the 8 row labels, then the holidays' dates.
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("changedRows");
    // Index i stands for row i - 1, and "All" for every row except the source, Monday.
    QTest::newRow("all") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("Wednesday") << 3 << QList<int>{2};
    QTest::newRow("Holiday") << 8 << QList<int>{7};
    QTest::newRow("first holiday") << 9 << QList<int>{8};
    QTest::newRow("third holiday") << 11 << QList<int>{10};
}

void TstRecPlanGrid::copyTo()
{
    QFETCH(int, index);
    QFETCH(QList<int>, changedRows);

    GridHost g;
    // The source differs from the other rows in times, kind and resource, so comparing whole days
    // shows whether everything was copied.
    CDayPlan monday = Day("01:00-02:00,03:00-04:00");
    monday.aPeriod[0].nKind = 5;
    monday.aPeriod[1].nRes = 7;
    monday.aPeriod[6].nKind = 2; // an empty slot's kind goes along too
    g.DayOf(0) = monday;
    for (int row = 1; row < 11; ++row) {
        // Each row gets its own time, 11:00 for row 1 up to 20:00 for row 10, and a resource in an
        // unused slot. A copy must replace that as well to equal Monday.
        g.DayOf(row) = Day(QStringLiteral("%1:00-%1:30").arg(row + 10));
        g.DayOf(row).aPeriod[1].nRes = 3;
    }
    const CPlanBean before = g.plan;
    QStringList targets{"All"};
    for (int row = 0; row < 11; ++row)
        targets << g.model->index(row, 0).data().toString();
    g.grid->TimeSection()->SetCopyTargets(targets);
    // The first click on a row selects it and edits nothing, which makes Monday the source of the
    // copy.
    g.Press(g.X(50), g.BandY(0));
    g.Release(g.X(50), g.BandY(0));
    auto* box = g.grid->TimeSection()->findChild<QComboBox*>(QStringLiteral("comboBox"));
    QCOMPARE(box->count(), 12);
    box->setCurrentIndex(index);
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
    // raised by hand.
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));

    QVERIFY(g.DayOf(0) == monday);
    for (int row = 1; row < 11; ++row) {
        const bool changed = changedRows.contains(row);
        QVERIFY2((g.DayOf(row) == monday) == changed, qPrintable(QString::number(row)));
        // DayOfRow takes a non-const plan; the cast is needed for that, and the saved plan is only
        // read.
        if (!changed)
            QVERIFY(g.DayOf(row) == *RecPlanDelegate::DayOfRow(const_cast<CPlanBean*>(&before), row));
    }
    QCOMPARE(g.plan.lstHoliday.size(), before.lstHoliday.size());
}

void TstRecPlanGrid::deleteHoliday()
{
    GridHost g;
    int n = 0;
    // The holidays get 01:00, 02:00 and 03:00 in turn, so the check below can tell that date and
    // day of the remaining ones still belong together.
    for (CExPlanBean& holiday : g.plan.lstHoliday)
        holiday.stDay = Day(QStringLiteral("0%1:00-0%1:30").arg(++n));
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    QSignalSpy deleted(g.grid, &RecPlanTableViewEx::del_row);
    auto* button = g.grid->TimeSection()->findChild<QPushButton*>(QStringLiteral("CloseBtn2"));
    QVERIFY(button);
    // Row 7 is the weekly "Holiday" row, which cannot be deleted; row 8 is the first dated one,
    // where the button appears.
    g.Press(g.X(50), g.BandY(7));
    QVERIFY(button->isHidden());
    g.Press(g.X(50), g.BandY(8));
    QVERIFY(!button->isHidden());
    button->click();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(g.plan.lstHoliday.size(), size_t(2));
    QCOMPARE(g.plan.lstHoliday.front().strDate, std::string("2026-02-01"));
    QCOMPARE(Spans(g.plan.lstHoliday.front().stDay), QStringLiteral("02:00:00-02:30:00"));
    QCOMPARE(g.plan.lstHoliday.back().strDate, std::string("2026-03-01"));
    QCOMPARE(g.grid->SelectedRow(), -1);
    QVERIFY(!g.grid->TimeSection()->isVisible());
}

void TstRecPlanGrid::editorPlacement()
{
    // 24 rows of 22 pixels make 528, more than the grid's height of 380, so there is something to
    // scroll.
    GridHost g(16);
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    RecPlanTimeSection* editor = g.grid->TimeSection();
    QVERIFY(!editor->isVisible());
    // Computed from the row's present position, so the same check holds after scrolling and after
    // other rows change height.
    auto placedUnder = [&](int row) {
        return editor->isVisible() && editor->y() == g.grid->rowViewportPosition(row) + g.grid->y() + 12
            && editor->x() == g.grid->columnViewportPosition(0) && editor->height() == 30
            && editor->width() == 1000;
    };
    g.Press(g.X(10), g.BandY(2)); // a first click selects, edits nothing
    QVERIFY(placedUnder(2));
    QCOMPARE(g.grid->rowHeight(2), 58);
    QVERIFY(editor->findChild<QComboBox*>(QStringLiteral("comboBox1"))->isHidden());
    g.Press(g.X(10), g.BandY(4));
    QVERIFY(placedUnder(4));
    QCOMPARE(g.grid->rowHeight(2), 22);
    QCOMPARE(g.grid->rowHeight(4), 58);
    QCOMPARE(Spans(g.DayOf(2)) + Spans(g.DayOf(4)), QString());

    // Scrolling takes the editor along, and out of sight with its row.
    QScrollBar* bar = g.grid->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(2);
    QVERIFY(placedUnder(4));
    bar->setValue(bar->maximum());
    QVERIFY(!editor->isVisible());
    // The selection outlives the scrolling, so the editor returns with its row without another
    // click.
    bar->setValue(0);
    QVERIFY(placedUnder(4));

    // A grid that is not editable still takes the selection but keeps the editor hidden.
    g.grid->SetEditable(false);
    g.grid->SelectRow(5);
    QVERIFY(!editor->isVisible());
    g.grid->SetEditable(true);
    g.grid->SelectRow(5);
    QVERIFY(placedUnder(5));

    // The mode shows in the next SelectRow: a taller row, a taller editor and the resource box.
    // Selecting -1 undoes the row's height whichever mode set it.
    g.grid->m_bResourceMode = true;
    g.grid->SelectRow(6);
    QCOMPARE(g.grid->rowHeight(6), 80);
    QCOMPARE(editor->height(), 60);
    QVERIFY(!editor->findChild<QComboBox*>(QStringLiteral("comboBox1"))->isHidden());
    g.grid->SelectRow(-1);
    QVERIFY(!editor->isVisible());
    QCOMPARE(g.grid->rowHeight(6), 22);
}

void TstRecPlanGrid::cursors()
{
    GridHost g;
    g.DayOf(1) = Day("01:00-02:00");
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    // Both pictures are converted to one format first, since images that differ in format do not
    // compare equal.
    auto shows = [&](const QString& picture, QPoint hotSpot) {
        const QCursor cursor = g.grid->viewport()->cursor();
        return cursor.shape() == Qt::BitmapCursor && cursor.hotSpot() == hotSpot
            && cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32)
            == QPixmap(picture).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QString erase = QStringLiteral(":/pic/plan/erasetime.png");
    const QString edit = QStringLiteral(":/pic/plan/edit.png");
    // Without this, missing resources could make two null pictures compare equal.
    QVERIFY(!QPixmap(erase).isNull() && !QPixmap(edit).isNull());
    // The period covers quarters 4 to 7, so 5 is inside it and 8 is the first one after it.
    g.Hover(g.X(5), g.BandY(1));
    QVERIFY(shows(erase, QPoint(12, 22)));
    g.Hover(g.X(8), g.BandY(1)); // past the end
    QVERIFY(shows(edit, QPoint(9, 22)));
    g.Press(g.X(20), g.BandY(1));
    g.Hover(g.X(5), g.grid->rowViewportPosition(1) + 22); // the band's last line
    QVERIFY(shows(erase, QPoint(12, 22)));
    g.Hover(g.X(5), g.grid->rowViewportPosition(1) + 23); // in the enlarged row, under its band
    QCOMPARE(g.grid->viewport()->cursor().shape(), Qt::ArrowCursor);
    g.Hover(g.X(5), g.BandY(0));
    QVERIFY(shows(edit, QPoint(9, 22)));
    // A release over a period shows what a press there would do.
    g.Release(g.X(5), g.BandY(1));
    QVERIFY(shows(erase, QPoint(12, 22)));
}

void TstRecPlanGrid::normalisation_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("sorted by start") << "05:00-06:00,01:00-02:00" << "01:00:00-02:00:00,05:00:00-06:00:00";
    // The commas leave slots 0, 1 and 3 empty; the periods must move up to slots 0 and 1 in order
    // of start.
    QTest::newRow("gaps close") << ",,03:00-04:00,,01:00-02:00" << "01:00:00-02:00:00,03:00:00-04:00:00";
    QTest::newRow("touching merge") << "01:00-02:00,02:00-03:00" << "01:00:00-03:00:00";
    QTest::newRow("overlapping merge") << "02:00-05:00,01:00-03:00,04:00-06:00" << "01:00:00-06:00:00";
    // The merged end must be the later of the two, 10:00, and not that of the period that starts
    // last.
    QTest::newRow("contained") << "01:00-10:00,02:00-03:00" << "01:00:00-10:00:00";
    QTest::newRow("end of day") << "22:00-24:00,20:00-22:00" << "20:00:00-24:00:00";
}

void TstRecPlanGrid::normalisation()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    CDayPlan day;
    // Empty parts are kept here, unlike in Day, so that a part's index is its slot. Each used slot
    // gets its own resource, 10 + i, to show that the times move between slots and the resource
    // does not.
    const QStringList parts = before.split(',');
    for (int i = 0; i < parts.size(); ++i)
        if (!parts[i].isEmpty())
            day.aPeriod[i] = Period(parts[i].section('-', 0, 0), parts[i].section('-', 1, 1), i, 10 + i);
    RecPlanTableViewEx::Normalise(day);
    QCOMPARE(Spans(day), after);
    // Kind and resource stay with their slot.
    for (int i = 0; i < parts.size(); ++i)
        if (!parts[i].isEmpty())
            QCOMPARE(day.aPeriod[i].nRes, 10 + i);
}

void TstRecPlanGrid::cellPainting()
{
    CPlanBean plan;
    plan.aDay[1].stDay.aPeriod[0] = Period("00:00", "24:00");
    // Placed in slot 3 behind empty slots, so the delegate must look past those to draw it.
    plan.aDay[2].stDay.aPeriod[3] = Period("00:00", "00:15");
    CExPlanBean holiday;
    holiday.nNo = 1;
    plan.lstHoliday.push_back(holiday);
    QStandardItemModel model(9, 2);
    model.setData(model.index(0, 0), QStringLiteral("Monday"));
    RecPlanDelegate delegate;
    delegate.SetPlan(&plan);
    // Row 1 is the selected one, so the picture of row 0 taken below has no line under its band.
    delegate.SetSelectedRow(1);
    const int x1 = 10;
    const int y1 = 5;
    const int w = 960;
    // Each call paints one cell into a fresh image. The cell is offset by 10 and 5, so painting
    // that ignored the cell's origin would show up.
    auto paint = [&](int row, int column) {
        QImage image(1000, 70, QImage::Format_RGB32);
        image.fill(kPaper);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(x1, y1, w, 58);
        delegate.paint(&painter, option, model.index(row, column));
        return image;
    };
    const int x2 = x1 + w - 1;
    const int y2 = y1 + 57;

    // Row 0, a period over the whole day, selected: the bar fills the width, hour lines
    // over it, the line under the band.
    QImage all = paint(0, 1);
    // With a width of 960 an hour takes 40 pixels and a quarter 10. The left edge has no hour
    // line, and the last column, x2, is left out because it holds the cell's right border.
    for (int x = x1; x < x2; ++x) {
        const bool hourLine = x > x1 && (x - x1) % 40 == 0;
        QCOMPARE(all.pixel(x, y1 + 10), hourLine ? Rgb(92) : Rgb(95));
    }
    QCOMPARE(all.pixel(x1 + 1, y1 + 3), Rgb(95));
    QCOMPARE(all.pixel(x1 + 1, y1 + 18), Rgb(95));
    QCOMPARE(all.pixel(x1 + 1, y1 + 2), kPaper);
    QCOMPARE(all.pixel(x1 + 1, y1 + 19), kPaper);
    QCOMPARE(all.pixel(x2, y1 + 10), Rgb(92));
    QCOMPARE(all.pixel(x1 + 40, y1), Rgb(92));
    QCOMPARE(all.pixel(x1 + 40, y1 + 22), Rgb(92));
    QCOMPARE(all.pixel(x1 + 40, y1 + 23), kPaper);
    QCOMPARE(all.pixel(x1 + 20, y2), Rgb(92));
    QCOMPARE(all.pixel(x1 + 20, y1 + 30), kPaper);

    // Row 1, one quarter, selected: a bar from x1 to x1 + w / 96, and the line under
    // the band.
    QImage quarter = paint(1, 1);
    // Both ends are included: 960 / 96 = 10, so the bar covers 11 pixels, x1 to x1 + 10.
    QCOMPARE(quarter.pixel(x1, y1 + 10), Rgb(95));
    QCOMPARE(quarter.pixel(x1 + 10, y1 + 10), Rgb(95));
    QCOMPARE(quarter.pixel(x1 + 11, y1 + 10), kPaper);
    QCOMPARE(quarter.pixel(x1 + 20, y1 + 22), Rgb(92));
    QCOMPARE(all.pixel(x1 + 20, y1 + 22), kPaper);
    // The selection moves the line.
    delegate.SetSelectedRow(0);
    QCOMPARE(paint(0, 1).pixel(x1 + 20, y1 + 22), Rgb(92));
    QCOMPARE(paint(1, 1).pixel(x1 + 20, y1 + 22), kPaper);

    // Dated holidays on their own background; the "Holiday" row keeps the normal one.
    QCOMPARE(paint(8, 1).pixel(x1 + 20, y1 + 30), Rgb(94));
    QCOMPARE(paint(8, 0).pixel(x1 + 20, y1 + 30), Rgb(94));
    QCOMPARE(paint(7, 1).pixel(x1 + 20, y1 + 30), kPaper);
    QCOMPARE(paint(7, 0).pixel(x1 + 20, y1 + 30), kPaper);

    // Column 0: the label from x1 + 20 in the band, in white.
    QImage label = paint(0, 0);
    int white = 0;
    for (int y = y1; y <= y1 + 22; ++y)
        for (int x = x1; x < x2; ++x)
            if (Whitish(label.pixel(x, y))) {
                QVERIFY2(x >= x1 + 20, qPrintable(QString::number(x)));
                ++white;
            }
    // Makes sure that some text was drawn at all; the loop alone would also pass on an empty cell.
    QVERIFY(white > 10);
    QCOMPARE(label.pixel(x2, y1 + 10), Rgb(92));
    QCOMPARE(label.pixel(x2, y1 + 30), kPaper);
}

void TstRecPlanGrid::scalePainting()
{
    TestHeader header;
    QImage image(1000, 22, QImage::Format_RGB32);
    image.fill(kPaper);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        header.paintSection(&painter, QRect(0, 0, 960, 22), 1);
        header.paintSection(&painter, QRect(0, 0, 960, 22), 2); // nothing
    }
    // u = 2: quarter ticks up to 14, half hours to 10, hours to 6, two hours to the top.
    auto tickTop = [&](int x) {
        int top = 21;
        while (top > 0 && image.pixel(x, top - 1) == Rgb(92))
            --top;
        return image.pixel(x, 21) == Rgb(92) ? top : -1;
    };
    QCOMPARE(tickTop(10), 14);
    QCOMPARE(tickTop(20), 10);
    QCOMPARE(tickTop(40), 6);
    QCOMPARE(tickTop(80), 0);
    // The closing tick at 24:00 is one pixel right of the 960-wide section, so the image must be
    // wider than that.
    QCOMPARE(tickTop(960), 0);
    QCOMPARE(tickTop(15), 21); // the bottom edge only
    // A number every two hours, 0 to 22, left of its tick + 3; nothing after 24.
    auto whiteIn = [&](int from, int to) {
        int n = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = from; x < to; ++x)
                if (Whitish(image.pixel(x, y)))
                    ++n;
        return n;
    };
    QVERIFY(whiteIn(3, 10) > 0);
    for (int hours = 2; hours <= 22; hours += 2)
        QVERIFY2(whiteIn(hours * 40 + 3, hours * 40 + 24) > 0, qPrintable(QString::number(hours)));
    QCOMPARE(whiteIn(961, 1000), 0);
    // The "2" starts at 83, right of its tick at 80, and must end before 104, which leaves the
    // space up to the next tick number free.
    QCOMPARE(whiteIn(84 + 20, 120), 0);

    // Section 0: its bottom and right edges only.
    QImage first(120, 22, QImage::Format_RGB32);
    first.fill(kPaper);
    {
        QPainter painter(&first);
        // The image is wider than the section, so that pixel 100 can show that nothing is drawn
        // past its right edge at 99.
        header.paintSection(&painter, QRect(0, 0, 100, 22), 0);
    }
    QCOMPARE(first.pixel(50, 21), Rgb(92));
    QCOMPARE(first.pixel(99, 5), Rgb(92));
    QCOMPARE(first.pixel(50, 5), kPaper);
    QCOMPARE(first.pixel(100, 5), kPaper);
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file:
// the generated code needs the full class, and the same namespace, in view.
HALVERN_TEST_MAIN(TstRecPlanGrid)
#include "tst_rec_plan_grid.moc"
} // namespace tst_rec_plan_grid
