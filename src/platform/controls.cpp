#include "platform/controls.h"

#include "platform/errors.h"

namespace tav {

int CheckBoxValue(int v) {
    if (v < 0 || v > 2) throw InvalidPropertyValue();
    return v;
}

void Label::SetCaption(std::string c) {
    caption_ = std::move(c);
    Changed();
}

void Lamp::SetFill(tav::Colour c) {
    colour_ = c;
    Changed();
}

void CheckBox::SetValue(int v) {
    CheckBoxValue(v);
    if (v == value_) return;
    value_ = v;
    Changed();
    if (onClick) onClick();
}

void TextBox::SetText(std::string t) {
    text_ = std::move(t);
    Changed();
}

void HotkeyBox::SetCombo(HotkeyCombo c) {
    combo_ = c;
    Changed();
}

void ListChoice::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    if (selected_ >= static_cast<int>(items_.size())) selected_ = static_cast<int>(items_.size()) - 1;
    Changed();
}

void ListChoice::SetSelected(int index) {
    selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    Changed();
}

void Timer::Attach(IEventLoop& loop) {
    loop_ = &loop;
    Apply();
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    Apply();
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Apply();
}

void Timer::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Apply();
}

void Timer::Apply() {
    if (!loop_) return;
    if (enabled_ && !paused_ && interval_ > 0 && inStep_)
        loop_->StartTimerInStep(id_, interval_);
    else if (enabled_ && !paused_ && interval_ > 0)
        loop_->StartTimer(id_, interval_);
    else
        loop_->StopTimer(id_);
}

}  // namespace tav
