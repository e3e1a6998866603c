#pragma once
// The tree of the enabled sequences, sorted by reading, from which the operator plays,
// drags, adds, edits and deletes sequences. The tree is rebuilt from the library on every
// sequence change event (group 11, type 60); the panel's own changes go to the library
// and show when that event arrives.
//   PatrolPanel* panel = new PatrolPanel;
//   panel->SetEditFrameVisible(rights);
//   connect(panel, &PatrolPanel::play_Patrol, grid, &LiveVideoManager::OnPlayPatrol);

#include <QList>
#include <QMutex>
#include <QSet>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include "svc_manager.h"

class TreeModel;

namespace Ui {
class PatrolPanel;
}

class PatrolPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit PatrolPanel(QWidget* parent = nullptr);
    ~PatrolPanel() override;

    // Shows or hides the whole button bar.
    void SetEditFrameVisible(bool visible);
    void ShowPlayToScreenButton();
    // The current node's sequence; false without one, after a notice when warn is set.
    bool GetSelectedPatrol(COMMON_ID& id, bool warn);
    // Makes the node of the sequence the current node.
    void SelectPatrol(COMMON_ID id);
    // Bound marks: one entry per pane bound to the sequence; shown from the next rebuild.
    void AddBindPatrol(COMMON_ID id);
    void RemoveBindPatrol(COMMON_ID id);
    // One rebuild 500 ms from now; every call schedules one more.
    void DelayResetModel();
    // Empties the search box and expands the tree again.
    void ResetPanel();

    // Reached by the tree view on every left press on a node; sequence nodes carry no
    // item buttons, so nothing changes.
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    // The search box's text: stored and applied to the tree.
    void on_Filter(QString text);

    using IObserver<CEventBean>::Update;
    // Library thread: sequence change events go to the GUI thread as heap copies.
    void Update(CEventBean& event) override;

signals:
    void play_Patrol(COMMON_ID id);
    void delete_Patrol(COMMON_ID id);
    void report_event(CEventBean* event);
    void PatrolToSel();
    void PatrolToAll();

public slots:
    void OnAdd();
    void OnEdit();
    void OnDelete();
    // Rebuilds the tree and frees the event copy.
    void OnEventReport(CEventBean* event);
    void OnMouseOverTreeButton(int buttonId);
    void ResetModel();
    void OnDoubleClickItem(QModelIndex& index);
    // Rebuilds, then selects the sequence's node when it is listed.
    void OnSetSelectPatrol(COMMON_ID id);

private:
    // Event copies posted to the GUI thread and not yet handled; freed here if this
    // object goes before they arrive.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;
    Ui::PatrolPanel* ui;
    TreeModel* m_pModel = nullptr;
    QList<COMMON_ID> m_bindIds;
    QString m_filterText;
};
