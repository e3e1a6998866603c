#pragma once
// Pages that keep a map of the windows playing each channel (the live pages, people
// counting, face and vehicle live) install their map here for their screen numbers;
// the video area cannot link to those pages, so panes report through this table.

#include <functional>

#include "svc_manager.h"

struct PlayingWndRegister
{
    std::function<void(CHN_ID, N_HWND)> add;  // the window now plays the channel
    std::function<void(N_HWND)> remove;       // the window no longer plays what it played
};

namespace PlayingWndHooks {

// Installs (or, with an empty register, removes) the map of one screen number.
// GUI thread only, like every call below.
void Install(int screen, const PlayingWndRegister& reg);
// A pane of the screen refreshed its play state: removes the window, then adds it to
// the channel when it plays. Screens without an installed map are ignored.
void Report(int screen, N_HWND wnd, bool playing, CHN_ID chn);

}  // namespace PlayingWndHooks
