/*
 * Keeps two lists of status rows: m_allRows holds the listed devices and their cameras, m_showRows
 * what the table draws. RefreshDevList rebuilds both from the service library, starts m_thread on
 * the full list and leaves the shown one collapsed; OnExpandRow then copies camera rows from the
 * full list into the shown one. The thread's findings arrive as queued signals, and their slots
 * write to both lists so that a later expand shows the same state. The thread is stopped and
 * waited for before it gets new rows and before the window goes.
 */
#include "status_window.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "client_codes.h"
#include "custom_check.h"
#include "encode_dev_status_model_ex.h"
#include "ui_status_window.h"

namespace {

const int kDiskColumn = 5;
const int kStatusColumnWidths[] = {300, 100, 150, 100, 75, 150};
int g_secondMs = 1000;

} // namespace

void CStatusWindow::SetSecondMsForTest(int ms)
{
    g_secondMs = ms;
}

CStatusWindow::CStatusWindow(QWidget* parent) : DialogEx(parent), ui(new Ui::CStatusWindow)
{
    // setupUi also connects on_checkBox_clicked and on_spinBox_valueChanged by name, so renaming a
    // slot or its widget drops the connection without a build error.
    ui->setupUi(this);
    ui->checkBox->SetText(tr("Refresh every"));
    m_timer = new QTimer(this);
    m_model = new EncodeDevStatusModelEx(ui->tableView, &m_showRows);
    ui->tableView->setModel(m_model);
    for (int column = 0; column < 6; ++column)
        ui->tableView->setColumnWidth(column, kStatusColumnWidths[column]);
    ui->tableView->setItemDelegate(&m_delegate);
    // The slots use the table's row number as an index into m_showRows, so the view must keep the
    // list's order.
    ui->tableView->setSortingEnabled(false);
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnRefresh->setObjectName(QStringLiteral("btnPublic"));

    connect(ui->btnRefresh, &QPushButton::clicked, this, &CStatusWindow::OnClickBtnRefresh);
    connect(ui->btnCancel, &QPushButton::clicked, this, &CStatusWindow::OnClickBtnCancel);
    connect(&m_thread, &RefreshStatusThread::rec_status_changed, this, &CStatusWindow::OnRecStatusChanged,
        Qt::QueuedConnection);
    connect(&m_thread, &RefreshStatusThread::disk_status_changed, this, &CStatusWindow::OnDiskChanged,
        Qt::QueuedConnection);
    connect(ui->tableView, &DevStatusTableView::expand_row, this, &CStatusWindow::OnExpandRow);
    connect(ui->tableView, &QAbstractItemView::entered, this, &CStatusWindow::mouseEnterDevView);
    connect(m_timer, &QTimer::timeout, this, &CStatusWindow::OnAutoRefresh);
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { WidenToColumns(); },
        Qt::QueuedConnection);
    setWindowFlags(windowFlags() | Qt::Dialog);
}

void CStatusWindow::WidenToColumns()
{
    if (!isVisible() || isMaximized())
        return;
    const QTableView* view = ui->tableView;
    // With a header of 900 pixels over a viewport of 800, lack is 100 and a window 850 wide grows
    // to 950, or to 900 on a screen that has only 900. The window is never narrowed here.
    const int lack = view->horizontalHeader()->length() - view->viewport()->width();
    if (lack <= 0)
        return;
    const int room = screen() ? screen()->availableGeometry().width() : width() + lack;
    const int wide = qMin(width() + lack, room);
    if (wide > width())
        resize(wide, height());
}

CStatusWindow::~CStatusWindow()
{
    // The thread must have ended before the queued reports are delivered, or it could post another
    // one afterwards. The slots still use the rows and the table, so the model and ui are deleted
    // last.
    StopStatusPass();
    // Reports still queued to this window own their disk records: take them now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_model;
    delete ui;
}

void CStatusWindow::StopStatusPass()
{
    if (m_thread.isRunning()) {
        m_thread.SetStop(true);
        m_thread.wait();
    }
}

void CStatusWindow::StartStatusPass()
{
    // Waiting here means that the stop flag and the rows are changed only while no pass runs; the
    // flag must be cleared again or the next pass would start already stopped.
    StopStatusPass();
    m_thread.SetStop(false);
    m_thread.SetRows(m_allRows);
    m_thread.start();
}

int CStatusWindow::RefreshDevList()
{
    m_cameras.clear();
    const int rc = Svc()->DevGetAllDevAndCameraMap(m_cameras);
    // On failure the old rows stay listed and no new pass starts.
    if (rc != 0)
        return rc;
    const QList<CDevStatusBean> oldRows = m_allRows;
    m_allRows.clear();
    for (const auto& entry : m_cameras) {
        CDeviceBean device;
        if (Svc()->DevGetElement(entry.first, device) != 0)
            continue;
        CDevStatusBean deviceRow;
        deviceRow.nKind = DevStatus::kKindDevice;
        deviceRow.bHasCamera = !entry.second.empty();
        // Cameras of a device that gets no row keep owner -1: they are still in the list given to
        // the thread, but expanding a device does not find them.
        int owner = -1;
        // Every encoding device, whatever its type; other classes when they are NVRs or IPCs.
        if (DevStatus::IsNvrType(device.nType) || DevStatus::IsIpcType(device.nType)
            || device.nCategory == DevStatus::kClassEncoder) {
            deviceRow.devInfo = device;
            m_allRows.append(deviceRow);
            owner = static_cast<int>(device.lId);
        }
        for (const CCameraInfo& camera : entry.second) {
            CDevStatusBean cameraRow;
            cameraRow.nKind = DevStatus::kKindCamera;
            cameraRow.cameraInfo = camera;
            cameraRow.nDevId = owner;
            m_allRows.append(cameraRow);
        }
    }
    // The rows are new objects, so the last known recording state is carried over from the equal
    // old row before the pass starts. Otherwise a refresh would show the default state until the
    // thread reports again.
    for (CDevStatusBean& row : m_allRows) {
        for (const CDevStatusBean& old : oldRows) {
            if (old == row)
                row.nRecording = old.nRecording;
        }
    }
    StartStatusPass();
    // The shown list restarts without cameras. Expand flags are set only in m_showRows, so the
    // fresh copies from m_allRows come up collapsed and agree with that.
    m_showRows.clear();
    for (const CDevStatusBean& row : qAsConst(m_allRows)) {
        if (row.nKind != DevStatus::kKindCamera)
            m_showRows.append(row);
    }
    m_model->RefreshModel();
    return 0;
}

void CStatusWindow::OnClickBtnRefresh()
{
    RefreshDevList();
}

void CStatusWindow::OnAutoRefresh()
{
    RefreshDevList();
}

void CStatusWindow::OnClickBtnCancel()
{
    close();
}

void CStatusWindow::OnExpandRow(int nRow)
{
    if (nRow < 0 || nRow >= m_showRows.size())
        return;
    m_showRows[nRow].bExpand = !m_showRows[nRow].bExpand;
    const CDevStatusBean device = m_showRows.at(nRow);
    if (device.nKind == DevStatus::kKindCamera)
        return;
    const int id = static_cast<int>(device.devInfo.lId);
    if (device.bExpand) {
        // Cameras go directly below their device in list order: for a device in row 2 with three
        // cameras, they become rows 3, 4 and 5.
        int at = nRow + 1;
        for (const CDevStatusBean& row : qAsConst(m_allRows)) {
            if (row.nKind == DevStatus::kKindCamera && row.nDevId == id) {
                m_showRows.insert(at++, row);
                m_model->RefreshModel();
            }
        }
    } else {
        // The index advances only past a row that stays, because a removal moves the next row into
        // position i.
        for (int i = 0; i < m_showRows.size();) {
            if (m_showRows.at(i).nKind == DevStatus::kKindCamera && m_showRows.at(i).nDevId == id) {
                m_showRows.removeAt(i);
                m_model->RefreshModel();
            } else {
                ++i;
            }
        }
    }
    m_model->RefreshModel();
}

void CStatusWindow::OnRecStatusChanged(QString strDevCode, bool bRecording)
{
    const std::string code = strDevCode.toUtf8().toStdString();
    // The lists hold separate copies: m_showRows is what is drawn now, m_allRows is what later
    // expands and refreshes copy from.
    for (QList<CDevStatusBean>* rows : {&m_allRows, &m_showRows}) {
        for (CDevStatusBean& row : *rows) {
            if (row.cameraInfo.strCode == code || row.devInfo.strCode == code)
                row.nRecording = bRecording ? 1 : 0;
        }
    }
    ui->tableView->repaint();
}

void CStatusWindow::OnDiskChanged(long lDevId, quintptr lParam)
{
    CDiskListInfo* disks = reinterpret_cast<CDiskListInfo*>(lParam);
    for (QList<CDevStatusBean>* rows : {&m_allRows, &m_showRows}) {
        for (CDevStatusBean& row : *rows) {
            if (row.devInfo.lId == static_cast<long long>(lDevId)) {
                row.diskInfo = *disks;
                break;
            }
        }
    }
    // The report hands over ownership of the record, so it is freed here, after both lists have
    // taken their copy and even when no row matched.
    delete disks;
    // The disk texts may need a wider column (and window).
    ui->tableView->FitColumns();
    ui->tableView->repaint();
}

QString CStatusWindow::DiskToolTip(const CDevStatusBean& row)
{
    if (row.diskInfo.nStatus == 0 || row.diskInfo.nStatus == -1)
        return QString();
    QStringList lines;
    for (const CDiskInfo& disk : row.diskInfo.lstDisk) {
        QString state;
        switch (disk.nState) {
        case 0:
            state = tr("No disk");
            break;
        case 1:
            state = tr("Not formatted");
            break;
        case 2:
            state = tr("Formatting");
            break;
        case 3:
            state = tr("Running");
            break;
        case 4:
            state = tr("Sleeping");
            break;
        case 5:
            state = tr("Abnormal");
            break;
        default:
            state = QStringLiteral("--");
            break;
        }
        // The tip is shown as rich text, so the translated words are escaped. Disk 1 in state 5
        // gives "Disk1 : Abnormal" when untranslated.
        lines << (tr("Disk") + QString::number(disk.nNo) + QStringLiteral(" : ") + state).toHtmlEscaped();
    }
    if (lines.isEmpty())
        return QString();
    // Red for this tip alone: the application's tool-tip palette stays as it is.
    return QStringLiteral("<font color=\"#ff0000\">") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</font>");
}

void CStatusWindow::mouseEnterDevView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
    QString tip;
    if (index.column() == kDiskColumn && index.row() >= 0 && index.row() < m_showRows.size())
        tip = DiskToolTip(m_showRows.at(index.row()));
    // An empty text makes QToolTip hide the tip left from the previous cell.
    if (tip.isEmpty())
        QToolTip::showText(QPoint(0, 0), QString());
    else
        QToolTip::showText(QCursor::pos(), tip);
}

void CStatusWindow::on_checkBox_clicked()
{
    if (ui->checkBox->IsChecked()) {
        m_timer->setInterval(ui->spinBox->value() * g_secondMs);
        m_timer->start();
    } else {
        m_timer->stop();
    }
}

void CStatusWindow::on_spinBox_valueChanged(int nValue)
{
    // On a running timer this restarts the countdown with the new interval; on a stopped one it
    // only stores the value. 30 in the spin box gives 30000 ms at the normal 1000.
    m_timer->setInterval(nValue * g_secondMs);
}
