#include "focus/hotkey_text.h"

#include "platform/window_events.h"

namespace tav {
namespace {

struct ModifierName {
    int bit;
    const char* name;
};
// The order they are written in.
constexpr ModifierName kModifiers[] = {{kModCtrl, "Ctrl"}, {kModAlt, "Alt"}, {kModShift, "Shift"}, {kModWin, "Win"}};
constexpr int kAllModifiers = kModCtrl | kModAlt | kModShift | kModWin;

// Punctuation keys carry the characters they show on a US keyboard, the
// names the system's own hotkey box uses for them there.
constexpr KeyName kKeys[] = {
    {0x41, "A"}, {0x42, "B"}, {0x43, "C"}, {0x44, "D"}, {0x45, "E"}, {0x46, "F"}, {0x47, "G"},
    {0x48, "H"}, {0x49, "I"}, {0x4A, "J"}, {0x4B, "K"}, {0x4C, "L"}, {0x4D, "M"}, {0x4E, "N"},
    {0x4F, "O"}, {0x50, "P"}, {0x51, "Q"}, {0x52, "R"}, {0x53, "S"}, {0x54, "T"}, {0x55, "U"},
    {0x56, "V"}, {0x57, "W"}, {0x58, "X"}, {0x59, "Y"}, {0x5A, "Z"},
    {0x30, "0"}, {0x31, "1"}, {0x32, "2"}, {0x33, "3"}, {0x34, "4"},
    {0x35, "5"}, {0x36, "6"}, {0x37, "7"}, {0x38, "8"}, {0x39, "9"},
    {0x70, "F1"}, {0x71, "F2"}, {0x72, "F3"}, {0x73, "F4"}, {0x74, "F5"}, {0x75, "F6"},
    {0x76, "F7"}, {0x77, "F8"}, {0x78, "F9"}, {0x79, "F10"}, {0x7A, "F11"}, {0x7B, "F12"},
    {0x7C, "F13"}, {0x7D, "F14"}, {0x7E, "F15"}, {0x7F, "F16"}, {0x80, "F17"}, {0x81, "F18"},
    {0x82, "F19"}, {0x83, "F20"}, {0x84, "F21"}, {0x85, "F22"}, {0x86, "F23"}, {0x87, "F24"},
    {0x08, "Backspace"}, {0x09, "Tab"}, {0x0D, "Enter"}, {0x13, "Pause"}, {0x1B, "Esc"},
    {0x20, "Space"}, {0x21, "PageUp"}, {0x22, "PageDown"}, {0x23, "End"}, {0x24, "Home"},
    {0x25, "Left"}, {0x26, "Up"}, {0x27, "Right"}, {0x28, "Down"}, {0x2C, "PrintScreen"},
    {0x2D, "Insert"}, {0x2E, "Delete"}, {0x5D, "Menu"},
    {0x60, "Num0"}, {0x61, "Num1"}, {0x62, "Num2"}, {0x63, "Num3"}, {0x64, "Num4"},
    {0x65, "Num5"}, {0x66, "Num6"}, {0x67, "Num7"}, {0x68, "Num8"}, {0x69, "Num9"},
    {0x6A, "NumMultiply"}, {0x6B, "NumAdd"}, {0x6D, "NumSubtract"}, {0x6E, "NumDecimal"}, {0x6F, "NumDivide"},
    {0x90, "NumLock"}, {0x91, "ScrollLock"},
    {0xBA, ";"}, {0xBB, "="}, {0xBC, ","}, {0xBD, "-"}, {0xBE, "."}, {0xBF, "/"}, {0xC0, "`"},
    {0xDB, "["}, {0xDC, "\\"}, {0xDD, "]"}, {0xDE, "'"},
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

const char* NameOf(int key) {
    for (const KeyName& k : kKeys)
        if (k.key == key) return k.name;
    return nullptr;
}

// A global hotkey takes its combination from every program: a key alone or
// with Shift alone is one that people type, except a function key.
bool TypedKey(const HotkeyCombo& combo) {
    const bool functionKey = combo.key >= 0x70 && combo.key <= 0x87;
    return !functionKey && (combo.modifiers & (kModCtrl | kModAlt | kModWin)) == 0;
}

}  // namespace

std::span<const KeyName> KeyNames() { return kKeys; }

bool IsHotkeyKey(int key) { return NameOf(key) != nullptr; }

std::optional<HotkeyCombo> ParseHotkey(std::string_view text) {
    if (text.empty()) return HotkeyCombo{};
    HotkeyCombo combo;
    std::size_t nextModifier = 0;  // modifiers come in kModifiers' order, each once
    while (true) {
        const std::size_t plus = text.find('+');
        const std::string_view part = text.substr(0, plus);
        if (part.empty()) return {};
        if (plus == std::string_view::npos) {
            for (const KeyName& k : kKeys) {
                if (SameName(part, k.name)) {
                    combo.key = k.key;
                    if (TypedKey(combo)) return {};
                    return combo;
                }
            }
            return {};
        }
        std::size_t i = nextModifier;
        while (i < std::size(kModifiers) && !SameName(part, kModifiers[i].name)) ++i;
        if (i == std::size(kModifiers)) return {};
        combo.modifiers |= kModifiers[i].bit;
        nextModifier = i + 1;
        text.remove_prefix(plus + 1);
    }
}

bool HasHotkeyText(const HotkeyCombo& combo) {
    if ((combo.modifiers & ~kAllModifiers) != 0) return false;
    return combo.Off() ? combo.modifiers == 0 : NameOf(combo.key) != nullptr && !TypedKey(combo);
}

std::string PrintHotkey(const HotkeyCombo& combo) {
    if (combo.Off() || !HasHotkeyText(combo)) return {};
    std::string text;
    for (const ModifierName& m : kModifiers) {
        if (combo.modifiers & m.bit) {
            text += m.name;
            text += '+';
        }
    }
    return text + NameOf(combo.key);
}

}  // namespace tav
