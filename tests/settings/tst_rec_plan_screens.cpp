// The week schedule grid on a real X server with the shipped style sheet: periods,
// dated holidays and a selected row with its day-period editor, kept as a PNG.
#include <QDir>
#include <QStandardItemModel>
#include <QtTest>

#include "rec_plan_delegate.h"
#include "rec_plan_table_view_ex.h"
#include "rec_plan_time_section.h"
#include "app_startup.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_schedule.h"
#include "test_main.h"
#include "time_section.h"

namespace tst_rec_plan_screens {

namespace {

// Sets only the two times; the slot's kind and resource stay as they were. The slot index is not
// checked.
void Put(CDayPlan& day, int slot, const char* start, const char* end)
{
    day.aPeriod[slot].strStart = start;
    day.aPeriod[slot].strEnd = end;
}

// Both loops include the last row and column, because QRect::bottom and right name the last pixel
// inside: a 22 pixel high area at top 0 covers rows 0 to 21. The mask drops alpha, so only red,
// green and blue must match. The area has to lie within the image.
int CountColour(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                ++n;
    return n;
}

} // namespace

class TstRecPlanScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void weekGrid();
};

void TstRecPlanScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstRecPlanScreens::weekGrid()
{
    CPlanBean plan;
    for (int slot = 1; slot <= 5; ++slot) {
        // Slots 1 to 5 hold a split working day, slot 6 the whole day up to 24:00, and slot 0 a
        // single period.
        Put(plan.aDay[slot].stDay, 0, "08:00:00", "12:00:00");
        Put(plan.aDay[slot].stDay, 1, "13:30:00", "18:00:00");
    }
    Put(plan.aDay[6].stDay, 0, "00:00:00", "24:00:00");
    Put(plan.aDay[0].stDay, 0, "10:00:00", "16:00:00");
    const char* dates[] = {"2026-01-01", "2026-05-01", "2026-10-01"};
    for (int n = 1; n <= 3; ++n) {
        CExPlanBean holiday;
        holiday.nNo = n;
        // Holiday numbers start at 1 while the array starts at 0, hence n - 1.
        holiday.strDate = dates[n - 1];
        Put(holiday.stDay, 0, "09:00:00", "11:15:00");
        plan.lstHoliday.push_back(holiday);
    }
    // Eight day rows and three holiday rows, with the label in column 0 and the bar in column 1.
    QStandardItemModel model(11, 2);
    QStringList targets{QStringLiteral("All")};
    for (int row = 0; row < 11; ++row) {
        // Rows 8 to 10 take their label from the dates; row 9, for instance, shows dates[1],
        // 2026-05-01.
        const QString label = row < 8 ? RecPlanTableViewEx::GetDayName(row) : QString::fromLatin1(dates[row - 8]);
        model.setData(model.index(row, 0), label);
        targets << label;
    }

    QWidget host;
    host.setObjectName(QStringLiteral("PanelBackgroud"));
    host.resize(1120, 400);
    auto* grid = new RecPlanTableViewEx(&host);
    grid->setGeometry(10, 30, 1100, 360);
    // The grid works on the address of this plan. Plan and model are declared before host, so they
    // outlive the grid that host owns.
    grid->SetPlan(&plan);
    grid->setModel(&model);
    for (int row = 0; row < 11; ++row)
        grid->setRowHeight(row, 22);
    grid->TimeSection()->SetCopyTargets(targets);
    host.move(20, 20);
    host.show();
    QVERIFY(WaitPainted(&host));
    // The operator clicks Tuesday's bar below its periods.
    const int y = grid->rowViewportPosition(1) + 10;
    // 80/96 of the bar column stands for 20:00, past the 18:00 end of Tuesday's last period. The
    // product comes before the division, since 80 / 96 alone would be 0 in integers.
    const int x = grid->columnWidth(0) + grid->columnWidth(1) * 80 / 96;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QCOMPARE(grid->SelectedRow(), 1);
    QVERIFY(WaitPainted(&host));
    RecPlanTimeSection* editor = grid->TimeSection();
    QVERIFY(editor->isVisible());

    const QImage shot = ShootScreen(&host, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("rec_plan_grid"));
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, &host, editor));
    QCOMPARE(MissingText(shot, &host, {"Copy To:", "Monday", "2026-05-01"}), QString());
    // Period bars, and dated holidays on their own background.
    const QRect bars = ShotRect(shot, &host, QRect(grid->viewport()->mapToGlobal(QPoint(0, 0)), grid->viewport()->size()));
    QVERIFY(CountColour(shot, bars, 0x8ac9e5) > 1000);
    // Row 9 is the second holiday; only its label cell is measured, one row height of 22 pixels.
    const QRect holiday = ShotRect(shot, &host,
        QRect(grid->viewport()->mapToGlobal(QPoint(0, grid->rowViewportPosition(9))), QSize(grid->columnWidth(0), 22)));
    // Asks for more than ten full pixel rows of the 22, which leaves room for the date text and
    // the grid lines.
    QVERIFY(CountColour(shot, holiday, 0x152132) > holiday.width() * 10);
    // The editor shows Tuesday's periods.
    CDayPlan shown;
    editor->SavePeriods(shown);
    // Row 1 belongs to aDay[2], whose second period starts at 13:30, so the click must have loaded
    // that day into the editor.
    QCOMPARE(shown.aPeriod[1].strStart, std::string("13:30:00"));

    // A field marked red shows its frame in red under the shipped style sheet.
    TimeSection* field = editor->Field(2);
    // The field's own rect starts at 0,0 and so fits the grabbed image directly.
    const QRect area = field->rect();
    QCOMPARE(CountColour(field->grab().toImage(), area, 0xff0000), 0);
    field->SetErrorMark(true);
    // No pixel was red before the mark. More red than one field width means that more than a
    // single one-pixel line changed colour.
    QVERIFY(CountColour(field->grab().toImage(), area, 0xff0000) > area.width());
}

HALVERN_TEST_MAIN(TstRecPlanScreens)
#include "tst_rec_plan_screens.moc"
} // namespace tst_rec_plan_screens
