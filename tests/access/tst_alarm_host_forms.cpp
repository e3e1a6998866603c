// The zone and partition forms over the stand-in: their tree, the rows of every state,
// the commands of the top and row buttons, the partition table's check-all header, the
// refused rights; and the alarm-host page's tabs by rights.
#include <QHeaderView>
#include <QTabWidget>
#include <QtTest>

#include "access_fixture.h"
#include "access_point_rows.h"
#include "alarm_host_chn_form.h"
#include "alarm_host_form.h"
#include "alarm_host_group_form.h"
#include "custom_icon_btn.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_alarm_host_forms {

using namespace AccessFixture;

namespace {

// Organisation "Site" (100) with:
//   1 "Host"  alarm host (class 6): zones in states 2, 3, 0 and an offline one, and
//             partitions in states 0, 1, 2 and an offline one, taking turns
//   2 "Parts" access and alarm panel (class 3) whose points are all partitions
//   3 "Doors" door controller (class 7); 4 "NVR" recorder (class 0)
QByteArray HostSite()
{
    // The arrays run in parallel: entry i describes channel i + 1, and point kind 0 is a zone, 1 a
    // partition. Channel 3 has kind 0 and state 3, so it is an unbypassed zone. A non-zero status
    // alone does not mean offline: rows_data() expects channels 3 (2014) and 5 (5095) online, but
    // 7 (2005) and 8 (2009) offline.
    return R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [
      {"id": 1, "org": 100, "name": "Host", "category": 6, "type": 4096,
       "channels": [{"kind": 6, "count": 8, "cap": 64, "statuses": [0, 0, 2014, 0, 5095, 0, 2005, 2009],
                     "pointKinds": [0, 1, 0, 1, 0, 1, 0, 1], "pointStates": [2, 0, 3, 1, 0, 2, 2, 1]}]},
      {"id": 2, "org": 100, "name": "Parts", "category": 3, "type": 64,
       "channels": [{"kind": 6, "count": 2, "cap": 64, "pointKinds": [1, 1], "pointStates": [0, 1]}]},
      {"id": 3, "org": 100, "name": "Doors", "category": 7, "type": 8192,
       "channels": [{"kind": 7, "count": 1, "cap": 128}]},
      {"id": 4, "org": 100, "name": "NVR", "category": 0, "type": 1,
       "channels": [{"kind": 0, "count": 1, "cap": 1}]}]})";
}

// The open picture stands for bypassed and armed, the closed one for unbypassed and disarmed;
// states without a known text have no picture.
const char* const kOpen = ":/pic/status/status_open.png";
const char* const kClosed = ":/pic/status/status_close.png";

// Returns its argument so that the call can be nested in Pick(). The result of the wait is dropped
// because QVERIFY contains a plain return, which does not compile in a function that returns a
// value.
template <class Form>
Form* ShowForm(Form* form)
{
    form->resize(1100, 500);
    form->show();
    static_cast<void>(QTest::qWaitForWindowExposed(form));
    return form;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, not just each function, so every row
// starts with its own site, login and notice list.
class TstAlarmHostForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void treeKeepsAlarmDevices();
    void rows_data();
    void rows();
    void otherKindOnlyLeavesButtonsEnabled();
    void commands_data();
    void commands();
    void partitionCheckAll();
    void failures_data();
    void failures();
    void rowNotFoundLoggedAtLevel4_data();
    void rowNotFoundLoggedAtLevel4();
    void pageTabsByRights_data();
    void pageTabsByRights();
    void pageShownAgainKeepsEverything();

private:
    // Owned by hand: init() creates the three objects and cleanup() deletes them, which Qt Test
    // also calls after a test function has failed.
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
    Notices* m_notices = nullptr;
};

void TstAlarmHostForms::initTestCase()
{
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

void TstAlarmHostForms::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
}

void TstAlarmHostForms::cleanup()
{
    delete m_notices;
    // Failures forced by a test, as failures() does for one partition, are withdrawn here so that
    // they do not reach the next row.
    SimControl::ClearForced();
    delete m_dir;
    delete m_site;
}

// Of the four devices only classes 6 and 3 stay in the tree; the door controller and the recorder
// drop out. Both forms must give the same tree, even though device 2 has no zones. The device node
// has no children, so points are listed in the table only.
void TstAlarmHostForms::treeKeepsAlarmDevices()
{
    QVERIFY(LoadSite(*m_dir, HostSite()));
    AlarmHostChnForm zones;
    AlarmHostGroupForm partitions;
    for (QWidget* form : {static_cast<QWidget*>(&zones), static_cast<QWidget*>(&partitions)}) {
        QWidget* panel = form->findChild<DevicePanel*>();
        QCOMPARE(Dump(panel), QStringList({"Site", "  Host", "  Parts"}));
        QCOMPARE(Model(panel)->rowCount(IndexOf(panel, 1, TREE_NODE_DEVICE)), 0);
    }
}

void TstAlarmHostForms::rows_data()
{
    QTest::addColumn<bool>("zoneForm");
    // Rows count only the points of the form's own kind. Channel 3 is row 1 of the zone form
    // because channel 2 is a partition and is skipped.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("channel"); // number on device 1
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("state"); // empty: offline, no state cell
    QTest::addColumn<QString>("stateIcon");
    // First is Bypass or Arm, second is Unbypass or Disarm. A known state hides the button that
    // would set it again, while an unknown one leaves both on offer.
    QTest::addColumn<bool>("firstShown");
    QTest::addColumn<bool>("secondShown");
    QTest::newRow("zone bypassed") << true << 0 << 1 << "Online" << "Bypassed" << kOpen << false << true;
    QTest::newRow("zone unbypassed") << true << 1 << 3 << "Online" << "Unbypassed" << kClosed << true << false;
    // State numbers are read per kind: 0 means armed for a partition but nothing for a zone, and 2
    // means bypassed for a zone but nothing for a partition.
    QTest::newRow("zone state 0") << true << 2 << 5 << "Online" << "--" << "" << true << true;
    QTest::newRow("zone offline") << true << 3 << 7 << "Offline" << "" << "" << false << false;
    QTest::newRow("partition armed") << false << 0 << 2 << "Online" << "Armed" << kOpen << false << true;
    QTest::newRow("partition disarmed") << false << 1 << 4 << "Online" << "Disarmed" << kClosed << true << false;
    QTest::newRow("partition state 2") << false << 2 << 6 << "Online" << "--" << "" << true << true;
    QTest::newRow("partition offline") << false << 3 << 8 << "Offline" << "" << "" << false << false;
}

void TstAlarmHostForms::rows()
{
    QFETCH(bool, zoneForm);
    QFETCH(int, row);
    QFETCH(int, channel);
    QFETCH(QString, status);
    QFETCH(QString, state);
    QFETCH(QString, stateIcon);
    QFETCH(bool, firstShown);
    QFETCH(bool, secondShown);
    QVERIFY(LoadSite(*m_dir, HostSite()));
    // The two form classes are handled through QWidget, whose virtual destructor lets the
    // unique_ptr delete either of them.
    std::unique_ptr<QWidget> form(zoneForm ? static_cast<QWidget*>(new AlarmHostChnForm)
                                           : static_cast<QWidget*>(new AlarmHostGroupForm));
    Pick(ShowForm(form.get()), 1);
    QTableWidget* table = Table(form.get());
    // Each form shows the points of its own kind, in the library's order.
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(RowId(table, row), MakeChnId(1, channel));
    QCOMPARE(table->item(row, 2)->text(), QStringLiteral("Host"));
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("Alarm Status"));
    QCOMPARE(StateButton(table, row, 3)->text(), status);
    // An offline point has neither a state cell nor a cell with row buttons. The checks below need
    // both, so the case ends here.
    if (state.isEmpty()) {
        QVERIFY(!table->cellWidget(row, 4) && !table->cellWidget(row, 5));
        return;
    }
    QCOMPARE(StateButton(table, row, 4)->text(), state);
    QVERIFY(ShowsIcon(StateButton(table, row, 4), stateIcon));
    const char* first = zoneForm ? "Action_Bypass" : "Action_Arm";
    const char* second = zoneForm ? "Action_CancelBypass" : "Action_Disarm";
    QCOMPARE(RowButton(table, row, first)->toolTip(), QString(zoneForm ? "Bypass" : "Arm"));
    QCOMPARE(RowButton(table, row, second)->toolTip(), QString(zoneForm ? "Unbypass" : "Disarm"));
    // isHidden() reads the button's own flag, whereas isVisible() would also turn false when a
    // parent is not shown.
    QCOMPARE(!RowButton(table, row, first)->isHidden(), firstShown);
    QCOMPARE(!RowButton(table, row, second)->isHidden(), secondShown);
    // 6 and 64 are the kind and cap that HostSite() gives the channels of device 1. Zones and
    // partitions share them, so both forms ask for the same list and pick out their own kind
    // afterwards.
    QVERIFY(CallArgs("DevGetChannelList").contains(QStringLiteral("1,6,64")));
}

// Both points of device 2 are partitions, so the zone table stays empty while the top buttons
// remain enabled. Clicking them with nothing checked must send no command and raise no notice.
void TstAlarmHostForms::otherKindOnlyLeavesButtonsEnabled()
{
    QVERIFY(LoadSite(*m_dir, HostSite()));
    AlarmHostChnForm form;
    Pick(ShowForm(&form), 2);
    QCOMPARE(Table(&form)->rowCount(), 0);
    auto* bypass = form.findChild<CustomIconBtn*>(QStringLiteral("btnBypass"));
    auto* cancel = form.findChild<CustomIconBtn*>(QStringLiteral("btnCancelBypass"));
    QVERIFY(bypass->isEnabled() && cancel->isEnabled());
    QTest::mouseClick(bypass, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
    QCOMPARE(CallArgs("AlarmPointSetCommand"), QStringList());
    // The same device in the partition form lists both of its points.
    AlarmHostGroupForm partitions;
    Pick(ShowForm(&partitions), 2);
    QCOMPARE(Table(&partitions)->rowCount(), 2);
}

void TstAlarmHostForms::commands_data()
{
    QTest::addColumn<bool>("zoneForm");
    QTest::addColumn<QString>("top");      // top button clicked with rows 0 and 1 checked
    // The action numbers are also the states they leave behind: 2 bypassed, 3 unbypassed, 0 armed,
    // 1 disarmed. commands() relies on this when it compares stored states with actions.
    QTest::addColumn<int>("topAction");
    QTest::addColumn<QList<int>>("rowPoints"); // Alarm-Host channels of rows 0 and 1
    QTest::addColumn<QString>("rowButton"); // clicked on row 0 afterwards
    QTest::addColumn<int>("rowAction");
    QTest::addColumn<QString>("topState"); // rows 0 and 1 right after the top command
    QTest::addColumn<QString>("rowState"); // row 0 right after its own command
    // In each row of data the row button undoes the top command, so row 0 changes twice and row 1
    // once.
    QTest::newRow("bypass") << true << "btnBypass" << 2 << QList<int>{1, 2} << "Action_CancelBypass" << 3
                            << "Bypassed" << "Unbypassed";
    QTest::newRow("unbypass") << true << "btnCancelBypass" << 3 << QList<int>{1, 2} << "Action_Bypass" << 2
                              << "Unbypassed" << "Bypassed";
    QTest::newRow("arm") << false << "btnArm" << 0 << QList<int>{5, 6} << "Action_Disarm" << 1 << "Armed"
                         << "Disarmed";
    QTest::newRow("disarm") << false << "btnDisarm" << 1 << QList<int>{5, 6} << "Action_Arm" << 0
                            << "Disarmed" << "Armed";
}

void TstAlarmHostForms::commands()
{
    QFETCH(bool, zoneForm);
    QFETCH(QString, top);
    QFETCH(int, topAction);
    QFETCH(QList<int>, rowPoints);
    QFETCH(QString, rowButton);
    QFETCH(int, rowAction);
    QFETCH(QString, topState);
    QFETCH(QString, rowState);
    std::unique_ptr<QWidget> form(zoneForm ? static_cast<QWidget*>(new AlarmHostChnForm)
                                           : static_cast<QWidget*>(new AlarmHostGroupForm));
    Pick(ShowForm(form.get()), kAlarmHost);
    QTableWidget* table = Table(form.get());
    // Demo: zones 1-4 (2, 3, 2, 3) and an offline zone 7; partitions 5 (armed), 6 (disarmed).
    QCOMPARE(table->rowCount(), zoneForm ? 5 : 2);
    const qlonglong first = MakeChnId(kAlarmHost, rowPoints[0]);
    const qlonglong second = MakeChnId(kAlarmHost, rowPoints[1]);
    // Row 1 is checked before row 0 on purpose of the order check below: the ids must come out in
    // table order, first then second, not in the order of the clicks.
    ClickCheck(table, 1);
    ClickCheck(table, 0);
    QTest::mouseClick(form->findChild<CustomIconBtn*>(top), Qt::LeftButton);
    // The rows show the states the command left, still checked.
    for (int row : {0, 1})
        QCOMPARE(StateButton(table, row, 4)->text(), topState);
    QCOMPARE(AccessPointRows::CheckedIds(table), QList<CHN_ID>({first, second}));
    QPushButton* button = RowButton(table, 0, qPrintable(rowButton));
    QVERIFY(!button->isHidden());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(StateButton(table, 0, 4)->text(), rowState);
    // The button is looked up again instead of reusing the pointer, so the check holds even if the
    // command replaced the cell's widget.
    QVERIFY(RowButton(table, 0, qPrintable(rowButton))->isHidden());
    QCOMPARE(StateButton(table, 1, 4)->text(), topState);
    // Exactly two commands, in this order. Both rows are still checked when the row button is
    // clicked, yet its command carries only the point of its own row.
    QCOMPARE(CallArgs("AlarmPointSetCommand"),
        QStringList({Command(topAction, {first, second}), Command(rowAction, {first})}));
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
    // The states are also read back from the store, not just from the table. For "bypass", row 0
    // ends at 3 through its own button and row 1 stays at 2.
    QCOMPARE(StoredState(kAlarmHost, CHN_TYPE_ALARM_POINT, first), rowAction);
    QCOMPARE(StoredState(kAlarmHost, CHN_TYPE_ALARM_POINT, second), topAction);
}

// The header signal is emitted directly, without a mouse click. Only section 0 acts as the
// check-all box: with one of two rows checked it checks both, and with all checked it clears both.
void TstAlarmHostForms::partitionCheckAll()
{
    AlarmHostGroupForm form;
    ShowForm(&form);
    QTableWidget* table = Table(&form);
    QHeaderView* header = table->horizontalHeader();
    header->sectionClicked(0); // empty table: nothing
    // An empty table counts as all checked, so IsAllChecked() alone does not tell that there is a
    // row to work on.
    QVERIFY(form.IsAllChecked());
    Pick(&form, kAlarmHost);
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(header->stretchLastSection());
    ClickCheck(table, 1);
    QVERIFY(!form.IsAllChecked());
    // A click on another column's header must change nothing, so row 0 is still unchecked.
    header->sectionClicked(3);
    QVERIFY(!RowCheck(table, 0)->IsChecked());
    header->sectionClicked(0);
    QVERIFY(RowCheck(table, 0)->IsChecked() && RowCheck(table, 1)->IsChecked());
    QVERIFY(form.IsAllChecked());
    header->sectionClicked(0);
    QVERIFY(!RowCheck(table, 0)->IsChecked() && !RowCheck(table, 1)->IsChecked());
}

void TstAlarmHostForms::failures_data()
{
    QTest::addColumn<bool>("zoneForm");
    QTest::addColumn<int>("revoke"); // right taken away, 0 none
    QTest::addColumn<QString>("notice");
    // The expected text comes from the program's own error table, so the test does not depend on
    // its wording.
    const QString refused = TxtErrCode::GetInstance()->GetErrorText(2026);
    QTest::newRow("zones without 15") << true << 15 << refused;
    QTest::newRow("partitions without 14") << false << 14 << refused;
    // Each form depends on one right, 15 for zones and 14 for partitions. Taking the other one
    // refuses nothing, and the notice counts points: two online zones succeed and the offline one
    // fails.
    QTest::newRow("zones, 14 taken") << true << 14 << "Result: 2 succeeded, 1 failed.";
    QTest::newRow("partitions, 15 taken") << false << 15 << "Result: 1 succeeded, 1 failed.";
}

void TstAlarmHostForms::failures()
{
    QFETCH(bool, zoneForm);
    QFETCH(int, revoke);
    QFETCH(QString, notice);
    std::unique_ptr<QWidget> form(zoneForm ? static_cast<QWidget*>(new AlarmHostChnForm)
                                           : static_cast<QWidget*>(new AlarmHostGroupForm));
    Pick(ShowForm(form.get()), kAlarmHost);
    QTableWidget* table = Table(form.get());
    if (zoneForm) {
        for (int row : {0, 1, 4}) // the last one offline
            ClickCheck(table, row);
    } else {
        ClickCheck(table, 0);
        ClickCheck(table, 1);
        // Both partitions are online, so one failure is forced on channel 6 to get the count of 1
        // succeeded, 1 failed. When right 14 is missing, the refusal is shown instead of any
        // count.
        SimControl::FailItems("AlarmPointSetCommand", {MakeChnId(kAlarmHost, 6)}, 2020);
    }
    // The right is taken away only after the table is filled and the rows are checked, so it is
    // the command that meets the refusal, not the loading of the list.
    SimControl::Grant(revoke, false);
    QTest::mouseClick(form->findChild<CustomIconBtn*>(zoneForm ? "btnCancelBypass" : "btnDisarm"), Qt::LeftButton);
    m_notices->Settle(1);
    // Comparing the whole list also proves that there is one notice for the command, not one per
    // failed point.
    QCOMPARE(m_notices->texts, QStringList{notice});
    QCOMPARE(m_notices->types, QList<int>{0});
}

void TstAlarmHostForms::rowNotFoundLoggedAtLevel4_data()
{
    QTest::addColumn<bool>("zoneForm");
    QTest::newRow("zones") << true;
    QTest::newRow("partitions") << false;
}

void TstAlarmHostForms::rowNotFoundLoggedAtLevel4()
{
    QFETCH(bool, zoneForm);
    std::unique_ptr<QWidget> form(zoneForm ? static_cast<QWidget*>(new AlarmHostChnForm)
                                           : static_cast<QWidget*>(new AlarmHostGroupForm));
    Pick(ShowForm(form.get()), kAlarmHost);
    QTableWidget* table = Table(form.get());
    // Row 0 is a bypassed zone or an armed partition in the demo site, so this is the button the
    // row shows.
    QPushButton* button = RowButton(table, 0, zoneForm ? "Action_CancelBypass" : "Action_Disarm");
    // The form finds the row from where the button's parent widget lies at the time of the click.
    // Below the visible area there is no row, which gives -1.
    button->parentWidget()->move(0, table->viewport()->height() + 100);
    button->click(); // at once: the view would put its cell back first
    // The message must be found at level 4 and not at level 3, and the click must end without a
    // command for some other row.
    QVERIFY(TestSite::Logged(4, QStringLiteral("Invalid row [-1]")));
    QVERIFY(!TestSite::Logged(3, QStringLiteral("Invalid row [-1]")));
    QCOMPARE(CallArgs("AlarmPointSetCommand"), QStringList());
}

// Right 14 decides on the partition tab and 15 on the zone tab, independently of each other; with
// both, the partition tab comes first.
void TstAlarmHostForms::pageTabsByRights_data()
{
    QTest::addColumn<bool>("partitions");
    QTest::addColumn<bool>("zones");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("both") << true << true << QStringList{"Partition", "Zone"};
    QTest::newRow("partitions") << true << false << QStringList{"Partition"};
    QTest::newRow("zones") << false << true << QStringList{"Zone"};
    QTest::newRow("none") << false << false << QStringList();
}

void TstAlarmHostForms::pageTabsByRights()
{
    QFETCH(bool, partitions);
    QFETCH(bool, zones);
    QFETCH(QStringList, tabs);
    AlarmHostForm page;
    QCOMPARE(page.PageNumber(), TAB_PAGE_COUNT);
    page.resize(1100, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // A first initialisation with every right, then the rights of the row.
    page.InitPage();
    SimControl::Grant(14, partitions);
    SimControl::Grant(15, zones);
    // Forgets the queries of the first InitPage(), so the list below shows that a repeated one
    // asks for each right again, once and in this order.
    SimControl::ClearCalls();
    page.InitPage();
    QCOMPARE(CallArgs("SessionQueryUserPermission"), QStringList({"14", "15"}));
    auto* tabWidget = page.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QStringList shown;
    for (int i = 0; i < tabWidget->count(); ++i)
        shown << tabWidget->tabText(i);
    QCOMPARE(shown, tabs);
    // QTabWidget reports -1 as its current index when it has no tabs.
    QCOMPARE(tabWidget->currentIndex(), tabs.isEmpty() ? -1 : 0);
    // The tab texts alone could be right over the wrong form, so the forms themselves are looked
    // up; indexOf() gives -1 for a widget without a tab.
    QCOMPARE(tabWidget->indexOf(page.GroupForm()) >= 0, partitions);
    QCOMPARE(tabWidget->indexOf(page.ChnForm()) >= 0, zones);
    // A form without its tab is hidden, not drawn over the tab widget.
    if (!partitions)
        QVERIFY(page.GroupForm()->isHidden());
    if (!zones)
        QVERIFY(page.ChnForm()->isHidden());
}

// Only InitPage() may ask for rights and rebuild the tabs. Showing the page again, through
// OnPageShow() or by hiding and showing the widget, must leave the tab, both picked devices and
// their rows as they were.
void TstAlarmHostForms::pageShownAgainKeepsEverything()
{
    AlarmHostForm page;
    page.resize(1100, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.InitPage();
    Pick(page.GroupForm(), kAlarmHost);
    auto* tabWidget = page.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabWidget->setCurrentIndex(1);
    // The two tabs get different devices, and the second tab is current, because a rebuilt page
    // would start at index 0.
    Pick(page.ChnForm(), kAccessPanel);
    SimControl::ClearCalls();
    page.OnPageShow();
    page.hide();
    page.show();
    QCOMPARE(tabWidget->currentIndex(), 1);
    QCOMPARE(Table(page.GroupForm())->rowCount(), 2);
    QCOMPARE(Table(page.ChnForm())->rowCount(), 2);
    QCOMPARE(CallArgs("SessionQueryUserPermission"), QStringList());
}

// The class with Q_OBJECT sits in a .cpp file, so its generated meta-object code has to be
// included below; without it the program does not link.
HALVERN_TEST_MAIN(TstAlarmHostForms)
#include "tst_alarm_host_forms.moc"
} // namespace tst_alarm_host_forms
