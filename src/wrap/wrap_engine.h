#pragma once

#include <cstdint>
#include <string>

namespace tav {

class MainWindow;

class WrapEngine {
public:
    explicit WrapEngine(MainWindow& w) : w_(w) {}
    void Tick();  // TimerWrap

    std::int16_t ScreenMaxX = 0;
    std::int16_t ScreenMaxY = 0;
    std::string LastWrapPosition;

private:
    MainWindow& w_;
    std::string p_;  // reused between ticks
};

}  // namespace tav
