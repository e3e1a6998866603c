// The canvas's split templates: the whole wall covered by windows in one library call.
#include "client_codes.h"
#include "custom_wall.h"
#include "log_util.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "wall_scene.h"
#include "wall_screen.h"

namespace {

// One cell of a template: row, column, row span, column span.
struct SplitCell {
    int r;
    int c;
    int rs;
    int cs;
};

struct SplitTemplate {
    int rows;
    int cols;
    QList<SplitCell> cells; // empty: every cell, row by row
    int fillFromRow; // with cells: every cell of the rows from here on follows
};

QList<SplitCell> AllCells(int rows, int cols, int fromRow = 0)
{
    QList<SplitCell> out;
    for (int r = fromRow; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            out.append({r, c, 1, 1});
    }
    return out;
}

// The template of a layout; rows 0 when the layout has none.
SplitTemplate SplitTemplateOf(int layout)
{
    switch (layout) {
    case 0:
        return {1, 1, {}, 0};
    case 1:
        return {1, 2, {}, 0};
    case 2:
        return {1, 3, {}, 0};
    case 3:
        return {2, 2, {}, 0};
    case 4:
        return {3, 3, {{0, 0, 3, 1}, {0, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 1, 1}}, 3};
    case 6:
        return {3, 3, {{0, 0, 3, 1}, {0, 1, 1, 1}, {0, 2, 3, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}}, 3};
    case 7:
        return {3, 3, {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 2, 1, 1}}, 3};
    case 8:
        return {3, 3, {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}}, 2};
    case 9:
        return {3, 3,
            {{0, 0, 3, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}}, 3};
    case 10:
        return {4, 4, {{0, 0, 3, 3}, {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}}, 3};
    case 11:
        return {3, 3, {}, 0};
    case 12:
        return {5, 5, {{0, 0, 4, 4}, {0, 4, 1, 1}, {1, 4, 1, 1}, {2, 4, 1, 1}, {3, 4, 1, 1}}, 4};
    case 13:
        return {4, 4, {{0, 0, 2, 2}, {0, 2, 2, 2}}, 2};
    case 14:
        return {4, 4,
            {{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {1, 0, 1, 1}, {1, 1, 2, 2}, {1, 3, 1, 1},
                {2, 0, 1, 1}, {2, 3, 1, 1}},
            3};
    case 15:
        return {4, 4, {}, 0};
    case 16: {
        QList<SplitCell> cells = AllCells(1, 5);
        cells.append(
            {{1, 0, 1, 1}, {1, 1, 3, 3}, {1, 4, 1, 1}, {2, 0, 1, 1}, {2, 4, 1, 1}, {3, 0, 1, 1}, {3, 4, 1, 1}});
        return {5, 5, cells, 4};
    }
    case 17:
        return {5, 5, {}, 0};
    case 18:
        return {7, 7,
            {{0, 0, 2, 2}, {0, 2, 2, 2}, {0, 4, 1, 1}, {0, 5, 1, 1}, {0, 6, 1, 1}, {1, 4, 1, 1}, {1, 5, 1, 1},
                {1, 6, 1, 1}, {2, 0, 2, 2}, {2, 2, 3, 3}, {2, 5, 1, 1}, {2, 6, 1, 1}, {3, 5, 1, 1}, {3, 6, 1, 1},
                {4, 0, 1, 1}, {4, 1, 1, 1}, {4, 5, 1, 1}, {4, 6, 1, 1}},
            5};
    case 19:
        return {6, 6, {}, 0};
    case 20:
        return {8, 8, {}, 0};
    default:
        return {0, 0, {}, 0};
    }
}

} // namespace

QRect WallScene::CalcSplitRect(int nRows, int nCols, int nRow, int nCol, int nRowSpan, int nColSpan) const
{
    const int cw = GetContentWidth();
    const int ch = GetContentHeight();
    const int x1 = cw * nCol / nCols;
    const int y1 = ch * nRow / nRows;
    const int x2 = (nCol + nColSpan) * cw / nCols;
    const int y2 = (nRow + nRowSpan) * ch / nRows;
    return QRect(QPoint(Screen2PosX(x1), Screen2PosY(y1)), QPoint(Screen2PosX(x2), Screen2PosY(y2)));
}

void WallScene::SplitScene(int nLayout)
{
    if (CCommonUtil::GetWndCountByViewLayout(nLayout) > m_oCap.nWndLimit) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more windows allowed.")));
        return;
    }
    QList<QRect> rects;
    if (nLayout == VIDEO_LAYOUT_GRID) {
        int rows = 0;
        int cols = 0;
        if (!ChooseCustomGrid(rows, cols))
            return;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                rects << CalcSplitRect(rows, cols, r, c, 1, 1);
        }
    } else {
        const SplitTemplate t = SplitTemplateOf(nLayout);
        if (t.rows == 0)
            return;
        QList<SplitCell> cells = t.cells.isEmpty() ? AllCells(t.rows, t.cols) : t.cells;
        if (!t.cells.isEmpty())
            cells << AllCells(t.rows, t.cols, t.fillFromRow);
        for (const SplitCell& cell : qAsConst(cells))
            rects << CalcSplitRect(t.rows, t.cols, cell.r, cell.c, cell.rs, cell.cs);
    }
    // The new windows open also when closing the old ones failed.
    CloseAllWnds();
    OpenWnds(rects, m_oWallInfo.lDecDevId);
}

bool WallScene::ChooseCustomGrid(int& nRows, int& nCols)
{
    int sw = 0;
    int sh = 0;
    if (m_oCap.nMinWndW == 0 || m_oCap.nMinWndH == 0 || CCommonUtil::GetRealPixel(m_oWallInfo.nOutFormat, sw, sh) == 0
        || sw == 0 || sh == 0)
        return false;
    const int unitH = int(qint64(m_oCap.nMinWndH) * kWallUnitsPerScreen / sh);
    const int unitW = int(qint64(m_oCap.nMinWndW) * kWallUnitsPerScreen / sw);
    // A minimum below one wall unit is no minimum.
    if (unitH == 0 || unitW == 0)
        return false;
    const int maxRows = qMin(m_lMaxYPos / unitH, m_oCap.nWndLimit);
    const int maxCols = qMin(m_lMaxXPos / unitW, m_oCap.nWndLimit);
    CustomWall dlg(m_oWallInfo.nRows, m_oWallInfo.nCols, maxRows, maxCols, this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    dlg.GetRowCol(nRows, nCols);
    if (nRows * nCols > m_oCap.nWndLimit) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The number of windows exceeds the upper limit.")));
        return false;
    }
    return nRows > 0 && nCols > 0;
}

void WallScene::OpenWnds(const QList<QRect>& lstRect, CHN_ID lBindId)
{
    std::list<CVideoWallSceneWndInfo> wnds;
    int no = 1;
    for (const QRect& rc : lstRect) {
        CVideoWallSceneWndInfo wnd;
        wnd.nLocked = 1;
        SetWallRecordArea(wnd, rc);
        wnd.lBindChn = lBindId;
        wnd.nWndNo = no++;
        wnd.nLayer = m_nNextLayer++;
        if (m_nMode == WALL_SCENE_MODE_ALARM_CFG)
            wnd.nWndId = NextLocalWndId();
        wnds.push_back(wnd);
    }
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG) {
        const int rc = Svc()->VideoWallAddSceneWnds(m_oWallInfo.lWallId, wnds);
        if (rc != 0) {
            ShowFailure(rc);
            return;
        }
    }
    for (const CVideoWallSceneWndInfo& info : wnds) {
        CVideoWallSceneWndBean wnd;
        static_cast<CVideoWallSceneWndInfo&>(wnd) = info;
        CreateScreen(wnd);
        SortByLayer();
    }
    SyncSceneWnds();
}
