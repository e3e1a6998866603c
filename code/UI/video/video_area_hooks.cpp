/*
 * Holds one replaceable factory for PTZ panels and falls back to the plain base panel.
 */
#include "video_area_hooks.h"

#include "ptz_panel_base.h"

namespace {

VideoAreaHooks::PtzPanelFactory& PtzFactory()
{
    static VideoAreaHooks::PtzPanelFactory factory;
    return factory;
}

} // namespace

namespace VideoAreaHooks {

void InstallPtzPanel(const PtzPanelFactory& factory)
{
    PtzFactory() = factory;
}

PtzPanelBase* CreatePtzPanel()
{
    // A factory that returns null also leads to the fallback, so callers need no null check.
    if (PtzFactory())
        if (PtzPanelBase* panel = PtzFactory()())
            return panel;
    return new PtzPanelBase();
}

} // namespace VideoAreaHooks
