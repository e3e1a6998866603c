// The binding grid and its screen cells on the stand-in: numbering and stretch, selection,
// binding (the cell's checks, BindAll, the output-change event), grid drags through the
// drag runner, splicing by selection and by loaded windows, and the windows made from
// the spliced grid.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>
#include <climits>

#include "control/sim_control.h"
#include "notices.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_item_bean.h"
#include "txt_err_code.h"
#include "wall_binding_fixture.h"
#include "wall_cfg_pane.h"
#include "wall_pane_status.h"
#include "wall_wnd.h"

namespace tst_wall_wnd {

namespace {

const WALL_ID kPzWall = 2; // KVJ-1 (device 23), 3 x 3, windows 1 (screen 1) and 2 (screens 2, 3, 5, 6)
const WALL_ID kCardWall = 3; // 2 x 2, windows over screens 1 and 2, and over screen 4
const DEV_ID kKvj = 23;
// Values of the "type" property that tells a cell what is being dragged. A grid drag is let in
// without a node type; a tree drag also needs the node type of a decoder output.
const int kDragGrid = 1001;
const int kDragTree = 1002;

CHN_ID DcOut(int n) // DC-1: outputs 1 to 4 bound to the DC wall, 5 to 8 free
{
    return MakeChnId(20, n);
}

CHN_ID CardOut(int n) // the decoding card's outputs 1 to 4, bound to the card wall
{
    return MakeChnId(22, n);
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The card wall's record resized, with the given screens bound to consecutive free
// outputs of DC-1 and the card (screen number -> output).
CVideoWallInfo CardWall(int rows, int cols, const std::map<long long, CHN_ID>& binds)
{
    // Starts from the stored record so that fields the tests do not set keep real values. Just
    // this copy is changed, nothing is written back to the service. The old bindings are cleared,
    // as their screen numbers would mean other cells once the column count differs.
    CVideoWallInfo wall;
    Svc()->VideoWallGetWall(kCardWall, wall);
    wall.nRows = rows;
    wall.nCols = cols;
    wall.mapBind.clear();
    for (const auto& b : binds)
        wall.mapBind[b.first].lOutChn = b.second;
    return wall;
}

// Screens 1 to 9 of a 3 x 3 wall bound to DC-1's free outputs and the card's.
std::map<long long, CHN_ID> NineBound()
{
    // DC-1's four free outputs and the card's four make eight, so screen 9 takes an output of
    // device 24. Tests erase an entry to get an unbound screen, such as 5, the middle one.
    return {{1, DcOut(5)}, {2, DcOut(6)}, {3, DcOut(7)}, {4, DcOut(8)}, {5, CardOut(1)}, {6, CardOut(2)},
        {7, CardOut(3)}, {8, CardOut(4)}, {9, MakeChnId(24, 1)}};
}

// Builds the text a bound cell shows, device name and output name around a colon, from the
// service's own data. The channel is read first because it supplies the device id for the second
// lookup.
QString OutputText(CHN_ID chn)
{
    CChannelBean bean;
    bean.nKind = CHN_TYPE_DECODER_OUT;
    Svc()->GetChnInfo(chn, bean);
    CDeviceBean dev;
    Svc()->DevGetElement(bean.lDevId, dev);
    return QString::fromStdString(dev.strName) + ":" + QString::fromStdString(bean.strName);
}

// The cells read these as dynamic properties of the mime object, not as a mime format. The caller
// owns the result and must keep it until the events have been sent.
QMimeData* TreeOutput(CHN_ID chn, int nodeType = TREE_NODE_CHN_DECODER)
{
    auto* data = new QMimeData;
    data->setProperty("type", kDragTree);
    data->setProperty("lNodeType", nodeType);
    data->setProperty("id", qlonglong(chn));
    return data;
}

bool DragEnters(QWidget* cell, QMimeData* data)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    return enter.isAccepted();
}

// A drop as a drag ends on a cell: entered first, dropped when the entry was accepted.
void Drop(QWidget* cell, QMimeData* data)
{
    if (!DragEnters(cell, data))
        return;
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &drop);
}

QString Style(const WallCfgPane* cell)
{
    return cell->findChild<QFrame*>(QStringLiteral("frame"))->styleSheet();
}

QString Label(const WallCfgPane* cell)
{
    return cell->findChild<QLabel*>(QStringLiteral("label_textcolor"))->text();
}

QList<qint64> Screens(const QList<WallCfgPane*>& cells)
{
    QList<qint64> out;
    for (const WallCfgPane* c : cells)
        out << c->m_lScreenNo;
    // Sorted so that expectations do not depend on the order in which the screens were clicked.
    std::sort(out.begin(), out.end());
    return out;
}

// Spliced screens of the grid as "row,col rowSpan x colSpan", row by row.
QStringList Splices(const WallWnd& grid)
{
    // Cell() gives null beyond the wall's size, so walking up to kMaxCells in both directions fits
    // a grid of any size.
    QStringList out;
    for (int r = 0; r < WallWnd::kMaxCells; ++r)
        for (int c = 0; c < WallWnd::kMaxCells; ++c) {
            const WallCfgPane* cell = grid.Cell(r, c);
            if (cell && !cell->m_lstSpliced.isEmpty())
                out << QStringLiteral("%1,%2 %3x%4").arg(r).arg(c).arg(cell->m_nRowSpan).arg(cell->m_nColSpan);
        }
    return out;
}

// Counts the screens covered by a splice: a 2 x 3 splice hides 5 of its 6 cells. isHidden()
// reports an explicit hide, so the count is right even on a grid that was not shown.
int HiddenCells(const WallWnd& grid)
{
    int n = 0;
    for (int r = 0; r < WallWnd::kMaxCells; ++r)
        for (int c = 0; c < WallWnd::kMaxCells; ++c)
            n += grid.Cell(r, c) && grid.Cell(r, c)->isHidden() ? 1 : 0;
    return n;
}

CVideoWallSceneWndBean Window(int left, int top, int right, int bottom, CHN_ID chn = 0)
{
    CVideoWallSceneWndBean wnd;
    wnd.nLeft = left;
    wnd.nTop = top;
    wnd.nRight = right;
    wnd.nBottom = bottom;
    wnd.lBindChn = chn;
    return wnd;
}

int CallCount(const char* op)
{
    return int(SimControl::CallsOf(op).size());
}

} // namespace

} // namespace tst_wall_wnd
// Lets QtTest carry the type in a data column. The macro specializes a Qt template and has to
// stand at global scope, hence the namespace closed before it and reopened after it.
Q_DECLARE_METATYPE(QList<QPoint>)
namespace tst_wall_wnd {
} // namespace tst_wall_wnd
Q_DECLARE_METATYPE(QList<QRect>)
namespace tst_wall_wnd {

// Each test, and each data row, gets a fresh site and notices from init(). The drag runner is the
// exception: it is installed once and finds its drop target and counter in the members, which
// init() resets.
class TstWallWnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void numbering_data();
    void numbering();
    void stretch_data();
    void stretch();
    void clickSelection_data();
    void clickSelection();
    void bindAll();
    void bindOneScreen();
    void cellChecks();
    void dragEntry_data();
    void dragEntry();
    void offlineOutput();
    void styles_data();
    void styles();
    void dragSelects();
    void dragSwapsInBindingMode();
    void dragFromUnboundStart();
    void paneDropOutsideDrag();
    void spliceSelection();
    void spliceRefusals_data();
    void spliceRefusals();
    void loadedWindows_data();
    void loadedWindows();
    void saveWindows();
    void saveOnPzWall();
    void saveLocally();
    void keysGoToHost();

private:
    // Presses from, moves with the button held and, through the drag runner, drops on to.
    void DragCells(WallCfgPane* from, WallCfgPane* to);
    void Show(WallWnd& grid);

    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
    // Set only while DragCells() sends its move; with null the runner counts the drag but drops
    // nothing.
    QWidget* m_dropTarget = nullptr;
    int m_drags = 0;
};

void TstWallWnd::initTestCase()
{
    // The runner is static, so it serves every grid of this program. It stands in for a real drag,
    // whose exec() would wait for the user, and delivers the drop at once, before the mouse move
    // returns. The members are read when a drag runs, so setting m_dropTarget just before the move
    // is enough.
    WallWnd::SetDragRunner([this](WallWnd*, QMimeData* data) {
        ++m_drags;
        QCOMPARE(data->property("type").toInt(), kDragGrid);
        if (m_dropTarget)
            Drop(m_dropTarget, data);
    });
}

void TstWallWnd::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    m_dropTarget = nullptr;
    m_drags = 0;
}

void TstWallWnd::cleanup()
{
    delete m_notices;
    m_notices = nullptr;
    delete m_site;
    m_site = nullptr;
}

void TstWallWnd::Show(WallWnd& grid)
{
    // Gives the cells room, so that the fixed points (5, 5) and (9, 9) lie inside them, then waits
    // until mouse events can reach them.
    grid.resize(600, 400);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid, kServiceWaitMs));
}

// The press selects the start screen, and the move starts the drag. The drop happens inside
// sendEvent() by way of the runner, so the grid has handled the end of the drag before the release
// is sent. The release goes to the start cell, not to the target.
void TstWallWnd::DragCells(WallCfgPane* from, WallCfgPane* to)
{
    QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    m_dropTarget = to;
    // Built by hand so that it carries the left button as held, which makes it a drag and not a
    // mere hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(9, 9), QPointF(from->mapToGlobal(QPoint(9, 9))), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(from, &move);
    m_dropTarget = nullptr;
    QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, QPoint(9, 9));
}

void TstWallWnd::numbering_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("shownRows");
    QTest::addColumn<int>("shownCols");
    QTest::newRow("4 x 6") << 4 << 6 << 4 << 6;
    QTest::newRow("1 x 1") << 1 << 1 << 1 << 1;
    // At most 36 rows and columns get cells, however large the wall is.
    QTest::newRow("40 columns") << 2 << 40 << 2 << 36;
    QTest::newRow("40 x 37") << 40 << 37 << 36 << 36;
}

void TstWallWnd::numbering()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, shownRows);
    QFETCH(int, shownCols);
    WallWnd grid;
    CVideoWallInfo wall = CardWall(rows, cols, {});
    grid.SetWallInfo(wall);
    int cells = 0;
    for (int r = 0; r < WallWnd::kMaxCells; ++r)
        for (int c = 0; c < WallWnd::kMaxCells; ++c) {
            const WallCfgPane* cell = grid.Cell(r, c);
            // Cells must exist inside the shown area and be null everywhere outside it.
            QCOMPARE(cell != nullptr, r < shownRows && c < shownCols);
            if (!cell)
                continue;
            ++cells;
            // Numbers count the wall's real columns, not the shown ones. With 40 columns cell (1,
            // 0) is screen 40 * 1 + 0 + 1 = 41, although the row above ends at 36.
            QCOMPARE(cell->m_lScreenNo, qint64(cols) * r + c + 1);
            QCOMPARE(cell->m_nRow, r);
            QCOMPARE(cell->m_nCol, c);
            QCOMPARE(cell->m_lChnId, CHN_ID(-1));
            QCOMPARE(Label(cell), QStringLiteral("Not Bound"));
        }
    QCOMPARE(cells, shownRows * shownCols);
    // The layout must hold the shown cells and nothing else.
    QCOMPARE(grid.findChild<QGridLayout*>(QStringLiteral("gridLayout"))->count(), cells);
    if (rows == 4 && cols == 6)
        QCOMPARE(grid.Cell(1, 1)->m_lScreenNo, qint64(8));
}

void TstWallWnd::stretch_data()
{
    QTest::addColumn<int>("ledPitch");
    QTest::addColumn<int>("lastW");
    QTest::addColumn<int>("lastH");
    QTest::addColumn<QList<int>>("colStretch");
    QTest::addColumn<QList<int>>("rowStretch");
    // With a pitch set, the stretch is the LED size: 100 for each column and 60 for each row but
    // the last. The last ones take their own size, and where that is 0 or negative, as with 0 and
    // -5 here, they get 1.
    QTest::newRow("LED, no last column of its own") << 1 << 0 << -5 << QList<int>{100, 100, 1} << QList<int>{60, 1};
    QTest::newRow("LED, narrower last column and row")
        << 1 << 40 << 30 << QList<int>{100, 100, 40} << QList<int>{60, 30};
    // Without a pitch the LED sizes are ignored and the cells share the space evenly.
    QTest::newRow("no LED pitch") << 0 << 40 << 30 << QList<int>{1, 1, 1} << QList<int>{1, 1};
}

void TstWallWnd::stretch()
{
    QFETCH(int, ledPitch);
    QFETCH(int, lastW);
    QFETCH(int, lastH);
    QFETCH(QList<int>, colStretch);
    QFETCH(QList<int>, rowStretch);
    WallWnd grid;
    auto* layout = grid.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    // A larger wall first: its extra rows and columns lose their stretch.
    CVideoWallInfo big = CardWall(4, 5, {});
    // QGridLayout keeps the stretch of a column after its items are gone, so the grid has to reset
    // it itself. The 7s set here would otherwise still be found in columns 3 and 4 and rows 2 and
    // 3.
    big.nLedPitch = 1;
    big.nLedWidth = big.nLedHeight = 7;
    grid.SetWallInfo(big);
    CVideoWallInfo wall = CardWall(2, 3, {});
    wall.nLedPitch = ledPitch;
    wall.nLedWidth = 100;
    wall.nLedHeight = 60;
    wall.nLastColWidth = lastW;
    wall.nLastRowHeight = lastH;
    grid.SetWallInfo(wall);
    QList<int> cols, rows;
    for (int c = 0; c < 5; ++c)
        cols << layout->columnStretch(c);
    for (int r = 0; r < 4; ++r)
        rows << layout->rowStretch(r);
    // The tested wall has 3 columns and 2 rows; the two zeros stand for what the larger wall had
    // beyond them.
    QCOMPARE(cols, colStretch + QList<int>({0, 0}));
    QCOMPARE(rows, rowStretch + QList<int>({0, 0}));
}

void TstWallWnd::clickSelection_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<qint64>>("afterSecond");
    QTest::addColumn<QList<qint64>>("afterThird");
    // Clicks on screens 1, 2 and again 1; only Control alone with the left button extends.
    QTest::newRow("Control-click") << int(Qt::LeftButton) << int(Qt::ControlModifier) << QList<qint64>{1, 2}
                                   << QList<qint64>{2};
    QTest::newRow("plain click") << int(Qt::LeftButton) << int(Qt::NoModifier) << QList<qint64>{2} << QList<qint64>{1};
    QTest::newRow("Control+Shift") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                   << QList<qint64>{2} << QList<qint64>{1};
    QTest::newRow("right button with Control")
        << int(Qt::RightButton) << int(Qt::ControlModifier) << QList<qint64>{2} << QList<qint64>{1};
}

void TstWallWnd::clickSelection()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QList<qint64>, afterSecond);
    QFETCH(QList<qint64>, afterThird);
    WallWnd grid;
    CVideoWallInfo wall = CardWall(2, 2, {{1, DcOut(5)}, {2, DcOut(6)}});
    grid.SetWallInfo(wall);
    Show(grid);
    QSignalSpy changed(&grid, &WallWnd::select_changed);
    WallCfgPane* one = grid.Cell(0, 0);
    WallCfgPane* two = grid.Cell(0, 1);
    // This click is a plain left click in every row; the row's button and modifiers apply to the
    // second and third clicks only.
    QTest::mouseClick(one, Qt::LeftButton);
    QTest::mouseClick(two, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Screens(grid.SelectedCells()), afterSecond);
    // Screen 1 a second time: with Control it is taken out, so {1, 2} becomes {2}; in the other
    // rows it replaces screen 2.
    QTest::mouseClick(one, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Screens(grid.SelectedCells()), afterThird);
    // One signal a click, whether the click added a screen, removed it or replaced the selection.
    QCOMPARE(changed.count(), 3);
    // The selected flag follows the selection.
    QCOMPARE(one->m_bSelected, afterThird.contains(1));
    QCOMPARE(two->m_bSelected, afterThird.contains(2));
}

void TstWallWnd::bindAll()
{
    WallWnd grid;
    // Screen 4 holds card output 3 already.
    CVideoWallInfo wall = CardWall(2, 2, {{4, CardOut(3)}});
    grid.SetWallInfo(wall);
    QSignalSpy bound(&grid, &WallWnd::bind_status_changed);
    // DC-1's output 1 belongs to the DC wall; card output 3 is taken by screen 4, so
    // screen 1 refuses it and uses it up; screen 4 is bound anew.
    grid.BindAll({DcOut(1), CardOut(3), CardOut(1), CardOut(2), CardOut(4)});
    std::map<qint64, CVideoWallBindInfo> binds;
    grid.GetBindInfo(binds);
    QMap<qint64, CHN_ID> got;
    for (const auto& b : binds)
        got[b.first] = b.second.lOutChn;
    // Traced: output 1 of DC-1 is passed over without using up a screen, card output 3 is spent on
    // screen 1, outputs 1 and 2 go to screens 2 and 3, and output 4 replaces output 3 on screen 4.
    // Output 3 ends up bound nowhere.
    QCOMPARE(got, (QMap<qint64, CHN_ID>{{2, CardOut(1)}, {3, CardOut(2)}, {4, CardOut(4)}}));
    // The refused screen 1 sends no signal; screens 2, 3 and 4 send one each.
    QCOMPARE(bound.count(), 3);
    QCOMPARE(grid.Cell(0, 0)->m_lChnId, CHN_ID(-1));
    // Only the refused card output is reported; the output that belongs to the other wall is left
    // out silently.
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{QStringLiteral("This channel has been bound to a screen.")});
    QCOMPARE(Label(grid.Cell(0, 1)), OutputText(CardOut(1)));

    // UnbindAll leaves no screen bound, spliced ones included.
    grid.SpliceScreens(0, 1, 1, 2);
    // The splice just made covers screens 2 and 4. Unbinding has to undo it too, or screen 4 would
    // stay hidden.
    grid.UnbindAll();
    grid.GetBindInfo(binds);
    QVERIFY(binds.empty());
    QVERIFY(Splices(grid).isEmpty());
    QCOMPARE(HiddenCells(grid), 0);
}

void TstWallWnd::bindOneScreen()
{
    WallWnd grid;
    CVideoWallInfo wall = CardWall(2, 2, {});
    grid.SetWallInfo(wall);
    Show(grid);
    QSignalSpy bound(&grid, &WallWnd::bind_status_changed);
    // None selected: nothing at all.
    grid.BindChannel(true, CardOut(1));
    QTest::mouseClick(grid.Cell(0, 0), Qt::LeftButton);
    QTest::mouseClick(grid.Cell(1, 1), Qt::LeftButton, Qt::ControlModifier);
    // Two screens are selected now, so the grid cannot tell which one is meant and asks for one.
    // The earlier call without a selection gave no notice, as the single text below shows.
    grid.BindChannel(true, CardOut(1));
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{QStringLiteral("Please select one screen.")});
    QCOMPARE(bound.count(), 0);
    // A plain click narrows the selection to screen 4, which then takes the output.
    QTest::mouseClick(grid.Cell(1, 1), Qt::LeftButton);
    grid.BindChannel(true, CardOut(1));
    QCOMPARE(grid.Cell(1, 1)->m_lChnId, CardOut(1));
    QVERIFY(grid.Cell(1, 1)->m_bBound);
    // Unbinding an output clears it wherever it is bound, and only it.
    grid.BindChannel(false, CardOut(2));
    QCOMPARE(grid.Cell(1, 1)->m_lChnId, CardOut(1));
    grid.BindChannel(false, CardOut(1));
    QCOMPARE(grid.Cell(1, 1)->m_lChnId, CHN_ID(-1));
    QVERIFY(!grid.Cell(1, 1)->m_bBound);
    QCOMPARE(Label(grid.Cell(1, 1)), QStringLiteral("Not Bound"));
    // One bind and one unbind. Unbinding output 2, which no screen held, sent nothing.
    QCOMPARE(bound.count(), 2);
    QCOMPARE(m_notices->texts.size(), 1);
}

void TstWallWnd::cellChecks()
{
    WallWnd grid;
    // Three screens, each for one case: screen 1 holds an output, screen 2 is free and has a
    // format of its own, screen 3 is free and has none. On screen 2 the missing resolution
    // therefore cannot be the reason for a refusal.
    CVideoWallInfo wall = CardWall(1, 3, {{1, CardOut(1)}});
    wall.nOutFormat = 27;
    wall.mapScreenFmt[2] = 21;
    grid.SetWallInfo(wall);
    Show(grid);
    QSignalSpy bound(&grid, &WallWnd::bind_status_changed);
    QScopedPointer<QMimeData> held(TreeOutput(CardOut(1)));
    QScopedPointer<QMimeData> free(TreeOutput(CardOut(2)));
    // The output screen 1 holds: refused on screen 2, both screens as they were.
    Drop(grid.Cell(0, 1), held.data());
    // Neither screen 3 nor the wall has a resolution.
    Drop(grid.Cell(0, 2), free.data());
    // Both refusals are awaited together; their order in the list is the order of the drops.
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts,
        (QStringList{
            QStringLiteral("This channel has been bound to a screen."), QStringLiteral("Please select resolution.")}));
    QCOMPARE(grid.Cell(0, 0)->m_lChnId, CardOut(1));
    QCOMPARE(grid.Cell(0, 1)->m_lChnId, CHN_ID(-1));
    QCOMPARE(grid.Cell(0, 2)->m_lChnId, CHN_ID(-1));
    QCOMPARE(bound.count(), 0);
    // Screen 2 has its own format: the free output binds, and the screen follows the wall.
    Drop(grid.Cell(0, 1), free.data());
    QCOMPARE(grid.Cell(0, 1)->m_lChnId, CardOut(2));
    QCOMPARE(grid.Cell(0, 1)->m_nResolution, 27);
    // A drop that binds also makes its screen the selection.
    QCOMPARE(grid.SelectedCells(), QList<WallCfgPane*>{grid.Cell(0, 1)});
    // The wall's resolution chosen later serves screen 3 without a rebuild.
    grid.SetResolution(20);
    QScopedPointer<QMimeData> third(TreeOutput(CardOut(3)));
    Drop(grid.Cell(0, 2), third.data());
    QCOMPARE(grid.Cell(0, 2)->m_lChnId, CardOut(3));
    QCOMPARE(grid.GetWallInfo().nOutFormat, 20);
    QCOMPARE(bound.count(), 2);
    QCOMPARE(m_notices->texts.size(), 2);
}

void TstWallWnd::dragEntry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("accepted");
    // From the tree only a decoder output may enter; a device or a video channel is turned away
    // before any drop. For a grid drag the node type plays no part, and another type is refused
    // even when it carries a decoder's node type.
    QTest::newRow("decoder output") << kDragTree << int(TREE_NODE_CHN_DECODER) << true;
    QTest::newRow("decoder device") << kDragTree << int(TREE_NODE_DEVICE) << false;
    QTest::newRow("video channel") << kDragTree << int(TREE_NODE_CHN_VIDEO) << false;
    QTest::newRow("grid or pane drag") << kDragGrid << 0 << true;
    QTest::newRow("tab drag") << 1003 << int(TREE_NODE_CHN_DECODER) << false;
}

void TstWallWnd::dragEntry()
{
    QFETCH(int, type);
    QFETCH(int, nodeType);
    QFETCH(bool, accepted);
    WallWnd grid;
    CVideoWallInfo wall = CardWall(1, 1, {});
    grid.SetWallInfo(wall);
    Show(grid);
    QScopedPointer<QMimeData> data(TreeOutput(CardOut(1), nodeType));
    // Replaces the tree type that TreeOutput() put in, so that one helper serves every row.
    data->setProperty("type", type);
    QCOMPARE(DragEnters(grid.Cell(0, 0), data.data()), accepted);
}

void TstWallWnd::offlineOutput()
{
    WallWnd grid;
    CVideoWallInfo wall = CardWall(1, 2, {{1, CardOut(1)}, {2, CardOut(2)}});
    grid.SetWallInfo(wall);
    QCOMPARE(Label(grid.Cell(0, 0)), OutputText(CardOut(1)));
    QVERIFY(SimControl::SetChannelStatus(CardOut(1), 2005));
    // Setting the status does not touch the label; the cells read it again when this event comes.
    SimControl::RaiseEvent(SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kOutputsChanged);
    QVERIFY(SimControl::FlushEvents());
    // Polls, because the event reaches the cell through the event loop and not inside
    // FlushEvents().
    QTRY_COMPARE_WITH_TIMEOUT(Label(grid.Cell(0, 0)), QStringLiteral("Channel Offline"), kServiceWaitMs);
    // Being offline changes the label only: the screen keeps its output and still counts as bound.
    QCOMPARE(grid.Cell(0, 0)->m_lChnId, CardOut(1));
    QVERIFY(grid.Cell(0, 0)->m_bBound);
    QCOMPARE(Label(grid.Cell(0, 1)), OutputText(CardOut(2)));
    // Other events of the group change nothing.
    QVERIFY(SimControl::SetChannelStatus(CardOut(2), 2005));
    SimControl::RaiseEvent(SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kChanged);
    QVERIFY(SimControl::FlushEvents());
    // Delivers what is still queued. Without it the check below would pass simply because nothing
    // had arrived yet.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Label(grid.Cell(0, 1)), OutputText(CardOut(2)));
    // Copies still queued when the cells are rebuilt die with them (the sanitized run
    // reports a leak otherwise).
    SimControl::RaiseEvent(SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kOutputsChanged);
    QVERIFY(SimControl::FlushEvents());
    grid.SetWallInfo(wall);
    // The rebuilt cell reads the status itself, so it shows the 2005 set above although the queued
    // copy was dropped.
    QCOMPARE(Label(grid.Cell(0, 1)), QStringLiteral("Channel Offline"));
}

void TstWallWnd::styles_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QString>("style");
    // Two independent parts: the selection decides the border, the binding decides the background.
    QTest::newRow("plain") << false << false << "WallGrid{border: 1px solid #000000; background-color: #18212e;}";
    QTest::newRow("selected") << true << false << "WallGrid{border: 2px solid #ff9933; background-color: #18212e;}";
    QTest::newRow("bound") << false << true << "WallGrid{border: 1px solid #000000; background-color: #1b2738;}";
    QTest::newRow("selected and bound") << true << true
                                        << "WallGrid{border: 2px solid #ff9933; background-color: #1b2738;}";
}

void TstWallWnd::styles()
{
    QFETCH(bool, selected);
    QFETCH(bool, bound);
    QFETCH(QString, style);
    WallWnd grid;
    CVideoWallInfo wall = CardWall(1, 2, {});
    if (bound)
        wall.mapBind[1].lOutChn = CardOut(1);
    grid.SetWallInfo(wall);
    Show(grid);
    if (selected)
        QTest::mouseClick(grid.Cell(0, 0), Qt::LeftButton);
    QCOMPARE(Style(grid.Cell(0, 0)), style);
    // The close-only status bar: its alarm parts stay hidden; it shows over bound cells.
    auto* status = grid.Cell(0, 0)->m_pStatus;
    QVERIFY(status->findChild<QWidget*>(QStringLiteral("AlarmChannel"))->isHidden());
    // The enter event is sent directly, so the test does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(grid.Cell(0, 0), &enter);
    // isVisible() is true only when the parents are on screen too, so this check needs the grid to
    // have been shown above.
    QCOMPARE(status->isVisible(), bound);
}

void TstWallWnd::dragSelects()
{
    WallWnd grid;
    std::map<long long, CHN_ID> binds = NineBound();
    binds.erase(5);
    CVideoWallInfo wall = CardWall(3, 3, binds);
    grid.SetWallInfo(wall);
    Show(grid);
    QSignalSpy changed(&grid, &WallWnd::select_changed);
    DragCells(grid.Cell(0, 0), grid.Cell(2, 2));
    QCOMPARE(m_drags, 1);
    // The drag spans the rectangle between its two corners, here all nine cells. Screen 5 has no
    // output and is left out, which leaves eight.
    QCOMPARE(Screens(grid.SelectedCells()), (QList<qint64>{1, 2, 3, 4, 6, 7, 8, 9}));
    QVERIFY(!grid.Cell(1, 1)->m_bSelected);
    QVERIFY(grid.Cell(2, 2)->m_bSelected);
    // The press and the end of the drag.
    QCOMPARE(changed.count(), 2);
    // A drop on an unbound screen selects nothing more.
    DragCells(grid.Cell(0, 0), grid.Cell(1, 1));
    // What remains is the selection made by the press itself.
    QCOMPARE(Screens(grid.SelectedCells()), QList<qint64>{1});
    // Members hidden under a spliced screen are never selected; the spliced screen is.
    grid.SpliceScreens(0, 0, 2, 1);
    DragCells(grid.Cell(1, 0), grid.Cell(0, 2));
    // Rows 0 to 1 and columns 0 to 2 hold screens 1 to 6. Screen 2 is hidden under the splice and
    // screen 5 is unbound, so 1, 3, 4 and 6 remain. The drag ran upwards, from row 1 to row 0, so
    // the corners may come in either order.
    QCOMPARE(Screens(grid.SelectedCells()), (QList<qint64>{1, 3, 4, 6}));
}

void TstWallWnd::dragSwapsInBindingMode()
{
    WallWnd grid;
    // In this mode the same drag exchanges two screens instead of selecting the rectangle between
    // them.
    grid.SetBindMode(true);
    CVideoWallInfo wall = CardWall(2, 2, {{1, CardOut(1)}, {2, CardOut(2)}, {4, CardOut(4)}});
    wall.mapScreenFmt[1] = 21;
    grid.SetWallInfo(wall);
    Show(grid);
    WallCfgPane* one = grid.Cell(0, 0);
    WallCfgPane* two = grid.Cell(0, 1);
    DragCells(one, two);
    // The cell widgets themselves change places, each taking its output and format along. Screen
    // number, row and column belong to the place and are set anew.
    QCOMPARE(grid.Cell(0, 0), two);
    QCOMPARE(grid.Cell(0, 1), one);
    QCOMPARE(grid.Cell(0, 0)->m_lScreenNo, qint64(1));
    QCOMPARE(grid.Cell(0, 1)->m_lScreenNo, qint64(2));
    QCOMPARE(grid.Cell(0, 1)->m_nCol, 1);
    auto* layout = grid.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    int row = -1, col = -1, rs = 0, cs = 0;
    layout->getItemPosition(layout->indexOf(one), &row, &col, &rs, &cs);
    // The layout must agree with Cell(): screen 1's old widget now sits in column 1 of row 0.
    QCOMPARE(QPoint(col, row), QPoint(1, 0));
    std::map<qint64, CVideoWallBindInfo> binds;
    grid.GetBindInfo(binds);
    QCOMPARE(binds[1].lOutChn, CardOut(2));
    QCOMPARE(binds[2].lOutChn, CardOut(1));
    std::map<qint64, int> formats;
    grid.GetResolutionInfo(formats);
    // Only a screen with a format of its own is listed. The 21 given to screen 1 moved with its
    // widget and is now found under screen 2.
    QCOMPARE(formats.size(), size_t(1));
    QCOMPARE(formats[2], 21);
    // A drop on the start screen swaps nothing; an unbound end is no drag end.
    DragCells(grid.Cell(1, 1), grid.Cell(1, 1));
    DragCells(grid.Cell(1, 1), grid.Cell(1, 0));
    QCOMPARE(grid.Cell(1, 1)->m_lChnId, CardOut(4));
    QCOMPARE(grid.Cell(1, 0)->m_lChnId, CHN_ID(-1));
}

void TstWallWnd::dragFromUnboundStart()
{
    WallWnd grid;
    CVideoWallInfo wall = CardWall(2, 2, {{1, CardOut(1)}, {2, CardOut(2)}, {4, CardOut(4)}});
    grid.SetWallInfo(wall);
    Show(grid);
    DragCells(grid.Cell(0, 0), grid.Cell(0, 1));
    QCOMPARE(Screens(grid.SelectedCells()), (QList<qint64>{1, 2}));
    // The completed drag reset the start: a drag from the unbound screen 3 to screen 4.
    DragCells(grid.Cell(1, 0), grid.Cell(1, 1));
    // Pressing on an unbound screen selects it but records no start, so row and column are still
    // -1 when the drop gives the end (1, 1). The grid logs this and leaves the selection as the
    // press made it.
    QVERIFY(
        TestSite::Logged(3, QStringLiteral("Invalid param (start row: -1, start col: -1, end row: 1, end col: 1)")));
    QCOMPARE(Screens(grid.SelectedCells()), QList<qint64>{3});
    // The runner ran both times: an unbound screen does start a drag, it just gives no starting
    // point.
    QCOMPARE(m_drags, 2);
    // After a mere click on a bound screen the same drag runs from that screen.
    QTest::mouseClick(grid.Cell(0, 1), Qt::LeftButton);
    DragCells(grid.Cell(1, 0), grid.Cell(1, 1));
    // The click left (0, 1) as the start, since no drag followed to reset it. The rectangle to (1,
    // 1) adds screens 2 and 4 to screen 3, which the press had selected; the end of a drag extends
    // the selection and does not replace it.
    QCOMPARE(Screens(grid.SelectedCells()), (QList<qint64>{2, 3, 4}));
}

void TstWallWnd::paneDropOutsideDrag()
{
    WallWnd grid;
    CVideoWallInfo wall = CardWall(2, 2, {{1, CardOut(1)}, {4, CardOut(4)}});
    grid.SetWallInfo(wall);
    Show(grid);
    // Leaves a recorded start behind, so the drop below is ignored for want of a running drag and
    // not for want of a start.
    QTest::mouseClick(grid.Cell(0, 0), Qt::LeftButton);
    QSignalSpy changed(&grid, &WallWnd::select_changed);
    // A video pane dropped on a screen: the grid runs no drag, so nothing happens.
    QMimeData pane;
    // The same type as the grid's own drags, so the cell lets it in and the type alone cannot tell
    // the two apart.
    pane.setProperty("type", kDragGrid);
    pane.setProperty("screenId", 1);
    pane.setProperty("id", 0);
    Drop(grid.Cell(1, 1), &pane);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(Screens(grid.SelectedCells()), QList<qint64>{1});
    QVERIFY(!grid.Cell(1, 1)->m_bSelected);
    QCOMPARE(grid.Cell(1, 1)->m_lChnId, CardOut(4));
    // The log stays free of the complaint too: the drop is dismissed before its start and end are
    // looked at.
    QVERIFY(!SimControl::LogLines().join('\n').contains(QStringLiteral("Invalid param")));
}

void TstWallWnd::spliceSelection()
{
    WallWnd grid;
    CVideoWallInfo wall = CardWall(3, 3, NineBound());
    grid.SetWallInfo(wall);
    Show(grid);
    // Selected out of order: screens 6, 1, 2, 5, 3, 4 (rows 0-1, columns 0-2).
    const QList<QPoint> picks{{2, 1}, {0, 0}, {1, 0}, {1, 1}, {2, 0}, {0, 1}};
    // Points are (column, row), so y is passed first. The plain click starts the selection and the
    // Control-clicks extend it.
    QTest::mouseClick(grid.Cell(picks[0].y(), picks[0].x()), Qt::LeftButton);
    for (int i = 1; i < picks.size(); ++i)
        QTest::mouseClick(grid.Cell(picks[i].y(), picks[i].x()), Qt::LeftButton, Qt::ControlModifier);
    QSignalSpy changed(&grid, &WallWnd::select_changed);
    grid.SpliceSelectedScreens();
    QCOMPARE(Splices(grid), QStringList{QStringLiteral("0,0 2x3")});
    QCOMPARE(HiddenCells(grid), 5);
    WallCfgPane* top = grid.Cell(0, 0);
    auto* layout = grid.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    int row = -1, col = -1, rs = 0, cs = 0;
    layout->getItemPosition(layout->indexOf(top), &row, &col, &rs, &cs);
    QCOMPARE(QList<int>({row, col, rs, cs}), QList<int>({0, 0, 2, 3}));
    // Six cells became one item, and the three of the last row stay: 1 + 3 = 4. Hidden members are
    // taken out of the layout, not merely hidden in it.
    QCOMPARE(layout->count(), 4);
    // The label lists the outputs in screen order, 1 to 6, although screen 6 was picked first.
    QStringList parts{OutputText(DcOut(5))};
    for (CHN_ID chn : {DcOut(6), DcOut(7), DcOut(8), CardOut(1), CardOut(2)})
        parts << OutputText(chn);
    QCOMPARE(Label(top), parts.join('+'));
    QVERIFY(grid.SelectedCells().isEmpty());
    QVERIFY(!top->m_bSelected);
    // Splicing empties the selection without sending select_changed.
    QCOMPARE(changed.count(), 0);

    // Unsplicing puts every screen back in its own place.
    QTest::mouseClick(top, Qt::LeftButton);
    grid.UnspliceSelectedScreen();
    QVERIFY(Splices(grid).isEmpty());
    QCOMPARE(HiddenCells(grid), 0);
    QCOMPARE(layout->count(), 9);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Every cell must be back at its own row and column with a span of one by one, not
            // just visible again.
            layout->getItemPosition(layout->indexOf(grid.Cell(r, c)), &row, &col, &rs, &cs);
            QCOMPARE(QList<int>({row, col, rs, cs}), QList<int>({r, c, 1, 1}));
        }
    QCOMPARE(Label(top), OutputText(DcOut(5)));
    QVERIFY(grid.SelectedCells().isEmpty());
}

void TstWallWnd::spliceRefusals_data()
{
    // Screens 1 and 2 are spliced, screen 9 is unbound.
    QTest::addColumn<QList<QPoint>>("picks"); // (column, row), Control-clicked after the first
    QTest::addColumn<QString>("notice");
    QTest::newRow("one screen") << QList<QPoint>{{0, 2}} << "Please select more than one screen to splice.";
    QTest::newRow("a spliced screen") << QList<QPoint>{{0, 2}, {0, 0}} << "Please select screen which is not spliced.";
    QTest::newRow("an unbound screen") << QList<QPoint>{{1, 2}, {2, 2}}
                                       << "Please select screens bound to channels of same DC.";
    // These picks do not fill the rectangle around them: the L has 3 screens in a 2 x 2 area, the
    // gap 2 screens in a row of 3, and the diagonal 2 screens in a 2 x 2 area.
    QTest::newRow("L shape") << QList<QPoint>{{0, 1}, {0, 2}, {1, 2}} << "Please select matrix of screen to splice.";
    QTest::newRow("gap in a row") << QList<QPoint>{{0, 1}, {2, 1}} << "Please select matrix of screen to splice.";
    QTest::newRow("diagonal") << QList<QPoint>{{2, 0}, {1, 1}} << "Please select matrix of screen to splice.";
}

void TstWallWnd::spliceRefusals()
{
    QFETCH(QList<QPoint>, picks);
    QFETCH(QString, notice);
    WallWnd grid;
    std::map<long long, CHN_ID> binds = NineBound();
    binds.erase(9);
    CVideoWallInfo wall = CardWall(3, 3, binds);
    grid.SetWallInfo(wall);
    Show(grid);
    // Row, column, then width before height: (0, 0, 2, 1) is two columns by one row, shown by
    // Splices() as "0,0 1x2".
    grid.SpliceScreens(0, 0, 2, 1);
    QTest::mouseClick(grid.Cell(picks[0].y(), picks[0].x()), Qt::LeftButton);
    for (int i = 1; i < picks.size(); ++i)
        QTest::mouseClick(grid.Cell(picks[i].y(), picks[i].x()), Qt::LeftButton, Qt::ControlModifier);
    const QList<WallCfgPane*> selected = grid.SelectedCells();
    // Makes sure each pick was really selected; otherwise the splice could be refused for another
    // reason than the row means.
    QCOMPARE(selected.size(), picks.size());
    grid.SpliceSelectedScreens();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{notice});
    QCOMPARE(Splices(grid), QStringList{QStringLiteral("0,0 1x2")});
    QCOMPARE(HiddenCells(grid), 1);
    // A refusal must leave the selection as it was, so the user can correct it instead of starting
    // over.
    QCOMPARE(grid.SelectedCells(), selected);
    for (WallCfgPane* cell : selected)
        QVERIFY(cell->m_bSelected);
}

void TstWallWnd::loadedWindows_data()
{
    QTest::addColumn<QList<QRect>>("windows"); // left, top, right, bottom in wall units
    QTest::addColumn<QStringList>("splices");
    QTest::addColumn<int>("hidden");
    // The constructor from two corners gives back right() and bottom() exactly as passed in; the
    // one taking a size would shift them by one.
    auto area = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    // The edges count inclusively: 20158 - 0 + 1 = 20159, one unit short of two screens of 10080,
    // so the window covers just one whole column. One unit more, in the next row, makes a splice.
    QTest::newRow("20159 wide") << QList<QRect>{area(0, 0, 20158, 10079)} << QStringList() << 0;
    QTest::newRow("20160 wide") << QList<QRect>{area(0, 0, 20159, 10079)} << QStringList{"0,0 1x2"} << 1;
    // Starts at 10080 / 10080 = 1 in both directions and is two screens wide and high, which hides
    // three cells.
    QTest::newRow("two by two") << QList<QRect>{area(10080, 10080, 30240, 30240)} << QStringList{"1,1 2x2"} << 3;
    // Three rows high but only 4841 units wide: less than one whole column, so nothing is spliced.
    QTest::newRow("tall and narrow, one column") << QList<QRect>{area(20160, 0, 25000, 30240)} << QStringList() << 0;
    // Starts in column 1 and is three columns wide, so it would need a fourth column, which this
    // wall does not have.
    QTest::newRow("past the right edge") << QList<QRect>{area(10080, 0, 40320, 10080)} << QStringList() << 0;
    QTest::newRow("before the left edge") << QList<QRect>{area(-10080, 0, 10080, 10080)} << QStringList() << 0;
    // The inclusive width of this window, INT_MAX + 1, does not fit in an int.
    QTest::newRow("huge") << QList<QRect>{area(0, 0, INT_MAX, INT_MAX)} << QStringList() << 0;
    QTest::newRow("upside down") << QList<QRect>{area(20160, 20160, 0, 0)} << QStringList() << 0;
    // The second window would take in screen 2, already hidden under the first splice, so the
    // first stays as it is.
    QTest::newRow("over a splice") << QList<QRect>{area(0, 0, 20160, 10080), area(10080, 0, 30240, 20160)}
                                   << QStringList{"0,0 1x2"} << 1;
    // The second window fills rows 1 and 2 without touching the first splice; 1 and 5 cells are
    // hidden.
    QTest::newRow("beside a splice") << QList<QRect>{area(0, 0, 20160, 10080), area(0, 10080, 30240, 30240)}
                                     << QStringList{"0,0 1x2", "1,0 2x3"} << 6;
}

void TstWallWnd::loadedWindows()
{
    QFETCH(QList<QRect>, windows);
    QFETCH(QStringList, splices);
    QFETCH(int, hidden);
    WallWnd grid;
    CVideoWallInfo wall = CardWall(3, 3, NineBound());
    grid.SetWallInfo(wall);
    std::list<CVideoWallSceneWndBean> wnds;
    for (const QRect& a : windows)
        wnds.push_back(Window(a.left(), a.top(), a.right(), a.bottom()));
    grid.SetSceneWnds(wnds);
    QCOMPARE(Splices(grid), splices);
    QCOMPARE(HiddenCells(grid), hidden);
    QCOMPARE(grid.findChild<QGridLayout*>(QStringLiteral("gridLayout"))->count(), 9 - hidden);
    // Where the windows follow the screens only.
    CVideoWallInfo dc;
    // The DC wall's windows are placed freely, so the same list that may splice above must leave
    // this grid unspliced. It is made 3 x 3 as well, so its size cannot be the reason.
    Svc()->VideoWallGetWall(1, dc);
    dc.nRows = dc.nCols = 3;
    grid.SetWallInfo(dc);
    grid.SetSceneWnds(wnds);
    QVERIFY(Splices(grid).isEmpty());
}

void TstWallWnd::saveWindows()
{
    // The card wall: window 1 over screens 1 and 2 (no channel), window 2 over screen 4.
    WallWnd grid;
    CVideoWallInfo wall;
    QCOMPARE(Svc()->VideoWallGetWall(kCardWall, wall), 0);
    grid.SetWallInfo(wall);
    grid.LoadSplicedScreens();
    // Window 2 covers a single screen and so is no splice.
    QCOMPARE(Splices(grid), QStringList{QStringLiteral("0,0 1x2")});
    SimControl::ClearCalls();
    grid.SaveSpliceWnds(kCardWall, 1);
    // Window 1 changed its channel and is made anew; window 2 is kept; screen 3 is new.
    QCOMPARE(CallCount("VideoWallDelSceneWnd"), 1);
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("VideoWallDelSceneWnd").front().args), QStringLiteral("3,1"));
    QCOMPARE(CallCount("VideoWallAddSceneWnds"), 1);
    // Windows 1 and 3 are opened in one call, after the close of the old window 1.
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("VideoWallAddSceneWnds").front().args), QStringLiteral("3,2"));
    // Number 1 is free again after its close and 2 is still in use, so screen 3 gets window 3. The
    // order is that of the window numbers, not of the screens. The spliced window takes the output
    // of its first screen.
    const QStringList expected{QStringLiteral("1 0,0,20160,10080 %1").arg(CardOut(1)),
        QStringLiteral("2 10080,10080,20160,20160 %1").arg(CardOut(4)),
        QStringLiteral("3 0,10080,10080,20160 %1").arg(CardOut(3))};
    QCOMPARE(StoredWindows(kCardWall), expected);
    QCOMPARE(DescribeWindows(grid.GetSceneWnds()), expected);

    // Loaded again, the same grid sends nothing.
    WallWnd again;
    again.SetWallInfo(wall);
    again.LoadSplicedScreens();
    QCOMPARE(Splices(again), QStringList{QStringLiteral("0,0 1x2")});
    SimControl::ClearCalls();
    // The stored windows now carry the outputs of their screens, so there is nothing left to close
    // or open.
    again.SaveSpliceWnds(kCardWall, 1);
    QCOMPARE(CallCount("VideoWallDelSceneWnd"), 0);
    QCOMPARE(CallCount("VideoWallAddSceneWnds"), 0);
    QCOMPARE(StoredWindows(kCardWall), expected);

    // Splicing the whole wall closes all three and opens window 1 over it; a splice
    // over the spliced screen is refused until that is unspliced.
    again.SpliceScreens(0, 0, 2, 2);
    QCOMPARE(Splices(again), QStringList{QStringLiteral("0,0 1x2")});
    // The spliced screen has to be given up first; after that the four single screens can be
    // joined into one.
    again.RestoreSplicedScreen(again.Cell(0, 0));
    again.SpliceScreens(0, 0, 2, 2);
    again.SaveSpliceWnds(kCardWall, 1);
    QCOMPARE(StoredWindows(kCardWall), QStringList{QStringLiteral("1 0,0,20160,20160 %1").arg(CardOut(1))});
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
}

void TstWallWnd::saveOnPzWall()
{
    // Without window operations (a capability read that fills nothing) a PZ wall's
    // windows follow its screens, each bound to the KVJ device.
    SimControl::ForceResult("VideoWallGetCap", 0);
    // The forced answer has to be in place before the grid takes its wall.
    WallWnd grid;
    CVideoWallInfo wall;
    QCOMPARE(Svc()->VideoWallGetWall(kPzWall, wall), 0);
    grid.SetWallInfo(wall);
    grid.LoadSplicedScreens();
    QCOMPARE(Splices(grid), QStringList{QStringLiteral("0,1 2x2")});
    SimControl::ClearCalls();
    grid.SaveSpliceWnds(kPzWall, 1);
    // Windows 1 and 2 already match the grid and are kept; only screens 4, 7, 8 and 9 need new
    // ones, which go out in a single call.
    QCOMPARE(CallCount("VideoWallDelSceneWnd"), 0);
    QCOMPARE(CallCount("VideoWallAddSceneWnds"), 1);
    // One spliced and five single screens give six windows. Each carries the id of the device, 23,
    // where the card wall's windows carry an output.
    QCOMPARE(StoredWindows(kPzWall),
        (QStringList{QStringLiteral("1 0,0,10080,10080 %1").arg(kKvj),
            QStringLiteral("2 10080,0,30240,20160 %1").arg(kKvj), QStringLiteral("3 0,10080,10080,20160 %1").arg(kKvj),
            QStringLiteral("4 0,20160,10080,30240 %1").arg(kKvj),
            QStringLiteral("5 10080,20160,20160,30240 %1").arg(kKvj),
            QStringLiteral("6 20160,20160,30240,30240 %1").arg(kKvj)}));
}

void TstWallWnd::saveLocally()
{
    WallWnd grid;
    CVideoWallInfo wall;
    QCOMPARE(Svc()->VideoWallGetWall(kCardWall, wall), 0);
    grid.SetWallInfo(wall);
    grid.LoadSplicedScreens();
    const QStringList before = StoredWindows(kCardWall);
    // Before any save the loaded windows come back as they are.
    QCOMPARE(DescribeWindows(grid.GetSceneWnds()), before);
    grid.SpliceScreens(1, 0, 2, 1);
    SimControl::ClearCalls();
    grid.SaveSpliceWnds(kCardWall, 2);
    // No call of any kind, so mode 2 does not even read the wall while saving.
    QVERIFY(SimControl::Calls().empty());
    QCOMPARE(StoredWindows(kCardWall), before);
    // The splice of screens 3 and 4 takes over number 2 with the output of screen 3, in place of
    // the old window on screen 4.
    QCOMPARE(DescribeWindows(grid.GetSceneWnds()),
        (QStringList{QStringLiteral("1 0,0,20160,10080 %1").arg(CardOut(1)),
            QStringLiteral("2 0,10080,20160,20160 %1").arg(CardOut(3))}));
}

void TstWallWnd::keysGoToHost()
{
    QWidget host;
    // Owned by host and deleted together with it.
    auto* grid = new WallWnd(&host);
    QList<QObject*> seen;
    // Notes which object a key press arrives at and lets the event go on, so watching does not
    // change its path. Declared after host, it is destroyed first, and Qt drops a destroyed filter
    // by itself.
    struct KeySpy : QObject {
        QList<QObject*>* seen;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                *seen << watched;
            return false;
        }
    } spy;
    spy.seen = &seen;
    host.installEventFilter(&spy);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Sent straight to the grid, so neither focus nor a shown window is needed.
    QApplication::sendEvent(grid, &key);
    // The key must reach the parent exactly once: a grid that kept it would leave the list empty,
    // and one that passed it on twice would give two entries.
    QCOMPARE(seen, QList<QObject*>{&host});
}

HALVERN_TEST_MAIN(TstWallWnd)
#include "tst_wall_wnd.moc"
} // namespace tst_wall_wnd
