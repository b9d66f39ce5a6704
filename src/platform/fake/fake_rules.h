// The rules Windows applies to foreground changes, injected input and calls
// that wait on another thread, enforced on the simulated desktop. Wine grants
// every foreground request and has no integrity levels or hung windows, so
// these refusals are seen by the unit tests or by nobody. One rule per
// function, each named after the rule it enforces.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/foreground_activator.h"
#include "platform/window_order.h"

namespace tav::fake {

class FakeDesktop;

enum class Integrity { Low = 1, Medium = 2, High = 3, System = 4 };
using ProcessId = std::uint32_t;
using ThreadId = std::uint32_t;

// The program under test runs in one process on one thread. Windows nobody
// assigns belong to one other program of the same user.
inline constexpr ProcessId kOurProcess = 1;
inline constexpr ThreadId kOurThread = 1;
inline constexpr ProcessId kOtherProcess = 2;
inline constexpr ThreadId kOtherThread = 2;

struct FakeProcess {
    Integrity integrity = Integrity::Medium;
    ProcessId startedBy = 0;
    std::string exe = "program.exe";
    // Another account's process: its token is not ours to read.
    bool tokenReadable = true;
    // Its image cannot be read (a protected process, one that just ended).
    bool closedToQueries = false;
};

struct FakeThread {
    ProcessId process = 0;
    // Since when (in virtual ms of silence) the thread has not looked at its
    // queue; it counts as hung from 5 s on, but waits on it block before that.
    bool answering = true;
    int silentMs = 0;
    GuiModes modes;
    struct Posted {
        WindowHandle w;
        InsertAfter after;
        unsigned flags;
        WindowHandle behind = 0;  // a move behind this window instead of after
    };
    std::vector<Posted> posted;  // window moves it will make once it answers
};

class FakeRules final : public IForegroundApi, public IWindowPosApi {
public:
    static constexpr int kHungAfterMs = 5000;
    static constexpr int kDefaultLockTimeoutMs = 200000;

    explicit FakeRules(FakeDesktop& desktop);

    // Another program with one thread; returns the thread.
    ThreadId AddProgram(Integrity integrity = Integrity::Medium, ProcessId startedBy = 0);
    void Assign(WindowHandle w, ThreadId t);
    ThreadId ThreadOfWindow(WindowHandle w) const;
    ProcessId ProcessOfWindow(WindowHandle w) const;
    FakeThread& Thread(ThreadId t) { return threads_.at(t); }
    FakeProcess& Process(ProcessId p) { return processes_.at(p); }
    void StopAnswering(ThreadId t, int silentMs);
    // The thread of w looks at its queue now (not hung, nor merely slow).
    bool Answering(WindowHandle w) const;
    // Answers again, and makes the moves it was asked for meanwhile.
    void Answer(ThreadId t);

    // The user pressed, clicked or moved: the input went to another program.
    void UserInput();
    // What the foreground program may do to the lock (LockSetForegroundWindow,
    // AllowSetForegroundWindow); both end when the foreground changes.
    bool foregroundLockedByForeground = false;
    ProcessId allowedByForeground = 0;
    int idleMs = 0;  // since the user's last input
    int lockTimeoutMs = kDefaultLockTimeoutMs;
    // The lock screen or a consent prompt has the input (another desktop).
    bool otherDesktopHasInput = false;
    // Runs before each call of the program, named like the system call, so a
    // test can close a window at any moment.
    std::function<void(const char* call)> beforeCall;

    // What the program caused.
    int emptyInputs = 0;      // injected inputs the system took
    int blockedInputs = 0;    // injected inputs the system dropped
    int brokenGestures = 0;   // menus closed, drags broken by a foreground change
    std::vector<std::string> hangs;  // calls that waited on a thread that does not answer
    bool logCalls = false;
    std::vector<std::string> calls;  // when logCalls: "SetForegroundWindow 65552", ...
    int flashes = 0;  // taskbar buttons flashed for refused requests, all windows
    int Flashes(WindowHandle w) const;

    // IForegroundApi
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
    bool IsVisible(WindowHandle w) override { return IsWindowAlive(w); }
    // IWindowPosApi
    void SetWindowPos(WindowHandle w, InsertAfter after, unsigned flags) override;
    void SetWindowPosBehind(WindowHandle w, WindowHandle above, unsigned flags) override;

private:
    // The conditions of SetForegroundWindow, all of which must hold...
    bool ForegroundNotLockedByForegroundProcess() const;
    bool NoMenusActive() const;
    // ...and one of which must hold.
    bool ForegroundLockTimeoutExpired() const;
    bool CallerIsForegroundProcess() const;
    bool CallerWasStartedByForegroundProcess() const;
    bool NoForegroundWindow() const;
    bool CallerReceivedLastInput() const;
    bool CallerAllowedByForegroundProcess() const;
    bool CallerMaySetForeground() const;
    // A refused request flashes the target's taskbar button instead.
    void FlashTaskbarButton(WindowHandle w);
    // UIPI: no input of ours reaches a process of higher integrity.
    bool UipiBlocks(WindowHandle target) const;
    // Only the input desktop takes input and foreground changes.
    bool OnInputDesktop() const;
    // A foreground change ends what the old foreground thread did with the user.
    void EndGesturesOf(WindowHandle oldForeground);
    // A plain SetWindowPos on another thread's window waits for that thread.
    bool WaitsForThread(ThreadId t, unsigned flags) const;
    // Without kPosNoActivate the window's own thread also activates it, as
    // SetWindowPos does: posted, that happens whenever the thread gets to it.
    void Place(WindowHandle w, InsertAfter after, unsigned flags);
    void Post(const FakeThread::Posted& move);
    void Call(const char* name, WindowHandle w);

    FakeDesktop& d_;
    std::map<ProcessId, FakeProcess> processes_;
    std::map<ThreadId, FakeThread> threads_;
    bool lastInputOurs_ = false;
    std::uint32_t nextId_ = 3;
};

}  // namespace tav::fake
