// The Options window's model: each control shows its option and stores the
// user's change at once (no OK, no Apply); hotkeys go through the hotkey
// feature, which registers a combination before it is stored.
#pragma once

#include <functional>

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
    };
    explicit OptionsWindow(Uses u);
    OptionsWindow(const OptionsWindow&) = delete;
    OptionsWindow& operator=(const OptionsWindow&) = delete;

    // File > Options...: shows the window, or brings the open one forward.
    void Open();
    bool IsOpen() const { return open_; }
    void Close() { u_.host.CloseWindow(description_); }
    void OnTextBoxLeft(TextBox& box) override { CommitNumber(box); }
    void OnClose() override;
    // Heard after the window closed (a pick the ignore list armed ends there).
    std::function<void()> onClosed;

    OptionsControls c;

private:
    void Wire();
    void Show(Option o);
    void ShowHotkeyRow(int row);
    void Typed(int row);
    void Cleared(int row);
    void CommitNumber(TextBox& box);
    void StoreFlag(CheckBox& box, Option o);

    Uses u_;
    WindowDescription description_;
    bool open_ = false;
    bool showing_ = false;        // our own SetValue is not the user's click
    bool changingHotkey_ = false;  // the row is shown once the change is done
};

}  // namespace tav
