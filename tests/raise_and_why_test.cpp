// Focus without raising (RaiseOnFollow "0", RaiseAfter) on a desktop whose
// activations raise as Windows' do, and the line that says why the follower
// did what it did, in the Options window and in its log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/texts.h"
#include "follow_desk.h"

namespace tav::testing {
namespace {

using Order = std::vector<WindowHandle>;

class RaiseDesk : public FollowDesk {
public:
    // Bottom to top as on the screen: the topmost band above the others.
    Order Stacked() {
        Order order = d().ZOrder();
        std::stable_partition(order.begin(), order.end(), [this](WindowHandle w) { return !d().Window(w).topmost; });
        return order;
    }
    RaiseDesk() {
        sys.store.Set("Delay", "Interval", "250");
    }
    // Onto the part of w at (x, y) and through the wait.
    void PointAtSpot(int x, int y) {
        d().MovePointer(x, y);
        Advance(600);
    }
};

// Two notepads, the second half over the first; the pointer goes onto the
// visible part of the lower one.
TEST(RaiseOnFollow, AtZeroTheFollowedWindowKeepsItsPlaceInTheStacking) {
    struct Case {
        const char* name;
        const char* raise;
        bool owned;    // the lower one has a Find box of its own, at its left
        bool topmost;  // a topmost palette over both
        bool onFind;   // the pointer goes onto the Find box instead
        bool raised;   // the lower one (and its box) come to the top
    } cases[] = {
        {"plain", "0", false, false, false, false},
        {"plain, raising as ever", "1", false, false, false, true},
        {"with an owned Find box", "0", true, false, false, false},
        {"onto the Find box", "0", true, false, true, false},
        {"owned, raising as ever", "1", true, false, false, true},
        {"under a topmost palette", "0", false, true, false, false},
        {"topmost, raising as ever", "1", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaiseDesk desk;
        desk.Store("RaiseOnFollow", c.raise);
        const WindowHandle lower = desk.Program("notepad.exe", "Lower - Notepad", 0, 0, 600, 400);
        WindowHandle find = 0;
        if (c.owned) find = desk.d().AddOwnedWindow("Find", 10, 300, 200, 390, lower);
        const WindowHandle upper = desk.Program("notepad.exe", "Upper - Notepad", 300, 100, 900, 500);
        WindowHandle palette = 0;
        if (c.topmost) {
            palette = desk.Program("paint.exe", "Palette", 250, 0, 350, 50);
            desk.d().MakeTopmost(palette);
        }
        desk.d().SetForeground(upper);
        const Order before = desk.Stacked();
        desk.Start();
        desk.PointAtSpot(c.onFind ? 100 : 100, c.onFind ? 350 : 150);
        EXPECT_EQ(desk.d().Foreground(), c.onFind ? find : lower);
        Order expected = before;
        if (c.raised) {
            // What Windows does to an activated window: it and the windows it
            // owns come to the top of the normal band, under the topmost one.
            // (An owned window is stacked with its owner, just above it.)
            expected = {upper, lower};
            if (palette) expected.push_back(palette);
        }
        EXPECT_EQ(desk.Stacked(), expected);
        EXPECT_TRUE(desk.d().rules.hangs.empty());
        EXPECT_EQ(desk.d().WindowFromPoint(400, 200), c.raised ? lower : upper) << "the upper one stays above";
        if (c.topmost) EXPECT_EQ(desk.d().WindowFromPoint(300, 20), palette);

        // The user clicks the lower one: it comes up as it always does.
        desk.d().SetForeground(upper);
        desk.d().SetForeground(lower);
        EXPECT_EQ(desk.d().WindowFromPoint(400, 200), lower);
    }
}

// The keyboard's window stays behind; the restore is posted to a window
// whose thread is busy, never waited for.
TEST(RaiseOnFollow, ABusyWindowIsPutBackWhenItsThreadAnswers) {
    RaiseDesk desk;
    desk.Store("RaiseOnFollow", "0");
    const WindowHandle lower = desk.Program("a.exe", "Lower", 0, 0, 600, 400);
    const WindowHandle upper = desk.Program("b.exe", "Upper", 300, 100, 900, 500);
    desk.d().SetForeground(upper);
    desk.Start();
    const auto thread = desk.d().rules.ThreadOfWindow(lower);
    desk.d().rules.StopAnswering(thread, 1000);  // slow, not yet hung
    desk.PointAtSpot(100, 150);
    EXPECT_EQ(desk.d().Foreground(), lower);
    EXPECT_TRUE(desk.d().rules.hangs.empty());
    desk.d().rules.Answer(thread);
    EXPECT_EQ(desk.Stacked(), (Order{lower, upper}));
}

// Wine raises the activated window once more on its own, a moment after the
// request: it is put back within the looks after the follow, unless the user
// has pressed a button (a click raises), and nothing is moved after them.
TEST(RaiseOnFollow, AWindowRaisedAgainJustAfterTheFollowIsPutBackUnlessTheUserClicks) {
    struct Case {
        const char* name;
        int raisedAtMs;  // after the follow
        bool pressed;
        bool putBack;
    } cases[] = {
        {"at 15 ms", 15, false, true},
        {"at 120 ms", 120, false, true},
        {"with a button down", 15, true, false},
        {"after the looks", 400, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaiseDesk desk;
        desk.Store("RaiseOnFollow", "0");
        const WindowHandle lower = desk.Program("a.exe", "Lower", 0, 0, 600, 400);
        const WindowHandle upper = desk.Program("b.exe", "Upper", 300, 100, 900, 500);
        desk.d().SetForeground(upper);
        desk.Start();
        desk.d().MovePointer(100, 150);
        for (int i = 0; i < 1000 && desk.d().Foreground() != lower; ++i) desk.Advance(1);
        ASSERT_EQ(desk.Stacked(), (Order{lower, upper}));
        desk.Advance(c.raisedAtMs);
        if (c.pressed) desk.d().PressButton(fake::FakeDesktop::Button::Primary, true);
        desk.d().rules.SetWindowPos(lower, InsertAfter::Top, kPosNoActivate | kPosNoMove | kPosNoSize);
        desk.Advance(300);
        EXPECT_EQ(desk.Stacked(), c.putBack ? (Order{lower, upper}) : (Order{upper, lower}));
    }
}

TEST(RaiseAfter, AWindowThePointerRestsOnThatLongIsRaisedOnlyThen) {
    struct Case {
        const char* name;
        const char* raise;
        const char* after;
        int leaveAtMs;      // after the follow; -1: rests
        bool switchAway;    // the user puts the keyboard on the upper one meanwhile
        int raisedAtMs;     // -1: never within 12 s
    } cases[] = {
        {"rests", "0", "1000", -1, false, 1000},
        {"rests long", "0", "10000", -1, false, 10000},
        {"never at 0", "0", "0", -1, false, -1},
        {"moves on first", "0", "1000", 500, false, -1},
        {"keyboard taken away", "0", "1000", -1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaiseDesk desk;
        desk.Store("RaiseOnFollow", c.raise);
        desk.Store("RaiseAfter", c.after);
        const WindowHandle lower = desk.Program("a.exe", "Lower", 0, 0, 600, 400);
        const WindowHandle upper = desk.Program("b.exe", "Upper", 300, 100, 900, 500);
        desk.Program("c.exe", "Other", 0, 600, 200, 700);  // where the pointer goes on to
        desk.d().SetForeground(upper);
        const Order before = desk.Stacked();
        desk.Start();
        desk.d().MovePointer(100, 150);
        // Follows at the first tick's wait: step until it has the keyboard.
        int guard = 0;
        while (desk.d().Foreground() != lower && guard++ < 1000) desk.Advance(1);
        ASSERT_EQ(desk.d().Foreground(), lower);
        int raisedAt = -1;
        for (int ms = 1; ms <= 12000; ++ms) {
            desk.Advance(1);
            if (ms == c.leaveAtMs) desk.d().MovePointer(100, 650);
            if (ms == 300 && c.switchAway) desk.d().SetForeground(upper);
            if (c.leaveAtMs < 0 && raisedAt < 0 && desk.Stacked().back() == lower) raisedAt = ms;
        }
        if (c.raisedAtMs < 0) {
            EXPECT_EQ(raisedAt, -1);
            if (c.leaveAtMs < 0 && !c.switchAway) EXPECT_EQ(desk.Stacked(), before);
        } else {
            EXPECT_EQ(raisedAt, c.raisedAtMs);
        }
    }
}

// With the Options window open, the line says what the last decision was.
TEST(Why, EachDecisionShowsItsReason) {
    struct Case {
        const char* name;
        std::string line;
    } cases[] = {
        {"followed", "Followed editor.exe after 250 ms"},
        {"menu", "Held back: a menu is open"},
        {"elevated", "Not followed: regedit.exe runs elevated"},
        {"ignored", "Not followed: mstsc.exe is on the ignore list"},
        {"full screen", "Paused: a full-screen program is in front"},
        {"suspend key", "Held back: the pause key is held"},
        {"never", "Not followed: osk.exe never takes the keyboard"},
        {"hung", "Held back: editor.exe is not responding"},
        {"crossed", "Not followed: the pointer only crossed editor.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        RaiseDesk desk;
        desk.Store("IgnorePrograms", "mstsc.exe");
        desk.Store("SuspendKey", "Ctrl");
        const WindowHandle front = desk.Program(name == "elevated" ? "regedit.exe" : "front.exe", "Front", 0, 0, 300, 300);
        const WindowHandle editor = desk.Program(name == "ignored" ? "mstsc.exe" : name == "never" ? "osk.exe" : "editor.exe",
                                                 "Editor", 400, 0, 700, 300);
        desk.Program("far.exe", "Far", 800, 0, 1000, 300);
        if (name == "never") desk.d().Window(editor).noActivate = true;
        if (name == "elevated")
            desk.d().rules.Process(desk.d().rules.ProcessOfWindow(front)).integrity = fake::Integrity::High;
        if (name == "hung") desk.d().rules.StopAnswering(desk.d().rules.ThreadOfWindow(editor), 6000);
        desk.Start();
        desk.d().MovePointer(100, 100);
        desk.Advance(600);
        ASSERT_EQ(desk.d().Foreground(), front);
        desk.c().OptionsItem.Click();
        EXPECT_EQ(desk.w().optionsWindow.c.LastDecision.Caption(), texts::kWhyNone);
        if (name == "menu") desk.d().rules.Thread(desk.d().rules.ThreadOfWindow(front)).modes.menu = true;
        if (name == "full screen") desk.d().fullScreenState = FullScreenClaim::Game;
        if (name == "suspend key") desk.d().PressKey(HeldKey::Ctrl, true);
        desk.d().MovePointer(500, 100);
        if (name == "crossed") {
            // Off again while the wait runs, and the line read as it ends.
            // The wait runs inside one tick: the move comes as an event during it.
            bool moved = false;
            const long long now = desk.sys.loop.Now();
            for (long long t = now + 1; t < now + 300; ++t)
                desk.At(t, [&] {
                    if (moved || !desk.c().Timer2.Enabled()) return;
                    desk.d().MovePointer(900, 100);
                    moved = true;
                });
            while (!moved) desk.Advance(1);
            while (desk.c().Timer2.Enabled()) desk.Advance(1);
        } else {
            desk.Advance(1200);
        }
        EXPECT_EQ(desk.w().optionsWindow.c.LastDecision.Caption(), c.line);
    }
}

// While the window is closed and no log is kept, nobody asks which program a
// window belongs to.
TEST(Why, NothingIsWorkedOutWhileNobodyLooks) {
    RaiseDesk desk;
    const WindowHandle a = desk.Program("a.exe", "A", 0, 0, 300, 300);
    const WindowHandle b = desk.Program("b.exe", "B", 400, 0, 700, 300);
    desk.Start();
    desk.c().OptionsItem.Click();
    desk.w().optionsWindow.Close();
    const int queries = desk.input().imageQueries;
    for (int i = 0; i < 6; ++i) {
        desk.PointAt(i % 2 ? a : b);
        desk.Advance(600);
    }
    EXPECT_EQ(desk.d().Foreground(), a);
    EXPECT_EQ(desk.input().imageQueries, queries);
}

TEST(Why, TheLogGetsTheLinesWithTheTimeNeverATitleAndDropsItsOlderHalfPastAMegabyte) {
    const std::string path = "C:\\Users\\u\\AppData\\Local\\Tavorin\\decisions.log";
    RaiseDesk desk;
    desk.sys.files.env["LOCALAPPDATA"] = "C:\\Users\\u\\AppData\\Local";
    desk.Store("LogDecisions", "1");
    const WindowHandle a = desk.Program("a.exe", "Secret plans - Editor", 0, 0, 300, 300);
    desk.Program("b.exe", "B", 400, 0, 700, 300);
    desk.Start();
    desk.PointAt(a);
    desk.Advance(600);
    EXPECT_EQ(desk.sys.files.files[path], "2026-12-18 09:05:03 Followed a.exe after 250 ms\r\n");

    // An old log just under the limit: the next line drops its older half,
    // cut where a line ends.
    std::string old;
    for (int i = 0; old.size() < DecisionReport::kLogLimit - 30; ++i) old += "line " + std::to_string(i) + "\r\n";
    desk.sys.files.files[path] = old;
    RaiseDesk fresh;
    fresh.sys.files.env["LOCALAPPDATA"] = "C:\\Users\\u\\AppData\\Local";
    fresh.sys.files.files[path] = old;
    fresh.Store("LogDecisions", "1");
    const WindowHandle x = fresh.Program("x.exe", "X", 0, 0, 300, 300);
    fresh.Start();
    fresh.PointAt(x);
    fresh.Advance(600);
    const std::string& log = fresh.sys.files.files[path];
    EXPECT_LE(log.size(), static_cast<std::size_t>(DecisionReport::kLogLimit));
    EXPECT_GT(log.size(), static_cast<std::size_t>(DecisionReport::kLogLimit / 2 - 100));
    EXPECT_EQ(log.rfind("line ", 0), 0u) << "starts at a line";
    EXPECT_EQ(log.find("line 0\r\n"), std::string::npos);
    EXPECT_NE(log.find("Followed x.exe after 250 ms\r\n"), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
}

}  // namespace
}  // namespace tav::testing
