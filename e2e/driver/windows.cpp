// Finding and reading windows, controls, message boxes, processes and the
// registry of the program from outside, as any other application could.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/layout.h"
#include "app/options_layout.h"
#include "driver.h"
// After <windows.h>, which it needs.
#include <tlhelp32.h>

namespace e2e {
namespace {

// The program numbers its child controls and menu items after the layout tables.
constexpr int kControlIdBase = 1000;
constexpr int kMenuIdBase = 2000;
constexpr wchar_t kMainClass[] = L"TavorinMainWindow";
constexpr wchar_t kOptionsClass[] = L"TavorinOptionsWindow";
constexpr char kOptionsPrefix[] = "opt:";
constexpr char kBoxCaption[] = "Tavorin 2.1";

struct ChildSearch {
    int id;
    HWND found;
};

BOOL CALLBACK MatchId(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<ChildSearch*>(lp);
    if (GetDlgCtrlID(w) != s->id) return TRUE;
    s->found = w;
    return FALSE;
}

std::vector<HWND> TopLevels() {
    std::vector<HWND> all;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) all.push_back(w);
    return all;
}

BOOL CALLBACK Collect(HWND w, LPARAM lp) {
    reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
    return TRUE;
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> all;
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&all));
    return all;
}

std::string RectText(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

}  // namespace

std::string WindowText(HWND w) {
    std::vector<wchar_t> buf(8192, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(w, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()), SMTO_ABORTIFHUNG,
                             2000, &copied))
        Fail("no answer to WM_GETTEXT from " + Describe(w));
    return Utf8(std::wstring(buf.data(), std::min<std::size_t>(copied, buf.size())));
}

std::string ClassOf(HWND w) {
    wchar_t buf[256] = {};
    GetClassNameW(w, buf, 256);
    return Utf8(buf);
}

std::string TitleOf(HWND w) {
    wchar_t title[512] = {};
    GetWindowTextW(w, title, 512);
    return Utf8(title);
}

std::string Describe(HWND w) {
    if (!w) return "<none>";
    char handle[32];
    std::snprintf(handle, sizeof handle, "%#llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(w)));
    return std::string(handle) + " " + ClassOf(w) + " " + Quote(TitleOf(w));
}

HWND MainWindow() { return FindWindowW(kMainClass, nullptr); }

HWND RequireMainWindow() {
    HWND w = MainWindow();
    if (!w) Fail("no TavorinMainWindow on the desktop");
    return w;
}

HWND FindControl(const std::string& ref) {
    int id = -1;
    const bool inOptions = ref.rfind(kOptionsPrefix, 0) == 0;
    const std::string name = inOptions ? ref.substr(std::strlen(kOptionsPrefix)) : ref;
    if (!name.empty() && name[0] == '#') {
        id = ToInt(name.substr(1));
    } else {
        auto layout = inOptions ? tav::OptionsWindowDescription().layout : tav::WindowLayout();
        for (std::size_t i = 0; i < layout.size(); ++i)
            if (name == layout[i].name) id = kControlIdBase + static_cast<int>(i);
        if (id < 0) Fail("no control named " + Quote(ref) + " in the layout table");
    }
    HWND parent = inOptions ? FindWindowW(kOptionsClass, nullptr) : RequireMainWindow();
    if (!parent) Fail("no TavorinOptionsWindow on the desktop");
    ChildSearch s{id, nullptr};
    EnumChildWindows(parent, MatchId, reinterpret_cast<LPARAM>(&s));
    if (!s.found) Fail("the window has no child with id " + std::to_string(id) + " (" + ref + ")");
    return s.found;
}

int MenuId(const std::string& name) {
    auto items = tav::MenuItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (name == items[i].name) return kMenuIdBase + static_cast<int>(i);
    Fail("no menu item named " + Quote(name));
}

HWND FindTopLevel(const std::string& title) {
    if (title == "@main") return MainWindow();
    HWND hidden = nullptr;
    for (HWND w : TopLevels()) {
        if (TitleOf(w) != title) continue;
        if (IsWindowVisible(w)) return w;
        if (!hidden) hidden = w;
    }
    return hidden;
}

HWND FindMessageBox() {
    for (HWND w : TopLevels()) {
        if (IsWindowVisible(w) && ClassOf(w) == "#32770" && TitleOf(w) == kBoxCaption) return w;
    }
    return nullptr;
}

std::string MessageBoxText(HWND box) {
    // The message is the one static with text; the icon static (if any) has none.
    std::string best;
    for (HWND c : Children(box)) {
        if (ClassOf(c) != "Static") continue;
        std::string t = WindowText(c);
        if (GetDlgCtrlID(c) == 0xFFFF) return t;
        if (t.size() > best.size()) best = t;
    }
    return best;
}

POINT CentreOf(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

int ZIndex(HWND w) {
    auto all = TopLevels();
    auto it = std::find(all.begin(), all.end(), w);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

bool ProcessRunning(const std::string& exeName) {
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) Fail("cannot list processes");
    PROCESSENTRY32W pe{};
    pe.dwSize = sizeof pe;
    bool found = false;
    for (BOOL ok = Process32FirstW(snap, &pe); ok && !found; ok = Process32NextW(snap, &pe))
        found = _wcsicmp(pe.szExeFile, Wide(exeName).c_str()) == 0;
    CloseHandle(snap);
    return found;
}

void DumpDesktop() {
    HWND fg = GetForegroundWindow();
    Print("foreground " + Describe(fg));
    GUITHREADINFO gi{};
    gi.cbSize = sizeof gi;
    if (fg && GetGUIThreadInfo(GetWindowThreadProcessId(fg, nullptr), &gi))
        Print("its thread: active " + Describe(gi.hwndActive) + ", keyboard focus " + Describe(gi.hwndFocus));
    POINT p{};
    GetCursorPos(&p);
    Print("cursor " + PointText(p));
    Print("screen " + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    Print("top-level windows, top first:");
    for (HWND w : TopLevels()) {
        if (!IsWindowVisible(w) && w != MainWindow()) continue;
        bool topmost = (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        std::string disabled;
        if (!IsWindowEnabled(w)) disabled = "disabled (last active pop-up " + Describe(GetLastActivePopup(w)) + ") ";
        Print(std::string("  ") + (IsWindowVisible(w) ? "visible " : "hidden  ") + (topmost ? "topmost " : "") +
              disabled + RectText(w) + " " + Describe(w));
    }
    if (HWND m = MainWindow()) {
        Print("controls of the main window:");
        for (HWND c : Children(m)) {
            std::string line = "  id=" + std::to_string(GetDlgCtrlID(c)) + " " + ClassOf(c) + " " + RectText(c) +
                               " text=" + Quote(WindowText(c));
            if (ClassOf(c) == "Button") line += " check=" + std::to_string(SendMessageW(c, BM_GETCHECK, 0, 0));
            Print(line);
        }
    }
    if (HWND bar = FindWindowW(L"Shell_TrayWnd", nullptr)) {
        Print("taskbar children:");
        for (HWND c : Children(bar))
            Print(std::string("  ") + (IsWindowVisible(c) ? "visible " : "hidden  ") + RectText(c) + " " + Describe(c));
    }
    if (HWND b = FindMessageBox()) Print("message box " + Quote(MessageBoxText(b)));
    Print("registry " + RegistryAll());
}

}  // namespace e2e
