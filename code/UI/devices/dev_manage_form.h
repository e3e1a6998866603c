#pragma once
// The device management page. Not built yet: it shows its title and says so.

#include "placeholder_page.h"

class DevManageForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit DevManageForm(QWidget* parent = nullptr);
};
