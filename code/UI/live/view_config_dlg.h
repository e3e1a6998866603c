#pragma once
// The view editor: name, remarks, layout and one resource per pane (a live channel with
// stream and preset, or a sequence), bound by dragging channels and sequences from the
// two trees onto the panes or by Batch Add. The trees mark what the edited view binds;
// the item table shows the current pane's resource. OK stores the view (add or modify)
// and closes only when the library takes it; nothing is stored before.
//   ViewConfigDlg dlg(&view, this);  // nullptr: a new view
//   dlg.exec();

#include <QList>

#include "dialog_ex.h"
#include "svc_types.h"
#include "svc_view.h"

class LayoutManager;
class ViewConfigPane;

namespace Ui {
class ViewConfigDlg;
}

class ViewConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    static const int kPaneCount = 64;

    // view: the view to edit (copied; the caller's record is not changed), or null for a
    // new one.
    explicit ViewConfigDlg(CViewBean* view, QWidget* parent = nullptr);
    ~ViewConfigDlg() override;

    // The form from the working record.
    void InitPanes();
    // Channels into the panes from first on, up to the layout's last pane; a stream
    // other than 255 is capped by each channel's stream count.
    void FillPanes(const QList<CHN_ID>& channels, int stream, int first);
    // The working record from the form: 64 pane entries, empty beyond the layout.
    void CollectPanes();
    void CollectView();

public slots:
    void OnBindRes(ViewConfigPane* pane, CViewRes res);
    void OnSelPane(ViewConfigPane* pane);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSetLayout(VIDEO_LAYOUT_E layout);
    // From the item table; owner is the pane whose resource it shows.
    void OnChangeStream(N_LPVOID owner, int stream);
    void OnChangePreset(N_LPVOID owner, CHN_ID channel, int preset);
    void OnDeleteAll(N_LPVOID owner);
    // Checked channels dropped on the pane of that index; the list belongs to the drag.
    void OnDragAdd(QList<CHN_ID>& channels, int stream, int index);
    void OnBatchAdd();
    // Bound marks in the trees: one entry per pane holding the resource.
    void AddResItem(CViewRes res);
    void DelResItem(CViewRes res);

private:
    // The pane behind an item-table owner; null for anything else.
    ViewConfigPane* PaneOf(N_LPVOID owner) const;

    Ui::ViewConfigDlg* ui;
    CViewBean* m_pView;
    bool m_bAdd = true;
    ViewConfigPane* m_panes[kPaneCount] = {};
    LayoutManager* m_pLayoutMgr = nullptr;
    ViewConfigPane* m_pCurPane = nullptr;
};
