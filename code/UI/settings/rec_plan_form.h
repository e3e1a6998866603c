#pragma once
// The recording schedule page. Not built yet: it shows its title and says so.

#include "placeholder_page.h"

class RecPlanForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit RecPlanForm(QWidget* parent = nullptr);
};
