#pragma once
// Dialogs of page areas that a pane opens: the clip dialog, the wall picker and the
// client settings dialog. The video area cannot link to those areas, so the owning
// area installs its opener here; with nothing installed a pane opens nothing.
// GUI thread only.

#include <QWidget>
#include <functional>

#include "svc_types.h"

namespace PanePageHooks {

// The clip (download) dialog for a channel's range of recordings of one source and type,
// run modally with the pane as parent.
using ClipOpener
    = std::function<void(QWidget* pane, CHN_ID chn, N_TIME_T begin, N_TIME_T end, int source, int type)>;
// The picker that sends a pane's video to a video-wall window.
using WallPickerOpener = std::function<void(QWidget* pane, N_HWND wnd, CHN_ID chn)>;
// The client settings dialog.
using SettingsOpener = std::function<void(QWidget* pane)>;

void InstallClipDialog(const ClipOpener& opener);
void InstallWallPicker(const WallPickerOpener& opener);
void InstallSettingsDialog(const SettingsOpener& opener);

// Each returns false when no opener is installed.
bool OpenClipDialog(QWidget* pane, CHN_ID chn, N_TIME_T begin, N_TIME_T end, int source, int type);
bool OpenWallPicker(QWidget* pane, N_HWND wnd, CHN_ID chn);
bool OpenSettingsDialog(QWidget* pane);

} // namespace PanePageHooks
