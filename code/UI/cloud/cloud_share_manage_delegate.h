#pragma once
// Item painter of the shared management list; paints as CloudManageDelegate.

#include <QStyledItemDelegate>

class CloudShareManageDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CloudShareManageDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
