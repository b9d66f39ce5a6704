// The simulated desktop's monitors: where the pointer can be. Like Windows,
// the pointer stays on some monitor; a move into a gap or beyond the outer
// edges stops at the nearest point of the nearest monitor.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace tav::fake {

Point NearestOnMonitors(const std::vector<MonitorArea>& monitors, Point p);

// The monitor a rectangle names, as MonitorFromRect finds it: the one it
// overlaps most, else the nearest; nothing for no monitors at all.
const MonitorArea* MonitorOfRect(const std::vector<MonitorArea>& monitors, const MonitorArea& r);

}  // namespace tav::fake
