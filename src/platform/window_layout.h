// The shape of a window description as a view reads it: controls with their
// kind, container, caption, place in twips and font, and the menu bar. The
// main window's own table stands in app/layout.
#pragma once

#include <span>

namespace tav {

// FieldLabel: a fixed text that names the control after it; its mnemonic
// takes the keyboard there. DropDown and ListBox both show a ListChoice.
enum class ControlKind { Frame, Label, Button, CheckBox, TextBox, Lamp, FieldLabel, HotkeyBox, DropDown, ListBox };

struct FontStyle {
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
    FontStyle font;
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

struct WindowDescription {
    std::span<const LayoutEntry> layout;  // frames before what they contain
    std::span<const MenuHeader> menus;
    std::span<const MenuEntry> menuItems;
    int widthTwips = 0, heightTwips = 0;  // the client area
    // A window of the program besides the main one: its title, and the name
    // that tells its kind of window apart. nullptr: the main window. Such a
    // window is clicked, never followed into: keys typed while the pointer
    // only rests on it go on to the window the user typed in.
    const char* title = nullptr;
    const char* windowName = nullptr;
    // The control that has the keyboard each time the window opens.
    const char* firstFocus = nullptr;
};

}  // namespace tav
