// The time field and the day-period editor: two-digit entries, the hour of 24, loading
// and writing periods, the red mark, validation in its order, and the resource boxes.
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest>

#include "notices.h"
#include "rec_plan_table_view_ex.h"
#include "rec_plan_time_section.h"
#include "svc_schedule.h"
#include "test_main.h"
#include "test_site.h"
#include "time_section.h"

namespace tst_rec_plan_time_section {

namespace {

// The tests rely on the order of this list: 0 is the start hour, 1 the start minute, 2 the end
// hour and 3 the end minute.
QList<QLineEdit*> Entries(TimeSection* field) { return field->findChildren<QLineEdit*>(); }

QStringList EntryTexts(TimeSection* field)
{
    QStringList texts;
    for (QLineEdit* edit : Entries(field))
        texts << edit->text();
    return texts;
}

// By default the period has kind 0 and resource -1, the value the resource boxes treat as no
// resource.
CPeriod Period(const char* start, const char* end, int kind = 0, int res = -1)
{
    CPeriod period;
    period.strStart = start;
    period.strEnd = end;
    period.nKind = kind;
    period.nRes = res;
    return period;
}

// "08:00-12:00,,22:00-24:00": one entry per field, empty for 00:00-00:00.
CDayPlan Typed(const QString& spec)
{
    CDayPlan day;
    // Blank parts are kept by the split, so the position in the text is the slot number:
    // ",05:00-05:00" fills slot 1 and leaves slot 0 alone. Parts after the eighth are ignored.
    const QStringList fields = spec.split(QLatin1Char(','));
    for (int i = 0; i < fields.size() && i < 8; ++i) {
        if (fields[i].isEmpty())
            continue;
        // Each part that isn't blank needs a dash, as bounds[1] is read without a check. Seconds
        // are added here, so "08:00" is stored as "08:00:00".
        const QStringList bounds = fields[i].split(QLatin1Char('-'));
        day.aPeriod[i].strStart = (bounds[0] + ":00").toStdString();
        day.aPeriod[i].strEnd = (bounds[1] + ":00").toStdString();
    }
    return day;
}

// Whether the field's frame shows in pure red.
bool ShowsRed(TimeSection* field)
{
    // grab renders the field into a pixmap of its own, so other windows on the screen cannot
    // disturb the search.
    const QImage image = field->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

} // namespace

// The first three tests drive a lone TimeSection, which turns four entries into the two time texts
// of a period. The validation and resource tests put the editor in its grid, because only there
// does an edit reach a plan: the grid's selected row decides which day is written. Both of those
// also collect the notices raised on the way.
class TstRecPlanTimeSection : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void loadAndSave_data();
    void loadAndSave();
    void errorMark();
    void validation_data();
    void validation();
    void resourceBoxes();
    void arrowCursorOverEditor();
};

// Each row names the entry typed into, the four texts while typing, the four texts after Return,
// and the times then saved. The two lists differ where leaving the entry pads it to two digits.
void TstRecPlanTimeSection::typing_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shownAtOnce");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // The field starts at 08:30 ~ 17:45.
    const QStringList before{"08", "30", "17", "45"};
    QTest::newRow("one digit") << 0 << "7" << QStringList{"7", "30", "17", "45"}
                               << QStringList{"07", "30", "17", "45"} << "07:30:00" << "17:45:00";
    // An entry left empty counts as 00 rather than going back to its earlier 30.
    QTest::newRow("empty minute") << 1 << "" << QStringList{"08", "", "17", "45"}
                                  << QStringList{"08", "00", "17", "45"} << "08:00:00" << "17:45:00";
    QTest::newRow("zero") << 3 << "0" << QStringList{"08", "30", "17", "0"} << QStringList{"08", "30", "17", "00"}
                          << "08:30:00" << "17:00:00";
    QTest::newRow("two digits stay") << 2 << "12" << QStringList{"08", "30", "12", "45"}
                                     << QStringList{"08", "30", "12", "45"} << "08:30:00" << "12:45:00";
    // Hour 24 allows no minutes, so the 45 beside it turns to 00 as soon as the second digit is
    // typed, without waiting for Return.
    QTest::newRow("end hour 24") << 2 << "24" << QStringList{"08", "30", "24", "00"}
                                 << QStringList{"08", "30", "24", "00"} << "08:30:00" << "24:00:00";
    // The field takes 24 as a start hour too, even though the start then lies after the end. The
    // order of the times is judged by the day editor, not by the single field.
    QTest::newRow("start hour 24") << 0 << "24" << QStringList{"24", "00", "17", "45"}
                                   << QStringList{"24", "00", "17", "45"} << "24:00:00" << "17:45:00";
    // The 2 is accepted and the 5 refused as it is typed, since 25 is no hour. What remains is
    // "2", padded to "02" on Return.
    QTest::newRow("hour 25 refused") << 0 << "25" << QStringList{"2", "30", "17", "45"}
                                     << QStringList{"02", "30", "17", "45"} << "02:30:00" << "17:45:00";
    Q_UNUSED(before);
}

void TstRecPlanTimeSection::typing()
{
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(QStringList, shownAtOnce);
    QFETCH(QStringList, shown);
    QFETCH(QString, start);
    QFETCH(QString, end);

    TimeSection field;
    field.show();
    field.LoadFromPeriod(Period("08:30:00", "17:45:00", 3, 5));
    // The spy is created after loading, so it counts only what the typing causes.
    QSignalSpy finished(&field, &TimeSection::editingFinished);
    QLineEdit* edit = Entries(&field).at(entry);
    edit->clear();
    // Real key events pass through the entry's input checks one character at a time, which setText
    // would bypass. For the empty row no key is sent and the clear alone makes the change.
    QTest::keyClicks(edit, typed);
    QCOMPARE(EntryTexts(&field), shownAtOnce);
    QCOMPARE(finished.count(), 0);
    // Typing alone must not report an edit; Return has to report exactly one.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(EntryTexts(&field), shown);

    // Starts from other times than those expected, so a save that wrote nothing would fail. Kind 3
    // and resource 5 must come through untouched, because the field edits only times.
    CPeriod period = Period("01:00:00", "02:00:00", 3, 5);
    field.SaveToPeriod(period);
    QCOMPARE(QString::fromStdString(period.strStart), start);
    QCOMPARE(QString::fromStdString(period.strEnd), end);
    QCOMPARE(period.nKind, 3);
    QCOMPARE(period.nRes, 5);
}

void TstRecPlanTimeSection::loadAndSave_data()
{
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QTime>("startTime");
    QTest::addColumn<QTime>("endTime");
    QTest::newRow("plain") << "08:05:00" << "17:45:00" << QStringList{"08", "05", "17", "45"} << "08:05:00"
                           << "17:45:00" << QTime(8, 5) << QTime(17, 45);
    // Both spellings of the end of the day show as 24:00 and are saved as 24:00:00. QTime cannot
    // hold hour 24, so GetTimes gives 23:59:59 for either.
    QTest::newRow("end 23:59:59") << "22:00:00" << "23:59:59" << QStringList{"22", "00", "24", "00"} << "22:00:00"
                                  << "24:00:00" << QTime(22, 0) << QTime(23, 59, 59);
    QTest::newRow("end 24:00:00") << "22:00:00" << "24:00:00" << QStringList{"22", "00", "24", "00"} << "22:00:00"
                                  << "24:00:00" << QTime(22, 0) << QTime(23, 59, 59);
    // A text that cannot be read as a time loads as 00:00 and leaves the other bound intact; the
    // empty end in the next row behaves the same way.
    QTest::newRow("start without colon") << "0800" << "17:45:00" << QStringList{"00", "00", "17", "45"} << "00:00:00"
                                         << "17:45:00" << QTime(0, 0) << QTime(17, 45);
    QTest::newRow("empty end") << "08:00:00" << "" << QStringList{"08", "00", "00", "00"} << "08:00:00" << "00:00:00"
                               << QTime(8, 0) << QTime(0, 0);
}

void TstRecPlanTimeSection::loadAndSave()
{
    QFETCH(QString, startText);
    QFETCH(QString, endText);
    QFETCH(QStringList, shown);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QTime, startTime);
    QFETCH(QTime, endTime);

    TimeSection field;
    // The byte arrays live until the end of this statement, and Period has copied their characters
    // into its strings by then.
    CPeriod period = Period(startText.toUtf8().constData(), endText.toUtf8().constData(), 2, 9);
    field.LoadFromPeriod(period);
    QCOMPARE(EntryTexts(&field), shown);
    QTime s;
    QTime e;
    field.GetTimes(s, e);
    QCOMPARE(s, startTime);
    QCOMPARE(e, endTime);
    // Saves into the record it was loaded from, so a loaded 23:59:59 is replaced by 24:00:00 while
    // kind 2 and resource 9 stay.
    field.SaveToPeriod(period);
    QCOMPARE(QString::fromStdString(period.strStart), start);
    QCOMPARE(QString::fromStdString(period.strEnd), end);
    QCOMPARE(period.nKind, 2);
    QCOMPARE(period.nRes, 9);
}

void TstRecPlanTimeSection::errorMark()
{
    TimeSection field;
    field.resize(120, 20);
    field.show();
    field.LoadFromPeriod(Period("08:00:00", "09:00:00"));
    QVERIFY(!ShowsRed(&field));
    field.SetErrorMark(true);
    QVERIFY(ShowsRed(&field));
    field.SetErrorMark(false);
    QVERIFY(!ShowsRed(&field));
    // Loading a period must remove the mark by itself, even when the times are the same as before.
    field.SetErrorMark(true);
    field.LoadFromPeriod(Period("08:00:00", "09:00:00"));
    QVERIFY(!ShowsRed(&field));
}

// Notices count periods from 1 while the marked list holds slots from 0, so order.arg(3) goes with
// slot 2.
void TstRecPlanTimeSection::validation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QList<int>>("marked");
    const QString order = QStringLiteral("The start time of the %1 time period should be earlier than the end time.");
    const QString overlap = QStringLiteral("The %1 time period and the %2 time period overlap.");
    // Slots 0 and 4 overlap from 11:00 to 12:00, yet only the reversed slot 2 is reported. The
    // order of every period is checked before any overlap.
    QTest::newRow("order before overlap") << "08:00-12:00,,10:00-09:00,,11:00-13:00" << order.arg(3) << QList<int>{2};
    // A period of no length is an order error unless it is 00:00-00:00, which counts as empty.
    QTest::newRow("start equals end") << ",05:00-05:00" << order.arg(2) << QList<int>{1};
    // Sharing the single moment 12:00 is already an overlap, so neighbouring periods need a gap
    // between them.
    QTest::newRow("touching periods overlap") << "08:00-12:00,12:00-18:00" << overlap.arg(1).arg(2) << QList<int>{0, 1};
    QTest::newRow("first overlapping pair") << "01:00-02:00,,,,,03:00-05:00,,04:00-06:00" << overlap.arg(6).arg(8)
                                            << QList<int>{5, 7};
    // Here the notice names period 2 before period 1, the inner one first, while the marked slots
    // are still listed in ascending order.
    QTest::newRow("period inside another") << "01:00-10:00,03:00-04:00" << overlap.arg(2).arg(1) << QList<int>{0, 1};
    QTest::newRow("ending at 24") << "08:00-10:00,22:00-24:00" << QString() << QList<int>{};
    // Slot 1 starts at midnight, just where the blank slots begin and end. Blank slots therefore
    // must not take part in the overlap check.
    QTest::newRow("empty periods ignored") << ",00:00-01:00,,00:00-00:00,01:30-02:00" << QString() << QList<int>{};
    // All eight slots are used, with gaps of fifteen minutes such as 00:15 to 00:30, and the last
    // period runs to 24:00.
    QTest::newRow("apart") << "00:00-00:15,00:30-00:45,01:00-01:15,01:30-01:45,02:00-02:15,02:30-02:45,03:00-03:15,"
                              "03:30-24:00"
                           << QString() << QList<int>{};
}

// Types a whole day into the editor and leaves one entry of slot 3, a slot that no row expects to
// be marked. A faulty day must give its notice and marks and leave the plan as it was; a good one
// must be stored once and clear the marks.
void TstRecPlanTimeSection::validation()
{
    QFETCH(QString, typed);
    QFETCH(QString, notice);
    QFETCH(QList<int>, marked);

    Notices notices;
    CPlanBean plan;
    // Gives slot 0 a kind and a resource that the typed day lacks, to show later that storing does
    // not overwrite them.
    plan.aDay[2].stDay.aPeriod[0] = Period("06:00:00", "07:00:00", 4, 2);
    const CPlanBean before = plan;
    QStandardItemModel model(8, 2);
    RecPlanTableViewEx grid;
    grid.SetPlan(&plan);
    grid.setModel(&model);
    // Row 1 maps to aDay[2], one higher than the row. The row is chosen before the typed periods
    // are loaded, so that they replace the day it shows.
    grid.SelectRow(1); // Tuesday
    RecPlanTimeSection* editor = grid.TimeSection();
    QSignalSpy stored(editor, &RecPlanTimeSection::edit_timesection);
    editor->LoadPeriods(Typed(typed));
    // For a day without faults all eight fields are marked beforehand, so an empty result proves
    // that validation removed the marks. This has to follow LoadPeriods, as loading a field clears
    // its mark.
    if (notice.isEmpty())
        for (int i = 0; i < 8; ++i)
            editor->Field(i)->SetErrorMark(true);
    // Leaving any entry validates the whole day.
    QTest::keyClick(Entries(editor->Field(3)).at(1), Qt::Key_Return);

    // A marked field carries a style sheet of its own, so a non-empty one serves as the sign of
    // the mark.
    QList<int> red;
    for (int i = 0; i < 8; ++i)
        if (!editor->Field(i)->styleSheet().isEmpty())
            red << i;
    QCOMPARE(red, marked);
    if (notice.isEmpty()) {
        // Gives a delayed notice the chance to appear before the test claims that there was none.
        RunTimersDueWithin(50);
        QCOMPARE(notices.texts, QStringList());
        QCOMPARE(stored.count(), 1);
        CDayPlan expected = Typed(typed);
        // Kinds and resources stay with their slots.
        expected.aPeriod[0].nKind = 4;
        expected.aPeriod[0].nRes = 2;
        QCOMPARE(plan.aDay[2].stDay == expected, true);
        // With the edited day put back, the whole plan must equal the copy taken at the start, so
        // no other day was touched.
        plan.aDay[2] = before.aDay[2];
        QVERIFY(!(plan != before));
    } else {
        notices.Settle(1);
        QCOMPARE(notices.texts, QStringList{notice});
        QCOMPARE(notices.types, QList<int>{0});
        QCOMPARE(stored.count(), 0);
        QVERIFY(!(plan != before));
    }
}

// Covers the way from a period's resource number to its box and back, then the check that asks for
// a resource wherever a period has a span.
void TstRecPlanTimeSection::resourceBoxes()
{
    Notices notices;
    CPlanBean plan;
    plan.aDay[1].stDay.aPeriod[0] = Period("01:00:00", "02:00:00", 0, -1);
    plan.aDay[1].stDay.aPeriod[3] = Period("03:00:00", "04:00:00", 0, 7);
    QStandardItemModel model(8, 2);
    RecPlanTableViewEx grid;
    grid.m_bResourceMode = true;
    grid.SetPlan(&plan);
    grid.setModel(&model);
    RecPlanTimeSection* editor = grid.TimeSection();
    // The number before the bracket is what a period stores: choosing "12[Route A]" writes 12, and
    // a stored 7 selects "7[Gate]". An item without a number, such as "none", writes -1.
    editor->SetResourceList({"12[Route A]", "7[Gate]", "none"});
    grid.SelectRow(0);
    editor->LoadPeriods(plan.aDay[1].stDay);
    // Box names count from 1 and slots from 0, so comboBox4 belongs to aPeriod[3].
    auto box = [editor](int k) { return editor->findChild<QComboBox*>(QStringLiteral("comboBox%1").arg(k)); };
    // A stored -1 leaves the box with nothing selected; it does not pick the "none" item.
    QCOMPARE(box(1)->currentIndex(), -1);
    QCOMPARE(box(4)->currentText(), QStringLiteral("7[Gate]"));
    QCOMPARE(editor->GetResourceText(3), QStringLiteral("7[Gate]"));
    // Slot 8 is one past the last, and the answer is an empty text.
    QCOMPARE(editor->GetResourceText(8), QString());

    // Box k reports period k - 1, whatever item was chosen.
    QSignalSpy chosen(editor, &RecPlanTimeSection::sel_resource);
    for (int k = 1; k <= 8; ++k) {
        // Changing the index from code does not emit activated, which is why the signal is invoked
        // separately. takeFirst empties the spy, so each round sees its own signal.
        box(k)->setCurrentIndex(0);
        QMetaObject::invokeMethod(box(k), "activated", Q_ARG(int, 0));
        QCOMPARE(chosen.takeFirst().at(0).toInt(), k - 1);
    }
    QCOMPARE(plan.aDay[1].stDay.aPeriod[7].nRes, 12);
    box(1)->setCurrentIndex(2);
    QMetaObject::invokeMethod(box(1), "activated", Q_ARG(int, 2));
    // Monday's first period now has a span but no resource again, which sets up the check below.
    QCOMPARE(plan.aDay[1].stDay.aPeriod[0].nRes, -1);

    // Every period with a span needs a resource: Monday's first has none.
    bool ok = true;
    grid.checkCombox(ok);
    QVERIFY(!ok);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{QStringLiteral("Please select related patrol resource for Monday.")});
    // Monday has to be complete before the check can get as far as the holiday, which its notice
    // names by date instead of by weekday.
    plan.aDay[1].stDay.aPeriod[0].nRes = 12;
    CExPlanBean holiday;
    holiday.nNo = 1;
    holiday.strDate = "2026-10-01";
    holiday.stDay.aPeriod[2] = Period("05:00:00", "06:00:00");
    plan.lstHoliday.push_back(holiday);
    grid.checkCombox(ok);
    QVERIFY(!ok);
    notices.Settle(2);
    QCOMPARE(notices.texts.last(), QStringLiteral("Please select related patrol resource for 2026-10-01."));
    // The grid reads the plan through its pointer, so this change counts without another SetPlan.
    plan.lstHoliday.front().stDay.aPeriod[2].nRes = 7;
    // ok is still false from the call before, so a true result shows that checkCombox writes
    // success as well as failure.
    grid.checkCombox(ok);
    QVERIFY(ok);
}

void TstRecPlanTimeSection::arrowCursorOverEditor()
{
    RecPlanTimeSection editor;
    editor.setCursor(Qt::CrossCursor);
    // No button caused the event, but the left one is held, which makes it a drag; the cursor set
    // from outside must stay then. The hover event below holds no button and must bring back the
    // arrow. sendEvent delivers at once, so the events can live on the stack.
    QMouseEvent drag(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &drag);
    QCOMPARE(editor.cursor().shape(), Qt::CrossCursor);
    QMouseEvent hover(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &hover);
    QCOMPARE(editor.cursor().shape(), Qt::ArrowCursor);
}

HALVERN_TEST_MAIN(TstRecPlanTimeSection)
#include "tst_rec_plan_time_section.moc"
} // namespace tst_rec_plan_time_section
