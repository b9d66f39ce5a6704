// How far the user has pushed the mouse into the edges the pointer stands
// on. The pointer stops at the edge, the mouse does not: its own reports go
// on, and the push is what they carry into an edge since the pointer came to
// stand there. Turning back starts that edge's push again, and so does a
// whole wrap tick without any push into it: a push is one movement, not a
// sum of nudges over a minute.
#pragma once

#include <array>
#include <cstdint>

#include "wrap/wrap_edges.h"

namespace tav {

class EdgePush {
public:
    // The pointer stands on these edges (bit i: the i-th of WrapEdges). An
    // edge it still stands on keeps its push, one it has left loses it.
    void StandOn(unsigned edges);
    void Clear() { StandOn(0); }
    unsigned Edges() const { return edges_; }
    // The mouse reported a motion of dx, dy counts.
    void Motion(int dx, int dy);
    // A wrap tick has passed: an edge not pushed into since the previous one starts again.
    void TickPassed();
    // The first edge (in table order) pushed at least threshold, or -1.
    int Reached(int threshold) const;
    int Pushed(std::size_t edge) const { return pushed_[edge]; }

private:
    std::array<int, kEdgeCount> pushed_{};
    unsigned edges_ = 0;
    unsigned pushedSinceTick_ = 0;
};

}  // namespace tav
