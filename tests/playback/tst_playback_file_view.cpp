// The recording-file list over the stand-in's channels: day clipping, node layout and
// icons, clicks, the playing mark with its throttle, state across rebuilds, and the
// painter of its rows.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "file_item_delegate.h"
#include "lists_fixture.h"
#include "playback_file_view.h"
#include "test_main.h"
#include "tree_view_ex.h"
#include "video_types.h"

namespace tst_playback_file_view {

using namespace lists;

namespace {
// Drives a fresh PlaybackFileView for each test run: init builds the site and the view, a test
// feeds in records through SetRecordMap or SetDayRecords, and cleanup deletes both. The view keeps
// the records in its own map and builds a two-level tree from it, channels above segments; the
// tests read the tree through Model() and the map through GetRecordMap. SetPlaySource and
// SetPlayTime mark a segment by time, while a double click or the play button picks one directly.
// A model reset drops old indexes, so rows are looked up again after steps that rebuild. The
// painter tests examine pixels of rows drawn into images.
const CHN_ID kNvr = MakeChnId(1, 1);
const CHN_ID kGate = MakeChnId(3, 1);

CRecordBean Rec(CHN_ID chn, int begin, int end, int source)
{
    CRecordBean r;
    r.lChnId = chn;
    r.nBegin = begin;
    r.nEnd = end;
    r.nSource = source;
    return r;
}

// A day of kNvr: two Center segments and one Backup segment.
ChannelRecordMap DemoMap()
{
    ChannelRecordMap map;
    // Backup goes in first, yet the tests expect Center at rows 0 and 1 and Backup at row 2, so
    // the row order does not come from the order of insertion.
    map[kNvr][RECORD_SRC_BACKUP] = {Rec(kNvr, At(kDay, 9), At(kDay, 10), RECORD_SRC_BACKUP)};
    map[kNvr][RECORD_SRC_CENTER] = {Rec(kNvr, At(kDay, 1), At(kDay, 2), RECORD_SRC_CENTER),
        Rec(kNvr, At(kDay, 3), At(kDay, 4), RECORD_SRC_CENTER)};
    return map;
}

// Makes indexes of any column over a node, as a multi-column view would.
class IndexMaker : public QAbstractTableModel
{
public:
    // createIndex is protected in QAbstractItemModel, so a subclass has to expose it. The node
    // travels as the index's internal pointer, and the model itself holds no data.
    QModelIndex Make(int row, int column, TreeItem* node) const { return createIndex(row, column, node); }
    int rowCount(const QModelIndex&) const override { return 1; }
    int columnCount(const QModelIndex&) const override { return 2; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
};
} // namespace

class TstPlaybackFileView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dayClipping_data();
    void dayClipping();
    void nodeLayoutAndIcons();
    void unknownChannelLeftOut();
    void clicks();
    void playingMarkByTime_data();
    void playingMarkByTime();
    void throttle();
    void markByChoiceAndReplacement();
    void stateSurvivesRebuild();
    void painterGeometry();
    void painterColours();
    void modelTester();

private:
    // Both objects live for one test function or one data row: init makes them and cleanup deletes
    // them, so no records, mark or play source leak into the next run.
    TestSite* m_site = nullptr;
    PlaybackFileView* m_view = nullptr;
};

void TstPlaybackFileView::initTestCase()
{
    // Runs ahead of the data functions, which already call At and Text to build their rows.
    FixZone();
    // QSignalSpy stores signal arguments as QVariant, so the pointer type of playRecord must be
    // registered before clicks reads it back.
    qRegisterMetaType<CRecordBean*>();
}

void TstPlaybackFileView::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_view = new PlaybackFileView;
    // A fixed size keeps the rows wide enough for clicks, which needs a row's right edge beyond x
    // 200 to tell its text from its button.
    m_view->resize(270, 447);
}

void TstPlaybackFileView::cleanup()
{
    // The view goes first, while the site it was built over still exists.
    delete m_view;
    m_view = nullptr;
    delete m_site;
    m_site = nullptr;
}

// A segment is cut to 00:00:00 through 23:59:59 of kDay and dropped when no length is left. One
// from 23:00 the day before to 00:00:00 has its begin moved to 00:00:00, which equals its end, so
// it goes; one that starts at 23:59:59 has its end cut to that same second and goes too.
void TstPlaybackFileView::dayClipping_data()
{
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("listed"); // empty: dropped
    const QDate prev = kDay.addDays(-1);
    const QDate next = kDay.addDays(1);
    QTest::newRow("inside") << At(kDay, 8) << At(kDay, 9) << Text(At(kDay, 8)) + "~" + Text(At(kDay, 9));
    QTest::newRow("across the begin") << At(prev, 23, 50) << At(kDay, 0, 10)
                                      << Text(At(kDay, 0)) + "~" + Text(At(kDay, 0, 10));
    // The end of the day is its last second, not the next midnight: 23:50 to 00:10 is listed as
    // 23:50:00 to 23:59:59.
    QTest::newRow("across the end") << At(kDay, 23, 50) << At(next, 0, 10)
                                    << Text(At(kDay, 23, 50)) + "~" + Text(At(kDay, 23, 59, 59));
    QTest::newRow("over the whole day") << At(prev, 22) << At(next, 2)
                                        << Text(At(kDay, 0)) + "~" + Text(At(kDay, 23, 59, 59));
    QTest::newRow("ends at the first second") << At(prev, 23) << At(kDay, 0) << QString();
    QTest::newRow("starts at the last second") << At(kDay, 23, 59, 59) << At(next, 1) << QString();
    QTest::newRow("the day before") << At(prev, 8) << At(prev, 9) << QString();
}

void TstPlaybackFileView::dayClipping()
{
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(QString, listed);
    QMap<RECORD_SRC_E, RECORD_LIST> result;
    result[RECORD_SRC_CENTER] = {Rec(kNvr, begin, end, RECORD_SRC_CENTER)};
    m_view->SetDayRecords(kNvr, kDay, &result);
    const QStringList rows = Rows(m_view->Model());
    // The channel row stays in either case, so a dropped segment leaves one row and a kept one
    // makes two.
    QCOMPARE(rows.size(), listed.isEmpty() ? 1 : 2);
    // Rows puts two spaces before a segment because it lies one level below its channel.
    if (!listed.isEmpty())
        QCOMPARE(rows.at(1), "  " + listed);
    ChannelRecordMap kept;
    m_view->GetRecordMap(kept);
    QCOMPARE(kept.keys(), QList<CHN_ID>{kNvr});
    // The source stays even when nothing of it is left.
    QVERIFY(kept[kNvr].contains(RECORD_SRC_CENTER));
    // The caller's list is untouched.
    QCOMPARE(result[RECORD_SRC_CENTER].front().nBegin, begin);
}

void TstPlaybackFileView::nodeLayoutAndIcons()
{
    ChannelRecordMap map = DemoMap();
    map[kGate][RECORD_SRC_LOCAL] = {Rec(kGate, At(kDay, 5), At(kDay, 6), RECORD_SRC_LOCAL)};
    m_view->SetRecordMap(map);
    TreeModel* model = m_view->Model();
    QCOMPARE(model->rowCount(), 2);
    const QModelIndex nvr = model->index(0, 0);
    CChannelBean info;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(kNvr, info), 0);
    QCOMPARE(nvr.data().toString(), QString::fromStdString(info.strName));
    QCOMPARE(Node(nvr)->bean.nodeType, 8);
    // A channel node's id is the channel number, while a segment node's id, checked below, is a
    // pointer. Code that reads an id must know which kind of node it has.
    QCOMPARE(Node(nvr)->bean.IdValue(), qlonglong(kNvr));
    QVERIFY(Node(nvr)->icon.isEmpty() && Node(nvr)->buttons.isEmpty());
    QCOMPARE(model->rowCount(nvr), 3);
    const QStringList icons{":/pic/button/center_record.png", ":/pic/button/center_record.png",
        ":/pic/button/backup_record.png"};
    // Both Center segments come before the Backup one, and the two Center segments keep the order
    // of their list.
    const QList<int> begins{At(kDay, 1), At(kDay, 3), At(kDay, 9)};
    for (int r = 0; r < 3; ++r) {
        TreeItem* seg = Node(model->index(r, 0, nvr));
        QCOMPARE(seg->icon, icons.at(r));
        QCOMPARE(seg->bean.nodeType, int(TREE_NODE_ANY));
        QCOMPARE(seg->buttons.size(), 1);
        QCOMPARE(seg->buttons.at(0).first, 0);
        QCOMPARE(seg->buttons.at(0).second, QString(":/pic/button/play_normal.png"));
        QCOMPARE(seg->buttonHoverIcons, QStringList{":/pic/button/play_active.png"});
        QVERIFY(seg->marks.isEmpty());
        // The id is the address of the record inside the list's own map.
        const CRecordBean* rec = reinterpret_cast<const CRecordBean*>(quintptr(seg->bean.id.toULongLong()));
        QCOMPARE(rec->nBegin, begins.at(r));
    }
    const QModelIndex gate = model->index(1, 0);
    QCOMPARE(Node(model->index(0, 0, gate))->icon, QString(":/pic/button/device_record.png"));
    // The painter test relies on this size: a 24 px icon drawn from x 20 ends at x 43.
    QCOMPARE(QImage(":/pic/button/device_record.png").size(), QSize(24, 24));
}

void TstPlaybackFileView::unknownChannelLeftOut()
{
    const CHN_ID unknown = MakeChnId(1, 99);
    ChannelRecordMap map = DemoMap();
    map[unknown][RECORD_SRC_CENTER] = {Rec(unknown, At(kDay, 1), At(kDay, 2), RECORD_SRC_CENTER)};
    map[-5][RECORD_SRC_CENTER] = {Rec(-5, At(kDay, 1), At(kDay, 2), RECORD_SRC_CENTER)};
    m_view->SetRecordMap(map);
    // Only kNvr gets a node. Channel 99 has no channel bean to take a name from, and -5 is not a
    // valid channel number.
    QCOMPARE(m_view->Model()->rowCount(), 1);
    QVERIFY(TestSite::Logged(4, QString("Fail to Get (chn: %1) channel bean").arg(unknown)));
    ChannelRecordMap kept;
    m_view->GetRecordMap(kept);
    // Leaving a channel out concerns the tree alone: the map handed back still holds all three
    // channels.
    QCOMPARE(kept.size(), 3);
    // A day result for a negative channel gives an empty list.
    QMap<RECORD_SRC_E, RECORD_LIST> day = map[-5];
    m_view->SetDayRecords(-5, kDay, &day);
    // The kNvr node from the earlier map is gone as well, so a negative channel replaces the old
    // content instead of being ignored.
    QCOMPARE(m_view->Model()->rowCount(), 0);
}

void TstPlaybackFileView::clicks()
{
    ChannelRecordMap map = DemoMap();
    m_view->SetRecordMap(map);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    TreeViewEx* view = m_view->View();
    view->expandAll();
    QSignalSpy played(m_view, &PlaybackFileView::playRecord);
    TreeModel* model = m_view->Model();
    const QModelIndex chn = model->index(0, 0);
    const QModelIndex seg = model->index(1, 0, chn);
    view->viewport()->grab(); // paints, so each node knows its row rectangle
    const QRect rect = view->visualRect(seg);
    // The node's rectangle is filled in by painting, which is why the grab above has to come
    // first.
    const int right = Node(seg)->rect.right();
    // Makes sure that x 60, used below as a point on the text, lies well away from the button at
    // the right edge.
    QVERIFY(right > 200);

    // A single click on the text plays nothing; it takes the button or a double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(60, rect.center().y()));
    QCOMPARE(played.count(), 0);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(chn).center());
    QCOMPARE(played.count(), 0);
    // A double click on a channel can fold it, so the tree is unfolded and painted again before
    // the next click needs a visible segment row and a current rectangle.
    view->expandAll();
    view->viewport()->grab();

    // The button starts 29 px in from the right edge, so 12 px in lands on it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(right - 12, rect.center().y()));
    QCOMPARE(played.count(), 1);
    // The signal carries a pointer to a record, not a copy, so the record is read here before
    // anything replaces the view's map.
    CRecordBean* rec = played.at(0).at(0).value<CRecordBean*>();
    QCOMPARE(rec->nBegin, At(kDay, 3));
    QCOMPARE(rec->nSource, int(RECORD_SRC_CENTER));

    // Looked up from the root again, because a rebuild after the click would leave chn and seg
    // invalid.
    const QModelIndex backup = model->index(2, 0, model->index(0, 0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(60, view->visualRect(backup).center().y()));
    QCOMPARE(played.count(), 2);
    QCOMPARE(played.at(1).at(0).value<CRecordBean*>()->nSource, int(RECORD_SRC_BACKUP));
    // The chosen segment carries the playing mark.
    QCOMPARE(Node(model->index(2, 0, model->index(0, 0)))->marks,
        QStringList{":/pic/status/playback_playing_sign.png"});
}

// A segment is marked when its source fits the play source and the time lies within it, both ends
// included. With source 1, 02:00 is the end of the 01:00 to 02:00 segment and still marks row 0,
// while 02:30 falls in the gap before 03:00 and marks none.
void TstPlaybackFileView::playingMarkByTime_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("markedRow"); // -1: none
    QTest::newRow("inside a centre segment") << 1 << At(kDay, 3, 30) << 1;
    QTest::newRow("at a segment's start") << 1 << At(kDay, 1) << 0;
    QTest::newRow("at a segment's end") << 1 << At(kDay, 2) << 0;
    // The time lies in the 09:00 to 10:00 Backup segment, but the source does not fit; the next
    // row changes only the source and gets the mark.
    QTest::newRow("backup time, device source") << 2 << At(kDay, 9, 30) << -1;
    QTest::newRow("backup time, backup source") << 4 << At(kDay, 9, 30) << 2;
    QTest::newRow("in a gap") << 1 << At(kDay, 2, 30) << -1;
}

void TstPlaybackFileView::playingMarkByTime()
{
    QFETCH(int, source);
    QFETCH(int, time);
    QFETCH(int, markedRow);
    ChannelRecordMap map = DemoMap();
    m_view->SetRecordMap(map);
    m_view->SetPlaySource(source);
    m_view->SetPlayTime(time);
    const QModelIndex chn = m_view->Model()->index(0, 0);
    // Checks the unmarked rows as well as the marked one, so a second mark fails the test; with -1
    // all three rows must be bare.
    for (int r = 0; r < 3; ++r)
        QCOMPARE(Node(m_view->Model()->index(r, 0, chn))->marks.isEmpty(), r != markedRow);
}

void TstPlaybackFileView::throttle()
{
    ChannelRecordMap map = DemoMap();
    m_view->SetRecordMap(map);
    m_view->SetPlaySource(1);
    int rebuilds = 0;
    // Connected after the map and the source are set, so that resets from those calls stay out of
    // the count. Each modelReset stands for one rebuild of the tree.
    connect(m_view->Model(), &QAbstractItemModel::modelReset, this, [&rebuilds] { ++rebuilds; });
    // Nothing marked yet: every report rebuilds.
    m_view->SetPlayTime(At(kDay, 2, 30));
    m_view->SetPlayTime(At(kDay, 2, 31));
    QCOMPARE(rebuilds, 2);
    m_view->SetPlayTime(At(kDay, 3, 10)); // marks 03:00-04:00
    QCOMPARE(rebuilds, 3);
    // 03:20, 03:00 and 04:00 all lie in the marked span, both ends included, so none of them
    // rebuilds. One second past 04:00 is outside and does.
    m_view->SetPlayTime(At(kDay, 3, 20));
    m_view->SetPlayTime(At(kDay, 3));
    m_view->SetPlayTime(At(kDay, 4));
    QCOMPARE(rebuilds, 3);
    m_view->SetPlayTime(At(kDay, 4) + 1);
    QCOMPARE(rebuilds, 4);
    // The span stays when nothing qualifies, so a report back inside it does not rebuild.
    m_view->SetPlayTime(At(kDay, 3, 30));
    QCOMPARE(rebuilds, 4);
    // 00:59:59 is outside the kept 03:00 to 04:00 span, so this report rebuilds again although it
    // marks nothing.
    m_view->SetPlayTime(At(kDay, 1) - 1);
    QCOMPARE(rebuilds, 5);
}

void TstPlaybackFileView::markByChoiceAndReplacement()
{
    ChannelRecordMap map = DemoMap();
    // Two segments equal to each other: both carry the mark.
    map[kNvr][RECORD_SRC_CENTER].push_back(map[kNvr][RECORD_SRC_CENTER].back());
    m_view->SetRecordMap(map);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    TreeModel* model = m_view->Model();
    m_view->View()->expandAll();
    QModelIndex seg = model->index(1, 0, model->index(0, 0));
    // Chooses row 1, the first of the two equal segments. The rows are now 01:00, 03:00, 03:00 and
    // the 09:00 Backup one, hence the expected false, true, true, false.
    QTest::mouseDClick(m_view->View()->viewport(), Qt::LeftButton, {}, m_view->View()->visualRect(seg).center());
    QModelIndex chn = model->index(0, 0);
    QList<bool> marked;
    for (int r = 0; r < model->rowCount(chn); ++r)
        marked << !Node(model->index(r, 0, chn))->marks.isEmpty();
    QCOMPARE(marked, (QList<bool>{false, true, true, false}));

    // A new map makes the old choice unmatchable, though it holds an equal record.
    m_view->SetRecordMap(map);
    chn = model->index(0, 0);
    for (int r = 0; r < model->rowCount(chn); ++r)
        QVERIFY(Node(model->index(r, 0, chn))->marks.isEmpty());

    // Source 4 is set so that ClearRecords has something to undo. Were it still in force, 09:30
    // would fall in the Backup segment, now at row 3, and mark it.
    m_view->SetPlaySource(4);
    m_view->ClearRecords();
    QCOMPARE(model->rowCount(), 0);
    ChannelRecordMap none;
    m_view->GetRecordMap(none);
    QVERIFY(none.isEmpty());
    // The play source went back to none: a backup time marks nothing.
    m_view->SetRecordMap(map);
    m_view->SetPlayTime(At(kDay, 9, 30));
    QVERIFY(Node(model->index(3, 0, model->index(0, 0)))->marks.isEmpty());
}

void TstPlaybackFileView::stateSurvivesRebuild()
{
    ChannelRecordMap map = DemoMap();
    map[kGate][RECORD_SRC_DEVICE] = {Rec(kGate, At(kDay, 5), At(kDay, 6), RECORD_SRC_DEVICE)};
    m_view->SetRecordMap(map);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    TreeModel* model = m_view->Model();
    TreeViewEx* view = m_view->View();
    // The two channels get opposite states, so a rebuild that folds or unfolds everything alike
    // cannot pass.
    view->collapse(model->index(0, 0));
    view->expand(model->index(1, 0));
    view->setCurrentIndex(model->index(0, 0, model->index(1, 0)));
    m_view->RefreshTree();
    QVERIFY(view->isExpanded(model->index(1, 0)));
    QVERIFY(!view->isExpanded(model->index(0, 0)));
    // An index also compares its internal pointer, so the current index must refer to the node now
    // in the tree, not to one from before RefreshTree.
    QCOMPARE(view->currentIndex(), model->index(0, 0, model->index(1, 0)));
    QCOMPARE(Node(view->currentIndex())->bean.name, Text(At(kDay, 5)) + "~" + Text(At(kDay, 6)));
}

void TstPlaybackFileView::painterGeometry()
{
    ChannelRecordMap map = DemoMap();
    m_view->SetRecordMap(map);
    TreeModel* model = m_view->Model();
    TreeViewEx* view = m_view->View();
    auto* delegate = qobject_cast<FileItemDelegate*>(view->itemDelegate());
    QVERIFY(delegate);
    QVERIFY(!delegate->IsCheckable() && !delegate->IsHScroll());
    const QModelIndex chn = model->index(0, 0);
    const QModelIndex seg = model->index(0, 0, chn);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 250, 10);
    QCOMPARE(delegate->sizeHint(option, seg), QSize(222, 48));
    QCOMPARE(delegate->sizeHint(option, chn), QSize(222, 34));
    // With no node behind the index the width comes from option.rect, 250, instead of 222, the
    // height is that of a segment row, and a line is logged.
    QCOMPARE(delegate->sizeHint(option, QModelIndex()), QSize(250, 48));
    QVERIFY(TestSite::Logged(4, "pTreeItem is null"));

    // Selected recording row: border and fill, the icon at x 20, the play button 29 px in.
    QImage row = PaintRow(view, seg, QStyle::State_Selected);
    QCOMPARE(row.pixel(100, 1) & 0xffffff, QColor("#81a2c9").rgb() & 0xffffff);
    QCOMPARE(row.pixel(100, 47) & 0xffffff, QColor("#81a2c9").rgb() & 0xffffff);
    QCOMPARE(row.pixel(150, 26) & 0xffffff, QColor("#3597e8").rgb() & 0xffffff);
    QCOMPARE(row.pixel(100, 0) & 0xffffff, 0u); // the row's first line stays
    const QRgb fill = QColor("#3597e8").rgb();
    // x 19 is still fill and x 31 lies inside the icon, which together pin the icon's left edge.
    QVERIFY(row.pixel(31, 24) != fill && row.pixel(19, 24) == fill); // icon from x 20
    // PaintRow's row is 260 px wide, so its right edge is x 259. The button starts at 259 - 29 =
    // 230, and the checks at 242 and 229 fall inside it and just before it.
    QCOMPARE(Node(seg)->rect, QRect(QPoint(0, 0), QPoint(259, 47)));
    QVERIFY(row.pixel(259 - 29 + 12, 24) != fill); // play button at R - 29
    QCOMPARE(row.pixel(259 - 29 - 1, 24), fill);
    // Two lines, from x 54 (24 + 30), white on a selected row.
    const int firstLine = LeftmostOf(row, 0xffffff, 44, 200, 4, 26);
    const int secondLine = LeftmostOf(row, 0xffffff, 44, 200, 28, 38);
    // Where the same text starts when drawn from x 54.
    QImage reference(260, 48, QImage::Format_RGB32);
    // Drawing the same text with the same font gives the real first pixel of its glyphs, which
    // need not be x 54. The test then holds whatever font the machine has.
    reference.fill(Qt::black);
    {
        QPainter p(&reference);
        p.setFont(view->font());
        p.setPen(Qt::white);
        p.drawText(QRect(54, 4, 200, 22), Qt::AlignLeft | Qt::AlignVCenter, seg.data().toString().section('~', 0, 0));
        // The lower line centred on its 10 px rectangle, its glyphs whole.
        p.drawText(QRect(54, 28, 200, 10), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                   seg.data().toString().section('~', 1));
    }
    QCOMPARE(firstLine, LeftmostOf(reference, 0xffffff, 44, 200, 4, 26));
    QVERIFY2(secondLine >= 54 && secondLine < 60, qPrintable(QString::number(secondLine)));
    // The lowest white pixel must match too, which shows that the lower line sits at the right
    // height and is not cut off by its 10 px rectangle.
    QCOMPARE(LowestOf(row, 0xffffff, 44, 200, 28, 48), LowestOf(reference, 0xffffff, 44, 200, 28, 48));
    QCOMPARE(row.pixel(259 - 29 + 2, 24) & 0xffffff, QColor("#93a0b1").rgb() & 0xffffff); // its ring

    // Hovered: the hover icon on the hovered button; plain rows show no button.
    Node(seg)->hoveredButton = 0;
    const QImage hovered = PaintRow(view, seg, QStyle::State_MouseOver);
    QCOMPARE(hovered.pixel(150, 26) & 0xffffff, QColor("#0f1721").rgb() & 0xffffff);
    // At x 235 the active icon is blue and the normal one shows the dark row colour, so this one
    // pixel tells the two icons apart.
    QCOMPARE(hovered.pixel(235, 24) & 0xffffff, QColor("#3597e8").rgb() & 0xffffff); // active play icon
    QCOMPARE(row.pixel(235, 24) & 0xffffff, QColor("#0f1721").rgb() & 0xffffff); // normal play icon
    const QImage plain = PaintRow(view, seg, QStyle::State_None);
    // x 242 is the spot where the selected row had its button; here it shows plain background.
    QCOMPARE(plain.pixel(242, 24) & 0xffffff, QColor("#0f1721").rgb() & 0xffffff);
    QCOMPARE(plain.pixel(100, 1) & 0xffffff, QColor("#0f1721").rgb() & 0xffffff);

    // The check-box flag moves the text 20 px.
    delegate->SetCheckable(true);
    const QImage checkRow = PaintRow(view, seg, QStyle::State_Selected);
    // The delegate belongs to the view, so the flag is put back before the rows below are painted.
    delegate->SetCheckable(false);
    QCOMPARE(LeftmostOf(checkRow, 0xffffff, 44, 200, 4, 26), firstLine + 20);

    // Channel row: its colour, no selected look, the fold mark at x 0 while it has children.
    const QImage chnRow = PaintRow(view, chn, QStyle::State_Selected);
    QCOMPARE(chnRow.height(), 34);
    QCOMPARE(chnRow.pixel(150, 17) & 0xffffff, QColor("#293a4c").rgb() & 0xffffff);
    // x 10 falls on the fold mark and x 150 on bare background, so the two must differ.
    QVERIFY(chnRow.pixel(10, 17) != chnRow.pixel(150, 17));

    // Columns after 0 stay blank but record the row rectangle.
    QStyleOptionViewItem other;
    other.rect = QRect(300, 100, 80, 48);
    // Cleared first, so that the rectangle left by the earlier paints cannot satisfy the check
    // below.
    Node(seg)->rect = QRect();
    QImage blank(400, 200, QImage::Format_RGB32);
    blank.fill(Qt::black);
    QPainter painter(&blank);
    IndexMaker maker;
    delegate->paint(&painter, other, maker.Make(0, 1, Node(seg)));
    painter.end();
    // The recorded rectangle runs from x 0 to the right edge of the cell, 300 + 80 - 1 = 379, not
    // from the cell's own left edge; top and bottom are the cell's, 100 and 147.
    QCOMPARE(Node(seg)->rect, QRect(QPoint(0, 100), QPoint(379, 147)));
    QCOMPARE(blank.pixel(340, 120) & 0xffffff, 0u);
}

void TstPlaybackFileView::painterColours()
{
    ChannelRecordMap map = DemoMap();
    m_view->SetRecordMap(map);
    m_view->SetPlaySource(1);
    // 01:30 with source 1 marks row 0 and leaves row 1 bare, which gives one row of each colour to
    // compare.
    m_view->SetPlayTime(At(kDay, 1, 30));
    TreeModel* model = m_view->Model();
    TreeViewEx* view = m_view->View();
    const QModelIndex chn = model->index(0, 0);
    const QModelIndex marked = model->index(0, 0, chn);
    const QModelIndex other = model->index(1, 0, chn);
    const QImage markedRow = PaintRow(view, marked, QStyle::State_None);
    QVERIFY(LeftmostOf(markedRow, QColor(201, 226, 254).rgb(), 54, 240, 4, 38) >= 54);
    const QImage otherRow = PaintRow(view, other, QStyle::State_None);
    // LeftmostOf gives -1 when the colour is not found, so the marked colour must be absent here.
    QCOMPARE(LeftmostOf(otherRow, QColor(201, 226, 254).rgb(), 54, 240, 4, 38), -1);
    QVERIFY(LeftmostOf(otherRow, QColor("#93a0b1").rgb(), 54, 240, 4, 38) >= 54);
    // An unfolded channel is white, a folded one grey; its text starts at x 20.
    Node(chn)->expanded = false;
    QImage chnRow = PaintRow(view, chn, QStyle::State_None);
    QCOMPARE(LeftmostOf(chnRow, 0xffffff, 20, 240, 0, 34), -1);
    // Starts at x 16, ahead of the expected 20, to catch text drawn too far left. The few pixels
    // allowed up to 26 cover the blank space before a first glyph.
    const int grey = LeftmostOf(chnRow, QColor("#93a0b1").rgb(), 16, 240, 0, 34);
    QVERIFY2(grey >= 20 && grey < 26, qPrintable(QString::number(grey)));
    Node(chn)->expanded = true;
    chnRow = PaintRow(view, chn, QStyle::State_None);
    QVERIFY(LeftmostOf(chnRow, 0xffffff, 20, 240, 0, 34) >= 20);
}

void TstPlaybackFileView::modelTester()
{
    ChannelRecordMap map = DemoMap();
    map[kGate][RECORD_SRC_DEVICE] = {Rec(kGate, At(kDay, 5), At(kDay, 6), RECORD_SRC_DEVICE)};
    // Attached while the model is still empty, so that it watches every change below, from the
    // first fill to the clearing, and reports a broken model rule as a test failure.
    QAbstractItemModelTester tester(m_view->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_view->SetRecordMap(map);
    m_view->SetPlaySource(2);
    // 05:30 with source 2 falls in the Device segment of kGate, so the tester also sees a tree
    // that carries a mark.
    m_view->SetPlayTime(At(kDay, 5, 30));
    QMap<RECORD_SRC_E, RECORD_LIST> day = map[kNvr];
    // Replaces a map of two channels with the day of one, so the tester sees the tree shrink
    // before it is emptied.
    m_view->SetDayRecords(kNvr, kDay, &day);
    m_view->ClearRecords();
}

HALVERN_TEST_MAIN(TstPlaybackFileView)
#include "tst_playback_file_view.moc"
} // namespace tst_playback_file_view
