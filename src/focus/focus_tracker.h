#pragma once

#include "platform/platform.h"

namespace tav {

class MainWindow;
struct Controls;

class FocusTracker {
public:
    explicit FocusTracker(MainWindow& w) : w_(w) {}
    void Tick();       // TimerFocus
    void YieldTick();  // Timer2

    WindowHandle LastWindowUnderCursor = 0;
    WindowHandle HotkeyTarget = 0;

private:
    Controls& c();
    MainWindow& w_;
};

}  // namespace tav
