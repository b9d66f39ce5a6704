// The power notices Windows sends a window about displays, by release and
// session kind (Power Setting GUIDs page): Windows 7 knows only the console's
// monitor (GUID_MONITOR_POWER_ON); Windows 8 and later add the console's
// display state and each session's own display status, which for the
// console session is the console's display and for a Remote Desktop session
// the client's. Registering a notice sends its present state at once.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display_status.h"
#include "platform/fake/fake_release.h"

namespace tav::fake {

class FakePowerNotices {
public:
    FakePowerNotices(WindowsRelease release, SessionKind session) : release_(release), session_(session) {}
    // What the program's window receives.
    std::function<void(DisplayNotice, std::uint32_t)> deliver;
    // A registration Windows does not know (a newer notice on Windows 7) is
    // refused and sends nothing.
    bool Register(DisplayNotice notice);
    void UnregisterAll() { registered_.clear(); }
    // The machine's own monitor, and the remote client's display.
    void ConsoleDisplay(std::uint32_t state);
    void RemoteDisplay(std::uint32_t state);
    const std::vector<DisplayNotice>& Registered() const { return registered_; }

private:
    void Send(DisplayNotice notice, std::uint32_t state);
    std::uint32_t StateOf(DisplayNotice notice) const;
    WindowsRelease release_;
    SessionKind session_;
    std::uint32_t console_ = 1, remote_ = 1;
    std::vector<DisplayNotice> registered_;
};

}  // namespace tav::fake
