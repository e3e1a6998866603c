/*
 * Checks a preset entry before the dialog may end with acceptance. SetChannel fills a
 * number-to-name map, and the OK handler tests number, name and then uniqueness against that map,
 * stopping at the first failure. SetChannel has to run before the user confirms, because with an
 * empty map no name counts as taken.
 */
#include "live_add_preset.h"

#include <algorithm>

#include "pop_info.h"
#include "svc_manager.h"
#include "ui_live_add_preset.h"

LiveAddPreset::LiveAddPreset(QWidget* parent) : DialogEx(parent), ui(new Ui::LiveAddPreset)
{
    ui->setupUi(this);
    ui->oNumber->SetNumberRange(PTZ_PRESET_MAX, PTZ_PRESET_MIN);
    ui->oName->SetEditType(CUSTOM_EDIT_NAME, 10, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_lChnId = -1;
    // The renaming has to follow setupUi, which connects the on_..._clicked slots by the original
    // object names.
    ui->oCancelBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->oOkBtn->setObjectName(QStringLiteral("btnOk"));
}

LiveAddPreset::~LiveAddPreset()
{
    delete ui;
}

void LiveAddPreset::SetChannel(CHN_ID chn)
{
    m_lChnId = chn;
    m_mapPreset.clear();
    std::list<CResourceBean> presets;
    CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, presets);
    for (const CResourceBean& preset : presets)
        m_mapPreset.insert(static_cast<int>(preset.lNumber), QString::fromStdString(preset.strName));
}

void LiveAddPreset::GetPresetInfo(CResourceBean& preset) const
{
    preset.lNumber = ui->oNumber->text().toLongLong();
    preset.strName = ui->oName->text().toUtf8().toStdString();
}

void LiveAddPreset::on_oOkBtn_clicked()
{
    if (ui->oNumber->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Preset number ranges from 1 to 255.")));
        return;
    }
    const QString name = ui->oName->text();
    if (name.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the preset name.")));
        return;
    }
    const int number = ui->oNumber->text().toInt();
    const auto own = m_mapPreset.constFind(number);
    // A preset may keep its own name: with 3 stored as Gate, number 3 with Gate passes, while
    // number 4 with Gate is refused.
    const bool keepsOwnName = own != m_mapPreset.constEnd() && own.value() == name;
    if (!keepsOwnName && std::find(m_mapPreset.cbegin(), m_mapPreset.cend(), name) != m_mapPreset.cend()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The preset name already exists. Please try another one.")));
        return;
    }
    accept();
}

void LiveAddPreset::on_oCancelBtn_clicked()
{
    close();
}
