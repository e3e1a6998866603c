/*
 * Builds and edits the grid of panes standing for a wall's screens, and turns it into bindings,
 * screen formats and windows. SetWallInfo comes first: it fills m_cells, indexed by wall position,
 * which the other methods read and change along with the grid layout. Panes report back through
 * signals; a drag runs from OnStartPos through mouseMoveEvent and StartDrag to OnEndPos and
 * EndDrag, which swaps two screens in binding mode and selects a rectangle otherwise. Loaded
 * windows become splices, and SaveSpliceWnds compares the grid with the loaded list to find which
 * windows to close and open.
 */
#include "wall_wnd.h"

#include <QDrag>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMap>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

#include "client_codes.h"
#include "pop_info.h"
#include "ui_wall_wnd.h"
#include "video_play.h"
#include "wall_cfg_pane.h"

namespace {

const char* const kWallWndLogSource = "code/UI/wall_wnd";
// Stands for "no format of its own": SetWallInfo gives it to screens missing from mapScreenFmt,
// and GetResolutionInfo leaves such screens out again.
const int kWallWndNoFormat = 27;
// A window this many wall units wide or high covers two screens or more.
const long long kWallSpliceMinUnits = 2LL * kWallUnitsPerScreen - 1;

void WallWndLog(int level, const QString& text, int line)
{
    Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kWallWndLogSource, line, text);
}

void RunGridDrag(WallWnd* grid, QMimeData* data)
{
    auto* drag = new QDrag(grid);
    // The drag owns its data; the caller's copy is handed over here.
    auto* own = new QMimeData;
    // The payload travels as dynamic properties, not as MIME formats, so these are all that is
    // copied. A runner that adds real formats to the data would lose them here.
    for (const QByteArray& name : data->dynamicPropertyNames())
        own->setProperty(name.constData(), data->property(name.constData()));
    drag->setMimeData(own);
    drag->exec(Qt::MoveAction);
    delete drag;
}

// One runner shared by all grids; the function-local static is built at first use.
WallWnd::DragRunner& GridDragRunner()
{
    static WallWnd::DragRunner runner = &RunGridDrag;
    return runner;
}

// Brings the values derived from the channel and the style back in line. Call it after changing a
// pane's channel or span directly; -1 is the channel of an unbound pane.
void RefreshCell(WallCfgPane* cell)
{
    cell->m_strText = cell->GetDisplayText();
    cell->m_bBound = cell->m_lChnId != -1;
    cell->UpdateStyle();
}

// Whether the sorted list counts up by one from its first value.
bool IsConsecutive(const QList<int>& values)
{
    for (int i = 1; i < values.size(); ++i)
        if (values[i] != values[i - 1] + 1)
            return false;
    return true;
}

// Takes the selected columns of each row, or the rows of each column, and wants the same unbroken
// run in every line. The map must not be empty, because first() is read unchecked.
bool IsMatrix(const QMap<int, QList<int>>& lines)
{
    const QList<int>& first = lines.first();
    for (const QList<int>& line : lines)
        if (line != first)
            return false;
    return IsConsecutive(first);
}

} // namespace

WallWnd::WallWnd(QWidget* parent) : WaitTaskWidget(parent, true, false), ui(new Ui::WallWnd)
{
    ui->setupUi(this);
    // The grid filters its own events, so eventFilter sees a key press before the widget's normal
    // handling does.
    installEventFilter(this);
}

WallWnd::~WallWnd()
{
    // Must run before ui is deleted, since the panes are taken out of ui->gridLayout.
    ClearCells();
    delete ui;
}

void WallWnd::SetDragRunner(const DragRunner& runner)
{
    // An empty runner puts the default drag back, so the stored function can be called without a
    // check.
    GridDragRunner() = runner ? runner : DragRunner(&RunGridDrag);
}

// Rows that have panes: the record's count held within 0 to 36, so loops up to it stay inside
// m_cells whatever the record says. A wall of 40 rows shows 36, a negative count shows none.
int WallWnd::ShownRows() const
{
    return std::max(0, std::min(m_wallInfo.nRows, int(kMaxCells)));
}

int WallWnd::ShownCols() const
{
    return std::max(0, std::min(m_wallInfo.nCols, int(kMaxCells)));
}

// Indexes outside the array give null, and so do places inside it that the wall does not use.
WallCfgPane* WallWnd::Cell(int row, int col) const
{
    if (row < 0 || col < 0 || row >= kMaxCells || col >= kMaxCells)
        return nullptr;
    return m_cells[row][col];
}

void WallWnd::ClearCells()
{
    for (auto& line : m_cells)
        for (WallCfgPane*& cell : line) {
            if (!cell)
                continue;
            ui->gridLayout->removeWidget(cell);
            delete cell;
            cell = nullptr;
        }
}

void WallWnd::SetWallInfo(CVideoWallInfo& info)
{
    // The selection holds plain pointers to the panes, so it has to be emptied before ClearCells
    // deletes them.
    m_lstSelected.clear();
    ClearCells();
    m_wallInfo = info;
    Svc()->VideoWallGetCap(m_wallInfo, m_cap);
    for (int r = 0; r < ShownRows(); ++r)
        for (int c = 0; c < ShownCols(); ++c) {
            // Screens are numbered from 1, row by row: with 4 columns, row 1 and column 2 give 4 *
            // 1 + 2 + 1 = 7. The bindings and formats of the record are looked up by this number.
            const qint64 screen = qint64(m_wallInfo.nCols) * r + c + 1;
            auto* cell = new WallCfgPane(r, c, this);
            // Connected before select_changed on purpose: direct connections run in the order they
            // were made, so listeners of select_changed find the selection already updated.
            connect(cell, &WallCfgPane::pane_selected, this, &WallWnd::OnCfgPaneSelected);
            connect(cell, &WallCfgPane::pane_selected, this, &WallWnd::select_changed);
            connect(cell, &WallCfgPane::bind_status_changed, this, &WallWnd::bind_status_changed);
            connect(cell, &WallCfgPane::unsplice_window, this, &WallWnd::RestoreSplicedScreen);
            connect(cell, &WallCfgPane::sig_startpos, this, &WallWnd::OnStartPos);
            connect(cell, &WallCfgPane::sig_endpos, this, &WallWnd::OnEndPos);
            ui->gridLayout->addWidget(cell, r, c);
            m_cells[r][c] = cell;
            const auto bind = m_wallInfo.mapBind.find(screen);
            cell->m_lChnId = bind != m_wallInfo.mapBind.end() ? bind->second.lOutChn : -1;
            cell->m_lScreenNo = screen;
            const auto format = m_wallInfo.mapScreenFmt.find(screen);
            cell->m_nResolution = format != m_wallInfo.mapScreenFmt.end() ? format->second : kWallWndNoFormat;
            RefreshCell(cell);
        }
    // Comes last, when the new record is in place; the counts of the former grid are still in
    // m_nPrevRows and m_nPrevCols.
    UpdateGridStretch();
}

void WallWnd::SetResolution(int format)
{
    m_wallInfo.nOutFormat = format;
}

void WallWnd::SetBindMode(bool bBind)
{
    // Also decides what the end of a drag does, see EndDrag: swap two screens when true, select a
    // rectangle when false.
    m_bBindMode = bBind;
    if (bBind)
        return;
    for (auto& line : m_cells)
        for (WallCfgPane* cell : line)
            if (cell)
                cell->HideCloseButton();
}

void WallWnd::UpdateGridStretch()
{
    // The layout keeps the stretch of rows that no longer hold a pane. Going from 4 rows to 2
    // without this reset would leave two empty rows taking up space.
    for (int r = 0; r < std::min(m_nPrevRows, int(kMaxCells)); ++r)
        ui->gridLayout->setRowStretch(r, 0);
    for (int c = 0; c < std::min(m_nPrevCols, int(kMaxCells)); ++c)
        ui->gridLayout->setColumnStretch(c, 0);
    // Small-pitch LED screens keep their pixel proportions, the last row or column its own.
    const bool led = m_wallInfo.nLedPitch != 0;
    // The count passed in is the wall's own, not the shown one: on a wall of 40 rows the last
    // shown index is 35, not 39, so it keeps the normal size. A last size of 0 or less becomes 1.
    const auto stretchOf = [led](int index, int count, int size, int lastSize) {
        if (!led)
            return 1;
        if (index != count - 1)
            return size;
        return lastSize > 0 ? lastSize : 1;
    };
    for (int r = 0; r < ShownRows(); ++r)
        ui->gridLayout->setRowStretch(
            r, stretchOf(r, m_wallInfo.nRows, m_wallInfo.nLedHeight, m_wallInfo.nLastRowHeight));
    for (int c = 0; c < ShownCols(); ++c)
        ui->gridLayout->setColumnStretch(
            c, stretchOf(c, m_wallInfo.nCols, m_wallInfo.nLedWidth, m_wallInfo.nLastColWidth));
    m_nPrevRows = m_wallInfo.nRows;
    m_nPrevCols = m_wallInfo.nCols;
}

// Reports 1 when the library says the channel is in use or when a pane of this grid holds it, and
// 0 otherwise. The second check covers bindings made in the grid that the library does not report.
void WallWnd::GetChannelStatus(CHN_ID lChlId, qint32& lChlStatus)
{
    int status = lChlStatus;
    Svc()->DevGetChannelStatus(lChlId, m_wallInfo.lWallId, status);
    lChlStatus = status;
    if (lChlStatus == 1)
        return;
    lChlStatus = 0;
    for (int r = 0; r < ShownRows(); ++r)
        for (int c = 0; c < ShownCols(); ++c)
            if (m_cells[r][c] && m_cells[r][c]->m_lChnId == lChlId)
                lChlStatus = 1;
}

// Binding with nothing selected does nothing, and with several screens selected it only shows a
// message. Unbinding ignores the selection.
void WallWnd::BindChannel(bool bBind, CHN_ID lChnId)
{
    if (bBind) {
        if (m_lstSelected.isEmpty())
            return;
        if (m_lstSelected.size() > 1) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one screen.")));
            return;
        }
        m_lstSelected.first()->SetBinding(true, lChnId);
        return;
    }
    for (int r = 0; r < ShownRows(); ++r)
        for (int c = 0; c < ShownCols(); ++c)
            if (m_cells[r][c])
                m_cells[r][c]->SetBinding(false, lChnId);
}

void WallWnd::BindAll(const std::list<CHN_ID>& outputs)
{
    // Only outputs whose status was read successfully and is 0 take part; an output whose query
    // fails is left out.
    std::list<CHN_ID> free;
    for (CHN_ID output : outputs) {
        int status = 0;
        if (Svc()->DevGetChannelStatus(output, m_wallInfo.lWallId, status) == 0 && status == 0)
            free.push_back(output);
    }
    // Stops when either side runs out: three free outputs on a 2 x 2 wall go to (0,0), (0,1) and
    // (1,0), and (1,1) is not touched.
    auto next = free.begin();
    for (int r = 0; r < ShownRows() && next != free.end(); ++r)
        for (int c = 0; c < ShownCols() && next != free.end(); ++c)
            if (m_cells[r][c])
                m_cells[r][c]->SetBinding(true, *next++);
}

void WallWnd::UnbindAll()
{
    for (int r = 0; r < ShownRows(); ++r)
        for (int c = 0; c < ShownCols(); ++c) {
            WallCfgPane* cell = m_cells[r][c];
            if (!cell || !cell->m_bBound)
                continue;
            // The splice is taken apart while its top-left pane is still bound. Its members come
            // later in this row order, so the same loop unbinds them too.
            if (!cell->m_lstSpliced.isEmpty())
                RestoreSplicedScreen(cell);
            cell->SetBinding(false, cell->m_lChnId);
        }
}

// Panes hidden under a splice are reported as well, because splicing leaves their channels alone.
// The key is the screen number the pane holds now, so swaps are included.
void WallWnd::GetBindInfo(std::map<qint64, CVideoWallBindInfo>& binds)
{
    binds.clear();
    for (int r = 0; r < ShownRows(); ++r)
        for (int c = 0; c < ShownCols(); ++c) {
            const WallCfgPane* cell = m_cells[r][c];
            if (!cell || !cell->m_bBound)
                continue;
            CVideoWallBindInfo info;
            info.lOutChn = cell->m_lChnId;
            binds.insert({cell->m_lScreenNo, info});
        }
}

void WallWnd::GetResolutionInfo(std::map<qint64, int>& formats)
{
    formats.clear();
    for (int r = 0; r < ShownRows(); ++r)
        for (int c = 0; c < ShownCols(); ++c) {
            const WallCfgPane* cell = m_cells[r][c];
            if (cell && cell->m_bBound && cell->m_nResolution != kWallWndNoFormat
                && cell->m_nResolution != m_wallInfo.nOutFormat)
                formats.insert({cell->m_lScreenNo, cell->m_nResolution});
        }
}

// A multi-select click toggles a pane, while a drag only adds: without the m_bDragging test,
// dragging over a pane already selected would drop it. A plain selection makes pScreen the only
// one, and null then clears the selection.
void WallWnd::OnCfgPaneSelected(WallCfgPane* pScreen, bool bMultiSel)
{
    if (bMultiSel) {
        if (m_lstSelected.contains(pScreen)) {
            if (m_bDragging)
                return;
            m_lstSelected.removeAll(pScreen);
            pScreen->m_bSelected = false;
            pScreen->UpdateStyle();
            return;
        }
        if (!pScreen)
            return;
        // Only a drag sets the pane's flag and style here, since it picks panes that were not
        // clicked themselves.
        if (m_bDragging) {
            pScreen->m_bSelected = true;
            pScreen->UpdateStyle();
        }
        m_lstSelected.append(pScreen);
        return;
    }
    for (WallCfgPane* cell : m_lstSelected) {
        if (cell == pScreen)
            continue;
        cell->m_bSelected = false;
        cell->UpdateStyle();
    }
    m_lstSelected.clear();
    if (pScreen)
        m_lstSelected.append(pScreen);
}

void WallWnd::ClearSelection()
{
    for (WallCfgPane* cell : m_lstSelected) {
        cell->m_bSelected = false;
        cell->UpdateStyle();
    }
    m_lstSelected.clear();
}

void WallWnd::OnStartPos(int row, int col)
{
    if (row < 0 || col < 0 || row >= kMaxCells || col >= kMaxCells) {
        WallWndLog(3, QStringLiteral("Invalid param (row: %1, col: %2)").arg(row).arg(col), __LINE__);
        return;
    }
    m_nStartRow = row;
    m_nStartCol = col;
    // Arms the next drag: mouseMoveEvent starts one only while this flag is false.
    m_bDragging = false;
}

void WallWnd::OnEndPos(int row, int col)
{
    if (!m_bDragging)
        return;
    // The drop counts only on a bound pane inside the wall; Cell also turns away negative and too
    // large indexes. Whatever the outcome, the start is forgotten below, so one drag cannot reuse
    // the start of another.
    const WallCfgPane* cell = row < m_wallInfo.nRows && col < m_wallInfo.nCols ? Cell(row, col) : nullptr;
    if (cell && cell->m_bBound)
        EndDrag(row, col);
    m_nStartRow = -1;
    m_nStartCol = -1;
    m_bDragging = false;
}

void WallWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging) {
        // Set before StartDrag, because the default runner blocks until the drop and OnEndPos
        // ignores a drop while the flag is false. It also keeps further moves from starting a
        // second drag.
        m_bDragging = true;
        StartDrag();
    }
    WaitTaskWidget::mouseMoveEvent(event);
}

void WallWnd::StartDrag()
{
    auto* data = new QMimeData;
    data->setProperty("type", VideoPlay::kDragPane);
    GridDragRunner()(this, data);
    delete data;
}

// Works from the start stored by OnStartPos. The flag m_bDragging must still be set when it
// selects, or OnCfgPaneSelected would toggle panes instead of adding them.
void WallWnd::EndDrag(int row, int col)
{
    m_nEndRow = row;
    m_nEndCol = col;
    if (m_nStartRow == -1 || m_nStartCol == -1 || m_nEndRow == -1 || m_nEndCol == -1) {
        WallWndLog(3,
            QStringLiteral("Invalid param (start row: %1, start col: %2, end row: %3, end col: %4)")
                .arg(m_nStartRow)
                .arg(m_nStartCol)
                .arg(m_nEndRow)
                .arg(m_nEndCol),
            __LINE__);
        return;
    }
    if (m_bBindMode) {
        if (m_nStartRow != m_nEndRow || m_nStartCol != m_nEndCol)
            SwapScreens(m_nStartRow, m_nStartCol, m_nEndRow, m_nEndCol);
        return;
    }
    // The corners may come in either order: a drag from (2,3) to (0,1) covers rows 0 to 2 and
    // columns 1 to 3.
    const int rowLast = std::min(std::max(m_nStartRow, m_nEndRow), ShownRows() - 1);
    const int colLast = std::min(std::max(m_nStartCol, m_nEndCol), ShownCols() - 1);
    for (int r = std::min(m_nStartRow, m_nEndRow); r <= rowLast; ++r)
        for (int c = std::min(m_nStartCol, m_nEndCol); c <= colLast; ++c) {
            WallCfgPane* cell = m_cells[r][c];
            // Hidden members belong to their spliced screen and are never selected.
            if (cell && cell->m_bBound && !cell->isHidden())
                OnCfgPaneSelected(cell, true);
        }
    // The panes were added by direct calls, which emit nothing, so listeners hear once about the
    // whole rectangle.
    emit select_changed();
}

// Moves the panes themselves: channel and own format travel with a pane, while screen number, row
// and column belong to the place and are exchanged. With 4 columns, swapping (0,0) and (1,2) makes
// the pane of screen 1 the pane of screen 7, so GetBindInfo reports its output there.
void WallWnd::SwapScreens(int startRow, int startCol, int endRow, int endCol)
{
    const auto inArray = [](int v) { return v >= 0 && v < kMaxCells; };
    if (!inArray(startRow) || !inArray(startCol) || !inArray(endRow) || !inArray(endCol)) {
        WallWndLog(3,
            QStringLiteral("Invalid param (start row: %1, start col: %2, end row: %3, end col: %4)")
                .arg(startRow)
                .arg(startCol)
                .arg(endRow)
                .arg(endCol),
            __LINE__);
        return;
    }
    WallCfgPane* a = m_cells[startRow][startCol];
    WallCfgPane* b = m_cells[endRow][endCol];
    // A spliced screen keeps its place: its span would cover other screens elsewhere.
    if (!a || !b || a == b || !a->m_lstSpliced.isEmpty() || !b->m_lstSpliced.isEmpty())
        return;
    ui->gridLayout->removeWidget(a);
    ui->gridLayout->removeWidget(b);
    m_cells[startRow][startCol] = b;
    m_cells[endRow][endCol] = a;
    ui->gridLayout->addWidget(b, startRow, startCol);
    ui->gridLayout->addWidget(a, endRow, endCol);
    RefreshCell(a);
    RefreshCell(b);
    std::swap(a->m_lScreenNo, b->m_lScreenNo);
    a->m_nRow = endRow;
    a->m_nCol = endCol;
    b->m_nRow = startRow;
    b->m_nCol = startCol;
}

void WallWnd::SpliceSelectedScreens()
{
    if (m_lstSelected.size() < 2) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select more than one screen to splice.")));
        return;
    }
    QMap<int, QList<int>> colsOfRow;
    QMap<int, QList<int>> rowsOfCol;
    int minRow = kMaxCells;
    int minCol = kMaxCells;
    for (const WallCfgPane* cell : m_lstSelected) {
        if (!cell->m_lstSpliced.isEmpty()) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select screen which is not spliced.")));
            return;
        }
        if (!cell->m_bBound) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select screens bound to channels of same DC.")));
            return;
        }
        QList<int>& cols = colsOfRow[cell->m_nRow];
        // Inserting at the lower bound keeps each list sorted whatever the click order, as
        // IsConsecutive needs: columns picked as 2, 0, 1 are stored as 0, 1, 2.
        cols.insert(std::lower_bound(cols.begin(), cols.end(), cell->m_nCol), cell->m_nCol);
        QList<int>& rows = rowsOfCol[cell->m_nCol];
        rows.insert(std::lower_bound(rows.begin(), rows.end(), cell->m_nRow), cell->m_nRow);
        minRow = std::min(minRow, cell->m_nRow);
        minCol = std::min(minCol, cell->m_nCol);
    }
    // Both directions are needed. Columns 0 and 1 of rows 0 and 2 pass the first test, as both
    // rows hold the same run, but each column then holds rows 0 and 2, which have a gap.
    if (!IsMatrix(colsOfRow) || !IsMatrix(rowsOfCol)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select matrix of screen to splice.")));
        return;
    }
    SpliceScreens(minRow, minCol, colsOfRow.first().size(), rowsOfCol.first().size());
    ClearSelection();
}

bool WallWnd::SpliceFits(int row, int col, int colSpan, int rowSpan) const
{
    if (row < 0 || col < 0 || colSpan < 1 || rowSpan < 1 || (colSpan == 1 && rowSpan == 1))
        return false;
    // Comparing with the difference avoids adding position and span, which could overflow. With 4
    // rows and a span of 2, row 2 is the last that fits; a span larger than the wall makes the
    // right side negative and is refused.
    if (row > ShownRows() - rowSpan || col > ShownCols() - colSpan)
        return false;
    for (int r = row; r < row + rowSpan; ++r)
        for (int c = col; c < col + colSpan; ++c) {
            const WallCfgPane* cell = m_cells[r][c];
            // A screen already spliced, or hidden under one, stays with its splice.
            if (!cell || cell->isHidden() || !cell->m_lstSpliced.isEmpty())
                return false;
        }
    return true;
}

// Stretches the top-left pane over the rectangle and hides the others, which stay in m_cells with
// their channels. Position 0, 1 with colSpan 3 and rowSpan 2 covers six screens and hides five.
// The column span comes first here, whereas QGridLayout takes the row span first.
void WallWnd::SpliceScreens(int row, int col, int colSpan, int rowSpan)
{
    if (!SpliceFits(row, col, colSpan, rowSpan))
        return;
    WallCfgPane* top = m_cells[row][col];
    top->m_nColSpan = colSpan;
    top->m_nRowSpan = rowSpan;
    for (int r = row; r < row + rowSpan; ++r)
        for (int c = col; c < col + colSpan; ++c) {
            WallCfgPane* cell = m_cells[r][c];
            ui->gridLayout->removeWidget(cell);
            if (cell == top)
                continue;
            cell->hide();
            top->m_lstSpliced.append(cell);
        }
    ui->gridLayout->addWidget(top, row, col, rowSpan, colSpan);
    RefreshCell(top);
}

void WallWnd::RestoreSplicedScreen(WallCfgPane* pScreen)
{
    // The pointer is only compared until it is found in the grid, so null or a pane that is no
    // longer there is turned away without being read.
    bool found = false;
    for (int r = 0; r < ShownRows() && !found; ++r)
        for (int c = 0; c < ShownCols() && !found; ++c)
            found = pScreen && m_cells[r][c] == pScreen;
    if (!found)
        return;
    ui->gridLayout->removeWidget(pScreen);
    // The area comes from the pane's own place and span, so both spans may be reset only after the
    // loop. On a pane that is not spliced the loop just puts it back in its own cell.
    const int rowEnd = std::min(pScreen->m_nRow + pScreen->m_nRowSpan, ShownRows());
    const int colEnd = std::min(pScreen->m_nCol + pScreen->m_nColSpan, ShownCols());
    for (int r = pScreen->m_nRow; r < rowEnd; ++r)
        for (int c = pScreen->m_nCol; c < colEnd; ++c) {
            WallCfgPane* cell = m_cells[r][c];
            if (!cell)
                continue;
            ui->gridLayout->addWidget(cell, r, c, 1, 1);
            cell->show();
        }
    pScreen->m_nColSpan = 1;
    pScreen->m_nRowSpan = 1;
    pScreen->m_lstSpliced.clear();
    RefreshCell(pScreen);
}

void WallWnd::UnspliceSelectedScreen()
{
    if (m_lstSelected.size() != 1)
        return;
    RestoreSplicedScreen(m_lstSelected.first());
    ClearSelection();
}

// One selected screen can only be unspliced, so the button is enabled just when it is spliced; two
// or more can only be spliced. On an unsupported wall the last two flags are not written.
void WallWnd::GetSpliceStatus(bool& bSupported, bool& bSpliced, bool& bEnabled)
{
    bSupported = m_cap.nOpenMode == WND_OPEN_WHOLE_SCREENS;
    if (!bSupported)
        return;
    if (m_lstSelected.size() == 1) {
        bSpliced = bEnabled = !m_lstSelected.first()->m_lstSpliced.isEmpty();
    } else if (m_lstSelected.size() > 1) {
        bSpliced = false;
        bEnabled = true;
    } else {
        bSpliced = bEnabled = false;
    }
}

void WallWnd::LoadSceneWnds(WALL_ID wallId)
{
    std::list<CVideoWallSceneWndBean> wnds;
    // A failed query keeps the list loaded before.
    if (Svc()->VideoWallGetSceneWndList(wallId, wnds) != 0)
        return;
    m_lstLoadedWnds.clear();
    // Hidden windows are kept only for VIDEO_WALL_DC walls; for other types they never reach the
    // comparison in SaveSpliceWnds.
    for (const CVideoWallSceneWndBean& wnd : wnds)
        if (m_wallInfo.nWallType == VIDEO_WALL_DC || wnd.nHidden == 0)
            m_lstLoadedWnds.push_back(wnd);
}

void WallWnd::RefreshSceneWnds()
{
    LoadSceneWnds(m_wallInfo.lWallId);
}

// Adds to the splices already in the grid: a window touching a spliced screen is refused by
// SpliceFits, so a fresh grid from SetWallInfo is the right starting point.
void WallWnd::LoadSplicedScreens()
{
    if (m_cap.nRoaming != 0)
        return;
    LoadSceneWnds(m_wallInfo.lWallId);
    SpliceLoadedWnds();
}

// Takes the given windows in place of the library's, and SaveSpliceWnds then compares the grid
// with this list.
void WallWnd::SetSceneWnds(const std::list<CVideoWallSceneWndBean>& wnds)
{
    if (m_cap.nRoaming != 0)
        return;
    m_lstLoadedWnds = wnds;
    SpliceLoadedWnds();
}

void WallWnd::SpliceLoadedWnds()
{
    for (const CVideoWallSceneWndBean& wnd : m_lstLoadedWnds) {
        // Widened to long long before subtracting, so extreme edges cannot overflow. A window
        // saved over two screens is 2 * kWallUnitsPerScreen + 1 wide by this count, which is above
        // the limit, and the division below drops the extra unit.
        const long long width = (long long)wnd.nRight - wnd.nLeft + 1;
        const long long height = (long long)wnd.nBottom - wnd.nTop + 1;
        if (width <= kWallSpliceMinUnits && height <= kWallSpliceMinUnits)
            continue;
        // Positions before the wall or beyond the array become -1, which SpliceScreens refuses.
        const auto toCells = [](long long units) {
            const long long cells = units / kWallUnitsPerScreen;
            return units < 0 || cells > kMaxCells ? -1 : int(cells);
        };
        SpliceScreens(toCells(wnd.nTop), toCells(wnd.nLeft), toCells(width), toCells(height));
    }
}

void WallWnd::SaveSpliceWnds(WALL_ID wallId, int mode)
{
    if (m_cap.nRoaming != 0)
        return;
    std::list<CVideoWallSceneWndInfo> added;
    for (int r = 0; r < ShownRows(); ++r)
        for (int c = 0; c < ShownCols(); ++c) {
            const WallCfgPane* cell = m_cells[r][c];
            // Members hidden under a spliced screen give no window of their own.
            if (!cell || cell->isHidden() || !cell->m_bBound)
                continue;
            CVideoWallSceneWndInfo wnd;
            // Edges are whole screens, the right and bottom ones being the start of the next
            // screen: a pane at row 1, column 2 spanning two columns runs from 2 to 4 screens
            // across and from 1 to 2 down.
            wnd.nLeft = c * kWallUnitsPerScreen;
            wnd.nTop = r * kWallUnitsPerScreen;
            wnd.nRight = (c + cell->m_nColSpan) * kWallUnitsPerScreen;
            wnd.nBottom = (r + cell->m_nRowSpan) * kWallUnitsPerScreen;
            wnd.lBindChn = m_wallInfo.nWallType == VIDEO_WALL_PZ ? m_wallInfo.lDecDevId : cell->m_lChnId;
            added.push_back(wnd);
        }
    // One number for each wanted window. A kept window removes at most its own, so enough remain:
    // with three windows wanted and number 2 kept, the two new ones get 1 and 3.
    QList<int> freeNumbers;
    for (int n = 1; n <= int(added.size()); ++n)
        freeNumbers.append(n);
    m_lstResultWnds.clear();
    std::list<CBatchTaskResult> closed;
    for (const CVideoWallSceneWndBean& loaded : m_lstLoadedWnds) {
        // A loaded window is kept only if all four edges and the bound channel agree; a mere
        // change of channel closes it and opens a new one.
        const auto same = std::find_if(added.begin(), added.end(), [&loaded](const CVideoWallSceneWndInfo& w) {
            return w.nLeft == loaded.nLeft && w.nRight == loaded.nRight && w.nTop == loaded.nTop
                && w.nBottom == loaded.nBottom && w.lBindChn == loaded.lBindChn;
        });
        if (same == added.end()) {
            closed.emplace_back(loaded.nWndId, 0);
            continue;
        }
        freeNumbers.removeAll(loaded.nWndNo);
        // Each wanted window pairs with one loaded window. A second loaded window with the same
        // place and channel finds no partner and is closed.
        added.erase(same);
        m_lstResultWnds.push_back(loaded);
    }
    // Taken by reference, since the numbers must also reach the list that is sent to the library
    // below.
    for (CVideoWallSceneWndInfo& wnd : added) {
        wnd.nWndNo = freeNumbers.isEmpty() ? 0 : freeNumbers.takeFirst();
        m_lstResultWnds.push_back(wnd);
    }
    if (mode == 2)
        return;
    int ret = 0;
    // Old windows are closed before new ones are opened, and a failed close skips the opening, so
    // at most one failure is shown.
    if (!closed.empty())
        ret = Svc()->VideoWallDelSceneWnd(wallId, closed);
    if (ret == 0 && !added.empty())
        ret = Svc()->VideoWallAddSceneWnds(wallId, added);
    if (ret != 0)
        ShowFailure(ret);
}

// The result of the last SaveSpliceWnds goes before the loaded windows; an empty result falls back
// to them.
std::list<CVideoWallSceneWndInfo> WallWnd::GetSceneWnds() const
{
    if (!m_lstResultWnds.empty())
        return m_lstResultWnds;
    return std::list<CVideoWallSceneWndInfo>(m_lstLoadedWnds.begin(), m_lstLoadedWnds.end());
}

bool WallWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses are never the grid's: they travel on to the hosts.
    if (watched == this && event->type() == QEvent::KeyPress) {
        // Returning true ends the handling in this widget, and the ignored state is what makes Qt
        // offer the key to the parent.
        event->ignore();
        return true;
    }
    return WaitTaskWidget::eventFilter(watched, event);
}
