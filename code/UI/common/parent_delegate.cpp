/*
 * Loads tree images on first use and keeps them by path for the life of the process, shared by all
 * delegates.
 */
#include "parent_delegate.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

ParentDelegate::ParentDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

const QPixmap& ParentDelegate::Image(const QString& path)
{
    // Never freed, so no pixmap is destroyed after the application object.
    static QHash<QString, QPixmap>* images = new QHash<QString, QPixmap>;
    auto it = images->find(path);
    // A path that fails to load is kept as a null pixmap and not tried again.
    if (it == images->end())
        it = images->insert(path, QPixmap(path));
    return *it;
}

void ParentDelegate::DrawImage(QPainter* painter, const QPoint& at, const QString& path)
{
    if (!path.isEmpty())
        painter->drawPixmap(at, Image(path));
}
