// A window under the resting pointer that was held back (a menu open in
// front, a drag, an elevated window, a refused request) is asked for again
// once that has gone, but only while the window that was in front then still
// is. Whatever put the keyboard elsewhere meanwhile keeps it.
#include <gtest/gtest.h>

#include <string>

#include "focus_desk.h"

namespace tav::testing {
namespace {

enum class Cause { Menu, Drag, Elevated, Refusal };
enum class Then { Nothing, AltTab, Dialog, ProgramStarts };

const char* kCauseNames[] = {"a pop-up menu open in A", "a selection dragged out of A", "an elevated window in front",
                             "A's program locked the foreground"};
const char* kThenNames[] = {"nothing", "the user's Alt+Tab to C", "a dialog of the window in front opens",
                            "a program started from Start comes up"};

struct Scene {
    FocusDesk desk;
    WindowHandle a, b, c, admin, dialog = 0, started = 0;
    fake::ThreadId aThread;

    Scene() {
        fake::FakeDesktop& d = desk.d();
        fake::FakeRules& r = d.rules;
        a = desk.Add("Report - Writer", 0, 0, 300, 300);
        aThread = r.AddProgram();
        r.Assign(a, aThread);
        b = desk.Add("Notes", 400, 0, 700, 300);
        r.Assign(b, r.AddProgram());
        c = desk.Add("Mail", 0, 400, 300, 700);
        r.Assign(c, r.AddProgram());
        admin = desk.Add("Administrator: Console", 750, 400, 1000, 700);
        r.Assign(admin, r.AddProgram(fake::Integrity::High));
        desk.Start();
        desk.PointAt(a);
        desk.Advance(600);
    }
    // The cause, with the pointer resting on A.
    void Begin(Cause cause) {
        fake::FakeDesktop& d = desk.d();
        switch (cause) {
            case Cause::Menu: d.rules.Thread(aThread).modes.popupMenu = true; break;
            case Cause::Drag: d.rules.Thread(aThread).modes.capture = true; break;
            case Cause::Elevated: d.SetForeground(admin); break;
            case Cause::Refusal: d.rules.foregroundLockedByForeground = true; break;
        }
    }
    void Happen(Then then) {
        fake::FakeDesktop& d = desk.d();
        const WindowHandle front = d.Foreground();
        switch (then) {
            case Then::Nothing: break;
            case Then::AltTab: d.SetForeground(c); break;
            case Then::Dialog:
                dialog = d.AddOwnedWindow("Open", 20, 420, 280, 680, front);
                d.SetForeground(dialog);
                break;
            case Then::ProgramStarts:
                started = desk.Add("Calculator", 750, 50, 1000, 300);
                d.rules.Assign(started, d.rules.AddProgram());
                d.SetForeground(started);
                break;
        }
    }
    // The menu closes, the drag ends, the program unlocks the foreground; an
    // elevated window stays what it is.
    void End(Cause cause) {
        desk.d().rules.Thread(aThread).modes = GuiModes{};
        if (cause == Cause::Refusal) desk.d().rules.foregroundLockedByForeground = false;
    }
    WindowHandle Named(char who) {
        switch (who) {
            case 'A': return a;
            case 'B': return b;
            case 'C': return c;
            case 'E': return admin;
            case 'D': return dialog;
            case 'P': return started;
            default: return -1;
        }
    }
};

// Who has the keyboard a second after the cause has ended, for each Then in
// order: B the window under the pointer, A the one in front all along, E the
// elevated one, C the Alt+Tab choice, D the dialog, P the started program.
// A refusal is remembered while the same window stays in front, so B is not
// asked for again then.
struct Row {
    Cause cause;
    const char* keyboard;
};
const Row kRows[] = {
    {Cause::Menu, "BCDP"},
    {Cause::Drag, "BCDP"},
    {Cause::Elevated, "ECDP"},
    {Cause::Refusal, "ACDP"},
};

TEST(FocusRetry, AHeldBackWindowIsRetriedOnlyWhileTheSameWindowIsInFront) {
    for (const Row& row : kRows) {
        for (int t = 0; t < 4; ++t) {
            const Then then = static_cast<Then>(t);
            SCOPED_TRACE(std::string(kCauseNames[static_cast<int>(row.cause)]) + ", then " + kThenNames[t]);
            Scene s;
            fake::FakeDesktop& d = s.desk.d();
            s.Begin(row.cause);
            const WindowHandle front = d.Foreground();
            s.desk.PointAt(s.b);
            s.desk.Advance(1000);
            ASSERT_EQ(d.Foreground(), front) << "held back";
            s.Happen(then);
            s.End(row.cause);
            s.desk.Advance(1000);
            EXPECT_EQ(d.Foreground(), s.Named(row.keyboard[t]));
            EXPECT_EQ(d.rules.brokenGestures, 0);
        }
    }
}

// Used up is used up only until the pointer goes onto another window.
TEST(FocusRetry, AWindowUsedUpIsFollowedOnceThePointerComesBackOntoIt) {
    Scene s;
    fake::FakeDesktop& d = s.desk.d();
    s.Begin(Cause::Menu);
    s.desk.PointAt(s.b);
    s.desk.Advance(1000);
    s.Happen(Then::AltTab);
    s.End(Cause::Menu);
    s.desk.Advance(1000);
    ASSERT_EQ(d.Foreground(), s.c);
    d.MovePointer(450, 50);  // still on B: the same window, nothing new
    s.desk.Advance(1000);
    EXPECT_EQ(d.Foreground(), s.c);
    s.desk.PointAt(s.a);
    s.desk.Advance(600);
    s.desk.PointAt(s.b);
    s.desk.Advance(600);
    EXPECT_EQ(d.Foreground(), s.b);
}

// Not held back, only waited for: a window that comes forward during the
// wait (a selection let go over B, then Mail brought forward at once) is the
// newer choice, and B, under the resting pointer, does not take it from it.
TEST(FocusRetry, AWindowBroughtForwardDuringTheWaitKeepsTheKeyboard) {
    Scene s;
    fake::FakeDesktop& d = s.desk.d();
    s.desk.PointAt(s.b);
    const long long seenAt = (s.desk.sys.loop.Now() / 250 + 1) * 250;  // the next tick starts the wait
    s.desk.At(seenAt + 100, [&] { d.SetForeground(s.c); });
    s.desk.Advance(2000);
    EXPECT_EQ(d.Foreground(), s.c);
    EXPECT_EQ(s.desk.Target(), s.b) << "the hotkeys act on the window pointed at";
    EXPECT_EQ(s.desk.Requests().size(), 1u) << "only A's, at the start";
}

}  // namespace
}  // namespace tav::testing
