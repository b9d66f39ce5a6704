#include "focus/focus_tracker.h"

#include "app/conversions.h"

namespace tav {

namespace {
constexpr int kTitleBuffer = 100;

bool HasNonBlank(const std::string& s) { return s.find_first_not_of(' ') != std::string::npos; }
}  // namespace

void FocusTracker::Tick() {
    IDesktop& d = u_.desktop;
    bool changed = false, retry = false, finish = false;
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
        if (waiting_) {
            // The wait is over, and a whole tick later the tick that waited
            // has still not got back to its end: a modal loop of ours (the
            // About box, a message) runs inside its wait, and until that loop
            // ended nothing would be followed. This tick does what the other
            // was waiting to do. (A tick that comes in the same moment as the
            // wait's end leaves it to the waiting one, which is next.)
            if (!u_.Timer2.Enabled()) {
                finish = overdue_;
                overdue_ = true;
            }
            return;
        }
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
        if (under == LastWindowUnderCursor) {
            retry = heldBack_ && RetryDue();
            return;
        }
        step = 5;
        LastWindowUnderCursor = under;
        changed = true;
    });
    if (finish) FinishWait();
    if (changed || retry) Follow(under, retry);
}

void FocusTracker::PinReleased() {
    LastWindowUnderCursor = 0;
    heldBack_ = false;
}

// The window under the resting pointer was not brought forward because of
// what was in front (a menu open there, a drag, an elevated window, the
// shell's Start menu) or because the system refused.
void FocusTracker::HoldBack() {
    heldBack_ = true;
    heldBackFront_ = u_.input.ForegroundWindow();
}

// It is asked for again only while the window that was in front then still
// is: the menu closed, the drag ended, and the user is where he was. Once the
// keyboard has gone elsewhere (his Alt+Tab, the dialog a menu command opened,
// a program he started), taking it would undo that, so the move is used up
// until the pointer goes onto another window. The program itself changes the
// foreground only by pushing a pin, and while a pin holds, a retry would
// bring that same pinned window forward.
bool FocusTracker::RetryDue() {
    if (!heldBack_) return false;
    if (u_.input.ForegroundWindow() == heldBackFront_) return true;
    heldBack_ = false;
    return false;
}

// A minimized pinned window rests: activating it would give it the keys
// without showing it, so following goes on as if nothing were pinned, and
// the pin holds again once the window is restored.
bool FocusTracker::PinInForce(WindowHandle& pinned) {
    if (u_.PinnedWindow.empty()) return false;
    pinned = ToInt32(u_.PinnedWindow, u_.locale);
    return !u_.desktop.IsMinimized(pinned);
}

// A pin on a window that has closed would hold the keyboard nowhere until
// Ctrl+Shift+Q: it ends with its window, as Q ends it. The keyboard went
// nowhere with the window, so the window under the pointer now is followed,
// even if the pointer has rested on it since before.
void FocusTracker::PushPin() {
    if (u_.desktop.BringToForeground(ToInt32(u_.PinnedWindow, u_.locale)) != Activation::Closed) return;
    u_.PinnedWindow.clear();
    PinReleased();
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

void FocusTracker::Follow(WindowHandle under, bool retry) {
    IDesktop& d = u_.desktop;
    heldBack_ = false;
    WindowHandle top = TopOf(under);
    if (onPointerOnto && !retry) onPointerOnto(top);
    u_.raise.Moved(top);
    DecisionReport& report = u_.report;
    using Why = DecisionReport::Why;
    // Keys typed into the desktop select, open or delete its files, and no
    // command of ours is meant for it or for a taskbar: Ctrl+Shift+T would
    // put the desktop over every window, A would pin the taskbar. The window
    // pointed at before stays the hotkeys' target.
    if (d.NeverActivated(top)) {
        report.Held({Hold::Never, top});
        return;
    }
    std::string title;
    try {
        title = d.GetWindowTitle(top, kTitleBuffer);
    } catch (const std::exception&) {
    }

    try {
        WindowHandle pinned = 0;
        if (HasNonBlank(title) && !PinInForce(pinned)) {
            const FollowFilter::Verdict say = u_.follow.Judge(top);
            // Held back by the suspend key, not used up: the first tick after
            // the key is let go sees the window as new and follows it.
            if (say == FollowFilter::Verdict::Later && LastWindowUnderCursor == under) LastWindowUnderCursor = 0;
            if (say == FollowFilter::Verdict::Skip) HotkeyTarget = top;
            if (say != FollowFilter::Verdict::Follow && report.Listening()) {
                const FollowFilter::Cause cause = u_.follow.LastCause();
                if (cause == FollowFilter::Cause::SuspendKey) report.Tell(Why::Suspended, top);
                if (cause == FollowFilter::Cause::Ignored) report.Tell(Why::Ignored, top);
                if (cause == FollowFilter::Cause::SameMonitor) report.Tell(Why::SameMonitor, top);
            }
            if (say != FollowFilter::Verdict::Follow) return;
        }
    } catch (const std::exception&) {
        // The pin only ever holds a decimal handle; nothing here can fail that
        // the user could act on.
        return;
    }
    if (!HasNonBlank(title)) {
        if (top != 0) report.Tell(Why::NoTitle, top);
        HotkeyTarget = top;
        return;
    }
    waitSince_ = u_.loop.NowMs();
    if (retry) {
        Activate(under, top);
        return;
    }
    struct WaitFlag {
        bool& flag;
        ~WaitFlag() { flag = false; }
    } waitFlag{waiting_};
    waitUnder_ = under;
    waitTop_ = top;
    waitFront_ = u_.input.ForegroundWindow();
    waiting_ = true;
    overdue_ = false;
    u_.Timer2.SetEnabled(true);
    // Sleep on the queue between yields: a long calibrated delay costs no
    // CPU, and every other event is served meanwhile.
    while (waiting_ && u_.Timer2.Enabled()) {
        u_.loop.Yield();
        if (waiting_ && u_.Timer2.Enabled()) u_.loop.WaitForEvent();
    }
    // Finished by a tick that came while this one was held (see Tick).
    if (waiting_) FinishWait();
}

void FocusTracker::FinishWait() {
    waiting_ = false;
    WindowHandle under = waitUnder_;
    if (!StillOver(under, waitTop_)) {
        u_.report.Tell(DecisionReport::Why::Crossed, waitTop_);
        return;
    }
    // Another window came forward while the pointer rested (the user's
    // Alt+Tab, a dialog, a program that was starting): that is newer than the
    // move, so it keeps the keyboard and the move is used up. A pin in force
    // brings its own window forward whatever came.
    bool pin = true;
    try {
        WindowHandle pinned = 0;
        pin = PinInForce(pinned);
    } catch (const std::exception&) {
    }
    if (!pin && u_.input.ForegroundWindow() != waitFront_) {
        HotkeyTarget = waitTop_;
        return;
    }
    Activate(under, waitTop_);
}

void FocusTracker::Activate(WindowHandle under, WindowHandle top) {
    IDesktop& d = u_.desktop;
    try {
        Activation result = Activation::Closed;
        // Looked at again: the pin may have changed during the wait.
        WindowHandle pinned = 0;
        if (PinInForce(pinned)) {
            result = d.BringToForeground(pinned);
            if (result == Activation::Closed) u_.PinnedWindow.clear();
            else top = pinned;
            if (result != Activation::Closed) u_.report.Tell(DecisionReport::Why::Pinned, pinned);
        }
        if (result == Activation::Closed) {
            const bool keepPlace = u_.raise.KeepPlace();
            result = d.BringForwardFrom(under, top, keepPlace);
            if (keepPlace && (result == Activation::Done || result == Activation::InFront))
                u_.raise.Followed(top, result == Activation::Done);
            Report(result, top);
        }
        // A menu, a drag or a flyout in front, or a refusal: the window is
        // not used up while that lasts (see RetryDue).
        if (result == Activation::Deferred && LastWindowUnderCursor == under) HoldBack();
        HotkeyTarget = top;
    } catch (const std::exception&) {
    }
}

void FocusTracker::Report(Activation result, WindowHandle top) {
    DecisionReport& report = u_.report;
    if (!report.Listening()) return;
    if (result == Activation::Done || result == Activation::InFront)
        report.Tell(DecisionReport::Why::Followed, top, u_.loop.NowMs() - waitSince_);
    else if (result == Activation::Deferred || result == Activation::Never)
        report.Held(u_.desktop.LastHold());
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
