#pragma once
// Paints the batch tree's rows from their items: a task row (fold mark, title, overall
// progress or result counts, button image) or a device row (name, versions, status).

#include <QColor>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QProgressBar;
class TaskTreeItem;

class UpgradeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // What one row shows.
    struct Row {
        bool taskRow = false;
        QRect fillRect; // the option's rectangle reaching 40 px left over the indentation
        QColor fill;
        QString foldImage;
        QPoint foldPos;
        bool titled = false; // task rows of kinds 0 to 3
        QString title;
        // Device rows: name, versions (item type 0) and status, with their rectangles.
        QString name;
        QRect nameRect;
        QString curVersion;
        QRect curVersionRect;
        QString newVersion;
        QRect newVersionRect;
        QString status;
        QRect statusRect;
        // Task rows with device rows: a bar while a device is pending, else the counts.
        bool pending = false;
        int average = 0;
        QRect resultRect;
        QString result;
        QString buttonImage; // empty: none
        QPoint buttonPos;
    };

    UpgradeDelegate(QAbstractItemView* view, QObject* parent);
    ~UpgradeDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The row's content for an option rectangle and state.
    static Row Layout(const TaskTreeItem& item, const QRect& rect, QStyle::State state);

private:
    QAbstractItemView* m_view;
    QProgressBar* m_styleBar; // parentless: the style's widget for the progress bar
};
