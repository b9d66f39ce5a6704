// Where the pointer wraps on a desktop of one or more monitors. An edge wraps
// only where no monitor continues it (an outer edge), and the pointer lands by
// the far outer edge of the same row (or column), one pixel inside it, two
// from the top, so that the next tick does not wrap it back. Crossing from
// one monitor into its neighbour is left alone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace tav {

enum class WrapEdge { Left, Right, Top, Bottom };

// The edges that move x; the other two move y.
constexpr bool MovesX(WrapEdge e) { return e == WrapEdge::Left || e == WrapEdge::Right; }

class MonitorLayout {
public:
    MonitorLayout() = default;
    // The single screen of ScreenMaxX and ScreenMaxY: (0, 0) to the last
    // column and row, the bounds the wrap has always had.
    static MonitorLayout Single(std::int32_t maxX, std::int32_t maxY);
    // Several monitors as the desktop reports them; fewer than two leave the
    // single screen of maxX and maxY, so one monitor behaves as it always has.
    static MonitorLayout Of(std::vector<MonitorArea> monitors, std::int32_t maxX, std::int32_t maxY);

    // The new x (for left and right) or y (for top and bottom) when p touches
    // edge e of its monitor and nothing lies beyond it; nothing otherwise, and
    // nothing for a point on no monitor at all.
    std::optional<std::int32_t> Landing(WrapEdge e, Point p) const;
    std::size_t Count() const { return monitors_.size(); }
    // The monitor p lies on; nothing between or beyond them.
    const MonitorArea* MonitorAt(Point p) const { return At(p.x, p.y); }
    // Whether p lies within distance pixels of a corner of the desktop's
    // outline (the outline of all monitors together, inner corners where a
    // shorter monitor meets a taller one included): the corner pixel itself
    // is 0 away, its neighbour along either edge 1. A distance of 0 is no zone.
    bool NearOutlineCorner(Point p, std::int32_t distance) const;

private:
    const MonitorArea* At(std::int32_t x, std::int32_t y) const;
    void FindCorners();
    std::vector<MonitorArea> monitors_;
    // The outline's corners, as points between pixels (a monitor's right and
    // bottom lie just outside it).
    std::vector<Point> corners_;
};

}  // namespace tav
