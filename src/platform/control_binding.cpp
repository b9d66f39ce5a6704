#include "platform/control_binding.h"

namespace tav {

Control* BoundControl(IControlSet& controls, const LayoutEntry& entry) {
    Control* c = controls.Find(entry.name);
    if (!c) return nullptr;
    switch (entry.kind) {
        case ControlKind::Label: return ControlAs<Label>(c);
        case ControlKind::Button: return ControlAs<Button>(c);
        case ControlKind::CheckBox: return ControlAs<CheckBox>(c);
        case ControlKind::TextBox: return ControlAs<TextBox>(c);
        case ControlKind::Lamp: return ControlAs<Lamp>(c);
        case ControlKind::HotkeyBox: return ControlAs<HotkeyBox>(c);
        case ControlKind::DropDown:
        case ControlKind::ListBox: return ControlAs<ListChoice>(c);
        case ControlKind::Frame:
        case ControlKind::FieldLabel: break;
    }
    return nullptr;
}

MenuItem* BoundMenuItem(IControlSet& controls, const MenuEntry& entry) {
    return ControlAs<MenuItem>(controls.Find(entry.name));
}

}  // namespace tav
