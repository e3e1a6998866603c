/*
 * Keeps one opener per dialog in a function-local static std::function; the Install functions
 * overwrite it, and the Open functions forward their arguments to it or return false while it is
 * empty.
 */
#include "pane_page_hooks.h"

namespace {

PanePageHooks::ClipOpener& Clip()
{
    // Built on first use, so an installer that runs during static initialization still finds it
    // constructed.
    static PanePageHooks::ClipOpener opener;
    return opener;
}

PanePageHooks::WallPickerOpener& WallPicker()
{
    static PanePageHooks::WallPickerOpener opener;
    return opener;
}

PanePageHooks::SettingsOpener& Settings()
{
    static PanePageHooks::SettingsOpener opener;
    return opener;
}

} // namespace

namespace PanePageHooks {

void InstallClipDialog(const ClipOpener& opener)
{
    Clip() = opener;
}

void InstallWallPicker(const WallPickerOpener& opener)
{
    WallPicker() = opener;
}

void InstallSettingsDialog(const SettingsOpener& opener)
{
    Settings() = opener;
}

bool OpenClipDialog(QWidget* pane, CHN_ID chn, N_TIME_T begin, N_TIME_T end, int source, int type)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!Clip())
        return false;
    Clip()(pane, chn, begin, end, source, type);
    return true;
}

bool OpenWallPicker(QWidget* pane, N_HWND wnd, CHN_ID chn)
{
    if (!WallPicker())
        return false;
    WallPicker()(pane, wnd, chn);
    return true;
}

bool OpenSettingsDialog(QWidget* pane)
{
    if (!Settings())
        return false;
    Settings()(pane);
    return true;
}

} // namespace PanePageHooks
