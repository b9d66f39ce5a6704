#pragma once

#include <vector>

#include "platform/follow_input.h"
#include "platform/platform.h"

namespace tav {

// Whether the ticks stand aside: a full-screen game or a presentation holds
// every monitor; "busy" only the monitor that the window in front covers
// whole, and only while the pointer is on that monitor (the shell also says
// busy for overlays that never go away and for a browser in F11 on one
// monitor). front: the foreground window's area, nullptr when there is none;
// pointerMonitor: the monitor the pointer is on, nullptr when none.
bool FullScreenPauses(FullScreenClaim claim, const WindowArea* front, const MonitorArea* pointerMonitor);

// While a full-screen game, a presentation or another full-screen program
// holds the display, the program keeps its hands off: no focus change (a
// game minimizes when it loses the foreground), no wrap, no parking. The
// timers keep running and their state is kept, so everything goes on as it
// was once the display is free. The shell is asked at most once a second,
// whichever tick asks: the state changes at human speed, and the focus, wrap
// and parking ticks come ten times as often.
class FullScreenGate {
public:
    static constexpr long long kCheckEveryMs = 1000;
    // The clock itself is read on every fourth call only: a resting tick
    // costs a count and a compare, and the answer is at most a second and
    // three ticks old.
    static constexpr int kCallsPerClockRead = 4;
    struct Uses {
        IDesktop& desktop;
        IEventLoop& loop;
        IFollowInput& input;  // the window in front and its area
    };
    explicit FullScreenGate(Uses u) : u_(u) {}
    // True while the program must do nothing. The ticks of one wake-up (the
    // platform's number for it, or -1 for none) are answered at once.
    bool Closed(long long wakeUp = -1) {
        if (wakeUp != -1 && wakeUp == wakeUp_ && checked_) return closed_;
        wakeUp_ = wakeUp;
        if (++calls_ < kCallsPerClockRead && settled_) return closed_;
        return Decide();
    }

private:
    bool Decide();
    void Check();
    bool BusyUnderPointer();
    Uses u_;
    int calls_ = 0;
    bool checked_ = false;
    // Checked, and the answer does not hang on the pointer (not Busy).
    bool settled_ = false;
    long long checkedAt_ = 0;
    long long wakeUp_ = -1;
    bool closed_ = false;
    FullScreenClaim claim_ = FullScreenClaim::None;
    // Read with the claim, once a second, only while it is Busy: which
    // monitor the pointer is on is looked at on every call then, so that the
    // other monitors follow as soon as the pointer is there.
    bool haveFront_ = false;
    WindowArea front_;
    std::vector<MonitorArea> monitors_;
};

}  // namespace tav
