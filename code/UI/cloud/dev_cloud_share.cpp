/*
 * Lists the shared devices under management and runs operations on the ticked ones, including a
 * time sync on a worker thread. RefreshList and UpdateList both rebuild m_rows, and the model
 * built on that list also keeps the ticks by device id. Icons in the table arrive as signals of
 * the view and lead to the same slots as buttons and double-clicks. The single time-sync thread
 * object is reused for each run: on_btnTimeSync_clicked starts it only when idle, and its finished
 * signal leads back to TimeSyncfinished.
 */
#include "dev_cloud_share.h"
#include "cloud_device_ops.h"
#include "dev_cloud_info.h"

#include <QEvent>
#include <QHeaderView>

#include "cloud_share_dev_model_ex.h"
#include "cloud_time_sync_thread.h"
#include "decode_cloud_share_delegate.h"
#include "svc_manager.h"
#include "ui_dev_cloud_share.h"

namespace {

// Height in pixels, set as the vertical header's default so that rows added later get it too.
const int kShareRowHeight = 36;

} // namespace

DevCloudShare::DevCloudShare(QWidget* parent) : QWidget(parent), ui(new Ui::DevCloudShare)
{
    ui->setupUi(this);
    ui->btnTimeSync->SetIcons(QStringLiteral(":/pic/button/time_sync_normal.png"), QString(), QString());
    ui->oCancelManageBtn->SetIcons(QStringLiteral(":/pic/button/relieve_manage.png"), QString(), QString());
    ui->oCancelShareBtn->SetIcons(QStringLiteral(":/pic/button/share_cancel_normal.png"), QString(), QString());
    // Only the buttons are hidden. Renaming is still reached through the table's edit icon and by
    // double-click.
    ui->oCancelShareBtn->hide();
    ui->oRenameBtn->hide();

    m_model = new CloudShareDevModelEx(ui->oTableView, &m_rows, nullptr);
    ui->oTableView->setModel(m_model);
    m_delegate = new DecodeCloudShareDelegate(ui->oTableView);
    ui->oTableView->setItemDelegate(m_delegate);

    // Pairs of column and width in pixels. Column 3 is left out and keeps the width it has.
    const int widths[][2] = {{0, 25}, {1, 120}, {2, 120}, {4, 120}, {5, 120}, {6, 100}, {7, 150}, {8, 120}};
    for (const auto& w : widths)
        ui->oTableView->setColumnWidth(w[0], w[1]);
    ui->oTableView->verticalHeader()->setDefaultSectionSize(kShareRowHeight);

    connect(ui->oTableView, &DecodeManagerViewEx::sigDevEdit, this, &DevCloudShare::on_oRenameBtn_clicked);
    connect(ui->oTableView, &DecodeManagerViewEx::sigOpenCfgDlg, this, &DevCloudShare::doConfig);
    connect(ui->oTableView, &DecodeManagerViewEx::sigRemote, this, &DevCloudShare::doRemoteConfig);
    connect(ui->oTableView, &DecodeManagerViewEx::sigRestart, this, &DevCloudShare::doRestart);

    m_timeSync = new CloudTimeSyncThread(nullptr);

    connect(ui->oTableView, &QAbstractItemView::entered, this, &DevCloudShare::mouseEnterView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &DevCloudShare::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &DevCloudShare::onFilter);
    // QThread emits finished from the worker thread; the queued connection makes the slot run in
    // the page's thread, where widgets may be touched.
    connect(m_timeSync, &QThread::finished, this, &DevCloudShare::TimeSyncfinished, Qt::QueuedConnection);
    ui->ToolPanel->installEventFilter(this);
}

DevCloudShare::~DevCloudShare()
{
    // eventFilter reads ui, so the panel must stop calling it before ui is deleted. The table
    // likewise gives up delegate and model first, as it lives on as a child widget until the base
    // destructor.
    ui->ToolPanel->removeEventFilter(this);
    ui->oTableView->setItemDelegate(nullptr);
    ui->oTableView->setModel(nullptr);
    delete ui;
    // A QThread must not be destroyed while it runs. Stop is called first and wait then blocks
    // until the run has ended, so closing the page can take as long as the step in progress.
    m_timeSync->Stop();
    m_timeSync->wait();
    delete m_timeSync;
    delete m_model;
    delete m_delegate;
    FreeRows();
}

// Has to be followed by ShowRows, since the model is not told here that its rows are gone.
void DevCloudShare::FreeRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}

// Turns each device into a row object of its own. The label is left to the callers, because
// RefreshList and UpdateList word it differently.
void DevCloudShare::ShowRows(const std::list<CDeviceBean>& devices)
{
    for (const CDeviceBean& dev : devices)
        m_rows.append(new CloudShareRow(CloudShareRow::FromDevice(dev)));
    m_model->RefreshModel();
}

void DevCloudShare::RefreshList()
{
    FreeRows();
    m_model->Ticks().Clear();
    std::list<CDeviceBean> devices;
    CServiceManager::GetInstance()->DevGetCloudDeviceList(DEV_CLOUD_SHARE_MANAGED, devices);
    ShowRows(devices);
    ui->lblNum->setText(tr("Shared Cloud Device(%1)").arg(m_rows.size()));
}

void DevCloudShare::UpdateList(const std::list<CDeviceBean>& devices, bool clearChecked)
{
    FreeRows();
    if (clearChecked)
        m_model->Ticks().Clear();
    ShowRows(devices);
    ui->lblNum->setText(tr("Shared Cloud Device(Added %1)").arg(m_rows.size()));
}

void DevCloudShare::ShowList(bool show)
{
    ui->oTableView->setVisible(show);
}

bool DevCloudShare::IsListShown() const
{
    // isHidden tells only whether the table itself was hidden. isVisible would also be false while
    // the page or its window is not shown, and a host folding the list would be misled.
    return !ui->oTableView->isHidden();
}

bool DevCloudShare::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ToolPanel && event->type() == QEvent::MouseButtonPress)
        emit click_title();
    // False lets the tool panel handle the press as usual; the filter only listens.
    return false;
}

// Drops the tick of one device by its id; the row stays and the other ticks are not touched.
void DevCloudShare::upateCheckedList(CHN_ID id)
{
    m_model->Ticks().Tick(id, false);
}

void DevCloudShare::mouseEnterView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
}

void DevCloudShare::onTableViewHeaderClicked(int section)
{
    if (section == 0)
        m_model->CheckAllRows();
}

void DevCloudShare::onFilter(QString text)
{
    // The search text goes to the model unchanged, an empty one included.
    m_model->FilterRows(text);
}

void DevCloudShare::on_oTableView_doubleClicked(QModelIndex)
{
    on_oRenameBtn_clicked();
}

void DevCloudShare::on_oCancelManageBtn_clicked()
{
    if (!CloudDeviceOps::Several(m_model->Ticks().Ids()))
        return;
    // The ticks as the answer finds them: a device deleted meanwhile left with its tick.
    const QList<long long> checked = m_model->Ticks().AtAnswer(CloudDeviceOps::AskRelease);
    if (checked.isEmpty())
        return;
    // The ticks are not cleared here. They stay until a RefreshList, or an UpdateList called with
    // clearChecked.
    emit devManage_sig(CloudDeviceOps::ToList(checked), false);
}

void DevCloudShare::on_oRenameBtn_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    // The list is reloaded only after an accepted dialog, which also clears the ticks; a cancelled
    // one keeps them.
    DevCloudInfo dialog(this);
    dialog.SetDeviceInfo(row);
    if (dialog.exec() == QDialog::Accepted)
        RefreshList();
}

void DevCloudShare::on_oCancelShareBtn_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    // The question comes second, so it is not asked when the tick check fails.
    if (!CloudDeviceOps::Several(checked) || !CloudDeviceOps::ConfirmCancelShare())
        return;
    // One call for each ticked device; the reload after the loop then shows what the library still
    // lists.
    for (long long id : checked)
        CServiceManager::GetInstance()->MyCloudUnShareDevice(DEV_ID(id));
    RefreshList();
    m_model->Ticks().Clear();
    ui->oTableView->viewport()->update();
}

void DevCloudShare::doRestart()
{
    CloudDeviceOps::Restart(m_model->Ticks().Ids());
}

void DevCloudShare::doRemoteConfig()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    CloudDeviceOps::RemoteConfig(row->lId);
}

void DevCloudShare::doConfig()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    // Config takes the device by reference, so the null check above is required and not just a
    // courtesy.
    CloudDeviceOps::Config(*row);
}

void DevCloudShare::on_btnTimeSync_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::Several(checked))
        return;
    // A second start would hand new ids to a thread still at work on the old ones. The refusal
    // returns before the ticks are cleared, so the user can press again later without choosing
    // anew.
    if (m_timeSync->isRunning()) {
        CloudDeviceOps::Notice(0, tr("Time sync is in progress."));
        return;
    }
    CloudDeviceOps::TimeSync(checked, m_timeSync);
    m_model->Ticks().Clear();
    ui->oTableView->viewport()->update();
}

void DevCloudShare::TimeSyncfinished()
{
    // The thread object is passed on because it outlasts its run and can still be asked about it.
    CloudDeviceOps::TimeSyncFinished(m_timeSync);
}

