// "watch" mode: a window of ours that counts the pointer moves it is sent, as
// any window under a parked pointer would be woken by them:
//   tavorin-e2e watch "Title@x,y,w,h"
// The window is topmost (above Wine's taskbar, which the park spot lies on),
// never activated, and stays until killed. Other runs of the driver ask it
// for its count with a registered message; "mousemoves-reset <title>" starts
// the count again and the condition "mousemoves <title> <n>" reads it.
#include "driver.h"

namespace e2e {
namespace {

constexpr wchar_t kClass[] = L"TavorinE2EMouseWatch";
constexpr WPARAM kRead = 0, kReset = 1;
long moves = 0;

UINT CountMessage() {
    static const UINT m = RegisterWindowMessageW(L"TavorinE2EMouseMoves");
    return m;
}

LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == CountMessage()) {
        const long n = moves;
        if (wp == kReset) moves = 0;
        return n;
    }
    switch (msg) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE: ++moves; return 0;
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(w, msg, wp, lp);
    }
}

long Ask(const std::string& title, WPARAM what) {
    HWND w = FindWindowW(kClass, Wide(title).c_str());
    if (!w) Fail("no watch window " + Quote(title));
    DWORD_PTR r = 0;
    if (!SendMessageTimeoutW(w, CountMessage(), what, 0, SMTO_ABORTIFHUNG, 2000, &r))
        Fail("the watch window " + Quote(title) + " does not answer");
    return static_cast<long>(r);
}

}  // namespace

long MouseMovesOf(const std::string& title) { return Ask(title, kRead); }
void ResetMouseMoves(const std::string& title) { Ask(title, kReset); }

int RunMouseWatch(const Args& plans) {
    if (plans.size() != 1) Fail("watch takes one Title@x,y,w,h");
    const std::string& s = plans[0];
    const auto at = s.rfind('@');
    if (at == std::string::npos) Fail("a watch window needs @x,y,w,h: " + Quote(s));
    int v[4] = {};
    std::size_t pos = at + 1;
    for (int& k : v) {
        const std::size_t end = s.find(',', pos);
        k = ToInt(s.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? s.size() : end + 1;
    }
    HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1);
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);
    CountMessage();
    HWND w = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kClass, Wide(s.substr(0, at)).c_str(),
                             WS_POPUP | WS_BORDER, v[0], v[1], v[2], v[3], nullptr, nullptr, inst, nullptr);
    if (!w) Fail("cannot create the watch window " + Quote(s));
    ShowWindow(w, SW_SHOWNOACTIVATE);
    UpdateWindow(w);
    Print("OPENED " + Describe(w));
    Print("READY");
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}

}  // namespace e2e
