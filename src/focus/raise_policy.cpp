#include "focus/raise_policy.h"

namespace tav {

void RaisePolicy::Moved(WindowHandle top) {
    if (top == target_) return;
    target_ = 0;
    if (Wait.Enabled()) Wait.SetEnabled(false);
}

void RaisePolicy::Followed(WindowHandle top, bool activated) {
    if (activated && KeepPlace()) {
        looks_ = 0;
        Settle.SetEnabled(true);
    }
    const int after = u_.options.Number(Option::RaiseAfter);
    // From another control of the same window the rest goes on counting.
    if (!KeepPlace() || after <= 0 || (top == target_ && Wait.Enabled())) return;
    target_ = top;
    Wait.SetInterval(after);
    Wait.SetEnabled(true);
}

// A button pressed meanwhile is the user's click, and a clicked window
// rises: it is left where the click put it.
void RaisePolicy::Settled() {
    const bool pressed = u_.desktop.MouseButtonDown();
    if (pressed || ++looks_ >= kSettleLooks) Settle.SetEnabled(false);
    if (!pressed) u_.desktop.KeepPlaceAgain();
}

WindowHandle RaisePolicy::TopOf(WindowHandle w) {
    for (int i = 0; i < 64; ++i) {
        const WindowHandle up = u_.desktop.GetParent(w);
        if (up == 0) break;
        w = up;
    }
    return w;
}

// Only what the pointer still rests on, and only while it has the keyboard:
// a window the user has since switched away from stays where he left it.
void RaisePolicy::Rested() {
    Wait.SetEnabled(false);
    const WindowHandle target = target_;
    target_ = 0;
    Point pt{};
    if (target == 0 || !u_.desktop.GetCursorPos(pt)) return;
    if (TopOf(u_.desktop.WindowFromPoint(pt.x, pt.y)) != target) return;
    if (TopOf(u_.input.ForegroundWindow()) != target) return;
    u_.desktop.Raise(target);
}

}  // namespace tav
