#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/error_box.h"
#include "app/options.h"
#include "app/settings_store.h"
#include "idle/parked_pointer.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "wrap/cursor_service.h"

namespace tav {

class IdleParking {
public:
    struct Uses {
        ErrorBox& errors;
        Settings& settings;
        IShell& shell;
        IDesktop& desktop;
        CursorService& cursor;
        ParkedPointer& parked;
        const NumberLocale& locale;
        CheckBox& Check2;
        CheckBox& Check5;
        TextBox& Text2;
        Timer& TimerHide;
        const Options& options;
    };
    explicit IdleParking(Uses u) : u_(u) {}
    void Tick();             // TimerHide
    void SwitchClick();      // Check2
    void OptionClick();      // Check5
    void DelayLostFocus();   // Text2
    // Sets ParkPosition for the current screen, plain or auto-hide form.
    void BuildParkPosition(bool autoHide);
    // At start-up: the stored idle delay into Text2 when it is a number;
    // otherwise the box keeps "5", and nothing is reported.
    void ShowStoredDelay();

    std::string ParkPosition;
    std::int32_t IdleTicks = 0;
    std::string IdleLastPosition;
    std::string ParkedFrom;

private:
    // Puts the pointer at spot unless it stands there; true when it does now.
    bool Park(Point spot);
    // Where a pointer at p is parked: the primary screen's corner, or with
    // ParkOnPointerMonitor the corner of the monitor it stands on
    // (ParkPosition then names that spot).
    Point SpotFor(Point p, bool autoHide);
    Uses u_;
    std::string p_;     // reused between ticks
    std::string back_;  // the read after a park move
    std::vector<MonitorArea> monitors_;
};

}  // namespace tav
