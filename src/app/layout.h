// The one description of the main window: every control, its caption, place
// (twips, relative to its container) and font. Views build themselves from it.
#pragma once

#include <span>

namespace tav {

enum class ControlKind { Frame, Label, Button, CheckBox, TextBox, Lamp };

struct FontSpec {
    const char* face = nullptr;  // nullptr: the default dialog font
    double points = 0;
    bool bold = false;
};

struct LayoutEntry {
    const char* name;
    ControlKind kind;
    const char* container;  // nullptr: the window's client area
    const char* caption;
    int left, top, width, height;
    FontSpec font;
};

struct MenuEntry {
    const char* menu;     // name of the drop-down it belongs to
    const char* caption;  // "-" never used: no separators in this window
    const char* name;
};

struct MenuHeader {
    const char* name;
    const char* caption;
};

inline constexpr int kWindowWidthTwips = 9855;
inline constexpr int kWindowHeightTwips = 6225;

std::span<const LayoutEntry> WindowLayout();
std::span<const MenuHeader> MenuHeaders();
std::span<const MenuEntry> MenuItems();

}  // namespace tav
