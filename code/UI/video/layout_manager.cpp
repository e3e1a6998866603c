/*
 * Turns a layout number into a list of grid cells and puts the pane widgets into them, list entry
 * i into cell i. SetLayout does the main work: it empties the grid, places the panes, sets the
 * stretch and shows them, leaving part of the hidden ones on a pending list when a batch is set.
 * Zero-delay timer turns work that list off through AskTurn and ShowPending, or FinishShowing does
 * so at once. SetPaneList, SetLayout and Maximise drop the list first, so that no pane of an older
 * arrangement appears late.
 */
#include "layout_manager.h"

#include <QGridLayout>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "log_util.h"

namespace {

using Cell = LayoutManager::Cell;

// Equals the largest count Arrangement gives, 8 for layout 20. SetStretch resets no line beyond
// it, so a bigger layout needs a bigger value here.
constexpr int kMaxStretchLines = 8;

// Every cell of an n x n grid, row by row.
QList<Cell> Even(int n)
{
    QList<Cell> cells;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            cells.append({row, column, 1, 1});
    return cells;
}

// Cells along one row from a first column.
void AlongRow(QList<Cell>& cells, int row, int firstColumn, int count)
{
    for (int i = 0; i < count; ++i)
        cells.append({row, firstColumn + i, 1, 1});
}

// A hidden widget that keeps its cell in the grid layout, or one that gives it up.
void KeepCellWhenHidden(QWidget* pane, bool keep)
{
    // A grid layout normally leaves hidden widgets out of its geometry, so panes shown turn by
    // turn would shift their neighbours. The policy is read, changed and set back to keep its
    // other parts.
    QSizePolicy policy = pane->sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    pane->setSizePolicy(policy);
}

// Cells down one column from a first row.
void DownColumn(QList<Cell>& cells, int column, int firstRow, int count)
{
    for (int i = 0; i < count; ++i)
        cells.append({firstRow + i, column, 1, 1});
}

}  // namespace

LayoutManager::LayoutManager(QGridLayout* grid) : m_pGrid(grid) {}

void LayoutManager::SetPaneList(const QList<QWidget*>& panes)
{
    // Must run while the old panes still wait: it also takes back the size policy they were given.
    // The grid itself is not touched until the next layout call.
    DropPending();
    m_lstPanes = panes;
}

// The spans fill a d x d square without overlap. Layout 8, for example, has one 2 x 2 cell, two
// cells down column 2 and three along row 2: 4 + 2 + 3 = 9 = 3 x 3, for six panes.
QList<Cell> LayoutManager::Arrangement(VIDEO_LAYOUT_E layout, int* stretchCount)
{
    QList<Cell> cells;
    int d = 2;
    switch (layout) {
    case VIDEO_LAYOUT_0:
        cells = Even(1);
        d = 1;
        break;
    case VIDEO_LAYOUT_2:
        cells = {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 3, 1}};
        d = 3;
        break;
    case VIDEO_LAYOUT_4:
        cells = {{0, 0, 3, 1}, {0, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 1, 1}};
        d = 3;
        break;
    case VIDEO_LAYOUT_7:
        cells = {{0, 0, 3, 1}, {0, 1, 3, 1}};
        DownColumn(cells, 2, 0, 3);
        d = 3;
        break;
    case VIDEO_LAYOUT_8:
        cells = {{0, 0, 2, 2}};
        DownColumn(cells, 2, 0, 2);
        AlongRow(cells, 2, 0, 3);
        d = 3;
        break;
    case VIDEO_LAYOUT_9:
        cells = {{0, 0, 3, 1}};
        for (int row = 0; row < 3; ++row)
            AlongRow(cells, row, 1, 2);
        d = 3;
        break;
    case VIDEO_LAYOUT_10:
        cells = {{0, 0, 3, 3}};
        DownColumn(cells, 3, 0, 3);
        AlongRow(cells, 3, 0, 4);
        d = 4;
        break;
    case VIDEO_LAYOUT_11:
        cells = Even(3);
        d = 3;
        break;
    case VIDEO_LAYOUT_12:
        cells = {{0, 0, 4, 4}};
        DownColumn(cells, 4, 0, 4);
        AlongRow(cells, 4, 0, 5);
        d = 5;
        break;
    case VIDEO_LAYOUT_13:
        cells = {{0, 0, 2, 2}, {0, 2, 2, 2}};
        AlongRow(cells, 2, 0, 4);
        AlongRow(cells, 3, 0, 4);
        d = 4;
        break;
    case VIDEO_LAYOUT_14:
        AlongRow(cells, 0, 0, 4);
        // The top row takes entries 0 to 3 and {1, 0} entry 4, so the big 2 x 2 cell belongs to
        // list entry 5, not to the first one.
        cells.append({{1, 0, 1, 1}, {1, 1, 2, 2}, {1, 3, 1, 1}, {2, 0, 1, 1}, {2, 3, 1, 1}});
        AlongRow(cells, 3, 0, 4);
        d = 4;
        break;
    case VIDEO_LAYOUT_15:
        cells = Even(4);
        d = 4;
        break;
    case VIDEO_LAYOUT_16:
        AlongRow(cells, 0, 0, 5);
        cells.append({{1, 0, 1, 1}, {1, 1, 3, 3}, {1, 4, 1, 1}, {2, 0, 1, 1}, {2, 4, 1, 1}, {3, 0, 1, 1},
            {3, 4, 1, 1}});
        AlongRow(cells, 4, 0, 5);
        d = 5;
        break;
    case VIDEO_LAYOUT_17:
        cells = Even(5);
        d = 5;
        break;
    case VIDEO_LAYOUT_18:
        // 32 panes on 7 x 7: two 2 x 2 cells and six small ones on top, then a 2 x 2, a 3 x 3 and
        // eight small ones, then two full rows of seven.
        cells = {{0, 0, 2, 2}, {0, 2, 2, 2}};
        AlongRow(cells, 0, 4, 3);
        AlongRow(cells, 1, 4, 3);
        cells.append({{2, 0, 2, 2}, {2, 2, 3, 3}, {2, 5, 1, 1}, {2, 6, 1, 1}, {3, 5, 1, 1}, {3, 6, 1, 1},
            {4, 0, 1, 1}, {4, 1, 1, 1}, {4, 5, 1, 1}, {4, 6, 1, 1}});
        AlongRow(cells, 5, 0, 7);
        AlongRow(cells, 6, 0, 7);
        d = 7;
        break;
    case VIDEO_LAYOUT_19:
        cells = Even(6);
        d = 6;
        break;
    case VIDEO_LAYOUT_20:
        cells = Even(8);
        d = 8;
        break;
    default:  // 1, 5, 6, 21, 27 and anything unknown: as layout 3
        cells = Even(2);
        d = 2;
        break;
    }
    if (stretchCount)
        *stretchCount = d;
    return cells;
}

void LayoutManager::SetStretch(int count)
{
    for (int line = 0; line < kMaxStretchLines; ++line) {
        m_pGrid->setRowStretch(line, line < count ? 1 : 0);
        m_pGrid->setColumnStretch(line, line < count ? 1 : 0);
    }
}

void LayoutManager::TakeOut(int count)
{
    DropPending();
    for (int i = 0; i < count && i < m_lstPanes.size(); ++i) {
        if (QWidget* pane = m_lstPanes.at(i)) {
            m_pGrid->removeWidget(pane);
            pane->hide();
        }
    }
}

void LayoutManager::SetLayout(VIDEO_LAYOUT_E layout, bool force)
{
    if (!m_pGrid) {
        UI_LOG(4, "pContainer is null");
        return;
    }
    // Returns before the pending list is dropped, so asking again for the current layout does not
    // disturb panes still waiting for their turn.
    if (layout == m_eLayout && !force)
        return;
    DropPending();
    m_eLayout = layout;
    int d = 0;
    const QList<Cell> cells = Arrangement(layout, &d);
    // A list shorter than the arrangement places what it holds.
    m_nShown = qMin(cells.size(), m_lstPanes.size());
    // Every widget leaves the grid; those shown again are not hidden on the way, which
    // would unmap and map their native windows for nothing.
    for (int i = 0; i < m_lstPanes.size(); ++i) {
        if (QWidget* pane = m_lstPanes.at(i)) {
            m_pGrid->removeWidget(pane);
            if (i >= m_nShown)
                pane->hide();
        }
    }
    for (int i = 0; i < m_nShown; ++i) {
        const Cell& cell = cells.at(i);
        if (QWidget* pane = m_lstPanes.at(i))
            m_pGrid->addWidget(pane, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
    SetStretch(d);
    // Counts only panes that are hidden now. With a batch of 4 and nine hidden panes, four are
    // shown here and five wait; without a batch the count covers them all.
    int atOnce = m_nShowBatch > 0 ? m_nShowBatch : m_nShown;
    for (int i = 0; i < m_nShown; ++i) {
        QWidget* pane = m_lstPanes.at(i);
        if (!pane)
            continue;
        if (!pane->isHidden() || atOnce > 0) {
            // Has to be read before show(), which ends the hidden state.
            atOnce -= pane->isHidden() ? 1 : 0;
            pane->show();
            continue;
        }
        KeepCellWhenHidden(pane, true);
        m_lstPending.append(pane);
    }
    AskTurn();
}

void LayoutManager::AskTurn()
{
    if (m_lstPending.isEmpty() || m_bTurnAsked)
        return;
    m_bTurnAsked = true;
    // At most one turn is outstanding. The flag falls before ShowPending runs, because that asks
    // for the next turn itself; m_turns as context cancels the call when the manager is destroyed.
    QTimer::singleShot(0, &m_turns, [this] {
        m_bTurnAsked = false;
        ShowPending(m_nShowBatch);
    });
}

void LayoutManager::ShowPending(int count)
{
    while (count > 0 && !m_lstPending.isEmpty()) {
        // Taken off the list before it is shown, so the list is already consistent when the
        // callback runs. A pane deleted while waiting reads as null and does not use up the count.
        QWidget* pane = m_lstPending.takeFirst();
        if (!pane)
            continue;
        // Back to the normal policy, so that hiding the pane later frees its cell.
        KeepCellWhenHidden(pane, false);
        pane->show();
        if (m_shownLate)
            m_shownLate(pane);
        --count;
    }
    AskTurn();
}

void LayoutManager::FinishShowing()
{
    ShowPending(m_lstPending.size());
}

void LayoutManager::DropPending()
{
    for (QWidget* pane : qAsConst(m_lstPending)) {
        if (pane)
            KeepCellWhenHidden(pane, false);
    }
    m_lstPending.clear();
}

void LayoutManager::Restore()
{
    SetLayout(m_eLayout, true);
}

void LayoutManager::Maximise(int index)
{
    // This layout already shows a single pane.
    if (m_eLayout == VIDEO_LAYOUT_0)
        return;
    if (index < 0 || index >= m_lstPanes.size()) {
        UI_LOG(3, QStringLiteral("Invalid pane [%1]").arg(index));
        return;
    }
    if (!m_pGrid) {
        UI_LOG(4, "pContainer is null");
        return;
    }
    // Every placed widget leaves, also one maximised before, so that no two share the cell.
    TakeOut(m_lstPanes.size());
    QWidget* pane = m_lstPanes.at(index);
    // m_eLayout stays as it was, so an unforced SetLayout with the same layout would return early;
    // Restore therefore forces it.
    m_nShown = 1;
    SetStretch(1);
    if (pane) {
        m_pGrid->addWidget(pane, 0, 0);
        pane->show();
    }
}

void LayoutManager::SwapPanes(QWidget* a, QWidget* b)
{
    if (!m_pGrid) {
        UI_LOG(4, "pContainer is null");
        return;
    }
    const int itemA = a ? m_pGrid->indexOf(a) : -1;
    const int itemB = b ? m_pGrid->indexOf(b) : -1;
    if (itemA < 0 || itemB < 0) {
        // One of the two is not in the grid, so there are no cells to exchange; the current layout
        // is placed again from the list.
        SetLayout(m_eLayout, true);
        UI_LOG(3, QStringLiteral("Invalid param (src: %1, des: %2)").arg(itemA).arg(itemB));
        return;
    }
    int rowA = 0, columnA = 0, rowSpanA = 1, columnSpanA = 1;
    int rowB = 0, columnB = 0, rowSpanB = 1, columnSpanB = 1;
    // Both positions are read before either widget leaves, since a removal shifts the item
    // indexes. Spans change hands too: a pane from a 2 x 2 cell swapped with a small one becomes
    // small.
    m_pGrid->getItemPosition(itemA, &rowA, &columnA, &rowSpanA, &columnSpanA);
    m_pGrid->getItemPosition(itemB, &rowB, &columnB, &rowSpanB, &columnSpanB);
    m_pGrid->removeWidget(a);
    m_pGrid->removeWidget(b);
    m_pGrid->addWidget(b, rowA, columnA, rowSpanA, columnSpanA);
    m_pGrid->addWidget(a, rowB, columnB, rowSpanB, columnSpanB);
    const int listA = m_lstPanes.indexOf(a);
    const int listB = m_lstPanes.indexOf(b);
    // Keeps the list in step with the grid; otherwise the next SetLayout would undo the swap.
    if (listA >= 0 && listB >= 0)
        m_lstPanes.swapItemsAt(listA, listB);
}

VIDEO_LAYOUT_E LayoutManager::LayoutForCount(int n)
{
    // The limits below are the cell counts of the layouts returned: 5 panes get layout 11 with
    // nine cells, 26 get layout 18 with 32. Above 36 the answer is always layout 20, which has 64
    // cells.
    if (n <= 0) {
        UI_LOG(3, QStringLiteral("Invalid num [%1]").arg(n));
        return VIDEO_LAYOUT_NONE;
    }
    if (n == 1)
        return VIDEO_LAYOUT_0;
    if (n <= 4)
        return VIDEO_LAYOUT_3;
    if (n <= 9)
        return VIDEO_LAYOUT_11;
    if (n <= 16)
        return VIDEO_LAYOUT_15;
    if (n <= 25)
        return VIDEO_LAYOUT_17;
    if (n <= 32)
        return VIDEO_LAYOUT_18;
    if (n <= 36)
        return VIDEO_LAYOUT_19;
    return VIDEO_LAYOUT_20;
}
