#include "wrap/wrap_engine.h"

#include "app/conversions.h"

namespace tav {
namespace {

ScreenEdge SideOf(WrapEdge e) {
    switch (e) {
        case WrapEdge::Left: return ScreenEdge::Left;
        case WrapEdge::Right: return ScreenEdge::Right;
        case WrapEdge::Top: return ScreenEdge::Top;
        case WrapEdge::Bottom: return ScreenEdge::Bottom;
    }
    return ScreenEdge::Left;
}

int FirstOf(unsigned edges) {
    for (std::size_t i = 0; i < kEdgeCount; ++i)
        if (edges & (1u << i)) return static_cast<int>(i);
    return -1;
}

}  // namespace

void WrapEngine::Tick() {
    u_.errors.Guard([&](int& step) {
        step = 1;
        u_.cursor.ReadCursorPositionInto(p_);
        // While the desktop refuses the query the text says "0, 0" of a pointer
        // that is somewhere else: nothing to compare, nothing to wrap, nothing
        // to remember.
        if (u_.cursor.LastReadRefused()) return;
        step = 2;
        // A resting pointer costs one read and one compare; one pressed
        // against an edge that waits for a push also looks at the push.
        if (p_ == LastWrapPosition) {
            if (push_.Edges()) PushingTick();
            return;
        }
        // A held button is a drag (a window to snap at the edge, a selection):
        // the pointer is the user's until it is let go. The position counts as
        // seen, so a pointer let go on an edge stays there until it moves.
        if (u_.desktop.MouseButtonDown()) {
            StopPush();
            LastWrapPosition = p_;
            return;
        }
        step = 3;
        Point pt = SplitPosition(p_, u_.locale);
        pt.x = static_cast<std::int16_t>(pt.x);
        pt.y = static_cast<std::int16_t>(pt.y);
        // Wrapping the pointer the parking put on an edge would only undo the park.
        if (u_.parked.StillAt(pt)) {
            StopPush();
            LastWrapPosition = p_;
            return;
        }
        step = 4;
        Arrive(EdgesToWrap(pt), pt);
        step = 6;
        LastWrapPosition = p_;
    });
}

unsigned WrapEngine::EdgesToWrap(Point pt) {
    // The corners stay reachable: Start, Show desktop, a maximised window's Close.
    if (Monitors.NearOutlineCorner(pt, u_.options.Number(Option::WrapCorner))) return 0;
    const bool skipTaskbar = u_.options.Flag(Option::WrapSkipTaskbar);
    // Only a push needs every edge the pointer stands on (in a corner it may
    // go either way); without one the first edge that holds decides.
    const bool everyEdge = u_.options.Number(Option::WrapPush) > 0;
    unsigned edges = 0;
    const auto rules = WrapEdges();
    for (std::size_t i = 0; i < kEdgeCount && (everyEdge || !edges); ++i) {
        if (u_.edges[i]->Value() != 1) continue;
        auto to = Monitors.Landing(rules[i].edge, pt);
        if (!to) continue;
        // Asked only here, for a pointer that has just come onto an edge that
        // would wrap: an auto-hidden taskbar there must be able to show.
        if (skipTaskbar) {
            const MonitorArea* m = Monitors.MonitorAt(pt);
            if (m && u_.desktop.AutoHiddenTaskbarAt(SideOf(rules[i].edge), *m)) continue;
        }
        landing_[i] = *to;
        edges |= 1u << i;
    }
    return edges;
}

void WrapEngine::Arrive(unsigned edges, Point pt) {
    if (!edges) {
        StopPush();
        return;
    }
    at_ = pt;
    const int threshold = u_.options.Number(Option::WrapPush);
    if (threshold > 0 && !listening_) listening_ = u_.desktop.ListenToMouseMotion(true);
    // No push asked for, or none that can be measured (no relative motion
    // from this desktop): the wrap is immediate, the first edge that holds.
    if (threshold <= 0 || !listening_) {
        WrapAt(FirstOf(edges));
        return;
    }
    push_.StandOn(edges);
    Decide(threshold);
}

void WrapEngine::PushingTick() {
    const int threshold = u_.options.Number(Option::WrapPush);
    if (threshold <= 0 || u_.desktop.MouseButtonDown()) {
        StopPush();
        return;
    }
    Decide(threshold);
}

void WrapEngine::Decide(int threshold) {
    const int reached = positionsOnly_ ? FirstOf(push_.Edges()) : push_.Reached(threshold);
    if (reached >= 0)
        WrapAt(reached);
    else
        push_.TickPassed();
}

void WrapEngine::WrapAt(int edge) {
    StopPush();
    Point to = at_;
    (MovesX(WrapEdges()[static_cast<std::size_t>(edge)].edge) ? to.x : to.y) = landing_[static_cast<std::size_t>(edge)];
    u_.cursor.MoveCursorTo(static_cast<std::int16_t>(to.x), static_cast<std::int16_t>(to.y));
}

void WrapEngine::MouseMotion(int dx, int dy, bool relative) {
    if (!push_.Edges()) return;  // a report still queued when listening ended
    // A remote session's mouse says where it is, not how far it went: no push
    // can be measured there, so the edge wraps as it would without one.
    if (!relative) positionsOnly_ = true;
    else push_.Motion(dx, dy);
}

void WrapEngine::StopPush() {
    if (listening_) u_.desktop.ListenToMouseMotion(false);
    listening_ = false;
    positionsOnly_ = false;
    push_.Clear();
}

}  // namespace tav
