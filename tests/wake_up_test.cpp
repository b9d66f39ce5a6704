// The wrap and parking ticks fall due together, and the focus tick lands on
// them twice a second: served in one wake-up they share one pointer read,
// and each decides exactly as it did when it read for itself.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fixture.h"

namespace tav::testing {
namespace {

// The simulated desktop, writing every effect of the program in order.
class LoggingDesktop : public fake::FakeDesktop {
public:
    LoggingDesktop(std::vector<std::string>& log, fake::FakeEventLoop& loop) : log_(log), loop_(loop) {}
    bool SetCursorPos(std::int32_t x, std::int32_t y) override {
        Note("move " + std::to_string(x) + "," + std::to_string(y));
        return FakeDesktop::SetCursorPos(x, y);
    }
    Activation BringToForeground(WindowHandle w) override {
        Note("front " + std::to_string(w));
        return FakeDesktop::BringToForeground(w);
    }
    Activation BringForwardFrom(WindowHandle under, WindowHandle top, bool keepPlace) override {
        Note("forward " + std::to_string(under) + "/" + std::to_string(top));
        return FakeDesktop::BringForwardFrom(under, top, keepPlace);
    }

private:
    void Note(const std::string& what) { log_.push_back(std::to_string(loop_.Now()) + " " + what); }
    std::vector<std::string>& log_;
    fake::FakeEventLoop& loop_;
};

struct Day {
    std::vector<std::string> effects;
    int reads = 0, wakeUps = 0;          // over the whole day
    int restReads = 0, restWakeUps = 0;  // over a stretch at rest, parked
};

// Focusing, wrap and parking on; the pointer goes from one window to the
// other, onto the left edge (wrapped), rests until parked, and moves again
// (put back). shared: the ticks are served as the platform serves them.
Day RunDay(bool shared) {
    Day day;
    Desk desk;
    LoggingDesktop d(day.effects, desk.sys.loop);
    d.SetScreen(1024, 768);
    const WindowHandle editor = d.AddWindow("Editor", 0, 0, 512, 768);
    d.AddWindow("", 8, 40, 504, 760, editor);  // a pane: a walk of one step
    d.AddWindow("Browser", 512, 0, 1024, 768);
    d.MovePointer(300, 300);
    desk.sys.store.Set("startup", "idel", "1");
    desk.sys.store.Set("startup", "mousewrap", "1");
    std::set<long long> moments;
    desk.sys.loop.onTimer = [&](int id) {
        moments.insert(desk.sys.loop.Now());
        if (shared) desk.w().OnTimerInWakeUp(id, desk.sys.loop.Now());
        else desk.w().OnTimer(id);
    };
    desk.StartWith(desk.PartsWith(d));
    desk.Type(desk.c().Text2, "1");
    const struct {
        long long at;
        int x, y;
    } moves[] = {{430, 700, 300}, {1210, 0, 400}, {1360, 600, 410}, {6050, 620, 500}, {6733, 100, 100}};
    int readsBefore = 0, wakeUpsBefore = 0;
    for (long long t = 1; t <= 8000; ++t) {
        for (const auto& m : moves)
            if (m.at == t) d.MovePointer(m.x, m.y);
        if (t == 4000) {
            readsBefore = d.cursorQueries;
            wakeUpsBefore = static_cast<int>(moments.size());
        }
        if (t == 6000) {
            day.restReads = d.cursorQueries - readsBefore;
            day.restWakeUps = static_cast<int>(moments.size()) - wakeUpsBefore;
        }
        desk.Advance(1);
    }
    day.reads = d.cursorQueries;
    day.wakeUps = static_cast<int>(moments.size());
    EXPECT_TRUE(desk.sys.shell.messages.empty());
    return day;
}

TEST(WakeUp, TicksOfOneWakeUpShareOneReadAndDecideAsBefore) {
    const Day own = RunDay(false), shared = RunDay(true);
    // The day did what it was meant to: followed, wrapped, parked, put back.
    auto has = [&](const std::string& what) {
        for (const auto& e : own.effects)
            if (e.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("forward")) << "nothing followed";
    EXPECT_TRUE(has("move 1022,400")) << "the left edge did not wrap";
    EXPECT_TRUE(has("move 1023,767")) << "the pointer was not parked";
    EXPECT_TRUE(has("move 600,410")) << "the parked pointer was not put back";
    // The same effects, in the same order, at the same moments.
    EXPECT_EQ(shared.effects, own.effects);
    // At rest each wake-up reads the pointer once; before, each of its ticks did.
    EXPECT_EQ(shared.restReads, shared.restWakeUps);
    EXPECT_GT(own.restReads, own.restWakeUps * 2 - 1);
    EXPECT_LT(shared.reads, own.reads);
}

}  // namespace
}  // namespace tav::testing
