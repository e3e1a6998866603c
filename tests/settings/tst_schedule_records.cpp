// Schedule records: deep copies, inequality over every field, and the time texts.
#include <QtTest>
#include <functional>

#include "svc_common_util.h"
#include "svc_schedule.h"
#include "test_main.h"

namespace tst_schedule_records {

using Change = std::function<void(CLocalRecordPlanBean&)>;
} // namespace tst_schedule_records
// The macro specialises a Qt template and must stand at global scope, so the namespace is closed
// and reopened around it. It also has to come before Change is used as a test data column.
Q_DECLARE_METATYPE(tst_schedule_records::Change)
namespace tst_schedule_records {

namespace {

// Holds two holidays, so that front and back are different entries and removing one leaves the
// list filled. The period in slot 1 has kind 1 and resource 3, values that the later rows change
// to 2 and 4.
CPlanBean SamplePlan()
{
    CPlanBean plan;
    plan.strText = "text";
    // The braces fill start, end, kind and resource in that order.
    plan.aDay[1].stDay.aPeriod[0] = {"08:00:00", "12:00:00", 1, 3};
    for (int n = 1; n <= 2; ++n) {
        CExPlanBean holiday;
        holiday.nNo = n;
        holiday.strDate = n == 1 ? "2026-01-01" : "2026-05-01";
        holiday.stDay.aPeriod[0] = {"10:00:00", "11:00:00", 0, -1};
        plan.lstHoliday.push_back(holiday);
    }
    return plan;
}

} // namespace

// The first two tests guard copying and comparing together: a field that the comparison missed
// could change without anyone noticing. The other two cover the time texts in both directions.
class TstScheduleRecords : public QObject
{
    Q_OBJECT

private slots:
    void copiesAreDeep();
    void inequalitySeesEveryField_data();
    void inequalitySeesEveryField();
    void timeTexts_data();
    void timeTexts();
    void secondsToText();
};

// Changes are made only to the copy and the original is inspected afterwards. The copy constructor
// is tried on a record and assignment on a template.
void TstScheduleRecords::copiesAreDeep()
{
    CLocalRecordPlanBean original;
    original.nEnable = 1;
    original.stPlan = SamplePlan();
    CLocalRecordPlanBean copy(original);
    copy.stPlan.lstHoliday.front().stDay.aPeriod[0].strStart = "09:00:00";
    // Removes an entry as well as changing one, so both the list's length and its contents must be
    // independent of the original.
    copy.stPlan.lstHoliday.pop_back();
    QCOMPARE(original.stPlan.lstHoliday.size(), size_t(2));
    QCOMPARE(original.stPlan.lstHoliday.front().stDay.aPeriod[0].strStart, std::string("10:00:00"));

    CPlanTemplateBean tmpl;
    tmpl.stPlan = original.stPlan;
    CPlanTemplateBean assigned;
    assigned = tmpl;
    QVERIFY(!(assigned != tmpl));
    assigned.stPlan.lstHoliday.back().strDate = "2026-06-01";
    QCOMPARE(tmpl.stPlan.lstHoliday.back().strDate, std::string("2026-05-01"));
    QVERIFY(assigned != tmpl);
}

// Each row changes a single field to a value it does not have in the sample, so the comparison
// must see that field by itself. A new field in these records needs a row of its own here.
void TstScheduleRecords::inequalitySeesEveryField_data()
{
    QTest::addColumn<Change>("change");
    using C = Change;
    QTest::newRow("enable") << C([](CLocalRecordPlanBean& r) { r.nEnable = 1; });
    QTest::newRow("storage") << C([](CLocalRecordPlanBean& r) { r.nStorage = 1; });
    QTest::newRow("holiday field") << C([](CLocalRecordPlanBean& r) { r.nHoliday = 1; });
    QTest::newRow("store first") << C([](CLocalRecordPlanBean& r) { r.stStore.nSrc = 7; });
    QTest::newRow("store last") << C([](CLocalRecordPlanBean& r) { r.stStore.nReserved = 7; });
    QTest::newRow("plan text") << C([](CLocalRecordPlanBean& r) { r.stPlan.strText = "x"; });
    // Uses the last index in both arrays, so a comparison loop that stops one short would be
    // caught.
    QTest::newRow("slot header") << C([](CLocalRecordPlanBean& r) { r.stPlan.aDay[7].abHead[7] = 1; });
    QTest::newRow("start") << C([](CLocalRecordPlanBean& r) { r.stPlan.aDay[0].stDay.aPeriod[7].strStart = "01:00:00"; });
    QTest::newRow("end") << C([](CLocalRecordPlanBean& r) { r.stPlan.aDay[3].stDay.aPeriod[2].strEnd = "01:00:00"; });
    QTest::newRow("kind") << C([](CLocalRecordPlanBean& r) { r.stPlan.aDay[1].stDay.aPeriod[0].nKind = 2; });
    QTest::newRow("resource") << C([](CLocalRecordPlanBean& r) { r.stPlan.aDay[1].stDay.aPeriod[0].nRes = 4; });
    QTest::newRow("holiday number") << C([](CLocalRecordPlanBean& r) { r.stPlan.lstHoliday.back().nNo = 9; });
    QTest::newRow("holiday date") << C([](CLocalRecordPlanBean& r) { r.stPlan.lstHoliday.back().strDate = "x"; });
    QTest::newRow("holiday period") << C(
        [](CLocalRecordPlanBean& r) { r.stPlan.lstHoliday.back().stDay.aPeriod[5].nRes = 1; });
    // The remaining holiday is equal in both lists, so only the differing length can reveal this
    // change.
    QTest::newRow("holiday count") << C([](CLocalRecordPlanBean& r) { r.stPlan.lstHoliday.pop_back(); });
}

void TstScheduleRecords::inequalitySeesEveryField()
{
    QFETCH(Change, change);
    CLocalRecordPlanBean a;
    a.stPlan = SamplePlan();
    CLocalRecordPlanBean b = a;
    // The copy must be equal first; otherwise the inequality after the change would prove nothing.
    QVERIFY(!(a != b));
    change(b);
    QVERIFY(a != b);
    // The record's difference must also show in one of its parts, compared separately.
    QVERIFY(a.stPlan != b.stPlan || a.stStore != b.stStore || a.nEnable != b.nEnable || a.nStorage != b.nStorage
        || a.nHoliday != b.nHoliday);
    CPlanTemplateBean ta;
    ta.stPlan = a.stPlan;
    CPlanTemplateBean tb;
    tb.stPlan = b.stPlan;
    // The template must follow its plan exactly: for the "enable" row the plans are equal and so
    // are the templates, while for "start" both differ.
    QCOMPARE(ta != tb, a.stPlan != b.stPlan);
}

// Text that breaks the strict hh:mm:ss form gives 0, the same result as midnight, so a caller
// cannot tell the two apart by the number.
void TstScheduleRecords::timeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("secs");
    QTest::newRow("midnight") << "00:00:00" << 0;
    QTest::newRow("quarter") << "00:15:00" << 900;
    QTest::newRow("last second") << "23:59:59" << 86399;
    // Hour 24 is accepted as the end of the day and gives 86400, one more than the last second.
    QTest::newRow("end of day") << "24:00:00" << 86400;
    // 13 * 3600 + 5 * 60 + 9 = 47109.
    QTest::newRow("afternoon") << "13:05:09" << 47109;
    // A minute or second of 60 is refused outright and not carried over into the next unit.
    QTest::newRow("minute 60") << "12:60:00" << 0;
    QTest::newRow("second 60") << "12:00:60" << 0;
    QTest::newRow("no seconds") << "12:00" << 0;
    QTest::newRow("one-digit hour") << "7:00:00" << 0;
    QTest::newRow("trailing blank") << "12:00:00 " << 0;
    QTest::newRow("letters") << "ab:cd:ef" << 0;
    QTest::newRow("sign") << "-1:00:00" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TstScheduleRecords::timeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, secs);
    QCOMPARE(CCommonUtil::TimeStringToSecCount2(text.toStdString()), secs);
}

void TstScheduleRecords::secondsToText()
{
    // Every quarter bound of a day goes to text and back unchanged.
    for (int secs = 0; secs <= 86400; secs += 900) {
        std::string text;
        CCommonUtil::SecCountToString2(secs, text);
        QCOMPARE(CCommonUtil::TimeStringToSecCount2(text), secs);
    }
    std::string end;
    // The full day must keep its own text and not wrap round to 00:00:00, which would read back as
    // 0.
    CCommonUtil::SecCountToString2(86400, end);
    QCOMPARE(end, std::string("24:00:00"));
}

HALVERN_TEST_MAIN(TstScheduleRecords)
#include "tst_schedule_records.moc"
} // namespace tst_schedule_records
