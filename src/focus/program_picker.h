// The two buttons of a list of programs (the ignore list, the programs kept
// on top): "Add the program under the pointer" arms a pick, and the next
// click anywhere names the program of the window under it (Esc gives up);
// the remove button takes one program off the list.
#pragma once

#include <functional>
#include <string>

#include "app/options.h"
#include "platform/follow_input.h"
#include "platform/platform.h"

namespace tav {

class ProgramPicker {
public:
    struct Uses {
        Options& options;
        IDesktop& desktop;
        IFollowInput& input;
        Option list = Option::IgnorePrograms;
    };
    explicit ProgramPicker(Uses u) : u_(u) {}
    ProgramPicker(const ProgramPicker&) = delete;
    ProgramPicker& operator=(const ProgramPicker&) = delete;
    ~ProgramPicker() { Cancel(); }

    void Arm();
    // Esc, or the Options window goes: the next click is the user's again.
    void Cancel();
    bool Armed() const { return armed_; }
    // The click of an armed pick, at p.
    void Picked(Point p);
    // false when the list does not hold it or the store refused.
    bool Remove(const std::string& program);
    // After the armed state or the list changed (the window shows both).
    std::function<void()> onChanged;
    // The program the last pick named, empty when it could not be read.
    const std::string& LastPicked() const { return lastPicked_; }
    // The list's status line: the prompt while armed, then what the
    // pick did (empty after Esc, a removal, or before any pick).
    std::string StatusText() const;

private:
    void Changed() {
        if (onChanged) onChanged();
    }
    enum class Outcome { None, Added, Listed, Unreadable, NotStored };
    Uses u_;
    bool armed_ = false;
    Outcome outcome_ = Outcome::None;
    std::string lastPicked_;
};

}  // namespace tav
