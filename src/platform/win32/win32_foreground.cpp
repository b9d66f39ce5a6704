#include "platform/win32/win32_services.h"

namespace tav::win32 {
namespace {

// Listed as unassigned among the virtual keys: no program binds it, so a tap
// changes nothing for the user. Never a modifier, which could stay pressed or
// open a menu bar.
constexpr WORD kUnassignedKey = 0xE8;

}  // namespace

bool Win32ForegroundApi::SetForeground(WindowHandle w) { return SetForegroundWindow(ToHwnd(w)) != FALSE; }

WindowHandle Win32ForegroundApi::GetForeground() { return FromHwnd(GetForegroundWindow()); }

bool Win32ForegroundApi::IsWindowAlive(WindowHandle w) { return IsWindow(ToHwnd(w)) != FALSE; }

bool Win32ForegroundApi::IsHung(WindowHandle w) { return IsHungAppWindow(ToHwnd(w)) != FALSE; }

std::uint32_t Win32ForegroundApi::ThreadOf(WindowHandle w) {
    return GetWindowThreadProcessId(ToHwnd(w), nullptr);
}

std::uint32_t Win32ForegroundApi::CurrentThread() { return GetCurrentThreadId(); }

bool Win32ForegroundApi::AttachInput(std::uint32_t from, std::uint32_t to, bool attach) {
    return AttachThreadInput(from, to, attach ? TRUE : FALSE) != FALSE;
}

void Win32ForegroundApi::TapUnassignedKey() {
    INPUT keys[2] = {};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = kUnassignedKey;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    // Both events go in one call so nothing can come between them; should the
    // system take only the press, the release is sent on its own.
    if (SendInput(2, keys, sizeof(INPUT)) == 1) SendInput(1, &keys[1], sizeof(INPUT));
}

}  // namespace tav::win32
