/*
 * Shows the account's devices in an own and a shared page and passes their requests on to the
 * library. The cloud page pushes new lists in through UpdateLists, or has both pages reload
 * through RefreshLists. Manage requests from either page meet in OnDevManage, which runs them as a
 * task, and OnTaskFinished reports only failures.
 */
#include "dev_cloud_detail.h"

#include <QLayout>

#include "dev_cloud_manage_thread.h"
#include "dev_search_form.h"
#include "pop_info.h"
#include "ui_dev_cloud_detail.h"

DevCloudDetail::DevCloudDetail(QWidget* parent) : WaitTaskDialog(parent), ui(new Ui::DevCloudDetail)
{
    ui->setupUi(this);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->widgetTitle->SetTitle(tr("Device Details"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowContextHelpButtonHint);
    ExpandShareList(true);
    connect(ui->oShareM, &DevCloudShareManage::click_title, this, &DevCloudDetail::on_pushButton_clicked);
    connect(ui->oMineM, &DevCloudMineManage::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(ui->oShareM, &DevCloudShareManage::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(ui->widgetTitle, &DialogTitle::closeWdtSig, this, &QDialog::close);
    connect(ui->widgetTitle, &DialogTitle::maxWdtSig, this, &DevCloudDetail::showMax);
    m_maximised = false;
}

// A larger font than the form's needs more room: the dialog grows until its bars fit.
void DevCloudDetail::showEvent(QShowEvent* event)
{
    // Skipped while maximised, where the window manager sets the size.
    if (!m_maximised && layout()) {
        const QSize need = layout()->totalMinimumSize();
        // expandedTo takes the larger value for width and height separately: a size of 800x500
        // with a need of 900x450 becomes 900x500, so the dialog never shrinks here.
        setMinimumSize(minimumSize().expandedTo(need));
        resize(size().expandedTo(need));
    }
    WaitTaskDialog::showEvent(event);
}

DevCloudDetail::~DevCloudDetail()
{
    delete ui;
}

void DevCloudDetail::RefreshLists()
{
    ui->oMineM->RefreshList();
    ui->oShareM->RefreshList();
}

void DevCloudDetail::UpdateLists(
    const std::list<CDeviceBean>& own, const std::list<CDeviceBean>& shared, int managedCount)
{
    // Both pages receive the same count, the total of own and shared managed devices, not a count
    // of their own.
    ui->oMineM->UpdateList(own, managedCount, false);
    ui->oShareM->UpdateList(shared, managedCount, false);
}

void DevCloudDetail::ExpandShareList(bool expand)
{
    ui->oShareM->ShowList(expand);
    ui->pushButton->setStyleSheet(DevSearchForm::DividerStyleSheet(expand));
}

void DevCloudDetail::on_pushButton_clicked()
{
    ExpandShareList(!ui->oShareM->IsListShown());
}

void DevCloudDetail::OnDevManage(const std::list<DEV_ID>& oDevIdlist, bool bIsMange)
{
    StartTask(new DevCloudManageThread(oDevIdlist, bIsMange));
}

void DevCloudDetail::showMax()
{
    // The flag is changed only here after construction, so it follows the title bar button and
    // also tells showEvent when to leave the size alone.
    if (m_maximised) {
        showNormal();
        m_maximised = false;
    } else {
        showMaximized();
        m_maximised = true;
    }
}

void DevCloudDetail::OnTaskFinished(int nResult, TaskThread* pThread)
{
    if (nResult != 0 && dynamic_cast<DevCloudManageThread*>(pThread))
        ShowFailure(nResult);
}
