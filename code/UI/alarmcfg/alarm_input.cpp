/*
 * Loads the alarm input settings of one device, shows one input at a time and writes the shown one
 * back. LoadAlarmInput fills the input combo and the cache, then selection changes are served from
 * the cache by changeBySwitchId without asking the device again. The current record sits between
 * cache and widgets: ShowParam puts it on screen, GetAlarmInputParam reads it back before a save.
 * A load has to come first, since the combo gets its inputs only there.
 */
#include "alarm_input.h"

#include <QListView>

#include "custom_edit.h"
#include "ui_alarm_input.h"

namespace {

const int kInputTextMax = 20;
const int kInputTextMin = 1;
const int kNothingToShow = 1;

} // namespace

AlarmInput::AlarmInput(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmInput)
{
    ui->setupUi(this);
    ui->oAlarmNameEdit->SetEditType(CUSTOM_EDIT_CODE_SPACE, kInputTextMax, kInputTextMin);
    ui->oAlarmIdEdit->SetEditType(CUSTOM_EDIT_TEXT, kInputTextMax, kInputTextMin);
    ui->oSwitchInIdCombo->setView(new QListView(ui->oSwitchInIdCombo));
    ui->oStatusCombo->setView(new QListView(ui->oStatusCombo));
    InitStatusCombo();
    connect(
        ui->oSwitchInIdCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AlarmInput::changeBySwitchId);
}

AlarmInput::~AlarmInput()
{
    delete ui;
}

void AlarmInput::InitStatusCombo()
{
    ui->oStatusCombo->clear();
    ui->oStatusCombo->addItem(tr("N.O."), 1);
    ui->oStatusCombo->addItem(tr("N.C."), 2);
}

int AlarmInput::LoadAlarmInput(DEV_ID devId)
{
    // Emptied before the combo is refilled: clear() and the first addItem() emit
    // currentIndexChanged, and changeBySwitchId then finds no record, so nothing of the previous
    // device is shown against the new inputs.
    m_cache.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CResourceBean> inputs;
    int ret = svc->DevGetSwitchInList(devId, inputs);
    // Emitted before the result is checked, so listeners also hear about a failed or empty
    // listing.
    emit showInputNumberSig(inputs);
    if (ret != 0)
        return ret;
    if (inputs.empty())
        return kNothingToShow;

    ui->oSwitchInIdCombo->clear();
    // Numbers count from 0 but are labelled from 1: input 0 reads "Alarm Input 1". The raw number
    // is kept as item data, which changeBySwitchId compares with lInputNo and a save sends.
    for (const CResourceBean& input : inputs)
        ui->oSwitchInIdCombo->addItem(tr("Alarm Input %1").arg(input.lNumber + 1), qlonglong(input.lNumber));

    ret = svc->DevGetAlarmInputConfig(devId, m_cache);
    if (ret != 0)
        return ret;
    if (m_cache.empty())
        return kNothingToShow;

    // The first record is only the starting display; it stays on screen when the cache holds none
    // for the selected input.
    const tagAlarmInputParam& first = m_cache.front();
    m_param.nEnable = first.nEnable;
    m_param.nReserved = first.nReserved;
    m_param.nStatus = first.nStatus;
    m_param.strName = first.strName;
    m_param.strAlarmId = first.strAlarmId;
    ShowParam();
    // The selected input's own settings, where the device lists them in another order.
    changeBySwitchId();
    return 0;
}

void AlarmInput::changeBySwitchId()
{
    // The data is invalid while nothing is selected, as after the combo is cleared.
    const QVariant number = ui->oSwitchInIdCombo->currentData();
    if (!number.isValid())
        return;
    for (const tagAlarmInputParam& cached : m_cache) {
        if (cached.lInputNo != number.toLongLong())
            continue;
        m_param.nEnable = cached.nEnable;
        m_param.nStatus = cached.nStatus;
        m_param.strName = cached.strName;
        m_param.strAlarmId = cached.strAlarmId;
        ShowParam();
    }
}

void AlarmInput::ShowParam()
{
    ui->oEnableCheck->setChecked(m_param.nEnable != 0);
    ui->oAlarmIdEdit->setText(QString::fromStdString(m_param.strAlarmId));
    ui->oAlarmNameEdit->setText(QString::fromStdString(m_param.strName));
    // Statuses start at 1 and combo rows at 0, so this relies on the order in InitStatusCombo: 1
    // selects row 0 (N.O.), 2 selects row 1 (N.C.). A status of 0 gives -1, which leaves the combo
    // without a selection.
    ui->oStatusCombo->setCurrentIndex(m_param.nStatus - 1);
}

void AlarmInput::GetAlarmInputParam()
{
    m_param.lInputNo = ui->oSwitchInIdCombo->currentData().toLongLong();
    m_param.nEnable = ui->oEnableCheck->isChecked() ? 1 : 0;
    m_param.strAlarmId = ui->oAlarmIdEdit->text().toStdString();
    m_param.strName = ui->oAlarmNameEdit->text().toStdString();
    m_param.nStatus = ui->oStatusCombo->currentData().toInt();
}

int AlarmInput::SaveAlarmInput(DEV_ID devId)
{
    GetAlarmInputParam();
    const int ret = CServiceManager::GetInstance()->DevSetAlarmInputConfig(devId, m_param);
    if (ret != 0)
        return ret;
    // The cache follows only once the device has accepted the settings. Selecting another input
    // and coming back then shows the saved values, while after a failed save it shows the earlier
    // ones.
    for (tagAlarmInputParam& cached : m_cache) {
        if (cached.lInputNo != m_param.lInputNo)
            continue;
        cached.nEnable = m_param.nEnable;
        cached.strName = m_param.strName;
        cached.strAlarmId = m_param.strAlarmId;
        cached.nStatus = m_param.nStatus;
    }
    return 0;
}
