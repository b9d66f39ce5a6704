#include "wrap/edge_push.h"

#include <algorithm>

namespace tav {
namespace {

// Far beyond any threshold, and far from overflowing.
constexpr int kEnough = 1 << 20;

int Into(WrapEdge e, int dx, int dy) {
    switch (e) {
        case WrapEdge::Left: return -dx;
        case WrapEdge::Right: return dx;
        case WrapEdge::Top: return -dy;
        case WrapEdge::Bottom: return dy;
    }
    return 0;
}

}  // namespace

void EdgePush::StandOn(unsigned edges) {
    for (std::size_t i = 0; i < kEdgeCount; ++i)
        if (!(edges & (1u << i))) pushed_[i] = 0;
    edges_ = edges;
    pushedSinceTick_ &= edges;
}

void EdgePush::Motion(int dx, int dy) {
    const auto rules = WrapEdges();
    for (std::size_t i = 0; i < kEdgeCount; ++i) {
        const unsigned bit = 1u << i;
        if (!(edges_ & bit)) continue;
        const int into = Into(rules[i].edge, dx, dy);
        if (into > 0) {
            pushed_[i] = std::min(kEnough, pushed_[i] + std::min(into, kEnough));
            pushedSinceTick_ |= bit;
        } else if (into < 0) {
            pushed_[i] = 0;
            pushedSinceTick_ &= ~bit;
        }
    }
}

void EdgePush::TickPassed() {
    for (std::size_t i = 0; i < kEdgeCount; ++i)
        if (!(pushedSinceTick_ & (1u << i))) pushed_[i] = 0;
    pushedSinceTick_ = 0;
}

int EdgePush::Reached(int threshold) const {
    for (std::size_t i = 0; i < kEdgeCount; ++i)
        if ((edges_ & (1u << i)) && pushed_[i] >= threshold) return static_cast<int>(i);
    return -1;
}

}  // namespace tav
