#pragma once
// The video wall page. Not built yet: it shows its title and says so.

#include "placeholder_page.h"

class WallForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit WallForm(QWidget* parent = nullptr);
};
