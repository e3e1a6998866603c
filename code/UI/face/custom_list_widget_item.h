#pragma once
// An item of the live snapshot list carrying its own copy of one face snapshot.
// The list widget owns the item; deleting the item frees the copy.

#include <QListWidgetItem>

#include "svc_face.h"

class CustomListWidgetItem : public QListWidgetItem
{
public:
    // Appends itself to the view (may be null) and copies the snapshot.
    CustomListWidgetItem(QListWidget* view, const CFaceSnapLogInfo& snap);

    const CFaceSnapLogInfo& SnapInfo() const { return m_snap; }

private:
    CFaceSnapLogInfo m_snap;
};
