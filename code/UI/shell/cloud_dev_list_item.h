#pragma once
// One row of the cloud-device list: a copy of the device record and whether the
// operator may choose it (only online devices).

#include <QListWidgetItem>

#include "svc_session.h"

class CloudDevListItem : public QListWidgetItem
{
public:
    // Appended to view on construction.
    CloudDevListItem(QListWidget* view, const CCloudDevBean& device);

    const CCloudDevBean& Device() const { return m_device; }
    bool IsSelectable() const { return m_selectable; }
    void SetSelectable(bool selectable) { m_selectable = selectable; }

private:
    CCloudDevBean m_device;
    bool m_selectable;
};
