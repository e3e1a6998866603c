#pragma once
// The people-counting page. Not built yet: it shows its title and says so.

#include "placeholder_page.h"

class PassengerForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit PassengerForm(QWidget* parent = nullptr);
};
