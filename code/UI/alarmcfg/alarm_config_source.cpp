/*
 * Lets the operator collect alarm sources in two steps: a click in the type tree picks an alarm
 * type, and the source tree then lists the devices or channels that can raise it.
 * OnClickAlarmTypeTree stores the choice in m_group and m_type and sets the matching filter;
 * SelchlChanged and on_btnAdd_clicked rely on both to know what the ticks mean. Add turns the
 * ticks into sources for the list, and SelchlChanged keeps ticked and listed sources together
 * within the limit.
 */
#include "alarm_config_source.h"

#include <QCursor>
#include <QTimer>
#include <QToolTip>

#include "alarm_config_sub_type.h"
#include "alarm_record_form.h"
#include "client_codes.h"
#include "pop_info.h"
#include "svc_settings.h"
#include "tree_item.h"
#include "tree_model.h"
#include "ui_alarm_config_source.h"

namespace {

const char* const kSourceStepFile = "code/UI/alarmconfig_source";
const int kGroupFirst = 5000;
const int kGroupCustom = 5001;
const int kGroupPanel = 5005;
const int kGroupDoor = 5006;
const int kGroupBells = 5007;
const int kGroupNone = 5009;
const int kBtnAddSubType = 100;
const int kBtnDelSubType = 101;
// A channel kind that stops GetDevChannels from asking for channels, so the devices themselves are
// what gets ticked.
const int kKindDevicesOnly = 10;
// Switches off the bell kind comparison in GetDevChannels.
const int kAnySubKind = 2;
const int kBellKindChannels = 9;
const int kRebuildDelayMs = 500;

// What the source tree lists for a type of a group: device mask, channel kind, sub-kind.
struct SourceFilter {
    int group;
    int deviceMask;
    int channelKind;
};

// The mask is tested bit by bit against the device type: 0x1040 lets types 0x1000 and 0x40
// through. Groups marked kKindDevicesOnly have to be the same ones that DeviceSources names, or
// ticks would be read from the wrong level of the tree.
const SourceFilter kSourceFilters[] = {
    {5000, 0x3FDF, kKindDevicesOnly},
    {5001, 0x20, kKindDevicesOnly},
    {5002, 0x9D17, 0},
    {5003, 0x9D17, 0},
    {5004, 0x3FFF, 2},
    {5005, 0x1040, 6},
    {5006, 0x2040, 7},
    {5007, 0x3FFF, kBellKindChannels},
};

// Null for a group without an entry, such as 5008 or kGroupNone.
const SourceFilter* FilterOfGroup(int group)
{
    for (const SourceFilter& filter : kSourceFilters)
        if (filter.group == group)
            return &filter;
    return nullptr;
}

// Callers pass their own __LINE__, so the log entry points to the place that met the group and not
// to this helper.
void LogInvalidGroup(int line, long long group)
{
    Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kSourceStepFile, line,
        QStringLiteral("Invalid alarm group %1").arg(group));
}

} // namespace

AlarmSrcPanel::AlarmSrcPanel(QWidget* parent) : DevicePanel(parent)
{
    m_bShowCount = m_channelKind != kKindDevicesOnly;
}

// The fields are set before ReloadTree so that the snapshot for the new build holds the new
// filter.
void AlarmSrcPanel::SetSrcFilter(int deviceMask, int channelKind, int subKind)
{
    m_deviceMask = deviceMask;
    m_channelKind = channelKind;
    m_subKind = subKind;
    m_bShowCount = channelKind != kKindDevicesOnly;
    ReloadTree();
}

bool AlarmSrcPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    // Reads the snapshot and not the members, so one tree build works with one filter even if
    // SetSrcFilter is called meanwhile.
    const Snapshot& state = State<Snapshot>();
    if ((device.nType & state.deviceMask) == 0)
        return false;
    // Without channels each device node is empty, so empty devices are kept in this mode; for the
    // other kinds a device without matching channels is not.
    keepEmpty = state.channelKind == kKindDevicesOnly;
    return true;
}

void AlarmSrcPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    const Snapshot& state = State<Snapshot>();
    if (state.channelKind == kKindDevicesOnly)
        return;
    const int result = Svc()->DevGetChannelList(device, state.channelKind, state.channelKind == 0 ? 1u : 0u, channels);
    if (result != 0) {
        ShowFailure(result);
        return;
    }
    const int subKind = state.subKind;
    // For the bell group the sub-kind is the id of the clicked type: with 1, only channels whose
    // nBellKind is 1 remain.
    if (state.channelKind == kBellKindChannels && subKind != kAnySubKind)
        channels.remove_if([subKind](const CChannelBean& channel) { return channel.nBellKind != subKind; });
}

// Copies the filter for one build. FilterDevice and GetDevChannels read this copy, so a new filter
// field has to be added here too.
std::shared_ptr<const DevicePanel::BuildState> AlarmSrcPanel::SnapshotState() const
{
    auto state = std::make_shared<Snapshot>();
    state->deviceMask = m_deviceMask;
    state->channelKind = m_channelKind;
    state->subKind = m_subKind;
    return state;
}

AlarmConfigSource::AlarmConfigSource(QWidget* parent)
    : QWidget(parent), ui(new Ui::AlarmConfigSource), m_group(kGroupNone)
{
    ui->setupUi(this);
    m_typeModel = new TreeModel(ui->oAlarmTypeTree, false, false, false, true, 0, nullptr);
    ui->oAlarmTypeTree->setModel(m_typeModel);
    ui->oAlarmSrcPanel->InitTree(true, false, false, false);
    ui->oSrcList->SetEditable(true);
    ui->frame->setObjectName(QStringLiteral("TableViewframe"));
    ui->btnAlarmType->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnAlarmSource->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnAdd->setObjectName(QStringLiteral("btnStep1"));
    ui->btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    connect(ui->oAlarmTypeTree, &TreeViewEx::click_left_button, this, &AlarmConfigSource::OnClickAlarmTypeTree);
    connect(ui->oAlarmTypeTree, &TreeViewEx::mouse_over_button, this, &AlarmConfigSource::OnMouseOverTreeButton);
    connect(ui->oAlarmSrcPanel, &DevicePanel::check_changed, this, &AlarmConfigSource::SelchlChanged);
}

AlarmConfigSource::~AlarmConfigSource()
{
    // Same order as on the plan page: detach the view, delete the model, then ui, which the first
    // line still needs.
    ui->oAlarmTypeTree->setModel(nullptr);
    delete m_typeModel;
    delete ui;
}

void AlarmConfigSource::SetLinkRules(std::list<CAlarmLinkRule>& rules)
{
    QList<CAlarmSrcBean> sources;
    for (const CAlarmLinkRule& rule : rules) {
        sources.append(rule.stSrc);
        // Sub-types used by the rules are passed to the service before InitAlarmType reads the
        // type lists below.
        if (rule.stSrc.lSubType > 0)
            Svc()->CheckAlarmSubType(rule.stSrc.lSubType);
    }
    ui->oSrcList->SetAlarmSrcList(sources);
    InitAlarmType();
}

void AlarmConfigSource::GetAlarmSrcList(QList<CAlarmSrcBean>& sources)
{
    ui->oSrcList->GetAlarmSrcList(sources);
}

// Rebuilds the type tree with one folder per group and the group's types under it. The begin and
// end calls have to enclose all additions.
void AlarmConfigSource::InitAlarmType()
{
    m_typeModel->BeginResetTree(false);
    // Group 5008 has no node and no filter, so its types are not offered.
    for (int group = kGroupFirst; group <= kGroupBells; ++group) {
        TreeItem* node = AddGroupNode(group, nullptr);
        std::list<long long> types;
        Svc()->GetAlarmType(group, types);
        for (long long type : types)
            AddTypeNode(group, type, node);
    }
    m_typeModel->EndResetTree(true, false);
}

// Returns null for a group it has no name for. Only panel and door folders get an Add button,
// since their types are sub-types the operator manages.
TreeItem* AlarmConfigSource::AddGroupNode(int group, TreeItem* parent)
{
    CTreeItemBean bean;
    bean.id = qlonglong(group);
    switch (group) {
    case 5000:
        bean.name = tr("Device");
        break;
    case kGroupCustom: {
        // This folder takes its name from the configured product name, not from a translated text.
        CCustomizedInfo info;
        Svc()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
        bean.name = QString::fromUtf8(info.strProductName.c_str());
        break;
    }
    case 5002:
        bean.name = tr("Video Channel");
        break;
    case 5003:
        bean.name = tr("VCA");
        break;
    case 5004:
        bean.name = tr("Alarm Input");
        break;
    case kGroupPanel:
        bean.name = tr("Alarm Control Panel");
        break;
    case kGroupDoor:
        bean.name = tr("Door Access Control");
        break;
    case kGroupBells:
        bean.name = tr("External Alarm");
        break;
    default:
        return nullptr;
    }
    TreeItem item;
    item.SetBean(bean);
    item.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    if (group == kGroupPanel || group == kGroupDoor) {
        item.SetButtons({TreeItemButton(kBtnAddSubType, QStringLiteral(":/pic/button/add_normal.png"))});
        item.SetButtonHoverIcons({QStringLiteral(":/pic/button/add_active.png")});
    }
    return m_typeModel->AddItem(&item, parent);
}

// The meaning of type depends on the group: a bell kind for external alarms, a sub-type for panels
// and doors, and an alarm type otherwise. Only sub-types get a Delete button.
TreeItem* AlarmConfigSource::AddTypeNode(int group, long long type, TreeItem* parent)
{
    CTreeItemBean bean;
    bean.id = qlonglong(type);
    bean.nodeType = TREE_NODE_ALARM_TYPE;
    TreeItem item;
    if (group == kGroupBells) {
        bean.name = AlarmRecordForm::GetEmergencyBellText(int(type));
    } else if (group == kGroupPanel || group == kGroupDoor) {
        const ALARM_TYPE_E kind = group == kGroupPanel ? ALARM_TYPE_ALARM_PANEL : ALARM_TYPE_DOOR_ACCESS;
        bean.name = AlarmRecordForm::GetAlarmTypeText(kind, type);
        item.SetButtons({TreeItemButton(kBtnDelSubType, QStringLiteral(":/pic/button/del_normal.png"))});
        item.SetButtonHoverIcons({QStringLiteral(":/pic/button/del_active.png")});
    } else {
        // Recovery alarms get no node, so they cannot be chosen as a source type.
        if (Svc()->IsRecoverAlarm(int(type)))
            return nullptr;
        bean.name = AlarmRecordForm::GetAlarmTypeText(ALARM_TYPE_E(type), -1);
    }
    item.SetBean(bean);
    return m_typeModel->AddItem(&item, parent);
}

void AlarmConfigSource::InitAlarmTypeLater()
{
    // The rebuild runs from the event loop once the click handler has returned, not while the view
    // is still handling a click on a node that would be replaced. With the page as context, it is
    // dropped if the page is destroyed first.
    QTimer::singleShot(kRebuildDelayMs, this, &AlarmConfigSource::InitAlarmType);
}

void AlarmConfigSource::OnClickAlarmTypeTree(long button, QModelIndex& /*index*/)
{
    TreeItem* node = ui->oAlarmTypeTree->GetCurrentItem();
    if (!node)
        return;
    const qlonglong id = node->bean.IdValue();
    // The node's buttons are handled before its kind, so adding or deleting a sub-type leaves
    // m_group, m_type and the source tree as they were.
    if (button == kBtnDelSubType) {
        Svc()->RemoveAlarmSubType(id);
        InitAlarmTypeLater();
        return;
    }
    if (button == kBtnAddSubType) {
        if (id != kGroupPanel && id != kGroupDoor) {
            LogInvalidGroup(__LINE__, id);
            return;
        }
        // The first argument is true for a panel sub-type and false for a door one.
        AlarmConfigSubType dialog(id == kGroupPanel, this);
        if (dialog.exec() == QDialog::Accepted)
            InitAlarmTypeLater();
        return;
    }
    if (node->bean.nodeType != TREE_NODE_ALARM_TYPE) {
        m_group = kGroupNone;
        m_type = -1;
        // A click on a folder empties the source tree: no device type passes a mask of 0.
        ui->oAlarmSrcPanel->SetSrcFilter(0, kKindDevicesOnly, kAnySubKind);
        return;
    }
    TreeItem* parent = node->Parent();
    if (!parent || m_typeModel->IsRoot(parent))
        return;
    const qlonglong group = parent->bean.IdValue();
    const SourceFilter* filter = FilterOfGroup(int(group));
    // The lookup narrows the id to int, so the full value is compared again. An id of 4294972296
    // would narrow to 5000 and find a filter, but fails here.
    if (!filter || group != filter->group) {
        LogInvalidGroup(__LINE__, group);
        return;
    }
    m_group = filter->group;
    m_type = id;
    ui->oAlarmSrcPanel->SetSrcFilter(
        filter->deviceMask, filter->channelKind, m_group == kGroupBells ? int(id) : kAnySubKind);
}

void AlarmConfigSource::OnMouseOverTreeButton(int button)
{
    if (button == kBtnDelSubType)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
    else if (button == kBtnAddSubType)
        QToolTip::showText(QCursor::pos(), tr("Add"));
}

// Tells whether ticks stand for devices or for channels in the current group.
bool AlarmConfigSource::DeviceSources() const
{
    return m_group == kGroupFirst || m_group == kGroupCustom;
}

void AlarmConfigSource::SelchlChanged()
{
    QList<qlonglong> ticked;
    if (DeviceSources())
        ui->oAlarmSrcPanel->GetSelectDevices(ticked, false);
    else
        ui->oAlarmSrcPanel->GetSelectChannels(ticked, false);
    // Ticks count on top of the sources already listed, even where both name the same one. With
    // nothing ticked there is no message, even if the list is full.
    if (!ticked.isEmpty() && ticked.size() + ui->oSrcList->GetAlarmSrcCount() > kMaxAlarmSources) {
        // Takes the last change back before the message appears, so the tree is within the limit
        // again while it is shown.
        ui->oAlarmSrcPanel->RestoreCheck();
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The number of selected alarm sources reached the upper limit.")));
    }
}

void AlarmConfigSource::on_btnAdd_clicked()
{
    QList<qlonglong> ticked;
    const bool any = DeviceSources() ? ui->oAlarmSrcPanel->GetSelectDevices(ticked, true)
                                     : ui->oAlarmSrcPanel->GetSelectChannels(ticked, true);
    if (!any)
        return;
    QList<CAlarmSrcBean> sources;
    for (qlonglong id : ticked) {
        CAlarmSrcBean source;
        source.lSrcId = id;
        // Bell sources are all stored under the input alarm type, as the bell kind only narrowed
        // the tree. Panel and door sources share one alarm type per group and carry the clicked
        // type as sub-type; for the rest the clicked type is the alarm type.
        if (m_group == kGroupBells) {
            source.nAlarmType = ALARM_TYPE_INPUT_START;
        } else if (m_group == kGroupDoor || m_group == kGroupPanel) {
            source.nAlarmType = m_group == kGroupDoor ? ALARM_TYPE_DOOR_ACCESS : ALARM_TYPE_ALARM_PANEL;
            source.lSubType = m_type;
        } else {
            source.nAlarmType = int(m_type);
        }
        sources.append(source);
    }
    ui->oSrcList->AddAlarmSrcList(sources);
    // Comes after the sources are listed, so that they are not counted a second time as ticks at
    // the next change.
    ui->oAlarmSrcPanel->ClearCheck();
}
