#include "platform/fake/fake_monitors.h"

#include <algorithm>
#include <limits>

namespace tav::fake {

Point NearestOnMonitors(const std::vector<MonitorArea>& monitors, Point p) {
    Point best = p;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const MonitorArea& m : monitors) {
        if (m.right <= m.left || m.bottom <= m.top) continue;
        const Point q{std::clamp(p.x, m.left, m.right - 1), std::clamp(p.y, m.top, m.bottom - 1)};
        const long long dx = q.x - p.x, dy = q.y - p.y;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = q;
        }
    }
    return best;
}

}  // namespace tav::fake

namespace tav::fake {

const MonitorArea* MonitorOfRect(const std::vector<MonitorArea>& monitors, const MonitorArea& r) {
    const MonitorArea* best = nullptr;
    long long bestOverlap = 0;
    for (const MonitorArea& m : monitors) {
        const long long w = std::min(m.right, r.right) - std::max(m.left, r.left);
        const long long h = std::min(m.bottom, r.bottom) - std::max(m.top, r.top);
        if (w > 0 && h > 0 && w * h > bestOverlap) {
            bestOverlap = w * h;
            best = &m;
        }
    }
    if (best) return best;
    // No overlap: the monitor nearest to the rectangle's centre.
    const Point centre{r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
    const Point q = NearestOnMonitors(monitors, centre);
    for (const MonitorArea& m : monitors)
        if (q.x >= m.left && q.x < m.right && q.y >= m.top && q.y < m.bottom) return &m;
    return nullptr;
}

}  // namespace tav::fake
