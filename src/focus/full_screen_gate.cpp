#include "focus/full_screen_gate.h"

namespace tav {

bool FullScreenGate::Check() {
    calls_ = 0;
    const long long now = u_.loop.NowMs();
    if (!checked_ || now - checkedAt_ >= kCheckEveryMs || now < checkedAt_) {
        checked_ = true;
        checkedAt_ = now;
        closed_ = u_.desktop.FullScreenProgramInFront();
    }
    return closed_;
}

}  // namespace tav
