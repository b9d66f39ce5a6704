#include "app/main_window.h"

#include "app/conversions.h"
#include "app/texts.h"

namespace tav {

MainWindow::MainWindow(Platform& platform) : p(platform) {
    Wire();
    // Both every 100 ms: served in one wake-up, they share its pointer read.
    c.TimerWrap.SetInStep(true);
    c.TimerHide.SetInStep(true);
    for (Timer* t : {&c.TimerFocus, &c.Timer2, &c.TimerWrap, &c.TimerHide, &displayWatch.Quiet, &raisePolicy.Wait,
                      &raisePolicy.Settle})
        t->Attach(p.loop);
}

void MainWindow::Wire() {
    c.TimerFocus.onTick = [this] {
        if (!fullScreen.Closed(desktop.WakeUp())) focusTracker.Tick();
        else decisions.Tell(DecisionReport::Why::Paused);
    };
    c.Timer2.onTick = [this] { focusTracker.YieldTick(); };
    c.TimerWrap.onTick = [this] {
        if (!fullScreen.Closed(desktop.WakeUp())) wrapEngine.Tick();
    };
    c.TimerHide.onTick = [this] {
        if (!fullScreen.Closed(desktop.WakeUp())) idleParking.Tick();
    };
    displayWatch.Quiet.onTick = [this] { displayWatch.Tick(); };

    c.Command1.onClick = [this] { focusSwitch.EnableFocusing(); };
    c.Command9.onClick = [this] { focusSwitch.DisableFocusing(); };
    c.EnableDisable.onClick = [this] { focusSwitch.ToggleFocusing(); };
    c.OptionsItem.onClick = [this] {
        const bool wasOpen = optionsWindow.IsOpen();
        optionsWindow.Open();
        if (!wasOpen) decisions.ShowOn(&optionsWindow.c.LastDecision);
    };
    // The ignore list's two buttons and its status line belong to the pick.
    OptionsControls& oc = optionsWindow.c;
    // So are those of the programs kept on top; one pick at a time.
    struct PickedList {
        ProgramPicker& pick;
        ProgramPicker& other;
        Button& add;
        Button& remove;
        ListChoice& list;
        Label& status;
    };
    for (const PickedList& l : {PickedList{programPicker, onTopPicker, oc.AddProgram, oc.RemoveProgram, oc.IgnoreList,
                                           oc.IgnoreStatus},
                                PickedList{onTopPicker, programPicker, oc.AddOnTopProgram, oc.RemoveOnTopProgram,
                                           oc.OnTopList, oc.OnTopStatus}}) {
        l.add.onClick = [l] {
            l.other.Cancel();
            l.pick.Arm();
        };
        l.remove.onClick = [l] {
            const int row = l.list.Selected();
            if (row >= 0 && row < static_cast<int>(l.list.Items().size()))
                l.pick.Remove(l.list.Items()[static_cast<std::size_t>(row)]);
        };
        l.pick.onChanged = [l] { l.status.SetCaption(l.pick.StatusText()); };
    }
    // The next click is the user's again once the window has gone.
    optionsWindow.onClosed = [this] {
        programPicker.Cancel();
        onTopPicker.Cancel();
        decisions.ShowOn(nullptr);
    };
    focusTracker.onPointerOnto = [this](WindowHandle top) { onTop.PointerOnto(top); };
    c.Text1.onLostFocus = [this] { focusSwitch.CommitFocusDelay(); };

    c.Command20.onClick = [this] { wrapOptions.Enable(); };
    c.Command10.onClick = [this] { wrapOptions.Disable(); };
    c.Check7.onClick = [this] { wrapOptions.EdgeOrLaunchClick(Setting::WrapOnLaunch, c.Check7.Value()); };
    for (const EdgeRule& e : WrapEdges()) {
        CheckBox& box = c.*e.box;
        box.onClick = [this, &box, setting = e.setting] { wrapOptions.EdgeOrLaunchClick(setting, box.Value()); };
    }
    c.Text7777.onLostFocus = [this] { wrapOptions.CalibrationLostFocus(); };

    c.Command5.onClick = [this] { aboutHelp.OpenHelpPage(); };
    c.Help.onClick = [this] { c.Command5.Click(); };
    c.About.onClick = [this] { aboutHelp.ShowAbout(); };
    c.Command4.onClick = [this] { MinimizeCommand(); };
    c.Minimize.onClick = [this] { c.Command4.Click(); };
    c.Command2.onClick = [this] { ExitCommand(); };
    c.Exit.onClick = [this] { c.Command2.Click(); };
    c.Check1.onClick = [this] { Check1Click(); };

    c.Check4.onClick = [this] { startupShortcut.SwitchClick(); };
    c.Check2.onClick = [this] { idleParking.SwitchClick(); };
    c.Check5.onClick = [this] { idleParking.OptionClick(); };
    c.Text2.onLostFocus = [this] { idleParking.DelayLostFocus(); };
}

void MainWindow::StartUp() {
    options.Load();
    mouseFollowsFocus.Apply();
    onTop.Apply();
    options.OnChange([this](Option o) {
        if (o == Option::MouseFollowsFocus) mouseFollowsFocus.Apply();
        if (o == Option::OnTopOpacity || o == Option::OnTopSolidUnderPointer || o == Option::OnTopPrograms)
            onTop.Apply();
    });
    // The key source exists from the window's creation on, like a control on it.
    HotkeysTaken = hotkeys.RegisterAll();
    hotkeyHelp.Show();
    RunStartUpSequence();
    if (!HotkeysTaken.empty()) {
        std::string text = texts::kHotkeysTaken;
        text.replace(text.find("{keys}"), 6, HotkeysTaken);
        p.shell.MessageBox(text);
    }
}

void MainWindow::RunStartUpSequence() {
    bool hidden = false;
    Guard([&](int& step) {
        const NumberLocale& loc = p.locale;
        step = 1;
        c.Check1.SetValue(ToInt16(settings.Read(Setting::RunMinimized), loc));
        step = 2;
        if (c.Check1.Value() == 1) {
            MinimizeCommand();
            hidden = true;
        }
        step = 3;
        if (ToInt16(settings.Read(Setting::FocusDisabled), loc) == 1)
            c.Command9.Click();
        else
            c.Command1.Click();
        step = 4;
        // The box's value is the delay in force from the start, not 1 ms until
        // the box is first left: with 1 ms the wait's second look could never
        // keep a window only crossed from being brought forward. A stored text
        // the box would not take (or cannot be read) leaves the default.
        const std::string defaultDelay = EntryOf(Setting::FocusDelay).defaultText;
        focusSwitch.ApplyStoredDelay(defaultDelay);
        const auto delay = settings.ReadStored(Setting::FocusDelay);
        c.Text1.SetText(DecimalText(ToInt32(delay.value_or(defaultDelay), loc)));
        if (delay) focusSwitch.ApplyStoredDelay(*delay);
        step = 5;
        wrapOptions.MouseWrapOptions();
        step = 6;
        c.Check2.SetValue(ToInt16(settings.Read(Setting::IdleParking), loc));
        step = 7;
        startupShortcut.LoadStored(ToInt16(settings.Read(Setting::LaunchAtLogon), loc));
        step = 8;
        idleParking.BuildParkPosition(false);
        step = 9;
        c.Check5.SetValue(ToInt16(settings.Read(Setting::IdleAutoHide), loc));
        step = 10;
        if (c.Check5.Value() == 1) idleParking.BuildParkPosition(true);
    });
    idleParking.ShowStoredDelay();
    if (!hidden) p.host.SetVisible(true);
}

void MainWindow::MinimizeCommand() {
    Guard([&](int& step) {
        step = 1;
        p.host.SetVisible(false);
        step = 2;
        tray.AddIconTray();
    });
}

void MainWindow::ExitCommand() {
    Guard([&](int& step) {
        step = 1;
        // Not left see-through after we have gone.
        onTop.TakeBackAll();
        tray.RemoveIconTray();
        step = 2;
        p.host.EndProgram();
    });
}

void MainWindow::OnClose() { ExitCommand(); }

void MainWindow::Check1Click() {
    Guard([&](int& step) {
        step = 1;
        settings.Write(Setting::RunMinimized, SwitchText(c.Check1.Value()));
    });
}

void MainWindow::OnTimerInWakeUp(int id, long long wakeUp) {
    struct Tick {
        WakeUpDesktop& d;
        ~Tick() { d.TickDone(); }
    } tick{desktop};
    desktop.TickOf(wakeUp);
    if (Timer* t = c.FindTimer(id)) t->Tick();
    if (id == displayWatch.Quiet.Id()) displayWatch.Quiet.Tick();
    if (id == raisePolicy.Wait.Id()) raisePolicy.Wait.Tick();
    if (id == raisePolicy.Settle.Id()) raisePolicy.Settle.Tick();
}

void MainWindow::OnDisplayChanged() { displayWatch.Changed(); }

void MainWindow::OnHotkey(int keyCode, int modifierState) {
    if (!optionsWindow.PressedAside({modifierState, keyCode})) hotkeys.HandleHotkey(keyCode, modifierState);
}

void MainWindow::OnTrayPress(TrayPress press) { tray.OnTrayPress(press); }

void MainWindow::OnTextBoxLeft(TextBox& box) { box.LostFocus(); }

}  // namespace tav
