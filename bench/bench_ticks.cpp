// Drives the timer ticks of a main window on the simulated desktop, one
// scenario per run. Under callgrind (started with --collect-atstart=no) the
// collection is toggled around each measured tick only, so the count holds
// the tick and nothing of the set-up or of the pointer moves between ticks.
// Heap allocations are counted over the same ticks.
//
//   tav_bench list            scenario names, timers and states, tab-separated
//   tav_bench NAME [TICKS]    runs one scenario (default 20000 ticks)
//   tav_bench reads           pointer reads per wake-up at rest, all on: shared, each tick alone
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "alloc_counter.h"
#include "app/conversions.h"
#include "machine.h"

#ifdef TAV_HAVE_CALLGRIND
#include <valgrind/callgrind.h>
#define TAV_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define TAV_TOGGLE_COLLECT() ((void)0)
#endif

namespace tav::bench {
namespace {

// A small desktop: an editor with a pane (so a change walks one parent up)
// and a browser beside it. Few windows keep the simulated lookups cheap, so
// the counts are mostly the program's own.
struct Bench : testing::Machine {
    WindowHandle editor = 0, pane = 0, browser = 0;
    // The forgiving wrap and parking's options, all away from their defaults.
    static constexpr std::pair<const char*, const char*> kForgiving[] = {
        {"WrapCorner", "40"}, {"WrapPush", "100"}, {"WrapSkipTaskbar", "1"}, {"ParkOnPointerMonitor", "1"}};
    bool forgiving = false;
    // Options of a scenario's own, stored before start-up.
    std::vector<std::pair<const char*, const char*>> options;

    Bench() {
        sys.desktop.SetScreen(1024, 768);
        editor = sys.desktop.AddWindow("Editor", 0, 0, 512, 768);
        pane = sys.desktop.AddWindow("", 8, 40, 504, 760, editor);
        browser = sys.desktop.AddWindow("Browser", 512, 0, 1024, 768);
        sys.desktop.MovePointer(300, 300);
    }
    void Start(std::initializer_list<std::pair<const char*, const char*>> startup, bool focusing) {
        for (const auto& [key, value] : startup) sys.store.Set("startup", key, value);
        if (forgiving)
            for (const auto& [key, value] : kForgiving) sys.store.Set("options", key, value);
        for (const auto& [key, value] : options) sys.store.Set("options", key, value);
        sys.store.Set("disabled", "disabled", focusing ? "0" : "1");
        Machine::Start();
        sys.loop.Advance(1000);
    }
    void Pointer(int x, int y) { sys.desktop.MovePointer(x, y); }
    void Type(TextBox& box, const char* text) {
        box.TextTypedByUser(text);
        box.LostFocus();
    }
    // From here on only the measured calls tick: the simulated loop stops
    // scheduling the polling timers, while their model timers stay enabled.
    // Timer2 stays with the loop, because the focus tick's wait needs it.
    void Detach(long ticks) {
        for (int id : {kTimerFocus, kTimerWrap, kTimerHide}) sys.loop.StopTimer(id);
        // The fake records every pointer move and foreground request; room
        // made now keeps its own bookkeeping out of the allocation count.
        sys.desktop.moves.reserve(static_cast<size_t>(ticks) * 8 + 16);
        sys.desktop.foregroundRequests.reserve(static_cast<size_t>(ticks) * 2 + 16);
    }
};

struct Scenario {
    const char* name;
    const char* timer;
    const char* state;
    int timerId;                       // 0: no tick (measures the toggles alone)
    void (*prepare)(Bench&, long);     // set-up, not measured
    void (*before)(Bench&, long);      // before each tick, not measured
    void (*after)(Bench&, long);       // after each tick, not measured
    // What each round must do on the desktop; a scenario that silently took
    // another path would measure the wrong thing.
    int foregroundPerRound, movesPerRound;
};

void Nothing(Bench&, long) {}

void FocusOn(Bench& b, long ticks) {
    b.Start({}, true);  // the pointer rests on the pane: the editor is active
    b.Detach(ticks);
}

void FocusPinned(Bench& b, long ticks) {
    b.Start({}, true);
    b.w().OnHotkey('A', 3);  // pins the editor, the window under the pointer
    b.Detach(ticks);
}

void FocusBetweenWindows(Bench& b, long i) { b.Pointer(i % 2 ? 300 : 700, 300); }

void WrapOn(Bench& b, long ticks) {
    b.Start({{"mousewrap", "1"}}, false);
    b.Detach(ticks);
    b.w().OnTimer(kTimerWrap);
}

void WrapMoveInside(Bench& b, long i) { b.Pointer(300 + static_cast<int>(i % 2), 300); }
void WrapMoveToLeftEdge(Bench& b, long i) { b.Pointer(0, 300 + static_cast<int>(i % 2)); }

void ParkingWatching(Bench& b, long ticks) {
    b.Start({{"idel", "1"}}, false);
    b.Type(b.w().c.Text2, "100000");  // a threshold no run reaches
    b.Detach(ticks);
    b.w().OnTimer(kTimerHide);
}

void ParkingParked(Bench& b, long ticks) {
    b.Start({{"idel", "1"}}, false);
    b.Type(b.w().c.Text2, "0");
    b.Detach(ticks);
    b.w().OnTimer(kTimerHide);
    b.w().OnTimer(kTimerHide);  // rested once: parked
}

// Focusing, wrap and parking all on, the pointer parked (over the browser) and
// resting there: the focus and wrap ticks leave a parked pointer alone.
void AllOnParked(Bench& b, long ticks) {
    b.Start({{"idel", "1"}, {"mousewrap", "1"}}, true);
    b.Type(b.w().c.Text2, "0");
    b.sys.loop.Advance(1000);
    const Point at = b.sys.desktop.Pointer();
    if (at.x != 1023 || at.y != 767) {
        std::fprintf(stderr, "the pointer is at (%d, %d), not parked\n", at.x, at.y);
        std::exit(1);
    }
    b.Detach(ticks);
    b.w().OnTimer(kTimerWrap);
}

// The same with the forgiving options set.
void WrapOnForgiving(Bench& b, long ticks) {
    b.forgiving = true;
    WrapOn(b, ticks);
}
void ParkingWatchingForgiving(Bench& b, long ticks) {
    b.forgiving = true;
    ParkingWatching(b, ticks);
}
// Pressed against the left edge, waiting for a push: listening to the mouse.
void WrapWaitingForPush(Bench& b, long ticks) {
    b.forgiving = true;
    b.Start({{"mousewrap", "1"}}, false);
    b.Pointer(0, 300);
    b.Detach(ticks);
    b.w().OnTimer(kTimerWrap);
    if (!b.sys.desktop.ListeningToMotion()) {
        std::fprintf(stderr, "the pointer on the edge does not wait for a push\n");
        std::exit(1);
    }
}
// A push of one count before every other tick: never enough, since the tick
// that sees none starts it again.
void PushOneCount(Bench& b, long i) {
    if (i % 2 == 0) b.sys.desktop.NudgeMouse(-1, 0);
}
// Onto the left edge and off it again: a listening started and ended each round.
void WrapOntoTheEdgeAndOff(Bench& b, long i) { b.Pointer(i % 2 ? 0 : 300, 300); }
// Parked on a second monitor, right of the primary.
void ParkedOnSecondMonitor(Bench& b, long ticks) {
    b.forgiving = true;
    b.sys.desktop.SetMonitors({{0, 0, 1024, 768, true}, {1024, 0, 2304, 1024, false}});
    b.Start({{"idel", "1"}}, false);
    b.Type(b.w().c.Text2, "0");
    b.Pointer(1500, 500);
    b.Detach(ticks);
    b.w().OnTimer(kTimerHide);
    b.w().OnTimer(kTimerHide);
    const Point at = b.sys.desktop.Pointer();
    if (at.x != 2303 || at.y != 1023) {
        std::fprintf(stderr, "the pointer is at (%d, %d), not parked on the second monitor\n", at.x, at.y);
        std::exit(1);
    }
}

// The windows kept on top: the editor (under the pointer) made so by the
// hotkey, see-through, with a program list watched.
void OnTopFaded(Bench& b, long ticks) {
    b.options = {{"OnTopOpacity", "60"}, {"OnTopPrograms", "calc.exe"}};
    b.Start({}, true);
    b.w().OnHotkey('T', 3);
    if (b.sys.desktop.Window(b.editor).alpha != 153) {
        std::fprintf(stderr, "the editor on top is not faded\n");
        std::exit(1);
    }
    b.Detach(ticks);
}
// The same, solid under the pointer: every change between the two windows
// draws the editor anew.
void OnTopSolid(Bench& b, long ticks) {
    b.options = {{"OnTopOpacity", "60"}, {"OnTopSolidUnderPointer", "1"}, {"OnTopPrograms", "calc.exe"}};
    b.Start({}, true);
    b.w().OnHotkey('T', 3);
    if (b.sys.desktop.Window(b.editor).alpha != 255 || !b.sys.desktop.Window(b.editor).layered) {
        std::fprintf(stderr, "the editor on top under the pointer is not solid\n");
        std::exit(1);
    }
    b.Detach(ticks);
}

// Focus without raising, and a raise after a rest that never comes (the
// pointer moves on before it).
void FocusKeepPlace(Bench& b, long ticks) {
    b.options = {{"RaiseOnFollow", "0"}, {"RaiseAfter", "5000"}};
    b.Start({}, true);
    b.Detach(ticks);
}
// The decision line shown (the Options window open) and logged.
void FocusWhy(Bench& b, long ticks) {
    b.options = {{"LogDecisions", "1"}};
    b.sys.files.env["LOCALAPPDATA"] = "C:\\Users\\u\\AppData\\Local";
    b.Start({}, true);
    b.w().c.OptionsItem.Click();
    b.Detach(ticks);
}

void ParkingMoveInside(Bench& b, long i) { b.Pointer(300 + static_cast<int>(i % 2), 300); }
void UserMovesParkedPointer(Bench& b, long i) { b.Pointer(200 + static_cast<int>(i % 2) * 10, 200); }
// Back to parked: the restored pointer is seen as one more move, then rests.
void ParkAgain(Bench& b, long) {
    b.w().OnTimer(kTimerHide);
    b.w().OnTimer(kTimerHide);
}

const Scenario kScenarios[] = {
    {"null", "-", "collection toggles alone (subtracted)", 0, FocusOn, Nothing, Nothing, 0, 0},
    {"focus-rest", "focus (TimerFocus)", "at rest", kTimerFocus, FocusOn, Nothing, Nothing, 0, 0},
    {"focus-rest-pinned", "focus (TimerFocus)", "at rest, a window pinned", kTimerFocus, FocusPinned, Nothing,
     Nothing, 1, 0},
    {"focus-change", "focus (TimerFocus)", "on change (with its 250 ms Timer2 wait)", kTimerFocus, FocusOn,
     FocusBetweenWindows, Nothing, 1, 0},
    {"wrap-rest", "wrap (TimerWrap)", "at rest", kTimerWrap, WrapOn, Nothing, Nothing, 0, 0},
    {"wrap-change", "wrap (TimerWrap)", "on change, inside the screen", kTimerWrap, WrapOn, WrapMoveInside,
     Nothing, 0, 0},
    {"wrap-edge", "wrap (TimerWrap)", "on change, at the left edge (wraps)", kTimerWrap, WrapOn,
     WrapMoveToLeftEdge, Nothing, 0, 1},
    {"focus-rest-parked", "focus (TimerFocus)", "at rest, parked over another window", kTimerFocus, AllOnParked,
     Nothing, Nothing, 0, 0},
    {"wrap-rest-parked", "wrap (TimerWrap)", "at rest, parked on the right edge", kTimerWrap, AllOnParked, Nothing,
     Nothing, 0, 0},
    {"park-rest", "parking (TimerHide)", "at rest, counting", kTimerHide, ParkingWatching, Nothing, Nothing, 0, 0},
    {"park-rest-parked", "parking (TimerHide)", "at rest, parked (stays put)", kTimerHide, ParkingParked,
     Nothing, Nothing, 0, 0},
    {"park-change", "parking (TimerHide)", "on change, counting", kTimerHide, ParkingWatching,
     ParkingMoveInside, Nothing, 0, 0},
    {"wrap-rest-forgiving", "wrap (TimerWrap)", "at rest, forgiving options set", kTimerWrap, WrapOnForgiving,
     Nothing, Nothing, 0, 0},
    {"wrap-rest-push", "wrap (TimerWrap)", "at rest on an edge, waiting for a push", kTimerWrap, WrapWaitingForPush,
     Nothing, Nothing, 0, 0},
    {"wrap-push-short", "wrap (TimerWrap)", "at rest on an edge, pushed short", kTimerWrap, WrapWaitingForPush,
     PushOneCount, Nothing, 0, 0},
    {"wrap-change-forgiving", "wrap (TimerWrap)", "on change inside, forgiving options set", kTimerWrap,
     WrapOnForgiving, WrapMoveInside, Nothing, 0, 0},
    {"wrap-edge-push", "wrap (TimerWrap)", "onto an edge and off, waiting for a push", kTimerWrap, WrapOnForgiving,
     WrapOntoTheEdgeAndOff, Nothing, 0, 0},
    {"park-rest-forgiving", "parking (TimerHide)", "at rest, counting, forgiving options set", kTimerHide,
     ParkingWatchingForgiving, Nothing, Nothing, 0, 0},
    {"park-rest-parked-monitor", "parking (TimerHide)", "at rest, parked on a second monitor", kTimerHide,
     ParkedOnSecondMonitor, Nothing, Nothing, 0, 0},
    {"focus-rest-ontop", "focus (TimerFocus)", "at rest, a window on top faded, a program list", kTimerFocus,
     OnTopFaded, Nothing, Nothing, 0, 0},
    {"focus-change-ontop", "focus (TimerFocus)", "on change, a window on top faded", kTimerFocus, OnTopFaded,
     FocusBetweenWindows, Nothing, 1, 0},
    {"focus-change-ontop-solid", "focus (TimerFocus)", "on change, faded and solid under the pointer", kTimerFocus,
     OnTopSolid, FocusBetweenWindows, Nothing, 1, 0},
    {"focus-rest-keepplace", "focus (TimerFocus)", "at rest, RaiseOnFollow 0, RaiseAfter 5000", kTimerFocus,
     FocusKeepPlace, Nothing, Nothing, 0, 0},
    {"focus-change-keepplace", "focus (TimerFocus)", "on change, RaiseOnFollow 0, RaiseAfter 5000", kTimerFocus,
     FocusKeepPlace, FocusBetweenWindows, Nothing, 1, 0},
    {"focus-rest-why", "focus (TimerFocus)", "at rest, the decision line shown and logged", kTimerFocus, FocusWhy,
     Nothing, Nothing, 0, 0},
    {"focus-change-why", "focus (TimerFocus)", "on change, the decision line shown and logged", kTimerFocus,
     FocusWhy, FocusBetweenWindows, Nothing, 1, 0},
    // Each round: the restore (measured), then a move back and a park again.
    {"park-restore", "parking (TimerHide)", "on change, parked (restores)", kTimerHide, ParkingParked,
     UserMovesParkedPointer, ParkAgain, 0, 2},
};

// Focusing, wrap and parking on, the pointer at rest (not parked) for a
// minute of virtual time: pointer reads per wake-up of the thread, with the
// ticks served as the platform serves them (shared: those of one moment share
// a wake-up) or each as if it were alone.
double ReadsPerWakeUp(bool shared) {
    Bench b;
    b.Start({{"idel", "1"}, {"mousewrap", "1"}}, true);
    b.Type(b.w().c.Text2, "100000");
    long long wakeUps = 0, last = -1;
    b.sys.loop.onTimer = [&](int id) {
        if (b.sys.loop.Now() != last) ++wakeUps;
        last = b.sys.loop.Now();
        if (shared) b.w().OnTimerInWakeUp(id, b.sys.loop.Now());
        else b.w().OnTimer(id);
    };
    const int reads0 = b.sys.desktop.cursorQueries;
    b.sys.loop.Advance(60000);
    return wakeUps ? static_cast<double>(b.sys.desktop.cursorQueries - reads0) / static_cast<double>(wakeUps) : 0;
}

int Run(const Scenario& s, long ticks) {
    Bench b;
    s.prepare(b, ticks);
    // The set-up builds a whole window: if the counter saw nothing there, it
    // is not counting, and a zero below would prove nothing.
    if (testing::HeapAllocations() == 0) {
        std::fprintf(stderr, "%s: the allocation counter is not counting\n", s.name);
        return 1;
    }
    long long allocs = 0;
    const size_t foreground0 = b.sys.desktop.foregroundRequests.size(), moves0 = b.sys.desktop.moves.size();
    for (long i = 0; i < ticks; ++i) {
        s.before(b, i);
        long long before = testing::HeapAllocations();
        TAV_TOGGLE_COLLECT();
        if (s.timerId != 0) b.w().OnTimer(s.timerId);
        TAV_TOGGLE_COLLECT();
        allocs += testing::HeapAllocations() - before;
        s.after(b, i);
    }
    const size_t foreground = b.sys.desktop.foregroundRequests.size() - foreground0;
    const size_t moves = b.sys.desktop.moves.size() - moves0;
    std::printf(
        "scenario %s ticks %ld allocations %lld foreground-requests %zu pointer-moves %zu motion-listenings %d\n",
        s.name, ticks, allocs, foreground, moves, b.sys.desktop.motionListenings);
    if (!b.sys.shell.messages.empty()) {
        std::fprintf(stderr, "%s: unexpected message box: %s\n", s.name, b.sys.shell.messages.back().c_str());
        return 1;
    }
    const auto rounds = static_cast<size_t>(ticks);
    if (foreground != rounds * static_cast<size_t>(s.foregroundPerRound) ||
        moves != rounds * static_cast<size_t>(s.movesPerRound)) {
        std::fprintf(stderr, "%s: expected %d foreground requests and %d pointer moves per round\n", s.name,
                     s.foregroundPerRound, s.movesPerRound);
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace tav::bench

int main(int argc, char** argv) {
    using tav::bench::kScenarios;
    if (argc >= 2 && std::strcmp(argv[1], "list") == 0) {
        for (const auto& s : kScenarios) std::printf("%s\t%s\t%s\n", s.name, s.timer, s.state);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "reads") == 0) {
        std::printf("%.2f %.2f\n", tav::bench::ReadsPerWakeUp(true), tav::bench::ReadsPerWakeUp(false));
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s list | NAME [TICKS]\n", argv[0]);
        return 2;
    }
    long ticks = argc >= 3 ? std::strtol(argv[2], nullptr, 10) : 20000;
    if (ticks <= 0) ticks = 20000;
    for (const auto& s : kScenarios)
        if (std::strcmp(s.name, argv[1]) == 0) return tav::bench::Run(s, ticks);
    std::fprintf(stderr, "unknown scenario %s\n", argv[1]);
    return 2;
}
