#pragma once
// Live view state (ops_views.cpp, ops_stream_pins.cpp): what ResetSite forgets and the
// pinned figures' loss.

#include "svc_types.h"

// Forgets the windows and layouts registered per screen.
void SimClearScreens();
// Zeroes the loss of a window's pinned figures; false when nothing is pinned for it.
bool SimResetPinnedLoss(N_HWND wnd);
