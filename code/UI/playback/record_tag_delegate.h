#pragma once
// Painter of the recording-tag tree: channel rows and tag rows with name, time and a
// play button.

#include "parent_delegate.h"

class RecordTagDelegate : public ParentDelegate
{
    Q_OBJECT
public:
    RecordTagDelegate(bool checkable, bool hScroll, QObject* parent = nullptr);
    ~RecordTagDelegate() override = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void SetCheckable(bool checkable) override { m_checkable = checkable; }
    void SetHScroll(bool hScroll) override { m_hScroll = hScroll; }

    bool IsCheckable() const { return m_checkable; }
    bool IsHScroll() const { return m_hScroll; }

private:
    bool m_checkable;
    bool m_hScroll;
};
