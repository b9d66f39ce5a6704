// A main window on a simulated machine, built as the program builds it at
// launch: the platform, then the window, then its start-up. The one place the
// unit tests and the bench do that; GoogleTest-free so the bench can use it.
#pragma once

#include <functional>
#include <memory>

#include "app/main_window.h"
#include "platform/fake/fake_services.h"

namespace tav::testing {

class Machine {
public:
    Machine() {
        sys.loop.onTimer = [this](int id) { window->OnTimerInWakeUp(id, sys.loop.Now()); };
        sys.desktop.onDisplayChange = [this] {
            if (window) window->OnDisplayChanged();
        };
        sys.desktop.onMouseMotion = [this](int dx, int dy, bool relative) {
            if (window) window->OnMouseMotion(dx, dy, relative);
        };
    }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // With the simulated machine's own parts.
    MainWindow& Start() { return StartWith(sys.MakePlatform()); }
    // With some parts replaced (a recording wrapper, another desktop);
    // beforeStartUp sees the window built but not started.
    MainWindow& StartWith(Platform parts, const std::function<void(MainWindow&)>& beforeStartUp = {}) {
        platform = std::make_unique<Platform>(parts);
        window = std::make_unique<MainWindow>(*platform);
        sys.follow.Attach(*window);
        if (beforeStartUp) beforeStartUp(*window);
        window->StartUp();
        return *window;
    }
    MainWindow& w() { return *window; }
    Controls& c() { return window->c; }
    // The machine's parts with another desktop in place of the simulated one.
    Platform PartsWith(IDesktop& d) {
        return Platform{d, sys.store, sys.shell, sys.files, sys.loop, sys.hotkeys, sys.host, sys.locale, sys.startupApproval, sys.follow};
    }

    fake::FakeSystem sys;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<MainWindow> window;
};

}  // namespace tav::testing
