/*
 * Keeps a table of encoders in step with the device library and runs the operator's actions on the
 * ticked rows. Library events enter through Update, which only emits signals; queued slots then
 * change m_lstDevice on the page's own thread, and two timers merge bursts into one reload or one
 * repaint. Actions take their targets from the model's ticks, look up the records in m_lstDevice
 * and call the library directly, or start a thread for deleting, adding and time sync. Reloads
 * refill the list in place, so a pointer into it must not be held across a dialog.
 */
#include "dev_encode.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

#include "client_codes.h"
#include "decode_delegate.h"
#include "dev_add_thread.h"
#include "dev_credentials.h"
#include "dev_delete_thread.h"
#include "dev_encode_cfg.h"
#include "dev_encode_info.h"
#include "dev_encode_manage_edit_dlg.h"
#include "dev_ticks.h"
#include "encode_dev_model_ex.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "status_window.h"
#include "svc_events.h"
#include "time_sync_thread.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "ui_dev_encode.h"

namespace {

const int kCoalesceMs = 500;
const int kRightDeviceManagement = 28;
// Right 28 is asked for the session's user, while these two bits are tested in the rights of a
// single device.
const unsigned int kRightConfigBit = 1u << 15;
const unsigned int kRightTimeSyncBit = 1u << 16;
const int kNoRightCode = 2026;
const int kEncTableRowHeight = 36;
const int kEncColumnWidths[] = {25, 250, 150, 150, 150, 100, 150, 150};

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

void ShowError(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

// Starts the single-shot timer of a burst at its first event only.
void StartOnce(QTimer* timer, bool& pending)
{
    // Later events do not restart the timer, so a steady stream cannot put the work off forever.
    // Events at 0, 100 and 400 ms lead to one run at about 500 ms.
    if (pending)
        return;
    pending = true;
    timer->start(kCoalesceMs);
}

} // namespace

DevEncode::DevEncode(QWidget* parent) : WaitTaskWidget(parent, true, false), ui(new Ui::DevEncode)
{
    // Queued connections store their arguments, so Qt has to know DEV_ID by name before
    // dev_status_changed can be delivered.
    qRegisterMetaType<DEV_ID>("DEV_ID");
    ui->setupUi(this);
    ui->oSearch->SetMode(0);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->lblNum->setContentsMargins(20, 0, 10, 0);
    ui->oAddEncDevBtn->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->oModifyEncDevBtn->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->oDelBtn->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->btnTimeSync->SetIcons(QStringLiteral(":/pic/button/time_sync_normal.png"), QString(), QString());
    ShowSearchPanel(true);

    DecodeManagerViewEx* view = ui->oEncTableView;
    view->verticalHeader()->setDefaultSectionSize(kEncTableRowHeight);
    // The model is given the address of m_lstDevice, so the list must be refilled in place and
    // RefreshModel called after each change.
    m_pModel = new EncodeDevModelEx(view, &m_lstDevice, this);
    view->setModel(m_pModel);
    view->setItemDelegate(new DecodeDelegate(view));
    // The listed width is a minimum: a header whose text needs more, for instance in another
    // language, widens its column.
    for (int column = 0; column < int(sizeof(kEncColumnWidths) / sizeof(kEncColumnWidths[0])); ++column)
        view->setColumnWidth(column, qMax(kEncColumnWidths[column], view->horizontalHeader()->sectionSizeHint(column)));

    m_pStatusWindow = new CStatusWindow(this);
    m_pStatusWindow->hide();
    m_pSyncThread = new TimeSyncThread;

    // Queued, so Update returns before any list work starts, and the slots run on this page's
    // thread whichever thread the event came from.
    connect(this, &DevEncode::dev_status_changed, this, &DevEncode::OnDevStatusChanged, Qt::QueuedConnection);
    connect(this, &DevEncode::refresh_all, this, &DevEncode::OnRefreshAll, Qt::QueuedConnection);
    connect(this, &DevEncode::device_deleted, this, &DevEncode::OnDeviceDeleted, Qt::QueuedConnection);
    connect(this, &DevEncode::notifyBindedFullChn, this, &DevEncode::OnNotifyBindedFullChn);
    connect(view, &DecodeManagerViewEx::sigDevEdit, this, &DevEncode::on_oModifyEncDevBtn_clicked);
    connect(view, &DecodeManagerViewEx::sigOpenCfgDlg, this, &DevEncode::on_oEncConfigBtn_clicked);
    connect(view, &DecodeManagerViewEx::sigRemote, this, &DevEncode::doRemoteConfig);
    connect(view, &DecodeManagerViewEx::sigRestart, this, &DevEncode::doRestart);
    connect(view, &QAbstractItemView::entered, this, &DevEncode::mouseEnterEncView);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this, &DevEncode::onEncTableViewHeaderClicked);
    connect(ui->oEncSearch, &SearchEdit::input_changed, this, &DevEncode::onFilter);
    connect(ui->oSearch, &DevSearchForm::add_to_group, this, &DevEncode::addToGroup_slot);
    connect(ui->oSearch, &DevSearchForm::click_title, this, &DevEncode::on_pushButton_clicked);
    connect(m_pSyncThread, &QThread::finished, this, &DevEncode::TimeSyncfinished, Qt::QueuedConnection);

    // The first load runs directly, without the delay. The timers can be created after attaching,
    // because the slots that start them are queued and cannot run before control is back in the
    // event loop.
    m_bReloadPending = false;
    OnRefreshAllDelay();
    Svc()->AttachServiceEvent(this, SvcEvent::Devices::kGroup);

    m_pReloadTimer = new QTimer(this);
    m_pReloadTimer->setSingleShot(true);
    connect(m_pReloadTimer, &QTimer::timeout, this, &DevEncode::OnRefreshAllDelay);
    m_pRepaintTimer = new QTimer(this);
    m_pRepaintTimer->setSingleShot(true);
    connect(m_pRepaintTimer, &QTimer::timeout, this, &DevEncode::OnRefreshDevStatus);
    m_bRepaintPending = false;
}

DevEncode::~DevEncode()
{
    // Detaching comes first, before the objects that the event slots work on are deleted.
    Svc()->DetachServiceEvent(this, SvcEvent::Devices::kGroup);
    delete m_pReloadTimer;
    delete m_pRepaintTimer;
    delete m_pStatusWindow;
    delete m_pModel;
    delete ui;
    // The device in progress finishes; the rest are skipped.
    m_pSyncThread->Stop();
    // Destroying a QThread that still runs ends the program, so the wait has to come before the
    // delete.
    m_pSyncThread->wait();
    delete m_pSyncThread;
}

void DevEncode::Update(CEventBean& event)
{
    if (event.nType == SvcEvent::Devices::kStatus) {
        emit dev_status_changed(event.w1, static_cast<long>(event.w2));
    } else if (event.nType == SvcEvent::Devices::kDeviceList) {
        // A deletion emits both signals, this one first. Queued signals keep their order, so the
        // tick is gone before the reload is even scheduled.
        if (event.w2 == SvcEvent::kOpDeleted)
            emit device_deleted(event.w1);
        emit refresh_all();
    } else if (event.nType == SvcEvent::Devices::kBindFull) {
        emit notifyBindedFullChn();
    }
}

bool DevEncode::MayManage() const
{
    return Svc()->SessionQueryUserPermission(kRightDeviceManagement) == 1;
}

void DevEncode::InitPermission()
{
    const bool granted = MayManage();
    TxtRc::SetEnabledByRight(ui->oAddEncDevBtn, granted);
    TxtRc::SetEnabledByRight(ui->oModifyEncDevBtn, granted);
    TxtRc::SetEnabledByRight(ui->oDelBtn, granted);
    TxtRc::SetEnabledByRight(ui->btnShowStatus, granted);
    // Configuration and time sync are left out here, because they depend on the rights of each
    // device and are checked when used.
    for (int button : {DecodeManagerViewEx::BtnEdit, DecodeManagerViewEx::BtnRemote, DecodeManagerViewEx::BtnRestart})
        ui->oEncTableView->SetOperationEnabled(button, granted);
    ui->oSearch->InitPermission();
}

void DevEncode::ShowSearchPanel(bool show)
{
    ui->oSearch->SetListVisible(show);
    ui->pushButton->setStyleSheet(DevSearchForm::DividerStyleSheet(show));
}

// The pointer is valid only until the next reload clears the list. A dialog runs its own event
// loop and can let a reload through, so callers copy the record before opening one. Returns null
// when the device is no longer listed.
CDeviceBean* DevEncode::Find(long long id)
{
    for (CDeviceBean& dev : m_lstDevice)
        if (dev.lId == id)
            return &dev;
    return nullptr;
}

unsigned int DevEncode::DeviceRights(long long id) const
{
    CChannelBean channel;
    // Unreadable channel information counts as no rights at all, so the action is refused.
    if (Svc()->GetChnInfo(ChnToDevId(id), channel) != 0)
        return 0;
    return channel.uRights;
}

void DevEncode::RepaintTicks()
{
    ui->oEncTableView->viewport()->update();
}

void DevEncode::OnRefreshAll()
{
    StartOnce(m_pReloadTimer, m_bReloadPending);
}

void DevEncode::OnDeviceDeleted(long long id)
{
    // The tick goes at once and does not wait for the delayed reload, so an action started in
    // between no longer includes the deleted device.
    m_pModel->Ticks().Tick(id, false);
    RepaintTicks();
}

void DevEncode::OnRefreshAllDelay()
{
    // Reset before the list is read, so an event handled from here on starts a new timer and is
    // not lost.
    m_bReloadPending = false;
    QScrollBar* bar = ui->oEncTableView->verticalScrollBar();
    // The scroll position is put back at the end, so a reload caused by an event does not move the
    // rows under the operator.
    const int position = bar->value();
    m_lstDevice.clear();
    std::list<long long> ids;
    const int rc = Svc()->DevGetDeviceList(0, ids);
    if (rc != 0) {
        // On failure the list stays empty, and the ticks and the model are still brought in line
        // with it before the error is shown.
        m_pModel->Ticks().KeepListed();
        m_pModel->RefreshModel();
        ShowFailure(rc);
        return;
    }
    for (long long id : ids) {
        CDeviceBean dev;
        // A device whose record cannot be read is left out. With five ids and one failed read, the
        // table and the count show four.
        if (Svc()->DevGetElement(id, dev) == 0)
            m_lstDevice.append(dev);
    }
    m_pModel->Ticks().KeepListed();
    m_pModel->RefreshModel();
    // The layout is redone before the position is set, because the scroll bar limits a value to
    // its current range and needs the range of the new rows.
    ui->oEncTableView->doItemsLayout();
    bar->setValue(position);
    ui->lblNum->setText(tr("Managed Device(%1)").arg(m_lstDevice.size()));
}

void DevEncode::OnDevStatusChanged(DEV_ID id, long status)
{
    // The status carried by the event is not used; the whole record is read again and replaces the
    // entry.
    Q_UNUSED(status)
    CDeviceBean* entry = Find(id);
    if (!entry)
        return;
    CDeviceBean fresh;
    if (Svc()->DevGetElement(id, fresh) == 0)
        *entry = fresh;
    // The entry is already current at this point, so actions see the new state at once and only
    // the painting waits.
    StartOnce(m_pRepaintTimer, m_bRepaintPending);
}

void DevEncode::OnRefreshDevStatus()
{
    m_bRepaintPending = false;
    ui->oEncTableView->viewport()->update();
}

void DevEncode::OnNotifyBindedFullChn()
{
    ShowInfo(tr("No more channels are allowed."));
}

// Counts the library's ids and not m_lstDevice, which can lag behind by the reload delay and lacks
// unreadable devices. Shows the limit notice itself, so callers just return on 0. Two devices over
// the limit give -2, returned as 0.
int DevEncode::FreePlaces() const
{
    std::list<long long> ids;
    Svc()->DevGetDeviceList(0, ids);
    const int free = kMaxEncoders - int(ids.size());
    if (free <= 0)
        ShowInfo(tr("The number of encoding devices reached the upper limit."));
    return qMax(0, free);
}

void DevEncode::on_oAddEncDevBtn_clicked()
{
    // The right is asked first, so an operator without it does not get the limit notice.
    if (!MayManage() || FreePlaces() == 0)
        return;
    DevEncodeInfo dlg(this);
    dlg.exec();
}

void DevEncode::on_oModifyEncDevBtn_clicked()
{
    if (!MayManage())
        return;
    const QList<long long> ticked = m_pModel->Ticks().Ids();
    if (ticked.isEmpty()) {
        ShowError(tr("Please select one or more devices."));
        return;
    }
    if (ticked.size() == 1) {
        const CDeviceBean* entry = Find(ticked.first());
        if (!entry)
            return;
        // The dialog works on a copy, so a cancel leaves the list untouched. After a change the
        // list is not edited here either; it follows through the library's events.
        CDeviceBean copy = *entry;
        DevEncodeManageEditDlg dlg(copy, this, false);
        if (dlg.exec() != 1)
            return;
        dlg.GetDeviceInfo(copy);
        const int rc = Svc()->DevModifyElement(copy);
        if (rc != 0)
            ShowFailure(rc);
        return;
    }
    if (!DevTicks::GoOnWithHidden(ticked.size(), m_pModel->Ticks().Hidden()))
        return;
    // Several devices share one dialog, which starts from an empty record with the stored batch
    // credentials and not from the values of one of them.
    CDeviceBean blank;
    blank.strUser = DataConfigIni::Read(DevCredentials::EncoderGroup(), DevCredentials::BatchUserKey())
                        .toString()
                        .toUtf8()
                        .toStdString();
    blank.strPassword = DataConfigIni::ReadPassword(DevCredentials::EncoderGroup(), DevCredentials::BatchPasswordKey())
                            .toUtf8()
                            .toStdString();
    DevEncodeManageEditDlg dlg(blank, this, true);
    if (dlg.exec() != 1)
        return;
    std::list<CBatchTaskResult> results;
    // The ticks are read again, because devices may have been deleted while the dialog was open.
    // One that is no longer listed is skipped and gets no entry in the results.
    for (long long id : m_pModel->Ticks().Ids()) {
        const CDeviceBean* entry = Find(id);
        if (!entry)
            continue;
        CDeviceBean copy = *entry;
        // Each device starts from its own record, so whatever the dialog does not overwrite stays
        // as it was for that device.
        dlg.GetDeviceInfo(copy);
        // The code is collected and the loop goes on, so one failed device does not stop the
        // others.
        results.emplace_back(id, Svc()->DevModifyElement(copy));
    }
    PopInfo::GetInstance()->ShowBatchResult(results, false);
}

void DevEncode::on_oDelBtn_clicked()
{
    if (!MayManage())
        return;
    if (m_pModel->Ticks().IsEmpty()) {
        ShowError(tr("Please select one or more devices."));
        return;
    }
    // A device deleted meanwhile left with its tick, and its id may name another device.
    QList<long long> ticked = m_pModel->Ticks().AtAnswer(DevTicks::AskDelete);
    if (ticked.isEmpty())
        return;
    StartTask(new DevDeleteThread(ticked));
    // The thread copied the ids when it was constructed, so clearing the ticks does not affect the
    // deletion.
    m_pModel->Ticks().Clear();
    RepaintTicks();
}

void DevEncode::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult)
    if (auto* del = dynamic_cast<DevDeleteThread*>(pThread)) {
        // Done whatever the library answered, before a failure is shown.
        ui->oSearch->RefreshAddedFlags();
        if (del->GetCallResult() != 0)
            ShowFailure(del->GetCallResult());
    } else if (auto* add = dynamic_cast<DevAddThread*>(pThread)) {
        PopInfo::GetInstance()->ShowBatchResult(add->GetResults(), false);
    }
}

void DevEncode::doRestart()
{
    if (!MayManage())
        return;
    const QList<long long> ticked = m_pModel->Ticks().Ids();
    if (ticked.size() != 1) {
        ShowError(tr("Please select a device."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to restart the device now?")) != 1)
        return;
    std::list<long long> ids{ticked.first()};
    const int rc = Svc()->DevRebootSystem(ids);
    if (rc != 0)
        ShowFailure(rc);
}

void DevEncode::doRemoteConfig()
{
    if (!MayManage())
        return;
    const QList<long long> ticked = m_pModel->Ticks().Ids();
    if (ticked.size() != 1) {
        ShowError(tr("Please select a device."));
        return;
    }
    const CDeviceBean* entry = Find(ticked.first());
    if (entry)
        Svc()->DevGotoRemoteConfig(entry->lId, 0);
}

void DevEncode::on_oEncConfigBtn_clicked()
{
    const QList<long long> ticked = m_pModel->Ticks().Ids();
    if (ticked.size() != 1) {
        ShowError(tr("Please select a device."));
        return;
    }
    const CDeviceBean* entry = Find(ticked.first());
    if (!entry)
        return;
    // This action rests on the device's own right and does not ask MayManage. The right is tested
    // before the online state, so a device that is both barred and offline reports the missing
    // right.
    if (!(DeviceRights(entry->lId) & kRightConfigBit)) {
        ShowFailure(kNoRightCode);
        return;
    }
    if (!SvcStatusOnline(entry->statusCode)) {
        ShowError(tr("The device is offline."));
        return;
    }
    // A copy, because a reload during the dialog would leave entry pointing into a cleared list.
    CDeviceBean record = *entry;
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(record);
    dlg.exec();
}

void DevEncode::addToGroup_slot(ORG_ID group, QList<CDeviceBean>& devices)
{
    if (!MayManage())
        return;
    const int free = FreePlaces();
    if (free == 0)
        return;
    // All or nothing: five devices with three places left add none, and the notice names the
    // three.
    if (devices.size() > free) {
        ShowInfo(tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.")
                     .arg(kMaxEncoders)
                     .arg(free));
        return;
    }
    StartTask(new DevAddThread(devices, group, free));
}

void DevEncode::on_btnShowStatus_clicked()
{
    if (!MayManage())
        return;
    if (m_pStatusWindow->isHidden()) {
        m_pStatusWindow->show();
        m_pStatusWindow->activateWindow();
        m_pStatusWindow->RefreshDevList();
    } else {
        m_pStatusWindow->hide();
    }
}

void DevEncode::on_pushButton_clicked()
{
    ShowSearchPanel(!ui->oSearch->IsListVisible());
}

void DevEncode::on_oEncTableView_doubleClicked(const QModelIndex& index)
{
    // The Add button stands in for the management right here, as InitPermission enables it by that
    // right.
    Q_UNUSED(index)
    if (ui->oAddEncDevBtn->isEnabled())
        on_oModifyEncDevBtn_clicked();
}

void DevEncode::mouseEnterEncView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevEncode::onEncTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->CheckAll();
}

void DevEncode::onFilter(const QString& text)
{
    m_pModel->FilterRows(text);
}

void DevEncode::on_btnTimeSync_clicked()
{
    const QList<long long> ticked = m_pModel->Ticks().Ids();
    if (ticked.isEmpty()) {
        ShowError(tr("Please select one or more devices."));
        return;
    }
    // One thread object serves all runs. While it is busy, SetDevList would change the list under
    // it and start would do nothing.
    if (m_pSyncThread->isRunning()) {
        ShowError(tr("Time sync is in progress."));
        return;
    }
    if (!DevTicks::GoOnWithHidden(ticked.size(), m_pModel->Ticks().Hidden()))
        return;
    // Only devices that can be read now, grant the time sync bit and are online are kept; the
    // others drop out silently. Of four ticked with one offline and one without the right, two are
    // synced.
    QList<long long> kept;
    for (long long id : ticked) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) != 0)
            continue;
        if ((DeviceRights(id) & kRightTimeSyncBit) && SvcStatusOnline(dev.statusCode))
            kept << id;
    }
    // The question is asked only when a device is left to sync.
    if (!kept.isEmpty() && MyMessagBox::ShowMessage(1, tr("The device time will sync with your PC. Continue?")) == 1) {
        m_pSyncThread->SetDevList(kept);
        m_pSyncThread->start();
    }
    // The ticks go in every case that gets here, also when the operator declined or no device was
    // kept.
    m_pModel->Ticks().Clear();
    RepaintTicks();
}

void DevEncode::TimeSyncfinished()
{
    // The results are read only after the thread has finished. An empty text means that no device
    // failed.
    const QString failures = TxtErrCode::GetInstance()->GetBatchResultText(m_pSyncThread->GetResults());
    if (!failures.isEmpty())
        ShowError(failures);
    else
        ShowInfo(tr("Time sync completed."));
}
