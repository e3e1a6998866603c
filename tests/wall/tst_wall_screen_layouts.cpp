// The split arrangements of a wall window: every layout tiles its grid exactly with the
// library's number of sub-windows; spot checks of the spanning places.
#include <QtTest>

#include "svc_common_util.h"
#include "test_main.h"
#include "wall_screen_layouts.h"

namespace tst_wall_screen_layouts {

// One test checks every layout as a whole by counting covered cells. The other pins single panes,
// because a tiling can be complete while its panes are in the wrong order.
class TstWallScreenLayouts : public QObject
{
    Q_OBJECT
private slots:
    void arrangements_data();
    void arrangements();
    void spanningPlaces_data();
    void spanningPlaces();
};

void TstWallScreenLayouts::arrangements_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("cols"); // 0 without an arrangement
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("panes");
    // The struct lists rows before columns, while the test's columns take cols first; the loop
    // below swaps them when it fills a row.
    const struct {
        int layout, rows, cols, panes;
    } rows[] = {{0, 1, 1, 1}, {1, 1, 2, 2}, {2, 1, 3, 3}, {3, 2, 2, 4}, {4, 3, 3, 4}, {6, 3, 3, 5}, {7, 3, 3, 5},
        {8, 3, 3, 6}, {9, 3, 3, 7}, {10, 4, 4, 8}, {11, 3, 3, 9}, {12, 5, 5, 10}, {13, 4, 4, 10}, {14, 4, 4, 13},
        {15, 4, 4, 16}, {16, 5, 5, 17}, {17, 5, 5, 25}, {18, 7, 7, 32}, {19, 6, 6, 36}, {20, 8, 8, 64}};
    for (const auto& r : rows)
        QTest::addRow("layout %d", r.layout) << r.layout << r.cols << r.rows << r.panes;
    // Ids below, inside and above the used range that have no arrangement. The library still
    // counts one sub-window for them, and cols 0 sends the test into its refusal branch.
    for (int none : {-1, 5, 21})
        QTest::addRow("layout %d", none) << none << 0 << 0 << 1;
}

void TstWallScreenLayouts::arrangements()
{
    QFETCH(int, layout);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, panes);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(layout), panes);
    WallArrangement a;
    // A marker value: a refused layout must leave the caller's arrangement untouched.
    a.rows = 99;
    if (cols == 0) {
        QVERIFY(!GetWallArrangement(layout, a));
        QCOMPARE(a.rows, 99);
        return;
    }
    QVERIFY(GetWallArrangement(layout, a));
    QCOMPARE(a.rows, rows);
    QCOMPARE(a.cols, cols);
    QCOMPARE(a.places.size(), panes);
    // One counter for each grid cell, row by row. Layout 4 has 9 cells and 4 panes: pane 1 covers
    // 2 x 2 = 4 of them and the other three share the remaining 5.
    QVector<int> cover(a.rows * a.cols, 0);
    for (const WallPanePlace& p : a.places) {
        // Checked before counting, so the index r * cols + c cannot leave the vector.
        QVERIFY(p.row >= 0 && p.col >= 0 && p.row + p.rowSpan <= a.rows && p.col + p.colSpan <= a.cols);
        for (int r = p.row; r < p.row + p.rowSpan; ++r)
            for (int c = p.col; c < p.col + p.colSpan; ++c)
                ++cover[r * a.cols + c];
    }
    // A 0 would be a gap and a 2 an overlap, so all ones means an exact tiling.
    QCOMPARE(cover, QVector<int>(a.rows * a.cols, 1));
}

void TstWallScreenLayouts::spanningPlaces_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("pane");
    QTest::addColumn<QRect>("place"); // x col, y row, width cols, height rows
    QTest::newRow("4: p1") << 4 << 1 << QRect(1, 0, 2, 2);
    QTest::newRow("6: p2 right column") << 6 << 2 << QRect(2, 0, 1, 3);
    QTest::newRow("6: p3 middle") << 6 << 3 << QRect(1, 1, 1, 1);
    QTest::newRow("9: p5") << 9 << 5 << QRect(1, 2, 1, 1);
    QTest::newRow("10: p4 bottom row") << 10 << 4 << QRect(0, 3, 1, 1);
    QTest::newRow("13: p6") << 13 << 6 << QRect(0, 3, 1, 1);
    QTest::newRow("14: p5 centre") << 14 << 5 << QRect(1, 1, 2, 2);
    QTest::newRow("16: p6 centre") << 16 << 6 << QRect(1, 1, 3, 3);
    QTest::newRow("16: p13") << 16 << 13 << QRect(1, 4, 1, 1);
    QTest::newRow("18: p8") << 18 << 8 << QRect(0, 2, 2, 2);
    // Column 2 and row 2 with a span of 3 cover columns and rows 2 to 4 of the 7 x 7 grid.
    QTest::newRow("18: p9") << 18 << 9 << QRect(2, 2, 3, 3);
    QTest::newRow("18: p16") << 18 << 16 << QRect(5, 4, 1, 1);
}

void TstWallScreenLayouts::spanningPlaces()
{
    QFETCH(int, layout);
    QFETCH(int, pane);
    QFETCH(QRect, place);
    WallArrangement a;
    QVERIFY(GetWallArrangement(layout, a));
    const WallPanePlace& p = a.places.at(pane);
    QCOMPARE(QRect(p.col, p.row, p.colSpan, p.rowSpan), place);
}

HALVERN_TEST_MAIN(TstWallScreenLayouts)
#include "tst_wall_screen_layouts.moc"
} // namespace tst_wall_screen_layouts
