// The vehicle page over the stand-in: the four rights asked before any tab, tabs by
// rights in their fixed order, a second initialisation, the page close, and the
// stand-in's own right checks behind the tabs.
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QtTest>

#include "live_video_manager.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_vehicle_form.h"
#include "ui_vehicle_live_form.h"
#include "vehicle_config_form.h"
#include "vehicle_form.h"
#include "vehicle_live_form.h"
#include "vehicle_record_alarm.h"
#include "vehicle_record_passing.h"
#include "vehicle_records_fixture.h"
#include "video_play.h"
#include "video_types.h"

namespace tst_vehicle_page {

using namespace VehicleRecordsFixture;

namespace {

// The site clock is frozen at this second count in init(). Record times and search ranges are
// derived from it, so results do not depend on the day the test runs.
const int kNow = 1800000000;
const CHN_ID kLane1 = MakeChnId(10, 1);

// Indexed by right number minus 24: right 24 gives the first caption, right 27 the last. The order
// is also the tab order the tests expect.
const char* const kCaptions[] = {"Realtime Monitoring", "Pass-Thru Records", "Vehicle Monitoring", "Alarm Records"};

// Same order as kCaptions, so entry i is the form that right 24 + i opens. Both lists have to
// change together.
QList<QWidget*> Tabs(const VehicleForm& page)
{
    return {page.LiveForm(), page.PassingForm(), page.ConfigForm(), page.AlarmForm()};
}

QStringList Captions(QTabWidget* tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    return captions;
}

QTableWidget* TaskTable(VehicleForm& page)
{
    return page.ConfigForm()->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// Every record of the last 60 days.
void SearchAll(QWidget* recordPage)
{
    // The range ends one day after kNow, so the records seeded an hour before kNow are inside it.
    // Callers read the table straight after the click, without waiting.
    PageWidgets w(recordPage);
    w.start->setDateTime(QDateTime::fromSecsSinceEpoch(kNow - 60 * 86400));
    w.end->setDateTime(QDateTime::fromSecsSinceEpoch(kNow + 86400));
    w.search->click();
}

QPushButton* CellButton(QTableWidget* table, int row, const QString& tip)
{
    // Column 8 carries a container widget with the row's buttons. Null means that the cell has no
    // widget or that no button has exactly this tool tip; callers check for it.
    QWidget* cell = table->cellWidget(row, 8);
    if (!cell)
        return nullptr;
    for (QPushButton* button : cell->findChildren<QPushButton*>())
        if (button->toolTip() == tip)
            return button;
    return nullptr;
}

} // namespace

// Each test function gets its own site, login and record set from init(), so rights taken away or
// records searched in one test cannot influence the next.
class TstVehiclePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rightsAskedBeforeAnyTab();
    void tabsByRights_data();
    void tabsByRights();
    void secondInitResetsEachTab();
    void pageCloseStopsMonitoring();
    void lostRightRefusedByTheSite_data();
    void lostRightRefusedByTheSite();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstVehiclePage::initTestCase()
{
    // Date edits convert through the local time zone. UTC keeps the ranges the same on every
    // machine.
    qputenv("TZ", "UTC");
    RegisterVideoTypes();
}

void TstVehiclePage::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    SimControl::Freeze(true);
    SimControl::SetNow(kNow);
    QCOMPARE(m_site->Login(), 0);
    // The records carry both kind flags, so the passing search and the alarm search each find all
    // 30. That is more than the 20 rows a result page shows.
    QVERIFY(ReplaceRecords(Rows(30, kVehicleKindPassing | kVehicleKindAlarm, kNow - 3600)));
    m_notices = new Notices;
}

void TstVehiclePage::cleanup()
{
    delete m_notices;
    m_notices = nullptr;
    // Subscriptions are dropped and pending events flushed while the site still exists; deleting
    // the site has to come last.
    CServiceManager::GetInstance()->SmartSubscribeClear();
    // Fails when a test armed a dialog waiter that no dialog has used, so such a waiter cannot
    // pass on to the next test.
    QVERIFY(DisarmNextDialogs());
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
    m_site = nullptr;
}

void TstVehiclePage::rightsAskedBeforeAnyTab()
{
    VehicleForm page;
    // The page number stays outside the main window's pages; construction asks nothing
    // and adds no tab.
    QCOMPARE(page.PageNumber(), TAB_PAGE_COUNT);
    QCOMPARE(page.Form()->tabWidget->count(), 0);
    // The call log has not been cleared since init(), so this also shows that the login asked for
    // none of these rights.
    QVERIFY(SimControl::CallsOf("SessionQueryUserPermission").empty());
    page.resize(1400, 800);
    page.show();
    // Cleared after show(), so the log below starts with the calls that InitPage() makes.
    SimControl::ClearCalls();
    page.InitPage();
    // The GUI thread's calls: the four rights first, then the tabs' own work.
    std::vector<SimControl::Call> calls;
    // Calls from other threads can land anywhere in the log and would shift the positions compared
    // below.
    for (const SimControl::Call& call : SimControl::Calls())
        if (call.thread == reinterpret_cast<void*>(QThread::currentThreadId()))
            calls.push_back(call);
    // More than four calls means the tabs did work of their own, and it keeps the at() calls below
    // within range.
    QVERIFY(calls.size() > 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(calls.at(i).name, std::string("SessionQueryUserPermission"));
        QCOMPARE(calls.at(i).args, std::to_string(24 + i));
    }
    // A later query for a right would mean that a tab asks again for itself instead of relying on
    // the page's four answers.
    for (size_t i = 4; i < calls.size(); ++i)
        QVERIFY2(calls.at(i).name != "SessionQueryUserPermission", calls.at(i).args.c_str());
    QCOMPARE(page.Form()->tabWidget->count(), 4);
}

void TstVehiclePage::tabsByRights_data()
{
    // The lists must be ascending, because the expected captions and tab indexes are taken from
    // the position of each right in its list.
    QTest::addColumn<QList<int>>("granted");
    QTest::newRow("all") << QList<int>{24, 25, 26, 27};
    QTest::newRow("only 24") << QList<int>{24};
    QTest::newRow("only 25") << QList<int>{25};
    QTest::newRow("only 26") << QList<int>{26};
    QTest::newRow("only 27") << QList<int>{27};
    // A gap in the middle: the form of right 27 has to move up to tab index 1 and not stay at 3.
    QTest::newRow("24 and 27") << QList<int>{24, 27};
    QTest::newRow("none") << QList<int>{};
}

void TstVehiclePage::tabsByRights()
{
    QFETCH(QList<int>, granted);
    VehicleForm page;
    page.resize(1400, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // A first initialisation with every right and the last tab current, so that a right
    // taken away must hide a tab that was showing.
    page.InitPage();
    QTabWidget* tabs = page.Form()->tabWidget;
    QCOMPARE(tabs->count(), 4);
    tabs->setCurrentIndex(3);
    for (int right = 24; right <= 27; ++right)
        SimControl::Grant(right, granted.contains(right));
    page.InitPage();
    QStringList expected;
    // For {24, 27} this picks kCaptions[0] and kCaptions[3].
    for (int right : granted)
        expected << QLatin1String(kCaptions[right - 24]);
    QCOMPARE(Captions(tabs), expected);
    // QTabWidget reports -1 when it has no tabs. Otherwise the first tab must be current again,
    // although index 3 was selected before the second initialisation.
    QCOMPARE(tabs->currentIndex(), granted.isEmpty() ? -1 : 0);
    const QList<QWidget*> forms = Tabs(page);
    for (int i = 0; i < 4; ++i) {
        QWidget* form = forms.at(i);
        // Both calls return -1 for something absent, so one comparison covers both cases. With
        // {24, 27}, form 3 gives 1 on both sides and form 1 gives -1 on both.
        QCOMPARE(tabs->indexOf(form), granted.indexOf(24 + i));
        // A form without a tab stays inside the tab widget, so only its hidden state keeps it off
        // the screen.
        QVERIFY(tabs->isAncestorOf(form));
        if (!granted.contains(24 + i))
            QVERIFY(form->isHidden());
    }
    if (!granted.isEmpty()) {
        QCOMPARE(tabs->currentWidget(), forms.at(granted.first() - 24));
        QVERIFY(tabs->currentWidget()->isVisible());
    }
}

void TstVehiclePage::secondInitResetsEachTab()
{
    VehicleForm page;
    page.resize(1500, 860);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.InitPage();
    QTabWidget* tabs = page.Form()->tabWidget;
    // State in every tab: an alarm and a passing live, both record searches, a checked task.
    QVERIFY(SimControl::InjectVehicle(kLane1, true, true) > 0);
    // The single injected vehicle is both an alarm and a passing, which is why the alarm table and
    // the live list each reach 1 below.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(page.LiveForm()->ShownAlarms().size(), 1, kServiceWaitMs);
    QCOMPARE(page.LiveForm()->ui->listWidget->count(), 1);
    tabs->setCurrentWidget(page.PassingForm());
    SearchAll(page.PassingForm());
    tabs->setCurrentWidget(page.AlarmForm());
    SearchAll(page.AlarmForm());
    // 30 records match, but the table holds one page of 20.
    QCOMPARE(PageWidgets(page.PassingForm()).table->rowCount(), 20);
    QCOMPARE(PageWidgets(page.AlarmForm()).table->rowCount(), 20);
    QTableWidget* tasks = TaskTable(page);
    // The task rows arrive after InitPage() has returned, so the count to compare later is taken
    // only once they are there.
    QTRY_VERIFY_WITH_TIMEOUT(tasks->rowCount() > 0, kServiceWaitMs);
    const int taskRows = tasks->rowCount();
    qobject_cast<QCheckBox*>(tasks->cellWidget(0, 0))->setChecked(true);

    page.InitPage();
    QCOMPARE(Captions(tabs), (QStringList{kCaptions[0], kCaptions[1], kCaptions[2], kCaptions[3]}));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(page.LiveForm()->ShownAlarms().isEmpty());
    QVERIFY(page.LiveForm()->AllAlarms().isEmpty());
    QCOMPARE(page.LiveForm()->ui->listWidget->count(), 0);
    for (VehicleRecordPage* records : {static_cast<VehicleRecordPage*>(page.PassingForm()),
             static_cast<VehicleRecordPage*>(page.AlarmForm())}) {
        QCOMPARE(PageWidgets(records).table->rowCount(), 0);
        // The total has to go with the rows; otherwise the empty table would still claim the
        // earlier 30 matches.
        QCOMPARE(records->Total(), 0);
    }
    // The task list keeps its rows: it follows the site's task events only.
    QCOMPARE(tasks->rowCount(), taskRows);
}

void TstVehiclePage::pageCloseStopsMonitoring()
{
    VehicleForm page;
    page.resize(1500, 860);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.InitPage();
    Ui::VehicleLiveForm* live = page.LiveForm()->ui;
    std::list<CHN_ID> group{kLane1};
    // Emitting the signal takes the place of the user starting a group. With one channel in the
    // group, the first pane is the one that plays.
    emit live->oGroup->play_group(group);
    QTRY_COMPARE_WITH_TIMEOUT(page.LiveForm()->SubscribedChannels().size(), 1, kServiceWaitMs);
    VideoPlay* pane = live->oVideoPlay->GetPanes().at(0);
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE), kServiceWaitMs);
    // Cleared so that the count of SmartSubscribeClear below covers the page close alone.
    SimControl::ClearCalls();
    page.OnPageClose();
    // Checked without waiting: the subscriptions are dropped inside OnPageClose(), while the pane
    // may take until later to stop.
    QCOMPARE(SimControl::CallsOf("SmartSubscribeClear").size(), size_t(1));
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlayState().nPlayType, int(VIDEO_PLAY_NONE), kServiceWaitMs);
    std::list<long long> left;
    // Asks the service itself, so the check does not rest on what the page remembers about its
    // subscriptions.
    CServiceManager::GetInstance()->SmartSubscribeGetList(1, left);
    QVERIFY(left.empty());
    // The tabs stay.
    QCOMPARE(page.Form()->tabWidget->count(), 4);
}

void TstVehiclePage::lostRightRefusedByTheSite_data()
{
    QTest::addColumn<int>("right");
    QTest::newRow("25 passing search") << 25;
    QTest::newRow("26 task edit") << 26;
    QTest::newRow("27 alarm search") << 27;
}

void TstVehiclePage::lostRightRefusedByTheSite()
{
    QFETCH(int, right);
    VehicleForm page;
    page.resize(1500, 860);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.InitPage();
    QTableWidget* tasks = TaskTable(page);
    // The list has to be loaded while the right is still held, since the edit case needs a row to
    // click.
    QTRY_VERIFY_WITH_TIMEOUT(tasks->rowCount() > 0, kServiceWaitMs);
    QCOMPARE(page.Form()->tabWidget->count(), 4);
    // The right goes while the user holds the tab; the page is not rebuilt.
    SimControl::Grant(right, false);
    // Events and notices caused by the loss of the right are let through and then cleared, so the
    // single notice compared at the end belongs to the refused action.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    m_notices->Settle();
    m_notices->texts.clear();
    m_notices->types.clear();
    bool dialogOpened = false;
    if (right == 26) {
        page.Form()->tabWidget->setCurrentWidget(page.ConfigForm());
        // If a dialog does appear, the waiter closes it, so the click can return and the test
        // fails on the flag instead of hanging.
        OnNextDialog([&dialogOpened](QDialog* dialog) {
            dialogOpened = true;
            dialog->reject();
        }, 2000);
        QPushButton* edit = CellButton(tasks, 0, QStringLiteral("Edit"));
        QVERIFY(edit);
        edit->click();
        // The read failed: no dialog came up for the waiter.
        QVERIFY(!dialogOpened);
        // False because the waiter was still armed. This call also removes it, so the check in
        // cleanup() passes.
        QVERIFY(!DisarmNextDialogs());
    } else {
        // The two forms have different types; the cast gives the conditional a common one.
        QWidget* records = right == 25 ? static_cast<QWidget*>(page.PassingForm()) : page.AlarmForm();
        page.Form()->tabWidget->setCurrentWidget(records);
        SearchAll(records);
        QCOMPARE(PageWidgets(records).table->rowCount(), 0);
    }
    m_notices->Settle(1);
    // The expected text is looked up by its code, so a change of wording does not break the test.
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
    QCOMPARE(m_notices->types, QList<int>{0});
}

HALVERN_TEST_MAIN(TstVehiclePage)
#include "tst_vehicle_page.moc"
} // namespace tst_vehicle_page
