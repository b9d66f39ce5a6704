#include "app/options_controls.h"

namespace tav {

HotkeyRow::HotkeyRow(const char* name)
    : Key(std::string("Key") + name), Clear(std::string("Clear") + name), State(std::string("State") + name) {}

std::vector<Control*> OptionsControls::All() {
    std::vector<Control*> all;
    for (HotkeyRow& row : hotkeys) all.insert(all.end(), {&row.Key, &row.Clear, &row.State});
    all.insert(all.end(), {&SuspendKey, &AcrossMonitors, &MouseFollowsFocus, &IgnoreList, &AddProgram, &RemoveProgram,
                           &IgnoreStatus, &WrapCorner, &WrapPush, &WrapStatus, &WrapSkipTaskbar,
                           &ParkOnPointerMonitor, &OnTopOpacity, &OpacityStatus, &OnTopSolidUnderPointer,
                           &OnTopList, &AddOnTopProgram, &RemoveOnTopProgram, &OnTopStatus,
                           &RaiseOnFollow, &RaiseAfter, &LogDecisions, &LastDecision, &CloseOptions});
    return all;
}

Control* OptionsControls::Find(const std::string& name) {
    for (Control* c : All())
        if (c->Name() == name) return c;
    return nullptr;
}

}  // namespace tav
