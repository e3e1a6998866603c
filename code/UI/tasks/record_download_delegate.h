#pragma once
// Paints every cell of the download table from the task window's rows: the names,
// the times, the progress bar with the state word, and the row's buttons by state.

#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

#include "download_task_row.h"

class QProgressBar;

class RecordDownloadDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // What one cell shows: up to two text lines, a progress bar, a button image.
    struct Cell {
        QString text1;
        QRect textRect1;
        int textFlags1 = 0;
        QString text2;
        QRect textRect2;
        int textFlags2 = 0;
        bool fitWidth = false; // lines wider than the cell are drawn in a smaller font
        bool bar = false;
        QRect barRect;
        int barValue = 0;
        QString barText;
        QString image; // resource path; empty: no button
        QRect imageRect;
        QString toolTip; // the button's name, shown while the cell is hovered
    };

    RecordDownloadDelegate(DownloadRowList* rows, QObject* parent);
    ~RecordDownloadDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The content of a cell of rect in column for the row; hovered draws the hover image.
    static Cell Layout(const CDownloadTaskRow& row, int column, const QRect& rect, bool hovered);
    // The state's word; empty for a state outside 0 to 5.
    static QString StateText(int state);

private:
    DownloadRowList* m_rows;
    QProgressBar* m_styleBar; // parentless: the style's widget for the progress bars
};
