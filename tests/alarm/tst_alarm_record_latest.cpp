// The latest alarm list against the stand-in: alarms raised on its thread, the cap and
// the refresh timing, order and level filter, the sound button, acknowledging checked
// and double-clicked alarms, the reset after a login and copies queued at destruction.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "alarm_level_check.h"
#include "alarm_record_form.h"
#include "alarm_record_confirm_dlg.h"
#include "alarm_record_latest.h"
#include "alarm_record_link_action.h"
#include "alarm_record_model_ex.h"
#include "alarm_record_view_ex.h"
#include "client_codes.h"
#include "custom_check.h"
#include "notices.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_record_latest {

namespace {

// Cut to 32 bits, kBase + 5 would become 5, so a narrowed id fails the comparisons of these tests.
const long long kBase = 1LL << 32; // ids that a 32-bit int would cut
// Refreshes run by the timer's slot only.
const int kNeverMs = 24 * 3600 * 1000;

// The last argument is an offset in seconds from 05:00:00 and may exceed a minute: 90 gives
// "2026-03-04 05:01:30". Tests use it to set the order in which the table shows the alarms.
CAlarmBean Alarm(long long id, int level = 1, int second = 0)
{
    CAlarmBean alarm;
    alarm.lAlarmId = id;
    alarm.nType = ALARM_TYPE_MOTION_START;
    alarm.nLevel = level;
    alarm.lSrcId = (3LL << 32) | 1;
    alarm.strSrcName = "Gate";
    alarm.strTime
        = QDateTime(QDate(2026, 3, 4), QTime(5, 0)).addSecs(second).toString("yyyy-MM-dd hh:mm:ss").toStdString();
    return alarm;
}

// Raises the alarms on the stand-in's thread and waits until the tab has them all.
void Raise(AlarmRecordLatest& tab, const QList<CAlarmBean>& alarms, int expectPending)
{
    for (const CAlarmBean& a : alarms)
        SimControl::RaiseAlarm(a);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The tab keeps the newest arrival at the front, so once the last alarm raised is there, the
    // ones before it have arrived too. The list must not be empty, since last() needs an element.
    const long long newest = alarms.last().lAlarmId;
    QTRY_VERIFY_WITH_TIMEOUT(
        !tab.PendingAlarms().isEmpty() && tab.PendingAlarms().first().lAlarmId == newest, kServiceWaitMs);
    // The expected number is what the tab holds after its cap, not how many alarms were raised
    // here.
    QCOMPARE(tab.PendingAlarms().size(), expectPending);
}

// Runs the timer's refresh by its slot.
void FireRefresh(AlarmRecordLatest& tab)
{
    // The timer has to be running already, which proves that an alarm asked for a refresh. It is
    // then stopped so that it cannot run the slot a second time.
    QVERIFY(tab.RefreshTimer()->isActive());
    tab.RefreshTimer()->stop();
    tab.OnRefreshAllDelay();
}

QList<long long> Ids(const QList<CAlarmBean>& alarms)
{
    QList<long long> ids;
    for (const CAlarmBean& alarm : alarms)
        ids << alarm.lAlarmId;
    return ids;
}

// Reads the alarms of the table, which may lag behind PendingAlarms until a refresh has run.
QList<long long> ShownIds(AlarmRecordLatest& tab)
{
    QList<long long> ids;
    for (const CAlarmBean& a : tab.ShownAlarms())
        ids << a.lAlarmId;
    return ids;
}

// Ticks a row through the model, in column 0 with the check state role. Rows count in table order,
// so row 0 is the newest alarm.
void Check(AlarmRecordLatest& tab, int row)
{
    QVERIFY(tab.Model()->setData(tab.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

// Answers the acknowledge dialog when it shows: OK or Cancel; tells the ids it was given.
void AnswerDialog(bool ok, std::list<long long>* ids)
{
    // Must be called before the step that opens the dialog. That step blocks in the dialog's own
    // event loop, and the timer fires inside it. The list that ids points to has to live until
    // then, which holds for the callers' local variables.
    QTimer::singleShot(0, [ok, ids] {
        // The timer may fire before the dialog is the active modal widget, so this waits for it
        // instead of assuming it.
        QTRY_VERIFY_WITH_TIMEOUT(
            qobject_cast<AlarmRecordConfirmDlg*>(QApplication::activeModalWidget()), kServiceWaitMs);
        auto* dlg = qobject_cast<AlarmRecordConfirmDlg*>(QApplication::activeModalWidget());
        *ids = dlg->AlarmIds();
        // Comes after the ids are copied, because the click closes the dialog.
        QTest::mouseClick(dlg->findChild<QPushButton*>(ok ? "btnOk" : "btnCancel"), Qt::LeftButton);
    });
}

// Gives the exact style sheet expected of the sound button. One arg call fills both places marked
// %1, so for "on" the pictures are sound_on_normal.png and sound_on_active.png.
QString SoundStyle(bool on)
{
    const char* state = on ? "on" : "off";
    return QStringLiteral("QPushButton{border:0px;border-image:url(:/pic/video/sound_%1_normal.png);}"
                          "QPushButton:hover{border-image:url(:/pic/video/sound_%1_active.png);}")
        .arg(state);
}

} // namespace

// An alarm passes two stages here: it arrives queued in PendingAlarms, and a refresh then carries
// it into the table. Most tests set the refresh delay to a day and run the refresh by FireRefresh,
// so they can look at the state between the stages without depending on the clock.
class TstAlarmRecordLatest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void form();
    void capAndRefreshVisible();
    void hiddenTabWaitsForShow();
    void newestFirstAndLevelFilter();
    void soundButton();
    void acknowledgeNothingChecked();
    void withoutRight();
    void doubleClickAcknowledgesOne();
    void buttonAcknowledgesChecked();
    void cancelChangesNothing();
    void resetPageClearsChecks();
    void droppedAlarmLeavesChecks();
    void destroyedWithQueuedAlarms();
    void earlierAlarmsNotTwice();
    void pageNotOpenedYetKeepsAlarms();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
};

void TstAlarmRecordLatest::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
}

void TstAlarmRecordLatest::cleanup()
{
    SimControl::FlushEvents();
    m_notices.reset();
    m_site.reset();
}

void TstAlarmRecordLatest::form()
{
    AlarmRecordLatest tab;
    QCOMPARE(tab.AcknowledgeButton()->objectName(), QStringLiteral("btnPublic"));
    QCOMPARE(tab.AcknowledgeButton()->text(), QStringLiteral("Acknowledge"));
    QCOMPARE(tab.SoundButton()->toolTip(), QStringLiteral("Alarm Sound"));
    QCOMPARE(tab.SelectAllCheck()->findChild<QLabel*>("label")->text(), QStringLiteral("Select All"));
    auto* divider = tab.findChild<QPushButton*>("btnRightPanelCtrlLight");
    QVERIFY(divider && divider->isCheckable());
    AlarmRecordViewEx* view = tab.View();
    // Widths of columns 0 to 4 in order. Column 6 is the one that stretches over the space left.
    const int widths[] = {20, 150, 200, 200, 150};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(view->columnWidth(c), widths[c]);
    QVERIFY(view->isColumnHidden(ALarmRecordModelEx::ColRemarks));
    QCOMPARE(view->verticalHeader()->defaultSectionSize(), 36);
    QCOMPARE(view->horizontalHeader()->sectionResizeMode(6), QHeaderView::Stretch);
    // Needed before the checks for hidden parts: a child of a widget that is not shown is never
    // visible, so without this they would pass for any child.
    tab.show();
    for (const char* hidden : {"frmLink", "frmDivider", "oAlarmLevelSpacer"})
        QVERIFY(!tab.findChild<QWidget*>(hidden)->isVisible());
    QVERIFY(!tab.LinkAction()->isVisible());
    // This test leaves the delay alone, so it sees the real setting: one refresh, a second after
    // the timer starts.
    QVERIFY(tab.RefreshTimer()->isSingleShot());
    QCOMPARE(tab.RefreshTimer()->interval(), 1000);
}

// Follows the cap of 300 alarms and the single delayed refresh while the tab is visible.
void TstAlarmRecordLatest::capAndRefreshVisible()
{
    AlarmRecordLatest tab;
    tab.SetRefreshDelayForTest(kNeverMs);
    tab.show();
    Raise(tab, {Alarm(kBase)}, 1);
    // The first alarm starts the timer; the table waits for it.
    QVERIFY(tab.IsRefreshPending());
    QVERIFY(tab.RefreshTimer()->isActive());
    QCOMPARE(tab.Model()->rowCount(), 0);
    QList<CAlarmBean> burst;
    // With the first alarm these make 301, one over the cap, so the oldest, kBase, has to go.
    for (int i = 1; i <= 300; ++i)
        burst << Alarm(kBase + i, i % 5, i);
    Raise(tab, burst, 300);
    QCOMPARE(tab.Model()->rowCount(), 0);
    // Counts how often the model is rebuilt. The burst of 300 alarms must cost one reset and not
    // one for each alarm.
    QSignalSpy resets(tab.Model(), &QAbstractItemModel::modelReset);
    FireRefresh(tab);
    QCOMPARE(resets.count(), 1);
    QVERIFY(!tab.IsRefreshPending());
    QCOMPARE(tab.Model()->rowCount(), 300);
    QVERIFY(!ShownIds(tab).contains(kBase));
    QCOMPARE(ShownIds(tab).first(), kBase + 300);
    QCOMPARE(ShownIds(tab).last(), kBase + 1);
    // A later alarm starts the timer again.
    Raise(tab, {Alarm(kBase + 301, 0, 301)}, 300);
    QVERIFY(tab.RefreshTimer()->isActive());
    FireRefresh(tab);
    QCOMPARE(ShownIds(tab).first(), kBase + 301);
    // Alarm 301 pushed out the oldest one left, so the table now runs from kBase + 301 down to
    // kBase + 2.
    QVERIFY(!ShownIds(tab).contains(kBase + 1));
}

// A hidden tab collects alarms but starts no timer, so it does no work for a table nobody sees.
void TstAlarmRecordLatest::hiddenTabWaitsForShow()
{
    AlarmRecordLatest tab;
    Raise(tab, {Alarm(kBase, 1, 0), Alarm(kBase + 1, 2, 1)}, 2);
    QVERIFY(!tab.RefreshTimer()->isActive());
    QVERIFY(!tab.IsRefreshPending());
    QCOMPARE(tab.Model()->rowCount(), 0);
    // Showing the tab fills the table at once. The next check runs without any wait for the timer.
    tab.show();
    QCOMPARE(tab.Model()->rowCount(), 2);
    QCOMPARE(ShownIds(tab), QList<long long>({kBase + 1, kBase}));
}

void TstAlarmRecordLatest::newestFirstAndLevelFilter()
{
    AlarmRecordLatest tab;
    tab.SetRefreshDelayForTest(kNeverMs);
    tab.show();
    // Raised out of time order: the table orders by "Alarm Time", newest first.
    Raise(tab, {Alarm(kBase + 1, 3, 50), Alarm(kBase + 2, 0, 10), Alarm(kBase + 3, 3, 90), Alarm(kBase + 4, 4, 30)}, 4);
    FireRefresh(tab);
    // Offsets of 90, 50, 30 and 10 seconds put ids 3, 1, 4 and 2 in this order, although they
    // arrived as 1, 2, 3, 4.
    QCOMPARE(ShownIds(tab), QList<long long>({kBase + 3, kBase + 1, kBase + 4, kBase + 2}));
    QCOMPARE(tab.Model()->index(0, 1).data().toString(), QStringLiteral("2026-03-04 05:01:30"));

    // Index 3 is the box for level value 3. Alarms 3 and 1 have that level and stand in rows 0 and
    // 1.
    AlarmLevelCheck* level4 = tab.LevelCheck(3);
    QTest::mouseClick(level4->findChild<QCheckBox*>(), Qt::LeftButton);
    QVERIFY(!tab.SelectAllCheck()->IsChecked());
    // Filtered rows are hidden in the view and stay in the model, so the row numbers of the others
    // do not change.
    QVERIFY(tab.View()->isRowHidden(0));
    QVERIFY(tab.View()->isRowHidden(1));
    QVERIFY(!tab.View()->isRowHidden(2));
    QVERIFY(!tab.View()->isRowHidden(3));
    // Ticking the last box that was off makes "Select All" ticked again without a click on it.
    QTest::mouseClick(level4->findChild<QCheckBox*>(), Qt::LeftButton);
    QVERIFY(tab.SelectAllCheck()->IsChecked());
    for (int row = 0; row < 4; ++row)
        QVERIFY(!tab.View()->isRowHidden(row));
    // "Select All" drives every level box.
    QTest::mouseClick(tab.SelectAllCheck()->findChild<QCheckBox*>(), Qt::LeftButton);
    for (int level = 0; level < 5; ++level)
        QVERIFY(!tab.LevelCheck(level)->IsChecked());
    QVERIFY(tab.View()->isRowHidden(3));
}

// The button stores the setting, and the library's report of the change, not the click, alters its
// look. That way the button also follows changes made elsewhere.
void TstAlarmRecordLatest::soundButton()
{
    AlarmRecordLatest tab;
    tab.SetRefreshDelayForTest(kNeverMs);
    tab.show();
    QVERIFY(tab.IsSoundOn());
    QCOMPARE(tab.SoundButton()->styleSheet(), SoundStyle(true));
    QTest::mouseClick(tab.SoundButton(), Qt::LeftButton);
    CAlarmParam stored;
    // The setting is already stored when the click returns, before any report has been delivered.
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_ALARM, &stored), 0);
    QCOMPARE(stored.nSoundEnable, 0);
    // The look waits for the library's report, which arrives queued.
    QCOMPARE(tab.SoundButton()->styleSheet(), SoundStyle(true));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The report is queued for the GUI thread, so the event loop has to run before the look
    // changes.
    QTRY_COMPARE_WITH_TIMEOUT(tab.SoundButton()->styleSheet(), SoundStyle(false), kServiceWaitMs);
    QVERIFY(!tab.IsSoundOn());
    QTest::mouseClick(tab.SoundButton(), Qt::LeftButton);
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_ALARM, &stored), 0);
    QCOMPARE(stored.nSoundEnable, 1);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(tab.SoundButton()->styleSheet(), SoundStyle(true), kServiceWaitMs);
    // A report of the library alone restyles the button too.
    SimControl::RaiseAlarmSound(0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(tab.SoundButton()->styleSheet(), SoundStyle(false), kServiceWaitMs);
}

void TstAlarmRecordLatest::acknowledgeNothingChecked()
{
    AlarmRecordLatest tab;
    tab.SetRefreshDelayForTest(kNeverMs);
    tab.show();
    // ResetPage empties the list, so it has to come before the alarms are raised.
    tab.ResetPage();
    Raise(tab, {Alarm(kBase)}, 1);
    FireRefresh(tab);
    // Forgets the earlier calls, so that the check at the end covers only what the click caused.
    SimControl::ClearCalls();
    QTest::mouseClick(tab.AcknowledgeButton(), Qt::LeftButton);
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>({1}));
    QCOMPARE(m_notices->texts, QStringList("Please select at least one record."));
    QVERIFY(!QApplication::activeModalWidget());
    // With nothing checked the click ends in the notice: no dialog opens and the user is not
    // queried.
    QVERIFY(SimControl::CallsOf("SessionQueryUserInfo").empty());
}

// Without the right both ways to acknowledge are closed: the button is disabled, and a double
// click gives a notice.
void TstAlarmRecordLatest::withoutRight()
{
    // init has logged in the default user, who may acknowledge, so that session is ended first.
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(m_site->Login("op-play", kDemoPassword), 0);
    AlarmRecordLatest tab;
    tab.SetRefreshDelayForTest(kNeverMs);
    tab.show();
    tab.ResetPage();
    QVERIFY(!tab.AcknowledgeButton()->isEnabled());
    Raise(tab, {Alarm(kBase)}, 1);
    FireRefresh(tab);
    SimControl::ClearCalls();
    // A double click does not pass through the disabled button, so the slot has to check the right
    // itself. It is called directly here, with row 0 of the table.
    tab.doubleClickedLatest_slot(tab.Model()->index(0, 1));
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>({1}));
    QCOMPARE(m_notices->texts, QStringList("You do not have permission for this operation."));
    QVERIFY(SimControl::CallsOf("SessionQueryUserInfo").empty());
    QCOMPARE(tab.ShownAlarms().size(), 1);
    // An index outside the list does nothing.
    tab.doubleClickedLatest_slot(QModelIndex());
    // Gives a late notice the chance to appear. The count below must still be the one from the
    // first double click.
    RunTimersDueWithin(10);
    m_notices->Settle(1);
    QCOMPARE(m_notices->types.size(), 1);
}

void TstAlarmRecordLatest::doubleClickAcknowledgesOne()
{
    AlarmRecordLatest tab;
    tab.SetRefreshDelayForTest(kNeverMs);
    tab.show();
    tab.ResetPage();
    QVERIFY(tab.AcknowledgeButton()->isEnabled());
    Raise(tab, {Alarm(kBase + 1, 1, 1), Alarm(kBase + 2, 1, 2), Alarm(kBase + 3, 1, 3)}, 3);
    FireRefresh(tab);
    // The rows are kBase + 3, kBase + 2 and kBase + 1. Ticking the first and last leaves the
    // middle one for the double click, so ticked and clicked alarms cannot be confused.
    Check(tab, 0);
    Check(tab, 2);
    std::list<long long> given;
    // Set up before the next line, which does not return until the dialog has been answered.
    AnswerDialog(true, &given);
    tab.doubleClickedLatest_slot(tab.Model()->index(1, 1));
    QCOMPARE(given, std::list<long long>({kBase + 2}));
    // Exactly the acknowledged alarm leaves; the other ticked rows stay ticked.
    QCOMPARE(ShownIds(tab), QList<long long>({kBase + 3, kBase + 1}));
    // The alarm must leave the pending list as well, or the next refresh would put it back into
    // the table.
    QCOMPARE(tab.PendingAlarms().size(), 2);
    QCOMPARE(tab.Model()->Ticks().Ids(), QList<long long>({kBase + 3, kBase + 1}));
    CAlarmBean stored;
    // Looks into the store itself: the clicked alarm is acknowledged there, while a ticked one is
    // not.
    QVERIFY(SimControl::StoredAlarm(kBase + 2, stored));
    QCOMPARE(stored.nAck, 1);
    QVERIFY(SimControl::StoredAlarm(kBase + 1, stored));
    QCOMPARE(stored.nAck, 0);
}

void TstAlarmRecordLatest::buttonAcknowledgesChecked()
{
    AlarmRecordLatest tab;
    tab.SetRefreshDelayForTest(kNeverMs);
    tab.show();
    tab.ResetPage();
    Raise(tab, {Alarm(kBase + 1, 1, 1), Alarm(kBase + 2, 1, 2), Alarm(kBase + 3, 1, 3)}, 3);
    FireRefresh(tab);
    // Row 2 is ticked before row 0, against the order of the table. Only then can the check below
    // tell the order of ticking from the order of rows.
    Check(tab, 2);
    Check(tab, 0);
    std::list<long long> given;
    AnswerDialog(true, &given);
    QTest::mouseClick(tab.AcknowledgeButton(), Qt::LeftButton);
    // In the order they were checked.
    QCOMPARE(given, std::list<long long>({kBase + 1, kBase + 3}));
    QCOMPARE(ShownIds(tab), QList<long long>({kBase + 2}));
    QVERIFY(tab.Model()->Ticks().Ids().isEmpty());
    CAlarmBean stored;
    QVERIFY(SimControl::StoredAlarm(kBase + 3, stored));
    QCOMPARE(stored.nAck, 1);
}

// The dialog opens with the ticked alarm and is cancelled. The table, the pending list and the
// ticks must all stay, and no acknowledge call may reach the service.
void TstAlarmRecordLatest::cancelChangesNothing()
{
    AlarmRecordLatest tab;
    tab.SetRefreshDelayForTest(kNeverMs);
    tab.show();
    tab.ResetPage();
    Raise(tab, {Alarm(kBase + 1, 1, 1), Alarm(kBase + 2, 1, 2)}, 2);
    FireRefresh(tab);
    Check(tab, 1);
    std::list<long long> given;
    AnswerDialog(false, &given);
    QTest::mouseClick(tab.AcknowledgeButton(), Qt::LeftButton);
    QCOMPARE(given, std::list<long long>({kBase + 1}));
    QCOMPARE(ShownIds(tab), QList<long long>({kBase + 2, kBase + 1}));
    QCOMPARE(tab.PendingAlarms().size(), 2);
    QCOMPARE(tab.Model()->Ticks().Ids(), QList<long long>({kBase + 1}));
    QVERIFY(SimControl::CallsOf("AlarmCheck").empty());
}

void TstAlarmRecordLatest::resetPageClearsChecks()
{
    AlarmRecordLatest tab;
    tab.SetRefreshDelayForTest(kNeverMs);
    tab.show();
    Raise(tab, {Alarm(kBase + 1), Alarm(kBase + 2)}, 2);
    FireRefresh(tab);
    Check(tab, 0);
    // Unticks a level, which also clears "Select All", so that the reset has filter boxes to
    // restore.
    QTest::mouseClick(tab.LevelCheck(1)->findChild<QCheckBox*>(), Qt::LeftButton);
    // ResetPage has to pass the reset on to the link action part exactly once, although that part
    // is not visible on this tab.
    QSignalSpy reset(tab.LinkAction(), &AlarmRecordLinkAction::ResetCtrlSignal);
    tab.ResetPage();
    QVERIFY(tab.PendingAlarms().isEmpty());
    QCOMPARE(tab.Model()->rowCount(), 0);
    QVERIFY(tab.Model()->Ticks().Ids().isEmpty());
    QVERIFY(tab.SelectAllCheck()->IsChecked());
    QVERIFY(tab.LevelCheck(1)->IsChecked());
    QCOMPARE(reset.count(), 1);
    // The same alarm reported again is not checked.
    Raise(tab, {Alarm(kBase + 2)}, 1);
    FireRefresh(tab);
    // Ticks are kept by alarm id, so one left over from before the reset would show on this alarm
    // when it returns.
    QCOMPARE(tab.Model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

// An alarm pushed out by the cap must lose its tick, or acknowledging would include an alarm that
// is no longer in the list.
void TstAlarmRecordLatest::droppedAlarmLeavesChecks()
{
    AlarmRecordLatest tab;
    tab.SetRefreshDelayForTest(kNeverMs);
    tab.show();
    tab.ResetPage();
    Raise(tab, {Alarm(kBase, 1, 0), Alarm(kBase + 1, 1, 1)}, 2);
    FireRefresh(tab);
    Check(tab, 1); // kBase, the oldest
    Check(tab, 0);
    QList<CAlarmBean> burst;
    // Adds 299 alarms to the two present. That is 301, so only kBase is dropped and kBase + 1
    // becomes the oldest.
    for (int i = 2; i <= 300; ++i)
        burst << Alarm(kBase + i, 1, i);
    Raise(tab, burst, 300);
    // No refresh has run since the burst, so the tick goes when the alarm is dropped and not when
    // the table is rebuilt.
    QCOMPARE(tab.Model()->Ticks().Ids(), QList<long long>({kBase + 1}));
}

void TstAlarmRecordLatest::destroyedWithQueuedAlarms()
{
    // Held by a plain pointer because the test deletes the tab itself while alarms are still on
    // their way to it.
    auto* tab = new AlarmRecordLatest;
    tab->show();
    for (int i = 0; i < 50; ++i)
        SimControl::RaiseAlarm(Alarm(kBase + i));
    // Every copy is on its way to the GUI thread, none delivered yet.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // FlushEvents waits for the sending thread but delivers nothing here, so all 50 copies are
    // still queued.
    QVERIFY(tab->PendingAlarms().isEmpty());
    delete tab;
    // Delivers whatever is still posted. An event that reached the deleted tab would fail here.
    QCoreApplication::sendPostedEvents();
}

// Alarms handed over from before the tab existed are kept once: one already on its way to
// the tab comes by itself.
void TstAlarmRecordLatest::earlierAlarmsNotTwice()
{
    AlarmRecordLatest tab;
    CAlarmBean queued = Alarm(kBase + 3);
    tab.Update(queued); // copied and queued, not delivered yet
    // kBase + 3 is already queued for the tab, so it is left out here and only the other two are
    // taken at once.
    tab.AddEarlier({Alarm(kBase + 3), Alarm(kBase + 2), Alarm(kBase + 1)});
    QCOMPARE(Ids(tab.PendingAlarms()), QList<long long>({kBase + 2, kBase + 1}));
    QTRY_COMPARE_WITH_TIMEOUT(tab.PendingAlarms().size(), 3, kServiceWaitMs);
    // The queued alarm arrives once and goes to the front, ahead of the earlier ones.
    QCOMPARE(Ids(tab.PendingAlarms()), QList<long long>({kBase + 3, kBase + 2, kBase + 1}));
}

// A records page that waits to be opened keeps the alarms the list would have: the newest
// 300 since the last login, handed to the list when the page is made; nothing twice after.
void TstAlarmRecordLatest::pageNotOpenedYetKeepsAlarms()
{
    std::unique_ptr<AlarmRecordForm> page;
    {
        // The page is constructed while this object exists and so is not built yet. The block ends
        // its effect before the rest of the test.
        const PageForm::DeferBuilding lazy;
        page.reset(new AlarmRecordForm(nullptr));
    }
    QVERIFY(!page->IsBuilt());
    for (int i = 0; i < 3; ++i)
        SimControl::RaiseAlarm(Alarm(kBase + 100 + i));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(page->EarlyAlarms().size(), 3, kServiceWaitMs);
    // A login starts afresh, as the list's reset does.
    page->InitForUser();
    QVERIFY(page->EarlyAlarms().isEmpty());
    // The loop includes its upper bound, so it raises one alarm more than the cap and kBase, the
    // oldest, is dropped.
    for (int i = 0; i <= AlarmRecordLatest::kMaxAlarms; ++i)
        SimControl::RaiseAlarm(Alarm(kBase + i));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!page->EarlyAlarms().isEmpty()
        && page->EarlyAlarms().first().lAlarmId == kBase + AlarmRecordLatest::kMaxAlarms, kServiceWaitMs);
    QCOMPARE(page->EarlyAlarms().size(), AlarmRecordLatest::kMaxAlarms);

    // Asking for the list builds the page and hands over the alarms kept so far.
    AlarmRecordLatest* tab = page->Latest();
    QVERIFY(page->IsBuilt());
    QCOMPARE(tab->PendingAlarms().size(), AlarmRecordLatest::kMaxAlarms);
    QCOMPARE(tab->PendingAlarms().first().lAlarmId, kBase + AlarmRecordLatest::kMaxAlarms);
    QCOMPARE(tab->PendingAlarms().last().lAlarmId, kBase + 1);
    page->show();
    QTRY_COMPARE_WITH_TIMEOUT(tab->ShownAlarms().size(), AlarmRecordLatest::kMaxAlarms, kServiceWaitMs);

    SimControl::RaiseAlarm(Alarm(kBase + 1000));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(tab->PendingAlarms().first().lAlarmId == kBase + 1000, kServiceWaitMs);
    // Runs what is still queued, so a second delivery of the same alarm would show in the checks
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(tab->PendingAlarms().size(), AlarmRecordLatest::kMaxAlarms);
    // The former newest alarm is now second, so the new one was added once and not by both page
    // and list.
    QCOMPARE(tab->PendingAlarms().at(1).lAlarmId, kBase + AlarmRecordLatest::kMaxAlarms);
    // Once built, the page no longer collects alarms itself. They go straight to the list.
    QVERIFY(page->EarlyAlarms().isEmpty());
}

HALVERN_TEST_MAIN(TstAlarmRecordLatest)
#include "tst_alarm_record_latest.moc"
} // namespace tst_alarm_record_latest
