// What the user does: move the pointer, click, press keys, type; what other
// programs do to windows; and what a test sets up: registry values, files.
// Input is real wherever a user would give it (keys and buttons through
// SendInput, the pointer through the X server), and the pointer only ever
// moves to absolute spots.
//   move x y                   the pointer
//   nudge n dx dy [gap]        n relative moves of the mouse itself (15 ms apart), also at an edge
//   raw-probe n dx dy          the same, and what raw input reported for them (a window of ours)
//   appbar-state               what the shell says of the taskbar: ABM_GETSTATE, and an auto-hidden
//                              bar on the primary monitor's bottom edge (ABM_GETAUTOHIDEBAREX)
//   click <ctl>                a left click at the centre of a control (refused when covered)
//   clickat x y, rclickat x y  a left or right click at a screen point (the tray icon)
//   xclickat x y               a left click through the X server: to programs, no injected one
//   xbutton down|up 1|3        the left (1) or right (3) button pressed or let go through the X server
//   press <ctl>                BM_CLICK: a click that leaves the pointer where it is
//   type <ctl> <text> <ctl2>   click into a text box, type, click <ctl2> so the box loses the focus
//   keys ctrl+shift+f          a key combination (also enter, esc, tab, space, up, down)
//   hotkey-free <keys> yes|no  whether another program could register the combination now
//   keydown <key>, keyup <key> one key held down and let go (ctrl, alt, shift, win, a letter)
//   menu <item>, close         a menu item (its name in the menu table), the close box
//   activate <title>           another program takes the foreground
//   place <title> top|bottom|topmost|notopmost [activate]   another program reorders a window
//   msgbox-ok                  press OK in the program's message box
//   display <w> <h>            the display changes size (Wine: its virtual desktop), as on
//                              docking or a remote session; done once every window has been
//                              told (WM_DISPLAYCHANGE) and the screen metrics read the new size
//   system-dpi <dpi>|default   the system DPI of the prefix, read by programs as they start
//                              (default: no value of ours, as a fresh prefix has); says the old one
//   session lock|unlock        the system's word to the program that its session was locked or
//                              unlocked (Wine never locks one), posted as Windows posts it
//   display-power off|on|dimmed [monitor|session|console]  the system's word that a display
//                              changed: monitor, the default, as Windows 7 says it
//                              (GUID_MONITOR_POWER_ON); session, the
//                              session's own (GUID_SESSION_DISPLAY_STATUS, Windows 8 on);
//                              console, the machine's own (GUID_CONSOLE_DISPLAY_STATE)
//   wine-version <exe> <win7|win10|...>  the Windows version Wine reports to that exe
//                              from its next start (reg-reset removes it for tavorin.exe)
//   reg-set <section> <key> <text>, reg-reset              the program's settings
//   approved-set <file name> <hex>   Task Manager's Startup switch of a StartUp file (0300...: off)
//   mkfile <path> [text], mkdir <path>, rm <path>           paths with %VARS%
//   mousemoves-reset <title>   a watch window (mouse_watch.cpp) counts pointer moves anew
//   sleep ms, dump

#include <cctype>
#include <cstring>
#include <functional>

#include "driver.h"
// After <windows.h>, which it needs.
#include <shlobj.h>

namespace e2e {
namespace {

const Args* current = nullptr;

const std::string& Arg(std::size_t k) {
    if (k >= current->size()) Fail((*current)[0] + ": missing argument " + std::to_string(k));
    return (*current)[k];
}

void SendOne(INPUT in) {
    if (SendInput(1, &in, sizeof in) != 1) Fail("SendInput refused an event");
    Sleep(15);
}

void Key(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendOne(in);
}

void Button(DWORD flags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;  // no MOUSEEVENTF_MOVE: the press happens where the pointer is
    SendOne(in);
}

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// Under Wine the pointer is moved through the X server, as a mouse would move
// it. Wine's own SetCursorPos grabs the X pointer around its warp, and the
// crossing events of that grab make the virtual desktop put the old position
// back into Wine a moment later; Wine then believes the pointer is where it
// is not, and skips the program's next warp to that spot. The X root is the
// 1024x768 virtual desktop, so X and Windows coordinates are the same.
// Wine starts a Unix program without a handle to wait on: the caller watches
// for the effect instead. It says so by leaving PROCESS_INFORMATION filled
// with whatever its own stack held there (Wine 8.0): "handles" that may be
// ours, such as stdout's. Closing them once closed the driver's output, and
// every later line of the run went nowhere, so they are never touched.
bool StartXdotool(const std::wstring& args) {
    static const bool available = GetFileAttributesW(L"Z:\\usr\\bin\\xdotool") != INVALID_FILE_ATTRIBUTES;
    if (!available) return false;
    std::wstring cmd = L"Z:\\usr\\bin\\xdotool " + args;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    return CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != FALSE;
}

// Once Wine reports the pointer at the spot, SetCursorPos to the same spot
// costs nothing if Wine's copy is right and mends it if not (its warp then
// starts where the X pointer already is). A pointer read neither where it was
// nor at the spot has been moved on by the program (wrap, parking): not ours
// to undo, and the move is over. (Waiting on for the spot there cost the rest
// of a second, in which a restored pointer counted as resting and was parked
// again before the scenario's next step.)
// On the desk of two monitors no window of Wine's lies under the bare
// screen, so Wine's copy of the pointer lags there after every move through
// the X server, and the SetCursorPos that mends it is a real warp: one that
// came just after a wrap of the program put the pointer back on the edge,
// where the program, having seen that spot already, left it (the left edge
// after a rest on the seam, about once in fifteen runs). There the copy is
// left to lag; the program reads the X server's pointer once its copy is
// more than 100 ms old.
bool MendAfterMove() {
    wchar_t desk[8] = L"";
    const DWORD n = GetEnvironmentVariableW(L"TAV_DESK", desk, 8);
    return !(n > 0 && n < 8 && std::wstring(desk) == L"two");
}

void MovePointer(POINT p) {
    static const bool mend = MendAfterMove();
    POINT from{};
    GetCursorPos(&from);
    const std::wstring args = L"mousemove " + std::to_wstring(p.x) + L" " + std::to_wstring(p.y);
    if (!StartXdotool(args)) {
        if (!SetCursorPos(p.x, p.y)) Fail("cannot move the pointer to " + PointText(p));
        return;
    }
    for (long long start = NowMs(); NowMs() - start < 1000; Sleep(2)) {
        POINT now{};
        GetCursorPos(&now);
        if (Same(now, p)) {
            if (mend) SetCursorPos(p.x, p.y);
            return;
        }
        if (!Same(now, from)) return;
    }
}

void ClickAt(POINT p, bool right = false) {
    MovePointer(p);
    Sleep(30);
    Button(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    Sleep(30);
    Button(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}

// A user can only click what is visible: refuse a control that another window covers.
void ClickControl(HWND c) {
    HWND root = GetAncestor(c, GA_ROOT);
    if (!IsWindowVisible(c) || !IsWindowVisible(root)) Fail("cannot click " + Describe(c) + ": not visible");
    POINT p = CentreOf(c);
    HWND at = GetAncestor(WindowFromPoint(p), GA_ROOT);
    if (at != root) Fail("cannot click " + Describe(c) + " at " + PointText(p) + ": covered by " + Describe(at));
    ClickAt(p);
}

HWND FocusOf(HWND main) {
    GUITHREADINFO gi{};
    gi.cbSize = sizeof gi;
    GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &gi);
    return gi.hwndFocus;
}

void WaitFor(const std::string& what, int timeoutMs, const std::function<bool()>& done) {
    for (long long start = NowMs(); !done(); Sleep(10))
        if (NowMs() - start > timeoutMs) Fail("timed out after " + std::to_string(timeoutMs) + "ms waiting for " + what);
}

void TypeText(const std::string& text) {
    for (wchar_t ch : Wide(text)) {
        SHORT scan = VkKeyScanW(ch);
        if (scan == -1) Fail("no key types " + Quote(Utf8(std::wstring(1, ch))));
        WORD vk = LOBYTE(scan);
        bool shift = (HIBYTE(scan) & 1) != 0;
        if (shift) Key(VK_SHIFT, false);
        Key(vk, false);
        Key(vk, true);
        if (shift) Key(VK_SHIFT, true);
    }
}

WORD VkNamed(std::string part) {
    for (auto& ch : part) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (part == "ctrl") return VK_CONTROL;
    if (part == "shift") return VK_SHIFT;
    if (part == "alt") return VK_MENU;
    if (part == "win") return VK_LWIN;
    if (part == "enter") return VK_RETURN;
    if (part == "esc") return VK_ESCAPE;
    if (part == "tab") return VK_TAB;
    if (part == "space") return VK_SPACE;
    if (part == "up") return VK_UP;
    if (part == "down") return VK_DOWN;
    if (part.size() == 1 && std::isalnum(static_cast<unsigned char>(part[0])))
        return static_cast<WORD>(std::toupper(static_cast<unsigned char>(part[0])));
    Fail("unknown key " + Quote(part));
}

}  // namespace

std::vector<WORD> ChordKeys(const std::string& combo) {
    std::vector<WORD> keys;
    std::size_t pos = 0;
    while (pos <= combo.size()) {
        std::size_t end = combo.find('+', pos);
        if (end == std::string::npos) end = combo.size();
        keys.push_back(VkNamed(combo.substr(pos, end - pos)));
        pos = end + 1;
    }
    return keys;
}

bool RegisterChord(HWND owner, int id, const std::string& combo) {
    UINT mods = 0, vk = 0;
    for (WORD k : ChordKeys(combo)) {
        if (k == VK_CONTROL) mods |= MOD_CONTROL;
        else if (k == VK_SHIFT) mods |= MOD_SHIFT;
        else if (k == VK_MENU) mods |= MOD_ALT;
        else if (k == VK_LWIN) mods |= MOD_WIN;
        else vk = k;
    }
    return RegisterHotKey(owner, id, mods, vk) != FALSE;
}

namespace {

// "ctrl+shift+f": modifiers down in order, the key, then everything up in reverse.
void Chord(const std::string& combo) {
    const std::vector<WORD> keys = ChordKeys(combo);
    for (WORD k : keys) Key(k, false);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) Key(*it, true);
}

// A key held while the pointer moves goes through the X server, as the
// pointer does: Wine takes the modifier state of every X pointer event for
// the truth, so a modifier injected with SendInput reads as let go at the
// next move. Done once every program reads the key in its new state.
void HoldKey(const std::string& name, bool up) {
    const WORD vk = VkNamed(name);
    std::string lower = name;
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const char* sym = lower == "ctrl" ? "Control_L" : lower == "alt" ? "Alt_L" : lower == "shift" ? "Shift_L"
                      : lower == "win" ? "Super_L" : nullptr;
    const std::wstring args = std::wstring(up ? L"keyup " : L"keydown ") + Wide(sym ? sym : lower);
    if (!StartXdotool(args)) {
        Key(vk, up);
        return;
    }
    WaitFor("the key " + name + (up ? " up" : " down"), 2000,
            [&] { return ((GetAsyncKeyState(vk) & 0x8000) != 0) != up; });
}

void WriteFileAt(const std::string& path, const std::string& content) {
    std::wstring w = Wide(ExpandEnv(path));
    std::wstring dir = w.substr(0, w.find_last_of(L'\\'));
    int rc = SHCreateDirectoryExW(nullptr, dir.c_str(), nullptr);
    if (rc != ERROR_SUCCESS && rc != ERROR_ALREADY_EXISTS && rc != ERROR_FILE_EXISTS)
        Fail("cannot create folder " + Quote(Utf8(dir)));
    HANDLE f = CreateFileW(w.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) Fail("cannot create " + Quote(Utf8(w)));
    DWORD written = 0;
    WriteFile(f, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(f);
}

// Who hears of a display change: a hidden top-level window of ours stands for
// every program, since the change is announced to all top-level windows.
UINT heardWidth = 0, heardHeight = 0;

LRESULT CALLBACK ListenerProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DISPLAYCHANGE) heardWidth = LOWORD(lp), heardHeight = HIWORD(lp);
    return DefWindowProcW(w, msg, wp, lp);
}

std::string ChangeDisplay(int width, int height) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ListenerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TavorinE2EDisplayListener";
    RegisterClassW(&wc);
    HWND listener = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                    wc.hInstance, nullptr);
    if (!listener) Fail("cannot create the window that listens for WM_DISPLAYCHANGE");
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    heardWidth = heardHeight = 0;
    const LONG rc = ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr);
    if (rc != DISP_CHANGE_SUCCESSFUL) {
        DestroyWindow(listener);
        Fail("ChangeDisplaySettingsEx to " + std::to_string(width) + "x" + std::to_string(height) + " returned " +
             std::to_string(rc));
    }
    auto metrics = [] { return std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN)); };
    const std::string want = std::to_string(width) + "x" + std::to_string(height);
    for (long long start = NowMs();; Sleep(10)) {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
        const bool heard = heardWidth == static_cast<UINT>(width) && heardHeight == static_cast<UINT>(height);
        if (heard && metrics() == want) break;
        if (NowMs() - start > 5000) {
            DestroyWindow(listener);
            Fail("after ChangeDisplaySettingsEx to " + want + ": metrics " + metrics() + ", WM_DISPLAYCHANGE " +
                 (heardWidth ? std::to_string(heardWidth) + "x" + std::to_string(heardHeight) : "never"));
        }
    }
    DestroyWindow(listener);
    return " metrics=" + metrics() + " WM_DISPLAYCHANGE=" + want;
}

// Wine reads the system DPI from the user's desktop settings when a process
// starts, as Windows does at sign-in; only programs started afterwards see it.
// Returns the value it replaces ("none" when there was none).
std::string SetSystemDpi(const std::string& dpi) {
    HKEY k = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                        &k, nullptr) != ERROR_SUCCESS)
        Fail("cannot open HKCU\\Control Panel\\Desktop");
    DWORD old = 0, size = sizeof old, type = 0;
    const bool had = RegQueryValueExW(k, L"LogPixels", nullptr, &type, reinterpret_cast<BYTE*>(&old), &size) ==
                     ERROR_SUCCESS;
    LONG rc = ERROR_SUCCESS;
    if (dpi == "default") {
        if (had) rc = RegDeleteValueW(k, L"LogPixels");
    } else {
        const DWORD value = static_cast<DWORD>(ToInt(dpi));
        rc = RegSetValueExW(k, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }
    RegCloseKey(k);
    if (rc != ERROR_SUCCESS) Fail("cannot store LogPixels " + dpi);
    return had ? std::to_string(old) : "none";
}

void PostSessionChange(const std::string& what) {
    if (what != "lock" && what != "unlock") Fail("session: lock or unlock, not " + Quote(what));
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    const WPARAM change = what == "lock" ? WTS_SESSION_LOCK : WTS_SESSION_UNLOCK;
    if (!PostMessageW(RequireMainWindow(), WM_WTSSESSION_CHANGE, change, static_cast<LPARAM>(session)))
        Fail("cannot post WM_WTSSESSION_CHANGE");
}

// The system's notice points at a POWERBROADCAST_SETTING in the receiver's
// memory, so it is written there first (a few bytes per notice, left to the
// end of the process).
void PostDisplayPower(const std::string& what, const std::string& which) {
    const DWORD state = what == "off" ? 0 : what == "on" ? 1 : what == "dimmed" ? 2 : 3;
    if (state == 3) Fail("display-power: off, on or dimmed, not " + Quote(what));
    HWND main = RequireMainWindow();
    DWORD pid = 0;
    GetWindowThreadProcessId(main, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) Fail("cannot open the program's process");
    // The power setting's GUID, the length of the data, its DWORD.
    GUID display = {0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};
    if (which == "session") display = {0x2b84c20e, 0xad23, 0x4ddf, {0x93, 0xdb, 0x05, 0xff, 0xbd, 0x7e, 0xfc, 0xa5}};
    else if (which == "console") display = {0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
    else if (which != "monitor") Fail("display-power: monitor, session or console, not " + Quote(which));
    const DWORD length = sizeof state;
    BYTE notice[sizeof display + sizeof length + sizeof state] = {};
    std::memcpy(notice, &display, sizeof display);
    std::memcpy(notice + sizeof display, &length, sizeof length);
    std::memcpy(notice + sizeof display + sizeof length, &state, sizeof state);
    void* there = VirtualAllocEx(process, nullptr, sizeof notice, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool written = there && WriteProcessMemory(process, there, notice, sizeof notice, nullptr);
    CloseHandle(process);
    if (!written) Fail("cannot write the notice into the program's memory");
    if (!PostMessageW(main, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(there)))
        Fail("cannot post WM_POWERBROADCAST: error " + std::to_string(GetLastError()));
}

}  // namespace

void TypeKeys(const std::string& text) { TypeText(text); }
void MovePointerTo(POINT p) { MovePointer(p); }
void PressButton(DWORD mouseFlags) { Button(mouseFlags); }

// Starts a program, waits for its window to be shown (polled every
// millisecond), prints the time from the start to then, and closes it again
// as its close box would, waiting for the process to end: a start-up timed
// from outside, without the driver's own start in it.
void Launch(const std::wstring& exe, const std::string& title, const std::wstring& args) {
    std::wstring line = L"\"" + exe + L"\"" + (args.empty() ? L"" : L" " + args);
    std::wstring dir = exe.substr(0, exe.find_last_of(L'\\'));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const long long start = NowMs();
    if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &pi))
        Fail("cannot start " + Utf8(exe));
    HWND shown = nullptr;
    while (!shown && NowMs() - start < 30000) {
        HWND w = title == "@main" ? MainWindow() : FindTopLevel(title);
        if (w && IsWindowVisible(w)) shown = w;
        else Sleep(1);
    }
    const long long took = NowMs() - start;
    if (!shown) Fail("no window " + Quote(title) + " shown within 30000ms");
    PostMessageW(shown, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(pi.hProcess, 10000) == WAIT_OBJECT_0;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (!ended) Fail(Utf8(exe) + " did not end after WM_CLOSE");
    Print("OK launch-timed " + Utf8(exe) + " shown_after=" + std::to_string(took) + "ms");
}

void RunAction(const Args& cmd) {
    current = &cmd;
    const std::string& verb = cmd[0];
    std::string done = "OK";
    for (const auto& a : cmd) done += " " + a;
    const long long start = NowMs();

    if (verb == "move") {  // move x y
        MovePointer(POINT{ToInt(Arg(1)), ToInt(Arg(2))});
    } else if (verb == "nudge") {  // nudge n dx dy [gap ms]
        Nudge(ToInt(Arg(1)), ToInt(Arg(2)), ToInt(Arg(3)), cmd.size() > 4 ? ToInt(cmd[4]) : 15);
    } else if (verb == "raw-probe") {  // raw-probe n dx dy
        done += ProbeRawMotion(ToInt(Arg(1)), ToInt(Arg(2)), ToInt(Arg(3)));
    } else if (verb == "appbar-state") {
        APPBARDATA data{};
        data.cbSize = sizeof data;
        const auto state = static_cast<unsigned>(SHAppBarMessage(ABM_GETSTATE, &data));
        data.uEdge = ABE_BOTTOM;
        data.rc = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        const UINT getAutoHideBarEx = 0x0b;  // Windows 8 and later
        done += " state=" + std::to_string(state) + " bottom-bar=" + (SHAppBarMessage(getAutoHideBarEx, &data) ? "yes" : "none");
    } else if (verb == "click") {  // click <control>: a real left click at its centre
        ClickControl(FindControl(Arg(1)));
    } else if (verb == "clickat" || verb == "rclickat") {  // clickat x y
        ClickAt(POINT{ToInt(Arg(1)), ToInt(Arg(2))}, verb == "rclickat");
    } else if (verb == "xclickat") {  // xclickat x y: a left click of the X server's, which no program injected
        const POINT p{ToInt(Arg(1)), ToInt(Arg(2))};
        MovePointer(p);
        if (!StartXdotool(L"click 1")) Fail("xclickat: no xdotool");
        Sleep(300);  // xdotool is not waited for: its click lands meanwhile
    } else if (verb == "xbutton") {  // xbutton down|up 1|3: half a click, where the pointer is
        const std::string how = Arg(1), button = Arg(2);
        if ((how != "down" && how != "up") || (button != "1" && button != "3")) Fail("xbutton down|up 1|3");
        if (!StartXdotool(Wide("mouse" + how + " " + button))) Fail("xbutton: no xdotool");
        Sleep(300);  // as xclickat
    } else if (verb == "press") {  // press <control>: BM_CLICK, for a click that must not move the pointer
        DWORD_PTR r = 0;
        if (!SendMessageTimeoutW(FindControl(Arg(1)), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &r))
            Fail("no answer to BM_CLICK");
    } else if (verb == "menu") {  // menu <item name>: as if chosen from the menu bar
        if (!PostMessageW(RequireMainWindow(), WM_COMMAND, MAKEWPARAM(MenuId(Arg(1)), 0), 0)) Fail("cannot post");
    } else if (verb == "close") {  // the title bar's close box
        if (!PostMessageW(RequireMainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0)) Fail("cannot post");
    } else if (verb == "keys") {  // keys ctrl+shift+f
        Chord(Arg(1));
    } else if (verb == "hotkey-free") {  // hotkey-free ctrl+shift+t yes|no: another program may take it
        const bool free = RegisterChord(nullptr, 0x7000, Arg(1));
        if (free) UnregisterHotKey(nullptr, 0x7000);
        if (free != (Arg(2) == "yes")) Fail(Arg(1) + (free ? " is free" : " is held"));
    } else if (verb == "keydown" || verb == "keyup") {  // keydown ctrl
        HoldKey(Arg(1), verb == "keyup");
    } else if (verb == "type") {  // type <text box> <text> <control to click afterwards>
        HWND main = RequireMainWindow();
        HWND box = FindControl(Arg(1)), next = FindControl(Arg(3));
        std::string text = Unescape(Arg(2));
        ClickControl(box);
        WaitFor("the focus in " + Arg(1), 2000, [&] { return FocusOf(main) == box; });
        DWORD_PTR r = 0;
        SendMessageTimeoutW(box, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 2000, &r);
        TypeText(text);
        WaitFor(Arg(1) + " to read " + Quote(text), 2000, [&] { return WindowText(box) == text; });
        ClickControl(next);
        WaitFor("the focus in " + Arg(3), 2000, [&] { return FocusOf(main) == next; });
    } else if (verb == "activate") {  // another application takes the foreground
        HWND w = FindTopLevel(Unescape(Arg(1)));
        if (!w) Fail("no window titled " + Quote(Arg(1)));
        SetForegroundWindow(w);
    } else if (verb == "place") {  // place <title> top|bottom|topmost|notopmost [activate]: another program reorders
        HWND w = FindTopLevel(Unescape(Arg(1)));
        if (!w) Fail("no window titled " + Quote(Arg(1)));
        const std::string& where = Arg(2);
        HWND after = where == "top" ? HWND_TOP : where == "bottom" ? HWND_BOTTOM
                   : where == "topmost" ? HWND_TOPMOST : where == "notopmost" ? HWND_NOTOPMOST : nullptr;
        if (!after && where != "top") Fail("place: unknown position " + Quote(where));
        const UINT activate = cmd.size() > 3 && cmd[3] == "activate" ? 0 : SWP_NOACTIVATE;
        SetWindowPos(w, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | activate);
    } else if (verb == "msgbox-ok") {
        HWND box = FindMessageBox();
        if (!box) Fail("no message box captioned \"Tavorin 2.1\"");
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
        WaitFor("the message box to close", 3000, [&] { return !IsWindow(box) || !IsWindowVisible(box); });
    } else if (verb == "display") {  // display <width> <height>
        done += ChangeDisplay(ToInt(Arg(1)), ToInt(Arg(2)));
    } else if (verb == "session") {  // session lock|unlock
        PostSessionChange(Arg(1));
    } else if (verb == "display-power") {  // display-power off|on|dimmed
        PostDisplayPower(Arg(1), cmd.size() > 2 ? cmd[2] : "monitor");
    } else if (verb == "wine-version") {
        SetWineVersion(Arg(1), Arg(2));
    } else if (verb == "system-dpi") {  // system-dpi 144
        done += " was=" + SetSystemDpi(Arg(1));
    } else if (verb == "reg-set") {  // reg-set <section> <key> <text>
        SetRegistryValue(Arg(1), Arg(2), Unescape(Arg(3)));
    } else if (verb == "approved-set") {
        SetStartupApproved(Arg(1), Arg(2));
    } else if (verb == "reg-reset") {
        DeleteProgramSettings();
    } else if (verb == "mkfile") {  // mkfile <path with %VARS%> [content]
        WriteFileAt(Arg(1), cmd.size() > 2 ? Unescape(cmd[2]) : "e2e shortcut");
    } else if (verb == "mkdir") {
        int rc = SHCreateDirectoryExW(nullptr, Wide(ExpandEnv(Arg(1))).c_str(), nullptr);
        if (rc != ERROR_SUCCESS && rc != ERROR_ALREADY_EXISTS && rc != ERROR_FILE_EXISTS) Fail("cannot create folder");
    } else if (verb == "rm") {  // rm <path>: a missing file is fine
        std::wstring w = Wide(ExpandEnv(Arg(1)));
        if (!DeleteFileW(w.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND)
            Fail("cannot delete " + Quote(Utf8(w)));
    } else if (verb == "mousemoves-reset") {  // mousemoves-reset <watch window title>
        ResetMouseMoves(Unescape(Arg(1)));
    } else if (verb == "launch-timed") {  // launch-timed <exe> <window title | @main> [args]: timed to its window shown, closed
        Launch(Wide(ExpandEnv(Arg(1))), Arg(2), cmd.size() > 3 ? Wide(Arg(3)) : std::wstring());
        return;
    } else if (verb == "sleep") {
        Sleep(static_cast<DWORD>(ToInt(Arg(1))));
    } else if (verb == "dump") {
        DumpDesktop();
        return;
    } else if (!RunWineProgramAction(cmd, done)) {
        Fail("unknown command " + Quote(verb));
    }
    Print(done + " took=" + std::to_string(NowMs() - start) + "ms");
}

WORD KeyNamed(std::string name) { return VkNamed(std::move(name)); }

}  // namespace e2e
