// Hotkey texts: any text is either refused or read as a combination that
// prints back as the same text up to case and reads again as itself; and any
// combination (from the input's first two bytes) that has a text reads back
// from it unchanged.
#include <cstdint>
#include <string>

#include "focus/hotkey_text.h"
#include "platform/window_events.h"
#include "check.h"

namespace {

using fuzzcheck::Disagree;

std::string Show(const std::optional<tav::HotkeyCombo>& c) {
    return c ? "mods " + std::to_string(c->modifiers) + " key " + std::to_string(c->key) : "refused";
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameUpToCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// A key alone or with Shift alone is one people type, so it is never a
// hotkey and has no text; a function key (F1 to F24) is the exception.
bool Typed(const tav::HotkeyCombo& c) {
    const bool functionKey = c.key >= 0x70 && c.key <= 0x87;
    return !functionKey && (c.modifiers & (tav::kModCtrl | tav::kModAlt | tav::kModWin)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto combo = tav::ParseHotkey(text)) {
        if (!tav::HasHotkeyText(*combo)) Disagree("HasHotkeyText(ParseHotkey(text))", text, "-", "no text", Show(combo));
        const std::string printed = tav::PrintHotkey(*combo);
        if (!SameUpToCase(printed, text)) Disagree("PrintHotkey(ParseHotkey(text))", text, "-", printed, "the text");
        const auto again = tav::ParseHotkey(printed);
        if (again != combo) Disagree("ParseHotkey(PrintHotkey(x))", text, "-", Show(again), Show(combo));
    }

    if (size < 2) return 0;
    const tav::HotkeyCombo combo{data[0] & 0x1F, data[1]};
    if (tav::HasHotkeyText(combo)) {
        const auto back = tav::ParseHotkey(tav::PrintHotkey(combo));
        if (back != combo) Disagree("ParseHotkey(PrintHotkey(x))", text.substr(0, 2), "-", Show(back), Show(combo));
    } else if (tav::IsHotkeyKey(combo.key) && combo.modifiers < 16 && !Typed(combo)) {
        Disagree("PrintHotkey", text.substr(0, 2), "-", "no text", Show(combo));
    }
    return 0;
}
