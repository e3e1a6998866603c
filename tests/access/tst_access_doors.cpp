// Door control over the stand-in: the device tree, the door table by online and door
// state, the commands of the top and row buttons with their notices, and the log lines
// of a row that cannot be found.
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include "access_ctrl_chn_form.h"
#include "access_fixture.h"
#include "access_point_rows.h"
#include "custom_icon_btn.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_access_doors {

using namespace AccessFixture;

namespace {

// Organisation "Site" (100) with:
//   1 "Doors"  door controller (class 7): six doors, every online code and two offline
//              ones, door states open, closed and 2
//   2 "Panel"  access and alarm panel (class 3) without doors
//   3 "Host"   alarm host (class 6); 4 "NVR" recorder (class 0)
QByteArray DoorSite()
{
    return R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [
      {"id": 1, "org": 100, "name": "Doors", "category": 7, "type": 8192,
       "channels": [{"kind": 7, "count": 6, "cap": 128, "statuses": [0, 2014, 5095, 0, 2005, 2009],
                     "doorStates": [0, 1, 2, 1, 0, 1]}]},
      {"id": 2, "org": 100, "name": "Panel", "category": 3, "type": 64,
       "channels": [{"kind": 6, "count": 1, "cap": 64}]},
      {"id": 3, "org": 100, "name": "Host", "category": 6, "type": 4096,
       "channels": [{"kind": 6, "count": 1, "cap": 64}]},
      {"id": 4, "org": 100, "name": "NVR", "category": 0, "type": 1,
       "channels": [{"kind": 0, "count": 1, "cap": 1}]}]})";
}

const char* const kOnline = ":/pic/status/status_online.png";
const char* const kOffline = ":/pic/status/status_offline.png";
const char* const kOpen = ":/pic/status/status_open.png";
const char* const kClosed = ":/pic/status/status_close.png";

} // namespace

class TstAccessDoors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void treeKeepsDoorDevicesWithoutChannels();
    void doorRows_data();
    void doorRows();
    void otherNodesEmptyTheTable();
    void deviceChangeReadsTableAgain();
    void topButtonsSendCheckedDoors();
    void rowButtonsSendTheirDoor();
    void nothingChecked();
    void failuresReported_data();
    void failuresReported();
    void checkAllHeader();
    void rowNotFoundIsLogged();

private:
    AccessCtrlChnForm* Form();

    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
    Notices* m_notices = nullptr;
    AccessCtrlChnForm* m_form = nullptr;
};

void TstAccessDoors::initTestCase()
{
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

void TstAccessDoors::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
}

void TstAccessDoors::cleanup()
{
    delete m_form;
    m_form = nullptr;
    delete m_notices;
    SimControl::ClearForced();
    delete m_dir;
    delete m_site;
}

AccessCtrlChnForm* TstAccessDoors::Form()
{
    if (!m_form) {
        m_form = new AccessCtrlChnForm;
        m_form->resize(1100, 500);
        m_form->show();
        static_cast<void>(QTest::qWaitForWindowExposed(m_form));
    }
    return m_form;
}

void TstAccessDoors::treeKeepsDoorDevicesWithoutChannels()
{
    QVERIFY(LoadSite(*m_dir, DoorSite()));
    QWidget* panel = Form()->findChild<DevicePanel*>();
    // Classes 3 and 7 only, each without channel nodes, and no counts.
    QCOMPARE(Dump(panel), QStringList({"Site", "  Doors", "  Panel"}));
    QCOMPARE(Model(panel)->rowCount(IndexOf(panel, 1, TREE_NODE_DEVICE)), 0);
    // The caption button takes the panels' shared name.
    QVERIFY(m_form->findChild<QPushButton*>(QStringLiteral("PanelCtrl")));
    QVERIFY(!m_form->findChild<QPushButton*>(QStringLiteral("btnAccessCtrl")));
}

void TstAccessDoors::doorRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("statusIcon");
    QTest::addColumn<QString>("state"); // empty: no state cell (offline)
    QTest::addColumn<QString>("stateIcon");
    QTest::addColumn<bool>("openShown");
    QTest::addColumn<bool>("closeShown");
    QTest::newRow("0 open") << 0 << "Online" << kOnline << "Open" << kOpen << false << true;
    QTest::newRow("2014 closed") << 1 << "Online" << kOnline << "Closed" << kClosed << true << false;
    QTest::newRow("5095 state 2") << 2 << "Online" << kOnline << "--" << "" << true << true;
    QTest::newRow("0 closed") << 3 << "Online" << kOnline << "Closed" << kClosed << true << false;
    QTest::newRow("2005") << 4 << "Offline" << kOffline << "" << "" << false << false;
    QTest::newRow("2009") << 5 << "Offline" << kOffline << "" << "" << false << false;
}

void TstAccessDoors::doorRows()
{
    QFETCH(int, row);
    QFETCH(QString, status);
    QFETCH(QString, statusIcon);
    QFETCH(QString, state);
    QFETCH(QString, stateIcon);
    QFETCH(bool, openShown);
    QFETCH(bool, closeShown);
    QVERIFY(LoadSite(*m_dir, DoorSite()));
    Pick(Form(), 1);
    QTableWidget* table = Table(m_form);
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->item(row, 1)->text(), QStringLiteral("Doors-CH%1").arg(row + 1, 2, 10, QLatin1Char('0')));
    // The whole channel id, never cut to the device's.
    QCOMPARE(RowId(table, row), MakeChnId(1, row + 1));
    QCOMPARE(table->item(row, 2)->text(), QStringLiteral("Doors"));
    QPushButton* online = StateButton(table, row, 3);
    QCOMPARE(online->objectName(), QStringLiteral("StatusInTable"));
    QCOMPARE(online->text(), status);
    QVERIFY(ShowsIcon(online, statusIcon));
    if (state.isEmpty()) {
        QVERIFY(!table->cellWidget(row, 4));
        QVERIFY(!table->cellWidget(row, 5));
        QVERIFY(RowCheck(table, row)); // still checkable
        return;
    }
    QPushButton* door = StateButton(table, row, 4);
    QCOMPARE(door->objectName(), QStringLiteral("StatusInTable"));
    QCOMPARE(door->text(), state);
    QVERIFY(ShowsIcon(door, stateIcon));
    QPushButton* open = RowButton(table, row, "Action_Open");
    QPushButton* close = RowButton(table, row, "Action_Close");
    QVERIFY(open && close);
    QCOMPARE(open->toolTip(), QStringLiteral("Open Door"));
    QCOMPARE(close->toolTip(), QStringLiteral("Close Door"));
    QVERIFY(open->text().isEmpty() && close->text().isEmpty());
    QCOMPARE(!open->isHidden(), openShown);
    QCOMPARE(!close->isHidden(), closeShown);
    QVERIFY(m_form->findChild<CustomIconBtn*>(QStringLiteral("btnOpen"))->isEnabled());
    QVERIFY(CallArgs("DevGetChannelList").contains(QStringLiteral("1,7,128")));
}

void TstAccessDoors::otherNodesEmptyTheTable()
{
    QVERIFY(LoadSite(*m_dir, DoorSite()));
    auto* open = Form()->findChild<CustomIconBtn*>(QStringLiteral("btnOpen"));
    auto* close = m_form->findChild<CustomIconBtn*>(QStringLiteral("btnClose"));
    QVERIFY(open->isEnabled() && close->isEnabled());
    for (const auto& node : {std::make_pair(100, int(TREE_NODE_ORG)), std::make_pair(2, int(TREE_NODE_DEVICE))}) {
        Pick(m_form, 1);
        QCOMPARE(Table(m_form)->rowCount(), 6);
        SimControl::ClearCalls();
        Pick(m_form, node.first, node.second);
        QCOMPARE(Table(m_form)->rowCount(), 0);
        QVERIFY(!open->isEnabled());
        QVERIFY(!close->isEnabled());
        // An organisation asks the library nothing; a device without doors lists none.
        QCOMPARE(CallArgs("DevGetChannelList").isEmpty(), node.second == TREE_NODE_ORG);
    }
}

void TstAccessDoors::deviceChangeReadsTableAgain()
{
    QVERIFY(LoadSite(*m_dir, DoorSite()));
    Pick(Form(), 1);
    QSignalSpy picks(m_form->findChild<DevicePanel*>(), &DevicePanel::sel_changed);
    ClickCheck(Table(m_form), 1);
    // A door goes offline: the tree brings itself up to date, and the table reads the door
    // again with the device still picked and the checks kept.
    SimControl::ClearCalls();
    QVERIFY(SimControl::SetChannelStatus(MakeChnId(1, 1), 2005));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The tree asks the library again once the event's refresh timer fired.
    QTRY_VERIFY_WITH_TIMEOUT(!SimControl::Calls().empty(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->findChild<DevicePanel*>()->IsRebuilding(), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(StateButton(Table(m_form), 0, 3)->text(), QStringLiteral("Offline"), kServiceWaitMs);
    QCOMPARE(picks.count(), 0);
    QCOMPARE(m_form->findChild<DevicePanel*>()->GetCurrentId(TREE_NODE_DEVICE), 1);
    QCOMPARE(AccessPointRows::CheckedIds(Table(m_form)), QList<CHN_ID>{MakeChnId(1, 2)});
}

void TstAccessDoors::topButtonsSendCheckedDoors()
{
    Pick(Form(), kDoorCtrl);
    QTableWidget* table = Table(m_form);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(StateButton(table, 0, 4)->text(), QStringLiteral("Open"));
    for (int row : {2, 0, 1})
        ClickCheck(table, row);
    SimControl::ClearCalls();
    QTest::mouseClick(m_form->findChild<CustomIconBtn*>(QStringLiteral("btnClose")), Qt::LeftButton);
    const QList<qlonglong> ids{MakeChnId(kDoorCtrl, 1), MakeChnId(kDoorCtrl, 2), MakeChnId(kDoorCtrl, 3)};
    // One command, the ids in table order.
    QCOMPARE(CallArgs("DoorSetCommand"), QStringList{Command(1, ids)});
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
    // Read again at once: the doors show their new state and stay checked.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(StateButton(table, row, 4)->text(), QStringLiteral("Closed"));
    QCOMPARE(AccessPointRows::CheckedIds(table), ids);
    Pick(m_form, kDoorCtrl);

    // Open with every door checked, the offline one among them.
    table->horizontalHeader()->sectionClicked(0);
    QTest::mouseClick(m_form->findChild<CustomIconBtn*>(QStringLiteral("btnOpen")), Qt::LeftButton);
    QCOMPARE(CallArgs("DoorSetCommand").last(), Command(0, ids + QList<qlonglong>{MakeChnId(kDoorCtrl, 4)}));
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Result: 3 succeeded, 1 failed."});
    QCOMPARE(m_notices->types, QList<int>{0});

    // The states are kept by the library across a restart.
    delete m_form;
    m_form = nullptr;
    QCOMPARE(RestartService(), 0);
    QCOMPARE(m_site->Login(), 0);
    Pick(Form(), kDoorCtrl);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(StateButton(Table(m_form), row, 4)->text(), QStringLiteral("Open"));
}

void TstAccessDoors::rowButtonsSendTheirDoor()
{
    Pick(Form(), kDoorCtrl);
    QTableWidget* table = Table(m_form);
    ClickCheck(table, 0); // checks play no part in a row's command
    QPushButton* open = RowButton(table, 1, "Action_Open");
    QVERIFY(!open->isHidden());
    QTest::mouseClick(open, Qt::LeftButton);
    QPushButton* close = RowButton(table, 0, "Action_Close");
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(CallArgs("DoorSetCommand"),
        QStringList({Command(0, {MakeChnId(kDoorCtrl, 2)}), Command(1, {MakeChnId(kDoorCtrl, 1)})}));
    QCOMPARE(StoredState(kDoorCtrl, CHN_TYPE_DOOR, MakeChnId(kDoorCtrl, 2)), 0);
    QCOMPARE(StoredState(kDoorCtrl, CHN_TYPE_DOOR, MakeChnId(kDoorCtrl, 1)), 1);
    // Each row shows its door's new state and only the button that undoes it.
    QCOMPARE(StateButton(table, 0, 4)->text(), QStringLiteral("Closed"));
    QCOMPARE(StateButton(table, 1, 4)->text(), QStringLiteral("Open"));
    QVERIFY(RowButton(table, 0, "Action_Close")->isHidden() && !RowButton(table, 0, "Action_Open")->isHidden());
    QVERIFY(RowButton(table, 1, "Action_Open")->isHidden() && !RowButton(table, 1, "Action_Close")->isHidden());
    QCOMPARE(AccessPointRows::CheckedIds(table), QList<CHN_ID>{MakeChnId(kDoorCtrl, 1)});
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
}

void TstAccessDoors::nothingChecked()
{
    // Before any pick the table is empty: nothing at all.
    QTest::mouseClick(Form()->findChild<CustomIconBtn*>(QStringLiteral("btnOpen")), Qt::LeftButton);
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
    // With rows but none checked: the notice, no command.
    Pick(m_form, kDoorCtrl);
    QTest::mouseClick(m_form->findChild<CustomIconBtn*>(QStringLiteral("btnClose")), Qt::LeftButton);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select at least one item."});
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(CallArgs("DoorSetCommand"), QStringList());
}

void TstAccessDoors::failuresReported_data()
{
    QTest::addColumn<int>("forced");    // a whole call's code, 0 none
    QTest::addColumn<bool>("revoke");   // right 17 taken away
    QTest::addColumn<bool>("failItem"); // the second door fails alone
    QTest::addColumn<QString>("notice");
    QTest::newRow("refused as a whole") << 5023 << false << false << TxtErrCode::GetInstance()->GetErrorText(5023);
    QTest::newRow("without right 17") << 0 << true << false << TxtErrCode::GetInstance()->GetErrorText(2026);
    QTest::newRow("one item fails") << 0 << false << true << "Result: 1 succeeded, 1 failed.";
}

void TstAccessDoors::failuresReported()
{
    QFETCH(int, forced);
    QFETCH(bool, revoke);
    QFETCH(bool, failItem);
    QFETCH(QString, notice);
    Pick(Form(), kDoorCtrl);
    QTableWidget* table = Table(m_form);
    ClickCheck(table, 1);
    ClickCheck(table, 2);
    if (forced)
        SimControl::ForceResult("DoorSetCommand", forced);
    if (revoke)
        SimControl::Grant(17, false);
    if (failItem)
        SimControl::FailItems("DoorSetCommand", {MakeChnId(kDoorCtrl, 3)}, 2020);
    QTest::mouseClick(m_form->findChild<CustomIconBtn*>(QStringLiteral("btnOpen")), Qt::LeftButton);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{notice});
    QCOMPARE(m_notices->types, QList<int>{0});
    // Only a run command changes a door, and a failed item stays as it was.
    QCOMPARE(StoredState(kDoorCtrl, CHN_TYPE_DOOR, MakeChnId(kDoorCtrl, 2)), failItem ? 0 : 1);
    QCOMPARE(StoredState(kDoorCtrl, CHN_TYPE_DOOR, MakeChnId(kDoorCtrl, 3)), 1);
}

void TstAccessDoors::checkAllHeader()
{
    Pick(Form(), kDoorCtrl);
    QTableWidget* table = Table(m_form);
    ClickCheck(table, 1);
    QHeaderView* header = table->horizontalHeader();
    header->sectionClicked(2);
    QVERIFY(!RowCheck(table, 0)->IsChecked());
    header->sectionClicked(0);
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY(RowCheck(table, row)->IsChecked());
    header->sectionClicked(0);
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY(!RowCheck(table, row)->IsChecked());
}

void TstAccessDoors::rowNotFoundIsLogged()
{
    Pick(Form(), kDoorCtrl);
    QTableWidget* table = Table(m_form);
    // A row button whose cell lies below every row.
    QPushButton* open = RowButton(table, 1, "Action_Open");
    open->parentWidget()->move(0, table->viewport()->height() + 100);
    open->click(); // at once: the view would put its cell back first
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid row [-1]")));
    // A row without its name item.
    delete table->takeItem(0, 1);
    QTest::mouseClick(RowButton(table, 0, "Action_Close"), Qt::LeftButton);
    QVERIFY(TestSite::Logged(4, QStringLiteral("pItem is null")));
    QCOMPARE(CallArgs("DoorSetCommand"), QStringList());
}

HALVERN_TEST_MAIN(TstAccessDoors)
#include "tst_access_doors.moc"
} // namespace tst_access_doors
