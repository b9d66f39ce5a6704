// RaiseOnFollow "0": the window the pointer brings forward gets the keyboard
// and keeps its place among the windows, so one half under another can be
// typed into without covering it. RaiseAfter: one the pointer has rested on
// that long comes up after all.
#pragma once

#include "app/options.h"
#include "app/window_controls.h"
#include "platform/controls.h"
#include "platform/follow_input.h"
#include "platform/platform.h"

namespace tav {

class RaisePolicy {
public:
    struct Uses {
        const Options& options;
        IDesktop& desktop;
        IFollowInput& input;
    };
    // How often and how long after a follow its place is looked after.
    static constexpr int kSettleEveryMs = 20;
    static constexpr int kSettleLooks = 10;
    explicit RaisePolicy(Uses u) : u_(u) {
        Wait.onTick = [this] { Rested(); };
        Settle.onTick = [this] { Settled(); };
    }
    bool KeepPlace() const { return !u_.options.Flag(Option::RaiseOnFollow); }
    // The pointer is on another window than the one whose raise is waiting.
    void Moved(WindowHandle top);
    // top has the keyboard and stayed where it was; activated: just now.
    void Followed(WindowHandle top, bool activated);

    // One-shot: it runs only between a follow and its raise, so a pointer at
    // rest costs nothing for it.
    Timer Wait{"TimerRaise", kTimerRaise, 1000, false};
    // A few looks right after an activation, for a system that raises the
    // window again on its own a moment later.
    Timer Settle{"TimerSettle", kTimerSettle, kSettleEveryMs, false};

private:
    void Rested();
    void Settled();
    int looks_ = 0;
    WindowHandle TopOf(WindowHandle w);
    Uses u_;
    WindowHandle target_ = 0;
};

}  // namespace tav
