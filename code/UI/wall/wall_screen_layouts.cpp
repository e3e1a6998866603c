/*
 * Turns a split layout number into a grid size and a list of places. Even splits come from
 * EvenArrangement; the others mix hand-written spanning places with runs of single cells from
 * WallRun. The position in the list is the sub-window index, so the order of the appends matters
 * as much as the coordinates. In each layout the places cover the whole grid without overlapping.
 */
#include "wall_screen_layouts.h"

namespace {

WallArrangement EvenArrangement(int n)
{
    WallArrangement a;
    a.rows = n;
    a.cols = n;
    // Row by row, so the index is r * n + c: with n = 3, row 1 and column 2 give index 5.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            a.places.append({r, c, 1, 1});
    return a;
}

// Places of single cells along a row (or down a column when down is set).
void WallRun(WallArrangement& a, int row, int col, int count, bool down = false)
{
    for (int k = 0; k < count; ++k)
        a.places.append(down ? WallPanePlace{row + k, col, 1, 1} : WallPanePlace{row, col + k, 1, 1});
}

} // namespace

// Builds the result in a local and copies it at the end, so out stays unchanged when the layout is
// refused.
bool GetWallArrangement(int layout, WallArrangement& out)
{
    WallArrangement a;
    switch (layout) {
    case 0:
        a = EvenArrangement(1);
        break;
    case 1:
    case 2:
        a.rows = 1;
        // Layout 1 gives two columns and layout 2 gives three, in a single row.
        a.cols = layout + 1;
        WallRun(a, 0, 0, a.cols);
        break;
    case 3:
        a = EvenArrangement(2);
        break;
    case 4:
        a.rows = a.cols = 3;
        // Index 0 is the full-height left column, index 1 the 2 by 2 block beside it, 2 and 3 the
        // cells below that block: 3 + 4 + 1 + 1 = 9 cells of the 3 by 3 grid.
        a.places = {{0, 0, 3, 1}, {0, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 1, 1}};
        break;
    case 6:
        a.rows = a.cols = 3;
        a.places = {{0, 0, 3, 1}, {0, 1, 1, 1}, {0, 2, 3, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}};
        break;
    case 7:
        a.rows = a.cols = 3;
        a.places = {{0, 0, 3, 1}, {0, 1, 3, 1}};
        WallRun(a, 0, 2, 3, true);
        break;
    case 8:
        a.rows = a.cols = 3;
        a.places = {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}};
        WallRun(a, 2, 0, 3);
        break;
    case 9:
        a.rows = a.cols = 3;
        a.places = {{0, 0, 3, 1}};
        for (int m = 0; m < 3; ++m)
            WallRun(a, m, 1, 2);
        break;
    case 10:
        a.rows = a.cols = 4;
        a.places = {{0, 0, 3, 3}};
        WallRun(a, 0, 3, 3, true);
        WallRun(a, 3, 0, 4);
        break;
    case 11:
        a = EvenArrangement(3);
        break;
    case 12:
        a.rows = a.cols = 5;
        a.places = {{0, 0, 4, 4}};
        // The run down the right side stops at row 3, because the corner cell belongs to the
        // bottom row: 1 + 4 + 5 = 10 places.
        WallRun(a, 0, 4, 4, true);
        WallRun(a, 4, 0, 5);
        break;
    case 13:
        a.rows = a.cols = 4;
        a.places = {{0, 0, 2, 2}, {0, 2, 2, 2}};
        WallRun(a, 2, 0, 4);
        WallRun(a, 3, 0, 4);
        break;
    case 14:
        a.rows = a.cols = 4;
        WallRun(a, 0, 0, 4);
        a.places += {{1, 0, 1, 1}, {1, 1, 2, 2}, {1, 3, 1, 1}, {2, 0, 1, 1}, {2, 3, 1, 1}};
        WallRun(a, 3, 0, 4);
        break;
    case 15:
        a = EvenArrangement(4);
        break;
    case 16:
        a.rows = a.cols = 5;
        WallRun(a, 0, 0, 5);
        // The single cells left and right of the 3 by 3 centre are listed row by row; with the
        // full rows above and below there are 17 places.
        a.places += {{1, 0, 1, 1}, {1, 1, 3, 3}, {1, 4, 1, 1}, {2, 0, 1, 1}, {2, 4, 1, 1}, {3, 0, 1, 1}, {3, 4, 1, 1}};
        WallRun(a, 4, 0, 5);
        break;
    case 17:
        a = EvenArrangement(5);
        break;
    case 18:
        a.rows = a.cols = 7;
        a.places = {{0, 0, 2, 2}, {0, 2, 2, 2}};
        WallRun(a, 0, 4, 3);
        WallRun(a, 1, 4, 3);
        // Three 2 by 2 blocks, one 3 by 3 block and 28 single cells fill the 49 cells, 32 places
        // in all. Row 4 is written out because the large block still takes its columns 2 to 4.
        a.places += {{2, 0, 2, 2}, {2, 2, 3, 3}};
        WallRun(a, 2, 5, 2);
        WallRun(a, 3, 5, 2);
        a.places += {{4, 0, 1, 1}, {4, 1, 1, 1}, {4, 5, 1, 1}, {4, 6, 1, 1}};
        WallRun(a, 5, 0, 7);
        WallRun(a, 6, 0, 7);
        break;
    case 19:
        a = EvenArrangement(6);
        break;
    case 20:
        a = EvenArrangement(8);
        break;
    default:
        return false;
    }
    out = a;
    return true;
}
