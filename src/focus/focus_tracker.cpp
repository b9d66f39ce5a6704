#include "focus/focus_tracker.h"

#include "app/conversions.h"

namespace tav {

namespace {
constexpr int kTitleBuffer = 100;

bool HasNonBlank(const std::string& s) { return s.find_first_not_of(' ') != std::string::npos; }
}  // namespace

void FocusTracker::Tick() {
    IDesktop& d = u_.desktop;
    bool changed = false;
    WindowHandle under = 0;
    u_.errors.Guard([&](int& step) {
        step = 1;
        u_.loop.Yield();
        step = 2;
        // A pinned window is pushed back to the front on every tick, moved or not.
        if (!u_.PinnedWindow.empty()) PushPin();
        // A tick that comes while another waits leaves the pointer to the
        // first tick after that wait. Were it to start a wait of its own
        // inside the first, every window the pointer crossed would stack one
        // more wait, and as they unwound the oldest window would be activated
        // last instead of the one under the pointer.
        if (waiting_) return;
        step = 3;
        Point pt{};
        // A refused read (the lock screen, a consent prompt, another desktop
        // with the input) says nothing about the pointer: acting on the
        // window at (0, 0) would activate whatever sits in that corner.
        if (!d.GetCursorPos(pt)) return;
        // The window under the park spot is not one the user chose: the
        // keyboard stays where he left it until the pointer moves again.
        if (u_.parked.StillAt(pt)) return;
        under = d.WindowFromPoint(pt.x, pt.y);
        step = 4;
        if (under == LastWindowUnderCursor) return;
        step = 5;
        LastWindowUnderCursor = under;
        changed = true;
    });
    if (changed) Follow(under);
}

// A pin on a window that has closed would hold the keyboard nowhere until
// Ctrl+Shift+Q: it ends with its window, as Q ends it. The keyboard went
// nowhere with the window, so the window under the pointer now is followed,
// even if the pointer has rested on it since before.
void FocusTracker::PushPin() {
    if (u_.desktop.BringToForeground(ToInt32(u_.PinnedWindow, u_.locale)) != Activation::Closed) return;
    u_.PinnedWindow.clear();
    LastWindowUnderCursor = 0;
}

// The walk and the title read skip whatever fails: a window may close under
// the pointer at any moment, and that is no error to the user.
WindowHandle FocusTracker::TopOf(WindowHandle w) {
    try {
        // Bounded, so a broken chain can never hold the tick.
        for (int i = 0; i < 4096; ++i) {
            WindowHandle up = u_.desktop.GetParent(w);
            if (up == 0) break;
            w = up;
        }
    } catch (const std::exception&) {
    }
    return w;
}

// The pointer may have gone on during the wait: a window it only crossed on
// its way is not brought forward (nor raised) for a moment. The next tick
// deals with the window it is on now.
bool FocusTracker::StillOver(WindowHandle& under, WindowHandle top) {
    IDesktop& d = u_.desktop;
    Point pt{};
    if (!d.GetCursorPos(pt)) {
        // The lock screen came during the wait: try again once it has gone.
        LastWindowUnderCursor = 0;
        return false;
    }
    // The parking moved it meanwhile: the user left it resting where it was.
    if (u_.parked.StillAt(pt)) return true;
    const WindowHandle now = d.WindowFromPoint(pt.x, pt.y);
    if (now == under) return true;
    if (TopOf(now) != top) {
        // Forgotten, not kept: had the look caught the pointer off the window
        // for a moment, the window would be used up, and the pointer resting
        // on it again would never be followed.
        LastWindowUnderCursor = 0;
        return false;
    }
    under = now;
    LastWindowUnderCursor = now;
    return true;
}

void FocusTracker::Follow(WindowHandle under) {
    IDesktop& d = u_.desktop;
    WindowHandle top = TopOf(under);
    if (onPointerOnto) onPointerOnto(top);
    std::string title;
    try {
        title = d.GetWindowTitle(top, kTitleBuffer);
    } catch (const std::exception&) {
    }

    struct WaitFlag {
        bool& flag;
        ~WaitFlag() { flag = false; }
    } waitFlag{waiting_};
    try {
        if (HasNonBlank(title) && u_.PinnedWindow.empty()) {
            const FollowFilter::Verdict say = u_.follow.Judge(top);
            // Held back by the suspend key, not used up: the first tick after
            // the key is let go sees the window as new and follows it.
            if (say == FollowFilter::Verdict::Later && LastWindowUnderCursor == under) LastWindowUnderCursor = 0;
            if (say == FollowFilter::Verdict::Skip) HotkeyTarget = top;
            if (say != FollowFilter::Verdict::Follow) return;
        }
        if (HasNonBlank(title)) {
            waiting_ = true;
            u_.Timer2.SetEnabled(true);
            // Sleep on the queue between yields: a long calibrated delay costs
            // no CPU, and every other event is served meanwhile.
            while (u_.Timer2.Enabled()) {
                u_.loop.Yield();
                if (u_.Timer2.Enabled()) u_.loop.WaitForEvent();
            }
            if (!StillOver(under, top)) return;
            Activation result = Activation::Closed;
            if (!u_.PinnedWindow.empty()) {
                WindowHandle pinned = ToInt32(u_.PinnedWindow, u_.locale);
                result = d.BringToForeground(pinned);
                if (result == Activation::Closed) u_.PinnedWindow.clear();
                else top = pinned;
            }
            if (result == Activation::Closed) result = d.BringForwardFrom(under, top);
            // A menu, a drag or a flyout in front, or a refusal: the window is
            // not used up, so the first tick after it has gone follows it.
            if (result == Activation::Deferred && LastWindowUnderCursor == under) LastWindowUnderCursor = 0;
        }
        HotkeyTarget = top;
    } catch (const std::exception&) {
        // The pin only ever holds a decimal handle; nothing here can fail that
        // the user could act on.
    }
}

void FocusTracker::YieldTick() {
    u_.errors.Guard([&](int& step) {
        step = 1;
        u_.loop.Yield();
        step = 2;
        u_.Timer2.SetEnabled(false);
    });
}

}  // namespace tav
