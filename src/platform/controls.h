// The main window's controls as plain objects. The core reads and writes them;
// a view (Win32 now, X11 later) mirrors them on screen and feeds the user's
// clicks and typing back through the same calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tav {

// What a control is, so a view can tell without run-time type information
// (the exe is built without it: its type tables were 6 KB of the 32-bit exe).
enum class ControlType { Other, Label, Lamp, Button, CheckBox, TextBox, HotkeyBox, ListChoice, Timer };

class Control {
public:
    explicit Control(std::string name) : name_(std::move(name)) {}
    virtual ~Control() = default;
    virtual ControlType Type() const { return ControlType::Other; }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    const std::string& Name() const { return name_; }
    // The view's hook: called after any visible property changed.
    std::function<void(Control&)> onChanged;

protected:
    void Changed() {
        if (onChanged) onChanged(*this);
    }

private:
    std::string name_;
};

class Label : public Control {
public:
    static constexpr ControlType kType = ControlType::Label;
    ControlType Type() const override { return kType; }
    using Control::Control;
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c);

private:
    std::string caption_;
};

class Lamp : public Control {
public:
    static constexpr ControlType kType = ControlType::Lamp;
    ControlType Type() const override { return kType; }
    using Control::Control;
    tav::Colour Fill() const { return colour_; }
    void SetFill(tav::Colour c);

private:
    tav::Colour colour_{};
};

class Button : public Control {
public:
    static constexpr ControlType kType = ControlType::Button;
    ControlType Type() const override { return kType; }
    using Control::Control;
    std::function<void()> onClick;
    void Click() {
        if (onClick) onClick();
    }
};

using MenuItem = Button;

// A check box takes 0, 1 or 2; anything else is error 380.
int CheckBoxValue(int v);

// Values 0 clear, 1 ticked, 2 greyed. Setting a different value runs the click
// action; setting the same value runs nothing.
class CheckBox : public Control {
public:
    static constexpr ControlType kType = ControlType::CheckBox;
    ControlType Type() const override { return kType; }
    using Control::Control;
    int Value() const { return value_; }
    // Throws 380 for anything but 0, 1, 2.
    void SetValue(int v);
    // What a mouse click or the space bar does: ticked becomes clear, clear or
    // greyed becomes ticked.
    void UserClick() { SetValue(value_ == 1 ? 0 : 1); }
    std::function<void()> onClick;

private:
    int value_ = 0;
};

class TextBox : public Control {
public:
    static constexpr ControlType kType = ControlType::TextBox;
    ControlType Type() const override { return kType; }
    TextBox(std::string name, std::string text) : Control(std::move(name)), text_(std::move(text)) {}
    const std::string& Text() const { return text_; }
    void SetText(std::string t);
    // The view reports typing without echoing it back.
    void TextTypedByUser(std::string t) { text_ = std::move(t); }
    std::function<void()> onLostFocus;
    void LostFocus() {
        if (onLostFocus) onLostFocus();
    }

private:
    std::string text_;
};

// The system's hotkey box: shows a combination, and reports the one the user
// pressed (a key with its modifiers; modifiers alone are no combination).
// Typing only shows what was typed: the model decides when it is taken.
class HotkeyBox : public Control {
public:
    static constexpr ControlType kType = ControlType::HotkeyBox;
    ControlType Type() const override { return kType; }
    using Control::Control;
    HotkeyCombo Combo() const { return combo_; }
    void SetCombo(HotkeyCombo c);
    void ComboTypedByUser(HotkeyCombo c) {
        combo_ = c;
        if (onTyped) onTyped();
    }
    std::function<void()> onTyped;
    // What the view reports besides typing: Enter and Esc pressed in the box,
    // the box left for another control of its window, and the box getting
    // or losing the keyboard (also when its window does).
    enum class Event { Enter, Escape, Left, GotKeyboard, LostKeyboard };
    void EnterByUser() { Fire(Event::Enter); }
    void EscapeByUser() { Fire(Event::Escape); }
    void LeftByUser() { Fire(Event::Left); }
    void KeyboardByUser(bool has) { Fire(has ? Event::GotKeyboard : Event::LostKeyboard); }
    std::function<void(Event)> onEvent;

private:
    void Fire(Event e) {
        if (onEvent) onEvent(e);
    }
    HotkeyCombo combo_{};
};

// A list of texts with at most one selected (-1: none): a drop-down list or a
// list box, as the layout says.
class ListChoice : public Control {
public:
    static constexpr ControlType kType = ControlType::ListChoice;
    ControlType Type() const override { return kType; }
    using Control::Control;
    const std::vector<std::string>& Items() const { return items_; }
    int Selected() const { return selected_; }
    // Keeps the selection's index where it still exists.
    void SetItems(std::vector<std::string> items);
    void SetSelected(int index);
    void SelectedByUser(int index) {
        selected_ = index;
        if (onSelected) onSelected();
    }
    std::function<void()> onSelected;

private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

// A window's controls as a view finds them, by name.
class IControlSet {
public:
    virtual ~IControlSet() = default;
    virtual Control* Find(const std::string& name) = 0;
};

// A window timer. Its ticks come from the event loop as OnTimer(id).
class Timer : public Control {
public:
    static constexpr ControlType kType = ControlType::Timer;
    ControlType Type() const override { return kType; }
    Timer(std::string name, int id, int intervalMs, bool enabled)
        : Control(std::move(name)), id_(id), interval_(intervalMs), enabled_(enabled) {}
    void Attach(IEventLoop& loop);
    int Id() const { return id_; }
    int Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    // Enabling (again) restarts the countdown; changing the interval of a
    // running timer restarts it with the new interval.
    void SetEnabled(bool on);
    void SetInterval(int ms);
    // A paused timer keeps its enabled flag and interval (the switches read
    // and change them as ever) but does not run; resuming starts a full
    // interval if it is enabled by then.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // Ticks in step with a running timer of the same interval where the
    // platform can (IEventLoop::StartTimerInStep).
    void SetInStep(bool inStep) { inStep_ = inStep; }
    std::function<void()> onTick;
    void Tick() {
        if (enabled_ && !paused_ && onTick) onTick();
    }

private:
    void Apply();
    IEventLoop* loop_ = nullptr;
    int id_;
    int interval_;
    bool enabled_;
    bool paused_ = false;
    bool inStep_ = false;
};

// c as a T (Label, Button, ...), or nullptr when it is another kind.
template <class T>
T* ControlAs(Control* c) {
    return c && c->Type() == T::kType ? static_cast<T*>(c) : nullptr;
}
template <class T>
const T* ControlAs(const Control* c) {
    return c && c->Type() == T::kType ? static_cast<const T*>(c) : nullptr;
}

}  // namespace tav
