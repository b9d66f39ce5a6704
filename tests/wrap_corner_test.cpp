// Corner zones and auto-hidden taskbars: where a ticked edge does not wrap.
// First the outline's corners of every named layout, then the wrap tick with
// the options stored, on one monitor and on several.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "named_layouts.h"
#include "pointer_desk.h"

namespace tav::testing {
namespace {

struct OutlineCorners {
    const char* layout;
    std::vector<Point> corners;  // points between pixels
};

const std::vector<OutlineCorners>& Corners() {
    static const std::vector<OutlineCorners> c = {
        {"one 1024x768", {{0, 0}, {1024, 0}, {0, 768}, {1024, 768}}},
        {"two side by side", {{0, 0}, {3840, 0}, {0, 1080}, {3840, 1080}}},
        {"two of different heights", {{0, 0}, {3200, 0}, {3200, 720}, {1920, 720}, {1920, 1080}, {0, 1080}}},
        {"stacked", {{0, -1080}, {1920, -1080}, {0, 1080}, {1920, 1080}}},
        {"one left of the primary", {{-1280, 0}, {1920, 0}, {1920, 1080}, {0, 1080}, {0, 1024}, {-1280, 1024}}},
        {"mixed 96 and 144 DPI (real pixels)",
         {{0, 0}, {5760, 0}, {5760, 2160}, {1920, 2160}, {1920, 1080}, {0, 1080}}},
        {"three in an L", {{0, 0}, {3840, 0}, {3840, 1080}, {1920, 1080}, {1920, 2160}, {0, 2160}}},
    };
    return c;
}

MonitorLayout LayoutNamed(const std::string& name) {
    for (const NamedLayout& l : Layouts())
        if (name == l.name) {
            const MonitorArea& p = l.monitors.front();
            return MonitorLayout::Of(Primary(l.monitors), p.right - 1, p.bottom - 1);
        }
    ADD_FAILURE() << "no layout " << name;
    return {};
}

TEST(WrapCorner, EveryMonitorCornerIsAZoneExactlyWhenItIsACornerOfTheOutline) {
    ASSERT_EQ(Corners().size(), Layouts().size());
    for (const NamedLayout& l : Layouts()) {
        const MonitorLayout layout = LayoutNamed(l.name);
        const OutlineCorners* expected = nullptr;
        for (const OutlineCorners& c : Corners())
            if (std::string(c.layout) == l.name) expected = &c;
        ASSERT_NE(expected, nullptr) << l.name;
        std::size_t found = 0;
        for (const MonitorArea& m : l.monitors) {
            // Each corner pixel of the monitor, and the point it touches.
            const std::pair<Point, Point> pixels[] = {{{m.left, m.top}, {m.left, m.top}},
                                                      {{m.right - 1, m.top}, {m.right, m.top}},
                                                      {{m.left, m.bottom - 1}, {m.left, m.bottom}},
                                                      {{m.right - 1, m.bottom - 1}, {m.right, m.bottom}}};
            for (auto [pixel, point] : pixels) {
                bool isCorner = false;
                for (Point c : expected->corners) isCorner = isCorner || (c.x == point.x && c.y == point.y);
                found += isCorner;
                SCOPED_TRACE(::testing::Message() << l.name << ": pixel " << pixel.x << "," << pixel.y);
                EXPECT_EQ(layout.NearOutlineCorner(pixel, 1), isCorner);
                EXPECT_FALSE(layout.NearOutlineCorner(pixel, 0));
            }
        }
        // Every corner of the outline is some monitor's corner pixel.
        EXPECT_GE(found, expected->corners.size()) << l.name;
    }
}

TEST(WrapCorner, MonitorsThatTouchOnlyAtACornerMakeTwoCornersThere) {
    // Diagonal neighbours: the point they share is a corner of both outlines.
    const MonitorLayout layout =
        MonitorLayout::Of(Primary({{0, 0, 1024, 768}, {1024, 768, 2048, 1536}}), 1023, 767);
    EXPECT_TRUE(layout.NearOutlineCorner({1023, 767}, 1));
    EXPECT_TRUE(layout.NearOutlineCorner({1024, 768}, 1));
    EXPECT_TRUE(layout.NearOutlineCorner({1023, 740}, 40));
    EXPECT_FALSE(layout.NearOutlineCorner({1023, 700}, 40));
}

TEST(WrapCorner, TheZoneReachesDistanceMinusOnePixelsAlongEachEdge) {
    struct {
        const char* layout;
        Point at;
        bool inZone;  // of 40 pixels
    } cases[] = {
        {"one 1024x768", {1023, 20}, true},  {"one 1024x768", {1023, 39}, true},
        {"one 1024x768", {1023, 40}, false}, {"one 1024x768", {1023, 384}, false},
        {"one 1024x768", {984, 0}, true},    {"one 1024x768", {983, 0}, false},
        {"one 1024x768", {0, 728}, true},    {"one 1024x768", {0, 727}, false},
        {"one 1024x768", {39, 767}, true},   {"one 1024x768", {40, 767}, false},
        // The inner corner where the shorter monitor ends.
        {"two of different heights", {1919, 759}, true}, {"two of different heights", {1919, 760}, false},
        {"two of different heights", {1959, 719}, true}, {"two of different heights", {1960, 719}, false},
        {"two of different heights", {1919, 40}, false},
        // Where two monitors meet in a straight line there is no corner.
        {"two side by side", {1919, 0}, false}, {"two side by side", {1920, 1079}, false},
        {"one left of the primary", {-1, 1023}, true}, {"one left of the primary", {-41, 1023}, false},
        {"one left of the primary", {5, 1050}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.layout << " " << c.at.x << "," << c.at.y);
        EXPECT_EQ(LayoutNamed(c.layout).NearOutlineCorner(c.at, 40), c.inZone);
    }
}

using EdgeDesk = WrapDesk;

TEST(WrapCorner, TheTickLeavesTheZonesAloneAndWrapsTheRestOfTheEdge) {
    struct {
        const char* layout;
        Point at;
        XYPair after;
    } cases[] = {
        {"one 1024x768", {1023, 20}, {1023, 20}},    {"one 1024x768", {1023, 384}, {1, 384}},
        {"one 1024x768", {0, 0}, {0, 0}},            {"one 1024x768", {1023, 767}, {1023, 767}},
        {"one 1024x768", {0, 750}, {0, 750}},        {"one 1024x768", {10, 767}, {10, 767}},
        {"one 1024x768", {1010, 0}, {1010, 0}},      {"one 1024x768", {400, 0}, {400, 765}},
        {"two side by side", {3839, 10}, {3839, 10}}, {"two side by side", {1919, 0}, {1919, 1077}},
        {"two of different heights", {1919, 730}, {1919, 730}},
        {"two of different heights", {1919, 1000}, {1, 1000}},
        {"stacked", {10, -1080}, {10, -1080}},        {"stacked", {500, -1080}, {500, 1077}},
        {"three in an L", {1930, 1079}, {1930, 1079}}, {"three in an L", {3000, 1079}, {3000, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.layout << " " << c.at.x << "," << c.at.y);
        std::vector<MonitorArea> monitors;
        for (const NamedLayout& l : Layouts())
            if (std::string(l.name) == c.layout) monitors = l.monitors;
        EdgeDesk desk(monitors, {{"WrapCorner", "40"}});
        EXPECT_EQ(desk.MoveAndTick(c.at.x, c.at.y), c.after);
        EXPECT_TRUE(desk.sys.shell.messages.empty());
    }
}

TEST(WrapSkipTaskbar, AnEdgeWithAnAutoHiddenTaskbarOnItsMonitorDoesNotWrap) {
    using S = ScreenEdge;
    const std::vector<MonitorArea> one = {{0, 0, 1024, 768}};
    const std::vector<MonitorArea> two = {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}};
    struct {
        const char* name;
        std::vector<MonitorArea> monitors;
        S edge;
        std::size_t monitor;
        bool autoHide;  // the taskbar's setting
        const char* option;
        Point at;
        XYPair after;
    } cases[] = {
        {"bottom, one monitor", one, S::Bottom, 0, true, "1", {400, 767}, {400, 767}},
        {"top, one monitor", one, S::Top, 0, true, "1", {400, 0}, {400, 0}},
        {"left, one monitor", one, S::Left, 0, true, "1", {0, 300}, {0, 300}},
        {"right, one monitor", one, S::Right, 0, true, "1", {1023, 300}, {1023, 300}},
        {"only its own edge", one, S::Bottom, 0, true, "1", {1023, 300}, {1, 300}},
        {"taskbar not auto-hidden", one, S::Bottom, 0, false, "1", {400, 767}, {400, 1}},
        {"option off", one, S::Bottom, 0, true, "0", {400, 767}, {400, 1}},
        {"bottom of the primary", two, S::Bottom, 0, true, "1", {500, 1079}, {500, 1079}},
        {"bottom of the other monitor wraps", two, S::Bottom, 0, true, "1", {3000, 1079}, {3000, 1}},
        {"top of the second monitor", two, S::Top, 1, true, "1", {3000, 0}, {3000, 0}},
        {"top of the primary wraps", two, S::Top, 1, true, "1", {500, 0}, {500, 1077}},
        {"right of the second monitor", two, S::Right, 1, true, "1", {3839, 500}, {3839, 500}},
        // In a corner the taskbar's edge is skipped and the other one wraps.
        {"corner, bottom skipped", one, S::Bottom, 0, true, "1", {0, 767}, {1022, 767}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeDesk desk(c.monitors, {{"WrapSkipTaskbar", c.option}});
        desk.sys.desktop.taskbarAutoHide = c.autoHide;
        desk.sys.desktop.autoHideBars = {{c.edge, c.monitor}};
        EXPECT_EQ(desk.MoveAndTick(c.at.x, c.at.y), c.after);
    }
}

TEST(WrapSkipTaskbar, AskedOnlyWhenThePointerComesOntoAnEdgeThatWouldWrap) {
    EdgeDesk desk({{0, 0, 1024, 768}}, {{"WrapSkipTaskbar", "1"}});
    desk.sys.desktop.taskbarAutoHide = true;
    desk.sys.desktop.autoHideBars = {{ScreenEdge::Bottom, 0}};
    for (int i = 0; i < 20; ++i) desk.MoveAndTick(100 + i * 10, 300);
    desk.Advance(5000);
    EXPECT_EQ(desk.sys.desktop.taskbarQueries, 0);
    desk.MoveAndTick(400, 767);
    desk.Advance(5000);  // resting on the edge: asked once, on arrival
    EXPECT_EQ(desk.sys.desktop.taskbarQueries, 1);
    EXPECT_EQ(XY(desk.sys.desktop.Pointer()), XYPair(400, 767));
}

}  // namespace
}  // namespace tav::testing
