// The five Ctrl+Shift commands and the start-up report of taken combinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "focus_desk.h"

namespace tav::testing {
namespace {

constexpr int kCtrlShift = 3;

// Two titled windows of other programs; the pointer has rested on the first
// long enough for a tick to record it as the hotkeys' target.
class HotkeyDesk : public ::testing::Test {
protected:
    void SetUp() override {
        editor = desk.Add("Editor", 100, 100, 400, 300);
        mail = desk.Add("Mail", 500, 100, 900, 300);
        desk.Start();
        desk.PointAt(editor);
        desk.Advance(260);
        ASSERT_EQ(desk.Target(), editor);
    }
    void Press(int key, int modifiers = kCtrlShift) { desk.w().OnHotkey(key, modifiers); }
    fake::FakeWindow& W(WindowHandle h) { return desk.d().Window(h); }
    WindowHandle Bottom() { return desk.d().ZOrder().front(); }
    WindowHandle Top() { return desk.d().ZOrder().back(); }

    FocusDesk desk;
    WindowHandle editor = 0, mail = 0;
};

TEST_F(HotkeyDesk, OnlyCtrlShiftExactlyRunsACommand) {
    struct Case {
        int key, modifiers;
        bool toggles;
    };
    const Case cases[] = {
        {'F', 3, true},  {'F', 7, false}, {'F', 2, false}, {'F', 1, false}, {'F', 0, false},
        {'F', 6, false}, {'F', 5, false}, {'f', 3, false}, {'G', 3, false}, {'F' + 256, 3, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.key) + " with " + std::to_string(tc.modifiers));
        const std::string before = desk.c().LabelFocus.Caption();
        const auto writes = desk.sys.store.writes.size();
        Press(tc.key, tc.modifiers);
        EXPECT_EQ(desk.c().LabelFocus.Caption() != before, tc.toggles);
        EXPECT_EQ(desk.sys.store.writes.size() - writes, tc.toggles ? 1u : 0u);
        if (tc.toggles) Press('F');  // back on for the next row
    }
    // The other letters with a wrong modifier state leave the target alone.
    for (int key : {'T', 'R', 'A'}) Press(key, 7);
    EXPECT_FALSE(W(editor).topmost);
    EXPECT_EQ(desk.w().PinnedWindow, "");
}

TEST_F(HotkeyDesk, FTogglesOffAndOnWithEverythingThatGoesWithIt) {
    Press('F');
    EXPECT_EQ(desk.c().LabelFocus.Caption(), "Auto Focusing is Disabled");
    EXPECT_EQ(desk.Stored("disabled", "disabled"), "1");
    EXPECT_EQ(desk.c().ShapeFocus.Fill(), kRed);
    EXPECT_EQ(desk.sys.shell.trayIcons, std::vector<IconKind>{IconKind::FocusOff});
    EXPECT_FALSE(desk.sys.loop.IsRunning(kTimerFocus));
    Press('F');
    EXPECT_EQ(desk.c().LabelFocus.Caption(), "Auto Focusing is Enabled");
    EXPECT_EQ(desk.Stored("disabled", "disabled"), "0");
    EXPECT_EQ(desk.sys.host.icon, IconKind::FocusOn);
    EXPECT_TRUE(desk.sys.loop.IsRunning(kTimerFocus));
}

TEST_F(HotkeyDesk, TMakesTheTargetTopmostAndRSendsItToTheBottom) {
    Press('T');
    EXPECT_TRUE(W(editor).topmost);
    EXPECT_EQ(Top(), editor);
    EXPECT_FALSE(W(mail).topmost);
    Press('R');
    EXPECT_FALSE(W(editor).topmost);
    EXPECT_EQ(Bottom(), editor);
}

TEST_F(HotkeyDesk, APinsTheTargetAndQReleasesIt) {
    Press('A');
    EXPECT_EQ(desk.w().PinnedWindow, std::to_string(editor));
    desk.PointAt(mail);
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), editor);
    EXPECT_EQ(desk.Target(), editor);
    Press('Q');
    EXPECT_EQ(desk.w().PinnedWindow, "");
    Press('Q');
    EXPECT_EQ(desk.w().PinnedWindow, "");
    desk.PointAt(editor);
    desk.Advance(250);
    desk.PointAt(mail);
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), mail);
}

TEST_F(HotkeyDesk, WithFocusingOffTheCommandsActOnTheLastRecordedWindow) {
    Press('F');
    desk.PointAt(mail);
    desk.Advance(1000);
    Press('T');
    EXPECT_TRUE(W(editor).topmost);
    EXPECT_FALSE(W(mail).topmost);
    Press('A');
    EXPECT_EQ(desk.w().PinnedWindow, std::to_string(editor));
    // No ticks, so the pin has no effect until focusing is on again.
    desk.d().SetForeground(mail);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().Foreground(), mail);
    Press('F');
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), editor);
}

TEST_F(HotkeyDesk, DuringAWaitTheTargetIsStillThePreviousWindow) {
    desk.Type(desk.c().Text1, "1000");
    desk.PointAt(mail);
    desk.At(700, [&] { Press('T'); });
    desk.Advance(1500);
    EXPECT_TRUE(W(editor).topmost);
    EXPECT_FALSE(W(mail).topmost);
    EXPECT_EQ(desk.Target(), mail);
}

// A pins the handle 0 then; no window has it, so the first tick ends that
// pin as it ends one whose window has closed, and following goes on.
TEST(Hotkeys, NothingRecordedYetPinsZeroWhichTheFirstTickEnds) {
    FocusDesk desk;
    WindowHandle mail = desk.Add("Mail", 500, 100, 900, 300);
    desk.sys.store.Set("disabled", "disabled", "1");
    desk.Start();
    const auto order = desk.d().ZOrder();
    desk.w().OnHotkey('T', kCtrlShift);
    desk.w().OnHotkey('R', kCtrlShift);
    EXPECT_EQ(desk.d().ZOrder(), order);
    desk.w().OnHotkey('A', kCtrlShift);
    EXPECT_EQ(desk.w().PinnedWindow, "0");

    desk.w().OnHotkey('F', kCtrlShift);
    desk.PointAt(mail);
    desk.Advance(260);
    EXPECT_EQ(desk.w().PinnedWindow, "");
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_EQ(desk.Target(), mail);
}

TEST(Hotkeys, TakenCombinationsAreNamedOnceAtStartUpAndTheRestWork) {
    Desk desk;
    desk.sys.hotkeys.heldElsewhere = {fake::FakeHotkeys::CtrlShift('T'), fake::FakeHotkeys::CtrlShift('Q')};
    desk.Start();
    EXPECT_EQ(desk.sys.shell.messages,
              std::vector<std::string>{"These hotkeys are already used by another program and will not work in "
                                       "Tavorin: Ctrl+Shift+T, Ctrl+Shift+Q"});
    std::vector<int> registered;
    for (const auto& [id, combo] : desk.sys.hotkeys.registered) registered.push_back(combo.key);
    EXPECT_EQ(registered, (std::vector<int>{'F', 'R', 'A'}));
    desk.Advance(5000);
    desk.w().OnHotkey('F', kCtrlShift);
    EXPECT_EQ(desk.c().LabelFocus.Caption(), "Auto Focusing is Disabled");
    EXPECT_EQ(desk.sys.shell.messages.size(), 1u);

    Desk free;
    free.Start();
    EXPECT_TRUE(free.sys.shell.messages.empty());
    EXPECT_EQ(free.sys.hotkeys.registered.size(), 5u);
}

}  // namespace
}  // namespace tav::testing
