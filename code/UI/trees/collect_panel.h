#pragma once
// The favourites tree "My Favorites": folders the operator creates, renames and deletes
// below the library's favourites root, each holding channels. Nothing is kept here: every
// change goes to the library, and the tree is rebuilt from it on show and 500 ms after a
// burst of favourites events while shown (renames and new folders rebuild at once).
//   panel->SetCheckable(false);
//   panel->SetChannelMask(1);
//   panel->InitTree(true, false, false);

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <atomic>
#include <list>

#include "svc_manager.h"

class TreeItem;
class TreeModel;
class QShowEvent;
class QHideEvent;

namespace Ui {
class CollectPanel;
}

class CollectPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit CollectPanel(QWidget* parent = nullptr);
    ~CollectPanel() override;

    void SetCheckable(bool checkable);
    // Capability mask of the channels listed in the folders; used from the next rebuild.
    void SetChannelMask(int mask);
    int ChannelMask() const { return m_nChnMask; }
    void InitTree(bool drag, bool anyNode, bool parents);
    // Hides the add and delete buttons and rebuilds.
    void HideToolBar();
    void HideAddButton();
    void HideDeleteButton();

    // The checked channels in tree order, each once; tip shows a notice when there are none.
    bool GetSelectChannels(QList<CHN_ID>& ids, bool tip);
    void SetCheckItems(QList<qlonglong>& ids, int typeMask, bool check);
    void ClearCheck();

    // base followed by n: n counts up from 1 over the names in their order, one step for
    // each name equal to base followed by the current n.
    static QString NextFolderName(const QString& base, const QStringList& names);

    using IObserver<CEventBean>::Update;
    // Library thread: favourites events while shown ask the GUI thread for a rebuild.
    void Update(CEventBean* event) override;

signals:
    void connect_live(QModelIndex& index);
    void click_left_button(long button, QModelIndex& index);
    void report_event();
    void select_chn(CHN_ID id);
    void check_changed();

public slots:
    void ResetModel();
    void OnMultiAddChns(ORG_ID folder, QList<CHN_ID>& channels);
    void OnMutiDeleteCollection();
    void OnDoubleClickItem(QModelIndex& index);
    void OnLeftButtonClieck(long button, QModelIndex& index);
    void ChangeCollectName(QModelIndex index, QVariant value);
    void OnEventReport();
    void OnAddOneChn(CHN_ID id);
    void OnOpenAddChnDialog();
    void OnFilter(QString text);
    void OnDeleteOneChn(CHN_ID id);
    void OnMouseOverTreeButton(int button);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void AddFolderContent(ORG_ID folder, TreeItem* node);
    TreeItem* AddFolderNode(ORG_ID id, const QString& name, bool root, TreeItem* parent);
    void NewFolder(TreeItem* folder);
    void DeleteFolders(const QList<TreeItem*>& folders);
    void RemoveFromFolder(ORG_ID folder, const std::list<CHN_ID>& channels);
    void OnEditorClosed();
    static void ShowFailure(int result);
    static void ShowNotice(int type, const QString& text);

    std::atomic<bool> m_bShown{false};  // written on the GUI thread, read in Update
    Ui::CollectPanel* ui;
    TreeModel* m_pModel = nullptr;
    bool m_bCheckable = false;
    int m_nChnMask = 0;
    bool m_bRefreshPending = false;
    bool m_bEditing = false;  // an in-place editor opened by a folder button is open
};
