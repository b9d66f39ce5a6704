// Which monitor a point or a window lies on, as Windows decides it
// (MonitorFromPoint, MonitorFromWindow): a point on none has no monitor; a
// window belongs to the monitor it overlaps most, or to the nearest one.
#pragma once

#include <vector>

#include "platform/follow_input.h"
#include "platform/platform.h"

namespace tav {

// Index into monitors, or -1 when the point lies on none.
int MonitorAt(const std::vector<MonitorArea>& monitors, Point p);
// Index into monitors, or -1 when there are none (or the area is empty).
int MonitorOfArea(const std::vector<MonitorArea>& monitors, const WindowArea& a);

}  // namespace tav
