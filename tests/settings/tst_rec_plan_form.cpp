// The recording-schedule page against the stand-in: the states a channel shows, saving on
// switching, "Enable", the copy dialog and the copy's batch.
#include <QCheckBox>
#include <QtTest>

#include "control/sim_control.h"
#include "custom_check.h"
#include "my_messag_box.h"
#include "notices.h"
#include "rec_plan_chn_panel.h"
#include "rec_plan_copy_panel.h"
#include "rec_plan_copy_to.h"
#include "rec_plan_form.h"
#include "rec_plan_table_view_ex.h"
#include "schedule_fixture.h"
#include "task_tree_item.h"
#include "task_tree_model.h"
#include "task_window.h"
#include "test_main.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace tst_rec_plan_form {

using namespace ScheduleFixture;

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// Takes the base panel type, so it serves both the page's tree and the one in the copy dialog.
TreeModel* ModelOf(DevicePanel* panel)
{
    return qobject_cast<TreeModel*>(panel->findChild<TreeViewEx*>()->model());
}

// Ids of the tree's nodes of that type, in tree order.
QList<qlonglong> NodeIds(DevicePanel* panel, int nodeType)
{
    QList<TreeItem*> nodes;
    ModelOf(panel)->GetAllChildren(nullptr, nodes);
    QList<qlonglong> out;
    for (TreeItem* node : nodes)
        if (node->bean.nodeType == nodeType)
            out << node->bean.id.toLongLong();
    return out;
}

// Reads the record from the service, not from the page. Tests set it against Page::Shown() to tell
// a saved schedule from one that is only on display.
CLocalRecordPlanBean Stored(CHN_ID chn)
{
    CLocalRecordPlanBean r;
    Svc()->CameraGetLocalRecordPlan(chn, r);
    return r;
}

// The page under test with the controls the tests operate. InitPage() starts loading the tree,
// which fills in later, so each test waits for TreeReady() before its first Click().
struct Page {
    Page()
    {
        form.resize(1200, 700);
        form.InitPage();
        tree = form.findChild<RecPlanChnPanel*>();
        editor = form.findChild<RecPlanEdit*>();
        enable = form.findChild<CustomCheck*>(QStringLiteral("openCheckBox"));
        save = form.findChild<QPushButton*>(QStringLiteral("btnFirst"));
        copy = form.findChild<QPushButton*>(QStringLiteral("btnFour"));
        storage = Button(&form, QStringLiteral("Storage Capacity"));
    }
    // Channel 1 of device 1 serves as the sign that the tree has been filled.
    bool TreeReady() { return ModelOf(tree)->FindIndex(QVariant(MakeChnId(1, 1)), TREE_NODE_CHN_VIDEO).isValid(); }
    // A click on a tree node.
    void Click(qlonglong id, int nodeType = TREE_NODE_CHN_VIDEO)
    {
        // The node is made current before the signal goes out, so that whatever reacts to
        // sel_changed() finds the new selection. The page handles the switch during this call,
        // including its question about unsaved changes, so an answer must be queued before
        // Click().
        tree->findChild<TreeViewEx*>()->setCurrentIndex(ModelOf(tree)->FindIndex(QVariant(id), nodeType));
        emit tree->sel_changed();
    }
    // The operator's click on "Enable".
    void ToggleEnable() { enable->findChild<QCheckBox*>()->click(); }
    // What the editor holds at the moment, unsaved changes included, such as the default schedule
    // shown after ticking "Enable".
    CPlanBean Shown()
    {
        CPlanBean plan;
        editor->GetPlan(plan);
        return plan;
    }
    RecPlanForm form;
    // These point to children of form, which owns them; they are valid only as long as this Page
    // lives.
    RecPlanChnPanel* tree = nullptr;
    RecPlanEdit* editor = nullptr;
    CustomCheck* enable = nullptr;
    QPushButton* save = nullptr;
    QPushButton* copy = nullptr;
    QPushButton* storage = nullptr;
};

}  // namespace

// Most tests here take the same path: build a Page, wait for its tree, click a channel, change the
// schedule through WorkingTemplate(), queue an answer and click another channel, which makes the
// page offer to save. The outcome is then read from the service with Stored(), from the notices
// shown, and from the record of calls made. Each test slot and each data row runs on a fresh
// TestSite.
class TstRecPlanForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tree();
    void states_data();
    void states();
    void saveOnSwitch();
    void noChangeAcrossHolidaySettings();
    void enableAndDisable();
    void failedWriteOfferedAgain();
    void initPageOffersToSave();
    void copyDialog();
    void copyBatch();
    void copyRefused();
    void demoSiteLogsNothing();
    void savesNeedTheChannelsRight();

private:
    TestSite* m_site = nullptr;
};

// Clearing the log after the login limits demoSiteLogsNothing() to what the page itself causes.
void TstRecPlanForm::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    SimControl::ClearLog();
}

// Answers and forced results are static, so a test that stopped early could otherwise pass them on
// to the next one.
void TstRecPlanForm::cleanup()
{
    QVERIFY(DisarmNextDialogs());
    MyMessagBox::ClearTestAnswers();
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
}

void TstRecPlanForm::tree()
{
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    const QList<qlonglong> channels = NodeIds(page.tree, TREE_NODE_CHN_VIDEO);
    // Channel 16 of device 1 is listed here, although the copy dialog, which offers usable
    // channels only, stops at 15.
    QVERIFY(channels.contains(MakeChnId(1, 16)));
    QVERIFY(channels.contains(MakeChnId(3, 1)));
    // Video channels without capability 0x1000 are left out.
    QVERIFY(!channels.contains(MakeChnId(10, 1)));
    QVERIFY(!channels.contains(MakeChnId(11, 1)));
    // Every listed channel is checked, not just the examples above. The capability is a bit mask,
    // so other bits may be set beside 0x1000.
    for (qlonglong id : channels) {
        CChannelBean c;
        QCOMPARE(Svc()->GetChnInfo(id, c), 0);
        QVERIFY(c.uCapability & 0x1000);
        QCOMPARE(c.nKind, 0);
    }
}

void TstRecPlanForm::states_data()
{
    // A row names the node to click and what the page should then look like. "shows" tells whether
    // the channel's stored schedule is displayed; where it is false, the editor must be empty.
    QTest::addColumn<qlonglong>("node");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("checkEnabled");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("storage");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("shows");
    // The casts matter: QTest matches the type of each value against its column, and neither an
    // enum nor a plain int would pass for qlonglong.
    QTest::newRow("device node") << qlonglong(1) << int(TREE_NODE_DEVICE) << false << false << false << false << false << false;
    QTest::newRow("device offline") << qlonglong(MakeChnId(17, 1)) << int(TREE_NODE_CHN_VIDEO) << false << false << false << false << false << false;
    // A read-only channel still shows its schedule, though nothing on the page can be operated.
    QTest::newRow("read-only") << qlonglong(MakeChnId(1, 7)) << int(TREE_NODE_CHN_VIDEO) << false << false << false << false << false << true;
    // A disabled channel keeps the check box and the buttons usable so that it can be enabled,
    // while the grid stays locked.
    QTest::newRow("disabled") << qlonglong(MakeChnId(1, 3)) << int(TREE_NODE_CHN_VIDEO) << false << true << true << false << false << true;
    // This row and the next differ only in the storage button.
    QTest::newRow("enabled, storage") << qlonglong(MakeChnId(1, 1)) << int(TREE_NODE_CHN_VIDEO) << true << true << true << true << true << true;
    QTest::newRow("enabled") << qlonglong(MakeChnId(1, 4)) << int(TREE_NODE_CHN_VIDEO) << true << true << true << false << true << true;
}

void TstRecPlanForm::states()
{
    QFETCH(qlonglong, node);
    QFETCH(int, nodeType);
    QFETCH(bool, checked);
    QFETCH(bool, checkEnabled);
    QFETCH(bool, buttons);
    QFETCH(bool, storage);
    QFETCH(bool, editor);
    QFETCH(bool, shows);
    Notices notices;
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    QVERIFY(ModelOf(page.tree)->FindIndex(QVariant(node), nodeType).isValid());
    // Start from another editable channel with nothing changed: switching asks nothing.
    page.Click(MakeChnId(1, 2));
    QVERIFY(page.save->isEnabled());
    // From here on any message box is closed as No and counted, so an unexpected question shows up
    // as a wrong count instead of blocking the test.
    QuestionWatch watch;
    page.Click(node, nodeType);
    QCOMPARE(watch.asked, 0);
    QCOMPARE(page.enable->IsChecked(), checked);
    QCOMPARE(page.enable->isEnabled(), checkEnabled);
    QCOMPARE(page.save->isEnabled(), buttons);
    QCOMPARE(page.copy->isEnabled(), buttons);
    // isVisibleTo() asks whether the button would be visible if the form were, which gives the
    // right answer even while the form is not on screen.
    QCOMPARE(page.storage->isVisibleTo(&page.form), storage);
    QCOMPARE(page.editor->Grid()->isEnabled(), editor);
    // The disabled channel belongs to the first case: its stored schedule is displayed although it
    // is not in force. The offline one shows an empty schedule.
    if (shows)
        QVERIFY(page.Shown() == Stored(node).stPlan);
    else
        QVERIFY(page.Shown() == CPlanBean());
    // A device node leaves no current channel, which reads as -1. An offline channel does become
    // the current one.
    QCOMPARE(page.form.CurrentChannel(), nodeType == TREE_NODE_CHN_VIDEO ? CHN_ID(node) : CHN_ID(-1));
    // Leaving any of them unchanged asks nothing either.
    page.Click(MakeChnId(1, 2));
    QCOMPARE(watch.asked, 0);
    // Lets timers that are about to fire run first, so that a notice arriving slightly late is not
    // missed by the check for an empty list.
    RunTimersDueWithin(50);
    QVERIFY(notices.texts.isEmpty());
}

void TstRecPlanForm::saveOnSwitch()
{
    Notices notices;
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    const CHN_ID chn = MakeChnId(1, 1);
    page.Click(chn);
    CPlanBean changed = Periods(2, "06:00:00", "07:15:00");
    // Changes the editor's working copy directly, in place of drawing in the grid. Nothing is
    // saved until the switch below is answered with Yes.
    page.editor->WorkingTemplate().stPlan = changed;
    MyMessagBox::QueueTestAnswer(1);
    page.Click(MakeChnId(1, 4));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Configuration succeeded"});
    QVERIFY(Stored(chn).stPlan == changed);

    // Reopened, also after a restart of the library, it shows the saved schedule.
    page.Click(chn);
    QVERIFY(page.Shown() == changed);
    QCOMPARE(RestartService(), 0);
    // Restarting the library ends the session, so the test has to log in again before it builds a
    // second page.
    QCOMPARE(m_site->Login(), 0);
    Page again;
    QTRY_VERIFY_WITH_TIMEOUT(again.TreeReady(), kServiceWaitMs);
    again.Click(chn);
    QVERIFY(again.Shown() == changed);

    // No: dropped.
    again.editor->WorkingTemplate().stPlan = Periods(3, "01:00:00", "02:00:00");
    // 0 stands for No: the switch goes ahead and the service keeps the schedule saved earlier.
    MyMessagBox::QueueTestAnswer(0);
    again.Click(MakeChnId(1, 4));
    QVERIFY(Stored(chn).stPlan == changed);
}

void TstRecPlanForm::noChangeAcrossHolidaySettings()
{
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    QuestionWatch watch;
    // From a channel without holidays to one that holds two, and on: nothing is asked.
    page.Click(MakeChnId(2, 1));
    QVERIFY(Button(page.editor, QStringLiteral("Holiday"))->isHidden());
    page.Click(MakeChnId(1, 2));
    QCOMPARE(HolidayRows(page.editor), (QStringList{"2026-01-01", "2026-05-01"}));
    page.Click(MakeChnId(2, 1));
    page.Click(MakeChnId(1, 4));
    QCOMPARE(watch.asked, 0);
    // Clearing removes the holidays too, and is offered at the next switch.
    page.Click(MakeChnId(1, 2));
    Button(page.editor, QStringLiteral("Clear"))->click();
    page.Click(MakeChnId(1, 4));
    // No answer was queued, so the box really opened; the watch closed it as No and counted it.
    QCOMPARE(watch.asked, 1);
}

void TstRecPlanForm::enableAndDisable()
{
    Notices notices;
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    const CHN_ID chn = MakeChnId(1, 3);
    page.Click(chn);
    QVERIFY(!page.enable->IsChecked());
    // Ticking shows the default schedule at once; nothing is stored yet.
    page.ToggleEnable();
    QVERIFY(page.enable->IsChecked());
    QVERIFY(page.editor->Grid()->isEnabled());
    // The expected schedule is fetched from the service rather than written out, so the test holds
    // whatever the default is.
    CLocalRecordPlanBean def;
    QCOMPARE(Svc()->CameraGetDefaultLocalRecordPlan(chn, def), 0);
    QVERIFY(page.Shown() == def.stPlan);
    // Ticking changes the page only. The record is written when the switch below is answered with
    // Yes.
    QCOMPARE(Stored(chn).nEnable, 0);
    MyMessagBox::QueueTestAnswer(1);
    page.Click(MakeChnId(1, 4));
    QCOMPARE(Stored(chn).nEnable, 1);
    QVERIFY(Stored(chn).stPlan == def.stPlan);
    QCOMPARE(Stored(chn).stStore.nSrc, 0);

    // Unticking and switching asks; Yes stores the disabled state with an empty schedule.
    page.Click(chn);
    page.ToggleEnable();
    QVERIFY(!page.enable->IsChecked());
    // The buttons have to stay usable after unticking, because the disabled state is itself a
    // change that can be saved. This matches the "disabled" row of states_data().
    QVERIFY(page.save->isEnabled() && page.enable->isEnabled() && page.copy->isEnabled());
    QVERIFY(!page.editor->Grid()->isEnabled());
    QuestionWatch watch;
    MyMessagBox::QueueTestAnswer(1);
    page.Click(MakeChnId(1, 4));
    QCOMPARE(Stored(chn).nEnable, 0);
    // The default schedule stored a few steps earlier is gone: saving the disabled state writes an
    // empty schedule and does not keep the old one for later.
    QVERIFY(Stored(chn).stPlan == CPlanBean());
}

void TstRecPlanForm::failedWriteOfferedAgain()
{
    Notices notices;
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    const CHN_ID chn = MakeChnId(1, 4);
    page.Click(chn);
    const CPlanBean before = Stored(chn).stPlan;
    page.editor->WorkingTemplate().stPlan = Periods(6, "09:00:00", "10:00:00");
    // Makes one call fail; the next one, made by the switch below, goes through normally.
    SimControl::ForceResult("CameraSetLocalRecordPlan", 5023, 1);
    page.save->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Request timed out."});
    QCOMPARE(notices.types, QList<int>{0});
    // After the failure the service still holds the old schedule, while the editor keeps the
    // change.
    QVERIFY(Stored(chn).stPlan == before);
    // The next switch offers the same change again.
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    page.Click(MakeChnId(1, 1));
    // The earlier, failed call was cleared from the record, so the single call counted here is the
    // one made by the switch.
    QCOMPARE(int(SimControl::CallsOf("CameraSetLocalRecordPlan").size()), 1);
    QCOMPARE(Stored(chn).stPlan.aDay[6].stDay.aPeriod[0].strEnd, std::string("10:00:00"));
    // Saved with the button: the saved record follows, switching asks nothing.
    page.Click(chn);
    page.editor->WorkingTemplate().stPlan = Periods(6, "11:00:00", "12:00:00");
    // A successful save must also update the record the page compares with. Otherwise the switch
    // below would offer the same schedule a second time.
    page.save->click();
    QuestionWatch watch;
    page.Click(MakeChnId(1, 1));
    QCOMPARE(watch.asked, 0);
}

void TstRecPlanForm::initPageOffersToSave()
{
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    const CHN_ID chn = MakeChnId(1, 4);
    page.Click(chn);
    page.editor->WorkingTemplate().stPlan = Periods(1, "02:00:00", "03:00:00");
    MyMessagBox::QueueTestAnswer(1);
    // Cleared before InitPage(), so that the channel list request waited for at the end belongs to
    // the reload and not to the first loading.
    SimControl::ClearCalls();
    // Initialising the page again counts as leaving the channel: the pending change is offered and
    // saved first, and then the page returns to its empty state with no channel chosen.
    page.form.InitPage();
    QCOMPARE(Stored(chn).stPlan.aDay[1].stDay.aPeriod[0].strEnd, std::string("03:00:00"));
    QCOMPARE(page.form.CurrentChannel(), CHN_ID(-1));
    QVERIFY(!page.save->isEnabled());
    QVERIFY(page.Shown() == CPlanBean());
    // The tree is loaded again.
    QTRY_VERIFY_WITH_TIMEOUT(!SimControl::CallsOf("DevGetChannelList").empty(), kServiceWaitMs);
}

void TstRecPlanForm::copyDialog()
{
    Notices notices;
    // An earlier dialog left another source device in the class-wide list.
    RecPlanCopyPanel::SetSourceDevices({3});
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    // The source is on device 1, so the dialog has to replace the leftover device 3. If it did
    // not, the listed channels would not match those expected below.
    page.Click(MakeChnId(1, 2));
    QList<qlonglong> listed;
    // Filled inside the handler and checked after it, because a failing QVERIFY in a lambda
    // returns from the lambda alone.
    bool stayed = false;
    OnNextDialog([&](QDialog* d) {
        auto* dlg = qobject_cast<RecPlanCopyTo*>(d);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Copy To"));
        QTRY_VERIFY_WITH_TIMEOUT(!NodeIds(dlg->Panel(), TREE_NODE_CHN_VIDEO).isEmpty(), kServiceWaitMs);
        // The first nodes may appear before the tree is complete. Letting the pending timers run
        // gives the remaining ones time to arrive before the list is taken.
        RunTimersDueWithin(600);
        listed = NodeIds(dlg->Panel(), TREE_NODE_CHN_VIDEO);
        Button(dlg, QStringLiteral("OK"))->click();
        // With no channel ticked, OK must leave the dialog open. Cancel then closes it, since the
        // click on the copy button returns only once the dialog has ended.
        stayed = dlg->isVisible();
        Button(dlg, QStringLiteral("Cancel"))->click();
    });
    page.copy->click();
    QVERIFY(stayed);
    notices.Settle(2);
    QCOMPARE(notices.texts, (QStringList{"Please select at least one channel.", "Please select a record."}));
    // Usable channels of capability 0x1000 of the source device's organisation (101).
    QList<qlonglong> expected;
    // Channels 1 to 15 of device 1 and 1 to 4 of device 2 make 19 in all. The source channel,
    // number 2 of device 1, is offered as well.
    for (int n = 1; n <= 15; ++n)
        expected << MakeChnId(1, n);
    for (int n = 1; n <= 4; ++n)
        expected << MakeChnId(2, n);
    // The set removes repeated ids but has no fixed order, so both lists are sorted before they
    // are compared.
    listed = QSet<qlonglong>(listed.begin(), listed.end()).values();
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    QStringList shown;
    // Builds readable "device.channel" texts, such as 1.15, for the failure message in place of
    // the raw ids.
    for (qlonglong id : listed)
        shown << QStringLiteral("%1.%2").arg(ChnToDevId(id)).arg(ChnNumber(id));
    QVERIFY2(listed == expected, qPrintable(shown.join(' ')));
}

void TstRecPlanForm::copyBatch()
{
    Notices notices;
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    const CHN_ID source = MakeChnId(1, 2);
    page.Click(source);
    // Kept to show later that copying leaves the source's own record as it was.
    const CLocalRecordPlanBean saved = Stored(source);
    const CPlanBean changed = Periods(7, "13:00:00", "14:00:00");
    // The change is not saved before copying, so the targets can receive it only if the copy takes
    // the schedule from the editor and not from the service.
    page.editor->WorkingTemplate().stPlan = changed;
    const QList<qlonglong> targets{MakeChnId(1, 5), MakeChnId(2, 3)};
    // Created before the copy is started, so that it is there when the batch is reported.
    TaskWindow tasks;
    OnNextDialog([&](QDialog* d) {
        auto* dlg = qobject_cast<RecPlanCopyTo*>(d);
        QTRY_VERIFY_WITH_TIMEOUT(NodeIds(dlg->Panel(), TREE_NODE_CHN_VIDEO).contains(MakeChnId(2, 3)), kServiceWaitMs);
        for (qlonglong id : targets) {
            const QModelIndex index = ModelOf(dlg->Panel())->FindIndex(QVariant(id), TREE_NODE_CHN_VIDEO);
            // Setting the check state through the model stands for ticking the channel's box in
            // the tree.
            ModelOf(dlg->Panel())->setData(index, Qt::Checked, Qt::CheckStateRole);
        }
        Button(dlg, QStringLiteral("OK"))->click();
    });
    SimControl::ClearCalls();
    page.copy->click();
    const auto calls = SimControl::CallsOf("CopyRecplan");
    QCOMPARE(int(calls.size()), 1);
    // One call covers all targets, with the channel ids joined by a comma in the order in which
    // they were listed.
    QCOMPARE(QString::fromStdString(calls.front().args),
             QStringLiteral("%1,%2 0").arg(MakeChnId(1, 5)).arg(MakeChnId(2, 3)));
    // The batch finishes in the background, so its events must be delivered before the targets'
    // records are read.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    for (qlonglong id : targets)
        QVERIFY(Stored(id).stPlan == changed);
    QVERIFY(Stored(source) == saved);
    // The task window shows the batch, one row per channel's device, both succeeded.
    TaskTreeItem* root = tasks.BatchModel()->RootItem();
    QTRY_COMPARE_WITH_TIMEOUT(root->ChildCount(), 1, kServiceWaitMs);
    TaskTreeItem* batch = root->Child(0);
    QCOMPARE(batch->ChildCount(), 2);
    // Only the second row is waited for; the first is expected to be finished by then and is
    // compared directly.
    QTRY_COMPARE_WITH_TIMEOUT(batch->Child(1)->m_status, QStringLiteral("Succeeded."), kServiceWaitMs);
    QCOMPARE(batch->Child(0)->m_status, QStringLiteral("Succeeded."));
    // Despite its name, m_devId holds the full channel id here.
    QCOMPARE(batch->Child(0)->m_devId, qlonglong(targets[0]));
    QCOMPARE(batch->Child(1)->m_devId, qlonglong(targets[1]));
    notices.Settle(1);
    // Emptied so that the last check sees just the notices caused by the switch that follows.
    notices.texts.clear();
    // The change is still offered for the current channel.
    QuestionWatch watch;
    page.Click(MakeChnId(1, 4));
    // Copying does not count as saving: the schedule is still unsaved for the source, so leaving
    // it asks once. The watch answers No, which is why no notice about saving may follow.
    QCOMPARE(watch.asked, 1);
    RunTimersDueWithin(50);
    QVERIFY(notices.texts.isEmpty());
}

void TstRecPlanForm::copyRefused()
{
    Notices notices;
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    page.Click(MakeChnId(1, 2));
    OnNextDialog([&](QDialog* d) {
        auto* dlg = qobject_cast<RecPlanCopyTo*>(d);
        QTRY_VERIFY_WITH_TIMEOUT(NodeIds(dlg->Panel(), TREE_NODE_CHN_VIDEO).contains(MakeChnId(1, 5)), kServiceWaitMs);
        ModelOf(dlg->Panel())->setData(ModelOf(dlg->Panel())->FindIndex(QVariant(MakeChnId(1, 5)), TREE_NODE_CHN_VIDEO),
                                       Qt::Checked, Qt::CheckStateRole);
        Button(dlg, QStringLiteral("OK"))->click();
    });
    // The call itself is refused, so no batch has to be waited for: one notice appears, with the
    // same text and type as a failed save.
    SimControl::ForceResult("CopyRecplan", 5023, 1);
    page.copy->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Request timed out."});
    QCOMPARE(notices.types, QList<int>{0});
}

// An account holding the schedule right for one channel: saving another channel's
// schedule, on Save or on switching, and copying to it show the notice and call nothing.
void TstRecPlanForm::savesNeedTheChannelsRight()
{
    const CHN_ID held = MakeChnId(1, 4);
    const CHN_ID other = MakeChnId(1, 1);
    // init() has already opened a session, which has to end before the restricted account can log
    // in.
    Svc()->SessionLogout();
    // He sees both cameras (live view) and may schedule one.
    QCOMPARE(m_site->LoginAsOperator("one-schedule", {{49, {held}}, {0, {held, other}}}), 0);
    const CPlanBean before = Stored(other).stPlan;
    const QString refused = QStringLiteral("You do not have permission for this operation.");
    Notices notices;
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    // Drops the calls made while the page was loading, so the two checks for no calls cover the
    // operator's actions alone.
    SimControl::ClearCalls();

    page.Click(other);
    page.editor->WorkingTemplate().stPlan = Periods(2, "06:00:00", "07:15:00");
    page.save->click();
    // The refused save left the change pending, so switching offers it again. Answering Yes leads
    // to the second refusal.
    MyMessagBox::QueueTestAnswer(1);
    page.Click(held);
    OnNextDialog([&](QDialog* d) {
        auto* dlg = qobject_cast<RecPlanCopyTo*>(d);
        QTRY_VERIFY_WITH_TIMEOUT(NodeIds(dlg->Panel(), TREE_NODE_CHN_VIDEO).contains(other), kServiceWaitMs);
        ModelOf(dlg->Panel())->setData(ModelOf(dlg->Panel())->FindIndex(QVariant(other), TREE_NODE_CHN_VIDEO),
                                       Qt::Checked, Qt::CheckStateRole);
        Button(dlg, QStringLiteral("OK"))->click();
    });
    // The current channel is now the held one, yet copying is refused for the third time: the
    // right is required for the target, not just for the source.
    page.copy->click();
    notices.Settle(3);
    QCOMPARE(notices.texts, (QStringList{refused, refused, refused}));
    QVERIFY(SimControl::CallsOf("CameraSetLocalRecordPlan").empty());
    QVERIFY(SimControl::CallsOf("CopyRecplan").empty());
    QVERIFY(Stored(other).stPlan == before);

    // The channel held saves.
    const CPlanBean changed = Periods(3, "01:00:00", "02:00:00");
    // The page is still on the held channel, so the same steps now succeed. This shows that the
    // refusals depend on the channel and not on the account as a whole.
    page.editor->WorkingTemplate().stPlan = changed;
    notices.texts.clear();
    page.save->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Configuration succeeded"});
    QVERIFY(Stored(held).stPlan == changed);
}

void TstRecPlanForm::demoSiteLogsNothing()
{
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(page.TreeReady(), kServiceWaitMs);
    // One channel for each kind of state: enabled with storage, disabled, read-only and offline.
    for (CHN_ID chn : {MakeChnId(1, 1), MakeChnId(1, 3), MakeChnId(1, 7), MakeChnId(17, 1)})
        page.Click(chn);
    // Creating an editor builds the template menu, which would log a template id it cannot use.
    // Nothing else is done with it.
    RecPlanEdit menu;
    RunTimersDueWithin(600);
    // Lines with other prefixes are let through; those starting with L3, L4 or L5 fail the test,
    // and the message quotes the line.
    for (const QString& line : SimControl::LogLines())
        QVERIFY2(!line.startsWith("L3") && !line.startsWith("L4") && !line.startsWith("L5"), qPrintable(line));
}

HALVERN_TEST_MAIN(TstRecPlanForm)
#include "tst_rec_plan_form.moc"
} // namespace tst_rec_plan_form
