/*
 * Runs the decoder page: a table of the managed decoders with add, edit, delete and remote
 * configuration, which act on the ticked devices. Service events enter through Update(), which
 * only emits signals; the slots behind them untick a deleted device and reload the list with
 * RefreshList(). Deleting does not take rows out by itself, the table follows with the next
 * reload. Discovered decoders are added by a task thread, whose results OnTaskFinished() shows.
 */
#include "dev_decoder.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>

#include "client_codes.h"
#include "decoder_dev_model_ex.h"
#include "dev_add_dc_thread.h"
#include "dev_decoder_info.h"
#include "dev_ticks.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_events.h"
#include "txt_rc.h"
#include "ui_dev_decoder.h"

namespace {

const int kDcRightManage = 28;
// One width for each column, in the order of the model's Column enum.
const int kDcColumnWidths[] = {25, 220, 220, 220, 200, 180};

void DcShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

void DcShowError(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

DevDecoder::DevDecoder(QWidget* parent) : WaitTaskWidget(parent, true, false), ui(new Ui::DevDecoder)
{
    ui->setupUi(this);
    ui->oSearch->SetMode(1);
    ui->oTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->lblNum->setContentsMargins(20, 0, 10, 0);
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->btnEdit->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());
    ui->btnCfg->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());
    ShowSearchPanel(true);

    m_pModel = new DecoderDevModelEx(ui->oTableView, &m_lstDevice, this);
    ui->oTableView->setModel(m_pModel);
    // This has to follow setModel(): without a model the header has no sections to size.
    for (int column = 0; column < int(sizeof(kDcColumnWidths) / sizeof(kDcColumnWidths[0])); ++column)
        ui->oTableView->setColumnWidth(column, kDcColumnWidths[column]);

    m_pCfgAction = new QAction(tr("Configuration"), this);
    connect(m_pCfgAction, &QAction::triggered, this, &DevDecoder::on_remoteCfg);

    connect(ui->oTableView, &QWidget::customContextMenuRequested, this, &DevDecoder::show_ViewContextMenu);
    connect(ui->oTableView, &QAbstractItemView::entered, this, &DevDecoder::mouseEnterRecView);
    connect(
        ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &DevDecoder::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &DevDecoder::onFilter);
    // Queued, so the untick waits for the event loop even if Update() is called on the GUI thread.
    connect(this, &DevDecoder::device_deleted, this, &DevDecoder::OnDeviceDeleted, Qt::QueuedConnection);
    connect(this, &DevDecoder::update_signal, this, &DevDecoder::OnUpdate);
    connect(ui->oSearch, &DevSearchForm::click_title, this, &DevDecoder::on_pushButton_clicked);
    connect(ui->oSearch, &DevSearchForm::add_to_group, this, &DevDecoder::addToGroup_slot);

    RefreshList();
    Svc()->AttachServiceEvent(this, SvcEvent::Devices::kGroup);
}

DevDecoder::~DevDecoder()
{
    // Deleting a child object takes it out of its parent's list, so QWidget does not delete the
    // action a second time.
    delete m_pCfgAction;
    // Detached before the model and the form go, as the slots behind the events use both.
    Svc()->DetachServiceEvent(this, SvcEvent::Devices::kGroup);
    delete m_pModel;
    delete ui;
}

void DevDecoder::Update(CEventBean& event)
{
    // Here w1 carries the device id and w2 the operation. A deletion emits both signals, a status
    // change only the second.
    if (event.nType == SvcEvent::Devices::kDeviceList && event.w2 == SvcEvent::kOpDeleted)
        emit device_deleted(event.w1);
    if (event.nType == SvcEvent::Devices::kStatus || event.nType == SvcEvent::Devices::kDeviceList)
        emit update_signal();
}

void DevDecoder::OnDeviceDeleted(long long id)
{
    // Not left to the reload: KeepListed() goes by id, so if the id were given again before the
    // reload, the tick would pass to another device.
    m_pModel->Ticks().Tick(id, false);
    ui->oTableView->viewport()->update();
}

void DevDecoder::OnUpdate()
{
    RefreshList();
}

bool DevDecoder::MayManage() const
{
    // Only the answer 1 grants the right; any other value counts as refused.
    return Svc()->SessionQueryUserPermission(kDcRightManage) == 1;
}

void DevDecoder::InitPermission()
{
    const bool granted = MayManage();
    TxtRc::SetEnabledByRight(ui->btnAdd, granted);
    TxtRc::SetEnabledByRight(ui->btnCfg, granted);
    TxtRc::SetEnabledByRight(ui->btnDel, granted);
    TxtRc::SetEnabledByRight(ui->btnEdit, granted);
    ui->oSearch->InitPermission();
}

void DevDecoder::RefreshList()
{
    m_lstDevice.clear();
    std::list<long long> ids;
    const int rc = Svc()->DevGetDeviceList(1, ids);
    if (rc != 0) {
        // The list is already empty at this point, so no tick survives a failed reload.
        m_pModel->Ticks().KeepListed();
        m_pModel->RefreshModel(); // the table must not keep rows the list no longer has
        ShowFailure(rc);
        return;
    }
    for (long long id : ids) {
        CDeviceBean dev;
        // A device whose record cannot be read is left out of the table and of the count: five ids
        // with one failure show as 4.
        if (Svc()->DevGetElement(id, dev) == 0)
            m_lstDevice.append(dev);
    }
    // The ticks are matched against the finished list before the model is refreshed, so the view
    // never draws ticks of devices that are gone.
    m_pModel->Ticks().KeepListed();
    m_pModel->RefreshModel();
    ui->lblNum->setText(tr("Managed Device(%1)").arg(m_lstDevice.size()));
}

void DevDecoder::ShowSearchPanel(bool show)
{
    ui->oSearch->SetListVisible(show);
    ui->pushButton->setStyleSheet(DevSearchForm::DividerStyleSheet(show));
}

void DevDecoder::on_pushButton_clicked()
{
    ShowSearchPanel(!ui->oSearch->IsListVisible());
}

// The pointer leads into m_lstDevice and is good only until the next RefreshList(). Null has two
// causes, told apart by oneTicked: false when none or several devices are ticked, which also shows
// the notice, and true when the one ticked id is not in the list, which shows nothing.
const CDeviceBean* DevDecoder::TickedOne(bool& oneTicked) const
{
    const QList<long long>& ticked = m_pModel->Ticks().Ids();
    oneTicked = ticked.size() == 1;
    if (!oneTicked) {
        DcShowError(tr("Please select a device."));
        return nullptr;
    }
    for (const CDeviceBean& dev : m_lstDevice)
        if (dev.lId == ticked.first())
            return &dev;
    return nullptr;
}

void DevDecoder::on_btnAdd_clicked()
{
    if (m_lstDevice.size() >= kMaxDecoders) {
        DcShowInfo(tr("The number of decoding devices reached the upper limit."));
        return;
    }
    DevDecoderInfo dlg(this);
    dlg.SetDeviceInfo(nullptr);
    dlg.exec();
}

void DevDecoder::on_btnEdit_clicked()
{
    bool one = false;
    const CDeviceBean* entry = TickedOne(one);
    // A double click gets here without passing the Edit button, so the right is checked again,
    // through the Add button, which InitPermission() sets from the same right.
    if (!entry || !ui->btnAdd->isEnabled())
        return;
    // The dialog runs its own event loop, in which an update can refill m_lstDevice and leave
    // entry dangling; hence the copy.
    const CDeviceBean copy = *entry;
    DevDecoderInfo dlg(this);
    dlg.SetDeviceInfo(&copy);
    dlg.exec();
}

void DevDecoder::on_oTableView_doubleClicked(const QModelIndex& index)
{
    // The clicked index plays no part: the edit opens for the single ticked device.
    Q_UNUSED(index)
    on_btnEdit_clicked();
}

void DevDecoder::on_btnDel_clicked()
{
    if (m_pModel->Ticks().IsEmpty()) {
        DcShowError(tr("Please select one or more devices."));
        return;
    }
    // A device deleted meanwhile left with its tick, and its id may name another device.
    const QList<long long> now = m_pModel->Ticks().AtAnswer(DevTicks::AskDelete);
    if (now.isEmpty())
        return;
    std::list<long long> ids(now.begin(), now.end());
    const int rc = Svc()->DevDelElements(ids);
    // After a failure the ticks stay, so the user can try again with the same devices.
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    m_pModel->Ticks().Clear();
    ui->oTableView->viewport()->update();
}

void DevDecoder::on_btnCfg_clicked()
{
    // Remote configuration is a device management action: asked again, not only by
    // the disabled button.
    if (!MayManage())
        return;
    bool one = false;
    const CDeviceBean* entry = TickedOne(one);
    if (entry)
        Svc()->DevGotoRemoteConfig(entry->lId, 0);
}

void DevDecoder::on_remoteCfg()
{
    on_btnCfg_clicked();
}

void DevDecoder::show_ViewContextMenu(const QPoint& pos)
{
    Q_UNUSED(pos)
    const int row = ui->oTableView->currentIndex().row();
    // Without a current index row() is -1, and no menu opens.
    if (row < 0 || row >= m_lstDevice.size())
        return;
    QMenu* menu = new QMenu;
    if (SvcStatusOnline(m_lstDevice.at(row).statusCode) && MayManage())
        menu->addAction(m_pCfgAction);
    menu->exec(QCursor::pos());
    // Only the menu goes; addAction() does not take ownership, so the page's action can be used
    // for the next menu.
    delete menu;
}

void DevDecoder::mouseEnterRecView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevDecoder::onTableViewHeaderClicked(int column)
{
    // Only the header of the tick column reacts, ticking or clearing the devices.
    if (column == 0)
        m_pModel->ToggleCheckAll();
}

void DevDecoder::onFilter(const QString& text)
{
    m_pModel->FilterRows(text);
}

void DevDecoder::addToGroup_slot(ORG_ID lGroupId, QList<CDeviceBean>& oDevList)
{
    Q_UNUSED(lGroupId) // decoders join no group
    std::list<long long> ids;
    // Asked afresh instead of using m_lstDevice, which lacks devices whose records could not be
    // read and may lag behind the service.
    Svc()->DevGetDeviceList(1, ids);
    const int managed = int(ids.size());
    if (managed >= kMaxDecoders) {
        DcShowInfo(tr("The number of decoding devices reached the upper limit."));
        return;
    }
    const int free = kMaxDecoders - managed;
    // A list that is too long is refused whole rather than cut: with a limit of 100 and 97
    // managed, 3 places are free and 4 devices add none.
    if (oDevList.size() > free) {
        DcShowInfo(tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.")
                       .arg(kMaxDecoders)
                       .arg(free));
        return;
    }
    // The thread copies the list, so oDevList need not outlive this call.
    StartTask(new DevAddDcThread(oDevList, free));
}

// nResult tells nothing about single devices, since the thread returns 0 even when adds fail; the
// results list does. The cast lets tasks of other types pass without a message.
void DevDecoder::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult)
    if (auto* add = dynamic_cast<DevAddDcThread*>(pThread))
        PopInfo::GetInstance()->ShowBatchResult(add->GetResults(), false);
}
