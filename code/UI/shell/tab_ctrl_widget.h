#pragma once
// The strip of a tab bar that holds its tabs; takes drops of tabs torn out of any
// tab bar of the client.

#include <QLabel>

#include "svc_types.h"

class QMimeData;

class TabCtrlWidget : public QLabel
{
    Q_OBJECT
public:
    explicit TabCtrlWidget(QWidget* parent = nullptr);

    // Whether the data is a main-window tab ("type" 1003).
    static bool IsTabDrag(const QMimeData* data);
    // Emits drop_enter for a tab of a known page; returns whether it did.
    bool HandleDrop(const QMimeData* data);

    // As tall as its tabs: a label measures only its text, and a title bar would squeeze
    // the row to a line of text, cutting the tabs until each is resized again.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void drop_enter(TAB_PAGE_E);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
