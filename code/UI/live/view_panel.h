#pragma once
// The tree of saved views under the groups "Default View" (id -1) and "Custom View"
// (id -2), with node buttons shown on hover (menu, play, add view, sequence display) and
// an Add/Edit/Delete bar. The tree is rebuilt from the library on every view change
// event (group 10, type 59); the panel's own writes show when that event arrives.
// In playback mode (m_bPlayback set before InitTree) only the custom views of type 1
// are listed, without node buttons or bar.
// While ShowButtonBar(false) is in force the panel offers and does no view writes.
//   ViewPanel* panel = new ViewPanel(this);
//   panel->ShowButtonBar(mayEditViews);
//   connect(panel, &ViewPanel::play_view, page, &LiveForm::OnPlayView);

#include <QList>
#include <QModelIndex>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QWidget>

#include "svc_observer.h"
#include "svc_view.h"

class QAction;
class TreeItem;
class TreeModel;

namespace Ui {
class ViewPanel;
}

class ViewPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit ViewPanel(QWidget* parent = nullptr);
    ~ViewPanel() override;

    using IObserver<CEventBean>::Update;
    // Library thread: view change events go to the GUI thread as heap copies.
    void Update(CEventBean& event) override;

    // Rebuilds the tree for the current mode (playback mode hides the bar first).
    void InitTree();
    // The current node's id (groups -1 and -2 as they are), -1 without a current node.
    qint64 GetCurrentViewId();
    // Shows or hides the bar; hidden, the tree carries no menu or add buttons and the
    // add, edit, rename and delete paths do nothing.
    void ShowButtonBar(bool show);
    // Empties the search box, resets the tree view and expands every node.
    void ResetPanel();

    // Set by the playback page before InitTree.
    bool m_bPlayback = false;

public slots:
    // Marks the view as the current one and rebuilds the tree.
    void setCurView(CViewBean view);

signals:
    void play_view(CViewBean& view);
    // The interval is in seconds.
    void seq_display_default_view(CViewBean& view, int interval);
    // Ids of every child of "Custom View" in tree order, those hidden by the filter included.
    void seq_display_custom_views(QList<qint64>& ids, int interval);
    void delete_view(qint64 id);
    void report_event(CEventBean* event);
    void selview_changed();

private slots:
    // Rename from the node menu.
    void OnEdit();
    void OnDelete();
    void OnPlayView(QModelIndex& index);
    // Rebuilds the tree and frees the event copy.
    void OnEventReport(CEventBean* event);
    void OnMouseOverTreeButton(int buttonId);
    void on_treeView_clicked(QModelIndex index);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    // Reached by the tree view and the search box through explicit connections (plain
    // members, so that the form's connection by name does not look for their senders).
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void on_Filter(QString text);

    // The current node when it is a custom view; otherwise null, with a notice when
    // nothing is selected or the view is a default one.
    TreeItem* CurrentCustomView() const;

    void BuildLiveTree();
    void BuildPlaybackTree();
    // Every view of a type other than 0 at the root, sorted by reading; no page uses it.
    void BuildViewList();
    static QString DefaultViewName(qint64 id);
    void AddViewNode(const CViewBean& view, TreeItem* parent, bool buttons);
    // Runs the interval dialog; false when it was not confirmed. Below 5 s means 5 s.
    bool AskInterval(int& interval);
    void PlayView(CViewBean& view);

    // Event copies posted to the GUI thread and not yet handled; freed here if this
    // object goes before they arrive.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;
    Ui::ViewPanel* ui;
    TreeModel* m_pModel = nullptr;
    QAction* m_pRenameAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
    QString m_filterText;
    CViewBean m_curView;
    bool m_bEditable = true;
};
