// The Options window's model: each control shows its option and stores the
// user's change at once (no OK, no Apply); hotkeys go through the hotkey
// feature, which registers a combination before it is stored.
#pragma once

#include <array>
#include <functional>

#include "app/hotkey_help.h"
#include "app/options.h"
#include "app/options_controls.h"
#include "focus/hotkeys.h"
#include "platform/platform.h"
#include "platform/window_events.h"
#include "platform/window_layout.h"

namespace tav {

class OptionsWindow final : public IViewEvents {
public:
    struct Uses {
        Options& options;
        Hotkeys& hotkeys;
        IWindowHost& host;
        HotkeyHelp& help;  // the main window's lines that name the hotkeys
    };
    explicit OptionsWindow(Uses u);
    OptionsWindow(const OptionsWindow&) = delete;
    OptionsWindow& operator=(const OptionsWindow&) = delete;

    // File > Options...: shows the window, or brings the open one forward.
    void Open();
    bool IsOpen() const { return open_; }
    void Close() { u_.host.CloseWindow(description_); }
    void OnTextBoxLeft(TextBox& box) override { CommitNumber(box); }
    // Takes what was typed and not yet taken; a refusal keeps the window open
    // once, with its note, and the next close puts back what is in force.
    bool CanClose() override;
    void OnClose() override;
    // While a hotkey box has the keyboard the program's own hotkeys are set
    // aside: a press of one is shown in the box instead (false: no box has it).
    bool PressedAside(HotkeyCombo combo);
    // Heard after the window closed (a pick the ignore list armed ends there).
    std::function<void()> onClosed;

    OptionsControls c;

private:
    void Wire();
    void Show(Option o);
    void ShowHotkeyRow(int row);
    void Typed(int row);
    bool Take(int row);
    void Escape(int row);
    void Keyboard(int row, bool has);
    void Cleared(int row);
    void Note(int row, const char* text);  // the row's note
    bool CommitNumber(TextBox& box, bool closing = false);
    void StoreFlag(CheckBox& box, Option o);

    Uses u_;
    WindowDescription description_;
    bool open_ = false;
    bool showing_ = false;        // our own SetValue is not the user's click
    bool changingHotkey_ = false;  // the row is shown once the change is done
    // A row's box shows a combination typed and not yet taken (Pending), or
    // one that was refused when taken (Refused): neither is in force.
    enum class Typing { None, Pending, Refused };
    std::array<Typing, kHotkeyActionCount> typing_{};
    int keyboardRow_ = -1;       // the row whose box has the keyboard
    bool closeRefused_ = false;  // the last close was refused
};

}  // namespace tav
