/*
 * Stores the row before asking for a reload, because a directly connected slot may refill the box
 * and change currentIndex.
 */
#include "watch_cmb.h"

int WatchCmb::s_nGuardMode = -1;
int WatchCmb::s_nRememberedRow = -1;

WatchCmb::WatchCmb(QWidget* parent) : QComboBox(parent) {}

WatchCmb::~WatchCmb() = default;

void WatchCmb::showPopup()
{
    s_nRememberedRow = currentIndex();
    if (s_nGuardMode == 1)
        emit showCruiseList();
    else if (s_nGuardMode == 0)
        emit showPresetList();
    QComboBox::showPopup();
}
