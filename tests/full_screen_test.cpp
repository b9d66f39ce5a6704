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
    desk.d().fullScreenState = FullScreenClaim::Game;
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
    desk.d().fullScreenState = FullScreenClaim::None;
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

// Two monitors; a video in front covers the one its rectangle says. Whether
// the pointer onto a window is followed, for each claim of the shell and each
// monitor the pointer is on: a game or a presentation pauses everything,
// "busy" only the monitor the window in front covers whole.
TEST(FullScreen, WhatTheShellSaysAgainstWhereThePointerIs) {
    enum Cover { Left, Right, NotWhole };
    const struct {
        const char* name;
        FullScreenClaim claim;
        Cover video;
        bool followedLeft, followedRight;
    } cases[] = {
        {"nothing claimed", FullScreenClaim::None, Left, true, true},
        {"busy, the video covers the left monitor", FullScreenClaim::Busy, Left, false, true},
        {"busy, the video covers the right monitor", FullScreenClaim::Busy, Right, true, false},
        {"busy, the window in front covers no monitor whole (an overlay)", FullScreenClaim::Busy, NotWhole, true,
         true},
        {"a Direct3D game", FullScreenClaim::Game, Left, false, false},
        {"presentation settings", FullScreenClaim::Presentation, NotWhole, false, false},
    };
    for (const auto& tc : cases) {
        for (bool right : {false, true}) {
            SCOPED_TRACE(std::string(tc.name) + (right ? ", pointer on the right monitor" : ", pointer on the left"));
            FocusDesk desk;
            fake::FakeDesktop& d = desk.d();
            d.SetMonitors({{0, 0, 1024, 768, true}, {1024, 0, 2304, 1024, false}});
            WindowHandle video = tc.video == Left    ? desk.Add("Video", 0, 0, 1024, 768)
                                 : tc.video == Right ? desk.Add("Video", 1024, 0, 2304, 1024)
                                                     : desk.Add("Video", 0, 0, 1024, 728);
            // Topmost palettes stay visible over a full-screen window.
            WindowHandle leftPalette = desk.Add("Palette", 10, 10, 200, 200);
            WindowHandle rightPalette = desk.Add("Chat", 1100, 10, 1300, 200);
            d.Window(leftPalette).topmost = d.Window(rightPalette).topmost = true;
            desk.Start();
            d.SetForeground(video);
            d.fullScreenState = tc.claim;
            desk.Advance(1000);
            const WindowHandle target = right ? rightPalette : leftPalette;
            desk.PointAt(target);
            desk.Advance(1500);
            EXPECT_EQ(d.Foreground(), (right ? tc.followedRight : tc.followedLeft) ? target : video);
        }
    }
}

// Busy over the left monitor: the pointer going over to the right one is
// followed there at once, not a second later when the shell is asked again.
TEST(FullScreen, BusyOnOneMonitorLetsTheOtherFollowAtOnce) {
    FocusDesk desk;
    fake::FakeDesktop& d = desk.d();
    d.SetMonitors({{0, 0, 1024, 768, true}, {1024, 0, 2304, 1024, false}});
    WindowHandle video = desk.Add("Video", 0, 0, 1024, 768);
    WindowHandle chat = desk.Add("Chat", 1100, 10, 1300, 200);
    WindowHandle palette = desk.Add("Palette", 10, 10, 200, 200);
    d.Window(palette).topmost = true;
    desk.Start();
    d.SetForeground(video);
    d.fullScreenState = FullScreenClaim::Busy;
    desk.PointAt(palette);
    desk.Advance(2000);
    ASSERT_EQ(d.Foreground(), video);
    const int queries = d.fullScreenQueries;
    desk.PointAt(chat);
    desk.Advance(600);  // a tick and the delay
    EXPECT_EQ(d.Foreground(), chat);
    EXPECT_LE(d.fullScreenQueries - queries, 1);
}

}  // namespace
}  // namespace tav::testing
