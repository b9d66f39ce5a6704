// A hotkey as the user reads and stores it: "Ctrl+Shift+F", modifiers among
// Ctrl, Alt, Shift, Win in that order, then one key name; "" is no hotkey.
// The key is a Windows virtual-key code: those numbers are fixed and the same
// on every keyboard layout, so they can live in the core as plain numbers.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tav {

struct KeyName {
    int key;
    const char* name;
};
// Every key a hotkey can use, with the name it is written with.
std::span<const KeyName> KeyNames();
bool IsHotkeyKey(int key);

// nullopt when the text is no hotkey of this form: an unknown key or
// modifier, modifiers out of order or twice, an empty part, blanks, or a key
// without Ctrl, Alt or Win (a function key may stand alone). Names are read
// in any case. "" gives the off combination.
std::optional<HotkeyCombo> ParseHotkey(std::string_view text);
// Whether the combination has a stored form: not for a key without a name,
// a modifier bit that is none of the four, modifiers without a key, or a key
// that needs Ctrl, Alt or Win and has none of them.
bool HasHotkeyText(const HotkeyCombo& combo);
// The stored form; "" for off, and for a combination without a stored form.
std::string PrintHotkey(const HotkeyCombo& combo);

}  // namespace tav
