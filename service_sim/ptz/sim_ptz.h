#pragma once
// PTZ state (ops_ptz_head.cpp, ops_ptz_routes.cpp): what ResetSite forgets.


// Guard positions of PTZ channels (ops_ptz_routes.cpp): forgotten at ResetSite.
void SimClearPtzGuards();
// PTZ heads (ops_ptz_head.cpp): forgotten at ResetSite.
void SimClearPtzHeads();
