// A push before the wrap: on a ticked edge the pointer wraps only once the
// mouse has been pushed far enough into it, in one movement. The mouse's
// own motion is listened to only while the pointer stands on such an edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "fixture.h"
#include "named_layouts.h"
#include "pointer_desk.h"

namespace tav::testing {
namespace {

class PushDesk : public Desk {
public:
    explicit PushDesk(const char* push, const char* corner = "0") {
        sys.store.Set("disabled", "disabled", "1");
        sys.store.Set("startup", "mousewrap", "1");
        sys.store.Set("options", "WrapPush", push);
        sys.store.Set("options", "WrapCorner", corner);
        sys.desktop.MovePointer(500, 500);
        Start();
        Advance(100);
    }
    // The pointer put on a spot, and a tick to see it there.
    void Arrive(int x, int y) {
        sys.desktop.MovePointer(x, y);
        Advance(100);
    }
    // n reports of dx, dy, 10 ms apart, as a mouse sends them.
    void Push(int n, int dx, int dy) {
        for (int i = 0; i < n; ++i) {
            sys.desktop.NudgeMouse(dx, dy);
            Advance(10);
        }
    }
    XYPair Now() const { return XY(sys.desktop.Pointer()); }
};

TEST(WrapPush, ThePushIntoTheEdgeDecides) {
    struct Step {
        int n, dx, dy;  // reports; n = 0: a pause of dx ms
    };
    struct {
        const char* name;
        XYPair at;
        std::vector<Step> steps;
        XYPair after;
    } cases[] = {
        {"reaches the threshold", {1023, 300}, {{10, 10, 0}}, {1, 300}},
        {"beyond it in one report", {1023, 300}, {{1, 250, 0}}, {1, 300}},
        {"stops short", {1023, 300}, {{9, 10, 0}}, {1023, 300}},
        {"stops, then goes on: the pause starts it again", {1023, 300}, {{6, 10, 0}, {0, 300, 0}, {6, 10, 0}},
         {1023, 300}},
        {"a short pause within one tick keeps it", {1023, 300}, {{6, 10, 0}, {0, 30, 0}, {6, 10, 0}}, {1, 300}},
        {"sliding along the edge keeps it", {1023, 300}, {{5, 10, 3}, {5, 10, -3}}, {1, 300}},
        {"left edge", {0, 300}, {{10, -10, 0}}, {1022, 300}},
        {"top edge", {400, 0}, {{10, 0, -10}}, {400, 765}},
        {"bottom edge", {400, 767}, {{10, 0, 10}}, {400, 1}},
        {"pushing along it is no push", {0, 300}, {{20, 0, 10}}, {0, 500}},
        // In a corner each edge counts its own push.
        {"corner, pushed right", {1023, 0}, {{10, 10, 0}}, {1, 0}},
        {"corner, pushed up", {1023, 0}, {{10, 0, -10}}, {1023, 765}},
        {"corner, pushed right and up", {1023, 0}, {{10, 10, -10}}, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PushDesk desk("100");
        desk.Arrive(c.at.first, c.at.second);
        EXPECT_EQ(desk.Now(), c.at);
        for (const Step& s : c.steps) {
            if (s.n == 0)
                desk.Advance(s.dx);
            else
                desk.Push(s.n, s.dx, s.dy);
        }
        desk.Advance(200);
        EXPECT_EQ(desk.Now(), c.after);
    }
}

TEST(WrapPush, TurningBackStartsAgain) {
    PushDesk desk("100");
    desk.Arrive(1023, 300);
    desk.Push(5, 10, 0);
    desk.Push(1, -5, 0);  // off the edge and back on it
    desk.Push(1, 5, 0);
    desk.Advance(100);
    desk.Push(6, 10, 0);  // 50 + 60 would have been enough
    desk.Advance(200);
    EXPECT_EQ(desk.Now(), XYPair(1023, 300));
    desk.Push(10, 10, 0);
    desk.Advance(100);
    EXPECT_EQ(desk.Now(), XYPair(1, 300));
}

TEST(WrapPush, ListensOnlyWhileThePointerStandsOnAnEdgeThatWouldWrap) {
    PushDesk desk("100", "40");
    auto& d = desk.sys.desktop;
    for (int i = 0; i < 30; ++i) desk.Arrive(100 + 20 * i, 200 + 10 * i);
    desk.Advance(5000);
    EXPECT_EQ(d.motionListenings, 0);
    desk.Arrive(1023, 10);  // in the corner zone: nothing would wrap
    desk.Push(20, 10, 0);
    EXPECT_EQ(d.motionListenings, 0);
    EXPECT_EQ(desk.Now(), XYPair(1023, 10));
    desk.Arrive(1023, 300);
    EXPECT_TRUE(d.ListeningToMotion());
    desk.Arrive(1023, 310);  // along the edge: the same listening
    desk.Arrive(900, 310);   // off it
    EXPECT_FALSE(d.ListeningToMotion());
    desk.Arrive(1023, 400);
    desk.Push(10, 10, 0);
    desk.Advance(100);
    EXPECT_EQ(desk.Now(), XYPair(1, 400));
    EXPECT_FALSE(d.ListeningToMotion());  // wrapped: off the edge
    desk.Arrive(0, 400);
    desk.c().Command10.Click();  // wrap off while waiting for a push
    EXPECT_FALSE(d.ListeningToMotion());
    desk.c().Command20.Click();
    desk.Arrive(0, 410);
    EXPECT_TRUE(d.ListeningToMotion());
    d.SetScreen(1280, 1024);  // the edges are measured anew: nothing waits on the old ones
    desk.Advance(600);
    EXPECT_FALSE(d.ListeningToMotion());
    EXPECT_EQ(d.motionListenings, 4);
}

TEST(WrapPush, WithoutMeasurableMotionTheWrapIsImmediate) {
    struct {
        const char* name;
        const char* push;
        bool refused, positions;
        int listenings;
    } cases[] = {
        {"no push asked for", "0", false, false, 0},
        {"no relative motion on this desktop", "100", true, false, 0},
        {"the mouse reports positions (remote session)", "100", false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PushDesk desk(c.push);
        desk.sys.desktop.refuseMotion = c.refused;
        desk.sys.desktop.absoluteMotion = c.positions;
        desk.Arrive(1023, 300);
        if (c.positions) {
            EXPECT_EQ(desk.Now(), XYPair(1023, 300));
            desk.Push(1, 1, 0);
            desk.Advance(100);
        }
        EXPECT_EQ(desk.Now(), XYPair(1, 300));
        EXPECT_EQ(desk.sys.desktop.motionListenings, c.listenings);
        EXPECT_FALSE(desk.sys.desktop.ListeningToMotion());
    }
}

TEST(WrapPush, AHeldButtonOrAParkedPointerIsNotPushedAcross) {
    PushDesk desk("100");
    desk.Arrive(1023, 300);
    desk.sys.desktop.PressButton(fake::FakeDesktop::Button::Primary, true);
    desk.Push(20, 10, 0);
    desk.Advance(200);
    EXPECT_EQ(desk.Now(), XYPair(1023, 300));
    EXPECT_FALSE(desk.sys.desktop.ListeningToMotion());
    desk.sys.desktop.PressButton(fake::FakeDesktop::Button::Primary, false);
    desk.Push(20, 10, 0);
    desk.Advance(200);
    EXPECT_EQ(desk.Now(), XYPair(1023, 300));  // let go on the edge: it stays until it moves
}

TEST(WrapPush, SeveralMonitorsPushAtTheOuterEdgesOnly) {
    PushDesk desk("100");
    desk.sys.desktop.SetMonitors(Primary({{0, 0, 1024, 768}, {1024, 0, 2048, 768}}));
    desk.Advance(600);
    desk.Arrive(1023, 300);  // inner: the pointer crosses as it always did
    EXPECT_FALSE(desk.sys.desktop.ListeningToMotion());
    desk.Arrive(2047, 300);
    desk.Push(10, 10, 0);
    desk.Advance(100);
    EXPECT_EQ(desk.Now(), XYPair(1, 300));
}

TEST(WrapPush, PressingAgainstAnEdgeTouchesNoHeap) {
    PushDesk desk("400");
    desk.Arrive(1023, 300);
    const long long before = HeapAllocations();
    desk.Push(300, 1, 0);  // 3 s of a slow push, never enough
    desk.Advance(1000);
    EXPECT_EQ(HeapAllocations() - before, 0);
    EXPECT_EQ(desk.Now(), XYPair(1023, 300));
}

}  // namespace
}  // namespace tav::testing
