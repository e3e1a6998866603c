/*
 * Searches the stored face alarms of type "911" by time and source, shows them page by page as a
 * grid of captioned pictures and exports them to a CSV file. A search goes from the filter widgets
 * through BuildQueryCond into m_pages. The function given to SetPageShown then hides the detail
 * panel, renews the page numbers and rebuilds the grid. Cells start without a picture, and the
 * picture cache supplies it later. Grid, late pictures and clicks all work on the records m_pages
 * holds, so the grid has to be rebuilt when those change.
 */
#include "face_record_white.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QListView>

#include "export_w_record_thread.h"
#include "face_alarm_pics.h"
#include "picture_cache.h"
#include "face_record_white_detail.h"
#include "face_record_passing.h"
#include "face_show_pictrue_wdt.h"
#include "file_chooser.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "ui_face_record_white.h"

namespace {

const int kWhiteColumns = 8;
// The condition works in whole seconds, so this is the last value that still belongs to the day.
const QTime kWhiteDayEnd(23, 59, 59);
const char* const kWhiteAlarmType = "911";

}  // namespace

FaceRecordWhite::FaceRecordWhite(QWidget* parent)
    : WaitTaskWidget(parent, true, false), ui(new Ui::FaceRecordWhite)
{
    ui->setupUi(this);
    FaceRecordPager::HoldInPlace(ui->downframe_2);
    // The pager has to be in place before UpdatePageInfo at the end of the constructor uses it.
    m_pages.SetPager(FaceRecordPager(ui->perPageNumberCombo, ui->pageEdit, ui->totalNumberLable, ui->homeBtn,
                                     ui->prevBtn, ui->nextBtn, ui->lastBtn));
    m_cellPictures = FaceAlarmPics::NewCache(this);
    // Repeats the call that ends ShowRecordPics, over the records of the page shown by then, so
    // pictures that arrive late still reach their cells.
    connect(m_cellPictures, &PictureCache::Ready, this, [this] {
        FaceAlarmPics::ShowPictures(m_cellPictures, ui->tableWidget, m_pages.Records(), false);
    });
    m_pages.SetPageShown([this] {
        // The panel may still show a record of the page being replaced, so it is hidden first.
        ui->frameDetail->hide();
        UpdatePageInfo();
        ShowRecordPics();
    });
    ui->frameDetail->hide();
    Restyle(ui->queryBtn, "btnFirst");
    Restyle(ui->resetBtn, "btnFour");
    Restyle(ui->homeBtn, "FirstPage");
    Restyle(ui->prevBtn, "PrevPage");
    Restyle(ui->nextBtn, "NextPage");
    Restyle(ui->lastBtn, "LastPage");
    for (QPushButton* quick : {ui->btnToday, ui->btnLast7Days, ui->btnLast1Month})
        Restyle(quick, "QuickSearchBtn");
    Restyle(ui->downframe_2, "PanelBackgroud");
    ui->tableWidget->verticalHeader()->hide();
    ui->exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());

    const QDate today = FaceAlarmPics::Today();
    for (QDateTimeEdit* edit : {ui->oStartTimeEdit, ui->oEndTimeEdit}) {
        // Seconds before 1970 or past 2037 wrap in the condition's text.
        edit->setDateTimeRange(FaceRecordPassing::MinimumTime(), FaceRecordPassing::MaximumTime());
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->setDate(today);
    }
    // Set after the dates, so that the default range covers the whole of today, from 00:00:00 to
    // 23:59:59.
    ui->oStartTimeEdit->setTime(QTime(0, 0, 0));
    ui->oEndTimeEdit->setTime(kWhiteDayEnd);

    ui->perPageNumberCombo->setView(new QListView(ui->perPageNumberCombo));
    ui->perPageNumberCombo->clear();
    ui->perPageNumberCombo->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    ui->perPageNumberCombo->setCurrentIndex(0);
    // Room for the numbers and the arrow in the font.
    ui->perPageNumberCombo->ensurePolished();
    ui->perPageNumberCombo->setMaximumWidth(qMax(50, ui->perPageNumberCombo->sizeHint().width()));

    ui->pageEdit->setText(QStringLiteral("1"));
    ui->pageEdit->setValidator(new QIntValidator(this));
    ui->pageEdit->setMinimumWidth(40);

    UpdatePageInfo();
    // Connected last: filling the page-size box above would otherwise run OnPerPageChanged and ask
    // for a page before any search.
    InitConnect();
}

FaceRecordWhite::~FaceRecordWhite()
{
    delete ui;
}

// Holds only the connections made by hand; the on_..._clicked slots are connected by name in
// setupUi.
void FaceRecordWhite::InitConnect()
{
    connect(ui->oTimeChk, &QCheckBox::stateChanged, this, &FaceRecordWhite::setTimeEnabled_slot);
    connect(ui->oAlarmSrcChk, &QCheckBox::stateChanged, this, &FaceRecordWhite::setDevNameEnabled_slot);
    connect(ui->tableWidget, &PicTableWidget::picClicked, this, &FaceRecordWhite::OnCellClicked);
    connect(ui->pageEdit, &QLineEdit::editingFinished, this, &FaceRecordWhite::setCurrentPage);
    connect(ui->perPageNumberCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FaceRecordWhite::OnPerPageChanged);
}

void FaceRecordWhite::setTimeEnabled_slot()
{
    const bool on = ui->oTimeChk->isChecked();
    // The quick buttons only write the two time edits, so they are enabled and disabled with them.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->oStartTimeEdit, ui->oEndTimeEdit, ui->btnToday,
                                                      ui->btnLast7Days, ui->btnLast1Month})
        w->setEnabled(on);
}

void FaceRecordWhite::setDevNameEnabled_slot()
{
    ui->oAlarmSrcEdit->setEnabled(ui->oAlarmSrcChk->isChecked());
}

// Sets a range of days + 1 calendar days ending today: with 6 on 10 March it runs from 4 to 10
// March. The start edit keeps its time of day, while the end always becomes 23:59:59. No search
// starts here; the operator still has to press the query button.
void FaceRecordWhite::SetDaysBack(int days)
{
    const QDate today = FaceAlarmPics::Today();
    ui->oStartTimeEdit->setDate(today.addDays(-days));
    ui->oEndTimeEdit->setDate(today);
    ui->oEndTimeEdit->setTime(kWhiteDayEnd);
}

void FaceRecordWhite::on_btnToday_clicked()
{
    SetDaysBack(0);
}

void FaceRecordWhite::on_btnLast7Days_clicked()
{
    SetDaysBack(6);
}

void FaceRecordWhite::on_btnLast1Month_clicked()
{
    // Thirty days counting today, not a calendar month: on 31 March the range starts on 2 March.
    SetDaysBack(29);
}

// Appends the items to cond without clearing it, so callers pass a fresh one. Times go in as the
// decimal text of Unix seconds, the source as UTF-8. The page size and offset describe the first
// page; the export replaces them afterwards.
void FaceRecordWhite::BuildQueryCond(CAlarmQueryCond& cond)
{
    using Pics = FaceAlarmPics;
    if (ui->oTimeChk->isChecked()) {
        cond.lstCondItem.push_back(
            Pics::CondItem(1, 3, NumberToStdString<unsigned int>(ui->oStartTimeEdit->dateTime().toTime_t())));
        cond.lstCondItem.push_back(
            Pics::CondItem(1, 4, NumberToStdString<unsigned int>(ui->oEndTimeEdit->dateTime().toTime_t())));
    }
    // A ticked box with an empty edit adds no item, so the search then covers every source.
    if (ui->oAlarmSrcChk->isChecked() && !ui->oAlarmSrcEdit->text().isEmpty())
        cond.lstCondItem.push_back(Pics::CondItem(3, 5, ui->oAlarmSrcEdit->text().toUtf8().toStdString()));
    cond.lstCondItem.push_back(Pics::CondItem(2, 0, kWhiteAlarmType));
    cond.lstCondItem.push_back(Pics::CondItem(1, 7, std::string()));
    cond.nPageSize = m_pages.Pager().PerPage();
    cond.nOffset = 0;
}

void FaceRecordWhite::on_queryBtn_clicked()
{
    QueryRecord();
}

void FaceRecordWhite::QueryRecord()
{
    // Equal times are refused too. With the box unticked the edits do not enter the condition, so
    // their order does not matter.
    if (ui->oTimeChk->isChecked() && ui->oStartTimeEdit->dateTime() >= ui->oEndTimeEdit->dateTime()) {
        FaceAlarmPics::Notice(tr("The start time should be earlier than the end time."));
        return;
    }
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    m_pages.Search(cond);
}

void FaceRecordWhite::UpdatePageInfo()
{
    m_pages.Pager().Update(m_pages.Total());
}

// Runs on Return and also when the edit loses the focus, so it can come without a changed number.
void FaceRecordWhite::setCurrentPage()
{
    m_pages.GoToEditedPage();
}

void FaceRecordWhite::OnPerPageChanged(int)
{
    // The old page number counted pages of another size and would now point at other records,
    // hence the return to the first page.
    m_pages.FirstPage();
}

void FaceRecordWhite::on_homeBtn_clicked()
{
    m_pages.FirstPage();
}

void FaceRecordWhite::on_prevBtn_clicked()
{
    m_pages.PrevPage();
}

void FaceRecordWhite::on_nextBtn_clicked()
{
    m_pages.NextPage();
}

void FaceRecordWhite::on_lastBtn_clicked()
{
    m_pages.LastPage();
}

void FaceRecordWhite::ShowRecordPics()
{
    PicTableWidget* grid = ui->tableWidget;
    grid->clear();
    grid->setRowCount(0);
    grid->setColumnCount(kWhiteColumns);
    int index = 0;
    for (const CFaceAlarmLogInfo* record : m_pages.Records()) {
        // Fills row by row: index 10 lands in row 1, column 2. A new row is inserted when its
        // first column comes up.
        const int row = index / kWhiteColumns;
        const int column = index % kWhiteColumns;
        if (column == 0)
            grid->insertRow(row);
        auto* cell = new FaceShowPictrueWdt(static_cast<int>(record->lId), false, grid);
        // The null pixmap still creates a picture label; SetPictureAt ignores an index without
        // one, so a picture decoded later would have nowhere to go.
        cell->SetPicture({QPixmap()},
                         {QString::fromStdString(CCommonUtil::GetLocalTimeString(record->nTime))});
        grid->setCellWidget(row, column, cell);
        ++index;
    }
    // Rounds up: 17 records need (17 + 7) / 8 = 3 rows, an empty page none.
    grid->setRowCount((index + kWhiteColumns - 1) / kWhiteColumns);
    grid->resizeRowsToContents();
    grid->resizeColumnsToContents();
    // The pictures follow from a worker.
    FaceAlarmPics::ShowPictures(m_cellPictures, grid, m_pages.Records(), false);
}

// Looks the clicked id up among the records of the current page. The panel is hidden first and
// stays hidden when no record matches.
void FaceRecordWhite::OnCellClicked(int id)
{
    ui->frameDetail->hide();
    for (const CFaceAlarmLogInfo* record : m_pages.Records()) {
        if (record->lId == static_cast<long long>(id)) {
            ui->oDetailForm->SetAlarmInfo(*record);
            ui->frameDetail->show();
            return;
        }
    }
}

// Resets the widgets only; the records and the grid stay until the caller searches again or clears
// them. Unticking the boxes also disables their edits through the stateChanged slots.
void FaceRecordWhite::ResetFilter()
{
    for (QCheckBox* box : {ui->oTimeChk, ui->oAlarmSrcChk})
        box->setChecked(false);
    const QDate today = FaceAlarmPics::Today();
    ui->oStartTimeEdit->setDate(today);
    ui->oEndTimeEdit->setDate(today);
    ui->oEndTimeEdit->setTime(kWhiteDayEnd);
    ui->oAlarmSrcEdit->clear();
    m_pages.Pager().SetPage(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
}

void FaceRecordWhite::on_resetBtn_clicked()
{
    ResetFilter();
    QueryRecord();
}

// Unlike the reset button this starts no search, so the grid, the detail panel and the pages are
// emptied here.
void FaceRecordWhite::ResetData()
{
    ResetFilter();
    ui->tableWidget->clear();
    ui->tableWidget->setRowCount(0);
    ui->frameDetail->hide();
    // The old result's pages are gone with its records.
    m_pages.Clear();
}

void FaceRecordWhite::on_exportBtn_clicked()
{
    const QString path = FileChooser::SaveFileName(
        this, tr("Export Alarm Records"), tr("Alarm Records(Whitelist)"), tr("Alarm Records(*.csv)"));
    if (path.isEmpty())
        return;
    CAlarmQueryCond cond;
    // Takes the filter as it stands in the widgets now, which may differ from the one behind the
    // grid.
    BuildQueryCond(cond);
    // Only the count is wanted from this query, so one record is enough.
    cond.nPageSize = 1;
    cond.nOffset = 0;
    int count = 0;
    const int rc = CServiceManager::GetInstance()->FaceAlarmQueryElement(cond, FACE_RECORD_ALARM, count);
    if (rc != 0) {
        FaceAlarmPics::Notice(TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    // Reached only once the count succeeded: a cancelled file dialog or a failed query leaves the
    // pages as they were.
    m_pages.RecountBeforeNextPage();
    StartTask(new ExportWRecordThread(path, count));
}

void FaceRecordWhite::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // The cast gives null for another kind of task, whose end is then not reported here.
    if (auto* thread = qobject_cast<ExportWRecordThread*>(pThread))
        ReportFaceExportEnd(nResult, *thread, tr("Export finished."));
}
