// The main window's instruction lines name the hotkeys in force: a user who
// moved one (or switched it off) reads what to press, not the old default.
#pragma once

#include <string>

#include "focus/hotkeys.h"
#include "platform/controls.h"

namespace tav {

class HotkeyHelp {
public:
    struct Uses {
        const Hotkeys& hotkeys;
        Label& Label1_1;
        Label& Label1_2;
        Label& Label1_3;
        Label& Label1_4;
    };
    explicit HotkeyHelp(Uses u) : u_(u) {}
    // Each line as it always read while its action has its default
    // combination, naming the combination in force otherwise, and a line of
    // its own while the action has none.
    void Show();

private:
    Uses u_;
};

}  // namespace tav
