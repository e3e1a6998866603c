/*
 * Turns the ticked filters into a query condition, asks the service how many alarms match, then
 * fetches one page of them into m_records, which the table model and delegate read through a
 * pointer. Page moves go through the text of the page edit: its change signal starts the fetch, so
 * code that sets the text decides by blocking signals whether a fetch follows. An export reuses
 * the count and condition of the last successful search, so it needs a search first. A timer then
 * drives RequestExport chunk by chunk while a modal progress dialog runs, and the outcome comes
 * back as a signal that ends in EndExport. A non-null m_exportFile marks an export as running and
 * holds back a second export and the search after a rights change.
 */
#include "alarm_record_history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIntValidator>
#include <QListView>
#include <QSignalBlocker>
#include <QTimer>

#include "alarm_history_delegate.h"
#include "alarm_history_model_ex.h"
#include "alarm_level_check.h"
#include "alarm_record_confirm_dlg.h"
#include "alarm_record_form.h"
#include "alarm_record_history_detail_info_dlg.h"
#include "alarm_record_link_action.h"
#include "alarm_sub_type.h"
#include "client_codes.h"
#include "csv_text.h"
#include "file_chooser.h"
#include "custom_check.h"
#include "pop_info.h"
#include "fit_width.h"
#include "progress_bar_dialog.h"
#include "recent_folder.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_alarm_record_history.h"

namespace {

const int kHistoryRowHeight = 30;
// Indexed by model column, so it needs at least ColCount entries in column order. An entry of 0 or
// less is skipped when widths are set, and the first entry also serves as the minimum section size
// of the header.
const int kHistoryColumnWidths[] = {20, 150, 150, 150, 100, 100, 100, 120, 120, -1, 20};
const int kDefaultTypeGroup = 5000;
// Type codes below this go into the query as they are; from this value up, a code is first
// expanded into a list of types by GetAlarmType.
const int kFirstGroupCode = 1203;
const int kExportIntervalMs = 10;
// A search again after rights changed waits this long at a time for an export to end.
const int kRightsRetryMs = 200;
const char* const kExportFolderPurpose = "alarm-export";

void HistoryNotice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

// Builds the list form that the query values use: 3 and 7 give "3,7", one id gives just its
// number.
QString JoinIds(const QList<long long>& ids)
{
    QStringList parts;
    for (long long id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

} // namespace

// The order matters: controls get their start values before the signals are connected, so filling
// the combo boxes and the page edit starts no query. The service event is attached last, when the
// model, the export object and the connections it may lead to exist.
AlarmRecordHistory::AlarmRecordHistory(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmRecordHistory)
{
    ui->setupUi(this);
    ui->timeCheckBox->SetText(tr("Start Time"));
    ui->alarmStatusCheckBox->SetText(tr("Alarm Status"));
    ui->devNameCheckBox->SetText(tr("Alarm Source"));
    ui->alarmTypeCheckBox->SetText(tr("Alarm Type"));
    ui->configUserCheckBox->SetText(tr("Acknowledged By"));
    ui->subTypeCheck->SetText(tr("Alarm Sub Type"));
    ui->queryBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->resetBtn->setObjectName(QStringLiteral("btnFour"));
    ui->startDateTimeEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->endDateTimeEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->btnSubType->setObjectName(QStringLiteral("btnIcon"));
    ui->homeBtn->setObjectName(QStringLiteral("FirstPage"));
    ui->prevBtn->setObjectName(QStringLiteral("PrevPage"));
    ui->nextBtn->setObjectName(QStringLiteral("NextPage"));
    ui->lastBtn->setObjectName(QStringLiteral("LastPage"));
    ui->historyDetailInfoBtn->SetIcons(QStringLiteral(":/pic/button/detail_normal.png"), QString(), QString());
    ui->historyConfirmBtn->SetIcons(QStringLiteral(":/pic/button/acknowledge_normal.png"), QString(), QString());
    ui->exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    ui->devNameEdit->SetEditType(1, 64, 0);

    // Table: model over the page's records, delegate, columns.
    m_model = new ALarmHistoryModelEx(ui->hitoryTableView, &m_records);
    // The model was given the address of m_records, so the list must stay the same object: new
    // rows are assigned into it, followed by RefreshModel.
    ui->hitoryTableView->setModel(m_model);
    ui->hitoryTableView->setItemDelegate(new AlarmHistoryDelegate(this, ui->hitoryTableView, &m_records));
    QHeaderView* header = ui->hitoryTableView->horizontalHeader();
    header->setMinimumSectionSize(kHistoryColumnWidths[0]);
    for (int c = 0; c < ALarmHistoryModelEx::ColCount; ++c)
        if (kHistoryColumnWidths[c] > 0)
            ui->hitoryTableView->setColumnWidth(c, kHistoryColumnWidths[c]);
    // The status and acknowledgement columns fit their texts (TableViewEx::FitColumns);
    // the preview column takes the rest.
    header->setSectionResizeMode(ALarmHistoryModelEx::ColPreview, QHeaderView::Stretch);
    ui->hitoryTableView->setColumnHidden(ALarmHistoryModelEx::ColRemarksHidden, true);
    ui->hitoryTableView->verticalHeader()->setDefaultSectionSize(kHistoryRowHeight);

    ui->pageEdit->setText(QStringLiteral("1"));
    ui->pageEdit->setValidator(new QIntValidator(ui->pageEdit));
    ui->pageEdit->setMinimumWidth(40);
    ui->alarmStatusCombo->setView(new QListView(ui->alarmStatusCombo));
    ui->perPageNumberCombo->setView(new QListView(ui->perPageNumberCombo));
    ui->configUserCombo->setView(new QListView(ui->configUserCombo));
    ui->btnDivider->setObjectName(QStringLiteral("btnRightPanelCtrlLight"));
    ui->btnDivider->setCheckable(true);
    InitCtrls();
    ui->alarmTypeCombo->setCurrentIndex(ui->alarmTypeCombo->findData(kDefaultTypeGroup));
    ui->alarmTypeCombo->setEnabled(false);
    for (QWidget* field : std::initializer_list<QWidget*>{
             ui->startDateTimeEdit, ui->endDateTimeEdit, ui->alarmStatusCombo, ui->alarmTypeCombo, ui->devNameEdit,
             ui->perPageNumberCombo})
        FitFixedWidth(field);

    // Level filter.
    m_selectAll = AlarmLevelCheck::AddLevelRow(this, ui->oAlarmLevelLayout, m_levelChecks);
    connect(m_selectAll, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::OnSelectLevelAll);
    for (AlarmLevelCheck* check : m_levelChecks)
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmRecordHistory::OnSelectLevel);
    // The slot is called directly to copy the state of this box to the level boxes; ResetFilters
    // uses the same pair of calls.
    m_selectAll->SetChecked(true);
    OnSelectLevelAll();

    // Connections.
    connect(ui->timeCheckBox, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::setTimeEnableed_slot);
    connect(ui->devNameCheckBox, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::setDevName_slot);
    connect(ui->alarmTypeCheckBox, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::setALarmType_slot);
    connect(
        ui->alarmStatusCheckBox, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::setAlarmStatus_slot);
    connect(ui->configUserCheckBox, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::setConfigUser_slot);
    connect(ui->subTypeCheck, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::setAlarmSubType_slot);
    connect(ui->btnSubType, &QPushButton::clicked, this, &AlarmRecordHistory::subTypeBtn_slot);
    connect(ui->queryBtn, &QPushButton::clicked, this, &AlarmRecordHistory::queryBtn_slot);
    connect(ui->resetBtn, &QPushButton::clicked, this, &AlarmRecordHistory::resetBtn_slot);
    connect(ui->historyDetailInfoBtn, &QPushButton::clicked, this, &AlarmRecordHistory::historyDetailBtn_slot);
    connect(ui->historyConfirmBtn, &QPushButton::clicked, this, &AlarmRecordHistory::historyConfirmBtn_slot);
    connect(ui->exportBtn, &QPushButton::clicked, this, &AlarmRecordHistory::exportFileBtn_slot);
    connect(ui->hitoryTableView, &QTableView::doubleClicked, this, &AlarmRecordHistory::doubleClickedHistory_slot);
    connect(ui->hitoryTableView, &QTableView::entered, this, &AlarmRecordHistory::mouseEnterHitoryTableView);
    connect(header, &QHeaderView::sectionPressed, this, &AlarmRecordHistory::onHistoryViewHeaderClicked);
    connect(ui->perPageNumberCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &AlarmRecordHistory::perPageChangedResetBtn_slot);
    // From here on a change of the page text fetches that page. Code that must not fetch puts a
    // QSignalBlocker on the edit first.
    connect(ui->pageEdit, &QLineEdit::textChanged, this, &AlarmRecordHistory::setCurrentPage);
    connect(ui->homeBtn, &QPushButton::clicked, this, &AlarmRecordHistory::homBtnClicked);
    connect(ui->prevBtn, &QPushButton::clicked, this, &AlarmRecordHistory::prevBtnClicked);
    connect(ui->nextBtn, &QPushButton::clicked, this, &AlarmRecordHistory::nextBtnClicked);
    connect(ui->lastBtn, &QPushButton::clicked, this, &AlarmRecordHistory::lastBtnClicked);
    connect(this, &AlarmRecordHistory::ResetCtrlSignal, ui->oLinkAction, &AlarmRecordLinkAction::ResetCtrlSignal);
    connect(
        m_model, &ALarmHistoryModelEx::openPictureSignal, ui->oLinkAction, &AlarmRecordLinkAction::openPictureSignal);
    connect(ui->oLinkAction, &AlarmRecordLinkAction::openPictureResultSignal, m_model,
        &ALarmHistoryModelEx::openPictureResultSlot);
    connect(ui->hitoryTableView, &AlarmRecordHistoryViewEx::getAlarmInfoSignal, m_model,
        &ALarmHistoryModelEx::getAlarmInfoSlot);

    m_export = new RequestExport;
    ui->frmLink->hide();
    ui->oLinkAction->hide();
    ui->frmDivider->hide();
    ui->hitoryTableView->setColumnHidden(ALarmHistoryModelEx::ColPreview, true);
    ui->subTypeCheck->hide();
    ui->btnSubType->hide();
    // Queued, because the signal is emitted on the service's thread while the slot works on
    // widgets and must run on the GUI thread.
    connect(this, &AlarmRecordHistory::rights_changed, this, &AlarmRecordHistory::OnRightsChanged,
            Qt::QueuedConnection);
    Svc()->AttachServiceEvent(this, SvcEvent::Emap::kGroup);
}

// Detaching comes first so that no event reaches a half-destroyed page. The timer goes before the
// export object it calls, and that object before the file it writes to. The view lets go of the
// model before the model is deleted.
AlarmRecordHistory::~AlarmRecordHistory()
{
    Svc()->DetachServiceEvent(this, SvcEvent::Emap::kGroup);
    if (m_exportTimer) {
        m_exportTimer->stop();
        delete m_exportTimer;
    }
    delete m_export;
    if (m_exportFile) {
        m_exportFile->close();
        delete m_exportFile;
    }
    ui->hitoryTableView->setModel(nullptr);
    delete m_model;
    delete ui;
}

// The leading :: is needed: inside this class the plain name FileChooser means the std::function
// alias, not the widget kit's class.
void AlarmRecordHistory::SetFileChooser(const FileChooser& chooser)
{
    ::FileChooser::SetSaveHook(chooser);
}

AlarmRecordHistoryViewEx* AlarmRecordHistory::View() const
{
    return ui->hitoryTableView;
}

// Gives null for a level outside 0 to 4, so callers must check the result.
AlarmLevelCheck* AlarmRecordHistory::LevelCheck(int level) const
{
    return level >= 0 && level < kLevels ? m_levelChecks[level] : nullptr;
}

// The item data 0 and 1 of the status combo is the value BuildQueryCond later sends. The date is
// read once, so both ends of the default range, 00:00:00 and 23:59:59, fall on the same day even
// around midnight.
void AlarmRecordHistory::InitCtrls()
{
    ui->alarmStatusCombo->clear();
    ui->alarmStatusCombo->addItem(AlarmRecordForm::GetAckStatusText(false), 0);
    ui->alarmStatusCombo->addItem(AlarmRecordForm::GetAckStatusText(true), 1);
    const QString format = QStringLiteral("yyyy/MM/dd HH:mm:ss");
    ui->startDateTimeEdit->setDisplayFormat(format);
    ui->endDateTimeEdit->setDisplayFormat(format);
    const QDate today = QDate::currentDate();
    ui->startDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->endDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    {
        // Without the block, a call made after the connections exist would start page fetches
        // while the combo is being refilled.
        const QSignalBlocker block(ui->perPageNumberCombo);
        ui->perPageNumberCombo->clear();
        ui->perPageNumberCombo->addItems({QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")});
        ui->perPageNumberCombo->setCurrentIndex(0);
    }
    m_pageCount = 1;
    m_totalCount = 0;
}

void AlarmRecordHistory::ResetFilters()
{
    for (CustomCheck* check : {ui->devNameCheckBox, ui->alarmTypeCheckBox, ui->alarmStatusCheckBox, ui->timeCheckBox,
             ui->subTypeCheck, ui->configUserCheckBox})
        check->SetChecked(false);
    for (QWidget* editor : std::initializer_list<QWidget*>{ui->devNameEdit, ui->alarmTypeCombo, ui->alarmStatusCombo,
             ui->startDateTimeEdit, ui->endDateTimeEdit, ui->btnSubType, ui->configUserCombo})
        editor->setEnabled(false);
    // With this box ticked, BuildQueryCond leaves the level condition out altogether.
    m_selectAll->SetChecked(true);
    OnSelectLevelAll();
}

// Runs off the GUI thread, so it touches no widget and just emits a signal that is delivered
// through the event loop.
void AlarmRecordHistory::Update(CEventBean& event)
{
    if (event.nType == SvcEvent::Emap::kRightsChanged)
        emit rights_changed();
}

// Does nothing until a search has succeeded since the last reset, as there is no list to renew. It
// can arrive during an export because the progress dialog runs its own event loop.
void AlarmRecordHistory::OnRightsChanged()
{
    if (!m_queried)
        return;
    // An export reads the search under way: the new one waits for its end.
    if (IsExporting()) {
        // Each retry starts from the top, so a page reset in the meantime ends the waiting.
        // Passing this as context drops the call if the page is destroyed first.
        QTimer::singleShot(kRightsRetryMs, this, &AlarmRecordHistory::OnRightsChanged);
        return;
    }
    QueryHistory(false);
}

void AlarmRecordHistory::ResetPage()
{
    // Cleared so that a rights change arriving after the reset does not start a search by itself.
    m_queried = false;
    ResetFilters();
    m_records.clear();
    m_model->Ticks().Clear();
    m_model->RefreshModel();
    // Only a result of exactly 1 enables the button; other return values leave acknowledging off.
    ui->historyConfirmBtn->setEnabled(Svc()->SessionQueryUserPermission(kRightAcknowledgeAlarm) == 1);
    emit ResetCtrlSignal();
}

void AlarmRecordHistory::setTimeEnableed_slot()
{
    const bool on = ui->timeCheckBox->IsChecked();
    ui->startDateTimeEdit->setEnabled(on);
    ui->endDateTimeEdit->setEnabled(on);
}

void AlarmRecordHistory::setDevName_slot()
{
    ui->devNameEdit->setEnabled(ui->devNameCheckBox->IsChecked());
}

void AlarmRecordHistory::setALarmType_slot()
{
    ui->alarmTypeCombo->setEnabled(ui->alarmTypeCheckBox->IsChecked());
}

void AlarmRecordHistory::setAlarmStatus_slot()
{
    ui->alarmStatusCombo->setEnabled(ui->alarmStatusCheckBox->IsChecked());
}

void AlarmRecordHistory::setConfigUser_slot()
{
    ui->configUserCombo->setEnabled(ui->configUserCheckBox->IsChecked());
}

void AlarmRecordHistory::setAlarmSubType_slot()
{
    ui->btnSubType->setEnabled(ui->subTypeCheck->IsChecked());
}

// Cancelling the dialog leaves m_subTypes as it was. Accepting starts no search: the new choice
// counts from the next one.
void AlarmRecordHistory::subTypeBtn_slot()
{
    AlarmSubType dialog(nullptr);
    dialog.SetSelected(m_subTypes);
    if (dialog.exec() == QDialog::Accepted)
        dialog.GetSelected(m_subTypes);
}

void AlarmRecordHistory::OnSelectLevelAll()
{
    for (AlarmLevelCheck* check : m_levelChecks)
        check->SetChecked(m_selectAll->IsChecked());
}

// Keeps the select-all box equal to "every level is ticked". Unticking one of the five clears it,
// and ticking the last missing one sets it again. BuildQueryCond relies on this to decide whether
// levels are sent.
void AlarmRecordHistory::OnSelectLevel()
{
    bool all = true;
    for (AlarmLevelCheck* check : m_levelChecks)
        all = all && check->IsChecked();
    m_selectAll->SetChecked(all);
}

void AlarmRecordHistory::queryBtn_slot()
{
    QueryHistory(true);
}

void AlarmRecordHistory::resetBtn_slot()
{
    ResetFilters();
    QueryHistory(true);
}

void AlarmRecordHistory::addDataToHistory_slot()
{
    QueryHistory(false);
}

// The fallback of 20 keeps the result above zero, which PageCountOf needs because it divides by
// it.
int AlarmRecordHistory::PerPage() const
{
    const int perPage = ui->perPageNumberCombo->currentText().toInt();
    return perPage > 0 ? perPage : 20;
}

// Rounds up, with at least one page. At 20 per page, 45 records give 45 / 20 = 2, and 2 * 20 < 45
// adds the third page; 40 give exactly 2; 0 give 1, so the page edit has a valid page even for an
// empty result.
int AlarmRecordHistory::PageCountOf(int total) const
{
    const int perPage = PerPage();
    int pages = total / perPage;
    if (pages == 0)
        pages = 1;
    if (pages * perPage < total)
        ++pages;
    return pages;
}

// Runs the count query first and fetches the page only if that succeeds. The time check stands
// before anything is cleared, so a refused search leaves the table as it was; equal start and end
// times are refused too.
void AlarmRecordHistory::QueryHistory(bool resetPage)
{
    if (ui->timeCheckBox->IsChecked() && ui->startDateTimeEdit->dateTime() >= ui->endDateTimeEdit->dateTime()) {
        HistoryNotice(0, tr("The start time should be earlier than the end time."));
        return;
    }
    if (resetPage) {
        // The page is fetched once the count is known.
        const QSignalBlocker block(ui->pageEdit);
        ui->pageEdit->setText(QStringLiteral("1"));
        emit ResetCtrlSignal();
    }
    // Ticks and rows belong to the old result and go before the query, so a failed query leaves an
    // empty table rather than rows of another search.
    m_model->Ticks().Clear();
    m_records.clear();
    m_model->RefreshModel();
    CAlarmQueryCond cond;
    BuildQueryCond(PerPage(), cond);
    // The count goes into a local variable, so after a failed query m_totalCount and m_lastCond
    // still belong together and describe the last search that worked.
    int total = m_totalCount;
    const int rc = Svc()->AlarmQueryElement(cond, total);
    if (rc != 0) {
        HistoryNotice(0, TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    m_totalCount = total;
    m_lastCond = cond;
    m_queried = true;
    // A kept page past the new end (after an acknowledgement) becomes the last page.
    const int pages = PageCountOf(m_totalCount);
    // Example: page 3 of 45 records at 20 per page; if 40 remain, there are 2 pages and the edit
    // is set to 2. Signals are blocked because the call below fetches the page, which would
    // otherwise be read twice.
    if (ui->pageEdit->text().toInt() > pages) {
        const QSignalBlocker block(ui->pageEdit);
        ui->pageEdit->setText(QString::number(pages));
    }
    refreshBtnData();
}

// Appends one item per filter in use and does not clear the list, so it must be given a fresh
// condition. A box that is ticked but has no usable value, such as an empty source name or no
// chosen combo entry, adds nothing.
void AlarmRecordHistory::BuildQueryCond(int count, CAlarmQueryCond& cond)
{
    auto add = [&cond](int field, int op, const std::string& value) {
        CAlarmQueryCondItem item;
        item.nField = field;
        item.nOperator = op;
        item.strValue = value;
        cond.lstCondItem.push_back(item);
    };
    if (ui->devNameCheckBox->IsChecked() && !ui->devNameEdit->text().isEmpty())
        add(3, 5, ui->devNameEdit->text().toUtf8().toStdString());
    if (ui->alarmTypeCheckBox->IsChecked() && ui->alarmTypeCombo->currentIndex() >= 0) {
        bool ok = false;
        long long code = ui->alarmTypeCombo->currentData(Qt::UserRole).toLongLong(&ok);
        if (!ok)
            code = 0;
        // A code such as 1200 is sent as "1200". From 1203 up the code stands for a group, and the
        // types returned for it are sent joined by commas.
        if (code < kFirstGroupCode) {
            add(2, 9, std::to_string(code));
        } else {
            std::list<long long> types;
            Svc()->GetAlarmType(int(code), types);
            QList<long long> ids(types.begin(), types.end());
            add(2, 9, JoinIds(ids).toStdString());
        }
    }
    if (ui->subTypeCheck->IsChecked() && !m_subTypes.isEmpty())
        add(10, 9, JoinIds(m_subTypes).toStdString());
    if (ui->alarmStatusCheckBox->IsChecked() && ui->alarmStatusCombo->currentIndex() >= 0)
        add(5, 0, std::to_string(ui->alarmStatusCombo->currentData().toInt()));
    // Sends the ticked levels by index: with just levels 0 and 3 ticked the value is "0,3".
    if (!m_selectAll->IsChecked()) {
        QList<long long> levels;
        for (int level = 0; level < kLevels; ++level)
            if (m_levelChecks[level]->IsChecked())
                levels << level;
        add(4, 9, JoinIds(levels).toStdString());
    }
    // The range takes two items on the same field, one for each end, both as whole seconds since
    // the epoch in UTC. Local times from the edits are converted by toSecsSinceEpoch.
    if (ui->timeCheckBox->IsChecked()) {
        add(1, 3, std::to_string(static_cast<unsigned int>(ui->startDateTimeEdit->dateTime().toSecsSinceEpoch())));
        add(1, 4, std::to_string(static_cast<unsigned int>(ui->endDateTimeEdit->dateTime().toSecsSinceEpoch())));
    }
    if (ui->configUserCheckBox->IsChecked() && ui->configUserCombo->currentIndex() >= 0)
        add(6, 0, ui->configUserCombo->currentText().toUtf8().toStdString());
    // Added whatever the filters say, so the condition list is not empty even with every box
    // unticked. The value is the default of a new item.
    add(1, 7, CAlarmQueryCondItem().strValue);
    // The export overwrites both values for each chunk; page fetches pass their own offset and
    // count to AlarmGetElement instead.
    cond.nPageSize = count;
    cond.nOffset = 0;
}

// Fetches the page named in the edit from the result of the last count query and sets the buttons
// to match. It runs no new count, so m_totalCount must already be current.
void AlarmRecordHistory::refreshBtnData()
{
    const int perPage = PerPage();
    const int page = ui->pageEdit->text().toInt();
    m_pageCount = PageCountOf(m_totalCount);
    ui->homeBtn->setEnabled(page != 1);
    ui->prevBtn->setEnabled(page != 1);
    ui->totalNumberLable->setText(QStringLiteral("/%1").arg(m_pageCount));
    const int offset = perPage * (page - 1);
    int wanted = perPage;
    if (page == m_pageCount) {
        ui->nextBtn->setEnabled(false);
        ui->lastBtn->setEnabled(false);
        // The last page asks for what is left: with 45 records at 20 per page, page 3 starts at
        // offset 40 and wants 5. An empty result is page 1 of 1 and wants 0.
        wanted = m_totalCount - offset;
    } else {
        ui->nextBtn->setEnabled(true);
        ui->lastBtn->setEnabled(true);
    }
    std::list<CAlarmBean> alarms;
    // The lower bound of 0 matters because of the cast: a negative count would turn into a huge
    // unsigned one.
    const int rc = Svc()->AlarmGetElement(offset, static_cast<unsigned int>(qMax(wanted, 0)), alarms);
    if (rc != 0) {
        HistoryNotice(0, TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    m_records = QList<CAlarmBean>(alarms.begin(), alarms.end());
    m_model->RefreshModel();
}

// Corrects the page by setting the text, which enters this slot again with a valid number and
// fetches there; hence the returns, which avoid a second fetch. Empty or non-numeric text converts
// to 0 and so becomes page 1. The correction ends after one round since m_pageCount is at least 1.
void AlarmRecordHistory::setCurrentPage(const QString& text)
{
    const int page = text.toInt();
    if (page < 1) {
        ui->pageEdit->setText(QStringLiteral("1"));
        return;
    }
    if (page > m_pageCount) {
        ui->pageEdit->setText(QString::number(m_pageCount));
        return;
    }
    refreshBtnData();
}

// Setting an unchanged text emits no textChanged, so without the direct call asking for the
// current page would fetch nothing.
void AlarmRecordHistory::GoToPage(int page)
{
    const QString text = QString::number(page);
    if (ui->pageEdit->text() == text)
        refreshBtnData();
    else
        ui->pageEdit->setText(text);
}

void AlarmRecordHistory::homBtnClicked()
{
    GoToPage(1);
}

void AlarmRecordHistory::prevBtnClicked()
{
    const int page = ui->pageEdit->text().toInt();
    if (page >= 2)
        GoToPage(page - 1);
}

void AlarmRecordHistory::nextBtnClicked()
{
    const int page = ui->pageEdit->text().toInt();
    if (page < m_pageCount)
        GoToPage(page + 1);
}

void AlarmRecordHistory::lastBtnClicked()
{
    GoToPage(m_pageCount);
}

// The total stays valid when the page size changes, so no new count is needed: going to page 1
// fetches it and refreshBtnData works out the new page count.
void AlarmRecordHistory::perPageChangedResetBtn_slot(int /*index*/)
{
    GoToPage(1);
}

// Matches the ticked ids against the rows of the current page and passes on those not yet
// acknowledged. The rest are reported one by one, but only after the dialog was accepted and the
// list searched again.
void AlarmRecordHistory::historyConfirmBtn_slot()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (checked.isEmpty()) {
        HistoryNotice(1, tr("Please select at least one record."));
        return;
    }
    // The acknowledged flag decides: a record acknowledged without a remark is one too.
    QList<bool> acknowledged;
    std::list<long long> ids;
    for (const CAlarmBean& alarm : m_records) {
        for (long long id : checked) {
            if (id != alarm.lAlarmId)
                continue;
            // Collected before the search below replaces m_records. The flags follow the page
            // order of the ticked rows, and the notice counts in that list: if the second of three
            // ticked rows was already acknowledged, it says No. 2, whatever its row in the table.
            acknowledged << (alarm.nAck != 0);
            if (alarm.nAck == 0)
                ids.push_back(alarm.lAlarmId);
        }
    }
    if (ids.empty()) {
        HistoryNotice(1, tr("The selected alarm record(s) have been acknowledged."));
        return;
    }
    AlarmRecordConfirmDlg dialog(nullptr);
    dialog.SetAlarmIds(ids);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Keeps the page where possible. With a status filter on, acknowledged records can drop out
    // and reduce the page count, which QueryHistory handles.
    QueryHistory(false);
    for (int i = 0; i < acknowledged.size(); ++i)
        if (acknowledged.at(i))
            HistoryNotice(
                1, tr("Failed to acknowledge alarm (the No. %1 alarm record has been acknowledged).").arg(i + 1));
}

void AlarmRecordHistory::ShowDetails(const CAlarmBean& alarm)
{
    ALarmRecordHistoryDetailInfoDlg dialog(alarm, this);
    dialog.exec();
}

// Opens the first id in the tick list, however many are ticked, and only if that record is on the
// current page.
void AlarmRecordHistory::historyDetailBtn_slot()
{
    const QList<long long>& checked = m_model->Ticks().Ids();
    if (!checked.isEmpty()) {
        for (const CAlarmBean& alarm : m_records) {
            if (alarm.lAlarmId == checked.first()) {
                // Passes a copy, because the dialog runs an event loop in which a rights change
                // can search again and empty m_records.
                ShowDetails(CAlarmBean(alarm));
                return;
            }
        }
    }
    HistoryNotice(1, tr("Please select one record."));
}

void AlarmRecordHistory::doubleClickedHistory_slot(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_records.size())
        return;
    // A copy for the same reason: the list may be replaced while the details are open. The ticks
    // are then reduced to this one row, so the buttons act on the record just viewed.
    const CAlarmBean alarm = m_records.at(index.row());
    m_model->Ticks().Clear();
    m_model->Ticks().Tick(alarm.lAlarmId, true);
    m_model->RefreshModel();
    ShowDetails(alarm);
}

void AlarmRecordHistory::mouseEnterHitoryTableView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void AlarmRecordHistory::onHistoryViewHeaderClicked(int column)
{
    if (column == ALarmHistoryModelEx::ColCheck)
        m_model->CheckAllRows();
}

// Connected by its name: setupUi links on_<object name>_<signal> slots automatically. This works
// because the button is given its other object name after setupUi has run, so neither that order
// nor the slot name can change without an explicit connect. The checked state means the side panel
// is hidden.
void AlarmRecordHistory::on_btnDivider_clicked()
{
    if (ui->frmLink->isVisible()) {
        ui->frmLink->hide();
        ui->btnDivider->setChecked(true);
    } else {
        ui->frmLink->show();
        ui->btnDivider->setChecked(false);
    }
}

// ---- export --------------------------------------------------------------------------

void AlarmRecordHistory::exportFileBtn_slot()
{
    // Nothing to export, or an export already running.
    if (m_totalCount == 0 || m_exportFile)
        return;
    const QString caption = tr("Export Alarm");
    const QString proposed = QDir(RecentFolder::Start(kExportFolderPurpose)).filePath(QStringLiteral("Alarm File"));
    const QString filter = QStringLiteral("Alarm(*.csv)");
    QString path = ::FileChooser::SaveFileName(this, caption, proposed, filter);
    if (path.isEmpty())
        return;
    RecentFolder::Remember(kExportFolderPurpose, path);
    // The test ignores case, so "a.CSV" stays as it is while "a" becomes "a.csv".
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    auto* file = new QFile(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete file;
        HistoryNotice(0, tr("Failed to open file."));
        return;
    }
    // From here IsExporting is true, so a rights change waits and does not alter the search during
    // the export.
    m_exportFile = file;
    m_export->Start(m_totalCount, m_lastCond, m_exportFile);

    ProgressBarDialog progress(this, m_totalCount);
    m_progress = &progress;
    // Direct, so a chunk is written before OnRequest returns. A write error has then set the
    // failed flag by the next tick, and chunks land in the file in the order they were fetched.
    connect(m_export, &RequestExport::records, m_export, &RequestExport::OnExport, Qt::DirectConnection);
    connect(m_export, &RequestExport::update_progress, &progress, &ProgressBarDialog::OnChangeProgress,
        Qt::QueuedConnection);
    // Queued, so that the export ends after OnRequest or OnExport has returned, not in the middle
    // of them.
    connect(m_export, qOverload<bool, const QString&>(&RequestExport::isSucceed), this,
        &AlarmRecordHistory::IsExportSucceed, Qt::QueuedConnection);
    connect(
        m_export, qOverload<bool>(&RequestExport::isSucceed), this, [this](bool) { IsExportSucceed(false, QString()); },
        Qt::QueuedConnection);
    // Closing the dialog early counts as a failed export and removes the file. After a finished
    // export m_exportFile is already null, so the same signal has no effect.
    connect(&progress, &ProgressBarDialog::close_dialog, this, [this](bool) { IsExportSucceed(false, QString()); });

    // One chunk per tick lets the event loop run in between, which keeps the dialog painting and
    // able to be closed.
    m_exportTimer = new QTimer(this);
    m_exportTimer->setInterval(kExportIntervalMs);
    connect(m_exportTimer, &QTimer::timeout, m_export, &RequestExport::OnRequest);
    m_exportTimer->start();
    progress.exec();
    m_progress = nullptr;
    // An export still running when the dialog went (it cannot, but be safe) ends here.
    if (m_exportFile)
        EndExport(false, QString());
    // The export object outlives this call. Without the disconnect, a second export would have its
    // result handled twice, a third one three times.
    disconnect(m_export, nullptr, this, nullptr);
}

// Success, failure and a closed dialog can all lead here for one export; the first to arrive ends
// it and later ones find no file.
void AlarmRecordHistory::IsExportSucceed(bool ok, const QString& path)
{
    if (!m_exportFile)
        return;
    EndExport(ok, path);
}

void AlarmRecordHistory::EndExport(bool ok, const QString& path)
{
    disconnect(m_export, &RequestExport::records, m_export, &RequestExport::OnExport);
    if (m_exportTimer) {
        // This may run inside the timer's own tick.
        m_exportTimer->stop();
        m_exportTimer->deleteLater();
        m_exportTimer = nullptr;
    }
    // The member is cleared before the notices and the closing of the dialog below, since these
    // can lead back into IsExportSucceed, which would otherwise end the export and delete the file
    // a second time.
    QFile* file = m_exportFile;
    m_exportFile = nullptr;
    if (ok) {
        // Buffered data may fail to reach the disk only at this point, so a success reported by
        // RequestExport still becomes a failure if flushing or closing reports an error.
        ok = file->flush() && file->error() == QFileDevice::NoError;
        file->close();
        ok = ok && file->error() == QFileDevice::NoError;
    } else {
        file->close();
    }
    if (!ok)
        file->remove();
    // RequestExport still holds this pointer, so the timer must be stopped and the records
    // connection cut before the delete, as done above. Start gives it a new file.
    delete file;
    ProgressBarDialog* progress = m_progress;
    if (ok) {
        PopInfo::GetInstance()->ShowMsg(SavedFileNotice(tr("Alarm record(s) exported successfully."), path));
        if (progress)
            progress->OnComplete();
    } else {
        HistoryNotice(1, tr("Failed to export alarm record(s)."));
        if (progress && progress->isVisible())
            progress->close();
    }
}

// Resets both end flags, so one object can serve export after export. Setting remaining equal to
// total is also what makes the first request write the header. The chunk size is kept.
void RequestExport::Start(int total, const CAlarmQueryCond& cond, QFile* file)
{
    m_total = total;
    m_remaining = total;
    m_cond = cond;
    m_file = file;
    m_done = false;
    m_failed = false;
}

// The order of the names must match the order of the values in CsvLine. The texts are looked up in
// the translation context of AlarmRecordHistory.
QString RequestExport::CsvHeader()
{
    const QStringList names = {AlarmRecordHistory::tr("Alarm Time"), AlarmRecordHistory::tr("Alarm Source"),
        AlarmRecordHistory::tr("Alarm Type"), AlarmRecordHistory::tr("Alarm Level"),
        AlarmRecordHistory::tr("Alarm Status"), AlarmRecordHistory::tr("Acknowledged By"),
        AlarmRecordHistory::tr("Acknowledged At"), AlarmRecordHistory::tr("Remarks")};
    QStringList fields;
    for (const QString& name : names)
        fields << CsvField(name);
    return fields.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString RequestExport::CsvLine(const CAlarmBean& alarm)
{
    const QStringList values = {QString::fromUtf8(alarm.strTime.c_str()), QString::fromUtf8(alarm.strSrcName.c_str()),
        AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(alarm.nType), alarm.lSubType),
        AlarmRecordForm::GetAlarmLevelText(alarm.nLevel), AlarmRecordForm::GetAckStatusText(alarm.nAck != 0),
        QString::fromUtf8(alarm.strAckUser.c_str()), QString::fromUtf8(alarm.strAckTime.c_str()),
        QString::fromUtf8(alarm.strRemarks.c_str())};
    QStringList fields;
    for (const QString& value : values)
        fields << CsvField(value);
    return fields.join(QLatin1Char(',')) + QLatin1Char('\n');
}

// Compares bytes, not characters, because a non-ASCII character takes several bytes in UTF-8.
// Flushing each time brings a write error to light at the chunk that caused it. Gives false
// without a file.
bool RequestExport::Write(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return m_file && m_file->write(bytes) == bytes.size() && m_file->flush();
}

// Does one step per timer tick. With 450 records and chunks of 200 it asks at offsets 0, 200 and
// 400, while remaining goes from 450 to 250, 50 and -150; the fourth tick finds nothing left and
// reports success.
void RequestExport::OnRequest()
{
    if (m_failed || m_done)
        return;
    if (m_remaining > 0) {
        // Remaining equals total only before the first chunk, so the header is written once.
        if (m_remaining == m_total && !Write(CsvHeader())) {
            m_failed = true;
            emit isSucceed(false);
            return;
        }
        CAlarmQueryCond cond = m_cond;
        cond.nPageSize = m_chunk;
        cond.nOffset = m_total - m_remaining;
        std::list<CAlarmBean> alarms;
        const int rc = Svc()->AlarmQueryElement(cond, alarms);
        if (rc != 0) {
            m_failed = true;
            HistoryNotice(0, TxtErrCode::GetInstance()->GetErrorText(rc));
            emit isSucceed(false);
            return;
        }
        // Lowered by the chunk size, not by the number of records received, so the export ends
        // even if fewer records come back than were counted.
        m_remaining -= m_chunk;
        emit records(alarms);
        return;
    }
    // Set before the signal, whose receiver is queued: the timer may tick again before it is
    // stopped, and success must not be reported twice.
    m_done = true;
    emit isSucceed(true, m_file ? m_file->fileName() : QString());
}

// An empty chunk is not an error; it writes nothing and the export goes on. Lines are gathered
// into one text, so each chunk costs one write and one flush.
void RequestExport::OnExport(std::list<CAlarmBean> alarms)
{
    if (alarms.empty() || !m_file || m_failed)
        return;
    QString text;
    for (const CAlarmBean& alarm : alarms)
        text += CsvLine(alarm);
    if (!Write(text)) {
        m_failed = true;
        emit isSucceed(false);
        return;
    }
    // Reports the records actually written in this chunk, not a running total.
    emit update_progress(int(alarms.size()));
}
