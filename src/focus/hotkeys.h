// The global hotkeys: seven actions, each with the combination the Options
// window gave it (the five of old by default, two new ones off), registered
// with the system and changed while the program runs.
#pragma once

#include <array>
#include <string>

#include "app/error_box.h"
#include "app/options.h"
#include "focus/focus_switch.h"
#include "focus/focus_tracker.h"
#include "focus/on_top.h"
#include "platform/controls.h"
#include "platform/platform.h"

namespace tav {

enum class HotkeyAction { Focus, Top, Back, Pin, Unpin, Wrap, Park };
inline constexpr int kHotkeyActionCount = 7;
// The option that stores the action's combination.
Option OptionOf(HotkeyAction a);

// What became of a combination asked for.
enum class HotkeyState {
    Ok,        // in force (or off)
    Taken,     // another program holds it; the previous one stays in force
    Shared,    // another action has it; the previous one stays
    Unusable,  // a key the stored form has no name for
    NotStored, // the store refused; the previous one stays
    Reserved   // Windows' own or every program's (Alt+F4, Alt+letter, a key alone)
};

// Combinations a global hotkey must never take: the system's own (Alt+Tab,
// Ctrl+Esc, Win+L, Ctrl+Alt+Del), the ones every program answers (Alt+F4,
// Alt+letter for menus and mnemonics) and plain typing (a key alone, Shift
// with a key that types a character). F13 to F24 alone are free.
bool BelongsToWindows(HotkeyCombo combo);

class Hotkeys {
public:
    struct Uses {
        ErrorBox& errors;
        IHotkeys& hotkeys;
        IDesktop& desktop;
        FocusSwitch& focusSwitch;
        FocusTracker& focusTracker;  // its HotkeyTarget, and the pin's release
        std::string& PinnedWindow;
        Options& options;
        // What the wrap and parking hotkeys do: the wrap buttons, as the
        // wrap's running timer says, and the parking switch.
        Button& Command20;
        Button& Command10;
        const Timer& TimerWrap;
        CheckBox& Check2;
        OnTopWindows& onTop;  // how a window on top is drawn
    };
    explicit Hotkeys(Uses u) : u_(u) {}
    // Registers each action's stored combination (an unreadable one counts as
    // its default; a combination an earlier action has is left to that one);
    // returns the combinations another program already holds, e.g.
    // "Ctrl+Shift+T", joined by ", " (empty: all ok).
    std::string RegisterAll();
    void HandleHotkey(int keyCode, int modifierState);

    // The user's new combination for an action (off frees the old one). It is
    // registered before the old one is given back and stored only once it is
    // in force, so any refusal leaves the old one working.
    HotkeyState Change(HotkeyAction a, HotkeyCombo combo);
    HotkeyCombo InForce(HotkeyAction a) const { return inForce_[Index(a)]; }
    // Why the action's stored combination is not in force (Ok when it is).
    HotkeyState StateOf(HotkeyAction a) const { return state_[Index(a)]; }
    // What Change would say without trying it: Reserved, Unusable, Shared,
    // or Ok (whether another program holds it shows only when tried).
    HotkeyState Check(HotkeyAction a, HotkeyCombo combo) const;

private:
    static int Index(HotkeyAction a) { return static_cast<int>(a); }
    void Run(HotkeyAction a);

    Uses u_;
    std::array<HotkeyCombo, kHotkeyActionCount> inForce_{};
    std::array<int, kHotkeyActionCount> id_{};  // 0: nothing registered
    std::array<HotkeyState, kHotkeyActionCount> state_{};
};

}  // namespace tav
