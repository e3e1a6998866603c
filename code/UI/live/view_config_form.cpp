/*
 * Keeps a table of custom views in step with the service library and turns the buttons into
 * library calls. Rows enter m_views through LoadViews; the model reads that same list through a
 * pointer, so the two must be refreshed together. Library events take a longer path: Update copies
 * the event, notes the copy in m_pendingEvents under the mutex and emits a queued signal, then
 * OnReportEvent takes the copy out, reloads the table and frees it.
 */
#include "view_config_form.h"
#include "client_codes.h"

#include <QHeaderView>
#include <QScrollBar>
#include <list>

#include "my_messag_box.h"
#include "no_focus_delegate.h"
#include "pop_info.h"
#include "svc_events.h"
#include "txt_err_code.h"
#include "ui_view_config_form.h"
#include "video_types.h"
#include "view_config_dlg.h"
#include "view_config_model.h"

namespace {

const int kCustomViewType = 1;

}  // namespace

ViewConfigForm::ViewConfigForm(QWidget* parent) : PageForm(parent), ui(new Ui::ViewConfigForm)
{
    // The queued report_event connection carries this pointer type, and Qt must know it by name
    // before it can store the argument for later delivery.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    BuildNowOrLater();
}

void ViewConfigForm::BuildPage()
{
    ui->setupUi(this);
    ui->TablePanelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
                         QString());
    ui->btnEdit->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"),
                          QStringLiteral(":/pic/button/edit_active.png"), QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
                         QString());

    // The model gets the address of m_views, not a copy, and no parent, so the destructor has to
    // delete it.
    m_pModel = new ViewConfigModel(ui->oTableView, &m_views, nullptr);
    ui->oTableView->setModel(m_pModel);
    ui->oTableView->setItemDelegate(new NoFocusDelegate(ui->oTableView));
    ui->oTableView->setColumnWidth(0, 20);
    ui->oTableView->setColumnWidth(1, 150);
    ui->oTableView->horizontalHeader()->setStretchLastSection(true);

    connect(ui->oTableView, &QAbstractItemView::entered, this, &ViewConfigForm::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &ViewConfigForm::onTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &ViewConfigForm::onFilter);
    // Queued explicitly, so the reload runs from the event loop and not inside the library's
    // callback, even if Update is called on the GUI thread.
    connect(this, &ViewConfigForm::report_event, this, &ViewConfigForm::OnReportEvent, Qt::QueuedConnection);

    LoadViews();
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Views::kGroup);
}

ViewConfigForm::~ViewConfigForm()
{
    // An object whose page was not built has no observer to detach and no model to take off the
    // table.
    if (IsBuilt()) {
        CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Views::kGroup);
        // The search box outlives this body; a focus change while it goes must not reach the model.
        disconnect(ui->oSearchEdit, nullptr, this, nullptr);
        ui->oTableView->setModel(nullptr);
    }
    delete ui;
    ui = nullptr;
    // The model goes before the rows, because it holds a pointer to the list that ClearList
    // empties.
    delete m_pModel;
    m_pModel = nullptr;
    ClearList();
    // Qt drops queued calls to a destroyed receiver, so OnReportEvent would not get to free these
    // copies.
    qDeleteAll(m_pendingEvents);
}

void ViewConfigForm::InitPage()
{
    // The page is built before the first login; each login lists that user's views.
    LoadViews();
}

void ViewConfigForm::ClearList()
{
    qDeleteAll(m_views);
    m_views.clear();
}

void ViewConfigForm::LoadViews()
{
    QScrollBar* bar = ui->oTableView->verticalScrollBar();
    // Read before the rows go, since the refresh can move the bar. It is restored only after a
    // successful query, and setValue clamps it to the bar's current range if the list became
    // shorter.
    const int scroll = bar->value();
    ClearList();
    std::list<CViewBean> views;
    const int rc = CServiceManager::GetInstance()->ViewQueryElement(views, 1);
    if (rc != 0) {
        // The old rows are already freed here, so a failed query leaves an empty table along with
        // the message.
        ShowFailure(rc);
    } else {
        for (const CViewBean& view : views) {
            if (view.nType == kCustomViewType)
                m_views.append(new CViewBean(view));
        }
    }
    m_pModel->Ticks().Clear();
    m_pModel->RefreshModel();
    if (rc == 0)
        bar->setValue(scroll);
}

// ---- table ----------------------------------------------------------------------------

void ViewConfigForm::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleCheckAll();
}

void ViewConfigForm::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void ViewConfigForm::onFilter(QString keyword)
{
    m_pModel->FilterRows(keyword);
}

void ViewConfigForm::showContextMenu(QPoint pos)
{
    Q_UNUSED(pos);
    const QModelIndex current = ui->oTableView->currentIndex();
    Q_UNUSED(current);
}

// ---- buttons --------------------------------------------------------------------------

void ViewConfigForm::on_btnAdd_clicked()
{
    ViewConfigDlg dlg(nullptr, this);
    dlg.exec();
}

void ViewConfigForm::on_btnEdit_clicked()
{
    const QList<qint64>& checked = m_pModel->Ticks().Ids();
    if (checked.size() != 1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one item.")));
        return;
    }
    // An id that matches no row opens nothing.
    for (const CViewBean* view : qAsConst(m_views)) {
        if (view->lId == checked.first()) {
            // A copy: an event handled while the editor runs rebuilds the list.
            CViewBean record = *view;
            ViewConfigDlg dlg(&record, this);
            dlg.exec();
            // Leave at once: the list may have been rebuilt while the editor ran, so neither the
            // loop nor view may be used again.
            return;
        }
    }
}

void ViewConfigForm::on_btnDel_clicked()
{
    if (m_pModel->Ticks().IsEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    // Only an answer of 1 counts as consent; an empty result ends the deletion before the library
    // is called.
    const QList<qint64> ticked = m_pModel->Ticks().AtAnswer([](int, int) {
        return MyMessagBox::ShowMessage(1, tr("Deleting the item(s) may affect existing services. Continue?")) == 1;
    });
    if (ticked.isEmpty())
        return;
    // One list carries the ids into the library and is then shown as the outcome. Ticked ids 7 and
    // 9 go in as (7, 0) and (9, 0).
    std::list<CBatchTaskResult> results;
    for (qint64 id : ticked)
        results.emplace_back(id, 0);
    const int rc = CServiceManager::GetInstance()->ViewDelElements(results);
    if (rc != 0)
        ShowFailure(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(results, false);
    // The ticks go after a failure too, so a second attempt starts with ticking the rows again.
    m_pModel->Ticks().Clear();
    m_pModel->RefreshModel();
}

// ---- library events -------------------------------------------------------------------

void ViewConfigForm::Update(CEventBean* event)
{
    if (!event || event->nType != SvcEvent::Views::kChanged)
        return;
    auto* copy = new CEventBean(*event);
    {
        QMutexLocker lock(&m_pendingMutex);
        // Noted before the signal is emitted. The other way round, the GUI thread could free the
        // copy first, and the set would keep a dangling pointer for the destructor to delete
        // again.
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void ViewConfigForm::OnReportEvent(CEventBean* event)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        // Once out of the set, the copy belongs to this call alone and is deleted after the
        // reload.
        m_pendingEvents.remove(event);
    }
    if (!event)
        return;
    LoadViews();
    delete event;
}
