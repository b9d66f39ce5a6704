// The shell's windows on the simulated desktop: the desktop, the taskbar,
// Start and its kin, GetDesktopWindow, and a screen saver.
#include "platform/fake/fake_desktop.h"

namespace tav::fake {

ThreadId FakeDesktop::ShellThread() {
    if (shell_ == 0) {
        shell_ = rules.AddProgram();
        rules.Process(rules.Thread(shell_).process).exe = "explorer.exe";
    }
    return shell_;
}

WindowHandle FakeDesktop::AddDesktop(const std::string& windowClass) {
    WindowHandle h = AddWindow("Program Manager", 0, 0, width_, height_);
    windows_.at(h).windowClass = windowClass;
    windows_.at(h).staysAtBottom = true;
    rules.Assign(h, ShellThread());
    LowerToBottom(h);
    return h;
}

WindowHandle FakeDesktop::AddTaskbar(const std::string& windowClass) {
    WindowHandle h = AddWindow("", 0, height_ - 40, width_, height_);
    windows_.at(h).windowClass = windowClass;
    windows_.at(h).toolWindow = true;
    rules.Assign(h, ShellThread());
    RaiseTopmost(h);
    return h;
}

WindowHandle FakeDesktop::AddShellWindow(const std::string& windowClass, const std::string& program, int left,
                                         int top, int right, int bottom) {
    WindowHandle h = AddWindow("", left, top, right, bottom);
    windows_.at(h).windowClass = windowClass;
    const ThreadId t = program == "explorer.exe" ? ShellThread() : rules.AddProgram();
    rules.Process(rules.Thread(t).process).exe = program;
    rules.Assign(h, t);
    RaiseTopmost(h);
    return h;
}

// Made on first use, so that desktops of tests that never ask have none.
WindowHandle FakeDesktop::DesktopWindow() {
    if (desktopWindow_ == 0) {
        desktopWindow_ = AddWindow("Desktop", 0, 0, width_, height_);
        windows_.at(desktopWindow_).windowClass = "#32769";
        windows_.at(desktopWindow_).staysAtBottom = true;
        rules.Assign(desktopWindow_, ShellThread());
        LowerToBottom(desktopWindow_);
    }
    return desktopWindow_;
}

WindowHandle FakeDesktop::StartScreenSaver() {
    WindowHandle h = AddWindow("", 0, 0, width_, height_);
    windows_.at(h).windowClass = "WindowsScreenSaverClass";
    rules.Assign(h, rules.AddProgram());
    RaiseTopmost(h);
    screenSaver_ = h;
    Grant(h, false);
    return h;
}

}  // namespace tav::fake
