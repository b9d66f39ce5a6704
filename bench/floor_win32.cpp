// tavorin-floor.exe: the least a program with Tavorin's three resting timers
// can cost. Same intervals (250, 100, 100 ms), one pointer read per tick and
// one window lookup on the 250 ms tick, and nothing else: no controls, no
// tray, no hotkeys, no standard library. scripts/bench runs it beside
// tavorin.exe and prints the program's figures as multiples of this one's.
//
// "tavorin-floor.exe described" makes the calls the program's resting ticks
// are described to make, and no others: the focus tick first serves what is
// waiting (a PeekMessage loop), and the wrap and parking ticks read the
// pointer twice each (a position text is its x, then its y, each read anew).
// What the program spends above that is its own; what lies between the two
// floors is the price of the described calls.
//
// "tavorin-floor.exe controls" also loads the common controls, version 6 as
// the program's manifest asks (the floor carries the same manifest), so that
// the program's private memory is compared with a floor that has them too.
// "tavorin-floor.exe tray" also shows a notification-area icon with a tip,
// as the program does, for a floor whose pointer rests on its own icon.
// The words may be given together.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>

namespace {

constexpr UINT_PTR kFocusTimer = 1, kWrapTimer = 3, kParkTimer = 4;

// Kept where the optimiser cannot drop the reads.
volatile LONG sink;
bool described = false;

// Whether the command line holds word as one of its blank-separated words.
bool HasWord(const wchar_t* line, const wchar_t* word) {
    for (const wchar_t* p = line; *p;) {
        while (*p == L' ') ++p;
        const wchar_t* w = word;
        const wchar_t* q = p;
        while (*w && *q == *w) ++q, ++w;
        if (!*w && (*q == L' ' || !*q)) return true;
        while (*p && *p != L' ') ++p;
    }
    return false;
}

LONG ReadPointer() {
    POINT pt{};
    GetCursorPos(&pt);
    return pt.x + pt.y;
}

LRESULT CALLBACK FloorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER: {
        if (described && wParam == kFocusTimer) {
            MSG waiting;
            while (PeekMessageW(&waiting, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&waiting);
                DispatchMessageW(&waiting);
            }
        }
        POINT pt{};
        GetCursorPos(&pt);
        if (wParam == kFocusTimer) sink = sink + static_cast<LONG>(reinterpret_cast<INT_PTR>(WindowFromPoint(pt)));
        else if (described) sink = sink + ReadPointer();
        sink = sink + pt.x + pt.y;
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
    described = HasWord(commandLine, L"described");
    if (HasWord(commandLine, L"controls")) {
        using InitFn = BOOL(WINAPI*)(const void*);
        struct {
            DWORD size, classes;
        } icc{8, 0x4000};  // INITCOMMONCONTROLSEX, ICC_STANDARD_CLASSES
        if (HMODULE cc = LoadLibraryW(L"comctl32.dll"))
            if (auto init = reinterpret_cast<InitFn>(reinterpret_cast<void (*)()>(GetProcAddress(cc, "InitCommonControlsEx"))))
                init(&icc);
    }
    WNDCLASSW wc{};
    wc.lpfnWndProc = FloorProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"TavorinFloor";
    if (!RegisterClassW(&wc)) return 1;
    // A visible window like the program's, so the bench sees when it is up.
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"Tavorin floor", WS_OVERLAPPEDWINDOW, 40, 40, 320, 200,
                                nullptr, nullptr, instance, nullptr);
    if (!hwnd) return 1;
    ShowWindow(hwnd, show);
    NOTIFYICONDATAW icon{};
    using NotifyFn = BOOL(WINAPI*)(DWORD, NOTIFYICONDATAW*);
    NotifyFn notify = nullptr;
    if (HasWord(commandLine, L"tray")) {
        if (HMODULE shell = LoadLibraryW(L"shell32.dll"))
            notify = reinterpret_cast<NotifyFn>(reinterpret_cast<void (*)()>(GetProcAddress(shell, "Shell_NotifyIconW")));
        icon.cbSize = sizeof icon;
        icon.hWnd = hwnd;
        icon.uID = 1;
        icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        icon.uCallbackMessage = WM_APP + 1;
        icon.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
        lstrcpynW(icon.szTip, L"Tavorin floor", 64);
        if (notify) notify(NIM_ADD, &icon);
    }
    SetTimer(hwnd, kFocusTimer, 250, nullptr);
    SetTimer(hwnd, kWrapTimer, 100, nullptr);
    SetTimer(hwnd, kParkTimer, 100, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (notify) notify(NIM_DELETE, &icon);
    return static_cast<int>(msg.wParam);
}
