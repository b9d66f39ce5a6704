#include "platform/win32/win32_services.h"

namespace tav::win32 {

void Win32EventLoop::Yield() {
    MSG msg;
    bool quit = false;
    WPARAM quitCode = 0;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // The quit belongs to the main loop, so it is put back, but only once
        // everything else is served: the system hands it out before timer
        // messages, and a wait on a timer tick inside a handler would never end.
        if (msg.message == WM_QUIT) {
            quit = true;
            quitCode = msg.wParam;
            continue;
        }
        if (msg.message == WM_TIMER) {  // no dialog key: straight to its tick
            DispatchMessageW(&msg);
            continue;
        }
        // Tab, Enter and Esc of whichever of our windows the message is for:
        // a message box up during a focus wait keeps its keys too.
        if (ServeDialogKeys(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (quit) PostQuitMessage(static_cast<int>(quitCode));
}

void Win32EventLoop::WaitForEvent() { WaitMessage(); }

namespace {

// How late a tick may come so that Windows can serve it on a wake-up it makes
// anyway: a tenth of the interval. A periodic timer keeps its period on
// average, only each tick may slip, so the idle delay (counted in ticks) does
// not grow. The wrap and parking ticks slip by at most 10 ms, the focus tick
// by 25 ms: less than the 15.6 ms system clock period or about it, and far
// under the tenth of a second at which a reaction stops feeling immediate.
// The focus delay slips by a tenth of itself; delays under 10 ms are left to
// the plain timer (a tolerance of 0 would ask for the system's default).
UINT ToleranceFor(UINT intervalMs) { return intervalMs / 10; }

using CoalescableTimer = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC, ULONG);

// Windows 8 and later; looked up at run time so the exe still runs on 7.
CoalescableTimer SetCoalescable() {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    FARPROC proc = user32 ? GetProcAddress(user32, "SetCoalescableTimer") : nullptr;
    return reinterpret_cast<CoalescableTimer>(reinterpret_cast<void (*)()>(proc));
}

}  // namespace

void Win32EventLoop::StartTimer(int id, int intervalMs) { Start(id, intervalMs, false); }

void Win32EventLoop::StartTimerInStep(int id, int intervalMs) { Start(id, intervalMs, true); }

void Win32EventLoop::Start(int id, int intervalMs, bool inStep) {
    static const CoalescableTimer coalescable = SetCoalescable();
    const UINT interval = static_cast<UINT>(intervalMs > 0 ? intervalMs : 1);
    const bool core = IsCoreTimer(static_cast<WPARAM>(id));
    if (core) {
        const auto i = static_cast<std::size_t>(id);
        Release(id);
        running_[i] = true;
        inStep_[i] = inStep;
        interval_[i] = intervalMs;
        // One system timer for both: a single message, one wake-up.
        if (inStep)
            for (int other = kFirstCoreTimer; other <= kLastCoreTimer; ++other) {
                const auto o = static_cast<std::size_t>(other);
                if (other != id && running_[o] && inStep_[o] && interval_[o] == intervalMs && carrier_[o]) {
                    carrier_[i] = carrier_[o];
                    return;
                }
            }
        carrier_[i] = id;
    }
    const UINT tolerance = ToleranceFor(interval);
    // Either call on a running id replaces it, which restarts the countdown.
    if (!coalescable || tolerance == 0 ||
        coalescable(main_, static_cast<UINT_PTR>(id), interval, nullptr, tolerance) == 0)
        SetTimer(main_, static_cast<UINT_PTR>(id), interval, nullptr);
}

void Win32EventLoop::Release(int id) {
    const auto i = static_cast<std::size_t>(id);
    const int carrier = carrier_[i];
    carrier_[i] = 0;
    running_[i] = false;
    if (carrier == 0) return;
    for (int other = kFirstCoreTimer; other <= kLastCoreTimer; ++other)
        if (carrier_[static_cast<std::size_t>(other)] == carrier) return;  // still brings another's ticks
    KillTimer(main_, static_cast<UINT_PTR>(carrier));
}

void Win32EventLoop::StopTimer(int id) {
    if (IsCoreTimer(static_cast<WPARAM>(id))) Release(id);
    else KillTimer(main_, static_cast<UINT_PTR>(id));
}

// A tick already taken from the queue can still arrive after KillTimer; the
// core must never see a stopped timer tick.
bool Win32EventLoop::IsRunning(int id) const {
    return IsCoreTimer(static_cast<WPARAM>(id)) && running_[static_cast<std::size_t>(id)];
}

int Win32EventLoop::TimersOf(int osId, int* ids) const {
    int n = 0;
    for (int id = kFirstCoreTimer; id <= kLastCoreTimer; ++id)
        if (running_[static_cast<std::size_t>(id)] && carrier_[static_cast<std::size_t>(id)] == osId) ids[n++] = id;
    return n;
}

}  // namespace tav::win32
