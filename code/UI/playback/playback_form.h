#pragma once
// The recording playback page. Not built yet: it keeps its screen number and says so.

#include "placeholder_page.h"

class PlayBackForm : public PlaceholderPage
{
    Q_OBJECT
public:
    // screen: the number the library keeps the page's pane layout under.
    PlayBackForm(int screen, QWidget* parent = nullptr);

    int GetScreen() const { return m_nScreen; }

private:
    int m_nScreen;
};
