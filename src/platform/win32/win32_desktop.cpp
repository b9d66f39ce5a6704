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

Activation Win32Desktop::BringForwardFrom(WindowHandle under, WindowHandle top, bool keepPlace) {
    return activator_.ActivateFrom(under, top, keepPlace);
}

bool Win32Desktop::IsMinimized(WindowHandle w) { return IsIconic(ToHwnd(w)) != FALSE; }

void Win32Desktop::MakeTopmost(WindowHandle w) { PlaceTopmost(windowPos_, w); }

void Win32Desktop::SendToBack(WindowHandle w) { PlaceAtBottom(windowPos_, w); }

bool Win32Desktop::IsLayered(WindowHandle w) {
    return (GetWindowLongW(ToHwnd(w), GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
}

namespace {

constexpr int kNoAlpha = -1;  // the layered style taken off

// "Layered Windows": to make a window opaque again, remove WS_EX_LAYERED and
// ask it to repaint.
void ApplyLook(HWND h, int alpha) {
    if (!IsWindow(h)) return;
    const LONG style = GetWindowLongW(h, GWL_EXSTYLE);
    if (alpha == kNoAlpha) {
        if (!(style & WS_EX_LAYERED)) return;
        SetWindowLongW(h, GWL_EXSTYLE, style & ~WS_EX_LAYERED);
        RedrawWindow(h, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
        return;
    }
    if (!(style & WS_EX_LAYERED)) SetWindowLongW(h, GWL_EXSTYLE, style | WS_EX_LAYERED);
    SetLayeredWindowAttributes(h, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
}

}  // namespace

// SetWindowLong sends WM_STYLECHANGING and WM_STYLECHANGED to the window's
// thread and waits for its answers, and a program just starting (or busy, or
// hung) may not answer for long. So its thread is asked first without
// waiting (SendMessageCallback), and the look is changed once it has
// answered, when its answers come at once; what was asked for last counts.
void Win32Desktop::AskForLook(HWND h, int alpha) {
    for (PendingLook& p : pendingLooks_)
        if (p.window == h) {
            p.alpha = alpha;
            return;
        }
    if (!IsWindow(h)) return;
    // Our own window's answer comes inside the call: the look is due by then.
    pendingLooks_.push_back({h, alpha});
    if (!SendMessageCallbackW(h, WM_NULL, 0, 0, OnAnswered, reinterpret_cast<ULONG_PTR>(this)))
        pendingLooks_.pop_back();
}

void CALLBACK Win32Desktop::OnAnswered(HWND h, UINT, ULONG_PTR self, LRESULT) {
    auto& pending = reinterpret_cast<Win32Desktop*>(self)->pendingLooks_;
    for (auto it = pending.begin(); it != pending.end(); ++it)
        if (it->window == h) {
            const int alpha = it->alpha;
            pending.erase(it);
            ApplyLook(h, alpha);
            return;
        }
}

void Win32Desktop::SetAlpha(WindowHandle w, int alpha) { AskForLook(ToHwnd(w), alpha); }

// Also when the program ends right after, and no answer will be heard: a
// program that answers within a moment is made solid at once.
void Win32Desktop::ClearAlpha(WindowHandle w) {
    const HWND h = ToHwnd(w);
    const bool layered = (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
    bool asked = false;  // a fade still waiting for its answer is called off
    for (const PendingLook& p : pendingLooks_) asked = asked || p.window == h;
    if (!layered && !asked) return;
    AskForLook(h, kNoAlpha);
    DWORD_PTR ignored = 0;
    if (layered && SendMessageTimeoutW(h, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kClearWithinMs, &ignored))
        ApplyLook(h, kNoAlpha);
}

// SHQueryUserNotificationState (Windows Vista and later, looked up so that
// nothing fails to load without it), QUERY_USER_NOTIFICATION_STATE on
// Microsoft Learn: QUNS_BUSY (2) "a full-screen application is running or
// Presentation Settings are applied", QUNS_RUNNING_D3D_FULL_SCREEN (3) "a
// full-screen (exclusive mode) Direct3D application is running",
// QUNS_PRESENTATION_MODE (4) "the user has activated Windows presentation
// settings". The rest (quiet time, a Store app) say nothing of the display.
FullScreenClaim Win32Desktop::FullScreenState() {
    using QueryFn = HRESULT(WINAPI*)(int*);
    static const auto query = reinterpret_cast<QueryFn>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"shell32.dll"), "SHQueryUserNotificationState")));
    int state = 0;
    if (!query || query(&state) != S_OK) return FullScreenClaim::None;
    switch (state) {
        case 2: return FullScreenClaim::Busy;
        case 3: return FullScreenClaim::Game;
        case 4: return FullScreenClaim::Presentation;
        default: return FullScreenClaim::None;
    }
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
