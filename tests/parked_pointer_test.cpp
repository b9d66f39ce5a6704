// The pointer the parking puts on its spot is the program's, not the user's:
// the focus does not follow it and the wrap does not throw it away. Each case
// is a timeline on the simulated desktop. The user works in window A with the
// pointer resting on it; window B lies under both park spots; C and P are
// further windows to move to and to pin. A step is one thing the user does,
// the virtual time that then passes, and what must hold after it. Every case
// runs, so one report names every broken one.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "focus_desk.h"
#include "pointer_desk.h"

namespace tav::testing {
namespace {

using XYPair = std::pair<int, int>;

constexpr XYPair kSpot{-1, -1};        // stands for the park spot of the screen of now
constexpr XYPair kOnA{170, 550};       // where the user rests on A
constexpr XYPair kBare{500, 600};      // on no window
constexpr XYPair kOnB{860, 600};
constexpr XYPair kOnC{500, 200};
constexpr XYPair kOnP{170, 150};

enum class Act { Rest, Move, Pin, ParkingOff, GrowScreen };

struct Step {
    const char* what;
    Act act;
    XYPair to;           // where Move puts the pointer
    int waitMs;          // the virtual time that passes after the act
    XYPair pointer;      // then: where the pointer is
    const char* fg;      // the foreground window ("-": not looked at)
    const char* target;  // HotkeyTarget
    const char* last;    // LastWindowUnderCursor
    std::string asked;   // the step's foreground requests, repeats merged
    std::string moved;   // the program's pointer moves in the step, repeats merged;
                         // "$" is the park spot and "$x" its column
};

struct Case {
    std::string name;
    int w = 1024, h = 768, dpi = 96;
    bool autoHide = false;
    std::map<std::string, std::string> wrap;  // stored wrap keys; empty: wrap off
    XYPair start = kOnA;
    std::vector<Step> steps;
};

// Up to the park, as every case starts: A has the keyboard, the pointer
// rests on it, and after the delay of 1 s the pointer is parked over B.
std::vector<Step> UpToThePark() {
    return {
        {"works in A", Act::Rest, {}, 400, kOnA, "A", "A", "A", "A", ""},
        {"rests: parked over B, A keeps the keyboard", Act::Rest, {}, 1600, kSpot, "A", "A", "A", "", "$"},
    };
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The timer phases make these steps exact: every step starts on a multiple of
// 100 ms, so a move made at 5000 is seen by the parking tick at 5100 before
// the focus tick at 5250, and one made at 5200 by the focus tick first.
const std::vector<Step> kStaysThenRestores = {
    {"stays parked for seconds, not moved again", Act::Rest, {}, 3000, kSpot, "A", "A", "A", "", ""},
    {"the user moves: back over A, nothing activated", Act::Move, kBare, 500, kOnA, "A", "A", "A", "",
     "170,550"},
};

const std::vector<Step> kOwnMoveOntoB = {
    {"his own move onto B is followed", Act::Move, kOnB, 500, kOnB, "B", "B", "B", "B", ""},
};

std::string Text(XYPair p) { return std::to_string(p.first) + "," + std::to_string(p.second); }

// A pointer the user pushes onto an edge is wrapped as ever.
std::vector<Step> PushOntoEdge(const char* edge, int w, int h) {
    const std::map<std::string, std::pair<XYPair, std::vector<XYPair>>> pushes = {
        {"left", {{0, 300}, {{w - 2, 300}}}},
        {"right", {{w - 1, 300}, {{1, 300}}}},
        {"top", {{400, 0}, {{400, h - 3}}}},
        {"bottom", {{400, h - 1}, {{400, 1}}}},
    };
    const auto& [to, moves] = pushes.at(edge);
    std::string moved;
    for (XYPair m : moves) moved += (moved.empty() ? "" : " ") + Text(m);
    return {{"the user's push onto the edge still wraps", Act::Move, to, 500, moves.back(), "-", "-", "-", "-",
             moved}};
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (bool autoHide : {false, true}) {
        const std::string variant = autoHide ? "Taskbar Auto Hiden, " : "plain, ";
        auto add = [&](std::string name, std::vector<Step> steps, Case base = {}) {
            base.name = variant + name;
            base.autoHide = autoHide;
            base.steps = std::move(steps);
            cases.push_back(std::move(base));
        };
        add("focusing", UpToThePark() + kStaysThenRestores + kOwnMoveOntoB);

        // Each edge alone, then all four (the defaults). The plain spot lies on
        // the right and the bottom edge, the other one on the right edge.
        for (const char* edge : {"left", "right", "top", "bottom"}) {
            Case c;
            for (const char* key : {"leftwrap", "rightwrap", "topwrap", "bottomwrap"})
                c.wrap[key] = std::string(key).rfind(edge, 0) == 0 ? "1" : "0";
            add(std::string("wrap ") + edge, UpToThePark() + kStaysThenRestores + PushOntoEdge(edge, 1024, 768), c);
        }
        Case all;
        all.wrap["mousewrap"] = "1";
        add("wrap on every edge", UpToThePark() + kStaysThenRestores + PushOntoEdge("right", 1024, 768), all);

        // The user's move is his own whichever tick sees it first; seen first
        // by the focus tick it is followed, and the restore that comes next is
        // followed back to A.
        add("the user moves while parked, seen by the focus first",
            UpToThePark() +
                std::vector<Step>{
                    {"stays parked", Act::Rest, {}, 3200, kSpot, "A", "A", "A", "", ""},
                    {"onto C: followed, then put back over A and A again", Act::Move, kOnC, 500, kOnA, "A", "A",
                     "A", "C A", "170,550"},
                });

        Case pinned;
        pinned.start = kOnP;
        add("a window pinned",
            {
                {"works in P", Act::Rest, {}, 400, kOnP, "P", "P", "P", "P", ""},
                {"pins P", Act::Pin, {}, 100, kOnP, "P", "P", "P", "P", ""},
                {"rests on A: P keeps the keyboard, the pointer is parked over B", Act::Move, kOnA, 1500, kSpot, "P",
                 "P", "A", "P", "$"},
                {"stays parked: P pushed as ever, B never looked at", Act::Rest, {}, 3000, kSpot, "P", "P", "A",
                 "P", ""},
                {"the user moves: back over A", Act::Move, kBare, 500, kOnA, "P", "P", "A", "P", "170,550"},
            },
            pinned);

        add("parking switched off while parked",
            UpToThePark() +
                std::vector<Step>{
                    {"switched off: the pointer stays, A keeps the keyboard", Act::ParkingOff, {}, 3000, kSpot, "A",
                     "A", "A", "", ""},
                    {"his own move onto B is followed", Act::Move, kOnB, 500, kOnB, "B", "B", "B", "B", ""},
                    {"onto C", Act::Move, kOnC, 500, kOnC, "C", "C", "C", "C", ""},
                    {"back onto the spot himself: followed like any move", Act::Move, kSpot, 500, kSpot, "B", "B",
                     "B", "B", ""},
                });

        Case dpi;
        dpi.w = 1536, dpi.h = 1152, dpi.dpi = 144;
        add("144 DPI", UpToThePark() + kStaysThenRestores + kOwnMoveOntoB, dpi);

        // The user clicks the option twice, which builds the park spot of the
        // new screen (as the program does after a display change).
        add("after the screen grows",
            std::vector<Step>{{"the screen grows to 1280x1024", Act::GrowScreen, {}, 0, kOnA, "-", "-", "-", "", ""}} +
                UpToThePark() + kStaysThenRestores + kOwnMoveOntoB);
    }
    return cases;
}

class Timeline {
public:
    explicit Timeline(const Case& tc) : tc_(tc) {
        fake::FakeDesktop& d = desk.d();
        d.SetScreen(tc.w, tc.h, tc.dpi);
        names_[desk.Add("Window A", 20, 400, 320, 700)] = "A";
        names_[desk.Add("Window B", 700, 400, 4000, 4000)] = "B";
        names_[desk.Add("Window C", 400, 100, 650, 350)] = "C";
        names_[desk.Add("Window P", 20, 50, 320, 300)] = "P";
        names_[0] = "0";
        auto& store = desk.sys.store;
        // A focus delay of 1 ms keeps the phases exact: each follow is done
        // before the next tick of any timer.
        store.Set("Delay", "Interval", "1");
        store.Set("startup", "idel", "1");
        store.Set("startup", "idelautohide", tc.autoHide ? "1" : "0");
        if (!tc.wrap.empty()) store.Set("startup", "mousewrap", "1");
        for (const auto& [key, value] : tc.wrap) store.Set("startup", key, value);
        d.MovePointer(tc.start.first, tc.start.second);
        desk.Start();
        desk.Type(desk.c().Text2, "1");
    }

    void Run() {
        for (const Step& s : tc_.steps) {
            SCOPED_TRACE(::testing::Message() << "t=" << desk.sys.loop.Now() << " " << s.what);
            const size_t asked0 = desk.Requests().size(), moved0 = desk.d().moves.size();
            Do(s);
            desk.Advance(s.waitMs);
            const Point p = desk.d().Pointer();
            EXPECT_EQ(XY(p), Where(s.pointer));
            Check("foreground", s.fg, desk.d().Foreground());
            Check("HotkeyTarget", s.target, desk.Target());
            Check("LastWindowUnderCursor", s.last, desk.w().focusTracker.LastWindowUnderCursor);
            if (s.asked != "-") EXPECT_EQ(Asked(asked0), s.asked) << "foreground requests";
            EXPECT_EQ(Moved(moved0), Expand(s.moved)) << "the program's pointer moves";
        }
        EXPECT_TRUE(desk.sys.shell.messages.empty());
    }

    FocusDesk desk;

private:
    void Do(const Step& s) {
        switch (s.act) {
            case Act::Rest: break;
            case Act::Move: {
                XYPair to = Where(s.to);
                desk.d().MovePointer(to.first, to.second);
                break;
            }
            case Act::Pin: desk.w().OnHotkey('A', kModCtrl | kModShift); break;
            case Act::ParkingOff: desk.c().Check2.UserClick(); break;
            case Act::GrowScreen:
                desk.d().SetScreen(1280, 1024, tc_.dpi);
                desk.c().Check5.UserClick();
                desk.c().Check5.UserClick();
                break;
        }
    }
    XYPair Spot() {
        const ScreenMetrics s = desk.d().PrimaryScreen();
        return {s.widthPx - 1, tc_.autoHide ? s.heightPx - 200 : s.heightPx - 1};
    }
    XYPair Where(XYPair p) { return p == kSpot ? Spot() : p; }
    std::string Expand(const std::string& moved) {
        std::string out;
        for (size_t i = 0; i < moved.size(); ++i) {
            if (moved[i] != '$') {
                out += moved[i];
            } else if (i + 1 < moved.size() && moved[i + 1] == 'x') {
                out += std::to_string(Spot().first);
                ++i;
            } else {
                out += Text(Spot());
            }
        }
        return out;
    }
    void Check(const char* what, const char* want, WindowHandle got) {
        if (std::string(want) == "-") return;
        EXPECT_EQ(Name(got), want) << what;
    }
    std::string Name(WindowHandle h) { return names_.count(h) ? names_[h] : std::to_string(h); }
    std::string Asked(size_t from) {
        std::string out, previous;
        const auto& r = desk.Requests();
        for (size_t i = from; i < r.size(); ++i) {
            const std::string n = Name(r[i]);
            if (n == previous) continue;
            out += (out.empty() ? "" : " ") + n;
            previous = n;
        }
        return out;
    }
    std::string Moved(size_t from) {
        std::string out, previous;
        const auto& m = desk.d().moves;
        for (size_t i = from; i < m.size(); ++i) {
            const std::string t = Text(XY(m[i]));
            if (t == previous) continue;
            out += (out.empty() ? "" : " ") + t;
            previous = t;
        }
        return out;
    }

    const Case& tc_;
    std::map<WindowHandle, std::string> names_;
};

TEST(ParkedPointer, IsNeitherFollowedNorWrapped) {
    for (const Case& tc : Cases()) {
        SCOPED_TRACE(tc.name);
        Timeline(tc).Run();
    }
}

// While parked, the focus tick stops at the pointer read (no window lookup)
// and the wrap tick at its compare, as on any resting tick; neither allocates.
TEST(ParkedPointer, TicksOnTheParkedPointerCostNoMoreThanResting) {
    Case tc;
    tc.wrap["mousewrap"] = "1";
    Timeline line(tc);
    FocusDesk& desk = line.desk;
    desk.Advance(2000);
    ASSERT_EQ(XY(desk.d().Pointer()), XYPair(1023, 767));
    desk.d().moves.reserve(4096);
    desk.d().foregroundRequests.reserve(4096);
    const int queries = desk.d().cursorQueries, lookups = desk.d().windowLookups;
    const size_t moves = desk.d().moves.size();
    const long long before = HeapAllocations();
    for (int i = 0; i < 500; ++i) {
        desk.w().OnTimer(kTimerFocus);
        desk.w().OnTimer(kTimerWrap);
    }
    EXPECT_EQ(HeapAllocations() - before, 0);
    EXPECT_EQ(desk.d().cursorQueries - queries, 500 * (1 + 1));  // one read per tick
    EXPECT_EQ(desk.d().windowLookups - lookups, 0);
    EXPECT_EQ(desk.d().moves.size(), moves);
    EXPECT_EQ(desk.d().Foreground(), desk.w().focusTracker.HotkeyTarget);
}

}  // namespace
}  // namespace tav::testing
