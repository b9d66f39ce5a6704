#include "app/options_window.h"

#include "app/options_layout.h"
#include "app/texts.h"
#include "focus/hotkey_text.h"

namespace tav {
namespace {

struct FlagBox {
    CheckBox OptionsControls::*box;
    Option option;
};
constexpr FlagBox kFlags[] = {
    {&OptionsControls::AcrossMonitors, Option::FollowAcrossMonitorsOnly},
    {&OptionsControls::MouseFollowsFocus, Option::MouseFollowsFocus},
    {&OptionsControls::WrapSkipTaskbar, Option::WrapSkipTaskbar},
    {&OptionsControls::ParkOnPointerMonitor, Option::ParkOnPointerMonitor},
    {&OptionsControls::OnTopSolidUnderPointer, Option::OnTopSolidUnderPointer},
    {&OptionsControls::RaiseOnFollow, Option::RaiseOnFollow},
    {&OptionsControls::LogDecisions, Option::LogDecisions},
};

struct NumberBox {
    TextBox OptionsControls::*box;
    Option option;
    const char* range;
    Label OptionsControls::*status;  // where a refusal is told
};
constexpr NumberBox kNumbers[] = {
    {&OptionsControls::WrapCorner, Option::WrapCorner, texts::kWrapCornerRange, &OptionsControls::WrapStatus},
    {&OptionsControls::WrapPush, Option::WrapPush, texts::kWrapPushRange, &OptionsControls::WrapStatus},
    {&OptionsControls::OnTopOpacity, Option::OnTopOpacity, texts::kOnTopOpacityRange, &OptionsControls::OpacityStatus},
    {&OptionsControls::RaiseAfter, Option::RaiseAfter, texts::kRaiseAfterRange, &OptionsControls::LastDecision},
};

// The drop-down's rows; the first one stores "".
constexpr const char* kSuspendKeys[] = {texts::kSuspendKeyNone, "Ctrl", "Alt", "Win"};

const char* StateText(HotkeyState s) {
    switch (s) {
        case HotkeyState::Ok: return "";
        case HotkeyState::Taken: return texts::kHotkeyTaken;
        case HotkeyState::Shared: return texts::kHotkeyShared;
        case HotkeyState::Unusable: return texts::kHotkeyUnusable;
        case HotkeyState::NotStored: return texts::kOptionNotStored;
        case HotkeyState::Reserved: return texts::kHotkeyReserved;
    }
    return "";
}

std::vector<std::string> ProgramsOf(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        std::string name = list.substr(start, end - start);
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
        start = end + 1;
    }
    return names;
}

}  // namespace

OptionsWindow::OptionsWindow(Uses u) : u_(u), description_(OptionsWindowDescription()) {
    std::vector<std::string> keys(std::begin(kSuspendKeys), std::end(kSuspendKeys));
    c.SuspendKey.SetItems(std::move(keys));
    Wire();
    u_.options.OnChange([this](Option o) { Show(o); });
}

void OptionsWindow::Wire() {
    for (int row = 0; row < kHotkeyActionCount; ++row) {
        HotkeyBox& key = c.hotkeys[row].Key;
        key.onTyped = [this, row] { Typed(row); };
        key.onEvent = [this, row](HotkeyBox::Event e) {
            using E = HotkeyBox::Event;
            if (e == E::Escape) Escape(row);
            else if (e == E::GotKeyboard || e == E::LostKeyboard) Keyboard(row, e == E::GotKeyboard);
            else Take(row);
        };
        c.hotkeys[row].Clear.onClick = [this, row] { Cleared(row); };
    }
    c.SuspendKey.onSelected = [this] {
        const int i = c.SuspendKey.Selected();
        const std::string text = i <= 0 ? "" : kSuspendKeys[i];
        if (!u_.options.Set(Option::SuspendKey, text)) Show(Option::SuspendKey);
    };
    for (const FlagBox& f : kFlags) {
        CheckBox& box = c.*f.box;
        box.onClick = [this, &box, o = f.option] { StoreFlag(box, o); };
    }
    c.CloseOptions.onClick = [this] { Close(); };
}

void OptionsWindow::Open() {
    if (!open_) {
        for (const OptionEntry& e : OptionsTable()) Show(e.id);
        for (const NumberBox& n : kNumbers) (c.*n.status).SetCaption("");
        for (int row = 0; row < kHotkeyActionCount; ++row) Note(row, "");
        for (int row = 0; row < kHotkeyActionCount; ++row) ShowHotkeyRow(row);
        typing_.fill(Typing::None);
        closeRefused_ = false;
    }
    open_ = true;
    u_.host.OpenWindow(description_, c, *this);
}

bool OptionsWindow::CanClose() {
    // A number or a combination typed but not yet left counts as entered.
    // Closed again after the note, what is in force stays, as it was shown.
    const bool again = closeRefused_;
    bool taken = true;
    for (int row = 0; row < kHotkeyActionCount; ++row)
        if (typing_[row] == Typing::Pending && !Take(row)) taken = false;
    for (const NumberBox& n : kNumbers)
        if (!CommitNumber(c.*n.box, !again)) taken = false;
    closeRefused_ = !taken && !again;
    return taken || again;
}

void OptionsWindow::OnClose() {
    open_ = false;
    if (keyboardRow_ >= 0) Keyboard(keyboardRow_, false);
    if (onClosed) onClosed();
}

void OptionsWindow::Show(Option o) {
    const std::string& text = u_.options.Text(o);
    showing_ = true;
    for (int row = 0; row < kHotkeyActionCount; ++row)
        if (OptionOf(static_cast<HotkeyAction>(row)) == o && !changingHotkey_) ShowHotkeyRow(row);
    for (const FlagBox& f : kFlags)
        if (f.option == o) (c.*f.box).SetValue(text == "1" ? 1 : 0);
    for (const NumberBox& n : kNumbers)
        if (n.option == o) (c.*n.box).SetText(text);
    if (o == Option::SuspendKey) {
        int index = 0;
        for (int i = 1; i < static_cast<int>(std::size(kSuspendKeys)); ++i)
            if (text == kSuspendKeys[i]) index = i;
        c.SuspendKey.SetSelected(index);
    }
    if (o == Option::IgnorePrograms) c.IgnoreList.SetItems(ProgramsOf(text));
    if (o == Option::OnTopPrograms) c.OnTopList.SetItems(ProgramsOf(text));
    showing_ = false;
}

// The combination in force; while a stored one is refused (taken at start-up,
// another action's), that one with the reason, so the user sees what to move.
void OptionsWindow::ShowHotkeyRow(int row) {
    const auto action = static_cast<HotkeyAction>(row);
    const HotkeyState state = u_.hotkeys.StateOf(action);
    HotkeyCombo shown = u_.hotkeys.InForce(action);
    if (state != HotkeyState::Ok) {
        if (auto stored = ParseHotkey(u_.options.Text(OptionOf(action)))) shown = *stored;
        Note(row, StateText(state));
    }
    c.hotkeys[row].Key.SetCombo(shown);
}

// Shown, not taken: a key pressed by chance (the pointer rested on the
// window, a letter meant for another program) must change nothing.
void OptionsWindow::Typed(int row) {
    const auto action = static_cast<HotkeyAction>(row);
    const HotkeyCombo combo = c.hotkeys[row].Key.Combo();
    if (combo.Off()) return;  // modifiers held, no key yet
    if (combo == u_.hotkeys.InForce(action) && u_.hotkeys.StateOf(action) == HotkeyState::Ok) {
        typing_[row] = Typing::None;
        Note(row, "");
        return;
    }
    typing_[row] = Typing::Pending;
    const HotkeyState state = u_.hotkeys.Check(action, combo);
    Note(row, state == HotkeyState::Ok ? texts::kHotkeyPressEnter : StateText(state));
}

// Enter, or the box left: the typed combination is asked for. A refused one
// stays in the box beside its reason; the previous one keeps working until
// the user picks another or clears the row.
bool OptionsWindow::Take(int row) {
    if (typing_[row] != Typing::Pending) return true;
    changingHotkey_ = true;
    const HotkeyState state = u_.hotkeys.Change(static_cast<HotkeyAction>(row), c.hotkeys[row].Key.Combo());
    changingHotkey_ = false;
    Note(row, StateText(state));
    typing_[row] = state == HotkeyState::Ok ? Typing::None : Typing::Refused;
    u_.help.Show();
    return state == HotkeyState::Ok;
}

// Esc puts back what is in force; with nothing typed it closes, as anywhere.
void OptionsWindow::Escape(int row) {
    if (typing_[row] == Typing::None) {
        Close();
        return;
    }
    typing_[row] = Typing::None;
    Note(row, "");
    ShowHotkeyRow(row);
}

void OptionsWindow::Keyboard(int row, bool has) {
    if (has) {
        keyboardRow_ = row;
    } else if (keyboardRow_ == row) {
        keyboardRow_ = -1;
    }
}

// One of our own hotkeys pressed while a box has the keyboard: it does
// nothing, and the box shows it like any other combination typed (another
// action's, so the row says so).
bool OptionsWindow::PressedAside(HotkeyCombo combo) {
    if (keyboardRow_ < 0) return false;
    c.hotkeys[keyboardRow_].Key.SetCombo(combo);
    Typed(keyboardRow_);
    return true;
}

void OptionsWindow::Note(int row, const char* text) { c.hotkeys[row].State.SetCaption(text); }

void OptionsWindow::Cleared(int row) {
    typing_[row] = Typing::None;
    changingHotkey_ = true;
    const HotkeyState state = u_.hotkeys.Change(static_cast<HotkeyAction>(row), {});
    changingHotkey_ = false;
    Note(row, StateText(state));
    if (state == HotkeyState::Ok) c.hotkeys[row].Key.SetCombo({});
    u_.help.Show();
}

// Closing with a number out of range keeps it in its box beside the range
// and the value in force, so the user sees what would be lost.
bool OptionsWindow::CommitNumber(TextBox& box, bool closing) {
    for (const NumberBox& n : kNumbers) {
        if (&(c.*n.box) != &box) continue;
        const std::string& inForce = u_.options.Text(n.option);
        if (box.Text() == inForce) return true;
        Label& status = c.*n.status;
        if (u_.options.Set(n.option, box.Text())) {
            status.SetCaption("");
            return true;
        }
        std::string note = IsValidOptionText(n.option, box.Text()) ? texts::kOptionNotStored : n.range;
        if (closing) {
            note += texts::kValueInForce;
            note += inForce;
            note += '.';
            status.SetCaption(std::move(note));
            return false;
        }
        status.SetCaption(note);
        box.SetText(inForce);
        return false;
    }
    return true;
}

void OptionsWindow::StoreFlag(CheckBox& box, Option o) {
    if (showing_) return;
    // Set refuses a greyed 2; so does the store at times: the box shows what is kept.
    if (!u_.options.Set(o, box.Value() == 1 ? "1" : "0")) Show(o);
}

}  // namespace tav
