// The door and alarm-host tables while a second program on the same data folder opens a
// door, bypasses a zone or arms a partition: the shown state follows without a new pick,
// the device stays picked and the checks stay.
#include <QtTest>
#include <functional>

#include "access_ctrl_chn_form.h"
#include "access_fixture.h"
#include "access_point_rows.h"
#include "alarm_host_chn_form.h"
#include "alarm_host_group_form.h"
#include "other_program.h"
#include "test_main.h"

// Checks that a page already on screen follows changes made by another program. For each data row
// the test shows a form on a fresh site, picks a device, ticks a row and has the second program
// send one command text. The state button must then change by itself, while the picked device and
// the tick stay as they were. Commands() holds the handlers for those texts, and
// RunAccessOtherProgram passes them to OtherProgram::Main together with the test class.
Q_DECLARE_METATYPE(std::function<QWidget*()>)

namespace tst_access_other_program {

using namespace AccessFixture;

namespace {

using Form = std::function<QWidget*()>;

// The batch's one item, as its result.
QByteArray Answer(int result, const std::list<CBatchTaskResult>& items)
{
    // A failed call hides the item's own result. The list is read only when result is 0 and must
    // then hold an item, as both handlers below ensure.
    return OtherProgram::Answer(result != 0 ? result : items.front().nResult);
}

// "door <channel id> <action>" or "point <channel id> <action>": the batch's one item.
OtherProgram::Commands Commands()
{
    // Word 0 is the channel id and word 1 the action, cast straight to the enum, so the test data
    // must give the enum's numeric value.
    return {
        {"door", 2, [](const OtherProgram::Words& words) {
             std::list<CBatchTaskResult> items(1);
             items.front().lId = words.Id(0);
             const int result
                 = CServiceManager::GetInstance()->DoorSetCommand(tagDoorAction(words.Id(1)), items);
             return Answer(result, items);
         }},
        {"point", 2, [](const OtherProgram::Words& words) {
             std::list<CBatchTaskResult> items(1);
             items.front().lId = words.Id(0);
             const int result
                 = CServiceManager::GetInstance()->AlarmPointSetCommand(tagAlarmPointAction(words.Id(1)), items);
             return Answer(result, items);
         }},
    };
}

} // namespace

class TstAccessOtherProgram : public QObject
{
    Q_OBJECT
private slots:
    void stateFollowsTheOtherProgram_data();
    void stateFollowsTheOtherProgram();
};

void TstAccessOtherProgram::stateFollowsTheOtherProgram_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<long long>("device");
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("door opened") << Form([] { return new AccessCtrlChnForm; }) << kDoorCtrl
                                 << "door " + QByteArray::number(MakeChnId(kDoorCtrl, 2)) + " 0" << 1 << "Closed"
                                 << "Open";
    QTest::newRow("zone bypassed") << Form([] { return new AlarmHostChnForm; }) << kAlarmHost
                                   << "point " + QByteArray::number(MakeChnId(kAlarmHost, 2)) + " 2" << 1
                                   << "Unbypassed" << "Bypassed";
    // A partition takes the same "point" command as a zone: both are channels of kAlarmHost, here
    // 6 with action 0 against 2 with action 2.
    QTest::newRow("partition armed") << Form([] { return new AlarmHostGroupForm; }) << kAlarmHost
                                     << "point " + QByteArray::number(MakeChnId(kAlarmHost, 6)) + " 0" << 1
                                     << "Disarmed" << "Armed";
}

void TstAccessOtherProgram::stateFollowsTheOtherProgram()
{
    QFETCH(Form, form);
    QFETCH(long long, device);
    QFETCH(QByteArray, change);
    QFETCH(int, row);
    QFETCH(QString, before);
    QFETCH(QString, after);
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    std::unique_ptr<QWidget> page(form());
    page->resize(1100, 500);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    Pick(page.get(), device);
    QTableWidget* table = Table(page.get());
    // Without this check the final comparison could pass on a state that was there from the start.
    QCOMPARE(StateButton(table, row, AccessPointRows::kColState)->text(), before);
    // Row 0 is ticked while row 1 changes, so a table refilled without restoring its ticks is
    // noticed.
    ClickCheck(table, 0);
    const QList<CHN_ID> checked = AccessPointRows::CheckedIds(table);
    QCOMPARE(checked.size(), 1);

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    // Answer() yields 0 only when both the call and its item report 0.
    QCOMPARE(other.Make(change), 0LL);
    // The retry evaluates the whole expression on each attempt, so table and button are looked up
    // afresh.
    QTRY_COMPARE_WITH_TIMEOUT(StateButton(Table(page.get()), row, AccessPointRows::kColState)->text(), after,
                              kServiceWaitMs);
    QCOMPARE(page->findChild<DevicePanel*>()->GetCurrentId(TREE_NODE_DEVICE), device);
    QCOMPARE(AccessPointRows::CheckedIds(Table(page.get())), checked);
}

static int RunAccessOtherProgram(int argc, char** argv)
{
    return OtherProgram::Main<TstAccessOtherProgram>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunAccessOtherProgram)

#include "tst_access_other_program.moc"
} // namespace tst_access_other_program
