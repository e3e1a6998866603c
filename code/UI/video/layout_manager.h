#pragma once
// Places a grid's pane widgets on a QGridLayout by pane layout: equal rows and columns,
// or big panes with small ones around them; maximises one pane and swaps two. The
// widgets and the grid layout belong to the caller. GUI thread only.

#include <QList>

#include "svc_types.h"

class QGridLayout;
class QWidget;

class LayoutManager
{
public:
    explicit LayoutManager(QGridLayout* grid);

    void SetPaneList(const QList<QWidget*>& panes);
    // Places the list's widgets for the layout; the current layout again only when forced.
    void SetLayout(VIDEO_LAYOUT_E layout, bool force);
    void Restore();
    // Shows list entry index alone; the current layout is kept for Restore.
    void Maximise(int index);
    // Exchanges the cells and list positions of two placed widgets.
    void SwapPanes(QWidget* a, QWidget* b);
    // The smallest standard layout for n panes; 27 for n below 1.
    static VIDEO_LAYOUT_E LayoutForCount(int n);

    // One pane's place in a layout.
    struct Cell
    {
        int row;
        int column;
        int rowSpan;
        int columnSpan;
    };
    // The cells of a layout in pane order, and the rows and columns that share the area.
    static QList<Cell> Arrangement(VIDEO_LAYOUT_E layout, int* stretchCount = nullptr);

    // Read by the pane grid.
    VIDEO_LAYOUT_E m_eLayout = VIDEO_LAYOUT_NONE;
    QList<QWidget*> m_lstPanes;
    QGridLayout* m_pGrid;
    int m_nShown = 0;

private:
    void SetStretch(int count);
    void TakeOut(int count);
};
