/*
 * Searches the records in two steps: a count query that sets the service's current result, then
 * fetches by position within it. QueryRecord does the count and goes on to QueryPage, which the
 * page moves call directly. Each fetched page replaces m_records, from which the grid, its
 * thumbnails and the detail panel are filled, and from which a resize rebuilds the grid. An export
 * runs a count of its own, so m_recount makes the next page fetch repeat the count of the last
 * search first.
 */
#include "face_record_passing.h"

#include <QDateTime>
#include <QIntValidator>
#include <QLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "export_record_passing_thread.h"
#include "face_record_pager.h"
#include "face_record_passing_detial.h"
#include "face_rect.h"
#include "face_show_pictrue_wdt.h"
#include "file_chooser.h"
#include "outside_picture.h"
#include "picture_cache.h"
#include "pop_info.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "ui_face_record_passing.h"

namespace {

// Columns are counted in steps of 246 pixels but set 244 wide, which leaves two pixels of slack
// for each.
const int kPassingCellStep = 246;
const int kPassingColumnWidth = 244;
const int kPassingRowHeight = 294;
const QSize kPassingPicSize(220, 270);
const int kPassingThumbWidth = 230;
const QTime kPassingDayEnd(23, 59, 59);

// Today by the library's clock.
QDate PassingToday()
{
    int secs = 0;
    CCommonUtil::GetCurTime(secs);
    return QDateTime::fromSecsSinceEpoch(secs).date();
}

void PassingNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

CAlarmQueryCondItem PassingCondItem(int field, int op, const std::string& value)
{
    CAlarmQueryCondItem item;
    item.nField = field;
    item.nOperator = op;
    item.strValue = value;
    return item;
}

const int kCachedThumbs = 128;

// The face picture scaled to the cell's width with a light grey frame; safe on a worker.
QImage PassingThumb(const CFaceAlarmLogInfo& record)
{
    QImage image = OutsidePicture::Decode(record.baFacePic);
    if (image.isNull())
        image.load(QLatin1String(kFaceLoadFailPic));
    if (image.isNull() || image.width() <= 0)
        return QImage();
    // Keeps the aspect ratio: a 480 x 640 picture becomes 230 wide and 640 * 230 / 480 = 306 high.
    // The product is taken in 64 bits so that a huge height cannot overflow it.
    const int h = int(static_cast<long long>(image.height()) * kPassingThumbWidth / image.width());
    image = image.scaled(kPassingThumbWidth, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setPen(QPen(QBrush(QColor(210, 210, 210)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(QRect(0, 0, kPassingThumbWidth, h));
    painter.end();
    return image;
}

// Joins the id, the byte count and a hash of the first 64 bytes. An id that comes back with
// another picture thus gets a new key once the size or those leading bytes differ, without hashing
// the whole picture.
QByteArray ThumbKey(const CFaceAlarmLogInfo& record)
{
    return QByteArray::number(record.lId) + ':' + QByteArray::number(record.baFacePic.size()) + ':'
        + QByteArray::number(qHash(record.baFacePic.left(64)));
}

}  // namespace

// The signals of the page edit and the combo are connected last, because filling the combo changes
// its index and would otherwise start a fetch during construction. The on_..._clicked slots have
// no connect here: setupUi wires them by name, so renaming a slot or its button breaks the link.
FaceRecordPassing::FaceRecordPassing(QWidget* parent) : WaitTaskWidget(parent, true, false), ui(new Ui::FaceRecordPassing)
{
    ui->setupUi(this);
    m_thumbs = new PictureCache(OutsidePicture::Any, nullptr, kCachedThumbs, this);
    connect(m_thumbs, &PictureCache::Ready, this, &FaceRecordPassing::ShowThumbs);
    FaceRecordPager::HoldInPlace(ui->downframe);
    Restyle(ui->queryBtn, "btnFirst");
    Restyle(ui->resetBtn, "btnFour");
    Restyle(ui->homeBtn, "FirstPage");
    Restyle(ui->prevBtn, "PrevPage");
    Restyle(ui->nextBtn, "NextPage");
    Restyle(ui->lastBtn, "LastPage");
    Restyle(ui->downframe, "PanelBackgroud");
    for (QPushButton* quick : {ui->btnToday, ui->btnLast7Days, ui->btnLast1Month})
        Restyle(quick, "rcdformLabel1");

    ui->exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    for (QPushButton* quick : {ui->btnToday, ui->btnLast7Days, ui->btnLast1Month}) {
        quick->setCheckable(true);
        // The date range is set in eventFilter on the mouse press; the clicked slots only keep the
        // check marks right.
        quick->installEventFilter(this);
    }
    ui->perPageNumberCombo->setView(new QListView(ui->perPageNumberCombo));

    ui->tableWidget->clear();
    ui->tableWidget->setRowCount(0);
    ui->tableWidget->setColumnCount(0);
    m_selectedId = -1;
    m_total = 0;
    m_pageCount = 1;
    ui->labelTotal->setText(tr("Total 0"));

    const QDate today = PassingToday();
    for (QDateTimeEdit* edit : {ui->oStartTimeEdit, ui->oEndTimeEdit}) {
        // Seconds before 1970 or past 2037 wrap in the condition's text.
        edit->setDateTimeRange(MinimumTime(), MaximumTime());
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->setDate(today);
    }
    ui->oEndTimeEdit->setTime(kPassingDayEnd);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->oStartTimeEdit, ui->oEndTimeEdit, ui->oAlarmSrcEdit,
                                                      ui->btnToday, ui->btnLast7Days, ui->btnLast1Month})
        w->setEnabled(true);

    ui->perPageNumberCombo->clear();
    ui->perPageNumberCombo->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    ui->perPageNumberCombo->setCurrentIndex(0);
    // Room for the numbers and the arrow in the font.
    ui->perPageNumberCombo->ensurePolished();
    ui->perPageNumberCombo->setMaximumWidth(qMax(50, ui->perPageNumberCombo->sizeHint().width()));

    ui->pageEdit->setText(QStringLiteral("1"));
    // The validator has no range, so 0, negative numbers and pages past the end get through to
    // setCurrentPage, which clamps them.
    ui->pageEdit->setValidator(new QIntValidator(this));
    ui->pageEdit->setMinimumWidth(40);
    ui->pageEdit->setMaximumWidth(40);

    UpdatePageInfo();

    connect(ui->tableWidget, &PicTableWidget::picClicked, this, &FaceRecordPassing::OnCellClicked);
    connect(ui->pageEdit, &QLineEdit::editingFinished, this, &FaceRecordPassing::setCurrentPage);
    connect(ui->perPageNumberCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FaceRecordPassing::OnPerPageChanged);
}

FaceRecordPassing::~FaceRecordPassing()
{
    delete ui;
}

// At UTC+8 local midnight is -28800 seconds, so the epoch itself, 08:00 local time, is the
// minimum. At UTC-5 midnight is 18000 seconds and is kept.
QDateTime FaceRecordPassing::MinimumTime()
{
    const QDateTime first(QDate(1970, 1, 1), QTime(0, 0, 0));
    // East of Greenwich local midnight lies before the epoch.
    return first.toSecsSinceEpoch() < 0 ? QDateTime::fromSecsSinceEpoch(0) : first;
}

// Signed 32-bit seconds run out on 19 January 2038, so the end of 2037 still fits in every time
// zone.
QDateTime FaceRecordPassing::MaximumTime()
{
    return QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59));
}

int FaceRecordPassing::PerPage() const
{
    return ui->perPageNumberCombo->currentText().toInt();
}

// An empty or unreadable field gives 0, which setCurrentPage turns into page 1.
int FaceRecordPassing::PageFieldNumber() const
{
    return ui->pageEdit->text().toInt();
}

void FaceRecordPassing::SetPageField(int page)
{
    const QSignalBlocker block(ui->pageEdit);
    ui->pageEdit->setText(QString::number(page));
}

// Appends to the condition, so the caller passes a fresh one; items already in it would stay. Both
// times go in as decimal text of their epoch seconds, and an empty source adds no item, leaving
// the source unrestricted. The offset and page size set at the end are defaults that the export
// overwrites.
void FaceRecordPassing::BuildQueryCond(CAlarmQueryCond& cond)
{
    cond.lstCondItem.push_back(
        PassingCondItem(1, 3, NumberToStdString<unsigned int>(ui->oStartTimeEdit->dateTime().toTime_t())));
    cond.lstCondItem.push_back(
        PassingCondItem(1, 4, NumberToStdString<unsigned int>(ui->oEndTimeEdit->dateTime().toTime_t())));
    const QString source = ui->oAlarmSrcEdit->text();
    if (!source.isEmpty())
        cond.lstCondItem.push_back(PassingCondItem(3, 5, source.toUtf8().toStdString()));
    cond.lstCondItem.push_back(PassingCondItem(1, 7, std::string()));
    cond.nOffset = 0;
    cond.nPageSize = PerPage();
}

// A click toggles a checkable button, so a second click on the chosen one would uncheck it.
// Setting all three leaves exactly the given one checked.
void FaceRecordPassing::CheckQuickButton(int which)
{
    QPushButton* const quick[] = {ui->btnToday, ui->btnLast7Days, ui->btnLast1Month};
    for (int i = 0; i < 3; ++i)
        quick[i]->setChecked(i == which);
}

void FaceRecordPassing::on_btnToday_clicked()
{
    CheckQuickButton(0);
}

void FaceRecordPassing::on_btnLast7Days_clicked()
{
    CheckQuickButton(1);
}

void FaceRecordPassing::on_btnLast1Month_clicked()
{
    CheckQuickButton(2);
}

// Sets the range of a quick button on any mouse press, without starting a search. Today counts as
// one of the days: on 15 March "last 7 days" goes back 6 and starts on 9 March, and the month
// button goes back 29 to cover 30 days. Only the start's date changes, its time of day stays. The
// event is passed on, so the button still gets its click.
bool FaceRecordPassing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        int daysBack = -1;
        if (watched == ui->btnToday)
            daysBack = 0;
        else if (watched == ui->btnLast7Days)
            daysBack = 6;
        else if (watched == ui->btnLast1Month)
            daysBack = 29;
        if (daysBack >= 0) {
            const QDate today = PassingToday();
            ui->oStartTimeEdit->setDate(today.addDays(-daysBack));
            ui->oEndTimeEdit->setDate(today);
            ui->oEndTimeEdit->setTime(kPassingDayEnd);
        }
    }
    return WaitTaskWidget::eventFilter(watched, event);
}

void FaceRecordPassing::on_queryBtn_clicked()
{
    QueryRecord();
}

void FaceRecordPassing::QueryRecord()
{
    // Equal times are refused too.
    if (ui->oStartTimeEdit->dateTime() >= ui->oEndTimeEdit->dateTime()) {
        PassingNotice(tr("The start time should be earlier than the end time."));
        return;
    }
    SetPageField(1);
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    int total = 0;
    // The count has to come before any fetch: FaceAlarmGetElement takes no condition and reads
    // from the result this query leaves in the service.
    const int rc = CServiceManager::GetInstance()->FaceAlarmQueryElement(cond, FACE_RECORD_PASSING, total);
    if (rc != 0) {
        PassingNotice(TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    // Stored only after the count succeeded, so a failed search keeps the total and condition of
    // the previous one.
    m_total = total;
    m_lastCond = cond;
    m_searched = true;
    m_recount = false;
    QueryPage();
}

// Fetches the page named in the page edit. Callers write the edit first; m_currentPage follows
// only after the fetch succeeded.
void FaceRecordPassing::QueryPage()
{
    const int perPage = PerPage();
    const int page = PageFieldNumber();
    // Pages count from 1 and positions from 0: page 3 at 16 a page starts at 32, and the label
    // then reads "33 - 48".
    const int start = perPage * (page - 1);
    // Counts with m_lastCond and not with the filter as it stands now, so edits not yet searched
    // for cannot change what the pages show. If this count fails, m_recount stays set and the next
    // page move tries again.
    if (m_recount && m_searched) {
        int total = 0;
        const int rc = CServiceManager::GetInstance()->FaceAlarmQueryElement(m_lastCond, FACE_RECORD_PASSING, total);
        if (rc != 0) {
            PassingNotice(TxtErrCode::GetInstance()->GetErrorText(rc));
            return;
        }
        m_recount = false;
        m_total = total;
    }
    std::list<CFaceAlarmLogInfo> list;
    const int rc = CServiceManager::GetInstance()->FaceAlarmGetElement(start, perPage, FACE_RECORD_PASSING, list);
    if (rc != 0) {
        PassingNotice(TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    // Swapped in only after a successful fetch; on an error the old records stay and still match
    // the cells in the grid.
    m_records.swap(list);
    if (!m_records.empty())
        ui->labelTotal->setText(tr("%1 - %2 Total %3").arg(start + 1).arg(start + int(m_records.size())).arg(m_total));
    else
        ui->labelTotal->setText(tr("Total 0"));
    // The selected record may not be on the new page. The panel is hidden before ShowRecordPics so
    // that the grid counts its columns at full width.
    m_selectedId = -1;
    if (!ui->frameDetail->isHidden())
        ShowDetailFrame(false);
    UpdatePageInfo();
    ShowRecordPics();
}

// The page count rounds up, so 33 records at 16 a page give 3, and an empty result still counts as
// one page. Needs m_total and the page edit to be current.
void FaceRecordPassing::UpdatePageInfo()
{
    const int perPage = PerPage();
    m_pageCount = perPage > 0 ? (m_total + perPage - 1) / perPage : 0;
    if (m_pageCount == 0)
        m_pageCount = 1;
    ui->totalNumberLable->setText(QStringLiteral("/%1").arg(m_pageCount));
    m_currentPage = PageFieldNumber();
    ui->homeBtn->setEnabled(m_currentPage != 1);
    ui->prevBtn->setEnabled(m_currentPage != 1);
    ui->nextBtn->setEnabled(m_currentPage != m_pageCount);
    ui->lastBtn->setEnabled(m_currentPage != m_pageCount);
}

// With 5 pages, 0 becomes 1 and 9 becomes 5. The comparison with m_currentPage prevents a needless
// fetch, since the edit reports the end of editing on Enter and again when it loses focus.
void FaceRecordPassing::setCurrentPage()
{
    const int number = PageFieldNumber();
    if (number <= 0)
        SetPageField(1);
    else if (number > m_pageCount)
        SetPageField(m_pageCount);
    if (PageFieldNumber() != m_currentPage)
        QueryPage();
}

void FaceRecordPassing::OnPerPageChanged(int)
{
    // The old page number would stand for other records at the new page size. The total does not
    // depend on it, so no new count is needed.
    SetPageField(1);
    QueryPage();
}

void FaceRecordPassing::on_homeBtn_clicked()
{
    SetPageField(1);
    QueryPage();
}

void FaceRecordPassing::on_prevBtn_clicked()
{
    const int number = PageFieldNumber();
    if (number < 2)
        return;
    SetPageField(number - 1);
    QueryPage();
}

void FaceRecordPassing::on_nextBtn_clicked()
{
    const int number = PageFieldNumber();
    if (number >= m_pageCount)
        return;
    SetPageField(number + 1);
    QueryPage();
}

void FaceRecordPassing::on_lastBtn_clicked()
{
    SetPageField(m_pageCount);
    QueryPage();
}

void FaceRecordPassing::ShowDetailFrame(bool show)
{
    ui->frameDetail->setVisible(show);
    // The grid takes its new width now, so that a rebuild counts its columns.
    if (layout())
        layout()->activate();
}

// Rebuilds all cells from m_records without asking the service. A grid 1000 pixels wide gets 1000
// / 246 = 4 columns, so 10 records fill three rows, the last with two cells. The rebuild loses the
// mark on the current picture; callers that keep a selection set it again.
void FaceRecordPassing::ShowRecordPics()
{
    PicTableWidget* grid = ui->tableWidget;
    grid->clear();
    grid->setRowCount(0);
    // A grid narrower than one cell still gets a column.
    const int columns = std::max(1, grid->width() / kPassingCellStep);
    grid->setColumnCount(columns);
    int row = -1;
    // Starting with a full row makes the first record open row 0; without records row stays -1 and
    // the grid ends with 0 rows.
    int column = columns;
    for (const CFaceAlarmLogInfo& record : m_records) {
        if (column == columns) {
            ++row;
            grid->insertRow(row);
            column = 0;
        }
        auto* cell = new FaceShowPictrueWdt(static_cast<int>(static_cast<quint32>(record.lId)), false, grid);
        cell->SetPicSize(kPassingPicSize.width(), kPassingPicSize.height());
        cell->SetAlarmSource(QString::fromUtf8(record.strAlarmSrc.c_str()));
        cell->SetAlarmTime(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
        // An empty pixmap takes place 0, which ShowThumbs fills later.
        cell->SetPicture({QPixmap()}, QStringList());
        grid->setCellWidget(row, column, cell);
        grid->setColumnWidth(column, kPassingColumnWidth);
        grid->setRowHeight(row, kPassingRowHeight);
        ++column;
    }
    grid->setRowCount(row + 1);
    // The thumbnails follow from a worker.
    ShowThumbs();
}

// Runs after each rebuild and again whenever the cache reports a picture ready. Cells are found by
// position, so the order must match ShowRecordPics: with 4 columns, index 5 is row 1, column 1.
void FaceRecordPassing::ShowThumbs()
{
    PicTableWidget* grid = ui->tableWidget;
    const int columns = std::max(1, grid->columnCount());
    int index = 0;
    for (const CFaceAlarmLogInfo& record : m_records) {
        FaceShowPictrueWdt* cell = grid->PicAt(index / columns, index % columns);
        ++index;
        // The lambda holds its own copy of the record, because m_records may be replaced before a
        // worker gets to it.
        if (cell)
            cell->SetPictureAt(0, m_thumbs->Picture(ThumbKey(record), [record] { return PassingThumb(record); }));
    }
}

// Opening the panel narrows the grid, so the cells are laid out again and the clicked one is
// marked anew. While the panel is already open only its content changes. An id that is not on the
// page closes the panel and gives the grid its width back.
void FaceRecordPassing::OnCellClicked(int id)
{
    const auto found = std::find_if(m_records.begin(), m_records.end(),
                                    [id](const CFaceAlarmLogInfo& r) { return r.lId == static_cast<long long>(id); });
    if (found == m_records.end()) {
        if (!ui->frameDetail->isHidden()) {
            ShowDetailFrame(false);
            ShowRecordPics();
        }
        return;
    }
    m_selectedId = id;
    // Passes the list's own element, not a copy: SetAlarmInfo has the service fill in the big
    // picture there.
    ui->oDetailForm->SetAlarmInfo(*found);
    if (ui->frameDetail->isHidden()) {
        ShowDetailFrame(true);
        ShowRecordPics();
        ui->tableWidget->SetCurrentPic(id);
    }
}

void FaceRecordPassing::resizeEvent(QResizeEvent* event)
{
    // The number of columns depends on the width, so the cells are rebuilt and the selected one is
    // marked again.
    ShowRecordPics();
    if (m_selectedId != -1)
        ui->tableWidget->SetCurrentPic(m_selectedId);
    WaitTaskWidget::resizeEvent(event);
}

// Changes widgets only: m_total, m_pageCount and the records stay as they are until a query
// replaces them.
void FaceRecordPassing::ResetFilter()
{
    const QDate today = PassingToday();
    ui->oStartTimeEdit->setDate(today);
    ui->oEndTimeEdit->setDate(today);
    ui->oEndTimeEdit->setTime(kPassingDayEnd);
    ui->oAlarmSrcEdit->clear();
    SetPageField(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
    ui->labelTotal->setText(tr("Total 0"));
}

void FaceRecordPassing::on_resetBtn_clicked()
{
    ResetFilter();
    QueryRecord();
}

void FaceRecordPassing::ResetData()
{
    ResetFilter();
    // The list must be emptied along with the grid, or the next resize would bring the old cells
    // back.
    m_records.clear();
    ui->tableWidget->clear();
    ui->tableWidget->setRowCount(0);
    ShowDetailFrame(false);
}

void FaceRecordPassing::on_exportBtn_clicked()
{
    const QString path = FileChooser::SaveFileName(
        this, tr("Export Pass-Thru Records"), tr("Pass-Thru Records"), tr("Pass-Thru Records(*.csv)"));
    if (path.isEmpty())
        return;
    CAlarmQueryCond cond;
    // Exports by the filter as it stands now, which may differ from the last search shown in the
    // grid.
    BuildQueryCond(cond);
    cond.nPageSize = 1;
    cond.nOffset = 0;
    int count = 0;
    const int rc = CServiceManager::GetInstance()->FaceAlarmQueryElement(cond, FACE_RECORD_PASSING, count);
    if (rc != 0) {
        PassingNotice(TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    // The count above replaced the service's result, so the next page fetch must count the shown
    // search again. It is set only once that count succeeded.
    m_recount = true;
    StartTask(new ExportRecordPassingThread(path, count));
}

void FaceRecordPassing::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // The cast gives null for a task of another type, which then ends without a notice.
    if (auto* thread = qobject_cast<ExportRecordPassingThread*>(pThread))
        ReportFaceExportEnd(nResult, *thread, tr("Export finished."));
}
