/*
 * Shows the account's own cloud devices in a table and turns button, menu and double-click actions
 * into dialogs, library calls or a signal. Device lists come in by RefreshList, which asks the
 * library, or by UpdateList, which is handed them; both replace the heap copies in m_rows and then
 * refresh the model, which was given the address of that list. The model also holds the ticks,
 * kept as device ids, so an operation reads the ids, checks their number and looks up the row
 * afresh. Taking devices into management or releasing them is not done here: devManage_sig passes
 * the ids on.
 */
#include "dev_cloud_mine_manage.h"
#include "cloud_device_ops.h"
#include "dev_cloud_info.h"
#include "dev_cloud_share_info.h"
#include "dev_cloud_share_list.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QListView>
#include <QMenu>

#include "cloud_dev_manage_model_ex.h"
#include "cloud_manage_delegate.h"
#include "fit_width.h"
#include "svc_manager.h"
#include "ui_dev_cloud_mine_manage.h"

DevCloudMineManage::DevCloudMineManage(QWidget* parent) : QWidget(parent), ui(new Ui::DevCloudMineManage)
{
    ui->setupUi(this);
    ui->oAddBtn->SetIcons(
        QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"), QString());
    ui->oModifyBtn->SetIcons(
        QStringLiteral(":/pic/button/edit_normal.png"), QStringLiteral(":/pic/button/edit_active.png"), QString());
    ui->oDelBtn->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->oShareBtn->SetIcons(QStringLiteral(":/pic/button/share_normal.png"), QString(), QString());
    ui->oRecordBtn->SetIcons(QStringLiteral(":/pic/button/share_records_normal.png"), QString(), QString());
    ui->oCancelManageBtn->SetIcons(QStringLiteral(":/pic/button/relieve_manage.png"), QString(), QString());
    ui->oBatchManageBtn->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());

    ui->filterBox->addItem(tr("All"));
    ui->filterBox->addItem(tr("Online"));
    ui->filterBox->addItem(tr("Offline"));
    ui->filterBox->setView(new QListView(ui->filterBox));
    FitFixedWidth(ui->filterBox);

    // The model gets the list's address rather than a copy, so a change to m_rows has to be
    // followed by RefreshModel. It has no parent, which leaves its deletion to the destructor.
    m_model = new CloudDevManageModelEx(ui->oTableView, &m_rows, nullptr);
    ui->oTableView->setModel(m_model);
    m_delegate = new CloudManageDelegate(nullptr);
    ui->oTableView->setItemDelegate(m_delegate);

    m_configAction = new QAction(tr("Configuration"), this);
    m_restartAction = new QAction(tr("Restart"), this);
    connect(m_configAction, &QAction::triggered, this, &DevCloudMineManage::doRemoteConfig);
    connect(m_restartAction, &QAction::triggered, this, &DevCloudMineManage::doRestart);

    ui->oTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->oTableView, &QWidget::customContextMenuRequested, this, &DevCloudMineManage::show_ViewContextMenu);

    // Pairs of column and width in pixels; column 0 is the narrow one whose header ticks all rows.
    const int widths[][2] = {{0, 25}, {1, 80}, {2, 150}, {3, 150}, {4, 150}, {5, 120}};
    for (const auto& w : widths)
        ui->oTableView->setColumnWidth(w[0], w[1]);

    connect(ui->oTableView, &QAbstractItemView::entered, this, &DevCloudMineManage::mouseEnterView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &DevCloudMineManage::onTableViewHeaderClicked);
    // Connected after the entries are added: the first addItem already changes the current text
    // and would otherwise call onFilter during setup.
    connect(ui->filterBox, &QComboBox::currentTextChanged, this, &DevCloudMineManage::onFilter);
}

DevCloudMineManage::~DevCloudMineManage()
{
    // Deleting ui frees only the struct of pointers; the table itself is a child widget and lives
    // until the QWidget destructor runs. It therefore has to let go of delegate and model before
    // they are deleted. The rows go last, since the model was built on them.
    ui->oTableView->setItemDelegate(nullptr);
    ui->oTableView->setModel(nullptr);
    delete ui;
    delete m_model;
    delete m_delegate;
    FreeRows();
}

// Leaves the model untold that its rows are gone, so a caller must go on to ShowRows, which
// refreshes it, before control returns to the event loop.
void DevCloudMineManage::FreeRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}

// Appends only, so the list must have been emptied by FreeRows or the devices would be listed
// twice. The label counts the rows held, whatever the filter shows of them.
void DevCloudMineManage::ShowRows(const std::list<CDeviceBean>& devices)
{
    for (const CDeviceBean& dev : devices)
        m_rows.append(new CDeviceBean(dev));
    m_model->RefreshModel();
    ui->lblNum->setText(tr("My Cloud Device(%1)").arg(m_rows.size()));
}

// Asks the library for the list and starts with no ticks. The managed count stays as the last
// UpdateList left it, because this call does not bring one.
void DevCloudMineManage::RefreshList()
{
    FreeRows();
    m_model->Ticks().Clear();
    std::list<CDeviceBean> devices;
    CServiceManager::GetInstance()->DevGetCloudDeviceList(DEV_CLOUD_MINE_ALL, devices);
    ShowRows(devices);
}

// The count is kept for the limit check in on_oBatchManageBtn_clicked. Ticks can outlast the
// exchange of rows because they are ids and not row pointers or row numbers.
void DevCloudMineManage::UpdateList(const std::list<CDeviceBean>& devices, int managedCount, bool clearChecked)
{
    m_managedCount = managedCount;
    FreeRows();
    if (clearChecked)
        m_model->Ticks().Clear();
    ShowRows(devices);
}

void DevCloudMineManage::mouseEnterView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
}

void DevCloudMineManage::onTableViewHeaderClicked(int section)
{
    if (section == 0)
        m_model->CheckAllRows();
}

void DevCloudMineManage::onFilter(const QString& text)
{
    // "All" is compared in its translated form, the same text the box was filled with, and becomes
    // a null string; "Online" and "Offline" are handed on as shown.
    m_model->FilterRows(text == tr("All") ? QString() : text);
}

// The index is not used: the edit goes to the one ticked device. The state of the Add button
// serves as the switch for editing by double-click too.
void DevCloudMineManage::on_oTableView_doubleClicked(QModelIndex)
{
    if (!ui->oAddBtn->isEnabled())
        return;
    on_oModifyBtn_clicked();
}

void DevCloudMineManage::show_ViewContextMenu(QPoint)
{
    // The row comes from the current index, not from the position handed in; with no current index
    // it is -1 and no menu appears. The range check must come before the status test, which reads
    // m_rows.
    const int row = ui->oTableView->currentIndex().row();
    if (row < 0 || row >= m_rows.size() || !SvcStatusOnline(m_rows.at(row)->statusCode))
        return;
    QMenu* menu = new QMenu(nullptr);
    menu->addAction(m_configAction);
    menu->addAction(m_restartAction);
    menu->exec(QCursor::pos());
    // The two actions belong to the page, so they outlive the menu and serve the next one.
    delete menu;
}

void DevCloudMineManage::on_oAddBtn_clicked()
{
    // The row limit is tested before the dialog opens, so nobody fills in a device that cannot be
    // added.
    if (CloudDeviceOps::OverRowLimit(m_rows.size()))
        return;
    DevCloudInfo dialog(this);
    // A null device opens the dialog without an existing device; on_oModifyBtn_clicked hands the
    // same dialog a row.
    dialog.SetDeviceInfo(nullptr);
    if (dialog.exec() == QDialog::Accepted)
        RefreshList();
}

// The limit check weighs the devices already managed together with the number ticked, and is
// reached only if the tick check passed.
void DevCloudMineManage::on_oBatchManageBtn_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::Several(checked) || CloudDeviceOps::OverManageLimit(m_managedCount, checked.size()))
        return;
    emit devManage_sig(CloudDeviceOps::ToList(checked), true);
    m_model->Ticks().Clear();
    // Clearing the ticks here is not followed by a model refresh, so the repaint is what makes the
    // table show it.
    ui->oTableView->viewport()->update();
}

void DevCloudMineManage::on_oCancelManageBtn_clicked()
{
    // Checked once before the question, so that the user is not asked when the ticks do not allow
    // the operation; the ids used below are read anew.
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

void DevCloudMineManage::on_oModifyBtn_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    // A tick is only an id, so the device's data must be found among the present rows; if no row
    // has it, nothing opens.
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    DevCloudInfo dialog(this);
    dialog.SetDeviceInfo(row);
    if (dialog.exec() == QDialog::Accepted)
        RefreshList();
}

void DevCloudMineManage::on_oDelBtn_clicked()
{
    const int hidden = m_model->Ticks().Hidden();
    // When Delete returns false, rows and ticks stay as they are.
    if (!CloudDeviceOps::Delete(m_model->Ticks().Ids(), hidden))
        return;
    RefreshList();
    m_model->Ticks().Clear();
    ui->oTableView->viewport()->update();
}

void DevCloudMineManage::on_oShareBtn_clicked()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    DevCloudShareInfo dialog(this);
    dialog.SetDeviceInfo(row);
    if (dialog.exec() == QDialog::Accepted)
        RefreshList();
}

void DevCloudMineManage::on_oRecordBtn_clicked()
{
    // Nothing is reloaded afterwards, whatever was done in the records dialog.
    DevCloudShareList dialog(this);
    dialog.exec();
}

// Acts on the ticked devices even when called from the context menu; the current row only decides
// whether that menu opens.
void DevCloudMineManage::doRestart()
{
    CloudDeviceOps::Restart(m_model->Ticks().Ids());
}

void DevCloudMineManage::doRemoteConfig()
{
    const QList<long long> checked = m_model->Ticks().Ids();
    if (!CloudDeviceOps::One(checked))
        return;
    const CDeviceBean* row = CloudDeviceOps::FindRow(m_rows, checked.first());
    if (!row)
        return;
    CloudDeviceOps::RemoteConfig(row->lId);
}

