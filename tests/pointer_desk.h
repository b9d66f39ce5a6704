// A primary screen with further monitors around it: the pointer may stand at
// negative positions or beyond the primary screen's right and bottom edges,
// which the plain fake desktop never allows.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "fixture.h"
#include "platform/fake/fake_desktop.h"

namespace tav::testing {

// Points compare and print well as pairs.
inline std::pair<int, int> XY(Point p) { return {p.x, p.y}; }
inline std::vector<std::pair<int, int>> XY(const std::vector<Point>& ps) {
    std::vector<std::pair<int, int>> out;
    for (Point p : ps) out.push_back(XY(p));
    return out;
}

class SpreadDesktop : public fake::FakeDesktop {
public:
    // The whole desktop, all monitors together, in pixels.
    int left = -1280, top = -1024, right = 3000, bottom = 3000;
    void Place(int x, int y) {
        at_.x = std::clamp(x, left, right - 1);
        at_.y = std::clamp(y, top, bottom - 1);
    }
    Point At() const { return at_; }
    bool GetCursorPos(Point& p) override {
        ++cursorQueries;
        if (refuseCursorQuery) return false;
        p = at_;
        return true;
    }
    bool SetCursorPos(std::int32_t x, std::int32_t y) override {
        if (refuseCursorMove) return false;
        Place(x, y);
        moves.push_back(at_);
        return true;
    }

private:
    Point at_{};
};

// Starts the desk's window on another desktop than its own fake one.
inline MainWindow& StartOn(Desk& desk, IDesktop& d) { return desk.StartWith(desk.PartsWith(d)); }

}  // namespace tav::testing
