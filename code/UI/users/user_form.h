#pragma once
// The user management page. Not built yet: it shows its title and says so.

#include "placeholder_page.h"

class UserForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit UserForm(QWidget* parent = nullptr);
};
