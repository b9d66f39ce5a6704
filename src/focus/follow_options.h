// The Options window's choices about following: a key held to stop it for a
// moment, following only across monitors, and programs never followed into.
// The focus tick asks once, where it has found the window it would follow.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "platform/follow_input.h"
#include "platform/platform.h"

namespace tav {

// IgnorePrograms: file names separated by ";". Case does not matter, as in
// Windows' file names; blanks around a name and empty entries are no names.
// The names, as views into list.
std::vector<std::string_view> ProgramNames(std::string_view list);
bool ListNames(std::string_view list, std::string_view program);
// The list with program added at its end (unchanged when it is there
// already), without its empty entries.
std::string ListWith(std::string_view list, std::string_view program);
// The list without program (in any case); the others keep their order.
std::string ListWithout(std::string_view list, std::string_view program);

class FollowFilter {
public:
    struct Uses {
        const Options& options;
        IDesktop& desktop;
        IFollowInput& input;
    };
    explicit FollowFilter(Uses u) : u_(u) {}

    enum class Verdict {
        Follow,  // as without the options
        Skip,    // leave the keyboard where it is; the move is used up
        Later,   // not now; the same window is judged again on the next tick
    };
    // top: the top-level window the tick would bring forward.
    Verdict Judge(WindowHandle top);
    // Which choice gave the last verdict that was not Follow.
    enum class Cause { None, SuspendKey, Ignored, SameMonitor };
    Cause LastCause() const { return cause_; }
    // The suspend key is held, and no other of the modifier keys.
    bool SuspendHeld();

private:
    // Held, and the key is one whose lone release opens something.
    bool SuspendHeldMasked(WindowHandle top);
    bool Ignored(WindowHandle top);
    bool SameMonitorAsForeground(Point pointer);
    Verdict Say(Verdict v, Cause c) {
        cause_ = c;
        return v;
    }
    Uses u_;
    // The window a move onto which the held key was masked for.
    WindowHandle maskedFor_ = 0;
    Cause cause_ = Cause::None;
};

}  // namespace tav
