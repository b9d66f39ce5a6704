#include "focus/mouse_follows_focus.h"

#include <algorithm>

#include "focus/monitor_of.h"

namespace tav {

namespace {
bool SameArea(const MonitorArea& a, const MonitorArea& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
bool SamePoint(Point a, Point b) { return a.x == b.x && a.y == b.y; }
}  // namespace

void MouseFollowsFocus::Apply() {
    const bool on = u_.options.Flag(Option::MouseFollowsFocus);
    if (on == watching_) return;
    watching_ = on;
    // A key press seen before the watch stopped says nothing about the input
    // after it started again.
    keySeen_ = false;
    u_.input.WatchInput(on);
}

void MouseFollowsFocus::KeyPressed() {
    Point p{};
    if (!watching_ || !u_.desktop.GetCursorPos(p)) return;
    keySeen_ = true;
    buttonSinceKey_ = false;
    keyAt_ = u_.loop.NowMs();
    keyPoint_ = p;
    const WindowHandle front = u_.input.ForegroundWindow();
    if (front != front_) SeeInFront(front);
    Remember(u_.desktop.Monitors(), p);
}

void MouseFollowsFocus::Remember(const std::vector<MonitorArea>& monitors, Point p) {
    const int at = MonitorAt(monitors, p);
    if (at < 0) return;
    const MonitorArea& m = monitors[static_cast<std::size_t>(at)];
    std::erase_if(points_, [&](const Remembered& r) {
        // Also drops monitors that overlap this one: they were of another layout.
        return SameArea(r.monitor, m) || MonitorAt({r.monitor}, p) == 0;
    });
    points_.push_back({m, p});
}

const Point* MouseFollowsFocus::RememberedOn(const MonitorArea& m) const {
    for (const Remembered& r : points_)
        if (SameArea(r.monitor, m)) return &r.point;
    return nullptr;
}

// On the window, not only inside its rectangle: a point another window covers
// would hand the keyboard to that one at the focus tick's next look.
bool MouseFollowsFocus::LiesOn(Point p, WindowHandle w) {
    WindowHandle at = u_.desktop.WindowFromPoint(p.x, p.y);
    for (int i = 0; at != 0 && at != w && i < 4096; ++i) at = u_.desktop.GetParent(at);
    return at == w;
}

bool MouseFollowsFocus::TargetOn(WindowHandle w, const WindowArea& area, const MonitorArea& m, Point& target) {
    if (const Point* last = RememberedOn(m)) {
        const bool inside = last->x >= area.left && last->x < area.right && last->y >= area.top && last->y < area.bottom;
        if (inside && LiesOn(*last, w)) {
            target = *last;
            return true;
        }
    }
    // The part on that monitor (a window hanging over the edge of its monitor
    // would otherwise send the pointer off it): its middle, else the middle
    // of a cell of ever finer grids over it, the first point no other window
    // covers. A point under another window would hand that one the keyboard
    // at the focus tick's next look.
    const std::int32_t left = std::max(area.left, m.left), right = std::min(area.right, m.right);
    const std::int32_t top = std::max(area.top, m.top), bottom = std::min(area.bottom, m.bottom);
    if (right <= left || bottom <= top) return false;
    for (int n = 1; n <= 7; n += 2) {
        for (int row = 0; row < n; ++row) {
            for (int col = 0; col < n; ++col) {
                const Point p{left + static_cast<std::int32_t>((right - left) * (2LL * col + 1) / (2 * n)),
                              top + static_cast<std::int32_t>((bottom - top) * (2LL * row + 1) / (2 * n))};
                if (LiesOn(p, w)) {
                    target = p;
                    return true;
                }
            }
        }
    }
    return false;
}

// Read while the window is there: a closed one has no class to read.
void MouseFollowsFocus::SeeInFront(WindowHandle w) {
    front_ = w;
    frontIsShell_ = w != 0 && u_.input.IsShellWindow(w);
}

bool MouseFollowsFocus::FromTheKeyboard(WindowHandle w, Point p) {
    const WindowHandle before = front_;
    const bool beforeWasShell = frontIsShell_;
    SeeInFront(w);
    if (!keySeen_ || buttonSinceKey_ || !SamePoint(p, keyPoint_)) return false;
    // Ten minutes after the last key a program that comes forward came by itself.
    if (u_.loop.NowMs() - keyAt_ > kKeyboardSwitchMs) return false;
    // Alt+F4, Esc on a dialog, Win+Down: the window in front went, and the
    // one Windows brings forward next is its choice, wherever it lies. A shell
    // window in front (the Alt+Tab switcher) goes away as the switch is made.
    WindowArea area;
    return before == 0 || before == w || beforeWasShell || u_.input.AreaOf(before, area);
}

void MouseFollowsFocus::ForegroundChanged(WindowHandle w, bool ours) {
    if (!watching_ || w == 0) return;
    Point p{};
    if (!u_.desktop.GetCursorPos(p)) return;
    const std::vector<MonitorArea> monitors = u_.desktop.Monitors();
    Remember(monitors, p);
    // Asked first: it keeps track of the window in front, ours too.
    const bool byKeyboard = FromTheKeyboard(w, p);
    if (ours || !byKeyboard) return;
    // Held, or hidden from us (an elevated window in front): a drag may be
    // under way, and a pointer moved would drop it somewhere else.
    if (u_.desktop.MouseButtonDown()) return;
    // A parked pointer is the parking's: it puts it back at the user's next move.
    if (u_.parked.StillAt(p)) return;
    // Start, Search, Alt+Tab's switcher, the desktop (Win+D) and the
    // taskbars come up from the keyboard too, on the primary monitor or across
    // all of them: the pointer stays where the user's eyes are.
    if (frontIsShell_) return;
    WindowArea area;
    if (!u_.input.AreaOf(w, area)) return;
    const int to = MonitorOfArea(monitors, area);
    if (to < 0 || to == MonitorAt(monitors, p)) return;
    const MonitorArea& m = monitors[static_cast<std::size_t>(to)];
    Point target{};
    // Every point of it covered: nowhere to put the pointer that is this window's.
    if (!TargetOn(w, area, m, target)) return;
    u_.desktop.SetCursorPos(target.x, target.y);
    // The program's own move is no move of the user's: a second window that
    // comes up from the same key press is still one the keyboard brought.
    Point now{};
    keyPoint_ = u_.desktop.GetCursorPos(now) ? now : target;
    Remember(monitors, keyPoint_);
}

}  // namespace tav
