#pragma once

#include <cstdint>
#include <string>

namespace tav {

class MainWindow;

class IdleParking {
public:
    explicit IdleParking(MainWindow& w) : w_(w) {}
    void Tick();             // TimerHide
    void SwitchClick();      // Check2
    void OptionClick();      // Check5
    void DelayLostFocus();   // Text2
    // Sets ParkPosition for the current screen, plain or auto-hide form.
    void BuildParkPosition(bool autoHide);

    std::string ParkPosition;
    std::int32_t IdleTicks = 0;
    std::string IdleLastPosition;
    std::string ParkedFrom;

private:
    MainWindow& w_;
    std::string p_;  // reused between ticks
};

}  // namespace tav
