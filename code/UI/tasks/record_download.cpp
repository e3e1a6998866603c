/*
 * Offers recordings for download on table pages and requests the ticked rows of the page whose tab
 * is checked. The constructor copies the search results, and InitPages fills the pages the search
 * type allows, storing the numbers behind the texts as ByFileItem values. On a press,
 * OnDownBtnClicked picks the DownloadBy method of the page, which reads those values or the cell
 * editors back and sends its rows through Request. An accepted request leads to storing the speed
 * and closing the dialog; m_bRequested tells a refusal from a press that requested nothing.
 */
#include "record_download.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

#include "client_codes.h"
#include "custom_edit.h"
#include "custom_table_wdt.h"
#include "dialog_title.h"
#include "download_speed.h"
#include "download_table.h"
#include "log_util.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "txt_rc.h"
#include "ui_record_download.h"

using namespace download_table;

namespace {

const int kRecordSettings = 3;
// Tag and lock rows carry no source or type of their own, so their requests use kSourceCenter with
// kTypeAll; time rows use kSourceDevice with the type of the range.
const int kSourceDevice = 2;
const int kSourceCenter = 1;
const int kTypeAll = 18;
const int kTagSpanMin = 5;
const int kTagSpanMax = 600;

// Columns of the pages.
enum { kColCheck = 0, kFileChn = 1, kFileBegin = 2, kFileEnd = 3, kFileType = 5, kFileSource = 6 };
// The numbers follow the order of the headers passed to SetupTable, so a column moved there has to
// be moved here as well. kTimeBegin, kTimeEnd, kTagBefore and kTagAfter hold widgets and are read
// with cellWidget; the values of the other requested columns are read with ValueItem. Columns
// without a name here are for display and are not read back.
enum { kTimeBegin = 1, kTimeEnd = 2, kTimeOperation = 3 };
enum { kTagChn = 1, kTagTime = 3, kTagBefore = 4, kTagAfter = 5 };
enum { kLockChn = 1, kLockBegin = 2, kLockEnd = 3 };

// Seconds since 1970 are shown as local time, and DownloadByTime turns them back with toTime_t. A
// value outside the limits below is held to the nearer one: secs of 0 shows as 2001/01/01
// 00:00:00.
QDateTimeEdit* TimeEditor(QWidget* parent, int secs)
{
    auto* edit = new QDateTimeEdit(parent);
    edit->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    edit->setCalendarPopup(true);
    // The range of the kit's date-time editors: never a time before 1970 in a request.
    edit->setMinimumDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
    edit->setMaximumDateTime(QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    edit->setDateTime(QDateTime::fromSecsSinceEpoch(secs));
    return edit;
}

CustomEdit* SpanEdit(QWidget* parent)
{
    auto* edit = new CustomEdit(parent);
    edit->SetNumberRange(kTagSpanMax, kTagSpanMin);
    edit->setText(QStringLiteral("30"));
    return edit;
}

// Gives 0 when the cell holds no line edit, and also when its text is blank or no number, since
// toInt then returns 0. The request then ends at the tag's own time on that side.
int SpanOf(QWidget* cell)
{
    auto* edit = qobject_cast<QLineEdit*>(cell);
    return edit ? edit->text().toInt() : 0;
}

} // namespace

RecordDownload::RecordDownload(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& records, const CRecordBean& range,
    const std::map<CHN_ID, RECORDTAG_LIST>& tags, const std::map<CHN_ID, RECORDLOCK_LIST>& locks, int searchType,
    QWidget* parent)
    : DialogEx(parent),
      ui(new Ui::RecordDownload),
      m_tabs(new QButtonGroup(this)),
      m_lRangeChn(range.lChnId),
      m_nRangeType(range.nType),
      m_nSearchType(searchType),
      m_nRangeBegin(int(range.nBegin)),
      m_nRangeEnd(int(range.nEnd)),
      m_records(records),
      m_tags(tags),
      m_locks(locks)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pTitle->GetMaxButton()->hide();

    for (QPushButton* tab : {ui->pushButton_File, ui->pushButton_Time, ui->pushButton_Tag, ui->pushButton_Lock}) {
        tab->setCheckable(true);
        m_tabs->addButton(tab);
    }
    // Checking one tab unchecks the others, which lets OnChangeType and OnDownBtnClicked find the
    // page by testing the tabs in turn.
    m_tabs->setExclusive(true);
    ui->label->hide();
    ui->label_diskSpace->hide();

    InitPages();

    for (QFrame* frame : {ui->frame_Btn, ui->frame_File, ui->frame_Time})
        frame->setFrameShape(QFrame::NoFrame);
    ui->btn_DownLoad->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btn_Add->SetIcons(
        QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"), QString());
    for (QPushButton* tab : {ui->pushButton_File, ui->pushButton_Time, ui->pushButton_Tag, ui->pushButton_Lock}) {
        tab->setObjectName(QStringLiteral("CustomTabBtn2"));
        connect(tab, &QPushButton::clicked, this, &RecordDownload::OnChangeType);
    }
    connect(ui->btn_Add, &QPushButton::clicked, this, &RecordDownload::OnAddTimeRow);
    connect(ui->btn_DownLoad, &QPushButton::clicked, this, &RecordDownload::OnDownBtnClicked);

    LoadDownloadSpeed();
}

RecordDownload::~RecordDownload()
{
    delete ui;
}

// A normal search gets the file and time pages, a tag or lock search its own page alone, and an
// event or VCA search the file page alone. File columns are set up for every type, but the time,
// tag and lock tables get theirs only where their page is offered. Any other type checks and hides
// no tab and shows page 0 without filling it.
void RecordDownload::InitPages()
{
    InitFileTable();
    QPushButton* shown = nullptr;
    int page = 0;
    switch (m_nSearchType) {
    case kSearchNormal:
        FillFileTable();
        InitTimeTable();
        AddTimeRow(m_nRangeBegin, m_nRangeEnd);
        ui->pushButton_Tag->hide();
        ui->pushButton_Lock->hide();
        shown = ui->pushButton_File;
        break;
    case kSearchTag:
        InitTagTable();
        FillTagTable();
        ui->pushButton_File->hide();
        ui->pushButton_Time->hide();
        ui->pushButton_Lock->hide();
        shown = ui->pushButton_Tag;
        page = 2;
        break;
    case kSearchLock:
        InitLockTable();
        FillLockTable();
        ui->pushButton_File->hide();
        ui->pushButton_Time->hide();
        ui->pushButton_Tag->hide();
        shown = ui->pushButton_Lock;
        page = 3;
        break;
    case kSearchEvent:
    case kSearchVca:
        FillFileTable();
        ui->pushButton_Tag->hide();
        ui->pushButton_Time->hide();
        ui->pushButton_Lock->hide();
        shown = ui->pushButton_File;
        break;
    default:
        break;
    }
    if (shown)
        shown->setChecked(true);
    // setChecked emits no clicked signal, so OnChangeType does not run here and the page has to be
    // set directly.
    ui->stackedWidget->setCurrentIndex(page);
}

QString RecordDownload::GetChannelName(CHN_ID chn) const
{
    return ChannelNameOf(chn);
}

void RecordDownload::InitFileTable()
{
    SetupTable(ui->FileTableWdt,
        {CheckHeader(), tr("Video Channel"), tr("Start Time"), tr("End Time"), tr("Total Length"), tr("Recording Type"),
            tr("Source")},
        {20, 180, 140, 140, 120, 120, 100});
}

void RecordDownload::FillFileTable()
{
    // QMap keeps channels and sources in ascending order.
    for (auto chn = m_records.cbegin(); chn != m_records.cend(); ++chn) {
        const QString name = GetChannelName(chn.key());
        for (auto src = chn.value().cbegin(); src != chn.value().cend(); ++src) {
            // Each record is taken by value, so writing the channel of the map key into it leaves
            // m_records, which GetRecords hands out, as it was.
            for (CRecordBean record : src.value()) {
                record.lChnId = chn.key();
                AddFileRow(name, record);
            }
        }
    }
    FitColumns(ui->FileTableWdt);
}

// Cells get their text together with the raw number behind it, so DownloadByFile need not parse a
// date or a translated word. A record from 1000 to 1090 shows two dates and a length, with 1000,
// 1090 and 90 stored beside them.
void RecordDownload::AddFileRow(const QString& channelName, const CRecordBean& record)
{
    QTableWidget* table = ui->FileTableWdt;
    const int row = AppendCheckRow(table);
    const int begin = int(record.nBegin);
    const int end = int(record.nEnd);
    SetValueItem(table, row, kFileChn, channelName, record.lChnId);
    SetValueItem(table, row, kFileBegin, TimeText(begin), begin);
    SetValueItem(table, row, kFileEnd, TimeText(end), end);
    SetValueItem(table, row, 4, LengthText(end - begin), end - begin);
    SetValueItem(table, row, kFileType, TxtRc::GetRecordTypeText(record.nType), record.nType);
    SetValueItem(table, row, kFileSource, TxtRc::GetRecordSourceText(record.nSource), record.nSource);
}

void RecordDownload::InitTimeTable()
{
    SetupTable(ui->TimeTableWdt, {CheckHeader(), tr("Start Time"), tr("End Time"), tr("Operation")}, {20, 200, 200});
}

// Both ends of the row are editors, so DownloadByTime reads what the user leaves in them. The
// delete button sits in a wrapper widget that centres it, and OnBtnTimeloadItemDel looks for that
// wrapper to find the row.
void RecordDownload::AddTimeRow(int begin, int end)
{
    QTableWidget* table = ui->TimeTableWdt;
    if (table->columnCount() <= kTimeOperation) {
        // A page without columns takes a bare row, which is never requested.
        table->insertRow(table->rowCount());
        return;
    }
    const int row = AppendCheckRow(table);
    table->setCellWidget(row, kTimeBegin, TimeEditor(table, begin));
    table->setCellWidget(row, kTimeEnd, TimeEditor(table, end));
    auto* cell = new QWidget(table);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* del = new QPushButton(cell);
    del->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
    layout->addWidget(del, 0, Qt::AlignCenter);
    connect(del, &QPushButton::clicked, this, &RecordDownload::OnBtnTimeloadItemDel);
    table->setCellWidget(row, kTimeOperation, cell);
}

void RecordDownload::InitTagTable()
{
    SetupTable(ui->TagTableWdt,
        {CheckHeader(), tr("Channel Name"), tr("Tag Name"), tr("Tag Time"), tr("Start Before(s)"), tr("Stop After(s)")},
        {20, 180, 180, 150, 150});
}

void RecordDownload::FillTagTable()
{
    for (const auto& entry : m_tags) {
        const QString name = GetChannelName(entry.first);
        for (CPlaybackTagInfo tag : entry.second) {
            tag.lChnId = entry.first;
            AddTagRow(name, tag);
        }
    }
    FitColumns(ui->TagTableWdt);
}

// The name cell carries the tag's time as well, though the request takes it from the kTagTime
// cell. The two spans are editors that start at 30 seconds.
void RecordDownload::AddTagRow(const QString& channelName, const CPlaybackTagInfo& tag)
{
    QTableWidget* table = ui->TagTableWdt;
    const int row = AppendCheckRow(table);
    const int time = int(tag.nTime);
    SetValueItem(table, row, kTagChn, channelName, tag.lChnId);
    SetValueItem(table, row, 2, QString::fromStdString(tag.strName), time);
    SetValueItem(table, row, kTagTime, TimeText(time), time);
    table->setCellWidget(row, kTagBefore, SpanEdit(table));
    table->setCellWidget(row, kTagAfter, SpanEdit(table));
}

void RecordDownload::InitLockTable()
{
    SetupTable(ui->LockTableWdt,
        {CheckHeader(), tr("Channel Name"), tr("Start Time"), tr("End Time"), tr("Total Length"), tr("Description")},
        {20, 180, 140, 140, 150, 100});
}

void RecordDownload::FillLockTable()
{
    for (const auto& entry : m_locks) {
        const QString name = GetChannelName(entry.first);
        for (CPlaybackLockInfo lock : entry.second) {
            lock.lChnId = entry.first;
            AddLockRow(name, lock);
        }
    }
    FitColumns(ui->LockTableWdt);
}

void RecordDownload::AddLockRow(const QString& channelName, const CPlaybackLockInfo& lock)
{
    QTableWidget* table = ui->LockTableWdt;
    const int row = AppendCheckRow(table);
    const int begin = int(lock.nBegin);
    const int end = int(lock.nEnd);
    SetValueItem(table, row, kLockChn, channelName, lock.lChnId);
    SetValueItem(table, row, kLockBegin, TimeText(begin), begin);
    SetValueItem(table, row, kLockEnd, TimeText(end), end);
    SetValueItem(table, row, 4, LengthText(end - begin), end - begin);
    SetValueItem(table, row, 5, QString::fromStdString(lock.strRemarks), 0);
}

// The four pages send their rows through here. m_bRequested is set before the outcome is known, so
// a refused request counts as made.
void RecordDownload::Request(CHN_ID chn, int source, int type, int begin, int end, int speed, bool& started)
{
    m_bRequested = true;
    RequestDownload(chn, source, type, begin, end, speed, started);
}

// A ticked row lacking one of its five values ends the whole run, not just that row; ticked rows
// above it have been requested by then.
void RecordDownload::DownloadByFile(int speed, bool& started)
{
    const CustomTableWdt* table = ui->FileTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        const ByFileItem* chn = ValueItem(table, row, kFileChn);
        const ByFileItem* begin = ValueItem(table, row, kFileBegin);
        const ByFileItem* end = ValueItem(table, row, kFileEnd);
        const ByFileItem* type = ValueItem(table, row, kFileType);
        const ByFileItem* source = ValueItem(table, row, kFileSource);
        if (!chn || !begin || !end || !type || !source) {
            UI_LOG(4, "pItem is null");
            return;
        }
        Request(chn->Value(), int(source->Value()), int(type->Value()), int(begin->Value()), int(end->Value()), speed,
            started);
    }
}

void RecordDownload::DownloadByTime(int speed, bool& started)
{
    const CustomTableWdt* table = ui->TimeTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        auto* beginEdit = qobject_cast<QDateTimeEdit*>(table->cellWidget(row, kTimeBegin));
        auto* endEdit = qobject_cast<QDateTimeEdit*>(table->cellWidget(row, kTimeEnd));
        if (!beginEdit || !endEdit) {
            UI_LOG(4, "pDateTime is null");
            return;
        }
        const int begin = int(beginEdit->dateTime().toTime_t());
        const int end = int(endEdit->dateTime().toTime_t());
        // Rows are checked as they are reached: with a reversed or empty range in the third row,
        // ticked rows one and two have already been requested and later ones are not.
        if (begin >= end) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The start time should be earlier than the end time.")));
            return;
        }
        Request(m_lRangeChn, kSourceDevice, m_nRangeType, begin, end, speed, started);
    }
}

void RecordDownload::DownloadByTag(int speed, bool& started)
{
    const CustomTableWdt* table = ui->TagTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        const ByFileItem* chn = ValueItem(table, row, kTagChn);
        const ByFileItem* time = ValueItem(table, row, kTagTime);
        if (!chn || !time) {
            UI_LOG(4, "pItem is null");
            return;
        }
        const int at = int(time->Value());
        // A tag at 1000 with 30 before and 60 after asks for 970 to 1060.
        Request(chn->Value(), kSourceCenter, kTypeAll, at - SpanOf(table->cellWidget(row, kTagBefore)),
            at + SpanOf(table->cellWidget(row, kTagAfter)), speed, started);
    }
}

// Works as DownloadByTag does, except that both ends come from the lock itself and no span is
// added.
void RecordDownload::DownloadByLock(int speed, bool& started)
{
    const CustomTableWdt* table = ui->LockTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        const ByFileItem* chn = ValueItem(table, row, kLockChn);
        const ByFileItem* begin = ValueItem(table, row, kLockBegin);
        const ByFileItem* end = ValueItem(table, row, kLockEnd);
        if (!chn || !begin || !end) {
            UI_LOG(4, "pItem is null");
            return;
        }
        Request(chn->Value(), kSourceCenter, kTypeAll, int(begin->Value()), int(end->Value()), speed, started);
    }
}

void RecordDownload::LoadDownloadSpeed()
{
    // A failed read leaves the defaults; they are never written back (SaveDownloadSpeed reads again).
    Svc()->GetSysConfig(kRecordSettings, &m_recordParam);
    ShowDownloadSpeed(m_recordParam.nDownloadSpeed, ui->radio_low, ui->radio_high, ui->radio_instant);
}

int RecordDownload::GetDownloadSpeed() const
{
    return ChosenDownloadSpeed(ui->radio_low, ui->radio_instant);
}

void RecordDownload::SaveDownloadSpeed(int speed)
{
    StoreDownloadSpeed(m_recordParam, speed);
}

// The constructor makes no connect call for this slot: setupUi links it by matching its name to
// the button called btnCancel and the signal clicked, so renaming either in the form or here would
// break the link.
void RecordDownload::on_btnCancel_clicked()
{
    reject();
}

// The speed is read once, so all rows of a press use the same one. If one of three requests is
// accepted, the dialog closes although the other two were refused.
void RecordDownload::OnDownBtnClicked()
{
    const int speed = GetDownloadSpeed();
    bool started = false;
    // Cleared on each press, because the dialog stays open after a refused one and can be used
    // again.
    m_bRequested = false;
    if (ui->pushButton_File->isChecked())
        DownloadByFile(speed, started);
    else if (ui->pushButton_Time->isChecked())
        DownloadByTime(speed, started);
    else if (ui->pushButton_Tag->isChecked())
        DownloadByTag(speed, started);
    else
        DownloadByLock(speed, started);
    if (started) {
        SaveDownloadSpeed(speed);
        accept();
        return;
    }
    // Refused requests have shown their own texts.
    if (!m_bRequested)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
}

void RecordDownload::OnAddTimeRow()
{
    AddTimeRow(m_nRangeBegin, m_nRangeEnd);
}

// Row numbers shift when a row above is removed, so the button does not remember its own; the row
// is found anew by comparing the operation cells with the sender's parent. Without a sender
// nothing happens.
void RecordDownload::OnBtnTimeloadItemDel()
{
    auto* button = qobject_cast<QWidget*>(sender());
    QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!cell)
        return;
    QTableWidget* table = ui->TimeTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->cellWidget(row, kTimeOperation) == cell) {
            table->removeRow(row);
            return;
        }
    }
}

// The indexes are the page order of the stacked widget and have to agree with those InitPages
// sets: 0 file, 1 time, 2 tag, 3 lock.
void RecordDownload::OnChangeType()
{
    if (ui->pushButton_File->isChecked())
        ui->stackedWidget->setCurrentIndex(0);
    else if (ui->pushButton_Time->isChecked())
        ui->stackedWidget->setCurrentIndex(1);
    else if (ui->pushButton_Tag->isChecked())
        ui->stackedWidget->setCurrentIndex(2);
    else
        ui->stackedWidget->setCurrentIndex(3);
}
