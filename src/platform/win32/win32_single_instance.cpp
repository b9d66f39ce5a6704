#include "platform/win32/win32_single_instance.h"

#include "platform/win32/win32_view.h"

namespace tav::win32 {

Win32SingleInstance::Win32SingleInstance() {
    // Held for the life of the process: the program ends with ExitProcess,
    // and the system drops the handle then, so the next start may claim it.
    mutex_ = CreateMutexW(nullptr, FALSE, kMutexName);
    const DWORD error = GetLastError();
    // ERROR_ACCESS_DENIED: a copy at a higher integrity level (started "as
    // administrator") made the mutex and we may not open it; it runs all the
    // same. Any other failure lets this start go on: better two copies than none.
    anotherIsRunning_ = mutex_ ? error == ERROR_ALREADY_EXISTS : error == ERROR_ACCESS_DENIED;
}

Win32SingleInstance::~Win32SingleInstance() {
    if (mutex_) CloseHandle(mutex_);
}

void Win32SingleInstance::ShowRunningCopy() const {
    const UINT request = ShowRequestMessage();
    if (request == 0) return;
    // The running copy may have its mutex but not its window yet, when both
    // starts come within a moment of each other.
    HWND running = nullptr;
    for (int tries = 0; tries < 30 && !running; ++tries) {
        running = FindWindowW(Win32View::kClassName, nullptr);
        if (!running) Sleep(100);
    }
    if (!running) return;
    // Only the process the user just started may hand the foreground on;
    // without this the running copy would only flash in the taskbar.
    DWORD processId = 0;
    GetWindowThreadProcessId(running, &processId);
    AllowSetForegroundWindow(processId);
    PostMessageW(running, request, 0, 0);
}

void Win32SingleInstance::AcceptShowRequests(HWND mainWindow) {
    const UINT request = ShowRequestMessage();
    if (request == 0) return;
    using FilterFn = BOOL(WINAPI*)(HWND, UINT, DWORD, PCHANGEFILTERSTRUCT);
    // Looked up, not linked, so that the exe starts on every system it supports.
    const auto changeFilter = reinterpret_cast<FilterFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "ChangeWindowMessageFilterEx")));
    // An elevated copy would otherwise never hear a second start made by the
    // user at the normal level: the system drops messages sent upwards.
    if (changeFilter) changeFilter(mainWindow, request, MSGFLT_ALLOW, nullptr);
}

UINT Win32SingleInstance::ShowRequestMessage() {
    static const UINT request = RegisterWindowMessageW(kShowRequestName);
    return request;
}

}  // namespace tav::win32
