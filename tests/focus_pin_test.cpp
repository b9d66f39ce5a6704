// A pin that behaves, and a wait that looks again: the pin ends with its
// window, leaves a minimized window, the screen saver and a refusing system
// alone; a window only crossed during the wait is never brought forward.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/conversions.h"
#include "focus_desk.h"

namespace tav::testing {
namespace {

class PinDesk : public ::testing::Test {
protected:
    void SetUp() override {
        notes = desk.Add("Notes", 0, 0, 300, 200);
        mail = desk.Add("Mail", 400, 0, 700, 200);
        desk.d().rules.Assign(mail, desk.d().rules.AddProgram());
        desk.Start();
        desk.PointAt(notes);
        desk.Advance(260);
        desk.w().OnHotkey('A', 3);
        ASSERT_EQ(desk.w().PinnedWindow, DecimalText(notes));
    }
    FocusDesk desk;
    WindowHandle notes = 0, mail = 0;
};

TEST_F(PinDesk, APinEndsWithItsWindowAndTheWindowUnderThePointerIsFollowed) {
    desk.PointAt(mail);
    desk.Advance(250);
    ASSERT_EQ(desk.d().Foreground(), notes);
    // The pointer rests on Mail while the pinned window closes.
    desk.d().CloseWindow(notes);
    desk.Advance(260);
    EXPECT_EQ(desk.w().PinnedWindow, "");
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_EQ(desk.Target(), mail);
}

TEST_F(PinDesk, AMinimizedPinIsNotPushedAndHoldsAgainOnceRestored) {
    desk.d().Window(notes).minimized = true;
    desk.d().SetForeground(mail);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_EQ(desk.w().PinnedWindow, DecimalText(notes)) << "still pinned";
    desk.d().Window(notes).minimized = false;
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), notes);
}

// While the pinned window is minimized, following goes on as if nothing were
// pinned: the window under the pointer takes the keyboard and is the hotkeys'
// target. Restored, the pin holds again, also against the next move.
TEST_F(PinDesk, WhileThePinnedWindowIsMinimizedFollowingGoesOn) {
    WindowHandle editor = desk.Add("Editor", 0, 300, 300, 500);
    desk.d().rules.Assign(editor, desk.d().rules.AddProgram());
    desk.d().Window(notes).minimized = true;
    desk.d().SetForeground(editor);
    desk.PointAt(mail);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_EQ(desk.Target(), mail);
    desk.PointAt(editor);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().Foreground(), editor);

    desk.d().Window(notes).minimized = false;
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), notes);
    desk.PointAt(mail);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().Foreground(), notes);
    EXPECT_EQ(desk.Target(), notes);
    EXPECT_EQ(desk.w().PinnedWindow, DecimalText(notes));
}

// Ctrl+Shift+Q with the pointer resting on another window: that window is
// followed at once, without leaving it and coming back. Q with nothing
// pinned forgets nothing: the user's own choice of window stays.
TEST_F(PinDesk, QFollowsTheWindowUnderTheRestingPointer) {
    desk.PointAt(mail);
    desk.Advance(1000);
    ASSERT_EQ(desk.d().Foreground(), notes);
    desk.w().OnHotkey('Q', 3);
    desk.Advance(600);
    EXPECT_EQ(desk.d().Foreground(), mail);
    EXPECT_EQ(desk.Target(), mail);

    desk.d().SetForeground(notes);
    desk.w().OnHotkey('Q', 3);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().Foreground(), notes);
}

TEST_F(PinDesk, TheScreenSaverRunsOnOverAPin) {
    desk.d().StartScreenSaver();
    const int inputs = desk.d().rules.emptyInputs;
    desk.Advance(5000);
    EXPECT_TRUE(desk.d().ScreenSaverRunning());
    EXPECT_EQ(desk.d().screenSaversEnded, 0);
    EXPECT_EQ(desk.d().rules.emptyInputs, inputs) << "the idle timer runs on";
}

// A program in front that locks the foreground (LockSetForegroundWindow):
// one request, one flash, then quiet until the user takes another window.
TEST_F(PinDesk, ARefusedPinIsAskedOnceUntilTheForegroundChanges) {
    desk.d().SetForeground(mail);
    desk.d().rules.foregroundLockedByForeground = true;
    const int inputs = desk.d().rules.emptyInputs;
    desk.Advance(5000);
    EXPECT_EQ(desk.d().rules.Flashes(notes), 1);
    EXPECT_EQ(desk.d().rules.emptyInputs, inputs + 1);
    desk.d().SetForeground(desk.d().AddWindow("Other", 800, 0, 1000, 200));
    desk.Advance(250);
    EXPECT_EQ(desk.d().Foreground(), notes);
}

// Focusing with a 400 ms wait, the pointer resting on first and first in
// front; returns the moment from which a test moves on.
long long FollowingWithAWait(FocusDesk& desk, WindowHandle first) {
    desk.Start();
    desk.Advance(10);
    desk.Type(desk.c().Text1, "400");
    desk.PointAt(first);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().Foreground(), first);
    return desk.sys.loop.Now();
}

// A glide from one window across a second onto a third, during a 400 ms
// wait: the pointer is on the second for 300 ms, so a tick sees it, and the
// window is not brought forward (nor raised), not even for a moment.
TEST(FocusWait, AWindowOnlyCrossedDuringTheWaitNeverComesForward) {
    FocusDesk desk;
    WindowHandle left = desk.Add("Left", 0, 0, 300, 300);
    WindowHandle middle = desk.Add("Middle", 300, 0, 600, 300);
    WindowHandle right = desk.Add("Right", 600, 0, 900, 300);
    const long long now = FollowingWithAWait(desk, left);
    desk.PointAt(middle);
    desk.At(now + 300, [&] { desk.PointAt(right); });
    std::vector<WindowHandle> seen;
    for (long long t = now; t <= now + 1500; t += 10) desk.At(t, [&] { seen.push_back(desk.d().Foreground()); });
    desk.Advance(1500);
    EXPECT_EQ(desk.d().Foreground(), right);
    for (WindowHandle w : seen) EXPECT_NE(w, middle);
    EXPECT_EQ(std::count(desk.Requests().begin(), desk.Requests().end(), middle), 0);
    EXPECT_EQ(desk.Target(), right);
}

// The look after the wait found another window, and by the next tick the
// pointer is back on the one the wait began for (under Wine a window being
// arranged, or a pointer position played back, does this for a moment): that
// window is followed then, not used up by the look that saw something else.
TEST(FocusWait, AWindowSeenAgainAfterALookElsewhereIsStillFollowed) {
    // The pointer is off the window for 20 ms; across the cases that moment
    // falls on every point of the tick period, so one of them covers the look.
    for (int offset = 0; offset <= 260; offset += 10) {
        SCOPED_TRACE(offset);
        FocusDesk desk;
        WindowHandle left = desk.Add("Left", 0, 0, 300, 300);
        WindowHandle middle = desk.Add("Middle", 300, 0, 600, 300);
        const long long now = FollowingWithAWait(desk, left);
        desk.PointAt(middle);
        desk.At(now + offset + 390, [&] { desk.PointAt(left); });
        desk.At(now + offset + 410, [&] { desk.PointAt(middle); });
        desk.Advance(3000);
        EXPECT_EQ(desk.d().Foreground(), middle);
        EXPECT_EQ(desk.Target(), middle);
    }
}

// The parking moves a pointer at rest; the window it rested on during the
// wait is still the one the user chose, not the one under the park spot.
TEST(FocusWait, APointerParkedDuringTheWaitCountsAsRestingWhereItWas) {
    FocusDesk desk;
    WindowHandle editor = desk.Add("Editor", 0, 0, 400, 300);
    WindowHandle corner = desk.Add("Corner", 900, 700, 1024, 768);  // under the park spot
    desk.sys.store.Set("startup", "idel", "1");
    desk.Start();
    desk.Advance(10);
    desk.Type(desk.c().Text1, "3000");
    desk.Type(desk.c().Text2, "1");
    desk.PointAt(editor);
    desk.Advance(3500);
    EXPECT_EQ(desk.d().Pointer().x, 1023);
    EXPECT_EQ(desk.d().Pointer().y, 767);
    EXPECT_EQ(desk.d().Foreground(), editor);
    EXPECT_NE(desk.d().Foreground(), corner);
}

// Once after each wait, never on a resting tick.
TEST(FocusWait, TheWindowIsReadAgainOnceAfterTheWait) {
    FocusDesk desk;
    WindowHandle editor = desk.Add("Editor", 0, 0, 300, 300);
    desk.Start();
    desk.PointAt(editor);
    const int lookups = desk.d().windowLookups;
    desk.Advance(260);
    EXPECT_EQ(desk.d().windowLookups - lookups, 2);
    desk.Advance(1000);
    EXPECT_EQ(desk.d().windowLookups - lookups, 6);
}

}  // namespace
}  // namespace tav::testing
