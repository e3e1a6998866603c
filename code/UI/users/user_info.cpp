/*
 * Edits one account in a working record, m_user, and sends it to the service on OK. The level
 * decides the rows, default rights and ticks through BuildRights; a click on a row then changes
 * the record and fills the camera and device pickers from it, and a picker selection is written
 * back under m_currentCode. Menu rights are plain numbers in lstMenuRight, the others are entries
 * with resource ids in mapResRight. Those ids mean opposite things: at levels 0 and 1 they are the
 * excluded resources, for an Operator the allowed ones. An empty list is therefore everything for
 * the former and nothing for the latter.
 */
#include "user_info.h"

#include <QHeaderView>
#include <QListView>
#include <QTabWidget>
#include <algorithm>

#include "client_codes.h"
#include "no_focus_delegate.h"
#include "permission_camera_panel.h"
#include "permission_device_panel.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_settings.h"
#include "tree_item.h"
#include "tree_model.h"
#include "txt_err_code.h"
#include "ui_user_info.h"

namespace {

const int kDialogFailure = 0;
const int kDialogInfo = 1;
// Levels run from 0 to kLevelCount - 1 and a smaller number ranks higher, so the Operator is the
// lowest.
const int kOperatorLevel = 2;
const int kLevelCount = 3;
const int kMaxTextLength = 32;

// BuildRights leaves these codes out of an Operator's rows, so he cannot be given them by a click.
bool HiddenForOperator(int code)
{
    return code == 300 || code == 605 || code == 900 || code == 1000 || code == 1100;
}

// Rights that apply as a whole, with no cameras or devices to choose. OnSwitchRow hides the
// pickers for them; a code in neither this list nor the device cases there gets the camera picker.
bool WithoutPickers(int code)
{
    switch (code) {
    case 300:
    case 400:
    case 605:
    case 801:
    case 1000:
    case 1100:
    case 1101:
    case 1200:
        return true;
    default:
        return false;
    }
}

// 500 and 800 have a channel part and a device part.
bool HasDevicePart(int code)
{
    return code == 500 || code == 800;
}

bool Menu(int code)
{
    return CCommonUtil::IsMenuPermissionType(code) != 0;
}

// Turns a row's code into the number stored in the record. For a two-part right, variant 0 is the
// channel number and variant 1 the device number. A result of -1 means there is no number, and it
// must be tested before use, or -1 would be stored as a right.
int Number(int code, int variant)
{
    return CCommonUtil::ConvertPermToNormal(code, variant);
}

void DialogNotice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, std::string(), -1, std::string()));
}

// Keeps the list free of duplicates when all rows are checked while some rights are already held.
void AppendMissing(std::list<int>& list, int number)
{
    if (std::find(list.begin(), list.end(), number) == list.end())
        list.push_back(number);
}

// Without ids the entry means all resources at the administrator levels and none for an Operator.
CUserPermissionParam Permission(int number, const std::list<long long>& ids = {})
{
    CUserPermissionParam param;
    param.nRight = number;
    param.lstIds = ids;
    return param;
}

} // namespace

UserInfo::UserInfo(CUserBean* user, QWidget* parent) : DialogEx(parent), ui(new Ui::UserInfo)
{
    ui->setupUi(this);
    ui->editUsername->SetEditType(CUSTOM_EDIT_CODE, kMaxTextLength, 1);
    ui->editPassword->SetEditType(CUSTOM_EDIT_PASSWORD, kMaxTextLength, 0);
    ui->editConfirm->SetEditType(CUSTOM_EDIT_PASSWORD, kMaxTextLength, 0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oCamera->InitTree(true, false, false, false);
    ui->oDevice->InitTree(true, false, false, false);

    m_pTabs = new QTabWidget;
    m_pTabs->setObjectName(QStringLiteral("oResourceTabs"));
    ui->configLayout->addWidget(m_pTabs);

    m_pModel = new PrivilegeModel(ui->oPrivilege, &m_rows, this);
    ui->oPrivilege->setModel(m_pModel);
    m_pDelegate = new NoFocusDelegate(this);
    ui->oPrivilege->setItemDelegate(m_pDelegate);
    ui->oPrivilege->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A minimum of 0 lets column 1 take the width of 0 set below.
    ui->oPrivilege->horizontalHeader()->setMinimumSectionSize(0);
    ui->oPrivilege->setColumnWidth(0, 25);
    ui->oPrivilege->setColumnWidth(1, 0);
    ui->oPrivilege->setColumnWidth(2, 100);

    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    ui->cbUserLevel->setView(new QListView(ui->cbUserLevel));

    CUserBean login;
    Svc()->SessionQueryUserInfo(login);
    m_self = false;
    if (user) {
        m_add = false;
        ui->btnOK->setText(tr("OK"));
        // A copy: the caller's record stays as it was, whether the dialog is accepted or
        // cancelled.
        m_user = *user;
        if (user->strName == login.strName) {
            m_self = true;
            ui->cbUserLevel->setEnabled(false);
            ui->editUsername->setEnabled(false);
        }
        // Levels below the login's own can be given; the own level appears only when editing
        // oneself. A login of level 1 sees just level 2 for another account, but 1 and 2 for
        // himself, where the box is disabled.
        for (int level = 0; level < kLevelCount; ++level)
            if (level > login.nLevel || (level == login.nLevel && m_self))
                ui->cbUserLevel->addItem(GetLevelText(level), level);
        // Looked up by the stored level, not by position: when the list starts at level 2, that
        // level sits at index 0.
        ui->cbUserLevel->setCurrentIndex(ui->cbUserLevel->findData(user->nLevel));
        ui->editUsername->setText(QString::fromUtf8(user->strName.c_str()));
        // The stored form is no password to show: the fields start empty and an untouched
        // pair keeps it.
        BuildRights(user->nLevel, false);
    } else {
        m_add = true;
        ui->btnOK->setText(tr("Add"));
        for (int level = 0; level < kLevelCount; ++level)
            if (level > login.nLevel)
                ui->cbUserLevel->addItem(GetLevelText(level), level);
        ui->cbUserLevel->setCurrentIndex(0);
        // No level to offer: nothing is granted.
        BuildRights(ui->cbUserLevel->count() > 0 ? ui->cbUserLevel->itemData(0).toInt() : kOperatorLevel, true);
    }

    connect(ui->oPrivilege, &QTableView::entered, this, &UserInfo::mouseEnterView);
    connect(
        ui->oPrivilege->horizontalHeader(), &QHeaderView::sectionPressed, this, &UserInfo::onTableViewHeaderClicked);
    connect(ui->oPrivilege, &PrivilegeView::switch_row, this, &UserInfo::OnSwitchRow);
    connect(ui->oPrivilege, &PrivilegeView::click_check, this, &UserInfo::OnClickCheck);
    connect(ui->oCamera, &DevicePanel::sel_changed, this, &UserInfo::OnSelCamera);
    connect(ui->oDevice, &DevicePanel::sel_changed, this, &UserInfo::OnSelDevice);
    // Connected only after the box has been filled. Earlier, filling it would run
    // OnUserLevelChanged, whose reset replaces the rights loaded from an existing account with
    // defaults.
    connect(ui->cbUserLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UserInfo::OnUserLevelChanged);
    // textEdited reports typing only, not setText, so the flag stays false until the operator
    // enters something himself.
    connect(ui->editPassword, &QLineEdit::textEdited, this, [this] { m_passwordEdited = true; });
    connect(ui->editConfirm, &QLineEdit::textEdited, this, [this] { m_passwordEdited = true; });

    // No row is chosen yet. OnSwitchRow sets the code before the pickers are shown, so a selection
    // always has a right to be stored under.
    m_currentCode = -1;
    ui->oCamera->hide();
    ui->oDevice->hide();
}

UserInfo::~UserInfo()
{
    // The tab widget goes first; a Qt child that is deleted early removes itself from its parent,
    // so the dialog does not delete it again.
    delete m_pTabs;
    delete ui;
}

QString& UserInfo::GetLevelText(int level)
{
    static QString text;
    switch (level) {
    case 0:
        text = tr("Super Administrator");
        break;
    case 1:
        text = tr("Administrator");
        break;
    case 2:
        text = tr("Operator");
        break;
    default:
        text.clear();
        break;
    }
    return text;
}

QString& UserInfo::GetRightText(int code)
{
    static QString text;
    switch (code) {
    case 100:
        text = tr("Live View");
        break;
    case 101:
        text = tr("PTZ Control");
        break;
    case 102:
        text = tr("Snapshot");
        break;
    case 103:
        text = tr("Local Recording");
        break;
    case 200:
        text = tr("Play Local Recordings & Snapshots");
        break;
    case 201:
        text = tr("Play Remote Recording");
        break;
    case 202:
        text = tr("Download Remote Recording");
        break;
    case 300:
        text = tr("Edit E-map");
        break;
    case 400:
        text = tr("PZ Video Wall");
        break;
    case 500:
        text = tr("Two-way Audio");
        break;
    case 501:
        text = tr("Broadcast");
        break;
    case 600:
        text = tr("Group Management");
        break;
    case 601:
        text = tr("Encoding Device Management");
        break;
    case 602:
        text = tr("Decoding Device Management");
        break;
    case 603:
        text = tr("Storage Device Management");
        break;
    case 604:
        text = tr("Stream Media Server Management");
        break;
    case 605:
        text = tr("Device Management");
        break;
    case 700:
        text = tr("Device Configuration");
        break;
    case 701:
        text = tr("Device Time Synchronization");
        break;
    case 800:
        text = tr("Alarm Configuration");
        break;
    case 801:
        text = tr("Alarm Acknowledgement");
        break;
    case 900:
        text = tr("Recording Schedule");
        break;
    case 1000:
        text = tr("User Management");
        break;
    case 1100:
        text = tr("Client Configuration");
        break;
    // The only text with a variable part: the configured product name is read anew at each call.
    case 1101: {
        CCustomizedInfo info;
        Svc()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
        text = tr("Exit %1").arg(QString::fromUtf8(info.strProductName.c_str()));
        break;
    }
    case 1200:
        text = tr("People Counting");
        break;
    default:
        text.clear();
        break;
    }
    return text;
}

void UserInfo::on_btnOK_clicked()
{
    const QString password = ui->editPassword->text();
    if (ui->editUsername->text().isEmpty()) {
        DialogNotice(kDialogInfo, tr("Please enter a username."));
        return;
    }
    if (password != ui->editConfirm->text()) {
        DialogNotice(kDialogInfo, tr("The passwords entered are not the same. Please try again."));
        return;
    }
    // When changing an account with both fields untouched, m_user keeps the password form it was
    // loaded with, and the check for an empty one does not apply.
    const bool sendPassword = m_add || m_passwordEdited;
    // m_adminLevel follows the level box through BuildRights, so this tests the level about to be
    // sent, not the one loaded.
    if (m_adminLevel && sendPassword && password.isEmpty()) {
        DialogNotice(kDialogInfo, tr("The admin password must be set."));
        return;
    }
    // An empty box has no current data; the lowest rank is used, matching the level the
    // constructor built the rights for.
    m_user.nLevel = ui->cbUserLevel->count() > 0 ? ui->cbUserLevel->currentData().toInt() : kOperatorLevel;
    m_user.strName = ui->editUsername->text().toUtf8().toStdString();
    if (sendPassword)
        CCommonUtil::Encrypt(password.toUtf8().toStdString(), m_user.strPassword);
    const int result = m_add ? Svc()->UserAddElement(m_user) : Svc()->UserModifyElement(m_user);
    if (result == 0) {
        accept();
        return;
    }
    DialogNotice(kDialogFailure, TxtErrCode::GetInstance()->GetErrorText(result));
}

void UserInfo::on_btnCancel_clicked()
{
    reject();
}

void UserInfo::OnUserLevelChanged(int index)
{
    // Rights chosen so far are replaced by the new level's defaults. They could not be carried
    // over: a stored id 5 excludes camera 5 at level 1 but would be the only camera allowed at
    // level 2.
    BuildRights(ui->cbUserLevel->itemData(index).toInt(), true);
}

void UserInfo::mouseEnterView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

// Works in three steps that depend on their order: rows from the level, then default rights if
// asked for, then ticks read back from the rights. The model is reset last, when rows and ticks
// agree again.
void UserInfo::BuildRights(int level, bool reset)
{
    // Set before anything else, also for oneself: FillPicker, ToStore and the password check read
    // it to know how to treat the level.
    m_adminLevel = level != kOperatorLevel;
    m_rows.clear();
    if (m_self) {
        // Oneself: no rows, and the rights go back as loaded.
        m_pModel->Ticks().Clear();
        m_pModel->Reset();
        return;
    }
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int code = PERMISSION_CAPABILITY_SET[i];
        if (level == kOperatorLevel && HiddenForOperator(code))
            continue;
        PrivilegeItem item;
        item.nCode = code;
        item.strText = GetRightText(code);
        m_rows.append(item);
    }

    // Level 0 gets the full set each time, even when an existing account is opened; the other
    // levels keep their loaded rights unless reset is true. An Operator's reset leaves both
    // containers empty, so he starts with no rights.
    if (level == 0 || reset) {
        m_user.lstMenuRight.clear();
        m_user.mapResRight.clear();
        if (m_adminLevel) {
            for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
                const int code = PERMISSION_CAPABILITY_SET[i];
                const int variants = (code == 500 || code == 501 || code == 800) ? 2 : 1;
                // One row can stand for two stored numbers: code 500 is asked for variant 0 and
                // variant 1, and each number found becomes an entry of its own.
                for (int variant = 0; variant < variants; ++variant) {
                    const int number = Number(code, variant);
                    if (number == -1)
                        continue;
                    if (Menu(code))
                        m_user.lstMenuRight.push_back(number);
                    else if (!m_user.mapResRight.count(number))
                        m_user.mapResRight[number] = Permission(number);
                }
            }
        }
    }

    // Ticks are only a picture of the record, so they are dropped and derived again from the
    // rights now held.
    m_pModel->Ticks().Clear();
    bool stop = false;
    for (const PrivilegeItem& row : qAsConst(m_rows)) {
        const int number = Number(row.nCode, 0);
        if (number == -1)
            continue;
        if (Menu(row.nCode)) {
            const auto& menu = m_user.lstMenuRight;
            if (std::find(menu.begin(), menu.end(), number) != menu.end())
                m_pModel->Ticks().Tick(row.nCode, true);
            continue;
        }
        // Holding either part is enough to mark a two-part right, so the search ends at the first
        // one found.
        const int variants = HasDevicePart(row.nCode) ? 2 : 1;
        for (int variant = 0; variant < variants; ++variant) {
            const int part = Number(row.nCode, variant);
            if (part == -1) {
                stop = true;
                break;
            }
            if (m_user.mapResRight.count(part)) {
                m_pModel->Ticks().Tick(row.nCode, true);
                break;
            }
        }
        if (stop)
            break;
    }
    m_pModel->Reset();
}

// Brings the record in line with a mark that has already changed. Only a difference is acted on,
// so a repeated call with the same mark changes nothing.
void UserInfo::OnClickCheck(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return;
    const int code = m_rows.at(index.row()).nCode;
    const bool marked = m_pModel->Ticks().IsTicked(code);
    if (Menu(code)) {
        const int number = Number(code, 0);
        if (number != -1) {
            std::list<int>& menu = m_user.lstMenuRight;
            const bool held = std::find(menu.begin(), menu.end(), number) != menu.end();
            if (held && !marked)
                menu.remove(number);
            else if (!held && marked)
                menu.push_back(number);
        }
    } else {
        // Both parts are granted or taken together. Taking them erases the entries with their ids,
        // so marking the right again starts from an empty list and not from the earlier choice.
        const int variants = HasDevicePart(code) ? 2 : 1;
        for (int variant = 0; variant < variants; ++variant) {
            const int number = Number(code, variant);
            if (number == -1)
                return;
            const bool held = m_user.mapResRight.count(number) > 0;
            if (held && !marked)
                m_user.mapResRight.erase(number);
            else if (!held && marked)
                m_user.mapResRight[number] = Permission(number);
        }
    }
    // The entry may have just appeared or gone; loading the row again makes the pickers show it.
    OnSwitchRow(index);
}

void UserInfo::onTableViewHeaderClicked(int column)
{
    // For oneself there are no rows, and going on would reach the branch that clears all rights
    // from the record.
    if (column != 0 || m_self)
        return;
    // The ticks are switched first and then asked for the outcome, which decides whether rights
    // are added or cleared.
    m_pModel->ToggleAllChecks();
    if (m_pModel->AllChecked()) {
        for (const PrivilegeItem& row : qAsConst(m_rows)) {
            if (Menu(row.nCode)) {
                const int number = Number(row.nCode, 0);
                if (number != -1)
                    AppendMissing(m_user.lstMenuRight, number);
                continue;
            }
            const int variants = HasDevicePart(row.nCode) ? 2 : 1;
            for (int variant = 0; variant < variants; ++variant) {
                const int number = Number(row.nCode, variant);
                // An entry already held is left alone, so its chosen resources survive checking
                // all rows.
                if (number != -1 && !m_user.mapResRight.count(number))
                    m_user.mapResRight[number] = Permission(number);
            }
        }
    } else {
        // Every right goes, also those without a row.
        m_user.lstMenuRight.clear();
        m_user.mapResRight.clear();
    }
    // The pickers may show ids of an entry that has been added or cleared; they stay hidden until
    // a row is chosen again.
    HidePickers();
}

void UserInfo::HidePickers()
{
    // clear takes the pages out of the tab widget without deleting them, so the panels can be
    // added again later.
    m_pTabs->clear();
    ui->oCamera->hide();
    ui->oDevice->hide();
    m_pTabs->hide();
}

void UserInfo::OnSwitchRow(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return;
    const int code = m_rows.at(index.row()).nCode;
    // Remembered before the pickers are touched, because StoreResIds files a selection under this
    // code. It is set also for rights without pickers.
    m_currentCode = code;
    if (WithoutPickers(code)) {
        HidePickers();
        return;
    }
    bool device = false;
    bool camera = true;
    if (HasDevicePart(code)) {
        device = true;
        // Two tabs already present are kept, so going from code 500 to 800, or clicking the mark,
        // does not throw the operator back to the first tab.
        if (m_pTabs->count() != 2)
            ShowResourceTabs(true, true);
    } else if (code == 700 || code == 701) {
        device = true;
        camera = false;
        ShowResourceTabs(true, false);
    } else {
        ShowResourceTabs(false, true);
    }
    if (device) {
        // Variant 1 is the device side and variant 0 below the camera side, the same numbering
        // StoreResIds gets as its part.
        const int number = Number(code, 1);
        if (number == -1)
            return;
        FillPicker(true, number);
    }
    if (camera) {
        const int number = Number(code, 0);
        if (number == -1)
            return;
        FillPicker(false, number);
    }
}

// Translates a stored entry into checked nodes, the reverse of ToStore. With cameras 1, 2, 3 and a
// stored 2, an administrator level checks 1 and 3, an Operator only 2. A right without an entry
// checks nothing, which differs from an entry with an empty list at the administrator levels.
void UserInfo::FillPicker(bool devicePicker, int number)
{
    QList<qlonglong> ids;
    const auto it = m_user.mapResRight.find(number);
    if (it != m_user.mapResRight.end()) {
        if (m_adminLevel) {
            std::list<long long> all;
            if (devicePicker)
                GetAllDeviceIds(ui->oDevice, all);
            else
                GetAllChannelIds(ui->oCamera, all);
            const std::list<long long>& excluded = it->second.lstIds;
            for (long long id : all)
                if (std::find(excluded.begin(), excluded.end(), id) == excluded.end())
                    ids.append(id);
        } else {
            for (long long id : it->second.lstIds)
                ids.append(id);
        }
    }
    if (devicePicker)
        ui->oDevice->SetCheckItems(ids, TREE_NODE_DEVICE, true);
    else
        ui->oCamera->SetCheckItems(ids, TREE_NODE_CHN_VIDEO, true);
}

void UserInfo::ShowResourceTabs(bool device, bool camera)
{
    // The panels are reused from one row to the next: clear only detaches them, and each case then
    // states which are visible, so nothing remains from the previous row.
    m_pTabs->clear();
    if (device && camera) {
        ui->oCamera->show();
        ui->oDevice->show();
        m_pTabs->addTab(ui->oCamera, tr("Camera"));
        m_pTabs->addTab(ui->oDevice, tr("Device"));
    } else if (camera) {
        ui->oCamera->show();
        ui->oDevice->hide();
        m_pTabs->addTab(ui->oCamera, tr("Camera"));
    } else if (device) {
        ui->oCamera->hide();
        ui->oDevice->show();
        m_pTabs->addTab(ui->oDevice, tr("Device"));
    } else {
        ui->oCamera->hide();
        ui->oDevice->hide();
        m_pTabs->hide();
        return;
    }
    m_pTabs->show();
}

// With all as 1, 2, 3 and 1 and 3 selected, an administrator level stores 2 and an Operator stores
// 1 and 3. all is read only in the first case, so callers leave it empty for an Operator. Since
// exclusions are stored, a resource that appears later shows as checked at the administrator
// levels.
std::list<long long> UserInfo::ToStore(const QList<qlonglong>& selected, const std::list<long long>& all) const
{
    std::list<long long> out;
    if (m_adminLevel) {
        for (long long id : all)
            if (!selected.contains(id))
                out.push_back(id);
    } else {
        for (qlonglong id : selected)
            out.push_back(id);
    }
    return out;
}

bool UserInfo::StoreResIds(int part, const std::list<long long>& ids)
{
    const int number = Number(m_currentCode, part);
    if (number == -1)
        return false;
    const auto it = m_user.mapResRight.find(number);
    if (it != m_user.mapResRight.end()) {
        // The ids replace the former list whole, as the callers pass the complete selection and
        // not a change to it.
        it->second.lstIds = ids;
    } else {
        // Choosing resources for an unmarked right grants it.
        m_user.mapResRight[number] = Permission(number, ids);
        m_pModel->Ticks().Tick(m_currentCode, true);
        // The mark was set on the ticks directly, so the table is asked to repaint to show it.
        ui->oPrivilege->viewport()->update();
    }
    return true;
}

// Stores the camera selection as the channel part of the current right, then sees to the device
// part where there is one.
void UserInfo::OnSelCamera()
{
    QList<CHN_ID> selected;
    ui->oCamera->GetSelectChannels(selected, false);
    std::list<long long> all;
    if (m_adminLevel)
        GetAllChannelIds(ui->oCamera, all);
    const std::list<long long> ids = ToStore(QList<qlonglong>(selected.begin(), selected.end()), all);
    if (!StoreResIds(0, ids))
        return;
    // Storing the cameras may have granted the right with its device part still missing. If the
    // device picker reports no selection, that part is added with every device excluded: devices
    // 10 and 11 give the ids 10 and 11, so none shows as checked. An empty list would have meant
    // all devices. An existing entry is not touched.
    if (m_adminLevel && HasDevicePart(m_currentCode)) {
        QList<DEV_ID> devices;
        const int other = Number(m_currentCode, 1);
        if (!ui->oDevice->GetSelectDevices(devices, false) && other != -1 && !m_user.mapResRight.count(other)) {
            std::list<long long> allDevices;
            GetAllDeviceIds(ui->oDevice, allDevices);
            m_user.mapResRight[other] = Permission(other, allDevices);
        }
    }
}

// The mirror of OnSelCamera: the selection goes to part 1, and a missing channel part is added
// with every channel excluded.
void UserInfo::OnSelDevice()
{
    QList<DEV_ID> selected;
    ui->oDevice->GetSelectDevices(selected, false);
    std::list<long long> all;
    if (m_adminLevel)
        GetAllDeviceIds(ui->oDevice, all);
    const std::list<long long> ids = ToStore(QList<qlonglong>(selected.begin(), selected.end()), all);
    if (!StoreResIds(1, ids))
        return;
    if (m_adminLevel && HasDevicePart(m_currentCode)) {
        QList<CHN_ID> channels;
        const int other = Number(m_currentCode, 0);
        if (!ui->oCamera->GetSelectChannels(channels, false) && other != -1 && !m_user.mapResRight.count(other)) {
            std::list<long long> allChannels;
            GetAllChannelIds(ui->oCamera, allChannels);
            m_user.mapResRight[other] = Permission(other, allChannels);
        }
    }
}

namespace {

// Appends the ids of one node type from a picker's tree and does not clear the list, so callers
// start with an empty one. Without a model nothing is added.
void CollectIds(TreeModel* model, int nodeType, std::list<long long>& ids)
{
    if (!model)
        return;
    QList<TreeItem*> nodes;
    model->GetAllChildren(nullptr, nodes);
    for (const TreeItem* node : qAsConst(nodes)) {
        if (node->bean.nodeType != nodeType)
            continue;
        bool ok = false;
        const long long id = node->bean.id.toLongLong(&ok);
        // Node ids are kept as text; one that does not read as a number is entered as 0.
        ids.push_back(ok ? id : 0);
    }
}

} // namespace

void UserInfo::GetAllDeviceIds(PermissionDevicePanel* picker, std::list<long long>& ids)
{
    CollectIds(picker->GetTreeModel(), TREE_NODE_DEVICE, ids);
}

// Differs from the device version only in the node type; both give the full set that exclusions
// are worked out against.
void UserInfo::GetAllChannelIds(PermissionCameraPanel* picker, std::list<long long>& ids)
{
    CollectIds(picker->GetTreeModel(), TREE_NODE_CHN_VIDEO, ids);
}
