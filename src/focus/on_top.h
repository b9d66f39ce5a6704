// Windows kept on top, as the Options window would have them: drawn
// see-through (OnTopOpacity), solid again while the pointer is on one
// (OnTopSolidUnderPointer), and the windows of some programs put on top as
// they appear (OnTopPrograms). At the defaults none of it does anything.
#pragma once

#include <vector>

#include "app/options.h"
#include "platform/follow_input.h"
#include "platform/platform.h"

namespace tav {

class OnTopWindows {
public:
    struct Uses {
        const Options& options;
        IDesktop& desktop;
        IFollowInput& input;
    };
    explicit OnTopWindows(Uses u) : u_(u) {}
    OnTopWindows(const OnTopWindows&) = delete;
    OnTopWindows& operator=(const OnTopWindows&) = delete;

    // At start-up and after each change of an option of ours.
    void Apply();
    // w was just put into the topmost band (the hotkey, or the program list).
    void MadeTopmost(WindowHandle w);
    // w was just taken out of it (the send-back hotkey): solid again.
    void SentBack(WindowHandle w);
    // The top-level window under the pointer, whenever the focus tick sees
    // another window there.
    void PointerOnto(WindowHandle top);
    // A window of another program was shown.
    void Shown(WindowHandle w);
    // The program ends: every window it drew see-through is solid again.
    void TakeBackAll();

private:
    bool Faded(WindowHandle w) const;
    int Alpha() const;
    Uses u_;
    // The windows we made layered, oldest first; a window whose own program
    // draws it layered is never among them.
    std::vector<WindowHandle> faded_;
    WindowHandle pointerTop_ = 0;
    WindowHandle solid_ = 0;  // the faded window drawn solid under the pointer
    // Windows the list put on top: each only when it first appears, so one
    // that the user sent back stays back when it is shown again.
    std::vector<WindowHandle> listed_;
    bool watching_ = false;
};

}  // namespace tav
