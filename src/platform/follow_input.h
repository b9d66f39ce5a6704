// What the choices about following need from the desktop beyond IDesktop:
// which keys are held, which program a window belongs to, where the
// foreground window lies, and the input that tells a keyboard switch of
// windows from a mouse one. Its reports arrive through IWindowEvents.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace tav {

// The keys a user may hold to stop following for a moment; either key of a
// left/right pair counts.
enum class HeldKey { Ctrl, Alt, Shift, Win };

// A foreground change within this long after a key went down or up came
// from the keyboard. A backend that listens to the mouse's buttons only
// around key presses listens at least this long after each.
inline constexpr long long kKeyboardSwitchMs = 1000;

// A window's rectangle in screen pixels; right and bottom lie just outside.
struct WindowArea {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class IFollowInput {
public:
    virtual ~IFollowInput() = default;
    // Whether the key is down now, whichever program has the keyboard.
    virtual bool KeyDown(HeldKey k) = 0;
    // The file name of the program w belongs to ("notepad.exe"), without its
    // folder; empty when the system will not say (a closed window, a process
    // we may not look into).
    virtual std::string ProgramOfWindow(WindowHandle w) = 0;
    // The desktop, a taskbar, or one of the shell's surfaces (Start, Search,
    // a flyout, the Alt+Tab switcher): no window to send the pointer to.
    virtual bool IsShellWindow(WindowHandle w) = 0;
    // The window that has the keyboard now; 0 when none has.
    virtual WindowHandle ForegroundWindow() = 0;
    // false when w is gone, hidden or minimized (it lies on no monitor then).
    virtual bool AreaOf(WindowHandle w, WindowArea& area) = 0;
    // While on, every foreground change comes as OnForegroundChanged, every
    // key that goes down or up as OnKeyPressed, and the mouse button presses
    // of at least kKeyboardSwitchMs after each as OnMouseButtonPressed. Off by default: nothing is watched unless a
    // choice needs it.
    virtual void WatchInput(bool on) = 0;
    // While on, every window of another program that appears comes as
    // OnWindowShown: as it is shown, or for one with a title bar as soon as
    // it is made (windows inside windows never come). Off by default.
    virtual void WatchShownWindows(bool on) = 0;
    // A key that no program uses goes down and up. Windows opens the menu
    // bar or Start when Alt or Win is let go with no other key since it went
    // down; this keeps a key held to stop following from doing that.
    virtual void MaskHeldKey() = 0;
    // Until EndPick, the next primary button press anywhere comes as
    // OnPickClick with the point, and is kept from the window under it; Esc
    // comes as OnPickCancelled.
    virtual void BeginPick() = 0;
    virtual void EndPick() = 0;
};

}  // namespace tav
