// The Options window's controls as the model holds them; names as in its
// layout table. Fixed texts (frames, field labels) are the view's own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace tav {

// One hotkey row, in the order of HotkeyAction.
struct HotkeyRow {
    HotkeyBox Key;
    Button Clear;
    Label State;  // empty, or why the combination was refused
    explicit HotkeyRow(const char* name);
};

struct OptionsControls final : IControlSet {
    std::array<HotkeyRow, 7> hotkeys{HotkeyRow{"Focus"}, HotkeyRow{"Top"},  HotkeyRow{"Back"}, HotkeyRow{"Pin"},
                                     HotkeyRow{"Unpin"}, HotkeyRow{"Wrap"}, HotkeyRow{"Park"}};

    ListChoice SuspendKey{"SuspendKey"};
    CheckBox AcrossMonitors{"AcrossMonitors"};
    CheckBox MouseFollowsFocus{"MouseFollowsFocus"};
    // The ignore list: the list follows IgnorePrograms; the two buttons'
    // actions and the status line belong to the feature that arms the pick.
    ListChoice IgnoreList{"IgnoreList"};
    Button AddProgram{"AddProgram"};
    Button RemoveProgram{"RemoveProgram"};
    Label IgnoreStatus{"IgnoreStatus"};

    TextBox WrapCorner{"WrapCorner", "0"};
    TextBox WrapPush{"WrapPush", "0"};
    Label WrapStatus{"WrapStatus"};
    CheckBox WrapSkipTaskbar{"WrapSkipTaskbar"};
    CheckBox ParkOnPointerMonitor{"ParkOnPointerMonitor"};

    // Windows kept on top; the list's buttons and status line as the ignore list's.
    TextBox OnTopOpacity{"OnTopOpacity", "100"};
    Label OpacityStatus{"OpacityStatus"};
    CheckBox OnTopSolidUnderPointer{"OnTopSolidUnderPointer"};
    ListChoice OnTopList{"OnTopList"};
    Button AddOnTopProgram{"AddOnTopProgram"};
    Button RemoveOnTopProgram{"RemoveOnTopProgram"};
    Label OnTopStatus{"OnTopStatus"};

    CheckBox RaiseOnFollow{"RaiseOnFollow"};
    TextBox RaiseAfter{"RaiseAfter", "0"};
    CheckBox LogDecisions{"LogDecisions"};
    // The focus follower's last decision while the window is open, or why a
    // raise delay was refused.
    Label LastDecision{"LastDecision"};

    Button CloseOptions{"CloseOptions"};

    std::vector<Control*> All();
    Control* Find(const std::string& name) override;
};

}  // namespace tav
