#pragma once
// A grid of picture cells (FaceShowPictrueWdt) filled by its page. A click on a cell
// emits picClicked with the cell's id; the current cell is highlighted. Cells without a
// FaceShowPictrueWdt are skipped by every operation; walks go row by row from the top,
// left to right within a row.

#include <QList>
#include <QTableWidget>

class FaceShowPictrueWdt;

class PicTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit PicTableWidget(QWidget* parent = nullptr);
    ~PicTableWidget() override;

    // Sets every existing check box; the cells emit nothing.
    void SetAllChecked(bool checked);
    // False at the first cell without a box or with its box unchecked; true otherwise,
    // also for a grid without cells.
    bool IsAllChecked();
    // Appends the ids of the checked cells; the list is not emptied first.
    void GetCheckedIds(QList<int>& ids);
    // Checks the boxes of the cells with these ids; an empty list changes nothing.
    void SetCheckedIds(const QList<int>& ids);
    // Makes the cell carrying the id current (and so highlighted); an unknown id
    // changes nothing.
    void SetCurrentPic(int id);

    FaceShowPictrueWdt* PicAt(int row, int column) const;

signals:
    void picClicked(int id);

public slots:
    void OnCellClicked(int row, int column);
    void OnCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
};
