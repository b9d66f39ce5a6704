#include "platform/win32/win32_services.h"

namespace tav::win32 {
namespace {

// The integrity level of a process's token (its mandatory label's last
// sub-authority), when it can be read. A token we may not open says nothing
// about its level: another account's programs (Run as different user) deny
// it at any level, while an elevated program of our own user lets us read.
enum class Read { Level, Unknown };

Read TokenIntegrity(HANDLE process, DWORD& level) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return Read::Unknown;
    Read result = Read::Unknown;
    DWORD size = 0;
    GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
    // Room for a label with a few sub-authorities, on the stack.
    alignas(TOKEN_MANDATORY_LABEL) unsigned char buffer[64];
    if (size > 0 && size <= sizeof buffer &&
        GetTokenInformation(token, TokenIntegrityLevel, buffer, size, &size)) {
        PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer)->Label.Sid;
        const UCHAR count = *GetSidSubAuthorityCount(sid);
        if (count > 0) {
            level = *GetSidSubAuthority(sid, count - 1u);
            result = Read::Level;
        }
    }
    CloseHandle(token);
    return result;
}

DWORD OwnIntegrity() {
    static const DWORD own = [] {
        DWORD level = 0;
        return TokenIntegrity(GetCurrentProcess(), level) == Read::Level ? level : 0;
    }();
    return own;
}

}  // namespace

bool Win32ForegroundApi::SetForeground(WindowHandle w) {
    NoteOwnForegroundRequest(ToHwnd(w));
    return SetForegroundWindow(ToHwnd(w)) != FALSE;
}

WindowHandle Win32ForegroundApi::GetForeground() { return FromHwnd(GetForegroundWindow()); }

bool Win32ForegroundApi::IsWindowAlive(WindowHandle w) { return IsWindow(ToHwnd(w)) != FALSE; }

bool Win32ForegroundApi::IsHung(WindowHandle w) { return IsHungAppWindow(ToHwnd(w)) != FALSE; }

bool Win32ForegroundApi::IsEnabled(WindowHandle w) { return IsWindowEnabled(ToHwnd(w)) != FALSE; }

WindowHandle Win32ForegroundApi::LastActivePopup(WindowHandle w) {
    return FromHwnd(GetLastActivePopup(ToHwnd(w)));
}

WindowHandle Win32ForegroundApi::EnabledPopup(WindowHandle w) {
    return FromHwnd(GetWindow(ToHwnd(w), GW_ENABLEDPOPUP));
}

WindowHandle Win32ForegroundApi::OwnerOf(WindowHandle w) { return FromHwnd(GetWindow(ToHwnd(w), GW_OWNER)); }

WindowHandle Win32ForegroundApi::ParentOf(WindowHandle w) { return FromHwnd(::GetParent(ToHwnd(w))); }

WindowHandle Win32ForegroundApi::RootOf(WindowHandle w) { return FromHwnd(GetAncestor(ToHwnd(w), GA_ROOT)); }

bool Win32ForegroundApi::HasTitle(WindowHandle w) {
    wchar_t title[100];
    const int n = GetWindowTextW(ToHwnd(w), title, 100);
    for (int i = 0; i < n && i < 99; ++i)
        if (title[i] != L' ') return true;
    return false;
}

WindowTraits Win32ForegroundApi::TraitsOf(WindowHandle w) {
    const HWND hwnd = ToHwnd(w);
    WindowTraits t;
    t.noActivate = (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE) != 0;
    t.minimized = IsIconic(hwnd) != FALSE;
    t.desktopWindow = hwnd == GetDesktopWindow();
    t.clickOnly = GetPropW(hwnd, kClickOnlyProp) != nullptr;
    return t;
}

namespace {
// Class and exe names of the shell are plain ASCII; anything else cannot
// match a row and is kept as '?'.
void AssignAscii(const wchar_t* text, std::size_t n, ShortName& out) {
    out.size = n < ShortName::kCapacity ? n : ShortName::kCapacity;
    for (std::size_t i = 0; i < out.size; ++i)
        out.chars[i] = text[i] < 128 ? static_cast<char>(text[i]) : '?';
}
}  // namespace

void Win32ForegroundApi::ClassOf(WindowHandle w, ShortName& out) {
    wchar_t name[ShortName::kCapacity + 1];
    const int n = GetClassNameW(ToHwnd(w), name, static_cast<int>(ShortName::kCapacity + 1));
    AssignAscii(name, n > 0 ? static_cast<std::size_t>(n) : 0, out);
}

std::size_t ExeNameOf(HWND w, wchar_t* name, DWORD capacity) {
    DWORD pid = 0;
    if (GetWindowThreadProcessId(w, &pid) == 0 || pid == 0) return 0;
    // The limited right is granted for processes of the same user at any
    // integrity level, elevated ones included (not for protected ones).
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return 0;
    DWORD size = capacity;
    std::size_t length = 0;
    if (QueryFullProcessImageNameW(process, 0, name, &size) && size > 0) {
        DWORD start = size;
        while (start > 0 && name[start - 1] != L'\\' && name[start - 1] != L'/') --start;
        length = size - start;
        for (std::size_t i = 0; i < length; ++i) name[i] = name[start + i];
    }
    CloseHandle(process);
    return length;
}

void Win32ForegroundApi::ProgramOf(WindowHandle w, ShortName& out) {
    wchar_t name[MAX_PATH];
    AssignAscii(name, ExeNameOf(ToHwnd(w), name, MAX_PATH), out);
}

bool Win32ForegroundApi::ScreenSaverRunning() {
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENSAVERRUNNING, 0, &running, 0) && running;
}

GuiModes Win32ForegroundApi::ModesOf(WindowHandle w) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(ToHwnd(w), nullptr);
    GuiModes m;
    if (thread == 0 || !GetGUIThreadInfo(thread, &info)) return m;
    m.menu = (info.flags & (GUI_INMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
    m.popupMenu = (info.flags & GUI_POPUPMENUMODE) != 0;
    m.moveSize = (info.flags & GUI_INMOVESIZE) != 0;
    m.capture = info.hwndCapture != nullptr;
    return m;
}

bool Win32ForegroundApi::IsMorePrivileged(WindowHandle w) {
    DWORD pid = 0;
    if (GetWindowThreadProcessId(ToHwnd(w), &pid) == 0 || pid == 0 || pid == GetCurrentProcessId()) return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return false;
    DWORD level = 0;
    const Read read = TokenIntegrity(process, level);
    CloseHandle(process);
    // A system that reads no levels (Wine, some older builds) ranks nobody above us.
    return read == Read::Level && level > OwnIntegrity();
}

bool Win32ForegroundApi::SendEmptyMouseInput() {
    // A relative move by nothing with no button: the pointer stays, no
    // program sees a key, and the system counts this process as the one that
    // sent the last input.
    INPUT input{};
    input.type = INPUT_MOUSE;
    return SendInput(1, &input, sizeof(INPUT)) == 1;
}

WindowHandle Win32ForegroundApi::WindowAbove(WindowHandle w) { return FromHwnd(GetWindow(ToHwnd(w), GW_HWNDPREV)); }

bool Win32ForegroundApi::IsTopmost(WindowHandle w) {
    return (GetWindowLongW(ToHwnd(w), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void Win32WindowPosApi::SetWindowPos(WindowHandle w, InsertAfter after, unsigned flags) {
    HWND insertAfter = HWND_TOPMOST;
    if (after == InsertAfter::NoTopmost) insertAfter = HWND_NOTOPMOST;
    if (after == InsertAfter::Bottom) insertAfter = HWND_BOTTOM;
    if (after == InsertAfter::Top) insertAfter = HWND_TOP;
    SetWindowPosBehind(w, FromHwnd(insertAfter), flags);
}

void Win32WindowPosApi::SetWindowPosBehind(WindowHandle w, WindowHandle above, unsigned flags) {
    UINT swp = 0;
    if (flags & kPosNoMove) swp |= SWP_NOMOVE;
    if (flags & kPosNoSize) swp |= SWP_NOSIZE;
    if (flags & kPosNoActivate) swp |= SWP_NOACTIVATE;
    if (flags & kPosAsync) swp |= SWP_ASYNCWINDOWPOS;
    ::SetWindowPos(ToHwnd(w), ToHwnd(above), 0, 0, 0, 0, swp);
}

}  // namespace tav::win32
