#include "face_import_dlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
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
// Failed rows are added to the table in chunks for at most this long at a time.
const int kAppendSliceMs = 8;
const int kAppendChunkRows = 256;

// A cell whose tooltip is its text (narrow columns elide), without a second copy of it.
class FailedCell : public QTableWidgetItem
{
public:
    explicit FailedCell(const QString& text) : QTableWidgetItem(text) {}
    QVariant data(int role) const override
    {
        return QTableWidgetItem::data(role == Qt::ToolTipRole ? int(Qt::DisplayRole) : role);
    }
};

} // namespace

FaceImportDlg::FaceImportDlg(int libId, QWidget* parent)
    : DialogEx(parent), ui(new Ui::FaceImportDlg), m_nLibId(libId)
{
    ui->setupUi(this);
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
    m_pWorker = new ImportBackground(nullptr);
    m_pWorker->moveToThread(m_pThread);
    m_pThread->start();

    m_bIdle = true;
    ui->horizontalScrollBar->setRange(0, 100);
    ui->oProgress->hide();

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(kImportColumns);
    table->setHorizontalHeaderLabels({tr("Name"), tr("Gender"), tr("Date of Birth"), tr("Native Place"),
        tr("ID Type"), tr("ID No."), tr("Error Info")});
    // Widened where a header text would not fit the interface's font.
    const int widths[] = {100, 70, 100, 90, 90, 120};
    for (int col = 0; col < 6; ++col)
        table->setColumnWidth(col, qMax(widths[col], table->horizontalHeader()->sectionSizeHint(col)));
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMouseTracking(true);
    table->verticalHeader()->setDefaultSectionSize(kImportRowHeight);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);

    m_pAppendTimer = new QTimer(this);
    m_pAppendTimer->setInterval(0);
    connect(m_pAppendTimer, &QTimer::timeout, this, &FaceImportDlg::AppendPendingRows);

    // Progress and messages come queued, in the order sent: the final 100 before the end
    // message. Nothing here waits for this thread, so the destructor can wait for the worker.
    connect(m_pWorker, qOverload<const QString&>(&ImportBackground::show_error_msg), this,
        qOverload<const QString&>(&FaceImportDlg::OnShowImportMsg), Qt::QueuedConnection);
    connect(m_pWorker, qOverload<CFaceInfo*, const QString&>(&ImportBackground::show_error_msg), this,
        qOverload<CFaceInfo*, const QString&>(&FaceImportDlg::OnShowImportMsg), Qt::QueuedConnection);
    connect(m_pWorker, &ImportBackground::set_progress, this, &FaceImportDlg::OnSetProgress, Qt::QueuedConnection);
    connect(this, &FaceImportDlg::import_file, m_pWorker, &ImportBackground::OnImportFile, Qt::QueuedConnection);
    connect(this, &FaceImportDlg::SigStopImport, m_pWorker, &ImportBackground::OnStopImport, Qt::DirectConnection);
    connect(ui->btnDownload, &QPushButton::clicked, this, &FaceImportDlg::download_template);
}

FaceImportDlg::~FaceImportDlg()
{
    if (!m_bIdle) {
        emit SigStopImport();
        emit RefreshLater(false, false);
    }
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
    delete m_pWorker;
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
    m_pendingRows.clear();
    m_pendingMessages.clear();
    m_bEndPending = false;
    m_pAppendTimer->stop();
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    ui->btnBrowse->setEnabled(false);
    ui->btnUpload->setEnabled(false);
    ui->horizontalScrollBar->setValue(0);
    ui->oProgress->show();
    m_bIdle = false;
    // Armed here, not on the worker: a stop asked for before the worker starts still counts.
    m_pWorker->ArmImport();
    emit RefreshLater(true, true);
    emit import_file(m_nLibId, ui->lineEdit->text());
}

void FaceImportDlg::OnSetProgress(int percent)
{
    if (percent != 100) {
        ui->horizontalScrollBar->setValue(percent);
        return;
    }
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
    if (m_bEndPending)
        m_pendingMessages << text;
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

void FaceImportDlg::AppendPendingRows()
{
    QTableWidget* table = ui->tableWidget;
    QElapsedTimer slice;
    slice.start();
    int taken = 0;
    while (taken < m_pendingRows.size() && slice.elapsed() < kAppendSliceMs) {
        // One row insert per chunk: the table's header and view update once for it.
        const int chunk = qMin(kAppendChunkRows, m_pendingRows.size() - taken);
        const int first = table->rowCount();
        table->setRowCount(first + chunk);
        for (int n = 0; n < chunk; ++n, ++taken) {
            const QStringList& cells = m_pendingRows.at(taken);
            for (int col = 0; col < kImportColumns; ++col)
                table->setItem(first + n, col, new FailedCell(cells.at(col)));
        }
    }
    m_pendingRows.remove(0, taken);
    if (!m_pendingRows.isEmpty())
        return;
    m_pAppendTimer->stop();
    if (!m_bEndPending)
        return;
    m_bEndPending = false;
    FinishImport();
    const QStringList messages = m_pendingMessages;
    m_pendingMessages.clear();
    for (const QString& text : messages)
        OnShowImportMsg(text);
}

void FaceImportDlg::OnShowImportMsg(CFaceInfo* member, const QString& reason)
{
    if (!member) {
        if (CServiceManager* svc = CServiceManager::GetInstance())
            svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kImportDlgLogSource, __LINE__,
                QStringLiteral("pFaceInfo is null"));
        return;
    }
    m_pWorker->TakeFailedRow(member);
    m_pendingRows.append({
        QString::fromUtf8(member->strName.c_str()),
        FaceLibForm::GetGenderText(member->nGender != 0),
        QString::fromUtf8(member->strBirth.c_str()),
        QStringLiteral("%1 %2 %3")
            .arg(QString::fromUtf8(member->strCountry.c_str()), QString::fromUtf8(member->strProvince.c_str()),
                QString::fromUtf8(member->strCity.c_str())),
        FaceLibForm::GetIdTypeText(member->nIdType),
        QString::fromUtf8(member->strIdNo.c_str()),
        reason,
    });
    delete member;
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
    if (!m_bIdle) {
        emit SigStopImport();
        emit RefreshLater(false, true);
    }
    reject();
}

void FaceImportDlg::OnCloseWindow()
{
    on_btnClose_clicked();
}
