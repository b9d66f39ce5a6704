#include "platform/foreground_activator.h"

namespace tav {

bool ForegroundActivator::Activate(WindowHandle w) {
    if (w == 0) return false;
    // A true result is taken at its word: under Wine the change lands a moment
    // later, and checking the foreground now would start a fallback for nothing.
    if (api_.SetForeground(w)) {
        Forget(w);
        return true;
    }
    if (!api_.IsWindowAlive(w)) return false;
    // A window that refused everything before (typically an elevated one) gets
    // only the plain call, or a pinned one would cost a full attempt each tick.
    if (Refusing* r = FindRefusing(w)) {
        if (++r->plainRefusals < kRetryAfterRefusals) return false;
        r->plainRefusals = 0;
    }
    const WindowHandle foreground = api_.GetForeground();
    // Already in front (a pinned window is asked for on every tick): nothing
    // to get past, and nothing to remember against it.
    if (foreground == w) return true;
    if (ActivateAttached(w, foreground)) {
        Forget(w);
        return true;
    }
    api_.TapUnassignedKey();
    if (api_.SetForeground(w)) {
        Forget(w);
        return true;
    }
    Remember(w);
    return false;
}

// Sharing the foreground thread's input state makes the system treat the
// request as coming from the foreground. The threads are separated again at
// once: left attached, a hang or a key state of one would reach the other.
bool ForegroundActivator::ActivateAttached(WindowHandle w, WindowHandle foreground) {
    // Attaching to a thread that does not answer can stall our own.
    if (foreground == 0 || api_.IsHung(foreground)) return false;
    const std::uint32_t to = api_.ThreadOf(foreground);
    const std::uint32_t self = api_.CurrentThread();
    if (to == 0 || to == self) return false;
    if (!api_.AttachInput(self, to, true)) return false;
    const bool accepted = api_.SetForeground(w);
    api_.AttachInput(self, to, false);
    return accepted;
}

ForegroundActivator::Refusing* ForegroundActivator::FindRefusing(WindowHandle w) {
    for (Refusing& r : refusing_)
        if (r.window == w) return &r;
    return nullptr;
}

void ForegroundActivator::Remember(WindowHandle w) {
    if (Refusing* r = FindRefusing(w)) {
        r->plainRefusals = 0;
        return;
    }
    // Oldest first out: handles are reused by the system, so the memory must
    // not grow with the windows a long session has seen.
    refusing_[nextSlot_] = {w, 0};
    nextSlot_ = (nextSlot_ + 1) % refusing_.size();
}

void ForegroundActivator::Forget(WindowHandle w) {
    if (Refusing* r = FindRefusing(w)) *r = {};
}

}  // namespace tav
