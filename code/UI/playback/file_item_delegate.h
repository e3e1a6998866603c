#pragma once
// Painter of the recording-file trees (recording files and locked recordings): rows of
// channels and of segments with icon, playing mark, two time lines and a play button.

#include "parent_delegate.h"

class FileItemDelegate : public ParentDelegate
{
    Q_OBJECT
public:
    FileItemDelegate(bool checkable, bool hScroll, QObject* parent = nullptr);
    ~FileItemDelegate() override = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void SetCheckable(bool checkable) override { m_checkable = checkable; }
    void SetHScroll(bool hScroll) override { m_hScroll = hScroll; }

    bool IsCheckable() const { return m_checkable; }
    bool IsHScroll() const { return m_hScroll; }

private:
    bool m_checkable; // leaves room for a check box before the text
    bool m_hScroll;
};
