#pragma once
// The saved-view page. Not built yet: it shows its title and says so.

#include "placeholder_page.h"

class ViewConfigForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit ViewConfigForm(QWidget* parent = nullptr);
};
