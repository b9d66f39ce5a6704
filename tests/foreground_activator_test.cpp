// The activator against a desktop that refuses as Windows does: every state
// of the foreground against every kind of target, then the memory of refusals
// and windows that close half-way.
#include "platform/foreground_activator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_desktop.h"

namespace tav::fake {
namespace {

enum class Front { Ours, Another, Elevated, Hung, InMenu, InPopupMenu, InMoveSize, HoldsCapture, Locked };
enum class Target { Plain, OwnedByFront, DisabledOwner, Elevated, Hung, Closed };

const char* Name(Front f) {
    const char* names[] = {"ours",    "another's",  "elevated",     "hung",  "in a menu",
                           "in a pop-up menu", "in move/size", "holds capture", "locked"};
    return names[static_cast<int>(f)];
}
const char* Name(Target t) {
    const char* names[] = {"plain", "owned by the front", "disabled owner", "elevated", "hung", "closed"};
    return names[static_cast<int>(t)];
}

// A desktop with the foreground window in one state and the target of one
// kind; the user has just moved the pointer, so the last input is not ours.
struct Scene {
    FakeDesktop d;
    WindowHandle front = 0, target = 0, dialog = 0;

    Scene(Front f, Target t) {
        front = d.AddWindow("Front", 0, 0, 400, 300);
        FakeRules& r = d.rules;
        switch (f) {
            case Front::Ours: r.Assign(front, kOurThread); break;
            case Front::Another: break;
            case Front::Elevated: r.Assign(front, r.AddProgram(Integrity::High)); break;
            case Front::Hung: r.StopAnswering(kOtherThread, 6000); break;
            case Front::InMenu: r.Thread(kOtherThread).modes.menu = true; break;
            case Front::InPopupMenu: r.Thread(kOtherThread).modes.popupMenu = true; break;
            case Front::InMoveSize: r.Thread(kOtherThread).modes.moveSize = true; break;
            case Front::HoldsCapture: r.Thread(kOtherThread).modes.capture = true; break;
            case Front::Locked: r.otherDesktopHasInput = true; break;
        }
        const ThreadId third = r.AddProgram();
        switch (t) {
            case Target::Plain: target = Other(third); break;
            case Target::OwnedByFront:
                target = d.AddWindow("Tools", 450, 0, 600, 300, front);
                d.Window(target).owned = true;
                break;
            case Target::DisabledOwner:
                target = Other(third);
                dialog = d.AddModalDialog("Save changes?", 500, 100, 700, 200, target);
                break;
            case Target::Elevated: target = Other(r.AddProgram(Integrity::High)); break;
            case Target::Hung:
                target = Other(third);
                r.StopAnswering(third, 6000);
                break;
            case Target::Closed:
                target = Other(third);
                d.CloseWindow(target);
                break;
        }
        d.SetForeground(front);
        d.MovePointer(500, 150);
    }
    WindowHandle Other(ThreadId t) {
        WindowHandle w = d.AddWindow("Target", 450, 0, 1000, 300);
        d.rules.Assign(w, t);
        return w;
    }
};

// What one request ends in: F the target (or, for a disabled owner, its
// dialog) comes forward; R refused with a flash of its taskbar button; N
// no input taken, no request made, nothing changes. An elevated target is
// no refusal: SetForegroundWindow's conditions name no integrity level, and
// our input goes to the window in front, not to the target.
struct Row {
    Front front;
    const char* outcomes;  // one letter per Target, in order
};

const Row kTable[] = {
    {Front::Ours, "FFFFNN"},        {Front::Another, "FFFFNN"},     {Front::Elevated, "NNNNNN"},
    {Front::Hung, "FNFFNN"},        {Front::InMenu, "NNNNNN"},      {Front::InPopupMenu, "NNNNNN"},
    {Front::InMoveSize, "NNNNNN"},  {Front::HoldsCapture, "NNNNNN"}, {Front::Locked, "NNNNNN"},
};

TEST(ForegroundActivator, EveryForegroundStateAgainstEveryTarget) {
    for (const Row& row : kTable) {
        for (int t = 0; t < 6; ++t) {
            const Target target = static_cast<Target>(t);
            SCOPED_TRACE(std::string("front ") + Name(row.front) + ", target " + Name(target));
            Scene s(row.front, target);
            const char expected = row.outcomes[t];
            const WindowHandle wanted = s.dialog ? s.dialog : s.target;
            const bool accepted = s.d.activator.Activate(s.target) == Activation::Done;

            EXPECT_EQ(accepted, expected == 'F');
            EXPECT_EQ(s.d.Foreground(), expected == 'F' ? wanted : s.front);
            EXPECT_EQ(s.d.rules.flashes, expected == 'R' ? 1 : 0);
            EXPECT_EQ(s.d.rules.Flashes(wanted), expected == 'R' ? 1 : 0);
            if (expected == 'N') EXPECT_EQ(s.d.rules.emptyInputs, 0);
            EXPECT_TRUE(s.d.rules.hangs.empty());
            EXPECT_EQ(s.d.rules.brokenGestures, 0);
        }
    }
}

TEST(ForegroundActivator, OneEmptyInputThenOneRequestAndNothingWhenAlreadyInFront) {
    Scene s(Front::Another, Target::Plain);
    s.d.rules.logCalls = true;
    EXPECT_EQ(s.d.activator.Activate(s.target), Activation::Done);
    const std::string t = std::to_string(s.target), f = std::to_string(s.front);
    EXPECT_EQ(s.d.rules.calls,
              (std::vector<std::string>{"GetForegroundWindow 0", "GetWindowLongW " + t, "GetClassNameW " + t,
                                        "IsHungAppWindow " + t, "GetWindowLongW " + t, "GetGUIThreadInfo " + f,
                                        "GetClassNameW " + f, "SendInput 0", "SetForegroundWindow " + t}));
    EXPECT_EQ(s.d.rules.emptyInputs, 1);

    // Asked again (a pin does so on every tick), or for the owner of the
    // window in front: one look at the foreground and done.
    s.d.rules.calls.clear();
    EXPECT_EQ(s.d.activator.Activate(s.target), Activation::InFront);
    const WindowHandle tools = s.d.AddOwnedWindow("Tools", 0, 0, 10, 10, s.target);
    s.d.SetForeground(tools);
    EXPECT_EQ(s.d.activator.Activate(s.target), Activation::InFront);
    EXPECT_EQ(s.d.rules.calls, (std::vector<std::string>{"GetForegroundWindow 0", "GetForegroundWindow 0"}));
    EXPECT_EQ(s.d.Foreground(), tools);
    EXPECT_EQ(s.d.rules.emptyInputs, 1);
}

TEST(ForegroundActivator, ADisabledOwnerWithoutALivePopupIsActivatedItself) {
    Scene s(Front::Another, Target::DisabledOwner);
    s.d.CloseWindow(s.dialog);
    EXPECT_EQ(s.d.activator.Activate(s.target), Activation::Done);
    EXPECT_EQ(s.d.Foreground(), s.target);
}

// A pin on a window the system refuses is asked for on every tick: without
// a memory that is an injected input and a flash of its taskbar button four
// times a second, and the system idle timer never runs out.
TEST(ForegroundActivator, ARefusedWindowIsAskedOnceUntilTheForegroundChanges) {
    Scene s(Front::Another, Target::Plain);
    s.d.rules.foregroundLockedByForeground = true;  // LockSetForegroundWindow
    for (int i = 0; i < 20; ++i) EXPECT_EQ(s.d.activator.Activate(s.target), Activation::Deferred);
    EXPECT_EQ(s.d.rules.Flashes(s.target), 1);
    EXPECT_EQ(s.d.rules.emptyInputs, 1);

    // The user takes another window: the lock is gone and the target comes.
    const WindowHandle plain = s.d.AddWindow("Plain", 0, 400, 100, 500);
    s.d.SetForeground(plain);
    s.d.rules.foregroundLockedByForeground = false;
    EXPECT_EQ(s.d.activator.Activate(s.target), Activation::Done);
    EXPECT_EQ(s.d.Foreground(), s.target);
}

TEST(ForegroundActivator, OnlyAReadableElevatedTokenInFrontHoldsBack) {
    // An elevated window in front holds everything back until the user
    // leaves it; then the same targets follow again.
    Scene e(Front::Elevated, Target::Plain);
    EXPECT_EQ(e.d.activator.Activate(e.target), Activation::Deferred);
    EXPECT_EQ(e.d.rules.emptyInputs + e.d.rules.blockedInputs, 0);
    const WindowHandle plain = e.d.AddWindow("Plain", 0, 400, 100, 500);
    e.d.SetForeground(plain);
    EXPECT_EQ(e.d.activator.Activate(e.target), Activation::Done);
    EXPECT_EQ(e.d.rules.flashes, 0);

    // Run as different user: its token is not ours to read, whatever its level.
    for (Integrity level : {Integrity::Medium, Integrity::High}) {
        Scene s(Front::Another, Target::Plain);
        const ThreadId other = s.d.rules.AddProgram(level);
        s.d.rules.Process(s.d.rules.Thread(other).process).tokenReadable = false;
        s.d.rules.Assign(s.front, other);
        const Activation a = s.d.activator.Activate(s.target);
        if (level == Integrity::Medium) {
            EXPECT_EQ(a, Activation::Done) << "another account's program is followed like any other";
        } else {
            // Asked, but our input is stopped on the way: no request, no flash.
            EXPECT_EQ(a, Activation::Deferred);
            EXPECT_EQ(s.d.rules.blockedInputs, 1);
            EXPECT_EQ(s.d.rules.flashes, 0);
        }
    }
}

TEST(ForegroundActivator, ATargetThatClosesAtAnyMomentIsNeitherActivatedNorFlashed) {
    for (const char* moment : {"IsHungAppWindow", "GetGUIThreadInfo", "SendInput", "SetForegroundWindow"}) {
        SCOPED_TRACE(moment);
        Scene s(Front::Another, Target::Plain);
        s.d.rules.beforeCall = [&s, moment](const char* call) {
            if (std::string(call) == moment) s.d.CloseWindow(s.target);
        };
        EXPECT_NE(s.d.activator.Activate(s.target), Activation::Done);
        EXPECT_EQ(s.d.Foreground(), s.front);
        EXPECT_EQ(s.d.rules.flashes, 0);
    }
}

// The desktop itself: each condition of SetForegroundWindow on its own.
TEST(FakeRules, SetForegroundWindowConditions) {
    struct Case {
        const char* name;
        void (*arrange)(FakeDesktop&, WindowHandle front);
        bool granted;
    };
    const Case cases[] = {
        {"another program in front, the user's input last", [](FakeDesktop&, WindowHandle) {}, false},
        {"we are the foreground process", [](FakeDesktop& d, WindowHandle f) { d.rules.Assign(f, kOurThread); },
         true},
        {"we were started by the foreground process",
         [](FakeDesktop& d, WindowHandle) { d.rules.Process(kOurProcess).startedBy = kOtherProcess; }, true},
        {"no foreground window", [](FakeDesktop& d, WindowHandle) { d.SetForeground(0); }, true},
        {"we sent the last input", [](FakeDesktop& d, WindowHandle) { d.rules.SendEmptyMouseInput(); }, true},
        {"allowed by the foreground process",
         [](FakeDesktop& d, WindowHandle) { d.rules.allowedByForeground = kOurProcess; }, true},
        {"lock time-out passed", [](FakeDesktop& d, WindowHandle) { d.rules.idleMs = d.rules.lockTimeoutMs; },
         true},
        {"last input ours but the foreground locked",
         [](FakeDesktop& d, WindowHandle) {
             d.rules.SendEmptyMouseInput();
             d.rules.foregroundLockedByForeground = true;
         },
         false},
        {"last input ours but a menu is open",
         [](FakeDesktop& d, WindowHandle) {
             d.rules.SendEmptyMouseInput();
             d.rules.Thread(kOtherThread).modes.popupMenu = true;
         },
         false},
        {"the user's input after ours",
         [](FakeDesktop& d, WindowHandle) {
             d.rules.SendEmptyMouseInput();
             d.MovePointer(1, 1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDesktop d;
        const WindowHandle front = d.AddWindow("Front", 0, 0, 10, 10);
        const WindowHandle target = d.AddWindow("Target", 20, 0, 30, 10);
        d.rules.Assign(target, d.rules.AddProgram());
        d.SetForeground(front);
        c.arrange(d, front);
        EXPECT_EQ(d.rules.SetForeground(target), c.granted);
        EXPECT_EQ(d.rules.Flashes(target), c.granted ? 0 : 1);
    }
}

TEST(FakeRules, AWindowMoveWaitsOnItsThreadUnlessPosted) {
    FakeDesktop d;
    const WindowHandle w = d.AddWindow("Busy", 0, 0, 10, 10);
    d.rules.StopAnswering(kOtherThread, 1000);  // not yet hung, already busy
    d.rules.SetWindowPos(w, InsertAfter::Topmost, kPosNoMove | kPosNoSize);
    EXPECT_EQ(d.rules.hangs.size(), 1u);
    EXPECT_FALSE(d.rules.IsHung(w));

    d.rules.hangs.clear();
    d.Window(w).topmost = false;
    d.rules.SetWindowPos(w, InsertAfter::Topmost, kPosNoMove | kPosNoSize | kPosAsync);
    EXPECT_TRUE(d.rules.hangs.empty());
    EXPECT_FALSE(d.Window(w).topmost) << "posted: applied once the thread answers";
    d.rules.Answer(kOtherThread);
    EXPECT_TRUE(d.Window(w).topmost);
}

}  // namespace
}  // namespace tav::fake
