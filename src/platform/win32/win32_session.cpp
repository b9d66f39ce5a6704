// Lock, unlock and the display's power, as the core's events. Windows tells
// a window of its session's lock only once it has asked (WTS), and of the
// display's state only through a power setting it registered for.
#include "platform/win32/win32_services.h"

#include <wtsapi32.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace tav::win32 {
namespace {

// The power setting GUIDs (Power Setting GUIDs page), spelled out here. The
// data of each is a DWORD: 0 off, 1 on, 2 dimmed (the first two).
constexpr GUID kSessionDisplayStatus = {0x2b84c20e, 0xad23, 0x4ddf, {0x93, 0xdb, 0x05, 0xff, 0xbd, 0x7e, 0xfc, 0xa5}};
constexpr GUID kConsoleDisplayState = {0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr GUID kMonitorPowerOn = {0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};

bool SameGuid(const GUID& a, const GUID& b) {
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::equal(std::begin(a.Data4), std::end(a.Data4), std::begin(b.Data4));
}

const GUID& GuidOf(DisplayNotice n) {
    switch (n) {
        case DisplayNotice::SessionDisplay: return kSessionDisplayStatus;
        case DisplayNotice::ConsoleDisplay: return kConsoleDisplayState;
        case DisplayNotice::MonitorPower: break;
    }
    return kMonitorPowerOn;
}

std::optional<DisplayNotice> NoticeOf(const GUID& g) {
    for (DisplayNotice n : {DisplayNotice::SessionDisplay, DisplayNotice::ConsoleDisplay, DisplayNotice::MonitorPower})
        if (SameGuid(g, GuidOf(n))) return n;
    return std::nullopt;
}

// VerifyVersionInfo answers truthfully without a manifest entry for 6.2.
bool Windows8OrLater() {
    OSVERSIONINFOEXW v{};
    v.dwOSVersionInfoSize = sizeof v;
    v.dwMajorVersion = 6;
    v.dwMinorVersion = 2;
    ULONGLONG mask = VerSetConditionMask(0, VER_MAJORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
    return VerifyVersionInfoW(&v, VER_MAJORVERSION | VER_MINORVERSION, mask) != FALSE;
}

SessionKind PresentSessionKind() {
    return GetSystemMetrics(SM_REMOTESESSION) ? SessionKind::Remote : SessionKind::Console;
}

}  // namespace

void Win32SessionWatch::Start(IWindowEvents& events) {
    events_ = &events;
    status_ = DisplayStatus(Windows8OrLater(), PresentSessionKind());
    RegisterDisplay();
    if (!TryRegisterSession()) {
        // At logon the session service may not be up yet (RPC_S_INVALID_BINDING
        // until Global\TermSrvReadyEvent is set): ask again for a while.
        retriesLeft_ = kRetryLimit;
        retrying_ = SetTimer(main_, kRetryTimerId, kRetryIntervalMs, nullptr) != 0;
    }
}

// Windows sends the display's present state right after this, so a program
// started with the display off learns it too.
void Win32SessionWatch::RegisterDisplay() {
    const std::optional<DisplayNotice> wanted = status_.Wanted();
    if (display_ && registered_ == wanted) return;
    UnregisterDisplay();
    registered_ = wanted;
    if (wanted) display_ = RegisterPowerSettingNotification(main_, &GuidOf(*wanted), DEVICE_NOTIFY_WINDOW_HANDLE);
}

void Win32SessionWatch::UnregisterDisplay() {
    if (display_) UnregisterPowerSettingNotification(display_);
    display_ = nullptr;
    registered_.reset();
}

void Win32SessionWatch::Apply(DisplayStatus::Change change) {
    if (!events_) return;
    if (change == DisplayStatus::Change::Off) events_->OnDisplayOff();
    if (change == DisplayStatus::Change::On) events_->OnDisplayOn();
}

bool Win32SessionWatch::TryRegisterSession() {
    sessionRegistered_ = WTSRegisterSessionNotification(main_, NOTIFY_FOR_THIS_SESSION) != FALSE;
    return sessionRegistered_;
}

void Win32SessionWatch::OnRetryTimer() {
    if (TryRegisterSession() || --retriesLeft_ <= 0) {
        retrying_ = false;
        KillTimer(main_, kRetryTimerId);
    }
}

void Win32SessionWatch::Stop() {
    events_ = nullptr;
    if (retrying_) KillTimer(main_, kRetryTimerId);
    retrying_ = false;
    if (sessionRegistered_) WTSUnRegisterSessionNotification(main_);
    sessionRegistered_ = false;
    UnregisterDisplay();
}

bool Win32SessionWatch::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_WTSSESSION_CHANGE) {
        result = 0;
        if (events_ && wParam == WTS_SESSION_LOCK) events_->OnSessionLocked();
        if (events_ && wParam == WTS_SESSION_UNLOCK) events_->OnSessionUnlocked();
        if (wParam == WTS_CONSOLE_CONNECT || wParam == WTS_REMOTE_CONNECT) {
            Apply(status_.OnSessionKind(wParam == WTS_REMOTE_CONNECT ? SessionKind::Remote : SessionKind::Console));
            RegisterDisplay();
        }
        return true;
    }
    if (message != WM_POWERBROADCAST || wParam != PBT_POWERSETTINGCHANGE || !lParam) return false;
    const auto* setting = reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam);
    result = TRUE;
    const std::optional<DisplayNotice> notice = NoticeOf(setting->PowerSetting);
    if (!notice || setting->DataLength < sizeof(DWORD)) return true;
    DWORD state = 0;
    std::memcpy(&state, setting->Data, sizeof state);
    Apply(status_.OnNotice(*notice, state));
    return true;
}

}  // namespace tav::win32
