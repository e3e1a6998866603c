// The people-counting page and its realtime tab: the tabs, the register of playing
// windows and the tree's marks, full screen, the control bar and the page hooks.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "counting_fixture.h"
#include "passenger_form.h"
#include "passenger_report.h"
#include "play_ctrl_layout.h"
#include "playing_wnd_hooks.h"
#include "test_main.h"
#include "tree_model.h"
#include "txt_err_code.h"
#include "video_types.h"

namespace tst_passenger_real {

using namespace counting_test;

namespace {

// Drives the people-counting page and its realtime tab with Qt Test, either as a whole
// PassengerForm or as a RealTab fixture. A tick in the tree starts a counting search, while
// playing windows enter a static register that sets the playing marks. That register is shared by
// tests and outlives the tab, so cleanup() empties it by handle, and small integers cast to
// handles serve as its keys. SimControl forces service results and holds the call log that the
// tests count. Panes, notices and tree rebuilds arrive late, so those checks wait, while timer
// slots are often called by hand.
N_HWND Wnd(long long n)
{
    return reinterpret_cast<N_HWND>(n);
}

// Every channel node of the tree, in tree order.
void ChannelsInto(TreeModel* model, const QModelIndex& parent, QList<qlonglong>& out)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // The node belongs to the model and may go with the next rebuild, so its id is copied out
        // and no pointer is kept.
        const TreeItem* node = static_cast<const TreeItem*>(index.internalPointer());
        if (node->bean.nodeType == TREE_NODE_CHN_VIDEO)
            out << node->bean.IdValue();
        // Descends below channel nodes too; a node is added before its children, which gives the
        // tree order.
        ChannelsInto(model, index, out);
    }
}

// Starts at the invalid index, the root of a Qt model. Duplicates are kept, so a channel hanging
// in two places is listed twice.
QList<qlonglong> TreeChannels(QWidget* panel)
{
    QList<qlonglong> out;
    ChannelsInto(PanelFixture::Model(panel), QModelIndex(), out);
    return out;
}

using Change = QPair<TAB_PAGE_E, bool>;

// Records page and flag of each emission. The lambda refers to the caller's list, which has to be
// alive whenever the signal comes. Sender is deduced from both arguments, so the pointer and the
// signal must name the same class.
template <class Sender> void Collect(Sender* sender, void (Sender::*signal)(TAB_PAGE_E, bool), QList<Change>& out)
{
    QObject::connect(sender, signal, [&out](TAB_PAGE_E page, bool full) { out << Change(page, full); });
}

// Searches the whole subtree of the bar by object name, which must match exactly; findChild gives
// null otherwise.
QPushButton* Button(QWidget* bar, const char* name)
{
    return bar->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TstPassengerReal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageTabsAndStart();
    void registerChanges_data();
    void registerChanges();
    void gridPlayMarksChannel();
    void countedAndPlayingMarks();
    void treeListsCountingChannelsUnderDevices();
    void failingChannelListShowsNotice();

    void fullScreenEnterAndEsc();
    void escOutsideFullScreen();
    void leaveBeforeEntryTimer();
    void layoutButtonToggles();
    void closeAllStopsPanes();
    void pageCloseStopsEverything();
    void initPageKeepsSearch();
    void destroyEndsSearch();

private:
    std::unique_ptr<Site> m_site;
};

void TstPassengerReal::initTestCase()
{
    RegisterVideoTypes();
}

void TstPassengerReal::init()
{
    // cleanup() has emptied the pointer by now, so the previous site is gone before this one is
    // built.
    m_site.reset(new Site);
    QVERIFY(m_site->Ready());
}

void TstPassengerReal::cleanup()
{
    SimControl::ClearForced();
    // Covers the handles the tests make up, including those left when a failed check returns
    // early. Removing a handle nobody holds does nothing, as the row "unknown handle" shows.
    for (long long w = 1; w <= 10; ++w)
        PassengerReal::RemovePlayingWnd(Wnd(w));
    m_site.reset();
}

void TstPassengerReal::pageTabsAndStart()
{
    PassengerForm page;
    QTabWidget* tabs = page.findChild<QTabWidget*>();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QString("Realtime Statistics"));
    QCOMPARE(tabs->tabText(1), QString("Report Statistics"));
    // QCOMPARE wants the same type on both sides, hence the casts to QWidget*.
    QCOMPARE(tabs->widget(0), static_cast<QWidget*>(page.RealTab()));
    QCOMPARE(tabs->widget(1), static_cast<QWidget*>(page.ReportTab()));
    // The tab starts idle, its labels from the form.
    PassengerReal* tab = page.RealTab();
    QVERIFY(!tab->SearchTimer()->isActive() && !tab->ProgressTimer()->isActive());
    QCOMPARE(tab->ui->label_enter->text(), QString("--"));
    QCOMPARE(tab->ui->label_remainValue->text(), QString("--"));
    QCOMPARE(tab->ui->label_yMax->text(), QString("10"));
    QCOMPARE(tab->ui->label_yZero->text(), QString("0"));
    // isHidden() tells an explicit hide even though the page is not shown here; isVisible() would
    // be false for every widget of it.
    QVERIFY(tab->ui->frame_frequency->isHidden());
    // -1 means that no device is being counted.
    QCOMPARE(tab->CountedDevice(), -1LL);
}

// Operations "add <chn> <wnd>" and "remove <wnd>", the rebuilds each one causes, and
// the channels playing at the end (channel ids here are small numbers).
void TstPassengerReal::registerChanges_data()
{
    // The names and types must match the QFETCH lines of registerChanges(). "rebuilds" needs one
    // number per operation, since one difference is recorded after each.
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QList<int>>("rebuilds");
    QTest::addColumn<QList<qlonglong>>("playing");
    QTest::newRow("new channel") << QStringList{"add 5 1"} << QList<int>{1} << QList<qlonglong>{5};
    QTest::newRow("handle already held") << QStringList{"add 5 1", "add 5 1"} << QList<int>{1, 0}
                                         << QList<qlonglong>{5};
    // The second handle causes a rebuild although channel 5 was playing already; only a repeated
    // pair of channel and handle is ignored.
    QTest::newRow("second handle") << QStringList{"add 5 1", "add 5 2"} << QList<int>{1, 1} << QList<qlonglong>{5};
    QTest::newRow("unknown handle") << QStringList{"add 5 1", "remove 9"} << QList<int>{1, 0} << QList<qlonglong>{5};
    // Handle 2 still holds channel 5 after handle 1 has gone, so the channel goes on playing.
    QTest::newRow("one of two handles") << QStringList{"add 5 1", "add 5 2", "remove 1"} << QList<int>{1, 1, 1}
                                        << QList<qlonglong>{5};
    QTest::newRow("last handle") << QStringList{"add 5 1", "remove 1"} << QList<int>{1, 1} << QList<qlonglong>{};
    // A handle held by two channels leaves the lower channel id first.
    QTest::newRow("lowest channel first")
        << QStringList{"add 7 1", "add 5 1", "remove 1"} << QList<int>{1, 1, 1} << QList<qlonglong>{7};
}

void TstPassengerReal::registerChanges()
{
    QFETCH(QStringList, ops);
    QFETCH(QList<int>, rebuilds);
    QFETCH(QList<qlonglong>, playing);
    RealTab t;
    // A refresh still due from building the tab would otherwise be counted for the first
    // operation.
    PanelFixture::SettleRefresh(t.Tree());
    QList<int> seen;
    for (const QString& op : ops) {
        // "add 5 1" gives channel 5 and handle 1, while in "remove 1" the handle is already the
        // second word.
        const QStringList parts = op.split(' ');
        const int before = TreeRebuilds();
        if (parts.at(0) == "add")
            PassengerReal::AddPlayingWnd(parts.at(1).toLongLong(), Wnd(parts.at(2).toLongLong()));
        else
            PassengerReal::RemovePlayingWnd(Wnd(parts.at(1).toLongLong()));
        // The coalesced refresh 500 ms later, then its rebuild on the tree's worker.
        PanelFixture::SettleRefresh(t.Tree());
        // Taking the difference makes the check independent of rebuilds by earlier rows.
        seen << TreeRebuilds() - before;
    }
    QCOMPARE(seen, rebuilds);
    QList<qlonglong> now;
    // The rows use no other channels. Going upwards keeps the result in the order of the expected
    // lists.
    for (qlonglong chn : {5, 7}) {
        if (PassengerReal::IsChnPlaying(chn))
            now << chn;
    }
    QCOMPARE(now, playing);
    // Empties the register while the tab is still there, so the next row starts with nothing
    // playing.
    for (long long w = 1; w <= 9; ++w)
        PassengerReal::RemovePlayingWnd(Wnd(w));
}

void TstPassengerReal::gridPlayMarksChannel()
{
    RealTab t;
    t.host.show();
    t.Grid()->OnPlayStream(kVehicle1, 255);
    // The pane opens asynchronously and the mark follows after a tree rebuild, hence two waits.
    // Node() is asked again on each try because a rebuild may replace the node.
    QTRY_VERIFY_WITH_TIMEOUT(PassengerReal::IsChnPlaying(kVehicle1), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(t.Node(kVehicle1)->marks.contains(kPlayingMark), kServiceWaitMs);
    QVERIFY(!t.Node(kVehicle2)->marks.contains(kPlayingMark));
    // Another screen's panes leave the register alone.
    PlayingWndHooks::Report(0, Wnd(3), true, kVehicle2);
    // The first argument of Report() decides: 0 is left out here, while 7 in
    // countedAndPlayingMarks() reaches the register.
    QVERIFY(!PassengerReal::IsChnPlaying(kVehicle2));
    PlayingWndHooks::Report(0, Wnd(3), false, kVehicle2);

    t.Grid()->CloseAll();
    QTRY_VERIFY_WITH_TIMEOUT(!PassengerReal::IsChnPlaying(kVehicle1), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!t.Node(kVehicle1)->marks.contains(kPlayingMark), kServiceWaitMs);
}

void TstPassengerReal::countedAndPlayingMarks()
{
    RealTab t;
    t.Tick(kNvrCounter, true);
    PlayingWndHooks::Report(7, Wnd(4), true, kNvrCounter);
    // Both marks stand together, counting before playing. The parentheses keep the comma in the
    // braces from splitting the macro's arguments.
    QTRY_COMPARE_WITH_TIMEOUT(t.Node(kNvrCounter)->marks, (QStringList{kCountingMark, kPlayingMark}), kServiceWaitMs);
    QCOMPARE(t.Node(kVehicle1)->marks, QStringList());
    PlayingWndHooks::Report(7, Wnd(4), false, kNvrCounter);
    // Closing the window takes away the playing mark alone; the channel is still being counted.
    QTRY_COMPARE_WITH_TIMEOUT(t.Node(kNvrCounter)->marks, QStringList{kCountingMark}, kServiceWaitMs);
}

void TstPassengerReal::treeListsCountingChannelsUnderDevices()
{
    // Counting channels put into a logical group as well still hang only under their
    // devices; channels without the counting flag never appear.
    QJsonObject site = DemoSite();
    // Qt's JSON arrays and objects are values, so the changed copy has to be put back at each
    // level: channels into group, group into groups, groups into site.
    QJsonArray groups = site["logicGroups"].toArray();
    QJsonObject group = groups.at(1).toObject();
    QJsonArray channels = group["channels"].toArray();
    channels.append(QJsonArray{1, 8});
    channels.append(QJsonArray{10, 1});
    group["channels"] = channels;
    groups[1] = group;
    site["logicGroups"] = groups;
    QTemporaryDir dir;
    // The tab lists the tree when it is built, so the changed site must be loaded before that.
    QVERIFY(m_site->Reload(dir, site));

    RealTab t;
    // The exact list would fail on a duplicate, so it also proves that the group adds no second
    // node.
    QCOMPARE(TreeChannels(t.Tree()), (QList<qlonglong>{kNvrCounter, kVehicle1, kVehicle2}));
    QCOMPARE(t.Node(kNvrCounter)->parent->bean.IdValue(), 1LL);
    QCOMPARE(t.Node(kVehicle1)->parent->bean.IdValue(), 10LL);
}

void TstPassengerReal::failingChannelListShowsNotice()
{
    RealTab t;
    // Forced after the tab has loaded, and for one call, so that a single device's listing fails
    // in the reload below.
    SimControl::ForceResult("DevGetChannelList", 2005, 1);
    t.Tree()->ReloadTree();
    m_site->notices->Settle(1);
    QCOMPARE(m_site->notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2005)});
    // Type 0 goes with error codes.
    QCOMPARE(m_site->notices->types, QList<int>{0});
    // The other devices keep their channels.
    QVERIFY(TreeChannels(t.Tree()).contains(kVehicle1));
}

void TstPassengerReal::fullScreenEnterAndEsc()
{
    PassengerForm page;
    page.resize(1000, 700);
    page.show();
    PassengerReal* tab = page.RealTab();
    QList<Change> real;
    QList<Change> forwarded;
    Collect(tab, &PassengerReal::real_full_screen, real);
    // PassengerForm inherits this signal, so the page is cast to PageForm* to let Collect() deduce
    // one Sender type.
    Collect(static_cast<PageForm*>(&page), &PageForm::sig_full_screen, forwarded);
    QPushButton* full = Button(tab->ui->oPassPlayCtrl, "btnFullScreen");
    full->click();
    QVERIFY(tab->ui->frame_left->isHidden());
    QVERIFY(full->isChecked());
    QCOMPARE(full->toolTip(), QString("Exit Full Screen"));
    // The click changes the frame and the button at once, but the signal waits for the entry
    // timer, which also makes the tab a window.
    QCOMPARE(real.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(real.size(), 1, kServiceWaitMs);
    QCOMPARE(real.at(0), Change(TAB_PASSENGER, true));
    QCOMPARE(forwarded, real);
    QVERIFY(tab->isWindow());

    // The tab acts on the release of the key. Leaving needs no timer, so the checks follow without
    // waiting.
    QTest::keyRelease(tab, Qt::Key_Escape);
    QVERIFY(!tab->IsFullScreen());
    QCOMPARE(real.size(), 2);
    QCOMPARE(real.at(1), Change(TAB_PASSENGER, false));
    QCOMPARE(forwarded, real);
    QVERIFY(!tab->ui->frame_left->isHidden());
    QVERIFY(!full->isChecked());
    QCOMPARE(full->toolTip(), QString("Full Screen"));
    QVERIFY(!tab->isWindow());
}

void TstPassengerReal::escOutsideFullScreen()
{
    RealTab t;
    t.host.show();
    QList<Change> real;
    Collect(t.tab, &PassengerReal::real_full_screen, real);
    QTest::keyRelease(t.tab, Qt::Key_Escape);
    // Runs the timers that are due, so that a delayed entry would show up before the checks.
    RunTimersDueWithin(300);
    QCOMPARE(real.size(), 0);
    QVERIFY(!t.tab->IsFullScreen());
    QVERIFY(!t.tab->ui->frame_left->isHidden());
}

void TstPassengerReal::leaveBeforeEntryTimer()
{
    RealTab t;
    t.host.show();
    QList<Change> real;
    Collect(t.tab, &PassengerReal::real_full_screen, real);
    t.tab->OnFullScreen();
    // The second call comes before the entry timer has run and cancels the entry: no signal with
    // true is sent, only the one with false.
    t.tab->OnFullScreen();
    RunTimersDueWithin(300);
    QCOMPARE(real, QList<Change>{Change(TAB_PASSENGER, false)});
    QVERIFY(!t.tab->IsFullScreen());
    QVERIFY(!t.tab->isWindow());
    // This is Qt's window state, whereas IsFullScreen() is the tab's own flag; both have to be
    // off.
    QVERIFY(!t.tab->isFullScreen());
}

void TstPassengerReal::layoutButtonToggles()
{
    RealTab t;
    t.host.show();
    PassengerRealPlayCtrl* bar = t.tab->ui->oPassPlayCtrl;
    PlayCtrlLayout* chooser = bar->GetLayoutPopup();
    QCOMPARE(Button(bar, "btnLayout")->toolTip(), QString("Layout"));
    QCOMPARE(Button(bar, "CloseAll")->toolTip(), QString("Close All Windows"));
    bar->OnBtnLayoutClicked();
    QVERIFY(chooser->isVisible());
    bar->OnBtnLayoutClicked();
    QVERIFY(!chooser->isVisible());
    // A chosen layout reaches the grid (its new panes made over a few turns).
    emit chooser->OnClickLayout(VIDEO_LAYOUT_11);
    QTRY_COMPARE_WITH_TIMEOUT(t.Grid()->GetCurLayout(), VIDEO_LAYOUT_11, kServiceWaitMs);
}

void TstPassengerReal::closeAllStopsPanes()
{
    RealTab t;
    t.host.show();
    std::list<CHN_ID> both{kVehicle1, kVehicle2};
    t.Grid()->OnPlayGroup(both);
    // Both must be playing before the click, or the last check would pass on panes that had not
    // started.
    QTRY_VERIFY_WITH_TIMEOUT(
        PassengerReal::IsChnPlaying(kVehicle1) && PassengerReal::IsChnPlaying(kVehicle2), kServiceWaitMs);
    Button(t.tab->ui->oPassPlayCtrl, "CloseAll")->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        !PassengerReal::IsChnPlaying(kVehicle1) && !PassengerReal::IsChnPlaying(kVehicle2), kServiceWaitMs);
}

void TstPassengerReal::pageCloseStopsEverything()
{
    PassengerForm page;
    page.show();
    PassengerReal* tab = page.RealTab();
    // Sets both timers to kIdleMs, so that the test makes the polls and timeouts itself.
    tab->SetIntervalsForTest(kIdleMs, kIdleMs);
    PassengerRealChnPanel* tree = tab->ui->oGrouppanel;
    const QModelIndex index = PanelFixture::IndexOf(tree, kVehicle1, TREE_NODE_CHN_VIDEO);
    PanelFixture::Model(tree)->setData(index, Qt::Checked, Qt::CheckStateRole);
    // The progress timer stops when the search is done; the bound of 10 ends the loop should that
    // not happen.
    for (int i = 0; i < 10 && tab->ProgressTimer()->isActive(); ++i)
        tab->OnGetSearchProgress();
    // Proves that figures were shown, so the "--" after closing comes from a reset and not from
    // the start.
    QVERIFY(tab->ui->label_enter->text() != "--");
    // Begins the next round by hand, so that the page is closed in the middle of a search.
    tab->OnSearchTimeout();
    QVERIFY(tab->ProgressTimer()->isActive());
    tab->ui->oVideoPlay->OnPlayStream(kVehicle2, 255);
    QTRY_VERIFY_WITH_TIMEOUT(PassengerReal::IsChnPlaying(kVehicle2), kServiceWaitMs);
    // From here the log holds just the calls made by closing the page.
    SimControl::ClearCalls();

    page.OnPageClose();
    QVERIFY(!tab->SearchTimer()->isActive() && !tab->ProgressTimer()->isActive());
    QCOMPARE(CallCount("AvStopTrafficSearch"), 1);
    QVERIFY(tab->CountedSet().isEmpty());
    QCOMPARE(tab->ui->real_chart->graph(0)->data()->size(), 0);
    QCOMPARE(tab->ui->label_enter->text(), QString("--"));
    QCOMPARE(tab->ui->label_left->text(), QString("--"));
    QCOMPARE(tab->ui->label_remainValue->text(), QString("--"));
    QCOMPARE(tab->ui->label_xBegin->text(), QString());
    QCOMPARE(tab->ui->label_xEnd->text(), QString());
    QCOMPARE(tab->ui->label_yZero->text(), QString("0"));
    QCOMPARE(tab->ui->label_yMax->text(), QString("10"));
    // The reloaded tree has no tick and no counting mark.
    const QModelIndex after = PanelFixture::IndexOf(tree, kVehicle1, TREE_NODE_CHN_VIDEO);
    QCOMPARE(after.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!static_cast<TreeItem*>(after.internalPointer())->marks.contains(kCountingMark));
    // The pane stops asynchronously, unlike the reset of labels and timers above.
    QTRY_VERIFY_WITH_TIMEOUT(!PassengerReal::IsChnPlaying(kVehicle2), kServiceWaitMs);
}

void TstPassengerReal::initPageKeepsSearch()
{
    PassengerForm page;
    PassengerReal* tab = page.RealTab();
    tab->SetIntervalsForTest(kIdleMs, kIdleMs);
    PassengerRealChnPanel* tree = tab->ui->oGrouppanel;
    PanelFixture::Model(tree)->setData(
        PanelFixture::IndexOf(tree, kVehicle1, TREE_NODE_CHN_VIDEO), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(tab->CountedDevice(), 10LL);
    QVERIFY(tab->ProgressTimer()->isActive());
    page.InitPage();
    // InitPage() forgets the counted device, but the search, both timers and the counted set go
    // on.
    QCOMPARE(tab->CountedDevice(), -1LL);
    QVERIFY(tab->ProgressTimer()->isActive() && tab->SearchTimer()->isActive());
    QCOMPARE(tab->CountedSet(), QSet<CHN_ID>{kVehicle1});
    QCOMPARE(CallCount("AvStopTrafficSearch"), 0);
}

void TstPassengerReal::destroyEndsSearch()
{
    // On the heap, so that the test decides when the tab is destroyed.
    auto* t = new RealTab;
    t->Tick(kVehicle1, true);
    QVERIFY(t->tab->ProgressTimer()->isActive());
    delete t;
    const std::vector<SimControl::Call> stops = SimControl::CallsOf("AvStopTrafficSearch");
    QCOMPARE(stops.size(), size_t(1));
    QCOMPARE(stops.front().result, 0);
    // The register no longer reaches the destroyed tree.
    PassengerReal::AddPlayingWnd(kVehicle1, Wnd(6));
    // The refresh of the register is due after 500 ms, so 600 ms would bring out a call into the
    // deleted tree.
    RunTimersDueWithin(600);
}

HALVERN_TEST_MAIN(TstPassengerReal)
#include "tst_passenger_real.moc"
} // namespace tst_passenger_real
