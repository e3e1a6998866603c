/*
 * Runs the filter, search, paging, table and export logic shared by the vehicle record pages; a
 * derived page supplies the form, the texts, the detail panel and the export thread. A search
 * first counts the matches through the library, then LoadPage fetches one page of rows into
 * m_records, from which the table and the detail panel are filled. The page number lives in the
 * page box, and m_currentPage remembers the one last loaded. Plate pictures are decoded on workers
 * and added to the rows as they become ready. SetUpPage must run after the derived form is built
 * and before anything else touches the widgets.
 */
#include "vehicle_record_page.h"

#include <QComboBox>
#include <algorithm>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

#include "custom_edit.h"
#include "custom_icon_btn.h"
#include "export_vehicle_record_thread.h"
#include "file_chooser.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "outside_picture.h"
#include "picture_cache.h"
#include "vehicle_detail_picture.h"
#include "vehicle_form.h"
#include "vehicle_record_pictures.h"

namespace {

// The leading letter plus the six characters the validator allows after it.
const int kPlateMaxLength = 7;
const int kRowHeight = 46;
const int kPlatePictureWidth = 100;
const char* const kPlacePicture = ":/pic/status/vehicle_unidentified_list.png";
// Above the largest page of 50 rows, so all plates of a page fit at once.
const int kCachedPlates = 128;

// The plate at the column's width; bytes that hold no picture show the placeholder. Safe
// on a worker.
QImage PlateCell(const QByteArray& bytes)
{
    QImage plate = VehicleDetailPicture::Decode(bytes);
    if (plate.isNull() || plate.width() <= 0)
        plate.load(QString::fromLatin1(kPlacePicture));
    // The placeholder may fail to load too; the null image returned then leaves the cell without a
    // picture.
    if (plate.isNull() || plate.width() <= 0)
        return QImage();
    return VehicleDetailPicture::ScaledToWidth(plate, kPlatePictureWidth);
}

VehicleRecordPage::FileChooser& SaveChooser()
{
    // One chooser shared by all record pages. It is empty until SetFileChooser is called, and the
    // export then opens the standard dialog.
    static VehicleRecordPage::FileChooser chooser;
    return chooser;
}

void FailureNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

void CodeNotice(int code)
{
    FailureNotice(TxtErrCode::GetInstance()->GetErrorText(code));
}

void AddItem(CAlarmQueryCond& cond, int field, int op, const std::string& value)
{
    // Values travel as text whatever the field holds, so numbers are converted by the caller.
    CAlarmQueryCondItem item;
    item.nField = field;
    item.nOperator = op;
    item.strValue = value;
    cond.lstCondItem.push_back(item);
}

QTableWidgetItem* CentredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Keeps the full text readable when the column is too narrow for it.
    item->setToolTip(text);
    return item;
}

} // namespace

void VehicleRecordPage::SetFileChooser(const FileChooser& chooser)
{
    SaveChooser() = chooser;
}

// At UTC+8 local midnight is 28800 seconds before the epoch, so the epoch wins, shown as 08:00:00;
// at UTC-5 midnight is second 18000 and wins itself.
QDateTime VehicleRecordPage::MinimumTime()
{
    // East of Greenwich local midnight of 1 January 1970 lies before the epoch.
    return qMax(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0)), QDateTime::fromSecsSinceEpoch(0));
}

QDateTime VehicleRecordPage::MaximumTime()
{
    // The last full year that fits a signed 32-bit count of seconds, which ends in January 2038.
    return QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59));
}

VehicleRecordPage::VehicleRecordPage(QWidget* parent, int recordType)
    : WaitTaskWidget(parent, true, false), m_recordType(recordType)
{
    // Only the cache is made here: the derived form does not exist yet, so no widget can be looked
    // up before SetUpPage.
    m_plates = new PictureCache(OutsidePicture::Any, nullptr, kCachedPlates, this);
    connect(m_plates, &PictureCache::Ready, this, &VehicleRecordPage::ShowPlates);
}

VehicleRecordPage::~VehicleRecordPage() = default;

// Runs once per page. The widgets are found under their form names, and several are renamed
// further down, so a second run would no longer find them.
void VehicleRecordPage::SetUpPage()
{
    m_startEdit = findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"));
    m_endEdit = findChild<QDateTimeEdit*>(QStringLiteral("oEndTimeEdit"));
    m_btnToday = findChild<QPushButton*>(QStringLiteral("btnToday"));
    m_btnLast7Days = findChild<QPushButton*>(QStringLiteral("btnLast7Days"));
    m_btnLast1Month = findChild<QPushButton*>(QStringLiteral("btnLast1Month"));
    m_nameEdit = findChild<QLineEdit*>(QStringLiteral("oNameEdit"));
    m_plateBox = findChild<QComboBox*>(QStringLiteral("oplateBox"));
    m_plateEdit = findChild<QLineEdit*>(QStringLiteral("oPlatelineEdit"));
    m_vehicleTypeBox = findChild<QComboBox*>(QStringLiteral("oVehicleTypeBox"));
    m_plateColorBox = findChild<QComboBox*>(QStringLiteral("oPlateCorBox"));
    m_vehicleColorBox = findChild<QComboBox*>(QStringLiteral("oVehicleCorBox"));
    // Null on a form without a cause filter. That decides everywhere below whether the cause is
    // offered, queried and shown as a column.
    m_causeBox = findChild<QComboBox*>(QStringLiteral("oConReasonBox"));
    m_perPageBox = findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"));
    m_table = findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    m_labelTotal = findChild<QLabel*>(QStringLiteral("labelTotal"));
    m_labelPages = findChild<QLabel*>(QStringLiteral("totalNumberLable"));
    m_pageEdit = findChild<CustomEdit*>(QStringLiteral("pageEdit"));
    m_homeBtn = findChild<QPushButton*>(QStringLiteral("homeBtn"));
    m_prevBtn = findChild<QPushButton*>(QStringLiteral("prevBtn"));
    m_nextBtn = findChild<QPushButton*>(QStringLiteral("nextBtn"));
    m_lastBtn = findChild<QPushButton*>(QStringLiteral("lastBtn"));
    m_btnShow = findChild<QPushButton*>(QStringLiteral("btnShow"));
    m_frameDetail = findChild<QFrame*>(QStringLiteral("frameDetail"));
    // The passing panel holds a "frame" of its own.
    auto* frame = findChild<QFrame*>(QStringLiteral("frame"), Qt::FindDirectChildrenOnly);
    QWidget* btnGroup = findChild<QWidget*>(QStringLiteral("oBtnGroup"));
    auto* filterGrid = findChild<QGridLayout*>(QStringLiteral("filterGrid"));
    auto* queryBtn = findChild<QPushButton*>(QStringLiteral("queryBtn"));
    auto* resetBtn = findChild<QPushButton*>(QStringLiteral("resetBtn"));
    auto* exportBtn = findChild<CustomIconBtn*>(QStringLiteral("exportBtn"));
    auto* downFrame = findChild<QFrame*>(QStringLiteral("downframe"));

    // 2. Detail hidden; the date buttons beside the times.
    m_frameDetail->hide();
    // Taken out of its old cell first, then placed in row 0 from column 4 across two columns.
    filterGrid->removeWidget(btnGroup);
    filterGrid->addWidget(btnGroup, 0, 4, 1, 2);

    // 3. Names the style sheet draws by; the slots were connected by name before.
    queryBtn->setObjectName(QStringLiteral("btnFirst"));
    resetBtn->setObjectName(QStringLiteral("btnFour"));
    m_homeBtn->setObjectName(QStringLiteral("FirstPage"));
    m_prevBtn->setObjectName(QStringLiteral("PrevPage"));
    m_nextBtn->setObjectName(QStringLiteral("NextPage"));
    m_lastBtn->setObjectName(QStringLiteral("LastPage"));
    for (QPushButton* dateBtn : {m_btnToday, m_btnLast7Days, m_btnLast1Month}) {
        // All three share one name for one style rule; from here on they are told apart by pointer
        // only.
        dateBtn->setObjectName(QStringLiteral("rcdformLabel1"));
        dateBtn->setCheckable(true);
        dateBtn->installEventFilter(this);
    }
    downFrame->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    m_btnShow->setObjectName(QStringLiteral("btnHideVertical"));
    frame->setObjectName(QStringLiteral("PanelFrame5_1"));
    m_frameDetail->setObjectName(QStringLiteral("PanelFrame5_1"));
    exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    m_btnShow->setCheckable(true);
    m_btnShow->setChecked(true);

    // 4.
    for (QComboBox* box : {m_plateBox, m_vehicleTypeBox, m_plateColorBox, m_vehicleColorBox, m_causeBox, m_perPageBox})
        if (box)
            box->setView(new QListView(box));

    // 5. A capital letter, then up to six digits or capitals.
    m_plateEdit->setMaxLength(kPlateMaxLength);
    m_plateEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$")), m_plateEdit));

    // 6.
    m_total = 0;
    m_pageCount = 1;
    m_labelTotal->setText(Text(TextTotalNone));

    // 7. Seconds before 1970 or after 2037 do not fit the library's times.
    const QDate today = Today();
    for (QDateTimeEdit* edit : {m_startEdit, m_endEdit}) {
        edit->setDateTimeRange(MinimumTime(), MaximumTime());
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    }
    // Both edits were set to midnight, so moving the end to the last second makes the default
    // range one whole day.
    m_endEdit->setTime(QTime(23, 59, 59));

    // 8. Filled before the connection below: no fetch.
    m_perPageBox->clear();
    m_perPageBox->addItems({QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")});
    m_perPageBox->setCurrentIndex(0);

    // 9.
    m_pageEdit->setText(QStringLiteral("1"));
    // Without a range it also lets through zero, negative and too large numbers; setCurrentPage
    // brings them into range.
    m_pageEdit->setValidator(new QIntValidator(this));
    m_pageEdit->setMinimumWidth(40);

    // 10.
    // Columns and their titles come from the form.
    m_table->setColumnWidth(0, 110);
    for (int column = 1; column < m_table->columnCount(); ++column)
        m_table->setColumnWidth(column, 150);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setVisible(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(false);
    m_table->setMouseTracking(true);
    m_table->setIconSize(QSize(kPlatePictureWidth, kPlatePictureWidth));
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);

    // 11.
    InitFilters();
    // Needs the per-page box and the page box filled above. With a total of 0 it gives one page
    // and disables all four paging buttons.
    UpdatePageInfo();

    // 12.
    connect(m_table, &QTableWidget::cellClicked, this, &VehicleRecordPage::OnCellClicked);
    // Also emitted when the box loses the focus, so the slot loads only if the page really
    // changed.
    connect(m_pageEdit, &QLineEdit::editingFinished, this, &VehicleRecordPage::setCurrentPage);
    connect(m_perPageBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &VehicleRecordPage::OnPerPageChanged);
}

QDate VehicleRecordPage::Today() const
{
    int secs = 0;
    CCommonUtil::GetCurTime(secs);
    // Converted to local time, so the day changes at local midnight.
    return QDateTime::fromSecsSinceEpoch(secs).date();
}

int VehicleRecordPage::PerPage() const
{
    // The item texts are the numbers themselves; an empty box gives 0, which UpdatePageInfo guards
    // against.
    return m_perPageBox->currentText().toInt();
}

int VehicleRecordPage::PageBoxValue() const
{
    // Gives 0 for an empty box or text that is no number.
    return m_pageEdit->text().toInt();
}

void VehicleRecordPage::InitFilters()
{
    LoadPlateProvinces();
    // The item data is the record's code, and -1 marks "All", which BuildQueryCond leaves out of
    // the query.
    m_vehicleTypeBox->addItem(Text(TextAll), -1);
    for (int code : {0, 1, 999})
        m_vehicleTypeBox->addItem(VehicleForm::GetVehicleTypeText(code), code);
    m_plateColorBox->addItem(Text(TextAll), -1);
    m_vehicleColorBox->addItem(Text(TextAll), -1);
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99}) {
        m_plateColorBox->addItem(VehicleForm::GetPlateColorText(code), code);
        m_vehicleColorBox->addItem(VehicleForm::GetVehicleColorText(code), code);
    }
    // There is no "All" entry here: code 5 comes first, is selected by default and after a reset,
    // and is sent like any other code.
    if (m_causeBox) {
        for (int code : {5, 0, 1, 2, 3, 4})
            m_causeBox->addItem(VehicleForm::GetCauseText(code), code);
    }
}

void VehicleRecordPage::LoadPlateProvinces()
{
    std::list<std::string> provinces;
    const int rc = CServiceManager::GetInstance()->VehicleGetPlateProvince(provinces);
    if (rc != 0)
        CodeNotice(rc);
    // Added even if the fetch failed, so index 0 stays the entry that means no province.
    m_plateBox->addItem(Text(TextAll));
    for (const std::string& province : provinces)
        m_plateBox->addItem(RecordText(province));
}

void VehicleRecordPage::BuildQueryCond(CAlarmQueryCond& cond) const
{
    // Local times from the edits, sent as seconds since the epoch.
    AddItem(cond, 1, 3, NumberToStdString<unsigned int>(m_startEdit->dateTime().toTime_t()));
    AddItem(cond, 1, 4, NumberToStdString<unsigned int>(m_endEdit->dateTime().toTime_t()));
    if (!m_nameEdit->text().isEmpty())
        AddItem(cond, 0, 5, m_nameEdit->text().toUtf8().toStdString());
    QString plate;
    // The chosen province is put before the typed text to form one search string: "X" and "A12"
    // give "XA12". Either part alone works too, and with both empty no plate condition is added.
    if (m_plateBox->currentIndex() > 0)
        plate = m_plateBox->currentText();
    plate += m_plateEdit->text();
    if (!plate.isEmpty())
        AddItem(cond, 15, 5, plate.toUtf8().toStdString());
    const std::pair<QComboBox*, int> codes[] = {{m_vehicleTypeBox, 16}, {m_plateColorBox, 17}, {m_vehicleColorBox, 18}};
    for (const auto& code : codes) {
        // The index is -1 in an empty box, where there is no item data to read.
        if (code.first->currentIndex() >= 0 && code.first->currentData().toInt() != -1)
            AddItem(cond, code.second, 0, NumberToStdString<int>(code.first->currentData().toInt()));
    }
    if (m_causeBox && m_causeBox->currentIndex() >= 0)
        AddItem(cond, 19, 0, NumberToStdString<int>(m_causeBox->currentData().toInt()));
    AddItem(cond, 1, 7, std::string());
    cond.nOffset = 0;
    // Rows are not fetched with this condition but by LoadPage, which passes its own range; the
    // export overrides the size.
    cond.nPageSize = PerPage();
}

void VehicleRecordPage::on_queryBtn_clicked()
{
    QueryRecords();
}

void VehicleRecordPage::on_resetBtn_clicked()
{
    ResetQuery();
    QueryRecords();
}

void VehicleRecordPage::QueryRecords()
{
    // Equal times are refused as well, not only reversed ones.
    if (!(m_startEdit->dateTime() < m_endEdit->dateTime())) {
        FailureNotice(Text(TextStartBeforeEnd));
        return;
    }
    // Set before the rows are loaded, because LoadPage takes its page from the box.
    m_pageEdit->setText(QStringLiteral("1"));
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    // The total changes only with a successful count.
    int total = 0;
    const int rc = CServiceManager::GetInstance()->VehicleRecordQueryElement(cond, m_recordType, total);
    if (rc != 0) {
        CodeNotice(rc);
        return;
    }
    // Stored before LoadPage, which needs it for the total text and the page count.
    m_total = total;
    LoadPage();
}

void VehicleRecordPage::LoadPage()
{
    const int perPage = PerPage();
    // Offsets start at 0 and pages at 1: page 3 at 20 per page starts at 40, and with 45 matches
    // the label reads "41 - 45 Total 45".
    const int start = perPage * (PageBoxValue() - 1);
    std::list<CVehicleRecordLogInfo> fetched;
    // Passes a range and the record type but no condition, so it reads from the search last run by
    // VehicleRecordQueryElement, which has to come first.
    const int rc = CServiceManager::GetInstance()->VehicleRecordGetElement(start, perPage, m_recordType, fetched);
    // On failure the rows, the total and the detail panel stay as they were.
    if (rc != 0) {
        CodeNotice(rc);
        return;
    }
    m_records = fetched;
    if (m_records.empty())
        m_labelTotal->setText(Text(TextTotalNone));
    else
        m_labelTotal->setText(
            Text(TextTotalRange).arg(start + 1).arg(start + static_cast<int>(m_records.size())).arg(m_total));
    // The panel's record may not be among the new rows.
    SetDetailShown(false);
    UpdatePageInfo();
    FillTable();
}

void VehicleRecordPage::UpdatePageInfo()
{
    const int perPage = PerPage();
    // Rounds up: 45 records at 20 per page give 64 / 20 = 3 pages, 40 give 59 / 20 = 2. No records
    // give 0, raised to 1 below so that page 1 stays valid.
    m_pageCount = perPage > 0 ? (m_total + perPage - 1) / perPage : 1;
    if (m_pageCount == 0)
        m_pageCount = 1;
    m_labelPages->setText(QStringLiteral("/%1").arg(m_pageCount));
    // The reference against which setCurrentPage detects a change.
    m_currentPage = PageBoxValue();
    m_prevBtn->setEnabled(m_currentPage != 1);
    m_homeBtn->setEnabled(m_currentPage != 1);
    m_nextBtn->setEnabled(m_currentPage != m_pageCount);
    m_lastBtn->setEnabled(m_currentPage != m_pageCount);
}

void VehicleRecordPage::OnPerPageChanged(int /*index*/)
{
    // The old page number may lie past the end once pages grow longer. The search is not repeated,
    // since its total does not depend on the page size.
    m_pageEdit->setText(QStringLiteral("1"));
    LoadPage();
}

void VehicleRecordPage::on_homeBtn_clicked()
{
    // Setting the text from code does not emit editingFinished, so the page has to be loaded
    // explicitly.
    m_pageEdit->setText(QStringLiteral("1"));
    LoadPage();
}

void VehicleRecordPage::on_prevBtn_clicked()
{
    const int page = PageBoxValue();
    // Also covers an empty box, which counts as page 0.
    if (page < 2)
        return;
    m_pageEdit->setText(QString::number(page - 1));
    LoadPage();
}

void VehicleRecordPage::on_nextBtn_clicked()
{
    const int page = PageBoxValue();
    // From an empty box, page 0, the step leads to page 1.
    if (page >= m_pageCount)
        return;
    m_pageEdit->setText(QString::number(page + 1));
    LoadPage();
}

void VehicleRecordPage::on_lastBtn_clicked()
{
    m_pageEdit->setText(QString::number(m_pageCount));
    LoadPage();
}

void VehicleRecordPage::setCurrentPage()
{
    // Text that is no number or overflows gives 0 and so ends up as page 1. With 3 pages, "0"
    // becomes 1 and "9" becomes 3.
    const long value = m_pageEdit->text().toLong();
    if (value <= 0)
        m_pageEdit->setText(QStringLiteral("1"));
    else if (value > m_pageCount)
        m_pageEdit->setText(QString::number(m_pageCount));
    // Compared after the clamping, so leaving the box unchanged causes no fetch.
    if (PageBoxValue() != m_currentPage)
        LoadPage();
}

// Called once the rows exist and again on each Ready of the cache. Every pass fills the cells
// whose picture has arrived and leaves the rest for a later one.
void VehicleRecordPage::ShowPlates()
{
    if (!m_table)
        return;
    int row = 0;
    for (const CVehicleRecordLogInfo& record : m_records) {
        // Rows stand in the order of m_records, so the row must advance for skipped records too.
        QTableWidgetItem* item = m_table->item(row++, 0);
        if (!item || item->data(Qt::DecorationRole).isValid())
            continue;
        const QByteArray bytes = record.baPlatePic;
        // The record number alone would keep an old picture if the bytes of that record changed.
        const QByteArray key = QByteArray::number(record.nRecordId) + ':' + PictureCache::KeyOf(bytes);
        // The bytes are captured by value because the decoding may run on a worker after m_records
        // has been replaced.
        const QPixmap shown = m_plates->Picture(key, [bytes] { return PlateCell(bytes); });
        if (!shown.isNull())
            item->setData(Qt::DecorationRole, shown);
    }
}

void VehicleRecordPage::FillTable()
{
    m_table->clearContents();
    // Starting from no rows ensures that a shorter page leaves no rows of the previous one.
    m_table->setRowCount(0);
    int row = 0;
    for (const CVehicleRecordLogInfo& record : m_records) {
        m_table->setRowCount(row + 1);
        m_table->setRowHeight(row, kRowHeight);
        SetTableRow(row, record);
        ++row;
    }
    // Only after the loop, since it looks up the items the loop created.
    ShowPlates();
    // Text columns widen to their texts and headers; the last one stretches.
    QHeaderView* header = m_table->horizontalHeader();
    // QTableWidget inherits sizeHintForColumn as a protected member, while it is public in
    // QAbstractItemView; hence the base pointer.
    const QAbstractItemView* view = m_table;
    // Column 0 keeps its fixed width for the plate. The others get at least 150: a longest text
    // needing 210 gives 210, one needing 90 gives 150.
    for (int column = 1; column + 1 < m_table->columnCount(); ++column)
        m_table->setColumnWidth(
            column, std::max({150, view->sizeHintForColumn(column), header->sectionSizeHint(column)}));
}

void VehicleRecordPage::SetTableRow(int row, const CVehicleRecordLogInfo& record)
{
    // The plate follows from a worker (ShowPlates).
    m_table->setIconSize(QSize(kPlatePictureWidth, kPlatePictureWidth));
    // An empty item is still needed: ShowPlates hangs the picture on it and skips cells without
    // one.
    m_table->setItem(row, 0, CentredItem(QString()));

    auto* number = CentredItem(RecordText(record.strPlate));
    // OnCellClicked finds the record through this number.
    number->setData(Qt::UserRole, static_cast<unsigned int>(record.nRecordId));
    m_table->setItem(row, 1, number);
    m_table->setItem(row, 2, CentredItem(VehicleForm::GetPlateColorText(record.nPlateColor)));
    m_table->setItem(row, 3, CentredItem(VehicleForm::GetPlateTypeText(record.nPlateType)));
    m_table->setItem(row, 4, CentredItem(VehicleForm::GetVehicleTypeText(record.nVehicleType)));
    m_table->setItem(row, 5, CentredItem(VehicleForm::GetVehicleColorText(record.nVehicleColor)));
    m_table->setItem(row, 6, CentredItem(RecordText(record.strCamera)));
    m_table->setItem(row, 7, CentredItem(RecordText(CCommonUtil::GetLocalTimeString(record.nTime))));
    // With a cause filter the cause takes column 8 and the speed moves to 9; otherwise the speed
    // is in 8.
    int column = 8;
    if (m_causeBox)
        m_table->setItem(row, column++, CentredItem(VehicleForm::GetCauseText(record.nCause)));
    m_table->setItem(row, column, CentredItem(VehicleForm::GetSpeedText(record.uSpeed, record.nSpeedUnit)));
}

void VehicleRecordPage::OnCellClicked(int row, int /*column*/)
{
    QTableWidgetItem* number = m_table->item(row, 1);
    if (!number)
        return;
    const int id = number->data(Qt::UserRole).toInt();
    // Iterates by reference to the stored records, so whatever the panel fetches into a record
    // stays with the page.
    for (CVehicleRecordLogInfo& record : m_records) {
        if (record.nRecordId == id) {
            ShowInPanel(record);
            SetDetailShown(true);
            return;
        }
    }
}

void VehicleRecordPage::SetDetailShown(bool shown)
{
    m_frameDetail->setVisible(shown);
    m_btnShow->setChecked(shown);
}

void VehicleRecordPage::on_btnShow_clicked()
{
    // isHidden() looks at the frame's own state; isVisible() would also be false whenever a parent
    // is not shown.
    SetDetailShown(m_frameDetail->isHidden());
}

void VehicleRecordPage::on_btnToday_clicked()
{
    // The buttons are checkable and a click toggles them, so a second click would uncheck the
    // active one without this. The dates were already set on the press, in eventFilter.
    m_btnToday->setChecked(true);
    m_btnLast7Days->setChecked(false);
    m_btnLast1Month->setChecked(false);
}

void VehicleRecordPage::on_btnLast7Days_clicked()
{
    m_btnToday->setChecked(false);
    m_btnLast7Days->setChecked(true);
    m_btnLast1Month->setChecked(false);
}

void VehicleRecordPage::on_btnLast1Month_clicked()
{
    m_btnToday->setChecked(false);
    m_btnLast7Days->setChecked(false);
    m_btnLast1Month->setChecked(true);
}

bool VehicleRecordPage::eventFilter(QObject* watched, QEvent* event)
{
    // Dates follow mouse presses only; the button's own handling comes after.
    if (event->type() == QEvent::MouseButtonPress
        && (watched == m_btnToday || watched == m_btnLast7Days || watched == m_btnLast1Month)) {
        // Both ranges include today: on the 30th, seven days start on the 24th and thirty days on
        // the 1st.
        const QDate today = Today();
        QDate start = today;
        if (watched == m_btnLast7Days)
            start = today.addDays(-6);
        else if (watched == m_btnLast1Month)
            start = today.addDays(-29);
        // setDate changes only the day, so the start keeps its time of day, while the end is put
        // back to the last second.
        m_startEdit->setDate(start);
        m_endEdit->setDate(today);
        m_endEdit->setTime(QTime(23, 59, 59));
    }
    // Passes the press on, so that the button still turns it into a click.
    return QObject::eventFilter(watched, event);
}

// Touches only the input widgets and labels. The rows, m_records and m_total stay, so callers
// follow it with a new search or clear them, as ResetData does.
void VehicleRecordPage::ResetQuery()
{
    const QDate today = Today();
    m_startEdit->setDate(today);
    m_endEdit->setDate(today);
    m_endEdit->setTime(QTime(23, 59, 59));
    m_nameEdit->clear();
    m_plateEdit->clear();
    // Index 0 is "All", or the first cause in the cause box.
    for (QComboBox* box : {m_plateBox, m_vehicleTypeBox, m_plateColorBox, m_vehicleColorBox, m_causeBox})
        if (box)
            box->setCurrentIndex(0);
    m_pageEdit->setText(QStringLiteral("1"));
    m_labelPages->setText(QStringLiteral("/1"));
    m_labelTotal->setText(Text(TextTotalNone));
}

void VehicleRecordPage::ResetData()
{
    ResetQuery();
    m_records.clear();
    m_table->clearContents();
    m_table->setRowCount(0);
    SetDetailShown(false);
    ClearPanel();
    // No paging over the last search after a new login.
    m_total = 0;
    // Follows the reset of both the page box and the total, from which it computes one page with
    // all paging buttons disabled.
    UpdatePageInfo();
}

void VehicleRecordPage::on_exportBtn_clicked()
{
    const QString caption = Text(TextExportCaption);
    const QString name = Text(TextExportName);
    const QString filter = Text(TextExportFilter);
    // The global qualifier is needed because FileChooser inside this class names the callback
    // type. A path from the callback gets the filter's suffix added here.
    const QString path = SaveChooser() ? ::FileChooser::WithFilterSuffix(SaveChooser()(this, caption, name, filter), filter)
                                       : ::FileChooser::SaveFileName(this, caption, name, filter);
    // Empty means the dialog was cancelled; nothing has been queried yet.
    if (path.isEmpty())
        return;

    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    // Only the count is wanted here, so the page size is kept minimal.
    cond.nPageSize = 1;
    int count = 0;
    const int rc = CServiceManager::GetInstance()->VehicleRecordQueryElement(cond, m_recordType, count);
    if (rc != 0) {
        CodeNotice(rc);
        return;
    }
    // Returns at once; the result comes back through OnTaskFinished.
    StartTask(NewExportThread(path, count));
}

void VehicleRecordPage::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // Has to come first, because the static cast below is valid only for this page's own export
    // thread.
    if (!IsOwnExport(pThread))
        return;
    auto* export_ = static_cast<ExportVehicleRecordThread*>(pThread);
    // This value is the export thread's own, so it gets its own text instead of a lookup among the
    // library's error codes.
    if (nResult == ExportVehicleRecordThread::kOpenFailed) {
        FailureNotice(Text(TextOpenFailed));
    } else if (nResult != 0) {
        CodeNotice(nResult);
    } else if (export_->Failed() > 0) {
        // The batch text takes a list of results, so one entry is made per record: 8 succeeded and
        // 2 failed give ten entries, the last two with result 1.
        std::list<CBatchTaskResult> results;
        for (int i = 0; i < export_->Succeeded(); ++i)
            results.push_back(CBatchTaskResult());
        for (int i = 0; i < export_->Failed(); ++i) {
            CBatchTaskResult failed;
            failed.nResult = 1;
            results.push_back(failed);
        }
        FailureNotice(TxtErrCode::GetInstance()->GetBatchResultText(results));
    } else {
        MyMessagBox::ShowMessage(2, Text(TextExportFinished));
    }
}
