// The only way the core reaches the desktop. Every interface is named after
// what the program needs, not after the OS call that provides it, so that the
// same core runs on the real desktop and on the simulated one in tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tav {

// Window handles are 32-bit values (0 = no window). On 64-bit Windows the
// user handles still fit in 32 bits, and the pin is kept as their decimal text.
using WindowHandle = std::int32_t;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The two pictures the main window switches between.
enum class IconKind { Program = 0, FocusOn = 1, FocusOff = 2 };

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// A screen in real pixels (the process is DPI aware) and its dots per inch.
struct ScreenMetrics {
    std::int32_t widthPx = 0, heightPx = 0;
    int dpiX = 96, dpiY = 96;
};

// One monitor of the desktop in real pixels, in the coordinates of the
// pointer (the primary monitor's top-left is (0, 0); others may be negative).
// right and bottom lie just outside it.
struct MonitorArea {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool primary = false;
};

// What became of a request to bring a window forward.
enum class Activation {
    Done,      // the system took it
    InFront,   // the window (or one it stands for) has the keyboard already
    Deferred,  // not now: something in front must not be disturbed, the
               // window is minimized or hangs, or the system refused; a
               // later tick may ask again
    Never,     // a window nobody activates by pointing: non-activating, the
               // desktop, a taskbar, a shell surface
    Closed,    // no such window
};

// What the shell says of full-screen programs.
enum class FullScreenClaim {
    None,          // nothing full screen, or the shell cannot say
    Busy,          // "a full-screen application is running": also said for
                   // overlays that never go away and browsers in F11
    Game,          // a Direct3D program in exclusive full-screen mode
    Presentation,  // the user's presentation settings are on
};

// Why the last request to follow a window brought nothing forward; the
// window it is about is the one in front (a menu, an elevated program) or the
// one asked for (minimized, hung, refused).
enum class Hold {
    None,
    Menu,         // a menu is open in the window in front
    Drag,         // a drag, a move or a resize is under way there
    Flyout,       // Start, Search or another flyout of the shell is open
    Elevated,     // the window in front runs elevated
    Hung,         // the window does not answer
    Minimized,
    ScreenSaver,
    NoInput,      // the system takes no input of ours (lock screen, consent prompt)
    Refused,      // the system refused the request
    Never,        // a window nobody activates by pointing
};
struct HoldNote {
    Hold hold = Hold::None;
    WindowHandle window = 0;
};

// A side of a monitor.
enum class ScreenEdge { Left, Right, Top, Bottom };

class IDesktop {
public:
    virtual ~IDesktop() = default;
    // Fills p with the pointer position; returns false (and leaves p) on refusal.
    virtual bool GetCursorPos(Point& p) = 0;
    // Moves the pointer; false when the system refused the move (the input
    // goes to another desktop). A move it took may still land elsewhere
    // (clamped to the screen, or to a confining rectangle).
    virtual bool SetCursorPos(std::int32_t x, std::int32_t y) = 0;
    virtual WindowHandle WindowFromPoint(std::int32_t x, std::int32_t y) = 0;
    // Parent, or for an owned pop-up its owner; 0 when there is none.
    virtual WindowHandle GetParent(WindowHandle w) = 0;
    // At most limit - 1 characters of the title (UTF-8); empty on failure.
    virtual std::string GetWindowTitle(WindowHandle w, int limit) = 0;
    // Bring w to the foreground (a pinned window: it is in front while a
    // window it owns is). Refusals are the platform's business.
    virtual Activation BringToForeground(WindowHandle w) = 0;
    // Give the keyboard to the window under the pointer: under is the window
    // at the pointer, top the top of its parent and owner chain. An owned
    // window under the pointer that takes the keyboard gets it itself;
    // otherwise top does. Nothing is asked for while a window on the way
    // from under to the one chosen is in front. keepPlace: the window gets
    // the keyboard but stays where it was in the stacking order, the windows
    // above it staying above it.
    virtual Activation BringForwardFrom(WindowHandle under, WindowHandle top, bool keepPlace) = 0;
    // A window nobody activates by pointing, and no command acts on: the
    // desktop, a taskbar, one of the shell's surfaces, a non-activating window.
    virtual bool NeverActivated(WindowHandle w) = 0;
    // Shown only as its taskbar button.
    virtual bool IsMinimized(WindowHandle w) = 0;
    // Why the last BringForwardFrom that was Deferred or Never held back.
    virtual HoldNote LastHold() = 0;
    // To the top of its band with the windows it owns, not activated.
    virtual void Raise(WindowHandle w) = 0;
    // After a BringForwardFrom with keepPlace: if the window has come up
    // above the window it was put back behind since, it goes back there.
    virtual void KeepPlaceAgain() = 0;
    // Into the topmost band, at its top; neither moved nor sized.
    virtual void MakeTopmost(WindowHandle w) = 0;
    // Out of the topmost band and behind every other window, not activated.
    virtual void SendToBack(WindowHandle w) = 0;
    // The layered style, which draws a window see-through. IsLayered: it has
    // it now (its own program may have set it). SetAlpha gives it the style
    // and draws it at alpha, 0 (clear) to 255 (solid); ClearAlpha takes the
    // style off again. A window whose program does not answer at once is
    // left as it is (the change would wait on it).
    virtual bool IsLayered(WindowHandle w) = 0;
    virtual void SetAlpha(WindowHandle w, int alpha) = 0;
    virtual void ClearAlpha(WindowHandle w) = 0;
    // The primary screen as it is now.
    virtual ScreenMetrics PrimaryScreen() = 0;
    // Every monitor as it is now, the primary one among them.
    virtual std::vector<MonitorArea> Monitors() = 0;
    // Whether a mouse button is down (dragging, selecting), whichever of the
    // two is the primary one; also true while the system hides the buttons
    // from this program (a window of higher integrity in front), since a drag
    // may be under way there.
    virtual bool MouseButtonDown() = 0;
    // What the shell reports of full-screen programs now.
    virtual FullScreenClaim FullScreenState() = 0;
    // The motion the mouse itself reports, which goes on where the pointer
    // cannot (pressed against the edge of the desktop). While listening, each
    // report comes as IWindowEvents::OnMouseMotion. Listening costs a message
    // per report, so it is asked for only while it is needed. false when the
    // desktop cannot give relative motion (a remote session) or refuses.
    virtual bool ListenToMouseMotion(bool on) = 0;
    // Whether an auto-hidden taskbar sits along edge e of the monitor m.
    virtual bool AutoHiddenTaskbarAt(ScreenEdge e, const MonitorArea& m) = 0;
};

// Per-user store: application "Tavorin", section, key -> text.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    // nullopt when the key is absent. Throws RuntimeError 13 for a stored value
    // that cannot be read as text.
    virtual std::optional<std::string> Read(const std::string& section, const std::string& key) = 0;
    // Throws RuntimeError when the store refuses the write.
    virtual void Write(const std::string& section, const std::string& key, const std::string& text) = 0;
};

class IShell {
public:
    virtual ~IShell() = default;
    // Modal box, OK only, no icon, caption is the application title.
    virtual void MessageBox(const std::string& text) = 0;
    // Hands an address to the desktop's default handler without waiting.
    virtual void OpenAddress(const std::string& address) = 0;
    // The program's one notification-area icon: shown with the picture, or
    // taken down (the picture it showed, for a record of what went).
    virtual void TrayAdd(IconKind icon) = 0;
    virtual void TrayRemove(IconKind icon) = 0;
};

// The user's folders the launch-at-logon switch works in.
enum class UserFolder {
    Programs,  // the Start Menu's Programs folder
    StartUp,   // the programs Windows starts at logon
};

// A moment on the user's local clock.
struct CivilTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class IFiles {
public:
    virtual ~IFiles() = default;
    // Missing variable reads as empty text.
    virtual std::string GetEnv(const std::string& name) = 0;
    // Copies over an existing destination; false on failure.
    virtual bool CopyFile(const std::string& from, const std::string& to) = 0;
    // false when the file is missing or cannot be deleted.
    virtual bool DeleteFile(const std::string& path) = 0;
    // Where the system keeps the folder for this user, redirected or not;
    // empty when it cannot say.
    virtual std::string FolderPath(UserFolder folder) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // A shortcut at linkPath that starts this very program, its folder made
    // first when missing; false when it could not be made.
    virtual bool MakeShortcutToProgram(const std::string& linkPath) = 0;
    // The whole file; empty when it cannot be read.
    virtual std::string ReadFile(const std::string& path) = 0;
    // Writes text over the file or at its end, making the file and its
    // folder when missing; false when it could not.
    virtual bool WriteFile(const std::string& path, const std::string& text, bool append) = 0;
    virtual CivilTime LocalTime() = 0;
};

// Windows 8 and later keep the user's own on/off switch for each file in the
// StartUp folder (Task Manager's Startup tab, Settings > Apps > Startup)
// apart from the file: a file switched off there stays where it is and is
// not run at logon. Windows 7 keeps no such switch.
enum class StartupChoice { None, Enabled, Disabled };

class IStartupApproval {
public:
    virtual ~IStartupApproval() = default;
    // The user's switch for the StartUp file of that name (file name only);
    // None when Windows keeps none for it.
    virtual StartupChoice ChoiceFor(const std::string& fileName) = 0;
    // Forgets the switch, so that Windows runs the file at the next logon.
    // Nothing to forget is no failure; false when it could not be removed.
    virtual bool Forget(const std::string& fileName) = 0;
};

// What Windows' recorded switch says; its first byte tells (02, and 06 as
// seen on Windows 10: on; 03 and 07: switched off, followed by when).
StartupChoice StartupChoiceOf(const std::vector<std::uint8_t>& recorded);

// Number formats of the user's locale, passed in so conversions stay pure.
struct NumberLocale {
    char decimal = '.';
    char group = ',';
};

class IEventLoop {
public:
    virtual ~IEventLoop() = default;
    // Processes every event that is waiting, then returns.
    virtual void Yield() = 0;
    // Sleeps until at least one event is waiting (never spins).
    virtual void WaitForEvent() = 0;
    // Timers fire IWindowEvents::OnTimer(id) on the UI thread. Starting a running
    // timer restarts its countdown.
    virtual void StartTimer(int id, int intervalMs) = 0;
    virtual void StopTimer(int id) = 0;
    // The same for a timer that may tick in step with a running one of the
    // same interval, so the two are served in one wake-up; its first tick
    // then comes with the other's, up to one interval early.
    virtual void StartTimerInStep(int id, int intervalMs) { StartTimer(id, intervalMs); }
    // Milliseconds since some fixed moment, for checks that need not run on
    // every tick.
    virtual long long NowMs() = 0;
};

// A global key combination: kMod* bits (window_events.h) and a Windows
// virtual-key code, whose numbers are the same on every keyboard layout.
struct HotkeyCombo {
    int modifiers = 0;
    int key = 0;  // 0: no combination
    bool Off() const { return key == 0; }
    friend bool operator==(const HotkeyCombo&, const HotkeyCombo&) = default;
};

// Global hotkeys. Presses arrive as IWindowEvents::OnHotkey(key, modifiers).
class IHotkeys {
public:
    virtual ~IHotkeys() = default;
    // false when the combination is held already, by another program or under
    // another id of ours. A second combination under an id that holds one is
    // kept beside the first, so a caller frees an id before reusing it.
    virtual bool Register(int id, HotkeyCombo combo) = 0;
    // Gives the id's combination back to the system; nothing when it has none.
    virtual void Unregister(int id) = 0;
};

class IControlSet;
class IViewEvents;
struct WindowDescription;

// What the core asks of the main window's real view besides its controls.
class IWindowHost {
public:
    virtual ~IWindowHost() = default;
    // Shows another window of the program, built from its description and
    // bound to its controls; one of each kind: while it is open, this brings
    // it to the front. Closing it is the view's and reported as OnClose.
    virtual void OpenWindow(const WindowDescription& window, IControlSet& controls, IViewEvents& events) = 0;
    // Closes that window as the user would (its model hears OnClose).
    virtual void CloseWindow(const WindowDescription& window) = 0;
    virtual void SetIcon(IconKind icon) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() = 0;
    // Ends the process at once: no further event runs.
    virtual void EndProgram() = 0;
};

class IFollowInput;

struct Platform {
    IDesktop& desktop;
    ISettingsStore& store;
    IShell& shell;
    IFiles& files;
    IEventLoop& loop;
    IHotkeys& hotkeys;
    IWindowHost& host;
    NumberLocale locale;
    IStartupApproval& startupApproval;
    IFollowInput& follow;
};

}  // namespace tav
