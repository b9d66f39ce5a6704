// The main window's controls, timers and lamp colours, as the model holds them.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/platform.h"

namespace tav {

// kTimerDisplay, kTimerRaise and kTimerSettle are no controls of the window:
// the display watch's wait and the raise policy's.
enum TimerId { kTimerFocus = 1, kTimer2 = 2, kTimerWrap = 3, kTimerHide = 4, kTimerDisplay = 5, kTimerRaise = 6,
               kTimerSettle = 7 };

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kRed{255, 0, 0};

struct Controls final : IControlSet {
    // The instruction lines that name hotkeys (the first line is fixed text).
    Label Label1_1{"Label1_1"}, Label1_2{"Label1_2"}, Label1_3{"Label1_3"}, Label1_4{"Label1_4"};
    Label LabelFocus{"LabelFocus"};
    Lamp ShapeFocus{"ShapeFocus"};
    Button Command1{"Command1"}, Command9{"Command9"};
    TextBox Text1{"Text1", "250"};

    Label LabelWrap{"LabelWrap"};
    Lamp ShapeWrap{"ShapeWrap"};
    Button Command20{"Command20"}, Command10{"Command10"};
    TextBox Text7777{"Text7777", "100"};
    CheckBox Check7{"Check7"}, Check8{"Check8"}, Check10{"Check10"}, Check11{"Check11"}, Check12{"Check12"};

    Button Command5{"Command5"}, Command4{"Command4"}, Command2{"Command2"};
    CheckBox Check1{"Check1"};
    CheckBox Check4{"Check4"};
    CheckBox Check2{"Check2"}, Check5{"Check5"};
    TextBox Text2{"Text2", "5"};

    MenuItem EnableDisable{"EnableDisable"}, OptionsItem{"OptionsItem"}, Minimize{"Minimize"}, Exit{"Exit"}, About{"About"}, Help{"Help"};

    Timer TimerFocus{"TimerFocus", kTimerFocus, 250, false};
    Timer Timer2{"Timer2", kTimer2, 1, true};
    Timer TimerWrap{"TimerWrap", kTimerWrap, 100, false};
    Timer TimerHide{"TimerHide", kTimerHide, 100, false};

    // Every control with a name a view can look up (labels and frames of fixed
    // text are the view's own).
    std::vector<Control*> All();
    Control* Find(const std::string& name) override;
    Timer* FindTimer(int id);
};

}  // namespace tav
