#pragma once
// The audio talk page. Not built yet: it shows its title and says so.

#include "placeholder_page.h"

class AudioForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit AudioForm(QWidget* parent = nullptr);
};
