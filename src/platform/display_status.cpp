#include "platform/display_status.h"

namespace tav {

std::optional<DisplayNotice> DisplayStatus::Wanted() const {
    if (windows8_) return DisplayNotice::SessionDisplay;
    if (kind_ == SessionKind::Console) return DisplayNotice::MonitorPower;
    return std::nullopt;
}

DisplayStatus::Change DisplayStatus::OnNotice(DisplayNotice notice, std::uint32_t state) {
    if (Wanted() != notice) return Change::None;
    off_ = state == 0;
    return off_ ? Change::Off : Change::On;
}

DisplayStatus::Change DisplayStatus::OnSessionKind(SessionKind kind) {
    if (kind == kind_) return Change::None;
    kind_ = kind;
    // Windows 8 and later tell the session of its new display themselves.
    // On Windows 7 the console's monitor stops (or starts) being ours: an
    // "off" it gave ends here, and a monitor registered anew sends its
    // present state at once.
    if (windows8_ || !off_) return Change::None;
    off_ = false;
    return Change::On;
}

}  // namespace tav
