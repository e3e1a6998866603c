#pragma once
// View and header of the column recording-file tree. The view keeps each node's expanded
// flag and offers a "Download" tooltip over column 3 of downloadable rows.

#include <QHeaderView>
#include <QTreeView>

class FileTreeItem;
class QMouseEvent;

class FileTreeViewHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit FileTreeViewHeader(QWidget* parent = nullptr);
    ~FileTreeViewHeader() override = default;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class FileTreeViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit FileTreeViewEx(QWidget* parent = nullptr);
    ~FileTreeViewEx() override = default;

    FileTreeItem* CurrentItem() const;

private slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
