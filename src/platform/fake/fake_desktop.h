// A simulated desktop: windows with titles, parents and owners, a pointer,
// a foreground window and a z-order, on a screen of a chosen size and DPI.
// Foreground and z-order requests go through the program's own activator and
// window moves, against Windows' rules (fake_rules.h).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/fake/fake_rules.h"
#include "platform/follow_input.h"
#include "platform/foreground_activator.h"
#include "platform/platform.h"

namespace tav::fake {

struct FakeWindow {
    WindowHandle handle = 0;
    WindowHandle parent = 0;  // parent of a child, or owner of an owned window
    std::string title;
    int left = 0, top = 0, right = 0, bottom = 0;  // screen pixels
    bool topmost = false;
    bool alive = true;
    bool enabled = true;
    bool owned = false;                // a top-level window; parent is its owner
    bool popup = false;                // WS_POPUP: GetParent names its owner
    bool noActivate = false;           // WS_EX_NOACTIVATE
    bool clickOnly = false;            // clicked, never followed into (our Options window)
    bool toolWindow = false;           // WS_EX_TOOLWINDOW
    bool minimized = false;
    bool visible = true;               // WS_VISIBLE
    bool clickThrough = false;         // WS_EX_LAYERED | WS_EX_TRANSPARENT: the pointer passes through
    std::string windowClass = "Window";
    WindowHandle lastActivePopup = 0;  // of a window that owns pop-ups
    ThreadId thread = 0;               // 0: its parent's, or another program's
    int flashes = 0;                   // of its taskbar button
    bool layered = false;              // WS_EX_LAYERED
    int alpha = 255;                   // as SetLayeredWindowAttributes left it
    bool staysAtBottom = false;        // the desktop: the shell keeps it under all
};

class FakeDesktop : public IDesktop {
public:
    FakeDesktop() = default;
    // The rules and the activator hold on to this very desktop.
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;
    // Screen in pixels at the given DPI (96: 15 twips per pixel to the core).
    // Like Windows' WM_DISPLAYCHANGE, every change is announced.
    void SetScreen(int widthPx, int heightPx, int dpi = 96);
    // Several monitors (one of them primary) at one DPI; announced the same way.
    void SetMonitors(std::vector<MonitorArea> monitors, int dpi = 96);
    std::function<void()> onDisplayChange;
    // The two physical buttons; with swapped buttons the primary one is the
    // physical right button, as in Windows.
    enum class Button { Primary, Secondary };
    void PressButton(Button b, bool down);
    bool swapButtons = false;
    // The keys the user holds down; a press is input like any other.
    void PressKey(HeldKey k, bool down);
    // Any other key, pressed and let go (a letter, Tab, Esc).
    void TypeKey();
    bool KeyHeld(HeldKey k) const { return keysHeld_.contains(k); }
    // A key no program uses, sent by a program (not reported as the user's).
    void TypeUnassignedKey();
    int unassignedKeys = 0;
    // Alt or Win let go with no other key since it went down, as Windows
    // sees it: the window in front entered its menu bar, Start opened.
    int menuBarsOpened = 0;
    int startMenusOpened = 0;
    // For whoever watches the input, as Windows' event hooks and raw input
    // report it: the foreground changed (ours: at the program's request), a
    // key went down or up, a mouse button went down.
    std::function<void(WindowHandle, bool ours)> onForeground;
    std::function<void()> onKeyPress;
    std::function<void(Point)> onButtonPress;
    // A window covering the rectangle; later windows lie above earlier ones,
    // children above their parents.
    WindowHandle AddWindow(const std::string& title, int left, int top, int right, int bottom,
                           WindowHandle parent = 0);
    // A top-level window that owner owns (a Find box, a palette, a drop-down
    // list); a pop-up unless told otherwise, as dialogs are.
    WindowHandle AddOwnedWindow(const std::string& title, int left, int top, int right, int bottom,
                                WindowHandle owner, bool popup = true);
    // The shell's windows, each of the shell's program (explorer.exe unless
    // told): the desktop (bottom of the z-order, all of the screen), the
    // taskbar (topmost, along the bottom), and a window of the given class.
    WindowHandle AddDesktop(const std::string& windowClass = "Progman");
    WindowHandle AddTaskbar(const std::string& windowClass = "Shell_TrayWnd");
    WindowHandle AddShellWindow(const std::string& windowClass, const std::string& program, int left, int top,
                                int right, int bottom);
    // GetDesktopWindow: the root of every window, which Wine's virtual desktop
    // shows with a title.
    WindowHandle DesktopWindow();
    // A screen saver starts over everything and ends when it loses the
    // foreground, as DefScreenSaverProc does.
    WindowHandle StartScreenSaver();
    bool ScreenSaverRunning() const { return screenSaver_ != 0; }
    // A modal dialog up over owner: owned by it, the owner disabled.
    WindowHandle AddModalDialog(const std::string& title, int left, int top, int right, int bottom,
                                WindowHandle owner);
    void CloseWindow(WindowHandle w);
    FakeWindow& Window(WindowHandle w) { return windows_.at(w); }
    FakeWindow* Find(WindowHandle w);
    // The pointer as the user moves it (kept on the screen like the real one);
    // the input goes to another program.
    void MovePointer(int x, int y);
    Point Pointer() const { return pointer_; }
    WindowHandle Foreground() const { return foreground_; }
    // The user makes w the foreground window (with a click or the keyboard).
    void SetForeground(WindowHandle w);
    // The user moves the mouse itself by dx, dy counts: the pointer follows,
    // kept on the monitors, and while the program listens to the mouse's
    // motion the whole motion is reported, also what the pointer could not
    // follow at an edge (as raw input does).
    void NudgeMouse(int dx, int dy);
    std::function<void(int dx, int dy, bool relative)> onMouseMotion;
    bool ListeningToMotion() const { return listening_; }
    int motionListenings = 0;     // times the program started to listen
    bool refuseMotion = false;    // listening refused (no raw input there)
    bool absoluteMotion = false;  // reports carry positions, as in a remote session
    // Taskbars: the auto-hide setting (ABM_GETSTATE) and the auto-hidden
    // bars on their monitors (ABM_GETAUTOHIDEBAREX).
    struct AutoHideBar {
        ScreenEdge edge;
        std::size_t monitor;  // index into the monitors
    };
    bool taskbarAutoHide = false;
    std::vector<AutoHideBar> autoHideBars;
    int taskbarQueries = 0;
    // Bottom-to-top order of top-level windows.
    const std::vector<WindowHandle>& ZOrder() const { return zorder_; }
    // Whether a lies above b where they overlap (any two windows).
    bool Above(WindowHandle a, WindowHandle b) const;
    // Cursor queries fail while set (another desktop has the input).
    bool refuseCursorQuery = false;
    // Cursor moves fail while set, as they do while another desktop has the input.
    bool refuseCursorMove = false;
    // A confining rectangle (ClipCursor): moves succeed but land inside it.
    std::optional<MonitorArea> clipCursor;
    FakeRules rules{*this};
    ForegroundActivator activator{rules, rules};
    // Every pointer move the program made, in order (to count them).
    std::vector<Point> moves;
    // The window each request was for (following: the one it chose).
    std::vector<WindowHandle> foregroundRequests;
    int screenSaversEnded = 0;  // by losing the foreground
    int cursorQueries = 0;
    int windowLookups = 0;

    bool GetCursorPos(Point& p) override;
    bool SetCursorPos(std::int32_t x, std::int32_t y) override;
    WindowHandle WindowFromPoint(std::int32_t x, std::int32_t y) override;
    WindowHandle GetParent(WindowHandle w) override;
    WindowHandle RootOf(WindowHandle w);
    // Every window inside w, at any depth (EnumChildWindows).
    std::vector<WindowHandle> ChildrenOf(WindowHandle w);
    std::string GetWindowTitle(WindowHandle w, int limit) override;
    Activation BringToForeground(WindowHandle w) override;
    Activation BringForwardFrom(WindowHandle under, WindowHandle top, bool keepPlace) override;
    HoldNote LastHold() override { return activator.LastHold(); }
    void Raise(WindowHandle w) override { PlaceOnTop(rules, w); }
    void KeepPlaceAgain() override { activator.KeepPlaceAgain(); }
    bool NeverActivated(WindowHandle w) override { return activator.NeverActivated(w); }
    bool IsMinimized(WindowHandle w) override {
        const FakeWindow* fw = Find(w);
        return fw && fw->alive && fw->minimized;
    }
    void MakeTopmost(WindowHandle w) override;
    void SendToBack(WindowHandle w) override;
    // A window whose thread does not answer keeps its look until it does,
    // then takes the one asked for last: the style change would wait on that
    // thread, so the program asks it first without waiting.
    bool IsLayered(WindowHandle w) override;
    void SetAlpha(WindowHandle w, int alpha) override;
    void ClearAlpha(WindowHandle w) override;
    int alphaChanges = 0;  // SetAlpha and ClearAlpha calls that changed a window
    ScreenMetrics PrimaryScreen() override;
    std::vector<MonitorArea> Monitors() override { return monitors_; }
    // Reads the physical buttons, as GetAsyncKeyState does, which reads
    // nothing while UIPI keeps us from the foreground thread: held, then.
    bool MouseButtonDown() override {
        return physicalLeft_ || physicalRight_ || (foreground_ != 0 && rules.IsMorePrivileged(foreground_));
    }
    FullScreenClaim FullScreenState() override {
        ++fullScreenQueries;
        return fullScreenState;
    }
    // What SHQueryUserNotificationState reports. The shell says Busy while a
    // window covers a whole monitor, but also for an overlay that covers
    // nothing: the windows themselves say which (their rectangles).
    FullScreenClaim fullScreenState = FullScreenClaim::None;
    int fullScreenQueries = 0;
    bool ListenToMouseMotion(bool on) override;
    bool AutoHiddenTaskbarAt(ScreenEdge e, const MonitorArea& m) override;

private:
    friend class FakeRules;
    void Grant(WindowHandle w, bool ours = true);  // w becomes the foreground window
    void RaiseTopmost(WindowHandle w);
    void RaiseGroup(WindowHandle w);
    bool HitTestable(const FakeWindow& w) const;
    void Look(FakeWindow& fw, int alpha);
    void Answered(ThreadId t);  // by FakeRules: the looks waiting for t
    std::map<WindowHandle, int> pendingLooks_;
    void LeaveTopmost(WindowHandle w);
    void LowerToBottom(WindowHandle w);
    // SetWindowPos behind above, without SWP_NOOWNERZORDER: the group goes too.
    void PlaceGroupBehind(WindowHandle w, WindowHandle above);
    WindowHandle RootOwner(WindowHandle w) const;
    std::vector<WindowHandle> TakeGroup(WindowHandle root);
    void Restack();
    std::map<WindowHandle, FakeWindow> windows_;
    std::vector<WindowHandle> stacking_;  // all windows, bottom to top
    std::vector<WindowHandle> zorder_;    // top-level windows, bottom to top
    WindowHandle next_ = 0x10010;
    Point pointer_{};
    WindowHandle foreground_ = 0;
    WindowHandle desktopWindow_ = 0, screenSaver_ = 0;
    ThreadId shell_ = 0;
    ThreadId ShellThread();
    int width_ = 1024, height_ = 768, dpi_ = 96;
    std::vector<MonitorArea> monitors_{{0, 0, 1024, 768, true}};
    bool physicalLeft_ = false, physicalRight_ = false;
    std::set<HeldKey> keysHeld_;
    // The key that went down last with no other key since, if any.
    std::optional<HeldKey> lone_;
    bool listening_ = false;
};

}  // namespace tav::fake
