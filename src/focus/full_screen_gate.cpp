#include "focus/full_screen_gate.h"

#include "focus/monitor_of.h"

namespace tav {

bool FullScreenPauses(FullScreenClaim claim, const WindowArea* front, const MonitorArea* pointerMonitor) {
    switch (claim) {
        case FullScreenClaim::None: return false;
        case FullScreenClaim::Game:
        case FullScreenClaim::Presentation: return true;
        case FullScreenClaim::Busy: break;
    }
    if (!front || !pointerMonitor) return false;
    const MonitorArea& m = *pointerMonitor;
    return front->left <= m.left && front->top <= m.top && front->right >= m.right && front->bottom >= m.bottom;
}

bool FullScreenGate::Decide() {
    if (calls_ >= kCallsPerClockRead || !checked_) Check();
    settled_ = claim_ != FullScreenClaim::Busy;
    closed_ = claim_ != FullScreenClaim::None && (settled_ || BusyUnderPointer());
    return closed_;
}

void FullScreenGate::Check() {
    calls_ = 0;
    const long long now = u_.loop.NowMs();
    if (checked_ && now - checkedAt_ < kCheckEveryMs && now >= checkedAt_) return;
    checked_ = true;
    checkedAt_ = now;
    claim_ = u_.desktop.FullScreenState();
    if (claim_ != FullScreenClaim::Busy) return;
    haveFront_ = u_.input.AreaOf(u_.input.ForegroundWindow(), front_);
    monitors_ = u_.desktop.Monitors();
}

// A refused pointer read leaves the decision to the tick, which does
// nothing then anyway.
bool FullScreenGate::BusyUnderPointer() {
    if (!haveFront_) return false;
    Point pt{};
    if (!u_.desktop.GetCursorPos(pt)) return false;
    const int i = MonitorAt(monitors_, pt);
    return FullScreenPauses(claim_, &front_, i < 0 ? nullptr : &monitors_[static_cast<std::size_t>(i)]);
}

}  // namespace tav
