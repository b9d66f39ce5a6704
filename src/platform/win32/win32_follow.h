// The real desktop's side of IFollowInput. Foreground changes come from an
// out-of-context event hook, which Windows delivers on this very thread while
// it waits for messages, so nothing here needs a lock. Key and button presses
// come as raw input to the main window from every program (RIDEV_INPUTSINK),
// the mouse's only in the second after a key;
// no low-level hook stands between the user and the desktop, except during
// the short pick of the ignore list (on a thread of its own), whose click
// must not reach the window under it.
#pragma once

// Included by win32_services.h (include that one), after the classes this
// builds on.
#include <atomic>

#include "platform/follow_input.h"
#include "platform/window_events.h"

namespace tav::win32 {

// SetForegroundWindow calls of our own, so that the change they cause is
// known for the program's own.
void NoteOwnForegroundRequest(HWND w);

// The process has one raw input registration per device kind, and two
// features want the mouse's: the wrap's push (its motion) and mouse follows
// focus (its buttons). Each says whether it wants it; the registration stands
// while either does, and goes when neither does. false when the system
// refused the registration.
enum class RawMouseUser : unsigned { WrapPush = 1, FollowFocus = 2 };
bool WantRawMouse(RawMouseUser user, bool on, HWND target);
// Whether that feature wants the mouse's reports now: the registration may
// stand for the other one alone.
bool WantsRawMouse(RawMouseUser user);

class Win32FollowInput final : public IFollowInput {
public:
    static constexpr UINT kPickClickMessage = WM_APP + 0x20;
    static constexpr UINT kPickCancelMessage = WM_APP + 0x21;
    static constexpr UINT kPickUnhookMessage = WM_APP + 0x22;

    explicit Win32FollowInput(HWND mainWindow);
    ~Win32FollowInput();
    Win32FollowInput(const Win32FollowInput&) = delete;
    Win32FollowInput& operator=(const Win32FollowInput&) = delete;

    void Bind(IWindowEvents& events) { events_ = &events; }
    // The pick's messages; true when handled (result set).
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // One WM_INPUT (which still goes on to DefWindowProc).
    void OnRawInput(LPARAM lParam);
    void Stop();

    bool KeyDown(HeldKey k) override;
    std::string ProgramOfWindow(WindowHandle w) override;
    bool IsShellWindow(WindowHandle w) override;
    WindowHandle ForegroundWindow() override;
    bool AreaOf(WindowHandle w, WindowArea& area) override;
    void WatchInput(bool on) override;
    void WatchShownWindows(bool on) override;
    void MaskHeldKey() override;
    void BeginPick() override;
    void EndPick() override;

private:
    static void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG idObject, LONG idChild, DWORD,
                                    DWORD);
    static DWORD WINAPI PickThread(void* param);
    bool NamesAProgram(const MSLLHOOKSTRUCT& info);
    static LRESULT CALLBACK OnLowLevelMouse(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnLowLevelKey(int code, WPARAM wParam, LPARAM lParam);
    void ReportForeground(HWND w);
    void Unhook();

    HWND main_;
    // For its reading of window classes and programs' names.
    Win32ForegroundApi names_;
    IWindowEvents* events_ = nullptr;
    HWINEVENTHOOK foregroundHook_ = nullptr;
    HWINEVENTHOOK restoreHook_ = nullptr;
    HWINEVENTHOOK shownHook_ = nullptr;
    HWINEVENTHOOK createdHook_ = nullptr;
    HWINEVENTHOOK focusHook_ = nullptr;
    // The window last reported in front.
    HWND reported_ = nullptr;
    DWORD lastKeyAt_ = 0;
    bool rawKeyboard_ = false;
    bool rawMouse_ = false;
    // The pick's thread, which holds its hooks.
    HANDLE pickThread_ = nullptr;
    DWORD pickThreadId_ = 0;
    HANDLE pickReady_ = nullptr;
    // Read and cleared by the pick's thread too.
    std::atomic<bool> picking_{false};
    // The pick swallowed a button's press: the release of that button (its
    // message) is swallowed too, or the window under it would see a release
    // without a press. Other buttons meanwhile go on as usual.
    std::atomic<UINT> releaseOf_{0};
    std::atomic<bool> escPending_{false};
};

}  // namespace tav::win32
