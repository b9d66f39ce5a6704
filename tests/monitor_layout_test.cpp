// Wrap edges on named monitor layouts: every edge of every monitor, outer
// edges with their landing and inner edges that never wrap. Then the same
// through the wrap tick on a simulated desktop with several monitors.
#include "wrap/monitor_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixture.h"
#include "named_layouts.h"
#include "pointer_desk.h"

namespace tav::testing {
namespace {

const char* EdgeName(E e) {
    switch (e) {
        case E::Left: return "left";
        case E::Right: return "right";
        case E::Top: return "top";
        case E::Bottom: return "bottom";
    }
    return "?";
}

// The primary's last column and row, as the start-up measures them.
MonitorLayout LayoutOf(const NamedLayout& l) {
    const MonitorArea& p = l.monitors.front();
    return MonitorLayout::Of(Primary(l.monitors), p.right - 1, p.bottom - 1);
}

TEST(MonitorLayout, LandingOfEveryEdgeOnNamedLayouts) {
    for (const NamedLayout& l : Layouts()) {
        const MonitorLayout layout = LayoutOf(l);
        for (const Touch& t : l.touches) {
            SCOPED_TRACE(::testing::Message() << l.name << ": " << EdgeName(t.edge) << " at " << t.at.x << ","
                                              << t.at.y);
            EXPECT_EQ(layout.Landing(t.edge, t.at), t.lands);
            // Where an edge wraps, the landing spot lies on a monitor and
            // touches no edge that would send it back on the next tick.
            if (!t.lands) continue;
            Point to = t.at;
            (MovesX(t.edge) ? to.x : to.y) = *t.lands;
            for (E back : {E::Left, E::Right, E::Top, E::Bottom})
                if (MovesX(back) == MovesX(t.edge)) EXPECT_EQ(layout.Landing(back, to), kNone) << EdgeName(back);
        }
    }
}

TEST(MonitorLayout, OneMonitorIsTheScreenOfTheLastColumnAndRow) {
    // However the desktop reports one monitor (or none, or one of no size),
    // the edges are those of ScreenMaxX and ScreenMaxY.
    const std::vector<std::vector<MonitorArea>> reports = {
        {}, {{0, 0, 1024, 768, true}}, {{0, 0, 0, 0, true}}, {{0, 0, 1024, 768, true}, {1024, 0, 1024, 768}}};
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        const MonitorLayout layout = MonitorLayout::Of(reports[i], 1023, 767);
        EXPECT_EQ(layout.Count(), 1u);
        EXPECT_EQ(layout.Landing(E::Left, {0, 300}), 1022);
        EXPECT_EQ(layout.Landing(E::Right, {1023, 300}), 1);
        EXPECT_EQ(layout.Landing(E::Top, {400, 0}), 765);
        EXPECT_EQ(layout.Landing(E::Bottom, {400, 767}), 1);
    }
}

// The wrap tick on a desktop of several monitors, all four edges on.
using SeveralMonitors = WrapDesk;

TEST(MonitorLayout, TheWrapTickCrossesIntoNeighboursAndWrapsOnlyAtOuterEdges) {
    SeveralMonitors desk({{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}, {0, 1080, 1920, 2160}});
    EXPECT_EQ(desk.w().wrapEngine.Monitors.Count(), 3u);
    // A pointer that walks along the primary's inner edges stays where it is.
    EXPECT_EQ(desk.MoveAndTick(1919, 500), XYPair(1919, 500));
    EXPECT_EQ(desk.MoveAndTick(1920, 500), XYPair(1920, 500));
    EXPECT_EQ(desk.MoveAndTick(500, 1079), XYPair(500, 1079));
    EXPECT_EQ(desk.MoveAndTick(500, 1080), XYPair(500, 1080));
    // Outer edges wrap across the whole row or column, horizontally first.
    EXPECT_EQ(desk.MoveAndTick(3839, 500), XYPair(1, 500));
    EXPECT_EQ(desk.MoveAndTick(500, 0), XYPair(500, 2157));
    EXPECT_EQ(desk.MoveAndTick(3000, 1079), XYPair(3000, 1));
    EXPECT_EQ(desk.MoveAndTick(1919, 1500), XYPair(1, 1500));
    // The pointer cannot reach the empty corner; a move there stops on a monitor.
    EXPECT_EQ(desk.MoveAndTick(3000, 2000), XYPair(3000, 1));
    EXPECT_TRUE(desk.sys.shell.messages.empty());
}

TEST(MonitorLayout, NegativeCoordinatesAndTheParkSpotStaysThePrimarysCorner) {
    SeveralMonitors desk({{0, 0, 1920, 1080}, {-1280, -200, 0, 824}});
    EXPECT_EQ(desk.MoveAndTick(-1280, 300), XYPair(1918, 300));
    EXPECT_EQ(desk.MoveAndTick(1919, 300), XYPair(-1279, 300));
    EXPECT_EQ(desk.MoveAndTick(-600, -200), XYPair(-600, 821));
    EXPECT_EQ(desk.MoveAndTick(0, 300), XYPair(0, 300));     // inner
    EXPECT_EQ(desk.MoveAndTick(0, 1000), XYPair(1918, 1000));  // below the left monitor: outer
    EXPECT_EQ(desk.w().idleParking.ParkPosition, "1919, 1079");
}

TEST(MonitorLayout, AMonitorDockedMidRunTurnsAnOuterEdgeIntoAnInnerOne) {
    SeveralMonitors desk({{0, 0, 1024, 768}});
    EXPECT_EQ(desk.MoveAndTick(1023, 300), XYPair(1, 300));
    desk.sys.desktop.SetMonitors(Primary({{0, 0, 1024, 768}, {1024, 0, 2304, 1024}}));
    desk.Advance(500);
    EXPECT_EQ(desk.MoveAndTick(1023, 310), XYPair(1023, 310));
    EXPECT_EQ(desk.MoveAndTick(2303, 900), XYPair(1025, 900));
    EXPECT_EQ(desk.MoveAndTick(0, 300), XYPair(2302, 300));
    // Undocked: the single screen again, exactly as before.
    desk.sys.desktop.SetMonitors(Primary({{0, 0, 1024, 768}}));
    desk.Advance(500);
    EXPECT_EQ(desk.MoveAndTick(1023, 320), XYPair(1, 320));
    EXPECT_EQ(desk.MoveAndTick(0, 330), XYPair(1022, 330));
}

}  // namespace
}  // namespace tav::testing
