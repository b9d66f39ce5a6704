#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/error_box.h"
#include "app/options.h"
#include "idle/parked_pointer.h"
#include "platform/platform.h"
#include "wrap/cursor_service.h"
#include "wrap/edge_push.h"
#include "wrap/monitor_layout.h"
#include "wrap/wrap_edges.h"

namespace tav {

class WrapEngine {
public:
    struct Uses {
        ErrorBox& errors;
        IDesktop& desktop;
        CursorService& cursor;
        const NumberLocale& locale;
        const EdgeSwitches& edges;
        ParkedPointer& parked;
        const Options& options;
    };
    explicit WrapEngine(Uses u) : u_(u) {}
    void Tick();  // TimerWrap
    // What the mouse reported while the pointer stands on an edge that waits
    // for a push.
    void MouseMotion(int dx, int dy, bool relative);
    // Wrap went off: nothing waits for a push any more.
    void StopPush();

    std::int16_t ScreenMaxX = 0;
    std::int16_t ScreenMaxY = 0;
    std::string LastWrapPosition;
    // The monitors' edges, measured with ScreenMaxX and ScreenMaxY.
    MonitorLayout Monitors = MonitorLayout::Single(0, 0);

private:
    // The edges (bits in table order) that would wrap a pointer at pt, with
    // where each lands.
    unsigned EdgesToWrap(Point pt);
    // A pointer on those edges: wraps it now, or once the push is enough.
    void Arrive(unsigned edges, Point pt);
    // A tick while the pointer stands still on edges that wait for a push.
    void PushingTick();
    // Wraps at the first edge pushed far enough, or lets a tick pass.
    void Decide(int threshold);
    void WrapAt(int edge);
    Uses u_;
    std::string p_;  // reused between ticks
    std::array<std::int32_t, kEdgeCount> landing_{};
    Point at_{};  // where the pointer stands while a push is awaited
    EdgePush push_;
    bool listening_ = false;
    bool positionsOnly_ = false;  // the mouse reported positions, not motion
};

}  // namespace tav
