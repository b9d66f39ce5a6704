// A Desk with helpers for the windows of other programs under the pointer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "recording_platform.h"

namespace tav::testing {

class FocusDesk : public RecordingDesk {
public:
    MainWindow& Start() { return StartRecorded(); }
    fake::FakeDesktop& d() { return sys.desktop; }
    WindowHandle Add(const std::string& title, int left, int top, int right, int bottom, WindowHandle parent = 0) {
        return d().AddWindow(title, left, top, right, bottom, parent);
    }
    void PointAt(WindowHandle h) {
        const fake::FakeWindow& fw = d().Window(h);
        d().MovePointer((fw.left + fw.right) / 2, (fw.top + fw.bottom) / 2);
    }
    WindowHandle Target() { return w().focusTracker.HotkeyTarget; }
    const std::vector<WindowHandle>& Requests() { return d().foregroundRequests; }
    // Runs fn on the UI thread at a virtual moment, e.g. in the middle of a wait.
    void At(long long ms, std::function<void()> fn) { sys.loop.PostAt(ms, std::move(fn)); }
    // The foreground window as seen at a virtual moment.
    void SampleForegroundAt(long long ms, WindowHandle& out) {
        At(ms, [this, &out] { out = d().Foreground(); });
    }
};

}  // namespace tav::testing
