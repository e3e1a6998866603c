#pragma once
// The batch tree's view: keeps each task row's expanded flag in step and shows the
// pointing hand over the button area at the right of a task row.

#include <QTreeView>

class TaskTreeItem;

class TaskTreeViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit TaskTreeViewEx(QWidget* parent = nullptr);

    // The item of the current index; null when there is none.
    TaskTreeItem* GetCurrentItem() const;

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // True when pos lies over the button area of a task row.
    bool OverTaskButton(const QPoint& pos) const;
};
