#include "platform/win32/win32_services.h"

#include "platform/tray_press.h"

namespace tav::win32 {
namespace {

// The first character of a locale separator. The core takes single ASCII
// characters; locales that group digits with a no-break or thin space get a
// plain blank, which is what their users type.
char LocaleSeparator(LCTYPE what, char fallback) {
    wchar_t text[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, what, text, static_cast<int>(sizeof text / sizeof text[0])) <= 0)
        return fallback;
    const wchar_t c = text[0];
    if (c > 0 && c < 0x80) return static_cast<char>(c);
    if (c == 0x00A0 || c == 0x2007 || c == 0x2009 || c == 0x202F) return ' ';
    return fallback;
}

}  // namespace

Win32Services::Win32Services(HWND mainWindow, HINSTANCE instance)
    : main_(mainWindow),
      tray_(mainWindow, instance),
      shell_(mainWindow, tray_),
      loop_(mainWindow),
      hotkeys_(mainWindow),
      session_(mainWindow),
      follow_(mainWindow) {
    desktop_.SetMotionTarget(mainWindow);
}

void Win32Services::Bind(IWindowEvents& events) {
    events_ = &events;
    session_.Start(events);
    follow_.Bind(events);
}

NumberLocale Win32Services::Locale() {
    NumberLocale locale;
    locale.decimal = LocaleSeparator(LOCALE_SDECIMAL, '.');
    locale.group = LocaleSeparator(LOCALE_STHOUSAND, ',');
    return locale;
}

bool Win32Services::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (hwnd != main_) return false;
    // WM_DISPLAYCHANGE comes with a new resolution or monitor layout, and a
    // moved taskbar or a docked monitor changes the work area (SPI_SETWORKAREA).
    if (events_ && (message == WM_DISPLAYCHANGE || (message == WM_SETTINGCHANGE && wParam == SPI_SETWORKAREA)))
        events_->OnDisplayChanged();
    result = 0;
    switch (message) {
        case WM_TIMER:
            if (wParam == Win32Tray::kRetryTimerId) {
                tray_.OnRetryTimer();
                return true;
            }
            if (wParam == Win32SessionWatch::kRetryTimerId) {
                session_.OnRetryTimer();
                return true;
            }
            if (!Win32EventLoop::IsCoreTimer(wParam)) return false;
            if (events_) {
                // One message may bring the ticks of timers in step; those
                // and any taken from the queue at the same moment share the
                // wake-up. Each is checked anew: a tick may stop another.
                int ids[Win32EventLoop::kLastCoreTimer + 1];
                const int n = loop_.TimersOf(static_cast<int>(wParam), ids);
                const auto wakeUp = static_cast<long long>(GetMessageTime());
                for (int k = 0; k < n; ++k)
                    if (loop_.IsRunning(ids[k])) events_->OnTimerInWakeUp(ids[k], wakeUp);
            }
            return true;
        case WM_INPUT:
            OnRawInput(lParam);
            follow_.OnRawInput(lParam);
            return false;
        case WM_HOTKEY:
            if (events_) events_->OnHotkey(HIWORD(lParam), Win32Hotkeys::ModifierState(LOWORD(lParam)));
            return true;
        case WM_DISPLAYCHANGE:
        case WM_DPICHANGED:
        case WM_SETTINGCHANGE:
            // Seen here first, so that whoever handles it next reads the new screen.
            desktop_.ForgetScreen();
            // The notification area may now be drawn at another DPI; the
            // view has its own work to do for these too.
            if (message != WM_SETTINGCHANGE || wParam == SPI_SETWORKAREA || wParam == SPI_SETNONCLIENTMETRICS)
                tray_.OnScaleChanged();
            return false;
        case Win32Tray::kRemoveDueMessage:
            tray_.RemoveNow();
            return true;
        case Win32Tray::kCallbackMessage:
            if (auto press = TrayPressOf(LOWORD(lParam)); events_ && press) events_->OnTrayPress(*press);
            return true;
        default:
            break;
    }
    if (session_.HandleMessage(message, wParam, lParam, result)) return true;
    if (follow_.HandleMessage(message, wParam, lParam, result)) return true;
    if (message != 0 && message == tray_.TaskbarCreatedMessage()) {
        tray_.OnTaskbarCreated();
        return true;
    }
    return false;
}

}  // namespace tav::win32
