#pragma once
// Items of the server history popup: 114 x 25, with a delete mark on the hovered item.

#include <QStyledItemDelegate>

class LoginCbxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LoginCbxDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The 13 x 13 delete mark of an item rectangle.
    static QRect DeleteMarkRect(const QRect& item);

signals:
    void deleteItem(const QModelIndex& index);
};
