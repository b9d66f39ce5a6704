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
    // From the start of a wait on Timer2 until its activation is done.
    bool waiting_ = false;
};

}  // namespace tav
