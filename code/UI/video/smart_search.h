#pragma once
// The motion-search area of a smart recording search: the picture of a playback pane
// divided into 22 columns by 18 rows of cells; the set cells (value 1) mark where motion
// is looked for. The operator draws on the pane with the mouse; every change is pushed
// to the library's player, which shows the area over the video. GUI thread only.

#include <QObject>
#include <QPoint>
#include <QRect>

#include "svc_types.h"

class VideoPlayStatusBean;

class CSmartSearch : public QObject
{
    Q_OBJECT
public:
    static const int kColumns = 22;
    static const int kRows = 18;
    static const int kCells = kColumns * kRows;

    explicit CSmartSearch(QObject* parent = nullptr);

    // The pane's play status (channel, playing flag, digital zoom) and native window.
    void Bind(VideoPlayStatusBean* pPlayStatus, N_HWND pPlayWnd);
    // The pane's picture, in pane coordinates; sizes the cells.
    void SetArea(const QPoint& topLeft, const QPoint& bottomRight);
    void SetDrawEnable(bool bEnable);
    // Pushes the grid when on; always emits smartarea_draw.
    void SetDrawing(bool bOn);
    // Every cell takes value (1 the whole picture, 0 nothing), then the grid is pushed.
    void SetAllAreas(N_BOOL value);
    // The 396 cells, row after row.
    N_BOOL* GetMacroBlock() { return m_aMacroBlock; }

    void OnMousePress(const QPoint& pos);
    void OnMouseMove(const QPoint& pos);
    void OnMouseRelease(const QPoint& pos);

    void ApplyAreas();
    void ApplyArea();
    QRect GetArea() const { return m_rcArea; }
    void SetDrawRect(const QPoint& pos);
    bool IsEmpty() const;

    int CellWidth() const { return m_nCellWidth; }
    int CellHeight() const { return m_nCellHeight; }
    bool IsDrawEnabled() const { return m_bDrawEnable; }

signals:
    void smartarea_draw(bool bOn);
    void smartarea_changed();

private:
    void PushGrid();
    // The pane shows video of a channel.
    bool Playing() const;

    bool m_bDrawEnable = false;
    QRect m_rcArea;
    int m_nCellWidth = 1;
    int m_nCellHeight = 1;
    QPoint m_ptPress;
    QPoint m_ptMove;
    N_BOOL m_aMacroBlock[kCells];
    N_HWND m_pPlayWnd = nullptr;
    VideoPlayStatusBean* m_pPlayStatus = nullptr; // not owned
};
