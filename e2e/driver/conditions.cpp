// Conditions on what the user and other programs can see, polled every 10 ms.
//   wait <timeout-ms> [--min ms] [--ping ms] [--seen value] <condition>
//       until the condition holds (with --seen: only after that value was observed)
//   hold <ms> [--ping ms] <condition>   the condition holds at every poll for that long
//   show <condition>                    print what the condition observes now
// Times count from the start of the action just before in the same run, so
// "move ... + wait 400 fg X" means within 400 ms of the move. --min fails a
// condition met too early; --ping requires the main window to answer WM_NULL
// within that many ms at every poll.
// Conditions (<ctl> is a layout name such as Check4; @main is the main window):
//   fg <title|@main|@msgbox>         the foreground window's title (@msgbox: the program's box)
//   enabled <title> 0|1              a top-level window takes input (a modal dialog's owner does not)
//   screen WxH                       the screen metrics, as every program reads them
//   monitors <l,t,r,b[*] ...>        EnumDisplayMonitors, in its order; * marks the primary
//   on-monitor <title> l,t,r,b       the monitor that holds most of a top-level window
//   scaled <ctl|@main> <dpi>         placed and sized as the layout table says at that DPI
//                                    (@main: its client area), relative to the main window's client area
//   window <title|@main> exists|absent|visible|hidden
//   iconic <title> 0|1               minimized (IsIconic)
//   text <ctl|@main> <text>, text~ <ctl|@main> <regex>     WM_GETTEXT
//   check <ctl> 0|1|2                BM_GETCHECK
//   focus <ctl>                      the control has the keyboard focus of its window's thread
//   pixel <ctl> r,g,b                the screen at the control's centre, if uncovered
//   fits <ctl>                       the control's text, laid out as the control does in its own
//                                    font, fits the room the control has for text
//   fits-all                         every control of the layout table fits so
//   reg <section> <key> <text|<absent>>, regall "<section/key=value ...>"
//   approved <file name> <hex|<absent>>   Task Manager's Startup switch of a StartUp file
//   cursor x,y, cursor~ <regex>      the pointer ("x,y")
//   key <name> 0|1                   a key is held, as every program reads it (GetAsyncKeyState)
//   topmost <title> 0|1, above <upper title> <lower title>   WS_EX_TOPMOST, z-order
//   alpha <title> <0-255|solid>      WS_EX_LAYERED with its alpha (GetLayeredWindowAttributes);
//                                    solid: not layered
//   msgbox <text>, msgbox~ <regex>, msgbox-has <text with %VARS%>, nomsgbox
//   file <path> exists|absent, filetext <path> <text>       paths with %VARS%
//   bits 32|64                       the main window's process
//   proc <exe name> running|gone
//   mousemoves <title> <n>|<n>+      pointer moves a watch window counted (mouse_watch.cpp), n+: at least n
//   clicks <title> <downs>,<ups>     left presses and releases that reached a window of the
//                                    windows server (server.cpp) so far
#include <algorithm>
#include <functional>
#include <regex>

#include "app/layout.h"
#include "app/options_layout.h"
#include "driver.h"

namespace e2e {
namespace {

struct Condition {
    std::string text;  // as written, for the report
    std::function<std::string()> observe;
    std::function<bool(const std::string&)> holds;
};

// Anything that cannot be looked at yet (no window, no control) is an
// observation too: a wait goes on, and the report shows why it failed.
std::string Safely(const std::function<std::string()>& f) {
    try {
        return f();
    } catch (const Failure& e) {
        return "<" + e.message + ">";
    }
}

std::string Pixel(const std::string& ref) {
    HWND c = FindControl(ref);
    HWND root = GetAncestor(c, GA_ROOT);
    if (!IsWindowVisible(root)) return "<window hidden>";
    POINT p = CentreOf(c);
    HWND at = GetAncestor(WindowFromPoint(p), GA_ROOT);
    if (at != root) return "<covered by " + Describe(at) + ">";
    HDC dc = GetDC(nullptr);
    COLORREF col = GetPixel(dc, p.x, p.y);
    ReleaseDC(nullptr, dc);
    if (col == CLR_INVALID) return "<no pixel at " + PointText(p) + ">";
    return std::to_string(GetRValue(col)) + "," + std::to_string(GetGValue(col)) + "," + std::to_string(GetBValue(col));
}

std::string WindowState(const std::string& title) {
    HWND w = FindTopLevel(title);
    if (!w) return "absent";
    return IsWindowVisible(w) ? "visible" : "hidden";
}

std::string SortedItems(const std::string& list) {
    std::vector<std::string> items;
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t end = list.find(' ', pos);
        if (end == std::string::npos) end = list.size();
        if (end > pos) items.push_back(list.substr(pos, end - pos));
        pos = end + 1;
    }
    std::sort(items.begin(), items.end());
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : " ") + i;
    return out;
}

// The entry of a control named as FindControl takes it ("opt:" for the
// Options window's).
const tav::LayoutEntry* LayoutEntryOf(const std::string& ref) {
    const bool inOptions = ref.rfind("opt:", 0) == 0;
    const std::string name = inOptions ? ref.substr(4) : ref;
    for (const auto& e : inOptions ? tav::OptionsWindowDescription().layout : tav::WindowLayout())
        if (name == e.name) return &e;
    return nullptr;
}

std::string RectText(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Where the layout table puts a control at a DPI: a control in a frame is
// placed from the frame's corner, and edges (not sizes) are converted, so
// neighbours meet as they do in twips.
std::string ScaledPlace(const std::string& ref, int dpi) {
    auto px = [dpi](int twips) { return MulDiv(twips, dpi, 1440); };
    if (ref == "@main") return RectText(RECT{0, 0, px(tav::kWindowWidthTwips), px(tav::kWindowHeightTwips)});
    if (ref.rfind("opt:", 0) == 0) Fail("scaled: the main window's controls only");
    const tav::LayoutEntry* e = LayoutEntryOf(ref);
    if (!e) Fail("no control named " + Quote(ref) + " in the layout table");
    int left = e->left, top = e->top;
    if (e->container)
        if (const tav::LayoutEntry* frame = LayoutEntryOf(e->container)) left += frame->left, top += frame->top;
    return RectText(RECT{px(left), px(top), px(left + e->width), px(top + e->height)});
}

std::string PlaceOnScreen(const std::string& ref) {
    HWND main = RequireMainWindow();
    RECT r{};
    if (ref == "@main") {
        GetClientRect(main, &r);
    } else {
        GetWindowRect(FindControl(ref), &r);
        MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
    }
    return RectText(r);
}

std::string FileText(const std::string& path) {
    HANDLE f = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return "<absent>";
    std::string data(4096, '\0');
    DWORD got = 0;
    ReadFile(f, data.data(), static_cast<DWORD>(data.size()), &got, nullptr);
    CloseHandle(f);
    data.resize(got);
    return data;
}

// The font the layout table gives a control, made as the program makes it:
// its points at the window's DPI. (Wine keeps GDI objects per process, so
// the program's own font handle cannot be read from here.)
// The DPI the program laid its window out at, read from its client width
// (GetDpiForWindow of another process's window reads 96 under Wine).
UINT WindowDpi(HWND c) {
    const HWND root = GetAncestor(c, GA_ROOT);
    RECT client{};
    GetClientRect(root, &client);
    // The Options window has a width of its own (its class names its kind).
    wchar_t cls[64] = {};
    GetClassNameW(root, cls, 64);
    const int twips = std::wstring(cls) == L"TavorinOptionsWindow" ? tav::OptionsWindowDescription().widthTwips
                                                                   : tav::kWindowWidthTwips;
    const int dpi = MulDiv(client.right, 1440, twips);
    return static_cast<UINT>(dpi > 0 ? (dpi + 4) / 12 * 12 : 96);
}

LOGFONTW TableFont(const std::string& ref, HWND c) {
    const tav::LayoutEntry* entry = LayoutEntryOf(ref);
    if (!entry) Fail("no control named " + Quote(ref) + " in the layout table");
    const int dpi = static_cast<int>(WindowDpi(c));
    const tav::FontStyle dialog{"MS Shell Dlg", 8, false};
    const tav::FontStyle& style = entry->font.face ? entry->font : dialog;
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(static_cast<int>(style.points * 100 + 0.5), dpi, 7200);
    // A caption the program had to give a smaller font says so beside it.
    if (HANDLE fitted = GetPropW(c, L"TavorinCaptionPx")) lf.lfHeight = -static_cast<LONG>(reinterpret_cast<INT_PTR>(fitted));
    lf.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    const std::wstring face = Wide(style.face);
    face.copy(lf.lfFaceName, LF_FACESIZE - 1);
    return lf;
}

// Lays the control's text out as the control does (a label or a multi-line
// box breaks words; a button, a one-line check box and a frame's caption stay
// on one line; & marks a mnemonic except in a label) in its font, in the room
// its kind leaves for text at the window's DPI (published metrics: a check
// box's 13 px glyph and its gap, a push button's edges, a group box's
// indents), and compares. The font is the control's own when it can be read
// back, else the one the layout table gives it. A text box or lamp: its text,
// if any, on one line.
std::string TextFit(const std::string& ref) {
    HWND c = FindControl(ref);
    DWORD_PTR handle = 0;
    SendMessageTimeoutW(c, WM_GETFONT, 0, 0, SMTO_ABORTIFHUNG, 2000, &handle);
    LOGFONTW lf{};
    if (!handle || GetObjectW(reinterpret_cast<HFONT>(handle), sizeof lf, &lf) != sizeof lf) lf = TableFont(ref, c);
    HFONT font = CreateFontIndirectW(&lf);
    RECT client{};
    GetClientRect(c, &client);
    wchar_t cls[32] = {};
    GetClassNameW(c, cls, 32);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(c, GWL_STYLE));
    const UINT dpi = WindowDpi(c);
    int width = client.right;
    UINT format = DT_SINGLELINE;
    const std::wstring klass = cls;
    if (klass == L"Static") {
        format = DT_WORDBREAK | DT_NOPREFIX;
    } else if (klass == L"Button") {
        const DWORD type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) width -= MulDiv(16, static_cast<int>(dpi), 96);
        else if (type == BS_3STATE || type == BS_AUTO3STATE || type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)
            width -= MulDiv(17, static_cast<int>(dpi), 96);
        else width -= MulDiv(8, static_cast<int>(dpi), 96);
        if (type != BS_GROUPBOX && (style & BS_MULTILINE)) format = DT_WORDBREAK;
    }
    const std::wstring text = Wide(WindowText(c));
    HDC dc = GetDC(c);
    HGDIOBJ old = SelectObject(dc, font);
    RECT need{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), -1, &need, DT_CALCRECT | DT_LEFT | format);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(c, dc);
    DeleteObject(font);
    const int lines = tm.tmHeight > 0 ? need.bottom / tm.tmHeight : 0;
    const std::string sizes = "needs " + std::to_string(need.right) + "x" + std::to_string(need.bottom) + " in " +
                              std::to_string(lines) + " lines of " + Utf8(lf.lfFaceName) + " " +
                              std::to_string(-lf.lfHeight) + " px, has " + std::to_string(width) + "x" +
                              std::to_string(client.bottom);
    const bool fits = text.empty() || (need.right <= width && need.bottom <= client.bottom);
    return (fits ? "fits: " : "clipped: ") + sizes;
}

Condition Parse(const Args& a, std::size_t i) {
    auto arg = [&](std::size_t k) -> const std::string& {
        if (i + k >= a.size()) Fail("condition " + Quote(a.size() > i ? a[i] : "") + " lacks arguments");
        return a[i + k];
    };
    const std::string kind = arg(0);
    Condition c;
    auto equals = [](std::string expected) { return [expected](const std::string& o) { return o == expected; }; };
    std::size_t used = 2;
    if (kind == "fg") {
        std::string t = Unescape(arg(1));
        // "@msgbox": the program's message box, whose caption other boxes share.
        c.observe = [] {
            HWND f = GetForegroundWindow();
            if (f && f == FindMessageBox()) return std::string("<the message box>");
            return f ? TitleOf(f) : std::string("<none>");
        };
        // "@main": the program's own window, whatever its title.
        if (t == "@main")
            c.holds = [](const std::string& o) { return MainWindow() && o == TitleOf(MainWindow()); };
        else if (t == "@msgbox")
            c.holds = equals("<the message box>");
        else
            c.holds = equals(t);
    } else if (kind == "key") {
        const WORD vk = KeyNamed(arg(1));
        c.observe = [vk] { return std::string((GetAsyncKeyState(vk) & 0x8000) ? "1" : "0"); };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "window") {
        std::string title = Unescape(arg(1)), want = arg(2);
        c.observe = [title] { return WindowState(title); };
        c.holds = [want](const std::string& o) { return want == "exists" ? o != "absent" : o == want; };
        used = 3;
    } else if (kind == "iconic") {
        std::string title = Unescape(arg(1));
        c.observe = [title] {
            HWND w = FindTopLevel(title);
            return !w ? std::string("<absent>") : IsIconic(w) ? std::string("1") : std::string("0");
        };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "text" || kind == "text~") {  // "@main": the main window's title
        // A regular expression is taken as written: it has its own \r and \n.
        std::string ref = arg(1), want = kind == "text" ? Unescape(arg(2)) : arg(2);
        c.observe = [ref] {
            return Safely([&] { return WindowText(ref == "@main" ? RequireMainWindow() : FindControl(ref)); });
        };
        if (kind == "text")
            c.holds = equals(want);
        else
            c.holds = [re = std::regex(want)](const std::string& o) { return std::regex_search(o, re); };
        used = 3;
    } else if (kind == "check") {
        std::string ref = arg(1);
        c.observe = [ref] {
            return Safely([&] {
                DWORD_PTR r = 0;
                SendMessageTimeoutW(FindControl(ref), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &r);
                return std::to_string(r);
            });
        };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "focus") {
        std::string ref = arg(1);
        c.observe = [ref] {
            return Safely([&] {
                HWND ctl = FindControl(ref);
                GUITHREADINFO gi{};
                gi.cbSize = sizeof gi;
                GetGUIThreadInfo(GetWindowThreadProcessId(ctl, nullptr), &gi);
                return gi.hwndFocus == ctl ? std::string("focused") : "focus at " + Describe(gi.hwndFocus);
            });
        };
        c.holds = equals("focused");
        used = 2;
    } else if (kind == "pixel") {
        std::string ref = arg(1);
        c.observe = [ref] { return Safely([&] { return Pixel(ref); }); };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "fits") {
        std::string ref = arg(1);
        c.observe = [ref] { return Safely([&] { return TextFit(ref); }); };
        c.holds = [](const std::string& o) { return o.rfind("fits:", 0) == 0; };
    } else if (kind == "fits-all") {
        c.observe = [] {
            return Safely([] {
                std::string clipped;
                int n = 0;
                for (const tav::LayoutEntry& e : tav::WindowLayout()) {
                    ++n;
                    const std::string fit = TextFit(e.name);
                    if (fit.rfind("fits:", 0) != 0) clipped += std::string(clipped.empty() ? "" : "; ") + e.name + " " + fit;
                }
                return clipped.empty() ? "fits: all " + std::to_string(n) : "clipped: " + clipped;
            });
        };
        c.holds = [](const std::string& o) { return o.rfind("fits:", 0) == 0; };
        used = 1;
    } else if (kind == "reg") {
        std::string section = arg(1), key = arg(2);
        c.observe = [section, key] { return RegistryValue(section, key); };
        c.holds = equals(Unescape(arg(3)));
        used = 4;
    } else if (kind == "approved") {
        std::string name = arg(1);
        c.observe = [name] { return StartupApprovedValue(name); };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "regall") {
        c.observe = [] { return RegistryAll(); };
        c.holds = equals(SortedItems(arg(1)));
    } else if (kind == "cursor") {
        std::string want = PointText(ToPoint(arg(1)));
        c.observe = [] { POINT p{}; GetCursorPos(&p); return PointText(p); };
        c.holds = equals(want);
    } else if (kind == "cursor~") {
        c.observe = [] { POINT p{}; GetCursorPos(&p); return PointText(p); };
        c.holds = [re = std::regex(arg(1))](const std::string& o) { return std::regex_search(o, re); };
    } else if (kind == "enabled") {
        std::string title = Unescape(arg(1));
        c.observe = [title] {
            HWND w = FindTopLevel(title);
            if (!w) return std::string("<no window>");
            return std::string(IsWindowEnabled(w) ? "1" : "0");
        };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "screen") {
        c.observe = [] {
            return std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN));
        };
        c.holds = equals(arg(1));
    } else if (kind == "monitors") {
        c.observe = [] {
            std::string all;
            EnumDisplayMonitors(
                nullptr, nullptr,
                [](HMONITOR m, HDC, LPRECT, LPARAM out) -> BOOL {
                    MONITORINFO mi{};
                    mi.cbSize = sizeof mi;
                    if (!GetMonitorInfoW(m, &mi)) return TRUE;
                    auto& text = *reinterpret_cast<std::string*>(out);
                    const RECT& r = mi.rcMonitor;
                    text += (text.empty() ? "" : " ") + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                            std::to_string(r.right) + "," + std::to_string(r.bottom) +
                            ((mi.dwFlags & MONITORINFOF_PRIMARY) ? "*" : "");
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&all));
            return all;
        };
        c.holds = equals(arg(1));
    } else if (kind == "scaled") {
        std::string ref = arg(1), want = ScaledPlace(ref, ToInt(arg(2)));
        c.observe = [ref] { return Safely([&] { return PlaceOnScreen(ref); }); };
        c.holds = equals(want);
        used = 3;
    } else if (kind == "on-monitor") {
        std::string title = Unescape(arg(1));
        c.observe = [title] {
            HWND w = FindTopLevel(title);
            if (!w) return std::string("<no window>");
            MONITORINFO mi{};
            mi.cbSize = sizeof mi;
            if (!GetMonitorInfoW(MonitorFromWindow(w, MONITOR_DEFAULTTONULL), &mi)) return std::string("<none>");
            const RECT& r = mi.rcMonitor;
            return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                   std::to_string(r.bottom);
        };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "topmost") {
        std::string title = Unescape(arg(1));
        c.observe = [title] {
            HWND w = FindTopLevel(title);
            if (!w) return std::string("<no window>");
            return std::string((GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) ? "1" : "0");
        };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "alpha") {
        std::string title = Unescape(arg(1));
        c.observe = [title] {
            HWND w = FindTopLevel(title);
            if (!w) return std::string("<no window>");
            if (!(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_LAYERED)) return std::string("solid");
            BYTE alpha = 0;
            DWORD flags = 0;
            if (!GetLayeredWindowAttributes(w, nullptr, &alpha, &flags)) return std::string("<layered, no attributes>");
            return (flags & LWA_ALPHA) ? std::to_string(alpha) : std::string("<no alpha>");
        };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "above") {  // the first window lies above the second in the z-order
        std::string upper = Unescape(arg(1)), lower = Unescape(arg(2));
        c.observe = [upper, lower] {
            int u = ZIndex(FindTopLevel(upper)), l = ZIndex(FindTopLevel(lower));
            if (u < 0 || l < 0) return std::string("<missing window>");
            return std::string(u < l ? "above" : "below") + " (" + std::to_string(u) + " vs " + std::to_string(l) + ")";
        };
        c.holds = [](const std::string& o) { return o.rfind("above", 0) == 0; };
        used = 3;
    } else if (kind == "msgbox" || kind == "msgbox~" || kind == "msgbox-has") {
        // exact text, a regular expression, or a piece of text with %VARS% expanded
        std::string want = kind == "msgbox" ? Unescape(arg(1)) : arg(1);
        c.observe = [] { return Safely([] { HWND b = FindMessageBox(); return b ? MessageBoxText(b) : "<no box>"; }); };
        if (kind == "msgbox")
            c.holds = equals(want);
        else if (kind == "msgbox~")
            c.holds = [re = std::regex(want)](const std::string& o) { return o != "<no box>" && std::regex_search(o, re); };
        else
            c.holds = [piece = ExpandEnv(want)](const std::string& o) { return o.find(piece) != std::string::npos; };
    } else if (kind == "nomsgbox") {
        c.observe = [] { return FindMessageBox() ? std::string("<box open>") : std::string("<no box>"); };
        c.holds = equals("<no box>");
        used = 1;
    } else if (kind == "file") {
        std::string path = ExpandEnv(arg(1));
        c.observe = [path] {
            return std::string(GetFileAttributesW(Wide(path).c_str()) == INVALID_FILE_ATTRIBUTES ? "absent" : "exists");
        };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "filetext") {
        std::string path = ExpandEnv(arg(1));
        c.observe = [path] { return FileText(path); };
        c.holds = equals(Unescape(arg(2)));
        used = 3;
    } else if (kind == "bits") {  // the main window's process: "32" (under WOW64) or "64"
        c.observe = [] {
            return Safely([] {
                DWORD pid = 0;
                GetWindowThreadProcessId(RequireMainWindow(), &pid);
                HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
                if (!h) Fail("cannot open the program's process");
                BOOL wow = FALSE;
                IsWow64Process(h, &wow);
                CloseHandle(h);
                return std::string(wow ? "32" : "64");
            });
        };
        c.holds = equals(arg(1));
    } else if (kind == "clicks") {
        std::string title = Unescape(arg(1));
        c.observe = [title] {
            HWND w = FindTopLevel(title);
            if (!w) return std::string("<absent>");
            std::string seen;
            for (const wchar_t* name : kClickProps)
                seen += (seen.empty() ? "" : ",") + std::to_string(reinterpret_cast<INT_PTR>(GetPropW(w, name)));
            return seen;
        };
        c.holds = equals(arg(2));
        used = 3;
    } else if (kind == "mousemoves") {  // the moves a watch window counted since its last reset
        std::string title = Unescape(arg(1));
        c.observe = [title] { return Safely([&] { return std::to_string(MouseMovesOf(title)); }); };
        std::string want = arg(2);
        if (!want.empty() && want.back() == '+') {  // "1+": at least one
            const long least = ToInt(want.substr(0, want.size() - 1));
            c.holds = [least](const std::string& o) { return o[0] != '<' && std::stol(o) >= least; };
        } else {
            c.holds = equals(want);
        }
        used = 3;
    } else if (kind == "proc") {
        std::string exe = arg(1);
        c.observe = [exe] { return std::string(ProcessRunning(exe) ? "running" : "gone"); };
        c.holds = equals(arg(2));
        used = 3;
    } else {
        Fail("unknown condition " + Quote(kind));
    }
    if (i + used != a.size()) Fail("condition " + kind + " takes " + std::to_string(used - 1) + " argument(s)");
    for (std::size_t k = i; k < a.size(); ++k) c.text += (k > i ? " " : "") + (k > i ? Quote(a[k]) : a[k]);
    return c;
}

std::string TraceText(const std::vector<std::string>& trace) {
    std::string out;
    for (std::size_t k = 0; k < trace.size(); ++k) {
        if (trace.size() > 14 && k == 4) {
            out += " > ...";
            k = trace.size() - 10;
        }
        out += (out.empty() ? "" : " > ") + Quote(trace[k]);
    }
    return out;
}

}  // namespace

bool IsWaitCommand(const std::string& name) { return name == "wait" || name == "hold" || name == "show"; }

void RunWait(const Args& cmd, long long clockStart) {
    const std::string verb = cmd[0];
    std::size_t i = 1;
    long long limit = 0, minimum = -1, pingLimit = -1;
    std::string seenValue;
    bool hasSeen = false;
    if (verb != "show") limit = ToInt(cmd.at(i++));
    while (i + 1 < cmd.size() && cmd[i].rfind("--", 0) == 0) {
        const std::string opt = cmd[i];
        if (opt == "--min") minimum = ToInt(cmd[i + 1]);
        else if (opt == "--ping") pingLimit = ToInt(cmd[i + 1]);
        else if (opt == "--seen") seenValue = Unescape(cmd[i + 1]), hasSeen = true;
        else Fail("unknown option " + opt);
        i += 2;
    }
    Condition c = Parse(cmd, i);
    std::string head = verb + (verb == "show" ? "" : " " + std::to_string(limit)) + " " + c.text;

    std::vector<std::string> trace;
    long long start = clockStart, pingMax = 0;
    bool seen = !hasSeen;
    for (;;) {
        std::string obs = c.observe();
        long long t = NowMs() - start;
        if (trace.empty() || trace.back() != obs) trace.push_back(obs);
        if (!seen && obs == seenValue) seen = true;
        bool ok = c.holds(obs);
        if (pingLimit >= 0) {
            long long before = NowMs();
            DWORD_PTR r = 0;
            HWND main = MainWindow();
            BOOL answered = main && SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &r);
            long long took = answered ? NowMs() - before : 5000;
            pingMax = std::max(pingMax, took);
        }
        std::string extra = (pingLimit >= 0 ? " ping_max=" + std::to_string(pingMax) + "ms" : "") +
                            " trace=" + TraceText(trace);
        if (pingLimit >= 0 && pingMax > pingLimit)
            Fail(head + ": the main window took " + std::to_string(pingMax) + "ms to answer WM_NULL" + extra);
        if (verb == "show") {
            Print("VALUE " + c.text + " = " + Quote(obs));
            return;
        }
        if (verb == "wait" && ok && seen) {
            if (minimum >= 0 && t < minimum)
                Fail(head + ": held after " + std::to_string(t) + "ms, earlier than " + std::to_string(minimum) + "ms" + extra);
            Print("OK " + head + " after=" + std::to_string(t) + "ms" + extra);
            return;
        }
        if (verb == "hold" && !ok)
            Fail(head + ": stopped holding after " + std::to_string(t) + "ms, observed " + Quote(obs) + extra);
        if (t >= limit) {
            if (verb == "hold") {
                Print("OK " + head + extra);
                return;
            }
            Fail(head + ": not met within " + std::to_string(limit) + "ms" +
                 (seen ? "" : " (never saw " + Quote(seenValue) + ")") + ", last " + Quote(obs) + extra);
        }
        Sleep(10);
    }
}

}  // namespace e2e
