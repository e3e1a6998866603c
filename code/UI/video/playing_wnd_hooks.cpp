/*
 * Keeps one pair of callbacks per screen number and passes pane reports on to the pair installed
 * for that screen.
 */
#include "playing_wnd_hooks.h"

#include <map>

namespace {

std::map<int, PlayingWndRegister>& Registers()
{
    static std::map<int, PlayingWndRegister> registers;
    return registers;
}

}  // namespace

namespace PlayingWndHooks {

void Install(int screen, const PlayingWndRegister& reg)
{
    if (reg.add || reg.remove)
        Registers()[screen] = reg;
    else
        Registers().erase(screen);
}

void Report(int screen, N_HWND wnd, bool playing, CHN_ID chn)
{
    const auto it = Registers().find(screen);
    if (it == Registers().end())
        return;
    const PlayingWndRegister reg = it->second;  // a hook may install another register
    // Removal comes first even for a playing window: one that switches from channel 5 to 7 leaves
    // 5 before 7 lists it.
    if (reg.remove)
        reg.remove(wnd);
    if (playing && reg.add)
        reg.add(chn, wnd);
}

}  // namespace PlayingWndHooks
