#include "app/options.h"

#include "platform/errors.h"

namespace tav {
namespace {

using O = Option;
using F = OptionForm;
constexpr OptionEntry kOptions[] = {
    {O::HotkeyFocus, "HotkeyFocus", "Ctrl+Shift+F", F::Text},
    {O::HotkeyTop, "HotkeyTop", "Ctrl+Shift+T", F::Text},
    {O::HotkeyBack, "HotkeyBack", "Ctrl+Shift+R", F::Text},
    {O::HotkeyPin, "HotkeyPin", "Ctrl+Shift+A", F::Text},
    {O::HotkeyUnpin, "HotkeyUnpin", "Ctrl+Shift+Q", F::Text},
    {O::HotkeyWrap, "HotkeyWrap", "", F::Text},
    {O::HotkeyPark, "HotkeyPark", "", F::Text},
    {O::SuspendKey, "SuspendKey", "", F::ModifierKey},
    {O::FollowAcrossMonitorsOnly, "FollowAcrossMonitorsOnly", "0", F::Flag},
    {O::IgnorePrograms, "IgnorePrograms", "", F::Text},
    {O::MouseFollowsFocus, "MouseFollowsFocus", "0", F::Flag},
    {O::WrapCorner, "WrapCorner", "0", F::Number, 0, 200},
    {O::WrapPush, "WrapPush", "0", F::Number, 0, 400},
    {O::WrapSkipTaskbar, "WrapSkipTaskbar", "0", F::Flag},
    {O::ParkOnPointerMonitor, "ParkOnPointerMonitor", "0", F::Flag},
    {O::OnTopOpacity, "OnTopOpacity", "100", F::Number, 20, 100},
    {O::OnTopSolidUnderPointer, "OnTopSolidUnderPointer", "0", F::Flag},
    {O::OnTopPrograms, "OnTopPrograms", "", F::Text},
    {O::RaiseOnFollow, "RaiseOnFollow", "1", F::Flag},
    {O::RaiseAfter, "RaiseAfter", "0", F::Number, 0, 10000},
    {O::LogDecisions, "LogDecisions", "0", F::Flag},
};
static_assert(std::size(kOptions) == kOptionCount);

// Plain decimal digits only: these values are written by the Options window,
// and anything else was put there by hand and is not guessed at.
bool ReadDigits(const std::string& text, int max, int& out) {
    if (text.empty() || text.size() > 5) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > max) return false;
    out = v;
    return true;
}

}  // namespace

std::span<const OptionEntry> OptionsTable() { return kOptions; }

const OptionEntry& EntryOf(Option o) { return kOptions[static_cast<int>(o)]; }

bool IsValidOptionText(Option o, const std::string& text) {
    const OptionEntry& e = EntryOf(o);
    int n = 0;
    switch (e.form) {
        case F::Text: return true;
        case F::Flag: return text == "0" || text == "1";
        case F::Number: return ReadDigits(text, e.max, n) && n >= e.min;
        case F::ModifierKey: return text.empty() || text == "Ctrl" || text == "Alt" || text == "Win";
    }
    return false;
}

Options::Options(ISettingsStore& store) : store_(store) {
    for (const OptionEntry& e : kOptions) Keep(e.id, e.defaultText);
}

void Options::Load() {
    for (const OptionEntry& e : kOptions) {
        std::optional<std::string> stored;
        try {
            stored = store_.Read(kOptionsSection, e.key);
        } catch (const RuntimeError&) {
            stored.reset();  // not text: as if never written
        }
        Keep(e.id, stored && IsValidOptionText(e.id, *stored) ? *stored : e.defaultText);
    }
}

bool Options::Set(Option o, const std::string& text) {
    if (!IsValidOptionText(o, text)) return false;
    try {
        store_.Write(kOptionsSection, EntryOf(o).key, text);
    } catch (const RuntimeError&) {
        return false;
    }
    Keep(o, text);
    for (auto& listener : listeners_) listener(o);
    return true;
}

void Options::OnChange(std::function<void(Option)> listener) { listeners_.push_back(std::move(listener)); }

void Options::Keep(Option o, const std::string& text) {
    values_[Index(o)] = text;
    int n = 0;
    numbers_[Index(o)] = EntryOf(o).form == F::Number && ReadDigits(text, EntryOf(o).max, n) ? n : 0;
}

}  // namespace tav
