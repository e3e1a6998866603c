// The decoder tree on the stand-in: the KVJ list with its wall limit, the decoders a DC or
// card wall may use with their icons, the resolution filter, the bound marks following the
// grid, decoder events (search text, current KVJ, a KVJ gone) and a failed device list.
#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "client_codes.h"
#include "decoder_panel.h"
#include "search_edit.h"
#include "svc_events.h"
#include "test_main.h"
#include "wall_cfg_pane.h"
#include "wall_config_fixture.h"
#include "wall_wnd.h"

namespace tst_decoder_panel {

using namespace PanelFixture;
using namespace WallConfigFixture;

namespace {

const DEV_ID kKvj = 23; // KVJ-1, wall limit 4, drives the PZ wall
const DEV_ID kTmq = 24; // type 129, a KVJ device without walls
const WALL_ID kCardWall = 3;

// A failed check in here returns from this helper alone: the test is marked as failed, but its
// remaining lines still run.
void AddWall(int type, DEV_ID device, const char* name)
{
    CVideoWallInfo wall;
    wall.nWallType = type;
    wall.lDecDevId = device;
    wall.strName = name;
    QCOMPARE(Svc()->VideoWallAddWall(wall), 0);
}

QComboBox* KvjList(DecoderPanel& panel)
{
    return panel.findChild<QComboBox*>(QStringLiteral("cbxDevType"));
}

QStringList KvjItems(DecoderPanel& panel)
{
    QStringList out;
    for (int i = 0; i < KvjList(panel)->count(); ++i)
        out << KvjList(panel)->itemText(i);
    return out;
}

// Lets a raised event reach the panel before its result is checked. The events are flushed first,
// so that a timer started by their handler is among those run next.
void Settle()
{
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    RunTimersDueWithin(10);
}

} // namespace

// Runs the panel against a fresh site per test. Init() takes the wall type and whether a wall is
// being added, and fills either the KVJ list with the tree of the current device or, for DC and
// card walls, the tree of usable decoders. The tests then change the surroundings, by filter, grid
// binding or service event, and compare the tree as text lines, where outputs are indented and a
// bound one ends in "*".
class TstDecoderPanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void kvjLimit();
    void decodersOfWall_data();
    void decodersOfWall();
    void resolutionFilter();
    void boundMarksFollowGrid();
    void eventKeepsSearchText();
    void eventKeepsOrReplacesKvj();
    void failedDeviceList();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstDecoderPanel::init()
{
    m_site = std::make_unique<TestSite>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // QSignalSpy looks up argument types by the name in the signal's signature. Without this
    // registration it could not record the device id that the tests read back from kvj_changed.
    qRegisterMetaType<qlonglong>("DEV_ID");
}

void TstDecoderPanel::cleanup()
{
    SimControl::ClearForced();
    m_dir.reset();
    m_site.reset();
}

void TstDecoderPanel::kvjLimit()
{
    // Together with the wall that KVJ-1 already drives, these three bring it to its limit of 4.
    AddWall(VIDEO_WALL_PZ, kKvj, "P2");
    AddWall(VIDEO_WALL_PZ, kKvj, "P3");
    AddWall(VIDEO_WALL_PZ, kKvj, "P4");
    {
        DecoderPanel panel;
        QSignalSpy changed(&panel, &DecoderPanel::kvj_changed);
        panel.Init(VIDEO_WALL_PZ, true);
        // The full device is left out when a wall is added, which leaves TMQ-1 as the first entry
        // and so the current one.
        QCOMPARE(KvjItems(panel), QStringList({"TMQ-1"}));
        QVERIFY(TestSite::Logged(1, QStringLiteral("Kvj 23 reach max wall 4")));
        // Filling the list announces the device it ends up on, once, without a choice by the user.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toLongLong(), kTmq);
        // isVisibleTo() asks whether the widget would show if the panel did. The panel is never
        // shown here, so isVisible() would be false for both widgets.
        QVERIFY(KvjList(panel)->isVisibleTo(&panel));
        QVERIFY(!panel.findChild<SearchEdit*>()->isVisibleTo(&panel));
    }
    // Editing lists the full device and locks the list to the wall's.
    DecoderPanel panel;
    panel.Init(VIDEO_WALL_PZ, false);
    QCOMPARE(KvjItems(panel).size(), 2);
    // Has to follow Init(), which fills the list that the device is picked from.
    panel.SelectKvjDevice(kKvj);
    QCOMPARE(KvjList(panel)->currentData().toLongLong(), kKvj);
    QVERIFY(!KvjList(panel)->isEnabled());
    QCOMPARE(Dump(&panel).size(), 10); // KVJ-1 and its 9 outputs
    QCOMPARE(Dump(&panel).first(), QStringLiteral("KVJ-1"));
}

void TstDecoderPanel::decodersOfWall_data()
{
    QTest::addColumn<int>("wallType");
    // Names the change made to the demo site before the panel is built; empty leaves the site as
    // it is.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("devices");
    // The demo card wall uses the card: no DC wall may; a DC wall on the card keeps it off card walls.
    QTest::newRow("dc") << int(VIDEO_WALL_DC) << QString()
                        << QStringList({"DC-1 dev_dc.png", "DC-2 dev_dc_offline.png"});
    QTest::newRow("dc, card free") << int(VIDEO_WALL_DC) << QStringLiteral("free card")
                                   << QStringList(
                                          {"DC-1 dev_dc.png", "DC-2 dev_dc_offline.png", "Decoding-Card dev_dc.png"});
    QTest::newRow("card") << int(VIDEO_WALL_CARD) << QString() << QStringList({"Decoding-Card dev_decard.png"});
    QTest::newRow("card, used by dc") << int(VIDEO_WALL_CARD) << QStringLiteral("dc on card") << QStringList();
}

void TstDecoderPanel::decodersOfWall()
{
    QFETCH(int, wallType);
    QFETCH(QString, setup);
    QFETCH(QStringList, devices);
    // The wall changes come before Init(), so that the decoder list is built from the changed
    // site. Deleting the card wall frees the card; the other branch puts a DC wall on device 22,
    // the card.
    if (setup == QLatin1String("free card")) {
        std::list<CBatchTaskResult> gone{CBatchTaskResult(kCardWall, 0)};
        QCOMPARE(Svc()->VideoWallDelWall(gone), 0);
    } else if (setup == QLatin1String("dc on card")) {
        AddWall(VIDEO_WALL_DC, 22, "On card");
    }
    DecoderPanel panel;
    panel.Init(wallType, true);
    QStringList shown;
    // Output lines are indented, so the lines without a leading blank are the devices with their
    // icons.
    for (const QString& line : TreeLines(&panel))
        if (!line.startsWith(QLatin1Char(' ')))
            shown << line;
    QCOMPARE(shown, devices);
    // The offline decoder has no outputs; the online ones all theirs.
    std::list<CHN_ID> outputs;
    panel.GetShownOutputs(outputs);
    // DC-1 brings 8 outputs and the card 4, so "dc" expects 8, "dc, card free" 12, "card" 4 and
    // the last row 0. DC-2 is offline and adds nothing. The card is matched by part of its text
    // because its icon differs between the wall types.
    const int expected = (devices.contains(QStringLiteral("DC-1 dev_dc.png")) ? 8 : 0)
        + (devices.filter(QStringLiteral("Decoding-Card")).isEmpty() ? 0 : 4);
    QCOMPARE(int(outputs.size()), expected);
    QVERIFY(!KvjList(panel)->isVisibleTo(&panel));
}

void TstDecoderPanel::resolutionFilter()
{
    // The third output of DecA has no formats and must stay out of the tree even without a filter.
    // Format 2 is on two outputs, 13 on one, and DecB offers neither.
    QVERIFY(LoadDecoders(
        *m_dir, {Decoder(20, "DecA", 4, 0, {"[20, 2, 13]x1", "[2]x1", "[]x1"}), Decoder(21, "DecB", 8, 0, {"[8]x1"})}));
    DecoderPanel panel;
    panel.Init(VIDEO_WALL_DC, true);
    // None chosen: every output with formats.
    QCOMPARE(TreeLines(&panel), QStringList({"DecA dev_dc.png", "  20.1", "  20.2", "DecB dev_dc.png", "  21.1"}));
    panel.SetResolution(2);
    // A decoder whose outputs are all filtered out keeps its own line, here DecB.
    QCOMPARE(TreeLines(&panel), QStringList({"DecA dev_dc.png", "  20.1", "  20.2", "DecB dev_dc.png"}));
    panel.SetResolution(13);
    QCOMPARE(TreeLines(&panel), QStringList({"DecA dev_dc.png", "  20.1", "DecB dev_dc.png"}));
    std::list<CHN_ID> outputs;
    panel.GetShownOutputs(outputs);
    // The output list follows the filter as well: 20.2 has format 2 but not 13.
    QCOMPARE(outputs, std::list<CHN_ID>({MakeChnId(20, 1)}));
    // 27 is the value for no format and lifts the filter: two decoders and three outputs make 5
    // lines again.
    panel.SetResolution(27);
    QCOMPARE(TreeLines(&panel).size(), 5);
}

void TstDecoderPanel::boundMarksFollowGrid()
{
    // The "x" number repeats an entry, giving DecA 6 outputs and DecB 8.
    QVERIFY(LoadDecoders(*m_dir, {Decoder(20, "DecA", 4, 0, {"[20]x6"}), Decoder(21, "DecB", 4, 0, {"[20]x8"})}));
    WallWnd grid;
    CVideoWallInfo wall;
    wall.mapBind[1].lOutChn = MakeChnId(20, 2);
    wall.mapBind[4].lOutChn = MakeChnId(21, 8);
    grid.SetWallInfo(wall);
    grid.SetBindMode(true);
    DecoderPanel panel;
    // Connected before Init(), because the panel asks the grid for the bound channels while it
    // builds the tree. The grid answers through its own signal, so both directions must be in
    // place, and the bindings already set.
    connect(&panel, &DecoderPanel::get_decchn_status, &grid, &WallWnd::GetChannelStatus);
    connect(&grid, &WallWnd::bind_status_changed, &panel, &DecoderPanel::OnChnStatusChanged);
    panel.Init(VIDEO_WALL_DC, true);
    QCOMPARE(TreeLines(&panel).filter(QStringLiteral("*")), QStringList({"  20.2*", "  21.8*"}));

    // DecA folded, the view scrolled to the end of DecB's outputs.
    panel.resize(250, 90);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, kServiceWaitMs));
    TreeViewEx* view = View(&panel);
    // Folding DecA and scrolling down give the view a state that a rebuilt tree would lose. The
    // checks below use it to show that new marks are applied without disturbing the view.
    view->collapse(IndexOf(&panel, 20, TREE_NODE_DEVICE));
    QScrollBar* bar = view->verticalScrollBar();
    // The scroll range is known only after the view has laid out its rows, so this waits for it.
    // The small panel height makes the rows overflow.
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kServiceWaitMs);
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();
    // With a position of 0 the later comparisons would hold even if the view had jumped to the
    // top.
    QVERIFY(scrolled > 0);

    grid.UnbindAll();
    QVERIFY(TreeLines(&panel).filter(QStringLiteral("*")).isEmpty());
    QVERIFY(!view->isExpanded(IndexOf(&panel, 20, TREE_NODE_DEVICE)));
    QVERIFY(view->isExpanded(IndexOf(&panel, 21, TREE_NODE_DEVICE)));
    QCOMPARE(bar->value(), scrolled);

    // The new mark lies inside the folded DecA. It must appear in the tree without unfolding the
    // device or moving the view.
    grid.Cell(0, 1)->SetBinding(true, MakeChnId(20, 6));
    QCOMPARE(TreeLines(&panel).filter(QStringLiteral("*")), QStringList({"  20.6*"}));
    QVERIFY(!view->isExpanded(IndexOf(&panel, 20, TREE_NODE_DEVICE)));
    QCOMPARE(bar->value(), scrolled);
}

void TstDecoderPanel::eventKeepsSearchText()
{
    DecoderPanel panel;
    panel.Init(VIDEO_WALL_DC, true);
    panel.on_Filter(QStringLiteral("CH07"));
    QCOMPARE(Shown(&panel), QStringList({"DC-1", "DC-1-CH07"}));
    SimControl::RaiseEvent(SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kChanged);
    Settle();
    // The event reloads the devices, but the search text stays in force and the same two rows
    // remain.
    QCOMPARE(Shown(&panel), QStringList({"DC-1", "DC-1-CH07"}));
    // Other groups' or types' events do not rebuild.
    const size_t lists = SimControl::CallsOf("DevGetDeviceList").size();
    SimControl::RaiseEvent(SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kOutputsChanged + 1);
    Settle();
    QCOMPARE(SimControl::CallsOf("DevGetDeviceList").size(), lists);
}

void TstDecoderPanel::eventKeepsOrReplacesKvj()
{
    DecoderPanel panel;
    QSignalSpy changed(&panel, &DecoderPanel::kvj_changed);
    panel.Init(VIDEO_WALL_PZ, false);
    // Moves off the first entry. A list refilled without remembering its device would fall back to
    // KVJ-1 at index 0, and the check below would notice.
    KvjList(panel)->setCurrentIndex(1);
    QCOMPARE(KvjList(panel)->currentData().toLongLong(), kTmq);
    // Drops the signals from Init() and from the choice above, so that the counts below belong to
    // the events.
    changed.clear();
    SimControl::RaiseEvent(SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kOutputsChanged);
    Settle();
    QCOMPARE(KvjList(panel)->currentData().toLongLong(), kTmq);
    // The device is the same after the refill, so there is nothing to announce.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(Dump(&panel).first(), QStringLiteral("TMQ-1"));

    // The current device is gone: the first remaining one is announced and shown.
    QVERIFY(SimControl::RemoveDevice(kTmq));
    SimControl::RaiseEvent(SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kChanged);
    Settle();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toLongLong(), kKvj);
    QCOMPARE(KvjItems(panel), QStringList({"KVJ-1"}));
    QCOMPARE(Dump(&panel).first(), QStringLiteral("KVJ-1"));
}

void TstDecoderPanel::failedDeviceList()
{
    SimControl::ForceResult("DevGetDeviceList", 2);
    DecoderPanel panel;
    // Must come before the call it covers. The text has to match exactly, and a message that never
    // arrives fails the test. Each entry covers one message, hence the second one before the next
    // Init(). The 2 at the end is the forced result.
    QTest::ignoreMessage(QtDebugMsg, "DevGetDCDeviceList failed!  2");
    panel.Init(VIDEO_WALL_DC, true);
    QCOMPARE(Model(&panel)->rowCount(), 0);
    QTest::ignoreMessage(QtDebugMsg, "DevGetDCDeviceList failed!  2");
    // The forced result still holds, so the KVJ list fails in the same way: no entries, and no
    // device whose outputs could fill the tree.
    panel.Init(VIDEO_WALL_PZ, true);
    QCOMPARE(KvjList(panel)->count(), 0);
    QCOMPARE(Model(&panel)->rowCount(), 0);
}

HALVERN_TEST_MAIN(TstDecoderPanel)
#include "tst_decoder_panel.moc"
} // namespace tst_decoder_panel
