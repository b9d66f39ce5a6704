// What the platform contract needs besides the platform's own interfaces: a
// way to set the desk up as other programs and the user would (windows of
// another program, a confining rectangle, a hotkey someone else holds, a
// stored value of any registry type) and to look at what only the system
// knows (the z-order, the tray). Test-only: the program never sees it. One
// implementation drives the simulated desktop, the other the real one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/follow_input.h"
#include "platform/platform.h"
#include "platform/window_events.h"

namespace tav::contract {

// A window of another program. Without owner or parent it is an unowned
// top-level window.
struct WindowShape {
    std::string title = "Contract window";
    std::int32_t left = 100, top = 100, right = 400, bottom = 300;
    WindowHandle owner = 0;    // an owned top-level window
    bool popup = true;         // WS_POPUP (dialogs are); else an overlapped owned window
    WindowHandle parent = 0;   // a child window, placed in screen coordinates
    bool hidden = false;       // never shown
    bool minimized = false;    // shown minimized, not activated
    bool clickThrough = false; // WS_EX_LAYERED | WS_EX_TRANSPARENT, as overlays are
    bool disabled = false;
    bool topmost = false;
    bool noActivate = false;   // WS_EX_NOACTIVATE
};

// The registry types a stored setting may have been given from outside.
enum class StoredType { Text, ExpandText, MultiText, Dword, Qword, Binary };

// What the desk reported to the program while a case ran.
struct Reports {
    int keys = 0;
    int buttons = 0;
    int motions = 0;
    std::vector<WindowHandle> foregrounds;  // OnForegroundChanged, in order
    std::vector<bool> ours;
    int hotkeys = 0;
};

// Counts what the desk reports to the program, for the cases to read.
class ReportsRecorder final : public IWindowEvents {
public:
    explicit ReportsRecorder(Reports& r) : r_(r) {}
    void OnTextBoxLeft(TextBox&) override {}
    void OnClose() override {}
    void OnTimer(int) override {}
    void OnHotkey(int, int) override { ++r_.hotkeys; }
    void OnTrayPress(TrayPress) override {}
    void OnForegroundChanged(WindowHandle w, bool ours) override {
        r_.foregrounds.push_back(w);
        r_.ours.push_back(ours);
    }
    void OnKeyPressed() override { ++r_.keys; }
    void OnMouseButtonPressed() override { ++r_.buttons; }
    void OnMouseMotion(int, int, bool) override { ++r_.motions; }

private:
    Reports& r_;
};

class IContractDesk {
public:
    virtual ~IContractDesk() = default;

    // The platform as the program gets it.
    virtual IDesktop& Desktop() = 0;
    virtual ISettingsStore& Store() = 0;
    virtual IShell& Shell() = 0;
    virtual IFiles& Files() = 0;
    virtual IHotkeys& Hotkeys() = 0;
    virtual IFollowInput& Follow() = 0;
    // What came through IWindowEvents; cleared at the start of each case.
    virtual Reports& Reported() = 0;

    // After each case: its windows closed, the pointer free, every hotkey
    // of the other program given back.
    virtual void EndCase() = 0;
    // Lets the system finish what it does after a call returns (a foreground
    // change, a posted window move, a posted tray delete, raw input) and
    // delivers what is waiting to the program.
    virtual void Settle() = 0;
    // A window of another program; 0 when it could not be made.
    virtual WindowHandle Open(const WindowShape& shape) = 0;
    // A modal dialog up over owner (owned by it, the owner disabled), active.
    virtual WindowHandle OpenModal(const std::string& title, WindowHandle owner) = 0;
    virtual void Close(WindowHandle w) = 0;
    // The user brings w forward (a click on it).
    virtual void UserActivates(WindowHandle w) = 0;
    // The user's input, as the devices report it.
    virtual void UserTypesKey() = 0;
    virtual void UserPressesButton() = 0;  // over a window of the program's own
    virtual void UserMovesMouse(int dx, int dy) = 0;

    virtual WindowHandle Foreground() = 0;
    virtual bool IsTopmost(WindowHandle w) = 0;
    // Whether a lies above b (both top-level).
    virtual bool Above(WindowHandle a, WindowHandle b) = 0;

    // ClipCursor; nullopt frees the pointer.
    virtual void Confine(std::optional<MonitorArea> area) = 0;
    // Another program registers the combination; false when it is held.
    virtual bool OtherProgramTakes(HotkeyCombo combo) = 0;
    virtual void OtherProgramReleases(HotkeyCombo combo) = 0;

    // The section the cases store under, removed again at the end.
    virtual std::string ScratchSection() = 0;
    virtual void StoreRaw(const std::string& section, const std::string& key, StoredType type,
                          const std::vector<std::uint8_t>& bytes) = 0;
    // A folder of the cases' own (existing, empty), without trailing slash.
    virtual std::string ScratchFolder() = 0;
    virtual void WriteFile(const std::string& path, const std::string& content) = 0;
    // nullopt when there is no such file.
    virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
    // The program a shortcut file starts; empty when it is none.
    virtual std::string ShortcutTarget(const std::string& path) = 0;
    // The program that runs the cases.
    virtual std::string ProgramPath() = 0;

    // The notification-area icons of the program the shell shows now, and
    // the picture of the one, where the desk can tell (nullopt: it cannot).
    virtual int TrayIconCount() = 0;
    virtual std::optional<IconKind> TrayPicture() = 0;
};

}  // namespace tav::contract
