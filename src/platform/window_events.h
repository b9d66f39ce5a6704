// What a backend tells the core. The seam runs one way: a backend knows the
// core only through this interface (and the controls model it mirrors), never
// through the main window itself.
#pragma once

#include "platform/controls.h"
#include "platform/platform.h"

namespace tav {

// The presses over the tray icon the program reacts to; a backend drops the
// rest of what the pointer does there.
enum class TrayPress { Left, Right };

// Modifier bits of a hotkey press as the core sees them.
inline constexpr int kModShift = 1;
inline constexpr int kModCtrl = 2;
inline constexpr int kModAlt = 4;
inline constexpr int kModWin = 8;

// What any window's view reports to its model.
class IViewEvents {
public:
    virtual ~IViewEvents() = default;
    // The focus moved from box on to another control of the window.
    virtual void OnTextBoxLeft(TextBox& box) = 0;
    // The user closes the window (for the main window: or the session ends).
    virtual void OnClose() = 0;
    // Asked first when the user closes another window of the program: false
    // keeps it open (something typed in it would be lost).
    virtual bool CanClose() { return true; }
};

class IWindowEvents : public IViewEvents {
public:
    // A core timer (IEventLoop::StartTimer) fell due.
    virtual void OnTimer(int id) = 0;
    // The same, served in the wake-up the platform names: ticks served
    // without a sleep between them come with the same number.
    virtual void OnTimerInWakeUp(int id, long long /*wakeUp*/) { OnTimer(id); }
    // A registered combination was pressed: its virtual key code and kMod* bits.
    virtual void OnHotkey(int keyCode, int modifierState) = 0;
    virtual void OnTrayPress(TrayPress press) = 0;
    // The user's session was locked or unlocked; the display of the session
    // went off or came on again (a dimmed display is on: the user may still be
    // reading it). Each may come twice in a row.
    virtual void OnSessionLocked() {}
    virtual void OnSessionUnlocked() {}
    virtual void OnDisplayOff() {}
    virtual void OnDisplayOn() {}
    // The screen's size or the monitors changed, or the work area moved; one
    // change comes as several of these.
    virtual void OnDisplayChanged() {}
    // While IFollowInput watches: a window came to the foreground (ours: the
    // program itself asked for it), a key went down, a mouse button went down.
    virtual void OnForegroundChanged(WindowHandle, bool /*ours*/) {}
    virtual void OnKeyPressed() {}
    virtual void OnMouseButtonPressed() {}
    // While IFollowInput watches shown windows: w was shown.
    virtual void OnWindowShown(WindowHandle /*w*/) {}
    // While IFollowInput picks: the click that names a window, or Esc.
    virtual void OnPickClick(Point) {}
    virtual void OnPickCancelled() {}
    // While IDesktop::ListenToMouseMotion is on: the mouse moved by dx, dy
    // counts (relative), or it reported a position instead (not relative:
    // remote sessions do), from which no push can be measured.
    virtual void OnMouseMotion(int /*dx*/, int /*dy*/, bool /*relative*/) {}
};

}  // namespace tav
