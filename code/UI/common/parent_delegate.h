#pragma once
// Abstract base of the tree item painters (device and channel trees, playback's
// recording files and tags). Each subclass takes both flags first in its constructor
// and stores them through these two setters.

#include <QStyledItemDelegate>

class ParentDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ParentDelegate(QObject* parent = nullptr);

    // Whether the tree shows check boxes.
    virtual void SetCheckable(bool checkable) = 0;
    // Whether items are sized to their content for horizontal scrolling.
    virtual void SetHScroll(bool hScroll) = 0;
};
