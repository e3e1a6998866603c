/*
 * Searches access-control log records through the service library, shows them page by page and
 * writes them to a CSV file. getQueryCondition turns the search fields into a query, queryRecords
 * runs it for page 1 and keeps the total in m_totalCount, refreshRecords fetches a single page,
 * and the export walks the result in blocks. The page number box drives the paging: the page
 * buttons just change its text, and its textChanged signal leads to the fetch. Code that sets this
 * text must therefore have m_totalCount and m_pageCount right beforehand, or block the signal.
 */
#include "access_ctrl_rcd_form.h"

#include <QDateTime>
#include <QHeaderView>
#include <QIntValidator>
#include <QListView>
#include <QMouseEvent>
#include <QSaveFile>
#include <QSignalBlocker>

#include "client_codes.h"
#include "csv_text.h"
#include "file_chooser.h"
#include "no_focus_delegate.h"
#include "pop_info.h"
#include "rcd_model_ex.h"
#include "rcd_view_ex.h"
#include "svc_common_util.h"
#include "txt_err_code.h"
#include "ui_access_ctrl_rcd_form.h"

namespace {

const int kTextMax = 20;
// The field numbers go out in nField and the operator numbers in nOperator of a search condition,
// so they have to agree with what the log search expects.
const int kFieldPerson = 0;
const int kFieldDoor = 1;
const int kFieldTime = 2;
const int kFieldCard = 3;
const int kOpAtLeast = 3;
const int kOpAtMost = 4;
const int kOpContains = 5;
// I/O failed.
const int kWriteFailed = 6;

// One chooser serves every form of the program. It is empty until SetFileChooser fills it, and an
// empty one makes the export use the standard dialog.
AccessCtrlRcdForm::FileChooser& RcdFileChooser()
{
    static AccessCtrlRcdForm::FileChooser chooser;
    return chooser;
}

// Today by the library's clock.
QDate Today()
{
    int secs = 0;
    CCommonUtil::GetCurTime(secs);
    // The seconds are turned into local time, so the day changes at local midnight and not at
    // midnight UTC.
    return QDateTime::fromSecsSinceEpoch(secs).date();
}

// In this form type 0 goes with failures and refused input, type 1 with plain information such as
// a finished export.
void Notice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

void ShowCodeFailure(int code)
{
    Notice(0, TxtErrCode::GetInstance()->GetErrorText(code));
}

CAcsLogQueryCond Condition(int field, int op, const std::string& value)
{
    CAcsLogQueryCond cond;
    cond.nField = field;
    cond.nOperator = op;
    cond.strValue = value;
    return cond;
}

}  // namespace

AccessCtrlRcdForm::AccessCtrlRcdForm(QWidget* parent) : QWidget(parent), ui(new Ui::AccessCtrlRcdForm)
{
    ui->setupUi(this);
    // The renames must stay after setupUi, which connects the on_..._clicked slots by the widgets'
    // design names. The query button is called "btnFirst" from here on; had it that name earlier,
    // its click would be wired to on_btnFirst_clicked.
    ui->frame_7->setObjectName(QStringLiteral("FrameRcd"));
    ui->dateTimeEditStart->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->dateTimeEditEnd->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    for (QPushButton* shortcut : {ui->labelLast7Days, ui->labelLast1Months, ui->labelLast3Months}) {
        shortcut->setObjectName(QStringLiteral("rcdformLabel1"));
        shortcut->setCheckable(true);
    }
    ui->btnQuery->setObjectName(QStringLiteral("btnFirst"));
    ui->btnReset->setObjectName(QStringLiteral("btnFour"));
    ui->btnExport->setObjectName(QStringLiteral("btnIcon"));
    ui->btnFirst->setObjectName(QStringLiteral("FirstPage"));
    ui->btnPrev->setObjectName(QStringLiteral("PrevPage"));
    ui->btnNext->setObjectName(QStringLiteral("NextPage"));
    ui->btnLast->setObjectName(QStringLiteral("LastPage"));
    for (QPushButton* page : {ui->btnFirst, ui->btnPrev, ui->btnNext, ui->btnLast})
        page->setEnabled(false);
    for (CustomEdit* edit : {ui->lineEditDoorName, ui->lineEditPersonName, ui->lineEditCardNo})
        edit->SetEditType(1, kTextMax, 0);

    m_model = new RcdModelEx(ui->tableViewRcd, m_records);
    m_model->sort(5, Qt::AscendingOrder);
    ui->tableViewRcd->setModel(m_model);
    ui->tableViewRcd->setItemDelegate(new NoFocusDelegate(ui->tableViewRcd));
    // One width for each column. When kColumns grows, add a width here too, since a missing entry
    // counts as 0 and leaves that column without any visible width.
    const int widths[RcdModelEx::kColumns] = {20, 100, 100, 100, 100, 100, 100, 100, 150, 150, 200};
    for (int column = 0; column < RcdModelEx::kColumns; ++column)
        ui->tableViewRcd->setColumnWidth(column, widths[column]);

    for (QDateTimeEdit* edit : {ui->dateTimeEditStart, ui->dateTimeEditEnd}) {
        edit->setCalendarPopup(false);
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        // The width given, or what the whole date and time need in the edit's font.
        edit->ensurePolished();
        edit->setFixedWidth(qMax(edit->minimumWidth(), edit->sizeHint().width()));
    }
    resetConditions();
    ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(0));
    ui->comboBoxRecordNoPerPage->setView(new QListView(ui->comboBoxRecordNoPerPage));
    // PageSize reads the number back from the shown text, so the entries must stay plain numbers.
    ui->comboBoxRecordNoPerPage->addItems({QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")});
    ui->comboBoxRecordNoPerPage->setCurrentIndex(0);
    ui->customEditPage->setText(QStringLiteral("1"));
    // The validator limits typing to whole numbers but not to existing pages;
    // currentPageChangedSlot does that part.
    ui->customEditPage->setValidator(new QIntValidator(ui->customEditPage));
    ui->customEditPage->setMinimumWidth(40);
    ui->labelTotalPage->setText(QStringLiteral("/ 1"));

    // The shortcuts need the mouse press as well as the click: eventFilter sets the dates on the
    // press, and the clicked slot sets the check mark afterwards.
    for (QPushButton* shortcut : {ui->labelLast7Days, ui->labelLast1Months, ui->labelLast3Months})
        shortcut->installEventFilter(this);
    // These connections come after the starting values are set, so that filling the list, the page
    // box and the dates here runs none of the slots.
    connect(ui->comboBoxRecordNoPerPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &AccessCtrlRcdForm::currentIndexChangedSlot);
    connect(ui->customEditPage, &QLineEdit::textChanged, this, &AccessCtrlRcdForm::currentPageChangedSlot);
    connect(ui->tableViewRcd->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AccessCtrlRcdForm::onRcdViewHeaderClicked);
    connect(ui->dateTimeEditStart, &QDateTimeEdit::dateTimeChanged, this, &AccessCtrlRcdForm::setTimeOption);
    connect(ui->dateTimeEditEnd, &QDateTimeEdit::dateTimeChanged, this, &AccessCtrlRcdForm::setTimeOption);
}

AccessCtrlRcdForm::~AccessCtrlRcdForm()
{
    // The model goes first, while the table showing it still exists. Deleting ui frees just the
    // struct of pointers; the widgets are children of this form and go with it.
    delete m_model;
    delete ui;
}

RcdViewEx* AccessCtrlRcdForm::View() const
{
    return ui->tableViewRcd;
}

void AccessCtrlRcdForm::SetFileChooser(const FileChooser& chooser)
{
    RcdFileChooser() = chooser;
}

int AccessCtrlRcdForm::PageSize() const
{
    return static_cast<int>(ui->comboBoxRecordNoPerPage->currentText().toUInt());
}

int AccessCtrlRcdForm::PageCountOf(int total, int size)
{
    if (size <= 0)
        return 1;
    // 45 records at 20 a page give q = 2, and as 40 < 45 the rest needs a third page. 40 records
    // give exactly 2. With 0 or 5 records q is raised from 0 to 1, and 20 is not below the total,
    // so the answer is 1.
    int q = total / size;
    if (q == 0)
        q = 1;
    return q * size < total ? q + 1 : q;
}

QString AccessCtrlRcdForm::getAuthorizationText(const std::string& period, const std::string& locks)
{
    // The dashes stand for both parts empty. When just one is empty, both labels are still
    // printed, the empty one with nothing after it.
    if (period.empty() && locks.empty())
        return QStringLiteral("--");
    return tr("Period:") + QString::fromStdString(period) + QStringLiteral("  ") + tr("Locks:")
        + QString::fromStdString(locks);
}

void AccessCtrlRcdForm::resetConditions()
{
    // The default range is the whole of today, from 00:00:00 to 23:59:59. Changing a date edit
    // also unchecks the shortcuts through setTimeOption.
    const QDate today = Today();
    ui->dateTimeEditStart->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->dateTimeEditEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ui->lineEditDoorName->clear();
    ui->lineEditPersonName->clear();
    ui->lineEditCardNo->clear();
}

void AccessCtrlRcdForm::resetPage()
{
    resetConditions();
    m_records.clear();
    m_model->Ticks().Clear();
    m_model->SetRecordList(m_records);
    // Both counts are reset before the list and the page box below are touched. Their slots then
    // see a total of 0 and fetch nothing.
    m_pageCount = 1;
    m_totalCount = 0;
    ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(0));
    ui->comboBoxRecordNoPerPage->setCurrentIndex(0);
    ui->customEditPage->setText(QStringLiteral("1"));
    ui->labelTotalPage->setText(QStringLiteral("/ 1"));
    for (QPushButton* page : {ui->btnFirst, ui->btnPrev, ui->btnNext, ui->btnLast})
        page->setEnabled(false);
}

void AccessCtrlRcdForm::getQueryCondition(CAcsLogQueryInfo& query)
{
    const int size = PageSize();
    std::list<CAcsLogQueryCond> conds;
    const QDateTime start = ui->dateTimeEditStart->dateTime();
    const QDateTime end = ui->dateTimeEditEnd->dateTime();
    // Times are sent as whole seconds since the epoch, written as decimal text, because a
    // condition carries its value as a string. Empty text fields add no condition and so do not
    // narrow the search.
    if (start.isValid())
        conds.push_back(Condition(kFieldTime, kOpAtLeast, std::to_string(start.toMSecsSinceEpoch() / 1000)));
    if (end.isValid())
        conds.push_back(Condition(kFieldTime, kOpAtMost, std::to_string(end.toMSecsSinceEpoch() / 1000)));
    if (!ui->lineEditDoorName->text().isEmpty())
        conds.push_back(Condition(kFieldDoor, kOpContains, ui->lineEditDoorName->text().toUtf8().toStdString()));
    if (!ui->lineEditPersonName->text().isEmpty())
        conds.push_back(Condition(kFieldPerson, kOpContains, ui->lineEditPersonName->text().toUtf8().toStdString()));
    if (!ui->lineEditCardNo->text().isEmpty())
        conds.push_back(Condition(kFieldCard, kOpContains, ui->lineEditCardNo->text().toUtf8().toStdString()));
    // The range is preset to the first page. refreshRecords and the export overwrite nStart,
    // nCount or both after this call, so they must call it first.
    query.nCount = size;
    query.nStart = 0;
    query.nCondCount = static_cast<int>(conds.size());
    query.lstCond = conds;
}

void AccessCtrlRcdForm::on_btnQuery_clicked()
{
    // Equal times are refused as well, because the start has to be strictly before the end.
    if (!(ui->dateTimeEditStart->dateTime() < ui->dateTimeEditEnd->dateTime())) {
        Notice(0, tr("The start time should be earlier than the end time."));
        return;
    }
    queryRecords();
}

void AccessCtrlRcdForm::queryRecords()
{
    ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(0));
    {
        // A new search starts at page 1 without fetching a page of the last one.
        const QSignalBlocker blocker(ui->customEditPage);
        ui->customEditPage->setText(QStringLiteral("1"));
    }
    ui->labelTotalPage->setText(QStringLiteral("/ 1"));
    CAcsLogQueryInfo query;
    getQueryCondition(query);
    std::list<CAcsLog> logs;
    // The library writes the number of all matches into m_totalCount, while logs receives just the
    // first page. The page count, the buttons and the export rely on this total.
    const int rc = Svc()->FindACSLogs(query, logs, &m_totalCount);
    if (rc != 0) {
        m_records.clear();
        m_model->SetRecordList(m_records);
        ShowCodeFailure(rc);
    } else {
        m_pageCount = PageCountOf(m_totalCount, PageSize());
        ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(m_totalCount));
        ui->labelTotalPage->setText(QStringLiteral("/ %1").arg(m_pageCount));
        // Ticks belong to the page on show, so they are dropped before new records take the place
        // of the old ones.
        m_model->Ticks().Clear();
        m_records = QList<CAcsLog>(logs.begin(), logs.end());
        m_model->SetRecordList(m_records);
    }
    updatePageButtons();
}

void AccessCtrlRcdForm::updatePageButtons()
{
    const int size = PageSize();
    const unsigned int page = ui->customEditPage->text().toUInt();
    // The page count is worked out anew from the total and the page size, so callers need not set
    // it first. With 45 records at 20 a page, page 3 equals the count of 3: next and last go off,
    // first and previous stay on. With no records page 1 is both first and last, and all four are
    // off.
    m_pageCount = PageCountOf(m_totalCount, size);
    const bool first = page == 1;
    const bool last = page == static_cast<unsigned int>(m_pageCount);
    ui->btnFirst->setEnabled(!first);
    ui->btnPrev->setEnabled(!first);
    ui->btnNext->setEnabled(!last);
    ui->btnLast->setEnabled(!last);
}

void AccessCtrlRcdForm::refreshRecords()
{
    // Has to run before the query is built, because it brings m_pageCount up to date for the
    // last-page test below.
    updatePageButtons();
    const int size = PageSize();
    const int page = static_cast<int>(ui->customEditPage->text().toUInt());
    CAcsLogQueryInfo query;
    getQueryCondition(query);
    query.nStart = (page - 1) * size;
    // The last page asks just for what is left. With 45 records at 20 a page, page 3 starts at 40
    // and asks for 45 - 40 = 5.
    query.nCount = page == m_pageCount ? m_totalCount - query.nStart : size;
    std::list<CAcsLog> logs;
    // The total of this call goes into a local and is not used further, so paging keeps to the
    // total of the last search.
    int total = 0;
    const int rc = Svc()->FindACSLogs(query, logs, &total);
    if (rc != 0) {
        ShowCodeFailure(rc);
        return;
    }
    m_model->Ticks().Clear();
    m_records = QList<CAcsLog>(logs.begin(), logs.end());
    m_model->SetRecordList(m_records);
}

void AccessCtrlRcdForm::on_btnFirst_clicked()
{
    // Setting the text is enough to fetch, since textChanged runs currentPageChangedSlot. If the
    // box already shows this page, no signal comes and nothing is fetched.
    if (m_totalCount != 0)
        ui->customEditPage->setText(QStringLiteral("1"));
}

void AccessCtrlRcdForm::on_btnLast_clicked()
{
    if (m_totalCount != 0)
        ui->customEditPage->setText(QString::number(m_pageCount));
}

void AccessCtrlRcdForm::on_btnPrev_clicked()
{
    const int page = ui->customEditPage->text().toInt();
    if (page >= 2)
        ui->customEditPage->setText(QString::number(page - 1));
}

void AccessCtrlRcdForm::on_btnNext_clicked()
{
    const int page = ui->customEditPage->text().toInt();
    if (page < m_pageCount)
        ui->customEditPage->setText(QString::number(page + 1));
}

void AccessCtrlRcdForm::currentPageChangedSlot(const QString& text)
{
    // Empty text converts to 0 and is thus corrected to page 1. With 3 pages, a typed 9 becomes 3,
    // and the second run of the slot finds 3 in range and fetches it. The correction ends there
    // because the page count is at least 1.
    const int page = text.toInt();
    // Each correction runs this slot again with the corrected text, which fetches.
    if (page < 1) {
        ui->customEditPage->setText(QStringLiteral("1"));
        return;
    }
    if (page > m_pageCount) {
        ui->customEditPage->setText(QString::number(m_pageCount));
        return;
    }
    if (m_totalCount != 0)
        refreshRecords();
}

void AccessCtrlRcdForm::currentIndexChangedSlot(int /*index*/)
{
    if (m_totalCount == 0)
        return;
    m_pageCount = PageCountOf(m_totalCount, PageSize());
    ui->labelTotalPage->setText(QStringLiteral("/ %1").arg(m_pageCount));
    // Setting the text to "1" when it is "1" already emits no textChanged, so the fetch must be
    // started directly. In the other case the change of text starts it, and a direct call would
    // fetch twice.
    if (ui->customEditPage->text() == QLatin1String("1"))
        refreshRecords();
    else
        ui->customEditPage->setText(QStringLiteral("1"));
}

void AccessCtrlRcdForm::onRcdViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleAllChecked();
}

bool AccessCtrlRcdForm::eventFilter(QObject* watched, QEvent* event)
{
    // The dates are set on the press because each change of them makes setTimeOption uncheck all
    // three shortcuts. The click that follows then checks the chosen one through CheckShortcut. In
    // the reverse order the mark would be wiped at once.
    if (event->type() == QEvent::MouseButtonPress
        && (watched == ui->labelLast7Days || watched == ui->labelLast1Months || watched == ui->labelLast3Months)) {
        int secs = 0;
        CCommonUtil::GetCurTime(secs);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(secs);
        // On 10 May the first shortcut starts at 3 May and the second at 10 April, 30 days back.
        // The third goes by calendar months, and a day the target month lacks becomes its last
        // day: 31 May leads to 28 or 29 February.
        QDate start;
        if (watched == ui->labelLast7Days)
            start = now.addDays(-7).date();
        else if (watched == ui->labelLast1Months)
            start = now.addDays(-30).date();
        else
            start = now.date().addMonths(-3);
        ui->dateTimeEditStart->setDateTime(QDateTime(start, QTime(0, 0, 0)));
        ui->dateTimeEditEnd->setDateTime(QDateTime(now.date(), QTime(23, 59, 59)));
    }
    // The event is passed on, so the button still handles the press and emits clicked afterwards.
    return QWidget::eventFilter(watched, event);
}

void AccessCtrlRcdForm::setTimeOption()
{
    // setChecked does not emit clicked, so this cannot run the shortcut slots and set a mark
    // again.
    for (QPushButton* shortcut : {ui->labelLast7Days, ui->labelLast1Months, ui->labelLast3Months})
        shortcut->setChecked(false);
}

void AccessCtrlRcdForm::CheckShortcut(int which)
{
    QPushButton* shortcuts[] = {ui->labelLast7Days, ui->labelLast1Months, ui->labelLast3Months};
    for (int i = 0; i < 3; ++i)
        shortcuts[i]->setChecked(i == which);
}

void AccessCtrlRcdForm::on_labelLast7Days_clicked()
{
    CheckShortcut(0);
}

void AccessCtrlRcdForm::on_labelLast1Months_clicked()
{
    CheckShortcut(1);
}

void AccessCtrlRcdForm::on_labelLast3Months_clicked()
{
    CheckShortcut(2);
}

void AccessCtrlRcdForm::on_btnReset_clicked()
{
    // Just the search fields change; the rows and the page on show stay until the next search.
    // resetPage clears those too.
    resetConditions();
}

void AccessCtrlRcdForm::on_btnExport_clicked()
{
    if (m_totalCount == 0) {
        Notice(1, tr("No record(s)."));
        return;
    }
    const QString caption = tr("Export Log");
    const QString proposed = tr("Log File");
    const QString filter = tr("Log(*.csv)");
    // Inside this class the bare name FileChooser means its std::function alias, so the leading ::
    // is needed to reach the global class. A path from a replaced chooser gets the filter's suffix
    // added through WithFilterSuffix.
    const QString path = RcdFileChooser()
        ? ::FileChooser::WithFilterSuffix(RcdFileChooser()(this, caption, proposed, filter), filter)
        : ::FileChooser::SaveFileName(this, caption, proposed, filter);
    if (path.isEmpty())
        return;

    // Written to a temporary file beside the target, which replaces the target only
    // when every record was fetched and written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Notice(0, tr("Failed to open file."));
        return;
    }

    CAcsLogQueryInfo query;
    getQueryCondition(query);
    query.nCount = kExportBlock;
    int total = m_totalCount;
    QList<CAcsLog> gathered;
    // With 450 records the blocks start at 0, 200 and 400. Each reply writes the total anew, so
    // the end of the loop follows the library's latest count.
    for (int start = 0; start < total; start += kExportBlock) {
        query.nStart = start;
        std::list<CAcsLog> logs;
        const int rc = Svc()->FindACSLogs(query, logs, &total);
        if (rc != 0) {
            // A failed block gives up the whole export, and a file already at the chosen path
            // keeps its content.
            file.cancelWriting();
            ShowCodeFailure(rc);
            return;
        }
        for (const CAcsLog& log : logs)
            gathered.append(log);
    }

    // The column order must match the list of fields built for each record below, as nothing else
    // ties a value to its heading.
    const QStringList header{tr("Door Name"), tr("Door No."), tr("Person Name"), tr("Alarm Type"), tr("Event Time"),
        tr("Card Number"), tr("Telephone"), tr("Company"), tr("Department"), tr("Authorization")};
    QStringList headerFields;
    for (const QString& text : header)
        headerFields << CsvField(text);
    bool ok = file.write((headerFields.join(QLatin1Char(',')) + QLatin1Char('\n')).toLocal8Bit()) >= 0;
    for (int i = 0; ok && i < gathered.size(); ++i) {
        const CAcsLog& log = gathered.at(i);
        const QStringList fields{CsvField(QString::fromStdString(log.strDoorName)),
            CsvField(QString::fromStdString(log.strDoorNo)), CsvField(QString::fromStdString(log.strPerson)),
            CsvField(RcdModelEx::AlarmTypeText(log)), CsvField(RcdModelEx::TimeText(log)),
            CsvField(QString::fromStdString(log.strCardNo)), CsvField(QString::fromStdString(log.strPhone)),
            CsvField(QString::fromStdString(log.strCompany)), CsvField(QString::fromStdString(log.strDepartment)),
            CsvField(getAuthorizationText(log.strPeriod, log.strLocks))};
        ok = file.write((fields.join(QLatin1Char(',')) + QLatin1Char('\n')).toLocal8Bit()) >= 0;
    }
    // A write may only have reached the buffer, so a full disk can show up as late as the flush.
    // The error state is checked too before the file counts as written.
    ok = ok && file.flush() && file.error() == QFileDevice::NoError;
    if (!ok) {
        file.cancelWriting();
        ShowCodeFailure(kWriteFailed);
        return;
    }
    // Putting the file in place of the target is a step of its own and can fail after all writes
    // succeeded, so success is reported only after it.
    if (!file.commit()) {
        ShowCodeFailure(kWriteFailed);
        return;
    }
    Notice(1, tr("Entry/exit records exported successfully."));
}
