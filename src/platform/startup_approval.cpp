#include "platform/platform.h"

namespace tav {

// Windows writes 12 bytes: the state, three zero bytes, and for a switched-off
// entry the time it was switched off. Only the first byte is read: a value
// that does not say "off" leaves the file to run, as Windows does.
StartupChoice StartupChoiceOf(const std::vector<std::uint8_t>& recorded) {
    if (recorded.empty()) return StartupChoice::None;
    const std::uint8_t state = recorded.front();
    return state == 0x03 || state == 0x07 ? StartupChoice::Disabled : StartupChoice::Enabled;
}

}  // namespace tav
