// The real desktop behind the platform interfaces: user32, shell32, the
// registry and kernel32, reached through the wide calls only.
//
// Include this header before (or instead of) any other inclusion of
// <windows.h>: it removes the few macros of <windows.h> that would rename the
// platform interfaces' own members (MessageBox, CopyFile, DeleteFile, Yield).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#undef MessageBox
#undef CopyFile
#undef DeleteFile
#undef Yield

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_status.h"
#include "platform/foreground_activator.h"
#include "platform/platform.h"
#include "platform/window_events.h"
#include "platform/window_order.h"

namespace tav::win32 {

// User handles fit in 32 bits on 64-bit Windows too; they are sign-extended.
inline HWND ToHwnd(WindowHandle h) { return reinterpret_cast<HWND>(static_cast<std::intptr_t>(h)); }
inline WindowHandle FromHwnd(HWND w) { return static_cast<WindowHandle>(reinterpret_cast<std::intptr_t>(w)); }

// The file name part of the exe behind w (QueryFullProcessImageNameW), put
// at the start of name, which holds capacity characters; its length, 0 when
// the system will not say.
std::size_t ExeNameOf(HWND w, wchar_t* name, DWORD capacity);

// A window property on the program's own windows that are clicked, never
// followed into (WindowTraits::clickOnly).
inline constexpr wchar_t kClickOnlyProp[] = L"TavorinClickOnly";

class Win32ForegroundApi final : public IForegroundApi {
public:
    bool SetForeground(WindowHandle w) override;
    WindowHandle GetForeground() override;
    bool IsWindowAlive(WindowHandle w) override;
    bool IsHung(WindowHandle w) override;
    bool IsEnabled(WindowHandle w) override;
    WindowHandle LastActivePopup(WindowHandle w) override;
    WindowHandle EnabledPopup(WindowHandle w) override;
    WindowHandle OwnerOf(WindowHandle w) override;
    WindowHandle ParentOf(WindowHandle w) override;
    WindowHandle RootOf(WindowHandle w) override;
    bool HasTitle(WindowHandle w) override;
    WindowTraits TraitsOf(WindowHandle w) override;
    void ClassOf(WindowHandle w, ShortName& out) override;
    void ProgramOf(WindowHandle w, ShortName& out) override;
    bool ScreenSaverRunning() override;
    GuiModes ModesOf(WindowHandle w) override;
    bool IsMorePrivileged(WindowHandle w) override;
    bool SendEmptyMouseInput() override;
    WindowHandle WindowAbove(WindowHandle w) override;
    bool IsTopmost(WindowHandle w) override;
    bool IsVisible(WindowHandle w) override { return IsWindowVisible(ToHwnd(w)) != FALSE; }
};

class Win32WindowPosApi final : public IWindowPosApi {
public:
    void SetWindowPos(WindowHandle w, InsertAfter after, unsigned flags) override;
    void SetWindowPosBehind(WindowHandle w, WindowHandle above, unsigned flags) override;
};

class Win32Desktop final : public IDesktop {
public:
    bool GetCursorPos(Point& p) override;
    bool SetCursorPos(std::int32_t x, std::int32_t y) override;
    WindowHandle WindowFromPoint(std::int32_t x, std::int32_t y) override;
    WindowHandle GetParent(WindowHandle w) override;
    std::string GetWindowTitle(WindowHandle w, int limit) override;
    Activation BringToForeground(WindowHandle w) override;
    Activation BringForwardFrom(WindowHandle under, WindowHandle top, bool keepPlace) override;
    HoldNote LastHold() override { return activator_.LastHold(); }
    void Raise(WindowHandle w) override { PlaceOnTop(windowPos_, w); }
    void KeepPlaceAgain() override { activator_.KeepPlaceAgain(); }
    bool NeverActivated(WindowHandle w) override { return activator_.NeverActivated(w); }
    bool IsMinimized(WindowHandle w) override;
    void MakeTopmost(WindowHandle w) override;
    void SendToBack(WindowHandle w) override;
    bool IsLayered(WindowHandle w) override;
    void SetAlpha(WindowHandle w, int alpha) override;
    void ClearAlpha(WindowHandle w) override;
    ScreenMetrics PrimaryScreen() override;
    std::vector<MonitorArea> Monitors() override;
    bool MouseButtonDown() override;
    FullScreenClaim FullScreenState() override;
    bool ListenToMouseMotion(bool on) override;
    bool AutoHiddenTaskbarAt(ScreenEdge e, const MonitorArea& m) override;
    // The display or its scaling changed: the next PrimaryScreen asks anew.
    void ForgetScreen() { screen_.reset(); }
    // The window the mouse's motion is reported to (WM_INPUT).
    void SetMotionTarget(HWND w) { motionTarget_ = w; }

private:
    static constexpr UINT kClearWithinMs = 100;
    void AskForLook(HWND h, int alpha);
    static void CALLBACK OnAnswered(HWND h, UINT message, ULONG_PTR self, LRESULT result);
    struct PendingLook {
        HWND window;
        int alpha;
    };
    // Looks asked for and not yet applied, each until its window answers.
    std::vector<PendingLook> pendingLooks_;
    HWND motionTarget_ = nullptr;
    // The window in front when the buttons were last read, and whether UIPI
    // hides them while it is.
    HWND buttonsFront_ = nullptr;
    bool buttonsHidden_ = false;
    // The parking tick asks for the screen on every tick while parked, and
    // under Wine every GetSystemMetrics of the screen costs three server
    // round trips; the size only changes with a display change, which every
    // top-level window hears of (WM_DISPLAYCHANGE).
    std::optional<ScreenMetrics> screen_;
    Win32ForegroundApi foregroundApi_;
    Win32WindowPosApi windowPos_;
    ForegroundActivator activator_{foregroundApi_, windowPos_};
};

// HKCU\Software\Tavorin\<section>, one value per key.
class Win32SettingsStore final : public ISettingsStore {
public:
    std::optional<std::string> Read(const std::string& section, const std::string& key) override;
    void Write(const std::string& section, const std::string& key, const std::string& text) override;
};

// The program's notification-area icon, kept up across shell restarts and a
// taskbar that is not there yet at logon. The shell knows it by (window,
// kIconId) whatever picture it shows, and keeps the user's placement of it
// under the exe's path and that id from one run to the next. No GUID
// identity: Windows binds a GUID to the path of the exe that first showed it
// and refuses it from anywhere else, and a portable copy moves.
class Win32Tray {
public:
    static constexpr UINT kIconId = 1;
    static constexpr UINT kCallbackMessage = WM_APP + 1;
    // Posted by Remove: the delete it put off is due.
    static constexpr UINT kRemoveDueMessage = WM_APP + 2;
    static constexpr UINT_PTR kRetryTimerId = 100;
    static constexpr UINT kRetryIntervalMs = 1000;
    static constexpr int kRetryLimit = 60;

    Win32Tray(HWND mainWindow, HINSTANCE instance);
    ~Win32Tray();
    Win32Tray(const Win32Tray&) = delete;
    Win32Tray& operator=(const Win32Tray&) = delete;

    void Add(IconKind kind);
    // Put off until the window takes its next posted message: an Add before
    // then (a change of picture) keeps the icon and only changes it.
    void Remove();
    // The delete Remove put off, now (when the program ends, and when due).
    void RemoveNow();
    // The shell's broadcast after it (re)started; 0 if it could not be registered.
    UINT TaskbarCreatedMessage() const { return taskbarCreated_; }
    void OnTaskbarCreated();
    void OnRetryTimer();
    // The taskbar may be drawn at another DPI now: the picture at its size.
    void OnScaleChanged();

private:
    bool Notify(DWORD message);
    bool TryShow();
    void StartRetries();
    void StopRetries();

    HWND main_;
    HINSTANCE instance_;
    UINT taskbarCreated_;
    IconKind kind_ = IconKind::Program;  // the picture it shows, or will
    bool wanted_ = false;  // added by the program and not removed since
    bool shown_ = false;   // the shell has taken it
    bool removeDue_ = false;  // Remove'd, the delete not yet sent
    int retriesLeft_ = 0;
    bool retrying_ = false;
};

// Tells the core when the session is locked and unlocked, and when its
// display goes off and comes on (wtsapi32 and the power setting calls are
// there from Windows Vista on, so they are linked, not looked up).
class Win32SessionWatch {
public:
    static constexpr UINT_PTR kRetryTimerId = 101;
    static constexpr UINT kRetryIntervalMs = 1000;
    static constexpr int kRetryLimit = 120;

    explicit Win32SessionWatch(HWND mainWindow) : main_(mainWindow) {}
    Win32SessionWatch(const Win32SessionWatch&) = delete;
    Win32SessionWatch& operator=(const Win32SessionWatch&) = delete;

    // From now on lock, unlock, display off and on go to events.
    void Start(IWindowEvents& events);
    // Before the window goes: the registrations are the window's.
    void Stop();
    void OnRetryTimer();
    // WM_WTSSESSION_CHANGE and WM_POWERBROADCAST; true when handled.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    bool TryRegisterSession();
    void RegisterDisplay();
    void UnregisterDisplay();
    void Apply(DisplayStatus::Change change);

    HWND main_;
    IWindowEvents* events_ = nullptr;
    bool sessionRegistered_ = false;
    DisplayStatus status_{true, SessionKind::Console};
    HPOWERNOTIFY display_ = nullptr;
    std::optional<DisplayNotice> registered_;
    int retriesLeft_ = 0;
    bool retrying_ = false;
};

class Win32Shell final : public IShell {
public:
    Win32Shell(HWND mainWindow, Win32Tray& tray) : main_(mainWindow), tray_(tray) {}
    void MessageBox(const std::string& text) override;
    void OpenAddress(const std::string& address) override;
    void TrayAdd(IconKind icon) override { tray_.Add(icon); }
    void TrayRemove(IconKind) override { tray_.Remove(); }

private:
    HWND main_;
    Win32Tray& tray_;
};

// The running exe's full path (empty when the system cannot say), and the
// folder part of a path (empty when it has none).
std::wstring ProgramPath();
std::wstring FolderOf(const std::wstring& path);

class Win32Files final : public IFiles {
public:
    std::string GetEnv(const std::string& name) override;
    bool CopyFile(const std::string& from, const std::string& to) override;
    bool DeleteFile(const std::string& path) override;
    std::string FolderPath(UserFolder folder) override;
    bool FileExists(const std::string& path) override;
    bool MakeShortcutToProgram(const std::string& linkPath) override;
    std::string ReadFile(const std::string& path) override;
    bool WriteFile(const std::string& path, const std::string& text, bool append) override;
    CivilTime LocalTime() override;
};

// HKCU\...\Explorer\StartupApproved\StartupFolder.
class Win32StartupApproval final : public IStartupApproval {
public:
    StartupChoice ChoiceFor(const std::string& fileName) override;
    bool Forget(const std::string& fileName) override;
};

// Our windows' dialog keys (Tab, mnemonics, Esc, a hotkey box's own keys), as
// the main window's view serves them; true when the message needs nothing more.
bool ServeDialogKeys(MSG& msg);

class Win32EventLoop final : public IEventLoop {
public:
    // The core's timer ids (the four of the window, the display watch's and
    // the raise policy's waits); private timers of this layer use ids from 100.
    static constexpr int kFirstCoreTimer = 1;
    static constexpr int kLastCoreTimer = 7;

    explicit Win32EventLoop(HWND mainWindow) : main_(mainWindow) {}
    void Yield() override;
    void WaitForEvent() override;
    void StartTimer(int id, int intervalMs) override;
    void StopTimer(int id) override;
    void StartTimerInStep(int id, int intervalMs) override;
    long long NowMs() override { return static_cast<long long>(GetTickCount64()); }
    static bool IsCoreTimer(WPARAM id) { return id >= kFirstCoreTimer && id <= kLastCoreTimer; }
    bool IsRunning(int id) const;
    // The running core timers whose ticks the system timer osId brings, in
    // id order; returns how many were written (at most kLastCoreTimer).
    int TimersOf(int osId, int* ids) const;

private:
    void Start(int id, int intervalMs, bool inStep);
    // id stops using the system timer it had; the timer ends with its last user.
    void Release(int id);
    HWND main_;
    std::array<bool, kLastCoreTimer + 1> running_{};
    std::array<bool, kLastCoreTimer + 1> inStep_{};
    std::array<int, kLastCoreTimer + 1> interval_{};
    // The system timer that brings each core timer's ticks (0: none): its
    // own, or that of a timer it ticks in step with.
    std::array<int, kLastCoreTimer + 1> carrier_{};
};

class Win32Hotkeys final : public IHotkeys {
public:
    explicit Win32Hotkeys(HWND mainWindow) : main_(mainWindow) {}
    bool Register(int id, HotkeyCombo combo) override;
    void Unregister(int id) override;
    // MOD_* bits of a WM_HOTKEY -> the core's kModShift, kModCtrl, kModAlt, kModWin.
    static int ModifierState(UINT modBits);

private:
    HWND main_;
};

}  // namespace tav::win32

// The follow watch builds on Win32ForegroundApi above.
#include "platform/win32/win32_follow.h"

namespace tav::win32 {

class Win32Services {
public:
    Win32Services(HWND mainWindow, HINSTANCE instance);

    IDesktop& Desktop() { return desktop_; }
    ISettingsStore& Store() { return store_; }
    IShell& Shell() { return shell_; }
    IFiles& Files() { return files_; }
    IEventLoop& Loop() { return loop_; }
    IHotkeys& Hotkeys() { return hotkeys_; }
    IStartupApproval& StartupApproval() { return startupApproval_; }
    IFollowInput& Follow() { return follow_; }
    NumberLocale Locale();

    // Where timer ticks, hotkeys, tray callbacks, lock and display power go;
    // until then they are dropped.
    void Bind(IWindowEvents& events);
    // The program ends right after this: what the system keeps for the window
    // is given back.
    void EndOfProgram() {
        tray_.RemoveNow();
        session_.Stop();
        follow_.Stop();
    }
    // Core timers, WM_HOTKEY, the tray callback and TaskbarCreated; true when
    // handled. Display changes are passed on and left to the view as well.
    bool HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    void OnRawInput(LPARAM lParam);
    HWND main_;
    Win32Desktop desktop_;
    Win32SettingsStore store_;
    Win32Tray tray_;
    Win32Shell shell_;
    Win32Files files_;
    Win32EventLoop loop_;
    Win32Hotkeys hotkeys_;
    Win32StartupApproval startupApproval_;
    Win32SessionWatch session_;
    Win32FollowInput follow_;
    IWindowEvents* events_ = nullptr;
};

}  // namespace tav::win32
