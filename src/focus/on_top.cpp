#include "focus/on_top.h"

#include <algorithm>
#include <string>

#include "focus/follow_options.h"

namespace tav {

namespace {

constexpr int kSolid = 255;
// Enough for every window a user keeps on top; past it the oldest are let
// go (most have closed by then), so a long session's list stays small.
constexpr std::size_t kRemembered = 32;
constexpr int kTitleBuffer = 100;

void Forget(std::vector<WindowHandle>& list, WindowHandle w) {
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

}  // namespace

bool OnTopWindows::Faded(WindowHandle w) const {
    return w != 0 && std::find(faded_.begin(), faded_.end(), w) != faded_.end();
}

// Percent to the nearest of 255 steps: 60 percent is 153.
int OnTopWindows::Alpha() const { return (u_.options.Number(Option::OnTopOpacity) * kSolid + 50) / 100; }

void OnTopWindows::Apply() {
    // A shown-window hook costs a message for every window any program
    // shows: only while there is a list to look them up in.
    const bool want = !ProgramNames(u_.options.Text(Option::OnTopPrograms)).empty();
    if (want != watching_) u_.input.WatchShownWindows(want);
    watching_ = want;
    if (faded_.empty()) return;
    if (u_.options.Number(Option::OnTopOpacity) >= 100) {
        TakeBackAll();
        return;
    }
    if (!u_.options.Flag(Option::OnTopSolidUnderPointer)) solid_ = 0;
    for (WindowHandle w : faded_) u_.desktop.SetAlpha(w, w == solid_ ? kSolid : Alpha());
}

void OnTopWindows::MadeTopmost(WindowHandle w) {
    if (w == 0 || u_.options.Number(Option::OnTopOpacity) >= 100) return;
    if (!Faded(w)) {
        // Its own program draws it layered (a shaped or fading window): our
        // alpha would replace its own, and taking ours back would break it.
        if (u_.desktop.IsLayered(w)) return;
        if (faded_.size() >= kRemembered) {
            u_.desktop.ClearAlpha(faded_.front());
            faded_.erase(faded_.begin());
        }
        faded_.push_back(w);
    }
    // The pointer is usually on it already (the hotkey acts on that window).
    if (u_.options.Flag(Option::OnTopSolidUnderPointer) && w == pointerTop_) solid_ = w;
    u_.desktop.SetAlpha(w, w == solid_ ? kSolid : Alpha());
}

void OnTopWindows::SentBack(WindowHandle w) {
    if (!Faded(w)) return;
    Forget(faded_, w);
    if (solid_ == w) solid_ = 0;
    u_.desktop.ClearAlpha(w);
}

void OnTopWindows::PointerOnto(WindowHandle top) {
    pointerTop_ = top;
    if (faded_.empty()) return;
    const WindowHandle want = u_.options.Flag(Option::OnTopSolidUnderPointer) && Faded(top) ? top : 0;
    if (want == solid_) return;
    if (solid_ != 0) u_.desktop.SetAlpha(solid_, Alpha());
    if (want != 0) u_.desktop.SetAlpha(want, kSolid);
    solid_ = want;
}

void OnTopWindows::Shown(WindowHandle w) {
    const std::string& list = u_.options.Text(Option::OnTopPrograms);
    if (w == 0 || ProgramNames(list).empty()) return;
    if (std::find(listed_.begin(), listed_.end(), w) != listed_.end()) return;
    // Top-level and titled: no owned dialog, menu, tooltip or splash.
    if (u_.desktop.GetParent(w) != 0) return;
    if (u_.desktop.GetWindowTitle(w, kTitleBuffer).find_first_not_of(' ') == std::string::npos) return;
    if (!ListNames(list, u_.input.ProgramOfWindow(w))) return;
    if (listed_.size() >= kRemembered) listed_.erase(listed_.begin());
    listed_.push_back(w);
    u_.desktop.MakeTopmost(w);
    MadeTopmost(w);
}

void OnTopWindows::TakeBackAll() {
    for (WindowHandle w : faded_) u_.desktop.ClearAlpha(w);
    faded_.clear();
    solid_ = 0;
}

}  // namespace tav
