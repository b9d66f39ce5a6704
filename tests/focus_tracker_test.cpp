// The focus tick: which window it brings forward, when, and what it records
// for the hotkeys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "app/conversions.h"
#include "focus_desk.h"

namespace tav::testing {
namespace {

using Handles = std::vector<WindowHandle>;

TEST(FocusTick, RestingPointerActivatesOnceAndCostsOneLookupPerTickAndNoHeap) {
    FocusDesk desk;
    WindowHandle editor = desk.Add("Editor", 100, 100, 400, 300);
    WindowHandle mail = desk.Add("Mail", 500, 100, 900, 300);
    desk.Start();
    desk.PointAt(editor);
    desk.Advance(260);
    EXPECT_EQ(desk.d().Foreground(), editor);
    EXPECT_EQ(desk.Target(), editor);

    // The user takes another window with the keyboard; the pointer stays.
    desk.d().SetForeground(mail);
    const int queries = desk.d().cursorQueries, lookups = desk.d().windowLookups;
    const long long allocations = HeapAllocations();
    desk.Advance(8 * 250);
    EXPECT_EQ(HeapAllocations() - allocations, 0);
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_EQ(desk.Requests(), Handles{editor});
    EXPECT_EQ(desk.d().cursorQueries - queries, 8);
    EXPECT_EQ(desk.d().windowLookups - lookups, 8);
}

TEST(FocusTick, EachControlOfOneWindowIsAChange) {
    FocusDesk desk;
    WindowHandle editor = desk.Add("Editor", 0, 0, 400, 300);
    WindowHandle left = desk.Add("", 10, 10, 100, 100, editor);
    WindowHandle right = desk.Add("", 200, 10, 300, 100, editor);
    WindowHandle mail = desk.Add("Mail", 500, 0, 900, 300);
    desk.Start();
    desk.PointAt(left);
    desk.Advance(260);
    desk.d().SetForeground(mail);
    desk.PointAt(right);
    desk.Advance(250);
    EXPECT_EQ(desk.Requests(), (Handles{editor, editor}));
    EXPECT_EQ(desk.d().Foreground(), editor);
    EXPECT_EQ(desk.Target(), editor);
}

TEST(FocusTick, BlankTitleActivatesNothingWaitsForNothingButIsRecorded) {
    struct Case {
        const char* name;
        std::string title;
        bool activates;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"blanks only", "     ", false},
        // Only 99 characters of a title are read.
        {"letter at 100", std::string(99, ' ') + "X", false},
        {"letter at 99", std::string(98, ' ') + "X" + std::string(20, ' '), true},
        {"padded", "  Notes  ", true},
        {"tab is no blank", "\t", true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        FocusDesk desk;
        WindowHandle top = desk.Add(tc.title, 0, 0, 600, 40);
        WindowHandle button = desk.Add("Start", 0, 0, 60, 40, top);
        desk.sys.store.Set("Delay", "Interval", "1000");  // a wait would show on the clock
        desk.d().MovePointer(800, 700);
        desk.Start();
        desk.Advance(1010);  // past Timer2's first tick, which stops it
        desk.PointAt(button);
        const int waits = desk.sys.loop.waits;
        bool waiting = false;
        desk.At(desk.sys.loop.Now() + 300, [&] { waiting = desk.sys.loop.IsRunning(kTimer2); });
        desk.Advance(1300);
        EXPECT_EQ(desk.Target(), top);
        if (tc.activates) {
            EXPECT_EQ(desk.Requests(), Handles{top});
            EXPECT_TRUE(waiting);
        } else {
            EXPECT_TRUE(desk.Requests().empty());
            EXPECT_FALSE(waiting);
            EXPECT_EQ(desk.sys.loop.waits, waits);
        }
    }
}

TEST(FocusTick, PointerOffEveryWindowLeavesNothingToActOn) {
    FocusDesk desk;
    WindowHandle editor = desk.Add("Editor", 100, 100, 400, 300);
    desk.Start();
    desk.PointAt(editor);
    desk.Advance(260);
    desk.d().MovePointer(800, 700);
    desk.Advance(250);
    EXPECT_EQ(desk.Requests(), Handles{editor});
    EXPECT_EQ(desk.Target(), 0);
}

TEST(FocusTick, OwnedDialogActivatesTheTopOfItsOwnersChain) {
    FocusDesk desk;
    WindowHandle app = desk.Add("Report - Writer", 0, 0, 600, 400);
    WindowHandle dialog = desk.Add("Save As", 100, 100, 400, 300, app);
    WindowHandle ok = desk.Add("OK", 150, 150, 200, 180, dialog);
    desk.Start();
    desk.PointAt(ok);
    desk.Advance(260);
    EXPECT_EQ(desk.Requests(), Handles{app});
    EXPECT_EQ(desk.Target(), app);
}

TEST(FocusTick, PinnedWindowIsPushedEveryTickAndWinsOverThePointer) {
    FocusDesk desk;
    WindowHandle notes = desk.Add("Notes", 100, 100, 300, 300);
    WindowHandle browser = desk.Add("Browser", 400, 100, 800, 300);
    WindowHandle bar = desk.Add("", 0, 700, 1024, 768);
    desk.sys.store.Set("Delay", "Interval", "100");  // each wait ends before the next tick
    desk.Start();
    desk.w().PinnedWindow = DecimalText(notes);
    desk.Advance(1000);  // pointer on no window: ticks at 250..1000
    EXPECT_EQ(desk.Requests(), (Handles{notes, notes, notes, notes}));

    desk.d().SetForeground(browser);
    desk.PointAt(browser);
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), notes);
    EXPECT_EQ(desk.Requests().size(), 6u) << "the push, then the activation after the wait";
    EXPECT_EQ(desk.Target(), notes);

    desk.PointAt(bar);
    desk.Advance(250);
    EXPECT_EQ(desk.Requests().size(), 7u);
    EXPECT_EQ(desk.Target(), bar);
}

TEST(FocusTick, FocusingOffAndOnOverTheSameWindowActivatesNothingUntilItMoves) {
    FocusDesk desk;
    WindowHandle editor = desk.Add("Editor", 100, 100, 400, 300);
    WindowHandle mail = desk.Add("Mail", 500, 100, 900, 300);
    desk.Start();
    desk.PointAt(editor);
    desk.Advance(260);
    desk.c().Command9.Click();
    desk.PointAt(mail);
    desk.Advance(1000);
    EXPECT_EQ(desk.Target(), editor);
    desk.PointAt(editor);
    desk.c().Command1.Click();
    desk.Advance(1000);
    EXPECT_EQ(desk.Requests(), Handles{editor});
    desk.PointAt(mail);
    desk.Advance(250);
    EXPECT_EQ(desk.Requests(), (Handles{editor, mail}));
}

// A sweep across ten windows, a new one every 200 ms, with a one-second delay.
// Ticks keep coming during each wait; they must neither pile up on the stack
// nor, when they all finish, leave the first window of the sweep in front.
TEST(FocusTick, SweepDuringALongDelayEndsOnTheWindowWhereThePointerRests) {
    FocusDesk desk;
    std::vector<WindowHandle> row;
    for (int i = 0; i < 10; ++i) row.push_back(desk.Add("Window " + std::to_string(i), i * 100, 0, i * 100 + 90, 300));
    desk.Start();
    desk.Advance(10);
    desk.Type(desk.c().Text1, "1000");
    int depth = 0, deepest = 0;
    desk.sys.loop.onTimer = [&](int id) {
        deepest = std::max(deepest, ++depth);
        desk.w().OnTimer(id);
        --depth;
    };
    desk.PointAt(row[0]);
    for (int i = 1; i < 10; ++i) desk.At(i * 200, [&desk, &row, i] { desk.PointAt(row[static_cast<size_t>(i)]); });
    long long inFrontAt = -1;
    for (long long t = 1800; t <= 6000; t += 50)
        desk.At(t, [&] {
            if (inFrontAt < 0 && desk.d().Foreground() == row[9]) inFrontAt = desk.sys.loop.Now();
        });
    desk.Advance(6000);

    EXPECT_EQ(desk.d().Foreground(), row[9]);
    EXPECT_EQ(desk.Target(), row[9]);
    EXPECT_LE(deepest, 4);
    // At most the wait in progress, one tick period and one more wait.
    EXPECT_GT(inFrontAt, 0);
    EXPECT_LE(inFrontAt, 1800 + 1000 + 250 + 1000 + 50);
}

// The wait runs from the tick at 250 ms that sees the new window; Timer2 is
// calibrated to 1000 ms, so it ends at 1250 ms.
class CalibratedWait : public ::testing::Test {
protected:
    void SetUp() override {
        editor = desk.Add("Editor", 100, 100, 400, 300);
        mail = desk.Add("Mail", 500, 100, 900, 300);
        desk.Start();
        desk.Advance(10);
        desk.Type(desk.c().Text1, "1000");
        desk.PointAt(editor);
    }
    FocusDesk desk;
    WindowHandle editor = 0, mail = 0;
};

TEST_F(CalibratedWait, ActivatesOneIntervalLaterAndServesEverythingMeanwhile) {
    desk.c().Command20.Click();  // the wrap tick runs every 100 ms
    WindowHandle at700 = 0, at1249 = 0, at1251 = 0;
    long long postedRanAt = -1;
    int queriesAt300 = 0, queriesAt1200 = 0, waitsAt240 = 0, yieldsAt240 = 0;
    desk.At(240, [&] {
        waitsAt240 = desk.sys.loop.waits;
        yieldsAt240 = desk.sys.loop.yields;
    });
    desk.At(300, [&] { queriesAt300 = desk.d().cursorQueries; });
    desk.At(600, [&] { postedRanAt = desk.sys.loop.Now(); });
    desk.At(1200, [&] { queriesAt1200 = desk.d().cursorQueries; });
    desk.SampleForegroundAt(700, at700);
    desk.SampleForegroundAt(1249, at1249);
    desk.SampleForegroundAt(1251, at1251);
    desk.Advance(1300);

    EXPECT_NE(at700, editor);
    EXPECT_NE(at1249, editor);
    EXPECT_EQ(at1251, editor);
    EXPECT_EQ(desk.Target(), editor);
    EXPECT_EQ(postedRanAt, 600);
    // Nine wrap ticks and three focus ticks read the pointer during the wait.
    EXPECT_GE(queriesAt1200 - queriesAt300, 9);
    // The wait sleeps between events instead of spinning on yields.
    EXPECT_LE(desk.sys.loop.waits - waitsAt240, 20);
    EXPECT_LE(desk.sys.loop.yields - yieldsAt240, 60);
}

TEST_F(CalibratedWait, SwitchingOffDuringTheWaitDoesNotCancelTheActivation) {
    desk.At(500, [&] { desk.w().OnHotkey('F', 3); });
    WindowHandle at1251 = 0;
    desk.SampleForegroundAt(1251, at1251);
    desk.Advance(1300);
    EXPECT_EQ(at1251, editor);
    EXPECT_EQ(desk.Target(), editor);
    EXPECT_FALSE(desk.sys.loop.IsRunning(kTimerFocus));
    desk.PointAt(mail);
    desk.Advance(2000);
    EXPECT_EQ(desk.Requests(), Handles{editor});
}

TEST_F(CalibratedWait, NewCalibrationDuringTheWaitChangesTheRunningDelay) {
    desk.At(400, [&] { desk.Type(desk.c().Text1, "2000"); });
    WindowHandle at1300 = 0, at2399 = 0, at2401 = 0;
    int intervalAt500 = 0;
    desk.At(500, [&] { intervalAt500 = desk.sys.loop.IntervalOf(kTimer2); });
    desk.SampleForegroundAt(1300, at1300);
    desk.SampleForegroundAt(2399, at2399);
    desk.SampleForegroundAt(2401, at2401);
    desk.Advance(2500);
    EXPECT_EQ(intervalAt500, 2000);
    EXPECT_NE(at1300, editor);
    // A new interval restarts a running timer's countdown.
    EXPECT_NE(at2399, editor);
    EXPECT_EQ(at2401, editor);
}

// A message box of ours runs a modal loop; opened during a wait, the waiting
// tick is held inside it until the box is closed. Following goes on all the
// same: the window under the pointer while the box is up is brought forward.
TEST_F(CalibratedWait, AModalBoxOpenedDuringTheWaitLeavesFollowingWorking) {
    WindowHandle inFrontWhileUp = 0;
    desk.sys.shell.onMessageBox = [&](const std::string&) {
        desk.PointAt(mail);
        desk.Advance(3000);  // the box stays up for three seconds
        inFrontWhileUp = desk.d().Foreground();
    };
    desk.At(400, [&] { desk.c().About.Click(); });
    desk.Advance(4000);
    ASSERT_EQ(desk.sys.shell.messages.size(), 1u);
    EXPECT_EQ(inFrontWhileUp, mail);
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_EQ(desk.Target(), mail);
    EXPECT_EQ(desk.Requests(), Handles{mail}) << "the editor, left during the wait, is not brought forward";
}

TEST_F(CalibratedWait, PinSetDuringTheWaitIsPushedMeanwhileAndWinsAtTheEnd) {
    desk.At(400, [&] { desk.w().PinnedWindow = DecimalText(mail); });
    desk.Advance(1300);
    // The ticks at 500, 750, 1000 and 1250 push the pin; the wait then ends on it.
    EXPECT_EQ(desk.Requests(), (Handles{mail, mail, mail, mail, mail}));
    EXPECT_EQ(desk.Target(), mail);
}

}  // namespace
}  // namespace tav::testing
