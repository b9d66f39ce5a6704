// The simulated desktop at its edges: the mouse's own motion, reported as
// raw input is while the program listens, and the taskbars that hide
// themselves, found as the shell's appbar messages find them.
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_monitors.h"

namespace tav::fake {

void FakeDesktop::NudgeMouse(int dx, int dy) {
    pointer_ = NearestOnMonitors(monitors_, Point{pointer_.x + dx, pointer_.y + dy});
    rules.UserInput();
    // Raw input goes only to a window that registered for it; a remote
    // session's mouse reports where it is on the desktop, not how far it went.
    if (listening_ && onMouseMotion) {
        if (absoluteMotion)
            onMouseMotion(pointer_.x, pointer_.y, false);
        else
            onMouseMotion(dx, dy, true);
    }
}

bool FakeDesktop::ListenToMouseMotion(bool on) {
    if (on && refuseMotion) return false;
    if (on && !listening_) ++motionListenings;
    listening_ = on;
    return true;
}

bool FakeDesktop::AutoHiddenTaskbarAt(ScreenEdge e, const MonitorArea& m) {
    ++taskbarQueries;
    // ABM_GETSTATE first: without auto-hide no taskbar hides anywhere.
    if (!taskbarAutoHide) return false;
    const MonitorArea* named = MonitorOfRect(monitors_, m);
    for (const AutoHideBar& bar : autoHideBars)
        if (bar.edge == e && bar.monitor < monitors_.size() && &monitors_[bar.monitor] == named) return true;
    return false;
}

}  // namespace tav::fake
