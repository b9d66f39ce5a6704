#include "platform/foreground_activator.h"

namespace tav {

Activation ForegroundActivator::Activate(WindowHandle w) {
    if (w == 0 || !api_.IsWindowAlive(w)) return Activation::Closed;
    w = Substitute(w);
    const WindowHandle foreground = api_.GetForeground();
    NoteForeground(foreground);
    // A pinned window is asked for on every tick: in front is done.
    if (OwnsOrIs(w, foreground)) return Activation::InFront;
    return Request(w, foreground);
}

Activation ForegroundActivator::ActivateFrom(WindowHandle under, WindowHandle top, bool keepPlace) {
    hold_ = {};
    if (top == 0 || !api_.IsWindowAlive(top)) return Activation::Closed;
    // Neither it nor its owner: the keys go on to the window typed in.
    if (under != 0 && api_.TraitsOf(api_.RootOf(under)).clickOnly) return Activation::Never;
    const WindowHandle chosen = Choose(under, top);
    const WindowHandle foreground = api_.GetForeground();
    NoteForeground(foreground);
    // The keyboard is where the user points already: in the Find box under
    // the pointer, or in the dialog that a drop-down under the pointer
    // belongs to. A window the chosen one owns is not on the way: pointing
    // back at a document takes the keyboard from its Find box.
    if (OnTheWay(under, chosen, foreground)) return Activation::InFront;
    const WindowHandle w = Substitute(chosen);
    if (w != chosen && w == foreground) return Activation::InFront;
    // Looked at before the request: the activation brings the window and
    // its owner's other windows to the top of their band.
    const WindowHandle above = keepPlace ? WindowAboveGroup(w) : 0;
    const Activation result = Request(w, foreground);
    kept_ = keptBehind_ = 0;
    if (result != Activation::Done) keptAboveCount_ = 0;
    if (result == Activation::Done && above != 0) {
        PlaceBehind(pos_, w, above);
        kept_ = w;
        keptBehind_ = above;
    }
    return result;
}

// Windows' documentation has the window's thread take the activation and the
// move behind in the order they were posted. Wine raises the activated
// window once more on its own, 10 to 25 ms after the request, whatever came
// after it; and its X11 driver restacks a window only when it comes to the
// top, never behind another, so there the windows that were above go back
// on top instead, lowest first: on the screen as in the z-order.
void ForegroundActivator::KeepPlaceAgain() {
    const WindowHandle w = kept_, behind = keptBehind_;
    if (w == 0 || !api_.IsWindowAlive(w) || !api_.IsWindowAlive(behind)) return;
    // Made to stay on top meanwhile (a hotkey): that is its place now.
    if (api_.IsTopmost(w) != api_.IsTopmost(behind)) return;
    const WindowHandle root = RootOwner(w);
    WindowHandle x = behind;
    for (int i = 0; i < 1024; ++i) {
        x = api_.WindowAbove(x);
        if (x == 0) return;
        if (RootOwner(x) == root) break;
    }
    for (std::size_t i = 0; i < keptAboveCount_; ++i) {
        const WindowHandle above = keptAbove_[i];
        if (api_.IsWindowAlive(above) && api_.IsTopmost(above) == api_.IsTopmost(w)) PlaceOnTop(pos_, above);
    }
}

Activation ForegroundActivator::Held(Hold why, WindowHandle w, Activation a) {
    hold_ = {why, w};
    return a;
}

WindowHandle ForegroundActivator::RootOwner(WindowHandle w) {
    for (int i = 0; i < 16; ++i) {
        const WindowHandle owner = api_.OwnerOf(w);
        if (owner == 0) break;
        w = owner;
    }
    return w;
}

// The first window above w's owner and the windows it owns that is none of
// them, in their band; 0 when they are at the top of it already. Put back
// just behind it, the group has every window that was above it above it.
// The shown windows above are noted too, for KeepPlaceAgain.
WindowHandle ForegroundActivator::WindowAboveGroup(WindowHandle w) {
    const WindowHandle root = RootOwner(w);
    const bool topmost = api_.IsTopmost(root);
    WindowHandle first = 0;
    WindowHandle x = root;
    keptAboveCount_ = 0;
    // Bounded: a desktop holds a few hundred top-level windows at most.
    for (int i = 0; i < 1024 && keptAboveCount_ < kKeptAbove; ++i) {
        x = api_.WindowAbove(x);
        if (x == 0 || api_.IsTopmost(x) != topmost) break;
        if (RootOwner(x) == root) continue;
        if (first == 0) first = x;
        if (api_.IsVisible(x)) keptAbove_[keptAboveCount_++] = x;
    }
    return first;
}

// A Find box, a palette, a dialog of another program under the pointer takes
// the keyboard itself: its owner would get the typing meant for the box. A
// drop-down list or a tooltip (no title), a non-activating window and a
// disabled one stand for the window at the top of the chain instead.
WindowHandle ForegroundActivator::Choose(WindowHandle under, WindowHandle top) {
    const WindowHandle root = under ? api_.RootOf(under) : 0;
    if (root == 0 || root == top || api_.OwnerOf(root) == 0) return top;
    if (!api_.IsEnabled(root) || !api_.HasTitle(root) || NeverActivated(root)) return top;
    return root;
}

Activation ForegroundActivator::Request(WindowHandle w, WindowHandle foreground) {
    if (NeverActivated(w)) return Held(Hold::Never, w, Activation::Never);
    // Activating a window that does not answer leaves the user typing into a
    // frozen picture of it; one that refused is not asked again (no input
    // sent, no button flashed) until something else comes in front.
    if (api_.IsHung(w)) return Held(Hold::Hung, w);
    if (IsRemembered(w)) return Held(Hold::Refused, w);
    // Activating a minimized window gives it the keyboard without showing it.
    if (api_.TraitsOf(w).minimized) return Held(Hold::Minimized, w);
    // The screen saver ends when it loses the foreground.
    if (api_.ScreenSaverRunning()) return Held(Hold::ScreenSaver, w);
    if (foreground != 0) {
        // The menu the user opened, the window or text the user is dragging,
        // the Start menu or a flyout: taking the foreground would close or
        // break them.
        const GuiModes modes = api_.ModesOf(foreground);
        if (modes.menu || modes.popupMenu) return Held(Hold::Menu, foreground);
        if (modes.Any()) return Held(Hold::Drag, foreground);
        if (FrontIsShellSurface(foreground)) return Held(Hold::Flyout, foreground);
        // Our input would be dropped on the way to an elevated window in
        // front, and the request refused with a flash: ask for nothing.
        if (FrontIsMorePrivileged(foreground)) return Held(Hold::Elevated, foreground);
    }
    // Input the system did not take (the lock screen or a consent prompt has
    // it) leaves the lock in place: the request would only be refused.
    if (!api_.SendEmptyMouseInput()) return Held(Hold::NoInput, w);
    if (api_.SetForeground(w)) return Activation::Done;
    Remember(w);
    return Held(Hold::Refused, w);
}

// Clicking a disabled owner brings up its modal dialog instead; activating
// the owner itself would leave the keyboard with a window that takes no input
// and hide the dialog that waits for it.
WindowHandle ForegroundActivator::Substitute(WindowHandle w) {
    if (api_.IsEnabled(w)) return w;
    const WindowHandle last = api_.LastActivePopup(w);
    if (last != w && last != 0 && api_.IsEnabled(last)) return last;
    // The owner itself was active last (it got in front while disabled):
    // the dialog that holds it is then its enabled pop-up.
    const WindowHandle enabled = api_.EnabledPopup(w);
    return enabled != 0 && api_.IsEnabled(enabled) ? enabled : w;
}

// The pinned window or one of the windows it owns (its dialog, its tool
// window) has the keyboard already.
bool ForegroundActivator::OwnsOrIs(WindowHandle w, WindowHandle foreground) {
    // Bounded: owner chains are short, and a closing window may leave a loop
    // of stale handles for a moment.
    for (int i = 0; i < 16 && foreground != 0; ++i) {
        if (foreground == w) return true;
        foreground = api_.OwnerOf(foreground);
    }
    return false;
}

// The foreground is the window under the pointer, or one it lies in or
// belongs to, up to the window that would be brought forward.
bool ForegroundActivator::OnTheWay(WindowHandle under, WindowHandle to, WindowHandle foreground) {
    if (foreground == 0) return false;
    WindowHandle w = under;
    for (int i = 0; i < 64 && w != 0; ++i) {
        if (w == foreground) return true;
        if (w == to) return false;
        w = api_.ParentOf(w);
    }
    return foreground == to;
}

// Keys typed into the desktop select, open or delete its files; a taskbar or
// a non-activating window (an on-screen keyboard, a notification) is not
// where anybody types.
bool ForegroundActivator::NeverActivated(WindowHandle w) {
    if (w == judged_) return judgedNever_;
    const WindowTraits t = api_.TraitsOf(w);
    judgedNever_ = t.noActivate || t.desktopWindow || RoleOf(w) != ShellRole::None;
    judged_ = w;
    return judgedNever_;
}

ShellRole ForegroundActivator::RoleOf(WindowHandle w) {
    ShortName windowClass;
    api_.ClassOf(w, windowClass);
    return ShellRoleOf(windowClass.View(), [&](ShortName& program) { api_.ProgramOf(w, program); });
}

bool ForegroundActivator::IsRemembered(WindowHandle w) const {
    for (WindowHandle r : refusing_)
        if (r == w) return true;
    return false;
}

void ForegroundActivator::Remember(WindowHandle w) {
    if (IsRemembered(w)) return;
    // Oldest first out, so the memory never grows with a long session.
    refusing_[nextSlot_] = w;
    nextSlot_ = (nextSlot_ + 1) % refusing_.size();
}

void ForegroundActivator::NoteForeground(WindowHandle foreground) {
    if (foreground == front_) return;
    front_ = foreground;
    refusing_.fill(0);
    frontPrivileged_ = -1;
    frontSurface_ = -1;
    judged_ = 0;
}

bool ForegroundActivator::FrontIsMorePrivileged(WindowHandle foreground) {
    if (frontPrivileged_ < 0) frontPrivileged_ = api_.IsMorePrivileged(foreground) ? 1 : 0;
    return frontPrivileged_ == 1;
}

bool ForegroundActivator::FrontIsShellSurface(WindowHandle foreground) {
    if (frontSurface_ < 0) frontSurface_ = RoleOf(foreground) == ShellRole::Surface ? 1 : 0;
    return frontSurface_ == 1;
}

}  // namespace tav
