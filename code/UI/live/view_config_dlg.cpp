/*
 * Edits a saved view on a private copy, so the caller's record is not written. While the dialog is
 * open the panes hold the current resources, each a channel or a sequence; OK gathers them with
 * the form's texts into the copy and sends it to the service. The two trees mark what is bound, so
 * code that replaces a pane's resource has to remove the old mark and add the new one through
 * DelResItem and AddResItem. The selected pane is shared state: it drives the trees' selection,
 * the item table and the place where a batch starts.
 */
#include "view_config_dlg.h"
#include "client_codes.h"

#include <QGridLayout>
#include <QPushButton>

#include "layout_manager.h"
#include "log_util.h"
#include "patrol_list.h"
#include "patrol_panel.h"
#include "play_ctrl_layout.h"
#include "play_select_stream.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_view_config_dlg.h"
#include "view_config_pane.h"
#include "view_config_panel.h"
#include "view_layout.h"

namespace {

const int kViewNameMax = 64;
const int kViewNameMin = 1;
const int kRemarksMax = 128;
const int kRightSequenceEdit = 11;
// The highest layout value OnSetLayout accepts.
const int kLastLayout = VIDEO_LAYOUT_20;

void ShowNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

// The empty resource binds nothing.
bool IsEmptyRes(const CViewRes& res)
{
    // A sequence is never empty by this test, even though it has no channel id.
    return res.nType == 0 && res.lChnId < 1;
}

}  // namespace

ViewConfigDlg::ViewConfigDlg(CViewBean* view, QWidget* parent)
    : DialogEx(parent), ui(new Ui::ViewConfigDlg), m_pView(new CViewBean)
{
    ui->setupUi(this);

    ui->oNameEdit->SetEditType(CUSTOM_EDIT_TEXT, kViewNameMax, kViewNameMin);
    ui->oDescEdit->SetTextLength(kRemarksMax, 0);
    ui->oPatrolList->SetEditable(false);

    // Renamed for the style sheet after the slots were connected by name.
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_3->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_4->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnChnTitle->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnPatrolTitle->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));

    CServiceManager* svc = CServiceManager::GetInstance();
    // Without this right both the title and the tree of sequences are hidden; the edit right only
    // decides on the edit frame inside that tree.
    const bool sequences = svc->SessionQueryUserPermission(kRightSequences) != 0;
    ui->btnPatrolTitle->setVisible(sequences);
    ui->oPatrol->setVisible(sequences);
    ui->oPatrol->SetEditFrameVisible(svc->SessionQueryUserPermission(kRightSequenceEdit) != 0);

    QList<QWidget*> panes;
    // All panes are created once, up front. A change of layout only alters how many are shown, so
    // a hidden pane keeps its resource and has it again when a larger layout returns.
    for (int i = 0; i < kPaneCount; ++i) {
        ViewConfigPane* pane = new ViewConfigPane(this);
        pane->SetPaneIndex(i);
        connect(pane, &ViewConfigPane::bind_res, this, &ViewConfigDlg::OnBindRes);
        connect(pane, &ViewConfigPane::sel_pane, this, &ViewConfigDlg::OnSelPane);
        connect(pane, &ViewConfigPane::del_res, this, &ViewConfigDlg::DelResItem);
        connect(pane, &ViewConfigPane::batch_add, this, &ViewConfigDlg::OnDragAdd);
        m_panes[i] = pane;
        panes.append(pane);
    }

    m_pLayoutMgr = new LayoutManager(ui->gridLayout);
    m_pLayoutMgr->SetPaneList(panes);
    connect(ui->oLayoutCtrl, &ViewLayout::OnClickLayout, this, &ViewConfigDlg::OnSetLayout);
    connect(ui->oLayoutCtrl->m_pPlayCtrlLayout, &PlayCtrlLayout::OnClickLayout, this, &ViewConfigDlg::OnSetLayout);
    connect(ui->oPatrolList, &PatrolList::change_stream, this, &ViewConfigDlg::OnChangeStream);
    connect(ui->oPatrolList, &PatrolList::change_preset, this, &ViewConfigDlg::OnChangePreset);
    connect(ui->oPatrolList, &PatrolList::delete_all, this, &ViewConfigDlg::OnDeleteAll);
    connect(ui->btnToAll, &QPushButton::clicked, this, &ViewConfigDlg::OnBatchAdd);

    // A given view means modify, and its id is copied so that the save reaches the same record.
    // Without one, OK adds a new view.
    if (view) {
        m_bAdd = false;
        m_pView->lId = view->lId;
        m_pView->nLayout = view->nLayout;
        m_pView->strName = view->strName;
        m_pView->nType = view->nType;
        m_pView->strRemarks = view->strRemarks;
        m_pView->mapRes = view->mapRes;
    }

    m_pCurPane = nullptr;
    // Needs the copied record and the layout manager with its pane list, so it comes after both.
    InitPanes();
    ui->oChn->RefreshTreeLater();
    ui->oPatrol->DelayResetModel();
}

ViewConfigDlg::~ViewConfigDlg()
{
    // The layout manager works on the form's grid layout, so it goes while the dialog's widgets
    // still exist; those are destroyed later, by the base class.
    delete m_pLayoutMgr;
    delete ui;
    delete m_pView;
}

// ---- the form and the working record ---------------------------------------------------

void ViewConfigDlg::InitPanes()
{
    ui->oNameEdit->setText(QString::fromUtf8(m_pView->strName.c_str()));
    ui->oDescEdit->setPlainText(QString::fromUtf8(m_pView->strRemarks.c_str()));
    m_pLayoutMgr->SetLayout(static_cast<VIDEO_LAYOUT_E>(m_pView->nLayout), false);

    CServiceManager* svc = CServiceManager::GetInstance();
    for (int i = 0; i < kPaneCount; ++i) {
        CViewRes res;
        const auto it = m_pView->mapRes.find(i);
        if (it != m_pView->mapRes.end()) {
            res = it->second;
            CDeviceBean device;
            // The stored device code takes precedence over the stored channel id: if it resolves,
            // the id found now replaces the old one. If the lookup fails, the stored id stays.
            // This happens before AddResItem so that the mark and the pane use the same id.
            if (!res.strDevCode.empty() && svc->DevGetElement(res.strDevCode, device) == 0)
                res.lChnId = device.lId;
            AddResItem(res);
        }
        m_panes[i]->SetViewRes(res);
    }
}

void ViewConfigDlg::FillPanes(const QList<CHN_ID>& channels, int stream, int first)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Filling ends at the last shown pane and surplus channels are dropped: with 9 panes shown,
    // five channels from pane 6 on fill 6, 7 and 8, and two are left out.
    const int end = qMin(m_pLayoutMgr->m_nShown, int(kPaneCount));
    int index = first;
    for (CHN_ID chn : channels) {
        if (index < 0 || index >= end)
            break;
        ViewConfigPane* pane = m_panes[index];
        // The old mark has to go before SetViewRes below overwrites the resource that names it.
        if (pane->IsBound())
            DelResItem(pane->GetViewRes());

        CChannelBean info;
        svc->GetChnInfo(chn, info);
        int chosen = stream;
        if (stream != kStreamAuto) {
            // Falls back to the channel's last stream if the wanted one does not exist: stream 2
            // on a channel with 2 streams becomes 1. A count of 0 gives -1, which is raised to 0.
            // The automatic choice passes through unchanged.
            chosen = info.nStreamCount > stream ? stream : info.nStreamCount - 1;
            if (chosen < 0)
                chosen = 0;
        }

        CViewRes res;
        res.nType = 0;
        res.nSeqId = -1;
        res.lChnId = chn;
        res.nStream = chosen;
        res.nPreset = CViewRes().nPreset;
        // The camera element of the whole channel id: its code resolves back to the channel.
        CDeviceBean camera;
        // If the lookup fails the code stays empty, and InitPanes will later rely on the channel
        // id alone.
        if (svc->DevGetElement(chn, camera) == 0)
            res.strDevCode = camera.strCode;

        pane->SetViewRes(res);
        pane->SetBound(true);
        AddResItem(res);
        ++index;
    }
}

void ViewConfigDlg::CollectPanes()
{
    const int shown = m_pLayoutMgr->m_nShown;
    // Every index is written, the hidden ones as empty. After going from 9 panes to 4, entries 4
    // to 8 are cleared in the record although the hidden panes still hold their resources.
    for (int i = 0; i < kPaneCount; ++i)
        m_pView->mapRes[i] = i < shown ? m_panes[i]->GetViewRes() : CViewRes();
}

void ViewConfigDlg::CollectView()
{
    // The texts are stored as UTF-8, the encoding InitPanes reads them with.
    CollectPanes();
    m_pView->strName = ui->oNameEdit->text().toUtf8().toStdString();
    m_pView->strRemarks = ui->oDescEdit->toPlainText().toUtf8().toStdString();
    m_pView->nLayout = m_pLayoutMgr->m_eLayout;
}

// ---- marks and selection ----------------------------------------------------------------

void ViewConfigDlg::AddResItem(CViewRes res)
{
    // Sequences are marked by sequence id and channels by channel id, so DelResItem needs the
    // resource as it was when added.
    if (res.nType == 1) {
        ui->oPatrol->AddBindPatrol(res.nSeqId);
        ui->oPatrol->DelayResetModel();
        return;
    }
    if (IsEmptyRes(res))
        return;
    ui->oChn->AddBindChn(res.lChnId);
    ui->oChn->RefreshTreeLater();
}

void ViewConfigDlg::DelResItem(CViewRes res)
{
    if (res.nType == 1) {
        ui->oPatrol->RemoveBindPatrol(res.nSeqId);
        ui->oPatrol->DelayResetModel();
        return;
    }
    if (IsEmptyRes(res))
        return;
    ui->oChn->RemoveBindChn(res.lChnId);
    ui->oChn->RefreshTreeLater();
}

void ViewConfigDlg::OnSelPane(ViewConfigPane* pane)
{
    // Runs before the same-pane test below, so clicking the current pane again still brings its
    // channel or sequence back into selection.
    if (pane && pane->IsBound()) {
        const CViewRes res = pane->GetViewRes();
        if (res.nType != 0)
            ui->oPatrol->SelectPatrol(res.nSeqId);
        else
            ui->oChn->SelectChannel(res.lChnId);
    }
    // This return also skips the item table. OnBindRes and OnBatchAdd, which can change the
    // resource of the current pane, therefore refresh the table themselves.
    if (pane == m_pCurPane)
        return;
    if (m_pCurPane)
        m_pCurPane->SetSelected(false);
    m_pCurPane = pane;
    // A null pane is allowed and just clears the selection.
    if (pane) {
        pane->SetSelected(true);
        ui->oPatrolList->ShowViewRes(pane, pane->GetViewRes());
    }
}

void ViewConfigDlg::OnBindRes(ViewConfigPane* pane, CViewRes res)
{
    OnSelPane(pane);
    AddResItem(res);
    ui->oPatrolList->ShowViewRes(pane, res);
}

// ---- layout and item table ----------------------------------------------------------------

void ViewConfigDlg::OnSetLayout(VIDEO_LAYOUT_E layout)
{
    // The unsigned cast covers both ends with one comparison: -1 turns into a huge number and is
    // rejected like a value above the last layout.
    if (static_cast<unsigned int>(layout) > static_cast<unsigned int>(kLastLayout)) {
        UI_LOG(3, QStringLiteral("Invalid layout [%1]").arg(int(layout)));
        return;
    }
    m_pLayoutMgr->SetLayout(layout, false);
    // The test needs the pane count of the new layout, so SetLayout comes first. With pane 6
    // selected and a change to 4 panes, the selection moves to pane 0 instead of staying on a
    // hidden one.
    if (m_pCurPane && m_pCurPane->GetPaneIndex() >= m_pLayoutMgr->m_nShown)
        OnSelPane(m_panes[0]);
}

ViewConfigPane* ViewConfigDlg::PaneOf(N_LPVOID owner) const
{
    if (!owner)
        return nullptr;
    // The owner is only compared by address and not dereferenced, so a pointer that matches no
    // pane simply gives null.
    for (ViewConfigPane* pane : m_panes) {
        if (pane == owner)
            return pane;
    }
    return nullptr;
}

void ViewConfigDlg::OnChangeStream(N_LPVOID owner, int stream)
{
    ViewConfigPane* pane = PaneOf(owner);
    if (!pane)
        return;
    // Changes one field of a copy and puts the whole resource back. The channel stays the same, so
    // the marks need no update.
    CViewRes res = pane->GetViewRes();
    res.nStream = stream;
    pane->SetViewRes(res);
}

void ViewConfigDlg::OnChangePreset(N_LPVOID owner, CHN_ID channel, int preset)
{
    ViewConfigPane* pane = PaneOf(owner);
    if (!pane)
        return;
    CViewRes res = pane->GetViewRes();
    res.lChnId = channel;
    res.nPreset = preset;
    pane->SetViewRes(res);
}

void ViewConfigDlg::OnDeleteAll(N_LPVOID owner)
{
    ViewConfigPane* pane = PaneOf(owner);
    if (!pane)
        return;
    // The emptied pane no longer holds its resource: its mark goes too.
    DelResItem(pane->GetViewRes());
    pane->SetViewRes(CViewRes());
}

// ---- filling ----------------------------------------------------------------------------

void ViewConfigDlg::OnDragAdd(QList<CHN_ID>& channels, int stream, int index)
{
    // The list belongs to the dragging tree; work on a copy.
    const QList<CHN_ID> copy = channels;
    FillPanes(copy, stream, index);
    ui->oChn->ClearCheck();
    // FillPanes copes with an index out of range, but the array access here does not.
    if (index >= 0 && index < kPaneCount)
        OnSelPane(m_panes[index]);
}

void ViewConfigDlg::OnBatchAdd()
{
    QList<CHN_ID> channels;
    if (!ui->oChn->GetSelectChannels(channels, true))
        return;
    // The missing pane is reported before the stream is asked for, so the user does not choose in
    // vain.
    if (!m_pCurPane) {
        ShowNotice(tr("Please select a window."));
        return;
    }
    PlaySelectStream chooser(nullptr);
    // Leaving the chooser without accepting changes no pane and keeps the ticks in the tree.
    if (chooser.exec() != 1)
        return;
    FillPanes(channels, chooser.GetStream(), m_pCurPane->GetPaneIndex());
    ui->oChn->ClearCheck();
    ui->oPatrolList->ShowViewRes(m_pCurPane, m_pCurPane->GetViewRes());
}

// ---- saving -----------------------------------------------------------------------------

void ViewConfigDlg::on_btnOK_clicked()
{
    if (ui->oNameEdit->text().isEmpty()) {
        ShowNotice(tr("Please enter the view name."));
        return;
    }
    CollectView();
    CServiceManager* svc = CServiceManager::GetInstance();
    const int ret = m_bAdd ? svc->ViewAddElement(*m_pView) : svc->ViewModifyElement(*m_pView);
    // On failure the dialog stays open with everything entered; the next OK collects the form and
    // the panes afresh.
    if (ret != 0) {
        ShowNotice(TxtErrCode::GetInstance()->GetErrorText(ret));
        return;
    }
    accept();
}

void ViewConfigDlg::on_btnCancel_clicked()
{
    // There is nothing to undo, since the edits touched only the dialog's own copy.
    reject();
}
