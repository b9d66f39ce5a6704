// The Options window's model: opened once from the File menu, every control
// showing its option and storing the user's change at once.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "app/options_layout.h"
#include "focus_desk.h"
#include "platform/control_binding.h"
#include "platform/window_events.h"

namespace tav::testing {
namespace {

constexpr int kCtrlShift = kModCtrl | kModShift;
constexpr int kCtrlAlt = kModCtrl | kModAlt;

class OptionsDesk : public ::testing::Test {
protected:
    void Store(const char* key, const char* text) { desk.sys.store.Set("options", key, text); }
    std::optional<std::string> StoredOption(const char* key) { return desk.sys.store.Get("options", key); }
    OptionsControls& o() { return desk.w().optionsWindow.c; }
    const fake::FakeHost::OpenedWindow& Shown() { return desk.sys.host.windows.at(kOptionsWindowName); }
    HotkeyRow& Row(HotkeyAction a) { return o().hotkeys[static_cast<int>(a)]; }
    FocusDesk desk;
};

TEST_F(OptionsDesk, TheMenuItemOpensOneWindowAndASecondOpenBringsItForward) {
    desk.Start();
    desk.c().OptionsItem.Click();
    EXPECT_EQ(Shown().title, "Tavorin Options");
    EXPECT_TRUE(Shown().open);
    desk.c().OptionsItem.Click();
    EXPECT_EQ(Shown().opened, 1);
    EXPECT_EQ(Shown().fronted, 1);
    desk.sys.host.UserCloses(kOptionsWindowName);
    EXPECT_FALSE(desk.w().optionsWindow.IsOpen());
    o().CloseOptions.Click();  // closed already: nothing
    desk.c().OptionsItem.Click();
    EXPECT_EQ(Shown().opened, 2);
    o().CloseOptions.Click();
    EXPECT_FALSE(Shown().open);
}

TEST_F(OptionsDesk, EveryControlOfTheLayoutHasItsModelAndEveryModelItsEntry) {
    desk.Start();
    int bound = 0;
    for (const LayoutEntry& e : OptionsWindowDescription().layout) {
        SCOPED_TRACE(e.name);
        const bool fixed = e.kind == ControlKind::Frame || e.kind == ControlKind::FieldLabel;
        EXPECT_EQ(BoundControl(o(), e) != nullptr, !fixed);
        bound += fixed ? 0 : 1;
    }
    EXPECT_EQ(static_cast<std::size_t>(bound), o().All().size());
}

TEST_F(OptionsDesk, OpeningShowsTheStoredOptions) {
    Store("HotkeyTop", "Ctrl+Alt+T");
    Store("SuspendKey", "Alt");
    Store("FollowAcrossMonitorsOnly", "1");
    Store("IgnorePrograms", "mstsc.exe; VMConnect.exe;;");
    Store("WrapCorner", "40");
    Store("ParkOnPointerMonitor", "1");
    desk.Start();
    desk.c().OptionsItem.Click();
    EXPECT_EQ(Row(HotkeyAction::Top).Key.Combo(), (HotkeyCombo{kCtrlAlt, 'T'}));
    EXPECT_EQ(Row(HotkeyAction::Focus).Key.Combo(), (HotkeyCombo{kCtrlShift, 'F'}));
    EXPECT_TRUE(Row(HotkeyAction::Wrap).Key.Combo().Off());
    EXPECT_EQ(o().SuspendKey.Items()[static_cast<std::size_t>(o().SuspendKey.Selected())], "Alt");
    EXPECT_EQ(o().AcrossMonitors.Value(), 1);
    EXPECT_EQ(o().MouseFollowsFocus.Value(), 0);
    EXPECT_EQ(o().IgnoreList.Items(), (std::vector<std::string>{"mstsc.exe", "VMConnect.exe"}));
    EXPECT_EQ(o().WrapCorner.Text(), "40");
    EXPECT_EQ(o().WrapPush.Text(), "0");
    EXPECT_EQ(o().ParkOnPointerMonitor.Value(), 1);
    // Opening again writes nothing.
    const auto writes = desk.sys.store.writes.size();
    desk.sys.host.UserCloses(kOptionsWindowName);
    desk.c().OptionsItem.Click();
    EXPECT_EQ(desk.sys.store.writes.size(), writes);
}

TEST_F(OptionsDesk, EachChangeIsStoredAtOnce) {
    desk.Start();
    desk.c().OptionsItem.Click();
    o().SuspendKey.SelectedByUser(3);
    EXPECT_EQ(StoredOption("SuspendKey"), "Win");
    o().SuspendKey.SelectedByUser(0);
    EXPECT_EQ(StoredOption("SuspendKey"), "");
    struct Flag {
        CheckBox& box;
        const char* key;
    };
    for (Flag f : {Flag{o().AcrossMonitors, "FollowAcrossMonitorsOnly"}, Flag{o().MouseFollowsFocus, "MouseFollowsFocus"},
                   Flag{o().WrapSkipTaskbar, "WrapSkipTaskbar"}, Flag{o().ParkOnPointerMonitor, "ParkOnPointerMonitor"}}) {
        SCOPED_TRACE(f.key);
        f.box.UserClick();
        EXPECT_EQ(StoredOption(f.key), "1");
        f.box.UserClick();
        EXPECT_EQ(StoredOption(f.key), "0");
    }
    o().WrapCorner.TextTypedByUser("40");
    desk.w().optionsWindow.OnTextBoxLeft(o().WrapCorner);
    EXPECT_EQ(desk.w().options.Number(Option::WrapCorner), 40);
    // Typed and the window closed before the box was left: still taken.
    o().WrapPush.TextTypedByUser("120");
    desk.sys.host.UserCloses(kOptionsWindowName);
    EXPECT_EQ(StoredOption("WrapPush"), "120");
}

TEST_F(OptionsDesk, ANumberOutOfRangeIsRefusedWithItsRange) {
    desk.Start();
    desk.c().OptionsItem.Click();
    for (const char* text : {"201", "-1", "abc", "", "4 0"}) {
        SCOPED_TRACE(text);
        o().WrapCorner.TextTypedByUser(text);
        desk.w().optionsWindow.OnTextBoxLeft(o().WrapCorner);
        EXPECT_EQ(o().WrapCorner.Text(), "0");
        EXPECT_EQ(o().WrapStatus.Caption(), "The corner zone takes a number of pixels from 0 to 200.");
        EXPECT_FALSE(StoredOption("WrapCorner").has_value());
    }
    o().WrapCorner.TextTypedByUser("200");
    desk.w().optionsWindow.OnTextBoxLeft(o().WrapCorner);
    EXPECT_EQ(o().WrapStatus.Caption(), "");
    EXPECT_EQ(StoredOption("WrapCorner"), "200");
}

TEST_F(OptionsDesk, HotkeyRowsRegisterShowWhyARefusalHappenedAndClear) {
    desk.sys.hotkeys.heldElsewhere = {{kCtrlAlt, 'X'}, {kCtrlShift, 'A'}};
    desk.Start();
    desk.c().OptionsItem.Click();
    // Taken at start-up: the row says so at once and shows what it asked for.
    EXPECT_EQ(Row(HotkeyAction::Pin).State.Caption(), "Taken by another program");
    EXPECT_EQ(Row(HotkeyAction::Pin).Key.Combo(), (HotkeyCombo{kCtrlShift, 'A'}));

    HotkeyRow& top = Row(HotkeyAction::Top);
    top.Key.ComboTypedByUser({kCtrlAlt, 'X'});
    EXPECT_EQ(top.State.Caption(), "Press Enter to use it");
    top.Key.EnterByUser();
    EXPECT_EQ(top.State.Caption(), "Taken by another program");
    EXPECT_TRUE(desk.sys.hotkeys.Holds({kCtrlShift, 'T'}));
    top.Key.ComboTypedByUser({kCtrlShift, 'F'});
    EXPECT_EQ(top.State.Caption(), "Already used for another action");
    top.Key.ComboTypedByUser({kCtrlAlt, 0});  // modifiers held, no key yet
    EXPECT_EQ(top.State.Caption(), "Already used for another action");
    top.Key.ComboTypedByUser({kCtrlAlt, 'T'});
    EXPECT_FALSE(StoredOption("HotkeyTop").has_value());
    top.Key.LeftByUser();
    EXPECT_EQ(top.State.Caption(), "");
    EXPECT_EQ(StoredOption("HotkeyTop"), "Ctrl+Alt+T");
    EXPECT_FALSE(desk.sys.hotkeys.Holds({kCtrlShift, 'T'}));

    Row(HotkeyAction::Back).Clear.Click();
    EXPECT_TRUE(Row(HotkeyAction::Back).Key.Combo().Off());
    EXPECT_EQ(StoredOption("HotkeyBack"), "");
    EXPECT_FALSE(desk.sys.hotkeys.Holds({kCtrlShift, 'R'}));
}

// Keys typed into a hotkey box only show; Enter or leaving the box takes
// them, Esc puts back what is in force, and Esc with nothing typed closes.
TEST_F(OptionsDesk, AHotkeyBoxTakesACombinationOnlyOnEnterOrWhenLeft) {
    desk.Start();
    desk.c().OptionsItem.Click();
    HotkeyRow& focus = Row(HotkeyAction::Focus);
    const auto writes = desk.sys.store.writes.size();
    // A letter, then Ctrl+Alt+E, typed by someone who thought he was elsewhere.
    focus.Key.KeyboardByUser(true);
    focus.Key.ComboTypedByUser({0, 'E'});
    EXPECT_EQ(focus.State.Caption(), "Windows and other programs use it");
    focus.Key.ComboTypedByUser({kCtrlAlt, 'E'});
    EXPECT_EQ(focus.State.Caption(), "Press Enter to use it");
    EXPECT_TRUE(desk.sys.hotkeys.Holds({kCtrlShift, 'F'}));
    EXPECT_FALSE(desk.sys.hotkeys.Holds({kCtrlAlt, 'E'}));
    EXPECT_EQ(desk.sys.store.writes.size(), writes);
    focus.Key.EscapeByUser();
    EXPECT_EQ(focus.Key.Combo(), (HotkeyCombo{kCtrlShift, 'F'}));
    EXPECT_EQ(focus.State.Caption(), "");
    EXPECT_TRUE(Shown().open);
    EXPECT_EQ(desk.sys.store.writes.size(), writes);

    // Enter takes it; the window stays open.
    focus.Key.ComboTypedByUser({kCtrlAlt, 'E'});
    focus.Key.EnterByUser();
    EXPECT_EQ(StoredOption("HotkeyFocus"), "Ctrl+Alt+E");
    EXPECT_TRUE(desk.sys.hotkeys.Holds({kCtrlAlt, 'E'}));
    EXPECT_FALSE(desk.sys.hotkeys.Holds({kCtrlShift, 'F'}));
    EXPECT_EQ(focus.State.Caption(), "");
    EXPECT_TRUE(Shown().open);
    // Esc with nothing typed closes, as anywhere in the window.
    focus.Key.EscapeByUser();
    EXPECT_FALSE(Shown().open);
}

// While a hotkey box has the keyboard, pressing one of our own hotkeys does
// not run it: the box shows it, and its row says whose it is.
TEST_F(OptionsDesk, OurHotkeysAreSetAsideWhileAHotkeyBoxHasTheKeyboard) {
    const WindowHandle editor = desk.Add("Editor", 100, 100, 400, 300);
    desk.Start();
    desk.PointAt(editor);
    desk.Advance(260);
    desk.c().OptionsItem.Click();
    HotkeyRow& back = Row(HotkeyAction::Back);
    back.Key.KeyboardByUser(true);
    desk.w().OnHotkey('T', kCtrlShift);
    EXPECT_FALSE(desk.d().Window(editor).topmost);
    EXPECT_EQ(back.Key.Combo(), (HotkeyCombo{kCtrlShift, 'T'}));
    EXPECT_EQ(back.State.Caption(), "Already used for another action");
    back.Key.EnterByUser();
    EXPECT_EQ(back.State.Caption(), "Already used for another action");
    EXPECT_TRUE(desk.sys.hotkeys.Holds({kCtrlShift, 'R'}));
    EXPECT_FALSE(StoredOption("HotkeyBack").has_value());
    // The box's own combination pressed in it is no change at all.
    desk.w().OnHotkey('R', kCtrlShift);
    EXPECT_EQ(back.State.Caption(), "");
    // The window (or the box) lost the keyboard: the hotkeys work again.
    back.Key.KeyboardByUser(false);
    desk.w().OnHotkey('T', kCtrlShift);
    EXPECT_TRUE(desk.d().Window(editor).topmost);
    // And when it closes with the keyboard in a box.
    back.Key.KeyboardByUser(true);
    desk.sys.host.UserCloses(kOptionsWindowName);
    desk.w().OnHotkey('Q', kCtrlShift);
    desk.w().OnHotkey('A', kCtrlShift);
    EXPECT_EQ(desk.w().PinnedWindow, std::to_string(editor));
}

// Closing takes what was typed; what cannot be taken keeps the window open
// once, beside its reason, and a second close puts back what is in force.
TEST_F(OptionsDesk, ClosingWithSomethingThatCannotBeTakenAsksOnce) {
    desk.sys.hotkeys.heldElsewhere = {{kCtrlAlt, 'X'}};
    desk.Start();
    desk.c().OptionsItem.Click();
    Row(HotkeyAction::Top).Key.ComboTypedByUser({kCtrlAlt, 'T'});
    desk.sys.host.UserCloses(kOptionsWindowName);
    EXPECT_FALSE(Shown().open);
    EXPECT_EQ(StoredOption("HotkeyTop"), "Ctrl+Alt+T");

    struct Case {
        const char* what;
        std::function<void()> type;
        std::function<void()> check;  // after the second close
    };
    const Case cases[] = {
        {"a number out of range",
         [&] {
             o().WrapCorner.TextTypedByUser("500");
             desk.sys.host.UserCloses(kOptionsWindowName);
             EXPECT_EQ(o().WrapCorner.Text(), "500");
             EXPECT_EQ(o().WrapStatus.Caption(), "The corner zone takes a number of pixels from 0 to 200. In force: 0.");
         },
         [&] { EXPECT_EQ(o().WrapCorner.Text(), "0"); }},
        {"a combination another program holds",
         [&] {
             Row(HotkeyAction::Pin).Key.ComboTypedByUser({kCtrlAlt, 'X'});
             desk.sys.host.UserCloses(kOptionsWindowName);
             EXPECT_EQ(Row(HotkeyAction::Pin).State.Caption(), "Taken by another program");
         },
         [&] { EXPECT_TRUE(desk.sys.hotkeys.Holds({kCtrlShift, 'A'})); }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        desk.c().OptionsItem.Click();
        tc.type();
        EXPECT_TRUE(Shown().open);
        o().CloseOptions.Click();
        EXPECT_FALSE(Shown().open);
        tc.check();
        EXPECT_FALSE(StoredOption("WrapCorner").has_value());
        EXPECT_FALSE(StoredOption("HotkeyPin").has_value());
    }
    // Opened again, the window shows what is in force, and closes at once.
    desk.c().OptionsItem.Click();
    EXPECT_EQ(Row(HotkeyAction::Pin).Key.Combo(), (HotkeyCombo{kCtrlShift, 'A'}));
    EXPECT_EQ(Row(HotkeyAction::Pin).State.Caption(), "");
    desk.sys.host.UserCloses(kOptionsWindowName);
    EXPECT_FALSE(Shown().open);
}

TEST_F(OptionsDesk, TheIgnoreListFollowsItsOptionWhoeverChangesIt) {
    desk.Start();
    desk.c().OptionsItem.Click();
    ASSERT_TRUE(desk.w().options.Set(Option::IgnorePrograms, "mstsc.exe;notepad.exe"));
    EXPECT_EQ(o().IgnoreList.Items(), (std::vector<std::string>{"mstsc.exe", "notepad.exe"}));
    o().IgnoreList.SelectedByUser(1);
    ASSERT_TRUE(desk.w().options.Set(Option::IgnorePrograms, "mstsc.exe"));
    EXPECT_EQ(o().IgnoreList.Selected(), 0);
}

TEST_F(OptionsDesk, AStoreThatRefusesLeavesTheBoxesShowingWhatIsKept) {
    desk.Start();
    desk.c().OptionsItem.Click();
    desk.sys.store.refuseWrites = true;
    o().AcrossMonitors.UserClick();
    EXPECT_EQ(o().AcrossMonitors.Value(), 0);
    o().SuspendKey.SelectedByUser(1);
    EXPECT_EQ(o().SuspendKey.Selected(), 0);
    o().WrapPush.TextTypedByUser("100");
    desk.w().optionsWindow.OnTextBoxLeft(o().WrapPush);
    EXPECT_EQ(o().WrapPush.Text(), "0");
    EXPECT_EQ(o().WrapStatus.Caption(), "Could not be stored");
}

}  // namespace
}  // namespace tav::testing

namespace tav::testing {
namespace {

// The keyboard reaches everything: each mnemonic letter stands once, and a
// field label's mnemonic lands on the control right after it in the Tab order.
TEST(OptionsLayout, MnemonicsAreUniqueAndFieldLabelsNameTheControlAfterThem) {
    const auto layout = OptionsWindowDescription().layout;
    std::string letters;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const LayoutEntry& e = layout[i];
        SCOPED_TRACE(e.name);
        const std::string caption = e.caption;
        const auto amp = caption.find('&');
        if (e.kind == ControlKind::FieldLabel) {
            ASSERT_NE(amp, std::string::npos) << "a field label without a mnemonic";
            ASSERT_LT(i + 1, layout.size());
            const ControlKind next = layout[i + 1].kind;
            EXPECT_TRUE(next == ControlKind::HotkeyBox || next == ControlKind::DropDown || next == ControlKind::ListBox ||
                        next == ControlKind::TextBox)
                << "followed by " << layout[i + 1].name;
        }
        if (amp == std::string::npos || e.kind == ControlKind::Frame) continue;
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(caption.at(amp + 1))));
        EXPECT_EQ(letters.find(letter), std::string::npos) << "mnemonic " << letter << " twice";
        letters += letter;
    }
}

}  // namespace
}  // namespace tav::testing
