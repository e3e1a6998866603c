/*
 * Builds a list row that starts out selectable only when its device record has a non-zero nOnline.
 */
#include "cloud_dev_list_item.h"

CloudDevListItem::CloudDevListItem(QListWidget* view, const CCloudDevBean& device)
    : QListWidgetItem(view, QListWidgetItem::Type), m_device(device), m_selectable(device.nOnline != 0)
{
}
