// The device tree in use: rebuilds on device events and shows, a device's own rows
// updated in place on its events, the view state a rebuild keeps, selection operations, item buttons and their tool
// tips.
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QToolTip>
#include <QtTest>

#include "panel_fixture.h"
#include "search_edit.h"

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
    int n = 0;
    for (const SimControl::Call& call : SimControl::CallsOf("OrgGetOrgList"))
        n += call.args == "0" ? 1 : 0;
    return n;
}

// Dump with each node's icon, which shows a device's state.
QStringList Rows(QWidget* panel)
{
    QStringList out = Dump(panel);
    QList<TreeItem*> all;
    Model(panel)->GetAllChildren(nullptr, all);
    for (int i = 0; i < out.size() && i < all.size(); ++i)
        out[i] += QLatin1Char(' ') + all.at(i)->icon;
    return out;
}

void TypeFilter(QWidget* panel, const QString& text)
{
    SearchEditBox* box = panel->findChild<SearchEditBox*>();
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    QTest::keyClicks(box, text);
}

void Check(QWidget* panel, qlonglong id, int nodeType)
{
    Model(panel)->setData(IndexOf(panel, id, nodeType), Qt::Checked, Qt::CheckStateRole);
}

}  // namespace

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
    QTRY_COMPARE(Rebuilds(), 2);  // construction, then the show
    SimControl::ClearCalls();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i)
        SimControl::RaiseEvent(0, 35);
    SimControl::RaiseEvent(0, 0, 1, 2005); // within the burst's one rebuild
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 1, kServiceWaitMs);
    QVERIFY2(clock.elapsed() >= 470, qPrintable(QString::number(clock.elapsed())));
    RunTimersDueWithin(700);
    QCOMPARE(Rebuilds(), 1);
}

void TstDevicePanelUse::hiddenPanelIgnoresEventsAndShowRebuilds()
{
    DevicePanel panel;
    panel.show();
    QTRY_COMPARE(Rebuilds(), 2);
    panel.hide();
    SimControl::ClearCalls();
    for (int i = 0; i < 5; ++i)
        SimControl::RaiseEvent(0, 35);
    QVERIFY(SimControl::FlushEvents());
    RunTimersDueWithin(800);
    QCOMPARE(Rebuilds(), 0);

    // Showing rebuilds before the event delay would have run out.
    panel.show();
    RunTimersDueWithin(400);
    QCOMPARE(Rebuilds(), 1);
}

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
    QTRY_COMPARE(Rebuilds(), 2);
    TreeViewEx* view = View(&panel);
    view->expand(IndexOf(&panel, 1, TREE_NODE_DEVICE));
    view->setCurrentIndex(IndexOf(&panel, MakeChnId(1, 2), TREE_NODE_CHN_VIDEO));
    if (!filter.isEmpty())
        TypeFilter(&panel, filter);
    const QStringList before = Rows(&panel);

    SimControl::ClearCalls();
    switch (change) {
    case 0:
        QVERIFY(SimControl::SetDeviceStatus(2, 2005));
        break;
    case 1:
        QVERIFY(SimControl::SetChannelStatus(MakeChnId(1, 2), 2005));
        break;
    case 2:
        QVERIFY(SimControl::SetChannelStatus(MakeChnId(3, 1), 2005));
        break;
    case 3:
        QVERIFY(SimControl::AddDevice(100, QStringLiteral("Annex"), 2) > 0);
        break;
    case 4:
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
        QVERIFY(SimControl::RemoveDevice(4));
        break;
    }
    // What a full build of the changed site shows.
    DevicePanel fresh;
    if (!filter.isEmpty())
        TypeFilter(&fresh, filter);
    const QStringList rows = Rows(&fresh);
    QVERIFY(rows != before);
    QTRY_COMPARE_WITH_TIMEOUT(Rows(&panel), rows, kServiceWaitMs);
    QCOMPARE(Shown(&panel), Shown(&fresh));
    QCOMPARE(Rebuilds(), 1); // the fresh panel's
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CHN_VIDEO), MakeChnId(1, 2));
    QVERIFY(view->isExpanded(IndexOf(&panel, 1, TREE_NODE_DEVICE)));
    if (filter.isEmpty() && change != 8)
        QVERIFY(!view->isExpanded(IndexOf(&panel, 4, TREE_NODE_DEVICE)));
}

void TstDevicePanelUse::eventRebuildKeepsChecksAndFilter()
{
    DevicePanel panel;
    panel.InitTree(true, false, false, false);
    panel.show();
    QTRY_COMPARE(Rebuilds(), 3);
    Check(&panel, MakeChnId(1, 2), TREE_NODE_CHN_VIDEO);
    TypeFilter(&panel, "ch02");
    QCOMPARE(Shown(&panel), QStringList({"Site(9/9)", "NVR(6/6)", "NVR-CH02", "Gate(3/3)", "Gate-CH02"}));

    SimControl::ClearCalls();
    QVERIFY(SimControl::SetChannelStatus(MakeChnId(2, 2), 2005));
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 1, kServiceWaitMs);
    QCOMPARE(Shown(&panel), QStringList({"Site(8/9)", "NVR(6/6)", "NVR-CH02", "Gate(2/3)", "Gate-CH02"}));
    QList<CHN_ID> ids;
    QVERIFY(panel.GetSelectChannels(ids, false));
    QCOMPARE(ids, QList<CHN_ID>({MakeChnId(1, 2)}));
}

void TstDevicePanelUse::laterRebuildKeepsCurrentAndExpansion()
{
    DevicePanel panel;
    panel.show();
    QTRY_COMPARE(Rebuilds(), 2);
    TreeViewEx* view = View(&panel);
    view->expand(IndexOf(&panel, 100, TREE_NODE_ORG));
    view->expand(IndexOf(&panel, 1, TREE_NODE_DEVICE));
    view->setCurrentIndex(IndexOf(&panel, MakeChnId(1, 3), TREE_NODE_CHN_VIDEO));

    SimControl::ClearCalls();
    QElapsedTimer clock;
    clock.start();
    panel.RefreshTreeLater();
    panel.RefreshTreeLater();
    QTRY_COMPARE_WITH_TIMEOUT(Rebuilds(), 1, kServiceWaitMs);
    QVERIFY(clock.elapsed() >= 470);
    RunTimersDueWithin(700);
    QCOMPARE(Rebuilds(), 1);
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CHN_VIDEO), MakeChnId(1, 3));
    QVERIFY(view->isExpanded(IndexOf(&panel, 1, TREE_NODE_DEVICE)));
    QVERIFY(!view->isExpanded(IndexOf(&panel, 2, TREE_NODE_DEVICE)));
}

void TstDevicePanelUse::reloadShowsWholeTree()
{
    DevicePanel panel;
    panel.InitTree(true, false, false, false);
    Check(&panel, MakeChnId(1, 1), TREE_NODE_CHN_VIDEO);
    TypeFilter(&panel, "NVR-CH03");
    QCOMPARE(Shown(&panel).size(), 3);
    panel.ReloadTree();
    SearchEditBox* box = panel.findChild<SearchEditBox*>();
    QVERIFY(box->IsPlaceholder());
    QCOMPARE(Shown(&panel), Dump(&panel).replaceInStrings(QRegularExpression("^ +"), QString()));
    QList<CHN_ID> ids;
    QVERIFY(!panel.GetSelectChannels(ids, false));
}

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
    Notices shown;
    QList<qlonglong> ids{-5};
    const bool found = devices ? panel.GetSelectDevices(ids, tip) : panel.GetSelectChannels(ids, tip);
    shown.Settle();
    QVERIFY(!found);
    QVERIFY(ids.isEmpty());
    QCOMPARE(shown.texts, notices);
    for (int type : shown.types)
        QCOMPARE(type, 1);
}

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
    QList<qlonglong> preset{MakeChnId(1, 1), MakeChnId(1, 4)};
    panel.SetCheckItems(preset, TREE_NODE_CHN_VIDEO, true);
    QList<CHN_ID> ids;
    panel.GetSelectChannels(ids, false);
    QCOMPARE(ids, QList<CHN_ID>({MakeChnId(1, 1)}));

    Check(&panel, MakeChnId(2, 1), TREE_NODE_CHN_VIDEO);
    QVERIFY(changed.count() > 0);
    const int signalsBefore = changed.count();
    panel.RestoreCheck();
    QCOMPARE(changed.count(), signalsBefore);
    panel.GetSelectChannels(ids, false);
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
    for (const auto& spy : spies) {
        QCOMPARE(spy.second->count(), spy.first == signal ? 1 : 0);
        if (spy.first == signal)
            QCOMPARE(spy.second->at(0).at(0).toLongLong(), MakeChnId(1, 2));
    }
    // A press beside every node emits nothing.
    QModelIndex none;
    emit View(&panel)->click_left_button(button, none);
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

void TstDevicePanelUse::buttonToolTips()
{
    QFETCH(int, button);
    QFETCH(QString, tip);
    DevicePanel panel;
    panel.show();
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    emit View(&panel)->mouse_over_button(button);
    QCOMPARE(QToolTip::text(), tip);
    QToolTip::hideText();
}

QTEST_MAIN(TstDevicePanelUse)
#include "tst_device_panel_use.moc"
