// The smart-search area grid: cell sizes, presses, drags, drawing switches and what it
// pushes to the library's player (the stand-in records the calls per window).
#include <QWidget>
#include <QtTest>

#include "smart_search.h"
#include "test_main.h"
#include "test_site.h"
#include "video_background.h"
#include "video_play_ctrl.h"
#include "video_play_status.h"
#include "video_play_status_bean.h"

namespace tst_smart_search {

namespace {
const N_HWND kWnd = reinterpret_cast<N_HWND>(quintptr(0x5a03));
const std::string kW = "wnd=" + std::to_string(quintptr(0x5a03));

// The grid's cells as text, row after row, 0 and 1.
std::string Cells(CSmartSearch& grid)
{
    std::string text;
    for (int i = 0; i < CSmartSearch::kCells; ++i)
        text += grid.GetMacroBlock()[i] == 1 ? '1' : '0';
    return text;
}

std::string Fill(char value)
{
    return std::string(CSmartSearch::kCells, value);
}

// Cells of the rectangle of rows r0..r1 and columns c0..c1 set to value.
std::string Paint(std::string cells, int r0, int c0, int r1, int c1, char value)
{
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            cells[size_t(r * 22 + c)] = value;
    return cells;
}

QStringList Logged()
{
    QStringList out;
    for (const SimControl::Call& c : SimControl::Calls())
        out << QString::fromStdString(c.name + " " + c.args);
    return out;
}

QString Push(const std::string& cells, bool show)
{
    return QString::fromStdString("AvSetSmartPaneStatus " + kW + " cells=" + cells) + "|"
        + QString::fromStdString("AvSetSmartArea " + kW + " show=" + (show ? "1" : "0") + " cells=" + cells);
}

// A pane's play status (with the toolbar and overlay it keeps current) and the grid
// bound to it, over a 704 x 576 picture.
struct Fixture {
    Fixture() : ctrl(new VideoPlayCtrl(nullptr, &frame)), overlay(new VideoPlayStatus(&frame)), status(ctrl, overlay)
    {
        status.status.lChnId = MakeChnId(1, 1);
        status.status.nPlaying = 1;
        grid.Bind(&status, kWnd);
        grid.SetArea(QPoint(0, 0), QPoint(703, 575));
        SimControl::ClearCalls();
    }
    QWidget frame;
    VideoPlayCtrl* ctrl;
    VideoPlayStatus* overlay;
    VideoPlayStatusBean status;
    CSmartSearch grid;
};
} // namespace

class TstSmartSearch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newGridIsFull();
    void cellSize_data();
    void cellSize();
    void pressTogglesOnlyWhilePlaying();
    void dragPaintsWithThePressValue_data();
    void dragPaintsWithThePressValue();
    void drawingSwitches();
    void clearedGridReachesTheSmartSearch();
    void unusedOperations();

private:
    TestSite* m_site = nullptr;
};

void TstSmartSearch::init()
{
    RegisterVideoTypes();
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstSmartSearch::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

void TstSmartSearch::newGridIsFull()
{
    CSmartSearch grid;
    QCOMPARE(Cells(grid), Fill('1'));
    QVERIFY(!grid.IsEmpty());
    QVERIFY(grid.GetArea().isNull());
    QVERIFY(!grid.IsDrawEnabled());
    QVERIFY(SimControl::Calls().empty());
}

void TstSmartSearch::cellSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::newRow("704 x 576") << 704 << 576 << 32 << 32;
    QTest::newRow("20 x 20") << 20 << 20 << 1 << 1;
    QTest::newRow("half rounds up") << 33 << 27 << 2 << 2; // 1.5 and 1.5
    QTest::newRow("below half rounds down") << 32 << 26 << 1 << 1;
    QTest::newRow("tiny picture") << 10 << 8 << 1 << 1; // would be 0
    QTest::newRow("one pixel") << 1 << 1 << 1 << 1;
}

// Cells are the picture's size over 22 x 18, rounded half up, never 0; the library
// learns the picture's rectangle.
void TstSmartSearch::cellSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    CSmartSearch grid;
    grid.Bind(nullptr, kWnd);
    grid.SetArea(QPoint(0, 0), QPoint(width - 1, height - 1));
    QCOMPARE(grid.CellWidth(), cellWidth);
    QCOMPARE(grid.CellHeight(), cellHeight);
    QCOMPARE(Logged(),
        QStringList{QString::fromStdString("AvCirSmartPaneCoord " + kW + " 0,0,")
            + QString("%1,%2").arg(width - 1).arg(height - 1)});
    // A press and a release on the tiniest picture divide safely.
    grid.OnMousePress(QPoint(width - 1, height - 1));
    grid.OnMouseRelease(QPoint(width + 5, height + 5));
}

void TstSmartSearch::pressTogglesOnlyWhilePlaying()
{
    Fixture f;
    // A press on cell (1, 2) toggles it and reaches the library; a second toggles it back.
    f.grid.OnMousePress(QPoint(2 * 32 + 5, 32 + 5));
    QCOMPARE(Cells(f.grid), Paint(Fill('1'), 1, 2, 1, 2, '0'));
    QCOMPARE(Logged(), QStringList{QString::fromStdString("AvMouseLBtnDown " + kW + " 69,37")});
    f.grid.OnMousePress(QPoint(2 * 32 + 5, 32 + 5));
    QCOMPARE(Cells(f.grid), Fill('1'));
    // Beyond the 22 x 18 cells nothing toggles.
    f.grid.OnMousePress(QPoint(22 * 32, 5));
    QCOMPARE(Cells(f.grid), Fill('1'));

    // No channel, or a channel not playing: no call and no toggle.
    SimControl::ClearCalls();
    f.status.status.nPlaying = 0;
    f.grid.OnMousePress(QPoint(5, 5));
    f.status.status.nPlaying = 1;
    f.status.status.lChnId = -1;
    f.grid.OnMousePress(QPoint(5, 5));
    QCOMPARE(Cells(f.grid), Fill('1'));
    QVERIFY(SimControl::Calls().empty());
    // A click while playing sets one cell of a cleared grid. Without video the press
    // leaves its cell alone, yet the release still paints the press cell's value.
    f.grid.SetAllAreas(0);
    f.status.status.lChnId = MakeChnId(1, 1);
    f.grid.OnMousePress(QPoint(5, 5));
    f.grid.OnMouseRelease(QPoint(5, 5));
    QCOMPARE(Cells(f.grid), Paint(Fill('0'), 0, 0, 0, 0, '1'));
    f.status.status.nPlaying = 0;
    SimControl::ClearCalls();
    f.grid.OnMousePress(QPoint(5, 5));
    f.grid.OnMouseRelease(QPoint(2 * 32, 2 * 32));
    const std::string painted = Paint(Fill('0'), 0, 0, 2, 2, '1');
    QCOMPARE(Cells(f.grid), painted);
    QCOMPARE(Logged().join("|"), QString::fromStdString("AvMouseLBtnUp " + kW + " 64,64") + "|" + Push(painted, false));
}

void TstSmartSearch::dragPaintsWithThePressValue_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QString>("expected"); // r0 c0 r1 c1 of the cleared rectangle
    QTest::newRow("whole grid") << QPoint(0, 0) << QPoint(703, 575) << "0 0 17 21";
    QTest::newRow("upward and leftward") << QPoint(5 * 32 + 1, 4 * 32 + 1) << QPoint(32, 2 * 32) << "2 1 4 5";
    QTest::newRow("release right of the picture") << QPoint(10 * 32, 3 * 32) << QPoint(5000, 3 * 32) << "3 10 3 21";
    QTest::newRow("release below the picture") << QPoint(3 * 32, 10 * 32) << QPoint(3 * 32, 900) << "10 3 17 3";
    QTest::newRow("release at a negative position") << QPoint(3 * 32, 3 * 32) << QPoint(-40, -7) << "0 0 3 3";
}

// The press toggles its cell (1 to 0 on a full grid); the release paints the rectangle
// between press and release with that value, a release outside clamped to the picture.
void TstSmartSearch::dragPaintsWithThePressValue()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QString, expected);
    Fixture f;
    f.grid.OnMousePress(press);
    f.grid.OnMouseRelease(release);
    const QStringList e = expected.split(' ');
    const std::string cells = Paint(Fill('1'), e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt(), '0');
    QCOMPARE(Cells(f.grid), cells);
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("AvSetSmartPaneStatus").back().args),
        QString::fromStdString(kW + " cells=" + cells));
    // Pressed again and released in place: only that cell is set again.
    if (press == QPoint(0, 0)) {
        f.grid.OnMousePress(QPoint(0, 0));
        f.grid.OnMouseRelease(QPoint(0, 0));
        QCOMPARE(Cells(f.grid), Paint(Fill('0'), 0, 0, 0, 0, '1'));
    }
}

void TstSmartSearch::drawingSwitches()
{
    Fixture f;
    QSignalSpy draw(&f.grid, &CSmartSearch::smartarea_draw);
    // Enabling drawing shows the cells; it neither pushes the pane status nor signals.
    f.grid.SetDrawEnable(true);
    QCOMPARE(Logged(), QStringList{QString::fromStdString("AvSetSmartArea " + kW + " show=1 cells=" + Fill('1'))});
    QCOMPARE(draw.count(), 0);
    // Moves reach the library while drawing is enabled and digital zoom is off.
    SimControl::ClearCalls();
    f.grid.OnMouseMove(QPoint(3, 4));
    f.status.status.nDigitalZoom = 1;
    f.grid.OnMouseMove(QPoint(5, 6));
    QCOMPARE(Logged(), QStringList{QString::fromStdString("AvMouseMove " + kW + " 3,4")});

    SimControl::ClearCalls();
    f.grid.SetDrawing(true);
    QCOMPARE(Logged().join("|"), Push(Fill('1'), true));
    QCOMPARE(draw.count(), 1);
    QCOMPARE(draw.at(0).at(0).toBool(), true);
    QVERIFY(f.grid.IsDrawEnabled());

    SimControl::ClearCalls();
    f.grid.SetDrawing(false);
    QVERIFY(SimControl::Calls().empty());
    QCOMPARE(draw.count(), 2);
    QCOMPARE(draw.at(1).at(0).toBool(), false);
    QVERIFY(f.grid.IsDrawEnabled());

    f.grid.SetDrawEnable(false);
    SimControl::ClearCalls();
    f.grid.OnMouseMove(QPoint(3, 4));
    QVERIFY(SimControl::Calls().empty());
}

// SetAllAreas(0), then the smart search of the worker hands the stand-in 396 zeros.
void TstSmartSearch::clearedGridReachesTheSmartSearch()
{
    Fixture f;
    f.grid.SetAllAreas(0);
    QVERIFY(f.grid.IsEmpty());
    QCOMPARE(SimControl::SmartCells(kWnd), std::vector<int>(396, 0));
    VideoBackground worker;
    QSignalSpy found(&worker, &VideoBackground::finish_smartsearch);
    auto* copy = new N_BOOL[CSmartSearch::kCells];
    std::copy(f.grid.GetMacroBlock(), f.grid.GetMacroBlock() + CSmartSearch::kCells, copy);
    worker.OnSmartSearchAndPlayback(MakeChnId(1, 1), QDate::currentDate().addDays(-1), 1, nullptr, copy, 3, true);
    const auto calls = SimControl::CallsOf("AvSmartRecordSearch");
    QCOMPARE(calls.size(), size_t(1));
    QVERIFY(calls.front().args.find("cells=" + Fill('0')) != std::string::npos);
    QCOMPARE(found.count(), 1);
    delete found.at(0).at(3).value<QMap<RECORD_SRC_E, RECORD_LIST>*>();
    delete found.at(0).at(4).value<QPair<RECORD_SRC_E, RECORD_LIST>*>();
    f.grid.SetAllAreas(1);
    QCOMPARE(SimControl::SmartCells(kWnd), std::vector<int>(396, 1));
}

// Offered for completeness though nothing in the client calls them.
void TstSmartSearch::unusedOperations()
{
    Fixture f;
    f.grid.OnMousePress(QPoint(40, 50));
    SimControl::ClearCalls();
    f.grid.ApplyArea();
    f.grid.ApplyAreas();
    f.grid.SetDrawRect(QPoint(10, 20));
    QCOMPARE(Logged().join("|"),
        QString::fromStdString("AvCirSmartPaneCoord " + kW + " 0,0,703,575") + "|" + Push(Cells(f.grid), false) + "|"
            + QString::fromStdString("AvSetDrawWndSize " + kW + " 10,20,40,50"));
    QCOMPARE(f.grid.GetArea(), QRect(QPoint(0, 0), QPoint(703, 575)));
}

HALVERN_TEST_MAIN(TstSmartSearch)
#include "tst_smart_search.moc"
} // namespace tst_smart_search
