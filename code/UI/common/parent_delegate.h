#pragma once
// Abstract base of the tree item painters (device and channel trees, playback's
// recording files and tags). Each subclass takes both flags first in its constructor
// and stores them through these two setters.

#include <QStyledItemDelegate>

class QPainter;
class QPixmap;

class ParentDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ParentDelegate(QObject* parent = nullptr);

    // Whether the tree shows check boxes.
    virtual void SetCheckable(bool checkable) = 0;
    // Whether items are sized to their content for horizontal scrolling.
    virtual void SetHScroll(bool hScroll) = 0;

protected:
    // Rows repaint often and use few images: each is loaded once (GUI thread only).
    static const QPixmap& Image(const QString& path);
    // Draws the image with its top left at the point; an empty path draws nothing.
    static void DrawImage(QPainter* painter, const QPoint& at, const QString& path);
};
