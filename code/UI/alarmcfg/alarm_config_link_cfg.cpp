/*
 * Shows, edits and stores the linkage of one alarm type of one camera or device. OnSelCamera and
 * OnSelDevice set the source key and mode and choose a type menu; OnActionTriggered sets the type;
 * LoadLinkCfg then reads the matching linkage into m_linkCfg and shows it. CheckLinkCfgChanged
 * compares the widgets with m_linkCfg and must run before the source, type or input changes, since
 * saving uses the current ones. Library events arrive through Update and are handled in
 * onEventReport after a queued signal.
 */
#include "alarm_config_link_cfg.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QHeaderView>
#include <QListView>
#include <QMenu>

#include "alarm_record_form.h"
#include "client_codes.h"
#include "copy_alarm_cfg_dlg.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_events.h"
#include "sys_config_dlg.h"
#include "ui_alarm_config_link_cfg.h"
#include "video_types.h"

namespace {

const int kLinkTabParameters = 0;
const int kLinkTabActions = 1;
const int kEmailSettingsPage = 8;
// The bit tested at the end of LoadLinkCfg: 13 in camera mode, 14 in device mode.
const unsigned int kLinkCapCamera = 1u << 13;
const unsigned int kLinkCapDevice = 1u << 14;

// Device types the linkage keys and menus tell apart.
const int kLinkTypeRecorder = 1;
// The B types share their device menus with the plain ones, but LinkKeyAndCode sends a device code
// along with their linkage.
const int kLinkTypeRecorderB = 36869;
const int kLinkTypeCamera = 2;
const int kLinkTypeCameraB = 36868;
const int kLinkTypeEncoderKeyed = 36866;
const int kLinkTypeCloudRecorder = 36870;
const int kLinkTypeCloudCamera = 36871;

const int kLinkTypeDeviceOnline = 18;
const int kLinkTypeDeviceOffline = 19;
const int kLinkTypeHighTemperature = 22;
const int kLinkTypeMotionStart = 501;
const int kLinkTypeInputStart = 601;
const int kLinkTypeInputEnd = 602;

bool LinkSourceOnline(int status)
{
    // Any status outside these three makes LoadLinkCfg lock the page without asking for the
    // linkage.
    return status == 0 || status == 2014 || status == 5095;
}

// Types for which the "Alarm Parameters" tab is offered.
bool HasAlarmParameters(int type)
{
    // OnActionTriggered opens the parameter tab for these types and the action tab for the rest.
    // Menus also offer types that are not listed here, such as 904.
    switch (type) {
    case 22:
    case 23:
    case 24:
    case 501:
    case 502:
    case 503:
    case 504:
    case 601:
    case 602:
    case 901:
    case 902:
        return true;
    default:
        return false;
    }
}

long long LinkLow32(long long id)
{
    // Keeps the low 32 bits as a signed number: 0x200000007 gives 7, and -1 stays -1, so the "no
    // source" mark survives.
    return static_cast<long long>(static_cast<int>(id & 0xFFFFFFFFLL));
}

} // namespace

// The device type last handed to BuildDeviceMenu, or -1 before the first. It is shared by all
// instances of this class.
int AlarmConfigLinkCfg::s_menuDeviceType = -1;

AlarmConfigLinkCfg::AlarmConfigLinkCfg(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmConfigLinkCfg)
{
    qRegisterMetaType<CEventBean*>("CEventBean*");
    qRegisterMetaType<std::list<CResourceBean>>("std::list<CResourceBean>");
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->oAlarmTypeBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oAlarmParaBtn->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->btnMail->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->oSaveBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCopy->setObjectName(QStringLiteral("IconToolBtn"));
    ui->btnMail->setIcon(QIcon(QStringLiteral(":/pic/button/email_normal.png")));
    ui->btnCopy->setIcon(QIcon(QStringLiteral(":/pic/plan/copy.png")));
    ui->oAddBtn->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
        QStringLiteral(":/pic/button/add_disabled.png"));
    ui->oDeleteBtn->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
        QStringLiteral(":/pic/button/del_active.png"), QStringLiteral(":/pic/button/del_disabled.png"));
    ui->oSwitchInCombo->setView(new QListView(ui->oSwitchInCombo));

    ui->tableWidget->verticalHeader()->setDefaultSectionSize(36);

    m_typeGroup = new QActionGroup(this);
    // Room for 100 types; the library may list more, which are not offered.
    m_typeActionCount = qMin(ALARM_CAPABILITY_COUNT, kMaxTypeActions);
    // Action i belongs to entry i of ALARM_CAPABILITY_SET; GetTypeAction and OnActionTriggered
    // rely on the shared index to translate between them.
    for (int i = 0; i < m_typeActionCount; ++i) {
        const QString text = AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(ALARM_CAPABILITY_SET[i]), -1);
        // The group owns the actions and the menus only show them, so they outlive each menu that
        // SetTypeMenu deletes.
        m_typeActions[i] = new QAction(text, m_typeGroup);
    }
    connect(m_typeGroup, &QActionGroup::triggered, this, &AlarmConfigLinkCfg::OnActionTriggered);

    m_alarmInput = new AlarmInput(this);
    m_wallGroup = new QButtonGroup(this);
    // Lets several wall buttons be checked at the same time.
    m_wallGroup->setExclusive(false);
    connect(m_wallGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
        &AlarmConfigLinkCfg::onAlarmPZWallClicked);
    connect(m_alarmInput, &AlarmInput::showInputNumberSig, this, &AlarmConfigLinkCfg::showInputNumberSlot);
    ui->oAlarmParaLayout->addWidget(m_alarmInput);
    ui->oAlarmTabWgt->setTabEnabled(kLinkTabParameters, false);
    ui->oAlarmTabWgt->setEnabled(false);
    m_alarmInput->hide();

    connect(this, &AlarmConfigLinkCfg::eventType, this, &AlarmConfigLinkCfg::showByEventType);
    connect(ui->oAlarmTabWgt, &QTabWidget::currentChanged, this, &AlarmConfigLinkCfg::showTabByIndex);

    InitTable();
    connect(ui->tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this, &AlarmConfigLinkCfg::checkAll);

    // LoadLinkCfg reads these fields, so they are set first; without a source and a type it locks
    // the page.
    m_alarmType = kNoAlarmType;
    m_inputName.clear();
    m_sourceKey = -1;
    m_deviceMode = false;
    m_cameraId = -1;
    m_hasInputs = true;
    LoadLinkCfg();

    ui->btnCopy->hide();
    ui->oSwitchInCombo->clear();
    ui->oSwitchInCombo->hide();
    ui->oAlarmInputNameLbl->hide();

    // Connected only after the first load and the clearing of the combo box, so that setting up
    // does not run changeBySwitchId.
    connect(ui->oSwitchInCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &AlarmConfigLinkCfg::changeBySwitchId);
    // Queued, so that the reload runs in the panel's own thread and not in the thread that calls
    // Update.
    connect(this, &AlarmConfigLinkCfg::report_event, this, &AlarmConfigLinkCfg::onEventReport, Qt::QueuedConnection);
    Svc()->AttachServiceEvent(this, SvcEvent::Devices::kGroup);
}

AlarmConfigLinkCfg::~AlarmConfigLinkCfg()
{
    // No new event may arrive while the copies in flight are freed.
    Svc()->DetachServiceEvent(this, SvcEvent::Devices::kGroup);
    delete m_alarmInput;
    m_alarmInput = nullptr;
    delete ui;
    QMutexLocker lock(&m_pendingMutex);
    qDeleteAll(m_pendingEvents);
    m_pendingEvents.clear();
}

void AlarmConfigLinkCfg::ResetSource()
{
    // Forgets the source without the question CheckLinkCfgChanged would ask, so unsaved edits are
    // not offered for saving.
    m_sourceKey = -1;
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::HideAlarmInput()
{
    m_alarmInput->hide();
}

void AlarmConfigLinkCfg::SetAlarmInputVisible(bool visible)
{
    // Clearing a combo box with a chosen entry moves its index to -1, which runs changeBySwitchId.
    if (!visible)
        ui->oSwitchInCombo->clear();
    ui->oSwitchInCombo->setVisible(visible);
    ui->oAlarmInputNameLbl->setVisible(visible);
}

QAction* AlarmConfigLinkCfg::GetTypeAction(int alarmType) const
{
    for (int i = 0; i < m_typeActionCount; ++i) {
        if (ALARM_CAPABILITY_SET[i] == alarmType)
            return m_typeActions[i];
    }
    // The type is not among the actions made. AddTypeEntry then adds nothing, and
    // OnActionTriggered takes the null as "no type".
    return nullptr;
}

void AlarmConfigLinkCfg::SetSaveEnabled(bool enabled)
{
    ui->oAlarmTabWgt->setEnabled(enabled);
    ui->oSaveBtn->setEnabled(enabled);
}

// ---- alarm-type menus -------------------------------------------------------------------

void AlarmConfigLinkCfg::AddTypeEntry(QMenu* menu, int alarmType)
{
    if (QAction* action = GetTypeAction(alarmType))
        menu->addAction(action);
}

void AlarmConfigLinkCfg::SetTypeMenu(QMenu* menu)
{
    // The button gets the new menu before the old one is deleted, so it is not left pointing at a
    // deleted menu.
    ui->oAlarmTypeBtn->setMenu(menu);
    delete m_typeMenu;
    m_typeMenu = menu;
}

QMenu* AlarmConfigLinkCfg::BuildCameraMenu(int deviceType)
{
    // Only type 1 takes the recorder layout: it has no "online" entry, and types 901 and 902 go
    // under VCA instead of Event.
    const bool recorder = deviceType == kLinkTypeRecorder;
    auto* menu = new QMenu(this);
    QMenu* online = menu->addMenu(tr("Online/Offline"));
    if (!recorder)
        AddTypeEntry(online, kLinkTypeDeviceOnline);
    AddTypeEntry(online, kLinkTypeDeviceOffline);
    QMenu* vca = menu->addMenu(tr("VCA"));
    for (int type : {904, 905, 903, 906, 908, 915, 916})
        AddTypeEntry(vca, type);
    QMenu* events = menu->addMenu(tr("Event"));
    for (int type : {501, 502, 503, 504, 601, 602, 1200})
        AddTypeEntry(events, type);
    for (int type : {901, 902})
        AddTypeEntry(recorder ? vca : events, type);
    return menu;
}

// Offers a flat list of types and sets chosen to the one to start with. For any other device type
// it returns null and leaves chosen as it was.
QMenu* AlarmConfigLinkCfg::BuildDeviceMenu(const CDeviceBean& device, int& chosen)
{
    auto* menu = new QMenu(this);
    if (device.nType == kLinkTypeRecorder || device.nType == kLinkTypeRecorderB) {
        for (int type : {18, 19, 16, 1, 9, 12, 14, 11})
            AddTypeEntry(menu, type);
        std::list<CResourceBean> inputs;
        // Input alarms are offered only if the recorder reports at least one input; a failed query
        // counts as none.
        if (Svc()->DevGetSwitchInList(device.lId, inputs) == 0 && !inputs.empty()) {
            AddTypeEntry(menu, kLinkTypeInputStart);
            AddTypeEntry(menu, kLinkTypeInputEnd);
        }
        chosen = kLinkTypeDeviceOnline;
        return menu;
    }
    if (device.nType == kLinkTypeCamera || device.nType == kLinkTypeCameraB) {
        for (int type : {22, 23, 24, 18, 19})
            AddTypeEntry(menu, type);
        chosen = kLinkTypeHighTemperature;
        return menu;
    }
    // The menu already has the panel as its parent, so it would stay until the panel goes if it
    // were not deleted here.
    delete menu;
    return nullptr;
}

// ---- source selection -------------------------------------------------------------------

void AlarmConfigLinkCfg::OnSelCamera(CHN_ID id)
{
    // Comes first, while the key, mode and type still describe the source being left; a save has
    // to go to that one.
    CheckLinkCfgChanged();
    ui->oAlarmTabWgt->setEnabled(true);
    ui->oAlarmTabWgt->setTabEnabled(kLinkTabParameters, true);
    if (ui->oConfigurationWidget->isHidden() && m_alarmType != kLinkTypeInputStart
        && m_alarmType != kLinkTypeMotionStart) {
        ui->oAlarmTabWgt->setCurrentIndex(kLinkTabActions);
        ui->oAlarmTabWgt->setTabEnabled(kLinkTabParameters, false);
    } else {
        ui->oAlarmTabWgt->setCurrentIndex(kLinkTabParameters);
    }
    // The whole channel id is kept as the linkage key, while its low 32 bits are what
    // DevGetElement takes. An id of -1 gives -1 for both, and LoadLinkCfg then locks the page.
    m_cameraId = id;
    m_sourceKey = LinkLow32(id);
    m_deviceMode = false;
    if (id == -1) {
        ui->oAlarmTypeBtn->setEnabled(false);
        ui->oSwitchInCombo->setEnabled(false);
        ui->oAlarmTabWgt->setCurrentIndex(kLinkTabActions);
        ui->oAlarmTabWgt->setEnabled(false);
    } else {
        ui->oAlarmTypeBtn->setEnabled(true);
        ui->oSwitchInCombo->setEnabled(true);
        ui->oAlarmTabWgt->setEnabled(true);
        CDeviceBean device;
        Svc()->DevGetElement(m_sourceKey, device);
        SetTypeMenu(BuildCameraMenu(device.nType));
        // A recorder starts with "offline" because its camera menu has no "online" entry.
        OnActionTriggered(
            GetTypeAction(device.nType == kLinkTypeRecorder ? kLinkTypeDeviceOffline : kLinkTypeDeviceOnline));
    }
    // OnActionTriggered has not run for id -1, so this load is what clears and locks the page
    // then.
    LoadLinkCfg();
    showByEventType(m_alarmType);
}

void AlarmConfigLinkCfg::OnSelDevice(DEV_ID id)
{
    // The edits belong to the source being left, so the question comes before the key and mode
    // change.
    CheckLinkCfgChanged();
    ui->oAlarmTabWgt->setEnabled(true);
    ui->oAlarmTabWgt->setTabEnabled(kLinkTabParameters, true);
    if (ui->oConfigurationWidget->isHidden()) {
        ui->oAlarmTabWgt->setCurrentIndex(kLinkTabActions);
        ui->oAlarmTabWgt->setTabEnabled(kLinkTabParameters, false);
    } else {
        ui->oAlarmTabWgt->setCurrentIndex(kLinkTabParameters);
    }
    // A device's key is its whole id.
    m_sourceKey = id;
    m_deviceMode = true;
    if (id == -1) {
        ui->oAlarmTypeBtn->setEnabled(false);
        ui->oSwitchInCombo->setEnabled(false);
        ui->oAlarmTabWgt->setEnabled(false);
        LoadLinkCfg();
        return;
    }
    ui->oAlarmTypeBtn->setEnabled(true);
    ui->oSwitchInCombo->setEnabled(true);
    CDeviceBean device;
    if (Svc()->DevGetElement(id, device) != 0) {
        // A device that cannot be read counts as no source; LoadLinkCfg shows an empty, locked
        // page for the key -1.
        m_sourceKey = -1;
        LoadLinkCfg();
        return;
    }
    const int type = device.nType;
    // The menu and the chosen alarm type are kept between devices of the same type. Type 1 is
    // rebuilt each time, because its input entries depend on the particular recorder.
    if (type != s_menuDeviceType || type == kLinkTypeRecorder) {
        s_menuDeviceType = type;
        int chosen = kNoAlarmType;
        QMenu* menu = BuildDeviceMenu(device, chosen);
        if (!menu) {
            m_sourceKey = -1;
            LoadLinkCfg();
            return;
        }
        SetTypeMenu(menu);
        OnActionTriggered(GetTypeAction(chosen));
    } else if (type != kLinkTypeRecorderB && type != kLinkTypeCamera && type != kLinkTypeCameraB) {
        // The type is the same as last time but has no menu. Since s_menuDeviceType is set before
        // BuildDeviceMenu returns null, a second such device comes here instead of trying again.
        m_sourceKey = -1;
        LoadLinkCfg();
        return;
    }
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::OnActionTriggered(QAction* action)
{
    // Asked before m_alarmType changes, so that a save still goes to the type the edits were made
    // for.
    CheckLinkCfgChanged();
    // Stays unset for a null or unknown action, which makes LoadLinkCfg lock the page.
    m_alarmType = kNoAlarmType;
    int found = -1;
    for (int i = 0; action && i < m_typeActionCount; ++i) {
        if (m_typeActions[i] == action) {
            found = i;
            break;
        }
    }
    if (found >= 0) {
        m_alarmType = ALARM_CAPABILITY_SET[found];
        ui->oAlarmTypeBtn->setText(action->text());
    }
    if (found >= 0 && HasAlarmParameters(m_alarmType)) {
        ui->oConfigurationWidget->show();
        ui->oAlarmTabWgt->setTabEnabled(kLinkTabParameters, true);
        ui->oAlarmTabWgt->setCurrentIndex(kLinkTabParameters);
    } else {
        ui->oConfigurationWidget->hide();
        ui->oAlarmTabWgt->setTabEnabled(kLinkTabParameters, false);
        ui->oAlarmTabWgt->setCurrentIndex(kLinkTabActions);
    }
    // Inputs are assumed until showInputNumberSlot receives an empty list. The reset must come
    // before the signal, which leads to LoadAlarmInput and may bring that list.
    m_hasInputs = true;
    emit eventType(m_alarmType);
    // Loads after the signal, because the input name in the combo box is part of the request.
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::showByEventType(int alarmType)
{
    m_alarmInput->hide();
    if (alarmType == kLinkTypeInputStart || alarmType == kLinkTypeInputEnd) {
        ui->oSwitchInCombo->show();
        ui->oAlarmInputNameLbl->show();
        // When the inputs load, their own panel replaces the general parameter widget; when they
        // do not, the general widget is shown.
        if (m_alarmInput->LoadAlarmInput(m_sourceKey) == 0) {
            ui->oConfigurationWidget->hide();
            m_alarmInput->show();
        } else {
            ui->oConfigurationWidget->show();
        }
        return;
    }
    if (alarmType == kLinkTypeMotionStart)
        ui->oConfigurationWidget->show();
    // Other types have no input. Emptying the combo box also makes the next LoadLinkCfg ask with
    // an empty input name.
    ui->oSwitchInCombo->clear();
    ui->oSwitchInCombo->hide();
    ui->oAlarmInputNameLbl->hide();
}

void AlarmConfigLinkCfg::showTabByIndex(int index)
{
    // Sends a switch to the disabled parameter tab back to the actions. The nested signal carries
    // the other index, so it stops there.
    if (index == kLinkTabParameters && !ui->oAlarmTabWgt->isTabEnabled(kLinkTabParameters))
        ui->oAlarmTabWgt->setCurrentIndex(kLinkTabActions);
}

void AlarmConfigLinkCfg::changeBySwitchId()
{
    // m_inputName still names the input being left, because only LoadLinkCfg takes over the new
    // text. A save therefore goes to the old input although the combo box already shows the new
    // one.
    CheckLinkCfgChanged();
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::showInputNumberSlot(std::list<CResourceBean> inputs)
{
    ui->oSwitchInCombo->clear();
    // Without inputs there is nothing to link, and LoadLinkCfg turns the tabs and the save button
    // off by this flag.
    if (inputs.empty())
        m_hasInputs = false;
    // The first entry added to an empty combo box becomes current, which runs changeBySwitchId and
    // so loads that input's linkage.
    for (const CResourceBean& input : inputs)
        ui->oSwitchInCombo->addItem(QString::fromUtf8(input.strName.c_str()), static_cast<int>(input.lNumber));
}

// ---- loading and saving -----------------------------------------------------------------

void AlarmConfigLinkCfg::LinkKeyAndCode(const CDeviceBean& device, long long& key, std::string& code) const
{
    // A camera's linkage is its own, not its recorder's: keyed by the whole channel id.
    key = m_deviceMode ? m_sourceKey : m_cameraId;
    code.clear();
    const int type = device.nType;
    // Online and offline alarms are addressed differently from the rest for some types. A 36870
    // device with code "AB1201" gives the code "AB12" and the low 32 bits of lSecondId as key; for
    // other alarm types it keeps the whole code and the key set above.
    if (m_alarmType == kLinkTypeDeviceOnline || m_alarmType == kLinkTypeDeviceOffline) {
        if (type == kLinkTypeCloudRecorder) {
            key = LinkLow32(device.lSecondId);
            // A code shorter than two characters is kept whole, as the unsigned size() - 2 would
            // wrap round to a huge length.
            code = device.strCode.size() < 2 ? device.strCode : device.strCode.substr(0, device.strCode.size() - 2);
        } else if (type == kLinkTypeCameraB) {
            code = device.strCode;
        } else if (type == kLinkTypeEncoderKeyed) {
            key = LinkLow32(device.lSecondId);
        }
    } else if (type == kLinkTypeCameraB || type == kLinkTypeCloudRecorder) {
        code = device.strCode;
    }
    // These two types send their code with every alarm type. A type matched by no branch keeps the
    // empty code.
    if (type == kLinkTypeRecorderB || type == kLinkTypeCloudCamera)
        code = device.strCode;
}

void AlarmConfigLinkCfg::LoadLinkCfg()
{
    // Emptied first, so that a refused load shows no linkage and leaves nothing old for
    // CheckLinkCfgChanged to compare with.
    m_linkCfg.Clear();
    // Fixed at load time; saving and copying use this name and do not read the combo box again.
    m_inputName = ui->oSwitchInCombo->currentText();
    CDeviceBean device;
    if (m_sourceKey == -1 || m_alarmType == kNoAlarmType) {
        SetEditable(false);
        // A source without a type still offers its type menu.
        ui->oAlarmTypeBtn->setEnabled(m_sourceKey != -1 && ui->oAlarmTypeBtn->menu());
    } else if (Svc()->DevGetElement(m_sourceKey, device) != 0 || !LinkSourceOnline(device.statusCode)) {
        SetEditable(false);
    } else {
        long long key = -1;
        std::string code;
        LinkKeyAndCode(device, key, code);
        const int rc = Svc()->AlarmGetLink(key, code, m_alarmType, m_inputName.toUtf8().toStdString(), m_linkCfg);
        if (rc != 0) {
            m_linkCfg.Clear();
            ShowFailure(rc);
            SetEditable(false);
        } else {
            SetEditable(true);
            // SetEditable has just enabled both, without regard to the inputs, so these lines must
            // follow it.
            ui->oAlarmTabWgt->setEnabled(m_hasInputs);
            ui->oSaveBtn->setEnabled(m_hasInputs);
        }
    }
    // Runs after failures too, so the widgets do not keep the linkage of the previous source.
    ShowLinkCfg();

    CChannelBean channel;
    if (m_deviceMode)
        Svc()->GetChnInfo(m_sourceKey & 0xFFFFFFFFLL, channel);
    else
        Svc()->GetChnInfo(m_cameraId, channel);
    // Must stay after the branches above, which may have enabled these widgets. A source without
    // the capability bit can still have its alarm type switched and its linkage loaded, but not
    // edited, copied or saved.
    if (!(channel.uCapability & (m_deviceMode ? kLinkCapDevice : kLinkCapCamera))) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui->checkSendMail, ui->btnMail, ui->oSaveBtn, ui->btnCopy,
                 ui->oAddBtn, ui->oDeleteBtn, ui->tableWidget})
            w->setEnabled(false);
    }
}

void AlarmConfigLinkCfg::SetEditable(bool on)
{
    for (QWidget* w :
        std::initializer_list<QWidget*>{ui->label, ui->oSaveBtn, ui->btnCopy, ui->oAddBtn, ui->oAlarmParaBtn,
            ui->oAlarmTypeBtn, ui->oSwitchInCombo, ui->oDeleteBtn, ui->tableWidget, ui->checkSendMail, ui->btnMail})
        w->setEnabled(on);
    // Turning editing on leaves the parameter tab alone, because whether it is offered depends on
    // the alarm type. Turning it off moves to the action tab and closes the parameter tab.
    ui->oAlarmTabWgt->setTabEnabled(kLinkTabActions, on);
    if (!on) {
        ui->oAlarmTabWgt->setCurrentIndex(kLinkTabActions);
        ui->oAlarmTabWgt->setTabEnabled(kLinkTabParameters, false);
    }
}

bool AlarmConfigLinkCfg::SaveLinkCfg(bool notify)
{
    CAlarmLinkActCfg cfg;
    // Nothing is stored when the widgets give no usable linkage.
    if (!CollectLinkCfg(cfg, notify))
        return false;
    CDeviceBean device;
    Svc()->DevGetElement(m_sourceKey, device);
    long long key = -1;
    std::string code;
    // The same key and code as in LoadLinkCfg, so that the next load finds what is stored here.
    LinkKeyAndCode(device, key, code);
    const int rc = Svc()->AlarmSetLink(key, code, m_alarmType, m_inputName.toUtf8().toStdString(), cfg);
    if (rc != 0) {
        ShowFailure(rc);
        return false;
    }
    // Makes the stored values the new basis for CheckLinkCfgChanged. This comes before the input
    // settings are saved, so a failure there does not make the stored linkage look changed.
    m_linkCfg.nSendMail = cfg.nSendMail;
    m_linkCfg.mapAct = cfg.mapAct;
    // The linkage is stored; a failing input save is still told, not hidden by success.
    const int inputRc = SaveAlarmInputIfShown();
    if (inputRc != 0) {
        ShowFailure(inputRc);
        return false;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Configuration succeeded")));
    return true;
}

int AlarmConfigLinkCfg::SaveAlarmInputIfShown()
{
    // isVisibleTo asks whether the input panel would show if that ancestor were visible, so its
    // settings are saved even while another tab is in front. Zero is returned when there is
    // nothing to save, which the caller takes as success.
    if ((m_alarmType == kLinkTypeInputStart || m_alarmType == kLinkTypeInputEnd)
        && m_alarmInput->isVisibleTo(ui->scrollAreaWidgetContents))
        return m_alarmInput->SaveAlarmInput(m_sourceKey);
    return 0;
}

void AlarmConfigLinkCfg::CheckLinkCfgChanged()
{
    CAlarmLinkActCfg shown;
    CollectLinkCfg(shown, false);
    if (shown == m_linkCfg)
        return;
    // Answer 1 saves to the current source, type and input; any other answer puts the values of
    // m_linkCfg back into the widgets.
    if (MyMessagBox::ShowMessage(
            1, tr("Settings of the current alarm-triggered action have changed. Save the settings?"))
        == 1)
        SaveLinkCfg(false);
    else
        ShowLinkCfg();
}

// ---- buttons ----------------------------------------------------------------------------

void AlarmConfigLinkCfg::on_oSaveBtn_clicked()
{
    SaveLinkCfg(true);
}

void AlarmConfigLinkCfg::on_btnCopy_clicked()
{
    auto* dialog = new CopyAlarmCfgDlg(std::list<long long>(), this);
    CDeviceBean device;
    Svc()->DevGetElement(m_sourceKey, device);
    dialog->SetCopyMode(m_deviceMode, device.nType);
    if (dialog->exec() != QDialog::Accepted) {
        // The dialog has the panel as its parent, so both ways out delete it; otherwise one would
        // pile up with each use.
        delete dialog;
        return;
    }
    QList<long long> targets;
    dialog->GetCopyTargets(targets);
    CAlarmLinkActCfg cfg;
    // What is copied is the linkage as the widgets show it, with edits not yet saved for the
    // source itself.
    if (CollectLinkCfg(cfg, true)) {
        Svc()->CopyAlarmCfg(
            std::list<long long>(targets.begin(), targets.end()), m_alarmType, m_inputName.toUtf8().toStdString(), cfg);
    }
    delete dialog;
}

void AlarmConfigLinkCfg::on_oAlarmParaBtn_clicked()
{
    const int rc = Svc()->DevGotoRemoteConfig(m_sourceKey, 0);
    if (rc != 0)
        ShowFailure(rc);
}

void AlarmConfigLinkCfg::on_btnMail_clicked()
{
    if (!SysConfigDlg::MayOpen())
        return;
    SysConfigDlg dialog(kEmailSettingsPage, this);
    dialog.exec();
}

void AlarmConfigLinkCfg::onAlarmConfigLinkCfgMove()
{
    // Settles unsaved edits before listeners hear of the move and can change the source.
    CheckLinkCfgChanged();
    emit alarmConfigLinkCfgMove();
}

void AlarmConfigLinkCfg::hideEvent(QHideEvent* /*event*/) { }

// ---- library events ---------------------------------------------------------------------

void AlarmConfigLinkCfg::Update(CEventBean& event)
{
    // The queued slot runs after this call has returned, so it gets a copy of its own.
    auto* copy = new CEventBean(event);
    {
        QMutexLocker lock(&m_pendingMutex);
        // Recorded before the emit, so that onEventReport cannot remove and free the copy before
        // it is in the set.
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void AlarmConfigLinkCfg::onEventReport(CEventBean* event)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        // Taken out of the set before it is freed below, so the destructor does not delete it a
        // second time.
        m_pendingEvents.remove(event);
    }
    // Only events for the shown source cause a reload. In camera mode m_sourceKey is the low half
    // of the channel id, so w1 is compared with that and not with the whole id.
    if ((event->nType == SvcEvent::Devices::kStatus || event->nType == SvcEvent::Devices::kLinkReload)
        && event->w1 == m_sourceKey)
        LoadLinkCfg();
    delete event;
}
