// Commands that drive programs nobody here wrote (Wine's own notepad,
// regedit, winefile, wineconsole) with real input, and read back where the
// keys went from their edit controls.
//   launch <exe> [args]...          starts a program; it joins the virtual desktop
//   (a <title> ending in * is any window whose title starts so)
//   arrange <title> x y w h         another program places and sizes its window, not activated
//   typein <text>                   keys typed to whatever has the keyboard
//   edit-has <title> <text> [ms]    the first edit control of that window contains the text (polled)
//   edit-lacks <title> <text>       ... does not contain it
//   glide x y ms [--never <title>]  the pointer slides there in steps over ms; with --never,
//                                   that window must not be in front at any moment of the glide
//                                   or of the 1500 ms after it
//   drag x1 y1 x2 y2 ms [--never <title>] [--rest ms]   button down at 1, a glide to 2, a rest
//                                   (100 ms), button up (a title bar dragged); --never as for glide,
//                                   during the drag only
//   fg-prefix <ms> <text>           within ms, the foreground's title starts with the text
//                                   (winefile and the console put a path after their name)
//   menu-open 1|0                   a pop-up menu (class #32768) is up, or none is
//   wm-close <title>                the window is asked to close, as its close box would
//   minimize <title>                the window goes to the taskbar, as its minimize box would
//   restore <title>                 a minimized window comes back, as a click on its taskbar button
//                                   would bring it (restored and activated)
#include "driver.h"

namespace e2e {
namespace {

// "Name*" is any visible top-level window whose title starts with Name.
HWND FindByTitle(const std::string& title) {
    if (title.empty() || title.back() != '*') return FindTopLevel(Unescape(title));
    struct Search {
        std::string prefix;
        HWND found = nullptr;
    } search{Unescape(title.substr(0, title.size() - 1))};
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            if (!IsWindowVisible(w) || TitleOf(w).rfind(s->prefix, 0) != 0) return TRUE;
            s->found = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Require(const std::string& title) {
    HWND w = FindByTitle(title);
    if (!w) Fail("no window titled " + Quote(title));
    return w;
}

// Notepad's document, the Find box's "Find what", regedit's and winefile's
// edits: the first one in the window's tree.
std::string EditText(const std::string& title) {
    HWND w = FindByTitle(title);
    if (!w) return "<no window titled " + title + ">";
    HWND edit = FindWindowExW(w, nullptr, L"Edit", nullptr);
    if (!edit) return "<no edit control>";
    return WindowText(edit);
}

std::string Foreground() {
    HWND f = GetForegroundWindow();
    return f ? TitleOf(f) : std::string("<none>");
}

// Steps paced by the clock, so the pointer covers equal distances in equal
// times whatever each move costs; every foreground seen on the way is noted.
std::string Glide(POINT to, int ms, const std::string& never, int settleMs = 1500) {
    POINT from{};
    GetCursorPos(&from);
    std::string seen, last;
    auto note = [&] {
        const std::string f = Foreground();
        if (f != last) seen += (seen.empty() ? "" : " > ") + Quote(f);
        last = f;
        if (!never.empty() && f == never) Fail("glide: " + Quote(never) + " came to the front; seen " + seen);
    };
    const long long start = NowMs();
    for (long long t = 0; t < ms; t = NowMs() - start) {
        const double k = static_cast<double>(t) / ms;
        MovePointerTo(POINT{from.x + static_cast<LONG>((to.x - from.x) * k), from.y + static_cast<LONG>((to.y - from.y) * k)});
        note();
    }
    MovePointerTo(to);
    if (!never.empty())
        for (long long end = NowMs() + settleMs; NowMs() < end; Sleep(5)) note();
    return " seen=" + seen;
}

}  // namespace

bool RunWineProgramAction(const Args& cmd, std::string& done) {
    const std::string& verb = cmd[0];
    auto arg = [&](std::size_t k) -> const std::string& {
        if (k >= cmd.size()) Fail(verb + ": missing argument " + std::to_string(k));
        return cmd[k];
    };
    if (verb == "launch") {
        std::wstring line;
        for (std::size_t k = 1; k < cmd.size(); ++k) line += (k > 1 ? L" " : L"") + Wide(Unescape(cmd[k]));
        if (line.empty()) Fail("launch: nothing to start");
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            Fail("cannot start " + Quote(Utf8(line)));
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    } else if (verb == "arrange") {
        HWND w = Require(arg(1));
        if (!SetWindowPos(w, nullptr, ToInt(arg(2)), ToInt(arg(3)), ToInt(arg(4)), ToInt(arg(5)),
                          SWP_NOZORDER | SWP_NOACTIVATE))
            Fail("cannot place " + Describe(w));
    } else if (verb == "typein") {
        TypeKeys(Unescape(arg(1)));
    } else if (verb == "edit-has" || verb == "edit-lacks") {
        const std::string text = Unescape(arg(2));
        const bool wanted = verb == "edit-has";
        const int timeout = cmd.size() > 3 ? ToInt(cmd[3]) : 2000;
        // What is absent must stay absent a moment: keys may still be on their way.
        if (!wanted) Sleep(300);
        std::string now = EditText(arg(1));
        for (long long start = NowMs(); wanted && now.find(text) == std::string::npos; now = EditText(arg(1))) {
            if (NowMs() - start > timeout) break;
            Sleep(10);
        }
        if ((now.find(text) != std::string::npos) != wanted) Fail(verb + ": " + Quote(arg(1)) + " reads " + Quote(now));
        done += " read=" + Quote(now);
    } else if (verb == "glide") {
        const std::string never = cmd.size() > 5 && cmd[4] == "--never" ? Unescape(cmd[5]) : "";
        done += Glide(POINT{ToInt(arg(1)), ToInt(arg(2))}, ToInt(arg(3)), never);
    } else if (verb == "drag") {
        MovePointerTo(POINT{ToInt(arg(1)), ToInt(arg(2))});
        Sleep(50);
        PressButton(MOUSEEVENTF_LEFTDOWN);
        Sleep(100);
        const std::string never = cmd.size() > 7 && cmd[6] == "--never" ? Unescape(cmd[7]) : "";
        done += Glide(POINT{ToInt(arg(3)), ToInt(arg(4))}, ToInt(arg(5)), never, 0);
        // A rest long enough for the program's ticks to see where the drag ends
        // before the button goes up, however late a busy machine serves them.
        int rest = 100;
        for (std::size_t i = 6; i + 1 < cmd.size(); ++i)
            if (cmd[i] == "--rest") rest = ToInt(cmd[i + 1]);
        Sleep(static_cast<DWORD>(rest));
        PressButton(MOUSEEVENTF_LEFTUP);
    } else if (verb == "fg-prefix") {
        const int timeout = ToInt(arg(1));
        const std::string prefix = Unescape(arg(2));
        std::string now;
        for (long long start = NowMs(); (now = Foreground()).rfind(prefix, 0) != 0; Sleep(10))
            if (NowMs() - start > timeout) Fail("fg-prefix: the foreground is " + Quote(now));
        done += " fg=" + Quote(now);
    } else if (verb == "menu-open") {
        HWND menu = FindWindowW(L"#32768", nullptr);
        const bool open = menu && IsWindowVisible(menu);
        if (open != (arg(1) == "1")) Fail(std::string("menu-open: a pop-up menu is ") + (open ? "up" : "not up"));
    } else if (verb == "wm-close") {
        PostMessageW(Require(arg(1)), WM_CLOSE, 0, 0);
    } else if (verb == "minimize") {
        PostMessageW(Require(arg(1)), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (verb == "restore") {
        PostMessageW(Require(arg(1)), WM_SYSCOMMAND, SC_RESTORE, 0);
    } else {
        return false;
    }
    return true;
}

}  // namespace e2e
