/*
 * Lists the devices of one camera group and carries out the operator's actions on the ticked ones.
 * showCamera is the one place that fills m_rows, which the model reads through a pointer, so the
 * model is refreshed after each rebuild. Service events come in through Update, cross to the
 * widget's thread by a queued signal and end in OnEventReport, which reloads the group or patches
 * a row. Actions take their devices from the model's ticks, and since their dialogs run an event
 * loop, rows and ticks can change before the answer.
 */
#include "group_show_dev.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>

#include "client_codes.h"
#include "dev_ticks.h"
#include "group_import.h"
#include "group_info.h"
#include "group_names.h"
#include "my_messag_box.h"
#include "no_focus_delegate.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_result_codes.h"
#include "txt_rc.h"
#include "ui_group_show_dev.h"

namespace {

const int kGroupCamRight = 28;
const int kGroupCamNoRight = 2026;
const int kGroupCamWidths[] = {20, 220, 180, 200};

void GroupCamFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

GroupShowDev::GroupShowDev(QWidget* parent) : QWidget(parent), ui(new Ui::GroupShowDev)
{
    ui->setupUi(this);
    ui->oGroupAddBtn->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->oGroupModifyBtn->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->oGroupDelBtn->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());
    ui->oGroupConfigBtn->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());
    ui->verticalFrame->setObjectName(QStringLiteral("PanelBackgroud"));

    m_pCfgAction = new QAction(tr("Configuration"), this);
    m_pRestartAction = new QAction(tr("Restart"), this);
    connect(m_pCfgAction, &QAction::triggered, this, &GroupShowDev::on_remoteCfg);
    connect(m_pRestartAction, &QAction::triggered, this, &GroupShowDev::on_restart);
    ui->oGroupTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->oGroupTableView, &QWidget::customContextMenuRequested, this, &GroupShowDev::showGroupViewContextMenu);

    m_pModel = new GroupDevModelEx(ui->oGroupTableView, &m_rows);
    ui->oGroupTableView->setModel(m_pModel);
    ui->oGroupTableView->setItemDelegate(new NoFocusDelegate(ui->oGroupTableView));

    // m_groupId already starts as 1, so this counts as reading the same group again; there are no
    // ticks yet to keep.
    showCamera(1);
    for (int column = 0; column < int(sizeof(kGroupCamWidths) / sizeof(kGroupCamWidths[0])); ++column)
        ui->oGroupTableView->setColumnWidth(column, kGroupCamWidths[column]);

    connect(ui->oGroupTableView, &QAbstractItemView::entered, this, &GroupShowDev::mouseEnterGroupDevView);
    connect(ui->oGroupTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &GroupShowDev::onGroupTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &GroupShowDev::onFilter);
    // Queued, so the handler runs later in the widget's own thread, whichever thread calls Update.
    connect(this, &GroupShowDev::report_event, this, &GroupShowDev::OnEventReport, Qt::QueuedConnection);
    Svc()->AttachServiceEvent(this, SvcEvent::Devices::kGroup);
}

GroupShowDev::~GroupShowDev()
{
    // Detaching comes first, so that the service stops reporting to this object before its model
    // and ui are deleted.
    Svc()->DetachServiceEvent(this, SvcEvent::Devices::kGroup);
    delete m_pCfgAction;
    delete m_pRestartAction;
    delete m_pModel;
    delete ui;
}

void GroupShowDev::Update(CEventBean& event)
{
    // The event is only lent for this call, so the signal carries the pointer from Take;
    // OnEventReport must give it back through Release.
    emit report_event(m_events.Take(event));
}

void GroupShowDev::OnEventReport(CEventBean* event)
{
    // Copied by value first, because the pointer must not be used once Release has taken it back.
    const CEventBean copy = *event;
    m_events.Release(event);
    // A deletion only drops the tick here. The row itself stays until showCamera next rebuilds the
    // list.
    if (copy.nType == SvcEvent::Devices::kDeviceList && copy.w2 == SvcEvent::kOpDeleted) {
        // Its id given again names another device, never ticked.
        m_pModel->Ticks().Tick(DEV_ID(copy.w1), false);
        ui->oGroupTableView->viewport()->update();
    } else if (copy.nType == SvcEvent::Devices::kChanged) {
        showCamera(m_groupId);
    } else if (copy.nType == SvcEvent::Devices::kStatus) {
        // A status report patches the row without reading the group again; a device that is not
        // listed here matches nothing.
        for (GroupCameraRow& row : m_rows) {
            if (row.deviceId == copy.w1) {
                row.status = static_cast<int>(copy.w2);
                ui->oGroupTableView->viewport()->update();
                break;
            }
        }
    }
}

void GroupShowDev::showCamera(ORG_ID groupId)
{
    // The group shown read again (a change here or elsewhere) keeps the ticks of the
    // devices still listed; another group starts with none.
    const bool again = groupId == m_groupId;
    m_rows.clear();
    if (!again)
        m_pModel->Ticks().Clear();
    m_groupId = groupId;
    CGroupBean group;
    if (Svc()->GroupGetElement(groupId, group) != 0) {
        // A group that cannot be read leaves an empty table without ticks. m_groupId already names
        // it, so a later kChanged event tries the same group again.
        m_pModel->Ticks().Clear();
        m_pModel->RefreshModel();
        return;
    }
    for (const CCameraBean& camera : group.lstCamera) {
        // Only the low 32 bits of a camera id name the device; the mask cuts off the upper half.
        const DEV_ID deviceId = static_cast<DEV_ID>(static_cast<unsigned long long>(camera.lId) & 0xFFFFFFFFULL);
        CDeviceBean device;
        // A camera whose device cannot be read is left out; the rest are still listed.
        if (Svc()->DevGetElement(deviceId, device) != 0)
            continue;
        GroupCameraRow row;
        row.name = QString::fromUtf8(camera.strName.c_str());
        // A device of several cameras brings them all into the group: they are named.
        row.cameras = GroupNames::CamerasOf(group, deviceId);
        if (row.cameras.size() < 2)
            row.cameras.clear();
        // The second address wins when it is filled in; otherwise the first one is shown.
        row.address
            = QString::fromUtf8(device.strAddress2.empty() ? device.strAddress.c_str() : device.strAddress2.c_str());
        row.status = device.statusCode;
        row.deviceId = device.lId;
        row.groupId = groupId;
        m_rows.append(row);
    }
    // Must wait until m_rows is complete: run on the cleared list, it would find none of the
    // devices and drop their ticks.
    m_pModel->Ticks().KeepListed();
    m_pModel->RefreshModel();
}

void GroupShowDev::mouseEnterGroupDevView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void GroupShowDev::onFilter(const QString& text)
{
    m_pModel->FilterRows(text);
}

void GroupShowDev::onGroupTableViewHeaderClicked(int section)
{
    if (section == GroupDevModelEx::ColCheck)
        m_pModel->ToggleCheckAll();
}

bool GroupShowDev::MayManage() const
{
    // Only an answer of exactly 1 grants the right; any other value, an error code included,
    // counts as refused.
    return Svc()->SessionQueryUserPermission(kGroupCamRight) == 1;
}

// The pointer returned leads into m_rows and holds only until showCamera rebuilds the list, so a
// caller that opens a dialog must first copy what it needs.
const GroupCameraRow* GroupShowDev::CheckedOne() const
{
    if (m_pModel->Ticks().Ids().size() != 1) {
        GroupCamFailure(tr("Please select a record."));
        return nullptr;
    }
    const DEV_ID id = m_pModel->Ticks().Ids().first();
    for (const GroupCameraRow& row : m_rows)
        if (row.deviceId == id)
            return &row;
    return nullptr;
}

void GroupShowDev::on_oGroupConfigBtn_clicked()
{
    on_remoteCfg();
}

void GroupShowDev::on_remoteCfg()
{
    // The right is asked again at each call, so a change since InitPermission last set the buttons
    // still counts.
    if (!MayManage()) {
        ShowFailure(kGroupCamNoRight);
        return;
    }
    const GroupCameraRow* row = CheckedOne();
    if (!row)
        return;
    const int rc = Svc()->DevGotoRemoteConfig(row->deviceId, 0);
    if (rc != 0)
        ShowFailure(rc);
}

void GroupShowDev::on_restart()
{
    if (!MayManage()) {
        ShowFailure(kGroupCamNoRight);
        return;
    }
    // Serves only as the check that exactly one device is ticked; the device to restart comes from
    // the ticks after the answer.
    if (!CheckedOne())
        return;
    const QList<DEV_ID> ticked = m_pModel->Ticks().AtAnswer(
        [](int, int) { return MyMessagBox::ShowMessage(1, tr("Do you want to restart the device now?")) == 1; });
    m_pModel->Ticks().Clear();
    if (ticked.isEmpty())
        return;
    std::list<long long> ids(ticked.begin(), ticked.end());
    const int rc = Svc()->DevRebootSystem(ids);
    if (rc != 0)
        ShowFailure(rc);
}

QList<QAction*> GroupShowDev::ContextActions() const
{
    const QModelIndex index = ui->oGroupTableView->currentIndex();
    // The current index may be invalid or lie past the end of m_rows, and at() must not be called
    // with such a row.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (!SvcStatusOnline(m_rows.at(index.row()).status) || !MayManage())
        return {};
    return {m_pCfgAction};
}

void GroupShowDev::showGroupViewContextMenu()
{
    const QModelIndex index = ui->oGroupTableView->currentIndex();
    if (!index.isValid() || index.row() >= m_rows.size())
        return;
    QMenu* menu = new QMenu;
    menu->addActions(ContextActions());
    // exec returns once the menu is closed, so it can be deleted right after. The actions belong
    // to this widget and outlive the menu.
    menu->exec(QCursor::pos());
    delete menu;
}

void GroupShowDev::on_oGroupModifyBtn_clicked()
{
    const GroupCameraRow* row = CheckedOne();
    if (!row)
        return;
    // The id is copied because exec runs an event loop: a queued kChanged event may call
    // showCamera, which clears m_rows and leaves row dangling. Nothing after exec may use row.
    const DEV_ID deviceId = row->deviceId;
    GroupInfo dialog(this);
    dialog.setWindowTitle(tr("Camera Info"));
    dialog.SetGroupName(row->name);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The result needs no handling, as RenameCamera shows a refusal itself. The new name appears
    // when showCamera next reads the group.
    GroupNames::RenameCamera(deviceId, dialog.GetGroupName());
}

void GroupShowDev::on_oGroupTableView_doubleClicked(const QModelIndex& index)
{
    Q_UNUSED(index)
    if (ui->oGroupModifyBtn->isEnabled())
        on_oGroupModifyBtn_clicked();
}

void GroupShowDev::on_oGroupDelBtn_clicked()
{
    if (m_pModel->Ticks().Ids().isEmpty()) {
        GroupCamFailure(tr("Please select one or more devices."));
        return;
    }
    // The ticks as the answer finds them.
    const QList<DEV_ID> ticked = m_pModel->Ticks().AtAnswer(DevTicks::AskDelete);
    if (ticked.isEmpty())
        return;
    std::list<long long> keys;
    // Builds the camera keys with the group in the high 32 bits and the device in the low ones:
    // group 5 and device 7 give 0x0000000500000007. The mask on the device id keeps a
    // sign-extended value from overwriting the group half.
    const unsigned long long high = static_cast<unsigned long long>(m_groupId) << 32;
    for (DEV_ID id : ticked)
        keys.push_back(static_cast<long long>(high | (static_cast<unsigned long long>(id) & 0xFFFFFFFFULL)));
    const int rc = Svc()->GroupDeleteCamera(keys);
    // After a refusal the ticks stay, so the operator can try again with the same selection.
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    m_pModel->Ticks().Clear();
    showCamera(m_groupId);
}

void GroupShowDev::on_oGroupAddBtn_clicked()
{
    GroupImport dialog(this);
    // Called before exec, so the import dialog opens on the group shown here.
    dialog.SelectGroup(m_groupId);
    dialog.exec();
}

void GroupShowDev::InitPermission()
{
    const bool granted = MayManage();
    TxtRc::SetEnabledByRight(ui->oGroupAddBtn, granted);
    TxtRc::SetEnabledByRight(ui->oGroupConfigBtn, granted);
    TxtRc::SetEnabledByRight(ui->oGroupDelBtn, granted);
    TxtRc::SetEnabledByRight(ui->oGroupModifyBtn, granted);
}
