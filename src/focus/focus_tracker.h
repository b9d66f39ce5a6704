#pragma once

#include <functional>
#include <string>

#include "app/error_box.h"
#include "focus/decision_report.h"
#include "focus/follow_options.h"
#include "focus/raise_policy.h"
#include "idle/parked_pointer.h"
#include "platform/controls.h"
#include "platform/follow_input.h"
#include "platform/platform.h"

namespace tav {

class FocusTracker {
public:
    struct Uses {
        ErrorBox& errors;
        IDesktop& desktop;
        IEventLoop& loop;
        const NumberLocale& locale;
        Timer& Timer2;
        // Written only to end a pin whose window has closed.
        std::string& PinnedWindow;
        ParkedPointer& parked;
        FollowFilter& follow;  // the Options window's say, asked once per change
        IFollowInput& input;   // which window has the keyboard
        RaisePolicy& raise;
        DecisionReport& report;
    };
    explicit FocusTracker(Uses u) : u_(u) {}
    void Tick();       // TimerFocus
    void YieldTick();  // Timer2
    // The pin was released: the window under the pointer is followed on the
    // next tick, even if the pointer has rested on it since before.
    void PinReleased();

    // The top-level window under the pointer, each time another window is
    // found there (for the windows kept on top that turn solid under it).
    std::function<void(WindowHandle)> onPointerOnto;

    WindowHandle LastWindowUnderCursor = 0;
    WindowHandle HotkeyTarget = 0;

private:
    void PushPin();
    // Everything that follows a change of the window under the pointer: the
    // walk, the title, the wait, the check after it and the activation. A
    // retry of a window held back needs no wait: the pointer has rested on
    // it for a tick already.
    void Follow(WindowHandle under, bool retry);
    WindowHandle TopOf(WindowHandle w);
    bool StillOver(WindowHandle& under, WindowHandle top);
    // After the wait: the look again, then the activation.
    void FinishWait();
    void Activate(WindowHandle under, WindowHandle top);
    // The pinned window, when a pin is in force (pinned may be 0: A with no
    // target pins that).
    bool PinInForce(WindowHandle& pinned);
    void HoldBack();
    bool RetryDue();
    void Report(Activation result, WindowHandle top);
    Uses u_;
    // From the start of a wait on Timer2 until its activation is done, and
    // what the wait is for.
    bool waiting_ = false;
    WindowHandle waitUnder_ = 0, waitTop_ = 0, waitFront_ = 0;
    // A tick found the wait over while the waiting tick was held elsewhere.
    bool overdue_ = false;
    // The window under the resting pointer was held back (a menu, a drag, an
    // elevated window in front, a refusal), with heldBackFront_ in front.
    bool heldBack_ = false;
    WindowHandle heldBackFront_ = 0;
    // When the follow began, for the decision line's wait.
    long long waitSince_ = 0;
};

}  // namespace tav
