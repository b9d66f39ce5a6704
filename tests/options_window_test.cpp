// The Options window's model: opened once from the File menu, every control
// showing its option and storing the user's change at once.
#include <gtest/gtest.h>

#include <cctype>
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

    Row(HotkeyAction::Top).Key.ComboTypedByUser({kCtrlAlt, 'X'});
    EXPECT_EQ(Row(HotkeyAction::Top).State.Caption(), "Taken by another program");
    EXPECT_TRUE(desk.sys.hotkeys.Holds({kCtrlShift, 'T'}));
    Row(HotkeyAction::Top).Key.ComboTypedByUser({kCtrlShift, 'F'});
    EXPECT_EQ(Row(HotkeyAction::Top).State.Caption(), "Already used for another action");
    Row(HotkeyAction::Top).Key.ComboTypedByUser({kCtrlAlt, 0});  // modifiers held, no key yet
    EXPECT_EQ(Row(HotkeyAction::Top).State.Caption(), "Already used for another action");
    Row(HotkeyAction::Top).Key.ComboTypedByUser({kCtrlAlt, 'T'});
    EXPECT_EQ(Row(HotkeyAction::Top).State.Caption(), "");
    EXPECT_EQ(StoredOption("HotkeyTop"), "Ctrl+Alt+T");
    EXPECT_FALSE(desk.sys.hotkeys.Holds({kCtrlShift, 'T'}));

    Row(HotkeyAction::Back).Clear.Click();
    EXPECT_TRUE(Row(HotkeyAction::Back).Key.Combo().Off());
    EXPECT_EQ(StoredOption("HotkeyBack"), "");
    EXPECT_FALSE(desk.sys.hotkeys.Holds({kCtrlShift, 'R'}));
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
