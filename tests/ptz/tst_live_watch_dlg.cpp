// The guard dialog against the stand-in: the stored guard as shown, the idle field,
// choosing a mode, the records OK writes for presets, routes and the recorded patrol
// under both numberings of the recorded patrol, its refusals and failed library calls.
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "live_watch_dlg.h"
#include "ptz_dialog_fixture.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "watch_cmb.h"

namespace tst_live_watch_dlg {

using namespace ptz_test;

namespace {

// These accessors look widgets up by type and object name. findChild returns null when nothing
// matches and the tests use the pointer at once, so a widget renamed in the form has to be renamed
// here too.
QComboBox* Mode(LiveWatchDlg& dlg) { return dlg.findChild<QComboBox*>("cmbMode"); }
WatchCmb* Entries(LiveWatchDlg& dlg) { return dlg.findChild<WatchCmb*>("cmbPreset"); }
QLineEdit* Idle(LiveWatchDlg& dlg) { return dlg.findChild<QLineEdit*>("oTime"); }

QStringList Texts(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// A QComboBox emits activated only when the user picks an entry, not from setCurrentIndex, so the
// signal is sent by hand. It also goes out when the row is already current, as when the operator
// picks the same mode again.
void ChooseMode(LiveWatchDlg& dlg, int row)
{
    Mode(dlg)->setCurrentIndex(row);
    emit Mode(dlg)->activated(row);
}

void ClickOk(LiveWatchDlg& dlg)
{
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnWatchOk"), Qt::LeftButton);
}

} // namespace

// QtTest calls init and cleanup around every test function and every data row, and takes a slot
// named x_data as the table for x. Q_OBJECT in a .cpp file is also why the generated moc file is
// included at the end.
class TstLiveWatchDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void form();
    void fixtureGuard();
    void idleZeroShowsDefault();
    void idleField_data();
    void idleField();
    void chooseMode_data();
    void chooseMode();
    void records_data();
    void records();
    void refusals_data();
    void refusals();
    void failedGetGuard();
    void refusedSetGuardKeepsDialog();
    void openingReloadsList();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstLiveWatchDlg::init()
{
    // A new site for each test or data row, so a guard or preset stored by one does not show up in
    // the next.
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // The numbers have gaps, so a number cannot pass for a row: preset 5 is in row 2, and so is
    // route 4.
    SetPresets(GateChannel(), {{1, "Gate"}, {2, "Yard"}, {5, "Roof"}});
    SimControl::SetPtzRoutes(GateChannel(),
        {Route(0, "Recorded Patrol", {Track(1, 10), Track(2, 10)}), Route(2, "Entrance", {Track(1, 10), Track(2, 10)}),
            Route(4, "Fence", {Track(2, 10), Track(5, 10)})});
    // Both values are set through static calls and would outlive the dialogs of the previous test.
    WatchCmb::SetGuardMode(-1);
    WatchCmb::SetRememberedRow(-1);
}

void TstLiveWatchDlg::cleanup()
{
    m_site.reset();
}

void TstLiveWatchDlg::form()
{
    // LoadGuard is not called here, so these are the values from the constructor alone: the mode
    // list is filled but no mode is chosen.
    LiveWatchDlg dlg(GateChannel(), nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Auto Guard"));
    QCOMPARE(dlg.GetChannel(), GateChannel());
    QVERIFY(dlg.findChild<QPushButton*>("btnWatchOk"));
    QVERIFY(dlg.findChild<QPushButton*>("btnWatchCancel"));
    QVERIFY(dlg.findChild<QRadioButton*>("radButOff")->isChecked());
    QCOMPARE(Texts(Mode(dlg)), (QStringList{"Preset", "Patrol"}));
    QCOMPARE(Mode(dlg)->currentIndex(), -1);
    QCOMPARE(dlg.findChild<QLabel*>("label")->text(), QStringLiteral("[10-3600]"));
}

void TstLiveWatchDlg::fixtureGuard()
{
    // No guard is written first, so the expected values are those the test site starts with: off,
    // preset 1, 60 seconds idle.
    LiveWatchDlg dlg(GateChannel(), nullptr);
    dlg.LoadGuard();
    QVERIFY(dlg.findChild<QRadioButton*>("radButOff")->isChecked());
    QCOMPARE(Mode(dlg)->currentText(), QStringLiteral("Preset"));
    QCOMPARE(Texts(Entries(dlg)), (QStringList{"1[Gate]", "2[Yard]", "5[Roof]"}));
    QCOMPARE(Entries(dlg)->currentText(), QStringLiteral("1[Gate]"));
    QCOMPARE(Idle(dlg)->text(), QStringLiteral("60"));
}

void TstLiveWatchDlg::idleZeroShowsDefault()
{
    CWatchBean guard;
    guard.nEnable = 1;
    guard.nMode = 0;
    guard.nNumber = 5;
    // Zero lies outside [10-3600], and the field shows the lower bound, 10, instead.
    guard.nIdle = 0;
    QCOMPARE(CServiceManager::GetInstance()->PtzSetGuard(GateChannel(), guard), 0);
    LiveWatchDlg dlg(GateChannel(), nullptr);
    dlg.LoadGuard();
    QVERIFY(dlg.findChild<QRadioButton*>("radButOn")->isChecked());
    // Preset 5 is found by its number; its row in the list is 2.
    QCOMPARE(Entries(dlg)->currentText(), QStringLiteral("5[Roof]"));
    QCOMPARE(Idle(dlg)->text(), QStringLiteral("10"));
}

void TstLiveWatchDlg::idleField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("below") << "5" << "10";
    // Four digits fit the field, so 9999 gets past the length limit and is brought down by the
    // range. In the next row the fifth digit is dropped and 1234 is already in range.
    QTest::newRow("above") << "9999" << "3600";
    QTest::newRow("four digits at most") << "12345" << "1234";
    QTest::newRow("in range") << "600" << "600";
}

void TstLiveWatchDlg::idleField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LiveWatchDlg dlg(GateChannel(), nullptr);
    dlg.show();
    Type(Idle(dlg), typed);
    QCOMPARE(Idle(dlg)->text(), shown);
}

void TstLiveWatchDlg::chooseMode_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("patrol") << 1 << "Patrol" << QStringList{"0[Recorded Patrol]", "2[Entrance]", "4[Fence]"};
    QTest::newRow("preset") << 0 << "Preset" << QStringList{"1[Gate]", "2[Yard]", "5[Roof]"};
}

void TstLiveWatchDlg::chooseMode()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QStringList, entries);
    // A stored route guard, so that both choices change the list.
    CWatchBean guard;
    guard.nMode = 1;
    guard.nNumber = 4;
    guard.nIdle = 30;
    QCOMPARE(CServiceManager::GetInstance()->PtzSetGuard(GateChannel(), guard), 0);
    LiveWatchDlg dlg(GateChannel(), nullptr);
    dlg.LoadGuard();
    // Route 4 is in row 2. The check for row 0 below therefore shows that choosing a mode goes to
    // the first entry, even when Patrol is chosen while Patrol is already shown.
    QCOMPARE(Entries(dlg)->currentText(), QStringLiteral("4[Fence]"));

    ChooseMode(dlg, row);
    QCOMPARE(dlg.findChild<QLabel*>("labPreset")->text(), label);
    QCOMPARE(Texts(Entries(dlg)), entries);
    QCOMPARE(Entries(dlg)->currentIndex(), 0);
    QCOMPARE(WatchCmb::GuardMode(), row);
}

void TstLiveWatchDlg::records_data()
{
    QTest::addColumn<bool>("listedAs16");
    QTest::addColumn<int>("modeRow");
    QTest::addColumn<QString>("entry");
    // The mode in the record is not always the row of the mode list. Recorded patrol listed as 0
    // is written as mode 1, number 0; listed as 16 it is written as mode 2, number 16, though
    // Patrol is row 1 in both cases.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("number");

    QTest::newRow("preset") << false << 0 << "5[Roof]" << 0 << 5;
    QTest::newRow("route") << false << 1 << "4[Fence]" << 1 << 4;
    QTest::newRow("recorded patrol as route 0") << false << 1 << "0[Recorded Patrol]" << 1 << 0;
    QTest::newRow("recorded patrol as route 16") << true << 1 << "16[Recorded Patrol]" << 2 << 16;
    QTest::newRow("route, numbering 16") << true << 1 << "2[Entrance]" << 1 << 2;
}

void TstLiveWatchDlg::records()
{
    QFETCH(bool, listedAs16);
    QFETCH(int, modeRow);
    QFETCH(QString, entry);
    QFETCH(int, mode);
    QFETCH(int, number);

    // The numbering has to change before the dialog is built, so that its list already shows the
    // recorded patrol as 16.
    if (listedAs16)
        QVERIFY(SimControl::ListRecordedPatrolAs16(GateChannel(), true));
    {
        // The block destroys this dialog before the second one is made, which leaves the second
        // with only the stored guard and the static values of WatchCmb to work from.
        LiveWatchDlg dlg(GateChannel(), nullptr);
        dlg.LoadGuard();
        ChooseMode(dlg, modeRow);
        const int row = Entries(dlg)->findText(entry);
        // findText gives -1 for a missing entry; stopping here keeps the test from saving a guard
        // with nothing selected.
        QVERIFY(row >= 0);
        Entries(dlg)->setCurrentIndex(row);
        dlg.findChild<QRadioButton*>("radButOn")->setChecked(true);
        Type(Idle(dlg), "120");
        ClickOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    const CWatchBean stored = SimControl::GuardOf(GateChannel());
    QCOMPARE(stored.nEnable, 1);
    QCOMPARE(stored.nMode, mode);
    QCOMPARE(stored.nNumber, number);
    QCOMPARE(stored.nIdle, 120);

    // Read back by a new dialog, the same entry is selected.
    WatchCmb::SetRememberedRow(-1);
    LiveWatchDlg again(GateChannel(), nullptr);
    again.LoadGuard();
    // Mode 2 has no row of its own in the two-row list and must come back as row 1, Patrol.
    QCOMPARE(Mode(again)->currentIndex(), modeRow);
    QCOMPARE(Entries(again)->currentText(), entry);
    QVERIFY(again.findChild<QRadioButton*>("radButOn")->isChecked());
    QCOMPARE(Idle(again)->text(), QStringLiteral("120"));
}

void TstLiveWatchDlg::refusals_data()
{
    QTest::addColumn<int>("modeRow");
    QTest::addColumn<QString>("emptyList");   // operation answered with an empty list
    QTest::addColumn<QString>("idle");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no presets") << 0 << "PtzGetPresetList" << "60" << "Please set preset(s) first.";
    QTest::newRow("no routes") << 1 << "PtzGetCruiseList" << "60"
                               << "Please set preset patrol or recorded patrol first.";
    QTest::newRow("no idle time") << 0 << QString() << "" << "Please enter the idle state time.";
}

void TstLiveWatchDlg::refusals()
{
    QFETCH(int, modeRow);
    QFETCH(QString, emptyList);
    QFETCH(QString, idle);
    QFETCH(QString, notice);

    Notices notices;
    LiveWatchDlg dlg(GateChannel(), nullptr);
    dlg.LoadGuard();
    dlg.show();
    // Forced after LoadGuard, so the stored guard loads normally and the empty list is met only in
    // the steps that follow.
    if (!emptyList.isEmpty())
        SimControl::ForceResult(emptyList.toStdString(), 0);
    ChooseMode(dlg, modeRow);
    Type(Idle(dlg), idle);
    // Clears what the setup recorded, so the check for PtzSetGuard below covers the click alone.
    SimControl::ClearCalls();
    ClickOk(dlg);
    notices.Settle();
    // The whole list is compared, so a second notice would fail the test as well.
    QCOMPARE(notices.texts, QStringList{notice});
    QCOMPARE(notices.types, QList<int>{0});
    QVERIFY(SimControl::CallsOf("PtzSetGuard").empty());
    QVERIFY(dlg.isVisible());
}

void TstLiveWatchDlg::failedGetGuard()
{
    Notices notices;
    // The last argument limits the forced result to one call.
    SimControl::ForceResult("PtzGetGuard", 5023, 1);
    LiveWatchDlg dlg(GateChannel(), nullptr);
    dlg.LoadGuard();
    dlg.show();
    QVERIFY(dlg.findChild<QRadioButton*>("radButOff")->isChecked());
    QCOMPARE(Mode(dlg)->currentIndex(), -1);
    QCOMPARE(Entries(dlg)->count(), 0);
    ClickOk(dlg);
    notices.Settle();
    // The first text comes from LoadGuard, the second from OK. With no mode chosen and no entries,
    // OK gives the same refusal as an empty preset list.
    QCOMPARE(notices.texts,
        (QStringList{TxtErrCode::GetInstance()->GetErrorText(5023), QStringLiteral("Please set preset(s) first.")}));
}

void TstLiveWatchDlg::refusedSetGuardKeepsDialog()
{
    Notices notices;
    LiveWatchDlg dlg(GateChannel(), nullptr);
    dlg.LoadGuard();
    dlg.show();
    SimControl::ForceResult("PtzSetGuard", 2, 1);
    ClickOk(dlg);
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2)});
    QVERIFY(dlg.isVisible());
    // Rejected is also the result of a QDialog that was never finished, so the visibility check
    // above is what shows that it stayed open.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Another try goes through and writes the shown guard.
    ClickOk(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Preset 1 is the entry the dialog showed from the start, so the refused attempt did not
    // change the selection.
    QCOMPARE(SimControl::GuardOf(GateChannel()).nNumber, 1);
}

void TstLiveWatchDlg::openingReloadsList()
{
    LiveWatchDlg dlg(GateChannel(), nullptr);
    dlg.LoadGuard();
    dlg.show();
    // Row 1 is 2[Yard]. It differs from the first row, so falling back to row 0 after the reload
    // would be noticed.
    Entries(dlg)->setCurrentIndex(1);
    CResourceBean added(9, "Pier");
    // The preset is added through the service, not the dialog, so the open list learns of it only
    // when showPopup loads it again. Number 9 puts Pier last and Yard stays in row 1.
    QCOMPARE(CServiceManager::GetInstance()->PtzSetPreset(GateChannel(), added), 0);
    Entries(dlg)->showPopup();
    QCOMPARE(Texts(Entries(dlg)), (QStringList{"1[Gate]", "2[Yard]", "5[Roof]", "9[Pier]"}));
    // The row chosen before the opening is selected again.
    QCOMPARE(Entries(dlg)->currentText(), QStringLiteral("2[Yard]"));
    Entries(dlg)->hidePopup();
}

HALVERN_TEST_MAIN(TstLiveWatchDlg)
#include "tst_live_watch_dlg.moc"
} // namespace tst_live_watch_dlg
