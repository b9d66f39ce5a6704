// "windows" mode: the other applications of a desktop. Each description opens one
// top-level window of this process and the process stays until killed or
// until its windows are closed:
//   "Title@x,y,w,h"            an ordinary titled window
//   "@x,y,w,h"                 a window with an empty title (a title of blanks works too)
//   "Title@x,y,w,h^Owner"      a dialog-like pop-up owned by the window titled Owner
//   "hotkey=ctrl+alt+x"        the application holds that global hotkey (with a window beside it)
//   "Title@x,y,w,h^!Owner"     a modal dialog of Owner, as an application puts one up:
//                              the owner disabled, the dialog shown and activated; Enter
//                              or its close box closes it and enables the owner again
// Other windows are shown without activation, so the test decides what is in front.
// Each window counts the left button's presses and releases that reach it (the
// condition "clicks"), so a test sees which window a click went to.
#include "driver.h"

namespace e2e {
namespace {

constexpr wchar_t kClass[] = L"TavorinE2EWindow";
int openWindows = 0;

// A modal dialog's owner is disabled for as long as the dialog is up, and
// enabled again before the dialog goes, so that Windows hands the owner the
// activation, as the dialog manager does.
void CloseModal(HWND dialog) {
    if (HWND owner = GetWindow(dialog, GW_OWNER)) EnableWindow(owner, TRUE);
    DestroyWindow(dialog);
}

bool IsModal(HWND w) { return GetPropW(w, L"TavorinE2EModal") != nullptr; }

void Count(HWND w, const wchar_t* name) {
    SetPropW(w, name, reinterpret_cast<HANDLE>(reinterpret_cast<INT_PTR>(GetPropW(w, name)) + 1));
}

LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w, &ps);
            RECT r;
            GetClientRect(w, &r);
            FillRect(dc, &r, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
            std::wstring t = Wide(TitleOf(w));
            DrawTextW(dc, t.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            EndPaint(w, &ps);
            return 0;
        }
        case WM_LBUTTONDOWN:
            Count(w, kClickProps[0]);
            return DefWindowProcW(w, msg, wp, lp);
        case WM_LBUTTONUP:
            Count(w, kClickProps[1]);
            return DefWindowProcW(w, msg, wp, lp);
        case WM_KEYDOWN:
            // Typing reaches a window only while it has the keyboard: Enter is
            // the modal dialog's default button.
            if (wp == VK_RETURN && IsModal(w)) {
                Print("ENTER " + Describe(w));
                CloseModal(w);
                return 0;
            }
            return DefWindowProcW(w, msg, wp, lp);
        case WM_CLOSE:
            if (IsModal(w)) {
                CloseModal(w);
                return 0;
            }
            return DefWindowProcW(w, msg, wp, lp);
        case WM_DESTROY:
            RemovePropW(w, L"TavorinE2EModal");
            for (const wchar_t* name : kClickProps) RemovePropW(w, name);
            if (--openWindows == 0) PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(w, msg, wp, lp);
    }
}

struct WindowPlan {
    std::string title, owner;
    bool modal = false;
    int x = 0, y = 0, width = 0, height = 0;
};

WindowPlan ParsePlan(const std::string& s) {
    WindowPlan plan;
    std::string rest = s;
    if (auto caret = rest.rfind('^'); caret != std::string::npos) {
        plan.owner = rest.substr(caret + 1);
        rest = rest.substr(0, caret);
        if (!plan.owner.empty() && plan.owner[0] == '!') {
            plan.modal = true;
            plan.owner.erase(0, 1);
        }
    }
    auto at = rest.rfind('@');
    if (at == std::string::npos) Fail("a window needs @x,y,w,h: " + Quote(s));
    plan.title = rest.substr(0, at);
    int v[4];
    std::size_t pos = at + 1;
    for (int k = 0; k < 4; ++k) {
        std::size_t end = rest.find(',', pos);
        v[k] = ToInt(rest.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? rest.size() : end + 1;
    }
    plan.x = v[0], plan.y = v[1], plan.width = v[2], plan.height = v[3];
    return plan;
}

}  // namespace

int RunWindowsServer(const Args& plans) {
    HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);

    std::vector<std::pair<std::string, HWND>> made;
    int hotkeys = 0;
    for (const auto& s : plans) {
        // "hotkey=ctrl+alt+x": this application holds the combination.
        if (s.rfind("hotkey=", 0) == 0) {
            if (!RegisterChord(nullptr, ++hotkeys, s.substr(7))) Fail("cannot hold the hotkey " + Quote(s.substr(7)));
            Print("HOLDING " + s.substr(7));
            continue;
        }
        WindowPlan plan = ParsePlan(s);
        HWND owner = nullptr;
        if (!plan.owner.empty())
            for (const auto& [title, hwnd] : made)
                if (title == plan.owner) owner = hwnd;
        if (!plan.owner.empty() && !owner) Fail("owner " + Quote(plan.owner) + " must be opened before " + Quote(s));
        DWORD style = owner ? (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_BORDER) : WS_OVERLAPPEDWINDOW;
        HWND w = CreateWindowExW(0, kClass, Wide(plan.title).c_str(), style, plan.x, plan.y, plan.width, plan.height,
                                 owner, nullptr, inst, nullptr);
        if (!w) Fail("cannot create window " + Quote(s));
        ++openWindows;
        if (plan.modal) {
            SetPropW(w, L"TavorinE2EModal", reinterpret_cast<HANDLE>(1));
            EnableWindow(owner, FALSE);
            ShowWindow(w, SW_SHOW);
            SetForegroundWindow(w);
        } else {
            ShowWindow(w, SW_SHOWNOACTIVATE);
        }
        UpdateWindow(w);
        made.emplace_back(plan.title, w);
        Print("OPENED " + Describe(w));
    }
    Print("READY");
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace e2e
