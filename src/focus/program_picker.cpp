#include "focus/program_picker.h"

#include "app/texts.h"
#include "focus/follow_options.h"

namespace tav {

void ProgramPicker::Arm() {
    if (armed_) return;
    armed_ = true;
    outcome_ = Outcome::None;
    u_.input.BeginPick();
    Changed();
}

void ProgramPicker::Cancel() {
    if (!armed_) return;
    armed_ = false;
    u_.input.EndPick();
    Changed();
}

void ProgramPicker::Picked(Point p) {
    if (!armed_) return;
    armed_ = false;
    u_.input.EndPick();
    // The program is the top-level window's: a child window may be hosted
    // from another process, but its top-level window is what following takes.
    WindowHandle w = u_.desktop.WindowFromPoint(p.x, p.y);
    for (int i = 0; w != 0 && i < 4096; ++i) {
        const WindowHandle up = u_.desktop.GetParent(w);
        if (up == 0) break;
        w = up;
    }
    lastPicked_ = w == 0 ? std::string() : u_.input.ProgramOfWindow(w);
    const std::string& list = u_.options.Text(u_.list);
    if (lastPicked_.empty())
        outcome_ = Outcome::Unreadable;
    else if (ListNames(list, lastPicked_))
        outcome_ = Outcome::Listed;
    else
        outcome_ = u_.options.Set(u_.list, ListWith(list, lastPicked_)) ? Outcome::Added
                                                                                         : Outcome::NotStored;
    Changed();
}

bool ProgramPicker::Remove(const std::string& program) {
    const std::string& list = u_.options.Text(u_.list);
    if (!ListNames(list, program)) return false;
    const bool stored = u_.options.Set(u_.list, ListWithout(list, program));
    outcome_ = stored ? Outcome::None : Outcome::NotStored;
    Changed();
    return stored;
}

std::string ProgramPicker::StatusText() const {
    auto with = [this](std::string text) {
        const auto at = text.find("{program}");
        if (at != std::string::npos) text.replace(at, 9, lastPicked_);
        return text;
    };
    if (armed_) return texts::kPickArmed;
    switch (outcome_) {
        case Outcome::Added: return with(texts::kPickAdded);
        case Outcome::Listed: return with(texts::kPickListed);
        case Outcome::Unreadable: return texts::kPickUnreadable;
        case Outcome::NotStored: return texts::kOptionNotStored;
        case Outcome::None: break;
    }
    return {};
}

}  // namespace tav
