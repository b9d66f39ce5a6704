// What the wrap asks at the edges of the desktop: the mouse's own motion
// where the pointer cannot go on (raw input), and whether an auto-hidden
// taskbar sits along an edge (the shell's appbar messages).
#include "platform/win32/win32_services.h"
// After <windows.h>, which it needs.
#include <shellapi.h>

namespace tav::win32 {
namespace {

// Windows 8 and later; the headers name it only for those targets.
constexpr UINT kGetAutoHideBarEx = 0x0000000b;  // ABM_GETAUTOHIDEBAREX

UINT AppBarEdge(ScreenEdge e) {
    switch (e) {
        case ScreenEdge::Left: return ABE_LEFT;
        case ScreenEdge::Right: return ABE_RIGHT;
        case ScreenEdge::Top: return ABE_TOP;
        case ScreenEdge::Bottom: return ABE_BOTTOM;
    }
    return ABE_BOTTOM;
}

}  // namespace

// The mouse's reports come to the main window whichever program has the
// foreground (RIDEV_INPUTSINK, win32_follow.cpp). In a remote session
// the mouse reports positions (MOUSE_MOVE_ABSOLUTE), which measure no push.
bool Win32Desktop::ListenToMouseMotion(bool on) {
    if (on && (!motionTarget_ || GetSystemMetrics(SM_REMOTESESSION))) return false;
    // Mouse follows focus may hold the same registration for the buttons.
    return WantRawMouse(RawMouseUser::WrapPush, on, motionTarget_);
}

// ABM_GETSTATE says whether the taskbar hides itself at all; only then is
// the edge asked for, on the monitor that the rectangle names. Windows 7
// knows no such message (and answers 0): there the primary monitor's bars
// are asked for (ABM_GETAUTOHIDEBAR), the only ones it has.
bool Win32Desktop::AutoHiddenTaskbarAt(ScreenEdge e, const MonitorArea& m) {
    APPBARDATA data{};
    data.cbSize = sizeof data;
    if (!(SHAppBarMessage(ABM_GETSTATE, &data) & ABS_AUTOHIDE)) return false;
    data.uEdge = AppBarEdge(e);
    data.rc = RECT{m.left, m.top, m.right, m.bottom};
    if (SHAppBarMessage(kGetAutoHideBarEx, &data) != 0) return true;
    return m.primary && SHAppBarMessage(ABM_GETAUTOHIDEBAR, &data) != 0;
}

// One WM_INPUT: a mouse report for the wrap's push. The message still goes on
// to DefWindowProc, which lets the system clean up after it. Mouse follows
// focus may hold the registration alone (for the buttons): its reports are
// no motion the core listens to.
void Win32Services::OnRawInput(LPARAM lParam) {
    if (!WantsRawMouse(RawMouseUser::WrapPush)) return;
    RAWINPUT raw{};
    UINT size = sizeof raw;
    if (GetRawInputData(reinterpret_cast<HRAWINPUT>(lParam), RID_INPUT, &raw, &size, sizeof(RAWINPUTHEADER)) ==
        static_cast<UINT>(-1))
        return;
    if (raw.header.dwType != RIM_TYPEMOUSE || !events_) return;
    const bool relative = (raw.data.mouse.usFlags & MOUSE_MOVE_ABSOLUTE) == 0;
    events_->OnMouseMotion(raw.data.mouse.lLastX, raw.data.mouse.lLastY, relative);
}

}  // namespace tav::win32
