// <windows.h> (through the services header) must come before <shellapi.h>.
#include "platform/win32/win32_services.h"

#include <shellapi.h>

#include <cwchar>

#include "platform/platform_texts.h"
#include "platform/win32/win32_resources.h"
#include "platform/win32/win32_text.h"

namespace tav::win32 {
namespace {

// An elevated copy would never hear a restarted shell's broadcast: UIPI
// drops messages from the lower integrity level of Explorer unless the
// window lets them through. Looked up at run time: it came with Windows 7,
// and a missing one costs only the broadcast on a system without UIPI.
void LetThrough(HWND window, UINT message) {
    using Filter = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    FARPROC proc = user32 ? GetProcAddress(user32, "ChangeWindowMessageFilterEx") : nullptr;
    if (auto filter = reinterpret_cast<Filter>(reinterpret_cast<void (*)()>(proc)); filter && message)
        filter(window, message, 1 /* MSGFLT_ALLOW */, nullptr);
}

}  // namespace

Win32Tray::Win32Tray(HWND mainWindow, HINSTANCE instance)
    : main_(mainWindow), instance_(instance), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
    LetThrough(main_, taskbarCreated_);
}

Win32Tray::~Win32Tray() {
    StopRetries();
    // Left behind, an icon stays in the tray as a ghost until the pointer
    // passes over it.
    if (shown_) Notify(NIM_DELETE);
}

bool Win32Tray::Notify(DWORD message) {
    // The picture at the size the taskbar draws now; IconForDpi keeps each
    // one it made, so this allocates nothing after the first time.
    HICON icon = IconForDpi(instance_, IconResourceId(kind_), SM_CXSMICON, TaskbarDpi());
    // Without its picture the icon would still be there, but blank and hard
    // to find: show the system's program icon instead.
    if (!icon) icon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = main_;
    data.uID = kIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    // A private message: mouse moves over the main window must not look like
    // presses on the icon.
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = icon;
    const std::wstring tip = Widen(texts::kTrayTip);
    std::wcsncpy(data.szTip, tip.c_str(), sizeof data.szTip / sizeof data.szTip[0] - 1);
    return Shell_NotifyIconW(message, &data) != FALSE;
}

// A failed add may still have reached the shell (it gives up waiting on a busy
// taskbar but takes the icon anyway); a modify that succeeds tells us so.
bool Win32Tray::TryShow() {
    shown_ = Notify(NIM_ADD) || Notify(NIM_MODIFY);
    return shown_;
}

void Win32Tray::Add(IconKind kind) {
    const bool samePicture = kind == kind_;
    kind_ = kind;
    wanted_ = true;
    // Taken down a moment ago and up again now: to the shell it never went.
    removeDue_ = false;
    if (shown_) {
        // Already there: a second add would be refused; only a new picture
        // is news to the shell.
        if (!samePicture) Notify(NIM_MODIFY);
        return;
    }
    if (!TryShow()) StartRetries();  // at logon the taskbar may not be up yet
}

// Each change of picture takes the icon down and puts it up again right
// after. Sent as they come, a delete and a fresh add make the icon blink and
// may put it back at another place; so the delete waits for the window's
// next posted message, and an add before then is one modify instead.
void Win32Tray::Remove() {
    wanted_ = false;
    StopRetries();
    if (!shown_) {
        Notify(NIM_DELETE);  // a failed add may still have reached the shell
        return;
    }
    removeDue_ = true;
    if (!PostMessageW(main_, kRemoveDueMessage, 0, 0)) RemoveNow();
}

void Win32Tray::RemoveNow() {
    if (!removeDue_) return;
    removeDue_ = false;
    shown_ = false;
    Notify(NIM_DELETE);
}

// A restarted shell has forgotten the icon, and may draw at another DPI.
void Win32Tray::OnTaskbarCreated() {
    shown_ = false;
    removeDue_ = false;
    if (!wanted_ || TryShow())
        StopRetries();
    else
        StartRetries();
}

void Win32Tray::OnScaleChanged() {
    if (shown_) Notify(NIM_MODIFY);
}

void Win32Tray::OnRetryTimer() {
    // Bounded: a shell that never comes is given up.
    if (!wanted_ || TryShow() || --retriesLeft_ <= 0) StopRetries();
}

void Win32Tray::StartRetries() {
    retriesLeft_ = kRetryLimit;
    retrying_ = SetTimer(main_, kRetryTimerId, kRetryIntervalMs, nullptr) != 0;
}

void Win32Tray::StopRetries() {
    retriesLeft_ = 0;
    if (!retrying_) return;
    retrying_ = false;
    KillTimer(main_, kRetryTimerId);
}

}  // namespace tav::win32
