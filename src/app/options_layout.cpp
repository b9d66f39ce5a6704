#include "app/options_layout.h"

#include "app/texts.h"

namespace tav {
namespace {

using K = ControlKind;
constexpr FontStyle kDialog{};

// One row per hotkey action: what it does, the system's hotkey box, a button
// that switches it off, and why a combination was refused.
#define TAV_HOTKEY_ROW(Name, caption, top)                                              \
    {"Label" Name, K::FieldLabel, "FrameHotkeys", caption, 120, (top) + 45, 1800, 255, kDialog}, \
    {"Key" Name, K::HotkeyBox, "FrameHotkeys", "", 1980, (top), 2160, 300, kDialog},           \
    {"Clear" Name, K::Button, "FrameHotkeys", "Clear", 4200, (top), 780, 300, kDialog},        \
    {"State" Name, K::Label, "FrameHotkeys", "", 5040, (top) + 45, 3720, 255, kDialog}

// Table order is the Tab order; frames come before what they hold.
constexpr LayoutEntry kLayout[] = {
    {"FrameHotkeys", K::Frame, nullptr, "Hotkeys", 120, 120, 8880, 2880, kDialog},
    TAV_HOTKEY_ROW("Focus", "&Focusing on/off:", 270),
    TAV_HOTKEY_ROW("Top", "Stay on &top:", 630),
    TAV_HOTKEY_ROW("Back", "Send to the &back:", 990),
    TAV_HOTKEY_ROW("Pin", "&Pin the window:", 1350),
    TAV_HOTKEY_ROW("Unpin", "&Unpin:", 1710),
    TAV_HOTKEY_ROW("Wrap", "&Wrap on/off:", 2070),
    TAV_HOTKEY_ROW("Park", "Par&king on/off:", 2430),

    {"FrameFollow", K::Frame, nullptr, "Following", 120, 3090, 4800, 3570, kDialog},
    {"LabelSuspend", K::FieldLabel, "FrameFollow", "&Hold to pause following:", 120, 315, 2100, 255, kDialog},
    {"SuspendKey", K::DropDown, "FrameFollow", "", 2280, 270, 1320, 1200, kDialog},
    {"AcrossMonitors", K::CheckBox, "FrameFollow", "Follow only across &monitors", 120, 660, 4560, 255, kDialog},
    {"MouseFollowsFocus", K::CheckBox, "FrameFollow", "Mouse follows ke&yboard focus to another monitor", 120, 960, 4560, 255, kDialog},
    {"LabelIgnore", K::FieldLabel, "FrameFollow", "&Never follow into these programs:", 120, 1290, 4560, 255, kDialog},
    {"IgnoreList", K::ListBox, "FrameFollow", "", 120, 1560, 4560, 960, kDialog},
    {"AddProgram", K::Button, "FrameFollow", "&Add the program under the pointer", 120, 2610, 3360, 330, kDialog},
    {"RemoveProgram", K::Button, "FrameFollow", "R&emove", 3600, 2610, 1080, 330, kDialog},
    {"IgnoreStatus", K::Label, "FrameFollow", "", 120, 3030, 4560, 420, kDialog},

    {"FrameWrap", K::Frame, nullptr, "Wrap and parking", 5040, 3090, 3960, 2550, kDialog},
    {"LabelCorner", K::FieldLabel, "FrameWrap", "&Corner zone (pixels, 0-200):", 120, 315, 2880, 255, kDialog},
    {"WrapCorner", K::TextBox, "FrameWrap", "0", 3120, 270, 660, 300, kDialog},
    {"LabelPush", K::FieldLabel, "FrameWrap", "Pu&sh to wrap (pixels, 0-400):", 120, 675, 2880, 255, kDialog},
    {"WrapPush", K::TextBox, "FrameWrap", "0", 3120, 630, 660, 300, kDialog},
    {"WrapStatus", K::Label, "FrameWrap", "", 120, 1020, 3660, 420, kDialog},
    {"WrapSkipTaskbar", K::CheckBox, "FrameWrap", "No wrap at an auto-h&idden taskbar", 120, 1530, 3660, 390, kDialog},
    {"ParkOnPointerMonitor", K::CheckBox, "FrameWrap", "Park on the pointer's m&onitor", 120, 1980, 3660, 390, kDialog},

    {"FrameOnTop", K::Frame, nullptr, "Windows on top", 9120, 120, 4800, 3690, kDialog},
    {"LabelOpacity", K::FieldLabel, "FrameOnTop", "Fa&de them to (percent, 20-100):", 120, 315, 3360, 255, kDialog},
    {"OnTopOpacity", K::TextBox, "FrameOnTop", "100", 3600, 270, 660, 300, kDialog},
    {"OpacityStatus", K::Label, "FrameOnTop", "", 120, 660, 4560, 420, kDialog},
    {"OnTopSolidUnderPointer", K::CheckBox, "FrameOnTop", "Opaque while the pointe&r is on them", 120, 1110, 4560, 255, kDialog},
    {"LabelOnTop", K::FieldLabel, "FrameOnTop", "Keep these pro&grams on top as they appear:", 120, 1440, 4560, 255, kDialog},
    {"OnTopList", K::ListBox, "FrameOnTop", "", 120, 1710, 4560, 960, kDialog},
    {"AddOnTopProgram", K::Button, "FrameOnTop", "Add the program under the pointer", 120, 2760, 3360, 330, kDialog},
    {"RemoveOnTopProgram", K::Button, "FrameOnTop", "Remo&ve", 3600, 2760, 1080, 330, kDialog},
    {"OnTopStatus", K::Label, "FrameOnTop", "", 120, 3180, 4560, 420, kDialog},

    {"FrameRaise", K::Frame, nullptr, "Raising, and why focus followed or not", 9120, 3930, 4800, 1905, kDialog},
    {"RaiseOnFollow", K::CheckBox, "FrameRaise", "Raise the window focus follows", 120, 315, 4560, 255, kDialog},
    {"LabelRaiseAfter", K::FieldLabel, "FrameRaise", "Raise after resting, ms (0 never, ma&x 10000):", 120, 690, 3600, 255, kDialog},
    {"RaiseAfter", K::TextBox, "FrameRaise", "0", 3840, 645, 840, 300, kDialog},
    {"LogDecisions", K::CheckBox, "FrameRaise", "Log decisions to decisions.log", 120, 1035, 4560, 255, kDialog},
    {"LastDecision", K::Label, "FrameRaise", "", 120, 1365, 4560, 420, kDialog},

    {"CloseOptions", K::Button, nullptr, "C&lose", 12600, 6300, 1320, 375, kDialog},
};

#undef TAV_HOTKEY_ROW

constexpr int kWidthTwips = 14040;
constexpr int kHeightTwips = 6780;

}  // namespace

WindowDescription OptionsWindowDescription() {
    // Opened with the keyboard on Close: a key typed by chance changes nothing.
    return {kLayout, {}, {}, kWidthTwips, kHeightTwips, texts::kOptionsTitle, kOptionsWindowName, "CloseOptions"};
}

}  // namespace tav
