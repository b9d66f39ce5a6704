#include "focus/hotkeys.h"

#include "app/conversions.h"
#include "focus/hotkey_text.h"

namespace tav {

namespace {

constexpr Option kOptionOf[kHotkeyActionCount] = {
    Option::HotkeyFocus, Option::HotkeyTop,  Option::HotkeyBack, Option::HotkeyPin,
    Option::HotkeyUnpin, Option::HotkeyWrap, Option::HotkeyPark,
};

// Each action has two ids and takes turns with them, so that a new
// combination can be registered while the old one still holds.
constexpr int kSpareIdOffset = 16;
int FirstId(int index) { return index + 1; }

// The stored combination, or the default when the text is no hotkey.
HotkeyCombo StoredCombo(const Options& options, Option o) {
    if (auto combo = ParseHotkey(options.Text(o))) return *combo;
    return ParseHotkey(EntryOf(o).defaultText).value_or(HotkeyCombo{});
}

constexpr int kVkTab = 0x09, kVkEnter = 0x0D, kVkEsc = 0x1B, kVkSpace = 0x20, kVkDelete = 0x2E, kVkF4 = 0x73;

bool IsLetter(int key) { return key >= 'A' && key <= 'Z'; }
bool IsDigit(int key) { return key >= '0' && key <= '9'; }
// The keys that type something: letters, digits, the punctuation keys, the
// number pad's digits and signs, Space, Enter, Tab and Backspace.
bool TypesACharacter(int key) {
    return IsLetter(key) || IsDigit(key) || (key >= 0xBA && key <= 0xDE) || (key >= 0x60 && key <= 0x6F) ||
           key == kVkSpace || key == kVkEnter || key == kVkTab || key == 0x08;
}

struct SystemCombo {
    int modifiers;
    int key;
};
// Taken by Windows before any program sees them, or answered by every window.
constexpr SystemCombo kSystemCombos[] = {
    {kModAlt, kVkTab},   {kModAlt | kModShift, kVkTab}, {kModAlt, kVkEsc},
    {kModAlt | kModShift, kVkEsc}, {kModAlt, kVkSpace}, {kModAlt, kVkF4},
    {kModCtrl, kVkEsc},  {kModCtrl | kModShift, kVkEsc}, {kModWin, 'L'},
    {kModCtrl | kModAlt, kVkDelete},
};

}  // namespace

bool BelongsToWindows(HotkeyCombo combo) {
    if (combo.Off()) return false;
    // F13 to F24 are there for such uses: no program answers them.
    if (combo.modifiers == 0) return combo.key < 0x7C || combo.key > 0x87;
    if (combo.modifiers == kModShift && TypesACharacter(combo.key)) return true;
    if (combo.modifiers == kModAlt && (IsLetter(combo.key) || IsDigit(combo.key))) return true;
    for (const SystemCombo& s : kSystemCombos)
        if (s.modifiers == combo.modifiers && s.key == combo.key) return true;
    return false;
}

Option OptionOf(HotkeyAction a) { return kOptionOf[static_cast<int>(a)]; }

std::string Hotkeys::RegisterAll() {
    std::string taken;
    for (int i = 0; i < kHotkeyActionCount; ++i) {
        const HotkeyCombo combo = StoredCombo(u_.options, kOptionOf[i]);
        if (combo.Off()) continue;
        if (!HasHotkeyText(combo)) {
            state_[i] = HotkeyState::Unusable;
            continue;
        }
        // Stored by hand, or by an older version that took whatever was typed.
        if (BelongsToWindows(combo)) {
            state_[i] = HotkeyState::Reserved;
            continue;
        }
        bool shared = false;
        for (int j = 0; j < i; ++j) shared = shared || inForce_[j] == combo;
        if (shared) {
            state_[i] = HotkeyState::Shared;
            continue;
        }
        if (!u_.hotkeys.Register(FirstId(i), combo)) {
            state_[i] = HotkeyState::Taken;
            if (!taken.empty()) taken += ", ";
            taken += PrintHotkey(combo);
            continue;
        }
        id_[i] = FirstId(i);
        inForce_[i] = combo;
    }
    return taken;
}

HotkeyState Hotkeys::Check(HotkeyAction a, HotkeyCombo combo) const {
    if (BelongsToWindows(combo)) return HotkeyState::Reserved;
    if (!HasHotkeyText(combo)) return HotkeyState::Unusable;
    for (int j = 0; j < kHotkeyActionCount; ++j)
        if (j != Index(a) && !combo.Off() && inForce_[j] == combo) return HotkeyState::Shared;
    return HotkeyState::Ok;
}

HotkeyState Hotkeys::Change(HotkeyAction a, HotkeyCombo combo) {
    const int i = Index(a);
    const Option option = kOptionOf[i];
    if (const HotkeyState verdict = Check(a, combo); verdict != HotkeyState::Ok) return verdict;
    const std::string text = PrintHotkey(combo);
    if (combo == inForce_[i] && state_[i] == HotkeyState::Ok && u_.options.Text(option) == text) return HotkeyState::Ok;
    if (combo.Off()) {
        if (!u_.options.Set(option, "")) return HotkeyState::NotStored;
        if (id_[i] != 0) u_.hotkeys.Unregister(id_[i]);
        id_[i] = 0;
        inForce_[i] = {};
        state_[i] = HotkeyState::Ok;
        return HotkeyState::Ok;
    }
    if (combo == inForce_[i]) {
        // In force already (the stored text was another spelling of it).
        if (!u_.options.Set(option, text)) return HotkeyState::NotStored;
        state_[i] = HotkeyState::Ok;
        return HotkeyState::Ok;
    }
    const int spare = id_[i] == FirstId(i) ? FirstId(i) + kSpareIdOffset : FirstId(i);
    if (!u_.hotkeys.Register(spare, combo)) return HotkeyState::Taken;
    if (!u_.options.Set(option, text)) {
        u_.hotkeys.Unregister(spare);
        return HotkeyState::NotStored;
    }
    if (id_[i] != 0) u_.hotkeys.Unregister(id_[i]);
    id_[i] = spare;
    inForce_[i] = combo;
    state_[i] = HotkeyState::Ok;
    return HotkeyState::Ok;
}

void Hotkeys::HandleHotkey(int keyCode, int modifierState) {
    const HotkeyCombo pressed{modifierState, keyCode};
    if (pressed.Off()) return;
    for (int i = 0; i < kHotkeyActionCount; ++i) {
        if (id_[i] != 0 && inForce_[i] == pressed) {
            Run(static_cast<HotkeyAction>(i));
            return;
        }
    }
}

void Hotkeys::Run(HotkeyAction a) {
    u_.errors.Guard([&](int& step) {
        step = 2;
        FocusTracker& tracker = u_.focusTracker;
        switch (a) {
            case HotkeyAction::Focus:
                if (!u_.focusSwitch.IsEnabled())
                    u_.focusSwitch.EnableFocusing();
                else
                    u_.focusSwitch.DisableFocusing();
                break;
            case HotkeyAction::Top:
                u_.desktop.MakeTopmost(tracker.HotkeyTarget);
                u_.onTop.MadeTopmost(tracker.HotkeyTarget);
                break;
            case HotkeyAction::Back:
                // To the bottom, not merely out of the topmost band.
                u_.desktop.SendToBack(tracker.HotkeyTarget);
                u_.onTop.SentBack(tracker.HotkeyTarget);
                break;
            case HotkeyAction::Pin:
                u_.PinnedWindow = DecimalText(tracker.HotkeyTarget);
                break;
            case HotkeyAction::Unpin:
                if (u_.PinnedWindow.empty()) break;
                u_.PinnedWindow.clear();
                tracker.PinReleased();
                break;
            case HotkeyAction::Wrap:
                step = 3;
                if (u_.TimerWrap.Enabled())
                    u_.Command10.Click();
                else
                    u_.Command20.Click();
                break;
            case HotkeyAction::Park:
                step = 4;
                u_.Check2.UserClick();
                break;
        }
    });
}

}  // namespace tav
