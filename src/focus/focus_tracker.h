#pragma once

#include <functional>
#include <string>

#include "app/error_box.h"
#include "focus/follow_options.h"
#include "idle/parked_pointer.h"
#include "platform/controls.h"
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
    };
    explicit FocusTracker(Uses u) : u_(u) {}
    void Tick();       // TimerFocus
    void YieldTick();  // Timer2

    // The top-level window under the pointer, each time another window is
    // found there (for the windows kept on top that turn solid under it).
    std::function<void(WindowHandle)> onPointerOnto;

    WindowHandle LastWindowUnderCursor = 0;
    WindowHandle HotkeyTarget = 0;

private:
    void PushPin();
    // Everything that follows a change of the window under the pointer: the
    // walk, the title, the wait, the check after it and the activation.
    void Follow(WindowHandle under);
    WindowHandle TopOf(WindowHandle w);
    bool StillOver(WindowHandle& under, WindowHandle top);
    Uses u_;
    // From the start of a wait on Timer2 until its activation is done.
    bool waiting_ = false;
};

}  // namespace tav
