/*
 * Shows the managed own devices in a table and runs operations on the ticked ones. Rows are heap
 * copies in m_rows, which the model uses through a pointer, while ticks are kept by device id and
 * so can outlive a reload. Operations start from those ids, look up the row where they need its
 * data, and then open a dialog, call CloudDeviceOps or signal the cloud page. Reloads free the old
 * rows, so row pointers must not be kept across them.
 */
#include "dev_cloud_mine.h"
#include "cloud_device_ops.h"
#include "dev_cloud_info.h"
#include "dev_cloud_share_info.h"
#include "dev_cloud_share_list.h"

#include <QHeaderView>

#include "cloud_dev_model_ex.h"
#include "cloud_time_sync_thread.h"
#include "decode_cloud_delegate.h"
#include "svc_manager.h"
#include "ui_dev_cloud_mine.h"

namespace {

const int kMineRowHeight = 36;

} // namespace

DevCloudMine::DevCloudMine(QWidget* parent) : QWidget(parent), ui(new Ui::DevCloudMine)
{
    ui->setupUi(this);
    ui->oAddBtn->SetIcons(
        QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"), QString());
    ui->oDelBtn->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->oShareBtn->SetIcons(QStringLiteral(":/pic/button/share_normal.png"), QString(), QString());
    ui->btnTimeSync->SetIcons(QStringLiteral(":/pic/button/time_sync_normal.png"), QString(), QString());
    ui->oCancelManageBtn->SetIcons(QStringLiteral(":/pic/button/relieve_manage.png"), QString(), QString());
    for (QWidget* hidden :
        {static_cast<QWidget*>(ui->oAddBtn), static_cast<QWidget*>(ui->oModifyBtn), static_cast<QWidget*>(ui->oDelBtn),
            static_cast<QWidget*>(ui->oShareBtn), static_cast<QWidget*>(ui->oRecordBtn)})
        hidden->hide();

    // The model works on the page's own list through this address, so the list must outlive the
    // model and a change to it must be followed by RefreshModel.
    m_model = new CloudDevModelEx(ui->oTableView, &m_rows, nullptr);
    ui->oTableView->setModel(m_model);
    m_delegate = new DecodeCloudDelegate(ui->oTableView);
    ui->oTableView->setItemDelegate(m_delegate);

    // Pairs of column and width; columns 4 and 6 keep the default. The operation column 7 is 120
    // wide and its last icon starts at 96, which leaves 24 pixels for it.
    const int widths[][2] = {{0, 25}, {1, 150}, {2, 150}, {3, 150}, {5, 120}, {7, 120}};
    for (const auto& w : widths)
        ui->oTableView->setColumnWidth(w[0], w[1]);
    ui->oTableView->verticalHeader()->setDefaultSectionSize(kMineRowHeight);

    connect(ui->oTableView, &DecodeManagerViewEx::sigDevEdit, this, &DevCloudMine::on_oModifyBtn_clicked);
    connect(ui->oTableView, &DecodeManagerViewEx::sigOpenCfgDlg, this, &DevCloudMine::doConfig);
    connect(ui->oTableView, &DecodeManagerViewEx::sigRemote, this, &DevCloudMine::doRemoteConfig);
    connect(ui->oTableView, &DecodeManagerViewEx::sigRestart, this, &DevCloudMine::doRestart);

    m_timeSync = new CloudTimeSyncThread(nullptr);

    connect(ui->oTableView, &QAbstractItemView::entered, this, &DevCloudMine::mouseEnterView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &DevCloudMine::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &DevCloudMine::onFilter);
    // Queued, so the slot runs from the GUI thread's event loop and not on the thread that is
    // ending.
    connect(m_timeSync, &QThread::finished, this, &DevCloudMine::TimeSyncfinished, Qt::QueuedConnection);
}

DevCloudMine::~DevCloudMine()
{
    // The view is a child widget and outlives this destructor body, since delete ui frees only the
    // struct of pointers. It must therefore let go of the delegate and model before they are
    // deleted.
    ui->oTableView->setItemDelegate(nullptr);
    ui->oTableView->setModel(nullptr);
    delete ui;
    // A QThread must not be destroyed while it runs, so the thread is told to stop and waited for.
    // The GUI blocks here until it ends.
    m_timeSync->Stop();
    m_timeSync->wait();
    delete m_timeSync;
    delete m_model;
    delete m_delegate;
    FreeRows();
}

void DevCloudMine::FreeRows()
{
    // Row pointers obtained from FindRow are dangling after this.
    qDeleteAll(m_rows);
    m_rows.clear();
}

void DevCloudMine::ShowRows(const std::list<CDeviceBean>& devices)
{
    // Appends without clearing, so callers run FreeRows first or devices would be listed twice.
    for (const CDeviceBean& dev : devices)
        m_rows.append(new CDeviceBean(dev));
    m_model->RefreshModel();
}

void DevCloudMine::RefreshList()
{
    FreeRows();
    m_model->Ticks().Clear();
    std::list<CDeviceBean> devices;
    CServiceManager::GetInstance()->DevGetCloudDeviceList(DEV_CLOUD_MINE_MANAGED, devices);
    ShowRows(devices);
    ui->lblNum->setText(tr("My Cloud Device(%1)").arg(m_rows.size()));
}

void DevCloudMine::UpdateList(const std::list<CDeviceBean>& devices, bool clearChecked)
{
    FreeRows();
    // Ticks belong to ids, not rows: with clearChecked false, a ticked device is still ticked
    // after its row has been replaced by a new copy.
    if (clearChecked)
        m_model->Ticks().Clear();
    ShowRows(devices);
    ui->lblNum->setText(tr("My Cloud Device(Added %1)").arg(m_rows.size()));
}

void DevCloudMine::upateCheckedList(CHN_ID id)
{
    // The deletion signal goes to the own and the shared list alike, so the id may be one this
    // list doesn't show.
    m_model->Ticks().Tick(id, false);
}

void DevCloudMine::mouseEnterView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
}

void DevCloudMine::onTableViewHeaderClicked(int section)
{
    // Column 0 holds the tick boxes; presses on other headers do nothing here.
    if (section == 0)
        m_model->CheckAllRows();
}

void DevCloudMine::onFilter(QString text)
{
    m_model->FilterRows(text);
}

void DevCloudMine::on_oTableView_doubleClicked(QModelIndex)
{
    // Hiding a button doesn't disable it, so the hidden add button still passes this test. It
    // fails when the button or a widget above it is disabled.
    if (!ui->oAddBtn->isEnabled())
        return;
    on_oModifyBtn_clicked();
}

void DevCloudMine::on_oAddBtn_clicked()
{
    emit click_AddBtn();
}

void DevCloudMine::on_oCancelManageBtn_clicked()
{
    if (!CloudDeviceOps::Several(m_model->Ticks().Ids()))
        return;
    // The ticks as the answer finds them: a device deleted meanwhile left with its tick.
    const QList<long long> checked = m_model->Ticks().AtAnswer(CloudDeviceOps::AskRelease);
    // Nothing left to release, so no request goes out.
    if (checked.isEmpty())
        return;
    // The list itself is left alone here; the cloud page turns the signal into a task.
    emit devManage_sig(CloudDeviceOps::ToList(checked), false);
}

void DevCloudMine::on_oModifyBtn_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    // Can be null even with one tick, because a tick may outlast the row it was set on.
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    DevCloudInfo dialog(this);
    dialog.SetDeviceInfo(row);
    // While the dialog is open, a library event can reload the list and free the row, so row must
    // not be used after exec. The dialog works on its own copy. Reloading also clears the ticks.
    if (dialog.exec() == QDialog::Accepted)
        RefreshList();
}

void DevCloudMine::on_oDelBtn_clicked()
{
    const int hidden = m_model->Ticks().Hidden();
    if (!CloudDeviceOps::Delete(m_model->Ticks().Ids(), hidden))
        return;
    RefreshList();
    m_model->Ticks().Clear();
    ui->oTableView->viewport()->update();
}

void DevCloudMine::on_oShareBtn_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    DevCloudShareInfo dialog(this);
    dialog.SetDeviceInfo(row);
    // As in the edit handler, row may have been freed by a reload during exec and is not touched
    // again.
    if (dialog.exec() == QDialog::Accepted)
        RefreshList();
}

void DevCloudMine::on_oRecordBtn_clicked()
{
    DevCloudShareList dialog(this);
    dialog.exec();
}

void DevCloudMine::doRestart()
{
    // Takes the whole set of ticks, unlike the two configuration handlers below, which need
    // exactly one.
    CloudDeviceOps::Restart(m_model->Ticks().Ids());
}

void DevCloudMine::doRemoteConfig()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    // Only the id is passed on; the lookup serves to confirm that the device is still listed.
    CloudDeviceOps::RemoteConfig(row->lId);
}

void DevCloudMine::doConfig()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    CloudDeviceOps::Config(*row);
}

void DevCloudMine::on_btnTimeSync_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::Several(checked))
        return;
    // One thread object serves all runs, so a second run has to wait until the first has ended.
    if (m_timeSync->isRunning()) {
        CloudDeviceOps::Notice(0, tr("Time sync is in progress."));
        return;
    }
    CloudDeviceOps::TimeSync(checked, m_timeSync);
    // The ids were copied into checked beforehand, so clearing the ticks doesn't change the set
    // being synchronised. The repaint then shows the boxes empty.
    m_model->Ticks().Clear();
    ui->oTableView->viewport()->update();
}

void DevCloudMine::TimeSyncfinished()
{
    // Reached through the queued finished signal, once the thread's run is over.
    CloudDeviceOps::TimeSyncFinished(m_timeSync);
}

