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
        if (IsDialogMessageW(main_, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (quit) PostQuitMessage(static_cast<int>(quitCode));
}

void Win32EventLoop::WaitForEvent() { WaitMessage(); }

void Win32EventLoop::StartTimer(int id, int intervalMs) {
    // SetTimer on a running id replaces it, which restarts the countdown.
    SetTimer(main_, static_cast<UINT_PTR>(id), static_cast<UINT>(intervalMs > 0 ? intervalMs : 1), nullptr);
    if (id >= kFirstCoreTimer && id <= kLastCoreTimer) running_[static_cast<std::size_t>(id)] = true;
}

void Win32EventLoop::StopTimer(int id) {
    KillTimer(main_, static_cast<UINT_PTR>(id));
    if (id >= kFirstCoreTimer && id <= kLastCoreTimer) running_[static_cast<std::size_t>(id)] = false;
}

// A tick already taken from the queue can still arrive after KillTimer; the
// core must never see a stopped timer tick.
bool Win32EventLoop::IsRunning(int id) const {
    return id >= kFirstCoreTimer && id <= kLastCoreTimer && running_[static_cast<std::size_t>(id)];
}

}  // namespace tav::win32
