#include "platform/fake/fake_follow.h"

#include "platform/shell_windows.h"

namespace tav::fake {

FakeFollowInput::FakeFollowInput(FakeDesktop& desktop) : d_(desktop) {
    d_.onForeground = [this](WindowHandle w, bool ours) {
        if (watching && events_) events_->OnForegroundChanged(w, ours);
    };
    d_.onKeyPress = [this] {
        if (watching && events_) events_->OnKeyPressed();
    };
    d_.onButtonPress = [this](Point p) {
        if (picking && events_ && NamesAProgram(p)) {
            swallowing_ = true;
            events_->OnPickClick(p);
            return;
        }
        if (watching && events_) events_->OnMouseButtonPressed();
    };
}

WindowHandle FakeFollowInput::AddProgramWindow(const std::string& image, const std::string& title, int left, int top,
                                               int right, int bottom) {
    const WindowHandle w = d_.AddWindow(title, left, top, right, bottom);
    const ThreadId t = d_.rules.AddProgram();
    d_.rules.Assign(w, t);
    d_.rules.Process(d_.rules.Thread(t).process).exe = image;
    Show(w);
    return w;
}

void FakeFollowInput::Click(int x, int y) {
    d_.MovePointer(x, y);
    swallowing_ = false;
    d_.PressButton(FakeDesktop::Button::Primary, true);
    d_.PressButton(FakeDesktop::Button::Primary, false);
    // An ordinary click activates the window under it, as Windows does.
    if (!swallowing_) {
        WindowHandle w = d_.WindowFromPoint(d_.Pointer().x, d_.Pointer().y);
        for (WindowHandle up = w; up != 0; up = d_.GetParent(up)) w = up;
        if (w != 0) d_.SetForeground(w);
    }
    swallowing_ = false;
}

// As the real pick: a click on the desktop, a taskbar or a window of ours
// goes on as usual (the program's own clicks never reach here).
bool FakeFollowInput::NamesAProgram(Point p) {
    const WindowHandle at = d_.RootOf(d_.WindowFromPoint(p.x, p.y));
    if (at == 0 || d_.rules.ProcessOfWindow(at) == kOurProcess) return false;
    return !IsShellWindow(at);
}

void FakeFollowInput::PressEscape() {
    if (picking && events_) {
        events_->OnPickCancelled();
        return;
    }
    d_.TypeKey();
}

std::string FakeFollowInput::ProgramOfWindow(WindowHandle w) {
    ++imageQueries;
    const FakeWindow* fw = d_.Find(w);
    if (!fw || !fw->alive) return {};
    const FakeProcess& p = d_.rules.Process(d_.rules.ProcessOfWindow(w));
    if (p.closedToQueries) return {};
    // A Store app's frame: the app is the process of a window inside it.
    if (SameProgram(p.exe, "applicationframehost.exe")) {
        for (WindowHandle child : d_.ChildrenOf(w)) {
            const FakeProcess& hosted = d_.rules.Process(d_.rules.ProcessOfWindow(child));
            if (&hosted != &p) return hosted.closedToQueries ? p.exe : hosted.exe;
        }
    }
    return p.exe;
}

bool FakeFollowInput::IsShellWindow(WindowHandle w) {
    ShortName windowClass;
    d_.rules.ClassOf(w, windowClass);
    return ShellRoleOf(windowClass.View(), [&](ShortName& program) { d_.rules.ProgramOf(w, program); }) !=
           ShellRole::None;
}

bool FakeFollowInput::AreaOf(WindowHandle w, WindowArea& area) {
    const FakeWindow* fw = d_.Find(w);
    if (!fw || !fw->alive || fw->minimized) return false;
    area = {fw->left, fw->top, fw->right, fw->bottom};
    return true;
}

}  // namespace tav::fake
