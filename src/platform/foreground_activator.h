// Bringing a window to the foreground when the system may refuse it.
//
// Windows lets a background program take the foreground only in narrow cases
// (the foreground lock), and a focus follower is a background program by
// nature. The one honest way past the lock is to be the process that sent the
// last input: an empty mouse input does that without moving anything, pressing
// any key or touching the user's system-wide settings. The steps live here,
// free of OS headers, so they can be tested against a desktop that refuses.
#pragma once

#include <array>
#include <cstddef>

#include "platform/platform.h"
#include "platform/shell_windows.h"
#include "platform/window_order.h"

namespace tav {

// What a window's thread is doing with the user right now. A foreground change
// in any of these modes would close the user's menu or break the drag.
struct GuiModes {
    bool menu = false;       // in menu mode (a menu bar or a system menu)
    bool popupMenu = false;  // a pop-up menu is open
    bool moveSize = false;   // in a move or size loop
    bool capture = false;    // holds the mouse capture (a drag inside a window)
    bool Any() const { return menu || popupMenu || moveSize || capture; }
};

// What a window is, as far as taking the keyboard goes.
struct WindowTraits {
    bool noActivate = false;  // WS_EX_NOACTIVATE: it never takes the keyboard
    bool minimized = false;
    bool desktopWindow = false;  // the root of all windows (GetDesktopWindow)
    // Takes the keyboard when clicked, never by pointing (our own Options
    // window): while the pointer is on it, nothing is brought forward.
    bool clickOnly = false;
};

// The few raw calls the activator needs.
class IForegroundApi {
public:
    virtual ~IForegroundApi() = default;
    // True when the system took the request. Wine applies it a moment after
    // returning, so the foreground window right after the call proves nothing.
    virtual bool SetForeground(WindowHandle w) = 0;
    virtual WindowHandle GetForeground() = 0;
    virtual bool IsWindowAlive(WindowHandle w) = 0;
    // A window whose thread has stopped answering messages.
    virtual bool IsHung(WindowHandle w) = 0;
    // False while a modal dialog of its own has it disabled.
    virtual bool IsEnabled(WindowHandle w) = 0;
    // The pop-up w owns that was active last, or w itself.
    virtual WindowHandle LastActivePopup(WindowHandle w) = 0;
    // The first enabled pop-up w owns, from the top of the z-order, or w itself.
    virtual WindowHandle EnabledPopup(WindowHandle w) = 0;
    // The owner of an owned top-level window; 0 for any other window.
    virtual WindowHandle OwnerOf(WindowHandle w) = 0;
    // GetParent: the parent of a child, the owner of an owned pop-up, else 0.
    virtual WindowHandle ParentOf(WindowHandle w) = 0;
    // The top-level window a child belongs to (w itself for a top-level one).
    virtual WindowHandle RootOf(WindowHandle w) = 0;
    // A title with something besides blanks in its first 99 characters.
    virtual bool HasTitle(WindowHandle w) = 0;
    virtual WindowTraits TraitsOf(WindowHandle w) = 0;
    virtual void ClassOf(WindowHandle w, ShortName& out) = 0;
    // The file name of the exe that owns w; empty when it cannot be read.
    virtual void ProgramOf(WindowHandle w, ShortName& out) = 0;
    virtual bool ScreenSaverRunning() = 0;
    virtual GuiModes ModesOf(WindowHandle w) = 0;
    // Its process's token was read and runs at a higher integrity level than
    // ours (elevated). A token that cannot be read (another account's
    // program) says nothing either way, and is not counted.
    virtual bool IsMorePrivileged(WindowHandle w) = 0;
    // An input that moves nothing and presses nothing; false when the system
    // did not take it.
    virtual bool SendEmptyMouseInput() = 0;
    // The top-level window just above w in the z-order (GW_HWNDPREV); 0 at the top.
    virtual WindowHandle WindowAbove(WindowHandle w) = 0;
    virtual bool IsTopmost(WindowHandle w) = 0;
    virtual bool IsVisible(WindowHandle w) = 0;
};

class ForegroundActivator {
public:
    // How many refusing windows are remembered at once.
    static constexpr std::size_t kRememberedWindows = 8;
    // How many of the windows above a followed window are kept above it.
    static constexpr std::size_t kKeptAbove = 16;

    ForegroundActivator(IForegroundApi& api, IWindowPosApi& pos) : api_(api), pos_(pos) {}

    // A pin push: w is in front while it, or a window it owns, is. A disabled
    // window stands for its last active pop-up.
    Activation Activate(WindowHandle w);
    // Following: see IDesktop::BringForwardFrom.
    Activation ActivateFrom(WindowHandle under, WindowHandle top, bool keepPlace = false);
    // Why the last request held back (None after one that did not).
    HoldNote LastHold() const { return hold_; }
    // See IDesktop::KeepPlaceAgain.
    void KeepPlaceAgain();
    // The window ActivateFrom brings forward for the window under the pointer.
    WindowHandle Choose(WindowHandle under, WindowHandle top);
    // See IDesktop::NeverActivated.
    bool NeverActivated(WindowHandle w);

private:
    Activation Request(WindowHandle w, WindowHandle foreground);
    WindowHandle Substitute(WindowHandle w);
    bool OwnsOrIs(WindowHandle w, WindowHandle foreground);
    bool OnTheWay(WindowHandle under, WindowHandle to, WindowHandle foreground);
    ShellRole RoleOf(WindowHandle w);
    bool IsRemembered(WindowHandle w) const;
    void Remember(WindowHandle w);
    void NoteForeground(WindowHandle foreground);
    bool FrontIsMorePrivileged(WindowHandle foreground);
    bool FrontIsShellSurface(WindowHandle foreground);
    Activation Held(Hold why, WindowHandle w, Activation a = Activation::Deferred);
    WindowHandle RootOwner(WindowHandle w);
    WindowHandle WindowAboveGroup(WindowHandle w);

    IForegroundApi& api_;
    IWindowPosApi& pos_;
    HoldNote hold_;
    // The window the last follow put back, the window it went behind, and
    // the shown windows that were above it, lowest first.
    WindowHandle kept_ = 0, keptBehind_ = 0;
    std::array<WindowHandle, kKeptAbove> keptAbove_{};
    std::size_t keptAboveCount_ = 0;
    // Windows whose request was refused, so that a pinned one is neither
    // flashed nor sent input on every tick. Only good while the same window
    // stays in front: handles are reused once windows close, and a new
    // foreground is the cheap sign that the desktop has moved on.
    std::array<WindowHandle, kRememberedWindows> refusing_{};
    std::size_t nextSlot_ = 0;
    WindowHandle front_ = 0;
    // What the window in front is, read once per foreground (a look at its
    // process's token, its class): -1 not read yet.
    int frontPrivileged_ = -1;
    int frontSurface_ = -1;
    // The last window judged for never being activated, so that a pin on
    // one is not read again on every tick.
    WindowHandle judged_ = 0;
    bool judgedNever_ = false;
};

}  // namespace tav
