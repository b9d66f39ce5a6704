#pragma once

#include "platform/platform.h"

namespace tav {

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
    };
    explicit FullScreenGate(Uses u) : u_(u) {}
    // True while the program must do nothing. The ticks of one wake-up (the
    // platform's number for it, or -1 for none) are answered at once.
    bool Closed(long long wakeUp = -1) {
        if (wakeUp != -1 && wakeUp == wakeUp_ && checked_) return closed_;
        wakeUp_ = wakeUp;
        if (++calls_ < kCallsPerClockRead && checked_) return closed_;
        return Check();
    }

private:
    bool Check();
    Uses u_;
    int calls_ = 0;
    bool checked_ = false;
    bool closed_ = false;
    long long checkedAt_ = 0;
    long long wakeUp_ = -1;
};

}  // namespace tav
