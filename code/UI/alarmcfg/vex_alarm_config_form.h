#pragma once
// The alarm configuration page. Not built yet: it shows its title and says so.

#include "placeholder_page.h"

class VexAlarmConfigForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit VexAlarmConfigForm(QWidget* parent = nullptr);
};
