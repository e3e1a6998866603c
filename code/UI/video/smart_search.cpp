/*
 * Turns mouse presses and drags on a playback pane into a grid of cell flags and sends that grid
 * to the player. SetArea gives the picture rectangle and from it the cell size, which the mouse
 * methods use to convert positions into rows and columns. A press toggles one cell and remembers
 * the point; the release spreads that cell's value over the dragged rectangle and pushes the grid.
 * Bind has to come first, since the library calls go to the bound window.
 */
#include "smart_search.h"
#include "client_codes.h"

#include <algorithm>

#include "svc_manager.h"
#include "video_play_status_bean.h"

namespace {

// A cell size of a picture length: length / cells rounded half up, never below 1 so
// that positions can always be divided by it.
int CellSize(int length, int cells)
{
    // 700 pixels over 22 columns give 31.8, so 32; 10 pixels give 0.45, which would round to 0 and
    // is raised to 1.
    return std::max(1, int(double(length) / cells + 0.5));
}

} // namespace

CSmartSearch::CSmartSearch(QObject* parent) : QObject(parent)
{
    std::fill(std::begin(m_aMacroBlock), std::end(m_aMacroBlock), 1);
}

void CSmartSearch::Bind(VideoPlayStatusBean* pPlayStatus, N_HWND pPlayWnd)
{
    m_pPlayStatus = pPlayStatus;
    m_pPlayWnd = pPlayWnd;
}

void CSmartSearch::SetArea(const QPoint& topLeft, const QPoint& bottomRight)
{
    m_rcArea = QRect(topLeft, bottomRight);
    // QRect's right is the last pixel inside, hence the + 1: from 0 to 703 is 704 pixels, or 32
    // per column.
    m_nCellWidth = CellSize(m_rcArea.right() - m_rcArea.left() + 1, kColumns);
    m_nCellHeight = CellSize(m_rcArea.bottom() - m_rcArea.top() + 1, kRows);
    Svc()->AvCirSmartPaneCoord(m_pPlayWnd, m_rcArea);
}

void CSmartSearch::SetDrawEnable(bool bEnable)
{
    m_bDrawEnable = bEnable;
    Svc()->AvSetSmartArea(m_pPlayWnd, m_bDrawEnable, m_aMacroBlock);
}

void CSmartSearch::SetDrawing(bool bOn)
{
    if (bOn)
        PushGrid();
    emit smartarea_draw(bOn);
}

void CSmartSearch::SetAllAreas(N_BOOL value)
{
    std::fill(std::begin(m_aMacroBlock), std::end(m_aMacroBlock), value);
    PushGrid();
}

bool CSmartSearch::Playing() const
{
    return m_pPlayStatus && m_pPlayStatus->status.lChnId != -1 && m_pPlayStatus->status.nPlaying != 0;
}

void CSmartSearch::OnMousePress(const QPoint& pos)
{
    // Stored even when nothing plays, because the release and SetDrawRect measure from this point.
    m_ptPress = pos;
    if (!Playing())
        return;
    Svc()->AvMouseLBtnDown(m_pPlayWnd, float(pos.x()), float(pos.y()));
    const int row = pos.y() / m_nCellHeight;
    const int column = pos.x() / m_nCellWidth;
    // Rounded cell sizes and clicks beyond the picture can give column 22 or row 18, which would
    // index outside the grid.
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns) {
        N_BOOL& cell = m_aMacroBlock[row * kColumns + column];
        // The new value also decides what a drag does: starting on a set cell clears the
        // rectangle, starting on a clear cell sets it.
        cell = cell == 0 ? 1 : 0;
    }
}

void CSmartSearch::OnMouseMove(const QPoint& pos)
{
    m_ptMove = pos;
    // While the picture is digitally zoomed, moves are not passed on as area drawing. A missing
    // play status counts as not zoomed.
    const bool zoomed = m_pPlayStatus && m_pPlayStatus->status.nDigitalZoom != 0;
    if (m_bDrawEnable && !zoomed)
        Svc()->AvMouseMove(m_pPlayWnd, float(pos.x()), float(pos.y()));
}

void CSmartSearch::OnMouseRelease(const QPoint& pos)
{
    Svc()->AvMouseLBtnUp(m_pPlayWnd, float(pos.x()), float(pos.y()));
    int x = pos.x();
    int y = pos.y();
    if (x < 0)
        x = 0;
    else if (x > m_rcArea.right())
        x = m_rcArea.right();
    if (y < 0)
        y = 0;
    else if (y > m_rcArea.bottom())
        y = m_rcArea.bottom();
    x = std::max(0, x); // an empty area has right and bottom -1
    y = std::max(0, y);
    // The upper limit is needed because cell sizes may be rounded down: a width of 714 gives cells
    // of 32, and x 713 would fall in column 22, while the last is 21.
    const int pressRow = std::min(std::max(0, m_ptPress.y()) / m_nCellHeight, kRows - 1);
    const int pressColumn = std::min(std::max(0, m_ptPress.x()) / m_nCellWidth, kColumns - 1);
    const int releaseRow = std::min(y / m_nCellHeight, kRows - 1);
    const int releaseColumn = std::min(x / m_nCellWidth, kColumns - 1);
    const N_BOOL value = m_aMacroBlock[pressRow * kColumns + pressColumn];
    // The drag may run in either direction, so the loops go from the smaller to the larger index,
    // both ends included.
    for (int row = std::min(pressRow, releaseRow); row <= std::max(pressRow, releaseRow); ++row) {
        for (int column = std::min(pressColumn, releaseColumn); column <= std::max(pressColumn, releaseColumn);
             ++column)
            m_aMacroBlock[row * kColumns + column] = value;
    }
    PushGrid();
}

void CSmartSearch::ApplyAreas()
{
    PushGrid();
}

void CSmartSearch::ApplyArea()
{
    Svc()->AvCirSmartPaneCoord(m_pPlayWnd, m_rcArea);
}

void CSmartSearch::SetDrawRect(const QPoint& pos)
{
    // Sorts the corners, so a drag up or to the left still gives a rectangle with its top left
    // first.
    const QRect rect(QPoint(std::min(m_ptPress.x(), pos.x()), std::min(m_ptPress.y(), pos.y())),
        QPoint(std::max(m_ptPress.x(), pos.x()), std::max(m_ptPress.y(), pos.y())));
    QRect answer;
    Svc()->AvSetDrawWndSize(m_pPlayWnd, rect, answer);
}

bool CSmartSearch::IsEmpty() const
{
    return std::none_of(std::begin(m_aMacroBlock), std::end(m_aMacroBlock), [](N_BOOL c) { return c == 1; });
}

void CSmartSearch::PushGrid()
{
    Svc()->AvSetSmartPaneStatus(m_pPlayWnd, m_aMacroBlock);
    Svc()->AvSetSmartArea(m_pPlayWnd, m_bDrawEnable, m_aMacroBlock);
}
