#include "focus/focus_switch.h"

#include "app/conversions.h"
#include "app/main_window.h"
#include "app/texts.h"

namespace tav {

namespace {

struct SwitchLook {
    const char* caption;
    const char* stored;
    IconKind icon;
    Colour lamp;
    bool timer;
};

constexpr SwitchLook kOn{texts::kFocusEnabled, "0", IconKind::FocusOn, kGreen, true};
constexpr SwitchLook kOff{texts::kFocusDisabled, "1", IconKind::FocusOff, kRed, false};

void Apply(MainWindow& w, const SwitchLook& look) {
    w.Guard([&](int& step) {
        step = 1;
        w.c.LabelFocus.SetCaption(look.caption);
        step = 2;
        w.WriteSetting("disabled", "disabled", look.stored);
        // The shell knows the tray icon by its picture: take the old one
        // down while it is still the window's icon, put the new one up after.
        step = 3;
        w.tray.RemoveIconTray();
        step = 4;
        w.Icon = look.icon;
        w.p.host.SetIcon(look.icon);
        step = 5;
        w.tray.AddIconTray();
        step = 6;
        w.c.ShapeFocus.SetFill(look.lamp);
        step = 7;
        w.c.TimerFocus.SetEnabled(look.timer);
    });
}

}  // namespace

void FocusSwitch::EnableFocusing() { Apply(w_, kOn); }

void FocusSwitch::DisableFocusing() { Apply(w_, kOff); }

void FocusSwitch::ToggleFocusing() {
    w_.Guard([&](int& step) {
        step = 1;
        if (w_.c.LabelFocus.Caption() == texts::kFocusEnabled)
            DisableFocusing();
        else
            EnableFocusing();
    });
}

void FocusSwitch::CommitFocusDelay() {
    w_.Guard([&](int& step) {
        step = 1;
        const std::string t = w_.c.Text1.Text();
        step = 2;
        auto v = ParseNumber(t, w_.p.locale);
        if (!v) {
            w_.p.shell.MessageBox(texts::kDelayNotNumeric);
            w_.c.Text1.SetText(texts::kDelayReset);
            return;
        }
        step = 3;
        if (*v < 1 || *v >= 59999) {
            w_.p.shell.MessageBox(texts::kDelayOutOfRange);
            w_.c.Text1.SetText(texts::kDelayReset);
            return;
        }
        step = 4;
        w_.c.Timer2.SetInterval(ToInt32(*v));
        step = 5;
        w_.WriteSetting("Delay", "Interval", t);
    });
}

}  // namespace tav
