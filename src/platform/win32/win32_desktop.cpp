#include "platform/win32/win32_services.h"
#include "platform/win32/win32_text.h"

namespace tav::win32 {
namespace {

// The primary monitor's DPI. The process is per-monitor aware, so the screen
// metrics are real pixels and the core's twips factor must follow the real
// DPI (15 at 96 DPI, 10 at 144 DPI).
UINT SystemDpi(int axis) {
    using GetDpiForSystemFn = UINT(WINAPI*)();
    // Windows 10 1607 and later; older systems answer through the screen DC.
    static const auto getDpiForSystem = reinterpret_cast<GetDpiForSystemFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")));
    UINT dpi = 0;
    if (getDpiForSystem) {
        dpi = getDpiForSystem();
    } else if (HDC screen = GetDC(nullptr)) {
        dpi = static_cast<UINT>(GetDeviceCaps(screen, axis));
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : 96;
}

}  // namespace

bool Win32Desktop::GetCursorPos(Point& p) {
    POINT pt{};
    if (!::GetCursorPos(&pt)) return false;
    p.x = pt.x;
    p.y = pt.y;
    return true;
}

bool Win32Desktop::SetCursorPos(std::int32_t x, std::int32_t y) { return ::SetCursorPos(x, y) != FALSE; }

WindowHandle Win32Desktop::WindowFromPoint(std::int32_t x, std::int32_t y) {
    return FromHwnd(::WindowFromPoint(POINT{x, y}));
}

WindowHandle Win32Desktop::GetParent(WindowHandle w) { return FromHwnd(::GetParent(ToHwnd(w))); }

std::string Win32Desktop::GetWindowTitle(WindowHandle w, int limit) {
    if (limit <= 0) return {};
    std::wstring buffer(static_cast<std::size_t>(limit), L'\0');
    const int n = GetWindowTextW(ToHwnd(w), buffer.data(), limit);
    if (n <= 0) return {};
    buffer.resize(static_cast<std::size_t>(n < limit ? n : limit - 1));
    return Narrow(buffer);
}

Activation Win32Desktop::BringToForeground(WindowHandle w) { return activator_.Activate(w); }

Activation Win32Desktop::BringForwardFrom(WindowHandle under, WindowHandle top) {
    return activator_.ActivateFrom(under, top);
}

void Win32Desktop::MakeTopmost(WindowHandle w) { PlaceTopmost(windowPos_, w); }

void Win32Desktop::SendToBack(WindowHandle w) { PlaceAtBottom(windowPos_, w); }

bool Win32Desktop::IsLayered(WindowHandle w) {
    return (GetWindowLongW(ToHwnd(w), GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
}

// A change of style is sent to the window's thread (WM_STYLECHANGING) and
// waits for its answer: a window that has stopped answering is left alone.
void Win32Desktop::SetAlpha(WindowHandle w, int alpha) {
    const HWND h = ToHwnd(w);
    if (!IsWindow(h) || IsHungAppWindow(h)) return;
    const LONG style = GetWindowLongW(h, GWL_EXSTYLE);
    if (!(style & WS_EX_LAYERED)) SetWindowLongW(h, GWL_EXSTYLE, style | WS_EX_LAYERED);
    SetLayeredWindowAttributes(h, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
}

// "Layered Windows": to make the window opaque again, remove WS_EX_LAYERED
// and ask it to repaint.
void Win32Desktop::ClearAlpha(WindowHandle w) {
    const HWND h = ToHwnd(w);
    if (!IsWindow(h) || IsHungAppWindow(h)) return;
    const LONG style = GetWindowLongW(h, GWL_EXSTYLE);
    if (!(style & WS_EX_LAYERED)) return;
    SetWindowLongW(h, GWL_EXSTYLE, style & ~WS_EX_LAYERED);
    RedrawWindow(h, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

// SHQueryUserNotificationState (Windows Vista and later, looked up so that
// nothing fails to load without it): QUNS_BUSY (2) "a full-screen
// application is running or Presentation Settings are applied",
// QUNS_RUNNING_D3D_FULL_SCREEN (3), QUNS_PRESENTATION_MODE (4).
bool Win32Desktop::FullScreenProgramInFront() {
    using QueryFn = HRESULT(WINAPI*)(int*);
    static const auto query = reinterpret_cast<QueryFn>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"shell32.dll"), "SHQueryUserNotificationState")));
    int state = 0;
    if (!query || query(&state) != S_OK) return false;
    return state == 2 || state == 3 || state == 4;
}

ScreenMetrics Win32Desktop::PrimaryScreen() {
    if (screen_) return *screen_;
    ScreenMetrics m;
    m.widthPx = GetSystemMetrics(SM_CXSCREEN);
    m.heightPx = GetSystemMetrics(SM_CYSCREEN);
    m.dpiX = static_cast<int>(SystemDpi(LOGPIXELSX));
    m.dpiY = static_cast<int>(SystemDpi(LOGPIXELSY));
    // A screen without size (no desktop yet) is not worth keeping.
    if (m.widthPx > 0 && m.heightPx > 0) screen_ = m;
    return m;
}

}  // namespace tav::win32
