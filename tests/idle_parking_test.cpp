#include "idle/idle_parking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "fixture.h"
#include "pointer_desk.h"

namespace tav::testing {
namespace {

using XYPair = std::pair<int, int>;
using Strings = std::vector<std::string>;

// Parking on from start-up, focusing off; the pointer at (300, 200).
void SeedParking(Desk& desk) {
    desk.sys.store.Set("disabled", "disabled", "1");
    desk.sys.store.Set("startup", "idel", "1");
    desk.sys.desktop.MovePointer(300, 200);
}

void Tick(Desk& desk) { desk.Advance(100); }
XYPair Pointer(Desk& desk) { return XY(desk.sys.desktop.Pointer()); }

TEST(IdleParking, ParksOnTheRestingTickPastTheDelayAndRestoresOnMovement) {
    struct {
        const char* delay;
        int parkingTick;  // counted in resting ticks after the first tick saw the pointer
    } cases[] = {{"0", 1}, {"2.5", 26}, {"5", 51}, {" 1 ", 11}, {"0.05", 1}, {"0.1", 2}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.delay);
        Desk desk;
        SeedParking(desk);
        desk.Start();
        IdleParking& idle = desk.w().idleParking;
        desk.Type(desk.c().Text2, tc.delay);
        ASSERT_TRUE(desk.sys.shell.messages.empty());
        Tick(desk);  // the first tick: movement, from nothing seen before
        int parkedOn = 0;
        for (int n = 1; n <= 60 && parkedOn == 0; ++n) {
            Tick(desk);
            if (Pointer(desk) == XYPair(1023, 767)) parkedOn = n;
        }
        EXPECT_EQ(parkedOn, tc.parkingTick);
        EXPECT_EQ(idle.ParkedFrom, "300, 200");
        // One move, straight to the spot; then it stays put for ten minutes
        // of resting ticks, which keep counting, with the first position kept.
        EXPECT_EQ(XY(desk.sys.desktop.moves), (std::vector<XYPair>{{1023, 767}}));
        desk.sys.desktop.moves.clear();
        desk.Advance(600000);
        EXPECT_TRUE(desk.sys.desktop.moves.empty()) << desk.sys.desktop.moves.size() << " moves while parked";
        EXPECT_EQ(idle.ParkedFrom, "300, 200");
        EXPECT_EQ(idle.IdleTicks, tc.parkingTick + 6000);
        // Any movement puts the pointer back where it was before parking.
        desk.sys.desktop.MovePointer(900, 700);
        Tick(desk);
        EXPECT_EQ(Pointer(desk), XYPair(300, 200));
        EXPECT_EQ(idle.ParkedFrom, "");
        EXPECT_EQ(idle.IdleTicks, 0);
        EXPECT_TRUE(desk.sys.shell.messages.empty());
    }
}

TEST(IdleParking, PointerLeftOnTheParkSpotCountsAsResting) {
    Desk desk;
    SeedParking(desk);
    desk.sys.desktop.MovePointer(1023, 767);
    desk.Start();
    IdleParking& idle = desk.w().idleParking;
    desk.Advance(5000);
    EXPECT_EQ(idle.IdleTicks, 50);  // the very first tick already counts
    Tick(desk);
    EXPECT_EQ(idle.ParkedFrom, "1023, 767");
    // The user's first movement away is undone once; the next is his own.
    desk.sys.desktop.MovePointer(500, 500);
    Tick(desk);
    EXPECT_EQ(Pointer(desk), XYPair(1023, 767));
    EXPECT_EQ(idle.IdleTicks, 0);
    Tick(desk);
    desk.sys.desktop.MovePointer(400, 400);
    desk.Advance(300);
    EXPECT_EQ(Pointer(desk), XYPair(400, 400));
}

TEST(IdleParking, TogglingTheOptionWhileParkedMovesToTheOtherSpot) {
    Desk desk;
    SeedParking(desk);
    desk.Start();
    IdleParking& idle = desk.w().idleParking;
    desk.Type(desk.c().Text2, "0");
    desk.Advance(500);
    ASSERT_EQ(Pointer(desk), XYPair(1023, 767));
    const int ticks = idle.IdleTicks;
    desk.c().Check5.UserClick();
    EXPECT_EQ(idle.ParkPosition, "1023, 568");
    EXPECT_EQ(desk.Stored("startup", "idelautohide"), "1");
    Tick(desk);
    EXPECT_EQ(Pointer(desk), XYPair(1023, 568));
    Tick(desk);  // reads the new spot: resting, not movement
    EXPECT_EQ(Pointer(desk), XYPair(1023, 568));
    EXPECT_EQ(idle.IdleTicks, ticks + 2);
    desk.c().Check5.UserClick();
    desk.Advance(200);
    EXPECT_EQ(Pointer(desk), XYPair(1023, 767));
    EXPECT_EQ(idle.IdleTicks, ticks + 4);
    EXPECT_EQ(idle.ParkedFrom, "300, 200");
}

TEST(IdleParking, SwitchOffWhileParkedThenOnAfterMovementRestores) {
    Desk desk;
    SeedParking(desk);
    desk.Start();
    IdleParking& idle = desk.w().idleParking;
    desk.Type(desk.c().Text2, "1");
    desk.Advance(1200);
    ASSERT_EQ(Pointer(desk), XYPair(1023, 767));
    desk.c().Check2.UserClick();
    EXPECT_FALSE(desk.sys.loop.IsRunning(kTimerHide));
    EXPECT_EQ(desk.Stored("startup", "idel"), "0");
    desk.Advance(1000);
    EXPECT_EQ(Pointer(desk), XYPair(1023, 767));  // stopping restores nothing
    desk.sys.desktop.MovePointer(50, 60);
    desk.Advance(1000);
    EXPECT_EQ(Pointer(desk), XYPair(50, 60));
    EXPECT_EQ(idle.ParkedFrom, "300, 200");
    desk.c().Check2.UserClick();
    EXPECT_EQ(desk.Stored("startup", "idel"), "1");
    Tick(desk);
    EXPECT_EQ(Pointer(desk), XYPair(300, 200));
    EXPECT_EQ(idle.IdleTicks, 0);
}

TEST(IdleParking, CountWrapsAtOneThousandMillion) {
    struct {
        std::int32_t before, after;
        bool parks;
    } cases[] = {{1000000000, 0, false}, {999999999, 1000000000, true}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.before);
        Desk desk;
        SeedParking(desk);
        desk.Start();
        desk.Type(desk.c().Text2, "0");
        Tick(desk);
        IdleParking& idle = desk.w().idleParking;
        idle.IdleTicks = tc.before;
        Tick(desk);
        EXPECT_EQ(idle.IdleTicks, tc.after);
        EXPECT_EQ(Pointer(desk), tc.parks ? XYPair(1023, 767) : XYPair(300, 200));
        if (!tc.parks) {
            Tick(desk);
            EXPECT_EQ(Pointer(desk), XYPair(1023, 767));
        }
    }
}

TEST(IdleParking, ParkSpotAndItsText) {
    struct {
        int w, h, dpi;
        bool autoHide;
        const char* text;
        XYPair spot;
    } cases[] = {{800, 600, 96, false, "799, 599", {799, 599}},     {800, 600, 96, true, "799, 400", {799, 400}},
                 {1024, 768, 96, false, "1023, 767", {1023, 767}},  {1024, 768, 96, true, "1023, 568", {1023, 568}},
                 {1536, 1152, 144, false, "1535, 1151", {1535, 1151}},
                 {2560, 1440, 144, true, "2559, 1240", {2559, 1240}},
                 {1280, 960, 120, false, "1279, 959", {1279, 959}}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.text);
        Desk desk;
        SeedParking(desk);
        desk.sys.desktop.SetScreen(tc.w, tc.h, tc.dpi);
        desk.sys.store.Set("startup", "idelautohide", tc.autoHide ? "1" : "0");
        desk.Start();
        IdleParking& idle = desk.w().idleParking;
        EXPECT_EQ(idle.ParkPosition, tc.text);
        desk.Type(desk.c().Text2, "0");
        desk.Advance(200);
        EXPECT_EQ(Pointer(desk), tc.spot);
        // The spot reads back as the text, so staying there keeps counting as rest.
        desk.Advance(300);
        EXPECT_EQ(idle.IdleTicks, 4);
        EXPECT_EQ(idle.ParkedFrom, "300, 200");
    }
}

TEST(IdleParking, StartUpOrderOfTheTwoSwitches) {
    struct {
        const char* idel;
        const char* autoHide;
        bool running;
        const char* park;
        Strings writes;
    } cases[] = {
        {nullptr, nullptr, false, "1023, 767", {}},
        {"0", "0", false, "1023, 767", {}},
        {"1", nullptr, true, "1023, 767", {"startup/idel=1"}},
        {"1", "1", true, "1023, 568", {"startup/idel=1", "startup/windows=1", "startup/idelautohide=1"}},
        {nullptr, "1", false, "1023, 568", {"startup/idelautohide=1"}},
        {"2", "2", false, "1023, 767", {"startup/idel=2", "startup/idelautohide=2"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::Message() << (tc.idel ? tc.idel : "-") << "/" << (tc.autoHide ? tc.autoHide : "-"));
        Desk desk;
        if (tc.idel) desk.sys.store.Set("startup", "idel", tc.idel);
        if (tc.autoHide) desk.sys.store.Set("startup", "idelautohide", tc.autoHide);
        const bool shortcut = tc.writes.size() == 3;
        if (shortcut) {
            desk.sys.store.Set("startup", "windows", "1");
            desk.sys.files.files["C:\\WINDOWS\\Start Menu\\Programs\\Tavorin\\Tavorin.LNK"] = "lnk";
        }
        desk.Start();
        EXPECT_EQ(desk.sys.loop.IsRunning(kTimerHide), tc.running);
        EXPECT_EQ(desk.w().idleParking.ParkPosition, tc.park);
        Strings writes;
        for (const std::string& w : desk.sys.store.writes)
            if (w.find("idel") != std::string::npos || w.find("windows") != std::string::npos) writes.push_back(w);
        EXPECT_EQ(writes, tc.writes);
        EXPECT_TRUE(desk.sys.shell.messages.empty());
    }
}

TEST(IdleParking, NonNumericDelaySkipsTheTickQuietlyUntilTheBoxIsLeft) {
    Desk desk;
    SeedParking(desk);
    desk.Start();
    desk.c().Text2.TextTypedByUser("");  // the user is retyping
    desk.Advance(2000);
    desk.sys.desktop.MovePointer(310, 210);
    desk.Advance(2000);
    EXPECT_TRUE(desk.sys.shell.messages.empty());
    EXPECT_TRUE(desk.sys.desktop.moves.empty());
    desk.c().Text2.TextTypedByUser("abc");
    desk.c().Text2.LostFocus();
    EXPECT_EQ(desk.sys.shell.messages, Strings{"The Idle Delay must be a number of seconds"});
    EXPECT_EQ(desk.c().Text2.Text(), "5");
    // A number that the box keeps is no message.
    desk.Type(desk.c().Text2, "2.5");
    EXPECT_EQ(desk.c().Text2.Text(), "2.5");
    EXPECT_EQ(desk.sys.shell.messages.size(), 1u);
    desk.sys.desktop.MovePointer(320, 220);
    desk.Advance(2700);
    EXPECT_EQ(Pointer(desk), XYPair(1023, 767));
    EXPECT_EQ(desk.w().idleParking.ParkedFrom, "320, 220");
}

// The idle delay is kept like every other choice in the window: stored when
// the box takes it, shown and in force after the next start.
TEST(IdleParking, DelaySurvivesARestart) {
    struct {
        const char* stored;  // nullptr: never written; "<not text>": a value of another type
        const char* shown;
    } cases[] = {{nullptr, "5"}, {"1", "1"}, {" 2.5 ", " 2.5 "}, {"abc", "5"}, {"", "5"}, {"<not text>", "5"}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.stored ? tc.stored : "(absent)");
        Desk desk;
        SeedParking(desk);
        if (tc.stored && std::string(tc.stored) == "<not text>")
            desk.sys.store.SetNonText("startup", "ideldelay");
        else if (tc.stored)
            desk.sys.store.Set("startup", "ideldelay", tc.stored);
        desk.Start();
        EXPECT_EQ(desk.c().Text2.Text(), tc.shown);
        EXPECT_TRUE(desk.sys.shell.messages.empty());
        EXPECT_TRUE(desk.sys.store.writes.empty() || desk.sys.store.writes.back().rfind("startup/ideldelay", 0) != 0);
        EXPECT_TRUE(desk.sys.loop.IsRunning(kTimerHide));  // the rest of the start-up ran
    }

    // Typed, left, restarted: the same delay parks the pointer after one second.
    Desk first;
    SeedParking(first);
    first.Start();
    first.Type(first.c().Text2, "1");
    EXPECT_EQ(first.Stored("startup", "ideldelay"), "1");
    Desk second;
    second.sys.store = first.sys.store;
    second.sys.store.writes.clear();
    second.sys.desktop.MovePointer(300, 200);
    second.Start();
    EXPECT_EQ(second.c().Text2.Text(), "1");
    second.Advance(1300);
    EXPECT_EQ(Pointer(second), XYPair(1023, 767));

    // A delay the box refuses is not stored; the "5" put back is, once accepted.
    Desk desk;
    SeedParking(desk);
    desk.Start();
    desk.Type(desk.c().Text2, "abc");
    EXPECT_EQ(desk.Stored("startup", "ideldelay"), "<absent>");
    desk.c().Text2.LostFocus();
    EXPECT_EQ(desk.Stored("startup", "ideldelay"), "5");
    // A store that refuses the write shows at the write's step.
    desk.sys.store.refuseWrites = true;
    desk.Type(desk.c().Text2, "3");
    EXPECT_EQ(desk.sys.shell.messages.back(), Desk::ErrorBox(5, 2, "Invalid procedure call or argument"));
}

TEST(IdleParking, DueRestoreWithNothingParkedResetsTheCountQuietly) {
    Desk desk;
    SeedParking(desk);
    desk.Start();
    IdleParking& idle = desk.w().idleParking;
    desk.Advance(3100);  // 30 resting ticks under the delay of 5 s
    ASSERT_EQ(idle.IdleTicks, 30);
    desk.Type(desk.c().Text2, "1");
    desk.sys.desktop.MovePointer(600, 400);
    Tick(desk);
    EXPECT_TRUE(desk.sys.shell.messages.empty());
    EXPECT_EQ(Pointer(desk), XYPair(600, 400));
    EXPECT_EQ(idle.IdleTicks, 0);
    EXPECT_EQ(idle.IdleLastPosition, "600, 400");
    desk.Advance(1100);
    EXPECT_EQ(Pointer(desk), XYPair(1023, 767));
    EXPECT_EQ(idle.ParkedFrom, "600, 400");
}

// The park spot lies on the right edge: wrapping the parked pointer would
// make the parking take it for movement and undo the park at once.
TEST(IdleParking, WrapLeavesTheParkedPointerOnTheRightEdge) {
    Desk desk;
    SeedParking(desk);
    desk.sys.store.Set("startup", "mousewrap", "1");
    desk.Start();
    desk.Type(desk.c().Text2, "0");
    desk.Advance(3000);
    // Parked on the first resting tick in one move, and neither wrapped nor
    // parked again after it.
    EXPECT_EQ(XY(desk.sys.desktop.moves), (std::vector<XYPair>{{1023, 767}}));
    EXPECT_EQ(Pointer(desk), XYPair(1023, 767));
    EXPECT_EQ(desk.w().idleParking.ParkedFrom, "300, 200");
    desk.sys.desktop.MovePointer(900, 700);
    desk.Advance(100);
    EXPECT_EQ(Pointer(desk), XYPair(300, 200));
    EXPECT_TRUE(desk.sys.shell.messages.empty());
}

TEST(IdleParking, RestingTickTouchesNoHeap) {
    Desk desk;
    SeedParking(desk);
    desk.Start();
    desk.w().OnTimer(kTimerHide);  // the first tick sees movement and makes the pointer object
    desk.sys.desktop.moves.reserve(4096);  // the fake's own log of moves is not the program's
    const long long before = HeapAllocations();
    for (int i = 0; i < 1000; ++i) desk.w().OnTimer(kTimerHide);  // parks at the 51st
    const long long during = HeapAllocations() - before;
    EXPECT_EQ(during, 0);
    EXPECT_EQ(Pointer(desk), XYPair(1023, 767));
    EXPECT_EQ(desk.w().idleParking.IdleTicks, 1000);
}

}  // namespace
}  // namespace tav::testing
