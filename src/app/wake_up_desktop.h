// The desktop as the ticks of one wake-up see it. The wrap and parking ticks
// fall due together (both every 100 ms) and the focus tick lands on them
// twice a second: ticks served in one wake-up of the thread share one
// pointer read, as a bare program with one timer would make. A move the
// program makes itself is seen at once (the next read asks again), and
// outside the ticks every call goes straight through.
#pragma once

#include "platform/platform.h"

namespace tav {

class WakeUpDesktop final : public IDesktop {
public:
    // No wake-up: ticks run by hand (tests) each read for themselves.
    static constexpr long long kOwnWakeUp = -1;
    explicit WakeUpDesktop(IDesktop& d) : d_(d) {}

    // A tick of the wake-up the platform names (equal for ticks served
    // without a sleep between them) is about to run.
    void TickOf(long long wakeUp) {
        if (wakeUp == kOwnWakeUp || wakeUp != wakeUp_) valid_ = false;
        wakeUp_ = wakeUp;
        ++inTick_;
    }
    // The tick has ended (a tick may run inside another's yield). Outside
    // the ticks every read goes to the desktop and is kept for no one.
    void TickDone() { --inTick_; }
    long long WakeUp() const { return wakeUp_; }
    // Pointer reads that reached the desktop.
    long long Reads() const { return reads_; }

    bool GetCursorPos(Point& p) override {
        if (!inTick_ || !valid_) {
            ++reads_;
            ok_ = d_.GetCursorPos(at_);
            valid_ = inTick_ > 0 && wakeUp_ != kOwnWakeUp;
        }
        if (ok_) p = at_;
        return ok_;
    }
    bool SetCursorPos(std::int32_t x, std::int32_t y) override {
        valid_ = false;
        return d_.SetCursorPos(x, y);
    }
    WindowHandle WindowFromPoint(std::int32_t x, std::int32_t y) override { return d_.WindowFromPoint(x, y); }
    WindowHandle GetParent(WindowHandle w) override { return d_.GetParent(w); }
    std::string GetWindowTitle(WindowHandle w, int limit) override { return d_.GetWindowTitle(w, limit); }
    Activation BringToForeground(WindowHandle w) override { return d_.BringToForeground(w); }
    Activation BringForwardFrom(WindowHandle under, WindowHandle top, bool keepPlace) override {
        return d_.BringForwardFrom(under, top, keepPlace);
    }
    bool NeverActivated(WindowHandle w) override { return d_.NeverActivated(w); }
    bool IsMinimized(WindowHandle w) override { return d_.IsMinimized(w); }
    HoldNote LastHold() override { return d_.LastHold(); }
    void Raise(WindowHandle w) override { d_.Raise(w); }
    void KeepPlaceAgain() override { d_.KeepPlaceAgain(); }
    void MakeTopmost(WindowHandle w) override { d_.MakeTopmost(w); }
    void SendToBack(WindowHandle w) override { d_.SendToBack(w); }
    bool IsLayered(WindowHandle w) override { return d_.IsLayered(w); }
    void SetAlpha(WindowHandle w, int alpha) override { d_.SetAlpha(w, alpha); }
    void ClearAlpha(WindowHandle w) override { d_.ClearAlpha(w); }
    ScreenMetrics PrimaryScreen() override { return d_.PrimaryScreen(); }
    std::vector<MonitorArea> Monitors() override { return d_.Monitors(); }
    bool MouseButtonDown() override { return d_.MouseButtonDown(); }
    FullScreenClaim FullScreenState() override { return d_.FullScreenState(); }
    bool ListenToMouseMotion(bool on) override { return d_.ListenToMouseMotion(on); }
    bool AutoHiddenTaskbarAt(ScreenEdge e, const MonitorArea& m) override { return d_.AutoHiddenTaskbarAt(e, m); }

private:
    IDesktop& d_;
    long long wakeUp_ = kOwnWakeUp;
    long long reads_ = 0;
    int inTick_ = 0;
    bool valid_ = false;
    bool ok_ = false;
    Point at_{};
};

}  // namespace tav
