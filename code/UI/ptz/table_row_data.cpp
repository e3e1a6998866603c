/*
 * Builds the widgets of one table row and reloads its preset box from the library each time the
 * box's list is about to open. showPopup() emits showPresetList(), which leads to getPresetList();
 * that clears the box, reads the channel's presets and passes them to FillPresets(). The widget
 * pointers turn null when the table deletes a row, so both fill methods test the box before they
 * touch it.
 */
#include "table_row_data.h"

#include <QCheckBox>
#include <QListView>

#include "custom_edit.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"

PresetCmbInTabWgt::PresetCmbInTabWgt(QWidget* parent) : QComboBox(parent) {}

PresetCmbInTabWgt::~PresetCmbInTabWgt() = default;

void PresetCmbInTabWgt::showPopup()
{
    emit showPresetList();
    QComboBox::showPopup();
}

TableRowData::TableRowData() : QObject(nullptr)
{
    m_pCheck = new QCheckBox;
    m_pPreset = new PresetCmbInTabWgt;
    m_pPreset->setView(new QListView);
    connect(m_pPreset, &PresetCmbInTabWgt::showPresetList, this, &TableRowData::getPresetList);
    m_pPreset->setEnabled(true);
    m_pPause = new CustomEdit;
    m_pPause->SetNumberRange(kMaxPause, kMinPause);
    m_pPause->setText(QString::number(kDefaultPause));
    m_pOperation = new QWidget;
}

TableRowData::~TableRowData()
{
    // Widgets of a removed row went with it; those still alive are deleted here, and
    // so is an operation cell that never reached a table.
    delete m_pCheck.data();
    delete m_pPreset.data();
    delete m_pPause.data();
    if (m_pOperation && !m_pOperation->parent())
        delete m_pOperation.data();
}

void TableRowData::FillPresets(const std::list<CResourceBean>& presets)
{
    if (!m_pPreset)
        return;
    for (const CResourceBean& preset : presets) {
        const int number = static_cast<int>(preset.lNumber);
        m_pPreset->addItem(QIcon(), QString("%1[%2]").arg(number).arg(QString::fromStdString(preset.strName)), number);
    }
    // Adding to an empty box can make the first item current; -1 leaves the choice to the
    // operator.
    m_pPreset->setCurrentIndex(-1);
}

void TableRowData::getPresetList()
{
    if (!m_pPreset)
        return;
    m_pPreset->clear();
    std::list<CResourceBean> presets;
    const int ret = CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, presets);
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        // After a failed read nothing that may already stand in the list reaches the box.
        presets.clear();
    }
    FillPresets(presets);
}
