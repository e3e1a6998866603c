/*
 * The signal precedes the base call, so the list opens already refilled.
 */
#include "ptz_preset_combo_box.h"

PresetComboBoxInPtz::PresetComboBoxInPtz(QWidget* parent) : QComboBox(parent) {}

void PresetComboBoxInPtz::showPopup()
{
    emit showPresetList();
    QComboBox::showPopup();
}
