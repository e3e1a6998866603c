// The view editor's pane against the demo site: drops of the trees' real payloads (the
// drop runs inside the tree's drag, as a real drag runs it), captions, looks, the close
// bar and the elided caption.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include "live_fixture.h"
#include "patrol_panel.h"
#include "test_main.h"
#include "view_config_pane.h"
#include "wall_grid.h"
#include "wall_pane_status.h"

namespace tst_view_config_pane {

using namespace PanelFixture;

namespace {

// kChn2 is what a pane holds before a drop, kChn3 is the channel that gets dropped, and kChn4 is a
// second name to tell apart from kChn3.
const CHN_ID kChn2 = MakeChnId(1, 2);
const CHN_ID kChn3 = MakeChnId(1, 3);
const CHN_ID kChn4 = MakeChnId(1, 4);

// Enter, then drop when the enter was taken with the move action; returns whether it was.
bool DragOnto(QWidget* pane, QMimeData* data)
{
    // Copy and move are both on offer, so acceptance alone proves too little: the pane must also
    // settle on move.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &enter);
    if (!enter.isAccepted() || enter.dropAction() != Qt::MoveAction)
        return false;
    // The drop's own acceptance is not looked at. A true result says the enter was taken, not that
    // the pane changed.
    QDropEvent dropped(QPointF(20, 20), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &dropped);
    return true;
}

// Drags from a tree onto the pane; the tree's checked-id list lives only inside this call.
bool DragFromTree(QWidget* panel, ViewConfigPane* pane)
{
    // The callback writes to these locals by reference, so the drag has to finish before StartDrag
    // returns. The callback also owns the payload and deletes it after the drop.
    bool accepted = false;
    int runs = 0;
    View(panel)->StartDrag([&](QMimeData* payload, const QPixmap&) {
        ++runs;
        accepted = DragOnto(pane, payload);
        delete payload;
    });
    // False covers a refused enter as well as a drag that never started or ran more than once.
    return runs == 1 && accepted;
}

// The defaults differ from the 255, 0 and -1 an empty pane reports for stream, preset and
// sequence, so a test can tell a kept value from a reset one.
CViewRes ChannelRes(CHN_ID chn, int stream = 1, int preset = 3, long long seq = 2)
{
    CViewRes res;
    res.nType = 0;
    res.lChnId = chn;
    res.nStream = stream;
    res.nPreset = preset;
    res.nSeqId = seq;
    return res;
}

// Keeps kChn2 in the channel field beside the sequence id, so nType alone says which of the two
// ids counts.
CViewRes SequenceRes(long long seq)
{
    CViewRes res = ChannelRes(kChn2);
    res.nType = 1;
    res.nSeqId = seq;
    return res;
}

// Asks the service for the name rather than spelling it out. An unknown channel gives an empty
// string.
QString ChannelName(CHN_ID chn)
{
    CChannelBean channel;
    if (CServiceManager::GetInstance()->GetChnInfo(chn, channel) != 0)
        return QString();
    return QString::fromStdString(channel.strName);
}

// The expected style sheet, compared as a whole string. Selection picks the border and binding
// picks the background, independently: selected but unbound is the orange border over #18212e.
QString Style(bool selected, bool bound)
{
    return QStringLiteral("WallGrid{%1 %2}")
        .arg(selected ? "border: 2px solid #ff9933;" : "border: 1px solid #000000;",
             bound ? "background-color: #1b2738;" : "background-color: #18212e;");
}

// Null if the pane has no child label of this name; callers use the result unchecked.
QLabel* Caption(ViewConfigPane* pane) { return pane->findChild<QLabel*>("label_textcolor"); }
WallPaneStatus* CloseBar(ViewConfigPane* pane) { return pane->findChild<WallPaneStatus*>(); }

// The pane's signals in the order they came, with what they carried.
struct Recorder {
    // The connections have no context object, so they last as long as the pane: it must not emit
    // once the recorder is gone. Create the recorder after the pane's setup, or the setup's
    // signals may land in the list.
    QStringList order;
    QList<CViewRes> deleted;
    QList<CViewRes> bound;
    QList<CHN_ID> batchIds;
    // -1 means no batch_add has arrived.
    int batchStream = -1;
    int batchIndex = -1;

    explicit Recorder(ViewConfigPane* pane)
    {
        QObject::connect(pane, &ViewConfigPane::del_res, [this](CViewRes res) {
            order << "del_res";
            deleted << res;
        });
        // A bind_res that names another pane gets its own text, so the comparison of the order
        // fails on it too.
        QObject::connect(pane, &ViewConfigPane::bind_res, [this, pane](ViewConfigPane* from, CViewRes res) {
            order << (from == pane ? "bind_res" : "bind_res(other pane)");
            bound << res;
        });
        QObject::connect(pane, &ViewConfigPane::sel_pane, [this](ViewConfigPane*) { order << "sel_pane"; });
        QObject::connect(pane, &ViewConfigPane::batch_add, [this](QList<CHN_ID>& ids, int stream, int index) {
            order << "batch_add";
            batchIds = ids;  // the list is the tree's; only valid while delivered
            batchStream = stream;
            batchIndex = index;
        });
    }
};

}  // namespace

// Qt Test runs init() and cleanup() around each data row, so every row starts with a newly loaded
// demo site and a new login. The _data functions run before init() and must not ask the service
// for anything.
class TstViewConfigPane : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drops_data();
    void drops();
    void failedDeviceLookupChangesNothing();
    void captions_data();
    void captions();
    void looks_data();
    void looks();
    void closeBarShowsOnlyOverBoundPane();
    void closeEmptiesAndReports();
    void longCaptionElidedInTheMiddle();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void TstViewConfigPane::init()
{
    // Both objects exist before the first check, so a failing check leaves the members pointing at
    // this run's objects. Login comes last, once the site's data is loaded.
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QVERIFY(LiveFixture::LoadDemoSite(*m_dir, false));
    QCOMPARE(m_site->Login(), 0);
}

void TstViewConfigPane::cleanup()
{
    // The members are not reset; the next init() overwrites them before they are used.
    delete m_dir;
    delete m_site;
}

void TstViewConfigPane::drops_data()
{
    QTest::addColumn<QString>("held");      // "", "channel" (1.2), "sequence" (2)
    QTest::addColumn<QString>("source");    // what the tree drags
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("type");          // the pane's play type afterwards
    QTest::addColumn<qlonglong>("chn");
    QTest::addColumn<qlonglong>("seq");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("caption");   // "channel:<id>" or the text

    // An empty pane reports the new resource alone. A pane that holds something first reports the
    // old one as deleted, and listeners rely on that order.
    const QStringList bind{"bind_res"};
    const QStringList replace{"del_res", "bind_res"};
    const QString live3 = "channel:" + QString::number(kChn3);
    // A channel drop sets stream 255 and preset 0 but leaves the sequence id alone: -1 on an empty
    // pane, 2 on the panes filled by the helpers.
    QTest::newRow("channel on empty pane") << "" << "channel" << true << bind << 0 << qlonglong(kChn3) << -1LL
                                           << 255 << 0 << live3;
    QTest::newRow("channel on channel pane") << "channel" << "channel" << true << replace << 0 << qlonglong(kChn3)
                                             << 2LL << 255 << 0 << live3;
    QTest::newRow("channel on sequence pane") << "sequence" << "channel" << true << replace << 0 << qlonglong(kChn3)
                                              << 2LL << 255 << 0 << live3;
    // A sequence drop changes the type and the sequence id. Channel kChn2, stream 1 and preset 3
    // stay behind from the held channel.
    QTest::newRow("sequence on channel pane") << "channel" << "sequence" << true << replace << 1 << qlonglong(kChn2)
                                              << 1LL << 1 << 3 << "Sequence: Entrance";
    QTest::newRow("sequence on empty pane") << "" << "sequence" << true << bind << 1 << -1LL << 1LL << 255 << 0
                                            << "Sequence: Entrance";
    // Sequence ids are 64-bit: an id beyond 32 bits is kept whole (no such sequence here).
    QTest::newRow("sequence id above 32 bits") << "" << "big sequence" << true << bind << 1 << -1LL
                                               << (1LL << 32) + 1 << 255 << 0 << "";
    // The list travels to the editor, which fills the panes; this pane is left to it.
    QTest::newRow("checked channels") << "channel" << "checked" << true << QStringList{"batch_add"} << 0
                                      << qlonglong(kChn2) << 2LL << 1 << 3 << "channel:" + QString::number(kChn2);
    // Refused at the enter, so no signal is sent and the held resource stays as it was.
    QTest::newRow("device node") << "channel" << "device" << false << QStringList() << 0 << qlonglong(kChn2) << 2LL
                                 << 1 << 3 << "channel:" + QString::number(kChn2);
    QTest::newRow("main-window tab") << "" << "tab" << false << QStringList() << 0 << -1LL << -1LL << 255 << 0
                                     << "";
}

void TstViewConfigPane::drops()
{
    QFETCH(QString, held);
    QFETCH(QString, source);
    QFETCH(bool, accepted);
    QFETCH(QStringList, order);
    QFETCH(int, type);
    QFETCH(qlonglong, chn);
    QFETCH(qlonglong, seq);
    QFETCH(int, stream);
    QFETCH(int, preset);
    QFETCH(QString, caption);
    // The name is looked up here because the site is not yet loaded when the data function runs.
    // "channel:" has 8 characters, so mid(8) leaves the id.
    if (caption.startsWith("channel:"))
        caption = "Live: " + ChannelName(caption.mid(8).toLongLong());

    QWidget host;
    ViewConfigPane pane(&host);
    // An index other than the default, so that batch_add can be seen to carry this pane's own.
    pane.SetPaneIndex(5);
    pane.resize(400, 300);
    // For an empty pane this is a default resource that is never set, so the pane is tested as
    // constructed.
    const CViewRes before = held == "channel" ? ChannelRes(kChn2) : held == "sequence" ? SequenceRes(2) : CViewRes();
    if (!held.isEmpty())
        pane.SetViewRes(before);
    Recorder rec(&pane);

    DevicePanel devices;
    devices.InitTree(source == "checked", true, true, true);
    PatrolPanel sequences;
    bool taken = false;
    if (source == "channel") {
        View(&devices)->setCurrentIndex(IndexOf(&devices, kChn3, TREE_NODE_CHN_VIDEO));
        taken = DragFromTree(&devices, &pane);
    } else if (source == "device") {
        View(&devices)->setCurrentIndex(IndexOf(&devices, 1, TREE_NODE_DEVICE));
        taken = DragFromTree(&devices, &pane);
    } else if (source == "checked") {
        // Checked out of order on purpose: the batch is expected as kChn3, kChn4, then device 3's
        // channel, not in the order of this list.
        QList<qlonglong> ids{kChn4, MakeChnId(3, 1), kChn3};
        devices.SetCheckItems(ids, TREE_NODE_CHN_VIDEO, true);
        taken = DragFromTree(&devices, &pane);
    } else if (source == "sequence") {
        // The sequence tree may fill late. Without the wait the index could be invalid and there
        // would be nothing to drag.
        QTRY_VERIFY_WITH_TIMEOUT(IndexOf(&sequences, 1, TREE_NODE_SEQUENCE).isValid(), kServiceWaitMs);
        View(&sequences)->setCurrentIndex(IndexOf(&sequences, 1, TREE_NODE_SEQUENCE));
        taken = DragFromTree(&sequences, &pane);
    } else if (source == "big sequence") {
        // As the sequence tree writes it, with an id the stand-in never hands out.
        QScopedPointer<QMimeData> node(new QMimeData);
        node->setProperty("type", 1002);
        // The value is 4294967297. Cut to 32 bits it would be 1, a sequence that exists, so both
        // the id and the caption "Sequence: Entrance" would give the loss away.
        node->setProperty("id", (1LL << 32) + 1);
        node->setProperty("nCount", 0);
        node->setProperty("lNodeType", int(TREE_NODE_SEQUENCE));
        taken = DragOnto(&pane, node.data());
    } else {
        QScopedPointer<QMimeData> tab(new QMimeData);
        tab->setProperty("type", 1003);
        tab->setProperty("id", 1);
        taken = DragOnto(&pane, tab.data());
    }
    QCOMPARE(taken, accepted);
    QCOMPARE(rec.order, order);

    // del_res must carry the resource held before the drop, not the new one. at(0) is valid
    // because the order was compared above.
    if (order.contains("del_res")) {
        QCOMPARE(rec.deleted.at(0).nType, before.nType);
        QCOMPARE(rec.deleted.at(0).lChnId, before.lChnId);
        QCOMPARE(rec.deleted.at(0).nSeqId, before.nSeqId);
    }
    const CViewRes res = pane.GetViewRes();
    // What bind_res announced must match what the pane now stores.
    if (order.contains("bind_res")) {
        QCOMPARE(rec.bound.last().nType, res.nType);
        QCOMPARE(rec.bound.last().lChnId, res.lChnId);
        QCOMPARE(rec.bound.last().nSeqId, res.nSeqId);
    }
    QCOMPARE(res.nType, type);
    QCOMPARE(qlonglong(res.lChnId), chn);
    QCOMPARE(qlonglong(res.nSeqId), seq);
    QCOMPARE(res.nStream, stream);
    QCOMPARE(res.nPreset, preset);
    if (source == "channel") {
        // The stored code names the dropped channel itself, not its device.
        CDeviceBean camera;
        QCOMPARE(CServiceManager::GetInstance()->DevGetElement(res.strDevCode, camera), 0);
        QCOMPARE(qlonglong(camera.lId), qlonglong(kChn3));
    }
    if (source == "checked") {
        QCOMPARE(rec.batchIds, QList<CHN_ID>({kChn3, kChn4, MakeChnId(3, 1)}));
        QCOMPARE(rec.batchStream, 255);
        QCOMPARE(rec.batchIndex, 5);
    }
    QCOMPARE(pane.GetCaption(), caption);
    QCOMPARE(Caption(&pane)->toolTip(), caption);
    // A taken drop makes the pane the highlighted, bound one.
    const bool bound = accepted || !held.isEmpty();
    // A pane that held something stays bound even when the drop is refused. Such a pane keeps the
    // thin border, since a refused drop does not select it.
    QCOMPARE(pane.IsBound(), bound);
    QCOMPARE(pane.styleSheet(), Style(accepted, bound));
}

void TstViewConfigPane::failedDeviceLookupChangesNothing()
{
    ViewConfigPane pane;
    pane.SetViewRes(SequenceRes(2));
    const QString caption = pane.GetCaption();
    const QString style = pane.styleSheet();
    Recorder rec(&pane);
    DevicePanel devices;
    devices.InitTree(false, true, true, true);
    View(&devices)->setCurrentIndex(IndexOf(&devices, kChn3, TREE_NODE_CHN_VIDEO));
    // Forced once the tree is filled and the node chosen, just before the drag that should meet
    // the failure.
    SimControl::ForceResult("DevGetElement", 8, 1);

    // Still true: the enter is taken, and the lookup fails later, inside the drop.
    QVERIFY(DragFromTree(&devices, &pane));
    QVERIFY(TestSite::Logged(4, "Get DeviceBean fail."));
    // Not even del_res: the lookup has to succeed before the old resource is given up.
    QVERIFY(rec.order.isEmpty());
    QCOMPARE(pane.GetViewRes().nType, 1);
    QCOMPARE(pane.GetViewRes().nSeqId, 2LL);
    QCOMPARE(pane.GetCaption(), caption);
    QCOMPARE(pane.styleSheet(), style);
}

void TstViewConfigPane::captions_data()
{
    QTest::addColumn<CViewRes>("res");
    QTest::addColumn<QString>("caption");   // "channel:<id>" for "Live: " and its name
    QTest::addColumn<bool>("bound");

    // The id says kChn3 and the code says kChn4; the caption must follow the code.
    CViewRes byCode = ChannelRes(kChn3);
    byCode.strDevCode = "C" + std::to_string(kChn4);
    QTest::newRow("empty resource") << CViewRes() << "" << false;
    QTest::newRow("channel 0") << ChannelRes(0) << "" << false;
    QTest::newRow("channel by id") << ChannelRes(kChn3) << "channel:" + QString::number(kChn3) << true;
    QTest::newRow("device code wins over the id") << byCode << "channel:" + QString::number(kChn4) << true;
    QTest::newRow("sequence") << SequenceRes(2) << "Sequence: Yard" << true;
    // Binding depends on the resource's ids, not on finding a name: an unknown sequence or channel
    // has an empty caption but counts as bound. Channel 0 does not.
    QTest::newRow("unknown sequence stays bound") << SequenceRes(99) << "" << true;
    QTest::newRow("unknown channel stays bound") << ChannelRes(MakeChnId(1, 99)) << "" << true;
}

void TstViewConfigPane::captions()
{
    QFETCH(CViewRes, res);
    QFETCH(QString, caption);
    QFETCH(bool, bound);
    if (caption.startsWith("channel:"))
        caption = "Live: " + ChannelName(caption.mid(8).toLongLong());
    ViewConfigPane pane;
    // Wide enough for the whole caption, so the label's text can be compared unshortened.
    pane.resize(800, 300);
    pane.SetViewRes(res);
    QCOMPARE(pane.GetCaption(), caption);
    QCOMPARE(Caption(&pane)->text(), caption);
    QCOMPARE(Caption(&pane)->toolTip(), caption);
    QCOMPARE(pane.IsBound(), bound);
    QCOMPARE(pane.styleSheet(), Style(false, bound));
}

void TstViewConfigPane::looks_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("bound");
    QTest::newRow("plain") << false << false;
    QTest::newRow("selected") << true << false;
    QTest::newRow("bound") << false << true;
    QTest::newRow("selected and bound") << true << true;
}

void TstViewConfigPane::looks()
{
    QFETCH(bool, selected);
    QFETCH(bool, bound);
    ViewConfigPane pane;
    QCOMPARE(pane.styleSheet(), Style(false, false));
    QVERIFY(pane.findChild<WallGrid*>());
    // The bound flag alone does not redraw; the next selection change does.
    pane.SetBound(bound);
    QCOMPARE(pane.styleSheet(), Style(false, false));
    // In the "bound" row this sets false on a pane that is already unselected, and the new
    // background must still appear. SetSelected must not return early on an unchanged value.
    pane.SetSelected(selected);
    QCOMPARE(pane.styleSheet(), Style(selected, bound));
}

void TstViewConfigPane::closeBarShowsOnlyOverBoundPane()
{
    QWidget host;
    host.resize(700, 400);
    ViewConfigPane bound(&host);
    bound.setGeometry(0, 0, 300, 200);
    bound.SetViewRes(ChannelRes(kChn3));
    ViewConfigPane empty(&host);
    empty.setGeometry(320, 0, 300, 200);
    host.show();

    // Enter and leave are sent by hand, so the result does not depend on the real pointer. The
    // host is shown first because a child of a hidden window is never visible.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&empty, &enter);
    QVERIFY(!CloseBar(&empty)->isVisible());
    QApplication::sendEvent(&bound, &enter);
    QVERIFY(CloseBar(&bound)->isVisible());
    QVERIFY(CloseBar(&bound)->findChild<QPushButton*>("CloseBtn3")->isVisible());
    // x is 300 - 17 = 283, so the 16 px bar covers columns 283 to 298 and leaves one pixel free at
    // the right, as at the top.
    QCOMPARE(CloseBar(&bound)->geometry(), QRect(300 - 17, 1, 16, 16));
    // Follows the corner when the pane grows.
    bound.resize(500, 250);
    QCOMPARE(CloseBar(&bound)->geometry(), QRect(500 - 17, 1, 16, 16));
    QApplication::sendEvent(&bound, &leave);
    QVERIFY(!CloseBar(&bound)->isVisible());
}

void TstViewConfigPane::closeEmptiesAndReports()
{
    QWidget host;
    ViewConfigPane pane(&host);
    pane.resize(300, 200);
    // Sequence 2, stream 1 and preset 4 are set so that the checks below can show they survive the
    // close.
    CViewRes held = ChannelRes(kChn3, 1, 4, 2);
    held.strDevCode = "C" + std::to_string(kChn3);
    pane.SetViewRes(held);
    host.show();
    QVERIFY(!pane.GetCaption().isEmpty());
    Recorder rec(&pane);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&pane, &enter);
    QPushButton* close = CloseBar(&pane)->findChild<QPushButton*>("CloseBtn3");
    QVERIFY(close && close->isVisible());

    QTest::mouseClick(close, Qt::LeftButton);
    // The close button reports like a replacing drop: first the old resource, then the emptied
    // one. sel_pane is not sent, although the pane ends up selected.
    QCOMPARE(rec.order, QStringList({"del_res", "bind_res"}));
    QCOMPARE(rec.deleted.at(0).lChnId, kChn3);
    QCOMPARE(rec.deleted.at(0).strDevCode, held.strDevCode);
    const CViewRes emptied = rec.bound.at(0);
    QCOMPARE(emptied.nType, 0);
    QCOMPARE(emptied.lChnId, 0LL);
    QVERIFY(emptied.strDevCode.empty());
    // Sequence, stream and preset keep their values.
    QCOMPARE(emptied.nSeqId, 2LL);
    QCOMPARE(emptied.nStream, 1);
    QCOMPARE(emptied.nPreset, 4);
    QCOMPARE(pane.GetViewRes().lChnId, 0LL);
    QCOMPARE(pane.GetCaption(), QString());
    QCOMPARE(Caption(&pane)->text(), QString());
    QCOMPARE(Caption(&pane)->toolTip(), QString());
    QVERIFY(!pane.IsBound());
    // Closing selects the pane: orange border, unbound background.
    QCOMPARE(pane.styleSheet(), Style(true, false));
    // The bar hides with the close itself, with no leave event sent.
    QVERIFY(!CloseBar(&pane)->isVisible());
    // Unbound now: hovering again shows no close button.
    QApplication::sendEvent(&pane, &enter);
    QVERIFY(!CloseBar(&pane)->isVisible());
}

void TstViewConfigPane::longCaptionElidedInTheMiddle()
{
    QTemporaryDir dir;
    // Replaces the demo site with one device whose name is far too long for a narrow pane.
    QVERIFY(LoadSite(dir, R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 1, "org": 100, "name": "Warehouse north loading dock outdoor camera array", "type": 1,
                     "channels": [{"kind": 0, "count": 1}]}]})"));
    QWidget host;
    ViewConfigPane pane(&host);
    pane.resize(160, 120);
    host.show();
    pane.SetViewRes(ChannelRes(MakeChnId(1, 1)));
    const QString whole = pane.GetCaption();
    QVERIFY(whole.startsWith("Live: Warehouse north"));
    QVERIFY(whole.endsWith("-CH01"));
    QLabel* label = Caption(&pane);
    QCOMPARE(label->toolTip(), whole);

    const QString narrow = label->text();
    const QChar ellipsis(0x2026);
    QVERIFY(narrow.contains(ellipsis));
    // section(ellipsis, 0, 0) is the text before the ellipsis and section(ellipsis, 1) the text
    // after it. Both must be non-empty pieces of the whole caption, which rules out cutting at
    // either end.
    QVERIFY(whole.startsWith(narrow.section(ellipsis, 0, 0)));
    QVERIFY(whole.endsWith(narrow.section(ellipsis, 1)));
    QVERIFY(!narrow.section(ellipsis, 0, 0).isEmpty());
    QVERIFY(!narrow.section(ellipsis, 1).isEmpty());
    // The text must leave 10 px of the pane's width free: at most 150 px here, 290 px at the next
    // size.
    QVERIFY(label->fontMetrics().horizontalAdvance(narrow) <= 160 - 10);

    // Each resize must shorten the stored whole caption afresh. Working from the text already cut
    // would never bring the lost middle back.
    pane.resize(300, 120);
    const QString wider = label->text();
    QVERIFY(wider.length() > narrow.length());
    QVERIFY(label->fontMetrics().horizontalAdvance(wider) <= 300 - 10);
    pane.resize(1600, 120);
    QCOMPARE(label->text(), whole);
    QCOMPARE(label->toolTip(), whole);
}

HALVERN_TEST_MAIN(TstViewConfigPane)
#include "tst_view_config_pane.moc"
} // namespace tst_view_config_pane
