#include "platform/fake/fake_power.h"

#include <algorithm>

namespace tav::fake {

bool FakePowerNotices::Register(DisplayNotice notice) {
    if (release_ == WindowsRelease::Windows7 && notice != DisplayNotice::MonitorPower) return false;
    registered_.push_back(notice);
    Send(notice, StateOf(notice));
    return true;
}

std::uint32_t FakePowerNotices::StateOf(DisplayNotice notice) const {
    if (notice == DisplayNotice::SessionDisplay && session_ == SessionKind::Remote) return remote_;
    // GUID_MONITOR_POWER_ON knows only on and off.
    if (notice == DisplayNotice::MonitorPower) return console_ == 0 ? 0 : 1;
    return console_;
}

void FakePowerNotices::ConsoleDisplay(std::uint32_t state) {
    console_ = state;
    for (DisplayNotice n : {DisplayNotice::MonitorPower, DisplayNotice::ConsoleDisplay, DisplayNotice::SessionDisplay})
        if (n != DisplayNotice::SessionDisplay || session_ == SessionKind::Console) Send(n, StateOf(n));
}

void FakePowerNotices::RemoteDisplay(std::uint32_t state) {
    remote_ = state;
    if (session_ == SessionKind::Remote) Send(DisplayNotice::SessionDisplay, StateOf(DisplayNotice::SessionDisplay));
}

void FakePowerNotices::Send(DisplayNotice notice, std::uint32_t state) {
    if (deliver && std::count(registered_.begin(), registered_.end(), notice)) deliver(notice, state);
}

}  // namespace tav::fake
