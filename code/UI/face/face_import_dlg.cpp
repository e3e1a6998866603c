/*
 * Runs a member import on a worker thread and lists the rows that failed. An upload resets the
 * state, arms the worker and sends import_file; progress, messages and failed rows come back as
 * queued signals. Failed rows wait in m_pendingRows, with their reasons at the same index, until a
 * timer moves them into the table in short slices. Progress 100 ends the import at once only if no
 * rows wait; otherwise the end and later messages are held until AppendPendingRows has emptied the
 * queue. m_bIdle decides whether closing asks first and whether the destructor stops the worker.
 */
#include "face_import_dlg.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLocale>
#include <QThread>
#include <QTimer>

#include "face_lib_form.h"
#include "file_chooser.h"
#include "import_background.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_face_import_dlg.h"

namespace {

const char* const kImportDlgLogSource = "code/UI/face_importdlg";
const int kImportColumns = 7;
const int kImportRowHeight = 25;
// Failed rows are added to the table every kAppendEveryMs, for at most kAppendSliceMs
// each time, kAppendChunkRows rows to one insert: a flood of them neither repaints the
// table at every turn of the event loop nor holds the loop.
const int kAppendEveryMs = 40;
const int kAppendSliceMs = 8;
const int kAppendChunkRows = 64;
// A failed row's cell shows at most this many characters: a cell is laid out whole.
const int kMaxCellChars = 300;

// Cuts a text to kMaxCellChars characters, the ellipsis included: 300 stay as they are, 301 become
// 299 plus the ellipsis.
QString CellText(const QString& text)
{
    if (text.size() <= kMaxCellChars)
        return text;
    int keep = kMaxCellChars - 1;
    // Never cuts between the two halves of a surrogate pair: if the last kept unit is a high
    // surrogate it is dropped too, which leaves 298 plus the ellipsis.
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

} // namespace

// The failed rows' texts, one list per row: the table grows by whole rows without copying
// every cell it holds.
class FaceImportFailedModel : public QAbstractTableModel
{
public:
    FaceImportFailedModel(const QStringList& headers, QObject* parent)
        : QAbstractTableModel(parent), m_headers(headers)
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_headers.size();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The tool tip is the text: narrow columns elide.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return QVariant();
        // value() gives an empty string for a column the row's list does not have.
        return m_rows.at(index.row()).value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_headers.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    void Append(const QVector<QStringList>& rows)
    {
        // An empty insert would announce a last row before the first one, which the model
        // interface does not allow.
        if (rows.isEmpty())
            return;
        // The last index is inclusive: 64 rows added to 10 are announced as 10 to 73.
        beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + rows.size() - 1);
        m_rows += rows;
        endInsertRows();
    }
    void Clear()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

private:
    QStringList m_headers;
    QVector<QStringList> m_rows;
};

FaceImportDlg::FaceImportDlg(int libId, QWidget* parent)
    : DialogEx(parent), ui(new Ui::FaceImportDlg), m_nLibId(libId)
{
    ui->setupUi(this);
    // The renaming has to follow setupUi, which connects slots such as on_btnBrowse_clicked by the
    // original object names.
    ui->label_2->setObjectName(QStringLiteral("TipText"));
    ui->btnDownload->setObjectName(QStringLiteral("CommandBrowseBtn"));
    ui->lineEdit->setObjectName(QStringLiteral("Edit"));
    ui->btnBrowse->setObjectName(QStringLiteral("btnFirst"));
    ui->horizontalScrollBar->setObjectName(QStringLiteral("UploadProcessBar"));
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btnClose->setObjectName(QStringLiteral("btnCancel"));

    // The worker reads result texts on its thread: the table is built here, on this one.
    TxtErrCode::GetInstance();
    m_pThread = new QThread;
    // Built without a parent, since Qt does not move an object that has one to another thread; the
    // destructor therefore deletes it by hand.
    m_pWorker = new ImportBackground(nullptr);
    m_pWorker->moveToThread(m_pThread);
    m_pThread->start();

    m_bIdle = true;
    ui->horizontalScrollBar->setRange(0, 100);
    ui->oProgress->hide();

    QTableView* table = ui->tableWidget;
    m_pFailed = new FaceImportFailedModel({tr("Name"), tr("Gender"), tr("Date of Birth"), tr("Native Place"),
                                              tr("ID Type"), tr("ID No."), tr("Error Info")},
        this);
    table->setModel(m_pFailed);
    // Widened where a header text would not fit the interface's font.
    const int widths[] = {100, 70, 100, 90, 90, 120};
    // Six widths for seven columns: the last one, the error text, stretches over the rest.
    for (int col = 0; col < 6; ++col)
        table->setColumnWidth(col, qMax(widths[col], table->horizontalHeader()->sectionSizeHint(col)));
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMouseTracking(true);
    table->verticalHeader()->setDefaultSectionSize(kImportRowHeight);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);

    m_pAppendTimer = new QTimer(this);
    m_pAppendTimer->setInterval(kAppendEveryMs);
    connect(m_pAppendTimer, &QTimer::timeout, this, &FaceImportDlg::AppendPendingRows);

    // Progress and messages come queued, in the order sent: the final 100 before the end
    // message. Nothing here waits for this thread, so the destructor can wait for the worker.
    connect(m_pWorker, qOverload<const QString&>(&ImportBackground::show_error_msg), this,
        qOverload<const QString&>(&FaceImportDlg::OnShowImportMsg), Qt::QueuedConnection);
    connect(m_pWorker, qOverload<CFaceInfo*, const QString&>(&ImportBackground::show_error_msg), this,
        qOverload<CFaceInfo*, const QString&>(&FaceImportDlg::OnShowImportMsg), Qt::QueuedConnection);
    connect(m_pWorker, &ImportBackground::unlisted_rows, this, &FaceImportDlg::OnUnlistedRows, Qt::QueuedConnection);
    connect(m_pWorker, &ImportBackground::set_progress, this, &FaceImportDlg::OnSetProgress, Qt::QueuedConnection);
    // Queued, so the import runs on the worker's thread and the dialog stays responsive.
    connect(this, &FaceImportDlg::import_file, m_pWorker, &ImportBackground::OnImportFile, Qt::QueuedConnection);
    // Direct, so the stop runs on the dialog's thread at once. A queued one would wait in the
    // worker's event loop until the import it should stop had returned.
    connect(this, &FaceImportDlg::SigStopImport, m_pWorker, &ImportBackground::OnStopImport, Qt::DirectConnection);
    connect(ui->btnDownload, &QPushButton::clicked, this, &FaceImportDlg::download_template);
}

FaceImportDlg::~FaceImportDlg()
{
    // Also reached after a close during an import, as on_btnClose_clicked leaves m_bIdle false.
    // The second argument is false here, so no reload is asked for.
    if (!m_bIdle) {
        emit SigStopImport();
        emit RefreshLater(false, false);
    }
    // quit() takes effect once the slot now running on the worker thread returns, and wait()
    // blocks until then. Only after that may the worker be deleted from this thread.
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
    delete m_pWorker;
    DropPendingRows();
    delete ui;
}

void FaceImportDlg::on_btnBrowse_clicked()
{
    const QString path = FileChooser::OpenFileName(this, tr("Select File"), QString(), tr("Import File(*.csv)"));
    if (path.isEmpty())
        return;
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    ui->lineEdit->setText(converted);
}

void FaceImportDlg::on_btnUpload_clicked()
{
    if (ui->lineEdit->text().isEmpty()) {
        MyMessagBox::ShowMessage(2, tr("Please select the file to import."));
        return;
    }
    // Clears what an earlier import left waiting, before the table is emptied, so old rows and
    // messages do not turn up in the new result.
    DropPendingRows();
    m_pendingMessages.clear();
    m_bEndPending = false;
    m_pAppendTimer->stop();
    m_pFailed->Clear();
    ui->btnBrowse->setEnabled(false);
    ui->btnUpload->setEnabled(false);
    ui->horizontalScrollBar->setValue(0);
    ui->oProgress->show();
    m_bIdle = false;
    // Armed here, not on the worker: a stop asked for before the worker starts still counts.
    m_pWorker->ArmImport();
    // Announced before import_file is sent, so listeners know of the import before its first
    // result can arrive.
    emit RefreshLater(true, true);
    emit import_file(m_nLibId, ui->lineEdit->text());
}

void FaceImportDlg::OnSetProgress(int percent)
{
    if (percent != 100) {
        ui->horizontalScrollBar->setValue(percent);
        return;
    }
    // 100 is the end mark and not just a bar position. With rows still waiting the bar keeps its
    // last value until AppendPendingRows calls FinishImport.
    if (m_pendingRows.isEmpty())
        FinishImport();
    else
        m_bEndPending = true;
}

void FaceImportDlg::FinishImport()
{
    ui->horizontalScrollBar->setValue(100);
    ui->oProgress->hide();
    ui->btnBrowse->setEnabled(true);
    ui->btnUpload->setEnabled(true);
    m_bIdle = true;
    emit RefreshLater(false, true);
}

void FaceImportDlg::OnShowImportMsg(const QString& text)
{
    // While the end is held back, messages are held too, so an end message does not appear before
    // the last failed rows.
    if (m_bEndPending)
        m_pendingMessages << text;
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

void FaceImportDlg::AppendPendingRows()
{
    QElapsedTimer slice;
    slice.start();
    int taken = 0;
    // The time is checked between chunks only, so each call moves at least one chunk. 200 waiting
    // rows make chunks of 64, 64, 64 and 8, over one or more timer ticks.
    while (taken < m_pendingRows.size() && slice.elapsed() < kAppendSliceMs) {
        QVector<QStringList> chunk;
        for (; taken < m_pendingRows.size() && chunk.size() < kAppendChunkRows; ++taken) {
            const CFaceInfo* member = m_pendingRows.at(taken);
            // A null entry is the placeholder from OnUnlistedRows: only the error column gets a
            // text.
            if (!member) {
                chunk.append({QString(), QString(), QString(), QString(), QString(), QString(), m_pendingReasons.at(taken)});
                continue;
            }
            chunk.append({
                CellText(QString::fromUtf8(member->strName.c_str())),
                FaceLibForm::GetGenderText(member->nGender != 0),
                CellText(QString::fromUtf8(member->strBirth.c_str())),
                CellText(QStringLiteral("%1 %2 %3")
                             .arg(QString::fromUtf8(member->strCountry.c_str()),
                                 QString::fromUtf8(member->strProvince.c_str()),
                                 QString::fromUtf8(member->strCity.c_str()))),
                FaceLibForm::GetIdTypeText(member->nIdType),
                CellText(QString::fromUtf8(member->strIdNo.c_str())),
                CellText(m_pendingReasons.at(taken)),
            });
            // The table holds texts only, so the member is finished with here.
            delete member;
        }
        m_pFailed->Append(chunk);
    }
    // The first taken entries point to deleted members by now; they have to go before
    // DropPendingRows can run, which deletes whatever is still listed. Both lists lose the same
    // number, so the indexes still match.
    m_pendingRows.remove(0, taken);
    m_pendingReasons.erase(m_pendingReasons.begin(), m_pendingReasons.begin() + taken);
    if (!m_pendingRows.isEmpty())
        return;
    m_pAppendTimer->stop();
    if (!m_bEndPending)
        return;
    // Cleared before the messages are replayed, else OnShowImportMsg would put them back on the
    // waiting list.
    m_bEndPending = false;
    FinishImport();
    const QStringList messages = m_pendingMessages;
    m_pendingMessages.clear();
    for (const QString& text : messages)
        OnShowImportMsg(text);
}

void FaceImportDlg::DropPendingRows()
{
    // Null placeholders do no harm here, as deleting a null pointer does nothing.
    qDeleteAll(m_pendingRows);
    m_pendingRows.clear();
    m_pendingReasons.clear();
}

void FaceImportDlg::OnShowImportMsg(CFaceInfo* member, const QString& reason)
{
    if (!member) {
        if (CServiceManager* svc = CServiceManager::GetInstance())
            svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kImportDlgLogSource, __LINE__,
                QStringLiteral("pFaceInfo is null"));
        return;
    }
    // From here on the dialog owns the member: AppendPendingRows deletes it after copying its
    // texts, or DropPendingRows does.
    m_pWorker->TakeFailedRow(member);
    m_pendingRows.append(member);
    m_pendingReasons.append(reason);
    // Starting a running timer would restart its interval, and rows arriving faster than every 40
    // ms would keep putting off the tick.
    if (!m_pAppendTimer->isActive())
        m_pAppendTimer->start();
}

void FaceImportDlg::OnUnlistedRows(qint64 count)
{
    // A null member keeps the two lists the same length, so the reason stays at the index of its
    // row.
    m_pendingRows.append(nullptr);
    m_pendingReasons.append(tr("%1 more rows failed and are not listed.").arg(QLocale().toString(count)));
    if (!m_pAppendTimer->isActive())
        m_pAppendTimer->start();
}

void FaceImportDlg::on_btnClose_clicked()
{
    if (m_bIdle) {
        reject();
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Closing the page will stop face data import. Continue?")) != 1)
        return;
    // Asked again because the import can end while the question is open; then there is nothing to
    // stop, and FinishImport has already sent RefreshLater.
    if (!m_bIdle) {
        emit SigStopImport();
        emit RefreshLater(false, true);
    }
    reject();
}

void FaceImportDlg::OnCloseWindow()
{
    // Closing the window takes the same path as the button, so a running import is not dropped
    // without the question.
    on_btnClose_clicked();
}
