/*
 * Shows the devices shared with the account and offers renaming, managing, releasing, restarting,
 * configuring and ending a share. Rows are objects built from the devices handed in by UpdateList
 * or fetched by RefreshList, and the model works on the page's own list of them. Operations start
 * from the ticked ids and find the device again in m_rows before they use its data. Managing and
 * releasing end in devManage_sig, and a press on the tool panel in click_title, so both are left
 * to whoever is connected.
 */
#include "dev_cloud_share_manage.h"
#include "cloud_device_ops.h"
#include "dev_cloud_info.h"
#include "pop_info.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QListView>
#include <QMenu>

#include "cloud_share_dev_manage_model_ex.h"
#include "cloud_share_manage_delegate.h"
#include "fit_width.h"
#include "svc_manager.h"
#include "ui_dev_cloud_share_manage.h"

DevCloudShareManage::DevCloudShareManage(QWidget* parent) : QWidget(parent), ui(new Ui::DevCloudShareManage)
{
    ui->setupUi(this);
    ui->oRenameBtn->SetIcons(
        QStringLiteral(":/pic/button/edit_normal.png"), QStringLiteral(":/pic/button/edit_active.png"), QString());
    ui->oCancelManageBtn->SetIcons(QStringLiteral(":/pic/button/relieve_manage.png"), QString(), QString());
    ui->oCancelShareBtn->SetIcons(QStringLiteral(":/pic/button/share_cancel_normal.png"), QString(), QString());
    ui->oBatchManageBtn->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());

    ui->filterBox->addItem(tr("All"));
    ui->filterBox->addItem(tr("Online"));
    ui->filterBox->addItem(tr("Offline"));
    ui->filterBox->setView(new QListView(ui->filterBox));
    FitFixedWidth(ui->filterBox);

    // Given the address of m_rows, the model depends on RefreshModel being called after the list
    // changes. Neither it nor the delegate has a parent; the destructor deletes both.
    m_model = new CloudShareDevManageModelEx(ui->oTableView, &m_rows, nullptr);
    ui->oTableView->setModel(m_model);
    m_delegate = new CloudShareManageDelegate(nullptr);
    ui->oTableView->setItemDelegate(m_delegate);

    m_configAction = new QAction(tr("Configuration"), this);
    m_restartAction = new QAction(tr("Restart"), this);
    connect(m_configAction, &QAction::triggered, this, &DevCloudShareManage::doRemoteConfig);
    connect(m_restartAction, &QAction::triggered, this, &DevCloudShareManage::doRestart);

    ui->oTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->oTableView, &QWidget::customContextMenuRequested, this, &DevCloudShareManage::show_ViewContextMenu);

    const int widths[][2] = {{0, 25}, {1, 80}, {2, 120}, {3, 120}, {4, 120}, {5, 100}, {6, 120}};
    for (const auto& w : widths)
        ui->oTableView->setColumnWidth(w[0], w[1]);

    connect(ui->oTableView, &QAbstractItemView::entered, this, &DevCloudShareManage::mouseEnterView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &DevCloudShareManage::onTableViewHeaderClicked);
    // Made last, so that filling the box above, which changes its current text, does not start a
    // filter run.
    connect(ui->filterBox, &QComboBox::currentTextChanged, this, &DevCloudShareManage::onFilter);
    ui->ToolPanel->installEventFilter(this);
}

DevCloudShareManage::~DevCloudShareManage()
{
    // The filter goes first because eventFilter reads ui. Then the table, which outlives ui as a
    // child widget, is parted from delegate and model before these are deleted.
    ui->ToolPanel->removeEventFilter(this);
    ui->oTableView->setItemDelegate(nullptr);
    ui->oTableView->setModel(nullptr);
    delete ui;
    delete m_model;
    delete m_delegate;
    FreeRows();
}

void DevCloudShareManage::FreeRows()
{
    // The row objects belong to this list alone, so each is deleted here and the pointers are
    // dropped at once. Both callers then fill and refresh through ShowRows.
    qDeleteAll(m_rows);
    m_rows.clear();
}

// Expects an emptied list, as it only appends. The number in the label is that of the rows held,
// not of those the filter lets through.
void DevCloudShareManage::ShowRows(const std::list<CDeviceBean>& devices)
{
    for (const CDeviceBean& dev : devices)
        m_rows.append(new CloudShareRow(CloudShareRow::FromDevice(dev)));
    m_model->RefreshModel();
    ui->lblNum->setText(tr("Shared Cloud Device(%1)").arg(m_rows.size()));
}

// Clears the ticks and leaves m_managedCount untouched, since the library call yields devices
// only.
void DevCloudShareManage::RefreshList()
{
    FreeRows();
    m_model->Ticks().Clear();
    std::list<CDeviceBean> devices;
    CServiceManager::GetInstance()->DevGetCloudDeviceList(DEV_CLOUD_SHARE_ALL, devices);
    ShowRows(devices);
}

// Takes over the managed count along with the rows, so the limit check always goes with the latest
// list handed in. Without clearChecked the ticks stay, which works because they are ids.
void DevCloudShareManage::UpdateList(const std::list<CDeviceBean>& devices, int managedCount, bool clearChecked)
{
    m_managedCount = managedCount;
    FreeRows();
    if (clearChecked)
        m_model->Ticks().Clear();
    ShowRows(devices);
}

void DevCloudShareManage::mouseEnterView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
}

void DevCloudShareManage::onTableViewHeaderClicked(int section)
{
    if (section == 0)
        m_model->CheckAllRows();
}

void DevCloudShareManage::onFilter(const QString& text)
{
    // The entry for all devices is no status to search for, so it is turned into a null string;
    // the other two are passed as their translated text.
    m_model->FilterRows(text == tr("All") ? QString() : text);
}

// Which row was double-clicked is not looked at; the rename applies to the one ticked device.
void DevCloudShareManage::on_oTableView_doubleClicked(QModelIndex)
{
    on_oRenameBtn_clicked();
}

void DevCloudShareManage::ShowList(bool show)
{
    ui->oTableView->setVisible(show);
}

bool DevCloudShareManage::IsListShown() const
{
    // Asks for the table's own hidden flag, so the answer holds even while the page itself is not
    // on screen.
    return !ui->oTableView->isHidden();
}

bool DevCloudShareManage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ToolPanel && event->type() == QEvent::MouseButtonPress)
        emit click_title();
    // The press is not consumed, and the panel still gets it.
    return false;
}

void DevCloudShareManage::show_ViewContextMenu(QPoint)
{
    // Goes by the current row, which is -1 if there is none. An offline device gets no menu, as
    // both entries need it to be reachable.
    const int row = ui->oTableView->currentIndex().row();
    if (row < 0 || row >= m_rows.size() || !SvcStatusOnline(m_rows.at(row)->device.statusCode))
        return;
    QMenu* menu = new QMenu(nullptr);
    menu->addAction(m_configAction);
    menu->addAction(m_restartAction);
    // exec blocks until the menu closes, so it can be deleted right after; the actions are
    // children of the page and remain.
    menu->exec(QCursor::pos());
    delete menu;
}

void DevCloudShareManage::on_oBatchManageBtn_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    // The order matters: the limit is looked at only when the ticks passed their own check, so at
    // most one of the two refuses.
    if (!CloudDeviceOps::Several(checked) || CloudDeviceOps::OverManageLimit(m_managedCount, checked.size()))
        return;
    emit devManage_sig(CloudDeviceOps::ToList(checked), true);
    m_model->Ticks().Clear();
    // Needed because clearing the ticks does not go through RefreshModel here.
    ui->oTableView->viewport()->update();
}

void DevCloudShareManage::on_oCancelManageBtn_clicked()
{
    if (!CloudDeviceOps::Several(m_model->Ticks().Ids()))
        return;
    // The ticks as the answer finds them: a device deleted meanwhile left with its tick.
    const QList<long long> checked = m_model->Ticks().AtAnswer(CloudDeviceOps::AskRelease);
    if (checked.isEmpty())
        return;
    emit devManage_sig(CloudDeviceOps::ToList(checked), false);
    m_model->Ticks().Clear();
    ui->oTableView->viewport()->update();
}

void DevCloudShareManage::on_oRenameBtn_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    // The rows here are share rows, yet the result is the plain device, which is what the dialog
    // takes.
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    DevCloudInfo dialog(this);
    dialog.SetDeviceInfo(row);
    if (dialog.exec() == QDialog::Accepted)
        RefreshList();
}

// Ends one share at a time. The device is looked up before the user is asked, so no question
// appears for a tick without a row.
void DevCloudShareManage::on_oCancelShareBtn_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    if (!CloudDeviceOps::ConfirmCancelShare())
        return;
    const int rc = CServiceManager::GetInstance()->MyCloudUnShareDevice(DEV_ID(row->lId));
    // A failure is shown and leaves rows and ticks alone, so the user can try again. Only success
    // reloads the list, which also drops the tick.
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    RefreshList();
}

void DevCloudShareManage::doRestart()
{
    // The ids go on without a check of their number in this method, unlike in doRemoteConfig,
    // which insists on exactly one.
    CloudDeviceOps::Restart(m_model->Ticks().Ids());
}

void DevCloudShareManage::doRemoteConfig()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    CloudDeviceOps::RemoteConfig(row->lId);
}

