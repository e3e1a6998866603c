#pragma once
// Widgets of areas above this one that a pane grid builds: the PTZ area installs its
// panel's factory here. With nothing installed a grid gets a bare PtzPanelBase that
// only keeps its binding. GUI thread only.

#include <functional>

class PtzPanelBase;

namespace VideoAreaHooks {

// A new PTZ panel without a parent; the grid owns it.
using PtzPanelFactory = std::function<PtzPanelBase*()>;

void InstallPtzPanel(const PtzPanelFactory& factory);
PtzPanelBase* CreatePtzPanel();

} // namespace VideoAreaHooks
