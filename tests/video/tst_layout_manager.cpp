// Pane layouts on a grid layout: every arrangement read back from the grid, forced and
// unforced changes, maximise and restore, swaps, short lists, the layout for a count, and
// many panes shown over several event-loop turns.
#include <QGridLayout>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "layout_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_layout_manager {

namespace {

// "row,column[,rowSpan,columnSpan]" per pane, separated by blanks; "even N" for N x N.
QString Expected(int layout)
{
    // Entries stand in pane order, so the first belongs to pane 0. Layout 18 lists 32 panes that
    // fill a 7 x 7 grid: three of 2 x 2, one of 3 x 3 and 28 single cells, which makes 12 + 9 + 28
    // = 49.
    switch (layout) {
    case 0: return "even 1";
    case 2: return "0,0,3,1 0,1,3,1 0,2,3,1";
    case 4: return "0,0,3,1 0,1,2,2 2,1 2,2";
    case 7: return "0,0,3,1 0,1,3,1 0,2 1,2 2,2";
    case 8: return "0,0,2,2 0,2 1,2 2,0 2,1 2,2";
    case 9: return "0,0,3,1 0,1 0,2 1,1 1,2 2,1 2,2";
    case 10: return "0,0,3,3 0,3 1,3 2,3 3,0 3,1 3,2 3,3";
    case 11: return "even 3";
    case 12: return "0,0,4,4 0,4 1,4 2,4 3,4 4,0 4,1 4,2 4,3 4,4";
    case 13: return "0,0,2,2 0,2,2,2 2,0 2,1 2,2 2,3 3,0 3,1 3,2 3,3";
    case 14: return "0,0 0,1 0,2 0,3 1,0 1,1,2,2 1,3 2,0 2,3 3,0 3,1 3,2 3,3";
    case 15: return "even 4";
    case 16: return "0,0 0,1 0,2 0,3 0,4 1,0 1,1,3,3 1,4 2,0 2,4 3,0 3,4 4,0 4,1 4,2 4,3 4,4";
    case 17: return "even 5";
    case 18:
        return "0,0,2,2 0,2,2,2 0,4 0,5 0,6 1,4 1,5 1,6 2,0,2,2 2,2,3,3 2,5 2,6 3,5 3,6 4,0 4,1 4,5 4,6 "
               "5,0 5,1 5,2 5,3 5,4 5,5 5,6 6,0 6,1 6,2 6,3 6,4 6,5 6,6";
    case 19: return "even 6";
    case 20: return "even 8";
    default: return "even 2";  // 1, 3, 5, 6, 21, 27
    }
}

// Brings both notations to the form that Place() returns, so the lists can be compared directly.
// "even 2" becomes 0,0,1,1 then 0,1,1,1 then 1,0,1,1 then 1,1,1,1, row by row.
QStringList Cells(const QString& expected)
{
    if (expected.startsWith("even ")) {
        const int n = expected.mid(5).toInt();
        QStringList cells;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                cells << QStringLiteral("%1,%2,1,1").arg(r).arg(c);
        return cells;
    }
    QStringList cells;
    for (QString cell : expected.split(' ')) {
        // One comma means that the spans were left out: "2,1" becomes "2,1,1,1", while "0,0,3,1"
        // has three commas and stays.
        if (cell.count(',') == 1)
            cell += ",1,1";
        cells << cell;
    }
    return cells;
}

// Gives how many rows, and equally columns, must have stretch 1: the furthest row or column end of
// any cell. In layout 8 the big pane 0,0,2,2 ends at 2, but 2,2,1,1 ends at 3, so the result is 3.
int StretchCount(int layout)
{
    const QStringList cells = Cells(Expected(layout));
    int d = 0;
    for (const QString& cell : cells) {
        const QStringList v = cell.split(',');
        d = qMax(d, qMax(v[0].toInt() + v[2].toInt(), v[1].toInt() + v[3].toInt()));
    }
    return layout == 2 || layout == 4 || layout == 7 || layout == 9 ? 3 : d;
}

// The host owns the layout and the panes as their parent. It is declared first and so destroyed
// last, after the manager that works on them; the manager in turn must follow grid, which its
// initialiser reads.
struct Grid
{
    QWidget host;
    QGridLayout* grid = new QGridLayout(&host);
    QList<QWidget*> panes;
    LayoutManager manager{grid};

    explicit Grid(int count)
    {
        for (int i = 0; i < count; ++i) {
            panes << new QWidget(&host);
            panes.last()->setObjectName(QString::number(i));
            // A child hidden explicitly stays hidden when its parent is shown, so a visible pane
            // is one that the manager has shown.
            panes.last()->hide();
        }
        manager.SetPaneList(panes);
    }
    // "row,column,rowSpan,columnSpan" of a pane, or "out".
    QString Place(QWidget* pane) const
    {
        const int item = grid->indexOf(pane);
        // indexOf() gives -1 for a widget that is not in the layout, and getItemPosition() would
        // then leave the four numbers unset.
        if (item < 0)
            return QStringLiteral("out");
        int r, c, rs, cs;
        grid->getItemPosition(item, &r, &c, &rs, &cs);
        return QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
    }
    // Goes by the fixture's own list, which keeps the original order even after the manager has
    // swapped panes in its copy.
    QStringList Places(int count) const
    {
        QStringList places;
        for (int i = 0; i < count; ++i)
            places << Place(panes.at(i));
        return places;
    }
    int Visible() const
    {
        int n = 0;
        // Visibility is judged relative to the host, so the count also holds in tests that never
        // show it.
        for (QWidget* pane : panes)
            n += pane->isVisibleTo(&host) ? 1 : 0;
        return n;
    }
    QString Stretch() const
    {
        QString s;
        // Eight covers the largest grid, 8 x 8 in layout 20. Reading all eight indexes also
        // exposes stretch left behind by an earlier, larger layout.
        for (int i = 0; i < 8; ++i)
            s += QStringLiteral("%1%2").arg(grid->rowStretch(i)).arg(grid->columnStretch(i));
        return s;
    }
};

// Row and column digits alternate as in Stretch(): for d = 2 the text is 1111 followed by twelve
// zeros.
QString StretchText(int d)
{
    QString s;
    for (int i = 0; i < 8; ++i)
        s += i < d ? "11" : "00";
    return s;
}

}  // namespace

// init() and cleanup() run around every test function and every data row, so each row gets a new
// TestSite.
class TstLayoutManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void arrangement_data();
    void arrangement();
    void sameLayoutOnlyWhenForced();
    void largeToSmall();
    void maximiseAndRestore();
    void swapPanes();
    void swapOfAnUnplacedWidget();
    void shortList();
    void layoutForCount_data();
    void layoutForCount();
    void manyPanesOverTurns();
    void waitingPanesDropped_data();
    void waitingPanesDropped();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstLayoutManager::init()
{
    m_site = std::make_unique<TestSite>();
}

void TstLayoutManager::cleanup()
{
    m_site.reset();
}

void TstLayoutManager::arrangement_data()
{
    QTest::addColumn<int>("layout");
    for (int layout : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 27})
        QTest::newRow(qPrintable(QString::number(layout))) << layout;
}

void TstLayoutManager::arrangement()
{
    QFETCH(int, layout);
    // 64 panes fill even the 8 x 8 layout, so no arrangement is cut short by the list.
    Grid g(64);
    // Forced: a new manager already holds layout 27.
    g.manager.SetLayout(VIDEO_LAYOUT_E(layout), true);
    const QStringList expected = Cells(Expected(layout));
    QCOMPARE(g.Places(expected.size()), expected);
    QCOMPARE(g.manager.m_nShown, expected.size());
    QCOMPARE(g.manager.m_eLayout, VIDEO_LAYOUT_E(layout));
    QCOMPARE(g.Visible(), expected.size());
    // The layout must hold the placed panes and nothing else; a pane left in it from before would
    // raise the count.
    QCOMPARE(g.grid->count(), expected.size());
    QCOMPARE(g.Stretch(), StretchText(StretchCount(layout)));
}

void TstLayoutManager::sameLayoutOnlyWhenForced()
{
    Grid g(16);
    g.manager.SetLayout(VIDEO_LAYOUT_15, false);
    // Moved by hand: an unforced call of the same layout leaves it there, a forced one places it again.
    g.grid->removeWidget(g.panes[5]);
    g.manager.SetLayout(VIDEO_LAYOUT_15, false);
    QCOMPARE(g.Place(g.panes[5]), QStringLiteral("out"));
    g.manager.SetLayout(VIDEO_LAYOUT_15, true);
    QCOMPARE(g.Place(g.panes[5]), QStringLiteral("1,1,1,1"));
}

void TstLayoutManager::largeToSmall()
{
    Grid g(64);
    g.manager.SetLayout(VIDEO_LAYOUT_20, false);
    g.manager.SetLayout(VIDEO_LAYOUT_3, false);
    QCOMPARE(g.Visible(), 4);
    // Panes beyond the new layout must be both hidden and removed, as a hidden one left in the
    // grid would still hold its item there.
    for (int i = 4; i < 64; ++i)
        QVERIFY2(g.panes[i]->isHidden() && g.Place(g.panes[i]) == "out", qPrintable(QString::number(i)));
    // Stretch on rows and columns 2 to 7 has to go back to 0, otherwise the empty ones would keep
    // taking a share of the space.
    QCOMPARE(g.Stretch(), StretchText(2));
}

void TstLayoutManager::maximiseAndRestore()
{
    {
        Grid g(4);
        g.manager.SetLayout(VIDEO_LAYOUT_0, false);
        g.manager.Maximise(0);
        QCOMPARE(g.manager.m_nShown, 1);
        QCOMPARE(g.Places(1), QStringList{"0,0,1,1"});
        QCOMPARE(g.Stretch(), StretchText(1));
    }
    Grid g(16);
    g.manager.SetLayout(VIDEO_LAYOUT_15, false);
    // Valid indexes are 0 to 15, so 16 is the first one past the end. It is logged and the
    // arrangement stays as it was.
    g.manager.Maximise(16);
    QVERIFY(TestSite::Logged(3, "Invalid pane [16]"));
    QCOMPARE(g.Visible(), 16);
    g.manager.Maximise(6);
    QCOMPARE(g.Visible(), 1);
    QVERIFY(g.panes[6]->isVisibleTo(&g.host));
    QCOMPARE(g.Place(g.panes[6]), QStringLiteral("0,0,1,1"));
    QCOMPARE(g.grid->count(), 1);
    QCOMPARE(g.Stretch(), StretchText(1));
    QCOMPARE(g.manager.m_nShown, 1);
    // m_eLayout keeps the layout from before the maximising while m_nShown drops to 1, so the
    // arrangement to return to is not lost.
    QCOMPARE(g.manager.m_eLayout, VIDEO_LAYOUT_15);
    // Maximising another pane while one is maximised leaves one widget in the cell.
    g.manager.Maximise(9);
    QCOMPARE(g.grid->count(), 1);
    QCOMPARE(g.Visible(), 1);
    g.manager.Restore();
    // Two maximisings in a row must still lead back to the full 4 x 4 grid, not to the pane
    // maximised first.
    QCOMPARE(g.Places(16), Cells("even 4"));
    QCOMPARE(g.Visible(), 16);
}

void TstLayoutManager::swapPanes()
{
    // Layout 12 has exactly ten cells: pane 0 takes 4 x 4 and pane 7 the single cell at row 4,
    // column 2.
    Grid g(10);
    g.manager.SetLayout(VIDEO_LAYOUT_12, false);
    QWidget* big = g.panes[0];
    QWidget* small = g.panes[7];
    g.manager.SwapPanes(big, small);
    QCOMPARE(g.Place(small), QStringLiteral("0,0,4,4"));
    QCOMPARE(g.Place(big), QStringLiteral("4,2,1,1"));
    // The manager's list is exchanged along with the cells; without that, the next layout pass
    // would undo the swap.
    QCOMPARE(g.manager.m_lstPanes.indexOf(small), 0);
    QCOMPARE(g.manager.m_lstPanes.indexOf(big), 7);
    // A forced re-layout keeps the exchanged order.
    g.manager.Restore();
    QCOMPARE(g.Place(small), QStringLiteral("0,0,4,4"));
}

void TstLayoutManager::swapOfAnUnplacedWidget()
{
    Grid g(16);
    g.manager.SetLayout(VIDEO_LAYOUT_3, false);
    // Pane 1 is taken out first so that the repeated arrangement can be seen: without this, the
    // four places would fit even if the failed swap did nothing.
    g.grid->removeWidget(g.panes[1]);
    // Layout 3 places panes 0 to 3, so pane 9 has no item in the grid and its index, -1, appears
    // in the log as des.
    g.manager.SwapPanes(g.panes[0], g.panes[9]);
    QVERIFY(TestSite::Logged(3, "Invalid param (src: 0, des: -1)"));
    // The current arrangement is applied again.
    QCOMPARE(g.Places(4), Cells("even 2"));
    QCOMPARE(g.manager.m_lstPanes, g.panes);
}

void TstLayoutManager::shortList()
{
    // A grid that starts with one pane: layout 3 places it and nothing past the list.
    Grid g(1);
    g.manager.SetLayout(VIDEO_LAYOUT_3, false);
    // Layout 3 has four cells, but the number shown is limited by the one pane in the list, and
    // must stay so after Restore().
    QCOMPARE(g.manager.m_nShown, 1);
    QCOMPARE(g.Places(1), QStringList{"0,0,1,1"});
    QCOMPARE(g.Visible(), 1);
    g.manager.Maximise(0);
    g.manager.Restore();
    QCOMPARE(g.manager.m_nShown, 1);

    LayoutManager none(nullptr);
    none.SetLayout(VIDEO_LAYOUT_3, true);
    QVERIFY(TestSite::Logged(4, "pContainer is null"));
    // The call with no container logs and gives up before it records the layout, even though it is
    // forced.
    QCOMPARE(none.m_eLayout, VIDEO_LAYOUT_NONE);
}

void TstLayoutManager::layoutForCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("layout");
    // The counts sit on both sides of each limit: 4 still fits 2 x 2 while 5 moves to 3 x 3, and
    // 32 fits layout 18 while 33 needs 6 x 6. Counts above 64 stay at layout 20, the largest.
    const QList<QPair<int, int>> table = {{-3, 27}, {0, 27}, {1, 0}, {2, 3}, {4, 3}, {5, 11}, {9, 11}, {10, 15},
        {16, 15}, {17, 17}, {25, 17}, {26, 18}, {32, 18}, {33, 19}, {36, 19}, {37, 20}, {64, 20}, {65, 20}};
    for (const auto& row : table)
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
}

void TstLayoutManager::layoutForCount()
{
    QFETCH(int, count);
    QFETCH(int, layout);
    QCOMPARE(int(LayoutManager::LayoutForCount(count)), layout);
    // Checked in both directions: the message must appear for counts of zero or less and must be
    // absent for the others.
    QCOMPARE(TestSite::Logged(3, QStringLiteral("Invalid num [%1]").arg(count)), count <= 0);
}

void TstLayoutManager::manyPanesOverTurns()
{
    Grid g(64);
    QList<QWidget*> late;
    // At most 16 panes are shown during a layout call and the others wait for later turns; the
    // callback receives each pane that is shown late.
    g.manager.SetShowBatch(16, [&late](QWidget* pane) { late << pane; });
    g.host.resize(800, 800);
    g.host.show();
    g.manager.SetLayout(VIDEO_LAYOUT_3, false);
    QCOMPARE(g.Visible(), 4);

    // Four shown before, sixteen now, the rest on later turns, every one in its cell.
    g.manager.SetLayout(VIDEO_LAYOUT_20, false);
    QCOMPARE(g.Visible(), 20);
    // 64 panes less the 4 already visible and the 16 of the first batch leave 44 waiting.
    QCOMPARE(g.manager.PendingShows(), 44);
    QCOMPARE(g.Places(64), Cells(Expected(20)));
    // Forces the geometry to be computed at once; otherwise it would wait for a later layout event
    // and the rectangles read below would be stale.
    g.grid->activate();
    const QRect first = g.panes[0]->geometry();
    const QRect last = g.panes[63]->geometry();
    // Hidden widgets normally take no room in a layout. The waiting panes must hold their full
    // cells, or the visible ones would spread out and then shrink as others appear.
    QCOMPARE(last.size(), first.size());
    // Pane 63 sits at row 7, column 7, so it shares its x with pane 7 at the end of the first row
    // and its y with pane 56 at the start of the last.
    QCOMPARE(last.x(), g.panes[7]->x());
    QCOMPARE(last.y(), g.panes[56]->y());
    QVERIFY2(last.bottom() > 700, qPrintable(QStringLiteral("%1").arg(last.bottom())));
    QVERIFY(late.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(g.Visible(), 64, kServiceWaitMs);
    QCOMPARE(late.size(), 44);
    // Panes 0 to 3 were visible before and 4 to 19 came in the first batch, so the late ones begin
    // at 20, in list order.
    QCOMPARE(late.first(), g.panes[20]);
    QCOMPARE(g.panes[63]->geometry(), last);
    // Holding the cell is temporary: once shown, a pane must give up its place again when a later
    // layout hides it.
    for (QWidget* pane : qAsConst(g.panes))
        QVERIFY(!pane->sizePolicy().retainSizeWhenHidden());

    // Shown now when asked.
    g.manager.SetLayout(VIDEO_LAYOUT_3, false);
    g.manager.SetLayout(VIDEO_LAYOUT_19, false);
    // Layout 19 has 36 cells, so 4 + 16 are visible and 16 wait until FinishShowing() shows them
    // without another turn of the event loop.
    QCOMPARE(g.Visible(), 20);
    g.manager.FinishShowing();
    QCOMPARE(g.Visible(), 36);
    QCOMPARE(g.manager.PendingShows(), 0);
}

void TstLayoutManager::waitingPanesDropped_data()
{
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("smaller layout") << false << QList<int>{0, 1, 2, 3};
    // Pane 40 lies beyond the first batch, panes 0 to 15, so it is still hidden when it is
    // maximised.
    QTest::newRow("a waiting pane maximised") << true << QList<int>{40};
}

void TstLayoutManager::waitingPanesDropped()
{
    QFETCH(bool, maximise);
    QFETCH(QList<int>, shown);
    Grid g(64);
    int late = 0;
    g.manager.SetShowBatch(16, [&late](QWidget*) { ++late; });
    g.host.show();
    g.manager.SetLayout(VIDEO_LAYOUT_20, false);
    // No layout came before this one, so the first batch alone is visible, unlike the 20 in
    // manyPanesOverTurns().
    QCOMPARE(g.Visible(), 16);
    if (maximise)
        g.manager.Maximise(40);
    else
        g.manager.SetLayout(VIDEO_LAYOUT_3, false);
    RunTimersDueWithin(0);
    QList<int> visible;
    for (int i = 0; i < 64; ++i) {
        if (g.panes[i]->isVisibleTo(&g.host))
            visible << i;
        // Panes dropped while waiting must also lose the flag that holds their cell, although they
        // were never shown.
        QVERIFY(!g.panes[i]->sizePolicy().retainSizeWhenHidden());
    }
    QCOMPARE(visible, shown);
    // The callback must not run for dropped panes, nor for pane 40, which Maximise() shows
    // directly and not as part of a late batch.
    QCOMPARE(late, 0);
    QCOMPARE(g.manager.PendingShows(), 0);
}

HALVERN_TEST_MAIN(TstLayoutManager)
#include "tst_layout_manager.moc"
} // namespace tst_layout_manager
