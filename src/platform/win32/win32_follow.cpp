#include "platform/win32/win32_services.h"  // first: it is how the platform layer includes <windows.h>

#include "platform/win32/win32_follow.h"

#include "platform/shell_windows.h"
#include "platform/win32/win32_text.h"

namespace tav::win32 {
namespace {

// The one instance, for the callbacks that carry no context of their own.
Win32FollowInput* g_instance = nullptr;

// The last window we asked for and when. A foreground change to it (or to a
// window of the same root owner: the system may activate its pop-up) shortly
// after is ours. Wine grants a moment after the call returns.
HWND g_requested = nullptr;
DWORD g_requestedAt = 0;
constexpr DWORD kOwnChangeWithinMs = 1000;

// A request is answered by one change: the same window brought forward again
// later, by the user or another program, is theirs.
bool IsOwnChange(HWND w) {
    if (!g_requested || GetTickCount() - g_requestedAt > kOwnChangeWithinMs) return false;
    if (w != g_requested && GetAncestor(w, GA_ROOTOWNER) != GetAncestor(g_requested, GA_ROOTOWNER)) return false;
    g_requested = nullptr;
    return true;
}

bool Down(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

constexpr USHORT kGenericDesktop = 0x01, kMouseUsage = 0x02, kKeyboardUsage = 0x06;

// RIDEV_INPUTSINK delivers the reports whichever program has the foreground
// and requires the target window; RIDEV_REMOVE requires none.
bool RegisterRaw(USHORT usage, bool on, HWND target) {
    RAWINPUTDEVICE device{kGenericDesktop, usage, on ? static_cast<DWORD>(RIDEV_INPUTSINK) : RIDEV_REMOVE,
                          on ? target : nullptr};
    return RegisterRawInputDevices(&device, 1, sizeof device) != FALSE;
}

unsigned g_rawMouseUsers = 0;

// Unassigned (keyboard tools mask Alt and Win with it for that reason).
constexpr WORD kMaskKey = 0xE8;

constexpr USHORT kAnyButtonDown = RI_MOUSE_LEFT_BUTTON_DOWN | RI_MOUSE_RIGHT_BUTTON_DOWN |
                                  RI_MOUSE_MIDDLE_BUTTON_DOWN | RI_MOUSE_BUTTON_4_DOWN | RI_MOUSE_BUTTON_5_DOWN;

}  // namespace

void NoteOwnForegroundRequest(HWND w) {
    g_requested = w;
    g_requestedAt = GetTickCount();
}

bool WantRawMouse(RawMouseUser user, bool on, HWND target) {
    const unsigned bit = static_cast<unsigned>(user);
    const unsigned before = g_rawMouseUsers;
    g_rawMouseUsers = on ? before | bit : before & ~bit;
    if (g_rawMouseUsers != 0) {
        if (before != 0) return true;
        if (RegisterRaw(kMouseUsage, true, target)) return true;
        g_rawMouseUsers = before;
        return false;
    }
    if (before != 0) RegisterRaw(kMouseUsage, false, nullptr);
    return true;
}

bool WantsRawMouse(RawMouseUser user) { return (g_rawMouseUsers & static_cast<unsigned>(user)) != 0; }

Win32FollowInput::Win32FollowInput(HWND mainWindow) : main_(mainWindow) { g_instance = this; }

Win32FollowInput::~Win32FollowInput() {
    Stop();
    if (g_instance == this) g_instance = nullptr;
}

void Win32FollowInput::Stop() {
    WatchInput(false);
    WatchShownWindows(false);
    picking_ = false;
    releaseOf_ = 0;
    Unhook();
}

bool Win32FollowInput::KeyDown(HeldKey k) {
    switch (k) {
        case HeldKey::Ctrl: return Down(VK_CONTROL);
        case HeldKey::Alt: return Down(VK_MENU);
        case HeldKey::Shift: return Down(VK_SHIFT);
        case HeldKey::Win: return Down(VK_LWIN) || Down(VK_RWIN);
    }
    return false;
}

namespace {
struct HostedSearch {
    DWORD framePid;
    HWND found;
};
BOOL CALLBACK FindHosted(HWND child, LPARAM lp) {
    auto* s = reinterpret_cast<HostedSearch*>(lp);
    DWORD pid = 0;
    if (!GetWindowThreadProcessId(child, &pid) || pid == s->framePid) return TRUE;
    s->found = child;
    return FALSE;
}
}  // namespace

std::string Win32FollowInput::ProgramOfWindow(WindowHandle w) {
    // Room for long paths: the name part is what counts, in any script.
    wchar_t name[MAX_PATH * 4];
    constexpr DWORD capacity = static_cast<DWORD>(sizeof name / sizeof name[0]);
    HWND h = ToHwnd(w);
    std::size_t length = ExeNameOf(h, name, capacity);
    // Every Store app's frame belongs to ApplicationFrameHost.exe; the app
    // itself is the process of a window inside it.
    // A frame whose app is suspended hosts none: the frame's name stays.
    if (CompareStringOrdinal(name, static_cast<int>(length), L"ApplicationFrameHost.exe", -1, TRUE) == CSTR_EQUAL) {
        HostedSearch search{0, nullptr};
        GetWindowThreadProcessId(h, &search.framePid);
        EnumChildWindows(h, FindHosted, reinterpret_cast<LPARAM>(&search));
        if (search.found) length = ExeNameOf(search.found, name, capacity);
    }
    return Narrow(std::wstring_view(name, length));
}

bool Win32FollowInput::IsShellWindow(WindowHandle w) {
    ShortName windowClass;
    names_.ClassOf(w, windowClass);
    return ShellRoleOf(windowClass.View(), [&](ShortName& program) { names_.ProgramOf(w, program); }) !=
           ShellRole::None;
}

WindowHandle Win32FollowInput::ForegroundWindow() { return FromHwnd(GetForegroundWindow()); }

bool Win32FollowInput::AreaOf(WindowHandle w, WindowArea& area) {
    const HWND h = ToHwnd(w);
    // A minimized window stands far off every monitor; it says where it is
    // once restored (the restore is reported as a change of its own).
    if (!IsWindow(h) || !IsWindowVisible(h) || IsIconic(h)) return false;
    RECT r;
    if (!GetWindowRect(h, &r)) return false;
    area = {r.left, r.top, r.right, r.bottom};
    return true;
}

// Wine 8 raises EVENT_SYSTEM_FOREGROUND to no out-of-context hook, but it
// does raise EVENT_OBJECT_FOCUS in the window that takes the keyboard; so
// does Windows, right after its foreground event. Either one is a look at
// the foreground, and a window is reported once however many looks find it.
void Win32FollowInput::WatchInput(bool on) {
    if (on && !foregroundHook_) {
        foregroundHook_ = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, OnWinEvent, 0, 0,
                                          WINEVENT_OUTOFCONTEXT);
        restoreHook_ = SetWinEventHook(EVENT_SYSTEM_MINIMIZEEND, EVENT_SYSTEM_MINIMIZEEND, nullptr, OnWinEvent, 0, 0,
                                       WINEVENT_OUTOFCONTEXT);
        focusHook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, OnWinEvent, 0, 0,
                                     WINEVENT_OUTOFCONTEXT);
        reported_ = GetForegroundWindow();
        rawKeyboard_ = RegisterRaw(kKeyboardUsage, true, main_);
    } else if (!on && foregroundHook_) {
        UnhookWinEvent(foregroundHook_);
        if (restoreHook_) UnhookWinEvent(restoreHook_);
        if (focusHook_) UnhookWinEvent(focusHook_);
        foregroundHook_ = restoreHook_ = focusHook_ = nullptr;
        if (rawKeyboard_) RegisterRaw(kKeyboardUsage, false, nullptr);
        if (rawMouse_) WantRawMouse(RawMouseUser::FollowFocus, false, nullptr);
        rawKeyboard_ = rawMouse_ = false;
    }
}

// Other programs' windows only: our own are no business of the lists. A
// window with a title bar counts from its creation, when it is about to be
// shown (Wine 8 never reports EVENT_OBJECT_SHOW to an out-of-context hook,
// only EVENT_OBJECT_CREATE, before the window is visible); any other from
// when it is shown.
void Win32FollowInput::WatchShownWindows(bool on) {
    constexpr DWORD flags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;
    if (on && !shownHook_) {
        shownHook_ = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW, nullptr, OnWinEvent, 0, 0, flags);
        createdHook_ = SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_CREATE, nullptr, OnWinEvent, 0, 0, flags);
    } else if (!on && shownHook_) {
        UnhookWinEvent(shownHook_);
        if (createdHook_) UnhookWinEvent(createdHook_);
        shownHook_ = createdHook_ = nullptr;
    }
}

void CALLBACK Win32FollowInput::OnWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG idObject, LONG idChild, DWORD,
                                           DWORD) {
    if (!g_instance || !hwnd) return;
    if (event == EVENT_OBJECT_FOCUS) {
        // Focus moves inside windows all the time (a Tab to the next box):
        // only a change of the window in front counts.
        const HWND front = GetForegroundWindow();
        if (front && front != g_instance->reported_) g_instance->ReportForeground(front);
        return;
    }
    if (idObject != OBJID_WINDOW || idChild != CHILDID_SELF) return;
    if (event == EVENT_OBJECT_SHOW || event == EVENT_OBJECT_CREATE) {
        // Controls come too; a window inside another is none of ours.
        const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
        if (style & WS_CHILD) return;
        if (event == EVENT_OBJECT_CREATE && (style & WS_CAPTION) != WS_CAPTION) return;
        if (g_instance->events_) g_instance->events_->OnWindowShown(FromHwnd(hwnd));
        return;
    }
    if (event == EVENT_SYSTEM_MINIMIZEEND && hwnd != GetForegroundWindow()) return;
    g_instance->ReportForeground(hwnd);
}

void Win32FollowInput::ReportForeground(HWND w) {
    reported_ = w;
    const bool ours = IsOwnChange(w);
    // Another change came first: ours went unreported (Wine raises no focus
    // event for a window whose thread had it focused already), and a later
    // change to that window is not ours.
    if (!ours) g_requested = nullptr;
    if (events_) events_->OnForegroundChanged(FromHwnd(w), ours);
}

void Win32FollowInput::OnRawInput(LPARAM lParam) {
    // Reports come for the wrap's push too; only a watch looks at them here.
    if (!foregroundHook_ || !events_) return;
    RAWINPUT raw{};
    UINT size = sizeof raw;
    if (GetRawInputData(reinterpret_cast<HRAWINPUT>(lParam), RID_INPUT, &raw, &size, sizeof(RAWINPUTHEADER)) ==
        static_cast<UINT>(-1))
        return;
    // The mouse is listened to only in the second after each key: that is
    // all a keyboard switch of windows asks of it, and a mouse of 1000
    // reports a second costs as many messages while it moves. The first
    // report after that second ends the listening.
    if (raw.header.dwType == RIM_TYPEKEYBOARD) {
        if (raw.data.keyboard.VKey == kMaskKey) return;  // our own, no key of the user's
        lastKeyAt_ = GetTickCount();
        if (!rawMouse_) rawMouse_ = WantRawMouse(RawMouseUser::FollowFocus, true, main_);
        events_->OnKeyPressed();
    } else if (raw.header.dwType == RIM_TYPEMOUSE) {
        if (raw.data.mouse.usButtonFlags & kAnyButtonDown) events_->OnMouseButtonPressed();
        if (rawMouse_ && GetTickCount() - lastKeyAt_ > static_cast<DWORD>(kKeyboardSwitchMs)) {
            WantRawMouse(RawMouseUser::FollowFocus, false, nullptr);
            rawMouse_ = false;
        }
    }
}

void Win32FollowInput::MaskHeldKey() {
    INPUT keys[2]{};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = kMaskKey;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

// The pick's low-level hooks live on a thread of their own: Windows calls
// such a hook on the thread that set it, while that thread waits for
// messages, and removes one that keeps the input waiting too long (silently,
// from Windows 7 on); the UI thread makes blocking shell calls.
DWORD WINAPI Win32FollowInput::PickThread(void* param) {
    auto* self = static_cast<Win32FollowInput*>(param);
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue the quit message comes to
    const HINSTANCE module = GetModuleHandleW(nullptr);
    const HHOOK mouse = SetWindowsHookExW(WH_MOUSE_LL, OnLowLevelMouse, module, 0);
    const HHOOK key = SetWindowsHookExW(WH_KEYBOARD_LL, OnLowLevelKey, module, 0);
    SetEvent(self->pickReady_);
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageW(&msg);
    }
    if (mouse) UnhookWindowsHookEx(mouse);
    if (key) UnhookWindowsHookEx(key);
    return 0;
}

void Win32FollowInput::BeginPick() {
    if (picking_) return;
    picking_ = true;
    if (pickThread_) return;
    pickReady_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    pickThread_ = CreateThread(nullptr, 0, PickThread, this, 0, &pickThreadId_);
    if (pickThread_ && pickReady_) WaitForSingleObject(pickReady_, 2000);
    if (pickReady_) CloseHandle(pickReady_);
    pickReady_ = nullptr;
}

void Win32FollowInput::EndPick() {
    picking_ = false;
    // A swallowed press keeps the hook until its release is swallowed too.
    if (!releaseOf_) Unhook();
}

void Win32FollowInput::Unhook() {
    if (!pickThread_) return;
    // Not waited for: it takes the quit, unhooks and ends on its own.
    PostThreadMessageW(pickThreadId_, WM_QUIT, 0, 0);
    CloseHandle(pickThread_);
    pickThread_ = nullptr;
}

// The click names a program only when the user made it (not a program's
// SendInput) on another program's window; on the desktop, a taskbar or one
// of our own windows it goes on as usual, and the pick waits for the next.
bool Win32FollowInput::NamesAProgram(const MSLLHOOKSTRUCT& info) {
    if (info.flags & LLMHF_INJECTED) return false;
    const HWND at = GetAncestor(WindowFromPoint(info.pt), GA_ROOT);
    DWORD pid = 0;
    if (!at || at == GetDesktopWindow() || !GetWindowThreadProcessId(at, &pid) || pid == GetCurrentProcessId())
        return false;
    return !IsShellWindow(FromHwnd(at));
}

// On the pick's thread, inside its message retrieval: they only look, post
// and return.
LRESULT CALLBACK Win32FollowInput::OnLowLevelMouse(int code, WPARAM wParam, LPARAM lParam) {
    Win32FollowInput* self = g_instance;
    if (code == HC_ACTION && self) {
        const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        const bool press = wParam == WM_LBUTTONDOWN || wParam == WM_RBUTTONDOWN || wParam == WM_MBUTTONDOWN;
        const bool release = wParam == WM_LBUTTONUP || wParam == WM_RBUTTONUP || wParam == WM_MBUTTONUP;
        UINT expected = static_cast<UINT>(wParam);
        if (press && self->picking_ && self->NamesAProgram(*info) && self->picking_.exchange(false)) {
            self->releaseOf_ = expected + 1;  // WM_xBUTTONDOWN + 1 is WM_xBUTTONUP
            PostMessageW(self->main_, kPickClickMessage, 0, MAKELPARAM(info->pt.x, info->pt.y));
            return 1;
        }
        if (release && self->releaseOf_.compare_exchange_strong(expected, 0)) {
            PostMessageW(self->main_, kPickUnhookMessage, 0, 0);
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK Win32FollowInput::OnLowLevelKey(int code, WPARAM wParam, LPARAM lParam) {
    Win32FollowInput* self = g_instance;
    if (code == HC_ACTION && self) {
        const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        // The release of the Esc that cancelled is the pick's too.
        if (info->vkCode == VK_ESCAPE && wParam == WM_KEYUP && self->escPending_.exchange(false)) return 1;
        if (info->vkCode == VK_ESCAPE && wParam == WM_KEYDOWN && self->picking_.exchange(false)) {
            self->escPending_ = true;
            PostMessageW(self->main_, kPickCancelMessage, 0, 0);
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool Win32FollowInput::HandleMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
        case kPickClickMessage: {
            const Point at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            if (events_) events_->OnPickClick(at);
            return true;
        }
        case kPickCancelMessage:
            if (events_) events_->OnPickCancelled();
            return true;
        case kPickUnhookMessage:
            if (!picking_ && !releaseOf_) Unhook();
            return true;
        default:
            return false;
    }
}

}  // namespace tav::win32
