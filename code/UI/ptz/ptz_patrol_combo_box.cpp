/*
 * The connected slot refills the items before the base class opens the list.
 */
#include "ptz_patrol_combo_box.h"

PatrolComboBoxInPtz::PatrolComboBoxInPtz(QWidget* parent) : QComboBox(parent) {}

void PatrolComboBoxInPtz::showPopup()
{
    emit showPatrolList();
    QComboBox::showPopup();
}
