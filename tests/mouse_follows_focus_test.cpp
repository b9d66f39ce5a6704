// Mouse follows focus: the pointer goes onto a window the keyboard brought to
// the foreground on another monitor, and stays put for everything else.
#include <gtest/gtest.h>

#include <string>

#include "follow_desk.h"

namespace tav::testing {
namespace {

// Two monitors side by side; a window on each; the pointer on the left one.
struct TwoScreens : FollowDesk {
    WindowHandle left = 0, right = 0;
    explicit TwoScreens(const char* on = "1") {
        Monitors(2);
        Store("MouseFollowsFocus", on);
        left = Program("left.exe", "Left", 100, 100, 500, 500);
        right = Program("right.exe", "Right", 1200, 100, 1800, 600);
        Start();
        d().SetForeground(left);
        d().MovePointer(300, 300);
    }
    void AltTab(WindowHandle to) {
        d().PressKey(HeldKey::Alt, true);
        d().TypeKey();  // Tab
        d().PressKey(HeldKey::Alt, false);
        d().SetForeground(to);
    }
    Point At() { return d().Pointer(); }
};

void ExpectAt(Point p, int x, int y) {
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

TEST(MouseFollowsFocus, AfterAKeyThePointerGoesToTheWindowsMiddleThenBackToWhereItWas) {
    TwoScreens desk;
    desk.AltTab(desk.right);
    ExpectAt(desk.At(), 1500, 350);
    // The user moves on the right monitor, then goes back by the keyboard.
    desk.d().MovePointer(1700, 200);
    desk.AltTab(desk.left);
    ExpectAt(desk.At(), 300, 300);
    desk.AltTab(desk.right);
    ExpectAt(desk.At(), 1700, 200);
}

// "From the keyboard" is a key just before: a program that comes forward
// long after the last key came by itself, and after the window typed into
// closed (Alt+F4) or went to the taskbar, the next one is Windows' choice.
TEST(MouseFollowsFocus, OnlyAChangeWithinASecondOfAKeyOfAWindowStillThere) {
    enum class Then { Nothing, Close, Minimize, SwitcherCloses };
    struct Case {
        const char* name;
        long long keyBeforeMs;
        Then then;
        bool follows;
    } cases[] = {
        {"a key 0.2 s before", 200, Then::Nothing, true},
        {"a key 2 s before", 2000, Then::Nothing, false},
        {"a key 10 min before", 600000, Then::Nothing, false},
        {"Alt+F4: the window typed into closed", 200, Then::Close, false},
        {"Win+Down: it went to the taskbar", 200, Then::Minimize, false},
        {"Alt+Tab's switcher in front goes as the switch is made", 200, Then::SwitcherCloses, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoScreens desk;
        WindowHandle switcher = 0;
        if (c.then == Then::SwitcherCloses) {
            switcher = desk.d().AddShellWindow("MultitaskingViewFrame", "explorer.exe", 0, 0, 1000, 800);
            desk.d().PressKey(HeldKey::Alt, true);
            desk.d().SetForeground(switcher);
        }
        desk.d().TypeKey();
        if (c.then == Then::SwitcherCloses) desk.d().PressKey(HeldKey::Alt, false);
        desk.Advance(c.keyBeforeMs);
        if (c.then == Then::Close) desk.d().CloseWindow(desk.left);
        if (c.then == Then::Minimize) desk.d().Window(desk.left).minimized = true;
        if (c.then == Then::SwitcherCloses) desk.d().CloseWindow(switcher);
        desk.d().SetForeground(desk.right);
        if (c.follows)
            ExpectAt(desk.At(), 1500, 350);
        else
            ExpectAt(desk.At(), 300, 300);
    }
    // After Windows' own choice, a window the keyboard brings is followed again.
    TwoScreens desk;
    WindowHandle other = desk.Program("other.exe", "Other", 600, 100, 900, 400);
    desk.d().TypeKey();
    desk.d().CloseWindow(desk.left);
    desk.d().SetForeground(other);
    desk.AltTab(desk.right);
    ExpectAt(desk.At(), 1500, 350);
}

// Never onto a point another window covers: another point of the window
// that none covers, and none at all when every point is covered.
TEST(MouseFollowsFocus, ThePointerGoesOnlyWhereTheWindowCanBeSeen) {
    struct Case {
        const char* name;
        MonitorArea cover;  // a topmost window over the right one
        bool moves;
    } cases[] = {
        {"its middle covered", {1400, 250, 1600, 450}, true},
        {"all but a strip along its top covered", {1200, 140, 1800, 600}, true},
        {"all of it covered", {1150, 50, 1850, 650}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoScreens desk;
        desk.d().MakeTopmost(desk.Program("tip.exe", "Tip", c.cover.left, c.cover.top, c.cover.right, c.cover.bottom));
        desk.AltTab(desk.right);
        const Point at = desk.At();
        if (!c.moves) {
            ExpectAt(at, 300, 300);
            continue;
        }
        EXPECT_NE(at.x, 300);
        EXPECT_EQ(desk.d().RootOf(desk.d().WindowFromPoint(at.x, at.y)), desk.right) << at.x << "," << at.y;
    }
}

TEST(MouseFollowsFocus, TheLastPointIsTakenOnlyWhereItLiesOnTheWindow) {
    struct Case {
        const char* name;
        Point last;          // where the pointer was last on the right monitor
        bool cover;          // another window lies over that point
        Point expected;
    } cases[] = {
        {"on the window", {1300, 150}, false, {1300, 150}},
        {"beside the window", {1100, 700}, false, {1500, 350}},
        {"covered by another window", {1300, 150}, true, {1500, 350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoScreens desk;
        if (c.cover) desk.d().MakeTopmost(desk.Program("tip.exe", "Tip", 1250, 120, 1350, 180));
        desk.d().MovePointer(c.last.x, c.last.y);
        desk.AltTab(desk.left);
        desk.d().MovePointer(300, 300);
        desk.AltTab(desk.right);
        ExpectAt(desk.At(), c.expected.x, c.expected.y);
    }
}

TEST(MouseFollowsFocus, NotAfterAClickAMoveAHeldButtonOrOnTheSameMonitor) {
    struct Case {
        const char* name;
        void (*between)(TwoScreens&);  // after the key press, before the foreground change
    } cases[] = {
        {"a click", [](TwoScreens& d) {
             d.d().PressButton(fake::FakeDesktop::Button::Primary, true);
             d.d().PressButton(fake::FakeDesktop::Button::Primary, false);
         }},
        {"a move", [](TwoScreens& d) { d.d().MovePointer(310, 300); }},
        {"a button held", [](TwoScreens& d) { d.d().PressButton(fake::FakeDesktop::Button::Secondary, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoScreens desk;
        desk.d().TypeKey();
        c.between(desk);
        const Point before = desk.At();
        desk.d().SetForeground(desk.right);
        ExpectAt(desk.At(), before.x, before.y);
    }
    // The same monitor: the pointer is where the user left it.
    TwoScreens desk;
    WindowHandle other = desk.Program("other.exe", "Other", 600, 100, 900, 400);
    desk.AltTab(other);
    ExpectAt(desk.At(), 300, 300);
    // Nothing was typed since the watch began: no keyboard switch to speak of.
    TwoScreens fresh;
    fresh.d().SetForeground(fresh.right);
    ExpectAt(fresh.At(), 300, 300);
}

TEST(MouseFollowsFocus, NeverForTheProgramsOwnForegroundChangesButItsOwnMoveIsNoUserMove) {
    TwoScreens desk;
    // A pin on the right window pushes it back after the user took the left one.
    desk.d().TypeKey();
    desk.w().PinnedWindow = std::to_string(desk.right);
    desk.Tick();
    EXPECT_EQ(desk.d().Foreground(), desk.right);
    ExpectAt(desk.At(), 300, 300);
    desk.w().PinnedWindow.clear();

    // A launcher: one key press, then two windows come up on the right monitor,
    // the second after the pointer was moved onto the first.
    TwoScreens launch;
    WindowHandle main = launch.Program("app.exe", "App", 1000, 0, 1400, 400);
    launch.d().TypeKey();
    launch.d().SetForeground(launch.right);
    ExpectAt(launch.At(), 1500, 350);
    launch.d().SetForeground(launch.left);
    ExpectAt(launch.At(), 300, 300);
    launch.d().SetForeground(main);
    ExpectAt(launch.At(), 1200, 200);
}

TEST(MouseFollowsFocus, TheShellsWindowsFromTheKeyboardLeaveThePointerAlone) {
    TwoScreens desk;
    desk.d().MovePointer(1500, 300);  // on the second monitor
    WindowHandle start = desk.Program("StartMenuExperienceHost.exe", "Start", 0, 300, 600, 800);
    desk.d().Window(start).windowClass = "Windows.UI.Core.CoreWindow";
    WindowHandle desktop = desk.d().AddDesktop();  // Win+D
    WindowHandle taskbar = desk.d().AddTaskbar();
    for (WindowHandle w : {start, desktop, taskbar}) {
        desk.d().TypeKey();
        desk.d().SetForeground(w);
        ExpectAt(desk.At(), 1500, 300);
    }
    // The same program's ordinary window is one like any other.
    WindowHandle settings = desk.Program("StartMenuExperienceHost.exe", "Settings", 100, 100, 500, 500);
    desk.d().TypeKey();
    desk.d().SetForeground(settings);
    ExpectAt(desk.At(), 300, 300);
}

TEST(MouseFollowsFocus, OffByDefaultAndSwitchedByTheOption) {
    TwoScreens desk("0");
    EXPECT_FALSE(desk.input().watching);
    desk.AltTab(desk.right);
    ExpectAt(desk.At(), 300, 300);

    ASSERT_TRUE(desk.w().options.Set(Option::MouseFollowsFocus, "1"));
    EXPECT_TRUE(desk.input().watching);
    desk.AltTab(desk.left);
    desk.AltTab(desk.right);
    ExpectAt(desk.At(), 1500, 350);
    ASSERT_TRUE(desk.w().options.Set(Option::MouseFollowsFocus, "0"));
    EXPECT_FALSE(desk.input().watching);
}

TEST(MouseFollowsFocus, AParkedPointerIsLeftToTheParking) {
    TwoScreens desk;
    desk.c().Check2.SetValue(1);  // idle parking on, after 5 s
    desk.Advance(6000);
    const Point parked = desk.At();
    ASSERT_FALSE(parked.x == 300 && parked.y == 300);
    desk.AltTab(desk.right);
    ExpectAt(desk.At(), parked.x, parked.y);
}

}  // namespace
}  // namespace tav::testing
