#include "platform/control_binding.h"

namespace tav {

Control* BoundControl(IControlSet& controls, const LayoutEntry& entry) {
    Control* c = controls.Find(entry.name);
    if (!c) return nullptr;
    switch (entry.kind) {
        case ControlKind::Label: return dynamic_cast<Label*>(c);
        case ControlKind::Button: return dynamic_cast<Button*>(c);
        case ControlKind::CheckBox: return dynamic_cast<CheckBox*>(c);
        case ControlKind::TextBox: return dynamic_cast<TextBox*>(c);
        case ControlKind::Lamp: return dynamic_cast<Lamp*>(c);
        case ControlKind::HotkeyBox: return dynamic_cast<HotkeyBox*>(c);
        case ControlKind::DropDown:
        case ControlKind::ListBox: return dynamic_cast<ListChoice*>(c);
        case ControlKind::Frame:
        case ControlKind::FieldLabel: break;
    }
    return nullptr;
}

MenuItem* BoundMenuItem(IControlSet& controls, const MenuEntry& entry) {
    return dynamic_cast<MenuItem*>(controls.Find(entry.name));
}

}  // namespace tav
