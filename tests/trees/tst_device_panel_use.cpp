// The device tree in use: rebuilds on device events and shows, a device's own rows
// updated in place on its events, full rebuilds on a worker thread, the view state a
// rebuild keeps, selection operations, item buttons and their tool tips.
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QToolTip>
#include <QtTest>

#include <QThread>

#include "hook_panel.h"
#include "panel_fixture.h"
#include "search_edit.h"
#include "svc_events.h"
#include "test_main.h"

namespace tst_device_panel_use {

using namespace PanelFixture;

namespace {

// Site(…)
//   NVR (1): NVR-CH01..03 video, NVR-CH01 alarm input (4), NVR-CH01 door (5), NVR-CH01 ring (6)
//   Gate (2): Gate-CH01, Gate-CH02 video, Gate-CH01 recorder audio (3)
const QByteArray kSite = R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1,
                 "channels": [{"kind": 0, "count": 3}, {"kind": 2, "count": 1}, {"kind": 7, "count": 1},
                              {"kind": 9, "count": 1}]},
                {"id": 2, "org": 100, "name": "Gate", "type": 1,
                 "channels": [{"kind": 0, "count": 2}, {"kind": 4, "count": 1}]}]})";

// kSite with a single-channel camera (no node of its own: its channel sits right under the
// organisation) and a second organisation.
const QByteArray kEventSite = R"({"orgs": [{"id": 100, "name": "Site"}, {"id": 101, "name": "Depot"}],
    "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1,
                 "channels": [{"kind": 0, "count": 3}, {"kind": 2, "count": 1}, {"kind": 7, "count": 1},
                              {"kind": 9, "count": 1}]},
                {"id": 2, "org": 100, "name": "Gate", "type": 1,
                 "channels": [{"kind": 0, "count": 2}, {"kind": 4, "count": 1}]},
                {"id": 3, "org": 100, "name": "Door Cam", "type": 2, "channels": [{"kind": 0, "count": 1}]},
                {"id": 4, "org": 101, "name": "Dock", "type": 1, "channels": [{"kind": 0, "count": 2}]}]})";

// Top-level organisation queries: one per rebuild.
int Rebuilds()
{
    // Queries for sub-organisations have another argument than "0" and are left out. The count
    // runs from the last ClearCalls and covers all panels of the test, including a second one made
    // for comparison.
    int n = 0;
    for (const SimControl::Call& call : SimControl::CallsOf("OrgGetOrgList"))
        n += call.args == "0" ? 1 : 0;
    return n;
}

// Dump with each node's icon, which shows a device's state.
QStringList Rows(QWidget* panel)
{
    // Pairs the two lists by position, which relies on Dump and GetAllChildren going through the
    // tree in the same order.
    QStringList out = Dump(panel);
    QList<TreeItem*> all;
    Model(panel)->GetAllChildren(nullptr, all);
    for (int i = 0; i < out.size() && i < all.size(); ++i)
        out[i] += QLatin1Char(' ') + all.at(i)->icon;
    return out;
}

// The focus event is sent by hand, so the box sees it even when the test window does not have the
// real focus. The keys then go straight to the box, one at a time as in typing.
void TypeFilter(QWidget* panel, const QString& text)
{
    SearchEditBox* box = panel->findChild<SearchEditBox*>();
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    QTest::keyClicks(box, text);
}

// Sets the check through the model, with the node type beside the id, since organisations, devices
// and channels have ids of their own that may coincide.
void Check(QWidget* panel, qlonglong id, int nodeType)
{
    Model(panel)->setData(IndexOf(panel, id, nodeType), Qt::Checked, Qt::CheckStateRole);
}

// A subclass whose hook, on a worker, waits until its build is cancelled and notes
// whether the subclass's destructor had begun by then.
class SlowHookPanel : public HookPanel
{
public:
    ~SlowHookPanel() override
    {
        // The order matters. Set before the build has stopped, s_gone could be seen by a hook that
        // is still rightly running, and the test would fail without cause.
        StopRebuilds();
        s_gone = true;
    }
    // Atomic because the worker and the GUI thread both use them, and static because the test
    // reads them after the panel is deleted.
    static std::atomic<bool> s_entered;
    static std::atomic<bool> s_gone;
    static std::atomic<bool> s_hookAfterGone;

protected:
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override
    {
        // The first build runs on the GUI thread, where waiting would just block the constructor;
        // it passes straight on to the base hook.
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            s_entered = true;
            QElapsedTimer waited;
            waited.start();
            // Holds the worker inside the hook until the destructor cancels the build. The time
            // limit keeps a build that is never cancelled from hanging the test.
            while (!BuildCancelled() && waited.elapsed() < kServiceWaitMs)
                QThread::msleep(1);
            if (s_gone)
                s_hookAfterGone = true;
        }
        return HookPanel::FilterDevice(device, keepEmpty);
    }
};
std::atomic<bool> SlowHookPanel::s_entered{false};
std::atomic<bool> SlowHookPanel::s_gone{false};
std::atomic<bool> SlowHookPanel::s_hookAfterGone{false};

}  // namespace

// The tests usually bring a shown panel to rest, clear the call log, cause a change, and then
// judge the panel by its rows and by the number and timing of top-level queries. Several compare
// it with a second panel built from scratch over the same changed site, so the expected rows need
// not be written out. Latency set on a library call holds a worker build at a known point.
class TstDevicePanelUse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eventBurstRebuildsOnceAfter500ms();
    void hiddenPanelIgnoresEventsAndShowRebuilds();
    void deviceEventUpdatesItsRowsOnly_data();
    void deviceEventUpdatesItsRowsOnly();
    void eventRebuildKeepsChecksAndFilter();
    void fullRebuildRunsOffGuiThread_data();
    void fullRebuildRunsOffGuiThread();
    void rebuildAskedMeanwhileFollows();
    void panelDeletedDuringRebuild();
    void subclassDeletedDuringRebuild();
    void laterRebuildKeepsCurrentAndExpansion();
    void reloadShowsWholeTree();
    void selectChannelsGroupsByNodeType();
    void emptySelectionNotice_data();
    void emptySelectionNotice();
    void currentIdAndSelect();
    void restoreCheckUndoesLastChange();
    void itemButtons_data();
    void itemButtons();
    void buttonToolTips_data();
    void buttonToolTips();

private:
    // Created anew for each data row by init, with kSite already loaded, and deleted by cleanup.
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void TstDevicePanelUse::initTestCase()
{
    // As the program does at start-up, so that signals carry the ids.
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

void TstDevicePanelUse::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    // Tests that need a camera or a second organisation load kEventSite over this one before they
    // create a panel.
    QVERIFY(LoadSite(*m_dir, kSite));
}

void TstDevicePanelUse::cleanup()
{
    SimControl::ClearForced();
    delete m_dir;
    delete m_site;
}

void TstDevicePanelUse::eventBurstRebuildsOnceAfter500ms()
{
    DevicePanel panel;
    panel.show();
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 2, kServiceWaitMs);  // construction, then the show
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    // From here on the count holds the rebuilds caused by the events alone.
    SimControl::ClearCalls();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i)
        SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged);
    SimControl::RaiseEvent(
        SvcEvent::Devices::kGroup, SvcEvent::Devices::kStatus, 1, 2005); // within the burst's one rebuild
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 1, kServiceWaitMs);
    // Measured from before the first event. The limit is a little under 500 because a default Qt
    // timer may fire up to 5 percent early, at 475 ms.
    QVERIFY2(clock.elapsed() >= 470, qPrintable(QString::number(clock.elapsed())));
    // Waits past another full delay, so a second rebuild left over from the burst would have begun
    // by now.
    RunTimersDueWithin(700);
    QCOMPARE(Rebuilds(), 1);
}

void TstDevicePanelUse::hiddenPanelIgnoresEventsAndShowRebuilds()
{
    DevicePanel panel;
    panel.show();
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 2, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    panel.hide();
    SimControl::ClearCalls();
    for (int i = 0; i < 5; ++i)
        SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged);
    QVERIFY(SimControl::FlushEvents());
    // Longer than the 500 ms delay: a rebuild the hidden panel had scheduled would show in the
    // count.
    RunTimersDueWithin(800);
    QCOMPARE(Rebuilds(), 0);

    // Showing rebuilds before the event delay would have run out.
    panel.show();
    // Shorter than the event delay, so a rebuild seen in this time comes from the show. The count
    // of one then also proves that the five earlier events were not saved up.
    RunTimersDueWithin(400);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    QCOMPARE(Rebuilds(), 1);
}

// Each change runs with an empty filter and again with "ch02". The position of a name in the array
// is the change number, so the array, the bound of the loop and the switch in the test must be
// kept in step.
void TstDevicePanelUse::deviceEventUpdatesItsRowsOnly_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("filter");
    const char* const kinds[] = {"device offline", "channel offline", "camera offline", "device added",
        "device added to another organisation", "device renamed", "device removed", "camera removed",
        "last device of an organisation removed"};
    for (int change = 0; change < 9; ++change) {
        QTest::newRow(kinds[change]) << change << QString();
        QTest::newRow(qPrintable(QStringLiteral("%1, filter").arg(QLatin1String(kinds[change]))))
            << change << QStringLiteral("ch02");
    }
}

// The rows after each kind of change are those a full build gives, without one; the
// expansion, the current node and the filter stay.
void TstDevicePanelUse::deviceEventUpdatesItsRowsOnly()
{
    QFETCH(int, change);
    QFETCH(QString, filter);
    QVERIFY(LoadSite(*m_dir, kEventSite));
    DevicePanel panel;
    panel.show();
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 2, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    TreeViewEx* view = View(&panel);
    // View state to be found again at the end. NVR and its second channel survive all nine
    // changes, and NVR-CH02 also matches the filter, so these checks hold in each row.
    view->expand(IndexOf(&panel, 1, TREE_NODE_DEVICE));
    view->setCurrentIndex(IndexOf(&panel, MakeChnId(1, 2), TREE_NODE_CHN_VIDEO));
    if (!filter.isEmpty())
        TypeFilter(&panel, filter);
    const QStringList before = Rows(&panel);

    // Cleared before the change, so that the final count shows whether the panel did a full
    // rebuild.
    SimControl::ClearCalls();
    switch (change) {
    case 0:
        QVERIFY(SimControl::SetDeviceStatus(2, 2005));
        break;
    case 1:
        QVERIFY(SimControl::SetChannelStatus(MakeChnId(1, 2), 2005));
        break;
    // The camera has no node, so the update has to find the channel directly under the
    // organisation.
    case 2:
        QVERIFY(SimControl::SetChannelStatus(MakeChnId(3, 1), 2005));
        break;
    case 3:
        QVERIFY(SimControl::AddDevice(100, QStringLiteral("Annex"), 2) > 0);
        break;
    case 4:
        // Depot holds just Dock until now, so the new rows belong to the second organisation and
        // not under Site.
        QVERIFY(SimControl::AddDevice(101, QStringLiteral("Berth"), 2) > 0);
        break;
    case 5:
        QVERIFY(SimControl::RenameDevice(1, QStringLiteral("NVR East")));
        break;
    case 6:
        QVERIFY(SimControl::RemoveDevice(2));
        break;
    case 7:
        QVERIFY(SimControl::RemoveDevice(3));
        break;
    case 8:
        // Dock is the one device of Depot. With it gone the organisation has no nodes left and its
        // own row must go as well.
        QVERIFY(SimControl::RemoveDevice(4));
        break;
    }
    // What a full build of the changed site shows.
    DevicePanel fresh;
    if (!filter.isEmpty())
        TypeFilter(&fresh, filter);
    const QStringList rows = Rows(&fresh);
    // Guards against an empty test: if the change made no visible difference, the comparison below
    // would pass without any update.
    QVERIFY(rows != before);
    QTRY_COMPARE_WITH_TIMEOUT(Rows(&panel), rows, kServiceWaitMs);
    // Rows covers the nodes in the model, Shown those the view displays, so a filter that was not
    // applied to new or changed rows is caught here.
    QCOMPARE(Shown(&panel), Shown(&fresh));
    // The fresh panel is never shown and builds once, in its constructor. Any further top-level
    // query would mean the shown panel had rebuilt its whole tree.
    QCOMPARE(Rebuilds(), 1); // the fresh panel's
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CHN_VIDEO), MakeChnId(1, 2));
    QVERIFY(view->isExpanded(IndexOf(&panel, 1, TREE_NODE_DEVICE)));
    // Left out for change 8, which removes device 4, and for the filter rows. Otherwise a node the
    // user never opened must not open through an update.
    if (filter.isEmpty() && change != 8)
        QVERIFY(!view->isExpanded(IndexOf(&panel, 4, TREE_NODE_DEVICE)));
}

// Here, with a checkable tree, the channel event leads to one full rebuild, unlike in
// deviceEventUpdatesItsRowsOnly, whose panel has no checks.
void TstDevicePanelUse::eventRebuildKeepsChecksAndFilter()
{
    DevicePanel panel;
    panel.InitTree(true, false, false, false);
    panel.show();
    // Three builds: the constructor, InitTree and the show.
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 3, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    Check(&panel, MakeChnId(1, 2), TREE_NODE_CHN_VIDEO);
    TypeFilter(&panel, "ch02");
    // NVR counts 3 video channels, an alarm input, a door and a ring, Gate 2 video and an audio
    // channel: 6 + 3 = 9. The filter hides rows but leaves the counts alone, and keeps the parents
    // of a match visible.
    QCOMPARE(Shown(&panel), QStringList({"Site(9/9)", "NVR(6/6)", "NVR-CH02", "Gate(3/3)", "Gate-CH02"}));

    SimControl::ClearCalls();
    QVERIFY(SimControl::SetChannelStatus(MakeChnId(2, 2), 2005));
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 1, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    // One Gate channel went offline, so Gate drops to 2/3 and the organisation to 8/9, still
    // filtered by the text typed before.
    QCOMPARE(Shown(&panel), QStringList({"Site(8/9)", "NVR(6/6)", "NVR-CH02", "Gate(2/3)", "Gate-CH02"}));
    QList<CHN_ID> ids;
    QVERIFY(panel.GetSelectChannels(ids, false));
    QCOMPARE(ids, QList<CHN_ID>({MakeChnId(1, 2)}));
}

void TstDevicePanelUse::fullRebuildRunsOffGuiThread_data()
{
    // change 0: a channel offline; 1: that and a device added; 2: that and every
    // device's channels in the opposite order (the new tree is swapped in whole); 3: a
    // channel offline and a device removed.
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("change");
    const char* const changes[] = {"channel offline", "device added", "reordered", "device removed"};
    for (int change = 0; change < 4; ++change) {
        QTest::newRow(changes[change]) << false << QString() << change;
        QTest::newRow(qPrintable(QStringLiteral("%1, filter").arg(changes[change])))
            << false << QStringLiteral("ch02") << change;
        // NVR stands at 6/6 before the change, so this text matches none of the counts. Once
        // NVR-CH02 is offline the count reads 5/6 and NVR becomes a match, which means the filter
        // has to be evaluated again on the new texts.
        QTest::newRow(qPrintable(QStringLiteral("%1, filter on counts").arg(changes[change])))
            << false << QStringLiteral("(5/6)") << change;
        QTest::newRow(qPrintable(QStringLiteral("%1, checks, filter").arg(changes[change])))
            << true << QStringLiteral("ch02") << change;
        // The end of this row name is significant: the test looks for "device checked" in the tag
        // and then checks organisation 100 in place of the single channel.
        QTest::newRow(qPrintable(QStringLiteral("%1, checks, device checked").arg(changes[change])))
            << true << QString() << change;
    }
}

// A full rebuild reads the library on a worker while the old tree stays in use, then
// shows what a fresh build shows with the expansion, current node, checks and filter kept.
// A tree whose nodes come in the same order is merged into the nodes shown.
void TstDevicePanelUse::fullRebuildRunsOffGuiThread()
{
    QFETCH(bool, checkable);
    QFETCH(QString, filter);
    QFETCH(int, change);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(LoadSite(*m_dir, kEventSite));
    HookPanel panel;
    panel.InitTree(checkable, false, false, false);
    panel.show();
    QTRY_VERIFY_WITH_TIMEOUT(Rebuilds() >= 2 && !panel.IsRebuilding(), kServiceWaitMs);
    TreeViewEx* view = View(&panel);
    view->expand(IndexOf(&panel, 1, TREE_NODE_DEVICE));
    view->setCurrentIndex(IndexOf(&panel, MakeChnId(1, 2), TREE_NODE_CHN_VIDEO));
    const bool deviceChecked = tag.endsWith(QLatin1String("device checked"));
    if (checkable)
        Check(&panel, deviceChecked ? 100 : MakeChnId(1, 2), deviceChecked ? TREE_NODE_ORG : TREE_NODE_CHN_VIDEO);
    if (!filter.isEmpty())
        TypeFilter(&panel, filter);

    // Changes a hidden panel does not hear of; the show rebuilds the whole tree.
    panel.hide();
    // Kept for its address alone, to tell at the end whether the node was reused or replaced. It
    // must not be followed after the rebuild, which may have deleted the node.
    const TreeItem* nvr = static_cast<TreeItem*>(IndexOf(&panel, 1, TREE_NODE_DEVICE).internalPointer());
    const QString hooks = change == 2 ? QStringLiteral("reverseChannels") : QString();
    // Set while the panel is hidden, so the new order first takes effect in the rebuild the show
    // causes.
    panel.SetHooks(PanelHooks::Parse(hooks));
    if (change == 1 || change == 2)
        QVERIFY(SimControl::AddDevice(100, QStringLiteral("Annex"), 2) > 0);
    if (change == 3)
        QVERIFY(SimControl::RemoveDevice(2));
    QVERIFY(SimControl::SetChannelStatus(MakeChnId(1, 2), 2005));
    QVERIFY(SimControl::FlushEvents());
    // Taken after the events are flushed: the hidden panel still has the old rows, and these must
    // stay in place while the worker reads the new ones.
    const QStringList before = Rows(&panel);
    SimControl::ClearCalls();
    // Keeps the worker inside the device query, so the checks below look at the panel in the
    // middle of a build and not after it.
    SimControl::SetLatency("OrgGetDevList", kServiceWaitMs);
    panel.show();
    QTRY_VERIFY_WITH_TIMEOUT(!SimControl::CallsOf("OrgGetDevList").empty(), kServiceWaitMs);
    // The call log notes the calling thread, which shows that the library is not read on the GUI
    // thread.
    QVERIFY(SimControl::CallsOf("OrgGetDevList").front().thread != QThread::currentThreadId());
    QVERIFY(panel.IsRebuilding());
    QCOMPARE(Rows(&panel), before);
    SimControl::SetLatency("OrgGetDevList", 0);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);

    // The reference panel gets the same hooks, checks and filter, so any difference between the
    // two comes from the way the rebuild carried them over.
    HookPanel fresh(PanelHooks::Parse(hooks));
    fresh.InitTree(checkable, false, false, false);
    if (deviceChecked)
        Check(&fresh, 100, TREE_NODE_ORG);
    if (!filter.isEmpty())
        TypeFilter(&fresh, filter);
    QVERIFY(Rows(&fresh) != before);
    QCOMPARE(Rows(&panel), Rows(&fresh));
    QCOMPARE(Shown(&panel), Shown(&fresh));
    if (!deviceChecked)
        QCOMPARE(panel.GetCurrentId(TREE_NODE_CHN_VIDEO), MakeChnId(1, 2));
    QVERIFY(view->isExpanded(IndexOf(&panel, 1, TREE_NODE_DEVICE)));
    if (filter.isEmpty())
        QVERIFY(!view->isExpanded(IndexOf(&panel, 2, TREE_NODE_DEVICE)));
    // With the node order unchanged the build is merged and NVR keeps its node object; the
    // reversed channels of change 2 force the swap, which brings a new one.
    QCOMPARE(IndexOf(&panel, 1, TREE_NODE_DEVICE).internalPointer() == nvr, change != 2);
    if (checkable) {
        // A checked organisation's new device is checked, as a fresh build of it is.
        QList<CHN_ID> ids, expected;
        QVERIFY(panel.GetSelectChannels(ids, false));
        // The reference list is filled just for the rows with the organisation checked; in the
        // others the short circuit leaves it empty and unused.
        QVERIFY(!deviceChecked || fresh.GetSelectChannels(expected, false));
        // Sorted so that the comparison is about which channels are checked, not about the order
        // they are returned in.
        std::sort(ids.begin(), ids.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(ids, deviceChecked ? expected : QList<CHN_ID>({MakeChnId(1, 2)}));
    }
}

// A rebuild asked for while one runs follows it: the running one's tree is shown, then
// the newer one's. Requests that keep coming faster than a build ends still get trees
// shown (dropping the running build for each newer one never showed any).
void TstDevicePanelUse::rebuildAskedMeanwhileFollows()
{
    HookPanel panel;
    const QStringList before = Dump(&panel);
    QVERIFY(!before.isEmpty());
    SimControl::ClearCalls();
    // Holds the first build in its first channel query until the second request has been made and
    // has run out its delay.
    SimControl::SetLatency("DevGetChannelList", kServiceWaitMs);
    panel.RefreshTreeLater();
    QTRY_VERIFY_WITH_TIMEOUT(!SimControl::CallsOf("DevGetChannelList").empty(), kServiceWaitMs);
    // Dropping both devices makes the second tree empty, so it cannot be mistaken for the first,
    // which still has rows.
    panel.SetHooks(PanelHooks::Parse("dropDevice=1,dropDevice=2"));
    panel.RefreshTreeLater();
    // Past the 500 ms refresh delay, so the second request falls due while the first build is
    // still held. It must neither end that build nor touch the rows shown.
    RunTimersDueWithin(600);
    QVERIFY(panel.IsRebuilding());
    QCOMPARE(Dump(&panel), before);
    SimControl::SetLatency("DevGetChannelList", 0);
    QTRY_VERIFY_WITH_TIMEOUT(Dump(&panel).isEmpty() && !panel.IsRebuilding(), kServiceWaitMs);

    // Each build now outlasts the refresh delay; a request comes every 100 ms.
    panel.SetHooks(PanelHooks());
    // The site has two devices and each needs at least one channel query, so a build takes 800 ms
    // or more, against a delay of 500 ms.
    SimControl::SetLatency("DevGetChannelList", 400);
    QElapsedTimer clock;
    clock.start();
    bool shown = false;
    // The tree is empty from the step before, so the first rows to appear prove that a build got
    // through in spite of the steady requests. The limit of 20 seconds ends the loop if none does.
    while (!shown && clock.elapsed() < 20000) {
        panel.RefreshTreeLater();
        QTest::qWait(100);
        shown = !Dump(&panel).isEmpty();
    }
    SimControl::SetLatency("DevGetChannelList", 0);
    QVERIFY(shown);
    // Requests from the loop may still be pending or running, so the final rows are compared once
    // the panel is at rest.
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    QCOMPARE(Dump(&panel), before);
}

// The worker is stopped and its part-built tree freed with the panel (the sanitized
// build checks the leaks).
void TstDevicePanelUse::panelDeletedDuringRebuild()
{
    auto* panel = new DevicePanel;
    SimControl::ClearCalls();
    // Makes each channel query last 200 ms, so the panel is deleted while the worker is still busy
    // with the rest of the tree.
    SimControl::SetLatency("DevGetChannelList", 200);
    panel->RefreshTreeLater();
    QTRY_VERIFY_WITH_TIMEOUT(!SimControl::CallsOf("DevGetChannelList").empty(), kServiceWaitMs);
    QVERIFY(panel->IsRebuilding());
    delete panel;
    SimControl::SetLatency("DevGetChannelList", 0);
    // Taken right after the delete. A worker that outlived the panel would go on to its next query
    // and raise this number during the wait below.
    const size_t calls = SimControl::Calls().size();
    RunTimersDueWithin(600);
    QCOMPARE(SimControl::Calls().size(), calls);
}

// The worker never runs a subclass's hook once that subclass's destructor has begun: the
// destructor stops the build first.
void TstDevicePanelUse::subclassDeletedDuringRebuild()
{
    // The flags are static and keep their values between tests, so they are reset before the panel
    // exists.
    SlowHookPanel::s_entered = false;
    SlowHookPanel::s_gone = false;
    SlowHookPanel::s_hookAfterGone = false;
    auto* panel = new SlowHookPanel;
    QVERIFY(!Dump(panel).isEmpty()); // the first build is there at once
    panel->RefreshTreeLater();
    // The delete has to come while the worker is inside the hook; waiting for this flag makes sure
    // of it without relying on timing.
    QTRY_VERIFY_WITH_TIMEOUT(SlowHookPanel::s_entered.load(), kServiceWaitMs);
    QVERIFY(panel->IsRebuilding());
    delete panel;
    // Shows that the subclass's destructor did run to its end, without which the next check would
    // prove nothing.
    QVERIFY(SlowHookPanel::s_gone.load());
    QVERIFY(!SlowHookPanel::s_hookAfterGone.load());
}

void TstDevicePanelUse::laterRebuildKeepsCurrentAndExpansion()
{
    DevicePanel panel;
    panel.show();
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 2, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    TreeViewEx* view = View(&panel);
    view->expand(IndexOf(&panel, 100, TREE_NODE_ORG));
    view->expand(IndexOf(&panel, 1, TREE_NODE_DEVICE));
    view->setCurrentIndex(IndexOf(&panel, MakeChnId(1, 3), TREE_NODE_CHN_VIDEO));

    SimControl::ClearCalls();
    QElapsedTimer clock;
    clock.start();
    panel.RefreshTreeLater();
    // The second request joins the first: one rebuild follows, not before the delay has passed.
    panel.RefreshTreeLater();
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 1, kServiceWaitMs);
    QVERIFY(clock.elapsed() >= 470);
    RunTimersDueWithin(700);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    QCOMPARE(Rebuilds(), 1);
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CHN_VIDEO), MakeChnId(1, 3));
    QVERIFY(view->isExpanded(IndexOf(&panel, 1, TREE_NODE_DEVICE)));
    // Gate was never opened, so the rebuild may not open it either; restoring the state is more
    // than expanding everything.
    QVERIFY(!view->isExpanded(IndexOf(&panel, 2, TREE_NODE_DEVICE)));
}

void TstDevicePanelUse::reloadShowsWholeTree()
{
    DevicePanel panel;
    panel.InitTree(true, false, false, false);
    Check(&panel, MakeChnId(1, 1), TREE_NODE_CHN_VIDEO);
    TypeFilter(&panel, "NVR-CH03");
    // The match and its two parents: Site, NVR and NVR-CH03.
    QCOMPARE(Shown(&panel).size(), 3);
    // Unlike a refresh, a reload does not keep the view state: the filter text goes back to the
    // placeholder, the hidden rows return and the checks are lost. The new tree is there when the
    // call returns, so nothing is waited for.
    panel.ReloadTree();
    SearchEditBox* box = panel.findChild<SearchEditBox*>();
    QVERIFY(box->IsPlaceholder());
    // Shown gives names without indentation, so the leading spaces of Dump are removed. Equal
    // lists mean that no row is hidden.
    QCOMPARE(Shown(&panel), Dump(&panel).replaceInStrings(QRegularExpression("^ +"), QString()));
    QList<CHN_ID> ids;
    QVERIFY(!panel.GetSelectChannels(ids, false));
}

// Checking the organisation checks what lies below it. Channels are returned grouped by node type
// across the devices, so channel 4 of NVR comes after the video channels of Gate; devices come
// back as a plain list of ids.
void TstDevicePanelUse::selectChannelsGroupsByNodeType()
{
    DevicePanel panel;
    panel.InitTree(true, false, false, false);
    // Check the whole tree through its organisation.
    Check(&panel, 100, TREE_NODE_ORG);
    QList<CHN_ID> ids;
    QVERIFY(panel.GetSelectChannels(ids, false));
    // Video of both devices first, then alarm input and ring (32), audio, door.
    QCOMPARE(ids, QList<CHN_ID>({MakeChnId(1, 1), MakeChnId(1, 2), MakeChnId(1, 3), MakeChnId(2, 1),
                                 MakeChnId(2, 2), MakeChnId(1, 4), MakeChnId(1, 6), MakeChnId(2, 3),
                                 MakeChnId(1, 5)}));
    QList<DEV_ID> devices;
    QVERIFY(panel.GetSelectDevices(devices, false));
    QCOMPARE(devices, QList<DEV_ID>({1, 2}));
}

// The tip flag decides between a silent failure and a notice, whose wording depends on whether
// channels or devices were asked for.
void TstDevicePanelUse::emptySelectionNotice_data()
{
    QTest::addColumn<bool>("devices");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<QStringList>("notices");

    QTest::newRow("channels silent") << false << false << QStringList();
    QTest::newRow("channels with tip") << false << true << QStringList{"Please select at least one channel."};
    QTest::newRow("devices silent") << true << false << QStringList();
    QTest::newRow("devices with tip") << true << true << QStringList{"Please select at least one device."};
}

void TstDevicePanelUse::emptySelectionNotice()
{
    QFETCH(bool, devices);
    QFETCH(bool, tip);
    QFETCH(QStringList, notices);
    DevicePanel panel;
    panel.InitTree(true, false, false, false);
    // Created after the tree is built, so it collects the notice of the selection call alone.
    Notices shown;
    // The entry put in beforehand shows that the list is emptied even when nothing is selected and
    // the call returns false.
    QList<qlonglong> ids{-5};
    const bool found = devices ? panel.GetSelectDevices(ids, tip) : panel.GetSelectChannels(ids, tip);
    shown.Settle();
    QVERIFY(!found);
    QVERIFY(ids.isEmpty());
    QCOMPARE(shown.texts, notices);
    // Type 1 marks these hints, where the failed library calls in the build tests give type 0.
    for (int type : shown.types)
        QCOMPARE(type, 1);
}

// GetCurrentId answers -1 when nothing is current and also when the current node is of another
// type than the one asked for. OnSetSelectChn leaves the current node alone if the id is -1 or
// belongs to no video channel.
void TstDevicePanelUse::currentIdAndSelect()
{
    DevicePanel panel;
    TreeViewEx* view = View(&panel);
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CHN_VIDEO), -1LL);
    panel.OnSetSelectChn(MakeChnId(2, 2));
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CHN_VIDEO), MakeChnId(2, 2));
    QCOMPARE(panel.GetCurrentId(TREE_NODE_DEVICE), -1LL);
    panel.OnSetSelectChn(-1);
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CHN_VIDEO), MakeChnId(2, 2));
    // An alarm input with a video channel's id is not selected by it.
    panel.OnSetSelectChn(MakeChnId(1, 4));
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CHN_VIDEO), MakeChnId(2, 2));
    view->setCurrentIndex(IndexOf(&panel, 1, TREE_NODE_DEVICE));
    QCOMPARE(panel.GetCurrentId(TREE_NODE_DEVICE), 1LL);
}

void TstDevicePanelUse::restoreCheckUndoesLastChange()
{
    DevicePanel panel;
    panel.InitTree(true, false, false, false);
    QSignalSpy changed(&panel, &DevicePanel::check_changed);
    // Channel 4 of NVR is an alarm input. With the type given as video it matches no node, so just
    // the first id gets checked.
    QList<qlonglong> preset{MakeChnId(1, 1), MakeChnId(1, 4)};
    panel.SetCheckItems(preset, TREE_NODE_CHN_VIDEO, true);
    QList<CHN_ID> ids;
    panel.GetSelectChannels(ids, false);
    QCOMPARE(ids, QList<CHN_ID>({MakeChnId(1, 1)}));

    Check(&panel, MakeChnId(2, 1), TREE_NODE_CHN_VIDEO);
    QVERIFY(changed.count() > 0);
    const int signalsBefore = changed.count();
    // Takes back the check made on Gate-CH01 and returns to the preset, without emitting
    // check_changed for it.
    panel.RestoreCheck();
    QCOMPARE(changed.count(), signalsBefore);
    panel.GetSelectChannels(ids, false);
    // The list still held ids from the previous call; a single entry shows that the call replaces
    // the contents and does not append to them.
    QCOMPARE(ids, QList<CHN_ID>({MakeChnId(1, 1)}));

    panel.ClearCheck();
    QVERIFY(!panel.GetSelectChannels(ids, false));
}

void TstDevicePanelUse::itemButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("signal");

    QTest::newRow("off the buttons") << -1 << "";
    QTest::newRow("0 add favourite") << 0 << "open_collect_dialog";
    QTest::newRow("1 delete favourite") << 1 << "del_collect_chn";
    QTest::newRow("2 refresh") << 2 << "refresh_device_chn";
    QTest::newRow("3 refreshing") << 3 << "";
}

// The view's own signal is emitted directly, so no mouse position over a painted button has to be
// worked out. Each press on a node also emits sel_changed once, even for -1 and 3, which lead to
// no other signal.
void TstDevicePanelUse::itemButtons()
{
    QFETCH(int, button);
    QFETCH(QString, signal);
    DevicePanel panel;
    QSignalSpy open(&panel, &DevicePanel::open_collect_dialog);
    QSignalSpy del(&panel, &DevicePanel::del_collect_chn);
    QSignalSpy refresh(&panel, &DevicePanel::refresh_device_chn);
    QSignalSpy selected(&panel, &DevicePanel::sel_changed);
    QModelIndex index = IndexOf(&panel, MakeChnId(1, 2), TREE_NODE_CHN_VIDEO);
    emit View(&panel)->click_left_button(button, index);
    QCOMPARE(selected.count(), 1);
    const QList<QPair<QString, QSignalSpy*>> spies = {
        {"open_collect_dialog", &open}, {"del_collect_chn", &del}, {"refresh_device_chn", &refresh}};
    // For each button the signals that do not belong to it are checked for silence as well, and
    // the one that does must carry the channel id as its first argument.
    for (const auto& spy : spies) {
        QCOMPARE(spy.second->count(), spy.first == signal ? 1 : 0);
        if (spy.first == signal)
            QCOMPARE(spy.second->at(0).at(0).toLongLong(), MakeChnId(1, 2));
    }
    // A press beside every node emits nothing.
    QModelIndex none;
    emit View(&panel)->click_left_button(button, none);
    // Still the one from the first press: an invalid index is ignored, whichever button number
    // comes with it.
    QCOMPARE(selected.count(), 1);
}

void TstDevicePanelUse::buttonToolTips_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("tip");

    QTest::newRow("0") << 0 << "Add Favorite";
    QTest::newRow("1") << 1 << "Delete Favorite";
    QTest::newRow("2") << 2 << "Refresh";
    QTest::newRow("3") << 3 << "Refreshing";
    QTest::newRow("other") << 7 << "";
}

// Button 7 stands for a number without a text and must leave the tip empty.
void TstDevicePanelUse::buttonToolTips()
{
    QFETCH(int, button);
    QFETCH(QString, tip);
    DevicePanel panel;
    panel.show();
    QToolTip::hideText();
    // A tip left from an earlier row may take a moment to close after hideText, and its text would
    // otherwise still be there when an empty tip is expected.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), kServiceWaitMs);
    emit View(&panel)->mouse_over_button(button);
    QCOMPARE(QToolTip::text(), tip);
    QToolTip::hideText();
}

// The moc file is included below because the class with Q_OBJECT is declared in this source and
// not in a header.
HALVERN_TEST_MAIN(TstDevicePanelUse)
#include "tst_device_panel_use.moc"
} // namespace tst_device_panel_use
