#pragma once
// The sequence resource page. Not built yet: it shows its title and says so.

#include "placeholder_page.h"

class PatrolForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit PatrolForm(QWidget* parent = nullptr);
};
