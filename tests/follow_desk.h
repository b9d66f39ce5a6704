// A FocusDesk whose windows belong to named programs, with the options of the
// Options window stored before start-up.
#pragma once

#include <string>
#include <vector>

#include "focus_desk.h"

namespace tav::testing {

class FollowDesk : public FocusDesk {
public:
    void Store(const std::string& key, const std::string& text) { sys.store.Set("options", key, text); }
    fake::FakeFollowInput& input() { return sys.follow; }
    WindowHandle Program(const std::string& image, const std::string& title, int left, int top, int right,
                         int bottom) {
        return input().AddProgramWindow(image, title, left, top, right, bottom);
    }
    // Side by side, each 1000 x 800, the first one primary.
    void Monitors(int count) {
        std::vector<MonitorArea> ms;
        for (int i = 0; i < count; ++i) ms.push_back({i * 1000, 0, i * 1000 + 1000, 800, i == 0});
        d().SetMonitors(ms);
    }
    // One tick's worth and the wait after it.
    void Tick() { Advance(260); }
};

}  // namespace tav::testing
