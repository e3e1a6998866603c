#pragma once
// Places a grid's pane widgets on a QGridLayout by pane layout: equal rows and columns,
// or big panes with small ones around them; maximises one pane and swaps two. The
// widgets and the grid layout belong to the caller. GUI thread only.
// With a show batch set, a layout that shows many hidden panes shows that many at once
// and the rest that many per later turn of the event loop, each in its cell from the
// start; FinishShowing() shows them all now.

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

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
    // Hidden panes shown per event-loop turn by a layout; 0 (the default) shows all at
    // once. shownLate is called for each pane shown on a later turn.
    void SetShowBatch(int panes, std::function<void(QWidget*)> shownLate = {})
    {
        m_nShowBatch = panes;
        m_shownLate = std::move(shownLate);
    }
    // Shows the panes still waiting for their turn.
    void FinishShowing();
    int PendingShows() const { return m_lstPending.size(); }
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
    // Shows up to count waiting panes; asks for another turn while some wait.
    void ShowPending(int count);
    // Forgets the waiting panes without showing them.
    void DropPending();
    void AskTurn();

    int m_nShowBatch = 0;
    std::function<void(QWidget*)> m_shownLate;
    QList<QPointer<QWidget>> m_lstPending; // placed, hidden, keeping their cells
    bool m_bTurnAsked = false;
    QObject m_turns; // context of the next turn's call; it goes with the manager
};
