#include "platform/foreground_activator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tav {
namespace {

// A desktop with a foreground lock. Which way past the lock it honours is set
// per test; every action and the foreground query are logged in order.
class LockedDesktop : public IForegroundApi {
public:
    bool locked = true;
    bool honoursAttach = false;  // a request from a thread attached to the foreground's
    bool honoursTap = false;     // a request right after this process sent input
    bool attachRefused = false;  // AttachThreadInput itself fails
    bool deferred = false;       // Wine: an accepted request lands later
    WindowHandle foreground = 5;
    WindowHandle pending = 0;
    std::set<WindowHandle> alive{5, 6, 10, 11, 20};
    std::set<WindowHandle> hung;
    std::set<WindowHandle> elevated{20};
    std::map<WindowHandle, std::uint32_t> threads{{5, 2}, {6, 1}, {10, 3}, {11, 3}, {20, 4}};
    std::set<std::pair<std::uint32_t, std::uint32_t>> attached;
    bool lastInputIsOurs = false;
    std::vector<std::string> log;

    bool SetForeground(WindowHandle w) override {
        log.push_back("set " + std::to_string(w));
        const bool tapped = std::exchange(lastInputIsOurs, false);
        if (!alive.count(w) || elevated.count(w)) return false;
        const bool accepted = !locked || (honoursAttach && attached.count({1, ThreadOf(foreground)})) ||
                              (honoursTap && tapped);
        if (!accepted) return false;
        (deferred ? pending : foreground) = w;
        return true;
    }
    WindowHandle GetForeground() override {
        log.push_back("get");
        return foreground;
    }
    bool IsWindowAlive(WindowHandle w) override { return alive.count(w) > 0; }
    bool IsHung(WindowHandle w) override { return hung.count(w) > 0; }
    std::uint32_t ThreadOf(WindowHandle w) override {
        auto it = threads.find(w);
        return it == threads.end() ? 0 : it->second;
    }
    std::uint32_t CurrentThread() override { return 1; }
    bool AttachInput(std::uint32_t from, std::uint32_t to, bool attach) override {
        log.push_back((attach ? "attach " : "detach ") + std::to_string(from) + ">" + std::to_string(to));
        if (attachRefused) return false;
        if (attach) return attached.insert({from, to}).second;
        return attached.erase({from, to}) > 0;
    }
    void TapUnassignedKey() override {
        log.push_back("tap");
        lastInputIsOurs = true;
    }
};

using Log = std::vector<std::string>;

struct ForegroundActivatorTest : ::testing::Test {
    LockedDesktop desktop;
    ForegroundActivator activator{desktop};

    // The log of one request only.
    Log Request(WindowHandle w, bool* accepted = nullptr) {
        desktop.log.clear();
        const bool ok = activator.Activate(w);
        if (accepted) *accepted = ok;
        return desktop.log;
    }
};

TEST_F(ForegroundActivatorTest, AnAcceptedPlainCallIsTheOnlyCall) {
    desktop.locked = false;
    bool ok = false;
    EXPECT_EQ(Request(10, &ok), Log{"set 10"});
    EXPECT_TRUE(ok);
    EXPECT_EQ(desktop.foreground, 10);
}

TEST_F(ForegroundActivatorTest, WineLikeDeferredChangeStartsNoFallback) {
    desktop.locked = false;
    desktop.deferred = true;
    bool ok = false;
    // Nothing may look at the foreground after a true result: it still shows
    // the old window and would make a fallback fire for nothing.
    EXPECT_EQ(Request(10, &ok), Log{"set 10"});
    EXPECT_TRUE(ok);
    EXPECT_EQ(desktop.foreground, 5);
    EXPECT_EQ(desktop.pending, 10);
}

struct FallbackCase {
    const char* name;
    bool honoursAttach, honoursTap, attachRefused;
    WindowHandle foreground;
    bool foregroundHung;
    Log expected;
    bool accepted;
};

const FallbackCase kFallbackCases[] = {
    {"attach is enough", true, false, false, 5, false,
     {"set 10", "get", "attach 1>2", "set 10", "detach 1>2"}, true},
    {"tap after attach", false, true, false, 5, false,
     {"set 10", "get", "attach 1>2", "set 10", "detach 1>2", "tap", "set 10"}, true},
    {"attach refused goes to tap", true, true, true, 5, false,
     {"set 10", "get", "attach 1>2", "tap", "set 10"}, true},
    {"hung foreground is not attached to", true, true, false, 5, true,
     {"set 10", "get", "tap", "set 10"}, true},
    {"own thread is not attached to", true, true, false, 6, false,
     {"set 10", "get", "tap", "set 10"}, true},
    {"no foreground window", true, true, false, 0, false,
     {"set 10", "get", "tap", "set 10"}, true},
    {"already in front", false, false, false, 10, false, {"set 10", "get"}, true},
    {"everything refused", false, false, false, 5, false,
     {"set 10", "get", "attach 1>2", "set 10", "detach 1>2", "tap", "set 10"}, false},
};

TEST_F(ForegroundActivatorTest, RefusalFallsBackInOrderAndNeverStaysAttached) {
    for (const FallbackCase& c : kFallbackCases) {
        SCOPED_TRACE(c.name);
        LockedDesktop d;
        d.honoursAttach = c.honoursAttach;
        d.honoursTap = c.honoursTap;
        d.attachRefused = c.attachRefused;
        d.foreground = c.foreground;
        if (c.foregroundHung) d.hung.insert(c.foreground);
        ForegroundActivator a{d};
        EXPECT_EQ(a.Activate(10), c.accepted);
        EXPECT_EQ(d.log, c.expected);
        EXPECT_TRUE(d.attached.empty());
        EXPECT_EQ(d.foreground, c.accepted ? 10 : c.foreground);
    }
}

const Log kFullRefusal20{"set 20", "get", "attach 1>2", "set 20", "detach 1>2", "tap", "set 20"};

TEST_F(ForegroundActivatorTest, AWindowThatRefusesEverythingGetsOnlyThePlainCallAfterwards) {
    desktop.honoursAttach = true;
    bool ok = true;
    EXPECT_EQ(Request(20, &ok), kFullRefusal20);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Request(20, &ok), Log{"set 20"});
    EXPECT_FALSE(ok);
    // Other windows keep their fallback.
    EXPECT_EQ(Request(10, &ok), (Log{"set 10", "get", "attach 1>2", "set 10", "detach 1>2"}));
    EXPECT_TRUE(ok);
}

TEST_F(ForegroundActivatorTest, APlainSuccessForgetsTheRefusal) {
    EXPECT_EQ(Request(10), (Log{"set 10", "get", "attach 1>2", "set 10", "detach 1>2", "tap", "set 10"}));
    desktop.locked = false;  // e.g. the user clicked the program's own window
    EXPECT_EQ(Request(10), Log{"set 10"});
    desktop.locked = true;
    desktop.honoursAttach = true;
    desktop.foreground = 11;
    bool ok = false;
    EXPECT_EQ(Request(10, &ok), (Log{"set 10", "get", "attach 1>3", "set 10", "detach 1>3"}));
    EXPECT_TRUE(ok);
}

TEST_F(ForegroundActivatorTest, ARememberedWindowGetsAFullAttemptNowAndThen) {
    Request(20);
    std::vector<int> fullAttempts;
    for (int i = 1; i <= 2 * ForegroundActivator::kRetryAfterRefusals; ++i)
        if (Request(20).size() > 1) fullAttempts.push_back(i);
    EXPECT_EQ(fullAttempts, (std::vector<int>{ForegroundActivator::kRetryAfterRefusals,
                                              2 * ForegroundActivator::kRetryAfterRefusals}));
}

TEST_F(ForegroundActivatorTest, TheMemoryOfRefusingWindowsIsBounded) {
    // Windows 100, 101, ... all refuse for good.
    const int n = static_cast<int>(ForegroundActivator::kRememberedWindows) + 1;
    for (int i = 0; i < n; ++i) {
        desktop.alive.insert(100 + i);
        desktop.elevated.insert(100 + i);
        Request(100 + i);
    }
    EXPECT_EQ(Request(100 + n - 1), Log{"set " + std::to_string(100 + n - 1)});
    EXPECT_GT(Request(100).size(), 1u) << "the oldest should have been forgotten";
}

TEST_F(ForegroundActivatorTest, NoWindowOrAClosedWindowGetsNoFallback) {
    EXPECT_EQ(Request(0), Log{});
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Request(99, &ok), Log{"set 99"});
        EXPECT_FALSE(ok);
    }
}

}  // namespace
}  // namespace tav
