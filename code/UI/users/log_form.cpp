/*
 * Pages through the operation log and exports it as CSV. A query builds a condition from the
 * ticked filters, QueryLog adds the limits of the logged-in user's level and fetches the total,
 * and the page slot turns that into a page count and reads the first page into m_logs, which the
 * table model shows. Paging only moves m_currentPage, counted from 0, and refreshes. LogGetElement
 * gets no condition, so it depends on an earlier LogQueryElement, also for the export. A login and
 * a log change both reset the filters and query again.
 */
#include "log_form.h"

#include <QDate>
#include <QDir>
#include <QIntValidator>
#include <QListView>
#include <QSaveFile>

#include "client_codes.h"
#include "csv_text.h"
#include "file_chooser.h"
#include "log_detail_info_dlg.h"
#include "log_model.h"
#include "pop_info.h"
#include "recent_folder.h"
#include "svc_events.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "ui_log_form.h"

namespace {

const int kFailure = 0;
const int kInformation = 1;
const int kLogChanged = 32;
const int kWriteFailed = 6;
const int kEditAnyText = 1;
const int kMaxFilterLength = 32;
const char* const kExportFolderPurpose = "log-export";

void Notice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, std::string(), -1, std::string()));
}

QString ErrorText(int code)
{
    return TxtErrCode::GetInstance()->GetErrorText(code);
}

LogForm::FileChooser& LogFileChooser()
{
    // Empty until SetFileChooser fills it; while it is empty, on_exportBtn_clicked opens the
    // ordinary save dialog.
    static LogForm::FileChooser chooser;
    return chooser;
}

// A name between single quotes of the condition, its quotes doubled.
QString Quoted(const std::string& name)
{
    QString text = QString::fromUtf8(name.c_str());
    // A quote inside an SQL literal is written twice: a'b becomes 'a''b'. Undoubled, it would end
    // the literal early and break the condition.
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

LogForm::LogForm(QWidget* parent) : PageForm(parent), ui(new Ui::LogForm)
{
    // May put BuildPage off, so the widgets behind ui need not exist yet; the destructor asks
    // IsBuilt() because only BuildPage attaches to the service events.
    BuildNowOrLater();
}

void LogForm::BuildPage()
{
    ui->setupUi(this);
    ui->startTimeEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm"));
    ui->endTimeEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm"));

    ui->logTopFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    setObjectName(QStringLiteral("PanelBackgroud1"));
    // The buttons can be renamed only after setupUi has connected the on_..._clicked slots by the
    // names the widgets had there.
    ui->firstPageBtn->setObjectName(QStringLiteral("FirstPage"));
    ui->prevBtn->setObjectName(QStringLiteral("PrevPage"));
    ui->nextBtn->setObjectName(QStringLiteral("NextPage"));
    ui->lastBtn->setObjectName(QStringLiteral("LastPage"));
    ui->refeshBtn->setObjectName(QStringLiteral("IconToolBtn_Refresh"));
    ui->queryBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->resetBtn->setObjectName(QStringLiteral("btnFour"));
    ui->line->setObjectName(QStringLiteral("HorLine"));

    ui->detailInfoBtn->SetIcons(QStringLiteral(":/pic/button/detail_normal.png"), QString(), QString());
    ui->exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());

    ui->cbxOper->setView(new QListView(ui->cbxOper));
    ui->cbxResult->setView(new QListView(ui->cbxResult));
    ui->cbxSubject->setView(new QListView(ui->cbxSubject));
    ui->cbxPage->setView(new QListView(ui->cbxPage));

    ui->editUser->SetEditType(kEditAnyText, kMaxFilterLength, 0);
    ui->editDevName->SetEditType(kEditAnyText, kMaxFilterLength, 0);

    // Zeroed before InitControls: filling cbxPage there makes its first entry current, which runs
    // on_cbxPage_currentIndexChanged and a refresh before the model is created. With a total of 0
    // that refresh reads nothing from the service.
    m_pageCount = 0;
    m_currentPage = 0;
    m_total = 0;
    m_pageSize = 0;
    InitControls();

    // The model gets a pointer to m_logs and is not told of changes by the list itself, so
    // RefreshModel has to follow each change.
    m_model = new LogModel(ui->logTableView, &m_logs, this);
    ui->logTableView->setModel(m_model);
    ui->logTableView->setColumnWidth(0, 200);
    connect(ui->logTableView, &QAbstractItemView::doubleClicked, this, &LogForm::readTableData_slot);
    connect(ui->logTableView, &QAbstractItemView::entered, this, &LogForm::mouseEnterLogView);
    connect(ui->pageEdit, &QLineEdit::editingFinished, this, &LogForm::setCurrentPage);
    // Queued, so the reset and its query run from the event loop after Update has returned, not
    // inside the service's notification.
    connect(this, &LogForm::log_event, this, &LogForm::on_resetBtn_clicked, Qt::QueuedConnection);

    // Built before the first login (as the main window builds it) the page stays empty and
    // quiet; each login queries again.
    if (Svc()->SessionGetLoginStatus() != 0)
        QueryLog(QString());
    // Goes from 10 to 20 entries a page; the change runs the page slot again, which recounts the
    // pages from the total just fetched.
    ui->cbxPage->setCurrentIndex(1);

    ui->logTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->pageEdit->setValidator(new QIntValidator(ui->pageEdit));
    Svc()->AttachServiceEvent(this, SvcEvent::OperationLog::kGroup);
}

LogForm::~LogForm()
{
    if (IsBuilt())
        Svc()->DetachServiceEvent(this, SvcEvent::OperationLog::kGroup);
    delete ui;
}

// A login: the entries the new user may see, the filters unticked as after Reset (the
// page was built before the first login, or shows the previous user's query).
void LogForm::InitPage()
{
    on_resetBtn_clicked();
}

// A larger font than the form's: the fixed-width fields grow to their texts (a filter list
// to its longest entry, so that its list shows it whole too).
void LogForm::showEvent(QShowEvent* event)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->startTimeEdit), static_cast<QWidget*>(ui->endTimeEdit),
             static_cast<QWidget*>(ui->cbxPage), static_cast<QWidget*>(ui->cbxOper),
             static_cast<QWidget*>(ui->cbxSubject), static_cast<QWidget*>(ui->cbxResult)}) {
        const int need = w->sizeHint().width();
        // Widens only: a field fixed at 120 with a hint of 150 gets 150 for both bounds, and at
        // the next show 150 < 150 leaves it alone.
        if (w->maximumWidth() < need) {
            w->setMinimumWidth(need);
            w->setMaximumWidth(need);
        }
    }
    PageForm::showEvent(event);
}

void LogForm::Update(CEventBean& event)
{
    if (event.nType == kLogChanged)
        emit log_event();
}

// InitControls stores these codes as item data and the query compares them with fl_log_type; an
// unknown code gives an empty text.
QString LogForm::GetLogTypeText(int type)
{
    static QString text;
    switch (type) {
    case 0:
        text = tr("Login/Logout");
        break;
    case 1:
        text = tr("Configuration");
        break;
    case 2:
        text = tr("Operation");
        break;
    default:
        text.clear();
        break;
    }
    return text;
}

// InitControls loops over the codes 0 to 10, so a module added here appears in the filter only if
// that loop's bound rises too.
QString LogForm::GetLogModuleText(int module)
{
    static QString text;
    switch (module) {
    case 0:
        text = tr("Video Playing");
        break;
    case 1:
        text = tr("Device Management");
        break;
    case 2:
        text = tr("Storage");
        break;
    case 3:
        text = tr("Alarm");
        break;
    case 4:
        text = tr("User Management");
        break;
    case 5:
        text = tr("System Configuration");
        break;
    case 6:
        text = tr("Log Management");
        break;
    case 7:
        text = tr("Login/Logout");
        break;
    case 8:
        text = tr("PTZ");
        break;
    case 9:
        text = tr("Video Wall");
        break;
    case 10:
        text = tr("E-map");
        break;
    default:
        text.clear();
        break;
    }
    return text;
}

void LogForm::SetFileChooser(const FileChooser& chooser)
{
    LogFileChooser() = chooser;
}

void LogForm::InitControls()
{
    for (int type = 0; type <= 2; ++type)
        ui->cbxSubject->addItem(GetLogTypeText(type), type);
    for (int module = 0; module <= 10; ++module)
        ui->cbxOper->addItem(GetLogModuleText(module), module);
    ui->cbxResult->addItem(tr("Succeeded"), 1);
    ui->cbxResult->addItem(tr("Failed"), 0);
    ui->cbxPage->addItem(QStringLiteral("10"), 10);
    ui->cbxPage->addItem(QStringLiteral("20"), 20);
    ui->cbxPage->addItem(QStringLiteral("30"), 30);
    ui->cbxPage->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    ui->startTimeEdit->setDateTime(QDateTime(today, QTime(0, 0)));
    ui->endTimeEdit->setDateTime(QDateTime(today.addDays(1), QTime(0, 0)));
}

// Each filter takes part only when ticked and, for lists and texts, when it holds something; with
// nothing ticked the condition stays empty.
void LogForm::on_queryBtn_clicked()
{
    const QDateTime start = ui->startTimeEdit->dateTime();
    const QDateTime end = ui->endTimeEdit->dateTime();
    // Equal times are refused too. Returning here leaves the earlier query, its total and the rows
    // shown untouched.
    if (ui->timeCheckBox->isChecked() && start >= end) {
        Notice(kFailure, tr("The start time should be earlier than the end time."));
        return;
    }
    QString condition;
    if (ui->subjectCheckBox->isChecked() && ui->cbxSubject->currentIndex() >= 0)
        TxtRc::AppendIntEqual(QStringLiteral("fl_log_type"), ui->cbxSubject->currentData().toInt(), condition);
    if (ui->OpCheckBox->isChecked() && ui->cbxOper->currentIndex() >= 0)
        TxtRc::AppendIntEqual(QStringLiteral("fl_log_module"), ui->cbxOper->currentData().toInt(), condition);
    if (ui->userCheckBox->isChecked() && !ui->editUser->text().isEmpty())
        TxtRc::AppendLikeCondition(QStringLiteral("fl_log_user"), ui->editUser->text(), condition);
    // The item data only chooses the kind of comparison: Succeeded (1) passes true and Failed (0)
    // passes false, both against the value 0.
    if (ui->ResultCheckBox->isChecked() && ui->cbxResult->currentIndex() >= 0)
        TxtRc::AppendIntCompare(ui->cbxResult->currentData().toInt() == 1, QStringLiteral("fl_log_result"), 0,
                                condition);
    if (ui->devNameCheckBox->isChecked() && !ui->editDevName->text().isEmpty())
        TxtRc::AppendLikeCondition(QStringLiteral("fl_log_devname"), ui->editDevName->text(), condition);
    if (ui->timeCheckBox->isChecked())
        TxtRc::AppendTimeBetween(QStringLiteral("fl_log_time"), start, end, condition);
    QueryLog(condition);
}

// Narrows the condition by level: level 0 gets no limit, level 2 sees its own entries, and other
// levels see their own and those of the level 2 users. For a level 1 login a among a (1), b (1)
// and c (2) this adds fl_log_user IN ('a','c').
void LogForm::QueryLog(QString condition)
{
    CUserBean login;
    Svc()->SessionQueryUserInfo(login);
    if (login.nLevel == 2) {
        TxtRc::AppendTextCompare(true, QStringLiteral("fl_log_user"), QString::fromUtf8(login.strName.c_str()),
                                 condition);
    } else if (login.nLevel != 0) {
        // The own name always stands in the list, so it is never empty.
        std::list<CUserBean> users;
        Svc()->UserQueryElement(users);
        QStringList names;
        for (const CUserBean& user : users)
            if (user.strName == login.strName || user.nLevel == 2)
                names << Quoted(user.strName);
        if (names.isEmpty())
            names << Quoted(login.strName);
        if (!condition.isEmpty())
            condition += QStringLiteral("AND ");
        condition += QStringLiteral("fl_log_user IN (") + names.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    m_total = 0;
    const QByteArray text = condition.toUtf8();
    const int result = Svc()->LogQueryElement(text.constData(), &m_total);
    if (result != 0) {
        Notice(kFailure, ErrorText(result));
        return;
    }
    // Called directly because the list's index has not changed and so sends no signal; it also
    // goes back to the first page.
    on_cbxPage_currentIndexChanged(ui->cbxPage->currentText());
}

void LogForm::on_cbxPage_currentIndexChanged(const QString& /*text*/)
{
    m_pageSize = ui->cbxPage->currentData().toInt();
    // Rounds up: 45 entries at 20 a page give 64 / 20 = 3 pages, 40 give 59 / 20 = 2, and none
    // gives 19 / 20 = 0.
    m_pageCount = m_pageSize > 0 ? int((m_total + unsigned(m_pageSize) - 1) / unsigned(m_pageSize)) : 0;
    m_currentPage = 0;
    on_refeshBtn_clicked();
}

void LogForm::on_firstPageBtn_clicked()
{
    m_currentPage = 0;
    on_refeshBtn_clicked();
}

void LogForm::on_prevBtn_clicked()
{
    if (m_currentPage == 0)
        return;
    --m_currentPage;
    on_refeshBtn_clicked();
}

void LogForm::on_nextBtn_clicked()
{
    // Of 3 pages the last is m_currentPage 2, and 2 + 1 >= 3 stops there; with no pages the test
    // stops at once.
    if (m_currentPage + 1 >= m_pageCount)
        return;
    ++m_currentPage;
    on_refeshBtn_clicked();
}

void LogForm::on_lastBtn_clicked()
{
    if (m_pageCount == 0)
        return;
    m_currentPage = m_pageCount - 1;
    on_refeshBtn_clicked();
}

// Limits the typed number to the pages there are: of 3 pages, 7 becomes 3 and m_currentPage 2,
// while 0 becomes 1. With no pages a typed 1 turns into 0 and m_currentPage into -1; the refresh
// then stops at its check of the total.
void LogForm::setCurrentPage()
{
    int n = ui->pageEdit->text().toInt();
    if (n <= 0) {
        ui->pageEdit->setText(QStringLiteral("1"));
        n = 1;
    } else if (n > m_pageCount) {
        ui->pageEdit->setText(QString::number(m_pageCount));
        n = m_pageCount;
    }
    m_currentPage = n - 1;
    on_refeshBtn_clicked();
}

void LogForm::on_refeshBtn_clicked()
{
    // Emptied first, so every early return below leaves an empty table and not rows of another
    // page.
    m_logs.clear();
    if (m_total == 0) {
        ui->pageLabel->setText(QStringLiteral("/1"));
        if (m_model)
            m_model->RefreshModel();
        return;
    }
    // A page outside the query (no records typed into the page box) reads nothing.
    if (m_currentPage < 0 || m_pageSize <= 0) {
        if (m_model)
            m_model->RefreshModel();
        return;
    }
    std::list<CLogBean> logs;
    // The first argument is the offset of the page's first entry: page index 2 at 20 a page starts
    // at 40.
    const int result = Svc()->LogGetElement(m_pageSize * m_currentPage, unsigned(m_pageSize), logs);
    if (result != 0) {
        Notice(kFailure, ErrorText(result));
        if (m_model)
            m_model->RefreshModel();
        return;
    }
    for (const CLogBean& log : logs)
        m_logs.append(log);
    // setText does not emit editingFinished, so this cannot call setCurrentPage again.
    if (ui->pageEdit->text().toInt() != m_currentPage + 1)
        ui->pageEdit->setText(QString::number(m_currentPage + 1));
    ui->pageLabel->setText(QStringLiteral("/") + QString::number(m_pageCount));
    if (m_model)
        m_model->RefreshModel();
}

// Takes away the ticks but keeps what the fields hold, then queries. The button, InitPage and the
// queued log_event all come through here.
void LogForm::on_resetBtn_clicked()
{
    ui->userCheckBox->setChecked(false);
    ui->timeCheckBox->setChecked(false);
    ui->devNameCheckBox->setChecked(false);
    ui->OpCheckBox->setChecked(false);
    ui->ResultCheckBox->setChecked(false);
    ui->subjectCheckBox->setChecked(false);
    on_queryBtn_clicked();
}

void LogForm::on_detailInfoBtn_clicked()
{
    ShowDetails();
}

void LogForm::readTableData_slot(const QModelIndex& /*index*/)
{
    ShowDetails();
}

void LogForm::ShowDetails()
{
    const int row = ui->logTableView->currentIndex().row();
    if (row < 0) {
        Notice(kInformation, tr("Please select a record."));
        return;
    }
    // The texts are copied before the dialog opens, because exec runs an event loop in which a
    // queued log_event may refill m_logs and change the rows.
    const QString time = m_model->data(m_model->index(row, 0), Qt::DisplayRole).toString();
    const QString user = m_model->data(m_model->index(row, 1), Qt::DisplayRole).toString();
    const QString text = m_model->data(m_model->index(row, 2), Qt::DisplayRole).toString();
    LogDetailInfoDlg dlg(this);
    dlg.SetInfo(time, user, text);
    dlg.exec();
}

void LogForm::mouseEnterLogView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void LogForm::on_exportBtn_clicked()
{
    const QString caption = tr("Export Log");
    const QString proposed = QDir(RecentFolder::Start(kExportFolderPurpose)).filePath(tr("Log File"));
    const QString filter = tr("log (*.csv)");
    // The leading :: reaches the global FileChooser; inside LogForm the bare name is the class's
    // own callback type.
    const QString path = LogFileChooser()
        ? ::FileChooser::WithFilterSuffix(LogFileChooser()(this, caption, proposed, filter), filter)
        : ::FileChooser::SaveFileName(this, caption, proposed, filter);
    if (path.isEmpty())
        return;
    // Comes before the reading and writing, so the folder is kept even if the export then fails.
    RecentFolder::Remember(kExportFolderPurpose, path);
    std::list<CLogBean> logs;
    const int result = Svc()->LogGetElement(0, 0, logs);
    if (result != 0) {
        Notice(kFailure, ErrorText(result));
        return;
    }
    // Written whole or not at all: a failed write leaves no partial file and an existing
    // file of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Notice(kFailure, tr("Failed to open file."));
        return;
    }
    qint64 expected = 0;
    auto writeLine = [&file, &expected](const QString& line) {
        const QByteArray bytes = line.toUtf8();
        // Counts UTF-8 bytes, not characters, since file.size() is compared with it at the end: é
        // is one character and two bytes.
        expected += bytes.size();
        return file.write(bytes) == bytes.size();
    };
    bool ok = writeLine(QStringList{CsvField(tr("Log Time")), CsvField(tr("Username")), CsvField(tr("Log Description"))}
                            .join(QLatin1Char(','))
                        + QLatin1Char('\n'));
    for (const CLogBean& log : logs) {
        if (!ok)
            break;
        ok = writeLine(CsvField(LogModel::TimeText(log)) + QLatin1Char(',') + CsvField(LogModel::UserText(log))
                       + QLatin1Char(',')
                       + CsvField(LogModel::ExportText(log)) + QLatin1Char('\n'));
    }
    // A short write shows only in the flush: commit alone would keep a cut file.
    ok = ok && file.flush() && file.size() == expected;
    if (!ok || !file.commit()) {
        file.cancelWriting();
        Notice(kFailure, ErrorText(kWriteFailed));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(SavedFileNotice(tr("Logs exported successfully."), path));
}
