#pragma once
// The cloud-device page of the device page. Not built yet: it shows its title and says so.

#include "dev_cloud_hook.h"

class DevCloud : public CloudDevicePage
{
    Q_OBJECT
public:
    explicit DevCloud(QWidget* parent = nullptr);

    void InitPermission() override { }
    // Makes the device page build this page as its "Cloud Device" page.
    static void InstallPage();
};
