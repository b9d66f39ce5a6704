#include "wrap/cursor_service.h"

#include <gtest/gtest.h>

#include "pointer_desk.h"

namespace tav::testing {
namespace {

using Moves = std::vector<std::pair<int, int>>;

TEST(CursorService, PositionTextOfThePointer) {
    struct {
        int x, y;
        const char* text;
    } cases[] = {{512, 384, "512, 384"}, {0, 0, "0, 0"}, {1023, 767, "1023, 767"},
                 {-1280, 15, "-1280, 15"}, {100, -20, "100,-20"}, {-5, -7, "-5,-7"}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.text);
        SpreadDesktop d;
        d.Place(tc.x, tc.y);
        CursorService svc(d);  // the first call makes the shared pointer object
        EXPECT_EQ(svc.ReadCursorPosition(), tc.text);
        EXPECT_EQ(svc.ReadCursorPosition(), tc.text);
    }
}

TEST(CursorService, RefusedQueryReadsAsZero) {
    fake::FakeDesktop d;
    d.MovePointer(300, 200);
    d.refuseCursorQuery = true;
    CursorService svc(d);
    EXPECT_EQ(svc.ReadCursorPosition(), "0, 0");
    EXPECT_TRUE(svc.LastReadRefused());
    // A move asks nothing of the pointer: it goes where it was sent.
    EXPECT_TRUE(svc.MoveCursorTo(500, 400));
    EXPECT_EQ(XY(d.moves), (Moves{{500, 400}}));
    // The read after the refusal ends is a reading again; a real (0, 0) too.
    d.refuseCursorQuery = false;
    EXPECT_EQ(svc.ReadCursorPosition(), "500, 400");
    EXPECT_FALSE(svc.LastReadRefused());
    d.MovePointer(0, 0);
    EXPECT_EQ(svc.ReadCursorPosition(), "0, 0");
    EXPECT_FALSE(svc.LastReadRefused());
}

// Two queries could read x and y at two moments: a position never held.
TEST(CursorService, OneQueryPerPositionAndNonePerMove) {
    fake::FakeDesktop d;
    d.MovePointer(10, 10);
    CursorService svc(d);
    EXPECT_EQ(svc.ReadCursorPosition(), "10, 10");
    EXPECT_EQ(d.cursorQueries, 1);
    EXPECT_EQ(XY(svc.LastReadPoint()), std::make_pair(10, 10));
    svc.MoveCursorTo(500, 300);
    EXPECT_EQ(d.cursorQueries, 1);
    EXPECT_EQ(svc.ReadCursorPosition(), "500, 300");
    EXPECT_EQ(d.cursorQueries, 2);
}

// Both coordinates change in one move. In two steps the point between can lie
// on no monitor (an L-shaped layout), where the system clamps it and the
// second step starts from the wrong place.
TEST(CursorService, BothCoordinatesInOneMoveAcrossAnLShapedLayout) {
    fake::FakeDesktop d;
    d.SetMonitors({{0, 0, 1024, 768, true}, {1024, 768, 2048, 1536, false}});
    d.MovePointer(100, 100);
    CursorService svc(d);
    EXPECT_TRUE(svc.MoveCursorTo(1500, 1000));
    EXPECT_EQ(XY(d.moves), (Moves{{1500, 1000}}));
    EXPECT_EQ(svc.ReadCursorPosition(), "1500, 1000");
}

// The system refuses a move while another desktop has the input; the caller
// hears of it, and the pointer stays.
TEST(CursorService, ARefusedMoveIsReported) {
    struct {
        const char* name;
        bool refuse, otherDesktop;
    } cases[] = {{"refused", true, false}, {"another desktop has the input", false, true}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        fake::FakeDesktop d;
        d.MovePointer(10, 10);
        d.refuseCursorMove = tc.refuse;
        d.rules.otherDesktopHasInput = tc.otherDesktop;
        CursorService svc(d);
        EXPECT_FALSE(svc.MoveCursorTo(500, 300));
        EXPECT_EQ(XY(d.Pointer()), std::make_pair(10, 10));
        EXPECT_TRUE(d.moves.empty());
    }
}

TEST(CursorService, MoveBeyondTheScreenStopsAtItsEdge) {
    fake::FakeDesktop d;  // 1024 x 768
    CursorService svc(d);
    svc.MoveCursorTo(5000, 5000);
    EXPECT_EQ(XY(d.Pointer()), std::make_pair(1023, 767));
    EXPECT_EQ(svc.ReadCursorPosition(), "1023, 767");
}

TEST(CursorService, WritesTakeTheNearestWholeNumberAHalfToEven) {
    struct {
        float v;
        int expected;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.5f, 2}, {2.49f, 2}, {2.51f, 3}, {-2.5f, -2}, {-3.5f, -4}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.v);
        SpreadDesktop d;
        d.Place(40, 50);
        CMouse m(d);
        m.SetX(tc.v);
        EXPECT_EQ(XY(d.At()), std::make_pair(tc.expected, 50));
        m.SetY(tc.v);
        EXPECT_EQ(XY(d.At()), std::make_pair(tc.expected, tc.expected));
        EXPECT_EQ(m.X(), static_cast<float>(tc.expected));
    }
}

}  // namespace
}  // namespace tav::testing
