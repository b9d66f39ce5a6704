// Park and restore moves the system may refuse or confine, and a parked
// pointer after a display change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "pointer_desk.h"

namespace tav::testing {
namespace {

using XYPair = std::pair<int, int>;

// Parking on with a delay of 1 s, focusing off; the pointer at (300, 200).
void SeedParking(Desk& desk) {
    desk.sys.store.Set("disabled", "disabled", "1");
    desk.sys.store.Set("startup", "idel", "1");
    desk.sys.store.Set("startup", "ideldelay", "1");
    desk.sys.desktop.MovePointer(300, 200);
}

XYPair Pointer(Desk& desk) { return XY(desk.sys.desktop.Pointer()); }

// With the pointer resting at from: the next park remembers from, and the
// user's next move puts the pointer back there.
void ExpectParkAndRestoreTo(Desk& desk, XYPair from) {
    desk.Advance(1200);
    EXPECT_EQ(Pointer(desk), XYPair(1023, 767));
    EXPECT_EQ(desk.w().idleParking.ParkedFrom, std::to_string(from.first) + ", " + std::to_string(from.second));
    desk.sys.desktop.MovePointer(10, 10);
    desk.Advance(100);
    EXPECT_EQ(Pointer(desk), from);
    EXPECT_TRUE(desk.sys.shell.messages.empty());
}

// A park that did not happen is not recorded, so the user's next move is not
// undone by a jump back to where he left the pointer minutes ago; the next
// try waits a whole delay instead of coming ten times a second.
TEST(ParkMoves, AParkThatDidNotHappenIsNotRecorded) {
    enum class Why { Refused, Confined };
    struct {
        const char* name;
        Why why;
        int tries;  // park moves the system saw in 5.1 s
    } cases[] = {{"refused", Why::Refused, 0}, {"confined by a clip rectangle", Why::Confined, 4}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Desk desk;
        SeedParking(desk);
        fake::FakeDesktop& d = desk.sys.desktop;
        desk.Start();
        desk.Advance(100);
        if (tc.why == Why::Refused) d.refuseCursorMove = true;
        else d.clipCursor = MonitorArea{0, 0, 600, 500, false};
        desk.Advance(5100);
        EXPECT_EQ(Pointer(desk), tc.why == Why::Confined ? XYPair(599, 499) : XYPair(300, 200));
        EXPECT_EQ(desk.w().idleParking.ParkedFrom, "");
        EXPECT_LE(desk.w().idleParking.IdleTicks, 11);
        EXPECT_EQ(d.moves.size(), static_cast<size_t>(tc.tries));
        // The system takes moves again; the user moves, and nothing is put back.
        d.refuseCursorMove = false;
        d.clipCursor.reset();
        d.MovePointer(700, 600);
        desk.Advance(100);
        EXPECT_EQ(Pointer(desk), XYPair(700, 600));
        // The next park is recorded from where the pointer rests now.
        ExpectParkAndRestoreTo(desk, {700, 600});
    }
}

// A refused restore leaves the pointer with the user, and nothing is kept to
// be put back later.
TEST(ParkMoves, ARefusedRestoreLeavesThePointerWhereTheUserHasIt) {
    Desk desk;
    SeedParking(desk);
    fake::FakeDesktop& d = desk.sys.desktop;
    desk.Start();
    desk.Advance(1200);
    ASSERT_EQ(Pointer(desk), XYPair(1023, 767));
    d.refuseCursorMove = true;
    d.MovePointer(900, 700);
    desk.Advance(100);
    EXPECT_EQ(Pointer(desk), XYPair(900, 700));
    EXPECT_EQ(desk.w().idleParking.ParkedFrom, "");
    EXPECT_EQ(desk.w().idleParking.IdleTicks, 0);
    d.refuseCursorMove = false;
    ExpectParkAndRestoreTo(desk, {900, 700});
}

// The screen grows under a parked pointer: once the park spot follows the
// new screen, the pointer goes there in one move and stays; the position
// from before the park is still the one put back.
TEST(ParkMoves, TheParkSpotAfterADisplayChangeIsStillReached) {
    Desk desk;
    SeedParking(desk);
    fake::FakeDesktop& d = desk.sys.desktop;
    desk.Start();
    desk.Advance(1200);
    ASSERT_EQ(Pointer(desk), XYPair(1023, 767));
    d.moves.clear();
    d.SetScreen(1280, 1024);
    desk.Advance(60000);
    EXPECT_EQ(XY(d.moves), (std::vector<XYPair>{{1279, 1023}}));
    EXPECT_EQ(desk.w().idleParking.ParkPosition, "1279, 1023");
    EXPECT_EQ(desk.w().idleParking.ParkedFrom, "300, 200");
    d.MovePointer(1200, 900);
    desk.Advance(100);
    EXPECT_EQ(Pointer(desk), XYPair(300, 200));
    EXPECT_TRUE(desk.sys.shell.messages.empty());
}

}  // namespace
}  // namespace tav::testing
