// tavorin-faults: the desktop misbehaving around the real tavorin.exe, for the
// fault scenarios beside this folder. The ordinary user and applications are
// played by tavorin-e2e; this program does what they never do on purpose:
//   reset               no stored settings at all
//   set <section> <key> sz <text> | repeat <text> <count> | binary <hex> | dword <n>
//                       a stored value of any registry type, as a hand edit leaves it
//   doomed <title> <x,y,w,h> <ms> destroy|exit
//                       a window that is gone <ms> after the pointer comes onto it,
//                       by DestroyWindow or by its process ending; says whether
//                       and when it was activated before
//   tray-forget         the shell drops the program's icons, as a crashed taskbar does
//   taskbar-created     the shell's broadcast after it has been (re)started
//   tray-wait present|absent <timeout-ms> [--same <hash>] [--alone]
//                       the notification area seen on the screen
//   tray-ids [<id>,...] the ids under which the shell holds the program's icons
//                       (fails unless they are the ones given)
//   tray-hide, tray-unhide  marks the program's icon (id 1) hidden in the shell, or
//                       shown again; the mark stays through modifies, and a deleted
//                       and re-added icon comes back without it
// Commands are joined with "+" and run in one process; the first failure
// prints "FAIL <reason>" and ends the run with exit code 1.
#include <windows.h>
// After <windows.h>, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

struct Failure {
    std::string message;
};
[[noreturn]] void Fail(const std::string& m) { throw Failure{m}; }

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::wstring Wide(const std::string& s) {
    if (s.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string Utf8(const std::wstring& w) {
    if (w.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

long ToLong(const std::string& s) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 0);
    if (s.empty() || *end != '\0') Fail("not a number: " + s);
    return v;
}

long long NowMs() { return static_cast<long long>(GetTickCount64()); }

const std::string& Arg(const Args& a, std::size_t k) {
    if (k >= a.size()) Fail(a[0] + ": missing argument " + std::to_string(k));
    return a[k];
}

HWND MainWindow() { return FindWindowW(L"TavorinMainWindow", nullptr); }

// --- stored values ----------------------------------------------------------

std::vector<BYTE> HexBytes(const std::string& hex) {
    if (hex.size() % 2 != 0) Fail("odd number of hex digits: " + hex);
    std::vector<BYTE> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<BYTE>(ToLong("0x" + hex.substr(i, 2))));
    return bytes;
}

void SetValue(const Args& a) {
    const std::wstring path = L"Software\\Tavorin\\" + Wide(Arg(a, 1));
    const std::wstring name = Wide(Arg(a, 2));
    const std::string& kind = Arg(a, 3);
    DWORD type = REG_SZ;
    std::vector<BYTE> data;
    std::string shown;
    if (kind == "sz" || kind == "repeat") {
        std::string text = Arg(a, 4);
        if (kind == "repeat") {
            std::string piece = text;
            text.clear();
            for (long n = ToLong(Arg(a, 5)); n > 0; --n) text += piece;
        }
        const std::wstring w = Wide(text);
        const auto* p = reinterpret_cast<const BYTE*>(w.c_str());
        data.assign(p, p + (w.size() + 1) * sizeof(wchar_t));
        shown = text.size() > 40 ? std::to_string(text.size()) + " characters" : "\"" + text + "\"";
    } else if (kind == "binary") {
        type = REG_BINARY;
        data = HexBytes(Arg(a, 4));
        shown = "REG_BINARY " + Arg(a, 4);
    } else if (kind == "dword") {
        type = REG_DWORD;
        const auto v = static_cast<DWORD>(ToLong(Arg(a, 4)));
        const auto* p = reinterpret_cast<const BYTE*>(&v);
        data.assign(p, p + sizeof v);
        shown = "REG_DWORD " + Arg(a, 4);
    } else {
        Fail("set: unknown kind " + kind);
    }
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        Fail("cannot create " + Utf8(path));
    const LONG rc = RegSetValueExW(key, name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) Fail("cannot store " + Arg(a, 1) + "/" + Arg(a, 2));
    Print("OK set " + Arg(a, 1) + "/" + Arg(a, 2) + " = " + shown);
}

void Reset() {
    const LONG rc = RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tavorin");
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) Fail("cannot delete HKCU\\Software\\Tavorin");
    Print("OK reset");
}

// --- a window that goes away under the pointer -------------------------------

LRESULT CALLBACK DoomedProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        RECT r;
        GetClientRect(w, &r);
        FillRect(dc, &r, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        EndPaint(w, &ps);
        return 0;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

void Pump(long long ms) {
    for (const long long end = NowMs() + ms; NowMs() < end;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    }
}

RECT ParseRect(const std::string& s) {
    long v[4] = {};
    std::size_t pos = 0;
    for (long& x : v) {
        const std::size_t end = s.find(',', pos);
        x = ToLong(s.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? s.size() : end + 1;
    }
    return RECT{v[0], v[1], v[2], v[3]};  // left, top, width, height
}

void Doomed(const Args& a) {
    const std::wstring title = Wide(Arg(a, 1));
    const RECT r = ParseRect(Arg(a, 2));
    const long lifetime = ToLong(Arg(a, 3));
    const bool exitProcess = Arg(a, 4) == "exit";
    if (!exitProcess && Arg(a, 4) != "destroy") Fail("doomed: destroy or exit, not " + a[4]);

    WNDCLASSW wc{};
    wc.lpfnWndProc = DoomedProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.lpszClassName = L"TavorinFaultsDoomed";
    RegisterClassW(&wc);
    HWND w = CreateWindowExW(0, wc.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW, r.left, r.top, r.right,
                             r.bottom, nullptr, nullptr, wc.hInstance, nullptr);
    if (!w) Fail("cannot create the doomed window");
    ShowWindow(w, SW_SHOWNOACTIVATE);
    UpdateWindow(w);
    Print("READY doomed window up");

    // The clock starts when the program can first see the window under the pointer.
    long long arrived = 0;
    for (const long long give_up = NowMs() + 20000; !arrived; Pump(5)) {
        if (NowMs() > give_up) Fail("the pointer never came onto the doomed window");
        POINT p{};
        GetCursorPos(&p);
        if (GetAncestor(WindowFromPoint(p), GA_ROOT) == w) arrived = NowMs();
    }
    Print("POINTER on the doomed window");
    // Whether, and when, the program activated it before it went.
    long long activated = -1;
    while (NowMs() < arrived + lifetime) {
        Pump(5);
        if (activated < 0 && GetForegroundWindow() == w) activated = NowMs() - arrived;
    }
    const std::string report = std::to_string(NowMs() - arrived) + "ms after the pointer came, activated " +
                               (activated < 0 ? std::string("never") : "after " + std::to_string(activated) + "ms");
    if (exitProcess) {
        Print("EXIT " + report);
        ExitProcess(0);
    }
    DestroyWindow(w);
    Print("DESTROYED " + report);
    // The process stays a while: the handle is dead while its owner still lives.
    Pump(3000);
}

// --- the shell's notification area ---------------------------------------------

// Every id the program has ever given its icons: 1 now, the picture's
// resource number (1 to 3) before.
void TrayForget() {
    HWND main = MainWindow();
    if (!main) Fail("no TavorinMainWindow");
    int dropped = 0;
    for (UINT id = 1; id <= 3; ++id) {
        NOTIFYICONDATAW d{};
        d.cbSize = sizeof d;
        d.hWnd = main;
        d.uID = id;
        if (Shell_NotifyIconW(NIM_DELETE, &d)) ++dropped;
    }
    Print("OK tray-forget dropped=" + std::to_string(dropped));
}

void TaskbarCreated() {
    const UINT msg = RegisterWindowMessageW(L"TaskbarCreated");
    if (!msg || !PostMessageW(HWND_BROADCAST, msg, 0, 0)) Fail("cannot broadcast TaskbarCreated");
    Print("OK taskbar-created broadcast");
}

// The shell answers a modify that changes nothing for an icon it holds, and
// refuses it for one it does not: so it tells which ids it knows.
void TrayIds(const Args& a) {
    HWND main = MainWindow();
    if (!main) Fail("no TavorinMainWindow");
    std::string ids;
    for (UINT id = 0; id <= 64; ++id) {
        NOTIFYICONDATAW d{};
        d.cbSize = sizeof d;
        d.hWnd = main;
        d.uID = id;
        if (Shell_NotifyIconW(NIM_MODIFY, &d)) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    }
    Print("OK tray-ids " + (ids.empty() ? std::string("none") : ids));
    if (a.size() > 1 && a[1] != ids) Fail("tray-ids: expected " + a[1] + ", the shell holds " + ids);
}

// The shell keeps an icon's state (NIS_HIDDEN) until the icon is deleted;
// the program never sets a state, so its modifies keep the mark.
void TrayMark(bool hidden) {
    HWND main = MainWindow();
    if (!main) Fail("no TavorinMainWindow");
    NOTIFYICONDATAW d{};
    d.cbSize = sizeof d;
    d.hWnd = main;
    d.uID = 1;
    d.uFlags = NIF_STATE;
    d.dwState = hidden ? NIS_HIDDEN : 0;
    d.dwStateMask = NIS_HIDDEN;
    if (!Shell_NotifyIconW(NIM_MODIFY, &d)) Fail("the shell holds no icon 1 to mark");
    Print(std::string("OK tray-") + (hidden ? "hide" : "unhide"));
}

// Where Wine's taskbar shows the first notification icon on 1024x768, and the
// strip to its left where a second one would go.
constexpr int kIconX = 1004, kIconY = 749, kIconSize = 16;
constexpr int kStripX = 940, kStripWidth = 60;

struct TrayView {
    int differing = 0;       // pixels of the icon square unlike the taskbar
    int strip = 0;           // the same, left of it
    unsigned long hash = 0;  // of the icon square, to tell pictures apart
};

TrayView LookAtTray() {
    HDC dc = GetDC(nullptr);
    const COLORREF bar = GetPixel(dc, kStripX - 20, kIconY + kIconSize / 2);
    TrayView v;
    v.hash = 2166136261u;
    for (int y = kIconY; y < kIconY + kIconSize; ++y) {
        for (int x = kIconX; x < kIconX + kIconSize; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            if (c != bar) ++v.differing;
            v.hash = (v.hash ^ c) * 16777619u;
        }
        for (int x = kStripX; x < kStripX + kStripWidth; ++x)
            if (GetPixel(dc, x, y) != bar) ++v.strip;
    }
    ReleaseDC(nullptr, dc);
    v.hash &= 0xffffffffu;
    return v;
}

std::string Describe(const TrayView& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "differing=%d hash=%08lx strip=%d", v.differing, v.hash, v.strip);
    return buf;
}

void TrayWait(const Args& a) {
    const std::string& want = Arg(a, 1);
    if (want != "present" && want != "absent") Fail("tray-wait: present or absent, not " + want);
    const long timeout = ToLong(Arg(a, 2));
    std::string sameHash;
    bool alone = false;
    for (std::size_t k = 3; k < a.size(); ++k) {
        if (a[k] == "--same") sameHash = Arg(a, ++k);
        else if (a[k] == "--alone") alone = true;
        else Fail("tray-wait: unknown option " + a[k]);
    }
    const long long start = NowMs();
    for (;;) {
        const TrayView v = LookAtTray();
        char hash[16];
        std::snprintf(hash, sizeof hash, "%08lx", v.hash);
        // An icon is a picture, not a stray pixel or two of the taskbar's edge.
        const bool present = v.differing >= 20;
        bool ok = want == "present" ? present : v.differing == 0;
        if (ok && !sameHash.empty()) ok = sameHash == hash;
        if (ok && alone) ok = v.strip == 0;
        const long long t = NowMs() - start;
        if (ok) {
            Print("OK tray " + want + " after=" + std::to_string(t) + "ms " + Describe(v));
            return;
        }
        if (t > timeout) Fail("tray not " + want + " within " + std::to_string(timeout) + "ms: " + Describe(v));
        Sleep(20);
    }
}

void Run(const Args& a) {
    const std::string& verb = a[0];
    if (verb == "reset") Reset();
    else if (verb == "set") SetValue(a);
    else if (verb == "doomed") Doomed(a);
    else if (verb == "tray-forget") TrayForget();
    else if (verb == "taskbar-created") TaskbarCreated();
    else if (verb == "tray-wait") TrayWait(a);
    else if (verb == "tray-ids") TrayIds(a);
    else if (verb == "tray-hide") TrayMark(true);
    else if (verb == "tray-unhide") TrayMark(false);
    else Fail("unknown command " + verb);
}

}  // namespace

int main() {
    int n = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
    Args args;
    for (int i = 1; i < n; ++i) args.push_back(Utf8(argv[i]));
    LocalFree(argv);
    try {
        Args cmd;
        for (std::size_t i = 0; i <= args.size(); ++i) {
            if (i < args.size() && args[i] != "+") {
                cmd.push_back(args[i]);
            } else if (!cmd.empty()) {
                Run(cmd);
                cmd.clear();
            }
        }
    } catch (const Failure& f) {
        Print("FAIL " + f.message);
        return 1;
    }
    return 0;
}
