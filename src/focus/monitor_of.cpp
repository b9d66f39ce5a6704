#include "focus/monitor_of.h"

#include <algorithm>
#include <limits>

namespace tav {

int MonitorAt(const std::vector<MonitorArea>& monitors, Point p) {
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const MonitorArea& m = monitors[i];
        if (p.x >= m.left && p.x < m.right && p.y >= m.top && p.y < m.bottom) return static_cast<int>(i);
    }
    return -1;
}

int MonitorOfArea(const std::vector<MonitorArea>& monitors, const WindowArea& a) {
    if (a.right <= a.left || a.bottom <= a.top) return -1;
    int best = -1;
    long long bestOverlap = 0;
    long long bestGap = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const MonitorArea& m = monitors[i];
        const long long w = std::min<long long>(a.right, m.right) - std::max<long long>(a.left, m.left);
        const long long h = std::min<long long>(a.bottom, m.bottom) - std::max<long long>(a.top, m.top);
        if (w > 0 && h > 0) {
            if (w * h > bestOverlap) {
                bestOverlap = w * h;
                best = static_cast<int>(i);
            }
            continue;
        }
        if (bestOverlap > 0) continue;
        // Off every monitor: the nearest by the gap between the two rectangles.
        const long long dx = std::max<long long>({0, m.left - a.right, a.left - m.right});
        const long long dy = std::max<long long>({0, m.top - a.bottom, a.top - m.bottom});
        if (dx * dx + dy * dy < bestGap) {
            bestGap = dx * dx + dy * dy;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace tav
