// Form1: owns every control, timer and window-level variable, and every
// feature is one of its handlers. Views and platforms reach it only as
// IWindowEvents and its controls as IControlSet. Each feature is handed, at
// construction, exactly the controls and services it uses (its Uses).
#pragma once

#include <string>

#include "app/about_help.h"
#include "app/display_watch.h"
#include "app/error_box.h"
#include "app/hotkey_help.h"
#include "app/options.h"
#include "app/options_window.h"
#include "app/session_pause.h"
#include "app/settings_store.h"
#include "app/tray_icon.h"
#include "app/wake_up_desktop.h"
#include "app/window_controls.h"
#include "focus/decision_report.h"
#include "focus/focus_switch.h"
#include "focus/focus_tracker.h"
#include "focus/full_screen_gate.h"
#include "focus/follow_options.h"
#include "focus/hotkeys.h"
#include "focus/mouse_follows_focus.h"
#include "focus/on_top.h"
#include "focus/program_picker.h"
#include "focus/raise_policy.h"
#include "idle/idle_parking.h"
#include "platform/follow_input.h"
#include "platform/platform.h"
#include "platform/window_events.h"
#include "startup/startup_shortcut.h"
#include "wrap/cursor_service.h"
#include "wrap/wrap_edges.h"
#include "wrap/wrap_engine.h"
#include "wrap/wrap_options.h"

namespace tav {

class MainWindow final : public IWindowEvents {
public:
    explicit MainWindow(Platform& p);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    void StartUp();  // Form_Load: runs the start-up sequence, then shows the window
    // What the view and the platform report.
    void OnTimer(int id) override { OnTimerInWakeUp(id, WakeUpDesktop::kOwnWakeUp); }
    void OnTimerInWakeUp(int id, long long wakeUp) override;
    void OnHotkey(int keyCode, int modifierState) override;
    void OnTrayPress(TrayPress press) override;
    void OnTextBoxLeft(TextBox& box) override;
    void OnClose() override;
    void OnDisplayChanged() override;
    void OnSessionLocked() override { pause.Begin(SessionPause::Reason::Locked); }
    void OnSessionUnlocked() override { pause.End(SessionPause::Reason::Locked); }
    void OnDisplayOff() override { pause.Begin(SessionPause::Reason::DisplayOff); }
    void OnDisplayOn() override { pause.End(SessionPause::Reason::DisplayOff); }
    void OnForegroundChanged(WindowHandle w, bool ours) override { mouseFollowsFocus.ForegroundChanged(w, ours); }
    void OnKeyPressed() override { mouseFollowsFocus.KeyPressed(); }
    void OnMouseButtonPressed() override { mouseFollowsFocus.ButtonPressed(); }
    // Only the armed one of the two picks takes it.
    void OnPickClick(Point at) override {
        programPicker.Picked(at);
        onTopPicker.Picked(at);
    }
    void OnPickCancelled() override {
        programPicker.Cancel();
        onTopPicker.Cancel();
    }
    void OnWindowShown(WindowHandle w) override { onTop.Shown(w); }
    void OnMouseMotion(int dx, int dy, bool relative) override { wrapEngine.MouseMotion(dx, dy, relative); }

    // Commands.
    void MinimizeCommand();  // Command4, menu Minimize
    void ExitCommand();      // Command2, menu Exit
    void Check1Click();

    // Shows the uniform error box: number, CR LF, CR LF, location, CR LF, description.
    void ReportUnexpectedError(int number, int location, const std::string& description) {
        errors.ReportUnexpectedError(number, location, description);
    }

    Platform& p;
    // Every feature reaches the desktop through it: the ticks of one wake-up
    // share a pointer read, and any move of ours is seen by the next read.
    WakeUpDesktop desktop{p.desktop};
    Controls c;
    // The window's tag: the pinned window's handle as decimal text, or empty.
    std::string PinnedWindow;
    IconKind Icon = IconKind::Program;
    // Hotkey combinations another program holds, found at start-up.
    std::string HotkeysTaken;

    ErrorBox errors{p.shell};
    Settings settings{p.store};
    // The Options window's choices, read once before anything uses them.
    Options options{p.store};

private:
    EdgeSwitches edgeSwitches_ = EdgeSwitchesOf(c);
    // Where the parking put the pointer, for the focus and wrap ticks to leave alone.
    ParkedPointer parkedPointer_;

public:
    TrayIcon tray{{errors, p.shell, p.host, Icon}};
    AboutHelp aboutHelp{{errors, p.shell}};
    FollowFilter followFilter{{options, desktop, p.follow}};
    // Focusing, wrap and parking stand aside while a full-screen program has the display.
    FullScreenGate fullScreen{{desktop, p.loop, p.follow}};
    RaisePolicy raisePolicy{{options, desktop, p.follow}};
    DecisionReport decisions{{options, p.follow, p.files}};
    FocusTracker focusTracker{{errors, desktop, p.loop, p.locale, c.Timer2, PinnedWindow, parkedPointer_, followFilter,
                               p.follow, raisePolicy, decisions}};
    MouseFollowsFocus mouseFollowsFocus{{options, desktop, p.follow, parkedPointer_, p.loop}};
    ProgramPicker programPicker{{options, desktop, p.follow}};
    OnTopWindows onTop{{options, desktop, p.follow}};
    ProgramPicker onTopPicker{{options, desktop, p.follow, Option::OnTopPrograms}};
    FocusSwitch focusSwitch{{errors, settings, p.shell, p.host, p.locale, tray, Icon, c.LabelFocus, c.ShapeFocus,
                             c.TimerFocus, c.Text1, c.Timer2}};
    CursorService cursor{desktop};
    WrapEngine wrapEngine{{errors, desktop, cursor, p.locale, edgeSwitches_, parkedPointer_, options}};
    WrapOptions wrapOptions{{errors, settings, p.shell, desktop, p.locale, edgeSwitches_, c.Check7, c.Command20,
                             c.Command10, c.Text7777, c.LabelWrap, c.ShapeWrap, c.TimerWrap, wrapEngine}};
    IdleParking idleParking{{errors, settings, p.shell, desktop, cursor, parkedPointer_, p.locale, c.Check2, c.Check5,
                             c.Text2, c.TimerHide, options}};
    Hotkeys hotkeys{{errors, p.hotkeys, desktop, focusSwitch, focusTracker, PinnedWindow, options, c.Command20,
                     c.Command10, c.TimerWrap, c.Check2, onTop}};
    HotkeyHelp hotkeyHelp{{hotkeys, c.Label1_1, c.Label1_2, c.Label1_3, c.Label1_4}};
    OptionsWindow optionsWindow{{options, hotkeys, p.host, hotkeyHelp}};
    StartupShortcut startupShortcut{{settings, p.shell, p.files, p.startupApproval, c.Check4}};
    DisplayWatch displayWatch{{errors, wrapOptions, idleParking, c.Check5}};
    SessionPause pause{{{&c.TimerFocus, &c.Timer2, &c.TimerWrap, &c.TimerHide}}};

private:
    void Wire();
    void RunStartUpSequence();
    template <class F>
    void Guard(F&& body) {
        errors.Guard(std::forward<F>(body));
    }
};

}  // namespace tav
