/*
 * Paints a pane layout as dotted lines on top of an ordinary frame. The setters store the layout
 * code and the drawing switch and ask for a repaint; paintEvent then lets the frame draw itself
 * and hands the current size to a short-lived SplitLines. That helper turns the code into full or
 * partial lines on a grid of equal cells. Nothing is cached, so a resized widget gets its lines
 * from the new size.
 */
#include "wall_grid.h"

#include <QPainter>

#include "color_table.h"
#include "svc_types.h"

namespace {

// Black, from the shared colour table.
const int kSplitLineColour = 17;

// Draws the split lines of one layout; every position divides first and multiplies after.
class SplitLines
{
public:
    // Keeps only a reference to the painter, so the object must not outlive it.
    SplitLines(QPainter& painter, int w, int h) : m_p(painter), m_w(w), m_h(h) { }

    void V(int x, int y0, int y1) { m_p.drawLine(x, y0, x, y1); }
    void H(int y, int x0, int x1) { m_p.drawLine(x0, y, x1, y); }
    // x = k * (W / n) for k = 1 to n - 1 over the full height, and likewise rows.
    void Grid(int n)
    {
        // The division rounds down and the last cell takes the remainder. With width 100 and n = 8
        // the step is 12, the last line falls on 84 and the last column is 16 wide.
        for (int k = 1; k < n; ++k) {
            V(k * (m_w / n), 0, m_h);
            H(k * (m_h / n), 0, m_w);
        }
    }
    // X(n, n) can fall short of the edge: for width 100, X(3, 3) is 99. Using the same rounding
    // for line ends and line positions makes partial lines meet the lines they join.
    int X(int k, int n) const { return k * (m_w / n); }
    int Y(int k, int n) const { return k * (m_h / n); }

    // Returns false for a layout without lines.
    bool Draw(int type)
    {
        const int w = m_w;
        const int h = m_h;
        switch (type) {
        case VIDEO_LAYOUT_1:
            V(w / 2, 0, h);
            return true;
        case VIDEO_LAYOUT_2:
            V(X(1, 3), 0, h);
            V(X(2, 3), 0, h);
            return true;
        case VIDEO_LAYOUT_3:
            V(w / 2, 0, h);
            H(h / 2, 0, w);
            return true;
        case VIDEO_LAYOUT_4:
            // Four panes: a full-height left column, a large pane of two by two cells at the top
            // right and two small ones below it.
            V(X(1, 3), 0, h);
            V(X(2, 3), Y(2, 3), h);
            H(Y(2, 3), X(1, 3), X(3, 3));
            return true;
        case VIDEO_LAYOUT_6:
        case VIDEO_LAYOUT_7:
        case VIDEO_LAYOUT_9: {
            // Codes 6 and 7 give five panes, one split column and two whole ones; code 9 gives
            // seven, with two split columns.
            V(X(1, 3), 0, h);
            V(X(2, 3), 0, h);
            // The split column: the middle one, the right one, or both right of the left column.
            const int from = type == VIDEO_LAYOUT_7 ? X(2, 3) : X(1, 3);
            const int to = type == VIDEO_LAYOUT_6 ? X(2, 3) : X(3, 3);
            H(Y(1, 3), from, to);
            H(Y(2, 3), from, to);
            return true;
        }
        case VIDEO_LAYOUT_8:
            // Six panes: a large one of two by two cells at the top left, two to its right and
            // three along the bottom.
            V(X(2, 3), 0, h);
            V(X(1, 3), Y(2, 3), h);
            H(Y(1, 3), X(2, 3), X(3, 3));
            H(Y(2, 3), 0, X(3, 3));
            return true;
        case VIDEO_LAYOUT_10:
            // Eight panes: a large one of three by three cells, three to its right and four along
            // the bottom.
            V(X(3, 4), 0, h);
            V(X(1, 4), Y(3, 4), h);
            V(X(2, 4), Y(3, 4), h);
            H(Y(3, 4), 0, w);
            H(Y(1, 4), X(3, 4), X(4, 4));
            H(Y(2, 4), X(3, 4), X(4, 4));
            return true;
        case VIDEO_LAYOUT_12:
            // Ten panes: a large one of four by four cells, four to its right and five along the
            // bottom. The loop draws the short lines at k = 1 to 3; the fourth ones are the full
            // lines around it.
            V(X(4, 5), 0, h);
            for (int k = 1; k <= 3; ++k) {
                V(X(k, 5), Y(4, 5), h);
                H(Y(k, 5), X(4, 5), X(5, 5));
            }
            H(Y(4, 5), 0, w);
            return true;
        case VIDEO_LAYOUT_13:
            // Ten panes: two large ones in the upper half and two rows of four below.
            V(X(2, 4), 0, h);
            V(X(1, 4), Y(2, 4), h);
            V(X(3, 4), Y(2, 4), h);
            H(Y(2, 4), 0, w);
            H(Y(3, 4), 0, w);
            return true;
        case VIDEO_LAYOUT_14:
            // Thirteen panes: one of two by two cells in the centre and a ring of twelve. The
            // middle lines are drawn in two pieces each, so that they stop at the centre pane.
            V(X(1, 4), 0, h);
            V(X(3, 4), 0, h);
            V(X(2, 4), 0, Y(1, 4));
            V(X(2, 4), Y(3, 4), h);
            H(Y(1, 4), 0, w);
            H(Y(3, 4), 0, w);
            H(Y(2, 4), 0, X(1, 4));
            H(Y(2, 4), X(3, 4), X(4, 4));
            return true;
        case VIDEO_LAYOUT_15:
            Grid(4);
            return true;
        case VIDEO_LAYOUT_16:
            // Seventeen panes: one of three by three cells in the centre and a ring of sixteen.
            // The loop adds the ring's inner divisions and leaves the centre open.
            V(X(1, 5), 0, h);
            V(X(4, 5), 0, h);
            H(Y(1, 5), 0, w);
            H(Y(4, 5), 0, w);
            for (int k = 2; k <= 3; ++k) {
                V(X(k, 5), 0, Y(1, 5));
                V(X(k, 5), Y(4, 5), h);
                H(Y(k, 5), 0, X(1, 5));
                H(Y(k, 5), X(4, 5), X(5, 5));
            }
            return true;
        case VIDEO_LAYOUT_11:
            Grid(3);
            return true;
        case VIDEO_LAYOUT_17:
            Grid(5);
            return true;
        case VIDEO_LAYOUT_19:
            Grid(6);
            return true;
        case VIDEO_LAYOUT_20:
            Grid(8);
            return true;
        default:
            // A code without a case draws nothing, so the widget then looks like a plain frame.
            return false;
        }
    }

private:
    QPainter& m_p;
    int m_w;
    int m_h;
};

} // namespace

WallGrid::WallGrid(QWidget* parent) : QFrame(parent) {}

void WallGrid::SetLayoutType(int layoutType)
{
    if (m_layoutType == layoutType)
        return;
    m_layoutType = layoutType;
    // update() only schedules a paint, so setting layout and drawing one after the other normally
    // costs a single repaint.
    update();
}

void WallGrid::SetDrawing(bool drawing)
{
    if (m_drawing == drawing)
        return;
    m_drawing = drawing;
    update();
}

void WallGrid::paintEvent(QPaintEvent* event)
{
    // The frame goes first so that its background does not cover the lines, and its own painting
    // has ended before a second painter opens on this widget.
    QFrame::paintEvent(event);
    if (!m_drawing)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(UI_COLOR_TABLE[kSplitLineColour], 1, Qt::DotLine));
    SplitLines(painter, width(), height()).Draw(m_layoutType);
}
