/*
 * Turns the filter widgets into a query condition, hands it to m_pages and draws the page that
 * comes back as a grid of picture cells. A search goes through QueryRecord and BuildQueryCond to
 * m_pages.Search; the callback given to SetPageShown then hides the detail panel, updates the page
 * numbers and rebuilds the grid. Cells start without pictures, and ShowPictures runs again
 * whenever the cache signals Ready. Export builds its condition the same way but runs its own
 * query, so the pages must be counted again afterwards.
 */
#include "face_record_black.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QListView>

#include "export_b_record_thread.h"
#include "face_alarm_pics.h"
#include "picture_cache.h"
#include "face_record_black_detail.h"
#include "face_record_passing.h"
#include "face_show_pictrue_wdt.h"
#include "file_chooser.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "ui_face_record_black.h"

namespace {

const int kBlackColumns = 4;
// The last second of a day, so that a range ending on it takes in the whole day.
const QTime kBlackDayEnd(23, 59, 59);
const char* const kBlackAlarmType = "909";

}  // namespace

FaceRecordBlack::FaceRecordBlack(QWidget* parent)
    : WaitTaskWidget(parent, true, false), ui(new Ui::FaceRecordBlack)
{
    ui->setupUi(this);
    FaceRecordPager::HoldInPlace(ui->downframe);
    m_pages.SetPager(FaceRecordPager(ui->perPageNumberCombo, ui->pageEdit, ui->totalNumberLable, ui->homeBtn,
                                     ui->prevBtn, ui->nextBtn, ui->lastBtn));
    m_cellPictures = FaceAlarmPics::NewCache(this);
    // The records are read when the signal comes, not when the picture was asked for, so a late
    // picture is matched against the page shown by then.
    connect(m_cellPictures, &PictureCache::Ready, this, [this] {
        FaceAlarmPics::ShowPictures(m_cellPictures, ui->tableWidget, m_pages.Records(), true);
    });
    // The panel goes first, because it shows a record of the page being replaced.
    m_pages.SetPageShown([this] {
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
    Restyle(ui->downframe, "PanelBackgroud2_2");
    ui->tableWidget->verticalHeader()->hide();
    ui->exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());

    const QDate today = FaceAlarmPics::Today();
    for (QDateTimeEdit* edit : {ui->oStartTimeEdit, ui->oEndTimeEdit}) {
        // Seconds before 1970 or past 2037 wrap in the condition's text.
        edit->setDateTimeRange(FaceRecordPassing::MinimumTime(), FaceRecordPassing::MaximumTime());
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->setDate(today);
    }
    ui->oStartTimeEdit->setTime(QTime(0, 0, 0));
    ui->oEndTimeEdit->setTime(kBlackDayEnd);

    ui->perPageNumberCombo->setView(new QListView(ui->perPageNumberCombo));
    ui->perPageNumberCombo->clear();
    ui->perPageNumberCombo->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    ui->perPageNumberCombo->setCurrentIndex(0);
    // Room for the numbers and the arrow in the font.
    ui->perPageNumberCombo->ensurePolished();
    // The limit is at least 50 pixels and grows with the size hint: a hint of 42 gives 50, one of
    // 64 gives 64.
    ui->perPageNumberCombo->setMaximumWidth(qMax(50, ui->perPageNumberCombo->sizeHint().width()));

    ui->pageEdit->setText(QStringLiteral("1"));
    ui->pageEdit->setValidator(new QIntValidator(this));
    ui->pageEdit->setMinimumWidth(40);

    UpdatePageInfo();
    // Connected last, so that filling the page size box above does not call OnPerPageChanged
    // before there is a search.
    InitConnect();
}

FaceRecordBlack::~FaceRecordBlack()
{
    delete ui;
}

// The on_..._clicked slots are missing here because setupUi connects them by name; connecting them
// again would run them twice for one click.
void FaceRecordBlack::InitConnect()
{
    connect(ui->oTimeChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setTimeEnabled_slot);
    connect(ui->oNameChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setNameEnabled_slot);
    connect(ui->oAlarmSrcChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setDevNameEnabled_slot);
    connect(ui->oBirthChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setBirthEnabled_slot);
    connect(ui->oGenderChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setGenderEnabled_slot);
    connect(ui->oIdChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setIdEnabled_slot);
    connect(ui->tableWidget, &PicTableWidget::picClicked, this, &FaceRecordBlack::OnCellClicked);
    connect(ui->pageEdit, &QLineEdit::editingFinished, this, &FaceRecordBlack::setCurrentPage);
    connect(ui->perPageNumberCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FaceRecordBlack::OnPerPageChanged);
}

// The quick buttons only change the two time edits, so they are enabled and disabled with them.
void FaceRecordBlack::setTimeEnabled_slot()
{
    const bool on = ui->oTimeChk->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->oStartTimeEdit, ui->oEndTimeEdit, ui->btnToday,
                                                      ui->btnLast7Days, ui->btnLast1Month})
        w->setEnabled(on);
}

void FaceRecordBlack::setNameEnabled_slot()
{
    ui->oNameEdit->setEnabled(ui->oNameChk->isChecked());
}

void FaceRecordBlack::setDevNameEnabled_slot()
{
    ui->oAlarmSrcEdit->setEnabled(ui->oAlarmSrcChk->isChecked());
}

void FaceRecordBlack::setBirthEnabled_slot()
{
    ui->oBrithEdit->setEnabled(ui->oBirthChk->isChecked());
}

void FaceRecordBlack::setGenderEnabled_slot()
{
    ui->oRadioMale->setEnabled(ui->oGenderChk->isChecked());
    ui->oRadioFemale->setEnabled(ui->oGenderChk->isChecked());
}

void FaceRecordBlack::setIdEnabled_slot()
{
    ui->oIdEdit->setEnabled(ui->oIdChk->isChecked());
}

// Today counts as one of the days, so a span of n days passes n - 1: on the 10th, a value of 6
// gives the 4th to the 10th, which is seven days.
void FaceRecordBlack::SetDaysBack(int days)
{
    const QDate today = FaceAlarmPics::Today();
    ui->oStartTimeEdit->setDate(today.addDays(-days));
    ui->oEndTimeEdit->setDate(today);
    ui->oEndTimeEdit->setTime(kBlackDayEnd);
}

void FaceRecordBlack::on_btnToday_clicked()
{
    SetDaysBack(0);
}

void FaceRecordBlack::on_btnLast7Days_clicked()
{
    SetDaysBack(6);
}

void FaceRecordBlack::on_btnLast1Month_clicked()
{
    // With today this makes 30 days, whatever the length of the calendar month.
    SetDaysBack(29);
}

// Appends to cond, so the caller must pass a fresh one. A filter counts only while its box is
// ticked, and a ticked text filter with an empty field is left out instead of searching for an
// empty text. The last two items are added whatever the filters say.
void FaceRecordBlack::BuildQueryCond(CAlarmQueryCond& cond)
{
    using Pics = FaceAlarmPics;
    if (ui->oTimeChk->isChecked()) {
        // Both limits go in as seconds since 1970, written as unsigned decimal text.
        cond.lstCondItem.push_back(
            Pics::CondItem(1, 3, NumberToStdString<unsigned int>(ui->oStartTimeEdit->dateTime().toTime_t())));
        cond.lstCondItem.push_back(
            Pics::CondItem(1, 4, NumberToStdString<unsigned int>(ui->oEndTimeEdit->dateTime().toTime_t())));
    }
    if (ui->oNameChk->isChecked() && !ui->oNameEdit->text().isEmpty())
        cond.lstCondItem.push_back(Pics::CondItem(11, 5, ui->oNameEdit->text().toUtf8().toStdString()));
    if (ui->oAlarmSrcChk->isChecked() && !ui->oAlarmSrcEdit->text().isEmpty())
        cond.lstCondItem.push_back(Pics::CondItem(3, 5, ui->oAlarmSrcEdit->text().toUtf8().toStdString()));
    // Month and day carry no leading zeros: 5 March 1990 becomes 1990/3/5.
    if (ui->oBirthChk->isChecked())
        cond.lstCondItem.push_back(
            Pics::CondItem(14, 5, ui->oBrithEdit->date().toString(QStringLiteral("yyyy/M/d")).toUtf8().toStdString()));
    // Only the male button is read: 1 when it is set, otherwise 0.
    if (ui->oGenderChk->isChecked())
        cond.lstCondItem.push_back(Pics::CondItem(13, 0, NumberToStdString<int>(ui->oRadioMale->isChecked() ? 1 : 0)));
    if (ui->oIdChk->isChecked() && !ui->oIdEdit->text().isEmpty())
        cond.lstCondItem.push_back(Pics::CondItem(12, 5, ui->oIdEdit->text().toUtf8().toStdString()));
    // Keeps the result to the blacklist alarm type even when no filter is ticked.
    cond.lstCondItem.push_back(Pics::CondItem(2, 0, kBlackAlarmType));
    cond.lstCondItem.push_back(Pics::CondItem(1, 7, std::string()));
    // Describes the first page at the size chosen in the pager; the export overwrites both values.
    cond.nPageSize = m_pages.Pager().PerPage();
    cond.nOffset = 0;
}

void FaceRecordBlack::on_queryBtn_clicked()
{
    QueryRecord();
}

void FaceRecordBlack::QueryRecord()
{
    // Equal times are refused too: 10:00:00 to 10:00:00 on one day brings the notice, and the page
    // on screen stays. With the box unticked the edits are not compared, since they do not enter
    // the condition.
    if (ui->oTimeChk->isChecked() && ui->oStartTimeEdit->dateTime() >= ui->oEndTimeEdit->dateTime()) {
        FaceAlarmPics::Notice(tr("The start time should be earlier than the end time."));
        return;
    }
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    m_pages.Search(cond);
}

void FaceRecordBlack::UpdatePageInfo()
{
    m_pages.Pager().Update(m_pages.Total());
}

// Runs on editingFinished, so on Return or when the field loses focus, and not at each keystroke.
void FaceRecordBlack::setCurrentPage()
{
    m_pages.GoToEditedPage();
}

// A new page size moves the page boundaries, so the old page number no longer fits and the list
// starts over.
void FaceRecordBlack::OnPerPageChanged(int)
{
    m_pages.FirstPage();
}

void FaceRecordBlack::on_homeBtn_clicked()
{
    m_pages.FirstPage();
}

void FaceRecordBlack::on_prevBtn_clicked()
{
    m_pages.PrevPage();
}

void FaceRecordBlack::on_nextBtn_clicked()
{
    m_pages.NextPage();
}

void FaceRecordBlack::on_lastBtn_clicked()
{
    m_pages.LastPage();
}

// Rebuilds the grid from the records m_pages holds now. Cells run from left to right: with four
// columns, index 5 lands in row 1, column 1, and a row is inserted each time the column is back at
// 0.
void FaceRecordBlack::ShowRecordPics()
{
    PicTableWidget* grid = ui->tableWidget;
    grid->clear();
    grid->setRowCount(0);
    grid->setColumnCount(kBlackColumns);
    int index = 0;
    for (const CFaceAlarmLogInfo* record : m_pages.Records()) {
        const int row = index / kBlackColumns;
        const int column = index % kBlackColumns;
        if (column == 0)
            grid->insertRow(row);
        // The cell carries the record's id, by which OnCellClicked finds the record again.
        auto* cell = new FaceShowPictrueWdt(static_cast<int>(record->lId), false, grid);
        cell->SetPicSize(FaceAlarmPics::kCellPicWidth, FaceAlarmPics::kCellPicHeight);
        cell->SetPicture({QPixmap(), QPixmap()},
                         {QString::fromUtf8(record->stFaceInfo.strIdNo.c_str()),
                          QString::fromStdString(CCommonUtil::GetLocalTimeString(record->nTime))});
        // Two pictures side by side and two text lines: the cell takes what they need.
        cell->ensurePolished();
        cell->setFixedSize(cell->sizeHint());
        grid->setCellWidget(row, column, cell);
        ++index;
    }
    // Rounds up: 9 records take (9 + 3) / 4 = 3 rows, 8 take 2 and an empty page takes 0.
    grid->setRowCount((index + kBlackColumns - 1) / kBlackColumns);
    // Must follow the loop, because rows and columns take their sizes from the cells placed in it.
    grid->resizeRowsToContents();
    grid->resizeColumnsToContents();
    // The pictures follow from a worker.
    FaceAlarmPics::ShowPictures(m_cellPictures, grid, m_pages.Records(), true);
}

// The panel is hidden before the search, so an id that is not on the current page leaves it hidden
// and no other record stays on view.
void FaceRecordBlack::OnCellClicked(int id)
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

// Puts the filters back without querying; the caller decides what follows. Unticking a box also
// disables its fields through the connected slots. Date of birth and gender keep their values,
// which has no effect while their boxes are unticked.
void FaceRecordBlack::ResetFilter()
{
    for (QCheckBox* box : {ui->oTimeChk, ui->oNameChk, ui->oAlarmSrcChk, ui->oBirthChk, ui->oGenderChk, ui->oIdChk})
        box->setChecked(false);
    const QDate today = FaceAlarmPics::Today();
    ui->oStartTimeEdit->setDate(today);
    ui->oEndTimeEdit->setDate(today);
    ui->oEndTimeEdit->setTime(kBlackDayEnd);
    ui->oNameEdit->clear();
    ui->oAlarmSrcEdit->clear();
    ui->oIdEdit->clear();
    m_pages.Pager().SetPage(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
}

// With the boxes unticked this lists the blacklist alarms of all times.
void FaceRecordBlack::on_resetBtn_clicked()
{
    ResetFilter();
    QueryRecord();
}

// Ends with an empty grid, where on_resetBtn_clicked ends with a new unfiltered result.
void FaceRecordBlack::ResetData()
{
    ResetFilter();
    ui->tableWidget->clear();
    ui->tableWidget->setRowCount(0);
    ui->frameDetail->hide();
    // The old result's pages are gone with its records.
    m_pages.Clear();
}

void FaceRecordBlack::on_exportBtn_clicked()
{
    const QString path = FileChooser::SaveFileName(
        this, tr("Export Alarm Records"), tr("Alarm Records(Blacklist)"), tr("Alarm Records(*.csv)"));
    // An empty path means the user cancelled the dialog.
    if (path.isEmpty())
        return;
    // Built from the filters as they stand now, which may differ from those of the last search.
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    // The export thread fetches one record per call, so the grid's page size is replaced by 1.
    cond.nPageSize = 1;
    cond.nOffset = 0;
    int count = 0;
    // Sets count to the number of matches; the thread then walks the positions 0 to count - 1.
    const int rc = CServiceManager::GetInstance()->FaceAlarmQueryElement(cond, FACE_RECORD_ALARM, count);
    if (rc != 0) {
        FaceAlarmPics::Notice(TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    // Fetching a record passes a position but no condition, so it depends on the query made last.
    // The query above took the place of the grid's, which therefore has to be made again before
    // another page is fetched.
    m_pages.RecountBeforeNextPage();
    StartTask(new ExportBRecordThread(path, count));
}

// The cast gives null for a task of another kind, which is then left unreported here.
void FaceRecordBlack::OnTaskFinished(int nResult, TaskThread* pThread)
{
    if (auto* thread = qobject_cast<ExportBRecordThread*>(pThread))
        ReportFaceExportEnd(nResult, *thread, tr("Export finished."));
}
