// Whether this session's own display is on, from the power notices Windows
// sends. Windows 8 and later tell each session of its own display
// (GUID_SESSION_DISPLAY_STATUS): in a Remote Desktop session that is the
// remote one, whatever the machine's monitor does. Windows 7 has only the
// console's monitor (GUID_MONITOR_POWER_ON), which says nothing about a
// remote session, so there a remote session listens to none. Kept apart from
// the Win32 calls so that the choice is tested on the simulated desktop.
#pragma once

#include <cstdint>
#include <optional>

namespace tav {

// The power setting notices that speak of a display.
enum class DisplayNotice {
    SessionDisplay,  // GUID_SESSION_DISPLAY_STATUS, Windows 8 on: this session's display
    ConsoleDisplay,  // GUID_CONSOLE_DISPLAY_STATE, Windows 8 on: the machine's own
    MonitorPower,    // GUID_MONITOR_POWER_ON, Windows 7 on: the machine's own
};

enum class SessionKind { Console, Remote };

class DisplayStatus {
public:
    enum class Change { None, Off, On };

    DisplayStatus(bool windows8OrLater, SessionKind kind) : windows8_(windows8OrLater), kind_(kind) {}
    // The one notice to register for; none for a remote session on Windows 7.
    std::optional<DisplayNotice> Wanted() const;
    // A notice and its state (0 off, 1 on, 2 dimmed: dimmed is still on, the
    // user may be reading). Notices other than the wanted one change nothing.
    Change OnNotice(DisplayNotice notice, std::uint32_t state);
    // The session was connected to the console or to a remote client (on
    // Windows 7 that changes the wanted notice: register anew).
    Change OnSessionKind(SessionKind kind);

private:
    bool windows8_;
    SessionKind kind_;
    bool off_ = false;
};

}  // namespace tav
