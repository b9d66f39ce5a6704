// One copy of the program per logon session. A second start hands over to the
// copy that runs (it comes to the front) and ends before it has made a window,
// a tray icon or a hotkey of its own.
#pragma once

// The platform layer's one way into <windows.h>.
#include "platform/win32/win32_services.h"

namespace tav::win32 {

class Win32SingleInstance {
public:
    // Claims the session's instance mutex, or finds it taken.
    Win32SingleInstance();
    ~Win32SingleInstance();
    Win32SingleInstance(const Win32SingleInstance&) = delete;
    Win32SingleInstance& operator=(const Win32SingleInstance&) = delete;

    bool AnotherIsRunning() const { return anotherIsRunning_; }
    // The second start: asks the running copy's window to show itself.
    void ShowRunningCopy() const;
    // The running copy: lets that request in from a start at a lower integrity level.
    static void AcceptShowRequests(HWND mainWindow);
    // The request, or 0 if the system could not register it.
    static UINT ShowRequestMessage();

    static constexpr wchar_t kMutexName[] = L"Local\\Tavorin.Instance";
    static constexpr wchar_t kShowRequestName[] = L"Tavorin.ShowWindow";

private:
    HANDLE mutex_ = nullptr;
    bool anotherIsRunning_ = false;
};

}  // namespace tav::win32
