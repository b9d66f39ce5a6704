#include "platform/fake/fake_rules.h"

#include <algorithm>

#include "platform/fake/fake_desktop.h"

namespace tav::fake {

FakeRules::FakeRules(FakeDesktop& desktop) : d_(desktop) {
    processes_[kOurProcess] = FakeProcess{};
    processes_[kOtherProcess] = FakeProcess{};
    threads_[kOurThread].process = kOurProcess;
    threads_[kOtherThread].process = kOtherProcess;
}

ThreadId FakeRules::AddProgram(Integrity integrity, ProcessId startedBy) {
    const std::uint32_t id = nextId_++;
    processes_[id] = FakeProcess{};
    processes_[id].integrity = integrity;
    processes_[id].startedBy = startedBy;
    threads_[id].process = id;
    return id;
}

void FakeRules::Assign(WindowHandle w, ThreadId t) { d_.Window(w).thread = t; }

ThreadId FakeRules::ThreadOfWindow(WindowHandle w) const {
    for (int i = 0; i < 64; ++i) {
        const FakeWindow* fw = d_.Find(w);
        if (!fw) return 0;
        if (fw->thread != 0) return fw->thread;
        if (fw->parent == 0) return kOtherThread;
        w = fw->parent;
    }
    return 0;
}

bool FakeRules::Answering(WindowHandle w) const {
    auto it = threads_.find(ThreadOfWindow(w));
    return it == threads_.end() || it->second.answering;
}

ProcessId FakeRules::ProcessOfWindow(WindowHandle w) const {
    auto it = threads_.find(ThreadOfWindow(w));
    return it == threads_.end() ? 0 : it->second.process;
}

void FakeRules::StopAnswering(ThreadId t, int silentMs) {
    Thread(t).answering = false;
    Thread(t).silentMs = silentMs;
}

void FakeRules::Answer(ThreadId t) {
    FakeThread& th = Thread(t);
    th.answering = true;
    th.silentMs = 0;
    for (const FakeThread::Posted& p : th.posted)
        if (d_.Find(p.w) && d_.Find(p.w)->alive) {
            if (p.behind != 0) d_.PlaceGroupBehind(p.w, p.behind);
            else Place(p.w, p.after, p.flags);
        }
    th.posted.clear();
    d_.Answered(t);
}

// AllowSetForegroundWindow: the allowed process "loses the ability ... the
// next time the user generates input".
void FakeRules::UserInput() {
    lastInputOurs_ = false;
    idleMs = 0;
    allowedByForeground = 0;
}

int FakeRules::Flashes(WindowHandle w) const {
    const FakeWindow* fw = d_.Find(w);
    return fw ? fw->flashes : 0;
}

void FakeRules::Call(const char* name, WindowHandle w) {
    if (beforeCall) beforeCall(name);
    if (logCalls) calls.push_back(std::string(name) + " " + std::to_string(w));
}

// SetForegroundWindow, Microsoft Learn remarks: all of the lock, the menu
// and the desktop conditions, and at least one of the rest.
bool FakeRules::CallerMaySetForeground() const {
    if (!OnInputDesktop() || !ForegroundNotLockedByForegroundProcess() || !NoMenusActive()) return false;
    return ForegroundLockTimeoutExpired() || CallerIsForegroundProcess() || CallerWasStartedByForegroundProcess() ||
           NoForegroundWindow() || CallerReceivedLastInput() || CallerAllowedByForegroundProcess();
}

bool FakeRules::ForegroundNotLockedByForegroundProcess() const { return !foregroundLockedByForeground; }

bool FakeRules::NoMenusActive() const {
    for (const auto& [id, t] : threads_)
        if (t.modes.menu || t.modes.popupMenu) return false;
    return true;
}

bool FakeRules::ForegroundLockTimeoutExpired() const { return idleMs >= lockTimeoutMs; }

bool FakeRules::CallerIsForegroundProcess() const { return ProcessOfWindow(d_.Foreground()) == kOurProcess; }

bool FakeRules::CallerWasStartedByForegroundProcess() const {
    const ProcessId fg = ProcessOfWindow(d_.Foreground());
    return fg != 0 && processes_.at(kOurProcess).startedBy == fg;
}

bool FakeRules::NoForegroundWindow() const { return d_.Foreground() == 0; }

bool FakeRules::CallerReceivedLastInput() const { return lastInputOurs_; }

bool FakeRules::CallerAllowedByForegroundProcess() const { return allowedByForeground == kOurProcess; }

void FakeRules::FlashTaskbarButton(WindowHandle w) {
    ++flashes;
    if (FakeWindow* fw = d_.Find(w)) ++fw->flashes;
}

bool FakeRules::UipiBlocks(WindowHandle target) const {
    const ProcessId p = ProcessOfWindow(target);
    return p != 0 && processes_.at(p).integrity > processes_.at(kOurProcess).integrity;
}

bool FakeRules::OnInputDesktop() const { return !otherDesktopHasInput; }

void FakeRules::EndGesturesOf(WindowHandle oldForeground) {
    if (oldForeground == 0) return;
    GuiModes& m = Thread(ThreadOfWindow(oldForeground)).modes;
    if (m.Any()) ++brokenGestures;
    m = GuiModes{};
}

bool FakeRules::SetForeground(WindowHandle w) {
    Call("SetForegroundWindow", w);
    if (!IsWindowAlive(w)) return false;
    // No integrity clause among the conditions: UIPI stops our input on the
    // way to an elevated foreground (SendInput), not the request itself.
    if (!CallerMaySetForeground()) {
        FlashTaskbarButton(w);
        return false;
    }
    const WindowHandle old = d_.Foreground();
    if (old != w) {
        EndGesturesOf(old);
        foregroundLockedByForeground = false;
        allowedByForeground = 0;
    }
    d_.Grant(w);
    return true;
}

WindowHandle FakeRules::GetForeground() {
    Call("GetForegroundWindow", 0);
    return OnInputDesktop() ? d_.Foreground() : 0;
}

bool FakeRules::IsWindowAlive(WindowHandle w) {
    const FakeWindow* fw = d_.Find(w);
    return fw && fw->alive;
}

// IsHungAppWindow: no look at the queue "within the internal timeout period
// of 5 seconds".
bool FakeRules::IsHung(WindowHandle w) {
    Call("IsHungAppWindow", w);
    auto it = threads_.find(ThreadOfWindow(w));
    return it != threads_.end() && !it->second.answering && it->second.silentMs >= kHungAfterMs;
}

bool FakeRules::IsEnabled(WindowHandle w) {
    const FakeWindow* fw = d_.Find(w);
    return fw && fw->alive && fw->enabled;
}

// GetLastActivePopup: w itself when it was active last, owns no pop-ups, or
// is not an unowned top-level window.
WindowHandle FakeRules::LastActivePopup(WindowHandle w) {
    Call("GetLastActivePopup", w);
    const FakeWindow* fw = d_.Find(w);
    if (!fw || fw->parent != 0 || fw->lastActivePopup == 0) return w;
    const FakeWindow* popup = d_.Find(fw->lastActivePopup);
    return popup && popup->alive ? fw->lastActivePopup : w;
}

// GetWindow GW_ENABLEDPOPUP: the first enabled pop-up owned by w, searched
// from the top of the z-order; w itself when there is none.
WindowHandle FakeRules::EnabledPopup(WindowHandle w) {
    Call("GetWindow", w);
    for (auto it = d_.stacking_.rbegin(); it != d_.stacking_.rend(); ++it) {
        const FakeWindow& fw = d_.windows_.at(*it);
        if (fw.owned && fw.parent == w && fw.alive && fw.enabled) return fw.handle;
    }
    return w;
}

WindowHandle FakeRules::OwnerOf(WindowHandle w) {
    const FakeWindow* fw = d_.Find(w);
    return fw && fw->alive && fw->owned ? fw->parent : 0;
}

WindowHandle FakeRules::ParentOf(WindowHandle w) { return d_.GetParent(w); }

WindowHandle FakeRules::RootOf(WindowHandle w) { return d_.RootOf(w); }

bool FakeRules::HasTitle(WindowHandle w) {
    const std::string title = d_.GetWindowTitle(w, 100);
    return title.find_first_not_of(' ') != std::string::npos;
}

WindowTraits FakeRules::TraitsOf(WindowHandle w) {
    Call("GetWindowLongW", w);
    const FakeWindow* fw = d_.Find(w);
    if (!fw) return {};
    return {fw->noActivate, fw->minimized, w == d_.desktopWindow_, fw->clickOnly};
}

void FakeRules::ClassOf(WindowHandle w, ShortName& out) {
    Call("GetClassNameW", w);
    const FakeWindow* fw = d_.Find(w);
    out.Assign(fw && fw->alive ? fw->windowClass : "");
}

void FakeRules::ProgramOf(WindowHandle w, ShortName& out) {
    Call("QueryFullProcessImageNameW", w);
    auto it = processes_.find(ProcessOfWindow(w));
    out.Assign(it == processes_.end() ? "" : it->second.exe);
}

bool FakeRules::ScreenSaverRunning() { return d_.ScreenSaverRunning(); }

GuiModes FakeRules::ModesOf(WindowHandle w) {
    Call("GetGUIThreadInfo", w);
    auto it = threads_.find(ThreadOfWindow(w));
    return it == threads_.end() ? GuiModes{} : it->second.modes;
}

bool FakeRules::IsMorePrivileged(WindowHandle w) {
    auto it = processes_.find(ProcessOfWindow(w));
    return it != processes_.end() && it->second.tokenReadable && UipiBlocks(w);
}

// SendInput "is subject to UIPI": input reaches only processes of equal or
// lower integrity, and only on the input desktop.
bool FakeRules::SendEmptyMouseInput() {
    Call("SendInput", 0);
    if (!OnInputDesktop() || UipiBlocks(d_.Foreground())) {
        ++blockedInputs;
        return false;
    }
    ++emptyInputs;
    lastInputOurs_ = true;
    return true;
}

// SWP_ASYNCWINDOWPOS: without it the call waits until the window's thread
// has handled the move.
bool FakeRules::WaitsForThread(ThreadId t, unsigned flags) const {
    return t != kOurThread && (flags & kPosAsync) == 0;
}

void FakeRules::SetWindowPos(WindowHandle w, InsertAfter after, unsigned flags) {
    Call("SetWindowPos", w);
    Post({w, after, flags});
}

void FakeRules::SetWindowPosBehind(WindowHandle w, WindowHandle above, unsigned flags) {
    Call("SetWindowPos", w);
    Post({w, InsertAfter::Top, flags | kPosNoActivate, above});
}

void FakeRules::Post(const FakeThread::Posted& move) {
    const WindowHandle w = move.w;
    if (!IsWindowAlive(w)) return;
    const ThreadId t = ThreadOfWindow(w);
    FakeThread& th = Thread(t);
    const bool runs = th.answering || WaitsForThread(t, move.flags);
    // The real call would not return; the test sees it and fails.
    if (!th.answering && runs)
        hangs.push_back("SetWindowPos " + std::to_string(w) + " waits on thread " + std::to_string(t));
    if (!runs) th.posted.push_back(move);
    else if (move.behind != 0) d_.PlaceGroupBehind(w, move.behind);
    else Place(w, move.after, move.flags);
}

// GetWindow GW_HWNDPREV of a top-level window: every topmost window lies
// above the others.
WindowHandle FakeRules::WindowAbove(WindowHandle w) {
    Call("GetWindow", w);
    std::vector<WindowHandle> order = d_.zorder_;
    std::stable_partition(order.begin(), order.end(), [this](WindowHandle z) { return !IsTopmost(z); });
    auto it = std::find(order.begin(), order.end(), w);
    return it == order.end() || it + 1 == order.end() ? 0 : *(it + 1);
}

bool FakeRules::IsTopmost(WindowHandle w) {
    const FakeWindow* fw = d_.Find(w);
    return fw && fw->topmost;
}

void FakeRules::Place(WindowHandle w, InsertAfter after, unsigned flags) {
    if (!(flags & kPosNoActivate)) d_.Grant(w, false);
    switch (after) {
        case InsertAfter::Topmost:
            d_.RaiseTopmost(w);
            break;
        case InsertAfter::NoTopmost:
            d_.LeaveTopmost(w);
            break;
        case InsertAfter::Bottom:
            d_.LowerToBottom(w);
            break;
        case InsertAfter::Top:
            d_.RaiseGroup(w);
            break;
    }
}

}  // namespace tav::fake
