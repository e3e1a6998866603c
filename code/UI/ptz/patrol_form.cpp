/*
 * Lists the stored sequences in a table and runs the operator's commands on them. RefreshList
 * fills m_patrols with heap records that this page owns and the table model reads through a
 * pointer, so the model must be refreshed after each reload and deleted before the records.
 * Commands take their ids from the model's ticks, and their effect on the rows comes back as a
 * service event: Update copies it, a queued signal carries the copy over, and OnReportEvent
 * reloads the list.
 */
#include "patrol_form.h"
#include "client_codes.h"

#include <QHeaderView>
#include <QScrollBar>
#include <list>

#include "my_messag_box.h"
#include "patrol_dlg.h"
#include "patrol_model.h"
#include "pop_info.h"
#include "svc_events.h"
#include "txt_err_code.h"
#include "ui_patrol_form.h"
#include "video_types.h"

namespace {


// The list is request and answer in one: it goes into the library call with the ids and code 0,
// and is shown afterwards as the outcome for each sequence.
std::list<CBatchTaskResult> BatchOf(const QList<COMMON_ID>& ids)
{
    std::list<CBatchTaskResult> results;
    for (COMMON_ID id : ids)
        results.emplace_back(id, 0);
    return results;
}

}  // namespace

PatrolForm::PatrolForm(QWidget* parent) : PageForm(parent), ui(new Ui::PatrolForm)
{
    // A queued signal can carry a CEventBean pointer only when Qt knows the type by this name.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    BuildNowOrLater();
}

void PatrolForm::BuildPage()
{
    ui->setupUi(this);
    ui->TablePanelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
                         QString());
    ui->btnEdit->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"),
                          QStringLiteral(":/pic/button/edit_active.png"), QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
                         QString());
    ui->btnEnable->SetIcons(QStringLiteral(":/pic/sequences/enable_normal.png"),
                            QStringLiteral(":/pic/sequences/enable_active.png"), QString());
    ui->btnDisable->SetIcons(QStringLiteral(":/pic/sequences/disable_normal.png"),
                             QStringLiteral(":/pic/sequences/disable_active.png"), QString());

    // The model has no parent, so the destructor deletes it, and it keeps the address of m_patrols
    // rather than a list of its own.
    m_pModel = new PatrolModel(ui->oTableView, &m_patrols, nullptr);
    ui->oTableView->setModel(m_pModel);
    ui->oTableView->setColumnWidth(0, 20);
    ui->oTableView->setColumnWidth(1, 150);
    ui->oTableView->setColumnWidth(2, 200);
    ui->oTableView->horizontalHeader()->setStretchLastSection(true);

    connect(ui->oTableView, &QAbstractItemView::entered, this, &PatrolForm::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &PatrolForm::onTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &PatrolForm::onFilter);
    // Queued whichever thread emits, so the list is rebuilt from the event loop of the GUI thread
    // and not inside Update.
    connect(this, &PatrolForm::report_event, this, &PatrolForm::OnReportEvent, Qt::QueuedConnection);

    // Built before the first login the page stays empty and quiet; each login reads again.
    if (CServiceManager::GetInstance()->SessionGetLoginStatus() != 0)
        RefreshList();
    // Attached last: a copy emitted before report_event was connected would reach no slot and
    // refresh nothing.
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Sequences::kGroup);
}

PatrolForm::~PatrolForm()
{
    // Until BuildPage has run, the widget pointers in ui are unset and nothing is attached. The
    // deletes further down also work for such a page, as m_pModel is then null.
    if (IsBuilt()) {
        CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Sequences::kGroup);
        // The search box outlives this body; a focus change while it goes must not reach the model.
        disconnect(ui->oSearchEdit, nullptr, this, nullptr);
        ui->oTableView->setModel(nullptr);
    }
    delete ui;
    ui = nullptr;
    delete m_pModel;
    m_pModel = nullptr;
    // The records go after the model, which points at this list.
    ClearList();
    qDeleteAll(m_pendingEvents);
}

void PatrolForm::InitPage()
{
    RefreshList();
}

void PatrolForm::ClearList()
{
    qDeleteAll(m_patrols);
    m_patrols.clear();
}

void PatrolForm::RefreshList()
{
    QScrollBar* bar = ui->oTableView->verticalScrollBar();
    // Read before the reload, because resetting the model can move the bar.
    const int scroll = bar->value();
    // The operator's ticks stay on the sequences still listed, whoever changed the list; a
    // sequence deleted and its id given to a new one meanwhile (the events name none) loses it.
    const auto nameOf = [](const CPatrolBean* patrol) { return QString::fromStdString(patrol->strName); };
    int rc = 0;
    // The old records are freed inside the callback and not earlier, so until then nameOf can
    // still be applied to them. After a failed query the list stays empty, and rc carries the code
    // out to the code below.
    m_pModel->Ticks().ReloadKeepingSame(nameOf, [this, &rc] {
        ClearList();
        std::list<CPatrolBean> patrols;
        rc = CServiceManager::GetInstance()->PatrolQueryElement(patrols, 1);
        if (rc != 0) {
            ShowFailure(rc);
        } else {
            for (const CPatrolBean& patrol : patrols)
                m_patrols.append(new CPatrolBean(patrol));
        }
        return true;
    });
    m_pModel->RefreshModel();
    // After a failure the table is empty and there is no position to return to.
    if (rc == 0)
        bar->setValue(scroll);
}

// ---- table ----------------------------------------------------------------------------

void PatrolForm::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleCheckAll();
}

void PatrolForm::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void PatrolForm::onFilter(QString keyword)
{
    m_pModel->FilterRows(keyword);
}

// ---- buttons --------------------------------------------------------------------------

void PatrolForm::on_btnAdd_clicked()
{
    PatrolDlg dlg(nullptr, this);
    dlg.exec();
}

void PatrolForm::on_btnEdit_clicked()
{
    const QList<COMMON_ID>& checked = m_pModel->Ticks().Ids();
    if (checked.size() != 1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one item.")));
        return;
    }
    // A tick is only an id, so the record is looked up here; an id that is no longer listed opens
    // nothing.
    for (const CPatrolBean* patrol : qAsConst(m_patrols)) {
        if (checked.contains(patrol->lId)) {
            // A copy: an event handled while the editor runs rebuilds the list.
            const CPatrolBean record = *patrol;
            PatrolDlg dlg(&record, this);
            dlg.exec();
            // Leaves at once: the list may have been rebuilt while the editor ran, so neither
            // patrol nor the loop may be used again.
            return;
        }
    }
}

void PatrolForm::on_btnDel_clicked()
{
    if (m_pModel->Ticks().IsEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    // The message box runs its own event loop, and a change event can reload the list while the
    // question is open. The delete therefore works with the ids AtAnswer returns, not with ids
    // read beforehand; an empty result ends it.
    const QList<COMMON_ID> ticked = m_pModel->Ticks().AtAnswer([](int, int) {
        return MyMessagBox::ShowMessage(1, tr("Deleting the item(s) may affect existing services. Continue?"))
            == QDialog::Accepted;
    });
    if (ticked.isEmpty())
        return;
    std::list<CBatchTaskResult> results = BatchOf(ticked);
    const int rc = CServiceManager::GetInstance()->PatrolDelElements(results);
    // This code is about the call as a whole; what happened to the single sequences is in results.
    if (rc != 0)
        ShowFailure(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(results, false);
    // The ticks go whatever the outcome, but the rows stay until the change event reloads the
    // list.
    m_pModel->Ticks().Clear();
    m_pModel->RefreshModel();
}

void PatrolForm::on_btnEnable_clicked()
{
    EnableChecked(1);
}

void PatrolForm::on_btnDisable_clicked()
{
    EnableChecked(0);
}

void PatrolForm::EnableChecked(int enable)
{
    if (m_pModel->Ticks().Ids().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    // The ids are copied into the batch before the call. The status column is not touched here; it
    // follows with the change event.
    std::list<CBatchTaskResult> results = BatchOf(m_pModel->Ticks().Ids());
    const int rc = CServiceManager::GetInstance()->PatrolEnable(enable, results);
    if (rc != 0)
        ShowFailure(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(results, false);
}

// ---- library events -------------------------------------------------------------------

void PatrolForm::Update(CEventBean* event)
{
    if (!event || event->nType != SvcEvent::Sequences::kChanged)
        return;
    // The slot runs after this call has returned, when the caller's event may be gone, so it gets
    // a copy of its own.
    auto* copy = new CEventBean(*event);
    {
        QMutexLocker lock(&m_pendingMutex);
        // Recorded before the signal goes out. In the other order the slot could run first and
        // free the copy, and the late insert would leave a dead pointer for the destructor to
        // delete again.
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void PatrolForm::OnReportEvent(CEventBean* event)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        // From here the slot alone owns the copy; left in the set, it would be freed a second time
        // by the destructor.
        m_pendingEvents.remove(event);
    }
    RefreshList();
    delete event;
}
