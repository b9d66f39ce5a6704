#include "app/layout.h"

namespace tav {
namespace {

using K = ControlKind;
constexpr FontStyle kDialog{};
constexpr FontStyle kStatus{"Verdana", 12, true};
// "Mouse Wrap is Off" needs some 2500 twips in kStatus, and the wrap frame has
// about 1450 beside its lamp: a smaller size of the same face on two lines
// ("Mouse Wrap" / "is Off") shows every state in full at any DPI.
constexpr FontStyle kStatusNarrow{"Verdana", 9, true};
constexpr FontStyle kHeadline{"Courier New", 14.25, true};
constexpr FontStyle kHelpLine{"Courier New", 12, false};

// Frames come before what they contain, so a view can create in table order.
// Lines 1 to 4 name the hotkeys in force: their texts stand in the texts file.
constexpr LayoutEntry kLayout[] = {
    {"Label1_0", K::Label, nullptr, "Tavorin automatically sets the focus of an application as your mouse passes over it. ", 360, 120, 9255, 615, kHeadline},
    {"Label1_1", K::Label, nullptr, "", 360, 840, 9255, 615, kHelpLine},
    {"Label1_2", K::Label, nullptr, "", 360, 1440, 9255, 615, kHelpLine},
    {"Label1_3", K::Label, nullptr, "", 360, 2040, 9255, 615, kHelpLine},
    {"Label1_4", K::Label, nullptr, "", 360, 2640, 9255, 615, kHelpLine},

    {"Frame1", K::Frame, nullptr, "Focus Menu", 120, 3360, 4935, 1335, kDialog},
    {"ShapeFocus", K::Lamp, "Frame1", "", 120, 240, 495, 375, kDialog},
    {"LabelFocus", K::Label, "Frame1", "", 720, 240, 3855, 375, kStatus},
    {"Command1", K::Button, "Frame1", "&Enable", 120, 720, 1575, 495, kDialog},
    {"Command9", K::Button, "Frame1", "Disable", 1800, 720, 1575, 495, kDialog},
    {"LabelQQ", K::Label, "Frame1", "Calibration:", 3600, 720, 975, 255, kDialog},
    {"Text1", K::TextBox, "Frame1", "250", 3600, 960, 1095, 285, kDialog},

    {"FrameWrape", K::Frame, nullptr, "Mouse Wrap Menu", 5160, 3360, 2295, 2775, kDialog},
    {"ShapeWrap", K::Lamp, "FrameWrape", "", 120, 240, 495, 375, kDialog},
    {"LabelWrap", K::Label, "FrameWrape", "", 720, 240, 1455, 465, kStatusNarrow},
    {"Command20", K::Button, "FrameWrape", "Enable", 120, 720, 975, 375, kDialog},
    {"Command10", K::Button, "FrameWrape", "Disable", 1200, 720, 975, 375, kDialog},
    {"Label49", K::Label, "FrameWrape", "Calibration:", 240, 1200, 855, 255, kDialog},
    {"Text7777", K::TextBox, "FrameWrape", "100", 1200, 1200, 495, 285, kDialog},
    {"Check7", K::CheckBox, "FrameWrape", "Auo Run on Launch", 240, 1680, 1815, 195, kDialog},
    {"Check10", K::CheckBox, "FrameWrape", "Right", 240, 2040, 735, 255, kDialog},
    {"Check8", K::CheckBox, "FrameWrape", "Left", 1080, 2040, 855, 255, kDialog},
    {"Check11", K::CheckBox, "FrameWrape", "Top", 240, 2280, 735, 255, kDialog},
    {"Check12", K::CheckBox, "FrameWrape", "Bottom", 1080, 2280, 855, 255, kDialog},

    {"FrameMenu", K::Frame, nullptr, "Tavorin Menu", 120, 4800, 4935, 1335, kDialog},
    {"Command5", K::Button, "FrameMenu", "&Help", 120, 240, 4695, 255, kDialog},
    {"Command4", K::Button, "FrameMenu", "&Minimize", 120, 600, 2295, 255, kDialog},
    {"Command2", K::Button, "FrameMenu", "E&xit", 2520, 600, 2295, 255, kDialog},
    {"Check1", K::CheckBox, "FrameMenu", "&Run Minimized on Start Up", 1680, 960, 2415, 255, kDialog},

    {"Frame4", K::Frame, nullptr, "Auto Lanuch", 7560, 3360, 2175, 975, kDialog},
    {"Check4", K::CheckBox, "Frame4", "Auto Lanuch when windows Starts?", 240, 360, 1695, 375, kDialog},

    {"Frame2", K::Frame, nullptr, "Auto Hide ", 7560, 4440, 2175, 1695, kDialog},
    {"Check2", K::CheckBox, "Frame2", "Auto Hide Mouse When Idel", 120, 240, 1575, 435, kDialog},
    {"Label4", K::Label, "Frame2", "Idle Delay", 240, 720, 1095, 255, kDialog},
    {"Text2", K::TextBox, "Frame2", "5", 1080, 720, 615, 285, kDialog},
    {"Check5", K::CheckBox, "Frame2", "Taskbar Auto Hiden?", 120, 1200, 1935, 195, kDialog},
};

constexpr MenuHeader kMenus[] = {
    {"File", "&File"},
    {"Help1", "&Help"},
};

constexpr MenuEntry kMenuItems[] = {
    {"File", "Enable/Disable", "EnableDisable"},
    {"File", "&Options...", "OptionsItem"},
    {"File", "&Minimize", "Minimize"},
    {"File", "E&xit", "Exit"},
    {"Help1", "&About", "About"},
    {"Help1", "&Help", "Help"},
};

}  // namespace

std::span<const LayoutEntry> WindowLayout() { return kLayout; }
std::span<const MenuHeader> MenuHeaders() { return kMenus; }
std::span<const MenuEntry> MenuItems() { return kMenuItems; }
WindowDescription MainWindowDescription() {
    return {WindowLayout(), MenuHeaders(), MenuItems(), kWindowWidthTwips, kWindowHeightTwips};
}

}  // namespace tav
