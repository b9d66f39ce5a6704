// "Why didn't it follow?": the focus follower's last decision and its reason
// in one line, shown in the Options window while it is open and, with
// LogDecisions, written with the time to %LOCALAPPDATA%\Tavorin\decisions.log.
// Only program file names are named, never a title. While nobody looks
// nothing is worked out: no program is looked up, no text made.
#pragma once

#include <string>

#include "app/options.h"
#include "platform/controls.h"
#include "platform/follow_input.h"
#include "platform/platform.h"

namespace tav {

class DecisionReport {
public:
    // Past this the older half of the log is dropped.
    static constexpr long long kLogLimit = 1 << 20;
    struct Uses {
        const Options& options;
        IFollowInput& input;
        IFiles& files;
    };
    explicit DecisionReport(Uses u) : u_(u) {}

    // The Options window's line while it is open; nullptr once it closes.
    void ShowOn(Label* line);
    bool Listening() const { return line_ != nullptr || u_.options.Flag(Option::LogDecisions); }

    // In the order of texts::kWhy; the holds last, in the order of Hold.
    enum class Why { Followed, NoTitle, Ignored, SameMonitor, Suspended, Pinned, Crossed, Paused, FirstHold };
    // w: the window the decision was about; ms: the wait before a follow.
    // Paused is said once while it lasts, though every tick finds it.
    void Tell(Why why, WindowHandle w = 0, long long ms = 0);
    void Held(HoldNote note) {
        if (note.hold != Hold::None)
            Tell(static_cast<Why>(static_cast<int>(Why::FirstHold) + static_cast<int>(note.hold) - 1), note.window);
    }

private:
    void Log(const std::string& line);
    Uses u_;
    Label* line_ = nullptr;
    bool paused_ = false;
    long long logSize_ = -1;  // -1: not looked at yet
};

}  // namespace tav
