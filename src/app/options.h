// The choices of the Options window: one text per option in the settings
// section "options", read once at start-up and kept, since ticks look at them
// many times a second and must never reach the registry.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tav {

enum class Option {
    HotkeyFocus,
    HotkeyTop,
    HotkeyBack,
    HotkeyPin,
    HotkeyUnpin,
    HotkeyWrap,
    HotkeyPark,
    SuspendKey,
    FollowAcrossMonitorsOnly,
    IgnorePrograms,
    MouseFollowsFocus,
    WrapCorner,
    WrapPush,
    WrapSkipTaskbar,
    ParkOnPointerMonitor,
    OnTopOpacity,
    OnTopSolidUnderPointer,
    OnTopPrograms,
    RaiseOnFollow,
    RaiseAfter,
    LogDecisions,
};
inline constexpr int kOptionCount = static_cast<int>(Option::LogDecisions) + 1;

// What a stored text must look like to be taken. Hotkey combinations and
// program lists are free text here; their owners parse them.
enum class OptionForm { Text, Flag, Number, ModifierKey };

struct OptionEntry {
    Option id;
    const char* key;
    const char* defaultText;
    OptionForm form;
    int min = 0, max = 0;  // for Number
};

// In the order of the Option values.
std::span<const OptionEntry> OptionsTable();
const OptionEntry& EntryOf(Option o);
// Whether text has the form the option takes (and lies in its range).
bool IsValidOptionText(Option o, const std::string& text);

inline constexpr const char* kOptionsSection = "options";

class Options {
public:
    explicit Options(ISettingsStore& store);
    // Reads every option. An absent value, one the store cannot read as text
    // and one of the wrong form all mean the default: nothing is shown and
    // nothing is written back, so a later version's value survives.
    void Load();
    const std::string& Text(Option o) const { return values_[Index(o)]; }
    bool Flag(Option o) const { return Text(o) == "1"; }
    int Number(Option o) const { return numbers_[Index(o)]; }
    // Stores and keeps text. false, and nothing kept, when the text has the
    // wrong form or the store refuses the write.
    bool Set(Option o, const std::string& text);
    // Called after each change that Set kept.
    void OnChange(std::function<void(Option)> listener);

private:
    static int Index(Option o) { return static_cast<int>(o); }
    void Keep(Option o, const std::string& text);

    ISettingsStore& store_;
    std::array<std::string, kOptionCount> values_;
    std::array<int, kOptionCount> numbers_{};
    std::vector<std::function<void(Option)>> listeners_;
};

}  // namespace tav
