/*
 * Passes the view to the base item and copies the snapshot.
 */
#include "custom_list_widget_item.h"

CustomListWidgetItem::CustomListWidgetItem(QListWidget* view, const CFaceSnapLogInfo& snap)
    : QListWidgetItem(view, QListWidgetItem::Type), m_snap(snap)
{
}
