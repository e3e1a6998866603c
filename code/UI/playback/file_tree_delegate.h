#pragma once
// Painter of the column recording-file tree: light rows 24 px high, centred black text,
// and in the first column the recording icon, with the playing sign on the recording
// that plays.

#include <QStyledItemDelegate>

class QAbstractItemView;

class FileTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    FileTreeDelegate(QAbstractItemView* view, QObject* parent = nullptr);
    ~FileTreeDelegate() override = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractItemView* m_view;
};
