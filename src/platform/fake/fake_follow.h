// The simulated desktop's side of IFollowInput: held keys, the programs
// behind windows (their processes' image names), foreground changes and the
// input that goes with them, and the pick click of the ignore list.
#pragma once

#include "platform/fake/fake_desktop.h"
#include "platform/follow_input.h"
#include "platform/window_events.h"

namespace tav::fake {

class FakeFollowInput final : public IFollowInput {
public:
    explicit FakeFollowInput(FakeDesktop& desktop);
    FakeFollowInput(const FakeFollowInput&) = delete;
    FakeFollowInput& operator=(const FakeFollowInput&) = delete;

    // Where the reports go; none are made before this.
    void Attach(IWindowEvents& events) { events_ = &events; }
    // Another program of its own process, whose exe is image.
    WindowHandle AddProgramWindow(const std::string& image, const std::string& title, int left, int top, int right,
                                  int bottom);
    // w is shown (again); AddProgramWindow's windows are shown as they come.
    void Show(WindowHandle w) {
        if (watchingShown && events_) events_->OnWindowShown(w);
    }
    // The user clicks at (x, y) with the primary button.
    void Click(int x, int y);
    // The user presses Esc.
    void PressEscape();

    bool watching = false;
    bool picking = false;
    bool watchingShown = false;
    int imageQueries = 0;

    bool KeyDown(HeldKey k) override { return d_.KeyHeld(k); }
    std::string ProgramOfWindow(WindowHandle w) override;
    bool IsShellWindow(WindowHandle w) override;
    WindowHandle ForegroundWindow() override { return d_.Foreground(); }
    bool AreaOf(WindowHandle w, WindowArea& area) override;
    void WatchInput(bool on) override { watching = on; }
    void WatchShownWindows(bool on) override { watchingShown = on; }
    void MaskHeldKey() override { d_.TypeUnassignedKey(); }
    void BeginPick() override { picking = true; }
    void EndPick() override { picking = false; }

private:
    bool NamesAProgram(Point p);
    FakeDesktop& d_;
    IWindowEvents* events_ = nullptr;
    // The pick takes the click: the window under it never sees it.
    bool swallowing_ = false;
};

}  // namespace tav::fake
