// A full-screen game or a presentation in front: no focus change, no pin
// push, no wrap, no parking, and the shell asked at most once a second.
#include <gtest/gtest.h>

#include "app/conversions.h"
#include "focus_desk.h"

namespace tav::testing {
namespace {

TEST(FullScreen, FocusPinWrapAndParkingStandAsideAndGoOnAfterwards) {
    FocusDesk desk;
    WindowHandle game = desk.Add("Game", 0, 0, 1024, 768);
    WindowHandle mail = desk.Add("Mail", 600, 100, 900, 300);
    desk.sys.store.Set("startup", "idel", "1");
    desk.sys.store.Set("startup", "mousewrap", "1");
    desk.Start();
    desk.Type(desk.c().Text2, "1");  // park after a second at rest
    desk.PointAt(game);
    desk.Advance(500);
    ASSERT_EQ(desk.d().Foreground(), game);
    desk.d().fullScreenProgram = true;
    desk.Advance(1000);  // the gate is asked again within a second
    desk.w().PinnedWindow = DecimalText(mail);
    const int queries = desk.d().fullScreenQueries;
    const size_t requests = desk.Requests().size();
    const size_t moves = desk.d().moves.size();

    desk.d().MovePointer(700, 200);  // onto Mail
    desk.Advance(3000);
    desk.d().MovePointer(0, 400);  // the left edge: a wrap would throw it right
    desk.Advance(3000);
    EXPECT_EQ(desk.d().Foreground(), game);
    EXPECT_EQ(desk.Requests().size(), requests) << "not even the pin is pushed";
    EXPECT_EQ(desk.d().moves.size(), moves) << "no wrap, no park";
    EXPECT_LE(desk.d().fullScreenQueries - queries, 6 + 1);

    // The game ends; it had come up over Mail when it took the keyboard.
    desk.d().fullScreenProgram = false;
    desk.d().CloseWindow(game);
    desk.w().PinnedWindow.clear();
    desk.d().MovePointer(700, 200);
    desk.Advance(1300);
    EXPECT_EQ(desk.d().Foreground(), mail);
}

TEST(FullScreen, NoFullScreenProgramChangesNothingAndIsAskedOncePerSecond) {
    FocusDesk desk;
    WindowHandle mail = desk.Add("Mail", 600, 100, 900, 300);
    desk.sys.store.Set("startup", "mousewrap", "1");
    desk.Start();
    const int queries = desk.d().fullScreenQueries;
    desk.PointAt(mail);
    desk.Advance(10000);
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_LE(desk.d().fullScreenQueries - queries, 11);
    EXPECT_GE(desk.d().fullScreenQueries - queries, 9);
}

}  // namespace
}  // namespace tav::testing
