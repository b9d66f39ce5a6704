#include "wrap/monitor_layout.h"

#include <algorithm>

namespace tav {

MonitorLayout MonitorLayout::Single(std::int32_t maxX, std::int32_t maxY) {
    MonitorLayout l;
    l.monitors_.push_back({0, 0, maxX + 1, maxY + 1, true});
    l.FindCorners();
    return l;
}

MonitorLayout MonitorLayout::Of(std::vector<MonitorArea> monitors, std::int32_t maxX, std::int32_t maxY) {
    // A monitor of no size covers nothing and would only confuse the rows.
    std::erase_if(monitors, [](const MonitorArea& m) { return m.right <= m.left || m.bottom <= m.top; });
    if (monitors.size() < 2) return Single(maxX, maxY);
    MonitorLayout l;
    l.monitors_ = std::move(monitors);
    l.FindCorners();
    return l;
}

const MonitorArea* MonitorLayout::At(std::int32_t x, std::int32_t y) const {
    for (const MonitorArea& m : monitors_)
        if (x >= m.left && x < m.right && y >= m.top && y < m.bottom) return &m;
    return nullptr;
}

void MonitorLayout::FindCorners() {
    // Monitors do not overlap, so every corner of the outline is a corner of
    // some monitor: one where the four pixels around it are not covered in a
    // straight line (two side by side) or all or none.
    corners_.clear();
    for (const MonitorArea& m : monitors_)
        for (Point c : {Point{m.left, m.top}, Point{m.right, m.top}, Point{m.left, m.bottom}, Point{m.right, m.bottom}}) {
            const bool nw = At(c.x - 1, c.y - 1), ne = At(c.x, c.y - 1), sw = At(c.x - 1, c.y), se = At(c.x, c.y);
            const int covered = nw + ne + sw + se;
            const bool diagonal = (nw && se) || (ne && sw);
            if (covered == 0 || covered == 4 || (covered == 2 && !diagonal)) continue;
            bool known = false;
            for (Point k : corners_) known = known || (k.x == c.x && k.y == c.y);
            if (!known) corners_.push_back(c);
        }
}

bool MonitorLayout::NearOutlineCorner(Point p, std::int32_t distance) const {
    if (distance <= 0) return false;
    // How far the pixel p (the square from p to p + 1) lies from a corner
    // point, in whole pixels along either axis.
    auto along = [](std::int32_t pixel, std::int32_t corner) {
        return corner <= pixel ? pixel - corner : corner - (pixel + 1);
    };
    for (Point c : corners_)
        if (std::max(along(p.x, c.x), along(p.y, c.y)) < distance) return true;
    return false;
}

std::optional<std::int32_t> MonitorLayout::Landing(WrapEdge e, Point p) const {
    const MonitorArea* m = At(p.x, p.y);
    if (!m) return std::nullopt;
    // The row (or column) is every monitor the pointer could reach going
    // straight across; it always holds the pointer's own monitor, so the far
    // outer edge is the nearest monitor's whenever no other reaches further.
    auto inRow = [&](const MonitorArea& o) { return p.y >= o.top && p.y < o.bottom; };
    auto inColumn = [&](const MonitorArea& o) { return p.x >= o.left && p.x < o.right; };
    std::int32_t far = 0;
    switch (e) {
        case WrapEdge::Left:
            if (p.x != m->left || At(p.x - 1, p.y)) return std::nullopt;
            far = m->right;
            for (const MonitorArea& o : monitors_)
                if (inRow(o)) far = std::max(far, o.right);
            return far - 2;  // one pixel inside the last column
        case WrapEdge::Right:
            if (p.x != m->right - 1 || At(p.x + 1, p.y)) return std::nullopt;
            far = m->left;
            for (const MonitorArea& o : monitors_)
                if (inRow(o)) far = std::min(far, o.left);
            return far + 1;
        case WrapEdge::Top:
            if (p.y != m->top || At(p.x, p.y - 1)) return std::nullopt;
            far = m->bottom;
            for (const MonitorArea& o : monitors_)
                if (inColumn(o)) far = std::max(far, o.bottom);
            return far - 3;  // two pixels inside the last row
        case WrapEdge::Bottom:
            if (p.y != m->bottom - 1 || At(p.x, p.y + 1)) return std::nullopt;
            far = m->top;
            for (const MonitorArea& o : monitors_)
                if (inColumn(o)) far = std::min(far, o.top);
            return far + 1;
    }
    return std::nullopt;
}

}  // namespace tav
