// The real main window: one Win32 child control per entry of the layout
// table, kept in step with the controls model both ways. It is also the
// core's window host (icon, visibility, end of the program).
#pragma once

// The platform layer's one way into <windows.h> (it keeps the Win32 macros
// off the names of the platform interfaces).
#include "platform/win32/win32_services.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/window_events.h"
#include "platform/window_layout.h"

namespace tav::win32 {

// A window's text as it is now.
std::wstring WindowTextOf(HWND hwnd);

class Win32View final : public IWindowHost {
public:
    // Registers the window class and creates the main window, hidden, with its
    // menu bar and its final size; the controls come later (CreateControls).
    // With an owner, another window of the program (description.title set):
    // no menu bar, no sizing, and closing it only hides it.
    Win32View(HINSTANCE instance, const WindowDescription& description, HWND owner = nullptr);
    ~Win32View() override = default;
    Win32View(const Win32View&) = delete;
    Win32View& operator=(const Win32View&) = delete;

    HWND Hwnd() const { return hwnd_; }
    // From now on every message is offered to the services first.
    void AttachServices(Win32Services& services) { services_ = &services; }
    // Creates one child control per layout entry and binds it to its model;
    // from then on closing and leaving a text box go to events.
    void CreateControls(IControlSet& controls, IViewEvents& events);
    // Runs until WM_QUIT; Tab, arrow keys and Alt+mnemonics work as in a dialog.
    int RunMessageLoop();
    bool ServeKeys(MSG& msg);

    void OpenWindow(const WindowDescription& window, IControlSet& controls, IViewEvents& events) override;
    void CloseWindow(const WindowDescription& window) override;
    void SetIcon(IconKind icon) override;
    void SetVisible(bool visible) override;
    bool IsVisible() override;
    [[noreturn]] void EndProgram() override;

    // Control and menu ids follow the tables, so a tester can find them.
    static constexpr int kControlIdBase = 1000;
    static constexpr int kMenuIdBase = 2000;
    static constexpr wchar_t kClassName[] = L"TavorinMainWindow";

private:
    struct ViewControl {
        const LayoutEntry* entry = nullptr;
        Control* model = nullptr;  // nullptr: fixed text owned by the view
        HWND hwnd = nullptr;
        int fontIndex = 0;
        HFONT fitted = nullptr;  // a smaller font of its own, so that its caption fits
        bool wrapAdded = false;  // BS_MULTILINE given for the same reason
        HFONT applied = nullptr;  // the font it was last given
    };
    struct ViewFont {
        const FontStyle* style = nullptr;  // nullptr: the default dialog font
        HFONT font = nullptr;
    };

    // Posted when a text box lost the focus, to look where the focus went
    // once the change is complete. Far above the services' own WM_APP + n.
    static constexpr UINT kMsgTextLostFocus = WM_APP + 0x140;

    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    void OnActivate(WPARAM wParam);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void Close();
    bool IsSecondary() const { return owner_ != nullptr; }
    Win32View* FindSecondary(const WindowDescription& window) const;
    void BringToFront();
    void MoveFocus(WPARAM wParam, LPARAM lParam);
    void NoteWindowBefore(HWND w);
    HWND WindowToGoBackTo() const;
    HotkeyBox* HotkeyBoxOf(HWND w) const;
    // Tells the hotkey boxes' model when one got or lost the keyboard, and
    // when it was left for another control of this window.
    void TrackKeyboard();

    // win32_view_controls.cpp
    HWND CreateChild(const LayoutEntry& e, int id, HFONT font);
    void Bind(ViewControl& vc);
    void ShowModelState(ViewControl& vc);
    void OnCommand(int id, int code, HWND from);
    void OnTextLostFocus(std::size_t index);
    void DrawLamp(const DRAWITEMSTRUCT& dis);
    void ReportUserInput(ViewControl& vc, int code);
    void PlaceControls();

    // win32_view_fit.cpp
    void FitCaptions();
    void FitCaption(ViewControl& vc);

    // win32_view_layout.cpp
    static constexpr double kDialogPoints = 8;
    // The table's font for a control at another size (the dialog font when it names none).
    HFONT FontAt(const FontStyle& style, double points) const;
    int Px(int twips) const;
    RECT PlaceOf(const LayoutEntry& e) const;
    void FitClientArea();
    int FontIndexFor(const FontStyle& style);
    void RebuildFonts();
    UINT CurrentDpi() const;
    const LayoutEntry* FindEntry(const char* name) const;
    HMENU BuildMenuBar() const;

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    UINT dpi_ = 96;
    IconKind icon_ = IconKind::Program;  // the picture, loaded again for a new DPI
    Win32Services* services_ = nullptr;
    WindowDescription description_;
    IControlSet* model_ = nullptr;
    IViewEvents* events_ = nullptr;
    HWND owner_ = nullptr;
    std::vector<std::unique_ptr<Win32View>> secondaries_;  // one per kind of window
    std::vector<ViewControl> controls_;
    std::vector<ViewFont> fonts_;
    HWND lastFocus_ = nullptr;
    bool creating_ = false;     // the controls are being made: captions are fitted once at the end
    HWND before_ = nullptr;     // the window that had the keyboard before this one came forward
    HWND keyboard_ = nullptr;   // the control with the keyboard, as last told
    bool settingText_ = false;  // our own SetWindowText is not the user typing
};

}  // namespace tav::win32
