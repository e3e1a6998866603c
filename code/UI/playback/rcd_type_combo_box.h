#pragma once
// The record-type chooser of the playback page: a combo box whose pop-up is a
// two-level tree of record types. Each item carries its PLAYBACK_TYPE_E value in the
// user role; the page maps the sub-items to their group. GUI thread only.

#include <QComboBox>

class QTreeWidget;

class RcdTypeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit RcdTypeComboBox(QWidget* parent = nullptr);

    // Fills the tree: the groups with their sub-items, every group expanded.
    void InitItems();

    QTreeWidget* GetTree() const { return m_pTree; }

private:
    QTreeWidget* m_pTree = nullptr;  // child of the combo
};
