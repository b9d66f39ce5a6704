// The named monitor layouts the wrap tests run on: each with the touches of
// its edges, the landing of each outer edge and the inner edges that never
// wrap. The first monitor of each is the primary.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "fixture.h"
#include "platform/platform.h"
#include "pointer_desk.h"
#include "wrap/monitor_layout.h"

namespace tav::testing {

using E = WrapEdge;
using XYPair = std::pair<int, int>;
inline constexpr std::optional<std::int32_t> kNone = std::nullopt;

struct Touch {
    E edge;
    Point at;
    std::optional<std::int32_t> lands;  // the new x or y; none: no wrap there
};

struct NamedLayout {
    const char* name;
    std::vector<MonitorArea> monitors;  // the first is the primary
    std::vector<Touch> touches;
};

inline std::vector<MonitorArea> Primary(std::vector<MonitorArea> m) {
    m.front().primary = true;
    return m;
}

inline const std::vector<NamedLayout>& Layouts() {
    static const std::vector<NamedLayout> layouts = {
        {"one 1024x768",
         {{0, 0, 1024, 768}},
         {{E::Left, {0, 300}, 1022}, {E::Right, {1023, 300}, 1}, {E::Top, {400, 0}, 765}, {E::Bottom, {400, 767}, 1},
          {E::Left, {1, 300}, kNone}, {E::Right, {1022, 300}, kNone}, {E::Top, {400, 1}, kNone},
          {E::Bottom, {400, 766}, kNone}, {E::Left, {-1, 300}, kNone}, {E::Top, {-5, 0}, kNone}}},
        {"two side by side",
         {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}},
         {{E::Left, {0, 500}, 3838}, {E::Right, {3839, 500}, 1}, {E::Right, {1919, 500}, kNone},
          {E::Left, {1920, 500}, kNone}, {E::Top, {100, 0}, 1077}, {E::Top, {3000, 0}, 1077},
          {E::Bottom, {3000, 1079}, 1}, {E::Bottom, {100, 1079}, 1}}},
        {"two of different heights",
         {{0, 0, 1920, 1080}, {1920, 0, 3200, 720}},
         {{E::Right, {1919, 500}, kNone}, {E::Left, {1920, 500}, kNone},
          // Below the shorter monitor the primary's right edge is an outer one.
          {E::Right, {1919, 900}, 1}, {E::Left, {0, 900}, 1918}, {E::Left, {0, 500}, 3198},
          {E::Right, {3199, 500}, 1}, {E::Bottom, {2500, 719}, 1}, {E::Top, {2500, 0}, 717},
          {E::Bottom, {100, 1079}, 1}, {E::Top, {100, 0}, 1077}}},
        {"stacked",
         {{0, 0, 1920, 1080}, {0, -1080, 1920, 0}},
         {{E::Top, {500, 0}, kNone}, {E::Bottom, {500, -1}, kNone}, {E::Top, {500, -1080}, 1077},
          {E::Bottom, {500, 1079}, -1079}, {E::Left, {0, -500}, 1918}, {E::Right, {1919, -500}, 1},
          {E::Left, {0, 500}, 1918}, {E::Right, {1919, 500}, 1}}},
        {"one left of the primary",
         {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}},
         {{E::Left, {0, 500}, kNone}, {E::Right, {-1, 500}, kNone}, {E::Left, {-1280, 500}, 1918},
          {E::Right, {1919, 500}, -1279}, {E::Left, {0, 1050}, 1918}, {E::Right, {1919, 1050}, 1},
          {E::Bottom, {-500, 1023}, 1}, {E::Top, {-500, 0}, 1021}, {E::Bottom, {500, 1079}, 1}}},
        {"mixed 96 and 144 DPI (real pixels)",
         {{0, 0, 1920, 1080}, {1920, 0, 5760, 2160}},
         {{E::Right, {1919, 500}, kNone}, {E::Left, {1920, 500}, kNone}, {E::Right, {5759, 1500}, 1921},
          {E::Right, {5759, 500}, 1}, {E::Left, {0, 500}, 5758}, {E::Left, {1920, 1500}, 5758},
          {E::Bottom, {3000, 2159}, 1}, {E::Top, {3000, 0}, 2157}, {E::Bottom, {500, 1079}, 1}}},
        {"three in an L",
         {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}, {0, 1080, 1920, 2160}},
         {{E::Bottom, {500, 1079}, kNone}, {E::Top, {500, 1080}, kNone}, {E::Right, {1919, 500}, kNone},
          {E::Left, {1920, 500}, kNone}, {E::Bottom, {3000, 1079}, 1}, {E::Top, {3000, 0}, 1077},
          {E::Top, {500, 0}, 2157}, {E::Bottom, {500, 2159}, 1}, {E::Right, {1919, 1500}, 1},
          {E::Left, {0, 1500}, 1918}, {E::Right, {3839, 500}, 1}, {E::Left, {0, 500}, 3838}}},
    };
    return layouts;
}

// The wrap tick on a desktop of these monitors: wrap on from start-up with
// all four edges, focusing off, and the given options stored.
class WrapDesk : public Desk {
public:
    explicit WrapDesk(const std::vector<MonitorArea>& monitors,
                      const std::vector<std::pair<const char*, const char*>>& options = {}) {
        sys.store.Set("disabled", "disabled", "1");
        sys.store.Set("startup", "mousewrap", "1");
        for (auto [key, value] : options) sys.store.Set("options", key, value);
        sys.desktop.SetMonitors(Primary(monitors));
        sys.desktop.MovePointer(500, 500);
        Start();
        Advance(100);
    }
    XYPair MoveAndTick(int x, int y) {
        sys.desktop.MovePointer(x, y);
        Advance(100);
        return XY(sys.desktop.Pointer());
    }
};

}  // namespace tav::testing
