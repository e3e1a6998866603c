/*
 * Shows one page of a face library's members, as a table or as a photo grid over the same
 * m_members list, and runs paging, deletion, editing, import and the template download. Choosing a
 * library leads to OnQueryLib and on to FetchPage, which replaces m_members, recomputes the paging
 * state and fills the view shown. Service events take another path: Update copies them on the
 * library thread, m_pendingEvents holds the copies under a mutex, and OnReportEvent handles them
 * on the GUI thread. While m_nLibId is -1 no library is chosen and no members are queried.
 */
#include "face_lib_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <list>

#include "csv_text.h"
#include "face_custom_property.h"
#include "face_import_dlg.h"
#include "face_lib_list.h"
#include "face_lib_member_delegate.h"
#include "face_lib_member_dlg.h"
#include "face_lib_member_view_ex.h"
#include "face_lib_memeber_model.h"
#include "face_show_pictrue_wdt.h"
#include "file_chooser.h"
#include "my_messag_box.h"
#include "outside_picture.h"
#include "pic_table_widget.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_result_codes.h"
#include "txt_err_code.h"
#include "ui_face_lib_form.h"

namespace {

const char* const kLogSource = "code/UI/face_libform";
const int kLibFormGridColumns = 8;
const int kLibFormPicWidth = 154;
const int kLibFormPicHeight = 186;
// Twelve widths in the header order RefreshCustomColumns builds: six fixed columns, five
// attributes, the operation column.
const int kLibFormColumnWidths[] = {20, 100, 80, 120, 150, 150, 100, 100, 100, 100, 100, 150};
// The operation column's two 24 px icons with the gaps around them.
const int kOperationLeastWidth = 64;

// The line is the caller's __LINE__, so the log entry points at the check that met the bad value.
void LogInvalid(int line, const QString& text)
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, kLogSource, line, text);
}

void LibFormFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

void LibFormErrorCode(int code)
{
    LibFormFailure(TxtErrCode::GetInstance()->GetErrorText(code));
}

} // namespace

FaceLibForm::FaceLibForm(QWidget* parent) : QWidget(parent), ui(new Ui::FaceLibForm)
{
    // 1. Form, icons and the style sheet's names.
    ui->setupUi(this);
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
        QString());
    ui->btnDownload->SetIcons(QStringLiteral(":/pic/button/download.png"), QString(), QString());
    // The new object names wait until setupUi is done: its connectSlotsByName attaches
    // on_oBlackBtn_clicked, on_homeBtn_clicked and the like by the names in the form, and would
    // miss buttons renamed earlier.
    ui->oLeftPanel->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    ui->oBlackBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->oWhiteBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->oTitle->setObjectName(QStringLiteral("CustomAttributes"));
    ui->btnImport->setObjectName(QStringLiteral("btnIcon"));
    ui->frameRightB->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->homeBtn->setObjectName(QStringLiteral("FirstPage"));
    ui->prevBtn->setObjectName(QStringLiteral("PrevPage"));
    ui->nextBtn->setObjectName(QStringLiteral("NextPage"));
    ui->lastBtn->setObjectName(QStringLiteral("LastPage"));

    // 2. The attribute toggle and the kind buttons.
    ui->oTitle->setCheckable(true);
    ui->oTitle->setChecked(true);
    ui->oBlackBtn->setCheckable(true);
    ui->oWhiteBtn->setCheckable(true);
    m_pTypeGroup = new QButtonGroup(this);
    // Checking one kind button releases the other, so ResetForm needs to check the black one only.
    m_pTypeGroup->setExclusive(true);
    m_pTypeGroup->addButton(ui->oBlackBtn);
    m_pTypeGroup->addButton(ui->oWhiteBtn);
    ui->oBlackBtn->setChecked(true);

    // 3. Paging fields.
    ui->perPageNumberCombo->setView(new QListView(ui->perPageNumberCombo));
    ui->perPageNumberCombo->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    ui->perPageNumberCombo->setCurrentIndex(0);
    // Room for the numbers and the arrow in the font.
    ui->perPageNumberCombo->ensurePolished();
    ui->perPageNumberCombo->setMaximumWidth(qMax(50, ui->perPageNumberCombo->sizeHint().width()));
    // Admits whole numbers of the int range, 0 and negatives included; OnCurrentPageChanged brings
    // them into the range of existing pages.
    ui->pageEdit->setValidator(new QIntValidator(ui->pageEdit));
    ui->pageEdit->setMinimumWidth(40);

    // 4. The member table.
    m_pModel = new FaceLibMemeberModel(ui->tableView, &m_members);
    // The model was given the address of m_members, not a copy, so a replaced list has to be
    // followed by RefreshModel.
    ui->tableView->setModel(m_pModel);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->tableView->setItemDelegate(new FaceLibMemberDelegate(this, ui->tableView));
    for (int col = 0; col < int(sizeof(kLibFormColumnWidths) / sizeof(kLibFormColumnWidths[0])); ++col)
        ui->tableView->setColumnWidth(col, kLibFormColumnWidths[col]);
    // The last, the operation column, stretches over the room the others leave (its 150 px
    // and more where the texts let it); where the font's texts leave less, it narrows down
    // to its two icons rather than leave them out of view.
    ui->tableView->setColumnWidth(FaceLibMemberViewEx::kOperationColumn,
        qMax(kOperationLeastWidth, ui->tableView->horizontalHeader()->sectionSizeHint(FaceLibMemberViewEx::kOperationColumn)));

    // 5. Attribute columns and the blacklist kind.
    RefreshCustomColumns();
    m_bRefreshLater = false;
    // Ends in ShowMembers, which uses the model, so step 4 has to come first.
    SetLibType(0);

    // 6. The table view first.
    ui->btnTable->setCheckable(true);
    ui->btnPic->setCheckable(true);
    ui->btnTable->setChecked(true);
    ui->btnPic->setChecked(false);
    ui->tableWidget->hide();
    ui->AllChk->hide();

    // 7. Connections.
    connect(ui->tableView, &QAbstractItemView::entered, this, &FaceLibForm::mouseEnterEncView);
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &FaceLibForm::OnCheckAll);
    connect(ui->tableView, &FaceLibMemberViewEx::signalEdit, this, &FaceLibForm::OnEditMember);
    connect(ui->tableView, &FaceLibMemberViewEx::signalDel, this, &FaceLibForm::OnDelMember);
    connect(ui->oLibList, &FaceLibList::query_lib, this, &FaceLibForm::OnQueryLib);
    connect(ui->oTitle, &QPushButton::toggled, this, &FaceLibForm::OnoTitleclicked);
    connect(ui->AllChk, &QCheckBox::clicked, this, &FaceLibForm::OnAllChkChanged);
    connect(ui->pageEdit, &QLineEdit::editingFinished, this, &FaceLibForm::OnCurrentPageChanged);
    // Queued because Update emits this on the library thread, while widgets may be touched on the
    // GUI thread only.
    connect(this, &FaceLibForm::report_event, this, &FaceLibForm::OnReportEvent, Qt::QueuedConnection);

    // 8. Library events.
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::FaceLibs::kGroup);
}

FaceLibForm::~FaceLibForm()
{
    // Detached before anything is torn down, since Update uses the mutex and the pending set.
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::FaceLibs::kGroup);
    // The views go before the list and the model they read.
    delete ui->tableWidget;
    // A deleted widget leaves its parent's child list, so the base class destructor does not
    // delete these two again.
    delete ui->tableView;
    delete ui;
    delete m_pModel;
    ClearMembers();
    QMutexLocker lock(&m_pendingMutex);
    // What is left here was queued but not handled. OnReportEvent takes a copy out of the set
    // before freeing it, so no copy is freed twice.
    for (CEventBean* event : qAsConst(m_pendingEvents))
        FreeEvent(event);
    m_pendingEvents.clear();
}

// Frees a copy made by Update. Only a member event owns a list behind w1; in the other kinds w1
// must not be deleted.
void FaceLibForm::FreeEvent(CEventBean* event)
{
    if (!event)
        return;
    if (event->nType == SvcEvent::FaceLibs::kMembers)
        delete reinterpret_cast<std::list<long long>*>(event->w1);
    delete event;
}

// Touches no widget. The queued handler runs after this call has returned, so it gets its own
// event, and for a member event its own id list too: copying the CEventBean alone would leave w1
// pointing at the sender's list.
void FaceLibForm::Update(CEventBean* event)
{
    if (!event)
        return;
    CEventBean* copy = nullptr;
    // A library event naming none: the libraries changed while this program was away.
    if (event->nType == SvcEvent::FaceLibs::kProperties
        || (event->nType == SvcEvent::FaceLibs::kLibs && event->w1 == 0)) {
        copy = new CEventBean(*event);
    } else if (event->nType == SvcEvent::FaceLibs::kMembers) {
        const auto* ids = reinterpret_cast<const std::list<long long>*>(event->w1);
        if (!ids)
            return;
        copy = new CEventBean(*event);
        copy->w1 = reinterpret_cast<long long>(new std::list<long long>(*ids));
    } else {
        return;
    }
    {
        QMutexLocker lock(&m_pendingMutex);
        // Registered before the signal goes out. The other way round, the handler could run first,
        // miss the copy in the set and return without freeing it.
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

// Finding the pointer in m_pendingEvents and removing it passes ownership to this call, which
// frees the copy at the end.
void FaceLibForm::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    {
        QMutexLocker lock(&m_pendingMutex);
        if (!m_pendingEvents.remove(event))
            return;  // not a copy of this page's
    }
    if (event->nType == SvcEvent::FaceLibs::kProperties) {
        RefreshCustomColumns();
    } else if (event->nType == SvcEvent::FaceLibs::kMembers) {
        const auto* ids = reinterpret_cast<const std::list<long long>*>(event->w1);
        const long long shown = m_nLibId;
        // An event for libraries 3 and 7 reloads the page while 7 is shown and costs no query
        // while 5 is.
        if (ids && std::find(ids->begin(), ids->end(), shown) != ids->end())
            ReloadKeepingTicks();
    } else if (event->nType == SvcEvent::FaceLibs::kLibs) {
        // Update passes on only the library event without an id, so the shown library may be among
        // those that changed.
        ReloadKeepingTicks();
    }
    FreeEvent(event);
}

// Does nothing while an import holds refreshes back or no library is chosen. Otherwise the ticks
// are gathered first, because the reload ends in ShowMembers, which clears them in either view,
// and they are shown again after it.
void FaceLibForm::ReloadKeepingTicks()
{
    if (m_bRefreshLater || m_nLibId == -1)
        return;
    // The ticks of the view shown (the grid's are its boxes); a member deleted and its id
    // given to a new one meanwhile (the events name libraries only) loses its tick.
    const bool grid = ui->btnPic->isChecked();
    // The grid has no tick store but its boxes, so their ids go into a temporary TickedRows over
    // the same list. Both views can then use the same reload.
    TickedRows<int, CFaceInfo*> boxes(&m_members, [](CFaceInfo* const& member) { return int(member->lId); });
    TickedRows<int, CFaceInfo*>& ticks = grid ? boxes : m_pModel->Ticks();
    if (grid) {
        QList<int> ids;
        ui->tableWidget->GetCheckedIds(ids);
        for (int id : qAsConst(ids))
            boxes.Tick(id, true);
    }
    const auto nameOf = [](const CFaceInfo* member) { return QString::fromStdString(member->strName); };
    ticks.ReloadKeepingSame(nameOf, [this] {
        OnQueryLib(m_nLibId);
        return true;
    });
    if (grid)
        ui->tableWidget->SetCheckedIds(boxes.Ids());
    else
        m_pModel->RefreshModel();
}

// Clears the view shown only. The other one needs nothing, as switching to it starts it without
// ticks.
void FaceLibForm::ClearTicks()
{
    if (ui->btnPic->isChecked()) {
        ui->tableWidget->SetAllChecked(false);
        ui->AllChk->setChecked(false);
    } else {
        m_pModel->Ticks().Clear();
        m_pModel->RefreshModel();
    }
}

// The list owns its records. The model goes on reading this list, so the view has to be refreshed
// before the event loop runs again.
void FaceLibForm::ClearMembers()
{
    qDeleteAll(m_members);
    m_members.clear();
}

int FaceLibForm::PerPage() const
{
    return ui->perPageNumberCombo->currentText().toInt();
}

// Gives 0 for an empty or unreadable box. The paging slots therefore write their target page with
// SetPageBox before they call QueryPage.
int FaceLibForm::PageBoxNumber() const
{
    return ui->pageEdit->text().toInt();
}

void FaceLibForm::SetPageBox(int page)
{
    ui->pageEdit->setText(QString::number(page));
}

void FaceLibForm::SetLibType(int type)
{
    m_nLibType = type;
    ClearMembers();
    m_nTotal = 0;
    m_nPageCount = 1;
    m_nCurPage = 1;
    m_nLibId = -1;
    ui->oLibList->SetLibType(type);
    ui->AllChk->setChecked(false);
    ui->perPageNumberCombo->setCurrentIndex(0);
    // Page size and page box are set before UpdatePageState, which reads both. With a total of 0
    // it arrives at page 1 of 1 and disables all four paging buttons.
    SetPageBox(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
    UpdatePageState();
    ShowMembers();
}

void FaceLibForm::ResetForm()
{
    ui->oBlackBtn->setChecked(true);
    // Called directly, because setChecked does not emit clicked and so does not run
    // on_oBlackBtn_clicked.
    SetLibType(0);
    ui->oProperty->Refresh();
    RefreshCustomColumns();
}

// A newly shown list starts without ticks: the table's are cleared here, the grid's in
// FillPicTable. A caller that wants to keep them has to put them back afterwards.
void FaceLibForm::ShowMembers()
{
    if (ui->btnPic->isChecked()) {
        FillPicTable();
        return;
    }
    m_pModel->Ticks().Clear();
    m_pModel->RefreshModel();
}

void FaceLibForm::OnQueryLib(int libId)
{
    // UpdatePageState takes the current page from this box, so it has to say 1 before the first
    // page is fetched.
    SetPageBox(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
    m_nLibId = libId;
    m_nTotal = 0;
    // The library list sends -1 when the library last opened has been deleted; the page is then
    // emptied without asking the service.
    if (libId == -1) {
        ClearMembers();
        UpdatePageState();
        ShowMembers();
        return;
    }
    FetchPage(0);
}

void FaceLibForm::QueryPage()
{
    // No library shown: nothing to fetch.
    if (m_nLibId == -1)
        return;
    // Pages count from 1 and the start index from 0: page 3 at 24 per page starts at 24 * 2 = 48.
    FetchPage(PerPage() * (PageBoxNumber() - 1));
}

// The old list is dropped only after the service has returned 0, so a failed query shows its error
// and leaves the members in place.
void FaceLibForm::FetchPage(int start)
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = PerPage();
    cond.nStartIndex = start;
    int total = 0;
    std::list<CFaceInfo> found;
    const int rc = CServiceManager::GetInstance()->FaceQueryLib(m_nLibId, cond, total, found);
    if (rc != 0) {
        LibFormErrorCode(rc);
        return;
    }
    ClearMembers();
    // The found list ends with this call, so each record is copied to the heap for m_members to
    // own.
    for (const CFaceInfo& member : found)
        m_members.append(new CFaceInfo(member));
    m_nTotal = total;
    UpdatePageState();
    ShowMembers();
}

void FaceLibForm::UpdatePageState()
{
    const int perPage = PerPage();
    // Rounds up: 33 members at 16 per page give (16 + 33 - 1) / 16 = 3 pages. An empty library
    // gives 15 / 16 = 0, which the next check raises to 1.
    m_nPageCount = perPage > 0 ? (perPage + m_nTotal - 1) / perPage : 1;
    if (m_nPageCount <= 0)
        m_nPageCount = 1;
    ui->totalNumberLable->setText(QStringLiteral("/%1").arg(m_nPageCount));
    m_nCurPage = PageBoxNumber();
    const bool first = m_nCurPage == 1;
    ui->homeBtn->setEnabled(!first);
    ui->prevBtn->setEnabled(!first);
    const bool last = m_nCurPage == m_nPageCount;
    ui->nextBtn->setEnabled(!last);
    ui->lastBtn->setEnabled(!last);
}

void FaceLibForm::on_oBlackBtn_clicked()
{
    // A click on the kind already shown is ignored, as SetLibType would drop the chosen library
    // and its members.
    if (m_nLibType != 0)
        SetLibType(0);
}

void FaceLibForm::on_oWhiteBtn_clicked()
{
    if (m_nLibType != 1)
        SetLibType(1);
}

void FaceLibForm::on_btnPic_clicked()
{
    // Both buttons are set explicitly, because a click on the active one toggles it off. The rest
    // of the page reads btnPic to know which view is shown.
    ui->btnPic->setChecked(true);
    ui->btnTable->setChecked(false);
    ui->tableWidget->show();
    ui->tableView->hide();
    ui->AllChk->show();
    FillPicTable();
}

void FaceLibForm::on_btnTable_clicked()
{
    ui->btnTable->setChecked(true);
    ui->btnPic->setChecked(false);
    ui->tableView->show();
    ui->tableWidget->hide();
    ui->AllChk->hide();
    m_pModel->Ticks().Clear();
    // ShowMembers leaves the model alone while the grid is shown, so the model catches up here
    // with the pages fetched meanwhile.
    m_pModel->RefreshModel();
}

void FaceLibForm::FillPicTable()
{
    PicTableWidget* grid = ui->tableWidget;
    ui->AllChk->setChecked(false);
    // The cells of the page before are used again (a new cell is shown and polished one
    // by one, costly for a page of 32); those the page leaves over go. (The grid holds no
    // items: clearing them would reset the model, which deletes every cell.)
    grid->setUpdatesEnabled(false);
    grid->setCurrentCell(-1, -1);
    grid->setColumnCount(kLibFormGridColumns);
    const int count = m_members.size();
    const int rows = (count + kLibFormGridColumns - 1) / kLibFormGridColumns;
    grid->setRowCount(rows);
    // With 10 members there are (10 + 7) / 8 = 2 rows, and the places 10 to 15 lose their cells;
    // place 10 is row 1, column 2.
    for (int i = count; i < rows * kLibFormGridColumns; ++i)
        grid->removeCellWidget(i / kLibFormGridColumns, i % kLibFormGridColumns);
    for (int i = 0; i < count; ++i) {
        const CFaceInfo* member = m_members.at(i);
        const int row = i / kLibFormGridColumns;
        const int column = i % kLibFormGridColumns;
        // The cell has room for one line: the name, or the ID number without one.
        const QString name = QString::fromUtf8(member->strName.c_str());
        const QString text = name.isEmpty() ? QString::fromUtf8(member->strIdNo.c_str()) : name;
        FaceShowPictrueWdt* cell = grid->PicAt(row, column);
        if (cell) {
            cell->SetId(int(member->lId));
            // A reused cell still carries the tick and photo of its former member. Both go at
            // once, so the old face does not stand beside the new name while the new photo
            // decodes.
            cell->GetCheckBox()->setChecked(false);
            cell->SetPictureAt(0, QPixmap());
            cell->SetTexts({text});
        } else {
            cell = new FaceShowPictrueWdt(int(member->lId), true);
            cell->SetPicSize(kLibFormPicWidth, kLibFormPicHeight);
            cell->SetPicture({QPixmap()}, {text});
            // Connected for new cells only. A reused cell still has its connection, and a second
            // one would run the slot twice per change.
            connect(cell, &FaceShowPictrueWdt::checkStateChanged, this, &FaceLibForm::OnPicCheckStateChanged);
            grid->setCellWidget(row, column, cell);
        }
        // A page of photos decodes on workers; each shows once it is ready (a photo still
        // decoding for the cell's record before is dropped).
        OutsidePicture::DecodeLater(
            member->baPic, OutsidePicture::Face, cell,
            [cell](const QImage& image, const QString&) {
                // Works with the cell alone and not with the member, whose record ClearMembers may
                // have freed by the time the photo is ready.
                QImage picture = image;
                if (picture.isNull())
                    picture.load(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
                // The photo, or the failure picture in its place, is stretched to 154 by 186
                // regardless of its proportions, so the cells stay alike.
                picture = picture.scaled(
                    kLibFormPicWidth, kLibFormPicHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                cell->SetPictureAt(0, QPixmap::fromImage(picture));
            },
            OutsidePicture::Always);
    }
    grid->resizeRowsToContents();
    grid->resizeColumnsToContents();
    // Painting resumes only now, so the page appears in one step instead of cell by cell.
    grid->setUpdatesEnabled(true);
}

// Runs for a choice by the user only; setCurrentIndex in SetLibType does not emit activated. The
// page returns to 1 because its number depends on the size: page 3 starts at 32 with 16 per page
// but at 64 with 32.
void FaceLibForm::on_perPageNumberCombo_activated(int)
{
    SetPageBox(1);
    QueryPage();
}

void FaceLibForm::on_homeBtn_clicked()
{
    SetPageBox(1);
    QueryPage();
}

void FaceLibForm::on_prevBtn_clicked()
{
    const int page = PageBoxNumber();
    if (page < 2)
        return;
    SetPageBox(page - 1);
    QueryPage();
}

void FaceLibForm::on_nextBtn_clicked()
{
    const int page = PageBoxNumber();
    // The count dates from the last successful fetch, so pages added since are reachable only
    // after another query.
    if (page >= m_nPageCount)
        return;
    SetPageBox(page + 1);
    QueryPage();
}

void FaceLibForm::on_lastBtn_clicked()
{
    SetPageBox(m_nPageCount);
    QueryPage();
}

void FaceLibForm::OnCurrentPageChanged()
{
    bool ok = false;
    int page = ui->pageEdit->text().toInt(&ok);
    // With 5 pages, a typed 12 becomes 5, while 0, a negative number or one too large for an int
    // becomes 1.
    if (!ok || page <= 0)
        page = 1;
    else if (page > m_nPageCount)
        page = m_nPageCount;
    SetPageBox(page);
    // editingFinished comes on Enter and again when the box loses focus. Comparing with the page
    // already shown prevents a second query.
    if (page != m_nCurPage && m_nLibId != -1)
        QueryPage();
}

// Asks the service at each call, as a monitoring task may start or stop at any time, and shows the
// refusal itself, so callers just return.
bool FaceLibForm::LibInUse()
{
    if (CServiceManager::GetInstance()->isFaceLibMonitor(m_nLibId) == 0)
        return false;
    MyMessagBox::ShowMessage(2, tr("This face library is in use and cannot be edited."));
    return true;
}

void FaceLibForm::on_btnDel_clicked()
{
    if (LibInUse())
        return;
    QList<int> ids;
    if (ui->btnPic->isChecked())
        ui->tableWidget->GetCheckedIds(ids);
    else
        ids = m_pModel->Ticks().Ids();
    std::list<CBatchTaskResult> results;
    // One list serves as request and report: it goes to FaceDelete with a 0 beside each id and
    // then to ShowBatchResult.
    for (int id : qAsConst(ids))
        results.emplace_back(static_cast<long long>(id), 0);
    if (results.empty()) {
        LibFormFailure(tr("Please select at least one image."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    const int rc = CServiceManager::GetInstance()->FaceDelete(m_nLibId, results);
    // A nonzero code means the request as a whole failed, and the single results are then not
    // shown.
    if (rc != 0) {
        LibFormErrorCode(rc);
        return;
    }
    // Nothing is taken out of m_members here. The deleted members leave the view when the
    // service's member event reloads the page.
    ClearTicks();
    PopInfo::GetInstance()->ShowBatchResult(results, false);
}

void FaceLibForm::OnDelMember(int row)
{
    if (row < 0 || row >= m_members.size())
        return;
    if (LibInUse())
        return;
    // Read before the question: its event loop may bring a new member list.
    const long long memberId = m_members.at(row)->lId;
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> results{CBatchTaskResult(memberId, 0)};
    const int rc = CServiceManager::GetInstance()->FaceDelete(m_nLibId, results);
    if (rc != 0) {
        LibFormErrorCode(rc);
        return;
    }
    ClearTicks();
    // A member the service kept is reported; success shows nothing.
    PopInfo::GetInstance()->ShowBatchResult(results, false);
}

void FaceLibForm::OnEditMember(int row)
{
    if (row < 0 || row >= m_members.size())
        return;
    if (LibInUse())
        return;
    FaceLibMemberDlg dlg(m_nLibId, *m_members.at(row), this);
    // An accepted edit does not touch the list either; the new values come with the reload on the
    // member event.
    if (dlg.exec() == QDialog::Accepted)
        ClearTicks();
}

void FaceLibForm::on_btnImport_clicked()
{
    if (m_nLibId == -1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a library.")));
        return;
    }
    if (LibInUse())
        return;
    FaceImportDlg dlg(m_nLibId, this);
    connect(&dlg, &FaceImportDlg::download_template, this, &FaceLibForm::on_btnDownload_clicked);
    // Lets the import hold back the reloads that member events would otherwise cause while it is
    // adding faces.
    connect(&dlg, &FaceImportDlg::RefreshLater, this, &FaceLibForm::OnRefreshLater);
    dlg.exec();
}

// While later is true, ReloadKeepingTicks skips its work. The call with later false and refresh
// true then fetches page 1 once, making up for the skipped events; with both false the hold ends
// without a query.
void FaceLibForm::OnRefreshLater(bool later, bool refresh)
{
    m_bRefreshLater = later;
    if (!later && refresh)
        OnQueryLib(m_nLibId);
}

void FaceLibForm::RefreshCustomColumns()
{
    std::list<CCustomProperty> props;
    CServiceManager::GetInstance()->GetAllCustomProperty(props);
    // The table is laid out for exactly five attributes. With any other number the headers and
    // hidden columns stay as they were.
    if (props.size() != 5)
        return;
    QStringList headers;
    headers << QStringLiteral("√") << tr("Name") << tr("Gender") << tr("Date of Birth") << tr("Native Place")
            << tr("ID No.");
    for (const CCustomProperty& prop : props) {
        // Added by position in the list, while the visibility below goes by id, so the two match
        // when the attributes come in id order.
        headers << QString::fromUtf8(prop.strName.c_str());
        // Columns 0 to 5 are fixed, so attribute 1 falls on column 6 and attribute 5 on column 10.
        const long long column = prop.lId + 5;
        if (column < FaceLibMemeberModel::ColProperty1 || column > FaceLibMemeberModel::ColProperty5) {
            LogInvalid(__LINE__, QStringLiteral("Invalid face custom attribute [%1]").arg(prop.lId));
            // Only the hiding is skipped. The header is already in the list, which keeps those
            // after it in their places.
            continue;
        }
        // A disabled attribute is hidden, not removed, so the numbers of the columns after it do
        // not shift.
        ui->tableView->setColumnHidden(int(column), prop.nEnable == 0);
    }
    headers << tr("Operation");
    m_pModel->SetHeaderLabels(headers);
    m_pModel->RefreshModel();
}

void FaceLibForm::OnoTitleclicked(bool checked)
{
    ui->oProperty->setVisible(checked);
}

void FaceLibForm::OnAllChkChanged()
{
    // The state is read once, before the boxes change, so updates of AllChk by
    // OnPicCheckStateChanged cannot alter it halfway.
    ui->tableWidget->SetAllChecked(ui->AllChk->isChecked());
}

void FaceLibForm::OnPicCheckStateChanged()
{
    // AllChk is connected through clicked, which setChecked does not emit, so this does not come
    // back as OnAllChkChanged.
    ui->AllChk->setChecked(ui->tableWidget->IsAllChecked());
}

void FaceLibForm::OnCheckAll(int column)
{
    if (column == FaceLibMemeberModel::ColCheck)
        m_pModel->CheckAll();
}

void FaceLibForm::mouseEnterEncView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

QString FaceLibForm::GetGenderText(bool male)
{
    // True is male here, but the import template codes male as 0, so a value from the file cannot
    // be passed in as it is.
    return male ? tr("Male") : tr("Female");
}

QString FaceLibForm::GetLibTypeText(int type)
{
    switch (type) {
    case 0:
        return tr("Blacklist");
    case 1:
        return tr("Whitelist");
    default:
        LogInvalid(__LINE__, QStringLiteral("Invalid face type [%1]").arg(type));
        return QString();
    }
}

QString FaceLibForm::GetIdTypeText(int type)
{
    switch (type) {
    case 0:
        return tr("ID");
    case 1:
        return tr("Passport");
    case 2:
        return tr("Driver's License");
    case 3:
        return tr("Other");
    default:
        LogInvalid(__LINE__, QStringLiteral("Invalid ID type [%1]").arg(type));
        return tr("Other");
    }
}

QString FaceLibForm::GetTemplateColName(int col)
{
    // The numbers follow the file's order except for 8: the attribute columns, which have no
    // number here, stand between 7 and 8.
    switch (col) {
    case 0:
        return tr("Name");
    case 1:
        return tr("Gender (0-Male 1-Female)");
    case 2:
        return tr("Date of Birth (yyyy/M/d)");
    case 3:
        return tr("Country");
    case 4:
        return tr("Province");
    case 5:
        return tr("City");
    case 6:
        return tr("ID Type (0-ID 1-Passport 2-Driver's License)");
    case 7:
        return tr("ID No.");
    case 8:
        return tr("Image Path");
    default:
        LogInvalid(__LINE__, QStringLiteral("Invalid template col [%1]").arg(col));
        return QString();
    }
}

void FaceLibForm::on_btnDownload_clicked()
{
    const QString path = FileChooser::SaveFileName(
        this, tr("Download Template"), QStringLiteral("Template"), QStringLiteral("Template File(*.csv)"));
    if (path.isEmpty())
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CCustomProperty> props;
    if (svc)
        svc->GetAllCustomProperty(props);

    QString line;
    // Columns 0 to 7 come first, then the enabled attributes, then the image path. With two
    // attributes enabled the header has 8 + 2 + 1 = 11 columns.
    for (int col = 0; col < 8; ++col)
        line += GetTemplateColName(col) + QLatin1Char(',');
    for (const CCustomProperty& prop : props) {
        // Disabled attributes get no column, so a template no longer fits once an attribute is
        // switched on or off. The names come from the service, hence CsvField.
        if (prop.nEnable != 0)
            line += CsvField(QString::fromUtf8(prop.strName.c_str())) + QLatin1Char(',');
    }
    line += GetTemplateColName(8) + QLatin1Char('\n');
    // The system's own 8-bit encoding, so the bytes can differ between machines, and characters it
    // lacks are lost.
    const QByteArray bytes = line.toLocal8Bit();

    // Written aside and renamed over the path only when whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (svc)
            svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kLogSource, __LINE__,
                QStringLiteral("Open file [%1] failed").arg(path));
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Failed to open file.")));
        return;
    }
    // commit() overlooks a failure of its own final flush: flush first.
    bool ok = file.write(bytes) == bytes.size() && file.flush();
    // commit puts the new file in place only after a complete write. After cancelWriting, a file
    // already at that path keeps its content.
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    if (!ok) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_IO)));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Template downloaded successfully.")));
}
