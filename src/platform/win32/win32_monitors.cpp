// The monitors and the mouse buttons, as the wrap tick needs them.
#include "platform/win32/win32_services.h"

namespace tav::win32 {
namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    auto& areas = *reinterpret_cast<std::vector<MonitorArea>*>(list);
    const RECT& r = info.rcMonitor;
    areas.push_back({r.left, r.top, r.right, r.bottom, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    return TRUE;
}

}  // namespace

// The process is per-monitor DPI aware (see the manifest), so rcMonitor is in
// real pixels on every monitor, in the same virtual-screen coordinates as
// GetCursorPos; monitors left of or above the primary one are negative.
std::vector<MonitorArea> Win32Desktop::Monitors() {
    std::vector<MonitorArea> areas;
    EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

// GetAsyncKeyState reads the physical buttons, not the logical ones they are
// mapped to: with swapped buttons (SM_SWAPBUTTON) the primary button is the
// physical right one. Asking for both covers a drag with either, swapped or
// not, with no need to read the mapping. It reads 0 while another desktop
// has the input, when the pointer is refused anyway, and while UIPI keeps us
// from the foreground thread (a window of higher integrity in front): then
// the buttons cannot be read, and count as held. Asked once per window in
// front, and only after the pointer moved.
bool Win32Desktop::MouseButtonDown() {
    constexpr SHORT kDown = static_cast<SHORT>(0x8000);
    if ((GetAsyncKeyState(VK_LBUTTON) & kDown) != 0 || (GetAsyncKeyState(VK_RBUTTON) & kDown) != 0) return true;
    const HWND front = GetForegroundWindow();
    if (front != buttonsFront_) {
        buttonsFront_ = front;
        buttonsHidden_ = front && foregroundApi_.IsMorePrivileged(FromHwnd(front));
    }
    return buttonsHidden_;
}

}  // namespace tav::win32
