// Bringing a window to the foreground when the system may refuse it.
//
// Windows lets a background program take the foreground only in narrow cases
// (the foreground lock), and a focus follower is a background program by
// nature. The steps that get past the lock without touching the user's
// system-wide settings live here, free of OS headers, so they can be tested
// against a system that refuses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace tav {

// The few raw calls the activator needs. Thread ids are the system's.
class IForegroundApi {
public:
    virtual ~IForegroundApi() = default;
    // True when the system took the request. Wine applies it a moment after
    // returning, so the foreground window right after the call proves nothing.
    virtual bool SetForeground(WindowHandle w) = 0;
    virtual WindowHandle GetForeground() = 0;
    virtual bool IsWindowAlive(WindowHandle w) = 0;
    // A window whose thread no longer answers messages.
    virtual bool IsHung(WindowHandle w) = 0;
    virtual std::uint32_t ThreadOf(WindowHandle w) = 0;  // 0 when unknown
    virtual std::uint32_t CurrentThread() = 0;
    // Shares (attach) or separates the two threads' input state.
    virtual bool AttachInput(std::uint32_t from, std::uint32_t to, bool attach) = 0;
    // A press and release of a key that no program reacts to, which makes this
    // process the one that received the last input.
    virtual void TapUnassignedKey() = 0;
};

class ForegroundActivator {
public:
    // How many refusing windows are remembered, and after how many plain
    // refusals of a remembered one the full attempt is made again (a refusal
    // may have been passing: a menu was open, the user was dragging).
    static constexpr std::size_t kRememberedWindows = 8;
    static constexpr int kRetryAfterRefusals = 20;

    explicit ForegroundActivator(IForegroundApi& api) : api_(api) {}

    // True when the system accepted the request or w already is in front.
    bool Activate(WindowHandle w);

private:
    struct Refusing {
        WindowHandle window = 0;
        int plainRefusals = 0;
    };

    bool ActivateAttached(WindowHandle w, WindowHandle foreground);
    Refusing* FindRefusing(WindowHandle w);
    void Remember(WindowHandle w);
    void Forget(WindowHandle w);

    IForegroundApi& api_;
    std::array<Refusing, kRememberedWindows> refusing_{};
    std::size_t nextSlot_ = 0;
};

}  // namespace tav
