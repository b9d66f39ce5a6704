#include "wrap/wrap_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "alloc_counter.h"
#include "fixture.h"
#include "pointer_desk.h"

namespace tav::testing {
namespace {

using XYPair = std::pair<int, int>;

// Wrap on from start-up with the given edge keys; focusing off, parking off, so
// only the wrap tick moves the pointer.
void SeedWrap(Desk& desk, const std::map<std::string, std::string>& edges = {}) {
    desk.sys.store.Set("disabled", "disabled", "1");
    desk.sys.store.Set("startup", "mousewrap", "1");
    for (const auto& [key, value] : edges) desk.sys.store.Set("startup", key, value);
}

void Tick(Desk& desk) { desk.Advance(100); }

TEST(WrapEngine, LandingPointsOnTwoScreens) {
    struct {
        int w, h;
        XYPair from, to;
    } cases[] = {
        // Each landing lies one pixel inside the opposite edge, two from the top.
        {1024, 768, {0, 300}, {1022, 300}},   {1024, 768, {1023, 300}, {1, 300}},
        {1024, 768, {400, 0}, {400, 765}},    {1024, 768, {400, 767}, {400, 1}},
        {800, 600, {0, 300}, {798, 300}},     {800, 600, {799, 300}, {1, 300}},
        {800, 600, {400, 0}, {400, 597}},     {800, 600, {400, 599}, {400, 1}},
        // Corners: the first test that holds decides (left, right, top, bottom).
        {1024, 768, {0, 0}, {1022, 0}},       {1024, 768, {1023, 0}, {1, 0}},
        {1024, 768, {0, 767}, {1022, 767}},   {1024, 768, {1023, 767}, {1, 767}},
        {800, 600, {799, 599}, {1, 599}},
        // One pixel inside any edge is not an edge.
        {1024, 768, {1, 1}, {1, 1}},          {1024, 768, {1022, 766}, {1022, 766}},
        {800, 600, {798, 598}, {798, 598}},   {800, 600, {1023, 300}, {1, 300}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::Message() << tc.w << "x" << tc.h << " from " << tc.from.first << ","
                                          << tc.from.second);
        Desk desk;
        desk.sys.desktop.SetScreen(tc.w, tc.h);
        SeedWrap(desk);
        desk.sys.desktop.MovePointer(tc.from.first, tc.from.second);  // clamped to the screen
        const XYPair start = XY(desk.sys.desktop.Pointer());
        desk.Start();
        Tick(desk);
        EXPECT_EQ(XY(desk.sys.desktop.Pointer()), tc.to);
        if (tc.to != start) {
            // One move straight to the landing point.
            EXPECT_EQ(XY(desk.sys.desktop.moves), (std::vector<XYPair>{tc.to}));
        } else {
            EXPECT_TRUE(desk.sys.desktop.moves.empty());
        }
        // No bounce from a landing point off the edges (a corner lands on a
        // second edge and wraps again, as the two-tick case shows).
        const size_t moves = desk.sys.desktop.moves.size();
        const bool onEdge = tc.to.first == 0 || tc.to.first == tc.w - 1 || tc.to.second == 0 || tc.to.second == tc.h - 1;
        if (!onEdge) {
            desk.Advance(500);
            EXPECT_EQ(desk.sys.desktop.moves.size(), moves);
        }
    }
}

TEST(WrapEngine, CornerTakesTwoTicksAndAnEdgeSwitchedOffIsSkipped) {
    struct {
        const char* leftwrap;
        XYPair afterFirst, afterSecond;
    } cases[] = {{"1", {1022, 0}, {1022, 765}}, {"0", {0, 765}, {0, 765}}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.leftwrap);
        Desk desk;
        SeedWrap(desk, {{"leftwrap", tc.leftwrap}});
        desk.sys.desktop.MovePointer(0, 0);
        desk.Start();
        Tick(desk);
        EXPECT_EQ(XY(desk.sys.desktop.Pointer()), tc.afterFirst);
        Tick(desk);
        EXPECT_EQ(XY(desk.sys.desktop.Pointer()), tc.afterSecond);
        desk.Advance(500);
        EXPECT_EQ(XY(desk.sys.desktop.Pointer()), tc.afterSecond);
    }
}

TEST(WrapEngine, PointerRestingOnAnEdgeWaitsForMovementAfterItsSwitchIsTurnedOn) {
    Desk desk;
    SeedWrap(desk, {{"rightwrap", "0"}});
    desk.sys.desktop.MovePointer(1023, 300);
    desk.Start();
    Tick(desk);
    desk.c().Check10.UserClick();
    ASSERT_EQ(desk.c().Check10.Value(), 1);
    desk.sys.desktop.MovePointer(1100, 300);  // pushing further: the position stays
    desk.Advance(1000);
    // Wrap switched off and on again compares with the last position it saw.
    desk.c().Command10.Click();
    desk.c().Command20.Click();
    desk.Advance(1000);
    EXPECT_TRUE(desk.sys.desktop.moves.empty());
    desk.sys.desktop.MovePointer(1023, 301);
    Tick(desk);
    EXPECT_EQ(XY(desk.sys.desktop.Pointer()), XYPair(1, 301));
}

TEST(WrapEngine, EdgesSwitchedOffOrGreyedNeverWrap) {
    struct {
        const char* value;
        bool greyAtRunTime;
    } cases[] = {{"0", false}, {"2", false}, {"1", true}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::Message() << tc.value << (tc.greyAtRunTime ? " greyed later" : ""));
        Desk desk;
        SeedWrap(desk, {{"leftwrap", tc.value}, {"rightwrap", tc.value}, {"topwrap", tc.value},
                        {"bottomwrap", tc.value}});
        desk.Start();
        Controls& c = desk.c();
        if (tc.greyAtRunTime)
            for (CheckBox* b : {&c.Check8, &c.Check10, &c.Check11, &c.Check12}) b->SetValue(2);
        ASSERT_TRUE(desk.sys.loop.IsRunning(kTimerWrap));
        for (XYPair at : {XYPair{0, 300}, {1023, 300}, {400, 0}, {400, 767}, {0, 0}, {1023, 767}}) {
            desk.sys.desktop.MovePointer(at.first, at.second);
            Tick(desk);
        }
        EXPECT_TRUE(desk.sys.desktop.moves.empty());
    }
}

TEST(WrapEngine, PositionsOffThePrimaryScreenNeverWrap) {
    // Other monitors around the primary screen; the other coordinate is inside.
    const XYPair cases[] = {{-1, 300},  {-1280, 15}, {1024, 300}, {2000, 300}, {400, -1},
                            {400, 768}, {400, 1500}, {-5, -5},    {1500, 900}, {1024, 768}};
    Desk desk;
    SpreadDesktop d;
    SeedWrap(desk);
    d.Place(500, 500);
    StartOn(desk, d);
    for (XYPair at : cases) {
        SCOPED_TRACE(::testing::Message() << at.first << "," << at.second);
        d.Place(at.first, at.second);
        Tick(desk);
        EXPECT_EQ(XY(d.At()), at);
    }
    EXPECT_TRUE(d.moves.empty());
    EXPECT_TRUE(desk.sys.shell.messages.empty());
}

TEST(WrapEngine, NoWrapWhileAButtonIsHeldWithEitherButtonSwappedOrNot) {
    using B = fake::FakeDesktop::Button;
    struct {
        B button;
        bool swapped;
    } cases[] = {{B::Primary, false}, {B::Secondary, false}, {B::Primary, true}, {B::Secondary, true}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::Message() << (tc.button == B::Primary ? "primary" : "secondary")
                                          << (tc.swapped ? ", swapped" : ""));
        Desk desk;
        SeedWrap(desk);
        desk.sys.desktop.swapButtons = tc.swapped;
        desk.sys.desktop.MovePointer(500, 300);
        desk.Start();
        Tick(desk);
        // A window dragged to the left edge to snap it, then a selection
        // dragged down to the bottom: the pointer stays with the user.
        desk.sys.desktop.PressButton(tc.button, true);
        for (XYPair at : {XYPair{200, 300}, {0, 300}, {0, 310}, {400, 767}}) {
            desk.sys.desktop.MovePointer(at.first, at.second);
            desk.Advance(300);
            EXPECT_EQ(XY(desk.sys.desktop.Pointer()), at);
        }
        // Let go on the edge: nothing moves until the pointer does.
        desk.sys.desktop.PressButton(tc.button, false);
        desk.Advance(500);
        EXPECT_TRUE(desk.sys.desktop.moves.empty());
        desk.sys.desktop.MovePointer(401, 767);
        Tick(desk);
        EXPECT_EQ(XY(desk.sys.desktop.Pointer()), XYPair(401, 1));
    }
}

// An elevated window in front hides the buttons from us (UIPI): a drag
// there cannot be told from a move, so nothing wraps until it goes.
TEST(WrapEngine, NoWrapWhileTheButtonsCannotBeRead) {
    for (fake::Integrity level : {fake::Integrity::Medium, fake::Integrity::High}) {
        SCOPED_TRACE(level == fake::Integrity::High ? "elevated in front" : "ordinary in front");
        Desk desk;
        SeedWrap(desk);
        auto& d = desk.sys.desktop;
        const WindowHandle front = d.AddWindow("Task Manager", 200, 100, 800, 600);
        d.rules.Assign(front, d.rules.AddProgram(level));
        d.SetForeground(front);
        d.MovePointer(500, 300);
        desk.Start();
        Tick(desk);
        d.MovePointer(0, 300);
        Tick(desk);
        if (level == fake::Integrity::High)
            EXPECT_EQ(XY(d.Pointer()), XYPair(0, 300));
        else
            EXPECT_EQ(XY(d.Pointer()), XYPair(1022, 300));
    }
}

TEST(WrapEngine, RestingTickTouchesNoHeap) {
    Desk desk;
    SeedWrap(desk);
    desk.sys.desktop.MovePointer(300, 200);
    desk.Start();
    desk.w().OnTimer(kTimerWrap);  // the first tick sees movement and makes the pointer object
    const int queries = desk.sys.desktop.cursorQueries;
    const long long before = HeapAllocations();
    for (int i = 0; i < 1000; ++i) desk.w().OnTimer(kTimerWrap);
    const long long during = HeapAllocations() - before;
    EXPECT_EQ(during, 0);
    EXPECT_EQ(desk.sys.desktop.cursorQueries - queries, 1000);  // one query per position, nothing else
    EXPECT_TRUE(desk.sys.desktop.moves.empty());
    // The counter does count.
    const long long check = HeapAllocations();
    auto* probe = new std::string(100, 'x');
    EXPECT_GT(HeapAllocations(), check);
    delete probe;
}

TEST(WrapEngine, FailingTickReportsAndKeepsTheLastPosition) {
    Desk desk;
    SeedWrap(desk);
    desk.sys.desktop.MovePointer(300, 200);
    desk.Start();
    Tick(desk);
    ASSERT_EQ(desk.w().wrapEngine.LastWrapPosition, "300, 200");
    desk.sys.desktop.SetScreen(50000, 768);
    desk.sys.desktop.MovePointer(40000, 10);  // beyond the 16-bit range
    Tick(desk);
    EXPECT_EQ(desk.sys.shell.messages, (std::vector<std::string>{Desk::ErrorBox(6, 3, "Overflow")}));
    EXPECT_EQ(desk.w().wrapEngine.LastWrapPosition, "300, 200");
    EXPECT_TRUE(desk.sys.loop.IsRunning(kTimerWrap));
    // The next tick starts afresh from the comparison.
    desk.sys.desktop.MovePointer(1023, 10);
    Tick(desk);
    EXPECT_EQ(XY(desk.sys.desktop.Pointer()), XYPair(1, 10));
    EXPECT_EQ(desk.w().wrapEngine.LastWrapPosition, "1023, 10");
    EXPECT_EQ(desk.sys.shell.messages.size(), 1u);
}

}  // namespace
}  // namespace tav::testing
