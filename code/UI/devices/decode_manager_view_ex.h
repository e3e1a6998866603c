#pragma once
// Device table with four operation icons in each row's operation cell (column 7, or 8
// in one cloud table): edit, configure, remote configuration, restart. The icon under
// the pointer is lit; a left press on an icon emits its signal. Ticks follow the
// selected, shown rows after each press and release outside the tick column.
// One operation rectangle and hover code is kept per model row.

#include <QRect>
#include <QVector>

#include "table_view_ex.h"

class DecodeManagerViewEx : public TableViewEx
{
    Q_OBJECT
public:
    enum Button { BtnEdit, BtnConfig, BtnRemote, BtnRestart, BtnCount };

    explicit DecodeManagerViewEx(QWidget* parent = nullptr);

    // Remembers the painted operation cell of the index's row.
    void SetOperationRect(const QRect& rect, const QModelIndex& index);
    // The active icon when the row's hover code names the button, else the normal one;
    // "" for a button number outside 0 to 3.
    QString GetOperationIcon(int row, int button) const;
    // The icon's name, its tool tip; "" for a button number outside 0 to 3.
    static QString OperationName(int button);
    // A disabled icon is drawn faded, never lit, emits nothing and tells "No Rights".
    void SetOperationEnabled(int button, bool enabled);
    bool IsOperationEnabled(int button) const;
    // The icon (0 to 3) whose zone holds x in the row's operation cell; -1 none.
    int OperationAt(int row, int x) const;
    int HoverCode(int row) const;

signals:
    void sigDevEdit();
    void sigOpenCfgDlg();
    void sigRemote();
    void sigRestart();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // The index under a left or right button; beside the rows no row stays current.
    QModelIndex ButtonHit(QMouseEvent* event);
    void SyncTicks();
    void SetHoverCode(int row, int code);
    static bool IsOperationColumn(int column);

    QVector<QRect> m_opRects;
    QVector<int> m_hoverCodes;
    int m_hoverRow = 0;
    bool m_enabled[BtnCount] = {true, true, true, true};
};
