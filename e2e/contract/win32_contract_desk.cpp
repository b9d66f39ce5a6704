#include "win32_contract_desk.h"

#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

#include "platform/platform_texts.h"
#include "platform/win32/win32_text.h"

namespace tav::contract {

using win32::FromHwnd;
using win32::Narrow;
using win32::ToHwnd;
using win32::Widen;

// What the other program's thread is asked to do (SendMessage to its window).
enum : UINT {
    kOpen = WM_APP + 1,     // lParam: const WindowShape*; returns the window
    kModal,                 // wParam: owner; lParam: const std::wstring* title
    kClose,                 // wParam: window
    kActivate,              // wParam: window
    kTakeHotkey,            // wParam: id; lParam: MOD_* << 16 | virtual key
    kReleaseHotkey,         // wParam: id
};

namespace {

Win32ContractDesk* g_desk = nullptr;
win32::Win32Services* g_services = nullptr;
constexpr wchar_t kMainClass[] = L"TavorinContractMain";
constexpr wchar_t kOtherClass[] = L"TavorinContractOther";
constexpr wchar_t kOtherWindowClass[] = L"TavorinContractWindow";
constexpr wchar_t kAppKey[] = L"Software\\Tavorin";

UINT ModBits(int modifiers) {
    UINT bits = 0;
    if (modifiers & kModShift) bits |= MOD_SHIFT;
    if (modifiers & kModCtrl) bits |= MOD_CONTROL;
    if (modifiers & kModAlt) bits |= MOD_ALT;
    if (modifiers & kModWin) bits |= MOD_WIN;
    return bits;
}

int OtherHotkeyId(HotkeyCombo c) { return (c.modifiers & 0xF) << 8 | (c.key & 0xFF); }

HWND MakeWindow(const WindowShape& s) {
    DWORD style = WS_OVERLAPPEDWINDOW, ex = 0;
    HWND parent = nullptr;
    int x = s.left, y = s.top;
    if (s.parent) {
        style = WS_CHILD | WS_BORDER;
        parent = ToHwnd(s.parent);
        POINT at{x, y};
        ScreenToClient(parent, &at);
        x = at.x, y = at.y;
    } else if (s.owner) {
        style = s.popup ? WS_POPUP | WS_CAPTION | WS_SYSMENU : WS_OVERLAPPEDWINDOW;
        parent = ToHwnd(s.owner);
    }
    if (s.disabled) style |= WS_DISABLED;
    if (s.topmost) ex |= WS_EX_TOPMOST;
    if (s.noActivate) ex |= WS_EX_NOACTIVATE;
    if (s.clickThrough) ex |= WS_EX_LAYERED | WS_EX_TRANSPARENT;
    const std::wstring title = Widen(s.title);
    HWND w = CreateWindowExW(ex, kOtherWindowClass, title.c_str(), style, x, y, s.right - s.left, s.bottom - s.top,
                             parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!w) return nullptr;
    if (s.clickThrough) SetLayeredWindowAttributes(w, 0, 255, LWA_ALPHA);
    if (s.hidden) return w;
    if (s.parent)
        ShowWindow(w, SW_SHOW);
    else
        ShowWindow(w, s.minimized ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
    UpdateWindow(w);
    return w;
}

}  // namespace

LRESULT CALLBACK Win32ContractDesk::MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (g_services && g_services->HandleMessage(hwnd, message, wParam, lParam, result)) return result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Win32ContractDesk::OtherProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kOpen:
            return reinterpret_cast<LRESULT>(MakeWindow(*reinterpret_cast<const WindowShape*>(lParam)));
        case kModal: {
            const HWND owner = reinterpret_cast<HWND>(wParam);
            HWND dialog = CreateWindowExW(WS_EX_DLGMODALFRAME, kOtherWindowClass,
                                          reinterpret_cast<const std::wstring*>(lParam)->c_str(),
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU, 150, 150, 200, 150, owner, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
            if (!dialog) return 0;
            // As DialogBox does: the owner disabled, the dialog shown and active.
            EnableWindow(owner, FALSE);
            ShowWindow(dialog, SW_SHOW);
            SetForegroundWindow(dialog);
            return reinterpret_cast<LRESULT>(dialog);
        }
        case kClose:
            DestroyWindow(reinterpret_cast<HWND>(wParam));
            return 0;
        case kActivate:
            return SetForegroundWindow(reinterpret_cast<HWND>(wParam));
        case kTakeHotkey:
            return RegisterHotKey(hwnd, static_cast<int>(wParam), static_cast<UINT>(lParam >> 16) | MOD_NOREPEAT,
                                  static_cast<UINT>(lParam & 0xFFFF));
        case kReleaseHotkey:
            return UnregisterHotKey(hwnd, static_cast<int>(wParam));
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

DWORD WINAPI Win32ContractDesk::OtherThread(void* param) {
    auto* desk = static_cast<Win32ContractDesk*>(param);
    desk->other_ = CreateWindowExW(0, kOtherClass, L"Contract other program", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    SetEvent(desk->otherReady_);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

Win32ContractDesk::Win32ContractDesk() {
    g_desk = this;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = MainProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kMainClass;
    RegisterClassExW(&wc);
    wc.lpfnWndProc = OtherProc;
    wc.lpszClassName = kOtherClass;
    RegisterClassExW(&wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = kOtherWindowClass;
    RegisterClassExW(&wc);

    HKEY app = nullptr;
    createdAppKey_ = RegOpenKeyExW(HKEY_CURRENT_USER, kAppKey, 0, KEY_READ, &app) != ERROR_SUCCESS;
    if (app) RegCloseKey(app);

    // The program's window, where a press of the user's lands harmlessly:
    // away from where the cases put their windows.
    main_ = CreateWindowExW(WS_EX_TOOLWINDOW, kMainClass, L"Tavorin contract", WS_POPUP | WS_BORDER, 850, 540, 150,
                            150, nullptr, nullptr, instance, nullptr);
    if (!main_) return;
    ShowWindow(main_, SW_SHOWNOACTIVATE);
    services_ = std::make_unique<win32::Win32Services>(main_, instance);
    g_services = services_.get();
    recorder_ = std::make_unique<ReportsRecorder>(reports_);
    services_->Bind(*recorder_);

    otherReady_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    otherThread_ = CreateThread(nullptr, 0, OtherThread, this, 0, nullptr);
    if (otherThread_) WaitForSingleObject(otherReady_, 10000);

    wchar_t temp[MAX_PATH];
    const DWORD n = GetTempPathW(MAX_PATH, temp);
    scratch_ = std::wstring(temp, n) + L"tavorin-contract-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(scratch_.c_str(), nullptr);
}

namespace {

void RemoveTree(const std::wstring& dir) {
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = dir + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(h, &found));
        FindClose(h);
    }
    RemoveDirectoryW(dir.c_str());
}

}  // namespace

Win32ContractDesk::~Win32ContractDesk() {
    EndCase();
    if (services_) services_->EndOfProgram();
    g_services = nullptr;
    services_.reset();
    if (other_) PostMessageW(other_, WM_QUIT, 0, 0);
    if (otherThread_) {
        WaitForSingleObject(otherThread_, 5000);
        CloseHandle(otherThread_);
    }
    if (otherReady_) CloseHandle(otherReady_);
    if (main_) DestroyWindow(main_);
    const std::wstring section = std::wstring(kAppKey) + L"\\" + Widen(ScratchSection());
    RegDeleteTreeW(HKEY_CURRENT_USER, section.c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, section.c_str());
    if (createdAppKey_) RegDeleteKeyW(HKEY_CURRENT_USER, kAppKey);  // only when nothing else is in it
    if (!scratch_.empty()) RemoveTree(scratch_);
    g_desk = nullptr;
}

LRESULT Win32ContractDesk::AskOther(UINT message, WPARAM w, LPARAM l) {
    return other_ ? SendMessageW(other_, message, w, l) : 0;
}

void Win32ContractDesk::Pump(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= end) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
}

// Wine applies a foreground change a moment after the call returns, and the
// other program's thread makes posted moves when it gets to them: at least
// 200 ms, and on while the foreground still changes (a loaded machine is
// slower), up to a second.
void Win32ContractDesk::Settle() {
    Pump(200);
    HWND seen = GetForegroundWindow();
    for (int i = 0; i < 8; ++i) {
        Pump(100);
        const HWND now = GetForegroundWindow();
        if (now == seen) return;
        seen = now;
    }
}

void Win32ContractDesk::EndCase() {
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) AskOther(kClose, reinterpret_cast<WPARAM>(*it), 0);
    opened_.clear();
    for (int id : otherHotkeys_) AskOther(kReleaseHotkey, static_cast<WPARAM>(id), 0);
    otherHotkeys_.clear();
    ClipCursor(nullptr);
    // The foreground moves on from the closed windows a moment later.
    Pump(200);
}

WindowHandle Win32ContractDesk::Open(const WindowShape& shape) {
    const HWND w = reinterpret_cast<HWND>(AskOther(kOpen, 0, reinterpret_cast<LPARAM>(&shape)));
    if (w) opened_.push_back(w);
    return FromHwnd(w);
}

WindowHandle Win32ContractDesk::OpenModal(const std::string& title, WindowHandle owner) {
    const std::wstring wide = Widen(title);
    const HWND w = reinterpret_cast<HWND>(
        AskOther(kModal, reinterpret_cast<WPARAM>(ToHwnd(owner)), reinterpret_cast<LPARAM>(&wide)));
    if (w) opened_.push_back(w);
    Settle();
    return FromHwnd(w);
}

void Win32ContractDesk::Close(WindowHandle w) { AskOther(kClose, reinterpret_cast<WPARAM>(ToHwnd(w)), 0); }

// The window's own program brings it forward, as a click on it would; the
// change is in place when this returns (or a second has passed).
void Win32ContractDesk::UserActivates(WindowHandle w) {
    AskOther(kActivate, reinterpret_cast<WPARAM>(ToHwnd(w)), 0);
    for (int i = 0; i < 100 && GetForegroundWindow() != ToHwnd(w); ++i) Pump(10);
}

void Win32ContractDesk::UserTypesKey() {
    INPUT keys[2] = {};
    for (INPUT& k : keys) {
        k.type = INPUT_KEYBOARD;
        k.ki.wVk = VK_F24;
        k.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_F24, 0 /* MAPVK_VK_TO_VSC */));
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

void Win32ContractDesk::UserPressesButton() {
    RECT r;
    GetWindowRect(main_, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Pump(50);
    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, press, sizeof(INPUT));
}

void Win32ContractDesk::UserMovesMouse(int dx, int dy) {
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = dx;
    move.mi.dy = dy;
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
    SendInput(1, &move, sizeof(INPUT));
}

WindowHandle Win32ContractDesk::Foreground() { return FromHwnd(GetForegroundWindow()); }

bool Win32ContractDesk::IsTopmost(WindowHandle w) {
    return (GetWindowLongW(ToHwnd(w), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

bool Win32ContractDesk::Above(WindowHandle a, WindowHandle b) {
    const HWND top = GetAncestor(ToHwnd(a), GA_ROOT), below = GetAncestor(ToHwnd(b), GA_ROOT);
    for (HWND h = GetWindow(top, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT))
        if (h == below) return true;
    return false;
}

void Win32ContractDesk::Confine(std::optional<MonitorArea> area) {
    if (!area) {
        ClipCursor(nullptr);
        return;
    }
    const RECT r{area->left, area->top, area->right, area->bottom};
    ClipCursor(&r);
}

bool Win32ContractDesk::OtherProgramTakes(HotkeyCombo combo) {
    const int id = OtherHotkeyId(combo);
    const LPARAM keys = static_cast<LPARAM>(ModBits(combo.modifiers)) << 16 | static_cast<LPARAM>(combo.key);
    if (!AskOther(kTakeHotkey, static_cast<WPARAM>(id), keys)) return false;
    otherHotkeys_.push_back(id);
    return true;
}

void Win32ContractDesk::OtherProgramReleases(HotkeyCombo combo) {
    const int id = OtherHotkeyId(combo);
    for (auto it = otherHotkeys_.begin(); it != otherHotkeys_.end(); ++it)
        if (*it == id) {
            AskOther(kReleaseHotkey, static_cast<WPARAM>(id), 0);
            otherHotkeys_.erase(it);
            return;
        }
}

void Win32ContractDesk::StoreRaw(const std::string& section, const std::string& key, StoredType type,
                                 const std::vector<std::uint8_t>& bytes) {
    static constexpr DWORD kTypes[] = {REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ, REG_DWORD, REG_QWORD, REG_BINARY};
    const std::wstring path = std::wstring(kAppKey) + L"\\" + Widen(section);
    HKEY k = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr) !=
        ERROR_SUCCESS)
        return;
    RegSetValueExW(k, Widen(key).c_str(), 0, kTypes[static_cast<int>(type)], bytes.data(),
                   static_cast<DWORD>(bytes.size()));
    RegCloseKey(k);
}

std::string Win32ContractDesk::ScratchFolder() {
    const std::wstring dir = scratch_ + L"\\case" + std::to_wstring(++folders_);
    CreateDirectoryW(dir.c_str(), nullptr);
    return Narrow(dir);
}

void Win32ContractDesk::WriteFile(const std::string& path, const std::string& content) {
    HANDLE f = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(f, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(f);
}

std::optional<std::string> Win32ContractDesk::ReadFile(const std::string& path) {
    HANDLE f = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string content;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(f, buffer, sizeof buffer, &got, nullptr) && got > 0) content.append(buffer, got);
    CloseHandle(f);
    return content;
}

std::string Win32ContractDesk::ShortcutTarget(const std::string& path) {
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    std::string target;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
            SUCCEEDED(file->Load(Widen(path).c_str(), STGM_READ))) {
            wchar_t program[MAX_PATH] = {};
            if (SUCCEEDED(link->GetPath(program, MAX_PATH, nullptr, SLGP_RAWPATH))) target = Narrow(program);
        }
    }
    if (file) file->Release();
    if (link) link->Release();
    return target;
}

std::string Win32ContractDesk::ProgramPath() { return Narrow(win32::ProgramPath()); }

// The shell changes an icon it has and refuses one it has not: a modify that
// changes nothing tells which.
int Win32ContractDesk::TrayIconCount() {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = main_;
    data.uID = win32::Win32Tray::kIconId;
    return Shell_NotifyIconW(NIM_MODIFY, &data) ? 1 : 0;
}

}  // namespace tav::contract
