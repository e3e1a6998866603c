#pragma once
// The operation log page. Not built yet: it shows its title and says so.

#include "placeholder_page.h"

class LogForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit LogForm(QWidget* parent = nullptr);
};
